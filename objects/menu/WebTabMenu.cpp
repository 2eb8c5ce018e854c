// CWebTabMenu: the defaults, the record, copying, the theme pictures, the
// sizes and the canvas drawing. Drawing and measuring change no field.
#include "objects/menu/WebTabMenu.h"
#include "objects/menu/MenuRanges.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <memory>

// Keeps a bar of tabs and shows it in one of two ways: as boxes in the menu's own colours, or as
// tabs cut from the two pictures of an installed theme. m_strImage names the theme, and IsThemed
// chooses the way by looking for its folder, so a theme that is no longer installed falls back to
// boxes. LoadTheme fills the tab bitmaps, and Draw calls it again when the name has changed or the
// pictures were freed. GetTabHeight, GetMinimumSize and Draw depend on the same paddings and gaps,
// so a change to a tab's measures has to be made in all of them.
wxIMPLEMENT_DYNAMIC_CLASS(CWebTabMenu, CWebNavigationBar);

// The value of m_strImage that means no theme. IsThemeName refuses it, so a folder of this name is
// not offered or loaded as a theme.
const char* const CWebTabMenu::UserDefined = "User Defined";

namespace
{
wxString TabMenuFolder()
{
    return CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "tabmenu";
}

// A theme picture as the toolkit reads it, with an alpha channel made from
// its mask; an empty image when it cannot be read.
wxImage LoadThemePicture(const wxString& file)
{
    wxImage image;
    if (file.empty() || !wxFileName::FileExists(file))
        return image;
    // Silences the toolkit's own messages until the function returns; a damaged picture is
    // reported through the empty image instead.
    wxLogNull quiet;
    if (!image.LoadFile(file, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return wxImage();
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    return image;
}

wxString ThemePicture(const wxString& name, const char* side)
{
    const wxString folder = CWebTabMenu::ThemeFolder(name);
    if (folder.empty())
        return wxString();
    // The theme's name is both the folder and the start of the file name, with nothing between
    // name and side: theme "blue" with "left.gif" gives tabmenu/blue/blueleft.gif.
    return folder + wxFILE_SEP_PATH + name + side;
}

// Forces a length into 0 to 999: -5 becomes 0 and 4000 becomes 999.
int ClampLength(int value)
{
    return std::clamp(value, 0, 999);
}
} // namespace

CWebTabMenu::CWebTabMenu()
{
    CommonConstruct();
}

CWebTabMenu::CWebTabMenu(const wxRect& rect) : CWebNavigationBar(rect)
{
    CommonConstruct();
}

CWebTabMenu::~CWebTabMenu() = default;

// Both constructors run this after the base class is built, so the values here replace whatever
// the base set for the same fields.
void CWebTabMenu::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nLayout = 0;
    m_strImage = UserDefined;
    m_colTabBack = wxColour(111, 166, 222);
    m_colHoverBack = wxColour(98, 112, 128);
    m_colTabBorder = wxColour(85, 148, 210);
    m_colFill = *wxWHITE;
    m_colText = *wxWHITE;
    // The hover and active colours are copies taken at this moment, so the colours they copy must
    // be set first; a later change of m_colText does not reach them.
    m_colHoverText = m_colText;
    m_colActiveText = m_colText;
    m_colActiveBack = m_colHoverBack;
    m_nMenuPaddingLeft = 10;
    m_nMenuPaddingTop = 10;
    m_nMenuPaddingRight = 0;
    m_nMenuPaddingBottom = 3;
    m_nTabPaddingLeft = 14;
    m_nTabPaddingTop = 5;
    m_nTabPaddingRight = 14;
    m_nTabPaddingBottom = 4;
    m_nSpareTabPaddingLeft = 6;
    m_nSpareTabPaddingTop = 5;
    m_nSpareTabPaddingRight = 15;
    m_nSpareTabPaddingBottom = 4;
    m_bHoverBold = m_bHoverItalic = false;
    m_bHoverUnderline = true;
    m_bActiveBold = m_bActiveItalic = m_bActiveUnderline = false;
    m_arrItems.Clear();
    // A tab is one string whose fields are split by bars and taken apart by MenuItemString::Get.
    // New tabs have a text and leave the other fields empty.
    for (int i = 1; i <= 4; ++i)
        m_arrItems.Add(wxString::Format("Item %d||", i));
    m_bShowBottomBorder = true;
    m_bTransparent = true;
    m_bUseJQueryUITheme = false;
    m_nBorderRadius = 5;
    m_nSpace = 3;
    m_bResponsive = false;
}

void CWebTabMenu::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    m_strFontFamily = family;
    m_nFontSize = size;
    // An invalid colour leaves the present text colour in place, while family and size are taken
    // in either case.
    if (colour.IsOk())
        m_colText = colour;
    Invalidate();
}

