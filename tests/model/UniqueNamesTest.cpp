// Ids and names: lowest free object, group and page ids, object IDs, default
// page and folder names, generated image names and their published form, and
// the check of an ID the user types.
#include "ModelTestKinds.h"

#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebImageMap.h"
#include "objects/master/WebMergedObject.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebMarquee.h"
#include "objects/text/WebText.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using namespace modeltest;

namespace
{
CTestBox* Box(int objectId, const wxString& id, int groupId = -1)
{
    CTestBox* box = new CTestBox;
    box->m_nObjectID = objectId;
    box->m_strID = id;
    box->m_nGroupID = groupId;
    return box;
}

// Puts objects on the page as they are, without new ids or names.
void Place(CBriselPageItem* item, std::initializer_list<CBriselObject*> objects)
{
    for (CBriselObject* object : objects)
    {
        object->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(object);
    }
}
} // namespace

TEST(UniqueNames, LowestFreeObjectAndGroupIds)
{
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    EXPECT_EQ(doc.GetUniqueID(page), 0);
    EXPECT_EQ(doc.GetUniqueGroupID(page), 0);
    Place(page, {Box(0, "a", -1), Box(1, "b", 0), Box(3, "c", 2), Box(-1, "d", -1)});
    EXPECT_EQ(doc.GetUniqueID(page), 2);
    EXPECT_EQ(doc.GetUniqueGroupID(page), 1);
}

TEST(UniqueNames, ObjectsAddedTakeTheLowestFreeIdAndName)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, const char*>> onPage; // object id, ID
        int pastedId;                                    // id the added object carries
        const char* pastedName;
        bool pageNameInIds;
        int expectedId;
        const char* expectedName;
    } cases[] = {
        {"first text on an empty page", {}, -1, "", false, 0, "Text1"},
        {"second text", {{0, "Text1"}}, -1, "", false, 1, "Text2"},
        {"pasted object keeps its old id taken", {{0, "a"}, {1, "b"}, {2, "c"}}, 3, "", false, 4, "Text1"},
        {"pasted object keeps its old name taken", {}, 7, "Text1", false, 0, "Text2"},
        {"names compare with letter case", {{0, "Text1"}, {1, "text2"}}, -1, "", false, 2, "Text2"},
        {"page name in IDs", {}, -1, "", true, 0, "indexText1"},
        {"page name in IDs, taken", {{0, "indexText1"}}, -1, "", true, 1, "indexText2"},
        {"every number taken in turn", {{0, "Text1"}, {1, "Text2"}, {2, "Text3"}}, -1, "", false, 3, "Text4"},
        {"a gap is taken first", {{0, "Text1"}, {2, "Text3"}}, -1, "", false, 1, "Text2"},
        {"a leading zero, a sign or more after the number names another ID",
         {{0, "Text01"}, {1, "Text+1"}, {2, "Text1a"}, {3, "Text1 "}, {4, "Text"}}, -1, "", false, 5, "Text1"},
        {"a number past the page's count", {{0, "Text1"}, {1, "Text99999999999"}, {2, "Text4"}}, -1, "", false, 3,
         "Text2"},
        {"another name's numbers", {{0, "Image1"}, {1, "TextBox1"}}, -1, "", false, 2, "Text1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselDoc doc;
        doc.m_bIncludePageNameInID = c.pageNameInIds;
        CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
        for (const auto& object : c.onPage)
            Place(page, {Box(object.first, object.second)});
        CTestBox* added = Box(c.pastedId, c.pastedName);
        EXPECT_EQ(doc.Add(page, added), c.expectedId);
        EXPECT_EQ(added->m_nObjectID, c.expectedId);
        EXPECT_EQ(added->m_strID, c.expectedName);
    }
}

