// CWebNewsViewer: the feed address each source reads, the scripts written
// beside the page for feeds on other servers, and the files they need.
#include "objects/news/WebNewsViewer.h"

#include "core/HtmlTextHelpers.h"
#include "core/Resources.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/FormProcessor.h"
#include "objects/news/NewsServices.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <functional>
#include <map>

namespace
{
// The PHP scripts are put together with CR LF line ends, as the header promises for both
// generators.
const wxString kEnd = wxS("\r\n");

// Whether the address names a scheme ("http:", "mailto:", "c:" ...).
bool HasScheme(const wxString& address)
{
    // A scheme starts with a letter, so an empty address or one starting with "/" or a digit
    // counts as relative.
    if (address.empty() || !wxIsalpha(address[0]))
        return false;
    for (size_t i = 1; i < address.length(); ++i)
    {
        const wxUniChar c = address[i];
        if (c == ':')
            return true;
        // A character that no scheme may hold ends the search before a later colon can mislead it:
        // "news/a:b.xml" stops at the slash and is relative, while "c:\feed.xml" reaches its colon
        // and counts as having a scheme.
        if (!(wxIsalnum(c) || c == '+' || c == '-' || c == '.'))
            return false;
    }
    return false;
}

// An http or https address with a host.
bool IsWebAddress(const wxString& address)
{
    const wxString lower = address.Lower();
    const size_t start = lower.StartsWith(wxS("http://")) ? 7 : lower.StartsWith(wxS("https://")) ? 8 : 0;
    return start != 0 && address.length() > start && address[start] != '/' && address[start] != '\\';
}

// Each name and value of a query percent-encoded ("%" escapes typed in it
// are kept as they are).
wxString EncodeQuery(const wxString& query)
{
    wxString encoded;
    // In this mode the tokenizer skips empty parts, so "a=1&&b=2" yields two pairs and stray
    // separators vanish.
    wxStringTokenizer pairs(query, wxS("&"), wxTOKEN_STRTOK);
    while (pairs.HasMoreTokens())
    {
        const wxString pair = pairs.GetNextToken();
        // The pair is split at its first equals sign. A part without one, such as "cats", is all
        // name and goes out without an added "=".
        const wxString name = pair.BeforeFirst('=');
        if (!encoded.empty())
            encoded << wxS("&");
        encoded << EncodeURL(name);
        if (pair.find('=') != wxString::npos)
            encoded << wxS("=") << EncodeURL(pair.AfterFirst('='));
    }
    // Separators a value may not hold as they are.
    encoded.Replace(wxS("#"), wxS("%23"));
    // A bare plus in a query is commonly read as a space, so "c++" must leave as "c%2B%2B". A bare
    // "#" would start a fragment and cut off the rest of the address.
    encoded.Replace(wxS("+"), wxS("%2B"));
    return encoded;
}

// Writes text as UTF-8 into path, replacing a file there; false when the
// file could not be written completely.
bool WriteScript(const wxString& path, const wxString& text, bool ownerOnly)
{
    // The library's own error messages are held back while this object lives. The caller makes one
    // message from the return value.
    wxLogNull quiet;
    const wxScopedCharBuffer bytes = text.utf8_str();
    wxFile file;
    // Create replaces an existing file, but the access bits given here count only when a new file
    // is made. That is why an owner-only script has its permissions set again after closing.
    if (!file.Create(path, true, ownerOnly ? wxS_IRUSR | wxS_IWUSR : wxS_DEFAULT))
        return false;
    // The count compared is in UTF-8 bytes, not characters. A short write counts as a failure.
    const bool written = file.Write(bytes.data(), bytes.length()) == bytes.length();
    // Closing can fail too, when the last data cannot be stored. Both results are kept in
    // variables so that the file is closed even after a failed write.
    const bool closed = file.Close();
    if (ownerOnly)
        wxFileName(path).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE);
    return written && closed;
}

