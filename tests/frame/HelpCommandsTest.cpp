// Which help document opens for the interface language and a selected
// extension, and that documents and addresses go through the launcher.
#include <gtest/gtest.h>

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "frame/HelpCommands.h"
#include "app/BrowserLauncher.h"

#include <wx/filename.h>

namespace
{
// Checks which help file is picked and what is handed to the launcher, without starting a program.
// A recorder installs itself as the launcher while it lives and notes each request as "browser" or
// "document" plus its target. The tests fill a temporary resources folder with one-byte files;
// HelpDocumentPath and HelpGuidePath get that folder as an argument, while OnHelp is led to it by
// BRISEL_RESOURCES_DIR, which must be set before the call.
class CRecorder : public CBrowserLauncher
{
public:
    CRecorder() { CBrowserLauncher::Install(this); }
    // Takes the pointer out again, so that no later call reaches a destroyed recorder.
    ~CRecorder() override { CBrowserLauncher::Install(nullptr); }
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_opened.push_back("browser " + address);
        // Reports success, so the caller sees a browser that started.
        return true;
    }
    bool OpenDocument(const wxString& path) override
    {
        m_opened.push_back("document " + path);
        return true;
    }
    std::vector<wxString> m_opened;
};

// Makes the parent folders too, so "/de/Brisel.mo" needs no separate step. One byte is enough, as
// these tests look at which path is chosen and not at the content.
void Touch(const wxString& path)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(testutil::WriteFileBytes(path, {'%'}));
}
} // namespace

