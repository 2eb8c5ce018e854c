// CWebNavigationBar: the property inspector, its changes and the items
// dialog, from the Items row and from the canvas's properties command.
//
// Rows have untranslated internal names and translated labels, so that each
// is found as itself in every language; the category "Image" and the row
// "Image" have names of their own.
#include "objects/menu/WebNavigationBar.h"

#include "controls/ColourPropertyVrn.h"
#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "core/StringHelpers.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/menu/ui/FlatMenuRows.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using MenuRowHelpers::IntValue;
using MenuRowHelpers::Add;
using MenuRowHelpers::Spin;
using MenuRowHelpers::MainWindow;
using MenuRowHelpers::Choices;

using MenuRowHelpers::SpacingRange;

namespace
{
namespace Rows
{
// These strings are the internal names that ApplyValue and PropertyGridCleanup look up and, for
// rows labelled through wxGetTranslation, also the key of the visible label. Changing one
// therefore changes the label lookup too.
constexpr char ImageCategory[] = "Image Category"; // label "Image"
constexpr char TextCategory[] = "Text";
constexpr char AnimationRow[] = "Animation";
constexpr char AnimationDuration[] = "Animation Duration";
constexpr char Image[] = "Image";
constexpr char FilenameImage[] = "Filename Image";
constexpr char ImageHover[] = "Image Hover";
constexpr char FilenameImageHover[] = "Filename Image Hover";
constexpr char Layout[] = "Layout";
constexpr char Padding[] = "Padding";
constexpr char ResizeButtons[] = "Resize Buttons";
constexpr char Space[] = "Space";
constexpr char UseCustomImages[] = "Use Custom Images";
constexpr char HoverCurrentPage[] = "Use Hover Style for Current Page";
constexpr char UseTheme[] = "Use jQuery UI Theme";
constexpr char Alignment[] = "Alignment";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char TextColor[] = "Text Color";
constexpr char TextColorHover[] = "Text Color Hover";
constexpr char Underline[] = "Underline";
} // namespace Rows

// The index pairs each name with a padding field: PopulatePropertyGrid and ApplyValue both list
// their fields as top, right, bottom, left. Reordering one of the three lists alone would store a
// side in the wrong field.
const char* const kSides[] = {"top", "right", "bottom", "left"};

// Gives a position that can serve as a selection. The match is case-sensitive; the third name
// gives 2 and an unknown name gives 0. An empty list gives 0 as well, so a caller that selects by
// the result must first check that there are entries.
int IndexOf(const wxArrayString& names, const wxString& name)
{
    const int index = names.Index(name, true);
    return index == wxNOT_FOUND ? 0 : index;
}
} // namespace

