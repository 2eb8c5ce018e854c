// CWebjQueryAccordion: fields, the record, copying, the stacked headers on
// the canvas, moving, header clicks, the drop area and the theme's icons.
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"
#include "objects/jqueryui/ContainerHelpers.h"

#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselSimpleImage.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include <algorithm>

// Draws a jQuery UI accordion on the canvas as a stack of headers with one open content area
// between them, and keeps its settings. Most positions follow from GetHeaderStep, so drawing,
// clicks, drops and the smallest allowed size share one measure. UpdateFromStyle reads the theme
// and notes only where the icons lie; the first Draw after it cuts them from the sprite, and
// FreeMemory makes the next Draw cut them again. The header height is derived from text height and
// padding, so it is worked out again after construction, loading and clamping.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQueryAccordion, CWebjQueryTabs);

namespace
{
using jqueryui::Fill;

using jqueryui::LeadingNumber;

// The cell of an icon inside the theme's icon sprite.
wxRect IconCell(const CCssParser& css, int index, int width, int height)
{
    // The sheet shifts the sprite by negative offsets, and LeadingNumber drops the minus, which
    // turns the shift into a place in the picture: "-32px" and "-192px" give a cell whose corner
    // is at 32, 192. A position that does not start with a number counts as 0.
    const wxString selector = wxS(".") + GetIconName(index);
    const long left = LeadingNumber(css.GetBackgroundPosition(selector, true));
    const long top = LeadingNumber(css.GetBackgroundPosition(selector, false));
    return wxRect(static_cast<int>(left), static_cast<int>(top), width, height);
}

// A picture of the theme, only from inside the theme folder.
wxString ThemePicture(const wxString& folder, const wxString& file)
{
    // An address with a scheme is no local file, so it is refused before any path work.
    if (file.empty() || file.Contains(wxS("://")))
        return wxString();
    wxFileName name(file);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName root = wxFileName::DirName(folder);
    root.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    // The base ends in a separator, so a neighbouring folder whose name merely begins the same
    // does not match: with the base "/themes/a/", the file "/themes/ab/x.png" is refused. Both
    // paths have their dots resolved first, or "../" could lead out of the folder and still match.
    const wxString base = root.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    return name.GetFullPath().StartsWith(base) ? name.GetFullPath() : wxString();
}

// Gives an empty image on any failure, which DrawHeader tests with IsOk, so a missing sprite only
// means a header without an icon.
wxImage CutIcon(const wxString& path, const wxRect& cell)
{
    if (path.empty() || cell.width <= 0 || cell.height <= 0)
        return wxImage();
    wxImage sprite;
    if (!wxFileExists(path) || !sprite.LoadFile(path))
        return wxImage();
    // GetSubImage needs a rectangle that lies wholly inside the picture, so a cell reaching over
    // the edge is cut down to the part that exists. A cell of 16 by 16 at 250, 0 in a sprite 256
    // wide becomes 6 wide.
    const wxRect inside = cell.Intersect(wxRect(0, 0, sprite.GetWidth(), sprite.GetHeight()));
    if (inside.width <= 0 || inside.height <= 0)
        return wxImage();
    return sprite.GetSubImage(inside);
}
} // namespace

CWebjQueryAccordion::CWebjQueryAccordion()
{
    CommonConstructAccordion();
}

CWebjQueryAccordion::CWebjQueryAccordion(const wxRect& rect) : CWebjQueryTabs(rect)
{
    CommonConstructAccordion();
}

CWebjQueryAccordion::~CWebjQueryAccordion() = default;

// Both constructors end here, after the base class has set its own values, so these values win.
// The header height comes last because it depends on the font and the padding.
void CWebjQueryAccordion::CommonConstructAccordion()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nPageCount = 4;
    m_nSelectedPanel = 0;
    m_nTabWidth = 50;
    RecomputeHeaderHeight();
}

wxString CWebjQueryAccordion::GetName()
{
    return wxS("jQueryAccordion");
}

