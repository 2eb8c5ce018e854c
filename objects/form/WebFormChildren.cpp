// CWebForm: the child list, look-ups, the children's bounds, moving and
// deleting the container with its children, and the drop area.
#include "objects/form/WebForm.h"

#include "core/GeometryHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebFileUpload.h"

#include <algorithm>
#include <climits>

namespace
{
// The containers whose MoveTo is running. A damaged file can make two
// containers hold each other; a container already moving is not moved again.
std::vector<CWebForm*> s_moving;

// Right edge as the last pixel inside, so x 10 and width 5 give 14. The sum is made in long long
// because x plus width can pass the range of int.
long long RightOf(const wxRect& r)
{
    return static_cast<long long>(r.x) + r.width - 1;
}
long long BottomOf(const wxRect& r)
{
    return static_cast<long long>(r.y) + r.height - 1;
}
// Brings a long long result back to int, stopping at the nearest limit where a plain cast would
// wrap to the other sign.
int Clamp(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
} // namespace

// ---- Child list ---------------------------------------------------------------

bool CWebForm::IsFormObject(int id) const
{
    return std::find(m_arrChildIDs.begin(), m_arrChildIDs.end(), id) != m_arrChildIDs.end();
}

// The walk uses a stack, not recursion. This container's own uploads come first, then those of the
// inner container pushed last: children upload A, form F, form G give A, G's fields, F's fields.
std::vector<CWebForm::SUploadField> CWebForm::GetUploadFields()
{
    std::vector<SUploadField> fields;
    // Containers are walked once each, so containers of a damaged file that
    // hold each other end the walk too.
    std::vector<CWebForm*> pending{this};
    std::vector<CWebForm*> seen{this};
    while (!pending.empty())
    {
        CWebForm* form = pending.back();
        pending.pop_back();
        for (int id : form->m_arrChildIDs)
        {
            // Each form resolves its own ids, so the fallbacks in GetObjectFromID apply at every
            // depth. An id that resolves to nothing fails both casts and is skipped.
            CBriselObject* child = form->GetObjectFromID(id);
            if (CWebFileUpload* upload = wxDynamicCast(child, CWebFileUpload))
                fields.push_back({upload->m_fieldName.empty() ? upload->m_strID : upload->m_fieldName,
                                  upload->GetNormalizedExtensions()});
            else if (CWebForm* inner = wxDynamicCast(child, CWebForm))
                if (std::find(seen.begin(), seen.end(), inner) == seen.end())
                {
                    // Marked when pushed, not when popped, so a container met twice before its
                    // turn is still queued once.
                    seen.push_back(inner);
                    pending.push_back(inner);
                }
        }
    }
    return fields;
}

// Changes the list alone: the child's m_nContainerID is not set here. False means nothing was
// added.
bool CWebForm::AddObject(int id)
{
    if (m_bLocked || id == m_nObjectID || IsFormObject(id))
        return false;
    // An object that holds this container (at any depth) cannot become its
    // child: the two would contain each other. The walk is bounded by the
    // page's size, so a damaged chain ends too.
    if (m_pDoc && m_pPageItem)
    {
        const size_t limit = m_pPageItem->m_Page.m_arrObjects.size() + 1;
        int ancestor = m_nContainerID;
        for (size_t step = 0; ancestor != -1 && step < limit; ++step)
        {
            if (ancestor == id)
                return false;
            // An ancestor id that is not on the page ends the check, and the object is still
            // added.
            CBriselObject* above = m_pDoc->GetObjectFromID(m_pPageItem, ancestor);
            if (!above)
                break;
            ancestor = above->m_nContainerID;
        }
    }
    m_arrChildIDs.push_back(id);
    return true;
}

// Shifts every held id without looking any up, so the objects themselves must be shifted by the
// same amount or the look-ups miss them.
void CWebForm::ShiftHeldIDs(int by)
{
    for (int& id : m_arrChildIDs)
        id += by;
}

bool CWebForm::RemoveObject(int id)
{
    auto at = std::find(m_arrChildIDs.begin(), m_arrChildIDs.end(), id);
    if (at == m_arrChildIDs.end())
        return false;
    m_arrChildIDs.erase(at);
    return true;
}

// The front is the end of the list, since drawing runs from first to last and later children cover
// earlier ones. An id that is not held is not added.
void CWebForm::OnLayoutMovetoFront(int id)
{
    if (RemoveObject(id))
        m_arrChildIDs.push_back(id);
}

void CWebForm::OnLayoutMovetoBack(int id)
{
    if (RemoveObject(id))
        m_arrChildIDs.insert(m_arrChildIDs.begin(), id);
}

void CWebForm::OnLayoutMoveForward(int id)
{
    auto at = std::find(m_arrChildIDs.begin(), m_arrChildIDs.end(), id);
    if (at == m_arrChildIDs.end())
        return;
    // The index is taken before the erase, which invalidates the iterator. With 4, 7, 9 and id 7,
    // i is 1, the list becomes 4, 9, and inserting at 2 gives 4, 9, 7. For id 9, i + 1 is 3, past
    // the two left, so it goes back at 2.
    const size_t i = static_cast<size_t>(at - m_arrChildIDs.begin());
    m_arrChildIDs.erase(at);
    const size_t to = i + 1 <= m_arrChildIDs.size() ? i + 1 : i;
    m_arrChildIDs.insert(m_arrChildIDs.begin() + static_cast<long>(to), id);
}

void CWebForm::OnLayoutMoveBack(int id)
{
    auto at = std::find(m_arrChildIDs.begin(), m_arrChildIDs.end(), id);
    if (at == m_arrChildIDs.end())
        return;
    const size_t i = static_cast<size_t>(at - m_arrChildIDs.begin());
    m_arrChildIDs.erase(at);
    // Tested before subtracting because i is unsigned and 0 - 1 would wrap. With 4, 7, 9 and id 9,
    // i is 2 and the insert at 1 gives 4, 9, 7.
    const size_t to = i <= 1 ? 0 : i - 1;
    m_arrChildIDs.insert(m_arrChildIDs.begin() + static_cast<long>(to), id);
}

void CWebForm::RestackChild(int id, StackStep step)
{
    switch (step)
    {
    case StackToFront:
        OnLayoutMovetoFront(id);
        break;
    case StackToBack:
        OnLayoutMovetoBack(id);
        break;
    case StackForward:
        OnLayoutMoveForward(id);
        break;
    case StackBackward:
        OnLayoutMoveBack(id);
        break;
    }
}

// Each entry is looked up once by its old id, so swaps work: 3 to 5 and 5 to 3 turn the list 3, 5
// into 5, 3. Ids absent from the map stay.
void CWebForm::RenumberHeldIds(const std::map<int, int>& ids)
{
    for (int& id : m_arrChildIDs)
    {
        auto it = ids.find(id);
        if (it != ids.end())
            id = it->second;
    }
}

wxPoint CWebForm::GetObjectOffset(int /*id*/, int /*width*/, int /*height*/)
{
    return wxPoint(0, 0);
}

// ---- Look-ups -----------------------------------------------------------------

CBriselObject* CWebForm::GetObjectFromID(int id)
{
    // The container's own page is asked first, then the generation list, then the master page; the
    // first hit wins.
    if (m_pDoc)
        if (CBriselObject* object = m_pDoc->GetObjectFromID(m_pPageItem, id))
            return object;
    if (m_pGenerationList)
    {
        // An object in the generation list may carry the id raised by MasterObjectIDBase, so id 12
        // matches 12 or the base plus 12. Computed in long long so that a large id cannot
        // overflow.
        const long long raised = static_cast<long long>(id) + CBriselDoc::MasterObjectIDBase;
        for (CBriselObject* object : *m_pGenerationList)
        {
            if (!object)
                continue;
            if (object->m_nObjectID == id ||
                (object->m_nObjectID > CBriselDoc::MasterObjectIDBase && object->m_nObjectID == raised))
                return object;
        }
    }
    if (m_pDoc && m_pDoc->m_pMasterPageItem)
        return m_pDoc->GetObjectFromID(m_pDoc->m_pMasterPageItem, id);
    return nullptr;
}

wxPoint CWebForm::GetPageOrigin()
{
    long long x = m_rect.x;
    long long y = m_rect.y;
    if (m_pDoc && m_pPageItem)
    {
        const size_t limit = m_pPageItem->m_Page.m_arrObjects.size();
        int above = m_nContainerID;
        for (size_t step = 0; above != -1 && step < limit; ++step)
        {
            CBriselObject* container = m_pDoc->GetObjectFromID(m_pPageItem, above);
            if (!container || container == this)
                break;
            x += container->m_rect.x;
            y += container->m_rect.y;
            above = container->m_nContainerID;
        }
    }
    return wxPoint(Clamp(x), Clamp(y));
}

// Returns whether the list holds any ids, not whether any child was found. The border is added
// around the children: one child at x 10, width 20, with border 2 gives left 8, right 31, width
// 24.
bool CWebForm::GetBoundingFormRect(wxRect& out)
{
    long long left = 32767, top = 32767, right = 0, bottom = 0;
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = m_pDoc ? m_pDoc->GetObjectFromID(m_pPageItem, id) : nullptr;
        if (!child || child == this)
            continue;
        // A copy is normalized, so measuring leaves the child's own rectangle as it is.
        wxRect r = child->m_rect;
        NormalizeRect(r);
        left = std::min<long long>(left, r.x);
        top = std::min<long long>(top, r.y);
        right = std::max(right, RightOf(r));
        bottom = std::max(bottom, BottomOf(r));
    }
    if (m_nBorderWidth > 0)
    {
        left -= m_nBorderWidth;
        top -= m_nBorderWidth;
        right += m_nBorderWidth;
        bottom += m_nBorderWidth;
    }
    out = wxRect(Clamp(left), Clamp(top), Clamp(right - left + 1), Clamp(bottom - top + 1));
    return !m_arrChildIDs.empty();
}

