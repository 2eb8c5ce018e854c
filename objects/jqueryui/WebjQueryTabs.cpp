// CWebjQueryTabs: fields, the record, copying, the panels and their
// children, moving and the hit test of the tabs.
#include "objects/jqueryui/WebjQueryTabs.h"
#include "core/StoredGeometry.h"
#include "objects/carousel/WebCarousel.h"

#include "objects/TextMeasurer.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"

#include "app/BriselApp.h"
#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselImage.h"
#include "imaging/BriselSimpleImage.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <map>

// Keeps one flat list of child ids for the layer and, beside it, a list of ids for each of
// MaxPanels panels, and keeps the two in step whenever a child is added, removed, reordered or
// renumbered. Adding, reordering and clicks on the tabs work through m_nSelectedPanel. Sizes flow
// from the font and paddings into m_nTabHeight, and from there into the panel body, the tab
// rectangles and the minimum size that MoveTo enforces. Most overrides ask IsTabsKind first and
// hand other derived classes to CWebLayer.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryTabs, CWebLayer);

namespace
{
// The item type that Serialize looks for after the layer's record: a tabs record starts with an
// int, the selected panel.
constexpr int kIntItem = 'i';
// The least room one stored id takes. It goes to CheckCount with a panel's count, so 1000 ids are
// expected to need at least 2000 bytes.
constexpr int kMinStoredIdBytes = 2;

} // namespace

CWebjQueryTabs::CWebjQueryTabs()
{
    CommonConstruct();
}

CWebjQueryTabs::CWebjQueryTabs(const wxRect& rect) : CWebLayer(rect)
{
    CommonConstruct();
}

CWebjQueryTabs::~CWebjQueryTabs() = default;

// Fills all MaxPanels slots with an empty id list and a label although only two pages are in use,
// so a later rise of the page count finds its slots ready. The height is recomputed last because
// it depends on the font, its size and the item paddings, and the result replaces the number set
// above.
void CWebjQueryTabs::CommonConstruct()
{
    m_nFillType = 2; // transparent
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nPageCount = 2;
    m_arrPanelObjects.assign(MaxPanels, std::vector<int>());
    m_arrPanelLabels.clear();
    for (int i = 0; i < MaxPanels; ++i)
        m_arrPanelLabels.push_back(wxString::Format(wxS("Page %d"), i + 1));
    m_nSelectedPanel = 0;
    m_nTabHeight = 35;
    m_nTabWidth = 80;
    m_strTheme = wxS("cupertino");
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 10;
    m_Theme.SetStartValues();
    RecomputeTabHeight();
}

void CWebjQueryTabs::SetMeasurer(Measurer measurer)
{
    SetTextMeasurer(std::move(measurer));
}

wxSize CWebjQueryTabs::MeasureText(const wxString& text, const wxFont& font)
{
    // The leading :: picks the free function. Without it the method would call itself without end.
    return ::MeasureText(text, font);
}

// True for this exact class and for the accordion, the dialog and the carousel with whatever
// derives from them. Another class derived from this one gets false and so behaves as a plain
// layer in the methods that ask. A new container that should use the panels has to be added here.
bool CWebjQueryTabs::IsTabsKind() const
{
    const wxClassInfo* info = GetClassInfo();
    return info == wxCLASSINFO(CWebjQueryTabs) || info->IsKindOf(wxCLASSINFO(CWebjQueryAccordion)) ||
           info->IsKindOf(wxCLASSINFO(CWebjQueryDialog)) || info->IsKindOf(wxCLASSINFO(CWebCarousel));
}

// ---- Answers --------------------------------------------------------------------

wxString CWebjQueryTabs::GetName()
{
    // Accordion, dialog and carousel count as tabs too, so each of them gets this answer unless it
    // overrides the method. The same holds for the other short answers below.
    return IsTabsKind() ? wxString(wxS("jQueryTabs")) : CWebLayer::GetName();
}

int CWebjQueryTabs::GetImageIndex()
{
    return IsTabsKind() ? 56 : CWebLayer::GetImageIndex();
}

bool CWebjQueryTabs::IncludeTheme()
{
    return IsTabsKind() ? true : CWebLayer::IncludeTheme();
}

bool CWebjQueryTabs::UseDIV()
{
    return IsTabsKind() ? false : CWebLayer::UseDIV();
}

void CWebjQueryTabs::OnEditProperties()
{
    // Edited in the inspector and the titles dialog only.
    if (!IsTabsKind())
        CWebLayer::OnEditProperties();
}

// For the tabs kinds nothing is written or read here, in both directions alike, so storing and
// loading stay in step.
void CWebjQueryTabs::SerializeFileContents(wxSerialize& ar)
{
    if (!IsTabsKind())
        CWebLayer::SerializeFileContents(ar);
}

