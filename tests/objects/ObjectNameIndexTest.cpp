// The questions objects ask each other by ID while a page is written are
// answered from an index of the page's objects by ID. The index must give the
// walk's answers for every page shape: repeated IDs (the first in page order
// decides), children of containers, the master page being merged, embedded
// pages, empty list slots and IDs nobody has.
#include "ObjectTestSite.h"

#include "model/BriselDoc.h"
#include "objects/ObjectNameIndex.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/menu/WebPanelMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using testutil::CTestSite;

namespace
{
// Has no class info of its own, so by kind it counts as a plain CBriselObject. Only its answer to
// UseDIV sets it apart, and through it UseDivPrefix comes out false for its ID.
class CUnwrapped : public CBriselObject
{
public:
    bool UseDIV() override { return false; }
};

CWebLayer* AddLayer(CTestSite& site, const wxString& id, int mode, CBriselPageItem* item = nullptr)
{
    CWebLayer* layer = site.Add(new CWebLayer, id, item);
    layer->m_nMode = mode;
    return layer;
}

// Puts child inside container (both on container's page).
template <class T>
T* AddChild(CTestSite& site, CBriselObject* container, T* child, const wxString& id)
{
    // The container must already be on a page: both its page item and its object ID are read here.
    // The child goes into the same page's list as any other object, tied to its container only by
    // the ID set below.
    site.Add(child, id, container->m_pPageItem);
    child->m_nContainerID = container->m_nObjectID;
    return child;
}

struct SPageCase
{
    const char* name;
    // Fills the site and answers the objects that ask.
    std::function<std::vector<CBriselObject*>(CTestSite&)> build;
};

const SPageCase kPages[] = {
    {"repeated IDs",
     [](CTestSite& site) -> std::vector<CBriselObject*> {
         CBriselObject* asker = site.Add(new CBriselObject, "Asker");
         // The kind of "Twin" is decided by the image, which comes first, yet the modal layer that
         // comes third still makes it a dialog. An index that kept one object per ID and nothing
         // else would get the second answer wrong.
         site.Add(new CWebImage, "Twin");
         site.Add(new CWebForm, "Twin");
         AddLayer(site, "Twin", CWebLayer::ModeModal);
         site.Add(new CUnwrapped, "Wrapped");
         site.Add(new CWebForm, "Wrapped");
         // Three layers share the ID, and the first is neither modal nor a panel, so the dialog
         // questions must look past it.
         AddLayer(site, "Dialog", CWebLayer::ModeDefault);
         AddLayer(site, "Dialog", CWebLayer::ModePanel);
         AddLayer(site, "Dialog", CWebLayer::ModeModal);
         // Takes the asker's own ID with a different kind; the asker comes first and decides.
         site.Add(new CWebjQueryDialog, "Asker");
         return {asker};
     }},
    {"children in containers",
     [](CTestSite& site) -> std::vector<CBriselObject*> {
         CBriselObject* asker = site.Add(new CBriselObject, "Asker");
         CWebLayer* box = AddLayer(site, "Box", CWebLayer::ModeDefault);
         // A container within a container: "Child" below sits two levels deep and is also added
         // before the carousel that repeats its ID at page level.
         CWebLayer* inner = AddChild(site, box, new CWebLayer, "Inner");
         inner->m_nMode = CWebLayer::ModeModal;
         CBriselObject* child = AddChild(site, inner, new CUnwrapped, "Child");
         AddChild(site, box, new CWebForm, "Shared");
         site.Add(new CWebPanelMenu, "Shared");
         site.Add(new CWebCarousel, "Child");
         return {asker, child};
     }},
    {"master page being merged",
     [](CTestSite& site) -> std::vector<CBriselObject*> {
         CBriselPageItem* master = site.AddPage("master");
         CBriselObject* asker = site.Add(new CBriselObject, "Asker");
         AddLayer(site, "Dialog", CWebLayer::ModeDefault);
         site.Add(new CUnwrapped, "Banner");
         // "Dialog" and "Banner" exist on both pages with differing modes and kinds, while
         // "Slides" is on the master page alone. This shows which page is asked first and whether
         // the second is reached.
         AddLayer(site, "Dialog", CWebLayer::ModeModal, master);
         site.Add(new CWebForm, "Banner", master);
         site.Add(new CWebCarousel, "Slides", master);
         CBriselObject* masterAsker = AddLayer(site, "Panel", CWebLayer::ModePanel, master);
         // Makes the page the one being merged. The test that runs the case clears this again
         // before its site goes.
         site.m_Doc.m_pMasterPageItem = master;
         // One asker from each page, since the set of lists searched may depend on where the asker
         // stands.
         return {asker, masterAsker};
     }},
    {"embedded pages and empty slots",
     [](CTestSite& site) -> std::vector<CBriselObject*> {
         // The empty slot comes before the first object, and another follows between objects, so
         // neither the walk nor the building of the index may take an entry for granted.
         site.m_pItem->m_Page.m_arrObjects.push_back(nullptr);
         CBriselObject* asker = site.Add(new CBriselObject, "Asker");
         site.Add(new CWebEmbeddedPage, "Embedded");
         site.m_pItem->m_Page.m_arrObjects.push_back(nullptr);
         site.Add(new CWebImage, "Picture");
         site.Add(new CWebEmbeddedPage, "Picture");
         return {asker};
     }},
    {"a page of many objects, some sharing an ID",
     [](CTestSite& site) -> std::vector<CBriselObject*> {
         // More IDs than an index holds at first, and IDs that differ in
         // one character only.
         CBriselObject* asker = site.Add(new CBriselObject, "Asker");
         for (int i = 0; i < 120; ++i)
         {
             const wxString id = wxString::Format("Box%d", i);
             // Multiples of 7 are layers, the odd ones modal and the even ones panels: Box7 is
             // modal, Box14 a panel. Box35 is a layer too, because this test comes before the one
             // for 5.
             if (i % 7 == 0)
                 AddLayer(site, id, i % 2 ? CWebLayer::ModeModal : CWebLayer::ModePanel);
             else if (i % 5 == 0)
                 site.Add(new CUnwrapped, id);
             else
                 site.Add(new CWebImage, id);
             // A second object with the same ID, always after the first: Box11 is an image and
             // then a form, Box55 an unwrapped object and then a form.
             if (i % 11 == 0)
                 site.Add(new CWebForm, id);
         }
         return {asker};
     }},
    {"nobody else on the page",
     [](CTestSite& site) -> std::vector<CBriselObject*> { return {site.Add(new CBriselObject, "Asker")}; }},
};

// Every answer an asker gives, in a fixed order.
std::vector<bool> AllAnswers(CBriselObject& asker, const std::vector<wxString>& ids)
{
    // Eight kinds, the null one included, with one wrapping question and three modes make twelve
    // answers for each ID. The comparison below divides by 12 to name the ID and question that
    // failed, so a change here has to be made there as well.
    const wxClassInfo* kinds[] = {wxCLASSINFO(CBriselObject), wxCLASSINFO(CWebImage),   wxCLASSINFO(CWebForm),
                                  wxCLASSINFO(CWebLayer),     wxCLASSINFO(CWebjQueryDialog),
                                  wxCLASSINFO(CWebPanelMenu), wxCLASSINFO(CWebCarousel), nullptr};
    std::vector<bool> answers;
    // Each ID is copied, so the asker is given a string of its own and the list stays as it was
    // for the second round of questions.
    for (wxString id : ids)
    {
        answers.push_back(asker.UseDivPrefix(id));
        for (const wxClassInfo* kind : kinds)
            answers.push_back(asker.IsKindOfEx(id, kind));
        for (int mode : {CWebLayer::ModeDefault, CWebLayer::ModeModal, CWebLayer::ModePanel})
            answers.push_back(asker.IsDialog(id, mode));
    }
    return answers;
}

// The IDs of the site's pages, their upper-case spellings, and IDs nobody has.
std::vector<wxString> IdsToAsk(CTestSite& site)
{
    // The set removes repeated IDs and gives a fixed order, so both rounds ask the same questions
    // in the same places.
    std::set<wxString> ids = {"Nobody", "", "bz_Twin"};
    for (CBriselPageItem* item : site.m_Doc.m_arrPageItems)
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (object)
            {
                ids.insert(object->m_strID);
                // Spellings that differ in letter case alone show whether the index compares IDs
                // as strictly as the walk does.
                ids.insert(object->m_strID.Upper());
            }
    return std::vector<wxString>(ids.begin(), ids.end());
}
} // namespace

