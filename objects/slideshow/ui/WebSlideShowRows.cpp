// CWebSlideShow in the property inspector: its border, options, navigation
// and events rows, the rows shown for each type, how an edited row
// reaches the slide show, and the images dialog of its edit command.
#include "objects/slideshow/WebSlideShow.h"

#include "objects/ui/InsertedPictures.h"
#include "objects/KindInsertion.h"
#include "controls/ColourPropertyEx.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/gallery/WebPhotoGallery.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/slideshow/ui/SlideShowImagesDlg.h"
#include "objects/slideshow/ui/SlideShowImagesProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

// The rows' names: the untranslated labels, so that a row is found and
// applied by the same name in every language.
namespace SlideShowRows
{
inline constexpr char Border[] = "Border";
inline constexpr char BorderColor[] = "Border Color";
inline constexpr char BorderStyle[] = "Border Style";
inline constexpr char BorderWidth[] = "Border Width";
inline constexpr char Options[] = "Options";
inline constexpr char FullScreenMode[] = "Full Screen Mode";
inline constexpr char Images[] = "Images";
inline constexpr char Type[] = "Type";
inline constexpr char LightboxStyle[] = "Lightbox Style";
inline constexpr char LightboxSettings[] = "Lightbox Settings";
inline constexpr char Delay[] = "Delay";
inline constexpr char Animation[] = "Animation";
inline constexpr char AnimationLength[] = "Animation Length";
inline constexpr char Count[] = "Count";
inline constexpr char Spacing[] = "Spacing";
inline constexpr char Speed[] = "Speed";
inline constexpr char Navigation[] = "Navigation";
inline constexpr char EnableNavigation[] = "Enable Navigation";
inline constexpr char PreviousImage[] = "Previous Image";
inline constexpr char PreviousHAlign[] = "Previous Horizontal Alignment";
inline constexpr char PreviousVAlign[] = "Previous Vertical Alignment";
inline constexpr char PreviousOffsetX[] = "Previous Offset X";
inline constexpr char PreviousOffsetY[] = "Previous Offset Y";
inline constexpr char NextImage[] = "Next Image";
inline constexpr char NextHAlign[] = "Next Horizontal Alignment";
inline constexpr char NextVAlign[] = "Next Vertical Alignment";
inline constexpr char NextOffsetX[] = "Next Offset X";
inline constexpr char NextOffsetY[] = "Next Offset Y";
} // namespace SlideShowRows

