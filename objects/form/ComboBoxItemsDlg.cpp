/*
 * Shows a combo box's items as rows of a report list and writes the rows back as strings. The
 * constructor builds the three columns that OnInitDialog fills and OnOK reads by index, so their
 * order has to match the order of the fields in m_arrItems.
 */
#include "objects/form/ComboBoxItemsDlg.h"

#include "core/DialogHelpers.h"
#include "core/StringHelpers.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>

CComboBoxItemsDlg::CComboBoxItemsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    m_pList = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(360, 200), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pList->AppendColumn(_("Name"));
    m_pList->AppendColumn(_("Value"));
    m_pList->AppendColumn(_("Selected"));
    sizer->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
}

CComboBoxItemsDlg::~CComboBoxItemsDlg() = default;

void CComboBoxItemsDlg::OnInitDialog()
{
    m_pList->DeleteAllItems();
    for (size_t i = 0; i < m_arrItems.size(); ++i)
    {
        // The escape character '\0' turns escaping off, so a backslash in an item stays as it is.
        // Missing fields become empty cells: "A|1" fills two cells, and OnOK writes it back as
        // "A|1|".
        const wxArrayString fields = wxSplit(m_arrItems[i], '|', '\0');
        const long row = m_pList->InsertItem(static_cast<long>(i), fields.size() > 0 ? fields[0] : wxString());
        m_pList->SetItem(row, 1, fields.size() > 1 ? fields[1] : wxString());
        m_pList->SetItem(row, 2, fields.size() > 2 ? fields[2] : wxString());
    }
}

void CComboBoxItemsDlg::OnOK()
{
    m_arrItems.clear();
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        m_arrItems.push_back(m_pList->GetItemText(row, 0) + "|" + m_pList->GetItemText(row, 1) + "|" +
                             m_pList->GetItemText(row, 2));
}
