// CSlideShowAddImageDlg: adds or edits one slide: its picture, its title and
// its link with the link's target, edited in the program's link editor (a
// web address, a page of the project with anchor and parameters, e-mail,
// a file, a smart link, FaceTime, phone, SMS or Skype, opened in the same
// window, a new one, a popup window, a named window or frame, or the
// lightbox). A link whose controls were left alone comes back exactly as it
// came. The opener sets the members, calls OnInitDialog, shows the dialog
// and after OK calls OnOK and reads m_FileName, m_URL, m_Target, m_Title.
#pragma once

#include "model/LinkForm.h"

#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;
class CLinkPanel;

class CSlideShowAddImageDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSlideShowAddImageDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int FileNameId = 11060;
    static constexpr int BrowseId = 11002;
    static constexpr int TitleId = 11004;

    CSlideShowAddImageDlg() { Init(); }
    CSlideShowAddImageDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Shows the stored link taken apart; the opener calls it once.
    void OnInitDialog();
    // Composes the link and its target from the controls.
    void OnOK();
    // A link to a local file: the designer is told that the file goes
    // into the published site.
    bool Validate() override;

    void OnBrowseClick(wxCommandEvent& event);

    CLinkPanel* GetLinkPanel() const { return m_pLinkPanel; }

    CBriselDoc* m_Doc = nullptr;
    CBriselPageItem* m_PageItem = nullptr;
    wxString m_FileName;
    wxString m_Title;
    wxString m_URL;    // the link, kept as it is unless edited
    wxString m_Target; // its target window

private:
    CLinkForm m_Link;
    bool m_bLinkEdited = false;
    CLinkPanel* m_pLinkPanel = nullptr;
};