// Creates the rows for every type of slide show at once and leaves it to PropertyGridCleanup to
// hide those that do not apply. A later change of type then needs no rebuilding of the page.
void CWebSlideShow::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace LayerRowHelpers;
    using namespace SlideShowRows;
    CBriselObject::PopulatePropertyGrid(page);

    AddCategory(page, Border);
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(BorderColor), BorderColor, m_colBorder),
           _("Specifies the color of the border."));
    // The style is held as the position in this list, from 0 for Default to 8 for Outset.
    // Reordering the entries would change what an existing value means, and a further entry also
    // needs the clamp in ApplyValue widened.
    AddChoice(page, BorderStyle, wxString(),
              Choices({"Default", "Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset", "Outset"}),
              m_nBorderStyle, _("Specifies the style of the border."));
    // The limits 0 and 99 appear again as a clamp in ApplyValue, so a change here has to be made
    // there too.
    AddSpin(page, BorderWidth, wxString(), m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    AddCategory(page, Options);
    AddChoice(page, FullScreenMode, wxString(), Choices({"(None)", "contain", "cover", "stretch", "full width"}),
              m_FullScreenMode,
              _("When this option is enabled the slideshow will be stretched to full width or height of the "
                "browser window."));
    auto* images = new wxSlideShowImagesProperty(wxGetTranslation(Images), Images);
    images->m_Document = m_pDoc;
    images->m_PageItem = m_pPageItem;
    AddRow(page, images, _("The images in the slideshow."));
    page->SetPropertyAttribute(images, wxPG_ATTR_HINT, _("Click the button to edit images"));
    // OnEvent ignores the button until this is set. It reads the slide show's current lists at
    // each click, which is why the row's own lists can start out empty.
    images->m_SlideShow = this;
    // The positions have to agree with TypeLightbox and TypeConveyerBelt, which
    // PropertyGridCleanup compares with m_Type.
    AddChoice(page, Type, wxString(), Choices({"Sequence", "Random", "Lightbox", "Conveyer Belt"}), m_Type,
              _("Specifies the type of slideshow."));

    // The style folders, untranslated; a stored style that names none of
    // them shows the first.
    const wxArrayString styles = CWebPhotoGallery::ListStyleFolders(wxS("lightbox"));
    wxPGChoices styleChoices;
    int selected = 0;
    for (size_t i = 0; i < styles.size(); ++i)
    {
        // The index serves as the choice's value inside this grid only. ApplyValue stores the
        // folder's name, so the setting still finds its style when other folders are added and the
        // indexes shift.
        styleChoices.Add(styles[i], static_cast<int>(i));
        if (styles[i] == m_LightboxStyle)
            selected = static_cast<int>(i);
    }
    wxPGProperty* style = new wxEnumProperty(wxGetTranslation(LightboxStyle), LightboxStyle, styleChoices, selected);
    AddRow(page, style, _("Specifies the lightbox style."));
    wxString escaped;
    // Turns line breaks into visible escapes, since the row shows its text on one line: a setting
    // with the lines a and b appears as a\nb. ApplyValue expands them again.
    wxPropertyGrid::CreateEscapeSequences(escaped, m_LightboxSettings);
    AddRow(page, new wxLongStringProperty(wxGetTranslation(LightboxSettings), LightboxSettings, escaped),
           _("Optional settings for the lightbox."));
    AddSpin(page, Delay, wxString(), m_Delay, 0, 99,
            _("Specifies the number of seconds to pause before displaying the next image in the sequence."));
    wxPGChoices effects;
    // The choice's value is the effect's index, the same number that GetEffectLabel and
    // IsBarEffect take and that ApplyValue limits to EffectCount - 1.
    for (int i = 0; i < EffectCount; ++i)
        effects.Add(wxGetTranslation(GetEffectLabel(i)), i);
    AddChoice(page, Animation, wxString(), effects, m_Effect,
              _("Specifies the animation that will be used for image transitions."));
    AddSpin(page, AnimationLength, wxString(), m_EffectLength, 0, 99,
            _("Specify the length of the effect in seconds."));
    // At least two bars are asked for; ApplyValue clamps to the same 2 to 25.
    AddSpin(page, Count, wxString(), m_BarCount, 2, 25,
            _("Specifies the number of bars that will be used for the effect."));
    AddSpin(page, Spacing, wxString(), m_Spacing, 0, 99, _("Specifies the spacing between images."));
    AddSpin(page, Speed, wxString(), m_Speed, 0, 99, _("Specifies the speed of the Conveyer Belt."));

    // One list for each direction serves both buttons. The alignments are held as positions 0 to
    // 2, so the order of the entries matters here as well.
    const wxPGChoices horizontal = Choices({"Left", "Center", "Right"});
    const wxPGChoices vertical = Choices({"Top", "Middle", "Bottom"});
    AddCategory(page, Navigation);
    AddBool(page, EnableNavigation, m_ShowNavigation, _("Specifies whether to display the navigation buttons."));
    AddRow(page, new wxFilePropertyEx(wxGetTranslation(PreviousImage), PreviousImage, m_PreviousImage),
           _("Specifies the filename of the previous button image."));
    AddChoice(page, PreviousHAlign, wxString(), horizontal, m_PreviousHAlign, wxString());
    AddChoice(page, PreviousVAlign, wxString(), vertical, m_PreviousVAlign, wxString());
    AddSpin(page, PreviousOffsetX, wxString(), m_PreviousOffsetX, 0, 99, _("Specifies x offset of the image."));
    AddSpin(page, PreviousOffsetY, wxString(), m_PreviousOffsetY, 0, 99, _("Specifies y offset of the image."));
    AddRow(page, new wxFilePropertyEx(wxGetTranslation(NextImage), NextImage, m_NextImage),
           _("Specifies the filename of the next button image."));
    AddChoice(page, NextHAlign, wxString(), horizontal, m_NextHAlign, wxString());
    AddChoice(page, NextVAlign, wxString(), vertical, m_NextVAlign, wxString());
    AddSpin(page, NextOffsetX, wxString(), m_NextOffsetX, 0, 99, _("Specifies x offset of the image."));
    AddSpin(page, NextOffsetY, wxString(), m_NextOffsetY, 0, 99, _("Specifies y offset of the image."));

    AddCategory(page, LayerRows::EventsCategory, _("Events "));
    page->SetPropertyHelpString(LayerRows::EventsCategory, _("Events properties"));
    auto* events = new wxEventsProperty(wxGetTranslation(LayerRows::Events), LayerRows::Events);
    events->m_nObjectKind = EventsKindId;
    events->SetObject(this);
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    AddRow(page, events, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));

    ProperyInsertShadow(page);
    // Rows are looked up by name from here on, so this has to follow the creation of all the slide
    // show's own rows.
    PropertyGridCleanup(page->GetGrid());
    // The bar count depends on the effect and not on the type, so it is greyed here apart from the
    // hiding above. ApplyValue repeats this when the effect changes.
    if (wxPGProperty* count = page->GetProperty(Count))
        count->Enable(IsBarEffect(m_Effect));
}

