// Align, make same size, space evenly and centre in page: each works on the
// selection in its order and is one change of the page.
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <algorithm>
#include <climits>
#include <map>

namespace
{
// Turns a rectangle with negative extents into the same area with positive ones: x 100 and width
// -30 become x 70 and width 30. The edge arithmetic below relies on this.
wxRect Normalized(wxRect r)
{
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// Brings a 64-bit result back to int by stopping at the limits instead of wrapping round.
int Clamp(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
} // namespace

// Bounds of the selected members of one group, or of the whole selection for -1; members that are
// not selected do not count. Right and bottom are the last pixels inside, hence the 1 taken off
// and added back: x 10 and width 5 give right 14 and width 14 - 10 + 1 = 5.
wxRect CBriselCanvas::GetGroupRect(int groupId) const
{
    long long left = 32767, top = 32767, right = 0, bottom = 0;
    if (m_pView)
        for (CBriselObject* object : m_pView->GetSelection())
        {
            if (groupId != -1 && object->m_nGroupID != groupId)
                continue;
            const wxRect& r = object->m_rect;
            left = std::min<long long>(left, r.x);
            top = std::min<long long>(top, r.y);
            right = std::max<long long>(right, static_cast<long long>(r.x) + r.width - 1);
            bottom = std::max<long long>(bottom, static_cast<long long>(r.y) + r.height - 1);
        }
    return wxRect(Clamp(left), Clamp(top), Clamp(right - left + 1), Clamp(bottom - top + 1));
}

// Aligns or resizes to the object selected last, or to its group's bounds if it has one. Ungrouped
// objects are set one by one; a group moves as a whole and its members keep their sizes. The kind
// is the command's distance from ID_ALIGN_FIRST, so the order of those ids must match the cases
// here.
void CBriselCanvas::OnAlign(unsigned int id)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelectionCount() < 2 || id < ID_ALIGN_FIRST ||
        id > ID_ALIGN_LAST)
        return;
    const int kind = static_cast<int>(id) - ID_ALIGN_FIRST;
    // Opened before the first move and committed after the last, so that the whole alignment falls
    // within one change.
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    // A copy, so the loop does not depend on the view's own list while MoveTo works with the view.
    const std::vector<CBriselObject*> selection = m_pView->GetSelection();
    CBriselObject* reference = selection.back();
    const wxRect R = Normalized(reference->m_nGroupID != -1 ? GetGroupRect(reference->m_nGroupID) : reference->m_rect);
    // One shift per group, worked out at the first member met and reused for the others. Measured
    // again after a member had moved, the bounds would differ and the group would be pulled apart.
    std::map<int, long long> offsets;
    // Stops before the last entry, the reference itself. Other members of its group do pass
    // through, but their group's bounds equal R, so their shift comes to 0.
    for (size_t i = 0; i + 1 < selection.size(); ++i)
    {
        CBriselObject* object = selection[i];
        wxRect o = Normalized(object->m_rect);
        long long x = o.x, y = o.y;
        if (object->m_nGroupID == -1)
        {
            switch (kind)
            {
            case 0:
                x = R.x;
                break;
            case 1:
                x = static_cast<long long>(R.x) + R.width - o.width;
                break;
            case 2:
                y = R.y;
                break;
            case 3:
                y = static_cast<long long>(R.y) + R.height - o.height;
                break;
            case 4:
                o.width = R.width;
                break;
            case 5:
                o.height = R.height;
                break;
            case 6:
                o.width = R.width;
                o.height = R.height;
                break;
            case 7:
                // The object's own y cancels out, leaving the reference's middle less half the
                // object's height: R.y 100, R.height 50 and o.height 20 give 100 + 25 - 10 = 115.
                // Each half is rounded on its own.
                y = static_cast<long long>(o.y) + (R.height / 2 + static_cast<long long>(R.y) - o.y - o.height / 2);
                break;
            case 8:
                x = static_cast<long long>(o.x) + (R.width / 2 + static_cast<long long>(R.x) - o.x - o.width / 2);
                break;
            default:
                break;
            }
        }
        else if (kind != 4 && kind != 5 && kind != 6)
        {
            auto it = offsets.find(object->m_nGroupID);
            if (it == offsets.end())
            {
                const wxRect G = GetGroupRect(object->m_nGroupID);
                long long d = 0;
                switch (kind)
                {
                case 0:
                    // With R.x at 10 and the group's left edge at 50, each member shifts by -40
                    // and keeps its place within the group.
                    d = static_cast<long long>(R.x) - G.x;
                    break;
                case 1:
                    d = static_cast<long long>(R.x) + R.width - G.x - G.width;
                    break;
                case 2:
                    d = static_cast<long long>(R.y) - G.y;
                    break;
                case 3:
                    d = static_cast<long long>(R.y) + R.height - G.y - G.height;
                    break;
                case 7:
                    d = static_cast<long long>(R.y) + R.height / 2 - G.y - G.height / 2;
                    break;
                case 8:
                    d = static_cast<long long>(R.x) + R.width / 2 - G.x - G.width / 2;
                    break;
                default:
                    break;
                }
                it = offsets.emplace(object->m_nGroupID, d).first;
            }
            // Left, right and centre across shift x; the other kinds that reach this point shift
            // y.
            if (kind == 0 || kind == 1 || kind == 8)
                x += it->second;
            else
                y += it->second;
        }
        o.x = Clamp(x);
        o.y = Clamp(y);
        object->MoveTo(o, m_pView);
    }
    m_pView->OnUpdate(nullptr);
    if (CBriselDoc* doc = m_pView->GetBriselDoc())
        doc->m_bGeometryChanged = false;
    ValidatePageSize();
    ScheduleObjectSizeUpdate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

// Spreads the objects between the first and the last by position, which both stay put. Groups are
// not regarded: each selected member is spaced on its own. At least three objects are needed, so
// the division by n - 1 has a divisor of 2 or more.
void CBriselCanvas::OnAlignSpace(unsigned int id)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelectionCount() < 3 ||
        (id != static_cast<unsigned>(ID_ALIGN_SPACE_ACROSS) && id != static_cast<unsigned>(ID_ALIGN_SPACE_DOWN)))
        return;
    const bool across = id == static_cast<unsigned>(ID_ALIGN_SPACE_ACROSS);
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    std::vector<CBriselObject*> list = m_pView->GetSelection();
    auto start = [across](CBriselObject* o) {
        const wxRect r = Normalized(o->m_rect);
        return across ? r.x : r.y;
    };
    auto extent = [across](CBriselObject* o) {
        const wxRect r = Normalized(o->m_rect);
        return across ? r.width : r.height;
    };
    // Sorted by position; objects at one position keep their selection order.
    std::stable_sort(list.begin(), list.end(), [&](CBriselObject* a, CBriselObject* b) { return start(a) < start(b); });
    long long total = 0;
    for (CBriselObject* o : list)
        total += extent(o);
    const long long n = static_cast<long long>(list.size());
    // Equal gaps between the first and the last object; what does not
    // divide evenly goes to the last gap.
    const long long free = static_cast<long long>(start(list.back())) + extent(list.back()) - start(list.front()) - total;
    // Widths 10, 20 and 10 at x 0, 15 and 90 leave 100 - 40 = 60 free, so the gap is 30 and the
    // middle object goes to 40. When the objects need more room than the span has, the gap is
    // negative and they overlap evenly.
    const long long gap = free / (n - 1);
    long long pos = static_cast<long long>(start(list.front())) + extent(list.front()) + gap;
    for (size_t i = 1; i + 1 < list.size(); ++i)
    {
        wxRect r = Normalized(list[i]->m_rect);
        if (across)
            r.x = Clamp(pos);
        else
            r.y = Clamp(pos);
        list[i]->MoveTo(r, m_pView);
        // The extent is read after the move, so the next position follows from the rectangle
        // MoveTo left behind.
        pos += gap + extent(list[i]);
    }
    m_pView->OnUpdate(nullptr);
    if (CBriselDoc* doc = m_pView->GetBriselDoc())
        doc->m_bGeometryChanged = false;
    ValidatePageSize();
    ScheduleObjectSizeUpdate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