// Copies a file of the program's site library into folder, replacing a file
// there; false when the program lacks it or the copy failed.
bool CopyLibraryFile(const wxString& name, const wxString& folder)
{
    const wxString from = GetResourcesFolder() + wxFileName::GetPathSeparator() + wxS("library") +
                          wxFileName::GetPathSeparator() + name;
    wxLogNull quiet;
    return wxFileExists(from) && wxCopyFile(from, wxFileName(folder, name).GetFullPath(), true);
}

// Appends the pages below nodes to the list, a parent ahead of its children. Nodes that are not
// pages are still walked for pages beneath them. GetScriptStem relies on this order being the same
// on each call.
void CollectPages(const std::vector<CBriselPageItem*>& nodes, std::vector<CBriselPageItem*>& pages, int depth)
{
    // The limit ends the recursion in an extremely deep or circular tree before the stack runs
    // out.
    if (depth > 1000)
        return;
    for (CBriselPageItem* node : nodes)
    {
        if (!node)
            continue;
        if (node->IsPage())
            pages.push_back(node);
        CollectPages(node->m_arrChildren, pages, depth + 1);
    }
}

// The stem a name asks for: lower case, characters a file name may not
// hold replaced.
wxString WantedStem(const wxString& name)
{
    wxString stem;
    // Each unsuitable character becomes one underscore, so "News Feed!1" gives "news_feed_1".
    // Different names can therefore ask for the same stem, which GetScriptStem sorts out.
    for (wxUniChar c : name.Lower())
        stem += (wxIsalnum(c) && c.IsAscii()) || c == '_' || c == '-' ? c : wxUniChar('_');
    return stem.empty() ? wxString(wxS("newsviewer")) : stem;
}
} // namespace

// ---- Addresses ---------------------------------------------------------------------

wxString CWebNewsViewer::GetScriptStem()
{
    const wxString wanted = WantedStem(m_strID);
    // Without a document there are no other viewers to compare with, so the wanted stem is used as
    // it is.
    if (!m_pDoc)
        return wanted;
    // The news viewers of the site in page order each claim their stem;
    // a later one with the same stem gets "_2", "_3" ...
    std::vector<CBriselPageItem*> pages;
    CollectPages(m_pDoc->m_arrPageItems, pages, 0);
    std::map<wxString, const CBriselObject*> taken;
    auto claim = [&](const CWebNewsViewer* viewer) {
        const wxString stem = WantedStem(viewer->m_strID);
        for (int k = 1; k < 100000; ++k)
        {
            // The first try is the plain stem and the second is "_2". With viewers named "News",
            // "news" and "news_2" in page order, the results are "news", "news_2" and "news_2_2",
            // since the third finds its own wish taken.
            const wxString candidate = k == 1 ? stem : wxString::Format("%s_%d", stem, k);
            const auto found = taken.find(candidate);
            // A stem already held by this same viewer does not count as taken, so a repeated claim
            // gives the same answer.
            if (found != taken.end() && found->second != viewer)
                continue;
            taken.emplace(candidate, viewer);
            return candidate;
        }
        return stem;
    };
    for (CBriselPageItem* page : pages)
        for (CBriselObject* object : page->m_Page.m_arrObjects)
            if (auto* viewer = dynamic_cast<CWebNewsViewer*>(object))
            {
                // Earlier viewers must claim their stems even though only this object's is wanted,
                // because each claim can push a later one to the next number. The walk ends as
                // soon as this object is reached.
                const wxString stem = claim(viewer);
                if (viewer == this)
                    return stem;
            }
    // A viewer that is not on a page of the document is reached here and takes what the others
    // left free.
    return claim(this);
}

wxString CWebNewsViewer::GetFeedAddress() const
{
    const CNewsServices& services = CNewsServices::Get();
    switch (m_nDataSource)
    {
    case SourceRss:
        return EncodeURL(m_strUrl);
    case SourceBlog:
        // The friend id is a single query value, so it is encoded with URLEncode, not with the
        // EncodeURL used on a whole typed address.
        return services.m_strBlogFeed + wxS("/Modules/BlogV2/Pages/RssFeed.aspx?friendID=") + URLEncode(m_strFriendId);
    case SourceFlickr:
    {
        wxString address = services.m_strPhotoFeed + wxS("/services/feeds/photos_public.gne?format=json&nojsoncallback=1");
        // The search text is a list of name and value pairs, not one value. "tags=cat&lang=en" is
        // added behind the fixed parameters as "&tags=cat&lang=en", and an empty search adds
        // nothing.
        const wxString query = EncodeQuery(m_strFlickrQuery);
        if (!query.empty())
            address << wxS("&") << query;
        return address;
    }
    default:
        return wxString();
    }
}

