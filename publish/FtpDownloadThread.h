// wxDownloadThread: fetches one remote file into a local path with a
// connection of its own; reports like the upload worker. The remote name is
// kept apart from the local path, which the user may have named otherwise.
#pragma once

#include "publish/FtpUploadThread.h"

class wxDownloadThread : public wxUploadThread
{
public:
    using wxUploadThread::wxUploadThread;

    // The listed size; 0 or less shows no percentages and checks nothing.
    int64_t m_ExpectedSize = -1;
    // The file's name in m_RemoteFolder.
    wxString m_RemoteName;

protected:
    ExitCode Entry() override;
};
