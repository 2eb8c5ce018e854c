// Finding a page's objects by id through the index generation keeps: the
// same answers as walking the page, also for ids that repeat, ids not on the
// page, null entries, several pages and nested indexes.
#include "ModelTestKinds.h"

#include "model/PageObjectIndex.h"

#include <gtest/gtest.h>

using namespace modeltest;

TEST(PageObjectIndex, AnswersAsAWalkOverThePageWould)
{
    CBriselPage first;
    CBriselPage second;
    // The pages own their objects.
    auto add = [](CBriselPage& page, int id) {
        CTestBox* box = new CTestBox;
        box->m_nObjectID = id;
        page.m_arrObjects.push_back(box);
        return box;
    };
    first.m_arrObjects.push_back(nullptr);
    CTestBox* one = add(first, 1);
    CTestBox* twoFirst = add(first, 2);
    add(first, 2);
    first.m_arrObjects.push_back(nullptr);
    CTestBox* minus = add(first, -1);
    CTestBox* otherTwo = add(second, 2);

    struct SCase
    {
        const CBriselPage* page;
        int id;
        CBriselObject* expected;
    };
    const SCase cases[] = {
        {&first, 1, one},       {&first, 2, twoFirst}, {&first, -1, minus},
        {&first, 3, nullptr},   {&second, 2, otherTwo}, {&second, 1, nullptr},
    };
    auto check = [&](const char* when) {
        for (const SCase& c : cases)
            EXPECT_EQ(CPageObjectIndex::FindOnPage(*c.page, c.id), c.expected) << when << " id " << c.id;
    };

    EXPECT_FALSE(CPageObjectIndex::IsActive());
    check("without an index");
    {
        CPageObjectIndex index;
        EXPECT_TRUE(CPageObjectIndex::IsActive());
        check("with an index");
        {
            CPageObjectIndex inner;
            check("with a nested index");
        }
        check("after the nested index");
    }
    EXPECT_FALSE(CPageObjectIndex::IsActive());

    // Each index is built afresh: a change between two generations is seen.
    twoFirst->m_nObjectID = 5;
    CPageObjectIndex index;
    EXPECT_EQ(CPageObjectIndex::FindOnPage(first, 5), twoFirst);
    EXPECT_NE(CPageObjectIndex::FindOnPage(first, 2), twoFirst);
}
