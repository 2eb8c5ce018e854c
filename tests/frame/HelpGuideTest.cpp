// F1 in the real main window opens the user guide that the build makes in
// the web browser: the HTML guide is there with its pictures, no message
// says that it is missing, and the printed guide beside it holds the same
// chapters.
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "app/BrowserLauncher.h"
#include "canvas/BriselView.h"
#include "controls/ToolBox.h"
#include "core/Resources.h"
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "objects/KindRegistry.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/msgdlg.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace
{
class CDocumentRecorder : public CBrowserLauncher
{
public:
    CDocumentRecorder() { CBrowserLauncher::Install(this); }
    ~CDocumentRecorder() override { CBrowserLauncher::Install(nullptr); }
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_opened.push_back("browser " + address);
        return true;
    }
    bool OpenDocument(const wxString& path) override
    {
        m_opened.push_back("document " + path);
        return true;
    }
    std::vector<wxString> m_opened;
};

// The text of a PDF file as poppler's pdftotext reads it.
wxString PdfText(const wxString& path)
{
    const std::string command = "pdftotext -enc UTF-8 '" + path.ToStdString() + "' - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return wxString();
    std::string text;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        text.append(buffer, read);
    pclose(pipe);
    return wxString::FromUTF8(text);
}

const char* const kChapters[] = {"Getting started", "The canvas", "Objects", "Pages and master pages", "Styles",
                                 "Forms", "Previewing and publishing", "Preferences"};

// The guide's HTML as the build installs it.
wxString GuideHtml()
{
    wxString html;
    wxFFile page(GetResourcesFolder() + "/help/index.html", "rb");
    if (page.IsOpened())
        page.ReadAll(&html, wxConvUTF8);
    return html;
}

// The name a toolbox group's section and picture go by: "Drawing Tools"
// is "drawing-tools".
wxString GroupSlug(const wxString& label)
{
    wxString slug;
    for (wxUniChar c : label.Lower())
        slug += wxIsalnum(c) ? c : wxUniChar('-');
    return slug;
}

class HelpGuide : public MainFrameSite
{
protected:
    // Presses F1 over the window and waits until something is opened or a
    // message is shown.
    void PressF1(const std::function<bool()>& done)
    {
        m_frame->Raise();
        FlushIdle();
        const wxRect frame = m_frame->GetScreenRect();
        wxUIActionSimulator sim;
        // A display without a window manager gives the keyboard to the
        // window under the pointer.
        sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
        FlushIdle();
        sim.Char(WXK_F1);
        wxStopWatch watch;
        while (!done() && m_dialogsShown == 0 && watch.Time() < 5000)
        {
            FlushIdle();
            wxMilliSleep(20);
        }
    }

    // The toolbox with only group open, from its top down to the group's
    // last tool, saved under build/artifacts/help/ (make help-pictures
    // copies these pictures into the guide).
    void ShootGroup(wxToolBox* toolbox, const wxString& group, const wxString& name)
    {
        for (EKindGroup other : CKindRegistry::ToolBoxGroups())
        {
            const wxString label = wxGetTranslation(CKindRegistry::GroupLabel(other));
            toolbox->Expand(label, label == group);
        }
        toolbox->ScrollToRow(0);
        toolbox->Refresh();
        toolbox->Update();
        FlushIdle();
        wxToolBoxGroup* shown = toolbox->GetGroup(group);
        ASSERT_NE(shown, nullptr) << group;
        ASSERT_GT(shown->GetItemCount(), 0u) << group;
        const wxRect last = toolbox->GetItemRect(size_t(shown->GetHeaderRow()) + shown->GetItemCount());
        ASSERT_FALSE(last.IsEmpty()) << group << " does not fit in the toolbox";
        const wxSize size(toolbox->GetClientSize().x, last.GetBottom() + 4);
        wxBitmap bitmap(size);
        {
            wxClientDC screen(toolbox);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/help";
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(folder + "/" + name, wxBITMAP_TYPE_PNG)) << name;
    }
};
} // namespace

