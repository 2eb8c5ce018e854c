// F1 in the real main window opens the user guide that the build makes in
// the web browser: the HTML guide is there with its pictures, no message
// says that it is missing, and the printed guide beside it holds the same
// chapters.
#include "tests/walks/MainFrameTestSite.h"

#include "app/BrowserLauncher.h"
#include "core/Resources.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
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

class HelpGuide : public MainFrameSite
{
};
} // namespace

TEST_F(HelpGuide, F1OpensTheGuideWithItsChapters)
{
    CDocumentRecorder launcher;
    OpenFrame();
    m_frame->Raise();
    FlushIdle();
    const wxRect frame = m_frame->GetScreenRect();
    wxUIActionSimulator sim;
    // A display without a window manager gives the keyboard to the window
    // under the pointer.
    sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
    FlushIdle();
    sim.Char(WXK_F1);
    wxStopWatch watch;
    while (launcher.m_opened.empty() && m_dialogsShown == 0 && watch.Time() < 5000)
    {
        FlushIdle();
        wxMilliSleep(20);
    }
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
    for (const char* picture : {"new-project.png", "objects-inserted.png", "toolbox.png", "pages.png", "form.png",
                                "preferences-publish.png"})
    {
        EXPECT_NE(wxString::npos, html.find(wxString("images/") + picture)) << picture;
        EXPECT_TRUE(wxFileExists(GetResourcesFolder() + "/help/images/" + picture)) << picture;
    }
}
