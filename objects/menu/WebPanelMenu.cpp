// CWebPanelMenu: the button and panel settings, the record, copying, the
// icon and the canvas drawing.
#include "objects/menu/WebPanelMenu.h"
#include "objects/menu/MenuRanges.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

// Holds the settings of a menu button, moves them to and from the record and paints the button on
// the canvas. Both constructors take their defaults from CommonConstruct, after which Serialize or
// Clone can overwrite them. Draw asks MeasureIcon for the picture and PlaceIcon for the split
// between icon and caption, and it writes the measured size back into the stored fields. The held
// picture and the name last tried belong together: code here that replaces m_iconFile resets both,
// so that the next measurement loads afresh. A new stored field needs a default, a place in both
// halves of Serialize and a line in Clone.
wxIMPLEMENT_DYNAMIC_CLASS(CWebPanelMenu, CWebNavigationBar);

// This near-black is a marker, so a fill of exactly (1, 1, 1) cannot be painted as a colour.
// IsTransparent repeats the three numbers and has to change with them.
const wxColour CWebPanelMenu::Transparent(1, 1, 1);

namespace
{
// Compares the three channels and leaves alpha out. An invalid colour gives false, so Draw tests
// IsOk separately.
bool IsTransparent(const wxColour& colour)
{
    return colour.IsOk() && colour.Red() == 1 && colour.Green() == 1 && colour.Blue() == 1;
}

// Icons larger than this are not held: a huge picture would only cost
// memory and time, and cannot stand on a menu button.
constexpr int kMaxIconSide = 4096;
} // namespace

CWebPanelMenu::CWebPanelMenu()
{
    CommonConstruct();
}

CWebPanelMenu::CWebPanelMenu(const wxRect& rect) : CWebNavigationBar(rect)
{
    CommonConstruct();
}

CWebPanelMenu::~CWebPanelMenu() = default;

// Sets the defaults for both constructors. The icon's stored size is not among them, as the header
// initialises it to 0.
void CWebPanelMenu::CommonConstruct()
{
    // Emptied first, so that the list holds just these five entries whatever it held before, even
    // on a second call.
    m_arrItems.Clear();
    for (const char* item : {"Home||", "About Me||", "Gallery||", "Blog||", "Links||"})
        m_arrItems.Add(item);
    m_bRenderDirty = true;
    m_displayMode = 0;
    m_panelPosition = 0;
    m_dismissible = true;
    m_nAnimation = 1;
    m_nAnimationDuration = 200;
    m_easing = 0;
    m_colFill = wxColour(62, 62, 62);
    m_colFill2 = wxColour(56, 56, 56);
    m_colBorder = wxColour(46, 46, 46);
    m_colText = wxColour(247, 247, 247);
    m_textColorHover = m_colText;
    m_bkColorHover = wxColour(72, 72, 72);
    m_gradientColorHover = wxColour(56, 56, 56);
    m_borderColorHover = m_colBorder;
    m_nGradientStyle = 0;
    m_nBorderRadius = 0;
    m_nBorderWidth = 1;
    m_nBorderStyle = 3;
    m_nPaddingLeft = m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = 0;
    m_linkPaddingLeft = m_linkPaddingTop = m_linkPaddingRight = m_linkPaddingBottom = 10;
    // Type 1 is the two-colour gradient in Draw, which is why m_colFill and m_colFill2 start out
    // different.
    m_nFillType = 1;
    m_iconPosition = 0;
    m_iconOffset = 16;
    // Kept as text because the width may carry a unit, as PanelWidthCSS allows.
    m_panelWidth = "250";
    m_buttonText = "Panel Menu";
    m_bResponsive = true;
}

wxString CWebPanelMenu::GetName()
{
    return "PanelMenu";
}

int CWebPanelMenu::GetImageIndex()
{
    return 78;
}

int CWebPanelMenu::GetHorizontalAlign()
{
    return m_nHorizontalAlign;
}

int CWebPanelMenu::GetVerticalAlign()
{
    return m_nVerticalAlign;
}

int CWebPanelMenu::GetBoxBorderWidth()
{
    return 0;
}

bool CWebPanelMenu::UseDIV()
{
    return true;
}

