// wxMegaMenuItemsProperty: the "Items" row of a mega menu. It shows
// "(Collection)"; its button opens the "Mega Menu Items" dialog on the
// object's buttons as they are when the button is pressed, and after OK
// keeps the edited buttons and reports a change, which the object's
// ApplyValue takes. A menu that has left the page opens nothing.
#pragma once

#include "controls/ObjectRowTarget.h"
#include "model/MenuBarItem.h"

#include <wx/propgrid/property.h>

class wxMegaMenuItemsProperty : public wxPGProperty, public CObjectItemsTarget<CArrayMenuBarItem>
{
    wxDECLARE_DYNAMIC_CLASS(wxMegaMenuItemsProperty);

public:
    wxMegaMenuItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxMegaMenuItemsProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // The dialog opens on the buttons of the menu set with SetObjectItems;
    // on the row's own copy for a row without a menu.
    CArrayMenuBarItem m_arrItems;

private:
    static inline unsigned long s_nChanges = 0;
};
