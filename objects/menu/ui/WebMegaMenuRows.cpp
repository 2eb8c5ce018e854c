// CWebMegaMenu: the property inspector and the button list dialog, from
// the Items row and from the canvas's properties command.
//
// Rows that show the same label ("Padding", "Icon Index") have internal
// names of their own, so that each is found as itself in every language.
#include "objects/menu/WebMegaMenu.h"

#include "app/BriselApp.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/menu/ui/MegaMenuItemsDlg.h"
#include "objects/menu/ui/MegaMenuItemsProperty.h"
#include "objects/menu/ui/MenuRowHelpers.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using MenuRowHelpers::IntValue;
using MenuRowHelpers::Add;
using MenuRowHelpers::Spin;
using MenuRowHelpers::MainWindow;
using MenuRowHelpers::kFontSizes;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
// Categories
constexpr char Buttons[] = "Buttons";
constexpr char Font[] = "Font";
constexpr char Miscellaneous[] = "Miscellaneous";
constexpr char Links[] = "Links";
constexpr char SubMenu[] = "Sub Menu";
// Rows
constexpr char ButtonIconIndex[] = "Buttons Icon Index"; // label "Icon Index"
constexpr char IconOffset[] = "Icon Offset";
constexpr char ButtonPadding[] = "Buttons Padding"; // label "Padding"
constexpr char Spacing[] = "Spacing";
// A row without a label note uses its constant twice: as the key for the translated label and as
// the name that ApplyValue compares with. Changing the text therefore changes both.
constexpr char ButtonBold[] = "Button Bold";
constexpr char ButtonItalic[] = "Button Italic";
constexpr char ButtonUnderline[] = "Button Underline";
constexpr char CategoryBold[] = "Category Bold";
constexpr char CategoryItalic[] = "Category Italic";
constexpr char CategoryUnderline[] = "Category Underline";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char LinkBold[] = "Link Bold";
constexpr char LinkItalic[] = "Link Italic";
constexpr char LinkUnderline[] = "Link Underline";
constexpr char Items[] = "Items";
constexpr char Animation[] = "Animation";
constexpr char ActiveState[] = "Use Active State Style for Current Page";
constexpr char LinkPadding[] = "Links Padding";      // label "Padding"
constexpr char SubMenuIconIndex[] = "Sub Menu Icon Index"; // label "Icon Index"
constexpr char SubMenuPadding[] = "Sub Menu Padding"; // label "Padding"
} // namespace Rows

// This order is shared by the value lists passed to Padding, the pointers in ApplyValue's SGroup
// table and the index PaddingSide returns. A reordering has to be made in all of them, or an edit
// lands on the wrong side.
const char* const kSides[] = {"top", "right", "bottom", "left"};

void Category(wxPropertyGridPage* page, const char* name)
{
    page->Append(new wxPropertyCategory(wxGetTranslation(name), name));
}

void Bool(wxPropertyGridPage* page, const char* name, bool value)
{
    Add(page, new wxBoolProperty(wxGetTranslation(name), name, value));
}

// Builds one group row with four children. The property grid reports a child's name as the group's
// name, a dot and the side, which is the form PaddingSide takes apart. The values must come in the
// order top, right, bottom, left.
void Padding(wxPropertyGridPage* page, const char* name, const wxString& help, const int (&values)[4])
{
    // With the value "<composed>" the grid forms the group's text from its children, so the four
    // numbers show even while the group is closed.
    wxPGProperty* group = Add(page, new wxStringProperty(_("Padding"), name, wxS("<composed>")), help);
    // The flag goes on the group alone: its composed text can't be typed over, while the four
    // sides still take edits.
    group->ChangeFlag(wxPG_PROP_READONLY, true);
    for (int i = 0; i < 4; ++i)
    {
        wxPGProperty* row = page->AppendIn(group, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], values[i]));
        Spin(page, row, SpacingRange);
    }
}

// Label and value are the same number, so the value of the enum row is the icon index itself and
// needs no conversion in ApplyValue.
wxPGChoices IconChoices()
{
    wxPGChoices choices;
    for (int i = 0; i < kIconNameCount; ++i)
        choices.Add(wxString::Format("%d", i), i);
    return choices;
}

// The side of a padding child ("Buttons Padding.left"), or -1.
int PaddingSide(const wxString& name, const char* group)
{
    // The dot belongs to the prefix, so the group row itself doesn't match. For "Buttons
    // Padding.left" the prefix is 16 characters long, the rest is "left" and the result is 3.
    const wxString prefix = wxString(group) + ".";
    if (!name.StartsWith(prefix))
        return -1;
    const wxString side = name.Mid(prefix.length());
    for (int i = 0; i < 4; ++i)
    {
        if (side == kSides[i])
            return i;
    }
    return -1;
}
} // namespace

