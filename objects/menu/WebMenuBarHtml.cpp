// CWebMenuBar: the hidden list, the call of our menu script, the theme links,
// the bar's own style sheet, the button pictures and the site's files.
//
// Every designer text lands escaped for its place: item texts as element
// text, links and targets as attributes, the name as an attribute (element
// id), as a script string (the script's look-up) and as an identifier (the
// theme variable and the class prefix). A theme name is written only when
// it is an identifier naming a shipped theme; any other acts as "User
// Defined".
#include "objects/menu/WebMenuBar.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/DialogHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/Resources.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include <algorithm>

namespace
{
// CR LF closes the lines of markup, script and style written here. Rule adds it after each
// declaration itself, so the declarations handed to it come without one.
const wxString kLineEnd = wxS("\r\n");

// The comparison is exact and case-sensitive: an item counts as a separator only when its whole
// text equals SeparatorText.
bool IsSeparator(const CMenuBarItem& item)
{
    return item.m_strText == CWebMenuBar::SeparatorText;
}

bool IsLink(const wxString& url)
{
    return !url.empty() && url.CmpNoCase(wxS("http://")) != 0;
}

// 1 is center and 2 is right; every other number, including one out of range, gives left, so the
// declaration always has a valid value.
wxString Align(int align)
{
    return align == 2 ? wxS("right") : align == 1 ? wxS("center") : wxS("left");
}

// An unset colour becomes "transparent", so a rule never holds a declaration without a value.
wxString Colour(const wxColour& colour)
{
    return colour.IsOk() ? RGB2String(colour) : wxString(wxS("transparent"));
}

// A background picture's address in the style sheet.
wxString FileURL(const wxString& file)
{
    // An external address stays whole. A local path loses its folders and gets the publish
    // sub-folder of its type instead: with the sub-folder "images", a picture a.png from any local
    // folder becomes "images/a.png". CopyInto has to place the file at the same spot, or the sheet
    // points at nothing.
    if (IsURL(file))
        return CssUrlSafe(file);
    const wxString sub = CBriselApp::GetPublishSubFolder(file);
    return CssUrlSafe((sub.empty() ? wxString() : sub + wxS("/")) + StripFileName(file));
}

// One rule: the selectors a line each, then its declarations a line each.
void Rule(wxString& css, std::initializer_list<wxString> selectors, const wxArrayString& lines)
{
    // The counter goes up before it is compared, so each selector but the last gets a comma: with
    // two selectors, 1 < 2 writes one after the first and 2 < 2 writes none after the second. A
    // trailing comma would make browsers drop the whole rule.
    size_t i = 0;
    for (const wxString& selector : selectors)
        css << selector << (++i < selectors.size() ? wxS(",") : wxS("")) << kLineEnd;
    css << wxS("{") << kLineEnd;
    for (const wxString& line : lines)
        css << line << kLineEnd;
    css << wxS("}") << kLineEnd;
}

// Takes the line end out of the shared helper's text, because Rule ends each line itself and the
// sheet would otherwise get blank lines.
wxString WeightLine(bool bold)
{
    wxString line = GetFontWeightCSS(bold, false);
    line.Replace(wxS("\r\n"), wxS(""));
    return line;
}

// The copy of one file into the publish sub-folder of its type.
bool CopyInto(CBriselObject& object, wxString& folder, const wxString& file)
{
    // An empty name, an external address or a file that no longer exists counts as success, since
    // there is nothing to copy.
    if (file.empty() || IsURL(file) || !wxFileName::FileExists(file))
        return true;
    // An empty sub-folder name means the publish folder itself. A file of the same name already
    // there is overwritten.
    const wxString sub = object.PrepareImagesFolder(folder, file);
    const wxString target = sub.empty() ? folder : folder + wxFILE_SEP_PATH + sub;
    wxLogNull quiet;
    return wxCopyFile(file, target + wxFILE_SEP_PATH + StripFileName(file), true);
}
} // namespace

// The one source of the name used for the theme variable, the class prefix and the default button
// file name. These parts must agree with each other, so take the identifier from here and not from
// m_strID.
wxString CWebMenuBar::GetScriptName() const
{
    return MakeScriptIdentifier(m_strID);
}

// A shipped theme brings its own class names, so its name is the prefix. For the bar's own style
// the object's name goes in: the script name Menu1 gives "ThemeMenu1", which keeps the rules of
// several bars on one page apart. Markup and style sheet must both use this prefix.
wxString CWebMenuBar::GetClassPrefix() const
{
    return UsesTheme() ? m_ThemeName : wxS("Theme") + GetScriptName();
}

// ---- The hidden list -------------------------------------------------------------------

