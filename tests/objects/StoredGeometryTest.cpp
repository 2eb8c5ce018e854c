// The geometry numbers of a record read from a file: an object whose numbers
// are all in range keeps them as they are, and one with any number out of
// range has each brought into its range on its own, exactly as clamping every
// number one by one does (the reference below).
#include "core/StoredGeometry.h"
#include "objects/image/WebImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

using namespace storedgeometry;

namespace
{
struct SMember
{
    const char* name;
    int CBriselObject::*member; // null for the rectangle's numbers
    int wxRect::*rectMember;
    int low;
    int high;
};

const std::vector<SMember>& Members()
{
    static const std::vector<SMember> members = {
        {"x", nullptr, &wxRect::x, kMinCoordinate, kMaxCoordinate},
        {"y", nullptr, &wxRect::y, kMinCoordinate, kMaxCoordinate},
        {"width", nullptr, &wxRect::width, 0, kMaxSize},
        {"height", nullptr, &wxRect::height, 0, kMaxSize},
        {"angle", &CBriselObject::m_nAngle, nullptr, -kMaxAngle, kMaxAngle},
        {"padding left", &CBriselObject::m_nPaddingLeft, nullptr, 0, kMaxSpacing},
        {"padding top", &CBriselObject::m_nPaddingTop, nullptr, 0, kMaxSpacing},
        {"padding right", &CBriselObject::m_nPaddingRight, nullptr, 0, kMaxSpacing},
        {"padding bottom", &CBriselObject::m_nPaddingBottom, nullptr, 0, kMaxSpacing},
        {"border radius", &CBriselObject::m_nBorderRadius, nullptr, 0, kMaxSpacing},
        {"shadow blur", &CBriselObject::m_nShadowBlur, nullptr, 0, kMaxSpacing},
        {"margin left", &CBriselObject::m_nMarginLeft, nullptr, kMinOffset, kMaxOffset},
        {"margin top", &CBriselObject::m_nMarginTop, nullptr, kMinOffset, kMaxOffset},
        {"margin right", &CBriselObject::m_nMarginRight, nullptr, kMinOffset, kMaxOffset},
        {"margin bottom", &CBriselObject::m_nMarginBottom, nullptr, kMinOffset, kMaxOffset},
        {"shadow x", &CBriselObject::m_nShadowOffsetX, nullptr, kMinOffset, kMaxOffset},
        {"shadow y", &CBriselObject::m_nShadowOffsetY, nullptr, kMinOffset, kMaxOffset},
    };
    return members;
}

int& Field(CBriselObject& object, const SMember& member)
{
    return member.member ? object.*member.member : object.m_rect.*member.rectMember;
}

// Values at, inside and just past the ends of every range, and the ends of int.
const std::vector<int>& Values()
{
    static const std::vector<int> values = {INT_MIN, -65537, -65536, -36001, -36000, -35999, -32769, -32768,
                                            -32767,  -1,     0,      1,      17,     32766,  32767,  32768,
                                            35999,   36000,  36001,  65535,  65536,  65537,  INT_MAX};
    return values;
}

// Every number set in range, each a different one.
void SetInRange(CBriselObject& object)
{
    int value = 3;
    for (const SMember& member : Members())
        Field(object, member) = value++;
}

// The rule every number followed before: each clamped on its own.
void ReferenceClamp(std::vector<int>& numbers)
{
    for (size_t i = 0; i < Members().size(); ++i)
        numbers[i] = std::clamp(numbers[i], Members()[i].low, Members()[i].high);
}

std::vector<int> Numbers(CBriselObject& object)
{
    std::vector<int> numbers;
    for (const SMember& member : Members())
        numbers.push_back(Field(object, member));
    return numbers;
}
} // namespace

TEST(StoredGeometry, ClampingARecordGivesEachNumberItsOwnClamp)
{
    // One number at a time at each value, the others in range.
    for (const SMember& member : Members())
    {
        for (int value : Values())
        {
            CWebImage object;
            SetInRange(object);
            Field(object, member) = value;
            std::vector<int> expected = Numbers(object);
            ReferenceClamp(expected);
            object.ClampStoredGeometry();
            EXPECT_EQ(Numbers(object), expected) << member.name << " = " << value;
        }
    }
    // Every number at the same value at once.
    for (int value : Values())
    {
        CWebImage object;
        for (const SMember& member : Members())
            Field(object, member) = value;
        std::vector<int> expected = Numbers(object);
        ReferenceClamp(expected);
        object.ClampStoredGeometry();
        EXPECT_EQ(Numbers(object), expected) << "all = " << value;
    }
}

TEST(StoredGeometry, RangesTakenTogetherAnswerAsEachNumberAlone)
{
    for (int value : Values())
    {
        const bool spacing = value >= 0 && value <= kMaxSpacing;
        const bool offset = value >= kMinOffset && value <= kMaxOffset;
        const bool angle = value >= -kMaxAngle && value <= kMaxAngle;
        EXPECT_EQ(AllSpacings(value), spacing) << value;
        EXPECT_EQ(AllOffsets(value), offset) << value;
        EXPECT_EQ(InAngle(value), angle) << value;
        // One number out of range among others in range, at either end.
        EXPECT_EQ(AllSpacings(0, kMaxSpacing, value), spacing) << value;
        EXPECT_EQ(AllSpacings(value, 5, 0), spacing) << value;
        EXPECT_EQ(AllOffsets(kMinOffset, kMaxOffset, value), offset) << value;
        EXPECT_EQ(AllOffsets(value, -1, 0), offset) << value;
    }
}
