#include "dialogs/FormWizard.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <algorithm>

#include "core/ModalDialog.h"
#include "core/Resources.h"
#include "dialogs/FormWizardFinish.h"
#include "dialogs/FormWizardPage1.h"
#include "dialogs/FormWizardPage2.h"
#include "dialogs/FormWizardPage3.h"
#include "dialogs/FormWizardPage4.h"
#include "model/BriselPageItem.h"
#include "objects/form/FormWizardLayout.h"
#include "objects/form/WebForm.h"

#include <wx/filename.h>
#include <wx/sizer.h>

namespace
{
wxString& FormsDataOverride()
{
    static wxString path;
    return path;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CFormWizard, wxWizard);

wxBEGIN_EVENT_TABLE(CFormWizard, wxWizard)
    EVT_WIZARD_FINISHED(wxID_ANY, CFormWizard::OnEnded)
    EVT_WIZARD_CANCEL(wxID_ANY, CFormWizard::OnEnded)
wxEND_EVENT_TABLE()

CFormWizard::CFormWizard(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    Create(parent, id, pos);
}

CFormWizard::~CFormWizard() = default;

bool CFormWizard::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    SetFont(*wxSMALL_FONT);
    if (!wxWizard::Create(parent, id, _("Form Wizard"), wxNullBitmap, pos,
                          wxDEFAULT_DIALOG_STYLE | wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER))
        return false;
    CreateControls();
    return true;
}

void CFormWizard::CreateControls()
{
    m_page1 = new CFormWizardPage1(this);
    m_page2 = new CFormWizardPage2(this);
    m_page3 = new CFormWizardPage3(this);
    m_page4 = new CFormWizardPage4(this);
    m_finish = new CFormWizardFinish(this);
    for (wxWizardPage* page : std::initializer_list<wxWizardPage*>{m_page1, m_page2, m_page3, m_page4, m_finish})
        GetPageAreaSizer()->Add(page);
    wxWizardPageSimple::Chain(m_page1, m_page2);
    wxWizardPageSimple::Chain(m_page2, m_page3);
    wxWizardPageSimple::Chain(m_page3, m_page4);
    wxWizardPageSimple::Chain(m_page4, m_finish);
    m_page1->m_controlsPage = m_page3;
    m_page1->m_finishPage = m_finish;
    Bind(wxEVT_IDLE, &CFormWizard::OnIdle, this);
    // Ahead of the toolkit's handler, which on a page without one before
    // it would end the wizard as if Finish had been pressed.
    Bind(wxEVT_BUTTON, &CFormWizard::OnBack, this, wxID_BACKWARD);
}

void CFormWizard::OnBack(wxCommandEvent& event)
{
    if (wxWizardPage* page = GetCurrentPage(); page && page->GetPrev())
        event.Skip();
}

void CFormWizard::UpdateBackButton()
{
    wxWizardPage* page = GetCurrentPage();
    if (wxWindow* back = FindWindow(wxID_BACKWARD))
        back->Enable(page && page->GetPrev());
}

void CFormWizard::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // The toolkit gives the controls their height on screen a little after
    // the page shows: measured again for the first idle moments after.
    if (m_remeasures <= 0)
        return;
    --m_remeasures;
    GrowToCurrentPage();
}

bool CFormWizard::ShowPage(wxWizardPage* page, bool goingForward)
{
    if (!wxWizard::ShowPage(page, goingForward))
        return false;
    UpdateBackButton();
    // The rows' heights are known once the controls are on screen: a page
    // that needs more room than the first layout gave makes the wizard grow
    // (measured again once the toolkit has put them on screen).
    m_remeasures = 20;
    GrowToCurrentPage();
    return true;
}

void CFormWizard::GrowToCurrentPage()
{
    wxWizardPage* page = GetCurrentPage();
    if (!page || !page->GetSizer())
        return;
    // A control keeps as its minimum the height it was measured with before
    // the theme reached it: measured again, the widths it was given stay.
    for (wxWindow* child : page->GetChildren())
    {
        if (!wxDynamicCast(child, wxTextCtrl) && !wxDynamicCast(child, wxChoice) && !wxDynamicCast(child, wxComboBox) &&
            !wxDynamicCast(child, wxButton))
            continue;
        child->InvalidateBestSize();
        child->SetMinSize(wxSize(child->GetMinSize().x, -1));
    }
    page->Layout();
    const wxSize need = page->GetSizer()->CalcMin();
    const wxSize have = page->GetClientSize();
    const wxSize more(std::max(0, need.x - have.x), std::max(0, need.y - have.y));
    if (more.x > 0 || more.y > 0)
        SetSize(GetSize() + more);
    Layout();
    page->Layout();
}

void CFormWizard::OnEnded(wxWizardEvent& event)
{
    // Not skipped: the toolkit's own handling would destroy the window.
    if (event.GetEventType() == wxEVT_WIZARD_FINISHED)
        m_finished = true;
}

bool CFormWizard::Run()
{
    if (!m_page1)
        return false;
    m_finished = false;
    ShowPage(m_page1, true);
    // Only Finish inserts the form: any other way out leaves it to the caller to remove.
    return ShowModalDialog(*this) == wxID_OK && m_finished;
}

void CFormWizard::OnWizardFinish()
{
    if (!m_form || !m_page3)
        return;
    std::vector<CFormWizardLayout::SRow> rows = m_page3->TakeRows();
    wxString face = wxS("Arial");
    int size = 10;
    if (CBriselPageItem* item = m_form->m_pPageItem)
    {
        face = item->m_Page.m_strFontFamily;
        size = item->m_Page.m_nFontSize;
    }
    CFormWizardLayout::Build(m_form, rows, m_page3->m_processingCode, CFormWizardLayout::PageFontMeasure(face, size),
                             m_form->m_pView);
}

wxString CFormWizard::GetFormsDataPath()
{
    if (!FormsDataOverride().empty())
        return FormsDataOverride();
    wxFileName path(GetResourcesFolder(), wxS("forms.dat"));
    return path.GetFullPath();
}

void CFormWizard::SetFormsDataPath(const wxString& path)
{
    FormsDataOverride() = path;
}
