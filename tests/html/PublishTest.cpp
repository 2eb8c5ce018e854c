// Publishing: what is generated into the folder handed to the publishing
// dialogs, which pages count as published afterwards, and what the project
// and the configuration keep of the choice.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "model/BriselUi.h"
#include "objects/shape/WebShape.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <algorithm>

using namespace gentest;
using namespace sitefixture;
using namespace siteops;

namespace
{
// index; folder info with about (and about's sub-page team) and a page
// kept out of publishing; news (a page kept out) with latest below it.
struct CPublishSite
{
    // Both modified flags are set on every item, news and the folder included, so a flag found
    // cleared after a run was cleared by that run.
    CPublishSite()
    {
        m_doc.m_bGenerateSiteMap = true;
        m_doc.m_bGenerateSearchIndex = true;
        m_doc.m_nSearchIndexSource = 0;
        m_pIndex = AddPage(m_doc, nullptr, "index", 1);
        m_pInfo = AddFolder(m_doc, nullptr, "info", 2);
        m_pAbout = AddPage(m_doc, m_pInfo, "about", 3);
        m_pTeam = AddPage(m_doc, m_pAbout, "team", 4);
        m_pNews = AddPage(m_doc, nullptr, "news", 5);
        // The mark covers news alone: latest, its sub-page, is still expected in the published
        // files of the entire site.
        m_pNews->m_Page.m_bDoNotPublish = true;
        m_pLatest = AddPage(m_doc, m_pNews, "latest", 6);
        for (CBriselPageItem* item : All())
        {
            item->m_Page.SetHtmlModified(true);
            item->m_Page.SetAssetsModified(true);
        }
    }
    // The order is fixed: the flags test pairs its expected values with these items by index, so a
    // new page needs a new column there.
    std::vector<CBriselPageItem*> All() { return {m_pIndex, m_pInfo, m_pAbout, m_pTeam, m_pNews, m_pLatest}; }

    CBriselDoc m_doc;
    CBriselPageItem* m_pIndex;
    CBriselPageItem* m_pInfo;
    CBriselPageItem* m_pAbout;
    CBriselPageItem* m_pTeam;
    CBriselPageItem* m_pNews;
    CBriselPageItem* m_pLatest;
};

// Returns every file at any depth as a path relative to the folder. Sorting makes the result
// independent of the order in which the directory is read, so it can be compared with a literal
// list.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    std::vector<wxString> relative;
    for (wxString file : files)
    {
        // DirName() makes the full path end in a separator, so the separator is cut off as well:
        // with the folder "/tmp/a", seven characters go and "/tmp/a/info/about.html" becomes
        // "info/about.html".
        file.Remove(0, wxFileName::DirName(folder).GetFullPath().length());
        relative.push_back(file);
    }
    std::sort(relative.begin(), relative.end());
    return relative;
}
} // namespace

