/*
 * Turns the choice among three radio buttons into the page that follows. The handlers only record
 * a number in m_option; nothing moves until the wizard asks GetNext, which reads that number. The
 * owning wizard must set m_controlsPage and m_finishPage after creating the pages, because this
 * page does not look for them itself.
 */
#include "dialogs/FormWizardPage1.h"

#include "dialogs/FormWizardFinish.h"
#include "dialogs/FormWizardPage3.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFormWizardPage1, wxWizardPageSimple);

wxBEGIN_EVENT_TABLE(CFormWizardPage1, wxWizardPageSimple)
    EVT_RADIOBUTTON(ID_TEMPLATE, CFormWizardPage1::OnOption1Selected)
    EVT_RADIOBUTTON(ID_SCRATCH, CFormWizardPage1::OnOption2Selected)
    EVT_RADIOBUTTON(ID_BLANK, CFormWizardPage1::OnOption3Selected)
wxEND_EVENT_TABLE()

CFormWizardPage1::CFormWizardPage1(wxWizard* parent)
{
    Create(parent);
}

bool CFormWizardPage1::Create(wxWizard* parent)
{
    if (!wxWizardPageSimple::Create(parent, nullptr, nullptr, wxNullBitmap))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

void CFormWizardPage1::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("How do you want to create the new form?")), 0, wxALL, 5);
    wxRadioButton* first = new wxRadioButton(this, ID_TEMPLATE, _("Create a new Form based on a template."),
                                             wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // Setting the button from code sends no event, so it has to agree with the initial m_option of
    // 0.
    first->SetValue(true);
    sizer->Add(first, 0, wxALL, 5);
    sizer->Add(new wxRadioButton(this, ID_SCRATCH, _("Create a new Form from scratch using the wizard.")), 0, wxALL, 5);
    sizer->Add(new wxRadioButton(this, ID_BLANK, _("Create a blank Form so you can add controls later.")), 0, wxALL, 5);
}

// The simple page's stored link leads to the template page and serves option 0; options 1 and 2
// step past pages without altering the chain. A null target would make the wizard treat this page
// as its last.
wxWizardPage* CFormWizardPage1::GetNext() const
{
    if (m_option == 2)
        return m_finishPage;
    if (m_option == 1)
        return m_controlsPage;
    return wxWizardPageSimple::GetNext();
}

void CFormWizardPage1::OnOption1Selected(wxCommandEvent& event)
{
    m_option = 0;
    event.Skip();
}

void CFormWizardPage1::OnOption2Selected(wxCommandEvent& event)
{
    m_option = 1;
    event.Skip();
}

void CFormWizardPage1::OnOption3Selected(wxCommandEvent& event)
{
    m_option = 2;
    event.Skip();
}
