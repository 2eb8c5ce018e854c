// CWebPageHeader: fields, archive record, copying, pinning to the page's
// top edge and the published element with its auto-hide script; the
// inspector rows are in ui/WebPageHeaderRows.cpp.
#include "objects/layer/WebPageHeader.h"
#include "model/EventEx.h"
#include "objects/layer/ui/LayerRows.h"
#include "core/StoredGeometry.h"
#include "objects/KindInsertion.h"
#include "core/PageBuffer.h"

#include "core/DialogHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/layer/WebPageFooter.h"

#include <wx/intl.h>

// Keeps a layer on its page's top edge and publishes it, with a script in Fullscreen mode that
// hides it after a delay and brings it back. WriteHTMLCode first turns m_nHeaderMode into the
// layer's own settings, then writes the markup, and GetDocumentReadyScript writes the code that
// drives that markup through the same element ids. Footers run through the same code, with
// IsFooter() choosing the edge. While m_bBeingPlaced is set the rectangle follows the mouse, so
// the flag has to be cleared before pinning can take effect.
wxIMPLEMENT_DYNAMIC_CLASS(CWebPageHeader, CWebLayer);

namespace
{
const wxString kLineEnd = wxS("\r\n");
} // namespace

wxString ToStringFromFloat(float value)
{
    // FromCDouble writes a point in every locale; a decimal comma would break the script the
    // number goes into.
    wxString text = wxString::FromCDouble(value, 2);
    const int point = text.Find('.');
    if (point == wxNOT_FOUND)
        return text;
    wxString whole = text.Left(point);
    wxString fraction = text.Mid(point + 1);
    while (!fraction.empty() && fraction.Last() == '0')
        fraction.RemoveLast();
    // A small negative value such as -0.001 is rounded to "-0.00" and would otherwise end up as
    // "-0".
    if (whole == wxS("-0") && fraction.empty())
        whole = wxS("0");
    return fraction.empty() ? whole : whole + wxS(".") + fraction;
}

CWebPageHeader::CWebPageHeader()
{
    CommonConstructHeader();
}

CWebPageHeader::CWebPageHeader(const wxRect& rect) : CWebLayer(rect)
{
    CommonConstructHeader();
}

// Both constructors end here, and a footer's constructors pass through them. IsFooter() would
// still answer false at this point, even for a footer, so the dock edge is left to
// ApplyDisplayMode.
void CWebPageHeader::CommonConstructHeader()
{
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nMode = ModeDefault;
    m_nFloatingMode = FloatFullWidth;
    m_nStackLevel = 0;
    // Entry 1 of LayerRows::Overflows, "Hidden".
    m_nOverflow = 1;
    m_nHeaderMode = HeaderDefault;
    m_nAnimationDelay = 2000;
    m_nAnimationType = AnimationNone;
    m_nAnimationDuration = 500;
    m_nAnimationEasing = 0;
    m_bSynchronize = true;
    // Headers and footers place themselves; they take no margins.
    m_bHideMarginRows = true;
}

wxString CWebPageHeader::GetName()
{
    return wxS("PageHeader");
}

int CWebPageHeader::GetImageIndex()
{
    return 79;
}

bool CWebPageHeader::HasEvents()
{
    return false;
}

void CWebPageHeader::OnEditProperties()
{
}

void CWebPageHeader::ApplyDisplayMode()
{
    // m_nHeaderMode is the header's own choice and m_nMode the layer's. Default and Floating stay
    // in the flow with relative width; Fixed and Fullscreen both dock, and differ only in the
    // strip and script added on publishing. m_nDockMode is left as it was in the first two.
    switch (m_nHeaderMode)
    {
    case HeaderDefault:
    case HeaderFloating:
        m_nMode = ModeDefault;
        m_bRelativeHorizontalSizing = true;
        break;
    case HeaderFixed:
    case HeaderFullscreen:
        m_nMode = ModeDocking;
        m_bRelativeHorizontalSizing = false;
        m_nDockMode = IsFooter() ? DockBottom : DockTop;
        break;
    default:
        break;
    }
}

// ---- Archive and copies ---------------------------------------------------------

