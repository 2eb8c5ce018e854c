// CCanvasHost: what the canvas asks of the window around it (the main
// window): the inspector, the toolbox, the object manager and the two
// rulers. The main window installs its implementation on the canvas; a test
// frame installs its own. Every call has a harmless default, so a canvas
// without a host still edits the page.
#pragma once

class CBriselObject;
class CBriselPageItem;
class CRulerWindow;
class wxString;

class CCanvasHost
{
public:
    virtual ~CCanvasHost() = default;

    // The rulers beside the canvas, or null while they do not exist.
    virtual CRulerWindow* GetHorizontalRuler() { return nullptr; }
    virtual CRulerWindow* GetVerticalRuler() { return nullptr; }

    // Property inspector.
    virtual void PropertyCancelEdit() {}
    virtual void PropertyGridUpdateSelection() {}
    virtual void PropertySynchronizePageSize(CBriselPageItem* /*item*/) {}
    virtual void PropertySynchronizeObjectSize(CBriselObject* /*object*/) {}

    // The events editor of the selection, or of the page without one.
    virtual void PropertyGridEvents() {}
    // Toolbox: shows the current tool id as selected.
    virtual void UpdateToolboxSelection() {}
    // Object manager: marks the selected objects.
    virtual void UpdateObjectManagerSelection() {}
    // The breakpoint menu of the page shown.
    virtual void RefreshResponsiveMenu() {}
    // Shows the page of the view as the selected node of the site manager.
    virtual void SelectActivePageInSiteManager() {}
    // Tells the user what an edit did beyond what the page shows (the links
    // a paste cleared).
    virtual void ShowNotice(const wxString& /*message*/) {}
};
