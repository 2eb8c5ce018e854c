// Objects on a page: adding and removing them, the object under the mouse,
// look-up by id, and the walks over every page of the project.
#include "ModelTestKinds.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>

using namespace modeltest;

// A transparent object has no colour of its own: on being added it takes the page's background as
// its fill, while a solid one keeps what it had. Both go through the same add, so the difference
// in m_nFillType alone decides.
TEST(PageObjects, AddingPutsTheObjectOnTopWithTheDocumentsSettings)
{
    CTestUi ui;
    CBriselDoc doc;
    // Has to be set before the boxes are added, since each box is expected to take the document's
    // value over when it joins the page.
    doc.m_bIncludeVisibility = false;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    page->m_Page.m_colBackground = *wxRED;

    CTestBox* solid = new CTestBox;
    CTestBox* transparent = new CTestBox;
    // The box starts green and the page is red, so a red fill afterwards can only have come from
    // the page.
    transparent->m_nFillType = FillTransparent;
    transparent->m_colFill = *wxGREEN;
    AddAll(doc, page, {solid, transparent});

    ASSERT_EQ(page->m_Page.m_arrObjects.size(), 2u);
    EXPECT_EQ(page->m_Page.m_arrObjects.back(), transparent);
    EXPECT_EQ(transparent->m_colFill, *wxRED);
    EXPECT_EQ(solid->m_colFill, *wxWHITE);
    for (CTestBox* box : {solid, transparent})
    {
        EXPECT_EQ(box->m_pDoc, &doc);
        EXPECT_EQ(box->m_pPageItem, page);
        EXPECT_FALSE(box->m_bIncludeVisibility);
        EXPECT_EQ(box->m_nResetCount, 1); // forgets generated file names
    }
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(page->m_Page.IsHtmlModified());
    // One refresh of the object manager for each object added, two boxes giving two.
    EXPECT_EQ(ui.m_nObjectManagerRefreshes, 2);
}

// Remove takes the object out of the page's list without deleting it, so from then on the caller
// owns it and must either add it again or delete it. The test uses box after its removal and even
// passes an object from the stack, and both would break if Remove deleted its argument.
TEST(PageObjects, RemovingLeavesTheObjectToTheCaller)
{
    CTestUi ui;
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CTestBox* box = new CTestBox;
    CTestBox* other = new CTestBox;
    AddAll(doc, page, {box, other});
    // Adding the boxes has set both flags; they are cleared so that only the removal can set them
    // again.
    doc.Modify(false);
    page->m_Page.SetHtmlModified(false);

    doc.Remove(page, box);
    ASSERT_EQ(page->m_Page.m_arrObjects.size(), 1u);
    EXPECT_EQ(page->m_Page.m_arrObjects[0], other);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(page->m_Page.IsHtmlModified());
    ASSERT_EQ(ui.m_arrDeselected.size(), 1u);
    EXPECT_EQ(ui.m_arrDeselected[0], box);

    // Undo or paste puts the same object back.
    EXPECT_EQ(box->m_strID, "Text1");
    // An object that already has its name keeps its way back open, but not its old place: box was
    // first in the list before and is last, that is on top, afterwards.
    doc.Add(page, box);
    EXPECT_EQ(page->m_Page.m_arrObjects.back(), box);

    // An object not on the page only marks the page modified.
    CTestBox stranger;
    doc.Modify(false);
    // The page still counts two objects afterwards, yet the document is marked as modified.
    // Passing null differs: it returns without touching the flag.
    doc.Remove(page, &stranger);
    EXPECT_EQ(page->m_Page.m_arrObjects.size(), 2u);
    EXPECT_TRUE(doc.IsModified());
    doc.Modify(false);
    doc.Remove(page, nullptr);
    EXPECT_FALSE(doc.IsModified());
}

