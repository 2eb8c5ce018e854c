// CWebNavigationBar: the items and settings, the record, copying, links and
// assets, the button images, the sizes and the canvas drawing.
#include "objects/menu/WebNavigationBar.h"

#include "app/BriselApp.h"
#include "core/ClipScope.h"
#include "core/CssParser.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

// Draws a row or column of captioned buttons on the canvas, each from a picture file or from a
// jQuery UI theme, and keeps the bar's settings, links and image assets. Each item is one string
// of fields that MenuItemString reads and rewrites, so captions and links travel together in
// m_arrItems. File names lead to pictures through GetImageFile, and the loaded images stay in
// members that the sizing and drawing code fills when it finds them invalid. GetButtonSize gives
// the size of one button, GetMinimumSize that of the whole bar, and MoveTo holds the rectangle to
// that minimum. In theme mode UpdateFromStyle has to run before the colours, border and background
// images match the page's theme.
wxIMPLEMENT_DYNAMIC_CLASS(CWebNavigationBar, CBriselObject);

const char* const CWebNavigationBar::DefaultImage = "button01.gif";

namespace
{
const char* const kDefaultState = ".ui-state-default";
const char* const kHoverState = ".ui-state-hover";

wxString NavbarFolder()
{
    return CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "navbar";
}

// Two colours that are not set count as equal, and a set one never equals an unset one.
// HoverDiffers relies on this for the extra colours, which start out unset.
bool SameColour(const wxColour& a, const wxColour& b)
{
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    return a == b;
}

// Loads file into image as the toolkit reads it, with an alpha channel made
// from a mask; false (image untouched) when it cannot be read.
bool LoadButtonFile(const wxString& file, wxImage& image)
{
    if (file.empty() || !wxFileName::FileExists(file))
        return false;
    // Silences the toolkit's log messages until the function returns, so an unreadable picture
    // shows up only as a false result.
    wxLogNull quiet;
    wxImage loaded;
    if (!loaded.LoadFile(file, wxBITMAP_TYPE_ANY) || !loaded.IsOk() || loaded.GetWidth() <= 0 ||
        loaded.GetHeight() <= 0)
        return false;
    // With an alpha channel from the start (made from the mask when there is
    // one), so that the pictures rendered from it need no copy of their own.
    if (!loaded.HasAlpha())
        loaded.InitAlpha();
    // Assigned only after every check has passed, which is what leaves the caller's image alone on
    // failure.
    image = loaded;
    return true;
}
} // namespace

CWebNavigationBar::CWebNavigationBar()
{
    CommonConstruct();
}