bool CWebPageHeader::Serialize(wxSerialize& ar)
{
    // Cleared on storing as well as on loading, so an object that has passed through the record is
    // no longer being placed and can be pinned.
    m_bBeingPlaced = false;
    if (!CWebLayer::Serialize(ar))
        return false;
    // A short record ends before the header's own fields, so they keep the values they already
    // have.
    if (!ar.IsStoring() && m_bShortRecord)
        return ar.IsOk();
    // The record has no field names: both branches must list the same fields in the same order, or
    // later values are read into the wrong members.
    if (ar.IsStoring())
        ar << m_nHeaderMode << m_nAnimationDelay << m_nAnimationType << m_nAnimationDuration << m_nAnimationEasing
           << m_bSynchronize;
    else
        ar >> m_nHeaderMode >> m_nAnimationDelay >> m_nAnimationType >> m_nAnimationDuration >> m_nAnimationEasing >>
            m_bSynchronize;
    return ar.IsOk();
}

void CWebPageHeader::ClampStoredNumbers()
{
    CWebLayer::ClampStoredNumbers();
    using namespace LayerRows;
    using storedgeometry::ChoiceRange;
    // Keeps numbers from a project within what the inspector rows offer: a delay of 20000 becomes
    // 9999. The animation and mode numbers are compared with enum values later, so the lists in
    // LayerRows must keep the order of those enums.
    storedgeometry::ClampEach({{m_nAnimationType, ChoiceRange(HeaderAnimations)},
                               {m_nAnimationEasing, 0, CEventEx::EasingCount - 1},
                               {m_nAnimationDelay, TimeRange},
                               {m_nAnimationDuration, TimeRange},
                               {m_nHeaderMode, ChoiceRange(HeaderModes)},
                               {m_nStackLevel, ChoiceRange(StackLevels)}});
}

CBriselObject* CWebPageHeader::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // Through the record, as every kind without a copy of its own: a header
    // keeps every field of the layer it is, and its own.
    return CBriselObject::Clone(doc, item);
}

// ---- Pinning ----------------------------------------------------------------------

void CWebPageHeader::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_bBeingPlaced)
        return CBriselObject::MoveTo(rect, view);
    // Only the height of the requested rectangle survives; without a page the width does too.
    wxRect pinned = rect;
    pinned.x = 0;
    pinned.y = 0;
    if (m_pPageItem)
        pinned.width = m_pPageItem->m_Page.m_sizePage.x;
    CBriselObject::MoveTo(pinned, view);
}

void CWebPageHeader::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    // Once placed, the header reacts to these three handles only; the footer's override lets 1, 2
    // and 3 through instead.
    if (m_bBeingPlaced || handle == 5 || handle == 6 || handle == 7)
        CBriselObject::MoveHandleTo(handle, point, view);
}

bool CWebPageHeader::PinToPage(CBriselView* /*view*/)
{
    if (m_bBeingPlaced || !m_pPageItem)
        return false;
    const int width = m_pPageItem->m_Page.m_sizePage.x;
    // Returning false when nothing differs lets a caller that runs this repeatedly see that the
    // layout has settled.
    if (m_rect.x == 0 && m_rect.y == 0 && m_rect.width == width)
        return false;
    m_rect.x = 0;
    m_rect.y = 0;
    m_rect.width = width;
    return true;
}

// ---- Published element ----------------------------------------------------------

void CWebPageHeader::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // Has to come before GetLayerHTML, so that the markup is built from settings that match the
    // current header mode.
    ApplyDisplayMode();
    wxString html;
    const wxString name = ToSafeAttribute(m_strID);
    if (m_nHeaderMode == HeaderFullscreen)
    {
        // An invisible strip as high as the header, fixed to the same window edge. It starts with
        // display:none; the script shows it once the header has gone, and the mouse entering it
        // brings the header back.
        html << wxS("<div id=\"") << name << wxS("_sensitive\" style=\"")
             << (IsFooter() ? wxS("position:fixed;display:none;left:0;right:0;bottom:0;height:")
                            : wxS("position:fixed;display:none;left:0;top:0;right:0;height:"))
             << m_rect.height << wxS("px;z-index:9999\"></div>") << kLineEnd;
    }
    html << GetLayerHTML(bare);
    if (m_nHeaderMode == HeaderFloating && !IsFooter())
        html.Replace(wxS("inline-block"), wxS("block"));
    // Level 1 is "Behind content". A footer in front of the content keeps the $Z_INDEX$
    // placeholder in the text it hands on.
    if (m_nStackLevel == 1)
        html.Replace(wxS("$Z_INDEX$"), wxS("-1"));
    else if (!IsFooter())
        html.Replace(wxS("$Z_INDEX$"), wxS("7777"));
    out += html;
}

