// The news viewer's published element, style rules and plug-in call per
// mode, source and fetch mode; the scripts it writes beside the page, their
// file sets, their escaping and php -l; the publish step's gates.
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "objects/news/NewsServices.h"
#include "NewsTestHelpers.h"
#include "common/SiteCheck.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/tokenzr.h>

#include <set>

#include <sys/stat.h>

namespace
{
// Gives the element as the viewer alone writes it. Marks such as $LEFT$ and $Z_INDEX$ are still in
// it, because the step that fills in the position belongs to the page and isn't run here.
wxString Html(CWebNewsViewer& v)
{
    CPageBuffer out;
    v.WriteHTMLCode(out, false);
    return wxString::FromUTF8(out.Bytes().data(), out.Bytes().size());
}

// Returns a set because a directory is listed in no fixed order; two sets can be compared
// directly, and a file too many fails the test just as a missing one does.
std::set<wxString> FilesIn(const wxString& folder)
{
    std::set<wxString> files;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name))
        files.insert(name);
    return files;
}

} // namespace

TEST(NewsViewerOutput, ANewViewerWritesItsElementRulesAndCall)
{
    newstest::CNewsSite site;
    CWebNewsViewer* v = site.Add("NewsFeedTicker1", wxRect(20, 30, 320, 240));
    const wxString css = v->GetCSS();
    EXPECT_EQ(css.Find("box-shadow"), wxNOT_FOUND);
    // The whole rule is compared, line ends included. Its numbers are the defaults: padding 8,
    // border width 1 and the colour 204, 204, 204, which is CC in hex for each part.
    EXPECT_NE(css.Find("#NewsFeedTicker1\r\n{\r\n   padding: 8px;\r\n   border: 1px #CCCCCC solid;\r\n}"), wxNOT_FOUND)
        << css;
    EXPECT_EQ(css.Find("background-color"), wxNOT_FOUND);
    // The text takes the description's style: 8 points are 8 * 96 / 72 = 10.67 pixels, written as
    // 11px. The 8px bottom margin is the item spacing, and top: 110% parks a headline below the
    // visible box until the plug-in moves it in.
    EXPECT_NE(css.Find("#NewsFeedTicker1 .headline\r\n{\r\n   position: absolute;\r\n   height: 100%;\r\n   margin: 0 0 "
                       "8px 0;\r\n   top: 110%;\r\n   overflow: hidden;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: "
                       "normal;\r\n   font-size: 11px;\r\n   color: #000000;\r\n   font-style: normal;\r\n   "
                       "text-decoration: none;\r\n}"),
              wxNOT_FOUND)
        << css;
    EXPECT_NE(css.Find("#NewsFeedTicker1 h4 a\r\n{\r\n   color: #000000;\r\n   text-decoration: underline;\r\n}"),
              wxNOT_FOUND);
    EXPECT_NE(css.Find("#NewsFeedTicker1 .publication-date\r\n{\r\n   margin-bottom: 0px;"), wxNOT_FOUND);
    EXPECT_NE(css.Find("#NewsFeedTicker1 .news-wait\r\n{\r\n   position: absolute;\r\n   top: 30%;"), wxNOT_FOUND);
    EXPECT_NE(css.Find("#NewsFeedTicker1 img\r\n"), wxNOT_FOUND);

    // The array is declared even without headlines, because the call passes it by name; leaving it
    // out would stop the script with an undefined variable.
    EXPECT_EQ(v->GetDocumentReadyScript(),
              "   var NewsFeedTicker1_Data = new Array();\r\n"
              "   $(\"#NewsFeedTicker1\").newsviewer({ mode: 'default', sortOrder: 0, dataSource: 'local', param: "
              "NewsFeedTicker1_Data, target: '_self', dateFormat: 'mm/dd/yy', maxItems: 10});\r\n");

    // 320 - 2 * 1 - 2 * 8 = 302 wide, 240 - 18 = 222 high.
    EXPECT_EQ(Html(*v), "<div id=\"NewsFeedTicker1\" style=\"position:absolute;overflow:hidden;left:$LEFT$px;top:$TOP$"
                        "px;width:302px;height:222px;z-index:$Z_INDEX$;\">\r\n</div>");
    v->m_bVisible = false;
    EXPECT_NE(Html(*v).Find("overflow:hidden;visibility:hidden;left:"), wxNOT_FOUND);

    wxArrayString files;
    v->IncludeResource(files);
    ASSERT_EQ(files.GetCount(), 2u);
    // The order matters: the plug-in attaches itself to jQuery and so must be loaded after it.
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    EXPECT_EQ(files[1], "bz.newsviewer.min.js");
    v->m_nDataSource = CWebNewsViewer::SourceRss;
    // IncludeResource adds to the list it is given, so the entries of the local source are cleared
    // before the RSS source is asked.
    files.Clear();
    v->IncludeResource(files);
    EXPECT_EQ(files.Index("purify.min.js"), 1) << "fetched summaries are cleaned";
}

