// The fixed layout of a page: every positioned object as an absolutely
// positioned wrapper div (or, for objects that position themselves, their
// own HTML with the placeholders filled), numbered from the shared z-index
// counter; and the extraction of inline styles into rules by element id.
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "core/HtmlTextHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BreakPoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <vector>

namespace
{
// The settings' file-type list for one test, restored afterwards.
class CFileTypes
{
public:
    // Copies the current list before the body clears it. Each entry is "extension|folder":
    // "png|images" puts .png files under images/, as the background image test shows.
    explicit CFileTypes(std::initializer_list<const char*> types) : m_saved(GetAppSettings().m_arrFileTypes)
    {
        // The list is emptied first, so a test sees only the types it passes in, not whatever the
        // settings held before.
        GetAppSettings().m_arrFileTypes.clear();
        for (const char* type : types)
            GetAppSettings().m_arrFileTypes.Add(type);
    }
    // Runs on every way out of the test, including an early return, so a changed list does not
    // leak into later tests that read the same global settings.
    ~CFileTypes() { GetAppSettings().m_arrFileTypes = m_saved; }

private:
    wxArrayString m_saved;
};

// One object in a wrapper at (10, 20) 100 x 50 named Text1 with the HTML
// "<p>x</p>"; the test changes what it needs.
struct SLayoutObject
{
    wxString m_strHtml = "<p>x</p>";
    // kPosition spells out this rectangle as CSS, so the two have to be changed together.
    wxRect m_rect = wxRect(10, 20, 100, 50);
    wxString m_strBkColor;
    wxString m_strBkImage;
    // -1 writes no text-align; 0 to 3 give left, center, right and justify. A number outside that
    // range, such as 5, comes out as left.
    int m_nAlign = -1;
    // When false there is no wrapper: the HTML goes out by itself with its position placeholders
    // filled.
    bool m_bUseDiv = true;
    // Adds 1000 to the z-index of the wrapper only; a $Z_INDEX$ inside the object's HTML still
    // gets the plain number.
    bool m_bMenuBar = false;
    wxString m_strName = "Text1";
    // In percent. At 100 no opacity is written; 5 becomes 0.05 in the opacity properties and stays
    // 5 in the filter.
    int m_nOpacity = 100;
    bool m_bVisible = true;
    wxString m_strCustomStyle;
    wxString m_strInsideTag;

    // Leaves the object unchanged, so one object can be added to several generators, as the test
    // that compares objects alone and together does.
    void AddTo(CHtmlGenerator& generator) const
    {
        // Neighbouring arguments share a type (colour and image, the two flags, custom style and
        // attributes), so a swapped pair would still compile. The -1 after the alignment is the
        // same for all tests here.
        generator.AddHTMLObject(m_strHtml, m_rect, m_strBkColor, m_strBkImage, m_nAlign, -1, m_bUseDiv, m_bMenuBar,
                                m_strName, m_nOpacity, m_bVisible, m_strCustomStyle, m_strInsideTag);
    }
};

const char* const kPosition = "position:absolute;left:10px;top:20px;width:100px;height:50px;";

// Renders the object as the only one of a fresh generator. A generator collects its layout text
// across renderings, so reusing one would bring earlier objects into the result.
wxString Render(const SLayoutObject& object, bool formatHtml = false)
{
    CHtmlGenerator generator;
    generator.m_bFormatHTML = formatHtml;
    object.AddTo(generator);
    // The counter is global and earlier tests leave it at any value. Numbers are given out while
    // rendering, so resetting just before it makes the first object z-index 0.
    CHtmlGenerator::ResetZIndex();
    return generator.RenderFixedPageLayout();
}

// The wrapper of Text1 with the pieces between its position and its
// z-index, then custom style and attributes.
wxString Wrapper(const wxString& pieces, const wxString& after = wxString(), const wxString& attributes = wxString())
{
    // The first literal is made a wxString because two plain character pointers cannot be added.
    // Attributes are put in as given, so callers supply the leading space, as in " title=\"t\"".
    return wxString("<div id=\"bz_Text1\" style=\"") + kPosition + pieces + "z-index:0;" + after + "\"" +
           attributes + ">\r\n<p>x</p></div>\r\n";
}
} // namespace

TEST(FixedLayout, WrapperDivInBothHtmlLayouts)
{
    SLayoutObject object;
    EXPECT_EQ(Render(object), "<div id=\"bz_Text1\" style=\"position:absolute;left:10px;top:20px;width:100px;"
                              "height:50px;z-index:0;\">\r\n<p>x</p></div>\r\n");
    // With the beautifier on, the HTML stands on lines of its own.
    EXPECT_EQ(Render(object, true), "<div id=\"bz_Text1\" style=\"position:absolute;left:10px;top:20px;width:100px;"
                                    "height:50px;z-index:0;\">\r\n<p>x</p>\r\n</div>\r\n");
}

