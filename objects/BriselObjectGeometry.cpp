// Geometry of page objects: handles, the selection tracker, hit tests, moving
// and resizing with rotation; and the drawing aids and editing hooks of the
// canvas (outline, ID label, object HTML, colour behind the object).
#include "objects/BriselObject.h"

#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/cursor.h>
#include <wx/dc.h>

int CBriselObject::GetHandleCount()
{
    return 8;
}

wxPoint CBriselObject::GetHandle(int /*handle*/)
{
    // TODO(base): handle positions, with the editing offsets
    return wxPoint(0, 0);
}

wxRect CBriselObject::GetHandleRect(int handle, CBriselView* /*view*/)
{
    // TODO(base): rotate the handle with the object
    const wxPoint point = GetHandle(handle);
    return wxRect(point.x - 3, point.y - 3, 6, 6);
}

wxCursor CBriselObject::GetHandleCursor(int /*handle*/)
{
    // TODO(base): the sizing cursor turned with the object
    return wxNullCursor;
}

void CBriselObject::Draw(wxDC* /*dc*/)
{
}

void CBriselObject::DrawTracker(wxDC* /*dc*/, TrackerState /*state*/)
{
    // TODO(base): draw the handles
}

int CBriselObject::HitTest(const wxPoint& /*point*/, CBriselView* /*view*/, bool /*handles*/)
{
    // TODO(base): hit test of body and handles
    return 0;
}

bool CBriselObject::IsVisible()
{
    // TODO(base): containers that are hidden hide the object too
    return m_bVisible;
}

bool CBriselObject::InRect(const wxRect& /*rect*/)
{
    // TODO(base): rectangle test ignoring rotation
    return false;
}

bool CBriselObject::Intersects(const wxRect& /*rect*/)
{
    // TODO(base): rectangle test with rotation
    return false;
}

void CBriselObject::MoveTo(const wxRect& /*rect*/, CBriselView* /*view*/)
{
    // TODO(base): checks, redraw, modified and geometry-changed flags
}

void CBriselObject::Invalidate()
{
    if (m_pDoc)
        m_pDoc->UpdateAllViews();
}

void CBriselObject::MoveHandleTo(int /*handle*/, wxPoint /*point*/, CBriselView* /*view*/)
{
    // TODO(base): resize by a handle, with rotation and shadow offsets
}

void CBriselObject::OnEditHTML()
{
    // TODO(base): the object-HTML dialog, parented to the main window
}

void CBriselObject::DrawScrollBar(wxDC* /*dc*/, const wxRect& /*rect*/, int /*position*/)
{
}

void CBriselObject::DrawOutline(wxDC* /*dc*/)
{
    // TODO(base): the outline in the guide colour
}

void CBriselObject::DrawID(wxDC* /*dc*/, wxRect& /*rect*/, wxColour /*colour*/)
{
    // TODO(base): the ID label
}

void CBriselObject::OnLButtonDown(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

void CBriselObject::OnLButtonUp(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

void CBriselObject::OnMouseMove(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
}

bool CBriselObject::InDropArea(wxRect& /*rect*/)
{
    return false;
}

wxColour CBriselObject::GetDocumentBackgroundColor()
{
    // TODO(base): the container's fill colour or the page background
    return *wxWHITE;
}

wxString CBriselObject::PrepareImagesFolder(wxString& /*destination*/, const wxString& /*file*/)
{
    // TODO(base): the publish sub-folder, created when missing
    return wxString();
}

bool CBriselObject::UseDIV()
{
    return true;
}