// Many objects added at once (a paste) get the ids and IDs they get added
// one after the other, however the ids and IDs they carry meet the page's
// and each other's, and with the master page's IDs taken.
TEST(UniqueNames, ObjectsAddedAtOnceTakeWhatAddingThemInTurnGives)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, const char*>> onPage;
        std::vector<std::pair<int, const char*>> added; // carried id and ID
        bool pageNameInIds;
        bool withMaster;
    } cases[] = {
        {"fresh objects on an empty page", {}, {{-1, ""}, {-1, ""}, {-1, ""}}, false, false},
        {"carried ids of the page's objects", {{0, "Text1"}, {1, "Text2"}}, {{0, "Text1"}, {1, "Text2"}}, false, false},
        {"a carried id and ID freed by the object before",
         {{0, "Text1"}},
         {{1, "Text2"}, {2, "Text3"}, {3, "Text2"}},
         false,
         false},
        {"gaps taken first", {{0, "Text1"}, {3, "Text4"}, {5, "Text9"}}, {{7, "Text3"}, {-1, ""}, {-1, ""}}, false, false},
        {"page name in IDs", {{0, "indexText1"}}, {{0, "indexText1"}, {-1, "Text1"}}, true, false},
        {"the master page's IDs are taken", {{0, "Text2"}}, {{-1, ""}, {-1, ""}, {-1, "Text1"}}, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<int, wxString>> given[2];
        for (int atOnce = 0; atOnce < 2; ++atOnce)
        {
            CBriselDoc doc;
            doc.m_bIncludePageNameInID = c.pageNameInIds;
            CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
            if (c.withMaster)
            {
                CBriselPageItem* master = MakeNode(doc, nullptr, "master", 9);
                page->m_Page.m_bMasterPage = true;
                page->m_Page.m_strMasterPage = "smartlink://page00009";
                Place(master, {Box(0, "Text1"), Box(1, "Text3")});
            }
            for (const auto& object : c.onPage)
                Place(page, {Box(object.first, object.second)});
            std::vector<CBriselObject*> added;
            for (const auto& object : c.added)
                added.push_back(Box(object.first, object.second));
            if (atOnce)
                doc.AddObjects(page, added);
            else
                for (CBriselObject* object : added)
                    doc.Add(page, object);
            for (CBriselObject* object : added)
                given[atOnce].emplace_back(object->m_nObjectID, object->m_strID);
        }
        EXPECT_EQ(given[1], given[0]);
    }
}

TEST(UniqueNames, PageNameOfIdsIsTheMasterPageWhileItIsMerged)
{
    CBriselDoc doc;
    doc.m_bIncludePageNameInID = true;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CBriselPageItem* master = MakeNode(doc, nullptr, "master", 1);
    doc.m_pMasterPageItem = master;
    EXPECT_EQ(doc.GetUniqueID(page, "Image"), "masterImage1");
    doc.m_pMasterPageItem = nullptr;
    EXPECT_EQ(doc.GetUniqueID(page, "Image"), "indexImage1");
}

TEST(UniqueNames, DefaultPageAndFolderNamesIgnoreCaseOverTheWholeTree)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, int>> nodes; // name, 0 page, 1 folder, 2 external file
        const char* page;
        const char* folder;
    } cases[] = {
        {"empty site", {}, "page1", "folder1"},
        {"a node named Page1", {{"Page1", 0}}, "page2", "folder1"},
        {"a folder named page1", {{"page1", 1}}, "page2", "folder1"},
        {"an external file named FOLDER1", {{"FOLDER1", 2}, {"page2", 0}}, "page1", "folder2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselDoc doc;
        CBriselPageItem* holder = MakeNode(doc, nullptr, "holder", 0, true);
        int id = 1;
        for (const auto& node : c.nodes)
            MakeNode(doc, holder, node.first, id++, node.second == 1, node.second == 2);
        EXPECT_EQ(doc.GetUniquePageName(), c.page);
        EXPECT_EQ(doc.GetUniqueFolderName(), c.folder);
    }
}

