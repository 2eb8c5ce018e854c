// News viewers published through the real generator and run as a visitor
// meets them: every source in headless Chromium on each jQuery version, the
// feed and short-message scripts under `php -S` in both fetch forms against
// fixture feeds on a loopback server and a short-message stand-in that
// checks the OAuth signature; hostile feeds that must run nothing; the
// scripts' refusals (private targets, a fourth redirect, a slow server, the
// size cap), their cache; and each display mode under a held clock.
#include "common/PhpServer.h"
#include "common/HarnessGroups.h"
#include "common/LoopbackHttpServer.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "objects/news/NewsServices.h"
#include "NewsTestHelpers.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <wx/filename.h>

#include <map>

namespace
{
// Builds a feed of count items, numbered from 1: two plain items are Item 1 and Item 2 with links
// ending in /1 and /2. With hostile set, the first item carries the payloads and numbering goes on
// at Item 2. Each payload sets a different number from 1 to 5, so the value found in the page
// tells which one ran.
std::string Rss(int count, bool hostile)
{
    std::string xml = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Fixture</title>";
    for (int i = 0; i < count; ++i)
    {
        xml += "<item>";
        // The title is entity-escaped, so a parser yields the tag as plain characters, while the
        // CDATA description delivers real markup. The harmless bold element is there to show that
        // cleaning keeps ordinary formatting.
        if (hostile && i == 0)
            xml += "<title>&lt;img src=x onerror=\"window.__pwned=1\"&gt;Hostile</title>"
                   "<link>javascript:window.__pwned=4</link>"
                   "<description><![CDATA[<script>window.__pwned=2</script><b>bold</b>"
                   "<img src=\"data:image/gif;base64,AAAA\" onerror=\"window.__pwned=3\" alt=\"\"><a href=\"javascript:window.__pwned=5\">x</a>]]>"
                   "</description>";
        else
            xml += "<title>Item " + std::to_string(i + 1) + "</title><link>https://example.com/" +
                   std::to_string(i + 1) + "</link><description>Text " + std::to_string(i + 1) + "</description>";
        xml += "<pubDate>Mon, 05 Jan 2015 10:00:00 GMT</pubDate></item>";
    }
    return xml + "</channel></rss>";
}

// The two entries differ on purpose: one link names its relation and the other does not, and one
// body is a plain summary while the other is escaped HTML. The italic element in the second must
// arrive as markup.
const char kAtom[] = "<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title>"
                     "<entry><title>Atom one</title><link rel=\"alternate\" href=\"https://example.com/atom1\"/>"
                     "<updated>2015-01-05T10:00:00Z</updated><summary>First entry</summary></entry>"
                     "<entry><title>Atom two</title><link href=\"https://example.com/atom2\"/>"
                     "<updated>2015-01-06T10:00:00Z</updated><content type=\"html\">&lt;i&gt;Second&lt;/i&gt;"
                     "</content></entry></feed>";

// Six photos, twice the three the viewer is allowed to show. The author has the form "address
// (name)", from which the page is expected to show just the name.
std::string Photos()
{
    std::string json = "{\"items\":[";
    for (int i = 0; i < 6; ++i)
    {
        if (i)
            json += ",";
        json += "{\"title\":\"Photo " + std::to_string(i + 1) +
                "\",\"link\":\"https://example.com/p" + std::to_string(i) +
                "\",\"author\":\"nobody@example.com (Ann)\",\"media\":{\"m\":\"bz.newsviewer.gif\"}}";
    }
    return json + "]}";
}

// The feeds and redirects the published scripts fetch. The server is a member, so the object has
// to live until the harness has finished running.
struct CFixtures
{
    CFixtures()
    {
        // Ten items, so that a viewer limited to three has something to cut off.
        server.Set("/rss.xml", "application/rss+xml", Rss(10, true));
        server.Set("/cached.xml", "application/rss+xml", Rss(2, false));
        server.Set("/atom.xml", "application/atom+xml", kAtom);
        // The route includes the query string, so the blog and photo scripts get their feed only
        // if they build the address with exactly this friend ID and these parameters.
        server.Set("/Modules/BlogV2/Pages/RssFeed.aspx?friendID=42", "text/xml", Rss(2, false));
        server.Set("/services/feeds/photos_public.gne?format=json&nojsoncallback=1&tags=cats", "application/json",
                   Photos());
        // The target may be a path on this server or a full address elsewhere, which the last two
        // redirects use.
        auto redirect = [&](const std::string& from, const std::string& to) {
            testutil::CLoopbackHttpServer::SRoute route;
            route.status = 302;
            route.location = to;
            server.Set(from, route);
        };
        // Three redirects lead from /r1 to the feed, which is the most the scripts follow.
        redirect("/r1", "/r2");
        redirect("/r2", "/r3");
        redirect("/r3", "/cached.xml");
        // One redirect longer: /s1 to /s2, /s3, /s4 and then the feed makes four, so the script
        // must give up after reaching /s4.
        redirect("/s1", "/s2");
        redirect("/s2", "/s3");
        redirect("/s3", "/s4");
        redirect("/s4", "/cached.xml");
        // The first address is the fixture server, but the redirect leads to another loopback
        // address on the same port. The check therefore has to be made again for each redirect
        // target and not just for the configured address.
        redirect("/private", wxString::Format("http://127.0.0.2:%d/cached.xml", server.Port()).utf8_string());
        // Leaves HTTP for another scheme, which must be refused as well.
        redirect("/elsewhere", "ftp://127.0.0.1/cached.xml");
        testutil::CLoopbackHttpServer::SRoute slow;
        slow.stall = true;
        server.Set("/slow", slow);
        // 3,145,728 bytes, meant to exceed the size cap.
        server.Set("/big", "text/xml", std::string(3 * 1024 * 1024, 'x'));
    }
    testutil::CLoopbackHttpServer server;
};

// Picks out what one harness command reported under one kind. Lines have the form CMD, command
// index, kind and value, separated by tabs. The tab after the index keeps command 1 from matching
// 10, and the one after the kind keeps it from matching a longer kind. The values keep the order
// in which they were printed.
std::vector<wxString> Values(const wxArrayString& lines, int command, const wxString& kind)
{
    std::vector<wxString> found;
    const wxString prefix = wxString::Format("CMD\t%d\t", command) + kind + "\t";
    for (const wxString& line : lines)
        if (line.StartsWith(prefix))
            found.push_back(line.Mid(prefix.length()));
    return found;
}

wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// Runs the harness to its end; its servers, workers and all, must be gone
// by then.
bool RunPython(const wxString& site, const wxString& config, wxArrayString& lines)
{
    // Lives until the end of the function, because the list of process groups is written here by
    // the harness and read after it has ended.
    testutil::CTempDir listing;
    const wxString groups = listing.File("groups");
    std::string output;
    // The groups file is passed as an environment assignment in front of the command, so the line
    // depends on a shell, and each path is quoted for it.
    const int status = newstest::RunCommand(
        "BRISEL_HARNESS_GROUPS_FILE=" + newstest::Quoted(groups) + " /usr/bin/python3 " +
            newstest::Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/news_site.py") + " " + newstest::Quoted(site) + " " +
            newstest::Quoted(config),
        output);
    // The null escape character switches off backslash handling. With the default, the backslashes
    // inside the JSON values would be treated as escapes and the comparisons below would fail.
    lines = wxSplit(wxString::FromUTF8(output), '\n', '\0');
    const std::vector<testutil::SListedGroup> started = testutil::ListedGroups(groups);
    EXPECT_EQ(started.size(), 2u) << "the harness starts two PHP servers";
    // Asked after the harness has returned, so any process still listed here was left behind.
    const std::vector<wxString> left = testutil::RunningInGroups(started);
    wxString names;
    for (const wxString& process : left)
        names << process << "\n";
    EXPECT_TRUE(left.empty()) << "processes of the harness's servers still running:\n" << names;
    // The result reflects the exit status alone. Leftover processes fail the test through the
    // expectation above but do not stop the caller from checking the output.
    return status == 0;
}

// Quotes text for the harness configuration by escaping quotation marks and backslashes, so a"b
// becomes "a\"b". Control characters pass through unchanged, so callers must not pass text with
// line breaks or tabs.
wxString JsonString(const wxString& text)
{
    wxString quoted = "\"";
    for (wxUniChar c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}
} // namespace

TEST(NewsViewerSite, EverySourceFillsItsViewerThroughTheScriptsOnEveryJQuery)
{
    CFixtures fixtures;
    // Chosen before generating, because the address is written into the scripts. The same number
    // goes to the harness later, which must listen exactly there.
    const int twitterPort = phpserver::FreePort();
    // These addresses apply to the whole process and are read while pages are generated. They must
    // be set before the first GeneratePage call, and can be reset once the scripts are written.
    CNewsServices services;
    services.m_strTwitterApi = wxString::Format("http://127.0.0.1:%d", twitterPort);
    services.m_strTwitterProfiles = "https://profiles.example.com/";
    services.m_strPhotoFeed = fixtures.server.Url("");
    services.m_strBlogFeed = fixtures.server.Url("");
    CNewsServices::Set(services);

    testutil::CTempDir out;
    newstest::CNewsSite site;
    std::vector<wxString> pages;
    // One page per jQuery version, each with the same six viewers. Version 1 takes the page the
    // site already has and the other two are added, so the list of pages runs news0, news1, news2.
    for (int jquery : {0, 1, 2})
    {
        const wxString name = wxString::Format("news%d", jquery);
        CBriselPageItem* page = jquery == 1 ? site.item : site.AddPage(name, jquery);
        // Needed for the existing page, which would otherwise keep its own name and not be
        // published as news1.html.
        page->m_strName = name;
        page->m_Page.m_nJQueryVersion = jquery;
        CWebNewsViewer* local = site.Add("Local", wxRect(10, 10, 300, 200), page);
        CHeadLine h;
        // Markup and quotes typed by the site's owner must show as text, so the page is later
        // expected to contain the escaped form.
        h.m_strTitle = "Own <news>";
        h.m_strDescription = "Said \"so\"";
        h.m_strLink = "https://example.com/own";
        local->m_arrHeadlines.Add(h);
        CWebNewsViewer* rss = site.Add("RssCurl", wxRect(320, 10, 300, 200), page);
        rss->m_nDataSource = CWebNewsViewer::SourceRss;
        rss->m_nFetchMode = CWebNewsViewer::FetchCurl;
        rss->m_strUrl = fixtures.server.Url("/rss.xml");
        // Below the ten items of the feed, so the limit is visible in the result.
        rss->m_nMaxItems = 3;
        CWebNewsViewer* atom = site.Add("Atom", wxRect(630, 10, 300, 200), page);
        atom->m_nDataSource = CWebNewsViewer::SourceRss;
        atom->m_nFetchMode = CWebNewsViewer::FetchProxy;
        atom->m_strUrl = fixtures.server.Url("/atom.xml");
        CWebNewsViewer* tweets = site.Add("Tweets", wxRect(10, 220, 300, 200), page);
        tweets->m_nDataSource = CWebNewsViewer::SourceTwitter;
        tweets->m_strTwitterAccount = "someone";
        tweets->m_nMaxItems = 5;
        // Each credential holds characters that are awkward in PHP source or in a signed request:
        // a quote, a dollar sign with a brace, a space and an ampersand. A wrongly escaped one
        // either breaks the script or spoils the signature. The harness gets the same four strings
        // below, and the two sets must stay equal.
        tweets->m_strConsumerKey = "key'1";
        tweets->m_strConsumerSecret = "secret$2{";
        tweets->m_strAccessToken = "token 3";
        tweets->m_strAccessTokenSecret = "token&secret";
        // Selects ages such as "about a minute ago" instead of a calendar pattern.
        tweets->m_strDateFormat = "twitter";
        CWebNewsViewer* photos = site.Add("Photos", wxRect(320, 220, 300, 300), page);
        photos->m_nDataSource = CWebNewsViewer::SourceFlickr;
        // Becomes the end of the photo feed's address and has to match the route set in the
        // fixtures.
        photos->m_strFlickrQuery = "tags=cats";
        photos->m_nMaxItems = 3;
        CWebNewsViewer* blog = site.Add("Blog", wxRect(630, 220, 300, 200), page);
        blog->m_nDataSource = CWebNewsViewer::SourceBlog;
        blog->m_nFetchMode = CWebNewsViewer::FetchProxy;
        blog->m_strFriendId = "42";
        pages.push_back(name + ".html");
    }
    // The scripts that are only called directly, for the refusals and the cache.
    CBriselPageItem* checks = site.AddPage("checks");
    struct SCheck
    {
        const char* name;
        int fetch;
        const char* path;
    };
    // Most refusals are tried in both fetch forms, since each form reaches the network in its own
    // way. The lower-cased name gives the script's file name: PrivateStream is called as
    // /privatestream_feed.php.
    const SCheck cases[] = {{"Cached", 2, "/cached.xml"},      {"Redirects3", 2, "/r1"},  {"Redirects4", 1, "/s1"},
                            {"Private", 2, "/private"},         {"PrivateStream", 1, "/private"},
                            {"Elsewhere", 2, "/elsewhere"},     {"Slow", 2, "/slow"},      {"SlowStream", 1, "/slow"},
                            {"Big", 2, "/big"},                 {"BigStream", 1, "/big"}};
    for (const SCheck& c : cases)
    {
        CWebNewsViewer* v = site.Add(c.name, wxRect(0, 0, 100, 100), checks);
        v->m_nDataSource = CWebNewsViewer::SourceRss;
        v->m_nFetchMode = c.fetch;
        v->m_strUrl = fixtures.server.Url(c.path);
    }
    // Every page goes into the same folder, so that one server can serve them all, and errors are
    // checked after each page to tell which one caused them.
    for (CBriselPageItem* page : site.doc.m_arrPageItems)
    {
        site.doc.GeneratePage(nullptr, page, true, 0, out.Path(), false);
        EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
    }
    // Back to the defaults, so later tests in this process do not generate against ports that are
    // gone. The scripts already written keep the fixture addresses.
    CNewsServices::Reset();
    for (const wxString file : {"bz.newsviewer.min.js", "purify.min.js"})
    {
        const wxString published = out.File("js/" + file);
        EXPECT_TRUE(wxFileExists(published) || wxFileExists(out.File(file))) << file;
    }
    for (const wxString php : {"rsscurl_feed.php", "atom_feed.php", "tweets_twitter.php", "photos_feed.php",
                                "blog_feed.php", "bz.newsfetch.php", "oauth.php", "twitteroauth.php", "cached_feed.php"})
    {
        SCOPED_TRACE(php.utf8_string());
        ASSERT_TRUE(wxFileExists(out.File(php)));
        std::string output;
        // Parses each script without running it, which is where a credential that broke out of its
        // PHP string would show first.
        EXPECT_EQ(newstest::RunCommand("php -l " + newstest::Quoted(out.File(php)), output), 0) << output;
    }

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages);
    // Fatal if the validator could not run, so that a missing result is not mistaken for a verdict
    // on the pages.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // The visitor's view of each page, and the scripts called directly.
    wxString commands;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        const wxString page = pages[i];
        const wxString stem = i == 1 ? wxString() : wxString::Format("_%d", i == 0 ? 2 : 3);
        wxUnusedVar(stem);
        // Tests for jQuery first, because using $ before it has loaded would throw. It then waits
        // for the five viewers filled by scripts; Local has its items from generation and is not
        // waited for.
        const char* ready = "typeof jQuery!=='undefined' && $('#RssCurl .headline').length>0 && $('#Atom "
                            ".headline').length>0 && $('#Tweets .headline').length>0 && $('#Photos "
                            ".headline').length>0 && $('#Blog .headline').length>0";
        // Evaluated in this order and checked below as v[0] to v[6], so adding or moving an
        // expression means changing those indexes and the expected count of 7.
        const char* const values[] = {
            "$('#Local .headline').length + '|' + $('#Local h4 a').html() + '|' + $('#Local h4 a').attr('href')",
            "$('#RssCurl .headline').length + '|' + $('#RssCurl h4 a').first().text()",
            "String(window.__pwned) + '|' + $('a[href^=\"javascript\"], a[href^=\"JAVASCRIPT\"]').length + '|' + "
            "$('#RssCurl script, #RssCurl [onerror]').length + '|' + $('#RssCurl .summary b').length",
            "$('#Atom h4 a').map(function(){return $(this).attr('href')}).get().join(',') + '|' + $('#Atom .summary "
            "i').length",
            "$('#Tweets .headline').length + '|' + $('#Tweets .summary').first().text() + '|' + $('#Tweets h4 "
            "a').first().find('a').map(function(){return $(this).attr('href')}).get().join(',') + '|' + $('#Tweets "
            ".publication-date').first().text()",
            "$('#Photos .headline').length + '|' + $('#Photos .publication-date').first().text()",
            "$('#Blog .headline').length + '|' + $('.news-wait').length",
        };
        // One command per page in page order, which makes the page's index the command number used
        // to find its output.
        commands << (i ? "," : "") << "[\"node\", " << JsonString(wxString(BRISEL_TEST_TOOLS_DIR) + "/drive-news.js")
                 << ", " << JsonString("{php}/" + page) << ", " << JsonString(ready);
        for (const char* value : values)
            commands << ", " << JsonString(value);
        commands << "]";
    }
    wxString gets;
    // Adds one direct request. The server is either the one that accepts the loopback fixtures or
    // the strict one, which runs without that override.
    auto get = [&](const wxString& server, const wxString& path) {
        gets << (gets.empty() ? "" : ",") << "{\"server\": \"" << server << "\", \"path\": " << JsonString(path) << "}";
    };
    // Three calls in a row to see the cache at work. The strict call must follow them, since the
    // answers are told apart by their order.
    for (int i = 0; i < 3; ++i)
        get("php", "/cached_feed.php");
    get("strict", "/cached_feed.php");
    // Cached is skipped because it was requested above, and another call would shift the counts.
    for (const SCheck& c : cases)
        if (wxString(c.name) != "Cached")
            get("php", "/" + wxString(c.name).Lower() + "_feed.php");
    get("php", "/tweets_twitter.php");
    get("php", "/tweets_twitter.php");

    // A message of 75 seconds ago and one of 25 hours ago, in the service's form.
    const wxDateTime now = wxDateTime::UNow().ToUTC();
    // Converted to UTC because the text claims an offset of +0000. If the page misread the offset
    // by even an hour, this message would no longer appear as about a minute old.
    const wxString recent = (wxDateTime::Now() - wxTimeSpan::Seconds(75)).ToUTC().Format("%a %b %d %H:%M:%S +0000 %Y");
    const wxString old = (wxDateTime::Now() - wxTimeSpan::Hours(25)).ToUTC().Format("%a %b %d %H:%M:%S +0000 %Y");
    wxUnusedVar(now);
    // Only the first piece goes through Format, so percent signs in the expressions and texts
    // joined on afterwards need no doubling. The two PHP ports are picked here, while the message
    // port must be the one already written into the scripts.
    const wxString config =
        wxString::Format("{\"php_port\": %d, \"strict_port\": %d, \"twitter_port\": %d, ", phpserver::FreePort(), phpserver::FreePort(),
                         twitterPort) +
        "\"consumer_key\": \"key'1\", \"consumer_secret\": \"secret$2{\", \"token\": \"token 3\", \"token_secret\": "
        "\"token&secret\", \"messages\": [{\"text\": \"See https://example.com/x and @friend <b>now</b>\", "
        "\"created_at\": " +
        JsonString(recent) + "}, {\"text\": \"Older\", \"created_at\": " + JsonString(old) + "}], \"gets\": [" + gets +
        "], \"commands\": [" + commands + "]}";

    wxArrayString lines;
    ASSERT_TRUE(RunPython(out.Path(), config, lines)) << Joined(lines);
    // The harness prints this at its end; without it the output may be cut short and the checks
    // below would mislead.
    ASSERT_NE(lines.Index("DONE"), wxNOT_FOUND) << Joined(lines);

    for (size_t i = 0; i < pages.size(); ++i)
    {
        SCOPED_TRACE(pages[i].utf8_string());
        const int c = static_cast<int>(i);
        EXPECT_TRUE(Values(lines, c, "PAGEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Values(lines, c, "CONSOLEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Values(lines, c, "DIALOG").empty()) << Joined(lines);
        const std::vector<wxString> ready = Values(lines, c, "READY");
        ASSERT_EQ(ready.size(), 1u) << Joined(lines);
        EXPECT_EQ(ready[0], "true") << Joined(lines);
        const std::vector<wxString> v = Values(lines, c, "VALUE");
        ASSERT_EQ(v.size(), 7u) << Joined(lines);
        // Values arrive as JSON, hence the outer quotation marks and the escaped inner ones in
        // these expected strings.
        EXPECT_EQ(v[0], "\"1|Own &lt;news&gt;|https://example.com/own\"");
        // Three of the ten items are shown, and the first title reads as the literal tag, so it
        // was inserted as text and created no image element.
        EXPECT_EQ(v[1], "\"3|<img src=x onerror=\\\"window.__pwned=1\\\">Hostile\"") << "titles are text";
        // In order: no payload set its number, no javascript link is on the page, no script
        // element or error handler is left in the viewer, and the one bold element survived. The
        // last figure shows that the description was cleaned and not simply dropped.
        EXPECT_EQ(v[2], "\"undefined|0|0|1\"") << "nothing of the hostile feed runs";
        EXPECT_EQ(v[3], "\"https://example.com/atom1,https://example.com/atom2|1\"");
        EXPECT_TRUE(v[4].StartsWith("\"2|")) << v[4];
        // The plain address in the message became a link, and @friend became one built from the
        // profile address set above, in the order of the text.
        EXPECT_NE(v[4].Find("https://example.com/x,https://profiles.example.com/friend"), wxNOT_FOUND) << v[4];
        EXPECT_NE(v[4].Find("|about a minute ago"), wxNOT_FOUND) << "the offset is kept: " << v[4];
        // Three of the six photos, with the author reduced to the name in parentheses.
        EXPECT_EQ(v[5], "\"3|Ann\"") << "at most Max Items photos";
        // Both blog items arrived, and no waiting placeholder is left anywhere on the page.
        EXPECT_EQ(v[6], "\"2|0\"");
    }

    // A path called more than once keeps its last answer here. The cached script's four answers
    // are therefore also collected in order, because the first three and the fourth are expected
    // to differ.
    std::map<wxString, wxString> answers; // path: status and body
    std::vector<wxString> cachedAnswers;
    for (const wxString& line : lines)
    {
        if (!line.StartsWith("GET\t"))
            continue;
        const wxArrayString f = wxSplit(line, '\t', '\0');
        if (f.size() < 6)
            continue;
        // Status and the first 20 characters are enough to see whether a list of items or a
        // refusal came back.
        if (f[1] == "/cached_feed.php")
            cachedAnswers.push_back(f[2] + " " + f[5].Left(20));
        // Joined as status, content type, seconds and body. The body comes last because it may
        // itself contain the separator.
        answers[f[1]] = f[2] + "|" + f[3] + "|" + f[4] + "|" + f[5];
    }
    ASSERT_EQ(cachedAnswers.size(), 4u) << Joined(lines);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cachedAnswers[i].StartsWith("200 {\"items\":[")) << cachedAnswers[i];
    EXPECT_TRUE(cachedAnswers[3].StartsWith("502")) << "a loopback target is refused without the override";
    // One hit comes from the first of the three cached calls and one from the /r1 chain. The
    // strict call and the /s1 chain add none, because both must stop before reaching the feed.
    EXPECT_EQ(fixtures.server.Hits("/cached.xml"), 2) << "three calls within 5 minutes reach the feed once, and "
                                                          "the three-redirect script once";
    // A path that was never answered gives an empty string, which fails the comparison instead of
    // passing unnoticed.
    auto status = [&](const char* path) { return answers[path].BeforeFirst('|'); };
    EXPECT_EQ(status("/redirects3_feed.php"), "200");
    for (const char* refused : {"/redirects4_feed.php", "/private_feed.php", "/privatestream_feed.php",
                                "/elsewhere_feed.php", "/slow_feed.php", "/slowstream_feed.php", "/big_feed.php",
                                "/bigstream_feed.php"})
        EXPECT_EQ(status(refused), "502") << refused << ": " << answers[refused];
    // /s1 to /s2, /s2 to /s3 and /s3 to /s4 are the three that are followed. The hit on /s4 shows
    // that the script got that far, and its redirect is the fourth.
    EXPECT_EQ(fixtures.server.Hits("/s4"), 1) << "three redirects are followed, the fourth is not";
    for (const char* slow : {"/slow_feed.php", "/slowstream_feed.php"})
    {
        double seconds = 0;
        // Skips status and content type to reach the seconds. The C-locale conversion keeps a
        // decimal comma in the user's locale from breaking the number.
        answers[slow].AfterFirst('|').AfterFirst('|').BeforeFirst('|').ToCDouble(&seconds);
        EXPECT_LT(seconds, 15.0) << slow;
    }
    EXPECT_TRUE(answers["/tweets_twitter.php"].StartsWith("200|application/json; charset=utf-8|"))
        << answers["/tweets_twitter.php"];
    // The messages' answer is data, never a page of the site's address.
    std::map<wxString, wxString> guards;
    for (const wxString& line : lines)
        if (line.StartsWith("GUARDS\t"))
            guards[line.AfterFirst('\t').BeforeFirst('\t')] = line.AfterFirst('\t').AfterFirst('\t');
    // Both headers matter: one stops the browser from guessing another content type, and the other
    // denies scripts if the answer is opened as a document.
    EXPECT_EQ(guards["/tweets_twitter.php"], "nosniff\tsandbox") << Joined(lines);

    // The signature checks run only when the line is present, so its presence is recorded and
    // required after the loop.
    bool twitterSeen = false;
    for (const wxString& line : lines)
    {
        if (line.StartsWith("TWITTER\t"))
        {
            twitterSeen = true;
            const wxArrayString f = wxSplit(line, '\t', '\0');
            ASSERT_EQ(f.size(), 3u);
            EXPECT_EQ(f[2], "0") << "every request is signed right";
            // Three pages each have a Tweets viewer, which accounts for the three requests. The
            // two direct calls to tweets_twitter.php must therefore have been answered without
            // adding any.
            EXPECT_EQ(f[1], "3") << "one request per script within 5 minutes";
        }
        EXPECT_FALSE(line.StartsWith("NOTICE\t")) << line;
    }
    EXPECT_TRUE(twitterSeen);
}

