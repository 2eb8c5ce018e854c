/*
 * Lets the user edit m_Theme in a property grid beside a drawn preview and saves it as a theme
 * folder. PopulatePropertyGrid fills the rows from m_Theme. From then on the flow is one way: a
 * committed row change is written back to m_Theme by the row's internal name, the rows that suit
 * the background mode are shown or hidden, and the preview is redrawn from m_Theme. Drawing and
 * saving read m_Theme and not the grid, so an edit counts once OnPropertyGridChange has stored it.
 * The controls must exist before the grid is filled, and the dialog closes with OK after the
 * folder has been written.
 */
#include "dialogs/AddThemeDlg.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "controls/PreviewBox.h"
#include "core/DialogHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/ThemeFolderWriter.h"
#include "model/GradientColor.h"
#include "objects/shape/WebShape.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddThemeDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddThemeDlg, wxDialog)
    EVT_PG_CHANGED(CAddThemeDlg::ID_GRID, CAddThemeDlg::OnPropertyGridChange)
    EVT_BUTTON(wxID_OK, CAddThemeDlg::OnOkClick)
wxEND_EVENT_TABLE()

namespace
{
// Indexed by item number, so the order must follow the one CTheme::GetItemKey uses. wxTRANSLATE
// just marks the texts for the catalogue; they are translated when the rows are built, in the
// language active at that moment.
const char* const g_itemLabels[CTheme::EditedCount] = {wxTRANSLATE("Header"), wxTRANSLATE("Content"),
                                                       wxTRANSLATE("Default state"), wxTRANSLATE("Hover state"),
                                                       wxTRANSLATE("Active state")};

// The row's value is a position in this list and not a size: 18 stands at position 11. A stored
// size that is not listed, such as 17, selects the first entry, while m_Theme keeps 17 until the
// row is changed.
const int g_fontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72,
                           80, 96};

// The position is what m_nBackgroundMode stores and what is compared with CTheme's mode constants,
// so reordering the texts would change the meaning of stored themes.
const char* const g_modes[] = {wxTRANSLATE("Transparent"), wxTRANSLATE("Solid"), wxTRANSLATE("Image"),
                               wxTRANSLATE("Gradient"), wxTRANSLATE("Multicolor Gradient"), wxTRANSLATE("Pattern")};

// The position is stored as m_nGradientStyle and handed to CWebShape without a conversion, so this
// order has to agree with the shape's own numbering.
const char* const g_gradientStyles[] = {
    wxTRANSLATE("Linear Up"), wxTRANSLATE("Linear Diagonal (Down/Right)"), wxTRANSLATE("Linear Left"),
    wxTRANSLATE("Linear Diagonal (Down/Left)"), wxTRANSLATE("Linear Down"), wxTRANSLATE("Linear Diagonal (Up/Left)"),
    wxTRANSLATE("Linear Right"), wxTRANSLATE("Linear Diagonal (Up/Right)"), wxTRANSLATE("Linear Up (50 percent)"),
    wxTRANSLATE("Linear Down (50 percent)"), wxTRANSLATE("Linear Left (50 percent)"),
    wxTRANSLATE("Linear Right (50 percent)"), wxTRANSLATE("Ellipse from Center"), wxTRANSLATE("Ellipse to Center"),
    wxTRANSLATE("Vista"), wxTRANSLATE("Glass"), wxTRANSLATE("Glossy")};

// Positions 0 to 3 are the stored border styles. CWebShape numbers its styles differently;
// DrawFillEffect converts them.
const char* const g_borderStyles[] = {wxTRANSLATE("None"), wxTRANSLATE("Dotted"), wxTRANSLATE("Dashed"),
                                      wxTRANSLATE("Solid")};

// The rows whose visibility depends on the background mode. A name added here also needs a case in
// RowShown, which otherwise reports the row as shown in every mode.
const char* const g_fillRows[] = {"BackgroundColor", "BackgroundImage", "GradientColor", "GradientStyle",
                                  "GradientName", "PatternStyle"};

