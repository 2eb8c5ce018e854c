// Help, preferences, extensions, assets, guide settings and the
// auto-backup timer.
#include "frame/MainFrame.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/GuideSettingsDlg.h"
#include "core/ModalDialog.h"
#include "core/NestedLoops.h"
#include "dialogs/AssetManagerDlg.h"
#include "dialogs/ExtensionManager.h"
#include "dialogs/FormWizard.h"
#include "frame/AutoBackup.h"
#include "frame/Commands.h"
#include "frame/HelpCommands.h"
#include "frame/Preferences.h"
#include "objects/BriselObject.h"
#include "objects/text/WebText.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/busyinfo.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/timer.h>

#include <algorithm>

namespace
{
void ShowMessage(wxWindow* parent, const wxString& message)
{
    wxMessageDialog box(parent, message, "Brisel", wxOK | wxICON_INFORMATION);
    ShowModalDialog(box);
}
} // namespace

void CMainFrame::OnAbout(wxCommandEvent& /*event*/)
{
    CHelpCommands::OnAbout(this);
}

void CMainFrame::OnHelp(wxCommandEvent& /*event*/)
{
    // A selected add-on opens its extension's own help when it has one.
    wxString extension;
    if (!GetSelection().empty())
        if (CBriselObject* object = GetSelection().front())
            extension = object->GetExtensionPackage();
    CHelpCommands::OnHelp(GetAppSettings().m_strLanguage, extension,
                          [this](const wxString& message) { ShowMessage(this, message); });
}

void CMainFrame::OnHelpOnlineSupport(wxCommandEvent& /*event*/)
{
    if (!CHelpCommands::OnHelpOnlineSupport())
        ShowMessage(this, _("The default web browser could not be started."));
}

void CMainFrame::OnHelpVisitWebsite(wxCommandEvent& /*event*/)
{
    if (!CHelpCommands::OnHelpVisitWebsite())
        ShowMessage(this, _("The default web browser could not be started."));
}

void CMainFrame::OnHelpCheckForUpdates(wxCommandEvent& /*event*/)
{
    CHelpCommands::OnHelpCheckForUpdates(this);
}

void CMainFrame::OnToolsOptions(wxCommandEvent& /*event*/)
{
    // A value typed into a row belongs to the project before the sheet
    // reads the project's values.
    if (m_pCanvas)
        m_pCanvas->KillEditFocus();
    CPreferencesResult result;
    if (!CPreferences::Run(this, GetDocument(), result))
        return;
    StartBackupTimer();
    if (result.m_bProjectChanged)
        RepaintView();
}

void CMainFrame::OnExtensionManager(wxCommandEvent& /*event*/)
{
    if (!CCommandAvailability::IsAvailable(ID_EXTENSION_MANAGER))
        return;
    if (m_pCanvas)
        m_pCanvas->KillEditFocus();
    const wxString folder = wxFileName(CBriselApp::GetUserDataFolder(), "extensions").GetFullPath();
    CExtensionManager dialog(this, m_pToolBoxExtensions.get(), folder, wxID_ANY, _("Extensions Manager"),
                             wxDefaultPosition, wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    {
        wxBusyCursor busy;
        dialog.ShowInstalledExtensions();
        dialog.ShowAvailableExtensions();
    }
    ShowModalDialog(dialog);
}

void CMainFrame::OnAssetManager(wxCommandEvent& /*event*/)
{
    // Only with a project shown in the canvas.
    CBriselDoc* doc = GetView() ? GetDocument() : nullptr;
    if (!doc)
        return;
    if (m_pCanvas)
        m_pCanvas->KillEditFocus();
    CAssetManagerDlg dialog(this, wxID_ANY, _("Asset Manager"));
    dialog.m_pDoc = doc;
    dialog.ShowAssets();
    ShowModalDialog(dialog);
}

void CMainFrame::OnAlignGuideSettings(wxCommandEvent& /*event*/)
{
    if (RunGuideSettings(this))
        RepaintView();
}

void CMainFrame::OnUpdateAvailable(wxUpdateUIEvent& event)
{
    CCommandAvailability::OnUpdateAvailable(event);
}

void CMainFrame::OnUpdateSiteOpen(wxUpdateUIEvent& event)
{
    // A site is open when its page is shown.
    event.Enable(GetView() != nullptr);
}

void CMainFrame::ShowGenerationProgress(const wxString& text)
{
    // One window for a whole run: made anew for every page it took longer
    // to show and hide than many a page takes to generate.
    if (m_pGenerationBusy)
        m_pGenerationBusy->UpdateText(text);
    else
        m_pGenerationBusy = std::make_unique<wxBusyInfo>(text, this);
}

void CMainFrame::EndGenerationProgress()
{
    m_pGenerationBusy.reset();
}

void CMainFrame::StartBackupTimer()
{
    m_nBackupMinutes = 0;
    m_bBackupDue = false;
    delete m_pBackupTimer;
    m_pBackupTimer = nullptr;
    const int setting = GetAppSettings().m_nAutoBackup;
    m_pAutoBackup->Start(setting);
    if (setting == 0)
        return;
    m_pBackupTimer = new wxTimer(this);
    m_pBackupTimer->Start(60000);
}

void CMainFrame::OnTimer(wxTimerEvent& event)
{
    // Only the backup timer sends its ticks here.
    if (!m_pBackupTimer || event.GetTimer().GetId() != m_pBackupTimer->GetId())
        return;
    if (m_pAutoBackup->CountMinute())
        m_bBackupDue = true;
    m_nBackupMinutes = m_pAutoBackup->GetMinutes();
    WriteDueBackup();
}

void CMainFrame::WriteDueBackup()
{
    // The timer's tick and the idle time come inside a dialog's loop, an
    // open menu's (the editor's context menu, a toolbar's drop-down) and a
    // drag's too, while the window that runs it lies beneath: the copy,
    // which hands the words of a text edited in place to the project,
    // waits until that loop has returned, and the next idle time writes it.
    if (!m_bBackupDue || IsNestedLoopRunning())
        return;
    m_bBackupDue = false;
    CBriselDoc* doc = GetView() || m_pDoc ? GetDocument() : nullptr;
    m_pAutoBackup->WriteDue(doc, GetAppSettings().m_strBackupFolder);
}

int CMainFrame::RunFormWizard(wxWindow* parent, CWebForm* form)
{
    if (!form)
        return 0;
    CFormWizard wizard(parent, 10145, wxDefaultPosition);
    wizard.m_form = form;
    if (!wizard.Run())
        return -1;
    wizard.OnWizardFinish();
    return 1;
}
