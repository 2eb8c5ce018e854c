// CWebCssMenu: the property inspector and its changes, the items dialog and
// the site-wide find and replace. Rows have untranslated internal names and
// translated labels.
#include "objects/menu/WebCssMenu.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/DialogHelpers.h"
#include "model/BriselUi.h"
#include "model/GradientColor.h"
#include "model/PageChange.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>

using MenuRowHelpers::IntValue;
using MenuRowHelpers::Add;
using MenuRowHelpers::Spin;
using MenuRowHelpers::MainWindow;
using MenuRowHelpers::kFontSizes;
using MenuRowHelpers::Choices;
using MenuRowHelpers::Choice;
using MenuRowHelpers::Colour;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
// Each string does two jobs. It is the row's internal name, which ApplyValue compares and
// PropertyGridCleanup looks up, and it is the key that wxGetTranslation turns into the label.
// Changing the text of a constant therefore keeps the code consistent but loses the label's
// translation until the catalogs hold the new text.
constexpr char BackgroundCategory[] = "Background";
constexpr char BorderCategory[] = "Border";
constexpr char MiscellaneousCategory[] = "Miscellaneous";
constexpr char TextCategory[] = "Text";
constexpr char BackgroundMode[] = "Background Mode";
constexpr char BackgroundColor[] = "Background Color";
constexpr char BackgroundColorHover[] = "Background Color Hover";
constexpr char GradientColor[] = "Gradient Color";
constexpr char GradientColorHover[] = "Gradient Color Hover";
constexpr char GradientName[] = "Gradient Name";
constexpr char GradientNameHover[] = "Gradient Name Hover";
constexpr char GradientStyle[] = "Gradient Style";
constexpr char BorderColor[] = "Border Color";
constexpr char BorderColorHover[] = "Border Color Hover";
constexpr char BorderRadius[] = "Border Radius";
constexpr char BorderStyle[] = "Border Style";
constexpr char BorderWidth[] = "Border Width";
constexpr char Items[] = "Items";
constexpr char Layout[] = "Layout";
constexpr char Space[] = "Space";
constexpr char ButtonSize[] = "Button Size";
constexpr char ButtonHeight[] = "Button Height";
constexpr char ButtonWidth[] = "Button Width";
constexpr char Padding[] = "Padding";
constexpr char HoverCurrentPage[] = "Use Hover Style for Current Page";
constexpr char Alignment[] = "Alignment";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char TextColor[] = "Text Color";
constexpr char TextColorHover[] = "Text Color Hover";
constexpr char Underline[] = "Underline";
} // namespace Rows

// The order top, right, bottom, left is shared with the sides array in PopulatePropertyGrid and
// the fields array in ApplyValue; the index alone ties a name to its member. The untranslated word
// is also the last part of the row's name, so a reorder here must be made in all three places.
const char* const kSides[] = {"top", "right", "bottom", "left"};
} // namespace

void CWebCssMenu::OnEditProperties()
{
    // One undo step when the items changed, none on Cancel.
    CPageChange change(m_pDoc, m_pPageItem);
    // On false the method leaves before Commit, which is what keeps a cancelled dialog out of the
    // undo history.
    if (!EditItems(MainWindow()))
        return;
    // Geometry goes along with Refresh because other items can need other room; the Items branch
    // of ApplyValue refits for the same reason.
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}

