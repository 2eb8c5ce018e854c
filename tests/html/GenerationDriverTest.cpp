// Generating the site tree into a folder, and loading a page generator from a
// page, the project and the application.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "TestBoxObject.h"

#include "html/HtmlGenerator.h"
#include "model/AnimationKeyFrames.h"
#include "model/EventEx.h"
#include "objects/addon/WebAddon.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/script/WebHtml.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

using namespace gentest;

namespace
{
// Answers paths relative to folder, with "/" between the parts, sorted so that a test can compare
// the whole list without depending on the order the disk gives. The directory flag makes the
// search go into sub-folders, but folders themselves are not listed, so an empty one has to be
// checked with wxDirExists.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    std::vector<wxString> relative;
    for (wxString file : files)
    {
        // The full path from DirName ends in a separator, so the cut takes the slash as well:
        // below "/tmp/x/site", 12 characters go and "/tmp/x/site/docs/guide.html" becomes
        // "docs/guide.html". The loop variable is a copy, which leaves the found list unchanged.
        file.Remove(0, wxFileName::DirName(folder).GetFullPath().length());
        relative.push_back(file);
    }
    std::sort(relative.begin(), relative.end());
    return relative;
}

// Compares the whole relative path with case: "guide.html" does not match "docs/guide.html". That
// lets a test tell a page written in the wrong folder from one written in the right one.
bool Has(const std::vector<wxString>& files, const wxString& file)
{
    return std::find(files.begin(), files.end(), file) != files.end();
}

// A site tree generated with the driver into a private folder.
struct SSite
{
    // The private folder holds the site folder one level down, so a test can list this one to see
    // whether something was written beside the site.
    testutil::CTempDir dir;
    CBriselDoc doc;
    // Nothing here creates this folder; the generation does. A test that reads it has to call
    // Generate first.
    wxString Folder() const { return dir.File("site"); }
    // Runs the driver once for each entry of the document's item list, in list order, all into the
    // same folder. Mode 0 is the plain run of most tests and mode 2 the run that skips unmodified
    // pages. The outcome is judged from the files and from the document's error list, not from a
    // return value.
    void Generate(int mode = 0, bool preview = false)
    {
        for (CBriselPageItem* item : doc.m_arrPageItems)
            doc.GeneratePage(nullptr, item, true, mode, Folder(), preview);
    }
    std::vector<wxString> Files() const { return FilesBelow(Folder()); }
};

// Adds a box to the page and answers it, so that a test can set more fields. The box is handed
// over to the document's page; the tests do not delete it.
CTestBoxObject* AddBox(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, const wxRect& rect)
{
    CTestBoxObject* box = new CTestBoxObject(name, rect, name);
    doc.Add(item, box);
    // Set after Add, so the ID the tests search for in the HTML is this name, whatever adding the
    // object does to it.
    box->m_strID = name;
    return box;
}
} // namespace

// Checks which items reach the disk and where. Only folder items add a level to the path, so the
// child of the page "hidden" lands at the top as child.html, while the children of "docs" land
// below docs/. The last two flags given to AddNode mark an item as a folder and as an external
// file.
TEST(GeneratePage, SiteTreeOfPagesFoldersAndFiles)
{
    SSite site;
    testutil::CTempDir source;
    // The source file lies outside the site's folder, so finding docs/report.pdf proves a copy was
    // made.
    WriteText(source.File("report.pdf"), "%PDF");

    AddNode(site.doc, nullptr, "index", 1);
    CBriselPageItem* docs = AddNode(site.doc, nullptr, "docs", 2, true);
    AddNode(site.doc, docs, "guide", 3);
    CBriselPageItem* hidden = AddNode(site.doc, nullptr, "hidden", 4);
    hidden->m_Page.m_bDoNotPublish = true;
    AddNode(site.doc, hidden, "child", 5);
    CBriselPageItem* file = AddNode(site.doc, docs, "report.pdf", 6, false, true);
    file->m_strPath = source.File("report.pdf");
    CBriselPageItem* unpublishedFile = AddNode(site.doc, nullptr, "notes.txt", 7, false, true);
    // Points at a file that exists, so that notes.txt can be missing from the site only because of
    // the publish flag and not because its source could not be read.
    unpublishedFile->m_strPath = source.File("report.pdf");
    unpublishedFile->m_Page.m_bDoNotPublish = true;
    // Children of an external file that is not published are not visited.
    AddNode(site.doc, unpublishedFile, "orphan", 8);
    // Has no children, so no file in the listing can show that it was made; the test asks for the
    // folder itself at the end.
    CBriselPageItem* quiet = AddNode(site.doc, nullptr, "quiet", 9, true);
    quiet->m_Page.m_bDoNotPublish = true;

    site.Generate();
    const std::vector<wxString> files = site.Files();
    EXPECT_TRUE(Has(files, "index.html"));
    EXPECT_TRUE(Has(files, "docs/guide.html"));
    EXPECT_TRUE(Has(files, "docs/report.pdf"));
    EXPECT_TRUE(Has(files, "child.html")) << "a child of an unpublished page is still generated";
    EXPECT_FALSE(Has(files, "hidden.html"));
    EXPECT_FALSE(Has(files, "notes.txt"));
    EXPECT_FALSE(Has(files, "orphan.html"));
    // A folder that is not published is still created; its children decide.
    EXPECT_TRUE(wxDirExists(Below(site.Folder(), "quiet")));
}

// Only regular files are copied: a named pipe would block the generation, a
// device would be read without end, a folder cannot be copied. Each is
// reported in the generation's error list and the rest of the site is written.
TEST(GeneratePage, ExternalFilesThatAreNotRegularFilesAreReported)
{
    // Each case becomes one external file item. Its item name, not its source name, is the name of
    // the published file and the name looked up in the error list.
    SSite site;
    testutil::CTempDir source;
    WriteText(source.File("real.txt"), "real");
    ASSERT_EQ(::mkfifo(source.File("pipe").fn_str(), 0600), 0);
    ASSERT_TRUE(wxFileName::Mkdir(source.File("folder")));
    // The two links show that the type that counts is that of the link's target: the link to a
    // device is refused like the device, the link to a regular file is copied like the file.
    ASSERT_EQ(::symlink("/dev/null", source.File("link-to-device").fn_str()), 0);
    ASSERT_EQ(::symlink(source.File("real.txt").fn_str(), source.File("link-to-file").fn_str()), 0);

    struct SCase
    {
        const char* item;
        wxString path;
        const char* reason; // "" when the file is copied
    };
    // Six cases are refused and two copied. The two copied ones come last, after the refused
    // items, so their files show that the run goes on after a failure.
    const SCase cases[] = {
        {"pipe.txt", source.File("pipe"), "is a named pipe, not a file."},
        {"null.txt", "/dev/null", "is a device, not a file."},
        {"zero.bin", "/dev/zero", "is a device, not a file."},
        {"folder.txt", source.File("folder"), "is a folder, not a file."},
        {"device-link.txt", source.File("link-to-device"), "is a device, not a file."},
        {"missing.txt", source.File("missing"), "No such file or directory."},
        {"real.txt", source.File("real.txt"), ""},
        {"linked.txt", source.File("link-to-file"), ""},
    };
    AddNode(site.doc, nullptr, "index", 1);
    // IDs start at 2 because the index page has 1; each item in the tree gets its own.
    int id = 2;
    for (const SCase& c : cases)
        AddNode(site.doc, nullptr, c.item, id++, false, true)->m_strPath = c.path;

    site.Generate();
    const std::vector<wxString> files = site.Files();
    EXPECT_TRUE(Has(files, "index.html"));
    wxArrayString& errors = site.doc.m_arrGenerationErrors;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.item);
        // The name is searched for with its quotes, so that it cannot match as part of a longer
        // name or of a source path: 'missing.txt' is found, a path ending in "missing" alone is
        // not.
        const auto reported = std::find_if(errors.begin(), errors.end(),
                                           [&](const wxString& e) { return e.Contains(wxString("'") + c.item + "'"); });
        // An empty reason starts with the terminating zero, so this is false for the files that
        // are copied.
        if (*c.reason)
        {
            EXPECT_FALSE(Has(files, c.item));
            // Has to stop the test here, because the next line reads through the iterator, which
            // must not be the end of the list.
            ASSERT_NE(reported, errors.end());
            EXPECT_TRUE(reported->EndsWith(c.reason)) << *reported;
        }
        else
        {
            EXPECT_EQ(reported, errors.end());
            EXPECT_EQ(ReadText(Below(site.Folder(), c.item)), "real");
        }
    }
    // One error for each refused item: pipe, two devices, folder, link to a device and missing
    // file. The index page and the two copied files add none, and none is reported twice.
    EXPECT_EQ(errors.size(), 6u);
}