CWebNavigationBar::CWebNavigationBar(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebNavigationBar::~CWebNavigationBar() = default;

// Run by both constructors, so a default added here reaches a bar made either way. The defaults
// also stand in for fields that an older record does not hold.
void CWebNavigationBar::CommonConstruct()
{
    m_nHorizontalAlign = 1;
    m_nVerticalAlign = 1;
    m_nLayout = 0;
    m_nSpace = 4;
    m_nTextOffsetX = m_nTextOffsetY = 0;
    m_colText = wxColour(88, 88, 91);
    m_colTextHover = wxColour(88, 88, 91);
    m_strFontFamily = "Arial";
    m_bBold = m_bItalic = m_bUnderline = false;
    m_nFontSize = 10;
    m_arrItems.Clear();
    // Gives "Button 1||||" to "Button 4||||": a caption with its remaining fields empty.
    for (int i = 1; i <= 4; ++i)
        m_arrItems.Add(wxString::Format("Button %d||||", i));
    m_strImage = DefaultImage;
    m_strImageHover = DefaultImage;
    // The reserved fields are set, recorded and copied here but play no part in drawing. They must
    // keep their places in the record, or the fields after them would be read from the wrong
    // position.
    m_nReservedNumber = 0;
    m_bReservedFlag = false;
    m_bRestrictedHTML = true;
    m_bResizeButtons = false;
    // Unset extra colours, equal text colours and the same picture for both states mean that
    // HoverDiffers is false for a new bar.
    m_colExtra = wxNullColour;
    m_colExtraHover = wxNullColour;
    m_nAnimation = AnimationNone;
    m_nAnimationDuration = 500;
    m_bHoverCurrentPage = false;
    m_bUseCustomImages = false;
    m_nPaddingBottomNav = 4;
    m_nPaddingLeftNav = 8;
    m_nPaddingRightNav = 8;
    m_nPaddingTopNav = 4;
    m_bUseTheme = false;
    m_bResponsive = false;
}

// Takes the size as given; GetBarFont limits the scaled value when the font is made.
void CWebNavigationBar::Initialize(const wxString& fontFamily, int fontSize)
{
    m_nFontSize = fontSize;
    m_strFontFamily = fontFamily;
    Invalidate();
}

void CWebNavigationBar::SetDefaultFont(wxString& family, int size, wxColour /*colour*/)
{
    Initialize(family, size);
}

wxString CWebNavigationBar::GetName()
{
    return "NavigationBar";
}

int CWebNavigationBar::GetImageIndex()
{
    return 24;
}

int CWebNavigationBar::GetHorizontalAlign()
{
    // The alignment is that of the captions inside their buttons.
    return 0;
}

int CWebNavigationBar::GetVerticalAlign()
{
    return 0;
}

bool CWebNavigationBar::UseDIV()
{
    return false;
}

void CWebNavigationBar::FreeMemory()
{
    // The bar keeps its loaded images.
}

// ---- Links and assets ----------------------------------------------------------------

int CWebNavigationBar::GetURLCount()
{
    return static_cast<int>(m_arrItems.GetCount());
}

// An index outside the items gives an empty string, as in GetURLItemName, while SetURL ignores it.
wxString CWebNavigationBar::GetURL(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return MenuItemString::Get(m_arrItems[static_cast<size_t>(index)], MenuItemString::URL);
}

wxString CWebNavigationBar::GetURLItemName(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return MenuItemString::Get(m_arrItems[static_cast<size_t>(index)], MenuItemString::Text);
}

void CWebNavigationBar::SetURL(int index, wxString& url)
{
    if (index < 0 || index >= GetURLCount())
        return;
    wxString& item = m_arrItems[static_cast<size_t>(index)];
    // Strings are replaced whole: With builds the item again with the new link, and the result
    // goes back into the array.
    item = MenuItemString::With(item, MenuItemString::URL, url);
}

// Counts the button pictures that are custom, on top of the assets from GetAssetCountEx. The tests
// must stay the same as in GetAssetFileName and SetAssetFileName, which number the assets by them.
int CWebNavigationBar::GetAssetCount()
{
    return GetAssetCountEx() + (IsCustomImage(m_strImage, m_bUseCustomImages) ? 1 : 0) +
           (IsCustomImage(m_strImageHover, m_bUseCustomImages) ? 1 : 0);
}

// The normal picture comes first, then the hover picture, then the other assets, and a picture
// that is not custom takes no number. With both custom, index 2 becomes index 0 of
// GetAssetFileNameEx; with only the hover picture custom, index 0 is the hover picture and index 1
// becomes 0.
wxString CWebNavigationBar::GetAssetFileName(int index)
{
    const int c1 = IsCustomImage(m_strImage, m_bUseCustomImages) ? 1 : 0;
    const int c2 = IsCustomImage(m_strImageHover, m_bUseCustomImages) ? 1 : 0;
    if (c1 && index == 0)
        return m_strImage;
    if (c2 && index == c1)
        return m_strImageHover;
    return GetAssetFileNameEx(index - c1 - c2);
}

// Uses the numbering of GetAssetFileName, worked out from the names before the change. Giving a
// picture a shipped name can take it out of the count, and the assets after it then move down by
// one.
void CWebNavigationBar::SetAssetFileName(int index, wxString& name)
{
    const int c1 = IsCustomImage(m_strImage, m_bUseCustomImages) ? 1 : 0;
    const int c2 = IsCustomImage(m_strImageHover, m_bUseCustomImages) ? 1 : 0;
    if (c1 && index == 0)
    {
        m_strImage = name;
        SetModifiedAssets(true);
        // Reloads at once, because the drawing code loads a picture only when none is held and
        // would go on showing the old one.
        LoadImageButton();
    }
    else if (c2 && index == c1)
    {
        m_strImageHover = name;
        SetModifiedAssets(true);
        LoadHoverImageButton();
    }
    else
        SetAssetFileNameEx(index - c1 - c2, name);
}

// True when pointing at a button would change its picture, its text colour or its extra colour.
bool CWebNavigationBar::HoverDiffers() const
{
    // Names are compared exactly: on this system "A.png" and "a.png" are two files.
    return m_strImage != m_strImageHover || !SameColour(m_colText, m_colTextHover) ||
           !SameColour(m_colExtra, m_colExtraHover);
}

void CWebNavigationBar::IncludeResource(wxArrayString& files)
{
    // The script is needed only for an animated change between two looks that really differ. With
    // the same look in both states, the animation setting alone adds nothing.
    if (HoverDiffers() && m_nAnimation != AnimationNone)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

void CWebNavigationBar::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    // The base class handles its own colours first; the calls after it cover colours this class
    // adds.
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colTextHover, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colExtra, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colExtraHover, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colThemeHoverBackground, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colThemeHoverBorder, oldColour, newColour, kind, 2);
    // The pictures carry the colours.
    SetModifiedAssets(true);
}

