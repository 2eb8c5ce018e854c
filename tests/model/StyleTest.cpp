/*
 * Tests CStyle from two sides: how its fields travel through the archive, and how the texts it
 * stores become flags, lengths, pixels and fonts. The archive tests store a style as bytes, load
 * those under several file versions and compare group by group, against the stored style where a
 * version holds the group and against a default-built one where it does not. The groups follow the
 * order of storage, so a new stored field has to be added to FilledStyle, to its Same function, to
 * StyleItemTypes and to the item counts together. The text tests run tables of inputs with their
 * expected results.
 */
#include "model/Style.h"

#include "app/ScreenScale.h"
#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <memory>

using namespace testutil;

namespace
{
// A style with every field away from its default.
CStyle FilledStyle()
{
    CStyle s;
    s.m_strName = "Heading";
    // The default is -1, so a reserved value lost on the way shows up in the comparison.
    s.m_nReserved = 7;
    s.m_strSelector = "h1";
    s.m_clrText.Set(1, 2, 3);
    s.m_clrBackground.Set(4, 5, 6);
    s.m_clrBorder.Set(7, 8, 9);
    s.m_strBorderWidth = "2";
    s.m_nBorderStyle = 4;
    s.m_strBackgroundImage = "images/bg.png";
    s.m_nBackgroundRepeat = 3;
    s.m_nBackgroundHAlign = 2;
    s.m_nBackgroundVAlign = 3;
    s.m_strBold = "true";
    s.m_strItalic = "false";
    s.m_strStrikeOut = "true";
    // The flag is stored as text and not as a bool, so the capitals have to come back unchanged.
    s.m_strUnderline = "TRUE";
    s.m_strFontFamily = "Verdana";
    s.m_strFontSize = "14";
    s.m_strMarginLeft = "1";
    // Lengths are stored as they were typed, so plain, px and em texts must all return letter for
    // letter.
    s.m_strMarginTop = "2px";
    s.m_strMarginRight = "3em";
    s.m_strMarginBottom = "4";
    s.m_strPaddingLeft = "5";
    s.m_strPaddingTop = "6";
    s.m_strPaddingRight = "7";
    s.m_strPaddingBottom = "8";
    s.m_strCustomStyles = "cursor: pointer;";
    // These four numbers all differ, so a load that mixed up two of them would fail SameShadow,
    // although the archive sees nothing but plain integers.
    s.m_nBorderRadius = 9;
    s.m_nShadowBlur = 10;
    s.m_nShadowX = 11;
    s.m_nShadowY = 12;
    s.m_clrShadow.Set(13, 14, 15);
    s.m_strAnimationName = "bounce";
    s.m_nAnimationDirection = 3;
    // Kept away from 500, the default checked below; with an equal value, a load that skipped this
    // field would go unnoticed.
    s.m_nAnimationDuration = 1600;
    s.m_nAnimationDelay = 17;
    s.m_nAnimationTiming = 4;
    s.m_nAnimationIterationCount = 19;
    s.m_nTransitionDelay = 20;
    s.m_nTransitionDuration = 21;
    s.m_nTransitionTiming = 2;
    s.m_strTransitionProperty = "all";
    s.m_nTextShadowBlur = 23;
    s.m_nTextShadowX = 24;
    s.m_nTextShadowY = 25;
    s.m_clrTextShadow.Set(26, 27, 28);
    s.m_nTextShadowOpacity = 128;
    s.m_nTextAlign = 4;
    s.m_strBackgroundSize = "cover";
    s.m_nAnimationFillMode = 3;
    s.m_nAnimationPlayState = 1;
    return s;
}

// Archive items of the three parts of the layout (a colour is four items).
const size_t kItemsAlways = 36;
// The second part adds four integers and one colour: 36 + 4 + 4 = 44.
const size_t kItemsFrom120 = 44;
// The third part adds 22 items: a text, eight integers, a text, three integers, a colour of four,
// two integers, a text and two integers, so 44 + 22 = 66.
const size_t kItemsFrom290 = 66;

// One letter per archive item, s for a text and i for an integer, in the order they are stored.
// Items outnumber fields because a colour is one field but four items: the 51 fields hold five
// colours, so there are 51 + 5 * 3 = 66 letters.
std::string StyleItemTypes()
{
    const std::string c = ColourItems();
    // This row gives 3 + 12 + 6 + 15 = 36 letters and has to stay equal to kItemsAlways; the 15
    // texts run from the bold flag to the custom styles.
    return "sis" + c + c + c + "sisiii" + Repeat("s", 15) + // items 1 to 27
           "iiii" + c +                                    // 28 to 32
           "s" + Repeat("i", 8) + "s" + "iii" + c + "iisii"; // 33 to 51
}

// Compares fields 1 to 27, which each tested version holds. A new style leaves its text and border
// colours unset, so comparing against defaults relies on two unset colours being equal.
bool SameBase(const CStyle& a, const CStyle& b)
{
    return a.m_strName == b.m_strName && a.m_nReserved == b.m_nReserved && a.m_strSelector == b.m_strSelector &&
           a.m_clrText == b.m_clrText && a.m_clrBackground == b.m_clrBackground && a.m_clrBorder == b.m_clrBorder &&
           a.m_strBorderWidth == b.m_strBorderWidth && a.m_nBorderStyle == b.m_nBorderStyle &&
           a.m_strBackgroundImage == b.m_strBackgroundImage && a.m_nBackgroundRepeat == b.m_nBackgroundRepeat &&
           a.m_nBackgroundHAlign == b.m_nBackgroundHAlign && a.m_nBackgroundVAlign == b.m_nBackgroundVAlign &&
           a.m_strBold == b.m_strBold && a.m_strItalic == b.m_strItalic && a.m_strStrikeOut == b.m_strStrikeOut &&
           a.m_strUnderline == b.m_strUnderline && a.m_strFontFamily == b.m_strFontFamily &&
           a.m_strFontSize == b.m_strFontSize && a.m_strMarginLeft == b.m_strMarginLeft &&
           a.m_strMarginTop == b.m_strMarginTop && a.m_strMarginRight == b.m_strMarginRight &&
           a.m_strMarginBottom == b.m_strMarginBottom && a.m_strPaddingLeft == b.m_strPaddingLeft &&
           a.m_strPaddingTop == b.m_strPaddingTop && a.m_strPaddingRight == b.m_strPaddingRight &&
           a.m_strPaddingBottom == b.m_strPaddingBottom && a.m_strCustomStyles == b.m_strCustomStyles;
}

// Compares fields 28 to 32, held from version 120 on. They are apart from the base fields so that
// a version can be expected to hold one group and lack the next.
bool SameShadow(const CStyle& a, const CStyle& b)
{
    return a.m_nBorderRadius == b.m_nBorderRadius && a.m_nShadowBlur == b.m_nShadowBlur &&
           a.m_nShadowX == b.m_nShadowX && a.m_nShadowY == b.m_nShadowY && a.m_clrShadow == b.m_clrShadow;
}

// Compares fields 33 to 51, held from version 290 on. Besides the animation this takes in the
// transition, the text shadow, the text alignment and the background size, since the same version
// bound governs them all.
bool SameAnimation(const CStyle& a, const CStyle& b)
{
    return a.m_strAnimationName == b.m_strAnimationName && a.m_nAnimationDirection == b.m_nAnimationDirection &&
           a.m_nAnimationDuration == b.m_nAnimationDuration && a.m_nAnimationDelay == b.m_nAnimationDelay &&
           a.m_nAnimationTiming == b.m_nAnimationTiming &&
           a.m_nAnimationIterationCount == b.m_nAnimationIterationCount &&
           a.m_nTransitionDelay == b.m_nTransitionDelay && a.m_nTransitionDuration == b.m_nTransitionDuration &&
           a.m_nTransitionTiming == b.m_nTransitionTiming && a.m_strTransitionProperty == b.m_strTransitionProperty &&
           a.m_nTextShadowBlur == b.m_nTextShadowBlur && a.m_nTextShadowX == b.m_nTextShadowX &&
           a.m_nTextShadowY == b.m_nTextShadowY && a.m_clrTextShadow == b.m_clrTextShadow &&
           a.m_nTextShadowOpacity == b.m_nTextShadowOpacity && a.m_nTextAlign == b.m_nTextAlign &&
           a.m_strBackgroundSize == b.m_strBackgroundSize && a.m_nAnimationFillMode == b.m_nAnimationFillMode &&
           a.m_nAnimationPlayState == b.m_nAnimationPlayState;
}
} // namespace