// A run in mode 2 writes modified items only, yet still walks through unmodified ones to reach
// their children. So below.html is written although its parent page "same" is not, and
// changed.html brings its folder into being.
TEST(GeneratePage, ModifiedPagesOnly)
{
    SSite site;
    CBriselPageItem* folder = AddNode(site.doc, nullptr, "unchanged", 1, true);
    CBriselPageItem* changed = AddNode(site.doc, folder, "changed", 2);
    CBriselPageItem* same = AddNode(site.doc, nullptr, "same", 3);
    AddNode(site.doc, same, "below", 4)->m_Page.SetHtmlModified(true);
    changed->m_Page.SetHtmlModified(true);
    // The unmodified marks are set after the children have been added and marked, so that nothing
    // done to a child can leave its parent marked as modified when the run starts.
    folder->m_Page.SetHtmlModified(false);
    same->m_Page.SetHtmlModified(false);

    site.Generate(2);
    const std::vector<wxString> files = site.Files();
    // The unchanged folder is not created by itself; its changed child makes it.
    EXPECT_TRUE(Has(files, "unchanged/changed.html"));
    EXPECT_FALSE(Has(files, "same.html"));
    EXPECT_TRUE(Has(files, "below.html"));
}

// A page generated by the document has its header first and its footer
// last, as sorting the list moves them, for every list of up to three plain
// objects, headers and footers; one without either keeps its order.
TEST(GeneratePage, HeaderFirstAndFooterLastAsSortingMovesThem)
{
    enum EKind
    {
        Plain,
        Header,
        Footer
    };
    // Starts from the empty list and lengthens it in three rounds, which gives 1 + 3 + 9 + 27 = 40
    // lists: every order of the three kinds, with repeats, up to length three.
    std::vector<std::vector<EKind>> lists = {{}};
    for (size_t length = 1; length <= 3; ++length)
    {
        // The new lists are gathered apart and appended after the inner loop, since growing the
        // vector while it is being walked would invalidate the loop's iterators.
        std::vector<std::vector<EKind>> longer;
        for (const std::vector<EKind>& list : lists)
        {
            // Lengthens only the lists made in the round before. In round 2 the empty list is
            // skipped; without this it would be lengthened again and the one-object lists would
            // appear twice.
            if (list.size() + 1 != length)
                continue;
            for (const EKind kind : {Plain, Header, Footer})
            {
                longer.push_back(list);
                longer.back().push_back(kind);
            }
        }
        lists.insert(lists.end(), longer.begin(), longer.end());
    }
    for (const std::vector<EKind>& list : lists)
    {
        SSite site;
        CBriselPageItem* item = AddNode(site.doc, nullptr, "index", 1);
        for (size_t i = 0; i < list.size(); ++i)
        {
            const wxString name = wxString::Format("Object%zu", i);
            if (list[i] == Plain)
            {
                AddBox(site.doc, item, name, wxRect(0, 10 * static_cast<int>(i), 10, 10));
                continue;
            }
            // Created by class name through the wxWidgets class table, which gives null when no
            // such class is registered. In that case the whole test is skipped, not just this
            // list.
            wxObject* made = wxCreateDynamicObject(list[i] == Header ? "CWebPageHeader" : "CWebPageFooter");
            if (!made)
                GTEST_SKIP() << "no page header or footer kind";
            CBriselObject* object = static_cast<CBriselObject*>(made);
            site.doc.Add(item, object);
            object->m_strID = name;
        }
        // A copy of the page's list taken before the run, because the run reorders the page's own
        // list. It holds pointers, so the comparison below is about the very same objects: footer,
        // plain, header must turn into header, plain, footer.
        std::vector<CBriselObject*> expected = item->m_Page.m_arrObjects;
        CHtmlGenerator::SortObjects(expected);
        site.Generate(1);
        EXPECT_EQ(item->m_Page.m_arrObjects, expected) << list.size();
        EXPECT_TRUE(Has(site.Files(), "index.html"));
    }
}

// Writing a page in mode 2 clears both asset marks. The first mark is tried on and off while the
// second is on in both rounds, so the second must be cleared whether or not the first was set.
TEST(GeneratePage, ModifiedPagesUseUpTheirAssetChanges)
{
    for (bool assetsChanged : {false, true})
    {
        SSite site;
        CBriselPageItem* item = AddNode(site.doc, nullptr, "index", 1);
        item->m_Page.SetHtmlModified(true);
        item->m_Page.m_bAssetsModified2 = assetsChanged;
        item->m_Page.m_bAssetsModified3 = true;
        site.Generate(2);
        EXPECT_TRUE(Has(site.Files(), "index.html"));
        EXPECT_FALSE(item->m_Page.m_bAssetsModified2);
        EXPECT_FALSE(item->m_Page.m_bAssetsModified3);
    }
}

TEST(GeneratePage, FileExtensions)
{
    // The file name and the stored extension are checked apart because they can differ: ".htm"
    // gives index.htm but stays ".htm" on the page, and "." falls back to html for the file only.
    // An empty extension is the one that is changed on the page, to "html".
    struct SCase
    {
        const char* extension;
        const char* file;
        const char* kept;
    };
    const SCase cases[] = {
        {"", "index.html", "html"},
        {"htm", "index.htm", "htm"},
        {"php", "index.php", "php"},
        {".htm", "index.htm", ".htm"},
        {".", "index.html", "."},
    };
    for (const SCase& c : cases)
    {
        SSite site;
        CBriselPageItem* item = AddNode(site.doc, nullptr, "index", 1);
        item->m_Page.m_strExtension = c.extension;
        site.Generate();
        // Compares the whole listing, so a second file under another extension would fail the case
        // too.
        EXPECT_EQ(site.Files(), (std::vector<wxString>{c.file})) << c.extension;
        EXPECT_EQ(item->m_Page.m_strExtension, c.kept) << c.extension;
    }
}

