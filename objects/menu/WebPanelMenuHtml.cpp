// CWebPanelMenu: the published button and its hidden list of links, the
// call of the panel plug-in, the style sheet of the button, the links and
// the panel, the size at breakpoints and the files to copy.
//
// Every designer text lands escaped for its place: the caption and link
// texts as element text, links, targets and titles as attributes, the name
// as an attribute, a CSS identifier and a script string, the panel width as
// a number with its unit.
#include "objects/menu/WebPanelMenu.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/EventEx.h"
#include "model/GradientColor.h"
#include "objects/menu/MenuItemString.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// Ends the lines of markup, style sheet and script written here; the format strings in BorderLine
// and GetCSS spell out the same pair, so a change here has to be made there too.
const wxString kLineEnd = wxS("\r\n");

// The colour 1,1,1 is reserved as the mark for transparent, so a nearly black 1,1,1 can't be
// published as a fill, while 0,0,0 stays plain black. An unset colour is not transparent by this
// test; ColourCSS treats that case itself.
bool IsTransparent(const wxColour& colour)
{
    return colour.IsOk() && colour.Red() == 1 && colour.Green() == 1 && colour.Blue() == 1;
}

// An unset colour and the reserved mark both end as the keyword transparent, so a background
// declaration always gets a value. Callers need not test the colour first.
wxString ColourCSS(const wxColour& colour)
{
    return IsTransparent(colour) || !colour.IsOk() ? wxString(wxS("transparent")) : RGB2String(colour);
}

// The text must bring its own semicolon, since only the indent and the line end are added.
wxString Declaration(const wxString& text)
{
    return wxS("   ") + text + kLineEnd;
}

// The gradient kind of a stored gradient style: the three last styles of
// the rows are the gradient painter's 20 to 22.
int GradientKind(int style)
{
    // Styles 0 to 13 pass through unchanged and later ones skip six numbers: 14 becomes 20 and 16
    // becomes 22.
    return style <= 13 ? style : style + 6;
}

// The width is written as it comes, so callers bound it first. A width of 0 still gives a full
// declaration, which lets a rule take away a border instead of leaving it to the rest of the
// cascade.
wxString BorderLine(int width, const wxColour& colour, int style)
{
    return wxString::Format("   border: %dpx %s %s;\r\n", width, RGB2String(colour), CBorder::GetStyleName(style));
}
} // namespace

// The names go through AddIfUnique because several menus may share one list. The plug-in call from
// GetDocumentReadyScript needs jQuery and the panel script.
void CWebPanelMenu::IncludeResource(wxArrayString& files)
{
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    // Easing 0 needs no extra effects script, so pages without a special easing are spared the
    // file.
    if (m_easing != 0)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
    AddIfUnique(files, wxS("bz.panel.min.js"));
}

void CWebPanelMenu::IncludeFonts(wxArrayString& fonts)
{
    if (!m_strFontFamily.empty())
        AddIfUnique(fonts, m_strFontFamily);
}

wxString CWebPanelMenu::GetHeaderHTML()
{
    return wxString();
}

// Works out the inner size of the button from its outer box, for the inline style in WriteHTMLCode
// and for GetBreakPointCSS. CSS adds padding and border outside the width, so they have to come
// off here. With width 200, border 1, no margins and a 32 pixel icon on the left at offset 10, the
// result is 200 - 2 - 42 = 156.
wxSize CWebPanelMenu::ContentSize(int width, int height, const wxSize& icon, int borderWidth) const
{
    // The sums run in 64 bits so that extreme stored sizes or margins can't overflow before the
    // clamp at the end.
    long long w = static_cast<long long>(width) - 2LL * borderWidth - m_nMarginLeft - m_nMarginRight;
    long long h = static_cast<long long>(height) - 2LL * borderWidth - m_nMarginTop - m_nMarginBottom;
    if (!m_iconFile.empty())
    {
        // Positions 0 and 1 are left and right and cost width; 2 and 3 are top and bottom and cost
        // height. The icon's padding in GetCSS uses the same sum of offset and icon size, so both
        // places must change together.
        if (m_iconPosition == 0 || m_iconPosition == 1)
            w -= static_cast<long long>(m_iconOffset) + icon.x;
        else if (m_iconPosition == 2 || m_iconPosition == 3)
            h -= static_cast<long long>(m_iconOffset) + icon.y;
    }
    // A box smaller than its borders, margins and icon has no room at all.
    return wxSize(static_cast<int>(std::clamp(w, 0LL, 1000000LL)), static_cast<int>(std::clamp(h, 0LL, 1000000LL)));
}

