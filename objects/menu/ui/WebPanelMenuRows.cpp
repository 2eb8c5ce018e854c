// CWebPanelMenu: the property inspector, the background rows that follow
// the background mode, and the items dialog from the canvas's properties
// command.
//
// Rows have untranslated internal names; the panel's side row is named
// "Panel Position" (shown as "Position"), so that it and the common
// "Position" row stay apart.
#include "objects/menu/WebPanelMenu.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "model/BriselUi.h"
#include "model/GradientColor.h"
#include "model/PageChange.h"
#include "objects/menu/ui/FlatMenuRows.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>

using MenuRowHelpers::Add;
using MenuRowHelpers::Spin;
using MenuRowHelpers::MainWindow;
using MenuRowHelpers::kFontSizes;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
constexpr char Background[] = "Background";
constexpr char BackgroundMode[] = "Background Mode";
constexpr char BackgroundColor[] = "Background Color";
constexpr char BackgroundColorHover[] = "Background Color Hover";
constexpr char GradientColor[] = "Gradient Color";
constexpr char GradientColorHover[] = "Gradient Color Hover";
constexpr char GradientName[] = "Gradient Name";
constexpr char GradientNameHover[] = "Gradient Name Hover";
constexpr char GradientStyle[] = "Gradient Style";
constexpr char Border[] = "Border";
constexpr char BorderColor[] = "Border Color";
constexpr char BorderColorHover[] = "Border Color Hover";
constexpr char BorderRadius[] = "Border Radius";
constexpr char BorderStyle[] = "Border Style";
constexpr char BorderWidth[] = "Border Width";
constexpr char Miscellaneous[] = "Miscellaneous";
constexpr char Items[] = "Items";
constexpr char Padding[] = "Padding";
constexpr char CurrentPage[] = "Use Hover Style for Current Page";
constexpr char PanelOptions[] = "Panel Options";
constexpr char AnimationRow[] = "Animation";
constexpr char ButtonText[] = "Button Text";
constexpr char Display[] = "Display";
constexpr char Dismissible[] = "Dismissible";
constexpr char Easing[] = "Easing";
constexpr char Icon[] = "Icon";
constexpr char IconOffset[] = "Icon Offset";
constexpr char IconPosition[] = "Icon Position";
constexpr char PanelWidth[] = "Panel Width";
constexpr char PanelPosition[] = "Panel Position"; // label "Position"
constexpr char Timing[] = "Timing";
constexpr char Text[] = "Text";
constexpr char Alignment[] = "Alignment";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
// The font rows are added by CFlatMenuRows, so this name and the next must equal the ones it gives
// its rows; otherwise the font branches in ApplyValue would never match.
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char TextColor[] = "Text Color";
constexpr char TextColorHover[] = "Text Color Hover";
constexpr char Underline[] = "Underline";
} // namespace Rows

// ApplyValue finds a padding field by the index of its side, so this order must match both lists
// of link padding fields.
const char* const kSides[] = {"top", "right", "bottom", "left"};

// Reads a row of whatever kind as a number: bool values give 1 or 0, long values themselves. Other
// rows are parsed from their text, and text without a number at its start gives 0. ApplyValue
// calls this before it knows which row it has, so text and colour rows must pass through it
// unharmed.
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

// Numbers the entries from 0 in list order, so "Left", "Center", "Right" become 0, 1 and 2. The
// fields store these numbers: add new entries at the end, or stored values change their meaning.
// The translation happens here; wxTRANSLATE at the callers only marks the text.
wxPGChoices Choices(std::initializer_list<const char*> labels)
{
    wxPGChoices choices;
    int value = 0;
    for (const char* label : labels)
        choices.Add(wxGetTranslation(label), value++);
    return choices;
}

