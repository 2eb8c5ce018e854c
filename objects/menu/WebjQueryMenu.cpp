// CWebjQueryMenu: its record, copying, theme look, canvas drawing and
// fitting, and its published list, style rules and set-up script.
//
// Designer texts land escaped for their place: item texts as element text,
// links and targets as attributes, the name as an attribute, a CSS
// identifier, a script string (the element's look-up) and a script
// identifier (the options variable).
#include "objects/menu/WebjQueryMenu.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

// Shows a jQuery UI menu on the designer canvas and publishes it as a nested list, style rules and
// a set-up script. UpdateFromStyle takes border, colours and icon position from the page's theme
// into members, and MoveTo and Draw size and paint the top level from them. Submenus appear only
// in the published code, built by recursion over the same item tree. List, style rules and script
// find each other through m_strID, so the three must be published under the same name. FreeMemory
// drops the loaded pictures, and Draw loads them again when needed.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryMenu, CWebMenuBar);

namespace
{
// The first file version whose records hold m_MenuMode.
constexpr int kVersionMenuMode = 290;
const wxString kLineEnd = wxS("\r\n");

// A separator is an ordinary item marked by its text alone, so the whole caption has to match.
// Sizing, drawing and the list all ask here and therefore agree on which items are separators.
bool IsSeparator(const CMenuBarItem& item)
{
    return item.m_strText == CWebMenuBar::SeparatorText;
}

// Reads the number in front of a CSS unit: "16px" gives 16 and "-32px" gives -32. Text that does
// not start with a number, such as "auto" or an empty value, gives 0.
int LeadingInt(const wxString& text)
{
    return std::atoi(text.utf8_str());
}
} // namespace

CWebjQueryMenu::CWebjQueryMenu()
{
    CommonConstruct();
}

CWebjQueryMenu::CWebjQueryMenu(const wxRect& rect) : CWebMenuBar(rect)
{
    CommonConstruct();
}

CWebjQueryMenu::~CWebjQueryMenu() = default;

void CWebjQueryMenu::CommonConstruct()
{
    m_nFontSize = 10;
    m_strFontFamily = wxS("Arial");
    m_FontBold = m_FontItalic = m_FontUnderline = false;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_Layout = 1;
    m_SubMenuDirection = 2;
    m_ReservedFlag = false;
    m_bRestrictedHTML = true;
    m_nPaddingLeft = m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = 2;
    m_SubMenuIcon = 3;
    m_MenuMode = 0;
    m_ThemeBorderWidth = 1;
    m_ThemeBorderStyle = 3;
    m_SubMenuIconLeft = m_SubMenuIconTop = 0;
    m_SubMenuIconRight = m_SubMenuIconBottom = 16;
    // Has to come after m_SubMenuIcon is set, because the theme look-up picks the icon's rule by
    // that number.
    UpdateFromStyle();
    m_bResponsive = true;
}

// A size of zero or below and an empty family each leave the present value alone, so one can be
// changed without the other.
void CWebjQueryMenu::Initialize(const wxString& family, int size)
{
    if (size > 0)
        m_nFontSize = size;
    if (!family.empty())
        m_strFontFamily = family;
    Invalidate();
}

wxString CWebjQueryMenu::GetName()
{
    return wxS("jQueryMenu");
}

int CWebjQueryMenu::GetImageIndex()
{
    return 58;
}

// The order is the order of need: jQuery itself, then the UI core, the widget base and
// positioning, and last the menu that builds on them. A script already listed by another object is
// not added twice.
void CWebjQueryMenu::IncludeResource(wxArrayString& files)
{
    for (const char* name : {"jquery-1.11.2.min.js", "jquery.ui.core.min.js", "jquery.ui.widget.min.js",
                             "jquery.ui.position.min.js", "jquery.ui.menu.min.js"})
        AddIfUnique(files, name);
}

bool CWebjQueryMenu::IncludeTheme()
{
    return true;
}

// The menu's own font answers the font commands.
void CWebjQueryMenu::IncludeFonts(wxArrayString& fonts)
{
    AddIfUnique(fonts, m_strFontFamily);
}