TEST(ObjectNameIndex, AnswersAsTheWalkOverThePageDoes)
{
    for (const SPageCase& page : kPages)
    {
        CTestSite site;
        const std::vector<CBriselObject*> askers = page.build(site);
        const std::vector<wxString> ids = IdsToAsk(site);
        for (CBriselObject* asker : askers)
        {
            // No scope is open here, so these answers come from walking the page. They must be
            // taken before the scope below, or the index would be compared with itself.
            const std::vector<bool> walked = AllAnswers(*asker, ids);
            std::vector<bool> indexed;
            {
                CObjectNameIndex::CScope scope;
                indexed = AllAnswers(*asker, ids);
            }
            // Stops here if the lengths differ, as the loop below reads both lists by the same
            // position.
            ASSERT_EQ(indexed.size(), walked.size()) << page.name;
            for (size_t i = 0; i < walked.size(); ++i)
                EXPECT_EQ(indexed[i], walked[i]) << page.name << ", asker " << asker->m_strID << ", ID "
                                                 << ids[i / 12] << ", question " << i % 12;
        }
        // Takes back what the master page case has set, before the site is destroyed at the end of
        // this pass.
        site.m_Doc.m_pMasterPageItem = nullptr;
    }
}

TEST(ObjectNameIndex, FirstObjectWithTheIDDecidesAndAnyLayerCanBeTheDialog)
{
    CTestSite site;
    // Relies on "repeated IDs" being the first entry of the table.
    const std::vector<CBriselObject*> askers = kPages[0].build(site);
    CObjectNameIndex::CScope scope;
    CBriselObject& asker = *askers.front();
    wxString twin = "Twin";
    wxString wrapped = "Wrapped";
    wxString dialog = "Dialog";
    wxString self = "Asker";
    EXPECT_TRUE(asker.IsKindOfEx(twin, wxCLASSINFO(CWebImage)));
    EXPECT_FALSE(asker.IsKindOfEx(twin, wxCLASSINFO(CWebForm)));
    EXPECT_TRUE(asker.IsDialog(twin, CWebLayer::ModeModal));
    // The unwrapped object comes before the form of the same ID, so its answer counts.
    EXPECT_FALSE(asker.UseDivPrefix(wrapped));
    EXPECT_TRUE(asker.IsDialog(dialog, CWebLayer::ModeModal));
    EXPECT_TRUE(asker.IsDialog(dialog, CWebLayer::ModePanel));
    EXPECT_FALSE(asker.IsKindOfEx(self, wxCLASSINFO(CWebjQueryDialog)));
}

