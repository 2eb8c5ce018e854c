/*
 * Holds the settings in memory between one read of the configuration file and a write of the whole
 * file. The constructor loads and cleans the text, the typed readers fall back to the caller's
 * default, and the writers change memory only. Flush, which the destructor also calls, compares
 * the serialised settings with those last saved and replaces the file only if they differ. Since
 * the whole file is replaced, of two stores alive together the later to write overwrites the
 * other's changes.
 */
#include "app/ConfigStore.h"

#include "app/AppInfo.h"
#include "core/AtomicFileWriter.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/utils.h>
#include <wx/ffile.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A configuration file larger than this is not ours: it is left alone, the
// defaults are used and nothing is written over it.
const size_t kMaxConfigBytes = 4 * 1024 * 1024;

// False means that there is nothing to parse, and bytes stays empty. Only an oversized file sets
// tooLarge, which later stops Flush from replacing it.
bool ReadWholeFile(const wxString& path, wxMemoryBuffer& bytes, bool& tooLarge)
{
    tooLarge = false;
    if (!wxFileName::FileExists(path))
        return false;
    wxLogNull quiet;
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return false;
    const wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    // The limit itself is accepted: 4194304 bytes are read, 4194305 are refused.
    if (static_cast<unsigned long long>(length) > kMaxConfigBytes)
    {
        tooLarge = true;
        return false;
    }
    // The extra byte keeps the request above zero for an empty file; UngetWriteBuf then sets the
    // length to what was really read.
    void* data = bytes.GetWriteBuf(static_cast<size_t>(length) + 1);
    const size_t read = file.Read(data, static_cast<size_t>(length));
    bytes.UngetWriteBuf(read);
    return true;
}

// The lines the toolkit's reader can take: it asserts on an entry without a
// name, which only a damaged or hand-edited file has.
wxString ReadableLines(const wxString& text)
{
    wxString kept;
    kept.reserve(text.length());
    size_t start = 0;
    // The "<=" also takes a last line without a newline. For "a=1\n" (length 4) the second pass
    // starts at 4, adds one blank line and sets start to 5, which ends the loop.
    while (start <= text.length())
    {
        size_t end = text.find('\n', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString line = text.substr(start, end - start);
        start = end + 1;
        wxString trimmed = line;
        trimmed.Trim(false).Trim(true);
        bool keep = true;
        // Blank lines and comments stay. A group needs a closing bracket and a name, so "[abc" and
        // "[ ]" are dropped. Of the rest, "=5" is dropped, while "abc" without "=" counts as a
        // name and stays.
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
            keep = true;
        else if (trimmed[0] == '[')
            keep = trimmed.find(']') != wxString::npos && !trimmed.Mid(1).BeforeFirst(']').Trim().Trim(false).empty();
        else
            keep = !trimmed.BeforeFirst('=').Trim().empty();
        if (keep)
            kept << line << '\n';
    }
    return kept;
}

wxString XdgFolder(const char* variable, const char* fallback)
{
    wxString folder;
    // The XDG rules ignore a relative path in the variable.
    if (!wxGetEnv(variable, &folder) || folder.empty() || !wxIsAbsolutePath(folder))
        folder = wxFileName::GetHomeDir() + "/" + fallback;
    // "/tmp/cfg//" becomes "/tmp/cfg"; a lone "/" is kept.
    while (folder.length() > 1 && folder.Last() == '/')
        folder.RemoveLast();
    return folder;
}
} // namespace

CConfigStore::CConfigStore()
{
    wxMemoryBuffer bytes;
    bool tooLarge = false;
    // The result can be ignored: on failure bytes is empty and an empty configuration follows, so
    // each read gives its default.
    ReadWholeFile(GetConfigFile(), bytes, tooLarge);
    {
        // The toolkit reports lines it cannot parse as errors; a damaged
        // file must not open message boxes, it gives the defaults instead.
        wxLogNull quiet;
        wxString text(static_cast<const char*>(bytes.GetData()), wxConvAuto(), bytes.GetDataLen());
        // No text from a file that has bytes means the conversion failed. Latin-1 has a character
        // for each byte value, so this second attempt still yields the lines.
        if (text.empty() && bytes.GetDataLen() > 0)
            text = wxString(static_cast<const char*>(bytes.GetData()), wxConvISO8859_1, bytes.GetDataLen());
        const wxString readable = ReadableLines(text);
        // Encoded again as UTF-8 to suit the reader below, whatever the file used. The stream
        // reads this buffer without copying it, so the buffer must outlive the parsing.
        const wxScopedCharBuffer utf8 = readable.utf8_str();
        wxMemoryInputStream input(utf8.data(), utf8.length());
        m_config = std::make_unique<wxFileConfig>(input, wxConvUTF8);
    }
    // Paths and commands are stored as typed: "$HOME" stays "$HOME".
    m_config->SetExpandEnvVars(false);
    // The baseline is the parsed settings, not the file's text. Lines dropped or converted while
    // loading are thus no change, and a store that is only read writes nothing.
    m_savedText = Serialize();
    m_tooLarge = tooLarge;
}

CConfigStore::~CConfigStore()
{
    // The result is dropped here; a caller that has to know about a failure calls Flush first.
    Flush();
}

