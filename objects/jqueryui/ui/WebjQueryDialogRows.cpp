// CWebjQueryDialog: the property inspector. After the common rows the dialog
// shows its title with its font, its behaviour (effects, position, modal,
// dragging, resizing, opening), the title bar's and the widget's padding.
#include "objects/jqueryui/WebjQueryDialog.h"

#include "app/BriselApp.h"
#include "objects/layer/ui/LayerRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Builds the dialog's inspector rows and applies their edits. The constants here are used on both
// sides: the rows are added under these names, and ApplyValue compares the edited row with them.
// An edit goes through the base class, then ApplyLabelFontRow for the font, then the dialog's own
// names. The padding values are child rows, told apart by the name of their parent together with
// the side. Choices are stored as positions in their lists, so the order of the labels is part of
// the stored data.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

namespace DialogRows
{
// The grid finds rows by name, so the blank at the end keeps the category apart from the "Title"
// row inside it.
inline constexpr char TitleCategory[] = "Title "; // its label is "Title", like the row it holds
inline constexpr char Title[] = "Title";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char ShowAnimation[] = "Animation (show)";
inline constexpr char HideAnimation[] = "Animation (hide)";
inline constexpr char CloseOnEscape[] = "Close on Escape";
inline constexpr char Draggable[] = "Draggable";
inline constexpr char HorizontalAlignment[] = "Horizontal Alignment";
inline constexpr char IconOffset[] = "Icon Offset";
inline constexpr char Modal[] = "Modal";
// The blank belongs to the name. ApplyValue compares with this same constant, so the row is found
// as long as both sides use it.
inline constexpr char Resizable[] = "Resizable ";
inline constexpr char ShowAutomatically[] = "Show Automatically";
inline constexpr char VerticalAlignment[] = "Vertical Alignment";
// Without the blank, the category and the WidgetPadding group would share one name, and a lookup
// could not tell them apart.
inline constexpr char PaddingCategory[] = "Padding "; // its label is "Padding", like the group it holds
inline constexpr char HeaderPadding[] = "Header Padding";
inline constexpr char WidgetPadding[] = "Padding";
} // namespace DialogRows

// The order is a contract: the position here picks the number in the groups of
// PopulatePropertyGrid and the pointer in ApplyValue. Positions 0 and 2 are the vertical sides,
// which ApplyValue tests by number.
const char* const kSides[] = {"top", "right", "bottom", "left"};
} // namespace

void CWebjQueryDialog::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace LayerRowHelpers;
    using namespace DialogRows;
    CBriselObject::PopulatePropertyGrid(page);

    AddCategory(page, TitleCategory, _("Title"));
    page->SetPropertyHelpString(TitleCategory, _("The font used to display text in the object."));
    AddRow(page, new wxStringProperty(wxGetTranslation(Title), Title, m_strDialogTitle),
           _("Specifies the title of the dialog."));
    AddBool(page, LayerRows::Bold, m_bFontBold, wxString());
    AddBool(page, LayerRows::Italic, m_bFontItalic, _("Specifies whether to use Italic style."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // Position 0 stands when the font is not among the faces: the row then shows the first face,
    // and m_strFontFamily is left alone.
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i]);
        if (faces[i] == m_strFontFamily)
            font = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(LayerRows::FontFamily), LayerRows::FontFamily, fonts,
                                    fonts.GetCount() ? font : 0));
    wxPGChoices sizes;
    int size = 0;
    // The row works with the position, not the size: for 14 points the loop finds position 8. A
    // size the list lacks, such as 17, shows the first entry, 6, without changing m_nFontSize.
    for (size_t i = 0; i < sizeof(kFontSizes) / sizeof(kFontSizes[0]); ++i)
    {
        sizes.Add(wxString::Format(wxS("%d"), kFontSizes[i]));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(LayerRows::FontSize), LayerRows::FontSize, sizes, size));
    AddBool(page, LayerRows::Underline, m_bFontUnderline, _("Specifies whether to use Underline style."));

    AddCategory(page, Miscellaneous);
    // One list serves both animation rows, and the position is what gets stored: "(None)" is 0,
    // "Fade" is 17. ApplyValue clamps to EffectCount - 1, so the list and that constant have to
    // grow together.
    const wxPGChoices effects =
        Choices({"(None)", "Blind", "Bounce", "Clip", "Drop", "Explode", "Fold", "Highlight", "Puff", "Pulsate", "Scale",
                 "Shake", "Slide", "Slide Left", "Slide Right", "Slide Up", "Slide Down", "Fade"});
    AddChoice(page, ShowAnimation, wxString(), effects, m_nShowAnimation,
              _("Specifies the effect to be used when the dialog is opened."));
    AddChoice(page, HideAnimation, wxString(), effects, m_nHideAnimation,
              _("Specifies the effect to be used when the dialog is closed."));
    AddBool(page, CloseOnEscape, m_bCloseOnEscape,
            _("Specifies whether the dialog should close when it has focus and the user presses the escape (ESC) "
              "key."));
    AddBool(page, Draggable, m_bDraggable, _("Specifies whether the dialog is draggable by the title bar."));
    // Four entries, stored as 0 to 3; the clamp in ApplyValue holds the same limit. The vertical
    // list below follows the same pattern.
    AddChoice(page, HorizontalAlignment, wxString(), Choices({"Left", "Center", "Right", "Absolute position"}),
              m_nDialogHorizontalAlignment, wxString());
    AddSpin(page, IconOffset, wxString(), m_nIconOffset, 0, 999, _("Specifies the offset of the header icon."));
    AddBool(page, Modal, m_bModal, _("Specifies whether the dialog should be modal."));
    // Built by hand because the name ends in a blank that the label must not show.
    AddRow(page, new wxBoolProperty(_("Resizable"), Resizable, m_bResizable),
           _("Specifies whether the dialog is resizable."));
    AddBool(page, ShowAutomatically, m_bShowAutomatically,
            _("Specifies whether the dialog will open automatically on page load."));
    AddChoice(page, VerticalAlignment, wxString(), Choices({"Top", "Middle", "Bottom", "Absolute position"}),
              m_nDialogVerticalAlignment, wxString());

    AddCategory(page, PaddingCategory, _("Padding"));
    // The numbers are copied while the page is filled, so the rows show a snapshot, and edits
    // reach the members through ApplyValue. The header's padding is kept in the m_nItemPadding
    // members.
    const struct
    {
        const char* name;
        wxString help;
        int values[4];
    } groups[] = {
        {HeaderPadding,
         _("Specifies the padding of the header."),
         {m_nItemPaddingTop, m_nItemPaddingRight, m_nItemPaddingBottom, m_nItemPaddingLeft}},
        {WidgetPadding,
         _("Specifies the padding of dialog widget."),
         {m_nWidgetPaddingTop, m_nWidgetPaddingRight, m_nWidgetPaddingBottom, m_nWidgetPaddingLeft}},
    };
    for (const auto& group : groups)
    {
        // For the grid, "<composed>" means that the parent's text is put together from the values
        // of its children.
        wxPGProperty* parent =
            AddRow(page, new wxStringProperty(wxGetTranslation(group.name), group.name, wxS("<composed>")), group.help);
        // The composed text cannot be typed into; the four child rows are where the numbers are
        // edited.
        parent->ChangeFlag(wxPG_PROP_READONLY, true);
        for (int s = 0; s < 4; ++s)
        {
            // Both groups have children with the same four names. That works because the grid puts
            // the parent's name before a child's, as in "Header Padding.top", and ApplyValue asks
            // for the base name.
            wxPGProperty* row =
                page->AppendIn(parent, new wxIntProperty(wxGetTranslation(kSides[s]), kSides[s], group.values[s]));
            page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
            page->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0);
            page->SetPropertyAttribute(row, wxPG_ATTR_MAX, 99);
        }
    }
}

