/*
 * Checks how a CEventEx is stored, loaded and copied, and the names behind its action, effect and
 * easing numbers. FilledEvent feeds the storage tests; its record is loaded whole, or cut with
 * FirstArchiveItems to get the shorter layout of an older file version or a stream that ends too
 * early. The version given to the load decides whether 16, 17 or 18 items are read, while storing
 * writes all 18.
 */
#include "model/EventEx.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

namespace
{
// A handler with every field away from its default.
CEventEx FilledEvent()
{
    // Neither duration is the default 500 and the two differ from each other, so a mix-up between
    // them shows. The effect 20 and the easing 32 are the last numbers that have a name.
    CEventEx e;
    e.m_strEvent = "onclick";
    e.m_nAction = 13;
    e.m_x = -12;
    e.m_y = 340;
    e.m_strTarget = "Image1";
    e.m_strValue = "images/b.png";
    e.m_strScript = "alert('hi');";
    e.m_strAnimateLeft = "10";
    e.m_strAnimateTop = "20";
    e.m_strAnimateWidth = "300";
    e.m_strAnimateHeight = "200";
    e.m_strAnimateOpacity = "50";
    e.m_nAnimateDuration = 750;
    e.m_nReserved = 9;
    e.m_nEffect = 20;
    e.m_nEffectDuration = 1200;
    e.m_nEasing = 32;
    e.m_strAngle = "45";
    return e;
}

// Covers the first 16 items, which every tested version reads. Easing and angle are left to the
// caller because they depend on the version.
void ExpectSameFieldsBeforeEasing(const CEventEx& a, const CEventEx& b)
{
    EXPECT_EQ(a.m_strEvent, b.m_strEvent);
    EXPECT_EQ(a.m_nAction, b.m_nAction);
    EXPECT_EQ(a.m_x, b.m_x);
    EXPECT_EQ(a.m_y, b.m_y);
    EXPECT_EQ(a.m_strTarget, b.m_strTarget);
    EXPECT_EQ(a.m_strValue, b.m_strValue);
    EXPECT_EQ(a.m_strScript, b.m_strScript);
    EXPECT_EQ(a.m_strAnimateLeft, b.m_strAnimateLeft);
    EXPECT_EQ(a.m_strAnimateTop, b.m_strAnimateTop);
    EXPECT_EQ(a.m_strAnimateWidth, b.m_strAnimateWidth);
    EXPECT_EQ(a.m_strAnimateHeight, b.m_strAnimateHeight);
    EXPECT_EQ(a.m_strAnimateOpacity, b.m_strAnimateOpacity);
    EXPECT_EQ(a.m_nAnimateDuration, b.m_nAnimateDuration);
    EXPECT_EQ(a.m_nReserved, b.m_nReserved);
    EXPECT_EQ(a.m_nEffect, b.m_nEffect);
    EXPECT_EQ(a.m_nEffectDuration, b.m_nEffectDuration);
}

// Items 1 to 17 of a stored handler.
const char* const kEventItems = "siiissssssssiiiii";
} // namespace

TEST(EventEx, NewHandlerStoresEighteenItemsOfDefaults)
{
    CEventEx fresh;
    std::vector<unsigned char> bytes = StoreRecord(fresh);
    EXPECT_EQ(ArchiveItemTypes(bytes), std::string(kEventItems) + "s");
    // The item letters do not show how wide an item is; the exact size does, so a changed width
    // fails here even if the letters still match.
    EXPECT_EQ(bytes.size(), kArchiveHeaderBytes + 98);

    // Loading goes into a filled handler, so zeros and empty texts in the record have to replace
    // what is there; a fresh one would pass even if nothing were read.
    CEventEx loaded = FilledEvent();
    ASSERT_TRUE(LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_nAnimateDuration, 500);
    EXPECT_EQ(loaded.m_nEffectDuration, 500);
    EXPECT_EQ(loaded.m_nAction, 0);
    EXPECT_EQ(loaded.m_nEasing, 0);
    for (const wxString* text : {&loaded.m_strEvent, &loaded.m_strTarget, &loaded.m_strValue, &loaded.m_strScript,
                                 &loaded.m_strAnimateLeft, &loaded.m_strAnimateOpacity, &loaded.m_strAngle})
        EXPECT_TRUE(text->empty());
}

// Versions on one axis, fields on the other: each version reads exactly the
// items its projects hold, and the writer always writes all of them.
TEST(EventEx, EachFileVersionReadsTheFieldsItHolds)
{
    struct Case
    {
        int version;
        size_t items; // stored items of that version
        bool easing;
        bool angle;
    };
    // The versions lie on both sides of the two steps: 104 lacks the easing that 105 reads, and
    // 289 lacks the angle that 290 reads.
    const Case cases[] = {
        {100, 16, false, false}, {104, 16, false, false}, {105, 17, true, false},
        {289, 17, true, false},  {290, 18, true, true},   {305, 18, true, true},
    };
    CEventEx stored = FilledEvent();
    const std::vector<unsigned char> newest = StoreRecord(stored);
    // The cuts below count items from the front, so they match the older layouts only while the
    // full record has these 18.
    ASSERT_EQ(ArchiveItemTypes(newest).size(), 18u);

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        // Loading the newest stream keeps the fields the version lacks.
        CEventEx loaded;
        // Items beyond the version's layout stay unread and are no error: as version 104, the
        // record yields its first 16 items, the easing stays 0 and the angle empty.
        ASSERT_TRUE(LoadRecord(newest, loaded, c.version));
        ExpectSameFieldsBeforeEasing(loaded, stored);
        EXPECT_EQ(loaded.m_nEasing, c.easing ? 32 : 0);
        EXPECT_EQ(loaded.m_strAngle, c.angle ? "45" : "");

        // A stream of that version's layout is read to its last item and no further.
        std::vector<unsigned char> old = FirstArchiveItems(newest, c.items);
        // The marker shows where reading stopped. If version 104 took a 17th item, 4242 would land
        // in the easing and not in "after"; if version 105 stopped at 16, "after" would get the
        // easing 32.
        AppendIntItem(old, 4242);
        int after = 0;
        CEventEx fromOld;
        EXPECT_TRUE(LoadWith(old, c.version, [&](wxSerialize& ar) {
            fromOld.Serialize(ar);
            ar >> after;
        }));
        EXPECT_EQ(after, 4242);
        EXPECT_EQ(fromOld.m_nEasing, c.easing ? 32 : 0);
    }
}

