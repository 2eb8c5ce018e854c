// CWebjQuerySlider: fields, record, copying, the theme's look, the canvas
// preview and the published element, rules and script.
#include "objects/jqueryui/WebjQuerySlider.h"
#include "core/StoredGeometry.h"
#include "objects/jqueryui/ContainerHelpers.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "imaging/BriselSimpleImage.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>

#include <algorithm>
#include <climits>
#include <cmath>

// Previews a slider on the canvas and publishes it as a track div inside a wrapper, with rules and
// a script that create the widget and bind its handlers. UpdateFromStyle loads the theme's look,
// and its border width then enters both Draw and TrackRect, which must agree for the page to match
// the canvas. TrackRect supplies the size for the inline style, the rules and the breakpoint rules
// alike. The ready script creates the widget first and then binds each entry of m_arrEvents, with
// TargetSelector finding the element a value is written to.
wxIMPLEMENT_DYNAMIC_CLASS(CWebjQuerySlider, CBriselObject);

// These are the event types as jQuery UI's slider triggers them, with its "slide" prefix, and so
// the names to bind to; the widget's options for the same events are called start, slide, change
// and stop.
const char* const CWebjQuerySlider::EventNames[4] = {"slidestart", "slide", "slidechange", "slidestop"};

namespace
{
const wxString kEnd = wxS("\r\n");
const wxColour kContentBorder(221, 221, 221);
const wxColour kContentBackground(242, 245, 247);
const wxColour kStateBorder(221, 221, 221);
const wxColour kStateBackground(59, 170, 227);
const wxColour kHeaderBackground(242, 245, 247);

// Loads the picture at the first paint and keeps it in the caller's member. An empty rectangle or
// a theme without a picture leaves the cache untouched, and a failed load is repeated at the next
// paint.
void PaintPicture(wxDC* dc, std::unique_ptr<CBriselSimpleImage>& cache, const jqueryui::CThemePart& part,
                  const wxRect& rect, const wxColour& fallback)
{
    if (part.image.empty() || rect.width <= 0 || rect.height <= 0)
        return;
    if (!cache)
        cache = std::make_unique<CBriselSimpleImage>();
    if (!cache->IsLoaded())
        cache->LoadImage(part.image);
    if (cache->IsLoaded())
        cache->Draw(dc, rect, part.imageX, part.imageY, part.imageRepeat, jqueryui::Shown(part.background, fallback));
}

// |trunc(f * length)|, bounded so that no stored value overflows.
int Part(float fraction, int length)
{
    float value = std::fabs(std::trunc(fraction * static_cast<float>(length)));
    return static_cast<int>(std::min(value, 1.0e9f));
}
} // namespace

CWebjQuerySlider::CWebjQuerySlider()
{
    CommonConstruct();
}

CWebjQuerySlider::CWebjQuerySlider(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// Needs the complete CBriselSimpleImage for the two unique_ptr members, which the header only
// forward declares, so it cannot be defaulted there.
CWebjQuerySlider::~CWebjQuerySlider() = default;

void CWebjQuerySlider::CommonConstruct()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nAnimate = 1;
    m_nSliderSize = 14;
    m_nHandleHeight = 20;
    m_nHandleWidth = 20;
    m_nValue = 0;
    m_nMax = 100;
    m_nMin = 0;
    m_nOrientation = 0;
    m_nRange = 0;
    // Has to follow the fields' defaults only by convention, but it must run: without it the three
    // theme parts would have no starting colours until the object reaches a page.
    UpdateFromStyle();
}

wxString CWebjQuerySlider::GetName()
{
    return wxS("jQuerySlider");
}

int CWebjQuerySlider::GetImageIndex()
{
    return 55;
}

bool CWebjQuerySlider::IncludeTheme()
{
    return true;
}

bool CWebjQuerySlider::HasEvents()
{
    return true;
}

void CWebjQuerySlider::OnEditProperties()
{
}

void CWebjQuerySlider::OnEditEvents()
{
}

bool CWebjQuerySlider::UseDIV()
{
    // The wrapper takes the object's box, as the canvas shows it under the
    // handle; the widget's track stands inside it.
    return true;
}

// Constant on purpose: GetCSS reads m_nOpacity directly, and would never write an opacity if it
// asked this method instead.
int CWebjQuerySlider::GetOpacity()
{
    // The track's own rule carries the opacity: on the wrapper as well it
    // would count twice.
    return 100;
}

