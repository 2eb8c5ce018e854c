// A project names each object by its class, and opening it creates the
// object from that name. Every kind must therefore be built into the program
// and registered under its name; a kind left out of either would only show
// when a user's project fails to open.
#include "ObjectTestPage.h"

#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "objects/KindRegistry.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// Kinds whose new object is written otherwise than the same object read back
// from its record: a new text's rich-text XML lacks the paragraph attributes
// (text colour, font size) that reading it adds; a marquee is a text. Read
// once, they are stable.
const std::set<std::string> kNewObjectWrittenOtherwise = {"CWebText", "CWebMarquee", "CWebTableCell"};

// Where two records part, with the printable bytes that follow in each.
std::string FirstDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    auto printable = [at](const std::vector<unsigned char>& bytes) {
        std::string text;
        for (size_t i = at; i < bytes.size() && i < at + 160; ++i)
            text += bytes[i] >= 0x20 && bytes[i] < 0x7F ? static_cast<char>(bytes[i]) : '.';
        return text;
    };
    return "from byte " + std::to_string(at) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ":\n  " + printable(a) + "\n  " + printable(b);
}
} // namespace

TEST(KindRegistry, EveryKindIsCreatedByItsNameAndRoundTripsThroughAPage)
{
    const std::vector<std::string> kinds = objecttest::StoredKinds();
    ASSERT_GE(kinds.size(), 30u);
    for (const std::string& kind : kinds)
    {
        SCOPED_TRACE(kind);
        const wxClassInfo* info = wxClassInfo::FindClass(wxString::FromUTF8(kind));
        ASSERT_NE(info, nullptr) << "not registered: its source is not built into the library, or it lost its "
                                    "class registration";
        ASSERT_TRUE(info->IsDynamic());
        ASSERT_TRUE(info->IsKindOf(wxCLASSINFO(CBriselObject)));

        objecttest::CTestPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        CBriselObject* object = dynamic_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(object, nullptr);
        stored.Add(object, 1);
        const std::vector<unsigned char> first = objecttest::PageRecord(stored.item.m_Page);
        ASSERT_FALSE(first.empty());

        // Read into a fresh page the way a project is opened: the object is
        // made from the class name in the record. A record read back is
        // written again byte for byte, so opening and saving a project
        // leaves it as it was.
        std::vector<unsigned char> record = first;
        for (int round = 1; round <= 2; ++round)
        {
            SCOPED_TRACE(round == 1 ? "read once" : "read twice");
            objecttest::CTestPage loaded;
            CBriselPage& page = loaded.item.m_Page;
            page.m_pUndoDoc = &loaded.doc;
            wxMemoryOutputStream snapshot;
            snapshot.Write(record.data(), record.size());
            page.Load(&snapshot);
            ASSERT_EQ(page.m_arrObjects.size(), 1u);
            EXPECT_EQ(wxString(page.m_arrObjects[0]->GetClassInfo()->GetClassName()), wxString::FromUTF8(kind));
            const std::vector<unsigned char> again = objecttest::PageRecord(page);
            const bool newObjectDiffers = round == 1 && kNewObjectWrittenOtherwise.count(kind);
            if (!newObjectDiffers)
            {
                EXPECT_TRUE(again == record)
                    << "the record read back is written differently, " << FirstDifference(record, again);
            }
            record = again;
        }
    }
}

TEST(KindRegistry, EveryRegisteredKindHasADescriptor)
{
    // A kind registered without a descriptor could be in projects but would
    // be neither offered nor read.
    std::vector<std::string> undescribed;
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        if (!info->IsKindOf(wxCLASSINFO(CBriselObject)) || !info->IsDynamic())
            continue;
        if (!CKindRegistry::FindByClassName(info->GetClassName()))
            undescribed.push_back(wxString(info->GetClassName()).utf8_string());
    }
    std::sort(undescribed.begin(), undescribed.end());
    EXPECT_TRUE(undescribed.empty()) << ::testing::PrintToString(undescribed);
}