int CWebjQueryAccordion::GetImageIndex()
{
    return 49;
}

bool CWebjQueryAccordion::UseDIV()
{
    return true;
}

// Call this whenever the paddings change: m_nTabHeight is a stored result, not computed on use. A
// text height of 16 with paddings of 5 and 5 gives 26. The sum is made in long long so that large
// numbers read from a record cannot overflow before the clamp.
void CWebjQueryAccordion::RecomputeHeaderHeight()
{
    const long long height =
        static_cast<long long>(GetTextHeight()) + m_nAccordionPaddingTop + m_nAccordionPaddingBottom;
    m_nTabHeight = static_cast<int>(std::clamp<long long>(height, 0, 10000));
}

// ---- Layout ------------------------------------------------------------------------

int CWebjQueryAccordion::GetHeaderStep() const
{
    // The distance from one header to the next, outer margins and both borders included: margins 2
    // and 0, a header height of 26 and a border of 1 give 2 + 26 + 0 + 2 = 30. The normal border
    // counts for the open header too, so opening another panel does not change the step.
    return m_nAccordionMarginTop + m_nTabHeight + m_nAccordionMarginBottom + 2 * m_Theme.normal.borderWidth;
}

// Headers up to and including the open one stack from the top, the later ones against the bottom
// edge. With 4 panels, a step of 30, a height of 300 and panel 1 open, the offsets are 0, 30, 240
// and 270. With -1 selected, all valid indexes count from the bottom.
wxRect CWebjQueryAccordion::GetHeaderSlot(int index) const
{
    const int step = GetHeaderStep();
    const int count = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    if (index <= m_nSelectedPanel)
        return wxRect(m_rect.x, m_rect.y + index * step, m_rect.width, step);
    return wxRect(m_rect.x, m_rect.y + m_rect.height - (count - index) * step, m_rect.width, step);
}

// Fills the gap GetHeaderSlot leaves: in the same example it starts at 60 and is 300 - 120 = 180
// high, ending at 240 where header 2 begins. The height is zero or negative when the headers need
// all the room, so callers must check it before drawing.
wxRect CWebjQueryAccordion::GetContentArea() const
{
    const int step = GetHeaderStep();
    const int count = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    const int open = std::max(m_nSelectedPanel, -1);
    return wxRect(m_rect.x, m_rect.y + (open + 1) * step, m_rect.width, m_rect.height - count * step);
}

// The offset is the top of the content area as it stands when the child's own panel is open,
// whichever panel is selected now: panel i then has i + 1 headers above it. A child in panel 2
// with a step of 30 gets 90. An id found in no panel gets no offset.
wxPoint CWebjQueryAccordion::GetObjectOffset(int id, int /*width*/, int /*height*/)
{
    const int count = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    for (int i = 0; i < count; ++i)
        if (const std::vector<int>* panel = GetPanel(i))
            if (std::find(panel->begin(), panel->end(), id) != panel->end())
                return wxPoint(0, (i + 1) * GetHeaderStep());
    return wxPoint(0, 0);
}

// ---- Canvas --------------------------------------------------------------------------

bool CWebjQueryAccordion::InDropArea(wxRect& rect)
{
    wxRect area = GetContentArea();
    if (m_nBorderWidth > 0)
        area.Deflate(m_nBorderWidth);
    NormalizeRect(area);
    NormalizeRect(rect);
    // The comparison is strict on all four sides, so an object touching the edge is not inside. In
    // an area 100 wide starting at 0, the object's first column must be at least 1 and its last at
    // most 98.
    return rect.x > area.x && rect.y > area.y && rect.x + rect.width - 1 < area.x + area.width - 1 &&
           rect.y + rect.height - 1 < area.y + area.height - 1;
}

