// The Flash movie and the two video services: their records with the older
// files' gates, the Flash markup in both forms with its variables, the
// players' addresses built from every form of video address, the frames,
// the lightbox links and scripts, and the hosts taken from one table.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/media/MediaHosts.h"
#include "objects/media/WebFlash.h"
#include "objects/media/WebVimeo.h"
#include "objects/media/WebYouTube.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstdlib>
#include <memory>

namespace
{
// Gives the object's markup as text, decoded from the UTF-8 bytes of the buffer. With noCustom
// set, the user's own text such as m_strBeforeTag is left out.
template <class T>
wxString Html(T& object, bool noCustom = false)
{
    CPageBuffer out;
    object.WriteHTMLCode(out, noCustom);
    return wxString::FromUTF8(out.Bytes());
}

// The record as a file of that version holds it: the base's items of that
// version, then the kind's first items (its later ones came with later
// versions, dropCount of them).
template <class T>
std::vector<unsigned char> OldRecord(T& object, int version, size_t dropCount)
{
    // A record is the header, the base's items, then the kind's own. The base stored alone has the
    // same header and items, so its length in bytes is the offset at which the kind's own items
    // begin in the full record.
    const std::vector<unsigned char> bytes = testutil::StoreRecord(object);
    // The qualified call passes by the virtual one, so the base's items are stored without those
    // of the kind.
    const std::vector<unsigned char> base =
        testutil::StoreWith([&](wxSerialize& ar) { object.CBriselObject::Serialize(ar); });
    const size_t baseItems = testutil::ArchiveItemTypes(base).size();
    size_t baseDrop = 0;
    // The drops add up, as an old file lacks what each later version brought: version 289 and 219
    // lose 8 items, 187 loses 8 + 4 = 12, and 101 would lose 8 + 4 + 17 = 29. New base items need
    // a new line here, or the old records come out too long.
    if (version < 290)
        baseDrop += 8;
    if (version < 188)
        baseDrop += 4;
    if (version < 120)
        baseDrop += 17;
    std::vector<unsigned char> old = testutil::FirstArchiveItems(base, baseItems - baseDrop);
    // The kind's items are given a header of their own, because the item helpers work on a whole
    // archive and not on a loose run of items.
    std::vector<unsigned char> own(bytes.begin(), bytes.begin() + testutil::kArchiveHeaderBytes);
    own.insert(own.end(), bytes.begin() + static_cast<std::ptrdiff_t>(base.size()), bytes.end());
    const size_t ownItems = testutil::ArchiveItemTypes(own).size();
    const std::vector<unsigned char> kept = testutil::FirstArchiveItems(own, ownItems - dropCount);
    // The header is left out here, so the joined record has just the one from the base's part.
    old.insert(old.end(), kept.begin() + testutil::kArchiveHeaderBytes, kept.end());
    return old;
}

// Reads the old record followed by a second object of the same kind.
template <class T>
void ReadOldThenSecond(T& first, T& readFirst, int version, size_t dropCount)
{
    // The second record follows the first in one archive without a header of its own. If the first
    // object reads an item too many or too few, the second starts at the wrong place and its id
    // does not come out as "Second".
    std::vector<unsigned char> bytes = OldRecord(first, version, dropCount);
    T second(wxRect(1, 2, 3, 4));
    second.m_strID = "Second";
    const std::vector<unsigned char> next = OldRecord(second, version, dropCount);
    bytes.insert(bytes.end(), next.begin() + testutil::kArchiveHeaderBytes, next.end());
    T readSecond;
    ASSERT_TRUE(testutil::LoadWith(bytes, version, [&](wxSerialize& ar) {
        readFirst.Serialize(ar);
        readSecond.Serialize(ar);
        // Both are parted from the document of the load inside the callback, so they hold no
        // pointer to it afterwards.
        readFirst.m_pDoc = readSecond.m_pDoc = nullptr;
    }));
    EXPECT_EQ(readSecond.m_strID, "Second");
}

// The program's own hosts for the time of a test (the test main points the
// services at loopback).
struct CHostsForTest
{
    // A member initializer runs before the constructor's body, so this holds the old table before
    // the body replaces it with a default one. The destructor puts it back even when an ASSERT
    // leaves the test early, and the tests that follow see the hosts they expect.
    SMediaHosts saved = MediaHosts();
    CHostsForTest() { MediaHosts() = SMediaHosts(); }
    ~CHostsForTest() { MediaHosts() = saved; }
};
} // namespace