// Pins both the layout of a newly stored style and the default values, so a change to either in
// the class has to be made here as well.
TEST(Style, NewStyleStoresFiftyOneFieldsOfDefaults)
{
    CStyle fresh;
    std::vector<unsigned char> bytes = StoreRecord(fresh);
    EXPECT_EQ(ArchiveItemTypes(bytes), StyleItemTypes());
    EXPECT_EQ(ArchiveItemTypes(bytes).size(), kItemsFrom290);

    // The target is filled everywhere beforehand, so each default must really come from the bytes:
    // a field that was not read would keep FilledStyle's value and break the comparisons.
    CStyle loaded = FilledStyle();
    ASSERT_TRUE(LoadRecord(bytes, loaded));
    const CStyle defaults;
    EXPECT_TRUE(SameBase(loaded, defaults));
    EXPECT_TRUE(SameShadow(loaded, defaults));
    EXPECT_TRUE(SameAnimation(loaded, defaults));
    // The comparisons above only prove agreement with a new CStyle; the literal values from here
    // on hold the defaults themselves in place.
    EXPECT_EQ(loaded.m_nReserved, -1);
    // An unset colour has to overwrite a set one: this style held (1, 2, 3) before the load and
    // must end up with no valid colour.
    EXPECT_FALSE(loaded.m_clrText.IsOk());
    EXPECT_FALSE(loaded.m_clrBorder.IsOk());
    EXPECT_EQ(loaded.m_clrShadow, *wxBLACK);
    EXPECT_EQ(loaded.m_clrTextShadow, *wxBLACK);
    EXPECT_EQ(loaded.m_nAnimationDuration, 500);
    EXPECT_EQ(loaded.m_nTransitionDuration, 500);
    EXPECT_EQ(loaded.m_nAnimationIterationCount, -1);
    EXPECT_EQ(loaded.m_nTextShadowOpacity, 255);
}