TEST(ObjectNameIndex, ExistsOnlyWhileTheScopeIsOpen)
{
    CTestSite site;
    CBriselObject* asker = site.Add(new CBriselObject, "Asker");
    CBriselObject* picture = site.Add(new CWebImage, "Picture");
    // An index belongs to a set of object lists, named by their addresses; here it is the one list
    // of the asker's page.
    const CObjectNameIndex::ListSet lists = {&site.m_pItem->m_Page.m_arrObjects};
    EXPECT_EQ(CObjectNameIndex::Find(lists), nullptr);

    wxString oldID = "Picture";
    wxString newID = "Photo";
    {
        CObjectNameIndex::CScope outer;
        const CObjectNameIndex* index = CObjectNameIndex::Find(lists);
        ASSERT_NE(index, nullptr);
        {
            CObjectNameIndex::CScope inner;
            // A nested scope shares the index that is already there, and closing it leaves that
            // index standing. It ends with the outer scope.
            EXPECT_EQ(CObjectNameIndex::Find(lists), index);
        }
        EXPECT_EQ(CObjectNameIndex::Find(lists), index);
        EXPECT_TRUE(asker->IsKindOfEx(oldID, wxCLASSINFO(CWebImage)));
    }
    EXPECT_EQ(CObjectNameIndex::Find(lists), nullptr);

    // An edit after the page was written is seen by the next one.
    picture->m_strID = newID;
    CObjectNameIndex::CScope next;
    EXPECT_FALSE(asker->IsKindOfEx(oldID, wxCLASSINFO(CWebImage)));
    EXPECT_TRUE(asker->IsKindOfEx(newID, wxCLASSINFO(CWebImage)));
}

TEST(ObjectNameIndex, AnIDChangedWhileThePageIsWrittenLeavesTheIndexAsBuilt)
{
    // The index keeps the IDs it was built from: an object whose ID text
    // moves to new storage meanwhile, and that storage being used again for
    // other text, change none of its answers.
    CTestSite site;
    CBriselObject* asker = site.Add(new CBriselObject, "Asker");
    CBriselObject* picture = site.Add(new CWebImage, "TeaserPictureOfTheHomePage");
    // Gives up spare room in the string, so that the longer text assigned below needs new storage.
    picture->m_strID.Shrink();
    CObjectNameIndex::CScope scope;
    wxString id = "TeaserPictureOfTheHomePage";
    // Asked once before the ID is touched, so the index has been built and used with the original
    // text.
    ASSERT_TRUE(asker->IsKindOfEx(id, wxCLASSINFO(CWebImage)));
    picture->m_strID = "bz_" + picture->m_strID + "_and_a_longer_name_still";
    // Strings of the same length as the old ID, which may be given the storage it has just left.
    // An index that kept pointers to the text would now read a row of x there.
    const std::vector<std::wstring> reused(8, std::wstring(id.length(), L'x'));
    picture->m_strID = id;
    wxString asked = "TeaserPictureOfTheHomePage";
    EXPECT_TRUE(asker->IsKindOfEx(asked, wxCLASSINFO(CWebImage)));
    wxString other = std::wstring(id.length(), L'x');
    // This would be true if the index looked at the reused storage instead of at its own copy of
    // the ID.
    EXPECT_FALSE(asker->IsKindOfEx(other, wxCLASSINFO(CWebImage)));
}

