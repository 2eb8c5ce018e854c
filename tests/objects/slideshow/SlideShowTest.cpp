// The slide show: its record through the real archive (older and damaged
// ones too), links and assets, its copy, the canvas and the size rules, its
// markup, rules and start script for every type and effect, its script
// files and the files it writes into a site, its inspector rows and its two
// image dialogs with links of every kind.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "core/PageBuffer.h"
#include "dialogs/FileChooserDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/slideshow/ui/SlideShowAddImageDlg.h"
#include "objects/slideshow/ui/SlideShowImagesDlg.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <functional>
#include <vector>

namespace
{
// Builds a list from UTF-8 literals, whatever the locale's own encoding is.
wxArrayString Strings(std::initializer_list<const char*> items)
{
    wxArrayString list;
    for (const char* item : items)
        list.Add(wxString::FromUTF8(item));
    return list;
}

// Returns the markup as the slide show writes it, before a page is built around it. Placeholders
// such as $LEFT$ are therefore still in the text and are compared as they stand.
wxString Html(CWebSlideShow& show, bool bare = false)
{
    CPageBuffer out;
    show.WriteHTMLCode(out, bare);
    return wxString::FromUTF8(out.Bytes().data(), out.size());
}

// A folder of its own, removed with its contents at the end.
struct CTempFolder
{
    // CreateTempFileName reserves its name by creating a file, which has to go before a folder can
    // take the same path.
    CTempFolder()
    {
        path = wxFileName::CreateTempFileName("slideshow");
        wxRemoveFile(path);
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    // Deletes whatever lies under the path, so each folder must belong to exactly one object, and
    // that object must outlive the use of its files.
    ~CTempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return path + wxS("/") + name; }
    // Draws a flat picture of red 200, green 30, blue 30, the colour the canvas test looks for. A
    // folder within the name must exist already, as with "sub/a.png" further down.
    wxString Picture(const wxString& name, int w, int h) const
    {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), 200, 30, 30);
        const wxString file = File(name);
        image.SaveFile(file, wxBITMAP_TYPE_PNG);
        return file;
    }
    wxString path;
};

// Answers the modal dialogs of one test in place of a user.
struct CRunner
{
    explicit CRunner(std::function<int(wxDialog&)> answer) { old = SetModalDialogRunner(std::move(answer)); }
    ~CRunner() { SetModalDialogRunner(old); }
    ModalDialogRunner old;
};

// Gives the stored fields values other than their defaults, the lightbox style excepted, so that
// one lost on the way comes back changed: delay 7 against 3, bar count 12 against 8, next
// alignment 0 against 2. The lists hold three entries each, and a web address, quotes, a tag and
// an empty title among them.
void SetEveryField(CWebSlideShow& s)
{
    s.m_Files = Strings({"/p/a.jpg", "http://example.com/b.png", "/p/c.gif"});
    s.m_Links = Strings({"|", "smartlink://page00002#top|_blank", "file:///d/a.pdf|_self"});
    s.m_Titles = Strings({"One", "Two \"2\" & <b>", ""});
    s.m_Type = 1;
    s.m_Delay = 7;
    s.m_Effect = 29;
    s.m_EffectLength = 4;
    s.m_Easing = 3;
    s.m_BarCount = 12;
    s.m_FullScreenMode = 2;
    s.m_Speed = 9;
    s.m_Spacing = 11;
    s.m_LightboxStyle = "fancybox";
    s.m_LightboxSettings = "'padding' : 3,\n'cyclic' : false";
    s.m_ShowNavigation = true;
    s.m_PreviousImage = "buttons/prev.png";
    s.m_NextImage = "/abs/next.png";
    s.m_PreviousHAlign = 1;
    s.m_PreviousVAlign = 2;
    s.m_NextHAlign = 0;
    s.m_NextVAlign = 0;
    s.m_PreviousOffsetX = 5;
    s.m_PreviousOffsetY = 6;
    s.m_NextOffsetX = 7;
    s.m_NextOffsetY = 8;
    s.m_nBorderWidth = 3;
    s.m_colBorder = wxColour(10, 20, 30);
}
} // namespace

// ---- Model ----------------------------------------------------------------------------

