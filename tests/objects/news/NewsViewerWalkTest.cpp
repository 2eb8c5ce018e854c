// The news viewer as a new user makes it in the real main window: dragged
// out with its tool, headlines added from the canvas (the inspector's copy
// follows), one removed through the "Items" row, each source, display mode
// and fetch mode chosen in the rows, the keys typed, then published for
// preview. Each step is one undo step and marks the project modified.
// Screenshots in build/artifacts/news-search/news-*.png.
#include "tests/walks/KindInWindowSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "common/TestHelpers.h"
#include "objects/feed/ui/RssFeedAddHeadlineDlg.h"
#include "objects/feed/ui/RssFeedItemsDlg.h"
#include "objects/news/WebNewsViewer.h"

#include <wx/combobox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// Builds the button event by hand and runs it through the dialog's handlers synchronously, so
// whatever the handler does, including opening and closing a nested dialog, is finished on return.
// Only the id selects the handler; the event object is the dialog itself, not a button.
void Click(wxDialog& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// ChangeValue sends no text event, so handlers bound to typing don't run. An id that is absent or
// isn't a wxTextCtrl is passed over silently; the mistake shows up only in later checks of the
// stored value.
void SetText(wxDialog& dialog, int id, const wxString& text)
{
    if (auto* control = wxDynamicCast(dialog.FindWindow(id), wxTextCtrl))
        control->ChangeValue(text);
}

// SetSelection alone sends no event, so the combo event is sent by hand to let the dialog react to
// the new type. The same number serves as list index and as the event's int.
void ChooseLinkType(CLinkItemDlg& dialog, int type)
{
    dialog.m_pLinkTypeCombo->SetSelection(type);
    wxCommandEvent event(wxEVT_COMBOBOX, CLinkItemDlg::LinkTypeId);
    event.SetEventObject(dialog.m_pLinkTypeCombo);
    event.SetInt(type);
    dialog.GetEventHandler()->ProcessEvent(event);
}
} // namespace

class NewsViewerInTheWindow : public KindInTheWindow
{
protected:
    // One row changed as the inspector changes it: one undo step, the
    // project modified, the viewer still shown.
    void EditRow(const char* name, const wxVariant& value, const std::function<bool()>& check,
                 CWebNewsViewer& viewer)
    {
        // Cleared first, so the flag checked afterwards can only have been set by this very edit.
        viewer.SetModifiedAssets(false);
        EditRowAsOneStep(name, value, check, viewer);
        EXPECT_TRUE(viewer.m_bAssetsModified) << name << ": the next publish writes its scripts";
    }
    void Shot(const wxString& name)
    {
        // Lets pending idle work finish so the picture shows the current state of the window.
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "news-search", "news-" + name);
    }
};