TEST(GeneratePage, PreviewWritesServerPagesAsPlainPages)
{
    // The preview switch below belongs to the application's settings, which all tests in the
    // process share, so the guard spans the whole test.
    CSettingsGuard settings;
    for (bool removePhp : {true, false})
    {
        GetAppSettings().m_bPreviewRemovePHP = removePhp;
        SSite site;
        CBriselPageItem* item = AddNode(site.doc, nullptr, "index", 1);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_strStartOfPageHtml = "<?php $x = 1; ?>\r\n";
        CBriselPageItem* sub = AddNode(site.doc, item, "sub", 2);
        sub->m_Page.m_strExtension = "php";
        // An html page that carries server code at its start. It shows that the removal goes by
        // the preview setting and not by the page's extension.
        CBriselPageItem* plain = AddNode(site.doc, nullptr, "plain", 3);
        plain->m_Page.m_strStartOfPageHtml = "<?php $y = 2; ?>\r\n";
        site.Generate(0, true);

        // The listing is taken once per setting from a site of its own, so files left by the other
        // round cannot satisfy a check.
        const std::vector<wxString> files = site.Files();
        // Sub-pages of a preview are written under the name the preview opens.
        const wxString index = removePhp ? "index.html" : "index.php";
        EXPECT_TRUE(Has(files, index)) << removePhp;
        EXPECT_TRUE(Has(files, removePhp ? "sub.html" : "sub.php")) << removePhp;
        EXPECT_EQ(ReadText(Below(site.Folder(), index)).Contains("<?php"), !removePhp);
        EXPECT_EQ(ReadText(Below(site.Folder(), "plain.html")).Contains("<?php"), !removePhp);
        // Writing the page as index.html must not change the stored extension, or publishing later
        // would lose the php name.
        EXPECT_EQ(item->m_Page.m_strExtension, "php");
    }

    // Publishing keeps the server code.
    SSite site;
    CBriselPageItem* item = AddNode(site.doc, nullptr, "index", 1);
    item->m_Page.m_strExtension = "php";
    item->m_Page.m_strStartOfPageHtml = "<?php $x = 1; ?>\r\n";
    site.Generate(0, false);
    // Checks the start of the file, not just that the code is present: the start-of-page code has
    // to come before everything else the page writes.
    EXPECT_TRUE(ReadText(Below(site.Folder(), "index.php")).StartsWith("<?php $x = 1; ?>\r\n"));
}

// Puts parent references, separators and an absolute path into page names, an extension, folder
// names and an external file's name. Such an item is left out rather than written under a repaired
// name, and what stands below a refused folder is left out with it.
TEST(GeneratePage, NamesFromTheProjectStayInsideTheSite)
{
    SSite site;
    // Collects the messages of the run; the test asks only that there is at least one, not how
    // they are worded.
    testutil::CLogCapture log;
    testutil::CTempDir source;
    WriteText(source.File("data.txt"), "data");

    AddNode(site.doc, nullptr, "index", 1);
    AddNode(site.doc, nullptr, "../escaped", 2);
    AddNode(site.doc, nullptr, "..", 3);
    AddNode(site.doc, nullptr, "a/b", 4);
    // The name itself is fine here and the extension alone carries the path, so the extension has
    // to be checked as well as the name.
    CBriselPageItem* badExtension = AddNode(site.doc, nullptr, "page", 5);
    badExtension->m_Page.m_strExtension = "html/../../x";
    // A folder named ".." would place its child "inside" next to the site folder, where the
    // listing below would show it.
    CBriselPageItem* up = AddNode(site.doc, nullptr, "..", 6, true);
    AddNode(site.doc, up, "inside", 7);
    CBriselPageItem* file = AddNode(site.doc, nullptr, "../data.txt", 8, false, true);
    file->m_strPath = source.File("data.txt");
    CBriselPageItem* absolute = AddNode(site.doc, nullptr, "/tmp", 9, true);
    AddNode(site.doc, absolute, "abs", 10);

    site.Generate();
    // Only the sound page is written, and nothing lands beside the site folder.
    EXPECT_EQ(FilesBelow(site.dir.Path()), (std::vector<wxString>{"site/index.html"}));
    EXPECT_FALSE(log.Messages().empty());
}

// The run writes the default layout even while a breakpoint is shown, and afterwards leaves the
// page on that breakpoint with the object where the user saw it.
TEST(GeneratePage, ShownBreakpointStaysSelected)
{
    SSite site;
    CBriselPageItem* item = AddNode(site.doc, nullptr, "index", 1);
    CBriselPage& page = item->m_Page;
    CTestBoxObject* box = AddBox(site.doc, item, "Box1", wxRect(10, 20, 100, 50));
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = 480;
    // Gives the box a second rectangle that differs from the default one in every number, so the
    // rectangle found in the HTML tells which layout was written.
    breakpoint.AddObject(box->m_nObjectID, true, wxRect(1, 2, 30, 40));
    page.m_arrBreakPoints.Add(breakpoint);
    page.m_bBreakpointsEnabled = true;
    // Switching moves the box from (10, 20, 100, 50) to (1, 2, 30, 40). The check after it makes
    // sure the page really shows the breakpoint, since otherwise the test would pass without a
    // switch to undo.
    page.SelectBreakpoint(0);
    ASSERT_EQ(box->m_rect, wxRect(1, 2, 30, 40));

    site.Generate();
    EXPECT_EQ(page.m_nCurrentBreakpoint, 0);
    EXPECT_EQ(box->m_rect, wxRect(1, 2, 30, 40));
    // The page is written in its default layout (the wrapper's position moves
    // into the style block on a page with breakpoints).
    const wxString html = ReadText(Below(site.Folder(), "index.html"));
    EXPECT_TRUE(html.Contains("#bz_Box1\r\n{\r\n   position: absolute;\r\n   left: 10px;\r\n   top: 20px;\r\n"
                              "   width: 100px;\r\n   height: 50px;\r\n"))
        << html;
}

// ---- Loading a generator ----------------------------------------------------------

TEST(InitHtmlGenerator, PageValuesAndEventActions)
{
    // Sets values on the page, the box and the project, loads one generator and checks where each
    // value arrives. The character set is the one value that is replaced on the way; it is set to
    // something other than UTF-8 to make that visible.
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    CBriselPage& page = item->m_Page;
    page.m_strTitle = "Welcome";
    page.m_strCharset = "ISO-8859-1";
    page.m_nDocType = 3;
    page.m_strFontFamily = "Verdana";
    page.m_nFontSize = 12;
    page.m_nJQueryVersion = 2;
    page.m_bCenterInBrowser = true;
    page.m_bLayoutFlag3 = true;
    page.m_sizePage = wxSize(970, 600);
    page.m_bAutoPageSize = false;
    page.m_strHeadHtml = "<meta name=\"x\" content=\"y\">";
    // The address and delay reach the generator only with this switch on;
    // RedirectOnlyWhenSwitchedOn covers the other case.
    page.m_bRedirect = true;
    page.m_strRedirectURL = "https://example.com/";
    page.m_nRedirectDelay = 5;
    // One event sits on the page and one on the box. The action switches cover both, so rotate and
    // show are on, while the generator's event list holds the page's own event alone, hence the
    // count of 1.
    CEventEx rotate;
    rotate.m_nAction = CEventEx::ActionRotate;
    page.m_arrEvents.Add(rotate);
    CTestBoxObject* box = AddBox(doc, item, "Box1", wxRect(0, 0, 10, 10));
    box->m_arrResources.Add("bz.slideshow.min.js");
    CEventEx show;
    show.m_nAction = CEventEx::ActionShow;
    box->m_arrEvents.Add(show);
    doc.m_bHtmlBeautifier = true;
    doc.m_bExternalStyleSheet = true;

    // The counter is shared by the whole program. A value left over from another page must be
    // reset by loading, or the stacking numbers of this page would go on from it.
    s_ZIndex = 17;
    CHtmlGenerator generator;
    doc.InitHtmlGenerator(&page, generator);
    EXPECT_EQ(s_ZIndex, 0);
    EXPECT_EQ(generator.m_strTitle, "Welcome");
    // The page file is UTF-8, so that is the character set it declares.
    EXPECT_EQ(generator.m_strCharset, "UTF-8");
    EXPECT_EQ(generator.m_nDocType, 3);
    EXPECT_EQ(generator.m_strFontFamily, "Verdana");
    EXPECT_EQ(generator.m_nFontSize, 12);
    EXPECT_EQ(generator.m_nJQueryVersion, 2);
    EXPECT_TRUE(generator.m_bCenterInBrowser);
    EXPECT_FALSE(generator.m_bCenterVertically);
    EXPECT_TRUE(generator.m_bUseContainer);
    EXPECT_EQ(generator.m_szPage, wxSize(970, 600));
    EXPECT_EQ(generator.m_strHeadHTML, "<meta name=\"x\" content=\"y\">");
    EXPECT_EQ(generator.m_strRedirectURL, "https://example.com/");
    EXPECT_EQ(generator.m_nRedirectDelay, 5);
    EXPECT_TRUE(generator.m_bRotate);
    EXPECT_TRUE(generator.m_bShowHide);
    EXPECT_FALSE(generator.m_bToggle);
    EXPECT_EQ(generator.m_Events.GetCount(), 1u);
    EXPECT_NE(generator.m_Resources.Index("bz.slideshow.min.js"), wxNOT_FOUND);
    EXPECT_TRUE(generator.m_bFormatHTML);
    EXPECT_TRUE(generator.m_bExternalStyleSheet);
    // The project's external style sheet and its site-wide style sheet are separate switches;
    // turning on the first leaves the second off.
    EXPECT_FALSE(generator.m_bGlobalStyleSheet);
}