// ---- Flash -----------------------------------------------------------------------

TEST(FlashMovie, BothFormsWithTheirVariables)
{
    CWebFlash flash(wxRect(0, 0, 300, 200));
    flash.m_strID = "Flash1";
    flash.m_strFileName = "/x/my movie.swf";
    // Four entries for four cases: two plain ones, one without a "|", and one whose value has
    // quotes, a closing script tag and an ampersand, which each form has to escape in its own way.
    flash.m_arrFlashVars.Add("a|1");
    flash.m_arrFlashVars.Add("b|2");
    flash.m_arrFlashVars.Add("bare");
    flash.m_arrFlashVars.Add("q|\"</script><x a='1'>&");
    const wxString plain = Html(flash);
    // Of the path just the file name goes into the page, with its blank as %20. The version
    // "8,0,0,0" ends the codebase address.
    EXPECT_TRUE(plain.StartsWith("<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"\r\n"
                                 "codebase=\"https://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab"
                                 "#version=8,0,0,0\" width=\"100%\" height=\"100%\" id=\"Flash1\">\r\n"
                                 "<param name=\"movie\" value=\"my%20movie.swf\">\r\n"))
        << plain;
    // Values are percent-encoded before they are joined, so an "&" of a value becomes %26 and
    // cannot be taken for the one between two variables, which is written &amp;. The bare entry is
    // missing between b and q.
    EXPECT_NE(plain.Find("<param name=\"FlashVars\" value=\"a=1&amp;b=2&amp;q=%22%3C%2Fscript%3E%3Cx%20a%3D'1'%3E%26\">"),
              wxNOT_FOUND)
        << plain;
    // The same list stands a second time as a flashvars attribute.
    EXPECT_NE(plain.Find("\" scale=\"ExactFit\" flashvars=\"a=1&amp;b=2"), wxNOT_FOUND);
    EXPECT_FALSE(flash.IncludeSwfObject());

    flash.m_bUseSwfObject = true;
    flash.m_strAltImage = "/x/alt.png";
    flash.m_strBeforeTag = "<!--before-->";
    const wxString swf = Html(flash);
    // The alternative picture lies inside the div whose id embedSWF is given, so it is what the
    // visitor sees until the movie takes its place.
    EXPECT_TRUE(swf.StartsWith("<!--before--><div id=\"Flash1\">\r\n<img src=\"images/alt.png\" "
                               "style=\"width:100%;height:100%;\" alt=\"\">\r\n</div>\r\n<script>\r\n"))
        << swf;
    EXPECT_NE(swf.Find("   flashvars[\"a\"] = \"1\";\r\n   flashvars[\"b\"] = \"2\";\r\n"), wxNOT_FOUND);
    EXPECT_EQ(swf.Find("bare"), wxNOT_FOUND) << "a bare entry is no variable";
    // Here the value is a script string: quotes get a backslash and "</" becomes "<\/", because a
    // plain closing tag would end the script element in the middle of the string. The "&" stays,
    // since entities are not decoded inside a script.
    EXPECT_NE(swf.Find("   flashvars[\"q\"] = \"\\\"<\\/script><x a=\\'1\\'>&\";\r\n"), wxNOT_FOUND) << swf;
    EXPECT_NE(swf.Find("   params.allowscriptaccess = \"sameDomain\";\r\n"), wxNOT_FOUND);
    EXPECT_NE(swf.Find("   swfobject.embedSWF(\"my%20movie.swf\", \"Flash1\", \"100%\", \"100%\", \"8.0.0.0\", false, "
                       "flashvars, params);\r\n"),
              wxNOT_FOUND);
    EXPECT_EQ(Html(flash, true).Find("<!--before-->"), wxNOT_FOUND);
    EXPECT_TRUE(flash.IncludeSwfObject());
    EXPECT_EQ(flash.GetCSS(), "#Flash1\r\n{\r\n   left: 0;\r\n   top: 0;\r\n   width: 100%;\r\n   height: 100%;\r\n}\r\n");
}