// Each case changes one thing on the default object, apart from the last, which sets everything at
// once to pin the order of the pieces.
TEST(FixedLayout, PiecesOfTheWrapperStyle)
{
    struct SCase
    {
        const char* what;
        // Applied to a new SLayoutObject for each case, so no setting carries over to the next
        // one.
        std::function<void(SLayoutObject&)> set;
        wxString expected;
    };
    // A double quote in the custom style must come out as &quot;, or it would end the style
    // attribute early. The custom style follows the z-index, so it can override the properties
    // before it.
    const SCase cases[] = {
        {"opacity 50", [](SLayoutObject& o) { o.m_nOpacity = 50; },
         Wrapper("opacity:0.50;-moz-opacity:0.50;-khtml-opacity:0.50;filter:alpha(opacity=50);")},
        {"opacity 5", [](SLayoutObject& o) { o.m_nOpacity = 5; },
         Wrapper("opacity:0.05;-moz-opacity:0.05;-khtml-opacity:0.05;filter:alpha(opacity=5);")},
        {"hidden", [](SLayoutObject& o) { o.m_bVisible = false; }, Wrapper("visibility:hidden;")},
        {"align none", [](SLayoutObject& o) { o.m_nAlign = -1; }, Wrapper("")},
        {"align left", [](SLayoutObject& o) { o.m_nAlign = 0; }, Wrapper("text-align:left;")},
        {"align center", [](SLayoutObject& o) { o.m_nAlign = 1; }, Wrapper("text-align:center;")},
        {"align right", [](SLayoutObject& o) { o.m_nAlign = 2; }, Wrapper("text-align:right;")},
        {"align justify", [](SLayoutObject& o) { o.m_nAlign = 3; }, Wrapper("text-align:justify;")},
        {"align out of range", [](SLayoutObject& o) { o.m_nAlign = 5; }, Wrapper("text-align:left;")},
        {"background colour", [](SLayoutObject& o) { o.m_strBkColor = "#FF0000"; },
         Wrapper("background-color:#FF0000;")},
        {"custom style", [](SLayoutObject& o) { o.m_strCustomStyle = "cursor:pointer;"; },
         Wrapper("", "cursor:pointer;")},
        {"custom style with a quote", [](SLayoutObject& o) { o.m_strCustomStyle = "font-family:\"A B\";"; },
         Wrapper("", "font-family:&quot;A B&quot;;")},
        {"inside tag", [](SLayoutObject& o) { o.m_strInsideTag = "title=\"t\""; },
         Wrapper("", "", " title=\"t\"")},
        {"all pieces in order",
         [](SLayoutObject& o) {
             // The assignments are not in output order on purpose of the check: the wrapper must
             // write colour, image, opacity, visibility, alignment, z-index and custom style, then
             // the attributes after the closing quote.
             o.m_strBkColor = "#00FF00";
             o.m_strBkImage = "http://example.com/a.png";
             o.m_nOpacity = 40;
             o.m_bVisible = false;
             o.m_nAlign = 1;
             o.m_strCustomStyle = "cursor:move;";
             o.m_strInsideTag = "class=\"c\"";
         },
         Wrapper("background-color:#00FF00;background-image:url(http://example.com/a.png);"
                 "opacity:0.40;-moz-opacity:0.40;-khtml-opacity:0.40;filter:alpha(opacity=40);"
                 "visibility:hidden;text-align:center;",
                 "cursor:move;", " class=\"c\"")},
    };
    for (const SCase& c : cases)
    {
        SLayoutObject object;
        c.set(object);
        EXPECT_EQ(Render(object), c.expected) << c.what;
    }
}

