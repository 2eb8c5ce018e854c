// CWebMenuBar: the property inspector and the items dialog, from the Items
// row and from the canvas's properties command.
//
// The four style categories show the same labels; each row has an internal
// name of its own ("Item Hover Text Color", ...), so that every row is
// found as itself in every language. Filling the rows changes nothing in
// the bar: a theme's settings are read when the theme is chosen.
#include "objects/menu/WebMenuBar.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "core/Resources.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/menu/ui/MenuBarItemsDlg.h"
#include "objects/menu/ui/MenuBarItemsProperty.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <wx/dir.h>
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
using MenuRowHelpers::Spin;
using MenuRowHelpers::MainWindow;
using MenuRowHelpers::kFontSizes;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
constexpr char Miscellaneous[] = "Miscellaneous";
constexpr char Style[] = "Style";
constexpr char Items[] = "Items";
constexpr char Layout[] = "Layout";
constexpr char Effect[] = "Effect";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char Opacity[] = "Opacity";
constexpr char Theme[] = "Theme";
constexpr char UseTheme[] = "Use jQuery UI Theme";
// The style rows' labels; their names are the style's prefix, a blank and
// the label.
constexpr char BackgroundMode[] = "Background Mode";
// These labels are never row names by themselves. StyleName joins them to a prefix, and ApplyValue
// compares them with what is left once the prefix is cut off.
constexpr char BackgroundColor[] = "Background Color";
constexpr char BackgroundImage[] = "Background Image";
constexpr char Bold[] = "Bold";
constexpr char BorderColor[] = "Border Color";
constexpr char BorderWidth[] = "Border Width";
constexpr char ButtonImage[] = "Button Image";
constexpr char Italic[] = "Italic";
constexpr char Padding[] = "Padding";
constexpr char TextAlignment[] = "Text Alignment";
constexpr char TextColor[] = "Text Color";
constexpr char Underline[] = "Underline";
} // namespace Rows

// The categories of the four styles and their internal name prefixes.
const char* const kStyleCategories[4] = {"Style Item", "Style Item Hover", "Style Sub Item", "Style Sub Item Hover"};
// The position is the style number s, which also indexes m_Font, m_BackgroundMode, the colour
// arrays and the border widths: 0 and 2 are the normal styles, 1 and 3 their hover styles. "Item"
// is also the start of "Item Hover", which ApplyValue has to allow for.
const char* const kStylePrefix[4] = {"Item", "Item Hover", "Sub Item", "Sub Item Hover"};
// This is the order of the rows, which differs from that of the padding arrays. An index into this
// list must go through kSideIndex before it is used on m_ItemPadding or m_SubItemPadding.
const char* const kSides[] = {"top", "right", "bottom", "left"};
// The side's place in the left, top, right, bottom arrays.
const int kSideIndex[] = {1, 2, 3, 0};

// StyleName(1, TextColor) gives "Item Hover Text Color". Filling, hiding and refreshing the rows
// all build the name here, so they agree on it.
wxString StyleName(int s, const char* row)
{
    return wxString(kStylePrefix[s]) + wxS(" ") + row;
}

// Writes to the target only when the row holds a valid colour; otherwise the target keeps its old
// one. That is why ApplyValue can ignore the result.
bool ColourValue(wxPGProperty* property, wxColour& into)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() != "wxColour")
        return false;
    // The value is first read into a local colour, so an invalid one never reaches the member.
    wxColour c;
    c << value;
    if (!c.IsOk())
        return false;
    into = c;
    return true;
}

// Numbers the choices from 0 in the order given, so {"None", "Fading", "Sliding"} become 0, 1 and
// 2. Those numbers are what the members store; moving a label changes the meaning of stored
// values.
wxPGChoices Choices(std::initializer_list<const char*> labels)
{
    wxPGChoices choices;
    int i = 0;
    for (const char* label : labels)
        choices.Add(wxGetTranslation(label), i++);
    return choices;
}