// Gives each entry its position as value, so that the number a changed row delivers can be stored
// in the theme directly.
wxPGChoices Choices(const char* const* labels, size_t count)
{
    wxPGChoices choices;
    for (size_t i = 0; i < count; ++i)
        choices.Add(wxGetTranslation(labels[i]), static_cast<int>(i));
    return choices;
}

// The reverse of CTheme::GetItemKey for the edited items. The result is -1 for a name that is no
// item's key, and callers must test for it before indexing the theme's arrays.
int ItemOfCategory(const wxString& name)
{
    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        if (name == CTheme::GetItemKey(i))
            return i;
    }
    return -1;
}

// A colour row's variant can hold either a wxColourPropertyValue, which pairs a colour with a
// type, or a plain wxColour, and each needs its own way of extraction. The result may be an
// invalid colour, so callers pass it through CTheme::Usable with a fallback.
wxColour ColourOf(const wxVariant& value)
{
    wxColour colour;
    if (value.GetType() == "wxColourPropertyValue")
    {
        wxColourPropertyValue v;
        v << value;
        colour = v.m_colour;
    }
    else
        colour << value;
    return colour;
}
} // namespace

CAddThemeDlg::CAddThemeDlg() = default;

CAddThemeDlg::CAddThemeDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CAddThemeDlg::~CAddThemeDlg() = default;

