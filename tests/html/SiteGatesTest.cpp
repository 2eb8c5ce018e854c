// Whole sites generated from small projects built in code, checked by the
// programs that read them: the markup checker, a headless browser loading
// each page from a loopback server, and byte checks of the written files
// (line ends, byte order mark, the same bytes on a second run).
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "TestBoxObject.h"
#include "TestContainerObject.h"

#include "html/HtmlGenerator.h"
#include "model/AnimationKeyFrames.h"
#include "model/EventEx.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <map>

using namespace gentest;
using namespace sitecheck;

namespace
{
// One expectation for the browser: on this page, the element with this id covers rect, in page
// coordinates. The page functions of CGateSite record them while building, Requests turns them
// into what to measure, and the tests compare the results.
struct SPlacedObject
{
    wxString page;
    wxString id; // the element that must stand at the object's place
    wxRect rect;
};

// The five fixture pages of one site: a plain page, a page with breakpoints,
// a page with events and animations, a page with named and hyperlink styles
// and web fonts, and a container with children.
class CGateSite
{
public:
    CGateSite()
    {
        // Comes before the page functions because StylePage adds to this list; emptying it later
        // would lose those styles.
        m_doc.m_arrStyles.DoEmpty();
        // The title also names the site-wide style sheet, which one test looks for as
        // css/Gates.css.
        m_doc.SetTitle("Gates");
        PlainPage();
        BreakpointPage();
        EventPage();
        StylePage();
        ContainerPage();
    }
    // The animation list belongs to the application, not to the document. Putting back the copy
    // taken by EventPage keeps "spin" from staying behind and piling up with each further site.
    ~CGateSite() { CBriselApp::GetAnimations() = m_savedAnimations; }
    // Not copyable, since a copy would put the saved animation list back a second time when it is
    // destroyed.
    CGateSite(const CGateSite&) = delete;
    CGateSite& operator=(const CGateSite&) = delete;

    // Goes through the document's own list of items; Page adds each of the five without a parent.
    // May be called again with another folder, as the test that compares two runs does.
    void Generate(const wxString& folder)
    {
        for (CBriselPageItem* item : m_doc.m_arrPageItems)
            m_doc.GeneratePage(nullptr, item, true, 0, folder, false);
    }

    // Groups the recorded ids by page, so that each page is loaded once however many objects it
    // has. container.html, for example, gets bz_Form1, bz_Field1, bz_Field2 and bz_Outside1. A
    // page without a recorded object would get no request and so would not be loaded.
    std::vector<CPageRequest> Requests() const
    {
        std::map<wxString, std::vector<wxString>> ids;
        for (const SPlacedObject& placed : m_placed)
            ids[placed.page].push_back(placed.id);
        std::vector<CPageRequest> requests;
        for (const auto& entry : ids)
            requests.push_back({entry.first, entry.second});
        return requests;
    }

    const std::vector<SPlacedObject>& Placed() const { return m_placed; }
    CBriselDoc& Doc() { return m_doc; }

private:
    // Language, charset and title are set because the markup checker judges the pages. Automatic
    // sizing is off and the size fixed at 970 x 600, so that the layout does not depend on the
    // objects.
    CBriselPageItem* Page(const wxString& name, int id)
    {
        CBriselPageItem* item = AddNode(m_doc, nullptr, name, id);
        CBriselPage& page = item->m_Page;
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = "Gate: " + name;
        page.m_bAutoPageSize = false;
        page.m_sizePage = wxSize(970, 600);
        page.m_colBackground = *wxWHITE;
        page.m_colText = *wxBLACK;
        page.m_colLink = wxColour(0, 0, 255);
        page.m_colVisitedLink = wxColour(128, 0, 128);
        page.m_colActiveLink = wxColour(255, 0, 0);
        page.m_colHoverLink = wxColour(0, 0, 128);
        page.m_strFontFamily = "Arial";
        page.m_nFontSize = 10;
        page.m_nBackgroundMode = 0;
        return item;
    }

