// The redirect rule dialogs of the per-member redirect guard.
// CProtectUserRedirectDlg lists the rules (user, page) with Add, Edit and
// Remove; CAddRedirectRuleDlg edits one rule: a user name and a page chosen
// with the page picker. The opener sets the members, calls OnInitDialog,
// shows the dialog through ShowModalDialog and, after OK, calls OnOK and
// reads the lists back; Cancel changes nothing of the guard.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;
class wxListEvent;
class wxMouseEvent;
class wxTextCtrl;
class CBriselDoc;
class CBriselPageItem;

class CAddRedirectRuleDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddRedirectRuleDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CAddRedirectRuleDlg();
    CAddRedirectRuleDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void OnSelectClick(wxCommandEvent& event);
    // Refuses a rule without a page or one that sends to the guard's own
    // page, with the message to show; true for every other rule.
    bool IsAcceptable(wxString& message) const;
    // Sets the page link and the shown page name from it.
    void SetPageLink(const wxString& link);

    enum
    {
        ID_USERNAME = 11174,
        ID_PAGE = 11132,
        ID_SELECT = 11047,
        ID_PICKER = 10107
    };

    wxString m_strUsername;
    wxString m_strPageName;
    wxString m_strPageLink;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

private:
    void OnOKButton(wxCommandEvent& event);
};

class CProtectUserRedirectDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CProtectUserRedirectDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CProtectUserRedirectDlg();
    CProtectUserRedirectDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    // Fills the list from the two rule lists.
    void OnInitDialog();
    // Nothing: the lists are current.
    void OnOK();
    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    // The selected row, or -1.
    long GetSelectedRule() const;

    enum
    {
        ID_LIST = 10693,
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_REMOVE = 11152,
        ID_RULE = 10697
    };

    wxListCtrl* m_pList = nullptr;
    wxArrayString m_arrRuleUsers;
    wxArrayString m_arrRulePages;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

private:
    // Shows the rule dialog; true, with the rule's values, after an
    // accepted OK.
    bool RunRuleDialog(wxString& user, wxString& link);
    wxString PageName(const wxString& link);
};
