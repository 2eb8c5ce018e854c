/*
 * Turns a channel and its entries into RSS text, writes that text to disk, and works out the
 * addresses and the file name a feed is published under. GenerateRssFeed builds an XML tree and
 * WriteRssFeed stores its text through the atomic writer. The address functions share one base,
 * the channel link without its final slashes, and join folder and path to it. DecideFeedFileName
 * keeps no state: it replays the naming of the whole folder at each call, so the answers agree as
 * long as the pages and objects do not change in between.
 */
#include "objects/feed/FeedWriter.h"

#include "core/AtomicFileWriter.h"
#include "core/CharsetTables.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/HttpHelpers.h"
#include "core/XmlDocument.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/blog/WebBlog.h"
#include "objects/feed/WebRssFeed.h"

#include <algorithm>
#include <functional>
#include <map>

namespace
{
// The text without NUL characters, which XML cannot hold (the escape would
// stop at the first).
wxString WithoutNul(const wxString& text)
{
    if (text.find(wxUniChar(0)) == wxString::npos)
        return text;
    wxString kept;
    for (wxUniChar c : text)
        if (c != 0)
            kept += c;
    return kept;
}

void AddText(CXmlDocument& xml, CXmlElement* parent, const wxString& name, const wxString& text)
{
    xml.AddElement(parent, name, WithoutNul(text));
}

void AddOptional(CXmlDocument& xml, CXmlElement* parent, const wxString& name, const wxString& text)
{
    if (!text.empty())
        AddText(xml, parent, name, text);
}

// The folder of page below the site root, "/"-separated and encoded, with
// its final "/"; "" for a page at the top.
wxString PageFolder(CBriselDoc* doc, CBriselPageItem* page)
{
    if (!doc || !page)
        return wxString();
    // For "news/a.html" the last slash is at 4 and "news/" is returned.
    const wxString path = GetSitePath(*doc, page, true);
    const int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? wxString() : path.Left(slash + 1);
}

// Whether text starts with a URL scheme ("http:", "mailto:").
bool HasScheme(const wxString& text)
{
    // The first character must be a letter; later ones may also be digits, "+", "." or "-".
    // "mailto:x" reaches its colon at 6 and passes, "img/a:b" stops at the slash, and ":x" fails
    // because nothing stands before the colon.
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c == ':')
            return i > 0;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '.' || c == '-')))
            return false;
    }
    return false;
}

wxString WithoutFinalSlashes(wxString text)
{
    while (text.EndsWith(wxS("/")))
        text.RemoveLast();
    return text;
}
} // namespace

bool IsOfferedFeedEncoding(const wxString& encoding)
{
    return encoding.empty() || CCharacterSet().FindValue(encoding) >= 0;
}

wxString GenerateRssFeed(const CFeedChannel& channel, const std::vector<CFeedEntry>& entries)
{
    CXmlDocument xml;
    // The declaration names a character set the program offers, in the
    // table's own spelling, and nothing else.
    const int offered = channel.encoding.empty() ? -1 : CCharacterSet().FindValue(channel.encoding);
    xml.SetEncoding(offered >= 0 ? CCharacterSet().GetValue(offered) : wxString(wxS("UTF-8")));
    xml.m_Root.m_Name = wxS("rss");
    xml.m_Root.SetAttribute(wxS("version"), wxS("2.0"));
    CXmlElement* root = &xml.m_Root;
    CXmlElement* chan = xml.AddElement(root, wxS("channel"));
    // RSS 2.0 demands title, description and link of a channel, so these are written even when
    // empty; the optional elements below are left out instead.
    AddText(xml, chan, wxS("title"), channel.title);
    AddText(xml, chan, wxS("description"), channel.description);
    AddText(xml, chan, wxS("link"), channel.link);
    AddOptional(xml, chan, wxS("language"), channel.language);
    AddOptional(xml, chan, wxS("category"), channel.category);
    if (channel.ttl > 0)
        AddText(xml, chan, wxS("ttl"), wxString::Format("%d", channel.ttl));
    AddOptional(xml, chan, wxS("copyright"), channel.copyright);
    AddOptional(xml, chan, wxS("webMaster"), channel.webMaster);
    AddOptional(xml, chan, wxS("managingEditor"), channel.managingEditor);
    if (!channel.imageUrl.empty())
    {
        CXmlElement* image = xml.AddElement(chan, wxS("image"));
        AddText(xml, image, wxS("url"), channel.imageUrl);
        // A channel image needs its title; readers show it as the image's text.
        AddText(xml, image, wxS("title"), channel.title);
        AddText(xml, image, wxS("link"), channel.link);
    }
    for (const CFeedEntry& entry : entries)
    {
        CXmlElement* item = xml.AddElement(chan, wxS("item"));
        AddText(xml, item, wxS("title"), entry.title);
        AddOptional(xml, item, wxS("link"), entry.link);
        if (entry.withDate)
        {
            wxString date;
            SystemTimeToHttpDate(entry.date, date);
            // A date that yields no text adds no pubDate, since AddOptional drops empty values.
            AddOptional(xml, item, wxS("pubDate"), date);
        }
        AddText(xml, item, wxS("description"), entry.description);
        if (!entry.enclosureUrl.empty())
        {
            CXmlElement* enclosure = xml.AddElement(item, wxS("enclosure"));
            // Attributes do not pass through AddText, so the NUL characters are removed here.
            enclosure->SetAttribute(wxS("url"), WithoutNul(entry.enclosureUrl));
            enclosure->SetAttribute(wxS("length"), wxString::Format("%lld", entry.enclosureLength));
            enclosure->SetAttribute(wxS("type"), WithoutNul(entry.enclosureType));
        }
    }
    return xml.Generate();
}

