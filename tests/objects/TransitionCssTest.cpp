// The margin, transition and animation CSS that page objects share, and the
// font-size shift of their style sheets.
#include "common/TestHelpers.h"
#include "ObjectTestSite.h"

#include "app/BriselApp.h"
#include "model/AnimationKeyFrames.h"
#include "model/BreakPoint.h"

#include <gtest/gtest.h>

using testutil::CTestSite;

namespace
{
// Being a wxString and not a literal, it also lets the expected texts be joined with +, which two
// plain literals do not allow.
const wxString kEnd = "\r\n";

// The four lines of a declaration with its vendor prefixes.
wxString Prefixed(const wxString& declaration)
{
    // The prefix goes before the property name only; the value is repeated unchanged. Where
    // WebKit's value differs too, as in transitions of a transform, the tests compare the lines
    // one by one. The plain line comes last, so a browser that knows several forms ends up with
    // the standard one.
    return "   -webkit-" + declaration + ";" + kEnd + "   -moz-" + declaration + ";" + kEnd + "   -ms-" + declaration +
           ";" + kEnd + "   " + declaration + ";" + kEnd;
}

// The defaults read as "500ms ease 0ms" and serve tests that look only at the property value. As
// the expected texts show, easing runs from 0 to 4 as linear, ease, ease-in, ease-out and
// ease-in-out.
CTransition Transition(int trigger, const wxString& property, const wxString& value, int duration = 500,
                       int easing = 1, int delay = 0)
{
    CTransition transition;
    transition.m_nTrigger = trigger;
    transition.m_strProperty = property;
    transition.m_strValue = value;
    transition.m_nDuration = duration;
    transition.m_nEasing = easing;
    transition.m_nDelay = delay;
    return transition;
}

// The other fields keep the defaults of CAnimation, and several tests rely on them: an animation
// with only a name is expected as "1000ms linear 0ms infinite normal", without a fill mode and not
// paused.
CAnimation Animation(const wxString& name)
{
    CAnimation animation;
    animation.m_strName = name;
    return animation;
}

// The application's animation library holds "bounce" and "fade" during a test.
class CAnimationLibrary
{
public:
    CAnimationLibrary()
    {
        // The library belongs to the whole application, not to this object, so it is emptied
        // before the two names go in. A test must create this object before it asks for animation
        // CSS, because names missing from the library are left out.
        CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
        library.DoEmpty();
        for (const char* name : {"bounce", "fade"})
        {
            // The name is enough here: the tests check which animations are listed, not their key
            // frames.
            CAnimationKeyFrames frames;
            frames.m_strName = name;
            library.Add(frames);
        }
    }
    // The library is left empty, not put back to what it held before, so a test that needs entries
    // must set them up itself.
    ~CAnimationLibrary() { CBriselApp::GetAnimations().DoEmpty(); }
};

// These are stored trigger numbers: 6 becomes ":hover" and 5 becomes ":focus" in the selector.
const int kHover = 6;
const int kFocus = 5;
} // namespace

TEST(MarginCss, AllFourMarginsInCssOrderOrNothing)
{
    CBriselObject object;
    EXPECT_EQ(object.GetMarginCSS(), "");
    // One margin other than zero is enough to bring out all four, with zeros for the rest. The
    // later values all differ, so two sides in the wrong order would show, and the -2 shows that
    // negative margins are kept.
    object.m_nMarginLeft = 5;
    EXPECT_EQ(object.GetMarginCSS(), "   margin: 0px 0px 0px 5px;" + kEnd);
    object.m_nMarginTop = 1;
    object.m_nMarginRight = -2;
    object.m_nMarginBottom = 3;
    EXPECT_EQ(object.GetMarginCSS(), "   margin: 1px -2px 3px 5px;" + kEnd);
}

TEST(TransitionCss, HoverTransitionGivesOneRuleWithItsTargetAndTiming)
{
    CBriselObject object;
    object.m_strID = "Shape1";
    object.m_arrTransitions.Add(Transition(kHover, "background-color", "#FF0000", 500, 1, 0));
    // The rule holds the target value first and then the transition that leads to it, four times
    // because of the prefixes.
    EXPECT_EQ(object.GetTransitionCSS(false), "#Shape1:hover" + kEnd + "{" + kEnd +
                                                  "   background-color: #FF0000;" + kEnd +
                                                  Prefixed("transition: background-color 500ms ease 0ms") + "}" +
                                                  kEnd);
    // With true the selector gets "bz_" before the ID. Cutting at the first carriage return leaves
    // only the selector line to compare.
    EXPECT_EQ(object.GetTransitionCSS(true).BeforeFirst('\r'), "#bz_Shape1:hover");
}

