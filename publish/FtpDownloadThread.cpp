// The file manager's download worker: see FtpDownloadThread.h.
#include "publish/FtpDownloadThread.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>

// Fetches one remote file over a connection of its own, writing each chunk to the local file as it
// arrives and posting progress for the dialog's log. Whatever happens, control runs down to the
// end, where the connection is closed and one completion is posted, 0 for success and -1 for
// failure. An incomplete local file is removed before that, so a failed download leaves nothing
// that looks finished.
wxThread::ExitCode wxDownloadThread::Entry()
{
    CFtpClient ftp;
    const wxString name = wxFileName(m_LocalPath).GetFullName();
    const wxString remote = m_RemoteName.empty() ? name : m_RemoteName;
    bool ok = false;
    if (Open(ftp))
    {
        wxFFile file;
        if (!file.Open(m_LocalPath, "wb"))
            PostStatusUpdate(_("Unable to create file: ") + m_LocalPath, -1);
        else
        {
            int64_t received = 0;
            int last = 0;
            bool writeFailed = false;
            ok = ftp.Download(CFtpClient::Join(ftp.Resolve(m_RemoteFolder), remote), [&](const char* data, size_t size) {
                if (file.Write(data, size) != size)
                {
                    writeFailed = true;
                    return false;
                }
                received += static_cast<int64_t>(size);
                if (m_ExpectedSize > 0)
                {
                    // Whole percents, rounded down: 1500 of 4000 bytes give 37. Posting on a
                    // change alone spares the window one event for each chunk.
                    const int percent = static_cast<int>(received * 100 / m_ExpectedSize);
                    if (percent != last)
                    {
                        PostStatusUpdate(wxString::Format(_("Downloading '%s' (%d%%)..."), name, percent), m_LogIndex);
                        last = percent;
                    }
                }
                return true;
            });
            // Close stands first in the chain so that it runs after a failed transfer too; data
            // still buffered is flushed here, so a full disk may show only now.
            ok = file.Close() && ok && !writeFailed;
            // A listed size that did not arrive is an incomplete file.
            if (ok && m_ExpectedSize > 0 && received < m_ExpectedSize)
                ok = false;
            if (ok)
            {
                PostStatusUpdate(wxString::Format(_("Downloading '%s' (100%%)..."), name), m_LogIndex);
                PostStatusUpdate(_("Succesfully downloaded: ") + name, -1);
            }
            else
            {
                wxRemoveFile(m_LocalPath);
                wxString why = writeFailed ? _("The local file could not be written.")
                                           : (ftp.DescribeFailure());
                PostStatusUpdate(_("Failed to download: ") + remote + (why.empty() ? "" : " (" + why + ")"), -1);
            }
        }
    }
    ftp.Close();
    PostStatusComplete(wxString(), ok ? 0 : -1);
    return nullptr;
}
