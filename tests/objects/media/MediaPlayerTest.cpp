// The media player's record (every field, the older files' gates, damaged
// records), its markup per type and option, its style rules, its scripts
// and resources, the files it publishes and its canvas picture.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselPage.h"
#include "objects/media/FlashMarkup.h"
#include "objects/LightboxScript.h"
#include "objects/media/WebAudioVideo.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdlib>
#include <memory>

namespace
{
// A player with every field away from its default.
std::unique_ptr<CWebAudioVideo> Filled()
{
    auto p = std::make_unique<CWebAudioVideo>(wxRect(10, 20, 400, 300));
    // A name is set, not left to a default, so that a lost ID shows up. The copy test compares it
    // again through the clone.
    p->m_strID = "Player1";
    p->m_strFileName = "/media/clip.mp4";
    p->m_bAutoStart = false;
    p->m_bHide = true;
    p->m_bLoop = true;
    p->m_bCache = false;
    p->m_bController = false;
    p->m_strControls = "PlayButton";
    p->m_strConsole = "one";
    p->m_strImage = "/media/still.jpg";
    p->m_clrReserved1 = wxColour(1, 2, 3);
    // Quotes in the title and a CR LF pair in the description check that strings come back
    // exactly, without the escaping that the markup applies to them.
    p->m_strTitle = "T \"1\"";
    p->m_strDescription = "a\r\nb";
    p->m_bShowInfoButton = p->m_bShowFullscreenButton = p->m_bShowScaleButton = false;
    p->m_bShowVolumeControls = p->m_bShowTime = p->m_bShowLargePlayButton = false;
    p->m_nReserved1 = 11;
    p->m_nReserved11 = 17;
    p->m_bReserved2 = false;
    p->m_nBufferTime = 3;
    p->m_nTimelineInterval = 500;
    p->m_nVolume = 4;
    p->m_nControlSpacing = 7;
    p->m_nControlBarHeight = 30;
    p->m_nVolumeLength = 60;
    p->m_clrButton = wxColour(9, 8, 7);
    p->m_clrTotalTime = wxColour(1, 1, 1);
    p->m_clrReserved6 = wxColour(6, 6, 6);
    p->m_nSliderHeight = 5;
    p->m_nInfoBackgroundOpacity = 100;
    p->m_bShowControls = false;
    p->m_bPreload = true;
    p->m_bMuteAudio = true;
    p->m_strAltFormat1 = "/media/clip.webm";
    p->m_strAltFormat2 = "/media/clip.ogv";
    p->m_strPoster = "/media/poster.png";
    // RealPlayer differs from FlashPlayer, the type a player has when its record holds none. This
    // is how the older-files test tells a type that was read from one that was left alone.
    p->m_nType = RealPlayer;
    p->m_bEnableHTML5 = true;
    p->m_strPreviewImage = "/media/preview.png";
    p->m_bLightbox = true;
    p->m_strLightboxTitle = "Watch";
    // 320 by 200 stays clear of the defaults of 640 by 385, which a record without the lightbox
    // items must leave in place.
    p->m_nLightboxWidth = 320;
    p->m_nLightboxHeight = 200;
    p->m_strLightboxSettings = "a:1";
    return p;
}

// Items the record holds after the base's, by the version they came with.
size_t ItemsFrom(int version)
{
    // The gates add up, so a newer version includes the items of the older ones. Version 101 gives
    // 0, 105 gives 6, 187 gives 7, 219 gives 8, and 220 or later gives 14. A field added to the
    // record needs its gate here too, or OldRecord cuts in the wrong place.
    size_t items = 0;
    if (version >= 220)
        items += 6;
    if (version >= 188)
        items += 1;
    if (version >= 106)
        items += 1;
    if (version >= 102)
        items += 6;
    return items;
}

// The record as a file of that version holds it: the base's items of that
// version (its blocks of versions 120, 188 and 290 as the base writes them,
// with no events, transitions or animations), then the player's.
std::vector<unsigned char> OldRecord(CWebAudioVideo& player, int version)
{
    // The full record is one archive header, then the base's items, then the player's. OldRecord
    // trims the two parts separately, because each has its own newest items at its end.
    const std::vector<unsigned char> bytes = testutil::StoreRecord(player);
    // The qualified call bypasses the virtual Serialize, so only the base's part is written. Its
    // bytes, header included, must be the start of the full record, since their length is used
    // below to find where the player's own items begin.
    const std::vector<unsigned char> base =
        testutil::StoreWith([&](wxSerialize& ar) { player.CBriselObject::Serialize(ar); });
    const size_t baseItems = testutil::ArchiveItemTypes(base).size();
    // Counts base items to cut from the end, so the blocks must be the last ones written, in order
    // of version. For version 187 that is 8 + 4 = 12 items, for 101 it is 8 + 4 + 17 = 29, and for
    // 290 or later none.
    size_t baseDrop = 0;
    if (version < 290)
        baseDrop += 8;
    if (version < 188)
        baseDrop += 4;
    if (version < 120)
        baseDrop += 17;
    std::vector<unsigned char> old = testutil::FirstArchiveItems(base, baseItems - baseDrop);
    const std::vector<unsigned char> own(bytes.begin() + static_cast<std::ptrdiff_t>(base.size()), bytes.end());
    // The player's items are given a copy of the archive header, because the item helpers take a
    // whole archive and not a bare run of items.
    std::vector<unsigned char> ownWithHeader(bytes.begin(), bytes.begin() + testutil::kArchiveHeaderBytes);
    ownWithHeader.insert(ownWithHeader.end(), own.begin(), own.end());
    const size_t ownItems = testutil::ArchiveItemTypes(ownWithHeader).size();
    // 305 stands for a version past the last gate, with all 14 gated items. For version 187 the
    // cut is 14 - 7 = 7 items and for 220 it is 14 - 14 = 0, so the ungated items in front stay
    // whole.
    const std::vector<unsigned char> ownOld =
        testutil::FirstArchiveItems(ownWithHeader, ownItems - (ItemsFrom(305) - ItemsFrom(version)));
    // The borrowed header is skipped again, so that the joined record has just the one that came
    // with the base's items.
    old.insert(old.end(), ownOld.begin() + testutil::kArchiveHeaderBytes, ownOld.end());
    return old;
}

// Returns the markup as the page buffer holds it, decoded from UTF-8. With noCustom set, the
// user's own HTML before the tag and inside it is left out, as the poster test shows.
wxString Html(CWebAudioVideo& player, bool noCustom = false)
{
    CPageBuffer out;
    player.WriteHTMLCode(out, noCustom);
    return wxString::FromUTF8(out.Bytes());
}

// A player with defaults except for its ID, type and file. The type is assigned directly, so
// whatever depends on it, such as the logo, is not refreshed here.
std::unique_ptr<CWebAudioVideo> Plain(int type)
{
    auto player = std::make_unique<CWebAudioVideo>(wxRect(0, 0, 200, 100));
    player->m_strID = "Media1";
    player->m_nType = type;
    // The folder must not appear in published markup, and the space must come out as %20, so the
    // expected link is my%20clip.mp3.
    player->m_strFileName = "/home/me/my clip.mp3";
    return player;
}
} // namespace