TEST(TransitionCss, TransitionsAreGroupedByTriggerInOrderOfFirstUse)
{
    CBriselObject object;
    object.m_strID = "Box1";
    // Two hover transitions stand around a focus one. The third joins the rule of the first: its
    // value follows "color" and its timing is added after a comma, so the focus rule comes second
    // although it was added before "width".
    object.m_arrTransitions.Add(Transition(kHover, "color", "#00FF00", 300, 0, 10));
    object.m_arrTransitions.Add(Transition(kFocus, "opacity", "0.5", 200, 2, 0));
    object.m_arrTransitions.Add(Transition(kHover, "width", "100", 400, 4, 50));
    const wxString expected =
        "#Box1:hover" + kEnd + "{" + kEnd + "   color: #00FF00;" + kEnd + "   width: 100px;" + kEnd +
        Prefixed("transition: color 300ms linear 10ms, width 400ms ease-in-out 50ms") + "}" + kEnd +
        "#Box1:focus" + kEnd + "{" + kEnd + "   opacity: 0.5;" + kEnd +
        Prefixed("transition: opacity 200ms ease-in 0ms") + "}" + kEnd;
    EXPECT_EQ(object.GetTransitionCSS(false), expected);
}

TEST(TransitionCss, DefaultStateOnlySaysHowValuesChange)
{
    CBriselObject object;
    object.m_strID = "Box1";
    // Trigger 0 is the element's normal state, so the selector has no pseudo-class. The value
    // "red" of the second entry must not appear in the rule; only the timings are written.
    object.m_arrTransitions.Add(Transition(0, "all", "", 1000, 3, 0));
    object.m_arrTransitions.Add(Transition(0, "color", "red", 100, 0, 0));
    EXPECT_EQ(object.GetTransitionCSS(true), "#bz_Box1" + kEnd + "{" + kEnd +
                                                 Prefixed("transition: all 1000ms ease-out 0ms, color 100ms linear 0ms") +
                                                 "}" + kEnd);
}

TEST(TransitionCss, PropertyValuesGetPixelsWhenTheyAreLengthsWithoutUnit)
{
    struct SCase
    {
        const char* property;
        const char* value;
        const char* declaration;
    };
    // A bare number gets "px" only for properties that are lengths: "top" with "-4" becomes -4px,
    // while "opacity" with "1" stays as it is. Values that already have a unit, such as 50% or
    // 2em, are not touched.
    const SCase cases[] = {
        {"width", "100", "   width: 100px;"},          {"height", "50%", "   height: 50%;"},
        {"margin-left", "2em", "   margin-left: 2em;"}, {"top", "-4", "   top: -4px;"},
        {"letter-spacing", "3", "   letter-spacing: 3px;"}, {"font-size", "12pt", "   font-size: 12pt;"},
        {"border-bottom-width", "1", "   border-bottom-width: 1px;"}, {"opacity", "1", "   opacity: 1;"},
        {"color", "#123456", "   color: #123456;"},
    };
    for (const SCase& c : cases)
    {
        CBriselObject object;
        object.m_strID = "Box1";
        object.m_arrTransitions.Add(Transition(kHover, c.property, c.value));
        // Only the declaration is searched for, since other tests compare the rule as a whole.
        EXPECT_TRUE(object.GetTransitionCSS(false).Contains(wxString(c.declaration) + kEnd)) << c.property;
    }
}

TEST(TransitionCss, TwoDimensionalTransforms)
{
    struct SCase
    {
        const char* value; // rotation, scale x, scale y, skew x, skew y, translation x, translation y
        const char* transform;
    };
    // The rotation is written even when it is 0, or when the value is empty. Scale, skew and
    // translation appear only when they change something. In the third case 1.5,1.0 gives
    // scale(1.5,1.0), the zero skews are dropped, and 10 gains "px" while 2em keeps its unit. An
    // axis left at 0 is still written beside the other one, as in translate(0px,5%).
    const SCase cases[] = {
        {"45,1.0,1.0,0,0,0,0", "rotate(45deg)"},
        {"45,1.5,1.0,0,0,0,0", "rotate(45deg) scale(1.5,1.0)"},
        {"45,1.5,1.0,0,0,10,2em", "rotate(45deg) scale(1.5,1.0) translate(10px,2em)"},
        {"-10,1.0,1.0,5,-3,0,0", "rotate(-10deg) skewX(5deg) skewY(-3deg)"},
        {"0,1.0,1.0,0,0,0,5%", "rotate(0deg) translate(0px,5%)"},
        {"", "rotate(0deg)"},
    };
    for (const SCase& c : cases)
    {
        CBriselObject object;
        object.m_strID = "Box1";
        object.m_arrTransitions.Add(Transition(kHover, "transform", c.value, 500, 1, 0));
        const wxString css = object.GetTransitionCSS(false);
        EXPECT_TRUE(css.Contains(Prefixed(wxString("transform: ") + c.transform))) << c.value << "\n" << css;
        // WebKit's transition names its own prefixed transform; the others keep the plain name.
        EXPECT_TRUE(css.Contains("   -webkit-transition: -webkit-transform 500ms ease 0ms;" + kEnd)) << c.value;
        EXPECT_TRUE(css.Contains("   -moz-transition: transform 500ms ease 0ms;" + kEnd)) << c.value;
        EXPECT_TRUE(css.Contains("   transition: transform 500ms ease 0ms;" + kEnd)) << c.value;
    }
}

