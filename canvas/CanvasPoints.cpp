// Point editing of drawn polygons: the "Edit Points" command shows a handle
// on every point of the one selected polygon; dragging a handle moves its
// point, dragging a side inserts one and Ctrl+click deletes one (the polygon
// and the select tool do these; each is one undo step at the release).
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "objects/BriselObject.h"

#include <wx/event.h>

namespace
{
// The one selected object whose points are edited one by one (a drawing).
CBriselObject* SelectedPolygon(CBriselView* view)
{
    if (!view || view->GetSelectionCount() != 1)
        return nullptr;
    CBriselObject* object = view->GetFirstSelected();
    return object && object->HasEditablePoints() ? object : nullptr;
}
} // namespace

void CBriselCanvas::OnArrangeEditPoints(wxCommandEvent& /*event*/)
{
    CBriselObject* polygon = SelectedPolygon(m_pView);
    if (!polygon)
        return;
    // Switching the mode changes nothing of the page: no undo step.
    polygon->m_bEditing = !polygon->m_bEditing;
    m_bEditPointsMode = polygon->m_bEditing;
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnUpdateArrangeEditPoints(wxUpdateUIEvent& event)
{
    CBriselObject* polygon = SelectedPolygon(m_pView);
    event.Enable(polygon != nullptr);
    event.Check(polygon && polygon->m_bEditing);
}