// Hit testing goes from the top of the object list downwards, with one exception: a field that
// belongs to a form beats objects lying above that form. The order of the list given to AddAll is
// therefore part of the test, background being lowest and hidden highest.
TEST(PageObjects, ObjectUnderTheMouse)
{
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CTestBox* background = new CTestBox(wxRect(0, 0, 500, 500), "Image");
    CTestForm* form = new CTestForm(wxRect(100, 100, 200, 200));
    CTestBox* editbox = new CTestBox(wxRect(120, 120, 50, 20), "Editbox");
    CTestBox* picture = new CTestBox(wxRect(110, 110, 150, 150), "Image");
    CTestBox* hidden = new CTestBox(wxRect(400, 400, 50, 50), "Image");
    AddAll(doc, page, {background, form, editbox, picture, hidden});
    // The id links the field to the form; lying inside its rectangle is not enough, as picture
    // does that too and stays independent. Adding is what numbers the objects, so this line must
    // follow AddAll.
    editbox->m_nContainerID = form->m_nObjectID;
    hidden->m_bVisible = false;

    // At (125, 125) background, form, editbox and picture all overlap; picture is the topmost, but
    // editbox is the form's own field and wins. At (200, 200) the field no longer reaches, so
    // picture is hit. At (280, 280) picture, which ends at 259, is left behind and the form itself
    // remains.
    struct Case
    {
        const char* what;
        wxPoint point;
        CBriselObject* hit;
    } cases[] = {
        {"a field inside a form wins over a larger image above the form", wxPoint(125, 125), editbox},
        {"elsewhere in the form the topmost object", wxPoint(200, 200), picture},
        {"the form where nothing lies above it", wxPoint(280, 280), form},
        {"outside the form the topmost object", wxPoint(50, 50), background},
        {"an invisible object is never hit", wxPoint(420, 420), background},
        {"outside the page", wxPoint(600, 600), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.ObjectAt(page, c.point), c.hit) << c.what;

    // An invisible object is passed over as if it were not there, so with the background hidden
    // nothing is left at this point.
    background->m_bVisible = false;
    EXPECT_EQ(doc.ObjectAt(page, wxPoint(50, 50)), nullptr);
    EXPECT_EQ(doc.ObjectAt(nullptr, wxPoint(50, 50)), nullptr);
}

// Ids count up from 0 in the order of adding. An id that no object has, here 2 and -1, gives null,
// and so does a missing page.
TEST(PageObjects, ObjectById)
{
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CTestBox* first = new CTestBox;
    CTestBox* second = new CTestBox;
    AddAll(doc, page, {first, second});
    EXPECT_EQ(doc.GetObjectFromID(page, 1), second);
    EXPECT_EQ(doc.GetObjectFromID(page, 0), first);
    EXPECT_EQ(doc.GetObjectFromID(page, 2), nullptr);
    EXPECT_EQ(doc.GetObjectFromID(page, -1), nullptr);
    EXPECT_EQ(doc.GetObjectFromID(nullptr, 0), nullptr);
}

TEST(PageObjects, WalksOverEveryPage)
{
    CBriselDoc doc;
    CBriselPageItem* top = MakeNode(doc, nullptr, "index", 0);
    CBriselPageItem* folder = MakeNode(doc, nullptr, "f", 1, true);
    CBriselPageItem* nested = MakeNode(doc, folder, "deep", 2);
    CTestBox* onTop = new CTestBox;
    CTestBox* onNested = new CTestBox;
    doc.Add(top, onTop);
    doc.Add(nested, onNested);
    // Adding an object already resets its names once, so the counters start again from zero here.
    onTop->m_nResetCount = onNested->m_nResetCount = 0;

    // Generated names: the pages below the node, not the node's own page.
    doc.ResetUniqueNames(top);
    EXPECT_EQ(onTop->m_nResetCount, 0);
    // The folder contains the nested page, so that page's box is reset; top had nothing below it
    // and its own box stayed at 0.
    doc.ResetUniqueNames(folder);
    EXPECT_EQ(onNested->m_nResetCount, 1);
    // A null node stands for the whole project, including the top-level pages: onTop goes from 0
    // to 1 and onNested from 1 to 2.
    doc.ResetUniqueNames(nullptr);
    EXPECT_EQ(onTop->m_nResetCount, 1);
    EXPECT_EQ(onNested->m_nResetCount, 2);

    // Shadows: the node's own page and every page below it.
    onTop->m_pBoxShadowBitmap = new wxBitmap(4, 4);
    onNested->m_pBoxShadowBitmap = new wxBitmap(4, 4);
    // The walk must also set the pointer to null, since a box left with the old one would refer to
    // a bitmap that is gone.
    doc.DestroyBoxShadows(folder);
    EXPECT_NE(onTop->m_pBoxShadowBitmap, nullptr);
    EXPECT_EQ(onNested->m_pBoxShadowBitmap, nullptr);
    doc.DestroyBoxShadows(nullptr);
    EXPECT_EQ(onTop->m_pBoxShadowBitmap, nullptr);
}

// The pages made by MakeNode carry "cupertino" from the start. Names are compared with case, so
// "Cupertino" is a different theme, and its page must keep its name, its objects' styles and its
// cleared modified flag.
TEST(PageObjects, RenamedThemeReachesOnlyPagesWithExactlyThatName)
{
    CBriselDoc doc;
    CBriselPageItem* top = MakeNode(doc, nullptr, "index", 0);
    CBriselPageItem* folder = MakeNode(doc, nullptr, "f", 1, true);
    CBriselPageItem* nested = MakeNode(doc, folder, "deep", 2);
    CBriselPageItem* otherCase = MakeNode(doc, folder, "case", 3);
    otherCase->m_Page.m_strTheme = "Cupertino";
    CTestBox* onTop = new CTestBox;
    CTestBox* onOther = new CTestBox;
    doc.Add(top, onTop);
    doc.Add(otherCase, onOther);
    doc.Modify(false);
    for (CBriselPageItem* item : {top, folder, nested, otherCase})
        item->m_Page.SetHtmlModified(false);

    doc.ThemesUpdated(nullptr, "cupertino", "ocean");
    EXPECT_EQ(top->m_Page.m_strTheme, "ocean");
    EXPECT_EQ(folder->m_Page.m_strTheme, "ocean");
    EXPECT_EQ(nested->m_Page.m_strTheme, "ocean");
    EXPECT_EQ(otherCase->m_Page.m_strTheme, "Cupertino");
    // Objects are told to update their style only where their page's theme was replaced.
    EXPECT_EQ(onTop->m_nStyleUpdates, 1);
    EXPECT_EQ(onOther->m_nStyleUpdates, 0);
    // The pages name the theme: they are published again and the project saved.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(nested->m_Page.IsHtmlModified());
    EXPECT_FALSE(otherCase->m_Page.IsHtmlModified());

    // From a node: that page and those below it.
    doc.ThemesUpdated(folder, "ocean", "sky");
    // The top page uses "ocean" as well, but it lies outside the folder from which this walk
    // began.
    EXPECT_EQ(top->m_Page.m_strTheme, "ocean");
    EXPECT_EQ(folder->m_Page.m_strTheme, "sky");
    EXPECT_EQ(nested->m_Page.m_strTheme, "sky");
}
