/*
 * Answers questions about one page by walking its m_arrObjects in drawing order and passing over
 * null entries. For painting, the page is built up in an off-screen picture in page coordinates,
 * and the block under the object is then copied out. The bookmark list rests on the test for
 * reachable anchors, and the box test for written placeholders on the two narrower tests before
 * it. Nothing is cached here between calls, but painting can leave a view set on objects that had
 * none.
 */
#include "model/PageHelpers.h"

#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageBackgroundPainter.h"
#include "objects/BriselObject.h"
#include "objects/master/WebContentPlaceHolder.h"

#include <wx/brush.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

namespace
{
// The picture of the page behind an object reaches from the page's origin to
// the object; pages are at most 32767 pixels each way, and a picture larger
// than this many pixels is not worth the memory it would take.
const long long kMaxBackgroundPixels = 8192LL * 8192LL;
} // namespace

wxSize GetPageBackgroundSize(CBriselObject* object)
{
    if (!object)
        return wxSize(0, 0);
    const wxRect rect = object->GetRealRect();
    // Sizes come from the project file: summed wide, kept within int.
    long long width = rect.width;
    long long height = rect.height;
    const long long overhang = object->GetDrawingOverhang();
    width += overhang;
    height += overhang;
    auto clamp = [](long long value) {
        return static_cast<int>(std::min<long long>(std::max<long long>(value, INT_MIN), INT_MAX));
    };
    // The position is added because the picture starts at the page's origin, not at the object. An
    // object at x 10, 100 wide with an overhang of 8, needs 10 + 108 + 1 = 119 pixels across. An
    // object far enough left of or above the origin gives zero or less, which DrawPageBackground
    // refuses.
    return wxSize(clamp(rect.x + width + 1), clamp(rect.y + height + 1));
}

void DrawPageBackground(wxDC* dc, CBriselPageItem* item, CBriselObject* object, int width, int height,
                        bool stopAtObject)
{
    if (!dc || !item || !object)
        return;
    const wxSize size = GetPageBackgroundSize(object);
    // The product is taken in long long, since two large int sides would overflow. A picture of
    // 10000 x 7000 is 70,000,000 pixels, above the limit of 67,108,864, and is not painted; one of
    // exactly 8192 x 8192 still is.
    if (size.x <= 0 || size.y <= 0 || static_cast<long long>(size.x) * size.y > kMaxBackgroundPixels)
        return;
    wxBitmap bitmap;
    if (!bitmap.Create(size, 32) || !bitmap.IsOk())
        return;

    CBriselPage& page = item->m_Page;
    wxMemoryDC memory(bitmap);
    const wxColour background = page.GetBackgroundColor().IsOk() ? page.GetBackgroundColor() : *wxWHITE;
    memory.SetBrush(wxBrush(background));
    memory.SetPen(*wxTRANSPARENT_PEN);
    memory.DrawRectangle(0, 0, size.x, size.y);
    // The page's background picture or gradient over it, as the page shows
    // them behind the object.
    wxImage picture;
    const bool pictureRead = page.m_nBackgroundMode == 1 && LoadPageBackgroundPicture(page.m_strBackgroundImage, picture);
    // The tile starts null on each call, so a bitmap built for another picture is never reused.
    // PaintPageBackground may allocate one, which belongs to this function and is deleted right
    // after.
    wxBitmap* tile = nullptr;
    wxSize tileCell;
    PaintPageBackground(&memory, page, pictureRead ? &picture : nullptr, wxRect(0, 0, size.x, size.y), tile, tileCell);
    delete tile;

    CBriselView* view = object->m_pView;
    if (!view)
    {
        if (CBriselUi* ui = CBriselUi::Get())
            view = ui->GetActiveBriselView();
    }

    for (CBriselObject* other : page.m_arrObjects)
    {
        if (!other)
            continue;
        // The array is in drawing order, so stopping here leaves out whatever lies above the
        // object, while continuing skips the object alone.
        if (other == object)
        {
            if (stopAtObject)
                break;
            continue;
        }
        // A container ID of -1 marks a top-level object; others are not drawn from this loop.
        if (!other->m_bVisible || other->m_nContainerID != -1)
            continue;
        // The view is lent for drawing and not taken back afterwards; an object that already has
        // one keeps it.
        if (!other->m_pView)
            other->m_pView = view;
        other->Draw(&memory);
    }

    const wxRect rect = object->GetRealRect();
    // The picture is in page coordinates, so the object's corner is the source offset: for an
    // object at (40, 30), picture pixel (40, 30) lands at (0, 0) of dc.
    if (width > 0 && height > 0)
        dc->Blit(0, 0, width, height, &memory, rect.x, rect.y, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}

bool PlaceholderHasOwnBox(const CWebContentPlaceHolder& placeholder)
{
    // A shadow offset counts even with a blur of 0, and a negative offset counts as well as a
    // positive one.
    return placeholder.m_nOverflowMode == 1 || placeholder.m_nOverflowMode == 2 || placeholder.m_nBorderWidth != 0 ||
           placeholder.m_nFillType != FillTransparent || !placeholder.m_strBackgroundImage.empty() ||
           placeholder.m_nShadowBlur != 0 || placeholder.m_nShadowOffsetX != 0 || placeholder.m_nShadowOffsetY != 0;
}

bool ShowsOwnBackground(const CBriselPage& page, const CBriselPage& master, const CWebContentPlaceHolder& placeholder)
{
    enum
    {
        ModeImage = 1,
        ModeGradient = 2,
        ModeTransparent = 3
    };
    const wxColour& colour = page.m_colBackground;
    switch (page.m_nBackgroundMode)
    {
    case ModeImage:
        if (!page.m_strBackgroundImage.empty())
            return true;
        // Image mode without a picture, like a gradient with equal or unset colours, goes on to
        // the colour test below instead of counting as no background.
        break;
    case ModeGradient:
        if (colour.IsOk() && page.m_colGradient.IsOk() && colour != page.m_colGradient)
            return true;
        break;
    case ModeTransparent:
        return false;
    default:
        break;
    }
    // The page shows its colour alone.
    if (!colour.IsOk() || colour == wxColour(255, 255, 255))
        return false;
    // A filled placeholder hides the master page, so only its fill matters: a grey page in a
    // placeholder of the same grey shows nothing of its own.
    if (placeholder.m_nFillType != FillTransparent)
        return colour != placeholder.m_colFill;
    // Through a transparent placeholder a transparent master page shows the
    // page's own background already.
    return master.m_nBackgroundMode != ModeTransparent && colour != master.m_colBackground;
}

bool PlaceholderWritesBox(const CWebContentPlaceHolder& placeholder)
{
    if (PlaceholderHasOwnBox(placeholder))
        return true;
    const CBriselDoc* doc = placeholder.m_pDoc;
    const CBriselPageItem* item = placeholder.m_pPageItem;
    // When the placeholder belongs to the master page itself, no other page's content is being
    // merged, so its own settings alone decide.
    if (!doc || !doc->m_pMasterPageItem || !item || item == doc->m_pMasterPageItem)
        return false;
    return ShowsOwnBackground(item->m_Page, doc->m_pMasterPageItem->m_Page, placeholder);
}

void FillInlineFrames(wxComboBox* box, CBriselPageItem* item)
{
    if (!box || !item)
        return;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (const wxString* name = object ? object->GetStoredFrameName() : nullptr)
            box->Append(*name);
    }
}