// Versions on one axis, the three groups of fields on the other.
TEST(Style, EachFileVersionReadsTheFieldsItHolds)
{
    struct Case
    {
        int version;
        // Length of a record of this version in archive items, used to cut the newest bytes down
        // to it.
        size_t items;
        bool shadow;    // fields 28 to 32
        bool animation; // fields 33 to 51
    };
    // The versions sit on both sides of each bound: 119 reads 36 items and 120 reads 44, 289 still
    // reads 44 and 290 reads 66. 305 shows that a later version reads the same layout as 290.
    const Case cases[] = {
        {100, kItemsAlways, false, false},  {119, kItemsAlways, false, false}, {120, kItemsFrom120, true, false},
        {289, kItemsFrom120, true, false},  {290, kItemsFrom290, true, true},  {305, kItemsFrom290, true, true},
    };
    CStyle stored = FilledStyle();
    const CStyle defaults;
    // One record serves all cases: the later parts follow the earlier ones, so a record of an
    // older version is simply the beginning of this one.
    const std::vector<unsigned char> newest = StoreRecord(stored);

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CStyle loaded;
        // The full record is read under the case's version. For an older one the reader must stop
        // early and leave the remaining groups at their defaults, even though their bytes are
        // there.
        ASSERT_TRUE(LoadRecord(newest, loaded, c.version));
        EXPECT_TRUE(SameBase(loaded, stored));
        EXPECT_TRUE(SameShadow(loaded, c.shadow ? stored : defaults));
        EXPECT_TRUE(SameAnimation(loaded, c.animation ? stored : defaults));

        // A record of exactly this version's length, followed by a marker. Reading too few items
        // would put a style field into "after", and reading too many would swallow the marker, so
        // 4242 arrives only after an exact read.
        std::vector<unsigned char> old = FirstArchiveItems(newest, c.items);
        AppendIntItem(old, 4242);
        int after = 0;
        CStyle fromOld;
        EXPECT_TRUE(LoadWith(old, c.version, [&](wxSerialize& ar) {
            fromOld.Serialize(ar);
            ar >> after;
        }));
        EXPECT_EQ(after, 4242);

        // Whatever was read, storing writes the newest layout.
        EXPECT_EQ(ArchiveItemTypes(StoreRecord(fromOld)), StyleItemTypes());
    }
}

