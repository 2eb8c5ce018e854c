// The auto-backup copy of the open project: every 5, 15 or 30 minutes a
// copy "<title stem>_autobackup.brs" in the backup folder. The copy never
// touches the project's own file, name, title or modified flag and makes no
// numbered backup.
//
// Time is counted in ticks of one minute that the owner delivers (the main
// window's repeating timer, or a test), so nothing here reads the clock.
#pragma once

#include <wx/string.h>

#include <functional>

class CBriselDoc;

class CAutoBackup
{
public:
    // Shows a failure to the user; called once per run of failures.
    using Reporter = std::function<void(const wxString& message)>;

    explicit CAutoBackup(Reporter reporter = Reporter());

    // Starts counting afresh: off when setting is 0, else running with the
    // period of the setting (1: 5 minutes, 2: 15, anything else: 30).
    void Start(int setting);
    bool IsRunning() const { return m_nSetting != 0; }
    int GetMinutes() const { return m_nMinutes; }
    // Minutes between copies for a setting.
    static int PeriodMinutes(int setting);

    // One minute passed. At the end of a period writes the copy of doc (none
    // while no project is open) into folder (created when missing). True when
    // a copy was written now.
    bool Tick(CBriselDoc* doc, const wxString& folder);
    // The two halves of a tick, for an owner that holds a copy back (while
    // a dialog is up): one minute passed, true when a copy falls due now;
    // and the copy of doc written, true when it was.
    bool CountMinute();
    bool WriteDue(CBriselDoc* doc, const wxString& folder);

    // The copy's file name for a document title: the title's name without a
    // ".brs" extension (any letter case) and "_autobackup.brs".
    static wxString BackupFileName(const wxString& title);
    // The default backup folder: "backups" in the per-user data folder.
    static wxString DefaultFolder();

    // Writes the copy now; false with error set when it could not be written.
    static bool WriteCopy(CBriselDoc& doc, const wxString& folder, wxString& error);

private:
    Reporter m_reporter;
    int m_nSetting = 0;
    int m_nMinutes = 0;
    bool m_bFailureReported = false;
};
