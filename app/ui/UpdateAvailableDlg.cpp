/*
 * Asks for the latest version and tells the user the outcome in a modal dialog. CheckforUpdates
 * drives it: the query's result picks a warning, the update dialog or an optional confirmation.
 * The update dialog builds itself completely in its constructor, and the two version texts are
 * filled in afterwards through its public label pointers. Those pointers are therefore usable only
 * once Create has run CreateControls.
 */
#include "app/ui/UpdateAvailableDlg.h"

#include "app/AppInfo.h"
#include "app/UpdateCheck.h"
#include "core/ModalDialog.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CUpdateAvailableDlg, wxDialog);

CUpdateAvailableDlg::CUpdateAvailableDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CUpdateAvailableDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Keeps command events of the dialog's controls from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    // Fit sizes the dialog to its contents and SetSizeHints makes that the minimum. Centring comes
    // after both, as it depends on the final size.
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CUpdateAvailableDlg::CreateControls()
{
    // Set before any child exists, so that the children inherit the font and ConvertDialogToPixels
    // below measures with it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* info = new wxStaticBoxSizer(wxVERTICAL, this, _("Update Information"));
    info->Add(new wxStaticText(info->GetStaticBox(), wxID_STATIC, _("A newer version of Brisel is available.")), 0,
              wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(info, 0, wxEXPAND | wxALL, 5);

    auto* version = new wxStaticBoxSizer(wxVERTICAL, this, _("Version"));
    wxWindow* box = version->GetStaticBox();
    // Both version rows give their caption the same 110 dialog units, which puts the two numbers
    // under each other.
    auto* current = new wxBoxSizer(wxHORIZONTAL);
    current->Add(new wxStaticText(box, wxID_STATIC, _("Current installed version:"), wxDefaultPosition,
                                  wxSize(ConvertDialogToPixels(wxSize(110, -1)).x, -1)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // CheckforUpdates overwrites this text before the dialog is shown, but Create has already
    // fitted the dialog around it.
    m_pCurrentVersion = new wxStaticText(box, wxID_STATIC, "1.0.0");
    current->Add(m_pCurrentVersion, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    version->Add(current);
    auto* newer = new wxBoxSizer(wxHORIZONTAL);
    newer->Add(new wxStaticText(box, wxID_STATIC, _("New version:"), wxDefaultPosition,
                                wxSize(ConvertDialogToPixels(wxSize(110, -1)).x, -1)),
               0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pNewVersion = new wxStaticText(box, wxID_STATIC, "1.0.0");
    newer->Add(m_pNewVersion, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    version->Add(newer);
    top->Add(version, 0, wxEXPAND | wxALL, 5);

    auto* download = new wxStaticBoxSizer(wxVERTICAL, this, _("Download"));
    download->Add(new wxStaticText(download->GetStaticBox(), wxID_STATIC,
                                   _("Click on the link below to visit the download page:"), wxDefaultPosition,
                                   wxSize(ConvertDialogToPixels(wxSize(200, -1)).x, -1)),
                  0, wxALL, 5);
    // Serves as both the visible text and the target of the link, so the user sees the address
    // that will open.
    const wxString page = GetUpdateServer() + "/download.html";
    download->Add(new wxHyperlinkCtrl(download->GetStaticBox(), wxID_ANY, page, page, wxDefaultPosition,
                                      wxDefaultSize, wxHL_ALIGN_LEFT | wxHL_CONTEXTMENU | wxNO_BORDER),
                  0, wxALL, 5);
    top->Add(download, 0, wxEXPAND | wxALL, 5);

    // wxDialog itself ends the modal loop for wxID_OK, so no event table is needed.
    top->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_RIGHT | wxALL, 5);
}

void CheckforUpdates(wxWindow* parent, bool reportUpToDate)
{
    wxString reply;
    // The query finishes before any dialog opens. The text in reply is used only in the Newer
    // case, as the new version number.
    switch (QueryLatestVersion(reply))
    {
    case UpdateCheckResult::Unreachable:
    {
        // This warning appears whatever reportUpToDate says; the flag silences only the up-to-date
        // message.
        wxMessageDialog message(nullptr, "Unable to query latest version!", "Brisel", wxOK | wxICON_WARNING);
        ShowModalDialog(message);
        break;
    }
    case UpdateCheckResult::Newer:
    {
        CUpdateAvailableDlg dialog(parent, wxID_ANY, _("Brisel Update"));
        dialog.m_pCurrentVersion->SetLabel(kBriselVersion);
        dialog.m_pNewVersion->SetLabel(reply);
        // The new labels may differ in width from the old ones, so the sizers have to place them
        // again.
        dialog.Layout();
        ShowModalDialog(dialog);
        break;
    }
    case UpdateCheckResult::UpToDate:
        if (reportUpToDate)
        {
            wxMessageDialog message(nullptr, _("Your version of Brisel is up-to-date"), "Brisel",
                                    wxOK | wxICON_INFORMATION);
            ShowModalDialog(message);
        }
        break;
    }
}
