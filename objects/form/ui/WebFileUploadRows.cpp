// CWebFileUpload: the property inspector.
#include "objects/form/WebFileUpload.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

using namespace FieldRows;

// Fills the inspector with the file field's rows, shows or greys them to suit its fill and style,
// and stores edits back in its members. The cleanup comes last because it acts on rows that must
// already be in the grid. An edit is offered to the base class first, then to the shared field
// rows, and last to the names compared in ApplyValue.
void CWebFileUpload::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    // No events row: the file field offers no events.
    AddFieldRows(page, *this, false, 0, false, ToolId);
    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    AddDisabled(page, m_disabled);
    AddName(page, m_fieldName);
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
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
    // Any answer but NotShared means the shared code knew the row, so the names below are not
    // tried.
    if (ApplyFieldRow(*this, property, false) != NotShared)
        return false;
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == Value)
        m_value = TextValue(property);
    return false;
}