void CWebjQueryMenu::SetDefaultFont(wxString& family, int size, wxColour /*colour*/)
{
    m_strFontFamily = family;
    m_nFontSize = size;
}

void CWebjQueryMenu::ReplaceFontName(wxString& oldName, wxString& newName)
{
    // Only an exact match is replaced, so a menu set in another font is left as it is.
    if (m_strFontFamily == oldName)
        m_strFontFamily = newName;
}

void CWebjQueryMenu::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_nFontSize == oldSize)
        m_nFontSize = newSize;
}

void CWebjQueryMenu::GetGeneratedImageNames(wxArrayString& /*names*/)
{
}

// It publishes no button pictures: no name is taken for them.
void CWebjQueryMenu::ResetUniqueName()
{
    m_PublishedButtonImage.clear();
}

wxString CWebjQueryMenu::GetBeforeStylesHTML()
{
    return wxString();
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebjQueryMenu::Serialize(wxSerialize& ar)
{
    // The menu bar's fields come first and a failure there ends the work. After that the order of
    // writing and reading must stay the same, as the fields carry no names.
    if (!CWebMenuBar::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        ar << m_strFontFamily << m_nFontSize << m_FontBold << m_FontItalic << m_FontUnderline << m_SubMenuIcon
           << m_MenuMode;
        return ar.IsOk();
    }
    ar >> m_strFontFamily >> m_nFontSize >> m_FontBold >> m_FontItalic >> m_FontUnderline >> m_SubMenuIcon;
    // An older record ends before this field. Reading it anyway would take bytes that belong to
    // whatever follows, so the mode keeps the value it had before loading, 0 for a new menu.
    if (CBriselDoc::GetFileVersion(ar) >= kVersionMenuMode)
        ar >> m_MenuMode;
    m_nFontSize = std::clamp(m_nFontSize, 1, 999);
    m_SubMenuIcon = std::clamp(m_SubMenuIcon, 0, 174);
    // Anything but 1 counts as the ordinary visible menu, so an unknown mode cannot hide it.
    m_MenuMode = m_MenuMode == 1 ? 1 : 0;
    // The icon number has just changed, and the icon's place in the theme picture depends on it.
    UpdateFromStyle();
    return ar.IsOk();
}

void CWebjQueryMenu::ClampStoredNumbers()
{
    CWebMenuBar::ClampStoredNumbers();
    using MenuRowHelpers::SpacingRange;
    storedgeometry::ClampEach({{m_SubMenuDirection, 0, 3},
                               {m_SubMenuIcon, 0, 173},
                               {m_nPaddingTop, SpacingRange},
                               {m_nPaddingRight, SpacingRange},
                               {m_nPaddingBottom, SpacingRange},
                               {m_nPaddingLeft, SpacingRange}});
}

// Copies the settings into a new menu, which is added to the document only when both document and
// page item are given. Loaded pictures are not copied; the clone loads its own when it is drawn.
CBriselObject* CWebjQueryMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebjQueryMenu* clone = new CWebjQueryMenu(m_rect);
    CloneBaseMembers(clone);
    clone->m_Items = m_Items;
    clone->m_Layout = m_Layout;
    clone->m_SubMenuDirection = m_SubMenuDirection;
    clone->m_ReservedFlag = m_ReservedFlag;
    clone->m_ReservedText = m_ReservedText;
    clone->m_SubMenuIcon = m_SubMenuIcon;
    clone->m_MenuMode = m_MenuMode;
    clone->m_nFontSize = m_nFontSize;
    clone->m_FontBold = m_FontBold;
    clone->m_FontItalic = m_FontItalic;
    clone->m_FontUnderline = m_FontUnderline;
    clone->m_strFontFamily = m_strFontFamily;
    // The menu bar's record goes along unchanged.
    CopyMenuBarMembers(clone);
    // Set once more after CopyMenuBarMembers, so the clone ends with this menu's layout and
    // alignments whatever that call did to them.
    clone->m_Layout = m_Layout;
    clone->m_ItemTextAlign = m_ItemTextAlign;
    clone->m_SubItemTextAlign = m_SubItemTextAlign;
    clone->m_UseJQueryUITheme = m_UseJQueryUITheme;
    if (doc && item)
        doc->Add(item, clone);
    // Comes after the menu is added, because UpdateFromStyle reads the theme only when the menu
    // has a page item, and otherwise keeps the built-in colours.
    clone->UpdateFromStyle();
    CopyIdentity(clone);
    return clone;
}