wxString CWebTabMenu::GetName()
{
    return "TabMenu";
}

int CWebTabMenu::GetImageIndex()
{
    return 44;
}

int CWebTabMenu::GetAssetCount()
{
    // The theme name is no file, and the linked files are copied by
    // CopyObjectSpecificFiles.
    return 0;
}

// Adds nothing, in step with GetDocumentReadyScript, which returns no script that would need a
// library.
void CWebTabMenu::IncludeResource(wxArrayString& /*files*/)
{
}

bool CWebTabMenu::UseDIV()
{
    return true;
}

wxString CWebTabMenu::GetDocumentReadyScript()
{
    return wxString();
}

void CWebTabMenu::SetURL(int index, wxString& url)
{
    CWebNavigationBar::SetURL(index, url);
    // A new local file behind a link is published with the menu's files.
    SetModifiedAssets(true);
}

void CWebTabMenu::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colHoverText, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colHoverBack, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colActiveText, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colActiveBack, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colTabBack, oldColour, newColour, kind, 1);
    // The tabs' border and the line under them are the menu's border colour.
    ReplaceColorHelper(m_colTabBorder, oldColour, newColour, kind, 2);
}

// ---- Themes --------------------------------------------------------------------------

bool CWebTabMenu::IsThemeName(const wxString& name)
{
    // The name becomes a part of a path, so it must be a single folder name. The test for a
    // leading dot turns away "." and ".." as well as hidden folders.
    return name != UserDefined && IsPlainFileName(name) && !name.StartsWith(".");
}

// An empty result stands for no theme, and IsThemed and ThemePicture rely on that. The disk is
// asked on each call, so the answer follows themes that are added or removed while the program
// runs.
wxString CWebTabMenu::ThemeFolder(const wxString& name)
{
    if (!IsThemeName(name))
        return wxString();
    const wxString folder = TabMenuFolder() + wxFILE_SEP_PATH + name;
    return wxDir::Exists(folder) ? folder : wxString();
}

// Lists folders by name only, in the order the file system gives them. The pictures are not
// opened, so a listed theme can still turn out to be unusable in LoadTheme. A missing or
// unreadable root gives an empty list.
wxArrayString CWebTabMenu::GetThemes()
{
    wxArrayString themes;
    const wxString root = TabMenuFolder();
    if (!wxDir::Exists(root))
        return themes;
    wxLogNull quiet;
    wxDir folder(root);
    if (!folder.IsOpened())
        return themes;
    wxString name;
    for (bool more = folder.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = folder.GetNext(&name))
    {
        if (IsThemeName(name))
            themes.Add(name);
    }
    return themes;
}

bool CWebTabMenu::IsThemed() const
{
    // With the page's jQuery UI colours the tabs are boxes in those colours.
    return !m_bUseJQueryUITheme && !ThemeFolder(m_strImage).empty();
}

