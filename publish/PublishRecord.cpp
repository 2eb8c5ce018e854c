// What a location last received: see PublishRecord.h.
#include "publish/PublishRecord.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/FileHelpers.h"
#include "publish/PublishLocation.h"
#include "core/Sha256.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

// Remembers what a location received as a text file with one line per sent file, named by a digest
// of the location's settings. Load replaces the map with the file's lines, IsUnchanged answers
// from the map, and Set changes it in memory only, so a change lasts beyond the object only once
// Save has succeeded.
wxString CPublishRecord::FileFor(const CPublishLocation& location)
{
    // Only these five values enter the key: changing one, such as the port, leads to another
    // record file, while changing anything else about the location keeps its record.
    const wxString key = wxString::Format("%d\n%s\n%d\n%s\n%s", location.m_Type != 0 ? 1 : 0, location.m_Host,
                                          location.m_Port, location.m_UserName, location.m_Folder);
    CSha256 sha;
    const wxScopedCharBuffer bytes = key.utf8_str();
    sha.Update(bytes.data(), bytes.length());
    return CBriselApp::GetUserDataFolder() + "/published/" + wxString(sha.HexDigest().substr(0, 32)) + ".txt";
}

wxString CPublishRecord::PagesFileFor(const CPublishLocation& location)
{
    wxString path = FileFor(location);
    // "ab12.txt" becomes "ab12.pages.txt".
    if (path.EndsWith(".txt"))
        path.RemoveLast(4);
    return path + ".pages.txt";
}

bool CPublishRecord::Load(const wxString& path)
{
    // Cleared before the file is opened, so a failed load leaves no entries of an earlier one.
    m_files.clear();
    wxFFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, "rb"))
        return false;
    wxString text;
    if (!file.ReadAll(&text, wxConvUTF8))
        return false;
    wxStringTokenizer lines(text, "\n");
    while (lines.HasMoreTokens())
    {
        // "<sha256> <size> <path>"
        const wxString line = lines.GetNextToken();
        const wxString sha = line.BeforeFirst(' ');
        const wxString rest = line.AfterFirst(' ');
        wxLongLong_t size = 0;
        // A malformed line is skipped alone and the rest still count; its file is then unknown to
        // IsUnchanged.
        if (sha.length() != 64 || !rest.BeforeFirst(' ').ToLongLong(&size) || size < 0)
            continue;
        // The path comes last so that it may hold spaces: after the digest, "12 my page.html"
        // gives size 12 and "my page.html".
        const wxString relative = rest.AfterFirst(' ');
        if (relative.empty())
            continue;
        m_files[relative] = SFile{size, std::string(sha.utf8_str())};
    }
    return true;
}

bool CPublishRecord::Save(const wxString& path, wxString* error) const
{
    if (!MakeSureDirectoryPathExists(wxFileName(path).GetPath()))
    {
        if (error)
            *error = wxString::Format(_("The folder of '%s' could not be created."), path);
        return false;
    }
    wxString text;
    for (const auto& [relative, file] : m_files)
        text += wxString::Format("%s %lld %s\n", wxString(file.m_Sha256), static_cast<long long>(file.m_Size),
                                 relative);
    const wxScopedCharBuffer bytes = text.utf8_str();
    CAtomicFileWriter writer;
    // Commit is reached only when opening and writing both succeeded.
    return writer.Open(path, error) && writer.Write(bytes.data(), bytes.length(), error) && writer.Commit(error);
}

bool CPublishRecord::IsUnchanged(const wxString& relative, int64_t size, const std::string& sha256) const
{
    const auto found = m_files.find(relative);
    return found != m_files.end() && found->second.m_Size == size && found->second.m_Sha256 == sha256;
}

void CPublishRecord::Set(const wxString& relative, int64_t size, const std::string& sha256)
{
    m_files[relative] = SFile{size, sha256};
}