// ---- Panels -----------------------------------------------------------------------

std::vector<int>* CWebjQueryTabs::GetPanel(int index)
{
    // Any index outside the slots, the -1 of "no panel selected" included, gives null, so callers
    // test the pointer before using it.
    if (index < 0 || index >= MaxPanels)
        return nullptr;
    // A list that came up short is grown to all slots before a pointer into it is handed out. The
    // pointer holds only until m_arrPanelObjects itself is assigned or resized.
    if (m_arrPanelObjects.size() < static_cast<size_t>(MaxPanels))
        m_arrPanelObjects.resize(MaxPanels);
    return &m_arrPanelObjects[static_cast<size_t>(index)];
}

const std::vector<int>* CWebjQueryTabs::GetPanel(int index) const
{
    // A const object cannot grow its list, so the bound is the smaller of the list's size and
    // MaxPanels, and a missing slot gives null.
    if (index < 0 || index >= static_cast<int>(std::min<size_t>(m_arrPanelObjects.size(), MaxPanels)))
        return nullptr;
    return &m_arrPanelObjects[static_cast<size_t>(index)];
}

// An index of -1 means that no panel is selected: GetPanel then returns null, and AddObject
// refuses every child until a panel is chosen.
void CWebjQueryTabs::SelectPage(int index)
{
    m_nSelectedPanel = std::clamp(index, -1, MaxPanels - 1);
    Invalidate();
}

// Changes how many panels are in use without touching the others: going from 4 pages to 2 keeps
// the labels and child ids of the last two, and they are back when the count rises again.
void CWebjQueryTabs::SetPageCount(int count)
{
    count = std::clamp(count, 1, MaxPanels);
    // The shown panel must stay among those in use. With panel 3 shown and the count falling to 2,
    // the first panel is shown instead.
    if (m_nSelectedPanel >= count)
    {
        m_nSelectedPanel = 0;
        Invalidate();
    }
    m_nPageCount = count;
    // The move to the same place is there for its size check, which counts the tabs in use. It
    // must follow the assignment of m_nPageCount, or the old number of tabs would be measured.
    MoveTo(m_rect, m_pView);
}

// The number of titles becomes the number of pages, so three titles give three panels. An empty
// list is refused with nothing changed, and titles beyond MaxPanels are dropped.
bool CWebjQueryTabs::SetTitles(const wxArrayString& titles)
{
    if (titles.empty())
        return false;
    const int count = std::min<int>(static_cast<int>(titles.size()), MaxPanels);
    if (m_arrPanelLabels.size() < static_cast<size_t>(MaxPanels))
        m_arrPanelLabels.resize(MaxPanels);
    for (int i = 0; i < count; ++i)
        m_arrPanelLabels[static_cast<size_t>(i)] = titles[static_cast<size_t>(i)];
    // This comes after the labels are stored, because SetPageCount leads to MoveTo, which measures
    // them for the minimum width.
    SetPageCount(count);
    return true;
}

wxArrayString CWebjQueryTabs::GetTitles() const
{
    wxArrayString titles;
    // The count is held to the labels that exist, so a short label list gives fewer titles rather
    // than a read past its end.
    const int count = std::clamp(m_nPageCount, 0, std::min<int>(MaxPanels, static_cast<int>(m_arrPanelLabels.size())));
    for (int i = 0; i < count; ++i)
        titles.Add(m_arrPanelLabels[static_cast<size_t>(i)]);
    return titles;
}

// Puts a child into the layer's list and at the end of the selected panel's list. It fails when no
// panel is selected, when the id is the container's own, or when that panel already holds it.
bool CWebjQueryTabs::AddObject(int id)
{
    if (!IsTabsKind())
        return CWebLayer::AddObject(id);
    std::vector<int>* panel = GetPanel(m_nSelectedPanel);
    if (id == m_nObjectID || !panel || std::find(panel->begin(), panel->end(), id) != panel->end())
        return false;
    // A refused child stays outside: neither list takes it.
    if (!CWebLayer::AddObject(id))
        return false;
    panel->push_back(id);
    return true;
}

// The panels' ids must move by the same amount as those held by the base, or they would name other
// objects. With by at 100, id 7 becomes 107.
void CWebjQueryTabs::ShiftHeldIDs(int by)
{
    CWebForm::ShiftHeldIDs(by);
    for (std::vector<int>& panel : m_arrPanelObjects)
        for (int& id : panel)
            id += by;
}

bool CWebjQueryTabs::RemoveObject(int id)
{
    if (!IsTabsKind())
        return CWebLayer::RemoveObject(id);
    // The id leaves every panel, so that no panel keeps a child it lost.
    for (std::vector<int>& panel : m_arrPanelObjects)
        panel.erase(std::remove(panel.begin(), panel.end(), id), panel.end());
    const bool removed = CWebLayer::RemoveObject(id);
    Invalidate();
    return removed;
}