// Builds the rows in the order they are shown, the base class's first, each starting from the
// member it edits. List rows hold an index, not a text, so the order of their labels is part of
// the stored format. ApplyValue is the way back and must know each name added here.
void CWebCssMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(BackgroundCategory), BackgroundCategory));
    // The position of a label is the value kept in m_nFillType: Solid is 0, Gradient 1, Multicolor
    // gradient 2 and Transparent 3. A label put in between would change the meaning of values
    // already stored, and a new one at the end also needs a higher limit in ApplyValue, which
    // clamps to 0..3.
    Choice(page, BackgroundMode,
           {wxTRANSLATE("Solid"), wxTRANSLATE("Gradient"), wxTRANSLATE("Multicolor gradient"), wxTRANSLATE("Transparent")},
           m_nFillType, _("Specifies the fill effect."));
    Colour(page, BackgroundColor, m_colFill, _("Specifies the background color."));
    Colour(page, BackgroundColorHover, m_colFillHover, _("Specifies the background hover color."));
    Colour(page, GradientColor, m_colFill2, _("Specifies the gradient color."));
    Colour(page, GradientColorHover, m_colGradientHover, _("Specifies the gradient hover color."));
    wxPGChoices gradients;
    // Both start at 0, so a stored name that the library doesn't hold selects the first gradient
    // in the list. That is the selection in the row only; the member keeps its name until the user
    // changes the row.
    int normal = 0, hover = 0;
    const CArrayGradientColor& library = CBriselApp::GetGradients();
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        const wxString& gradientName = library[i].GetName();
        // The choice's value is the gradient's index in the library, so normal and hover can be
        // handed to the enum rows as they are.
        gradients.Add(gradientName, static_cast<int>(i));
        // Names are compared without regard to case: with "Sunset" at index 4, a stored "sunset"
        // gives normal = 4. The loop runs to the end, so among names that differ only in case the
        // last one wins.
        if (gradientName.IsSameAs(m_strGradientName, false))
            normal = static_cast<int>(i);
        if (gradientName.IsSameAs(m_strGradientHoverName, false))
            hover = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(GradientName), GradientName, gradients, normal));
    Add(page, new wxEnumProperty(wxGetTranslation(GradientNameHover), GradientNameHover, gradients, hover));
    // Seventeen labels, index 0 for "Linear Up" to 16 for "Glossy", matching the clamp to 0..16 in
    // ApplyValue. The row serves both the two-colour and the named gradient, see
    // PropertyGridCleanup.
    Choice(page, GradientStyle,
           {wxTRANSLATE("Linear Up"), wxTRANSLATE("Linear Diagonal (Down/Right)"), wxTRANSLATE("Linear Left"),
            wxTRANSLATE("Linear Diagonal (Down/Left)"), wxTRANSLATE("Linear Down"),
            wxTRANSLATE("Linear Diagonal (Up/Left)"), wxTRANSLATE("Linear Right"),
            wxTRANSLATE("Linear Diagonal (Up/Right)"), wxTRANSLATE("Linear Up (50 percent)"),
            wxTRANSLATE("Linear Down (50 percent)"), wxTRANSLATE("Linear Left (50 percent)"),
            wxTRANSLATE("Linear Right (50 percent)"), wxTRANSLATE("Ellipse from Center"),
            wxTRANSLATE("Ellipse to Center"), wxTRANSLATE("Vista"), wxTRANSLATE("Glass"), wxTRANSLATE("Glossy")},
           m_nGradientStyle);

    page->Append(new wxPropertyCategory(wxGetTranslation(BorderCategory), BorderCategory));
    Colour(page, BorderColor, m_colBorder, _("Specifies the color of the border."));
    Colour(page, BorderColorHover, m_colBorderHover, _("Specifies the color of the border."));
    // The spin control gets the same SpacingRange that ApplyValue clamps with, so a value accepted
    // in the grid is stored unchanged.
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(BorderRadius), BorderRadius, m_nBorderRadius),
             _("Specifies the radius of the border.")),
         SpacingRange);
    // Index 0 is "Default" and 8 is "Outset"; ApplyValue clamps to these nine.
    Choice(page, BorderStyle,
           {wxTRANSLATE("Default"), wxTRANSLATE("Dotted"), wxTRANSLATE("Dashed"), wxTRANSLATE("Solid"),
            wxTRANSLATE("Double"), wxTRANSLATE("Groove"), wxTRANSLATE("Ridge"), wxTRANSLATE("Inset"),
            wxTRANSLATE("Outset")},
           m_nBorderStyle, _("Specifies the style of the border."));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(BorderWidth), BorderWidth, m_nBorderWidth),
             _("Specifies the width of the border.")),
         SpacingRange);

    page->Append(new wxPropertyCategory(wxGetTranslation(MiscellaneousCategory), MiscellaneousCategory));
    wxNavigationBarItemsProperty* items = new wxNavigationBarItemsProperty(wxGetTranslation(Items), Items);
    // Ties the row to this menu and to the member that holds its items, so that the row can find
    // the menu's present items and not just those of the moment the grid was filled.
    items->SetObjectItems(this, &CWebNavigationBar::m_arrItems);
    // ApplyValue reads the items back from the row's own array, so that array starts out with the
    // menu's items rather than empty.
    items->m_arrItems = m_arrItems;
    Add(page, items, _("The items in the navigation bar."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    Choice(page, Layout, {wxTRANSLATE("Horizontal"), wxTRANSLATE("Vertical"), wxTRANSLATE("Responsive")}, m_nLayout,
           _("Specifies the layout type."));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(Space), Space, m_nSpace),
             _("Specifies the space between the buttons.")),
         SpacingRange);
    // The index is compared with SizeFixed in ApplyValue and PropertyGridCleanup, so the labels
    // have to stay in the order of the size modes.
    Choice(page, ButtonSize, {wxTRANSLATE("Fixed"), wxTRANSLATE("Variable"), wxTRANSLATE("Stretch")},
           m_nButtonSizeMode, _("Specifies the whether the button size is fixed or variable."));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(ButtonHeight), ButtonHeight, m_nButtonHeight),
             _("Specifies the height of the buttons.")),
         ButtonSizeRange);
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(ButtonWidth), ButtonWidth, m_nButtonWidth),
             _("Specifies the width of the buttons.")),
         ButtonSizeRange);
    // "<composed>" is a special value of wxStringProperty: a row with children then shows their
    // values joined together, here the four paddings.
    wxPGProperty* padding = new wxStringProperty(wxGetTranslation(Padding), Padding, wxS("<composed>"));
    // Read-only, so that padding is entered side by side in the child rows and not as one text
    // that would have to be taken apart.
    padding->ChangeFlag(wxPG_PROP_READONLY, true);
    Add(page, padding, _("Specifies the padding."));
    // Same order as kSides, since the loop below pairs name and value by index.
    const int sides[] = {m_nPaddingTopNav, m_nPaddingRightNav, m_nPaddingBottomNav, m_nPaddingLeftNav};
    for (int i = 0; i < 4; ++i)
        Spin(page, page->AppendIn(padding, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], sides[i])),
             SpacingRange);
    page->Collapse(padding);
    Add(page, new wxBoolProperty(wxGetTranslation(HoverCurrentPage), HoverCurrentPage, m_bHoverCurrentPage),
        _("Use hover state style to indicate the current page."));

    // The counterpart in ApplyValue is PropertyApplyShadow, which gets the rows that no other
    // branch there takes.
    ProperyInsertShadow(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(TextCategory), TextCategory));
    page->SetPropertyHelpString(TextCategory, _("Text Properties."));
    Choice(page, Alignment, {wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")}, m_nHorizontalAlign,
           _("Specifies the aligment."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
    // The present family is passed along with the request. Unlike the gradient names, faces are
    // compared exactly, case included; when none matches, face stays 0 and the first font is
    // selected.
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    int face = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == m_strFontFamily)
            face = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, face));
    wxPGChoices sizes;
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        // The label is the size in figures while the value is its place in kFontSizes. ApplyValue
        // therefore uses ReadFontSize instead of taking the row's number as a size. A size outside
        // the table leaves the first entry selected.
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size));
    Colour(page, TextColor, m_colText, _("Specifies the text color."));
    Colour(page, TextColorHover, m_colTextHover, _("Specifies the color of the mouseover text."));
    Add(page, new wxBoolProperty(wxGetTranslation(Underline), Underline, m_bUnderline),
        _("Specifies whether to use Underline style."));
    // Has to come last: it finds rows by name and skips those that don't exist yet, so a row
    // appended later would stay visible whatever the mode.
    PropertyGridCleanup(page->GetGrid());
}