TEST(NewsViewerOutput, SizesLeaveOutABorderNotDrawnAndNeverGoBelowZero)
{
    newstest::CNewsSite site;
    CWebNewsViewer* v = site.Add("N", wxRect(0, 0, 100, 60));
    v->m_nBorderStyle = 0;
    v->m_nBorderWidth = 2;
    EXPECT_NE(v->GetCSS().Find("   border: 2px #CCCCCC none;"), wxNOT_FOUND);
    // With style 0 no border is drawn, so its width of 2 is not taken off and only the padding
    // counts: 100 - 2 * 8 = 84 and 60 - 2 * 8 = 44.
    EXPECT_NE(Html(*v).Find("width:84px;height:44px;"), wxNOT_FOUND) << Html(*v);
    v->m_nBorderWidth = 0;
    EXPECT_EQ(v->GetCSS().Find("border:"), wxNOT_FOUND);
    v->m_rect = wxRect(0, 0, 10, 10);
    v->m_nBorderStyle = 3;
    v->m_nBorderWidth = 4;
    // Border and padding need more room than there is: 10 - 2 * 4 - 2 * 8 = -14. A negative width
    // is invalid CSS and the browser would drop it, so the size stops at 0.
    EXPECT_NE(Html(*v).Find("width:0px;height:0px;"), wxNOT_FOUND);
    v->m_nFillType = 0;
    v->m_colFill = wxColour(1, 2, 3);
    EXPECT_NE(v->GetCSS().Find("   background-color: #010203;"), wxNOT_FOUND);
    v->m_nShadowBlur = 4;
    // A shadow gets a rule of its own in front of the others. The blank after the ID tells it
    // apart from the viewer's main rule, which has none.
    EXPECT_TRUE(v->GetCSS().StartsWith("#N \r\n{\r\n"));
}

