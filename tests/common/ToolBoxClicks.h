// A click on a tool's row in the main window's toolbox, as the pointer
// gives it, for the window tests that insert kinds the way a user does.
#pragma once

#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"

#include <wx/event.h>

#include <functional>

namespace testutil
{
// Scrolls the tool's row into view (flush lets the window catch up) and
// presses and releases the left button on it; false when the toolbox shows
// no row for the tool.
inline bool ClickToolRow(wxToolBox* toolbox, int id, const std::function<void()>& flush)
{
    const int row = toolbox->GetRows().FindToolRow(id);
    if (row < 0)
        return false;
    toolbox->ScrollToRow(size_t(row));
    flush();
    const wxRect rect = toolbox->GetItemRect(size_t(row));
    if (rect.IsEmpty())
        return false;
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.SetPosition(rect.GetPosition() + wxPoint(20, rect.height / 2));
        click.SetEventObject(toolbox);
        click.m_leftDown = type == wxEVT_LEFT_DOWN;
        toolbox->ProcessWindowEvent(click);
    }
    flush();
    return true;
}
} // namespace testutil