// The button pictures of the program, sorted.
wxArrayString ButtonPictures()
{
    wxArrayString names;
    wxDir dir(GetResourcesFolder() + wxS("/navbar"));
    // If the folder can't be opened the list is empty, and the button image rows are made without
    // choices.
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxS("*.*"), wxDIR_FILES); more; more = dir.GetNext(&name))
        names.Add(name);
    // A directory is read in no set order. Sorting keeps the entries in the same places each time.
    names.Sort();
    return names;
}

// A row that doesn't exist is passed over, so callers needn't know which styles have it. The
// recursion takes the four sides of a padding group along with the group.
void Show(wxPropertyGrid* grid, const wxString& name, bool show)
{
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        grid->HideProperty(row, !show, wxPG_RECURSE);
}
} // namespace

// Builds the rows from the members, then lets PropertyGridCleanup hide those that don't apply.
// Rows are made for every style even while a theme is in use, so later switches need only show or
// hide them.
void CWebMenuBar::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(Miscellaneous), Miscellaneous));
    wxMenuBarItemsProperty* items = new wxMenuBarItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebMenuBar::m_Items);
    Add(page, items, _("The items in the menubar."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    // The row gets its own copy of the items, which ApplyValue copies back after an edit.
    items->m_Items = m_Items;
    wxPGChoices layouts = Choices({"Horizontal", "Vertical"});
    Add(page, new wxEnumProperty(wxGetTranslation(Layout), Layout, layouts, m_Layout == 1 ? 1 : 0),
        _("Specifies the layout type."));
    wxPGChoices effects = Choices({"None", "Fading", "Sliding"});
    // An effect outside 0 to 2 would match no choice, so the nearest one is shown.
    Add(page, new wxEnumProperty(wxGetTranslation(Effect), Effect, effects, std::clamp(m_Effect, 0, 2)),
        _("Specifies the effect type."));

    page->Append(new wxPropertyCategory(wxGetTranslation(Style), Style));
    page->SetPropertyHelpString(Style, _("Style Properties."));
    // The bar has one font family row, and it stands for m_Font[0]. Bold, italic and underline are
    // kept per style instead.
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_Font[0].m_FontName);
    wxPGChoices fonts;
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == m_Font[0].m_FontName)
            font = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, font));
    wxPGChoices sizes;
    // A size missing from kFontSizes shows as the first entry, while m_FontSize keeps its value
    // until the row is edited.
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_FontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size));
    wxPGProperty* opacity = Add(page, new wxIntProperty(wxGetTranslation(Opacity), Opacity, m_Opacity),
                                _("Specifies the opacity of the sub menu."));
    // The same 0 to 100 is applied again in ApplyValue.
    Spin(page, opacity, 0, 100);
    wxPGChoices themes;
    themes.Add(UserDefinedLabel(), 0);
    const wxArrayString names = GetThemeNames();
    // Entry 0 is the user defined one, so the themes are shifted by one: names[0] has the value 1
    // and names[2] the value 3. A stored name that isn't in the list leaves 0 selected.
    int theme = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        themes.Add(names[i], static_cast<int>(i) + 1);
        if (names[i] == m_ThemeName)
            theme = static_cast<int>(i) + 1;
    }
    Add(page, new wxEnumProperty(wxGetTranslation(Theme), Theme, themes, theme),
        _("Specifies the theme for the menubar."));
    Add(page, new wxBoolProperty(wxGetTranslation(UseTheme), UseTheme, m_UseJQueryUITheme),
        _("Specifies whether to use the jQuery UI theme (as specified in Page Properties)."));

    const wxArrayString pictures = ButtonPictures();
    // The position of a label is the number stored in m_BackgroundMode, which PropertyGridCleanup
    // compares with ModeSolid, ModeImage and ModeButtonImage. The order here has to follow those
    // constants.
    wxPGChoices modes = Choices({"Solid", "Image", "Transparent", "ButtonImage"});
    wxPGChoices alignments = Choices({"Left", "Center", "Right"});
    for (int s = 0; s < 4; ++s)
    {
        page->Append(new wxPropertyCategory(wxGetTranslation(kStyleCategories[s]), kStyleCategories[s]));
        Add(page,
            new wxEnumProperty(wxGetTranslation(BackgroundMode), StyleName(s, BackgroundMode), modes,
                               std::clamp(m_BackgroundMode[s], 0, BackgroundModeCount - 1)),
            _("Specifies the fill effect."));
        // An unset colour is shown as white, since the row needs a valid one. The member stays
        // unset until the user picks a colour.
        Add(page,
            new wxColourPropertyVrn(wxGetTranslation(BackgroundColor), StyleName(s, BackgroundColor),
                                    m_BackgroundColor[s].IsOk() ? m_BackgroundColor[s] : *wxWHITE),
            _("Specifies the background color."));
        Add(page,
            new wxFileProperty(wxGetTranslation(BackgroundImage), StyleName(s, BackgroundImage), m_BackgroundImage[s]),
            _("Specifies the background image."));
        Add(page, new wxBoolProperty(wxGetTranslation(Bold), StyleName(s, Bold), m_Font[s].m_Bold));
        Add(page,
            new wxColourPropertyVrn(wxGetTranslation(BorderColor), StyleName(s, BorderColor),
                                    m_BorderColor[s].IsOk() ? m_BorderColor[s] : *wxBLACK),
            _("Specifies the color of the border."));
        wxPGProperty* border =
            Add(page, new wxIntProperty(wxGetTranslation(BorderWidth), StyleName(s, BorderWidth), m_BorderWidth[s]),
                _("Specifies the width of the border."));
        Spin(page, border, SpacingRange);
        // Button pictures exist for the item and its hover state only; the two sub item styles get
        // no such row.
        if (s <= 1)
        {
            const wxString& current = s == 0 ? m_ButtonImage : m_ButtonImageHover;
            // A picture that is no longer in the folder, or was never set, shows as the first one
            // in the list. The stored name isn't changed by that.
            const int index = pictures.Index(current);
            Add(page,
                new wxNavigationBarImageProperty(wxGetTranslation(ButtonImage), StyleName(s, ButtonImage), pictures,
                                                 index == wxNOT_FOUND ? 0 : index),
                _("Specifies the image use for the button."));
        }
        Add(page, new wxBoolProperty(wxGetTranslation(Italic), StyleName(s, Italic), m_Font[s].m_Italic),
            _("Specifies whether to use Italic style."));
        // Padding and alignment have one setting for each pair of normal and hover style, so the
        // rows appear under the normal style alone.
        if (s == 0 || s == 2)
        {
            const int* padding = s == 0 ? m_ItemPadding : m_SubItemPadding;
            // The "<composed>" value makes the grid write the group's text from its four sides.
            wxPGProperty* group = new wxStringProperty(wxGetTranslation(Padding), StyleName(s, Padding), wxS("<composed>"));
            group->ChangeFlag(wxPG_PROP_READONLY, true);
            Add(page, group, _("Specifies the padding of the menu items."));
            for (int i = 0; i < 4; ++i)
            {
                // kSideIndex turns the row order into the array order: "top" is row 0 and reads
                // padding[1], while "left" is row 3 and reads padding[0].
                wxPGProperty* row = page->AppendIn(
                    group, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], padding[kSideIndex[i]]));
                Spin(page, row, SpacingRange);
            }
            page->Collapse(group);
            Add(page,
                new wxEnumProperty(wxGetTranslation(TextAlignment), StyleName(s, TextAlignment),
                                   alignments,
                                   std::clamp(s == 0 ? m_ItemTextAlign : m_SubItemTextAlign, 0, 2)),
                _("Sets the horizontal alignment of the text."));
        }
        Add(page,
            new wxColourPropertyVrn(wxGetTranslation(TextColor), StyleName(s, TextColor),
                                    m_TextColor[s].IsOk() ? m_TextColor[s] : *wxBLACK),
            _("Specifies the text color."));
        Add(page, new wxBoolProperty(wxGetTranslation(Underline), StyleName(s, Underline), m_Font[s].m_Underline),
            _("Specifies whether to use Underline style."));
    }
    // This comes last because it finds the rows by name; a row added after it would stay visible
    // whatever the theme or mode.
    PropertyGridCleanup(page->GetGrid());
}

