// CWebSlideMenu: the property inspector and the tree dialog, from the Items
// row and from the canvas's properties command.
//
// The four style categories show the same labels ("Bold", "Margin", ...):
// each row has an internal name of its own ("Header Hover Bold"), so that
// the grid holds one row per name and ApplyValue finds each as itself in
// every language.
#include "objects/menu/WebSlideMenu.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/SlideMenuItemsDlg.h"
#include "objects/menu/ui/SlideMenuItemsProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>

using MenuRowHelpers::Spin;
using MenuRowHelpers::MainWindow;
using MenuRowHelpers::kFontSizes;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
// These texts do two jobs: wxGetTranslation turns them into the label the user sees, and
// untranslated they are the row's internal name, which ApplyValue compares with. Changing one
// changes the row and its lookup together, but the label then needs a translation under the new
// text.
constexpr char Miscellaneous[] = "Miscellaneous";
constexpr char AnimationRow[] = "Animation";
constexpr char BorderWidth[] = "Border Width";
constexpr char ExpandOnHover[] = "Expand on Hover";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char Items[] = "Items";
constexpr char SingleExpand[] = "Single Expand";
constexpr char Uppercase[] = "Enable Uppercase Folder Names";
constexpr char CurrentPage[] = "Use Hover Style for Current Page";
constexpr char UseTheme[] = "Use jQuery UI Theme";
} // namespace Rows

// The order matters: the margins and paddings in PopulatePropertyGrid and ApplyValue are listed as
// top, right, bottom, left too, and Side returns an index into this table. The untranslated words
// are also the names of the child rows.
const char* const kSides[] = {"top", "right", "bottom", "left"};

// The four style categories: the category's name, the prefix of its rows'
// internal names and whether it has margins and paddings.
struct SStyle
{
    // Stored untranslated; PopulatePropertyGrid translates it for the label and uses it unchanged
    // as the category's internal name.
    const char* category;
    const char* prefix;
    // Chooses the help text of the Text Color row and nothing else.
    bool header;
    // False for the two hover styles, whose margins and paddings in the fields arrays are empty.
    // Test it before using those.
    bool spacing;
};
// Entry s here goes with entry s of the fields array in PopulatePropertyGrid and of the one in
// ApplyValue. Both loops run to the size of this table, so a style added or moved here needs the
// same change in both arrays; a missing entry would be read past the end.
const SStyle kStyles[] = {{wxTRANSLATE("Header Style"), "Header", true, true},
                          {wxTRANSLATE("Header Hover Style"), "Header Hover", true, false},
                          {wxTRANSLATE("Item Style"), "Item", false, true},
                          {wxTRANSLATE("Item Hover Style"), "Item Hover", false, false}};

// Builds the internal name from untranslated parts: the prefix "Header Hover" and the label "Bold"
// give "Header Hover Bold". PopulatePropertyGrid and ApplyValue both go through it, so the two
// spell a style's rows alike.
wxString RowName(const SStyle& style, const char* label)
{
    return wxString(style.prefix) + " " + label;
}

// Reads a row as a number whatever its kind: a bool gives 1 or 0, and a long, which is also what
// an enum row holds, gives itself. Other rows are read through their text, and a text without a
// number leaves 0.
long IntValue(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() == "bool")
        return value.GetBool() ? 1 : 0;
    if (value.GetType() == "long")
        return value.GetLong();
    long number = 0;
    property->GetValueAsString().ToLong(&number);
    return number;
}

// Append hands the row over to the page, which owns it from then on. The returned pointer is for
// further settings, not for deleting.
wxPGProperty* Add(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help)
{
    page->Append(row);
    page->SetPropertyHelpString(row, help);
    return row;
}

// Makes a parent row with four child rows, one for each side. The property grid treats the value
// "<composed>" of a string property specially: the parent's text is put together from the
// children's values.
void Composed(wxPropertyGridPage* page, const wxString& label, const wxString& name, const wxString& help,
              const int (&values)[4])
{
    wxPGProperty* group = new wxStringProperty(label, name, wxS("<composed>"));
    // The parent's text can't be typed into, so a side is changed through its own child row.
    group->ChangeFlag(wxPG_PROP_READONLY, true);
    Add(page, group, help);
    for (int i = 0; i < 4; ++i)
    {
        // The child is named by its side alone, and the grid puts the parent's name and a dot
        // before it: "left" below "Header Margin" is found as "Header Margin.left". The clamp
        // affects what is shown, not the menu's member: a stored 120 appears as 99.
        wxPGProperty* row =
            page->AppendIn(group, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], std::clamp(values[i], 0, 99)));
        Spin(page, row, SpacingRange);
    }
}

