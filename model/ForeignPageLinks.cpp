#include "model/ForeignPageLinks.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/intl.h>

#include <algorithm>
#include <vector>

namespace
{
const wxString kPageLink = wxS("smartlink://page");
// A page link names its page by the five characters after the marker.
const size_t kIdDigits = 5;

void AddPages(const std::vector<CBriselPageItem*>& nodes, wxArrayString& path, std::vector<SForeignPage>& pages)
{
    for (const CBriselPageItem* node : nodes)
    {
        if (!node)
            continue;
        path.Add(node->m_strName);
        SForeignPage page;
        page.id = node->m_nPageID;
        page.path = path;
        page.folder = node->IsFolder();
        page.external = node->IsExternalFile();
        pages.push_back(page);
        AddPages(node->m_arrChildren, path, pages);
        path.RemoveAt(path.GetCount() - 1);
    }
}

bool SameKind(const CBriselPageItem& a, const SForeignPage& b)
{
    return a.IsFolder() == b.folder && a.IsExternalFile() == b.external;
}
} // namespace

CForeignPageLinks::CForeignPageLinks(CBriselDoc& source, CBriselDoc& site) : CForeignPageLinks(PagesOf(source), site)
{
    m_fromTemplate = true;
}

CForeignPageLinks::CForeignPageLinks(const std::vector<SForeignPage>& source, CBriselDoc& site)
    : m_site(site), m_fromTemplate(false)
{
    for (const SForeignPage& page : source)
        if (!page.path.IsEmpty())
            m_source.emplace(page.id, page);
}

std::vector<SForeignPage> CForeignPageLinks::PagesOf(CBriselDoc& doc)
{
    std::vector<SForeignPage> pages;
    wxArrayString path;
    AddPages(doc.m_arrPageItems, path, pages);
    return pages;
}

const SForeignPage* CForeignPageLinks::SourcePage(int sourceId) const
{
    const auto found = m_source.find(sourceId);
    return found == m_source.end() ? nullptr : &found->second;
}

void CForeignPageLinks::Bring(const CBriselPageItem* from, CBriselPageItem* here)
{
    if (from && here)
        m_brought[from->m_nPageID] = here->m_nPageID;
}

CBriselPageItem* CForeignPageLinks::PageHere(int sourceId) const
{
    const auto brought = m_brought.find(sourceId);
    if (brought != m_brought.end())
        return m_site.FindPageID(brought->second);
    const SForeignPage* from = SourcePage(sourceId);
    if (!from)
        return nullptr;
    // The same folders and name, compared as the site compares its names.
    const std::vector<CBriselPageItem*>* level = &m_site.m_arrPageItems;
    CBriselPageItem* found = nullptr;
    for (const wxString& step : from->path)
    {
        found = nullptr;
        for (CBriselPageItem* node : *level)
            if (node && node->m_strName.IsSameAs(step, false))
                found = node;
        if (!found)
            break;
        level = &found->m_arrChildren;
    }
    if (found && SameKind(*found, *from))
        return found;
    // Page names are unique over the whole site: the page of that name
    // stands in another folder here.
    wxString name = from->path.Last();
    found = m_site.FindPageName(name);
    return found && SameKind(*found, *from) ? found : nullptr;
}

wxString CForeignPageLinks::MapLink(const wxString& link, wxString& missing) const
{
    wxString mapped;
    size_t from = 0;
    for (;;)
    {
        const size_t at = link.find(kPageLink, from);
        if (at == wxString::npos)
            break;
        const size_t digits = at + kPageLink.length();
        size_t end = digits;
        int id = 0;
        while (end < link.length() && end < digits + kIdDigits && link[end] >= '0' && link[end] <= '9')
        {
            id = id * 10 + static_cast<int>(link[end].GetValue() - '0');
            ++end;
        }
        CBriselPageItem* here = PageHere(id);
        if (!here)
        {
            const SForeignPage* source = SourcePage(id);
            missing = source ? source->path.Last() : wxString();
            return wxString();
        }
        mapped += link.substr(from, at - from);
        mapped += wxString::Format("%s%05d", kPageLink, here->m_nPageID);
        // The five characters of the id are the id, digits or not.
        from = std::min(link.length(), digits + kIdDigits);
    }
    mapped += link.substr(from);
    return mapped;
}

wxArrayString CForeignPageLinks::MapLinks(CBriselPageItem& page)
{
    return MapLinks(page.m_Page.m_arrObjects);
}

wxArrayString CForeignPageLinks::MapLinks(const std::vector<CBriselObject*>& objects)
{
    wxArrayString cleared;
    for (CBriselObject* object : objects)
    {
        if (!object)
            continue;
        // From the last link on: a text whose link is cleared has one link
        // less, and the links before it keep their places.
        std::vector<wxString> lines;
        for (int i = object->GetURLCount() - 1; i >= 0; --i)
        {
            const wxString link = object->GetURL(i);
            if (!link.Contains(kPageLink))
                continue;
            wxString missing;
            wxString mapped = MapLink(link, missing);
            if (mapped == link)
                continue;
            if (mapped.empty())
            {
                const wxString item = object->GetURLItemName(i);
                const wxString what =
                    item.empty() ? wxString::Format(_("Link %d of \"%s\""), i + 1, object->m_strID)
                                 : wxString::Format(_("The item \"%s\" of \"%s\""), item, object->m_strID);
                if (!missing.empty())
                    lines.push_back(wxString::Format(_("%s went to the page '%s'."), what, missing));
                else if (m_fromTemplate)
                    lines.push_back(wxString::Format(_("%s went to a page its template no longer has."), what));
                else
                    lines.push_back(wxString::Format(_("%s went to a page its project no longer has."), what));
            }
            object->SetURL(i, mapped);
        }
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            cleared.Add(*line);
    }
    return cleared;
}
