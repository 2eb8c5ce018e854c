// CWebTabMenu: the published list of links, its style rules and the files
// the menu copies into the site (the theme's pictures and the local files
// its items link to).
//
// Every designer text lands escaped for its place: captions as element
// text, links, targets and titles as attributes, the name as a CSS
// identifier, the theme's picture names inside a quoted CSS string; a font
// family reaches the style sheet only as letters, digits, blanks, "-", "_"
// and ".". Every length written is at least 0.
#include "objects/menu/WebTabMenu.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "objects/menu/MenuFontName.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
const wxString kCrLf = wxS("\r\n");

// Clamps negative values, so -2 gives "0px". GetCSS relies on this where it passes a difference,
// such as a left padding less 4.
wxString Px(int value)
{
    return ToString(std::max(value, 0)) + wxS("px");
}

// Adds the semicolon itself, so callers pass a bare declaration without one.
wxString Line(const wxString& declaration)
{
    return wxS("   ") + declaration + wxS(";") + kCrLf;
}

// An unset colour is written as black, so a declaration is never left without a colour value.
wxString Colour(const wxColour& colour)
{
    return RGB2String(colour.IsOk() ? colour : *wxBLACK);
}

// The value "none" is written out too, because a hover or current page rule must be able to cancel
// an underline set by the normal tab's rule.
wxString Decoration(bool underline)
{
    return Line(underline ? wxS("text-decoration: underline") : wxS("text-decoration: none"));
}
} // namespace

// Builds the whole markup in one string and appends it once. A themed menu is a div around the
// list with a span in each link; in own colours the list itself carries the id. These shapes must
// match the selectors in GetCSS.
void CWebTabMenu::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    const bool themed = IsThemed();
    const wxString id = ToSafeAttribute(m_strID);
    wxString html;
    if (!dialog)
        html << m_strBeforeTag;
    if (themed)
    {
        // The theme is loaded again only when none has been tried yet or the name differs from the
        // one last loaded.
        if (!m_bThemeTried || m_strLoadedTheme != m_strImage)
            LoadTheme();
        html << wxS("<div");
        if (!m_bVisible)
            html << wxS(" style=\"visibility:hidden\"");
        html << wxS(" id=\"") << id << wxS("\">") << kCrLf << wxS("<ul>") << kCrLf;
    }
    else
        html << wxS("<ul id=\"") << id << wxS("\">") << kCrLf;
    for (const wxString& item : m_arrItems)
    {
        const wxArrayString fields = MenuItemString::Split(item);
        wxString text = fields[MenuItemString::Text];
        // An item without a caption still gets a blank as its link text.
        if (text.empty())
            text = wxS(" ");
        wxString url = fields[MenuItemString::URL];
        // The link is resolved first, then made script safe and encoded; attribute escaping
        // follows only where it is written. An item that ends up without a link points to "#", so
        // its tab remains a real link that the hover rules apply to.
        wxString link = EncodeURL(MakeScriptLinkSafe(GetRealURL(url)));
        if (link.empty())
            link = wxS("#");
        const bool current = IsCurrentPage(url);
        html << wxS("<li");
        // The mark of the current page differs by mode: an id on the list item here, matched by
        // "#active a", and a class on the link in own colours, matched by "li a.active".
        if (themed && current)
            html << wxS(" id=\"active\"");
        html << wxS("><a href=\"") << ToSafeAttribute(link) << wxS("\"");
        const wxString& title = fields[MenuItemString::Title];
        if (!title.empty())
            html << wxS(" title=\"") << ToSafeAttribute(title) << wxS("\"");
        const wxString& target = fields[MenuItemString::Target];
        if (!target.empty())
            html << wxS(" target=\"") << ToSafeAttribute(target) << wxS("\"");
        if (!themed && current)
            html << wxS(" class=\"active\"");
        html << wxS(">");
        // The sliding doors need two nested elements, one per picture: the link carries the left
        // one and this span the right one.
        if (themed)
            html << wxS("<span>");
        html << HtmlEncodeTextEx(text, false);
        if (themed)
            html << wxS("</span>");
        html << wxS("</a></li>") << kCrLf;
    }
    html << wxS("</ul>") << kCrLf;
    if (themed)
        html << wxS("</div>");
    if (!dialog)
        html << m_strAfterTag;
    out.Append(html);
}