// The empty body means that a call through the base class leaves the rectangle as it is.
void CWebPanelMenu::ResizeRectTracker()
{
}

void CWebPanelMenu::GetGeneratedImageNames(wxArrayString& /*names*/)
{
    // The panel menu publishes no pictures of its own.
}

// The icon first, then the local files the entries link to ("file://"),
// which are published with the site like the icon.
int CWebPanelMenu::GetAssetCount()
{
    // The count has to agree with the index mapping in GetAssetFileName and SetAssetFileName. With
    // an icon and two linked files it is 3: index 0 is the icon, and indices 1 and 2 reach the Ex
    // methods as 0 and 1. Without an icon the indices pass through unchanged.
    return (m_iconFile.empty() ? 0 : 1) + GetAssetCountEx();
}

wxString CWebPanelMenu::GetAssetFileName(int index)
{
    if (!m_iconFile.empty())
    {
        if (index == 0)
            return m_iconFile;
        --index;
    }
    return GetAssetFileNameEx(index);
}

void CWebPanelMenu::SetAssetFileName(int index, wxString& name)
{
    if (m_iconFile.empty() || index != 0)
    {
        SetAssetFileNameEx(m_iconFile.empty() ? index : index - 1, name);
        return;
    }
    // An empty name removes the icon, and the linked files then move down by one index.
    m_iconFile = name;
    m_iconImage = wxImage();
    // Without this, a name equal to the one last tried would not be loaded again by MeasureIcon.
    m_iconTried.clear();
    SetModifiedAssets(true);
}

void CWebPanelMenu::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    // The base call above does not know the hover colours this class adds, so they are handed over
    // one by one. The last number differs by use: 4 for the text, 1 for both background colours, 2
    // for the border.
    ReplaceColorHelper(m_textColorHover, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_gradientColorHover, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_bkColorHover, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_borderColorHover, oldColour, newColour, kind, 2);
}

void CWebPanelMenu::SynchronizeNavigation()
{
    CWebNavigationBar::SynchronizeNavigation();
    // Set by hand, because MoveTo marks just a change of size and is given the present rectangle
    // here.
    m_bRenderDirty = true;
    MoveTo(m_rect, m_pView);
    m_bRenderDirty = false;
    Invalidate();
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebPanelMenu::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // The bar's part holds the hover colours it knows of as well.
        m_colTextHover = m_textColorHover;
        m_colExtra = m_bkColorHover;
        m_colExtraHover = m_borderColorHover;
        // The object's paddings are lent to the link paddings while the bar writes its part, and
        // are set back to 0 right after it.
        m_nPaddingLeft = m_linkPaddingLeft;
        m_nPaddingTop = m_linkPaddingTop;
        m_nPaddingRight = m_linkPaddingRight;
        m_nPaddingBottom = m_linkPaddingBottom;
    }
    const bool read = CWebNavigationBar::Serialize(ar);
    if (!ar.IsStoring())
    {
        // Out-of-range values from the record are pulled in at once: -5 becomes 0 and 1200 becomes
        // 999.
        m_linkPaddingLeft = std::clamp(m_nPaddingLeft, 0, 999);
        m_linkPaddingTop = std::clamp(m_nPaddingTop, 0, 999);
        m_linkPaddingRight = std::clamp(m_nPaddingRight, 0, 999);
        m_linkPaddingBottom = std::clamp(m_nPaddingBottom, 0, 999);
    }
    // Runs when storing and when loading, and before the early return, so that a failed read does
    // not leave padding on the button either.
    m_nPaddingLeft = m_nPaddingTop = m_nPaddingRight = m_nPaddingBottom = 0;
    if (!read)
        return false;
    // From here on comes this class's own part. Its order is the file format: the storing and
    // loading branches must name the same fields in the same sequence. On loading, the hover
    // colours are taken from here and not from the copies placed in the bar's fields.
    SerializeColor(ar, m_textColorHover);
    SerializeColor(ar, m_bkColorHover);
    SerializeColor(ar, m_gradientColorHover);
    if (ar.IsStoring())
        ar << m_gradientNameHover;
    else
        ar >> m_gradientNameHover;
    SerializeColor(ar, m_borderColorHover);
    if (ar.IsStoring())
    {
        ar << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        SerializeColor(ar, m_colFill2);
        ar << m_strGradientName << m_nGradientStyle << m_buttonText << m_panelPosition << m_dismissible << m_easing
           << m_displayMode << m_iconFile << m_iconPosition << m_iconOffset << m_panelWidth << m_imageWidth
           << m_imageHeight;
        return ar.IsOk();
    }
    ar >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    SerializeColor(ar, m_colFill2);
    ar >> m_strGradientName >> m_nGradientStyle >> m_buttonText >> m_panelPosition >> m_dismissible >> m_easing >>
        m_displayMode >> m_iconFile >> m_iconPosition >> m_iconOffset >> m_panelWidth >> m_imageWidth >>
        m_imageHeight;
    // The name just read may differ from that of the held picture, so the picture is dropped.
    m_iconImage = wxImage();
    m_iconTried.clear();
    return ar.IsOk();
}

