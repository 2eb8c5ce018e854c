// The registry of the canvas's mouse tools and their shared drag state. The
// tool objects are constructed in registry order after the registry itself,
// in this one file: statics of several files have no defined order. The
// insertion, rotate and drawing tools join here with their own files.
#include "canvas/BaseTool.h"
#include "canvas/SelectTool.h"

CBaseTool::ToolType CBaseTool::g_toolType = CBaseTool::SelectToolId;
std::vector<CBaseTool*> CBaseTool::g_tools;
wxPoint CBaseTool::g_ptDown;
wxPoint CBaseTool::g_ptLast;
int CBaseTool::selectMode = CBaseTool::ModeNone;
int CBaseTool::g_nDragHandle = 0;
wxPoint CBaseTool::g_lastPoint;

CSelectTool selectTool(CBaseTool::SelectToolId);