void CWebTabMenu::LoadTheme()
{
    // The attempt is noted before anything can fail. Otherwise Draw would read the files of a
    // broken theme again on each repaint.
    m_strLoadedTheme = m_strImage;
    m_bThemeTried = true;
    // The old pictures go first, so each early return below leaves the menu with none instead of
    // those of the former theme.
    m_LeftTabBitmap = m_RightTabBitmap = m_LeftActiveTabBitmap = m_RightActiveTabBitmap = wxBitmap();
    m_nBandHeight = 0;
    if (!IsThemed())
        return;
    const wxImage left = LoadThemePicture(ThemePicture(m_strImage, "left.gif"));
    const wxImage right = LoadThemePicture(ThemePicture(m_strImage, "right.gif"));
    // The left picture holds three bands of equal height, one above the other. At 90 pixels a band
    // is 30; at 92 it is still 30 and the last two rows are not used. The right picture is cut
    // with the same band, so it must be at least three bands high.
    const int band = left.IsOk() ? left.GetHeight() / 3 : 0;
    if (!left.IsOk() || !right.IsOk() || band < MinimumBand || right.GetHeight() < 3 * band || left.GetWidth() < 1 ||
        right.GetWidth() < 1)
    {
        wxLogDebug("The tab theme \"%s\" has no usable pictures.", m_strImage);
        return;
    }
    m_nBandHeight = band;
    // The normal tab is the top band and the active one the third: with a band of 30, rows 0 to 29
    // and 60 to 89. The middle band is skipped, since the canvas draws no other state.
    m_LeftTabBitmap = wxBitmap(left.GetSubImage(wxRect(0, 0, left.GetWidth(), band)));
    m_LeftActiveTabBitmap = wxBitmap(left.GetSubImage(wxRect(0, 2 * band, left.GetWidth(), band)));
    m_RightTabBitmap = wxBitmap(right.GetSubImage(wxRect(0, 0, right.GetWidth(), band)));
    m_RightActiveTabBitmap = wxBitmap(right.GetSubImage(wxRect(0, 2 * band, right.GetWidth(), band)));
}

// Gives 0 when the menu is not themed or the pictures cannot be used. The tests on the band repeat
// those in LoadTheme and have to change together with them, or canvas and published page would
// disagree about the same theme.
int CWebTabMenu::GetBandHeight()
{
    if (!IsThemed())
        return 0;
    // From the pictures themselves: the style sheet is written without a display.
    const wxImage left = LoadThemePicture(ThemePicture(m_strImage, "left.gif"));
    const wxImage right = LoadThemePicture(ThemePicture(m_strImage, "right.gif"));
    const int band = left.IsOk() ? left.GetHeight() / 3 : 0;
    if (!left.IsOk() || !right.IsOk() || band < MinimumBand || right.GetHeight() < 3 * band)
        return 0;
    return band;
}