bool CWebNewsViewer::ReadsFeedDirectly() const
{
    // An address without a scheme, such as "feed.xml", means something only relative to the page,
    // so the browser reads it even when the proxy or cURL mode is stored.
    if (m_nDataSource == SourceRss)
        return m_nFetchMode == FetchDirect || !HasScheme(GetFeedAddress());
    return m_nDataSource == SourceBlog && m_nFetchMode == FetchDirect;
}

bool CWebNewsViewer::CheckFeedAddress(wxString& error) const
{
    // The other sources build their address on a base from CNewsServices. Only the RSS source
    // takes a whole address from the user.
    if (m_nDataSource != SourceRss)
        return true;
    const wxString address = GetFeedAddress();
    // This test must come first: an empty address has no scheme and would pass the next test as a
    // relative one.
    if (address.empty())
    {
        error = wxString::Format(_("The news viewer \"%s\" has no feed address."), m_strID);
        return false;
    }
    // The site's own feed is read by the page; any other feed only from an
    // http or https address.
    if (!HasScheme(address) || IsWebAddress(address))
        return true;
    error = wxString::Format(_("The news viewer \"%s\" reads feeds only from http:// and https:// addresses, "
                               "not from \"%s\"."),
                             m_strID, address);
    return false;
}

// ---- Scripts ---------------------------------------------------------------------------

wxString CWebNewsViewer::GenerateFeedScript() const
{
    const bool json = m_nDataSource == SourceFlickr;
    wxString php;
    php << wxS("<?php") << kEnd;
    php << wxS("   require_once(__DIR__ . '/bz.newsfetch.php');") << kEnd;
    // The address is fixed in the script as a PHP literal, and PhpString does the quoting. The
    // content type follows the source: the photo feed is JSON, the others are XML. The last
    // argument is true for the cURL mode alone.
    php << wxS("   bz_news_serve(") << CFormProcessor::PhpString(GetFeedAddress()) << wxS(", ")
        << (json ? wxS("'application/json'") : wxS("'text/xml'")) << wxS(", ")
        << (m_nFetchMode == FetchCurl ? wxS("true") : wxS("false")) << wxS(");") << kEnd;
    php << wxS("?>") << kEnd;
    return php;
}

wxString CWebNewsViewer::GenerateTwitterScript() const
{
    // The account name is encoded as one query value, and the item limit of the viewer becomes the
    // "count" asked of the service.
    const wxString endpoint = CNewsServices::Get().m_strTwitterApi +
                              wxS("/1.1/statuses/user_timeline.json?screen_name=") + URLEncode(m_strTwitterAccount) +
                              wxString::Format("&count=%d", m_nMaxItems);
    wxString php;
    php << wxS("<?php") << kEnd;
    php << wxS("   require_once(__DIR__ . '/twitteroauth.php');") << kEnd;
    php << wxS("   $consumerkey = ") << CFormProcessor::PhpString(m_strConsumerKey) << wxS(";") << kEnd;
    php << wxS("   $consumersecret = ") << CFormProcessor::PhpString(m_strConsumerSecret) << wxS(";") << kEnd;
    php << wxS("   $accesstoken = ") << CFormProcessor::PhpString(m_strAccessToken) << wxS(";") << kEnd;
    php << wxS("   $accesstokensecret = ") << CFormProcessor::PhpString(m_strAccessTokenSecret) << wxS(";") << kEnd;
    php << kEnd;
    php << wxS("   $connection = new TwitterOAuth($consumerkey, $consumersecret, $accesstoken, $accesstokensecret);")
        << kEnd;
    // The proxy mode turns cURL off. In the other modes PHP decides when the script runs, so the
    // same file works on servers with and without the extension.
    php << wxS("   $connection->use_curl = ") << (m_nFetchMode == FetchProxy ? wxS("false") : wxS("function_exists('curl_init')"))
        << wxS(";") << kEnd;
    php << wxS("   $tweets = $connection->get(") << CFormProcessor::PhpString(endpoint) << wxS(");") << kEnd;
    // Opened on its own, the answer is data in a sandbox, as the feeds' is.
    php << wxS("   header('Content-Type: application/json; charset=utf-8');") << kEnd;
    php << wxS("   header('X-Content-Type-Options: nosniff');") << kEnd;
    php << wxS("   header('Content-Security-Policy: sandbox');") << kEnd;
    // An answer that is not an array, such as an error object, is sent as an empty list, so the
    // page has no items to show but still gets valid JSON.
    php << wxS("   echo json_encode(is_array($tweets) ? $tweets : array());") << kEnd;
    php << wxS("?>") << kEnd;
    return php;
}

