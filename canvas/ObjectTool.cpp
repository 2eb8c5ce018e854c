#include "canvas/ObjectTool.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "canvas/SelectTool.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/KindInsertion.h"
#include "objects/KindRegistry.h"
#include "objects/form/ui/PhpPageOffer.h"

#include <wx/cursor.h>
#include <wx/event.h>

#include <algorithm>
#include <cstdlib>

extern CSelectTool selectTool;

std::function<bool(int)> CObjectTool::s_isExtensionInstalled;
std::function<wxString(int)> CObjectTool::s_addOnPath;

CObjectTool::CObjectTool(ToolType id) : CBaseTool(id) {}

const wxClassInfo* CObjectTool::GetKindClass(int id)
{
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(id);
    if (!kind)
    {
        // An extension slot inserts only while an extension is installed in it.
        const bool slot = id >= FirstAddOnToolId && id < FirstAddOnToolId + 100;
        const CKindDescriptor* extension = CKindRegistry::FindExtensionKind();
        return slot && extension && s_isExtensionInstalled && s_isExtensionInstalled(id)
                   ? CKindRegistry::GetClass(*extension)
                   : nullptr;
    }
    // A kind not built is never inserted, whatever class it may have.
    return CKindRegistry::IsOffered(id) ? CKindRegistry::GetClass(*kind) : nullptr;
}

bool CObjectTool::IsInsertableId(int id)
{
    return GetKindClass(id) != nullptr;
}

bool CObjectTool::IsDroppableId(int id)
{
    if (!IsInsertableId(id))
        return false;
    // The drawn kinds (a line from its start to its end, the point-by-point
    // drawings) are drawn on the canvas; an extension is dropped as a box.
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(id);
    return !kind || CKindRegistry::IsDroppable(id);
}

CBriselObject* CObjectTool::CreateObject(int id, CBriselDoc* doc, CBriselPageItem* item, const wxRect& rect)
{
    const wxClassInfo* info = GetKindClass(id);
    wxObject* created = info ? info->CreateObject() : nullptr;
    if (!created || !created->IsKindOf(CLASSINFO(CBriselObject)))
    {
        delete created;
        return nullptr;
    }
    CBriselObject* object = static_cast<CBriselObject*>(created);
    object->m_rect = rect;
    object->m_pDoc = doc;
    object->m_pPageItem = item;
    if (const CKindDescriptor* kind = CKindRegistry::FindByToolId(id))
        if (kind->setUp)
            kind->setUp(object, doc, item);
    return object;
}

void CObjectTool::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    m_nCreatedID = -1;
    m_bAsSelect = false;
    if (!view || !view->GetCurrentPageItem())
        return;
    CBriselDoc* doc = view->GetBriselDoc();
    CBriselPageItem* item = view->GetCurrentPageItem();
    wxPoint p = point;
    view->ClientToDoc(p);
    CBriselObject* object = CreateObject(m_toolType, doc, item, wxRect(p.x, p.y, 0, 0));
    if (!object)
    {
        // No kind: the press, the drag and the release are the select tool's.
        m_bAsSelect = true;
        selectTool.OnLButtonDown(view, event, point);
        return;
    }
    CBaseTool::OnLButtonDown(view, event, point);
    g_nDragHandle = 5;
    CBriselPage& page = item->m_Page;
    wxString family = page.m_strFontFamily;
    object->SetDefaultFont(family, page.m_nFontSize, page.m_colText);
    m_bWasModified = doc && doc->IsModified();
    if (doc)
        doc->Add(item, object);
    else
        item->m_Page.m_arrObjects.push_back(object);
    object->m_pView = view;
    view->Select(object, false);
    object->UpdateFromStyle();
    m_nCreatedID = object->m_nObjectID;
    selectMode = ModeHandle;
    g_lastPoint = p;
    selectTool.BeginInsertion(p);
}

void CObjectTool::OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!m_bAsSelect && view && view->GetCanvas())
        view->GetCanvas()->SetCursor(wxCursor(wxCURSOR_CROSS));
    selectTool.OnMouseMove(view, event, point);
}

void CObjectTool::OnLButtonDblClk(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/) {}

void CObjectTool::OnCancel()
{
    selectTool.EndInsertion();
    m_nCreatedID = -1;
    m_bAsSelect = false;
    CBaseTool::OnCancel();
}