bool WriteRssFeed(const CFeedChannel& channel, const std::vector<CFeedEntry>& entries, const wxString& path,
                  wxString& error)
{
    const wxString text = GenerateRssFeed(channel, entries);
    // The count handed on is in bytes, not characters, and both text and bytes must live until the
    // write has returned.
    const wxScopedCharBuffer bytes = text.utf8_str();
    return CAtomicFileWriter::WriteFile(path, bytes.data(), bytes.length(), &error);
}

bool IsAbsoluteWebAddress(const wxString& text)
{
    const wxString lower = text.Lower();
    wxString rest;
    if (lower.StartsWith(wxS("http://"), &rest) || lower.StartsWith(wxS("https://"), &rest))
    {
        const wxString host = rest.BeforeFirst('/');
        if (host.empty())
            return false;
        for (wxUniChar c : text)
            if (c <= ' ' || c == '"' || c == '<' || c == '>')
                return false;
        return true;
    }
    return false;
}

wxString NormalizeChannelLink(const wxString& link)
{
    wxString text = link;
    text.Trim(true).Trim(false);
    if (!text.EndsWith(wxS("/")))
        text << wxS("/");
    return text;
}

wxString GetFeedFileAddress(const wxString& channelLink, CBriselDoc* doc, CBriselPageItem* page, const wxString& path)
{
    // NormalizeChannelLink makes sure of a final slash and WithoutFinalSlashes takes off all there
    // are, so exactly one slash joins the parts however the link was typed. A page at
    // "news/a.html" and the path "rss.xml" end as "/news/rss.xml" behind the base.
    return WithoutFinalSlashes(NormalizeChannelLink(channelLink)) + wxS("/") + PageFolder(doc, page) +
           EncodeURLPath(path);
}

// The order of the tests matters. Page links are resolved before the other smartlinks are refused,
// and the refused schemes come before HasScheme, which would accept them as well.
wxString GetFeedItemLink(const wxString& link, const wxString& channelLink, CBriselDoc* doc, CBriselPageItem* page)
{
    wxString text = link;
    text.Trim(true).Trim(false);
    if (text.empty() || text == wxS("http://") || text == wxS("https://"))
        return wxString();
    const wxString base = WithoutFinalSlashes(NormalizeChannelLink(channelLink));
    const wxString lower = text.Lower();
    if (lower.StartsWith(wxS("smartlink://page")))
    {
        long id = 0;
        text.Mid(16, 5).ToLong(&id);
        CBriselPageItem* target = doc ? doc->FindPageID(static_cast<int>(id)) : nullptr;
        if (!target)
            return wxString();
        wxString anchor;
        const int hash = text.Find('#');
        if (hash != wxNOT_FOUND)
            anchor = text.Mid(hash);
        return base + wxS("/") + GetSitePath(*doc, target, true) + anchor;
    }
    if (lower.StartsWith(wxS("smartlink:")) || lower.StartsWith(wxS("javascript:")) || lower.StartsWith(wxS("file:")))
        return wxString();
    if (HasScheme(text))
        return EncodeURL(text); // a web or mail address
    if (text.StartsWith(wxS("./")))
        text = text.Mid(2);
    // A link from the root is placed below the whole channel link, not just its host, and brings
    // its own slash.
    if (text.StartsWith(wxS("/")))
        return base + EncodeURL(text);
    // On a page in "news/", "b.html" and "./b.html" both become "news/b.html" behind the base.
    return base + wxS("/") + PageFolder(doc, page) + EncodeURL(text);
}

// ---- Names ------------------------------------------------------------------

