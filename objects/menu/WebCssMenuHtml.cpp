// CWebCssMenu: the published list of links, its style rules, the rules of
// narrow breakpoints and the files its items link to. Every rule selects
// the generator's wrapper "#bz_<name>"; the list itself has no id.
//
// Every designer text lands escaped for its place: captions as element
// text, links, targets and titles as attributes, the name as a CSS
// identifier; a font family reaches the style sheet only as letters,
// digits, blanks, "-", "_" and ".". Every length written is at least 0 and
// every percentage a finite number from 0 to 100. Writing changes no
// setting.
#include "objects/menu/WebCssMenu.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "model/GradientColor.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/menu/MenuFontName.h"
#include "objects/menu/MenuItemString.h"

#include <algorithm>
#include <cmath>

namespace
{
const wxString kCrLf = wxS("\r\n");

// Sizes that come from subtraction can go below 0, such as a 10 pixel button with two borders of
// 8, which leaves -6. It is written as "0px", because browsers drop a declaration with a negative
// width or padding and would fall back to some other rule.
wxString Px(int value)
{
    return ToString(std::max(value, 0)) + wxS("px");
}

// Writes a share of the parent's width. The test for a finite number has to come before the clamp,
// since std::clamp hands a NaN back unchanged and the text would then be no valid CSS number.
wxString Percent(float value)
{
    if (!std::isfinite(value))
        value = 0;
    return ToStringFromFloat(std::clamp(value, 0.0f, 100.0f)) + wxS("%");
}

// Red, green and blue all at 254 is a marker, not a paint colour: a designer's near-white of
// exactly this value is published as transparent, while 255 stays white. An unset colour is not
// transparent here; Hex turns it into black.
bool IsTransparentColour(const wxColour& colour)
{
    return colour.IsOk() && colour.Red() == 254 && colour.Green() == 254 && colour.Blue() == 254;
}

wxString Hex(const wxColour& colour)
{
    return RGB2String(colour.IsOk() ? colour : *wxBLACK);
}
} // namespace

void CWebCssMenu::IncludeResource(wxArrayString& /*files*/)
{
}

void CWebCssMenu::IncludeFonts(wxArrayString& fonts)
{
    // Reports the family after the same clean-up GetCSS applies, so that the name collected here
    // matches the one in the style sheet.
    AddIfUnique(fonts, MenuFontFamilyForCSS(m_strFontFamily));
}

wxString CWebCssMenu::GetHeaderHTML()
{
    return wxString();
}

wxString CWebCssMenu::GetDocumentReadyScript()
{
    return wxString();
}

// Builds the list in one string and appends it at the end. In dialog mode the designer's own
// markup before and after the object is left out. The class names and the closing line break
// written here are what the rules of GetCSS select, so a change to either method has to be matched
// in the other.
void CWebCssMenu::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    wxString html;
    if (!dialog)
        html << m_strBeforeTag;
    html << wxS("<ul>") << kCrLf;
    bool first = true;
    for (const wxString& item : m_arrItems)
    {
        const wxArrayString fields = MenuItemString::Split(item);
        wxString url = fields[MenuItemString::URL];
        // The stored link stays in url for the test for the current page further down; link holds
        // the resolved form that goes into the page.
        wxString link = GetRealURL(url);
        // An item without a target address, or with nothing but the bare scheme, still becomes a
        // link, to "#". It therefore keeps the button's look and hover colours, which are bound to
        // the anchor element.
        if (link.empty() || link.IsSameAs(wxS("http://"), false))
            link = wxS("#");
        else
            link = EncodeURL(MakeScriptLinkSafe(link));
        html << wxS("<li");
        // Marks the first item for the "firstmain" rule of GetCSS, which gives the menu's leading
        // edge its padding.
        if (first)
            html << wxS(" class=\"firstmain\"");
        first = false;
        html << wxS("><a href=\"") << ToSafeAttribute(link) << wxS("\"");
        const wxString& target = fields[MenuItemString::Target];
        if (!target.empty())
            html << wxS(" target=\"") << ToSafeAttribute(target) << wxS("\"");
        const wxString& title = fields[MenuItemString::Title];
        if (!title.empty())
            html << wxS(" title=\"") << ToSafeAttribute(title) << wxS("\"");
        // The class is written under the same setting that adds the ".active" selector to the
        // hover rule, so the link to the page being published wears the hover colours permanently.
        if (m_bHoverCurrentPage && IsCurrentPage(url))
            html << wxS(" class=\"active\"");
        wxString text = HtmlEncodeTextEx(fields[MenuItemString::Text], false);
        // Keeps a caption on one line: "About us" becomes "About&nbsp;us". This has to follow the
        // encoding, which would otherwise escape the ampersand of the entity itself.
        text.Replace(wxS(" "), wxS("&nbsp;"));
        html << wxS(">") << text << wxS("</a></li>") << kCrLf;
    }
    // The items float, so this line break, cleared by the "br" rule of GetCSS, makes the wrapper
    // enclose them.
    html << wxS("</ul>") << kCrLf << wxS("<br>") << kCrLf;
    if (!dialog)
        html << m_strAfterTag;
    out.Append(html);
}