// Across an upright track the handle is widened to the track; along the track the stored size is
// used. With a track of 30 and a handle of 20 by 20, an upright slider shows a handle 30 wide and
// 20 high.
int CWebjQuerySlider::ShownHandleWidth() const
{
    return IsVertical() ? std::max(m_nHandleWidth, m_nSliderSize) : m_nHandleWidth;
}

int CWebjQuerySlider::ShownHandleHeight() const
{
    return IsVertical() ? m_nHandleHeight : std::max(m_nHandleHeight, m_nSliderSize);
}

void CWebjQuerySlider::MoveTo(const wxRect& rect, CBriselView* view)
{
    // The box may not become smaller than the handle, nor thinner than the track across its
    // direction. A horizontal slider with a 20 by 20 handle and a track of 30, moved to a box of
    // 15 by 10, is held at 20 by 30.
    wxRect held = rect;
    held.width = std::max(held.width, m_nHandleWidth);
    held.height = std::max(held.height, m_nHandleHeight);
    if (IsVertical())
        held.width = std::max(held.width, m_nSliderSize);
    else
        held.height = std::max(held.height, m_nSliderSize);
    CBriselObject::MoveTo(held, view);
}

// ---- Record and copying -------------------------------------------------------------

bool CWebjQuerySlider::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    using FieldSupport::Item;
    // The sequence of these calls is the layout of the stored record and differs from the order of
    // the fields in the header. Reordering them, or putting a new field between them, would shift
    // every later value in existing projects.
    Item(ar, m_nSliderSize);
    Item(ar, m_nAnimate);
    Item(ar, m_nHandleHeight);
    Item(ar, m_nHandleWidth);
    Item(ar, m_nValue);
    Item(ar, m_nMax);
    Item(ar, m_nMin);
    Item(ar, m_nOrientation);
    Item(ar, m_nRange);
    // A damaged count reads no more than the archive holds and stops at
    // its first error.
    m_arrSliderEvents.SerializeRecords(ar, CEventEx::MinStoredBytes);
    return ar.IsOk();
}

void CWebjQuerySlider::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Each number is limited on its own and the minimum is not compared with the maximum, so Draw
    // has to cope with both being equal.
    storedgeometry::ClampEach({{m_nSliderSize, 1, 999},
                               {m_nAnimate, 0, 4},
                               {m_nHandleHeight, 1, 999},
                               {m_nHandleWidth, 1, 999},
                               {m_nValue, -99999, 99999},
                               {m_nMax, -99999, 99999},
                               {m_nMin, -99999, 99999},
                               {m_nOrientation, 0, 1},
                               {m_nRange, 0, 2}});
}

CBriselObject* CWebjQuerySlider::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CWebjQuerySlider* clone = new CWebjQuerySlider(m_rect);
    CloneBaseMembers(clone);
    clone->m_nAnimate = m_nAnimate;
    clone->m_nSliderSize = m_nSliderSize;
    clone->m_nHandleHeight = m_nHandleHeight;
    clone->m_nHandleWidth = m_nHandleWidth;
    clone->m_nValue = m_nValue;
    clone->m_nMax = m_nMax;
    clone->m_nMin = m_nMin;
    clone->m_nOrientation = m_nOrientation;
    clone->m_nRange = m_nRange;
    // On a page the look is read afresh from that page's theme. Without a document there is no
    // theme to read, so the parts are copied; the picture caches are left out on either path and
    // fill at the clone's first paint.
    if (doc)
    {
        doc->Add(item, clone);
        clone->UpdateFromStyle();
    }
    else
    {
        clone->m_content = m_content;
        clone->m_state = m_state;
        clone->m_header = m_header;
    }
    // Kept as the last step, after Add and the theme refresh, so that nothing here touches the
    // clone's identity later.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Theme and canvas -----------------------------------------------------------------

void CWebjQuerySlider::FreeMemory()
{
    m_imgContent.reset();
    m_imgState.reset();
    CBriselObject::FreeMemory();
}

