// A project names each object by its class, and opening it creates the
// object from that name. Every kind must therefore be built into the program
// and registered under its name; a kind left out of either would only show
// when a user's project fails to open.
#include "ObjectTestPage.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
// The page-object kinds projects hold, by the class name stored for each.
// A new kind is added here when it lands.
const char* const kKinds[] = {
    "CBriselObject",
    // text
    "CWebText", "CWebMarquee",
    // image
    "CWebImage", "CWebImageMap",
    // form
    "CWebForm", "CWebButton", "CWebEditbox", "CWebTextArea", "CWebCombobox", "CWebFileUpload", "CWebRecaptcha",
    // layer
    "CWebLayer", "CWebPageHeader", "CWebPageFooter", "CWebFloatingText",
    // drawing
    "CDrawLine", "CDrawPolygon",
    // shape and line
    "CWebShape", "CWebLine",
    // menu
    "CWebTextMenu", "CWebPanelMenu",
    // table (a cell is registered for reading; tables store their cells)
    "CWebTable", "CWebTableCell",
    // master pages and embedding
    "CWebContentPlaceHolder", "CWebEmbeddedPage", "CWebMergedObject", "CWebInlineFrame",
    // carousel
    "CWebCarousel",
    // jQuery UI
    "CWebjQueryTabs", "CWebjQueryDialog",
    // script
    "CWebHtml", "CWebBookmark",
    // add-on
    "CWebAddon",
};

// Kinds whose new object is written otherwise than the same object read back
// from its record: a new text's rich-text XML lacks the paragraph attributes
// (text colour, font size) that reading it adds; a marquee is a text. Read
// once, they are stable.
const std::set<std::string> kNewObjectWrittenOtherwise = {"CWebText", "CWebMarquee", "CWebTableCell"};

// The page's record as its undo snapshots and the project file hold it.
std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}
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
    for (const char* kind : kKinds)
    {
        SCOPED_TRACE(kind);
        const wxClassInfo* info = wxClassInfo::FindClass(kind);
        ASSERT_NE(info, nullptr) << "not registered: its source is not built into the library, or it lost its "
                                    "class registration";
        ASSERT_TRUE(info->IsDynamic());
        ASSERT_TRUE(info->IsKindOf(wxCLASSINFO(CBriselObject)));

        objecttest::CTestPage stored;
        stored.item.m_Page.m_pUndoDoc = &stored.doc;
        CBriselObject* object = dynamic_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(object, nullptr);
        stored.Add(object, 1);
        const std::vector<unsigned char> first = PageRecord(stored.item.m_Page);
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
            EXPECT_EQ(wxString(page.m_arrObjects[0]->GetClassInfo()->GetClassName()), kind);
            const std::vector<unsigned char> again = PageRecord(page);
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

TEST(KindRegistry, EveryRegisteredKindIsListed)
{
    // A kind registered but not listed above is not checked by the round trip.
    const std::set<std::string> listed(std::begin(kKinds), std::end(kKinds));
    std::vector<std::string> unlisted;
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        if (!info->IsKindOf(wxCLASSINFO(CBriselObject)) || !info->IsDynamic())
            continue;
        const std::string name = wxString(info->GetClassName()).utf8_string();
        if (!listed.count(name))
            unlisted.push_back(name);
    }
    std::sort(unlisted.begin(), unlisted.end());
    EXPECT_TRUE(unlisted.empty()) << ::testing::PrintToString(unlisted);
}
