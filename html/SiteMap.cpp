// "sitemap.xml": the address of every page of the site with its last change,
// change frequency and priority, for search engines (Sitemaps protocol 0.9).
#include "model/BriselDoc.h"

#include "core/XmlDocument.h"
#include "model/SiteAddresses.h"
#include "html/SiteMapWords.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace
{
const int kChangeFrequencyCount = sitemap::kFrequencyCount;
const int kPriorityCount = sitemap::kPriorityCount;

// A page's change frequency and priority come from fixed lists; a value
// outside them is put right on the page itself.
void FixSiteMapSettings(CBriselPage& page)
{
    if (page.m_nSiteMapFrequency < 0 || page.m_nSiteMapFrequency >= kChangeFrequencyCount)
        page.m_nSiteMapFrequency = 0;
    if (page.m_nSiteMapPriority < 0 || page.m_nSiteMapPriority >= kPriorityCount)
        page.m_nSiteMapPriority = 5;
}

void AddUrl(CXmlDocument& xml, CXmlElement* root, const wxString& address, const wxDateTime& changed,
            CBriselPage& page)
{
    FixSiteMapSettings(page);
    CXmlElement* url = xml.AddElement(root, "url");
    xml.AddElement(url, "loc", address);
    // A page without a valid date has none to tell.
    if (changed.IsValid())
        xml.AddElement(url, "lastmod", changed.Format("%Y-%m-%d"));
    xml.AddElement(url, "changefreq", sitemap::FrequencyWord(page.m_nSiteMapFrequency));
    xml.AddElement(url, "priority", sitemap::PriorityText(page.m_nSiteMapPriority));
}

bool IsUnpublished(CBriselDoc& doc, CBriselPageItem* item)
{
    // The item or any folder or page above it marked not to be published.
    for (CBriselPageItem* node = item; node;)
    {
        if (node->m_Page.m_bDoNotPublish)
            return true;
        CBriselPageItem* parent = doc.GetParentItem(node);
        if (!parent || parent == node)
            break;
        node = parent;
    }
    return false;
}
} // namespace

void CBriselDoc::GenerateSiteMap(wxString& folder)
{
    if (!m_bGenerateSiteMap)
        return;
    CXmlDocument xml;
    xml.SetEncoding("UTF-8");
    xml.m_Root.m_Name = "urlset";
    xml.m_Root.SetAttribute("xmlns", "http://www.sitemaps.org/schemas/sitemap/0.9");
    xml.m_Root.RenderAttributes();

    AddSiteMapEntry(xml, &xml.m_Root, nullptr);
    for (CBriselPageItem* item : m_arrPageItems)
        AddSiteMapEntry(xml, &xml.m_Root, item);

    wxString error;
    if (!xml.Store(wxFileName(folder, "sitemap.xml").GetFullPath(), &error))
        wxLogWarning(_("The site map was not written: %s"), error);
}

void CBriselDoc::AddSiteMapEntry(CXmlDocument& xml, CXmlElement* root, CBriselPageItem* item)
{
    wxString base = m_strSiteURL;
    if (!base.EndsWith("/"))
        base += "/";

    if (!item)
    {
        // The site's own address stands for its home page, unless that
        // page is left out of the site map or not published at all.
        wxString home = "index";
        CBriselPageItem* index = FindPageName(home);
        if (index && index->IsPage() && !index->m_Page.m_bNotInSiteMap && !IsUnpublished(*this, index))
            AddUrl(xml, root, base, wxDateTime::Today(), index->m_Page);
        return;
    }

    // Depth first without recursion, so that a very deep site tree cannot
    // exhaust the stack; children in their order.
    std::vector<CBriselPageItem*> stack = {item};
    while (!stack.empty())
    {
        CBriselPageItem* node = stack.back();
        stack.pop_back();
        if (!node)
            continue;
        CBriselPage& page = node->m_Page;
        // A page or folder that is not published takes its whole branch
        // with it: the site map never names a file the site does not have.
        if (page.m_bDoNotPublish)
            continue;
        if (!node->IsFolder() && !page.m_bNotInSiteMap)
            AddUrl(xml, root, base + GetSitePath(*this, node, true), page.m_dtLastChange, page);
        stack.insert(stack.end(), node->m_arrChildren.rbegin(), node->m_arrChildren.rend());
    }
}