// The wrapper's own texts go in as they are written in characters, whether
// they are plain ASCII, hold other characters or characters the name makes
// safe, or are longer than the start tag usually is; the numbers of the
// position whatever their digits.
TEST(FixedLayout, WrapperTextsOfEveryKind)
{
    const wxString longPlain(500, 'a');
    // 601 characters whose only non-ASCII one comes after 300 plain ones, so a text that starts
    // out as ASCII has to be handled correctly when it turns out not to be.
    const wxString longOther = wxString(300, 'b') + wxString::FromUTF8("\xC3\xA9") + wxString(300, 'c');
    struct SCase
    {
        const char* what;
        wxString name;
        wxString colour;
        wxString style;
        wxString attributes;
        wxRect rect;
    };
    const wxRect usual(10, 20, 100, 50);
    // "r\xC3\xB6" and "d" are separate literals because d is a hex digit and would otherwise be
    // read as part of the escape. The last case mixes an 11-character negative number, a single 0
    // and two 10-digit numbers.
    const SCase cases[] = {
        {"plain", "Text1", "#FF0000", "cursor:pointer;", "title=\"t\"", usual},
        {"accented name", wxString::FromUTF8("T\xC3\xA9xt"), "", "", "", usual},
        {"name made safe", "a\"b&c<d>e", "", "", "", usual},
        {"name of other scripts", wxString::FromUTF8("\xE6\xBC\xA2\xF0\x9F\x98\x80"), "", "", "", usual},
        {"accented colour, style and attributes", "Text1", wxString::FromUTF8("r\xC3\xB6" "d"),
         wxString::FromUTF8("font-family:Caf\xC3\xA9;"), wxString::FromUTF8("title=\"\xC3\xA0\""), usual},
        {"long plain texts", longPlain, longPlain, longPlain + ";", "title=\"" + longPlain + "\"", usual},
        {"long texts with other characters", longOther, longOther, longOther, longOther, usual},
        {"numbers of every length", "Text1", "", "", "", wxRect(-2147483647, 0, 2147483647, 1234567890)},
    };
    for (const SCase& c : cases)
    {
        SLayoutObject object;
        object.m_strName = c.name;
        object.m_strBkColor = c.colour;
        object.m_strCustomStyle = c.style;
        object.m_strInsideTag = c.attributes;
        object.m_rect = c.rect;
        // The expected tag is put together by plain concatenation. Only the name goes through
        // ToSafeAttribute; the styles used here hold no quotes, and the attributes are expected
        // exactly as given.
        wxString expected = "<div id=\"bz_" + ToSafeAttribute(c.name) + "\" style=\"position:absolute;left:" +
                            wxString::Format("%d", c.rect.x) + "px;top:" + wxString::Format("%d", c.rect.y) +
                            "px;width:" + wxString::Format("%d", c.rect.width) + "px;height:" +
                            wxString::Format("%d", c.rect.height) + "px;";
        // An empty colour must leave out the whole property, not write one without a value.
        if (!c.colour.empty())
            expected += "background-color:" + c.colour + ";";
        expected += "z-index:0;" + c.style + "\"";
        // The separating space belongs to the attributes, so without them the tag closes right
        // after the style's quote.
        if (!c.attributes.empty())
            expected += " " + c.attributes;
        expected += ">\r\n<p>x</p></div>\r\n";
        EXPECT_EQ(Render(object), expected) << c.what;
    }
}

// Objects with and without texts of their own, every mix of colour, image,
// style and attributes, one after another in the same layout: each wrapper
// is the one the object has when it is laid out alone at its z-index.
TEST(FixedLayout, ObjectsWithAndWithoutTextsOfTheirOwnInTurn)
{
    std::vector<SLayoutObject> objects;
    // The five bits of mix are five independent choices, giving all 32 combinations. For example
    // 21 = 16 + 4 + 1 is an object without wrapper that has a custom style and a colour.
    for (int mix = 0; mix < 32; ++mix)
    {
        SLayoutObject object;
        // Different names make a wrapper that took over text from its neighbour show up in the
        // comparison.
        object.m_strName = wxString::Format("Text%d", mix);
        if (mix & 1)
            object.m_strBkColor = "#123456";
        if (mix & 2)
            object.m_strBkImage = "http://example.com/bg.png";
        if (mix & 4)
            object.m_strCustomStyle = "cursor:move;";
        if (mix & 8)
            object.m_strInsideTag = "title=\"t\"";
        // Bit 16 turns the wrapper off, so the first 16 objects have one and the last 16 do not.
        object.m_bUseDiv = (mix & 16) == 0;
        objects.push_back(object);
    }
    wxString alone;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        CHtmlGenerator generator;
        objects[i].AddTo(generator);
        // Every object uses up one number, with or without a wrapper, so object i alone has to
        // start at i to match its place in the joint layout.
        s_ZIndex = static_cast<int>(i);
        alone += generator.RenderFixedPageLayout();
    }
    CHtmlGenerator generator;
    for (const SLayoutObject& object : objects)
        object.AddTo(generator);
    // The loop above left the counter past the last object; the joint layout has to start at 0
    // like the first object did alone.
    CHtmlGenerator::ResetZIndex();
    EXPECT_EQ(generator.RenderFixedPageLayout(), alone);
}