void CWebjQueryTabs::OnLayoutMovetoFront(int id)
{
    if (!IsTabsKind())
        return CWebLayer::OnLayoutMovetoFront(id);
    // Only a child of the shown panel may go on. A child of another panel would be taken out of it
    // by RemoveObject and put into the shown one by AddObject.
    if (!IsFormObject(id))
        return;
    std::vector<int>* panel = GetPanel(m_nSelectedPanel);
    if (!panel || std::find(panel->begin(), panel->end(), id) == panel->end())
        return;
    // Removing and adding again places the id last in the panel's list, since AddObject appends.
    // The order of the two calls matters: AddObject refuses an id that the panel still holds.
    RemoveObject(id);
    AddObject(id);
}

void CWebjQueryTabs::OnLayoutMovetoBack(int id)
{
    if (!IsTabsKind())
        return CWebLayer::OnLayoutMovetoBack(id);
    if (!IsFormObject(id))
        return;
    std::vector<int>* panel = GetPanel(m_nSelectedPanel);
    if (!panel || std::find(panel->begin(), panel->end(), id) == panel->end())
        return;
    // AddObject can only append, so the id is put at the head of both lists by hand. The panel
    // pointer survives RemoveObject, which shortens the inner lists but leaves the outer one in
    // place.
    RemoveObject(id);
    m_arrChildIDs.insert(m_arrChildIDs.begin(), id);
    panel->insert(panel->begin(), id);
}

// Moves a child one place towards the end of the selected panel's list. A child that is already
// last stays there.
void CWebjQueryTabs::OnLayoutMoveForward(int id)
{
    if (!IsTabsKind())
        return CWebLayer::OnLayoutMoveForward(id);
    std::vector<int>* panel = GetPanel(m_nSelectedPanel);
    if (!IsFormObject(id) || !panel)
        return;
    auto at = std::find(panel->begin(), panel->end(), id);
    if (at == panel->end())
        return;
    const size_t i = static_cast<size_t>(at - panel->begin());
    panel->erase(at);
    // The size is the one after the erase. In 5, 6, 7, moving 6 gives i = 1 and a size of 2, so it
    // goes in at 2: 5, 7, 6. Moving 7 gives i = 2, and 3 is past the end, so it returns to 2.
    const size_t to = i + 1 <= panel->size() ? i + 1 : i;
    panel->insert(panel->begin() + static_cast<long>(to), id);
}

// The counterpart of OnLayoutMoveForward: one place towards the head of the selected panel's list,
// with the first child staying first.
void CWebjQueryTabs::OnLayoutMoveBack(int id)
{
    if (!IsTabsKind())
        return CWebLayer::OnLayoutMoveBack(id);
    std::vector<int>* panel = GetPanel(m_nSelectedPanel);
    if (!IsFormObject(id) || !panel)
        return;
    auto at = std::find(panel->begin(), panel->end(), id);
    if (at == panel->end())
        return;
    const size_t i = static_cast<size_t>(at - panel->begin());
    panel->erase(at);
    // The test comes before the subtraction because i is unsigned and 0 - 1 would wrap round. In
    // 5, 6, 7, moving 7 gives i = 2, so it goes in at 1: 5, 7, 6.
    const size_t to = i <= 1 ? 0 : i - 1;
    panel->insert(panel->begin() + static_cast<long>(to), id);
}

// Each id is looked up once, by its old value, so a map that swaps 1 and 2 works without one
// change undoing the other. Ids that the map does not name are kept.
void CWebjQueryTabs::RenumberHeldIds(const std::map<int, int>& ids)
{
    CWebLayer::RenumberHeldIds(ids);
    for (std::vector<int>& panel : m_arrPanelObjects)
        for (int& id : panel)
        {
            auto it = ids.find(id);
            if (it != ids.end())
                id = it->second;
        }
}

// ---- Measuring ----------------------------------------------------------------------

wxFont CWebjQueryTabs::GetLabelFont() const
{
    // The size is bounded before scaling and again after it, so the font gets 1 to 500 whatever
    // the field holds and whatever the scale does.
    const int size = std::clamp(CBriselApp::ScaleFont(std::clamp(m_nFontSize, 1, 500)), 1, 500);
    wxFont font(size, wxFONTFAMILY_DEFAULT, m_bFontItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                m_bFontBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, m_bFontUnderline, m_strFontFamily);
    return font;
}

