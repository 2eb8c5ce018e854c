// CWebCssMenu: the defaults, the record, copying, the minimum size and the
// canvas drawing. Drawing changes no setting: every value it swaps in (a
// button's rectangle for its shadow, the hover colours of the current
// page's button) is a local of the call or restored before it returns.
#include "objects/menu/WebCssMenu.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/FillPainter.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dc.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CWebCssMenu, CWebNavigationBar);

// A marker, not a colour to paint: Draw compares fills with it and leaves the ground showing where
// it matches.
const wxColour CWebCssMenu::NoColour(1, 1, 1);
const wxColour CWebCssMenu::TransparentColour(254, 254, 254);

namespace
{
// Compares red, green and blue and ignores alpha. An invalid colour equals nothing, not even
// another invalid one.
bool Same(const wxColour& a, const wxColour& b)
{
    return a.IsOk() && b.IsOk() && a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}
} // namespace

CWebCssMenu::CWebCssMenu()
{
    CommonConstruct();
}

CWebCssMenu::CWebCssMenu(const wxRect& rect) : CWebNavigationBar(rect)
{
    CommonConstruct();
}

CWebCssMenu::~CWebCssMenu() = default;

// Shared by both constructors and run after the base constructor, so these values replace whatever
// defaults the navigation bar has set.
void CWebCssMenu::CommonConstruct()
{
    m_arrItems.Clear();
    // "Button 1||" holds a text, an empty URL and an empty target. The image and title are absent
    // and read as empty.
    for (int i = 1; i <= 4; ++i)
        m_arrItems.Add(wxString::Format("Button %d||", i));
    m_nMenuEdgePadding = 0;
    m_nMenuEdgeInset = 0;
    m_nLayout = LayoutHorizontal;
    m_colFill = wxColour(244, 244, 244);
    m_colFill2 = wxColour(192, 192, 192);
    m_colBorder = wxColour(175, 184, 199);
    m_colText = wxColour(98, 112, 128);
    m_colTextHover = wxColour(255, 255, 255);
    m_colFillHover = wxColour(111, 166, 222);
    m_colGradientHover = wxColour(64, 143, 218);
    // Has to follow the line that sets m_colBorder, whose value it takes.
    m_colBorderHover = m_colBorder;
    m_nGradientStyle = 0;
    m_nFillType = BackgroundGradient;
    m_nBorderRadius = 0;
    m_nBorderWidth = 1;
    m_nBorderStyle = 3;
    m_nPaddingBottomNav = 5;
    m_nPaddingLeftNav = 15;
    m_nPaddingRightNav = 15;
    m_nPaddingTopNav = 5;
    m_nButtonSizeMode = SizeFixed;
    m_nButtonWidth = 80;
    m_nButtonHeight = 28;
    m_strGradientHoverName = "Aqua";
    m_bResponsive = true;
    m_nVerticalAlign = 0;
}

// Family and size are taken as they come; an invalid colour keeps the present text colour.
void CWebCssMenu::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    m_strFontFamily = family;
    m_nFontSize = size;
    if (colour.IsOk())
        m_colText = colour;
    Invalidate();
}

wxString CWebCssMenu::GetName()
{
    return "CssMenu";
}

int CWebCssMenu::GetImageIndex()
{
    return 46;
}

int CWebCssMenu::GetHorizontalAlign()
{
    return m_nHorizontalAlign;
}

int CWebCssMenu::GetVerticalAlign()
{
    return m_nVerticalAlign;
}

// Decided by the layout alone; m_bResponsive plays no part here.
bool CWebCssMenu::IsResponsive()
{
    return m_nLayout == LayoutResponsive;
}

wxString CWebCssMenu::GetBkColor()
{
    return wxString();
}

bool CWebCssMenu::UseDIV()
{
    return true;
}

void CWebCssMenu::SerializeFileContents(wxSerialize& /*ar*/)
{
    // The buttons are CSS: there are no files to carry.
}

void CWebCssMenu::GetGeneratedImageNames(wxArrayString& /*names*/)
{
    // The buttons are CSS: no pictures are written.
}

// ---- Record and copy -----------------------------------------------------------------

