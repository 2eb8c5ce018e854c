// The tab container on the canvas and in the inspector: the colours read
// from a theme's sheets (a fixture folder and every shipped theme), the
// preview drawn in them, and the rows driven in a frame as a user drives
// them, with the titles dialog answered in place of a user.
#include "TabsTestSupport.h"

#include "common/TestHelpers.h"
#include "app/BriselApp.h"
#include "core/ModalDialog.h"
#include "core/Resources.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/ui/TabPanelsDlg.h"
#include "objects/jqueryui/ui/TabPanelsProperty.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/textdlg.h>

using tabstest::CFixedMetrics;

namespace
{
// Creates the missing parent folders, then writes the text as UTF-8, in binary mode so that line
// ends stay as given. Returns false if opening or writing fails. The file is closed on return, so
// a sheet can be read straight afterwards.
bool WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

// The point has to lie inside the image.
wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
} // namespace

// Reads a small theme written for the test, in which each rule holds a different case: shorthand
// and single properties, a missing colour, a style of none and a picture path that leads out of
// the folder.
TEST(TabsTheme, SheetsOfAThemeFolderGiveTheColoursBordersAndPictures)
{
    testutil::CTempDir dir;
    const wxString folder = dir.Path() + "/theme/";
    ASSERT_TRUE(WriteText(folder + "jquery.ui.theme.css",
                          ".ui-widget-content { border: 2pt solid #123456; background: #fefefe url(images/x.png) "
                          "50% 50% repeat-x; color: #111111; }\n"
                          ".ui-widget-header { border-style: none; border-width: 3px; background-color: #aabbcc;"
                          " background-image: url(../../outside.png); }\n"
                          ".ui-state-default { border: 1px dotted #010203; color: #040506; }\n"
                          ".ui-state-active { border: 1px solid; background: top; }\n"));
    CjQueryUiThemeColours theme;
    // Without the widget's own sheet the start values hold.
    EXPECT_FALSE(theme.Read(folder, "jquery.ui.tabs.css"));
    EXPECT_EQ(theme.content.background, wxColour(242, 245, 247));
    // This sheet holds no colours. Its presence is enough for Read to succeed and take the values
    // from the theme sheet.
    ASSERT_TRUE(WriteText(folder + "jquery.ui.tabs.css", ".ui-tabs { position: relative; }\n"));
    ASSERT_TRUE(theme.Read(folder, "jquery.ui.tabs.css"));
    // The number of "2pt" is taken as 2. Solid is stored as style 3, and dotted, further down, as
    // 1.
    EXPECT_EQ(theme.content.borderWidth, 2);
    EXPECT_EQ(theme.content.borderStyle, 3);
    EXPECT_EQ(theme.content.border, wxColour(0x12, 0x34, 0x56));
    EXPECT_EQ(theme.content.background, wxColour(0xfe, 0xfe, 0xfe));
    // The url is resolved against the theme folder. No x.png was written, so the path is taken
    // without the picture having to exist.
    EXPECT_TRUE(theme.content.image.EndsWith("theme/images/x.png")) << theme.content.image;
    // The background shorthand is split into its parts: the colour, the picture, the two positions
    // and the repeat.
    EXPECT_EQ(theme.content.positionX, "50%");
    EXPECT_EQ(theme.content.positionY, "50%");
    EXPECT_EQ(theme.content.repeat, "repeat-x");
    // A border style of none takes the width away; a picture outside the folder is not taken.
    EXPECT_EQ(theme.header.borderWidth, 0);
    EXPECT_EQ(theme.header.background, wxColour(0xaa, 0xbb, 0xcc));
    EXPECT_TRUE(theme.header.image.empty()) << theme.header.image;
    EXPECT_EQ(theme.normal.borderStyle, 1);
    EXPECT_EQ(theme.normal.text, wxColour(4, 5, 6));
    // A colour the theme lacks keeps the start colour.
    EXPECT_EQ(theme.active.border, wxColour(38, 148, 232));
    EXPECT_EQ(theme.active.background, wxColour(59, 170, 227));
    EXPECT_EQ(theme.active.borderWidth, 1);
}

