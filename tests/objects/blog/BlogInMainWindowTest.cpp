// The blog and the RSS feed as a new user makes them in the real main
// window: the blog dragged out on the canvas, items added (picture, date,
// a page picked as link), edited, moved and removed in its items dialog
// from the canvas (Cancel changes nothing) and from its "Blog Items" row,
// paging and the feed switched on in its rows; an RSS feed object with
// headlines and an icon of its own. Each step is one undo step and marks
// the project modified. Screenshots in build/artifacts/blog/.
#include "tests/walks/KindInWindowSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "dialogs/SelectPageDlg.h"
#include "objects/blog/WebBlog.h"
#include "objects/blog/ui/BlogAddItemDlg.h"
#include "objects/blog/ui/BlogItemsDlg.h"
#include "objects/feed/WebRssFeed.h"
#include "objects/feed/ui/RssFeedAddHeadlineDlg.h"
#include "objects/feed/ui/RssFeedItemsDlg.h"

#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// One edit of an inspector row: the row's name, the value to give it and a check that the object
// took the value over. Tables of these let one loop walk many rows.
struct SRowEdit
{
    const char* row;
    wxVariant value;
    // Runs after the edit and reads the object through captured references, so the object and the
    // test's locals must still be alive then.
    std::function<bool()> check;
};

// Hands the dialog a button event directly. ProcessEvent is synchronous, so the button's handler,
// with any dialog it opens in turn, has finished when this returns.
void Click(wxDialog& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(event);
}

// ChangeValue sends no text event, so the dialog's members keep their old values until
// TransferDataFromWindow runs. An id that is no text control is passed over silently and shows
// only in a later check.
void SetText(wxDialog& dialog, int id, const wxString& text)
{
    if (auto* control = wxDynamicCast(dialog.FindWindow(id), wxTextCtrl))
        control->ChangeValue(text);
}

// SetSelection sends no event, so the combo box event is made by hand. It carries the selection as
// its int too, for a handler that reads it from the event and not from the control.
void ChooseLinkType(CLinkItemDlg& dialog, int type)
{
    dialog.m_pLinkTypeCombo->SetSelection(type);
    wxCommandEvent event(wxEVT_COMBOBOX, CLinkItemDlg::LinkTypeId);
    event.SetEventObject(dialog.m_pLinkTypeCombo);
    event.SetInt(type);
    dialog.GetEventHandler()->ProcessEvent(event);
}
} // namespace

class BlogInTheWindow : public KindInTheWindow
{
protected:
    // Applies the edit through the base fixture's one-step check, so each row edit made this way
    // is also held to being a single undo step.
    void EditRow(const SRowEdit& edit, CBriselObject& object)
    {
        EditRowAsOneStep(edit.row, edit.value, edit.check, object);
    }
    // Lets pending idle work run before the picture is taken, so that it shows the window after
    // the last step.
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "blog", name);
    }
};