TEST(KindRegistry, DescriptorsAreWhole)
{
    std::set<int> toolIds;
    std::set<std::pair<int, int>> toolboxPlaces, menuPlaces;
    std::set<std::string> labels;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        SCOPED_TRACE(std::string(kind->className) + " " + std::to_string(kind->toolId));
        EXPECT_TRUE(kind->className && *kind->className);
        EXPECT_TRUE(kind->label && *kind->label);
        EXPECT_GT(kind->width, 0);
        EXPECT_GT(kind->height, 0);
        if (kind->toolId != 0)
        {
            EXPECT_TRUE(toolIds.insert(kind->toolId).second) << "two descriptors for one tool";
        }
        // A kind without a tool has no place to be offered.
        if (kind->insertion == EKindInsertion::None)
        {
            EXPECT_EQ(kind->toolId, 0);
            EXPECT_EQ(kind->group, EKindGroup::None);
        }
        else
        {
            EXPECT_NE(kind->toolId, 0);
        }
        const int group = static_cast<int>(kind->group);
        if (kind->toolboxPlace > 0)
        {
            EXPECT_TRUE(toolboxPlaces.insert({group, kind->toolboxPlace}).second) << "two items in one place";
            EXPECT_TRUE(labels.insert(kind->label).second) << "two toolbox items with one label";
            EXPECT_TRUE(kind->icon && *kind->icon);
        }
        if (kind->menuPlace > 0)
        {
            EXPECT_TRUE(menuPlaces.insert({group, kind->menuPlace}).second) << "two menu items in one place";
            EXPECT_NE(kind->group, EKindGroup::Standard) << "the Standard kinds stand in the Insert menu itself";
        }
        // A built kind is a class of the program; the class is what is built.
        if (kind->built)
        {
            EXPECT_NE(CKindRegistry::GetClass(*kind), nullptr);
        }
        // Offered exactly when built, for every kind with a tool.
        if (kind->insertion != EKindInsertion::None)
        {
            EXPECT_EQ(CKindRegistry::IsOffered(kind->toolId), kind->built);
        }
        EXPECT_EQ(CKindRegistry::IsDroppable(kind->toolId),
                  kind->built && kind->insertion == EKindInsertion::Box);
    }
    // The toolbox shows 83 kinds in nine groups; the tools between 16001 and
    // 16108 that make no object have no descriptor.
    size_t shown = 0;
    for (EKindGroup group : CKindRegistry::ToolBoxGroups())
        shown += CKindRegistry::InToolBox(group).size();
    EXPECT_EQ(shown, 83u);
    EXPECT_EQ(CKindRegistry::ToolBoxGroups().size(), 9u);
    for (int unused : {16012, 16014, 16027, 16045, 16061, 16090, 16096})
        EXPECT_EQ(CKindRegistry::FindByToolId(unused), nullptr) << unused;
}

TEST(KindRegistry, KindClassesAreThoseOfTheProgram)
{
    EXPECT_EQ(CKindRegistry::FindKindClass("CWebText"), wxCLASSINFO(CWebText));
    // Kept from older projects though not offered.
    EXPECT_NE(CKindRegistry::FindKindClass("CWebBookmark"), nullptr);
    // A name no class of the program has, and a class that is no page object.
    EXPECT_EQ(CKindRegistry::FindKindClass("CWebNoSuchKind"), nullptr);
    EXPECT_EQ(CKindRegistry::FindKindClass("CWebNewsViewer"), wxClassInfo::FindClass("CWebNewsViewer"));
    EXPECT_NE(CKindRegistry::FindKindClass("CWebNewsViewer"), nullptr);
    EXPECT_EQ(CKindRegistry::FindKindClass("CWebPayPal"), wxClassInfo::FindClass("CWebPayPal"));
    EXPECT_EQ(CKindRegistry::FindKindClass("wxObject"), nullptr);
    EXPECT_EQ(CKindRegistry::FindKindClass(""), nullptr);
}

namespace
{
// The object's record as a project stores it (without the class name).
std::vector<unsigned char> ObjectRecord(CBriselObject& object, CBriselDoc* doc)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, 1, wxEmptyString);
        ar.SetUserData(doc);
        object.Serialize(ar);
        ar.Flush();
    }
    return testutil::StreamBytes(stream);
}

// The object's record but for the fields that a kind's own copy may leave
// as a new object has them (the group, the lock, the reserved number, the
// flags of its own files), which are written as a new object has them.
std::vector<unsigned char> RecordAsCopied(CBriselObject& object, CBriselDoc* doc)
{
    const int group = object.m_nGroupID, reserved = object.m_nReserved;
    const bool locked = object.m_bLocked, skip = object.m_bSkipOwnFiles;
    const bool assets = object.m_bAssetsModified, files = object.m_bFilesModified;
    object.m_nGroupID = -1;
    object.m_nReserved = -1;
    object.m_bLocked = object.m_bSkipOwnFiles = object.m_bAssetsModified = object.m_bFilesModified = false;
    std::vector<unsigned char> record = ObjectRecord(object, doc);
    object.m_nGroupID = group;
    object.m_nReserved = reserved;
    object.m_bLocked = locked;
    object.m_bSkipOwnFiles = skip;
    object.m_bAssetsModified = assets;
    object.m_bFilesModified = files;
    return record;
}

