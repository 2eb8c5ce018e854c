// The sanitizer build's form of the toolkit's wxDynamicCast, read first by
// every C++ source of that build (BRISEL_SANITIZE=ON).
//
// The toolkit's macro converts the pointer to the asked class before it asks
// whether the object is one (wx/object.h), which the undefined-behaviour
// sanitizer's dynamic-type check reports for every cast that answers "no".
// This form makes the same conversions inside a function that check leaves
// out, so that every other conversion of the program is still checked.
#pragma once

#include <wx/object.h>

namespace sanitizedcast
{
template <class C, class P>
__attribute__((no_sanitize("vptr"))) inline C* DynamicCast(P* object)
{
    return (C*)wxCheckDynamicCast(
        const_cast<wxObject*>(static_cast<const wxObject*>(const_cast<C*>(static_cast<const C*>(object)))),
        &C::ms_classInfo);
}
} // namespace sanitizedcast

#undef wxDynamicCast
#define wxDynamicCast(obj, className) (::sanitizedcast::DynamicCast<className>(obj))
