#include "objects/menu/ui/MegaMenuItemsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/menu/ui/MegaMenuItemsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxMegaMenuItemsProperty, wxPGProperty);

wxMegaMenuItemsProperty::wxMegaMenuItemsProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    SetValue(wxVariant(wxString()));
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxMegaMenuItemsProperty::~wxMegaMenuItemsProperty() = default;

wxString wxMegaMenuItemsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxMegaMenuItemsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return false;
}

const wxPGEditor* wxMegaMenuItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxMegaMenuItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    const CArrayMenuBarItem* current = ForObject() ? FindObjectItems() : &m_arrItems;
    if (!current)
        return false;
    CMegaMenuItemsDlg dialog(GetInspectorDialogParent(propgrid), CMegaMenuItemsDlg::DialogId, _("Mega Menu Items"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    // The buttons as they are now: the properties command may have changed
    // them since the row was made.
    dialog.m_arrItems = *current;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    m_arrItems = dialog.m_arrItems;
    // A value that differs from the shown one, so that the grid reports it.
    SetValueInEvent(wxVariant(wxString::Format("%lu", static_cast<unsigned long>(++s_nChanges))));
    return true;
}