// Shows or hides the rows that depend on the size mode and the background mode. It goes by the
// menu's members, not by the values in the grid, so a caller must store a change before calling
// it. It can be called any number of times, as each row is set both ways.
void CWebCssMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    // With hidden false the row is brought back, so one call covers both directions. wxPG_RECURSE
    // takes the children along, which Padding needs for its four sides. A name that isn't in the
    // grid is passed over.
    auto hide = [grid](const char* name, bool hidden) {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, hidden, wxPG_RECURSE);
    };
    const int mode = m_nFillType;
    // A fixed size is given by width and height, the other modes by padding: with SizeFixed the
    // first two rows show and Padding is hidden, otherwise the reverse.
    hide(ButtonWidth, m_nButtonSizeMode != SizeFixed);
    hide(ButtonHeight, m_nButtonSizeMode != SizeFixed);
    hide(Padding, m_nButtonSizeMode == SizeFixed);
    // The seven rows from here on follow the background mode. Solid leaves the two background
    // colours; BackgroundGradient shows these with the two gradient colours and the style;
    // BackgroundNamedGradient shows the two names and the style; BackgroundTransparent hides all
    // seven.
    hide(BackgroundColor, mode == BackgroundNamedGradient || mode == BackgroundTransparent);
    hide(BackgroundColorHover, mode == BackgroundNamedGradient || mode == BackgroundTransparent);
    hide(GradientColor, mode != BackgroundGradient);
    hide(GradientColorHover, mode != BackgroundGradient);
    hide(GradientStyle, mode != BackgroundGradient && mode != BackgroundNamedGradient);
    hide(GradientName, mode != BackgroundNamedGradient);
    hide(GradientNameHover, mode != BackgroundNamedGradient);
}

