// CWebjQuerySpinner: the property inspector, the font and the field's
// options. The limits and the step take numbers only.
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/ui/WidgetRows.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>

using namespace WidgetRows;

// Shows the spinner's font and field options and takes over what the user edits. The maximum, the
// minimum and the step are kept as text and pass a number test before they are stored; the other
// text rows are taken as typed. The base class is asked first, then the field's own names, and
// what remains goes to the font rows.
void CWebjQuerySpinner::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    FieldRows::AddCategory(page, FieldRows::Font, _("The font used to display text in the object."));
    // The three style flags are passed in the order bold, italic, underline, and ApplyFontRow in
    // ApplyValue takes them in that same order. Swapping two of them in one place would make a row
    // show one style and change another.
    AddFontRows(page, *this, m_bBold, m_bItalic, m_bUnderline);

    FieldRows::AddCategory(page, FieldRows::Miscellaneous);
    FieldRows::AddText(page, FieldRows::AccessKey, m_strAccessKey,
                       _("Specifies a character as a shortcut key for giving focus to the object."));
    FieldRows::AddBool(page, FieldRows::Disabled, m_bDisabled, _("Specifies whether to disable the object."));
    FieldRows::AddBool(page, Incremental, m_bIncremental,
                       _("Controls the number of steps taken when holding down a spin button."));
    // The member is text, not a number, so an accepted value keeps the form in which it was typed,
    // apart from blanks around it.
    AddNumberText(page, MaximumValue, m_strMaximum, _("Specifies the maximum allowed value."));
    AddNumberText(page, MinimumValue, m_strMinimum, _("Specifies the minimum allowed value."));
    FieldRows::AddText(page, FieldRows::Name, m_strFieldName, _("Name of the object."));
    AddNumberText(page, Steps, m_strStep, _("Specifies the size of the step to take when spinning via buttons."));
    FieldRows::AddText(page, FieldRows::TabIndex, m_strTabIndex,
                       _("Position of this object in the tabbing order for the current page."));
    FieldRows::AddText(page, FieldRows::Title, m_strTitle,
                       _("ToolTip displayed when you move the mouse over the object."));
    FieldRows::AddText(page, FieldRows::Value, m_strValue, _("Value of the object."));
}

bool CWebjQuerySpinner::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Each option of the field has its branch. The last one hands the row to ApplyFontRow, so a
    // new option needs a branch before it, or its edit would be treated as a font row.
    const wxString name = property->GetName();
    if (name == FieldRows::AccessKey)
        m_strAccessKey = FieldRows::TextValue(property);
    else if (name == FieldRows::Disabled)
        m_bDisabled = FieldRows::BoolValue(property);
    else if (name == Incremental)
        m_bIncremental = FieldRows::BoolValue(property);
    else if (name == MaximumValue || name == MinimumValue || name == Steps)
    {
        // The row refuses a text that is no number; one that reaches here
        // all the same leaves the stored number alone.
        const wxString text = FieldRows::TextValue(property);
        // The nested choice picks the member to write. The condition around it lets three names
        // in, so a row that is neither maximum nor minimum must be the step. Blanks on both sides
        // are cut off before storing, and a refused text leaves all three members unchanged.
        if (jqueryui::IsNumberText(text))
            (name == MaximumValue ? m_strMaximum : name == MinimumValue ? m_strMinimum : m_strStep) =
                wxString(text).Strip(wxString::both);
    }
    else if (name == FieldRows::Name)
        m_strFieldName = FieldRows::TextValue(property);
    else if (name == FieldRows::TabIndex)
        m_strTabIndex = FieldRows::TextValue(property);
    else if (name == FieldRows::Title)
        m_strTitle = FieldRows::TextValue(property);
    else if (name == FieldRows::Value)
        m_strValue = FieldRows::TextValue(property);
    else
        ApplyFontRow(*this, property, m_bBold, m_bItalic, m_bUnderline);
    return true;
}
