// CWebMegaMenu: the button tree and settings, the record, copying, the theme
// look, the canvas drawing, fitting to the buttons and the numbered links.
#include "objects/menu/WebMegaMenu.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CWebMegaMenu, CBriselObject);

const char* const CWebMegaMenu::CategoryURL = "PARENT";
const char* const CWebMegaMenu::DefaultLink = "http://example.com/";

namespace
{
// The file version from which the active-state flag is stored.
constexpr int kVersionActiveState = 290;
const char* const kDefault = ".ui-state-default";

// The node of the depth-first number index below items, counting in
// counter; null when there is none.
CMenuBarItem* FindNode(CArrayMenuBarItem& items, int index, int& counter)
{
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        if (counter == index)
            return &items[i];
        ++counter;
        if (CMenuBarItem* below = FindNode(items[i].m_arrChildren, index, counter))
            return below;
    }
    return nullptr;
}

int CountNodes(const CArrayMenuBarItem& items)
{
    int count = 0;
    for (size_t i = 0; i < items.GetCount(); ++i)
        count += 1 + CountNodes(items[i].m_arrChildren);
    return count;
}

// The leading whole number of text, as atoi reads it.
int LeadingInt(const wxString& text)
{
    return std::atoi(text.utf8_str());
}
} // namespace

CWebMegaMenu::CWebMegaMenu()
{
    CommonConstruct();
}

CWebMegaMenu::CWebMegaMenu(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebMegaMenu::~CWebMegaMenu() = default;

void CWebMegaMenu::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nAnimation = 0;
    m_strFontFamily = "Arial";
    m_nFontSize = 10;
    m_nThemeBorderWidth = 1;
    m_nThemeBorderStyle = 3;
    m_colThemeBorder = wxColour(170, 170, 170);
    m_colThemeBackground = *wxWHITE;
    m_nIconLeft = m_nIconTop = m_nIconRight = m_nIconBottom = 0;
    m_nSubMenuPaddingBottom = m_nSubMenuPaddingLeft = m_nSubMenuPaddingRight = m_nSubMenuPaddingTop = 15;
    m_nButtonPaddingBottom = 4;
    m_nButtonPaddingLeft = 8;
    m_nButtonPaddingRight = 20;
    m_nButtonPaddingTop = 4;
    m_nLinkPaddingTop = 6;
    m_nLinkPaddingRight = 4;
    m_nLinkPaddingBottom = 6;
    m_nLinkPaddingLeft = 14;
    m_nButtonIconIndex = 14;
    m_nSubMenuIconIndex = 12;
    m_nButtonSpacing = 1;
    m_nButtonIconOffset = -4;
    m_bButtonBold = m_bButtonItalic = m_bButtonUnderline = false;
    m_bCategoryBold = true;
    m_bCategoryItalic = m_bCategoryUnderline = false;
    m_bLinkBold = m_bLinkItalic = m_bLinkUnderline = false;
    MakeDefaultTree(m_arrItems);
    UpdateFromStyle();
    m_bResponsive = false;
    m_bUseActiveStateStyle = false;
}

void CWebMegaMenu::MakeDefaultTree(CArrayMenuBarItem& items)
{
    items.DoEmpty();
    for (int b = 1; b <= 3; ++b)
    {
        CMenuBarItem* button = new CMenuBarItem;
        button->m_strText = wxString::Format("Button %d", b);
        button->m_strURL = wxString::Format("%d", b - 1);
        for (int c = 1; c <= 4; ++c)
        {
            CMenuBarItem* category = new CMenuBarItem;
            category->m_strText = wxString::Format("Category %d", c);
            category->m_strURL = CategoryURL;
            for (int l = 0; l < 4; ++l)
            {
                CMenuBarItem* link = new CMenuBarItem;
                link->m_strText = "Brisel";
                link->m_strURL = DefaultLink;
                category->m_arrChildren.Add(link);
            }
            button->m_arrChildren.Add(category);
        }
        items.Add(button);
    }
}

int CWebMegaMenu::LayoutOf(const CMenuBarItem& button)
{
    const int layout = LeadingInt(button.m_strURL);
    return layout >= LayoutColumns && layout <= LayoutButtonOnly ? layout : LayoutColumns;
}

wxString CWebMegaMenu::GetName()
{
    return "MegaMenu";
}

int CWebMegaMenu::GetImageIndex()
{
    return 57;
}

int CWebMegaMenu::GetAssetCount()
{
    return GetAssetCountEx();
}

wxString CWebMegaMenu::GetAssetFileName(int index)
{
    return GetAssetFileNameEx(index);
}

void CWebMegaMenu::SetAssetFileName(int index, wxString& file)
{
    SetAssetFileNameEx(index, file);
}

int CWebMegaMenu::GetURLCount()
{
    return CountNodes(m_arrItems);
}

