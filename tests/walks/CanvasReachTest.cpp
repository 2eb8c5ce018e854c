// Whatever the page's size, the canvas lets the designer scroll to every
// object on it: a page of fixed height keeps its size, and an object moved
// below it in the inspector is still within reach.
#include "DesignerWindowTest.h"

#include "canvas/CanvasHost.h"
#include "canvas/RulerWindow.h"
#include "dialogs/AddBreakPointDlg.h"
#include "frame/PageCommands.h"
#include "model/ui/BriselPageRows.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/msgdlg.h>
#include <wx/treectrl.h>
#include <wx/propgrid/propgrid.h>

TEST_F(DesignerWindow, AnObjectBelowAPageOfFixedHeightCanBeScrolledTo)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPage& page = View()->GetCurrentPageItem()->m_Page;
    wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
    // Automatic page size off, in the page's rows, as the designer does.
    wxPGProperty* automatic = grid->GetPropertyByName(PageRows::AutomaticPageSize);
    ASSERT_NE(automatic, nullptr);
    grid->ChangePropertyValue(automatic, false);
    FlushIdle();
    ASSERT_FALSE(page.m_bAutoPageSize);
    const wxSize fixed = page.m_sizePage;
    ASSERT_LT(fixed.y, 880);

    PickTool(ID_TOOL_SHAPE);
    Drag({40, 40}, {240, 140});
    ASSERT_EQ(View()->GetSelection().size(), 1u);
    CBriselObject* shape = View()->GetSelection().front();
    wxPGProperty* position = grid->GetPropertyByName(ObjectRows::Position);
    ASSERT_NE(position, nullptr);
    grid->ChangePropertyValue(position, WXVARIANT(wxPoint(40, 880)));
    FlushIdle();
    ASSERT_EQ(shape->m_rect.y, 880);
    EXPECT_EQ(page.m_sizePage, fixed) << "the page's own size changed";

    // The canvas fits its scroll area to the page once the edit has settled.
    WaitFor([&] { return Canvas()->GetVirtualSize().y >= shape->m_rect.GetBottom(); });
    // Scrolled as far down as the canvas goes, the object is in view.
    int unitX = 1, unitY = 1;
    Canvas()->GetScrollPixelsPerUnit(&unitX, &unitY);
    Canvas()->Scroll(0, Canvas()->GetVirtualSize().y / std::max(unitY, 1));
    FlushIdle();
    wxRect shown = shape->m_rect;
    View()->DocToClient(shown);
    const wxRect client(wxPoint(0, 0), Canvas()->GetClientSize());
    EXPECT_TRUE(client.Contains(shown)) << "object at " << shown.y << ".." << shown.GetBottom()
                                        << ", canvas shows 0.." << client.GetBottom();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "canvas", "object-below-a-fixed-page");
}

