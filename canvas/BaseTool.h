// CBaseTool: a mouse tool of the canvas. One tool object exists per tool id;
// the registry (Tools.cpp) holds them in their fixed order, and the current
// tool id decides which tool receives the canvas's mouse events. The drag
// state is shared by all tools (one canvas, one mouse).
//
// Tools never keep object pointers between events: the dragged object is
// kept by its object id and looked up on the current page each time, so an
// undo, a page switch or a delete in the middle of a gesture leaves nothing
// dangling. OnCancel returns every tool to its idle state.
#pragma once

#include "commands/CommandIds.h"

#include <wx/gdicmn.h>

#include <vector>

class wxMouseEvent;

class CBriselObject;
class CBriselView;

class CBaseTool
{
public:
    using ToolType = int;

    static constexpr ToolType SelectToolId = 16000;
    static constexpr ToolType RotateToolId = 16045;
    // The point-by-point drawing tools (CDrawPolygon's tools).
    static constexpr ToolType FirstPolyToolId = 16046;
    static constexpr ToolType LastPolyToolId = 16049;
    // Tool id of the image tools' modes: no tool is registered for it.
    static constexpr ToolType FirstAddOnToolId = ID_EXTENSION_TOOL_FIRST;

    // What the current drag does.
    enum SelectMode
    {
        ModeNone = 0,
        ModeRubberBand = 1,
        ModeMove = 2,
        ModeHandle = 3,
        ModeGuide = 4,
        ModeRotate = 5
    };

    explicit CBaseTool(ToolType id);
    virtual ~CBaseTool();

    CBaseTool(const CBaseTool&) = delete;
    CBaseTool& operator=(const CBaseTool&) = delete;

    // ---- Slots -------------------------------------------------------------
    virtual bool IsModeRotate() { return false; }
    virtual void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnLButtonDblClk(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnEditProperties(CBriselView* view);
    virtual void OnEditHTML(CBriselView* view);
    // Ends the gesture: back to idle, objects forgotten, select tool current.
    virtual void OnCancel();

    ToolType GetToolType() const { return m_toolType; }
    static CBaseTool* FindTool(ToolType id);
    static bool IsModeMove() { return selectMode == ModeMove; }
    static void UpdateDragHandle(int handle) { g_nDragHandle = handle; }

    // While one lives on this thread, IntersectForm and HighlightForm find
    // the page's containers once instead of looking at every object of the
    // page for each object moved (one drag step moves the whole selection).
    // The page's objects must stay the same while it lives.
    class CFormsMemo
    {
      public:
        CFormsMemo();
        ~CFormsMemo();
        CFormsMemo(const CFormsMemo&) = delete;
        CFormsMemo& operator=(const CFormsMemo&) = delete;

      private:
        void* m_pState; // null when an outer memo is alive
    };

    // Container membership after a move, resize or insertion.
    static void IntersectForm(CBriselView* view, CBriselObject* object);
    // Highlights the container under a dragged object; true when one holds it.
    static bool HighlightForm(CBriselView* view, CBriselObject* object);

    // The dragged object on the view's current page, or null.
    CBriselObject* GetDragObject(CBriselView* view) const;
    void SetDragObject(CBriselObject* object);

    // ---- Shared drag state ------------------------------------------------------
    static ToolType g_toolType;
    static std::vector<CBaseTool*> g_tools;
    static wxPoint g_ptDown; // window coordinates
    static wxPoint g_ptLast; // window coordinates
    static int selectMode;
    static int g_nDragHandle;
    static wxPoint g_lastPoint; // page coordinates

protected:
    ToolType m_toolType;
    wxRect m_rectDrag;        // page coordinates
    int m_nDragObjectID = -1; // object id of the dragged object, -1 for none
    bool m_bButtonDown = false;
};
