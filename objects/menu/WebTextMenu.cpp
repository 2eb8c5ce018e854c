// CWebTextMenu: the record, copying, the minimum size, the canvas drawing,
// the published HTML, CSS and breakpoint rule and the published files.
//
// Every designer text lands escaped for its place: the captions as element
// text, links, targets, titles and delimiters as attributes or text, the
// name as a CSS identifier; a font family reaches the style sheet only as
// letters, digits, blanks, "-", "_" and ".".
#include "objects/menu/WebTextMenu.h"
#include "objects/menu/MenuRanges.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuFontName.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dc.h>

#include <algorithm>

// Keeps a row or column of delimited text links, draws it on the designer canvas and writes it out
// as HTML and CSS. The items are single strings that MenuItemString takes apart at each use, so no
// parsed copy has to be kept in step. Sizes, drawing and published spacing are all measured with
// GetItemFont. Draw and WriteHTMLCode store the width of a blank in m_nSpace, while GetCSS and
// GetBreakPointCSS only read it, so one of the two writers has to run first for the published gap
// to fit the current font.
wxIMPLEMENT_DYNAMIC_CLASS(CWebTextMenu, CWebNavigationBar);

namespace
{
const wxString kCrLf = wxS("\r\n");

} // namespace

CWebTextMenu::CWebTextMenu()
{
    CommonConstruct();
}

CWebTextMenu::CWebTextMenu(const wxRect& rect) : CWebNavigationBar(rect)
{
    CommonConstruct();
}

CWebTextMenu::~CWebTextMenu() = default;

// Both constructors come through here. The delimiter flag and the underline mode have no
// initialisers in the class, so a further constructor that skipped this call would leave them
// undefined.
void CWebTextMenu::CommonConstruct()
{
    m_arrItems.Clear();
    // Each default item is its caption followed by four "|", so link, target and title start out
    // empty and the readers still find their fields.
    for (int i = 1; i <= 4; ++i)
        m_arrItems.Add(wxString::Format("Link %d||||", i));
    m_bRenderDirty = true;
    m_nLayout = 0;
    m_strDelimiterStart = "[";
    m_strDelimiterEnd = "]";
    m_colDelimiter = *wxBLACK;
    m_bIncludeDelimiters = false;
    m_nUnderlineMode = 1;
    m_nFillType = FillTransparent;
    // Only a starting value, used until Draw or WriteHTMLCode measures the real width of a blank.
    m_nSpace = 2;
}

// An invalid colour leaves the delimiters as they are, while family and size are taken over
// without a check. GetItemFont limits the size later, when a font is made from it.
void CWebTextMenu::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    m_nFontSize = size;
    m_strFontFamily = family;
    m_bRenderDirty = true;
    if (colour.IsOk())
        m_colDelimiter = colour;
    Invalidate();
}

wxString CWebTextMenu::GetName()
{
    return "TextMenu";
}

int CWebTextMenu::GetImageIndex()
{
    return 25;
}

int CWebTextMenu::GetHorizontalAlign()
{
    return m_nHorizontalAlign;
}

int CWebTextMenu::GetVerticalAlign()
{
    return m_nVerticalAlign;
}

int CWebTextMenu::GetAssetCount()
{
    return 0;
}

void CWebTextMenu::IncludeResource(wxArrayString& /*files*/)
{
}

wxString CWebTextMenu::GetDocumentReadyScript()
{
    return wxString();
}

void CWebTextMenu::SerializeFileContents(wxSerialize& /*ar*/)
{
}

void CWebTextMenu::ResizeRectTracker()
{
}

void CWebTextMenu::GetStyleClasses(wxArrayString& classes)
{
    // An empty name is held back so that the list gets no blank class.
    if (!m_strCssClass.empty())
        AddIfUnique(classes, m_strCssClass);
}

