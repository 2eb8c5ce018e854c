#include "core/LinkHelpers.h"

#include "core/StringHelpers.h"

namespace
{
const wxString kPopupCall = "javascript:popupwnd(";
const wxString kLightboxCall = "javascript:displaylightbox(";
const wxString kFileScheme = "file://";

// The popup-window call written by the link editor has the address, six
// window switches and four sizes.
const int kPopupArgumentCount = 11;

// Replaces the first argument of the call that starts at start (the index just
// past the opening quote of that argument) with "file://" + path.
wxString ReplaceFirstArgument(const wxString& link, size_t start, const wxString& path)
{
    wxString result = link.Left(start) + kFileScheme + path;
    if (start < link.length())
    {
        size_t close = link.find('\'', start);
        if (close != wxString::npos)
            result += link.Mid(close);
    }
    return result;
}
} // namespace

bool IsURL(const wxString& text)
{
    static const char* const prefixes[] = {"http://", "https://", "ftp://", "//"};
    for (const char* prefix : prefixes)
    {
        const wxString start = text.Left(strlen(prefix));
        if (start.IsSameAs(prefix, false))
            return true;
    }
    return false;
}

wxString ExtractURL(const wxString& link)
{
    wxString result = link;

    int pos = result.Find(kPopupCall);
    if (pos != wxNOT_FOUND)
    {
        wxString arguments = result.Mid(static_cast<size_t>(pos) + kPopupCall.length());
        wxArrayString parts;
        if (Split(arguments, ",", parts) == kPopupArgumentCount)
            result = parts[0];
    }

    pos = result.Find(kLightboxCall);
    if (pos != wxNOT_FOUND)
    {
        wxString arguments = result.Mid(static_cast<size_t>(pos) + kLightboxCall.length());
        wxString trimmed = arguments;
        trimmed.Trim(false);
        size_t close = trimmed.StartsWith("'") ? trimmed.find('\'', 1) : wxString::npos;
        if (close != wxString::npos)
        {
            // A quoted address ends at its closing quote, so commas inside it and
            // the call's ")" after a single argument stay out of the result.
            result = trimmed.Mid(1, close - 1);
            result.Trim(true);
            result.Trim(false);
        }
        else
        {
            wxArrayString parts;
            if (Split(arguments, ",", parts) >= 1)
                result = parts[0];
        }
    }
    return result;
}

wxString GetLinkedFile(const wxString& link)
{
    const wxString target = ExtractURL(link);
    int pos = target.Find(kFileScheme);
    if (pos == wxNOT_FOUND)
        return wxEmptyString;
    return target.Mid(static_cast<size_t>(pos) + kFileScheme.length());
}

void UpdateLinkedFile(wxString& link, const wxString& path)
{
    int pos = link.Find(kPopupCall);
    if (pos != wxNOT_FOUND)
    {
        link = ReplaceFirstArgument(link, static_cast<size_t>(pos) + kPopupCall.length() + 1, path);
        return;
    }
    pos = link.Find(kLightboxCall);
    if (pos != wxNOT_FOUND)
    {
        link = ReplaceFirstArgument(link, static_cast<size_t>(pos) + kLightboxCall.length() + 1, path);
        return;
    }
    link = kFileScheme + path;
}
