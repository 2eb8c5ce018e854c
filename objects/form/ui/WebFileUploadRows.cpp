// CWebFileUpload: the property inspector.
#include "objects/form/WebFileUpload.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

using namespace FieldRows;

void CWebFileUpload::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddBackground(page, *this, false);
    AddBorder(page, *this, false);
    AddFont(page, *this, m_bold, m_italic, m_underline, false);
    AddValidation(page, *this, ToolId);
    AddCategory(page, Miscellaneous);
    AddText(page, AccessKey, m_accessKey,
            _("Specifies a character as a shortcut key for giving focus to the object."));
    AddBool(page, Disabled, m_disabled, _("Specifies whether to disable the object."));
    AddText(page, Name, m_fieldName, _("Name of the object."));
    AddText(page, TabIndex, m_strTabIndex, _("Position of this object in the tabbing order for the current page."));
    AddText(page, Title, m_title, _("ToolTip displayed when you move the mouse over the object."));
    AddText(page, Value, m_value, _("Value of the object."));
    AddStyle(page, *this, false);
    PropertyGridCleanup(page->GetGrid());
}

void CWebFileUpload::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    ShowBackgroundRows(grid, m_nFillType);
    EnableStyledRows(grid, m_strStyle.empty(), false, false, false);
}

bool CWebFileUpload::ApplyValue(wxPGProperty* property)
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
        return false;
    case Stored:
    case StoredPadding:
        return false;
    case NotShared:
        break;
    }
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == Disabled)
        m_disabled = BoolValue(property);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == Title)
        m_title = TextValue(property);
    else if (name == Value)
        m_value = TextValue(property);
    return false;
}
