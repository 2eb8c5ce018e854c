// CWebCarousel: fields, the record, copying, moving with the children of
// every panel, canvas clicks, the children's offset in the strip, colour
// replace and the asset files.
#include "objects/carousel/WebCarousel.h"
#include "core/StoredGeometry.h"

#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <algorithm>

// Keeps the state of a carousel on the canvas and carries it through the project record, copies,
// moves and edits. The constructors give the fields their defaults, Serialize reads over them in a
// fixed order, and Clone lays CopyCarouselTo on top of what the tab container copies. Clicks are
// matched against m_rectHits, which painting fills, so a carousel that was not painted yet reacts
// to none. The four pictures are cached by the drawing code on first use, so the readers and the
// asset setter drop a cache whose file name may have changed.
wxIMPLEMENT_DYNAMIC_CLASS(CWebCarousel, CWebjQueryTabs);

CWebCarousel::CWebCarousel()
{
    CommonConstructCarousel();
}

CWebCarousel::CWebCarousel(const wxRect& rect) : CWebjQueryTabs(rect)
{
    CommonConstructCarousel();
}

CWebCarousel::~CWebCarousel() = default;

// Runs after the base constructor, so the values for inherited fields, such as the page count and
// the selected panel, replace what the tab container set. The carousel's own values repeat the
// initialisers in the header, so a changed default has to be changed in both places.
void CWebCarousel::CommonConstructCarousel()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nPageCount = 4;
    m_nSelectedPanel = 0;
    m_nCarouselEasing = 0;
    m_nReserved1 = 2;
    m_nAnimationDuration = 500;
    m_nPauseTime = 3000;
    m_bEnableNavigation = true;
    m_strPreviousImage.clear();
    m_strNextImage.clear();
    m_nIconPadding = 12;
    m_nIconSize = 12;
    m_nReserved2 = 4;
    m_colIcon = wxColour(255, 255, 255);
    m_colIconBorder = wxColour(0, 0, 0);
    m_nStartPage = 0;
    m_nSlideMode = 0;
    m_nPaginationMode = 1;
    m_strImageDefault.clear();
    m_strImageActive.clear();
    // For the buttons and icons 0 is left or top, 1 the middle and 2 right or bottom. The back
    // button thus starts at the left edge and the next button at the right, both halfway down and
    // 4 pixels in from their side.
    m_nPreviousHorizontalAlign = 0;
    m_nNextHorizontalAlign = 2;
    m_nPreviousVerticalAlign = 1;
    m_nNextVerticalAlign = 1;
    m_nPreviousOffsetX = 4;
    m_nPreviousOffsetY = 0;
    m_nNextOffsetX = 4;
    m_nNextOffsetY = 0;
    m_nIconHorizontalAlign = 1;
    m_nIconVerticalAlign = 2;
    m_bScaleMode = false;
    m_nReserved3 = 0;
    // An empty rectangle contains no point, so nothing can be hit until a paint has laid out the
    // buttons and icons.
    for (wxRect& hit : m_rectHits)
        hit = wxRect();
}

// ---- Answers --------------------------------------------------------------------

wxString CWebCarousel::GetName()
{
    return wxS("Carousel");
}

int CWebCarousel::GetImageIndex()
{
    return 62;
}

wxString CWebCarousel::GetCustomStyle()
{
    return wxS("overflow:hidden");
}

bool CWebCarousel::IncludeTheme()
{
    return false;
}

bool CWebCarousel::UseDIV()
{
    return true;
}

void CWebCarousel::OnEditProperties()
{
    // Edited in the inspector only.
}

bool CWebCarousel::InDropArea(wxRect& rect)
{
    // The plain container's test: inside the rectangle less the border.
    wxRect area = m_rect;
    // The test works on a copy of m_rect, but the caller's rectangle is normalized in place and
    // stays so after the call.
    NormalizeRect(area);
    NormalizeRect(rect);
    if (m_nBorderWidth > 0)
        area.Deflate(m_nBorderWidth);
    // All four comparisons are strict, so an object that touches the edge is outside. With an area
    // at x 100 and 50 wide, the object must start at 101 or later and its last pixel may be at
    // most 148.
    return rect.x > area.x && rect.y > area.y && rect.x + rect.width - 1 < area.x + area.width - 1 &&
           rect.y + rect.height - 1 < area.y + area.height - 1;
}

