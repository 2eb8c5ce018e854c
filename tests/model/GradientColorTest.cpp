/*
 * Checks the CSS that CGradientColor::GetCSS writes for each kind, the preview that Draw paints,
 * and the copying of gradients and of CArrayGradientColor libraries. The CSS tests build a
 * gradient through Gradient or SixteenStops and compare the text mainly with FiveLines, which
 * expands one pair of expected functions into five declarations. The preview tests render into an
 * image and look at single pixels. The last two tests write every kind into a page of boxes: one
 * compares browser captures of the prefixed and the standard drawing, the other hands the page to
 * the HTML checker.
 */
#include "model/GradientColor.h"

#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <cstdlib>

using testutil::PixelHex;
using testutil::RenderOnWhite;

namespace
{
// The five background lines of one gradient: the four prefixed lines carry
// the value in the prefixed syntax, the plain line in the standard one.
wxString FiveLines(const wxString& prefixed, const wxString& standard)
{
    // Both arguments must bring their own closing semicolon. The standard line has to come last,
    // because a browser keeps the last declaration it understands.
    wxString css;
    for (const char* prefix : {"-moz-", "-webkit-", "-o-", "-ms-"})
        css += wxString("   background: ") + prefix + prefixed + "\r\n";
    return css + "   background: " + standard + "\r\n";
}

// Stops are added in list order and not sorted, so a test can hand in positions out of order. The
// result of AddColor is ignored: a list longer than sixteen would lose its tail without a failure
// here.
CGradientColor Gradient(std::initializer_list<std::pair<wxColour, double>> stops)
{
    CGradientColor gradient;
    for (const auto& stop : stops)
        gradient.AddColor(stop.first, stop.second);
    return gradient;
}

// Sixteen stops, evenly spaced, each colour different.
CGradientColor SixteenStops()
{
    CGradientColor gradient;
    // Stop 1 is (16,239,37), written #10EF25, at 1/15 or 6%. The modulo keeps blue in a byte: stop
    // 7 gives 259 % 256 = 3, hence #708F03. Dividing by 15.0 matters, since an integer division
    // would leave every stop but the last at 0.
    for (int i = 0; i < 16; ++i)
        gradient.AddColor(wxColour(i * 16, 255 - i * 16, (i * 37) % 256), i / 15.0);
    return gradient;
}

const wxColour kRed(255, 0, 0);
const wxColour kGreen(0, 255, 0);
const wxColour kBlue(0, 0, 255);
} // namespace

TEST(GradientColor, TwoStopsWriteFourPrefixedLinesAndTheStandardOne)
{
    const CGradientColor gradient = Gradient({{kRed, 0}, {kBlue, 1}});
    EXPECT_EQ(gradient.GetCSS(0),
              "   background: -moz-linear-gradient(bottom,#FF0000 0%,#0000FF 100%);\r\n"
              "   background: -webkit-linear-gradient(bottom,#FF0000 0%,#0000FF 100%);\r\n"
              "   background: -o-linear-gradient(bottom,#FF0000 0%,#0000FF 100%);\r\n"
              "   background: -ms-linear-gradient(bottom,#FF0000 0%,#0000FF 100%);\r\n"
              "   background: linear-gradient(to top,#FF0000 0%,#0000FF 100%);\r\n");
    // Kind 8 mirrors the stops around the middle: position p becomes (1 - p) / 2 in the first half
    // and 0.5 + p / 2 in the second. Two stops thus become four, with the first colour twice at
    // 50%.
    EXPECT_EQ(gradient.GetCSS(8),
              FiveLines("linear-gradient(bottom,#0000FF 0%,#FF0000 50%,#FF0000 50%,#0000FF 100%);",
                        "linear-gradient(to top,#0000FF 0%,#FF0000 50%,#FF0000 50%,#0000FF 100%);"));
    // Kind 27 runs backwards, so blue at 1 is written first at 0%. The centre stands before the
    // shape in the prefixed syntax and after "at" in the standard one.
    EXPECT_EQ(gradient.GetCSS(27), FiveLines("radial-gradient(25% 25%,circle,#0000FF 0%,#FF0000 100%);",
                                             "radial-gradient(circle at 25% 25%,#0000FF 0%,#FF0000 100%);"));
}

