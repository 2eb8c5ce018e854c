// The Flash movie and the video services in the property inspector, driven
// as a user drives them: the flash variables added, edited and removed in
// their dialog (Cancel keeps them, a "|" typed survives), the typed choices
// taken as typed, the services' rows with their lightbox rows, one
// checkpoint per edit. Screenshots of the rows and the dialog go to
// artifacts/media.
#include "core/ModalDialog.h"
#include "core/PageBuffer.h"
#include "dialogs/AddFieldDlg.h"
#include "objects/media/WebFlash.h"
#include "objects/media/WebVimeo.h"
#include "objects/media/WebYouTube.h"
#include "objects/media/ui/FlashVariablesDlg.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/propgrid/props.h>

namespace
{
// A row that is missing counts as not shown, so a null from GetPropertyByName may be passed. A
// false result does not tell a missing row from a hidden one.
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}

// Sends the click straight to the dialog's handlers, so the handler has run when this returns. For
// Add and Edit that includes the nested dialog, which m_answer has answered by then.
void Press(CFlashVariablesDlg& dialog, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(click);
}

// Value and mask are the same flag, so the call changes the selected state and nothing else. Edit
// and Remove act on the row selected here.
void SelectRow(CFlashVariablesDlg& dialog, long row)
{
    dialog.m_fieldList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}
} // namespace

class VideoServicesRowsTest : public InspectorSiteTest
{
protected:
    // The picture shows the state the test ended in, so it is taken before the base class tears
    // the site down.
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "media", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
    // Takes the caller's __LINE__, since a failure in here would otherwise point at this helper.
    // It resets the counts at the end, so the next edit is counted from zero.
    void ExpectOneEdit(int line)
    {
        EXPECT_EQ(Checkpoints(), 1u) << "line " << line;
        EXPECT_TRUE(m_doc.IsModified()) << "line " << line;
        ResetCounts();
    }
};

TEST_F(VideoServicesRowsTest, FlashVariablesAreAddedEditedAndRemovedInTheirDialog)
{
    CWebFlash* flash = AddObject(m_index, new CWebFlash, "Flash1", wxRect(20, 20, 200, 150));
    // An entry is a name and a value parted by "|". It is put in directly, before Show, so it is
    // there when the dialog opens and is no edit of the user.
    flash->m_arrFlashVars.Add("a|1");
    Show(flash);
    EXPECT_FALSE(Shown(Grid()->GetPropertyByName("Opacity")));
    EXPECT_EQ(Grid()->GetPropertyByName("Margin"), nullptr);
    ResetCounts();

    // Add one with a "|" in its value, edit the first, remove nothing; OK.
    std::vector<wxString> titles;
    // One callback answers both kinds of dialog. Press inside the list's branch opens a
    // CAddFieldDlg, which calls this again before the outer call has returned, so the titles come
    // in the order list, add, edit.
    m_answer = [&](wxDialog& dialog) {
        titles.push_back(dialog.GetTitle());
        if (auto* list = dynamic_cast<CFlashVariablesDlg*>(&dialog))
        {
            EXPECT_EQ(list->m_fieldList->GetItemCount(), 1);
            Press(*list, CHiddenFieldsDlg::ID_ADD);
            SelectRow(*list, 0);
            Press(*list, CHiddenFieldsDlg::ID_EDIT);
            // Shown by hand just for the picture: the pending events and the yields give it time
            // to paint, and it is hidden again before the answer is returned.
            dialog.Show();
            for (int i = 0; i < 3; ++i)
            {
                wxTheApp->ProcessPendingEvents();
                wxYield();
            }
            testutil::SaveScreenshot(&dialog, "media", "flash-variables");
            dialog.Hide();
            return static_cast<int>(wxID_OK);
        }
        auto* field = dynamic_cast<CAddFieldDlg*>(&dialog);
        EXPECT_NE(field, nullptr);
        if (!field)
            return static_cast<int>(wxID_CANCEL);
        // The empty name tells Add from Edit. Edit opens with the row's own name, so replacing the
        // value alone turns "a|1" into "a|2".
        if (field->m_name.empty())
        {
            field->m_name = "path";
            field->m_value = "a|b=c \"q\"";
        }
        else
            field->m_value = "2";
        return static_cast<int>(wxID_OK);
    };
    ClickButton("Flash Variables");
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Flash Variables");
    EXPECT_EQ(titles[1], "Add Flash Variable");
    EXPECT_EQ(titles[2], "Edit Flash Variable");
    ASSERT_EQ(flash->m_arrFlashVars.size(), 2u);
    EXPECT_EQ(flash->m_arrFlashVars[0], "a|2");
    // The first bare "|" parts name and value, and the one in the value is stored with a backslash
    // before it, as a\|b.
    EXPECT_EQ(flash->m_arrFlashVars[1], "path|a\\|b=c \"q\"");
    ExpectOneEdit(__LINE__);
    flash->m_bUseSwfObject = true;
    CPageBuffer out;
    flash->WriteHTMLCode(out, false);
    // In the script the stored backslash before "|" is gone again, while the quotes of the value
    // have gained one each.
    EXPECT_NE(wxString::FromUTF8(out.Bytes()).Find("flashvars[\"path\"] = \"a|b=c \\\"q\\\"\";"), wxNOT_FOUND)
        << out.Bytes();

    // Remove the first, then Cancel: the list stays as it was.
    m_answer = [&](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CFlashVariablesDlg*>(&dialog))
        {
            SelectRow(*list, 0);
            Press(*list, CHiddenFieldsDlg::ID_REMOVE);
            // The dialog works on its own list: one row is left here, while the movie still has
            // both variables after Cancel.
            EXPECT_EQ(list->m_fieldList->GetItemCount(), 1);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ClickButton("Flash Variables");
    EXPECT_EQ(flash->m_arrFlashVars.size(), 2u);
    EXPECT_EQ(Checkpoints(), 0u);

    // Remove with OK takes the shorter list.
    m_answer = [&](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CFlashVariablesDlg*>(&dialog))
        {
            SelectRow(*list, 0);
            Press(*list, CHiddenFieldsDlg::ID_REMOVE);
        }
        return static_cast<int>(wxID_OK);
    };
    ClickButton("Flash Variables");
    ASSERT_EQ(flash->m_arrFlashVars.size(), 1u);
    EXPECT_EQ(flash->m_arrFlashVars[0], "path|a\\|b=c \"q\"");
    ExpectOneEdit(__LINE__);

    // Typed choices are taken as typed; files mark the assets.
    ASSERT_TRUE(Type("Quality", "MyQuality"));
    EXPECT_EQ(flash->m_strQuality, "MyQuality");
    ResetCounts();
    // Cleared first, so that the check below proves that the Filename row set it.
    flash->m_bAssetsModified = false;
    ASSERT_TRUE(Change("Filename", wxString("/x/m.swf")));
    ExpectOneEdit(__LINE__);
    EXPECT_TRUE(flash->m_bAssetsModified);
    ASSERT_TRUE(Change("Use SWF Object", false));
    EXPECT_FALSE(flash->m_bUseSwfObject);
}