TEST_F(BlogInTheWindow, BlogAndFeedAreMadeAndEditedAsAUserDoes)
{
    // Declared first and so destroyed last, after the temporary folder, and also when a failed
    // ASSERT leaves the test early.
    CCloseProject close{m_manager};
    testutil::CTempDir files;
    // The size matters further down: as the feed's own icon, this picture must make the feed at
    // least 40 pixels wide.
    wxImage picture(40, 30);
    picture.SetRGB(wxRect(0, 0, 40, 30), 30, 120, 200);
    ASSERT_TRUE(picture.SaveFile(files.File("photo.png"), wxBITMAP_TYPE_PNG));

    // The blog's tool and a drag.
    StartCounting();
    // The command only picks the tool; the object is made by the drag after it, here across 400 x
    // 360 pixels.
    ASSERT_TRUE(Command(CWebBlog::ToolId));
    EXPECT_EQ(CBaseTool::g_toolType, CWebBlog::ToolId);
    Drag(wxPoint(40, 40), wxPoint(440, 400));
    // A new object goes to the end of the page's list. The cast gives null for another kind of
    // object, and the ASSERT then stops the test before the pointer is used.
    CWebBlog* blog = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebBlog);
    ASSERT_NE(blog, nullptr);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), blog);
    Shot("blog-inserted");
    EXPECT_EQ(blog->m_nRenderCount, 1) << "drawn once on the canvas";

    // The items dialog from the canvas: an item added, then Cancel.
    StartCounting();
    // Answers each modal dialog in the user's place, and the returned id is the dialog's result.
    // Add in the items dialog opens the item dialog, which comes back into this same lambda and
    // takes the first branch.
    m_answer = [&](wxDialog& dialog) {
        if (auto* editor = dynamic_cast<CBlogAddItemDlg*>(&dialog))
        {
            SetText(*editor, CBlogAddItemDlg::SubjectId, "Cancelled");
            // Needed because the lambda returns an id without pressing OK: this call moves the
            // typed text from the controls into the dialog's members.
            editor->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        }
        auto* items = dynamic_cast<CBlogItemsDlg*>(&dialog);
        if (!items)
            return static_cast<int>(wxID_CANCEL);
        Click(*items, CItemListDlg::AddId);
        // The two items a new blog starts with and the added one. The item dialog was accepted, so
        // it is the Cancel of the outer dialog alone that must drop the third.
        EXPECT_EQ(items->GetRowCount(), 3);
        return static_cast<int>(wxID_CANCEL);
    };
    blog->OnEditProperties();
    FlushIdle();
    EXPECT_EQ(blog->m_arrItems.GetCount(), 2u);
    // Counted from the StartCounting before the dialog; the insertion had made a step and marked
    // the project modified.
    EXPECT_EQ(Steps(), 0u);
    EXPECT_FALSE(m_project->IsModified());

    // OK: an item with a picture, a later date and this page as its link;
    // the first item edited, moved down; the second removed.
    const wxDateTime firstDate = blog->m_arrItems[0].m_dtDate;
    // Shows that the Select button really opened the page picker; the lambda's picker branch would
    // otherwise go unused without notice.
    bool pickerShown = false;
    // Up to three dialogs are nested here: the items dialog opens the item dialog, and that one
    // opens the page picker. The type tests tell which of them is asking.
    m_answer = [&](wxDialog& dialog) {
        if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
        {
            pickerShown = true;
            picker->m_pSelectedItem = m_item;
            return static_cast<int>(wxID_OK);
        }
        if (auto* editor = dynamic_cast<CBlogAddItemDlg*>(&dialog))
        {
            // An empty subject tells the added item from the existing one that is edited. The
            // member stays empty while SetText fills the controls, so the branch is chosen on the
            // state at opening.
            if (editor->m_strSubject.empty())
            {
                // A new item opens in the page mode.
                EXPECT_EQ(editor->m_nLinkType, CLinkItemDlg::LinkPage);
                EXPECT_FALSE(editor->m_pUrlCtrl->IsEnabled());
                EXPECT_EQ(editor->m_pUrlCtrl->GetValue(), _("Click 'Select' to choose a page"));
                SetText(*editor, CBlogAddItemDlg::SubjectId, "Added");
                SetText(*editor, CBlogAddItemDlg::TextId, "New text\nwith two lines");
                SetText(*editor, CBlogAddItemDlg::ImageId, files.File("photo.png"));
                editor->m_pDatePicker->SetValue(wxDateTime(24, wxDateTime::Dec, 2026));
                // The picker opens and closes within this call. The subject is then already in the
                // member, without a transfer made here, so the Select handler must have saved the
                // typed fields itself.
                Click(*editor, CLinkItemDlg::SelectId);
                EXPECT_EQ(editor->m_strSubject, "Added") << "the picker keeps the other edits";
                testutil::SaveScreenshot(editor, "blog", "item-dialog");
            }
            else
                SetText(*editor, CBlogAddItemDlg::SubjectId, editor->m_strSubject + " edited");
            editor->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        }
        auto* items = dynamic_cast<CBlogItemsDlg*>(&dialog);
        if (!items)
            return static_cast<int>(wxID_CANCEL);
        // With the starting items A and B, Add gives A, B, Added. Row 0 is edited and moved down:
        // B, A edited, Added. Row 0 is then selected again, which is now B, and removed, leaving A
        // edited, Added.
        Click(*items, CItemListDlg::AddId);
        items->SelectRow(0);
        Click(*items, CItemListDlg::EditId);
        Click(*items, CItemListDlg::MoveDownId);
        items->SelectRow(0);
        Click(*items, CItemListDlg::RemoveId);
        EXPECT_EQ(items->GetRowCount(), 2);
        testutil::SaveScreenshot(items, "blog", "items-dialog");
        return static_cast<int>(wxID_OK);
    };
    blog->OnEditProperties();
    FlushIdle();
    EXPECT_TRUE(pickerShown);
    ASSERT_EQ(blog->m_arrItems.GetCount(), 2u);
    EXPECT_EQ(blog->m_arrItems[0].m_strSubject, "Blog Item 1 edited");
    // The date control holds a day without a time, so writing its value back unconditionally would
    // lose the time of day of an item whose date was not touched.
    EXPECT_EQ(blog->m_arrItems[0].m_dtDate, firstDate) << "an edit keeps the item's date and time";
    EXPECT_EQ(blog->m_arrItems[1].m_strSubject, "Added");
    EXPECT_EQ(blog->m_arrItems[1].m_strText, "New text\nwith two lines");
    EXPECT_EQ(blog->m_arrItems[1].m_strImage, files.File("photo.png"));
    EXPECT_EQ(blog->m_arrItems[1].m_strLink, wxString::Format("smartlink://page%05d", m_item->m_nPageID));
    EXPECT_EQ(blog->m_arrItems[1].m_dtDate.GetYear(), 2026);
    EXPECT_EQ(blog->m_arrItems[1].m_dtDate.GetDay(), 24);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_TRUE(blog->m_bAssetsModified);
    // Only the added item has a picture, and no divider image is set.
    EXPECT_EQ(blog->GetAssetCount(), 1);
    FlushIdle();
    Shot("blog-items-edited");

    // The row holds the new items and edits them too.
    m_frame->SelectObject(blog);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), blog);
    // The row keeps a list of its own, filled from the blog when the object is selected, and shows
    // a fixed text in place of the items.
    auto* itemsRow = dynamic_cast<wxBlogItemsProperty*>(Row("blog.Items"));
    ASSERT_NE(itemsRow, nullptr);
    EXPECT_EQ(itemsRow->m_arrItems.GetCount(), 2u);
    EXPECT_EQ(itemsRow->GetValueAsString(), _("(Collection)"));
    StartCounting();
    // The row's own list is changed first, then a number is set as its value. The number is not
    // the new content; it makes the row report a change, and the blog takes the items from the
    // list.
    itemsRow->m_arrItems.RemoveAt(0);
    EditRow({"blog.Items", 7L, [&] { return blog->m_arrItems.GetCount() == 1; }}, *blog);

    // Values of choice rows are positions, not contents: 8 in the font size row ends as size 14.
    // The feed link comes back with a slash added to its end.
    const SRowEdit edits[] = {
        {"blog.ItemsPerPage", 1L, [&] { return blog->m_nItemsPerPage == 1; }},
        {"blog.RssFeed", true, [&] { return blog->m_bRssFeed; }},
        {"blog.RssLink", wxString("https://example.org"), [&] { return blog->m_strRssLink == "https://example.org/"; }},
        {"blog.DateFormat", 4L, [&] { return blog->m_nDateFormat == 4; }},
        {"blog.SortOrder", 1L, [&] { return blog->m_nSortOrder == 1; }},
        {"blogComments.Bold", true, [&] { return blog->m_bCommentsBold; }},
        {"blogSubject.FontSize", 8L, [&] { return blog->m_nSubjectFontSize == 14; }},
        {"blog.BackgroundMode", 1L, [&] { return blog->m_nFillType == 1; }},
    };
    for (const SRowEdit& edit : edits)
    {
        // Every change renders the preview anew at the next paint.
        const int renders = blog->m_nRenderCount;
        EditRow(edit, *blog);
        m_frame->GetCanvas()->Update();
        FlushIdle();
        blog->Draw(nullptr);
        // A cache with an unchanged count would be a stale picture. Having no cache is accepted as
        // well, since the preview is then rendered when it is next needed.
        EXPECT_TRUE(!blog->HasCache() || blog->m_nRenderCount > renders) << edit.row;
    }
    // The last edit of the table set the background mode to 1, and in that mode the colour row is
    // hidden.
    EXPECT_TRUE(Row("blog.BackgroundColor")->HasFlag(wxPG_PROP_HIDDEN));
    Shot("blog-rows-edited");

    // The RSS feed: its tool, headlines from the canvas, its own icon.
    StartCounting();
    m_answer = {};
    ASSERT_TRUE(Command(CWebRssFeed::ToolId));
    // A drag of only 10 x 8 pixels, smaller than the feed may be; the object must come out at 36 x
    // 14 or more.
    Drag(wxPoint(500, 40), wxPoint(510, 48));
    CWebRssFeed* feed = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebRssFeed);
    ASSERT_NE(feed, nullptr);
    EXPECT_GE(feed->m_rect.width, 36);
    EXPECT_GE(feed->m_rect.height, 14);
    EXPECT_EQ(Steps(), 1u);
    StartCounting();
    // Lives outside the lambda, so it counts across the separate dialogs and gives Headline 1 and
    // Headline 2.
    int added = 0;
    m_answer = [&](wxDialog& dialog) {
        if (auto* editor = dynamic_cast<CRssFeedAddHeadlineDlg*>(&dialog))
        {
            // The web mode comes first because the address field can be typed in only in that
            // mode; SetText would fill a disabled field without complaint.
            ChooseLinkType(*editor, CLinkItemDlg::LinkWeb);
            EXPECT_TRUE(editor->m_pUrlCtrl->IsEnabled());
            SetText(*editor, CRssFeedAddHeadlineDlg::SubjectId, wxString::Format("Headline %d", ++added));
            SetText(*editor, CRssFeedAddHeadlineDlg::DescriptionId, "Line one\nline two");
            SetText(*editor, CLinkItemDlg::UrlId, "https://example.org/news");
            editor->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        }
        auto* list = dynamic_cast<CRssFeedItemsDlg*>(&dialog);
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        Click(*list, CItemListDlg::AddId);
        Click(*list, CItemListDlg::AddId);
        // The list shows a line break as a blank, while the stored headline must keep the break,
        // as checked after the dialog closes.
        EXPECT_EQ(list->GetCell(1, 1), "Line one line two");
        testutil::SaveScreenshot(list, "blog", "headlines-dialog");
        return static_cast<int>(wxID_OK);
    };
    feed->OnEditProperties();
    FlushIdle();
    ASSERT_EQ(feed->m_arrHeadlines.GetCount(), 2u);
    EXPECT_EQ(feed->m_arrHeadlines[1].m_strTitle, "Headline 2");
    EXPECT_EQ(feed->m_arrHeadlines[1].m_strDescription, "Line one\nline two");
    EXPECT_EQ(feed->m_arrHeadlines[1].m_strLink, "https://example.org/news");
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());

    m_frame->SelectObject(feed);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), feed);
    EXPECT_TRUE(Row("rss.LogoImage")->HasFlag(wxPG_PROP_HIDDEN));
    StartCounting();
    // The order counts: the picture row stays hidden until the logo row is set to 4, so the logo
    // comes before the picture. Position 0 of the character set row stands for an empty encoding.
    const SRowEdit feedEdits[] = {
        {"rss.Logo", 4L, [&] { return feed->m_nLogo == 4; }},
        {"rss.LogoImage", wxString(files.File("photo.png")),
         [&] { return feed->m_imgCustomLogo.IsOk() && feed->m_rect.width >= 40; }},
        {"rss.Title", wxString("News & more"), [&] { return feed->m_strTitle == "News & more"; }},
        {"rss.IncludeDate", true, [&] { return feed->m_bIncludeDate; }},
        {"rss.CharacterSet", 0L, [&] { return feed->m_strEncoding.empty(); }},
        {"rss.RefreshTime", 30L, [&] { return feed->m_nTtl == 30; }},
    };
    for (const SRowEdit& edit : feedEdits)
        EditRow(edit, *feed);
    EXPECT_FALSE(Row("rss.LogoImage")->HasFlag(wxPG_PROP_HIDDEN));
    // The picture has widened the feed, and the Size row must have followed. Without an ID row the
    // left side is empty and the check fails.
    EXPECT_EQ(Row("(ID)") ? m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName("Size")->GetValueAsString()
                          : wxString(),
              wxString::Format("%d; %d", feed->m_rect.width, feed->m_rect.height));
    Shot("feed-edited");
}