TEST(TransitionCss, ThreeDimensionalTransformsAreWrittenAsTransform)
{
    struct SCase
    {
        const char* value; // rotations x y z, scales x y z, translations x y z, perspective
        const char* transform;
    };
    // The tenth field is the perspective and may be empty, as after the closing comma of the first
    // row. It is written first although it is stored last: in CSS it acts only on the functions
    // that follow it. A bare 500 becomes 500px and 2em stays. As with the flat transform, rotateX
    // remains even at 0.
    const SCase cases[] = {
        {"30,0,0,1.0,1.0,1.0,0,0,0,", "rotateX(30deg)"},
        {"0,0,0,1.0,1.0,1.0,0,0,0,", "rotateX(0deg)"},
        {"0,20,-5,1.0,1.0,1.0,0,0,0,500", "perspective(500px) rotateX(0deg) rotateY(20deg) rotateZ(-5deg)"},
        {"10,0,0,1.0,2.0,1.0,0,0,0,", "rotateX(10deg) scale3d(1.0,2.0,1.0)"},
        {"10,0,0,1.0,1.0,1.0,0,0,4em,2em", "perspective(2em) rotateX(10deg) translate3d(0px,0px,4em)"},
    };
    for (const SCase& c : cases)
    {
        CBriselObject object;
        object.m_strID = "Box1";
        object.m_arrTransitions.Add(Transition(kHover, "transform-3d", c.value, 700, 0, 5));
        const wxString css = object.GetTransitionCSS(false);
        // The property is stored as "transform-3d" but must reach the style sheet as "transform",
        // both in the declaration and in the transition that names it.
        EXPECT_TRUE(css.Contains(Prefixed(wxString("transform: ") + c.transform))) << c.value << "\n" << css;
        EXPECT_TRUE(css.Contains("   -webkit-transition: -webkit-transform 700ms linear 5ms;" + kEnd)) << c.value;
        EXPECT_TRUE(css.Contains("   transition: transform 700ms linear 5ms;" + kEnd)) << c.value;
    }
}

TEST(TransitionCss, TransformLaterInTheListKeepsThePlainNameForWebKit)
{
    CBriselObject object;
    object.m_strID = "Box1";
    object.m_arrTransitions.Add(Transition(kHover, "color", "red", 100, 0, 0));
    object.m_arrTransitions.Add(Transition(kHover, "transform", "5,1.0,1.0,0,0,0,0", 100, 0, 0));
    // In the two tests above the transform is the only entry, and WebKit's line names
    // -webkit-transform. Here "color" comes first, and the same line is expected with the plain
    // name.
    EXPECT_TRUE(object.GetTransitionCSS(false).Contains(
        "   -webkit-transition: color 100ms linear 0ms, transform 100ms linear 0ms;" + kEnd));
}

TEST(TransitionCss, UnknownStatesAreLeftOutAndNoTransitionsGiveNothing)
{
    CBriselObject object;
    object.m_strID = "Box1";
    EXPECT_EQ(object.GetTransitionCSS(false), "");
    // 42 and -1 match no state. They must not leave an empty rule behind either, so the result is
    // the empty string.
    object.m_arrTransitions.Add(Transition(42, "color", "red"));
    object.m_arrTransitions.Add(Transition(-1, "color", "red"));
    EXPECT_EQ(object.GetTransitionCSS(false), "");
    // An unknown easing, unlike an unknown state, does not drop the transition: 99 is written as
    // linear. The two entries without a known state are still in the list and do not disturb it.
    object.m_arrTransitions.Add(Transition(kHover, "color", "red", 100, 99, 0));
    EXPECT_TRUE(object.GetTransitionCSS(false).Contains("transition: color 100ms linear 0ms;"));
}

