// CEventsDlg: the editor of an object's or a page's event handlers
// ("Events"). The caller fills the document, the page item, the kind id of
// the object (16000 for the page) and a copy of the event list before
// OnInitDialog; OnOK rebuilds the list from the dialog's list, one copy per
// line in display order.
//
// This is the dialog's first, reduced form: it lists the handlers and keeps
// them (no adding, editing or reordering yet).
#pragma once

#include "model/EventEx.h"

#include <wx/dialog.h>

class wxListBox;

class CBriselDoc;
class CBriselPageItem;

class CEventsDlg : public wxDialog
{
public:
    CEventsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CEventsDlg() override;

    // Shows the event list.
    void OnInitDialog();
    // Rebuilds m_arrEvents from the list, in display order.
    void OnOK();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    int m_nObjectKind = 0;
    CArrayOfEvents m_arrEvents;
    wxListBox* m_pList = nullptr;
};
