#include "dialogs/EventsDlg.h"

#include "core/DialogHelpers.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

#include <vector>

CEventsDlg::CEventsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                       long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    m_pList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(360, 200));
    sizer->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, sizer);
    SetSizerAndFit(sizer);
}

CEventsDlg::~CEventsDlg() = default;

void CEventsDlg::OnInitDialog()
{
    m_pList->Clear();
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const CEventEx& event = m_arrEvents[i];
        const wxString line = event.m_strEvent + " - " + event.GetActionName() +
                              (event.m_strTarget.empty() ? wxString() : " " + event.m_strTarget);
        // Each line remembers the record it shows.
        m_pList->Append(line, reinterpret_cast<void*>(i));
    }
}

void CEventsDlg::OnOK()
{
    std::vector<CEventEx> ordered;
    for (unsigned int line = 0; line < m_pList->GetCount(); ++line)
    {
        const size_t index = reinterpret_cast<size_t>(m_pList->GetClientData(line));
        if (index < m_arrEvents.GetCount())
            ordered.push_back(m_arrEvents[index]);
    }
    m_arrEvents.DoEmpty();
    for (const CEventEx& event : ordered)
        m_arrEvents.Add(event);
}