    CTestBoxObject* Box(CBriselPageItem* item, const wxString& name, const wxRect& rect, bool place = true)
    {
        CTestBoxObject* box = new CTestBoxObject(name, rect, name);
        m_doc.Add(item, box);
        box->m_strID = name;
        // An object that uses a DIV stands in an outer element named "bz_" plus its name, and that
        // one carries the position; otherwise the object's own element does. UseDIV is asked at
        // this moment, so a caller that changes it later has to record the place itself.
        if (place)
            m_placed.push_back({item->m_strName + ".html", box->UseDIV() ? "bz_" + name : name, rect});
        return box;
    }

    void PlainPage()
    {
        CBriselPageItem* item = Page("plain", 1);
        // Holds quotes, angle brackets and an ampersand, so a description written without escaping
        // would break out of its attribute and show up in the markup check.
        item->m_Page.m_strDescription = "A \"quoted\" <description> & more";
        Box(item, "Text1", wxRect(10, 20, 100, 50));
        Box(item, "Text2", wxRect(200, 40, 150, 80))->m_strBackground = "#FFCC00";
        // Passes false because the box still uses a DIV at this point and would be recorded as
        // bz_Image1. The place is recorded by hand once m_bUseDiv is off, under the plain id.
        CTestBoxObject* self = Box(item, "Image1", wxRect(20, 200, 80, 60), false);
        self->m_bUseDiv = false;
        m_placed.push_back({"plain.html", "Image1", wxRect(20, 200, 80, 60)});
    }

    void BreakpointPage()
    {
        CBriselPageItem* item = Page("breakpoints", 2);
        CBriselPage& page = item->m_Page;
        // The rects recorded for the browser are those of the base layout, such as Left at 300
        // wide, and not the 250 or 400 of the breakpoints. The browser check therefore holds only
        // while the base layout is the one shown.
        CTestBoxObject* left = Box(item, "Left", wxRect(10, 10, 300, 100));
        CTestBoxObject* right = Box(item, "Right", wxRect(400, 10, 200, 100));
        page.m_bBreakpointsEnabled = true;
        CBreakPoint tablet;
        tablet.m_nMaxWidth = 768;
        tablet.m_nPageWidth = 768;
        tablet.m_nPageHeight = 600;
        // The layouts refer to objects by id, so both boxes have to be in the document before the
        // breakpoints are filled.
        tablet.AddObject(left->m_nObjectID, true, wxRect(10, 10, 250, 100));
        tablet.AddObject(right->m_nObjectID, true, wxRect(300, 10, 200, 100));
        CBreakPoint phone;
        phone.m_nMaxWidth = 480;
        phone.m_nPageWidth = 480;
        phone.m_nPageHeight = 800;
        phone.m_nOrientation = 2;
        phone.AddObject(left->m_nObjectID, true, wxRect(10, 10, 400, 100));
        // Passes false where the other three calls pass true, so that the generated page has to
        // deal with both values.
        phone.AddObject(right->m_nObjectID, false, wxRect(10, 120, 400, 100));
        page.m_arrBreakPoints.Add(tablet);
        page.m_arrBreakPoints.Add(phone);
    }

