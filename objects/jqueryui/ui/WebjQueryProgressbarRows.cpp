// CWebjQueryProgressbar: the property inspector, the common rows and the
// initial value.
#include "objects/jqueryui/WebjQueryProgressbar.h"
#include "objects/jqueryui/ui/WidgetRows.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

#include <algorithm>

// Adds a single row for the initial value under the common rows and writes its edit to m_nValue,
// after the base class has had the first chance at the row.
void CWebjQueryProgressbar::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    FieldRows::AddCategory(page, FieldRows::Miscellaneous);
    WidgetRows::AddSpin(page, FieldRows::Value, m_nValue, 0, 100,
                        _("Specifies the initial value of the progress bar. Typically this is '0'."));
}

bool CWebjQueryProgressbar::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Repeats the limits of the spin row, so the member stays within 0 to 100 whatever the row
    // delivers: 130 is stored as 100, -5 as 0.
    if (property->GetName() == FieldRows::Value)
        m_nValue = std::clamp(FieldRows::IntValue(property), 0, 100);
    return false;
}
