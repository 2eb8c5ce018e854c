// Files of page objects: their own assets, the local files their links point
// to, publishing both; global replace; and the neutral defaults of the
// optional operations, so that every caller may ask every kind.
#include "objects/BriselObject.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/KindDescriptor.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cwchar>
#include <string>

int CBriselObject::GetAssetCount()
{
    int count = 0;
    for (const wxString* field : m_FileFields.m_fields)
        if (!field->empty())
            ++count;
    return count;
}

namespace
{
// The index-th of the fields that name a file, or null.
wxString* NamingField(const std::vector<wxString*>& fields, int index)
{
    for (wxString* field : fields)
        if (!field->empty() && index-- == 0)
            return field;
    return nullptr;
}
} // namespace

wxString CBriselObject::GetAssetFileName(int index)
{
    const wxString* field = NamingField(m_FileFields.m_fields, index);
    return field ? *field : wxString();
}

void CBriselObject::SetAssetFileName(int index, wxString& file)
{
    wxString* field = NamingField(m_FileFields.m_fields, index);
    if (!field)
        return;
    *field = file;
    if (m_FileFields.m_reload)
        m_FileFields.m_reload();
    m_bAssetsModified = true;
}

void CBriselObject::TakeFileFields(std::initializer_list<wxString*> fields, std::function<void()> reload)
{
    m_FileFields.m_fields.assign(fields.begin(), fields.end());
    m_FileFields.m_reload = std::move(reload);
}

void CBriselObject::SetModifiedAssets(bool modified)
{
    m_bAssetsModified = modified;
    m_bFilesModified = modified;
}

bool CBriselObject::UsesFileName(wxString& name)
{
    const int count = GetAssetCount();
    for (int i = 0; i < count; ++i)
    {
        if (StripFileName(GetAssetFileName(i)) == name)
            return true;
    }
    wxArrayString resources;
    IncludeResource(resources);
    return resources.Index(name, true) != wxNOT_FOUND;
}

int CBriselObject::GetURLCount()
{
    return 0;
}

wxString CBriselObject::GetURL(int /*index*/)
{
    return wxString();
}

void CBriselObject::SetURL(int /*index*/, wxString& /*url*/)
{
}

wxString CBriselObject::GetURLItemName(int /*index*/)
{
    return wxString();
}

wxString CBriselObject::GetURLRowName(int /*index*/)
{
    return wxString();
}

wxString CBriselObject::DescribeURL(int index)
{
    const wxString row = GetURLRowName(index);
    const wxString item = GetURLItemName(index);
    if (!row.empty() && !item.empty())
        return wxString::Format(_("The entry \"%s\" of the %s of \"%s\""), item, wxGetTranslation(row), m_strID);
    if (!row.empty())
        return wxString::Format(_("The %s of \"%s\""), wxGetTranslation(row), m_strID);
    if (!item.empty())
        return wxString::Format(_("The item \"%s\" of \"%s\""), item, m_strID);
    return wxString::Format(_("Link %d of \"%s\""), index + 1, m_strID);
}

wxArrayString CBriselObject::ListLinksToMissingPages()
{
    wxArrayString lines;
    if (!m_pDoc)
        return lines;
    const int count = GetURLCount();
    for (int i = 0; i < count; ++i)
    {
        wxString link = GetURL(i);
        if (!link.Contains(wxS("smartlink://page")) || m_pDoc->FindPageNameFromURL(link))
            continue;
        if (GetURLRowName(i).empty() && !GetURLItemName(i).empty())
            lines.Add(wxString::Format(_("The item \"%s\" of \"%s\" links to a page that no longer exists."),
                                       GetURLItemName(i), m_strID));
        else
            lines.Add(wxString::Format(_("%s names a page that no longer exists."), DescribeURL(i)));
    }
    return lines;
}

wxString CBriselObject::GetCustomStyle()
{
    return wxString();
}

wxString CBriselObject::GetInsideTag()
{
    return wxString();
}

void CBriselObject::IncludeResource(wxArrayString& /*files*/)
{
}

bool CBriselObject::IncludeTheme()
{
    return false;
}

wxString CBriselObject::GetTheme()
{
    return wxString();
}

void CBriselObject::ResetUniqueName()
{
}

void CBriselObject::GetGeneratedImageNames(wxArrayString& /*names*/)
{
}

bool CBriselObject::CopyObjectSpecificFiles(wxString& /*folder*/, bool /*force*/)
{
    return true;
}