TEST(SlideShowModel, DefaultsRecordRoundTripAndVersionGates)
{
    // Pins the values a new slide show starts with. Records of older versions fall back on several
    // of them, for instance the bar count of 8, so a change here also changes how those are read.
    CWebSlideShow fresh(wxRect(0, 0, 100, 100));
    EXPECT_TRUE(fresh.m_Files.empty());
    EXPECT_EQ(fresh.m_Type, 0);
    EXPECT_EQ(fresh.m_Delay, 3);
    EXPECT_EQ(fresh.m_Effect, 0);
    EXPECT_EQ(fresh.m_EffectLength, 2);
    EXPECT_EQ(fresh.m_BarCount, 8);
    EXPECT_EQ(fresh.m_FullScreenMode, 0);
    EXPECT_FALSE(fresh.m_ShowNavigation);
    EXPECT_EQ(fresh.m_LightboxStyle, "fancybox");
    EXPECT_EQ(fresh.m_nBorderWidth, 0);
    EXPECT_EQ(fresh.m_nBorderStyle, 3);
    EXPECT_EQ(fresh.GetName(), "SlideShow");
    EXPECT_TRUE(fresh.HasEvents());
    EXPECT_FALSE(fresh.UseDIV());

    CWebSlideShow s(wxRect(10, 20, 400, 300));
    s.m_strID = "SlideShow1";
    SetEveryField(s);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(s);
    CWebSlideShow loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    // Storing the loaded object again must give the same bytes, which shows a field that was lost
    // or read out of order. A field left out of both directions would pass, so some are also
    // compared by value.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
    EXPECT_EQ(loaded.m_Links[1], "smartlink://page00002#top|_blank");
    EXPECT_EQ(loaded.m_PreviousImage, "buttons/prev.png");
    EXPECT_EQ(loaded.m_NextHAlign, 0);
    EXPECT_EQ(loaded.m_PreviousVAlign, 2);
    EXPECT_EQ(loaded.m_LightboxSettings, "'padding' : 3,\n'cyclic' : false");

    // A damaged record with lists of unequal length and choices out of
    // range: the lists follow the files, the choices fall back.
    CWebSlideShow damaged(wxRect(0, 0, 50, 50));
    // Three files against one link and five titles. After a store and a load both lists have three
    // entries: the link is kept and two lone bars are added, the last two titles are dropped.
    damaged.m_Files = Strings({"/a.png", "/b.png", "/c.png"});
    damaged.m_Links = Strings({"x.html|_blank"});
    damaged.m_Titles = Strings({"1", "2", "3", "4", "5"});
    damaged.m_Type = 9;
    damaged.m_NextVAlign = -4;
    damaged.m_Effect = 77;
    const std::vector<unsigned char> raw = testutil::StoreWith([&](wxSerialize& ar) {
        // Stored as a foreign writer would: without evening the lists.
        wxArrayString links = damaged.m_Links, titles = damaged.m_Titles;
        damaged.Serialize(ar);
        (void)links;
        (void)titles;
    });
    CWebSlideShow read;
    ASSERT_TRUE(testutil::LoadRecord(raw, read));
    EXPECT_EQ(read.m_Links.size(), 3u);
    EXPECT_EQ(read.m_Titles.size(), 3u);
    EXPECT_EQ(read.m_Links[0], "x.html|_blank");
    EXPECT_EQ(read.m_Links[2], "|");
    // Choices out of range return to their own defaults, which need not be 0: type 9 becomes 0,
    // the vertical alignment of -4 becomes 1.
    EXPECT_EQ(read.m_Type, 0);
    EXPECT_EQ(read.m_NextVAlign, 1);
    // An unknown effect writes no effect and no count.
    EXPECT_NE(read.GetDocumentReadyScript().Find("effect: '',"), wxNOT_FOUND);
}

// A record as the program of an older version wrote it: the items of the
// newer versions are not there and keep their defaults.
TEST(SlideShowModel, OlderRecordsReadTheirItemsAndDefaultTheRest)
{
    // The record grew at versions 105 and 290. Each is tried together with the version just below
    // it, so a gate that is off by one shows.
    for (int version : {104, 105, 289, 290})
    {
        SCOPED_TRACE(version);
        CWebSlideShow s(wxRect(1, 2, 300, 200));
        s.m_strID = "Old";
        // Writes the record by hand in the order of its version, without the slide show's own
        // writer. Order and type of each value must match what the reader expects, or everything
        // after the first slip is read wrongly.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            archivetest::WriteBaseAsVersion(ar, s, version);
            wxColour border(1, 2, 3);
            ar << 6 << 2 << 1 << 4 << 2;
            SerializeColor(ar, border);
            ar << wxString("fancybox");
            wxArrayString files = Strings({"img\\a.png", "http://example.com/b.png"});
            wxArrayString links = Strings({"x.html|_blank", "|"});
            wxArrayString titles = Strings({"A", "B"});
            SerializeStringArray(ar, files);
            SerializeStringArray(ar, links);
            SerializeStringArray(ar, titles);
            if (version >= 105)
                ar << 3 << 7 << 8 << wxString("'padding' : 1");
            if (version >= 290)
                ar << 4 << 12 << true << wxString("p.png") << wxString("n.png") << 1 << 0 << 2 << 0 << 11 << 12
                   << 13 << 14;
        });
        CWebSlideShow read;
        // The version is passed in, as the bytes are to be read by the rules of that version and
        // not today's.
        ASSERT_TRUE(testutil::LoadRecord(bytes, read, version));
        EXPECT_EQ(read.m_Delay, 6);
        EXPECT_EQ(read.m_Effect, 2);
        EXPECT_EQ(read.m_Type, 1);
        EXPECT_EQ(read.m_nBorderWidth, 2);
        EXPECT_EQ(read.m_colBorder, wxColour(1, 2, 3));
        ASSERT_EQ(read.m_Files.size(), 2u);
        // Backslashes become slashes; the name is made absolute again.
        EXPECT_TRUE(read.m_Files[0].EndsWith("/img/a.png")) << read.m_Files[0];
        EXPECT_EQ(read.m_Files[0].Find('\\'), wxNOT_FOUND);
        EXPECT_EQ(read.m_Files[1], "http://example.com/b.png") << "a web address is kept";
        EXPECT_EQ(read.m_Easing, version >= 105 ? 3 : 0);
        EXPECT_EQ(read.m_Speed, version >= 105 ? 7 : 3);
        EXPECT_EQ(read.m_Spacing, version >= 105 ? 8 : 5);
        EXPECT_EQ(read.m_LightboxSettings, version >= 105 ? "'padding' : 1" : "");
        EXPECT_EQ(read.m_FullScreenMode, version >= 290 ? 4 : 0);
        EXPECT_EQ(read.m_BarCount, version >= 290 ? 12 : 8);
        EXPECT_EQ(read.m_ShowNavigation, version >= 290);
        // Stored order: previous H, next H, previous V, next V.
        EXPECT_EQ(read.m_PreviousHAlign, version >= 290 ? 1 : 0);
        EXPECT_EQ(read.m_NextHAlign, version >= 290 ? 0 : 2);
        EXPECT_EQ(read.m_PreviousVAlign, version >= 290 ? 2 : 1);
        EXPECT_EQ(read.m_NextVAlign, version >= 290 ? 0 : 1);
        EXPECT_EQ(read.m_NextOffsetY, version >= 290 ? 14 : 0);
        // Written again, the record has every item of today's version.
        CWebSlideShow again;
        // An old record must settle after one pass: stored in today's form and loaded once more,
        // it yields the same bytes.
        ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(read), again));
        EXPECT_EQ(testutil::StoreRecord(again), testutil::StoreRecord(read));
    }
}

