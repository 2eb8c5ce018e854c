// A page of media players, published as the generator publishes it, on
// each jQuery version a page can ask for: an HTML5 audio and an HTML5 video
// player with the program's own controls playing a clip made here, a
// player in the lightbox and the built-in Flash player's markup. The page
// passes the markup checker and loads without errors; Chromium, driven as a
// visitor, plays, pauses, mutes, sets the volume and seeks through the
// controls, and the audio player's own events start and pause the video.
#include "common/LoopbackHttpServer.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "model/EventEx.h"
#include "objects/media/MediaHosts.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/media/WebFlash.h"
#include "objects/media/WebVimeo.h"
#include "objects/media/WebYouTube.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <cmath>
#include <map>

namespace
{
// Two seconds of a 440 Hz tone, 8 kHz mono 16-bit PCM, as a WAV file.
std::vector<unsigned char> ToneWav()
{
    // At 8000 samples a second, two seconds are 16000 samples; with two bytes each they make 32000
    // bytes of sound behind a 44-byte header.
    const int rate = 8000;
    const int samples = rate * 2;
    std::vector<unsigned char> bytes;
    // WAV numbers are stored low byte first. Shifting the value, rather than copying its memory,
    // gives that order on a machine of either byte order.
    auto put32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    auto put16 = [&bytes](uint16_t v) {
        bytes.push_back(static_cast<unsigned char>(v));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    };
    const char* riff = "RIFF";
    bytes.insert(bytes.end(), riff, riff + 4);
    // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8 are 36, and
    // with the 32000 bytes of sound the field holds 32036.
    put32(36 + samples * 2);
    const char* wave = "WAVEfmt ";
    bytes.insert(bytes.end(), wave, wave + 8);
    // The format chunk is 16 bytes long: PCM, one channel, the sample rate, the bytes per second
    // (16000), the bytes per sample frame (2) and the bits per sample. These have to agree with
    // the samples written below, or the clip would last longer or shorter than the two seconds the
    // test expects.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    const char* data = "data";
    bytes.insert(bytes.end(), data, data + 4);
    put32(samples * 2);
    // The peak of 8000 is about a quarter of the 16-bit range, so the cast to int16_t cannot
    // overflow. The second cast keeps the bit pattern of negative samples for put16.
    for (int i = 0; i < samples; ++i)
        put16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    return bytes;
}

// Adds a player to the page and names it, so that events and the browser driver can address it by
// that name. Auto start is turned off, so a player found playing was started by a control or by an
// event.
CWebAudioVideo* AddPlayer(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, int type, const wxRect& rect)
{
    auto* player = new CWebAudioVideo(rect);
    doc.Add(item, player);
    player->m_strID = name;
    player->m_nType = type;
    player->m_bAutoStart = false;
    return player;
}

// Turns the driver's output into a map keyed by player and step: the tab-separated fields RESULT,
// Audio1, volume, 0.25 become "Audio1.volume" with the value "0.25". Every line of another shape
// goes to errors, where the test reports it. If a step is reported twice, the later value stays.
std::map<wxString, wxString> Results(const wxArrayString& lines, std::vector<wxString>& errors)
{
    std::map<wxString, wxString> results;
    for (const wxString& line : lines)
    {
        // The '\0' turns off wxSplit's escape character, which is a backslash by default. Values
        // such as the quoted title hold backslashes that must come through unchanged.
        const wxArrayString parts = wxSplit(line, '\t', '\0');
        if (parts.size() == 4 && parts[0] == "RESULT")
            results[parts[1] + "." + parts[2]] = parts[3];
        else
            errors.push_back(line);
    }
    return results;
}
} // namespace

