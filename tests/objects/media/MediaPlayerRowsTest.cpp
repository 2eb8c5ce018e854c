// The media player in the property inspector, driven as a user drives it:
// which rows each type shows with and without HTML5 (the whole matrix), a
// type switch keeping the hidden values and changing the canvas picture,
// every kind of row taken into the object with one checkpoint per edit, the
// file rows marking the assets, the lightbox rows enabled by their switch
// and the settings' escaped line breaks, and the events row bound to the
// player.
#include "controls/EventsProperty.h"
#include "objects/media/MediaKinds.h"
#include "objects/media/WebAudioVideo.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/propgrid/props.h>

namespace
{
// Reads the row's own hidden flag, so a row in a folded category still counts as shown. A row that
// does not exist counts as not shown.
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}
} // namespace

// Starts each test with a new player selected in the inspector. Tests change it through the grid
// with Type and Change, or set its fields directly and select it again so that the rows are
// brought up to date.
class MediaPlayerRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        // The base class comes first: the player is added to the index page it sets up.
        InspectorSiteTest::SetUp();
        m_player = AddObject(m_index, new CWebAudioVideo, "MediaPlayer1", wxRect(20, 20, 320, 240));
        Show(m_player);
    }
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The picture is taken before the base class tears down, while the frame is still there,
        // and carries the name of the running test.
        testutil::SaveScreenshot(m_frame, "media", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
    // Checks that exactly one checkpoint was made since the last reset, then resets the counts for
    // the next edit. An edit made without this call needs its own ResetCounts before the next
    // check. The caller passes its line because a failure in here would otherwise point only at
    // the helper.
    void ExpectOneEdit(int line)
    {
        EXPECT_EQ(Checkpoints(), 1u) << "line " << line;
        EXPECT_TRUE(m_doc.IsModified());
        ResetCounts();
    }

    CWebAudioVideo* m_player = nullptr;
};

// Type 0 to 5, each with HTML5 off and on: the rows the cleanup decides on
// are shown exactly as the table says; the rows every type has always are.
TEST_F(MediaPlayerRowsTest, EachTypeAndHtml5SwitchShowItsRows)
{
    // A row named in neither list must be hidden. QuickTime, for instance, shows Hide and
    // Controller with HTML5 off, and with it on also Show Controls and both alternative formats.
    // The HTML5 types have an empty second list, as the switch changes nothing for them. "Events "
    // with its trailing space is the category, and "Events" the row inside it.
    const struct
    {
        int type;
        std::vector<const char*> shown;        // with HTML5 off
        std::vector<const char*> shownByHtml5; // further rows with HTML5 on
    } cases[] = {
        {FlashPlayer,
         {"Volume", "Image", "Style", "Title", "Description", "Show Info Button", "Show Fullscreen Button",
          "Show Scale Button", "Show Volume Controls", "Show Time", "Show Large Play Button"},
         {"Show Controls", "Alternative Format 1", "Alternative Format 2"}},
        {QuickTime, {"Hide", "Controller"}, {"Show Controls", "Alternative Format 1", "Alternative Format 2"}},
        {RealPlayer, {"Console", "Controls"}, {"Show Controls", "Alternative Format 1", "Alternative Format 2"}},
        {DefaultMediaPlayer, {"Hide"}, {"Show Controls", "Alternative Format 1", "Alternative Format 2"}},
        {HTML5Audio,
         {"Preload", "Show Controls", "Alternative Format 1", "Alternative Format 2", "Events ", "Lightbox"},
         {}},
        {HTML5Video,
         {"Preload", "Mute Audio", "Show Controls", "Poster", "Alternative Format 1", "Alternative Format 2",
          "Events ", "Lightbox"},
         {}},
    };
    for (const auto& c : cases)
    {
        for (bool html5 : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " html5 " << html5);
            m_player->m_nType = c.type;
            m_player->m_bEnableHTML5 = html5;
            // The fields were set behind the grid's back. Selecting nothing and then the player
            // again makes the inspector take up the new type and switch.
            Show(nullptr);
            Show(m_player);
            // The loop runs over the names the cleanup itself decides on, not over the table, so a
            // row missing from the table is checked as well.
            for (const wxString& name : CWebAudioVideo::CleanupRowNames())
            {
                bool expected = false;
                for (const char* shown : c.shown)
                    expected = expected || name == shown;
                if (html5)
                    for (const char* shown : c.shownByHtml5)
                        expected = expected || name == shown;
                // Hidden rows stay in the grid. Without this assertion a missing row would pass as
                // hidden, since Shown is false for null.
                ASSERT_NE(Row(name), nullptr) << name;
                EXPECT_EQ(Shown(Row(name)), expected) << name;
                // The rule is asked directly too, so a failure tells whether the rule is wrong or
                // the grid did not follow it.
                EXPECT_EQ(CWebAudioVideo::IsRowShown(name, c.type, html5), expected) << name;
            }
            for (const char* always : {"Type", "Auto Start", "Enable HTML5", "Filename", "Loop"})
                EXPECT_TRUE(Shown(Row(always))) << always;
            // The rows inside a hidden category are hidden with it.
            EXPECT_EQ(Shown(Row("Button Color")), c.type == FlashPlayer);
            EXPECT_EQ(Shown(Row("Events")), c.type == HTML5Audio || c.type == HTML5Video);
            EXPECT_EQ(Shown(Row("Lightbox Title")), c.type == HTML5Audio || c.type == HTML5Video);
        }
    }
}