TEST(FlashMovie, RecordGatesCopyAndFiles)
{
    CWebFlash flash(wxRect(5, 6, 70, 80));
    flash.m_strID = "F";
    flash.m_strFileName = "/x/m.swf";
    flash.m_strQuality = "Best";
    flash.m_arrFlashVars.Add("a|1");
    flash.m_strAltImage = "/x/alt.png";
    flash.m_strScriptAccess = "always";
    const std::vector<unsigned char> bytes = testutil::StoreRecord(flash);
    CWebFlash read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    // Storing what was read and comparing bytes covers the stored fields without naming them one
    // by one. The copy below is checked in the same way.
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);
    std::unique_ptr<CBriselObject> copy(flash.Clone(nullptr, nullptr));
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
    CWebFlash old;
    // Version 187 lacks 12 base items and the movie's last item, the alternative picture. The
    // script access comes earlier in the record, so it is still read.
    ReadOldThenSecond(flash, old, 187, 1);
    EXPECT_EQ(old.m_strAltImage, "");
    EXPECT_EQ(old.m_strScriptAccess, "always");
    EXPECT_EQ(old.m_arrFlashVars.size(), 1u);

    testutil::CTempDir source;
    testutil::CTempDir site;
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("m.swf"), {1}));
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("alt.png"), {2}));
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("id_rsa"), {3}));
    flash.m_strFileName = source.File("m.swf");
    // The alternative picture now names a file without a picture's extension. It is left out of
    // the site, while the movie is copied and the call still reports success.
    flash.m_strAltImage = source.File("id_rsa");
    wxString folder = site.Path();
    EXPECT_TRUE(flash.CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(wxFileName::FileExists(site.File("m.swf")));
    EXPECT_FALSE(wxFileName::FileExists(site.File("id_rsa"))) << "only pictures as the alternative picture";
}

// ---- YouTube ---------------------------------------------------------------------

