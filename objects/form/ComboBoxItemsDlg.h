// CComboBoxItemsDlg: the list of a combo box's items ("ComboBox Items").
// Each item is one string of three fields joined by "|": name, value and
// the selected flag. The caller fills m_arrItems before OnInitDialog; OnOK
// rebuilds it from the dialog's list, in list order.
//
// This is the dialog's first, reduced form: it shows the items and keeps
// them as they are (no adding, editing or reordering yet).
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;

class CComboBoxItemsDlg : public wxDialog
{
public:
    CComboBoxItemsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CComboBoxItemsDlg() override;

    // Fills the list (columns name, value, selected) from m_arrItems.
    void OnInitDialog();
    // Rebuilds m_arrItems from the list, one "|"-joined item per line.
    void OnOK();

    wxArrayString m_arrItems;
    wxListCtrl* m_pList = nullptr;
};