// Shows and hides rows by type. Sequence and Random get the animation, delay, full screen and
// navigation rows; a lightbox gets its style and settings besides animation and delay; a conveyer
// belt gets speed and spacing. The members behind hidden rows are not touched, so their values are
// there again when the type is changed back.
void CWebSlideShow::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace SlideShowRows;
    using LayerRowHelpers::Show;
    const bool lightbox = m_Type == TypeLightbox;
    const bool belt = m_Type == TypeConveyerBelt;
    Show(grid, LightboxStyle, lightbox);
    Show(grid, LightboxSettings, lightbox);
    for (const char* name : {Animation, AnimationLength, Count, Delay})
        Show(grid, name, !belt);
    Show(grid, Speed, belt);
    Show(grid, Spacing, belt);
    // These rows need both conditions, because neither a lightbox nor a conveyer belt shows them.
    for (const char* name : {FullScreenMode, EnableNavigation, PreviousImage, NextImage, PreviousHAlign,
                             PreviousVAlign, NextHAlign, NextVAlign, PreviousOffsetX, PreviousOffsetY, NextOffsetX,
                             NextOffsetY})
        Show(grid, name, !lightbox && !belt);
}

// Carries an edited row into the member behind it, matching by the untranslated name. Numbers are
// mostly clamped to the limits of their row, so a value from elsewhere, such as a border width of
// 120, ends as 99.
bool CWebSlideShow::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class is asked first, and a row it accepts ends the work here. The branches below
    // therefore see just the rows it leaves.
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace LayerRowHelpers;
    using namespace SlideShowRows;
    const wxString name = property->GetName();
    // Worked out for every row, although the text, colour and image list branches do not use it.
    const int number = IntValue(property);
    // Sets the file of a navigation button. An unchanged name returns early and keeps the loaded
    // picture; a new one unloads the picture, which belonged to the old file, and marks the assets
    // as modified.
    auto button = [&](wxString& field, CBriselImage& holder) {
        const wxVariant value = property->GetValue();
        const wxString text = value.GetType() == "string" ? value.GetString() : property->GetValueAsString();
        if (text == field)
            return;
        field = text;
        holder.UnloadImage();
        m_bAssetsModified = true;
    };
    if (name == Images)
    {
        if (auto* row = wxDynamicCast(property, wxSlideShowImagesProperty))
        {
            // The lists come from the row object because the property's value is just an edit
            // counter.
            m_Files = row->m_Files;
            m_Links = row->m_Links;
            m_Titles = row->m_Titles;
        }
        EvenLists();
        // Invalidate is called before and after the reload, so that if the first image changes the
        // rectangle, both the old and the new area are redrawn.
        Invalidate();
        ReloadFirstImage();
        ResizeRectTracker();
        Invalidate();
        m_bAssetsModified = true;
        return true;
    }
    if (name == BorderColor)
    {
        const wxColour colour = wxColourPropertyEx::GetColourValue(property->GetValue());
        // A value that gives no valid colour leaves the border colour as it was.
        if (colour.IsOk())
            m_colBorder = colour;
    }
    else if (name == BorderStyle)
        m_nBorderStyle = std::clamp(number, 0, 8);
    else if (name == BorderWidth)
    {
        const int width = std::clamp(number, 0, 99);
        if (width != m_nBorderWidth)
        {
            // The rectangle includes the border on both sides, so it grows by twice the difference
            // and the picture inside keeps its size. Going from width 2 to 5 adds 2 * (5 - 2) = 6,
            // and 200 by 100 becomes 206 by 106. m_nBorderWidth must keep the old width until the
            // difference has been taken.
            wxRect rect = m_rect;
            rect.width += 2 * (width - m_nBorderWidth);
            rect.height += 2 * (width - m_nBorderWidth);
            MoveTo(rect, m_pView);
            m_nBorderWidth = width;
        }
    }
    else if (name == Type)
    {
        m_Type = std::clamp(number, 0, 3);
        // Brings the visible rows in line with the new type at once.
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == Delay)
        m_Delay = std::clamp(number, 0, 99);
    else if (name == Animation)
    {
        m_Effect = std::clamp(number, 0, EffectCount - 1);
        // Bars matter to some effects only, so the count row is enabled or greyed along with the
        // effect, as at the end of PopulatePropertyGrid.
        if (wxPropertyGrid* grid = property->GetGrid())
            if (wxPGProperty* count = grid->GetProperty(Count))
                count->Enable(IsBarEffect(m_Effect));
    }
    else if (name == AnimationLength)
        m_EffectLength = std::clamp(number, 0, 99);
    else if (name == LightboxStyle)
        m_LightboxStyle = property->GetValueAsString();
    else if (name == LightboxSettings)
    {
        // The row holds the text with its line breaks and backslashes escaped.
        const wxVariant value = property->GetValue();
        wxString text;
        // Reverses the escaping done in PopulatePropertyGrid, so that the member holds real line
        // breaks. Without it each edit would store the escapes as text, and the next display would
        // escape them a second time.
        wxPropertyGrid::ExpandEscapeSequences(text, value.GetType() == "string" ? value.GetString()
                                                                                : property->GetValueAsString());
        m_LightboxSettings = text;
    }
    else if (name == Spacing)
        m_Spacing = std::clamp(number, 0, 99);
    else if (name == Speed)
        m_Speed = std::clamp(number, 0, 99);
    else if (name == Count)
        m_BarCount = std::clamp(number, 2, 25);
    else if (name == FullScreenMode)
        m_FullScreenMode = std::clamp(number, 0, 4);
    else if (name == EnableNavigation)
        m_ShowNavigation = number != 0;
    else if (name == PreviousImage)
        button(m_PreviousImage, m_PreviousButtonImage);
    else if (name == NextImage)
        button(m_NextImage, m_NextButtonImage);
    else if (name == PreviousHAlign)
        m_PreviousHAlign = std::clamp(number, 0, 2);
    else if (name == PreviousVAlign)
        m_PreviousVAlign = std::clamp(number, 0, 2);
    else if (name == NextHAlign)
        m_NextHAlign = std::clamp(number, 0, 2);
    else if (name == NextVAlign)
        m_NextVAlign = std::clamp(number, 0, 2);
    else if (name == PreviousOffsetX)
        m_PreviousOffsetX = number;
    else if (name == PreviousOffsetY)
        m_PreviousOffsetY = number;
    else if (name == NextOffsetX)
        m_NextOffsetX = number;
    else if (name == NextOffsetY)
        m_NextOffsetY = number;
    // Reached by every row that did not return earlier, including names without a branch above,
    // which is how the shadow rows get applied.
    PropertyApplyShadow(property);
    return true;
}

