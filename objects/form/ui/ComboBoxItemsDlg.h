// CComboBoxItemsDlg: the list of a combo box's items ("ComboBox Items"):
// add, edit, remove and reorder them and choose the preselected ones. The
// caller fills m_arrItems before OnInitDialog; OnOK rebuilds it from the
// list, in list order. Entries the list did not change are written back as
// they were stored; changed and new ones in the item format (CComboItem).
//
// CComboBoxAddItemDlg: one item's text, value and preselection ("Add Item",
// "Edit Item"). The preselection shows the translated "No" and "Yes" but
// keeps the untranslated word, which the published page compares.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <vector>

class wxChoice;
class wxListCtrl;
class wxTextCtrl;

class CComboBoxAddItemDlg : public wxDialog
{
public:
    enum
    {
        ID_TEXT = 11179,
        ID_VALUE = 11149,
        ID_SELECTED = 11083
    };
    CComboBoxAddItemDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CComboBoxAddItemDlg() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxString m_itemText;
    wxString m_itemValue;
    wxString m_itemSelected; // "Yes" or "No" (empty counts as "No")
    wxTextCtrl* m_pText = nullptr;
    wxTextCtrl* m_pValue = nullptr;
    wxChoice* m_pSelected = nullptr;
};

class CComboBoxItemsDlg : public wxDialog
{
public:
    enum
    {
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_REMOVE = 11152,
        ID_MOVE_UP = 11153,
        ID_MOVE_DOWN = 11154,
        ID_LIST = 11027
    };

    CComboBoxItemsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CComboBoxItemsDlg() override;

    // Fills the list (columns name, value, selected) from m_arrItems.
    void OnInitDialog();
    // Rebuilds m_arrItems from the list, one "|"-joined item per line.
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The selected row, -1 for none.
    long GetSelectedRow() const;

    wxArrayString m_arrItems;
    wxListCtrl* m_pList = nullptr;

private:
    // Shows the item dialog on the three texts; true after OK.
    bool EditItem(const wxString& caption, wxString& text, wxString& value, bool& selected);
    void SetRow(long row, const wxString& text, const wxString& value, bool selected, long stored);
    void SwapRows(long a, long b);

    // The stored strings of the rows not changed in the dialog; a row's
    // item data is its index here, or -1 once changed.
    wxArrayString m_stored;
};