bool CWebCssMenu::Serialize(wxSerialize& ar)
{
    // The base class's part of the record comes first. The fields after it are told apart by
    // position only, so the storing and the loading branch must name them in the same order.
    if (!CWebNavigationBar::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        SerializeColor(ar, m_colTextHover);
        SerializeColor(ar, m_colFillHover);
        SerializeColor(ar, m_colGradientHover);
        ar << m_strGradientHoverName;
        SerializeColor(ar, m_colBorderHover);
        SerializeColor(ar, m_colText);
        SerializeColor(ar, m_colFill);
        ar << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        ar << m_nButtonSizeMode << m_nButtonWidth << m_nButtonHeight << m_nPaddingBottomNav << m_nPaddingLeftNav
           << m_nPaddingRightNav << m_nPaddingTopNav;
        return ar.IsOk();
    }
    SerializeColor(ar, m_colTextHover);
    SerializeColor(ar, m_colFillHover);
    SerializeColor(ar, m_colGradientHover);
    ar >> m_strGradientHoverName;
    SerializeColor(ar, m_colBorderHover);
    SerializeColor(ar, m_colText);
    SerializeColor(ar, m_colFill);
    ar >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    ar >> m_nButtonSizeMode >> m_nButtonWidth >> m_nButtonHeight >> m_nPaddingBottomNav >> m_nPaddingLeftNav >>
        m_nPaddingRightNav >> m_nPaddingTopNav;
    // Not among the fields read here, so loading sets it back to the constructor's value.
    m_nVerticalAlign = 0;
    // A damaged record may hold anything; the canvas and the style sheet
    // need sizes a page can show.
    m_nButtonSizeMode = std::clamp(m_nButtonSizeMode, 0, 2);
    m_nButtonWidth = std::clamp(m_nButtonWidth, 0, 9999);
    m_nButtonHeight = std::clamp(m_nButtonHeight, 0, 9999);
    m_nBorderWidth = std::clamp(m_nBorderWidth, 0, 999);
    // The radius is not read above either, but it is limited together with the sizes.
    m_nBorderRadius = std::clamp(m_nBorderRadius, 0, 999);
    for (int* padding : {&m_nPaddingBottomNav, &m_nPaddingLeftNav, &m_nPaddingRightNav, &m_nPaddingTopNav})
        *padding = std::clamp(*padding, 0, 999);
    return ar.IsOk();
}

// The base class's limits apply first, then these. A horizontal alignment of -1 is allowed; Draw
// treats it as left, like 0.
void CWebCssMenu::ClampStoredNumbers()
{
    CWebNavigationBar::ClampStoredNumbers();
    storedgeometry::ClampEach(
        {{m_nHorizontalAlign, -1, 2}, {m_nFillType, 0, 3}, {m_nGradientStyle, 0, 16}, {m_nBorderStyle, 0, 8}});
}

// Builds the copy in layers: base members, navigation fields, then the members of this class. A
// new member of this class must be added here too, or copies lose it. Without both a document and
// an item the clone is only returned, not added anywhere.
CBriselObject* CWebCssMenu::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebCssMenu* clone = new CWebCssMenu(m_rect);
    CloneBaseMembers(clone);
    // The whole bar, so that the copy's record equals the original's.
    CopyNavigationFields(clone);
    clone->m_nGradientStyle = m_nGradientStyle;
    clone->m_colTextHover = m_colTextHover;
    clone->m_colFillHover = m_colFillHover;
    clone->m_colGradientHover = m_colGradientHover;
    clone->m_strGradientHoverName = m_strGradientHoverName;
    clone->m_colBorderHover = m_colBorderHover;
    clone->m_nButtonSizeMode = m_nButtonSizeMode;
    clone->m_nButtonWidth = m_nButtonWidth;
    clone->m_nButtonHeight = m_nButtonHeight;
    clone->m_bTransparent = m_bTransparent;
    if (doc && item)
        doc->Add(item, clone);
    // Comes after the clone has been added and before CopyIdentityTo, so that the reset cannot
    // undo what that call copies.
    clone->ResetUniqueName();
    CopyIdentityTo(clone);
    return clone;
}

