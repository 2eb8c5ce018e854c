// wxMenuBarItemsProperty: the "Items" row of a menu bar and a jQuery menu.
// It shows "(Collection)"; its button opens the "Menu Items" dialog on the
// object's items as they are then (the properties command may have changed
// them since the row was made) and, after an OK that changed them, keeps the
// edited items and reports a change, which the object's ApplyValue takes.
// An OK that changed nothing reports nothing, so it adds no undo step. A
// menu that has left the page opens nothing.
#pragma once

#include "controls/ObjectRowTarget.h"
#include "model/MenuBarItem.h"

#include <wx/propgrid/property.h>

class wxMenuBarItemsProperty : public wxPGProperty, public CObjectItemsTarget<CArrayMenuBarItem>
{
    wxDECLARE_DYNAMIC_CLASS(wxMenuBarItemsProperty);

public:
    wxMenuBarItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxMenuBarItemsProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // Whether two trees hold the same items with the same texts.
    static bool SameItems(const CArrayMenuBarItem& a, const CArrayMenuBarItem& b);

    // The dialog opens on the items of the menu set with SetObjectItems, read
    // when it opens; on m_Items for a row without a menu.
    CArrayMenuBarItem m_Items;

private:
    static inline unsigned long s_nChanges = 0;
};
