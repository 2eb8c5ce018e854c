// CWebTextArea: the property inspector.
#include "objects/form/WebTextArea.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace FieldRows;

void CWebTextArea::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddBackground(page, *this, true);
    AddBorder(page, *this, true);
    AddEvents(page, *this, ToolId);
    AddFont(page, *this, m_bold, m_italic, m_underline, true);
    AddValidation(page, *this, ToolId);

    AddCategory(page, Miscellaneous);
    AddText(page, AccessKey, m_accessKey,
            _("Specifies a character as a shortcut key for giving focus to the object."));
    AddBool(page, Disabled, m_disabled, _("Specifies whether to disable the object."));
    AddSpin(page, MaxLength, m_maxLength, 9999, _("Specifies the maximum number of characters a user can enter."));
    AddText(page, Name, m_fieldName, _("Name of the object."));
    AddText(page, PlaceHolder, m_placeholder,
            _("Specifies a short hint to help the user to fill out the input field. The text will disappear as soon "
              "as the user enters some text."));
    AddBool(page, ReadOnly, m_readOnly, _("Specifies whether the object is read-only."));
    AddText(page, TabIndex, m_strTabIndex, _("Position of this object in the tabbing order for the current page."));
    AddText(page, Title, m_title, _("ToolTip displayed when you move the mouse over the object."));
    // The long-text row keeps line breaks and backslashes as escape
    // sequences, the convention its dialog follows too.
    wxString value;
    wxPropertyGrid::CreateEscapeSequences(value, m_value);
    wxPGProperty* row = new wxLongStringProperty(wxGetTranslation(Value), Value, value);
    page->Append(row);
    page->SetPropertyHelpString(row, _("Value of the object."));

    ProperyInsertShadow(page);
    AddStyle(page, *this, true);
    PropertyGridCleanup(page->GetGrid());
}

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
    switch (ApplyShared(*this, property, m_backgroundImage, m_bold, m_italic, m_underline))
    {
    case StoredRefresh:
        PropertyGridCleanup(property->GetGrid());
        Refresh(property);
        return PropertyApplyShadow(property);
    case StoredPadding:
        MoveTo(m_rect, m_pView);
        return PropertyApplyShadow(property);
    case Stored:
        return PropertyApplyShadow(property);
    case NotShared:
        break;
    }
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == Disabled)
        m_disabled = BoolValue(property);
    else if (name == MaxLength)
        m_maxLength = std::clamp(IntValue(property), 0, 9999);
    else if (name == PlaceHolder)
        m_placeholder = TextValue(property);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == Title)
        m_title = TextValue(property);
    else if (name == ReadOnly)
        m_readOnly = BoolValue(property);
    else if (name == Value)
    {
        wxString value;
        wxPropertyGrid::ExpandEscapeSequences(value, TextValue(property));
        m_value = value;
    }
    return PropertyApplyShadow(property);
}