void CWebjQueryAccordion::OnLButtonDown(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& clicked)
{
    // The canvas gives the point in window coordinates.
    CBriselUi* ui = CBriselUi::Get();
    // Without the user interface or a view there is nothing to convert with, and the point is
    // taken as it is.
    const wxPoint point = ui && view ? ui->ClientToDoc(view, clicked) : clicked;
    const int count = std::clamp(m_nPageCount, 0, static_cast<int>(MaxPanels));
    const int height = m_nTabHeight + 2 * m_Theme.normal.borderWidth;
    for (int i = 0; i <= std::min(m_nSelectedPanel, count - 1); ++i)
    {
        const wxRect slot = GetHeaderSlot(i);
        if (wxRect(slot.x, slot.y, slot.width, height).Contains(point))
        {
            SelectPage(i);
            return;
        }
    }
    // The headers below the content are tried separately, as they are placed from the bottom. The
    // first header that contains the point is selected; a click elsewhere changes nothing.
    for (int j = m_nSelectedPanel + 1; j < count; ++j)
    {
        const wxRect slot = GetHeaderSlot(j);
        if (wxRect(slot.x, slot.y, slot.width, height).Contains(point))
        {
            SelectPage(j);
            return;
        }
    }
}

// Enlarges the asked rectangle until the widest label and all counted headers fit, then shifts the
// children by the distance the corner moves. A plain resize leaves them where they are.
void CWebjQueryAccordion::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxFont font = GetLabelFont();
    int widest = 0;
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, MeasureText(m_arrPanelLabels[static_cast<size_t>(i)], font).GetWidth());
    // A widest label of 80 with borders of 1, paddings of 10 and 10 and no margins needs 80 + 2 +
    // 20 = 102. The least height is the headers alone, so the content area may shrink to nothing.
    const long long minWidth = static_cast<long long>(widest) + m_nAccordionMarginLeft +
                               2LL * m_Theme.normal.borderWidth + m_nAccordionMarginRight + m_nAccordionPaddingLeft +
                               m_nAccordionPaddingRight;
    const long long minHeight = static_cast<long long>(count) * GetHeaderStep();
    wxRect result = rect;
    result.width = static_cast<int>(std::clamp<long long>(std::max<long long>(result.width, minWidth), 0, 1000000));
    result.height = static_cast<int>(std::clamp<long long>(std::max<long long>(result.height, minHeight), 0, 1000000));
    // The accordion does not grow to hold its children: they move along
    // with it, and the object itself takes the rectangle as asked.
    const int dx = result.x - m_rect.x;
    // The distance must be taken while m_rect still holds the old place; the base call at the end
    // is given the new one.
    const int dy = result.y - m_rect.y;
    if ((dx != 0 || dy != 0) && m_pDoc)
        for (int id : m_arrChildIDs)
        {
            CBriselObject* child = m_pDoc->GetObjectFromID(m_pPageItem, id);
            // An id that no longer finds an object is skipped, and so is the accordion's own id,
            // which would make this method call itself without end.
            if (!child || child == this)
                continue;
            wxRect moved = child->m_rect;
            moved.Offset(dx, dy);
            // The lock is lifted only for this call and then put back as it was, so a locked child
            // follows its container and stays locked afterwards.
            const bool locked = child->m_bLocked;
            child->m_bLocked = false;
            child->MoveTo(moved, view);
            child->m_bLocked = locked;
        }
    // Calls CBriselObject directly, passing over the MoveTo of the classes in between, since the
    // children have already been moved here.
    CBriselObject::MoveTo(result, view);
}

