// CWebTabMenu: the property inspector and its changes, the items dialog,
// a theme's data file and the page's jQuery UI colours. Rows have
// untranslated internal names, distinct across categories, and translated
// labels; "User Defined" is stored untranslated and shown translated.
#include "objects/menu/WebTabMenu.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>
#include <map>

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
// These texts are the rows' internal names and, through wxGetTranslation, their labels. ApplyValue
// and PropertyGridCleanup look rows up by them, so both names and lookups must come from these
// constants.
constexpr char MiscellaneousCategory[] = "Miscellaneous";
constexpr char StyleCategory[] = "Style";
constexpr char ActiveCategory[] = "Style Active";
constexpr char HoverCategory[] = "Style Hover";
constexpr char Items[] = "Items";
constexpr char Padding[] = "Padding";
constexpr char Spacing[] = "Spacing";
constexpr char Theme[] = "Theme";
constexpr char UseTheme[] = "Use jQuery UI Theme";
constexpr char BackgroundColor[] = "Background Color";
constexpr char BorderColor[] = "Border Color";
constexpr char BorderRadius[] = "Border Radius";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char PaddingLeft[] = "Padding Left";
constexpr char PaddingTop[] = "Padding Top";
constexpr char ShowBottomBorder[] = "Show Border at Bottom";
constexpr char TextColor[] = "Text Color";
constexpr char Underline[] = "Underline";
// The names of a state's rows: the label, with the state's prefix for
// the current page's and the hover rows.
constexpr char ActivePrefix[] = "Active ";
// The space at the end is part of the prefix: with "Bold" it gives "Hover Bold", while the label
// remains the translated "Bold".
constexpr char HoverPrefix[] = "Hover ";
} // namespace Rows

// The order is that of the four padding members listed in PopulatePropertyGrid and ApplyValue. The
// untranslated words name the child rows, as in "Padding.top".
const char* const kSides[] = {"top", "right", "bottom", "left"};

// The label is translated here, the name is used as given. A colour that isn't set is shown as
// black without changing the menu.
wxPGProperty* Colour(wxPropertyGridPage* page, const char* label, const wxString& name, const wxColour& value,
                     const wxString& help)
{
    return Add(page, new wxColourPropertyVrn(wxGetTranslation(label), name, value.IsOk() ? value : *wxBLACK), help);
}

// The Font Size row holds an index, not a size. A size that isn't in kFontSizes gives 0, so the
// row shows the first size while m_nFontSize keeps its own; a theme may bring such a size.
int FontSizeIndex(int size)
{
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        if (kFontSizes[i] == size)
            return static_cast<int>(i);
    }
    return 0;
}

// The keys of one group of a configuration file ("[Group]" lines, then
// "key=value" lines), read without the toolkit's configuration class, which
// asserts on lines a damaged file may hold (a key without a name, a group
// twice). A later key replaces an earlier one; comments (";" or "#") and
// lines without "=" are skipped.
std::map<wxString, wxString> ReadGroup(const wxString& path, const wxString& group)
{
    std::map<wxString, wxString> keys;
    wxFFile file(path, "rb");
    wxString text;
    // A file that can't be opened or read gives an empty map, which callers can't tell from a
    // group without keys. wxConvAuto picks the encoding from a byte order mark, if there is one.
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()))
        return keys;
    bool inside = false;
    // The 0 turns off wxSplit's escape character, which is a backslash by default, so that a line
    // ending in a backslash isn't joined to the next.
    for (wxString line : wxSplit(text, '\n', 0))
    {
        // The file is read in binary, so lines may still end in a carriage return; trimming
        // removes that too.
        line.Trim(true).Trim(false);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[')
        {
            // "[ Style ]" matches "Style", but case counts. A heading for another group, or one
            // without its closing bracket, ends the group. When a group appears twice, the keys of
            // both parts go into the same map.
            inside = line.EndsWith("]") && line.Mid(1, line.length() - 2).Trim(true).Trim(false) == group;
            continue;
        }
        if (!inside)
            continue;
        // The first equals sign divides the line: "a=b=c" gives the key "a" and the value "b=c".
        const int equals = line.Find('=');
        if (equals == wxNOT_FOUND)
            continue;
        wxString key = line.Left(static_cast<size_t>(equals));
        // Only the inner ends need trimming here and below, as the line's outer ends are trimmed
        // already.
        key.Trim(true);
        wxString value = line.Mid(static_cast<size_t>(equals) + 1);
        value.Trim(false);
        // A line such as "=5" has no key and is dropped.
        if (!key.empty())
            keys[key] = value;
    }
    return keys;
}

