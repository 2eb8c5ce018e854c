// CWebLayer: the property inspector. The layer's grid holds the common rows,
// the background and border groups (which the page header, footer and
// wrapping text share), the events row, the mode rows and the shadow group;
// the visibility pass shows the rows of the stored fill type and mode.
#include "objects/layer/WebLayer.h"
#include "objects/form/WebEditbox.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "model/GradientColor.h"
#include "objects/ui/BriselObjectRows.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/ui/BoxRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>
#include <climits>

namespace
{
// The object kind whose event list the layer's events row offers.
constexpr int kLayerEventsKind = CWebEditbox::ToolId;

wxColour ColourValue(const wxVariant& value, const wxColour& fallback)
{
    wxColour colour;
    colour << value;
    return colour.IsOk() ? colour : fallback;
}
} // namespace

namespace LayerRowHelpers
{
wxPGChoices Choices(std::initializer_list<const char*> items)
{
    return Choices(items.begin(), items.size());
}

wxPGChoices Choices(const char* const* items, size_t count)
{
    wxPGChoices choices;
    for (size_t i = 0; i < count; ++i)
        choices.Add(wxGetTranslation(items[i]));
    return choices;
}

wxPGProperty* AddRow(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help)
{
    page->Append(row);
    if (!help.empty())
        page->SetPropertyHelpString(row, help);
    return row;
}

wxPGProperty* AddCategory(wxPropertyGridPage* page, const char* name, const wxString& label)
{
    return AddRow(page, new wxPropertyCategory(label.empty() ? wxGetTranslation(name) : label, name));
}

wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, const wxString& label, wxPGChoices choices,
                        int value, const wxString& help)
{
    const int shown = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
    return AddRow(page, new wxEnumProperty(label.empty() ? wxGetTranslation(name) : label, name, choices, shown),
                  help);
}

wxPGProperty* AddBool(wxPropertyGridPage* page, const char* name, bool value, const wxString& help)
{
    return AddRow(page, new wxBoolProperty(wxGetTranslation(name), name, value), help);
}

wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, const wxString& label, int value, int min,
                      int max, const wxString& help)
{
    wxPGProperty* row = AddRow(page, new wxIntProperty(label.empty() ? wxGetTranslation(name) : label, name, value),
                               help);
    page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(row, wxPG_ATTR_MIN, min);
    page->SetPropertyAttribute(row, wxPG_ATTR_MAX, max);
    return row;
}

void Show(wxPropertyGrid* grid, const char* name, bool shown)
{
    if (!grid)
        return;
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        grid->HideProperty(row, !shown, wxPG_RECURSE);
}

int IntValue(wxPGProperty* property)
{
    const wxVariant value = property->GetValue();
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return static_cast<int>(std::clamp<long>(value.GetLong(), INT_MIN, INT_MAX));
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}
} // namespace LayerRowHelpers

using namespace LayerRowHelpers;

void CWebLayer::PopulateBackground(wxPropertyGridPage* page)
{
    using namespace LayerRows;
    AddCategory(page, Background);
    AddChoice(page, BackgroundMode, wxString(), Choices(BoxRows::FillTypes, std::size(BoxRows::FillTypes)), m_nFillType,
              _("Specifies the fill effect."));
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(BackgroundColor), BackgroundColor, m_colFill),
           _("Specifies the background color."));
    wxPGProperty* image = AddRow(
        page, new wxFilePropertyEx(wxGetTranslation(BackgroundImage), BackgroundImage, m_strBackgroundImage),
        _("Specifies the background image."));
    page->SetPropertyAttribute(image, wxPG_FILE_WILDCARD,
                               _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                 "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                 "(*.png)|*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(image, wxPG_FILE_DIALOG_STYLE, 257);
    // CSS values, published as written in every language.
    wxPGChoices sizes;
    for (const char* size : {"", "cover", "contain", "100% 100%", "50px 50px"})
        sizes.Add(size);
    AddRow(page, new wxEditEnumProperty(wxGetTranslation(BackgroundSize), BackgroundSize, sizes, m_strBackgroundSize),
           _("Specifies the size of the background image."));
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(GradientColor), GradientColor, m_colFill2),
           _("Specifies the gradient color."));
    wxPGChoices gradients;
    int gradient = 0;
    const CArrayGradientColor& library = CBriselApp::GetGradients();
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        gradients.Add(library[i].GetName());
        if (library[i].GetName().IsSameAs(m_strGradientName, false))
            gradient = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(GradientName), GradientName, gradients,
                                    gradients.GetCount() ? gradient : 0));
    AddChoice(page, GradientStyle, wxString(), Choices(BoxRows::GradientStyles, std::size(BoxRows::GradientStyles)),
              m_nGradientStyle, wxString());
    AddChoice(page, HorizontalAlignment, wxString(),
              Choices(BoxRows::HorizontalPositions, std::size(BoxRows::HorizontalPositions)), m_nImageHorizontalPos,
              wxString());
    AddChoice(page, Repeat, wxString(), Choices(BoxRows::Repeats, std::size(BoxRows::Repeats)), m_nImageRepeat,
              wxString());
    AddChoice(page, VerticalAlignment, wxString(),
              Choices(BoxRows::VerticalPositions, std::size(BoxRows::VerticalPositions)), m_nImageVerticalPos,
              wxString());
}

