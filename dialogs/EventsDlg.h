// CEventsDlg: "Events", the event handlers of one page object or of the
// page. The caller fills the document, the page item, the kind's tool id
// (16000 for the page) and a copy of the handlers before OnInitDialog;
// while the dialog is open each row of the list owns a copy of its handler;
// OnOK rebuilds m_arrEvents from the rows in list order. One handler is
// edited in CAddEventDlg, which offers the events of the kind and the
// page's document type (AddEvents).
#pragma once

#include "model/EventEx.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;

class CAddEventDlg;
class CBriselDoc;
class CBriselPageItem;

class CEventsDlg : public wxDialog
{
public:
    // Tool ids of the kinds whose events differ.
    enum
    {
        PageKind = 16000,
    };

    CEventsDlg();
    CEventsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CEventsDlg() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    void CreateControls();

    // Shows the handlers of m_arrEvents (the list is filled anew).
    void OnInitDialog();
    // Rebuilds m_arrEvents from the rows, in list order.
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The event names the editor offers for this dialog's kind and page.
    void AddEvents(CAddEventDlg& editor);
    // Extends (or for some kinds replaces) names, which start as the twelve
    // common events, by the events of the tool id and the document type
    // (3: HTML 5).
    static void AddEventNames(int toolType, int docType, wxArrayString& names);
    // The Action cell of a handler for a kind.
    static wxString GetActionCell(const CEventEx& event, int toolType);
    // A kind whose handlers have an editor of its own (the slider's) names
    // it here, from its own folder: the editor edits event for the page
    // item, adding or not, and answers whether the user confirmed.
    using KindEditor = bool (*)(wxWindow* parent, CBriselPageItem* pageItem, CEventEx& event, bool adding);
    static void SetKindEditor(int toolType, KindEditor editor);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    int m_nObjectKind = 0; // the tool id of the object's kind; 0: the common events
    CArrayOfEvents m_arrEvents;
    wxListCtrl* m_ListCtrl = nullptr;

private:
    void SetRow(long row, const CEventEx& event);
    void DeleteRows();
    // Opens the event editor on event; true when it was confirmed.
    bool EditEvent(CEventEx& event, bool adding);

    wxDECLARE_DYNAMIC_CLASS(CEventsDlg);
    wxDECLARE_EVENT_TABLE();
};
