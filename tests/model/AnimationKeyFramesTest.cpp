/*
 * Compares the CSS text that an animation produces from its list of frames, character by
 * character, and checks storing and copying of frames. Most tests fill an animation with Frame(),
 * call GetCSS() and hold the result against FiveRules(), which repeats one expected body for every
 * vendor prefix. Blanks, CRLF line ends and the order of the rules therefore all count. A
 * deliberate change of the output format has to be made in FiveRules() and in the expected bodies
 * together.
 */
#include "model/AnimationKeyFrames.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

namespace
{
// The order is part of the expected text. The unprefixed rule stands last, and in CSS the last
// @keyframes rule of a name wins.
const char* const kPrefixes[] = {"-webkit-", "-moz-", "-o-", "-ms-", ""};

CAnimationKeyFrame Frame(int position, const wxString& property, const wxString& value)
{
    CAnimationKeyFrame frame;
    frame.m_nPosition = position;
    frame.m_strProperty = property;
    frame.m_strValue = value;
    return frame;
}

// The five rules of an animation called "fx" whose one frame line (without
// its leading blanks) is given; "{P}" stands for the rule's prefix.
wxString FiveRules(const wxString& name, const wxString& body)
{
    wxString css;
    for (const char* prefix : kPrefixes)
    {
        // Works on a copy because Replace changes the string in place and the next prefix needs
        // "{P}" again. For "-moz-" the body "{P}transform" becomes "-moz-transform"; for the empty
        // prefix it becomes "transform".
        wxString lines = body;
        lines.Replace("{P}", prefix);
        // The body brings its own line end, so an empty one leaves the two braces on adjacent
        // lines. The wxString around prefix is needed because two plain char pointers cannot be
        // added.
        css += "@" + wxString(prefix) + "keyframes " + name + "\r\n{\r\n" + lines + "}\r\n";
    }
    return css;
}
} // namespace

TEST(AnimationKeyFrame, StoresPositionPropertyValueAndExtra)
{
    CAnimationKeyFrame fresh;
    EXPECT_EQ(fresh.m_strProperty, "all");
    // One integer for the position, then the three strings.
    EXPECT_EQ(ArchiveItemTypes(StoreRecord(fresh)), "isss");

    CAnimationKeyFrame frame = Frame(40, "opacity", "0.25");
    frame.m_strExtra = "kept";
    // The same bytes are read as an old and as a newer project, so the extra string must not
    // depend on the version.
    for (int version : {100, 305})
    {
        CAnimationKeyFrame loaded;
        ASSERT_TRUE(LoadRecord(StoreRecord(frame), loaded, version));
        EXPECT_EQ(loaded.m_nPosition, 40);
        EXPECT_EQ(loaded.m_strProperty, "opacity");
        EXPECT_EQ(loaded.m_strValue, "0.25");
        EXPECT_EQ(loaded.m_strExtra, "kept");
    }
}

TEST(AnimationKeyFrames, OneFrameGivesFiveRulesWithTwoBlanksBeforeTheBrace)
{
    CAnimationKeyFrames animation;
    animation.m_strName = "fade";
    animation.m_arrKeyFrames.Add(Frame(0, "opacity", "0.5"));
    // Three blanks open the line. A single blank parts two declarations, but two stand between the
    // last semicolon and the brace.
    EXPECT_EQ(animation.GetCSS(), FiveRules("fade", "   0% { opacity: 0.5;  }\r\n"));
}

// Each case puts one frame at 50% into a fresh animation and compares all five rules, so a prefix
// missing from just one of them fails too.
TEST(AnimationKeyFrames, FrameDeclarations)
{
    struct Case
    {
        const char* property;
        const char* value;
        const char* declaration; // "{P}" is the rule's prefix
    };
    // A transform lists angle, scale x and y, skew x and y, translate x and y; the rotation is
    // written even when 0. Neutral means the exact text: "1" is not "1.0", so "45,1,1.0,0,0,0,0"
    // still writes scale(1,1.0), and "0px" still writes a translate. Angles are cut, not rounded:
    // 12.7deg gives 12deg. A transform-3d lists three rotations, three scales, three translations
    // and the perspective, which is written first; rotateX is written even when 0.
    const Case cases[] = {
        {"opacity", "0.5", "opacity: 0.5"},
        // Pixel properties: "px" only after a bare number.
        {"left", "10", "left: 10px"},
        {"top", "-5.5", "top: -5.5px"},
        {"margin-bottom", "+3", "margin-bottom: +3px"},
        {"width", ".5", "width: .5px"},
        {"letter-spacing", "2", "letter-spacing: 2px"},
        {"font-size", "12", "font-size: 12px"},
        {"left", "10%", "left: 10%"},
        {"height", "2em", "height: 2em"},
        {"right", "3pt", "right: 3pt"},
        {"top", "auto", "top: auto"},
        {"background-size", "cover", "background-size: cover"},
        {"border-left-color", "red", "border-left-color: red"},
        {"width", "calc(100% - 10px)", "width: calc(100% - 10px)"},
        {"color", "10", "color: 10"},
        {"transform-origin", "50% 50%", "{P}transform-origin: 50% 50%"},
        // Transforms: only what differs from the neutral values is written.
        {"transform", "45,1.0,1.0,0,0,0,0", "{P}transform:  rotate(45deg)"},
        {"transform", "45,1,1.0,0,0,0,0", "{P}transform:  rotate(45deg) scale(1,1.0)"},
        {"transform", "0,1.0,1.0,0,0,0px,0", "{P}transform:  rotate(0deg) translate(0px,0px)"},
        {"transform", "-30,2,0.5,10,-5,10,20",
         "{P}transform:  rotate(-30deg) scale(2,0.5) skewX(10deg) skewY(-5deg) translate(10px,20px)"},
        {"transform", "0,1.0,1.0,0,7,50%,1em", "{P}transform:  rotate(0deg) skewY(7deg) translate(50%,1em)"},
        {"transform", "12.7deg,1.0,1.0,0,0,0,0", "{P}transform:  rotate(12deg)"},
        // A short list reads the missing components as neutral.
        {"transform", "90", "{P}transform:  rotate(90deg)"},
        {"transform", "", "{P}transform:  rotate(0deg)"},
        {"transform-3d", "10,0,0,1.0,1.0,1.0,0,0,0,", "{P}transform: rotateX(10deg)"},
        {"transform-3d", "10,20,-30,2,1.0,1.0,5,0,1em,500",
         "{P}transform: perspective(500px) rotateX(10deg) rotateY(20deg) rotateZ(-30deg) scale3d(2,1.0,1.0) "
         "translate3d(5px,0px,1em)"},
        {"transform-3d", "0,0,0,1.0,1.0,1,0,0,0,40em",
         "{P}transform: perspective(40em) rotateX(0deg) scale3d(1.0,1.0,1)"},
        {"transform-3d", "5", "{P}transform: rotateX(5deg)"},
    };
    for (const Case& c : cases)
    {
        CAnimationKeyFrames animation;
        animation.m_strName = "fx";
        animation.m_arrKeyFrames.Add(Frame(50, c.property, c.value));
        // The failure message names the property and value, since every case fails on this same
        // line.
        EXPECT_EQ(animation.GetCSS(), FiveRules("fx", "   50% { " + wxString(c.declaration) + ";  }\r\n"))
            << c.property << " " << c.value;
    }
}

