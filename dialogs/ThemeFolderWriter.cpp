/*
 * Turns a theme into a folder of jQuery UI style sheets and pictures, using the template theme's
 * folder as the source. The template's main sheet is folded to one rule per line, and lines found
 * in a rule table are replaced by declarations filled from the theme; the other lines are kept.
 * Then come the component sheets, recoloured icons, generated backgrounds, the template pictures
 * still referred to, and a preview. The sheet and the pictures get their file names from the same
 * functions, so a change to a name or size there reaches both.
 */
#include "dialogs/ThemeFolderWriter.h"

#include "app/BriselApp.h"
#include "app/Theme.h"
#include "core/AtomicFileWriter.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/NameHelpers.h"
#include "imaging/ImageEx.h"
#include "model/Border.h"
#include "model/BriselPageItem.h"
#include "objects/FillPainter.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "objects/shape/WebShape.h"

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <set>

namespace themewriter
{
namespace
{
// These sheets are copied from the template unchanged. jquery.ui.theme.css is not among them
// because it is rewritten instead.
const char* const g_componentSheets[ComponentSheetCount] = {
    "jquery.ui.accordion.css", "jquery.ui.all.css",        "jquery.ui.autocomplete.css", "jquery.ui.base.css",
    "jquery.ui.button.css",    "jquery.ui.core.css",       "jquery.ui.datepicker.css",   "jquery.ui.dialog.css",
    "jquery.ui.menu.css",      "jquery.ui.progressbar.css", "jquery.ui.selectable.css",  "jquery.ui.resizable.css",
    "jquery.ui.slider.css",    "jquery.ui.spinner.css",    "jquery.ui.tabs.css",         "jquery.ui.tooltip.css",
};

// What a rule of the rewrite fills its declarations with.
enum class EFill
{
    FontSize,
    FamilySize,
    // Takes four strings in this order: border style, border colour, the complete background
    // declaration, text colour.
    Box,
    Text,
    Icon,
    // The declarations are used as they stand, without formatting, so they hold no placeholders.
    Fixed,
    // The radius is passed three times, once for each spelling of one property; Radius6 does so
    // for two corners.
    Radius3,
    Radius6,
};

// One line of the sheet to replace. The placeholders in declarations must agree in number, type
// and order with what Declarations passes for fill, since nothing else checks them.
struct SRule
{
    // Searched for as plain text and written back in front of the declarations, so it includes the
    // opening brace.
    const char* selector;
    const char* declarations;
    EFill fill;
    // Index into the theme's per-item arrays. It also picks the background name in RewriteSheet,
    // so it has to be below EditedCount even in rules that ignore it, which use 0.
    int item;
};

// The order matters: the first selector found anywhere in a line wins. ".ui-widget .ui-widget {"
// also contains ".ui-widget {", so it has to come first, or nested widgets would get the
// declarations of the outer rule.
const SRule g_rules[] = {
    {".ui-widget .ui-widget {", " font-size: %spx; }", EFill::FontSize, 0},
    {".ui-widget {", " font-family: %s; font-size: %spx; }", EFill::FamilySize, 0},
    {".ui-widget input, .ui-widget select, .ui-widget textarea, .ui-widget button {",
     " font-family: %s; font-size: %spx; }", EFill::FamilySize, 0},
    {".ui-widget-content {", " border: 1px %s %s; %s; color: %s; }", EFill::Box, CTheme::Content},
    {".ui-widget-content a {", " color: %s; }", EFill::Text, CTheme::Content},
    {".ui-widget-header {", " border: 1px %s %s; %s; color: %s; font-weight: bold; }", EFill::Box, CTheme::Header},
    {".ui-widget-header a {", " color: %s; }", EFill::Text, CTheme::Header},
    {".ui-state-default, .ui-widget-content .ui-state-default, .ui-widget-header .ui-state-default {",
     " border: 1px %s %s; %s; font-weight: bold; color: %s; }", EFill::Box, CTheme::DefaultState},
    {".ui-state-default a, .ui-state-default a:link, .ui-state-default a:visited {",
     " color: %s; text-decoration: none; }", EFill::Text, CTheme::DefaultState},
    {".ui-state-hover, .ui-widget-content .ui-state-hover, .ui-widget-header .ui-state-hover, .ui-state-focus, "
     ".ui-widget-content .ui-state-focus, .ui-widget-header .ui-state-focus {",
     " border: 1px %s %s; %s; font-weight: bold; color: %s; }", EFill::Box, CTheme::HoverState},
    {".ui-state-hover a, .ui-state-hover a:hover {", " color: %s; text-decoration: none; }", EFill::Text,
     CTheme::HoverState},
    {".ui-state-active, .ui-widget-content .ui-state-active, .ui-widget-header .ui-state-active {",
     " border: 1px %s %s; %s; font-weight: bold; color: %s; }", EFill::Box, CTheme::ActiveState},
    {".ui-state-active a, .ui-state-active a:link, .ui-state-active a:visited {",
     " color: %s; text-decoration: none; }", EFill::Text, CTheme::ActiveState},
    {".ui-icon { width: 16px; height: 16px;", " background-image: url(images/%s); }", EFill::Icon, CTheme::Content},
    {".ui-widget-content .ui-icon {", " background-image: url(images/%s); }", EFill::Icon, CTheme::Content},
    {".ui-widget-header .ui-icon {", " background-image: url(images/%s); }", EFill::Icon, CTheme::Header},
    {".ui-state-default .ui-icon {", " background-image: url(images/%s); }", EFill::Icon, CTheme::DefaultState},
    {".ui-state-hover .ui-icon, .ui-state-focus .ui-icon {", " background-image: url(images/%s); }", EFill::Icon,
     CTheme::HoverState},
    {".ui-state-active .ui-icon {", " background-image: url(images/%s); }", EFill::Icon, CTheme::ActiveState},
    {".ui-state-highlight, .ui-widget-content .ui-state-highlight, .ui-widget-header .ui-state-highlight  {",
     " border: 1px solid #fed22f; background-color: #ffe45c; color: #363636; }", EFill::Fixed, 0},
    {".ui-state-error, .ui-widget-content .ui-state-error, .ui-widget-header .ui-state-error {",
     " border: 1px solid #cd0a0a; background-color: #b81900; color: #ffffff; }", EFill::Fixed, 0},
    {".ui-corner-tl {", " -moz-border-radius-topleft: %dpx; -webkit-border-top-left-radius: %dpx; "
                        "border-top-left-radius: %dpx; }", EFill::Radius3, 0},
    {".ui-corner-tr {", " -moz-border-radius-topright: %dpx; -webkit-border-top-right-radius: %dpx; "
                        "border-top-right-radius: %dpx; }", EFill::Radius3, 0},
    {".ui-corner-bl {", " -moz-border-radius-bottomleft: %dpx; -webkit-border-bottom-left-radius: %dpx; "
                        "border-bottom-left-radius: %dpx; }", EFill::Radius3, 0},
    {".ui-corner-br {", " -moz-border-radius-bottomright: %dpx; -webkit-border-bottom-right-radius: %dpx; "
                        "border-bottom-right-radius: %dpx; }", EFill::Radius3, 0},
    {".ui-corner-top {", " -moz-border-radius-topleft: %dpx; -webkit-border-top-left-radius: %dpx; "
                         "border-top-left-radius: %dpx; -moz-border-radius-topright: %dpx; "
                         "-webkit-border-top-right-radius: %dpx; border-top-right-radius: %dpx; }",
     EFill::Radius6, 0},
    {".ui-corner-bottom {", " -moz-border-radius-bottomleft: %dpx; -webkit-border-bottom-left-radius: %dpx; "
                            "border-bottom-left-radius: %dpx; -moz-border-radius-bottomright: %dpx; "
                            "-webkit-border-bottom-right-radius: %dpx; border-bottom-right-radius: %dpx; }",
     EFill::Radius6, 0},
    {".ui-corner-right {", " -moz-border-radius-topright: %dpx; -webkit-border-top-right-radius: %dpx; "
                           "border-top-right-radius: %dpx; -moz-border-radius-bottomright: %dpx; "
                           "-webkit-border-bottom-right-radius: %dpx; border-bottom-right-radius: %dpx; }",
     EFill::Radius6, 0},
    {".ui-corner-left {", " -moz-border-radius-topleft: %dpx; -webkit-border-top-left-radius: %dpx; "
                          "border-top-left-radius: %dpx; -moz-border-radius-bottomleft: %dpx; "
                          "-webkit-border-bottom-left-radius: %dpx; border-bottom-left-radius: %dpx; }",
     EFill::Radius6, 0},
    {".ui-corner-all {", " -moz-border-radius: %dpx; -webkit-border-radius: %dpx; border-radius: %dpx; }",
     EFill::Radius3, 0},
    // The hover state's other link selectors, which the template keeps on a
    // line of their own: without this rule focused and visited links would
    // keep the template's colour.
    {".ui-state-hover a:link, .ui-state-hover a:visited, .ui-state-focus a, .ui-state-focus a:hover, "
     ".ui-state-focus a:link, .ui-state-focus a:visited {",
     " color: %s; text-decoration: none; }", EFill::Text, CTheme::HoverState},
};

// Built on first use and then shared; it supplies the fallback colours.
const CTheme& Defaults()
{
    static const CTheme defaults;
    return defaults;
}

// Sheet, file names and generated pictures all take the background colour from here, so a fallback
// colour shows up in all three alike.
wxColour Background(const CTheme& theme, int item)
{
    return CTheme::Usable(theme.m_clrBackground[item], Defaults().m_clrBackground[item]);
}
wxColour Second(const CTheme& theme, int item)
{
    return CTheme::Usable(theme.m_clrGradient[item], Defaults().m_clrGradient[item]);
}
wxColour Icon(const CTheme& theme, int item)
{
    return CTheme::Usable(theme.m_clrIcon[item], Defaults().m_clrIcon[item]);
}

// Six lower-case digits without "#", for use in file names: (255, 228, 92) gives "ffe45c".
wxString Hex(const wxColour& colour)
{
    return wxString::Format("%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
}

// A font family that cannot end its declaration or the rule early.
wxString SafeFamily(const wxString& family)
{
    wxString safe;
    // Drops control characters, quotes, braces, semicolons, backslashes and angle brackets. A
    // comma stays, so a list of families survives.
    for (wxUniChar c : family)
    {
        if (c < 0x20 || c == ';' || c == '{' || c == '}' || c == '"' || c == '\'' || c == '\\' || c == '<' ||
            c == '>')
            continue;
        safe += c;
    }
    safe.Trim().Trim(false);
    // A name made up only of dropped characters and blanks would leave the declaration without a
    // value.
    return safe.empty() ? wxString("Arial") : safe;
}

wxString Declarations(const SRule& rule, const CTheme& theme, const wxString& backgroundNames)
{
    const CTheme& d = Defaults();
    const wxString size = PointToPixel(theme.m_nFontSize);
    const int i = rule.item;
    // A negative radius is written as 0.
    const int radius = std::max(0, theme.m_nRadius);
    switch (rule.fill)
    {
    case EFill::FontSize:
        return wxString::Format(rule.declarations, size);
    case EFill::FamilySize:
        return wxString::Format(rule.declarations, GetQuotedFontName(SafeFamily(theme.m_strFontFamily), false), size);
    case EFill::Box:
    {
        // This is a whole declaration without its semicolon, which the rule's format adds. Only
        // Content asks for the top position.
        const wxString background =
            GetBackgroundImage(backgroundNames, Background(theme, i),
                               GetRepeatCode(theme.m_nBackgroundMode[i], theme.m_nGradientStyle[i], i == CTheme::Content));
        return wxString::Format(rule.declarations, CBorder::GetStyleName(theme.m_nBorderStyle[i]),
                                RGB2String(CTheme::Usable(theme.m_clrBorder[i], d.m_clrBorder[i])), background,
                                RGB2String(CTheme::Usable(theme.m_clrText[i], d.m_clrText[i])));
    }
    case EFill::Text:
        return wxString::Format(rule.declarations, RGB2String(CTheme::Usable(theme.m_clrText[i], d.m_clrText[i])));
    case EFill::Icon:
        return wxString::Format(rule.declarations, GetIconFileName(Icon(theme, i)));
    // Not passed through Format, as there is nothing to fill in.
    case EFill::Fixed:
        return rule.declarations;
    case EFill::Radius3:
        return wxString::Format(rule.declarations, radius, radius, radius);
    case EFill::Radius6:
        return wxString::Format(rule.declarations, radius, radius, radius, radius, radius, radius);
    }
    return wxString();
}

// Folds and splits a template text the way the rewrite reads it.
wxArrayString TemplateLines(const wxString& templateText)
{
    // The four replacements pull a rule that spans several lines into one, so a selector and its
    // brace can be found as one piece of text: ".a,\n.b {\n\tcolor: red;\n}" becomes ".a, .b {
    // \tcolor: red;}". They look for bare line feeds only.
    wxString text = templateText;
    text.Replace("{\n", "{ ");
    text.Replace(",\n", ", ");
    text.Replace("\n}", "}");
    text.Replace("\n\t", "");
    wxArrayString lines;
    size_t start = 0;
    // The loop also runs with start equal to the length, which handles a last line without line
    // feed; the empty line this gives after a final line feed is dropped below.
    while (start <= text.length())
    {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        wxString line = text.substr(start, end - start);
        // Trimming also removes a carriage return left at the end of the line.
        line.Trim().Trim(false);
        // Quotes are removed from every line, so kept lines have unquoted url() values as well.
        line.Replace("'", "");
        if (!line.empty())
            lines.Add(line);
        start = end + 1;
    }
    return lines;
}

// Reads a whole sheet as text. On failure text is left untouched; an empty file is a success with
// empty text.
bool ReadText(const wxString& path, wxString& text)
{
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    // The size is checked before the buffer is allocated.
    if (length < 0 || length > static_cast<wxFileOffset>(themes::MaxImportSize * 4))
        return false;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (length > 0 && file.Read(&bytes[0], bytes.size()) != bytes.size())
        return false;
    // A UTF-8 byte order mark would otherwise stand in front of the first selector and be carried
    // into the new sheet.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        bytes.erase(0, 3);
    text = wxString::FromUTF8(bytes.data(), bytes.size());
    // The conversion returns an empty string for bytes that are not valid UTF-8; such a sheet is
    // read as ISO 8859-1, which accepts any byte.
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return true;
}

// Asks about the link itself, not its target, so a link that leads nowhere is found too. Callers
// use it to avoid writing through a link to a place outside the theme folder.
bool IsLink(const wxString& path)
{
    return wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW);
}

// The picture names a sheet's url(images/...) values hold, decoded.
void CollectImageNames(const wxString& sheet, std::set<wxString>& names)
{
    size_t at = 0;
    while ((at = sheet.find("url(", at)) != wxString::npos)
    {
        at += 4;
        const size_t end = sheet.find(')', at);
        // An unclosed url( ends the search; the names found so far are kept.
        if (end == wxString::npos)
            break;
        wxString name = sheet.substr(at, end - at);
        name.Trim().Trim(false);
        // Removes one character at each end; the length test covers a value that is a lone quote.
        if (name.StartsWith("\"") || name.StartsWith("'"))
            name = name.Mid(1, name.length() >= 2 ? name.length() - 2 : 0);
        // On a match the prefix is cut off in place; values that point elsewhere are skipped.
        if (!name.StartsWith("images/", &name))
            continue;
        name.Replace("%25", "%");
        name.Replace("%20", " ");
        // Names with a path in them are left out, because they are later joined to the images
        // folder as copy targets.
        if (IsPlainFileName(name))
            names.insert(name);
    }
}
} // namespace

// An index outside the table gives an empty string, not a null pointer.
const char* ComponentSheet(int index)
{
    return index >= 0 && index < ComponentSheetCount ? g_componentSheets[index] : "";
}

wxString PatternName(int index)
{
    // The same fallback to pattern 0 is made where the picture is generated, so name and picture
    // stay in step.
    if (index < 0 || index >= CWebShape::PatternCount)
        index = 0;
    return CWebShape::g_szPatterns[index];
}

// White gives "ui-icons_ffffff_256x240.png", which is also the name of the template sheet the
// icons are recoloured from.
wxString GetIconFileName(const wxColour& colour)
{
    return "ui-icons_" + Hex(CTheme::Usable(colour, *wxBLACK)) + "_256x240.png";
}

// Returns the position and repeat part of a background declaration. The groups of gradient styles
// follow GetGradientSizes: strips one pixel wide repeat across, strips one pixel high repeat down,
// and the large pictures do not repeat. A style moved to another group has to move in both
// functions.
wxString GetRepeatCode(int mode, int gradientStyle, bool top)
{
    switch (mode)
    {
    case CTheme::Image:
        return "50% 50% repeat-x";
    case CTheme::Gradient:
    case CTheme::MulticolorGradient:
        switch (gradientStyle)
        {
        case 0: case 4: case 8: case 9: case 14: case 15: case 16: case 17:
            return top ? "50% top repeat-x" : "50% 50% repeat-x";
        case 1: case 3: case 5: case 7: case 12: case 13:
            return "50% 50% no-repeat";
        case 2: case 6: case 10: case 11:
            return "50% 50% repeat-y";
        default:
            return wxString();
        }
    case CTheme::Pattern:
    case 6:
        return "50% 50% repeat";
    default:
        return wxString();
    }
}

// Encodes the UTF-8 bytes one by one, so a letter outside ASCII becomes several escapes. "my
// bg(1).png" gives "my%20bg%281%29.png"; a bare blank or bracket would break the unquoted url()
// value.
wxString EncodeUrlName(const wxString& name)
{
    wxString encoded;
    const wxScopedCharBuffer bytes = name.utf8_str();
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(bytes.data()[i]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~')
            encoded += static_cast<char>(c);
        else
            encoded += wxString::Format("%%%02X", c);
    }
    return encoded;
}

// A name of at most two characters, such as the empty one for items without a picture, gives a
// plain colour. With a picture the colour is still written and shows where the picture does not
// cover.
wxString GetBackgroundImage(const wxString& name, const wxColour& colour, const wxString& repeat)
{
    if (name.length() > 2)
        return "background: " + RGB2String(colour) + " url(images/" + EncodeUrlName(name) + ") " + repeat;
    return "background-color: " + RGB2String(colour);
}

// Replaces the whole line, including anything before the selector and the old declarations.
// Without the selector the line stays unchanged.
bool ModifyCssStyle(wxString& line, const wxString& selector, const wxString& declarations)
{
    if (line.Find(selector) == wxNOT_FOUND)
        return false;
    line = selector + declarations;
    return true;
}

// named is the size written into the file name, drawn the size the picture is generated in.
// Content gets taller pictures than the other items for most styles.
void GetGradientSizes(int gradientStyle, bool content, wxSize& named, wxSize& drawn)
{
    switch (gradientStyle)
    {
    case 0: case 4: case 8: case 9: case 15: case 16:
        named = drawn = content ? wxSize(1, 400) : wxSize(1, 100);
        break;
    // The one style where the two sizes differ: outside Content the name says 1x100 while the
    // picture is 200 rows high.
    case 14:
        named = content ? wxSize(1, 400) : wxSize(1, 100);
        drawn = content ? wxSize(1, 400) : wxSize(1, 200);
        break;
    case 1: case 3: case 5: case 7: case 12: case 13:
        named = drawn = content ? wxSize(600, 600) : wxSize(600, 100);
        break;
    case 2: case 6: case 10: case 11:
        named = drawn = wxSize(600, 1);
        break;
    case 17:
        named = drawn = wxSize(500, 100);
        break;
    default:
        named = drawn = wxSize(1, 1);
        break;
    }
}

// An empty result means the item has no picture: the sheet then uses the colour alone and
// WriteThemeFolder generates nothing.
wxString GetBackgroundFileName(const CTheme& theme, int item)
{
    const bool content = item == CTheme::Content;
    wxSize named, drawn;
    GetGradientSizes(theme.m_nGradientStyle[item], content, named, drawn);
    switch (theme.m_nBackgroundMode[item])
    {
    case CTheme::Image:
    {
        const wxString name = StripFileName(theme.m_strBackgroundImage[item]);
        // A name that is not a plain file name counts as no picture.
        return IsPlainFileName(name) ? name : wxString();
    }
    case CTheme::Gradient:
        // For example "ui-bg_gradient_ffe45c_ffffff_1x100.png" for a one-pixel strip between these
        // two colours.
        return wxString::Format("ui-bg_gradient_%s_%s_%dx%d.png", Hex(Background(theme, item)),
                                Hex(Second(theme, item)), named.x, named.y);
    case CTheme::MulticolorGradient:
    {
        // "Blue 50% Mix" becomes "blue50mix", giving "ui-bg_blue50mix_1x100.png" with a size of 1
        // x 100.
        wxString name = theme.m_strGradientName[item].Lower();
        name.Replace(" ", "");
        name.Replace("%", "");
        // What is left must stay one plain file name.
        wxString plain;
        for (wxUniChar c : name)
        {
            if (c == '/' || c == '\\' || c == ':' || c < 0x20)
                continue;
            plain += c;
        }
        return wxString::Format("ui-bg_%s_%dx%d.png", plain, named.x, named.y);
    }
    case CTheme::Pattern:
    {
        wxString name = PatternName(theme.m_nPatternStyle[item]).Lower();
        name.Replace(" ", "");
        return wxString::Format("ui-bg_%s_%s_%s_40x40.png", name, Hex(Background(theme, item)),
                                Hex(Second(theme, item)));
    }
    default:
        return wxString();
    }
}

// Tests the folded lines, the same form the rewrite works on, so a template that passes has the
// icon and corner lines the rules look for. An empty text fails.
bool IsTemplateLayout(const wxString& text)
{
    const wxArrayString lines = TemplateLines(text);
    bool icon = false;
    bool corners = false;
    for (const wxString& line : lines)
    {
        if (line.StartsWith(".ui-icon { width: 16px; height: 16px;"))
            icon = true;
        if (line.StartsWith(".ui-corner-all {"))
            corners = true;
        // A combined corner rule: rewriting it would drop the radius of the others.
        if (line.StartsWith(".ui-corner-") && line.Find(',') != wxNOT_FOUND &&
            line.Find(',') < line.Find('{'))
            return false;
    }
    return icon && corners;
}

wxString RewriteSheet(const wxString& templateText, const CTheme& theme)
{
    // Each name is worked out once, before the lines are gone through.
    wxString names[CTheme::EditedCount];
    for (int i = 0; i < CTheme::EditedCount; ++i)
        names[i] = GetBackgroundFileName(theme, i);
    wxString out;
    // The line is a copy because a matching rule overwrites it.
    for (wxString line : TemplateLines(templateText))
    {
        for (const SRule& rule : g_rules)
        {
            if (line.Find(rule.selector) == wxNOT_FOUND)
                continue;
            ModifyCssStyle(line, rule.selector, Declarations(rule, theme, names[rule.item]));
            // Stopping here is necessary, not just quicker: the rewritten ".ui-widget .ui-widget
            // {" line still contains the next rule's selector and would be replaced a second time.
            break;
        }
        out += line;
        out += "\r\n";
    }
    return out;
}

wxString TemplateFolder()
{
    return themes::GetThemeFolder(themes::TemplateName());
}

// Only the layout, folder and sheet results use detail; it is the text WriteThemeFolder leaves in
// error.
wxString Message(EResult result, const wxString& detail)
{
    switch (result)
    {
    case EResult::Written:
        return wxString();
    case EResult::TemplateMissing:
        return "The template 'ui-lightness' is missing, please re-install the software.";
    case EResult::TemplateLayout:
        return wxString::Format(_("The template theme in %s is of an older layout and cannot be used. Remove the "
                                  "folder and start the program again to get the current one."),
                                detail);
    case EResult::BadName:
        return _("A theme name must be a plain folder name: not empty, without \"/\" or \"\\\", not \".\" or "
                 "\"..\", and not \"ui-lightness\".");
    case EResult::FolderRefused:
        return wxString::Format(_("The theme folder %s cannot be written."), detail);
    case EResult::SheetFailed:
        return wxString::Format(_("The theme's style sheet cannot be written: %s"), detail);
    }
    return wxString();
}

// Template, name and layout are checked before anything is created, so these refusals leave the
// disk unchanged. Once the main sheet is written the result is Written, whatever becomes of the
// copies, pictures and preview after it. error is filled only for the results whose message shows
// a detail.
EResult WriteThemeFolder(const CTheme& theme, wxString& error)
{
    error.clear();
    const wxString templ = TemplateFolder();
    const wxString templateSheet = wxFileName(templ, "jquery.ui.theme.css").GetFullPath();
    if (!wxFileName::FileExists(templateSheet))
        return EResult::TemplateMissing;
    // The template's own name is refused because writing to it would overwrite the source of every
    // later theme.
    if (!themes::IsValidThemeName(theme.m_strName) || theme.m_strName == themes::TemplateName())
        return EResult::BadName;
    wxString templateText;
    if (!ReadText(templateSheet, templateText))
        return EResult::TemplateMissing;
    if (!IsTemplateLayout(templateText))
    {
        error = templ;
        return EResult::TemplateLayout;
    }

    const wxString folder = themes::GetThemeFolder(theme.m_strName);
    const wxString images = wxFileName(folder, "images").GetFullPath();
    // The link tests come first and the chain stops at the first true one, so no folder is created
    // through a link.
    if (IsLink(themes::GetThemesFolder()) || IsLink(folder) || IsLink(images) ||
        !MakeSureDirectoryPathExists(folder) || !MakeSureDirectoryPathExists(images))
    {
        error = folder;
        return EResult::FolderRefused;
    }

    // The new sheet first: a folder whose sheet cannot be written is left
    // as it was apart from nothing.
    const wxString sheet = RewriteSheet(templateText, theme);
    {
        CAtomicFileWriter writer;
        const wxScopedCharBuffer bytes = sheet.utf8_str();
        wxString reason;
        // Open, write and commit run in this order and stop at the first failure, with reason
        // filled by the step that failed.
        if (!writer.Open(wxFileName(folder, "jquery.ui.theme.css").GetFullPath(), &reason) ||
            !writer.Write(bytes.data(), bytes.length(), &reason) || !writer.Commit(&reason))
        {
            error = reason;
            return EResult::SheetFailed;
        }
    }

    // From here to the end of the function failures are not logged.
    wxLogNull quiet;
    for (int n = 0; n < ComponentSheetCount; ++n)
    {
        const wxString target = wxFileName(folder, ComponentSheet(n)).GetFullPath();
        if (!IsLink(target))
            CopyRegularFile(wxFileName(templ, ComponentSheet(n)).GetFullPath(), target);
    }

    // Names in the images folder that are settled in this run; the copy loop near the end leaves
    // them alone.
    std::set<wxString> written;
    const wxString whiteIcons = wxFileName(wxFileName(templ, "images").GetFullPath(), "ui-icons_ffffff_256x240.png")
                                    .GetFullPath();
    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        const wxString name = GetIconFileName(Icon(theme, i));
        // Items with the same icon colour share one file, so it is made only once.
        if (written.count(name))
            continue;
        // Loaded anew for every colour, since the replacement uses up the white pixels.
        CImageEx icons;
        // Without the white icons no other colour can be made either, so the remaining items are
        // not tried.
        if (!icons.Load(whiteIcons, wxBITMAP_TYPE_PNG))
            break;
        icons.ReplaceColor(wxColour(255, 255, 255), Icon(theme, i), 5);
        const wxString target = wxFileName(images, name).GetFullPath();
        // Noted only when saved, so a name that failed can still be filled from the template if it
        // has a picture of that name.
        if (!IsLink(target) && icons.Save(target, wxBITMAP_TYPE_PNG))
            written.insert(name);
    }

    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        const wxString name = GetBackgroundFileName(theme, i);
        if (name.empty())
            continue;
        const wxString target = wxFileName(images, name).GetFullPath();
        if (IsLink(target))
            continue;
        wxSize named, drawn;
        GetGradientSizes(theme.m_nGradientStyle[i], i == CTheme::Content, named, drawn);
        switch (theme.m_nBackgroundMode[i])
        {
        case CTheme::Gradient:
        case CTheme::MulticolorGradient:
            // The drawn size goes in here, while the file name carries the named one.
            GenerateBackgroundImage(target, drawn.x, drawn.y, theme.m_nBackgroundMode[i], Background(theme, i),
                                    Second(theme, i), theme.m_nGradientStyle[i], 0, theme.m_strGradientName[i]);
            break;
        case CTheme::Pattern:
        {
            int pattern = theme.m_nPatternStyle[i];
            if (pattern < 0 || pattern >= CWebShape::PatternCount)
                pattern = 0;
            // The 40 x 40 has to agree with the "40x40" in GetBackgroundFileName.
            GenerateBackgroundImage(target, 40, 40, CTheme::Pattern, Background(theme, i), Second(theme, i), 0,
                                    pattern, wxString());
            break;
        }
        case CTheme::Image:
            // Only an absolute path is copied; for any other the images folder is left as it is.
            if (wxFileName(theme.m_strBackgroundImage[i]).IsAbsolute())
                CopyRegularFile(theme.m_strBackgroundImage[i], target);
            break;
        default:
            break;
        }
        written.insert(name);
    }

    // The template's pictures that lines the rewrite keeps still name
    // (highlight and error icons, overlay, shadow, the progress bar's).
    std::set<wxString> named;
    // A set, so a picture used by several rules or sheets is copied once.
    CollectImageNames(sheet, named);
    for (int n = 0; n < ComponentSheetCount; ++n)
    {
        wxString component;
        if (ReadText(wxFileName(folder, ComponentSheet(n)).GetFullPath(), component))
            CollectImageNames(component, named);
    }
    const wxString templateImages = wxFileName(templ, "images").GetFullPath();
    for (const wxString& name : named)
    {
        // Without this test the template's picture would replace one just generated under the same
        // name.
        if (written.count(name))
            continue;
        const wxString from = wxFileName(templateImages, name).GetFullPath();
        const wxString target = wxFileName(images, name).GetFullPath();
        if (wxFileName::FileExists(from) && !IsLink(target))
            CopyRegularFile(from, target);
    }

    // Comes last because the preview is drawn from the theme's name alone, so the folder should be
    // complete by then.
    WritePreview(theme, wxFileName(folder, "preview.png").GetFullPath());
    return EResult::Written;
}