int CWebjQueryTabs::GetLabelWidth(const wxString& label, const wxFont& font) const
{
    // The font passed by the callers here is already scaled, while the size handed on beside it is
    // the stored one, unscaled.
    return MeasureTextAsPublished(label, font, std::clamp(m_nFontSize, 1, 500)).GetWidth();
}

// Gives one height for all labels, taken from a fixed sample with capitals and descenders, so the
// tabs do not differ in height with their texts.
int CWebjQueryTabs::GetTextHeight() const
{
    const wxFont font = GetLabelFont();
    // With a measurer installed the cache is passed by, so its results never mix with the
    // remembered ones.
    if (GetTextMeasurer())
        return MeasureText(wxS("AaBbYyZz"), font).GetHeight();
    // Every container of a page measures the same few fonts, at every load.
    static std::map<wxString, int> heights;
    const wxString key = font.GetNativeFontInfoDesc();
    auto found = heights.find(key);
    if (found != heights.end())
        return found->second;
    const int height = MeasureText(wxS("AaBbYyZz"), font).GetHeight();
    // The cache is emptied rather than trimmed once it holds more than 256 fonts, which bounds it.
    // The next measurements fill it again.
    if (heights.size() > 256)
        heights.clear();
    heights[key] = height;
    return height;
}

// Derives the tab height from the label font and the item's top and bottom paddings: a text height
// of 16 with paddings of 5 and 5 gives 26. It has to run again after any of these change. The sum
// is made in long long so that extreme paddings cannot overflow before the clamp.
void CWebjQueryTabs::RecomputeTabHeight()
{
    const long long height = static_cast<long long>(GetTextHeight()) + m_nItemPaddingTop + m_nItemPaddingBottom;
    m_nTabHeight = static_cast<int>(std::clamp<long long>(height, 0, 10000));
}

wxRect CWebjQueryTabs::GetContentBox() const
{
    wxRect box = m_rect;
    if (m_Theme.content.borderWidth > 0)
        box.Deflate(m_Theme.content.borderWidth);
    return box;
}

// The area below the tabs, or above them when they stand at the bottom. In a container lower than
// its strip the height comes out negative, so callers have to normalize it.
wxRect CWebjQueryTabs::GetPanelBody() const
{
    wxRect body = GetContentBox();
    body.y += m_nWidgetPaddingTop;
    body.height -= m_nWidgetPaddingTop + m_nWidgetPaddingBottom;
    // The whole height taken by the tabs. A tab height of 26, header paddings of 2 and 0, a header
    // border of 1, a tab border of 1 and margins of 1 and -1 give 26 + 2 + 0 + 2 + 1 + 1 - 1 = 31.
    const int strip = m_nTabHeight + m_nHeaderPaddingTop + m_nHeaderPaddingBottom + 2 * m_Theme.header.borderWidth +
                      m_Theme.normal.borderWidth + m_nHeaderMarginTop + m_nHeaderMarginBottom;
    if (!m_bTabsAtBottom)
        body.y += strip;
    // The strip takes its height in either position; only the start of the body depends on where
    // the tabs are.
    body.height -= strip;
    return body;
}

// Lays the tabs in use out in a single row from the left and returns their rectangles in document
// coordinates, so that the index in the list is the panel's index. OnLButtonDown relies on that.
std::vector<wxRect> CWebjQueryTabs::GetTabHitRects() const
{
    std::vector<wxRect> tabs;
    wxRect area = m_rect;
    if (m_Theme.content.borderWidth > 0)
        area.Deflate(m_Theme.content.borderWidth);
    area.x += m_nWidgetPaddingLeft + m_nHeaderPaddingLeft;
    area.y += m_nWidgetPaddingTop + m_nHeaderPaddingTop;
    area.width -= m_nWidgetPaddingLeft + m_nWidgetPaddingRight + m_nHeaderPaddingLeft + m_nHeaderPaddingRight;
    area.height -= m_nWidgetPaddingTop + m_nWidgetPaddingBottom + m_nHeaderPaddingTop + m_nHeaderPaddingBottom;
    const wxFont font = GetLabelFont();
    const int border = m_Theme.normal.borderWidth;
    int running = area.x + m_nHeaderMarginLeft;
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    for (int i = 0; i < count; ++i)
    {
        const int w = GetLabelWidth(m_arrPanelLabels[static_cast<size_t>(i)], font) + m_nItemPaddingLeft +
                      m_nItemPaddingRight;
        const int left = running + border + m_nHeaderMarginLeft;
        int top = area.y + m_nHeaderMarginTop;
        // Tabs at the bottom are measured upwards from the last pixel row of the area, hence the -
        // 1.
        if (m_bTabsAtBottom)
            top = area.y + area.height - 1 - border - m_nHeaderMarginTop - m_nTabHeight - m_nHeaderMarginBottom;
        tabs.emplace_back(left, top, w + 2 * border + m_nHeaderMarginLeft + m_nHeaderMarginRight,
                          m_nTabHeight + border + m_nHeaderMarginTop + m_nHeaderMarginBottom);
        // The rectangles join without gap or overlap. With a border of 1, margins of 0 left and 2
        // right and w = 60, a tab at 101 is 64 wide; running becomes 101 + 60 + 1 + 2 = 164, and
        // the next tab starts at 165.
        running = left + w + border + m_nHeaderMarginRight;
    }
    return tabs;
}

