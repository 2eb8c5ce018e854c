// CWebCombobox: the property inspector and the items dialog.
#include "objects/form/WebCombobox.h"

#include "objects/form/ui/ComboboxItemsProperty.h"
#include "core/ModalDialog.h"
#include "objects/form/ui/ComboBoxItemsDlg.h"
#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

using namespace FieldRows;

// Adds the shared field rows first, then the combo box's own, and settles their visibility and
// enabling at the end.
void CWebCombobox::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    AddFieldRows(page, *this, true, ToolId, false, ToolId);

    AddCategory(page, Miscellaneous);
    AddDisabled(page, m_disabled);
    // The label is translated but the name stays the plain Items text, because ApplyValue
    // recognises the row by name.
    auto* items = new wxComboboxItemsProperty(wxGetTranslation(Items), Items, m_items);
    // Ties the row to this object and to the member holding the items, besides the starting value
    // given above.
    items->SetObjectItems(this, &CWebCombobox::m_items);
    page->Append(items);
    page->SetPropertyHelpString(items, _("The items in the combo box."));
    AddBool(page, FieldRows::MultiSelect, m_multiSelect, _("Allow multiple selections."));
    AddName(page, m_fieldName);
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
    // HTML element kinds: never translated.
    AddChoice(page, FieldRows::Type, {"combobox", "listbox", "datalist"}, false, m_comboType, _("Specifies the object type."));

    ProperyInsertShadow(page);
    AddStyle(page, *this, false);
    PropertyGridCleanup(page->GetGrid());
}

// Derives the row states from the fill type, the style name and the combo type, so it has to run
// again when one of them changes.
void CWebCombobox::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    ShowBackgroundRows(grid, m_nFillType);
    EnableStyledRows(grid, m_strStyle.empty(), false, false, true);
    // Multiple selection belongs to the select element only.
    EnableRows(grid, {FieldRows::MultiSelect}, m_comboType != DataList);
}

bool CWebCombobox::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplyFieldRow(*this, property, false) != NotShared)
        return PropertyApplyShadow(property);
    const wxString name = property->GetName();
    if (name == Items)
    {
        const wxVariant value = property->GetValue();
        // GetArrayString gives an empty array for a variant of another type; without this check
        // such a value would wipe the items.
        if (value.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
            m_items = value.GetArrayString();
        // Passes the current rectangle, so no new position is asked for. The type branch and
        // EditItems make the same call after their change.
        MoveTo(m_rect, m_pView);
    }
    else if (name == FieldRows::MultiSelect)
        m_multiSelect = BoolValue(property);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == FieldRows::Type)
    {
        // The number is the position in the Type row's list: 0 combobox, 1 listbox, 2 datalist.
        // Reordering that list would change what stored values mean.
        m_comboType = std::clamp(IntValue(property), 0, 2);
        MoveTo(m_rect, m_pView);
        // Brings the MultiSelect row in line with the new type; m_multiSelect itself is left as it
        // was.
        PropertyGridCleanup(property->GetGrid());
    }
    return PropertyApplyShadow(property);
}

// Edits a copy of the items: Cancel returns false with m_items untouched, OK replaces the whole
// array.
bool CWebCombobox::EditItems(wxWindow* parent)
{
    CComboBoxItemsDlg dialog(parent, 10126, _("ComboBox Items"), wxDefaultPosition, wxDefaultSize,
                             wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_arrItems = m_items;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Called by hand after the modal run, before m_arrItems is read.
    dialog.OnOK();
    m_items = dialog.m_arrItems;
    MoveTo(m_rect, m_pView);
    return true;
}
