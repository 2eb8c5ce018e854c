// The contract every owning list of records keeps.
#include "model/Animation.h"
#include "model/AnimationKeyFrames.h"
#include "model/BreakPoint.h"
#include "model/Effect.h"
#include "model/EventEx.h"
#include "model/FileItem.h"
#include "model/HeadLine.h"
#include "model/HotSpot.h"
#include "model/HyperLinkStyle.h"
#include "model/JavaScriptProperty.h"
#include "model/MenuBarItem.h"
#include "model/Style.h"
#include "model/Transition.h"

#include "common/ArchiveTestHelpers.h"
#include "common/HeapBlocks.h"

#include <gtest/gtest.h>

#include <wx/stream.h>


#include <algorithm>
#include <cstring>

using namespace testutil;

// The fixture holds no state; each typed test builds its own lists and runs once for each type in
// ListTypes. A list class joins the contract by being added there, provided it has ElementType,
// Add with a count, GetCount, indexing, RemoveAt and DoEmpty, and its element can be default
// constructed. The archive tests further down use CArrayGuideLine alone to check the stored form.
template <class List>
class RecordList : public ::testing::Test
{
};

using ListTypes = ::testing::Types<CArrayOfEvents, CArrayAnimation, CArrayTransition, CArrayAnimationKeyFrame,
                                   CArrayAnimationKeyFrames, CArrayStyle, CArrayHyperLinkStyle, CArrayEffect,
                                   CArrayBreakPoint, CArrayBreakPointState, CArrayGuideLine, CArrayHotSpot,
                                   CArrayPoint, CArrayFileItem, CArrayMenuBarItem, CArrayHeadLine,
                                   CArrayJavaScriptProperty>;
TYPED_TEST_SUITE(RecordList, ListTypes);

TYPED_TEST(RecordList, AddStoresSeparateCopies)
{
    using Element = typename TypeParam::ElementType;
    Element item;
    TypeParam list;
    // The second argument is the number of copies to append: 3 and then 0 leave three elements, so
    // a count of zero is allowed and adds nothing.
    list.Add(item, 3);
    list.Add(item, 0);
    ASSERT_EQ(list.GetCount(), 3u);
    // Addresses are compared because equal contents would not show sharing. If two slots held one
    // object, an owning list would release it twice.
    EXPECT_NE(&list[0], &item);
    EXPECT_NE(&list[0], &list[1]);
    EXPECT_NE(&list[1], &list[2]);
}

TYPED_TEST(RecordList, CopiesNeverShareElements)
{
    using Element = typename TypeParam::ElementType;
    TypeParam list;
    list.Add(Element(), 2);

    TypeParam copy(list);
    TypeParam assigned;
    // The target starts with five elements, so the count of 2 checked below shows that assignment
    // drops the old contents instead of appending to them.
    assigned.Add(Element(), 5);
    assigned = list;
    ASSERT_EQ(copy.GetCount(), 2u);
    ASSERT_EQ(assigned.GetCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_NE(&copy[i], &list[i]);
        EXPECT_NE(&assigned[i], &list[i]);
    }

    // Self-assignment must keep both elements. An assignment that emptied the target before
    // copying from the source would leave none.
    TypeParam& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.GetCount(), 2u);
}

TYPED_TEST(RecordList, RemoveAtPastTheEndDoesNothing)
{
    using Element = typename TypeParam::ElementType;
    TypeParam list;
    list.Add(Element(), 3);
    // Index 3 is the first one past three elements. The largest size_t is the hard case: adding
    // even 1 to it wraps to 0, so a bounds check on index plus count would let it through.
    list.RemoveAt(3);
    list.RemoveAt(100, 2);
    list.RemoveAt(static_cast<size_t>(-1));
    EXPECT_EQ(list.GetCount(), 3u);

    list.RemoveAt(1, 0);
    EXPECT_EQ(list.GetCount(), 3u);
    list.RemoveAt(1, 100); // removes what is there from index 1 on
    EXPECT_EQ(list.GetCount(), 1u);
    list.DoEmpty();
    EXPECT_EQ(list.GetCount(), 0u);
    // In an empty list even index 0 is past the end.
    list.RemoveAt(0);
    EXPECT_EQ(list.GetCount(), 0u);
}

TEST(RecordListArchive, ListIsACountAndItsRecords)
{
    CArrayGuideLine guides;
    CGuideLine g;
    g.m_nPosition = 40;
    guides.Add(g, 2);
    const std::vector<unsigned char> bytes =
        StoreWith([&](wxSerialize& ar) { guides.SerializeRecords(ar, CGuideLine::MinStoredBytes); });
    // The first i is the count and each guide adds "bib", so two guides give i + bib + bib. A new
    // stored member in CGuideLine changes this string and with it the file format.
    EXPECT_EQ(ArchiveItemTypes(bytes), "ibibbib");

    // Loading replaces the list.
    CArrayGuideLine loaded;
    loaded.Add(CGuideLine(), 5);
    ASSERT_TRUE(LoadWith(bytes, 305, [&](wxSerialize& ar) { loaded.SerializeRecords(ar, CGuideLine::MinStoredBytes); }));
    ASSERT_EQ(loaded.GetCount(), 2u);
    EXPECT_EQ(loaded[1].m_nPosition, 40);
}

