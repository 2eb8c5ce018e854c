// The permissions dialog: see FtpPermissionsDlg.h.
#include "publish/FtpPermissionsDlg.h"

#include "core/DialogHelpers.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFtpPermissionsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CFtpPermissionsDlg, wxDialog)
    EVT_TEXT(CFtpPermissionsDlg::ID_TEXT, CFtpPermissionsDlg::OnPermissionsTextUpdated)
    EVT_CHECKBOX(wxID_ANY, CFtpPermissionsDlg::OnCheckBoxClick)
wxEND_EVENT_TABLE()
// clang-format on

const unsigned long CFtpPermissionsDlg::kBits[9] = {0x004, 0x040, 0x400, 0x002, 0x020, 0x200, 0x001, 0x010, 0x100};

namespace
{
// The check box id of each flag.
const int kIds[9] = {11020, 11017, 11014, 11021, 11018, 11015, 11022, 11019, 11016};
} // namespace

CFtpPermissionsDlg::CFtpPermissionsDlg() = default;

CFtpPermissionsDlg::CFtpPermissionsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CFtpPermissionsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CFtpPermissionsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row1, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    row1->Add(new wxStaticText(this, wxID_STATIC, _("Permissions:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_PermissionsText =
        new wxTextCtrl(this, ID_TEXT, wxString(), wxDefaultPosition, wxSize(ConvertDialogToPixels(wxSize(30, 0)).x, -1));
    row1->Add(m_PermissionsText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row2, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    const wxString groups[3] = {_("Owner"), _("Group"), _("Public")};
    const wxString rights[3] = {_("Read"), _("Write"), _("Execute")};
    // Flag index by group (owner 2, group 1, public 0) and right (r 0, w 3, x 6).
    for (int g = 0; g < 3; ++g)
    {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, groups[g]);
        row2->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        for (int r = 0; r < 3; ++r)
        {
            const int flag = (2 - g) + r * 3;
            auto* check = new wxCheckBox(box->GetStaticBox(), kIds[flag], rights[r]);
            box->Add(check, 0, wxALL, 5);
        }
    }
    AddStandardButtons(this, top, wxALL);
    for (int i = 0; i < 9; ++i)
        FindWindow(kIds[i])->SetValidator(wxGenericValidator(&m_AccessFlags[i]));
}

unsigned long CFtpPermissionsDlg::GetMask() const
{
    unsigned long mask = 0;
    for (int i = 0; i < 9; ++i)
    {
        if (m_AccessFlags[i])
            mask |= kBits[i];
    }
    return mask;
}

void CFtpPermissionsDlg::SetMask(unsigned long mask)
{
    for (int i = 0; i < 9; ++i)
        m_AccessFlags[i] = (mask & kBits[i]) != 0;
}

void CFtpPermissionsDlg::OnInitDialog()
{
    TransferDataToWindow();
    wxCommandEvent event(wxEVT_CHECKBOX, kIds[0]);
    OnCheckBoxClick(event);
}

void CFtpPermissionsDlg::OnCheckBoxClick(wxCommandEvent& event)
{
    TransferDataFromWindow();
    m_PermissionsText->SetValue(wxString::Format("%lX", GetMask()));
    event.Skip();
}

void CFtpPermissionsDlg::OnPermissionsTextUpdated(wxCommandEvent& event)
{
    event.Skip();
    const wxString text = m_PermissionsText->GetValue();
    if (text.length() != 3)
        return;
    // As far as it reads as hexadecimal from its start ("7x5" reads 7).
    unsigned long value = 0;
    size_t i = 0;
    while (i < text.length() && text[i] == ' ')
        ++i;
    for (; i < text.length() && wxIsxdigit(text[i]); ++i)
        value = value * 16 + static_cast<unsigned long>(wxString(text[i]).Upper()[0] >= 'A'
                                                            ? wxString(text[i]).Upper()[0].GetValue() - 'A' + 10
                                                            : text[i].GetValue() - '0');
    SetMask(value);
    TransferDataToWindow();
}