// Sets which style rows can be seen, from the theme and each style's background mode. It changes
// no values, so it can be called after any edit that touches either of them.
void CWebMenuBar::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    const bool own = !UsesTheme();
    for (int s = 0; s < 4; ++s)
    {
        wxPGProperty* category = grid->GetPropertyByName(kStyleCategories[s]);
        if (!category)
            continue;
        // Showing a category with recursion also brings back rows that an earlier mode had hidden.
        // The calls below must therefore follow it and hide them again.
        grid->HideProperty(category, !own, wxPG_RECURSE);
        if (!own)
            continue;
        // In ModeImage, for example, the image row is shown and the colour row hidden, and the
        // button image row is hidden as well. In a mode that is none of the three tested here, all
        // of these are hidden.
        const int m = m_BackgroundMode[s];
        Show(grid, StyleName(s, BackgroundColor), m == ModeSolid);
        Show(grid, StyleName(s, BackgroundImage), m == ModeImage);
        if (s == 0)
        {
            Show(grid, StyleName(s, TextAlignment), true);
            // With a button picture the item's padding and border rows go away, while its text
            // alignment stays.
            Show(grid, StyleName(s, Padding), m != ModeButtonImage);
        }
        if (s <= 1)
        {
            Show(grid, StyleName(s, BorderColor), m != ModeButtonImage);
            Show(grid, StyleName(s, BorderWidth), m != ModeButtonImage);
            Show(grid, StyleName(s, ButtonImage), m == ModeButtonImage);
        }
    }
}

