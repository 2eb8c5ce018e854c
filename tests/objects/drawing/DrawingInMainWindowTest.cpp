// A drawn polygon as a new user makes and publishes it in the real main
// window: drawn click by click with the Polygon tool, filled with a radial
// gradient and published as a canvas drawing through the inspector's rows,
// linked with Insert Link, each step one undo step that marks the project
// modified; then published and followed in Chromium. A drawn line gets and
// loses its link the same way.
#include "tests/walks/MainFrameTestSite.h"

#include "TestPaths.h"
#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "common/SiteCheck.h"
#include "dialogs/LinkDlg.h"
#include "model/GradientColor.h"
#include "model/LinkForm.h"
#include "commands/CommandIds.h"
#include "html/HtmlGenerator.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/drawing/WebLogo.h"
#include "DrawingSite.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/propgrid/propgrid.h>

#include <functional>
#include <set>

// The tests act through synthetic wx events and commands sent to the canvas and through row
// changes in the inspector's grid. They then read the result back from the page's objects, its
// undo snapshots and the project's modified flag. SetUp leaves one new, empty document open at 100
// percent zoom, and each test starts its own undo count from there.
class DrawingInTheWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        // Grid and guide snapping would shift the mouse positions, and the tests compare exact
        // rectangles such as (100, 100, 350, 70), so all of it is off before anything is drawn.
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_bShowOutlines = false;
        // The template registers itself with the manager in its constructor and the manager
        // deletes it, so the pointer is not kept. It has to exist before CreateDocument, which
        // picks its document and view classes from it.
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        // With wxDOC_NEW and a single template wxWidgets neither asks for a file nor offers a
        // choice of types. A document of another class would give null here and end SetUp at the
        // assertion.
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
        ASSERT_NE(m_view, nullptr);
        m_item = m_frame->GetPageItem();
        ASSERT_NE(m_item, nullptr);
        m_item->m_Page.m_colBackground = *wxWHITE;
        m_view->SetZoomLevel(100);
        FlushIdle();
    }
    void TearDown() override
    {
        // The tool is static and outlives the window, so a drawing tool left active by one test
        // would still be active in the next.
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        // Closing a modified wxDocument asks whether to save it, even when the close is forced.
        // Clearing the flag first keeps that question from holding up the test run.
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        MainFrameSite::TearDown();
    }

    // Looks a row up by its full name, object prefix included, as in "logo.Text". An unknown name
    // gives null, which callers check before they use the row.
    wxPGProperty* Row(const char* name)
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    // The first snapshot is the baseline, not a step: a baseline and one change are two snapshots
    // and one step. The empty case is handled apart because 0 - 1 in size_t would wrap to a huge
    // number.
    size_t Steps() const
    {
        const size_t snapshots = m_item->m_Page.m_arrUndo.size();
        return snapshots > 0 ? snapshots - 1 : 0;
    }
    // Takes a page position, and DocToClient turns the by-value copy into canvas coordinates in
    // place, so tests can write page coordinates throughout. The left button counts as held only
    // for the two press events; a plain motion sent from here is a hover, which is why drags build
    // their own motion events.
    void Mouse(wxEventType type, wxPoint page)
    {
        m_view->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    // Pressed at from, moved there in steps with the button down, released.
    void Drag(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_MOTION, from);
        Mouse(wxEVT_LEFT_DOWN, from);
        // Each position is worked out from the start and multiplied before it is divided, so
        // rounding does not add up and the last one is exactly the end. From (100, 100) to (450,
        // 170) the moves go to (187, 117), (275, 135), (362, 152) and (450, 170).
        for (int i = 1; i <= 4; ++i)
        {
            wxPoint at = from + wxPoint((to.x - from.x) * i / 4, (to.y - from.y) * i / 4);
            m_view->DocToClient(at);
            wxMouseEvent drag(wxEVT_MOTION);
            drag.SetEventObject(m_frame->GetCanvas());
            drag.SetPosition(at);
            drag.m_leftDown = true;
            m_frame->GetCanvas()->ProcessWindowEvent(drag);
        }
        Mouse(wxEVT_LEFT_UP, to);
        // Work put off until idle time, such as the inspector following the selection, has to be
        // done before the caller checks anything.
        FlushIdle();
    }
    // Gives the first logo on the page, or null if there is none. Tests call it again after each
    // gesture or undo, so that they need not rely on an earlier pointer still being the object on
    // the page.
    CWebLogo* TheLogo()
    {
        for (CBriselObject* object : m_item->m_Page.m_arrObjects)
            if (CWebLogo* found = wxDynamicCast(object, CWebLogo))
                return found;
        return nullptr;
    }
    void Click(wxPoint page)
    {
        Mouse(wxEVT_MOTION, page);
        Mouse(wxEVT_LEFT_DOWN, page);
        Mouse(wxEVT_LEFT_UP, page);
        FlushIdle();
    }
    // Sends a menu command as if it had been chosen while the canvas had the focus. A command the
    // canvas does not handle goes on to its parent windows, as wxWidgets does for command events.
    void Command(int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(m_frame->GetCanvas());
        m_frame->GetCanvas()->ProcessWindowEvent(command);
        FlushIdle();
    }
    // One row edit as the grid commits it: one undo step, the project modified.
    void EditRow(const char* name, const wxVariant& value)
    {
        // The trace puts the row's name into every failure below. An assertion that fails in here
        // leaves only this function, so the calling test goes on with its next line.
        SCOPED_TRACE(name);
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        const size_t before = Steps();
        // The flag is cleared first, so finding it set afterwards shows that this very edit set it
        // and not an earlier one.
        m_project->Modify(false);
        // ChangePropertyValue validates the value and sends the change event as a user's edit
        // does, whereas SetPropertyValue would change the grid without telling the program. The
        // value has to bring a real change, because exactly one new step is expected.
        ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, value));
        FlushIdle();
        EXPECT_EQ(Steps(), before + 1);
        EXPECT_TRUE(m_project->IsModified());
    }
    // Answers the link dialog with a page of the site in the same window.
    void AnswerLink(const wxString& address)
    {
        // The answer is only stored here and runs later, when a command opens the dialog. The
        // address is therefore captured by copy, since the parameter may be gone by then. Any
        // dialog other than the link dialog is cancelled.
        m_answer = [address](wxDialog& dialog) {
            auto* link = dynamic_cast<CLinkDlg*>(&dialog);
            if (!link)
                return static_cast<int>(wxID_CANCEL);
            link->m_pLinkType->SetSelection(CLinkForm::TypeWebSite);
            // SetSelection sends no event, so the handler for a changed type is called by hand.
            // The address goes in after it, so that nothing the handler does to the fields can
            // overwrite it.
            link->OnSelchangeType();
            link->m_pUrl->ChangeValue(address);
            return static_cast<int>(wxID_OK);
        };
    }

    // None of these is owned here. They belong to the open document and its window, and they must
    // not be used once TearDown has closed the documents.
    CBriselDoc* m_project = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
};

