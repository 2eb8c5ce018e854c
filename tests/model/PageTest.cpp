// The page: copying a page with its objects, its asset files, emptying it,
// and the questions page generation asks it.
#include "ModelTestKinds.h"

#include "app/BriselApp.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebjQueryMenu.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/richtext/richtextbuffer.h>

using namespace modeltest;

namespace
{
// A text whose HTML holds links with link-style classes.
// A text of one paragraph with a run per (text, link class) pair; a run
// with an empty class has a link without one.
CWebText* LinkedText(std::initializer_list<std::pair<const char*, const char*>> runs)
{
    // The caller receives the text without an owner; the tests hand it on to a page through Add.
    CWebText* text = new CWebText(wxRect(0, 0, 200, 50));
    wxRichTextBuffer& buffer = text->GetBuffer();
    wxRichTextParagraph* paragraph = new wxRichTextParagraph(&buffer);
    for (const auto& run : runs)
    {
        wxRichTextAttr attr;
        // The link's address is made from the run's text, "A" leading to "A.html". A run given an
        // empty class therefore still has a link, which is what lets the tests tell "no class"
        // from "no link".
        CRichTextLink(wxString(run.first) + ".html", "", "", run.second).ApplyTo(attr);
        // The paragraph takes ownership of the run, and the run keeps its own copy of the
        // attributes, so attr may go out of scope at the end of each round.
        paragraph->AppendChild(new wxRichTextPlainText(run.first, paragraph, &attr));
    }
    buffer.AppendChild(paragraph);
    // Paragraphs appended by hand have no character ranges yet; code that walks the buffer by
    // position needs them worked out first.
    buffer.UpdateRanges();
    return text;
}

// The user data folder of the test, restored afterwards.
class CUserDataFolder
{
public:
    // The old folder is read in the initialiser, before the body replaces it. The destructor then
    // puts it back even when an assertion leaves the test early.
    explicit CUserDataFolder(const wxString& folder) : m_saved(CBriselApp::GetUserDataFolder())
    {
        CBriselApp::SetUserDataFolder(folder);
    }
    ~CUserDataFolder() { CBriselApp::SetUserDataFolder(m_saved); }

private:
    wxString m_saved;
};
} // namespace

