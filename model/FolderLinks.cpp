#include "model/FolderLinks.h"

#include "model/LinkForm.h"
#include "objects/BriselObject.h"

#include <vector>

CFolderLinks::CFolderLinks(const wxArrayString& writtenIn, const wxArrayString& goingTo)
    : m_writtenIn(writtenIn), m_goingTo(goingTo)
{
}

bool CFolderLinks::ReadPath(const wxArrayString& folder, const wxString& path, SPlace& place)
{
    place = SPlace();
    if (path.empty())
        return false;
    // Where the path leads, from the top of the site: the folders above the
    // top it climbs out of first, then the names of the folders below.
    place.folders = folder;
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
            if (place.folders.IsEmpty())
                ++place.above;
            else
                place.folders.RemoveAt(place.folders.GetCount() - 1);
            continue;
        }
        // "a//b" is no path the site writes: it is left as it is.
        if (step.empty())
            return false;
        place.folders.Add(step);
    }
    place.file = file;
    return true;
}

wxString CFolderLinks::WritePath(const SPlace& place, const wxArrayString& folder)
{
    // The same place seen from the folder.
    size_t common = 0;
    if (place.above == 0)
        while (common < place.folders.GetCount() && common < folder.GetCount() &&
               place.folders[common] == folder[common])
            ++common;
    wxString path;
    for (size_t i = common; i < folder.GetCount() + place.above; ++i)
        path << wxS("../");
    for (size_t i = common; i < place.folders.GetCount(); ++i)
        path << place.folders[i] << '/';
    if (!place.file.empty())
        path << place.file;
    else if (path.empty())
        path = wxS("./");
    return path;
}

bool CFolderLinks::RebasePath(const wxString& path, wxString& rebased) const
{
    SPlace place;
    if (!ReadPath(m_writtenIn, path, place))
        return false;
    rebased = WritePath(place, m_goingTo);
    return true;
}

namespace
{
// Whether address is a relative file address: not a page by its id, a web
// address or another scheme, an address from the server's root, an anchor
// or parameters of the page itself, nor code the server runs.
bool IsRelativeFileAddress(const wxString& address)
{
    return !address.empty() && !address.Contains(":") && !address.StartsWith("/") && !address.StartsWith("#") &&
           !address.StartsWith("?") && !address.Contains("<");
}

// The address with its path mapped.
bool MapAddressPath(const wxString& address, const CFolderLinks::PathMap& map, wxString& mapped)
{
    if (!IsRelativeFileAddress(address))
        return false;
    const size_t cut = address.find_first_of("?#");
    const wxString path = cut == wxString::npos ? address : address.Left(cut);
    wxString written;
    if (!map(path, written))
        return false;
    mapped = written + (cut == wxString::npos ? wxString() : address.Mid(cut));
    return true;
}
} // namespace

wxString CFolderLinks::MapLink(const wxString& link, const PathMap& map)
{
    if (link.empty())
        return link;
    // Read as the link editors read it: inside a popup or lightbox link too.
    CLinkForm form;
    form.Parse(link, wxString());
    if (form.m_nType != CLinkForm::TypeWebSite)
        return link;
    wxString mapped;
    if (!MapAddressPath(form.m_strAddress, map, mapped) || mapped == form.m_strAddress)
        return link;
    form.m_strAddress = mapped;
    return form.ComposeLink();
}

wxString CFolderLinks::MapPlainAddress(const wxString& address, const PathMap& map)
{
    wxString mapped;
    return MapAddressPath(address, map, mapped) ? mapped : address;
}

wxString CFolderLinks::Rebase(const wxString& link) const
{
    if (link.empty() || m_writtenIn == m_goingTo)
        return link;
    return MapLink(link, [this](const wxString& path, wxString& rebased) { return RebasePath(path, rebased); });
}

wxString CFolderLinks::MapAddress(const CBriselObject& /*object*/, const wxString& address, wxString& /*missing*/) const
{
    if (m_writtenIn == m_goingTo)
        return address;
    return MapPlainAddress(address, [this](const wxString& path, wxString& rebased) { return RebasePath(path, rebased); });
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
        // Within the project nothing is cleared.
        wxArrayString notes;
        object->MapSettings(*this, notes);
    }
    return changed;
}