// ---- Canvas -----------------------------------------------------------------------

bool CWebjQueryTabs::InDropArea(wxRect& rect)
{
    if (!IsTabsKind())
        return CWebLayer::InDropArea(rect);
    wxRect body = GetPanelBody();
    // The body may have a negative size in a small container, and the comparisons below need both
    // rectangles the right way round.
    NormalizeRect(body);
    NormalizeRect(rect);
    // All four edges must lie strictly inside. For a body at x = 10 with a width of 100, a child
    // may reach from column 11 to column 108 at most.
    return rect.x > body.x && rect.y > body.y && rect.x + rect.width - 1 < body.x + body.width - 1 &&
           rect.y + rect.height - 1 < body.y + body.height - 1;
}

void CWebjQueryTabs::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!IsTabsKind())
        return CWebLayer::OnLButtonDown(view, event, point);
    // The canvas gives the point in window coordinates.
    CBriselUi* ui = CBriselUi::Get();
    // Without the interface object or a view the point is taken as document coordinates already.
    const wxPoint p = ui && view ? ui->ClientToDoc(view, point) : point;
    const std::vector<wxRect> tabs = GetTabHitRects();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].Contains(p))
        {
            // A click on the tab already shown changes nothing and causes no redraw. A click
            // beside all tabs falls through the loop without effect.
            if (m_nSelectedPanel != static_cast<int>(i))
            {
                m_nSelectedPanel = static_cast<int>(i);
                Invalidate();
            }
            break;
        }
}

// Moves the container after raising the requested size to the least that holds the row of tabs and
// the children. The requested position is passed on as it is.
void CWebjQueryTabs::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (!IsTabsKind())
        return CWebLayer::MoveTo(rect, view);
    const int contentBorder = m_Theme.content.borderWidth;
    const int border = m_Theme.normal.borderWidth;
    const wxFont font = GetLabelFont();
    // The tabs stand inside the strip's border as well as its padding: the
    // browser puts a tab that finds no room beside the others on a row of
    // its own.
    long long minWidth = m_nWidgetPaddingLeft + 2LL * contentBorder + m_nWidgetPaddingRight + m_nHeaderPaddingLeft +
                         m_nHeaderPaddingRight + 2LL * m_Theme.header.borderWidth;
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    for (int i = 0; i < count; ++i)
        minWidth += GetLabelWidth(m_arrPanelLabels[static_cast<size_t>(i)], font) + m_nItemPaddingLeft +
                    m_nItemPaddingRight + m_nHeaderMarginLeft + 2LL * border + m_nHeaderMarginRight;
    long long minHeight = m_nWidgetPaddingTop + 2LL * contentBorder + m_nWidgetPaddingBottom +
                          2LL * m_Theme.header.borderWidth + m_nHeaderPaddingTop + m_nHeaderPaddingBottom +
                          m_nTabHeight;
    wxRect bounds;
    // The children are still at their old place, so their extent is measured from m_rect and not
    // from the new rectangle. With children from x = 50 and 200 wide, m_rect.x = 20, a border of 1
    // and paddings of 3, the width must be at least 50 + 200 - 1 - 20 + 2 + 6 = 237.
    if (GetBoundingFormRect(bounds))
    {
        minWidth = std::max<long long>(minWidth, static_cast<long long>(bounds.x) + bounds.width - 1 - m_rect.x +
                                                     2LL * contentBorder + m_nWidgetPaddingLeft + m_nWidgetPaddingRight);
        minHeight = std::max<long long>(minHeight, static_cast<long long>(bounds.y) + bounds.height - 1 +
                                                       contentBorder - m_rect.y + m_nWidgetPaddingBottom);
    }
    wxRect result = rect;
    // The sums run in long long and are cut to 0 to 1000000 before they go back to int.
    result.width = static_cast<int>(std::clamp<long long>(std::max<long long>(result.width, minWidth), 0, 1000000));
    result.height = static_cast<int>(std::clamp<long long>(std::max<long long>(result.height, minHeight), 0, 1000000));
    // The container's own move carries the children of every panel along.
    CWebLayer::MoveTo(result, view);
}

// ---- Record -----------------------------------------------------------------------