// A record that ends too early makes the load report failure, but the fields read before the cut
// stay changed. A failed load therefore leaves a mix of new and old values, and a caller must not
// take the style for untouched.
TEST(Style, LoadStopsAtTheFirstArchiveErrorAndKeepsTheRest)
{
    CStyle stored = FilledStyle();
    // Cut inside the text colour: the name, reserved, selector and the colour's flag remain.
    std::vector<unsigned char> cut = FirstArchiveItems(StoreRecord(stored), 4);
    CStyle loaded;
    // These values match neither FilledStyle nor the defaults, so it shows afterwards whether a
    // field was touched; a text colour that had been read would be (1, 2, 3).
    loaded.m_clrText.Set(200, 100, 50);
    loaded.m_clrBorder.Set(9, 9, 9);
    loaded.m_strCustomStyles = "kept";
    EXPECT_FALSE(LoadRecord(cut, loaded));
    EXPECT_EQ(loaded.m_strName, "Heading");
    EXPECT_EQ(loaded.m_strSelector, "h1");
    // The flag alone does not make a colour, so the old colour has to stand as a whole.
    EXPECT_EQ(loaded.m_clrText, wxColour(200, 100, 50));
    EXPECT_EQ(loaded.m_clrBorder, wxColour(9, 9, 9));
    EXPECT_EQ(loaded.m_strCustomStyles, "kept");
}

// Compares stored bytes and not single fields, so a field newly added to the archive is covered
// without a change here, provided FilledStyle gives it a value other than its default.
TEST(Style, CopiesReproduceEveryStoredField)
{
    CStyle original = FilledStyle();
    CStyle copy(original);
    CStyle assigned;
    assigned = original;
    // Source and target of the second assignment are one object; its texts and colours must
    // survive that.
    CStyle& self = assigned;
    assigned = self;
    const std::vector<unsigned char> bytes = StoreRecord(original);
    EXPECT_EQ(StoreRecord(copy), bytes);
    EXPECT_EQ(StoreRecord(assigned), bytes);
    EXPECT_EQ(copy.m_nReserved, 7);
}

// The four flags share one rule: the whole text must equal "true" apart from letter case. Blanks
// are not trimmed and a longer or shorter text does not count, so " true" and "truee" both leave
// the flag off.
TEST(Style, TextFlagsAreSetOnlyByTrue)
{
    struct Case
    {
        const char* text;
        bool set;
    };
    // The last text begins with a character outside ASCII, so the table's texts have to be
    // converted with FromUTF8 and not as plain characters.
    const Case cases[] = {{"true", true},   {"TRUE", true},   {"True", true},   {"tRuE", true},
                          {"yes", false},   {"", false},      {"false", false}, {"1", false},
                          {" true", false}, {"true ", false}, {"tru", false},   {"truee", false},
                          {"trve", false},  {"\xc3\xbe" "rue", false}};
    for (const Case& c : cases)
    {
        // As the toolkit compares without case.
        EXPECT_EQ(wxString::FromUTF8(c.text).IsSameAs("true", false), c.set) << c.text;
        CStyle s;
        s.m_strBold = s.m_strItalic = s.m_strStrikeOut = s.m_strUnderline = wxString::FromUTF8(c.text);
        EXPECT_EQ(s.IsBold(), c.set) << c.text;
        EXPECT_EQ(s.IsItalic(), c.set) << c.text;
        EXPECT_EQ(s.IsStrikeOut(), c.set) << c.text;
        EXPECT_EQ(s.IsUnderline(), c.set) << c.text;
    }
}

