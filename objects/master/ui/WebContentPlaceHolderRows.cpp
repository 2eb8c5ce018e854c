// CWebContentPlaceHolder: the inspector rows (background, border, the
// content's alignment and overflow, shadow) and which of them show.
#include "objects/master/WebContentPlaceHolder.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/master/ui/MasterRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;

// The base class adds its rows first, then each AddCategory call opens the group that the
// following rows belong to. ApplyValue looks a row up by the category it sits in, so a row moved
// to another category here must move there too. Each choice row has a matching clamp in
// ApplyValue: three labels go with 0 to 2, eight with 0 to 7. Adding a label means widening that
// clamp, and changing the order of the labels changes what numbers already stored mean.
void CWebContentPlaceHolder::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);

    using namespace LayerRows;
    AddCategory(page, MasterRows::Background);
    AddChoice(page, BackgroundMode, wxString(), Choices({"Solid", "Image", "Transparent"}), m_nFillType,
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
    // An editable list: the entries are suggestions, and any other CSS size can be typed. The
    // field is therefore kept as text and not as an index.
    AddRow(page, new wxEditEnumProperty(wxGetTranslation(BackgroundSize), BackgroundSize, sizes, m_strBackgroundSize),
           _("Specifies the size of the background image."));
    AddChoice(page, HorizontalAlignment, wxString(), Choices({"Left", "Center", "Right"}), m_nImageHorizontalPos,
              wxString());
    AddChoice(page, Repeat, wxString(),
              Choices({"Repeat in both directions", "Repeat horizontally", "Repeat vertically", "No repeat"}),
              m_nImageRepeat, wxString());
    AddChoice(page, VerticalAlignment, wxString(), Choices({"Top", "Middle", "Bottom"}), m_nImageVerticalPos,
              wxString());

    AddCategory(page, MasterRows::Border);
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(BorderColor), BorderColor, m_colBorder),
           _("Specifies the color of the border."));
    AddSpin(page, BorderRadius, wxString(), m_nBorderRadius, 0, 99, _("Specifies the radius of the border."));
    AddChoice(page, BorderStyle, wxString(),
              Choices({"Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset", "Outset"}), m_nBorderStyle,
              _("Specifies the style of the border."));
    AddSpin(page, BorderWidth, wxString(), m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    AddCategory(page, MasterRows::Miscellaneous);
    AddChoice(page, MasterRows::Alignment, wxString(), Choices({"Left", "Center", "Right"}), m_nHorizontalAlign,
              _("Specifies the aligment."));
    AddChoice(page, MasterRows::Overflow, wxString(), Choices({"Expand", "Hidden", "Scroll"}), m_nOverflowMode,
              _("Specifies the overflow mode."));

    ProperyInsertShadow(page);
    // Comes last because it addresses the rows by name, so they have to be in the grid already. It
    // makes the first display agree with the stored fill type.
    PropertyGridCleanup(page->GetGrid());
}

// Shows the rows that fit m_nFillType: the colour for a solid fill, the five picture rows for an
// image fill, and none of the six for the remaining mode. Only visibility changes here, the fields
// keep their values. It runs after the rows are built and again after each change of the mode.
void CWebContentPlaceHolder::PropertyGridCleanup(wxPropertyGrid* grid)
{
    using namespace LayerRows;
    Show(grid, BackgroundColor, m_nFillType == FillSolid);
    for (const char* name : {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment})
        Show(grid, name, m_nFillType == FillImage);
}

// Stores one edited row in its field. The base class is asked first and ends the call if it takes
// the property; then the parent category selects the block and the row name selects the field.
// Within the three categories handled here the result is true even when no name matches, and what
// is left over goes to the shadow rows, whose answer is returned.
bool CWebContentPlaceHolder::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    wxPGProperty* parent = property->GetParent();
    // This is the internal name of the category, not its translated label, so the comparisons
    // below hold in every language. A property without a parent gets an empty category and matches
    // none of the blocks.
    const wxString category = parent ? parent->GetName() : wxString();
    using namespace LayerRows;
    // Writes the field only when the property yields a valid colour; an unspecified value leaves
    // the former colour in place.
    auto colour = [property](wxColour& field) {
        wxColour value;
        value << property->GetValue();
        if (value.IsOk())
            field = value;
    };
    if (category == MasterRows::Border)
    {
        // The numbers are clamped again here although the spin rows were given the same limits, so
        // the fields stay in range whatever value arrives: a width of 150 is stored as 99, one of
        // -3 as 0.
        if (name == BorderColor)
            colour(m_colBorder);
        else if (name == BorderStyle)
            m_nBorderStyle = std::clamp(IntValue(property), 0, 7);
        else if (name == BorderWidth)
            m_nBorderWidth = std::clamp(IntValue(property), 0, 99);
        else if (name == BorderRadius)
        {
            m_nBorderRadius = std::clamp(IntValue(property), 0, 99);
            // The shadow follows the new corners.
            DestroyBoxShadow();
        }
        return true;
    }
    if (category == MasterRows::Background)
    {
        if (name == BackgroundColor)
            colour(m_colFill);
        else if (name == BackgroundMode)
        {
            // Has to be stored before the tests below and before PropertyGridCleanup, which all
            // read the new mode.
            m_nFillType = std::clamp(IntValue(property), 0, 2);
            // Leaving the picture mode forgets the picture.
            if (m_nFillType != FillImage && !m_strBackgroundImage.empty())
            {
                // The path, the loaded picture and the text in the row are cleared together so
                // that they keep agreeing. Going from the image mode to solid and back therefore
                // starts with no picture. If the grid or the row cannot be found, the fields are
                // still cleared.
                m_strBackgroundImage.clear();
                m_imgBackground = wxImage();
                if (wxPropertyGrid* grid = property->GetGrid())
                    if (wxPGProperty* row = grid->GetPropertyByName(BackgroundImage))
                        row->SetValueFromString(wxString());
            }
            PropertyGridCleanup(property->GetGrid());
        }
        else if (name == BackgroundImage)
        {
            // The whole path: the row shows the file name only.
            const wxVariant value = property->GetValue();
            // A null variant stands for an unspecified row and gives an empty path, which means no
            // picture.
            m_strBackgroundImage = value.IsNull() ? wxString() : value.GetString();
            // The loaded picture belongs to the former path, so it is dropped along with it;
            // otherwise the old picture would stay paired with the new file name.
            m_imgBackground = wxImage();
            FreeMemory();
            m_bAssetsModified = true;
        }
        else if (name == BackgroundSize)
            m_strBackgroundSize = property->GetValueAsString();
        else if (name == HorizontalAlignment)
            m_nImageHorizontalPos = std::clamp(IntValue(property), 0, 2);
        else if (name == Repeat)
            m_nImageRepeat = std::clamp(IntValue(property), 0, 3);
        else if (name == VerticalAlignment)
            m_nImageVerticalPos = std::clamp(IntValue(property), 0, 2);
        return true;
    }
    if (category == MasterRows::Miscellaneous)
    {
        // Both rows offer three labels, hence the same range of 0 to 2.
        if (name == MasterRows::Alignment)
            m_nHorizontalAlign = std::clamp(IntValue(property), 0, 2);
        else if (name == MasterRows::Overflow)
            m_nOverflowMode = std::clamp(IntValue(property), 0, 2);
        return true;
    }
    // Reached only by properties that neither the base class nor one of the three categories above
    // has taken.
    return PropertyApplyShadow(property);
}
