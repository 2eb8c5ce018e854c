// Runs the FTP upload job of a publish on a generated site, as the publish
// run does, and collects its notices in the order they come.
#pragma once

#include "PublishTestHelpers.h"
#include "common/FtpServers.h"

#include "publish/PublishFiles.h"
#include "publish/PublishThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace publishtest
{
class CNoticeRecorder : public wxEvtHandler
{
public:
    CNoticeRecorder()
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_arrStatus.push_back(e.GetString()); }, 999);
        Bind(wxEVT_MENU,
             [this](wxCommandEvent& e) {
                 if (e.GetInt() == -1)
                 {
                     m_bEnded = true;
                     m_strFailure = e.GetString();
                 }
                 else
                     m_arrProgress.push_back(e.GetInt());
             },
             998);
    }
    std::vector<wxString> m_arrStatus;
    std::vector<int> m_arrProgress;
    bool m_bEnded = false;
    wxString m_strFailure;
};

struct SJobRun
{
    CNoticeRecorder m_recorder;
    bool m_bFinished = false;
    // What the user must know of a publish that arrived (the job's
    // warnings, which the run's headline shows).
    wxArrayString m_warnings;
    // The status lines, one a line, for messages of failed checks.
    wxString Log() const
    {
        wxString text;
        for (const wxString& line : m_recorder.m_arrStatus)
            text << line << "\n";
        return text;
    }
    bool HasStatus(const wxString& line) const
    {
        return std::find(m_recorder.m_arrStatus.begin(), m_recorder.m_arrStatus.end(), line) !=
               m_recorder.m_arrStatus.end();
    }
};

// Where and how the job sends the site.
struct SJobTarget
{
    int m_port = 0;
    wxString m_user;
    wxString m_password;
    wxString m_remote;
    bool m_passive = true;
    int m_timeout = 10;
};

// The job's target on a test server: its account, its folder.
inline SJobTarget AccountTarget(const ftpservers::CFtpServer& server)
{
    SJobTarget target;
    target.m_port = server.Port();
    target.m_user = ftpservers::CFtpServer::User();
    target.m_password = ftpservers::CFtpServer::Password();
    target.m_remote = server.RemoteFolder();
    return target;
}

// Runs the job on the site in folder; meanwhile calls each time the events
// were handled (to stop the job or the server when the test sees its
// moment).
inline void RunPublishJob(SJobRun& run, const wxString& folder, const SJobTarget& target, bool modifiedOnly = false,
                          CPublishRecord* record = nullptr,
                          const std::function<void(wxPublishThread&)>& meanwhile = nullptr)
{
    const CPublishFileList list = ScanPublishFolder(folder);
    auto* job = new wxPublishThread("127.0.0.1", target.m_port, target.m_passive, target.m_user, target.m_password,
                                    target.m_remote, folder, list.m_Folders, list.m_Files, &run.m_recorder);
    job->m_Timeout = target.m_timeout;
    job->m_TotalBytes = list.m_TotalBytes;
    job->m_ModifiedOnly = modifiedOnly;
    if (record)
        job->m_Record = *record;
    ASSERT_EQ(job->Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(job->Run(), wxTHREAD_NO_ERROR);
    run.m_bFinished = PumpUntil(
        [&] {
            if (meanwhile)
                meanwhile(*job);
            return run.m_recorder.m_bEnded;
        },
        120);
    job->Wait();
    run.m_warnings = job->m_Warnings;
    if (record)
        *record = job->m_Record;
    delete job;
}
} // namespace publishtest
