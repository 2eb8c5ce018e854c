/*
 * Reads a whole file into m_Text through the hooks of wxTextFile: its Open calls OnOpen, then
 * OnRead, then OnClose. OnRead collects the raw bytes first and decodes them in one go, and it
 * does not fill the line list of the base class.
 */
#include "core/XmlFile.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <vector>

wxXmlFile::wxXmlFile(const wxString& path)
    : wxTextFile(path)
{
}

bool wxXmlFile::OnExists() const
{
    return wxFileName::FileExists(m_strBufferName);
}

bool wxXmlFile::OnOpen(const wxString& path, wxTextBufferOpenMode mode)
{
    const wxFile::OpenMode fileMode = mode == WriteAccess ? wxFile::write : wxFile::read;
    return m_File.Open(path, fileMode, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH);
}

bool wxXmlFile::OnClose()
{
    return m_File.Close();
}

bool wxXmlFile::OnRead(const wxMBConv& conversion)
{
    wxFileOffset length;
    {
        // Length may fail for something that is not a regular file. Its message is suppressed only
        // within this block, so the errors below are still logged.
        wxLogNull noLog;
        length = m_File.Length();
    }
    if (length > MaxLength)
    {
        wxLogError(_("The file \"%s\" is too large to read."), m_strBufferName);
        return false;
    }

    std::vector<char> bytes;
    char block[4096];
    if (length > 0)
    {
        bytes.reserve(static_cast<size_t>(length));
        size_t remaining = static_cast<size_t>(length);
        while (remaining > 0)
        {
            // A file of 10000 bytes is read as 4096, 4096 and 1808; bytes appended meanwhile are
            // not read.
            const size_t wanted = remaining < sizeof block ? remaining : sizeof block;
            const ssize_t got = m_File.Read(block, wanted);
            if (got == wxInvalidOffset)
                return false;
            if (got == 0)
                break; // the file became shorter while being read
            bytes.insert(bytes.end(), block, block + got);
            remaining -= static_cast<size_t>(got);
        }
    }
    else
    {
        // Length unknown (or 0 for special files): read until the end.
        for (;;)
        {
            const ssize_t got = m_File.Read(block, sizeof block);
            if (got == wxInvalidOffset)
                return false;
            if (got == 0)
                break;
            // Tested before the insert, so the buffer stays within MaxLength although the size was
            // not known beforehand.
            if (bytes.size() + static_cast<size_t>(got) > static_cast<size_t>(MaxLength))
            {
                wxLogError(_("The file \"%s\" is too large to read."), m_strBufferName);
                return false;
            }
            bytes.insert(bytes.end(), block, block + got);
        }
    }
    if (bytes.empty())
        return true;

    const wxString decoded(bytes.data(), conversion, bytes.size());
    // A failed conversion yields an empty string. Up to four bytes may rightly do so, since a file
    // can consist of just a byte-order mark.
    if (bytes.size() > 4 && decoded.empty())
    {
        wxLogError(_("Failed to convert file \"%s\" to Unicode."), m_strBufferName);
        return false;
    }
    m_Text = decoded;
    return true;
}