TEST(NewsViewerOutput, TheSlideShowRuleFollowsTheAnimation)
{
    newstest::CNewsSite site;
    CWebNewsViewer* v = site.Add("N", wxRect(0, 0, 300, 200));
    v->m_nMode = CWebNewsViewer::ModeSlideShow;
    // Indexed by the animation number. The sideways ones park the headline one viewer width plus
    // 10 pixels away, 300 + 10 = 310, to the right for 2 and to the left for 3; 4 and 5 park it
    // below and above. 0 and 1 need no start position.
    const char* const expected[] = {"", "", "   left: 310px;\r\n   width: 300px;\r\n",
                                    "   left: -310px;\r\n   width: 300px;\r\n", "   top: 110%;\r\n",
                                    "   top: -110%;\r\n"};
    for (int animation = 0; animation <= 5; ++animation)
    {
        SCOPED_TRACE(animation);
        v->m_nAnimation = animation;
        const wxString css = v->GetCSS();
        // Cuts out the headline rule alone, from its selector to the closing brace, so that a
        // matching line in some other rule can't satisfy the check.
        const wxString rule = css.Mid(css.Find(" .headline")).BeforeFirst('}');
        // The text before and after is part of the search. For animations 0 and 1 the margin must
        // therefore be followed directly by the overflow line, which proves that no position was
        // written.
        EXPECT_NE(rule.Find(wxString("8px 0;\r\n") + expected[animation] + "   overflow: hidden;"), wxNOT_FOUND)
            << rule;
        const wxString script = v->GetDocumentReadyScript();
        // The pause is kept in seconds and written in milliseconds, 5 * 1000 = 5000. Animation 0
        // means no movement, so its duration is written as 0 whatever the field holds.
        EXPECT_NE(script.Find("mode: 'rotate', pause: 5000, animation: " + wxString::Format("%d", animation) +
                              ", animationDuration: " + (animation == 0 ? "0" : "500") + ", sortOrder: 0"),
                  wxNOT_FOUND)
            << script;
    }
    v->m_nMode = CWebNewsViewer::ModeScroll;
    EXPECT_NE(v->GetDocumentReadyScript().Find("mode: 'scroller', speed: 50, sortOrder"), wxNOT_FOUND);
    EXPECT_EQ(v->GetDocumentReadyScript().Find("pause"), wxNOT_FOUND);
    v->m_nMode = CWebNewsViewer::ModeTicker;
    EXPECT_NE(v->GetDocumentReadyScript().Find("mode: 'ticker', sortOrder"), wxNOT_FOUND);
    // The loop left the animation at 5, which in a slide show gives top: -110%. A ticker ignores
    // that field and keeps the start position below the box.
    EXPECT_NE(v->GetCSS().Find("   top: 110%;"), wxNOT_FOUND);
}

TEST(NewsViewerOutput, TheCallNamesEachSourceAndFetchMode)
{
    CNewsServices services = CNewsServices::BuiltIn();
    services.m_strBlogFeed = "https://blog.example.com";
    // The services are shared by the whole process, so they are reset at the end of the test. The
    // checks in between are EXPECTs, which don't leave the function, so a failed one can't skip
    // the reset.
    CNewsServices::Set(services);
    struct SCase
    {
        int source;
        int fetch;
        const char* url;
        const char* part;
    };
    // For source 1 a relative address belongs to the site itself and stays direct even in fetch
    // modes 1 and 2, while a web address goes through the page's script in those modes. Schemes
    // such as file: and javascript: give an empty address. Sources 2 and 3 use a script even in
    // fetch mode 0.
    const SCase cases[] = {
        {1, 0, "./rss.xml", ", dataSource: 'rss', url: './rss.xml', target"},
        {1, 1, "./rss.xml", ", dataSource: 'rss', url: './rss.xml', target"}, // the site's own feed
        {1, 2, "https://x.example/f.xml", ", dataSource: 'rss', url: 'newsfeed1_feed.php', target"},
        {1, 1, "http://x.example/f.xml", ", dataSource: 'rss', url: 'newsfeed1_feed.php', target"},
        {1, 0, "https://x.example/it's.xml", ", dataSource: 'rss', url: 'https://x.example/it\\'s.xml', target"},
        {1, 2, "file:///etc/passwd", ", dataSource: 'rss', url: '', target"},
        {1, 0, "javascript:alert(1)", ", dataSource: 'rss', url: '', target"},
        {2, 0, "", ", dataSource: 'twitter', param: 'kavix', url: 'newsfeed1_twitter.php', profiles: "
                   "'https://twitter.com/', target"},
        {2, 2, "", "url: 'newsfeed1_twitter.php'"},
        {3, 0, "", ", dataSource: 'flickr', param: 'tags=vegas&tagmode=any', url: 'newsfeed1_feed.php', target"},
        {4, 0, "", ", dataSource: 'rss', url: 'https://blog.example.com/Modules/BlogV2/Pages/RssFeed.aspx?friendID="
                   "100000000', target"},
        {4, 1, "", ", dataSource: 'rss', url: 'newsfeed1_feed.php', target"},
        {4, 2, "", ", dataSource: 'rss', url: 'newsfeed1_feed.php', target"},
    };
    newstest::CNewsSite site;
    CWebNewsViewer* v = site.Add("NewsFeed1");
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.source << "/" << c.fetch << " " << c.url);
        v->m_nDataSource = c.source;
        v->m_nFetchMode = c.fetch;
        v->m_strUrl = c.url;
        const wxString script = v->GetDocumentReadyScript();
        // Most parts run on to the target option, so they also show that nothing else stands
        // between the address and it.
        EXPECT_NE(script.Find(c.part), wxNOT_FOUND) << script;
        EXPECT_EQ(script.Find("_Data"), wxNOT_FOUND);
    }
    CNewsServices::Reset();
}