TEST(YouTubeVideo, TheIdFromEveryFormOfAddress)
{
    // The id runs up to the first character that cannot be part of one: "abc123&list=PL9" gives
    // "abc123" and a"b gives "a". The v parameter is found behind others too, blanks around a bare
    // id are dropped, and an address with no id gives an empty text.
    const struct
    {
        const char* url;
        const char* id;
    } cases[] = {
        {"https://www.youtube.com/watch?v=abc_DEF-1", "abc_DEF-1"},
        {"http://www.youtube.com/watch?v=abc123&list=PL9&t=3", "abc123"},
        {"https://www.youtube.com/watch?feature=x&v=xyz", "xyz"},
        {"https://youtu.be/short1?t=2", "short1"},
        {"https://www.youtube.com/v/old1&hl=en", "old1"},
        {"//www.youtube.com/embed/emb1?rel=0", "emb1"},
        {"  bare-id_9 ", "bare-id_9"},
        {"https://www.youtube.com/", ""},
        {"\"><script>alert(1)</script>", ""},
        {"https://www.youtube.com/watch?v=a\"b", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWebYouTube::VideoId(c.url), c.id) << c.url;
}

TEST(YouTubeVideo, TheFrameTheLinkAndTheFlashForm)
{
    // Gives the default hosts the expected addresses are written with, and also takes back the
    // changes made to the table at the end of this test.
    CHostsForTest hosts;
    CWebYouTube video(wxRect(0, 0, 320, 180));
    video.m_strID = "YouTube1";
    video.m_strURL = "https://www.youtube.com/watch?v=abc123&list=PL9";
    // Just the id is taken from the address, so "list=PL9" is gone. Inside the attribute the
    // parameters are joined with &amp;.
    EXPECT_EQ(Html(video), "<iframe id=\"YouTube1\" src=\"https://www.youtube.com/embed/abc123?rel=1&amp;autoplay=1&amp;"
                           "version=3&amp;autohide=0&amp;theme=dark\" frameborder=\"0\"></iframe>\r\n");
    // Loop brings two parameters, because the player repeats a single video only when a playlist
    // names it: loop=1 and playlist=abc123.
    video.m_bYouTubeLoop = true;
    // Theme 2 writes a pair of colours in place of the theme parameter.
    video.m_nTheme = 2;
    // Full screen shows up twice in the markup, as fs=1 in the address and as an attribute of the
    // frame.
    video.m_bAllowFullscreen = true;
    video.m_strWindowMode = "opaque";
    EXPECT_EQ(Html(video), "<iframe id=\"YouTube1\" src=\"https://www.youtube.com/embed/abc123?rel=1&amp;loop=1&amp;"
                           "playlist=abc123&amp;autoplay=1&amp;version=3&amp;autohide=0&amp;fs=1&amp;"
                           "color1=0xb1b1b1&amp;color2=0xcfcfcf&amp;wmode=opaque\" frameborder=\"0\" "
                           "allowfullscreen></iframe>\r\n");
    EXPECT_FALSE(video.IncludeSwfObject());

    video.m_bSupportHTML5 = false;
    const wxString flash = Html(video);
    EXPECT_TRUE(flash.StartsWith("<div id=\"YouTube1\"></div>\r\n<script>")) << flash;
    // The Flash form uses /v/ where the frame uses /embed/, and a bare "&", since this address is
    // a script string and not an attribute.
    EXPECT_NE(flash.Find("swfobject.embedSWF(\"https://www.youtube.com/v/abc123?rel=1&loop=1"), wxNOT_FOUND) << flash;
    EXPECT_TRUE(video.IncludeSwfObject());

    // The lightbox goes before the other two forms: HTML5 support is still off here, yet the
    // result is a link, and its address is the /embed/ one again.
    video.m_bLightbox = true;
    video.m_strLightboxTitle = "A \"film\"";
    video.m_strPreviewImage = "/x/pre view.png";
    EXPECT_TRUE(Html(video).StartsWith("<a class=\"iframe\" id=\"YouTube1\" title=\"A &quot;film&quot;\" "
                                       "href=\"https://www.youtube.com/embed/abc123?rel=1&amp;loop=1"))
        << Html(video);
    EXPECT_TRUE(Html(video).EndsWith("\"><img src=\"images/pre%20view.png\" alt=\"A &quot;film&quot;\"></a>\r\n"));
    EXPECT_TRUE(video.GetCSS().StartsWith("#YouTube1 img\r\n{\r\n   border-width: 0;\r\n"));
    // The settings are taken apart and written again, one to a line with " : " between name and
    // value. The last one gets no comma after it.
    video.m_strLightboxSettings = "titlePosition:'inside',\r\nx : 2";
    const wxString script = video.GetDocumentReadyScript();
    EXPECT_TRUE(script.StartsWith("   $('#YouTube1').click(function()\r\n")) << script;
    EXPECT_TRUE(script.EndsWith("         'type' : 'iframe',\r\n         titlePosition : 'inside',\r\n         x : 2\r\n"
                                "      });\r\n      return false;\r\n   });\r\n"))
        << script;
    EXPECT_TRUE(video.IncludePopupScript("javascript:displaylightbox("));
    wxArrayString files;
    video.IncludeResource(files);
    EXPECT_EQ(files.size(), 1u);

    // The hosts come from the one table.
    MediaHosts().m_strScheme = "http://";
    MediaHosts().m_strYouTube = "127.0.0.1:9";
    // Back to the inline frame, which is the form the last check looks at.
    video.m_bLightbox = false;
    video.m_bSupportHTML5 = true;
    EXPECT_NE(Html(video).Find("src=\"http://127.0.0.1:9/embed/abc123?"), wxNOT_FOUND);
}

TEST(YouTubeVideo, RecordAndItsGates)
{
    CWebYouTube video(wxRect(0, 0, 10, 10));
    video.m_strID = "Y";
    video.m_strURL = "https://youtu.be/q1";
    // The fields are set to values other than their defaults, so a field the record lost would
    // show up as a default after reading.
    video.m_nTheme = 0;
    video.m_strPlayerVersion = "2";
    video.m_bLightbox = true;
    video.m_nLightboxWidth = 500;
    video.m_bFillWindow = true;
    video.m_bShowControls = false;
    video.m_arrFlashVars.Add("x|y");
    const std::vector<unsigned char> bytes = testutil::StoreRecord(video);
    CWebYouTube read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);
    std::unique_ptr<CBriselObject> copy(video.Clone(nullptr, nullptr));
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
    {
        CWebYouTube old;
        // Version 219 lacks the video's last 8 items, the lightbox ones among them: the width
        // comes out as the default 640 and not as 500, while the theme, stored earlier, is read.
        ReadOldThenSecond(video, old, 219, 8);
        EXPECT_EQ(old.m_nTheme, 0);
        EXPECT_FALSE(old.m_bLightbox);
        EXPECT_EQ(old.m_nLightboxWidth, 640);
    }
    {
        CWebYouTube old;
        // At version 289 just the last 2 items are missing, so the lightbox is read, but filling
        // the window and showing the controls fall back to false and true, the opposite of what
        // was set above.
        ReadOldThenSecond(video, old, 289, 2);
        EXPECT_TRUE(old.m_bLightbox);
        EXPECT_FALSE(old.m_bFillWindow);
        EXPECT_TRUE(old.m_bShowControls);
    }
}