void CWebjQuerySlider::UpdateFromStyle()
{
    // Must come before the new look is read: PaintPicture reuses a loaded picture without checking
    // which file it came from.
    FreeMemory();
    m_content.SetStart(kContentBorder, 1, 3, kContentBackground);
    m_state.SetStart(kStateBorder, 1, 3, kStateBackground);
    // The range starts with no border colour and a border width of 0, as Draw takes only a
    // background fill from this part.
    m_header.SetStart(wxColour(), 0, 3, kHeaderBackground);
    if (!m_pPageItem)
        return;
    const wxString folder = m_pPageItem->m_Page.GetThemePath();
    const std::shared_ptr<const CCssParser> sheets = GetThemeSheets(folder, wxS("jquery.ui.slider.css"));
    if (!sheets)
        return;
    // The slider keeps a width the theme gives with a style of none.
    m_content.Read(*sheets, wxS(".ui-widget-content"), folder, false);
    m_state.Read(*sheets, wxS(".ui-state-default"), folder, false);
    m_header.Read(*sheets, wxS(".ui-widget-header"), folder, false);
}

void CWebjQuerySlider::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    NormalizeRect(r);
    const int x = r.x, y = r.y, w = r.width, h = r.height;
    const int s = m_nSliderSize;
    const int hw = ShownHandleWidth();
    const int hh = ShownHandleHeight();
    const int b = m_content.borderWidth;
    // The full thickness of the track, the theme's border on both sides included: 14 with a border
    // of 1 gives 16.
    const int t = s + 2 * b;
    const bool vertical = IsVertical();

    // Centres the track on the handle's middle and not on the box's. With a handle 20 high and a
    // thickness of 16 it starts 10 - 8 = 2 pixels below the top of the box.
    const wxRect track = vertical ? wxRect(x + hw / 2 - t / 2, y, t, h) : wxRect(x, y + hh / 2 - t / 2, w, t);
    jqueryui::FillShown(dc, track, m_content.background, kContentBackground);
    PaintPicture(dc, m_imgContent, m_content, track, kContentBackground);
    jqueryui::DrawShownBorder(dc, track, b, m_content.border, kContentBorder, m_content.borderStyle);

    // The value's share of the way from minimum to maximum, left at 0 when both are equal to avoid
    // a division by zero. The differences are taken in double because two int values far apart
    // would overflow: 25 between 0 and 100 gives 0.25.
    float f = 0.0f;
    if (m_nMax != m_nMin)
        f = static_cast<float>(static_cast<double>(m_nValue) - m_nMin) /
            static_cast<float>(static_cast<double>(m_nMax) - m_nMin);
    if (!std::isfinite(f))
        f = 0.0f;

    if (m_nRange != 0)
    {
        wxRect range = track;
        range.Deflate(1, 1);
        if (!vertical)
        {
            // Min fills from the left up to the value and max from the value to the right. A track
            // of 200 deflated to 198 at 0.25 gives k = 49, so min is 49 wide and max starts 49
            // further on and is 149 wide.
            const int k = Part(f, range.width);
            if (m_nRange == 1)
                range.width = k;
            else if (m_nRange == 2)
            {
                range.x += k;
                range.width -= k;
            }
        }
        else
        {
            // An upright slider counts from the bottom, so min is anchored at the lower end and
            // max at the upper. With a height of 198 and k = 49, min moves down by 149 and is 49
            // high, while max keeps the top and is 149 high.
            const int k = Part(f, range.height);
            if (m_nRange == 1)
            {
                range.y += range.height - k;
                range.height = k;
            }
            else if (m_nRange == 2)
                range.height -= k;
        }
        // The range stays on the track whatever the value.
        range.Intersect(track);
        jqueryui::FillShown(dc, range, m_header.background, kHeaderBackground);
    }

    int hx = x, hy = y;
    if (!vertical)
    {
        // Finds the value's point on the box's length and moves the handle back by half its width
        // to centre it there. At 0.25 on a width of 200 the point is 50, and a handle 20 wide
        // starts at 40. The checks hold the handle inside the box near the ends.
        hx = x + Part(f, w);
        if (hx - hw / 2 > x)
            hx -= hw / 2;
        if (hx + hw - 1 > x + w - 1)
            hx = x + w - 1 - hw;
    }
    else
    {
        // The same upright, measured from the bottom edge: at 0.25 on a height of 200 the point
        // lies 150 below the top, and a handle 20 high starts at 140.
        hy = y + h - Part(f, h);
        if (hy - hh / 2 > y)
            hy -= hh / 2;
        if (hy + hh - 1 > y + h - 1)
            hy = y + h - 1 - hh;
    }
    // Painted last so that it covers the track and the range where they overlap.
    const wxRect handle(hx, hy, hw, hh);
    jqueryui::FillShown(dc, handle, m_state.background, kStateBackground);
    PaintPicture(dc, m_imgState, m_state, handle, kStateBackground);
    jqueryui::DrawShownBorder(dc, handle, m_state.borderWidth, m_state.border, kStateBorder, m_state.borderStyle);
}

