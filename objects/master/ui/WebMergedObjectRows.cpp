// CWebMergedObject: the inspector rows (background and picture format); any
// change makes the picture be rendered again at the next publish.
#include "objects/master/WebMergedObject.h"

#include "controls/ColourPropertyVrn.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/master/ui/MasterRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;

// All rows of this class share one category, which is why ApplyValue can go by the row name alone.
void CWebMergedObject::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    using namespace LayerRows;
    AddCategory(page, MasterRows::Miscellaneous);
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(BackgroundColor), BackgroundColor, m_colFill),
           _("Specifies the background color."));
    // Here "Transparent" comes first and "Solid" is 1, unlike the content placeholder, whose list
    // begins with "Solid". PropertyGridCleanup relies on this 1.
    AddChoice(page, BackgroundMode, wxString(), Choices({"Transparent", "Solid"}), m_nFillType,
              _("Specifies the background mode."));
    AddChoice(page, MasterRows::ImageFormat, wxString(),
              Choices({"PNG (largest size, best quality)", "JPG (medium size, medium quality)"}), m_nImageFormat,
              _("Specifies the output format of the image."));
    PropertyGridCleanup(page->GetGrid());
}

void CWebMergedObject::PropertyGridCleanup(wxPropertyGrid* grid)
{
    Show(grid, LayerRows::BackgroundColor, m_nFillType == 1);
}

// The base class takes its own rows and returns early. Every other property gets as far as the
// flag at the end and returns true, even if its name matches no branch or its colour was not
// valid.
bool CWebMergedObject::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    using namespace LayerRows;
    // Two formats give 0 or 1; a value of 2 would be stored as 1, which is JPG.
    if (name == MasterRows::ImageFormat)
        m_nImageFormat = std::clamp(IntValue(property), 0, 1);
    else if (name == BackgroundColor)
    {
        wxColour colour;
        colour << property->GetValue();
        if (colour.IsOk())
            m_colFill = colour;
    }
    else if (name == BackgroundMode)
    {
        m_nFillType = std::clamp(IntValue(property), 0, 1);
        // Follows the assignment because it reads the new mode to show or hide the colour row.
        PropertyGridCleanup(property->GetGrid());
    }
    // Whatever changed, the picture is made again.
    m_bAssetsModified = true;
    return true;
}
