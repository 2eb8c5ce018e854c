// The custom profile fields row.
#include "objects/membership/ui/CustomProfileFieldsProperty.h"

#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"
#include "objects/membership/ui/CustomProfileFieldsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxCustomProfileFieldsProperty, wxPGProperty);

wxCustomProfileFieldsProperty::wxCustomProfileFieldsProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    SetFlag(wxPG_PROP_NOEDITOR);
    SetValue(wxVariant(wxString()));
}

wxString wxCustomProfileFieldsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxCustomProfileFieldsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/,
                                                  int /*argFlags*/) const
{
    return false;
}

const wxPGEditor* wxCustomProfileFieldsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxCustomProfileFieldsProperty::EditFields()
{
    // The owner's list as it is now; nothing for an owner gone from the page.
    if (ForObject())
    {
        const wxArrayString* current = FindObjectItems();
        if (!current)
            return false;
        m_arrCustomFields = *current;
    }
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* parent = ui ? ui->GetMainWindow() : nullptr;
    CCustomProfileFieldsDlg dialog(parent, 10673, _("Custom Profile Fields"));
    dialog.m_arrFields = m_arrCustomFields;
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_pObject = FindObject();
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    m_arrCustomFields = dialog.m_arrFields;
    return true;
}

bool wxCustomProfileFieldsProperty::OnEvent(wxPropertyGrid* grid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!grid || !grid->IsMainButtonEvent(event))
        return false;
    if (!EditFields())
        return false;
    // A value other than the row's empty one, so that the grid reports the
    // change; the owner's apply step makes it empty again.
    SetValueInEvent(wxVariant(wxString(wxS("changed"))));
    return true;
}

wxCustomProfileFieldsProperty* AppendCustomProfileFieldsRow(wxPropertyGridPage* page)
{
    auto* row = new wxCustomProfileFieldsProperty(wxGetTranslation(MembershipRows::CustomProfileFields),
                                                  MembershipRows::CustomProfileFields);
    page->Append(row);
    page->SetPropertyHelpString(row, _("Specifies custom profile fields."));
    page->SetPropertyAttribute(row, wxPG_ATTR_HINT, _("(Collection)"));
    return row;
}

bool ApplyCustomProfileFieldsRow(wxPGProperty* row, wxArrayString& fields)
{
    auto* fieldsRow = dynamic_cast<wxCustomProfileFieldsProperty*>(row);
    if (!fieldsRow)
        return false;
    fields = fieldsRow->m_arrCustomFields;
    fieldsRow->SetValue(wxVariant(wxString()));
    return true;
}