using CKeys = std::map<wxString, wxString>;

// Returns whether a colour was taken. On false, for a missing key or an unreadable text, the
// target is untouched.
bool ReadColour(const CKeys& keys, const char* key, wxColour& into)
{
    const auto found = keys.find(key);
    if (found == keys.end())
        return false;
    wxColour colour;
    {
        // Silences wxWidgets' log while the text is parsed; the block ends the silence right
        // after.
        wxLogNull quiet;
        colour.Set(found->second);
    }
    // A colour the file writes unreadably keeps the one the menu has.
    if (!colour.IsOk())
        return false;
    // Rebuilt from red, green and blue, so an alpha value in the text is dropped and the colour is
    // opaque.
    into = wxColour(colour.Red(), colour.Green(), colour.Blue());
    return true;
}

// Only the number 1 means true, so "0" and "2" both give false. A missing key or a text that isn't
// a whole number gives the fallback; passing the target's own value as the fallback keeps it.
void ReadFlag(const CKeys& keys, const char* key, bool& into, bool fallback)
{
    const auto found = keys.find(key);
    long value = 0;
    if (found != keys.end() && found->second.ToLong(&value))
        into = value == 1;
    else
        into = fallback;
}
} // namespace

void CWebTabMenu::OnEditProperties()
{
    // One undo step when the items changed, none on Cancel.
    CPageChange change(m_pDoc, m_pPageItem);
    // Without a true result Commit is skipped. The change object is made first, so it exists
    // before the items can change.
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

void CWebTabMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(MiscellaneousCategory), MiscellaneousCategory));
    page->SetPropertyHelpString(MiscellaneousCategory, _("Menu Properties."));
    wxNavigationBarItemsProperty* items = new wxNavigationBarItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebNavigationBar::m_arrItems);
    // The row carries the items in its own member, and ApplyValue takes them back from there.
    items->m_arrItems = m_arrItems;
    Add(page, items, _("The items in the tab menu."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));

    // Choice 0 is the translated "User Defined" and the theme folders follow from 1, so folders[2]
    // is choice 3. ApplyValue relies on 0 not being a folder.
    wxPGChoices themes;
    themes.Add(wxGetTranslation(UserDefined), 0);
    // Stays 0 when the stored theme isn't among the folders, so the row then shows "User Defined"
    // although m_strImage still holds the other name.
    int selected = 0;
    const wxArrayString folders = GetThemes();
    for (size_t i = 0; i < folders.size(); ++i)
    {
        themes.Add(folders[i], static_cast<int>(i + 1));
        if (folders[i] == m_strImage)
            selected = static_cast<int>(i + 1);
    }
    // Shown, not stored: with the page's jQuery UI colours the menu is
    // drawn in its own colours whatever theme it names.
    if (m_bUseJQueryUITheme)
        selected = 0;

    // The value "<composed>" makes the property grid build this row's text from its child rows,
    // and the read-only flag means that the sides are changed through the children.
    wxPGProperty* padding = new wxStringProperty(wxGetTranslation(Padding), Padding, wxS("<composed>"));
    padding->ChangeFlag(wxPG_PROP_READONLY, true);
    Add(page, padding, _("Specifies the padding of the object."));
    const int sides[] = {m_nTabPaddingTop, m_nTabPaddingRight, m_nTabPaddingBottom, m_nTabPaddingLeft};
    // The children become "Padding.top" to "Padding.left", the names ApplyValue takes apart again.
    // Their values are shown as stored; clamping happens when a row is applied.
    for (int i = 0; i < 4; ++i)
        Spin(page, page->AppendIn(padding, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], sides[i])),
             SpacingRange);
    page->Collapse(padding);
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(Spacing), Spacing, m_nSpace),
             _("Specifies the spacing between menu items.")),
         SpacingRange);
    wxPGProperty* theme = Add(page, new wxEnumProperty(wxGetTranslation(Theme), Theme, themes, selected),
                              _("Specifies the theme to use for the tab menu."));
    // The theme can't be chosen while the page's jQuery UI colours are in use; ApplyValue keeps
    // this up to date when the switch changes.
    theme->Enable(!m_bUseJQueryUITheme);
    Add(page, new wxBoolProperty(wxGetTranslation(UseTheme), UseTheme, m_bUseJQueryUITheme),
        _("Specifies whether to use the jQuery UI theme (as specified in Page Properties)."));

    page->Append(new wxPropertyCategory(wxGetTranslation(StyleCategory), StyleCategory));
    Colour(page, BackgroundColor, BackgroundColor, m_colTabBack, _("Specifies the background color."));
    Colour(page, BorderColor, BorderColor, m_colTabBorder, _("Specifies the border color."));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(BorderRadius), BorderRadius, m_nBorderRadius),
             _("Specifies the radius of the border.")),
         SpacingRange);
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // An unlisted family leaves the first face selected and m_strFontFamily unchanged.
    int face = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == m_strFontFamily)
            face = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, face));
    wxPGChoices sizes;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, FontSizeIndex(m_nFontSize)));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(PaddingLeft), PaddingLeft, m_nMenuPaddingLeft),
             _("Specifies the padding from the left.")),
         SpacingRange);
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(PaddingTop), PaddingTop, m_nMenuPaddingTop),
             _("Specifies the padding from the top.")),
         SpacingRange);
    Add(page, new wxBoolProperty(wxGetTranslation(ShowBottomBorder), ShowBottomBorder, m_bShowBottomBorder),
        _("Specifies whether to show a border at the bottom of the tab menu."));
    Colour(page, TextColor, TextColor, m_colText, _("Specifies the text color."));
    Add(page, new wxBoolProperty(wxGetTranslation(Underline), Underline, m_bUnderline),
        _("Specifies whether to use Underline style."));

    // The rows shared by the current page's and the hover state. The colours are references to the
    // menu's members, so this must not outlive the call.
    struct SState
    {
        const char* category;
        const char* prefix;
        const wxColour& back;
        bool bold, italic;
        const wxColour& text;
        bool underline;
    };
    const SState states[] = {
        {ActiveCategory, ActivePrefix, m_colActiveBack, m_bActiveBold, m_bActiveItalic, m_colActiveText,
         m_bActiveUnderline},
        {HoverCategory, HoverPrefix, m_colHoverBack, m_bHoverBold, m_bHoverItalic, m_colHoverText, m_bHoverUnderline}};
    for (const SState& state : states)
    {
        // A wxString is needed so that the names can be joined with +; two character arrays can't
        // be added.
        const wxString prefix = state.prefix;
        page->Append(new wxPropertyCategory(wxGetTranslation(state.category), state.category));
        Colour(page, BackgroundColor, prefix + BackgroundColor, state.back, _("Specifies the background color."));
        Add(page, new wxBoolProperty(wxGetTranslation(Bold), prefix + Bold, state.bold));
        Add(page, new wxBoolProperty(wxGetTranslation(Italic), prefix + Italic, state.italic),
            _("Specifies whether to use Italic style."));
        Colour(page, TextColor, prefix + TextColor, state.text, _("Specifies the text color."));
        Add(page, new wxBoolProperty(wxGetTranslation(Underline), prefix + Underline, state.underline),
            _("Specifies whether to use Underline style."));
    }
    // Comes last because it finds the rows by name: before they are added there would be nothing
    // to hide.
    PropertyGridCleanup(page->GetGrid());
}

