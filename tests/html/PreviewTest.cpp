// Preview in a browser: which pages are generated into the preview folder,
// which file is opened, how a configured browser is started (an argument
// vector, the address one argument), and the preview folder itself.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "core/FileHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <sys/stat.h>

using namespace gentest;
using namespace sitefixture;
using namespace siteops;

namespace
{
// Ids handed to PreviewInBrowser. The first one ends in the launcher's default list; FirstBrowser
// + n takes its command from the setting /Preview/Browser<n>/Command, so 12158 reads Browser2.
const int DefaultBrowser = 12155;
const int FirstBrowser = 12156;

// The preview folder of a preview that opened path: the site root, found
// from the depth of the page's folder.
wxString PreviewRoot(const wxString& path, int depth)
{
    // GetPath leaves out the file name, so depth counts just the folders between the root and the
    // page. With depth 1, "/tmp/p/my docs/my page.html" loses "my docs" and gives "/tmp/p"; a page
    // at the top of the site needs depth 0.
    wxFileName name(path);
    for (int i = 0; i < depth; ++i)
        name.RemoveLastDir();
    return name.GetPath();
}

// Removes a preview folder after a test.
class CPreviewCleanup
{
public:
    // Cleaning up in a destructor also covers a test that a failed ASSERT leaves early, for the
    // folders added by then.
    ~CPreviewCleanup()
    {
        // The list may still name a folder that the test has already seen removed.
        for (const wxString& folder : m_arrFolders)
            RecursiveEmptyDirectory(folder);
    }
    void Add(const wxString& folder) { m_arrFolders.push_back(folder); }

private:
    std::vector<wxString> m_arrFolders;
};

// A small site with a page at the top, a folder, a page in that folder and a page below that page.
// A page makes no folder of its own, so the last one is written as "my docs/cart.html" beside its
// parent, and both lie one level below the preview root.
struct CPreviewSite
{
    CPreviewSite()
    {
        m_pIndex = AddPage(m_doc, nullptr, "index", 1);
        AddBox(m_doc, m_pIndex, "Intro", wxRect(10, 10, 100, 50));
        m_pFolder = AddFolder(m_doc, nullptr, "my docs", 2);
        // The spaces in the folder and page names make the file path and its address differ: "my
        // docs" on disk is "my%20docs" in the URL.
        m_pPage = AddPage(m_doc, m_pFolder, "my page", 3);
        m_pChild = AddPage(m_doc, m_pPage, "cart", 4);
        AddBox(m_doc, m_pChild, "Cart", wxRect(10, 10, 100, 50));
    }
    CBriselDoc m_doc;
    CBriselPageItem* m_pIndex;
    CBriselPageItem* m_pFolder;
    CBriselPageItem* m_pPage;
    CBriselPageItem* m_pChild;
};
} // namespace

TEST(Preview, CurrentPageIsGeneratedAndOpenedEvenWhenKeptOutOfPublishing)
{
    CSettingsGuard settings;
    // Scope 0 generates the current page alone, scope 1 the whole site.
    GetAppSettings().m_nPreviewScope = 0;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    CPreviewSite site;
    // The flag keeps the page out of publishing; a preview has to generate it all the same and
    // leave the flag set, which is checked at the end.
    site.m_pIndex->m_Page.m_bDoNotPublish = true;

    wxString path;
    wxString error;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, path, error)) << error;
    cleanup.Add(PreviewRoot(path, 0));
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_EQ(wxFileName(path).GetFullName(), "index.html");
    ASSERT_EQ(launcher.m_arrDefault.size(), 1u);
    EXPECT_EQ(launcher.m_arrDefault[0], wxFileName::FileNameToURL(path));
    EXPECT_TRUE(launcher.m_arrDefault[0].StartsWith("file:///"));
    EXPECT_TRUE(launcher.m_arrStarted.empty());
    EXPECT_TRUE(site.m_pIndex->m_Page.m_bDoNotPublish);
    // Only the current page is generated.
    EXPECT_FALSE(wxDirExists(wxFileName(PreviewRoot(path, 0), "my docs").GetFullPath()));
}