    void EventPage()
    {
        // Key frames for opacity, from 0.5 at position 0 to 1 at position 100. Opacity leaves the
        // panel's place alone, so its recorded rect still holds while the animation runs.
        CAnimationKeyFrames spin;
        spin.m_strName = "spin";
        CAnimationKeyFrame from;
        from.m_nPosition = 0;
        from.m_strProperty = "opacity";
        from.m_strValue = "0.5";
        CAnimationKeyFrame to;
        to.m_nPosition = 100;
        to.m_strProperty = "opacity";
        to.m_strValue = "1";
        spin.m_arrKeyFrames.Add(from);
        spin.m_arrKeyFrames.Add(to);
        // The copy must be taken before "spin" is added, or the destructor would put back a list
        // that still holds it. It relies on the constructor calling this function once.
        m_savedAnimations = CBriselApp::GetAnimations();
        CBriselApp::GetAnimations().Add(spin);

        CBriselPageItem* item = Page("events", 3);
        CBriselPage& page = item->m_Page;
        CTestBoxObject* button = Box(item, "Button1", wxRect(10, 10, 120, 30));
        CTestBoxObject* target = Box(item, "Panel1", wxRect(10, 60, 200, 100));
        CAnimation animation;
        // Has to be the name of the key frames added above, as this is the only link between the
        // two. A single iteration lets the animation end, which the listener added further down
        // waits for.
        animation.m_strName = "spin";
        animation.m_nIterationCount = 1;
        animation.m_nDuration = 100;
        target->m_arrAnimations.Add(animation);
        // Read after the animation was added, so that the text includes it. The rule around it is
        // written by hand because the test box takes finished CSS.
        target->m_strCss = "#Panel1\r\n{\r\n" + target->GetAnimationCSS() + "}\r\n";

        struct SEvent
        {
            const char* event;
            int action;
        };
        // Three actions share onclick. They have to end up in one attribute, since HTML does not
        // allow the same attribute twice on an element and the checker would report it.
        const SEvent events[] = {{"onclick", CEventEx::ActionToggle},
                                 {"onclick", CEventEx::ActionRotate},
                                 {"onmouseenter", CEventEx::ActionShowWithEffect},
                                 {"onmouseleave", CEventEx::ActionHide},
                                 {"ondblclick", CEventEx::ActionMove},
                                 {"onclick", CEventEx::ActionAnimate}};
        // Each event gets the angle and the coordinates, whether its action uses them or not.
        // Angle 0 and the place (10, 60) are those Panel1 already has.
        for (const SEvent& e : events)
        {
            CEventEx event;
            event.m_strEvent = e.event;
            event.m_nAction = e.action;
            event.m_strTarget = "Panel1";
            event.m_strAngle = "0";
            event.m_strAnimateLeft = "10";
            event.m_x = 10;
            event.m_y = 60;
            button->m_arrEvents.Add(event);
        }
        // The event attributes go on a link inside the box, as a button's
        // HTML carries them.
        button->m_strText = "<a href=\"#\" " + button->GetEventsHTML() + ">Go</a>";

        // When the panel's animation ends, a listener shows the button again.
        CEventEx ended;
        ended.m_strEvent = "onAnimationEnd";
        ended.m_nAction = CEventEx::ActionShow;
        ended.m_strTarget = "Button1";
        target->m_arrEvents.Add(ended);
        // The qualified name calls the base class's version, whatever the test box does in its
        // own. It has to come after the event was added, or the text would lack the listener.
        target->m_strEndOfPage = target->CBriselObject::GetEndofPageHTML();

        // Once loaded, the page shows the panel and runs the other actions on
        // a box of its own, so that the site script runs each in the browser.
        Box(item, "Spare1", wxRect(300, 10, 50, 50), false);
        // Toggling, turning, moving and hiding leave Spare1 in no fixed place, which is why it was
        // created without recording one.
        const SEvent loadEvents[] = {{"onload", CEventEx::ActionShow},   {"onload", CEventEx::ActionToggle},
                                     {"onload", CEventEx::ActionRotate}, {"onload", CEventEx::ActionAnimate},
                                     {"onload", CEventEx::ActionMove},   {"onload", CEventEx::ActionHideWithEffect}};
        for (const SEvent& e : loadEvents)
        {
            CEventEx event;
            event.m_strEvent = e.event;
            event.m_nAction = e.action;
            // Just the show action goes to Panel1, which leaves it where it was, so its recorded
            // rect can still be checked after these events have run.
            event.m_strTarget = e.action == CEventEx::ActionShow ? "Panel1" : "Spare1";
            // Differ from where Spare1 starts, at (300, 10) and unturned, so the actions have
            // something to change: 45 degrees, left 320, then the place (310, 20).
            event.m_strAngle = "45";
            event.m_strAnimateLeft = "320";
            event.m_x = 310;
            event.m_y = 20;
            page.m_arrEvents.Add(event);
        }
    }

