#include "objects/MediaQuery.h"

#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/PageHelpers.h"
#include "objects/BriselObject.h"
#include "objects/drawing/DrawLine.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/form/WebForm.h"
#include "objects/script/WebHtml.h"
#include "objects/image/WebImage.h"
#include "objects/layer/WebLayer.h"
#include "objects/layer/WebPageHeader.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/table/WebTable.h"

#include <climits>

namespace
{
// One declaration of a position or size: pixels, or percent of the
// reference size (100 when the reference is empty).
wxString SizeDeclaration(const wchar_t* property, int value, bool percent, int reference, bool important)
{
    wxString line = wxS("   ");
    line += property;
    line += wxS(": ");
    if (percent)
    {
        int share = 100;
        if (reference != 0)
        {
            const double exact = value * 100.0 / reference;
            // A damaged project can hold sizes whose share leaves int.
            share = exact >= INT_MAX ? INT_MAX : exact <= INT_MIN ? INT_MIN : static_cast<int>(exact);
        }
        line += ToString(share) + (important ? wxS("% !important;") : wxS("%;"));
    }
    else
        line += ToString(value) + (important ? wxS("px !important;") : wxS("px;"));
    return line + wxS("\r\n");
}

wxString Terminator(bool important)
{
    return important ? wxS(" !important;\r\n") : wxS(";\r\n");
}
} // namespace