void CWebPanelMenu::ClampStoredNumbers()
{
    CWebNavigationBar::ClampStoredNumbers();
    using MenuRanges::SpacingRange;
    storedgeometry::ClampEach({{m_linkPaddingTop, SpacingRange},
                               {m_linkPaddingRight, SpacingRange},
                               {m_linkPaddingBottom, SpacingRange},
                               {m_linkPaddingLeft, SpacingRange}});
    // The limits match what the drawing code can use: three fill types, four icon sides, and
    // gradient styles up to 16. An alignment of -1 is let through and is drawn like 0, at the
    // left.
    storedgeometry::ClampEach({{m_nHorizontalAlign, -1, 2},
                               {m_nFontSize, 1, 999},
                               {m_nFillType, 0, 2},
                               {m_nGradientStyle, 0, 16},
                               {m_nBorderStyle, 0, 8},
                               {m_nBorderWidth, SpacingRange},
                               {m_nBorderRadius, SpacingRange},
                               {m_nAnimation, 0, 1},
                               {m_displayMode, 0, 1},
                               {m_panelPosition, 0, 3},
                               {m_nAnimationDuration, 0, 9999},
                               {m_easing, 0, 32},
                               {m_iconOffset, 0, 9999},
                               {m_iconPosition, 0, 3},
                               {m_imageWidth, 0, storedgeometry::kMaxSize},
                               {m_imageHeight, 0, storedgeometry::kMaxSize}});
}

// On loading, m_iconFile must already hold the name from the record, since an empty name makes the
// loaded file be ignored.
void CWebPanelMenu::SerializeFileContents(wxSerialize& ar)
{
    // A template carries the icon in the bar's first file record; the second
    // stays the bar's hover picture, so that the records keep their layout.
    if (!m_pDoc)
        return;
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, m_iconFile);
        m_pDoc->StoreFile(ar, GetImageFile(m_strImageHover));
        return;
    }
    const wxString icon = m_pDoc->LoadFile(ar);
    // The result is dropped, but the call is needed to move the archive past the second file
    // record.
    m_pDoc->LoadFile(ar);
    // An older template holds the bar's button picture there: only a file
    // of the icon's name is the icon.
    if (!icon.empty() && !m_iconFile.empty() && StripFileName(icon) == StripFileName(m_iconFile))
    {
        // The path returned by LoadFile replaces the recorded one. Without a match the recorded
        // path stays.
        m_iconFile = icon;
        m_iconImage = wxImage();
        m_iconTried.clear();
    }
}

