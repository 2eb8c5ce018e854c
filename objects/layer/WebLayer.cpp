// CWebLayer: fields and defaults, the archive record, copying, the small
// answers to the object framework and the floating layout of its children.
#include "objects/layer/WebLayer.h"
#include "model/EventEx.h"
#include "objects/ui/BoxRows.h"
#include "objects/layer/ui/LayerRows.h"
#include "core/StoredGeometry.h"
#include <wx/intl.h>
#include "objects/ContextEntry.h"
#include "commands/CommandIds.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <algorithm>
#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(CWebLayer, CWebForm);

namespace
{
// File versions that added layer values: "Dock Mode" after 103, the anchors
// and the floating, stacking, sticky and panel values after 289.
constexpr int kVersionDockMode = 104;
constexpr int kVersionPanel = 290;

// The item type that starts the container part of the record (the count of
// the child list). A layer stored before the kind had a record of its own
// holds only the object base's part; the next item is then the next
// object's class name or the page's next text.
constexpr int kIntItem = 'i';

// Whether a whole-number text: optional blanks, an optional sign, digits
// and an optional "px" (what users type for a CSS distance).
bool ParseWholeNumber(const wxString& text, long& value)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    if (trimmed.Lower().EndsWith(wxS("px")))
        trimmed = trimmed.Left(trimmed.length() - 2).Trim(true);
    if (trimmed.empty())
        return false;
    size_t start = (trimmed[0] == '-' || trimmed[0] == '+') ? 1 : 0;
    if (start >= trimmed.length())
        return false;
    for (size_t i = start; i < trimmed.length(); ++i)
    {
        if (trimmed[i] < '0' || trimmed[i] > '9')
            return false;
    }
    if (trimmed.length() - start > 9)
        return false; // beyond any page size; not taken as a distance
    long parsed = 0;
    if (!trimmed.ToCLong(&parsed))
        return false;
    value = parsed;
    return true;
}
} // namespace

CWebLayer::CWebLayer()
{
    CommonConstruct();
}

CWebLayer::CWebLayer(const wxRect& rect) : CWebForm(rect)
{
    CommonConstruct();
}

CWebLayer::~CWebLayer() = default;

void CWebLayer::CommonConstruct()
{
    m_strTitle.clear();
    m_strBottom.clear();
    m_strRight.clear();
    m_bRelativeHorizontalPosition = false;
    m_bRelativeHorizontalSizing = false;
    m_bRelativeVerticalPosition = false;
    m_bRelativeVerticalSizing = false;
    m_nAlignment = AlignLeft;
    m_nMode = ModeDefault;
    m_nDelay = 500;
    m_nStickyOffsetX = 0;
    m_nStickyOffsetY = 0;
    m_nOrientation = 0;
    m_nDockMode = DockCenterHorizontally;
    m_bAnchorBottom = false;
    m_bAnchorLeft = true;
    m_bAnchorRight = false;
    m_bAnchorTop = true;
    m_nFloatingMode = FloatDefault;
    m_nDirection = 0;
    m_nStackLevel = -1;
    m_bKeepOriginalPosition = false;
    m_nAnimation = 1;
    m_nTiming = 200;
    m_nEasing = 0;
    m_bDismissible = true;
    m_nDisplay = 0;
    m_nPanelPosition = 0;

    m_nImageRepeat = 0;
    m_nImageHorizontalPos = 0;
    m_nImageVerticalPos = 0;
    m_nOpacity = 100;
    m_nBorderStyle = 2;
    // A layer floats with margins, so the "Margin" rows are offered.
    m_bHideMarginRows = false;
}

CBriselObject* CWebLayer::FindOnPage(CBriselPageItem* item, int id)
{
    if (!item)
        return nullptr;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object && object->m_nObjectID == id)
            return object;
    return nullptr;
}

// ---- Small answers ------------------------------------------------------------

wxString CWebLayer::GetName()
{
    return wxS("Layer");
}

int CWebLayer::GetImageIndex()
{
    return 28;
}

int CWebLayer::GetOpacity()
{
    // The layer writes its opacity into its own style rule.
    return 100;
}

int CWebLayer::GetAssetCount()
{
    return m_strBackgroundImage.empty() ? 0 : 1;
}

wxString CWebLayer::GetAssetFileName(int /*index*/)
{
    return m_strBackgroundImage;
}