TEST(ObjectNameIndex, OneLookUpForAShowTargetAnswersAsItsQuestionsDo)
{
    // A show or hide statement asks whether the target is wrapped and of
    // which kind; the index answers all of it at once.
    for (const SPageCase& page : kPages)
    {
        CTestSite site;
        const std::vector<CBriselObject*> askers = page.build(site);
        const std::vector<wxString> ids = IdsToAsk(site);
        CObjectNameIndex::CScope scope;
        for (CBriselObject* asker : askers)
        {
            const CObjectNameIndex* index = CObjectNameIndex::Of(*asker);
            ASSERT_NE(index, nullptr);
            for (wxString id : ids)
            {
                const bool wrapped = index->UseDivPrefix(id);
                // Ordinary means none of four: a jQuery dialog, a modal layer, a panel menu or a
                // panel layer. An ID nobody has is ordinary too, as all four questions answer
                // false.
                const bool ordinary = !index->IsKindOfEx(id, wxCLASSINFO(CWebjQueryDialog)) &&
                                      !index->IsDialog(id, CWebLayer::ModeModal) &&
                                      !index->IsKindOfEx(id, wxCLASSINFO(CWebPanelMenu)) &&
                                      !index->IsDialog(id, CWebLayer::ModePanel);
                // Asked twice: the second answer is the one remembered.
                for (int round = 0; round < 2; ++round)
                {
                    // Starts as the opposite of the right answer, so a call that fails to set it
                    // is noticed in both rounds.
                    bool wrappedAtOnce = !wrapped;
                    EXPECT_EQ(index->IsOrdinaryTarget(id, wrappedAtOnce), ordinary) << page.name << ", ID " << id;
                    EXPECT_EQ(wrappedAtOnce, wrapped) << page.name << ", ID " << id;
                }
            }
        }
        site.m_Doc.m_pMasterPageItem = nullptr;
    }
}

TEST(ObjectNameIndex, EveryIDOfABigPageIsFoundAsTheWalkFindsIt)
{
    // Enough IDs that many share the start of their slots' walk, alike but
    // for a character or their letter case, and IDs nobody has.
    CTestSite site;
    CBriselObject* asker = site.Add(new CBriselObject, "Asker");
    std::vector<wxString> ids;
    for (int i = 0; i < 1500; ++i)
    {
        const wxString id = wxString::Format("Object%d", i);
        if (i % 3 == 0)
            site.Add(new CWebImage, id);
        else if (i % 3 == 1)
            site.Add(new CBriselObject, id);
        else
            AddLayer(site, id, i % 2 == 0 ? CWebLayer::ModeModal : CWebLayer::ModePanel);
        ids.push_back(id);
        ids.push_back(id.Upper());
        // Neither the upper-case spelling nor the longer one belongs to an object, so two of the
        // three IDs asked for each object must come back as not found.
        ids.push_back(id + "x");
    }
    // A second object with an ID already taken: the first decides.
    site.Add(new CWebImage, "Object1");
    for (const char* nobody : {"Object1500", "Object-1", "Objec", "", "bz_Object3"})
        ids.push_back(nobody);
    std::vector<bool> walked;
    for (wxString id : ids)
    {
        // Two answers are stored for each ID, which is why the comparison reads 2 * i and 2 * i +
        // 1.
        walked.push_back(asker->IsKindOfEx(id, wxCLASSINFO(CWebImage)));
        walked.push_back(asker->IsDialog(id, CWebLayer::ModeModal));
    }
    CObjectNameIndex::CScope scope;
    size_t found = 0;
    for (size_t i = 0; i < ids.size(); ++i)
    {
        wxString id = ids[i];
        EXPECT_EQ(asker->IsKindOfEx(id, wxCLASSINFO(CWebImage)), walked[2 * i]) << id;
        EXPECT_EQ(asker->IsDialog(id, CWebLayer::ModeModal), walked[2 * i + 1]) << id;
        found += walked[2 * i] || walked[2 * i + 1];
    }
    // Every third object is an image, 500 in all. Of the 500 layers those with an even number are
    // modal: 2, 8, 14 and so on up to 1496, which makes 250. The count is taken from the walk and
    // shows that the comparison was not between answers that were all false.
    EXPECT_EQ(found, 750u) << "the pictures and the modal layers";
}
