// CPhotoGalleryImagesDlg: the ordered list of pictures of a photo gallery or
// photo album (or any kind that keeps image entries, see ImageEntry.h), with
// their titles and, for the album, their descriptions. Pictures are added
// one at a time in the image dialog, or several at once in a file chooser
// when Shift is held; they are edited, removed and moved up and down. The
// opener copies its entries into m_Images, calls OnInitDialog, shows the
// dialog and after OK calls OnOK and takes m_Images back.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;
class wxListEvent;
class wxMouseEvent;

class CPhotoGalleryImagesDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CPhotoGalleryImagesDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10126;
    static constexpr int ListId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    CPhotoGalleryImagesDlg();
    CPhotoGalleryImagesDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CPhotoGalleryImagesDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    // Fills the rows from m_Images; the opener calls it once.
    void OnInitDialog();
    // Rebuilds m_Images from the rows, in their order.
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The paths whose pictures can be read, in order. The others are said
    // in one "Load Image" box over parent, each with why it cannot be read,
    // as a picture's insertion says it; web addresses are kept unchecked.
    static wxArrayString KeepReadable(wxWindow* parent, const wxArrayString& paths);
    // Why the picture of a gallery entry cannot be used, as a sentence;
    // empty when it can be read, is a web address or names no file.
    static wxString WhyUnusable(const wxString& path);

    // The first selected row, -1 for none.
    long GetSelectedRow() const;
    void SelectRow(long row);
    long GetRowCount() const;
    wxString GetCell(long row, int column) const;

    wxListCtrl* m_ListCtrl = nullptr;
    wxArrayString m_Images;
    bool m_ShowDescriptions = false;
    // Whether Shift is held as Add is clicked (a test answers it).
    bool (*m_pShiftDown)() = nullptr;

private:
    void CreateControls();
    int ColumnCount() const { return m_ShowDescriptions ? 3 : 2; }
    void AppendRow(const wxString& file, const wxString& title, const wxString& description);
    // Each column shows its heading and its entries whole.
    void FitColumns();
};