// ---- Published element ------------------------------------------------------------------

wxRect CWebjQuerySlider::TrackRect(const wxSize& box)
{
    // The track as the canvas draws it: the slider's size across, in the
    // middle of the handle's height (width when upright); the box's length
    // along, the theme's border round both.
    const int s = std::max(0, m_nSliderSize);
    const int b = std::max(0, m_content.borderWidth);
    const int t = s + 2 * b;
    // Takes the border off both ends, since CSS adds it outside the length. Done in 64 bits
    // because an extreme box size less the border could leave the range of int; a box shorter than
    // its borders ends at 0.
    const long long along = static_cast<long long>(IsVertical() ? box.GetHeight() : box.GetWidth()) - 2LL * b;
    const int length = static_cast<int>(std::clamp<long long>(along, 0, INT_MAX));
    if (IsVertical())
        return wxRect(ShownHandleWidth() / 2 - t / 2, 0, s, length);
    // For a box of 200 by 20 with a track of 14, a border of 1 and a handle 20 high this gives 0,
    // 2, 198, 14. With the border added round it, the browser shows 200 by 16, the rectangle Draw
    // paints.
    return wxRect(0, ShownHandleHeight() / 2 - t / 2, length, s);
}

void CWebjQuerySlider::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // Placed in the wrapper, which stands at the object's box.
    const wxRect place = TrackRect(m_rect.GetSize());
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    // The wrapper carries the visibility and the stacking order, so that
    // showing the object shows the widget.
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;");
    html << wxS("left:") << ToString(place.x) << wxS("px;top:") << ToString(place.y) << wxS("px;width:")
         << ToString(place.width) << wxS("px;height:") << ToString(place.height) << wxS("px;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kEnd << wxS("</div>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebjQuerySlider::GetCSS()
{
    const int s = m_nSliderSize;
    const int hw = ShownHandleWidth();
    const int hh = ShownHandleHeight();
    wxString css;
    const wxString animation = GetAnimationCSS();
    if (m_nOpacity != 100 || !animation.empty() || GetMarginLeft() != 0 || GetMarginTop() != 0 ||
        GetMarginRight() != 0 || GetMarginBottom() != 0)
    {
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kEnd << wxS("{") << kEnd;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << animation << wxS("}") << kEnd;
    }
    if (!IsVertical())
    {
        css << wxS(".ui-slider-horizontal") << kEnd << wxS("{") << kEnd;
        css << wxS("   height: ") << ToString(s) << wxS("px;") << kEnd;
        // Taken from TrackRect so that the rule and the inline style state the same length.
        css << wxS("   width: ") << ToString(TrackRect(m_rect.GetSize()).GetWidth()) << wxS("px;") << kEnd << wxS("}")
            << kEnd;
        css << wxS(".ui-slider-horizontal .ui-slider-handle") << kEnd << wxS("{") << kEnd;
        // The minus sign is fixed text, so the number must not be negative; ShownHandleHeight
        // guarantees that by never being smaller than the track. A handle of 20 on a track of 14
        // gives 10 - 7, so -3px, which centres it across the track.
        css << wxS("   top: -") << ToString(hh / 2 - s / 2) << wxS("px;") << kEnd;
        // The widget puts the handle's left edge at the value's percentage; half the width as a
        // negative margin brings its middle there.
        css << wxS("   margin-left: -") << ToString(hw / 2) << wxS("px;") << kEnd << wxS("}") << kEnd;
    }
    else
    {
        css << wxS(".ui-slider-vertical") << kEnd << wxS("{") << kEnd;
        css << wxS("   height: ") << ToString(TrackRect(m_rect.GetSize()).GetHeight()) << wxS("px;") << kEnd;
        css << wxS("   width: ") << ToString(s) << wxS("px;") << kEnd << wxS("}") << kEnd;
        css << wxS(".ui-slider-vertical .ui-slider-handle") << kEnd << wxS("{") << kEnd;
        css << wxS("   left: -") << ToString(hw / 2 - s / 2) << wxS("px;") << kEnd;
        css << wxS("   margin-left: 0px;") << kEnd;
        // Upright, the widget places the handle by its bottom edge, so the half that centres it
        // goes into the bottom margin.
        css << wxS("   margin-bottom: -") << ToString(hh / 2) << wxS("px;") << kEnd << wxS("}") << kEnd;
    }
    css << wxS(".ui-slider .ui-slider-handle") << kEnd << wxS("{") << kEnd;
    // The rule gives the handle two pixels less than its drawn size in each direction: 20 by 20 on
    // the canvas becomes 18 by 18 here.
    css << wxS("   height: ") << ToString(hh - 2) << wxS("px;") << kEnd;
    css << wxS("   width: ") << ToString(hw - 2) << wxS("px;") << kEnd << wxS("}") << kEnd;
    css << GetTransitionCSS(false);
    return css;
}

wxString CWebjQuerySlider::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // The track follows the wrapper's size in the layout.
    const wxRect track = TrackRect(wxSize(width, height));
    // The element has an inline size from WriteHTMLCode, and a rule in a style sheet beats an
    // inline one only when marked important. An object without a document gets the plain form.
    const bool important = m_pDoc && m_pDoc->m_bKeepInlineStyles;
    return GetImportantSize(EscapeCSSIdentifier(m_strID), track.width, track.height, important);
}

