// CObjectTool: inserts a page object of the kind of its tool id. The press
// creates the object at the pointer with no size and selects it, the drag
// sizes it by its bottom-right handle (the select tool's handle drag), and
// the release lets the kind finish its own insertion
// (CBriselObject::FinishInsertion: a file chooser, a picker, defaults of
// the page). A click, or a drag of a few pixels, inserts the kind at the
// size its descriptor gives.
//
// The kinds are those of the kind descriptors (CKindRegistry): a kind that
// is not built creates nothing, and its tool acts as the select tool. The tool remembers the object it created by id, never by pointer.
#pragma once

#include "canvas/BaseTool.h"

#include <wx/string.h>

#include <functional>

class CBriselDoc;
class CBriselPageItem;

class CObjectTool : public CBaseTool
{
public:
    explicit CObjectTool(ToolType id);

    // The class a tool id creates, or null (no kind, or a kind not built).
    static const wxClassInfo* GetKindClass(int id);
    // A new object of the tool id's kind with its descriptor's set-up, not
    // yet on a page; null when the id names no kind that is built.
    static CBriselObject* CreateObject(int id, CBriselDoc* doc, CBriselPageItem* item, const wxRect& rect);
    // Whether a chosen id may insert something: a built kind, or an
    // extension slot.
    static bool IsInsertableId(int id);
    // Whether a toolbox item of that id dropped on the canvas inserts its
    // kind as if dragged out: an insertable kind dragged as a rectangle.
    static bool IsDroppableId(int id);

    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonDblClk(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnCancel() override;

    // Whether an extension is installed in a slot (18000 + index); the
    // main window answers. Without an answer no slot inserts anything.
    static std::function<bool(int)> s_isExtensionInstalled;
    // The package path of the extension in a slot; "" for none. The main
    // window answers.
    static std::function<wxString(int)> s_addOnPath;

    // A press and release closer than this, in window pixels on a side,
    // is a click there: the kind takes its own size on that side.
    static constexpr int ClickSlop = 4;

private:
    // Removes the created object from the page and deletes it.
    void RemoveCreated(CBriselView* view);
    // Whether a drag of extent window pixels along a side is a click's.
    static bool IsClickSized(int extent);

    int m_nCreatedID = -1;     // the object made by the press, -1 for none
    bool m_bWasModified = false; // the project's modified flag before the press
    bool m_bAsSelect = false;  // the press found no kind: the select tool acts
};