// The wrapper's own texts with the longest numbers, a hidden wrapper and an
// alignment, around each of the object's texts of every length near the
// room the start tag is put together in: the same tag each time.
TEST(FixedLayout, WrapperTextsAroundTheRoomOfTheStartTag)
{
    // Each number takes 11 characters with its sign, so the four add 44 characters to the tag. The
    // negative width and height are written out like any other number.
    const wxRect rect(-2147483647, -2147483647, -2147483647, -2147483647);
    // The lengths go up one at a time through 190 to 193, 318 to 322 and 511 to 513, so an error
    // of a single character at these sizes is caught. Length 0 also covers an empty name, whose id
    // is just "bz_".
    for (size_t length : {0, 1, 150, 190, 191, 192, 193, 300, 318, 319, 320, 321, 322, 330, 400, 511, 512, 513})
    {
        // Only one of the four texts grows at a time. The others are empty, except for the name,
        // which is then "N", so a failure message names the text responsible.
        for (int which = 0; which < 4; ++which)
        {
            const wxString text(length, 'a');
            SLayoutObject object;
            object.m_rect = rect;
            object.m_bVisible = false;
            object.m_nAlign = 3;
            object.m_strName = which == 0 ? text : wxString("N");
            object.m_strBkColor = which == 1 ? text : wxString();
            object.m_strCustomStyle = which == 2 ? text : wxString();
            object.m_strInsideTag = which == 3 ? text : wxString();
            const wxString number = wxString::Format("%d", rect.x);
            wxString expected = "<div id=\"bz_" + object.m_strName + "\" style=\"position:absolute;left:" + number +
                                "px;top:" + number + "px;width:" + number + "px;height:" + number + "px;";
            if (!object.m_strBkColor.empty())
                expected += "background-color:" + object.m_strBkColor + ";";
            expected += "visibility:hidden;text-align:justify;z-index:0;" + object.m_strCustomStyle + "\"";
            if (!object.m_strInsideTag.empty())
                expected += " " + object.m_strInsideTag;
            expected += ">\r\n<p>x</p></div>\r\n";
            EXPECT_EQ(Render(object), expected) << "text " << which << " of " << length;
        }
    }
}

// The beautifier moves only the closing tag to its own line; the start tag is the same as without
// it.
TEST(FixedLayout, BeautifiedWrapperKeepsBackgroundAndAttributes)
{
    SLayoutObject object;
    object.m_strBkColor = "#123456";
    object.m_strBkImage = "https://example.com/b.png";
    object.m_strInsideTag = "title=\"t\"";
    EXPECT_EQ(Render(object, true), wxString("<div id=\"bz_Text1\" style=\"") + kPosition +
                                        "background-color:#123456;background-image:url(https://example.com/b.png);"
                                        "z-index:0;\" title=\"t\">\r\n<p>x</p>\r\n</div>\r\n");
}

// CSS accepts only a point as decimal separator, while formatting that follows the locale would
// give "0,50" here and browsers would drop the property.
TEST(FixedLayout, OpacityIsWrittenWithAPointInEveryLocale)
{
    testutil::CDecimalCommaLocale comma;
    // The locale has to be installed on the machine; without it the test would prove nothing, so
    // it is skipped and not passed.
    if (!comma.Ok())
        GTEST_SKIP() << "no de_DE.UTF-8 locale";
    SLayoutObject object;
    object.m_nOpacity = 50;
    EXPECT_TRUE(Render(object).Contains("opacity:0.50;-moz-opacity:0.50;-khtml-opacity:0.50;filter:alpha(opacity=50);"));
}

