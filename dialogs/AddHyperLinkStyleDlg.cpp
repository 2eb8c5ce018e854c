/*
 * Edits a hyperlink style state by state, with a live sample for each state. m_Style holds the
 * edited colours and font flags; the pickers and check boxes hold those of the state chosen in the
 * combo box. Choosing a state, in the box or by a click on a sample, ends in UpdateStyle, which
 * fills the controls from m_Style; a change in a control goes the other way, into m_Style and onto
 * the sample. The state number 0 to 3 indexes the style's arrays, the combo box entries and the
 * samples alike, so their orders must agree.
 */
#include "dialogs/AddHyperLinkStyleDlg.h"

#include "controls/ColourPicker.h"
#include "controls/ColourPickerEventEx.h"
#include "core/DialogHelpers.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace
{
// One untranslated text for the four samples, so that they differ in look and not in wording.
const char* const kSampleAddress = "www.example.com";

// Stands for "no background" in the picker. The colour is asked for at each call because the
// system colours can change while the program runs.
wxColour ButtonFace()
{
    return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAddHyperLinkStyleDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CAddHyperLinkStyleDlg, wxDialog)
    EVT_COMBOBOX(CAddHyperLinkStyleDlg::ID_STATE, CAddHyperLinkStyleDlg::OnItemSelected)
    EVT_CHECKBOX(CAddHyperLinkStyleDlg::ID_BOLD, CAddHyperLinkStyleDlg::OnBoldClick)
    EVT_CHECKBOX(CAddHyperLinkStyleDlg::ID_UNDERLINE, CAddHyperLinkStyleDlg::OnUnderlineClick)
    EVT_CHECKBOX(CAddHyperLinkStyleDlg::ID_ITALIC, CAddHyperLinkStyleDlg::OnItalicClick)
    EVT_COMMAND_COLOUR_CHANGED(CAddHyperLinkStyleDlg::ID_COLOR, CAddHyperLinkStyleDlg::OnColorSelected)
    EVT_COMMAND_COLOUR_CHANGED(CAddHyperLinkStyleDlg::ID_BACKGROUND, CAddHyperLinkStyleDlg::OnBackgroundColorSelected)
wxEND_EVENT_TABLE()
// clang-format on

CAddHyperLinkStyleDlg::CAddHyperLinkStyleDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CAddHyperLinkStyleDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    // Keeps the controls' command events from travelling on to the parent window of the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddHyperLinkStyleDlg::CreateControls()
{
    // Set first, since controls created later take the dialog's font and the dialog-unit
    // conversions below are measured with it.
    SetFont(*wxSMALL_FONT);
    const int labelWidth = ConvertDialogToPixels(wxSize(50, 0)).x;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* styleBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Style"));
    top->Add(styleBox, 0, wxEXPAND | wxALL, 5);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    styleBox->Add(nameRow, 0, wxEXPAND);
    nameRow->Add(new wxStaticText(this, wxID_STATIC, _("&Name:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* name = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition,
                                wxSize(ConvertDialogToPixels(wxSize(218, 0)).x, -1));
    // The validator keeps the address of m_Name: it fills the field when the dialog is shown and
    // writes the text back in TransferDataFromWindow, which the check box handlers call too.
    name->SetValidator(wxGenericValidator(&m_Name));
    nameRow->Add(name, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* stateRow = new wxBoxSizer(wxHORIZONTAL);
    styleBox->Add(stateRow, 0, wxEXPAND);
    stateRow->Add(new wxStaticText(this, wxID_STATIC, _("Sho&w style for:"), wxDefaultPosition,
                                   wxSize(labelWidth, -1)),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The position in this list is the state number, so the entries keep the order of the style's
    // arrays.
    wxArrayString states;
    states.Add(_("Link"));
    states.Add(_("Visited Link"));
    states.Add(_("Active Link"));
    states.Add(_("Hover Link"));
    m_pState = new wxComboBox(this, ID_STATE, states[0], wxDefaultPosition,
                              wxSize(ConvertDialogToPixels(wxSize(85, 0)).x, -1), states, wxCB_READONLY);
    m_pState->SetSelection(0);
    stateRow->Add(m_pState, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* colourRow = new wxBoxSizer(wxHORIZONTAL);
    styleBox->Add(colourRow, 0, wxEXPAND);
    auto* pickers = new wxFlexGridSizer(2, 2, 0, 0);
    colourRow->Add(pickers, 0);
    const wxSize pickerSize = ConvertDialogToPixels(wxSize(88, 19));
    pickers->Add(new wxStaticText(this, wxID_STATIC, _("&Color:"), wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pColor = new wxColourPicker(this, ID_COLOR);
    m_pColor->SetSize(pickerSize);
    // The minimum size is what the sizer respects; a size set without it would be lost at the next
    // layout.
    m_pColor->SetMinSize(pickerSize);
    pickers->Add(m_pColor, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    pickers->Add(new wxStaticText(this, wxID_STATIC, _("&Background:"), wxDefaultPosition, wxSize(labelWidth, -1)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pBackground = new wxColourPicker(this, ID_BACKGROUND);
    m_pBackground->SetSize(pickerSize);
    m_pBackground->SetMinSize(pickerSize);
    pickers->Add(m_pBackground, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* flags = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(flags, 0, wxALIGN_TOP);
    m_pBold = new wxCheckBox(this, ID_BOLD, _("&Bold"));
    m_pBold->SetValidator(wxGenericValidator(&m_bBold));
    m_pUnderline = new wxCheckBox(this, ID_UNDERLINE, _("&Underline"));
    m_pUnderline->SetValidator(wxGenericValidator(&m_bUnderline));
    m_pItalic = new wxCheckBox(this, ID_ITALIC, _("&Italic"));
    m_pItalic->SetValidator(wxGenericValidator(&m_bItalic));
    for (wxCheckBox* box : {m_pBold, m_pUnderline, m_pItalic})
        flags->Add(box, 0, wxALL, 5);

    auto* previewBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Preview"));
    top->Add(previewBox, 1, wxEXPAND | wxALL, 5);
    const char* labels[] = {"Link:", "Visited Link:", "Active Link:", "Hover Link:"};
    void (CAddHyperLinkStyleDlg::*clicks[])(wxMouseEvent&) = {
        &CAddHyperLinkStyleDlg::OnLeftDownLinked, &CAddHyperLinkStyleDlg::OnLeftDownVisited,
        &CAddHyperLinkStyleDlg::OnLeftDownActive, &CAddHyperLinkStyleDlg::OnLeftDownHover};
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        previewBox->Add(row, 0, wxEXPAND);
        row->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(labels[state]), wxDefaultPosition,
                                  wxSize(labelWidth, -1)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // The ids run on from the first sample: 11078 for state 0 up to 11081 for state 3.
        m_pPreview[state] = new wxStaticText(this, ID_PREVIEW_LINK + state, kSampleAddress);
        row->Add(m_pPreview[state], 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // Mouse events do not travel up to the parent window, so the dialog's event table would
        // not see these clicks and each sample is bound directly.
        m_pPreview[state]->Bind(wxEVT_LEFT_DOWN, clicks[state], this);
    }

    AddStandardButtons(this, top, wxALL);
}

// Gives wxNOT_FOUND, which is -1, when the combo box does not exist yet or has no selection. The
// number must be tested for being negative before it indexes an array.
int CAddHyperLinkStyleDlg::GetState() const
{
    const int state = m_pState ? m_pState->GetSelection() : wxNOT_FOUND;
    return state >= 0 && state < CHyperLinkStyle::StateCount ? state : wxNOT_FOUND;
}

void CAddHyperLinkStyleDlg::ApplyFont(int state)
{
    // Starts from the sample's present font, so face and size stay and just weight, slant and
    // underline follow the style.
    wxFont font = m_pPreview[state]->GetFont();
    font.SetWeight(m_Style.m_bBold[state] ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(m_Style.m_bItalic[state] ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetUnderlined(m_Style.m_bUnderline[state]);
    m_pPreview[state]->SetFont(font);
    m_pPreview[state]->Refresh();
}

void CAddHyperLinkStyleDlg::OnInitDialog()
{
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
    {
        // A state without a text colour is shown black here and in the picker, but m_Style keeps
        // the colour unset until one is chosen.
        m_pPreview[state]->SetForegroundColour(m_Style.m_clrText[state].IsOk() ? m_Style.m_clrText[state]
                                                                                : *wxBLACK);
        if (m_Style.m_clrBackground[state].IsOk())
            m_pPreview[state]->SetBackgroundColour(m_Style.m_clrBackground[state]);
        ApplyFont(state);
    }
    // State 0 is the combo box's selection since CreateControls, so box and controls agree.
    UpdateStyle(0);
}

void CAddHyperLinkStyleDlg::UpdateStyle(int state)
{
    // Turns away the -1 that OnItemSelected hands over when nothing is selected.
    if (state < 0 || state >= CHyperLinkStyle::StateCount)
        return;
    // The pickers report colours set from here like chosen ones: while the
    // state is loaded, their reports are not taken back into the style.
    m_bUpdating = true;
    m_pColor->SetCurColor(m_Style.m_clrText[state].IsOk() ? m_Style.m_clrText[state] : *wxBLACK);
    m_pBackground->SetCurColor(m_Style.m_clrBackground[state].IsOk() ? m_Style.m_clrBackground[state]
                                                                     : ButtonFace());
    // The flags go into the validator members as well as into the boxes: showing the dialog copies
    // the members into the boxes, and stale members would undo the values set here.
    m_bBold = m_Style.m_bBold[state];
    m_bItalic = m_Style.m_bItalic[state];
    m_bUnderline = m_Style.m_bUnderline[state];
    m_pBold->SetValue(m_bBold);
    m_pItalic->SetValue(m_bItalic);
    m_pUnderline->SetValue(m_bUnderline);
    m_bUpdating = false;
}

void CAddHyperLinkStyleDlg::SelectState(int state)
{
    if (state < 0 || state >= CHyperLinkStyle::StateCount)
        return;
    // SetSelection sends no event, so OnItemSelected does not run and the controls are loaded by
    // the next call.
    m_pState->SetSelection(state);
    UpdateStyle(state);
}

void CAddHyperLinkStyleDlg::OnItemSelected(wxCommandEvent& event)
{
    UpdateStyle(GetState());
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnLeftDownLinked(wxMouseEvent& event)
{
    SelectState(0);
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnLeftDownVisited(wxMouseEvent& event)
{
    SelectState(1);
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnLeftDownActive(wxMouseEvent& event)
{
    SelectState(2);
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnLeftDownHover(wxMouseEvent& event)
{
    SelectState(3);
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnColorSelected(wxColourPickerEventEx& /*event*/)
{
    const int state = GetState();
    // Without the m_bUpdating test, SetCurColor in UpdateStyle would come back here and turn an
    // unset text colour into a stored black.
    if (m_bUpdating || state < 0)
        return;
    const wxColour colour = m_pColor->GetCurColor();
    if (!colour.IsOk())
        return;
    m_Style.m_clrText[state] = colour;
    m_pPreview[state]->SetForegroundColour(colour);
    m_pPreview[state]->Refresh();
}

void CAddHyperLinkStyleDlg::OnBackgroundColorSelected(wxColourPickerEventEx& /*event*/)
{
    const int state = GetState();
    if (m_bUpdating || state < 0)
        return;
    const wxColour colour = m_pBackground->GetCurColor();
    if (!colour.IsOk())
        return;
    // The button-face colour is how the picker shows "no background".
    m_Style.m_clrBackground[state] = colour == ButtonFace() ? wxColour() : colour;
    // The sample takes the picked colour and not the stored one, which may be unset; button face
    // then serves as the look of no background.
    m_pPreview[state]->SetBackgroundColour(colour);
    m_pPreview[state]->Refresh();
}

void CAddHyperLinkStyleDlg::OnBoldClick(wxCommandEvent& event)
{
    // Runs the validators, which bring the three boxes into m_bBold, m_bItalic and m_bUnderline
    // and the name field into m_Name.
    TransferDataFromWindow();
    const int state = GetState();
    if (state >= 0)
    {
        // Just the clicked flag is stored, under the state in the combo box; the sample's font is
        // changed in weight alone, so its italic and underline remain.
        m_Style.m_bBold[state] = m_bBold;
        wxFont font = m_pPreview[state]->GetFont();
        font.SetWeight(m_bBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        m_pPreview[state]->SetFont(font);
    }
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnItalicClick(wxCommandEvent& event)
{
    TransferDataFromWindow();
    const int state = GetState();
    if (state >= 0)
    {
        m_Style.m_bItalic[state] = m_bItalic;
        wxFont font = m_pPreview[state]->GetFont();
        font.SetStyle(m_bItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        m_pPreview[state]->SetFont(font);
    }
    event.Skip();
}

void CAddHyperLinkStyleDlg::OnUnderlineClick(wxCommandEvent& event)
{
    TransferDataFromWindow();
    const int state = GetState();
    if (state >= 0)
    {
        m_Style.m_bUnderline[state] = m_bUnderline;
        wxFont font = m_pPreview[state]->GetFont();
        font.SetUnderlined(m_bUnderline);
        m_pPreview[state]->SetFont(font);
    }
    event.Skip();
}