    void StylePage()
    {
        // Has a name and no selector, so it is written as the class rule .Intro, which one test
        // looks for in the site-wide sheet.
        CStyle intro;
        intro.m_strName = "Intro";
        intro.m_strFontSize = "12";
        intro.m_strBold = "true";
        intro.m_clrText = wxColour(0x33, 0x33, 0x33);
        intro.m_strMarginTop = "0";
        intro.m_nBorderRadius = 4;
        m_doc.m_arrStyles.Add(intro);
        CStyle heading;
        heading.m_strName = "Heading";
        // With a selector the style applies to h2 elements, which is why the text of Heading1
        // further down needs no class.
        heading.m_strSelector = "h2";
        heading.m_strFontSize = "18";
        m_doc.m_arrStyles.Add(heading);
        CHyperLinkStyle nav;
        nav.m_strName = "nav";
        // Fills the colour of each link state, so none is left unset when rules such as
        // a.nav:hover are written.
        for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
            nav.m_clrText[state] = wxColour(0, 0x66, 0x99);
        m_doc.m_arrHyperLinkStyles.Add(nav);

        // A real font file when the system has one, used by an element so
        // that the browser loads it.
        m_doc.m_nFontFaceMode = 1;
        const wxString font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // The path is the fourth field between the bars. Without the font file the entry keeps its
        // four bars and leaves that field empty, so the page can still be generated on a system
        // that lacks the font.
        m_doc.m_arrWebFonts.Add(wxFileExists(font) ? "Gate Sans|||" + font + "|" : wxString("Gate Sans||||"));

        CBriselPageItem* item = Page("styles", 4);
        CTestBoxObject* text = Box(item, "Styled1", wxRect(30, 30, 300, 60));
        text->m_strStyle = "Intro";
        text->m_strText = "<p class=\"Intro\">Styled <a class=\"nav\" href=\"plain.html\">link</a></p>";
        // Asks for the font only where the file exists. A browser fetches a web font when some
        // text uses it, so this rule is what makes a wrong font address show up as a failed
        // request.
        if (wxFileExists(font))
            text->m_strCss = "#Styled1\r\n{\r\n   font-family: 'Gate Sans';\r\n}\r\n";
        Box(item, "Heading1", wxRect(30, 120, 300, 40))->m_strText = "<h2>Heading</h2>";
    }

    void ContainerPage()
    {
        CBriselPageItem* item = Page("container", 5);
        // Starts with an empty list of children, as their ids are known only once the boxes have
        // been created and added.
        CTestContainerObject* form = new CTestContainerObject("Form1", 0, wxRect(100, 100, 300, 200), {});
        m_doc.Add(item, form);
        form->m_strID = "Form1";
        // Recorded by hand, since Box creates test boxes only and the form is of another class.
        m_placed.push_back({"container.html", "bz_Form1", wxRect(100, 100, 300, 200)});
        // Given in page coordinates: Field1 at (120, 130) lies 20 and 30 inside the form at (100,
        // 100). The browser must find it at (120, 130), so adding the form's offset twice or
        // leaving it out would be noticed.
        CTestBoxObject* first = Box(item, "Field1", wxRect(120, 130, 50, 40));
        CTestBoxObject* second = Box(item, "Field2", wxRect(200, 150, 60, 30));
        // The relation is kept on both sides, the container's id in the child and the child's id
        // in the container; a new child needs both.
        for (CTestBoxObject* child : {first, second})
        {
            child->m_nContainerID = form->m_nObjectID;
            form->m_arrChildIDs.push_back(child->m_nObjectID);
        }
        // Stays outside the form and without a container id, to show that an object after the form
        // is still placed by the page.
        Box(item, "Outside1", wxRect(500, 10, 40, 40));
    }