TEST(NewsViewerOutput, DesignerTextsAreEscapedForTheScript)
{
    newstest::CNewsSite site;
    // The blank in the ID takes two forms in the script: an underscore in the variable name, and
    // the CSS escape \20 in the selector, where the blank after the 20 ends the escape and isn't
    // part of the name.
    CWebNewsViewer* v = site.Add("My News");
    CHeadLine h;
    h.m_strTitle = "Tom&nbsp;says \"hi\"";
    h.m_strDescription = "line one\nline </script> two";
    h.m_strLink = "http://example.com/a'b";
    h.m_dtDate = wxDateTime(5, wxDateTime::Jan, 2015, 10, 0, 0);
    v->m_arrHeadlines.Add(h);
    v->m_strTarget = "it's";
    v->m_strDateFormat = "d M, y";
    const wxString script = v->GetDocumentReadyScript();
    EXPECT_NE(script.Find("var My_News_Data = new Array();"), wxNOT_FOUND) << script;
    // The text &nbsp; was typed as text, so its ampersand is escaped and the visitor sees the six
    // characters, not a blank.
    EXPECT_NE(script.Find("My_News_Data[0] = [\"http://example.com/a\\'b\", \"Tom&amp;nbsp;says &quot;hi&quot;\""),
              wxNOT_FOUND)
        << script;
    // The search stops after the year, so the time of day and its zone are left out of the
    // comparison.
    EXPECT_NE(script.Find("\"Mon, 05 Jan 2015 "), wxNOT_FOUND) << script;
    EXPECT_NE(script.Find("line one<br>line &lt;/script&gt; two"), wxNOT_FOUND) << script;
    // The browser ends an inline script at the first closing script tag, even inside a string, so
    // the sequence that starts one must not occur anywhere in it.
    EXPECT_EQ(script.Find("</"), wxNOT_FOUND);
    EXPECT_NE(script.Find("$(\"#My\\\\20 News\").newsviewer("), wxNOT_FOUND) << script;
    EXPECT_NE(script.Find("target: 'it\\'s', dateFormat: 'd M, y'"), wxNOT_FOUND);

    h.m_strTitle = "A  B";
    v->m_arrHeadlines[0] = h;
    v->m_bIncludeDate = false;
    const wxString plain = v->GetDocumentReadyScript();
    // Without a date an empty string holds its place, because the plug-in is given a plain array
    // and the description must keep its position in it.
    EXPECT_NE(plain.Find("\"A  B\", \"\", \""), wxNOT_FOUND) << "blanks stay blanks; no date: " << plain;
    EXPECT_NE(plain.Find(", includeDate: false, maxItems: 10});"), wxNOT_FOUND);
    EXPECT_EQ(v->GetCSS().Find("publication-date"), wxNOT_FOUND);
}