// Adds the common rows first, then the bar's own, filled from the current fields. The rows of both
// picture modes are added whatever the settings are; PropertyGridCleanup decides at the end which
// of them show.
void CWebNavigationBar::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->SetPropertyHelpString(page->Append(new wxPropertyCategory(_("Image"), ImageCategory)), _("Image Properties."));
    wxPGChoices animations = Choices({wxTRANSLATE("None"), wxTRANSLATE("Fade"), wxTRANSLATE("Slide Left"),
                                      wxTRANSLATE("Slide Right"), wxTRANSLATE("Slide Up"), wxTRANSLATE("Slide Down")});
    // The six choices match the range 0 to 5 here and in ApplyValue, so a further effect needs
    // both clamps widened. A stored 9 is shown as 5, while the field keeps its 9 until the row is
    // edited.
    Add(page, new wxEnumProperty(wxGetTranslation(AnimationRow), AnimationRow, animations, std::clamp(m_nAnimation, 0, 5)),
        _("Specifies the animation effect on mouse over."));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(AnimationDuration), AnimationDuration, m_nAnimationDuration),
             _("Specifies the duration of the animation.")),
         0, 9999);
    const wxArrayString images = GetStandardImages();
    // m_strImage can hold a whole path, so only its file name is looked up in the list. A picture
    // that the list lacks selects the first entry.
    Add(page,
        new wxNavigationBarImageProperty(wxGetTranslation(Image), Image, images,
                                         IndexOf(images, StripFileName(m_strImage))),
        _("Specifies the image used for the primary button."));
    // This row shows the same field as the Image row, with its full text. ApplyValue writes either
    // row back to m_strImage, and at most one of the two is visible.
    wxPGProperty* file = Add(page, new wxFileProperty(wxGetTranslation(FilenameImage), FilenameImage, m_strImage),
                             _("Specifies the image used for the primary button."));
    CFlatMenuRows::SetImageFileAttributes(page, file);
    Add(page,
        new wxNavigationBarImageProperty(wxGetTranslation(ImageHover), ImageHover, images,
                                         IndexOf(images, StripFileName(m_strImageHover))),
        _("Specifies the image used for the mouse over button."));
    file = Add(page, new wxFileProperty(wxGetTranslation(FilenameImageHover), FilenameImageHover, m_strImageHover),
               _("Specifies the image used for the mouse over button."));
    CFlatMenuRows::SetImageFileAttributes(page, file);
    CFlatMenuRows::AppendItems(page, this, &CWebNavigationBar::m_arrItems);
    wxPGChoices layouts = Choices({wxTRANSLATE("Horizontal"), wxTRANSLATE("Vertical")});
    Add(page, new wxEnumProperty(wxGetTranslation(Layout), Layout, layouts, m_nLayout == 1 ? 1 : 0),
        _("Specifies the layout type."));
    // The marker value makes wxStringProperty build its text from its child rows. It is read-only
    // so that edits go through the four sides, which are what ApplyValue has a branch for.
    wxPGProperty* padding = Add(page, new wxStringProperty(_("Padding"), Padding, wxS("<composed>")),
                                _("Specifies the padding of the button."));
    padding->ChangeFlag(wxPG_PROP_READONLY, true);
    const int sides[] = {m_nPaddingTopNav, m_nPaddingRightNav, m_nPaddingBottomNav, m_nPaddingLeftNav};
    // A child's full name includes its parent's, so "top" becomes "Padding.top"; ApplyValue relies
    // on that prefix.
    for (int i = 0; i < 4; ++i)
        Spin(page, page->AppendIn(padding, new wxIntProperty(wxGetTranslation(kSides[i]), kSides[i], sides[i])),
             SpacingRange);
    page->Collapse(padding);
    Add(page, new wxBoolProperty(wxGetTranslation(ResizeButtons), ResizeButtons, m_bResizeButtons),
        _("Specifies whether to resize navigation bar buttons horizontally."));
    Spin(page,
         Add(page, new wxIntProperty(wxGetTranslation(Space), Space, m_nSpace),
             _("Specifies the space between the buttons.")),
         SpacingRange);
    Add(page, new wxBoolProperty(wxGetTranslation(UseCustomImages), UseCustomImages, m_bUseCustomImages),
        _("Specifies whether to use custom images instead of the standard buttons."));
    Add(page, new wxBoolProperty(wxGetTranslation(HoverCurrentPage), HoverCurrentPage, m_bHoverCurrentPage),
        _("Use hover state style to indicate the current page."));
    Add(page, new wxBoolProperty(wxGetTranslation(UseTheme), UseTheme, m_bUseTheme),
        _("Specifies whether to use the jQuery UI theme (as specified in Page Properties)."));

    page->SetPropertyHelpString(page->Append(new wxPropertyCategory(wxGetTranslation(TextCategory), TextCategory)),
                                _("Text Properties."));
    wxPGChoices alignments = Choices({wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")});
    Add(page, new wxEnumProperty(wxGetTranslation(Alignment), Alignment, alignments, std::clamp(m_nHorizontalAlign, 0, 2)),
        _("Specifies the aligment."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
    CFlatMenuRows::AppendFontFamily(page, m_strFontFamily);
    CFlatMenuRows::AppendFontSize(page, m_nFontSize);
    // A colour that isn't valid is shown as black; the field itself stays unset until the row is
    // edited.
    Add(page,
        new wxColourPropertyVrn(wxGetTranslation(TextColor), TextColor, m_colText.IsOk() ? m_colText : *wxBLACK),
        _("Specifies the text color."));
    Add(page,
        new wxColourPropertyVrn(wxGetTranslation(TextColorHover), TextColorHover,
                                m_colTextHover.IsOk() ? m_colTextHover : *wxBLACK),
        _("Specifies the color of the mouseover text."));
    Add(page, new wxBoolProperty(wxGetTranslation(Underline), Underline, m_bUnderline),
        _("Specifies whether to use Underline style."));
    // Must follow the picture and padding rows: it finds rows by name and passes over those not
    // yet added, so an earlier call would leave them visible.
    PropertyGridCleanup(page->GetGrid());
}

// Brings the visible rows in line with m_bUseTheme and m_bUseCustomImages. Rows are hidden, not
// removed, so they can return when a switch changes. Each call sets the state of all six rows
// afresh.
void CWebNavigationBar::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    // A row that the grid lacks is passed over. wxPG_RECURSE applies the state to child rows too,
    // which Padding needs for its sides.
    auto show = [grid](const char* name, bool shown) {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->HideProperty(row, !shown, wxPG_RECURSE);
    };
    // With the theme on, the four picture rows and the custom images switch are hidden and Padding
    // shows. With it off, Padding is hidden and m_bUseCustomImages picks one pair: the list rows
    // when false, the file rows when true.
    show(Image, !m_bUseCustomImages && !m_bUseTheme);
    show(ImageHover, !m_bUseCustomImages && !m_bUseTheme);
    show(FilenameImage, m_bUseCustomImages && !m_bUseTheme);
    show(FilenameImageHover, m_bUseCustomImages && !m_bUseTheme);
    show(UseCustomImages, !m_bUseTheme);
    show(Padding, m_bUseTheme);
}

// Stores one edited row in its field and returns whether the row was recognised. Branches note
// follow-up work in resize and cleanup, and that work runs once at the end, when the fields hold
// their new values.
bool CWebNavigationBar::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class gets the first look; a row it accepts never reaches the branches below.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    bool resize = false;
    bool cleanup = false;
    if (CFlatMenuRows::ApplyItems(property, m_arrItems))
        resize = true;
    else if (name == Alignment)
        m_nHorizontalAlign = std::clamp(number, 0, 2);
    else if (name == Layout)
    {
        m_nLayout = number == 1 ? 1 : 0;
        resize = true;
    }
    else if (name == Space)
    {
        m_nSpace = std::clamp(number, SpacingRange.low, SpacingRange.high);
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
    else if (name == TextColorHover)
        colour(m_colTextHover);
    else if (name == ResizeButtons)
    {
        m_bResizeButtons = number != 0;
        resize = true;
    }
    else if (name == Image || name == FilenameImage)
    {
        // A file row's text is its bare name; its value the whole path.
        const wxString value = name == Image ? property->GetValueAsString() : property->GetValue().GetString();
        // An empty value keeps the previous picture name; the load and the resize still run.
        if (!value.empty())
            m_strImage = value;
        LoadImageButton();
        resize = true;
    }
    else if (name == ImageHover || name == FilenameImageHover)
    {
        const wxString value =
            name == ImageHover ? property->GetValueAsString() : property->GetValue().GetString();
        if (!value.empty())
            m_strImageHover = value;
        // Unlike the normal picture, a new hover picture asks for no resize.
        LoadHoverImageButton();
    }
    else if (name == AnimationRow)
        m_nAnimation = std::clamp(number, 0, 5);
    else if (name == AnimationDuration)
        m_nAnimationDuration = std::clamp(number, 0, 9999);
    else if (name == HoverCurrentPage)
        m_bHoverCurrentPage = number != 0;
    else if (name == UseTheme)
    {
        // The flag is set before the calls below and before the cleanup at the end, because
        // PropertyGridCleanup chooses the rows by it.
        m_bUseTheme = number != 0;
        UpdateFromStyle();
        LoadImageButton();
        LoadHoverImageButton();
        // Theme buttons take their size from the theme's metrics.
        resize = true;
        cleanup = true;
    }
    else if (name.StartsWith(wxString(Padding) + "."))
    {
        // For "Padding.left" this leaves "left", which is kSides[3], so m_nPaddingLeftNav takes
        // the clamped number. A side that matches no name changes no field.
        const wxString side = name.AfterFirst('.');
        int* sides[] = {&m_nPaddingTopNav, &m_nPaddingRightNav, &m_nPaddingBottomNav, &m_nPaddingLeftNav};
        for (int i = 0; i < 4; ++i)
        {
            if (side == kSides[i])
                *sides[i] = std::clamp(number, SpacingRange.low, SpacingRange.high);
        }
        resize = true;
    }
    else if (name == UseCustomImages)
    {
        // Both modes use the same two fields, so the names are converted first; the pictures are
        // loaded and the rows refreshed after that.
        m_bUseCustomImages = number != 0;
        if (m_bUseCustomImages)
        {
            m_strImage = GetRealPath(m_strImage);
            m_strImageHover = GetRealPath(m_strImageHover);
        }
        else
        {
            // Back to the shipped images: a name the folder lacks becomes the default.
            for (wxString* field : {&m_strImage, &m_strImageHover})
            {
                const wxString bare = StripFileName(*field);
                *field = IsCustomImage(bare, false) ? wxString(DefaultImage) : bare;
            }
        }
        LoadImageButton();
        LoadHoverImageButton();
        // All four picture rows are refreshed, not just the visible pair: the cleanup swaps the
        // pairs, and the newly shown rows must agree with the converted fields.
        if (wxPropertyGrid* grid = property->GetGrid())
        {
            const wxArrayString images = GetStandardImages();
            // (A list without pictures, where the program's button pictures
            // are missing, has no entry to select.)
            if (wxPGProperty* row = grid->GetPropertyByName(Image); row && row->GetChoices().GetCount() > 0)
                row->SetChoiceSelection(IndexOf(images, StripFileName(m_strImage)));
            if (wxPGProperty* row = grid->GetPropertyByName(ImageHover); row && row->GetChoices().GetCount() > 0)
                row->SetChoiceSelection(IndexOf(images, StripFileName(m_strImageHover)));
            if (wxPGProperty* row = grid->GetPropertyByName(FilenameImage))
                row->SetValue(wxVariant(m_strImage));
            if (wxPGProperty* row = grid->GetPropertyByName(FilenameImageHover))
                row->SetValue(wxVariant(m_strImageHover));
        }
        resize = true;
        cleanup = true;
    }
    else
        return false;
    // Every change of the bar changes its pictures.
    SetModifiedAssets(true);
    if (resize)
        ResizeRectTracker();
    if (cleanup)
    {
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    return true;
}

// Runs the items dialog and takes over its list on OK. Any other result returns false before
// m_arrItems is touched, which tells the caller not to commit an undo step.
bool CWebNavigationBar::EditItems(wxWindow* parent)
{
    CNavigationBarItemsDlg dialog(parent, CNavigationBarItemsDlg::DialogId, _("Menu Items"));
    // These members are filled before OnInitDialog, so that they are in place when the dialog sets
    // itself up.
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrItems = m_arrItems;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Called here after the modal loop has ended, and before the list is read back from the
    // dialog.
    dialog.OnOK();
    m_arrItems = dialog.m_arrItems;
    SetModifiedAssets(true);
    // The bar grows to fit more items and keeps its size with fewer.
    MoveTo(m_rect, m_pView);
    return true;
}

// The change object is created while the bar still has its old state and is committed only when
// EditItems returns true. After Cancel it goes out of scope without a Commit.
void CWebNavigationBar::OnEditProperties()
{
    // One undo step when the items changed.
    CPageChange change(m_pDoc, m_pPageItem);
    if (!EditItems(MainWindow()))
        return;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
}