void CWebLayer::PopulateBorder(wxPropertyGridPage* page)
{
    using namespace LayerRows;
    AddCategory(page, Border);
    AddRow(page,
           new wxColourPropertyVrn(wxGetTranslation(BorderColor), BorderColor,
                                   m_colBorder.IsOk() ? m_colBorder : *wxBLACK),
           _("Specifies the color of the border."));
    AddSpin(page, BorderRadius, wxString(), m_nBorderRadius, BoxRows::BorderRange.low, BoxRows::BorderRange.high,
            _("Specifies the radius of the border."));
    AddChoice(page, BorderStyle, wxString(), Choices(BoxRows::BorderStyles, std::size(BoxRows::BorderStyles)),
              m_nBorderStyle, _("Specifies the style of the border."));
    AddSpin(page, BorderWidth, wxString(), m_nBorderWidth, BoxRows::BorderRange.low, BoxRows::BorderRange.high,
            _("Specifies the width of the border."));
}

void CWebLayer::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace LayerRows;
    CBriselObject::PopulatePropertyGrid(page);
    PopulateBackground(page);
    PopulateBorder(page);

    AddCategory(page, EventsCategory, _("Events "));
    page->SetPropertyHelpString(EventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(wxGetTranslation(Events), Events);
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = kLayerEventsKind;
    AddRow(page, events, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));

    AddCategory(page, Miscellaneous);
    AddChoice(page, LayerRows::Alignment, wxString(), Choices(LayerRows::Alignments, std::size(LayerRows::Alignments)),
              m_nAlignment,
              _("Specifies the alignment of the content of the layer if Relative horizontal sizing is enabled."));
    AddBool(page, AnchorBottom, m_bAnchorBottom, wxString());
    AddBool(page, AnchorLeft, m_bAnchorLeft, wxString());
    AddBool(page, AnchorRight, m_bAnchorRight, wxString());
    AddBool(page, AnchorTop, m_bAnchorTop, wxString());
    AddChoice(page, Animation, wxString(), Choices(LayerRows::Animations, std::size(LayerRows::Animations)),
              m_nAnimation, wxString());
    AddRow(page, new wxStringProperty(wxGetTranslation(Bottom), Bottom, m_strBottom),
           _("Sets the bottom position of the object in relation to the bottom of the page."));
    AddChoice(page, Display, wxString(), Choices(LayerRows::Displays, std::size(LayerRows::Displays)), m_nDisplay,
              _("\"Push\" pushes the page over and \"overlay\" display the layer over the content."));
    AddChoice(page, Direction, wxString(), Choices(LayerRows::Directions, std::size(LayerRows::Directions)),
              m_nDirection, _("Specifies the floating clear direction."));
    AddBool(page, Dismissible, m_bDismissible,
            _("Specifies whether the panel can be closed by clicking outside onto the page."));
    AddChoice(page, LayerRows::DockMode, wxString(), Choices(LayerRows::DockModes, std::size(LayerRows::DockModes)),
              m_nDockMode, _("Specifies to which side of the browser window the layer will dock."));
    wxPGChoices easings;
    EnumerateEasing(easings);
    AddChoice(page, Easing, wxString(), easings, m_nEasing,
              _("You can select from more than 30 easing functions to control the animation process."));
    AddChoice(page, LayerRows::FloatingMode, wxString(),
              Choices(LayerRows::FloatingModes, std::size(LayerRows::FloatingModes)), m_nFloatingMode,
              _("Specifies the floating mode."));
    AddChoice(page, LayerRows::Mode, wxString(), Choices(LayerRows::Modes, std::size(LayerRows::Modes)), m_nMode,
              _("Specifies how the layer behaves."));
    AddSpin(page, Delay, wxString(), m_nDelay, TimeRange.low, TimeRange.high,
            _("Specifies the delay for the animation."));
    AddBool(page, KeepOriginalPosition, m_bKeepOriginalPosition,
            _("Keep original position until layer is about to be hidden."));
    AddSpin(page, LayerOpacity, _("Opacity"), m_nOpacity, 0, 100, _("Sets the transparency of the object."));
    AddChoice(page, Overflow, wxString(), Choices(LayerRows::Overflows, std::size(LayerRows::Overflows)), m_nOverflow,
              _("Specifies the overflow behavior of the HTML object."));
    AddChoice(page, Orientation, wxString(), Choices(LayerRows::Orientations, std::size(LayerRows::Orientations)),
              m_nOrientation, _("Specifies to which side of the browser window the layer will 'stick'."));
    AddChoice(page, PanelPosition, _("Position"),
              Choices(LayerRows::PanelPositions, std::size(LayerRows::PanelPositions)), m_nPanelPosition, wxString());
    AddBool(page, RelativeHorizontalPosition, m_bRelativeHorizontalPosition,
            _("Instead of using absolute coordinates, the position of the layer will now be relative to the page "
              "width."));
    AddBool(page, RelativeVerticalPosition, m_bRelativeVerticalPosition,
            _("Instead of using absolute coordinates, the position of the layer will now be relative to the page "
              "height."));
    AddBool(page, RelativeHorizontalSizing, m_bRelativeHorizontalSizing,
            _("Instead of using absolute dimensions, the width of the layer will now be relative to the page "
              "width."));
    AddBool(page, RelativeVerticalSizing, m_bRelativeVerticalSizing,
            _("Instead of using absolute dimensions, the height of the layer will now be relative to the page "
              "height."));
    AddRow(page, new wxStringProperty(wxGetTranslation(Right), Right, m_strRight),
           _("Sets the position of the object relative to the right edge of the page."));
    AddSpin(page, StickyOffsetX, wxString(), m_nStickyOffsetX, StickyOffsetRange.low, StickyOffsetRange.high,
            _("Specifies the horizontal offset from the page border."));
    AddSpin(page, StickyOffsetY, wxString(), m_nStickyOffsetY, StickyOffsetRange.low, StickyOffsetRange.high,
            _("Specifies the vertical offset from the page border."));
    AddSpin(page, Timing, wxString(), m_nTiming, TimeRange.low, TimeRange.high,
            _("Specifies the duration of the slide animation in milli seconds."));

    ProperyInsertShadow(page);
    PropertyGridCleanup(page->GetGrid());
}