CBriselObject::PagePlacement CWebCarousel::GetPagePlacement(bool centeredPage)
{
    // Both conditions are needed: on a page that is not centred, or with scale mode off, the
    // container's own answer stands.
    if (centeredPage && m_bScaleMode)
        return PlacedInOwnWrapper;
    return CWebjQueryTabs::GetPagePlacement(centeredPage);
}

// Keeps the order of the panel's list and leaves out ids that IsFormObject turns down. An index
// without a panel gives an empty list.
std::vector<int> CWebCarousel::GetPanelChildren(int index) const
{
    std::vector<int> ids;
    if (const std::vector<int>* panel = GetPanel(index))
        for (int id : *panel)
            if (IsFormObject(id))
                ids.push_back(id);
    return ids;
}

// ---- Modes ---------------------------------------------------------------------------

namespace
{
// One row for each slide mode. An empty direction means that the mode takes none, and an empty
// effect file that it needs no jQuery UI effect.
struct SModeText
{
    const wxChar* mode;
    const wxChar* direction;
    const wxChar* effectFile;
};

// The row number is the value stored in m_nSlideMode, so moving a row would change the mode of
// saved projects. Rows 0 to 4 slide the strip and have no effect file, which must agree with
// FirstEffectMode. For example, mode 7 gives "slide" with the direction "right".
const SModeText kModes[CWebCarousel::ModeCount] = {
    {wxS("forward"), wxS(""), wxS("")},
    {wxS("backward"), wxS(""), wxS("")},
    {wxS("forward-backward"), wxS(""), wxS("")},
    {wxS("forward-circular"), wxS(""), wxS("")},
    {wxS("backward-circular"), wxS(""), wxS("")},
    {wxS("fade"), wxS(""), wxS("jquery.ui.effect-fade.min.js")},
    {wxS("slide"), wxS("left"), wxS("jquery.ui.effect-slide.min.js")},
    {wxS("slide"), wxS("right"), wxS("jquery.ui.effect-slide.min.js")},
    {wxS("slide"), wxS("up"), wxS("jquery.ui.effect-slide.min.js")},
    {wxS("slide"), wxS("down"), wxS("jquery.ui.effect-slide.min.js")},
    {wxS("blind"), wxS("horizontal"), wxS("jquery.ui.effect-blind.min.js")},
    {wxS("blind"), wxS("vertical"), wxS("jquery.ui.effect-blind.min.js")},
    {wxS("clip"), wxS("horizontal"), wxS("jquery.ui.effect-clip.min.js")},
    {wxS("clip"), wxS("vertical"), wxS("jquery.ui.effect-clip.min.js")},
    {wxS("drop"), wxS("left"), wxS("jquery.ui.effect-drop.min.js")},
    {wxS("drop"), wxS("right"), wxS("jquery.ui.effect-drop.min.js")},
    {wxS("drop"), wxS("up"), wxS("jquery.ui.effect-drop.min.js")},
    {wxS("drop"), wxS("down"), wxS("jquery.ui.effect-drop.min.js")},
    {wxS("fold"), wxS(""), wxS("jquery.ui.effect-fold.min.js")},
    // "puff" is part of the scale effect.
    {wxS("puff"), wxS(""), wxS("jquery.ui.effect-scale.min.js")},
};
} // namespace

wxString CWebCarousel::GetModeName(int mode)
{
    // The check keeps a number outside the table from reading past it, since m_nSlideMode is a
    // plain public field. The two functions below guard their look-up the same way.
    return mode >= 0 && mode < ModeCount ? wxString(kModes[mode].mode) : wxString();
}

wxString CWebCarousel::GetModeDirection(int mode)
{
    return mode >= 0 && mode < ModeCount ? wxString(kModes[mode].direction) : wxString();
}

wxString CWebCarousel::GetModeEffectFile(int mode)
{
    return mode >= 0 && mode < ModeCount ? wxString(kModes[mode].effectFile) : wxString();
}

// ---- Canvas clicks and moves -------------------------------------------------------

