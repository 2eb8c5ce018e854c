// wxPopupWindowProperty: the row of a link's popup-window settings. It
// shows "(Collection)" and a button; the button opens the "Popup Window
// Settings" dialog on the row's settings. After OK the row holds the edited
// settings and the grid is told of a change (even when nothing was edited);
// the object kind copies them in its ApplyValue. Cancel changes nothing.
#pragma once

#include "model/PopupWindowInfo.h"

#include <wx/propgrid/property.h>

class wxPopupWindowProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxPopupWindowProperty);

public:
    // Window id of the popup-window dialog.
    static constexpr int DialogId = 10033;

    wxPopupWindowProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxPopupWindowProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    // Nothing typed reaches the row: the value stays as it is.
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    CPopupWindowInfo m_info;
};