// ---- Sizes and canvas ----------------------------------------------------------------

wxFont CWebCssMenu::GetMenuFont() const
{
    // Measuring and drawing both use this font, so the widths worked out for the labels fit what
    // is drawn. The size is held between 1 and 1000, and an unusable font gives way to the normal
    // one.
    wxFont font(wxFontInfo(std::clamp(CBriselApp::ScaleFont(m_nFontSize), 1, 1000))
                    .FaceName(m_strFontFamily)
                    .Italic(m_bItalic)
                    .Bold(m_bBold)
                    .Underlined(m_bUnderline));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

// The width that decides whether a responsive menu stacks. Without a page item it is taken as 994.
int CWebCssMenu::GetEditedPageWidth() const
{
    if (!m_pPageItem)
        return 994;
    CBriselPage& page = m_pPageItem->m_Page;
    int orientation = 0;
    const int breakpoint = page.GetCurrentBreakpoint(orientation);
    // A negative breakpoint stands for none and gives the page's own width.
    return breakpoint >= 0 ? breakpoint : page.m_sizePage.GetWidth();
}

// A responsive menu turns into a column at StackingWidth itself, not just below it.
bool CWebCssMenu::IsDrawnVertical() const
{
    return m_nLayout == LayoutVertical || (m_nLayout == LayoutResponsive && GetEditedPageWidth() <= StackingWidth);
}

// A stacked responsive menu stretches its buttons whatever size mode is stored. A plain vertical
// menu keeps its stored mode. The limit must stay the same as in IsDrawnVertical, or direction and
// size would disagree.
int CWebCssMenu::GetDrawnSizeMode() const
{
    if (m_nLayout == LayoutResponsive && GetEditedPageWidth() <= StackingWidth)
        return SizeStretch;
    return m_nButtonSizeMode;
}

// Places the buttons in one row or one column from the top left corner of K. The result has one
// rectangle for each item, in the same order, and Draw uses one index for both.
std::vector<wxRect> CWebCssMenu::LayoutButtons(const wxRect& K)
{
    std::vector<wxRect> buttons;
    const size_t n = m_arrItems.GetCount();
    if (n == 0)
        return buttons;
    const bool V = IsDrawnVertical();
    const int S = GetDrawnSizeMode();
    int B = m_nButtonWidth;
    // In a row, each button gets an equal share less the spacing: width 400, four items and
    // spacing 4 give 100 - 4 = 96, and the buttons start 100 apart. The early return for an empty
    // list keeps n from being zero here. Large spacing can make the width negative; Draw skips
    // such buttons.
    if (S == SizeStretch)
        B = V ? K.width : static_cast<int>(static_cast<float>(K.width) / static_cast<float>(n)) - m_nSpace;
    const wxFont font = GetMenuFont();
    int x = K.x, y = K.y;
    buttons.reserve(n);
    for (const wxString& item : m_arrItems)
    {
        int w = B;
        // In a row, a label 50 wide with paddings of 15 and a border of 1 needs 50 + 15 + 15 + 2 =
        // 82. In a column the box sets the width instead.
        if (S == SizeVariable)
            w = V ? K.width + 1
                  : MeasureText(MenuItemString::Get(item, MenuItemString::Text), font).x + m_nPaddingLeftNav +
                        m_nPaddingRightNav + 2 * m_nBorderWidth;
        const int h = m_nButtonHeight;
        buttons.emplace_back(x, y, w, h);
        if (V)
            y += h + m_nSpace;
        else
            x += w + m_nSpace;
    }
    return buttons;
}

// Adds up the buttons along the menu's direction and takes the largest across it. Stretched
// buttons count like variable ones, by the room their labels need. Four fixed buttons of 80 by 28
// without spacing or margins give 4 * 80 + 2 = 322 by 28.
wxSize CWebCssMenu::GetMinimumSize()
{
    const bool V = IsDrawnVertical();
    const int S = GetDrawnSizeMode();
    const wxFont font = GetMenuFont();
    // A column's height is summed from zero, while a row starts at the button height and so keeps
    // it even without items. The wide type holds the sums of long item lists, which are capped
    // before they become int.
    long long W = 0, H = V ? 0 : m_nButtonHeight;
    const int bw = m_nBorderWidth;
    for (const wxString& item : m_arrItems)
    {
        const wxSize text = MeasureText(MenuItemString::Get(item, MenuItemString::Text), font);
        const long long needW = text.x + m_nPaddingLeftNav + m_nPaddingRightNav + 2 * bw;
        const long long needH = text.y + m_nPaddingTopNav + m_nPaddingBottomNav + 2 * bw;
        if (V && S != SizeFixed)
        {
            W = std::max(W, needW);
            H += needH + m_nSpace;
        }
        else if (V)
        {
            W = m_nButtonWidth;
            H += m_nButtonHeight + m_nSpace;
        }
        else if (S != SizeFixed)
        {
            H = std::max(H, needH);
            W += needW + m_nSpace;
        }
        else
        {
            H = m_nButtonHeight;
            W += m_nButtonWidth + m_nSpace;
        }
    }
    // The buttons stand inside the margins.
    W += 2 + std::max(0, m_nMarginLeft) + std::max(0, m_nMarginRight);
    // A negative margin counts as 0 and cannot make the minimum smaller.
    H += std::max(0, m_nMarginTop) + std::max(0, m_nMarginBottom);
    const long long limit = 1000000;
    return wxSize(static_cast<int>(std::min(W, limit)), static_cast<int>(std::min(H, limit)));
}

// Lets no move or resize make the menu lower than its minimum height; the width is settled with
// FittedWidth.
void CWebCssMenu::MoveTo(const wxRect& rect, CBriselView* view)
{
    const wxSize minimum = GetMinimumSize();
    wxRect fitted = rect;
    if (fitted.width < minimum.x)
    {
        // A narrow layout without room for the buttons there: the box the
        // layout leaves, the buttons wrap.
        const int width = FittedWidth(rect, minimum.x);
        fitted.width = width;
        // When the width is raised to the minimum, the old left edge is kept, since the requested
        // one belonged to the narrower box. With a minimum of 322, a box at 100 whose left edge is
        // dragged to 300, leaving 200, goes back to 100. The top edge is treated likewise below.
        if (width >= minimum.x)
            fitted.x = m_rect.x;
    }
    if (fitted.height < minimum.y)
    {
        fitted.height = minimum.y;
        fitted.y = m_rect.y;
    }
    // Calls CBriselObject by name, so no MoveTo of the navigation bar comes in between.
    CBriselObject::MoveTo(fitted, view);
}

void CWebCssMenu::ResizeRectTracker()
{
    // The labels' room after a change of items or font.
    SynchronizeNavigation();
    // Moving the menu to its own rectangle lets MoveTo enlarge it where needed. A box that already
    // has room keeps its size when the labels get shorter.
    MoveTo(m_rect, m_pView);
}

// Paints in two passes over one set of rectangles: the shadows, then for each button the fill,
// border and label.
void CWebCssMenu::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect K = m_rect;
    // Normalized before the margins come off, because they are measured from the true left, top,
    // right and bottom edges.
    NormalizeRect(K);
    DeflateRect(K, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
    const bool V = IsDrawnVertical();
    const int S = GetDrawnSizeMode();
    const wxFont font = GetMenuFont();
    // Replaces an invalid colour by the given fallback, so that the drawing calls below get a
    // usable one.
    auto ok = [](const wxColour& colour, const wxColour& fallback) { return colour.IsOk() ? colour : fallback; };
    dc->SetFont(font);
    dc->SetTextForeground(ok(m_colText, *wxBLACK));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_arrItems.IsEmpty())
    {
        dc->SetFont(wxNullFont);
        return;
    }
    const std::vector<wxRect> buttons = LayoutButtons(K);
    // All shadows first, so that none covers a neighbouring button.
    for (const wxRect& button : buttons)
    {
        if (button.width < 1 || button.height < 1)
            continue;
        wxRect shadow = button;
        DrawBoxShadowRect(dc, shadow, false);
    }
    // 1 is centred and 2 is right; any other value, -1 included, is left.
    int align = m_nHorizontalAlign == 1 ? wxALIGN_CENTER_HORIZONTAL
                                        : (m_nHorizontalAlign == 2 ? wxALIGN_RIGHT : wxALIGN_LEFT);
    // In a row, a variable button is exactly as wide as its label and padding, so there is no
    // spare room to align in.
    if (S == SizeVariable && !V)
        align = wxALIGN_LEFT;
    align |= (S == SizeVariable) ? wxALIGN_TOP : wxALIGN_CENTER_VERTICAL;
    const int bw = m_nBorderWidth;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        wxRect R = buttons[i];
        if (R.width < 1 || R.height < 1)
            continue;
        const wxString& item = m_arrItems[i];
        wxString link = MenuItemString::Get(item, MenuItemString::URL);
        // The current page's button is drawn in the hover colours throughout: fill, gradient,
        // border and text.
        const bool current = m_bHoverCurrentPage && IsCurrentPage(link);
        const wxColour first = current ? m_colFillHover : m_colFill;
        // Square buttons with a solid fill are painted directly; the others go through
        // DrawFillEffect.
        if (m_nFillType == BackgroundSolid && m_nBorderRadius == 0)
        {
            if (!Same(first, NoColour))
                FillSolidRect(dc, R, ok(first, *wxWHITE));
        }
        else
        {
            int type = FillSolid;
            switch (m_nFillType)
            {
            case BackgroundGradient: type = FillGradient; break;
            case BackgroundNamedGradient: type = FillMulticolorGradient; break;
            case BackgroundTransparent: type = FillTransparent; break;
            default: type = FillSolid; break;
            }
            // For an ordinary button the marker in m_colFill turns off every kind of fill. For the
            // current page's button the hover marker does so only with a solid fill, so its
            // gradient is still drawn.
            if (current ? (m_nFillType == BackgroundSolid && Same(m_colFillHover, NoColour)) : Same(m_colFill, NoColour))
                type = FillTransparent;
            const wxColour second = current ? m_colGradientHover : m_colFill2;
            const wxString& gradient = current ? m_strGradientHoverName : m_strGradientName;
            const wxColour border = current ? m_colBorderHover : m_colBorder;
            // A rounded border is drawn together with the fill, as it must follow the corners. For
            // square buttons the border arguments are zero and CBorder draws it below, so no
            // button gets two borders.
            const bool rounded = m_nBorderRadius > 0;
            ::DrawFillEffect(dc, m_pDoc, R, type, ok(first, *wxWHITE), ok(second, *wxWHITE), m_nGradientStyle, 0,
                             gradient, rounded ? bw : 0, rounded ? ok(border, *wxBLACK) : wxColour(),
                             rounded ? m_nBorderStyle : 0, rounded ? m_nBorderRadius : 0, wxEmptyString, 0, 0, 0);
        }
        if (bw > 0 && m_nBorderRadius == 0)
        {
            CBorder border;
            border.SetWidth(bw);
            border.SetColor(ok(current ? m_colBorderHover : m_colBorder, *wxBLACK));
            border.SetStyle(m_nBorderStyle);
            border.DrawSimple(dc, R);
        }
        // The label's area. It is the whole button unless the size is variable, where it starts
        // inside padding and border: a button at 10 with padding 15 and border 1 has its label at
        // 26.
        wxRect T = R;
        if (S == SizeVariable)
        {
            T.x = R.x + m_nPaddingLeftNav + bw;
            T.y = R.y + m_nPaddingTopNav + bw;
            if (V)
                T.width = R.width - m_nPaddingRightNav - 2 * bw;
        }
        if (T.width < 1 || T.height < 1)
            continue;
        {
            // The clip ends with this block, before the next button is painted, and the normal
            // text colour is back by then too.
            CClipScope clip(*dc, T);
            if (current)
                dc->SetTextForeground(ok(m_colTextHover, *wxBLACK));
            dc->DrawLabel(MenuItemString::Get(item, MenuItemString::Text), wxNullBitmap, T, align, -1);
            if (current)
                dc->SetTextForeground(ok(m_colText, *wxBLACK));
        }
    }
    // Selecting the null font gives the device context its former font back, so it no longer holds
    // the local one.
    dc->SetFont(wxNullFont);
}