TEST_F(NewsViewerInTheWindow, MadeEditedFromCanvasAndRowsAndPublishedAsAUserDoes)
{
    // Declared before the other locals, so it is destroyed after them, also when an ASSERT leaves
    // the test early.
    CCloseProject close{m_manager};

    // Its tool and a drag.
    StartCounting();
    ASSERT_TRUE(Command(CWebNewsViewer::ToolId));
    EXPECT_EQ(CBaseTool::g_toolType, CWebNewsViewer::ToolId);
    Drag(wxPoint(40, 40), wxPoint(400, 300));
    CWebNewsViewer* viewer = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebNewsViewer);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->m_strID, "NewsFeedTicker1");
    // The drag's start gives the position and its extent the size: 400 - 40 = 360 wide, 300 - 40 =
    // 260 high.
    EXPECT_EQ(viewer->m_rect, wxRect(40, 40, 360, 260));
    EXPECT_TRUE(viewer->m_bAssetsModified) << "a new object publishes its files";
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), viewer);
    EXPECT_NE(Row("news.Items"), nullptr);
    Shot("1-inserted");

    // Headlines from the canvas: Cancel changes nothing, OK one step.
    StartCounting();
    m_answer = [&](wxDialog& dialog) { return dynamic_cast<CRssFeedItemsDlg*>(&dialog) ? wxID_CANCEL : wxID_CANCEL; };
    viewer->OnEditProperties();
    FlushIdle();
    EXPECT_EQ(viewer->m_arrHeadlines.GetCount(), 0u);
    EXPECT_EQ(Steps(), 0u);
    EXPECT_FALSE(m_project->IsModified());

    int added = 0;
    // Answers two nested dialogs. Each Add click on the list opens the headline editor, which
    // re-enters this function and takes the first branch before Click returns. The counter lives
    // outside, so the two passes make "Headline 1" and "Headline 2".
    m_answer = [&](wxDialog& dialog) {
        if (auto* editor = dynamic_cast<CRssFeedAddHeadlineDlg*>(&dialog))
        {
            ChooseLinkType(*editor, CLinkItemDlg::LinkWeb);
            SetText(*editor, CRssFeedAddHeadlineDlg::SubjectId, wxString::Format("Headline %d", ++added));
            SetText(*editor, CRssFeedAddHeadlineDlg::DescriptionId, "Line one\nline two");
            SetText(*editor, CLinkItemDlg::UrlId, "https://example.org/news");
            // The texts so far sit only in the controls; this moves them into the editor's data
            // before OK is answered.
            editor->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        }
        auto* list = dynamic_cast<CRssFeedItemsDlg*>(&dialog);
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(list->GetTitle(), _("RSS Feed Headlines"));
        Click(*list, CItemListDlg::AddId);
        Click(*list, CItemListDlg::AddId);
        testutil::SaveScreenshot(list, "news-search", "news-2-headlines-dialog");
        return static_cast<int>(wxID_OK);
    };
    // Reset here so the check after the dialog proves that adding headlines sets it again.
    viewer->SetModifiedAssets(false);
    viewer->OnEditProperties();
    FlushIdle();
    // The function holds a reference to the local counter and must not outlive this test body.
    m_answer = nullptr;
    ASSERT_EQ(viewer->m_arrHeadlines.GetCount(), 2u);
    EXPECT_EQ(viewer->m_arrHeadlines[1].m_strTitle, "Headline 2");
    EXPECT_EQ(viewer->m_arrHeadlines[1].m_strDescription, "Line one\nline two");
    // Counted since before the cancelled attempt: that added none, and two headlines confirmed by
    // one OK add a single step.
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_TRUE(viewer->m_bAssetsModified);

    // The inspector's row holds the list the canvas edited.
    m_frame->SelectObject(viewer);
    FlushIdle();
    auto* items = dynamic_cast<wxRssFeedItemsProperty*>(Row("news.Items"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->m_arrHeadlines.GetCount(), 2u) << "refilled after the canvas's edit";
    StartCounting();
    // Changes the row's own copy, not the viewer's. The edit that follows must carry it over,
    // taking the viewer from two headlines to one; its check looks at that count, not at the
    // number passed.
    items->m_arrHeadlines.RemoveAt(0);
    EditRow("news.Items", wxVariant(7L), [&] { return viewer->m_arrHeadlines.GetCount() == 1; }, *viewer);
    EXPECT_EQ(viewer->m_arrHeadlines[0].m_strTitle, "Headline 2");
    Shot("3-items-row");

    // Each display mode, each source and each fetch mode.
    StartCounting();
    // No value repeats the one before it, so each pass is a real change. Ending on 0 makes the
    // following switch to 2 a change as well.
    for (long mode : {1L, 2L, 3L, 0L})
        EditRow("news.DisplayMode", wxVariant(mode), [&] { return viewer->m_nMode == mode; }, *viewer);
    EditRow("news.DisplayMode", wxVariant(2L), [&] { return viewer->m_nMode == 2; }, *viewer);
    EXPECT_TRUE(Row("news.Pause")->IsVisible());
    EditRow("news.Pause", wxVariant(3L), [&] { return viewer->m_nPause == 3; }, *viewer);
    EditRow("news.Animation", wxVariant(2L), [&] { return viewer->m_nAnimation == 2; }, *viewer);
    Shot("4-slide-show");
    // Items belongs to source 0 alone, and each other source shows just its own row: with 3,
    // FlickrQuery is visible while URL, TwitterAccount and FriendId are hidden.
    for (long source : {1L, 2L, 3L, 4L})
    {
        EditRow("news.DataSource", wxVariant(source), [&] { return viewer->m_nDataSource == source; }, *viewer);
        EXPECT_EQ(Row("news.Items")->IsVisible(), false);
        EXPECT_EQ(Row("news.URL")->IsVisible(), source == 1);
        EXPECT_EQ(Row("news.TwitterAccount")->IsVisible(), source == 2);
        EXPECT_EQ(Row("news.FlickrQuery")->IsVisible(), source == 3);
        EXPECT_EQ(Row("news.FriendId")->IsVisible(), source == 4);
        if (source == 1)
        {
            EditRow("news.URL", wxVariant(wxString("https://feeds.example.com/news.xml")),
                    [&] { return viewer->m_strUrl == "https://feeds.example.com/news.xml"; }, *viewer);
            // Ends on 0, so choosing 2 again under source 4 is still a change.
            for (long fetch : {1L, 2L, 0L})
                EditRow("news.FetchMode", wxVariant(fetch), [&] { return viewer->m_nFetchMode == fetch; }, *viewer);
            Shot("5-rss");
        }
        if (source == 2)
        {
            // The apostrophe and dollar sign have meaning inside PHP strings; the field must hold
            // them exactly as typed.
            EditRow("news.ConsumerKey", wxVariant(wxString("key'with$")),
                    [&] { return viewer->m_strConsumerKey == "key'with$"; }, *viewer);
            EXPECT_TRUE(Row("news.ConsumerKey")->GetAttribute(wxPG_STRING_PASSWORD).GetBool());
            Shot("6-twitter");
        }
        if (source == 3)
            Shot("7-flickr");
        if (source == 4)
        {
            EditRow("news.FetchMode", wxVariant(2L), [&] { return viewer->m_nFetchMode == 2; }, *viewer);
            Shot("8-blog");
        }
    }
    EditRow("news.DataSource", wxVariant(0L), [&] { return viewer->m_nDataSource == 0; }, *viewer);
    EXPECT_TRUE(Row("news.Items")->IsVisible());
    EditRow("newsTitle.Bold", wxVariant(false), [&] { return !viewer->m_Title.m_bBold; }, *viewer);
    // Must stay the last edit before the undo: the checks below expect the fill type back at 1
    // while the title stays not bold.
    EditRow("news.BackgroundMode", wxVariant(0L), [&] { return viewer->m_nFillType == 0; }, *viewer);
    EXPECT_TRUE(Row("news.BackgroundColor")->IsVisible());

    // Undone once: the last change goes back.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    // Page item and viewer are fetched afresh after the undo, and the earlier viewer pointer is
    // not used from here on.
    m_item = m_frame->GetPageItem();
    FlushIdle();
    CWebNewsViewer* restored = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebNewsViewer);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->m_nFillType, 1);
    EXPECT_FALSE(restored->m_Title.m_bBold);
    Shot("9-undone");

    // Published for preview: the page and the viewer's files.
    testutil::CTempDir out;
    // Set directly on the field, without a row or an undo step, because the files expected below
    // include the Twitter ones.
    restored->m_nDataSource = CWebNewsViewer::SourceTwitter;
    m_project->GeneratePage(nullptr, m_item, true, 0, out.Path(), false);
    EXPECT_TRUE(m_project->m_arrGenerationErrors.IsEmpty()) << wxJoin(m_project->m_arrGenerationErrors, '\n');
    // The first name is the object's id in lower case plus a suffix: NewsFeedTicker1 gives
    // newsfeedticker1_twitter.php.
    for (const char* file : {"newsfeedticker1_twitter.php", "bz.newsviewer.gif", "oauth.php", "twitteroauth.php"})
        EXPECT_TRUE(wxFileExists(out.File(file))) << file;
}
