// CWebTextArea: the property inspector.
#include "objects/form/WebTextArea.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace FieldRows;

// Adds the shared field rows, then the text area's own, then shadow and style. Visibility is
// settled at the end, when all the rows are there to be found.
void CWebTextArea::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    AddFieldRows(page, *this, true, ToolId, true, ToolId);

    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    AddDisabled(page, m_disabled);
    // ApplyValue clamps to the same upper limit of 9999; keep the two equal.
    AddSpin(page, MaxLength, m_maxLength, 9999, _("Specifies the maximum number of characters a user can enter."));
    AddName(page, m_fieldName);
    AddText(page, PlaceHolder, m_placeholder,
            _("Specifies a short hint to help the user to fill out the input field. The text will disappear as soon "
              "as the user enters some text."));
    AddBool(page, ReadOnly, m_readOnly, _("Specifies whether the object is read-only."));
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
    // The long-text row keeps line breaks and backslashes as escape
    // sequences, the convention its dialog follows too.
    wxString value;
    // A line break in the text becomes the two characters \n in the row. ApplyValue undoes this,
    // so both conversions must stay paired.
    wxPropertyGrid::CreateEscapeSequences(value, m_value);
    wxPGProperty* row = new wxLongStringProperty(wxGetTranslation(Value), Value, value);
    page->Append(row);
    page->SetPropertyHelpString(row, _("Value of the object."));

    ProperyInsertShadow(page);
    AddStyle(page, *this, true);
    PropertyGridCleanup(page->GetGrid());
}

// Which background rows show depends on the fill type, and which rows can be edited depends on
// whether a style is set.
void CWebTextArea::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    ShowBackgroundRows(grid, m_nFillType);
    EnableStyledRows(grid, m_strStyle.empty(), true, true, true);
}

bool CWebTextArea::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // A shared row still goes through PropertyApplyShadow, whose answer becomes the result, just
    // as for the object's own rows below.
    if (ApplyFieldRow(*this, property, true) != NotShared)
        return PropertyApplyShadow(property);
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == MaxLength)
        m_maxLength = std::clamp(IntValue(property), 0, 9999);
    else if (name == PlaceHolder)
        m_placeholder = TextValue(property);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == ReadOnly)
        m_readOnly = BoolValue(property);
    else if (name == Value)
    {
        // Reverses the escaping of the row: a typed a\nb is stored as two lines, "a" and "b".
        wxString value;
        wxPropertyGrid::ExpandEscapeSequences(value, TextValue(property));
        m_value = value;
    }
    return PropertyApplyShadow(property);
}
