// The "Ruler Guides" sheet: the guides of the current page on two tabbed
// pages, "Horizontal" and "Vertical", where the user adds, edits, removes
// and locks them. The caller fills each page's guides, calls OnInitDialog,
// shows the sheet and on OK calls OnOK and takes the guides back.
#pragma once

#include "model/GuideLine.h"

#include <wx/panel.h>
#include <wx/propdlg.h>

class wxCheckBox;
class wxListCtrl;
class wxListEvent;

// One tabbed page; the horizontal and vertical pages differ only in the
// guides they carry.
class CRulerGuidesPage : public wxPanel
{
public:
    CRulerGuidesPage(wxWindow* parent, wxWindowID id);

    void CreateControls();
    void OnInitDialog();
    void InsertSorted(int position, bool locked);
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnRemoveAllClick(wxCommandEvent& event);
    void OnLockedClick(wxCommandEvent& event);
    void OnGuidesSelected(wxListEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // Selects row (tests drive the page as a user would).
    void SelectRow(long row);
    long GetSelectedRow() const;
    wxListCtrl* GetList() const { return m_pList; }
    wxCheckBox* GetLocked() const { return m_pLocked; }

    CArrayGuideLine m_arrGuides;

private:
    int RowPosition(long row) const;
    // The number-entry dialog; -1 when cancelled.
    long AskPosition(const wxString& message, const wxString& caption, long initial);

    wxListCtrl* m_pList = nullptr;
    wxCheckBox* m_pLocked = nullptr;
};

class CRulerGuidesHorizontalPage : public CRulerGuidesPage
{
public:
    explicit CRulerGuidesHorizontalPage(wxWindow* parent) : CRulerGuidesPage(parent, 10239) {}
};

class CRulerGuidesVerticalPage : public CRulerGuidesPage
{
public:
    explicit CRulerGuidesVerticalPage(wxWindow* parent) : CRulerGuidesPage(parent, 10233) {}
};

class CRulerGuidesSheet : public wxPropertySheetDialog
{
public:
    CRulerGuidesSheet(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    CRulerGuidesHorizontalPage* m_pHorizontalPage = nullptr;
    CRulerGuidesVerticalPage* m_pVerticalPage = nullptr;
};