namespace
{
// Links to the popup-window or lightbox script when told to, and counts how
// often it is asked about each.
class CScriptLinkBox : public CTestBoxObject
{
public:
    using CTestBoxObject::CTestBoxObject;
    // The script's call prefix is the question being asked. Each known prefix has its own answer
    // and its own counter; other text is answered with false and not counted.
    bool IncludePopupScript(const wxString& text) override
    {
        if (text == "javascript:popupwnd(")
        {
            ++m_nPopupAsks;
            return m_bPopup;
        }
        if (text == "javascript:displaylightbox(")
        {
            ++m_nLightBoxAsks;
            return m_bLightBox;
        }
        return false;
    }
    bool m_bPopup = false;
    bool m_bLightBox = false;
    int m_nPopupAsks = 0;
    int m_nLightBoxAsks = 0;
};
} // namespace

// The page's popup-window and lightbox scripts follow its objects' links;
// while the page is written, each object is asked about the lightbox once
// and about the popup window until one links to it.
TEST(InitHtmlGenerator, PopupScriptsAskEachObjectOnce)
{
    // The counters run over loading and writing together, so an object asked once while loading
    // must not be asked again by GetHTML.
    struct SCase
    {
        const char* name;
        std::vector<std::pair<bool, bool>> links; // popup window, lightbox of each object
        bool popup;
        bool lightBox;
    };
    const SCase cases[] = {
        {"no links", {{false, false}, {false, false}, {false, false}}, false, false},
        {"a popup window", {{false, false}, {true, false}, {false, false}}, true, false},
        {"lightboxes", {{false, true}, {false, false}, {true, true}}, true, true},
    };
    for (const SCase& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        std::vector<CScriptLinkBox*> boxes;
        for (const auto& [popup, lightBox] : c.links)
        {
            CScriptLinkBox* box =
                new CScriptLinkBox(wxString::Format("Box%zu", boxes.size()), wxRect(0, 0, 10, 10), "x");
            // The box is put straight into the page's list instead of going through the document's
            // Add, so its links to document and page are set by hand.
            box->m_pDoc = &doc;
            box->m_pPageItem = item;
            box->m_bPopup = popup;
            box->m_bLightBox = lightBox;
            item->m_Page.m_arrObjects.push_back(box);
            boxes.push_back(box);
        }
        CHtmlGenerator generator;
        doc.InitHtmlGenerator(&item->m_Page, generator);
        EXPECT_EQ(generator.m_bPopupWindow, c.popup) << c.name;
        EXPECT_EQ(generator.m_bLightBox, c.lightBox) << c.name;
        const wxString html = generator.GetHTML(item, item->m_Page.m_arrObjects, wxString());
        bool popupFound = false;
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            // For "a popup window" the second box links to it, so the popup counts must be 1, 1, 0
            // while the lightbox counts are 1, 1, 1. The lightbox goes on being asked after a hit
            // because the page keeps the list of all objects that link to it.
            EXPECT_EQ(boxes[i]->m_nLightBoxAsks, 1) << c.name << ", object " << i;
            EXPECT_EQ(boxes[i]->m_nPopupAsks, popupFound ? 0 : 1) << c.name << ", object " << i;
            // Updated after the checks, so the object that links to the popup window still counts
            // as asked and only those after it must show 0.
            popupFound = popupFound || c.links[i].first;
        }

        // The page is the one whose objects are asked again as they are
        // written.
        CHtmlGenerator asking;
        doc.InitHtmlGenerator(&item->m_Page, asking);
        // Dropping the kept answers makes GetHTML ask the objects anew. The page must come out the
        // same, which shows the kept answers change how often objects are asked and not what is
        // written. The counts were checked before this, so the extra questions do no harm.
        asking.m_pLightBoxObjectsOf = nullptr;
        EXPECT_EQ(asking.GetHTML(item, item->m_Page.m_arrObjects, wxString()), html) << c.name;
    }
}

// The address stays on the page while the switch is off, and the generator gets an empty one,
// which is how it knows that there is no redirect.
TEST(InitHtmlGenerator, RedirectOnlyWhenSwitchedOn)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    item->m_Page.m_strRedirectURL = "https://example.com/";
    CHtmlGenerator generator;
    doc.InitHtmlGenerator(&item->m_Page, generator);
    EXPECT_TRUE(generator.m_strRedirectURL.empty());
}

// Mode 1 hands on the project's own list, one entry here, though no object uses it. Mode 2 leaves
// that list out and collects the fonts the page uses, here the box's Open Sans. Mode 0 does
// neither.
TEST(InitHtmlGenerator, WebFontsByTheProjectsMode)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    AddBox(doc, item, "Box1", wxRect(0, 0, 10, 10))->m_strFontFamily = "Open Sans";
    doc.m_arrWebFonts.Add("Mine||||mine.woff");
    for (int mode : {0, 1, 2})
    {
        doc.m_nFontFaceMode = mode;
        CHtmlGenerator generator;
        doc.InitHtmlGenerator(&item->m_Page, generator);
        EXPECT_EQ(generator.m_WebFonts.GetCount(), mode == 1 ? 1u : 0u) << mode;
        EXPECT_EQ(generator.m_UsedFonts.Index("Open Sans") != wxNOT_FOUND, mode == 2) << mode;
    }
}

namespace
{
// With the selector left empty a style can be matched by its name alone.
CStyle NamedStyle(const wxString& name, const wxString& selector = wxString())
{
    CStyle style;
    style.m_strName = name;
    style.m_strSelector = selector;
    return style;
}

// Names come in the generator's order, so comparing with a list checks the order of the styles as
// well as the choice.
std::vector<wxString> StyleNames(const CHtmlGenerator& generator)
{
    std::vector<wxString> names;
    for (size_t i = 0; i < generator.m_Styles.GetCount(); ++i)
        names.push_back(generator.m_Styles[i].m_strName);
    return names;
}

// Adds named key-frame animations to the application's library while it lives.
class CAnimationLibraryGuard
{
public:
    // The library is copied before the constructor's body adds the names. They are added to what
    // the library already holds, and the destructor puts the copy back, also when a failed
    // assertion leaves the test early.
    explicit CAnimationLibraryGuard(std::initializer_list<const char*> names)
        : m_saved(CBriselApp::GetAnimations())
    {
        for (const char* name : names)
        {
            CAnimationKeyFrames animation;
            animation.m_strName = name;
            CBriselApp::GetAnimations().Add(animation);
        }
    }
    ~CAnimationLibraryGuard() { CBriselApp::GetAnimations() = m_saved; }

private:
    CArrayAnimationKeyFrames m_saved;
};
} // namespace

