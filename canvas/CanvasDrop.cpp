// What is dropped on the canvas: a toolbox entry inserts its kind at the
// pointer as if dragged with its tool; pictures become image objects or,
// with Shift, the page's background.
#include "canvas/BriselCanvas.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "canvas/ObjectTool.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/KindRegistry.h"
#include "objects/image/WebImage.h"

#include <wx/filename.h>
#include <wx/utils.h>

wxSize CBriselCanvas::GetInitialObjectSize(int id, int zoom)
{
    wxSize size(100, 100);
    if (const CKindDescriptor* kind = CKindRegistry::FindByToolId(id))
        size = wxSize(kind->width, kind->height);
    if (zoom != 100)
        size = wxSize(static_cast<int>(static_cast<long long>(size.x) * zoom / 100),
                      static_cast<int>(static_cast<long long>(size.y) * zoom / 100));
    return size;
}

wxSize CBriselCanvas::GetInitialObjectSizeForView(int id) const
{
    return GetInitialObjectSize(id, m_pView ? m_pView->GetZoomLevel() : 100);
}

bool CBriselCanvas::OnDrop(const wxString& text)
{
    if (!m_pView)
        return false;
    m_pView->OnUpdate(nullptr);
    long id = 0;
    // Only the ids of kinds the program inserts: any other text, a number
    // of another tool or none at all, inserts nothing.
    if (!text.Strip(wxString::both).ToLong(&id) || !CObjectTool::IsDroppableId(static_cast<int>(id)))
    {
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        if (m_pHost)
            m_pHost->UpdateToolboxSelection();
        return true;
    }
    // The drag is played once the toolkit's drop has returned: the kind may
    // open a chooser, which must not run inside the drop.
    const wxPoint p = ScreenToClient(wxGetMousePosition());
    CallAfter([this, id, p] { PlayDrop(static_cast<int>(id), p); });
    return true;
}

void CBriselCanvas::PlayDrop(int id, const wxPoint& p)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBaseTool* tool = CBaseTool::FindTool(id);
    if (!tool || !CObjectTool::IsDroppableId(id))
        return;
    CancelTools();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselDoc* doc = m_pView->GetBriselDoc();
    item->m_Page.EnsureUndoBaseline();
    CPageChange change(doc, item);
    CBaseTool::g_toolType = id;
    if (m_pHost)
        m_pHost->UpdateToolboxSelection();
    m_sizeDropObject = GetInitialObjectSizeForView(id);
    // A new object spans from the press to the release: the size away.
    const wxPoint end = p + m_sizeDropObject;
    wxMouseEvent event(wxEVT_MOTION);
    event.SetEventObject(this);
    tool->OnLButtonDown(m_pView, event, p);
    tool->OnMouseMove(m_pView, event, end);
    tool->OnLButtonUp(m_pView, event, end);
    if (HasCapture())
        ReleaseMouse();
    FormHighlightOff();
    if (doc)
        doc->m_bGeometryChanged = false;
    ValidatePageSize();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    if (m_pHost)
        m_pHost->UpdateToolboxSelection();
    KillEditFocus();
}

bool CBriselCanvas::OnDropFiles(int x, int y, const wxArrayString& files)
{
    if (!m_pView)
        return false;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    if (!item)
        return true;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CPageChange change(doc, item);
    bool added = false;
    for (const wxString& path : files)
    {
        const wxString ext = wxFileName(path).GetExt().Lower();
        if (ext != "jpeg" && ext != "jpg" && ext != "gif" && ext != "png")
            continue;
        if (wxGetKeyState(WXK_SHIFT))
        {
            item->m_Page.m_strBackgroundImage = path;
            item->m_Page.m_nBackgroundMode = 1;
            m_pView->LoadBackground();
            change.Commit(CPageChange::Refresh);
            m_pView->OnUpdate(nullptr);
            if (m_pHost)
                m_pHost->PropertyGridUpdateSelection();
            return true;
        }
        // The picture keeps its own size at every zoom: only the point is
        // a window point.
        wxPoint p(x, y);
        m_pView->ClientToDoc(p);
        CWebImage* image = new CWebImage;
        image->m_rect = wxRect(p.x, p.y, 0, 0);
        image->m_pDoc = doc;
        image->m_pPageItem = item;
        image->m_pView = m_pView;
        if (!image->Initialize(path) || image->m_rect.width <= 0)
        {
            delete image;
            continue;
        }
        if (doc)
            doc->Add(item, image);
        else
            item->m_Page.m_arrObjects.push_back(image);
        added = true;
    }
    if (added)
    {
        if (doc)
            doc->m_bGeometryChanged = false;
        ValidatePageSize();
        change.Commit(CPageChange::Refresh | CPageChange::Geometry);
        m_pView->OnUpdate(nullptr);
    }
    return true;
}