void CConfigStore::SetPath(const wxString& path)
{
    m_config->SetPath(path);
}

// Case and outer blanks do not matter: " Yes " is true. Other text, such as "2", gives def.
bool CConfigStore::ReadBool(const wxString& key, bool def)
{
    wxString text;
    if (!m_config->Read(key, &text))
        return def;
    text.Trim(true).Trim(false);
    text.MakeLower();
    if (text == "1" || text == "true" || text == "yes" || text == "on")
        return true;
    if (text == "0" || text == "false" || text == "no" || text == "off")
        return false;
    return def;
}

// Text that is not wholly a number, such as "12px", gives def, which is not clamped. Numbers are
// clamped: with a range of 0 to 100, 150 gives 100. Parsing as long long lets 3000000000 reach the
// clamp instead of overflowing an int.
int CConfigStore::ReadInt(const wxString& key, int def, int min, int max)
{
    wxString text;
    long long value = 0;
    if (!m_config->Read(key, &text))
        return def;
    text.Trim(true).Trim(false);
    if (!text.ToLongLong(&value))
        return def;
    if (value < min)
        return min;
    if (value > max)
        return max;
    return static_cast<int>(value);
}

wxString CConfigStore::ReadString(const wxString& key, const wxString& def)
{
    wxString text;
    if (!m_config->Read(key, &text))
        return def;
    return text;
}

wxColour CConfigStore::ReadColour(const wxString& key, const wxColour& def)
{
    wxString text;
    long long value = 0;
    // The default takes the same round trip as a stored colour, so it loses its alpha, and an
    // invalid one becomes black.
    if (!m_config->Read(key, &text) || !text.Trim(true).Trim(false).ToLongLong(&value))
        return IntToColour(ColourToInt(def));
    // Only the low 24 bits count: a stored -1 reads as white.
    return IntToColour(static_cast<unsigned long>(value & 0xFFFFFF));
}

void CConfigStore::WriteBool(const wxString& key, bool value)
{
    m_config->Write(key, value ? 1L : 0L);
}

void CConfigStore::WriteInt(const wxString& key, int value)
{
    m_config->Write(key, static_cast<long>(value));
}

void CConfigStore::WriteString(const wxString& key, const wxString& value)
{
    m_config->Write(key, value);
}

void CConfigStore::WriteColour(const wxString& key, const wxColour& value)
{
    m_config->Write(key, static_cast<long>(ColourToInt(value)));
}

// Red is the lowest byte: (255, 128, 0) gives 255 + 128 * 256 = 33023, which IntToColour splits
// back into the same three values. An invalid colour gives 0, the same as black.
unsigned long CConfigStore::ColourToInt(const wxColour& colour)
{
    if (!colour.IsOk())
        return 0;
    return static_cast<unsigned long>(colour.Red()) | (static_cast<unsigned long>(colour.Green()) << 8) |
           (static_cast<unsigned long>(colour.Blue()) << 16);
}

wxColour CConfigStore::IntToColour(unsigned long value)
{
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The baseline and the comparison in Flush both come from here, so equal settings give equal text.
wxString CConfigStore::Serialize()
{
    wxMemoryOutputStream output;
    {
        wxLogNull quiet;
        m_config->Save(output, wxConvUTF8);
    }
    const size_t size = output.GetSize();
    wxMemoryBuffer buffer(size + 1);
    output.CopyTo(buffer.GetWriteBuf(size + 1), size);
    buffer.UngetWriteBuf(size);
    return wxString::FromUTF8(static_cast<const char*>(buffer.GetData()), size);
}

// Unchanged settings succeed at once, even for an oversized file. After a failure m_savedText
// keeps its old value, so the next call, at the latest the destructor's, tries again.
bool CConfigStore::Flush(wxString* error)
{
    const wxString text = Serialize();
    if (text == m_savedText)
        return true;
    if (m_tooLarge)
    {
        if (error)
            *error = _("The configuration file is too large to be a configuration file; it was left as it is.");
        return false;
    }
    const wxString folder = GetConfigFolder();
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL))
    {
        if (error)
            *error = wxString::Format(_("The folder \"%s\" cannot be created."), folder);
        return false;
    }
    // The file may hold publish locations: readable by its owner only. A new
    // file is created with that mode first, so the atomic writer keeps it.
    const wxString path = GetConfigFile();
    const wxScopedCharBuffer name = path.fn_str();
    // O_EXCL makes this succeed only for a new file; an existing one is reported as EEXIST and
    // gets its mode set instead. Other errors are left for the writer below to meet and report.
    const int fd = ::open(name.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    else if (errno == EEXIST)
        ::chmod(name.data(), 0600);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (!CAtomicFileWriter::WriteFile(path, utf8.data(), utf8.length(), error))
        return false;
    m_savedText = text;
    return true;
}

wxString CConfigStore::GetConfigFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config") + "/" + kBriselAppName;
}

// Worked out anew on each call, in the constructor and again in Flush, so XDG_CONFIG_HOME must not
// change while a store is alive.
wxString CConfigStore::GetConfigFile()
{
    return GetConfigFolder() + "/" + kBriselAppName + ".conf";
}