TEST(GradientColor, EveryKindHasItsOwnForm)
{
    // Red at 0, green at 0.29 (written 28%: positions are truncated), blue at 1.
    const CGradientColor gradient = Gradient({{kRed, 0}, {kGreen, 0.29}, {kBlue, 1}});
    // The two syntaxes name directions differently. A prefixed keyword is the side where the
    // gradient starts, a standard one the side it runs to, so bottom pairs with to top. Prefixed
    // angles count anticlockwise from the right, standard ones clockwise from the top, so standard
    // = 90 - prefixed modulo 360: 315 becomes 135 and 135 becomes 315, while 45 and 225 map to
    // themselves.
    struct
    {
        // Kinds 0, 2, 3, 4, 6, 7 and 12 keep the stop order, 1, 5, 13 and 23 to 30 reverse it, and
        // 8 to 11 mirror it. Kinds 14 to 19 expect the same text as kind 4.
        int kind;
        // Positions are truncated after reversing or halving, not before. Forward, 0.29 * 100 is
        // just below 29 in a double, hence 28%. Reversed, green is at 1 - 0.29 = 0.71, so 71% and
        // not 72%. In kind 8 it is at 0.71 / 2 = 0.355 and 0.5 + 0.145 = 0.645, so 35% and 64%.
        const char* prefixed;
        // Kinds 20 to 22, 31 and 32 use only the first two colours, at fixed percentages, so the
        // blue third stop does not appear. #9B6400 is (155,100,0), which is red moved 100/255 of
        // the way to green.
        const char* standard;
    } cases[] = {
        {0, "linear-gradient(bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to top,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {1, "linear-gradient(315deg,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "linear-gradient(135deg,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {2, "linear-gradient(right,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to left,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {3, "linear-gradient(225deg,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(225deg,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {4, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {5, "linear-gradient(135deg,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "linear-gradient(315deg,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {6, "linear-gradient(left,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to right,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {7, "linear-gradient(45deg,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(45deg,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {8, "linear-gradient(bottom,#0000FF 0%,#00FF00 35%,#FF0000 50%,#FF0000 50%,#00FF00 64%,#0000FF 100%);",
         "linear-gradient(to top,#0000FF 0%,#00FF00 35%,#FF0000 50%,#FF0000 50%,#00FF00 64%,#0000FF 100%);"},
        {9, "linear-gradient(top,#FF0000 0%,#00FF00 14%,#0000FF 50%,#0000FF 50%,#00FF00 85%,#FF0000 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 14%,#0000FF 50%,#0000FF 50%,#00FF00 85%,#FF0000 100%);"},
        {10, "linear-gradient(right,#0000FF 0%,#00FF00 35%,#FF0000 50%,#FF0000 50%,#00FF00 64%,#0000FF 100%);",
         "linear-gradient(to left,#0000FF 0%,#00FF00 35%,#FF0000 50%,#FF0000 50%,#00FF00 64%,#0000FF 100%);"},
        {11, "linear-gradient(left,#FF0000 0%,#00FF00 14%,#0000FF 50%,#0000FF 50%,#00FF00 85%,#FF0000 100%);",
         "linear-gradient(to right,#FF0000 0%,#00FF00 14%,#0000FF 50%,#0000FF 50%,#00FF00 85%,#FF0000 100%);"},
        {12, "radial-gradient(circle,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "radial-gradient(circle,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {13, "radial-gradient(circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {14, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {15, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {16, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {17, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {18, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {19, "linear-gradient(top,#FF0000 0%,#00FF00 28%,#0000FF 100%);",
         "linear-gradient(to bottom,#FF0000 0%,#00FF00 28%,#0000FF 100%);"},
        {20, "linear-gradient(top,#FFDEDE 0%,#FF7878 10%,#FF0505 50%,#9B6400 50%,#FF6464 100%);",
         "linear-gradient(to bottom,#FFDEDE 0%,#FF7878 10%,#FF0505 50%,#9B6400 50%,#FF6464 100%);"},
        {21, "linear-gradient(top,#9B6400 0%,#BD4200 50%,#FA0500 50%,#AF5000 100%);",
         "linear-gradient(to bottom,#9B6400 0%,#BD4200 50%,#FA0500 50%,#AF5000 100%);"},
        {22, "linear-gradient(top,#4BB400 0%,#F50A00 25%,#4BB400 100%);",
         "linear-gradient(to bottom,#4BB400 0%,#F50A00 25%,#4BB400 100%);"},
        {23, "radial-gradient(50% 25%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 50% 25%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {24, "radial-gradient(75% 50%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 75% 50%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {25, "radial-gradient(50% 75%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 50% 75%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {26, "radial-gradient(25% 50%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 25% 50%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {27, "radial-gradient(25% 25%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 25% 25%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {28, "radial-gradient(75% 25%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 75% 25%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {29, "radial-gradient(25% 75%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 25% 75%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {30, "radial-gradient(75% 75%,circle,#0000FF 0%,#00FF00 71%,#FF0000 100%);",
         "radial-gradient(circle at 75% 75%,#0000FF 0%,#00FF00 71%,#FF0000 100%);"},
        {31, "linear-gradient(top,#00FF00 0%,#FF0000 25%,#00FF00 100%);",
         "linear-gradient(to bottom,#00FF00 0%,#FF0000 25%,#00FF00 100%);"},
        {32, "linear-gradient(left,#00FF00 0%,#FF0000 25%,#00FF00 100%);",
         "linear-gradient(to right,#00FF00 0%,#FF0000 25%,#00FF00 100%);"},
    };
    // A new kind fails here until it gets a row. Only the number of rows is compared, so a
    // repeated kind number would pass this line.
    ASSERT_EQ(sizeof cases / sizeof cases[0], static_cast<size_t>(CGradientColor::kKindCount));
    for (const auto& c : cases)
        EXPECT_EQ(gradient.GetCSS(c.kind), FiveLines(c.prefixed, c.standard)) << "kind " << c.kind;
}

TEST(GradientColor, SixteenStopGradientsKeepEveryStopOrOnlyTheFirstTwo)
{
    const CGradientColor gradient = SixteenStops();
    ASSERT_EQ(gradient.GetCount(), 16);
    struct
    {
        // Reversing can shift a truncated percentage by one: stop 12 is at 0.8, and 1 - 0.8 is
        // slightly below 0.2 in a double, so kind 27 writes 19% where kind 0 writes 20% for stop
        // 3.
        int kind;
        const char* prefixedStart; // the function and its first argument in both syntaxes
        const char* standardStart;
        const char* stops;
    } cases[] = {
        {0, "linear-gradient(bottom", "linear-gradient(to top",
         ",#00FF00 0%,#10EF25 6%,#20DF4A 13%,#30CF6F 20%,#40BF94 26%"
         ",#50AFB9 33%,#609FDE 40%,#708F03 46%,#807F28 53%,#906F4D 60%,#A05F72 66%,#B04F97 73%"
         ",#C03FBC 80%,#D02FE1 86%,#E01F06 93%,#F00F2B 100%);"},
        {8, "linear-gradient(bottom", "linear-gradient(to top",
         ",#F00F2B 0%,#E01F06 3%,#D02FE1 6%,#C03FBC 9%,#B04F97 13%,#A05F72 16%"
         ",#906F4D 20%,#807F28 23%,#708F03 26%,#609FDE 30%,#50AFB9 33%,#40BF94 36%,#30CF6F 40%"
         ",#20DF4A 43%,#10EF25 46%,#00FF00 50%,#00FF00 50%,#10EF25 53%,#20DF4A 56%,#30CF6F 60%"
         ",#40BF94 63%,#50AFB9 66%,#609FDE 70%,#708F03 73%,#807F28 76%,#906F4D 80%,#A05F72 83%"
         ",#B04F97 86%,#C03FBC 90%,#D02FE1 93%,#E01F06 96%,#F00F2B 100%);"},
        {27, "radial-gradient(25% 25%,circle", "radial-gradient(circle at 25% 25%",
         ",#F00F2B 0%,#E01F06 6%,#D02FE1 13%,#C03FBC 19%,#B04F97 26%"
         ",#A05F72 33%,#906F4D 40%,#807F28 46%,#708F03 53%,#609FDE 60%,#50AFB9 66%,#40BF94 73%"
         ",#30CF6F 80%,#20DF4A 86%,#10EF25 93%,#00FF00 100%);"},
        {20, "linear-gradient(top", "linear-gradient(to bottom",
         ",#DEFFDE 0%,#78FF78 10%,#05FF05 50%,#06F80E 50%,#64FF64 100%);"},
        {31, "linear-gradient(top", "linear-gradient(to bottom",
         ",#10EF25 0%,#00FF00 25%,#10EF25 100%);"},
    };
    // Kinds 20 and 31 use #00FF00 and #10EF25 and drop the other fourteen stops. In kind 20,
    // #06F80E is 100/255 of the way between them: red 16 * 100 / 255 = 6, green 255 - 6.3 = 248
    // and blue 37 * 100 / 255 = 14, each truncated.
    for (const auto& c : cases)
        EXPECT_EQ(gradient.GetCSS(c.kind),
                  FiveLines(wxString(c.prefixedStart) + c.stops, wxString(c.standardStart) + c.stops))
            << "kind " << c.kind;

    // The mirrored kinds write all 32 stops.
    for (int kind = 8; kind <= 11; ++kind)
        EXPECT_EQ(gradient.GetCSS(kind).Freq('%'), 5u * 32u) << "kind " << kind;
}

TEST(GradientColor, NumbersDoNotFollowTheLocale)
{
    const CGradientColor gradient = Gradient({{kRed, 0}, {kGreen, 0.29}, {wxColour(1, 2, 3), 0.555}, {kBlue, 1}});
    wxString inC[CGradientColor::kKindCount];
    // The reference texts must be taken before the comma locale is set up; taken later, both sides
    // could be wrong in the same way and still compare equal.
    for (int kind = 0; kind < CGradientColor::kKindCount; ++kind)
        inC[kind] = gradient.GetCSS(kind);

    testutil::CDecimalCommaLocale comma;
    ASSERT_TRUE(comma.Ok()) << "de_DE.UTF-8 is not installed";
    for (int kind = 0; kind < CGradientColor::kKindCount; ++kind)
    {
        const wxString css = gradient.GetCSS(kind);
        EXPECT_EQ(css, inC[kind]) << "kind " << kind;
    }
    EXPECT_EQ(gradient.GetCSS(0),
              FiveLines("linear-gradient(bottom,#FF0000 0%,#00FF00 28%,#010203 55%,#0000FF 100%);",
                        "linear-gradient(to top,#FF0000 0%,#00FF00 28%,#010203 55%,#0000FF 100%);"));
}

TEST(GradientColor, TooFewStopsOrUnknownKindsWriteNothing)
{
    CGradientColor gradient;
    EXPECT_EQ(gradient.GetCSS(0), "");
    gradient.AddColor(kRed, 0);
    EXPECT_EQ(gradient.GetCSS(0), "") << "one stop";
    gradient.AddColor(kBlue, 1);
    // -1 and 33 lie just outside the valid range 0 to 32, and the INT limits would show arithmetic
    // done on the kind before the range test. Kind 32 afterwards proves that the last valid kind
    // is not cut off.
    for (int kind : {-1, 33, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(gradient.GetCSS(kind), "") << "kind " << kind;
    EXPECT_NE(gradient.GetCSS(32), "");
}

TEST(GradientColor, AStopBeyondSixteenIsRefused)
{
    CGradientColor gradient = SixteenStops();
    const wxString before = gradient.GetCSS(8);
    EXPECT_FALSE(gradient.AddColor(wxColour(9, 9, 9), 1));
    EXPECT_EQ(gradient.GetCount(), 16);
    EXPECT_EQ(gradient.GetCSS(8), before);
    EXPECT_EQ(gradient.GetColor(16), wxColour()) << "no stop past the last";
    EXPECT_EQ(gradient.GetColor(-1), wxColour());
    EXPECT_EQ(gradient.GetPosition(99), 0.0);
}

TEST(GradientColor, DamagedPositionsAndUnsetColoursStillWrite)
{
    // Library files can hold any number; they must not turn into undefined
    // conversions.
    const CGradientColor gradient =
        Gradient({{wxColour(), std::nan("")}, {kBlue, 1e300}, {kRed, -1e300}});
    // Not a number becomes 0%, and values too large for an int are held at its limits. An unset
    // colour is written as black. The stops keep the order in which they were added, even with
    // falling positions.
    EXPECT_EQ(gradient.GetCSS(0),
              FiveLines("linear-gradient(bottom,#000000 0%,#0000FF 2147483647%,#FF0000 -2147483648%);",
                        "linear-gradient(to top,#000000 0%,#0000FF 2147483647%,#FF0000 -2147483648%);"));
}

TEST(GradientColor, CopiesAreIndependent)
{
    CGradientColor original = Gradient({{kRed, 0}, {kBlue, 1}});
    original.SetName("Sunset");
    CGradientColor copy(original);
    EXPECT_EQ(copy.GetName(), "Sunset");
    EXPECT_EQ(copy.GetCSS(4), original.GetCSS(4));
    copy.AddColor(kGreen, 1);
    copy.SetName("Other");
    EXPECT_EQ(original.GetCount(), 2);
    EXPECT_EQ(original.GetName(), "Sunset");

    CGradientColor assigned;
    assigned = original;
    // Both names refer to one object, so an assignment that cleared its target before reading the
    // source would lose the two stops.
    const CGradientColor& itself = assigned;
    assigned = itself; // itself: unchanged
    EXPECT_EQ(assigned.GetCount(), 2);
    EXPECT_EQ(assigned.GetColor(1), kBlue);
    EXPECT_EQ(assigned.GetPosition(1), 1.0);
}

TEST(GradientColor, LibraryAssignmentReplacesWithCopies)
{
    CArrayGradientColor library;
    CGradientColor aqua = Gradient({{kBlue, 0}, {kGreen, 1}});
    aqua.SetName("Aqua");
    // The second argument is the number of copies: 2 adds two entries and 0 adds none, hence the
    // count of 2.
    library.Add(aqua, 2);
    library.Add(aqua, 0);
    ASSERT_EQ(library.GetCount(), 2u);

    CArrayGradientColor edited;
    // Puts three old entries in the target, so that an assignment that appended would end with
    // five.
    edited.Add(Gradient({{kRed, 0}, {kRed, 1}}), 3);
    edited = library;
    ASSERT_EQ(edited.GetCount(), 2u) << "the target is emptied first";
    EXPECT_EQ(edited[0].GetName(), "Aqua");

    edited[0].SetName("Changed");
    edited[1].AddColor(kRed, 1);
    EXPECT_EQ(library[0].GetName(), "Aqua");
    EXPECT_EQ(library[1].GetCount(), 2);

    const CArrayGradientColor copy(library);
    library.RemoveAt(2); // at the end: nothing
    // Only one entry is left from index 1 on, so the count of 5 is cut to 1 and entry 0 stays.
    library.RemoveAt(1, 5);
    EXPECT_EQ(library.GetCount(), 1u);
    library.DoEmpty();
    EXPECT_EQ(library.GetCount(), 0u);
    EXPECT_EQ(copy.GetCount(), 2u);
}

TEST(GradientColor, PreviewRunsFromFirstToLastStop)
{
    CGradientColor gradient = Gradient({{kRed, 0.3}, {kBlue, 0.6}});
    const wxImage image =
        RenderOnWhite(110, 10, [&](wxDC& dc) { gradient.Draw(&dc, wxRect(5, 2, 100, 6)); });
    // The end stops sit at the two ends whatever their positions.
    EXPECT_GT(image.GetRed(6, 4), 240);
    // The rectangle covers columns 5 to 104 and rows 2 to 7. The samples lie one pixel in from
    // each end, and the limits 240 and 15 leave room for the first steps of the fade.
    EXPECT_LT(image.GetBlue(6, 4), 15);
    EXPECT_GT(image.GetBlue(103, 4), 240);
    EXPECT_LT(image.GetRed(103, 4), 15);
    // Column 55 is halfway across the rectangle, so red should be near 127. If the positions 0.3
    // and 0.6 were honoured, it would be (0.6 - 0.5) / 0.3 of 255, about 85, and fail the lower
    // limit.
    const int midRed = image.GetRed(55, 4);
    EXPECT_GT(midRed, 100);
    EXPECT_LT(midRed, 155);
    EXPECT_EQ(PixelHex(image, 55, 0), "#FFFFFF") << "only the rectangle";
    EXPECT_EQ(PixelHex(image, 2, 4), "#FFFFFF");

    // A middle stop lands at its position.
    CGradientColor three = Gradient({{kRed, 0}, {kGreen, 0.25}, {kBlue, 1}});
    const wxImage middle =
        RenderOnWhite(110, 10, [&](wxDC& dc) { three.Draw(&dc, wxRect(5, 2, 100, 6)); });
    // The stop at 0.25 belongs at column 5 + 0.25 * 100 = 30.
    EXPECT_GT(middle.GetGreen(30, 4), 240);
}

TEST(GradientColor, PreviewOfOneStopIsFlatAndOfNoStopsIsNothing)
{
    CGradientColor one = Gradient({{wxColour(30, 160, 90), 0.5}});
    const wxImage flat = RenderOnWhite(40, 10, [&](wxDC& dc) { one.Draw(&dc, wxRect(0, 0, 40, 10)); });
    for (int x : {0, 13, 27, 39})
        EXPECT_EQ(PixelHex(flat, x, 5), "#1EA05A") << x;

    CGradientColor none;
    const wxImage blank = RenderOnWhite(40, 10, [&](wxDC& dc) { none.Draw(&dc, wxRect(0, 0, 40, 10)); });
    EXPECT_EQ(PixelHex(blank, 20, 5), "#FFFFFF");

    // Positions out of range from a damaged library file draw without
    // toolkit complaints.
    CGradientColor damaged = Gradient({{kRed, 0}, {kGreen, 7.5}, {wxColour(), -2}, {kBlue, 1}});
    RenderOnWhite(40, 10, [&](wxDC& dc) { damaged.Draw(&dc, wxRect(0, 0, 40, 10)); });
    damaged.Draw(nullptr, wxRect(0, 0, 4, 4));
}

namespace
{
// A page of boxes, one style rule per box; the box is wider than high, so
// that angles and directions that are mixed up show.
bool WriteBoxPage(const wxString& path, const std::vector<std::pair<wxString, wxString>>& boxes)
{
    // One size rule serves all boxes, and each box adds a rule by its id. box.second must end with
    // a line break, as the closing brace follows it directly.
    wxString html = "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                    "<title>Gradients</title>\r\n<style>\r\ndiv\r\n{\r\n   width: 160px;\r\n   height: 90px;\r\n"
                    "   margin: 4px;\r\n}\r\n";
    for (const auto& box : boxes)
        html += "#" + box.first + "\r\n{\r\n" + box.second + "}\r\n";
    html += "</style>\r\n</head>\r\n<body>\r\n";
    for (const auto& box : boxes)
        html += "<div id=\"" + box.first + "\"></div>\r\n";
    html += "</body>\r\n</html>\r\n";
    wxFFile file(path, "wb");
    // Close is called by hand because buffered text may reach the disk only then; its failure
    // makes the result false.
    return file.IsOpened() && file.Write(html, wxConvUTF8) && file.Close();
}

// The one line of the declarations that starts with the given text.
wxString LineStartingWith(const wxString& css, const wxString& start)
{
    // Splitting at the line feed leaves the carriage return on each line, so adding the line feed
    // back restores the original line end. Without a match the result is empty, which the browser
    // test checks for.
    for (const wxString& line : wxStringTokenize(css, "\n", wxTOKEN_STRTOK))
    {
        if (line.StartsWith(start))
            return line + "\n";
    }
    return wxString();
}

// Three stops with an uneven middle, so that reversed or shifted stops show.
CGradientColor ThreeStops()
{
    return Gradient({{kRed, 0}, {kGreen, 0.29}, {kBlue, 1}});
}
} // namespace

// Chromium still draws the -webkit- line in the syntax the prefixed functions
// always had; the plain line must draw the same gradient in the standard one.
TEST(GradientColor, EveryKindDrawsTheSameInBothSyntaxesInTheBrowser)
{
    const CGradientColor gradient = ThreeStops();
    std::vector<std::pair<wxString, wxString>> boxes;
    std::vector<wxString> ids;
    for (int kind = 0; kind < CGradientColor::kKindCount; ++kind)
    {
        const wxString css = gradient.GetCSS(kind);
        const wxString prefixed = LineStartingWith(css, "   background: -webkit-");
        // A kind writes either a linear or a radial function, so one of the two searches returns
        // nothing and the sum is the single standard line. Prefixed lines cannot match, since
        // their prefix comes before the function name.
        const wxString standard = LineStartingWith(css, "   background: linear-") +
                                  LineStartingWith(css, "   background: radial-");
        ASSERT_FALSE(prefixed.empty()) << "kind " << kind;
        ASSERT_FALSE(standard.empty()) << "kind " << kind;
        boxes.push_back({wxString::Format("prefixed%d", kind), prefixed});
        boxes.push_back({wxString::Format("standard%d", kind), standard});
    }
    for (const auto& box : boxes)
        ids.push_back(box.first);

    testutil::CTempDir dir;
    const wxString page = dir.File("gradients.html");
    ASSERT_TRUE(WriteBoxPage(page, boxes));
    std::vector<wxString> captured;
    wxString error;
    ASSERT_TRUE(sitecheck::CaptureElements(page, dir.Path(), ids, captured, error)) << error.utf8_string();
    ASSERT_EQ(captured.size(), ids.size());

    for (int kind = 0; kind < CGradientColor::kKindCount; ++kind)
    {
        SCOPED_TRACE(wxString::Format("kind %d", kind).utf8_string());
        wxImage prefixed(dir.File(wxString::Format("prefixed%d.png", kind)), wxBITMAP_TYPE_PNG);
        wxImage standard(dir.File(wxString::Format("standard%d.png", kind)), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(prefixed.IsOk());
        ASSERT_TRUE(standard.IsOk());
        // The loop below indexes both buffers with the size of the first image, so unequal sizes
        // must stop the test here.
        ASSERT_EQ(prefixed.GetSize(), standard.GetSize());
        // Both renderings are drawn with the same dithering; a pixel or two
        // along a hard stop may fall on the other side.
        const int pixels = prefixed.GetWidth() * prefixed.GetHeight();
        const unsigned char* a = prefixed.GetData();
        const unsigned char* b = standard.GetData();
        int differing = 0;
        long total = 0;
        // wxImage keeps three bytes per pixel, so i steps from pixel to pixel, and each pixel
        // counts with its largest channel difference. The bytes are promoted to int, so the
        // subtraction can go negative without wrapping.
        for (int i = 0; i < pixels * 3; i += 3)
        {
            int largest = 0;
            for (int c = 0; c < 3; ++c)
                largest = std::max(largest, std::abs(a[i + c] - b[i + c]));
            total += largest;
            if (largest > 8)
                ++differing;
        }
        EXPECT_LE(differing, pixels / 100) << "pixels that differ by more than 8";
        // The mean catches what the first limit lets through: a shift of 5 across the whole box
        // leaves differing at 0 but gives a mean of 5.
        EXPECT_LE(static_cast<double>(total) / pixels, 1.0) << "mean difference";
    }
}

TEST(GradientColor, APageWithEveryKindPassesTheMarkupChecker)
{
    const CGradientColor gradient = ThreeStops();
    std::vector<std::pair<wxString, wxString>> boxes;
    for (int kind = 0; kind < CGradientColor::kKindCount; ++kind)
        boxes.push_back({wxString::Format("kind%d", kind), gradient.GetCSS(kind)});
    testutil::CTempDir dir;
    ASSERT_TRUE(WriteBoxPage(dir.File("gradients.html"), boxes));
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(dir.Path(), {"gradients.html"});
    // Separates a checker that could not run from a page that it rejected.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}
