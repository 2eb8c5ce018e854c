// The registry of the canvas's mouse tools and their shared drag state. The
// tool objects are constructed in registry order after the registry itself,
// in this one file: statics of several files have no defined order. The
// insertion, rotate and drawing tools join here with their own files.
#include "canvas/BaseTool.h"
#include "canvas/ObjectTool.h"
#include "canvas/PolyTool.h"
#include "canvas/RotateTool.h"
#include "canvas/SelectTool.h"
#include "objects/KindRegistry.h"
#include "objects/drawing/DrawPolygon.h"

#include <memory>
#include <vector>

CBaseTool::ToolType CBaseTool::g_toolType = CBaseTool::SelectToolId;
std::vector<CBaseTool*> CBaseTool::g_tools;
wxPoint CBaseTool::g_ptDown;
wxPoint CBaseTool::g_ptLast;
int CBaseTool::selectMode = CBaseTool::ModeNone;
int CBaseTool::g_nDragHandle = 0;
wxPoint CBaseTool::g_lastPoint;

CSelectTool selectTool(CBaseTool::SelectToolId);
CRotateTool rotationTool(CBaseTool::RotateToolId);
CPolyTool polyTool(CDrawPolygon::PolygonToolId);
CPolyTool scribbleTool(CDrawPolygon::ScribbleToolId);
CPolyTool curveTool(CDrawPolygon::CurveToolId);
CPolyTool closedCurveTool(CDrawPolygon::ClosedCurveToolId);

namespace
{
// One insertion tool per kind dragged out on the canvas (the point-by-point
// drawings have the drawing tools above) and per extension slot. Kinds not
// built get their tool too: it acts as the select tool.
std::vector<std::unique_ptr<CBaseTool>> MakeInsertionTools()
{
    std::vector<std::unique_ptr<CBaseTool>> tools;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const bool dragged = kind->insertion == EKindInsertion::Box || kind->insertion == EKindInsertion::Stroke;
        if (kind->toolId != 0 && dragged)
            tools.push_back(std::make_unique<CObjectTool>(kind->toolId));
    }
    for (int id = CBaseTool::FirstAddOnToolId; id < CBaseTool::FirstAddOnToolId + 100; ++id)
        tools.push_back(std::make_unique<CObjectTool>(id));
    return tools;
}
} // namespace

std::vector<std::unique_ptr<CBaseTool>> insertionTools = MakeInsertionTools();