void CWebNavigationBar::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString& item : m_arrItems)
    {
        wxString text = MenuItemString::Get(item, MenuItemString::Text);
        // Only the caption is searched, so links keep their text. An item without a match is not
        // rewritten and does not mark the assets as modified.
        if (ReplaceWithOptions(text, find, replace, wholeWord, matchCase) > 0)
        {
            item = MenuItemString::With(item, MenuItemString::Text, text);
            // The captions are drawn into the pictures.
            SetModifiedAssets(true);
        }
    }
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebNavigationBar::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // This call serves both directions. After it the two branches must list the same fields in the
    // same order, since the record holds no field names to recover by.
    SerializeColor(ar, m_colText);
    if (ar.IsStoring())
    {
        ar << m_strFontFamily << m_nFontSize << m_bBold << m_bItalic << m_bUnderline << m_nLayout << m_nSpace
           << m_strImage << m_nTextOffsetX << m_nTextOffsetY;
        SerializeColor(ar, m_colTextHover);
        ar << m_strImageHover << m_nReservedNumber << m_bReservedFlag << m_bResizeButtons;
        SerializeColor(ar, m_colExtra);
        SerializeColor(ar, m_colExtraHover);
        ar << m_nAnimation << m_nAnimationDuration << m_bHoverCurrentPage << m_strReservedText;
        SerializeStringArray(ar, m_arrItems);
        ar << m_bUseCustomImages << m_bUseTheme << m_nPaddingBottomNav << m_nPaddingLeftNav << m_nPaddingRightNav
           << m_nPaddingTopNav;
        return ar.IsOk();
    }
    // Mirrors the storing branch field by field; a change to one needs the same change in the
    // other.
    ar >> m_strFontFamily >> m_nFontSize >> m_bBold >> m_bItalic >> m_bUnderline >> m_nLayout >> m_nSpace >>
        m_strImage >> m_nTextOffsetX >> m_nTextOffsetY;
    SerializeColor(ar, m_colTextHover);
    ar >> m_strImageHover >> m_nReservedNumber >> m_bReservedFlag >> m_bResizeButtons;
    SerializeColor(ar, m_colExtra);
    SerializeColor(ar, m_colExtraHover);
    ar >> m_nAnimation >> m_nAnimationDuration >> m_bHoverCurrentPage >> m_strReservedText;
    SerializeStringArray(ar, m_arrItems);
    // The surplus is cut only after the whole array has been read, so the stream stands at the
    // right place for the next field.
    if (m_arrItems.GetCount() > static_cast<size_t>(MaxStoredItems))
        m_arrItems.RemoveAt(MaxStoredItems, m_arrItems.GetCount() - MaxStoredItems);
    ar >> m_bUseCustomImages;
    // Records older than this version end before these fields, and reading on would run past their
    // data. The bar then keeps the values it already has, which for a new object are the
    // constructor's.
    if (CBriselDoc::GetFileVersion(ar) >= VersionThemeAndPadding)
        ar >> m_bUseTheme >> m_nPaddingBottomNav >> m_nPaddingLeftNav >> m_nPaddingRightNav >> m_nPaddingTopNav;
    // A damaged record may hold anything; the drawing and the pictures need
    // sane numbers.
    // The menus built on the bar add a third, responsive layout; the bar
    // itself draws every layout but 1 as a row.
    m_nLayout = std::clamp(m_nLayout, 0, 2);
    // For example, a stored spacing of -50 becomes 0 and one of 5000 becomes 999.
    m_nSpace = std::clamp(m_nSpace, 0, 999);
    m_nAnimation = std::clamp(m_nAnimation, 0, 5);
    m_nAnimationDuration = std::clamp(m_nAnimationDuration, 0, 99999);
    m_nFontSize = std::clamp(m_nFontSize, 1, 999);
    m_nTextOffsetX = std::clamp(m_nTextOffsetX, -9999, 9999);
    m_nTextOffsetY = std::clamp(m_nTextOffsetY, -9999, 9999);
    for (int* padding : {&m_nPaddingBottomNav, &m_nPaddingLeftNav, &m_nPaddingRightNav, &m_nPaddingTopNav})
        *padding = std::clamp(*padding, 0, 999);
    // After a failed read the picture name may be incomplete, so no file is looked for. The hover
    // picture is left for Draw to load when it needs it.
    if (ar.IsOk())
        LoadImageButton();
    return ar.IsOk();
}

