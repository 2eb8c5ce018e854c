// CWebGoMenu: the property inspector, its changes and the items dialog.
// Rows have untranslated internal names and translated labels.
#include "objects/menu/WebGoMenu.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/Border.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/ui/MenuRowHelpers.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"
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
using MenuRowHelpers::Choice;
using MenuRowHelpers::Colour;

namespace
{
namespace Rows
{
constexpr char BackgroundCategory[] = "Background";
constexpr char BorderCategory[] = "Border";
constexpr char FontCategory[] = "Font";
constexpr char MiscellaneousCategory[] = "Miscellaneous";
constexpr char BackgroundMode[] = "Background Mode";
constexpr char BackgroundColor[] = "Background Color";
constexpr char BackgroundImageRow[] = "Background Image";
constexpr char BackgroundSize[] = "Background Size";
constexpr char HorizontalAlignment[] = "Horizontal Alignment";
constexpr char Repeat[] = "Repeat";
constexpr char VerticalAlignment[] = "Vertical Alignment";
constexpr char BorderColor[] = "Border Color";
constexpr char BorderStyle[] = "Border Style";
constexpr char BorderWidth[] = "Border Width";
constexpr char Bold[] = "Bold";
constexpr char Italic[] = "Italic";
constexpr char Underline[] = "Underline";
constexpr char FontFamily[] = "Font Family";
constexpr char FontSize[] = "Font Size";
constexpr char TextColor[] = "Text Color";
constexpr char ButtonText[] = "Button Text";
constexpr char InitialText[] = "Initial Text";
constexpr char Items[] = "Items";
constexpr char ShowButton[] = "Show Button";
} // namespace Rows
} // namespace

void CWebGoMenu::PopulatePropertyGrid(wxPropertyGridPage* page)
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
        Add(page, new wxFilePropertyEx(wxGetTranslation(BackgroundImageRow), BackgroundImageRow, m_strBackgroundImage),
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

    page->Append(new wxPropertyCategory(wxGetTranslation(BorderCategory), BorderCategory));
    Colour(page, BorderColor, m_colBorder, _("Specifies the color of the border."));
    wxPGChoices styles;
    for (int i = 0; i <= 8; ++i)
        styles.Add(CBorder::GetStyleName(i), i);
    Add(page, new wxEnumProperty(wxGetTranslation(BorderStyle), BorderStyle, styles, std::clamp(m_nBorderStyle, 0, 8)),
        _("Specifies the style of the border."));
    wxPGProperty* width = Add(page, new wxIntProperty(wxGetTranslation(BorderWidth), BorderWidth, m_nBorderWidth),
                              _("Specifies the width of the border."));
    page->SetPropertyEditor(width, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(width, wxPG_ATTR_MIN, 0);
    page->SetPropertyAttribute(width, wxPG_ATTR_MAX, 99);

    page->SetPropertyHelpString(page->Append(new wxPropertyCategory(wxGetTranslation(FontCategory), FontCategory)),
                                _("The font used to display text in the object."));
    Add(page, new wxBoolProperty(wxGetTranslation(Bold), Bold, m_bBold));
    Add(page, new wxBoolProperty(wxGetTranslation(Italic), Italic, m_bItalic),
        _("Specifies whether to use Italic style."));
    Add(page, new wxBoolProperty(wxGetTranslation(Underline), Underline, m_bUnderline),
        _("Specifies whether to use Underline style."));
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
    wxPGChoices sizeList;
    int size = 0;
    for (size_t i = 0; i < std::size(kFontSizes); ++i)
    {
        sizeList.Add(wxString::Format("%d", kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    Add(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizeList, size));
    Colour(page, TextColor, m_colText, _("Specifies the text color."));

    page->Append(new wxPropertyCategory(wxGetTranslation(MiscellaneousCategory), MiscellaneousCategory));
    Add(page, new wxStringProperty(wxGetTranslation(ButtonText), ButtonText, m_strButtonText),
        _("Specifies the button text."));
    Add(page, new wxStringProperty(wxGetTranslation(InitialText), InitialText, m_strInitialText),
        _("Specifies the initial text displayed in the dropdown menu."));
    wxNavigationBarItemsProperty* items = new wxNavigationBarItemsProperty(wxGetTranslation(Items), Items);
    items->SetObjectItems(this, &CWebGoMenu::m_arrItems);
    items->m_arrItems = m_arrItems;
    Add(page, items, _("The items in the navigation bar."));
    page->SetPropertyAttribute(items, wxPG_ATTR_HINT, _("Click the button to edit menu items"));
    Add(page, new wxBoolProperty(wxGetTranslation(ShowButton), ShowButton, m_bShowButton),
        _("Indicates whether to display the button."));
    PropertyGridCleanup(page->GetGrid());
}

void CWebGoMenu::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace Rows;
    MenuRowHelpers::ShowRows(grid, {BackgroundColor}, m_nFillType == FillSolid);
    MenuRowHelpers::ShowRows(grid, {BackgroundImageRow, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment},
                             m_nFillType == FillImage);
}

bool CWebGoMenu::ApplyValue(wxPGProperty* property)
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
    else if (name == BackgroundMode)
    {
        m_nFillType = number == 0 ? FillSolid : (number == 1 ? FillImage : FillTransparent);
        if (m_nFillType != FillImage)
            m_strBackgroundImage.clear();
        PropertyGridCleanup(property->GetGrid());
        wxPGPropertyFixFocus(property);
    }
    else if (name == BackgroundColor)
        colour(m_colFill);
    else if (name == BackgroundImageRow)
        m_strBackgroundImage = property->GetValue().GetString();
    else if (name == BackgroundSize)
        m_strBackgroundSize = property->GetValueAsString();
    else if (name == HorizontalAlignment)
        m_nImageHorizontalPos = std::clamp(number, 0, 2);
    else if (name == Repeat)
        m_nImageRepeat = std::clamp(number, 0, 3);
    else if (name == VerticalAlignment)
        m_nImageVerticalPos = std::clamp(number, 0, 2);
    else if (name == BorderColor)
        colour(m_colBorder);
    else if (name == BorderStyle)
        m_nBorderStyle = std::clamp(number, 0, 8);
    else if (name == BorderWidth)
    {
        m_nBorderWidth = std::clamp(number, 0, 99);
        resize = true;
    }
    else if (name == Bold)
        m_bBold = number != 0;
    else if (name == Italic)
        m_bItalic = number != 0;
    else if (name == Underline)
        m_bUnderline = number != 0;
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
    else if (name == ButtonText)
    {
        m_strButtonText = property->GetValueAsString();
        resize = true;
    }
    else if (name == InitialText)
        m_strInitialText = property->GetValueAsString();
    else if (name == ShowButton)
    {
        m_bShowButton = number != 0;
        resize = true;
    }
    else
        return false;
    SetModifiedAssets(true);
    if (resize)
        MoveTo(m_rect, m_pView);
    return true;
}

bool CWebGoMenu::EditItems(wxWindow* parent)
{
    CNavigationBarItemsDlg dialog(parent, CNavigationBarItemsDlg::DialogId, _("Menu Items"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrItems = m_arrItems;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    // The go menu keeps a link's text, address and target.
    m_arrItems.Clear();
    for (const wxString& item : dialog.m_arrItems)
        m_arrItems.Add(MenuItemString::Join(MenuItemString::Split(item, 3)));
    MoveTo(m_rect, m_pView);
    return true;
}