// Fills the page from the members without changing them. Every name used here for a row of this
// class has its counterpart in ApplyValue, so a new row needs a branch there as well.
void CWebMegaMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);
    wxPGChoices icons = IconChoices();

    Category(page, Buttons);
    // A stored index outside the list would match no choice, so the nearest valid one is shown.
    // The member keeps its own value until the row is edited.
    Add(page, new wxEnumProperty(_("Icon Index"), ButtonIconIndex, icons,
                                 std::clamp(m_nButtonIconIndex, 0, kIconNameCount - 1)));
    // ApplyValue clamps to the same -999 to 999; the two ranges have to be changed together.
    wxPGProperty* offset = Add(page, new wxIntProperty(wxGetTranslation(IconOffset), IconOffset, m_nButtonIconOffset),
                               _("Specifies the offset of the button icon."));
    Spin(page, offset, -999, 999);
    Padding(page, ButtonPadding, _("Specifies the padding of the buttons."),
            {m_nButtonPaddingTop, m_nButtonPaddingRight, m_nButtonPaddingBottom, m_nButtonPaddingLeft});
    wxPGProperty* spacing = Add(page, new wxIntProperty(wxGetTranslation(Spacing), Spacing, m_nButtonSpacing),
                                _("Specifies the spacing between buttons."));
    Spin(page, spacing, SpacingRange);

    Category(page, Font);
    Bool(page, ButtonBold, m_bButtonBold);
    Bool(page, ButtonItalic, m_bButtonItalic);
    Bool(page, ButtonUnderline, m_bButtonUnderline);
    Bool(page, CategoryBold, m_bCategoryBold);
    Bool(page, CategoryItalic, m_bCategoryItalic);
    Bool(page, CategoryUnderline, m_bCategoryUnderline);
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // The first face is the fallback: if the stored family isn't among the faces, entry 0 is shown
    // while m_strFontFamily stays as it is.
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        // The value of a choice is merely its position in this list, which says nothing about the
        // face once the list differs. The face itself has to be taken from the row's text.
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == m_strFontFamily)
            font = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, fonts.GetCount() ? font : 0));
    wxPGChoices sizes;
    // As with the faces, a size that isn't in kFontSizes shows as the first entry and the member
    // is left alone.
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size));
    Bool(page, LinkBold, m_bLinkBold);
    Bool(page, LinkItalic, m_bLinkItalic);
    Bool(page, LinkUnderline, m_bLinkUnderline);

    Category(page, Miscellaneous);
    wxMegaMenuItemsProperty* items = new wxMegaMenuItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebMegaMenu::m_arrItems);
    // The row works on its own copy of the items. ApplyValue copies that list back, so the menu
    // doesn't change merely because the row exists.
    items->m_arrItems = m_arrItems;
    Add(page, items, _("The items in the mega menu."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    wxPGChoices animations;
    animations.Add(_("None"), 0);
    animations.Add(_("Fade"), 1);
    // A stored value other than 1 shows as "None", the same reading that ApplyValue uses when it
    // stores the choice.
    Add(page, new wxEnumProperty(wxGetTranslation(Animation), Animation, animations, m_nAnimation == 1 ? 1 : 0),
        _("Specifies whether to use animation for the drop down menu."));
    Add(page, new wxBoolProperty(wxGetTranslation(ActiveState), ActiveState, m_bUseActiveStateStyle),
        _("Use hover state style to indicate the current page."));

    Category(page, Links);
    Padding(page, LinkPadding, _("Specifies the padding of links."),
            {m_nLinkPaddingTop, m_nLinkPaddingRight, m_nLinkPaddingBottom, m_nLinkPaddingLeft});

    Category(page, SubMenu);
    Add(page, new wxEnumProperty(_("Icon Index"), SubMenuIconIndex, icons,
                                 std::clamp(m_nSubMenuIconIndex, 0, kIconNameCount - 1)));
    Padding(page, SubMenuPadding, _("Specifies the padding of sub items."),
            {m_nSubMenuPaddingTop, m_nSubMenuPaddingRight, m_nSubMenuPaddingBottom, m_nSubMenuPaddingLeft});
}

// Takes one edited row into its member. The base class is asked first, then the name picks the
// branch. After those checks the result is true, also for a name that matches no branch.
bool CWebMegaMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    // Read once for all branches, before the kind of row is known. The branches for the face, the
    // font size and the items don't use it.
    const int number = IntValue(property);
    // Branches set this when their value calls for MoveTo at the end, so that the call comes once
    // and after the member has been written.
    bool refit = false;
    if (name == FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
    }
    else if (name == FontSize)
    {
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
        refit = true;
    }
    else if (name == ButtonBold)
    {
        m_bButtonBold = number != 0;
        refit = true;
    }
    else if (name == ButtonItalic)
        m_bButtonItalic = number != 0;
    else if (name == ButtonUnderline)
        m_bButtonUnderline = number != 0;
    else if (name == CategoryBold)
        m_bCategoryBold = number != 0;
    else if (name == CategoryItalic)
        m_bCategoryItalic = number != 0;
    else if (name == CategoryUnderline)
        m_bCategoryUnderline = number != 0;
    else if (name == LinkBold)
        m_bLinkBold = number != 0;
    else if (name == LinkItalic)
        m_bLinkItalic = number != 0;
    else if (name == LinkUnderline)
        m_bLinkUnderline = number != 0;
    else if (name == Animation)
        m_nAnimation = number == 1 ? 1 : 0;
    else if (name == Spacing)
    {
        // The limits are applied here too, so the member stays within SpacingRange whatever way
        // the number reached the row.
        m_nButtonSpacing = std::clamp(number, SpacingRange.low, SpacingRange.high);
        refit = true;
    }
    else if (name == ButtonIconIndex)
    {
        // The index is stored before UpdateFromStyle runs, so that the call finds the new value in
        // place.
        m_nButtonIconIndex = std::clamp(number, 0, kIconNameCount - 1);
        UpdateFromStyle();
    }
    else if (name == SubMenuIconIndex)
        m_nSubMenuIconIndex = std::clamp(number, 0, kIconNameCount - 1);
    else if (name == IconOffset)
        m_nButtonIconOffset = std::clamp(number, -999, 999);
    else if (name == ActiveState)
        m_bUseActiveStateStyle = number != 0;
    else if (name == Items)
    {
        // The cast gives null for a row of another type, and the items then stay as they are.
        if (auto* row = dynamic_cast<wxMegaMenuItemsProperty*>(property))
            m_arrItems = row->m_arrItems;
        refit = true;
    }
    else
    {
        // Ties each group name to the addresses of this object's four members, so one loop serves
        // twelve rows. "Links Padding.left" gives -1 for the first group and 3 for the second, so
        // the number goes to m_nLinkPaddingLeft and no refit follows.
        struct SGroup
        {
            const char* name;
            int* sides[4]; // top, right, bottom, left
            bool refit;
        } const groups[] = {
            {ButtonPadding,
             {&m_nButtonPaddingTop, &m_nButtonPaddingRight, &m_nButtonPaddingBottom, &m_nButtonPaddingLeft},
             true},
            {LinkPadding, {&m_nLinkPaddingTop, &m_nLinkPaddingRight, &m_nLinkPaddingBottom, &m_nLinkPaddingLeft}, false},
            {SubMenuPadding,
             {&m_nSubMenuPaddingTop, &m_nSubMenuPaddingRight, &m_nSubMenuPaddingBottom, &m_nSubMenuPaddingLeft},
             false},
        };
        for (const SGroup& group : groups)
        {
            const int side = PaddingSide(name, group.name);
            if (side < 0)
                continue;
            *group.sides[side] = std::clamp(number, SpacingRange.low, SpacingRange.high);
            // Of the three groups, just the button padding asks for MoveTo. The loop can stop here
            // because the group names differ and a row belongs to one of them at most.
            refit = group.refit;
            break;
        }
    }
    // MoveTo gets the rectangle the object already has; the call is made for the changed values,
    // not for a new position.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}

// Edits a copy of the items in the dialog and takes it over on OK. It makes no undo step itself;
// that is left to the caller, as in OnEditProperties.
bool CWebMegaMenu::EditItems(wxWindow* parent)
{
    CMegaMenuItemsDlg dialog(parent, CMegaMenuItemsDlg::DialogId, _("Mega Menu Items"));
    // The dialog's fields are filled before OnInitDialog is called by hand below, so that it
    // starts from this menu's document, page item and items.
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrItems = m_arrItems;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    // Any result but OK leaves m_arrItems untouched, as the dialog changed its own list.
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // OnOK is called here, after the modal loop has ended, and has to come before the dialog's
    // list is read.
    dialog.OnOK();
    m_arrItems = dialog.m_arrItems;
    MoveTo(m_rect, m_pView);
    return true;
}

void CWebMegaMenu::OnEditProperties()
{
    // One undo step when the buttons changed.
    CPageChange change(m_pDoc, m_pPageItem);
    // The change object is made before the items are edited, so it spans the whole edit. On cancel
    // the function returns without Commit.
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}
