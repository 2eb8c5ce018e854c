// CZizUvudizaUserRedirect: the inspector rows, the "Redirect Rules" row
// and Edit Properties, both through the rule list dialog.
#include "objects/membership/ZizUvudizaUserRedirect.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/ui/MembershipKindRows.h"
#include "objects/membership/ui/RedirectRuleDlgs.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

namespace
{
// The "Redirect Rules" row: "(Collection)" and a button that opens the rule
// list dialog on the guard's rules as they are when it is pressed, so that
// rules changed through Edit Properties are never written back old.
class wxProtectUserRedirectProperty : public wxStringProperty
{
public:
    // The name is what ApplyValue later compares, and the guard is the object that puts this row
    // on the page.
    wxProtectUserRedirectProperty(const wxString& label, const wxString& name, CZizUvudizaUserRedirect* guard)
        : wxStringProperty(label, name), m_pGuard(guard)
    {
        // Nothing can be typed into the row: its text is a fixed placeholder, and a change comes
        // through the button alone.
        SetFlag(wxPG_PROP_NOEDITOR);
    }
    wxString ValueToString(wxVariant& /*value*/, int /*argFlags*/ = 0) const override { return _("(Collection)"); }
    const wxPGEditor* DoGetEditorClass() const override { return wxPGEditor_TextCtrlAndButton; }
    bool OnEvent(wxPropertyGrid* grid, wxWindow* /*primary*/, wxEvent& event) override
    {
        if (!grid || !grid->IsMainButtonEvent(event) || !m_pGuard)
            return false;
        // Both lists are copied before the dialog opens. The dialog works on these copies, and the
        // guard's own rules stay as they are until ApplyValue takes the copies over.
        m_arrUsers = m_pGuard->m_arrRuleUsers;
        m_arrPages = m_pGuard->m_arrRulePages;
        if (!m_pGuard->EditRules(m_arrUsers, m_arrPages))
            return false;
        // A value of its own for each accepted dialog, so that the grid
        // reports the change.
        SetValueInEvent(wxVariant(wxString::Format(wxS("%lu"), ++m_nEdits)));
        // True tells the grid that the event has set a new value. The cancelled dialog above
        // returns false, so no change is reported and ApplyValue has nothing to take.
        return true;
    }

    // Not owned. The row reads the guard at each press of the button, so the guard must outlive
    // the row.
    CZizUvudizaUserRedirect* m_pGuard;
    wxArrayString m_arrUsers;
    wxArrayString m_arrPages;
    // Counts accepted dialogs: the first sets the value "1", the second "2", so two in a row never
    // look equal to the grid. ValueToString ignores the value, and the number is not shown.
    unsigned long m_nEdits = 0;
};
} // namespace

// Both arrays go in as the rules to show and come out as the edited ones. They are written only
// after OK; on any other ending they are untouched and the result is false. The members are not
// changed here, so each caller decides how to store the result.
bool CZizUvudizaUserRedirect::EditRules(wxArrayString& users, wxArrayString& pages)
{
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* parent = ui ? ui->GetMainWindow() : nullptr;
    CProtectUserRedirectDlg dialog(parent, 10692, _("User Redirect Properties"), wxDefaultPosition, wxDefaultSize,
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    // The document, the page item and the rules are handed over before OnInitDialog, so that it
    // starts from them.
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrRulePages = pages;
    dialog.m_arrRuleUsers = users;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // The arrays are read back after this call, not straight after the modal loop.
    dialog.OnOK();
    pages = dialog.m_arrRulePages;
    users = dialog.m_arrRuleUsers;
    PadRules(users, pages);
    return true;
}

// Unlike the inspector row, this path stores the rules itself and records the change itself.
void CZizUvudizaUserRedirect::OnEditProperties()
{
    // Set up before the members change, and committed only once the new rules are in place. A
    // cancelled dialog leaves without a commit.
    CPageChange change(m_pDoc, m_pPageItem);
    wxArrayString users = m_arrRuleUsers;
    wxArrayString pages = m_arrRulePages;
    if (!EditRules(users, pages))
        return;
    m_arrRuleUsers = users;
    m_arrRulePages = pages;
    change.Commit(CPageChange::Accepted);
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(m_pView);
}

void CZizUvudizaUserRedirect::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    AddLink(page, LoginRows::AccessDeniedPage, m_strAccessDeniedPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to if not logged on."));
    // The label is translated but the name is not, so ApplyValue finds the row in any language.
    wxPGProperty* rules = AddRow(
        page, new wxProtectUserRedirectProperty(wxGetTranslation(LoginRows::RedirectRules), LoginRows::RedirectRules, this),
        _("Redirect users to a specific page."));
    page->SetPropertyAttribute(rules, wxPG_ATTR_HINT, _("(Collection)"));
    AddMemberStore(page, *this, m_strMemberStore);
}

// The base class has first call on the property, and what it accepts is not looked at again. False
// comes back only for a null property.
bool CZizUvudizaUserRedirect::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == LoginRows::AccessDeniedPage)
        m_strAccessDeniedPage = TextValue(property);
    else if (name == LoginRows::RedirectRules)
    {
        // The rules travel in the row's two arrays, not in its value, which is a mere counter.
        // Hence the cast to the row's own class.
        if (auto* rules = dynamic_cast<wxProtectUserRedirectProperty*>(property))
        {
            m_arrRuleUsers = rules->m_arrUsers;
            m_arrRulePages = rules->m_arrPages;
            PadRules(m_arrRuleUsers, m_arrRulePages);
        }
    }
    else
        ApplyMemberStore(property, *this, m_strMemberStore);
    return true;
}