TEST_F(MediaPlayerRowsTest, ATypeSwitchKeepsTheHiddenValuesAndChangesThePicture)
{
    ASSERT_TRUE(Type("Title", "My \"clip\""));
    ExpectOneEdit(__LINE__);
    ASSERT_TRUE(Change("Type", static_cast<long>(HTML5Video)));
    // Hiding and showing rows and changing the picture belong to the same edit as the type, so one
    // checkpoint covers them all.
    ExpectOneEdit(__LINE__);
    EXPECT_EQ(m_player->m_nType, HTML5Video);
    EXPECT_FALSE(Shown(Row("Title")));
    EXPECT_TRUE(Shown(Row("Poster")));
    EXPECT_TRUE(Shown(Row("Lightbox")));
    EXPECT_EQ(m_player->m_strTitle, "My \"clip\"");
    // The logo's width stands for the canvas picture: 32 for the HTML5 video and 48 for RealPlayer
    // below.
    EXPECT_EQ(m_player->m_nLogoWidth, 32);
    ASSERT_TRUE(Change("Type", static_cast<long>(RealPlayer)));
    EXPECT_EQ(m_player->m_nLogoWidth, 48);
    EXPECT_TRUE(Shown(Row("Controls")));
    ASSERT_TRUE(Change("Type", static_cast<long>(FlashPlayer)));
    // Back on the first type, the row shows the title typed before two switches, so hiding it lost
    // nothing.
    EXPECT_EQ(Row("Title")->GetValueAsString(), "My \"clip\"");
    // The HTML5 switch shows its rows at once on a plug-in type.
    ASSERT_TRUE(Change("Type", static_cast<long>(QuickTime)));
    EXPECT_FALSE(Shown(Row("Show Controls")));
    ASSERT_TRUE(Change("Enable HTML5", true));
    EXPECT_TRUE(Shown(Row("Show Controls")));
    EXPECT_TRUE(Shown(Row("Alternative Format 2")));
}

TEST_F(MediaPlayerRowsTest, EveryKindOfRowTakesItsValue)
{
    // The row takes free text as well as one of its listed choices. No single type shows both
    // Controls and Poster, so this test also edits rows that are hidden at the time.
    ASSERT_TRUE(Type("Controls", "MyOwnPanel"));
    ExpectOneEdit(__LINE__);
    EXPECT_EQ(m_player->m_strControls, "MyOwnPanel");
    ASSERT_TRUE(Change("Controls", wxString("StatusBar")));
    EXPECT_EQ(m_player->m_strControls, "StatusBar");
    ResetCounts();
    ASSERT_TRUE(Change("Volume", 3L));
    ExpectOneEdit(__LINE__);
    EXPECT_EQ(m_player->m_nVolume, 3);
    // One row's name begins with the other's, so each is changed in turn while the other has to
    // keep its value.
    EXPECT_EQ(m_player->m_nVolumeLength, 100) << "Volume and Volume Length are told apart";
    ASSERT_TRUE(Change("Volume Length", 40L));
    EXPECT_EQ(m_player->m_nVolumeLength, 40);
    EXPECT_EQ(m_player->m_nVolume, 3);
    ResetCounts();
    // Cleared here and checked after the colours and the description, to show that none of those
    // edits sets it.
    m_player->m_bAssetsModified = false;
    wxVariant red;
    red << wxColour(200, 10, 10);
    ASSERT_TRUE(Change("Slider Color", red));
    ExpectOneEdit(__LINE__);
    EXPECT_EQ(m_player->m_clrSlider, wxColour(200, 10, 10));
    ASSERT_TRUE(Change("Background Color", red));
    EXPECT_EQ(m_player->m_colFill, wxColour(200, 10, 10));
    ASSERT_TRUE(Type("Description", "Two lines"));
    EXPECT_FALSE(m_player->m_bAssetsModified) << "texts and colours are no assets";
    for (const char* file : {"Filename", "Image", "Poster", "Alternative Format 1", "Alternative Format 2",
                             "Preview Image"})
    {
        SCOPED_TRACE(file);
        // Both the flag and the counts are cleared for each row, so that one file row cannot pass
        // on the strength of the one before. The path is only stored; no such file is made here.
        m_player->m_bAssetsModified = false;
        ResetCounts();
        ASSERT_TRUE(Change(file, wxString("/tmp/a b.png")));
        ExpectOneEdit(__LINE__);
        EXPECT_TRUE(m_player->m_bAssetsModified);
    }
    EXPECT_EQ(m_player->m_strPreviewImage, "/tmp/a b.png");
    EXPECT_EQ(m_player->m_strAltFormat2, "/tmp/a b.png");
}

