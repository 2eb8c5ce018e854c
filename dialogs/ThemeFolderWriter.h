// The theme folder of a jQuery UI theme: what the theme editor's Save writes
// into <user data folder>/themeroller/<name>/ from a CTheme. The component
// style sheets and the pictures that the theme does not make come from the
// template theme "ui-lightness"; "jquery.ui.theme.css" is the template's
// sheet with its colour, font and corner rules rewritten from the theme;
// the icon sheets are the template's white icons recoloured; gradients and
// patterns are drawn; "preview.png" is a date picker in the new theme.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class CTheme;

namespace themewriter
{
// The 16 component style sheets copied from the template.
constexpr int ComponentSheetCount = 16;
const char* ComponentSheet(int index);

// The pattern name of index (the shape painter's list); 0 for an index
// outside the list.
wxString PatternName(int index);

// "ui-icons_rrggbb_256x240.png".
wxString GetIconFileName(const wxColour& colour);
// CSS position and repeat of an item's picture.
wxString GetRepeatCode(int mode, int gradientStyle, bool top);
// The background declaration (without ";"): a picture in images/ with the
// colour under it when name is longer than 2 characters, else the colour.
wxString GetBackgroundImage(const wxString& name, const wxColour& colour, const wxString& repeat);
// Replaces line by selector + declarations when selector occurs in it.
bool ModifyCssStyle(wxString& line, const wxString& selector, const wxString& declarations);

// The sizes of a gradient picture of style for an item: as named and as drawn.
void GetGradientSizes(int gradientStyle, bool content, wxSize& named, wxSize& drawn);
// The picture file name an item's background uses ("" for none).
wxString GetBackgroundFileName(const CTheme& theme, int item);
// A URL path segment for a file name: "%" and every character that a
// url() or a server would read otherwise is percent-encoded.
wxString EncodeUrlName(const wxString& name);

// Whether a template sheet is in the layout the rewrite reads: one rule per
// line, the corner classes and the icon size on lines of their own.
bool IsTemplateLayout(const wxString& text);
// The theme sheet: the template text rewritten from theme, every line ended
// with CR LF.
wxString RewriteSheet(const wxString& templateText, const CTheme& theme);

// The template folder and its sheet.
wxString TemplateFolder();

enum class EResult
{
    Written,
    TemplateMissing,  // the template's sheet is not there
    TemplateLayout,   // the template's sheet is not in the rewrite's layout
    BadName,          // the name cannot be a theme folder
    FolderRefused,    // the folder cannot be made, or is a link
    SheetFailed,      // the theme sheet cannot be written
};

// Writes the folder of theme (the folder may exist: its files are
// overwritten). error holds a text for the user when the result is not Written.
EResult WriteThemeFolder(const CTheme& theme, wxString& error);
// The folder's preview picture: a 90 x 80 date picker in the written theme.
bool WritePreview(const CTheme& theme, const wxString& file);
// The same picture of the theme folder of that name, drawn from its sheet.
wxImage DrawPreview(const wxString& name);
// The message for a result (empty for Written).
wxString Message(EResult result, const wxString& detail);
} // namespace themewriter