bool CWebjQueryTabs::Serialize(wxSerialize& ar)
{
    // Set afresh on every pass, so that it tells whether this latest record ended with the layer's
    // part.
    m_bWithoutTabsRecord = false;
    if (!CWebLayer::Serialize(ar))
        return false;
    // Here the record ends after the layer's part, both when storing and when loading.
    if (!IsTabsKind() || m_bShortRecord)
    {
        m_bWithoutTabsRecord = true;
        return ar.IsOk();
    }
    // A tab container saved while it was published as a plain layer holds
    // the layer's record only: the next item is the next object's class name.
    if (!ar.IsStoring() && ar.PeekItemType() != kIntItem)
    {
        m_bWithoutTabsRecord = true;
        return ar.IsOk();
    }
    return SerializeTabsRecord(ar);
}

void CWebjQueryTabs::ClampStoredNumbers()
{
    CWebLayer::ClampStoredNumbers();
    // The header's bottom margin keeps the -1 of a new container too, which
    // keeps the tabs on their panel's border; the rows take 0 and up.
    const storedgeometry::SRowRange bottomMargin{-1, SpacingRange.high};
    // The page count is held to 1 at least here, whereas the reading of the record lets 0 through.
    storedgeometry::ClampEach({{m_nFontSize, 1, 999},
                               {m_nPageCount, 1, MaxPanels},
                               {m_nTabHeight, 0, storedgeometry::kMaxSize},
                               {m_nTabWidth, 0, storedgeometry::kMaxSize},
                               {m_nWidgetPaddingLeft, SpacingRange},
                               {m_nWidgetPaddingTop, SpacingRange},
                               {m_nWidgetPaddingRight, SpacingRange},
                               {m_nWidgetPaddingBottom, SpacingRange},
                               {m_nHeaderPaddingLeft, SpacingRange},
                               {m_nHeaderPaddingTop, SpacingRange},
                               {m_nHeaderPaddingRight, SpacingRange},
                               {m_nHeaderPaddingBottom, SpacingRange},
                               {m_nHeaderMarginLeft, SpacingRange},
                               {m_nHeaderMarginTop, SpacingRange},
                               {m_nHeaderMarginRight, SpacingRange},
                               {m_nHeaderMarginBottom, bottomMargin},
                               {m_nItemPaddingLeft, SpacingRange},
                               {m_nItemPaddingTop, SpacingRange},
                               {m_nItemPaddingRight, SpacingRange},
                               {m_nItemPaddingBottom, SpacingRange}});
    // This must follow the clamp of the page count, which sets its upper bound. With two pages, a
    // stored 7 becomes 1.
    m_nSelectedPanel = std::clamp(m_nSelectedPanel, -1, m_nPageCount - 1);
    for (std::vector<int>& panel : m_arrPanelObjects)
        for (int& id : panel)
            ClampStoredID(id);
    // Comes last, since it uses the font size and paddings just brought into range. It replaces
    // the clamped tab height with a measured one.
    RecomputeTabHeight();
}