void CWebTextMenu::GetGeneratedImageNames(wxArrayString& /*names*/)
{
    // A text menu publishes no pictures of its own.
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebTextMenu::Serialize(wxSerialize& ar)
{
    // The bar's fields come first in the record; if they fail, nothing of this class is read or
    // written.
    if (!CWebNavigationBar::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        // The order here and in the reading branch below must stay the same, because the fields
        // carry no names or tags. There is also no version test, so a field added on one side
        // alone would shift everything stored after it.
        ar << m_strDelimiterStart << m_strDelimiterEnd << m_bIncludeDelimiters << m_bBold << m_bItalic
           << m_nUnderlineMode;
        SerializeColor(ar, m_colDelimiter);
        return ar.IsOk();
    }
    ar >> m_strDelimiterStart >> m_strDelimiterEnd >> m_bIncludeDelimiters >> m_bBold >> m_bItalic >>
        m_nUnderlineMode;
    SerializeColor(ar, m_colDelimiter);
    // A stored mode outside 0 to 2 is pulled to the nearest end, so 7 becomes 2 (underlined on
    // hover only).
    m_nUnderlineMode = std::clamp(m_nUnderlineMode, 0, 2);
    // The record just read may name another background file, so a picture decoded for the old one
    // must not be drawn again.
    m_BackgroundCache = wxImage();
    return ar.IsOk();
}

void CWebTextMenu::ClampStoredNumbers()
{
    CWebNavigationBar::ClampStoredNumbers();
    MenuRanges::ClampFlatBackground(*this);
    // The text menu lays out across or down (1); the alignment keeps the
    // "not set" of every object.
    storedgeometry::ClampEach({{m_nUnderlineMode, 0, 2}, {m_nLayout, 0, 1}, {m_nHorizontalAlign, -1, 2}});
}

// Makes a second menu with the same settings. Without both a document and a page item the copy is
// returned without being added to a document. A new field of this class has to be added to the
// list here as well as to Serialize, or copies lose it.
CBriselObject* CWebTextMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebTextMenu* clone = new CWebTextMenu(m_rect);
    CloneBaseMembers(clone);
    CopyNavigationFields(clone);
    clone->m_strDelimiterStart = m_strDelimiterStart;
    clone->m_strDelimiterEnd = m_strDelimiterEnd;
    clone->m_bIncludeDelimiters = m_bIncludeDelimiters;
    clone->m_nUnderlineMode = m_nUnderlineMode;
    clone->m_colDelimiter = m_colDelimiter;
    clone->m_strCssClass = m_strCssClass;
    if (doc && item)
        doc->Add(item, clone);
    // The identity is copied after the name has been reset; the other way round, the reset could
    // undo part of what was copied.
    clone->ResetUniqueName();
    CopyIdentityTo(clone);
    return clone;
}

// ---- Sizes and canvas ----------------------------------------------------------------

wxFont CWebTextMenu::GetItemFont() const
{
    // The scaled size is held between 1 and 1000 so that a zero, negative or huge size still gives
    // a usable font. Only mode 1 underlines here: mode 2 underlines under the mouse, which exists
    // on the published page alone.
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(m_bItalic)
                    .Bold(m_bBold)
                    .Underlined(m_nUnderlineMode == 1));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// Adds the items up along the layout direction and takes the largest across it. Three items of 40
// x 15 with a blank of 4 need 3 * 40 + 2 * 4 + 2 = 130 by 17 in a row, and 42 by 3 * 15 + 2 + 2 =
// 49 in a column, where the gap between items is one pixel.
wxSize CWebTextMenu::CalculateMinSize()
{
    if (m_arrItems.IsEmpty())
        return wxSize(10, 10);
    const wxFont font = GetItemFont();
    int width = 0, height = 0;
    for (const wxString& item : m_arrItems)
    {
        // The delimiters are measured together with the caption, since they take up room whether
        // they are published inside or outside the link.
        const wxSize size =
            MeasureText(m_strDelimiterStart + MenuItemString::Get(item, MenuItemString::Text) + m_strDelimiterEnd, font);
        if (m_nLayout == 0)
        {
            width += size.x;
            height = std::max(height, size.y);
        }
        else
        {
            width = std::max(width, size.x);
            height += size.y;
        }
    }
    const int gaps = static_cast<int>(m_arrItems.GetCount()) - 1;
    // The gap is the font's space, as drawn and published, also before the
    // first drawing has measured it.
    const int space = MeasureText(" ", font).x;
    if (m_nLayout == 0)
        return wxSize(width + gaps * space + 2, height + 2);
    return wxSize(width + 2, height + gaps + 2);
}

