/*
 * Lets the user edit a list of file extensions next to the general validation rows. Two paths
 * carry the data: validators exchange the mode, the message and the required flag, while the
 * extensions are moved by hand, from m_arrExtensions into the list box in OnInitDialog and back
 * through UpdateItems after a change made with a button. Loaded and typed text alike pass
 * NormalizeExtension and then AddExtension, which keep empty and repeated entries out of the list
 * box.
 */
#include "objects/form/ui/ValidateFileUploadDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/form/ui/ValidateDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/valgen.h>

CValidateFileUploadDlg::CValidateFileUploadDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    // The base was default-constructed, so no window exists until Create and the extra style can
    // still be set first. It keeps the controls' command events from travelling on to the parent
    // of the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    // Set before any control is made: children inherit the font, and ConvertDialogToPixels
    // measures with it.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    wxStaticBoxSizer* general = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("General")), wxVERTICAL);
    inner->Add(general, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    AddValidationGeneralRows(this, general, &m_nValidationMode, 3, &m_strErrorMessage, &m_bubbleStyle);
    general->Add(new wxCheckBox(this, wxID_ANY, _("Data required (the user must specify a filename)"),
                                wxDefaultPosition, wxDefaultSize, 0, wxGenericValidator(&m_bRequired)),
                 0, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, 5);

    wxStaticBoxSizer* valid =
        new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Valid Extensions")), wxVERTICAL);
    inner->Add(valid, 0, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    valid->Add(row, 1, wxEXPAND);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&Extensions:"), wxDefaultPosition,
                              wxSize(ConvertDialogToPixels(wxSize(50, 1)).x, -1)),
             0, wxALIGN_TOP | wxALL, 5);
    // With wxLB_SORT the control picks the place of an added entry, so UpdateItems hands back a
    // sorted array.
    m_pExtensions = new wxListBox(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(183, 84)), 0,
                                  nullptr, wxLB_SORT | wxLB_SINGLE);
    row->Add(m_pExtensions, 1, wxALIGN_TOP | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);

    AddStandardButtons(this, inner);
    SetSizer(top);
    // Fits the dialog to its content, whatever size was passed in; centring comes after it because
    // it needs the final size.
    top->SetSizeHints(this);
    Centre(wxBOTH);

    Bind(wxEVT_BUTTON, &CValidateFileUploadDlg::OnAddClick, this, ID_ADD);
    Bind(wxEVT_BUTTON, &CValidateFileUploadDlg::OnEditClick, this, ID_EDIT);
    Bind(wxEVT_BUTTON, &CValidateFileUploadDlg::OnRemoveClick, this, ID_REMOVE);
}

CValidateFileUploadDlg::~CValidateFileUploadDlg() = default;

wxString CValidateFileUploadDlg::NormalizeExtension(const wxString& typed)
{
    // Example: " .JPG " is trimmed to ".JPG", loses its dot and becomes "jpg"; "..tar.gz" becomes
    // "tar.gz", as only leading dots go. The last Trim handles a space behind the dot, as in ".
    // png".
    wxString extension = wxString(typed).Trim(true).Trim(false);
    while (extension.StartsWith("."))
        extension.Remove(0, 1);
    return extension.Trim(false).Lower();
}

void CValidateFileUploadDlg::OnInitDialog()
{
    // Three modes are offered, numbered 0 to 2; a stored -1 or 7 becomes 0 before the rows and
    // validators use it.
    if (m_nValidationMode < 0 || m_nValidationMode > 2)
        m_nValidationMode = 0;
    EnableValidationGeneralRows(this, m_nValidationMode);
    m_pExtensions->Clear();
    for (const wxString& extension : m_arrExtensions)
        AddExtension(NormalizeExtension(extension));
    // Loads the controls that have a validator; the list box has none, hence the loop above.
    TransferDataToWindow();
}

void CValidateFileUploadDlg::UpdateItems()
{
    m_arrExtensions.Clear();
    for (unsigned int i = 0; i < m_pExtensions->GetCount(); ++i)
        m_arrExtensions.Add(m_pExtensions->GetString(i));
}

void CValidateFileUploadDlg::AddExtension(const wxString& extension)
{
    // The search is case-sensitive, which is enough because callers pass normalised text.
    if (!extension.empty() && m_pExtensions->FindString(extension, true) == wxNOT_FOUND)
        m_pExtensions->Append(extension);
}

wxString CValidateFileUploadDlg::AskExtension(const wxString& caption, const wxString& value)
{
    wxTextEntryDialog prompt(this, _("Extension"), caption, value);
    prompt.Centre(wxBOTH);
    // Cancel gives the same empty result as unusable text such as "..."; both callers then leave
    // the list alone.
    if (ShowModalDialog(prompt) != wxID_OK)
        return wxString();
    return NormalizeExtension(prompt.GetValue());
}

void CValidateFileUploadDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    const wxString extension = AskExtension(_("Add File Extension"), wxString());
    if (extension.empty())
        return;
    AddExtension(extension);
    UpdateItems();
}

void CValidateFileUploadDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const int selected = m_pExtensions->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    const wxString extension = AskExtension(_("Edit File Extension"), m_pExtensions->GetString(selected));
    if (extension.empty())
        return;
    // The old entry goes first, or an unchanged text would be found as a duplicate of itself.
    // Changing "jpg" to a listed "png" leaves one "png" and the list one shorter.
    m_pExtensions->Delete(selected);
    AddExtension(extension);
    UpdateItems();
}

void CValidateFileUploadDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const int selected = m_pExtensions->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    m_pExtensions->Delete(selected);
    // The caller reads m_arrExtensions and not the list box, so a removal has to be copied there
    // too.
    UpdateItems();
}