void CWebLayer::SetAssetFileName(int /*index*/, wxString& file)
{
    m_strBackgroundImage = file;
    // Both flags: publishing changed files only copies the new picture too.
    SetModifiedAssets(true);
    m_BackgroundImage.Destroy();
    FreeMemory();
}

bool CWebLayer::IncludeTheme()
{
    return m_nMode == ModeModal;
}

bool CWebLayer::HasEvents()
{
    return true;
}

void CWebLayer::OnEditProperties()
{
}

bool CWebLayer::UseDIV()
{
    return false;
}

wxString CWebLayer::GetBkColor()
{
    return wxString();
}

wxString CWebLayer::GetBkImage()
{
    return wxString();
}

bool CWebLayer::GetEffectiveRight(long& pixels) const
{
    if (m_nMode == ModeSticky || m_nMode == ModeAnchored)
        return false;
    return ParseWholeNumber(m_strRight, pixels);
}

bool CWebLayer::GetEffectiveBottom(long& pixels) const
{
    if (m_nMode == ModeSticky || m_nMode == ModeAnchored)
        return false;
    return ParseWholeNumber(m_strBottom, pixels);
}

bool CWebLayer::UsesRelativeHorizontalPosition() const
{
    return m_bRelativeHorizontalPosition && m_nMode != ModeSticky && m_nMode != ModeAnchored;
}

bool CWebLayer::UsesRelativeVerticalPosition() const
{
    return m_bRelativeVerticalPosition && m_nMode != ModeSticky && m_nMode != ModeAnchored;
}

int CWebLayer::GetInnerWidth() const
{
    if (m_bRelativeHorizontalSizing || m_nBorderStyle == 9)
        return m_rect.width;
    return m_rect.width - 2 * m_nBorderWidth;
}

int CWebLayer::GetInnerHeight() const
{
    if (m_bRelativeHorizontalSizing || m_nBorderStyle == 9)
        return m_rect.height;
    return m_rect.height - 2 * m_nBorderWidth;
}

// ---- Archive ------------------------------------------------------------------

bool CWebLayer::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // A layer saved before the kind had its own record holds the object
    // base's part only; it keeps the layer's defaults.
    m_bShortRecord = false;
    // (A stream that ends here is damaged: reading on reports it.)
    const int next = ar.IsStoring() ? kIntItem : ar.PeekItemType();
    if (next != kIntItem && next != -1)
    {
        m_bShortRecord = true;
        return ar.IsOk();
    }
    if (!SerializeContainerRecord(ar))
        return false;

    if (ar.IsStoring())
    {
        ar << m_nImageRepeat << m_nImageHorizontalPos << m_nImageVerticalPos << m_nOpacity;
        ar << m_strTitle << m_strBottom << m_strRight;
        ar << m_bRelativeHorizontalPosition << m_bRelativeHorizontalSizing << m_bRelativeVerticalPosition
           << m_bRelativeVerticalSizing;
        ar << m_nAlignment << m_nMode << m_nDelay << m_nStickyOffsetX << m_nStickyOffsetY << m_nOrientation;
        ar << m_nDockMode;
        ar << m_bAnchorBottom << m_bAnchorLeft << m_bAnchorRight << m_bAnchorTop;
        ar << m_nFloatingMode << m_nDirection << m_nStackLevel << m_bKeepOriginalPosition;
        ar << m_nAnimation << m_nTiming << m_nEasing << m_bDismissible << m_nDisplay << m_nPanelPosition;
        return ar.IsOk();
    }

    const int version = CBriselDoc::GetFileVersion(ar);
    ar >> m_nImageRepeat >> m_nImageHorizontalPos >> m_nImageVerticalPos >> m_nOpacity;
    ar >> m_strTitle >> m_strBottom >> m_strRight;
    ar >> m_bRelativeHorizontalPosition >> m_bRelativeHorizontalSizing >> m_bRelativeVerticalPosition >>
        m_bRelativeVerticalSizing;
    ar >> m_nAlignment >> m_nMode >> m_nDelay >> m_nStickyOffsetX >> m_nStickyOffsetY >> m_nOrientation;
    if (version >= kVersionDockMode)
        ar >> m_nDockMode;
    if (version >= kVersionPanel)
    {
        ar >> m_bAnchorBottom >> m_bAnchorLeft >> m_bAnchorRight >> m_bAnchorTop;
        ar >> m_nFloatingMode >> m_nDirection >> m_nStackLevel >> m_bKeepOriginalPosition;
        ar >> m_nAnimation >> m_nTiming >> m_nEasing >> m_bDismissible >> m_nDisplay >> m_nPanelPosition;
    }
    // The opacity is a percentage wherever it is written.
    m_nOpacity = std::clamp(m_nOpacity, 0, 100);
    return ar.IsOk();
}