// ---- Publish step ------------------------------------------------------------------------

bool CWebNewsViewer::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // The message of an earlier publish is cleared first, so GetPublishError speaks only of this
    // run.
    m_strPublishError.clear();
    const wxString stem = GetScriptStem();
    // The base ends in a separator unless the folder is empty, so file names can simply be added
    // to it below.
    const wxString base = folder.empty() || wxFileName::IsPathSeparator(folder.Last()) ? folder
                                                                                        : folder + wxFILE_SEP_PATH;
    wxString script;
    // Only the generator is stored here. The text is made after the early return and the address
    // check, so a publish with nothing to do builds no script.
    std::function<wxString()> text;
    bool ownerOnly = false;
    if (m_nDataSource == SourceTwitter)
    {
        script = stem + wxS("_twitter.php");
        text = [this] { return GenerateTwitterScript(); };
        ownerOnly = true; // it holds the account's keys
    }
    else if (m_nDataSource == SourceFlickr ||
             ((m_nDataSource == SourceRss || m_nDataSource == SourceBlog) && !ReadsFeedDirectly()))
    {
        script = stem + wxS("_feed.php");
        text = [this] { return GenerateFeedScript(); };
    }

    // A renamed object or a folder emptied since asks for its files again.
    bool missing = !wxFileExists(base + wxS("bz.newsviewer.gif"));
    if (!script.empty() && !wxFileExists(base + script))
        missing = true;
    // Files are left alone only when all three hold: just changed ones are wanted, this object has
    // no changes, and its script and image are both there.
    if (modifiedOnly && !m_bAssetsModified && !missing)
        return true;

    wxString error;
    // The address is checked before anything is written, so a bad one leaves the folder as it was.
    if (!CheckFeedAddress(error))
    {
        m_strPublishError = error;
        return false;
    }
    if (!script.empty())
    {
        // The first failure ends the step with a message naming the file. Files written before it
        // stay in the folder.
        if (!WriteScript(base + script, text(), ownerOnly))
        {
            m_strPublishError = wxString::Format(_("File \"%s\" could not be written."), base + script);
            return false;
        }
        if (!CopyLibraryFile(wxS("bz.newsfetch.php"), folder))
        {
            m_strPublishError = wxString::Format(_("File \"%s\" could not be written."), base + wxS("bz.newsfetch.php"));
            return false;
        }
    }
    // The image is copied for every source, including the designer's own headlines, which need no
    // script.
    if (!CopyLibraryFile(wxS("bz.newsviewer.gif"), folder))
    {
        m_strPublishError = wxString::Format(_("File \"%s\" could not be written."), base + wxS("bz.newsviewer.gif"));
        return false;
    }
    if (m_nDataSource == SourceTwitter)
        for (const wxString name : {wxS("oauth.php"), wxS("twitteroauth.php")})
            if (!CopyLibraryFile(name, folder))
            {
                m_strPublishError = wxString::Format(_("File \"%s\" could not be written."), base + name);
                return false;
            }
    return true;
}
