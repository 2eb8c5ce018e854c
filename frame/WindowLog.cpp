// The main window's log target: see WindowLog.h.
#include "frame/WindowLog.h"

#include "core/ModalDialog.h"

#include <wx/msgdlg.h>
#include <wx/window.h>

CWindowLog::CWindowLog(wxWindow* parent) : m_parent(parent)
{
    m_previous = wxLog::SetActiveTarget(this);
}

CWindowLog::~CWindowLog()
{
    if (wxLog::GetActiveTarget() == this)
        wxLog::SetActiveTarget(m_previous);
    // What the window could not show any more still reaches the terminal.
    if (m_previous)
    {
        for (const wxString& message : m_messages)
            m_previous->LogTextAtLevel(m_bError ? wxLOG_Error : wxLOG_Warning, message);
    }
}

void CWindowLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info)
{
    if (level != wxLOG_FatalError && level != wxLOG_Error && level != wxLOG_Warning)
    {
        if (m_previous)
            m_previous->LogRecord(level, msg, info);
        return;
    }
    // The same words twice (a page and its copy failing alike) are said once.
    for (const wxString& message : m_messages)
    {
        if (message == msg)
            return;
    }
    m_messages.push_back(msg);
    m_bError = m_bError || level != wxLOG_Warning;
}

void CWindowLog::Flush()
{
    wxLog::Flush();
    // A message box shown here runs its own loop, whose idle time must not
    // show the same messages again.
    if (m_messages.empty() || m_bShowing)
        return;
    wxString text;
    for (const wxString& message : m_messages)
    {
        if (!text.empty())
            text += "\n\n";
        text += message;
    }
    const bool error = m_bError;
    m_messages.clear();
    m_bError = false;
    m_bShowing = true;
    wxMessageDialog box(m_parent, text, "Brisel", wxOK | (error ? wxICON_ERROR : wxICON_WARNING));
    ShowModalDialog(box);
    m_bShowing = false;
}