CBriselObject* CWebPanelMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The constructor fills in defaults, which the copies below replace. The held picture is not
    // copied, so the clone loads its own when first measured.
    CWebPanelMenu* clone = new CWebPanelMenu(m_rect);
    CloneBaseMembers(clone);
    clone->m_bColorBehindImage = m_bColorBehindImage;
    CopyNavigationFields(clone);
    clone->m_textColorHover = m_textColorHover;
    clone->m_bkColorHover = m_bkColorHover;
    clone->m_gradientColorHover = m_gradientColorHover;
    clone->m_gradientNameHover = m_gradientNameHover;
    clone->m_borderColorHover = m_borderColorHover;
    clone->m_buttonText = m_buttonText;
    clone->m_panelPosition = m_panelPosition;
    clone->m_dismissible = m_dismissible;
    clone->m_easing = m_easing;
    clone->m_displayMode = m_displayMode;
    clone->m_iconFile = m_iconFile;
    clone->m_iconPosition = m_iconPosition;
    clone->m_iconOffset = m_iconOffset;
    clone->m_panelWidth = m_panelWidth;
    clone->m_imageWidth = m_imageWidth;
    clone->m_imageHeight = m_imageHeight;
    clone->m_linkPaddingLeft = m_linkPaddingLeft;
    clone->m_linkPaddingTop = m_linkPaddingTop;
    clone->m_linkPaddingRight = m_linkPaddingRight;
    clone->m_linkPaddingBottom = m_linkPaddingBottom;
    // Without both a document and an item the clone is returned unattached, for the caller to
    // place.
    if (doc && item)
        doc->Add(item, clone);
    clone->ResetUniqueName();
    CopyIdentityTo(clone);
    return clone;
}

// ---- Icon ------------------------------------------------------------------------------

wxSize CWebPanelMenu::MeasureIcon()
{
    if (m_iconFile.empty())
        return wxSize(0, 0);
    // Loads when no picture is held and this name has not been tried yet. The name is noted before
    // the file is looked at, so a missing, broken or oversized file counts as tried too.
    if (!m_iconImage.IsOk() && m_iconTried != m_iconFile)
    {
        // Tried once per name: a missing or unreadable file neither shows
        // the toolkit's message nor slows every repaint.
        m_iconTried = m_iconFile;
        if (wxFileName::FileExists(m_iconFile))
        {
            wxLogNull quiet;
            wxImage image;
            // A side of 4096 pixels is accepted and 4097 is refused. The size is known after
            // decoding, so a refused picture has still been read once.
            if (image.LoadFile(m_iconFile, wxBITMAP_TYPE_ANY) && image.GetWidth() <= kMaxIconSide &&
                image.GetHeight() <= kMaxIconSide)
                m_iconImage = image;
        }
    }
    if (m_iconImage.IsOk())
        return m_iconImage.GetSize();
    // With no usable picture, the size from the last successful drawing or from the record stands
    // in, limited to the same maximum side.
    return wxSize(std::clamp(m_imageWidth, 0, kMaxIconSide), std::clamp(m_imageHeight, 0, kMaxIconSide));
}

// For a button (0, 0, 200, 50), a 16 x 16 icon and offset 16, position 0 puts the icon at (16, 17)
// and leaves the caption (32, 0, 168, 50). Position 1 puts the icon at x = 168 and leaves the
// caption the 168 pixels before it. In a small button the caption's width or height can become
// zero or negative, which the caller has to test, as Draw does.
CWebPanelMenu::SIconPlacement CWebPanelMenu::PlaceIcon(const wxRect& r, const wxSize& icon, int position, int o)
{
    const int w = icon.x, h = icon.y;
    // An unknown position keeps these values: the icon at the top left corner and the caption over
    // the whole button.
    SIconPlacement place{wxPoint(r.x, r.y), r};
    switch (position)
    {
    case 0:
        place.icon = wxPoint(r.x + o, r.y + (r.height - h) / 2);
        place.caption = wxRect(r.x + o + w, r.y, r.width - o - w, r.height);
        break;
    case 1:
        place.icon = wxPoint(r.x + r.width - w - o, r.y + (r.height - h) / 2);
        place.caption = wxRect(r.x, r.y, r.width - w - o, r.height);
        break;
    case 2:
        place.icon = wxPoint(r.x + (r.width - w) / 2, r.y + o);
        place.caption = wxRect(r.x, r.y + h + o, r.width, r.height - h - o);
        break;
    case 3:
        // The extra 1 lifts the icon by a pixel but is not taken from the caption: in the example
        // above y is 17 and the caption is 18 high.
        place.icon = wxPoint(r.x + (r.width - w) / 2, r.y + r.height - h - o - 1);
        place.caption = wxRect(r.x, r.y, r.width, r.height - h - o);
        break;
    default:
        break;
    }
    return place;
}

// ---- Canvas --------------------------------------------------------------------------