// Turns the free text of the panel width into a CSS length that can't break out of its
// declaration. "100 %" gives 100%, "20vw" gives 20px, and "auto" or an empty text gives 250px. A
// minus sign is no digit, so "-5px" also falls back to 250px.
wxString CWebPanelMenu::PanelWidthCSS() const
{
    // A number, then at most one of the units CSS sizes here may carry;
    // anything else after the number is dropped.
    const wxString text = m_panelWidth.Strip(wxString::both);
    size_t i = 0;
    wxString number;
    // Only the first point belongs to the number. "12.5.3em" stops at the second point, and since
    // ".3em" is no known unit the result is 12.5px.
    while (i < text.length() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == '.' && number.Find('.') == wxNOT_FOUND)))
        number += text[i++];
    // A number may not end in a point: "250." becomes 250, and a lone "." becomes empty and takes
    // the default below.
    while (!number.empty() && number.Last() == '.')
        number.RemoveLast();
    // More than 12 characters is taken as no usable width rather than being cut, which would
    // change its value.
    if (number.empty() || number.length() > 12)
        return wxS("250px");
    const wxString unit = text.Mid(i).Strip(wxString::both);
    for (const wxChar* allowed : {wxS("px"), wxS("%"), wxS("em"), wxS("pt")})
    {
        // The comparison is exact and case-sensitive, so "EM" is not taken as em and the number
        // ends up in pixels.
        if (unit == allowed)
            return number + unit;
    }
    return number + wxS("px");
}

// Writes the button link and, after it, the list that the plug-in call works with. The id suffix
// _markup ties three places together: the link's fragment, the id of the list's div and the
// selectors in GetCSS. When bare is set, the designer's own text before and after the tag is left
// out.
void CWebPanelMenu::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    const wxString id = ToSafeAttribute(m_strID);
    const wxSize size = ContentSize(m_rect.width, m_rect.height, MeasureIcon(), std::max(0, m_nBorderWidth));
    wxString html;
    if (!bare)
        html << m_strBeforeTag;
    // The fragment is the list's id as a URL writes it; the plug-in reads it back.
    html << wxS("<a href=\"#") << ToSafeAttribute(URLEncode(m_strID + wxS("_markup"))) << wxS("\" id=\"") << id << wxS("\" style=\"line-height:")
         << ToString(size.y) << wxS("px;width:") << ToString(size.x) << wxS("px;height:") << ToString(size.y)
         << wxS("px\">") << (m_buttonText.empty() ? wxString(wxS("&nbsp;")) : EscapeText(m_buttonText))
         << wxS("</a>") << kLineEnd;
    html << wxS("<div id=\"") << id << wxS("_markup\">") << kLineEnd << wxS("<ul>") << kLineEnd;
    for (const wxString& entry : m_arrItems)
    {
        // The fields are read by index, so Split has to deliver every one of them, empty where the
        // entry gives nothing.
        const wxArrayString fields = MenuItemString::Split(entry);
        wxString url = fields[MenuItemString::URL];
        html << wxS("   <li><a href=\"") << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url)))) << wxS("\"");
        // Target and title are left out when empty, so the browser's defaults apply.
        if (!fields[MenuItemString::Target].empty())
            html << wxS(" target=\"") << ToSafeAttribute(fields[MenuItemString::Target]) << wxS("\"");
        if (!fields[MenuItemString::Title].empty())
            html << wxS(" title=\"") << ToSafeAttribute(fields[MenuItemString::Title]) << wxS("\"");
        // GetCSS adds the selector for this class under the same m_bHoverCurrentPage flag; one
        // without the other has no effect.
        if (m_bHoverCurrentPage && IsCurrentPage(url))
            html << wxS(" class=\"active\"");
        html << wxS(">") << EscapeText(fields[MenuItemString::Text]) << wxS("</a></li>") << kLineEnd;
    }
    html << wxS("</ul>") << kLineEnd << wxS("</div>") << kLineEnd;
    if (!bare)
        html << m_strAfterTag;
    out.Append(html);
}

