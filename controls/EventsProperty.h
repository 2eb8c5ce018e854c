// wxEventsProperty: the "Events" row of an object or of the page. It shows
// "(Collection)" and a button; the button opens the events editor on a copy
// of the event list. After OK the object's (or, without an object, the
// page's) list is replaced by the edited one and the grid is told of a
// change, which takes the undo checkpoint; Cancel changes nothing.
#pragma once

#include "controls/ObjectRowTarget.h"

#include <wx/propgrid/property.h>

class wxEventsProperty : public wxPGProperty, public CObjectRowTarget
{
    wxDECLARE_DYNAMIC_CLASS(wxEventsProperty);

public:
    // The kind id that stands for the page itself.
    static constexpr int PageKind = 16000;
    // Window id of the events dialog.
    static constexpr int DialogId = 10032;

    wxEventsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxEventsProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    // Nothing typed reaches the row: the value stays as it is.
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // The object whose events the row edits is set with SetObject (null:
    // the page's); the row keeps its id, not the object, so an object gone
    // from the page leaves the row with nothing to edit.

    // Set by whoever adds the row, right after constructing it.
    int m_nObjectKind = 0; // the tool id of the object's kind; 0: the common events
};