void CWebMenuBar::BuildMenu(CMenuBarItem* item, wxString& html, int depth)
{
    if (!item)
        return;
    // A separator is an empty list entry. The method returns here, so children stored under a
    // separator are not written.
    if (IsSeparator(*item))
    {
        html << wxS("<li></li>") << kLineEnd;
        return;
    }
    // Escaping comes before the spaces are replaced; the other way round, the ampersand of
    // "&nbsp;" would itself be escaped and show as text. "Log in" becomes "Log&nbsp;in", which
    // holds the label on one line.
    wxString label = ToSafeAttribute(item->m_strText);
    label.Replace(wxS(" "), wxS("&nbsp;"));
    html << wxS("<li><span></span>");
    if (IsLink(item->m_strURL))
    {
        // Works on a copy, so the item keeps its stored link whatever the calls below do with the
        // string.
        wxString url = item->m_strURL;
        const wxString target = item->m_strTarget.empty() ? wxString(wxS("_self")) : item->m_strTarget;
        // The calls run from the inside out: resolve the link, make it fit for a script link,
        // encode it, and escape it for the attribute last, so that no quote from the earlier steps
        // can end the href early.
        html << wxS("<a href=\"") << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url))))
             << wxS("\" target=\"") << ToSafeAttribute(target) << wxS("\">") << label << wxS("</a>") << kLineEnd;
    }
    else
        html << wxS("<span>") << label << wxS("</span>");
    // Deeper trees come only from damaged files; they are cut where the
    // record's own limit stops.
    if (item->m_arrChildren.GetCount() > 0 && depth < CMenuBarItem::MaxStoredDepth)
    {
        // Top-level items come in at depth 0, so the deepest level written is MaxStoredDepth
        // itself. CopyLinkedFiles stops at the same level, which keeps the files copied in step
        // with the links written.
        html << kLineEnd << wxS("<ul>") << kLineEnd;
        for (size_t i = 0; i < item->m_arrChildren.GetCount(); ++i)
            BuildMenu(&item->m_arrChildren[i], html, depth + 1);
        html << wxS("</ul>") << kLineEnd;
    }
    html << wxS("</li>") << kLineEnd;
}

// Writes the script block in the order it must run: first the theme object and the split
// variables, then the effect set on that object, last the call that draws the menu. With a shipped
// theme only the call is written, since theme.js, linked by GetBeforeStylesHTML, has to supply the
// "cm" variable named after the theme.
wxString CWebMenuBar::GetSetupScript()
{
    const wxString N = GetScriptName();
    const wxString prefix = GetClassPrefix();
    wxString js;
    js << wxS("<script type=\"text/javascript\">") << kLineEnd;
    if (!UsesTheme())
    {
        // The bar's border width shifts the first sub menu so that it opens past the border:
        // sideways for a vertical bar, downwards for a horizontal one. A border of 3 gives [3, 0]
        // or [0, 3]. The clamp holds stored values to 0 to 99.
        const wxString B = ToString(std::clamp(m_BorderWidth[0], 0, 99));
        js << wxS("var cm") << N << wxS(" =") << kLineEnd << wxS("{") << kLineEnd;
        for (const char* field : {"mainFolderLeft", "mainFolderRight", "mainItemLeft", "mainItemRight", "folderLeft",
                                  "folderRight", "itemLeft", "itemRight"})
            js << wxS("   ") << field << wxS(": '',") << kLineEnd;
        js << wxS("   mainSpacing: 0,") << kLineEnd << wxS("   subSpacing: 0,") << kLineEnd;
        js << wxS("   delay: 100,") << kLineEnd;
        if (m_Layout == 1)
            js << wxS("   offsetVMainAdjust: [") << B << wxS(", 0],") << kLineEnd;
        else
            js << wxS("   offsetHMainAdjust: [0, ") << B << wxS("],") << kLineEnd;
        js << wxS("   offsetSubAdjust: [0, 0]") << kLineEnd << wxS("};") << kLineEnd;
        // Two names are in play: with the script name Menu1 the theme object is cmMenu1, while the
        // split variables carry the class prefix, as in cmThemeMenu1HSplit. The drawing call
        // passes both. In a script string "\/" means the same as "/", so the markup in these
        // strings puts no literal end tag inside the script block.
        js << wxS("var cm") << prefix << wxS("HSplit = [_cmNoClick, '<td colspan=\"3\" class=\"") << prefix
           << wxS("MenuSplit\"><div class=\"") << prefix << wxS("MenuSplit\"><\\/div><\\/td>'];") << kLineEnd;
        js << wxS("var cm") << prefix << wxS("MainHSplit = [_cmNoClick, '<td colspan=\"3\" class=\"") << prefix
           << wxS("MenuSplit\"><div class=\"") << prefix << wxS("MenuSplit\"><\\/div><\\/td>'];") << kLineEnd;
        js << wxS("var cm") << prefix << wxS("MainVSplit = [_cmNoClick, '<div class=\"") << prefix
           << wxS("MenuVSplit\">|<\\/div>'];") << kLineEnd << kLineEnd;
        // Any effect number other than 1 and 2 writes nothing, and the sub menus open without an
        // effect. The classes named here come from the menu script, which must be loaded before
        // this block runs.
        if (m_Effect == 1)
            js << wxS("cm") << N << wxS(".effect = new CMFadingEffect(30, 50);") << kLineEnd;
        else if (m_Effect == 2)
            js << wxS("cm") << N << wxS(".effect = new CMSlidingEffect(8);") << kLineEnd;
    }
    // The orientation is one letter for the layout and two for the direction in which sub menus
    // open: layout 1 with direction 3 gives "vul", layout 0 with direction 0 gives "hbr". A
    // direction outside 0 to 3 falls back to 0, so the table is never read out of bounds.
    static const char* const kDirections[] = {"br", "bl", "ur", "ul"};
    const int direction = m_SubMenuDirection >= 0 && m_SubMenuDirection <= 3 ? m_SubMenuDirection : 0;
    const wxString orientation = (m_Layout == 1 ? wxS("v") : wxS("h")) + wxString(kDirections[direction]);
    // The first argument is the element id, so it takes the raw name escaped as a string; the
    // other names are identifiers. The id must be the same as the one WriteHTMLCode puts on the
    // surrounding div.
    js << wxS("cmDrawFromText('") << EscapeJSString(m_strID) << wxS("', '") << orientation << wxS("', cm")
       << (UsesTheme() ? m_ThemeName : N) << wxS(", '") << prefix << wxS("');") << kLineEnd;
    js << wxS("</script>") << kLineEnd;
    return js;
}

