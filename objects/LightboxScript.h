// The lightbox of the kinds that can open their content in one (the inline
// frame, the players): the option lines their fancybox call takes from the
// designer's "Lightbox Settings" text, and the rows that edit the six
// lightbox values in the property inspector.
#pragma once

#include <wx/string.h>

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;

// The option lines of a fancybox call for the settings text: a list of
// options "name : value" separated by commas. Tabs and line breaks are
// dropped; the text is split at commas and at the first colon that stand
// outside quotes, so that quoted values ('inside', "a,b", addresses) keep
// their quotes and colons. Each option becomes one line: nine blanks, the
// name, " : ", the value and ",\r\n". Empty parts, parts without a name or
// a colon, parts with a quote left open and parts holding "<" or ">" are
// left out: they would stop the page's script or end its element.
wxString LightboxOptionLines(const wxString& settings);

namespace LightboxRows
{
inline constexpr char Category[] = "Lightbox";
inline constexpr char Enable[] = "Enable Lightbox";
inline constexpr char Height[] = "Lightbox Height";
inline constexpr char Settings[] = "Lightbox Settings";
inline constexpr char Title[] = "Lightbox Title";
inline constexpr char Width[] = "Lightbox Width";
inline constexpr char PreviewImage[] = "Preview Image";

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