// A local file is reduced to its name, put under the folder of its type and percent-encoded.
// Addresses with a host keep their path and get only the encoding.
TEST(FixedLayout, BackgroundImagePaths)
{
    // The loop below replaces this list for each case; what matters is that the object's
    // destructor brings back the settings' own list at the end.
    CFileTypes types({"png|images", "css|css"});
    struct SCase
    {
        const char* image;
        bool externalStyleSheet;
        bool breakpoint; // styles are moved into the style sheet
        bool cssFolder;
        bool imageFolder;
        const char* url;
    };
    // "../" appears only when three things hold: an external style sheet, a break point and a
    // folder for css files. With one missing, as in the case without a css folder, the image is
    // addressed from the page: "images/My%20Pic.png".
    const SCase cases[] = {
        {"http://example.com/My Pic.png", false, false, true, true, "http://example.com/My%20Pic.png"},
        {"https://example.com/a.png", true, true, true, true, "https://example.com/a.png"},
        {"//cdn.example.com/a.png", false, false, true, true, "//cdn.example.com/a.png"},
        {"/home/user/site/My Pic.png", false, false, true, true, "images/My%20Pic.png"},
        {"/home/user/site/My Pic.png", true, true, true, true, "../images/My%20Pic.png"},
        {"/home/user/site/My Pic.png", true, true, true, false, "../My%20Pic.png"},
        {"/home/user/site/My Pic.png", true, true, false, true, "images/My%20Pic.png"},
        // Styles that stay in the page are found from the page.
        {"/home/user/site/My Pic.png", true, false, true, true, "images/My%20Pic.png"},
        {"/home/user/site/pic(1).png", false, false, false, false, "pic%281%29.png"},
    };
    for (const SCase& c : cases)
    {
        // Starts from an empty list so that a folder set by the previous case does not count in
        // this one.
        GetAppSettings().m_arrFileTypes.clear();
        if (c.imageFolder)
            GetAppSettings().m_arrFileTypes.Add("png|images");
        if (c.cssFolder)
            GetAppSettings().m_arrFileTypes.Add("css|css");

        CHtmlGenerator generator;
        generator.m_bExternalStyleSheet = c.externalStyleSheet;
        // One break point, with its default values, is enough to make the generator treat the
        // styles as moved to the style sheet.
        if (c.breakpoint)
            generator.m_BreakPoints.Add(new CBreakPoint);
        SLayoutObject object;
        object.m_strBkImage = c.image;
        object.AddTo(generator);
        CHtmlGenerator::ResetZIndex();
        // The style is still inside the tag here, even with a break point; only the address in
        // url() depends on the settings.
        EXPECT_EQ(generator.RenderFixedPageLayout(),
                  Wrapper(wxString("background-image:url(") + c.url + ");"))
            << c.image << " external " << c.externalStyleSheet << " breakpoint " << c.breakpoint;
    }
}

// With the counter at 7 the menu's wrapper gets 7 + 1000 = 1007, but its own HTML gets 7. The
// raise does not touch the counter, so the next object gets 8.
TEST(FixedLayout, ZIndexRunsOnAndMenuBarsAreRaised)
{
    CHtmlGenerator generator;
    SLayoutObject menu;
    menu.m_bMenuBar = true;
    menu.m_strName = "Menu";
    menu.m_strHtml = "<ul style=\"z-index:$Z_INDEX$\"></ul>";
    menu.AddTo(generator);
    SLayoutObject text;
    text.AddTo(generator);

    // Set after both objects were added and still effective, because numbers are taken during
    // rendering and not in AddHTMLObject.
    s_ZIndex = 7;
    const wxString layout = generator.RenderFixedPageLayout();
    EXPECT_EQ(layout, wxString("<div id=\"bz_Menu\" style=\"") + kPosition +
                          "z-index:1007;\">\r\n<ul style=\"z-index:7\"></ul></div>\r\n" + "<div id=\"bz_Text1\" style=\"" +
                          kPosition + "z-index:8;\">\r\n<p>x</p></div>\r\n");
    // Two objects took 7 and 8, so the counter stands at the next free number.
    EXPECT_EQ(s_ZIndex, 9);
}

// Without a wrapper there is no style attribute of the generator's own, so opacity and visibility
// have nowhere to go and must not show in the output.
TEST(FixedLayout, ObjectsWithoutWrapperFillTheirPlaceholders)
{
    CHtmlGenerator generator;
    SLayoutObject object;
    object.m_bUseDiv = false;
    // $LEFT$ stands a second time in the trailing comment to show that every occurrence is filled,
    // wherever it is.
    object.m_strHtml = "<img id=\"Image1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
                       "height:$HEIGHT$px;z-index:$Z_INDEX$;\" src=\"a.png\" alt=\"\"><!-- $LEFT$ -->";
    object.m_nOpacity = 20;
    object.m_bVisible = false;
    object.AddTo(generator);
    CHtmlGenerator::ResetZIndex();
    EXPECT_EQ(generator.RenderFixedPageLayout(),
              "<img id=\"Image1\" style=\"position:absolute;left:10px;top:20px;width:100px;height:50px;z-index:0;\" "
              "src=\"a.png\" alt=\"\"><!-- 10 -->\r\n");
    // The object used a number although no wrapper was written, so what follows it does not share
    // its z-index.
    EXPECT_EQ(s_ZIndex, 1);
}

