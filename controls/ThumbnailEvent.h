// The thumbnail control's notification: the item it concerns (-1 for none)
// and the modifier keys of the input that caused it.
#pragma once

#include <wx/event.h>

// Being a wxNotifyEvent, it can be vetoed by a handler.
class wxThumbnailEvent : public wxNotifyEvent
{
    wxDECLARE_DYNAMIC_CLASS(wxThumbnailEvent);

public:
    // The defaults let wxWidgets' class information create the event without arguments.
    wxThumbnailEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}

    int GetItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int index) { m_itemIndex = index; }
    int GetModifiers() const { return m_modifiers; }
    void SetModifiers(int modifiers) { m_modifiers = modifiers; }
    // Queued events are cloned; without this override the copy would lose the index and modifiers.
    wxEvent* Clone() const override { return new wxThumbnailEvent(*this); }

private:
    // Zero is a valid item, so -1 stands for none.
    int m_itemIndex = -1;
    int m_modifiers = 0;
};

// These only declare the types; each needs one wxDEFINE_EVENT in a source file.
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK, wxThumbnailEvent);
wxDECLARE_EVENT(wxEVT_COMMAND_THUMBNAIL_RETURN, wxThumbnailEvent);