TEST_F(DrawingInTheWindow, APolygonIsDrawnFilledLinkedAndPublished)
{
    // Drawn click by click and closed on its first point: one step.
    m_item->m_Page.ClearUndo();
    // Clearing and then taking a baseline leaves Steps() at 0, so the finished drawing can be
    // checked against an absolute count of 1.
    m_item->m_Page.EnsureUndoBaseline();
    m_project->Modify(false);
    CBaseTool::g_toolType = CBaseTool::FirstPolyToolId;
    const wxPoint points[] = {{100, 100}, {300, 100}, {300, 220}, {100, 220}};
    for (const wxPoint& p : points)
        Click(p);
    // The fifth click falls on the first point and closes the shape. It must not be stored as a
    // point of its own: the check below expects the four corners only, and one step for all five
    // clicks together.
    Click(points[0]);
    CDrawPolygon* polygon = nullptr;
    for (CBriselObject* object : m_item->m_Page.m_arrObjects)
        if (CDrawPolygon* found = wxDynamicCast(object, CDrawPolygon))
            polygon = found;
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_arrPoints, std::vector<wxPoint>(std::begin(points), std::end(points)));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), polygon);

    // The inspector's rows: a radial gradient, published as a canvas drawing.
    EditRow("polygon.BackgroundColor", [] { wxVariant v; v << wxColour(255, 200, 0); return v; }());
    // A wxVariant takes a colour through its << operator and not through a constructor, so a small
    // lambda builds the value in place.
    EditRow("polygon.GradientColor", [] { wxVariant v; v << wxColour(0, 90, 200); return v; }());
    // The mode comes before the style because the GradientStyle row is expected to be visible in
    // this mode, as the next line checks.
    EditRow("polygon.BackgroundMode", wxVariant(1L));
    EXPECT_TRUE(Row("polygon.GradientStyle")->IsVisible());
    EditRow("polygon.GradientStyle", wxVariant(12L));
    EditRow("polygon.OutputFormat", wxVariant(1L));
    // Read from the polygon itself, since a row that shows the new value does not prove that the
    // value reached the object.
    EXPECT_EQ(polygon->m_nBackgroundMode, 1);
    EXPECT_EQ(polygon->m_nGradientStyle, 12);
    EXPECT_EQ(polygon->m_nOutputFormat, 1);
    EXPECT_EQ(m_frame->GetInspectorObject(), polygon) << "the rows stay the polygon's";

    // Insert Link: one step; undo takes it back, redo gives it again.
    AnswerLink("next.html");
    size_t before = Steps();
    m_project->Modify(false);
    Command(ID_INSERT_LINK);
    // Taken from the selection again, in case the command put another object in the polygon's
    // place. This also checks that the polygon is still selected after the dialog.
    polygon = wxDynamicCast(m_view->GetFirstSelected(), CDrawPolygon);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_strLink, "next.html");
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_TRUE(m_project->IsModified());
    // Refresh only marks the canvas for repainting and Update paints it at once. Without the pair
    // the screenshot could show the state before the link.
    m_frame->GetCanvas()->Refresh();
    m_frame->GetCanvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "drawing", "polygon-with-gradient-and-link");

    // The page published, the drawing checked and its link followed.
    testutil::CTempDir folder;
    drawingtest::WritePage(*m_item, folder.Path(), "index.html");
    // The link's target has to exist in the same folder as the page. The relative address
    // next.html could not be answered with status 200 further down without it.
    CHtmlGenerator::SaveFile(folder.Path() + "/next.html",
                             "<!doctype html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Next</title>"
                             "</head><body><p>Next</p></body></html>\r\n",
                             false);
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    // Whether the checker ran at all is kept apart from what it found, so a missing tool stops the
    // test with its own error and is not taken for a bad page.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const wxString id = polygon->m_strID;
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", {id}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_NE(check.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*check.Find("index.html")));
    // The browser has to place the element on the same rectangle that the editor holds for it.
    EXPECT_TRUE(sitecheck::ElementIsAt(*check.Find("index.html"), id, polygon->m_rect.x, polygon->m_rect.y,
                                       polygon->m_rect.width, polygon->m_rect.height));
    std::vector<wxString> captured;
    wxString error;
    ASSERT_TRUE(sitecheck::CaptureElements(folder.Path() + "/index.html", folder.Path(), {id}, captured, error))
        << error.utf8_string();
    wxImage drawn;
    // The capture leaves one picture for the element in the folder, named after its id, and this
    // reads it back to look at real pixels.
    ASSERT_TRUE(drawn.LoadFile(folder.Path() + "/" + id + ".png", wxBITMAP_TYPE_PNG));
    const wxPoint centre(drawn.GetWidth() / 2, drawn.GetHeight() / 2);
    // The first colour is (255, 200, 0), so the middle must have a red of at least 225 and a blue
    // of at most 40. The margins leave room for the gradient having already moved on a little at
    // the sampled pixel.
    EXPECT_NEAR(drawn.GetRed(centre.x, centre.y), 255, 30) << "the first colour in the middle";
    EXPECT_NEAR(drawn.GetBlue(centre.x, centre.y), 0, 40);
    // Blue runs from 0 in the first colour to 200 in the second, so more than 100 means that the
    // second colour outweighs the first here. The pixel lies four in from each side, clear of the
    // very edge.
    EXPECT_GT(drawn.GetBlue(4, 4), 100) << "the second colour towards the corners";
    wxArrayString lines;
    // The tool prints one tab-separated line per link: the address as written, the HTTP status and
    // the path reached. Index compares whole lines, so all of these have to match.
    ASSERT_TRUE(sitecheck::RunTool("follow-links.js", {folder.Path(), "index.html"}, lines, error)) << error.utf8_string();
    EXPECT_TRUE(lines.Index("LINK\tnext.html\t200\t/next.html") != wxNOT_FOUND) << wxJoin(lines, '\n').utf8_string();

    Command(ID_UNDO);
    // Cleared before the search, so that a pointer from before the undo cannot pass the check if
    // the page no longer holds a polygon.
    polygon = nullptr;
    for (CBriselObject* object : m_item->m_Page.m_arrObjects)
        if (CDrawPolygon* found = wxDynamicCast(object, CDrawPolygon))
            polygon = found;
    ASSERT_NE(polygon, nullptr);
    EXPECT_TRUE(polygon->m_strLink.empty());
    EXPECT_EQ(polygon->m_nOutputFormat, 1) << "only the link was undone";

    // A drawn line: Insert Link, then Remove Link, one step each.
    CDrawLine* line = new CDrawLine(wxRect(400, 300, 151, 41));
    m_project->Add(m_item, line);
    // The line is put on the page directly and not drawn with a tool, so its view is set here by
    // hand. The undo check follows before any row is edited, so that the new line is not left to
    // be counted with the first edit.
    line->m_pView = m_view;
    m_item->m_Page.CheckPointIfChanged();
    m_view->Select(line, false);
    FlushIdle();
    EXPECT_EQ(m_frame->GetInspectorObject(), line);
    EditRow("drawline.ArrowEnd", wxVariant(1L));
    AnswerLink("https://example.com/");
    // Read after the arrow edit, so the two link commands are counted alone: before + 1 once the
    // link is inserted and before + 2 once it is removed.
    before = Steps();
    Command(ID_INSERT_LINK);
    EXPECT_EQ(line->m_strLink, "https://example.com/");
    EXPECT_EQ(Steps(), before + 1);
    // A new update event counts as disabled until a handler enables it. GetEnabled is therefore
    // true only if the canvas offers Remove Link for the selected line.
    wxUpdateUIEvent remove(ID_FORMAT_REMOVE_LINK);
    m_frame->GetCanvas()->OnUpdateFormatRemoveLink(remove);
    EXPECT_TRUE(remove.GetEnabled());
    m_project->Modify(false);
    Command(ID_FORMAT_REMOVE_LINK);
    line = wxDynamicCast(m_view->GetFirstSelected(), CDrawLine);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->m_strLink.empty());
    EXPECT_EQ(Steps(), before + 2);
    EXPECT_TRUE(m_project->IsModified());
    testutil::SaveScreenshot(m_frame, "drawing", "line-with-arrow");
}

