// A page of media players, published as the generator publishes it, on
// each jQuery version a page can ask for: an HTML5 audio and an HTML5 video
// player with the program's own controls playing a clip made here, a
// player in the lightbox and the built-in Flash player's markup. The page
// passes the markup checker and loads without errors; Chromium, driven as a
// visitor, plays, pauses, mutes, sets the volume and seeks through the
// controls, and the audio player's own events start and pause the video.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "model/EventEx.h"
#include "objects/media/WebAudioVideo.h"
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
    const int rate = 8000;
    const int samples = rate * 2;
    std::vector<unsigned char> bytes;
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
    put32(36 + samples * 2);
    const char* wave = "WAVEfmt ";
    bytes.insert(bytes.end(), wave, wave + 8);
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
    for (int i = 0; i < samples; ++i)
        put16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    return bytes;
}

CWebAudioVideo* AddPlayer(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, int type, const wxRect& rect)
{
    auto* player = new CWebAudioVideo(rect);
    doc.Add(item, player);
    player->m_strID = name;
    player->m_nType = type;
    player->m_bAutoStart = false;
    return player;
}

std::map<wxString, wxString> Results(const wxArrayString& lines, std::vector<wxString>& errors)
{
    std::map<wxString, wxString> results;
    for (const wxString& line : lines)
    {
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
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("tone clip.wav"), ToneWav()));
    wxImage preview(32, 24);
    preview.SetRGB(wxRect(0, 0, 32, 24), 20, 120, 200);
    ASSERT_TRUE(preview.SaveFile(dir.File("preview.png"), wxBITMAP_TYPE_PNG));
    const bool lightboxShipped =
        wxFileName::DirExists(GetResourcesFolder() + wxFILE_SEP_PATH + "lightbox" + wxFILE_SEP_PATH + "fancybox");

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
        audio->m_strTitle = "Tone \"A\" & <more>";
        audio->m_strDescription = "Two seconds.";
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
        boxed->m_strLightboxTitle = "The \"tone\"";
        boxed->m_strPreviewImage = dir.File("preview.png");

        CWebAudioVideo* flash = AddPlayer(doc, item, "Flash1", FlashPlayer, wxRect(520, 200, 320, 180));
        flash->m_strFileName = dir.File("tone clip.wav");
        flash->m_strTitle = "A=B \"q\"";

        doc.GeneratePage(nullptr, item, false, 0, site, false);
        ASSERT_TRUE(wxFileName::FileExists(site + "/tone clip.wav"));
        ASSERT_TRUE(wxFileName::FileExists(site + "/images/bz.videoplayer.png"));
        ASSERT_TRUE(wxFileName::FileExists(site + "/images/preview.png"));
        ASSERT_TRUE(wxFileName::FileExists(site + "/js/bz.videoplayer.min.js"));

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(site);
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

        const sitecheck::CBrowserCheck loaded =
            sitecheck::CheckInBrowser(site, {{"media.html", {"bz_Audio1", "bz_Video1", "Boxed1", "bz_Flash1"}}});
        ASSERT_TRUE(loaded.m_bRan) << loaded.m_strError.utf8_string();
        const sitecheck::CPageReport* report = loaded.Find("media.html");
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(sitecheck::PageIsClean(*report));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Audio1", 20, 20, 500, 40));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Video1", 20, 80, 480, 270));
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, "bz_Flash1", 520, 200, 320, 180));

        std::vector<wxString> args = {site, "media.html", "Audio1,Video1", "Audio1:Video1"};
        if (lightboxShipped)
            args.push_back("Boxed1");
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-media-players.js", args, lines, error)) << error;
        std::vector<wxString> errors;
        const std::map<wxString, wxString> r = Results(lines, errors);
        EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
        for (const char* id : {"Audio1", "Video1"})
        {
            SCOPED_TRACE(id);
            const wxString p = id;
            auto at = [&r, &p](const char* step) {
                const auto found = r.find(p + "." + step);
                return found == r.end() ? wxString("(none)") : found->second;
            };
            EXPECT_EQ(at("browserControls"), "false");
            EXPECT_EQ(at("loaded"), "true");
            EXPECT_EQ(at("duration"), wxString::FromUTF8("\"\xC2\xA0/\xC2\xA0" "00:02\""));
            EXPECT_EQ(at("playing"), "true");
            EXPECT_EQ(at("pauseButton"), "1");
            EXPECT_EQ(at("advances"), "true");
            EXPECT_EQ(at("tracker"), "true");
            EXPECT_EQ(at("paused"), "true");
            EXPECT_EQ(at("muted"), "true");
            EXPECT_EQ(at("unmuted"), "true");
            double volume = 0;
            EXPECT_TRUE(at("volume").ToCDouble(&volume)) << at("volume");
            EXPECT_NEAR(volume, 0.25, 0.06);
            double share = 0;
            EXPECT_TRUE(at("seekShare").ToCDouble(&share)) << at("seekShare");
            EXPECT_NEAR(share, 0.5, 0.15);
        }
        EXPECT_EQ(r.count("Audio1.parts"), 1u);
        EXPECT_NE(r.at("Audio1.parts").Find("\"info\":1"), wxNOT_FOUND) << r.at("Audio1.parts");
        EXPECT_NE(r.at("Video1.parts").Find("\"large_button\":1"), wxNOT_FOUND) << r.at("Video1.parts");
        EXPECT_EQ(r.count("Audio1.captionShown") ? r.at("Audio1.captionShown") : "", "true");
        EXPECT_EQ(r.count("Audio1.title") ? r.at("Audio1.title") : "", "\"Tone \\\"A\\\" &amp; &lt;more&gt;\"");
        EXPECT_EQ(r.count("Video1.playedByEvent") ? r.at("Video1.playedByEvent") : "", "true");
        EXPECT_EQ(r.count("Video1.pausedByEvent") ? r.at("Video1.pausedByEvent") : "", "true");
        if (lightboxShipped)
        {
            EXPECT_EQ(r.count("Boxed1.opened") ? r.at("Boxed1.opened") : "", "true");
            EXPECT_EQ(r.count("Boxed1.playing") ? r.at("Boxed1.playing") : "", "true");
        }
    }
}