bool CBriselObject::IsServerCode(const wxString& html)
{
    return html.Contains(wxS("<?")) || html.Contains(wxS("<%"));
}

wxString CBriselObject::ShortCode(const wxString& html)
{
    // Enough of the code to tell what it is; the lines keep their breaks.
    const size_t most = 400;
    wxString code = html;
    code.Trim(true).Trim(false);
    if (code.length() > most)
        code = code.Left(most) + wxS("...");
    return code;
}

void CBriselObject::ListOutsideContent(const wxString& /*projectFolder*/, wxArrayString& lines)
{
    for (const wxString* html : {&m_strBeforeTag, &m_strInsideTag, &m_strAfterTag})
    {
        if (IsServerCode(*html))
            lines.Add(wxString::Format(_("Object HTML of \"%s\", code that runs on the web server:"), m_strID) +
                      wxS("\n") + ShortCode(*html));
    }
}

wxString CBriselObject::GetHTMLCode(bool publish)
{
    CPageBuffer html;
    WriteHTMLCode(html, publish);
    return html.ToString();
}

void CBriselObject::WriteHTMLCode(CPageBuffer& /*out*/, bool /*publish*/)
{
}

wxString CBriselObject::GetPageHtml(int /*place*/)
{
    return wxString();
}

void CBriselObject::GetStyleClasses(wxArrayString& /*classes*/)
{
}

void CBriselObject::TakeLayoutRect(const wxRect& rect, bool /*isDefault*/)
{
    m_rect = rect;
}

CBriselObject::PagePlacement CBriselObject::GetPagePlacement(bool /*centeredPage*/)
{
    return PlacedByLayout;
}

void CBriselObject::AppendCSS(CPageBuffer& out)
{
    out += GetCSS();
}

wxString CBriselObject::GetBeforeStylesHTML()
{
    return wxString();
}

wxString CBriselObject::GetHeaderHTML()
{
    return wxString();
}

wxString CBriselObject::GetStartofPageHTML()
{
    return wxString();
}

wxString CBriselObject::GetCSS()
{
    return wxString();
}

// ---- Publishing files ---------------------------------------------------------

namespace
{
const wxString kFileScheme = "file://";
const wxString kSmartLinkScheme = "smartlink://";

// A publish sub-folder of the settings that stays below the publish folder.
bool IsPlainSubFolder(const wxString& folder)
{
    if (folder.empty())
        return true;
    if (folder.StartsWith("/") || folder.StartsWith("\\"))
        return false;
    for (const wxString& part : wxSplit(folder, '/', '\0'))
    {
        if (part == ".." || part.Contains("\\"))
            return false;
    }
    return true;
}

// The file a project names, as a path to copy from. Web addresses are never
// local files. A relative name is found in the project's folder, never in
// the program's working folder, and "~" is not expanded. Only an existing
// regular file counts, so a named pipe or a device is never read.
bool ResolveLocalFile(CBriselDoc* doc, const wxString& name, wxString& path)
{
    if (name.empty() || IsURL(name))
        return false;
    wxFileName file(name);
    if (!file.IsAbsolute())
    {
        const wxString folder = doc ? doc->GetProjectFolder() : wxString();
        if (folder.empty())
            return false;
        file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, folder);
    }
    path = file.GetFullPath();
    return wxFileName::FileExists(path);
}

