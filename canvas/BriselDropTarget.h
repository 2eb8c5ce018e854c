// CBriselDropTarget: what the canvas accepts by drag and drop: a toolbox
// entry, dragged as the text of its tool id, and files from the desktop.
#pragma once

#include <wx/dnd.h>

class wxFileDataObject;
class wxTextDataObject;

class CBriselCanvas;

class CBriselDropTarget : public wxDropTarget
{
public:
    explicit CBriselDropTarget(CBriselCanvas* canvas);

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
    CBriselCanvas* m_pCanvas; // not owned
    wxTextDataObject* m_pText; // owned by the composite data object
    wxFileDataObject* m_pFiles; // owned by the composite data object
};