// A file older than the player settings (version 101) holds the base of
// its day, the movie's items without the alternative picture and the
// video's items up to its quality flag (a colour is four items): the player settings take their defaults (the
// dark theme, no player version in the address) and the next record reads.
TEST(YouTubeVideo, RecordOlderThanThePlayerSettings)
{
    // OldRecord drops items at the end of the base and of the kind. This one has to leave out an
    // item in the middle as well, the movie's last, which lies before the video's own items.
    auto oldRecord = [](CWebYouTube& video) {
        const std::vector<unsigned char> full = testutil::StoreRecord(video);
        const std::vector<unsigned char> base =
            testutil::StoreWith([&](wxSerialize& ar) { video.CBriselObject::Serialize(ar); });
        // The movie's part stored alone holds the base's items too, so the base's count is taken
        // off to get the number of the movie's own.
        const std::vector<unsigned char> flash =
            testutil::StoreWith([&](wxSerialize& ar) { video.CWebFlash::Serialize(ar); });
        const size_t baseItems = testutil::ArchiveItemTypes(base).size();
        const size_t flashItems = testutil::ArchiveItemTypes(flash).size() - baseItems;
        std::vector<unsigned char> own(full.begin(), full.begin() + testutil::kArchiveHeaderBytes);
        own.insert(own.end(), full.begin() + static_cast<std::ptrdiff_t>(base.size()), full.end());
        // The base of version 101: without the items of 120, 188 and 290.
        std::vector<unsigned char> old = testutil::FirstArchiveItems(base, baseItems - 29);
        const std::vector<unsigned char> movie = testutil::FirstArchiveItems(own, flashItems - 1);
        old.insert(old.end(), movie.begin() + testutil::kArchiveHeaderBytes, movie.end());
        // Needed for its length alone: it is the offset at which the video's own items begin. The
        // slice from there to the end of "through" holds the first 14 of them.
        const std::vector<unsigned char> before = testutil::FirstArchiveItems(own, flashItems);
        const std::vector<unsigned char> through = testutil::FirstArchiveItems(own, flashItems + 14);
        old.insert(old.end(), through.begin() + static_cast<std::ptrdiff_t>(before.size()), through.end());
        return old;
    };
    CWebYouTube video(wxRect(0, 0, 10, 10));
    video.m_strID = "Y";
    video.m_strURL = "https://youtu.be/q1";
    // Set among the first 14 items, so it must be read back. The four settings after it are not in
    // the old record, and their values here differ from what the reader has to fill in.
    video.m_bYouTubeLoop = true;
    video.m_nTheme = 0;
    video.m_strPlayerVersion = "2";
    video.m_bAutoHide = true;
    video.m_bLightbox = true;
    CWebYouTube second(wxRect(1, 2, 3, 4));
    second.m_strID = "Second";
    std::vector<unsigned char> bytes = oldRecord(video);
    const std::vector<unsigned char> next = oldRecord(second);
    bytes.insert(bytes.end(), next.begin() + testutil::kArchiveHeaderBytes, next.end());
    CWebYouTube read, readSecond;
    ASSERT_TRUE(testutil::LoadWith(bytes, 101, [&](wxSerialize& ar) {
        read.Serialize(ar);
        readSecond.Serialize(ar);
        read.m_pDoc = readSecond.m_pDoc = nullptr;
    }));
    EXPECT_EQ(read.m_strURL, "https://youtu.be/q1");
    EXPECT_TRUE(read.m_bYouTubeLoop);
    // The 0 set above is not in the record, so the reader's own value for old files is seen here.
    // Theme 2 is the one that writes the two colours looked for below.
    EXPECT_EQ(read.m_nTheme, 2);
    EXPECT_TRUE(read.m_strPlayerVersion.empty());
    EXPECT_FALSE(read.m_bAutoHide);
    EXPECT_FALSE(read.m_bLightbox);
    EXPECT_EQ(readSecond.m_strID, "Second");
    const wxString html = read.GetHTMLCode(false);
    // An empty player version leaves its parameter out of the address altogether.
    EXPECT_EQ(html.find("version="), wxString::npos) << html;
    EXPECT_NE(html.find("color1="), wxString::npos) << "the colours of its day" << html;
}