TEST(SlideShowModel, LinksAssetsAndCopy)
{
    objecttest::CTestPage page;
    auto* s = page.Add(new CWebSlideShow(wxRect(5, 6, 200, 100)), 1);
    s->m_strID = "Show";
    s->m_Files = Strings({"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"});
    s->m_Links = Strings({"page.html|_blank", "|", "file:///d/a.pdf|_self"});
    s->m_Titles = Strings({"", "", ""});
    EXPECT_EQ(s->GetURL(0), "page.html");
    wxString other = "other.html";
    s->SetURL(0, other);
    // SetURL replaces the part before the bar and leaves the target: "page.html|_blank" becomes
    // "other.html|_blank". On a lone bar the address goes in front and the target stays empty.
    EXPECT_EQ(s->m_Links[0], "other.html|_blank");
    wxString added = "new";
    s->SetURL(1, added);
    EXPECT_EQ(s->m_Links[1], "new|");
    EXPECT_EQ(s->GetAssetCount(), 4);
    EXPECT_EQ(s->GetAssetFileName(3), "/d/a.pdf");
    // A picture is planted in the cache and the flag cleared, so that both can be seen to change.
    // Renaming the first file has to drop the cached picture, or the canvas would go on showing
    // the old one.
    s->m_FirstImageBitmap = wxBitmap(4, 4);
    s->m_bAssetsModified = false;
    wxString renamed = "/q/z.jpg";
    s->SetAssetFileName(0, renamed);
    EXPECT_EQ(s->m_Files[0], "/q/z.jpg");
    EXPECT_TRUE(s->m_bAssetsModified);
    EXPECT_FALSE(s->m_FirstImageBitmap.IsOk());

    SetEveryField(*s);
    s->m_FirstImageBitmap = wxBitmap(4, 4);
    // The clone belongs to the caller, hence the unique_ptr. It keeps the name and the object id,
    // but not the cached picture.
    std::unique_ptr<CBriselObject> copy(s->Clone(nullptr, nullptr));
    auto* c = wxDynamicCast(copy.get(), CWebSlideShow);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_strID, "Show");
    EXPECT_EQ(c->m_nObjectID, s->m_nObjectID);
    EXPECT_FALSE(c->m_FirstImageBitmap.IsOk());
    EXPECT_EQ(c->m_Files, s->m_Files);
    EXPECT_EQ(c->m_Links, s->m_Links);
    EXPECT_EQ(c->m_Titles, s->m_Titles);
    EXPECT_EQ(c->m_Effect, s->m_Effect);
    EXPECT_EQ(c->m_NextOffsetY, s->m_NextOffsetY);
    EXPECT_EQ(c->m_PreviousImage, s->m_PreviousImage);
    EXPECT_EQ(c->m_LightboxSettings, s->m_LightboxSettings);
}

// ---- Canvas ---------------------------------------------------------------------------

TEST(SlideShowCanvas, NoticeFirstPictureSizeAndShiftKeepsTheProportions)
{
    CTempFolder folder;
    const wxString picture = folder.Picture("wide.png", 400, 200);
    objecttest::CTestPage page;
    auto* s = page.Add(new CWebSlideShow(wxRect(10, 10, 100, 100)), 1);

    // Without slides: a white box with a grey frame and the notice.
    const wxImage empty = testutil::RenderOnWhite(300, 300, [&](wxDC& dc) { s->Draw(&dc); });
    // The box starts at x = 10, so the point (10, 50) lies on its left edge and shows the frame.
    EXPECT_EQ(wxColour(empty.GetRed(10, 50), empty.GetGreen(10, 50), empty.GetBlue(10, 50)),
              wxColour(201, 201, 201));

    // A missing first file is no picture.
    s->Initialize(folder.File("missing.png"));
    EXPECT_FALSE(s->m_FirstImageBitmap.IsOk());
    EXPECT_EQ(s->m_rect.GetSize(), wxSize(100, 100));
    // The lists are emptied after the missing file, so that wide.png becomes the first slide, the
    // one that decides the size.
    s->m_Files.clear();
    s->m_Links.clear();
    s->m_Titles.clear();

    // Three chosen files: three slides, the size of the first.
    for (const wxString& file : {picture, folder.Picture("b.png", 10, 10), folder.Picture("c.png", 20, 20)})
        s->Initialize(file);
    EXPECT_EQ(s->m_Files.size(), 3u);
    EXPECT_EQ(s->m_Links, Strings({"|", "|", "|"}));
    EXPECT_EQ(s->m_rect, wxRect(10, 10, 400, 200));
    const wxImage drawn = testutil::RenderOnWhite(500, 300, [&](wxDC& dc) { s->Draw(&dc); });
    EXPECT_EQ(drawn.GetRed(200, 100), 200);
    EXPECT_EQ(drawn.GetGreen(200, 100), 30);

    bool shift = true;
    auto oldShift = CWebSlideShow::s_isShiftDown;
    CWebSlideShow::s_isShiftDown = [&] { return shift; };
    // The picture is twice as wide as high. With 300 x 300 the width decides and the height
    // becomes 150; with 600 x 200 the height decides and the width becomes 400. Without Shift, or
    // on handle 3, the proposed size stands. Those two cases come last because they leave the box
    // square.
    const struct
    {
        wxSize proposed, result;
        int handle;
        bool shift;
    } cases[] = {{{300, 300}, {300, 150}, 5, true},
                 {{100, 300}, {100, 50}, 5, true},
                 {{600, 200}, {400, 200}, 5, true},
                 {{300, 300}, {300, 300}, 5, false},
                 {{300, 300}, {300, 300}, 3, true}};
    for (const auto& k : cases)
    {
        shift = k.shift;
        s->m_LastHitHandle = k.handle;
        s->MoveTo(wxRect(10, 10, k.proposed.x, k.proposed.y), objecttest::FakeView());
        EXPECT_EQ(s->m_rect.GetSize(), k.result) << k.proposed.x << "x" << k.proposed.y;
    }
    CWebSlideShow::s_isShiftDown = oldShift;

    // Restore Original Size brings back the first picture's size.
    EXPECT_TRUE(s->RestoreOriginalSize(false));
    EXPECT_TRUE(s->RestoreOriginalSize(true));
    EXPECT_EQ(s->m_rect.GetSize(), wxSize(400, 200));
    CBriselObject plain;
    EXPECT_FALSE(plain.RestoreOriginalSize(false));
}