// Whether two paths name the same file (publishing into the folder the
// files already lie in must not truncate them).
bool IsSameFile(const wxString& first, const wxString& second)
{
    wxStructStat a;
    wxStructStat b;
    if (wxStat(first, &a) != 0 || wxStat(second, &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Copies source to folder/subFolder/(its name), overwriting; whether the
// file is there afterwards.
bool CopyIntoFolder(const wxString& source, const wxString& folder, const wxString& subFolder, bool createFolder)
{
    const wxString name = StripFileName(source);
    if (!IsPlainFileName(name) || !IsPlainSubFolder(subFolder))
        return false;
    wxFileName target(folder, wxEmptyString);
    if (!subFolder.empty())
    {
        for (const wxString& part : wxSplit(subFolder, '/', '\0'))
        {
            if (!part.empty() && part != ".")
                target.AppendDir(part);
        }
    }
    if (createFolder && !MakeSureDirectoryPathExists(target.GetPath()))
        return false;
    target.SetFullName(name);
    const wxString targetPath = target.GetFullPath();
    if (IsSameFile(source, targetPath))
        return true;
    // Only a regular file: a pipe or a device named by the project is refused.
    return CopyRegularFile(source, targetPath);
}

// Where a link of HTML text starts: inside a double-quoted attribute value
// of a tag, as the program's HTML writers put links. The same letters typed
// as visible text are no link.
bool IsInAttributeValue(const wxString& html, size_t position)
{
    if (position == 0)
        return false;
    const size_t quote = html.rfind('"', position - 1);
    if (quote == wxString::npos || quote == 0)
        return false;
    size_t before = quote;
    while (before > 0 && html[before - 1] == ' ')
        --before;
    if (before == 0 || html[before - 1] != '=')
        return false;
    for (size_t i = quote + 1; i < position; ++i)
    {
        if (html[i] == '<' || html[i] == '>')
            return false;
    }
    const size_t open = html.rfind('<', quote);
    const size_t close = html.rfind('>', quote);
    return open != wxString::npos && (close == wxString::npos || close < open);
}

// The end (a double quote) of the link of HTML text starting at position,
// or npos when the text holds no such link there.
size_t LinkEnd(const wxString& html, size_t position)
{
    const size_t end = html.find('"', position);
    if (end == wxString::npos)
        return wxString::npos;
    for (size_t i = position; i < end; ++i)
    {
        if (html[i] == '<' || html[i] == '>')
            return wxString::npos;
    }
    return end;
}

// "./", the publish sub-folder of path's type and "/" when there is one.
wxString PublishedFolderPrefix(const wxString& path)
{
    wxString prefix = "./";
    const wxString subFolder = CBriselApp::GetPublishSubFolder(path);
    if (!subFolder.empty())
    {
        prefix += subFolder;
        if (!subFolder.EndsWith("/"))
            prefix += "/";
    }
    return prefix;
}
} // namespace

bool CBriselObject::PublishFile(wxString& folder, const wxString& file)
{
    wxString source;
    if (IsURL(file) || !ResolveLocalFile(m_pDoc, file, source))
        return true;
    const wxString subFolder = PrepareImagesFolder(folder, source);
    return CopyIntoFolder(source, folder, subFolder, false);
}

bool CBriselObject::CopyObjectSpecificEventFiles(wxString& folder)
{
    // The "SetImage" script names the picture by its publish folder and
    // name, so the picture is published like one of the object's own files.
    bool copied = true;
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const CEventEx& event = m_arrEvents[i];
        if (event.m_nAction != CEventEx::ActionSetImage || event.m_strValue.empty() || IsURL(event.m_strValue))
            continue;
        wxString source;
        if (!ResolveLocalFile(m_pDoc, event.m_strValue, source))
        {
            copied = false;
            continue;
        }
        const wxString subFolder = PrepareImagesFolder(folder, source);
        copied = CopyIntoFolder(source, folder, subFolder, false) && copied;
    }
    return copied;
}

namespace
{
// Whether the link at start is a quoted argument of a script call (the
// popup and lightbox calls) rather than the attribute's whole value.
bool IsScriptArgument(const wxString& html, size_t start)
{
    return start > 0 && html[start - 1] == '\'';
}
} // namespace

void CBriselObject::CopyLinkedFile(wxString& folder, wxString& link)
{
    const wxString target = ExtractURL(link);
    const int scheme = target.Find(kFileScheme);
    if (scheme == wxNOT_FOUND)
        return;
    wxString source;
    if (!ResolveLocalFile(m_pDoc, target.Mid(static_cast<size_t>(scheme) + kFileScheme.length()), source))
        return;
    CopyIntoFolder(source, folder, CBriselApp::GetPublishSubFolder(source), true);
}

void CBriselObject::CopyLinkedFiles(wxString& html, wxString& folder)
{
    size_t position = 0;
    for (;;)
    {
        const size_t start = html.find(kFileScheme, position);
        if (start == wxString::npos)
            return;
        if (!IsInAttributeValue(html, start))
        {
            position = start + kFileScheme.length();
            continue;
        }
        const size_t end = LinkEnd(html, start);
        if (end == wxString::npos)
        {
            if (html.find('"', start) == wxString::npos)
                return; // no attribute value is closed after this point
            position = start + kFileScheme.length();
            continue;
        }
        // A link inside a script call ends at its closing single quote; a
        // link that is the attribute's whole value may hold one in its name.
        wxString link = html.Mid(start, end - start);
        if (IsScriptArgument(html, start))
            link = link.BeforeFirst('\'');
        CopyLinkedFile(folder, link);
        position = end + 1;
    }
}

namespace
{
// Whether text holds the scheme ("name://"), found at its colons: the
// library's search for a character is much faster than a search for a
// word over a written text, which holds colons only here and there.
bool ContainsScheme(const wxString& text, const wxString& scheme)
{
    const std::wstring& characters = text.ToStdWstring();
    const std::wstring& wanted = scheme.ToStdWstring();
    const size_t colon = wanted.find(L':');
    if (colon == std::wstring::npos)
        return characters.find(wanted) != std::wstring::npos;
    const wchar_t* const begin = characters.data();
    const wchar_t* const end = begin + characters.size();
    for (const wchar_t* at = begin + std::min(colon, characters.size());
         (at = std::wmemchr(at, L':', static_cast<size_t>(end - at))); ++at)
    {
        // The whole scheme is compared only where the colon has the
        // scheme's next characters ("//") behind it.
        const size_t after = wanted.size() - colon - 1;
        if (static_cast<size_t>(end - at) <= after)
            break;
        bool follows = true;
        for (size_t k = 1; k <= after && k <= 2 && follows; ++k)
            follows = at[k] == wanted[colon + k];
        const size_t position = static_cast<size_t>(at - begin) - colon;
        if (follows && characters.compare(position, wanted.size(), wanted) == 0)
            return true;
    }
    return false;
}
} // namespace

void CBriselObject::ReplaceFileLinks(wxString& html, bool smartLinks)
{
    const wxString& marker = smartLinks ? kSmartLinkScheme : kFileScheme;
    if (!ContainsScheme(html, marker))
        return;
    wxString result;
    size_t position = 0;
    for (;;)
    {
        const size_t start = html.find(marker, position);
        const size_t end = start == wxString::npos || !IsInAttributeValue(html, start) ? wxString::npos
                                                                                         : LinkEnd(html, start);
        if (start == wxString::npos)
        {
            result += html.Mid(position);
            break;
        }
        if (end == wxString::npos)
        {
            // Not a link: copied as it stands.
            result += html.Mid(position, start + marker.length() - position);
            position = start + marker.length();
            continue;
        }
        result += html.Mid(position, start - position);
        wxString link = html.Mid(start, end - start);
        position = end + 1;
        if (smartLinks && IsScriptArgument(html, start))
        {
            // An argument of a popup or lightbox call in a "javascript:"
            // address, resolved as such.
            wxString call = wxS("javascript:") + link;
            result += GetURLFromSmartLink(call).Mid(11);
        }
        else if (smartLinks)
        {
            result += GetURLFromSmartLink(link);
        }
        else if (!link.Contains("/"))
        {
            result += link;
        }
        else
        {
            // The file's path becomes its published place; further arguments
            // of a script call after the file name stay as they are.
            const size_t quote = IsScriptArgument(html, start) ? link.find('\'') : wxString::npos;
            const wxString path = quote == wxString::npos ? link : link.Left(quote);
            const wxString rest = quote == wxString::npos ? wxString() : link.Mid(quote);
            result += PublishedFolderPrefix(path) + path.AfterLast('/') + rest;
        }
        result += "\"";
    }
    html = result;
}

wxString CBriselObject::GetRealURL(wxString& link)
{
    const int scheme = link.Find(kFileScheme);
    if (scheme == wxNOT_FOUND)
        return GetURLFromSmartLink(link);
    const size_t last = link.rfind('/');
    const size_t first = static_cast<size_t>(scheme);
    const wxString oldPrefix = link.Mid(first, last - first + 1);
    const wxString newPrefix = PublishedFolderPrefix(ExtractURL(link));
    wxString result = link;
    result.Replace(oldPrefix, newPrefix, true);
    return result;
}

bool CBriselObject::IsCurrentPage(wxString& link)
{
    if (!m_pDoc || !m_pPageItem)
        return false;
    CBriselPageItem* item = m_pDoc->FindPageNameFromURL(link);
    return item != nullptr && item == m_pPageItem;
}

// ---- Local files among the links -------------------------------------------------

namespace
{
// The index among all links of the n-th link to a local file, or -1.
int LocalLinkIndex(CBriselObject& object, int n)
{
    if (n < 0)
        return -1;
    const int count = object.GetURLCount();
    for (int i = 0; i < count; ++i)
    {
        if (!object.GetURL(i).Contains(kFileScheme))
            continue;
        if (n == 0)
            return i;
        --n;
    }
    return -1;
}
} // namespace

int CBriselObject::GetAssetCountEx()
{
    int local = 0;
    const int count = GetURLCount();
    for (int i = 0; i < count; ++i)
    {
        if (GetURL(i).Contains(kFileScheme))
            ++local;
    }
    return local;
}

wxString CBriselObject::GetAssetFileNameEx(int n)
{
    const int index = LocalLinkIndex(*this, n);
    if (index < 0)
        return wxString();
    return GetLinkedFile(GetURL(index));
}

void CBriselObject::SetAssetFileNameEx(int n, wxString file)
{
    const int index = LocalLinkIndex(*this, n);
    if (index >= 0)
    {
        wxString link = GetURL(index);
        UpdateLinkedFile(link, file);
        SetURL(index, link);
    }
    m_bAssetsModified = true;
}

void CBriselObject::ListFilesTaken(wxArrayString& files)
{
    if (Kind().filesListedAsItems)
        return;
    auto add = [&files](const wxString& file) {
        if (!file.empty() && !IsURL(file) && files.Index(file) == wxNOT_FOUND)
            files.Add(file);
    };
    const int count = GetAssetCount();
    for (int i = 0; i < count; ++i)
        add(GetAssetFileName(i));
    const int links = GetURLCount();
    for (int i = 0; i < links; ++i)
    {
        const wxString link = GetURL(i);
        if (link.Contains(kFileScheme))
            add(GetLinkedFile(link));
    }
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        if (m_arrEvents[i].m_nAction == CEventEx::ActionSetImage)
            add(m_arrEvents[i].m_strValue);
    }
}