// ---- Theme ---------------------------------------------------------------------------

void CWebjQueryMenu::FreeMemory()
{
    CWebMenuBar::FreeMemory();
    m_ThemeBackgroundPicture.UnloadImage();
    m_SubMenuIconBitmap = wxBitmap();
    // Without this, Draw would take the icon as already tried and never load it again after the
    // memory was freed.
    m_bIconTried = false;
}

// Puts the built-in look in place first and then lets the theme overwrite it. A menu without a
// page, or with a theme folder that cannot be read, therefore still has a border, colours and an
// icon size to draw with.
void CWebjQueryMenu::UpdateFromStyle()
{
    // The pictures belong to the previous theme or icon and have to go before new names and
    // positions are read.
    FreeMemory();
    m_ThemeBorderWidth = 1;
    m_ThemeBorderStyle = 3;
    m_ThemeBorderColor = wxColour(221, 221, 221);
    m_ThemeBackgroundColor = wxColour(242, 245, 247);
    m_colText = wxColour(39, 121, 170);
    m_SubMenuIconLeft = m_SubMenuIconTop = 0;
    m_SubMenuIconRight = m_SubMenuIconBottom = 16;
    if (!m_pPageItem)
        return;
    UpdateFromTheme(m_pPageItem->m_Page.GetThemePath());
}

void CWebjQueryMenu::UpdateFromTheme(const wxString& folder)
{
    CCssParser parser;
    // Both style sheets must load before any member is changed, so a half-readable theme does not
    // leave a mixture of old and new values.
    if (!parser.Load(folder + wxS("/jquery.ui.theme.css")) || !parser.Load(folder + wxS("/jquery.ui.menu.css")))
        return;
    const char* const content = ".ui-widget-content";
    m_ThemeBorderWidth = std::clamp(parser.GetBorderWidth(content), 0, 99);
    m_ThemeBorderStyle = parser.GetBorderStyle(content);
    // Draw tests only the width, so a border without a style has to lose its width too, or it
    // would still take up room.
    if (m_ThemeBorderStyle == 0)
        m_ThemeBorderWidth = 0;
    m_ThemeBorderColor = parser.GetBorderColor(content);
    m_ThemeBackgroundImage = parser.GetBackgroundImage(content);
    m_ThemeBackgroundColor = parser.GetBackgroundColor(content);
    m_ThemeBackgroundPositionX = parser.GetBackgroundPosition(content, true);
    m_ThemeBackgroundPositionY = parser.GetBackgroundPosition(content, false);
    m_ThemeBackgroundRepeat = parser.GetValue(content, "background-repeat");
    m_colText = parser.GetColor(content);
    m_SubMenuIconSheet = parser.GetBackgroundImage(".ui-widget-content .ui-icon");
    // Sizes are limited to 256 pixels, and a missing width or height becomes 0, which makes Draw
    // do without the icon.
    const int w = std::clamp(LeadingInt(parser.GetValue(".ui-icon", "width")), 0, 256);
    const int h = std::clamp(LeadingInt(parser.GetValue(".ui-icon", "height")), 0, 256);
    // m_SubMenuIcon counts from 1 for the named icons, with 0 for none, whereas GetIconName counts
    // from 0: the default 3 asks for name 2.
    const wxString selector = wxS(".") + GetIconName(m_SubMenuIcon - 1);
    const wxString x = parser.GetBackgroundPosition(selector, true);
    const wxString y = parser.GetBackgroundPosition(selector, false);
    // A CSS sprite is moved left and up by negative offsets, so the sign is dropped to get the
    // place in the picture. "-32px -16px" with a 16 x 16 icon gives left 32, top 16, right 48 and
    // bottom 32. Limiting the numbers first keeps abs and the sums below within the range of int.
    m_SubMenuIconLeft = std::abs(std::clamp(LeadingInt(x), -100000, 100000));
    m_SubMenuIconTop = std::abs(std::clamp(LeadingInt(y), -100000, 100000));
    m_SubMenuIconRight = m_SubMenuIconLeft + w;
    m_SubMenuIconBottom = m_SubMenuIconTop + h;
}