// Copies the same fields that Serialize records, so a new recorded field belongs here too. Loaded
// pictures are not copied; the clone loads its own from the file names when it is first measured
// or drawn.
void CWebNavigationBar::CopyNavigationFields(CWebNavigationBar* clone) const
{
    clone->m_colText = m_colText;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_nLayout = m_nLayout;
    clone->m_nSpace = m_nSpace;
    clone->m_strImage = m_strImage;
    clone->m_nTextOffsetX = m_nTextOffsetX;
    clone->m_nTextOffsetY = m_nTextOffsetY;
    clone->m_colTextHover = m_colTextHover;
    clone->m_strImageHover = m_strImageHover;
    clone->m_nReservedNumber = m_nReservedNumber;
    clone->m_bReservedFlag = m_bReservedFlag;
    clone->m_bResizeButtons = m_bResizeButtons;
    clone->m_colExtra = m_colExtra;
    clone->m_colExtraHover = m_colExtraHover;
    clone->m_nAnimation = m_nAnimation;
    clone->m_nAnimationDuration = m_nAnimationDuration;
    clone->m_bHoverCurrentPage = m_bHoverCurrentPage;
    clone->m_strReservedText = m_strReservedText;
    clone->m_arrItems = m_arrItems;
    clone->m_bUseCustomImages = m_bUseCustomImages;
    clone->m_bUseTheme = m_bUseTheme;
    clone->m_nPaddingBottomNav = m_nPaddingBottomNav;
    clone->m_nPaddingLeftNav = m_nPaddingLeftNav;
    clone->m_nPaddingRightNav = m_nPaddingRightNav;
    clone->m_nPaddingTopNav = m_nPaddingTopNav;
}

CBriselObject* CWebNavigationBar::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebNavigationBar* clone = new CWebNavigationBar(m_rect);
    CloneBaseMembers(clone);
    CopyNavigationFields(clone);
    // Without both a document and a page item the clone is attached to nothing, and the caller
    // holds the only pointer to it.
    if (doc && item)
        doc->Add(item, clone);
    clone->ResetUniqueName();
    CopyIdentityTo(clone);
    return clone;
}

// ---- Images --------------------------------------------------------------------------

wxString CWebNavigationBar::GetImageFile(const wxString& name)
{
    // An empty result means there is no usable file, and LoadButtonFile treats it as a failed
    // load.
    if (name.empty())
        return wxString();
    // An absolute path is taken as it stands, even if a shipped picture has the same name.
    if (wxFileName(name).IsAbsolute())
        return name;
    const wxString bare = StripFileName(name);
    if (!IsPlainFileName(bare))
        return wxString();
    return NavbarFolder() + wxFILE_SEP_PATH + bare;
}

// Prefers the shipped file with the same stripped name, even for an absolute path, and gives the
// name back unchanged when there is none. GetImageFile differs: it keeps absolute paths and does
// not check that the file exists.
wxString CWebNavigationBar::GetRealPath(const wxString& name)
{
    const wxString bare = StripFileName(name);
    if (!IsPlainFileName(bare))
        return name;
    const wxString path = NavbarFolder() + wxFILE_SEP_PATH + bare;
    return wxFileName::FileExists(path) ? path : name;
}