// ---- Page output ------------------------------------------------------------------------

TEST(SlideShowOutput, MarkupPerTypeWithLinksTitlesBordersAndButtons)
{
    objecttest::CTestPage page;
    auto* s = page.Add(new CWebSlideShow(wxRect(0, 0, 400, 300)), 1);
    s->m_strID = "SlideShow1";
    // Each slide tries something else: a space in the file name with quotes in the title, a web
    // address with an empty title, and a title that would close a script block. The links add a
    // local file and an address with its own quotes.
    s->m_Files = Strings({"/p/My Photo.jpg", "https://example.com/b.png", "/p/c.png"});
    s->m_Links = Strings({"|", "file:///Users/x/docs/a.pdf|_blank", "http://x.org/?a=1&b=\"2\"|_self"});
    s->m_Titles = Strings({"A \"quote\" & more", "", "</script>"});
    const wxString html = Html(*s);
    // Expecting position 0 means that nothing comes before the opening tag. Left, top, size and
    // z-index stay placeholders.
    EXPECT_EQ(html.Find("<div id=\"SlideShow1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
                        "height:$HEIGHT$px;z-index:$Z_INDEX$;\">\r\n"),
              0)
        << html;
    EXPECT_NE(html.Find("My%20Photo.jpg\" alt=\"A &quot;quote&quot; &amp; more\""), wxNOT_FOUND) << html;
    // The web address is written unchanged, and the second slide starts hidden, so one slide is
    // visible before the script runs.
    EXPECT_NE(html.Find("src=\"https://example.com/b.png\" style=\"display:none;\""), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find("/a.pdf\" target=\"_blank\"><img"), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find("href=\"./"), wxNOT_FOUND) << html;
    // The linked document appears by a relative address, and the folder it came from must not
    // reach the page.
    EXPECT_EQ(html.Find("/Users/x"), wxNOT_FOUND) << html;
    EXPECT_EQ(html.Find("</script>"), wxNOT_FOUND) << html;
    EXPECT_EQ(html.Find("\"2\"|"), wxNOT_FOUND) << html;
    EXPECT_TRUE(html.EndsWith("</div>"));

    // Border and overflow.
    s->m_nBorderWidth = 2;
    s->m_colBorder = wxColour(255, 0, 0);
    s->m_nBorderStyle = 0;
    s->m_Effect = CWebSlideShow::EffectKenBurns;
    EXPECT_NE(Html(*s).Find("overflow:hidden;border:2px #FF0000 solid;"), wxNOT_FOUND);
    s->m_nBorderWidth = 0;
    s->m_Effect = 0;

    // The buttons of a 400 x 300 slide show.
    s->m_ShowNavigation = true;
    const wxString buttons = Html(*s);
    // The buttons are 30 x 30 and stand 4 from the side. Top is (300 - 30) / 2 = 135, and the next
    // button's left is 400 - 30 - 4 = 366.
    EXPECT_NE(buttons.Find("<div id=\"SlideShow1_back\" style=\"position:absolute;left:4px;top:135px;width:30px;"
                           "height:30px;z-index:999\"><a style=\"cursor:pointer\"><img alt=\"Back\""),
              wxNOT_FOUND)
        << buttons;
    EXPECT_NE(buttons.Find("SlideShow1_next\" style=\"position:absolute;left:366px;top:135px;"), wxNOT_FOUND);
    // The two closing tags in a row show that the buttons lie inside the slide show's own box.
    EXPECT_NE(buttons.Find("carousel_next.png\"></a></div>\r\n</div>"), wxNOT_FOUND) << buttons;
    // The rules for a breakpoint repeat the same sums from the size passed in, so they must agree
    // with the positions in the markup.
    EXPECT_EQ(s->GetBreakPointCSS(400, 300, 0, 0),
              "#SlideShow1_back\r\n{\r\n   left: 4px;\r\n   top: 135px;\r\n}\r\n#SlideShow1_next\r\n{\r\n   left: "
              "366px;\r\n   top: 135px;\r\n}\r\n");
    // The window's size is unknown when the page is written, so pixel positions give way to a
    // distance from the right edge and percentages. The next button's rule then starts with top,
    // having no left.
    s->m_FullScreenMode = 1;
    const wxString full = Html(*s);
    EXPECT_NE(full.Find("_next\" style=\"position:absolute;right:4px;top:45%"), wxNOT_FOUND) << full;
    // Written before the page container, at the window's size.
    EXPECT_TRUE(s->MayBePlacedApart());
    EXPECT_EQ(s->GetPagePlacement(true), CBriselObject::PlacedBeforeAsWritten);
    EXPECT_NE(full.Find("left:0;top:0;width:100%;height:100%;"), wxNOT_FOUND) << full;
    EXPECT_NE(s->GetBreakPointCSS(400, 300, 0, 0).Find("#SlideShow1_next\r\n{\r\n   top:"), wxNOT_FOUND);
    s->m_PreviousHAlign = 1;
    s->m_PreviousOffsetX = 0;
    EXPECT_NE(Html(*s).Find("_back\" style=\"position:absolute;left:46%;top:45%"), wxNOT_FOUND);

    // Lightbox and belt have no full-screen mode, and it stays stored.
    for (int type : {2, 3})
    {
        s->m_Type = type;
        EXPECT_FALSE(s->MayBePlacedApart());
        EXPECT_EQ(Html(*s).Find("_back"), wxNOT_FOUND);
        EXPECT_EQ(s->m_FullScreenMode, 1);
    }
    s->m_Type = 2;
    const wxString lightbox = Html(*s);
    // In a lightbox the slide links to its own full picture, and the shared rel, the slide show's
    // id, makes the group. The start script finds the links by that same rel, so the two must
    // change together.
    EXPECT_NE(lightbox.Find("<a href=\"images/My%20Photo.jpg\" rel=\"SlideShow1\" title=\"A "),
              wxNOT_FOUND)
        << lightbox;
    s->m_Type = 3;
    // In the belt the pictures keep their own widths, and the box clips what runs past it.
    EXPECT_NE(s->GetCSS().Find("   width: auto;\r\n"), wxNOT_FOUND);
    EXPECT_NE(Html(*s).Find("overflow:hidden;"), wxNOT_FOUND);
}