TEST(UniqueNames, GeneratedImageNamesSkipNamesUsedAnywhere)
{
    struct Case
    {
        const char* what;
        int counter;
        std::vector<const char*> used; // names of images on a nested page
        const char* extension;
        const char* expected;
        int counterAfter;
    } cases[] = {
        {"next number", 7, {}, "png", "img0008.png", 8},
        {"same name with another extension is taken", 7, {"img0008.jpg"}, "png", "img0009.png", 9},
        {"letter case does not matter", 0, {"IMG0001.PNG", "img0002"}, "gif", "img0003.gif", 3},
        {"four digits are a minimum", 9999, {}, "png", "img10000.png", 10000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselDoc doc;
        MakeNode(doc, nullptr, "index", 0);
        CBriselPageItem* folder = MakeNode(doc, nullptr, "f", 1, true);
        CBriselPageItem* nested = MakeNode(doc, folder, "deep", 2);
        for (const char* used : c.used)
        {
            CWebImage* image = new CWebImage;
            // Adding forgets an image's generated name: it is given afterwards.
            doc.Add(nested, image);
            image->m_strUniqueName = used;
        }
        doc.m_nImageCounter = c.counter;
        EXPECT_EQ(doc.GetImageName(nullptr, wxString(c.extension).wc_str()), c.expected);
        EXPECT_EQ(doc.m_nImageCounter, c.counterAfter);
    }
}

TEST(UniqueNames, ImageNameInUseByEveryImageProducingKind)
{
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CBriselPageItem* child = MakeNode(doc, page, "child", 1);
    CWebText* text = new CWebText;
    text->m_strUniqueName = "img0004.png";
    Place(child, {text});
    CTestBox* other = Box(0, "Text1");
    Place(page, {other});

    wxString name = "img0004.gif";
    EXPECT_TRUE(doc.IsImageNameInUse(name, nullptr));
    EXPECT_TRUE(doc.IsImageNameInUse(name, page)); // nodes below count
    EXPECT_TRUE(doc.IsImageNameInUse(name, child));
    wxString free = "img0005.png";
    EXPECT_FALSE(doc.IsImageNameInUse(free, nullptr));
    // Kinds without generated images are never compared.
    wxString id = "Text1";
    EXPECT_FALSE(doc.IsImageNameInUse(id, nullptr));
}

// Every kind that writes a generated picture answers for its name, so that a
// new picture (whose counter starts again at every publish) never takes it.
TEST(UniqueNames, GeneratedPictureOfEveryKindIsTakenAfterThePublishCounterRestarts)
{
    struct Case
    {
        const char* kind;
        std::function<CBriselObject*(const wxString&)> make;
    } cases[] = {
        {"shape", [](const wxString& n) { auto* o = new CWebShape; o->m_strImageName = n; return o; }},
        {"line", [](const wxString& n) { auto* o = new CDrawLine; o->m_strUniqueName = n; return o; }},
        {"polygon", [](const wxString& n) { auto* o = new CDrawPolygon; o->m_strUniqueName = n; return o; }},
        {"image", [](const wxString& n) { auto* o = new CWebImage; o->m_strUniqueName = n; return o; }},
        {"image map", [](const wxString& n) { auto* o = new CWebImageMap; o->m_strUniqueName = n; return o; }},
        {"text", [](const wxString& n) { auto* o = new CWebText; o->m_strUniqueName = n; return o; }},
        {"marquee", [](const wxString& n) { auto* o = new CWebMarquee; o->m_strUniqueName = n; return o; }},
        // A merged object read from a project holds only the name it stores.
        {"merged object", [](const wxString& n) { auto* o = new CWebMergedObject; o->m_strImageName = n; return o; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        CBriselDoc doc;
        MakeNode(doc, nullptr, "index", 0);
        CBriselPageItem* folder = MakeNode(doc, nullptr, "f", 1, true);
        CBriselPageItem* nested = MakeNode(doc, folder, "deep", 2);
        Place(nested, {c.make("img2_1.png")});
        wxString sameStem = "IMG2_1.jpg";
        EXPECT_TRUE(doc.IsImageNameInUse(sameStem, nullptr));
        EXPECT_TRUE(doc.IsImageNameInUse(sameStem, folder));
        wxString other = "img2_2.png";
        EXPECT_FALSE(doc.IsImageNameInUse(other, nullptr));
        doc.m_mapPageImageCounters.clear(); // as publishing leaves it
        EXPECT_EQ(doc.GetImageName(nested, L"png"), "img2_2.png");
    }
}

// A page's pictures are named by the page alone: a run that generates only
// some pages gives each the names a run of all pages gives it, and no two
// pages (nor two pictures of one page) ever share a name, whatever digits
// their IDs and numbers have.
TEST(UniqueNames, PictureNamesOfAPageDoNotDependOnTheOtherPagesOfTheRun)
{
    CBriselDoc doc;
    const std::vector<int> ids = {0, 1, 11, 111, 2, 12, 21};
    std::vector<CBriselPageItem*> pages;
    for (int id : ids)
        pages.push_back(MakeNode(doc, nullptr, wxString::Format("p%d", id), id));
    const int perPage = 12;
    auto run = [&](const std::vector<size_t>& order) {
        doc.m_mapPageImageCounters.clear();
        doc.m_nImageCounter = 0;
        std::map<size_t, std::vector<wxString>> names;
        for (size_t index : order)
            for (int n = 0; n < perPage; ++n)
                names[index].push_back(doc.GetImageName(pages[index], n % 2 ? L"jpg" : L"png"));
        return names;
    };
    const auto all = run({0, 1, 2, 3, 4, 5, 6});
    std::set<wxString> stems;
    for (const auto& [index, list] : all)
        for (const wxString& name : list)
        {
            EXPECT_TRUE(stems.insert(name.BeforeLast('.').Lower()).second) << name;
            EXPECT_TRUE(ids[index] == 0 ? name.Mid(3, 4).IsNumber() && name[7] == '.'
                                        : name.StartsWith(wxString::Format("img%d_", ids[index])))
                << name;
            EXPECT_LE(name.length(), 13u) << name;
        }
    const struct
    {
        const char* what;
        std::vector<size_t> order;
    } runs[] = {{"one page alone", {4}}, {"other pages first", {5, 2, 4}}, {"reversed", {6, 5, 4, 3, 2, 1, 0}}};
    for (const auto& r : runs)
    {
        SCOPED_TRACE(r.what);
        const auto some = run(r.order);
        for (const auto& [index, list] : some)
            EXPECT_EQ(list, all.at(index));
    }
}

TEST(UniqueNames, FileNamesCompareWithoutExtensionAndCase)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"img0001.png", "IMG0001.gif", true}, {"img0001", "img0001.png", true},  {"a.b.c", "A.B.d", true},
        {"img0001.png", "img0002.png", false}, {"a.b.c", "a.c", false},          {"", ".png", true},
        {"img", "img0", false},
    };
    CBriselDoc doc;
    for (const Case& c : cases)
    {
        wxString a = c.a;
        wxString b = c.b;
        EXPECT_EQ(doc.CompareFileName(a, b), c.same) << c.a << " " << c.b;
    }
}