wxFont CWebPanelMenu::GetCaptionFont() const
{
    // Clamped after scaling, so that a tiny or huge result still gives a size between 1 and 1000.
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .Family(wxFONTFAMILY_DEFAULT)
                    .FaceName(m_strFontFamily)
                    .Italic(m_bItalic)
                    .Bold(m_bBold)
                    .Underlined(m_bUnderline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

void CWebPanelMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    // Compared before the base call, while m_rect is still the old rectangle. A move without a
    // change of size does not set the flag.
    if (rect.width != m_rect.width || rect.height != m_rect.height)
        m_bRenderDirty = true;
    CBriselObject::MoveTo(rect, view);
}

void CWebPanelMenu::FreeMemory()
{
    // Read again when next measured, as after a change of its name.
    m_iconImage = wxImage();
    // If the name stayed here, MeasureIcon would take the file as already tried and the freed icon
    // would not come back.
    m_iconTried.clear();
    CWebNavigationBar::FreeMemory();
}

// Paints from back to front: shadow, fill, border, icon, caption. It also updates the stored icon
// size, so drawing is not free of side effects.
void CWebPanelMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    DeflateRect(r, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    if (r.width <= 0 || r.height <= 0)
        return;
    dc->SetFont(GetCaptionFont());
    dc->SetTextForeground(m_colText.IsOk() ? m_colText : *wxWHITE);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawBoxShadowRect(dc, r, false);
    int align = wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL;
    if (m_nHorizontalAlign == 1)
        align = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
    else if (m_nHorizontalAlign == 2)
        align = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL;

    // A solid fill with square corners is painted directly. Gradients and rounded corners go
    // through DrawFillEffect.
    if (m_nFillType == 0 && m_nBorderRadius == 0)
    {
        if (m_colFill.IsOk() && !IsTransparent(m_colFill))
            FillSolidRect(dc, r, m_colFill);
    }
    else
    {
        // DrawFillEffect takes its settings from the members, so they are changed for the call and
        // put back after it. A return in between would leave the altered values in the object, to
        // be stored with it.
        const int savedType = m_nFillType;
        const int savedStyle = m_nGradientStyle;
        // The rounded solid button is filled as a solid fill with corners.
        m_nFillType = savedType == 0 ? FillSolid : savedType == 1 ? FillGradient : FillMulticolorGradient;
        // Styles 14 to 16 become 20 to 22 for the call, while 13 and below stay as they are.
        if (m_nGradientStyle >= 14)
            m_nGradientStyle += 6;
        // The transparent colour paints no fill at all.
        if (IsTransparent(m_colFill) || !m_colFill.IsOk())
            m_nFillType = FillTransparent;
        DrawFillEffect(dc, r);
        m_nFillType = savedType;
        m_nGradientStyle = savedStyle;
    }
    if (m_nBorderWidth > 0 && m_nBorderRadius == 0)
    {
        CBorder border;
        // The cap of 99 holds for the canvas alone; m_nBorderWidth keeps its value.
        border.SetWidth(std::min(m_nBorderWidth, 99));
        border.SetColor(m_colBorder.IsOk() ? m_colBorder : *wxBLACK);
        border.SetStyle(m_nBorderStyle);
        border.DrawSimple(dc, r);
    }
    wxRect caption = r;
    if (!m_iconFile.empty())
    {
        const wxSize icon = MeasureIcon();
        // MeasureIcon can return a stored size without a picture. In that case no icon is drawn
        // and the caption keeps the whole button.
        if (m_iconImage.IsOk())
        {
            // Kept for the record and for MeasureIcon to fall back on when the file can no longer
            // be loaded.
            m_imageWidth = icon.x;
            m_imageHeight = icon.y;
            const SIconPlacement place = PlaceIcon(r, icon, m_iconPosition, m_iconOffset);
            dc->DrawBitmap(wxBitmap(m_iconImage), place.icon, false);
            caption = place.caption;
        }
    }
    if (caption.width > 0 && caption.height > 0)
        dc->DrawLabel(m_buttonText, wxNullBitmap, caption, align);
    // Takes the local caption font out of the device context again, so that it is not left
    // selected for later drawing.
    dc->SetFont(wxNullFont);
}