TEST_F(HelpGuide, F1OpensTheGuideWithItsChapters)
{
    CDocumentRecorder launcher;
    OpenFrame();
    PressF1([&] { return !launcher.m_opened.empty(); });
    EXPECT_EQ(0, m_dialogsShown) << "a message was shown: " << m_lastDialogTitle;
    const wxString guide = GetResourcesFolder() + "/help/index.html";
    ASSERT_EQ(1u, launcher.m_opened.size());
    EXPECT_EQ("browser " + wxFileName::FileNameToURL(wxFileName(guide)), launcher.m_opened[0]);

    const wxString document = GetResourcesFolder() + "/Brisel.pdf";
    // The document is the guide: a PDF holding every chapter.
    wxFFile file(document, "rb");
    ASSERT_TRUE(file.IsOpened());
    char head[5] = {};
    ASSERT_EQ(4u, file.Read(head, 4));
    EXPECT_STREQ("%PDF", head);
    const wxString text = PdfText(document);
    ASSERT_FALSE(text.empty()) << "pdftotext reads the document";
    EXPECT_NE(wxString::npos, text.find("Brisel Help"));
    for (const char* chapter : kChapters)
        EXPECT_NE(wxString::npos, text.find(chapter)) << chapter;
    // Greyed kinds are not described as working.
    EXPECT_NE(wxString::npos, text.find("cannot be inserted"));

    // The same text as HTML, with its pictures.
    wxString html;
    wxFFile page(guide, "rb");
    ASSERT_TRUE(page.IsOpened());
    ASSERT_TRUE(page.ReadAll(&html, wxConvUTF8));
    for (const char* chapter : kChapters)
        EXPECT_NE(wxString::npos, html.find(chapter)) << chapter;
    // The guide is valid HTML.
    const sitecheck::CValidation validation =
        sitecheck::ValidateHtml(GetResourcesFolder() + "/help", {"index.html"}, true);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_strType << " at line " << message.m_nLine << ": " << message.m_strText;
    for (const char* picture : {"new-project.png", "objects-inserted.png", "toolbox.png", "pages.png", "form.png",
                                "preferences-publish.png"})
    {
        EXPECT_NE(wxString::npos, html.find(wxString("images/") + picture)) << picture;
        EXPECT_TRUE(wxFileExists(GetResourcesFolder() + "/help/images/" + picture)) << picture;
    }
}

// F1 shows the guide in the browser the user set up for previews, as the
// preview does; when neither that browser nor the default one starts, a
// message says so.
TEST_F(HelpGuide, F1OpensTheGuideInTheBrowserChosenForPreviews)
{
    class CProgramRecorder : public CDocumentRecorder
    {
    public:
        bool StartProgram(const std::vector<wxString>& argv) override
        {
            m_started.push_back(argv);
            return m_bStarts;
        }
        bool OpenInDefaultBrowser(const wxString& address) override
        {
            CDocumentRecorder::OpenInDefaultBrowser(address);
            return m_bStarts;
        }
        std::vector<std::vector<wxString>> m_started;
        bool m_bStarts = true;
    };
    ASSERT_TRUE(CBriselApp::StorePreviewBrowsers({{"Chromium", "chromium --incognito"}}));
    const wxString guide = wxFileName::FileNameToURL(wxFileName(GetResourcesFolder() + "/help/index.html"));
    struct Case
    {
        bool starts;
        int messages;
    };
    OpenFrame();
    for (const Case& c : {Case{true, 0}, Case{false, 1}})
    {
        SCOPED_TRACE(c.starts);
        CProgramRecorder launcher;
        launcher.m_bStarts = c.starts;
        wxString message;
        m_dialogsShown = 0;
        m_answer = [&](wxDialog& dialog) {
            if (auto* box = wxDynamicCast(&dialog, wxMessageDialog))
                message = box->GetMessage();
            return static_cast<int>(wxID_OK);
        };
        PressF1([&] { return c.starts ? !launcher.m_started.empty() : m_dialogsShown > 0; });
        testutil::SaveScreenshot(m_frame, "help", c.starts ? "f1-preview-browser" : "f1-no-browser");
        ASSERT_FALSE(launcher.m_started.empty());
        EXPECT_EQ(launcher.m_started[0], (std::vector<wxString>{"chromium", "--incognito", guide}));
        EXPECT_EQ(m_dialogsShown, c.messages) << m_lastDialogTitle;
        if (!c.starts)
        {
            EXPECT_NE(message.Find("Chromium"), wxNOT_FOUND) << message;
            EXPECT_NE(message.Find("index.html"), wxNOT_FOUND) << message;
        }
        else
            EXPECT_TRUE(launcher.m_opened.empty());
    }
    m_answer = nullptr;
}

