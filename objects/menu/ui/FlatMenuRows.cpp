/*
 * Builds inspector rows from an object's values and writes changed rows back, keeping no state:
 * the values live in the object and in the image and items references passed in. The Append
 * methods put the rows on a page, and the Apply methods later recognise a changed row by its
 * untranslated name and return false for a foreign one, so a caller can try them in turn. A new
 * background mode also runs ShowBackground, because the mode decides which other rows are visible.
 * The two font rows hold list positions, so whoever reads them must map a position back through
 * the same list.
 */
#include "objects/menu/ui/FlatMenuRows.h"
#include "objects/ui/BoxRows.h"

#include "app/BriselApp.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "objects/BriselObject.h"
#include "objects/KindInsertion.h"
#include "objects/menu/ui/MenuRowHelpers.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>

namespace
{
namespace Rows
{
// Each text is both the row's name and the key for its label. Rows are looked up by the name, so
// the lookups work the same in every interface language.
constexpr char BackgroundMode[] = "Background Mode";
constexpr char BackgroundColor[] = "Background Color";
constexpr char BackgroundImage[] = "Background Image";
constexpr char BackgroundSize[] = "Background Size";
constexpr char HorizontalAlignment[] = "Horizontal Alignment";
constexpr char Repeat[] = "Repeat";
constexpr char VerticalAlignment[] = "Vertical Alignment";
} // namespace Rows

} // namespace

