// The project's own memory: what a scope on the main thread allocates, what
// opening a project and reading its texts put there, and that other threads
// and plain allocations are left as they were.
#include "ProjectTestSupport.h"

#include "core/DocumentMemory.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{
bool RegionExpected()
{
    const char* setting = std::getenv("BRISEL_SMALL_PAGES");
    return !(setting && *setting && *setting != '0');
}
} // namespace

TEST(DocumentMemory, ScopesOnTheMainThreadAllocateInTheRegionAndNest)
{
    ASSERT_EQ(CDocumentMemoryScope::Serves(), RegionExpected());
    if (!CDocumentMemoryScope::Serves())
        GTEST_SKIP() << "the region is turned off";

    auto before = std::make_unique<char[]>(64);
    std::unique_ptr<char[]> outer, nested, large, afterNested;
    {
        CDocumentMemoryScope scope;
        outer.reset(new char[64]);
        {
            CDocumentMemoryScope inner;
            nested.reset(new char[200]);
            large.reset(new char[8 << 20]);
        }
        afterNested.reset(new char[64]);
    }
    auto after = std::make_unique<char[]>(64);

    EXPECT_FALSE(CDocumentMemoryScope::Holds(before.get()));
    EXPECT_TRUE(CDocumentMemoryScope::Holds(outer.get()));
    EXPECT_TRUE(CDocumentMemoryScope::Holds(nested.get()));
    EXPECT_TRUE(CDocumentMemoryScope::Holds(large.get()));
    // The inner scope gave back the outer one's heap, not the plain one.
    EXPECT_TRUE(CDocumentMemoryScope::Holds(afterNested.get()));
    EXPECT_FALSE(CDocumentMemoryScope::Holds(after.get()));
}

TEST(DocumentMemory, OtherThreadsKeepThePlainHeapAndMayFreeRegionMemory)
{
    if (!CDocumentMemoryScope::Serves())
        GTEST_SKIP() << "the region is turned off";

    // Blocks made in the region, freed by another thread.
    std::vector<char*> blocks;
    {
        CDocumentMemoryScope scope;
        for (int i = 0; i < 20000; ++i)
        {
            char* block = new char[48 + i % 200];
            std::memset(block, i & 0xFF, 48);
            blocks.push_back(block);
        }
    }
    bool servedThere = true;
    bool heldThere = true;
    std::thread other([&] {
        servedThere = CDocumentMemoryScope::Serves();
        CDocumentMemoryScope scope; // changes nothing on this thread
        std::unique_ptr<char[]> block(new char[64]);
        heldThere = CDocumentMemoryScope::Holds(block.get());
        for (char* region : blocks)
            delete[] region;
    });
    other.join();
    EXPECT_FALSE(servedThere);
    EXPECT_FALSE(heldThere);

    // The region goes on serving, its freed blocks taken again.
    CDocumentMemoryScope scope;
    std::vector<std::unique_ptr<char[]>> again;
    for (int i = 0; i < 20000; ++i)
    {
        again.emplace_back(new char[48 + i % 200]);
        std::memset(again.back().get(), 0x5A, 48);
        ASSERT_TRUE(CDocumentMemoryScope::Holds(again.back().get()));
    }
}

TEST(DocumentMemory, BlocksFromOutsideGrowInsideAScopeWithTheirBytes)
{
    char* block = static_cast<char*>(std::malloc(16));
    std::memcpy(block, "fifteen bytes..", 16);
    {
        CDocumentMemoryScope scope;
        block = static_cast<char*>(std::realloc(block, 1 << 20));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(CDocumentMemoryScope::Holds(block), CDocumentMemoryScope::Serves());
    }
    EXPECT_STREQ(block, "fifteen bytes..");
    block = static_cast<char*>(std::realloc(block, 64));
    EXPECT_STREQ(block, "fifteen bytes..");
    std::free(block);
}

TEST(DocumentMemory, AnOpenedProjectAndItsTextsLiveInTheRegion)
{
    if (!CDocumentMemoryScope::Serves())
        GTEST_SKIP() << "the region is turned off";

    std::vector<unsigned char> bytes;
    {
        CBriselDoc doc;
        CBriselPageItem* item = projecttest::AddItem(doc, nullptr, "index", 0);
        CWebText* text = new CWebText(wxRect(10, 10, 200, 50));
        // A text made outside a project still gets its buffer there.
        EXPECT_TRUE(CDocumentMemoryScope::Holds(&text->GetBuffer()));
        text->GetBuffer().AddParagraph("A stored paragraph of some length");
        projecttest::AddObject(item, text, wxRect(10, 10, 200, 50));
        bytes = projecttest::ProjectBytes(doc);
    }

    CBriselDoc opened;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    ASSERT_TRUE(opened.ReadProject(in));
    ASSERT_EQ(opened.m_arrPageItems.size(), 1u);
    CBriselPage& page = opened.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 1u);
    CWebText* text = wxDynamicCast(page.m_arrObjects[0], CWebText);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(CDocumentMemoryScope::Holds(opened.m_arrPageItems[0]));
    EXPECT_TRUE(CDocumentMemoryScope::Holds(text));

    // The stored text is read when first needed, outside any scope of the
    // caller's: its buffer and paragraphs still come from the region.
    wxRichTextBuffer& buffer = text->GetBuffer();
    EXPECT_TRUE(CDocumentMemoryScope::Holds(&buffer));
    ASSERT_GT(buffer.GetChildCount(), 0u);
    EXPECT_TRUE(CDocumentMemoryScope::Holds(buffer.GetChild(0)));
    EXPECT_EQ(buffer.GetText(), "A stored paragraph of some length");
}