// Adds a choice row whose selection lies within its list: with three entries, a stored 9 selects
// entry 2 and a stored -1 entry 0. The name doubles as the label key unless a label is passed.
void Choice(wxPropertyGridPage* page, const char* name, const wxPGChoices& choices, int value,
            const wxString& help = wxString(), const wxString& label = wxString())
{
    // An empty list, such as one built from no gradients, needs its own case: std::clamp with an
    // upper limit of -1 below a lower limit of 0 is undefined.
    const int count = static_cast<int>(choices.GetCount());
    // The cast is needed because the wxEnumProperty constructor takes its choices by non-const
    // reference.
    Add(page,
        new wxEnumProperty(label.empty() ? wxGetTranslation(name) : label, name, const_cast<wxPGChoices&>(choices),
                           count > 0 ? std::clamp(value, 0, count - 1) : 0),
        help);
}

void Colour(wxPropertyGridPage* page, const char* name, const wxColour& value, const wxString& help = wxString())
{
    Add(page, new wxColourPropertyVrn(wxGetTranslation(name), name, value.IsOk() ? value : *wxBLACK), help);
}

void Category(wxPropertyGridPage* page, const char* name)
{
    page->Append(new wxPropertyCategory(wxGetTranslation(name), name));
}
} // namespace

// Builds the page from the current fields, common rows first. Numbers out of range are clamped for
// display only; a field keeps its number until its row goes through ApplyValue.
void CWebPanelMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    // Gradients are stored by name but selected by position, so the loop turns both names into
    // indices, ignoring case. With "Sky", "Fire" and "Sea" in the list, "fire" gives 1; a name
    // that isn't found gives 0. If two entries share a name, the later one wins.
    const CArrayGradientColor& gradients = CBriselApp::GetGradients();
    wxPGChoices gradientNames;
    int gradient = 0, gradientHover = 0;
    for (size_t i = 0; i < gradients.GetCount(); ++i)
    {
        gradientNames.Add(gradients[i].GetName(), static_cast<int>(i));
        if (gradients[i].GetName().IsSameAs(m_strGradientName, false))
            gradient = static_cast<int>(i);
        if (gradients[i].GetName().IsSameAs(m_gradientNameHover, false))
            gradientHover = static_cast<int>(i);
    }

    Category(page, Background);
    // The position is the fill type that PropertyGridCleanup tests: 0 solid, 1 gradient, 2
    // multicolor.
    Choice(page, BackgroundMode, Choices({wxTRANSLATE("Solid"), wxTRANSLATE("Gradient"), wxTRANSLATE("Multicolor gradient")}),
           m_nFillType, _("Specifies the fill effect."));
    Colour(page, BackgroundColor, m_colFill, _("Specifies the background color."));
    Colour(page, BackgroundColorHover, m_bkColorHover, _("Specifies the background hover color."));
    Colour(page, GradientColor, m_colFill2, _("Specifies the gradient color."));
    Colour(page, GradientColorHover, m_gradientColorHover, _("Specifies the gradient hover color."));
    Choice(page, GradientName, gradientNames, gradient);
    Choice(page, GradientNameHover, gradientNames, gradientHover);
    // Seventeen entries, numbered 0 to 16, the range ApplyValue clamps to. A further style goes at
    // the end and needs that limit raised.
    Choice(page, GradientStyle,
           Choices({wxTRANSLATE("Linear Up"), wxTRANSLATE("Linear Diagonal (Down/Right)"), wxTRANSLATE("Linear Left"),
                    wxTRANSLATE("Linear Diagonal (Down/Left)"), wxTRANSLATE("Linear Down"),
                    wxTRANSLATE("Linear Diagonal (Up/Left)"), wxTRANSLATE("Linear Right"),
                    wxTRANSLATE("Linear Diagonal (Up/Right)"), wxTRANSLATE("Linear Up (50 percent)"),
                    wxTRANSLATE("Linear Down (50 percent)"), wxTRANSLATE("Linear Left (50 percent)"),
                    wxTRANSLATE("Linear Right (50 percent)"), wxTRANSLATE("Ellipse from Center"),
                    wxTRANSLATE("Ellipse to Center"), wxTRANSLATE("Vista"), wxTRANSLATE("Glass"),
                    wxTRANSLATE("Glossy")}),
           m_nGradientStyle);

    Category(page, Border);
    Colour(page, BorderColor, m_colBorder, _("Specifies the color of the border."));
    Colour(page, BorderColorHover, m_borderColorHover, _("Specifies the color of the border."));
    // A stored 150 appears as 99. Edits are limited by SpacingRange, both in the spin control and
    // in ApplyValue.
    wxPGProperty* radius =
        Add(page, new wxIntProperty(wxGetTranslation(BorderRadius), BorderRadius, std::clamp(m_nBorderRadius, 0, 99)),
            _("Specifies the radius of the border."));
    Spin(page, radius, SpacingRange);
    // Nine styles, numbered 0 to 8 to match the clamp in ApplyValue.
    Choice(page, BorderStyle,
           Choices({wxTRANSLATE("Default"), wxTRANSLATE("Dotted"), wxTRANSLATE("Dashed"), wxTRANSLATE("Solid"),
                    wxTRANSLATE("Double"), wxTRANSLATE("Groove"), wxTRANSLATE("Ridge"), wxTRANSLATE("Inset"),
                    wxTRANSLATE("Outset")}),
           m_nBorderStyle, _("Specifies the style of the border."));
    wxPGProperty* width =
        Add(page, new wxIntProperty(wxGetTranslation(BorderWidth), BorderWidth, std::clamp(m_nBorderWidth, 0, 99)),
            _("Specifies the width of the border."));
    Spin(page, width, SpacingRange);

    Category(page, Miscellaneous);
    // The row gets access to this object's list through the member pointer, and a list of its own
    // to start from. After an edit, ApplyValue assigns the row's list back to the menu.
    wxNavigationBarItemsProperty* items = new wxNavigationBarItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebNavigationBar::m_arrItems);
    Add(page, items, _("The items in the navigation bar."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    items->m_arrItems = m_arrItems;
    // The marker value makes the row show its children's values as one text. Read-only keeps that
    // text from being edited directly, since only the four sides have a branch in ApplyValue.
    wxPGProperty* padding = new wxStringProperty(wxGetTranslation(Padding), Padding, wxS("<composed>"));
    padding->ChangeFlag(wxPG_PROP_READONLY, true);
    Add(page, padding, _("Specifies the padding."));
    const int paddings[] = {m_linkPaddingTop, m_linkPaddingRight, m_linkPaddingBottom, m_linkPaddingLeft};
    for (int i = 0; i < 4; ++i)
    {
        // The children get full names such as "Padding.right", the form that ApplyValue tests for.
        wxPGProperty* row = page->AppendIn(
            padding, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], std::clamp(paddings[i], 0, 99)));
        Spin(page, row, SpacingRange);
    }
    padding->SetExpanded(true);
    Add(page, new wxBoolProperty(wxGetTranslation(CurrentPage), CurrentPage, m_bHoverCurrentPage),
        _("Use hover state style to indicate the current page."));

    // Shared by the icon and panel position rows: 0 left, 1 right, 2 top, 3 bottom, the range of
    // both clamps in ApplyValue.
    const wxPGChoices sides = Choices({wxTRANSLATE("Left"), wxTRANSLATE("Right"), wxTRANSLATE("Top"), wxTRANSLATE("Bottom")});
    Category(page, PanelOptions);
    // This row has two states, so an animation number other than 0, say 4, is shown as Slide. The
    // field changes only when the row is edited.
    Choice(page, AnimationRow, Choices({wxTRANSLATE("None"), wxTRANSLATE("Slide")}), m_nAnimation != 0 ? 1 : 0);
    Add(page, new wxStringProperty(wxGetTranslation(ButtonText), ButtonText, m_buttonText),
        _("Specifies the button text."));
    Choice(page, Display, Choices({wxTRANSLATE("Push"), wxTRANSLATE("Overlay")}), m_displayMode,
           _("\"Push\" pushes the page over and \"overlay\" display the menu over the content."));
    Add(page, new wxBoolProperty(wxGetTranslation(Dismissible), Dismissible, m_dismissible),
        _("Specifies whether the panel can be closed by clicking outside onto the page."));
    // EnumerateEasing fills the list, and Choice limits the selection to the entries it got.
    // ApplyValue has a fixed upper limit of 32, so a longer list needs that raised as well.
    wxPGChoices easings;
    EnumerateEasing(easings);
    Choice(page, Easing, easings, m_easing,
           _("You can select from more than 30 easing functions to control the animation process."));
    wxPGProperty* icon = Add(page, new wxFilePropertyEx(wxGetTranslation(Icon), Icon, m_iconFile),
                             _("Specifies the filename of the image."));
    page->SetPropertyAttribute(icon, wxPG_FILE_WILDCARD,
                               _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                 "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                 "(*.png)|*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(icon, wxPG_FILE_DIALOG_STYLE, 257);
    wxPGProperty* offset =
        Add(page, new wxIntProperty(wxGetTranslation(IconOffset), IconOffset, std::clamp(m_iconOffset, 0, 9999)),
            _("Specifies the offset of the icon."));
    Spin(page, offset, 0, 9999);
    Choice(page, IconPosition, sides, m_iconPosition);
    Add(page, new wxStringProperty(wxGetTranslation(PanelWidth), PanelWidth, m_panelWidth),
        _("Specifies the panel width."));
    // The empty help text is passed only to reach the label argument.
    Choice(page, PanelPosition, sides, m_panelPosition, wxString(), _("Position"));
    wxPGProperty* timing = Add(page,
                               new wxIntProperty(wxGetTranslation(Timing), Timing,
                                                 std::clamp(m_nAnimationDuration, 0, 9999)),
                               _("Specifies the duration of the animation in milli seconds."));
    Spin(page, timing, 0, 9999);

    // The shadow rows have no branches of their own in ApplyValue; its last branch hands them to
    // PropertyApplyShadow.
    ProperyInsertShadow(page);

    Category(page, Text);
    Choice(page, Alignment, Choices({wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")}),
           m_nHorizontalAlign, _("Specifies the aligment."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic), _("Specifies whether to use Italic style."));
    CFlatMenuRows::AppendFontFamily(page, m_strFontFamily);
    CFlatMenuRows::AppendFontSize(page, m_nFontSize);
    Colour(page, TextColor, m_colText, _("Specifies the text color."));
    Colour(page, TextColorHover, m_textColorHover, _("Specifies the color of the mouseover text."));
    Add(page, new wxBoolProperty(wxGetTranslation(Underline), Underline, m_bUnderline),
        _("Specifies whether to use Underline style."));

    // Comes after the background rows, which it looks up by name.
    PropertyGridCleanup(page->GetGrid());
}

// Shows the background rows that the fill type uses. Type 0 leaves the two plain colours. Type 1
// adds both gradient colours and the style. Type 2 hides all four colours and shows the two
// gradient names with the style. It runs when the page is built and after a change of mode.
void CWebPanelMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    // HideProperty takes the opposite sense, hence the negation; a row absent from the grid is
    // skipped.
    auto show = [grid](const char* name, bool shown) {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, !shown, wxPG_RECURSE);
    };
    show(BackgroundColor, m_nFillType != 2 && m_nFillType != 3);
    show(BackgroundColorHover, m_nFillType != 2 && m_nFillType != 3);
    show(GradientColor, m_nFillType == 1);
    show(GradientColorHover, m_nFillType == 1);
    show(GradientStyle, m_nFillType == 1 || m_nFillType == 2);
    show(GradientName, m_nFillType == 2);
    show(GradientNameHover, m_nFillType == 2);
}