void CObjectTool::RemoveCreated(CBriselView* view)
{
    CBriselObject* object = nullptr;
    CBriselPageItem* item = view ? view->GetCurrentPageItem() : nullptr;
    if (item)
        for (CBriselObject* o : item->m_Page.m_arrObjects)
            if (o->m_nObjectID == m_nCreatedID)
                object = o;
    m_nCreatedID = -1;
    if (!object)
        return;
    view->Remove(object);
    CBriselDoc* doc = view->GetBriselDoc();
    if (doc)
        doc->Remove(item, object);
    else
        item->m_Page.m_arrObjects.erase(
            std::find(item->m_Page.m_arrObjects.begin(), item->m_Page.m_arrObjects.end(), object));
    object->Remove(item);
    // Nothing was inserted: the project is as changed as it was before the press.
    if (doc)
        doc->Modify(m_bWasModified);
    view->OnUpdate(nullptr);
}

bool CObjectTool::IsClickSized(int extent)
{
    return std::abs(extent) < ClickSlop;
}

void CObjectTool::OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (m_bAsSelect)
    {
        m_bAsSelect = false;
        selectTool.OnLButtonUp(view, event, point);
        return;
    }
    CBriselPageItem* item = view ? view->GetCurrentPageItem() : nullptr;
    CBriselObject* object = nullptr;
    if (item && m_nCreatedID != -1)
        for (CBriselObject* o : item->m_Page.m_arrObjects)
            if (o->m_nObjectID == m_nCreatedID)
                object = o;
    // The window system may merge the last motions into the release: the
    // new object reaches the point where the button went up.
    if (object && point != g_ptDown && point != g_ptLast)
        selectTool.OnMouseMove(view, event, point);
    if (!object)
    {
        selectTool.EndInsertion();
        m_nCreatedID = -1;
        selectTool.OnLButtonUp(view, event, point);
        CBaseTool::OnLButtonUp(view, event, point);
        return;
    }
    // A click, or a drag of a few pixels, inserts the kind at its own size.
    // A kind drawn as a box takes that size on each side the drag hardly
    // moved; a stroke (a rule from its start to its end) only when the
    // pointer hardly moved at all.
    wxPoint end = point;
    const bool clickX = IsClickSized(point.x - g_ptDown.x);
    const bool clickY = IsClickSized(point.y - g_ptDown.y);
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(m_toolType);
    const bool stroke = kind && kind->insertion == EKindInsertion::Stroke;
    if (stroke ? clickX && clickY : clickX || clickY)
    {
        const wxSize size = view->GetCanvas() ? view->GetCanvas()->GetInitialObjectSizeForView(m_toolType)
                                              : CBriselCanvas::GetInitialObjectSize(m_toolType);
        if (clickX)
            end.x = g_ptDown.x + size.x;
        if (clickY)
            end.y = g_ptDown.y + size.y;
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetEventObject(event.GetEventObject());
        motion.m_leftDown = true;
        selectTool.OnMouseMove(view, motion, end);
    }
    selectTool.EndInsertion();

    CBriselCanvas* canvas = view->GetCanvas();
    CKindInsertion insertion;
    insertion.view = view;
    insertion.canvas = canvas;
    insertion.toolId = m_toolType;
    insertion.from = g_ptDown;
    insertion.to = end;
    view->ClientToDoc(insertion.from);
    view->ClientToDoc(insertion.to);
    if (s_addOnPath && m_toolType >= FirstAddOnToolId && m_toolType < FirstAddOnToolId + 100)
        insertion.extensionPath = s_addOnPath(m_toolType);
    // The select tool's release ends the drag and gives the mouse back,
    // once: before the kind's dialogs, or after the kind.
    bool released = false;
    insertion.endDrag = [&] {
        if (released)
            return;
        released = true;
        selectTool.OnLButtonUp(view, event, end);
        if (canvas && canvas->HasCapture())
            canvas->ReleaseMouse();
    };
    const bool kept = object->FinishInsertion(insertion);
    if (!kept)
    {
        if (!released)
            insertion.endDrag();
        RemoveCreated(view);
        // Nothing was inserted: the page is as before the press.
        if (CBriselDoc* doc = view->GetBriselDoc())
            doc->m_bGeometryChanged = false;
    }
    else
    {
        // An object that works only on a PHP page, put on a page published
        // under another extension: the user is asked to make the page one,
        // once the drag has ended.
        if (NeedsPhpPageItLacks(*object))
        {
            insertion.endDrag();
            OfferPhpPageFor(canvas, *object);
        }
        if (!released)
        {
            released = true;
            selectTool.OnLButtonUp(view, event, end);
        }
    }
    m_nCreatedID = -1;
    CBaseTool::OnLButtonUp(view, event, end);
}
