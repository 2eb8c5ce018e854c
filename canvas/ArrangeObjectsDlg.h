// CArrangeObjectsDlg: "Arrange Objects (z-order)": the children of a
// container in their order, moved up and down one place at a time.
#pragma once

#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxListCtrl;

class CBriselDoc;
class CBriselPageItem;

class CArrangeObjectsDlg : public wxDialog
{
public:
    static constexpr int ListId = 11082;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    CArrangeObjectsDlg() = default;
    CArrangeObjectsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    void CreateControls();
    // Fills the list: one row per child id that names an object of the page.
    void OnInitDialog();
    void OnMoveupClick(wxCommandEvent& event);
    void OnMovedownClick(wxCommandEvent& event);
    // Reads the order of the rows back into the child ids.
    void OnOK();
    int GetImageIndex(int id);

    wxListCtrl* m_pList = nullptr;
    wxArrayInt m_arrChildIDs;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

private:
    void Swap(long row, long other);

    wxDECLARE_EVENT_TABLE();
};
