#include "canvas/BaseTool.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/event.h>

#include <algorithm>

// The shared drag state and the registry are defined with the tool objects
// (Tools.cpp), so that they exist before the first tool registers.

CBaseTool::CBaseTool(ToolType id) : m_toolType(id)
{
    g_tools.push_back(this);
}

CBaseTool::~CBaseTool()
{
    auto it = std::find(g_tools.begin(), g_tools.end(), this);
    if (it != g_tools.end())
        g_tools.erase(it);
}

CBaseTool* CBaseTool::FindTool(ToolType id)
{
    for (CBaseTool* tool : g_tools)
        if (tool->m_toolType == id)
            return tool;
    return nullptr;
}

void CBaseTool::OnLButtonDown(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& point)
{
    if (CBriselCanvas* canvas = view ? view->GetCanvas() : nullptr)
        if (!canvas->HasCapture())
            canvas->CaptureMouse();
    m_bButtonDown = true;
    g_ptDown = point;
    g_ptLast = point;
}

void CBaseTool::OnLButtonDblClk(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/) {}

void CBaseTool::OnLButtonUp(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& point)
{
    if (CBriselCanvas* canvas = view ? view->GetCanvas() : nullptr)
        if (canvas->HasCapture())
            canvas->ReleaseMouse();
    m_bButtonDown = false;
    if (point == g_ptDown)
        g_toolType = SelectToolId;
}

void CBaseTool::OnMouseMove(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& point)
{
    g_ptLast = point;
    if (CBriselCanvas* canvas = view ? view->GetCanvas() : nullptr)
        canvas->SetCursor(wxNullCursor);
}

void CBaseTool::OnEditProperties(CBriselView* /*view*/) {}

void CBaseTool::OnEditHTML(CBriselView* /*view*/) {}

void CBaseTool::OnCancel()
{
    m_bButtonDown = false;
    m_nDragObjectID = -1;
    m_rectDrag = wxRect();
    selectMode = ModeNone;
    g_nDragHandle = 0;
    g_toolType = SelectToolId;
}

CBriselObject* CBaseTool::GetDragObject(CBriselView* view) const
{
    if (m_nDragObjectID == -1 || !view || !view->GetCurrentPageItem())
        return nullptr;
    for (CBriselObject* object : view->GetCurrentPageItem()->m_Page.m_arrObjects)
        if (object->m_nObjectID == m_nDragObjectID)
            return object;
    return nullptr;
}

void CBaseTool::SetDragObject(CBriselObject* object)
{
    m_nDragObjectID = object ? object->m_nObjectID : -1;
}

namespace
{
CBriselObject* ExistingContainer(CBriselDoc* doc, CBriselPageItem* item, int id)
{
    if (id == -1 || !doc)
        return nullptr;
    CBriselObject* container = doc->GetObjectFromID(item, id);
    return container && container->IsContainer() ? container : nullptr;
}

bool Holds(CBriselObject* container, int id)
{
    const std::vector<int>* children = container->GetChildIDs();
    return children && std::find(children->begin(), children->end(), id) != children->end();
}

// Through the container's own operation: a tab container puts the child on
// its shown panel too, and may refuse it.
bool AddChild(CBriselObject* container, int id)
{
    return container->AddChild(id);
}

bool DropChild(CBriselObject* container, int id)
{
    const bool present = Holds(container, id);
    container->RemoveChild(id);
    return present;
}

// Whether the container keeps its child object although its drop area no
// longer holds it: a container of another overflow mode than 0 (visible)
// does while its box holds the top-left corner of the child.
bool KeepsReachingChild(CBriselObject* container, CBriselObject* object)
{
    return container->GetOverflowMode() != 0 && container->GetPosition().Contains(object->GetRealRect().GetTopLeft());
}

// Sets or clears the drop highlight of the container, as the canvas lists
// the highlighted ones; true when that changed it.
bool Highlight(CBriselView* view, CBriselObject* container, bool on)
{
    bool changed = false;
    if (CBriselCanvas* canvas = view->GetCanvas())
    {
        std::vector<int>& ids = canvas->m_arrHighlightedForms;
        const auto found = std::find(ids.begin(), ids.end(), container->m_nObjectID);
        const bool was = found != ids.end();
        changed = was != on;
        if (on)
        {
            // One container shows where the object goes.
            if (!was || ids.size() != 1)
                canvas->ForgetFormHighlights();
            ids.assign(1, container->m_nObjectID);
        }
        else if (was)
            ids.erase(found);
    }
    container->SetDropHighlight(on);
    return changed;
}

// Whether container is object itself or lies inside it: joining it would
// make a cycle of containers.
bool InsideOf(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* container, CBriselObject* object)
{
    int id = container->m_nContainerID;
    if (container == object)
        return true;
    for (size_t steps = 0; id != -1 && steps < 10000; ++steps)
    {
        if (id == object->m_nObjectID)
            return true;
        CBriselObject* up = doc->GetObjectFromID(item, id);
        if (!up)
            break;
        id = up->m_nContainerID;
    }
    return false;
}

// The containers of a page, the last one first, worked out once while a
// CBaseTool::CFormsMemo lives on this thread (one drag step moves many
// objects over the same page).
struct SFormsMemo
{
    const std::vector<CBriselObject*>* m_pObjects = nullptr;
    size_t m_nSize = 0;
    std::vector<CBriselObject*> m_Forms;
};
thread_local SFormsMemo* t_pFormsMemo = nullptr;

// Calls f with each container of objects, the last one first, until f
// returns false.
template <class F>
void ForEachFormLastFirst(const std::vector<CBriselObject*>& objects, F f)
{
    if (SFormsMemo* memo = t_pFormsMemo)
    {
        if (memo->m_pObjects != &objects || memo->m_nSize != objects.size())
        {
            memo->m_pObjects = &objects;
            memo->m_nSize = objects.size();
            memo->m_Forms.clear();
            for (auto it = objects.rbegin(); it != objects.rend(); ++it)
                if ((*it)->IsContainer())
                    memo->m_Forms.push_back(*it);
        }
        for (CBriselObject* form : memo->m_Forms)
            if (!f(form))
                return;
        return;
    }
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if ((*it)->IsContainer())
            if (!f(*it))
                return;
}
} // namespace

