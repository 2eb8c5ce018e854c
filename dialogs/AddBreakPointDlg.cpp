#include "dialogs/AddBreakPointDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/RefusalMessage.h"

#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CAddBreakPointDlg, wxDialog);

CAddBreakPointDlg::CAddBreakPointDlg() : m_Orientation(0), m_MaxWidth("320") {}

CAddBreakPointDlg::CAddBreakPointDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
    : m_Orientation(0), m_MaxWidth("320")
{
    Create(parent, id, caption, pos, size, style);
}

bool CAddBreakPointDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddBreakPointDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int flags = wxALIGN_CENTER_VERTICAL | wxALL;
    const wxSize labelSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1);
    const wxSize fieldSize(ConvertDialogToPixels(wxSize(50, -1)).x, -1);

    wxBoxSizer* widthRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(widthRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    widthRow->Add(new wxStaticText(this, wxID_ANY, _("&Max-width:"), wxDefaultPosition, labelSize), 0, flags, 5);
    wxArrayString presets;
    for (const char* preset : {"320", "768", "800", "980", "1024", "1280", "1920"})
        presets.Add(preset);
    wxComboBox* width = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, fieldSize, presets,
                                       wxCB_DROPDOWN);
    widthRow->Add(width, 0, flags, 5);
    widthRow->Add(new wxStaticText(this, wxID_ANY, _("px")), 0, flags, 5);

    wxBoxSizer* orientationRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(orientationRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    orientationRow->Add(new wxStaticText(this, wxID_ANY, _("&Orientation:"), wxDefaultPosition, labelSize), 0,
                        flags, 5);
    wxArrayString orientations;
    orientations.Add(_("none"));
    orientations.Add(_("landscape"));
    orientations.Add(_("portrait"));
    wxComboBox* orientation = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, fieldSize,
                                             orientations, wxCB_READONLY);
    orientationRow->Add(orientation, 0, flags, 5);

    AddStandardButtons(this, top);
    width->SetValidator(wxGenericValidator(&m_MaxWidth));
    orientation->SetValidator(wxGenericValidator(&m_Orientation));
}

bool CAddBreakPointDlg::TransferDataFromWindow()
{
    if (!wxDialog::TransferDataFromWindow())
        return false;
    int width = 0;
    if (!ParseMaxWidth(m_MaxWidth, width))
    {
        ShowRefusal(this, wxString::Format(_("The max-width must be a whole number of pixels from 1 to %d."),
                                           MaxWidthLimit));
        return false;
    }
    if (std::find(m_TakenWidths.begin(), m_TakenWidths.end(), width) != m_TakenWidths.end())
    {
        ShowRefusal(this, wxString::Format(_("The page has a breakpoint of %d pixels already: choose another "
                                             "max-width."),
                                           width));
        return false;
    }
    if (m_Orientation < 0 || m_Orientation > 2)
        m_Orientation = 0;
    return true;
}

bool CAddBreakPointDlg::ParseMaxWidth(const wxString& text, int& width)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    long long value = 0;
    size_t digits = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
    {
        value = value * 10 + (text[i].GetValue() - '0');
        if (value > MaxWidthLimit)
            return false;
    }
    if (digits == 0 || value < 1)
        return false;
    width = static_cast<int>(value);
    return true;
}