void CWebjQueryAccordion::DrawHeader(wxDC* dc, int index, bool open, const wxFont& font)
{
    const CjQueryUiThemeColours::SPart& part = open ? m_Theme.active : m_Theme.normal;
    const wxRect slot = GetHeaderSlot(index);
    wxRect box(slot.x + m_nAccordionMarginLeft, slot.y + m_nAccordionMarginTop,
               slot.width - m_nAccordionMarginLeft - m_nAccordionMarginRight,
               m_nTabHeight + 2 * m_Theme.normal.borderWidth);
    if (box.width <= 0 || box.height <= 0)
        return;
    Fill(dc, box, part.background);
    std::unique_ptr<CBriselSimpleImage>& painter = open ? m_pActiveTabImage : m_pDefaultTabImage;
    if (!part.image.empty())
    {
        // The picture is loaded at the first need. If loading fails the painter still exists, so
        // the file is not read again at each repaint while that painter is kept.
        if (!painter)
        {
            painter = std::make_unique<CBriselSimpleImage>();
            painter->LoadImage(part.image);
        }
        if (painter->IsLoaded())
            painter->Draw(dc, box, part.positionX, part.positionY, part.repeat, part.background);
    }
    wxRect label(box.x + m_nAccordionPaddingLeft, box.y + m_nAccordionPaddingTop,
                 box.width - m_nAccordionPaddingLeft - m_nAccordionPaddingRight,
                 box.height - m_nAccordionPaddingTop - m_nAccordionPaddingBottom);
    dc->SetFont(font);
    if (part.text.IsOk())
        dc->SetTextForeground(part.text);
    if (label.width > 0 && label.height > 0 && index < static_cast<int>(m_arrPanelLabels.size()))
        dc->DrawLabel(m_arrPanelLabels[static_cast<size_t>(index)], label, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    if (part.borderWidth > 0 && part.border.IsOk())
    {
        CBorder border;
        if (open)
            border.SetWidth(part.borderWidth, part.borderWidth, 0, part.borderWidth);
        else
            border.SetWidth(part.borderWidth);
        border.SetColor(part.border);
        border.SetStyle(part.borderStyle);
        border.Draw(dc, box);
    }
    const wxImage& icon = open ? m_ActiveIconImage : m_IconImage;
    // The icon is centred in the box height: one of 16 in a box of 28 sits 6 below the top. It is
    // drawn last, so it lies over background, label and border.
    if (icon.IsOk())
        dc->DrawBitmap(wxBitmap(icon), box.x + m_nIconOffset, box.y + (box.height - icon.GetHeight()) / 2, true);
}

// Paints the headers above, the open header, the content and then the headers below, so where
// negative margins make parts overlap, the later one covers the earlier.
void CWebjQueryAccordion::Draw(wxDC* dc)
{
    if (!dc || m_rect.width < 1 || m_rect.height < 1 || m_rect.width > 32767 || m_rect.height > 32767)
        return;
    if (!m_bIconsLoaded)
    {
        m_IconImage = CutIcon(m_strIconImagePath, m_rectIconCell);
        m_ActiveIconImage = CutIcon(m_strActiveIconImagePath, m_rectActiveIconCell);
        // Set even when no icon could be cut, so a missing file is not tried again at every
        // repaint.
        m_bIconsLoaded = true;
    }
    const wxFont font = GetLabelFont();
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    // A selected panel beyond the last drawn header falls back to that header. With no labels this
    // is -1 or less, and no header is drawn.
    const int open = std::min(m_nSelectedPanel, count - 1);
    for (int i = 0; i < open; ++i)
        DrawHeader(dc, i, false, font);
    if (open >= 0)
        DrawHeader(dc, open, true, font);

    const wxRect content = GetContentArea();
    if (content.width > 0 && content.height > 0)
    {
        const CjQueryUiThemeColours::SPart& part = m_Theme.content;
        Fill(dc, content, part.background);
        if (!part.image.empty())
        {
            if (!m_pContentImage)
            {
                m_pContentImage = std::make_unique<CBriselSimpleImage>();
                m_pContentImage->LoadImage(part.image);
            }
            if (m_pContentImage->IsLoaded())
                m_pContentImage->Draw(dc, content, part.positionX, part.positionY, part.repeat, part.background);
        }
        const std::vector<int>* shown = GetPanel(m_nSelectedPanel);
        if (shown && !shown->empty())
        {
            // CWebLayer::Draw takes only the device context, so the content area and its fill are
            // lent to it through the object's own fields. All four must be restored before
            // anything else uses them: GetHeaderSlot reads m_rect for the headers drawn below.
            const wxRect saved = m_rect;
            const int fillType = m_nFillType;
            const wxColour fill = m_colFill;
            const int borderWidth = m_nBorderWidth;
            m_rect = content;
            m_nFillType = FillSolid;
            m_colFill = part.background.IsOk() ? part.background : wxColour(242, 245, 247);
            m_nBorderWidth = 0;
            CWebLayer::Draw(dc);
            m_rect = saved;
            m_nFillType = fillType;
            m_colFill = fill;
            m_nBorderWidth = borderWidth;
        }
        // The border follows the layer so that the layer's solid fill does not cover it.
        if (part.borderWidth > 0 && part.border.IsOk())
        {
            CBorder border;
            border.SetWidth(part.borderWidth);
            border.SetColor(part.border);
            border.SetStyle(part.borderStyle);
            border.Draw(dc, content);
        }
    }
    // The lower bound keeps the index from going negative when the selected number is below -1.
    for (int j = std::max(open + 1, 0); j < count; ++j)
        DrawHeader(dc, j, false, font);

    const std::vector<int>* shown = GetPanel(m_nSelectedPanel);
    if (shown && shown->empty() && content.height > 0)
    {
        wxRect hint = content;
        // The hint keeps 10 free on the left and right, so content 300 wide leaves 280 for the
        // text, and content of 20 or less shows none.
        hint.Deflate(10, 0);
        if (hint.width > 0)
        {
            CClipScope clip(*dc, hint);
            dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
            dc->SetTextForeground(wxColour(170, 170, 170));
            dc->DrawLabel(_("Drag & drop objects to this area to make them part of the accordion panel"), hint,
                          wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
        }
    }
}

// ---- Theme -------------------------------------------------------------------------

void CWebjQueryAccordion::UpdateFromStyle()
{
    // The cached pictures go first, as they belong to the theme being replaced. The start values
    // are set before the early returns, so an object without a page or a readable theme still has
    // values to draw with.
    FreeMemory();
    m_Theme.SetStartValues();
    if (!m_pPageItem)
        return;
    const wxString folder = m_pPageItem->m_Page.GetThemePath();
    if (!m_Theme.Read(folder, wxS("jquery.ui.accordion.css")))
        return;
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxS("jquery.ui.accordion.css"));
    if (!sheets)
        return;
    const CCssParser& css = *sheets;
    m_strIconImagePath = ThemePicture(folder, css.GetBackgroundImage(wxS(".ui-state-default .ui-icon")));
    m_strActiveIconImagePath = ThemePicture(folder, css.GetBackgroundImage(wxS(".ui-state-active .ui-icon")));
    // Both icons share one size, "16px" giving 16. A sheet without a size gives 0, and CutIcon
    // then returns an empty image.
    const int width = static_cast<int>(LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("width"))));
    const int height = static_cast<int>(LeadingNumber(css.GetValue(wxS(".ui-icon"), wxS("height"))));
    m_rectIconCell = IconCell(css, m_nIconIndex, width, height);
    m_rectActiveIconCell = IconCell(css, m_nIconIndexSelected, width, height);
}