// ---- Canvas --------------------------------------------------------------------------

wxFont CWebjQueryMenu::GetMenuFont() const
{
    // The limits keep a usable size even if the scaled value is zero or very large, and the normal
    // font steps in when the family gives no valid one.
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(m_FontItalic)
                    .Bold(m_FontBold)
                    .Underlined(m_FontUnderline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// The height of one row without its padding. If the font size comes to 13.33 pixels, 17.33 is
// rounded to 17 and the result is 19. MoveTo and Draw both count rows with it, so a change moves
// both together.
int CWebjQueryMenu::GetItemHeight() const
{
    const double px = PointToPixelValue(m_nFontSize);
    return static_cast<int>(std::lround(px + 4)) + 2;
}

// With paddings of 2 and a 16 pixel icon, a caption of 50 needs 54 pixels, or 54 + 16 + 2 = 72
// when the item has children. Draw moves its cursor by the same sum for such items in a row.
int CWebjQueryMenu::GetBoxWidth(const CMenuBarItem& item, const wxFont& font) const
{
    int width = MeasureText(item.m_strText, font).x + m_nPaddingLeft + m_nPaddingRight;
    if (item.m_arrChildren.GetCount() > 0)
        width += (m_SubMenuIconRight - m_SubMenuIconLeft) + m_nPaddingRight;
    return width;
}

// Widens and heightens the requested box so that the top level fits. An empty menu has nothing to
// fit and takes the rectangle as given.
void CWebjQueryMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_Items.GetCount() == 0)
    {
        CBriselObject::MoveTo(rect, view);
        return;
    }
    const wxFont font = GetMenuFont();
    const int H = GetItemHeight();
    int W = 0;
    // Starts with one full row, which stands for the last item, and the loop adds the others. With
    // a row of 19 + 2 + 2 = 23, three plain items give 69; if the middle one is a separator, it is
    // 23 + 23 + 9 = 55.
    int V = m_nPaddingTop + H + m_nPaddingBottom;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
    {
        // Changes the stored item: an empty caption becomes one blank and stays so in the record
        // and on the page.
        if (m_Items[i].m_strText.empty())
            m_Items[i].m_strText = wxS(" ");
        const int box = GetBoxWidth(m_Items[i], font);
        // A column is as wide as its widest item, a row as wide as all of them together.
        W = m_Layout == 1 ? std::max(W, box) : W + box;
        if (m_Layout == 1 && i + 1 < m_Items.GetCount())
            V += IsSeparator(m_Items[i]) ? 9 : H + m_nPaddingTop + m_nPaddingBottom;
    }
    wxRect fitted = rect;
    // The sum is made in 64 bits, so adding the 8 cannot overflow.
    fitted.width = FittedWidth(rect, static_cast<long long>(W) + 8);
    // The height only grows. A taller box that was asked for is kept, although Draw fills no more
    // than the rows need.
    fitted.height = std::max(fitted.height, V + 4);
    CBriselObject::MoveTo(fitted, view);
}

void CWebjQueryMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    const wxFont font = GetMenuFont();
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : wxColour(39, 121, 170));
    if (m_Items.GetCount() == 0)
    {
        // Each way out after the font is set has to take it out of the device context again, as
        // the font object ends with this method.
        dc->SetFont(wxNullFont);
        return;
    }
    const int H = GetItemHeight();
    wxRect box(m_rect.x + m_nMarginLeft, m_rect.y + m_nMarginTop,
               m_rect.width - m_nMarginLeft - m_nMarginRight, 0);
    // The painted height comes from the items and not from m_rect, by the same count as in MoveTo.
    // Three plain rows of 23 make 69 + 2 = 71, and a border of 1 brings it to 73, which is the
    // least height MoveTo allows for them.
    box.height = m_nPaddingTop + H + m_nPaddingBottom + 2;
    if (m_Layout == 1)
    {
        for (size_t i = 0; i + 1 < m_Items.GetCount(); ++i)
            box.height += IsSeparator(m_Items[i]) ? 9 : H + m_nPaddingTop + m_nPaddingBottom;
    }
    if (m_ThemeBorderWidth > 0)
    {
        box.height += 2 * m_ThemeBorderWidth;
        CBorder border;
        border.SetWidth(m_ThemeBorderWidth);
        border.SetColor(m_ThemeBorderColor.IsOk() ? m_ThemeBorderColor : wxColour(221, 221, 221));
        border.SetStyle(m_ThemeBorderStyle);
        border.Draw(dc, box);
        // Steps inside the border, so that the background below does not paint over it.
        box.Deflate(m_ThemeBorderWidth);
    }
    if (box.width <= 0 || box.height <= 0)
    {
        dc->SetFont(wxNullFont);
        return;
    }
    FillSolidRect(dc, box, m_ThemeBackgroundColor.IsOk() ? m_ThemeBackgroundColor : wxColour(242, 245, 247));
    if (!m_ThemeBackgroundImage.empty())
    {
        // Loaded on first use and kept until FreeMemory. The colour painted before stays visible
        // if the picture cannot be loaded.
        if (!m_ThemeBackgroundPicture.IsLoaded())
            m_ThemeBackgroundPicture.LoadImage(m_ThemeBackgroundImage);
        if (m_ThemeBackgroundPicture.IsLoaded())
            m_ThemeBackgroundPicture.Draw(dc, box, m_ThemeBackgroundPositionX, m_ThemeBackgroundPositionY,
                                          m_ThemeBackgroundRepeat, m_ThemeBackgroundColor);
    }
    const int iconW = m_SubMenuIconRight - m_SubMenuIconLeft, iconH = m_SubMenuIconBottom - m_SubMenuIconTop;
    // Cutting out the icon is tried once, since Draw runs often and a missing file would otherwise
    // be looked for at each repaint.
    if (!m_SubMenuIconSheet.empty() && !m_SubMenuIconBitmap.IsOk() && !m_bIconTried)
    {
        // The icon is cut from inside the sheet, or there is none.
        m_bIconTried = true;
        // Keeps a broken picture from raising a message box while the canvas is painted.
        wxLogNull quiet;
        wxImage sheet;
        const wxRect cell(m_SubMenuIconLeft, m_SubMenuIconTop, iconW, iconH);
        if (wxFileName::FileExists(m_SubMenuIconSheet) && sheet.LoadFile(m_SubMenuIconSheet) && cell.width > 0 &&
            cell.height > 0 && wxRect(sheet.GetSize()).Contains(cell))
            m_SubMenuIconBitmap = wxBitmap(sheet.GetSubImage(cell));
    }
    // Matches the padding of 2 pixels that GetCSS gives the list.
    box.Deflate(2);
    wxPoint cursor = box.GetTopLeft();
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
    {
        const CMenuBarItem& item = m_Items[i];
        const bool separator = IsSeparator(item);
        const wxRect label(cursor.x + m_nPaddingLeft, cursor.y + m_nPaddingTop, box.width, box.height);
        const int textWidth = dc->GetTextExtent(item.m_strText).x;
        if (!separator)
            dc->DrawLabel(item.m_strText, label, wxALIGN_LEFT | wxALIGN_TOP);
        int iconX = 0;
        if (m_Layout == 1)
        {
            if (separator)
            {
                dc->SetBrush(*wxTRANSPARENT_BRUSH);
                dc->SetPen(wxPen(m_ThemeBorderColor.IsOk() ? m_ThemeBorderColor : *wxLIGHT_GREY, 1));
                // The line is one pixel high and lies 3 pixels down in the 9 that a separator
                // takes up in a column.
                dc->DrawRectangle(box.x, cursor.y + 3, box.width, 1);
                dc->SetPen(wxNullPen);
            }
            cursor.y += separator ? 9 : H + m_nPaddingTop + m_nPaddingBottom;
            // In a column the icons line up at the right edge; in a row the icon follows its
            // caption.
            iconX = box.x + box.width - 1 - iconW;
        }
        else
        {
            // In a row a separator draws nothing and moves the cursor by a single pixel.
            cursor.x += separator ? 1 : textWidth + m_nPaddingLeft + m_nPaddingRight;
            if (item.m_arrChildren.GetCount() > 0 && !separator)
            {
                iconX = label.x + textWidth + m_nPaddingLeft;
                cursor.x += iconW + m_nPaddingRight;
            }
        }
        if (!separator && item.m_arrChildren.GetCount() > 0 && m_SubMenuIconBitmap.IsOk())
            dc->DrawBitmap(m_SubMenuIconBitmap, iconX, label.y + (iconH - iconW) / 2, true);
    }
    dc->SetFont(wxNullFont);
}