void CWebForm::NeedScrollBars()
{
    // Cleared first so that a container whose last child has gone keeps no old flags.
    m_bHorizontalOverflow = false;
    m_bVerticalOverflow = false;
    wxRect bounds;
    if (!GetBoundingFormRect(bounds))
        return;
    // The bounds include the border. With border 2 and the form's right edge at 99, a child ending
    // at 97 fits and one ending at 98 overflows. Children past the left or top edge set no flag.
    m_bHorizontalOverflow = RightOf(m_rect) < RightOf(bounds);
    m_bVerticalOverflow = BottomOf(m_rect) < BottomOf(bounds);
}

// ---- Moving -------------------------------------------------------------------

void CWebForm::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_bTabOrderMode)
        return;
    // A rectangle starting at a negative position is refused whole, not pulled back; neither
    // container nor children move.
    if (rect.x < 0 || rect.y < 0 || RightOf(rect) < 0 || BottomOf(rect) < 0)
        return;
    if (std::find(s_moving.begin(), s_moving.end(), this) != s_moving.end())
        return;

    // Resizing from the left or top edge leaves the children where they are.
    const long long oldRight = static_cast<long long>(m_rect.x) + m_rect.width;
    const long long oldBottom = static_cast<long long>(m_rect.y) + m_rect.height;
    // Old minus new, so the shift is subtracted below: moving right by 20 gives dx -20. Going from
    // x 100, width 50 to x 120, width 30 keeps the right end at 150, and dx becomes 0.
    long long dx = static_cast<long long>(m_rect.x) - rect.x;
    long long dy = static_cast<long long>(m_rect.y) - rect.y;
    if (oldRight == static_cast<long long>(rect.x) + rect.width)
        dx = 0;
    if (oldBottom == static_cast<long long>(rect.y) + rect.height)
        dy = 0;

    wxRect result = rect;
    wxRect bounds;
    if (GetBoundingFormRect(bounds))
    {
        // Where the children will stand after the shift, as they have not moved yet. The left and
        // top edges take them in whatever m_nOverflow is; the right and bottom do so only when it
        // is 0.
        const long long bl = bounds.x - dx, bt = bounds.y - dy;
        const long long br = RightOf(bounds) - dx, bb = BottomOf(bounds) - dy;
        long long left = std::min<long long>(rect.x, bl);
        long long top = std::min<long long>(rect.y, bt);
        long long right = RightOf(rect);
        long long bottom = BottomOf(rect);
        if (m_nOverflow == 0)
        {
            // The container grows to keep every child inside.
            right = std::max(right, br);
            bottom = std::max(bottom, bb);
        }
        // Never onto negative page coordinates.
        left = std::max<long long>(left, 0);
        top = std::max<long long>(top, 0);
        result = wxRect(Clamp(left), Clamp(top), Clamp(right - left + 1), Clamp(bottom - top + 1));
    }

    // Must be matched by the pop below: a return added in between would leave this container
    // unable to move again.
    s_moving.push_back(this);
    for (int id : m_arrChildIDs)
    {
        CBriselObject* child = m_pDoc ? m_pDoc->GetObjectFromID(m_pPageItem, id) : nullptr;
        if (!child || child == this)
            continue;
        wxRect moved = child->m_rect;
        moved.x = Clamp(moved.x - dx);
        moved.y = Clamp(moved.y - dy);
        // A locked child still travels with its container; the lock is lifted for this call only.
        const bool locked = child->m_bLocked;
        child->m_bLocked = false;
        child->MoveTo(moved, view);
        child->m_bLocked = locked;
    }
    s_moving.pop_back();

    // Comes last, with the adjusted rectangle: the shift was worked out from the old m_rect.
    CBriselObject::MoveTo(result, view);
}