TEST(EventEx, LoadStopsAtTheFirstArchiveError)
{
    CEventEx stored = FilledEvent();
    // Three items hold the event, the action and the x position, so the read of the y position is
    // the first to meet the end of the stream.
    std::vector<unsigned char> cut = FirstArchiveItems(StoreRecord(stored), 3);

    CEventEx loaded;
    // Values set beforehand tell a field left alone from one reset to zero or empty by the failed
    // load. Fields read before the error keep what they were given.
    loaded.m_y = 77;
    loaded.m_strScript = "kept";
    EXPECT_FALSE(LoadRecord(cut, loaded));
    EXPECT_EQ(loaded.m_strEvent, "onclick");
    EXPECT_EQ(loaded.m_x, -12);
    EXPECT_EQ(loaded.m_y, 77);
    EXPECT_EQ(loaded.m_strScript, "kept");
}

TEST(EventEx, CopiesCarryEveryField)
{
    CEventEx original = FilledEvent();
    CEventEx copy(original);
    CEventEx assigned;
    assigned = original;
    CEventEx& self = assigned;
    // Assigning an object to itself must leave its fields intact; the records compared below would
    // show a text lost on the way.
    assigned = self;
    // Comparing whole records covers all 18 stored items at once, with no list of fields to keep
    // up.
    EXPECT_EQ(StoreRecord(copy), StoreRecord(original));
    EXPECT_EQ(StoreRecord(assigned), StoreRecord(copy));
}

TEST(EventEx, ActionNames)
{
    // The position is the action number, so 13 is "Animate". The loop's bound of 22 is the length
    // of this list and has to change with it.
    const char* const names[] = {
        "Show",         "Hide",        "Move",          "SetImage",         "Javascript",       "Media Play",
        "Media Pause",  "Media Stop",  "SlideShow Next", "SlideShow Previous", "Set Style",      "Show with Effect",
        "Hide with Effect", "Animate", "Rotate",        "Timer Start",      "Timer Stop",       "Toggle",
        "Toggle Style", "CSS3 Animation Pause", "CSS3 Animation Resume", "Set Property",
    };
    CEventEx e;
    for (int i = 0; i < 22; ++i)
    {
        e.m_nAction = i;
        EXPECT_EQ(e.GetActionName(), names[i]) << i;
    }
    // 22 is the first number past the list; like a negative one, it gives an empty name.
    for (int outside : {22, -1, 1000})
    {
        e.m_nAction = outside;
        EXPECT_EQ(e.GetActionName(), "") << outside;
    }
}

TEST(EventEx, EffectNames)
{
    const char* const names[] = {
        "blindhorizontal", "blindvertical", "bounce",    "cliphorizontal", "clipvertical", "dropleft",  "dropright",
        "dropup",          "dropdown",      "explode",   "fade",           "fold",         "highlight", "puff",
        "pulsate",         "scale",         "shake",     "slideleft",      "slideright",   "slideup",   "slidedown",
    };
    CEventEx e;
    for (int i = 0; i < 21; ++i)
    {
        e.m_nEffect = i;
        EXPECT_EQ(e.GetEffectName(), names[i]) << i;
    }
    // The last effect is 20, "slidedown", so 21 and -1 are the nearest numbers without a name.
    for (int outside : {21, -1})
    {
        e.m_nEffect = outside;
        EXPECT_EQ(e.GetEffectName(), "") << outside;
    }
}

TEST(EventEx, EasingNames)
{
    std::vector<wxString> names = {"linear", "swing", "jswing"};
    // Ten families with three kinds each follow the three single names, which makes 33. A number
    // is 3 + 3 * family + kind, both counted from 0: "easeOutCubic" is 3 + 3 + 1 = 7. The family
    // has to be the outer loop to give this order.
    for (const char* family : {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Elastic", "Back", "Bounce"})
        for (const char* kind : {"easeIn", "easeOut", "easeInOut"})
            names.push_back(wxString(kind) + family);
    ASSERT_EQ(names.size(), 33u);

    CEventEx e;
    for (int i = 0; i < 33; ++i)
    {
        e.m_nEasing = i;
        EXPECT_EQ(e.GetEasing(), names[i]) << i;
    }
    // Checks the built list against a name written out in full, at 3 + 27 + 2 = 32.
    EXPECT_EQ(names[32], "easeInOutBounce");
    for (int outside : {33, -1})
    {
        e.m_nEasing = outside;
        EXPECT_EQ(e.GetEasing(), "") << outside;
    }
}