TEST_F(DrawingInTheWindow, ALogoIsDraggedStyledAndShownAtEveryZoom)
{
    // Dragged out with the Logo tool: one step, its rows shown.
    m_item->m_Page.ClearUndo();
    m_item->m_Page.EnsureUndoBaseline();
    m_project->Modify(false);
    CBaseTool::g_toolType = CWebLogo::ToolId;
    Mouse(wxEVT_MOTION, wxPoint(100, 100));
    Mouse(wxEVT_LEFT_DOWN, wxPoint(100, 100));
    {
        // The motion is built here because Mouse would send it with the button up. One move
        // straight to the end is enough, with none in between.
        wxPoint to(450, 170);
        m_view->DocToClient(to);
        wxMouseEvent drag(wxEVT_MOTION);
        drag.SetEventObject(m_frame->GetCanvas());
        drag.SetPosition(to);
        drag.m_leftDown = true;
        m_frame->GetCanvas()->ProcessWindowEvent(drag);
    }
    Mouse(wxEVT_LEFT_UP, wxPoint(450, 170));
    FlushIdle();
    CWebLogo* logo = nullptr;
    for (CBriselObject* object : m_item->m_Page.m_arrObjects)
        if (CWebLogo* found = wxDynamicCast(object, CWebLogo))
            logo = found;
    ASSERT_NE(logo, nullptr);
    // The size is the plain difference between press and release, 450 - 100 by 170 - 100, with no
    // extra pixel for the last position.
    EXPECT_EQ(logo->m_rect, wxRect(100, 100, 350, 70));
    EXPECT_EQ(logo->m_strFontFamily, m_item->m_Page.m_strFontFamily) << "the page's default font";
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    ASSERT_EQ(m_frame->GetInspectorObject(), logo);
    CBaseTool::g_toolType = CBaseTool::SelectToolId;

    // Every border style, shadow and reflection, each background mode and
    // both output forms, each one step that marks the project modified.
    EditRow("logo.Text", wxVariant("Brisel Bakery"));
    EditRow("logo.BorderWidth", wxVariant(3L));
    for (long style = 1; style <= 4; ++style)
    {
        EditRow("logo.BorderStyle", wxVariant(style));
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "drawing", wxString::Format("logo-border-%ld", style));
    }
    EditRow("logo.EnableShadow", wxVariant(true));
    EditRow("logo.OffsetX", wxVariant(3L));
    EditRow("logo.OffsetY", wxVariant(3L));
    EditRow("logo.EnableReflection", wxVariant(true));
    EditRow("logo.VerticalAlignment", wxVariant(0L));
    // Each mode differs from the one before it, so each edit is a real change and makes its step.
    // Only mode 3 may show the PatternStyle row, and the other three check that it is hidden.
    for (long mode : {0L, 3L, 4L, 1L})
    {
        EditRow("logo.BackgroundMode", wxVariant(mode));
        EXPECT_EQ(Row("logo.PatternStyle")->IsVisible(), mode == 3);
    }
    EditRow("logo.OutputFormat", wxVariant(1L));
    // Setting the format to 1 and then back to 0 makes this the last step, which gives the undo
    // further down a value to return to: 1.
    EditRow("logo.OutputFormat", wxVariant(0L));
    logo = wxDynamicCast(m_frame->GetInspectorObject(), CWebLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_strText, "Brisel Bakery");
    EXPECT_EQ(logo->m_nLogoBorderStyle, 4);
    EXPECT_TRUE(logo->m_bShadowEnabled);
    EXPECT_TRUE(logo->m_bReflectionEnabled);

    // Drawn at 50, 100 and 200 percent.
    for (int zoom : {50, 100, 200})
    {
        // Zooming must not make an undo step. The undo after this loop still has to find the last
        // output format edit on top.
        m_view->SetZoomLevel(zoom);
        FlushIdle();
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "drawing", wxString::Format("logo-zoom-%d", zoom));
    }
    m_view->SetZoomLevel(100);
    FlushIdle();

    // Undo takes back the last row only.
    Command(ID_UNDO);
    // Searched for again after the undo. The format is back at 1 while the text from the first row
    // edit stays, which shows that one step was taken back and not the whole series.
    logo = nullptr;
    for (CBriselObject* object : m_item->m_Page.m_arrObjects)
        if (CWebLogo* found = wxDynamicCast(object, CWebLogo))
            logo = found;
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_nOutputFormat, 1);
    EXPECT_EQ(logo->m_strText, "Brisel Bakery");

    // Insert Link on the selected logo: one step.
    m_view->Select(logo, false);
    FlushIdle();
    AnswerLink("https://example.com/");
    const size_t linked = Steps();
    m_project->Modify(false);
    Command(ID_INSERT_LINK);
    logo = wxDynamicCast(m_view->GetFirstSelected(), CWebLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_strLink, "https://example.com/");
    EXPECT_EQ(Steps(), linked + 1);
    EXPECT_TRUE(m_project->IsModified());

    // Published as text: the checker and the browser find nothing wrong.
    testutil::CTempDir folder;
    drawingtest::WritePage(*m_item, folder.Path(), "index.html");
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", {logo->m_strID}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_NE(check.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*check.Find("index.html")));
    EXPECT_TRUE(sitecheck::ElementIsAt(*check.Find("index.html"), logo->m_strID, logo->m_rect.x, logo->m_rect.y,
                                       logo->m_rect.width, logo->m_rect.height));

    // In German: the rows carry their German labels and edit the logo as before.
    struct CEnglishAtTheEnd
    {
        // Runs on every way out of the test, including a failed assertion. The language setting is
        // global and would otherwise stay German for the tests that follow.
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // Stops here if the German catalogue did not load, since the label checks below would then
    // fail for that reason and say nothing about the rows.
    ASSERT_EQ(wxGetTranslation("Border Offset"), wxString::FromUTF8("Rahmenabstand"));
    // The logo is already the object shown, so selecting it again might leave the rows as they
    // are, with their English labels. Forgetting it first makes the inspector fill its rows anew.
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(logo, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), logo);
    // A row's name stays the same in every language and only its label is translated, so the
    // lookup and the edits below work unchanged.
    ASSERT_NE(Row("logo.BorderOffset"), nullptr);
    EXPECT_EQ(Row("logo.BorderOffset")->GetLabel(), wxString::FromUTF8("Rahmenabstand"));
    EXPECT_EQ(Row("logo.ImageStyle")->GetLabel(), wxString::FromUTF8("Bilddarstellung"));
    EditRow("logo.BorderOffset", wxVariant(4L));
    EditRow("logo.Text", wxVariant(wxString::FromUTF8("Bäckerei Brisel")));
    EXPECT_EQ(wxDynamicCast(m_frame->GetInspectorObject(), CWebLogo)->m_nBorderOffset, 4);
    m_frame->GetCanvas()->Refresh();
    m_frame->GetCanvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "drawing", "logo-rows-German");
}