// Hides or shows the three background rows to match the present state and changes no values, so it
// can be run again after each change of theme or switch. Rows that aren't in the grid are passed
// over.
void CWebTabMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    // The background colours are the theme pictures' in a theme.
    const bool shown = m_bUseJQueryUITheme || !IsThemed();
    // The rows are hidden in one case: a theme is set and the jQuery UI switch is off. With the
    // switch on, or without a theme, they show.
    for (const wxString& name :
         {wxString(BackgroundColor), wxString(ActivePrefix) + BackgroundColor, wxString(HoverPrefix) + BackgroundColor})
    {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, !shown, wxPG_RECURSE);
    }
}

// Takes font, colours and flags from the theme's data file into the menu. False means that there
// is no theme folder or no such file, and then nothing was changed. True means only that the file
// exists: a file without a "Style" group can still change the current page's flags, which fall
// back to the hover ones.
bool CWebTabMenu::ReadThemeData()
{
    const wxString folder = ThemeFolder(m_strImage);
    if (folder.empty())
        return false;
    const wxString path = folder + wxFILE_SEP_PATH + "themedata.ini";
    if (!wxFileName::FileExists(path))
        return false;
    const CKeys config = ReadGroup(path, "Style");
    const auto font = config.find("Font");
    // An empty font name counts as none and keeps the present family.
    if (font != config.end() && !font->second.empty())
        m_strFontFamily = font->second;
    const auto sizeText = config.find("FontSize");
    long size = 0;
    // Sizes outside 1 to 96 are ignored: "0" or "120" leaves m_nFontSize as it is.
    if (sizeText != config.end() && sizeText->second.ToLong(&size) && size >= 1 && size <= 96)
        m_nFontSize = static_cast<int>(size);
    // The result isn't needed: a missing or unreadable colour keeps the one the menu has.
    ReadColour(config, "BorderColor", m_colTabBorder);
    ReadColour(config, "TextColor", m_colText);
    // The member is its own fallback here, so a theme without this key leaves it alone.
    ReadFlag(config, "Bold", m_bBold, m_bBold);
    ReadFlag(config, "Italic", m_bItalic, m_bItalic);
    ReadFlag(config, "Underline", m_bUnderline, m_bUnderline);
    ReadColour(config, "HoverTextColor", m_colHoverText);
    // The hover flags must be read before the current page's, which fall back to them. With
    // HoverBold=1 and no ActiveBold key, both end up bold; in the other order the old hover flag
    // would be used.
    ReadFlag(config, "HoverBold", m_bHoverBold, m_bHoverBold);
    ReadFlag(config, "HoverItalic", m_bHoverItalic, m_bHoverItalic);
    ReadFlag(config, "HoverUnderline", m_bHoverUnderline, m_bHoverUnderline);
    // Unlike the flags below, this colour doesn't fall back to the hover one; without the key it
    // stays as it was.
    ReadColour(config, "ActiveTextColor", m_colActiveText);
    // A theme that does not say how the current page's tab looks shows it
    // as the hover state.
    ReadFlag(config, "ActiveBold", m_bActiveBold, m_bHoverBold);
    ReadFlag(config, "ActiveItalic", m_bActiveItalic, m_bHoverItalic);
    ReadFlag(config, "ActiveUnderline", m_bActiveUnderline, m_bHoverUnderline);
    return true;
}