wxString CWebjQuerySlider::TargetSelector(const wxString& target)
{
    // The lookups are given a copy of the name, and the selector is built from the untouched
    // target. A spinner is addressed directly, because the value must reach its input and not the
    // wrapper round it; other targets get the wrapper's "bz_" prefix when UseDivPrefix reports
    // one.
    wxString id = target;
    const bool spinner = IsKindOfEx(id, wxCLASSINFO(CWebjQuerySpinner));
    const bool wrapped = !spinner && UseDivPrefix(id);
    return wxS("#") + EscapeCSSIdentifier((wrapped ? wxS("bz_") : wxS("")) + target);
}

wxString CWebjQuerySlider::GetDocumentReadyScript()
{
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kEnd << wxS("   {") << kEnd;
    script << wxS("      orientation: ") << (IsVertical() ? wxS("'vertical',") : wxS("'horizontal',")) << kEnd;
    // An animation or range number no row sets writes the option's default.
    static const wxChar* const animations[] = {wxS("false"), wxS("true"), wxS("'slow'"), wxS("'normal'"),
                                               wxS("'fast'")};
    script << wxS("      animate: ")
           << (m_nAnimate >= 0 && m_nAnimate <= 4 ? animations[m_nAnimate] : wxS("false")) << wxS(",") << kEnd;
    script << wxS("      range: ") << (m_nRange == 2 ? wxS("'max'") : m_nRange == 1 ? wxS("'min'") : wxS("false"))
           << wxS(",") << kEnd;
    script << wxS("      min: ") << ToString(m_nMin) << wxS(",") << kEnd;
    script << wxS("      max: ") << ToString(m_nMax) << wxS(",") << kEnd;
    script << wxS("      value: ") << ToString(m_nValue) << kEnd;
    script << wxS("   };") << kEnd;
    // The line is left open here: either the branch without handlers or the first handler's text
    // supplies the line end.
    script << wxS("   $(\"") << element << wxS("\").slider(") << options << wxS(");");
    if (m_arrEvents.GetCount() == 0)
    {
        script << kEnd;
        return script;
    }
    // Handlers are bound after the widget exists, in stored order, and several for one event are
    // all written. An action other than 0 or 1 gives a function with an empty body.
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const CEventEx& handler = m_arrEvents[i];
        // The event name is one of the widget's; a stored other name is
        // written as a plain word so that the script stays whole.
        wxString event = MakeScriptIdentifier(handler.m_strEvent);
        script << kEnd << wxS("   $(\"") << element << wxS("\").bind('") << event << wxS("', function(event, ui)")
               << kEnd << wxS("   {") << kEnd;
        if (handler.m_nAction == 1)
        {
            // The designer's own script, kept from ending the page's script
            // element.
            wxString code = handler.m_strScript;
            // Inside a script string "<\/" still reads as "</", so text the designer quotes keeps
            // its meaning.
            code.Replace(wxS("</"), wxS("<\\/"));
            script << code << kEnd;
        }
        else if (handler.m_nAction == 0)
            script << wxS("      $(\"") << EscapeJSString(TargetSelector(handler.m_strTarget))
                   << wxS("\").val(ui.value);") << kEnd;
        script << wxS("   });") << kEnd;
    }
    return script;
}

void CWebjQuerySlider::IncludeResource(wxArrayString& files)
{
    // The slider is built on jQuery UI's mouse interaction, so that file has to come before it,
    // and both need the core and the widget factory.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.mouse.min.js"), wxS("jquery.ui.slider.min.js")})
        AddIfUnique(files, file);
}
