// CWebGoMenu: the property inspector, its changes and the items dialog.
// Rows have untranslated internal names and translated labels.
#include "objects/menu/WebGoMenu.h"

#include "controls/ColourPropertyVrn.h"
#include "core/ModalDialog.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/ui/FlatMenuRows.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using MenuRowHelpers::IntValue;
using MenuRowHelpers::Add;
using MenuRowHelpers::Choice;
using MenuRowHelpers::Colour;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
// Holds names for the rows this file builds itself. The background, font family, font size and
// items rows come from CFlatMenuRows, and ApplyValue recognises them through that class.
constexpr char BackgroundCategory[] = "Background";
constexpr char BorderCategory[] = "Border";
constexpr char FontCategory[] = "Font";
constexpr char MiscellaneousCategory[] = "Miscellaneous";
constexpr char BorderColor[] = "Border Color";
constexpr char BorderStyle[] = "Border Style";
constexpr char BorderWidth[] = "Border Width";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char Underline[] = "Underline";
constexpr char TextColor[] = "Text Color";
constexpr char ButtonText[] = "Button Text";
constexpr char InitialText[] = "Initial Text";
constexpr char ShowButton[] = "Show Button";
} // namespace Rows
} // namespace

// Fills the grid from the members, the base class's rows first. The shared rows come from
// CFlatMenuRows, and each Append call there has its counterpart in ApplyValue: AppendBackground
// goes with ApplyBackground, AppendItems with ApplyItems.
void CWebGoMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(BackgroundCategory), BackgroundCategory));
    CFlatMenuRows::AppendBackground(page, *this, m_strBackgroundImage);

    page->Append(new wxPropertyCategory(wxGetTranslation(BorderCategory), BorderCategory));
    Colour(page, BorderColor, m_colBorder, _("Specifies the color of the border."));
    // The style is stored as its index; the page is written with its CSS
    // keyword whatever the language of the labels.
    Choice(page, BorderStyle,
           {wxTRANSLATE("None"), wxTRANSLATE("Dotted"), wxTRANSLATE("Dashed"), wxTRANSLATE("Solid"),
            wxTRANSLATE("Double"), wxTRANSLATE("Groove"), wxTRANSLATE("Ridge"), wxTRANSLATE("Inset"),
            wxTRANSLATE("Outset")},
           m_nBorderStyle, _("Specifies the style of the border."));
    wxPGProperty* width = Add(page, new wxIntProperty(wxGetTranslation(BorderWidth), BorderWidth, m_nBorderWidth),
                              _("Specifies the width of the border."));
    // The plain number row is given a spin control by hand here. The two attributes that follow
    // limit typed numbers as well as the arrows; ApplyValue clamps again with SpacingRange before
    // it stores the width.
    page->SetPropertyEditor(width, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(width, wxPG_ATTR_MIN, 0);
    page->SetPropertyAttribute(width, wxPG_ATTR_MAX, 99);

    page->SetPropertyHelpString(page->Append(new wxPropertyCategory(wxGetTranslation(FontCategory), FontCategory)),
                                _("The font used to display text in the object."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
    Add(page, new wxBoolProperty(wxGetTranslation(Underline), Underline, m_bUnderline),
        _("Specifies whether to use Underline style."));
    CFlatMenuRows::AppendFontFamily(page, m_strFontFamily);
    CFlatMenuRows::AppendFontSize(page, m_nFontSize);
    Colour(page, TextColor, m_colText, _("Specifies the text color."));

    page->Append(new wxPropertyCategory(wxGetTranslation(MiscellaneousCategory), MiscellaneousCategory));
    Add(page, new wxStringProperty(wxGetTranslation(ButtonText), ButtonText, m_strButtonText),
        _("Specifies the button text."));
    Add(page, new wxStringProperty(wxGetTranslation(InitialText), InitialText, m_strInitialText),
        _("Specifies the initial text displayed in the dropdown menu."));
    // Gets the menu and a pointer to its member, not just the array, so the row can be tied to
    // this menu.
    CFlatMenuRows::AppendItems(page, this, &CWebGoMenu::m_arrItems, _("The items in the go menu."));
    Add(page, new wxBoolProperty(wxGetTranslation(ShowButton), ShowButton, m_bShowButton),
        _("Indicates whether to display the button."));
    // Comes after the last Append, because only rows already in the grid can be shown or hidden.
    PropertyGridCleanup(page->GetGrid());
}

// In the go menu only the background rows depend on another setting, so the shared helper does the
// whole job. Null is accepted.
void CWebGoMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    CFlatMenuRows::ShowBackground(grid, *this);
}

// Offers the row to the base class, then to the shared background rows, then to the branches by
// name. Unlike the CSS menu it returns false for a row nobody knows, and the menu isn't marked as
// modified then.
bool CWebGoMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    // Test and action in one: true means that the row was a background row and its value has been
    // taken. Such a change marks the assets and is done; it never reaches the MoveTo step.
    if (CFlatMenuRows::ApplyBackground(property, *this, m_strBackgroundImage))
    {
        SetModifiedAssets(true);
        return true;
    }
    // Set by the rows that change the room the menu needs: items, border width, button text and
    // whether the button shows. The other branches leave it false.
    bool resize = false;
    // This condition has an effect too: for the items row it stores the edited items in m_arrItems
    // before the branch is entered.
    if (CFlatMenuRows::ApplyItems(property, m_arrItems))
        resize = true;
    else if (name == BorderColor)
        colour(m_colBorder);
    else if (name == BorderStyle)
        m_nBorderStyle = std::clamp(number, 0, 8);
    else if (name == BorderWidth)
    {
        m_nBorderWidth = std::clamp(number, SpacingRange.low, SpacingRange.high);
        resize = true;
    }
    else if (name == Bold)
        m_bBold = number != 0;
    else if (name == Italic)
        m_bItalic = number != 0;
    else if (name == Underline)
        m_bUnderline = number != 0;
    else if (name == CFlatMenuRows::FontFamily)
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
    else if (name == CFlatMenuRows::FontSize)
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
    else if (name == TextColor)
        colour(m_colText);
    else if (name == ButtonText)
    {
        // The button's label counts towards the size, so the menu is laid out again; the initial
        // text below sets no such flag.
        m_strButtonText = property->GetValueAsString();
        resize = true;
    }
    else if (name == InitialText)
        m_strInitialText = property->GetValueAsString();
    else if (name == ShowButton)
    {
        m_bShowButton = number != 0;
        resize = true;
    }
    else
        return false;
    // Only reached when a branch took the row, since the last else has already returned.
    SetModifiedAssets(true);
    if (resize)
        MoveTo(m_rect, m_pView);
    return true;
}