// Checks the four theme parts of each shipped folder and draws the container in them. For three of
// the themes it also saves pictures, including an accordion and a dialog.
TEST(TabsTheme, EveryShippedThemeIsReadAndDrawn)
{
    // Declared ahead of the loop, so it is in place while each container is built and drawn.
    CFixedMetrics metrics;
    const wxString shipped = GetResourcesFolder() + "/themeroller";
    wxDir dir(shipped);
    ASSERT_TRUE(dir.IsOpened()) << shipped;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/containers";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString name;
    int themes = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        SCOPED_TRACE(name.utf8_string());
        CWebjQueryTabs tabs(wxRect(0, 0, 300, 160));
        // The folder is passed without a closing slash here and with one in the fixture test, so
        // Read has to take both.
        ASSERT_TRUE(tabs.m_Theme.Read(shipped + "/" + name, "jquery.ui.tabs.css"));
        for (const CjQueryUiThemeColours::SPart* part :
             {&tabs.m_Theme.content, &tabs.m_Theme.header, &tabs.m_Theme.normal, &tabs.m_Theme.active})
        {
            EXPECT_TRUE(part->background.IsOk());
            EXPECT_TRUE(part->text.IsOk());
            EXPECT_GE(part->borderWidth, 0);
            if (!part->image.empty())
            {
                // GetFullPath of a directory name ends in a separator, so a sibling folder whose
                // name merely begins the same way does not match.
                EXPECT_TRUE(part->image.StartsWith(wxFileName::DirName(shipped + "/" + name).GetFullPath()))
                    << part->image;
            }
        }
        const wxImage drawn = testutil::RenderOnWhite(300, 160, [&](wxDC& dc) { tabs.Draw(&dc); });
        ASSERT_TRUE(drawn.IsOk());
        if (name == "cupertino" || name == "ui-darkness" || name == "vader")
        {
            drawn.SaveFile(artifacts + "/canvas-tabs-" + name + ".png", wxBITMAP_TYPE_PNG);
            // The accordion and the dialog in the same theme, on a page of it.
            testutil::CTempDir user;
            // The user data folder is shared by the whole program. It is pointed at the parent of
            // "themeroller" just while the two objects read their theme, then put back. No ASSERT
            // may stand between the two calls, since its early return would leave the changed
            // folder to the tests that follow.
            const wxString saved = CBriselApp::GetUserDataFolder();
            CBriselApp::SetUserDataFolder(shipped.BeforeLast('/'));
            objecttest::CTestPage page;
            page.item.m_Page.m_strTheme = name;
            CWebjQueryAccordion* accordion = page.Add(new CWebjQueryAccordion(wxRect(0, 0, 240, 260)), 1);
            accordion->UpdateFromStyle();
            accordion->SelectPage(1);
            CWebjQueryDialog* dialog = page.Add(new CWebjQueryDialog(wxRect(0, 0, 300, 200)), 2);
            dialog->UpdateFromStyle();
            CBriselApp::SetUserDataFolder(saved);
            EXPECT_FALSE(accordion->m_strIconImagePath.empty());
            EXPECT_FALSE(dialog->m_strIconImagePath.empty());
            // Drawing happens after the folder was put back, so it works with what UpdateFromStyle
            // stored in the objects.
            testutil::RenderOnWhite(240, 260, [&](wxDC& dc) { accordion->Draw(&dc); })
                .SaveFile(artifacts + "/canvas-accordion-" + name + ".png", wxBITMAP_TYPE_PNG);
            testutil::RenderOnWhite(300, 200, [&](wxDC& dc) { dialog->Draw(&dc); })
                .SaveFile(artifacts + "/canvas-dialog-" + name + ".png", wxBITMAP_TYPE_PNG);
        }
        ++themes;
    }
    // Fails when themes are missing, which the loop alone would not notice.
    EXPECT_EQ(themes, 24);
}