TEST(Preview, PhpPagesAreOpenedUnderTheNameTheyAreWrittenWith)
{
    struct SCase
    {
        const char* name;
        bool removePhp;
        int scope;
        bool child; // preview the page below another page
        const char* file;
    };
    const SCase cases[] = {
        {"page, without PHP", true, 0, false, "my page.html"},
        {"page, with PHP", false, 0, false, "my page.php"},
        {"whole site, page below a page", true, 1, true, "cart.html"},
        {"whole site, with PHP", false, 1, true, "cart.php"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSettingsGuard settings;
        // With PHP removed, a page whose extension is "php" is written as ".html", and the opened
        // address has to follow that name.
        GetAppSettings().m_bPreviewRemovePHP = c.removePhp;
        GetAppSettings().m_nPreviewScope = c.scope;
        CRecordingLauncher launcher;
        CPreviewCleanup cleanup;
        CPreviewSite site;
        site.m_pPage->m_Page.m_strExtension = "php";
        site.m_pChild->m_Page.m_strExtension = "php";
        // Only the child has server code. The "<?php" check below therefore expects a match in the
        // last case alone: the second case keeps PHP too, but opens the parent page, which has
        // none to show.
        site.m_pChild->m_Page.m_strStartOfPageHtml = "<?php echo 'server'; ?>";

        CBriselPageItem* current = c.child ? site.m_pChild : site.m_pPage;
        wxString path;
        wxString error;
        ASSERT_TRUE(site.m_doc.PreviewInBrowser(current, DefaultBrowser, path, error)) << error;
        // Depth 1 fits both choices of page, since the child is written into the same folder as
        // its parent.
        cleanup.Add(PreviewRoot(path, 1));
        EXPECT_EQ(wxFileName(path).GetFullName(), c.file);
        EXPECT_EQ(wxFileName(path).GetDirs().Last(), "my docs");
        ASSERT_TRUE(wxFileExists(path));
        EXPECT_EQ(ReadText(path).Contains("<?php"), !c.removePhp && c.child);
        ASSERT_EQ(launcher.m_arrDefault.size(), 1u);
        EXPECT_EQ(launcher.m_arrDefault[0], wxFileName::FileNameToURL(path));
    }
}

TEST(Preview, ConfiguredBrowserGetsItsCommandWordsAndTheAddressAsOneArgument)
{
    CSettingsGuard settings;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    // The quoted word contains a space, so splitting the command at spaces alone would give one
    // argument too many.
    config.Config().Write("/Preview/Browser2/Command", "mybrowser --new-window \"--profile=a b\"");
    CPreviewSite site;
    // A name that a shell would take for two commands.
    site.m_pPage->m_strName = "x; touch hacked";

    wxString path;
    wxString error;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pPage, FirstBrowser + 2, path, error)) << error;
    cleanup.Add(PreviewRoot(path, 1));
    EXPECT_TRUE(wxFileExists(path));
    EXPECT_TRUE(launcher.m_arrDefault.empty());
    ASSERT_EQ(launcher.m_arrStarted.size(), 1u);
    // The quotes are gone after splitting, the words keep their order and the address comes last
    // as a single element.
    const std::vector<wxString> expected = {"mybrowser", "--new-window", "--profile=a b",
                                            wxFileName::FileNameToURL(path)};
    EXPECT_EQ(launcher.m_arrStarted[0], expected);
    // In the address the semicolon is written as %3b and each space as %20, while the file on disk
    // keeps the plain characters.
    EXPECT_TRUE(expected[3].EndsWith("/my%20docs/x%3b%20touch%20hacked.html")) << expected[3];
}

TEST(Preview, BrowsersWithoutACommandAreNotStarted)
{
    CSettingsGuard settings;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    // A command of nothing but spaces counts as no command.
    config.Config().Write("/Preview/Browser0/Command", "   ");
    CPreviewSite site;
    // 12156 has the blank command, 12164 and 12165 have none in this configuration, and 12154 lies
    // just below the default browser's id. 12155 is left out because it would open the default
    // browser.
    for (int id : {FirstBrowser, FirstBrowser + 8, FirstBrowser + 9, FirstBrowser - 2})
    {
        SCOPED_TRACE(id);
        wxString path;
        // Declared inside the loop, so that a message left by one id cannot satisfy the check for
        // the next.
        wxString error;
        EXPECT_FALSE(site.m_doc.PreviewInBrowser(site.m_pIndex, id, path, error));
        cleanup.Add(PreviewRoot(path, 0));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(launcher.m_arrStarted.empty());
    EXPECT_TRUE(launcher.m_arrDefault.empty());
}

TEST(Preview, PageWithoutExtensionIsPreviewedAndKeptAsHtml)
{
    CSettingsGuard settings;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    CPreviewSite site;
    site.m_pIndex->m_Page.m_strExtension.clear();
    wxString path;
    wxString error;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, path, error)) << error;
    cleanup.Add(PreviewRoot(path, 0));
    EXPECT_EQ(wxFileName(path).GetFullName(), "index.html");
    EXPECT_TRUE(wxFileExists(path));
    // The preview stores the extension it fell back to in the page itself, not just in the name of
    // the generated file.
    EXPECT_EQ(site.m_pIndex->m_Page.m_strExtension, "html");
}

