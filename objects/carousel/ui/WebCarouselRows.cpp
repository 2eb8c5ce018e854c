// CWebCarousel: the property inspector. After the common rows the carousel
// shows the layer's background and border rows, then its own timing and
// mode, its buttons, its pagination and the events row, whose events are the
// panels becoming current. None of the tab container's rows are shown.
#include "objects/carousel/WebCarousel.h"

#include "controls/ColourPropertyEx.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "imaging/BriselImage.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace CarouselRows
{
// These first three head categories and hold no value.
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char Navigation[] = "Navigation";
inline constexpr char Pagination[] = "Pagination";
// From here on each string is the fixed, untranslated name of a row. PopulatePropertyGrid creates
// the row under it and ApplyValue compares it with the name of the changed row, so a row whose
// name differs between the two would no longer reach its field. The text is also what gets
// translated for the label, so changing it loses the translation as well.
inline constexpr char AnimationDuration[] = "Animation Duration";
inline constexpr char Easing[] = "Easing";
inline constexpr char Mode[] = "Mode";
inline constexpr char PageCount[] = "Page Count";
inline constexpr char PauseTime[] = "Pause Time";
inline constexpr char EnableNavigation[] = "Enable Navigation";
inline constexpr char PreviousImage[] = "Previous Image";
inline constexpr char PreviousHorizontalAlignment[] = "Previous Horizontal Alignment";
inline constexpr char PreviousVerticalAlignment[] = "Previous Vertical Alignment";
inline constexpr char PreviousOffsetX[] = "Previous Offset X";
inline constexpr char PreviousOffsetY[] = "Previous Offset Y";
inline constexpr char NextImage[] = "Next Image";
inline constexpr char NextHorizontalAlignment[] = "Next Horizontal Alignment";
inline constexpr char NextVerticalAlignment[] = "Next Vertical Alignment";
inline constexpr char NextOffsetX[] = "Next Offset X";
inline constexpr char NextOffsetY[] = "Next Offset Y";
inline constexpr char IconHorizontalAlignment[] = "Icon Horizontal Alignment";
inline constexpr char IconBorderColor[] = "Icon Border Color";
inline constexpr char IconColor[] = "Icon Color";
inline constexpr char ImageActive[] = "Image Active";
inline constexpr char ImageDefault[] = "Image Default";
inline constexpr char Padding[] = "Padding";
inline constexpr char PaginationMode[] = "Pagination Mode";
inline constexpr char IconSize[] = "Icon Size";
inline constexpr char IconVerticalAlignment[] = "Icon Vertical Alignment";
} // namespace CarouselRows

namespace
{
wxColour ColourOf(wxPGProperty* property, const wxColour& fallback)
{
    // A row whose value is not a valid colour leaves the field at the fallback; ApplyValue passes
    // the present colour, so nothing changes then.
    const wxColour colour = wxColourPropertyEx::GetColourValue(property->GetValue());
    return colour.IsOk() ? colour : fallback;
}

void ShowPaginationRows(wxPropertyGrid* grid, int mode)
{
    using namespace CarouselRows;
    // Built-in icons (1) need colours and a size, custom pictures (2) need their two files, and
    // mode 0 hides all five rows. Padding and the alignments are not touched here and stay in view
    // in each mode. Both PopulatePropertyGrid and ApplyValue call this, so the rows agree with the
    // mode on opening and after a change.
    LayerRowHelpers::Show(grid, IconColor, mode == 1);
    LayerRowHelpers::Show(grid, IconBorderColor, mode == 1);
    LayerRowHelpers::Show(grid, ImageDefault, mode == 2);
    LayerRowHelpers::Show(grid, ImageActive, mode == 2);
    LayerRowHelpers::Show(grid, IconSize, mode == 1);
}
} // namespace