// Placeholders are filled as if each were replaced over the whole text in
// turn ($Z_INDEX$, $LEFT$, $TOP$, $WIDTH$, $HEIGHT$), also where two share a
// "$", next to other text and characters beyond ASCII; an object in a wrapper
// has only its z-index filled.
TEST(FixedLayout, PlaceholdersAreFilledAsEachInTurn)
{
    // Where two placeholders share a "$", the earlier in the order wins. "$TOP$Z_INDEX$ and
    // $HEIGHT$WIDTH$" becomes "$TOP42 and $HEIGHT0" without a wrapper: the z-index takes the "$"
    // that $TOP$ needed, and the width the one of $HEIGHT$.
    const char* const texts[] = {
        "plain $ text $$ without one",
        "$LEFT$$TOP$$WIDTH$$HEIGHT$$Z_INDEX$",
        "$LEFT$TOP$",
        "$LEFT$LEFT$",
        "$TOP$Z_INDEX$ and $HEIGHT$WIDTH$",
        "$Z_INDEX$LEFT$ then $LEFT$",
        "\xC3\xA9t\xC3\xA9 $LEFT$ \xE2\x82\xAC$TOP$\xF0\x9F\x98\x80 $WIDTH",
        "$LEFT",
        "$",
        "left:$LEFT$px;z-index:$Z_INDEX$",
    };
    // Four different values, so a mixed-up pair is noticed; among them are a negative number, the
    // largest int and zero.
    const wxRect rect(-7, 2147483647, 0, 12345);
    for (const char* raw : texts)
    {
        const wxString text = wxString::FromUTF8(raw);
        for (bool useDiv : {false, true})
        {
            SLayoutObject object;
            object.m_bUseDiv = useDiv;
            object.m_strHtml = text;
            object.m_rect = rect;
            CHtmlGenerator generator;
            object.AddTo(generator);
            s_ZIndex = 42;
            const wxString layout = generator.RenderFixedPageLayout();

            // The reference result: wxString::Replace changes all occurrences, and the calls must
            // stay in this order, since another order resolves shared "$" signs differently.
            wxString expected = text;
            expected.Replace("$Z_INDEX$", "42");
            if (!useDiv)
            {
                // Inside a wrapper the position is already in the wrapper's style, so these four
                // placeholders are expected to stay as they are in the text.
                expected.Replace("$LEFT$", "-7");
                expected.Replace("$TOP$", "2147483647");
                expected.Replace("$WIDTH$", "0");
                expected.Replace("$HEIGHT$", "12345");
                EXPECT_EQ(layout, expected + "\r\n") << raw;
            }
            else
                EXPECT_TRUE(layout.EndsWith(">\r\n" + expected + "</div>\r\n")) << raw << " " << layout;
        }
    }
}

TEST(FixedLayout, EmptyListAndRepeatedRendering)
{
    CHtmlGenerator generator;
    CHtmlGenerator::ResetZIndex();
    // Nothing to lay out gives empty text and takes no number from the counter.
    EXPECT_EQ(generator.RenderFixedPageLayout(), "");
    EXPECT_EQ(s_ZIndex, 0);

    SLayoutObject object;
    object.AddTo(generator);
    const wxString first = generator.RenderFixedPageLayout();
    // The layout text collects: a second rendering appends the objects again.
    wxString again = first;
    // The counter is not reset between the two renderings, so the second copy of the object has
    // z-index 1.
    again.Replace("z-index:0;", "z-index:1;");
    EXPECT_EQ(generator.RenderFixedPageLayout(), first + again);
}

// A quote and a bracket in the name would otherwise close the attribute and the tag, and the rest
// of the name would become markup of its own.
TEST(FixedLayout, NamesCannotLeaveTheIdAttribute)
{
    SLayoutObject object;
    object.m_strName = "a\"><script>x</script>";
    EXPECT_TRUE(Render(object).StartsWith("<div id=\"bz_a&quot;&gt;&lt;script&gt;x&lt;/script&gt;\" style=\""));
}