void CWebLayer::ClampStoredNumbers()
{
    // The layer reads its record after the object's, not the form's: the
    // form's own numbers are not its own.
    CBriselObject::ClampStoredNumbers();
    using namespace LayerRows;
    using storedgeometry::ChoiceRange;
    // The ranges of the rows, from their tables (objects/ui/BoxRows.h and
    // LayerRows.h). A layer without any border keeps the style that says so.
    const bool noBorder = m_nBorderStyle == NoBorderStyle;
    BoxRows::ClampStoredNumbers(*this, false);
    if (noBorder)
        m_nBorderStyle = NoBorderStyle;
    // The stack level's -1 is a layer's own (only the header and footer
    // choose theirs); the easing list is the events' one.
    storedgeometry::ClampEach({{m_nOverflow, ChoiceRange(Overflows)},
                               {m_nAlignment, ChoiceRange(Alignments)},
                               {m_nMode, ChoiceRange(Modes)},
                               {m_nDelay, TimeRange},
                               {m_nStickyOffsetX, StickyOffsetRange},
                               {m_nStickyOffsetY, StickyOffsetRange},
                               {m_nOrientation, ChoiceRange(Orientations)},
                               {m_nDockMode, ChoiceRange(DockModes)},
                               {m_nFloatingMode, ChoiceRange(FloatingModes)},
                               {m_nDirection, ChoiceRange(Directions)},
                               {m_nStackLevel, -1, ChoiceRange(StackLevels).high},
                               {m_nAnimation, ChoiceRange(Animations)},
                               {m_nTiming, TimeRange},
                               {m_nEasing, 0, CEventEx::EasingCount - 1},
                               {m_nDisplay, ChoiceRange(Displays)},
                               {m_nPanelPosition, ChoiceRange(PanelPositions)}});
    for (int& id : m_arrChildIDs)
        ClampStoredID(id);
}

// ---- Copying ------------------------------------------------------------------

CBriselObject* CWebLayer::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // Kinds built on the layer without a copy of their own are copied as
    // their own kind, with the layer's values.
    CWebLayer* clone = nullptr;
    if (GetClassInfo() != wxCLASSINFO(CWebLayer) && GetClassInfo()->IsDynamic())
    {
        wxObject* created = GetClassInfo()->CreateObject();
        clone = wxDynamicCast(created, CWebLayer);
        if (!clone)
            delete created;
    }
    if (clone)
        clone->m_rect = m_rect;
    else
        clone = new CWebLayer(m_rect);
    CloneBaseMembers(clone);

    clone->m_strTitle = m_strTitle;
    clone->m_strBottom = m_strBottom;
    clone->m_strRight = m_strRight;
    clone->m_bRelativeHorizontalPosition = m_bRelativeHorizontalPosition;
    clone->m_bRelativeHorizontalSizing = m_bRelativeHorizontalSizing;
    clone->m_bRelativeVerticalPosition = m_bRelativeVerticalPosition;
    clone->m_bRelativeVerticalSizing = m_bRelativeVerticalSizing;
    clone->m_nOverflow = m_nOverflow;
    clone->m_nDockMode = m_nDockMode;
    clone->m_nAlignment = m_nAlignment;
    clone->m_nMode = m_nMode;
    clone->m_nDelay = m_nDelay;
    clone->m_nStickyOffsetX = m_nStickyOffsetX;
    clone->m_nStickyOffsetY = m_nStickyOffsetY;
    clone->m_nOrientation = m_nOrientation;
    clone->m_bAnchorBottom = m_bAnchorBottom;
    clone->m_bAnchorLeft = m_bAnchorLeft;
    clone->m_bAnchorRight = m_bAnchorRight;
    clone->m_bAnchorTop = m_bAnchorTop;
    clone->m_nFloatingMode = m_nFloatingMode;
    clone->m_nDirection = m_nDirection;
    clone->m_nStackLevel = m_nStackLevel;
    clone->m_bKeepOriginalPosition = m_bKeepOriginalPosition;
    clone->m_nAnimation = m_nAnimation;
    clone->m_nTiming = m_nTiming;
    clone->m_nEasing = m_nEasing;
    clone->m_bDismissible = m_bDismissible;
    clone->m_nDisplay = m_nDisplay;
    clone->m_nPanelPosition = m_nPanelPosition;
    // The container part the layer uses: its picture and border.
    clone->m_strBackgroundImage = m_strBackgroundImage;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_nImageRepeat = m_nImageRepeat;
    clone->m_nImageHorizontalPos = m_nImageHorizontalPos;
    clone->m_nImageVerticalPos = m_nImageVerticalPos;

    // The copy refers to the same children; copying them is the caller's concern.
    clone->m_arrChildIDs = m_arrChildIDs;

    if (doc && item)
        doc->Add(item, clone);
    // The copy answers to this layer's identity; a caller that needs two
    // distinct objects renames it.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Floating layout ----------------------------------------------------------