// Centres the selection as one block along one axis: a single shift for all objects keeps their
// distances, and one object is enough.
static void CenterInPage(CBriselCanvas* canvas, CBriselView* view, bool vertical)
{
    if (!view || !view->GetCurrentPageItem() || view->GetSelection().empty())
        return;
    CPageChange change(view->GetBriselDoc(), view->GetCurrentPageItem());
    // These start values are replaced by the first object; the check for an empty selection above
    // keeps them out of the subtraction.
    long long low = LLONG_MAX, high = LLONG_MIN;
    for (CBriselObject* object : view->GetSelection())
    {
        const wxRect r = Normalized(object->m_rect);
        const long long a = vertical ? r.y : r.x;
        low = std::min(low, a);
        high = std::max(high, a + (vertical ? r.height : r.width));
    }
    const wxSize page = view->GetCurrentPageItem()->m_Page.m_sizePage;
    // On a page 800 wide, a selection from 100 to 300 gives 400 - 100 - 100 = 200 and ends up from
    // 300 to 500.
    const long long d = (vertical ? page.y : page.x) / 2 - (high - low) / 2 - low;
    const std::vector<CBriselObject*> selection = view->GetSelection();
    for (CBriselObject* object : selection)
    {
        wxRect r = Normalized(object->m_rect);
        if (vertical)
            r.y = Clamp(r.y + d);
        else
            r.x = Clamp(r.x + d);
        object->MoveTo(r, view);
    }
    view->OnUpdate(nullptr);
    if (CBriselDoc* doc = view->GetBriselDoc())
        doc->m_bGeometryChanged = false;
    canvas->ValidatePageSize();
    canvas->ScheduleObjectSizeUpdate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

void CBriselCanvas::OnAlignVertical(wxCommandEvent& /*event*/)
{
    CenterInPage(this, m_pView, true);
}

void CBriselCanvas::OnAlignHorizontal(wxCommandEvent& /*event*/)
{
    CenterInPage(this, m_pView, false);
}

// The same minimum of two that OnAlign checks; OnAlignSpace needs three and returns without a
// change for fewer.
void CBriselCanvas::OnUpdateAlign(wxUpdateUIEvent& event)
{
    event.Enable(m_pView && m_pView->GetSelectionCount() > 1);
}
