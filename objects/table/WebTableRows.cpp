// The table's rows in the property inspector and the rows of its selected
// cells, which of them show, and how a changed row reaches the table or the
// selected cells.
#include "objects/table/WebTable.h"

#include "objects/table/WebTableCell.h"

#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

void CWebTable::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    PropertyGridCleanup(page->GetGrid());
    PropertyGridUpdateCellProperties(page->GetGrid());
}

bool CWebTable::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    return CBriselObject::ApplyValue(property);
}

void CWebTable::PropertyGridCleanup(wxPropertyGrid* /*grid*/)
{
}

void CWebTable::PropertyGridUpdateCellProperties(wxPropertyGrid* /*grid*/)
{
}