// Runs the items dialog on a copy of the items. False means that the user cancelled and m_arrItems
// is as before; true means that it was rebuilt from the dialog. No undo step is recorded in here.
bool CWebGoMenu::EditItems(wxWindow* parent)
{
    CNavigationBarItemsDlg dialog(parent, CNavigationBarItemsDlg::DialogId, _("Menu Items"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    // The dialog works on its own array, so Cancel needs nothing put back.
    dialog.m_arrItems = m_arrItems;
    dialog.Centre(wxBOTH);
    // Called by hand once the fields above are filled, the same order as for the slide menu's
    // dialog: fields, OnInitDialog, modal run, OnOK.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Has to run before dialog.m_arrItems is read below, so that the array holds what the user
    // left in the dialog.
    dialog.OnOK();
    // The go menu keeps a link's text, address and target.
    m_arrItems.Clear();
    // Splitting with 3 and joining again brings each item down to those three fields. The count
    // and order stay: five items in the dialog give five in the menu.
    for (const wxString& item : dialog.m_arrItems)
        m_arrItems.Add(MenuItemString::Join(MenuItemString::Split(item, 3)));
    // More, fewer or longer items can change the size, so the layout is redone in place, as
    // ApplyValue does for the items row.
    MoveTo(m_rect, m_pView);
    return true;
}