// Keeps the box from becoming smaller than its items. Width and height are treated apart: the
// height is always raised to the minimum, whereas FittedWidth may leave the width below it.
void CWebTextMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize minimum = CalculateMinSize();
    wxRect fitted = rect;
    // Moving without a change of size does not mark the menu for rendering again.
    if (rect.width != m_rect.width || rect.height != m_rect.height)
        m_bRenderDirty = true;
    // Shrunk past the minimum from the left or the top, that edge stays.
    if (fitted.width < minimum.x)
    {
        // A narrow layout without room for the items there: the box the
        // layout leaves, the items wrap.
        const int width = FittedWidth(rect, minimum.x);
        fitted.width = width;
        // Restoring the old left edge belongs to the case where the width was raised to the
        // minimum. A width that stays below it keeps the position that was asked for.
        if (width >= minimum.x)
            fitted.x = m_rect.x;
    }
    if (fitted.height < minimum.y)
    {
        fitted.y = m_rect.y;
        fitted.height = minimum.y;
    }
    // This goes to CBriselObject directly and passes over any MoveTo of the navigation bar, so the
    // box fitted above is what the base object gets.
    CBriselObject::MoveTo(fitted, view);
}

void CWebTextMenu::FreeMemory()
{
    // The picture is only a cache: Draw hands it over together with the file name the next time
    // the background is painted.
    m_BackgroundCache = wxImage();
    CWebNavigationBar::FreeMemory();
}

void CWebTextMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect rect = m_rect;
    // Works on a copy, so a rectangle with negative extents is put right for drawing while m_rect
    // stays untouched.
    NormalizeRect(rect);
    if (m_nFillType != FillTransparent)
    {
        // The colour goes under the image as well, so it shows wherever the image leaves the box
        // uncovered or no file is named.
        FillSolidRect(dc, rect, m_colFill.IsOk() ? m_colFill : *wxWHITE);
        wxString file = m_strReservedText;
        if (m_nFillType == FillImage && !file.empty())
            DrawBackgroundImageEx(dc, rect, m_BackgroundCache, file);
    }
    const wxFont font = GetItemFont();
    dc->SetFont(font);
    m_nSpace = MeasureText(" ", font).x;
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int startWidth = m_strDelimiterStart.empty() ? 0 : MeasureText(m_strDelimiterStart, font).x;
    const int endWidth = m_strDelimiterEnd.empty() ? 0 : MeasureText(m_strDelimiterEnd, font).x;
    const wxColour delimiter = m_colDelimiter.IsOk() ? m_colDelimiter : *wxBLACK;
    int x = rect.x, y = rect.y;
    // x and y hold the place of the next piece of text without the alignment offset, which is
    // added only in the drawing calls. That lets a column go back to rect.x after each item and
    // work out a new offset for the next one.
    for (const wxString& item : m_arrItems)
    {
        const wxString text = MenuItemString::Get(item, MenuItemString::Text);
        wxString url = MenuItemString::Get(item, MenuItemString::URL);
        int offset = 0;
        // Only a column is aligned item by item. In a box 200 wide, an item 80 wide with its
        // delimiters is shifted by 60 when centred and by 120 when set right; -1 and 0 both stay
        // left.
        if (m_nLayout == 1 && (m_nHorizontalAlign == 1 || m_nHorizontalAlign == 2))
        {
            const int whole = MeasureText(m_strDelimiterStart + text + m_strDelimiterEnd, font).x;
            offset = m_nHorizontalAlign == 2 ? rect.width - whole : (rect.width - whole) / 2;
        }
        if (startWidth)
        {
            dc->SetTextForeground(delimiter);
            dc->DrawText(m_strDelimiterStart, x + offset, y);
            x += startWidth;
        }
        // The item that leads to the page being edited is shown in the hover colour, as the
        // "active" class does on the published page.
        const bool current = m_bHoverCurrentPage && IsCurrentPage(url);
        const wxColour& colour = current ? m_colTextHover : m_colText;
        dc->SetTextForeground(colour.IsOk() ? colour : *wxBLACK);
        dc->DrawText(text, x + offset, y);
        const wxSize size = MeasureText(text, font);
        x += size.x;
        if (endWidth)
        {
            dc->SetTextForeground(delimiter);
            dc->DrawText(m_strDelimiterEnd, x + offset, y);
            x += endWidth;
        }
        if (m_nLayout == 0)
            x += m_nSpace;
        else
        {
            // The one pixel between lines is the same gap that CalculateMinSize counts and GetCSS
            // writes as the bottom margin.
            y += size.y + 1;
            x = rect.x;
        }
    }
    // Takes the local font out of the device context before it goes out of scope.
    dc->SetFont(wxNullFont);
}

