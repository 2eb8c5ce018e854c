// The file manager's upload worker: see FtpUploadThread.h.
#include "publish/FtpUploadThread.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>

// Clones each string, so the worker shares no string buffer with the caller's thread. The thread
// is joinable, so it does not delete itself when Entry returns: whoever created it must wait for
// it and delete it.
wxUploadThread::wxUploadThread(const wxString& host, int port, bool passive, const wxString& userName,
                               const wxString& password, const wxString& remoteFolder, const wxString& localPath,
                               wxEvtHandler* parent, int logIndex)
    : wxThread(wxTHREAD_JOINABLE), m_LocalPath(localPath.Clone()), m_Parent(parent), m_LogIndex(logIndex),
      m_Host(host.Clone()), m_Port(port), m_Passive(passive), m_UserName(userName.Clone()),
      m_Password(password.Clone()), m_RemoteFolder(remoteFolder.Clone())
{
}

// Runs on the worker's thread and touches no window: the parent handles the event later in its own
// event loop. wxQueueEvent takes ownership of the event, so it is not deleted here.
void wxUploadThread::PostStatusUpdate(const wxString& text, int index)
{
    auto* event = new wxCommandEvent(wxEVT_MENU, ID_STATUS);
    event->SetString(text.Clone());
    event->SetInt(index);
    wxQueueEvent(m_Parent, event);
}

void wxUploadThread::PostStatusComplete(const wxString& text, int64_t value)
{
    auto* event = new wxCommandEvent(wxEVT_MENU, ID_COMPLETE);
    event->SetString(text.Clone());
    // The integer tells failure from success apart from the size: an empty file sent gives 0 and
    // 0, a failure -1 and -1.
    event->SetInt(value < 0 ? -1 : 0);
    event->SetExtraLong(static_cast<long>(value));
    event->SetClientData(this);
    wxQueueEvent(m_Parent, event);
}

bool wxUploadThread::Open(CFtpClient& ftp)
{
    CFtpSettings settings;
    settings.m_Host = m_Host;
    settings.m_Port = m_Port;
    settings.m_Passive = m_Passive;
    settings.m_UserName = m_UserName;
    settings.m_Password = m_Password;
    ftp.SetSettings(settings);
    // The flag is a member of the thread and the client a local of Entry, so the flag outlives its
    // user.
    ftp.SetStopFlag(&m_Stop);
    if (!ftp.Connect())
    {
        PostStatusUpdate(wxString::Format(_("FTP connection error: %s"),
                                          ftp.DescribeFailure()),
                         -1);
        return false;
    }
    if (!ftp.ChangeFolder(ftp.Resolve(m_RemoteFolder)))
    {
        PostStatusUpdate(wxString::Format("ERROR: %s", ftp.DescribeFailure()),
                         -1);
        return false;
    }
    return true;
}

// Each path, failed or not, runs down to the single completion event at the end. The result stays
// -1 until Upload has succeeded, so a partly sent file never reports a size.
wxThread::ExitCode wxUploadThread::Entry()
{
    CFtpClient ftp;
    const wxString name = wxFileName(m_LocalPath).GetFullName();
    int64_t result = -1;
    if (Open(ftp))
    {
        wxFile file;
        if (!wxFile::Exists(m_LocalPath) || !file.Open(m_LocalPath, wxFile::read))
            PostStatusUpdate(_("Unable to open file: ") + m_LocalPath, -1);
        else if (!CFtpClient::IsSafeName(name))
            PostStatusUpdate(_("Failed to upload: ") + name, -1);
        else
        {
            const int64_t size = file.Length();
            int64_t sent = 0;
            int last = 0;
            const bool ok = ftp.Upload(CFtpClient::Join(ftp.Resolve(m_RemoteFolder), name), size,
                                       [&](char* buffer, size_t room) {
                                           // An empty file has no percentage, and dividing by its
                                           // size would fail.
                                           if (size > 0)
                                           {
                                               // Worked out before the read, so it covers the
                                               // chunks of earlier calls: with 512 of 2048 bytes
                                               // read so far it gives 25.
                                               const int percent = static_cast<int>(sent * 100 / size);
                                               // Small chunks often leave the whole percent
                                               // unchanged; posting only on a change keeps the
                                               // parent's queue short.
                                               if (percent != last)
                                               {
                                                   PostStatusUpdate(wxString::Format(_("Uploading '%s' (%d%%)..."),
                                                                                     name, percent),
                                                                    m_LogIndex);
                                                   last = percent;
                                               }
                                           }
                                           const ssize_t got = file.Read(buffer, room);
                                           // A failed read returns before the sum, which would
                                           // otherwise lose a byte to the -1.
                                           if (got == wxInvalidOffset)
                                               return -1L;
                                           sent += got;
                                           return static_cast<long>(got);
                                       });
            if (ok)
            {
                result = sent;
                PostStatusUpdate(wxString::Format(_("Uploading '%s' (100%%)..."), name), m_LogIndex);
                PostStatusUpdate(_("Succesfully uploaded: ") + name, -1);
            }
            else
                PostStatusUpdate(_("Failed to upload: ") + name + " (" +
                                     (ftp.DescribeFailure()) + ")",
                                 -1);
        }
    }
    ftp.Close();
    // Posted last, after the connection is closed, so the owner handles it after the status lines
    // and has little left to wait for when it joins.
    PostStatusComplete(name, result);
    return nullptr;
}