TEST(SlideShowOutput, ScriptForEveryTypeEffectAndEvent)
{
    objecttest::CTestPage page;
    auto* s = page.Add(new CWebSlideShow(wxRect(0, 0, 400, 300)), 1);
    s->m_strID = "SlideShow1";
    const wxString defaults = s->GetDocumentReadyScript();
    // Seconds become milliseconds: delay 3 gives an interval of 3000 and length 2 an effectlength
    // of 2000. Effect 0 does not add its length to the interval.
    EXPECT_EQ(defaults, "   $(\"#SlideShow1\").slideshow(\r\n   {\r\n      pagination: false,\r\n      interval: "
                        "3000,\r\n      type: 'sequence',\r\n      effect: 'none',\r\n      direction: '',\r\n      "
                        "effectlength: 2000\r\n   });\r\n");
    struct SCase
    {
        int effect, delay, length, fullScreen, easing;
        const char* expected;
    };
    // The interval depends on the effect: with delay 3 and length 5, effect 1 gives (3 + 5) x 1000
    // = 8000, effect 19 gives 5000. A delay of 0 writes interval 0 whatever the length, together
    // with "current: 0". Full-screen mode 4 is written as 5, while 2 stays 2.
    const SCase cases[] = {
        {1, 0, 2, 0, 0, "      current: 0,\r\n      pagination: false,\r\n      interval: 0,"},
        {19, 3, 5, 0, 0, "interval: 5000,"},
        {19, 3, 5, 0, 0, "effectlength: 5000\r\n"},
        {1, 3, 5, 0, 0, "interval: 8000,"},
        {24, 3, 2, 0, 0, "effect: 'bars',\r\n      direction: 'vertical',\r\n      count: 8,\r\n"},
        {31, 3, 2, 0, 0, "effect: 'bars',\r\n      direction: 'random',\r\n      count: 8,"},
        {28, 3, 2, 0, 0, "effect: 'random',\r\n      direction: '',\r\n      count: 8,"},
        {0, 3, 2, 4, 0, "      fullscreen: 5,\r\n"},
        {0, 3, 2, 2, 0, "      fullscreen: 2,\r\n"},
        {0, 3, 2, 0, 3, "      easing: 'easeInQuad',\r\n"},
    };
    for (const SCase& k : cases)
    {
        // All five fields are set for each case, so none depends on the one before it.
        s->m_Effect = k.effect;
        s->m_Delay = k.delay;
        s->m_EffectLength = k.length;
        s->m_FullScreenMode = k.fullScreen;
        s->m_Easing = k.easing;
        EXPECT_NE(s->GetDocumentReadyScript().Find(k.expected), wxNOT_FOUND) << k.expected;
    }
    // Every effect names its script value and needs its scripts.
    for (int effect = 0; effect < CWebSlideShow::EffectCount; ++effect)
    {
        s->m_Effect = effect;
        EXPECT_FALSE(CWebSlideShow::GetEffectName(effect).empty()) << effect;
        // Effect 28 is not a bar effect, although its script above carries a count: it picks at
        // random and may need one.
        EXPECT_EQ(CWebSlideShow::IsBarEffect(effect),
                  effect == 23 || effect == 24 || (effect >= 29 && effect <= 32))
            << effect;
    }

    s->m_Effect = 0;
    s->m_ShowNavigation = true;
    s->m_Type = 3;
    // The whole text is compared, so the belt must not bring the button handlers with it, though
    // navigation is on.
    EXPECT_EQ(s->GetDocumentReadyScript(), "   $(\"#SlideShow1\").conveyerbelt({speed:3, spacing: 5});\r\n");
    s->m_Type = 0;
    const wxString nav = s->GetDocumentReadyScript();
    EXPECT_NE(nav.Find("   $(\"#SlideShow1_back a\").click(function()\r\n   {\r\n      "
                       "$('#SlideShow1').slideshow('previmage');\r\n   });\r\n"),
              wxNOT_FOUND)
        << nav;
    EXPECT_NE(nav.Find("slideshow('nextimage')"), wxNOT_FOUND);

    // Events by slide: activate [03] twice and [25] once.
    for (const char* name : {"activate [03]", "activate [25]", "activate [03]", "other"})
    {
        CEventEx event;
        event.m_strEvent = name;
        event.m_nAction = CEventEx::ActionJavascript;
        event.m_strScript = "alert(1)";
        s->m_arrEvents.Add(event);
    }
    const wxString events = s->GetDocumentReadyScript();
    EXPECT_NE(events.Find("$(\"#SlideShow1\").on('activate', function(event, index)\r\n   {\r\n      switch(index)"),
              wxNOT_FOUND);
    EXPECT_NE(events.Find("         case 2:\r\n"), wxNOT_FOUND) << events;
    EXPECT_NE(events.Find("         case 24:\r\n"), wxNOT_FOUND);
    EXPECT_EQ(events.Find("case 0:"), wxNOT_FOUND);

    // The lightbox: the style's start script, the style's defaults used
    // and not stored.
    s->m_arrEvents.Clear();
    s->m_Type = 2;
    const wxString lightbox = s->GetDocumentReadyScript();
    EXPECT_NE(lightbox.Find("$(\"a[rel='SlideShow1']\").fancybox({'padding' : 10"), wxNOT_FOUND) << lightbox;
    EXPECT_TRUE(s->m_LightboxSettings.empty());
    // A name made of path steps is no lightbox style, and both the start script and the header
    // markup come back empty.
    s->m_LightboxStyle = "../../etc";
    EXPECT_TRUE(s->GetDocumentReadyScript().empty());
    EXPECT_TRUE(s->GetHeaderHTML().empty());
}