// Tells whether a picture must be counted as an asset of its own. An empty name never is.
bool CWebNavigationBar::IsCustomImage(const wxString& name, bool useCustom)
{
    if (name.empty())
        return false;
    const wxString bare = StripFileName(name);
    const wxString shipped = NavbarFolder() + wxFILE_SEP_PATH + bare;
    if (useCustom && wxFileName(name).IsAbsolute())
    {
        // The user's own file, even when its name is a shipped one's.
        return wxFileName(name).GetFullPath() != wxFileName(shipped).GetFullPath();
    }
    // Without the custom setting only the stripped name counts, so an absolute path whose name
    // matches a shipped file is treated as shipped. A name with no shipped file behind it is
    // custom.
    return !IsPlainFileName(bare) || !wxFileName::FileExists(shipped);
}

wxArrayString CWebNavigationBar::GetStandardImages()
{
    wxArrayString names;
    wxDir folder(NavbarFolder());
    if (!wxDir::Exists(NavbarFolder()) || !folder.IsOpened())
        return names;
    wxString name;
    for (bool more = folder.GetFirst(&name, "*.*", wxDIR_FILES); more; more = folder.GetNext(&name))
        names.Add(name);
    // A directory is listed in no guaranteed order; sorting keeps the list the same from one call
    // to the next.
    names.Sort();
    return names;
}

// Returns true whether or not the file could be read, so callers test m_ButtonImage.IsOk()
// instead. After a failure the image stays invalid, and the next measuring or drawing tries the
// file again.
bool CWebNavigationBar::LoadImageButton()
{
    // The stretched copy has to go as well: Draw reuses it whenever the width matches and would
    // otherwise show the old picture at the same button width.
    m_StretchedBitmap = wxBitmap();
    m_ButtonImage = wxImage();
    m_ButtonBitmap = wxBitmap();
    if (LoadButtonFile(GetImageFile(m_strImage), m_ButtonImage))
        m_ButtonBitmap = wxBitmap(m_ButtonImage);
    return true;
}

// The hover counterpart of LoadImageButton, with the same rules for failure and for the stretched
// copy.
bool CWebNavigationBar::LoadHoverImageButton()
{
    m_StretchedHoverBitmap = wxBitmap();
    m_HoverButtonImage = wxImage();
    m_HoverButtonBitmap = wxBitmap();
    if (LoadButtonFile(GetImageFile(m_strImageHover), m_HoverButtonImage))
        m_HoverButtonBitmap = wxBitmap(m_HoverButtonImage);
    return true;
}