wxString CWebPageHeader::GetEasing(int index)
{
    // The result starts with a comma because it is appended straight after the duration; an empty
    // one leaves the easing argument out, and jQuery uses its default.
    if (index == 0)
        return wxString();
    const wxString name = GetPublishedEasing(index);
    return name.empty() ? wxString() : wxS(", '") + name + wxS("'");
}

wxString CWebPageHeader::GetHideAnimation(const wxString& id, int type, int duration, int easing, bool bottom)
{
    wxString text;
    // Passed to jQuery as the completion callback, so the strip appears only after the animation
    // has ended. Without an animation there is no callback, and the last branch shows the strip at
    // once.
    const wxString completion = wxS(", function()") + kLineEnd + wxS("      {") + kLineEnd + wxS("         $('#") + id +
                                wxS("_sensitive').show();") + kLineEnd + wxS("      });") + kLineEnd;
    if (type == AnimationFade)
        text << wxS("      $('#") << id << wxS("').fadeTo(") << duration << wxS(", 0") << completion;
    else if (type == AnimationSlide)
        text << wxS("      $('#") << id << (bottom ? wxS("').stop().animate({bottom: -") : wxS("').stop().animate({top: -"))
             << wxS("$('#") << id << wxS("').outerHeight()") << wxS("}, ") << duration << GetEasing(easing)
             << completion;
    else
        text << wxS("      $('#") << id << wxS("').hide();") << kLineEnd << wxS("      $('#") << id
             << wxS("_sensitive').show();") << kLineEnd;
    return text;
}

wxString CWebPageHeader::GetShowAnimation(const wxString& id, int type, int duration, int easing, bool bottom)
{
    wxString text;
    // The strip goes first, so that it does not lie over the element coming back. The statement
    // for the element is left open after its id, and each branch below completes it.
    text << wxS("      $('#") << id << wxS("_sensitive').hide();") << kLineEnd << wxS("      $('#") << id;
    if (type == AnimationFade)
    {
        text << wxS("').fadeTo(") << duration;
        if (m_nOpacity == 100)
            text << wxS(", 1);") << kLineEnd;
        else
            text << wxS(", ") << ToStringFromFloat(static_cast<float>(m_nOpacity) / 100.0f) << wxS(");") << kLineEnd;
    }
    else if (type == AnimationSlide)
        text << (bottom ? wxS("').stop().animate({bottom: 0}, ") : wxS("').stop().animate({top: 0}, ")) << duration
             << GetEasing(easing) << wxS(");") << kLineEnd;
    else
        text << wxS("').show();") << kLineEnd;
    return text;
}

CWebPageHeader* CWebPageHeader::FindPartner(bool& silent)
{
    silent = false;
    if (!m_pPageItem)
        return nullptr;
    for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
    {
        if (object == this)
            continue;
        // The cast accepts footers too, as they derive from CWebPageHeader; IsFooter() tells them
        // apart.
        CWebPageHeader* other = wxDynamicCast(object, CWebPageHeader);
        if (!other)
            continue;
        if (IsFooter())
        {
            if (m_bSynchronize)
            {
                // A synchronized footer leaves the script to the other object, which also animates
                // the footer. With nothing else found the loop ends with silent false, and the
                // footer writes its own script.
                silent = true;
                return nullptr;
            }
            continue;
        }
        // The first footer on the page decides: if it is not synchronized, the search ends with no
        // partner.
        if (other->IsFooter())
            return other->m_bSynchronize ? other : nullptr;
    }
    return nullptr;
}