TEST(NewsViewerOutput, EachSourceWritesItsFilesAndEveryScriptIsValidPhp)
{
    struct SCase
    {
        int source;
        int fetch;
        std::set<wxString> files;
    };
    // The picture is written for every source. A feed script brings the shared fetch library
    // along, and the Twitter script needs the two OAuth files as well; a script published without
    // them would fail on its first line that loads one.
    const std::set<wxString> gif = {"bz.newsviewer.gif"};
    const std::set<wxString> feed = {"bz.newsviewer.gif", "newsfeed1_feed.php", "bz.newsfetch.php"};
    const std::set<wxString> twitter = {"bz.newsviewer.gif", "newsfeed1_twitter.php", "bz.newsfetch.php",
                                        "oauth.php", "twitteroauth.php"};
    const SCase cases[] = {{0, 0, gif},  {1, 0, gif},  {1, 1, feed},    {1, 2, feed},    {2, 0, twitter},
                           {2, 2, twitter}, {3, 0, feed}, {4, 0, gif}, {4, 1, feed}, {4, 2, feed}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.source << "/" << c.fetch);
        // A new site and a new folder for each row, so that files of an earlier row can't hide a
        // missing one.
        newstest::CNewsSite site;
        CWebNewsViewer* v = site.Add("NewsFeed1");
        v->m_nDataSource = c.source;
        v->m_nFetchMode = c.fetch;
        // The address and the keys hold what has a meaning inside PHP strings: quotes, a
        // backslash, $ and braces, and the closing tag. If one of them were written unescaped, the
        // script could fail to parse.
        v->m_strUrl = "https://feeds.example.com/it's {$x}.xml";
        v->m_strConsumerKey = "key'with\\quote";
        v->m_strConsumerSecret = "${phpinfo()}";
        v->m_strAccessToken = "{$_SERVER}";
        v->m_strAccessTokenSecret = "?>";
        testutil::CTempDir dir;
        wxString folder = dir.Path();
        ASSERT_TRUE(v->CopyObjectSpecificFiles(folder, false)) << v->GetPublishError();
        EXPECT_EQ(FilesIn(folder), c.files);
        for (const wxString& name : c.files)
        {
            if (!name.EndsWith(".php"))
                continue;
            std::string output;
            // php -l parses the script without running it and exits with 0 when the syntax is
            // valid, so this check makes no network request.
            EXPECT_EQ(newstest::RunCommand("php -l " + newstest::Quoted(dir.File(name)), output), 0)
                << name << ": " << output;
        }
        wxImage picture;
        EXPECT_TRUE(picture.LoadFile(dir.File("bz.newsviewer.gif")));
        EXPECT_EQ(picture.GetWidth(), 32);
        EXPECT_GT(wxImage::GetImageCount(dir.File("bz.newsviewer.gif"), wxBITMAP_TYPE_GIF), 1) << "animated";
    }
}

TEST(NewsViewerOutput, ScriptLiteralsHoldTheTypedTextsExactly)
{
    newstest::CNewsSite site;
    CWebNewsViewer* v = site.Add("NewsFeed1");
    v->m_nDataSource = CWebNewsViewer::SourceTwitter;
    v->m_strTwitterAccount = "a&b c";
    v->m_nMaxItems = 5;
    v->m_strConsumerKey = "key'with\\quote";
    v->m_strConsumerSecret = "${phpinfo()}";
    v->m_strAccessToken = "{$_SERVER}";
    v->m_strAccessTokenSecret = "?> <?php echo 1;";
    const wxString twitter = v->GenerateTwitterScript();
    EXPECT_EQ(twitter.Find("session_start"), wxNOT_FOUND) << "no visitor state";
    // The blank and the ampersand of the account are percent-encoded; a bare & would end the name
    // and start another parameter. The count comes from the 5 set as the maximum number of items.
    EXPECT_NE(twitter.Find("screen_name=a%26b%20c&count=5"), wxNOT_FOUND) << twitter;
    // The assignments, run on their own, give the typed keys back.
    wxString code = "<?php\n";
    // With wxTOKEN_STRTOK a run of delimiters counts as one, so each CR LF pair ends a single line
    // and blank lines are skipped.
    wxStringTokenizer lines(twitter, "\r\n", wxTOKEN_STRTOK);
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        // Picks just the key assignments by their indentation and variable names, so running them
        // needs neither the included files nor the service.
        if (line.StartsWith("   $consumer") || line.StartsWith("   $access"))
            code << line << "\n";
    }
    code << "echo $consumerkey, '|', $consumersecret, '|', $accesstoken, '|', $accesstokensecret;\n";
    testutil::CTempDir dir;
    const wxString file = dir.File("keys.php");
    const wxScopedCharBuffer bytes = code.utf8_str();
    ASSERT_TRUE(testutil::WriteFileBytes(file, std::vector<unsigned char>(bytes.data(), bytes.data() + bytes.length())));
    std::string output;
    ASSERT_EQ(newstest::RunCommand("php " + newstest::Quoted(file), output), 0) << output;
    // PHP itself reads the literals, so equality proves the whole round trip: nothing was
    // interpolated, no call was made and the echo inside the last key stayed text.
    EXPECT_EQ(output, "key'with\\quote|${phpinfo()}|{$_SERVER}|?> <?php echo 1;");

    v->m_nDataSource = CWebNewsViewer::SourceFlickr;
    v->m_strFlickrQuery = "tags=a b&x='1";
    const wxString feed = v->GenerateFeedScript();
    // A Flickr query is a list of parameters, so & and = keep their meaning and only the blank is
    // encoded. The apostrophe is then escaped with a backslash because the address stands in a
    // single-quoted PHP string.
    EXPECT_NE(feed.Find("photos_public.gne?format=json&nojsoncallback=1&tags=a%20b&x=\\'1"), wxNOT_FOUND) << feed;
    EXPECT_NE(feed.Find("'application/json'"), wxNOT_FOUND);
    EXPECT_EQ(feed.Find("jsoncallback=?"), wxNOT_FOUND);
}