// The border style is stored one higher than the index readers get, and values below 1 fall to
// index 0: 4 gives 3, "solid", while 0, 1 and -3 all give 0, "none".
TEST(Style, BorderStyleAndWidthAsReadersSeeThem)
{
    struct Case
    {
        int stored;
        int index;
        const char* keyword;
    };
    const Case cases[] = {{0, 0, "none"}, {1, 0, "none"}, {2, 1, "dotted"}, {4, 3, "solid"},
                          {9, 8, "outset"}, {-3, 0, "none"}};
    for (const Case& c : cases)
    {
        CStyle s;
        s.m_nBorderStyle = c.stored;
        EXPECT_EQ(s.GetBorderStyleIndex(), c.index) << c.stored;
        EXPECT_EQ(s.GetBorderStyleName(), c.keyword) << c.stored;
    }
    struct Width
    {
        const char* text;
        int width;
    };
    // No font size is set, so 1em is 16 pixels; 3pt is 3 * 96 / 72 = 4. A percentage is no border
    // width and "px" has no number, so both give 0. A leading blank is skipped.
    for (const Width& w : {Width{"", 0}, Width{"3", 3}, Width{"3px", 3}, Width{"px", 0}, Width{" 12", 12},
                           Width{"1em", 16}, Width{"3pt", 4}, Width{"10%", 0}})
    {
        CStyle s;
        s.m_strBorderWidth = w.text;
        EXPECT_EQ(s.GetBorderWidth(), w.width) << w.text;
    }
}

// A length text (the border width, a padding) is within its range by the
// pixels a browser gives it (ems of the style's font, "%" of the widest
// page); brought into the range, its number becomes the whole number
// nearest the bound it passed and it keeps its unit. A text that is no
// length is kept as it is.
TEST(Style, LengthTextsWithinTheirRange)
{
    using Which = CStyle::EBoxLength;
    struct Case
    {
        const char* text;
        // Also true for texts that are no length: " -1 em" has a blank between number and unit,
        // and "10%" is no border width, so neither is judged by its number.
        bool within;
        // Only what is out of range gets rewritten: " -1PX " becomes "0PX ", which loses the
        // leading blank but keeps the capitals of the unit and the trailing blank.
        const char* kept;
        Which which;
    };
    // The upper bound is 32767 pixels, whatever the unit, except for "%": 2047em is 2047 * 16 =
    // 32752 and passes, while 2048em is 32768 and becomes 2047em. 24575pt is about 32766.7 and
    // passes, 24576pt is exactly 32768 and does not. A padding starts at 0, a margin may be
    // negative; a percentage stops at 100, or at -100 for a margin. Two numbers have more digits
    // than a 32-bit or a 64-bit integer holds and must still end at the bound.
    const Case cases[] = {
        {"", true, "", Which::Padding},
        {"12", true, "12", Which::Padding},
        {"12px", true, "12px", Which::Padding},
        {" 5em", true, " 5em", Which::Padding},
        {"abc", true, "abc", Which::Padding},
        {"32767", true, "32767", Which::Padding},
        {"0", true, "0", Which::Padding},
        {"-40", false, "0", Which::Padding},
        {"-60px", false, "0px", Which::Padding},
        {"32768", false, "32767", Which::Padding},
        {"99999999999", false, "32767", Which::Padding},
        {"99999999999999999999999px", false, "32767px", Which::Padding},
        {" -1 em", true, " -1 em", Which::Padding},
        {"-1 px", true, "-1 px", Which::Padding},
        {" -1PX ", false, "0PX ", Which::Padding},
        {"1e5px", false, "32767px", Which::Padding},
        {"2047em", true, "2047em", Which::Padding},
        {"2048em", false, "2047em", Which::Padding},
        {"-3em", false, "0em", Which::Padding},
        {"100%", true, "100%", Which::Padding},
        {"150%", false, "100%", Which::Padding},
        {"-150%", false, "-100%", Which::Margin},
        {"-10em", true, "-10em", Which::Margin},
        {"24575pt", true, "24575pt", Which::BorderWidth},
        {"24576pt", false, "24575pt", Which::BorderWidth},
        {"10%", true, "10%", Which::BorderWidth},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CStyle::LengthWithin(c.text, c.which, 16), c.within) << c.text;
        // Asked for the texts within range too, which have to come back unchanged.
        EXPECT_EQ(CStyle::LengthWithinRange(c.text, c.which, 16), c.kept) << c.text;
    }
}

