/*
 * Stores a width and height pair as a wxSize inside the row's variant. The base class works with
 * two plain integers; MakeValue and ReadValue translate between those and the variant, and must
 * stay each other's inverse, width first.
 */
#include "controls/SizeProperty.h"

#include "core/StoredGeometry.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxSizeProperty, wxIntPairProperty);

// A width or height of 1 leaves an object without inside: 2 is the least.
wxSizeProperty::wxSizeProperty(const wxString& label, const wxString& name, const wxSize& value)
    : wxIntPairProperty(label, name,
                        _("\"%s\" is not a size. Type the width and the height in pixels, each a whole number from "
                          "%d to %d, such as \"150; 130\"."),
                        _("Width"), _("\"%s\" is not a width. Type a whole number of pixels from %d to %d."),
                        _("Height"), _("\"%s\" is not a height. Type a whole number of pixels from %d to %d."),
                        value.x, value.y, 2, storedgeometry::kMaxSize)
{
    // The value is set here because a base constructor cannot reach this class's MakeValue. The
    // least of 2 is not applied, so the default 0 by 0 is stored as it is.
    SetValueI(value);
}

wxSizeProperty::~wxSizeProperty() = default;

void wxSizeProperty::SetValueI(const wxSize& size)
{
    m_value = WXVARIANT(size);
}

wxSize wxSizeProperty::GetSize() const
{
    // A null value or one of another type reads as 0 by 0, since the reference below is valid only
    // for a variant that holds a wxSize.
    if (m_value.GetType() != wxSize_VariantType)
        return wxSize(0, 0);
    return wxSizeRefFromVariant(m_value);
}

wxVariant wxSizeProperty::MakeValue(int first, int second) const
{
    return WXVARIANT(wxSize(first, second));
}

bool wxSizeProperty::ReadValue(const wxVariant& value, int& first, int& second) const
{
    // On false, first and second keep what the caller put in them.
    if (value.IsNull() || value.GetType() != wxSize_VariantType)
        return false;
    const wxSize& size = wxSizeRefFromVariant(value);
    first = size.x;
    second = size.y;
    return true;
}