void CWebCarousel::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace LayerRowHelpers;
    using namespace CarouselRows;
    // The base class adds its rows first, then come the layer's background and border rows;
    // ApplyValue asks the same parts in the same order.
    CBriselObject::PopulatePropertyGrid(page);
    PopulateBackground(page);
    PopulateBorder(page);

    // The place in the list is the number stored: 0 left or top, 1 centre or middle, 2 right or
    // bottom. GetCSS and GetButtonHTML test these numbers, so entries cannot be reordered without
    // changing the meaning of saved values.
    const wxPGChoices horizontal = Choices({"Left", "Center", "Right"});
    const wxPGChoices vertical = Choices({"Top", "Middle", "Bottom"});

    AddCategory(page, Miscellaneous);
    AddSpin(page, AnimationDuration, wxString(), m_nAnimationDuration, DurationRange.low, DurationRange.high,
            _("Specifies the duration of the slide animation in milli seconds."));
    wxPGChoices easings;
    // The chosen easing is kept as a number too; the script turns it into a name, and
    // IncludeResource uses it to decide on the effects library.
    EnumerateEasing(easings);
    AddChoice(page, Easing, wxString(), easings, m_nCarouselEasing,
              _("You can select from more than 30 easing functions to control the animation process."));
    // The stored mode is again the place in this list, 0 to 19, and it selects the script, the
    // mode name, the direction and the effect file on publishing. ApplyValue limits it to
    // ModeCount - 1, so a new entry needs ModeCount and those lookups to grow with it. The name is
    // qualified to say which Mode is meant while two namespaces are opened here.
    AddChoice(page, CarouselRows::Mode, wxString(),
              Choices({"forward", "backward", "forward-backward", "forward-circular", "backward-circular",
                       "effect - fade", "effect - slide left", "effect - slide right", "effect - slide up",
                       "effect - slide down", "effect - blinds horizontal", "effect - blinds vertical",
                       "effect - clip horizontal", "effect - clip vertical", "effect - drop left",
                       "effect - drop right", "effect - drop up", "effect - drop down", "effect - fold",
                       "effect - puff"}),
              m_nSlideMode, _("Specifies the slide mode of the carousel."));
    // The count is brought into range before it is shown, as WriteHTMLCode does before writing, so
    // the row and the page agree even when the stored number is out of range.
    AddSpin(page, PageCount, wxString(), std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels)), 1, MaxPanels,
            _("Specifies the number of pages in the control."));
    AddSpin(page, PauseTime, wxString(), m_nPauseTime, PauseTimeRange.low, PauseTimeRange.high,
            _("Specify the number of milli seconds to pause before displaying the next panel in the sequence."));

    AddCategory(page, Navigation);
    AddBool(page, EnableNavigation, m_bEnableNavigation, _("Specifies whether to display the navigation buttons."));
    // The label is translated and the name is not, so ApplyValue recognises the row in any
    // language.
    AddRow(page, new wxFilePropertyEx(wxGetTranslation(PreviousImage), PreviousImage, m_strPreviousImage),
           _("Specifies the filename of the previous button image."));
    AddChoice(page, PreviousHorizontalAlignment, wxString(), horizontal, m_nPreviousHorizontalAlign, wxString());
    AddChoice(page, PreviousVerticalAlignment, wxString(), vertical, m_nPreviousVerticalAlign, wxString());
    // The sign of an offset counts only with centre or middle alignment; GetButtonHTML drops it at
    // the edges.
    AddSpin(page, PreviousOffsetX, wxString(), m_nPreviousOffsetX, OffsetRange.low, OffsetRange.high,
            _("Specifies x offset of the image."));
    AddSpin(page, PreviousOffsetY, wxString(), m_nPreviousOffsetY, OffsetRange.low, OffsetRange.high,
            _("Specifies y offset of the image."));
    AddRow(page, new wxFilePropertyEx(wxGetTranslation(NextImage), NextImage, m_strNextImage),
           _("Specifies the filename of the next button image."));
    AddChoice(page, NextHorizontalAlignment, wxString(), horizontal, m_nNextHorizontalAlign, wxString());
    AddChoice(page, NextVerticalAlignment, wxString(), vertical, m_nNextVerticalAlign, wxString());
    AddSpin(page, NextOffsetX, wxString(), m_nNextOffsetX, OffsetRange.low, OffsetRange.high,
            _("Specifies x offset of the image."));
    AddSpin(page, NextOffsetY, wxString(), m_nNextOffsetY, OffsetRange.low, OffsetRange.high,
            _("Specifies y offset of the image."));

    AddCategory(page, Pagination);
    // These alignments place the whole row of icons, not each icon, and hold for built-in and
    // custom pictures alike.
    AddChoice(page, IconHorizontalAlignment, wxString(), horizontal, m_nIconHorizontalAlign, wxString());
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(IconBorderColor), IconBorderColor, m_colIconBorder),
           _("Specifies the border color of the pagination icons."));
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(IconColor), IconColor, m_colIcon),
           _("Specifies the color of the pagination icons."));
    AddRow(page, new wxFilePropertyEx(wxGetTranslation(ImageActive), ImageActive, m_strImageActive),
           _("Specifies the filename of the active image."));
    AddRow(page, new wxFilePropertyEx(wxGetTranslation(ImageDefault), ImageDefault, m_strImageDefault),
           _("Specifies the filename of the default image."));
    AddSpin(page, Padding, wxString(), m_nIconPadding, IconRange.low, IconRange.high,
            _("Specifies the padding around the pagination icons."));
    // Stored as 0, 1 or 2, the numbers that ShowPaginationRows, the script, the style rules and
    // the copying of files all test.
    AddChoice(page, PaginationMode, wxString(), Choices({"None", "Use built-in images", "Use custom images"}),
              m_nPaginationMode, _("Specifies whether to display the pagination controls."));
    AddSpin(page, IconSize, wxString(), m_nIconSize, IconRange.low, IconRange.high,
            _("Specifies size of the pagination icons."));
    AddChoice(page, IconVerticalAlignment, wxString(), vertical, m_nIconVerticalAlign, wxString());

    // Has to come after the pagination rows are added, since it shows or hides rows that already
    // exist.
    ShowPaginationRows(page->GetGrid(), m_nPaginationMode);
    PropertyGridCleanup(page->GetGrid());

    // The category has a fixed name apart from its translated label; the help text below is set
    // through that name.
    AddCategory(page, LayerRows::EventsCategory, _("Events "));
    page->SetPropertyHelpString(LayerRows::EventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(wxGetTranslation(LayerRows::Events), LayerRows::Events);
    // The row edits this object's events and needs to know the document, the page item, the object
    // and its kind; all four are set before the row joins the page.
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = ToolId;
    AddRow(page, events, _("Trigger actions based on object events."));
    // The hint is grey text wxWidgets shows in the cell while the value is empty.
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));
}