void CWebCarousel::OnLButtonDown(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& clicked)
{
    // The canvas gives the point in window coordinates.
    CBriselUi* ui = CBriselUi::Get();
    // Without the user interface or a view there is nothing to convert with, and the point is
    // taken as it is.
    const wxPoint point = ui && view ? ui->ClientToDoc(view, clicked) : clicked;
    // At least one page is assumed, so the wrap-around below never computes a panel from a count
    // of zero.
    const int count = std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels));
    for (int i = 0; i < count; ++i)
        if (m_rectHits[i].Contains(point))
        {
            SelectPage(i);
            break;
        }
    // Steps back and wraps: with 4 pages, panel 0 goes to 3, and so does -1, which means that no
    // panel is shown. The inner minimum catches a selection beyond the count, so that 9 also goes
    // to 3.
    if (m_rectHits[BackHit].Contains(point))
        SelectPage(m_nSelectedPanel <= 0 ? count - 1 : std::min(m_nSelectedPanel - 1, count - 1));
    // Steps on and wraps: with 4 pages, panel 3 goes to 0. From -1 the sum is 0, which is the
    // first panel.
    if (m_rectHits[NextHit].Contains(point))
        SelectPage(m_nSelectedPanel + 1 < count ? m_nSelectedPanel + 1 : 0);
}

// Moves or sizes the carousel and takes the children of all its panels along, the hidden ones too.
// It calls the object base directly, not the tab container's version, and moves the children
// itself.
void CWebCarousel::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect result = rect;
    // The carousel never gets smaller than its two borders: a border of 5 asks for at least 10 by
    // 10 pixels. A negative border width counts as none.
    const int least = 2 * std::max(m_nBorderWidth, 0);
    result.width = std::max(result.width, least);
    result.height = std::max(result.height, least);
    // The carousel moves first: the children follow by what it really moved,
    // so that a refused rectangle leaves them where they are.
    const wxPoint before = m_rect.GetPosition();
    CBriselObject::MoveTo(result, view);
    const int dx = m_rect.x - before.x;
    const int dy = m_rect.y - before.y;
    // A change of size that keeps the top left corner leaves the children alone. Without a
    // document their ids cannot be looked up.
    if ((dx == 0 && dy == 0) || !m_pDoc)
        return;
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = m_pDoc->GetObjectFromID(m_pPageItem, id);
        // An id may no longer name an object. The carousel's own id is passed over, as moving
        // itself from here would call this function again without end.
        if (!child || child == this)
            continue;
        wxRect moved = child->m_rect;
        moved.Offset(dx, dy);
        // A locked child must still follow its container, so the lock is lifted for this one move
        // and then put back as it was. MoveTo is virtual, so a child that is itself a carousel
        // moves its own children in turn.
        const bool locked = child->m_bLocked;
        child->m_bLocked = false;
        child->MoveTo(moved, view);
        child->m_bLocked = locked;
    }
}

// Gives the shift that belongs to the panel holding the child, as the panels lie side by side in
// the strip. With a width of 200, a child of panel 2 gets -400 and one of panel 0 gets 0. The
// product is computed in 64 bits and clamped before it becomes an int, so a huge width cannot
// overflow. An id found on no panel gets no shift.
wxPoint CWebCarousel::GetObjectOffset(int id, int width, int /*height*/)
{
    // The effect modes change panels in place instead of moving a strip, so no panel has a shift.
    if (IsEffectMode())
        return wxPoint(0, 0);
    const int count = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    for (int i = 0; i < count; ++i)
        if (const std::vector<int>* panel = GetPanel(i))
            if (std::find(panel->begin(), panel->end(), id) != panel->end())
                return wxPoint(static_cast<int>(std::clamp(-static_cast<long long>(i) * width, -1000000000LL, 0LL)), 0);
    return wxPoint(0, 0);
}

// ---- Colours and assets ---------------------------------------------------------------

void CWebCarousel::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CWebjQueryTabs::ReplaceColor(oldColour, newColour, kind);
    // The two icon colours are fields of this class, which the container's replacement above does
    // not know.
    ReplaceColorHelper(m_colIcon, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colIconBorder, oldColour, newColour, kind, 2);
}