wxString CWebMegaMenu::GetURL(int index)
{
    int counter = 0;
    CMenuBarItem* node = index >= 0 ? FindNode(m_arrItems, index, counter) : nullptr;
    return node ? node->m_strURL : wxString();
}

void CWebMegaMenu::SetURL(int index, wxString& url)
{
    int counter = 0;
    if (CMenuBarItem* node = index >= 0 ? FindNode(m_arrItems, index, counter) : nullptr)
        node->m_strURL = url;
}

bool CWebMegaMenu::IncludeTheme()
{
    return true;
}

bool CWebMegaMenu::UseDIV()
{
    return true;
}

void CWebMegaMenu::ReplaceFontName(wxString& oldName, wxString& newName)
{
    if (m_strFontFamily == oldName)
        m_strFontFamily = newName;
}

void CWebMegaMenu::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_nFontSize == oldSize)
        m_nFontSize = newSize;
}

void CWebMegaMenu::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
        ::ReplaceText(&m_arrItems[i], find, replace, matchCase, wholeWord);
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebMegaMenu::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_arrItems.GetCount());
        for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
            m_arrItems[i].Serialize(ar);
        ar << m_nSubMenuPaddingBottom << m_nSubMenuPaddingLeft << m_nSubMenuPaddingRight << m_nSubMenuPaddingTop;
        ar << m_nButtonPaddingBottom << m_nButtonPaddingLeft << m_nButtonPaddingRight << m_nButtonPaddingTop;
        ar << m_nLinkPaddingTop << m_nLinkPaddingRight << m_nLinkPaddingBottom << m_nLinkPaddingLeft;
        ar << m_nAnimation << m_strFontFamily << m_nFontSize;
        ar << m_nButtonIconIndex << m_nSubMenuIconIndex << m_nButtonSpacing << m_nButtonIconOffset;
        ar << m_bButtonBold << m_bButtonItalic << m_bButtonUnderline;
        ar << m_bCategoryBold << m_bCategoryItalic << m_bCategoryUnderline;
        ar << m_bLinkBold << m_bLinkItalic << m_bLinkUnderline;
        ar << m_bUseActiveStateStyle;
        return ar.IsOk();
    }
    m_arrItems.DoEmpty();
    int count = 0;
    ar >> count;
    if (count > 0 && ar.IsOk() && ar.CheckCount(count, CMenuBarItem::MinStoredBytes))
    {
        for (int i = 0; i < count && ar.IsOk(); ++i)
        {
            std::unique_ptr<CMenuBarItem> button(new CMenuBarItem);
            button->Serialize(ar);
            if (!ar.IsOk())
                break;
            m_arrItems.Add(button.release());
        }
    }
    if (!ar.IsOk())
        return false;
    ar >> m_nSubMenuPaddingBottom >> m_nSubMenuPaddingLeft >> m_nSubMenuPaddingRight >> m_nSubMenuPaddingTop;
    ar >> m_nButtonPaddingBottom >> m_nButtonPaddingLeft >> m_nButtonPaddingRight >> m_nButtonPaddingTop;
    ar >> m_nLinkPaddingTop >> m_nLinkPaddingRight >> m_nLinkPaddingBottom >> m_nLinkPaddingLeft;
    ar >> m_nAnimation >> m_strFontFamily >> m_nFontSize;
    ar >> m_nButtonIconIndex >> m_nSubMenuIconIndex >> m_nButtonSpacing >> m_nButtonIconOffset;
    ar >> m_bButtonBold >> m_bButtonItalic >> m_bButtonUnderline;
    ar >> m_bCategoryBold >> m_bCategoryItalic >> m_bCategoryUnderline;
    ar >> m_bLinkBold >> m_bLinkItalic >> m_bLinkUnderline;
    if (CBriselDoc::GetFileVersion(ar) >= kVersionActiveState)
        ar >> m_bUseActiveStateStyle;
    UpdateFromStyle();
    return ar.IsOk();
}

void CWebMegaMenu::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nSubMenuPaddingBottom, 0, 99},
                               {m_nSubMenuPaddingLeft, 0, 99},
                               {m_nSubMenuPaddingRight, 0, 99},
                               {m_nSubMenuPaddingTop, 0, 99},
                               {m_nButtonPaddingBottom, 0, 99},
                               {m_nButtonPaddingLeft, 0, 99},
                               {m_nButtonPaddingRight, 0, 99},
                               {m_nButtonPaddingTop, 0, 99},
                               {m_nLinkPaddingTop, 0, 99},
                               {m_nLinkPaddingRight, 0, 99},
                               {m_nLinkPaddingBottom, 0, 99},
                               {m_nLinkPaddingLeft, 0, 99},
                               {m_nAnimation, 0, 1},
                               {m_nFontSize, 1, 999},
                               {m_nButtonIconIndex, 0, kIconNameCount - 1},
                               {m_nSubMenuIconIndex, 0, kIconNameCount - 1},
                               {m_nButtonSpacing, 0, 99},
                               {m_nButtonIconOffset, -999, 999}});
}

