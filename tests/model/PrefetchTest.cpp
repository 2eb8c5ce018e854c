// The one guess among the hints that bring memory into the cache ahead of
// time, where a toolkit object array keeps the addresses of its elements,
// holds for the arrays the program uses.
#include "core/OwningArray.h"
#include "core/Prefetch.h"
#include "model/EventEx.h"

#include <gtest/gtest.h>

TEST(Prefetch, TheElementBlockOfAnObjectArrayHoldsItsElementsAddresses)
{
    CArrayOfEvents events;
    EXPECT_EQ(ElementBlockOf(events), nullptr);
    for (int i = 0; i < 20; ++i)
    {
        CEventEx event;
        event.m_strTarget = wxString::Format("Object%d", i);
        events.Add(event);
        // The block moves as the array grows: asked for each size.
        const CEventEx* const* block = static_cast<const CEventEx* const*>(ElementBlockOf(events));
        ASSERT_NE(block, nullptr);
        for (size_t at = 0; at < events.GetCount(); ++at)
            EXPECT_EQ(block[at], &events[at]);
    }
}