// With bare set, only the hidden list and the script are written; the before and after tags, the
// div with the id and the custom style are left out. The script still looks the element up by its
// id, so the caller then has to provide an element that carries it.
void CWebMenuBar::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    if (!bare)
        html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\">") << kLineEnd;
    // Hidden from the start, so visitors don't see the raw list before the script has turned it
    // into the menu.
    html << wxS("<ul style=\"display:none;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\">") << kLineEnd;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        BuildMenu(&m_Items[i], html, 0);
    html << wxS("</ul>") << kLineEnd;
    if (!bare)
        html << wxS("</div>") << kLineEnd;
    // The script runs as soon as the browser reads it, so it has to follow the list and the
    // closing div; placed earlier, it would not find the element.
    html << GetSetupScript();
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out.Append(html);
}

wxString CWebMenuBar::GetBeforeStylesHTML()
{
    if (!UsesTheme())
        return wxString();
    wxString html;
    // The relative folder is the one CopyObjectSpecificFiles creates beside the page for the
    // theme. The name can go in unescaped because UsesTheme is true only for a shipped theme's
    // identifier.
    html << wxS("<link rel=\"stylesheet\" href=\"./") << m_ThemeName << wxS("/theme.css\" type=\"text/css\">")
         << kLineEnd;
    html << wxS("<script type=\"text/javascript\" src=\"./") << m_ThemeName << wxS("/theme.js\"></script>")
         << kLineEnd;
    return html;
}

wxString CWebMenuBar::GetCSS()
{
    // The two cases divide the work: the bar's own style gets the full sheet, while with a shipped
    // theme the look comes from theme.css and only the object's animation and transition are added
    // here.
    if (!UsesTheme())
        return GetDefaultStyleSheet();
    wxString css;
    const wxString animation = GetAnimationCSS();
    if (!animation.empty())
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd << animation << wxS("}")
            << kLineEnd;
    css << GetTransitionCSS(true);
    return css;
}

// ---- Button pictures -------------------------------------------------------------------

wxString CWebMenuBar::GetButtonFileName(bool hover)
{
    // A name published before is kept, so the file name stays the same from one publishing to the
    // next. An empty one, or a GIF name, is replaced, because SaveImage writes PNG: the script
    // name Menu1 gives "menubar_Menu1.png".
    wxString name = m_PublishedButtonImage;
    if (name.empty() || name.Contains(wxS(".gif")))
        name = wxS("menubar_") + GetScriptName() + wxS(".png");
    if (m_pDoc)
        name = m_pDoc->GetPreferredImageName(m_pPageItem, this, name);
    name = StripFileName(name);
    // A separate name is given only when a different hover picture is set: "menubar_Menu1.png"
    // becomes "menubar_Menu1_hover.png". In the other cases both states share one name. Style
    // sheet and file copy both ask here, so they refer to the same files.
    if (hover && !m_ButtonImageHover.empty() && m_ButtonImageHover != m_ButtonImage)
        name.Replace(wxS(".png"), wxS("_hover.png"));
    return name;
}

// Lists the names derived from the stored one and nothing before a name has been stored. The hover
// name is added whenever the stored name contains ".png", without a check that a hover picture is
// set, so it can name a file that was not written.
void CWebMenuBar::GetGeneratedImageNames(wxArrayString& names)
{
    if (m_PublishedButtonImage.empty())
        return;
    names.Add(m_PublishedButtonImage);
    wxString hover = m_PublishedButtonImage;
    if (hover.Replace(wxS(".png"), wxS("_hover.png")) > 0)
        names.Add(hover);
}

wxSize CWebMenuBar::GetPublishedButtonSize()
{
    // The picture is loaded on first need. When it cannot be loaded the size is 0 by 0, for which
    // SaveImage draws and writes nothing.
    if (!m_ButtonImageCache.IsOk())
        LoadButtonImage();
    if (!m_ButtonImageCache.IsOk())
        return wxSize(0, 0);
    const int n = static_cast<int>(m_Items.GetCount());
    wxRect r = m_rect;
    // A vertical bar gives each button the full width. A horizontal one shares the width out in
    // whole pixels: 500 for 3 items gives 166 each, and 2 pixels remain over. Without items the
    // picture's own width is used, which also avoids a division by zero.
    const int width = m_Layout == 1 ? r.width : (n > 0 ? r.width / n : m_ButtonImageCache.GetWidth());
    return wxSize(std::max(width, 0), m_ButtonImageCache.GetHeight());
}