// Reads the jQuery UI theme's style sheets and copies the colours of the default, hover and active
// states to the menu's normal, hover and current page states.
bool CWebTabMenu::TakeThemeColours(const wxString& folder)
{
    CCssParser parser;
    // Both files go into one parser, and both must load before a member is changed. On false the
    // menu is as it was.
    if (!parser.Load(folder + "/jquery.ui.theme.css") || !parser.Load(folder + "/jquery.ui.slider.css"))
        return false;
    m_bTransparent = true;
    m_nFillType = FillSolid;
    // A colour the theme does not give keeps the one the menu has.
    auto take = [](wxColour& into, const wxColour& value) {
        // As in ReadColour, the alpha value is dropped.
        if (value.IsOk())
            into = wxColour(value.Red(), value.Green(), value.Blue());
    };
    take(m_colTabBorder, parser.GetBorderColor(".ui-state-default"));
    take(m_colTabBack, parser.GetBackgroundColor(".ui-state-default"));
    take(m_colText, parser.GetColor(".ui-state-default"));
    take(m_colHoverBack, parser.GetBackgroundColor(".ui-state-hover"));
    take(m_colHoverText, parser.GetColor(".ui-state-hover"));
    take(m_colActiveBack, parser.GetBackgroundColor(".ui-state-active"));
    take(m_colActiveText, parser.GetColor(".ui-state-active"));
    // The untranslated text, as it is stored. The menu no longer names a theme folder once it has
    // taken the page's colours.
    m_strImage = UserDefined;
    return true;
}

