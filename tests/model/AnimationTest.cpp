/*
 * Checks that animation and transition records come back from an archive as they went in, and that
 * easing and trigger numbers map to their CSS names. StoreRecord() gives the bytes, whose item
 * types are pinned as a string, and LoadRecord() reads them into an object that may already hold
 * other values. A change to the order or number of stored items fails here first.
 */
#include "model/Animation.h"
#include "model/Transition.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

TEST(Animation, NewAnimationStoresEightItemsOfDefaults)
{
    CAnimation fresh;
    std::vector<unsigned char> bytes = StoreRecord(fresh);
    EXPECT_EQ(ArchiveItemTypes(bytes), "siiiiiii");

    CAnimation loaded;
    // Values other than the defaults, so that a field the load skipped would keep them and fail
    // below.
    loaded.m_strName = "x";
    loaded.m_nDuration = 5;
    loaded.m_nIterationCount = 3;
    loaded.m_nPaused = 1;
    ASSERT_TRUE(LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_strName, "");
    EXPECT_EQ(loaded.m_nDirection, 0);
    EXPECT_EQ(loaded.m_nDuration, 1000);
    EXPECT_EQ(loaded.m_nDelay, 0);
    EXPECT_EQ(loaded.m_nTiming, 0);
    EXPECT_EQ(loaded.m_nIterationCount, -1);
    EXPECT_EQ(loaded.m_nFillMode, 0);
    EXPECT_EQ(loaded.m_nPaused, 0);
}

// Neither record has a version gate: projects of every version hold all items.
TEST(Animation, EveryVersionReadsEveryField)
{
    // In both objects each field set here differs from its default, so one left unread would show
    // when the bytes are compared.
    CAnimation animation;
    animation.m_strName = "bounceIn";
    animation.m_nDirection = 3;
    animation.m_nDuration = 2500;
    animation.m_nDelay = 100;
    animation.m_nTiming = 4;
    animation.m_nIterationCount = 2;
    animation.m_nFillMode = 3;
    animation.m_nPaused = 1;
    CTransition transition;
    transition.m_nDelay = 10;
    transition.m_nDuration = 20;
    transition.m_nEasing = 4;
    transition.m_nTrigger = 8;
    transition.m_strProperty = "transform";
    transition.m_strValue = "45,1.0,1.0,0,0,0,0";

    const std::vector<unsigned char> animationBytes = StoreRecord(animation);
    const std::vector<unsigned char> transitionBytes = StoreRecord(transition);
    for (int version : {100, 289, 290, 305})
    {
        SCOPED_TRACE(version);
        CAnimation a;
        ASSERT_TRUE(LoadRecord(animationBytes, a, version));
        // Storing the loaded object again compares all stored fields at once.
        EXPECT_EQ(StoreRecord(a), animationBytes);
        CTransition t;
        ASSERT_TRUE(LoadRecord(transitionBytes, t, version));
        EXPECT_EQ(StoreRecord(t), transitionBytes);
    }
}

TEST(Transition, NewTransitionStoresSixItemsOfDefaults)
{
    CTransition fresh;
    std::vector<unsigned char> bytes = StoreRecord(fresh);
    EXPECT_EQ(ArchiveItemTypes(bytes), "iiiiss");

    CTransition loaded;
    loaded.m_strProperty = "opacity";
    loaded.m_strValue = "0.5";
    loaded.m_nTrigger = 1;
    ASSERT_TRUE(LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_nDelay, 0);
    EXPECT_EQ(loaded.m_nDuration, 500);
    EXPECT_EQ(loaded.m_nEasing, 0);
    // Number 6 is "hover" in the list of trigger names below.
    EXPECT_EQ(loaded.m_nTrigger, 6);
    EXPECT_EQ(loaded.m_strProperty, "all");
    EXPECT_EQ(loaded.m_strValue, "");
}

// The archive holds the number, not the name, so the order of these lists is fixed: moving a name
// would change the meaning of stored projects.
TEST(Transition, EasingAndTriggerNames)
{
    const char* const easings[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
    const char* const triggers[] = {"(default)", "active",        "checked", "disabled", "enabled",
                                    "focus",     "hover",         "indeterminate", "target"};
    CTransition t;
    for (int i = 0; i < 5; ++i)
    {
        t.m_nEasing = i;
        EXPECT_EQ(t.GetEasing(), easings[i]);
    }
    for (int i = 0; i < 9; ++i)
    {
        t.m_nTrigger = i;
        EXPECT_EQ(t.GetTriggerName(), triggers[i]);
    }
    // 5 is the first number past the last easing. It gives an empty name instead of reading beyond
    // the list, as 9 does for the triggers.
    for (int outside : {-1, 5, 100})
    {
        t.m_nEasing = outside;
        EXPECT_EQ(t.GetEasing(), "") << outside;
    }
    for (int outside : {-1, 9, 100})
    {
        t.m_nTrigger = outside;
        EXPECT_EQ(t.GetTriggerName(), "") << outside;
    }
}