// Takes one changed row into the menu. The row's name picks the branch, the branch stores the
// value and sets flags, and the work that follows from a change is done once at the end. The
// result is false only for a null property; a name without a branch goes to PropertyApplyShadow
// and still gives true.
bool CWebCssMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class has first call on the row. What it takes ends here, without the refit and
    // cleanup steps below.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    // Read once for all branches; those for colours, texts and items don't use it.
    const int number = IntValue(property);
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    // refit: the buttons' room after the change; cleanup: the rows that
    // depend on the change are shown or hidden.
    bool refit = false, cleanup = false;
    if (name == Items)
    {
        // The edited array lives in the row object, not in the property's value, hence the cast. A
        // row of another type under this name leaves the items alone.
        if (auto* row = dynamic_cast<wxNavigationBarItemsProperty*>(property))
            m_arrItems = row->m_arrItems;
        refit = true;
    }
    else if (name == Layout)
    {
        // The limits are the first and last index of the three layouts, so the member can't hold a
        // layout that has no label.
        m_nLayout = std::clamp(number, 0, 2);
        refit = true;
    }
    else if (name == Space)
    {
        m_nSpace = std::clamp(number, SpacingRange.low, SpacingRange.high);
        refit = true;
    }
    else if (name == ButtonSize)
    {
        // The old mode is kept to tell a real switch from choosing the same mode again: Variable
        // to Fixed sets the width to 80, while Fixed to Fixed leaves a width of 120 as it was.
        const int old = m_nButtonSizeMode;
        m_nButtonSizeMode = std::clamp(number, 0, 2);
        if (old != m_nButtonSizeMode && m_nButtonSizeMode == SizeFixed)
        {
            m_nButtonWidth = 80;
            if (wxPropertyGrid* grid = property->GetGrid())
            {
                // The width changed without the user editing its row, so the row is brought into
                // line here; it would otherwise show the earlier number once it becomes visible.
                // SetValue sends no change event, so ApplyValue isn't entered again.
                if (wxPGProperty* width = grid->GetPropertyByName(ButtonWidth))
                    width->SetValue(static_cast<long>(m_nButtonWidth));
            }
        }
        // Both flags are needed: the buttons take other room, and the width, height and padding
        // rows swap places.
        refit = cleanup = true;
    }
    else if (name == ButtonWidth)
    {
        // The lower limit is 1, so a button keeps some width: 0 is stored as 1, and 1200 as 999.
        m_nButtonWidth = std::clamp(number, 1, 999);
        refit = true;
    }
    else if (name == ButtonHeight)
    {
        m_nButtonHeight = std::clamp(number, 1, 999);
        refit = true;
    }
    else if (name.StartsWith(wxString(Padding) + "."))
    {
        // The dot in the test above keeps the Padding row itself out of this branch. For
        // "Padding.left" side is "left", which matches kSides[3], so fields[3], the left padding,
        // gets the number.
        const wxString side = name.AfterFirst('.');
        int* fields[] = {&m_nPaddingTopNav, &m_nPaddingRightNav, &m_nPaddingBottomNav, &m_nPaddingLeftNav};
        for (int i = 0; i < 4; ++i)
        {
            if (side == kSides[i])
                *fields[i] = std::clamp(number, SpacingRange.low, SpacingRange.high);
        }
        refit = true;
    }
    else if (name == Alignment)
        m_nHorizontalAlign = std::clamp(number, 0, 2);
    else if (name == Bold)
    {
        // Heavier letters are wider, so the text needs measuring again. Underline, alignment and
        // the colours leave the room as it is and set no flag.
        m_bBold = number != 0;
        refit = true;
    }
    else if (name == Italic)
    {
        m_bItalic = number != 0;
        refit = true;
    }
    else if (name == FontFamily)
    {
        // The row's number is a place in the font list, so the helper gets the whole property and
        // writes the face into the member.
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
        refit = true;
    }
    else if (name == FontSize)
    {
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
        refit = true;
    }
    else if (name == TextColor)
        colour(m_colText);
    else if (name == TextColorHover)
        colour(m_colTextHover);
    else if (name == Underline)
        m_bUnderline = number != 0;
    else if (name == BackgroundColor)
        colour(m_colFill);
    else if (name == BackgroundColorHover)
        colour(m_colFillHover);
    else if (name == GradientColor)
        colour(m_colFill2);
    else if (name == GradientColorHover)
        colour(m_colGradientHover);
    else if (name == BackgroundMode)
    {
        // The rows on show depend on this mode, so cleanup is set; no refit, as the background
        // takes no room of its own.
        m_nFillType = std::clamp(number, 0, 3);
        cleanup = true;
    }
    else if (name == GradientName)
        m_strGradientName = property->GetValueAsString();
    else if (name == GradientNameHover)
        m_strGradientHoverName = property->GetValueAsString();
    else if (name == GradientStyle)
        m_nGradientStyle = std::clamp(number, 0, 16);
    else if (name == BorderColor)
        colour(m_colBorder);
    else if (name == BorderColorHover)
        colour(m_colBorderHover);
    else if (name == BorderStyle)
        m_nBorderStyle = std::clamp(number, 0, 8);
    else if (name == BorderWidth)
        m_nBorderWidth = std::clamp(number, SpacingRange.low, SpacingRange.high);
    else if (name == BorderRadius)
    {
        m_nBorderRadius = std::clamp(number, SpacingRange.low, SpacingRange.high);
        // The shadow is drawn anew with the new corners.
        DestroyBoxShadow();
    }
    else if (name == HoverCurrentPage)
        m_bHoverCurrentPage = number != 0;
    else
        PropertyApplyShadow(property);
    // Follows the whole chain, so the new value is already in its member when the room is worked
    // out.
    if (refit)
        ResizeRectTracker();
    if (cleanup)
    {
        // Works from the mode just stored. GetGrid can be null for a row that is in no grid, which
        // PropertyGridCleanup accepts.
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    return true;
}

// Adds the four hover colours to those the base class replaces. The last argument goes by the use
// of the colour: 4 for text, 1 for fill and gradient, 2 for border. A further colour member needs
// its own line here to take part in the replacement.
void CWebCssMenu::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_colTextHover, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colGradientHover, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colFillHover, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colBorderHover, oldColour, newColour, kind, 2);
}

void CWebCssMenu::ReplaceFontName(wxString& oldName, wxString& newName)
{
    // The whole name has to match, case included: replacing "arial" leaves a menu set in "Arial"
    // unchanged.
    if (m_strFontFamily == oldName)
        m_strFontFamily = newName;
}

void CWebCssMenu::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_nFontSize == oldSize)
        m_nFontSize = newSize;
}

void CWebCssMenu::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The class name in front is needed: without it the method would call itself without end.
    CWebNavigationBar::ReplaceText(find, replace, matchCase, wholeWord);
}