TEST_F(MediaPlayerRowsTest, TheLightboxRowsFollowTheirSwitch)
{
    m_player->m_nType = HTML5Video;
    // The type was set directly, so the player is selected again to bring its Lightbox category
    // into view.
    Show(nullptr);
    Show(m_player);
    // While the switch is off these rows are disabled, not hidden, so they can still be found by
    // name.
    for (const char* row : {"Preview Image", "Lightbox Width", "Lightbox Height", "Lightbox Settings", "Lightbox Title"})
        EXPECT_FALSE(Row(row)->IsEnabled()) << row;
    EXPECT_TRUE(Row("Enable Lightbox")->IsEnabled());
    ASSERT_TRUE(Change("Enable Lightbox", true));
    ExpectOneEdit(__LINE__);
    EXPECT_TRUE(m_player->m_bLightbox);
    for (const char* row : {"Preview Image", "Lightbox Width", "Lightbox Height", "Lightbox Settings", "Lightbox Title"})
        EXPECT_TRUE(Row(row)->IsEnabled()) << row;
    ASSERT_TRUE(Change("Lightbox Width", 500L));
    EXPECT_EQ(m_player->m_nLightboxWidth, 500);
    // The height keeps its default of 385: changing the width does not scale it.
    EXPECT_EQ(m_player->m_nLightboxHeight, 385);
    // The row holds a single line, so a line break is entered as a backslash and an n, and a
    // backslash as two. After C++ has read the literal, the row gets a:1,\nb:'c\\d', and the
    // object stores a real line break and a single backslash.
    ASSERT_TRUE(Change("Lightbox Settings", wxString("a:1,\\nb:'c\\\\d'")));
    EXPECT_EQ(m_player->m_strLightboxSettings, "a:1,\nb:'c\\d'");
    ASSERT_TRUE(Type("Lightbox Title", "Watch"));
    EXPECT_EQ(m_player->m_strLightboxTitle, "Watch");
    EXPECT_EQ(m_player->m_strTitle, "") << "the player's Title is a row of its own";
    ASSERT_TRUE(Change("Enable Lightbox", false));
    EXPECT_FALSE(Row("Lightbox Title")->IsEnabled());
    // Switching the lightbox off only disables the rows; the title is still there when it is
    // switched on again.
    EXPECT_EQ(m_player->m_strLightboxTitle, "Watch");
}

TEST_F(MediaPlayerRowsTest, TheEventsRowEditsThePlayersOwnEvents)
{
    m_player->m_nType = HTML5Audio;
    Show(nullptr);
    Show(m_player);
    // The cast proves that the row is the events editor itself and not a plain text row of that
    // name.
    auto* events = dynamic_cast<wxEventsProperty*>(Row("Events"));
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->m_nObjectKind, MediaTools::MediaPlayerToolId);
    // The row finds its object by itself, and it has to be this very player, or edits made in it
    // would reach another object's events.
    EXPECT_EQ(events->FindObject(), m_player);
    EXPECT_TRUE(Shown(Row("Events ")));
    // The trailing space keeps the category's name apart from the row "Events" inside it, as rows
    // are looked up by name. Trimming it would make the two the same.
    EXPECT_EQ(Row("Events ")->GetLabel(), "Events ");
    EXPECT_TRUE(m_player->HasEvents());
}