TEST(SlideShowOutput, ScriptFilesAndTheFilesWrittenIntoTheSite)
{
    CWebSlideShow s(wxRect(0, 0, 100, 100));
    // Asks afresh on each call, so it sees the type and effect set just before. The order is
    // compared too, because a plug-in has to load after jQuery, and the single effects after the
    // shared effect script.
    auto names = [&] {
        wxArrayString files;
        s.IncludeResource(files);
        return std::vector<wxString>(files.begin(), files.end());
    };
    const std::vector<wxString> always = {
        "jquery.ui.effect-blind.min.js", "jquery.ui.effect-bounce.min.js", "jquery.ui.effect-clip.min.js",
        "jquery.ui.effect-drop.min.js",  "jquery.ui.effect-fade.min.js",   "jquery.ui.effect-fold.min.js",
        "jquery.ui.effect-scale.min.js", "jquery.ui.effect-slide.min.js"};
    s.m_Effect = 1;
    std::vector<wxString> fade = {"jquery-1.11.2.min.js", "jquery.ui.effect.min.js"};
    fade.insert(fade.end(), always.begin(), always.end());
    fade.push_back("bz.slideshow.min.js");
    EXPECT_EQ(names(), fade);
    // The random effect needs the scripts of whatever it may pick, so bars, blast, squares and the
    // transform script join those that the fade already had.
    s.m_Effect = 28;
    std::vector<wxString> random = {"jquery-1.11.2.min.js", "jquery.2dtransform.js", "jquery.ui.effect.min.js",
                                    "jquery.ui.effect-bars.min.js", "jquery.ui.effect-blast.min.js"};
    random.insert(random.end(), always.begin(), always.end());
    random.push_back("jquery.ui.effect-squares.min.js");
    random.push_back("bz.slideshow.min.js");
    EXPECT_EQ(names(), random);
    s.m_Effect = 20;
    s.m_Type = 3;
    EXPECT_EQ(names(), (std::vector<wxString>{"jquery-1.11.2.min.js", "jquery.2dtransform.js", "bz.conveyerbelt.min.js"}));
    s.m_Effect = 0;
    // jQuery is the sole entry for a lightbox. The style's own scripts come from its folder, which
    // is copied further down.
    s.m_Type = 2;
    EXPECT_EQ(names(), (std::vector<wxString>{"jquery-1.11.2.min.js"}));

    // Files: the slides, the built-in buttons, the lightbox style without
    // its settings file, nothing when unchanged, a missing slide reported.
    CTempFolder source, site;
    objecttest::CTestPage page;
    auto* show = page.Add(new CWebSlideShow(wxRect(0, 0, 100, 100)), 1);
    show->m_strID = "Show";
    // The web address has no local file. Copying still succeeds below, so it is neither fetched
    // nor reported as missing.
    show->m_Files = Strings({source.Picture("a.png", 8, 8), "http://example.com/x.png"});
    show->m_Links = Strings({"|", "|"});
    show->m_Titles = Strings({"", ""});
    show->m_ShowNavigation = true;
    show->m_bAssetsModified = false;
    wxString folder = site.path;
    // With true an unmodified slide show reports success and writes nothing; with false it copies
    // regardless of the flag.
    EXPECT_TRUE(show->CopyObjectSpecificFiles(folder, true));
    EXPECT_FALSE(wxFileExists(site.File("images/a.png")));
    EXPECT_TRUE(show->CopyObjectSpecificFiles(folder, false)) << show->GetPublishError();
    EXPECT_TRUE(wxFileExists(site.File("images/a.png")));
    wxImage back(site.File("images/carousel_back.png"));
    ASSERT_TRUE(back.IsOk());
    // The built-in picture has the 30 x 30 size that the markup gives the buttons.
    EXPECT_EQ(back.GetSize(), wxSize(30, 30));
    EXPECT_TRUE(wxFileExists(site.File("images/carousel_next.png")));

    show->m_Type = 2;
    show->m_Files.Add(source.File("gone.png"));
    // The file was added to its list alone, so the link and title lists have to be brought to the
    // same length before the slide show is used.
    show->EvenLists();
    // A missing slide makes the result false and is named in the error, yet the lightbox folder is
    // still written: one failure does not end the copying.
    EXPECT_FALSE(show->CopyObjectSpecificFiles(folder, false));
    EXPECT_NE(show->GetPublishError().Find("gone.png"), wxNOT_FOUND);
    EXPECT_TRUE(wxDirExists(site.File("fancybox")));
    EXPECT_FALSE(wxFileExists(site.File("fancybox/lightbox.ini")));
    wxArrayString copied;
    wxDir::GetAllFiles(site.File("fancybox"), &copied);
    EXPECT_FALSE(copied.empty());

    // Two pictures of one name from different folders stay two files, and
    // the markup names each copy.
    CTempFolder other;
    wxFileName::Mkdir(other.File("sub"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    show->m_Type = 0;
    show->m_Files = Strings({});
    show->m_Files.Add(source.File("a.png"));
    show->m_Files.Add(other.Picture("sub/a.png", 4, 4));
    show->m_Files.Add(source.File("a.png"));
    show->EvenLists();
    // A new site folder, since the first one already holds an images/a.png that would blur the
    // result.
    CTempFolder again;
    wxString into = again.path;
    EXPECT_TRUE(show->CopyObjectSpecificFiles(into, false)) << show->GetPublishError();
    // The sizes tell the copies apart: 8 x 8 is the first folder's picture, 4 x 4 the other one's.
    // The third slide repeats the first path and shares its copy, so there are two files for three
    // slides.
    EXPECT_EQ(wxImage(again.File("images/a.png")).GetSize(), wxSize(8, 8));
    EXPECT_EQ(wxImage(again.File("images/a_2.png")).GetSize(), wxSize(4, 4));
    const wxString html = Html(*show);
    EXPECT_NE(html.Find("src=\"images/a_2.png\""), wxNOT_FOUND) << html;
    EXPECT_EQ(html.Find("a_3"), wxNOT_FOUND) << "the same file keeps its one name";
}

// ---- Inspector ----------------------------------------------------------------------------

namespace
{
// A property grid filled by the slide show in a frame that is not shown. The frame is the parent
// of the manager, so destroying it takes the grid along. Rows get their values when the grid is
// filled, so a later change to the object needs a new one.
struct CGrid
{
    explicit CGrid(CWebSlideShow& show)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "rows", wxDefaultPosition, wxSize(400, 700));
        manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 700));
        page = manager->AddPage("Properties");
        show.PopulatePropertyGrid(page);
    }
    ~CGrid() { frame->Destroy(); }
    wxPGProperty* Row(const char* name) const { return page->GetPropertyByName(name); }
    bool Shown(const char* name) const
    {
        wxPGProperty* row = Row(name);
        // A row that does not exist fails the check. Without this a misspelled name would pass
        // wherever the row is expected to be hidden.
        EXPECT_NE(row, nullptr) << name;
        return row && row->IsVisible();
    }
    wxFrame* frame;
    wxPropertyGridManager* manager;
    wxPropertyGridPage* page;
};
} // namespace