CBriselObject* CWebMegaMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebMegaMenu* clone = new CWebMegaMenu(m_rect);
    CloneBaseMembers(clone);
    clone->m_arrItems = m_arrItems;
    clone->m_nSubMenuPaddingBottom = m_nSubMenuPaddingBottom;
    clone->m_nSubMenuPaddingLeft = m_nSubMenuPaddingLeft;
    clone->m_nSubMenuPaddingRight = m_nSubMenuPaddingRight;
    clone->m_nSubMenuPaddingTop = m_nSubMenuPaddingTop;
    clone->m_nButtonPaddingBottom = m_nButtonPaddingBottom;
    clone->m_nButtonPaddingLeft = m_nButtonPaddingLeft;
    clone->m_nButtonPaddingRight = m_nButtonPaddingRight;
    clone->m_nButtonPaddingTop = m_nButtonPaddingTop;
    clone->m_nLinkPaddingTop = m_nLinkPaddingTop;
    clone->m_nLinkPaddingRight = m_nLinkPaddingRight;
    clone->m_nLinkPaddingBottom = m_nLinkPaddingBottom;
    clone->m_nLinkPaddingLeft = m_nLinkPaddingLeft;
    clone->m_nAnimation = m_nAnimation;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_nButtonIconIndex = m_nButtonIconIndex;
    clone->m_nSubMenuIconIndex = m_nSubMenuIconIndex;
    clone->m_nButtonSpacing = m_nButtonSpacing;
    clone->m_nButtonIconOffset = m_nButtonIconOffset;
    clone->m_bButtonBold = m_bButtonBold;
    clone->m_bButtonItalic = m_bButtonItalic;
    clone->m_bButtonUnderline = m_bButtonUnderline;
    clone->m_bCategoryBold = m_bCategoryBold;
    clone->m_bCategoryItalic = m_bCategoryItalic;
    clone->m_bCategoryUnderline = m_bCategoryUnderline;
    clone->m_bLinkBold = m_bLinkBold;
    clone->m_bLinkItalic = m_bLinkItalic;
    clone->m_bLinkUnderline = m_bLinkUnderline;
    clone->m_bUseActiveStateStyle = m_bUseActiveStateStyle;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Theme ---------------------------------------------------------------------------

void CWebMegaMenu::FreeMemory()
{
    CBriselObject::FreeMemory();
    m_BackgroundPainter.UnloadImage();
    m_IconBitmap = wxBitmap();
    m_bIconTried = false;
}

void CWebMegaMenu::UpdateFromStyle()
{
    FreeMemory();
    if (!m_pPageItem)
        return;
    UpdateFromTheme(m_pPageItem->m_Page.GetThemePath());
}

void CWebMegaMenu::UpdateFromTheme(const wxString& folder)
{
    FreeMemory();
    CCssParser parser;
    if (!parser.Load(folder + "/jquery.ui.theme.css") || !parser.Load(folder + "/jquery.ui.slider.css"))
        return;
    m_nThemeBorderWidth = std::clamp(parser.GetBorderWidth(kDefault), 0, 99);
    m_nThemeBorderStyle = parser.GetBorderStyle(kDefault);
    // A colour the theme does not give keeps the built-in one.
    const wxColour border = parser.GetBorderColor(kDefault);
    if (border.IsOk())
        m_colThemeBorder = border;
    m_strThemeBackgroundImage = parser.GetBackgroundImage(kDefault);
    const wxColour background = parser.GetBackgroundColor(kDefault);
    if (background.IsOk())
        m_colThemeBackground = background;
    const wxColour text = parser.GetColor(kDefault);
    if (text.IsOk())
        m_colText = text;
    m_strThemeBackgroundPositionX = parser.GetBackgroundPosition(kDefault, true);
    m_strThemeBackgroundPositionY = parser.GetBackgroundPosition(kDefault, false);
    m_strThemeBackgroundRepeat = parser.GetValue(kDefault, "background-repeat");
    m_strThemeIconFile = parser.GetBackgroundImage(".ui-state-default .ui-icon");
    const int width = std::clamp(LeadingInt(parser.GetValue(".ui-icon", "width")), 0, 256);
    const int height = std::clamp(LeadingInt(parser.GetValue(".ui-icon", "height")), 0, 256);
    const wxString icon = "." + GetIconName(m_nButtonIconIndex);
    m_nIconLeft = std::abs(std::clamp(LeadingInt(parser.GetBackgroundPosition(icon, true)), -100000, 100000));
    m_nIconTop = std::abs(std::clamp(LeadingInt(parser.GetBackgroundPosition(icon, false)), -100000, 100000));
    m_nIconRight = m_nIconLeft + width;
    m_nIconBottom = m_nIconTop + height;
}