// Scrolled to an object far beyond a page of the usual size, zoomed out, the
// rulers number the page's pixels to the end of what the canvas shows: they
// stopped some 800 pixels short at 33 % and 1,900 at 20 % (their scale ran
// over the page and the part scrolled past, not over all the canvas scrolls
// to).
TEST_F(DesignerWindow, TheRulersNumberWhatTheCanvasShowsBeyondThePage)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = View()->GetCurrentPageItem();
    ASSERT_NE(item, nullptr);
    const wxSize pageSize = item->m_Page.m_sizePage;
    ASSERT_LT(pageSize.x, 2000);
    PickTool(ID_TOOL_SHAPE);
    Drag({40, 40}, {240, 140});
    ASSERT_EQ(View()->GetSelection().size(), 1u);
    CBriselObject* shape = View()->GetSelection().front();
    wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
    wxPGProperty* position = grid->GetPropertyByName(ObjectRows::Position);
    ASSERT_NE(position, nullptr);
    grid->ChangePropertyValue(position, WXVARIANT(wxPoint(32400, 32400)));
    FlushIdle();
    ASSERT_EQ(shape->m_rect.GetPosition(), wxPoint(32400, 32400));
    WaitFor([&] { return Canvas()->GetVirtualSize().x >= shape->m_rect.GetRight(); });
    auto* rulers = static_cast<CCanvasHost*>(m_frame);
    for (int zoom : {100, 50, 33, 25, 20})
    {
        SCOPED_TRACE(zoom);
        View()->SetZoomLevel(zoom);
        FlushIdle();
        // As far right and down as the canvas goes.
        Canvas()->Scroll(Canvas()->GetVirtualSize().x, Canvas()->GetVirtualSize().y);
        FlushIdle();
        const wxPoint scroll = Canvas()->GetScrollPosition();
        ASSERT_GT(scroll.x, 0);
        wxRect shown = shape->m_rect;
        View()->DocToClient(shown);
        ASSERT_TRUE(wxRect(Canvas()->GetClientSize()).Intersects(shown)) << "the object is not in view";
        const float scale = zoom == 100 ? 1.0f : zoom / 100.0f;
        const int step = zoom > 20 ? 100 : 250;
        for (CRulerWindow* ruler : {rulers->GetHorizontalRuler(), rulers->GetVerticalRuler()})
        {
            const bool horizontal = ruler->GetOrientation() == CRulerWindow::Horizontal;
            SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
            ruler->Refresh();
            ruler->Update();
            FlushIdle();
            const wxSize size = ruler->GetClientSize();
            const wxImage pixels = testutil::ScreenPixels(wxRect(ruler->ClientToScreen(wxPoint(0, 0)), size));
            ASSERT_TRUE(pixels.IsOk());
            const int length = horizontal ? size.x : size.y;
            const int thickness = horizontal ? size.y : size.x;
            const int offset = horizontal ? scroll.x : scroll.y;
            // Every numbered tick the ruler's length shows, beside the canvas
            // (which ends at the ruler's end, less the corner and bar).
            const int canvasLength = horizontal ? Canvas()->GetClientSize().x : Canvas()->GetClientSize().y;
            int ticks = 0;
            wxString missing;
            for (long long v = step; v <= 40000; v += step)
            {
                const long long at = static_cast<long long>(v * scale) - offset;
                if (at < 2 || at >= std::min(length, canvasLength) - 2)
                    continue;
                const int along = static_cast<int>(at);
                const int across = thickness - 3;
                const int x = horizontal ? along : across;
                const int y = horizontal ? across : along;
                ++ticks;
                if (pixels.GetRed(x, y) > 200)
                {
                    missing += wxString::Format(" %lld", v);
                }
            }
            EXPECT_GT(ticks, 2);
            EXPECT_TRUE(missing.empty()) << "no tick at" << missing;
        }
        testutil::SaveScreenshot(m_frame, "canvas", wxString::Format("rulers-far-%d", zoom));
    }
    View()->SetZoomLevel(100);
}