// Reads the chosen theme's settings into the bar, then brings the rows into line with them.
// Without a theme nothing is read and nothing changes; without a grid just the members are loaded.
void CWebMenuBar::LoadThemeData(wxPropertyGrid* grid)
{
    if (!UsesTheme())
        return;
    // The path is built from m_ThemeName, so the name has to be set before this function is
    // called.
    LoadThemeDataFrom(GetResourcesFolder() + wxS("/menubar/") + m_ThemeName + wxS("/themedata.ini"));
    if (!grid)
        return;
    using namespace Rows;
    // Setting the value on the property itself raises no change event, so ApplyValue isn't entered
    // again for it. The flag renews an editor that is open on the row.
    auto set = [grid](const wxString& name, const wxVariant& value) {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            row->SetValue(value, nullptr, wxPG_SETVAL_REFRESH_EDITOR);
    };
    // An unset colour is skipped, and the row keeps the one it shows.
    auto colour = [&set](const wxString& name, const wxColour& c) {
        if (c.IsOk())
        {
            wxVariant value;
            value << c;
            set(name, value);
        }
    };
    // These rows are hidden while the theme is in use. Filling them now means they show the bar's
    // current values if the user later goes back to his own style.
    colour(StyleName(0, BorderColor), m_BorderColor[0]);
    set(StyleName(0, BorderWidth), wxVariant(static_cast<long>(m_BorderWidth[0])));
    colour(StyleName(0, BackgroundColor), m_BackgroundColor[0]);
    colour(StyleName(0, TextColor), m_TextColor[0]);
    set(StyleName(0, Bold), wxVariant(m_Font[0].m_Bold));
    set(StyleName(0, Italic), wxVariant(m_Font[0].m_Italic));
    set(StyleName(0, Underline), wxVariant(m_Font[0].m_Underline));
    // The sides are addressed by their full names, so the last round sets "Item Padding.left" from
    // m_ItemPadding[0]. The casts are there because an integer row holds a long.
    for (int i = 0; i < 4; ++i)
        set(StyleName(0, Padding) + wxS(".") + kSides[i], wxVariant(static_cast<long>(m_ItemPadding[kSideIndex[i]])));
}