TEST(InitHtmlGenerator, SiteStylesThePageUses)
{
    CBriselDoc doc;
    // Clears any styles a new document starts with, so that the expected lists can be complete.
    doc.m_arrStyles.DoEmpty();
    doc.m_arrStyles.Add(NamedStyle("Intro"));
    doc.m_arrStyles.Add(NamedStyle("h1:hover"));
    doc.m_arrStyles.Add(NamedStyle("Heading", "H2"));
    doc.m_arrStyles.Add(NamedStyle("intro"));
    doc.m_arrStyles.Add(NamedStyle("Unused", "p"));
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    // The three boxes take one route each: "Intro" matches by name and leaves "intro" out, "h1"
    // brings in "h1:hover" through the part before the colon, and "h2" finds "Heading" through its
    // selector H2.
    AddBox(doc, item, "A", wxRect(0, 0, 10, 10))->m_strStyle = "Intro";
    AddBox(doc, item, "B", wxRect(0, 0, 10, 10))->m_strStyle = "h1";
    AddBox(doc, item, "C", wxRect(0, 0, 10, 10))->m_strStyle = "h2";

    CHtmlGenerator generator;
    doc.InitHtmlGenerator(&item->m_Page, generator);
    // Names match exactly, selectors ignoring case, and a state style by its base name.
    EXPECT_EQ(StyleNames(generator), (std::vector<wxString>{"Intro", "h1:hover", "Heading"}));

    // With one style sheet for the whole site the page's use no longer matters: all five styles
    // are loaded, in the project's order.
    doc.m_bExternalGlobalStyleSheet = true;
    CHtmlGenerator global;
    doc.InitHtmlGenerator(&item->m_Page, global);
    EXPECT_EQ(StyleNames(global), (std::vector<wxString>{"Intro", "h1:hover", "Heading", "intro", "Unused"}));
}

TEST(InitHtmlGenerator, HyperlinkStylesAndKeyFrames)
{
    // The four names stand for four cases: "spin" runs on the page's own box, "pulse" is reached
    // through that box's style, "fade" runs on another page and "never" is not used at all.
    CAnimationLibraryGuard library({"spin", "fade", "pulse", "never"});
    CBriselDoc doc;
    doc.m_arrStyles.DoEmpty();
    CHyperLinkStyle nav;
    nav.m_strName = "nav";
    doc.m_arrHyperLinkStyles.Add(nav);
    // The box names only the style, so finding "pulse" among the key frames shows that the
    // animations of used styles are followed.
    CStyle pulsing = NamedStyle("Pulsing");
    pulsing.m_strAnimationName = "pulse";
    doc.m_arrStyles.Add(pulsing);

    CBriselPageItem* index = AddNode(doc, nullptr, "index", 1);
    CTestBoxObject* box = AddBox(doc, index, "A", wxRect(0, 0, 10, 10));
    box->m_strStyle = "Pulsing";
    CAnimation spin;
    spin.m_strName = "spin";
    box->m_arrAnimations.Add(spin);
    CBriselPageItem* other = AddNode(doc, nullptr, "other", 2);
    CTestBoxObject* elsewhere = AddBox(doc, other, "B", wxRect(0, 0, 10, 10));
    CAnimation fade;
    fade.m_strName = "fade";
    elsewhere->m_arrAnimations.Add(fade);

    auto keyFrames = [](const CHtmlGenerator& generator) {
        std::vector<wxString> names;
        for (size_t i = 0; i < generator.m_KeyFrames.GetCount(); ++i)
            names.push_back(generator.m_KeyFrames[i].m_strName);
        return names;
    };

    CHtmlGenerator page;
    doc.InitHtmlGenerator(&index->m_Page, page);
    // The result follows the library's order. The hyperlink style "nav" is left out because
    // nothing on this page uses it.
    EXPECT_EQ(keyFrames(page), (std::vector<wxString>{"spin", "pulse"}));
    EXPECT_EQ(page.m_HyperLinkStyles.GetCount(), 0u);

    // With one style sheet for the site: every style and every animation any page runs.
    doc.m_bExternalGlobalStyleSheet = true;
    CHtmlGenerator global;
    doc.InitHtmlGenerator(&index->m_Page, global);
    EXPECT_EQ(keyFrames(global), (std::vector<wxString>{"spin", "fade", "pulse"}));
    EXPECT_EQ(global.m_HyperLinkStyles.GetCount(), 1u);
}

// A parent comes before its children and the children before the next sibling: "a1" follows "a"
// although it was added fourth. The folder and the external file are not in the result, but the
// folder's page "b" is.
TEST(InitHtmlGenerator, AllPagesInTreeOrder)
{
    CBriselDoc doc;
    CBriselPageItem* a = AddNode(doc, nullptr, "a", 1);
    CBriselPageItem* folder = AddNode(doc, nullptr, "f", 2, true);
    AddNode(doc, folder, "b", 3);
    AddNode(doc, a, "a1", 4);
    AddNode(doc, folder, "file.pdf", 5, false, true);
    AddNode(doc, nullptr, "c", 6);
    std::vector<CBriselPageItem*> pages;
    doc.GetAllPages(pages);
    std::vector<wxString> names;
    for (CBriselPageItem* page : pages)
        names.push_back(page->m_strName);
    EXPECT_EQ(names, (std::vector<wxString>{"a", "a1", "b", "c"}));
}