// Each page starts where the designer left it: a page shown for the first
// time at its top-left corner, one shown before where it was scrolled to;
// a project opened next starts at its own top-left corner. The canvas kept
// the scroll of whatever it showed last.
TEST_F(DesignerWindow, EachPageAndProjectIsShownWhereItWasLeft)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* first = View()->GetCurrentPageItem();
    ASSERT_NE(first, nullptr);
    wxString name = "second";
    CBriselPageItem* second = doc->FindPageID(doc->AddPage(name, -1));
    ASSERT_NE(second, nullptr);
    for (CBriselPageItem* item : {first, second})
    {
        item->m_Page.m_bAutoPageSize = false;
        item->m_Page.m_sizePage = wxSize(3000, 4000);
    }
    doc->InitSiteManager();
    FlushIdle();
    // Through the site manager, as the designer picks a page.
    auto show = [&](CBriselPageItem* item) {
        const wxTreeItemId node = m_frame->GetPageCommands().FindItem(item->m_nPageID);
        ASSERT_TRUE(node.IsOk());
        m_frame->GetSiteTree()->SelectItem(node);
        FlushIdle();
        ASSERT_EQ(View()->GetCurrentPageItem(), item);
    };
    auto scrollTo = [&](wxPoint at) {
        int unitX = 1, unitY = 1;
        Canvas()->GetScrollPixelsPerUnit(&unitX, &unitY);
        Canvas()->Scroll(at.x / std::max(1, unitX), at.y / std::max(1, unitY));
        FlushIdle();
        return Canvas()->GetScrollPosition();
    };
    show(first);
    View()->SetPageSize(first->m_Page.m_sizePage, true);
    FlushIdle();
    const wxPoint firstLeft = scrollTo(wxPoint(1200, 2100));
    ASSERT_NE(firstLeft, wxPoint(0, 0));
    show(second);
    EXPECT_EQ(Canvas()->GetScrollPosition(), wxPoint(0, 0)) << "a page not shown before";
    const wxPoint secondLeft = scrollTo(wxPoint(600, 900));
    ASSERT_NE(secondLeft, wxPoint(0, 0));
    show(first);
    EXPECT_EQ(Canvas()->GetScrollPosition(), firstLeft);
    // The rulers follow.
    auto* rulers = static_cast<CCanvasHost*>(m_frame);
    EXPECT_EQ(rulers->GetHorizontalRuler()->GetScrollPosition(), firstLeft);
    // Zoomed in meanwhile, the page's same point stays at the corner.
    View()->SetZoomLevel(200);
    FlushIdle();
    show(second);
    EXPECT_EQ(Canvas()->GetScrollPosition(), wxPoint(secondLeft.x * 2, secondLeft.y * 2));
    View()->SetZoomLevel(100);
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "canvas", "page-shown-where-left");

    // Another project: its page starts at its top-left corner.
    show(first);
    ASSERT_NE(Canvas()->GetScrollPosition(), wxPoint(0, 0));
    doc->Modify(false);
    CBriselDoc* next = NewProject();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(View(), nullptr);
    CBriselPageItem* page = View()->GetCurrentPageItem();
    ASSERT_NE(page, nullptr);
    page->m_Page.m_bAutoPageSize = false;
    page->m_Page.m_sizePage = wxSize(3000, 4000);
    View()->SetPageSize(page->m_Page.m_sizePage, true);
    FlushIdle();
    EXPECT_EQ(Canvas()->GetScrollPosition(), wxPoint(0, 0)) << "the next project";
}

// A second breakpoint of a width the page has already is refused in the
// Breakpoint dialog, with the reason; another width is taken.
TEST_F(DesignerWindow, ABreakpointOfAWidthThePageHasIsRefusedInItsDialog)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPage& page = View()->GetCurrentPageItem()->m_Page;
    std::vector<wxString> refusals;
    std::vector<wxString> widths; // typed into each Breakpoint dialog, in turn
    bool stayedOpen = false;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
        {
            refusals.push_back(message->GetMessage());
            return static_cast<int>(wxID_OK);
        }
        if (auto* breakpoint = wxDynamicCast(&dialog, CAddBreakPointDlg))
        {
            breakpoint->Show();
            FlushIdle();
            for (const wxString& width : widths)
            {
                breakpoint->m_MaxWidth = width;
                breakpoint->TransferDataToWindow();
                if (breakpoint->Validate() && breakpoint->TransferDataFromWindow())
                {
                    breakpoint->Hide();
                    return static_cast<int>(wxID_OK);
                }
                stayedOpen = true;
                testutil::SaveScreenshot(breakpoint, "canvas", "breakpoint-refused");
            }
            breakpoint->Hide();
            return static_cast<int>(wxID_CANCEL);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    widths = {"480"};
    ASSERT_TRUE(Command(ID_PAGE_ADD_BREAKPOINT));
    FlushIdle();
    ASSERT_EQ(page.m_arrBreakPoints.GetCount(), 1u);
    EXPECT_TRUE(refusals.empty());

    widths = {"480", "600"};
    ASSERT_TRUE(Command(ID_PAGE_ADD_BREAKPOINT));
    FlushIdle();
    m_answer = nullptr;
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_NE(refusals.front().Find("480"), wxNOT_FOUND) << refusals.front();
    ASSERT_EQ(page.m_arrBreakPoints.GetCount(), 2u);
    EXPECT_EQ(page.m_arrBreakPoints[0].m_nMaxWidth, 480);
    EXPECT_EQ(page.m_arrBreakPoints[1].m_nMaxWidth, 600);
}