// A style attribute is taken out of its tag and stored under the tag's id. A tag without id gets
// "bz_uid" and the counter, written where the style stood.
TEST(ExtractInlineStyles, MovesStyleAttributesIntoRulesById)
{
    struct SCase
    {
        const char* what;
        const char* html;
        const char* result;
        std::map<wxString, wxString> styles;
        // Goes up only when an id had to be made up, so it stays 3 for tags that bring their own.
        int counterAfter; // the counter starts at 3
    };
    // In "two tags number on" the first tag takes 3 and the second 4, leaving 5. Entities are
    // decoded on the way out, because &quot; means a quote in an attribute but not in a style
    // sheet. A tag that is never closed is left untouched.
    const SCase cases[] = {
        {"span without id", "<span style=\"color:red\">x</span>", "<span id=\"bz_uid3\">x</span>",
         {{"bz_uid3", "color:red"}}, 4},
        {"wrapper with id",
         "<div id=\"bz_Name\" style=\"position:absolute;left:1px;\">\r\n<p>x</p></div>\r\n",
         "<div id=\"bz_Name\">\r\n<p>x</p></div>\r\n", {{"bz_Name", "position:absolute;left:1px;"}}, 3},
        {"style before id", "<div style=\"top:0\" id=\"a\" class=\"c\">", "<div id=\"a\" class=\"c\">",
         {{"a", "top:0"}}, 3},
        {"id without style", "<div id=\"a\">x</div>", "<div id=\"a\">x</div>", {}, 3},
        {"plain text and a lone >", "a > b", "a > b", {}, 3},
        {"unclosed < at the end", "text <", "text <", {}, 3},
        {"unclosed tag", "<div style=\"a:b\"", "<div style=\"a:b\"", {}, 3},
        {"empty", "", "", {}, 3},
        {"a < in text", "1 < 2 <span style=\"a:b\">", "1 < 2 <span id=\"bz_uid3\">", {{"bz_uid3", "a:b"}}, 4},
        {"two tags number on", "<b style=\"a:1\"></b><i style=\"b:2\"></i>",
         "<b id=\"bz_uid3\"></b><i id=\"bz_uid4\"></i>", {{"bz_uid3", "a:1"}, {"bz_uid4", "b:2"}}, 5},
        // Attribute names are whole names; values in either quote.
        {"data-id and uid are not ids", "<p data-id=\"x\" uid=\"y\" style='color:blue'>",
         "<p data-id=\"x\" uid=\"y\" id=\"bz_uid3\">", {{"bz_uid3", "color:blue"}}, 4},
        {"attribute right after the style", "<p style=\"x:1\"id=\"y\">", "<p id=\"y\">", {{"y", "x:1"}}, 3},
        {"attribute right after a style without id", "<p style=\"x:1\"title=\"t\">",
         "<p id=\"bz_uid3\" title=\"t\">", {{"bz_uid3", "x:1"}}, 4},
        {"single-quoted id", "<p id='q' style='a:b'>", "<p id='q'>", {{"q", "a:b"}}, 3},
        {"upper-case names", "<P ID=\"u\" STYLE=\"a:b\">", "<P ID=\"u\">", {{"u", "a:b"}}, 3},
        {"style= in a value", "<a title=\"style=&quot;x&quot; >\" href=\"#\">", "<a title=\"style=&quot;x&quot; >\" href=\"#\">",
         {}, 3},
        {"entities in the style", "<p id=\"f\" style=\"font-family:&quot;Open Sans&quot;\">", "<p id=\"f\">",
         {{"f", "font-family:\"Open Sans\""}}, 3},
        {"self-closing tag", "<img src=\"a.png\" style=\"border:0\"/>", "<img src=\"a.png\" id=\"bz_uid3\"/>",
         {{"bz_uid3", "border:0"}}, 4},
        // Script and style content, comments and server-side code are not markup.
        {"script content", "<script>if (a<b) x.innerHTML = '<p style=\"c:d\">';</script><p style=\"e:f\">",
         "<script>if (a<b) x.innerHTML = '<p style=\"c:d\">';</script><p id=\"bz_uid3\">", {{"bz_uid3", "e:f"}}, 4},
        {"style content", "<STYLE>p>a{color:red}</STYLE>", "<STYLE>p>a{color:red}</STYLE>", {}, 3},
        {"comment", "<!-- <p style=\"a:b\"> -->", "<!-- <p style=\"a:b\"> -->", {}, 3},
        {"server-side code", "<?php echo '<p style=\"a:b\">'; ?>", "<?php echo '<p style=\"a:b\">'; ?>", {}, 3},
        {"unclosed script", "<script>var s = '<b style=\"x\">';", "<script>var s = '<b style=\"x\">';", {}, 3},
    };
    for (const SCase& c : cases)
    {
        // A new map for each case, as the function adds to the map it is given and old rules would
        // remain in it.
        std::map<wxString, wxString> styles;
        int counter = 3;
        // This call also fills styles and counter, so it has to come before the two checks below.
        EXPECT_EQ(ExtractInlineStyles(c.html, styles, counter), c.result) << c.what;
        EXPECT_EQ(styles, c.styles) << c.what;
        EXPECT_EQ(counter, c.counterAfter) << c.what;
    }
}

