// CSlideShowImagesDlg: the ordered list of slides of a slide show (and of
// any kind that keeps pictures with a link and a title), each an image
// file, a link (address and target) and a title. Slides are added one at a
// time in the add-image dialog, or several at once in a file chooser when
// Shift is held; they are edited, removed and moved up and down. The opener
// fills the three parallel lists, calls OnInitDialog, shows the dialog and
// after OK calls OnOK and takes the three lists back, always of one length.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <vector>

class wxListCtrl;
class wxMouseEvent;

class CBriselDoc;
class CBriselPageItem;

class CSlideShowImagesDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSlideShowImagesDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10126;
    static constexpr int AddImageDialogId = 10011;
    static constexpr int ListId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    // What a row stands for: the link's address exactly as stored, its
    // target and the title.
    struct CImageLinkInfo
    {
        wxString m_URL;
        wxString m_Target;
        wxString m_Title;
    };

    CSlideShowImagesDlg();
    CSlideShowImagesDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CSlideShowImagesDlg() override;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    // Fills the rows from the three lists; a missing link reads as "|", a
    // missing title as "".
    void OnInitDialog();
    // Rebuilds the three lists from the rows, in their order.
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The link as column 1 shows it: a wrapped link's address, a page of
    // the project by its address from the current page, a smart link by
    // its description.
    wxString GetDisplayURL(const wxString& url) const;

    long GetSelectedRow() const;
    void SelectRow(long row);
    long GetRowCount() const;
    wxString GetCell(long row, int column) const;
    const CImageLinkInfo& GetRecord(long row) const { return m_Records[static_cast<size_t>(row)]; }

    wxArrayString m_Files;
    wxArrayString m_Links;
    wxArrayString m_Titles;
    CBriselDoc* m_Doc = nullptr;
    CBriselPageItem* m_PageItem = nullptr;
    wxListCtrl* m_ListCtrl = nullptr;
    // Whether Shift is held as Add is clicked (a test answers it).
    bool (*m_pShiftDown)() = nullptr;

private:
    void CreateControls();
    void AppendRow(const wxString& file, const CImageLinkInfo& record);
    void SwapRows(long a, long b);
    std::vector<CImageLinkInfo> m_Records; // one per row, in row order
};
