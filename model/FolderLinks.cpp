#include "model/FolderLinks.h"

#include "model/LinkForm.h"
#include "objects/BriselObject.h"

#include <vector>

CFolderLinks::CFolderLinks(const wxArrayString& writtenIn, const wxArrayString& goingTo)
    : m_writtenIn(writtenIn), m_goingTo(goingTo)
{
}

bool CFolderLinks::RebasePath(const wxString& path, wxString& rebased) const
{
    if (path.empty())
        return false;
    // Where the path leads, from the top of the site: the folders above the
    // top it climbs out of first, then the names of the folders below.
    size_t above = 0;
    std::vector<wxString> folders(m_writtenIn.begin(), m_writtenIn.end());
    const wxArrayString steps = wxSplit(path, '/', '\0');
    wxString file = steps.Last();
    const size_t last = steps.GetCount() - 1;
    // A path that ends in "." or ".." names a folder, as one ending in "/".
    const size_t walked = file == "." || file == ".." ? steps.GetCount() : last;
    if (walked == steps.GetCount())
        file.clear();
    for (size_t i = 0; i < walked; ++i)
    {
        const wxString& step = steps[i];
        if (step == ".")
            continue;
        if (step == "..")
        {
            if (folders.empty())
                ++above;
            else
                folders.pop_back();
            continue;
        }
        // "a//b" is no path the site writes: it is left as it is.
        if (step.empty())
            return false;
        folders.push_back(step);
    }
    // The same place seen from the new page's folder.
    size_t common = 0;
    if (above == 0)
        while (common < folders.size() && common < m_goingTo.GetCount() && folders[common] == m_goingTo[common])
            ++common;
    std::vector<wxString> parts(m_goingTo.GetCount() - common + above, wxS(".."));
    parts.insert(parts.end(), folders.begin() + static_cast<long>(common), folders.end());
    rebased.clear();
    for (const wxString& part : parts)
        rebased << part << '/';
    if (!file.empty())
        rebased << file;
    else if (rebased.empty())
        rebased = wxS("./");
    return true;
}

wxString CFolderLinks::Rebase(const wxString& link) const
{
    if (link.empty() || m_writtenIn == m_goingTo)
        return link;
    // Read as the link editors read it: inside a popup or lightbox link too.
    CLinkForm form;
    form.Parse(link, wxString());
    const wxString address = form.m_strAddress;
    if (form.m_nType != CLinkForm::TypeWebSite || address.empty() || address.Contains(":") ||
        address.StartsWith("/") || address.StartsWith("#") || address.StartsWith("?"))
        return link;
    const size_t cut = address.find_first_of("?#");
    const wxString path = cut == wxString::npos ? address : address.Left(cut);
    wxString rebased;
    if (!RebasePath(path, rebased))
        return link;
    form.m_strAddress = rebased + (cut == wxString::npos ? wxString() : address.Mid(cut));
    return form.ComposeLink();
}

int CFolderLinks::Rebase(const std::vector<CBriselObject*>& objects) const
{
    int changed = 0;
    if (m_writtenIn == m_goingTo)
        return changed;
    for (CBriselObject* object : objects)
    {
        if (!object)
            continue;
        const int count = object->GetURLCount();
        for (int i = 0; i < count; ++i)
        {
            const wxString link = object->GetURL(i);
            wxString rebased = Rebase(link);
            if (rebased == link)
                continue;
            object->SetURL(i, rebased);
            ++changed;
        }
    }
    return changed;
}
