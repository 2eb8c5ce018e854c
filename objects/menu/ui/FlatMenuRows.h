// CFlatMenuRows: the inspector rows the flat menus have in common (the
// navigation bar, the text menu and the go menu), built and read in one
// place: the picture-file rows with their file types, the background rows
// of the text and go menus, the "Items" row and the font rows. Each row has
// its untranslated name and its translated label.
#pragma once

#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/string.h>

class CBriselObject;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;

class CFlatMenuRows
{
public:
    // Gives a file row the picture file types and an open dialog with a
    // preview.
    static void SetImageFileAttributes(wxPropertyGridPage* page, wxPGProperty* row);

    // "Background Mode", "Background Color", "Background Image" (showing
    // image, the kind's field for its background picture), "Background
    // Size", "Horizontal Alignment", "Repeat" and "Vertical Alignment".
    static void AppendBackground(wxPropertyGridPage* page, const CBriselObject& object, const wxString& image);
    // Shows the background rows the object's fill type uses and hides the
    // others.
    static void ShowBackground(wxPropertyGrid* grid, const CBriselObject& object);
    // Takes a changed background row over into the object and image; false
    // for any other row. A mode other than "Image" empties image.
    static bool ApplyBackground(wxPGProperty* property, CBriselObject& object, wxString& image);
    // The entries of "Background Mode", untranslated: the fill types 0 to 2.
    static constexpr const char* BackgroundModes[] = {"Solid", "Image", "Transparent"};
    // Keeps the object's numbers of these rows within them (the picture's
    // place and repeat are those of objects/ui/BoxRows.h).
    static void ClampBackground(CBriselObject& object);

    // The "Items" row over the menu's item strings, member of Owner.
    template <class Kind, class Owner>
    static void AppendItems(wxPropertyGridPage* page, const Kind* menu, wxArrayString Owner::*member,
                            const wxString& help = wxString())
    {
        auto* items = new wxNavigationBarItemsProperty(wxGetTranslation(Items), Items);
        items->SetObjectItems(menu, member);
        items->m_arrItems = menu->*member;
        AppendItemsRow(page, items, help);
    }
    // The items of a changed "Items" row written into items; false for any
    // other row.
    static bool ApplyItems(wxPGProperty* property, wxArrayString& items);

    // "Font Family" over the installed faces the menus offer, and "Font
    // Size" over the sizes of the menus; each shows the first entry when the
    // value is not among them.
    static void AppendFontFamily(wxPropertyGridPage* page, const wxString& family);
    static void AppendFontSize(wxPropertyGridPage* page, int size);

    static constexpr char Items[] = "Items";
    static constexpr char FontFamily[] = "Font Family";
    static constexpr char FontSize[] = "Font Size";

private:
    // help is the row's help text; empty: the navigation bar's.
    static void AppendItemsRow(wxPropertyGridPage* page, wxNavigationBarItemsProperty* items, const wxString& help);
};