// The background, the arrows and the pagination's two pictures: each named
// picture is the carousel's, also one that its pagination does not show now.
int CWebCarousel::GetAssetCount()
{
    // The four pictures count even when their names are empty, so the count is 4 or 5 and a caller
    // has to expect empty names from GetAssetFileName.
    return (m_strBackgroundImage.empty() ? 0 : 1) + 4;
}

wxString CWebCarousel::GetAssetFileName(int index)
{
    // A named background takes index 0 and pushes the others up by one. The back picture is
    // therefore index 1 with a background and index 0 without. SetAssetFileName has to number them
    // in the same way.
    if (!m_strBackgroundImage.empty())
    {
        if (index == 0)
            return m_strBackgroundImage;
        --index;
    }
    switch (index)
    {
    case 0:
        return m_strPreviousImage;
    case 1:
        return m_strNextImage;
    case 2:
        return m_strImageDefault;
    default:
        // Any index from 3 up, after the shift, gives the active picture, and a negative one an
        // empty name.
        return index < 0 ? wxString() : m_strImageActive;
    }
}

void CWebCarousel::SetAssetFileName(int index, wxString& file)
{
    // The numbering depends on whether a background is named at the moment of the call, so
    // clearing the background here renumbers the other pictures. An empty background cannot be set
    // through this function, since index 0 is then the back picture.
    if (!m_strBackgroundImage.empty())
    {
        if (index == 0)
        {
            m_strBackgroundImage = file;
            m_bAssetsModified = true;
            FreeMemory();
            return;
        }
        --index;
    }
    if (index < 0)
        return;
    wxString* field = index == 0 ? &m_strPreviousImage
                      : index == 1 ? &m_strNextImage
                      : index == 2 ? &m_strImageDefault
                                   : &m_strImageActive;
    // Picks the cache that belongs to the field chosen above. Both choices must keep the same
    // order, or the canvas would go on showing the old picture.
    std::unique_ptr<CBriselImage>& cache = index == 0 ? m_pPreviousImage
                                           : index == 1 ? m_pNextImage
                                           : index == 2 ? m_pDefaultImage
                                                        : m_pActiveImage;
    *field = file;
    // The drawing code loads a picture only when its cache is empty, so this is what makes the new
    // name show.
    cache.reset();
    m_bAssetsModified = true;
}

void CWebCarousel::FreeMemory()
{
    // Read again by the next paint, as after a change of their names.
    m_pPreviousImage.reset();
    m_pNextImage.reset();
    m_pDefaultImage.reset();
    m_pActiveImage.reset();
    CWebjQueryTabs::FreeMemory();
}

void CWebCarousel::UpdateFromStyle()
{
    // No jQuery UI theme: the carousel draws its own look.
}

// ---- Record -----------------------------------------------------------------------