// ---- Page code -----------------------------------------------------------------------

void CWebjQueryMenu::BuildMenuEx(CMenuBarItem* item, wxString& html, bool nested, int depth)
{
    if (!item)
        return;
    if (IsSeparator(*item))
    {
        html << wxS("<li class=\"ui-menu-divider\"></li>") << kLineEnd;
        return;
    }
    // The text is escaped before the blanks are replaced. The other way round, the ampersand of
    // each inserted entity would be escaped too and show up as text.
    wxString label = ToSafeAttribute(item->m_strText);
    label.Replace(wxS(" "), wxS("&nbsp;"));
    html << wxS("<li");
    // Only a horizontal menu needs the class: its items stand side by side, and the "li.submenu"
    // rule in GetCSS puts those of a submenu below each other again.
    if (nested && m_Layout == 0)
        html << wxS(" class=\"submenu\"");
    html << wxS(">");
    if (!item->m_strURL.empty() && item->m_strURL.CmpNoCase(wxS("http://")) != 0)
    {
        wxString url = item->m_strURL;
        const wxString target = item->m_strTarget.empty() ? wxString(wxS("_self")) : item->m_strTarget;
        html << wxS("<a href=\"") << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url))))
             << wxS("\" target=\"") << ToSafeAttribute(target) << wxS("\">") << label << wxS("</a>");
    }
    else
        html << wxS("<a href=\"#\">") << label << wxS("</a>");
    // The limit ends the recursion. An item at the greatest depth is still written, but without
    // its children.
    if (item->m_arrChildren.GetCount() > 0 && depth < CMenuBarItem::MaxStoredDepth)
    {
        html << kLineEnd << wxS("<ul>") << kLineEnd;
        for (size_t i = 0; i < item->m_arrChildren.GetCount(); ++i)
            BuildMenuEx(&item->m_arrChildren[i], html, true, depth + 1);
        html << wxS("</ul>") << kLineEnd;
    }
    html << wxS("</li>") << kLineEnd;
}

wxSize CWebjQueryMenu::GetLayoutElementSize(const wxRect& box)
{
    // Content and padding are added in 64 bits and limited afterwards, so very large values end at
    // the limits of int instead of wrapping round to a negative size.
    const wxSize content = GetContentSize(box);
    const auto clamp = [](long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); };
    return wxSize(clamp(static_cast<long long>(content.GetWidth()) + GetPaddingLeft() + GetPaddingRight()),
                  clamp(static_cast<long long>(content.GetHeight()) + GetPaddingTop() + GetPaddingBottom()));
}

// Bare output leaves out the surrounding code and the custom style but keeps the id, which the
// style rules and the script need to find the list.
void CWebjQueryMenu::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<ul id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    if (!bare && !m_strCustomStyle.empty())
        html << wxS(" style=\"") << ToSafeAttribute(m_strCustomStyle) << wxS("\"");
    html << wxS(">") << kLineEnd;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        BuildMenuEx(&m_Items[i], html, false, 0);
    html << wxS("</ul>") << kLineEnd;
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out.Append(html);
}