TEST_F(VideoServicesRowsTest, TheServicesRowsAndTheirLightbox)
{
    CWebYouTube* youtube = AddObject(m_index, new CWebYouTube, "YouTube1", wxRect(20, 20, 320, 180));
    Show(youtube);
    EXPECT_TRUE(Shown(Row("Margin")));
    EXPECT_FALSE(Row("Lightbox Title")->IsEnabled());
    ResetCounts();
    ASSERT_TRUE(Type("URL", "https://youtu.be/zz9"));
    ExpectOneEdit(__LINE__);
    EXPECT_EQ(youtube->m_strURL, "https://youtu.be/zz9");
    ASSERT_TRUE(Change("Theme", 2L));
    EXPECT_EQ(youtube->m_nTheme, 2);
    ASSERT_TRUE(Type("Window Mode", "gpu"));
    EXPECT_EQ(youtube->m_strWindowMode, "gpu");
    ASSERT_TRUE(Change("Support HTML5", false));
    EXPECT_FALSE(youtube->m_bSupportHTML5);
    ASSERT_TRUE(Change("Enable Lightbox", true));
    EXPECT_TRUE(youtube->m_bLightbox);
    EXPECT_TRUE(Row("Lightbox Title")->IsEnabled());
    // The row holds a backslash and an "n" as two characters, and the object gets a real line
    // break for them.
    ASSERT_TRUE(Change("Lightbox Settings", wxString("a:1,\\nb:2")));
    EXPECT_EQ(youtube->m_strLightboxSettings, "a:1,\nb:2");
    ASSERT_TRUE(Change("Version", wxString("")));
    EXPECT_EQ(youtube->m_strPlayerVersion, "");
    // The video inherits the Flash version from the movie class, so emptying the "Version" row
    // must leave that field alone.
    EXPECT_EQ(youtube->m_strVersion, "8,0,0,0") << "the player version is not the Flash version";

    CWebVimeo* vimeo = AddObject(m_index, new CWebVimeo, "Vimeo1", wxRect(20, 220, 320, 180));
    Show(vimeo);
    // Drops the steps of the edits made to the YouTube video above, which were not counted one by
    // one.
    ResetCounts();
    ASSERT_TRUE(Type("Video ID", " 42 "));
    ExpectOneEdit(__LINE__);
    // The row keeps the blanks around the number as typed.
    EXPECT_EQ(vimeo->m_strVideoID, " 42 ");
    ASSERT_TRUE(Change("Title", false));
    EXPECT_FALSE(vimeo->m_bTitle);
    // "Title" is a switch of the player and has nothing to do with the lightbox's title text,
    // which stays empty.
    EXPECT_EQ(vimeo->m_strLightboxTitle, "");
    ASSERT_TRUE(Change("Show User's Byline", false));
    EXPECT_FALSE(vimeo->m_bByline);
    vimeo->m_bAssetsModified = false;
    ASSERT_TRUE(Change("Preview Image", wxString("/x/p.png")));
    EXPECT_TRUE(vimeo->m_bAssetsModified) << "the preview marks the assets, lightbox on or off";
    EXPECT_EQ(vimeo->m_strPreviewImage, "/x/p.png");
}