TEST(AnimationCss, KnownAnimationsAreListedWithTheirTiming)
{
    CAnimationLibrary library;
    CBriselObject object;
    EXPECT_EQ(object.GetAnimationCSS(), "");

    CAnimation bounce = Animation("bounce");
    bounce.m_nDuration = 1000;
    bounce.m_nTiming = 0;
    bounce.m_nDelay = 0;
    // -1 stands for endless and is written as "infinite"; the 3 of the second animation is written
    // as a number.
    bounce.m_nIterationCount = -1;
    bounce.m_nDirection = 0;
    bounce.m_nFillMode = 0;
    object.m_arrAnimations.Add(bounce);
    object.m_arrAnimations.Add(Animation("Bounce")); // not in the library: names are exact
    CAnimation fade = Animation("fade");
    fade.m_nDuration = 250;
    fade.m_nTiming = 4;
    fade.m_nDelay = 100;
    fade.m_nIterationCount = 3;
    fade.m_nDirection = 3;
    fade.m_nFillMode = 3;
    object.m_arrAnimations.Add(fade);
    // The unknown name between the two known ones leaves no gap and no extra comma. Fill mode 0
    // adds no word, while direction 0 is written out as "normal".
    EXPECT_EQ(object.GetAnimationCSS(),
              Prefixed("animation: bounce 1000ms linear 0ms infinite normal, "
                       "fade 250ms ease-in-out 100ms 3 alternate-reverse both"));
}

TEST(AnimationCss, FillModesAndPausedPlayState)
{
    CAnimationLibrary library;
    struct SCase
    {
        int fillMode;
        const char* suffix;
    };
    // The type is repeated for each entry because a loop over a braced list cannot work it out
    // from bare inner braces.
    for (const SCase& c : {SCase{0, ""}, SCase{1, " forwards"}, SCase{2, " backwards"}, SCase{3, " both"}})
    {
        CBriselObject object;
        CAnimation fade = Animation("fade");
        fade.m_nFillMode = c.fillMode;
        fade.m_nDirection = 1;
        object.m_arrAnimations.Add(fade);
        EXPECT_EQ(object.GetAnimationCSS(),
                  Prefixed(wxString("animation: fade 1000ms linear 0ms infinite alternate") + c.suffix));
    }

    // One paused animation pauses the element's whole list.
    CBriselObject object;
    object.m_arrAnimations.Add(Animation("bounce"));
    CAnimation paused = Animation("fade");
    paused.m_nPaused = 1;
    object.m_arrAnimations.Add(paused);
    const wxString css = object.GetAnimationCSS();
    // The play state must come after the animation lines: the "animation" shorthand sets it back
    // to running, so written earlier it would have no effect.
    EXPECT_TRUE(css.EndsWith(Prefixed("animation-play-state: paused")));
}

TEST(AnimationCss, NothingWhenNoAnimationIsInTheLibrary)
{
    CAnimationLibrary library;
    CBriselObject object;
    CAnimation missing = Animation("spin");
    // Paused on purpose: an animation that is left out must not leave its play state behind.
    missing.m_nPaused = 1;
    object.m_arrAnimations.Add(missing);
    EXPECT_EQ(object.GetAnimationCSS(), "");
}

TEST(AnimationCss, PageAsksWhichAnimationsAndFontsObjectsUse)
{
    CBriselObject object;
    object.m_arrAnimations.Add(Animation("bounce"));
    wxString bounce = "bounce";
    wxString other = "Bounce";
    // No library is set up in this test, so the answer comes from the object's own list, again
    // with upper and lower case told apart.
    EXPECT_TRUE(object.IncludeAnimation(bounce));
    EXPECT_FALSE(object.IncludeAnimation(other));

    wxArrayString fonts;
    object.IncludeFonts(fonts);
    EXPECT_TRUE(fonts.IsEmpty());
    object.m_strFontFamily = "Verdana";
    // Called twice to show that a name already in the list is not added again. One list can thus
    // be passed from object to object. An empty font family, as in the call before, adds nothing.
    object.IncludeFonts(fonts);
    object.IncludeFonts(fonts);
    ASSERT_EQ(fonts.GetCount(), 1u);
    EXPECT_EQ(fonts[0], "Verdana");
}

