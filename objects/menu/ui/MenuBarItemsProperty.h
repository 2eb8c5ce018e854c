// wxMenuBarItemsProperty: the "Items" row of a menu bar and a jQuery menu.
// It shows "(Collection)"; its button opens the "Menu Items" dialog on the
// object's items as they are then (the properties command may have changed
// them since the row was made) and, after an OK that changed them, keeps the
// edited items and reports a change, which the object's ApplyValue takes.
// An OK that changed nothing reports nothing, so it adds no undo step.
#pragma once

#include "model/MenuBarItem.h"

#include <wx/propgrid/property.h>

class CBriselDoc;
class CBriselPageItem;

class wxMenuBarItemsProperty : public wxPGProperty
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

    CArrayMenuBarItem m_Items;
    // The object's own items, read when the dialog opens; null: m_Items.
    const CArrayMenuBarItem* m_pObjectItems = nullptr;
    CBriselDoc* m_Document = nullptr;
    CBriselPageItem* m_PageItem = nullptr;

private:
    static inline unsigned long s_nChanges = 0;
};