// What a browser reads as one length of a style's box, decided by the CSS
// number and the units it takes there, and what the style sheet writes and
// the canvas draws of it: a whole number of pixels as "%dpx", any other
// length as its number and unit; the pixels of ems with a 16-pixel font,
// points at 96 per 72, "%" of 970 pixels, a border width as the browsers
// draw it (less than a pixel is one, a fraction above dropped), a padding
// or a margin rounded. A text that is no length writes 0px and draws 0.
TEST(Style, LengthsAsABrowserReadsThem)
{
    using Which = CStyle::EBoxLength;
    struct Case
    {
        const char* text;
        Which which;
        // Tells whether the text is a length, not whether its value is allowed: "-1px" as a
        // padding is valid and yet writes 0px, while "auto" as a margin is not valid at all.
        bool valid;
        // The number is written in a plain form: "08px" loses its zero, "2EM" its capitals and
        // "1e1px" its exponent. The 30-digit number with e-28 is 12.3456789..., written with six
        // decimals as 12.345679px.
        const char* css;
        // 1e-1em is 1.6 pixels and rounds to 2 as a padding, but 0.1em as a border width drops the
        // fraction and gives 1. 12.5% of 970 is 121.25, so 121.
        int pixels;
    };
    // Among the refused texts, "1.em" has no digit after its point, "5ex" has a unit that is not
    // taken here and "1px 2px" is two lengths. The very long digit strings check that the value
    // comes from the whole text: the one ending in 1e300px has more than 300 zeros before its 1,
    // so even that exponent leaves it far below a pixel.
    const Case cases[] = {
        {"", Which::Padding, true, "0px", 0},
        {"  ", Which::Padding, true, "0px", 0},
        {"2", Which::Padding, true, "2px", 2},
        {"2px", Which::Padding, true, "2px", 2},
        {" 3px ", Which::Padding, true, "3px", 3},
        {"7PX", Which::Padding, true, "7px", 7},
        {"+4", Which::Padding, true, "4px", 4},
        {"08px", Which::Padding, true, "8px", 8},
        {"1.5", Which::Padding, true, "1.5px", 2},
        {"1.25px", Which::Padding, true, "1.25px", 1},
        {".5em", Which::Padding, true, "0.5em", 8},
        {"1em", Which::Padding, true, "1em", 16},
        {"2em", Which::Padding, true, "2em", 32},
        {"2EM", Which::Padding, true, "2em", 32},
        {"1rem", Which::Padding, true, "1rem", 16},
        {"12pt", Which::Padding, true, "12pt", 16},
        {"10%", Which::Padding, true, "10%", 97},
        {"12.5%", Which::Padding, true, "12.5%", 121},
        {"1e5px", Which::Padding, true, "32767px", 32767},
        {"1e1px", Which::Padding, true, "10px", 10},
        {"1E1PX", Which::Padding, true, "10px", 10},
        {"1e-1em", Which::Padding, true, "0.1em", 2},
        {"2e", Which::Padding, false, "0px", 0},
        {"1.em", Which::Padding, false, "0px", 0},
        {"1px 2px", Which::Padding, false, "0px", 0},
        {" 3 px", Which::Padding, false, "0px", 0},
        {"abc", Which::Padding, false, "0px", 0},
        {"5ex", Which::Padding, false, "0px", 0},
        {"auto", Which::Margin, false, "0px", 0},
        {"-1px", Which::Padding, true, "0px", 0},
        {"-1px", Which::Margin, true, "-1px", -1},
        {"-0.5em", Which::Margin, true, "-0.5em", -8},
        {"-10%", Which::Margin, true, "-10%", -97},
        {"1.5px", Which::BorderWidth, true, "1.5px", 1},
        {"0.25px", Which::BorderWidth, true, "0.25px", 1},
        {"2.9", Which::BorderWidth, true, "2.9px", 2},
        {"0.1em", Which::BorderWidth, true, "0.1em", 1},
        {"3pt", Which::BorderWidth, true, "3pt", 4},
        {"10%", Which::BorderWidth, false, "0px", 0},
        {"1.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000px",
         Which::Padding, true, "1px", 1},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001e300px",
         Which::Padding, true, "0px", 0},
        {"123456789012345678901234567890e-28px", Which::Padding, true, "12.345679px", 12},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CStyle::IsLength(c.text, c.which), c.valid) << c.text;
        EXPECT_EQ(CStyle::LengthCss(c.text, c.which, 16), c.css) << c.text;
        // The braces hold the pixels of the font and the width that percentages are taken of.
        // LengthCss gets no such width, since it writes a percentage as it is.
        EXPECT_EQ(CStyle::LengthPixels(c.text, c.which, {16, 970}), c.pixels) << c.text;
    }
}