TEST(SlideShowRows, TypeShowsItsRowsCountFollowsTheEffectAndValuesApply)
{
    objecttest::CTestPage page;
    auto* s = page.Add(new CWebSlideShow(wxRect(0, 0, 200, 100)), 1);
    CGrid grid(*s);
    const char* lightboxRows[] = {"Lightbox Style", "Lightbox Settings"};
    const char* animationRows[] = {"Animation", "Animation Length", "Count", "Delay"};
    const char* beltRows[] = {"Speed", "Spacing"};
    const char* navigationRows[] = {"Full Screen Mode", "Enable Navigation", "Previous Image", "Next Offset Y"};
    // Ends on 0 again, so rows hidden for the lightbox and the belt must also come back. Setting a
    // row's value does not reach the object by itself; ApplyValue carries it over and then shows
    // or hides the rows.
    for (int type : {0, 1, 2, 3, 0})
    {
        SCOPED_TRACE(type);
        wxPGProperty* typeRow = grid.Row("Type");
        ASSERT_NE(typeRow, nullptr);
        typeRow->SetValue(type);
        EXPECT_TRUE(s->ApplyValue(typeRow));
        EXPECT_EQ(s->m_Type, type);
        for (const char* name : lightboxRows)
            EXPECT_EQ(grid.Shown(name), type == 2) << name;
        for (const char* name : animationRows)
            EXPECT_EQ(grid.Shown(name), type != 3) << name;
        for (const char* name : beltRows)
            EXPECT_EQ(grid.Shown(name), type == 3) << name;
        for (const char* name : navigationRows)
            EXPECT_EQ(grid.Shown(name), type < 2) << name;
        EXPECT_TRUE(grid.Shown("Images"));
    }
    // Names are unique within a page, so the trailing space belongs to the name and tells this
    // entry from the plain "Events" row.
    EXPECT_NE(grid.page->GetPropertyByName("Events "), nullptr);
    EXPECT_NE(grid.Row("Events"), nullptr);

    // 28 and 33 stand just outside the range 29 to 32, and 0 outside both groups. The row is to be
    // enabled exactly for the bar effects.
    for (int effect : {0, 23, 24, 28, 29, 30, 31, 32, 33})
    {
        wxPGProperty* animation = grid.Row("Animation");
        animation->SetValue(effect);
        s->ApplyValue(animation);
        EXPECT_EQ(grid.Row("Count")->IsEnabled(), CWebSlideShow::IsBarEffect(effect)) << effect;
    }

    s->m_nBorderWidth = 2;
    s->m_rect = wxRect(10, 10, 200, 100);
    wxPGProperty* border = grid.Row("Border Width");
    border->SetValue(5);
    s->ApplyValue(border);
    EXPECT_EQ(s->m_nBorderWidth, 5);

    // A text with a line break, a backslash and a tab survives the row.
    s->m_LightboxSettings = "a : 1,\nb : 'x\\y\tz'";
    CGrid again(*s);
    wxPGProperty* settings = again.Row("Lightbox Settings");
    ASSERT_NE(settings, nullptr);
    // The value is applied just as the row was filled. Text that is escaped for display has to be
    // turned back in the same way, or settings would change by merely passing through the
    // inspector.
    EXPECT_TRUE(s->ApplyValue(settings));
    EXPECT_EQ(s->m_LightboxSettings, "a : 1,\nb : 'x\\y\tz'");

    // The margins, each by the composed name of its row.
    wxPGProperty* left = again.page->GetPropertyByName("Margin.left");
    ASSERT_NE(left, nullptr);
    left->SetValue(7);
    EXPECT_TRUE(s->ApplyValue(left));
    EXPECT_EQ(s->m_nMarginLeft, 7);

    s->m_bAssetsModified = false;
    wxPGProperty* previous = again.Row("Previous Image");
    // Applying the path that is already set must not mark the assets as changed, since that would
    // have them copied again for nothing.
    previous->SetValue(wxString(s->m_PreviousImage));
    s->ApplyValue(previous);
    EXPECT_FALSE(s->m_bAssetsModified);
}

