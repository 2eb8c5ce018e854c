// CWebButton: the property inspector. Check boxes and radio buttons show
// their events, validation and Miscellaneous rows; push buttons add the
// look (background, border, font, shadow, named style).
#include "objects/form/WebButton.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <iterator>

using namespace FieldRows;

// Rows appear in the order they are added. The button kind decides which exist: background,
// border, font, type, shadow and style are for push buttons, validation for the other two kinds.
void CWebButton::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    const bool push = m_buttonKind == PushButton;
    // The real kind, used for the events; validation below deliberately gets a different id for
    // radio buttons.
    const int toolId = m_buttonKind == Checkbox ? CheckboxToolId : m_buttonKind == RadioButton ? RadioToolId
                                                                                                 : ButtonToolId;
    if (push)
    {
        AddBackground(page, *this, true);
        AddBorder(page, *this, true);
    }
    AddEvents(page, *this, toolId);
    if (push)
        AddFont(page, *this, m_bold, m_italic, m_underline, false);
    else
        // Radio buttons are checked like check boxes: one of the group must
        // be chosen.
        AddValidation(page, *this, CheckboxToolId);

    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    AddDisabled(page, m_disabled);
    // m_stateOrType has two meanings: the initial state for check boxes and radio buttons, the
    // button type for push buttons. Only one of the rows editing it is ever added.
    if (m_buttonKind == Checkbox)
        AddChoice(page, InitialState, CheckStates, true, m_stateOrType,
                  _("Specifies the initial state of the control."));
    else if (m_buttonKind == RadioButton)
        AddChoice(page, InitialState, RadioStates, true, m_stateOrType,
                  _("Specifies the initial state of the control."));
    AddName(page, m_fieldName);
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
    if (push)
        AddChoice(page, Type, PushTypes, true, m_stateOrType, _("Specifies the object type."));
    AddText(page, Value, m_value, _("Value of the object."));
    if (push)
    {
        ProperyInsertShadow(page);
        AddStyle(page, *this, false);
    }
    // Runs last because it shows and enables rows that must already be in the grid.
    PropertyGridCleanup(page->GetGrid());
}

void CWebButton::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    ShowBackgroundRows(grid, m_nFillType);
    if (m_buttonKind == PushButton)
        EnableStyledRows(grid, m_strStyle.empty(), false, false, true);
}

// Offers the row to the base class, then to the shared field rows, and only then compares it with
// the names of this class.
bool CWebButton::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Even a shared row goes on to PropertyApplyShadow, whose result is returned.
    if (ApplyFieldRow(*this, property, false) != NotShared)
        return PropertyApplyShadow(property);
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == Type && m_buttonKind == PushButton)
    {
        // A caption still the default of the old type becomes the new type's.
        static const wxString captions[] = {wxS("Button"), wxS("Submit"), wxS("Reset")};
        // The type indexes captions, so it is limited to 0 to 2 first; 5 would become 2.
        const int type = std::clamp(IntValue(property), 0, 2);
        // Any of the three captions counts as a default, whatever the old type was. Going from
        // type 0 to 1 turns "Button" into "Submit", while "Send" is kept.
        const bool untouched = std::find(std::begin(captions), std::end(captions), m_value) != std::end(captions);
        m_stateOrType = type;
        if (untouched && m_value != captions[type])
        {
            m_value = captions[type];
            // The edited row is Type, so the Value row would go on showing the old caption.
            // SetValue from code sends no change event, so ApplyValue is not entered again through
            // it.
            if (wxPropertyGrid* grid = property->GetGrid())
                if (wxPGProperty* row = grid->GetPropertyByName(Value))
                    row->SetValue(m_value);
        }
    }
    else if (name == InitialState || name == Type)
        m_stateOrType = std::clamp(IntValue(property), 0, 2);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == Value)
        m_value = TextValue(property);
    return PropertyApplyShadow(property);
}
