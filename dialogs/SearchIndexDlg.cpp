/*
 * Builds the search index settings dialog and guards its OK button. Validators tie the controls to
 * the public members, so values reach the screen when the dialog is shown and return when
 * TransferDataFromWindow runs. The opener fills the members, calls OnInitDialog to set the state
 * of the base URL box, and then shows the dialog. Ticking the absolute links box transfers the
 * controls at once so that the URL box can follow. OK transfers again, checks the file name held
 * in the member and lets the dialog close only if it passes.
 */
#include "dialogs/SearchIndexDlg.h"

#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/ComboIndexValidator.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSearchIndexDlg, wxDialog);

namespace
{
enum
{
    ID_INDEX_FILE = 10625,
    ID_GENERATE = 10632,
    ID_SOURCE = 10652,
    ID_ABSOLUTE = 10664,
    ID_BASE_URL = 10665,
};
} // namespace

wxBEGIN_EVENT_TABLE(CSearchIndexDlg, wxDialog)
    EVT_CHECKBOX(ID_ABSOLUTE, CSearchIndexDlg::OnUseAbsoluteLinksClick)
    EVT_BUTTON(wxID_OK, CSearchIndexDlg::OnOkClick)
wxEND_EVENT_TABLE()

CSearchIndexDlg::CSearchIndexDlg() = default;

CSearchIndexDlg::CSearchIndexDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CSearchIndexDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // Keeps command events of the controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSearchIndexDlg::CreateControls()
{
    // The font comes first because du below measures in dialog units, which depend on the dialog's
    // font.
    SetFont(*wxSMALL_FONT);
    // Turns a width in dialog units into pixels and leaves the height at -1, the control's
    // default. Labels share du(80), so the fields beside them start at the same place.
    auto du = [this](int width) { return wxSize(ConvertDialogToPixels(wxSize(width, 1)).x, -1); };

    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 4);

    wxStaticBoxSizer* settings = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Settings")), wxVERTICAL);
    inner->Add(settings, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 4);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(row, 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 4);
    row->Add(new wxCheckBox(this, ID_GENERATE, _("Generate search index for this project."), wxDefaultPosition,
                            wxDefaultSize, 0, wxGenericValidator(&m_bGenerateIndex)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

    // The pointer is reused for the next row; the earlier row sizer already belongs to the
    // settings box, which deletes it.
    row = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(row, 0, wxALL, 0);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&Name of index file:"), wxDefaultPosition, du(80)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 4);
    row->Add(new wxTextCtrl(this, ID_INDEX_FILE, wxEmptyString, wxDefaultPosition, du(100), 0,
                            wxGenericValidator(&m_strIndexFile)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

    row = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(row, 0, wxALL, 0);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&Create index from:"), wxDefaultPosition, du(80)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // The order matters: m_nIndexSource holds a position in this list and not its text, so "Meta
    // Tags" is 0, "Page Content" 1 and "Text Only" 2. Inserting an entry in front would change
    // what stored numbers mean.
    wxArrayString sources;
    sources.Add(_("Meta Tags"));
    sources.Add(_("Page Content"));
    sources.Add(_("Text Only"));
    row->Add(new wxComboBox(this, ID_SOURCE, wxEmptyString, wxDefaultPosition, du(100), sources, wxCB_READONLY,
                            CComboIndexValidator(&m_nIndexSource)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

    wxStaticBoxSizer* links = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Links")), wxVERTICAL);
    inner->Add(links, 0, wxEXPAND | wxALL, 4);
    row = new wxBoxSizer(wxHORIZONTAL);
    links->Add(row, 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 4);
    row->Add(new wxCheckBox(this, ID_ABSOLUTE, _("Use absolute links."), wxDefaultPosition, wxDefaultSize, 0,
                            wxGenericValidator(&m_bAbsoluteLinks)),
             0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    row = new wxBoxSizer(wxHORIZONTAL);
    links->Add(row, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&Base URL:"), wxDefaultPosition, du(80)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // The only control kept in a member, since it is enabled and disabled after it has been made.
    m_pBaseURL = new wxTextCtrl(this, ID_BASE_URL, wxEmptyString, wxDefaultPosition, du(200), 0,
                                wxGenericValidator(&m_strBaseURL));
    row->Add(m_pBaseURL, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

    AddStandardButtons(this, top, wxALL);
}

// Takes no event and is not in the event table, so the opener has to call it. It reads
// m_bAbsoluteLinks, which must be set by then.
void CSearchIndexDlg::OnInitDialog()
{
    if (m_pBaseURL)
        m_pBaseURL->Enable(m_bAbsoluteLinks);
}

void CSearchIndexDlg::OnUseAbsoluteLinksClick(wxCommandEvent& event)
{
    // Brings the new tick into m_bAbsoluteLinks before it is used. If the member is false and the
    // user ticks the box, the transfer makes it true and the URL box is enabled; without it the
    // box would follow the previous state. The other fields are transferred too, so members can
    // change even if the dialog is cancelled later.
    TransferDataFromWindow();
    if (m_pBaseURL)
        m_pBaseURL->Enable(m_bAbsoluteLinks);
    event.Skip();
}

// Looks at the member and not at the text box, so typed text counts only after a transfer. That
// also lets the opener call it once the dialog has ended.
wxString CSearchIndexDlg::CheckIndexFile() const
{
    if (IsPlainFileName(m_strIndexFile))
        return wxEmptyString;
    return _("The name of the index file must be a plain file name, without folders.");
}

void CSearchIndexDlg::OnOkClick(wxCommandEvent& event)
{
    // Transfers first so that the check below sees what was typed. If a validator fails, the click
    // ends here and the dialog stays open.
    if (!TransferDataFromWindow())
        return;
    // The name is checked whether or not generating the index is ticked.
    const wxString error = CheckIndexFile();
    if (!error.empty())
    {
        wxMessageDialog box(this, error, _("Site Search Configuration"), wxOK | wxICON_EXCLAMATION);
        ShowModalDialog(box);
        return;
    }
    // Reached only with an accepted name: wxDialog's own handler then receives the click and
    // closes the dialog with wxID_OK.
    event.Skip();
}