void CWebjQueryAccordion::FreeMemory()
{
    m_IconImage = wxImage();
    m_ActiveIconImage = wxImage();
    m_bIconsLoaded = false;
    CWebjQueryTabs::FreeMemory();
}

// ---- Record and copies ----------------------------------------------------------------

bool CWebjQueryAccordion::Serialize(wxSerialize& ar)
{
    if (!CWebjQueryTabs::Serialize(ar))
        return false;
    // A record flagged this way ends with the base class's part: the accordion's fields are
    // neither written nor read, and keep their present values.
    if (m_bWithoutTabsRecord)
        return ar.IsOk();
    if (ar.IsStoring())
    {
        // The values are written one after another without names, so this order and the reading
        // order below must stay identical. A new field also belongs in CopyAccordionTo and, if it
        // is a number, in ClampStoredNumbers.
        ar << m_nEasingEffect << m_nAccordionMarginLeft << m_nAccordionMarginTop << m_nAccordionMarginRight
           << m_nAccordionMarginBottom << m_nAccordionPaddingLeft << m_nAccordionPaddingTop << m_nAccordionPaddingRight
           << m_nAccordionPaddingBottom << m_nIconOffset << m_nIconIndex << m_nIconIndexSelected << m_strActiveOption;
        return ar.IsOk();
    }
    ar >> m_nEasingEffect >> m_nAccordionMarginLeft >> m_nAccordionMarginTop >> m_nAccordionMarginRight >>
        m_nAccordionMarginBottom >> m_nAccordionPaddingLeft >> m_nAccordionPaddingTop >> m_nAccordionPaddingRight >>
        m_nAccordionPaddingBottom >> m_nIconOffset >> m_nIconIndex >> m_nIconIndexSelected >> m_strActiveOption;
    // The paddings just read replace those the header height was computed from.
    RecomputeHeaderHeight();
    return ar.IsOk();
}

