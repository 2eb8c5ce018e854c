// CWebTextMenu: the property inspector and its changes. Rows have
// untranslated internal names and translated labels.
#include "objects/menu/WebTextMenu.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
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
using MenuRowHelpers::kFontSizes;
using MenuRowHelpers::Choices;
using MenuRowHelpers::Choice;
using MenuRowHelpers::Colour;

namespace
{
namespace Rows
{
constexpr char BackgroundCategory[] = "Background";
constexpr char MiscellaneousCategory[] = "Miscellaneous";
constexpr char TextCategory[] = "Text";
constexpr char BackgroundMode[] = "Background Mode";
constexpr char BackgroundColor[] = "Background Color";
constexpr char BackgroundImageRow[] = "Background Image";
constexpr char BackgroundSize[] = "Background Size";
constexpr char HorizontalAlignment[] = "Horizontal Alignment";
constexpr char Repeat[] = "Repeat";
constexpr char VerticalAlignment[] = "Vertical Alignment";
constexpr char DelimiterStart[] = "Delimiter Start";
constexpr char DelimiterEnd[] = "Delimiter End";
constexpr char IncludeDelimiters[] = "Include Delimiters in Link";
constexpr char Items[] = "Items";
constexpr char Layout[] = "Layout";
constexpr char HoverCurrentPage[] = "Use Hover Style for Current Page";
constexpr char Alignment[] = "Alignment";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char Color[] = "Color";
constexpr char ColorHover[] = "Color Hover";
constexpr char DelimiterColor[] = "Delimiter Color";
constexpr char UnderlineMode[] = "Underline Mode";
} // namespace Rows
} // namespace

void CWebTextMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace Rows;
    CBriselObject::PopulatePropertyGrid(page);

    page->Append(new wxPropertyCategory(wxGetTranslation(BackgroundCategory), BackgroundCategory));
    Choice(page, BackgroundMode, {wxTRANSLATE("Solid"), wxTRANSLATE("Image"), wxTRANSLATE("Transparent")},
           m_nFillType == FillSolid ? 0 : (m_nFillType == FillImage ? 1 : 2), _("Specifies the fill effect."));
    Colour(page, BackgroundColor, m_colFill, _("Specifies the background color."));
    wxPGProperty* image =
        Add(page, new wxFilePropertyEx(wxGetTranslation(BackgroundImageRow), BackgroundImageRow, m_strReservedText),
            _("Specifies the background image."));
    page->SetPropertyAttribute(image, wxPG_FILE_WILDCARD,
                               _("Image Files (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(image, wxPG_FILE_DIALOG_STYLE, 257);
    wxPGChoices sizes;
    for (const char* size : {"", "cover", "contain", "100% 100%", "50px 50px"})
        sizes.Add(size);
    Add(page, new wxEditEnumProperty(wxGetTranslation(BackgroundSize), BackgroundSize, sizes, m_strBackgroundSize),
        _("Specifies the size of the background image."));
    Choice(page, HorizontalAlignment, {wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")},
           m_nImageHorizontalPos);
    Choice(page, Repeat,
           {wxTRANSLATE("Repeat in both directions"), wxTRANSLATE("Repeat horizontally"),
            wxTRANSLATE("Repeat vertically"), wxTRANSLATE("No repeat")},
           m_nImageRepeat);
    Choice(page, VerticalAlignment, {wxTRANSLATE("Top"), wxTRANSLATE("Middle"), wxTRANSLATE("Bottom")},
           m_nImageVerticalPos);

    page->SetPropertyHelpString(
        page->Append(new wxPropertyCategory(wxGetTranslation(MiscellaneousCategory), MiscellaneousCategory)),
        _("Misc Properties."));
    Add(page, new wxStringProperty(wxGetTranslation(DelimiterStart), DelimiterStart, m_strDelimiterStart),
        _("Specifies the start delimiter."));
    Add(page, new wxStringProperty(wxGetTranslation(DelimiterEnd), DelimiterEnd, m_strDelimiterEnd),
        _("Specifies the end delimiter."));
    Add(page, new wxBoolProperty(wxGetTranslation(IncludeDelimiters), IncludeDelimiters, m_bIncludeDelimiters),
        _("Specifies whether to include delimiters in link."));
    wxNavigationBarItemsProperty* items = new wxNavigationBarItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebNavigationBar::m_arrItems);
    items->m_arrItems = m_arrItems;
    Add(page, items, _("The items in the navigation bar."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    Choice(page, Layout, {wxTRANSLATE("Horizontal"), wxTRANSLATE("Vertical")}, m_nLayout == 0 ? 0 : 1,
           _("Specifies the layout type."));
    Add(page, new wxBoolProperty(wxGetTranslation(HoverCurrentPage), HoverCurrentPage, m_bHoverCurrentPage),
        _("Use hover state style to indicate the current page."));

    page->SetPropertyHelpString(page->Append(new wxPropertyCategory(wxGetTranslation(TextCategory), TextCategory)),
                                _("Text Properties."));
    Choice(page, Alignment, {wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")}, m_nHorizontalAlign,
           _("Specifies the aligment."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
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
    wxPGChoices sizesList;
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizesList.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizesList, size));
    Colour(page, Color, m_colText, _("Specifies the text color."));
    Colour(page, ColorHover, m_colTextHover, _("Specifies the color of the mouseover text."));
    Colour(page, DelimiterColor, m_colDelimiter, _("Specifies the color of the delimiter."));
    Choice(page, UnderlineMode, {wxTRANSLATE("Never"), wxTRANSLATE("Always"), wxTRANSLATE("Hover Only")},
           m_nUnderlineMode, _("Specifies underline behavior of links."));
    PropertyGridCleanup(page->GetGrid());
}

void CWebTextMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    MenuRowHelpers::ShowRows(grid, {BackgroundColor}, m_nFillType == FillSolid);
    MenuRowHelpers::ShowRows(grid, {BackgroundImageRow, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment},
                             m_nFillType == FillImage);
}

bool CWebTextMenu::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace Rows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    auto colour = [property](wxColour& into) { MenuRowHelpers::ReadColour(property, into); };
    bool resize = false;
    if (name == Items)
    {
        if (auto* row = dynamic_cast<wxNavigationBarItemsProperty*>(property))
            m_arrItems = row->m_arrItems;
        resize = true;
    }
    else if (name == Layout)
    {
        m_nLayout = number == 1 ? 1 : 0;
        resize = true;
    }
    else if (name == BackgroundColor)
        colour(m_colFill);
    else if (name == BackgroundMode)
    {
        m_nFillType = number == 0 ? FillSolid : (number == 1 ? FillImage : FillTransparent);
        if (m_nFillType != FillImage)
            m_strReservedText.clear();
        m_BackgroundCache = wxImage();
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == BackgroundImageRow)
    {
        m_strReservedText = property->GetValue().GetString();
        m_BackgroundCache = wxImage();
    }
    else if (name == BackgroundSize)
        m_strBackgroundSize = property->GetValueAsString();
    else if (name == HorizontalAlignment)
        m_nImageHorizontalPos = std::clamp(number, 0, 2);
    else if (name == Repeat)
        m_nImageRepeat = std::clamp(number, 0, 3);
    else if (name == VerticalAlignment)
        m_nImageVerticalPos = std::clamp(number, 0, 2);
    else if (name == Alignment)
        m_nHorizontalAlign = std::clamp(number, 0, 2);
    else if (name == Bold)
    {
        m_bBold = number != 0;
        resize = true;
    }
    else if (name == Italic)
    {
        m_bItalic = number != 0;
        resize = true;
    }
    else if (name == FontFamily)
    {
        MenuRowHelpers::ReadFace(property, m_strFontFamily);
        resize = true;
    }
    else if (name == FontSize)
    {
        MenuRowHelpers::ReadFontSize(property, m_nFontSize);
        resize = true;
    }
    else if (name == Color)
        colour(m_colText);
    else if (name == ColorHover)
        colour(m_colTextHover);
    else if (name == UnderlineMode)
        m_nUnderlineMode = std::clamp(number, 0, 2);
    else if (name == DelimiterStart)
    {
        m_strDelimiterStart = property->GetValueAsString();
        resize = true;
    }
    else if (name == DelimiterEnd)
    {
        m_strDelimiterEnd = property->GetValueAsString();
        resize = true;
    }
    else if (name == IncludeDelimiters)
        m_bIncludeDelimiters = number != 0;
    else if (name == DelimiterColor)
        colour(m_colDelimiter);
    else if (name == HoverCurrentPage)
        m_bHoverCurrentPage = number != 0;
    else
        return false;
    SetModifiedAssets(true);
    if (resize)
        MoveTo(m_rect, m_pView);
    return true;
}