TEST(MediaPlayerRecord, EveryFieldComesBackAndTheCopyIsEqual)
{
    std::unique_ptr<CWebAudioVideo> player = Filled();
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*player);
    CWebAudioVideo read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    // Storing what was read and comparing the bytes covers the whole record without listing its
    // fields. It can't notice a field that is never stored, which is why some values are also
    // compared one by one below.
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);
    EXPECT_EQ(read.m_nType, RealPlayer);
    EXPECT_EQ(read.m_strControls, "PlayButton");
    EXPECT_EQ(read.m_nReserved11, 17);
    EXPECT_EQ(read.m_clrReserved1, wxColour(1, 2, 3));
    EXPECT_EQ(read.m_strPoster, "/media/poster.png");
    // Filled never sets the logo width. It is worked out from the type while reading: 48 for
    // RealPlayer, against 32 for a player whose type is unknown.
    EXPECT_EQ(read.m_nLogoWidth, 48) << "the RealPlayer picture follows the type read";
    // The clone belongs to the caller, so the smart pointer takes it over. It is stored through a
    // base class pointer and must still write the player's complete record.
    std::unique_ptr<CBriselObject> copy(player->Clone(nullptr, nullptr));
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
    EXPECT_EQ(copy->m_strID, "Player1");
}

TEST(MediaPlayerRecord, OlderFilesReadWithTheirGates)
{
    // The versions lie around the gates: 101 and 105 around 102, 105 and 187 around 106, 187 and
    // 219 around 188, and 219 and 220 around 220 itself. Each step between rows therefore switches
    // on one more group of items.
    const struct
    {
        int version;
        bool html5Items;
        int type;
        bool enableHtml5;
        bool lightbox;
    } cases[] = {
        {101, false, FlashPlayer, false, false}, {105, true, FlashPlayer, false, false},
        {187, true, RealPlayer, false, false},   {219, true, RealPlayer, true, false},
        {220, true, RealPlayer, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        std::unique_ptr<CWebAudioVideo> player = Filled();
        // The player is filled anew for each row, so every item still in the record holds a value
        // that differs from the default. A field that comes back with its default was not in the
        // record.
        std::vector<unsigned char> bytes = OldRecord(*player, c.version);
        // A second object follows in the same archive and reads intact.
        CWebAudioVideo second(wxRect(1, 2, 3, 4));
        second.m_strID = "Second";
        second.m_nVolume = 2;
        const std::vector<unsigned char> next = OldRecord(second, c.version);
        // The second record goes in without its header, as one archive has a single header. If
        // Serialize reads one item too many or too few for this version, the second player starts
        // at the wrong place and its ID and volume come out wrong.
        bytes.insert(bytes.end(), next.begin() + testutil::kArchiveHeaderBytes, next.end());
        CWebAudioVideo read;
        CWebAudioVideo readSecond;
        // The version is handed to the archive, and Serialize goes by it to decide which items to
        // expect. It must be the version the bytes were cut for.
        ASSERT_TRUE(testutil::LoadWith(bytes, c.version, [&](wxSerialize& ar) {
            read.Serialize(ar);
            readSecond.Serialize(ar);
            read.m_pDoc = readSecond.m_pDoc = nullptr;
        }));
        // Filled turns the controls off and preloading on, the reverse of the defaults. So a
        // record with these items reads as controls off and preload on, and one without them the
        // other way round.
        EXPECT_EQ(read.m_bShowControls, !c.html5Items);
        EXPECT_EQ(read.m_bPreload, c.html5Items);
        EXPECT_EQ(read.m_strAltFormat1.empty(), !c.html5Items);
        // Versions 101 and 105 have no type item, so the player stays a FlashPlayer although
        // RealPlayer was stored. From 106 on, the stored type counts.
        EXPECT_EQ(read.m_nType, c.type);
        EXPECT_EQ(read.m_bEnableHTML5, c.enableHtml5);
        EXPECT_EQ(read.m_bLightbox, c.lightbox);
        // Both sizes keep their defaults of 640 and 385 until the lightbox items arrive with
        // version 220.
        EXPECT_EQ(read.m_nLightboxWidth, c.lightbox ? 320 : 640);
        EXPECT_EQ(read.m_nLightboxHeight, c.lightbox ? 200 : 385);
        EXPECT_EQ(readSecond.m_strID, "Second");
        EXPECT_EQ(readSecond.m_nVolume, 2);
    }
}

// A record cut anywhere, or holding a type no player has, reads without
// harm and publishes no more than its custom HTML.
TEST(MediaPlayerRecord, DamagedRecordsReadWithoutHarm)
{
    std::unique_ptr<CWebAudioVideo> player = Filled();
    player->m_bLightbox = false;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*player);
    // The cuts start just behind the header, which stays whole, and move on by 5 bytes. The uncut
    // record is left out, since the test above reads it.
    for (size_t cut = testutil::kArchiveHeaderBytes; cut < bytes.size(); cut += 5)
    {
        CWebAudioVideo read;
        // The result of the load is not checked, because a cut record may be refused or read in
        // part. What matters is that the half-filled player can then write its markup, style rules
        // and script without crashing.
        testutil::LoadRecord(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut), read);
        Html(read);
        read.GetCSS();
        read.GetDocumentReadyScript();
    }
    // The known types run from 0 to 5, so these are the values just outside on either side and the
    // largest int.
    for (int type : {-1, 6, 2147483647})
    {
        CWebAudioVideo wild(wxRect(0, 0, 1, 1));
        wild.m_strID = "W";
        wild.m_nType = type;
        wild.m_strBeforeTag = "<b>";
        wild.m_strAfterTag = "</b>";
        // An unknown type writes no player at all, but the user's HTML before and after it is
        // still published.
        EXPECT_EQ(Html(wild), "<b></b>");
        // 32 is the logo width of a player whose type has no picture size of its own, where
        // RealPlayer has 48.
        EXPECT_EQ(wild.m_nLogoWidth, 32);
    }
}

TEST(MediaPlayer, MimeTypesByTheLastExtension)
{
    auto audioOwned = Plain(HTML5Audio);
    CWebAudioVideo& audio = *audioOwned;
    auto videoOwned = Plain(HTML5Video);
    CWebAudioVideo& video = *videoOwned;
    // The extension is compared without regard to case. Ogg can hold sound or pictures, so here
    // the player's own type decides between audio/ogg and video/ogg.
    EXPECT_EQ(audio.GetType("A.OGG"), "audio/ogg");
    EXPECT_EQ(video.GetType("A.OGG"), "video/ogg");
    // Only the part after the last dot counts, so a.b.mp4 is an mp4 file.
    EXPECT_EQ(video.GetType("a.b.mp4"), "video/mp4");
    // A missing or unknown extension gives an empty string, and the markup then leaves the type
    // attribute out, as the clip.mov source in the poster test shows.
    EXPECT_EQ(video.GetType("noext"), "");
    EXPECT_EQ(video.GetType("x.mov"), "");
    // For extensions other than ogg the file decides, not the player: a video player given a wav
    // or mp3 file still names an audio type.
    EXPECT_EQ(video.GetType("x.wav"), "audio/wav");
    EXPECT_EQ(video.GetType("x.webm"), "video/webm");
    EXPECT_EQ(video.GetType("x.mp3"), "audio/mpeg");
}

