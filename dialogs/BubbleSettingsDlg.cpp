#include "dialogs/BubbleSettingsDlg.h"

#include "app/BriselApp.h"
#include "controls/ColourPicker.h"
#include "controls/ColourPickerEventEx.h"
#include "core/DialogHelpers.h"
#include "dialogs/ComboIndexValidator.h"
#include "core/ModalDialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CBubbleSettingsDlg, wxDialog);

namespace
{
// The point sizes that have a pixel size of their own.
const wxChar* const kSizes[] = {wxS("6"),  wxS("7"),  wxS("8"),  wxS("9"),  wxS("10"), wxS("11"), wxS("12"),
                                wxS("13"), wxS("14"), wxS("15"), wxS("16"), wxS("18"), wxS("20"), wxS("22"),
                                wxS("24"), wxS("26"), wxS("28"), wxS("32"), wxS("36"), wxS("40"), wxS("48"),
                                wxS("56"), wxS("64"), wxS("72"), wxS("80"), wxS("96")};

int InRange(int value, int count)
{
    return value >= 0 && value < count ? value : 0;
}
} // namespace

void EnumerateWebSafeFontsChoice(wxSortedArrayString& fonts)
{
    for (const wxString& name : CBriselApp::GetFontFamilies())
        if (fonts.Index(name) == wxNOT_FOUND)
            fonts.Add(name);
}

CBubbleSettingsDlg::CBubbleSettingsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CBubbleSettingsDlg::~CBubbleSettingsDlg() = default;