// Stores one edited row and updates the rows that depend on it. The plain names are tested first;
// whatever is left is taken as a style row. The result is true once the property is known to
// exist, even if no branch matches.
bool CWebMenuBar::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    // The grid can be null here. The uses below either test it or hand it to functions that return
    // early on null.
    wxPropertyGrid* grid = property->GetGrid();
    bool refit = false;
    if (name == Theme)
    {
        const wxString text = property->GetValueAsString();
        // The choice is told by its text, not its number. The label of the first entry is swapped
        // for the fixed UserDefined value, so the stored name doesn't depend on the language.
        m_ThemeName = text == UserDefinedLabel() ? wxString(UserDefined) : StoredThemeName(text);
        // A menubar theme and the jQuery UI theme exclude each other. Choosing one here switches
        // the other off, both in the member and in its row; the UseTheme branch does the reverse.
        if (m_ThemeName != UserDefined)
        {
            m_UseJQueryUITheme = false;
            if (grid)
                if (wxPGProperty* row = grid->GetPropertyByName(UseTheme))
                    row->SetValue(wxVariant(false));
        }
        PropertyGridCleanup(grid);
        LoadThemeData(grid);
        SetModifiedAssets(true);
        refit = true;
    }
    else if (name == Items)
    {
        if (auto* row = dynamic_cast<wxMenuBarItemsProperty*>(property))
            m_Items = row->m_Items;
        refit = true;
    }
    else if (name == Layout)
    {
        m_Layout = number == 1 ? 1 : 0;
        refit = true;
    }
    else if (name == Effect)
        m_Effect = std::clamp(number, 0, 2);
    else if (name == FontFamily)
    {
        const wxString face = property->GetValueAsString();
        // An empty text would lose the font, so the old family stays.
        if (!face.empty())
            m_Font[0].m_FontName = face;
        refit = true;
    }
    else if (name == FontSize)
    {
        // The row's number is only a position in the list, so the size is read from its text: "12"
        // gives 12. Text without a number gives 0, which the range check below rejects.
        const int size = std::atoi(property->GetValueAsString().utf8_str());
        if (size > 0 && size < 1000)
            m_FontSize = size;
        refit = true;
    }
    else if (name == UseTheme)
    {
        SetModifiedAssets(true);
        // The work below is done only when the setting goes from off to on. Switching it off, or
        // setting it on again, just stores the value.
        const bool was = m_UseJQueryUITheme;
        m_UseJQueryUITheme = number != 0;
        if (!was && m_UseJQueryUITheme)
        {
            // The theme name is cleared before UpdateFromStyle, so the call sees the bar without a
            // menubar theme. The rows are filled after it, from whatever the members then hold.
            m_ThemeName = UserDefined;
            UpdateFromStyle();
            if (grid)
            {
                for (int s = 0; s < 4; ++s)
                {
                    if (wxPGProperty* row = grid->GetPropertyByName(StyleName(s, BorderWidth)))
                        row->SetValue(wxVariant(static_cast<long>(m_BorderWidth[s])));
                    const std::pair<const char*, wxColour*> colours[] = {
                        {BorderColor, &m_BorderColor[s]}, {BackgroundColor, &m_BackgroundColor[s]}, {TextColor, &m_TextColor[s]}};
                    for (const auto& [label, colour] : colours)
                    {
                        wxPGProperty* row = grid->GetPropertyByName(StyleName(s, label));
                        if (row && colour->IsOk())
                        {
                            wxVariant value;
                            value << *colour;
                            row->SetValue(value);
                        }
                    }
                }
                // 0 is the user defined entry, which PopulatePropertyGrid puts first in the theme
                // list.
                if (wxPGProperty* row = grid->GetPropertyByName(Theme))
                    row->SetValue(wxVariant(0L));
            }
            PropertyGridCleanup(grid);
        }
    }
    else if (name == Opacity)
        m_Opacity = std::clamp(number, 0, 100);
    else
    {
        // The style rows.
        for (int s = 0; s < 4; ++s)
        {
            // "Item Hover Text Color" also starts with "Item ". For s = 0 the rest is "Hover Text
            // Color" and the loop goes on; for s = 1 the rest is "Text Color", which matches
            // below. The sub item names begin with "Sub ", so they never match the first two
            // prefixes.
            const wxString prefix = wxString(kStylePrefix[s]) + wxS(" ");
            if (!name.StartsWith(prefix))
                continue;
            const wxString row = name.Mid(prefix.length());
            // A longer prefix ("Item Hover ") is also tried.
            if (row.StartsWith(wxS("Hover ")))
                continue;
            if (row == ButtonImage)
            {
                SetModifiedAssets(true);
                const wxString picture = property->GetValueAsString();
                if (s == 0)
                {
                    // The name is stored before LoadButtonImage is called, and the refit follows
                    // the loading. The hover picture is only stored by name.
                    m_ButtonImage = picture;
                    LoadButtonImage();
                    refit = true;
                }
                else if (s == 1)
                    m_ButtonImageHover = picture;
                PropertyGridCleanup(grid);
            }
            else if (row == BackgroundColor)
                ColourValue(property, m_BackgroundColor[s]);
            else if (row == BackgroundMode)
            {
                m_BackgroundMode[s] = std::clamp(number, 0, BackgroundModeCount - 1);
                // The new mode must already be in the member, since the visible rows are worked
                // out from it.
                PropertyGridCleanup(grid);
            }
            else if (row == BackgroundImage)
            {
                m_BackgroundImage[s] = property->GetValue().GetString();
                // Dropping the cached image keeps the picture of the old file from being used
                // again. The cache belongs to the item style, so the other three have nothing to
                // drop.
                if (s == 0)
                    m_ItemBackgroundCache = wxImage();
                SetModifiedAssets(true);
            }
            else if (row == BorderColor)
                ColourValue(property, m_BorderColor[s]);
            else if (row == BorderWidth)
                m_BorderWidth[s] = std::clamp(number, SpacingRange.low, SpacingRange.high);
            else if (row == Bold)
                m_Font[s].m_Bold = number != 0;
            else if (row == Italic)
                m_Font[s].m_Italic = number != 0;
            else if (row == Underline)
                m_Font[s].m_Underline = number != 0;
            else if (row == TextColor)
                ColourValue(property, m_TextColor[s]);
            else if (row == TextAlignment)
            {
                if (s == 0)
                    m_ItemTextAlign = std::clamp(number, 0, 2);
                else if (s == 2)
                    m_SubItemTextAlign = std::clamp(number, 0, 2);
            }
            else if (row.StartsWith(wxString(Padding) + wxS(".")) && (s == 0 || s == 2))
            {
                // Cuts off "Padding" and the dot, 8 characters. For "Sub Item Padding.left" that
                // leaves "left", which is row 3, so the number goes to m_SubItemPadding[0].
                const wxString side = row.Mid(wxStrlen(Padding) + 1);
                int* padding = s == 0 ? m_ItemPadding : m_SubItemPadding;
                for (int i = 0; i < 4; ++i)
                {
                    if (side == kSides[i])
                        padding[kSideIndex[i]] = std::clamp(number, SpacingRange.low, SpacingRange.high);
                }
                // Only the padding of the bar's own items leads to MoveTo; that of the sub items
                // doesn't.
                refit = s == 0;
            }
            // The prefix has settled the style by now, so the remaining ones needn't be tried,
            // even if no row matched.
            break;
        }
    }
    // One call after the branch has finished, with the rectangle the bar already has, so MoveTo
    // works with the new values.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}

// The dialog gets a copy of the items, and the bar takes it back on OK alone. Undo is left to the
// caller.
bool CWebMenuBar::EditItems(wxWindow* parent)
{
    CMenuBarItemsDlg dialog(parent, CMenuBarItemsDlg::DialogId, _("Menu Items"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrItems = m_Items;
    dialog.Centre(wxBOTH);
    // Called by hand once the document, page item and items are in place, so that the dialog can
    // start from them.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Must come before m_arrItems is read: the modal loop has ended by then, and the dialog's own
    // OK step is run from here.
    dialog.OnOK();
    m_Items = dialog.m_arrItems;
    MoveTo(m_rect, m_pView);
    return true;
}

void CWebMenuBar::OnEditProperties()
{
    // One undo step when the items changed.
    CPageChange change(m_pDoc, m_pPageItem);
    // The change object already exists when the dialog opens. If the user cancels, the function
    // leaves without Commit.
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}