bool HasBookmark(CBriselPageItem* item, const wxString& name, const CBriselObject* except)
{
    if (!item)
        return false;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        // Leaving out except lets an anchor being edited keep its name without clashing with
        // itself.
        const wxString* anchor = object && object != except ? object->GetBookmarkAnchor() : nullptr;
        if (anchor && *anchor == name)
            return true;
    }
    return false;
}

bool IsReachableBookmark(CBriselPageItem* item, const CBriselObject* anchor, const wxString& name)
{
    // Without a page there is no object whose ID could take the link.
    if (!item)
        return true;
    for (const CBriselObject* object : item->m_Page.m_arrObjects)
    {
        if (object && object != anchor && object->m_strID == name)
            return false;
    }
    return true;
}

wxArrayString ReachableBookmarks(CBriselPageItem* item)
{
    wxArrayString names;
    if (!item)
        return names;
    std::set<wxString> listed;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        // An anchor named as another object's ID cannot be reached: a link
        // to it would lead to that object. A name that two anchors share
        // is one place to link to (the browser goes to the first).
        const wxString* anchor = object ? object->GetBookmarkAnchor() : nullptr;
        // The insert must come last, so that only a reachable anchor claims its name. If two
        // anchors are named "top" and the second also has the ID "top", the first is unreachable;
        // recording its name anyway would drop the second, which a link does reach.
        if (anchor && IsReachableBookmark(item, object, *anchor) && listed.insert(*anchor).second)
            names.Add(*anchor);
    }
    return names;
}

void FillBookmarks(bool enabled, wxChoice* choice, CBriselPageItem* item)
{
    // These returns come before Clear, so a disabled or pageless call leaves the old entries in
    // place.
    if (!choice || !item || !enabled)
        return;
    choice->Clear();
    // The blank entry stands for a link without bookmark.
    choice->Append(" ");
    for (const wxString& name : ReachableBookmarks(item))
        choice->Append(name);
}

wxBitmap Scale(wxBitmap& source, int width, int height)
{
    if (width <= 0 || height <= 0)
        return wxNullBitmap;
    // An invalid source is not refused: the result is then the plain dark ground at 24 bits.
    const int depth = source.IsOk() ? source.GetDepth() : 24;
    wxBitmap result(width, height, depth);
    if (!result.IsOk())
        return wxNullBitmap;
    wxMemoryDC dc(result);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(wxBrush(wxColour(26, 26, 26)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, width, height);
    if (source.IsOk())
    {
        // The graphics context lives only in this block, so its drawing is finished and it is
        // destroyed before the bitmap is taken out of dc below.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (gc)
        {
            gc->SetInterpolationQuality(wxINTERPOLATION_BEST);
            gc->DrawBitmap(source, 0, 0, width, height);
        }
    }
    dc.SelectObject(wxNullBitmap);
    return result;
}