bool CWebCarousel::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class is asked first and then the background and border rows. As soon as one of
    // them takes the row the function ends, so the names below are compared only for rows nobody
    // else claimed.
    if (CBriselObject::ApplyValue(property))
        return true;
    bool handled = false;
    ApplyBackgroundBorder(property, handled);
    if (handled)
        return true;
    using namespace LayerRowHelpers;
    using namespace CarouselRows;
    const wxString name = property->GetName();
    // Read once for every row, but used only by the branches whose field is a number, a choice or
    // a switch.
    const int number = IntValue(property);
    // A picture row acts only when its text changed.
    auto picture = [&](wxString& field, std::unique_ptr<CBriselImage>& cache) {
        // The whole path (the row shows the file's name only).
        const wxString text = property->GetValue().GetString();
        // Without this test, confirming an unchanged row would drop the loaded picture and mark
        // the files as modified for nothing.
        if (text == field)
            return;
        field = text;
        // The cached picture belongs to the old path, so it is dropped along with it. The flag
        // below matters for publishing: CopyObjectSpecificFiles may return early while it is
        // false, and the new picture would then not be copied.
        cache.reset();
        m_bAssetsModified = true;
    };
    if (name == PaginationMode)
    {
        // The mode is limited before it is used, so the rows shown always belong to the mode that
        // was stored.
        m_nPaginationMode = std::clamp(number, 0, 2);
        ShowPaginationRows(property->GetGrid(), m_nPaginationMode);
        // Done after the rows have been shown or hidden, because that changes the grid around the
        // row being edited.
        wxPGPropertyFixFocus(property);
    }
    else if (name == Padding)
        m_nIconPadding = number;
    else if (name == IconHorizontalAlignment)
        m_nIconHorizontalAlign = number;
    else if (name == IconVerticalAlignment)
        m_nIconVerticalAlign = number;
    else if (name == IconSize)
        m_nIconSize = std::clamp(number, IconRange.low, IconRange.high);
    else if (name == IconColor)
        m_colIcon = ColourOf(property, m_colIcon);
    else if (name == IconBorderColor)
        m_colIconBorder = ColourOf(property, m_colIconBorder);
    else if (name == ImageDefault)
        picture(m_strImageDefault, m_pDefaultImage);
    else if (name == ImageActive)
        picture(m_strImageActive, m_pActiveImage);
    else if (name == EnableNavigation)
        m_bEnableNavigation = number != 0;
    else if (name == PreviousImage)
        picture(m_strPreviousImage, m_pPreviousImage);
    else if (name == NextImage)
        picture(m_strNextImage, m_pNextImage);
    else if (name == PreviousHorizontalAlignment)
        m_nPreviousHorizontalAlign = number;
    else if (name == PreviousVerticalAlignment)
        m_nPreviousVerticalAlign = number;
    else if (name == NextHorizontalAlignment)
        m_nNextHorizontalAlign = number;
    else if (name == NextVerticalAlignment)
        m_nNextVerticalAlign = number;
    else if (name == PreviousOffsetX)
        m_nPreviousOffsetX = number;
    else if (name == PreviousOffsetY)
        m_nPreviousOffsetY = number;
    else if (name == NextOffsetX)
        m_nNextOffsetX = number;
    else if (name == NextOffsetY)
        m_nNextOffsetY = number;
    else if (name == PageCount)
    {
        // The selection is checked against the new count before that count is stored. Going from 5
        // panels to 3 with index 4 selected moves to panel 0, since 4 >= 3; index 2 stays
        // selected. Without this the selected panel could lie past the last one.
        const int count = std::clamp(number, 1, static_cast<int>(MaxPanels));
        if (m_nSelectedPanel >= count)
            SelectPage(0);
        m_nPageCount = count;
    }
    else if (name == PauseTime)
        m_nPauseTime = std::clamp(number, PauseTimeRange.low, PauseTimeRange.high);
    else if (name == AnimationDuration)
        m_nAnimationDuration = number;
    else if (name == CarouselRows::Mode)
        m_nSlideMode = std::clamp(number, 0, ModeCount - 1);
    else if (name == Easing)
        m_nCarouselEasing = number;
    // Reached for every row the earlier steps did not take. The events row has no branch of its
    // own above, so if it arrives here no field changes and it still counts as handled.
    return true;
}