// The map is shared by both calls and holds one style per id, so the second call replaces "x:1"
// and does not append to it.
TEST(ExtractInlineStyles, LaterStyleOfTheSameIdWins)
{
    std::map<wxString, wxString> styles;
    int counter = 0;
    ExtractInlineStyles("<p id=\"a\" style=\"x:1\"></p>", styles, counter);
    ExtractInlineStyles("<p id=\"a\" style=\"x:2\"></p>", styles, counter);
    EXPECT_EQ(styles, (std::map<wxString, wxString>{{"a", "x:2"}}));
    EXPECT_EQ(counter, 0);
}

TEST(ExtractInlineStyles, WrappersOfTheFixedLayoutKeepOnlyTheirIds)
{
    CHtmlGenerator generator;
    SLayoutObject second;
    // Rules are kept by id, so a second object also called Text1 would overwrite the first one's
    // rule.
    second.m_strName = "Text2";
    second.m_strHtml = "<span style=\"color:red\">y</span>";
    SLayoutObject().AddTo(generator);
    second.AddTo(generator);
    CHtmlGenerator::ResetZIndex();

    std::map<wxString, wxString> styles;
    int counter = 0;
    EXPECT_EQ(ExtractInlineStyles(generator.RenderFixedPageLayout(), styles, counter),
              "<div id=\"bz_Text1\">\r\n<p>x</p></div>\r\n<div id=\"bz_Text2\">\r\n<span id=\"bz_uid0\">y</span>"
              "</div>\r\n");
    // Sorted by id, so the rules come out the same on every run.
    const std::map<wxString, wxString> expected = {
        {"bz_Text1", wxString(kPosition) + "z-index:0;"},
        {"bz_Text2", wxString(kPosition) + "z-index:1;"},
        {"bz_uid0", "color:red"},
    };
    // Each wrapper's rule has its own z-index, and the span nested in the second wrapper has a
    // rule separate from it.
    EXPECT_EQ(styles, expected);
}

TEST(ExtractInlineStyles, AnyTextComesOutWithoutStylesToMove)
{
    // Fragments of markup, also broken, in random order: whatever comes out
    // has nothing left to extract.
    const char* const pieces[] = {"<", ">", "\"", "'", "=", " ", "/", "!", "?", "-", "p", "div", "id", "style",
                                  "script", "</", "<!--", "-->", "<?", "?>", "a:b", "&quot;", "\r\n"};
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a
    // failing text comes up again on the next run.
    std::mt19937 random(20240601);
    for (int run = 0; run < 3000; ++run)
    {
        wxString html;
        // 0 to 39 pieces, so empty input is among the texts.
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            html += pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
        std::map<wxString, wxString> styles;
        int counter = 0;
        const wxString once = ExtractInlineStyles(html, styles, counter);
        std::map<wxString, wxString> again;
        int second = 0;
        // The second pass uses its own map and counter and must return its input unchanged: a
        // style left behind by the first pass would be moved now and alter the text.
        EXPECT_EQ(ExtractInlineStyles(once, again, second), once) << html;
        EXPECT_TRUE(again.empty()) << html;
        // Every number handed out must have left a rule. There can be more rules than numbers,
        // because tags with their own id add a rule without using the counter.
        EXPECT_LE(static_cast<size_t>(counter), styles.size()) << html;
    }
}

// The wrapper's id is "bz_" and the object's name made safe for an attribute,
// as ToSafeAttribute writes it, whether the name needs anything made safe or not.
TEST(FixedLayout, WrapperIdIsTheSafeName)
{
    const wxString names[] = {
        "Text1",
        "a",
        "Image_with_a_rather_long_name_0123456789",
        "quote\"d",
        "R&D",
        "<b>",
        "x>y",
        wxString::FromUTF8("caf\xc3\xa9"),
        wxString::FromUTF8("\xe6\x97\xa5\xe6\x9c\xac"),
        wxString::FromUTF8("emoji\xf0\x9f\x98\x80"),
        "tab\tand space",
        "",
    };
    for (const wxString& name : names)
    {
        SLayoutObject object;
        object.m_strName = name;
        const wxString html = Render(object);
        // The expected start reaches past the closing quote of the id, so extra characters after
        // the name are caught too. For the empty name it is an id of just "bz_".
        const wxString expected = wxS("<div id=\"bz_") + ToSafeAttribute(name) + wxS("\" style=\"");
        EXPECT_TRUE(html.StartsWith(expected)) << html << " for " << name;
    }
}