// Opens the same dialog as the Images row but works on the slide show directly, without passing
// through a property and ApplyValue. It also runs without a user interface object: the dialog then
// has no parent, and no inspector is refreshed.
void CWebSlideShow::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CSlideShowImagesDlg dialog(ui ? ui->GetMainWindow() : nullptr, ImagesDialogId, _("Images"), wxDefaultPosition,
                               wxDefaultSize,
                               wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.m_Doc = m_pDoc;
    dialog.m_PageItem = m_pPageItem;
    dialog.m_Files = m_Files;
    dialog.m_Links = m_Links;
    dialog.m_Titles = m_Titles;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Created after OK is certain and before the first list is replaced, so a cancelled dialog
    // starts no change and an accepted one has all its assignments between here and Commit.
    CPageChange change(m_pDoc, m_pPageItem);
    dialog.OnOK();
    m_Files = dialog.m_Files;
    m_Links = dialog.m_Links;
    m_Titles = dialog.m_Titles;
    // From here to m_bAssetsModified the steps are those of the Images branch in ApplyValue; a
    // step added to one belongs in the other as well, or the two ways of editing give different
    // results.
    EvenLists();
    Invalidate();
    ReloadFirstImage();
    ResizeRectTracker();
    Invalidate();
    m_bAssetsModified = true;
    // Comes last, when the lists, the reloaded image and the tracker all have their new state.
    change.Commit(CPageChange::Refresh | CPageChange::Geometry | CPageChange::Accepted);
    // The inspector may be showing this slide show, and nothing in this path has gone through its
    // rows, so it is refreshed explicitly.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}

bool CWebSlideShow::FinishInsertion(CKindInsertion& insertion)
{
    // The pictures are chosen once the drag has ended; the first one gives
    // the slide show its size. A chooser cancelled inserts nothing, as for
    // a single picture.
    m_pView = insertion.view;
    const wxArrayString chosen = CInsertedPictures::ChooseSeveral(insertion);
    if (chosen.empty())
        return false;
    // Initialize runs on this same object once for each file, in the order the chooser returned
    // them: three files mean three calls and still one slide show.
    for (const wxString& path : chosen)
        Initialize(path);
    // Without a document there is no flag to raise, and the insertion still counts as done.
    if (m_pDoc)
        m_pDoc->m_bGeometryChanged = true;
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(insertion.view);
    return true;
}