// Clones object, not onto any page, and compares the two records and
// classes. The picture name a published object was given is the object's
// own: no copy takes it (a page that adopts the copy gives it a new one).
void ExpectExactCopy(CBriselObject& object, CBriselDoc& doc)
{
    object.ResetUniqueName();
    const std::vector<unsigned char> original = RecordAsCopied(object, &doc);
    std::unique_ptr<CBriselObject> clone(object.Clone(nullptr, nullptr));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(wxString(clone->GetClassInfo()->GetClassName()), wxString(object.GetClassInfo()->GetClassName()));
    const std::vector<unsigned char> copied = RecordAsCopied(*clone, &doc);
    EXPECT_TRUE(copied == original) << "the copy's record differs, " << FirstDifference(original, copied);
}
} // namespace

TEST(KindRegistry, EveryKindClonesToAnEqualRecord)
{
    for (const std::string& kind : objecttest::StoredKinds())
    {
        // A cell's copy is the table's new cell: the cell's formatting
        // without its text. Tables copy their cells themselves.
        if (kind == "CWebTableCell")
            continue;
        SCOPED_TRACE(kind);
        objecttest::CTestPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        CBriselObject* object = objecttest::NewObjectOfKind(kind);
        ASSERT_NE(object, nullptr);
        stored.Add(object, 1);
        object->m_rect = wxRect(12, 34, 156, 78);
        object->m_strCustomStyle = "cursor:pointer;";
        object->m_nOpacity = 60;
        object->m_nMarginLeft = 3;
        object->m_nPaddingTop = 4;
        object->m_strBackgroundSize = "cover";
        // Through a record once, as a project holds it.
        objecttest::CTestPage opened;
        opened.item.m_Page.m_pUndoDoc = &opened.doc;
        const std::vector<unsigned char> page = objecttest::PageRecord(stored.item.m_Page);
        wxMemoryOutputStream snapshot;
        snapshot.Write(page.data(), page.size());
        opened.item.m_Page.Load(&snapshot);
        ASSERT_EQ(opened.item.m_Page.m_arrObjects.size(), 1u);
        ExpectExactCopy(*opened.item.m_Page.m_arrObjects[0], opened.doc);
    }
}

TEST(KindRegistry, EveryObjectOfTheFixtureProjectsClonesToAnEqualRecord)
{
    // Projects with objects whose fields are far from their defaults.
    const char* const projects[] = {
        "fuzz/project/forms-and-fields.brs",
        "fuzz/project/nested-forms.brs",
        "fuzz/project/layers-and-regions.brs",
        "fuzz/project/jquery-containers.brs",
        "fuzz/project/shapes-and-lines.brs",
        "fuzz/project/text-objects.brs",
        "fuzz/publish/every-number-largest-int.brs",
        "fuzz/publish/every-number-smallest-int.brs",
        "fuzz/publish/text-and-images.brs",
    };
    std::set<std::string> seen;
    for (const char* project : projects)
    {
        SCOPED_TRACE(project);
        CBriselDoc doc;
        wxString error;
        ASSERT_TRUE(doc.OpenProject(testutil::FixturePath(project), error)) << error;
        std::vector<CBriselPageItem*> items(doc.m_arrPageItems.begin(), doc.m_arrPageItems.end());
        for (size_t i = 0; i < items.size(); ++i)
        {
            for (CBriselPageItem* child : items[i]->m_arrChildren)
                items.push_back(child);
            CBriselPage& page = items[i]->m_Page;
            const std::vector<CBriselObject*> objects = page.m_arrObjects;
            for (CBriselObject* object : objects)
            {
                seen.insert(wxString(object->GetClassInfo()->GetClassName()).utf8_string());
                SCOPED_TRACE(object->m_strID + " " + object->GetClassInfo()->GetClassName());
                ExpectExactCopy(*object, doc);
            }
        }
    }
    EXPECT_GE(seen.size(), 8u) << ::testing::PrintToString(seen);
}