// A blog too tall to keep its preview as one picture (960 x 5000, 30
// items) is laid out once, however often the canvas paints it and scrolls
// over it, at 100 %, 25 % and 400 %; a change it shows lays it out once
// more. Each paint draws the part of it in view from that layout.
TEST_F(BlogInTheWindow, ATallBlogIsLaidOutOnceForEveryPaintAndScroll)
{
    // Gives the page room for the blog, which reaches from 20, 20 to 980, 5020, so that it can be
    // scrolled over in full.
    CCloseProject close{m_manager};
    CWebBlog* blog = new CWebBlog(wxRect(20, 20, 960, 5000));
    for (int i = 0; i < 30; ++i)
    {
        CBlogItem item;
        item.m_strSubject = wxString::Format("Entry %d", i + 1);
        item.m_strText = "A text with <b>bold</b> words and <a href=\"https://example.com\">a link</a>.";
        blog->m_arrItems.Add(item);
    }
    m_project->Add(m_item, blog);
    m_item->m_Page.m_sizePage = wxSize(1000, 5100);
    m_view->SetCurrentPageItem(m_item);
    FlushIdle();
    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    canvas->Refresh();
    canvas->Update();
    FlushIdle();
    // The first paints may lay the blog out; all that follows is measured against this count and
    // not against a fixed 1.
    const int laidOut = blog->m_nRenderCount;
    ASSERT_GE(laidOut, 1);
    for (int zoom : {100, 25, 400})
    {
        SCOPED_TRACE(zoom);
        m_view->SetZoomLevel(zoom);
        FlushIdle();
        int unitX = 1, unitY = 1;
        canvas->GetScrollPixelsPerUnit(&unitX, &unitY);
        // Scroll takes scroll units, not pixels. The middle of the blog is 2500 pixels down at 100
        // %, 625 at 25 % and 10000 at 400 %, divided by the unit; max keeps a unit of 0 from
        // dividing by zero.
        canvas->Scroll(0, 2500 * zoom / 100 / std::max(1, unitY));
        FlushIdle();
        const long draws = canvas->GetPageDrawCount();
        for (int step = 0; step < 6; ++step)
        {
            int x = 0, y = 0;
            canvas->GetViewStart(&x, &y);
            // Goes 40 pixels down and back up in turn, so after six steps the view is where it
            // began. The Refresh below adds a paint of the whole view to each step.
            canvas->Scroll(x, y + (step % 2 == 0 ? 40 : -40) / std::max(1, unitY));
            canvas->Update();
            FlushIdle();
            canvas->Refresh();
            canvas->Update();
            FlushIdle();
        }
        // Guards the next check: a canvas that never painted would leave the layout count
        // unchanged too, and the test would prove nothing.
        EXPECT_GT(canvas->GetPageDrawCount(), draws + 6) << "the canvas was not painted";
        EXPECT_EQ(blog->m_nRenderCount, laidOut) << "laid out again";
        Shot(wxString::Format("tall-blog-%d", zoom));
    }
    m_view->SetZoomLevel(100);
    blog->m_strCommentsText = "Write to us";
    // The text was set on the member directly, which drops nothing by itself, so the kept layout
    // is thrown away by hand. Exactly one new layout must follow.
    blog->DestroyCache();
    canvas->Refresh();
    canvas->Update();
    FlushIdle();
    EXPECT_EQ(blog->m_nRenderCount, laidOut + 1);
}