wxString CWebTabMenu::GetCSS()
{
    const wxString N = wxS("#") + EscapeCSSIdentifier(m_strID);
    const wxString family = wxS("font-family: ") + GetFontFamilyStack(MenuFontFamilyForCSS(m_strFontFamily), false);
    const wxString size = wxS("font-size: ") + PointToPixel(m_nFontSize) + wxS("px");
    // Writes the selector and the opening brace; each call must be paired with close after its
    // declarations.
    auto open = [&](wxString& css, const wxString& selector) { css << selector << kCrLf << wxS("{") << kCrLf; };
    const wxString close = wxS("}") + kCrLf;
    wxString css;
    if (!IsThemed())
    {
        open(css, N);
        // The list's paddings lie inside the wrapper's width, so that the
        // list never reaches beyond it; where the tabs need more room, they
        // wrap onto another row.
        css << Line("text-align: left") << Line("float: left") << Line("margin: 0") << Line("width: 100%")
            << Line("-moz-box-sizing: border-box") << Line("box-sizing: border-box");
        if (!m_bTransparent)
            css << Line("background: " + Colour(m_colFill));
        css << Line(family) << GetFontWeightCSS(m_bBold, false) << Line(size);
        if (m_bItalic)
            css << Line("font-style: italic");
        if (m_bShowBottomBorder)
            css << Line("border-bottom: 1px solid " + Colour(m_colTabBorder));
        css << Line("list-style-type: none");
        // The links are inline, so their vertical padding and border add no height to the list;
        // the list's own padding makes the room. A menu padding of 0 or less counts as 1, which
        // leaves space for the tab's top border: tab padding 4 and menu padding 0 give 5px, menu
        // padding 6 gives 10px.
        const int paddingTop = m_nTabPaddingTop + (m_nMenuPaddingTop <= 0 ? 1 : m_nMenuPaddingTop);
        css << Line("padding: " + Px(paddingTop) + " " + Px(m_nMenuPaddingRight) + " " + Px(m_nTabPaddingBottom) +
                    " " + Px(m_nMenuPaddingLeft));
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << close;

        open(css, N + " li");
        css << Line("float: left") << close;

        // The second selector keeps the current tab's look under the pointer: "a.active" alone
        // ties with "a:hover" in specificity, and the hover rule comes later and would win. Both
        // outrank the plain "li a" rule below, so its "border-bottom: none" does not remove the
        // border set here.
        open(css, N + " li a.active, " + N + " li a:hover.active");
        // The bottom border takes the tab's own background colour and the tab is positioned, so it
        // paints over the list's bottom line and looks joined to the page below.
        css << Line("border-bottom: 1px solid " + Colour(m_colActiveBack))
            << Line("background-color: " + Colour(m_colActiveBack)) << Line("color: " + Colour(m_colActiveText))
            << Line("position: relative") << GetFontWeightCSS(m_bActiveBold, false);
        if (m_bActiveItalic)
            css << Line("font-style: italic");
        css << Decoration(m_bActiveUnderline) << close;

        open(css, N + " li a");
        css << Line("padding: " + Px(m_nTabPaddingTop) + " " + Px(m_nTabPaddingRight) + " " + Px(m_nTabPaddingBottom) +
                    " " + Px(m_nTabPaddingLeft))
            << Line("border: 1px solid " + Colour(m_colTabBorder));
        if (m_nBorderRadius != 0)
            css << Line("border-top-left-radius: " + Px(m_nBorderRadius))
                << Line("border-top-right-radius: " + Px(m_nBorderRadius));
        // "border-bottom: none" has to follow the "border" shorthand above, which would otherwise
        // set the bottom side again.
        css << Line("background-color: " + Colour(m_colTabBack)) << Line("color: " + Colour(m_colText))
            << Line("margin-right: " + Px(m_nSpace)) << Decoration(m_bUnderline) << Line("border-bottom: none")
            << close;

        // No space after the last tab: the tabs of a menu fitted to them
        // stay on one row.
        open(css, N + " li:last-child a");
        css << Line("margin-right: 0") << close;

        open(css, N + " li a:hover");
        css << Line("background: " + Colour(m_colHoverBack)) << Line("color: " + Colour(m_colHoverText))
            << GetFontWeightCSS(m_bHoverBold, false);
        if (m_bHoverItalic)
            css << Line("font-style: italic");
        css << Decoration(m_bHoverUnderline) << close;
    }
    else
    {
        // "x.gif" only serves to ask for the pictures' subfolder. CopyObjectSpecificFiles asks
        // with the same name, so the addresses here and the copied files meet in one place.
        const wxString sub = CBriselApp::GetPublishSubFolder("x.gif");
        const wxString prefix = sub.empty() ? wxString() : sub + wxS("/");
        // The name is encoded as a URL first and escaped for the quoted CSS string last. Theme
        // "blue" in subfolder "images" gives "images/blueleft.gif" with its quotes.
        auto picture = [&](const char* side) {
            return wxS("\"") + EscapeCSSString(prefix + URLEncode(m_strImage + side), '"') + wxS("\"");
        };
        // The bands lie below each other, so a state is shown by moving the picture up: with a
        // band of 30, hover uses -30px and the current page -60px.
        const int band = GetBandHeight();
        const wxString H = ToString(band), H2 = ToString(2 * band);

        open(css, N);
        css << Line("float: left") << Line("width: 100%");
        if (!m_bTransparent)
            css << Line("background: " + Colour(m_colFill));
        css << Line(family) << GetFontWeightCSS(false, false) << Line(size) << Line("line-height: normal");
        if (m_bShowBottomBorder)
            css << Line("border-bottom: 1px solid " + Colour(m_colTabBorder));
        css << close;

        open(css, N + " ul");
        css << Line("margin: 0")
            << Line("padding: " + Px(m_nMenuPaddingTop) + " " + Px(m_nMenuPaddingRight) + " " +
                    Px(m_nMenuPaddingBottom) + " " + Px(m_nMenuPaddingLeft))
            << Line("list-style: none") << close;

        open(css, N + " li");
        css << Line("display: inline") << Line("margin: 0") << Line("padding: 0") << close;

        open(css, N + " a");
        // The 4px padding leaves a strip of the left picture uncovered by the span, whose right
        // picture covers the rest. The span's left padding is reduced by the same 4: a tab padding
        // of 15 becomes 4 + 11, while one below 4 still gives 4px in total.
        css << Line("float: left") << Line("background: url(" + picture("left.gif") + ") no-repeat left top")
            << Line("margin: 0") << Line("padding: 0 0 0 4px") << Line("text-decoration: none") << close;

        open(css, N + " a span");
        css << Line("float: none") << Line("display: block")
            << Line("background: url(" + picture("right.gif") + ") no-repeat right top")
            << Line("margin-right: " + Px(m_nSpace))
            << Line("padding: " + Px(m_nTabPaddingTop) + " " + Px(m_nTabPaddingRight) + " " + Px(m_nTabPaddingBottom) +
                    " " + Px(m_nTabPaddingLeft - 4))
            << Line("color: " + Colour(m_colText)) << GetFontWeightCSS(m_bBold, false);
        if (m_bItalic)
            css << Line("font-style: italic");
        css << Decoration(m_bUnderline) << close;

        open(css, N + " a:hover span");
        // The text colour and style sit on the span, so hover must address the span as well as the
        // link. "normal" is written out to cancel an italic normal tab.
        css << Line("background-position: 100% -" + H + "px") << Line("color: " + Colour(m_colHoverText))
            << GetFontWeightCSS(m_bHoverBold, false)
            << Line(m_bHoverItalic ? wxS("font-style: italic") : wxS("font-style: normal"))
            << Decoration(m_bHoverUnderline) << close;

        open(css, N + " a:hover");
        css << Line("background-position: 0% -" + H + "px") << close;

        // Two ids in the selector outrank "a:hover", so the current tab keeps its third band while
        // the pointer is over it.
        open(css, N + " #active a");
        css << Line("background-position: 0% -" + H2 + "px") << close;

        open(css, N + " #active a span");
        css << Line("background-position: 100% -" + H2 + "px") << Line("color: " + Colour(m_colActiveText))
            << GetFontWeightCSS(m_bActiveBold, false);
        if (m_bActiveItalic)
            css << Line("font-style: italic");
        css << Decoration(m_bActiveUnderline) << close;
    }
    const wxString animation = GetAnimationCSS();
    if (!animation.empty())
    {
        // The animation goes to the element whose id is the menu's with "bz_" in front, not to the
        // menu's own element; without an animation no empty rule is written.
        open(css, wxS("#bz_") + EscapeCSSIdentifier(m_strID));
        css << animation << close;
    }
    css << GetTransitionCSS(true);
    return css;
}