// ---- Vimeo -----------------------------------------------------------------------

TEST(VimeoVideo, TheFrameTheLinkTheScriptAndTheRecord)
{
    CHostsForTest hosts;
    CWebVimeo video(wxRect(0, 0, 320, 180));
    video.m_strID = "Vimeo1";
    // Unlike a YouTube id, this one is not cut at a strange character. The blank and the quote are
    // percent-encoded, so the quote cannot end the src attribute.
    video.m_strVideoID = "123 45\"";
    EXPECT_EQ(Html(video), "<iframe id=\"Vimeo1\" src=\"https://player.vimeo.com/video/123%2045%22?autopause=1&amp;"
                           "autoplay=1&amp;badge=1&amp;byline=1&amp;color=00adef&amp;portrait=1&amp;title=1\" "
                           "frameborder=\"0\"></iframe>\r\n");
    EXPECT_EQ(video.GetCSS(), "#Vimeo1\r\n{\r\n   left: 0;\r\n   top: 0;\r\n   width: 100%;\r\n   height: 100%;\r\n}\r\n");
    video.m_bFillWindow = true;
    // Filling the window adds a rule for a second element, whose id is the video's with "bz_" in
    // front.
    EXPECT_NE(video.GetCSS().Find("#bz_Vimeo1\r\n{\r\n   overflow: hidden !important;"), wxNOT_FOUND);
    video.m_bLightbox = true;
    video.m_strVideoID = "42";
    video.m_strPreviewImage = "/x/p.jpg";
    video.m_strLightboxTitle = "<T>";
    // In the lightbox the same address gets "iframe" as one more parameter at its end, and the
    // title is escaped in both the link and the picture's alt text.
    EXPECT_EQ(Html(video), "<a id=\"Vimeo1\" title=\"&lt;T&gt;\" href=\"https://player.vimeo.com/video/42?autopause=1&amp;"
                           "autoplay=1&amp;badge=1&amp;byline=1&amp;color=00adef&amp;portrait=1&amp;title=1&amp;iframe\">"
                           "<img src=\"images/p.jpg\" alt=\"&lt;T&gt;\"></a>\r\n");
    EXPECT_EQ(video.GetDocumentReadyScript(),
              "   $('#Vimeo1').fancybox(\r\n   {\r\n      'padding' : 0,\r\n      'autoScale' : false,\r\n"
              "      'transitionIn' : 'none',\r\n      'transitionOut' : 'none',\r\n      'title' : this.title,\r\n"
              "      'width' : 640,\r\n      'height' : 385,\r\n      'type' : 'iframe'\r\n   });\r\n");

    const std::vector<unsigned char> bytes = testutil::StoreRecord(video);
    CWebVimeo read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);
    std::unique_ptr<CBriselObject> copy(video.Clone(nullptr, nullptr));
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
    {
        CWebVimeo old;
        // At version 219 seven items are missing, and the lightbox switch is one of them. At 289
        // below it is the last alone, the switch for filling the window.
        ReadOldThenSecond(video, old, 219, 7);
        EXPECT_FALSE(old.m_bLightbox);
        EXPECT_EQ(old.m_strVideoID, "42");
    }
    {
        CWebVimeo old;
        ReadOldThenSecond(video, old, 289, 1);
        EXPECT_TRUE(old.m_bLightbox);
        EXPECT_FALSE(old.m_bFillWindow);
    }
}