bool CWebCarousel::Serialize(wxSerialize& ar)
{
    // The container's part comes first in the record. It also settles m_bWithoutTabsRecord, which
    // decides whether a carousel part follows.
    if (!CWebjQueryTabs::Serialize(ar))
        return false;
    if (m_bWithoutTabsRecord)
    {
        // Saved while the kind was published as a plain layer: its children
        // lie on no panel yet, and show on the first.
        if (!ar.IsStoring())
            if (std::vector<int>* first = GetPanel(0))
                if (first->empty())
                    *first = m_arrChildIDs;
        // Such a record has no carousel part, so a carousel being read keeps the values its
        // constructor set. The children were put on the first panel only if that was empty, so no
        // id is listed twice.
        return ar.IsOk();
    }
    // The record has no field names, only an order, which the reading part below repeats step by
    // step. A new field belongs at the end, read behind a check of the file version, or older
    // projects would be read out of step.
    if (ar.IsStoring())
    {
        ar << m_nCarouselEasing << m_nReserved1 << m_nAnimationDuration << m_nPauseTime << m_bEnableNavigation;
        // The helpers for file names and colours are called alike in both parts and follow the
        // direction of the archive themselves.
        CBriselDoc::SerializeProjectFileName(ar, m_strPreviousImage);
        CBriselDoc::SerializeProjectFileName(ar, m_strNextImage);
        ar << m_nIconPadding << m_nIconSize << m_nReserved2;
        SerializeColor(ar, m_colIcon);
        SerializeColor(ar, m_colIconBorder);
        ar << m_nStartPage << m_nSlideMode << m_nPaginationMode;
        CBriselDoc::SerializeProjectFileName(ar, m_strImageDefault);
        CBriselDoc::SerializeProjectFileName(ar, m_strImageActive);
        ar << m_nPreviousHorizontalAlign << m_nNextHorizontalAlign << m_nPreviousVerticalAlign << m_nNextVerticalAlign;
        ar << m_nPreviousOffsetX << m_nPreviousOffsetY << m_nNextOffsetX << m_nNextOffsetY;
        ar << m_nIconHorizontalAlign << m_nIconVerticalAlign;
        ar << m_bScaleMode << m_nReserved3;
        return ar.IsOk();
    }
    ar >> m_nCarouselEasing >> m_nReserved1 >> m_nAnimationDuration >> m_nPauseTime >> m_bEnableNavigation;
    CBriselDoc::SerializeProjectFileName(ar, m_strPreviousImage);
    CBriselDoc::SerializeProjectFileName(ar, m_strNextImage);
    ar >> m_nIconPadding >> m_nIconSize >> m_nReserved2;
    SerializeColor(ar, m_colIcon);
    SerializeColor(ar, m_colIconBorder);
    // The count was read with the container's part. It must be at least 1 before the selected
    // panel is clamped below, where the upper limit is the count less one.
    m_nPageCount = std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels));
    ar >> m_nStartPage >> m_nSlideMode >> m_nPaginationMode;
    CBriselDoc::SerializeProjectFileName(ar, m_strImageDefault);
    CBriselDoc::SerializeProjectFileName(ar, m_strImageActive);
    ar >> m_nPreviousHorizontalAlign >> m_nNextHorizontalAlign >> m_nPreviousVerticalAlign >> m_nNextVerticalAlign;
    ar >> m_nPreviousOffsetX >> m_nPreviousOffsetY >> m_nNextOffsetX >> m_nNextOffsetY;
    ar >> m_nIconHorizontalAlign >> m_nIconVerticalAlign;
    // Files up to version 289 end before these two fields, which then keep the constructor's false
    // and 0.
    if (CBriselDoc::GetFileVersion(ar) > 289)
        ar >> m_bScaleMode >> m_nReserved3;
    // The shown panel is one in use, or none.
    m_nSelectedPanel = std::clamp(m_nSelectedPanel, -1, m_nPageCount - 1);
    // Sizes a damaged file cannot make huge: the canvas paints icons of them.
    m_nIconSize = std::clamp(m_nIconSize, 0, 999);
    // Wider than the inspector's range and open to negative values; ClampStoredNumbers holds both
    // numbers to 0..99.
    m_nIconPadding = std::clamp(m_nIconPadding, -999, 999);
    // A picture loaded before this reading may belong to another file name.
    m_pPreviousImage.reset();
    m_pNextImage.reset();
    m_pDefaultImage.reset();
    m_pActiveImage.reset();
    return ar.IsOk();
}

void CWebCarousel::ClampStoredNumbers()
{
    CWebjQueryTabs::ClampStoredNumbers();
    // Brings each number into the range its inspector row offers: a pause of 0 becomes 1 and one
    // of 20000 becomes 9999. The slide mode must stay inside kModes. The start page is held only
    // below MaxPanels, not below this carousel's own page count.
    storedgeometry::ClampEach({{m_nCarouselEasing, 0, 32},
                               {m_nAnimationDuration, DurationRange},
                               {m_nPauseTime, PauseTimeRange},
                               {m_nIconPadding, IconRange},
                               {m_nIconSize, IconRange},
                               {m_nStartPage, 0, static_cast<int>(MaxPanels) - 1},
                               {m_nSlideMode, 0, ModeCount - 1},
                               {m_nPaginationMode, 0, 2},
                               {m_nPreviousHorizontalAlign, 0, 2},
                               {m_nNextHorizontalAlign, 0, 2},
                               {m_nPreviousVerticalAlign, 0, 2},
                               {m_nNextVerticalAlign, 0, 2},
                               {m_nPreviousOffsetX, OffsetRange},
                               {m_nPreviousOffsetY, OffsetRange},
                               {m_nNextOffsetX, OffsetRange},
                               {m_nNextOffsetY, OffsetRange},
                               {m_nIconHorizontalAlign, 0, 2},
                               {m_nIconVerticalAlign, 0, 2}});
}

