// The registry of the canvas's mouse tools and their shared drag state. The
// tool objects are constructed in registry order after the registry itself,
// in this one file: statics of several files have no defined order. The
// insertion, rotate and drawing tools join here with their own files.
#include "canvas/BaseTool.h"
#include "canvas/ObjectTool.h"
#include "canvas/PolyTool.h"
#include "canvas/RotateTool.h"
#include "canvas/SelectTool.h"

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
CPolyTool polyTool(16046);
CPolyTool scribbleTool(16047);
CPolyTool curveTool(16048);
CPolyTool closedCurveTool(16049);

namespace
{
// One insertion tool per toolbox id (16001 to 16108 but for the ids of the
// rotate and drawing tools and the unused ones) and per extension slot.
std::vector<std::unique_ptr<CBaseTool>> MakeInsertionTools()
{
    std::vector<std::unique_ptr<CBaseTool>> tools;
    for (int id = 16001; id <= 16108; ++id)
    {
        if (id == 16012 || (id >= CBaseTool::RotateToolId && id <= CBaseTool::LastPolyToolId) ||
            (id >= 16090 && id <= 16096))
            continue;
        tools.push_back(std::make_unique<CObjectTool>(id));
    }
    for (int id = CBaseTool::FirstAddOnToolId; id < CBaseTool::FirstAddOnToolId + 100; ++id)
        tools.push_back(std::make_unique<CObjectTool>(id));
    return tools;
}
} // namespace

std::vector<std::unique_ptr<CBaseTool>> insertionTools = MakeInsertionTools();