// A feed server of an attacker's: feeds that carry script in the XHTML
// namespace, served as XML documents, and a page that is no feed at all.
// Opened at the site's own address, the feed scripts run nothing (they send
// the items as JSON in a sandbox, or refuse), and the viewers on the page
// still show the items.
TEST(NewsViewerSite, AHostileFeedRunsNothingOnTheSitesAddress)
{
    // The prefix is bound to the XHTML namespace, so a browser opening the raw feed as an XML
    // document would treat this as a real script element and run it.
    const std::string script = "<h:script xmlns:h=\"http://www.w3.org/1999/xhtml\">window.__ran=1;alert('ran')"
                               "</h:script>";
    // Two feeds with script among their items, which must still yield those items, and two
    // documents to refuse. The entity one expands to just 5 times 10, or 50 characters, so it is
    // far too small for its size to be the reason.
    const struct
    {
        const char* name;
        const char* path;
        const char* type;
        std::string body;
        int fetch;
        // Only the sign is used below, to choose between the expected 200 and 502; the items
        // themselves are compared by title and link.
        int items; // shown on the page; -1: the script refuses
    } feeds[] = {
        {"RssScript", "/rss.xml", "text/xml",
         "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>T</title>" + script +
             "<item><title>First</title><link>https://example.com/1</link><description>One " + script +
             "</description></item><item><title>Second</title><link>https://example.com/2</link></item>"
             "</channel></rss>",
         CWebNewsViewer::FetchCurl, 2},
        {"AtomScript", "/atom.xml", "application/xhtml+xml",
         "<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\"><title>A</title>" + script +
             "<entry><title>Atom one</title><link href=\"https://example.com/a1\"/><summary>S</summary>" + script +
             "</entry></feed>",
         CWebNewsViewer::FetchProxy, 1},
        {"Page", "/page.xhtml", "application/xhtml+xml",
         "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>P</title></head><body>"
         "<script>window.__ran=1;alert('ran')</script></body></html>",
         CWebNewsViewer::FetchCurl, -1},
        {"Entities", "/entities.xml", "text/xml",
         "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
         "<rss version=\"2.0\"><channel><item><title>&b;</title></item></channel></rss>",
         CWebNewsViewer::FetchCurl, -1},
    };
    testutil::CLoopbackHttpServer feedServer;
    testutil::CTempDir out;
    newstest::CNewsSite site;
    for (const auto& feed : feeds)
    {
        feedServer.Set(feed.path, feed.type, feed.body);
        // Name, route and script belong together: the lower-cased viewer name gives the script
        // opened below. The viewers overlap, which does not matter because nothing here depends on
        // layout.
        CWebNewsViewer* viewer = site.Add(feed.name, wxRect(10, 10, 300, 200));
        viewer->m_nDataSource = CWebNewsViewer::SourceRss;
        viewer->m_nFetchMode = feed.fetch;
        viewer->m_strUrl = feedServer.Url(feed.path);
    }
    site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');

    // Each script's address opened on its own, then the page.
    const wxString node = JsonString(wxString(BRISEL_TEST_TOOLS_DIR) + "/drive-news.js");
    wxString commands;
    for (const auto& feed : feeds)
    {
        const wxString path = "/" + wxString(feed.name).Lower() + "_feed.php";
        // Opens the script's own address as a page and waits until it has loaded, so an embedded
        // script would have had its chance to run. Using typeof gives the text "undefined" when
        // the variable was never set.
        commands << (commands.empty() ? "" : ",") << "[\"node\", " << node << ", " << JsonString("{php}" + path)
                 << ", " << JsonString("document.readyState == 'complete'") << ", "
                 << JsonString("typeof window.__ran") << "]";
    }
    // The answers' headers, asked for from the page (a sandboxed answer
    // has no origin to ask from).
    wxString answers = "Promise.all([";
    for (const auto& feed : feeds)
        answers << (answers.EndsWith("[") ? "" : ", ") << "fetch('" << wxString(feed.name).Lower()
                << "_feed.php').then(function(r) { return r.status + '|' + r.headers.get('content-type') + '|' + "
                   "r.headers.get('x-content-type-options') + '|' + r.headers.get('content-security-policy'); })";
    answers << "])";
    // Comes after the four script commands and so has index 4. It waits only for the two viewers
    // that can fill; the other two never show a headline, and waiting for them would not end.
    commands << ", [\"node\", " << node << ", " << JsonString("{php}/index.html") << ", "
             << JsonString("typeof jQuery !== 'undefined' && $('#RssScript .headline').length > 0 && "
                           "$('#AtomScript .headline').length > 0")
             << ", " << JsonString("typeof window.__ran") << ", "
             << JsonString("$('#RssScript h4 a').map(function() { return $(this).text(); }).get().join(',')") << ", "
             << JsonString("$('#AtomScript h4 a').attr('href') + '|' + $('#Page .headline').length + '|' + "
                           "$('#Entities .headline').length + '|' + $('script').filter(function() { return "
                           "/__ran/.test($(this).text()); }).length")
             << ", " << JsonString(answers) << "]";
    // No messages or direct requests are needed, but the harness still gets every key and starts
    // the same servers. No viewer here uses the message service, so any free port will do.
    const wxString config = wxString::Format("{\"php_port\": %d, \"strict_port\": %d, \"twitter_port\": %d, ",
                                             phpserver::FreePort(), phpserver::FreePort(), phpserver::FreePort()) +
                            "\"consumer_key\": \"\", \"consumer_secret\": \"\", \"token\": \"\", \"token_secret\": "
                            "\"\", \"messages\": [], \"gets\": [], \"commands\": [" +
                            commands + "]}";
    wxArrayString lines;
    ASSERT_TRUE(RunPython(out.Path(), config, lines)) << Joined(lines);
    ASSERT_NE(lines.Index("DONE"), wxNOT_FOUND) << Joined(lines);
    // Runs one past the last feed on purpose: indexes 0 to 3 are the scripts and 4 is the page.
    for (size_t i = 0; i <= std::size(feeds); ++i)
    {
        const int c = static_cast<int>(i);
        SCOPED_TRACE(i < std::size(feeds) ? feeds[i].name : "the page");
        EXPECT_TRUE(Values(lines, c, "DIALOG").empty()) << Joined(lines);
        EXPECT_TRUE(Values(lines, c, "PAGEERROR").empty()) << Joined(lines);
        const std::vector<wxString> ready = Values(lines, c, "READY");
        ASSERT_EQ(ready.size(), 1u) << Joined(lines);
        EXPECT_EQ(ready[0], "true") << Joined(lines);
        const std::vector<wxString> v = Values(lines, c, "VALUE");
        // Scripts report one value and the page four, and the first has the same meaning for both.
        ASSERT_GE(v.size(), 1u) << Joined(lines);
        EXPECT_EQ(v[0], "\"undefined\"") << "nothing of the feed ran";
        // The remaining values exist for the page alone.
        if (i < std::size(feeds))
            continue;
        ASSERT_EQ(v.size(), 4u) << Joined(lines);
        EXPECT_EQ(v[1], "\"First,Second\"");
        // The feed's link is intact, the two refused sources show no headlines, and no script
        // element on the page contains the payload's text.
        EXPECT_EQ(v[2], "\"https://example.com/a1|0|0|0\"");
        // Builds the JSON array the page should return, in feed order: two answers of 200 as JSON,
        // then two of 502 as plain text. A refusal must carry the same two protective headers as a
        // success.
        wxString expected = "[";
        for (const auto& feed : feeds)
            expected << (expected == "[" ? "" : ",")
                     << (feed.items < 0 ? "\"502|text/plain; charset=utf-8|nosniff|sandbox\""
                                        : "\"200|application/json; charset=utf-8|nosniff|sandbox\"");
        EXPECT_EQ(v[3], expected + "]");
    }
    for (const wxString& line : lines)
        EXPECT_FALSE(line.StartsWith("NOTICE\t")) << line;
}