TEST(MediaPlayerPage, TheOwnControlsPlayTheClipOnEachJQuery)
{
    testutil::CTempDir dir;
    // The space in the name is deliberate: the clip has to be published under this very name and
    // still be found by the page's players.
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("tone clip.wav"), ToneWav()));
    wxImage preview(32, 24);
    preview.SetRGB(wxRect(0, 0, 32, 24), 20, 120, 200);
    ASSERT_TRUE(preview.SaveFile(dir.File("preview.png"), wxBITMAP_TYPE_PNG));
    // The lightbox style may be absent from the resources. The page holds the lightbox player
    // either way, but it is only opened and played when the style is there.
    const bool lightboxShipped =
        wxFileName::DirExists(GetResourcesFolder() + wxFILE_SEP_PATH + "lightbox" + wxFILE_SEP_PATH + "fancybox");

    // Each version gets a folder and a document of its own, so files published for one cannot make
    // the checks of the next pass.
    for (int jquery : {0, 1, 2})
    {
        SCOPED_TRACE(jquery);
        const wxString site = dir.File(wxString::Format("site%d", jquery));
        ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, "media", 1);
        item->m_Page.m_nJQueryVersion = jquery;

        CWebAudioVideo* audio = AddPlayer(doc, item, "Audio1", HTML5Audio, wxRect(20, 20, 500, 40));
        audio->m_strFileName = dir.File("tone clip.wav");
        audio->m_bEnableHTML5 = true;
        // Quotes, an ampersand and angle brackets have to be escaped in the page. The title read
        // back from the browser near the end of the test shows whether they were.
        audio->m_strTitle = "Tone \"A\" & <more>";
        audio->m_strDescription = "Two seconds.";
        // Playing the audio plays Video1 and pausing it pauses Video1. The target is only a name
        // here, and the video of that name is added further down, before the page is generated.
        for (const auto& [event, action] : {std::pair<const char*, int>("onplay", CEventEx::ActionMediaPlay),
                                            std::pair<const char*, int>("onpause", CEventEx::ActionMediaPause)})
        {
            CEventEx e;
            e.m_strEvent = event;
            e.m_nAction = action;
            e.m_strTarget = "Video1";
            audio->m_arrEvents.Add(e);
        }

        CWebAudioVideo* video = AddPlayer(doc, item, "Video1", HTML5Video, wxRect(20, 80, 480, 270));
        // The clip is sound only: a video element plays it all the same.
        video->m_strFileName = dir.File("tone clip.wav");
        video->m_bEnableHTML5 = true;
        video->m_nVolume = 5;

        CWebAudioVideo* boxed = AddPlayer(doc, item, "Boxed1", HTML5Video, wxRect(520, 80, 160, 90));
        boxed->m_strFileName = dir.File("tone clip.wav");
        boxed->m_bLightbox = true;
        // The quotes would end an HTML attribute early if they were written as they are; the
        // markup checker below would then complain.
        boxed->m_strLightboxTitle = "The \"tone\"";
        boxed->m_strPreviewImage = dir.File("preview.png");

        CWebAudioVideo* flash = AddPlayer(doc, item, "Flash1", FlashPlayer, wxRect(520, 200, 320, 180));
        flash->m_strFileName = dir.File("tone clip.wav");
        flash->m_strTitle = "A=B \"q\"";

        doc.GeneratePage(nullptr, item, false, 0, site, false);
        // The clip lands beside the page, pictures under images and the player script under js.
        // These are assertions because the browser steps below make no sense on a site that lacks
        // its files.
        ASSERT_TRUE(wxFileName::FileExists(site + "/tone clip.wav"));
        ASSERT_TRUE(wxFileName::FileExists(site + "/images/bz.videoplayer.png"));
        ASSERT_TRUE(wxFileName::FileExists(site + "/images/preview.png"));
        ASSERT_TRUE(wxFileName::FileExists(site + "/js/bz.videoplayer.min.js"));

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
        // A checker that could not run is told apart from a page that failed it: the first ends
        // the test with the tool's own message, the second is recorded and the test goes on.
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

        const sitecheck::CBrowserCheck loaded =
            sitecheck::CheckInBrowser(site, {{"media.html", {"bz_Audio1", "bz_Video1", "Boxed1", "bz_Flash1"}}});
        ASSERT_TRUE(loaded.m_bRan) << loaded.m_strError.utf8_string();
        const sitecheck::CPageReport* report = loaded.Find("media.html");
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(sitecheck::PageIsClean(*report));
        // The expected boxes are the rectangles given to AddPlayer above, so a change to one has
        // to be made in both places. Boxed1 is looked up on the page, but its place is not
        // compared.
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Audio1", 20, 20, 500, 40));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Video1", 20, 80, 480, 270));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Flash1", 520, 200, 320, 180));

        // The Flash player is not handed to the driver: only its markup, its place and an
        // error-free load are checked. Boxed1 joins the arguments under the same condition that
        // guards its results at the end of the loop.
        std::vector<wxString> args = {site, "media.html", "Audio1,Video1", "Audio1:Video1"};
        if (lightboxShipped)
            args.push_back("Boxed1");
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-media-players.js", args, lines, error)) << error;
        std::vector<wxString> errors;
        const std::map<wxString, wxString> r = Results(lines, errors);
        // Anything the driver printed that is not a well-formed result fails the test here, with
        // the lines shown.
        EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
        for (const char* id : {"Audio1", "Video1"})
        {
            SCOPED_TRACE(id);
            const wxString p = id;
            // A step the driver never reported reads as "(none)", which equals no expected value
            // and is no number, so the checks below fail with a readable message.
            auto at = [&r, &p](const char* step) {
                const auto found = r.find(p + "." + step);
                return found == r.end() ? wxString("(none)") : found->second;
            };
            // The player shows its own controls, so the browser's must be off.
            EXPECT_EQ(at("browserControls"), "false");
            EXPECT_EQ(at("loaded"), "true");
            // The bytes C2 A0 are a non-breaking space in UTF-8. The literal is split before
            // "00:02" because a hex escape takes in every hex digit that follows, so the zeros
            // would become part of it. The outer quotes belong to the value, as text arrives
            // quoted.
            EXPECT_EQ(at("duration"), wxString::FromUTF8("\"\xC2\xA0/\xC2\xA0" "00:02\""));
            EXPECT_EQ(at("playing"), "true");
            EXPECT_EQ(at("pauseButton"), "1");
            EXPECT_EQ(at("advances"), "true");
            EXPECT_EQ(at("tracker"), "true");
            EXPECT_EQ(at("paused"), "true");
            EXPECT_EQ(at("muted"), "true");
            EXPECT_EQ(at("unmuted"), "true");
            // ToCDouble reads a decimal point whatever the locale. The tolerance accepts 0.19 to
            // 0.31 for the volume, and 0.35 to 0.65 for the seek position below, as a click on a
            // slider lands only roughly.
            double volume = 0;
            EXPECT_TRUE(at("volume").ToCDouble(&volume)) << at("volume");
            EXPECT_NEAR(volume, 0.25, 0.06);
            double share = 0;
            EXPECT_TRUE(at("seekShare").ToCDouble(&share)) << at("seekShare");
            EXPECT_NEAR(share, 0.5, 0.15);
        }
        EXPECT_EQ(r.count("Audio1.parts"), 1u);
        // The value lists the parts of the player as text with a count for each. Searching for one
        // entry leaves the others free to change.
        EXPECT_NE(r.at("Audio1.parts").Find("\"info\":1"), wxNOT_FOUND) << r.at("Audio1.parts");
        EXPECT_NE(r.at("Video1.parts").Find("\"large_button\":1"), wxNOT_FOUND) << r.at("Video1.parts");
        // Looking with count first turns a missing step into an empty text and a failed
        // comparison; at alone would throw and end the test.
        EXPECT_EQ(r.count("Audio1.captionShown") ? r.at("Audio1.captionShown") : "", "true");
        // The title comes back as HTML, with the ampersand and brackets escaped, and is then
        // quoted as a whole, which puts a backslash before each inner quote.
        EXPECT_EQ(r.count("Audio1.title") ? r.at("Audio1.title") : "", "\"Tone \\\"A\\\" &amp; &lt;more&gt;\"");
        EXPECT_EQ(r.count("Video1.fullscreen") ? r.at("Video1.fullscreen") : "", "true");
        EXPECT_EQ(r.count("Video1.windowed") ? r.at("Video1.windowed") : "", "true");
        EXPECT_EQ(r.count("Video1.playedByEvent") ? r.at("Video1.playedByEvent") : "", "true");
        EXPECT_EQ(r.count("Video1.pausedByEvent") ? r.at("Video1.pausedByEvent") : "", "true");
        if (lightboxShipped)
        {
            EXPECT_EQ(r.count("Boxed1.opened") ? r.at("Boxed1.opened") : "", "true");
            EXPECT_EQ(r.count("Boxed1.playing") ? r.at("Boxed1.playing") : "", "true");
        }
    }
}