TEST(RecordListArchive, CountsAreNeverTrusted)
{
    // Each case joins a count to a number of records that need not agree with it, then states
    // whether the archive stays good and how many records the list holds afterwards.
    struct Case
    {
        int count;
        size_t guidesInStream;
        size_t itemsOfOneMore; // a guide cut short after this many items
        bool ok;
        size_t loaded;
    };
    const Case cases[] = {
        {0x7FFFFFFF, 1, 0, false, 0}, // more than the stream can hold: fails before reading
        {3, 2, 0, false, 0},          // three guides cannot fit in what is left
        {3, 2, 2, false, 2},          // the stream ends inside the third: the first two stay
        {-4, 0, 0, true, 0},          // nothing to read
        {0, 0, 0, true, 0},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bytes = FromHex("00 00 00 00 00 00 00 01");
        AppendIntItem(bytes, c.count);
        CGuideLine g;
        for (size_t i = 0; i < c.guidesInStream; ++i)
        {
            std::vector<unsigned char> one = StoreRecord(g);
            // StoreRecord returns a whole archive with a header of its own. Only the part behind
            // that header is appended, so the stream keeps the single header written above.
            bytes.insert(bytes.end(), one.begin() + kArchiveHeaderBytes, one.end());
        }
        if (c.itemsOfOneMore)
        {
            std::vector<unsigned char> part = FirstArchiveItems(StoreRecord(g), c.itemsOfOneMore);
            bytes.insert(bytes.end(), part.begin() + kArchiveHeaderBytes, part.end());
        }
        CArrayGuideLine loaded;
        // Seven old records make a result of 0 meaningful: the list is emptied even when the load
        // fails or the count is negative.
        loaded.Add(g, 7);
        EXPECT_EQ(LoadWith(bytes, 305, [&](wxSerialize& ar) { loaded.SerializeRecords(ar, CGuideLine::MinStoredBytes); }),
                  c.ok)
            << c.count;
        EXPECT_EQ(loaded.GetCount(), c.loaded) << c.count;
    }
}

namespace
{
// A stream that cannot tell its length, as a pipe: counts cannot be checked
// against it up front.
class CPipeStream : public wxInputStream
{
public:
    explicit CPipeStream(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}
    wxFileOffset GetLength() const override { return wxInvalidOffset; }
    bool IsSeekable() const override { return false; }

protected:
    // The request is cut to what is left, so m_pos never passes the end and the subtraction cannot
    // wrap. With 5 bytes left, a read of 8 copies 5 and sets end of file, while a read of exactly
    // 5 leaves the stream good.
    size_t OnSysRead(void* buffer, size_t size) override
    {
        const size_t n = std::min(size, m_bytes.size() - m_pos);
        memcpy(buffer, m_bytes.data() + m_pos, n);
        m_pos += n;
        if (n < size)
            m_lasterror = wxSTREAM_EOF;
        return n;
    }
    wxFileOffset OnSysTell() const override { return wxInvalidOffset; }

private:
    std::vector<unsigned char> m_bytes;
    size_t m_pos = 0;
};
} // namespace

TEST(RecordListArchive, UncheckableCountsReserveOnlyWhatArrives)
{
    // Room is made ahead for the records a count announces; from a stream of
    // unknown length a damaged count must not make the list ask for more
    // memory than the records that really come.
    for (int count : {0x7FFFFFFF, 0x10000, 3})
    {
        std::vector<unsigned char> bytes = FromHex("00 00 00 00 00 00 00 01");
        AppendIntItem(bytes, count);
        CGuideLine g;
        g.m_nPosition = 12;
        for (int i = 0; i < 2; ++i)
        {
            std::vector<unsigned char> one = StoreRecord(g);
            bytes.insert(bytes.end(), one.begin() + kArchiveHeaderBytes, one.end());
        }
        CLogCapture log;
        CPipeStream in(bytes);
        wxSerialize ar(in);
        CArrayGuideLine loaded;
        // Room reserved for the count would be one large block.
        const size_t largest =
            testutil::BlocksHeldAfter([&] { loaded.SerializeRecords(ar, CGuideLine::MinStoredBytes); }).largest;
        // The middle count is enough to pass the limit: 0x10000 records at only four bytes each
        // make 262144 bytes, which is not less than 256 * 1024.
        EXPECT_LT(largest, 256u * 1024) << count;
        // Even the count of 3 fails, since only two records arrive. The two that were read in full
        // stay in the list.
        EXPECT_FALSE(ar.IsOk()) << count;
        EXPECT_EQ(ar.GetErrorMessage(), "End of stream error while reading!") << count;
        ASSERT_EQ(loaded.GetCount(), 2u) << count;
        EXPECT_EQ(loaded[1].m_nPosition, 12) << count;
    }
}

// The class name is part of the file format: every stored record is made
// by name.
TEST(RecordClasses, AreCreatedByTheirOwnNames)
{
    const char* const names[] = {
        "CEventEx",        "CAnimation",  "CTransition", "CAnimationKeyFrame", "CAnimationKeyFrames", "CStyle",
        "CHyperLinkStyle", "CEffect",     "CBreakPoint", "CBreakPointState",   "CGuideLine",          "CHotSpot",
        "CPopupWindowInfo", "CFileItem",  "CMenuBarItem", "CHeadLine",
    };
    for (const char* name : names)
    {
        wxObject* object = wxCreateDynamicObject(name);
        // The lookup goes by the string alone, so renaming a class or dropping its registration
        // gives null here although everything still compiles.
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(wxString(object->GetClassInfo()->GetClassName()), name);
        EXPECT_TRUE(object->GetClassInfo()->IsKindOf(wxCLASSINFO(wxObject)));
        // wxCreateDynamicObject hands over a new object that the caller must delete.
        delete object;
    }
}
