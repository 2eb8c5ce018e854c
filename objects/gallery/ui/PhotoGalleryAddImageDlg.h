// CPhotoGalleryAddImageDlg: one picture of a photo gallery or album: its
// file (typed or chosen), its title and, for the album, its description.
// The images dialog fills the three members before showing it and reads
// them after OK.
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wxTextCtrl;

class CPhotoGalleryAddImageDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CPhotoGalleryAddImageDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10011;
    static constexpr int FileId = 11060;
    static constexpr int BrowseId = 11002;
    static constexpr int TitleId = 11004;
    static constexpr int DescriptionId = 11134;

    CPhotoGalleryAddImageDlg();
    CPhotoGalleryAddImageDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CPhotoGalleryAddImageDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    // Shows the description row (the album's pictures have one).
    void ShowDescription();
    void OnBrowseClick(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);

    wxString m_FileName;
    wxString m_Title;
    wxString m_Description;
    wxStaticText* m_DescriptionLabel = nullptr;
    wxTextCtrl* m_DescriptionCtrl = nullptr;

private:
    void CreateControls();
};
