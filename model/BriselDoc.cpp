#include "model/BriselDoc.h"

#include "core/wxSerialize.h"

#include <wx/filename.h>

#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselDoc, wxDocument);

namespace
{
// Addresses the published site loads from elsewhere: kept as typed.
bool IsWebAddress(const wxString& text)
{
    static const char* const schemes[] = {"http://", "https://", "ftp://", "//"};
    for (const char* scheme : schemes)
    {
        if (text.Left(strlen(scheme)).IsSameAs(scheme, false))
            return true;
    }
    return false;
}

bool IsWordSeparator(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

int CBriselDoc::GetFileVersion(const wxSerialize& ar)
{
    const CBriselDoc* doc = static_cast<const CBriselDoc*>(ar.GetUserData());
    return doc ? doc->m_nFileVersion : CurrentFileVersion;
}

wxString CBriselDoc::GetProjectFolder() const
{
    const wxString file = GetFilename();
    if (file.empty())
        return wxString();
    wxFileName name(file);
    name.MakeAbsolute();
    return name.GetPath();
}

void CBriselDoc::SerializeFileName(wxSerialize& ar, wxString& path)
{
    const wxString folder = GetProjectFolder();
    if (ar.IsStoring())
    {
        wxString stored = path;
        if (!stored.empty() && !IsWebAddress(stored) && !folder.empty())
        {
            wxFileName name(stored);
            if (name.IsAbsolute() && name.MakeRelativeTo(folder))
                stored = name.GetFullPath(wxPATH_UNIX);
        }
        ar << stored;
        return;
    }

    wxString stored;
    if (!ar.ReadString(stored))
        return;
    if (stored.empty() || IsWebAddress(stored))
    {
        path = stored;
        return;
    }
    stored.Replace("\\", "/");
    wxFileName name(stored, wxPATH_UNIX);
    if (!folder.empty() && name.IsRelative(wxPATH_UNIX))
    {
        // No "~" expansion: a stored name is a plain path below the folder.
        if (name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, folder, wxPATH_UNIX))
            stored = name.GetFullPath(wxPATH_UNIX);
        else
            stored = folder + "/" + stored;
    }
    path = stored;
}

int ReplaceWithOptions(wxString& text, const wxString& find, const wxString& replace, bool wholeWord, bool matchCase)
{
    if (find.empty())
        return 0;
    const wxString haystack = matchCase ? text : text.Lower();
    const wxString needle = matchCase ? find : find.Lower();
    const size_t length = needle.length();

    wxString result;
    int count = 0;
    size_t copied = 0; // text before this index is in result
    size_t start = 0;
    for (;;)
    {
        const size_t pos = haystack.find(needle, start);
        if (pos == wxString::npos)
            break;
        if (wholeWord)
        {
            const bool blankBefore = pos == 0 || IsWordSeparator(haystack[pos - 1]);
            const bool blankAfter = pos + length >= haystack.length() || IsWordSeparator(haystack[pos + length]);
            if (!blankBefore || !blankAfter)
            {
                start = pos + 1;
                continue;
            }
        }
        result += text.Mid(copied, pos - copied);
        result += replace;
        copied = pos + length;
        start = copied;
        ++count;
    }
    if (count > 0)
    {
        result += text.Mid(copied);
        text = result;
    }
    return count;
}
