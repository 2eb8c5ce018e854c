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
#include "model/LinkForm.h"
#include "commands/CommandIds.h"
#include "html/HtmlGenerator.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/drawing/WebLogo.h"
#include "DrawingSite.h"

#include <wx/choice.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/propgrid/propgrid.h>

class DrawingInTheWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_bShowOutlines = false;
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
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
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        MainFrameSite::TearDown();
    }

    wxPGProperty* Row(const char* name)
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    size_t Steps() const
    {
        const size_t snapshots = m_item->m_Page.m_arrUndo.size();
        return snapshots > 0 ? snapshots - 1 : 0;
    }
    void Mouse(wxEventType type, wxPoint page)
    {
        m_view->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    void Click(wxPoint page)
    {
        Mouse(wxEVT_MOTION, page);
        Mouse(wxEVT_LEFT_DOWN, page);
        Mouse(wxEVT_LEFT_UP, page);
        FlushIdle();
    }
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
        SCOPED_TRACE(name);
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        const size_t before = Steps();
        m_project->Modify(false);
        ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, value));
        FlushIdle();
        EXPECT_EQ(Steps(), before + 1);
        EXPECT_TRUE(m_project->IsModified());
    }
    // Answers the link dialog with a page of the site in the same window.
    void AnswerLink(const wxString& address)
    {
        m_answer = [address](wxDialog& dialog) {
            auto* link = dynamic_cast<CLinkDlg*>(&dialog);
            if (!link)
                return static_cast<int>(wxID_CANCEL);
            link->m_pLinkType->SetSelection(CLinkForm::TypeWebSite);
            link->OnSelchangeType();
            link->m_pUrl->ChangeValue(address);
            return static_cast<int>(wxID_OK);
        };
    }

    CBriselDoc* m_project = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
};

TEST_F(DrawingInTheWindow, APolygonIsDrawnFilledLinkedAndPublished)
{
    // Drawn click by click and closed on its first point: one step.
    m_item->m_Page.ClearUndo();
    m_item->m_Page.EnsureUndoBaseline();
    m_project->Modify(false);
    CBaseTool::g_toolType = CBaseTool::FirstPolyToolId;
    const wxPoint points[] = {{100, 100}, {300, 100}, {300, 220}, {100, 220}};
    for (const wxPoint& p : points)
        Click(p);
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
    EditRow("polygon.GradientColor", [] { wxVariant v; v << wxColour(0, 90, 200); return v; }());
    EditRow("polygon.BackgroundMode", wxVariant(1L));
    EXPECT_TRUE(Row("polygon.GradientStyle")->IsVisible());
    EditRow("polygon.GradientStyle", wxVariant(12L));
    EditRow("polygon.OutputFormat", wxVariant(1L));
    EXPECT_EQ(polygon->m_nBackgroundMode, 1);
    EXPECT_EQ(polygon->m_nGradientStyle, 12);
    EXPECT_EQ(polygon->m_nOutputFormat, 1);
    EXPECT_EQ(m_frame->GetInspectorObject(), polygon) << "the rows stay the polygon's";

    // Insert Link: one step; undo takes it back, redo gives it again.
    AnswerLink("next.html");
    size_t before = Steps();
    m_project->Modify(false);
    Command(ID_INSERT_LINK);
    polygon = wxDynamicCast(m_view->GetFirstSelected(), CDrawPolygon);
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->m_strLink, "next.html");
    EXPECT_EQ(Steps(), before + 1);
    EXPECT_TRUE(m_project->IsModified());
    m_frame->GetCanvas()->Refresh();
    m_frame->GetCanvas()->Update();
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "drawing", "polygon-with-gradient-and-link");

    // The page published, the drawing checked and its link followed.
    testutil::CTempDir folder;
    drawingtest::WritePage(*m_item, folder.Path(), "index.html");
    CHtmlGenerator::SaveFile(folder.Path() + "/next.html",
                             "<!doctype html>\r\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Next</title>"
                             "</head><body><p>Next</p></body></html>\r\n",
                             false);
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const wxString id = polygon->m_strID;
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", {id}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_NE(check.Find("index.html"), nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*check.Find("index.html")));
    EXPECT_TRUE(sitecheck::ElementIsAt(*check.Find("index.html"), id, polygon->m_rect.x, polygon->m_rect.y,
                                       polygon->m_rect.width, polygon->m_rect.height));
    std::vector<wxString> captured;
    wxString error;
    ASSERT_TRUE(sitecheck::CaptureElements(folder.Path() + "/index.html", folder.Path(), {id}, captured, error))
        << error.utf8_string();
    wxImage drawn;
    ASSERT_TRUE(drawn.LoadFile(folder.Path() + "/" + id + ".png", wxBITMAP_TYPE_PNG));
    const wxPoint centre(drawn.GetWidth() / 2, drawn.GetHeight() / 2);
    EXPECT_NEAR(drawn.GetRed(centre.x, centre.y), 255, 30) << "the first colour in the middle";
    EXPECT_NEAR(drawn.GetBlue(centre.x, centre.y), 0, 40);
    EXPECT_GT(drawn.GetBlue(4, 4), 100) << "the second colour towards the corners";
    wxArrayString lines;
    ASSERT_TRUE(sitecheck::RunTool("follow-links.js", {folder.Path(), "index.html"}, lines, error)) << error.utf8_string();
    EXPECT_TRUE(lines.Index("LINK\tnext.html\t200\t/next.html") != wxNOT_FOUND) << wxJoin(lines, '\n').utf8_string();

    Command(ID_UNDO);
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
    line->m_pView = m_view;
    m_item->m_Page.CheckPointIfChanged();
    m_view->Select(line, false);
    FlushIdle();
    EXPECT_EQ(m_frame->GetInspectorObject(), line);
    EditRow("drawline.ArrowEnd", wxVariant(1L));
    AnswerLink("https://example.com/");
    before = Steps();
    Command(ID_INSERT_LINK);
    EXPECT_EQ(line->m_strLink, "https://example.com/");
    EXPECT_EQ(Steps(), before + 1);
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
    for (long mode : {0L, 3L, 4L, 1L})
    {
        EditRow("logo.BackgroundMode", wxVariant(mode));
        EXPECT_EQ(Row("logo.PatternStyle")->IsVisible(), mode == 3);
    }
    EditRow("logo.OutputFormat", wxVariant(1L));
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
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    ASSERT_EQ(wxGetTranslation("Border Offset"), wxString::FromUTF8("Rahmenabstand"));
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(logo, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), logo);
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