namespace
{
// A box whose answers to the page's generation questions a case sets, and
// which counts how often it is asked about the swf script, the theme, the
// popup window and the lightbox.
class CFactsBox : public CTestBoxObject
{
public:
    using CTestBoxObject::CTestBoxObject;
    // Counts every call, whatever the answer, so that a test can tell an object that said no from
    // one that was not asked.
    bool IncludeSwfObject() override
    {
        ++m_nSwfAsks;
        return m_bSwf;
    }
    bool IncludeTheme() override
    {
        ++m_nThemeAsks;
        return m_bTheme;
    }
    bool IncludePopupScript(const wxString& text) override
    {
        // The comma first raises the counter and then returns the answer, so the result does not
        // depend on the count.
        if (text == "javascript:popupwnd(")
            return ++m_nPopupAsks, m_bPopup;
        if (text == "javascript:displaylightbox(")
            return ++m_nLightBoxAsks, m_bLightBox;
        return false;
    }
    bool m_bSwf = false;
    bool m_bTheme = false;
    bool m_bPopup = false;
    bool m_bLightBox = false;
    int m_nSwfAsks = 0;
    int m_nThemeAsks = 0;
    int m_nPopupAsks = 0;
    int m_nLightBoxAsks = 0;
};

// One object of a case: a box with its answers, a custom HTML snippet at a
// place, or a form.
struct SFactsObject
{
    enum EKind
    {
        Box,
        Snippet,
        Form,
        Text,
        TableCell,
        Table,
        TextMenu,
        Addon
    } kind = Box;
    bool swf = false;
    bool theme = false;
    bool popup = false;
    bool lightBox = false;
    const char* resource = "";
    const char* style = "";
    const char* animation = "";
    const char* font = "";
    int action = -1;    // an event's action, -1 for none
    int place = 0;      // the snippet's place
    bool storage = false; // the form keeps its fields in browser storage
    const char* cssClass = ""; // a text menu's class
};

// Starts from the defaults and lets the function change what a case needs. Despite the name it can
// describe an object of another kind, as the function may set the kind too. It takes a plain
// function pointer, so the lambdas passed to it cannot capture anything.
SFactsObject BoxWith(void (*set)(SFactsObject&))
{
    SFactsObject object;
    set(object);
    return object;
}

// The first list holds all objects in page order, the second only the boxes that count questions.
// When a page mixes kinds, the same index means different objects in the two lists.
struct SFactsPage
{
    std::vector<CBriselObject*> objects;
    std::vector<CFactsBox*> boxes;
};

// Makes the described objects and appends them to the page in the given order, since the order
// decides who answers first and how lists are filled.
SFactsPage FillFactsPage(CBriselDoc& doc, CBriselPageItem* item, const std::vector<SFactsObject>& objects)
{
    SFactsPage page;
    for (const SFactsObject& spec : objects)
    {
        CBriselObject* object = nullptr;
        if (spec.kind == SFactsObject::Snippet)
        {
            CWebHtml* html = new CWebHtml(wxRect(0, 0, 10, 10));
            html->m_nType = spec.place;
            // Numbered by place on the page, so that collected snippets of the same kind show
            // their order: the first object gives 0, the fourth gives 3.
            html->m_strHtml = wxString::Format("<!-- %zu -->", page.objects.size());
            object = html;
        }
        else if (spec.kind == SFactsObject::Form)
        {
            CWebForm* form = new CWebForm();
            form->m_bWebStorage = spec.storage;
            object = form;
        }
        else if (spec.kind == SFactsObject::Text)
            object = new CWebText(wxRect(0, 0, 10, 10));
        else if (spec.kind == SFactsObject::TableCell)
            object = new CWebTableCell();
        else if (spec.kind == SFactsObject::Table)
            object = new CWebTable(wxRect(0, 0, 10, 10));
        else if (spec.kind == SFactsObject::TextMenu)
        {
            CWebTextMenu* menu = new CWebTextMenu();
            menu->m_strCssClass = spec.cssClass;
            object = menu;
        }
        else if (spec.kind == SFactsObject::Addon)
            object = new CWebAddon();
        else
        {
            CFactsBox* box = new CFactsBox(wxString::Format("Box%zu", page.objects.size()), wxRect(0, 0, 10, 10));
            box->m_bSwf = spec.swf;
            box->m_bTheme = spec.theme;
            box->m_bPopup = spec.popup;
            box->m_bLightBox = spec.lightBox;
            // Skipped when empty, because adding it would put an empty name into the list. Style
            // and font are single values, for which an empty string already means none.
            if (*spec.resource)
                box->m_arrResources.Add(spec.resource);
            box->m_strStyle = spec.style;
            if (*spec.animation)
            {
                CAnimation animation;
                animation.m_strName = spec.animation;
                box->m_arrAnimations.Add(animation);
            }
            box->m_strFontFamily = spec.font;
            if (spec.action >= 0)
            {
                CEventEx event;
                event.m_nAction = spec.action;
                // For the action that sets a style this value names the style, which is how a page
                // can use "Lively" without an object having it as its own style.
                event.m_strValue = "Lively";
                box->m_arrEvents.Add(event);
            }
            page.boxes.push_back(box);
            object = box;
        }
        // The object goes straight into the page's list, not through the document's Add, so both
        // links are filled in here before the page is asked anything.
        object->m_pDoc = &doc;
        object->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(object);
        page.objects.push_back(object);
    }
    return page;
}
} // namespace

// The objects' answers that loading a generator collects in one visit of
// each object are those of the page's walks that ask one question each, and
// each object is asked a question at most as often as those walks ask it.
TEST(CollectGenerationFacts, SameAnswersAsOneWalkPerQuestion)
{
    // The key-frame library is shared by the whole program; the three names match those the cases
    // and the facts below ask about, and "never" is used by no case.
    CAnimationLibraryGuard library({"spin", "fade", "never"});
    struct SCase
    {
        const char* name;
        std::vector<SFactsObject> objects;
    };
    const SCase cases[] = {
        {"empty page", {}},
        {"plain boxes", {{}, {}, {}}},
        {"snippets at every place and forms",
         {BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Snippet, o.place = CWebHtml::TypeHead; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Snippet, o.place = CWebHtml::TypeEndOfPage; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Form; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Snippet, o.place = CWebHtml::TypeHead; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Snippet, o.place = CWebHtml::TypeDiv; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Form, o.storage = true; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Snippet, o.place = CWebHtml::TypeStartOfPage; })}},
        {"first answers win and later objects are not asked again",
         {BoxWith([](SFactsObject& o) { o.swf = true, o.theme = true, o.popup = true; }),
          BoxWith([](SFactsObject& o) { o.swf = true, o.theme = true, o.popup = true, o.lightBox = true; }),
          BoxWith([](SFactsObject& o) { o.lightBox = true; })}},
        {"resources, styles, animations, fonts and actions in page order",
         {BoxWith([](SFactsObject& o) { o.resource = "b.js", o.style = "Intro", o.font = "Arial"; }),
          BoxWith([](SFactsObject& o) { o.animation = "fade", o.action = CEventEx::ActionSetStyle; }),
          BoxWith([](SFactsObject& o) { o.resource = "a.js", o.style = "Intro", o.animation = "spin"; }),
          BoxWith([](SFactsObject& o) { o.font = "Verdana", o.action = CEventEx::ActionMove, o.animation = "fade"; }),
          BoxWith([](SFactsObject& o) { o.resource = "b.js", o.font = "Arial", o.theme = true; })}},
        {"objects of more kinds than the visit keeps in mind, in turn",
         {BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Text; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::TextMenu, o.cssClass = "nav"; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Table; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Addon; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Form, o.storage = true; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::TableCell; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Snippet, o.place = CWebHtml::TypeHead; }),
          BoxWith([](SFactsObject& o) { o.popup = true, o.style = "Intro"; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::TextMenu, o.cssClass = "side"; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::Text; }),
          BoxWith([](SFactsObject& o) { o.kind = SFactsObject::TextMenu, o.cssClass = "nav"; }),
          BoxWith([](SFactsObject& o) { o.lightBox = true; })}},
    };
    for (const SCase& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        CBriselPage& page = item->m_Page;
        const SFactsPage objects = FillFactsPage(doc, item, c.objects);

        // The facts carry both input and output: resources and fonts are written to the caller's
        // arrays, and the animation names are the questions whose answers come back in a list of
        // the same order.
        CPageGenerationFacts facts;
        wxArrayString resources;
        // Present before the visit, so that the comparison also shows that resources are added to
        // the list and do not replace what it held.
        resources.Add("kept.js");
        wxArrayString fonts;
        facts.m_pResources = &resources;
        facts.m_pFonts = &fonts;
        for (const char* name : {"spin", "fade", "never"})
            facts.m_AnimationNames.push_back(name);
        // The found theme is stored on the page, so it is cleared before the visit and again
        // before the walk. Both then start from the same state, and what each leaves behind can be
        // compared.
        page.m_strTheme.clear();
        page.CollectGenerationFacts(facts);
        const wxString themeAfterFacts = page.m_strTheme;
        // The counters are copied before the walks start, because the walks raise the same ones.
        // Each box takes four places in the order swf, theme, popup window, lightbox; the lightbox
        // count of the second box is at 4 * 1 + 3 = 7.
        std::vector<int> asks;
        for (const CFactsBox* box : objects.boxes)
            asks.insert(asks.end(), {box->m_nSwfAsks, box->m_nThemeAsks, box->m_nPopupAsks, box->m_nLightBoxAsks});

        // The same questions, one walk each.
        std::array<wxString, 6> snippets;
        page.CollectPageHtml(snippets);
        EXPECT_EQ(facts.m_Snippets, snippets) << c.name;
        EXPECT_EQ(facts.m_bSwfObject, page.IncludeSwfObject()) << c.name;
        page.m_strTheme.clear();
        EXPECT_EQ(facts.m_bTheme, !page.GetTheme().empty()) << c.name;
        EXPECT_EQ(themeAfterFacts, page.m_strTheme) << c.name;
        wxArrayString walkedResources;
        walkedResources.Add("kept.js");
        page.IncludeResource(walkedResources);
        EXPECT_EQ(resources, walkedResources) << c.name;
        EXPECT_EQ(facts.m_bMenuBar, page.HoldsPageRole(CBriselObject::RoleMenuBar)) << c.name;
        EXPECT_EQ(facts.m_bGoMenu, page.HoldsPageRole(CBriselObject::RoleGoMenu)) << c.name;
        bool popup = false;
        std::vector<const CBriselObject*> lightBox;
        page.FindPopupScripts(popup, lightBox);
        EXPECT_EQ(facts.m_bPopupWindow, popup) << c.name;
        EXPECT_EQ(facts.m_LightBoxObjects, lightBox) << c.name;
        EXPECT_EQ(facts.m_nEventActions, page.GetEventActions()) << c.name;
        // The storage switch has no walk that returns it; the form check sets it on the generator
        // it is given, so an empty generator is used to receive it.
        CHtmlGenerator formCheck;
        doc.UseFormProcessorCheck(&page, formCheck);
        EXPECT_EQ(facts.m_bWebStorage, formCheck.m_bWebStorage) << c.name;
        wxArrayString classes;
        page.GetStyleClasses(classes);
        EXPECT_EQ(facts.m_StyleClasses, classes) << c.name;
        wxArrayString styles;
        page.GetStyles(styles);
        EXPECT_EQ(facts.m_StyleNames, styles) << c.name;
        std::vector<char> animations;
        for (wxString name : facts.m_AnimationNames)
            animations.push_back(page.IncludeAnimation(name) ? 1 : 0);
        EXPECT_EQ(facts.m_AnimationUsed, animations) << c.name;
        wxArrayString walkedFonts;
        page.IncludeFonts(walkedFonts);
        EXPECT_EQ(fonts, walkedFonts) << c.name;

        // The walks asked as often again as the single visit did.
        for (size_t i = 0; i < objects.boxes.size(); ++i)
        {
            const CFactsBox* box = objects.boxes[i];
            // The counters now hold the visit and the walks together. A box asked once by the
            // visit must show 2 and a box passed over must still show 0, so one extra question on
            // either side fails the case.
            EXPECT_EQ(box->m_nSwfAsks, 2 * asks[4 * i]) << c.name << ", box " << i;
            EXPECT_EQ(box->m_nThemeAsks, 2 * asks[4 * i + 1]) << c.name << ", box " << i;
            EXPECT_EQ(box->m_nPopupAsks, 2 * asks[4 * i + 2]) << c.name << ", box " << i;
            EXPECT_EQ(box->m_nLightBoxAsks, 2 * asks[4 * i + 3]) << c.name << ", box " << i;
        }
    }
}