TEST(HelpCommands, HelpDocumentFollowsTheLanguage)
{
    testutil::CTempDir resources, user;
    const wxString r = resources.Path();
    Touch(r + "/Brisel.pdf");
    Touch(r + "/de/Brisel.mo");
    Touch(r + "/de/Brisel.pdf");
    Touch(r + "/fr/Brisel.mo");   // catalogue, no document
    Touch(r + "/es/Brisel.pdf");  // document, no catalogue: passed over
    // A catalogue in a folder that is not named after a language must not disturb the choice.
    Touch(r + "/notalanguage/Brisel.mo");
    Touch(user.Path() + "/extensions/clock.pdf");

    // "German" and "german" give the same document, so case does not count. For an extension its
    // file name decides: /somewhere/clock.ext leads to extensions/clock.pdf in the user folder,
    // while weather.ext has no document there and falls back to the German one.
    struct
    {
        const char* language;
        const char* extension;
        wxString expected;
    } cases[] = {
        {"English", "", r + "/Brisel.pdf"},
        {"German", "", r + "/de/Brisel.pdf"},
        {"german", "", r + "/de/Brisel.pdf"},
        {"French", "", r + "/Brisel.pdf"},
        {"Spanish", "", r + "/Brisel.pdf"},
        {"English", "/somewhere/clock.ext", user.Path() + "/extensions/clock.pdf"},
        {"German", "/somewhere/weather.ext", r + "/de/Brisel.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHelpCommands::HelpDocumentPath(r, c.language, user.Path(), c.extension), c.expected)
            << c.language << " " << c.extension;
}

TEST(HelpCommands, DocumentsAndAddressesGoThroughTheLauncher)
{
    CRecorder launcher;
    testutil::CTempDir resources;
    wxString previous;
    // Remembers whether the variable was set at all, since an unset one has to be removed
    // afterwards and not left empty.
    const bool had = wxGetEnv("BRISEL_RESOURCES_DIR", &previous);
    wxSetEnv("BRISEL_RESOURCES_DIR", resources.Path());

    // A missing document is reported, nothing is launched.
    std::vector<wxString> reports;
    // The folder is still empty, with neither guide nor PDF, so the call fails with one report.
    EXPECT_FALSE(CHelpCommands::OnHelp("English", "", [&](const wxString& m) { reports.push_back(m); }));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(launcher.m_opened.empty());

    // With the PDF there but no HTML guide, OnHelp opens the PDF as a document.
    Touch(resources.File("Brisel.pdf"));
    EXPECT_TRUE(CHelpCommands::OnHelp("English", "", [&](const wxString& m) { reports.push_back(m); }));
    EXPECT_TRUE(CHelpCommands::OnHelpOnlineSupport());
    EXPECT_TRUE(CHelpCommands::OnHelpVisitWebsite());
    ASSERT_EQ(launcher.m_opened.size(), 3u);
    EXPECT_EQ(launcher.m_opened[0], "document " + resources.File("Brisel.pdf"));
    EXPECT_EQ(launcher.m_opened[1], wxString("browser ") + CHelpCommands::SupportForumAddress);
    EXPECT_EQ(launcher.m_opened[2], wxString("browser ") + CHelpCommands::WebSiteAddress);
    // Still the one report from the failed call: the successful ones added none.
    EXPECT_EQ(reports.size(), 1u);

    if (had)
        wxSetEnv("BRISEL_RESOURCES_DIR", previous);
    else
        wxUnsetEnv("BRISEL_RESOURCES_DIR");

    const wxAboutDialogInfo info = CHelpCommands::AboutInfo();
    EXPECT_EQ(info.GetName(), "Brisel");
    EXPECT_EQ(info.GetWebSiteURL(), CHelpCommands::WebSiteAddress);
    EXPECT_FALSE(info.GetLicence().empty());
}

// The HTML guide follows the language as the printed one does, opens in the
// browser, and gives way to an extension's own document.
TEST(HelpCommands, TheGuideOpensInTheBrowser)
{
    CRecorder launcher;
    testutil::CTempDir resources;
    const wxString r = resources.Path();
    // The PDF lies beside the guide to show that the guide is preferred when both exist.
    Touch(r + "/Brisel.pdf");
    Touch(r + "/help/index.html");
    Touch(r + "/de/Brisel.mo");
    Touch(r + "/de/help/index.html");
    Touch(r + "/fr/Brisel.mo");  // catalogue, no guide
    // A French PDF without a French guide: the expected result is the guide in the main folder,
    // not this PDF.
    Touch(r + "/fr/Brisel.pdf");
    // OnHelp takes no user folder, so the file goes into the program's own one and is removed at
    // the end.
    Touch(CBriselApp::GetUserDataFolder() + "/extensions/clock.pdf");
    wxString previous;
    const bool had = wxGetEnv("BRISEL_RESOURCES_DIR", &previous);
    wxSetEnv("BRISEL_RESOURCES_DIR", r);
    auto url = [](const wxString& path) { return "browser " + wxFileName::FileNameToURL(wxFileName(path)); };

    // The two expected values differ for clock.ext: HelpGuidePath knows nothing of extensions and
    // still names the guide, while OnHelp opens the extension's PDF.
    struct
    {
        const char* language;
        const char* extension;
        wxString guide;
        wxString opened;
    } cases[] = {
        {"English", "", r + "/help/index.html", url(r + "/help/index.html")},
        {"German", "", r + "/de/help/index.html", url(r + "/de/help/index.html")},
        {"French", "", r + "/help/index.html", url(r + "/help/index.html")},
        {"English", "/somewhere/clock.ext", r + "/help/index.html",
         "document " + CBriselApp::GetUserDataFolder() + "/extensions/clock.pdf"},
        {"English", "/somewhere/weather.ext", r + "/help/index.html", url(r + "/help/index.html")},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CHelpCommands::HelpGuidePath(r, c.language), c.guide) << c.language;
        // Emptied for each case, so that exactly one request must come from the call below.
        launcher.m_opened.clear();
        std::vector<wxString> reports;
        EXPECT_TRUE(CHelpCommands::OnHelp(c.language, c.extension, [&](const wxString& m) { reports.push_back(m); }))
            << c.language << " " << c.extension;
        EXPECT_TRUE(reports.empty()) << c.language << " " << c.extension;
        ASSERT_EQ(launcher.m_opened.size(), 1u) << c.language << " " << c.extension;
        EXPECT_EQ(launcher.m_opened[0], c.opened) << c.language << " " << c.extension;
    }
    wxRemoveFile(CBriselApp::GetUserDataFolder() + "/extensions/clock.pdf");
    if (had)
        wxSetEnv("BRISEL_RESOURCES_DIR", previous);
    else
        wxUnsetEnv("BRISEL_RESOURCES_DIR");
}
