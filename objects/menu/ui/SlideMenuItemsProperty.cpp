#include "objects/menu/ui/SlideMenuItemsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/menu/ui/SlideMenuItemsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxSlideMenuItemsProperty, wxPGProperty);

wxSlideMenuItemsProperty::wxSlideMenuItemsProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    SetValue(wxVariant(wxString()));
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxSlideMenuItemsProperty::~wxSlideMenuItemsProperty() = default;

wxString wxSlideMenuItemsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxSlideMenuItemsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return false;
}

const wxPGEditor* wxSlideMenuItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxSlideMenuItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    const CArrayMenuBarItem* current = ForObject() ? FindObjectItems() : &m_items;
    if (!current)
        return false;
    CSlideMenuItemsDlg dialog(GetInspectorDialogParent(propgrid), CSlideMenuItemsDlg::DialogId, _("Slide Menu Items"));
    dialog.m_document = m_pDoc;
    dialog.m_pageItem = m_pPageItem;
    // The folders as they are now: the properties command may have changed
    // them since the row was made.
    dialog.m_items = *current;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    m_items = dialog.m_items;
    // A value that differs from the shown one, so that the grid reports it.
    SetValueInEvent(wxVariant(wxString::Format("%lu", static_cast<unsigned long>(++s_changes))));
    return true;
}