int CBriselObject::CountFileFields(std::initializer_list<const wxString*> fields)
{
    int count = 0;
    for (const wxString* field : fields)
    {
        if (!field->empty())
            ++count;
    }
    return count;
}

wxString* CBriselObject::FileFieldAt(std::initializer_list<wxString*> fields, int index)
{
    if (index < 0)
        return nullptr;
    for (wxString* field : fields)
    {
        if (field->empty())
            continue;
        if (index == 0)
            return field;
        --index;
    }
    return nullptr;
}

// ---- Global replace ------------------------------------------------------------

namespace
{
// Colours are equal when both are unset, or both set with the same red,
// green, blue and alpha.
bool SameColour(const wxColour& a, const wxColour& b)
{
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}
} // namespace

void CBriselObject::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    ReplaceColorHelper(m_colText, oldColour, newColour, kind, 4);
    ReplaceColorHelper(m_colFill, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colFill2, oldColour, newColour, kind, 1);
    ReplaceColorHelper(m_colBorder, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_colImageShadow, oldColour, newColour, kind, 3);
    if (SameColour(m_colShadow, oldColour) && (kind == 0 || kind == 3))
    {
        m_colShadow = newColour;
        // The cached shadow was rendered in the old colour.
        DestroyBoxShadow();
    }
}

