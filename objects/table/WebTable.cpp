#include "objects/table/WebTable.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebTable, CBriselObject);

void CWebTable::InitializePageItem()
{
    // TODO(kind): give every cell the table's page item
}