bool CWebjQueryDialog::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // The font rows are finished in this call, so none of their names appears in the chain below.
    if (ApplyLabelFontRow(property))
        return true;
    using namespace LayerRowHelpers;
    using namespace DialogRows;
    const wxString name = property->GetName();
    // Read once, ahead of the comparisons, for the number, choice and yes/no rows alike; the title
    // branch takes the text instead.
    const int number = IntValue(property);
    const bool flag = number != 0;
    if (name == Title)
        m_strDialogTitle = property->GetValueAsString();
    else if (name == ShowAnimation)
        m_nShowAnimation = std::clamp(number, 0, EffectCount - 1);
    else if (name == HideAnimation)
        m_nHideAnimation = std::clamp(number, 0, EffectCount - 1);
    else if (name == CloseOnEscape)
        m_bCloseOnEscape = flag;
    else if (name == Draggable)
        m_bDraggable = flag;
    else if (name == HorizontalAlignment)
        m_nDialogHorizontalAlignment = std::clamp(number, 0, 3);
    else if (name == VerticalAlignment)
        m_nDialogVerticalAlignment = std::clamp(number, 0, 3);
    else if (name == IconOffset)
        m_nIconOffset = std::clamp(number, 0, 999);
    else if (name == Modal)
        m_bModal = flag;
    else if (name == Resizable)
        m_bResizable = flag;
    else if (name == ShowAutomatically)
        m_bShowAutomatically = flag;
    else if (wxPGProperty* parent = property->GetParent(); parent && !parent->IsCategory())
    {
        // Two groups share the code below. A child of some other parent is turned away before any
        // member is touched.
        const bool header = parent->GetName() == HeaderPadding;
        if (!header && parent->GetName() != WidgetPadding)
            return false;
        // Starts with the header's members and is redirected for the widget group. The order must
        // match kSides: "bottom" is position 2 and so reaches m_nItemPaddingBottom.
        int* sides[4] = {&m_nItemPaddingTop, &m_nItemPaddingRight, &m_nItemPaddingBottom, &m_nItemPaddingLeft};
        if (!header)
        {
            sides[0] = &m_nWidgetPaddingTop;
            sides[1] = &m_nWidgetPaddingRight;
            sides[2] = &m_nWidgetPaddingBottom;
            sides[3] = &m_nWidgetPaddingLeft;
        }
        const wxString side = property->GetBaseName();
        for (int s = 0; s < 4; ++s)
            if (side == kSides[s])
            {
                *sides[s] = std::clamp(number, 0, 99);
                // Just the header's top and bottom padding count towards the height; left, right
                // and the widget's padding do not.
                if (header && (s == 0 || s == 2))
                    RecomputeTabHeight();
            }
        // The rectangle stays the same, but the layout depends on the padding. It comes after the
        // loop so that a new tab height is already in place.
        MoveTo(m_rect, m_pView);
    }
    return false;
}
