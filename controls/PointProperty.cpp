/*
 * Gives the integer-pair row a wxPoint as its value, X being the first number and Y the second.
 * The base class does the parsing, range checks and child updates, and reaches the point only
 * through MakeValue and ReadValue.
 */
#include "controls/PointProperty.h"

#include "core/StoredGeometry.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPointProperty, wxIntPairProperty);

// An unturned object stays on the page: its rows take 0 and up, unless the
// object's rows give a turned one room beyond the top and left edge.
wxPointProperty::wxPointProperty(const wxString& label, const wxString& name, const wxPoint& value)
    : wxIntPairProperty(label, name,
                        _("\"%s\" is not a position. Type the left and the top edge in pixels, each a whole number "
                          "from %d to %d, such as \"10; 20\"."),
                        _("X"), _("\"%s\" is not a left edge. Type a whole number of pixels from %d to %d."), _("Y"),
                        _("\"%s\" is not a top edge. Type a whole number of pixels from %d to %d."), value.x, value.y,
                        0, storedgeometry::kMaxCoordinate)
{
    // The base constructor passes x and y to the children only; this sets the value of the row
    // itself.
    SetValueI(value);
}

wxPointProperty::~wxPointProperty() = default;

void wxPointProperty::SetValueI(const wxPoint& point)
{
    m_value = WXVARIANT(point);
}

wxPoint wxPointProperty::GetPoint() const
{
    // A value of another type, null included, reads as the origin.
    if (m_value.GetType() != wxPoint_VariantType)
        return wxPoint(0, 0);
    return wxPointRefFromVariant(m_value);
}

wxVariant wxPointProperty::MakeValue(int first, int second) const
{
    return WXVARIANT(wxPoint(first, second));
}

bool wxPointProperty::ReadValue(const wxVariant& value, int& first, int& second) const
{
    // On false, first and second stay untouched, so callers keep the zeros they started with.
    if (value.IsNull() || value.GetType() != wxPoint_VariantType)
        return false;
    const wxPoint& point = wxPointRefFromVariant(value);
    first = point.x;
    second = point.y;
    return true;
}
