// Small helpers the jQuery UI containers share in drawing and in reading
// their stored options.
#pragma once

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <algorithm>

namespace jqueryui
{
// Fills rect with colour, neither outlined nor drawn when the colour is
// unset or the rectangle empty.
inline void Fill(wxDC* dc, const wxRect& rect, const wxColour& colour)
{
    if (!colour.IsOk() || rect.width <= 0 || rect.height <= 0)
        return;
    dc->SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawRectangle(rect);
}

// The whole number a text starts with (blanks around it and a leading minus
// ignored), at most 10,000; 0 when it starts with none.
inline long LeadingNumber(const wxString& text)
{
    wxString digits;
    for (wxUniChar c : text.Strip(wxString::both))
    {
        if (c == '-' && digits.empty())
            continue;
        if (c < '0' || c > '9')
            break;
        digits += c;
    }
    long value = 0;
    digits.ToLong(&value);
    return std::min(value, 10000L);
}

// A picture a theme's sheet names, only when it lies inside the theme
// folder (a sheet may not point the canvas at other files); empty else.
inline wxString InsideThemeFolder(const wxString& folder, const wxString& file)
{
    if (file.empty() || file.Contains(wxS("://")) || file.StartsWith(wxS("data:")))
        return wxString();
    wxFileName name(file);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName root = wxFileName::DirName(folder);
    root.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString base = root.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    const wxString full = name.GetFullPath();
    return full.StartsWith(base) && full.length() > base.length() ? full : wxString();
}
} // namespace jqueryui