// Builds the button by stretching the picture in width only: the left and right halves keep their
// size at the two ends, and a narrow strip from the middle is repeated between them. The height is
// not scaled, so rows below the picture stay transparent.
wxImage CWebMenuBar::SaveImage(const wxString& path, int width, int height, bool hover, bool save)
{
    // The limits keep a damaged size from reserving a huge picture; outside 1 to 10000 the caller
    // gets an empty image and no file is written.
    if (width <= 0 || height <= 0 || width > 10000 || height > 10000)
        return wxImage();
    wxImage canvas(width, height);
    canvas.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    // InitAlpha makes the picture fully opaque, so the alpha bytes are set to 0 right after it.
    // What the copying below doesn't cover stays transparent; if no source can be loaded, the
    // result is a wholly transparent picture of the requested size.
    canvas.InitAlpha();
    memset(canvas.GetAlpha(), 0, static_cast<size_t>(width) * static_cast<size_t>(height));
    // Only the file name of the stored setting counts; the picture is always taken from the
    // program's own "navbar" resources.
    const wxString name = StripFileName(hover ? m_ButtonImageHover : m_ButtonImage);
    const wxString file = GetResourcesFolder() + wxS("/navbar/") + name;
    wxImage source;
    {
        wxLogNull quiet;
        if (!name.empty() && wxFileName::FileExists(file))
            source.LoadFile(file, wxBITMAP_TYPE_ANY);
    }
    if (source.IsOk())
    {
        // The copying reads the alpha of each pixel, which needs an alpha channel; a picture
        // without one gets it here.
        if (!source.HasAlpha())
            source.InitAlpha();
        const int w = source.GetWidth(), h = std::min(source.GetHeight(), height);
        // Half the picture, rounded up, at each end; a picture narrower
        // than the strip of 4 columns repeats from its first column.
        const int m = (w + 1) / 2;
        // Copies whole columns and skips those outside either picture. The calls below rely on
        // this when the button is narrower than the two halves together, since width - m is then
        // smaller than m and can even be negative.
        auto copyColumns = [&](int fromX, int toX, int count) {
            for (int c = 0; c < count; ++c)
            {
                const int sx = fromX + c, dx = toX + c;
                if (sx < 0 || sx >= w || dx < 0 || dx >= width)
                    continue;
                for (int y = 0; y < h; ++y)
                {
                    const unsigned char a = source.GetAlpha(sx, y);
                    const unsigned char r = source.GetRed(sx, y), g = source.GetGreen(sx, y),
                                        b = source.GetBlue(sx, y);
                    if (a == 255)
                    {
                        canvas.SetRGB(dx, y, r, g, b);
                        canvas.SetAlpha(dx, y, 255);
                        continue;
                    }
                    // Source over what the canvas holds.
                    const unsigned char da = canvas.GetAlpha(dx, y);
                    // Half covered (128) over opaque gives 128 + 255 * 127 / 255 = 255; over an
                    // empty canvas it stays 128. An outcome of 0 is skipped next, as the blend
                    // divides by it.
                    const int outA = a + da * (255 - a) / 255;
                    if (outA == 0)
                        continue;
                    // Weighs each colour by its share of the resulting alpha. A source of 200 at
                    // alpha 128 over an opaque 100 gives (25600 + 12700) / 255 = 150; over a
                    // transparent canvas the second term is 0 and the source colour comes through
                    // unchanged, so the canvas's white does not show.
                    auto blend = [&](int s, int d) { return (s * a + d * da * (255 - a) / 255) / outA; };
                    canvas.SetRGB(dx, y, static_cast<unsigned char>(blend(r, canvas.GetRed(dx, y))),
                                  static_cast<unsigned char>(blend(g, canvas.GetGreen(dx, y))),
                                  static_cast<unsigned char>(blend(b, canvas.GetBlue(dx, y))));
                    canvas.SetAlpha(dx, y, static_cast<unsigned char>(outA));
                }
            }
        };
        copyColumns(0, 0, m);
        copyColumns(w - m, width - m, m);
        // For a picture 21 wide, m is 11 and the strip starts at column 9, so columns 9 to 12
        // repeat. In a button of 100 they land at 11, 15 and so on up to 87, before the right half
        // at 89; the last copy may reach up to three columns into that half. The inner max keeps
        // the upper bound from going below 0, which std::clamp does not allow.
        const int strip = std::clamp(m - 2, 0, std::max(w - 4, 0));
        for (int x = m; x < width - m; x += 4)
            copyColumns(strip, x, std::min(4, w));
    }
    if (save)
    {
        wxLogNull quiet;
        canvas.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    return canvas;
}

// ---- The bar's own style sheet ----------------------------------------------------------

wxString CWebMenuBar::GetDefaultStyleSheet()
{
    // Builds the sheet as a fixed sequence of rules. Many selectors have equal weight, so a later
    // rule wins over an earlier one for the same element: the sub menu settings must follow the
    // shared first rule, and the hover rules must follow the normal ones. Moving a block can
    // change the look without any error.
    const wxString P = wxS(".") + GetClassPrefix();
    const bool buttons = m_BackgroundMode[0] == ModeButtonImage;
    // Button pictures carry their own room: the item paddings count as 0
    // here, the bar keeps its own.
    int ip[4] = {m_ItemPadding[0], m_ItemPadding[1], m_ItemPadding[2], m_ItemPadding[3]};
    if (buttons)
        ip[0] = ip[1] = ip[2] = ip[3] = 0;
    const int* sp = m_SubItemPadding;
    auto px = [](int v) { return ToString(v) + wxS("px"); };
    // The same size that CopyObjectSpecificFiles renders the pictures with, so the cells and the
    // button files match.
    const wxSize size = buttons ? GetPublishedButtonSize() : wxSize(0, 0);
    wxString css;
    wxArrayString l;
    auto next = [&l]() { l.clear(); };

    // R1
    l.Add(wxS("   font-family: ") + GetFontFamilyStack(m_Font[0].m_FontName, false) + wxS(";"));
    l.Add(WeightLine(m_Font[0].m_Bold));
    l.Add(wxS("   font-size: ") + PointToPixel(m_FontSize) + wxS("px;"));
    if (m_Font[0].m_Italic)
        l.Add(wxS("   font-style: italic;"));
    if (m_Font[0].m_Underline)
        l.Add(wxS("   text-decoration: underline;"));
    l.Add(wxS("   color: ") + Colour(m_TextColor[0]) + wxS(";"));
    l.Add(wxS("   text-align: ") + Align(m_ItemTextAlign) + wxS(";"));
    l.Add(wxS("   padding: 0;"));
    l.Add(wxS("   cursor: pointer;"));
    Rule(css, {P + wxS("Menu"), P + wxS("SubMenuTable")}, l);
    // R2
    next();
    if (buttons)
    {
        l.Add(wxS("   border: 0;"));
        if (m_Layout == 1)
            l.Add(wxS("   width: ") + px(size.x) + wxS(";"));
    }
    else
    {
        // The "background" shorthand below resets the colour written here, so the colour shows
        // only for a bar with neither transparent mode nor a picture.
        l.Add(wxS("   background-color: ") + Colour(m_BackgroundColor[0]) + wxS(";"));
        if (m_BackgroundMode[0] == ModeTransparent)
            l.Add(wxS("   background: transparent;"));
        else if (!m_BackgroundImage[0].empty())
        {
            l.Add(wxS("   background: url(") + FileURL(m_BackgroundImage[0]) + wxS(");"));
            // Must follow the shorthand, which sets the repeat back to tiling.
            l.Add(wxS("background-repeat: no-repeat;"));
        }
        if (m_BorderWidth[0] != 0)
            l.Add(wxS("   border: ") + px(m_BorderWidth[0]) + wxS(" solid ") + Colour(m_BorderColor[0]) + wxS(";"));
        else
            l.Add(wxS("   border: 0;"));
    }
    Rule(css, {P + wxS("MenuOuter")}, l);
    // R3
    next();
    // Sub menus lie over the page, out of its flow, and stay invisible until the menu script shows
    // them.
    l.Add(wxS("   position: absolute;"));
    l.Add(wxS("   visibility: hidden;"));
    l.Add(wxS("   border: 0;"));
    l.Add(wxS("   padding: 0;"));
    if (m_BorderWidth[2] != 0)
        l.Add(wxS("   border: ") + px(m_BorderWidth[2]) + wxS(" solid ") + Colour(m_BorderColor[2]) + wxS(";"));
    else
        l.Add(wxS("   border: 0;"));
    Rule(css, {P + wxS("SubMenu")}, l);
    // R4
    next();
    l.Add(buttons ? wxString(wxS("   padding: 0;"))
                  : wxS("   padding: ") + px(ip[1]) + wxS(" 0px ") + px(ip[3]) + wxS(" 0px;"));
    Rule(css, {P + wxS("Menu td")}, l);
    // R5
    next();
    // The first rule also covers the sub menu table, so each setting that differs is stated again
    // here, with "normal" and "none" written out; otherwise a sub menu would keep the italics or
    // underline of the bar's items.
    l.Add(wxS("   color: ") + Colour(m_TextColor[2]) + wxS(";"));
    l.Add(wxS("   text-align: ") + Align(m_SubItemTextAlign) + wxS(";"));
    l.Add(wxS("   background-color: ") + Colour(m_BackgroundColor[2]) + wxS(";"));
    if (m_BackgroundMode[2] == ModeTransparent)
        l.Add(wxS("   background: transparent;"));
    else if (!m_BackgroundImage[2].empty())
    {
        l.Add(wxS("   background: url(") + FileURL(m_BackgroundImage[2]) + wxS(");"));
        l.Add(wxS("background-repeat: no-repeat;"));
    }
    l.Add(WeightLine(m_Font[2].m_Bold));
    l.Add(m_Font[2].m_Italic ? wxS("   font-style: italic;") : wxS("   font-style: normal;"));
    l.Add(m_Font[2].m_Underline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;"));
    if (m_Opacity != 100)
    {
        // Written twice, in the standard form and in the filter form of older browsers: 85 gives
        // "opacity: 0.85" and "opacity=85". Full opacity writes neither.
        l.Add(wxString::Format("   opacity: %0.2f;", static_cast<float>(m_Opacity) / 100.0f));
        l.Add(wxS("   filter: Alpha(opacity=") + ToString(m_Opacity) + wxS(");"));
    }
    Rule(css, {P + wxS("SubMenuTable")}, l);
    // R6
    next();
    l.Add(wxS("   white-space: nowrap;"));
    if (m_Font[2].m_Underline)
        l.Add(wxS("   text-decoration: underline;"));
    Rule(css, {P + wxS("SubMenuTable td")}, l);
    // R7
    next();
    l.Add(wxS("   white-space: nowrap;"));
    Rule(css,
         {P + wxS("MainItem"), P + wxS("MainItemHover"), P + wxS("MainItemActive"), P + wxS("MenuItem"),
          P + wxS("MenuItemHover"), P + wxS("MenuItemActive")},
         l);
    if (buttons)
    {
        // These names are already bare file names, so only the publish sub-folder goes in front.
        // The fixed width and height give the cell the size of the rendered picture.
        const wxString F = GetButtonFileName(false), FH = GetButtonFileName(true);
        auto buttonURL = [](const wxString& x) {
            const wxString sub = CBriselApp::GetPublishSubFolder(x);
            return CssUrlSafe((sub.empty() ? wxString() : sub + wxS("/")) + x);
        };
        // R8, R9
        next();
        l.Add(wxS("   background: url(") + buttonURL(F) + wxS(");"));
        l.Add(wxS("   width: ") + px(size.x) + wxS(";"));
        l.Add(wxS("   height: ") + px(size.y) + wxS(";"));
        Rule(css, {P + wxS("MainItem")}, l);
        next();
        l.Add(wxS("   background: url(") + buttonURL(FH) + wxS(");"));
        l.Add(wxS("   width: ") + px(size.x) + wxS(";"));
        l.Add(wxS("   height: ") + px(size.y) + wxS(";"));
        Rule(css, {P + wxS("MainItemHover"), P + wxS("MainItemActive")}, l);
    }
    // R10
    next();
    l.Add(wxS("   color: ") + Colour(m_TextColor[1]) + wxS(";"));
    // With button pictures the background of the hover state was set by the rule just before; a
    // background here would replace the hover picture.
    if (!buttons)
    {
        l.Add(wxS("   background-color: ") + Colour(m_BackgroundColor[1]) + wxS(";"));
        if (m_BackgroundMode[1] == ModeTransparent)
            l.Add(wxS("   background: transparent;"));
        else if (!m_BackgroundImage[1].empty())
            l.Add(wxS("   background: url(") + FileURL(m_BackgroundImage[1]) + wxS(");"));
    }
    l.Add(WeightLine(m_Font[1].m_Bold));
    l.Add(m_Font[1].m_Italic ? wxS("   font-style: italic;") : wxS("   font-style: normal;"));
    l.Add(m_Font[1].m_Underline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;"));
    Rule(css, {P + wxS("MainItemHover"), P + wxS("MainItemActive")}, l);
    // R11
    next();
    l.Add(wxS("   color: ") + Colour(m_TextColor[3]) + wxS(";"));
    l.Add(wxS("   background-color: ") + Colour(m_BackgroundColor[3]) + wxS(";"));
    if (m_BackgroundMode[3] == ModeTransparent)
        l.Add(wxS("   background: transparent;"));
    else if (!m_BackgroundImage[3].empty())
        l.Add(wxS("   background: url(") + FileURL(m_BackgroundImage[3]) + wxS(");"));
    l.Add(WeightLine(m_Font[3].m_Bold));
    l.Add(m_Font[3].m_Italic ? wxS("   font-style: italic;") : wxS("   font-style: normal;"));
    l.Add(m_Font[3].m_Underline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;"));
    Rule(css, {P + wxS("MenuItemHover"), P + wxS("MenuItemActive")}, l);
    // R12
    if (m_Font[3].m_Underline)
    {
        next();
        l.Add(wxS("   text-decoration: underline;"));
        Rule(css, {P + wxS("MenuItemHover td"), P + wxS("MenuItemActive td")}, l);
    }
    // R13, R14
    if (m_BorderWidth[1] > 0 && !buttons)
    {
        // The normal state carries a transparent border as wide as the hover border, so the text
        // doesn't jump when the mouse enters and the coloured border appears. Both rules must use
        // the same width.
        next();
        l.Add(wxS("   border: ") + px(m_BorderWidth[1]) + wxS(" solid transparent;"));
        Rule(css, {P + wxS("MainItem ") + P + wxS("MainItemText"), P + wxS("MainItem ") + P + wxS("MainFolderText")},
             l);
        next();
        l.Add(wxS("   border: ") + px(m_BorderWidth[1]) + wxS(" solid ") + Colour(m_BorderColor[1]) + wxS(";"));
        Rule(css,
             {P + wxS("MainItemHover ") + P + wxS("MainItemText"), P + wxS("MainItemActive ") + P + wxS("MainItemText"),
              P + wxS("MainItemHover ") + P + wxS("MainFolderText"),
              P + wxS("MainItemActive ") + P + wxS("MainFolderText")},
             l);
    }
    // R15
    next();
    l.Add(wxS("   padding: ") + px(ip[1]) + wxS(" 0px ") + px(ip[3]) + wxS(" 0px;"));
    Rule(css,
         {P + wxS("MenuFolderLeft"), P + wxS("MenuFolderRight"), P + wxS("MenuItemLeft"), P + wxS("MenuItemRight")}, l);
    // R16
    next();
    // The array holds left, top, right, bottom, while CSS wants top, right, bottom, left: {10, 5,
    // 12, 6} becomes "5px 12px 6px 10px". The "td" in the selectors gives them the same weight as
    // the earlier "Menu td" rule, so that this one, coming later, wins with its side paddings.
    l.Add(wxS("   padding: ") + px(ip[1]) + wxS(" ") + px(ip[2]) + wxS(" ") + px(ip[3]) + wxS(" ") + px(ip[0]) +
          wxS(";"));
    if (buttons)
    {
        l.Add(wxS("   width: ") + px(size.x) + wxS(";"));
        l.Add(wxS("   height: ") + px(size.y) + wxS(";"));
    }
    Rule(css, {wxS("td") + P + wxS("MainFolderText"), wxS("td") + P + wxS("MainItemText")}, l);
    // R17
    next();
    l.Add(wxS("   padding: ") + px(sp[1]) + wxS(" ") + px(sp[2]) + wxS(" ") + px(sp[3]) + wxS(" ") + px(sp[0]) +
          wxS(";"));
    Rule(css, {P + wxS("MenuFolderText"), P + wxS("MenuItemText")}, l);
    // R18
    if (m_Layout == 1)
    {
        next();
        l.Add(wxS("   padding: ") + px(ip[1]) + wxS(" 0px ") + px(ip[3]) + wxS(" 0px;"));
        Rule(css,
             {wxS("td") + P + wxS("MainFolderLeft"), wxS("td") + P + wxS("MainFolderRight"),
              wxS("td") + P + wxS("MainItemLeft"), wxS("td") + P + wxS("MainItemRight")},
             l);
    }
    // R19, R20
    if (m_BorderWidth[3] > 0)
    {
        // The same pair as for the top-level items: a transparent border first holds the room that
        // the hover border then fills.
        next();
        l.Add(wxS("   border: ") + px(m_BorderWidth[3]) + wxS(" solid transparent;"));
        Rule(css, {P + wxS("MenuItem ") + P + wxS("MenuFolderText"), P + wxS("MenuItem ") + P + wxS("MenuItemText")},
             l);
        next();
        l.Add(wxS("   border: ") + px(m_BorderWidth[3]) + wxS(" solid ") + Colour(m_BorderColor[3]) + wxS(";"));
        Rule(css,
             {P + wxS("MenuItemHover ") + P + wxS("MenuFolderText"), P + wxS("MenuItemActive ") + P + wxS("MenuFolderText"),
              P + wxS("MenuItemHover ") + P + wxS("MenuItemText"), P + wxS("MenuItemActive ") + P + wxS("MenuItemText")},
             l);
    }
    // R21
    next();
    l.Add(wxS("   overflow: hidden;"));
    l.Add(wxS("   background-color: inherit;"));
    Rule(css, {wxS("td") + P + wxS("MenuSplit")}, l);
    // R22
    next();
    // A horizontal separator is a box one pixel high whose top border draws the line, in the text
    // colour of the bar's items and not of the sub items.
    l.Add(wxS("   height: 1px;"));
    l.Add(wxS("   margin: 0px 0px 0px 0px;"));
    l.Add(wxS("   overflow: hidden;"));
    l.Add(wxS("   background-color: inherit;"));
    l.Add(wxS("   border-top: 1px solid ") + Colour(m_TextColor[0]) + wxS(";"));
    Rule(css, {wxS("div") + P + wxS("MenuSplit")}, l);
    // R23
    next();
    l.Add(wxS("   display: block;"));
    l.Add(wxS("   width: 1px;"));
    l.Add(wxS("   margin: 0px ") + px(ip[0]) + wxS(" 0px ") + px(ip[2]) + wxS(";"));
    l.Add(wxS("   overflow: hidden;"));
    l.Add(wxS("   background-color: inherit;"));
    l.Add(wxS("   border-right: 1px solid ") + Colour(m_TextColor[0]) + wxS(";"));
    Rule(css, {P + wxS("MenuVSplit")}, l);
    // R24, R25
    if (m_Font[0].m_Underline)
    {
        next();
        l.Add(wxS("   text-decoration: underline;"));
        Rule(css, {P + wxS("MainItem td")}, l);
    }
    if (m_Font[1].m_Underline)
    {
        next();
        l.Add(wxS("   text-decoration: underline;"));
        Rule(css, {P + wxS("MainItemHover td"), P + wxS("MainItemActive td")}, l);
    }
    return css;
}

// ---- Files ---------------------------------------------------------------------------

void CWebMenuBar::CopyLinkedFiles(wxString& folder, CMenuBarItem* item, int depth)
{
    // Takes the same levels as BuildMenu, from 0 up to and including MaxStoredDepth, and so also
    // ends on a damaged, overly deep tree.
    if (!item || depth > CMenuBarItem::MaxStoredDepth)
        return;
    wxString url = item->m_strURL;
    CopyLinkedFile(folder, url);
    for (size_t i = 0; i < item->m_arrChildren.GetCount(); ++i)
        CopyLinkedFiles(folder, &item->m_arrChildren[i], depth + 1);
}

// Puts the bar's font into the published copy of theme.css; the shipped original is not touched.
// The work goes line by line: a line that mentions "font-family:" or "font-size:" is replaced
// whole, so a theme must keep each of these declarations on a line of its own, without a brace or
// a second declaration beside it. Every such line gets the same font, those for sub menus
// included.
void CWebMenuBar::UpdateFont(const wxString& path)
{
    wxLogNull quiet;
    wxTextFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path))
        return;
    const wxString family = GetFontFamilyStack(m_Font[0].m_FontName, false);
    for (size_t i = 0; i < file.GetLineCount(); ++i)
    {
        wxString& line = file[i];
        if (line.Contains(wxS("font-family:")))
            line = wxS("\tfont-family: ") + family + wxS(";");
        else if (line.Contains(wxS("font-size:")))
            line = wxString::Format("\tfont-size: %spx;", PointToPixel(m_FontSize));
    }
    // The None type keeps the line ends the file already has.
    file.Write(wxTextFileType_None, wxConvUTF8);
    file.Close();
}

bool CWebMenuBar::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // Cleared before the early return, so that a message from an earlier publishing does not
    // linger.
    m_strPublishError.clear();
    if (onlyModified && !m_bAssetsModified)
        return true;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        CopyLinkedFiles(folder, &m_Items[i], 0);

    // Our menu script, from the program's library.
    {
        // Only the extension of "x.js" matters: it selects the sub-folder for scripts, and no file
        // of that name is written.
        const wxString sub = PrepareImagesFolder(folder, wxS("x.js"));
        const wxString target = (sub.empty() ? folder : folder + wxFILE_SEP_PATH + sub) + wxFILE_SEP_PATH +
                                wxS("jscookmenu.js");
        const wxString source = GetResourcesFolder() + wxS("/library/jscookmenu.js");
        wxLogNull quiet;
        // Without this script the hidden list would never turn into a menu, so a missing source or
        // a failed copy stops here with a message for the user.
        if (!wxFileName::FileExists(source) || !wxCopyFile(source, target, true))
        {
            m_strPublishError = wxString::Format(_("The menu script could not be written to \"%s\"."), target);
            return false;
        }
    }

    if (UsesTheme())
    {
        const wxString source = GetResourcesFolder() + wxS("/menubar/") + m_ThemeName;
        const wxString target = folder + wxFILE_SEP_PATH + m_ThemeName;
        wxLogNull quiet;
        // The folder has to exist before the loop, because wxCopyFile does not create it.
        if (!wxFileName::DirExists(target))
            wxFileName::Mkdir(target, 0777, wxPATH_MKDIR_FULL);
        wxDir dir(source);
        if (dir.IsOpened())
        {
            wxString name;
            // Copies the files directly inside the theme's folder and does not go into folders
            // below it. The font is adjusted only after theme.css itself was copied.
            for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
            {
                const wxString to = target + wxFILE_SEP_PATH + name;
                if (wxCopyFile(source + wxS("/") + name, to, true) && name == wxS("theme.css"))
                    UpdateFont(to);
            }
        }
        // A shipped theme does not use the bar's own pictures, so they are not copied.
        return true;
    }
    if (m_BackgroundMode[0] == ModeButtonImage)
    {
        // Size and name come from the same two methods the style sheet uses, so the rendered files
        // match the addresses and cell sizes written there.
        const wxSize size = GetPublishedButtonSize();
        const wxString normal = GetButtonFileName(false);
        const wxString sub = PrepareImagesFolder(folder, normal);
        const wxString base = sub.empty() ? folder : folder + wxFILE_SEP_PATH + sub;
        SaveImage(base + wxFILE_SEP_PATH + normal, size.x, size.y, false, true);
        if (m_ButtonImageHover != m_ButtonImage)
            SaveImage(base + wxFILE_SEP_PATH + GetButtonFileName(true), size.x, size.y, true, true);
    }
    else
    {
        // Needed only here: in button mode the sheet names no background picture for the top-level
        // items. The two sub item pictures below are copied in either case.
        CopyInto(*this, folder, m_BackgroundImage[0]);
        CopyInto(*this, folder, m_BackgroundImage[1]);
    }
    CopyInto(*this, folder, m_BackgroundImage[2]);
    CopyInto(*this, folder, m_BackgroundImage[3]);
    return true;
}

wxString CWebMenuBar::GetBreakPointCSS(int width, int /*height*/, int /*maxWidth*/, int /*orientation*/)
{
    // The bar is a table the menu script draws, its cells kept on one line:
    // where the layout's box is narrower than they need, the cells share
    // the box and their texts wrap, so that the bar never reaches beyond
    // its box (and the page past the window). Sub menus keep their lines.
    if (m_Items.GetCount() == 0 || width >= GetItemsSize().x)
        return wxString();
    // The id in front gives these rules more weight than the class rules of the theme or of the
    // bar's own sheet, so they win wherever they stand.
    const wxString wrapper = wxS("#") + EscapeCSSIdentifier(wxS("bz_") + m_strID);
    const wxString prefix = EscapeCSSIdentifier(GetClassPrefix());
    wxString css;
    // Both declarations are needed: the fixed layout takes effect only with a set width, and it
    // then shares that width among the columns instead of widening them to their texts.
    css << wrapper << wxS(" table.") << prefix << wxS("Menu") << kLineEnd << wxS("{") << kLineEnd
        << wxS("   width: 100%;") << kLineEnd << wxS("   table-layout: fixed;") << kLineEnd << wxS("}") << kLineEnd;
    // BuildMenu writes spaces as "&nbsp;", which offer no place to break, so normal white space
    // alone would not wrap a label; "anywhere" lets the browser break inside it.
    css << wrapper << wxS(" table.") << prefix << wxS("Menu td") << kLineEnd << wxS("{") << kLineEnd
        << wxS("   white-space: normal;") << kLineEnd << wxS("   overflow-wrap: anywhere;") << kLineEnd << wxS("}")
        << kLineEnd;
    // Has the same weight as the rule before it and must stay after it, so that cells matched by
    // both keep their text on one line.
    css << wrapper << wxS(" table.") << prefix << wxS("SubMenuTable td") << kLineEnd << wxS("{") << kLineEnd
        << wxS("   white-space: nowrap;") << kLineEnd << wxS("}") << kLineEnd;
    return css;
}
