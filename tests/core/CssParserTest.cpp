/*
 * Feeds style sheets to the parser and checks the sections it stores, then the getters that read
 * typed values out of them. Parse and Load read whole sheets, while SplitAndAdd adds bare
 * declarations to one selector; the getters work on the sections either way. Values are kept as
 * text and interpreted when a getter is called, so a bad value costs a default result and not a
 * failed parse. Load also records the sheet's folder, against which GetBackgroundImage resolves
 * relative addresses. The last test covers the array that holds the sections.
 */
#include "core/CssParser.h"
#include "model/Border.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <cstring>
#include <string>

using testutil::CTempDir;
using testutil::WriteFileBytes;

namespace
{
// Compact form of all sections: selector{name=value;...}|...
wxString Dump(const CCssParser& parser)
{
    // Sections and declarations come out in stored order, so the expected texts pin that order as
    // well. m_Names and m_Values run in parallel: index j in both belongs to one declaration.
    wxString text;
    const CArrayCCssSection& sections = parser.GetSections();
    for (size_t i = 0; i < sections.GetCount(); ++i)
    {
        const CCssSection& section = sections[i];
        text << (i ? "|" : "") << section.m_Selector << "{";
        for (size_t j = 0; j < section.m_Names.GetCount(); ++j)
            text << (j ? ";" : "") << section.m_Names[j] << "=" << section.m_Values[j];
        text << "}";
    }
    return text;
}

wxString ParseAndDump(const wxString& text, bool keepCase)
{
    CCssParser parser;
    // Has to be set before Parse, whose result depends on it: with false "#FF0000" is stored as
    // "#ff0000".
    parser.m_KeepCase = keepCase;
    // Parse must report success for damaged and empty sheets too; they merely yield fewer
    // sections.
    EXPECT_TRUE(parser.Parse(text));
    return Dump(parser);
}

CCssParser Parsed(const wxString& text)
{
    CCssParser parser;
    parser.Parse(text);
    return parser;
}
} // namespace

