/*
 * Turns the script file into a list of SScriptEntry and keeps the result for the whole process.
 * Get compares the file's path, time and size with those of its cached library and, when they
 * differ, builds a new one through Load, which checks the size, and Parse, which fills
 * m_arrEntries. Parse sends headers and code through DecodeText and resource data through
 * DecodeBase64. A mutex guards only the cache in Get; Load and Parse take no lock, so a library
 * must not be shared while it is being filled.
 */
#include "objects/script/ScriptLibrary.h"

#include "core/FileHelpers.h"
#include "core/Resources.h"
#include "core/XmlDocument.h"
#include "core/XmlElement.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <mutex>

namespace
{
bool Named(const CXmlElement* element, const char* name)
{
    return element && element->m_Name.IsSameAs(name, false);
}

// An attribute by its name ignoring case; empty when it is absent.
wxString Attribute(const CXmlElement* element, const char* name)
{
    return element->GetAttribute(name);
}

wxString TextOfBytes(const std::vector<unsigned char>& bytes)
{
    const char* data = reinterpret_cast<const char*>(bytes.data());
    wxString text = wxString::FromUTF8(data, bytes.size());
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8. A lone byte 0xE9, for
    // example, is then read as the Latin-1 letter "é".
    if (text.empty())
        text = wxString(data, wxConvISO8859_1, bytes.size());
    return text;
}
} // namespace

wxString CScriptLibrary::DefaultPath()
{
    return GetResourcesFolder() + wxFileName::GetPathSeparator() + wxS("js.dat");
}

std::shared_ptr<const CScriptLibrary> CScriptLibrary::Get()
{
    static std::mutex lock;
    static std::shared_ptr<const CScriptLibrary> cached;
    static wxString cachedPath;
    static wxDateTime cachedTime;
    static wxULongLong cachedSize;
    const wxString path = DefaultPath();
    wxFileName file(path);
    const bool exists = file.FileExists();
    const wxDateTime time = exists ? file.GetModificationTime() : wxDateTime();
    const wxULongLong size = exists ? file.GetSize() : wxULongLong(0);
    // Held during Load too, so threads that arrive together wait for one reading instead of each
    // doing its own.
    std::lock_guard<std::mutex> guard(lock);
    // A missing file has no valid time and size 0, and two invalid times count as equal, so the
    // failed library stays cached until the file appears. Validity is tested first because invalid
    // wxDateTime values may not be compared.
    if (cached && cachedPath == path && cachedSize == size &&
        ((!time.IsValid() && !cachedTime.IsValid()) || (time.IsValid() && cachedTime.IsValid() && time == cachedTime)))
        return cached;
    // A changed file gets a new object, so callers still holding the old pointer keep a library
    // that does not change under them.
    auto library = std::make_shared<CScriptLibrary>();
    library->Load(path);
    cached = library;
    cachedPath = path;
    // This time and size were taken before Load, so a file replaced during the reading differs
    // from them at the next call and is read again.
    cachedTime = time;
    cachedSize = size;
    return cached;
}

bool CScriptLibrary::Load(const wxString& path)
{
    m_arrEntries.clear();
    m_strError.clear();
    m_bMissing = false;
    if (!wxFileName::FileExists(path))
    {
        m_bMissing = true;
        m_strError = wxString::Format(_("Javascripts could not be loaded!\nMake sure the file %s exists."), path);
        return false;
    }
    wxFFile file(path, "rb");
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    if (length < 0)
        return false;
    // Tested on the length alone, before CXmlDocument is given the path. A file of exactly
    // MaxFileBytes still passes.
    if (static_cast<unsigned long long>(length) > MaxFileBytes)
    {
        m_strError = _("The script library is too large to be read.");
        return false;
    }
    file.Close();
    CXmlDocument document;
    document.Load(path);
    Parse(document.GetRawXML());
    // True means that the text went to Parse, not that it held scripts: without "JAVASCRIPT"
    // elements the list is simply empty.
    return true;
}