// Assigning one page to another makes new objects instead of sharing pointers, since each page
// owns its own. Settings are carried over, while whatever ties a page to its place in the project,
// such as its name and its owner, stays with the target.
TEST(Page, CopyClonesTheObjectsInOrderWithNewIdsAndNames)
{
    CBriselDoc doc;
    CBriselPageItem* source = MakeNode(doc, nullptr, "source", 0);
    CTestBox* text = new CTestBox(wxRect(10, 10, 50, 20), "Text");
    CTestBox* image = new CTestBox(wxRect(70, 10, 50, 50), "Image");
    CTestBox* button = new CTestBox(wxRect(10, 90, 80, 25), "Button");
    AddAll(doc, source, {text, image, button});
    // The name and id are changed after adding, so they no longer match what adding would give.
    // The clone must come out as "Text1" with id 0, not as "Title" with id 7.
    text->m_strID = "Title";
    text->m_nObjectID = 7;

    CBriselPage& from = source->m_Page;
    from.m_strTitle = "About us";
    from.m_colBackground = *wxBLUE;
    from.m_strHeadHtml = "<meta name=\"x\">";
    from.m_strExtension = "php";
    from.m_strTheme = "ocean";
    from.m_strMasterPage = "smartlink://page00003";
    from.m_nStackingWidth = 480;
    from.m_bDoNotPublish = true;
    from.m_nReservedB = 9;
    from.m_sizePage = wxSize(1200, 900);
    CGuideLine guide;
    guide.m_nPosition = 42;
    from.m_arrGuides.Add(guide);
    CEventEx event;
    event.m_strEvent = "onload";
    from.m_arrEvents.Add(event);
    // One of the fields that are not carried over: the copy is expected to hold 0.
    from.m_nInitialInsertionPoint = 3;
    // Set in the source so that the copy's cleared flag shows it is not simply taken over.
    from.m_bAssetsModified1 = true;

    CBriselPageItem* copy = MakeNode(doc, nullptr, "copy", 1);
    copy->m_Page = from;
    const CBriselPage& to = copy->m_Page;

    ASSERT_EQ(to.m_arrObjects.size(), 3u);
    const char* names[] = {"Text1", "Image1", "Button1"};
    CTestBox* originals[] = {text, image, button};
    for (int i = 0; i < 3; ++i)
    {
        // Clones keep the order of the originals, which is also their stacking order, and get ids
        // from 0 upwards to match their index. Each one must point to the item of the new page, or
        // it would go on working on the source.
        CBriselObject* clone = to.m_arrObjects[i];
        EXPECT_NE(clone, originals[i]);
        EXPECT_EQ(clone->m_nObjectID, i);
        EXPECT_EQ(clone->m_strID, names[i]);
        EXPECT_EQ(clone->m_rect, originals[i]->m_rect);
        EXPECT_EQ(clone->m_pPageItem, copy);
    }
    // The source must come through unchanged, with its three objects and the name set by hand.
    EXPECT_EQ(from.m_arrObjects.size(), 3u);
    EXPECT_EQ(text->m_strID, "Title");

    EXPECT_EQ(to.m_strTitle, "About us");
    EXPECT_EQ(to.m_colBackground, *wxBLUE);
    EXPECT_EQ(to.m_strHeadHtml, from.m_strHeadHtml);
    EXPECT_EQ(to.m_strExtension, "php");
    EXPECT_EQ(to.m_strTheme, "ocean");
    EXPECT_EQ(to.m_strMasterPage, "smartlink://page00003");
    EXPECT_EQ(to.m_nStackingWidth, 480);
    EXPECT_TRUE(to.m_bDoNotPublish);
    EXPECT_EQ(to.m_nReservedB, 9);
    EXPECT_EQ(to.m_sizePage, wxSize(1200, 900));
    ASSERT_EQ(to.m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(to.m_arrGuides[0].m_nPosition, 42);
    ASSERT_EQ(to.m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(to.m_arrEvents[0].m_strEvent, "onload");

    // The copy has not been published yet, so it counts as modified whatever the source's state.
    EXPECT_TRUE(to.IsHtmlModified());
    EXPECT_FALSE(to.m_bAssetsModified1);
    EXPECT_TRUE(to.m_bAssetsModified2);
    EXPECT_TRUE(to.m_bAssetsModified3);
    EXPECT_EQ(to.m_strName, "copy"); // the copy keeps its own item's name
    EXPECT_EQ(to.m_nInitialInsertionPoint, 0);
    // The back pointer must stay that of the target item; copied along with the settings it would
    // lead to the source.
    EXPECT_EQ(to.m_pPageItem, copy);
    EXPECT_TRUE(to.m_arrUndo.empty());
}

// While a breakpoint is shown, the objects hold the positions of that breakpoint, not of the
// default layout. A plain copy would make them the default of the new page, so the assignment has
// to deliver the default positions and keep the moved ones in the breakpoint.
TEST(Page, CopyTakesTheDefaultLayoutOfAPageShowingABreakpoint)
{
    CSettingsGuard guard;
    CBriselDoc doc;
    CBriselPageItem* source = MakeNode(doc, nullptr, "source", 0);
    CTestBox* box = new CTestBox(wxRect(10, 10, 50, 20));
    doc.Add(source, box);
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    narrow.m_nPageWidth = 480;
    source->m_Page.m_arrBreakPoints.Add(narrow);
    // Must come before the move: from here on the rectangle of box belongs to the breakpoint, and
    // (10, 10) remains the default position.
    source->m_Page.SelectBreakpoint(0);
    box->m_rect = wxRect(5, 50, 40, 20); // moved at the breakpoint

    CBriselPageItem* copy = MakeNode(doc, nullptr, "copy", 1);
    copy->m_Page = source->m_Page;

    ASSERT_EQ(copy->m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(copy->m_Page.m_arrObjects[0]->m_rect, wxRect(10, 10, 50, 20));
    // The page size changes with the breakpoint too. The source shows a width of 480 at this
    // moment, but the copy has to get the default size.
    EXPECT_EQ(copy->m_Page.m_sizePage, wxSize(994, 768));
    EXPECT_EQ(copy->m_Page.m_nCurrentBreakpoint, -1);
    // The copied breakpoint knows where the object was moved.
    bool visible = false;
    wxRect rect;
    // States are looked up by object id. The only clone has id 0, so the state must be stored
    // under the clone's id to be found.
    ASSERT_TRUE(copy->m_Page.m_arrBreakPoints[0].GetObjectState(0, visible, rect));
    EXPECT_EQ(rect, wxRect(5, 50, 40, 20));
    // The source shows its breakpoint again.
    EXPECT_EQ(source->m_Page.m_nCurrentBreakpoint, 0);
    EXPECT_EQ(box->m_rect, wxRect(5, 50, 40, 20));
    EXPECT_EQ(source->m_Page.m_sizePage.x, 480);
}

// A copy that emptied its target before cloning would lose the box here. The modified flag staying
// false shows that the assignment leaves at once instead of rebuilding the page from itself.
TEST(Page, CopyToItselfChangesNothing)
{
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    doc.Add(page, new CTestBox);
    page->m_Page.SetHtmlModified(false);
    CBriselPage& same = page->m_Page;
    page->m_Page = same;
    EXPECT_EQ(page->m_Page.m_arrObjects.size(), 1u);
    EXPECT_FALSE(page->m_Page.IsHtmlModified());
}

// The page presents its files by index: 0 is the background image, 1 the additional file and 2 the
// icon. An index outside 0 to 2 reads as empty text and is ignored on writing, so a stray index
// cannot change a neighbour.
TEST(Page, AssetFilesOfThePage)
{
    CBriselPageItem item;
    CBriselPage& page = item.m_Page;
    EXPECT_EQ(page.GetAssetCount(), 3);
    wxString files[] = {"back.png", "extra.css", "favicon.ico"};
    for (int i = 0; i < 3; ++i)
        page.SetAssetFileName(i, files[i]);
    EXPECT_EQ(page.m_strBackgroundImage, "back.png");
    EXPECT_EQ(page.m_strAssetFile, "extra.css");
    EXPECT_EQ(page.m_strFavIcon, "favicon.ico");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page.GetAssetFileName(i), files[i]);
    EXPECT_EQ(page.GetAssetFileName(3), "");
    EXPECT_EQ(page.GetAssetFileName(-1), "");
    wxString stray = "stray.png";
    page.SetAssetFileName(-1, stray);
    page.SetAssetFileName(3, stray);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page.GetAssetFileName(i), files[i]);
}

TEST(Page, AssetsModifiedReachesEveryObject)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CTestBox* box = new CTestBox;
    doc.Add(item, box);
    // One call sets the page's three flags and the flag of every object on it, and the same call
    // with false clears them again.
    item->m_Page.SetAssetsModified(true);
    EXPECT_TRUE(item->m_Page.m_bAssetsModified1);
    EXPECT_TRUE(item->m_Page.m_bAssetsModified2);
    EXPECT_TRUE(item->m_Page.m_bAssetsModified3);
    EXPECT_TRUE(box->m_bAssetsModified);
    item->m_Page.SetAssetsModified(false);
    EXPECT_FALSE(item->m_Page.m_bAssetsModified2);
    EXPECT_FALSE(box->m_bAssetsModified);
}

