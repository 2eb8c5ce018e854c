// The names the style manager's pages propose for new and copied entries.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace stylenames
{
// "style%d" with the smallest number from 1 that no name equals ignoring case.
wxString ProposeStyleName(const wxArrayString& names);
// A copied named style or link style: the name with "_copy" appended.
wxString CopyStyleName(const wxString& name);
// A new gradient: "New Style" (translated), whatever names exist.
wxString NewGradientName();
// A copied gradient: "Copy of " (translated) and the name.
wxString CopyGradientName(const wxString& name);
} // namespace stylenames