TEST(Preview, PreviewFolderIsPrivateAndEmptiedOnlyWhenTheSettingAsks)
{
    CSettingsGuard settings;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    CPreviewSite site;
    wxString error;

    // With the setting on, a preview begins a new folder, so this test does not continue in one
    // left by an earlier test.
    GetAppSettings().m_bRemovePreviewFiles = true;
    wxString first;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, first, error)) << error;
    const wxString firstFolder = PreviewRoot(first, 0);
    cleanup.Add(firstFolder);
    struct stat info;
    // lstat does not follow a symbolic link, so the mode read belongs to the entry itself and not
    // to a target it might point to.
    ASSERT_EQ(lstat(firstFolder.fn_str(), &info), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(firstFolder.StartsWith(wxFileName::GetTempDir()));
    EXPECT_NE(wxFileName(firstFolder).GetFullName(), "~preview");
    // A file the generator does not write itself, planted to show whether a later preview kept the
    // folder's contents.
    gentest::WriteText(wxFileName(firstFolder, "stale.html").GetFullPath(), "old");

    // Files are kept: the same folder, the earlier files still there.
    GetAppSettings().m_bRemovePreviewFiles = false;
    wxString second;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, second, error)) << error;
    EXPECT_EQ(PreviewRoot(second, 0), firstFolder);
    EXPECT_TRUE(wxFileExists(wxFileName(firstFolder, "stale.html").GetFullPath()));

    // Files are removed: a new folder, the earlier one gone.
    GetAppSettings().m_bRemovePreviewFiles = true;
    wxString third;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, third, error)) << error;
    cleanup.Add(PreviewRoot(third, 0));
    EXPECT_NE(PreviewRoot(third, 0), firstFolder);
    EXPECT_FALSE(wxDirExists(firstFolder));
    EXPECT_TRUE(wxFileExists(third));
}

// At the program's end the preview folder goes when old preview files are
// to be removed, and stays when the user keeps them; a folder replaced by
// something that is not ours is left alone.
TEST(Preview, PreviewFolderIsRemovedAtExitUnlessTheUserKeepsPreviewFiles)
{
    CSettingsGuard settings;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    CPreviewSite site;
    wxString error;

    for (bool remove : {true, false})
    {
        // Switched on for the preview, so that each pass gets a folder of its own; the value under
        // test is set only afterwards, which shows that the setting is read at exit.
        GetAppSettings().m_bRemovePreviewFiles = true;
        wxString path;
        ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, path, error)) << error;
        const wxString folder = PreviewRoot(path, 0);
        cleanup.Add(folder);
        GetAppSettings().m_bRemovePreviewFiles = remove;
        EXPECT_EQ(CBriselDoc::RemovePreviewFolderAtExit(), remove);
        EXPECT_EQ(wxDirExists(folder), !remove) << remove;
        // False in both passes for different reasons: in the first the folder is already gone, in
        // the second the user keeps the files.
        EXPECT_FALSE(CBriselDoc::RemovePreviewFolderAtExit()) << "removed twice";
    }

    // The folder opened to others after the preview: not removed.
    GetAppSettings().m_bRemovePreviewFiles = true;
    wxString path;
    ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, path, error)) << error;
    const wxString folder = PreviewRoot(path, 0);
    cleanup.Add(folder);
    // With mode 0755 the folder is no longer private to its owner. The setting asks for removal
    // here, so the changed mode is what makes the call refuse and leave the page in place.
    ASSERT_EQ(chmod(folder.fn_str(), 0755), 0);
    EXPECT_FALSE(CBriselDoc::RemovePreviewFolderAtExit());
    EXPECT_TRUE(wxFileExists(path));
}

