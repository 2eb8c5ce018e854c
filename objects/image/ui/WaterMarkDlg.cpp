/*
 * Edits the settings of a text watermark, held in the dialog's members, which take their values in
 * two ways. Type, text, style, opacity, alignment, offsets and repeat go through validators when
 * data is transferred. Font, size and colour have no validator: OnInitDialog shows them and the
 * selection handlers store each choice at once. These three can therefore change before the dialog
 * is closed, so the members count as the result only after OK.
 */
#include "objects/image/ui/WaterMarkDlg.h"

#include "controls/ColourPicker.h"
#include "controls/ColourPickerEventEx.h"
#include "core/DialogHelpers.h"
#include "dialogs/ComboIndexValidator.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWaterMarkDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CWaterMarkDlg, wxDialog)
    EVT_COMBOBOX(CWaterMarkDlg::TypeId, CWaterMarkDlg::OnWatermarkTypeSelected)
    EVT_COMBOBOX(CWaterMarkDlg::FontSizeId, CWaterMarkDlg::OnFontSizeSelected)
    EVT_COMBOBOX(CWaterMarkDlg::FontId, CWaterMarkDlg::OnFontTypeSelected)
    EVT_COMMAND_COLOUR_CHANGED(CWaterMarkDlg::ColourId, CWaterMarkDlg::OnCWatermarkColorSelected)
wxEND_EVENT_TABLE()
// clang-format on

