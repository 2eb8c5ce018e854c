#include "model/ProjectsMadeHere.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/Sha256.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <sys/stat.h>

#include <vector>

namespace
{
// A file as the record names it: its absolute path and the digest of its
// bytes as saved here.
struct SEntry
{
    wxString path;
    wxString stamp;
};

wxString AbsolutePath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// The digest of the file's bytes, "sha256:" and 64 hexadecimal digits;
// empty when the file cannot be read. Only the bytes tell a file saved here
// from another one: a size and a time are easily given to any file.
wxString StampOf(const wxString& path)
{
    struct stat info;
    if (::stat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return wxString();
    std::string hex;
    if (!CSha256::OfFile(path, hex))
        return wxString();
    return "sha256:" + wxString::FromAscii(hex.c_str());
}

// The same from the digest hex of the file's bytes when it is one (64
// lower-case hexadecimal digits): the file is not read again.
wxString StampOf(const wxString& path, const std::string& hex)
{
    if (hex.size() == 64 && hex.find_first_not_of("0123456789abcdef") == std::string::npos)
        return "sha256:" + wxString::FromAscii(hex.c_str());
    return StampOf(path);
}

std::vector<SEntry> ReadRecord()
{
    std::vector<SEntry> entries;
    const wxString record = CProjectsMadeHere::RecordPath();
    if (!wxFileName::FileExists(record))
        return entries;
    wxLogNull quiet;
    wxFile in;
    wxString text;
    if (!in.Open(record) || !in.ReadAll(&text, wxConvUTF8))
        return entries;
    wxStringTokenizer lines(text, "\n");
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        const int tab = line.Find('\t');
        if (tab <= 0)
            continue;
        entries.push_back({line.Mid(static_cast<size_t>(tab) + 1), line.Left(static_cast<size_t>(tab))});
    }
    return entries;
}
} // namespace

wxString CProjectsMadeHere::RecordPath()
{
    return wxFileName(CBriselApp::GetUserDataFolder(), "projects.txt").GetFullPath();
}

bool CProjectsMadeHere::IsMadeHere(const wxString& path, const std::string& hex)
{
    const wxString absolute = AbsolutePath(path);
    const wxString stamp = StampOf(absolute, hex);
    if (stamp.empty())
        return false;
    for (const SEntry& entry : ReadRecord())
    {
        if (entry.path == absolute)
            return entry.stamp == stamp;
    }
    return false;
}

bool CProjectsMadeHere::Note(const wxString& path, const std::string& hex)
{
    const wxString absolute = AbsolutePath(path);
    const wxString stamp = StampOf(absolute, hex);
    // One line a file: a name with a line break is never noted.
    if (stamp.empty() || absolute.find_first_of(wxS("\r\n")) != wxString::npos)
        return false;
    std::vector<SEntry> entries = ReadRecord();
    std::vector<SEntry> kept;
    kept.reserve(entries.size() + 1);
    for (SEntry& entry : entries)
    {
        if (entry.path != absolute)
            kept.push_back(std::move(entry));
    }
    // The newest last; the oldest go when the record is full.
    kept.push_back({absolute, stamp});
    const size_t skip = kept.size() > MaxEntries ? kept.size() - MaxEntries : 0;
    wxString text;
    for (size_t i = skip; i < kept.size(); ++i)
        text << kept[i].stamp << '\t' << kept[i].path << '\n';
    const wxScopedCharBuffer bytes = text.utf8_str();
    const wxString folder = CBriselApp::GetUserDataFolder();
    if (folder.empty() || (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)))
        return false;
    // Replaced whole, not flushed: a record lost in a crash costs one
    // question more, and saves stay as quick as they were.
    return CAtomicFileWriter::WriteGeneratedFile(RecordPath(), bytes.data(), bytes.length());
}