// A project of Flash movies and both services, inline and in the lightbox,
// stored under tests/fixtures/fuzz/project where it also seeds the fuzzer
// that opens project files: it opens as it was made and saves to the very
// bytes it was read from. Written again with BRISEL_WRITE_FIXTURES=1.
TEST(VideoServicesRecord, ProjectOfServicesOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/video-services.brs");
    testutil::CTempDir dir;
    wxString error;
    // The variable only has to be set: its value is not looked at, so even "0" writes the fixture
    // again. The checks below then run on the new file.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        // The project is put together by hand, so the page's links back to its document and its
        // item have to be set here.
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        auto add = [&](CBriselObject* object, const wxString& id) {
            object->m_pDoc = &made;
            object->m_pPageItem = item;
            // Taken before the object is added, so the numbers run from 1 to 6 in the order of the
            // calls.
            object->m_nObjectID = static_cast<int>(item->m_Page.m_arrObjects.size()) + 1;
            object->m_strID = id;
            item->m_Page.m_arrObjects.push_back(object);
        };
        // Two rounds of three objects: the first inline, the second in the lightbox and 200 lower
        // on the page. The order matters to the checks below, where index 4 is the second round's
        // YouTube video.
        for (int lightbox = 0; lightbox < 2; ++lightbox)
        {
            auto* flash = new CWebFlash(wxRect(10, 10 + lightbox * 200, 200, 150));
            flash->m_bUseSwfObject = lightbox == 1;
            flash->m_arrFlashVars.Add("a|1");
            flash->m_arrFlashVars.Add("path|x\\|y");
            add(flash, wxString::Format("Flash%d", lightbox + 1));
            auto* youtube = new CWebYouTube(wxRect(220, 10 + lightbox * 200, 320, 180));
            youtube->m_bLightbox = lightbox == 1;
            youtube->m_strLightboxSettings = "titlePosition:'inside'";
            youtube->m_nTheme = 2;
            add(youtube, wxString::Format("YouTube%d", lightbox + 1));
            auto* vimeo = new CWebVimeo(wxRect(560, 10 + lightbox * 200, 320, 180));
            vimeo->m_bLightbox = lightbox == 1;
            vimeo->m_bFillWindow = lightbox == 0;
            add(vimeo, wxString::Format("Vimeo%d", lightbox + 1));
        }
        // The fixture is saved from a document that was itself opened from a file, not from the
        // one made by hand, so its bytes already come from a load and a save.
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 6u);
    EXPECT_NE(wxDynamicCast(page.m_arrObjects[0], CWebFlash), nullptr);
    EXPECT_NE(wxDynamicCast(page.m_arrObjects[1], CWebYouTube), nullptr);
    EXPECT_NE(wxDynamicCast(page.m_arrObjects[2], CWebVimeo), nullptr);
    const auto* youtube = wxDynamicCast(page.m_arrObjects[4], CWebYouTube);
    ASSERT_NE(youtube, nullptr);
    EXPECT_TRUE(youtube->m_bLightbox);
    EXPECT_EQ(youtube->m_nTheme, 2);
    // Saved to the temporary folder, so the fixture stays as it is and the two files can be
    // compared.
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}