void CScriptLibrary::Parse(const wxString& raw)
{
    m_arrEntries.clear();
    // Line breaks and tabs mean nothing anywhere in the file.
    wxString text;
    text.reserve(raw.length());
    // A Base64 text wrapped over several lines becomes one run here; DecodeBase64 would refuse it
    // with its line breaks.
    for (const wxUniChar c : raw)
        if (c != '\r' && c != '\n' && c != '\t')
            text += c;
    CXmlDocument document;
    document.Parse(text);
    CXmlElement* root = &document.m_Root;
    for (CXmlElement* element : root->m_Children)
    {
        if (!Named(element, "JAVASCRIPT"))
            continue;
        if (m_arrEntries.size() >= MaxEntries)
            break;
        SScriptEntry entry;
        entry.m_strName = Attribute(element, "name");
        entry.m_strDescription = Attribute(element, "description");
        entry.m_strCopyright = Attribute(element, "copyright");
        entry.m_bUseDiv = Attribute(element, "usediv") == wxS("1");
        entry.m_strHeader = DecodeText(Attribute(element, "header"));
        entry.m_strCode = DecodeText(Attribute(element, "code"));
        for (CXmlElement* child : element->m_Children)
        {
            // Parameters and resources are capped separately. A "PARAM" past the limit falls
            // through to the next test, fails on its name and is ignored, while the script itself
            // is kept.
            if (Named(child, "PARAM") && entry.m_arrParameters.size() < MaxParameters)
            {
                SScriptParameter parameter;
                parameter.m_strName = Attribute(child, "name");
                parameter.m_strType = Attribute(child, "type");
                parameter.m_strVar = Attribute(child, "var");
                parameter.m_strValue = Attribute(child, "value");
                parameter.m_strEnum = Attribute(child, "enum");
                entry.m_arrParameters.push_back(parameter);
            }
            else if (Named(child, "RESOURCE") && entry.m_arrResources.size() < MaxParameters)
            {
                SScriptResource resource;
                resource.m_strName = Attribute(child, "name");
                wxString data = child->GetData();
                // Spaces around the data are not dropped by the filter above, and one of them
                // would make the strict decoding fail.
                data.Trim(true).Trim(false);
                if (DecodeBase64(data, resource.m_bytes) && !resource.m_bytes.empty())
                    entry.m_arrResources.push_back(std::move(resource));
            }
        }
        m_arrEntries.push_back(std::move(entry));
    }
}

// The result points into m_arrEntries, so it lasts only until the next Load or Parse or the end of
// the library. Callers keep the shared pointer from Get while they use it.
const SScriptEntry* CScriptLibrary::Find(const wxString& name) const
{
    for (const SScriptEntry& entry : m_arrEntries)
        if (entry.m_strName.IsSameAs(name, false))
            return &entry;
    return nullptr;
}

wxString CScriptLibrary::DecodeText(const wxString& text)
{
    std::vector<unsigned char> bytes;
    if (DecodeBase64(text, bytes) && !bytes.empty())
        return TextOfBytes(bytes);
    return text;
}

bool CScriptLibrary::DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes)
{
    // The output is emptied here and again on each later failure, so a false result comes with no
    // half-decoded bytes.
    bytes.clear();
    const size_t length = text.length();
    if (length == 0 || length % 4 != 0 || length > MaxFileBytes)
        return false;
    auto value = [](unsigned v) -> int {
        if (v >= 'A' && v <= 'Z')
            return int(v - 'A');
        if (v >= 'a' && v <= 'z')
            return int(v - 'a' + 26);
        if (v >= '0' && v <= '9')
            return int(v - '0' + 52);
        if (v == '+')
            return 62;
        if (v == '/')
            return 63;
        return -1;
    };
    bytes.reserve(length / 4 * 3);
    for (size_t i = 0; i < length; i += 4)
    {
        int quad[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j)
        {
            const unsigned c = text[i + j].GetValue();
            if (c == '=')
            {
                // Fill characters only at the very end, at most two.
                if (i + 4 != length || j < 2)
                    return bytes.clear(), false;
                ++padding;
                quad[j] = 0;
                continue;
            }
            if (padding)
                return bytes.clear(), false;
            quad[j] = value(c);
            if (quad[j] < 0)
                return bytes.clear(), false;
        }
        // Four 6-bit values make three bytes: "QUJD" gives 16, 20, 9 and 3, together 0x414243,
        // which is "ABC". With "QQ==" the padding is 2, so only the first byte, 0x41, is kept.
        const unsigned triple = (unsigned(quad[0]) << 18) | (unsigned(quad[1]) << 12) | (unsigned(quad[2]) << 6) |
                                unsigned(quad[3]);
        bytes.push_back(static_cast<unsigned char>(triple >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<unsigned char>((triple >> 8) & 0xFF));
        if (padding < 1)
            bytes.push_back(static_cast<unsigned char>(triple & 0xFF));
    }
    return true;
}

wxString CScriptLibrary::ResourceFileName(const wxString& name)
{
    wxString file = name;
    // wxNOT_FOUND is -1, so the larger result is the last separator of either kind, or -1 when
    // there is none: "img/a\b.js" becomes "b.js".
    const int slash = std::max(file.Find('/', true), file.Find('\\', true));
    if (slash != wxNOT_FOUND)
        file = file.Mid(slash + 1);
    if (!IsPlainFileName(file) || file.StartsWith(wxS(".")))
        return wxString();
    static const char* const pages[] = {"html", "htm", "xhtml", "shtml", "php", "phtml", "php3", "php4", "php5",
                                        "php7", "phps", "asp", "aspx", "htaccess"};
    // Lowered before the comparison, so "Index.PHP" is refused just like "index.php".
    const wxString extension = wxFileName(file).GetExt().Lower();
    for (const char* page : pages)
        if (extension == page)
            return wxString();
    return file;
}