TEST(PageQuestions, DocumentTypeAndBreakpointsOfThePage)
{
    // An object on no page answers false to all three questions instead of needing a page to look
    // at.
    CBriselObject loose;
    EXPECT_FALSE(loose.HasBreakpoints());
    EXPECT_FALSE(loose.UseHTML5());
    EXPECT_FALSE(loose.UseXHTML());

    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject, "Box1");
    // The object reads the type from its page on each call, so the change to 2 further down shows
    // without adding the object again.
    site.m_pItem->m_Page.m_nDocType = 3;
    EXPECT_TRUE(object->UseHTML5());
    EXPECT_FALSE(object->UseXHTML());
    site.m_pItem->m_Page.m_nDocType = 2;
    EXPECT_FALSE(object->UseHTML5());
    EXPECT_TRUE(object->UseXHTML());
    EXPECT_FALSE(object->HasBreakpoints());
    site.m_pItem->m_Page.m_arrBreakPoints.Add(CBreakPoint());
    EXPECT_TRUE(object->HasBreakpoints());
    // The page now has a breakpoint, but this object has nothing to say for it and adds no CSS.
    EXPECT_EQ(object->GetBreakPointCSS(1, 2, 480, 0), "");
}

TEST(FontSizeShift, PixelFontSizesAreShifted)
{
    struct SCase
    {
        const char* css;
        float delta;
        const char* expected;
    };
    // A shifted size gets one decimal, and blanks after its colon are dropped: " 13px" plus 0.5
    // becomes "13.5px". Sizes in em keep their text, blank included, and "width: 10px" is no font
    // size. A word such as "larger", a missing value or a sign without digits is passed over, and
    // later sizes are still shifted: 7 - 1 gives 6.0.
    const SCase cases[] = {
        {"font-size:13px;", 0.5f, "font-size:13.5px;"},
        {"   font-size: 13px;", 0.5f, "   font-size:13.5px;"},
        {"a{font-size:10px} b{font-size:8.5px}", 1.0f, "a{font-size:11.0px} b{font-size:9.5px}"},
        {"color: red;", 2.0f, "color: red;"},
        {"font-size: 1.2em; width: 10px", 0.5f, "font-size: 1.2em; width: 10px"},
        {"font-size:12px;font-size:larger;font-size:7px", -1.0f, "font-size:11.0px;font-size:larger;font-size:6.0px"},
        {"font-size:", 1.0f, "font-size:"},
        {"font-size:-px", 1.0f, "font-size:-px"},
    };
    for (const SCase& c : cases)
    {
        wxString css = c.css;
        CBriselObject object;
        object.FineTuneFontSize(css, c.delta);
        EXPECT_EQ(css, c.expected) << c.css;
    }
}

TEST(FontSizeShift, DecimalPointDoesNotFollowTheInterfaceLanguage)
{
    testutil::CDecimalCommaLocale comma;
    // Without the locale the test would prove nothing, so it is skipped and not counted as passed.
    if (!comma.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    wxString css = "font-size: 12.5px";
    CBriselObject object;
    object.FineTuneFontSize(css, 0.25f);
    // 12.5 + 0.25 is 12.75, rounded to 12.8. Under a decimal comma this can go wrong twice:
    // reading could stop at the point and take 12, and writing could give "12,8".
    EXPECT_EQ(css, "font-size:12.8px");
}

TEST(TransitionCss, TextIsTheSameInEveryInterfaceLanguage)
{
    CAnimationLibrary library;
    CBriselObject object;
    object.m_strID = "Box1";
    // The values are chosen to show up a language's number format: 12345, 100000 and 123456 would
    // take thousands separators, 1.5 and 2.5em a decimal comma.
    object.m_nMarginTop = 12345;
    object.m_arrTransitions.Add(Transition(kHover, "transform", "45,1.5,1.0,0,0,10,2.5em", 1500, 2, 250));
    object.m_arrTransitions.Add(Transition(kFocus, "width", "1000", 100000, 1, 0));
    CAnimation fade = Animation("fade");
    fade.m_nDuration = 123456;
    object.m_arrAnimations.Add(fade);
    // This text is built and checked before the locale changes and serves as the reference for the
    // comparison at the end. Its checks therefore run even where the rest is skipped.
    const wxString css = object.GetMarginCSS() + object.GetTransitionCSS(true) + object.GetAnimationCSS();
    EXPECT_TRUE(css.Contains("margin: 12345px 0px 0px 0px;"));
    EXPECT_TRUE(css.Contains("transform: rotate(45deg) scale(1.5,1.0) translate(10px,2.5em);"));
    EXPECT_TRUE(css.Contains("transition: width 100000ms ease 0ms;"));
    EXPECT_TRUE(css.Contains("animation: fade 123456ms linear 0ms infinite normal;"));

    testutil::CDecimalCommaLocale comma;
    if (!comma.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    EXPECT_EQ(object.GetMarginCSS() + object.GetTransitionCSS(true) + object.GetAnimationCSS(), css);
}