void CFlatMenuRows::SetImageFileAttributes(wxPropertyGridPage* page, wxPGProperty* row)
{
    page->SetPropertyAttribute(row, wxPG_FILE_WILDCARD, CKindInsertion::ImageWildcard());
    page->SetPropertyAttribute(row, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
}

// Does not hide anything itself: the rows that do not fit the fill type stay visible until
// ShowBackground runs on the grid.
void CFlatMenuRows::AppendBackground(wxPropertyGridPage* page, const CBriselObject& object, const wxString& image)
{
    using namespace Rows;
    using MenuRowHelpers::Add;
    using MenuRowHelpers::Choice;
    const int fill = object.m_nFillType;
    // Turns the fill type into a position in BackgroundModes; whatever is neither solid nor image
    // shows as position 2, "Transparent". ApplyBackground does the reverse, so a new mode has to
    // be added in both places.
    Choice(page, BackgroundMode, BackgroundModes, fill == FillSolid ? 0 : (fill == FillImage ? 1 : 2),
           _("Specifies the fill effect."));
    MenuRowHelpers::Colour(page, BackgroundColor, object.m_colFill, _("Specifies the background color."));
    wxPGProperty* file = Add(page, new wxFilePropertyEx(wxGetTranslation(BackgroundImage), BackgroundImage, image),
                             _("Specifies the background image."));
    SetImageFileAttributes(page, file);
    wxPGChoices sizes;
    for (const char* size : {"", "cover", "contain", "100% 100%", "50px 50px"})
        sizes.Add(size);
    // An editable list: the entries are suggestions, and the row's value is the text itself, so a
    // size such as "20px auto" can be typed.
    Add(page,
        new wxEditEnumProperty(wxGetTranslation(BackgroundSize), BackgroundSize, sizes, object.m_strBackgroundSize),
        _("Specifies the size of the background image."));
    Choice(page, HorizontalAlignment, BoxRows::HorizontalPositions, object.m_nImageHorizontalPos);
    Choice(page, Repeat, BoxRows::Repeats, object.m_nImageRepeat);
    Choice(page, VerticalAlignment, BoxRows::VerticalPositions, object.m_nImageVerticalPos);
}

void CFlatMenuRows::ClampBackground(CBriselObject& object)
{
    using storedgeometry::ChoiceRange;
    // The upper limits come from the same tables that fill the rows, so a longer table widens its
    // range here. The limits in ApplyBackground are plain numbers and have to be changed by hand.
    storedgeometry::ClampEach({{object.m_nFillType, ChoiceRange(BackgroundModes)},
                               {object.m_nImageHorizontalPos, ChoiceRange(BoxRows::HorizontalPositions)},
                               {object.m_nImageRepeat, ChoiceRange(BoxRows::Repeats)},
                               {object.m_nImageVerticalPos, ChoiceRange(BoxRows::VerticalPositions)}});
}

// With a solid fill the colour row is shown, with an image fill the five picture rows, and with a
// transparent fill none of these six. The mode row is never hidden, so the user can always switch
// back.
void CFlatMenuRows::ShowBackground(wxPropertyGrid* grid, const CBriselObject& object)
{
    if (!grid)
        return;
    using namespace Rows;
    MenuRowHelpers::ShowRows(grid, {BackgroundColor}, object.m_nFillType == FillSolid);
    MenuRowHelpers::ShowRows(grid, {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment},
                             object.m_nFillType == FillImage);
}

bool CFlatMenuRows::ApplyBackground(wxPGProperty* property, CBriselObject& object, wxString& image)
{
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = MenuRowHelpers::IntValue(property);
    if (name == BackgroundMode)
    {
        // Position 0 gives solid, 1 gives image, and any other number gives transparent.
        object.m_nFillType = number == 0 ? FillSolid : (number == 1 ? FillImage : FillTransparent);
        // The caller's picture is dropped as soon as the mode leaves "Image"; going back to
        // "Image" does not restore it.
        if (object.m_nFillType != FillImage)
            image.clear();
        // Must follow the assignment of m_nFillType, which ShowBackground reads to choose the
        // rows.
        ShowBackground(property->GetGrid(), object);
        wxPGPropertyFixFocus(property);
    }
    else if (name == BackgroundColor)
        MenuRowHelpers::ReadColour(property, object.m_colFill);
    else if (name == BackgroundImage)
        image = property->GetValue().GetString();
    else if (name == BackgroundSize)
        object.m_strBackgroundSize = property->GetValueAsString();
    else if (name == HorizontalAlignment)
        object.m_nImageHorizontalPos = std::clamp(number, 0, 2);
    else if (name == Repeat)
        object.m_nImageRepeat = std::clamp(number, 0, 3);
    else if (name == VerticalAlignment)
        object.m_nImageVerticalPos = std::clamp(number, 0, 2);
    else
        return false;
    // True means that the row was one of these, not that a value really changed.
    return true;
}

void CFlatMenuRows::AppendItemsRow(wxPropertyGridPage* page, wxNavigationBarItemsProperty* items,
                                   const wxString& help)
{
    MenuRowHelpers::Add(page, items, help.empty() ? wxString(_("The items in the navigation bar.")) : help);
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
}

bool CFlatMenuRows::ApplyItems(wxPGProperty* property, wxArrayString& items)
{
    if (property->GetName() != Items)
        return false;
    // The strings come from the row's own list, not from its property value. A row named "Items"
    // of another class still counts as handled but leaves items untouched.
    if (auto* row = dynamic_cast<wxNavigationBarItemsProperty*>(property))
        items = row->m_arrItems;
    return true;
}

void CFlatMenuRows::AppendFontFamily(wxPropertyGridPage* page, const wxString& family)
{
    // The row's value is the position in this list, not the face name. The comparison is exact,
    // including case, and with duplicates the last match wins. If family is the third face, the
    // value is 2.
    const wxArrayString faces = CBriselApp::GetFontFamilies(family);
    wxPGChoices fonts;
    int face = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i], static_cast<int>(i));
        if (faces[i] == family)
            face = static_cast<int>(i);
    }
    MenuRowHelpers::Add(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, face));
}

void CFlatMenuRows::AppendFontSize(wxPropertyGridPage* page, int size)
{
    using MenuRowHelpers::kFontSizes;
    // Here too the value is a position in kFontSizes and not the size itself: a size equal to the
    // fourth entry is stored in the row as 3.
    wxPGChoices sizes;
    int selected = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizes.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == size)
            selected = static_cast<int>(i);
    }
    MenuRowHelpers::Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, selected));
}
