// CMegaMenuItemsDlg: the buttons of a mega menu ("Mega Menu Items"): add,
// edit (in CAddMegaMenuItemDlg), remove and reorder them. The opener sets
// the buttons in m_arrItems, calls OnInitDialog, shows the dialog and, after
// OK, calls OnOK and takes m_arrItems back. The rows hold copies of the
// buttons, so Cancel leaves the opener's buttons as they were.
#pragma once

#include "model/MenuBarItem.h"

#include <wx/dialog.h>
#include <wx/intl.h>

#include <memory>
#include <vector>

class wxListCtrl;
class wxMouseEvent;

class CBriselDoc;
class CBriselPageItem;

class CMegaMenuItemsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CMegaMenuItemsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10126;
    static constexpr int ListId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    CMegaMenuItemsDlg() = default;
    CMegaMenuItemsDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Mega Menu Items"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CMegaMenuItemsDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void OnInitDialog();
    void OnOK();
    // The first "Button %d" no row shows, compared exactly.
    wxString GetUniqueMenuName() const;

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CArrayMenuBarItem m_arrItems;
    wxListCtrl* m_pList = nullptr;

private:
    long Selected() const;
    void Swap(long row, long other);
    // Opens the button editor on text, layout and items; true after OK.
    bool EditButton(wxString& text, int& layout, CArrayMenuBarItem& items);

    // The rows' buttons, in row order.
    std::vector<std::unique_ptr<CMenuBarItem>> m_rows;
};