bool CWebLayer::CalculateFloatingLayout(CBriselView* view)
{
    // The canvas runs this only while no mouse button is held, so children
    // never jump under a drag; the moves go through the view.
    if (!m_pPageItem)
        return false;

    std::vector<CWebLayer*> floating;
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = FindOnPage(m_pPageItem, id);
        if (!child || child == this)
            continue;
        if (child->m_bResizing)
            return false;
        CWebLayer* layer = wxDynamicCast(child, CWebLayer);
        if (layer && layer->m_nMode == ModeFloating &&
            std::find(floating.begin(), floating.end(), layer) == floating.end())
            floating.push_back(layer);
    }
    if (floating.empty())
        return false;

    auto outerWidth = [](CWebLayer* c) {
        return static_cast<long long>(c->GetMarginLeft()) + c->m_rect.width + c->GetMarginRight();
    };
    auto outerHeight = [](CWebLayer* c) {
        return static_cast<long long>(c->GetMarginTop()) + c->m_rect.height + c->GetMarginBottom();
    };
    auto clampInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -(1 << 30), 1 << 30)); };

    bool moved = false;
    long long rowTop = m_rect.y;
    size_t first = 0;
    while (first < floating.size())
    {
        long long available = m_rect.width;
        if (available <= 0)
            break;
        long long running = 0;
        long long rowHeight = 0;
        size_t end = first;
        for (size_t j = first; j < floating.size(); ++j)
        {
            CWebLayer* c = floating[j];
            if ((c->m_nFloatingMode == FloatClearLeft || c->m_nFloatingMode == FloatFullWidth) && j > first)
                running = available;
            running += outerWidth(c);
            if (running > available)
                break;
            rowHeight = std::max(rowHeight, outerHeight(c));
            end = j + 1;
            if (c->m_nFloatingMode == FloatFullWidth)
                running = available;
            if (running >= available)
                break;
        }
        if (end == first)
            break; // the first child is wider than the layer: it and the rest stay

        long long nextLeft = m_rect.x;
        for (size_t k = first; k < end; ++k)
        {
            CWebLayer* c = floating[k];
            long long left;
            if (c->m_nDirection == 1)
            {
                left = m_rect.x + available - c->GetMarginRight() - c->m_rect.width;
                available -= outerWidth(c);
            }
            else
            {
                left = nextLeft + c->GetMarginLeft();
                nextLeft += outerWidth(c);
            }
            const wxRect target(clampInt(left), clampInt(rowTop + c->GetMarginTop()), c->m_rect.width,
                                c->m_rect.height);
            if (target != c->m_rect)
            {
                const bool locked = c->m_bLocked;
                c->m_bLocked = false;
                c->MoveTo(target, view);
                c->m_bLocked = locked;
                moved = true;
            }
        }
        rowTop += rowHeight;
        first = end;
    }
    return moved;
}

void CWebLayer::GetContextEntries(std::vector<CContextEntry>& /*entries*/, bool /*editing*/)
{
    // A layer arranges its objects by its own layout: none of a form's entries.
}

void CWebLayer::GetReportedProblems(std::vector<std::pair<wxString, wxString>>& problems, bool phpPage)
{
    // Built on the form, but no form: none of a form's problems.
    CBriselObject::GetReportedProblems(problems, phpPage);
}