void CWebjQueryAccordion::ClampStoredNumbers()
{
    CWebjQueryTabs::ClampStoredNumbers();
    // Margins may be negative, which draws headers closer together, but paddings may not. A stored
    // padding of 500 becomes 99, which is why the header height is computed again afterwards.
    storedgeometry::ClampEach({{m_nEasingEffect, 0, EasingCount - 1},
                               {m_nAccordionMarginLeft, -99, 99},
                               {m_nAccordionMarginTop, -99, 99},
                               {m_nAccordionMarginRight, -99, 99},
                               {m_nAccordionMarginBottom, -99, 99},
                               {m_nAccordionPaddingLeft, 0, 99},
                               {m_nAccordionPaddingTop, 0, 99},
                               {m_nAccordionPaddingRight, 0, 99},
                               {m_nAccordionPaddingBottom, 0, 99},
                               {m_nIconOffset, 0, 999},
                               {m_nIconIndex, 0, 173},
                               {m_nIconIndexSelected, 0, 173}});
    RecomputeHeaderHeight();
}

// Copies the settings that Serialize stores, not the icon paths, cells and pictures derived from
// them; Clone has UpdateFromStyle rebuild those.
void CWebjQueryAccordion::CopyAccordionTo(CWebjQueryAccordion* target) const
{
    target->m_nEasingEffect = m_nEasingEffect;
    target->m_nAccordionMarginLeft = m_nAccordionMarginLeft;
    target->m_nAccordionMarginTop = m_nAccordionMarginTop;
    target->m_nAccordionMarginRight = m_nAccordionMarginRight;
    target->m_nAccordionMarginBottom = m_nAccordionMarginBottom;
    target->m_nAccordionPaddingLeft = m_nAccordionPaddingLeft;
    target->m_nAccordionPaddingTop = m_nAccordionPaddingTop;
    target->m_nAccordionPaddingRight = m_nAccordionPaddingRight;
    target->m_nAccordionPaddingBottom = m_nAccordionPaddingBottom;
    target->m_nIconOffset = m_nIconOffset;
    target->m_nIconIndex = m_nIconIndex;
    target->m_nIconIndexSelected = m_nIconIndexSelected;
    target->m_strActiveOption = m_strActiveOption;
}

CBriselObject* CWebjQueryAccordion::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CBriselObject* copy = CWebjQueryTabs::Clone(doc, item);
    if (CWebjQueryAccordion* accordion = wxDynamicCast(copy, CWebjQueryAccordion))
    {
        CopyAccordionTo(accordion);
        // Must follow the copying, because the icon cells are looked up by the copied icon
        // indexes.
        accordion->UpdateFromStyle();
    }
    return copy;
}