// A hidden form shown again in the object manager shows its fields too.
TEST_F(DesignerWindow, ShowingAHiddenFormInTheObjectManagerShowsItsFields)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_FORM_AREA);
    Drag({40, 40}, {440, 340});
    auto* form = item->m_Page.m_arrObjects.back();
    ASSERT_NE(form->GetChildIDs(), nullptr);
    for (int i = 0; i < 2; ++i)
    {
        PickTool(ID_TOOL_EDITBOX);
        Drag({80, 80 + 60 * i}, {280, 100 + 60 * i});
    }
    ASSERT_EQ(form->GetChildIDs()->size(), 2u) << "the fields are not the form's";
    // Hidden, with its fields, as a designer leaves a form aside.
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        object->m_bVisible = false;

    ASSERT_TRUE(Command(ID_VIEW_OBJECT_MANAGER));
    FlushIdle();
    CObjectManagerDlg* manager = m_frame->GetObjectManager();
    m_frame->RefreshObjectManager(true);
    FlushIdle();
    wxTreeCtrl* tree = manager->GetTree();
    const wxTreeItemId row = manager->FindItem(tree->GetRootItem(), form);
    ASSERT_TRUE(row.IsOk());
    tree->SelectItem(row);
    FlushIdle();
    wxCommandEvent show(wxEVT_MENU, 11038 /* Show/Hide */);
    show.SetEventObject(manager);
    manager->GetEventHandler()->ProcessEvent(show);
    FlushIdle();
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        EXPECT_TRUE(object->m_bVisible) << object->m_strID << " stayed hidden";
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(row, cookie); child.IsOk(); child = tree->GetNextChild(row, cookie))
        EXPECT_NE(tree->GetItemTextColour(child), wxColour(192, 192, 192)) << tree->GetItemText(child);
    testutil::SaveScreenshot(m_frame, "canvas", "hidden-form-shown");
}

// The selection's handles come first: the selected shape's handles that lie
// over a shape drawn later drag the handle, not the shape above.
TEST_F(DesignerWindow, TheSelectedShapesHandleWinsOverAShapeAboveIt)
{
    ASSERT_NE(NewProject(), nullptr);
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {250, 230});
    ASSERT_EQ(View()->GetSelection().size(), 1u);
    CBriselObject* below = View()->GetSelection().front();
    const wxRect belowRect = below->m_rect;
    // A second shape over the first one's bottom-right corner.
    PickTool(ID_TOOL_SHAPE);
    Drag({220, 200}, {320, 300});
    ASSERT_EQ(View()->GetSelection().size(), 1u);
    CBriselObject* above = View()->GetSelection().front();
    ASSERT_NE(above, below);
    const wxRect aboveRect = above->m_rect;
    // The first shape selected by a click on a part the second leaves free.
    Mouse(wxEVT_LEFT_DOWN, {130, 130});
    Mouse(wxEVT_LEFT_UP, {130, 130});
    FlushIdle();
    ASSERT_EQ(View()->GetSelection(), std::vector<CBriselObject*>{below});
    const wxRect grip = below->GetHandleRect(5, View());
    // Where the square drawn for the handle reaches past its hit box.
    const wxPoint press(grip.x + 6, grip.y + 6);
    ASSERT_EQ(m_frame->GetDocument()->ObjectAt(View()->GetCurrentPageItem(), press), above);
    Shot("handle-over-a-later-shape");
    Mouse(wxEVT_MOTION, press);
    Drag(press, press + wxPoint(30, 30));
    EXPECT_EQ(above->m_rect, aboveRect) << "the shape above moved";
    EXPECT_EQ(below->m_rect.GetTopLeft(), belowRect.GetTopLeft());
    EXPECT_GT(below->m_rect.width, belowRect.width);
    EXPECT_GT(below->m_rect.height, belowRect.height);
    Shot("handle-over-a-later-shape-dragged");
}
