#include "frame/AutoBackup.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/ProjectsMadeHere.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

CAutoBackup::CAutoBackup(Reporter reporter) : m_reporter(std::move(reporter)) {}

void CAutoBackup::Start(int setting)
{
    m_nMinutes = 0;
    m_nSetting = setting;
}

int CAutoBackup::PeriodMinutes(int setting)
{
    switch (setting)
    {
    case 1:
        return 5;
    case 2:
        return 15;
    default:
        return 30;
    }
}

bool CAutoBackup::Tick(CBriselDoc* doc, const wxString& folder)
{
    return CountMinute() && WriteDue(doc, folder);
}

bool CAutoBackup::CountMinute()
{
    if (!IsRunning())
        return false;
    if (++m_nMinutes < PeriodMinutes(m_nSetting))
        return false;
    m_nMinutes = 0;
    return true;
}

bool CAutoBackup::WriteDue(CBriselDoc* doc, const wxString& folder)
{
    if (!doc)
        return false;
    wxString error;
    if (WriteCopy(*doc, folder.empty() ? DefaultFolder() : folder, error))
    {
        m_bFailureReported = false;
        return true;
    }
    // A folder that stays unwritable is reported once, not every period.
    if (!m_bFailureReported && m_reporter)
        m_reporter(error);
    m_bFailureReported = true;
    return false;
}

wxString CAutoBackup::BackupFileName(const wxString& title)
{
    wxFileName name(StripFileName(title));
    wxString stem = name.GetFullName();
    if (name.GetExt().IsSameAs("brs", false))
        stem = name.GetName();
    return stem + "_autobackup.brs";
}

wxString CAutoBackup::DefaultFolder()
{
    return wxFileName(CBriselApp::GetUserDataFolder(), "backups").GetFullPath();
}

bool CAutoBackup::WriteCopy(CBriselDoc& doc, const wxString& folder, wxString& error)
{
    // Failures come back in error and are shown once by the caller, not
    // logged as a message every period.
    wxLogNull quiet;
    if (folder.empty() || !MakeSureDirectoryPathExists(folder))
    {
        error = wxString::Format(_("The backup folder \"%s\" cannot be created."), folder);
        return false;
    }
    const wxFileName target(folder, BackupFileName(doc.GetTitle()));
    // The project's own file is never the copy's target.
    const wxString own = doc.m_strProjectPath.empty() ? doc.GetFilename() : doc.m_strProjectPath;
    if (!own.empty() && target.SameAs(wxFileName(own)))
    {
        error = wxString::Format(_("The auto-backup copy would replace the project file \"%s\"."), own);
        return false;
    }
    // The copy lies in the backup folder: its file names are stored
    // relative to that folder, so that it opens with every file the
    // project uses.
    const wxString projectPath = doc.m_strProjectPath;
    doc.m_strProjectPath = target.GetFullPath();
    const bool saved = doc.SaveProject(target.GetFullPath(), error);
    doc.m_strProjectPath = projectPath;
    if (!saved)
        return false;
    // The copy of a project of the user's own opens as one (noted with the
    // digest the save took of it, without reading it again).
    if (!doc.m_bFromElsewhere)
        CProjectsMadeHere::Note(target.GetFullPath(), doc.m_strSavedDigest);
    return true;
}
