// wxNavigationBarItemsProperty: the "Items" row of the flat menus (the
// navigation bar, the text menu, the go menu and the menus built on the
// navigation bar). It shows "(Collection)"; its button opens the "Menu
// Items" dialog on m_arrItems and, after OK, keeps the edited strings and
// reports a change, which the object's ApplyValue takes over. A menu that
// has left the page opens nothing.
//
// wxNavigationBarImageProperty: a choice of the shipped button images of
// the resources folder's "navbar" folder, each entry with its thumbnail.
#pragma once

#include "controls/ObjectRowTarget.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/propgrid/property.h>
#include <wx/propgrid/props.h>

#include <vector>

class wxNavigationBarItemsProperty : public wxPGProperty, public CObjectItemsTarget<wxArrayString>
{
    wxDECLARE_DYNAMIC_CLASS(wxNavigationBarItemsProperty);

public:
    wxNavigationBarItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxNavigationBarItemsProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // The dialog opens on the items of the menu set with SetObjectItems, read
    // when the button is pressed (the properties command may have changed
    // them since the row was made); on m_arrItems for a row without a menu.
    wxArrayString m_arrItems;

private:
    static inline unsigned long s_nChanges = 0;
};

class wxNavigationBarImageProperty : public wxEnumProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxNavigationBarImageProperty);

public:
    // The thumbnail slot of an entry: at most 100 x 30, the image scaled
    // down keeping its proportions.
    static wxSize ThumbnailSize(const wxSize& image);

    wxNavigationBarImageProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                                 const wxArrayString& names = wxArrayString(), int value = 0);
    ~wxNavigationBarImageProperty() override;

    wxSize OnMeasureImage(int item) const override;
    void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData) override;

private:
    std::vector<wxBitmap> m_thumbnails;
    std::vector<bool> m_tried;
};