// Stores or loads the part after the layer's record. The items carry no names, so both halves must
// list the same fields in the same order, and a field added to one has to be added at the same
// place in the other and in CopyTabsTo.
bool CWebjQueryTabs::SerializeTabsRecord(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nSelectedPanel;
        // All MaxPanels slots are written, not just the pages in use, so the reader needs no page
        // count before the panels, and the contents of unused panels are kept.
        for (int i = 0; i < MaxPanels; ++i)
        {
            const wxString label = i < static_cast<int>(m_arrPanelLabels.size())
                                       ? m_arrPanelLabels[static_cast<size_t>(i)]
                                       : wxString::Format(wxS("Page %d"), i + 1);
            ar << label;
            const std::vector<int>* panel = GetPanel(i);
            // The count stands before the ids, so an empty panel is stored as a lone 0.
            ar << static_cast<int>(panel ? panel->size() : 0);
            if (panel)
                for (int id : *panel)
                    ar << id;
        }
        ar << m_nPageCount << m_nTabHeight << m_nTabWidth;
        ar << m_bFadeTransition << m_bSortable << m_bCollapsible << m_bActivateOnHover;
        ar << m_strTheme << m_strFontFamily << m_nFontSize;
        ar << m_bFontBold << m_bFontItalic << m_bFontUnderline;
        ar << m_nWidgetPaddingLeft << m_nWidgetPaddingTop << m_nWidgetPaddingRight << m_nWidgetPaddingBottom;
        ar << m_nHeaderPaddingLeft << m_nHeaderPaddingTop << m_nHeaderPaddingRight << m_nHeaderPaddingBottom;
        ar << m_nHeaderMarginLeft << m_nHeaderMarginTop << m_nHeaderMarginRight << m_nHeaderMarginBottom;
        ar << m_nItemPaddingLeft << m_nItemPaddingTop << m_nItemPaddingRight << m_nItemPaddingBottom;
        ar << m_bRotateTabs << m_nRotateInterval << m_bRotateContinuing << m_nReservedValue << m_bTabsAtBottom;
        return ar.IsOk();
    }

    // The lists are read into a fresh state and stop at the first error.
    m_arrPanelObjects.assign(MaxPanels, std::vector<int>());
    m_arrPanelLabels.assign(MaxPanels, wxString());
    ar >> m_nSelectedPanel;
    for (int i = 0; i < MaxPanels && ar.IsOk(); ++i)
    {
        ar >> m_arrPanelLabels[static_cast<size_t>(i)];
        int count = 0;
        ar >> count;
        if (!ar.IsOk())
            break;
        // No ids follow a count of zero or less, so the next item is the next panel's label.
        if (count <= 0)
            continue;
        // The count is checked before any memory is reserved for it, so a damaged number cannot
        // ask for a huge list.
        if (count > CWebForm::MaxStoredListCount || !ar.CheckCount(count, kMinStoredIdBytes))
        {
            ar.ReportRecordTooLarge();
            break;
        }
        std::vector<int>& panel = m_arrPanelObjects[static_cast<size_t>(i)];
        // This only reserves room. The list still grows by push_back if ReservableCount allows
        // less than the count.
        panel.reserve(ar.ReservableCount(count));
        for (int k = 0; k < count && ar.IsOk(); ++k)
        {
            int id = 0;
            ar >> id;
            panel.push_back(id);
        }
    }
    ar >> m_nPageCount >> m_nTabHeight >> m_nTabWidth;
    ar >> m_bFadeTransition >> m_bSortable >> m_bCollapsible >> m_bActivateOnHover;
    ar >> m_strTheme >> m_strFontFamily >> m_nFontSize;
    ar >> m_bFontBold >> m_bFontItalic >> m_bFontUnderline;
    ar >> m_nWidgetPaddingLeft >> m_nWidgetPaddingTop >> m_nWidgetPaddingRight >> m_nWidgetPaddingBottom;
    ar >> m_nHeaderPaddingLeft >> m_nHeaderPaddingTop >> m_nHeaderPaddingRight >> m_nHeaderPaddingBottom;
    ar >> m_nHeaderMarginLeft >> m_nHeaderMarginTop >> m_nHeaderMarginRight >> m_nHeaderMarginBottom;
    ar >> m_nItemPaddingLeft >> m_nItemPaddingTop >> m_nItemPaddingRight >> m_nItemPaddingBottom;
    ar >> m_bRotateTabs >> m_nRotateInterval >> m_bRotateContinuing >> m_nReservedValue >> m_bTabsAtBottom;
    // A damaged record never makes the panels reach beyond their slots,
    // nor the shown panel beyond those in use.
    m_nPageCount = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    // The page count is clamped first. With 0 pages the upper bound becomes -1, the same as the
    // lower, so std::clamp still has its bounds in order.
    m_nSelectedPanel = std::clamp(m_nSelectedPanel, -1, m_nPageCount - 1);
    m_nRotateInterval = std::clamp(m_nRotateInterval, 0, 3600000);
    // The height read from the record is replaced by one measured with the fonts at hand.
    RecomputeTabHeight();
    return ar.IsOk();
}

// ---- Copying --------------------------------------------------------------------