// Raises width to the widest caption anywhere below the item. The item's own caption is not
// measured, so a long top-level text does not widen the submenus. With paddings of 2, a caption of
// 50 needs 50 + 4 + 6 = 60, or 76 if it opens a further level with a 16 pixel icon.
void CWebjQueryMenu::GetMaxWidth(CMenuBarItem* item, int& width, const wxFont& font, int depth) const
{
    if (!item || depth > CMenuBarItem::MaxStoredDepth)
        return;
    for (size_t i = 0; i < item->m_arrChildren.GetCount(); ++i)
    {
        CMenuBarItem& child = item->m_arrChildren[i];
        int w = MeasureText(child.m_strText, font).x;
        if (child.m_arrChildren.GetCount() > 0)
            w += m_SubMenuIconRight - m_SubMenuIconLeft;
        w += m_nPaddingLeft + m_nPaddingRight + 6;
        width = std::max(width, w);
        GetMaxWidth(&child, width, font, depth + 1);
    }
}

// Builds the rules on top of the theme's own. Each selector starts with the menu's id, which keeps
// them from touching other menus on the page and lets them outrank the theme's class rules.
wxString CWebjQueryMenu::GetCSS()
{
    const wxString N = wxS("#") + EscapeCSSIdentifier(m_strID);
    const bool horizontal = m_Layout == 0;
    // The same rounding as in GetItemHeight but without its extra 2 pixels: 13.33 gives 17 here
    // and 19 there.
    const int L = static_cast<int>(std::lround(PointToPixelValue(m_nFontSize) + 4));
    wxString css;
    css << N << wxS(", ") << N << wxS(" .ui-menu-item a") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, true) << wxS(";") << kLineEnd;
    css << GetFontWeightCSS(m_FontBold, false);
    if (m_FontItalic)
        css << wxS("   font-style: italic;") << kLineEnd;
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kLineEnd;
    css << GetAnimationCSS();
    css << wxS("}") << kLineEnd;
    css << N << wxS(" li") << kLineEnd << wxS("{") << kLineEnd;
    if (horizontal)
        css << wxS("   display: inline-block;") << kLineEnd;
    css << wxS("   list-style: none;") << kLineEnd << wxS("   width: auto;") << kLineEnd << wxS("}") << kLineEnd;
    if (horizontal)
        css << N << wxS(" li.submenu") << kLineEnd << wxS("{") << kLineEnd << wxS("   display: block;") << kLineEnd
            << wxS("}") << kLineEnd;
    css << N << kLineEnd << wxS("{") << kLineEnd << wxS("   padding: 2px 2px 2px 2px;") << kLineEnd << wxS("}")
        << kLineEnd;
    css << N << wxS(" .ui-menu-item a") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   line-height: ") << ToString(L) << wxS("px;") << kLineEnd;
    css << wxS("   padding: ") << ToString(m_nPaddingTop) << wxS("px ") << ToString(m_nPaddingRight) << wxS("px ")
        << ToString(m_nPaddingBottom) << wxS("px ") << ToString(m_nPaddingLeft) << wxS("px;") << kLineEnd;
    if (horizontal)
        css << wxS("   display: inline-block;") << kLineEnd;
    css << wxS("}") << kLineEnd;
    // One width serves all submenus, and 10 is the least it can be when no item has children.
    // m_MenuMode and the layout have no part in it.
    int S = 10;
    const wxFont font = GetMenuFont();
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        GetMaxWidth(&m_Items[i], S, font, 0);
    css << N << wxS(" li ul .ui-menu-item") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   width: ") << ToString(S) << wxS("px;") << kLineEnd;
    if (horizontal)
        css << wxS("   display: inline-block;") << kLineEnd;
    css << wxS("}") << kLineEnd;
    const bool margins = m_nMarginLeft || m_nMarginTop || m_nMarginRight || m_nMarginBottom;
    // The extra block is written only when something differs from a plain, fully opaque menu.
    if (m_nOpacity != 100 || m_nShadowBlur || m_nShadowOffsetX || m_nShadowOffsetY || margins || m_MenuMode == 1)
    {
        css << N << kLineEnd << wxS("{") << kLineEnd;
        // Starts the context menu hidden; the script from GetDocumentReadyScript shows it on a
        // right click.
        if (m_MenuMode == 1)
            css << wxS("   display: none;") << kLineEnd;
        css << GetOpacityCSS(m_nOpacity, false);
        css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
        css << wxS("}") << kLineEnd;
    }
    css << GetTransitionCSS(true);
    return css;
}