// Builds the window with an empty grid. The rows come from a separate PopulatePropertyGrid call,
// so m_Theme has to be filled before that call and not before this one.
bool CAddThemeDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // Fits the dialog to its contents and makes that its minimum size. It has to follow
    // CreateControls, which sets the sizer, and precede Centre, which needs the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddThemeDlg::CreateControls()
{
    // wxPGEditor_SpinCtrl is not available until the additional editors are registered, and the
    // "Radius" row uses it.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    // Set before any child is created: children inherit the font, and ConvertDialogToPixels
    // measures dialog units by it.
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row1, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    auto* styleBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Style"));
    row1->Add(styleBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The grid is a child of the static box and not of the dialog, as wxStaticBoxSizer expects for
    // the controls inside it. The same holds for the preview.
    m_pPropertyGrid = new wxPropertyGrid(styleBox->GetStaticBox(), ID_GRID, wxDefaultPosition,
                                         ConvertDialogToPixels(wxSize(225, 275)),
                                         wxPG_SPLITTER_AUTO_CENTER | wxPG_DEFAULT_STYLE);
    m_pPropertyGrid->SetMarginColour(wxColour(242, 245, 249));
    m_pPropertyGrid->SetCaptionBackgroundColour(wxColour(242, 245, 249));
    m_pPropertyGrid->SetCaptionTextColour(wxColour(98, 112, 128));
    m_pPropertyGrid->SetLineColour(wxColour(223, 223, 223));
    m_pPropertyGrid->SetSelectionBackgroundColour(wxColour(111, 166, 222));
    styleBox->Add(m_pPropertyGrid, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Preview"));
    // Proportion 1 gives the extra width of an enlarged dialog to the preview, while the grid's
    // column keeps its size.
    row1->Add(previewBox, 1, wxEXPAND | wxALL, 5);
    m_pPreview = new wxPreviewBox(previewBox->GetStaticBox(), ID_PREVIEW, wxNullBitmap, wxDefaultPosition,
                                  ConvertDialogToPixels(wxSize(225, 236)));
    previewBox->Add(m_pPreview, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row2, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    row2->AddStretchSpacer();
    // The id wxID_OK is what leads this button to OnOkClick. Cancel has no handler here and is
    // left to wxDialog, so nothing is written.
    row2->Add(new wxButton(this, wxID_OK, _("Save")), 0, wxALIGN_CENTER_VERTICAL | wxTOP, 5);
    row2->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, 5);
}

// Joins the item's key and the row with a dot, as every item has the same set of rows and names
// must be unique in the grid. OnPropertyGridChange splits at the first dot, so a key must not
// contain one.
wxString CAddThemeDlg::RowName(int item, const char* row)
{
    return CTheme::GetItemKey(item) + "." + row;
}

// Returns the static list itself; the caller must not free it. count receives the number of names.
const char* const* CAddThemeDlg::FillRows(size_t& count)
{
    count = WXSIZEOF(g_fillRows);
    return g_fillRows;
}

// Transparent shows none of the six fill rows, and neither does a mode outside the known ones.
// Gradient, for example, shows "BackgroundColor", "GradientColor" and "GradientStyle", whereas
// Multicolor Gradient shows just "GradientStyle" and "GradientName". A row that is not named here
// does not depend on the mode and is shown.
bool CAddThemeDlg::RowShown(const char* row, int mode)
{
    const wxString name(row);
    if (name == "BackgroundColor")
        return mode == CTheme::Solid || mode == CTheme::Gradient || mode == CTheme::Pattern;
    if (name == "BackgroundImage")
        return mode == CTheme::Image;
    if (name == "GradientColor")
        return mode == CTheme::Gradient || mode == CTheme::Pattern;
    if (name == "GradientStyle")
        return mode == CTheme::Gradient || mode == CTheme::MulticolorGradient;
    if (name == "GradientName")
        return mode == CTheme::MulticolorGradient;
    if (name == "PatternStyle")
        return mode == CTheme::Pattern;
    return true;
}

// Rebuilds all rows from m_Theme and leaves m_Theme unchanged. Selecting entries from code sends
// no change event, so a stored value the lists cannot show stays in the theme until the user
// changes that row.
void CAddThemeDlg::PopulatePropertyGrid()
{
    if (!m_pPropertyGrid)
        return;
    wxPropertyGrid* grid = m_pPropertyGrid;
    // Lets the method run again for another theme; without it the internal names would be appended
    // twice.
    grid->Clear();
    grid->Append(new wxPropertyCategory(_("General"), "General"));
    grid->Append(new wxStringProperty(_("Name"), "Name", m_Theme.m_strName));

    grid->Append(new wxPropertyCategory(_("Font"), "Font"));
    grid->Append(new wxBoolProperty(_("Bold"), "Bold", m_Theme.m_bBold));
    grid->Append(new wxBoolProperty(_("Italic"), "Italic", m_Theme.m_bItalic));
    wxArrayString families = CBriselApp::GetFontFamilies(m_Theme.m_strFontFamily);
    // Sorted before the loop, because fontIndex is a position in the sorted list.
    families.Sort();
    wxPGChoices fonts;
    int fontIndex = 0;
    for (size_t i = 0; i < families.GetCount(); ++i)
    {
        fonts.Add(families[i], static_cast<int>(i));
        if (families[i] == m_Theme.m_strFontFamily)
            fontIndex = static_cast<int>(i);
    }
    grid->Append(new wxEnumProperty(_("Font Family"), "FontFamily", fonts, fonts.GetCount() ? fontIndex : 0));
    wxPGChoices sizes;
    int sizeIndex = 0;
    for (size_t i = 0; i < WXSIZEOF(g_fontSizes); ++i)
    {
        sizes.Add(wxString::Format("%d", g_fontSizes[i]), static_cast<int>(i));
        if (g_fontSizes[i] == m_Theme.m_nFontSize)
            sizeIndex = static_cast<int>(i);
    }
    grid->Append(new wxEnumProperty(_("Font Size"), "FontSize", sizes, sizeIndex));

    grid->Append(new wxPropertyCategory(_("Corner radius"), "CornerRadius"));
    // The attributes below limit what the user enters, not the value given to the constructor,
    // hence the clamp: a stored radius of 150 is shown as 99.
    wxPGProperty* radius = grid->Append(new wxIntProperty(_("Radius"), "Radius", std::clamp(m_Theme.m_nRadius, 0, 99)));
    radius->SetAttribute(wxPG_ATTR_MIN, 0);
    radius->SetAttribute(wxPG_ATTR_MAX, 99);
    grid->SetPropertyEditor(radius, wxPGEditor_SpinCtrl);

    wxPGChoices gradients;
    int gradientIndex = -1;
    CArrayGradientColor& library = CBriselApp::GetGradients();
    for (int item = 0; item < CTheme::EditedCount; ++item)
    {
        // Rows appended after a category become its children until the next category. Its internal
        // name is the item's key, which PropertyGridCleanup looks up to see whether the item has
        // rows.
        grid->Append(new wxPropertyCategory(wxGetTranslation(g_itemLabels[item]), CTheme::GetItemKey(item)));
        auto row = [&](wxPGProperty* property) { grid->Append(property); };
        // The fallbacks, white for the background and black for the other colours, are the same as
        // in the drawing methods, so the grid and the preview agree about a colour that is not
        // usable.
        row(new wxColourPropertyVrn(_("Background Color"), RowName(item, "BackgroundColor"),
                                    CTheme::Usable(m_Theme.m_clrBackground[item], *wxWHITE)));
        row(new wxFilePropertyEx(_("Background Image"), RowName(item, "BackgroundImage"),
                                 m_Theme.m_strBackgroundImage[item]));
        wxPGChoices modes = Choices(g_modes, WXSIZEOF(g_modes));
        auto* mode = new wxEnumProperty(_("Background Mode"), RowName(item, "BackgroundMode"), modes);
        row(mode);
        // A stored number outside the list is not selected, since no such entry exists. The other
        // lists that store a position are guarded in the same way.
        if (m_Theme.m_nBackgroundMode[item] >= 0 && m_Theme.m_nBackgroundMode[item] < CTheme::ModeCount)
            mode->SetChoiceSelection(m_Theme.m_nBackgroundMode[item]);
        row(new wxColourPropertyVrn(_("Gradient Color"), RowName(item, "GradientColor"),
                                    CTheme::Usable(m_Theme.m_clrGradient[item], *wxBLACK)));
        // Both variables outlive one turn of the loop; without the reset, the entries and the
        // selection of the previous item would carry over.
        gradients = wxPGChoices();
        gradientIndex = 0;
        for (size_t g = 0; g < library.GetCount(); ++g)
        {
            gradients.Add(library[g].GetName(), static_cast<int>(g));
            // Compared without regard to case. If several gradients match, the last one is
            // selected; if none does, the first entry is.
            if (library[g].GetName().IsSameAs(m_Theme.m_strGradientName[item], false))
                gradientIndex = static_cast<int>(g);
        }
        auto* name = new wxEnumProperty(_("Gradient Name"), RowName(item, "GradientName"), gradients);
        row(name);
        // The gradient library may be empty, and then there is no entry to select.
        if (gradients.GetCount())
            name->SetChoiceSelection(gradientIndex);
        wxPGChoices styles = Choices(g_gradientStyles, WXSIZEOF(g_gradientStyles));
        auto* style = new wxEnumProperty(_("Gradient Style"), RowName(item, "GradientStyle"), styles);
        row(style);
        if (m_Theme.m_nGradientStyle[item] >= 0 && m_Theme.m_nGradientStyle[item] < CTheme::GradientStyleCount)
            style->SetChoiceSelection(m_Theme.m_nGradientStyle[item]);
        wxPGChoices patterns;
        for (int p = 0; p < CWebShape::PatternCount; ++p)
            patterns.Add(CWebShape::g_szPatterns[p], p);
        auto* pattern = new wxEnumProperty(_("Pattern Style"), RowName(item, "PatternStyle"), patterns);
        row(pattern);
        if (m_Theme.m_nPatternStyle[item] >= 0 && m_Theme.m_nPatternStyle[item] < CWebShape::PatternCount)
            pattern->SetChoiceSelection(m_Theme.m_nPatternStyle[item]);
        row(new wxColourPropertyVrn(_("Border Color"), RowName(item, "BorderColor"),
                                    CTheme::Usable(m_Theme.m_clrBorder[item], *wxBLACK)));
        wxPGChoices borders = Choices(g_borderStyles, WXSIZEOF(g_borderStyles));
        auto* border = new wxEnumProperty(_("Border Style"), RowName(item, "BorderStyle"), borders);
        row(border);
        if (m_Theme.m_nBorderStyle[item] >= 0 && m_Theme.m_nBorderStyle[item] < CTheme::BorderStyleCount)
            border->SetChoiceSelection(m_Theme.m_nBorderStyle[item]);
        row(new wxColourPropertyVrn(_("Text Color"), RowName(item, "TextColor"),
                                    CTheme::Usable(m_Theme.m_clrText[item], *wxBLACK)));
        row(new wxColourPropertyVrn(_("Icon Color"), RowName(item, "IconColor"),
                                    CTheme::Usable(m_Theme.m_clrIcon[item], *wxBLACK)));
        // Has to come after the item's last row, because rows are found by name and one not yet
        // appended would be skipped.
        PropertyGridCleanup(item, m_Theme.m_nBackgroundMode[item]);
    }
    UpdatePreview();
}

// Hides rows instead of deleting them, so their values and the theme's fields survive a change of
// mode and reappear when the mode is chosen again. Used both when the grid is filled and when the
// user picks another mode.
void CAddThemeDlg::PropertyGridCleanup(int item, int mode)
{
    if (!m_pPropertyGrid || !m_pPropertyGrid->GetPropertyByName(CTheme::GetItemKey(item)))
        return;
    for (const char* row : g_fillRows)
    {
        if (wxPGProperty* property = m_pPropertyGrid->GetPropertyByName(RowName(item, row)))
            property->Hide(!RowShown(row, mode));
    }
}

// Runs after the grid has accepted a value, so it stores and does not refuse. Names without a dot
// belong to the whole theme; the others are split into item and row.
void CAddThemeDlg::OnPropertyGridChange(wxPropertyGridEvent& event)
{
    wxPGProperty* property = event.GetProperty();
    if (!property)
        return;
    // A row without a value, as after its text was removed, gives a null variant; the theme then
    // keeps what it had.
    const wxVariant value = property->GetValue();
    if (value.IsNull())
        return;
    const wxString name = property->GetName();
    if (name == "Name")
        m_Theme.m_strName = value.GetString();
    else if (name == "Bold")
        m_Theme.m_bBold = value.GetBool();
    else if (name == "Italic")
        m_Theme.m_bItalic = value.GetBool();
    else if (name == "FontFamily")
        m_Theme.m_strFontFamily = property->GetValueAsString();
    else if (name == "FontSize")
    {
        // The row's value is the list position, so the size is parsed from the text: choosing "18"
        // delivers 11 but must store 18. The font family and gradient name are likewise kept as
        // text, because their positions depend on the installed fonts and the library.
        long size = 0;
        if (property->GetValueAsString().ToLong(&size))
            m_Theme.m_nFontSize = static_cast<int>(size);
    }
    else if (name == "Radius")
        m_Theme.m_nRadius = std::clamp(static_cast<int>(value.GetLong()), 0, 99);
    else
    {
        // For a name without a dot BeforeFirst returns the whole name and AfterFirst an empty
        // text, so a stray name ends with item -1 or matches no row, and nothing is written.
        const int item = ItemOfCategory(name.BeforeFirst('.'));
        const wxString row = name.AfterFirst('.');
        if (item >= 0)
        {
            // The current colour is the fallback, so a value that gives no usable colour leaves
            // the field as it was. The other colour rows do the same.
            if (row == "BackgroundColor")
                m_Theme.m_clrBackground[item] = CTheme::Usable(ColourOf(value), m_Theme.m_clrBackground[item]);
            else if (row == "BackgroundImage")
            {
                // Themes are the user's, not a project's: the picture is kept
                // by its absolute path.
                wxFileName file(value.GetString());
                // MakeAbsolute would turn an empty path into the working directory, and clearing
                // the row could then not remove the picture.
                if (!value.GetString().empty())
                    file.MakeAbsolute();
                m_Theme.m_strBackgroundImage[item] = value.GetString().empty() ? wxString() : file.GetFullPath();
            }
            else if (row == "BackgroundMode")
            {
                m_Theme.m_nBackgroundMode[item] = static_cast<int>(value.GetLong());
                // The new mode needs other fill rows, so they are switched at once for this item
                // alone.
                PropertyGridCleanup(item, m_Theme.m_nBackgroundMode[item]);
                wxPGPropertyFixFocus(property);
            }
            else if (row == "GradientColor")
                m_Theme.m_clrGradient[item] = CTheme::Usable(ColourOf(value), m_Theme.m_clrGradient[item]);
            else if (row == "GradientStyle")
                m_Theme.m_nGradientStyle[item] = static_cast<int>(value.GetLong());
            else if (row == "PatternStyle")
                m_Theme.m_nPatternStyle[item] = static_cast<int>(value.GetLong());
            else if (row == "BorderColor")
                m_Theme.m_clrBorder[item] = CTheme::Usable(ColourOf(value), m_Theme.m_clrBorder[item]);
            else if (row == "BorderStyle")
                m_Theme.m_nBorderStyle[item] = static_cast<int>(value.GetLong());
            else if (row == "TextColor")
                m_Theme.m_clrText[item] = CTheme::Usable(ColourOf(value), m_Theme.m_clrText[item]);
            else if (row == "IconColor")
                m_Theme.m_clrIcon[item] = CTheme::Usable(ColourOf(value), m_Theme.m_clrIcon[item]);
            else if (row == "GradientName")
                m_Theme.m_strGradientName[item] = property->GetValueAsString();
        }
    }
    UpdatePreview();
}

// Copies one item's settings into a temporary CWebShape and lets that draw fill and border. A
// Transparent item returns before anything is drawn, so its border does not appear in the preview
// either.
void CAddThemeDlg::DrawFillEffect(wxDC* dc, const wxRect& rect, int item)
{
    if (!dc || item < 0 || item >= CTheme::ItemCount || m_Theme.m_nBackgroundMode[item] == CTheme::Transparent)
        return;
    CWebShape shape;
    shape.m_colFill = CTheme::Usable(m_Theme.m_clrBackground[item], *wxWHITE);
    shape.m_colFill2 = CTheme::Usable(m_Theme.m_clrGradient[item], *wxBLACK);
    // Translates the theme's numbers to the shape's: 1 (dotted) becomes 2, 2 (dashed) becomes 1
    // and 3 (solid) becomes 0. None, or a negative number, sets the width to 0, which makes the
    // style irrelevant.
    const int border = m_Theme.m_nBorderStyle[item];
    shape.m_nShapeBorderWidth = border <= 0 ? 0 : 1;
    // The shape's styles: 0 solid, 1 dash, 2 dot.
    shape.m_nShapeBorderStyle = border == 1 ? 2 : border == 2 ? 1 : 0;
    shape.m_colShapeBorder = CTheme::Usable(m_Theme.m_clrBorder[item], *wxBLACK);
    // The shape numbers its modes differently from the theme, so the value cannot be copied:
    // Gradient, position 3 in g_modes, becomes 1. Solid has no case of its own and takes the
    // default, 0.
    switch (m_Theme.m_nBackgroundMode[item])
    {
    case CTheme::Image:
        shape.m_nBackgroundMode = 2;
        shape.m_strShapeImage = m_Theme.m_strBackgroundImage[item];
        break;
    case CTheme::Gradient:
        shape.m_nBackgroundMode = 1;
        break;
    case CTheme::MulticolorGradient:
        shape.m_nBackgroundMode = 4;
        break;
    case CTheme::Pattern:
        shape.m_nBackgroundMode = 3;
        break;
    default:
        shape.m_nBackgroundMode = 0;
        break;
    }
    // An index outside the pattern table falls back to 0, so the shape is not given a pattern that
    // does not exist.
    const int pattern = m_Theme.m_nPatternStyle[item];
    shape.m_nShapePatternStyle = pattern >= 0 && pattern < CWebShape::PatternCount ? pattern : 0;
    shape.m_strGradientName = m_Theme.m_strGradientName[item];
    shape.m_nGradientStyle = m_Theme.m_nGradientStyle[item];
    shape.m_rect = rect;
    shape.m_nCornerRadius = m_Theme.m_nRadius;
    // The type follows the radius: 0 for square corners, 1 as soon as the radius is not 0.
    shape.SetType(m_Theme.m_nRadius != 0 ? 1 : 0);
    shape.Draw(dc);
}

// Draws a small triangle pointing right, 4 pixels wide and 7 high, with its top left corner at x,
// y. Column 0 covers rows 0 to 6, column 1 rows 1 to 5, column 2 rows 2 to 4 and column 3 row 3
// alone.
void CAddThemeDlg::DrawArrow(wxDC* dc, int x, int y, int item)
{
    if (!dc || item < 0 || item >= CTheme::ItemCount)
        return;
    dc->SetPen(wxPen(CTheme::Usable(m_Theme.m_clrIcon[item], *wxBLACK), 1));
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    for (int column = 0; column < 4; ++column)
    {
        for (int row = column; row <= 6 - column; ++row)
            dc->DrawPoint(x + column, y + row);
    }
}

// Draws the whole preview anew into a bitmap of the control's current size and hands it over. It
// needs just m_Theme and the preview control, so it works whatever state the grid is in.
void CAddThemeDlg::UpdatePreview()
{
    if (!m_pPreview)
        return;
    const wxSize size = m_pPreview->GetSize();
    // A bitmap needs at least one pixel each way, and a window not yet laid out may have no size.
    const int w = std::max(1, size.x);
    const int h = std::max(1, size.y);
    wxBitmap bitmap(w, h);
    {
        // The inner block ends the DC's life before the bitmap goes to the preview, as a bitmap
        // should not be used elsewhere while it is selected into a DC.
        wxMemoryDC dc(bitmap);
        FillSolidRect(&dc, wxRect(0, 0, w, h), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        // Underline is taken from the theme although the grid has no row for it. The size is
        // raised to at least 1 because a font cannot have size 0.
        wxFont font(CBriselApp::ScaleFont(std::max(1, m_Theme.m_nFontSize)), wxFONTFAMILY_DEFAULT,
                    m_Theme.m_bItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                    m_Theme.m_bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, m_Theme.m_bUnderline,
                    m_Theme.m_strFontFamily);
        dc.SetFont(font);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        // Four bars of height g with 10 pixels after each, then a panel of height 4 * g, fill the
        // height: 8 * g + 40. At h = 360, g is 40, the bars start at 0, 50, 100 and 150, and the
        // panel covers 200 to 360. Below h = 48, g is 0 or less, and the fills and bar labels are
        // left out.
        const int g = (h - 40) / 8;
        // Centres the arrow, 7 pixels high, in its bar: for g = 40 it starts 16 pixels down.
        const int a = (g - 7) / 2;
        struct SBar
        {
            int item;
            const char* text;
        };
        const SBar bars[] = {{CTheme::Header, "Header"},
                             {CTheme::DefaultState, "Default State"},
                             {CTheme::HoverState, "Hover State"},
                             {CTheme::ActiveState, "Active State"}};
        for (int n = 0; n < 4; ++n)
        {
            const int top = n * (g + 10);
            const int item = bars[n].item;
            if (g > 0)
                DrawFillEffect(&dc, wxRect(0, top, w, g), item);
            DrawArrow(&dc, 15, top + a, item);
            dc.SetTextForeground(CTheme::Usable(m_Theme.m_clrText[item], *wxBLACK));
            if (g > 0)
                dc.DrawLabel(bars[n].text, wxRect(30, top, w, g), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        }
        const int top = 4 * g + 40;
        if (g > 0)
            DrawFillEffect(&dc, wxRect(0, top, w, 4 * g), CTheme::Content);
        DrawArrow(&dc, 15, top + 14, CTheme::Content);
        dc.SetTextForeground(CTheme::Usable(m_Theme.m_clrText[CTheme::Content], *wxBLACK));
        // Leaves 30 pixels on the left for the arrow and 10 on the other sides. With g = 40 the
        // text runs from 210 to 350 inside a panel from 200 to 360. A control too small for the
        // margins gives 0 here, and the text is skipped.
        wxRect text(30, 4 * g + 50, std::max(0, w - 40), std::max(0, 4 * g - 20));
        if (text.width > 0 && text.height > 0)
            DrawText(dc,
                     "Content\n \nLorem ipsum dolor sit amet, consectetur adipisicing elit, sed do eiusmod tempor "
                     "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud "
                     "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat.",
                     text, true);
        dc.SelectObject(wxNullBitmap);
    }
    m_pPreview->SetBitmap(bitmap);
    m_pPreview->Refresh();
}

// Checks the name, asks before overwriting, writes the folder and then lets the dialog close. Each
// early return omits event.Skip(), which keeps the editor open with the theme as edited.
// m_strLastError holds the message of the last failure and stays empty when the user declines to
// overwrite.
void CAddThemeDlg::OnOkClick(wxCommandEvent& event)
{
    wxBusyCursor busy;
    m_strLastError.clear();
    const wxString name = m_Theme.m_strName;
    // The template's name is refused even though it may be well formed, so that a saved theme does
    // not take the template's place.
    if (!themes::IsValidThemeName(name) || name == themes::TemplateName())
    {
        m_strLastError = themewriter::Message(themewriter::EResult::BadName, name);
        wxMessageDialog box(this, m_strLastError, _("Save Theme"), wxOK | wxICON_WARNING);
        ShowModalDialog(box);
        return;
    }
    const wxString folder = themes::GetThemeFolder(name);
    // The flags make any entry of that name count, a plain file or a symbolic link as well as a
    // folder, and a link is not followed, so one whose target is gone is still noticed. A name
    // equal to m_strConfirmed is not asked about.
    if (wxFileName::Exists(folder, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW) && m_strConfirmed != name)
    {
        // No is the default button, so pressing Enter by reflex does not overwrite a theme.
        wxMessageDialog question(this,
                                 wxString::Format(_("A theme with the name '%s' already exists."), name) + "\n" +
                                     _("Are you sure you want to overwrite this theme?"),
                                 _("Save Theme"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        if (ShowModalDialog(question) != wxID_YES)
            return;
    }
    wxString detail;
    const themewriter::EResult result = themewriter::WriteThemeFolder(m_Theme, detail);
    if (result != themewriter::EResult::Written)
    {
        // Nothing is recorded for a theme whose folder was not written: the
        // editor stays open with the theme as edited.
        m_strLastError = themewriter::Message(result, detail);
        wxMessageDialog box(this, m_strLastError,
                            result == themewriter::EResult::TemplateMissing ? _("Warning") : _("Save Theme"),
                            wxOK | wxICON_WARNING);
        ShowModalDialog(box);
        return;
    }
    // Set after a successful write and not after the user's Yes, so if writing fails, the next
    // attempt asks again.
    m_strConfirmed = name;
    // Passes the click on to wxDialog's own OK handling, which ends the dialog.
    event.Skip();
}