// ---- Image dialogs ----------------------------------------------------------------------

TEST(SlideShowDialogs, ImagesListEditsAndKeepsLinksByteForByte)
{
    CBriselDoc doc;
    // The dialog is not shown; its handlers are called directly. OnInitDialog has to come first,
    // as it turns the three lists into rows.
    CSlideShowImagesDlg dialog(nullptr, CSlideShowImagesDlg::DialogId, "Images");
    dialog.m_Doc = &doc;
    // Lists of unequal length, as a damaged project may hand them.
    dialog.m_Files = Strings({"/a.png", "/b.png", "/c.png"});
    dialog.m_Links = Strings({"javascript:popupwnd('http://x.org','no','no','no','yes','yes','no','10','20','300','200')|_self",
                      "gallery.html"});
    dialog.m_Titles = Strings({"A"});
    dialog.OnInitDialog();
    ASSERT_EQ(dialog.GetRowCount(), 3);
    // The list shows the address taken out of the popup script, while the stored link stays whole,
    // as the last checks prove.
    EXPECT_EQ(dialog.GetCell(0, 1), "http://x.org");
    wxCommandEvent click;
    dialog.OnEditClick(click); // nothing selected: nothing opens
    dialog.SelectRow(1);
    dialog.OnMoveUpClick(click);
    // The selection moves with the row, so pressing the button again goes on with the same
    // picture. Moving the last row down leaves it selected in its place.
    EXPECT_EQ(dialog.GetSelectedRow(), 0);
    EXPECT_EQ(dialog.GetCell(0, 0), "/b.png");
    dialog.SelectRow(2);
    dialog.OnMoveDownClick(click);
    EXPECT_EQ(dialog.GetSelectedRow(), 2);

    // Editing only the title keeps the link as it came, whatever its form.
    const wxString hostile[] = {"smartlink://page00099#nowhere", "gallery.html",
                                "javascript:displaylightbox('./a.html',{width:250,height:250})",
                                "http://x.org/a'b\"c|d</script>", "mailto:a@b.c"};
    for (const wxString& link : hostile)
    {
        CSlideShowAddImageDlg edit(nullptr, CSlideShowImagesDlg::AddImageDialogId, "Edit Image");
        edit.m_Doc = &doc;
        edit.m_URL = link;
        edit.m_Target = "_blank";
        edit.OnInitDialog();
        edit.TransferDataToWindow();
        edit.m_Title = "changed";
        edit.OnOK();
        EXPECT_EQ(edit.m_URL, link);
    }

    // Shift-add of three files, then remove.
    dialog.m_pShiftDown = [] { return true; };
    {
        // Fills in the paths if the dialog is the file chooser and answers any dialog with OK. The
        // block around it ends right after the click, which puts the former runner back.
        CRunner runner([](wxDialog& shown) {
            if (auto* chooser = dynamic_cast<CFileChooserDlg*>(&shown))
                chooser->SetPaths(Strings({"/x1.png", "/x2.png", "/x3.png"}));
            return wxID_OK;
        });
        dialog.OnAddClick(click);
    }
    // Three rows and three chosen files.
    EXPECT_EQ(dialog.GetRowCount(), 6);
    dialog.SelectRow(5);
    dialog.OnRemoveClick(click);
    // Removing clears the selection, so the second click finds nothing selected and leaves the
    // five rows alone.
    EXPECT_EQ(dialog.GetSelectedRow(), -1);
    dialog.OnRemoveClick(click);
    EXPECT_EQ(dialog.GetRowCount(), 5);
    // Writes the rows back into the three lists, in the order b, a, c, x1, x2. Link and title have
    // travelled with their picture, so "A" and the popup link are at index 1.
    dialog.OnOK();
    ASSERT_EQ(dialog.m_Files.size(), 5u);
    EXPECT_EQ(dialog.m_Links.size(), 5u);
    EXPECT_EQ(dialog.m_Titles.size(), 5u);
    // "gallery.html" came without a bar and gets one with an empty target. The added picture at
    // index 3 has a lone bar.
    EXPECT_EQ(dialog.m_Links[0], "gallery.html|");
    EXPECT_EQ(dialog.m_Links[1], "javascript:popupwnd('http://x.org','no','no','no','yes','yes','no','10','20','300',"
                                 "'200')|_self");
    EXPECT_EQ(dialog.m_Links[3], "|");
    EXPECT_EQ(dialog.m_Titles[1], "A");
}