// Draws without reading a theme, so the start colours are what must appear. The tab positions come
// from the hit rectangles that the drawn container reports.
TEST(TabsDrawing, StartColoursShowTheActiveTabTheOtherTabTheHeaderAndTheHint)
{
    CFixedMetrics metrics;
    CWebjQueryTabs tabs(wxRect(0, 0, 400, 300));
    const wxImage drawn = testutil::RenderOnWhite(400, 300, [&](wxDC& dc) { tabs.Draw(&dc); });
    const std::vector<wxRect> hits = tabs.GetTabHitRects();
    ASSERT_EQ(hits.size(), 2u);
    // Three pixels in from the corner is past the tab's border and on its fill. The first tab is
    // the active one.
    EXPECT_EQ(Pixel(drawn, hits[0].x + 3, hits[0].y + 3), wxColour(59, 170, 227)) << testutil::PixelHex(drawn, 13, 12);
    EXPECT_EQ(Pixel(drawn, hits[1].x + 3, hits[1].y + 3), wxColour(215, 235, 249));
    // x 350 lies to the right of both tabs, on the bare header strip, and (200, 280) lies in the
    // panel.
    EXPECT_EQ(Pixel(drawn, 350, 20), wxColour(222, 237, 247));
    EXPECT_EQ(Pixel(drawn, 200, 280), wxColour(242, 245, 247));
    EXPECT_EQ(testutil::PixelHex(drawn, 0, 150), "#DDDDDD");
    // Text pixels depend on the font and its smoothing, so pixels of exactly the hint's grey are
    // counted and more than 20 are asked for, rather than one point being tested.
    int grey = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 100; y < 250; ++y)
            grey += Pixel(drawn, x, y) == wxColour(170, 170, 170);
    EXPECT_GT(grey, 20) << "the hint on the empty panel";

    // At the bottom the strip lies below the panels.
    tabs.m_bTabsAtBottom = true;
    const wxImage bottom = testutil::RenderOnWhite(400, 300, [&](wxDC& dc) { tabs.Draw(&dc); });
    EXPECT_EQ(Pixel(bottom, 350, 280), wxColour(222, 237, 247));
    EXPECT_EQ(Pixel(bottom, 350, 20), wxColour(242, 245, 247));

    // A rectangle no larger than the border draws nothing.
    CWebjQueryTabs tiny(wxRect(0, 0, 2, 2));
    const wxImage nothing = testutil::RenderOnWhite(4, 4, [&](wxDC& dc) { tiny.Draw(&dc); });
    EXPECT_EQ(Pixel(nothing, 0, 0), *wxWHITE);
}

// Puts a tab container on the page of the inspector's test site and shows its rows. A test then
// changes rows by label and looks at the container and the checkpoints.
class TabsRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, because it provides the page item and the frame used here.
        InspectorSiteTest::SetUp();
        m_index->m_Page.m_sizePage = wxSize(970, 800);
        m_tabs = AddObject(m_index, new CWebjQueryTabs, "jQueryTabs1", wxRect(20, 20, 400, 300));
        Show(m_tabs);
    }
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The screenshot is taken while the frame still stands, so before the base's TearDown, and
        // it is named after the running test.
        testutil::SaveScreenshot(m_frame, "containers", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
    // Looks the row up afresh on each call, so no row pointer is kept across an edit. A missing
    // row gives an empty list, which fails the size checks instead of crashing.
    wxArrayString Titles()
    {
        wxPGProperty* row = Row("Tab Labels");
        return row ? row->GetValue().GetArrayString() : wxArrayString();
    }
    // As a member it is built with the fixture, before SetUp creates the container.
    CFixedMetrics m_metrics;
    CWebjQueryTabs* m_tabs = nullptr;
};

// Each Change stands for one edit by the user, and the number of checkpoints at the end has to
// equal the number of edits.
TEST_F(TabsRowsTest, RowsShowTheContainerAndEditsEndInOneCheckpointEach)
{
    // "Events " with a closing blank and "Events" are two separate rows, so the blank must stay.
    for (const char* name : {"Font", "Bold", "Italic", "Font Family", "Font Size", "Underline", "Miscellaneous",
                             "Activate on Hover", "Collapsable", "Enable Fade Transition", "Sortable", "Tab Count",
                             "Tab Labels", "Margin and Padding", "Header Margin", "Header Margin.top",
                             "Item Padding.bottom", "Padding.left", "Events ", "Events"})
        EXPECT_NE(Row(name), nullptr) << name;
    EXPECT_EQ(Row("Header Margin.bottom")->GetValue().GetLong(), -1);
    EXPECT_EQ(Titles().size(), 2u);

    // The count row and the labels row stay in step: growing to four adds titles, the last of them
    // "Page 4".
    ASSERT_TRUE(Change("Tab Count", wxVariant(4L)));
    EXPECT_EQ(m_tabs->m_nPageCount, 4);
    EXPECT_EQ(Titles().size(), 4u);
    EXPECT_EQ(Titles()[3], "Page 4");
    // Panel 3 no longer exists once the count drops to two, and the selection goes back to the
    // first panel rather than to the last one left. Setting the field directly makes no
    // checkpoint.
    m_tabs->m_nSelectedPanel = 3;
    ASSERT_TRUE(Change("Tab Count", wxVariant(2L)));
    EXPECT_EQ(m_tabs->m_nSelectedPanel, 0);

    // The tab height follows the vertical padding, here by 4, and is left alone by the left
    // padding changed next.
    const int height = m_tabs->m_nTabHeight;
    ASSERT_TRUE(Change("Item Padding.top", wxVariant(12L)));
    EXPECT_EQ(m_tabs->m_nTabHeight, height + 4);
    ASSERT_TRUE(Change("Item Padding.left", wxVariant(20L)));
    EXPECT_EQ(m_tabs->m_nItemPaddingLeft, 20);
    EXPECT_EQ(m_tabs->m_nTabHeight, height + 4);
    ASSERT_TRUE(Change("Collapsable", wxVariant(true)));
    EXPECT_TRUE(m_tabs->m_bCollapsible);
    // Two changes of the count, two of the padding and one of Collapsable make five.
    EXPECT_EQ(Checkpoints(), 5u);
    EXPECT_TRUE(m_doc.IsModified());
}

