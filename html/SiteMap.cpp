// "sitemap.xml": the address of every page of the site with its last change,
// change frequency and priority, for search engines (Sitemaps protocol 0.9).
#include "model/BriselDoc.h"

#include "core/XmlDocument.h"
#include "html/SiteAddresses.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace
{
const char* const kChangeFrequencies[] = {"always", "hourly", "daily", "weekly", "monthly", "yearly", "never"};
const int kChangeFrequencyCount = 7;
const char* const kPriorities[] = {"1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1", "0"};
const int kPriorityCount = 11;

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
    xml.AddElement(url, "changefreq", kChangeFrequencies[page.m_nSiteMapFrequency]);
    xml.AddElement(url, "priority", kPriorities[page.m_nSiteMapPriority]);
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
        // The site's own address stands for its home page.
        wxString home = "index";
        if (CBriselPageItem* index = FindPageName(home))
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
        if (!node->IsFolder() && !page.m_bNotInSiteMap)
            AddUrl(xml, root, base + GetSitePath(*this, node, true), page.m_dtLastChange, page);
        stack.insert(stack.end(), node->m_arrChildren.rbegin(), node->m_arrChildren.rend());
    }
}
