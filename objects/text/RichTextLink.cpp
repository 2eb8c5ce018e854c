/*
 * Converts a link between five separate strings and the one URL string of wxTextAttr. Writing runs
 * from ApplyTo through Pack to SetURL, reading from FromAttributes through GetURL to Unpack. Both
 * directions rely on the same field order.
 */
#include "objects/text/RichTextLink.h"

#include <wx/textctrl.h>

namespace
{
wxString WithoutSeparator(const wxString& field)
{
    if (field.find(CRichTextLink::Separator) == wxString::npos)
        return field;
    wxString clean = field;
    clean.Replace(wxString(CRichTextLink::Separator), wxEmptyString);
    return clean;
}
} // namespace

CRichTextLink::CRichTextLink(const wxString& url, const wxString& target, const wxString& title,
                             const wxString& className, const wxString& html)
    : m_strURL(url), m_strTarget(target), m_strTitle(title), m_strClass(className), m_strHtml(html)
{
}

CRichTextLink CRichTextLink::FromAttributes(const wxTextAttr& attr)
{
    if (!attr.HasURL())
        return CRichTextLink();
    return Unpack(attr.GetURL());
}

CRichTextLink CRichTextLink::Unpack(const wxString& stored)
{
    CRichTextLink link;
    // A field is known only by its position, so this order must match Pack's.
    wxString* fields[] = {&link.m_strURL, &link.m_strTarget, &link.m_strTitle, &link.m_strClass, &link.m_strHtml};
    size_t field = 0;
    size_t start = 0;
    for (;;)
    {
        const size_t end = stored.find(Separator, start);
        // Anything after a fifth separator belongs to the last field.
        if (end == wxString::npos || field == 4)
        {
            // A bare address ends here on the first pass, leaving the other four fields empty.
            fields[field]->assign(stored, start, wxString::npos);
            if (end != wxString::npos)
                *fields[field] = WithoutSeparator(*fields[field]);
            break;
        }
        fields[field++]->assign(stored, start, end - start);
        start = end + 1;
    }
    return link;
}

wxString CRichTextLink::Pack() const
{
    const wxString url = WithoutSeparator(m_strURL);
    // Tested after stripping, so an address of nothing but separators also counts as no link.
    if (url.empty())
        return wxString();
    if (m_strTarget.empty() && m_strTitle.empty() && m_strClass.empty() && m_strHtml.empty())
        return url;
    wxString stored = url;
    // Empty fields keep their separator: address "a" with title "t" gives "a", two separators,
    // "t", two separators.
    for (const wxString* field : {&m_strTarget, &m_strTitle, &m_strClass, &m_strHtml})
    {
        stored += Separator;
        stored += WithoutSeparator(*field);
    }
    return stored;
}

void CRichTextLink::ApplyTo(wxTextAttr& attr) const
{
    const wxString stored = Pack();
    if (stored.empty())
    {
        attr.SetURL(wxEmptyString);
        // SetURL switches the URL flag on even for an empty string, so the flag is cleared after
        // it.
        attr.RemoveFlag(wxTEXT_ATTR_URL);
    }
    else
    {
        attr.SetURL(stored);
    }
}

bool CRichTextLink::HasLink(const wxTextAttr& attr)
{
    // The address is the stored text up to the first separator.
    if (!attr.HasURL())
        return false;
    const wxString& stored = attr.GetURL();
    // A leading separator means an empty address, which Unpack would also yield.
    return !stored.empty() && stored[0] != Separator;
}

bool CRichTextLink::operator==(const CRichTextLink& other) const
{
    return m_strURL == other.m_strURL && m_strTarget == other.m_strTarget && m_strTitle == other.m_strTitle &&
           m_strClass == other.m_strClass && m_strHtml == other.m_strHtml;
}