// Emptying removes what the page holds in lists, namely objects, guides, events and breakpoints,
// and leaves plain settings such as the title as they are.
TEST(Page, DeleteContentsKeepsTheSettings)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;
    doc.Add(item, new CTestBox);
    page.m_arrGuides.Add(CGuideLine());
    page.m_arrEvents.Add(CEventEx());
    page.m_arrBreakPoints.Add(CBreakPoint());
    page.m_nCurrentBreakpoint = 0;
    page.m_strTitle = "Kept";
    page.DeleteContents();
    EXPECT_TRUE(page.m_arrObjects.empty());
    EXPECT_EQ(page.m_arrGuides.GetCount(), 0u);
    EXPECT_EQ(page.m_arrEvents.GetCount(), 0u);
    EXPECT_EQ(page.m_arrBreakPoints.GetCount(), 0u);
    EXPECT_EQ(page.m_strTitle, "Kept");
    EXPECT_EQ(page.m_nCurrentBreakpoint, 0);

    wxString title = "Ignored";
    // SetTitle does not change the stored title; the tests set it through the field m_strTitle.
    page.SetTitle(title);
    EXPECT_EQ(page.m_strTitle, "Kept");
}

// Page generation uses these answers to decide what a page needs, so a question must be true as
// soon as either the page or one of its objects calls for it, and false otherwise.
TEST(Page, QuestionsOfPageGeneration)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;

    // A page event counts even without objects.
    EXPECT_FALSE(page.IncludeEventAction(4));
    CEventEx event;
    event.m_nAction = 4;
    page.m_arrEvents.Add(event);
    EXPECT_TRUE(page.IncludeEventAction(4));
    // The action is compared by value, and 0 does not stand for "any action".
    EXPECT_FALSE(page.IncludeEventAction(0));
    EXPECT_FALSE(page.IncludePlaySound());

    // The parts its objects play: a jQuery menu is raised above the page but
    // publishes without the menu bar's script.
    EXPECT_FALSE(page.HoldsPageRole(CBriselObject::RoleRaised));
    doc.Add(item, new CWebjQueryMenu);
    EXPECT_TRUE(page.HoldsPageRole(CBriselObject::RoleRaised));
    EXPECT_FALSE(page.HoldsPageRole(CBriselObject::RoleMenuBar));
    doc.Add(item, new CWebMenuBar);
    EXPECT_TRUE(page.HoldsPageRole(CBriselObject::RoleMenuBar));
    // Roles are bits, and one matching bit is enough: the page has a menu bar but no go menu, so
    // the combination holds while RoleGoMenu alone does not. An empty mask matches nothing.
    EXPECT_TRUE(page.HoldsPageRole(CBriselObject::RoleMenuBar | CBriselObject::RoleGoMenu));
    EXPECT_FALSE(page.HoldsPageRole(CBriselObject::RoleGoMenu));
    EXPECT_FALSE(page.HoldsPageRole(0));
}