// Builds the statement that turns the button into a panel opener, addressing the link by the id
// WriteHTMLCode gave it.
wxString CWebPanelMenu::GetDocumentReadyScript()
{
    static const wxChar* const positions[] = {wxS("left"), wxS("right"), wxS("top"), wxS("bottom")};
    // Only 0 and 1 are known display modes; another stored number gives an empty string, and so
    // does a position outside 0 to 3. The range test also guards the array index.
    const wxString display = m_displayMode == 1 ? wxS("overlay") : m_displayMode == 0 ? wxS("push") : wxS("");
    const wxString position = m_panelPosition >= 0 && m_panelPosition <= 3 ? positions[m_panelPosition] : wxS("");
    wxString script;
    // The id is escaped as a CSS identifier first and as script text second. A backslash from the
    // first step has to be doubled by the second, or the script string would swallow it and the
    // selector would miss the button.
    script << wxS("   $(\"#") << EscapeJSString(EscapeCSSIdentifier(m_strID)) << wxS("\").panel({animate: ")
           << (m_nAnimation != 0 ? wxS("true") : wxS("false")) << wxS(", animationDuration: ")
           << ToString(std::max(0, m_nAnimationDuration)) << wxS(", animationEasing: '")
           << EscapeJSString(GetPublishedEasing(m_easing)) << wxS("', dismissible: ")
           << (m_dismissible ? wxS("true") : wxS("false")) << wxS(", display: '") << display << wxS("', position: '")
           << position << wxS("'});") << kLineEnd;
    return script;
}

// Copies the files the links point to and then the icon. The result is true even if a copy fails,
// so a missing file doesn't stop the publishing, and the force argument has no influence.
bool CWebPanelMenu::CopyObjectSpecificFiles(wxString& folder, bool /*force*/)
{
    for (const wxString& entry : m_arrItems)
    {
        wxString url = MenuItemString::Get(entry, MenuItemString::URL);
        CopyLinkedFile(folder, url);
    }
    // An icon given as a web address stays where it is; only a file that exists on disk is copied.
    if (!m_iconFile.empty() && !IsURL(m_iconFile) && wxFileName::FileExists(m_iconFile))
    {
        wxString target = folder;
        const wxString sub = PrepareImagesFolder(folder, m_iconFile);
        // The separator is added only where it is lacking, so a folder with or without a final
        // slash gives the same path.
        if (!target.EndsWith("/"))
            target += "/";
        if (!sub.empty())
            target << sub << "/";
        target << StripFileName(m_iconFile);
        wxLogNull quiet; // a missing or unreadable icon is simply not copied
        // The last argument lets the copy replace an icon left by an earlier publish.
        wxCopyFile(m_iconFile, target, true);
    }
    return true;
}