TEST(UniqueNames, PublishedImageNamesFollowTheSettings)
{
    struct Case
    {
        const char* what;
        bool usePageName;
        const char* prefix;
        const char* name;
        const char* published;
    } cases[] = {
        {"default settings", false, "img", "img0003.png", "img0003.png"},
        {"page name", true, "img", "img0003.png", "about_0003.png"},
        {"page name wins over the prefix", true, "pic", "img0003.png", "about_0003.png"},
        {"own prefix", false, "pic", "img0001.png", "pic0001.png"},
        {"empty prefix", false, "", "img0003.png", "0003.png"},
        {"prefix cannot name a folder", false, "../x/", "img0003.png", ".._x_0003.png"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSettingsGuard guard;
        GetAppSettings().m_bUsePageName = c.usePageName;
        GetAppSettings().m_strImagesPrefix = c.prefix;
        CBriselDoc doc;
        CBriselPageItem* page = MakeNode(doc, nullptr, "about", 0);
        CTestBox* object = Box(0, "Text1");
        Place(page, {object});
        wxString name = c.name;
        EXPECT_EQ(doc.GetPreferredImageName(page, object, name), c.published);
    }
}

TEST(UniqueNames, ImagesOfAMergedMasterPageTakeTheMasterPageName)
{
    CSettingsGuard guard;
    GetAppSettings().m_bUsePageName = true;
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CBriselPageItem* master = MakeNode(doc, nullptr, "master", 12);
    CBriselPageItem* elsewhere = MakeNode(doc, nullptr, "elsewhere", 13);
    page->m_Page.m_strMasterPage = "smartlink://page00012";
    CTestBox* own = Box(3, "Text1");
    CTestBox* copied = Box(CBriselDoc::MasterObjectIDBase + 1, "Text2");
    Place(page, {own, copied});
    wxString name = "img0001.png";

    doc.m_pMasterPageItem = master;
    EXPECT_EQ(doc.GetPreferredImageName(page, copied, name), "master_0001.png");
    EXPECT_EQ(doc.GetPreferredImageName(page, own, name), "index_0001.png");
    // A master page other than the page's own: everything takes its name.
    doc.m_pMasterPageItem = elsewhere;
    EXPECT_EQ(doc.GetPreferredImageName(page, own, name), "elsewhere_0001.png");
    doc.m_pMasterPageItem = nullptr;
    EXPECT_EQ(doc.GetPreferredImageName(page, copied, name), "index_0001.png");
}

TEST(UniqueNames, TypedIdIsNeverEmptyNorAnotherObjectsId)
{
    struct Case
    {
        const char* typed;
        bool accepted;
        const char* stored; // the cleaned ID when accepted
    } cases[] = {
        {"Header", true, "Header"},
        {"Text1", true, "Text1"},          // the object's own ID
        {"Text2", false, ""},              // another object's ID
        {"text2", true, "text2"},          // IDs compare with letter case
        {"", false, ""},
        {"   ", false, ""},
        {"  Logo ", true, "Logo"},
        {"my image/1", true, "my_image_1"},
        {"a\"b<c>", true, "a_b_c_"},
        {"Text 2", true, "Text_2"},
    };
    CBriselDoc doc;
    CBriselPageItem* page = MakeNode(doc, nullptr, "index", 0);
    CTestBox* first = new CTestBox;
    CTestBox* second = new CTestBox;
    doc.Add(page, first);
    doc.Add(page, second);
    ASSERT_EQ(first->m_strID, "Text1");
    ASSERT_EQ(second->m_strID, "Text2");
    for (const Case& c : cases)
    {
        wxString id = c.typed;
        wxString error;
        const bool accepted = doc.ValidateObjectID(page, first, id, error);
        EXPECT_EQ(accepted, c.accepted) << c.typed;
        if (accepted)
        {
            EXPECT_EQ(id, c.stored) << c.typed;
            EXPECT_TRUE(error.empty());
        }
        else
        {
            EXPECT_FALSE(error.empty()) << c.typed;
        }
    }
    EXPECT_EQ(first->m_strID, "Text1"); // checking changes no object
}
