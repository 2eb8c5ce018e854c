// CRotateTool: turns the one selected object by dragging one of its handles
// around the object's centre (15-degree steps with Shift). Everywhere else
// it is the select tool. Only the release changes the object; a turn that
// would push a corner past the page's top or left edge is refused.
#pragma once

#include "canvas/SelectTool.h"

class CRotateTool : public CSelectTool
{
public:
    explicit CRotateTool(ToolType id = RotateToolId);

    bool IsModeRotate() override { return true; }
    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnCancel() override;

    // The angle a raw angle snaps to with Shift held: the nearest multiple
    // of 15, a half step up, brought into (-180, 180].
    static int SnapAngle(double angle);
    double GetCurrentAngle() const { return m_dCurrentAngle; }

private:
    wxRect m_rectStart;     // page coordinates
    wxPoint m_ptHandle;     // centre of the grabbed handle, page coordinates
    int m_nStartAngle = 0;
    double m_dCurrentAngle = 0;
};