CWaterMarkDlg::CWaterMarkDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CWaterMarkDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // The controls are children of the static box, not of the dialog, so validation and transfer
    // have to descend recursively to reach their validators.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CWaterMarkDlg::CreateControls()
{
    // Set before any control is created and before the dialog unit conversions below, which depend
    // on the font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, this, _("Watermark"));
    inner->Add(box, 0, wxEXPAND | wxALL, 5);
    wxWindow* parent = box->GetStaticBox();
    wxFlexGridSizer* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    box->Add(grid, 0, wxEXPAND | wxBOTTOM, 5);

    // Widths are given in dialog units, so they scale with the font; the -1 leaves the height to
    // the control.
    const int wide = ConvertDialogToPixels(wxSize(85, -1)).x;
    const int narrow = ConvertDialogToPixels(wxSize(40, -1)).x;
    // Fills the left cell of a grid row. Exactly one further item must be added to the grid after
    // each call, or all later labels and controls slip into the wrong column.
    auto label = [&](const wxString& text) {
        grid->Add(new wxStaticText(parent, wxID_STATIC, text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    // Only creates the list; the caller places it, because some go straight into the grid and
    // others into a nested row.
    auto list = [&](int id, const wxArrayString& items, int width, long style, const wxString& value) {
        return new wxComboBox(parent, id, value, wxDefaultPosition, wxSize(width, -1), items, style);
    };
    // Looks each item up in the message catalogue at run time and keeps the order as written.
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString result;
        for (const char* item : items)
            result.Add(wxGetTranslation(item));
        return result;
    };

    label(_("Typ&e:"));
    wxComboBox* type = list(TypeId, translated({"None", "Standard", "Inverted", "Embossed"}), wide, wxCB_READONLY,
                            _("None"));
    // The choice is tied to a number, not to the translated word, so the items keep their written
    // order and, unlike the fonts, are not sorted.
    type->SetValidator(CComboIndexValidator(&m_nType));
    grid->Add(type, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    label(_("&Text:"));
    grid->Add(new wxTextCtrl(parent, TextId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_strText)),
              1, wxEXPAND | wxALL, 5);

    label(_("&Font:"));
    // The false asks for all faces, not just those of fixed width.
    wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    faces.Sort();
    // Gets no validator: the chosen name is stored by OnFontTypeSelected.
    m_pFontList = list(FontId, faces, wide, wxCB_READONLY | wxCB_SORT, wxEmptyString);
    grid->Add(m_pFontList, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    label(_("&Style:"));
    wxComboBox* style =
        list(StyleId, translated({"Regular", "Italic", "Bold", "Bold Italic"}), wide, wxCB_READONLY, _("Regular"));
    style->SetValidator(CComboIndexValidator(&m_nStyle));
    grid->Add(style, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    label(_("Font si&ze:"));
    wxArrayString sizes;
    for (const char* size : {"6", "7", "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                             "36", "48", "72"})
        sizes.Add(size);
    m_pFontSizeList = list(FontSizeId, sizes, narrow, wxCB_READONLY, wxEmptyString);
    grid->Add(m_pFontSizeList, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    label(_("&Color:"));
    m_pColourPicker = new wxColourPicker(parent, ColourId);
    m_pColourPicker->SetMinSize(ConvertDialogToPixels(wxSize(88, 19)));
    grid->Add(m_pColourPicker, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    label(_("Op&acity:"));
    // The spin control limits opacity to 0 to 255.
    wxSpinCtrl* opacity =
        new wxSpinCtrl(parent, OpacityId, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 255, 0);
    opacity->SetValidator(wxGenericValidator(&m_nOpacity));
    grid->Add(opacity, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // One entry describes a whole grid row: an alignment list and the offset beside it. The
    // pointers lead to members of the dialog, so the validators can go on using them after this
    // local table is gone.
    struct SAlign
    {
        wxString label;
        int listId;
        wxArrayString items;
        int* align;
        wxString offsetLabel;
        int offsetId;
        int* offset;
    } aligns[] = {{_("&Horizontal:"), HorizontalId, translated({"Left", "Center", "Right"}), &m_nHorzAlign,
                   _("Horizontal offset:"), HorizontalOffsetId, &m_nHorzOffset},
                  {_("&Vertical:"), VerticalId, translated({"Top", "Middle", "Bottom"}), &m_nVertAlign,
                   _("Vertical offset:"), VerticalOffsetId, &m_nVertOffset}};
    for (const SAlign& a : aligns)
    {
        label(a.label);
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        wxComboBox* align = list(a.listId, a.items, wide, wxCB_READONLY, wxEmptyString);
        align->SetValidator(CComboIndexValidator(a.align));
        row->Add(align, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(new wxStaticText(parent, wxID_STATIC, a.offsetLabel), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // A stretching spacer: the row fills the growing column, so the spare width lands here and
        // both offset fields end up at the right edge.
        row->Add(7, 8, 1);
        // Offsets run from 0 to 100; a negative one cannot be entered.
        wxSpinCtrl* offset = new wxSpinCtrl(parent, a.offsetId, "0", wxDefaultPosition, wxDefaultSize,
                                            wxSP_ARROW_KEYS, 0, 100, 0);
        offset->SetValidator(wxGenericValidator(a.offset));
        row->Add(offset, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        grid->Add(row, 0, wxEXPAND);
    }

    // Fills the label cell, so that the check box stands in the column of the controls.
    grid->Add(7, 8);
    grid->Add(new wxCheckBox(parent, RepeatId, _("Repeat text"), wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_bRepeat)),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    AddStandardButtons(this, inner, wxTOP);
    SetSizer(top);
}

void CWaterMarkDlg::OnInitDialog()
{
    // A font this system lacks is not replaced by the first installed one:
    // the list shows nothing chosen and the stored name stays.
    const int font = m_pFontList->FindString(m_strFontName, false);
    if (font != wxNOT_FOUND)
        m_pFontList->SetSelection(font);
    // A stored size that is not listed, such as 13, leaves the list without a choice, and
    // m_nFontSize stays 13 until the user picks another.
    const int size = m_pFontSizeList->FindString(wxString::Format("%d", m_nFontSize), false);
    if (size != wxNOT_FOUND)
        m_pFontSizeList->SetSelection(size);
    m_pColourPicker->SetCurColor(m_colColour);
    // Fills the controls that have validators; the three without one were set by hand above.
    TransferDataToWindow();
}

// Stores nothing, since m_nType is filled by its validator.
void CWaterMarkDlg::OnWatermarkTypeSelected(wxCommandEvent& event)
{
    event.Skip();
}

void CWaterMarkDlg::OnFontSizeSelected(wxCommandEvent& event)
{
    if (event.GetSelection() != -1)
    {
        long size = 0;
        // Picking "12" stores 12; a text that is not a decimal number leaves the former size in
        // place.
        if (event.GetString().ToLong(&size, 10))
            m_nFontSize = static_cast<int>(size);
    }
    event.Skip();
}

void CWaterMarkDlg::OnFontTypeSelected(wxCommandEvent& event)
{
    // Without a selection the stored name is kept, which also preserves a font that is not
    // installed.
    if (event.GetSelection() != -1)
    {
        m_strFontName = event.GetString();
    }
    event.Skip();
}

void CWaterMarkDlg::OnCWatermarkColorSelected(wxColourPickerEventEx& /*event*/)
{
    // Takes the colour from the picker rather than from the event, so the member matches what the
    // control shows.
    m_colColour = m_pColourPicker->GetCurColor();
}