void CWebCarousel::SerializeFileContents(wxSerialize& ar)
{
    // A template carries the background and the four pictures.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    // Nothing is written to or taken from the archive without a document, as the document does the
    // storing and loading.
    if (!m_pDoc)
        return;
    // The order of this list is the order in the template, so it must stay the same for writing
    // and reading.
    wxString* files[] = {&m_strBackgroundImage, &m_strPreviousImage, &m_strNextImage, &m_strImageDefault,
                         &m_strImageActive};
    for (wxString* file : files)
    {
        if (ar.IsStoring())
        {
            // Called for an empty name as well, so that reading finds an entry for each of the
            // five.
            m_pDoc->StoreFile(ar, *file);
            continue;
        }
        const wxString path = m_pDoc->LoadFile(ar);
        // An empty path means that no file came out of the template, and the present name is kept.
        if (!path.empty())
            *file = path;
        // After a read error the remaining entries cannot be trusted to line up, so the other
        // names stay as they are.
        if (!ar.IsOk())
            break;
    }
    if (!ar.IsStoring())
    {
        m_pPreviousImage.reset();
        m_pNextImage.reset();
        m_pDefaultImage.reset();
        m_pActiveImage.reset();
        FreeMemory();
    }
}

// ---- Copying ----------------------------------------------------------------------

void CWebCarousel::CopyCarouselTo(CWebCarousel* target) const
{
    // Copies the same fields that the record holds. A field missing here would come out of a copy
    // or paste with its default and no warning. The cached pictures and hit rectangles stay
    // behind, since the copy makes its own when it is painted.
    target->m_nCarouselEasing = m_nCarouselEasing;
    target->m_nReserved1 = m_nReserved1;
    target->m_nAnimationDuration = m_nAnimationDuration;
    target->m_nPauseTime = m_nPauseTime;
    target->m_bEnableNavigation = m_bEnableNavigation;
    target->m_strPreviousImage = m_strPreviousImage;
    target->m_strNextImage = m_strNextImage;
    target->m_nIconPadding = m_nIconPadding;
    target->m_nIconSize = m_nIconSize;
    target->m_nReserved2 = m_nReserved2;
    target->m_colIcon = m_colIcon;
    target->m_colIconBorder = m_colIconBorder;
    target->m_nStartPage = m_nStartPage;
    target->m_nSlideMode = m_nSlideMode;
    target->m_nPaginationMode = m_nPaginationMode;
    target->m_strImageDefault = m_strImageDefault;
    target->m_strImageActive = m_strImageActive;
    target->m_nPreviousHorizontalAlign = m_nPreviousHorizontalAlign;
    target->m_nNextHorizontalAlign = m_nNextHorizontalAlign;
    target->m_nPreviousVerticalAlign = m_nPreviousVerticalAlign;
    target->m_nNextVerticalAlign = m_nNextVerticalAlign;
    target->m_nPreviousOffsetX = m_nPreviousOffsetX;
    target->m_nPreviousOffsetY = m_nPreviousOffsetY;
    target->m_nNextOffsetX = m_nNextOffsetX;
    target->m_nNextOffsetY = m_nNextOffsetY;
    target->m_nIconHorizontalAlign = m_nIconHorizontalAlign;
    target->m_nIconVerticalAlign = m_nIconVerticalAlign;
    target->m_bScaleMode = m_bScaleMode;
    target->m_nReserved3 = m_nReserved3;
}

CBriselObject* CWebCarousel::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The tab container's copy makes a carousel with the layer's, the
    // panels' and the object base's values and this identity.
    CBriselObject* copy = CWebjQueryTabs::Clone(doc, item);
    // The cast gives null for a missing copy or one of another class, and the copy is then handed
    // back as the container made it.
    if (CWebCarousel* carousel = wxDynamicCast(copy, CWebCarousel))
        CopyCarouselTo(carousel);
    return copy;
}
