// CFormWizard: fills a form just drawn on the page with labelled fields.
// Page 1 asks how (from a template, from scratch, blank), page 2 offers the
// templates of forms.dat with a preview, page 3 lists the controls, page 4
// sets the form's name, action and processing, and the last page says that
// Finish inserts the form. Finish lays the listed controls out inside the
// form (OnWizardFinish); Cancel leaves the form for the caller to remove.
#pragma once

#include <wx/wizard.h>

class CFormWizardPage1;
class CFormWizardPage2;
class CFormWizardPage3;
class CFormWizardPage4;
class CFormWizardFinish;
class CWebForm;

class CFormWizard : public wxWizard
{
    wxDECLARE_DYNAMIC_CLASS(CFormWizard);
    wxDECLARE_EVENT_TABLE();

public:
    CFormWizard() = default;
    CFormWizard(wxWindow* parent, wxWindowID id = 10145, const wxPoint& pos = wxDefaultPosition);
    ~CFormWizard() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos);
    void CreateControls();

    // Shows page 1 and runs the wizard modally (through ShowModalDialog, so
    // tests can walk it); true when it ended with Finish.
    bool Run();
    // Lays the control list out inside the form, with the template's
    // processing code beside it. Called once, after Run returned true.
    void OnWizardFinish();
    // Makes the window big enough for the page shown, whose rows may need
    // more room on screen than their first measure said.
    void GrowToCurrentPage();
    void OnIdle(wxIdleEvent& event);
    int m_remeasures = 0;
    bool ShowPage(wxWizardPage* page, bool goingForward = true) override;

    // The template library the wizard reads: forms.dat in the resources
    // folder, unless a test named another file.
    static wxString GetFormsDataPath();
    static void SetFormsDataPath(const wxString& path);

    CFormWizardPage1* m_page1 = nullptr;
    CFormWizardPage2* m_page2 = nullptr;
    CFormWizardPage3* m_page3 = nullptr;
    CFormWizardPage4* m_page4 = nullptr;
    CFormWizardFinish* m_finish = nullptr;
    CWebForm* m_form = nullptr; // belongs to the page, never to the wizard

private:
    // Back does nothing on a page with none before it, and is disabled there.
    void OnBack(wxCommandEvent& event);
    void UpdateBackButton();
    bool m_finished = false; // the last run ended with Finish

    // The toolkit destroys a wizard that was not run by RunWizard when it
    // ends; this one lives on the caller's stack.
    void OnEnded(wxWizardEvent& event);
};
