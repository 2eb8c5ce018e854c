// The rows that edit the six lightbox values of a kind that can open its
// content in the site's lightbox (the inline frame, the players), and how an
// edit of one of them reaches the kind's fields.
#pragma once

#include "core/StoredGeometry.h"

#include <wx/string.h>

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;

namespace LightboxRows
{
inline constexpr char Category[] = "Lightbox";
inline constexpr char Enable[] = "Enable Lightbox";
inline constexpr char Height[] = "Lightbox Height";
inline constexpr char Settings[] = "Lightbox Settings";
inline constexpr char Title[] = "Lightbox Title";
inline constexpr char Width[] = "Lightbox Width";
inline constexpr char PreviewImage[] = "Preview Image";
// The range of the width and height rows, which a kind's reading keeps.
inline constexpr storedgeometry::SRowRange SizeRange{0, 9999};

// Appends the "Lightbox" category with its six rows; the five after
// "Enable Lightbox" are disabled while it is off.
void Insert(wxPropertyGridPage* page, bool enabled, int width, int height, const wxString& settings,
            const wxString& title, const wxString& previewImage);
// Enables or disables the five rows after "Enable Lightbox" in grid.
void EnableRows(wxPropertyGrid* grid, bool enabled);

// The six values of one object, for Apply.
struct SValues
{
    bool& enabled;
    int& width;
    int& height;
    wxString& settings;
    wxString& title;
    wxString& previewImage;
};
// Applies an edited lightbox row to values; false for any other row. On
// "Enable Lightbox" the other rows follow; previewChanged tells that the
// preview image's file changed (the caller reloads its picture).
bool Apply(wxPGProperty* property, SValues values, bool& previewChanged);
} // namespace LightboxRows