TEST(AnimationKeyFrames, AdjacentFramesOfOnePositionShareALine)
{
    CAnimationKeyFrames together;
    together.m_strName = "a";
    together.m_arrKeyFrames.Add(Frame(0, "opacity", "0"));
    together.m_arrKeyFrames.Add(Frame(0, "left", "10"));
    together.m_arrKeyFrames.Add(Frame(100, "opacity", "1"));
    EXPECT_EQ(together.GetCSS(),
              FiveRules("a", "   0% { opacity: 0; left: 10px;  }\r\n   100% { opacity: 1;  }\r\n"));

    // Position 0 occurs twice here with 50 in between. The frames are neither sorted nor gathered,
    // so 0% gets two lines in list order.
    CAnimationKeyFrames apart;
    apart.m_strName = "a";
    apart.m_arrKeyFrames.Add(Frame(0, "opacity", "0"));
    apart.m_arrKeyFrames.Add(Frame(50, "opacity", "1"));
    apart.m_arrKeyFrames.Add(Frame(0, "left", "10"));
    EXPECT_EQ(apart.GetCSS(), FiveRules("a", "   0% { opacity: 0;  }\r\n   50% { opacity: 1;  }\r\n"
                                             "   0% { left: 10px;  }\r\n"));
}

TEST(AnimationKeyFrames, AnimationWithoutFramesGivesEmptyRules)
{
    CAnimationKeyFrames empty;
    EXPECT_EQ(empty.m_strName, "Name");
    EXPECT_EQ(empty.GetCSS(), FiveRules("Name", ""));
    // Spelled out without FiveRules(), so a mistake in that helper cannot hide one in the output.
    EXPECT_TRUE(empty.GetCSS().EndsWith("@keyframes Name\r\n{\r\n}\r\n"));
}

TEST(AnimationKeyFrames, CSSDoesNotDependOnTheLocale)
{
    CAnimationKeyFrames animation;
    animation.m_strName = "spin";
    animation.m_arrKeyFrames.Add(Frame(0, "transform", "-30,1.5,0.5,10,-5,2.5,20"));
    animation.m_arrKeyFrames.Add(Frame(100, "opacity", "0.75"));
    // Taken before the locale changes, as the reference for the second call.
    const wxString plain = animation.GetCSS();

    // With a decimal comma, 1.5 would be written as "1,5" and the scale would seem to have extra
    // components. Reading is at risk too: 2.5 must still count as a bare number to get its "px".
    CDecimalCommaLocale comma;
    if (!comma.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(animation.GetCSS(), plain);
    EXPECT_TRUE(plain.Contains("scale(1.5,0.5)"));
    EXPECT_TRUE(plain.Contains("translate(2.5px,20px)"));
}

TEST(AnimationKeyFrames, CopiesOwnTheirFrames)
{
    CAnimationKeyFrames original;
    original.m_strName = "one";
    // The second argument adds the frame twice, hence the count of 2 below.
    original.m_arrKeyFrames.Add(Frame(0, "opacity", "0"), 2);

    CAnimationKeyFrames copy(original);
    CAnimationKeyFrames assigned;
    // Five frames that the assignment must drop; appending would give 7.
    assigned.m_arrKeyFrames.Add(Frame(10, "left", "1"), 5);
    assigned = original;
    CAnimationKeyFrames& self = assigned;
    // Self-assignment: an operator that emptied its target before copying would lose both frames
    // here.
    assigned = self;

    original.m_arrKeyFrames[0].m_strValue = "changed";
    original.m_strName = "renamed";
    for (const CAnimationKeyFrames* other : {&copy, &assigned})
    {
        EXPECT_EQ(other->m_strName, "one");
        ASSERT_EQ(other->m_arrKeyFrames.GetCount(), 2u);
        EXPECT_EQ(other->m_arrKeyFrames[0].m_strValue, "0");
        // Equal values could still come from shared elements; different addresses show that each
        // object has its own.
        EXPECT_NE(&other->m_arrKeyFrames[0], &original.m_arrKeyFrames[0]);
    }
}