// The side of a child of the composed row name ("Header Margin.left"), or -1.
int Side(const wxString& row, const wxString& name)
{
    // With the dot, the parent row itself doesn't match and gives -1. For "Header Margin.left" and
    // the name "Header Margin" the rest is "left", which gives 3.
    const wxString prefix = name + ".";
    if (!row.StartsWith(prefix))
        return -1;
    const wxString side = row.Mid(prefix.length());
    for (int i = 0; i < 4; ++i)
    {
        if (side == kSides[i])
            return i;
    }
    return -1;
}

// The leading whole number of a text ("12" gives 12, "x" gives 0).
int LeadingInt(const wxString& text)
{
    long value = 0;
    wxString digits;
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // A sign is kept as the first character, so "-5" gives -5; ApplyValue then refuses it as a
    // font size.
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        digits += text[i++];
    // Nine characters at most, the sign included, so the result is at most 999999999 and fits an
    // int. Reading stops at the first other character: "12 px" gives 12.
    while (i < text.length() && text[i] >= '0' && text[i] <= '9' && digits.length() < 9)
        digits += text[i++];
    // With no digits, or a sign alone, the conversion fails and the value stays 0.
    digits.ToLong(&value);
    return static_cast<int>(value);
}
} // namespace

void CWebSlideMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(Miscellaneous), Miscellaneous));
    wxPGChoices animations;
    animations.Add(_("None"), 0);
    animations.Add(_("Slide"), 1);
    animations.Add(_("Fade"), 2);
    // The choices' values are the numbers m_animation holds, so ApplyValue can store the row's
    // value without a lookup. A number outside 0 to 2 is shown as the nearest choice.
    Add(page,
        new wxEnumProperty(wxGetTranslation(AnimationRow), AnimationRow, animations, std::clamp(m_animation, 0, 2)),
        _("Specifies the animation effect."));
    wxPGProperty* border = Add(page,
                               new wxIntProperty(wxGetTranslation(BorderWidth), BorderWidth,
                                                 std::clamp(m_menuBorderWidth, 0, 25)),
                               _("Specifies the width of the border."));
    Spin(page, border, 0, 25);
    Add(page, new wxBoolProperty(wxGetTranslation(ExpandOnHover), ExpandOnHover, m_expandOnHover),
        _("Specifies whether the menu should expand on mouseover."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // The row's value is an index into the list of faces. A family that isn't in the list shows
    // the first face, while m_strFontFamily stays as it is until the row is changed.
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == m_strFontFamily)
            font = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, font),
        _("Specifies the font family."));
    wxPGChoices sizes;
    // A size that isn't in kFontSizes shows the first one in the same way, without changing
    // m_menuFontSize.
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_menuFontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size), _("Specifies the font size."));
    wxSlideMenuItemsProperty* items = new wxSlideMenuItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebSlideMenu::m_items);
    Add(page, items, _("The items in the slidemenu."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    // The row carries the items in its own member; ApplyValue takes them back from there when the
    // row changes.
    items->m_items = m_items;
    Add(page, new wxBoolProperty(wxGetTranslation(SingleExpand), SingleExpand, m_singleExpand),
        _("Specifies whether only one folder can be open at the same time."));
    Add(page, new wxBoolProperty(wxGetTranslation(Uppercase), Uppercase, m_uppercaseFolders),
        _("Specifies whether to use uppercase folder names."));
    Add(page, new wxBoolProperty(wxGetTranslation(CurrentPage), CurrentPage, m_hoverCurrentPage),
        _("Use hover state style to indicate the current page."));
    Add(page, new wxBoolProperty(wxGetTranslation(UseTheme), UseTheme, m_useTheme),
        _("Specifies whether to use the jQuery UI theme (as specified in Page Properties)."));

    // One entry for each entry of kStyles, in the same order. The sides are plain values because
    // they are only shown here; the hover styles' empty braces give zeros, which the spacing test
    // below keeps out of the grid.
    struct SFields
    {
        wxColour* background;
        bool* bold;
        wxColour* border;
        bool* italic;
        int margins[4];
        int paddings[4];
        wxColour* text;
        bool* underline;
    } const fields[] = {
        {&m_headerBkColor, &m_headerBold, &m_headerBorderColor, &m_headerItalic,
         {m_headerMarginTop, m_headerMarginRight, m_headerMarginBottom, m_headerMarginLeft},
         {m_headerPaddingTop, m_headerPaddingRight, m_headerPaddingBottom, m_headerPaddingLeft},
         &m_headerTextColor, &m_headerUnderline},
        {&m_headerHoverBkColor, &m_headerHoverBold, &m_headerHoverBorderColor, &m_headerHoverItalic, {}, {},
         &m_headerHoverTextColor, &m_headerHoverUnderline},
        {&m_itemBkColor, &m_itemBold, &m_itemBorderColor, &m_itemItalic,
         {m_itemMarginTop, m_itemMarginRight, m_itemMarginBottom, m_itemMarginLeft},
         {m_itemPaddingTop, m_itemPaddingRight, m_itemPaddingBottom, m_itemPaddingLeft}, &m_itemTextColor,
         &m_itemUnderline},
        {&m_itemHoverBkColor, &m_itemHoverBold, &m_itemHoverBorderColor, &m_itemHoverItalic, {}, {},
         &m_itemHoverTextColor, &m_itemHoverUnderline},
    };
    // A colour that isn't set is shown as black; the member itself isn't touched.
    auto colour = [page](const wxString& label, const wxString& name, const wxColour& value, const wxString& help) {
        Add(page, new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK), help);
    };
    for (size_t s = 0; s < std::size(kStyles); ++s)
    {
        const SStyle& style = kStyles[s];
        const SFields& f = fields[s];
        page->Append(new wxPropertyCategory(wxGetTranslation(style.category), style.category));
        colour(_("Background Color"), RowName(style, "Background Color"), *f.background,
               _("Specifies the color of the background."));
        Add(page, new wxBoolProperty(_("Bold"), RowName(style, "Bold"), *f.bold), _("Specifies whether to use Bold style."));
        colour(_("Border Color"), RowName(style, "Border Color"), *f.border, _("Specifies the color of the border."));
        Add(page, new wxBoolProperty(_("Italic"), RowName(style, "Italic"), *f.italic),
            _("Specifies whether to use Italic style."));
        if (style.spacing)
        {
            Composed(page, _("Margin"), RowName(style, "Margin"), _("Specifies the margin of the menu items."),
                     f.margins);
            Composed(page, _("Padding"), RowName(style, "Padding"), _("Specifies the padding of the menu items."),
                     f.paddings);
        }
        colour(_("Text Color"), RowName(style, "Text Color"), *f.text,
               style.header ? _("Specifies the color of the header text.") : _("Specifies the color of the item text."));
        Add(page, new wxBoolProperty(_("Underline"), RowName(style, "Underline"), *f.underline),
            _("Specifies whether to use Underline style."));
    }
}