// Classes are collected object by object, in page order, and each is added once. The texts give
// "nav" and "footer", the second "nav" is dropped, and "around" is found in the HTML placed before
// the third text. Runs and menus without a class add nothing.
TEST(Page, LinkStyleClassesOfTextsAndMenus)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    doc.Add(item, LinkedText({{"A", "nav"}, {" ", ""}, {"B", "footer"}}));
    doc.Add(item, LinkedText({{"C", "nav"}, {"D", ""}}));
    CWebText* wrapped = LinkedText({{"E", ""}});
    wrapped->m_strBeforeTag = "<a href=\"f.html\" class=\"around\">";
    wrapped->m_strAfterTag = "</a>";
    doc.Add(item, wrapped);
    CWebTextMenu* menu = new CWebTextMenu;
    menu->m_strCssClass = "menu";
    doc.Add(item, menu);
    CWebTextMenu* plainMenu = new CWebTextMenu;
    doc.Add(item, plainMenu);
    doc.Add(item, new CTestBox);

    wxArrayString classes;
    // The list is not emptied first: "menu" keeps its place at the front, and the menu object
    // using the same class does not add it a second time.
    classes.Add("menu");
    item->m_Page.GetStyleClasses(classes);
    EXPECT_EQ(wxJoin(classes, ','), "menu,nav,footer,around");
}

TEST(Page, ThemeOfThePage)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    CBriselPage& page = item->m_Page;
    CTestBox* box = new CTestBox;
    doc.Add(item, box);

    page.m_strTheme.clear();
    // With no themed object on the page an empty theme stays empty, so no theme is brought in
    // needlessly.
    EXPECT_EQ(page.GetTheme(), "");
    EXPECT_TRUE(page.m_strTheme.empty());
    box->m_bThemed = true;
    // Asking has a side effect: once an object needs a theme, the default is chosen and also
    // stored in the page, as the next line checks. A theme already named is returned unchanged.
    EXPECT_EQ(page.GetTheme(), "cupertino");
    EXPECT_EQ(page.m_strTheme, "cupertino");
    page.m_strTheme = "ocean";
    EXPECT_EQ(page.GetTheme(), "ocean");
}

// The theme name comes from the project and becomes part of a path, so it must be a single folder
// name. Empty names, ".." and names with a slash or backslash fall back to "cupertino";
// "../../etc" thus gives the cupertino folder, while the hyphen in "ui-lightness" is accepted.
TEST(Page, ThemeFolderStaysInsideTheThemesFolder)
{
    CUserDataFolder folder("/home/user/.brisel");
    const wxString themes = "/home/user/.brisel/themeroller/";
    struct Case
    {
        const char* theme;
        const char* path;
    } cases[] = {
        {"ocean", "ocean/"},       {"", "cupertino/"},         {"..", "cupertino/"},
        {"../../etc", "cupertino/"}, {"a\\b", "cupertino/"},   {"ui-lightness", "ui-lightness/"},
    };
    for (const Case& c : cases)
    {
        CBriselPageItem item;
        item.m_Page.m_strTheme = c.theme;
        EXPECT_EQ(item.m_Page.GetThemePath(), themes + c.path) << c.theme;
    }
}