    CBriselDoc m_doc;
    std::vector<SPlacedObject> m_placed;
    // The application's animations as they were before EventPage added its own; the destructor
    // puts them back.
    CArrayAnimationKeyFrames m_savedAnimations;
};

// Lists the files in all subfolders by path relative to folder, so that lists from two temporary
// folders can be compared. They are sorted because a directory is read in no particular order.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    std::vector<wxString> relative;
    for (wxString file : files)
    {
        // DirName makes the full path end in a separator, so the cut takes that away too: below
        // /tmp/x, the file /tmp/x/css/a.css becomes css/a.css. The loop works on a copy because
        // Remove changes the string.
        file.Remove(0, wxFileName::DirName(folder).GetFullPath().length());
        relative.push_back(file);
    }
    std::sort(relative.begin(), relative.end());
    return relative;
}

// The written texts of the site (pages and style sheets, not library files).
bool IsOwnText(const wxString& file)
{
    return file.EndsWith(".html") || file.EndsWith(".htm") || file.EndsWith(".php") || file.EndsWith(".css");
}

::testing::AssertionResult HasOnlyCrLfAndNoMark(const std::vector<unsigned char>& bytes)
{
    // The size is tested first so that a file of fewer than three bytes is not read past its end.
    // EF BB BF is the byte order mark of UTF-8.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return ::testing::AssertionFailure() << "starts with a byte order mark";
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // A CR as the very last byte counts as lone. In "a\r\r\n" the first CR fails at 1, because
        // another CR follows it.
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))
            return ::testing::AssertionFailure() << "lone CR at " << i;
        // Looks backwards, as the test above looks forwards, so a pair passes both. An LF as the
        // first byte has nothing before it and fails.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return ::testing::AssertionFailure() << "lone LF at " << i;
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(SiteGates, PagesAreValidAndLoadCleanlyWithObjectsInPlace)
{
    CGateSite site;
    testutil::CTempDir dir;
    site.Generate(dir.Path());
    const std::vector<wxString> files = FilesBelow(dir.Path());
    // The markup check below is given the folder and no names, so a page that was never written
    // might go unnoticed there. This makes sure that all five exist.
    for (const char* page : {"plain.html", "breakpoints.html", "events.html", "styles.html", "container.html"})
        ASSERT_NE(std::find(files.begin(), files.end(), page), files.end()) << page;

    const CValidation validation = ValidateHtml(dir.Path());
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    const CBrowserCheck check = CheckInBrowser(dir.Path(), site.Requests());
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    for (const CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(PageIsClean(report));
    for (const SPlacedObject& placed : site.Placed())
    {
        const CPageReport* report = check.Find(placed.page);
        // Stops before the report is used below; a page the browser did not report would otherwise
        // be read through a null pointer.
        ASSERT_NE(report, nullptr) << placed.page;
        EXPECT_TRUE(ElementIsAt(*report, placed.id, placed.rect.x, placed.rect.y, placed.rect.width,
                                placed.rect.height));
    }
}

TEST(SiteGates, SiteWideAndPageStyleSheetsInTheirFolder)
{
    // Created before the settings are changed, so that the guard holds the state from before this
    // test.
    CSettingsGuard settings;
    // Sends files ending in css to a folder of the same name, which is where both sheets are
    // expected below.
    GetAppSettings().m_arrFileTypes.Add("css|css");
    CGateSite site;
    site.Doc().m_bExternalGlobalStyleSheet = true;
    site.Doc().m_bExternalStyleSheet = true;
    testutil::CTempDir dir;
    site.Generate(dir.Path());

    const std::vector<wxString> files = FilesBelow(dir.Path());
    EXPECT_NE(std::find(files.begin(), files.end(), "css/Gates.css"), files.end());
    // The sheet of a page takes the page's name, here the one called styles, while the site-wide
    // sheet takes the document's title.
    EXPECT_NE(std::find(files.begin(), files.end(), "css/styles.css"), files.end());
    // Every style and link style of the site is in the site-wide sheet.
    const wxString siteCss = ReadText(Below(dir.Path(), "css/Gates.css"));
    EXPECT_TRUE(siteCss.Contains(".Intro\r\n{")) << siteCss;
    EXPECT_TRUE(siteCss.Contains("a.nav:hover\r\n{")) << siteCss;
    // A style sheet file holds plain CSS; a style tag belongs only where the same rules are
    // written into a page.
    EXPECT_FALSE(siteCss.Contains("<style")) << siteCss;

    const CValidation validation = ValidateHtml(dir.Path());
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    const CBrowserCheck check = CheckInBrowser(dir.Path(), site.Requests());
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    for (const CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(PageIsClean(report));
    // The places are measured again because the rules may now come from files in a subfolder. A
    // sheet that is not found, or a rule left out of it, would move the objects.
    for (const SPlacedObject& placed : site.Placed())
    {
        const CPageReport* report = check.Find(placed.page);
        ASSERT_NE(report, nullptr) << placed.page;
        EXPECT_TRUE(ElementIsAt(*report, placed.id, placed.rect.x, placed.rect.y, placed.rect.width,
                                placed.rect.height));
    }
}

TEST(SiteGates, WrittenTextsHaveCrLfNoMarkAndSameBytesTwice)
{
    CGateSite site;
    testutil::CTempDir first;
    testutil::CTempDir second;
    site.Generate(first.Path());
    // The same site object is used for both runs, so anything the first run changes in the
    // document and does not put back shows up as a difference.
    site.Generate(second.Path());

    const std::vector<wxString> files = FilesBelow(first.Path());
    EXPECT_EQ(files, FilesBelow(second.Path()));
    for (const wxString& file : files)
    {
        const std::vector<unsigned char> bytes = testutil::FileBytes(Below(first.Path(), file));
        // Compares library files as well, while the test of line ends below is kept to the texts
        // the generator writes itself.
        EXPECT_EQ(bytes, testutil::FileBytes(Below(second.Path(), file))) << file;
        if (IsOwnText(file))
        {
            EXPECT_TRUE(HasOnlyCrLfAndNoMark(bytes)) << file;
        }
    }
}

TEST(SiteGates, ContainerChildrenAreWrittenOnce)
{
    CGateSite site;
    testutil::CTempDir dir;
    site.Generate(dir.Path());
    const wxString html = ReadText(Below(dir.Path(), "container.html"));
    // The search text includes id= and both quotes, so a rule for #bz_Field1 or a call in a script
    // is not counted. A child written by its form and once more by the page would give 2.
    for (const char* id : {"id=\"bz_Form1\"", "id=\"bz_Field1\"", "id=\"bz_Field2\"", "id=\"bz_Outside1\""})
        EXPECT_EQ(Occurrences(html, id), 1u) << id;
}

// ---- The loops and leaks that must not happen ------------------------------------------

TEST(SiteGates, UnclosedServerCodeAndStyleBlocksEndTheConversions)
{
    CSettingsGuard settings;
    GetAppSettings().m_bPreviewRemovePHP = true;
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    item->m_Page.m_nDocType = 3;
    // Has no closing ?>. With the removal of PHP switched on, everything from the opening tag to
    // the end of this text has to go, as the first check below expects.
    item->m_Page.m_strStartOfPageHtml = "<?php echo 'never closed';\r\n";
    // Has no closing style tag. Since the page uses an external sheet, style blocks are moved
    // there, and this one must not take the body text that follows with it.
    item->m_Page.m_strHeadHtml = "<style>p { color: red; }\r\n";
    item->m_Page.m_strAfterBodyHtml = "<p>Body text</p>\r\n";
    doc.m_bExternalStyleSheet = true;
    testutil::CTempDir dir;
    // Returns at all: an unclosed block cannot hold the conversions in a loop.
    doc.GeneratePage(nullptr, item, false, 0, dir.Path(), true);
    const wxString html = ReadText(dir.File("index.html"));
    const wxString css = ReadText(dir.File("index.css"));
    EXPECT_FALSE(html.Contains("never closed"));
    EXPECT_FALSE(css.Contains("Body text")) << "page content moved into the style sheet";
}

TEST(SiteGates, AddressesAreNotCopiedAsLocalFiles)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    CBriselPage& page = item->m_Page;
    page.m_nBackgroundMode = 1;
    page.m_strBackgroundImage = "https://example.com/images/bg.png";
    page.m_strFavIcon = "https://example.com/favicon.ico";
    CStyle style;
    style.m_strName = "S";
    style.m_strBackgroundImage = "https://example.com/images/style.png";
    doc.m_arrStyles.DoEmpty();
    doc.m_arrStyles.Add(style);
    // With no site-wide sheet, the style is written into the page, where the test can look for the
    // address of its image.
    doc.m_bExternalGlobalStyleSheet = false;
    CTestBoxObject* box = new CTestBoxObject("Box1", wxRect(0, 0, 10, 10));
    doc.Add(item, box);
    box->m_strStyle = "S";

    testutil::CTempDir dir;
    doc.GeneratePage(nullptr, item, false, 0, dir.Path(), false);
    // The whole list is compared, so any image or icon saved beside the page, under whatever name,
    // makes this fail.
    EXPECT_EQ(FilesBelow(dir.Path()), (std::vector<wxString>{"index.html"}));
    const wxString html = ReadText(dir.File("index.html"));
    // The three addresses must also appear in full, not cut down to a file name as for an image
    // stored with the site.
    EXPECT_TRUE(html.Contains("https://example.com/images/bg.png")) << html;
    EXPECT_TRUE(html.Contains("https://example.com/favicon.ico")) << html;
    EXPECT_TRUE(html.Contains("https://example.com/images/style.png")) << html;
}

TEST(SiteGates, ProjectTextsAreEscapedWhereTheyLand)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddNode(doc, nullptr, "index", 1);
    CBriselPage& page = item->m_Page;
    page.m_nDocType = 3;
    page.m_strCharset = "UTF-8";
    page.m_strLanguage = "en";
    // Each text tries to leave the place it is written to: this one closes the title element, and
    // the quotes in the next three would end an attribute value.
    page.m_strTitle = "Title </title><script>bad()</script>";
    page.m_strDescription = "say \"hi\" <b>";
    page.m_strKeywords = "a\"b";
    page.m_strAuthor = "x\" onload=\"bad()";
    CTestBoxObject* box = new CTestBoxObject("Box1", wxRect(10, 10, 50, 50));
    doc.Add(item, box);
    box->m_strID = "Box1";

    testutil::CTempDir dir;
    doc.GeneratePage(nullptr, item, false, 0, dir.Path(), false);
    const wxString html = ReadText(dir.File("index.html"));
    // Searches for the unescaped form only; the title may still show the same characters once they
    // are escaped.
    EXPECT_FALSE(html.Contains("<script>bad()")) << html;
    EXPECT_FALSE(html.Contains("onload=\"bad()")) << html;

    const CValidation validation = ValidateHtml(dir.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    // A language that is no language tag at all still stays inside its attribute.
    page.m_strLanguage = "en\"><script>bad()</script>";
    // Writes index.html again in the same folder, and the file is read afresh below. The markup
    // checker is not asked this time, because a language value like this one is not valid even
    // when escaped.
    doc.GeneratePage(nullptr, item, false, 0, dir.Path(), false);
    EXPECT_FALSE(ReadText(dir.File("index.html")).Contains("<script>bad()"));
}