// Calls the dialog's handlers directly without showing it, then passes a list to the row itself.
// The dialog edits its own copy of the titles, so the container changes in the last step alone.
TEST_F(TabsRowsTest, TheTitlesDialogEditsTheLabels)
{
    wxTabPanelsProperty* row = wxDynamicCast(Row("Tab Labels"), wxTabPanelsProperty);
    ASSERT_NE(row, nullptr);
    // With this flag the value cannot be typed into the row, which leaves the dialog as the way to
    // edit it.
    EXPECT_TRUE(row->HasFlag(wxPG_PROP_NOEDITOR));
    CTabPanelsDlg dialog(m_frame, CTabPanelsDlg::ID_DIALOG, "Edit Titles");
    dialog.m_arrTitles = m_tabs->GetTitles();
    // Called by hand because the dialog is never shown. It fills the list from m_arrTitles, which
    // therefore has to be set first.
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_pList->GetItemCount(), 2);

    // The prompts answered: Add, then Edit of the first, then Remove of the second.
    int prompt = 0;
    // Stands in for each modal dialog the handlers open. The first text prompt gets "Third" and
    // any later one "First"; a dialog that is not a text prompt is cancelled. The casts give both
    // returns the one type a lambda needs.
    SetModalDialogRunner([&](wxDialog& asked) {
        auto* text = dynamic_cast<wxTextEntryDialog*>(&asked);
        if (!text)
            return static_cast<int>(wxID_CANCEL);
        text->SetValue(prompt++ == 0 ? "Third" : "First");
        return static_cast<int>(wxID_OK);
    });
    wxCommandEvent click(wxEVT_BUTTON);
    dialog.OnAddClick(click);
    dialog.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.OnEditClick(click);
    // After Add and Edit the list holds "First", the old second title and "Third", so removing
    // index 1 leaves "First" and "Third".
    dialog.m_pList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.OnRemoveClick(click);
    // OnOK copies the list back into m_arrTitles, which is what the checks below read.
    dialog.OnOK();
    ASSERT_EQ(dialog.m_arrTitles.size(), 2u);
    EXPECT_EQ(dialog.m_arrTitles[0], "First");
    EXPECT_EQ(dialog.m_arrTitles[1], "Third");
    // An empty answer adds nothing; at 25 titles Add is greyed.
    SetModalDialogRunner([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    dialog.OnAddClick(click);
    EXPECT_EQ(dialog.m_pList->GetItemCount(), 2);
    // The two titles and thirty more make 32, of which the list takes 25.
    for (int i = 0; i < 30; ++i)
        dialog.m_arrTitles.Add(wxString::Format("T%d", i));
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_pList->GetItemCount(), 25);
    EXPECT_FALSE(dialog.FindWindow(CTabPanelsDlg::ID_ADD)->IsEnabled());

    // The row takes a confirmed list as the container's titles.
    wxArrayString titles;
    titles.Add("One");
    titles.Add("Two");
    titles.Add("Three");
    ASSERT_TRUE(Change("Tab Labels", wxVariant(titles)));
    EXPECT_EQ(m_tabs->m_nPageCount, 3);
    EXPECT_EQ(m_tabs->m_arrPanelLabels[2], "Three");
    // The work in the dialog made no checkpoint; the single one comes from the row's change.
    EXPECT_EQ(Checkpoints(), 1u);
}