bool CBubbleSettingsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CBubbleSettingsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto du = [this](int width, int height = -1) {
        const wxSize size = ConvertDialogToPixels(wxSize(width, height < 0 ? 1 : height));
        return wxSize(size.x, height < 0 ? -1 : size.y);
    };
    auto label = [&](wxSizer* row, const wxString& text, int width) {
        row->Add(new wxStaticText(this, wxID_STATIC, text, wxDefaultPosition, width > 0 ? du(width) : wxDefaultSize),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    auto list = [&](wxSizer* row, int id, std::initializer_list<wxString> entries, int* member) {
        wxArrayString items;
        for (const wxString& entry : entries)
            items.Add(entry);
        wxComboBox* box = new wxComboBox(this, id, wxEmptyString, wxDefaultPosition, du(85), items, wxCB_READONLY,
                                         CComboIndexValidator(member));
        row->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return box;
    };
    auto picker = [&](wxSizer* row, int id) {
        wxColourPicker* button = new wxColourPicker(this, id);
        button->SetMinSize(du(88, 19));
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return button;
    };

    wxStaticBoxSizer* style = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Style")), wxVERTICAL);
    inner->Add(style, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    style->Add(row, 0, wxEXPAND);
    label(row, _("Font:"), 53);
    wxSortedArrayString fonts;
    EnumerateWebSafeFontsChoice(fonts);
    m_pFontChoice = new wxChoice(this, ID_FONT, wxDefaultPosition, du(85), fonts, wxCB_SORT);
    row->Add(m_pFontChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    label(row, _("Style:"), 29);
    list(row, ID_FONT_STYLE, {_("Default"), _("Italic"), _("Bold"), _("Bold Italic")}, &m_FontStyle);

    row = new wxBoxSizer(wxHORIZONTAL);
    style->Add(row, 0, wxEXPAND);
    label(row, _("Text color:"), 53);
    m_pTextColorPicker = picker(row, ID_TEXT_COLOR);
    label(row, _("Size:"), 29);
    wxArrayString sizes;
    for (const wxChar* size : kSizes)
        sizes.Add(size);
    m_pFontSizeCombo =
        new wxComboBox(this, ID_FONT_SIZE, wxEmptyString, wxDefaultPosition, du(52), sizes, wxCB_READONLY);
    row->Add(m_pFontSizeCombo, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    const std::pair<wxString, int> colours[] = {
        {_("Hint color:"), ID_HINT_COLOR}, {_("Error color:"), ID_ERROR_COLOR}, {_("Border color:"), ID_BORDER_COLOR}};
    for (const auto& [text, id] : colours)
    {
        row = new wxBoxSizer(wxHORIZONTAL);
        style->Add(row, 0, wxEXPAND);
        label(row, text, 53);
        wxColourPicker* button = picker(row, id);
        (id == ID_HINT_COLOR ? m_pHintColorPicker : id == ID_ERROR_COLOR ? m_pErrorColorPicker : m_pBorderColorPicker) =
            button;
    }

    wxStaticBoxSizer* misc = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Miscellaneous")), wxVERTICAL);
    inner->Add(misc, 0, wxEXPAND | wxALL, 5);
    row = new wxBoxSizer(wxHORIZONTAL);
    misc->Add(row, 0, wxEXPAND);
    label(row, _("Bubble type:"), 53);
    list(row, ID_BUBBLE_TYPE, {_("Arrow at the bottom"), _("Arrow at the left"), _("ToolTip")}, &m_BubbleType);

    row = new wxBoxSizer(wxHORIZONTAL);
    misc->Add(row, 0, wxEXPAND);
    label(row, _("Position:"), 53);
    list(row, ID_POSITION, {_("top-left"), _("top-right"), _("center-right")}, &m_Position);
    label(row, _("Offset x:"), 0);
    row->Add(new wxSpinCtrl(this, ID_OFFSET_X, "0", wxDefaultPosition, wxDefaultSize, 0, -99, 99, 0), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    label(row, _("y:"), 0);
    row->Add(new wxSpinCtrl(this, ID_OFFSET_Y, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                            -99, 99, 0),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    FindWindow(ID_OFFSET_X)->SetValidator(wxGenericValidator(&m_OffsetX));
    FindWindow(ID_OFFSET_Y)->SetValidator(wxGenericValidator(&m_OffsetY));

    row = new wxBoxSizer(wxHORIZONTAL);
    misc->Add(row, 0, wxEXPAND);
    label(row, _("Animation:"), 53);
    list(row, ID_EFFECT, {_("None"), _("Fade"), _("Slide")}, &m_Effect);

    row = new wxBoxSizer(wxHORIZONTAL);
    misc->Add(row, 0, wxEXPAND | wxBOTTOM, 5);
    row->Add(new wxCheckBox(this, ID_NO_HINT, _("Display errors messages only (no hints)."), wxDefaultPosition,
                            wxDefaultSize, 0, wxGenericValidator(&m_NoHint)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    AddStandardButtons(this, inner);
    SetSizer(top);

    m_pFontChoice->SetValidator(wxGenericValidator(&m_FontName));
    Bind(wxEVT_COMBOBOX, &CBubbleSettingsDlg::OnFontSizeSelected, this, ID_FONT_SIZE);
    for (int id : {ID_TEXT_COLOR, ID_HINT_COLOR, ID_ERROR_COLOR, ID_BORDER_COLOR})
        Bind(wxEVT_COMMAND_COLOUR_CHANGED, [this](wxColourPickerEventEx& event) { OnColorSelected(event); }, id);
}

void CBubbleSettingsDlg::SetStyle(const CBubbleStyle& style)
{
    m_FontStyle = InRange(style.m_FontStyle, 4);
    m_Effect = InRange(style.m_Effect, 3);
    m_BubbleType = InRange(style.m_BubbleType, 3);
    m_NoHint = style.m_NoHint;
    m_OffsetX = std::clamp(style.m_OffsetX, -99, 99);
    m_OffsetY = std::clamp(style.m_OffsetY, -99, 99);
    m_Position = InRange(style.m_Position, 3);
    m_FontName = style.m_FontName;
    m_FontSize = style.m_FontSize;
    m_TextColor = style.m_TextColor;
    m_HintColor = style.m_HintColor;
    m_ErrorColor = style.m_ErrorColor;
    m_BorderColor = style.m_BorderColor;
}

CBubbleStyle CBubbleSettingsDlg::GetStyle() const
{
    CBubbleStyle style;
    style.m_FontStyle = m_FontStyle;
    style.m_Effect = m_Effect;
    style.m_BubbleType = m_BubbleType;
    style.m_NoHint = m_NoHint;
    style.m_OffsetX = m_OffsetX;
    style.m_OffsetY = m_OffsetY;
    style.m_Position = m_Position;
    style.m_FontName = m_FontName;
    style.m_FontSize = m_FontSize;
    style.m_TextColor = m_TextColor;
    style.m_HintColor = m_HintColor;
    style.m_ErrorColor = m_ErrorColor;
    style.m_BorderColor = m_BorderColor;
    return style;
}

void CBubbleSettingsDlg::OnInitDialog()
{
    m_pTextColorPicker->SetCurColor(m_TextColor);
    m_pHintColorPicker->SetCurColor(m_HintColor);
    m_pErrorColorPicker->SetCurColor(m_ErrorColor);
    m_pBorderColorPicker->SetCurColor(m_BorderColor);
    // A stored font that is not installed here is kept: it joins the list,
    // so OK does not replace it with another family.
    int font = m_pFontChoice->FindString(m_FontName, false);
    if (font == wxNOT_FOUND && !m_FontName.empty())
        font = m_pFontChoice->Append(m_FontName);
    if (font != wxNOT_FOUND)
        m_FontName = m_pFontChoice->GetString(font);
    else if (m_pFontChoice->GetCount() > 0)
        m_FontName = m_pFontChoice->GetString(0);
    const int size = m_pFontSizeCombo->FindString(wxString::Format("%d", m_FontSize), false);
    if (size != wxNOT_FOUND)
        m_pFontSizeCombo->SetSelection(size);
    TransferDataToWindow();
}

void CBubbleSettingsDlg::OnOK()
{
}

void CBubbleSettingsDlg::OnFontSizeSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != wxNOT_FOUND)
    {
        long size = 0;
        if (m_pFontSizeCombo->GetString(event.GetSelection()).ToLong(&size))
            m_FontSize = static_cast<int>(size);
    }
    event.Skip();
}

void CBubbleSettingsDlg::OnColorSelected(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ID_TEXT_COLOR:
        m_TextColor = m_pTextColorPicker->GetCurColor();
        break;
    case ID_HINT_COLOR:
        m_HintColor = m_pHintColorPicker->GetCurColor();
        break;
    case ID_ERROR_COLOR:
        m_ErrorColor = m_pErrorColorPicker->GetCurColor();
        break;
    case ID_BORDER_COLOR:
        m_BorderColor = m_pBorderColorPicker->GetCurColor();
        break;
    default:
        break;
    }
}

bool CBubbleSettingsDlg::Edit(wxWindow* parent, CBubbleStyle& style)
{
    CBubbleSettingsDlg dialog(parent, ID_DIALOG, _("Bubble Settings"));
    dialog.SetStyle(style);
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    style = dialog.GetStyle();
    return true;
}