CBaseTool::CFormsMemo::CFormsMemo() : m_pState(t_pFormsMemo ? nullptr : new SFormsMemo)
{
    if (m_pState)
        t_pFormsMemo = static_cast<SFormsMemo*>(m_pState);
}

CBaseTool::CFormsMemo::~CFormsMemo()
{
    if (!m_pState)
        return;
    t_pFormsMemo = nullptr;
    delete static_cast<SFormsMemo*>(m_pState);
}

void CBaseTool::IntersectForm(CBriselView* view, CBriselObject* object)
{
    if (!view || !object || !object->JoinsContainers())
        return;
    CBriselPageItem* item = view->GetCurrentPageItem();
    CBriselDoc* doc = view->GetBriselDoc();
    if (!item || !doc)
        return;
    const std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    bool joined = false;
    ForEachFormLastFirst(objects, [&](CBriselObject* candidate) {
        if (!candidate->IsVisible() || InsideOf(doc, item, candidate, object))
            return true;
        wxRect real = object->GetRealRect();
        if (!candidate->InDropArea(real))
            return true;
        CBriselObject* old = ExistingContainer(doc, item, object->m_nContainerID);
        if (old && old != candidate)
            DropChild(old, object->m_nObjectID);
        const bool added = AddChild(candidate, object->m_nObjectID);
        // A container that refused the object leaves it outside.
        object->m_nContainerID = added || Holds(candidate, object->m_nObjectID) ? candidate->m_nObjectID : -1;
        if (added)
            if (CBriselUi* ui = CBriselUi::Get())
                ui->RefreshObjectManager(true);
        joined = true;
        return false;
    });
    if (joined)
        return;
    CBriselObject* old = ExistingContainer(doc, item, object->m_nContainerID);
    if (!old)
        return;
    // A container that clips or scrolls keeps a child that reaches past its
    // box while the child's top-left corner is still inside it: that is what
    // its overflow is for. One that grows to hold its children lets it go.
    if (KeepsReachingChild(old, object))
    {
        old->NeedScrollBars();
        return;
    }
    const bool present = DropChild(old, object->m_nObjectID);
    object->m_nContainerID = -1;
    if (present)
        if (CBriselUi* ui = CBriselUi::Get())
            ui->RefreshObjectManager(true);
}

bool CBaseTool::HighlightForm(CBriselView* view, CBriselObject* object)
{
    if (!view || !object || !view->GetCurrentPageItem())
        return false;
    const std::vector<CBriselObject*>& objects = view->GetCurrentPageItem()->m_Page.m_arrObjects;
    bool highlighted = false;
    ForEachFormLastFirst(objects, [&](CBriselObject* candidate) {
        if (candidate == object || !candidate->IsVisible())
            return true;
        wxRect real = object->GetRealRect();
        if (candidate->InDropArea(real))
        {
            Highlight(view, candidate, true);
            view->InvalObj(candidate);
            highlighted = true;
            return false;
        }
        // The object's own container stays highlighted while it keeps the
        // object reaching past its box, as the drop will leave the object
        // in it; a container below that holds the object takes it over.
        const bool keeps = candidate->m_nObjectID == object->m_nContainerID && KeepsReachingChild(candidate, object);
        if (Highlight(view, candidate, keeps))
            view->InvalObj(candidate);
        return true;
    });
    return highlighted;
}