// "em" is measured against the style's font size as the style sheet
// writes it, a browser's 16 pixels when the style has none.
TEST(Style, FontPixelsOfTheStyle)
{
    // A size without a unit counts as points: 12 gives 12 * 96 / 72 = 16 and 24 gives 32. 7 works
    // out at 9.333..., and the expected 9.3 shows that the value is brought to one decimal.
    const std::pair<const char*, double> cases[] = {{"", 16}, {"12", 16}, {"7", 9.3}, {"24", 32}, {"18pt", 24}};
    for (const auto& [size, pixels] : cases)
    {
        CStyle s;
        s.m_strFontSize = size;
        // The comparison allows a difference of only a few units in the last place, so an
        // unrounded 9.333... would not pass for 9.3.
        EXPECT_DOUBLE_EQ(s.GetFontPixels(), pixels) << size;
    }
}

// An empty family falls back to Arial, and a size that is empty, zero, negative or without a
// number falls back to 12 points. "yes" is not "true", so that case expects a normal weight.
TEST(Style, FontOfTheStyle)
{
    struct Case
    {
        const char* family;
        const char* size;
        const char* bold;
        const char* italic;
        const char* underline;
        const char* face;
        int points; // before scaling for the screen
    };
    const Case cases[] = {
        {"", "", "", "", "", "Arial", 12},
        {"", "14pt", "", "", "", "Arial", 14},
        {"Verdana", "9", "TRUE", "true", "True", "Verdana", 9},
        {"", "0", "yes", "", "", "Arial", 12},
        {"", "-4", "", "", "", "Arial", 12},
        {"", "pt", "", "", "", "Arial", 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        CStyle s;
        s.m_strFontFamily = c.family;
        s.m_strFontSize = c.size;
        s.m_strBold = c.bold;
        s.m_strItalic = c.italic;
        s.m_strUnderline = c.underline;
        s.m_strStrikeOut = "true"; // takes no part
        // The pointer is the caller's to delete; without the unique_ptr each case would leak a
        // font.
        std::unique_ptr<wxFont> font(s.GetFont());
        // Ends the test on a null or unusable font, since the lines below dereference it.
        ASSERT_TRUE(font && font->IsOk());
        // GetFont returns a size already scaled for the screen, so the expected points have to go
        // through the same scaling.
        EXPECT_EQ(font->GetPointSize(), ScaleFont(c.points));
        EXPECT_EQ(font->GetFaceName(), c.face);
        // Compared with the getters, whose own rule TextFlagsAreSetOnlyByTrue checks, so a flag
        // that GetFont read in another way would fail here.
        EXPECT_EQ(font->GetWeight() == wxFONTWEIGHT_BOLD, s.IsBold());
        EXPECT_EQ(font->GetStyle() == wxFONTSTYLE_ITALIC, s.IsItalic());
        EXPECT_EQ(font->GetUnderlined(), s.IsUnderline());
    }
}