// A selector list gives one section per selector, each with its own copy of the declarations. A
// selector met again adds to its section, and a repeated name replaces the value in place: "a {
// color: red; margin: 0 }" followed by "A { color: blue }" gives a{color=blue;margin=0}, with
// color still first.
TEST(CssParser, ReadsRulesIntoSectionsPerSelector)
{
    struct
    {
        // Input text. Rules that are not closed, declarations without a name or a value and empty
        // selectors in a list are dropped, and reading goes on with what remains: "a, , b { x: 1
        // }" still gives two sections.
        const char* css;
        bool keepCase;
        // The result in Dump's form. Quotes around a font name are gone, and the address inside
        // url() keeps its capitals even where the rest of the text is lowered.
        const char* sections;
    } cases[] = {
        {"h1, h2 { color: #FF0000; }", false, "h1{color=#ff0000}|h2{color=#ff0000}"},
        {"h1, h2 { color: #FF0000; }", true, "h1{color=#FF0000}|h2{color=#FF0000}"},
        {"H1 { Color: Red }", true, "H1{Color=Red}"},
        {"div.box\n{\n  color: red;\n\tborder: 1px solid #000;\n}\n", false, "div.box{color=red;border=1px solid #000}"},
        {"a{color:red}", false, "a{color=red}"},
        {"h1,\r\nh2\r\n{ color: red }", false, "h1{color=red}|h2{color=red}"},
        {"a { color: red; margin: 0 }\nA { color: blue }", false, "a{color=blue;margin=0}"},
        {"a { font-family: 'Open Sans', Arial }", false, "a{font-family=open sans, arial}"},
        // The background shorthand is taken apart.
        {".x { background: #fff url(img/a.png) no-repeat left top }", false,
         ".x{background-color=#fff;background-image=url(img/a.png);background-repeat=no-repeat;"
         "background-position=left top}"},
        {".x { background: none }", false, ".x{background-image=none;background-color=transparent}"},
        {".x { background: red fixed }", false, ".x{background-attachment=fixed;background-position=red}"},
        // Comments.
        {"/*\na { color: red }\n*/\nb { color: blue }", false, "b{color=blue}"},
        {"a { color: red } /* x */", false, "a{color=red}"},
        {"a { color: red; // old: blue\n}", false, "a{color=red}"},
        {"/* see http://jqueryui.com */\na { color: red }", false, "a{color=red}"},
        {"/*\n * http://jqueryui.com/themeroller/ */ b { color: red }", false, "b{color=red}"},
        {"a /* one */ { /* two */ color: red /* three */ }", false, "a{color=red}"},
        // Addresses survive: "//" in url() is no comment, letter case and ";" inside it stay.
        {".x { background-image: url(http://Example.com/Images/BG.png) }", false,
         ".x{background-image=url(http://Example.com/Images/BG.png)}"},
        {".x { background: url(data:image/png;base64,iVBOR//w0KGgo=) Repeat-X }", false,
         ".x{background-image=url(data:image/png;base64,iVBOR//w0KGgo=);background-repeat=repeat-x}"},
        {".x { filter: progid:DXImageTransform.Microsoft.gradient(startColorstr=#80000000); }", false,
         ".x{filter=progid:dximagetransform.microsoft.gradient(startcolorstr=#80000000)}"},
        // At-rules are not understood: the inner rule joins the at-rule's text.
        {"@media screen {\n.a { color: red }\n}\n.b { color: blue }", false, "@media screen.a{color=red}|}.b{color=blue}"},
        // Damaged sheets give what can be read.
        {"", false, ""},
        {"{}", false, ""},
        {"a {", false, ""},
        {"a { color: red", false, ""},
        {"a { color }", false, ""},
        {"a { : red; color: ; ;; }", false, ""},
        {"a { x: 1 } }", false, "a{x=1}"},
        {"/* never closed\na { color: red }", false, ""},
        {"a, , b { x: 1 }", false, "a{x=1}|b{x=1}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAndDump(c.css, c.keepCase), c.sections) << c.css;
}

// A line ends at a line feed, a carriage return or both: a sheet saved with
// any of them reads the same, also where a line comment or a comment over
// several lines depends on where lines end.
TEST(CssParser, EveryKindOfLineEndEndsALine)
{
    // The sheet opens with a line comment on purpose: if a lone carriage return did not end a
    // line, that comment would swallow the whole sheet. ".ignored" follows a closing brace on the
    // same line and is dropped, and ".d" lies inside a comment that spans lines.
    const std::string sheet = "// a theme\n"
                              ".a { color: red } /* one */ .ignored { x: 1 }\n"
                              ".b,\n.c\n{\n  color: blue; // was green\n  border: 1px solid #000;\n}\n"
                              "/* open\n .d { color: gray }\n still open */ .e { color: white } /* again\n*/\n"
                              ".f { /* a */ color: /* b */ black /* c */ }\n"
                              "/* only */\n.g {\n/* inside\n*/ margin: 0 }\n";
    const char* expected = ".a{color=red}|.b{color=blue;border=1px solid #000}|.c{color=blue;border=1px solid "
                           "#000}|.e{color=white}|.f{color=black}|.g{margin=0}";
    for (const char* lineEnd : {"\n", "\r\n", "\r"})
    {
        std::string text;
        // Writes the sheet again with each line feed replaced by the line end under test.
        for (char c : sheet)
            text += c == '\n' ? std::string(lineEnd) : std::string(1, c);
        // The message gives the first character's code and the length, because "\r\n" and "\r"
        // both begin with 13 and differ only in length, 2 against 1.
        EXPECT_EQ(ParseAndDump(wxString::FromUTF8(text), false), expected) << "line end " << int(lineEnd[0])
                                                                           << " " << std::strlen(lineEnd);
    }
}

// Every comment of a long line is removed: the first rule of the line counts
// (text after a closing brace on the same line is dropped), however many
// comments follow, and a comment left open runs into the next line.
TEST(CssParser, LongLineWithACommentAfterEveryRule)
{
    std::string line;
    // Selector and colour both carry the rule's number, so a wrong result shows which of the 2000
    // rules was taken.
    for (int i = 0; i < 2000; ++i)
        line += ".r" + std::to_string(i) + " { color: #" + std::to_string(100000 + i) + " } /* rule " +
                std::to_string(i) + " */ ";
    EXPECT_EQ(ParseAndDump(wxString::FromUTF8(line + "\n.next { x: 1 }"), false), ".r0{color=#100000}|.next{x=1}");
    // The open comment hides ".lost" on the next line. The selector text before and after it is
    // joined without a blank, hence "ab".
    EXPECT_EQ(ParseAndDump(wxString::FromUTF8("a /* x */ /* y */ /* z\n.lost { x: 1 }\n*/ b { x: 2 }"), false),
              "ab{x=2}");
}

TEST(CssParser, SetValueMatchesSelectorIgnoringCaseAndNameExactly)
{
    CCssParser parser;
    // Keeps ".Box" as written, so that the dump shows which spelling survives.
    parser.m_KeepCase = true;
    parser.Parse(".Box { color: red }");
    EXPECT_TRUE(parser.SetValue(".box", "color", "blue"));
    // The selector finds ".Box" whatever its case, but "Color" is another name than "color" and is
    // added beside it. An unknown selector, as in the next call, gets a new section.
    EXPECT_TRUE(parser.SetValue(".BOX", "Color", "green"));
    EXPECT_TRUE(parser.SetValue("#new", "left", "10px"));
    EXPECT_EQ(Dump(parser), ".Box{color=blue;Color=green}|#new{left=10px}");

    EXPECT_TRUE(parser.HasSection(".bOx"));
    EXPECT_FALSE(parser.HasSection(".other"));
    EXPECT_EQ(parser.GetValue(".BOX", "Color"), "green");
    // An unknown name and an unknown selector both read as an empty text; HasSection tells the two
    // apart.
    EXPECT_EQ(parser.GetValue(".box", "COLOR"), "");
    EXPECT_EQ(parser.GetValue(".other", "color"), "");

    // Blanks around names and values are trimmed, and the last declaration needs no semicolon.
    parser.SplitAndAdd("#element", "left: 12px; top:5px;width : 100px;height:auto");
    EXPECT_EQ(parser.GetValue("#element", "left"), "12px");
    EXPECT_EQ(parser.GetValue("#element", "top"), "5px");
    EXPECT_EQ(parser.GetValue("#element", "width"), "100px");
    EXPECT_EQ(parser.GetValue("#element", "height"), "auto");
}

TEST(CssParser, BorderGetters)
{
    struct
    {
        const char* declarations;
        // The whole number at the start of the width: "1.5em" gives 1 and "4pt" gives 4, with the
        // unit ignored. A keyword such as "thin", or a number too large for an int, gives 0.
        int width;
        // Index into the style names listed in the next test. 3, solid, is also the answer when no
        // style is given or the word is unknown, as with "wavy".
        int style;
        const char* colour; // "" for an invalid colour
    } cases[] = {
        {"border: 2px solid #000", 2, 3, "#000000"},
        {"color: red", 0, 3, ""},
        {"border-width: 1.5em; border-style: dotted; border-color: #AABBCC", 1, 1, "#AABBCC"},
        {"border-width: thin", 0, 3, ""},
        {"border-width: -3px", -3, 3, ""},
        {"border-width: 99999999999px", 0, 3, ""},
        {"border: 4pt dashed", 4, 2, ""},
        {"border: none", 0, 3, ""},
        {"border: 1px wavy red", 1, 3, "#FF0000"},
        {"border: 1px outset rgb(1, 2, 3)", 1, 8, ""},
        {"border-style: DOUBLE", 0, 4, ""},
    };
    for (const auto& c : cases)
    {
        CCssParser parser;
        // The values keep their capitals, so "DOUBLE" gives 4 only if GetBorderStyle itself
        // ignores case.
        parser.m_KeepCase = true;
        parser.SplitAndAdd(".s", c.declarations);
        EXPECT_EQ(parser.GetBorderWidth(".s"), c.width) << c.declarations;
        EXPECT_EQ(parser.GetBorderStyle(".s"), c.style) << c.declarations;
        const wxColour colour = parser.GetBorderColor(".s");
        if (*c.colour)
        {
            // Fatal, so that no text is asked of an invalid colour on the next line.
            ASSERT_TRUE(colour.IsOk()) << c.declarations;
            EXPECT_EQ(colour.GetAsString(wxC2S_HTML_SYNTAX), c.colour) << c.declarations;
        }
        else
            EXPECT_FALSE(colour.IsOk()) << c.declarations;
    }
    EXPECT_FALSE(CCssParser().GetBorderColor(".none").IsOk());
}

TEST(CssParser, BorderStyleKeywordsMapBothWays)
{
    // The position in this list is the number that GetBorderStyle returns and GetStyleName takes:
    // "double" is 4 both ways. Reordering one side alone would change the style of borders.
    const char* const names[] = {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"};
    for (int index = 0; index < 9; ++index)
    {
        EXPECT_EQ(CBorder::GetStyleName(index), names[index]);
        CCssParser parser;
        parser.SplitAndAdd("a", wxString("border-style: ") + names[index]);
        EXPECT_EQ(parser.GetBorderStyle("a"), index) << names[index];
    }
    // Indexes just outside the list on both sides give the name of index 0.
    EXPECT_EQ(CBorder::GetStyleName(9), "none");
    EXPECT_EQ(CBorder::GetStyleName(-1), "none");
}

TEST(CssParser, ColourGetters)
{
    CCssParser parser = Parsed(".a { color: #FF0000; background-color: rgb(0, 128, 255) }\n"
                               ".b { color: blue; background-color: transparent }\n"
                               ".c { color: notacolour }");
    EXPECT_EQ(parser.GetColor(".a"), wxColour(255, 0, 0));
    EXPECT_EQ(parser.GetBackgroundColor(".a"), wxColour(0, 128, 255));
    EXPECT_EQ(parser.GetColor(".b"), wxColour(0, 0, 255));
    // "transparent", an unknown colour name and a missing section all come back as an invalid
    // colour, so callers must test IsOk before they use the result.
    EXPECT_FALSE(parser.GetBackgroundColor(".b").IsOk());
    EXPECT_FALSE(parser.GetColor(".c").IsOk());
    EXPECT_FALSE(parser.GetColor(".missing").IsOk());
}

TEST(CssParser, BackgroundRepeatAndAlignment)
{
    // Repeat counts repeat, repeat-x, repeat-y and no-repeat from 0 to 3. The alignments count
    // left, center, right and top, center, bottom from 0 to 2. A single "center" sets both
    // directions; percentages and a position of three words fall back to 0. The last case shows
    // that SplitAndAdd takes the background shorthand apart as well.
    struct
    {
        const char* declarations;
        int repeat;
        int horizontal;
        int vertical;
    } cases[] = {
        {"background-repeat: repeat", 0, 0, 0},
        {"background-repeat: repeat-x", 1, 0, 0},
        {"background-repeat: repeat-y", 2, 0, 0},
        {"background-repeat: no-repeat; background-position: center", 3, 1, 1},
        {"background-position: right bottom", 0, 2, 2},
        {"background-position: 50% 50%", 0, 0, 0},
        {"background-position: center center left", 0, 0, 0},
        {"background: url(x.png) no-repeat right top", 3, 2, 0},
    };
    for (const auto& c : cases)
    {
        CCssParser parser;
        parser.SplitAndAdd(".s", c.declarations);
        EXPECT_EQ(parser.GetBackgroundRepeat(".s"), c.repeat) << c.declarations;
        EXPECT_EQ(parser.GetBackgroundHorizontalAlignment(".s"), c.horizontal) << c.declarations;
        EXPECT_EQ(parser.GetBackgroundVerticalAlignment(".s"), c.vertical) << c.declarations;
    }
    CCssParser parser;
    parser.SplitAndAdd(".p", "background-position: left top");
    // The flag chooses the word: true for the horizontal one, false for the vertical one.
    EXPECT_EQ(parser.GetBackgroundPosition(".p", true), "left");
    EXPECT_EQ(parser.GetBackgroundPosition(".p", false), "top");
    EXPECT_EQ(parser.GetBackgroundPosition(".none", true), "");
}

TEST(CssParser, LoadResolvesBackgroundImagesAgainstTheSheetsFolder)
{
    CTempDir dir;
    const wxString folder = dir.File("themes/base");
    // The folder is two levels deep, and the full flag creates "themes" along with "base".
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString path = folder + "/jquery.ui.theme.css";
    // One rule for each kind of address: relative, quoted with a blank and capitals, with a
    // backslash, on the web, as embedded data, and the keyword none.
    const std::string sheet =
        "/*!\n * jQuery UI CSS Framework\n * http://jqueryui.com\n */\n"
        ".ui-widget-content { border: 1px solid #aaaaaa; background: #ffffff url(images/ui-bg_flat_75_ffffff_40x100.png) "
        "50% 50% repeat-x; color: #222222; }\n"
        ".quoted { background-image: url(\"images/Mixed Case.PNG\") }\n"
        ".backslash { background-image: url(images\\bg.png) }\n"
        ".web { background-image: url(\"http://example.com/a//b.png\") }\n"
        ".data { background-image: url(data:image/gif;base64,R0lGOD//lhAQ==) }\n"
        ".none { background-image: none }\n";
    ASSERT_TRUE(WriteFileBytes(path, std::vector<unsigned char>(sheet.begin(), sheet.end())));

    CCssParser parser;
    ASSERT_TRUE(parser.Load(path));
    // The stored folder ends with a slash, so a relative address can be appended directly.
    EXPECT_EQ(parser.GetBaseFolder(), folder + "/");
    EXPECT_EQ(parser.GetBackgroundImage(".ui-widget-content"), folder + "/images/ui-bg_flat_75_ffffff_40x100.png");
    EXPECT_EQ(parser.GetBackgroundColor(".ui-widget-content"), wxColour(255, 255, 255));
    EXPECT_EQ(parser.GetBorderColor(".ui-widget-content"), wxColour(0xAA, 0xAA, 0xAA));
    // repeat-x is recognised although it stands after the position in the shorthand.
    EXPECT_EQ(parser.GetBackgroundRepeat(".ui-widget-content"), 1);
    EXPECT_EQ(parser.GetBackgroundImage(".quoted"), folder + "/images/Mixed Case.PNG");
    // The backslash of the address becomes a slash in the resolved path.
    EXPECT_EQ(parser.GetBackgroundImage(".backslash"), folder + "/images/bg.png");
    // Only relative addresses get the folder in front. A web address, embedded data and "none"
    // must come back unchanged, or the result would name a file that does not exist.
    EXPECT_EQ(parser.GetBackgroundImage(".web"), "http://example.com/a//b.png");
    EXPECT_EQ(parser.GetBackgroundImage(".data"), "data:image/gif;base64,R0lGOD//lhAQ==");
    EXPECT_EQ(parser.GetBackgroundImage(".none"), "none");
    EXPECT_EQ(parser.GetBackgroundImage(".missing"), "");

    // Parsed text has no folder: relative addresses stay relative.
    CCssParser page = Parsed("#logo { background-image: url('img/logo.png') }");
    EXPECT_EQ(page.GetBackgroundImage("#logo"), "img/logo.png");
}

TEST(CssParser, LoadDetectsEncodingAndRefusesMissingFiles)
{
    CTempDir dir;
    // UTF-16 with its byte order mark, low byte first. The length must be given because the text
    // contains zero bytes, at which a plain C string would end: 2 bytes of mark and 12 characters
    // of 2 bytes make 26. The literal is split after the mark because "a" is a hex digit and would
    // otherwise be read as part of the escape.
    const std::string utf16("\xFF\xFE" "a\0{\0c\0o\0l\0o\0r\0:\0r\0e\0d\0}\0", 26);
    ASSERT_TRUE(WriteFileBytes(dir.File("utf16.css"), std::vector<unsigned char>(utf16.begin(), utf16.end())));

    CCssParser parser;
    ASSERT_TRUE(parser.Load(dir.File("utf16.css")));
    EXPECT_EQ(parser.GetValue("a", "color"), "red");

    CCssParser missing;
    EXPECT_FALSE(missing.Load(dir.File("none.css")));
    EXPECT_FALSE(missing.Load(""));
    // A folder is refused just like a missing file or an empty path.
    EXPECT_FALSE(missing.Load(dir.Path()));
    // Failed loads leave the parser as it was created, without sections and without a folder.
    EXPECT_EQ(missing.GetSections().GetCount(), 0u);
    EXPECT_EQ(missing.GetBaseFolder(), "");
}

TEST(CssParser, SectionArrayOwnsCopies)
{
    CArrayCCssSection sections;
    CCssSection section;
    section.m_Selector = "a";
    // Adds three copies of the section, so the change to the selector below must not reach them.
    sections.Add(section, 3);
    section.m_Selector = "changed";
    ASSERT_EQ(sections.GetCount(), 3u);
    EXPECT_EQ(sections[2].m_Selector, "a");

    // Holds one section before the assignment, to show that assigning replaces the contents and
    // does not append: the count becomes 3, not 4.
    CArrayCCssSection copy;
    copy.Add(section);
    copy = sections;
    EXPECT_EQ(copy.GetCount(), 3u);
    copy[0].m_Selector = "b";
    // The assigned array has sections of its own, so renaming one leaves the source alone.
    EXPECT_EQ(sections[0].m_Selector, "a");

    // A count that runs past the end is cut: of three sections, the two from index 1 on go. An
    // index past the end, as in the next removal, changes nothing.
    copy.RemoveAt(1, 5);
    EXPECT_EQ(copy.GetCount(), 1u);
    copy.RemoveAt(7);
    EXPECT_EQ(copy.GetCount(), 1u);
    copy.DoEmpty();
    EXPECT_TRUE(copy.IsEmpty());
}