TEST(NewsViewerOutput, ThePublishStepHonoursItsGatesAndReportsFailures)
{
    newstest::CNewsSite site;
    CWebNewsViewer* v = site.Add("NewsFeed1");
    v->m_nDataSource = CWebNewsViewer::SourceRss;
    v->m_nFetchMode = CWebNewsViewer::FetchCurl;
    v->m_strUrl = "https://feeds.example.com/a.xml";
    testutil::CTempDir dir;
    wxString folder = dir.Path();
    ASSERT_TRUE(v->CopyObjectSpecificFiles(folder, false));
    // Unchanged and complete: nothing is written again.
    wxRemoveFile(dir.File("bz.newsfetch.php"));
    // The deleted library is the witness: with the assets marked unchanged and the viewer's own
    // script still there, the step must succeed without writing, so the library must not come
    // back.
    v->SetModifiedAssets(false);
    ASSERT_TRUE(v->CopyObjectSpecificFiles(folder, true));
    EXPECT_FALSE(wxFileExists(dir.File("bz.newsfetch.php")));
    // A renamed object's script is missing: it is written.
    v->m_strID = "Renamed";
    // The script is named after the ID in lower case, so a new ID means that renamed_feed.php
    // doesn't exist yet. That missing file overrides the unchanged mark.
    ASSERT_TRUE(v->CopyObjectSpecificFiles(folder, true));
    EXPECT_TRUE(wxFileExists(dir.File("renamed_feed.php")));

    // A refused address: a message and no script.
    v->m_strUrl = "file:///etc/passwd";
    // A new ID gives a script name that no earlier publish has written, so the file's absence
    // below can only come from the refusal.
    v->m_strID = "Other";
    EXPECT_FALSE(v->CopyObjectSpecificFiles(folder, false));
    EXPECT_NE(v->GetPublishError().Find("file:///etc/passwd"), wxNOT_FOUND);
    EXPECT_FALSE(wxFileExists(dir.File("other_feed.php")));

    // A folder that cannot be written.
    v->m_strUrl = "https://feeds.example.com/a.xml";
    testutil::CTempDir locked;
    wxString lockedFolder = locked.Path();
    // Even the local source fails in a locked folder, since it too has to write the waiting
    // picture.
    for (int source : {0, 1, 2, 3, 4})
    {
        SCOPED_TRACE(source);
        v->m_nDataSource = source;
        // Starts as true so that the check below fails if the callback never runs.
        bool result = true;
        wxFileName::Mkdir(lockedFolder, 0777, wxPATH_MKDIR_FULL);
        chmod(lockedFolder.fn_str(), 0555);
        // The superuser may write despite the folder's mode, so the call runs where the permission
        // bits really count. The mode is restored afterwards, or the temporary folder could not be
        // emptied and removed.
        testutil::RunWithFilePermissionsEnforced([&] { result = v->CopyObjectSpecificFiles(lockedFolder, false); });
        chmod(lockedFolder.fn_str(), 0755);
        EXPECT_FALSE(result);
        EXPECT_FALSE(v->GetPublishError().empty());
    }
}