wxString CWebPageHeader::GetDocumentReadyScript()
{
    bool silent = false;
    CWebPageHeader* partner = FindPartner(silent);
    if (silent || m_nHeaderMode != HeaderFullscreen)
        return wxString();
    // The names inside script strings, and as parts of script identifiers.
    const wxString name = EscapeJSString(m_strID);
    const wxString identifier = MakeSafeFormName(m_strID);
    wxString script;
    script << wxS("var timer") << identifier << wxS(" = null;") << kLineEnd;
    script << wxS("function ") << identifier << wxS("Hide()") << kLineEnd << wxS("{") << kLineEnd;
    // Touch devices have no hovering mouse to bring the header back, so there it is never hidden.
    script << wxS("   var isTouch = (('ontouchstart' in window) || (navigator.msMaxTouchPoints > 0));") << kLineEnd
           << wxS("   if (isTouch)") << kLineEnd << wxS("      return;") << kLineEnd;
    script << wxS("   timer") << identifier << wxS(" = setTimeout(function()") << kLineEnd << wxS("   {") << kLineEnd;
    // The partner's statements go into the same timeout, so one delay, this object's, governs
    // both, while each keeps its own animation type, duration and easing. The partner is always a
    // footer, hence the fixed true for bottom.
    script << GetHideAnimation(name, m_nAnimationType, m_nAnimationDuration, m_nAnimationEasing, IsFooter());
    if (partner)
        script << GetHideAnimation(EscapeJSString(partner->m_strID), partner->m_nAnimationType, partner->m_nAnimationDuration,
                                   partner->m_nAnimationEasing, true);
    script << wxS("   }, ") << m_nAnimationDelay << wxS(");") << kLineEnd << wxS("}") << kLineEnd;
    // Starts the first countdown as the page becomes ready: with the default delay of 2000 the
    // header begins to hide two seconds later.
    script << identifier << wxS("Hide();") << kLineEnd;
    // Both strips share one handler, so reaching either window edge brings back header and footer
    // together.
    script << wxS("$('#") << name << wxS("_sensitive");
    if (partner)
        script << wxS(", #") << EscapeJSString(partner->m_strID) << wxS("_sensitive");
    script << wxS("').on(\"mouseenter\", function()") << kLineEnd << wxS("{") << kLineEnd;
    script << wxS("   clearTimeout(timer") << identifier << wxS(");") << kLineEnd;
    // The strip is visible only while the header is hidden, so the show animation does not run
    // again for a header already in view.
    script << wxS("   if ($('#") << name << wxS("_sensitive').is(\":visible\"))") << kLineEnd << wxS("   {") << kLineEnd;
    script << GetShowAnimation(name, m_nAnimationType, m_nAnimationDuration, m_nAnimationEasing, IsFooter());
    if (partner)
        script << GetShowAnimation(EscapeJSString(partner->m_strID), partner->m_nAnimationType, partner->m_nAnimationDuration,
                                   partner->m_nAnimationEasing, true);
    script << wxS("   }") << kLineEnd << wxS("});") << kLineEnd;
    // Leaving either element starts the countdown again through the same Hide function.
    script << wxS("$('#") << name;
    if (partner)
        script << wxS(", #") << EscapeJSString(partner->m_strID);
    script << wxS("').on(\"mouseleave\",function()") << kLineEnd << wxS("{") << kLineEnd;
    script << wxS("   ") << identifier << wxS("Hide();") << kLineEnd << wxS("});") << kLineEnd;
    return script;
}

void CWebPageHeader::IncludeResource(wxArrayString& files)
{
    if (m_nHeaderMode != HeaderFullscreen)
        return;
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    // GetEasing writes a name only for a slide with a nonzero index, and jQuery alone knows just
    // "swing" and "linear"; the other names need this extra script.
    if (m_nAnimationType == AnimationSlide && m_nAnimationEasing != 0)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
}

bool CWebPageHeader::FinishInsertion(CKindInsertion& insertion)
{
    // A click without dragging leaves a size of 0; one pixel keeps the object from being empty.
    // The width is then replaced by the page width, while the height stays.
    if (m_rect.width == 0)
        m_rect.width = 1;
    if (m_rect.height == 0)
        m_rect.height = 1;
    // It goes to its page edge as it is inserted, in the insertion's own
    // step (the layout pass would take a step of its own, which undo would
    // take back first).
    m_bBeingPlaced = false;
    PinToPage(insertion.view);
    return true;
}

void CWebPageHeader::OnInsertionBrokenOff(CBriselView* view)
{
    // Broken off while being dragged out: it goes to its page edge as a
    // finished one does.
    if (!m_bBeingPlaced)
        return;
    // Must come before PinToPage, which returns at once while the flag is set.
    m_bBeingPlaced = false;
    PinToPage(view);
}
