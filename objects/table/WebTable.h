// CWebTable: The table object.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebTable : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebTable);

public:
    CWebTable() = default;

    // The browser counts the border of a table inside its width, so the
    // wrapper keeps the whole box in every layout.
    int GetBoxBorderWidth() override { return 0; }

    // Gives every cell the table's page item; called after the record is read.
    void InitializePageItem();
};