wxString CWebTabMenu::GetPublishWarning() const
{
    if (m_strImage == UserDefined)
        return wxString();
    // GetBandHeight is not declared const, though it changes no field, so the cast alters nothing
    // in the object.
    CWebTabMenu* self = const_cast<CWebTabMenu*>(this);
    if (!IsThemed())
        return wxString::Format(_("The tab menu \"%s\" uses the theme \"%s\", which is not installed: it is published "
                                  "in its own colours."),
                                m_strID, m_strImage);
    // Reached only when the theme's folder exists, which tells damaged pictures apart from a theme
    // that is not installed.
    if (self->GetBandHeight() <= 0)
        return wxString::Format(_("The pictures of the tab theme \"%s\" of the tab menu \"%s\" are missing or "
                                  "damaged: its tabs are published without pictures."),
                                m_strImage, m_strID);
    return wxString();
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebTabMenu::Serialize(wxSerialize& ar)
{
    // The base part stands first in the record, and the choice by m_strImage further down works
    // with the value that is there after it.
    if (!CWebNavigationBar::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        // The fields carry no names in the record, so this order must equal the order of reading
        // below. A new field needs a place at the end and a version test, or older files would be
        // read out of step.
        SerializeColor(ar, m_colTabBorder);
        SerializeColor(ar, m_colHoverText);
        SerializeColor(ar, m_colHoverBack);
        SerializeColor(ar, m_colActiveText);
        SerializeColor(ar, m_colActiveBack);
        SerializeColor(ar, m_colTabBack);
        ar << m_bHoverBold << m_bHoverItalic << m_bHoverUnderline << m_bActiveBold << m_bActiveItalic
           << m_bActiveUnderline;
        ar << m_nMenuPaddingLeft << m_nMenuPaddingTop << m_nMenuPaddingRight << m_nMenuPaddingBottom;
        ar << m_nTabPaddingLeft << m_nTabPaddingTop << m_nTabPaddingRight << m_nTabPaddingBottom;
        ar << m_nSpareTabPaddingLeft << m_nSpareTabPaddingTop << m_nSpareTabPaddingRight << m_nSpareTabPaddingBottom;
        ar << m_bShowBottomBorder << m_bUseJQueryUITheme << m_nSpace;
        return ar.IsOk();
    }
    SerializeColor(ar, m_colTabBorder);
    SerializeColor(ar, m_colHoverText);
    SerializeColor(ar, m_colHoverBack);
    SerializeColor(ar, m_colActiveText);
    SerializeColor(ar, m_colActiveBack);
    SerializeColor(ar, m_colTabBack);
    ar >> m_bHoverBold >> m_bHoverItalic >> m_bHoverUnderline >> m_bActiveBold >> m_bActiveItalic >>
        m_bActiveUnderline;
    ar >> m_nMenuPaddingLeft >> m_nMenuPaddingTop >> m_nMenuPaddingRight >> m_nMenuPaddingBottom;
    ar >> m_nTabPaddingLeft >> m_nTabPaddingTop >> m_nTabPaddingRight >> m_nTabPaddingBottom;
    ar >> m_nSpareTabPaddingLeft >> m_nSpareTabPaddingTop >> m_nSpareTabPaddingRight >> m_nSpareTabPaddingBottom;
    ar >> m_bShowBottomBorder;
    // Older records end before these two fields, so both keep the values they had, false and 3 in
    // a new object. The tab paddings just read are then replaced by fixed ones, which differ for
    // boxes and for themes.
    if (CBriselDoc::GetFileVersion(ar) >= VersionThemeAndPadding)
        ar >> m_bUseJQueryUITheme >> m_nSpace;
    else if (m_strImage == UserDefined)
    {
        m_nTabPaddingLeft = 4;
        m_nTabPaddingTop = 3;
        m_nTabPaddingRight = 4;
        m_nTabPaddingBottom = 3;
    }
    else
    {
        m_nTabPaddingLeft = 6;
        m_nTabPaddingTop = 5;
        m_nTabPaddingRight = 15;
        m_nTabPaddingBottom = 4;
    }
    // A damaged record may hold anything; the drawing and the style sheet
    // need lengths a page can show.
    for (int* length : {&m_nMenuPaddingLeft, &m_nMenuPaddingTop, &m_nMenuPaddingRight, &m_nMenuPaddingBottom,
                        &m_nTabPaddingLeft, &m_nTabPaddingTop, &m_nTabPaddingRight, &m_nTabPaddingBottom, &m_nSpace,
                        &m_nBorderRadius})
        *length = ClampLength(*length);
    // Set after the base part has been read, so a layout number from the record does not survive
    // loading.
    m_nLayout = 0;
    LoadTheme();
    // Tested last, so the lengths are within their range even when the reading failed halfway.
    return ar.IsOk();
}

void CWebTabMenu::ClampStoredNumbers()
{
    CWebNavigationBar::ClampStoredNumbers();
    using MenuRanges::SpacingRange;
    storedgeometry::ClampEach({{m_nMenuPaddingLeft, SpacingRange},
                               {m_nMenuPaddingTop, SpacingRange},
                               {m_nBorderRadius, SpacingRange},
                               {m_nTabPaddingTop, SpacingRange},
                               {m_nTabPaddingRight, SpacingRange},
                               {m_nTabPaddingBottom, SpacingRange},
                               {m_nTabPaddingLeft, SpacingRange}});
}

// The new menu starts with the defaults of CommonConstruct, and each field is then copied by hand.
// A field added to the class has to be added here too, or a copy falls back to its default without
// notice.
CBriselObject* CWebTabMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebTabMenu* clone = new CWebTabMenu(m_rect);
    CloneBaseMembers(clone);
    clone->m_arrItems = m_arrItems;
    clone->m_colText = m_colText;
    clone->m_nFontSize = m_nFontSize;
    clone->m_strImage = m_strImage;
    clone->m_nReservedNumber = m_nReservedNumber;
    clone->m_bReservedFlag = m_bReservedFlag;
    clone->m_strReservedText = m_strReservedText;
    clone->m_colTabBorder = m_colTabBorder;
    clone->m_nBorderRadius = m_nBorderRadius;
    clone->m_colHoverText = m_colHoverText;
    clone->m_colHoverBack = m_colHoverBack;
    clone->m_colActiveText = m_colActiveText;
    clone->m_colActiveBack = m_colActiveBack;
    clone->m_colTabBack = m_colTabBack;
    clone->m_colFill = m_colFill;
    clone->m_bTransparent = m_bTransparent;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_bHoverBold = m_bHoverBold;
    clone->m_bHoverItalic = m_bHoverItalic;
    clone->m_bHoverUnderline = m_bHoverUnderline;
    clone->m_bActiveBold = m_bActiveBold;
    clone->m_bActiveItalic = m_bActiveItalic;
    clone->m_bActiveUnderline = m_bActiveUnderline;
    clone->m_nMenuPaddingLeft = m_nMenuPaddingLeft;
    clone->m_nMenuPaddingTop = m_nMenuPaddingTop;
    clone->m_nMenuPaddingRight = m_nMenuPaddingRight;
    clone->m_nMenuPaddingBottom = m_nMenuPaddingBottom;
    clone->m_nTabPaddingLeft = m_nTabPaddingLeft;
    clone->m_nTabPaddingTop = m_nTabPaddingTop;
    clone->m_nTabPaddingRight = m_nTabPaddingRight;
    clone->m_nTabPaddingBottom = m_nTabPaddingBottom;
    // A copy is the same menu: its record equals the original's.
    clone->m_nSpareTabPaddingLeft = m_nSpareTabPaddingLeft;
    clone->m_nSpareTabPaddingTop = m_nSpareTabPaddingTop;
    clone->m_nSpareTabPaddingRight = m_nSpareTabPaddingRight;
    clone->m_nSpareTabPaddingBottom = m_nSpareTabPaddingBottom;
    clone->m_strImageHover = m_strImageHover;
    clone->m_colTextHover = m_colTextHover;
    clone->m_bShowBottomBorder = m_bShowBottomBorder;
    clone->m_bUseJQueryUITheme = m_bUseJQueryUITheme;
    clone->m_nSpace = m_nSpace;
    // The bitmaps are not copied but loaded anew, which works only after m_strImage and
    // m_bUseJQueryUITheme have been set on the clone.
    clone->LoadTheme();
    // With either pointer null the clone joins no page, and the returned pointer is all that
    // refers to it here.
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Sizes and canvas ----------------------------------------------------------------

wxFont CWebTabMenu::GetTabFont(bool active) const
{
    const bool bold = active ? m_bActiveBold : m_bBold;
    const bool italic = active ? m_bActiveItalic : m_bItalic;
    const bool underline = active ? m_bActiveUnderline : m_bUnderline;
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(italic)
                    .Bold(bold)
                    .Underlined(underline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// A text 16 high with the default paddings 5 and 4 gives 25 for a themed tab and 26 for a box,
// which has one pixel more.
int CWebTabMenu::GetTabHeight(const wxFont& font)
{
    return MeasureText("Yy", font).y + m_nTabPaddingTop + m_nTabPaddingBottom + (IsThemed() ? 0 : 1);
}

// Takes the font already set in the DC and falls back to the normal tab font for a null DC or one
// without a valid font.
int CWebTabMenu::GetTabHeight(wxDC* dc)
{
    return GetTabHeight(dc && dc->GetFont().IsOk() ? dc->GetFont() : GetTabFont(false));
}

// Adds up the tabs as Draw lays out boxes. Four texts of 40 with the default paddings give 4 * (40
// + 14 + 14 + 2 + 3) = 292; less the gap of 3 after the last tab and plus the menu paddings 10 and
// 0, the width is 299. A menu without tabs has no minimum and returns the requested size.
wxSize CWebTabMenu::GetMinimumSize(const wxSize& requested)
{
    if (m_arrItems.IsEmpty())
        return requested;
    const wxFont font = GetTabFont(false);
    const int height = GetTabHeight(font);
    long long sum = 0;
    for (const wxString& item : m_arrItems)
    {
        wxString text = MenuItemString::Get(item, MenuItemString::Text);
        // An empty text counts as one blank, as it does in Draw, so measured and drawn widths stay
        // equal.
        if (text.empty())
            text = " ";
        sum += MeasureText(text, font).x + m_nTabPaddingLeft + m_nTabPaddingRight + 2 + m_nSpace;
    }
    const long long width = sum - m_nSpace + m_nMenuPaddingLeft + m_nMenuPaddingRight;
    // 10,000 tabs stay a size the canvas can hold.
    return wxSize(static_cast<int>(std::min<long long>(std::max(width, 1LL), 1000000)),
                  std::max(height + m_nMenuPaddingTop, 1));
}

void CWebTabMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Works on a copy: the rectangle passed in may be m_rect itself, as in ResizeRectTracker. An
    // empty menu keeps the size asked for.
    wxRect fitted = rect;
    if (!m_arrItems.IsEmpty())
    {
        const wxSize minimum = GetMinimumSize(rect.GetSize());
        fitted.width = FittedWidth(rect, minimum.x);
        // The height grows to the minimum but a larger one is kept.
        fitted.height = std::max(fitted.height, minimum.y);
    }
    CBriselObject::MoveTo(fitted, view);
}

void CWebTabMenu::ResizeRectTracker()
{
    // Moving the menu to where it already is sends it through the fitting above, which adapts its
    // size to the present texts and fonts.
    MoveTo(m_rect, m_pView);
}

namespace
{
// Copies w x h pixels of bitmap from (sx, 0) to (x, y); nothing for an
// empty bitmap or an empty area, and only the part inside the bitmap.
void CopyBitmapPart(wxDC* dc, const wxBitmap& bitmap, int sx, int w, int h, int x, int y)
{
    if (!bitmap.IsOk())
        return;
    // Cuts the request to what the bitmap has: with a bitmap 100 wide and sx at 80, a w of 50
    // becomes 20. A start beyond the right edge makes w negative and is caught by the next test.
    w = std::min(w, bitmap.GetWidth() - sx);
    h = std::min(h, bitmap.GetHeight());
    if (w <= 0 || h <= 0 || sx < 0)
        return;
    wxMemoryDC source;
    // The bitmap is only read from, so it can be selected as a source while const.
    source.SelectObjectAsSource(bitmap);
    dc->Blit(x, y, w, h, &source, sx, 0, wxCOPY, true);
    source.SelectObject(wxNullBitmap);
}

// The graphics context of the DC's own kind; null when it has none.
std::unique_ptr<wxGraphicsContext> MakeContext(wxDC* dc, bool& borrowed, wxGraphicsContext*& context)
{
    // Three outcomes: the DC's own context, with borrowed set and null returned; a new one, owned
    // by the returned pointer; or none, with context null. The caller must hold the returned
    // pointer for as long as it draws, because context points into it.
    borrowed = false;
    context = dc->GetGraphicsContext();
    if (context)
    {
        borrowed = true;
        return nullptr;
    }
    std::unique_ptr<wxGraphicsContext> made;
    if (auto* memory = wxDynamicCast(dc, wxMemoryDC))
        made.reset(wxGraphicsContext::Create(*memory));
    else if (auto* window = wxDynamicCast(dc, wxWindowDC))
        made.reset(wxGraphicsContext::Create(*window));
    context = made.get();
    return made;
}
} // namespace

void CWebTabMenu::FreeMemory()
{
    // The theme's tab pictures are read again when next drawn or published.
    m_LeftTabBitmap = m_RightTabBitmap = m_LeftActiveTabBitmap = m_RightActiveTabBitmap = wxBitmap();
    // Without this, Draw would take the emptied bitmaps for the result of a finished attempt and
    // would not load them again.
    m_bThemeTried = false;
    CWebNavigationBar::FreeMemory();
}

void CWebTabMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Loading waits for the first drawing and is repeated only after FreeMemory or a change of the
    // theme's name.
    if (!m_bThemeTried || m_strLoadedTheme != m_strImage)
        LoadTheme();
    const wxFont normal = GetTabFont(false);
    const wxFont active = GetTabFont(true);
    // A colour may be unset; each use names its own fallback, so the DC does not get an invalid
    // one.
    auto ok = [](const wxColour& colour, const wxColour& fallback) { return colour.IsOk() ? colour : fallback; };
    dc->SetFont(normal);
    dc->SetTextForeground(ok(m_colText, *wxBLACK));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetPen(*wxTRANSPARENT_PEN);
    if (m_arrItems.IsEmpty())
    {
        dc->SetFont(wxNullFont);
        return;
    }
    const bool themed = IsThemed();
    // The height comes from the normal font for all tabs, the active one included, so the row
    // stays level.
    const int H = GetTabHeight(normal);
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width;
    if (!m_bTransparent)
        FillSolidRect(dc, wxRect(x, y, std::max(w, 0), H + m_nMenuPaddingTop + 1), ok(m_colFill, *wxWHITE));
    const int top = y + m_nMenuPaddingTop;
    int left = x + m_nMenuPaddingLeft;
    const wxColour border = ok(m_colTabBorder, *wxBLACK);
    for (const wxString& item : m_arrItems)
    {
        wxString text = MenuItemString::Get(item, MenuItemString::Text);
        if (text.empty())
            text = " ";
        wxString link = MenuItemString::Get(item, MenuItemString::URL);
        const bool current = IsCurrentPage(link);
        // The width is measured in the normal font too, so the tabs do not shift when another one
        // becomes the current page.
        const int tw = MeasureText(text, normal).x;
        const int inner = tw + m_nTabPaddingLeft + m_nTabPaddingRight;
        wxRect R(left, top, 0, std::max(H - 1, 0));
        if (themed)
        {
            // A themed tab counts 4 pixels less here and gets them back in the step to the next
            // tab. A text of 40 with the default paddings has inner 68, a width of 64 and a step
            // of 64 + 3 + 4 = 71.
            R.width = std::max(inner - 4, 0);
            const wxBitmap& leftDoor = current ? m_LeftActiveTabBitmap : m_LeftTabBitmap;
            const wxBitmap& body = current ? m_RightActiveTabBitmap : m_RightTabBitmap;
            const int Lw = leftDoor.IsOk() ? leftDoor.GetWidth() : 0;
            const int Bw = body.IsOk() ? body.GetWidth() : 0;
            CopyBitmapPart(dc, leftDoor, 0, Lw, H - 1, left, top);
            // The rest of the tab is filled from the right end of the body picture, so its right
            // edge always shows. With inner 68, a left part of 9 and a body picture 200 wide, 59
            // pixels are copied from column 141 on; a picture narrower than the rest is copied
            // whole from column 0.
            const int a = std::min(inner - Lw, Bw);
            const int sx = Bw > a ? Bw - a : 0;
            CopyBitmapPart(dc, body, sx, a, H - 1, left + Lw, top);
        }
        else
        {
            R.width = inner + 2;
            const wxColour back = ok(current ? m_colActiveBack : m_colTabBack, *wxWHITE);
            if (R.width > 0 && R.height > 0)
            {
                if (m_nBorderRadius != 0)
                {
                    bool borrowed = false;
                    wxGraphicsContext* gc = nullptr;
                    std::unique_ptr<wxGraphicsContext> owned = MakeContext(dc, borrowed, gc);
                    if (gc)
                    {
                        // The radius is held to half of the shorter side, or the two arcs would
                        // overlap: in a tab of 70 by 25 a radius of 5 stays 5 and one of 40
                        // becomes 12.
                        const double r = std::min({m_nBorderRadius, R.width / 2, R.height / 2});
                        wxGraphicsPath path = gc->CreatePath();
                        const double Rx = R.x, Ry = R.y, Rw = R.width, Rh = R.height;
                        // The outline runs clockwise from the top edge, with arcs at the upper
                        // corners only; the lower ones stay square so the tab stands flat on the
                        // line below. The angles are in radians, with 270 degrees pointing up
                        // because y grows downwards.
                        path.MoveToPoint(Rx + r, Ry);
                        path.AddLineToPoint(Rx + Rw - r, Ry);
                        path.AddArc(Rx + Rw - r, Ry + r, r, 270 * M_PI / 180, 0, true);
                        path.AddLineToPoint(Rx + Rw, Ry + Rh);
                        path.AddLineToPoint(Rx, Ry + Rh);
                        path.AddLineToPoint(Rx, Ry + r);
                        path.AddArc(Rx + r, Ry + r, r, M_PI, 270 * M_PI / 180, true);
                        path.CloseSubpath();
                        gc->SetPen(wxPen(border, 1));
                        gc->SetBrush(wxBrush(back));
                        gc->DrawPath(path, wxODDEVEN_RULE);
                        // A borrowed context outlives this tab and belongs to the DC, so it must
                        // not keep the pen and brush set here.
                        if (borrowed)
                        {
                            gc->SetPen(wxNullPen);
                            gc->SetBrush(wxNullBrush);
                        }
                    }
                }
                else
                {
                    // Square tabs are a filled box with lines at the left, top and right. The
                    // lower edge is left to the line under the whole row.
                    FillSolidRect(dc, R, back);
                    FillSolidRect(dc, wxRect(R.x, R.y, 1, R.height), border);
                    FillSolidRect(dc, wxRect(R.x, R.y, R.width, 1), border);
                    FillSolidRect(dc, wxRect(R.x + R.width - 1, R.y, 1, R.height), border);
                }
            }
        }
        if (R.width > 0 && R.height > 0)
        {
            if (current)
            {
                dc->SetFont(active);
                dc->SetTextForeground(ok(m_colActiveText, *wxBLACK));
            }
            dc->DrawLabel(text, wxNullBitmap, R, wxALIGN_CENTER, -1);
            // Font and colour go back to normal at once, since the tabs that follow count on them.
            if (current)
            {
                dc->SetFont(normal);
                dc->SetTextForeground(ok(m_colText, *wxBLACK));
            }
        }
        // For a box the step is its width plus the gap, 70 + 3 = 73 in the example, the same sum
        // GetMinimumSize uses for each tab.
        left += R.width + m_nSpace + (themed ? 4 : 0);
    }
    // Drawn after the tabs, across the full menu width. With H at 26 a tab covers 25 rows; the
    // line lies in the row just below them for rounded tabs and on their last row for square ones.
    if (m_bShowBottomBorder && w > 0)
        FillSolidRect(dc, wxRect(x, top + H - (m_nBorderRadius != 0 ? 1 : 2), w, 1), border);
    // Takes the menu's font out of the DC, as the early return for an empty menu does too.
    dc->SetFont(wxNullFont);
}