TEST(Publish, ChosenPagesSiteMapAndSearchIndexAreHandedOverInAPrivateFolder)
{
    struct SCase
    {
        const char* name;
        int scope;
        bool page; // the about page is chosen
        std::vector<wxString> files;
        const char* address;
    };
    // Only folder items add a directory level: team is a sub-page of about but lands beside it in
    // info, and latest lands in the root. The site map and the search index are handed over even
    // when a single page is chosen. The address is the chosen page's path from the site root, and
    // stays empty for the entire site.
    const SCase cases[] = {
        {"entire site", 0, false,
         {"index.html", "info/about.html", "info/team.html", "js/searchindex.js", "latest.html", "sitemap.xml"},
         ""},
        {"selected page", 1, true, {"info/about.html", "js/searchindex.js", "sitemap.xml"}, "/info/about.html"},
        {"page and sub pages", 2, true,
         {"info/about.html", "info/team.html", "js/searchindex.js", "sitemap.xml"},
         "/info/about.html"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir configFolder;
        // Declared after the temporary folder, so the guard is destroyed before the folder it was
        // given goes away.
        CConfigGuard config(configFolder.Path());
        CPublishSite site;
        CFakeHandOff handOff;
        std::vector<wxString> handed;
        mode_t mode = 0;
        // The folder has to be examined inside this callback: by the time PublishSite() returns it
        // is expected to be deleted. What is needed later is copied into handed and mode.
        handOff.m_onFolder = [&](const wxString& folder) {
            handed = FilesBelow(folder);
            struct stat info;
            // lstat() does not follow a symbolic link, so the mode is that of the entry itself,
            // and the mask drops the file type bits. If the call fails, mode stays 0 and the check
            // for 0700 fails with it.
            if (lstat(folder.fn_str(), &info) == 0)
                mode = info.st_mode & 0777;
        };
        CPublishChoice choice;
        choice.m_nScope = c.scope;
        choice.m_pPage = c.page ? site.m_pAbout : nullptr;
        wxString error;
        EXPECT_TRUE(site.m_doc.PublishSite(choice, handOff, error)) << error;
        ASSERT_EQ(handOff.m_nCalls, 1);
        EXPECT_EQ(handed, c.files);
        // Owner access only: neither the group nor other users can list or read the pages while
        // they wait to be sent.
        EXPECT_EQ(mode, 0700u);
        EXPECT_EQ(handOff.m_strPageAddress, c.address);
        // Nothing of the run stays behind.
        EXPECT_FALSE(wxDirExists(handOff.m_strFolder));
    }
}

TEST(Publish, OnlyAPublishingThatRanToItsEndMarksPagesAsPublished)
{
    struct SFlags
    {
        bool html;
        bool assets;
    };
    struct SCase
    {
        const char* name;
        bool succeed;
        int scope;
        int files;
        // index, info, about, team, news, latest
        std::vector<SFlags> after;
    };
    const SFlags both{true, true};
    const SFlags none{false, false};
    const SFlags assetsOnly{false, true};
    // An item is cleared only if it was in the chosen scope and has a page to publish, so info and
    // news keep both flags even in a run over the entire site. Publishing only the HTML files
    // clears the first flag and leaves the second, so the assets stay due for a later run. With
    // the scope of about and its sub-pages, about and team are cleared while index and latest are
    // untouched.
    const SCase cases[] = {
        {"site, HTML files only", true, 0, 1, {assetsOnly, both, assetsOnly, assetsOnly, both, assetsOnly}},
        {"site, all files", true, 0, 0, {none, both, none, none, both, none}},
        {"selected page", true, 1, 0, {both, both, none, both, both, both}},
        {"page and sub pages", true, 2, 2, {both, both, none, none, both, both}},
        {"publishing failed", false, 0, 0, {both, both, both, both, both, both}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir configFolder;
        CConfigGuard config(configFolder.Path());
        CPublishSite site;
        CFakeHandOff handOff;
        // The failure is simulated in the hand-off itself, after the pages were generated, so this
        // case shows that generating alone does not clear a flag.
        handOff.m_bSucceed = c.succeed;
        CPublishChoice choice;
        choice.m_nScope = c.scope;
        choice.m_nFilesToPublish = c.files;
        // Set for every case, the entire site too. There the table still expects index, team and
        // latest to change, so a page given with scope 0 must not narrow the run.
        choice.m_pPage = site.m_pAbout;
        wxString error;
        EXPECT_EQ(site.m_doc.PublishSite(choice, handOff, error), c.succeed);
        const std::vector<CBriselPageItem*> items = site.All();
        for (size_t i = 0; i < items.size(); ++i)
        {
            SCOPED_TRACE(items[i]->m_strName);
            EXPECT_EQ(items[i]->m_Page.IsHtmlModified(), c.after[i].html);
            EXPECT_EQ(items[i]->m_Page.m_bAssetsModified2, c.after[i].assets);
        }
    }
}

namespace
{
// An object whose own files cannot be copied, as a picture that cannot be
// written or read; some kinds say why, the others are named.
class CUnwritableBox : public CTestBoxObject
{
public:
    CUnwritableBox(const wxString& name, const wxString& reason)
        : CTestBoxObject(name, wxRect(0, 0, 20, 20), name), m_strReason(reason)
    {
    }
    // Returning false is the whole failure signal; nothing is written to the folder.
    bool CopyObjectSpecificFiles(wxString& /*folder*/, bool /*force*/) override { return false; }
    // An empty reason makes the publishing fall back to a message built from the object's ID,
    // which is what the second case below checks.
    wxString GetPublishError() const override { return m_strReason; }

    wxString m_strReason;
};
} // namespace

TEST(Publish, FilesThatCouldNotBeWrittenAreReportedAndTheirPagesStayModified)
{
    struct SCase
    {
        const char* name;
        const char* reason;
        const char* expected;
    };
    const SCase cases[] = {
        {"with its own reason", "The picture 'photo.png' could not be written.",
         "The picture 'photo.png' could not be written."},
        {"named by its ID", "", "The files of 'Broken' could not be published."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir configFolder;
        CConfigGuard config(configFolder.Path());
        CPublishSite site;
        CUnwritableBox* box = new CUnwritableBox("Broken", c.reason);
        site.m_doc.Add(site.m_pAbout, box);
        // Set after Add(), so the ID quoted in the expected message holds whatever ID adding gave
        // the object.
        box->m_strID = "Broken";
        CFakeHandOff handOff;
        CPublishChoice choice;
        choice.m_nScope = 0;
        choice.m_nFilesToPublish = 0;
        wxString error;
        EXPECT_FALSE(site.m_doc.PublishSite(choice, handOff, error));
        // A partial site never reaches the publish location, and the user
        // is told so.
        EXPECT_EQ(handOff.m_nCalls, 0);
        EXPECT_TRUE(error.StartsWith("Nothing was published")) << error;
        EXPECT_TRUE(error.Contains(c.expected)) << error;
        EXPECT_TRUE(site.m_pAbout->m_Page.IsHtmlModified());
        // Only about holds the failing object, yet index stays modified too: one failure holds
        // back the whole run, so no page may be counted as published.
        EXPECT_TRUE(site.m_pIndex->m_Page.IsHtmlModified());
        // The collected errors must be gone when the run ends, or the retry below would start with
        // the failures of this one.
        EXPECT_TRUE(site.m_doc.m_arrGenerationErrors.IsEmpty());

        // Once the files can be written the next run succeeds.
        site.m_pAbout->m_Page.m_arrObjects.clear();
        delete box;
        EXPECT_TRUE(site.m_doc.PublishSite(choice, handOff, error)) << error;
        EXPECT_FALSE(site.m_pAbout->m_Page.IsHtmlModified());
    }
}

TEST(Publish, APageNameTheSiteCannotHoldFailsThePublishingAndTypedNamesAlwaysFit)
{
    struct SCase
    {
        const char* name;
        bool typed;             // through the command that adds a page, else as read from a project
        const char* file;       // the page's file in the published folder, "" when none
        const char* error;      // part of the publishing's error, "" for success
    };
    // The same name appears twice because the way in matters: typed, its colon is replaced by an
    // underscore and the page is published; stored, it is kept as it is and the run fails. In the
    // last case \b is the C++ escape for the backspace control character, not a backslash followed
    // by a letter.
    const SCase cases[] = {
        {"Intro: Chapter 1", true, "Intro_ Chapter 1.html", ""},
        {"Intro: Chapter 1", false, "", "The page 'Intro: Chapter 1' was not generated"},
        {"...", false, "", "The page '...' was not generated"},
        {"a\b", false, "", "The page 'a\b' was not generated"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + (c.typed ? " typed" : " stored"));
        testutil::CTempDir configFolder;
        CConfigGuard config(configFolder.Path());
        CPublishSite site;
        CBriselPageItem* item = nullptr;
        if (c.typed)
        {
            wxString name = c.name;
            // The page is looked up by the ID that adding returns, since the name it ends up with
            // need not be the typed one.
            item = site.m_doc.FindPageID(site.m_doc.AddPage(name, -1));
        }
        else
        {
            // This helper takes the name unchanged, standing in for a project that already
            // contains it. The ID 7 follows the six used by the site.
            item = AddPage(site.m_doc, nullptr, c.name, 7);
        }
        ASSERT_NE(item, nullptr);
        // The page was added after the site's constructor had set the flags of the others, so its
        // flag is set here for the check after the run.
        item->m_Page.SetHtmlModified(true);
        CFakeHandOff handOff;
        std::vector<wxString> handed;
        handOff.m_onFolder = [&](const wxString& folder) { handed = FilesBelow(folder); };
        CPublishChoice choice;
        choice.m_nScope = 0;
        choice.m_nFilesToPublish = 0;
        wxString error;
        const bool published = site.m_doc.PublishSite(choice, handOff, error);
        EXPECT_EQ(published, *c.error == 0) << error;
        EXPECT_TRUE(error.Contains(c.error)) << error;
        // A page that did not reach the publish location is tried again next time.
        EXPECT_EQ(item->m_Page.IsHtmlModified(), !published);
        if (*c.file)
        {
            EXPECT_NE(std::find(handed.begin(), handed.end(), wxString(c.file)), handed.end());
        }
        // A site with a page missing is not handed on to be published at all.
        if (*c.error)
        {
            // The list is filled only by the callback, so an empty list means the hand-off never
            // received a folder.
            EXPECT_TRUE(handed.empty());
        }
        else
        {
            EXPECT_NE(std::find(handed.begin(), handed.end(), wxString("index.html")), handed.end());
        }
    }
}

TEST(Publish, ScopeAndLocationAreKeptInTheProjectAndTheFileSelectionInTheConfiguration)
{
    struct SCase
    {
        const char* name;
        int scope;
        const char* location;
        int files;
        bool modified;
    };
    // Scope and location belong to the project, so changing either one marks it as modified. The
    // file selection does not: going to 2 with scope 0 and "Server" unchanged leaves the project
    // unmodified. The first and third cases rely on 0 being the scope a new document starts with.
    const SCase cases[] = {
        {"only the file selection", 0, "Server", 2, false},
        {"another scope", 1, "Server", 0, true},
        {"another location", 0, "Backup", 0, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir configFolder;
        CConfigGuard config(configFolder.Path());
        CPublishSite site;
        site.m_doc.m_strPublishLocation = "Server";
        // Any value other than 0 will do; it makes the reset at the end visible.
        site.m_doc.m_nImageCounter = 7;
        // Comes after all the setup, so that IsModified() afterwards tells only what the
        // publishing changed.
        site.m_doc.Modify(false);
        CFakeHandOff handOff;
        CPublishChoice choice;
        choice.m_nScope = c.scope;
        choice.m_strLocationName = c.location;
        choice.m_nFilesToPublish = c.files;
        choice.m_pPage = site.m_pIndex;
        wxString error;
        EXPECT_TRUE(site.m_doc.PublishSite(choice, handOff, error)) << error;
        EXPECT_EQ(site.m_doc.IsModified(), c.modified);
        EXPECT_EQ(site.m_doc.m_nPublishScope, c.scope);
        EXPECT_EQ(site.m_doc.m_strPublishLocation, c.location);
        // The default of -1 matches none of the cases, so a selection that was never stored fails
        // the check instead of passing as 0.
        EXPECT_EQ(config.Config().ReadLong("/Publish/FilesToPublish", -1), c.files);
        // Generated picture names start again from the first number.
        EXPECT_EQ(site.m_doc.m_nImageCounter, 0);
    }
}

TEST(Publish, ChoicesWithoutAPageOrWithAnUnknownScopeAreRefused)
{
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    CPublishSite site;
    for (int scope : {1, 2, 3, -1})
    {
        SCOPED_TRACE(scope);
        CFakeHandOff handOff;
        CPublishChoice choice;
        choice.m_nScope = scope;
        // Each choice has exactly one fault. Scopes 1 and 2 are known but get no page; 3 and -1
        // get a valid page, so only the scope can be the reason for refusing them.
        choice.m_pPage = scope > 2 || scope < 0 ? site.m_pIndex : nullptr;
        wxString error;
        EXPECT_FALSE(site.m_doc.PublishSite(choice, handOff, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(handOff.m_nCalls, 0);
    }
}

namespace
{
// OnFilePublish() takes no hand-off as a parameter and uses the installed one, so the test's
// object is installed for the length of a scope. Declare the guard after the hand-off it installs:
// it is then destroyed first, and no pointer to a dead local stays installed.
class CHandOffGuard
{
public:
    explicit CHandOffGuard(CPublishHandOff* handOff) { CPublishHandOff::Install(handOff); }
    ~CHandOffGuard() { CPublishHandOff::Install(nullptr); }
    // A copy would uninstall the hand-off when it is destroyed, while the first guard is still in
    // use.
    CHandOffGuard(const CHandOffGuard&) = delete;
    CHandOffGuard& operator=(const CHandOffGuard&) = delete;
};
} // namespace

TEST(PublishCommand, DialogIsOfferedTheProjectsChoiceAndCancelChangesNothing)
{
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    config.Config().Write("/Publish/FilesToPublish", 2L);
    CPublishSite site;
    site.m_doc.m_nPublishScope = 2;
    site.m_doc.m_strPublishLocation = "Server";
    site.m_doc.Modify(false);
    CTestView view(site.m_doc);
    // The page given here is the one the dialog is offered as the current page, checked below
    // through m_offered.
    CTestUi ui(site.m_pAbout);
    CFakeHandOff handOff;
    CHandOffGuard installed(&handOff);

    // With m_bChoose off the dialog is answered with cancel: the offered choice is recorded, but
    // nothing may be generated or sent.
    handOff.m_bChoose = false;
    site.m_doc.OnFilePublish();
    EXPECT_EQ(ui.m_nEditEnded, 1);
    EXPECT_EQ(handOff.m_offered.m_nScope, 2);
    EXPECT_EQ(handOff.m_offered.m_strLocationName, "Server");
    EXPECT_EQ(handOff.m_offered.m_pPage, site.m_pAbout);
    EXPECT_EQ(handOff.m_offered.m_nFilesToPublish, 2);
    EXPECT_EQ(handOff.m_nCalls, 0);
    EXPECT_FALSE(site.m_doc.IsModified());
    EXPECT_TRUE(site.m_pAbout->m_Page.IsHtmlModified());

    handOff.m_bChoose = true;
    // The answer repeats the offer of the cancelled call, scope 2 with about, and changes only the
    // file selection. The configuration must therefore go from the 2 written above to 0, and about
    // must lose its modified flag.
    handOff.m_answer = handOff.m_offered;
    handOff.m_answer.m_nFilesToPublish = 0;
    site.m_doc.OnFilePublish();
    EXPECT_EQ(handOff.m_nCalls, 1);
    EXPECT_EQ(handOff.m_strPageAddress, "/info/about.html");
    EXPECT_FALSE(site.m_pAbout->m_Page.IsHtmlModified());
    EXPECT_EQ(config.Config().ReadLong("/Publish/FilesToPublish", -1), 0);
}

// A publish run shows one busy window over the main window, naming each page
// as it is generated, and ends it before the pages are sent.
TEST(PublishCommand, OneBusyWindowNamesEachPageAndIsGoneBeforeThePagesAreSent)
{
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    CPublishSite site;
    CTestView view(site.m_doc);
    CTestUi ui(site.m_pIndex);
    CFakeHandOff handOff;
    // The sending is noted in the same list in which the test's UI records its progress, so a
    // single comparison proves the order of both.
    handOff.m_onFolder = [&](const wxString&) { ui.m_arrProgress.push_back("sent"); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(site.m_doc.PublishSite(choice, handOff, error)) << error;
    // Four of the six items are named: info is a folder without a page of its own, and news is
    // kept out of publishing. The names are bare file names, without the info folder. "end" has to
    // stand before "sent".
    EXPECT_EQ(ui.m_arrProgress, (std::vector<wxString>{"Generating 'index.html'...", "Generating 'about.html'...",
                                                       "Generating 'team.html'...", "Generating 'latest.html'...", "end",
                                                       "sent"}));
}

// A shape published as a picture that cannot be made (too many pixels) is
// named with its size, and nothing is sent: the location keeps the site and
// the picture of the last publish together, never a page beside a picture
// of the shape as it was. Once the shape fits again the next run sends it.
TEST(Publish, AShapesPictureThatCannotBeMadeIsToldAndNothingIsSent)
{
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    CPublishSite site;
    auto* shape = new CWebShape;
    shape->m_rect = wxRect(20, 20, 150, 130);
    site.m_doc.Add(site.m_pIndex, shape);
    // Guards the premise of the test: with another output format there would be no picture to
    // fail, and the later checks would mean nothing.
    ASSERT_EQ(shape->m_nOutputFormat, 0) << "published as a picture";
    CFakeHandOff handOff;
    wxString picture;
    handOff.m_onFolder = [&](const wxString& folder) {
        wxArrayString pictures;
        // The search goes into subfolders too, so it does not matter where in the site the picture
        // is placed. The shape is the only object on the site, so the first match is taken as its
        // picture.
        wxDir::GetAllFiles(folder, &pictures, "*.png");
        picture = pictures.IsEmpty() ? wxString() : pictures[0];
        if (!picture.empty())
        {
            EXPECT_EQ(wxImage(picture).GetSize(), wxSize(150, 130));
        }
    };
    CPublishChoice choice;
    choice.m_nScope = 0;
    choice.m_nFilesToPublish = 0;
    wxString error;
    // This first run has to succeed, so that the failure further down can only come from the size
    // of the shape.
    ASSERT_TRUE(site.m_doc.PublishSite(choice, handOff, error)) << error;
    EXPECT_FALSE(picture.empty()) << "the shape's picture was not handed over";

    shape->m_rect.SetSize(wxSize(20000, 20000));
    // The successful run cleared both flags. They are set again, as an edit would do, so that
    // finding the HTML flag still set after the failure says something.
    site.m_pIndex->m_Page.SetHtmlModified(true);
    site.m_pIndex->m_Page.SetAssetsModified(true);
    // The counter stands at 1 from the first run and has to start from 0 for the check that
    // nothing was handed over.
    handOff.m_nCalls = 0;
    EXPECT_FALSE(site.m_doc.PublishSite(choice, handOff, error));
    EXPECT_EQ(handOff.m_nCalls, 0);
    EXPECT_TRUE(error.StartsWith("Nothing was published")) << error;
    EXPECT_TRUE(error.Contains("The picture of '" + shape->m_strID + "' could not be made: at 20000 x 20000 pixels"))
        << error;
    EXPECT_TRUE(site.m_pIndex->m_Page.IsHtmlModified());

    shape->m_rect.SetSize(wxSize(150, 130));
    // The path from the first run is still stored here because the failed run never called the
    // callback. Without clearing it, the last check would pass even if no picture was sent.
    picture.clear();
    EXPECT_TRUE(site.m_doc.PublishSite(choice, handOff, error)) << error;
    EXPECT_EQ(handOff.m_nCalls, 1);
    EXPECT_FALSE(picture.empty());
}