// The page's menu bars, go menus, headers and footers are found by kind as
// the page's walks find them by class: a jQuery menu is no menu bar, a footer
// is a header's kind, and a page shown in place is looked into (its jQuery
// menus not counted).
TEST(CollectGenerationFacts, MenusHeadersAndShownPagesByKind)
{
    // The objects are made by class name, so that a case can list them as text. The second list
    // goes onto another page, which counts only when the first holds an embedded page that shows
    // it.
    struct SCase
    {
        const char* name;
        std::vector<const char*> kinds; // of the page's objects
        std::vector<const char*> shown; // of the page an embedded page shows
        bool menuBar;
        bool goMenu;
        bool headerOrFooter;
    };
    const SCase cases[] = {
        {"plain objects", {"CBriselObject", "CWebImage"}, {}, false, false, false},
        {"a menu bar", {"CWebImage", "CWebMenuBar"}, {}, true, false, false},
        {"a jQuery menu", {"CWebjQueryMenu"}, {}, false, false, false},
        {"a go menu after a jQuery menu", {"CWebjQueryMenu", "CWebGoMenu"}, {}, false, true, false},
        {"a page header", {"CWebPageHeader", "CWebMenuBar"}, {}, true, false, true},
        {"a page footer", {"CWebImage", "CWebPageFooter"}, {}, false, false, true},
        {"a shown page's menu bar and go menu", {"CWebEmbeddedPage"}, {"CWebGoMenu", "CWebMenuBar"}, true, true,
         false},
        {"a shown page's jQuery menu and footer", {"CWebEmbeddedPage"}, {"CWebjQueryMenu", "CWebPageFooter"}, false,
         false, false},
    };
    for (const SCase& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        CBriselPageItem* other = AddNode(doc, nullptr, "other", 2);
        // A class that is not registered gives null, which fails the test but lets the other
        // objects be added. It is an EXPECT because an ASSERT cannot be used in a function that
        // returns a value.
        const auto add = [&doc](CBriselPageItem* page, const char* kind) {
            CBriselObject* object = wxDynamicCast(wxCreateDynamicObject(kind), CBriselObject);
            EXPECT_NE(object, nullptr) << kind;
            if (!object)
                return static_cast<CBriselObject*>(nullptr);
            // Objects made by class name come from the default constructor, so they are given a
            // size here.
            object->m_rect = wxRect(0, 0, 100, 30);
            doc.Add(page, object);
            return object;
        };
        for (const char* kind : c.shown)
            add(other, kind);
        // The cast is null for all kinds but an embedded page, so only that one gets the link. The
        // page ID is padded to five digits: ID 2 becomes page00002.
        for (const char* kind : c.kinds)
            if (CWebEmbeddedPage* shows = wxDynamicCast(add(item, kind), CWebEmbeddedPage))
                shows->m_strPage = wxString::Format("smartlink://page%05d", other->m_nPageID);
        CBriselPage& page = item->m_Page;

        CPageGenerationFacts facts;
        page.CollectGenerationFacts(facts);
        EXPECT_EQ(facts.m_bMenuBar, c.menuBar) << c.name;
        EXPECT_EQ(facts.m_bGoMenu, c.goMenu) << c.name;
        EXPECT_EQ(facts.m_bHeaderOrFooter, c.headerOrFooter) << c.name;
        // The page's walks, asking by role.
        EXPECT_EQ(facts.m_bMenuBar, page.HoldsPageRole(CBriselObject::RoleMenuBar)) << c.name;
        EXPECT_EQ(facts.m_bGoMenu, page.HoldsPageRole(CBriselObject::RoleGoMenu)) << c.name;
        // There is no walk to compare with here, so the test checks the page's own objects itself.
        // It does not look into the shown page, which is why the footer there leaves the answer
        // false.
        bool headerOrFooter = false;
        for (CBriselObject* object : page.m_arrObjects)
            headerOrFooter = headerOrFooter || object->IsKindOf(wxClassInfo::FindClass("CWebPageHeader"));
        EXPECT_EQ(facts.m_bHeaderOrFooter, headerOrFooter) << c.name;
    }
}