void CBriselObject::ReplaceColorHelper(wxColour& colour, wxColour oldColour, wxColour newColour, int kind,
                                       int fieldKind)
{
    if (SameColour(colour, oldColour) && (kind == 0 || kind == fieldKind))
        colour = newColour;
}

void CBriselObject::ReplaceFontName(wxString& oldName, wxString& newName)
{
    if (m_strFontFamily == oldName)
        m_strFontFamily = newName;
}

void CBriselObject::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_nFontSize == oldSize)
        m_nFontSize = newSize;
}

void CBriselObject::ReplaceText(wxString& /*find*/, wxString& /*replace*/, bool /*matchCase*/, bool /*wholeWord*/)
{
}

void CBriselObject::ReplaceURL(wxString& oldText, wxString& newText)
{
    if (oldText.empty())
        return;
    const int count = GetURLCount();
    for (int i = 0; i < count; ++i)
    {
        wxString url = GetURL(i);
        if (!url.Contains(oldText))
            continue;
        url.Replace(oldText, newText, true);
        SetURL(i, url);
    }
}

void CBriselObject::ReplaceFileName(wxString& oldName, wxString& newName)
{
    const int count = GetAssetCount();
    for (int i = 0; i < count; ++i)
    {
        if (GetAssetFileName(i) == oldName)
            SetAssetFileName(i, newName);
    }
}
