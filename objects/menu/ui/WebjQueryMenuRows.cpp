// CWebjQueryMenu: the property inspector. It shows the menu's own font,
// items, layout, mode, orientation, paddings and sub-menu icon; none of the
// menu bar's theme and style rows.
#include "objects/menu/WebjQueryMenu.h"

#include "app/BriselApp.h"
#include "core/DialogHelpers.h"
#include "objects/menu/ui/MenuBarItemsProperty.h"
#include "objects/menu/ui/MenuRowHelpers.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

using MenuRowHelpers::IntValue;
using MenuRowHelpers::Add;
using MenuRowHelpers::kFontSizes;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
// Fills the property inspector for a jQuery menu and applies edited rows to its fields. The names
// below tie the two halves together: a row is created under one of them and ApplyValue picks the
// field by the same name. For most choice rows the position in the list is the stored number, so
// the order of the labels is part of the saved data. Font family and size are the exceptions and
// are read back as text. Edits to items, layout and padding finish with a MoveTo to the present
// rectangle.
constexpr char Font[] = "Font";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char Miscellaneous[] = "Miscellaneous";
constexpr char Items[] = "Items";
constexpr char Layout[] = "Layout";
constexpr char MenuMode[] = "Menu Mode";
constexpr char Orientation[] = "Orientation";
constexpr char Padding[] = "Padding";
constexpr char SubMenuIcon[] = "Sub Menu Icon";
} // namespace Rows

// Serves as both label and internal name of the padding rows. The order must match the values
// array in PopulatePropertyGrid and the sides array in ApplyValue, which are indexed alongside it.
const char* const kSides[] = {"top", "right", "bottom", "left"};

// Translates the labels and numbers them from 0 in the order given, so {"Horizontal", "Vertical"}
// yields the values 0 and 1.
wxPGChoices Choices(std::initializer_list<const char*> labels)
{
    wxPGChoices choices;
    int i = 0;
    for (const char* label : labels)
        choices.Add(wxGetTranslation(label), i++);
    return choices;
}

} // namespace

// Base rows come first, then the font group, then the rest. Stored numbers are clamped or reduced
// to a listed choice before they select one, so a value out of range still shows a valid entry.
void CWebjQueryMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);
    page->Append(new wxPropertyCategory(wxGetTranslation(Font), Font));
    // The category is looked up by its untranslated name, so this works in any interface language.
    page->SetPropertyHelpString(Font, _("The font used to display text in the object."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_FontBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_FontItalic),
        _("Specifies whether to use Italic style."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // Stays 0 when no face equals the stored name; the first face is then shown while the field
    // keeps its own name until the row is edited.
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == m_strFontFamily)
            font = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, font));
    wxPGChoices sizes;
    // A size missing from kFontSizes likewise shows the first entry and leaves m_nFontSize as it
    // is.
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        // The choice's value is only its index; the size itself is in the label, which is why
        // ApplyValue parses the text.
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size));

    page->Append(new wxPropertyCategory(wxGetTranslation(Miscellaneous), Miscellaneous));
    wxMenuBarItemsProperty* items = new wxMenuBarItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebMenuBar::m_Items);
    Add(page, items, _("The items in the menubar."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    // Gives the row the present items; ApplyValue takes the edited list from this same member.
    items->m_Items = m_Items;
    wxPGChoices layouts = Choices({"Horizontal", "Vertical"});
    Add(page, new wxEnumProperty(wxGetTranslation(Layout), Layout, layouts, m_Layout == 1 ? 1 : 0),
        _("Specifies the layout type."));
    wxPGChoices modes = Choices({"Standard Menu", "Context Menu"});
    Add(page, new wxEnumProperty(wxGetTranslation(MenuMode), MenuMode, modes, m_MenuMode == 1 ? 1 : 0),
        _("Specifies the menu type."));
    wxPGChoices orientations = Choices({"Bottom Right", "Bottom left", "Upper Right", "Upper left"});
    Add(page,
        new wxEnumProperty(wxGetTranslation(Orientation), Orientation, orientations, std::clamp(m_SubMenuDirection, 0, 3)),
        _("Specifies the orientation of the sub menu."));
    // With the text "<composed>" wxPropertyGrid builds the row's value from its children. The row
    // is read-only, so the paddings are changed through the four rows below it.
    wxPGProperty* group = new wxStringProperty(wxGetTranslation(Padding), Padding, wxS("<composed>"));
    group->ChangeFlag(wxPG_PROP_READONLY, true);
    Add(page, group, _("Specifies the padding of the buttons."));
    const int values[4] = {m_nPaddingTop, m_nPaddingRight, m_nPaddingBottom, m_nPaddingLeft};
    for (int i = 0; i < 4; ++i)
    {
        // As a child of the group the row gets a compound name, such as "Padding.top", which
        // ApplyValue takes apart again.
        wxPGProperty* row = page->AppendIn(group, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], values[i]));
        page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        MenuRowHelpers::Spin(page, row, SpacingRange);
    }
    // Offers the icon numbers 0 to 173. The limit 173 recurs in the clamp below and in ApplyValue,
    // and all three must change together.
    wxPGChoices icons;
    for (int i = 0; i < 174; ++i)
        icons.Add(wxString::Format("%d", i), i);
    Add(page, new wxEnumProperty(wxGetTranslation(SubMenuIcon), SubMenuIcon, icons, std::clamp(m_SubMenuIcon, 0, 173)));
}

// Writes one edited row into its field. Only a null property gives false.
bool CWebjQueryMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    bool refit = false;
    if (name == Bold)
        m_FontBold = number != 0;
    else if (name == Italic)
        m_FontItalic = number != 0;
    else if (name == FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
    }
    else if (name == FontSize)
    {
        // The number of this row is a list index, so the label is parsed instead: "12" gives 12.
        // Text without a leading number gives 0 and, like anything from 1000 up, leaves the size
        // unchanged.
        const int size = std::atoi(property->GetValueAsString().utf8_str());
        if (size > 0 && size < 1000)
            m_nFontSize = size;
    }
    else if (name == Layout)
    {
        m_Layout = number == 1 ? 1 : 0;
        refit = true;
    }
    else if (name == Orientation)
        m_SubMenuDirection = std::clamp(number, 0, 3);
    else if (name == Items)
    {
        // The cast guards the access to m_Items, which only this row type has.
        if (auto* row = dynamic_cast<wxMenuBarItemsProperty*>(property))
            m_Items = row->m_Items;
        refit = true;
    }
    else if (name == SubMenuIcon)
    {
        m_SubMenuIcon = std::clamp(number, 0, 173);
        // Called after the field is set, so that it works with the new icon number.
        UpdateFromStyle();
    }
    else if (name == MenuMode)
        m_MenuMode = number == 1 ? 1 : 0;
    else if (name.StartsWith(wxString(Padding) + wxS(".")))
    {
        // Cuts off the group name and the dot: "Padding" has 7 characters, so Mid(8) turns
        // "Padding.left" into "left".
        const wxString side = name.Mid(wxStrlen(Padding) + 1);
        int* sides[4] = {&m_nPaddingTop, &m_nPaddingRight, &m_nPaddingBottom, &m_nPaddingLeft};
        for (int i = 0; i < 4; ++i)
        {
            // Only the matching side is written, held within the same SpacingRange that the spin
            // control was given.
            if (side == kSides[i])
                *sides[i] = std::clamp(number, SpacingRange.low, SpacingRange.high);
        }
        refit = true;
    }
    // Runs after the field has its new value; the rectangle handed over is the one the menu
    // already has.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}