TEST(Preview, WholeSiteIsRegeneratedWithTheSearchIndexOnlyWhenTheProjectAsks)
{
    for (bool index : {false, true})
    {
        SCOPED_TRACE(index);
        // The guards, the recorder and the site are made anew in each pass, so nothing generated
        // or set without the index reaches the pass with it.
        CSettingsGuard settings;
        GetAppSettings().m_nPreviewScope = 1;
        CRecordingLauncher launcher;
        CPreviewCleanup cleanup;
        CPreviewSite site;
        site.m_doc.m_bGenerateSearchIndex = index;
        wxString path;
        wxString error;
        ASSERT_TRUE(site.m_doc.PreviewInBrowser(site.m_pIndex, DefaultBrowser, path, error)) << error;
        const wxString root = PreviewRoot(path, 0);
        cleanup.Add(root);
        EXPECT_TRUE(wxFileExists(Below(root, "index.html")));
        EXPECT_TRUE(wxFileExists(Below(root, "my docs/my page.html")));
        EXPECT_TRUE(wxFileExists(Below(root, "my docs/cart.html")));
        EXPECT_EQ(wxFileExists(Below(root, "js/searchindex.js")), index);
    }
}

TEST(Preview, BrowserProgramReceivesEachArgumentUnchangedWithoutAShell)
{
    // A "browser" that writes each argument it receives on a line of its own.
    testutil::CTempDir dir;
    const wxString script = dir.File("browser.sh");
    const wxString record = dir.File("arguments.txt");
    // The script's printf repeats its format for each argument. It writes to a ".part" file and
    // renames it when complete, so the wait below cannot find a half-written record.
    gentest::WriteText(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record + ".part\"\nmv \"" + record +
                                   ".part\" \"" + record + "\"\n");
    ASSERT_EQ(chmod(script.fn_str(), 0700), 0);

    // Words a shell would take for more commands, a variable, a
    // substitution and a redirection.
    const wxString address = "file:///tmp/x; touch " + dir.File("hacked") + " $HOME $(id) > " + dir.File("out");
    // The quoted script path, the option and the whole address make three elements; the spaces
    // inside the address do not split it.
    std::vector<wxString> argv = CBrowserLauncher::BuildArguments("\"" + script + "\" --new-window", address);
    ASSERT_EQ(argv.size(), 3u);
    // The launcher itself instead of the recording one, so a process is really started.
    CBrowserLauncher real;
    ASSERT_TRUE(real.StartProgram(argv));

    // The browser runs on its own; a loaded machine may take a while.
    const wxLongLong deadline = wxGetLocalTimeMillis() + 60000;
    // Polls every 25 ms, handling pending events meanwhile, and gives up after 60 seconds; the
    // check after the loop tells the two endings apart.
    while (!wxFileExists(record) && wxGetLocalTimeMillis() < deadline)
    {
        wxMilliSleep(25);
        wxYield();
    }
    ASSERT_TRUE(wxFileExists(record));
    // The address arrives on one line with $HOME and $(id) still spelled out, so nothing expanded
    // it on the way.
    EXPECT_EQ(ReadText(record), "--new-window\n" + address + "\n");
    EXPECT_FALSE(wxFileExists(dir.File("hacked")));
    EXPECT_FALSE(wxFileExists(dir.File("out")));

    // No program, nothing started.
    EXPECT_FALSE(real.StartProgram({}));
    // An empty program name is refused even when an address follows it.
    EXPECT_FALSE(real.StartProgram({wxString(), address}));
}

TEST(Preview, CommandEndsTextEditingAndOpensTheViewsPage)
{
    CSettingsGuard settings;
    CRecordingLauncher launcher;
    CPreviewCleanup cleanup;
    CPreviewSite site;

    // Without a view nothing is generated or opened.
    {
        // This CTestUi lives in its own block, so the second part starts with fresh counters.
        CTestUi ui(site.m_pPage);
        site.m_doc.OnFilePreviewInBrowser(DefaultBrowser);
        EXPECT_EQ(ui.m_nEditEnded, 0);
        EXPECT_TRUE(launcher.m_arrDefault.empty());
    }

    CTestView view(site.m_doc);
    CTestUi ui(site.m_pPage);
    site.m_doc.OnFilePreviewInBrowser(DefaultBrowser);
    EXPECT_EQ(ui.m_nEditEnded, 1);
    // The page's busy window ends with its generation.
    EXPECT_EQ(ui.m_arrProgress, (std::vector<wxString>{"Generating 'my page.html'...", "end"}));
    ASSERT_EQ(launcher.m_arrDefault.size(), 1u);
    EXPECT_TRUE(launcher.m_arrDefault[0].EndsWith("/my%20docs/my%20page.html")) << launcher.m_arrDefault[0];
    // The command returns no path, so the file is found by turning the opened address back into a
    // name; this also shows that the escaped address leads to an existing file.
    ASSERT_TRUE(wxFileName::URLToFileName(launcher.m_arrDefault[0]).FileExists());
    cleanup.Add(PreviewRoot(wxFileName::URLToFileName(launcher.m_arrDefault[0]).GetFullPath(), 1));
}