// ---- Markup ------------------------------------------------------------------

TEST(MediaPlayerHtml, EachTypeWritesItsMarkup)
{
    // The Flash type has its own test below. Hiding is written as a bare hidden attribute for
    // QuickTime and as hidden="true" for the default player, while RealPlayer's markup has no
    // trace of it even though its row sets it.
    const struct
    {
        int type;
        bool hide;
        const char* expected;
    } cases[] = {
        {QuickTime, true,
         "<object classid=\"clsid:02BF25D5-8C17-4B23-BC80-D3488ABDDC6B\" "
         "codebase=\"https://www.apple.com/qtactivex/qtplugin.cab\" width=\"100%\" height=\"100%\" id=\"Media1\">\r\n"
         "<param name=\"src\" value=\"my%20clip.mp3\">\r\n<param name=\"cache\" value=\"true\">\r\n"
         "<param name=\"autoplay\" value=\"true\">\r\n<param name=\"controller\" value=\"true\">\r\n"
         "<param name=\"loop\" value=\"false\">\r\n<embed src=\"my%20clip.mp3\" width=\"100%\" height=\"100%\" "
         "pluginspage=\"https://www.apple.com/quicktime/download/\" type=\"video/quicktime\" cache=\"true\" "
         "controller=\"true\" autoplay=\"true\" hidden loop=\"false\">\r\n</object>\r\n"},
        {RealPlayer, true,
         "<object classid=\"clsid:CFCDAA03-8BE4-11cf-B84B-0020AFBBCCFA\" width=\"100%\" height=\"100%\" "
         "id=\"Media1\">\r\n<param name=\"src\" value=\"my%20clip.mp3\">\r\n<param name=\"autostart\" "
         "value=\"true\">\r\n<param name=\"controls\" value=\"ImageWindow\">\r\n<param name=\"loop\" "
         "value=\"false\">\r\n<param name=\"console\" value=\"video\">\r\n<embed src=\"my%20clip.mp3\" "
         "width=\"100%\" height=\"100%\" type=\"audio/x-pn-realaudio-plugin\" controls=\"ImageWindow\" "
         "console=\"video\" autostart=\"true\" loop=\"false\">\r\n</object>\r\n"},
        {DefaultMediaPlayer, true,
         "<embed src=\"my%20clip.mp3\" id=\"Media1\" autostart=\"true\" loop=\"false\" hidden=\"true\">\r\n"},
        {HTML5Audio, false, "<audio src=\"my%20clip.mp3\" id=\"Media1\" autoplay=\"autoplay\" controls=\"controls\">\r\n"
                            "</audio>\r\n"},
        {HTML5Video, false, "<video src=\"my%20clip.mp3\" id=\"Media1\" autoplay=\"autoplay\" controls=\"controls\">\r\n"
                            "</video>\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto playerOwned = Plain(c.type);
    CWebAudioVideo& player = *playerOwned;
        player.m_bHide = c.hide;
        EXPECT_EQ(Html(player), c.expected);
    }
}

TEST(MediaPlayerHtml, Html5OptionsSourcesAndThePoster)
{
    auto audioOwned = Plain(HTML5Audio);
    CWebAudioVideo& audio = *audioOwned;
    // Audio writes preload="preload" where video below writes preload="auto". The two forms differ
    // on purpose in the expected text and must not be merged without changing both.
    audio.m_bPreload = true;
    audio.m_bLoop = true;
    audio.m_bAutoStart = false;
    audio.m_bMuteAudio = true;
    EXPECT_EQ(Html(audio), "<audio src=\"my%20clip.mp3\" id=\"Media1\" controls=\"controls\" loop=\"loop\" "
                           "preload=\"preload\" muted>\r\n</audio>\r\n");

    auto videoOwned = Plain(HTML5Video);
    CWebAudioVideo& video = *videoOwned;
    video.m_bPreload = true;
    video.m_bEnableHTML5 = true; // the program's own controls: no browser controls
    // With an alternative format the src attribute leaves the video tag, and each file becomes a
    // source element, the main file first. A browser takes the first one it can play, so the order
    // matters.
    video.m_strAltFormat1 = "/x/clip.webm";
    video.m_strAltFormat2 = "/x/clip.mov";
    // The quote in the file name becomes %22, as a plain one would end the poster attribute.
    // Pictures are linked in the images folder, media files beside the page.
    video.m_strPoster = "/x/po\"ster.png";
    video.m_strBeforeTag = "<!--b-->";
    video.m_strInsideTag = "data-x=\"1\"";
    EXPECT_EQ(Html(video), "<!--b--><video id=\"Media1\" autoplay=\"autoplay\" preload=\"auto\" "
                           "poster=\"images/po%22ster.png\" data-x=\"1\">\r\n"
                           "<source src=\"my%20clip.mp3\" type=\"audio/mpeg\" />\r\n"
                           "<source src=\"clip.webm\" type=\"video/webm\" />\r\n"
                           "<source src=\"clip.mov\" />\r\n</video>\r\n");
    // Without custom HTML the text before the tag and the attribute inside it are gone, and the
    // rest is the same to the last byte.
    EXPECT_EQ(Html(video, true), "<video id=\"Media1\" autoplay=\"autoplay\" preload=\"auto\" "
                                 "poster=\"images/po%22ster.png\">\r\n"
                                 "<source src=\"my%20clip.mp3\" type=\"audio/mpeg\" />\r\n"
                                 "<source src=\"clip.webm\" type=\"video/webm\" />\r\n"
                                 "<source src=\"clip.mov\" />\r\n</video>\r\n");

    // Alternative format 2 alone is not published; addresses stay addresses.
    auto webOwned = Plain(HTML5Video);
    CWebAudioVideo& web = *webOwned;
    // A web address keeps its path and query. Only characters that would break the attribute or
    // the address are changed: the space to %20, the quotes to %22 and the ampersand to &amp;.
    web.m_strFileName = "https://example.com/a b.mp4?x=1&y=\"2\"";
    web.m_strAltFormat2 = "/x/other.webm";
    web.m_bShowControls = false;
    web.m_bAutoStart = false;
    // An ID is text and not an address, so its quote turns into an HTML entity and not into a
    // percent code.
    web.m_strID = "a\"b";
    EXPECT_EQ(Html(web), "<video src=\"https://example.com/a%20b.mp4?x=1&amp;y=%222%22\" id=\"a&quot;b\">\r\n"
                         "</video>\r\n");
}

TEST(MediaPlayerHtml, TheLightboxFormIsALinkForHtml5TypesOnly)
{
    auto videoOwned = Plain(HTML5Video);
    CWebAudioVideo& video = *videoOwned;
    video.m_bLightbox = true;
    video.m_strLightboxTitle = "Our \"clip\" & <more>";
    video.m_strPreviewImage = "/x/pre view.jpg";
    // The link ignores the HTML before the tag, which is why both calls below expect the same text
    // with and without custom HTML.
    video.m_strBeforeTag = "<i>";
    // The title appears twice, as the link's title and as the picture's alternative text, escaped
    // in both. The href leads nowhere, as the click handler from GetDocumentReadyScript opens the
    // player.
    const wxString link = "<a id=\"Media1\" title=\"Our &quot;clip&quot; &amp; &lt;more&gt;\" href=\"#\">"
                          "<img src=\"images/pre%20view.jpg\" alt=\"Our &quot;clip&quot; &amp; &lt;more&gt;\"></a>\r\n";
    EXPECT_EQ(Html(video), link);
    EXPECT_EQ(Html(video, true), link);
    // These types have no lightbox form, so the option may stay set on them without changing what
    // is published.
    for (int type : {FlashPlayer, QuickTime, RealPlayer, DefaultMediaPlayer})
    {
        auto otherOwned = Plain(type);
    CWebAudioVideo& other = *otherOwned;
        other.m_bLightbox = true;
        EXPECT_EQ(Html(other).Find("<a id="), wxNOT_FOUND) << type;
    }
}

TEST(MediaPlayerHtml, TheFlashPlayerPassesItsVariables)
{
    auto flashOwned = Plain(FlashPlayer);
    CWebAudioVideo& flash = *flashOwned;
    // Each part of this title tests one layer: the equals sign the splitting of variables, the
    // quotes the script string, and the closing tag the script block around it.
    flash.m_strTitle = "A=B \"q\" </script>";
    flash.m_strDescription = "one\r\ntwo";
    flash.m_nVolume = 10;
    flash.m_strImage = "/x/still.png";
    const wxString html = Html(flash);
    EXPECT_TRUE(html.StartsWith("<div id=\"Media1\"></div>\r\n<script>\r\n   var flashvars = {};\r\n")) << html;
    EXPECT_NE(html.Find("   flashvars[\"videoPath\"] = \"my%20clip.mp3\";\r\n"), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find("   flashvars[\"imagePath\"] = \"images/still.png\";\r\n"), wxNOT_FOUND);
    // The quotes get a backslash, and the slash of the closing tag gets one too. Without that a
    // browser would end the script block in the middle of the title.
    EXPECT_NE(html.Find("   flashvars[\"title\"] = \"A=B \\\"q\\\" <\\/script>\";\r\n"), wxNOT_FOUND) << html;
    // The page holds two backslashes before the n, so the script string has one. The Flash player
    // thus receives a backslash and an n as two characters in place of the line break.
    EXPECT_NE(html.Find("   flashvars[\"description\"] = \"one\\\\ntwo\";\r\n"), wxNOT_FOUND) << html;
    // The volume is kept as a whole number and passed as a fraction, so 10 becomes 1.00.
    EXPECT_NE(html.Find("   flashvars[\"soundVolume\"] = \"1.00\";\r\n"), wxNOT_FOUND);
    EXPECT_NE(html.Find("   flashvars[\"infoBackgroundAlpha\"] = \"0.50\";\r\n"), wxNOT_FOUND);
    EXPECT_NE(html.Find("   flashvars[\"color1\"] = \"0x444444\";\r\n"), wxNOT_FOUND);
    EXPECT_EQ(html.Find("allowscriptaccess"), wxNOT_FOUND);
    EXPECT_NE(html.Find("   swfobject.embedSWF(\"bz.videoplayer.swf\", \"Media1\", \"100%\", \"100%\", \"9.0.0\", "
                        "false, flashvars, params);\r\n</script>\r\n"),
              wxNOT_FOUND);
    // The page needs the swfobject script just when the markup calls it. The HTML5 form below
    // writes its object and embed elements directly and does not ask for it.
    EXPECT_TRUE(flash.IncludeSwfObject());

    // With HTML5 the video element carries the object and embed pair, and
    // the picture as its poster for this output only.
    flash.m_bEnableHTML5 = true;
    // The Flash type's own picture takes the place of this poster while the markup is written, so
    // images/still.png is expected and not mine.png.
    flash.m_strPoster = "/x/mine.png";
    const wxString both = Html(flash);
    EXPECT_TRUE(both.StartsWith("<video src=\"my%20clip.mp3\" id=\"Media1\" autoplay=\"autoplay\" "
                                "poster=\"images/still.png\">\r\n<object classid="))
        << both;
    // The values are encoded once more as parts of a query string, and then for HTML. The space in
    // the file name is already %20 and so becomes %2520, the slash becomes %2F, and the ampersands
    // between variables become &amp;.
    EXPECT_NE(both.Find("<param name=\"FlashVars\" value=\"videoPath=my%2520clip.mp3&amp;imagePath=images%2Fstill.png"
                        "&amp;title=A%3DB%20%22q%22%20%3C%2Fscript%3E&amp;"),
              wxNOT_FOUND)
        << both;
    EXPECT_TRUE(both.EndsWith("</object>\r\n</video>\r\n"));
    EXPECT_EQ(flash.m_strPoster, "/x/mine.png") << "publishing keeps the poster the user chose";
    EXPECT_FALSE(flash.IncludeSwfObject());
}

TEST(FlashMarkup, VariablesSplitAtTheFirstSeparator)
{
    // A bar separates name and value if there is one without a backslash, even after an equals
    // sign: a=b|c gives the name a=b. Otherwise the first free equals sign does, so a=b=c gives a
    // and b=c. A backslash makes the next character plain text. With no separator or an empty name
    // the result is false, yet both strings are still filled in.
    const struct
    {
        const char* entry;
        bool ok;
        const char* name;
        const char* value;
    } cases[] = {
        {"a|1", true, "a", "1"},       {"a=b=c", true, "a", "b=c"}, {"x|a|b", true, "x", "a|b"},
        {"bare", false, "bare", ""},   {"", false, "", ""},         {"|v", false, "", "v"},
        {"a\\=b=c", true, "a=b", "c"}, {"q=\"'<", true, "q", "\"'<"}, {"a=b|c", true, "a=b", "c"},
        {"a\\|b|c\\\\", true, "a|b", "c\\"},
    };
    for (const auto& c : cases)
    {
        wxString name;
        wxString value;
        EXPECT_EQ(SplitFlashVariable(c.entry, name, value), c.ok) << c.entry;
        EXPECT_EQ(name, c.name) << c.entry;
        EXPECT_EQ(value, c.value) << c.entry;
    }
    wxArrayString entries;
    entries.Add("a|1");
    entries.Add("b|2");
    EXPECT_EQ(FlashVarsText(entries), "a=1&b=2");
    // Separators inside a value are percent-coded, so that x&y=z stays one value and does not turn
    // into a second variable.
    entries.Add("c|x&y=z");
    EXPECT_EQ(FlashVarsText(entries), "a=1&b=2&c=x%26y%3Dz");
}

// ---- Style rules -------------------------------------------------------------

TEST(MediaPlayerCss, TheElementRuleAndTheSkin)
{
    auto playerOwned = Plain(HTML5Video);
    CWebAudioVideo& player = *playerOwned;
    // The player's 200 by 100 rectangle does not show up here. The element fills its container, so
    // position and size have to come from elsewhere.
    EXPECT_EQ(player.GetCSS(), "#Media1\r\n{\r\n   position: absolute;\r\n   left: 0;\r\n   top: 0;\r\n"
                               "   width: 100%;\r\n   height: 100%;\r\n}\r\n");
    // With the lightbox on, the element with the ID is a link, so the rule moves to the picture
    // inside it.
    player.m_bLightbox = true;
    EXPECT_TRUE(player.GetCSS().StartsWith("#Media1 img\r\n{\r\n   border-width: 0;\r\n   position: absolute;"));
    player.m_bLightbox = false;

    // The skin belongs to the HTML5 player and not to one type: Flash and QuickTime players get it
    // as well once HTML5 is on. It also needs the controls to be shown, which the first check
    // turns off.
    for (int type : {FlashPlayer, QuickTime, HTML5Audio})
    {
        auto skinOwned = Plain(type);
    CWebAudioVideo& skin = *skinOwned;
        skin.m_bEnableHTML5 = true;
        skin.m_bShowControls = false;
        EXPECT_EQ(skin.GetCSS().Find(".controls"), wxNOT_FOUND);
        skin.m_bShowControls = true;
        const wxString css = skin.GetCSS();
        EXPECT_NE(css.Find("#bz_Media1 .play,\r\n#bz_Media1 .pause,\r\n#bz_Media1 .fullscreen,\r\n#bz_Media1 .mute,\r\n"
                           "#bz_Media1 .info\r\n{\r\n   background-color: transparent;\r\n"
                           "   background-image: url(images/bz.videoplayer.png);\r\n"),
                  wxNOT_FOUND)
            << css;
        // The icons share one picture, in which each is 16 pixels wide. The offset moves the
        // wanted icon into view: one icon to the left for pause, two for mute, four for fullscreen
        // and five for info.
        EXPECT_NE(css.Find("#bz_Media1 .pause\r\n{\r\n   background-position: -16px 0;\r\n}"), wxNOT_FOUND);
        EXPECT_NE(css.Find("#bz_Media1 .mute\r\n{\r\n   background-position: -32px 0;\r\n}"), wxNOT_FOUND);
        EXPECT_NE(css.Find("#bz_Media1 .fullscreen\r\n{\r\n   background-position: -64px 0;\r\n}"), wxNOT_FOUND);
        EXPECT_NE(css.Find("#bz_Media1 .info\r\n{\r\n   background-position: -80px 0;\r\n}"), wxNOT_FOUND);
        // The slider is centred in the control bar: (25 - 3) / 2 = 11 with the default heights.
        EXPECT_NE(css.Find("   margin-top: 11px;\r\n"), wxNOT_FOUND);
        EXPECT_NE(css.Find("#bz_Media1 .play:hover,\r\n"), wxNOT_FOUND);
    }
    auto tallOwned = Plain(HTML5Video);
    CWebAudioVideo& tall = *tallOwned;
    tall.m_bEnableHTML5 = true;
    tall.m_nSliderHeight = 30;
    // A slider taller than the bar gives (25 - 30) / 2 = -2.5, which must round down to -3. Plain
    // integer division would cut it to -2.
    EXPECT_NE(tall.GetCSS().Find("   margin-top: -3px;\r\n"), wxNOT_FOUND);
    // The ID is part of every selector, so a closing tag in it must not reach the page, where it
    // would end the style block.
    tall.m_strID = "a\"</style>";
    EXPECT_EQ(tall.GetCSS().Find("</style>"), wxNOT_FOUND);
}

// ---- Scripts and resources -----------------------------------------------------

TEST(MediaPlayerScript, ThePlayerCallAndTheLightbox)
{
    auto freshOwned = Plain(FlashPlayer);
    CWebAudioVideo& fresh = *freshOwned;
    // A plain Flash player without HTML5 needs neither a script call nor script files. The empty
    // list is used again below, so the later count of 2 holds only the video's files.
    EXPECT_EQ(fresh.GetDocumentReadyScript(), "");
    wxArrayString files;
    fresh.IncludeResource(files);
    EXPECT_TRUE(files.empty());

    auto videoOwned = Plain(HTML5Video);
    CWebAudioVideo& video = *videoOwned;
    video.m_bEnableHTML5 = true;
    // The options for showing controls are left out while they are on, as the player shows them by
    // default. The call after this one, with all five turned off, lists each with a 0.
    EXPECT_EQ(video.GetDocumentReadyScript(),
              "   $(\"#Media1\").videoplayer({ title: '', description: '', sliderColor: '#C0C0C0', sliderHeight: 3, "
              "sliderTrackerColor: '#0099FF', volumeValue: 8, volumeWidth: 100});\r\n");
    video.IncludeResource(files);
    ASSERT_EQ(files.size(), 2u);
    // The order is part of the result, since the player script is a jQuery plugin and needs jQuery
    // loaded before it.
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    EXPECT_EQ(files[1], "bz.videoplayer.min.js");
    video.m_bShowInfoButton = video.m_bShowFullscreenButton = video.m_bShowLargePlayButton = false;
    video.m_bShowTime = video.m_bShowVolumeControls = false;
    video.m_strTitle = "It's \"<b>\" \\";
    const wxString call = video.GetDocumentReadyScript();
    EXPECT_TRUE(call.EndsWith(", showInfo: 0, showFullscreen: 0, showLargePlay: 0, showTime: 0, showVolume: 0});\r\n"));
    // The title is used as HTML inside a script string in single quotes. An apostrophe becomes an
    // entity and so cannot end the string, angle brackets and double quotes become entities too,
    // and the backslash is doubled.
    EXPECT_NE(call.Find("title: 'It&apos;s &quot;&lt;b&gt;&quot; \\\\'"), wxNOT_FOUND) << call;

    auto boxOwned = Plain(HTML5Video);
    CWebAudioVideo& box = *boxOwned;
    box.m_bLightbox = true;
    box.m_strFileName = "/x/rock'n'roll.mp4";
    // The settings are split at commas and trimmed. The empty entry between the two commas
    // vanishes, b loses its spaces and line break, c is dropped for its closing tag, and the bare
    // name resize and the quoted key pass as they are.
    const wxString settings = "a:1,,b : 2\r\n, c:'x</script>' ,onComplete:resize,  'titlePosition' : 'inside'";
    box.m_strLightboxSettings = settings;
    const wxRect rect = box.m_rect;
    const wxString script = box.GetDocumentReadyScript();
    // The popup's content is the normal video markup, produced although the lightbox option is on.
    // Whatever is switched for that must be put back, so the rectangle, the option and the
    // settings are compared afterwards.
    EXPECT_EQ(box.m_rect, rect);
    EXPECT_TRUE(box.m_bLightbox);
    EXPECT_EQ(box.m_strLightboxSettings, settings) << "the stored settings keep their lines";
    EXPECT_TRUE(script.StartsWith("   $('#Media1').click(function()\r\n   {\r\n      $.fancybox(\r\n      {\r\n"
                                  "         'padding' : 0,\r\n"));
    // The markup sits in a single-quoted script string. Both kinds of quotes and the slash of the
    // closing tag get a backslash, and the line breaks are taken out, since a script string cannot
    // run over several lines.
    EXPECT_NE(script.Find("         'content' : '<video src=\\\"rock\\'n\\'roll.mp4\\\" id=\\\"Media1\\\" "
                          "autoplay=\\\"autoplay\\\" controls=\\\"controls\\\"><\\/video>',\r\n"),
              wxNOT_FOUND)
        << script;
    // An option that would end the script is left out.
    EXPECT_TRUE(script.EndsWith("         a : 1,\r\n         b : 2,\r\n         onComplete : resize,\r\n"
                                "         'titlePosition' : 'inside'\r\n      });\r\n      return false;\r\n   });\r\n"))
        << script;
    EXPECT_EQ(script, box.GetDocumentReadyScript()) << "a second generation writes the same";
    // The lightbox script is wanted, the one for popup windows is not, so the answer depends on
    // which call is asked about.
    EXPECT_TRUE(box.IncludePopupScript("javascript:displaylightbox("));
    EXPECT_FALSE(box.IncludePopupScript("javascript:popupwnd("));
    wxArrayString lightboxFiles;
    box.IncludeResource(lightboxFiles);
    ASSERT_EQ(lightboxFiles.size(), 1u);

    box.m_strLightboxSettings.clear();
    // Without settings the content is the last option and must have no comma after it.
    EXPECT_TRUE(box.GetDocumentReadyScript().EndsWith("<\\/video>'\r\n      });\r\n      return false;\r\n   });\r\n"));
    // As with the markup, a type outside HTML5 ignores the lightbox option and writes no script
    // for it.
    box.m_nType = QuickTime;
    EXPECT_EQ(box.GetDocumentReadyScript(), "");
}

TEST(MediaPlayer, AssetsAndTheNamesItClaims)
{
    auto videoOwned = Plain(HTML5Video);
    CWebAudioVideo& video = *videoOwned;
    // The main file counts as an asset here, and an empty poster does not. Setting the poster adds
    // it as asset 1 behind the main file at 0.
    EXPECT_EQ(video.GetAssetCount(), 1);
    video.m_strPoster = "/x/p.png";
    EXPECT_EQ(video.GetAssetCount(), 2);
    EXPECT_EQ(video.GetAssetFileName(1), "/x/p.png");
    EXPECT_EQ(video.GetAssetFileName(0), "/home/me/my clip.mp3");
    // An index outside the list gives an empty name.
    EXPECT_EQ(video.GetAssetFileName(-1), "");
    wxString name = "/y/q.png";
    // The flag is cleared first, so that the check below shows it was SetAssetFileName that raised
    // it. Publishing only modified files depends on this flag.
    video.m_bAssetsModified = false;
    video.SetAssetFileName(1, name);
    EXPECT_EQ(video.m_strPoster, "/y/q.png");
    EXPECT_TRUE(video.m_bAssetsModified);
    auto audioOwned = Plain(HTML5Audio);
    CWebAudioVideo& audio = *audioOwned;
    // A poster left from a video is still the object's file: saving copies
    // it, so turning the object back into a video loses nothing.
    audio.m_strPoster = "/x/p.png";
    EXPECT_EQ(audio.GetAssetCount(), 2);
    wxString swf = "bz.videoplayer.swf";
    // The name is claimed for an audio player too, so the claim does not depend on the type. It is
    // compared with regard to case, so the upper-case form is free.
    EXPECT_TRUE(audio.UsesFileName(swf));
    wxString upper = "BZ.VIDEOPLAYER.SWF";
    EXPECT_FALSE(audio.UsesFileName(upper));
}

// ---- Published files -------------------------------------------------------------

TEST(MediaPlayerFiles, EachFieldLandsWhereTheMarkupPointsAndOnlyMediaAndPictures)
{
    testutil::CTempDir source;
    testutil::CTempDir site;
    for (const char* name : {"clip.wav", "clip.webm", "poster.png", "preview.jpg", "secret.txt", "still.png"})
        ASSERT_TRUE(testutil::WriteFileBytes(source.File(name), {1, 2, 3}));
    CWebAudioVideo video(wxRect(0, 0, 100, 100));
    video.m_strID = "V";
    video.m_nType = HTML5Video;
    video.m_strFileName = source.File("clip.wav");
    video.m_strAltFormat1 = source.File("clip.webm");
    // This file exists, so if it stays out of the site the reason is its extension and not a
    // failed copy.
    video.m_strAltFormat2 = source.File("secret.txt");
    video.m_strPoster = source.File("poster.png");
    // An address has nothing to copy. It is there to show that publishing still succeeds with one
    // among the fields.
    video.m_strImage = "https://example.com/still.png";
    video.m_bEnableHTML5 = true;
    video.m_bLightbox = true;
    video.m_strPreviewImage = source.File("preview.jpg");
    wxString folder = site.Path();
    video.m_bAssetsModified = false;
    // Finding nothing to do counts as success. The same call without the restriction must then
    // copy the files, which shows that the flag alone held them back.
    EXPECT_TRUE(video.CopyObjectSpecificFiles(folder, true));
    EXPECT_FALSE(wxFileName::FileExists(site.File("clip.wav"))) << "only modified, unchanged: nothing";
    EXPECT_TRUE(video.CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(wxFileName::FileExists(site.File("clip.wav")));
    EXPECT_TRUE(wxFileName::FileExists(site.File("clip.webm")));
    // Pictures go into the images folder and media files beside the page, matching the links the
    // markup writes. A change to either side has to be made in both.
    EXPECT_TRUE(wxFileName::FileExists(site.File("images/poster.png")));
    EXPECT_TRUE(wxFileName::FileExists(site.File("images/preview.jpg")));
    // The test never creates this picture. It holds the skin's icons and is published with the
    // player because HTML5 is on.
    EXPECT_TRUE(wxFileName::FileExists(site.File("images/bz.videoplayer.png")));
    EXPECT_FALSE(wxFileName::FileExists(site.File("secret.txt")));
    EXPECT_FALSE(wxFileName::FileExists(site.File("bz.videoplayer.swf")));
    // A refused file does not make the copy fail. It is left out, and the warning names it, so the
    // user can learn why it is absent.
    EXPECT_NE(video.GetPublishWarning().Find("secret.txt"), wxNOT_FOUND);

    testutil::CTempDir other;
    CWebAudioVideo quick(wxRect(0, 0, 100, 100));
    quick.m_nType = QuickTime;
    // The lightbox option and its preview are set on a type that has no lightbox. The preview must
    // stay behind, as no markup would link to it, and without HTML5 the skin picture stays behind
    // too.
    quick.m_bLightbox = true;
    quick.m_strPreviewImage = source.File("preview.jpg");
    quick.m_strFileName = source.File("clip.wav");
    wxString otherFolder = other.Path();
    EXPECT_TRUE(quick.CopyObjectSpecificFiles(otherFolder, false));
    EXPECT_TRUE(wxFileName::FileExists(other.File("clip.wav")));
    EXPECT_FALSE(wxFileName::FileExists(other.File("images/preview.jpg")));
    EXPECT_FALSE(wxFileName::FileExists(other.File("images/bz.videoplayer.png")));
    EXPECT_EQ(quick.GetPublishWarning(), "");
}

// The built-in Flash player's movie is not published: publishing says so,
// naming the player, for that type alone.
TEST(MediaPlayerFiles, TheFlashTypeSaysItsPlayerIsNotPublished)
{
    const struct
    {
        int type;
        bool html5;
        const char* says; // empty: no warning
    } cases[] = {
        {FlashPlayer, false, "browsers show an empty box in its place"},
        {FlashPlayer, true, "browsers play its HTML5 video instead"},
        {QuickTime, false, ""},
        {RealPlayer, false, ""},
        {DefaultMediaPlayer, false, ""},
        {HTML5Audio, false, ""},
        {HTML5Video, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.html5);
        CWebAudioVideo player(wxRect(0, 0, 100, 100));
        player.m_strID = "Trailer";
        player.m_nType = c.type;
        player.m_bEnableHTML5 = c.html5;
        // A web address leaves no local file to copy or to warn about, so an expected empty
        // warning really is empty and any text comes from the Flash type.
        player.m_strFileName = "https://example.com/clip.mp4";
        const wxString warning = player.GetPublishWarning();
        // An empty string marks the rows without a warning. They stop here, and only the Flash
        // rows go on to the copy below.
        if (!*c.says)
        {
            EXPECT_EQ(warning, "");
            continue;
        }
        EXPECT_NE(warning.Find("'Trailer'"), wxNOT_FOUND) << warning;
        EXPECT_NE(warning.Find("bz.videoplayer.swf"), wxNOT_FOUND) << warning;
        EXPECT_NE(warning.Find(c.says), wxNOT_FOUND) << warning;
        testutil::CTempDir site;
        wxString folder = site.Path();
        // The absent movie is reported by the warning only. Copying still succeeds.
        EXPECT_TRUE(player.CopyObjectSpecificFiles(folder, false));
        EXPECT_FALSE(wxFileName::FileExists(site.File("bz.videoplayer.swf")));
    }
}

// ---- The canvas ----------------------------------------------------------------

namespace
{
// Draws the player on a magenta ground, a colour the checks never expect, so a spot the player
// leaves unpainted is not mistaken for one it has painted.
wxImage Drawn(CWebAudioVideo& player, int width, int height)
{
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the drawing context before the bitmap is turned into an image, as a
        // bitmap should not be read while a memory context still has it selected.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        player.Draw(&dc);
    }
    return bitmap.ConvertToImage();
}

// Within a few steps of each channel: the display's depth may round.
bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
{
    // The channels are unsigned bytes but are promoted to int before the subtraction, so a
    // negative difference is possible and the absolute value is right.
    return std::abs(image.GetRed(x, y) - colour.Red()) <= 8 && std::abs(image.GetGreen(x, y) - colour.Green()) <= 8 &&
           std::abs(image.GetBlue(x, y) - colour.Blue()) <= 8;
}

// Whether column x holds a white pixel (an icon) within the icon row.
bool HasIcon(const wxImage& image, int x, int top)
{
    // The search covers a block of 16 by 16 pixels from x and top, the size of one icon. One white
    // pixel is enough, so the test does not depend on the shape of the icon.
    for (int y = top; y < top + 16; ++y)
        for (int dx = 0; dx < 16; ++dx)
            if (IsColour(image, x + dx, y, *wxWHITE))
                return true;
    return false;
}
} // namespace

TEST(MediaPlayerCanvas, TheBuiltInPlayerLaysItsControlsOutFromTheRight)
{
    CWebAudioVideo player(wxRect(0, 0, 400, 200));
    const wxImage image = Drawn(player, 400, 200);
    // With a 25 pixel bar and one pixel below it, the bar starts at 174. The icons are centred in
    // it: 174 + 1 + 9 / 2, with the half cut off, gives 179.
    const int barTop = 200 - 25 - 1;
    const int iconTop = barTop + 1 + (25 - 16) / 2;
    EXPECT_TRUE(IsColour(image, 5, 5, wxColour(75, 75, 75)));
    // The slider line starts at 174 + (25 - 3) / 2 = 185, so this samples its top row.
    const int vy = barTop + (25 - 3) / 2;
    // The volume bar is 100 wide and starts at 204. The default volume of 8 out of 10 fills 80
    // pixels, so the tracker covers 204 to 283 and the plain slider colour 284 to 303.
    EXPECT_TRUE(IsColour(image, 204, vy, wxColour(0, 153, 255))) << "the volume tracker starts at X+204";
    EXPECT_TRUE(IsColour(image, 283, vy, wxColour(0, 153, 255))) << "80 wide";
    EXPECT_TRUE(IsColour(image, 284, vy, wxColour(192, 192, 192)));
    EXPECT_TRUE(IsColour(image, 303, vy, wxColour(192, 192, 192)));
    // The position bar takes the space that the other controls leave, here the 26 pixels from 37
    // to 62. The check at 63 fixes its right end.
    EXPECT_TRUE(IsColour(image, 37, vy, wxColour(192, 192, 192))) << "the position bar from X+37";
    EXPECT_TRUE(IsColour(image, 62, vy, wxColour(192, 192, 192))) << "26 wide";
    EXPECT_FALSE(IsColour(image, 63, vy, wxColour(192, 192, 192)));
    EXPECT_TRUE(IsColour(image, 100, iconTop + 1, wxColour(52, 52, 52))) << "the time box from X+90";
    for (int x : {11, 64, 178, 314, 346, 372})
        EXPECT_TRUE(HasIcon(image, x, iconTop)) << x;
    EXPECT_TRUE(IsColour(image, 200, 80, *wxWHITE)) << "the large play button";

    CWebAudioVideo real(wxRect(0, 0, 100, 80));
    real.m_nType = RealPlayer;
    // Assigning the type does not change the logo by itself, so it is refreshed by hand before
    // drawing. Reading a record does this on its own.
    real.UpdateLogo();
    EXPECT_TRUE(IsColour(Drawn(real, 100, 80), 2, 2, *wxBLACK));
    CWebAudioVideo quick(wxRect(0, 0, 100, 80));
    quick.m_nType = QuickTime;
    const wxImage white = Drawn(quick, 100, 80);
    EXPECT_TRUE(IsColour(white, 2, 2, *wxWHITE));
    // The corner pixel belongs to a grey frame around the white area. The casts make the message
    // show numbers, where unsigned chars would print as characters.
    EXPECT_TRUE(IsColour(white, 0, 0, wxColour(170, 170, 170)))
        << int(white.GetRed(0, 0)) << "," << int(white.GetGreen(0, 0)) << "," << int(white.GetBlue(0, 0));
}

TEST(MediaPlayerCanvas, AnHtml5LightboxShowsItsPreview)
{
    testutil::CTempDir dir;
    wxImage red(8, 8);
    red.SetRGB(wxRect(0, 0, 8, 8), 200, 10, 10);
    ASSERT_TRUE(red.SaveFile(dir.File("p.png"), wxBITMAP_TYPE_PNG));
    CWebAudioVideo video(wxRect(0, 0, 60, 40));
    video.m_nType = HTML5Video;
    video.m_bLightbox = true;
    video.m_strPreviewImage = dir.File("p.png");
    // The 8 by 8 picture must cover the centre of a 60 by 40 player.
    EXPECT_TRUE(IsColour(Drawn(video, 60, 40), 30, 20, wxColour(200, 10, 10)));
    video.m_strPreviewImage = dir.File("missing.png");
    // The bitmap is emptied along with the change of path, so the second drawing cannot show the
    // red picture again. With a file that cannot be loaded, the player falls back to its white
    // ground.
    video.m_bmpPreview = wxBitmap();
    EXPECT_TRUE(IsColour(Drawn(video, 60, 40), 2, 2, *wxWHITE));
    // A 1 x 1 player and one with a negative size draw without harm.
    CWebAudioVideo tiny(wxRect(0, 0, 1, 1));
    // Nothing is compared for these two. The test passes if sizes with no room for a bar or an
    // icon, or below zero, can be drawn at all.
    Drawn(tiny, 4, 4);
    CWebAudioVideo negative(wxRect(5, 5, -5, -5));
    Drawn(negative, 8, 8);
}

// A project of players of every type, filled, stored under
// tests/fixtures/fuzz/project where it also seeds the fuzzer that opens
// project files: it opens with its players as they were made and saves to
// the very bytes it was read from. Written again with BRISEL_WRITE_FIXTURES=1.
TEST(MediaPlayerRecord, ProjectOfPlayersOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/media-players.brs");
    testutil::CTempDir dir;
    wxString error;
    // With the variable set, the stored project is rebuilt first and then checked like any other.
    // Normally this block is skipped and the file is only read.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        // The page is wired up by hand: it needs its document and its page item, and each player
        // below needs the same two pointers.
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        for (int type = 0; type < 6; ++type)
        {
            std::unique_ptr<CWebAudioVideo> filled = Filled();
            // The page keeps a raw pointer, so it is given a clone. The filled original is
            // destroyed at the end of each pass.
            auto* player = static_cast<CWebAudioVideo*>(filled->Clone(nullptr, nullptr));
            // Players are 110 high and 120 apart, so they do not overlap.
            player->m_rect = wxRect(10, 10 + type * 120, 320, 110);
            player->m_pDoc = &made;
            player->m_pPageItem = item;
            player->m_nObjectID = type + 1;
            player->m_strID = wxString::Format("MediaPlayer%d", type + 1);
            player->m_nType = type;
            // HTML5 is on for types 0, 2 and 4, which puts both states of the flag in the stored
            // file.
            player->m_bEnableHTML5 = type % 2 == 0;
            item->m_Page.m_arrObjects.push_back(player);
        }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The stored file is written from the reopened project, not from the one built here. It
        // has thus been through one load already, and anything that loading settles is in it
        // before the bytes are compared.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 6u);
    for (size_t i = 0; i < page.m_arrObjects.size(); ++i)
    {
        const auto* player = wxDynamicCast(page.m_arrObjects[i], CWebAudioVideo);
        ASSERT_NE(player, nullptr);
        // The players were added in order of type, so the index is the type. This checks both the
        // order on the page and the type read for each.
        EXPECT_EQ(player->m_nType, static_cast<int>(i));
        EXPECT_EQ(player->m_strTitle, "T \"1\"");
        EXPECT_EQ(player->m_nReserved11, 17);
    }
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    // Comparing whole files also covers what the loop above does not look at, such as the page and
    // the document around the players.
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}

// Every file field travels with a template: saved with the project into
// the template and restored beside the project made from it; addresses
// stay addresses.
TEST(MediaPlayerRecord, EveryFileFieldTravelsWithATemplate)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 0;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    doc.m_arrPageItems.push_back(item);
    auto* player = new CWebAudioVideo(wxRect(0, 0, 100, 100));
    player->m_pDoc = &doc;
    player->m_pPageItem = item;
    player->m_nObjectID = 1;
    player->m_strID = "MediaPlayer1";
    item->m_Page.m_arrObjects.push_back(player);
    // The fields and the names below run in parallel: entry i of one belongs to entry i of the
    // other, and of the list read back after loading. A new file field has to be added to all
    // three and to the loop counts.
    wxString* const fields[] = {&player->m_strFileName,   &player->m_strImage,      &player->m_strPoster,
                                &player->m_strAltFormat1, &player->m_strAltFormat2, &player->m_strPreviewImage};
    const char* const names[] = {"clip.mp4", "still.png", "poster.jpg", "clip.webm", "https://example.com/x.ogv",
                                 "preview.png"};
    for (size_t i = 0; i < 6; ++i)
    {
        const wxString name = names[i];
        if (name.StartsWith("https:"))
        {
            *fields[i] = name;
            continue;
        }
        // Each file starts with its own number, from 1 for the clip to 6 for the preview, so two
        // files swapped on the way would be noticed. Number 5 is missing because that field holds
        // an address.
        ASSERT_TRUE(testutil::WriteFileBytes(dir.File(name), {static_cast<unsigned char>(i + 1), 7}));
        *fields[i] = dir.File(name);
    }
    wxString error;
    const wxString path = dir.File("Players.brst");
    ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;

    CBriselDoc made;
    made.SetTitle("from-players");
    ASSERT_TRUE(made.LoadFromTemplate(path)) << made.m_strLastError;
    ASSERT_EQ(made.m_arrPageItems.size(), 1u);
    ASSERT_EQ(made.m_arrPageItems[0]->m_Page.m_arrObjects.size(), 1u);
    auto* restored = wxDynamicCast(made.m_arrPageItems[0]->m_Page.m_arrObjects[0], CWebAudioVideo);
    ASSERT_NE(restored, nullptr);
    const wxString* const back[] = {&restored->m_strFileName,   &restored->m_strImage,
                                    &restored->m_strPoster,     &restored->m_strAltFormat1,
                                    &restored->m_strAltFormat2, &restored->m_strPreviewImage};
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(names[i]);
        if (wxString(names[i]).StartsWith("https:"))
        {
            EXPECT_EQ(*back[i], names[i]);
            continue;
        }
        // The original files still exist in this folder, so a field that kept its old path would
        // still find the right bytes. The path has to differ for the test to show that the file
        // was restored from the template.
        EXPECT_NE(*back[i], dir.File(names[i])) << "restored beside the new project";
        // The name itself must survive, since only the folder may change.
        EXPECT_EQ(StripFileName(*back[i]), names[i]);
        EXPECT_TRUE(testutil::FileBytes(*back[i]) ==
                    std::vector<unsigned char>({static_cast<unsigned char>(i + 1), 7}));
    }
}
