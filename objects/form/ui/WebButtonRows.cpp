// CWebButton: the property inspector. Check boxes and radio buttons show
// their events, validation and Miscellaneous rows; push buttons add the
// look (background, border, font, shadow, named style).
#include "objects/form/WebButton.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

using namespace FieldRows;

void CWebButton::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    const bool push = m_buttonKind == PushButton;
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
    AddText(page, AccessKey, m_accessKey,
            _("Specifies a character as a shortcut key for giving focus to the object."));
    AddBool(page, Disabled, m_disabled, _("Specifies whether to disable the object."));
    if (m_buttonKind == Checkbox)
        AddChoice(page, InitialState, {"Not Checked", "Checked"}, true, m_stateOrType,
                  _("Specifies the initial state of the control."));
    else if (m_buttonKind == RadioButton)
        AddChoice(page, InitialState, {"Not Selected", "Selected"}, true, m_stateOrType,
                  _("Specifies the initial state of the control."));
    AddText(page, Name, m_fieldName, _("Name of the object."));
    AddText(page, TabIndex, m_strTabIndex, _("Position of this object in the tabbing order for the current page."));
    AddText(page, Title, m_title, _("ToolTip displayed when you move the mouse over the object."));
    if (push)
        AddChoice(page, Type, {"Normal", "Submit", "Reset"}, true, m_stateOrType, _("Specifies the object type."));
    AddText(page, Value, m_value, _("Value of the object."));
    if (push)
    {
        ProperyInsertShadow(page);
        AddStyle(page, *this, false);
    }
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

bool CWebButton::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    switch (ApplyShared(*this, property, m_backgroundImage, m_bold, m_italic, m_underline))
    {
    case StoredRefresh:
        PropertyGridCleanup(property->GetGrid());
        Refresh(property);
        return PropertyApplyShadow(property);
    case Stored:
    case StoredPadding:
        return PropertyApplyShadow(property);
    case NotShared:
        break;
    }
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == Disabled)
        m_disabled = BoolValue(property);
    else if (name == InitialState || name == Type)
        m_stateOrType = std::clamp(IntValue(property), 0, 2);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == Title)
        m_title = TextValue(property);
    else if (name == Value)
        m_value = TextValue(property);
    return PropertyApplyShadow(property);
}