// ---- Canvas --------------------------------------------------------------------------

wxFont CWebMegaMenu::GetButtonFont() const
{
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(m_bButtonItalic)
                    .Bold(m_bButtonBold)
                    .Underlined(m_bButtonUnderline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

wxSize CWebMegaMenu::GetButtonsSize() const
{
    const wxFont font = GetButtonFont();
    int width = 0, height = 0;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const wxSize size = MeasureText(m_arrItems[i].m_strText, font);
        width += size.x;
        height = std::max(height, size.y);
    }
    const int n = static_cast<int>(m_arrItems.GetCount());
    width += n * (2 * m_nThemeBorderWidth + m_nButtonPaddingLeft + m_nButtonPaddingRight + m_nButtonSpacing);
    height += m_nButtonPaddingTop + m_nButtonPaddingBottom + 2 * m_nThemeBorderWidth;
    return wxSize(width, height);
}

void CWebMegaMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect fitted = rect;
    const wxSize size = GetButtonsSize();
    fitted.width = FittedWidth(rect, size.x);
    fitted.height = std::max(fitted.height, size.y);
    CBriselObject::MoveTo(fitted, view);
}

void CWebMegaMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    const wxFont font = GetButtonFont();
    dc->SetFont(font);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxBLACK);
    int x = m_rect.x;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const CMenuBarItem& button = m_arrItems[i];
        const wxSize size = MeasureText(button.m_strText, font);
        const wxRect r(x, m_rect.y,
                       size.x + m_nButtonPaddingLeft + m_nButtonPaddingRight + 2 * m_nThemeBorderWidth,
                       size.y + m_nButtonPaddingTop + m_nButtonPaddingBottom + 2 * m_nThemeBorderWidth);
        DrawButton(dc, r, button.m_strText, LayoutOf(button) < LayoutButtonOnly);
        x += r.width + m_nButtonSpacing;
    }
    dc->SetFont(wxNullFont);
}

void CWebMegaMenu::DrawButton(wxDC* dc, const wxRect& rect, const wxString& caption, bool hasSubMenu)
{
    wxRect r = rect;
    if (m_nThemeBorderWidth > 0 && m_nThemeBorderStyle > 0)
        r.Deflate(m_nThemeBorderWidth);
    if (r.width <= 0 || r.height <= 0)
        return;
    FillSolidRect(dc, r, m_colThemeBackground.IsOk() ? m_colThemeBackground : *wxWHITE);
    if (!m_strThemeBackgroundImage.empty())
    {
        if (!m_BackgroundPainter.IsLoaded())
            m_BackgroundPainter.LoadImage(m_strThemeBackgroundImage);
        if (m_BackgroundPainter.IsLoaded())
            m_BackgroundPainter.Draw(dc, r, m_strThemeBackgroundPositionX, m_strThemeBackgroundPositionY,
                                     m_strThemeBackgroundRepeat, wxNullColour);
    }
    if (!m_strThemeIconFile.empty() && hasSubMenu)
    {
        if (!m_IconBitmap.IsOk() && !m_bIconTried)
        {
            m_bIconTried = true;
            wxImage sprite;
            if (wxFileName::FileExists(m_strThemeIconFile) && sprite.LoadFile(m_strThemeIconFile))
            {
                const wxRect cell(m_nIconLeft, m_nIconTop, m_nIconRight - m_nIconLeft, m_nIconBottom - m_nIconTop);
                if (cell.width > 0 && cell.height > 0 && wxRect(sprite.GetSize()).Contains(cell))
                    m_IconBitmap = wxBitmap(sprite.GetSubImage(cell));
            }
        }
        if (m_IconBitmap.IsOk())
        {
            const int w = m_IconBitmap.GetWidth(), h = m_IconBitmap.GetHeight();
            const int top = r.y + (r.height - h) / 2;
            const int left = m_nButtonIconOffset >= 0 ? r.x + m_nButtonIconOffset
                                                      : r.x + r.width + m_nButtonIconOffset - 1 - w;
            dc->DrawBitmap(m_IconBitmap, left, top, true);
        }
    }
    dc->DrawLabel(caption, wxRect(r.x + m_nButtonPaddingLeft, r.y + m_nButtonPaddingTop, r.width, r.height),
                  wxALIGN_LEFT | wxALIGN_TOP);
    if (m_nThemeBorderWidth >= 1)
    {
        CBorder border;
        border.SetWidth(m_nThemeBorderWidth);
        border.SetColor(m_colThemeBorder.IsOk() ? m_colThemeBorder : wxColour(170, 170, 170));
        border.SetStyle(m_nThemeBorderStyle);
        wxRect whole = rect;
        border.Draw(dc, whole);
    }
}