// The guide has a section for each group of the toolbox that names every
// tool of the group and shows the group's picture: the toolbox with that
// group open, taken here from the main window.
TEST_F(HelpGuide, EveryToolboxGroupHasItsSectionAndPicture)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    m_manager->SetMaxDocsOpen(1);
    OpenFrame();
    m_frame->SetSize(0, 0, 1200, 1000);
    FlushIdle();
    // The tools as a site shows them: offered ones enabled.
    struct CCloseProjects
    {
        wxDocManager* manager;
        ~CCloseProjects()
        {
            for (wxDocument* doc : manager->GetDocumentsVector())
                doc->Modify(false);
            manager->CloseDocuments(true);
        }
    } closeProjects{m_manager};
    ASSERT_NE(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
    FlushIdle();
    wxToolBox* toolbox = m_frame->GetToolBox();
    ASSERT_NE(toolbox, nullptr);
    const wxString html = GuideHtml();
    ASSERT_FALSE(html.empty());
    const std::vector<EKindGroup>& groups = CKindRegistry::ToolBoxGroups();
    ASSERT_FALSE(groups.empty());
    for (EKindGroup group : groups)
    {
        const wxString label = CKindRegistry::GroupLabel(group);
        const wxString slug = GroupSlug(label);
        const wxString picture = "toolbox-" + slug + ".png";
        ShootGroup(toolbox, label, picture);

        // The section: its heading, its picture and the names of its tools,
        // before the next heading of its level.
        const wxString heading = "<h3 id=\"group-" + slug + "\">" + label + "</h3>";
        const size_t start = html.find(heading);
        if (start == wxString::npos)
        {
            ADD_FAILURE() << "the guide has no section " << heading;
            continue;
        }
        const size_t end = html.find("<h", start + heading.length());
        const wxString section = html.substr(start, end == wxString::npos ? wxString::npos : end - start);
        EXPECT_NE(wxString::npos, section.find("src=\"images/" + picture + "\"")) << label;
        EXPECT_TRUE(wxFileExists(GetResourcesFolder() + "/help/images/" + picture)) << picture;
        for (const CKindDescriptor* kind : CKindRegistry::InToolBox(group))
        {
            wxString name = kind->label;
            name.Replace("&", "&amp;");
            EXPECT_NE(wxString::npos, section.find("<b>" + name + "</b>")) << label << ": " << kind->label;
        }
    }
}

// Where the desktop's opener finds no browser for the guide (it ends with a
// failure status, as xdg-open does), F1 says so in the window.
TEST_F(HelpGuide, F1WhereNoBrowserOpensTheGuideSaysSo)
{
    const testutil::CFailingOpener opener;
    ASSERT_TRUE(opener.IsOk());
    wxString shown;
    m_answer = [&shown](wxDialog& dialog) {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
            shown = message->GetMessage();
        return static_cast<int>(wxID_OK);
    };
    OpenFrame();
    // The opener ends on its own a moment after it was started.
    PressF1([] { return false; });
    ASSERT_EQ(1, m_dialogsShown);
    const wxString guide = wxFileName::FileNameToURL(wxFileName(GetResourcesFolder() + "/help/index.html"));
    EXPECT_EQ("No web browser could open \"" + guide + "\".", shown);
}