// The styles and key frames a generator is loaded with are those the page's
// own walks choose, with and without the site's single style sheet.
TEST(CollectGenerationFacts, GeneratorStylesAsChosenByThePageWalks)
{
    // Loads one generator the usual way and fills a second one through the page walks alone, then
    // compares what the two hold.
    CAnimationLibraryGuard library({"spin", "fade", "pulse", "never"});
    for (const bool global : {false, true})
    {
        CBriselDoc doc;
        doc.m_bExternalGlobalStyleSheet = global;
        doc.m_arrStyles.DoEmpty();
        doc.m_arrStyles.Add(NamedStyle("Intro"));
        doc.m_arrStyles.Add(NamedStyle("Lively"));
        doc.m_arrStyles.Add(NamedStyle("h1:hover"));
        CStyle pulsing = NamedStyle("Pulsing");
        pulsing.m_strAnimationName = "pulse";
        doc.m_arrStyles.Add(pulsing);
        doc.m_arrStyles.Add(NamedStyle("Unused"));
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        // The page reaches its styles in three ways: "Intro" as an object's own, "Lively" through
        // an event that sets a style, and "h1:hover" by its base name "h1". "Pulsing" and "fade"
        // are used on the other page alone, so they matter for the site-wide sheet.
        FillFactsPage(doc, item,
                      {BoxWith([](SFactsObject& o) { o.style = "Intro", o.animation = "spin"; }),
                       BoxWith([](SFactsObject& o) { o.action = CEventEx::ActionSetStyle; }),
                       BoxWith([](SFactsObject& o) { o.style = "h1"; })});
        CBriselPageItem* other = AddNode(doc, nullptr, "other", 2);
        FillFactsPage(doc, other, {BoxWith([](SFactsObject& o) { o.animation = "fade", o.style = "Pulsing"; })});

        CHtmlGenerator loaded;
        doc.InitHtmlGenerator(&item->m_Page, loaded);
        CHtmlGenerator walked;
        // The walks are called without loading the generator first, so the switch that loading
        // would take from the project is set by hand.
        walked.m_bGlobalStyleSheet = global;
        doc.FilterGeneratorStyles(&item->m_Page, walked);

        auto styleNames = [](const CHtmlGenerator& generator) {
            std::vector<wxString> names;
            for (size_t i = 0; i < generator.m_Styles.GetCount(); ++i)
                names.push_back(generator.m_Styles[i].m_strName);
            // Key frames join the same list with an "@" in front, so that an animation cannot be
            // taken for a style of the same name.
            for (size_t i = 0; i < generator.m_KeyFrames.GetCount(); ++i)
                names.push_back("@" + generator.m_KeyFrames[i].m_strName);
            return names;
        };
        EXPECT_EQ(styleNames(loaded), styleNames(walked)) << (global ? "global" : "page");
        // Two empty lists would be equal as well, so this makes sure the comparison was about
        // something.
        EXPECT_FALSE(styleNames(loaded).empty());
    }
}

// Objects that show the same picture share one copy of it, and a picture of
// the same name from another folder replaces it where the page order puts
// it: the page's last object decides, as if every object copied its own.
TEST(GeneratePage, PicturesOfTheSameNameLandInPageOrder)
{
    // Both pictures are called p.png and so share one place in the site. Their bytes differ in
    // value and in number, so what is found there tells which source was copied last.
    SSite site;
    testutil::CTempDir first, second;
    ASSERT_TRUE(testutil::WriteFileBytes(first.File("p.png"), {1, 1, 1}));
    ASSERT_TRUE(testutil::WriteFileBytes(second.File("p.png"), {2, 2}));
    CBriselPageItem* page = AddNode(site.doc, nullptr, "index", 1);
    CBriselPageItem* other = AddNode(site.doc, nullptr, "other", 2);
    const auto addImage = [&](CBriselPageItem* item, const wxString& picture, int index) {
        // The index spaces the pictures 40 apart at a width of 30, so they do not overlap: the
        // first starts at 50 and the second at 90.
        auto* image = new CWebImage(wxRect(10 + 40 * index, 10, 30, 30));
        image->m_strFileName = picture;
        site.doc.Add(item, image);
        image->m_strID = wxString::Format("Image%d", index);
    };
    // The sources in page order are first, first, second, first. Passing over the fourth picture
    // because its source had been copied before would leave {2, 2} in the site, while the last
    // object calls for {1, 1, 1}.
    addImage(page, first.File("p.png"), 1);
    addImage(page, first.File("p.png"), 2);
    addImage(page, second.File("p.png"), 3);
    addImage(page, first.File("p.png"), 4);
    addImage(other, second.File("p.png"), 5);

    // Looks for the picture by the last part of its path, so the test does not depend on the
    // sub-folder used for images. An empty result means it was not published.
    const auto published = [&] {
        for (const wxString& file : site.Files())
            if (file.AfterLast('/') == "p.png")
            {
                wxFFile in(Below(site.Folder(), file), "rb");
                std::vector<unsigned char> bytes(static_cast<size_t>(in.Length()));
                in.Read(bytes.data(), bytes.size());
                return bytes;
            }
        return std::vector<unsigned char>();
    };
    // Writes one page per call, so that the shared file can be read between the two pages; a run
    // over the whole site would show only the last state.
    site.doc.GeneratePage(nullptr, page, false, 0, site.Folder(), false);
    EXPECT_EQ(published(), (std::vector<unsigned char>{1, 1, 1}));
    site.doc.GeneratePage(nullptr, other, false, 0, site.Folder(), false);
    EXPECT_EQ(published(), (std::vector<unsigned char>{2, 2}));
    // The picture changed on the disk between two runs is copied again.
    ASSERT_TRUE(testutil::WriteFileBytes(second.File("p.png"), {3}));
    // The index page puts {1, 1, 1} in place first and the other page comes after it, so the new
    // content {3} shows that the changed source was read again and that the later page still
    // decides.
    site.Generate();
    EXPECT_EQ(published(), (std::vector<unsigned char>{3}));
}

// A page needs the form processor for any form that sends its fields
// through it, and the storage script for any that keeps them in the
// browser, whatever kind of form (a layer is one) and wherever it stands.
TEST(GenerationDriver, FormSwitchesOfEveryFormOnThePageAreTaken)
{
    const struct
    {
        const char* name;
        bool layer;
        bool processor;
        bool storage;
    } cases[] = {
        {"plain form", false, false, false},
        {"form with processor", false, true, false},
        {"form with storage", false, false, true},
        {"layer with processor", true, true, false},
        {"layer with both", true, true, true},
    };
    for (const auto& c : cases)
    {
        CBriselDoc doc;
        CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
        // Stands before the form, so that a check which looked at the first object alone would
        // miss the form.
        doc.Add(item, new CWebText(wxRect(0, 0, 100, 20)));
        // A layer is held through a form pointer, so the same two switches are set on either kind.
        CWebForm* form = c.layer ? new CWebLayer(wxRect(0, 40, 200, 100)) : new CWebForm(wxRect(0, 40, 200, 100));
        doc.Add(item, form);
        form->m_bFormProcessor = c.processor;
        form->m_bWebStorage = c.storage;
        CHtmlGenerator generator;
        // One call gives both answers: the need for the form processor is returned and the need
        // for browser storage is set on the generator, so this line has to run before the next
        // one.
        EXPECT_EQ(doc.UseFormProcessorCheck(&item->m_Page, generator), c.processor) << c.name;
        EXPECT_EQ(generator.m_bWebStorage, c.storage) << c.name;
    }
}