bool WritePreview(const CTheme& theme, const wxString& file)
{
    const wxImage image = DrawPreview(theme.m_strName);
    return image.IsOk() && image.SaveFile(file, wxBITMAP_TYPE_PNG);
}

// Draws an inline date picker in the named theme and scales it to 90 x 80. An image that is not
// valid is returned as it is, and WritePreview tests for that.
wxImage DrawPreview(const wxString& name)
{
    // Declared before the picker, which points to it, and so destroyed after it.
    CBriselPageItem item;
    item.m_Page.m_strTheme = name;
    CWebjQueryDatePicker picker(wxRect(0, 0, 1, 1));
    picker.m_pPageItem = &item;
    picker.m_displayMode = CWebjQueryDatePicker::Inline;
    // The preview shows this month, whatever date a new picker sets, at
    // the size of its calendar.
    picker.m_useCurrentDate = true;
    picker.LoadStyle(name);
    // The size is asked for after the style is loaded; until then the picker has a placeholder
    // rectangle of 1 x 1.
    const wxSize size = picker.CalendarSize();
    const int width = size.x;
    const int height = size.y;
    picker.m_rect = wxRect(0, 0, width, height);
    wxBitmap bitmap(width, height);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        picker.Draw(&dc);
        // The bitmap has to be released from the device context before it is converted.
        dc.SelectObject(wxNullBitmap);
    }
    picker.m_pPageItem = nullptr;
    wxImage image = bitmap.ConvertToImage();
    if (image.IsOk())
        image.Rescale(90, 80, wxIMAGE_QUALITY_HIGH);
    return image;
}
} // namespace themewriter
