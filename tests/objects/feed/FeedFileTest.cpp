// The RSS files the blog and the RSS feed object write, read by the
// schema of RSS 2.0 and by a feed reader: elements per setting, items in
// their order, absolute links from the site root, dates, enclosures and
// hostile texts; the files beside them (icons, pictures, enclosures).
#include "FeedCheck.h"

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/blog/WebBlog.h"
#include "objects/feed/FeedIcons.h"
#include "objects/feed/FeedWriter.h"
#include "objects/feed/WebRssFeed.h"
#include "tests/objects/ObjectTestPage.h"
#include "tests/objects/blog/BlogTestSite.h"

#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

using namespace blogtest;

namespace
{
struct CFeedSite
{
    CFeedSite()
    {
        index = AddPage(doc, nullptr, "index", 1);
        p2 = AddPage(doc, nullptr, "p2", 2);
        folder = AddFolder(doc, "docs", 3);
        inner = AddPage(doc, folder, "inner", 4);
    }
    CBriselDoc doc;
    CBriselPageItem* index;
    CBriselPageItem* p2;
    CBriselPageItem* folder;
    CBriselPageItem* inner;
};

// Returns the file decoded as UTF-8, or an empty string if it cannot be opened. An absence check
// on the result therefore passes for a missing file too, so pair it with a check of something that
// must be there.
wxString Read(const wxString& path)
{
    // Binary mode keeps CR LF as written, and the tests compare line ends exactly.
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Text a hostile designer or file could give: markup, CDATA ends, controls,
// characters beyond the first plane and outside ASCII, a script end.
const wxString kHostile = wxString::FromUTF8("A ]]> & <b>\"quoted\"</b> '\x01\x02\x1f caf\xC3\xA9 \xF0\x9F\x98\x80 </script>");
} // namespace

// Publishes one blog with mostly default settings, then checks the feed twice: through the reader
// for its meaning, and as raw text for the exact form. The end of the test covers the two cases in
// which no file may be written.
TEST(BlogFeed, WrittenBesideThePageWithItsIconAndReadAsWritten)
{
    CFeedSite site;
    // AddBlog supplies the title "My Blog" and two items, the first named "Blog Item 1"; the
    // indexes and texts below count on that.
    CWebBlog* blog = AddBlog(site.doc, site.index, wxRect(10, 10, 300, 300), "Blog1");
    blog->m_bRssFeed = true;
    blog->m_strRssLink = "http://example.com//";
    blog->m_nSortOrder = 1;
    // One moment checked in two forms: the file must hold "Sun, 06 Nov 1994 08:49:37 GMT", and the
    // reader reports it as 1994-11-06T08:49:37Z.
    blog->m_arrItems[0].m_dtDate = Utc(1994, wxDateTime::Nov, 6, 8, 49, 37);
    blog->m_arrItems[0].m_strLink = "smartlink://page00002";
    blog->m_arrItems[1].m_strLink = "smartlink://page00004";
    blog->m_arrItems[1].m_strText = "A <b>bold</b> word";
    testutil::CTempDir out;
    wxString folder = out.Path();
    blog->CopyObjectSpecificFiles(folder, false);
    EXPECT_EQ(blog->GetPublishError(), "");
    ASSERT_TRUE(wxFileExists(out.File("Blog1.xml")));
    wxImage icon;
    ASSERT_TRUE(icon.LoadFile(out.File("images/rss.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(icon.GetSize(), wxSize(36, 14));
    // The icon must be fully opaque, with neither an alpha channel nor a mask colour.
    EXPECT_FALSE(icon.HasAlpha() || icon.HasMask());

    const feedcheck::CReadFeed feed = feedcheck::CheckFeed(out.File("Blog1.xml"));
    EXPECT_EQ(feed.title, "My Blog");
    EXPECT_EQ(feed.link, "http://example.com//");
    // An ASSERT, because the lines below index the items and would run past the end of a shorter
    // list.
    ASSERT_EQ(feed.items.size(), 2u);
    // Stored order, whatever the page shows.
    EXPECT_EQ(feed.items[0].title, "Blog Item 1");
    EXPECT_EQ(feed.items[0].link, "http://example.com/p2.html");
    EXPECT_EQ(feed.items[0].date, "1994-11-06T08:49:37Z");
    EXPECT_EQ(feed.items[1].link, "http://example.com/docs/inner.html");
    // The words the page shows, without their markup.
    EXPECT_EQ(feed.items[1].description, "A bold word");
    // Looks into the file itself, since the reader could have dropped the tags on its own. This
    // shows that the writer removed them.
    EXPECT_TRUE(Read(out.File("Blog1.xml")).Contains("<description>A bold word</description>"));
    const wxString text = Read(out.File("Blog1.xml"));
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\" >\r\n\t<channel>\r\n"
                                "\t\t<title>My Blog</title>\r\n"))
        << text;
    EXPECT_TRUE(text.Contains("<pubDate>Sun, 06 Nov 1994 08:49:37 GMT</pubDate>"));
    // The optional channel elements are absent while empty.
    EXPECT_FALSE(text.Contains("<ttl>") || text.Contains("<language>") || text.Contains("<image>"));

    // Nothing when only changed files are published and nothing changed.
    testutil::CTempDir again;
    wxString second = again.Path();
    blog->m_bAssetsModified = false;
    // Three things together make this publish write nothing: the flag is true, the assets are
    // unmodified, and the folder is new, so a feed left by the first publish cannot be mistaken
    // for a fresh one.
    blog->CopyObjectSpecificFiles(second, true);
    EXPECT_FALSE(wxFileExists(again.File("Blog1.xml")));
    // No feed, no file.
    blog->m_bRssFeed = false;
    // The flag is false again, so the unmodified assets are no longer a reason to skip the file.
    // Only the switched-off feed explains its absence, and the icon must stay away with it.
    blog->CopyObjectSpecificFiles(second, false);
    EXPECT_FALSE(wxFileExists(again.File("Blog1.xml")));
    EXPECT_FALSE(wxFileExists(again.File("images/rss.png")));
}

// Fills in the optional channel settings, with hostile text in the free text ones, and gives the
// items links and dates that cannot be used or are extreme. CheckFeed then has to find the file
// valid, ASCII and readable.
TEST(BlogFeed, EveryChannelSettingAndHostileTextsStayValid)
{
    CFeedSite site;
    testutil::CTempDir pictures;
    wxImage logo(20, 10);
    // The space and the accented letter force a difference between the name on disk and the name
    // in an address; both are checked below.
    ASSERT_TRUE(logo.SaveFile(pictures.File(wxString::FromUTF8("my logo \xC3\xA9.jpg")), wxBITMAP_TYPE_JPEG));
    // The blog sits on the page inside docs, so addresses of its files need the folder name after
    // the site root.
    CWebBlog* blog = AddBlog(site.doc, site.inner, wxRect(10, 10, 300, 300), "Blog1");
    blog->m_bRssFeed = true;
    blog->m_strRssLink = "https://example.org/site";
    blog->m_strRssTitle = kHostile;
    blog->m_strRssDescription = kHostile;
    blog->m_strRssLanguage = "de";
    blog->m_strRssCategory = kHostile;
    blog->m_nRssTtl = 30;
    blog->m_strRssCopyright = kHostile;
    blog->m_strRssWebMaster = "web@example.org (Web Master)";
    blog->m_strRssManagingEditor = "ed@example.org";
    blog->m_strRssImage = pictures.File(wxString::FromUTF8("my logo \xC3\xA9.jpg"));
    blog->m_arrItems[0].m_strSubject = kHostile;
    blog->m_arrItems[0].m_strText = kHostile;
    blog->m_arrItems[0].m_strLink = "javascript:alert(1)";
    blog->m_arrItems[1].m_strLink = "http://";
    // A default wxDateTime is invalid, so the item must go out without a date instead of with a
    // made-up one.
    blog->m_arrItems[1].m_dtDate = wxDateTime();
    CBlogItem far;
    far.m_strSubject = "far";
    // No page of the site has the number 99999, so this smartlink has no target. Together with the
    // year 9999 it tests that such an item still leaves a valid feed of three items.
    far.m_strLink = "smartlink://page99999";
    far.m_dtDate = wxDateTime(1, wxDateTime::Jan, 9999, 0, 0, 0);
    blog->m_arrItems.Add(far);
    testutil::CTempDir out;
    wxString folder = out.Path();
    blog->CopyObjectSpecificFiles(folder, false);
    const feedcheck::CReadFeed feed = feedcheck::CheckFeed(out.File("Blog1.xml"));
    ASSERT_EQ(feed.items.size(), 3u);
    EXPECT_EQ(feed.items[0].link, "");
    EXPECT_EQ(feed.items[1].link, "");
    EXPECT_EQ(feed.items[1].date, "");
    // CheckFeed has already required pure ASCII, so U+00E9 and U+1F600 can only have reached the
    // reader as character references. The script end must survive as plain text.
    EXPECT_TRUE(feed.items[0].title.Contains(wxString::FromUTF8("caf\xC3\xA9 \xF0\x9F\x98\x80 </script>")))
        << feed.items[0].title.utf8_string();
    // The link was typed without a final slash, so one is added, then docs/images/. In the name
    // the space becomes %20 and the accented letter its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(feed.imageUrl, "https://example.org/site/docs/images/my%20logo%20%C3%A9.jpg");
    // On disk the name stays unencoded. There is no docs here because the folder passed in already
    // stands for the page's own folder.
    EXPECT_TRUE(wxFileExists(out.File(wxString::FromUTF8("images/my logo \xC3\xA9.jpg"))));
    const wxString text = Read(out.File("Blog1.xml"));
    EXPECT_TRUE(text.Contains("<ttl>30</ttl>"));
    EXPECT_TRUE(text.Contains("\t\t\t<title>"));
    // XML 1.0 forbids this control character even as a character reference, so it has to be
    // dropped rather than escaped.
    EXPECT_FALSE(text.Contains("\x01"));
    // A channel link that is no web address is told at publish.
    blog->m_strRssLink = "example.org";
    blog->CopyObjectSpecificFiles(folder, false);
    EXPECT_TRUE(blog->GetPublishWarning().Contains("https://www.example.com/")) << blog->GetPublishWarning();
}

// Feed names must be unique per output folder, not per site. The blogs on index and p2 share the
// root and clash, so the second gets "_2"; the one in docs has the same name but its own folder
// and keeps it.
TEST(BlogFeed, TwoBlogsOfOneNameInOneFolderKeepTheirOwnFeeds)
{
    CFeedSite site;
    CWebBlog* first = AddBlog(site.doc, site.index, wxRect(10, 10, 300, 300), "Blog1");
    CWebBlog* second = AddBlog(site.doc, site.p2, wxRect(10, 10, 300, 300), "Blog1");
    CWebBlog* inFolder = AddBlog(site.doc, site.inner, wxRect(10, 10, 300, 300), "Blog1");
    // The name holds path steps. Only the last part may become the file name, x.xml, so that the
    // feed lands in the publish folder.
    CWebBlog* odd = AddBlog(site.doc, site.p2, wxRect(10, 10, 300, 300), "../../x");
    for (CWebBlog* blog : {first, second, inFolder, odd})
        blog->m_bRssFeed = true;
    EXPECT_EQ(first->GetFeedFileName(), "Blog1.xml");
    EXPECT_EQ(second->GetFeedFileName(), "Blog1_2.xml");
    EXPECT_EQ(inFolder->GetFeedFileName(), "Blog1.xml");
    EXPECT_EQ(odd->GetFeedFileName(), "x.xml");
    // The page's head must link to the adjusted name, or visitors of p2 would be given the feed of
    // the other blog.
    EXPECT_TRUE(second->GetHeaderHTML().Contains("href=\"./Blog1_2.xml\""));
    testutil::CTempDir out;
    wxString folder = out.Path();
    odd->CopyObjectSpecificFiles(folder, false);
    EXPECT_TRUE(wxFileExists(out.File("x.xml")));
}

// Publishes the same object three times: with its defaults, with three headlines, and with another
// character set. Sorting and link building must work on the side and leave the object's own data
// as it was.
TEST(RssFeedFile, DefaultsNewestFirstEnclosuresAndCharacterSets)
{
    CFeedSite site;
    auto* feed = new CWebRssFeed(wxRect(10, 10, 0, 0));
    site.doc.Add(site.index, feed);
    feed->m_strID = "RssFeed1";
    testutil::CTempDir out;
    wxString folder = out.Path();
    feed->CopyObjectSpecificFiles(folder, false);
    const wxString defaults = Read(out.File("rss.xml"));
    // Compared in full, because a feed without headlines must still have the three elements RSS
    // 2.0 requires of a channel. The empty description is therefore written, not left out.
    EXPECT_EQ(defaults, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rss version=\"2.0\" >\r\n\t<channel>\r\n"
                        "\t\t<title>RSS Feed</title>\r\n\t\t<description>\r\n\t\t</description>\r\n"
                        "\t\t<link>http://www.example.com/</link>\r\n\t</channel>\r\n</rss>\r\n");
    feedcheck::CheckFeed(out.File("rss.xml"));
    EXPECT_TRUE(wxFileExists(out.File("images/rss.png")));

    testutil::CTempDir files;
    const wxString enclosure = files.File(wxString::FromUTF8("Tom & \"Jerry\" \xC3\xA9.mp3"));
    {
        // The block closes the file before publishing, so its 5 bytes are on disk when the size is
        // taken for the enclosure's length.
        wxFFile f(enclosure, "wb");
        f.Write("12345", 5);
    }
    CHeadLine a, b, c;
    a.m_strTitle = "ten";
    a.m_dtDate = Utc(2024, wxDateTime::Jun, 3, 10, 0, 0);
    // Covers each kind of break: CR LF counts as one break, a lone LF as another, and the tab
    // becomes a space. The breaks appear in the file as escaped br tags.
    a.m_strDescription = "one\r\ntwo\tthree\nfour";
    a.m_strLink = "smartlink://page00004";
    b.m_strTitle = "eleven";
    b.m_dtDate = Utc(2024, wxDateTime::Jun, 3, 11, 0, 0);
    b.m_strEnclosure = enclosure;
    b.m_strLink = "http://other.org/a?b=1&c=2";
    c.m_strTitle = kHostile;
    // Same date as "ten", which was added earlier. With "eleven" an hour later, the expected order
    // is eleven, ten, hostile: newest first, ties in list order.
    c.m_dtDate = a.m_dtDate;
    c.m_strLink = "./p2.html";
    feed->m_arrHeadlines.Add(a);
    feed->m_arrHeadlines.Add(b);
    feed->m_arrHeadlines.Add(c);
    feed->m_bIncludeDate = true;
    feed->m_strLink = "http://example.com";
    feed->m_nTtl = 30;
    // An empty character set must still give a declaration, naming UTF-8.
    feed->m_strEncoding = "";
    feed->m_strFileName = "news.xml";
    feed->CopyObjectSpecificFiles(folder, false);
    const feedcheck::CReadFeed read = feedcheck::CheckFeed(out.File("news.xml"));
    ASSERT_EQ(read.items.size(), 3u);
    EXPECT_EQ(read.items[0].title, "eleven");
    EXPECT_EQ(read.items[1].title, "ten");
    EXPECT_EQ(read.items[1].date, "2024-06-03T10:00:00Z");
    EXPECT_EQ(read.items[1].link, "http://example.com/docs/inner.html");
    EXPECT_EQ(read.items[2].link, "http://example.com/p2.html");
    EXPECT_EQ(read.items[0].link, "http://other.org/a?b=1&c=2");
    ASSERT_EQ(read.enclosures.size(), 1u);
    // Made of address, length and type: the ampersand and quotes are percent-coded, 5 is the byte
    // count written above, and audio/mpeg goes with the mp3 ending.
    EXPECT_EQ(read.enclosures[0], "http://example.com/Tom%20%26%20%22Jerry%22%20%C3%A9.mp3 5 audio/mpeg");
    EXPECT_TRUE(wxFileExists(out.File(wxString::FromUTF8("Tom & \"Jerry\" \xC3\xA9.mp3"))));
    const wxString text = Read(out.File("news.xml"));
    EXPECT_TRUE(text.Contains("<description>one&lt;br&gt;two three&lt;br&gt;four</description>")) << text;
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The object's own list keeps its order and its link as typed.
    EXPECT_EQ(feed->m_arrHeadlines[0].m_strTitle, "ten");
    // Item addresses gained a slash after the host, but the stored link must not.
    EXPECT_EQ(feed->m_strLink, "http://example.com");

    // Only the declared name changes. As the file is pure ASCII, the same bytes read alike under
    // both character sets.
    feed->m_strEncoding = "ISO-8859-1";
    feed->CopyObjectSpecificFiles(folder, false);
    EXPECT_TRUE(Read(out.File("news.xml")).StartsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    feedcheck::CheckFeed(out.File("news.xml"));
}

TEST(RssFeedFile, SortKeepsEqualDatesInListOrderAndSwapsOnlyOlder)
{
    CArrayHeadLine list;
    const wxDateTime base = Utc(2024, wxDateTime::Jan, 1, 0, 0, 0);
    for (int i = 0; i < 6; ++i)
    {
        CHeadLine h;
        h.m_strTitle = wxString::Format("%d", i);
        // Titles 0 to 5 get the hours 0, 1, 2, 0, 1, 2. Newest first gives 2 and 5, then 1 and 4,
        // then 0 and 3, hence "251403"; an unstable sort could swap the members of a pair.
        h.m_dtDate = base + wxTimeSpan::Hours(i % 3);
        list.Add(h);
    }
    wxString order;
    for (const CHeadLine* h : CWebRssFeed::SortedNewestFirst(list))
        order << h->m_strTitle;
    EXPECT_EQ(order, "251403");
    // The list itself was not sorted, so entry 0 (hour 0) still stands before entry 1 (hour 1).
    // The older one is first, so they swap; a second call finds them in order and returns false.
    EXPECT_TRUE(CWebRssFeed::CompareAndSwap(list, 0));
    EXPECT_EQ(list[0].m_strTitle, "1");
    EXPECT_FALSE(CWebRssFeed::CompareAndSwap(list, 0));
    // Index 5 is the last entry and has no neighbour to compare with, so the answer is false.
    EXPECT_FALSE(CWebRssFeed::CompareAndSwap(list, 5));
}

TEST(RssFeedObject, IconSizeRuleHtmlAndHeadLink)
{
    CFeedSite site;
    auto* feed = new CWebRssFeed(wxRect(10, 10, 0, 0));
    site.doc.Add(site.index, feed);
    feed->m_strID = "RssFeed1";
    // A size below the icon's 36 by 14 is raised to it, while the larger 80 by 60 further down is
    // kept.
    feed->MoveTo(wxRect(10, 10, 10, 10), objecttest::FakeView());
    EXPECT_EQ(feed->m_rect.GetSize(), wxSize(36, 14));
    feed->MoveTo(wxRect(10, 10, 80, 60), objecttest::FakeView());
    EXPECT_EQ(feed->m_rect.GetSize(), wxSize(80, 60));
    // The position stays as $LEFT$, $TOP$ and $Z_INDEX$ placeholders in this code, even though the
    // object has a real place on the page.
    EXPECT_EQ(feed->GetHTMLCode(true), "<a href=\"./rss.xml\"><img id=\"RssFeed1\" src=\"images/rss.png\" alt=\"RSS "
                                       "Feed\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;z-index:$Z_INDEX$;"
                                       "\"></a>");
    feed->m_strTitle = "A \"b\"";
    EXPECT_EQ(feed->GetHeaderHTML(),
              "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"A &quot;b&quot;\" href=\"./rss.xml\">\r\n");
    feed->m_nLogo = CWebRssFeed::LogoCustom;
    feed->m_strLogoImage = "http://cdn.example.org/feed.png";
    // A logo on the web is used by its address as it stands, so publishing must not add the
    // built-in icon to the images folder.
    EXPECT_TRUE(feed->GetHTMLCode(true).Contains("src=\"http://cdn.example.org/feed.png\""));
    testutil::CTempDir out;
    wxString folder = out.Path();
    feed->CopyObjectSpecificFiles(folder, false);
    EXPECT_FALSE(wxFileExists(out.File("images/rss.png")));
    feed->m_strLogoImage = "/some where/my icon.gif";
    // For a local path only the file name counts: it is placed under images/ and its space is
    // percent-coded.
    EXPECT_TRUE(feed->GetHTMLCode(true).Contains("src=\"images/my%20icon.gif\"")) << feed->GetHTMLCode(true);

    for (int kind = 0; kind < 4; ++kind)
    {
        const wxImage icon = GetFeedIcon(kind);
        const int sizes[4][2] = {{36, 14}, {16, 16}, {24, 24}, {32, 32}};
        EXPECT_EQ(icon.GetSize(), wxSize(sizes[kind][0], sizes[kind][1]));
    }
}

TEST(RssFeedObject, RecordCopyAndTextReplace)
{
    CFeedSite site;
    auto* feed = new CWebRssFeed(wxRect(10, 10, 36, 14));
    site.doc.Add(site.index, feed);
    CHeadLine h;
    h.m_strTitle = "Old news";
    h.m_strDescription = "Old text";
    feed->m_arrHeadlines.Add(h);
    feed->m_arrHeadlines.Add(h);
    feed->m_strTitle = "Old channel";
    feed->m_nLogo = 2;
    feed->m_strLogoImage = "kept/as is.png";
    // The record is loaded and stored again, and the bytes must match. This catches a field that
    // is lost or altered on the way without naming each one.
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*feed);
    CWebRssFeed read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.m_arrHeadlines.GetCount(), 2u);
    EXPECT_EQ(read.m_strLogoImage, "kept/as is.png");
    // Logo 2 is the 24 by 24 icon, so the width must follow from the logo that was read.
    EXPECT_EQ(read.m_nLogoWidth, 24);
    EXPECT_EQ(testutil::StoreRecord(read), bytes);
    std::unique_ptr<CWebRssFeed> copy(static_cast<CWebRssFeed*>(feed->Clone(nullptr, nullptr)));
    // Compare the clone before ReplaceText runs; afterwards the original differs from these bytes.
    EXPECT_EQ(testutil::StoreRecord(*copy), bytes);
    wxString find = "Old", replace = "New";
    // The replacement reaches titles and descriptions of the headlines but leaves the channel
    // title alone. The clone keeping "Old news" shows that it has headlines of its own.
    feed->ReplaceText(find, replace, true, false);
    EXPECT_EQ(feed->m_arrHeadlines[1].m_strTitle, "New news");
    EXPECT_EQ(feed->m_arrHeadlines[1].m_strDescription, "New text");
    EXPECT_EQ(feed->m_strTitle, "Old channel");
    EXPECT_EQ(copy->m_arrHeadlines[0].m_strTitle, "Old news");
}

// The character set goes into the feed's XML declaration. A record naming
// one the program does not offer (a crafted project) is read as UTF-8, the
// publish log says what was refused, and the declaration never carries the
// stored text: the feed opened in Chromium runs nothing.
TEST(RssFeedObject, ACharacterSetNotOfferedIsRefusedWhenReadAndNeverWritten)
{
    // The text ends the declaration early, adds a script element, and opens a processing
    // instruction that takes up the quote and end mark left over from the real declaration.
    const wxString hostile = "UTF-8\"?><x:script xmlns:x=\"http://www.w3.org/1999/xhtml\">window.ran=1;alert(1)"
                             "</x:script><?x y=\"";
    // A known name is matched regardless of case: "iso-8859-1" stays as typed in the record but is
    // written in capitals. An empty name is not a refusal; it stays empty and is written as UTF-8.
    const struct
    {
        wxString stored;
        wxString read;        // the record's character set once read
        wxString declaration; // in the written feed
        bool refused;
    } cases[] = {
        {"UTF-8", "UTF-8", "UTF-8", false},
        {"iso-8859-1", "iso-8859-1", "ISO-8859-1", false},
        {"", "", "UTF-8", false},
        {"x-unknown", "UTF-8", "UTF-8", true},
        {hostile, "UTF-8", "UTF-8", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        CFeedSite site;
        CWebRssFeed stored(wxRect(10, 10, 36, 14));
        // Set directly on the object, since storing writes the text as it is. The check under test
        // happens when the record is loaded.
        stored.m_strEncoding = c.stored;
        const std::vector<unsigned char> bytes = testutil::StoreRecord(stored);
        auto* feed = new CWebRssFeed;
        ASSERT_TRUE(testutil::LoadRecord(bytes, *feed));
        site.doc.Add(site.index, feed);
        feed->m_strID = "RssFeed1";
        feed->m_strTitle = "News";
        feed->m_strLink = "https://www.example.com/";
        EXPECT_EQ(feed->m_strEncoding, c.read);
        // The refused name is kept apart from the one in use, so that the publish warning can
        // quote it.
        EXPECT_EQ(feed->m_strRefusedEncoding, c.refused ? c.stored : wxString());
        testutil::CTempDir out;
        wxString folder = out.Path();
        feed->CopyObjectSpecificFiles(folder, false);
        const wxString text = Read(out.File("rss.xml"));
        EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"" + c.declaration + "\"?>\r\n<rss ")) << text;
        EXPECT_FALSE(text.Contains("x:script")) << text;
        feedcheck::CheckFeed(out.File("rss.xml"));
        const wxString warning = feed->GetPublishWarning();
        if (c.refused)
        {
            EXPECT_NE(warning.Find("RssFeed1"), wxNOT_FOUND) << warning;
            EXPECT_NE(warning.Find("\"" + c.stored + "\""), wxNOT_FOUND) << warning;
        }
        else
            EXPECT_EQ(warning, "");
        // Saved again, the record names what the feed is written with.
        CWebRssFeed again;
        // The refused name is not saved: a second load finds the accepted name and nothing to
        // refuse, so the warning does not come back with the saved project.
        ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(*feed), again));
        EXPECT_EQ(again.m_strEncoding, c.read);
        EXPECT_EQ(again.m_strRefusedEncoding, "");
    }

    // The writer alone keeps to the offered names too.
    CFeedChannel channel;
    channel.title = "News";
    channel.link = "https://www.example.com/";
    channel.encoding = hostile;
    // Calls the writer directly, past the check made on loading, so the writer has to fall back to
    // UTF-8 by itself.
    EXPECT_TRUE(GenerateRssFeed(channel, {}).StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));

    // In the browser: the feed written from the crafted record runs nothing,
    // while the same declaration written raw does (the check can tell).
    testutil::CTempDir out;
    {
        // The site lives only in this block, while the output folder is declared outside it and
        // must still exist when the browser opens the files.
        CFeedSite site;
        CWebRssFeed stored(wxRect(10, 10, 36, 14));
        stored.m_strEncoding = hostile;
        const std::vector<unsigned char> bytes = testutil::StoreRecord(stored);
        auto* feed = new CWebRssFeed;
        ASSERT_TRUE(testutil::LoadRecord(bytes, *feed));
        site.doc.Add(site.index, feed);
        wxString folder = out.Path();
        feed->CopyObjectSpecificFiles(folder, false);
    }
    const wxString written = Read(out.File("rss.xml"));
    wxString raw = written;
    // The last argument limits the replacement to the first match, which is the declaration at the
    // start of the file.
    raw.Replace("encoding=\"UTF-8\"", "encoding=\"" + hostile + "\"", false);
    {
        wxFFile file(out.File("raw.xml"), "wb");
        ASSERT_TRUE(file.IsOpened());
        file.Write(raw, wxConvUTF8);
    }
    // The raw file is the control: if its script did not run, the silence of rss.xml would prove
    // nothing.
    const struct
    {
        const char* file;
        bool runs;
    } opened[] = {{"rss.xml", false}, {"raw.xml", true}};
    for (const auto& o : opened)
    {
        SCOPED_TRACE(o.file);
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-news.js",
                                       {"file://" + out.File(o.file), "document.readyState == 'complete'",
                                        "typeof window.ran"},
                                       lines, error))
            << error;
        const wxString all = wxJoin(lines, '\n', '\0');
        // The script leaves two traces, a dialog from alert and window.ran set to 1, whose type is
        // "number". Both must be present for raw.xml and both absent for rss.xml.
        EXPECT_EQ(all.Contains("DIALOG\t"), o.runs) << all;
        EXPECT_EQ(all.Contains("VALUE\t\"number\""), o.runs) << all;
    }
}
