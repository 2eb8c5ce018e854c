// CWebTextMenu: the property inspector and its changes. Rows have
// untranslated internal names and translated labels.
#include "objects/menu/WebTextMenu.h"

#include "controls/ColourPropertyVrn.h"
#include "objects/menu/ui/FlatMenuRows.h"
#include "objects/menu/ui/MenuRowHelpers.h"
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

namespace
{
namespace Rows
{
// Fills the property inspector for a text menu and writes edited rows back into its fields. Both
// directions meet in the names below: PopulatePropertyGrid registers a row under a name and
// ApplyValue compares the edited row's name with the same constant, so a row needs an entry in
// both. Background, item and font rows are shared with other code through CFlatMenuRows. An edit
// is offered to the base class first, then to the background helper, then to the chain of names.
// Edits that set the resize flag also end in a MoveTo.
constexpr char BackgroundCategory[] = "Background";
constexpr char MiscellaneousCategory[] = "Miscellaneous";
constexpr char TextCategory[] = "Text";
constexpr char DelimiterStart[] = "Delimiter Start";
constexpr char DelimiterEnd[] = "Delimiter End";
constexpr char IncludeDelimiters[] = "Include Delimiters in Link";
constexpr char Layout[] = "Layout";
constexpr char HoverCurrentPage[] = "Use Hover Style for Current Page";
constexpr char Alignment[] = "Alignment";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char Color[] = "Color";
constexpr char ColorHover[] = "Color Hover";
constexpr char DelimiterColor[] = "Delimiter Color";
constexpr char UnderlineMode[] = "Underline Mode";
} // namespace Rows
} // namespace

// Appends the rows in the order they are shown, the base class's rows first, each seeded from the
// present value of its field. Nothing in the menu itself is assigned here; changes come back one
// row at a time through ApplyValue.
void CWebTextMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(BackgroundCategory), BackgroundCategory));
    CFlatMenuRows::AppendBackground(page, *this, m_strReservedText);

    page->SetPropertyHelpString(
        page->Append(new wxPropertyCategory(wxGetTranslation(MiscellaneousCategory), MiscellaneousCategory)),
        _("Misc Properties."));
    Add(page, new wxStringProperty(wxGetTranslation(DelimiterStart), DelimiterStart, m_strDelimiterStart),
        _("Specifies the start delimiter."));
    Add(page, new wxStringProperty(wxGetTranslation(DelimiterEnd), DelimiterEnd, m_strDelimiterEnd),
        _("Specifies the end delimiter."));
    Add(page, new wxBoolProperty(wxGetTranslation(IncludeDelimiters), IncludeDelimiters, m_bIncludeDelimiters),
        _("Specifies whether to include delimiters in link."));
    // The helper gets the object and a pointer to the member, so it can find the item list that
    // ApplyItems later updates.
    CFlatMenuRows::AppendItems(page, this, &CWebNavigationBar::m_arrItems);
    // Any stored layout other than 0 is shown as Vertical: a 2 gives choice 1. ApplyValue writes
    // back only 0 or 1.
    Choice(page, Layout, {wxTRANSLATE("Horizontal"), wxTRANSLATE("Vertical")}, m_nLayout == 0 ? 0 : 1,
           _("Specifies the layout type."));
    Add(page, new wxBoolProperty(wxGetTranslation(HoverCurrentPage), HoverCurrentPage, m_bHoverCurrentPage),
        _("Use hover state style to indicate the current page."));

    page->SetPropertyHelpString(page->Append(new wxPropertyCategory(wxGetTranslation(TextCategory), TextCategory)),
                                _("Text Properties."));
    // A label's position is the number kept in the field: 0 Left, 1 Center, 2 Right. Changing the
    // order would change the meaning of menus already saved, and a further label needs a wider
    // clamp in ApplyValue. The same holds for Underline Mode below.
    Choice(page, Alignment, {wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")}, m_nHorizontalAlign,
           _("Specifies the aligment."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
    CFlatMenuRows::AppendFontFamily(page, m_strFontFamily);
    CFlatMenuRows::AppendFontSize(page, m_nFontSize);
    Colour(page, Color, m_colText, _("Specifies the text color."));
    Colour(page, ColorHover, m_colTextHover, _("Specifies the color of the mouseover text."));
    Colour(page, DelimiterColor, m_colDelimiter, _("Specifies the color of the delimiter."));
    Choice(page, UnderlineMode, {wxTRANSLATE("Never"), wxTRANSLATE("Always"), wxTRANSLATE("Hover Only")},
           m_nUnderlineMode, _("Specifies underline behavior of links."));
    // Comes last because it works on rows that must already be in the grid.
    PropertyGridCleanup(page->GetGrid());
}

void CWebTextMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    CFlatMenuRows::ShowBackground(grid, *this);
}

// Returns true when the row was recognised and its field written, false for a null property or a
// name that no branch knows.
bool CWebTextMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // Rows appended by the base class are settled here, and none of the code below runs for them.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    // Read once for all rows. Only the branches for switches and choices use it; the text, font
    // and colour branches read the property itself.
    const int number = IntValue(property);
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    // Background rows return early: they drop the cached picture and mark the assets as changed,
    // but do not go through the MoveTo at the end.
    if (CFlatMenuRows::ApplyBackground(property, *this, m_strReservedText))
    {
        // The background is drawn anew from the changed rows.
        m_BackgroundCache = wxImage();
        SetModifiedAssets(true);
        return true;
    }
    // Set by the branches for items, layout, bold, italic, font and delimiter texts. Colours,
    // alignment, underline and the two link switches leave it false.
    bool resize = false;
    if (CFlatMenuRows::ApplyItems(property, m_arrItems))
        resize = true;
    else if (name == Layout)
    {
        // Anything but 1 becomes 0, so the field cannot take a value outside the two choices.
        m_nLayout = number == 1 ? 1 : 0;
        resize = true;
    }
    else if (name == Alignment)
        m_nHorizontalAlign = std::clamp(number, 0, 2);
    else if (name == Bold)
    {
        m_bBold = number != 0;
        resize = true;
    }
    else if (name == Italic)
    {
        m_bItalic = number != 0;
        resize = true;
    }
    else if (name == CFlatMenuRows::FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
        resize = true;
    }
    else if (name == CFlatMenuRows::FontSize)
    {
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
        resize = true;
    }
    else if (name == Color)
        colour(m_colText);
    else if (name == ColorHover)
        colour(m_colTextHover);
    else if (name == UnderlineMode)
        m_nUnderlineMode = std::clamp(number, 0, 2);
    else if (name == DelimiterStart)
    {
        m_strDelimiterStart = property->GetValueAsString();
        resize = true;
    }
    else if (name == DelimiterEnd)
    {
        m_strDelimiterEnd = property->GetValueAsString();
        resize = true;
    }
    else if (name == IncludeDelimiters)
        m_bIncludeDelimiters = number != 0;
    else if (name == DelimiterColor)
        colour(m_colDelimiter);
    else if (name == HoverCurrentPage)
        m_bHoverCurrentPage = number != 0;
    else
        return false;
    // Reached only when a name matched, since the last else has already returned.
    SetModifiedAssets(true);
    if (resize)
        MoveTo(m_rect, m_pView);
    return true;
}