// Writes the rules from the outside in: wrapper, list, items, links, then hover and edge rules.
// Widths depend on two choices, column or row and the size mode, and the item and link rules have
// to agree on them, because a link's percentage refers to its item.
wxString CWebCssMenu::GetCSS()
{
    const wxString prefix = wxS("#bz_") + EscapeCSSIdentifier(m_strID);
    // A responsive menu counts as a row here; GetBreakPointCSS turns it into a column later.
    const int E = m_nLayout == LayoutVertical ? 1 : 0;
    const int n = static_cast<int>(m_arrItems.GetCount());
    const int bw = m_nBorderWidth;
    // The height inside the two borders: a 30 pixel button with a border of 1 leaves 28. The links
    // get it as height and as line height, which centres a one-line caption vertically.
    const int H = m_nButtonHeight - 2 * bw;
    const int W = m_rect.width - m_nMarginLeft - m_nMarginRight - 2 * m_nMenuEdgeInset;
    // With border style 0 the normal state of the links has neither border nor rounded corners,
    // whatever width and radius are stored.
    const int B = m_nBorderStyle != 0 ? bw : 0;
    const int R = m_nBorderStyle != 0 ? m_nBorderRadius : 0;
    // Styles up to 13 pass through unchanged and later ones move up by 6, so 13 stays 13 and 14
    // becomes 20. CGradientColor::GetCSS expects the shifted number.
    const int G = m_nGradientStyle <= 13 ? m_nGradientStyle : m_nGradientStyle + 6;
    // A vertical menu of variable buttons is as wide as the object.
    const int buttonWidth =
        E == 1 && m_nButtonSizeMode == SizeVariable ? m_rect.width - m_nMarginLeft - m_nMarginRight : m_nButtonWidth;
    const wxString style = CBorder::GetStyleName(m_nBorderStyle);

    // Shared by the normal and the hover rule. The background mode and the gradient style come
    // from the menu for both, so the two states differ in colours or gradient name but not in
    // kind.
    auto background = [&](const wxColour& first, const wxColour& second, const wxString& name) {
        wxString css;
        if (m_nFillType == BackgroundSolid || m_nFillType == BackgroundGradient)
            css << wxS("   background-color: ") << (IsTransparentColour(first) ? wxS("transparent") : Hex(first))
                << wxS(";") << kCrLf;
        else if (m_nFillType == BackgroundTransparent)
            css << wxS("   background-color: transparent;") << kCrLf;
        else if (m_nFillType == BackgroundNamedGradient)
        {
            // A name the library does not know gets its first gradient.
            if (const CGradientColor* gradient = CBriselApp::GetGradientColor(name))
            {
                // The first colour of the gradient is the plain background for browsers that
                // ignore the gradient declarations after it. The count is tested first because an
                // empty gradient has no colour 0.
                if (gradient->GetCount() > 0)
                    css << wxS("   background-color: ") << Hex(gradient->GetColor(0)) << wxS(";") << kCrLf;
                css << gradient->GetCSS(G);
            }
        }
        // A separate test rather than another else: a two-colour gradient has already received its
        // first colour as plain background above, and the gradient declarations must follow it to
        // take effect.
        if (m_nFillType == BackgroundGradient)
        {
            // A temporary gradient with its stops at the start and the end. An unset colour counts
            // as white here, unlike in the plain background, where Hex makes it black.
            CGradientColor gradient;
            gradient.AddColor(first.IsOk() ? first : *wxWHITE, 0.0);
            gradient.AddColor(second.IsOk() ? second : *wxWHITE, 1.0);
            css << gradient.GetCSS(G);
        }
        return css;
    };

    wxString css;
    css << prefix << kCrLf << wxS("{") << kCrLf << GetAnimationCSS() << wxS("}") << kCrLf;

    css << prefix << wxS(" ul") << kCrLf << wxS("{") << kCrLf << wxS("   list-style-type: none;") << kCrLf
        << wxS("   margin: 0;") << kCrLf << wxS("   padding: 0;") << kCrLf;
    if (E == 1)
        css << wxS("   width: ") << (m_nButtonSizeMode == SizeStretch ? wxString(wxS("100%")) : Px(buttonWidth))
            << wxS(";") << kCrLf;
    css << wxS("}") << kCrLf;

    css << prefix << wxS(" li") << kCrLf << wxS("{") << kCrLf << wxS("   float: left;") << kCrLf
        << wxS("   margin: 0;") << kCrLf << wxS("   padding: ");
    // The padding order is top, right, bottom, left, so a column keeps its gap below each item and
    // a row to the right of it. A stretched row gets no gap here: its item widths already add up
    // to 100 percent, and extra padding would push the last item onto a second line.
    if (E == 1)
        css << Px(0) << wxS(" ") << Px(m_nMenuEdgePadding) << wxS(" ") << Px(m_nSpace) << wxS(" ")
            << Px(m_nMenuEdgePadding);
    else
        css << Px(m_nMenuEdgePadding) << wxS(" ") << Px(m_nButtonSizeMode == SizeStretch ? 0 : m_nSpace) << wxS(" ")
            << Px(m_nMenuEdgePadding) << wxS(" ") << Px(0);
    css << wxS(";") << kCrLf;
    // A stretched column writes this pixel width too, but the percentage that follows in the same
    // rule replaces it.
    if (E == 1 || m_nButtonSizeMode == SizeFixed)
        css << wxS("   width: ") << Px(buttonWidth) << wxS(";") << kCrLf;
    if (m_nButtonSizeMode == SizeStretch)
    {
        // An empty menu, or one without room, fills its line with one item.
        float Q = 100;
        // The room cancels out and the result is an equal share: 600 pixels and 4 items give 150 *
        // 100 / 600 = 25 percent. The tests keep both divisors above 0.
        if (E == 0 && n > 0 && W > 0)
            Q = static_cast<float>(W) / static_cast<float>(n) * 100.0f / static_cast<float>(W);
        css << wxS("   width: ") << Percent(Q) << wxS(";") << kCrLf;
    }
    css << wxS("}") << kCrLf;

    css << prefix << wxS(" a") << kCrLf << wxS("{") << kCrLf << wxS("   display: block;") << kCrLf;
    if (E == 0)
        css << wxS("   float: left;") << kCrLf;
    css << wxS("   color: ") << Hex(m_colText) << wxS(";") << kCrLf;
    if (IsTransparentColour(m_colBorder))
        css << wxS("   border: ") << Px(B) << wxS(" transparent ") << style << wxS(";") << kCrLf;
    else
        css << wxS("   border: ") << Px(B) << wxS(" ") << Hex(m_colBorder) << wxS(" ") << style << wxS(";") << kCrLf;
    if (m_nBorderRadius != 0)
        css << wxS("   -moz-border-radius: ") << Px(R) << wxS(";") << kCrLf << wxS("   -webkit-border-radius: ")
            << Px(R) << wxS(";") << kCrLf << wxS("   border-radius: ") << Px(R) << wxS(";") << kCrLf;
    css << background(m_colFill, m_colFill2, m_strGradientName);
    // With the fallbacks the canvas draws a missing family with, as the
    // page's other texts are published.
    css << wxS("   font-family: ") << GetFontFamilyStack(MenuFontFamilyForCSS(m_strFontFamily), false) << wxS(";")
        << kCrLf << GetFontWeightCSS(m_bBold, false) << wxS("   font-size: ") << PointToPixel(m_nFontSize)
        << wxS("px;") << kCrLf << (m_bItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kCrLf
        << (m_bUnderline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;")) << kCrLf;
    const int sides = m_nPaddingLeftNav + m_nPaddingRightNav;
    if (m_nButtonSizeMode == SizeFixed || m_nButtonSizeMode == SizeStretch)
    {
        css << wxS("   width: ");
        // CSS width counts the content alone by default, so padding and borders come off the
        // button's width: 100 pixels with paddings of 10 and 10 and a border of 1 leave 78.
        if (m_nButtonSizeMode == SizeFixed)
            css << Px(m_nButtonWidth - m_nPaddingLeftNav - m_nPaddingRightNav - 2 * bw);
        else
        {
            float link = 0;
            if (E == 0 && n > 0)
            {
                const float I = static_cast<float>(W - m_nSpace * n) / static_cast<float>(n);
                if (I > 0)
                    link = (I - static_cast<float>(2 * bw) - static_cast<float>(m_nSpace) - static_cast<float>(sides)) *
                           100.0f / I;
            }
            else if (W > 0)
                link = (static_cast<float>(W) - static_cast<float>(2 * bw) - static_cast<float>(sides)) * 100.0f /
                       static_cast<float>(W);
            css << Percent(link);
        }
        css << wxS(";") << kCrLf << wxS("   height: ") << Px(H) << wxS(";") << kCrLf << wxS("   padding: 0 ")
            << Px(m_nPaddingRightNav) << wxS(" 0 ") << Px(m_nPaddingLeftNav) << wxS(";") << kCrLf
            << wxS("   vertical-align: middle;") << kCrLf << wxS("   line-height: ") << Px(H) << wxS(";") << kCrLf;
    }
    else
    {
        // In a row, a variable button has no width and is as wide as its caption and padding. In a
        // column the width comes from the object, so that the buttons line up.
        if (E == 1)
            css << wxS("   width: ")
                << Px(m_rect.width - m_nMarginLeft - m_nMarginRight - m_nPaddingLeftNav - m_nPaddingRightNav - 2 * bw)
                << wxS(";") << kCrLf;
        css << wxS("   height: ") << Px(H) << wxS(";") << kCrLf << wxS("   line-height: ") << Px(H) << wxS(";")
            << kCrLf << wxS("   padding: 0 ") << Px(m_nPaddingRightNav) << wxS(" ") << Px(0) << wxS(" ")
            << Px(m_nPaddingLeftNav) << wxS(";") << kCrLf << wxS("   vertical-align: middle;") << kCrLf;
    }
    css << wxS("   text-align: ")
        << (m_nHorizontalAlign == 1 ? wxS("center") : (m_nHorizontalAlign == 2 ? wxS("right") : wxS("left")))
        << wxS(";") << kCrLf;
    css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur,
                           m_colShadow.IsOk() ? m_colShadow : *wxBLACK, 255);
    css << wxS("}") << kCrLf;

    // Hovering the item, its gap included, colours the link as well. These selectors carry a class
    // or pseudo-class and so outrank the plain link rule regardless of order.
    css << prefix << wxS(" li:hover a, ") << prefix << wxS(" a:hover");
    if (m_bHoverCurrentPage)
        css << wxS(", ") << prefix << wxS(" .active");
    css << kCrLf << wxS("{") << kCrLf << wxS("   color: ") << Hex(m_colTextHover) << wxS(";") << kCrLf
        << background(m_colFillHover, m_colGradientHover, m_strGradientHoverName) << wxS("   border: ") << Px(bw)
        << wxS(" ") << Hex(m_colBorderHover) << wxS(" ") << style << wxS(";") << kCrLf << wxS("}") << kCrLf;

    if (E == 1)
        css << prefix << wxS(" .firstmain a") << kCrLf << wxS("{") << kCrLf << wxS("   margin-top: ");
    else
        css << prefix << wxS(" li.firstmain") << kCrLf << wxS("{") << kCrLf << wxS("   padding-left: ");
    css << Px(m_nMenuEdgePadding) << wxS(";") << kCrLf << wxS("}") << kCrLf;
    css << prefix << wxS(" li.lastmain") << kCrLf << wxS("{") << kCrLf
        << (E == 1 ? wxS("   padding-bottom: ") : wxS("   padding-right: ")) << Px(m_nMenuEdgePadding) << wxS(";")
        << kCrLf << wxS("}") << kCrLf;
    // The break ends the floating row without adding a visible line of its own.
    css << prefix << wxS(" br") << kCrLf << wxS("{") << kCrLf << wxS("   clear: both;") << kCrLf
        << wxS("   font-size: 1px;") << kCrLf << wxS("   height: 0;") << kCrLf << wxS("   line-height: 0;") << kCrLf
        << wxS("}") << kCrLf;
    css << GetTransitionCSS(true);
    return css;
}

// Returns just the differences from GetCSS. Its selectors are the same and weigh the same, so
// these rules win only when they stand later in the published styles.
wxString CWebCssMenu::GetBreakPointCSS(int /*width*/, int /*height*/, int maxWidth, int /*orientation*/)
{
    // A breakpoint of exactly 320 stacks the menu and one of 321 does not. A vertical menu needs
    // no rules here, as GetCSS has already written it as a column.
    if (maxWidth > StackingWidth || m_nLayout != LayoutResponsive)
        return wxString();
    const wxString prefix = wxS("#bz_") + EscapeCSSIdentifier(m_strID);
    wxString css;
    css << prefix << wxS(" ul") << kCrLf << wxS("{") << kCrLf << wxS("   width: 100%;") << kCrLf << wxS("}") << kCrLf;
    // Moves the gap from the right of the items to below them and lets each item fill a line,
    // which is what stacks the floating items.
    css << prefix << wxS(" li") << kCrLf << wxS("{") << kCrLf << wxS("   padding: 0 ") << Px(m_nMenuEdgePadding)
        << wxS(" ") << Px(m_nSpace) << wxS(" ") << Px(m_nMenuEdgePadding) << wxS(";") << kCrLf
        << wxS("   width: 100%;") << kCrLf << wxS("}") << kCrLf;
    // Its padding and border inside the full width, so that the column
    // stays inside the menu's box.
    css << prefix << wxS(" a") << kCrLf << wxS("{") << kCrLf << wxS("   float: none;") << kCrLf
        << wxS("   width: 100%;") << kCrLf << wxS("   box-sizing: border-box;") << kCrLf << wxS("}") << kCrLf;
    return css;
}

// Hands every item's link to CopyLinkedFile and reports success in any case, also for a menu
// without items.
bool CWebCssMenu::CopyObjectSpecificFiles(wxString& folder, bool /*modifiedOnly*/)
{
    for (const wxString& item : m_arrItems)
    {
        wxString url = MenuItemString::Get(item, MenuItemString::URL);
        CopyLinkedFile(folder, url);
    }
    return true;
}