// ---- Output --------------------------------------------------------------------------

void CWebTextMenu::WriteHTMLCode(CPageBuffer& out, bool innerOnly)
{
    // Measured again here because a menu can be published without having been drawn; GetCSS takes
    // its margin from this value.
    m_nSpace = MeasureText(" ", GetItemFont()).x;
    const wxString start = m_strDelimiterStart.empty() ? wxString() : ToSafeAttribute(m_strDelimiterStart);
    const wxString end = m_strDelimiterEnd.empty() ? wxString() : ToSafeAttribute(m_strDelimiterEnd);
    wxString html;
    // With innerOnly the surrounding box is left out here and at the end under the same test, so
    // the tags stay balanced. The style rules look the menu up by its id, so whoever asks for the
    // inner part has to supply an element with that id.
    if (!innerOnly)
    {
        html << m_strBeforeTag << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute");
        if (!m_bVisible)
            html << wxS(";visibility:hidden");
        // Size is written as plain numbers, but left, top and z-index stay in the text as
        // placeholders.
        html << wxS(";left:$LEFT$px;top:$TOP$px;width:") << ToString(m_rect.width) << wxS("px;height:")
             << ToString(m_rect.height) << wxS("px;z-index:$Z_INDEX$\"");
        if (!m_strInsideTag.empty())
            html << wxS(" ") << m_strInsideTag;
        html << wxS(">") << kCrLf;
    }
    for (const wxString& item : m_arrItems)
    {
        const wxArrayString fields = MenuItemString::Split(item);
        wxString url = fields[MenuItemString::URL];
        const wxString link = ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url))));
        html << wxS("<span>");
        // The delimiters stand either outside the link, where they take the box colour and cannot
        // be clicked, or inside it, where they share its colour, underline and hover. The flag is
        // tested in pairs around the link, so exactly one pair is written.
        if (!m_bIncludeDelimiters)
            html << start;
        html << wxS("<a href=\"") << link << wxS("\"");
        if (m_bHoverCurrentPage && IsCurrentPage(url))
            html << wxS(" class=\"active\"");
        const wxString& target = fields[MenuItemString::Target];
        if (!target.empty())
            html << wxS(" target=\"") << ToSafeAttribute(target) << wxS("\"");
        const wxString& title = fields[MenuItemString::Title];
        if (!title.empty())
            html << wxS(" title=\"") << ToSafeAttribute(title) << wxS("\"");
        html << wxS(">");
        if (m_bIncludeDelimiters)
            html << start;
        html << HtmlEncodeTextEx(fields[MenuItemString::Text], false);
        if (m_bIncludeDelimiters)
            html << end;
        html << wxS("</a>");
        if (!m_bIncludeDelimiters)
            html << end;
        html << wxS("</span>");
        // The line break is kept out of a row, because white space between inline elements would
        // show as an extra blank on top of the margin.
        if (m_nLayout == 1)
            html << kCrLf;
    }
    if (!innerOnly)
        html << wxS("</div>") << m_strAfterTag;
    out.Append(html);
}