namespace
{
// A plain file name of the characters every server takes.
wxString PlainFeedName(const wxString& wanted, const wxString& fallback)
{
    // A name such as "My feed" becomes "My_feed.xml"; one that consists of dots alone ends up
    // empty and gives way to fallback. The result always holds a dot, which DecideFeedFileName
    // needs to split stem and extension.
    wxString name;
    for (wxUniChar c : StripFileName(wanted))
    {
        const wxUniChar::value_type v = c.GetValue();
        const bool plain = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' ||
                           v == '-' || v == '.';
        name += plain ? wxUniChar(c) : wxUniChar('_');
    }
    while (name.StartsWith(wxS(".")))
        name = name.Mid(1);
    if (name.empty() || name.length() > 120)
        name = fallback;
    if (!name.Contains(wxS(".")))
        name << wxS(".xml");
    return name;
}

// Gives only the object's wish; another feed in the folder may already hold the name.
wxString WantedFeedName(CBriselObject* object)
{
    if (auto* blog = wxDynamicCast(object, CWebBlog))
        return PlainFeedName(blog->m_strID + wxS(".xml"), wxS("blog.xml"));
    if (auto* feed = wxDynamicCast(object, CWebRssFeed))
        return PlainFeedName(feed->m_strFileName, wxS("rss.xml"));
    return wxString();
}

// A blog takes part in the naming only while its feed is switched on, an RSS feed object always.
bool WritesFeed(CBriselObject* object)
{
    if (auto* blog = wxDynamicCast(object, CWebBlog))
        return blog->m_bRssFeed;
    return wxDynamicCast(object, CWebRssFeed) != nullptr;
}

// The pages published into the folder of item's page, in site order.
std::vector<CBriselPageItem*> PagesOfFolder(CBriselDoc* doc, CBriselPageItem* item)
{
    std::vector<CBriselPageItem*> pages;
    if (!doc || !item)
    {
        if (item)
            pages.push_back(item);
        return pages;
    }
    CBriselPageItem* folder = nullptr;
    CBriselPageItem* at = item;
    // Pages may lie below other pages, so the climb goes on through them to the nearest folder.
    // Finding none means the top level of the site. The guard ends the loop should the parents
    // form a ring.
    for (int guard = 0; guard < 10000; ++guard)
    {
        CBriselPageItem* parent = doc->GetParentItem(at);
        if (!parent || parent == at)
            break;
        if (parent->IsFolder())
        {
            folder = parent;
            break;
        }
        at = parent;
    }
    std::function<void(const std::vector<CBriselPageItem*>&, int)> collect =
        [&](const std::vector<CBriselPageItem*>& nodes, int depth) {
            if (depth > 1000)
                return;
            for (CBriselPageItem* node : nodes)
            {
                // A folder is skipped with everything below it, since its pages are published
                // elsewhere; pages below a page stay in the same folder.
                if (!node || !node->IsPage())
                    continue;
                pages.push_back(node);
                collect(node->m_arrChildren, depth + 1);
            }
        };
    collect(folder ? folder->m_arrChildren : doc->m_arrPageItems, 0);
    // The item is always in the list, at the end if the walk did not meet it.
    if (std::find(pages.begin(), pages.end(), item) == pages.end())
        pages.push_back(item);
    return pages;
}
} // namespace

wxString DecideFeedFileName(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object)
{
    const wxString wanted = WantedFeedName(object);
    if (!doc || !item)
        return wanted;
    std::map<wxString, const void*> taken; // lower-case name, the object that took it
    const std::vector<CBriselPageItem*> pages = PagesOfFolder(doc, item);
    // Page files take their names first, under the page's pointer, so no feed can claim one: a
    // page "news" with the extension "xml" pushes a feed "news.xml" to "news_2.xml". Lower case
    // makes names collide that differ only in case, as they would on a file system that ignores
    // it.
    for (CBriselPageItem* page : pages)
        taken.emplace((page->m_strName + wxS(".") + page->m_Page.m_strExtension).Lower(), page);
    // Takes the first free name for claimant: the wanted one, then _2, _3 and so on before the
    // extension. A name it already holds counts as free, so a second claim gives the same answer.
    auto claim = [&](CBriselObject* claimant) {
        const wxString name = WantedFeedName(claimant);
        const wxString stem = name.BeforeLast('.');
        const wxString ext = name.AfterLast('.');
        for (int k = 1; k < 100000; ++k)
        {
            const wxString candidate = k == 1 ? name : wxString::Format("%s_%d.%s", stem, k, ext);
            const auto found = taken.find(candidate.Lower());
            if (found != taken.end() && found->second != claimant)
                continue;
            taken.emplace(candidate.Lower(), claimant);
            return candidate;
        }
        return name;
    };
    // Feeds that come before the object must claim first, though only one answer is wanted. With
    // two feeds that both want "rss.xml", a call for the second lets the first take it and then
    // returns "rss_2.xml"; a call for the first stops at once with "rss.xml".
    for (CBriselPageItem* page : pages)
    {
        for (CBriselObject* other : page->m_Page.m_arrObjects)
        {
            if (!other || !WritesFeed(other))
                continue;
            const wxString name = claim(other);
            if (other == object)
                return name;
        }
    }
    // Reached by an object the walk did not name, such as a blog whose feed is off; it gets what
    // the others leave.
    return claim(object);
}