wxString CWebjQueryMenu::GetDocumentReadyScript()
{
    // The name is made fit for a variable, whereas the look-up takes the unchanged name as a
    // string. Going through getElementById means that characters with a meaning in jQuery
    // selectors need no further escaping.
    const wxString opts = MakeScriptIdentifier(m_strID) + wxS("Opts");
    const wxString menu = wxS("$(document.getElementById(\"") + EscapeJSString(m_strID) + wxS("\"))");
    wxString js;
    js << wxS("   var ") << opts << wxS(" =") << kLineEnd << wxS("   {") << kLineEnd;
    // The comma can be written along with the icon line because a position always follows it.
    if (m_SubMenuIcon != 0)
        js << wxS("      icons: { submenu: '") << GetIconName(m_SubMenuIcon - 1) << wxS("' },") << kLineEnd;
    // "my" is the corner of the submenu that is laid on the "at" corner of its parent item. 2
    // opens to the right, 1 below with left edges in line, 0 below with right edges in line, and
    // any other value to the left.
    switch (m_SubMenuDirection)
    {
    case 2:
        js << wxS("      position: { my: 'left top', at: 'right top' }");
        break;
    case 1:
        js << wxS("      position: { my: 'left top', at: 'left bottom' }");
        break;
    case 0:
        js << wxS("      position: { my: 'right top', at: 'right bottom' }");
        break;
    default:
        js << wxS("      position: { my: 'right top', at: 'left top' }");
        break;
    }
    // A chosen item's link is followed in its target also when it was
    // chosen with the keys (a click follows it by itself).
    js << wxS(",") << kLineEnd << wxS("      select: function (event, ui)") << kLineEnd << wxS("      {") << kLineEnd;
    // A context menu closes as soon as an item is chosen, before its link is followed.
    if (m_MenuMode == 1)
        js << wxS("         ") << menu << wxS(".hide();") << kLineEnd;
    js << wxS("         var link = ui.item.children('a').first();") << kLineEnd;
    js << wxS("         var href = link.attr('href');") << kLineEnd;
    js << wxS("         var key = event.originalEvent && /^key/.test(event.originalEvent.type);") << kLineEnd;
    js << wxS("         if (key && href && href !== '#')") << kLineEnd;
    js << wxS("         {") << kLineEnd;
    js << wxS("            var target = link.attr('target') || '_self';") << kLineEnd;
    js << wxS("            if (target === '_self') window.location.href = href; else window.open(href, target);")
       << kLineEnd;
    js << wxS("         }") << kLineEnd;
    js << wxS("      }") << kLineEnd;
    js << wxS("   };") << kLineEnd;
    js << wxS("   ") << menu << wxS(".menu(") << opts << wxS(");") << kLineEnd;
    if (m_MenuMode == 1)
    {
        // The handler sits on the whole document, so a right click anywhere on the page opens the
        // menu, and a second one closes it.
        js << wxS("   $(document).on(\"contextmenu\", function (event)") << kLineEnd << wxS("   {") << kLineEnd;
        js << wxS("      ") << menu << wxS(".toggle();") << kLineEnd;
        // Placed after toggle, because jQuery UI cannot position an element that is still hidden.
        js << wxS("      ") << menu << wxS(".position({ collision : \"none\", my: \"left top\", of: event });")
           << kLineEnd;
        // Returning false stops the browser's own context menu from opening as well.
        js << wxS("      return false;") << kLineEnd << wxS("   });") << kLineEnd;
    }
    return js;
}

// Copies the files that the items and their children link to. When only changes are wanted and the
// assets are unmodified, nothing is copied and that counts as success. The result is true in
// either case, so a failed copy is not reported through it.
bool CWebjQueryMenu::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    if (onlyModified && !m_bAssetsModified)
        return true;
    for (size_t i = 0; i < m_Items.GetCount(); ++i)
        CopyLinkedFiles(folder, &m_Items[i], 0);
    return true;
}