// A logo whose project holds a size preset (no row sets one) keeps the
// preset's size whatever the mouse does to it; without a preset it takes the
// size dragged. Then every row of the logo edited in the inspector, each
// background mode showing its own rows: each edit is one undo step that marks
// the project modified and reaches the logo.
TEST_F(DrawingInTheWindow, ALogoKeepsItsSizePresetAndEveryRowIsEdited)
{
    // The gradients that come with the program, as the running program has them.
    struct CGradientsBack
    {
        // Copied when the object is created, which is before LoadGradients changes the program's
        // shared list. The destructor puts the copy back however the test ends.
        CArrayGradientColor saved = CBriselApp::GetGradients();
        ~CGradientsBack() { CBriselApp::GetGradients() = saved; }
    } gradientsBack;
    CBriselApp::LoadGradients();
    m_item->m_Page.ClearUndo();
    m_item->m_Page.EnsureUndoBaseline();
    m_project->Modify(false);
    CBaseTool::g_toolType = CWebLogo::ToolId;
    Drag(wxPoint(100, 100), wxPoint(450, 170));
    // With the Logo tool still active, the next drag would draw a second logo where this test
    // means to move the first one.
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    CWebLogo* logo = TheLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_rect, wxRect(100, 100, 350, 70));
    EXPECT_EQ(Steps(), 1u);
    // The object's number is kept because it identifies the logo across steps, even if a pointer
    // to it does not last.
    const int id = logo->m_nObjectID;

    // None of these sizes is the 350 by 70 just drawn, so the first move already shows that the
    // preset is applied and not merely kept.
    const struct
    {
        int preset;
        wxSize size;
    } presets[] = {{1, {468, 60}}, {2, {234, 60}}, {3, {392, 72}}};
    for (const auto& p : presets)
    {
        SCOPED_TRACE(p.preset);
        logo = TheLogo();
        ASSERT_NE(logo, nullptr);
        // Set straight on the object, so it makes no step by itself. The count for the move is
        // read after it.
        logo->m_nSizePreset = p.preset;
        m_view->Select(logo, false);
        FlushIdle();
        // Moved by its middle: it goes where it is dragged, at the preset's size.
        const wxPoint at = logo->m_rect.GetTopLeft();
        // The middle is well away from the handles at the edges, so the drag moves the logo and
        // does not resize it. In the first round that is (275, 135) for the logo at (100, 100).
        const wxPoint middle = at + wxPoint(logo->m_rect.width / 2, logo->m_rect.height / 2);
        size_t before = Steps();
        m_project->Modify(false);
        Drag(middle, middle + wxPoint(20, 10));
        logo = TheLogo();
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->m_nObjectID, id);
        // The position moves by the distance dragged while the size comes from the preset: the
        // first round gives (120, 110, 468, 60) and the second (140, 120, 234, 60).
        EXPECT_EQ(logo->m_rect, wxRect(at + wxPoint(20, 10), p.size));
        EXPECT_EQ(Steps(), before + 1);
        EXPECT_TRUE(m_project->IsModified());
        // The bottom-right handle dragged out: the size stays the preset's.
        m_view->Select(logo, false);
        FlushIdle();
        const wxRect placed = logo->m_rect;
        before = Steps();
        // GetRight and GetBottom give the last pixel inside, x + width - 1, which is where the
        // handle is gripped. For the first preset that is (587, 169), dragged to (647, 209).
        Drag(wxPoint(placed.GetRight(), placed.GetBottom()), wxPoint(placed.GetRight() + 60, placed.GetBottom() + 40));
        logo = TheLogo();
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->m_rect, placed);
        EXPECT_EQ(Steps(), before) << "nothing changed, no step";
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "drawing", wxString::Format("logo-size-preset-%d", p.preset));
    }
    // Without a preset the handle gives the size dragged, one step.
    logo = TheLogo();
    ASSERT_NE(logo, nullptr);
    logo->m_nSizePreset = 0;
    m_view->Select(logo, false);
    FlushIdle();
    const wxRect placed = logo->m_rect;
    size_t before = Steps();
    m_project->Modify(false);
    // The last preset left the logo at 392 by 72, so a drag of -92 and +8 has to give 300 by 80.
    Drag(wxPoint(placed.GetRight(), placed.GetBottom()), wxPoint(placed.GetRight() - 92, placed.GetBottom() + 8));
    logo = TheLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->m_rect, wxRect(placed.GetTopLeft(), wxSize(300, 80)));
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_TRUE(m_project->IsModified());

    // Every row.
    testutil::CTempDir dir;
    // The BackgroundImage row is given a real picture, so a small one in a single colour is
    // written. Its folder is declared in the test's own scope and outlasts every edit that names
    // the file.
    wxImage tile(8, 8);
    tile.SetRGB(wxRect(0, 0, 8, 8), 200, 30, 30);
    ASSERT_TRUE(tile.SaveFile(dir.File("tile.png"), wxBITMAP_TYPE_PNG));
    m_view->Select(logo, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), logo);
    auto colour = [](const wxColour& c) {
        wxVariant v;
        v << c;
        return v;
    };
    // The index of a choice row's entry.
    auto entry = [this](const char* name, const wxString& label) {
        // A choice row takes the index of an entry and not its text. A missing row and an unknown
        // label both give -1. For the size "36" the index goes in, and the logo must then hold 36,
        // not the index.
        wxPGProperty* row = Row(name);
        return row ? static_cast<long>(row->GetChoices().Index(label)) : -1L;
    };
    wxString otherFace;
    // Takes the first face that is not the logo's own, because choosing the current face again
    // would change nothing.
    if (wxPGProperty* faces = Row("logo.FontFamily"))
        for (unsigned i = 0; i < faces->GetChoices().GetCount() && otherFace.empty(); ++i)
            if (faces->GetChoices().GetLabel(i) != logo->m_strFontFamily)
                otherFace = faces->GetChoices().GetLabel(i);
    ASSERT_FALSE(otherFace.empty()) << "at least two faces installed";
    const wxString gradient = CBriselApp::GetGradients().GetCount() > 0 ? CBriselApp::GetGradients()[0].GetName() : "";
    ASSERT_FALSE(gradient.empty());
    // A gradient the project names but the list lacks, so that picking the
    // list's first one changes it.
    logo->m_strGradientName = "NotInTheList";

    // One edit and its proof: the row, the value given to it, and a test on the logo's own field
    // that tells whether the value arrived.
    struct SRowEdit
    {
        const char* row;
        wxVariant value;
        std::function<bool(const CWebLogo&)> done;
    };
    // The order matters, because each row has to be visible when its turn comes: the shadow rows
    // follow EnableShadow, and each background row follows the mode that shows it. GradientColor
    // and PatternColor both write m_colFill2, so they use different colours and neither check can
    // pass on the other's value.
    const std::vector<SRowEdit> edits = {
        {"logo.Text", wxVariant(wxString::FromUTF8("Bäckerei \"Brisel\" & Söhne")),
         [](const CWebLogo& l) { return l.m_strText == wxString::FromUTF8("Bäckerei \"Brisel\" & Söhne"); }},
        {"logo.TextColor", colour(wxColour(20, 40, 160)), [](const CWebLogo& l) { return l.m_colLogoText == wxColour(20, 40, 160); }},
        {"logo.Bold", wxVariant(true), [](const CWebLogo& l) { return l.m_bBold; }},
        {"logo.Italic", wxVariant(true), [](const CWebLogo& l) { return l.m_bItalic; }},
        {"logo.Underline", wxVariant(true), [](const CWebLogo& l) { return l.m_bUnderline; }},
        {"logo.FontFamily", wxVariant(entry("logo.FontFamily", otherFace)),
         [otherFace](const CWebLogo& l) { return l.m_strFontFamily == otherFace; }},
        {"logo.FontSize", wxVariant(entry("logo.FontSize", "36")), [](const CWebLogo& l) { return l.m_nFontSize == 36; }},
        {"logo.HorizontalAlignment", wxVariant(2L), [](const CWebLogo& l) { return l.m_nTextAlignH == 2; }},
        {"logo.VerticalAlignment", wxVariant(0L), [](const CWebLogo& l) { return l.m_nTextAlignV == 0; }},
        {"logo.HorizontalOffset", wxVariant(7L), [](const CWebLogo& l) { return l.m_nTextOffsetH == 7; }},
        {"logo.VerticalOffset", wxVariant(5L), [](const CWebLogo& l) { return l.m_nTextOffsetV == 5; }},
        {"logo.BorderColor", colour(wxColour(0, 120, 0)), [](const CWebLogo& l) { return l.m_colLogoBorder == wxColour(0, 120, 0); }},
        {"logo.BorderOffset", wxVariant(4L), [](const CWebLogo& l) { return l.m_nBorderOffset == 4; }},
        {"logo.BorderWidth", wxVariant(3L), [](const CWebLogo& l) { return l.m_nLogoBorderWidth == 3; }},
        {"logo.BorderStyle", wxVariant(1L), [](const CWebLogo& l) { return l.m_nLogoBorderStyle == 1; }},
        {"logo.BorderStyle", wxVariant(2L), [](const CWebLogo& l) { return l.m_nLogoBorderStyle == 2; }},
        {"logo.BorderStyle", wxVariant(3L), [](const CWebLogo& l) { return l.m_nLogoBorderStyle == 3; }},
        {"logo.BorderStyle", wxVariant(4L), [](const CWebLogo& l) { return l.m_nLogoBorderStyle == 4; }},
        {"logo.EnableShadow", wxVariant(true), [](const CWebLogo& l) { return l.m_bShadowEnabled; }},
        {"logo.Blur", wxVariant(6L), [](const CWebLogo& l) { return l.m_nLogoShadowBlur == 6; }},
        {"logo.OffsetX", wxVariant(-4L), [](const CWebLogo& l) { return l.m_nLogoShadowOffsetX == -4; }},
        {"logo.OffsetY", wxVariant(5L), [](const CWebLogo& l) { return l.m_nLogoShadowOffsetY == 5; }},
        {"logo.ShadowColor", colour(wxColour(90, 0, 90)), [](const CWebLogo& l) { return l.m_colShadow == wxColour(90, 0, 90); }},
        {"logo.ShadowOpacity", wxVariant(120L), [](const CWebLogo& l) { return l.m_nShadowOpacity == 120; }},
        {"logo.EnableReflection", wxVariant(true), [](const CWebLogo& l) { return l.m_bReflectionEnabled; }},
        {"logo.Reflection", wxVariant(40L), [](const CWebLogo& l) { return l.m_nReflectionAmount == 40; }},
        {"logo.ReflectionOffset", wxVariant(-3L), [](const CWebLogo& l) { return l.m_nReflectionOffset == -3; }},
        {"logo.OutputFormat", wxVariant(1L), [](const CWebLogo& l) { return l.m_nOutputFormat == 1; }},
        {"logo.OutputFormat", wxVariant(0L), [](const CWebLogo& l) { return l.m_nOutputFormat == 0; }},
        // Each background mode with the rows it shows.
        {"logo.BackgroundMode", wxVariant(0L), [](const CWebLogo& l) { return l.m_nBackgroundMode == 0; }},
        {"logo.BackgroundColor", colour(wxColour(250, 240, 200)), [](const CWebLogo& l) { return l.m_colFill == wxColour(250, 240, 200); }},
        {"logo.BackgroundMode", wxVariant(1L), [](const CWebLogo& l) { return l.m_nBackgroundMode == 1; }},
        {"logo.GradientColor", colour(wxColour(255, 160, 0)), [](const CWebLogo& l) { return l.m_colFill2 == wxColour(255, 160, 0); }},
        {"logo.GradientStyle", wxVariant(12L), [](const CWebLogo& l) { return l.m_nGradientStyle == 12; }},
        {"logo.BackgroundMode", wxVariant(3L), [](const CWebLogo& l) { return l.m_nBackgroundMode == 3; }},
        {"logo.PatternColor", colour(wxColour(0, 0, 200)), [](const CWebLogo& l) { return l.m_colFill2 == wxColour(0, 0, 200); }},
        {"logo.PatternStyle", wxVariant(5L), [](const CWebLogo& l) { return l.m_nLogoPatternStyle == 5; }},
        {"logo.BackgroundMode", wxVariant(2L), [](const CWebLogo& l) { return l.m_nBackgroundMode == 2; }},
        {"logo.BackgroundImage", wxVariant(dir.File("tile.png")),
         [&dir](const CWebLogo& l) { return l.m_strLogoImage == dir.File("tile.png"); }},
        {"logo.ImageStyle", wxVariant(1L), [](const CWebLogo& l) { return l.m_nImageStyle == 1; }},
        {"logo.BackgroundMode", wxVariant(4L), [](const CWebLogo& l) { return l.m_nBackgroundMode == 4; }},
        {"logo.GradientName", wxVariant(0L), [gradient](const CWebLogo& l) { return l.m_strGradientName == gradient; }},
    };
    // A set, because some rows are edited more than once: BorderStyle four times, BackgroundMode
    // five times and OutputFormat twice. The 42 edits cover 34 different rows.
    std::set<wxString> edited;
    for (const SRowEdit& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        ASSERT_NE(Row(edit.row), nullptr);
        // The edit addresses the row directly and does not depend on its being shown, so
        // visibility is checked separately and before the edit can change it.
        EXPECT_TRUE(Row(edit.row)->IsVisible()) << "a row the user can see";
        EditRow(edit.row, edit.value);
        logo = wxDynamicCast(m_frame->GetInspectorObject(), CWebLogo);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->m_nObjectID, id);
        EXPECT_TRUE(edit.done(*logo));
        edited.insert(edit.row);
        // Cuts off the five characters of "logo.", so "logo.BorderStyle" becomes "BorderStyle" for
        // the comparison and for the picture's name.
        const wxString name = wxString(edit.row).Mid(5);
        if (name == "BorderStyle" || name == "BackgroundMode" || name == "EnableReflection" || name == "EnableShadow")
        {
            m_frame->GetCanvas()->Refresh();
            m_frame->GetCanvas()->Update();
            FlushIdle();
            // The value is part of the name, so the pictures of a row edited several times do not
            // overwrite each other.
            testutil::SaveScreenshot(m_frame, "drawing",
                                     wxString::Format("logo-row-%s-%s", name, edit.value.MakeString()));
        }
    }
    // The walk left no row of the logo out.
    wxPropertyGridPage* page = m_frame->GetPropertyInspector()->GetPropertiesPage();
    size_t rows = 0;
    // Iterates over hidden rows too. At this point the logo is in background mode 4, so the rows
    // that belong to the other modes are not visible and would otherwise escape the count.
    for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
    {
        wxPGProperty* row = *it;
        if (!row->IsCategory() && row->GetName().StartsWith("logo."))
        {
            EXPECT_TRUE(edited.count(row->GetName())) << row->GetName();
            ++rows;
        }
    }
    // The loop finds rows that no edit covered, and the equal counts rule out an edited name that
    // is not a row on the page. Together they show that both sets are the same.
    EXPECT_EQ(rows, edited.size());
    // The last edit is undone alone.
    Command(ID_UNDO);
    logo = TheLogo();
    ASSERT_NE(logo, nullptr);
    // The name was put into the object without a step of its own, yet it has to come back from the
    // snapshot before the last edit. Mode 4 and the image style come from earlier steps and must
    // stay.
    EXPECT_EQ(logo->m_strGradientName, "NotInTheList");
    EXPECT_EQ(logo->m_nBackgroundMode, 4);
    EXPECT_EQ(logo->m_nImageStyle, 1);
}