void CWebLayer::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace LayerRows;
    const int fill = m_nFillType;
    Show(grid, BackgroundColor, fill == FillSolid || fill == FillGradient);
    for (const char* name : {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment})
        Show(grid, name, fill == FillImage);
    Show(grid, GradientColor, fill == FillGradient);
    Show(grid, GradientStyle, fill == FillGradient || fill == FillMulticolorGradient);
    Show(grid, GradientName, fill == FillMulticolorGradient);

    const int mode = m_nMode;
    const bool plain = mode == ModeDefault || mode == ModeHeaderFooter;
    for (const char* name : {RelativeHorizontalPosition, RelativeVerticalPosition})
        Show(grid, name, plain);
    for (const char* name : {RelativeHorizontalSizing, RelativeVerticalSizing})
        Show(grid, name, mode >= ModeDefault && mode <= ModeHeaderFooter);
    for (const char* name : {Bottom, Right})
        Show(grid, name, plain);
    for (const char* name : {Delay, StickyOffsetX, StickyOffsetY, Orientation, KeepOriginalPosition})
        Show(grid, name, mode == ModeSticky);
    Show(grid, LayerRows::DockMode, mode == ModeDocking);
    for (const char* name : {AnchorBottom, AnchorLeft, AnchorRight, AnchorTop})
        Show(grid, name, mode == ModeAnchored);
    for (const char* name : {LayerRows::FloatingMode, Direction, ObjectRows::Margin})
        Show(grid, name, mode == ModeFloating);
    for (const char* name : {Animation, Display, Dismissible, PanelPosition, Timing, Easing})
        Show(grid, name, mode == ModePanel);
}