wxFont CWebNavigationBar::GetBarFont() const
{
    // The limit is applied after scaling, so the font always gets a size from 1 to 1000.
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(m_bItalic)
                    .Bold(m_bBold)
                    .Underlined(m_bUnderline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// Gives the size of one button, from the picture or, with a theme, from the text. If the picture
// cannot be loaded and no theme is used, the height is 0.
wxSize CWebNavigationBar::GetButtonSize()
{
    if (!m_ButtonImage.IsOk())
        LoadImageButton();
    int width = m_ButtonImage.IsOk() ? m_ButtonImage.GetWidth() : 0;
    int height = m_ButtonImage.IsOk() ? m_ButtonImage.GetHeight() : 0;
    const int n = static_cast<int>(m_arrItems.GetCount());
    if (m_bUseTheme)
    {
        const wxFont font = GetBarFont();
        const int border = std::max(0, m_nBorderWidth);
        // "Yy" has a tall letter and a descender, so the height does not depend on the captions.
        // Text 16 high with paddings of 4 and 4 and a border of 1 gives 16 + 8 + 2 = 26.
        height = MeasureText("Yy", font).y + m_nPaddingTopNav + m_nPaddingBottomNav + 2 * border;
        int widest = 0;
        // All buttons share the width of the widest caption.
        for (const wxString& item : m_arrItems)
            widest = std::max(widest, MeasureText(MenuItemString::Get(item, MenuItemString::Text), font).x);
        width = widest + m_nPaddingLeftNav + m_nPaddingRightNav + 2 * border;
    }
    if (m_bResizeButtons)
    {
        // A column gives each button the full width; a row divides what is left after the gaps. A
        // bar 430 wide with 4 items and a spacing of 4 gives (430 - 12) / 4 = 104, and the
        // remainder is dropped. The test on n prevents a division by zero.
        if (m_nLayout == 1)
            width = m_rect.width;
        else if (n > 0)
            width = (m_rect.width - (n - 1) * m_nSpace) / n;
    }
    // A row narrower than its gaps would give a negative width, which becomes 0 here.
    return wxSize(std::max(0, width), std::max(0, height));
}

// Measures the bar at its natural button size and ignores m_bResizeButtons. The theme sums must
// agree with those in GetButtonSize, or the buttons would not fill the bar.
wxSize CWebNavigationBar::GetMinimumSize()
{
    int w = 0, h = 0;
    if (m_bUseTheme)
    {
        const wxFont font = GetBarFont();
        const int border = std::max(0, m_nBorderWidth);
        int widest = 0;
        for (const wxString& item : m_arrItems)
            widest = std::max(widest, MeasureText(MenuItemString::Get(item, MenuItemString::Text), font).x);
        w = widest + m_nPaddingLeftNav + m_nPaddingRightNav + 2 * border;
        h = MeasureText("Yy", font).y + m_nPaddingTopNav + m_nPaddingBottomNav + 2 * border;
    }
    else
    {
        if (!m_ButtonImage.IsOk())
            LoadImageButton();
        if (m_ButtonImage.IsOk())
        {
            w = m_ButtonImage.GetWidth();
            h = m_ButtonImage.GetHeight();
        }
    }
    // An empty bar keeps one button of room, so it can still be hit and seen.
    const int n = std::max(1, static_cast<int>(m_arrItems.GetCount()));
    // One gap is counted for each button and the last one taken off again: 4 buttons 100 wide with
    // a spacing of 4 need 4 * 104 - 4 = 412.
    if (m_nLayout == 1)
        h = n * (h + m_nSpace) - m_nSpace;
    else
        w = n * (w + m_nSpace) - m_nSpace;
    return wxSize(std::max(w, 0), std::max(h, 0));
}

// Fits the rectangle before the base class takes it, so the height never drops below what the
// buttons need. FittedWidth settles the width against the same minimum.
void CWebNavigationBar::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect fitted = rect;
    const wxSize minimum = GetMinimumSize();
    fitted.width = FittedWidth(rect, minimum.x);
    fitted.height = std::max(fitted.height, minimum.y);
    CBriselObject::MoveTo(fitted, view);
}

// Sets the bar back to its natural size, for use after its items, picture or layout change. Only a
// column with m_bResizeButtons keeps its present width; a row returns to the sum of its buttons.
void CWebNavigationBar::ResizeRectTracker()
{
    if (!m_ButtonImage.IsOk())
        LoadImageButton();
    wxRect rect = m_rect;
    if (m_bUseTheme || !m_ButtonImage.IsOk())
    {
        // Sized from the theme's metrics (or to one button's room).
        const wxSize minimum = GetMinimumSize();
        rect.height = minimum.y;
        rect.width = m_nLayout == 1 && m_bResizeButtons ? m_rect.width : minimum.x;
    }
    else
    {
        const int iw = m_ButtonImage.GetWidth(), ih = m_ButtonImage.GetHeight();
        const int n = std::max(1, static_cast<int>(m_arrItems.GetCount()));
        if (m_nLayout == 1)
        {
            // Three pictures 30 high with a spacing of 4 give 3 * 34 - 4 = 98.
            rect.height = n * (ih + m_nSpace) - m_nSpace;
            rect.width = m_bResizeButtons ? m_rect.width : iw;
        }
        else
        {
            rect.width = n * (iw + m_nSpace) - m_nSpace;
            rect.height = ih;
        }
    }
    m_rect = rect;
    // Goes through MoveTo so that the minimum size and the base class's own handling apply to the
    // new rectangle too.
    MoveTo(m_rect, m_pView);
}

// ---- Theme ---------------------------------------------------------------------------

void CWebNavigationBar::UpdateFromStyle()
{
    if (!m_bUseTheme)
        return;
    m_StretchedBitmap = m_StretchedHoverBitmap = wxBitmap();
    m_ButtonImage = m_HoverButtonImage = wxImage();
    m_ButtonBitmap = m_HoverButtonBitmap = wxBitmap();
    // Draw loads a background only when its painter holds none, so an image from the previous
    // theme would stay in use without this.
    m_ThemePainter.UnloadImage();
    m_ThemeHoverPainter.UnloadImage();
    // These values come first because UpdateFromTheme replaces only the colours and border the
    // theme supplies. They remain when there is no page item or the style sheets cannot be loaded.
    m_colBorder = wxColour(221, 221, 221);
    m_nBorderWidth = 1;
    m_colFill = wxColour(242, 245, 247);
    m_colText = wxColour(59, 170, 227);
    m_colTextHover = m_colText;
    m_colThemeHoverBackground = m_colFill;
    m_colThemeHoverBorder = m_colBorder;
    if (m_pPageItem)
        UpdateFromTheme(m_pPageItem->m_Page.GetThemePath());
    // The pictures carry the theme's look.
    SetModifiedAssets(true);
}

void CWebNavigationBar::UpdateFromTheme(const wxString& folder)
{
    CCssParser parser;
    // Both sheets go into one parser, and if either fails the bar's values are left as they were.
    if (!parser.Load(folder + "/jquery.ui.theme.css") || !parser.Load(folder + "/jquery.ui.slider.css"))
        return;
    // A value the theme does not give keeps the one the bar has.
    auto colour = [](wxColour& into, const wxColour& value) {
        if (value.IsOk())
            into = value;
    };
    const int border = parser.GetBorderWidth(kDefaultState);
    // A width of 0 or less counts as not given and keeps the current border.
    if (border > 0)
        m_nBorderWidth = std::clamp(border, 0, 99);
    colour(m_colBorder, parser.GetBorderColor(kDefaultState));
    // Unlike the colours, this is taken over even when empty; Draw then paints only the fill
    // colour.
    m_strThemeBackgroundImage = parser.GetBackgroundImage(kDefaultState);
    colour(m_colFill, parser.GetBackgroundColor(kDefaultState));
    colour(m_colText, parser.GetColor(kDefaultState));
    m_strThemeHoverBackgroundImage = parser.GetBackgroundImage(kHoverState);
    colour(m_colThemeHoverBackground, parser.GetBackgroundColor(kHoverState));
    colour(m_colTextHover, parser.GetColor(kHoverState));
    colour(m_colThemeHoverBorder, parser.GetBorderColor(kHoverState));
    // Position and repeat are read for the default state alone, and Draw uses them for the hover
    // background as well.
    m_strThemeBackgroundPositionX = parser.GetBackgroundPosition(kDefaultState, true);
    m_strThemeBackgroundPositionY = parser.GetBackgroundPosition(kDefaultState, false);
    m_strThemeBackgroundRepeat = parser.GetValue(kDefaultState, "background-repeat");
}

// ---- Canvas --------------------------------------------------------------------------

void CWebNavigationBar::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a normalized copy, so a rectangle dragged out backwards is drawn properly while
    // m_rect keeps its values.
    wxRect bar = m_rect;
    NormalizeRect(bar);
    if (!m_ButtonImage.IsOk())
        LoadImageButton();
    // The canvas shows the hover look only on the button of the current page, so without that
    // setting its picture is not needed.
    if (m_bHoverCurrentPage && !m_HoverButtonImage.IsOk())
        LoadHoverImageButton();
    const wxFont font = GetBarFont();
    dc->SetFont(font);
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxBLACK);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // With neither a picture nor a theme there is nothing to draw buttons from, so a framed
    // message takes the place of the whole bar.
    if (!m_ButtonImage.IsOk() && !m_bUseTheme)
    {
        dc->SetBrush(*wxWHITE_BRUSH);
        dc->SetPen(wxPen(wxColour(201, 201, 201), 1, wxPENSTYLE_SOLID));
        dc->SetTextForeground(*wxBLACK);
        dc->DrawRectangle(bar);
        if (bar.width > 0 && bar.height > 0)
        {
            CClipScope clip(*dc, bar);
            dc->DrawLabel(_("Button image not found"), bar, wxALIGN_CENTER);
        }
        dc->SetFont(wxNullFont);
        return;
    }
    const wxSize button = GetButtonSize();
    // Alignment 1 centres the caption and 2 sets it to the right; any other value leaves it at the
    // left.
    int flags = wxALIGN_CENTER_VERTICAL;
    if (m_nHorizontalAlign == 1)
        flags |= wxALIGN_CENTER_HORIZONTAL;
    else if (m_nHorizontalAlign == 2)
        flags |= wxALIGN_RIGHT;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const int index = static_cast<int>(i);
        // Computed afresh for each item, so the border and text offsets applied to r below do not
        // add up along the bar. With buttons 100 wide and a spacing of 4, the third starts 208 to
        // the right of the first.
        wxRect r = m_nLayout == 1 ? wxRect(bar.x, bar.y + index * (button.y + m_nSpace), button.x, button.y)
                                  : wxRect(bar.x + index * (button.x + m_nSpace), bar.y, button.x, button.y);
        const wxString caption = MenuItemString::Get(m_arrItems[i], MenuItemString::Text);
        wxString url = MenuItemString::Get(m_arrItems[i], MenuItemString::URL);
        const bool current = m_bHoverCurrentPage && IsCurrentPage(url);
        if (m_bUseTheme)
        {
            const int border = std::max(0, m_nBorderWidth);
            if (border > 0)
            {
                const wxColour& colour = current ? m_colThemeHoverBorder : m_colBorder;
                dc->SetBrush(*wxTRANSPARENT_BRUSH);
                dc->SetPen(wxPen(colour.IsOk() ? colour : *wxLIGHT_GREY, 1, wxPENSTYLE_SOLID));
                dc->DrawRectangle(r);
                // The fill and the caption both use the area inside the border: a 78 by 26 button
                // with a border of 1 leaves 76 by 24.
                r.Deflate(border);
            }
            if (r.width > 0 && r.height > 0)
            {
                const wxColour& fill = current ? m_colThemeHoverBackground : m_colFill;
                FillSolidRect(dc, r, fill.IsOk() ? fill : *wxWHITE);
                const wxString& file = current ? m_strThemeHoverBackgroundImage : m_strThemeBackgroundImage;
                // Each state has its own painter, so switching between them along the bar does not
                // reload the images.
                CBriselSimpleImage& painter = current ? m_ThemeHoverPainter : m_ThemePainter;
                if (!file.empty())
                {
                    if (!painter.IsLoaded())
                        painter.LoadImage(file);
                    if (painter.IsLoaded())
                        painter.Draw(dc, r, m_strThemeBackgroundPositionX, m_strThemeBackgroundPositionY,
                                     m_strThemeBackgroundRepeat, wxNullColour);
                }
            }
            const wxColour& text = current ? m_colTextHover : m_colText;
            dc->SetTextForeground(text.IsOk() ? text : *wxBLACK);
        }
        else
        {
            wxBitmap& bitmap = current ? m_HoverButtonBitmap : m_ButtonBitmap;
            wxBitmap& stretched = current ? m_StretchedHoverBitmap : m_StretchedBitmap;
            const wxColour& text = current ? m_colTextHover : m_colText;
            dc->SetTextForeground(text.IsOk() ? text : *wxBLACK);
            const wxBitmap* shown = nullptr;
            if (bitmap.IsOk())
            {
                if (m_bResizeButtons && r.width > 0)
                {
                    // The stretched copy is made again only when the button width changes, and all
                    // buttons in the same state share it.
                    if (!stretched.IsOk() || stretched.GetWidth() != r.width)
                    {
                        // Emptied first, so that if no new bitmap is rendered the old width is not
                        // shown; the button then gets only its caption.
                        stretched = wxBitmap();
                        RenderStretchedButton(stretched, bitmap, r.width);
                    }
                    if (stretched.IsOk())
                        shown = &stretched;
                }
                else
                    shown = &bitmap;
            }
            if (shown && r.width > 0 && r.height > 0)
            {
                wxMemoryDC source;
                source.SelectObjectAsSource(*shown);
                // Copies no more than the smaller of button and picture, which keeps the read
                // inside the source bitmap.
                dc->Blit(r.x, r.y, std::min(r.width, shown->GetWidth()), std::min(r.height, shown->GetHeight()),
                         &source, 0, 0, wxCOPY, false);
                // A bitmap can be selected into only one device context at a time, so it is
                // released before the next button needs it.
                source.SelectObject(wxNullBitmap);
            }
        }
        // The offsets move the caption's area without resizing it, and the clip moves along. An
        // offset of 5 on a button covering x 100 to 199 allows text from 105 to 204, past the
        // button's right edge.
        r.x += m_nTextOffsetX;
        r.y += m_nTextOffsetY;
        if (r.width > 0 && r.height > 0)
        {
            CClipScope clip(*dc, r);
            dc->DrawLabel(caption, r, flags);
        }
    }
    // Setting the null font makes the device context drop this one and return to its original
    // font.
    dc->SetFont(wxNullFont);
}
