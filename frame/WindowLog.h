// CWindowLog: the main window's log target. The errors and warnings the
// program logs for the user (a project that cannot be saved, pictures that
// are missing from a preview, a file that could not be written) are shown
// in one message box when the program is next idle, through
// ShowModalDialog; every other log message goes on to the target that was
// active before (the terminal). The main window installs it while it lives.
#pragma once

#include <wx/log.h>

#include <vector>

class wxWindow;

class CWindowLog : public wxLog
{
public:
    // Installs itself as the active target; parent is the window the
    // message boxes belong to.
    explicit CWindowLog(wxWindow* parent);
    // Puts the previous target back when this one is still the active one.
    ~CWindowLog() override;

    // Shows what was collected since the last time, if anything.
    void Flush() override;
    // Whether messages wait to be shown.
    bool HasPending() const { return !m_messages.empty(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxWindow* m_parent;
    wxLog* m_previous;
    std::vector<wxString> m_messages;
    bool m_bError = false;
    bool m_bShowing = false;
};