void AddObjectToMediaQuery(CBriselObject* object, CBreakPoint& breakpoint, wxString& css)
{
    if (!object)
        return;

    // Which of left, top, width, height and display the rule sets.
    bool width = object->TakesLayoutSize();
    bool height = width;
    bool left = true;
    bool top = true;
    bool display = true;

    CWebLayer* layer = wxDynamicCast(object, CWebLayer);
    if (CWebPageHeader* header = wxDynamicCast(object, CWebPageHeader))
    {
        // Headers and footers span the page; only a header in the flow has a top of its own.
        left = false;
        width = false;
        display = false;
        top = header->m_nHeaderMode == CWebPageHeader::HeaderDefault;
    }
    else if (layer)
    {
        if (layer->m_bRelativeHorizontalSizing)
            width = false;
        if (layer->m_bRelativeVerticalSizing)
            height = false;
        switch (layer->m_nMode)
        {
        case CWebLayer::ModeDefault:
        case CWebLayer::ModeHeaderFooter:
        {
            // The same distances the layer's element is placed by.
            long distance = 0;
            left = !layer->GetEffectiveRight(distance);
            top = !layer->GetEffectiveBottom(distance);
            break;
        }
        case CWebLayer::ModeSticky:
        case CWebLayer::ModeFloating:
            left = top = false;
            break;
        case CWebLayer::ModeDocking:
            left = top = false;
            switch (layer->m_nDockMode)
            {
            case CWebLayer::DockFill:
                width = height = false;
                break;
            case CWebLayer::DockLeft:
            case CWebLayer::DockRight:
                width = true;
                height = false;
                break;
            case CWebLayer::DockTop:
            case CWebLayer::DockBottom:
                width = false;
                height = true;
                break;
            default:
                break;
            }
            break;
        case CWebLayer::ModeAnchored:
            left = layer->m_bAnchorLeft;
            top = layer->m_bAnchorTop;
            if (layer->m_bAnchorLeft && layer->m_bAnchorRight)
                width = false;
            if (layer->m_bAnchorTop && layer->m_bAnchorBottom)
                height = false;
            break;
        default:
            left = top = true;
            break;
        }
    }

    if (CWebHtml* html = wxDynamicCast(object, CWebHtml))
    {
        // Only a snippet in a positioned div has a box to place.
        if (html->m_nType != CWebHtml::TypeDiv)
            return;
    }

    // A placeholder without a box of its own has no element: its content is
    // placed on the page directly.
    if (CWebContentPlaceHolder* placeholder = wxDynamicCast(object, CWebContentPlaceHolder))
    {
        if (!PlaceholderWritesBox(*placeholder))
            return;
    }

    CWebCarousel* carousel = wxDynamicCast(object, CWebCarousel);
    if (carousel && carousel->m_bScaleMode)
        left = top = width = height = false;

    CBriselDoc* doc = object->m_pDoc;
    const bool important = doc && doc->m_bKeepInlineStyles;

    // The lines that show or hide the object at the breakpoint.
    auto visibilityLines = [&](bool shown) {
        wxString lines;
        if (!object->m_bIncludeVisibility)
            return lines;
        lines += wxS("   visibility: ") + wxString(shown ? wxS("visible") : wxS("hidden")) + Terminator(important);
        if (display)
        {
            wxString value = wxS("none");
            if (shown)
                value = wxDynamicCast(object, CWebTable) ? wxS("table") : wxS("inline");
            lines += wxS("   display: ") + value + Terminator(important);
        }
        return lines;
    };
    auto selector = [&]() {
        wxString name = object->m_strID;
        return wxS("#") + EscapeCSSIdentifier((object->UseDivPrefix(name) ? wxS("bz_") : wxString()) + name) +
               wxS("\r\n{\r\n");
    };

    bool visible = false;
    wxRect rect(0, 0, 0, 0);
    if (!breakpoint.GetObjectState(object->m_nObjectID, visible, rect))
    {
        // An object the breakpoint holds no state for keeps its place from
        // the default layout; the canvas shows it there hidden while new
        // objects are hidden on other breakpoints, so the page hides it too
        // (and shows one the default layout hides when new objects are
        // shown). A master page's objects follow the master page's own
        // breakpoints, which may not have this one.
        const bool fromMaster =
            doc && doc->m_pMasterPageItem && object->m_nObjectID >= CBriselDoc::MasterObjectIDBase;
        if (fromMaster || visible == object->m_bVisible || !object->m_bIncludeVisibility)
            return;
        css += selector() + visibilityLines(visible) + wxS("}\r\n");
        return;
    }

    // Children are placed inside their container.
    bool percent = false;
    int referenceWidth = 0;
    int referenceHeight = 0;
    const int parentID = object->m_nContainerID;
    // A damaged project can name the object as its own container.
    if (parentID != -1 && parentID != object->m_nObjectID)
    {
        const bool fromMaster =
            doc && doc->m_pMasterPageItem && object->m_nObjectID >= CBriselDoc::MasterObjectIDBase;
        const int parentStateID = parentID + (fromMaster ? CBriselDoc::MasterObjectIDBase : 0);

        bool parentVisible = false;
        wxRect parentRect(0, 0, 0, 0);
        if (breakpoint.GetObjectState(parentStateID, parentVisible, parentRect))
        {
            rect.x -= parentRect.x;
            rect.y -= parentRect.y;
        }

        CBriselObject* parent = nullptr;
        if (doc && object->m_pPageItem)
        {
            if (fromMaster)
                parent = doc->GetObjectFromID(doc->m_pMasterPageItem, parentID + CBriselDoc::MasterObjectIDBase);
            else
                parent = doc->GetObjectFromID(object->m_pPageItem, parentID);
        }
        if (parent == object)
            parent = nullptr;

        if (CWebForm* container = wxDynamicCast(parent, CWebForm))
        {
            const wxPoint offset = container->GetObjectOffset(object->m_nObjectID, parentRect.width, parentRect.height);
            rect.x -= offset.x;
            rect.y -= offset.y;
            const int border = container->GetBorderWidth();
            rect.x -= border;
            rect.y -= border;
            // A scaled carousel places its children itself.
            CWebCarousel* parentCarousel = wxDynamicCast(container, CWebCarousel);
            if (parentCarousel && parentCarousel->m_bScaleMode)
                return;
        }

        CWebLayer* parentLayer = wxDynamicCast(parent, CWebLayer);
        if (parentLayer && parentLayer->m_nAlignment == CWebLayer::AlignStretch)
        {
            percent = true;
            referenceWidth = parentRect.width;
            referenceHeight = parentRect.height;
        }
    }

    // A panel opens on demand.
    if (layer && layer->m_nMode == CWebLayer::ModePanel)
        visible = false;

    if (object->m_nAngle != 0)
    {
        const wxRect own = object->m_rect;
        object->m_rect = rect;
        object->GetRectFromAngle(rect);
        object->m_rect = own;
    }

    if (CDrawLine* line = wxDynamicCast(object, CDrawLine))
    {
        const wxRect own = line->m_rect;
        line->m_rect = rect;
        rect = line->GetPosition();
        line->m_rect = own;
    }

    css += selector();

    CWebImage* image = wxDynamicCast(object, CWebImage);
    if (image && image->IsShadowEnabled())
    {
        // The published box includes the drop shadow.
        wxRect plain;
        wxRect shadowed;
        image->GetItemRect(0, plain);
        if (image->GetItemRect(1, shadowed))
        {
            rect.x += shadowed.x - plain.x;
            rect.y += shadowed.y - plain.y;
        }
    }

    if (left)
        css += SizeDeclaration(L"left", rect.x, percent, referenceWidth, important);
    if (top)
        css += SizeDeclaration(L"top", rect.y, percent, referenceHeight, important);

    // The declared size is the wrapper's, by the rule of the page's own
    // layout, so that the element fills the same box at every width.
    const wxSize inner = object->GetLayoutElementSize(rect);
    const int innerWidth = inner.GetWidth();
    const int innerHeight = inner.GetHeight();

    if (width)
        css += SizeDeclaration(L"width", innerWidth, percent, referenceWidth, important);
    if (height)
        css += SizeDeclaration(L"height", innerHeight, percent, referenceHeight, important);

    css += visibilityLines(visible);
    css += wxS("}\r\n");
    css += object->GetBreakPointCSS(innerWidth, innerHeight, breakpoint.m_nMaxWidth, breakpoint.m_nOrientation);
}