// ---- Deleting -----------------------------------------------------------------

void CWebForm::Remove(CBriselPageItem* item)
{
    // Leaves the parent's list first, so the parent keeps no id of a deleted object. A child
    // deleted by the loop below has its container id at -1 and skips this.
    if (m_nContainerID != -1 && m_pDoc)
    {
        CBriselObject* container = m_pDoc->GetObjectFromID(item, m_nContainerID);
        if (container && container != this && container->IsKindOf(wxCLASSINFO(CWebForm)))
            static_cast<CWebForm*>(container)->RemoveObject(m_nObjectID);
    }
    while (!m_arrChildIDs.empty())
    {
        const int id = m_arrChildIDs.front();
        // The id goes before the child is handled, so each pass shortens the list and no iterator
        // is held across the child's Remove.
        m_arrChildIDs.erase(m_arrChildIDs.begin());
        CBriselObject* child = m_pDoc ? m_pDoc->GetObjectFromID(item, id) : nullptr;
        if (!child || child == this)
            continue;
        // The child is taken off the page before its own Remove, which may delete it, as this one
        // does; child must not be used after that call.
        m_pDoc->Remove(item, child);
        // The child no longer finds this container: it is being deleted.
        child->m_nContainerID = -1;
        child->Remove(item);
    }
    // The object must come from new, and neither members nor the caller's pointer may be used
    // afterwards.
    delete this;
}

// ---- Drop area ----------------------------------------------------------------

bool CWebForm::InDropArea(wxRect& rect)
{
    wxRect area = m_rect;
    if (m_nBorderWidth > 0)
        area.Deflate(m_nBorderWidth);
    NormalizeRect(area);
    // Normalizes the caller's rectangle in place.
    NormalizeRect(rect);
    // Strict on all four sides: touching the edge is outside. An area at x 10, width 100 ends at
    // 109, so a rectangle must lie within 11 to 108.
    return rect.x > area.x && rect.y > area.y && RightOf(rect) < RightOf(area) && BottomOf(rect) < BottomOf(area);
}
