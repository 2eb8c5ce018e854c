// CWebEditbox: the property inspector. The shared field rows come from
// FieldRows; the edit box adds its Miscellaneous rows.
#include "objects/form/WebEditbox.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

using namespace FieldRows;

// Adds the shared rows, then the edit box's own. Each own row is named by a FieldRows constant,
// and ApplyValue must test the same constant for an edit to be stored.
void CWebEditbox::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    AddFieldRows(page, *this, true, ToolId, true, ToolId);

    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    AddBool(page, AutoComplete, m_autoComplete,
            _("Specifies whether the input field should have autocomplete enabled (if available in the browser)."));
    AddDisabled(page, m_disabled);
    // The limit of 9999 appears again in ApplyValue's clamp; change both together.
    AddSpin(page, MaxLength, m_maxLength, 9999, _("Specifies the maximum number of characters a user can enter."));
    AddName(page, m_name);
    AddText(page, PlaceHolder, m_placeholder,
            _("Specifies a short hint to help the user to fill out the input field. The text will disappear as soon "
              "as the user enters some text."));
    AddBool(page, ReadOnly, m_readOnly, _("Specifies whether the object is read-only."));
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
    // HTML input types: published as written, so never translated.
    AddChoice(page, Type,
              {"text", "password", "color", "date", "datetime", "datetime-local", "email", "month", "number", "range",
               "search", "tel", "time", "url", "week"},
              false, m_inputType, _("Specifies the type of the input field."));
    AddText(page, Value, m_value, _("Value of the object."));

    ProperyInsertShadow(page);
    AddStyle(page, *this, true);
    // Last, since it can only show or enable rows that are already there.
    PropertyGridCleanup(page->GetGrid());
}

void CWebEditbox::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    ShowBackgroundRows(grid, m_nFillType);
    // An empty m_strStyle means no named style is chosen, and that is what the first flag reports.
    EnableStyledRows(grid, m_strStyle.empty(), true, OffersPaddingRow(), true);
}

// Returns true as soon as the base class, a shared row or one of the rows below has taken the
// value; what remains is left to PropertyApplyShadow.
bool CWebEditbox::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // A shared row ends here, without the PropertyApplyShadow call that the button and the combo
    // box make at this point.
    if (ApplyFieldRow(*this, property, true) != NotShared)
        return true;
    // Numbers are limited before they are stored: a maximum length of 12000 becomes 9999 and -5
    // becomes 0. The input type is the position in the Type list, so "text" is 0 and "email" is 6,
    // and an entry inserted in the middle would shift those after it. It is clamped before the
    // cast to unsigned char, where -1 would otherwise turn into 255.
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == AutoComplete)
        m_autoComplete = BoolValue(property);
    else if (name == MaxLength)
        m_maxLength = std::clamp(IntValue(property), 0, 9999);
    else if (name == Name)
        m_name = TextValue(property);
    else if (name == PlaceHolder)
        m_placeholder = TextValue(property);
    else if (name == Type)
        m_inputType = static_cast<unsigned char>(std::clamp(IntValue(property), 0, static_cast<int>(LastInputType)));
    else if (name == ReadOnly)
        m_readOnly = BoolValue(property);
    else if (name == Value)
        m_value = TextValue(property);
    else
        return PropertyApplyShadow(property);
    // Reached only when a branch above matched; the final else has already returned for other
    // names.
    return true;
}