wxString CWebTextMenu::GetCSS()
{
    const wxString N = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    css << N << kCrLf << wxS("{") << kCrLf;
    if (m_nFillType == FillSolid)
        css << wxS("   background: ") << RGB2String(m_colFill.IsOk() ? m_colFill : *wxWHITE) << wxS(";") << kCrLf;
    else if (m_nFillType == FillImage && !m_strReservedText.empty())
    {
        const wxString& file = m_strReservedText;
        wxString address;
        if (IsURL(file))
        {
            // Unquoted in url(): nothing may end it early.
            address = EncodeURL(file);
            // Example: "a(1).png" at the end of an address becomes "a%281%29.png", so its bracket
            // does not close url().
            address.Replace(wxS("("), wxS("%28"));
            address.Replace(wxS(")"), wxS("%29"));
            address.Replace(wxS("'"), wxS("%27"));
            address.Replace(wxS(";"), wxS("%3B"));
        }
        else
        {
            // A local file is addressed where publishing puts it: the sub folder, if there is one,
            // and the bare file name without its path on the designer's disk.
            const wxString sub = CBriselApp::GetPublishSubFolder(file);
            address = (sub.empty() ? wxString() : sub + wxS("/")) + URLEncode(StripFileName(file));
        }
        static const char* const repeats[] = {"repeat", "repeat-x", "repeat-y", "no-repeat"};
        static const char* const across[] = {"left ", "center ", "right "};
        static const char* const down[] = {"top", "center", "bottom"};
        // The three indexes are limited to their tables, so an out-of-range stored number picks
        // the nearest entry instead of reading past the end.
        css << wxS("   background-image:url(") << address << wxS(");") << kCrLf
            << wxS("   background-repeat:") << repeats[std::clamp(m_nImageRepeat, 0, 3)] << wxS(";") << kCrLf
            << wxS("   background-position:") << across[std::clamp(m_nImageHorizontalPos, 0, 2)]
            << down[std::clamp(m_nImageVerticalPos, 0, 2)] << wxS(";") << kCrLf;
    }
    // The box itself takes the delimiter colour. The links get their own colour in the " a" rule
    // further down, so this one reaches only the text outside them.
    css << wxS("   color: ") << RGB2String(m_colDelimiter.IsOk() ? m_colDelimiter : *wxBLACK) << wxS(";") << kCrLf;
    css << wxS("   font-family: ") << GetFontFamilyStack(MenuFontFamilyForCSS(m_strFontFamily), false) << wxS(";") << kCrLf;
    css << GetFontWeightCSS(m_bBold, false);
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kCrLf;
    css << GetOpacityCSS(m_nOpacity, false);
    css << (m_bItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kCrLf;
    css << wxS("   margin: 0;") << kCrLf << wxS("   padding: 0;") << kCrLf;
    if (m_nLayout == 1)
    {
        const wxString align = m_nHorizontalAlign == 2 ? wxS("right") : (m_nHorizontalAlign == 1 ? wxS("center") : wxS("left"));
        css << wxS("   text-align: ") << align << wxS(";") << kCrLf;
    }
    css << GetAnimationCSS();
    css << wxS("}") << kCrLf;
    // Mode 0 underlines in neither state, 1 in both, and 2 has no line at rest but one under the
    // mouse.
    const wxString linkDecoration =
        m_nUnderlineMode == 1 ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;");
    const wxString hoverDecoration = m_nUnderlineMode == 1 || m_nUnderlineMode == 2
                                         ? wxS("   text-decoration: underline;")
                                         : wxS("   text-decoration: none;");
    css << N << wxS(" a") << kCrLf << wxS("{") << kCrLf << wxS("   color: ")
        << RGB2String(m_colText.IsOk() ? m_colText : *wxBLACK) << wxS(";") << kCrLf << linkDecoration << kCrLf
        << wxS("}") << kCrLf;
    const wxString hover = RGB2String(m_colTextHover.IsOk() ? m_colTextHover : *wxBLACK);
    css << N << wxS(" a:hover") << kCrLf << wxS("{") << kCrLf << wxS("   color: ") << hover << wxS(";") << kCrLf
        << hoverDecoration << kCrLf << wxS("}") << kCrLf;
    // An id with a class outranks the id with an element name in the " a" rule, so the current
    // page's link gets the hover look whatever the order of the rules.
    if (m_bHoverCurrentPage)
        css << N << wxS(" .active") << kCrLf << wxS("{") << kCrLf << wxS("   color: ") << hover << wxS(";") << kCrLf
            << hoverDecoration << kCrLf << wxS("}") << kCrLf;
    css << N << wxS(" span") << kCrLf << wxS("{") << kCrLf;
    if (m_nLayout == 0)
    {
        // The gap is a margin on one side of each item: right of it normally, left of it when the
        // menu is aligned right. With a blank of 4 this gives "0px 4px 0px 0px" or "0px 0px 0px
        // 4px".
        const int space = std::max(0, m_nSpace);
        css << wxS("   margin: 0px ") << ToString(m_nHorizontalAlign != 2 ? space : 0) << wxS("px 0px ")
            << ToString(m_nHorizontalAlign == 2 ? space : 0) << wxS("px;") << kCrLf;
    }
    else
    {
        css << wxS("   display: block;") << kCrLf << wxS("   margin: 0px 0px 1px 0px;") << kCrLf;
        // Capitals and descenders are both in the sample, so the line height fits any caption of
        // the font. Nothing is written when measuring gives no height.
        const int height = MeasureText("Yy", GetItemFont()).y;
        if (height > 0)
            css << wxS("   line-height: ") << ToString(height) << wxS("px;") << kCrLf;
    }
    css << wxS("}") << kCrLf;
    css << GetTransitionCSS(false);
    return css;
}

bool CWebTextMenu::IsResponsive()
{
    return m_nLayout == 2;
}

wxString CWebTextMenu::GetBreakPointCSS(int /*width*/, int /*height*/, int maxWidth, int /*orientation*/)
{
    // The rule is written for breakpoints up to and including 320 pixels: a maxWidth of 320 gets
    // it, 480 gets an empty string.
    if (m_nLayout != 2 || PageThreshold < maxWidth)
        return wxString();
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << wxS(" span") << kCrLf << wxS("{") << kCrLf
        << wxS("   display: block;") << kCrLf << wxS("   margin: 0 0 ") << ToString(std::max(0, m_nSpace))
        << wxS("px 0;") << kCrLf;
    const int height = MeasureText("Yy", GetItemFont()).y;
    if (height > 0)
        css << wxS("   line-height: ") << ToString(height) << wxS("px;") << kCrLf;
    css << wxS("}") << kCrLf;
    return css;
}

// Publishes the files that the links point to and then the background image. Only the image
// decides the result; a link's file that could not be copied does not stop the others. An image
// given as a web address is linked in the style sheet and has nothing to copy.
bool CWebTextMenu::CopyObjectSpecificFiles(wxString& folder, bool /*modifiedOnly*/)
{
    for (const wxString& item : m_arrItems)
    {
        wxString url = MenuItemString::Get(item, MenuItemString::URL);
        CopyLinkedFile(folder, url);
    }
    if (m_nFillType == FillImage && !m_strReservedText.empty() && !IsURL(m_strReservedText))
        return PublishFile(folder, m_strReservedText);
    return true;
}
