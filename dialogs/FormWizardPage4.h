// CFormWizardPage4: the form wizard's action page ("Where should the data be
// sent to?"): the form's name and what the browser does with the submitted
// data (nothing, a mail link, a script elsewhere, or the built-in processor
// with its address, subject, success and error pages). It reads the
// wizard's form each time it is entered and writes it each time it is left.
#pragma once

#include <wx/wizard.h>

class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;
class CFormWizard;

class CFormWizardPage4 : public wxWizardPageSimple
{
    wxDECLARE_DYNAMIC_CLASS(CFormWizardPage4);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_FORM_NAME = 11091,
        ID_ACTION = 11035,
        ID_ADDRESS_LABEL = 11041,
        ID_ADDRESS = 11012,
        ID_SUBJECT_LABEL = 11042,
        ID_SUBJECT = 11181,
        ID_METHOD = 11092,
        ID_ENCODING = 11048,
        ID_SUCCESS_LABEL = 11043,
        ID_SUCCESS = 11028,
        ID_SELECT_SUCCESS = 11090,
        ID_ERROR_LABEL = 11044,
        ID_ERROR = 11029,
        ID_SELECT_ERROR = 11003,
        ID_PAGE_PICKER = 10107
    };
    enum Action
    {
        NoAction = 0,
        MailLink = 1,
        ExternalScript = 2,
        BuiltInProcessor = 3
    };

    CFormWizardPage4();
    explicit CFormWizardPage4(wxWizard* parent);

    bool Create(wxWizard* parent);
    void CreateControls();

    void FormActionChanged();
    void OnActionSelected(wxCommandEvent& event);
    void OnPageChanged(wxWizardEvent& event);
    void OnPageChanging(wxWizardEvent& event);
    void OnSelectSuccessUrlClick(wxCommandEvent& event);
    void OnSelectErrorUrlClick(wxCommandEvent& event);

    // Reads the wizard's form into the page, and writes the page into it.
    void ReadForm();
    void WriteForm();

    wxString m_address;
    wxString m_formName;
    wxString m_encodingType;
    wxString m_subject;
    int m_method = 0; // 0 POST, 1 GET
    int m_action = BuiltInProcessor;
    wxString m_successLink;
    wxString m_errorLink;

    wxChoice* m_actionList = nullptr;
    wxStaticText* m_addressLabel = nullptr;
    wxTextCtrl* m_successField = nullptr;
    wxTextCtrl* m_errorField = nullptr;

private:
    CFormWizard* GetWizard() const;
    // Lets the user pick a page for the link; true when one was chosen.
    bool SelectPage(wxString& link, wxTextCtrl* field);
    wxString ResolveLink(wxString link) const;
};