TEST(NewsViewerOutput, TwoViewersOfTheSameNameOnTwoPagesGetTheirOwnScripts)
{
    newstest::CNewsSite site;
    CBriselPageItem* second = site.AddPage("second");
    // The two IDs differ only in case, but script names are lower case, so both would ask for the
    // same files in the one publish folder. The second page's viewer gets a suffix, and its call
    // must name the suffixed script.
    CWebNewsViewer* a = site.Add("News");
    CWebNewsViewer* b = site.Add("news", wxRect(0, 0, 200, 200), second);
    EXPECT_EQ(a->GetScriptStem(), "news");
    EXPECT_EQ(b->GetScriptStem(), "news_2");
    b->m_nDataSource = CWebNewsViewer::SourceTwitter;
    EXPECT_NE(b->GetDocumentReadyScript().Find("url: 'news_2_twitter.php'"), wxNOT_FOUND);
}

TEST(NewsViewerOutput, HostileSettingsStayTextInTheBrowser)
{
    // Each text mixes the endings of several contexts, such as an attribute, a style block, a
    // script string and a PHP tag. The first and third then try to add an element with the ID inj,
    // which the browser can look for.
    const wxString hostile[] = {
        wxS("\"'><i id=inj></i><?php echo 'INJ'.'ECTED'; ?></style></script><script>alert(1)</script>"),
        wxS("<?= 'INJ'.'ECTED' ?>\" autofocus onfocus=\"alert(2)\" x=' onmouseover='alert(3)' ?> javascript:alert(4)"),
        wxS("');alert(7);//\"+alert(8)+\"<?php\necho 'INJ'.'ECTED';\n?>}; body{display:none} </style><i id=inj>"),
    };
    testutil::CTempDir out;
    newstest::CNewsSite site;
    int cell = 0;
    // Every text goes into every field for every source: 3 * 5 * 9 = 135 viewers on one page, laid
    // out ten to a row. Cell 37, for example, sits at x = 10 + 7 * 95 = 675 and y = 10 + 3 * 60 =
    // 190.
    for (const wxString& text : hostile)
        for (int source = 0; source <= 4; ++source)
            for (int field = 0; field < 9; ++field)
            {
                CWebNewsViewer* v =
                    site.Add(wxString::Format("v%d", cell), wxRect(10 + (cell % 10) * 95, 10 + (cell / 10) * 60, 90, 55));
                ++cell;
                v->m_nDataSource = source;
                // One field per viewer receives the text and the others keep their defaults, so a
                // value rejected in one field can't stop another field's text from being written.
                wxString* fields[] = {&v->m_strUrl,       &v->m_strTwitterAccount, &v->m_strFlickrQuery,
                                      &v->m_strFriendId,  &v->m_strTarget,         &v->m_strDateFormat,
                                      &v->m_Title.m_strFontName, &v->m_strConsumerKey, &v->m_strID};
                *fields[field] = text;
                // The same text is used as an ID once for each source, so a running number is put
                // in front to keep the IDs on the page distinct.
                if (field == 8)
                    *fields[field] = wxString::Format("id%d", cell) + text;
                CHeadLine h;
                h.m_strTitle = text;
                h.m_strDescription = text;
                h.m_strLink = text;
                // The headlines carry the text in every viewer, but it reaches the script only for
                // source 0, which writes its items into the page.
                v->m_arrHeadlines.Add(h);
            }
    site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"inj"}}});
    // Without this check a browser that failed to start would report no element and no errors, and
    // the test would pass without having looked at anything.
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_FALSE(check.m_arrPages[0].HasBox("inj"));
    // The page refers to files and addresses that can't be fetched in the test, so failed loads
    // are expected and skipped. Any other console error, such as a syntax error from a string that
    // ended early, fails the test and is listed.
    for (const wxString& error : check.m_arrPages[0].m_arrConsoleErrors)
        if (!error.StartsWith("Failed to load resource"))
            ADD_FAILURE() << error;
}