void CWebTabMenu::UpdateFromStyle()
{
    // Without the switch or without a page item there is no page theme to take, and the colours
    // stay.
    if (!m_bUseJQueryUITheme || !m_pPageItem)
        return;
    // The result isn't used: when the style sheets don't load, the menu simply keeps its colours
    // and its theme name.
    TakeThemeColours(m_pPageItem->m_Page.GetThemePath());
}

bool CWebTabMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // A row the base class takes ends here, without the resizing below.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    // Can be null for a property that isn't in a grid. The helpers below and PropertyGridCleanup
    // test for that, so the menu's members change even when there are no rows to refresh.
    wxPropertyGrid* grid = property->GetGrid();
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    // Brings another row in line with a member this change has altered. SetValue sends no change
    // event, so ApplyValue isn't entered again for that row.
    auto setRow = [grid](const wxString& row, const wxVariant& value) {
        if (!grid)
            return;
        if (wxPGProperty* found = grid->GetPropertyByName(row))
            found->SetValue(value);
    };
    auto setColourRow = [&setRow](const wxString& row, const wxColour& value) {
        // An unset colour leaves the row as it is.
        if (value.IsOk())
        {
            wxVariant variant;
            variant << value;
            setRow(row, variant);
        }
    };
    // Brings the Theme row in line with the jQuery UI switch. With the switch on, the stored theme
    // becomes "User Defined" and the row goes to choice 0, even if UpdateFromStyle took no
    // colours. Turning it off enables the row again but doesn't bring back the earlier theme.
    auto disableTheme = [this, grid]() {
        if (!grid)
            return;
        if (wxPGProperty* theme = grid->GetPropertyByName(Theme))
        {
            if (m_bUseJQueryUITheme)
            {
                m_strImage = UserDefined;
                theme->SetValue(0L);
            }
            theme->Enable(!m_bUseJQueryUITheme);
        }
    };
    const wxString active = ActivePrefix, hover = HoverPrefix;
    // Rows that need ResizeRectTracker set this and it runs once at the end; the Theme branch does
    // its own and returns early.
    bool resize = false;
    if (name == Items)
    {
        if (auto* row = dynamic_cast<wxNavigationBarItemsProperty*>(property))
            m_arrItems = row->m_arrItems;
        // A new local file behind a link is published with the menu's files.
        SetModifiedAssets(true);
        resize = true;
    }
    else if (name == Theme)
    {
        SetModifiedAssets(true);
        // Choice 0 stores the untranslated text, because the row's own text would be in the user's
        // language. For the others the row's text is the folder's name and is stored directly.
        m_strImage = number <= 0 ? wxString(UserDefined) : property->GetValueAsString();
        // Uses the theme name stored just before, so the order of these two must stay. The cleanup
        // after it depends on the same name through IsThemed.
        LoadTheme();
        PropertyGridCleanup(grid);
        ResizeRectTracker();
        // For "User Defined", or a theme without a data file, the menu keeps its font and text
        // colours and the rows need no refresh.
        if (IsThemed() && ReadThemeData())
        {
            const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
            const int face = faces.Index(m_strFontFamily);
            // A font this system lacks leaves the row as it is.
            if (face != wxNOT_FOUND)
                setRow(FontFamily, static_cast<long>(face));
            // The row wants the index, not the size. A theme's size that isn't in the list shows
            // as the first one, while m_nFontSize holds the theme's.
            setRow(FontSize, static_cast<long>(FontSizeIndex(m_nFontSize)));
            setColourRow(BorderColor, m_colTabBorder);
            setColourRow(TextColor, m_colText);
            setRow(Bold, m_bBold);
            setRow(Italic, m_bItalic);
            setRow(Underline, m_bUnderline);
            setColourRow(hover + TextColor, m_colHoverText);
            setRow(hover + Bold, m_bHoverBold);
            setRow(hover + Italic, m_bHoverItalic);
            setRow(hover + Underline, m_bHoverUnderline);
            setColourRow(active + TextColor, m_colActiveText);
            setRow(active + Bold, m_bActiveBold);
            setRow(active + Italic, m_bActiveItalic);
            setRow(active + Underline, m_bActiveUnderline);
            // The theme's font gives the tabs another size.
            ResizeRectTracker();
        }
        return true;
    }
    else if (name == Spacing)
    {
        // The value is limited here as well as in the row's editor, so the member stays in range
        // whichever way the value came in.
        m_nSpace = std::clamp(number, SpacingRange.low, SpacingRange.high);
        resize = true;
    }
    else if (name == PaddingLeft)
    {
        m_nMenuPaddingLeft = std::clamp(number, SpacingRange.low, SpacingRange.high);
        resize = true;
    }
    else if (name == PaddingTop)
    {
        m_nMenuPaddingTop = std::clamp(number, SpacingRange.low, SpacingRange.high);
        resize = true;
    }
    else if (name.StartsWith(wxString(Padding) + "."))
    {
        // The dot in the test above keeps "Padding Left" and "Padding Top" apart from the sides of
        // the composed row. "Padding.right" gives "right", which is entry 1, so m_nTabPaddingRight
        // is written.
        const wxString side = name.AfterFirst('.');
        int* fields[] = {&m_nTabPaddingTop, &m_nTabPaddingRight, &m_nTabPaddingBottom, &m_nTabPaddingLeft};
        for (int i = 0; i < 4; ++i)
        {
            if (side == kSides[i])
                *fields[i] = std::clamp(number, SpacingRange.low, SpacingRange.high);
        }
        resize = true;
    }
    else if (name == Bold || name == active + Bold || name == hover + Bold)
    {
        (name == Bold ? m_bBold : name == active + Bold ? m_bActiveBold : m_bHoverBold) = number != 0;
        resize = true;
    }
    else if (name == Italic || name == active + Italic || name == hover + Italic)
        (name == Italic ? m_bItalic : name == active + Italic ? m_bActiveItalic : m_bHoverItalic) = number != 0;
    else if (name == FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
        resize = true;
    }
    else if (name == FontSize)
    {
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
        resize = true;
    }
    else if (name == TextColor)
        colour(m_colText);
    else if (name == active + TextColor)
        colour(m_colActiveText);
    else if (name == hover + TextColor)
        colour(m_colHoverText);
    else if (name == BackgroundColor)
        colour(m_colTabBack);
    else if (name == active + BackgroundColor)
        colour(m_colActiveBack);
    else if (name == hover + BackgroundColor)
        colour(m_colHoverBack);
    else if (name == BorderColor)
        colour(m_colTabBorder);
    else if (name == BorderRadius)
        m_nBorderRadius = std::clamp(number, SpacingRange.low, SpacingRange.high);
    else if (name == Underline || name == active + Underline || name == hover + Underline)
        (name == Underline ? m_bUnderline : name == active + Underline ? m_bActiveUnderline : m_bHoverUnderline) =
            number != 0;
    else if (name == ShowBottomBorder)
        m_bShowBottomBorder = number != 0;
    else if (name == UseTheme)
    {
        // Remembered so that the page's colours are taken only when the switch goes from off to
        // on, and not when it is set on again.
        const bool was = m_bUseJQueryUITheme;
        m_bUseJQueryUITheme = number != 0;
        if (!was && m_bUseJQueryUITheme)
        {
            // Changes the members first; the rows below are then filled from them. If no colours
            // could be taken, the rows get the values the menu already had.
            UpdateFromStyle();
            setColourRow(BorderColor, m_colTabBorder);
            setColourRow(BackgroundColor, m_colTabBack);
            setColourRow(TextColor, m_colText);
            setColourRow(active + BackgroundColor, m_colActiveBack);
            setColourRow(active + TextColor, m_colActiveText);
            setColourRow(hover + BackgroundColor, m_colHoverBack);
            setColourRow(hover + TextColor, m_colHoverText);
        }
        // Runs for both directions and before the cleanup, which asks IsThemed: by then the theme
        // name is already "User Defined" if the switch is on.
        disableTheme();
        // The own colours' rows show while the page's colours are used.
        PropertyGridCleanup(grid);
        resize = true;
    }
    // Runs after the member is stored, so that the new value is the one that counts.
    if (resize)
        ResizeRectTracker();
    return true;
}