TEST(NewsViewerSite, EachModeMovesItsItemsUnderAHeldClock)
{
    const wxString artifacts = wxString(BRISEL_ARTIFACTS_DIR) + "/news-search";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (int jquery : {0, 1, 2})
    {
        SCOPED_TRACE(jquery);
        testutil::CTempDir out;
        newstest::CNewsSite site(jquery);
        // Gives a viewer the headlines A, B and C in that order. They share one link and date, so
        // the titles alone show how a mode has moved them.
        auto items = [](CWebNewsViewer* v) {
            for (const char* title : {"A", "B", "C"})
            {
                CHeadLine h;
                h.m_strTitle = title;
                h.m_strLink = "https://example.com/";
                h.m_dtDate = wxDateTime(5, wxDateTime::Jan, 2015, 10, 0, 0);
                v->m_arrHeadlines.Add(h);
            }
        };
        CWebNewsViewer* rotate = site.Add("Rotate", wxRect(10, 10, 300, 150));
        items(rotate);
        rotate->m_nMode = CWebNewsViewer::ModeSlideShow;
        // The pause counts in seconds and the duration in milliseconds, so a change is complete
        // about 1200 ms after the last one.
        rotate->m_nPause = 1;
        rotate->m_nAnimation = 1;
        rotate->m_nAnimationDuration = 200;
        rotate->m_strDateFormat = "DD, d MM, yy";
        CWebNewsViewer* scroll = site.Add("Scroll", wxRect(320, 10, 300, 150));
        items(scroll);
        scroll->m_nMode = CWebNewsViewer::ModeScroll;
        CWebNewsViewer* ticker = site.Add("Ticker", wxRect(630, 10, 300, 150));
        items(ticker);
        ticker->m_nMode = CWebNewsViewer::ModeTicker;
        CWebNewsViewer* reversed = site.Add("Reversed", wxRect(10, 200, 300, 150));
        // Sorting is checked with its own viewer, which does not move, so the order is not mixed
        // up with a mode's steps.
        items(reversed);
        reversed->m_nSortOrder = 1;
        reversed->m_strDateFormat = "d M, y";
        CWebNewsViewer* slide = site.Add("SlideUp", wxRect(630, 200, 300, 150));
        items(slide);
        slide->m_nMode = CWebNewsViewer::ModeSlideShow;
        slide->m_nPause = 1;
        slide->m_nAnimation = 4;
        slide->m_nAnimationDuration = 200;
        // Left without headlines to check that a viewer with nothing to show adds no elements.
        CWebNewsViewer* empty = site.Add("Empty", wxRect(320, 200, 300, 150));
        wxUnusedVar(empty);
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);

        // One figure per item, rounded so that a fully shown item is 1 and a fully faded one is 0.
        const wxString opacity =
            "$.map($('#Rotate .headline'), function(e){ return Math.round(+$(e).css('opacity')); }).join(',')";
        const wxString top = "parseInt($('#Scroll p').css('top'), 10)";
        const wxString order = "$('#Ticker h4 a').map(function(){ return $(this).text(); }).get().join(',')";
        // An item is at rest when its top is 8 pixels; this gives 1 for it and 0 for the others.
        const wxString resting =
            "$.map($('#SlideUp .headline'), function(e){ return parseInt($(e).css('top'), 10) === 8 ? 1 : 0; }).join(',')";
        // The four readings are separated by spaces and taken apart again by that character, so
        // none of them may contain a space.
        const wxString state = "[" + opacity + ", " + top + ", " + order + ", " + resting + "].join(' ')";
        // Each step gives the milliseconds to advance and then what to evaluate. The readings fall
        // at 0, 1300, 1400, 4400, 4500, 5100, 6400 and again 6400 ms. The pointer enters Rotate at
        // 1400 and leaves at 4500, so the 3000 ms between would allow more than two changes if
        // hovering did not stop them.
        std::vector<wxString> args{out.Path(),
                                   "index.html",
                                   "void 0",
                                   "0:" + state,
                                   "1300:" + state,
                                   "100:(function(){ $('#Rotate').trigger('mouseenter'); return " + state + "; })()",
                                   "3000:" + state,
                                   "100:(function(){ $('#Rotate').trigger('mouseleave'); return " + state + "; })()",
                                   "600:" + state,
                                   "1300:" + state,
                                   "0:$('#Reversed h4 a').map(function(){ return $(this).text(); }).get().join(',') + '|' + $('#Reversed .publication-date').first().text()"
                                   " + '|' + $('#Empty').children().length + '|' + $('#Rotate "
                                   ".publication-date').first().text()"};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("run-timers.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        std::vector<wxString> steps;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("CONSOLEERROR")) << line;
            if (line.StartsWith("STEP\t"))
                steps.push_back(line.AfterLast('\t'));
        }
        // One result per expression above; the indexes below rely on it.
        ASSERT_EQ(steps.size(), 8u) << Joined(lines);
        // Removes the JSON quotation marks, splits at the spaces and returns one reading: 0
        // opacity, 1 scroll position, 2 ticker order, 3 resting item. The last step's text has
        // spaces of its own and is compared whole instead.
        auto part = [&](size_t step, int index) { return wxSplit(steps[step].Mid(1, steps[step].length() - 2), ' ')[index]; };
        // Rotate: the first item shows, then the second after the pause and the fade.
        EXPECT_EQ(part(0, 0), "1,0,0");
        EXPECT_EQ(part(1, 0), "0,1,0");
        EXPECT_EQ(part(3, 0), "0,1,0") << "no step while the pointer is over it";
        // At 5100 ms, 600 ms after the pointer left: a step 250 ms later plus the 200 ms fade ends
        // at 450, so the third item is fully shown.
        EXPECT_EQ(part(5, 0), "0,0,1") << "a step 250 ms after it left";
        // Scroll: 2 px every 50 ms.
        long first = 0, later = 0;
        part(0, 1).ToLong(&first);
        part(1, 1).ToLong(&later);
        // 1300 ms at one move per 50 ms is 26 moves of 2 pixels, or 52 pixels upwards. The
        // tolerance allows for one move more or less.
        EXPECT_NEAR(first - later, 52, 2) << steps[0] << " / " << steps[1];
        // Ticker: the last item first at once, then again after the pause.
        EXPECT_EQ(part(1, 2), "C,A,B");
        // By 6400 ms the last item has gone to the front twice: A,B,C became C,A,B and then B,C,A.
        EXPECT_EQ(part(6, 2), "B,C,A");
        // Slide up: the resting item moves on with the pause as the faded one does.
        EXPECT_EQ(part(0, 3), "1,0,0");
        EXPECT_EQ(part(1, 3), "0,1,0");
        // Reversed order, then the same date in two patterns: "d M, y" gives 5 Jan, 15 and "DD, d
        // MM, yy" gives Monday, 5 January, 2015. The 0 between them is the number of elements in
        // the viewer without headlines.
        EXPECT_EQ(steps[7], "\"C,B,A|5 Jan, 15|0|Monday, 5 January, 2015\"");
    }
}