// Writes one edited row to its field. Unlike in the navigation bar, a branch that needs follow-up
// work does it itself, right after the assignment.
bool CWebPanelMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // Rows the base class accepts end here, so a row of this menu with the same name as a common
    // one would never reach its branch.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const long number = IntValue(property);
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    // Limits the number while it is still a long and narrows it afterwards, so a value too large
    // for int ends at the upper limit instead of wrapping.
    auto clamp = [number](int low, int high) { return static_cast<int>(std::clamp(number, long(low), long(high))); };
    if (name == Items)
    {
        // The list is taken from the row object, as a number can't carry it. For a row of another
        // class the cast gives null and the items stay as they are.
        if (auto* row = dynamic_cast<wxNavigationBarItemsProperty*>(property))
            m_arrItems = row->m_arrItems;
        ResizeRectTracker();
        return true;
    }
    if (name == Alignment)
        m_nHorizontalAlign = clamp(0, 2);
    else if (name == Bold)
        m_bBold = number != 0;
    else if (name == Italic)
        m_bItalic = number != 0;
    else if (name == FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
    }
    else if (name == FontSize)
    {
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
    }
    else if (name == TextColor)
        colour(m_colText);
    else if (name == TextColorHover)
        colour(m_textColorHover);
    else if (name == Underline)
        m_bUnderline = number != 0;
    else if (name == BackgroundColor)
        colour(m_colFill);
    else if (name == BackgroundColorHover)
        colour(m_bkColorHover);
    else if (name == GradientColor)
        colour(m_colFill2);
    else if (name == GradientColorHover)
        colour(m_gradientColorHover);
    else if (name == BackgroundMode)
    {
        // The type must be stored first, because PropertyGridCleanup reads it. Going from 0 to 2
        // hides the plain colours and shows both gradient names and the style.
        m_nFillType = clamp(0, 2);
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == GradientName)
        m_strGradientName = property->GetValueAsString();
    else if (name == GradientNameHover)
        m_gradientNameHover = property->GetValueAsString();
    else if (name == GradientStyle)
        m_nGradientStyle = clamp(0, 16);
    else if (name == BorderColor)
        colour(m_colBorder);
    else if (name == BorderColorHover)
        colour(m_borderColorHover);
    else if (name == BorderStyle)
        m_nBorderStyle = clamp(0, 8);
    else if (name == BorderWidth)
        m_nBorderWidth = clamp(SpacingRange.low, SpacingRange.high);
    else if (name == BorderRadius)
    {
        // Of the border rows, only the radius also drops the box shadow.
        m_nBorderRadius = clamp(SpacingRange.low, SpacingRange.high);
        DestroyBoxShadow();
    }
    else if (name == CurrentPage)
        m_bHoverCurrentPage = number != 0;
    else if (name.StartsWith(wxString(Padding) + "."))
    {
        // Cuts the prefix and its dot: "Padding" has 7 characters, so "Padding.left" from position
        // 8 is "left", index 3, and the number goes to m_linkPaddingLeft.
        const wxString side = name.Mid(strlen(Padding) + 1);
        int* fields[] = {&m_linkPaddingTop, &m_linkPaddingRight, &m_linkPaddingBottom, &m_linkPaddingLeft};
        for (int i = 0; i < 4; ++i)
        {
            if (side == kSides[i])
                *fields[i] = clamp(SpacingRange.low, SpacingRange.high);
        }
        // The rectangle is passed unchanged, as in CWebNavigationBar::EditItems, where the same
        // call lets the bar grow to fit its contents.
        MoveTo(m_rect, m_pView);
    }
    else if (name == ButtonText)
        m_buttonText = property->GetValueAsString();
    else if (name == AnimationRow)
        m_nAnimation = clamp(0, 1);
    else if (name == Display)
        m_displayMode = clamp(0, 1);
    else if (name == Dismissible)
        m_dismissible = number != 0;
    else if (name == PanelPosition)
        m_panelPosition = clamp(0, 3);
    else if (name == Timing)
        m_nAnimationDuration = clamp(0, 9999);
    else if (name == Easing)
        m_easing = clamp(0, 32);
    else if (name == PanelWidth)
        m_panelWidth = property->GetValueAsString();
    else if (name == Icon)
    {
        wxString file = property->GetValueAsString();
        SetAssetFileName(0, file);
    }
    else if (name == IconOffset)
        m_iconOffset = clamp(0, 9999);
    else if (name == IconPosition)
        m_iconPosition = clamp(0, 3);
    else
        return PropertyApplyShadow(property);
    // Reached when one of the branches above stored the value; the Items and shadow rows return on
    // their own.
    return true;
}

// The change object is created before EditItems runs, so it exists before the items can change,
// and Commit is called only when EditItems returns true.
void CWebPanelMenu::OnEditProperties()
{
    // One undo step when the items changed; Cancel leaves the menu.
    CPageChange change(m_pDoc, m_pPageItem);
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}
