/*
 * Docks the toolbars along the top edge and switches the second row between text formatting and
 * image tools. AddToolBarPanes gives the panes the names by which ActivateToolbar later looks them
 * up, so it has to run first. Changes to which pane shows go through UpdatePanes, which lays the
 * dock out with the managed window frozen.
 */
#include "controls/ToolBarPanes.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/wupdlock.h>

void AddToolBarPanes(wxAuiManager& manager, wxAuiToolBar* main, wxAuiToolBar* format, wxAuiToolBar* image)
{
    if (main)
        manager.AddPane(main, wxAuiPaneInfo()
                                  .ToolbarPane()
                                  .Name(wxS("ToolbarMain"))
                                  .Gripper(false)
                                  .PaneBorder(false)
                                  .Top()
                                  .BestSize(main->GetClientSize())
                                  // A narrower window cuts the toolbar down to its
                                  // overflow chevron, which offers the rest.
                                  .MinSize(wxSize(80, main->GetClientSize().y))
                                  .Row(0)
                                  .Position(0)
                                  .LeftDockable(false)
                                  .RightDockable(false));
    // The text-format toolbar overflows as the main toolbar does; the image
    // toolbar keeps the room of its tools.
    for (auto [toolbar, name] : {std::make_pair(format, "ToolbarFormat"), std::make_pair(image, "ToolbarImage")})
        if (toolbar)
        {
            // The format pane may shrink to 80 pixels, while the image pane's minimum is its full
            // client size at this moment, so toolbars must have their size before they are added.
            const bool overflows = toolbar == format;
            const wxSize room = toolbar->GetClientSize();
            manager.AddPane(toolbar, wxAuiPaneInfo()
                                         .ToolbarPane()
                                         .Name(name)
                                         .DockFixed(true)
                                         .Gripper(false)
                                         .PaneBorder(false)
                                         .Top()
                                         .BestSize(room)
                                         .MinSize(overflows ? wxSize(80, room.y) : room)
                                         .Row(1)
                                         .LeftDockable(false)
                                         .RightDockable(false));
        }
    manager.GetPane(wxS("ToolbarImage")).Hide();
    // AddPane and Hide record the wanted state; Update carries out the layout.
    manager.Update();
}

bool ActivateToolbar(wxAuiManager& manager, bool image)
{
    wxAuiPaneInfo& format = manager.GetPane(wxS("ToolbarFormat"));
    wxAuiPaneInfo& imagePane = manager.GetPane(wxS("ToolbarImage"));
    // A toolbar passed as null to AddToolBarPanes has no pane, so there is nothing to switch
    // between.
    if (!format.IsOk() || !imagePane.IsOk())
        return false;
    if (!format.IsShown() && !imagePane.IsShown())
        return false;
    // With image true and the image pane already shown, this returns before any layout, so
    // repeated calls cost little.
    if ((image && imagePane.IsShown()) || (!image && format.IsShown()))
        return false;
    // Both flags change before the single layout below, so the two toolbars never share the row in
    // between.
    format.Show(!image);
    imagePane.Show(image);
    UpdatePanes(manager);
    return true;
}

void UpdatePanes(wxAuiManager& manager)
{
    wxWindow* window = manager.GetManagedWindow();
    // The update locker needs a window to freeze; without one the layout runs directly.
    if (!window)
    {
        manager.Update();
        return;
    }
    // The destructor thaws the window on leaving the function, after Update has moved the panes.
    wxWindowUpdateLocker frozen(window);
    manager.Update();
}