TEST(KindRegistry, ACopiedPageKeepsEveryKindWhole)
{
    // Duplicate Page and New Page from Template copy a page as a whole: each
    // object of every kind comes out of its copy with its own record.
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    int id = 1;
    size_t count = 0;
    for (const std::string& kind : objecttest::StoredKinds())
    {
        // A page holds cells only inside its tables.
        if (kind == "CWebTableCell")
            continue;
        ++count;
        CBriselObject* object = objecttest::NewObjectOfKind(kind);
        ASSERT_NE(object, nullptr) << kind;
        stored.Add(object, id++);
        object->m_rect = wxRect(10 * id, 20, 50, 40);
    }
    objecttest::CTestPage opened;
    opened.item.m_Page.m_pUndoDoc = &opened.doc;
    const std::vector<unsigned char> record = objecttest::PageRecord(stored.item.m_Page);
    wxMemoryOutputStream snapshot;
    snapshot.Write(record.data(), record.size());
    opened.item.m_Page.Load(&snapshot);
    CBriselPage& original = opened.item.m_Page;
    ASSERT_EQ(original.m_arrObjects.size(), count);

    CBriselPageItem copyItem;
    copyItem.m_Page.m_pDoc = &opened.doc;
    copyItem.m_Page.m_pPageItem = &copyItem;
    copyItem.m_Page = original;
    CBriselPage& copy = copyItem.m_Page;
    ASSERT_EQ(copy.m_arrObjects.size(), original.m_arrObjects.size());
    for (size_t i = 0; i < original.m_arrObjects.size(); ++i)
    {
        CBriselObject& from = *original.m_arrObjects[i];
        CBriselObject& to = *copy.m_arrObjects[i];
        SCOPED_TRACE(wxString(from.GetClassInfo()->GetClassName()).utf8_string());
        EXPECT_EQ(to.GetClassInfo(), from.GetClassInfo());
        const std::vector<unsigned char> a = RecordAsCopied(from, &opened.doc);
        const std::vector<unsigned char> b = RecordAsCopied(to, &opened.doc);
        EXPECT_TRUE(a == b) << FirstDifference(a, b);
    }
}

// What an object answers of its kind comes from its own class's row, not
// from the class it is made from: a YouTube video is made from the Flash
// movie yet draws no text of its own; a date picker is an edit box and
// draws its text as the edit box does.
TEST(KindRegistry, ObjectsAnswerFromTheRowOfTheirOwnClass)
{
    struct SCase
    {
        const char* className;
        bool drawsText, readsOtherPages, eventTarget, animationTarget, warningLosesInput, filesListedAsItems;
    };
    const SCase cases[] = {
        {"CWebText", false, false, true, true, false, false},
        {"CWebFlash", true, false, true, true, false, false},
        {"CWebYouTube", false, false, true, true, false, false},
        {"CWebEditbox", true, false, true, true, false, false},
        {"CWebjQueryDatePicker", true, false, true, true, false, false},
        {"CWebBlog", false, true, true, true, false, false},
        {"CWebSlideShow", true, true, true, true, false, false},
        {"CWebBookmark", true, false, false, false, false, false},
        {"CWebEmbeddedPage", true, false, false, false, false, false},
        {"CWebAddon", true, false, false, true, false, false},
        {"CWebForm", false, false, true, true, true, false},
        {"CZizUvudizaLogin", true, false, true, true, false, false},
        {"CWebFilePublisher", true, false, false, true, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.className);
        const wxClassInfo* info = CKindRegistry::FindKindClass(c.className);
        ASSERT_NE(info, nullptr);
        std::unique_ptr<CBriselObject> object(dynamic_cast<CBriselObject*>(info->CreateObject()));
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->Kind().className, c.className);
        EXPECT_EQ(object->DrawsTextOnCanvas(), c.drawsText);
        EXPECT_EQ(object->ReadsOtherPages(), c.readsOtherPages);
        EXPECT_EQ(object->IsEventTarget(), c.eventTarget);
        EXPECT_EQ(object->IsAnimationTarget(), c.animationTarget);
        EXPECT_EQ(object->PublishWarningLosesInput(), c.warningLosesInput);
        EXPECT_EQ(object->Kind().filesListedAsItems, c.filesListedAsItems);
    }
    // The plain object, which no tool makes, answers from its own row too.
    CBriselObject plain;
    EXPECT_STREQ(plain.Kind().className, "CBriselObject");
    EXPECT_FALSE(plain.DrawsTextOnCanvas());
}