bool CWebSlideMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class has the first say. When it takes the row, nothing below runs, MoveTo
    // included.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    // Read before the kind of row is known. For colour, font and item rows the number means
    // nothing and their branches don't use it.
    const long number = IntValue(property);
    // Set by rows that touch the items, font, border width, spacing or folder case. Colours, the
    // animation and the behaviour switches leave it false.
    bool refit = false;
    if (name == Items)
    {
        if (auto* row = dynamic_cast<wxSlideMenuItemsProperty*>(property))
            m_items = row->m_items;
        refit = true;
    }
    else if (name == FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
        refit = true;
    }
    else if (name == FontSize)
    {
        // The row's value is an index into kFontSizes, so the size is taken from the text: with
        // "12" chosen the text gives 12, while the value gives only its place in the list.
        const int size = LeadingInt(property->GetValueAsString());
        // A text without a usable number, such as "x", gives 0 and keeps the present size.
        if (size > 0 && size < 1000)
            m_menuFontSize = size;
        refit = true;
    }
    else if (name == BorderWidth)
    {
        m_menuBorderWidth = static_cast<int>(std::clamp(number, 0L, 25L));
        refit = true;
    }
    else if (name == AnimationRow)
        m_animation = static_cast<int>(std::clamp(number, 0L, 2L));
    else if (name == ExpandOnHover)
        m_expandOnHover = number != 0;
    else if (name == SingleExpand)
        m_singleExpand = number != 0;
    else if (name == Uppercase)
    {
        m_uppercaseFolders = number != 0;
        refit = true;
    }
    else if (name == UseTheme)
    {
        // UpdateFromStyle runs only when the switch goes from off to on. Setting it on again, or
        // turning it off, leaves the colours alone.
        const bool was = m_useTheme;
        m_useTheme = number != 0;
        if (!was && m_useTheme)
            UpdateFromStyle();
    }
    else if (name == CurrentPage)
        m_hoverCurrentPage = number != 0;
    else
    {
        // The same table as in PopulatePropertyGrid, but with pointers to the sides, since they
        // are written here. For the hover styles these pointers are null and must not be followed.
        struct SFields
        {
            wxColour* background;
            bool* bold;
            wxColour* border;
            bool* italic;
            int* margins[4];
            int* paddings[4];
            wxColour* text;
            bool* underline;
        } const fields[] = {
            {&m_headerBkColor, &m_headerBold, &m_headerBorderColor, &m_headerItalic,
             {&m_headerMarginTop, &m_headerMarginRight, &m_headerMarginBottom, &m_headerMarginLeft},
             {&m_headerPaddingTop, &m_headerPaddingRight, &m_headerPaddingBottom, &m_headerPaddingLeft},
             &m_headerTextColor, &m_headerUnderline},
            {&m_headerHoverBkColor, &m_headerHoverBold, &m_headerHoverBorderColor, &m_headerHoverItalic, {}, {},
             &m_headerHoverTextColor, &m_headerHoverUnderline},
            {&m_itemBkColor, &m_itemBold, &m_itemBorderColor, &m_itemItalic,
             {&m_itemMarginTop, &m_itemMarginRight, &m_itemMarginBottom, &m_itemMarginLeft},
             {&m_itemPaddingTop, &m_itemPaddingRight, &m_itemPaddingBottom, &m_itemPaddingLeft}, &m_itemTextColor,
             &m_itemUnderline},
            {&m_itemHoverBkColor, &m_itemHoverBold, &m_itemHoverBorderColor, &m_itemHoverItalic, {}, {},
             &m_itemHoverTextColor, &m_itemHoverUnderline},
        };
        auto colour = [property](wxColour* into) { MenuRowHelpers::ReadColour(property, *into); };
        // Names are compared whole, so "Header Bold" doesn't catch "Header Hover Bold". "Item
        // Margin.bottom" with 150 fails for the first two styles, then Side gives 2 for the third
        // and m_itemMarginBottom becomes 99. A composed parent such as "Item Margin" matches no
        // style and changes nothing.
        for (size_t s = 0; s < std::size(kStyles); ++s)
        {
            const SStyle& style = kStyles[s];
            const SFields& f = fields[s];
            int side = -1;
            if (name == RowName(style, "Background Color"))
                colour(f.background);
            else if (name == RowName(style, "Text Color"))
                colour(f.text);
            else if (name == RowName(style, "Border Color"))
                colour(f.border);
            else if (name == RowName(style, "Bold"))
                *f.bold = number != 0, refit = true;
            else if (name == RowName(style, "Italic"))
                *f.italic = number != 0, refit = true;
            else if (name == RowName(style, "Underline"))
                *f.underline = number != 0, refit = true;
            else if (style.spacing && (side = Side(name, RowName(style, "Margin"))) >= 0)
                *f.margins[side] = static_cast<int>(std::clamp(number, 0L, 99L)), refit = true;
            else if (style.spacing && (side = Side(name, RowName(style, "Padding"))) >= 0)
                *f.paddings[side] = static_cast<int>(std::clamp(number, 0L, 99L)), refit = true;
            else
                continue;
            break;
        }
    }
    // Done once, after the new value is stored, with the rectangle the menu already has.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}

// The dialog works on its own m_items, and the menu's are replaced only after OK. Returns whether
// that happened, which OnEditProperties uses to decide on the undo step.
bool CWebSlideMenu::EditItems(wxWindow* parent)
{
    CSlideMenuItemsDlg dialog(parent, CSlideMenuItemsDlg::DialogId, _("Slide Menu Items"));
    dialog.m_document = m_pDoc;
    dialog.m_pageItem = m_pPageItem;
    dialog.m_items = m_items;
    dialog.Centre(wxBOTH);
    // Called after the document, page item and items are set, so that it finds them in place.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Runs after the dialog has closed with OK and before the items are read back, so that what it
    // does to them is included.
    dialog.OnOK();
    m_items = dialog.m_items;
    MoveTo(m_rect, m_pView);
    return true;
}

void CWebSlideMenu::OnEditProperties()
{
    // One undo step when the folders changed; Cancel leaves the menu.
    CPageChange change(m_pDoc, m_pPageItem);
    // Leaving here skips Commit. The change object is made before the dialog opens, so it exists
    // before the items are replaced.
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}