void CWebjQueryTabs::CopyTabsTo(CWebjQueryTabs* target) const
{
    target->m_nSelectedPanel = m_nSelectedPanel;
    target->m_arrPanelObjects = m_arrPanelObjects;
    target->m_arrPanelLabels = m_arrPanelLabels;
    target->m_nPageCount = m_nPageCount;
    target->m_nTabHeight = m_nTabHeight;
    target->m_nTabWidth = m_nTabWidth;
    target->m_bFadeTransition = m_bFadeTransition;
    target->m_bSortable = m_bSortable;
    target->m_bCollapsible = m_bCollapsible;
    target->m_bActivateOnHover = m_bActivateOnHover;
    target->m_strTheme = m_strTheme;
    target->m_strFontFamily = m_strFontFamily;
    target->m_nFontSize = m_nFontSize;
    target->m_bFontBold = m_bFontBold;
    target->m_bFontItalic = m_bFontItalic;
    target->m_bFontUnderline = m_bFontUnderline;
    target->m_nWidgetPaddingLeft = m_nWidgetPaddingLeft;
    target->m_nWidgetPaddingTop = m_nWidgetPaddingTop;
    target->m_nWidgetPaddingRight = m_nWidgetPaddingRight;
    target->m_nWidgetPaddingBottom = m_nWidgetPaddingBottom;
    target->m_nHeaderPaddingLeft = m_nHeaderPaddingLeft;
    target->m_nHeaderPaddingTop = m_nHeaderPaddingTop;
    target->m_nHeaderPaddingRight = m_nHeaderPaddingRight;
    target->m_nHeaderPaddingBottom = m_nHeaderPaddingBottom;
    target->m_nHeaderMarginLeft = m_nHeaderMarginLeft;
    target->m_nHeaderMarginTop = m_nHeaderMarginTop;
    target->m_nHeaderMarginRight = m_nHeaderMarginRight;
    target->m_nHeaderMarginBottom = m_nHeaderMarginBottom;
    target->m_nItemPaddingLeft = m_nItemPaddingLeft;
    target->m_nItemPaddingTop = m_nItemPaddingTop;
    target->m_nItemPaddingRight = m_nItemPaddingRight;
    target->m_nItemPaddingBottom = m_nItemPaddingBottom;
    target->m_bRotateTabs = m_bRotateTabs;
    target->m_nRotateInterval = m_nRotateInterval;
    target->m_bRotateContinuing = m_bRotateContinuing;
    target->m_nReservedValue = m_nReservedValue;
    target->m_bTabsAtBottom = m_bTabsAtBottom;
}

CBriselObject* CWebjQueryTabs::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The layer's copy makes an object of this class with the layer's and
    // the object base's values, the same child ids and this identity.
    CBriselObject* copy = CWebLayer::Clone(doc, item);
    if (!IsTabsKind())
        return copy;
    // A copy of another class, or none, is returned without the tabs fields.
    if (CWebjQueryTabs* tabs = wxDynamicCast(copy, CWebjQueryTabs))
    {
        CopyTabsTo(tabs);
        // CopyTabsTo leaves m_Theme out, so the style is refreshed once the theme's name has been
        // copied.
        tabs->UpdateFromStyle();
    }
    return copy;
}

// ---- Project-wide services ------------------------------------------------------------

void CWebjQueryTabs::UpgradeToBRS3()
{
    if (!IsTabsKind())
        return CWebLayer::UpgradeToBRS3();
    if (!m_pDoc)
        return;
    const int count = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    // Children of the panels in use are made visible. An id that finds no object is skipped, and
    // panels beyond the page count are left alone.
    for (int i = 0; i < count; ++i)
        if (const std::vector<int>* panel = GetPanel(i))
            for (int id : *panel)
                if (CBriselObject* object = m_pDoc->GetObjectFromID(m_pPageItem, id))
                {
                    object->m_bVisible = true;
                    object->Invalidate();
                }
}

void CWebjQueryTabs::ReplaceFontName(wxString& oldName, wxString& newName)
{
    if (!IsTabsKind())
        return CWebLayer::ReplaceFontName(oldName, newName);
    // The comparison is exact, upper and lower case included.
    if (m_strFontFamily == oldName)
        m_strFontFamily = newName;
}

void CWebjQueryTabs::ReplaceFontSize(int oldSize, int newSize)
{
    if (!IsTabsKind())
        return CWebLayer::ReplaceFontSize(oldSize, newSize);
    if (m_nFontSize == oldSize)
        m_nFontSize = newSize;
}

void CWebjQueryTabs::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    if (!IsTabsKind())
        return CWebLayer::ReplaceText(find, replace, matchCase, wholeWord);
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    // The two flags go to ReplaceWithOptions in the opposite order to this method's own
    // parameters: whole word first, then match case. Both are bool, so a swap would compile
    // unnoticed.
    for (int i = 0; i < count; ++i)
        ReplaceWithOptions(m_arrPanelLabels[static_cast<size_t>(i)], find, replace, wholeWord, matchCase);
}

void CWebjQueryTabs::FreeMemory()
{
    // Only the images are let go; the stored fields stay as they are.
    m_pHeaderImage.reset();
    m_pDefaultTabImage.reset();
    m_pActiveTabImage.reset();
    m_pContentImage.reset();
    CWebLayer::FreeMemory();
}

void CWebjQueryTabs::ListOutsideContent(const wxString& projectFolder, wxArrayString& lines)
{
    CBriselObject::ListOutsideContent(projectFolder, lines);
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    for (int i = 0; i < count; ++i)
    {
        const wxString& label = m_arrPanelLabels[static_cast<size_t>(i)];
        // Labels are numbered from 1 in the listing, so the label in slot 0 appears as label 1.
        // Those beyond the page count are not listed.
        if (IsServerCode(label))
            lines.Add(wxString::Format(_("Label %d of \"%s\", code that runs on the web server:"), i + 1, m_strID) +
                      wxS("\n") + ShortCode(label));
    }
}