// Copies the theme's pictures and then the items' linked files. With modifiedOnly set, a menu
// whose assets are unchanged copies nothing. The result is true in every case, so a picture that
// fails to copy does not stop the caller.
bool CWebTabMenu::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    const wxString source = ThemeFolder(m_strImage);
    if (!source.empty())
    {
        const wxString sub = PrepareImagesFolder(folder, "x.gif");
        const wxString destination = sub.empty() ? folder : folder + wxFILE_SEP_PATH + sub;
        wxLogNull quiet;
        wxDir dir(source);
        wxString name;
        // GetFirst runs only if the folder opened, so an unreadable theme folder simply yields no
        // files. Subfolders are not visited.
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
             more = dir.GetNext(&name))
        {
            // This file holds settings for ReadThemeData; the published page does not refer to it.
            if (name == "themedata.ini")
                continue;
            const wxString file = source + wxFILE_SEP_PATH + name;
            if (wxFileName::FileExists(file))
                wxCopyFile(file, destination + wxFILE_SEP_PATH + name, true);
        }
    }
    // Runs for themed and own colour menus alike, since linked files do not depend on the theme.
    for (const wxString& item : m_arrItems)
    {
        wxString url = MenuItemString::Get(item, MenuItemString::URL);
        CopyLinkedFile(folder, url);
    }
    return true;
}
