// CWebjQueryDatePicker: the property inspector. The look rows are the edit
// box's; the picker's own settings sit under "Miscellaneous".
#include "objects/jqueryui/WebjQueryDatePicker.h"

#include "objects/form/ui/FieldRows.h"
#include "objects/jqueryui/ui/JQueryFieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>

using namespace FieldRows;
using namespace JQueryFieldRows;

// Lays out the date picker's rows and carries edits back to the members. The look rows come first
// and the end rows last, with the widget's options between them. An edited row is offered to the
// base class, then to the shared rows, and what is left is compared with the picker's own names. A
// new display mode also reads the theme again, since the mode decides which colours are needed.
void CWebjQueryDatePicker::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddLookRows(page, *this);

    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    // The option names of the widget: never translated.
    AddChoice(page, Animation, {"Default", "Slide down", "Fade in", "None"}, false, m_animation,
              _("Specifies the animation used to show and hide the datepicker."));
    AddBool(page, ChangeMonth, m_changeMonth,
            _("Specifies whether the user can change the month by selecting from a drop-down list."));
    AddBool(page, ChangeYear, m_changeYear,
            _("Specifies whether the user can change the year by selecting from a drop-down list."));
    // The formats listed are suggestions: the row can be typed into, and ApplyValue stores its
    // text, not a position. The order may therefore change without touching saved objects, unlike
    // the order of the animations or modes.
    AddEditableChoice(page, DateFormat, {"mm/dd/yy", "dd/mm/yy", "yy-mm-dd", "d M, y", "d MM, y", "DD, d MM, yy"},
                      m_dateFormat, _("Specifies the format for parsed and displayed dates."));
    // Stored as a position, 0 for "Overlay" and 1 for "Inline".
    AddChoice(page, JQueryFieldRows::Mode, {"Overlay", "Inline"}, false, m_displayMode,
              _("Specifies whether the date picker should be displayed as overlay or inline."));
    AddName(page, m_name);
    AddBool(page, ShowButtonPanel, m_showButtonPanel, _("Specifies whether to show the button panel."));
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
    AddBool(page, UseCurrentDate, m_useCurrentDate,
            _("Specifies whether to automatically set the initial value to the current date."));
    AddText(page, Value, m_value, _("Value of the object."));

    AddEndRows(page, *this);
}

bool CWebjQueryDatePicker::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplySharedRow(*this, property))
        return PropertyApplyShadow(property);
    // The chain names just the picker's own options. Access key, name, tab index and title are
    // added above but have no branch here, so they depend on the calls before this point.
    const wxString name = property->GetName();
    if (name == Value)
        m_value = TextValue(property);
    else if (name == DateFormat)
        m_dateFormat = TextValue(property);
    else if (name == Animation)
        m_animation = IntValue(property);
    else if (name == JQueryFieldRows::Mode)
    {
        // An object that was never Inline holds no theme colours yet.
        m_displayMode = IntValue(property);
        // Has to follow the assignment, so that the style is read for the mode just chosen.
        UpdateFromStyle();
    }
    else if (name == ChangeMonth)
        m_changeMonth = BoolValue(property);
    else if (name == ChangeYear)
        m_changeYear = BoolValue(property);
    else if (name == ShowButtonPanel)
        m_showButtonPanel = BoolValue(property);
    else if (name == UseCurrentDate)
        m_useCurrentDate = BoolValue(property);
    return PropertyApplyShadow(property);
}
