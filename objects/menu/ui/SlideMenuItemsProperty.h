// wxSlideMenuItemsProperty: the "Items" row of a slide menu. It shows
// "(Collection)"; its button opens the "Slide Menu Items" dialog on the
// menu's folders as they are when the button is pressed, and after OK keeps
// the edited tree and reports a change, which the menu's ApplyValue takes.
// A menu that has left the page opens nothing.
#pragma once

#include "controls/ObjectRowTarget.h"
#include "model/MenuBarItem.h"

#include <wx/propgrid/property.h>

class wxSlideMenuItemsProperty : public wxPGProperty, public CObjectItemsTarget<CArrayMenuBarItem>
{
    wxDECLARE_DYNAMIC_CLASS(wxSlideMenuItemsProperty);

public:
    wxSlideMenuItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxSlideMenuItemsProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // The dialog opens on the folders of the menu set with SetObjectItems;
    // on the row's own copy for a row without a menu.
    CArrayMenuBarItem m_items;

private:
    static inline unsigned long s_changes = 0;
};