// The Flash movie and both services, inline and in the lightbox, with the
// services' hosts pointed at a loopback stand-in: the page passes the
// markup checker, loads without errors with every box in place, and the
// frames load the players' addresses from the stand-in.
TEST(MediaPlayerPage, FlashAndTheVideoServicesInlineAndInTheLightbox)
{
    testutil::CLoopbackHttpServer players;
    // As the default route, this page answers whatever address a frame asks for, so the hit counts
    // below depend on the address alone.
    testutil::CLoopbackHttpServer::SRoute page;
    page.body = "<!DOCTYPE html><html lang=\"en\"><head><title>player</title></head><body>player</body></html>";
    players.SetDefault(page);
    // MediaHosts() hands out settings that outlive this test, so they are copied here and put back
    // in the last line; the generator would otherwise go on writing loopback addresses.
    const SMediaHosts saved = MediaHosts();
    MediaHosts().m_strScheme = "http://";
    // Both services share one server and are told apart by path: /embed/ for YouTube and /video/
    // for Vimeo.
    MediaHosts().m_strYouTube = wxString::Format("127.0.0.1:%d", players.Port());
    MediaHosts().m_strVimeoPlayer = wxString::Format("127.0.0.1:%d", players.Port());

    testutil::CTempDir dir;
    wxImage preview(32, 24);
    preview.SetRGB(wxRect(0, 0, 32, 24), 200, 120, 20);
    ASSERT_TRUE(preview.SaveFile(dir.File("still.png"), wxBITMAP_TYPE_PNG));
    // A bare signature and version byte will do, since the movie only has to be copied to the site
    // and is never expected to play.
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("movie.swf"), {'F', 'W', 'S', 9}));
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, "services", 1);

    auto* flash = new CWebFlash(wxRect(20, 20, 200, 150));
    doc.Add(item, flash);
    flash->m_strID = "Flash1";
    flash->m_strFileName = dir.File("movie.swf");
    flash->m_bUseSwfObject = true;
    // A closing script tag inside a value would end the page's script early if it were written
    // raw. The markup check and the error-free load cover it.
    flash->m_arrFlashVars.Add("title|A \"movie\" </script>");
    flash->m_strAltImage = dir.File("still.png");

    auto* youtube = new CWebYouTube(wxRect(240, 20, 320, 180));
    doc.Add(item, youtube);
    youtube->m_strID = "YouTube1";
    // The video's id has to be cut out of a full watch address: abc123 is kept and the list
    // parameter dropped, as the address expected in the hit count shows.
    youtube->m_strURL = "https://www.youtube.com/watch?v=abc123&list=X";
    youtube->m_bYouTubeAutoStart = false;

    auto* vimeo = new CWebVimeo(wxRect(580, 20, 320, 180));
    doc.Add(item, vimeo);
    vimeo->m_strID = "Vimeo1";
    vimeo->m_strVideoID = "42";
    vimeo->m_bAutoStart = false;

    // The lightbox players need the lightbox style, which the resources may
    // not hold yet.
    const bool lightboxShipped =
        wxFileName::DirExists(GetResourcesFolder() + wxFILE_SEP_PATH + "lightbox" + wxFILE_SEP_PATH + "fancybox");
    auto* boxedTube = new CWebYouTube(wxRect(240, 220, 160, 90));
    doc.Add(item, boxedTube);
    boxedTube->m_strID = "YouTube2";
    // A bare id is accepted in place of an address and leads to /embed/xyz789.
    boxedTube->m_strURL = "xyz789";
    boxedTube->m_bLightbox = true;
    boxedTube->m_strLightboxTitle = "The \"tube\"";
    boxedTube->m_strPreviewImage = dir.File("still.png");

    auto* boxedVimeo = new CWebVimeo(wxRect(580, 220, 160, 90));
    doc.Add(item, boxedVimeo);
    boxedVimeo->m_strID = "Vimeo2";
    boxedVimeo->m_bLightbox = true;
    boxedVimeo->m_strLightboxTitle = "The <vimeo>";
    boxedVimeo->m_strPreviewImage = dir.File("still.png");
    // Without the style both players fall back to the inline form at the same places, so the box
    // checks below hold in either case. Auto start is turned off to match the other inline
    // players.
    if (!lightboxShipped)
    {
        boxedTube->m_bLightbox = boxedVimeo->m_bLightbox = false;
        boxedTube->m_bYouTubeAutoStart = boxedVimeo->m_bAutoStart = false;
    }

    doc.GeneratePage(nullptr, item, false, 0, site, false);
    EXPECT_TRUE(wxFileName::FileExists(site + "/movie.swf"));
    EXPECT_TRUE(wxFileName::FileExists(site + "/images/still.png"));
    EXPECT_TRUE(wxFileName::FileExists(site + "/js/swfobject.js"));

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck loaded = sitecheck::CheckInBrowser(
        site, {{"services.html", {"bz_Flash1", "bz_YouTube1", "bz_Vimeo1", "bz_YouTube2", "bz_Vimeo2"}}});
    ASSERT_TRUE(loaded.m_bRan) << loaded.m_strError.utf8_string();
    const sitecheck::CPageReport* report = loaded.Find("services.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Flash1", 20, 20, 200, 150));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_YouTube1", 240, 20, 320, 180));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Vimeo1", 580, 20, 320, 180));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_YouTube2", 240, 220, 160, 90));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Vimeo2", 580, 220, 160, 90));
    // The whole query is matched, so a changed default option of the player shows up here. At
    // least one hit is asked for, not exactly one, because a browser may request a frame again.
    EXPECT_GE(players.Hits("/embed/abc123?rel=1&version=3&autohide=0&theme=dark"), 1)
        << "the frame loads the player from the stand-in";
    EXPECT_GE(players.Hits("/video/42?autopause=1&badge=1&byline=1&color=00adef&portrait=1&title=1"), 1);
    if (lightboxShipped)
    {
        // Nothing in this test clicks the preview, so a hit would mean that the page loads the
        // video before the visitor asks for it. In the inline fallback a hit is normal, hence the
        // condition.
        EXPECT_EQ(players.Hits("/embed/xyz789?rel=1&version=3&autohide=0&theme=dark"), 0)
            << "a lightbox player loads only when opened";
    }
    MediaHosts() = saved;
}
