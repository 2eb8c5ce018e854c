/*
 * Lets a property grid open a menu's items in a dialog and learn whether they changed. The value
 * set after an edit is only a counter in text form, there to make the grid notice; the items
 * themselves travel in m_Items. Typed text is never accepted, so the button's event is the way to
 * edit.
 */
#include "objects/menu/ui/MenuBarItemsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/menu/ui/MenuBarItemsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxMenuBarItemsProperty, wxPGProperty);

wxMenuBarItemsProperty::wxMenuBarItemsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    // Makes the text part read-only; the button beside it still works and raises the event that
    // OnEvent waits for.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxMenuBarItemsProperty::~wxMenuBarItemsProperty() = default;

wxString wxMenuBarItemsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxMenuBarItemsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return false;
}

const wxPGEditor* wxMenuBarItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// Compares in order and with case, sub-items included: the same items in another order count as
// different, so moving one is a change.
bool wxMenuBarItemsProperty::SameItems(const CArrayMenuBarItem& a, const CArrayMenuBarItem& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (size_t i = 0; i < a.GetCount(); ++i)
    {
        const CMenuBarItem& x = a[i];
        const CMenuBarItem& y = b[i];
        if (x.m_strText != y.m_strText || x.m_strURL != y.m_strURL || x.m_strTarget != y.m_strTarget ||
            x.m_strExtra != y.m_strExtra || x.m_strName != y.m_strName || !SameItems(x.m_arrChildren, y.m_arrChildren))
            return false;
    }
    return true;
}

bool wxMenuBarItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    const CArrayMenuBarItem* shown = ForObject() ? FindObjectItems() : &m_Items;
    if (!shown)
        return false;
    // A copy: the object's list may change while the dialog is open.
    const CArrayMenuBarItem current = *shown;
    CMenuBarItemsDlg dialog(GetInspectorDialogParent(propgrid), CMenuBarItemsDlg::DialogId, _("Menu Items"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrItems = current;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    if (SameItems(dialog.m_arrItems, current))
        return false;
    // Stored before the grid acts on the new value, which happens once OnEvent has returned true;
    // whoever takes the change can then read the edited items here.
    m_Items = dialog.m_arrItems;
    // A value that differs from the shown one, so that the grid reports it.
    SetValueInEvent(wxVariant(wxString::Format("%lu", static_cast<unsigned long>(++s_nChanges))));
    return true;
}