// The order of the rules matters: button and links first share one look, then the hover look
// follows, and later rules take back what the links in the panel shouldn't have. The icon comes
// last as a pseudo-element of the button.
wxString CWebPanelMenu::GetCSS()
{
    const wxSize icon = MeasureIcon();
    const wxString name = EscapeCSSIdentifier(m_strID);
    const wxString button = wxS("#bz_") + name;
    const wxString markup = wxS("#") + name + wxS("_markup");
    const int borderWidth = std::clamp(m_nBorderWidth, 0, 999);
    // Builds the fill for the normal and the hover state from one fill type: 0 is a plain colour,
    // 1 a gradient of two colours, 2 a named gradient. The plain colour stands before the
    // gradient, so a browser that can't read the gradient still shows a fill. An unknown gradient
    // name gives no declaration.
    auto background = [&](const wxColour& colour, const wxColour& second, const wxString& gradientName) {
        wxString css;
        if (m_nFillType == 0 || m_nFillType == 1)
        {
            css << Declaration(wxS("background-color: ") + ColourCSS(colour) + wxS(";"));
            if (m_nFillType == 1 && colour.IsOk() && second.IsOk())
            {
                CGradientColor gradient;
                gradient.AddColor(colour, 0.0);
                gradient.AddColor(second, 1.0);
                css << gradient.GetCSS(GradientKind(m_nGradientStyle));
            }
        }
        else if (m_nFillType == 2)
        {
            if (const CGradientColor* gradient = CBriselApp::GetGradientColor(gradientName))
            {
                if (gradient->GetCount() > 0 && gradient->GetColor(0).IsOk())
                    css << Declaration(wxS("background-color: ") + RGB2String(gradient->GetColor(0)) + wxS(";"));
                css << gradient->GetCSS(GradientKind(m_nGradientStyle));
            }
        }
        return css;
    };
    auto open = [](const wxString& selector) { return selector + kLineEnd + wxS("{") + kLineEnd; };
    const wxString close = wxS("}") + kLineEnd;
    // Starts with a comma because it is appended to complete selector lists. It gives the link of
    // the current page the hover look without a rule of its own.
    const wxString active = m_bHoverCurrentPage ? wxS(", ") + markup + wxS(" li .active") : wxString();
    wxString css;

    css << open(button + wxS(" a, ") + markup + wxS(" li a")) << Declaration(wxS("display: block;"))
        << Declaration(wxS("color: ") + RGB2String(m_colText) + wxS(";"))
        << BorderLine(m_nBorderStyle == 0 ? 0 : borderWidth, m_colBorder, m_nBorderStyle);
    if (m_nBorderRadius != 0)
    {
        // Without a border style the radius is written as 0.
        const int radius = m_nBorderStyle == 0 ? 0 : std::clamp(m_nBorderRadius, 0, 999);
        css << wxString::Format("   -moz-border-radius: %dpx;\r\n   -webkit-border-radius: %dpx;\r\n   border-radius: "
                                "%dpx;\r\n",
                                radius, radius, radius);
    }
    css << background(m_colFill, m_colFill2, m_strGradientName)
        << Declaration(wxS("font-family: ") + GetFontFamilyStack(m_strFontFamily, true) + wxS(";"))
        << GetFontWeightCSS(m_bBold, false) << wxString::Format("   font-size: %spx;\r\n", PointToPixel(m_nFontSize))
        << Declaration(m_bItalic ? wxS("font-style: italic;") : wxS("font-style: normal;"))
        << Declaration(m_nHorizontalAlign == 1   ? wxS("text-align: center;")
                       : m_nHorizontalAlign == 2 ? wxS("text-align: right;")
                                                 : wxS("text-align: left;"))
        << Declaration(m_bUnderline ? wxS("text-decoration: underline;") : wxS("text-decoration: none;"))
        << Declaration(wxS("vertical-align: middle;"));
    if (m_nShadowOffsetX != 0 || m_nShadowOffsetY != 0 || m_nShadowBlur != 0)
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    css << close;

    const wxString animation = GetAnimationCSS();
    if (m_nMarginLeft != 0 || m_nMarginTop != 0 || m_nMarginRight != 0 || m_nMarginBottom != 0 || !animation.empty())
        css << open(button) << animation << close;

    // Hover and current page share this rule. Font, alignment and shadow are not repeated, as they
    // carry over from the shared rule above.
    css << open(button + wxS(" a:hover, ") + markup + wxS(" li a:hover") + active)
        << Declaration(wxS("color: ") + RGB2String(m_textColorHover) + wxS(";"))
        << background(m_bkColorHover, m_gradientColorHover, m_gradientNameHover)
        << BorderLine(borderWidth, m_borderColorHover, m_nBorderStyle) << close;

    // The list stays hidden in the page; it only supplies the links.
    css << open(markup) << Declaration(wxS("display: none;")) << Declaration(wxS("margin: 0;"))
        << Declaration(wxS("padding: 0;")) << close;
    css << open(markup + wxS(" ul")) << Declaration(wxS("list-style: none;"))
        << Declaration(wxS("list-style-type: none;")) << Declaration(wxS("margin: 0;")) << Declaration(wxS("padding: 0;"))
        << close;
    css << open(markup + wxS(" li")) << close;
    // The hover and active selectors are named again on purpose. They outweigh a plain "li a", so
    // without them the full border of the hover rule would return whenever the pointer is over a
    // link.
    css << open(markup + wxS(" li a, ") + markup + wxS(" li a:hover") + active);
    if (m_linkPaddingTop != 0 || m_linkPaddingRight != 0 || m_linkPaddingBottom != 0 || m_linkPaddingLeft != 0)
        css << Declaration(wxS("padding: ") + ToString(m_linkPaddingTop) + wxS("px ") + ToString(m_linkPaddingRight) +
                           wxS("px ") + ToString(m_linkPaddingBottom) + wxS("px ") + ToString(m_linkPaddingLeft) +
                           wxS("px;"));
    // First removes all four borders, then gives back the bottom one, which leaves a single line
    // under each link.
    css << Declaration(wxS("border-width: 0;"))
        << Declaration(wxS("border-bottom-width: ") + ToString(borderWidth) + wxS("px;"))
        << Declaration(wxS("border-radius: 0;")) << GetPrefixedCSS(wxS("box-shadow: none")) << close;

    // Styles the element with the _panel suffix, not the _markup div. Absolute comes before fixed
    // so that a browser without fixed keeps a usable value.
    css << open(wxS("#") + name + wxS("_panel")) << Declaration(wxS("background-color: ") + ColourCSS(m_colFill) + wxS(";"))
        << Declaration(wxS("display: none;")) << Declaration(wxS("position: absolute;"))
        << Declaration(wxS("position: fixed;"));
    // Side panels take the full height and the designer's width; other positions span the full
    // width and ignore m_panelWidth.
    if (m_panelPosition == 0 || m_panelPosition == 1)
        css << Declaration(wxS("top: 0;")) << Declaration(wxS("height: 100%;"))
            << Declaration(wxS("width: ") + PanelWidthCSS() + wxS(";"));
    else
        css << Declaration(wxS("width: 100%;"));
    css << Declaration(wxS("z-index: 9999;"));
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << close;
    css << GetTransitionCSS(false);

    if (!m_iconFile.empty())
    {
        const int w = icon.x, h = icon.y, o = m_iconOffset;
        const wxString id = wxS("#") + name;
        css << open(id);
        // The button is the frame of its icon.
        css << Declaration(wxS("position: relative;"));
        switch (m_iconPosition)
        {
        // With a 32 pixel icon and offset 10 this is 42, the same amount ContentSize took from the
        // width, so the button's outer size stays the same.
        case 0: css << Declaration(wxS("padding-left: ") + ToString(w + o) + wxS("px;")); break;
        case 1: css << Declaration(wxS("padding-right: ") + ToString(w + o) + wxS("px;")); break;
        case 2: css << Declaration(wxS("padding-top: ") + ToString(h + o) + wxS("px;")); break;
        case 3: css << Declaration(wxS("padding-bottom: ") + ToString(h + o) + wxS("px;")); break;
        default: break;
        }
        css << close;
        wxString path;
        // Image addresses count from the style sheet's own place, not from the page. An external
        // sheet in a subfolder therefore has to climb one level first: an icon in "images" becomes
        // "../images/icon.png". The name "x.css" only serves to ask for the folder of style
        // sheets.
        const bool externalStyles = m_pDoc ? m_pDoc->m_bExternalStyleSheet : GetAppSettings().m_bExternalStyleSheet;
        if (externalStyles && !CBriselApp::GetPublishSubFolder(wxS("x.css")).empty())
            path << wxS("../");
        const wxString sub = CBriselApp::GetPublishSubFolder(m_iconFile);
        if (!sub.empty())
            path << sub << wxS("/");
        path << URLEncode(StripFileName(m_iconFile));
        // A pseudo-element appears only if it has content, even an empty one. Its absolute
        // position counts from the button, which was made relative above.
        css << open(id + wxS(":after")) << Declaration(wxS("content: \"\";")) << Declaration(wxS("display: block;"))
            << Declaration(wxS("position: absolute;"));
        if (m_iconPosition == 0 || m_iconPosition == 1)
            css << Declaration(wxS("top: 50%;"));
        else if (m_iconPosition == 2 || m_iconPosition == 3)
            css << Declaration(wxS("left: 50%;"));
        // Right and bottom icons stand inside the button, at their offset
        // from its edge, as on the canvas.
        switch (m_iconPosition)
        {
        case 0: css << Declaration(wxS("left: ") + ToString(o) + wxS("px;")); break;
        case 1: css << Declaration(wxS("right: ") + ToString(o) + wxS("px;")); break;
        case 2: css << Declaration(wxS("top: ") + ToString(o) + wxS("px;")); break;
        case 3: css << Declaration(wxS("bottom: ") + ToString(o) + wxS("px;")) << Declaration(wxS("top: auto;")); break;
        default: break;
        }
        css << Declaration(wxS("width: ") + ToString(w) + wxS("px;"))
            << Declaration(wxS("height: ") + ToString(h) + wxS("px;"));
        // Together with the 50% above this centres the icon across its side: a height of 32 gives
        // a margin of -16. Odd sizes round down, so 33 also gives 16.
        if (m_iconPosition == 0 || m_iconPosition == 1)
            css << Declaration(wxS("margin-top: -") + ToString(h / 2) + wxS("px;"));
        else if (m_iconPosition == 2 || m_iconPosition == 3)
            css << Declaration(wxS("margin-left: -") + ToString(w / 2) + wxS("px;"));
        css << Declaration(wxS("background-repeat: no-repeat;"))
            << Declaration(wxS("background-position: center center;"))
            << Declaration(wxS("background-image: url('") + EscapeCSSString(path, '\'') + wxS("');")) << close;
    }
    return css;
}

// Runs the breakpoint's box through the same ContentSize as the page itself, so icon, border and
// margins are deducted alike. The maximum width and the orientation don't enter the result.
wxString CWebPanelMenu::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    const wxSize size = ContentSize(width, height, MeasureIcon(), std::max(0, m_nBorderWidth));
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd
        << Declaration(wxS("line-height: ") + ToString(size.y) + wxS("px;"))
        << Declaration(wxS("width: ") + ToString(size.x) + wxS("px;"))
        << Declaration(wxS("height: ") + ToString(size.y) + wxS("px;")) << wxS("}") << kLineEnd;
    return css;
}