bool CWebLayer::ApplyBackgroundBorder(wxPGProperty* property, bool& handled)
{
    using namespace LayerRows;
    handled = true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    if (name == BorderColor)
        m_colBorder = ColourValue(value, m_colBorder);
    else if (name == BorderStyle)
        m_nBorderStyle = IntValue(property);
    else if (name == BorderWidth)
        m_nBorderWidth = IntValue(property);
    else if (name == BorderRadius)
    {
        m_nBorderRadius = IntValue(property);
        DestroyBoxShadow();
    }
    else if (name == BackgroundColor)
        m_colFill = ColourValue(value, m_colFill);
    else if (name == BackgroundMode)
    {
        m_nFillType = IntValue(property);
        if (m_nFillType != FillImage)
            m_strBackgroundImage.clear();
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == BackgroundImage)
    {
        m_strBackgroundImage = property->GetValueAsString();
        m_BackgroundImage.Destroy();
        FreeMemory();
        // Both flags: publishing changed files only copies the new picture too.
        SetModifiedAssets(true);
    }
    else if (name == BackgroundSize)
    {
        m_strBackgroundSize = property->GetValueAsString();
        return PropertyApplyShadow(property);
    }
    else if (name == GradientColor)
        m_colFill2 = ColourValue(value, m_colFill2);
    else if (name == GradientStyle)
        m_nGradientStyle = IntValue(property);
    else if (name == GradientName)
        m_strGradientName = property->GetValueAsString();
    else if (name == HorizontalAlignment)
        m_nImageHorizontalPos = IntValue(property);
    else if (name == Repeat)
        m_nImageRepeat = IntValue(property);
    else if (name == VerticalAlignment)
        m_nImageVerticalPos = IntValue(property);
    else
    {
        handled = false;
        return false;
    }
    return true;
}

bool CWebLayer::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    bool handled = false;
    const bool result = ApplyBackgroundBorder(property, handled);
    if (handled)
        return result;

    using namespace LayerRows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    const bool flag = number != 0;
    const wxString text = property->GetValueAsString();

    if (name == Bottom)
        m_strBottom = text;
    else if (name == RelativeHorizontalPosition)
        m_bRelativeHorizontalPosition = flag;
    else if (name == RelativeVerticalPosition)
        m_bRelativeVerticalPosition = flag;
    else if (name == RelativeHorizontalSizing)
        m_bRelativeHorizontalSizing = flag;
    else if (name == RelativeVerticalSizing)
        m_bRelativeVerticalSizing = flag;
    else if (name == Right)
        m_strRight = text;
    else if (name == LayerRows::DockMode)
        m_nDockMode = number;
    else if (name == LayerRows::FloatingMode)
        m_nFloatingMode = number;
    else if (name == Overflow)
    {
        m_nOverflow = number;
        return true;
    }
    else if (name == LayerRows::Mode)
    {
        m_nMode = number;
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == LayerRows::Alignment)
    {
        m_nAlignment = number;
        return true;
    }
    else if (name == LayerOpacity)
    {
        m_nOpacity = std::clamp(number, 0, 100);
        return true;
    }
    else if (name == Orientation)
        m_nOrientation = number;
    else if (name == Delay)
        m_nDelay = number;
    else if (name == StickyOffsetX)
        m_nStickyOffsetX = number;
    else if (name == StickyOffsetY)
        m_nStickyOffsetY = number;
    else if (name == KeepOriginalPosition)
        m_bKeepOriginalPosition = flag;
    else if (name == AnchorBottom)
        m_bAnchorBottom = flag;
    else if (name == AnchorLeft)
        m_bAnchorLeft = flag;
    else if (name == AnchorRight)
        m_bAnchorRight = flag;
    else if (name == AnchorTop)
        m_bAnchorTop = flag;
    else if (name == Direction)
        m_nDirection = number;
    else if (name == Animation)
        m_nAnimation = number;
    else if (name == Display)
        m_nDisplay = number;
    else if (name == Dismissible)
        m_bDismissible = flag;
    else if (name == PanelPosition)
        m_nPanelPosition = number;
    else if (name == Timing)
        m_nTiming = number;
    else if (name == Easing)
        m_nEasing = number;
    return PropertyApplyShadow(property);
}
