// The rules behind the motion editors, without their windows: the events
// each kind offers, the rows each action shows, transform values split and
// joined, scale and length fields, max-width text, animation names, where a
// key frame goes, and the animation library's file.
#include "tests/app/AppTestHelpers.h"
#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "core/XmlDocument.h"
#include "dialogs/AddAnimationKeyFramesDlg.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/AddEventDlg.h"
#include "dialogs/CssValuePanel.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/EventsDlg.h"
#include "model/AnimationKeyFrames.h"
#include "model/AnimationLibraryFile.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// Starts from the common events and lets AddEventNames change the list in place. That call can
// also replace the list, as it does for tool 16019, whose result has no "onclick".
wxArrayString EventsFor(int toolType, int docType)
{
    wxArrayString names = CAddEventDlg::GetCommonEvents();
    CEventsDlg::AddEventNames(toolType, docType, names);
    return names;
}

// Counts exact, case-sensitive matches, so a caller can tell a missing name (0) from one added
// twice (2).
int Count(const wxArrayString& names, const wxString& name)
{
    int n = 0;
    for (const wxString& s : names)
        n += s == name;
    return n;
}

// Opened in binary mode so that the "\r\n" line ends reach the comparison unchanged on every
// platform. A file that cannot be opened gives an empty string.
wxString ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Builds a library entry with just the given frames in the given order; neither sorting nor
// clamping happens here. The list is emptied first so that no frame from the constructor can
// remain. Texts are taken as UTF-8 because some cases hold characters such as "ü" and "€".
CAnimationKeyFrames Entry(const wxString& name, std::initializer_list<std::tuple<int, const char*, const char*>> frames)
{
    CAnimationKeyFrames entry;
    entry.m_strName = name;
    entry.m_arrKeyFrames.DoEmpty();
    for (const auto& [position, property, value] : frames)
    {
        CAnimationKeyFrame frame;
        frame.m_nPosition = position;
        frame.m_strProperty = wxString::FromUTF8(property);
        frame.m_strValue = wxString::FromUTF8(value);
        entry.m_arrKeyFrames.Add(frame);
    }
    return entry;
}

// Turns a library into text, one line per entry, so that whole libraries can be compared at once
// and a failure shows both. An entry without frames gives "dup:" and a line end, and an empty
// library gives an empty string.
wxString Describe(const CArrayAnimationKeyFrames& library)
{
    wxString out;
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        out << library[i].m_strName << ":";
        for (size_t k = 0; k < library[i].m_arrKeyFrames.GetCount(); ++k)
        {
            const CAnimationKeyFrame& f = library[i].m_arrKeyFrames[k];
            out << " [" << f.m_nPosition << "|" << f.m_strProperty << "|" << f.m_strValue << "]";
        }
        out << "\n";
    }
    return out;
}
} // namespace

TEST(MotionTables, EventsFollowTheKindAndTheDocumentType)
{
    // The same tool type appears with different document types to show what the type adds: 16005
    // has 32 events in document type 3 but 16 in type 0. The first and last names also pin the
    // order in which the groups are appended.
    struct Case
    {
        int toolType, docType;
        size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {16000, 3, 44, "onclick", "onundo"},        // the page of an HTML 5 document
        {16000, 1, 15, "onclick", "onunload"},      // any other document type
        {16005, 3, 32, "onclick", "oninvalid"},     // edit box, layer, shape
        {16005, 0, 16, "onclick", "onchange"},
        {16007, 3, 30, "onclick", "oninvalid"},     // check box
        {16008, 1, 15, "onclick", "onchange"},      // radio button
        {16009, 1, 16, "onclick", "onchange"},      // lists
        {16010, 3, 27, "onclick", "onfocus"},       // buttons: no HTML 5 tail
        {16011, 3, 30, "onclick", "onforminput"},   // form
        {16019, 3, 23, "onabort", "onwaiting"},     // media replace everything
        {16084, 1, 25, "activate [01]", "activate [25]"},
        {16108, 3, 1, "ontimer", "ontimer"},
        {16003, 1, 14, "onclick", "onfocus"},       // image on a page that is not HTML 5
        {12345, 3, 27, "onclick", "onfocus"},       // unknown kinds get the plain set
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format("tool %d, document %d", c.toolType, c.docType));
        const wxArrayString names = EventsFor(c.toolType, c.docType);
        // This must stop the test on a mismatch, because front() and back() below need a list that
        // is not empty.
        ASSERT_EQ(names.size(), c.count);
        EXPECT_EQ(names.front(), c.first);
        EXPECT_EQ(names.back(), c.last);
        // The common events and the additions of a kind could overlap, so every name is checked to
        // occur once.
        for (const wxString& name : names)
            EXPECT_EQ(Count(names, name), 1) << name;
    }
    // Guards the spelling of one event: "onbeforeunload" is offered, the similar "onbeforeonload"
    // is not.
    const wxArrayString page = EventsFor(16000, 3);
    EXPECT_EQ(Count(page, "onbeforeunload"), 1);
    EXPECT_EQ(Count(page, "onbeforeonload"), 0);
    EXPECT_EQ(Count(EventsFor(16019, 3), "onclick"), 0);
}

TEST(MotionTables, EachActionShowsItsOwnRows)
{
    using R = CAddEventDlg;
    // The rows are bit flags joined with "|". The comparison is for equality, so a row too many
    // fails as well as a missing one.
    const int effect = R::RowEffect | R::RowLength | R::RowEasing;
    // The index is the action's number, in step with lpszActions, so a new action in the middle
    // shifts every later entry. Action 10, for instance, shows only the style row, while 18 shows
    // style, length and easing.
    const int expected[21] = {0, 0, R::RowMove, R::RowFile, R::RowScript, 0, 0, 0, 0, 0, R::RowStyle, effect, effect,
                              R::RowAnimatePosition | R::RowAnimateSize | R::RowAnimateOpacity | R::RowAngle,
                              R::RowAngle, 0, 0, effect, R::RowStyle | R::RowLength | R::RowEasing, 0, 0};
    for (int action = 0; action < 21; ++action)
        EXPECT_EQ(CAddEventDlg::GetActionRows(action), expected[action]) << lpszActions[action];
    // 21 is the first number past the table and -4 lies before it; both show no rows.
    EXPECT_EQ(CAddEventDlg::GetActionRows(21), 0);
    EXPECT_EQ(CAddEventDlg::GetActionRows(-4), 0);
    // An empty target and the list's "(None)" entry mean the same, while any real object name does
    // not.
    EXPECT_TRUE(CAddEventDlg::IsNone(""));
    EXPECT_TRUE(CAddEventDlg::IsNone("(None)"));
    EXPECT_FALSE(CAddEventDlg::IsNone("Layer1"));
}

// Runs each stored value through ParseTransform and Compose, which must agree on the order and
// number of fields: seven for a transform, ten for a 3D one.
TEST(MotionTables, TransformValuesSplitAndJoin)
{
    // Whole-number fields are cut or zeroed, text fields are kept or left blank.
    // "12.7,1,1,abc,-5,1em,2%" gives 12 for the first field and 0 for "abc", but keeps "1em" and
    // "2%". "45" alone becomes "45,,,0,0,,", and fields past the last one are dropped, so nine
    // numbers come back as seven.
    struct Case
    {
        CCssValuePanel::Kind kind;
        const char* stored;
        const char* written;
    } cases[] = {
        {CCssValuePanel::KindTransform, "45,2,2,10,0,5px,0", "45,2,2,10,0,5px,0"},
        {CCssValuePanel::KindTransform, "45", "45,,,0,0,,"},
        {CCssValuePanel::KindTransform, "30,2,2", "30,2,2,0,0,,"},
        {CCssValuePanel::KindTransform, "12.7,1,1,abc,-5,1em,2%", "12,1,1,0,-5,1em,2%"},
        {CCssValuePanel::KindTransform, "1,2,3,4,5,6,7,8,9", "1,2,3,4,5,6,7"},
        {CCssValuePanel::KindTransform3D, "0,180,0,1.0,1.0,1.0,0,0,0,400px", "0,180,0,1.0,1.0,1.0,0,0,0,400px"},
        {CCssValuePanel::KindTransform3D, "10,20", "10,20,0,,,,,,,"},
        {CCssValuePanel::KindTransform3D, "1,2,3,4,5,6,7,8,9,10,11", "1,2,3,4,5,6,7,8,9,10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // A new panel for each case keeps fields of an earlier value from filling the gaps of a
        // shorter one.
        CCssValuePanel panel(CCssValuePanel::TransitionVariant);
        panel.ParseTransform(c.kind, c.stored);
        EXPECT_EQ(panel.Compose(c.kind, wxColour()), c.written);
    }
    // Defaults, both kinds.
    CCssValuePanel fresh(CCssValuePanel::KeyFrameVariant);
    // Without ParseTransform the panel composes its starting values. These have scales of "1.0",
    // unlike a parsed value that lacks its scales, where they stay blank.
    EXPECT_EQ(fresh.Compose(CCssValuePanel::KindTransform, wxColour()), "0,1.0,1.0,0,0,0,0");
    // The closing comma belongs to the result: the tenth field is empty by default but still
    // counted.
    EXPECT_EQ(fresh.Compose(CCssValuePanel::KindTransform3D, wxColour()), "0,0,0,1.0,1.0,1.0,0,0,0,");
    // A colour is written upper-case; no colour at all is the picker's white.
    EXPECT_EQ(fresh.Compose(CCssValuePanel::KindColour, wxColour(0xab, 0x0c, 0xde)), "#AB0CDE");
    EXPECT_EQ(fresh.Compose(CCssValuePanel::KindColour, wxColour()), "#FFFFFF");
    // A plain property passes m_Value through as it is; the colour argument plays no part.
    fresh.m_Value = "12px";
    EXPECT_EQ(fresh.Compose(CCssValuePanel::KindPlain, wxColour()), "12px");

    // The kind follows from the exact property name, case included: "color" is a colour but
    // "Color" is plain. "transform-origin" is plain too, although it begins with "transform".
    struct KindCase
    {
        const char* property;
        CCssValuePanel::Kind kind;
    } kinds[] = {{"all", CCssValuePanel::KindAll},           {"transform", CCssValuePanel::KindTransform},
                 {"transform-3d", CCssValuePanel::KindTransform3D}, {"border-top-color", CCssValuePanel::KindColour},
                 {"color", CCssValuePanel::KindColour},       {"Color", CCssValuePanel::KindPlain},
                 {"transform-origin", CCssValuePanel::KindPlain}, {"Transform", CCssValuePanel::KindPlain}};
    for (const KindCase& k : kinds)
        EXPECT_EQ(CCssValuePanel::GetKind(k.property), k.kind) << k.property;

    const wxArrayString& transition = CCssValuePanel::GetProperties(CCssValuePanel::TransitionVariant);
    const wxArrayString& keyFrame = CCssValuePanel::GetProperties(CCssValuePanel::KeyFrameVariant);
    // The lengths are asserted before the fixed indexes below are used. Both lists have 55 entries
    // but differ in content: "transform-origin" is offered for key frames and not for transitions.
    ASSERT_EQ(transition.size(), 55u);
    ASSERT_EQ(keyFrame.size(), 55u);
    EXPECT_EQ(transition[0], "all");
    EXPECT_EQ(keyFrame[0], "background-color");
    EXPECT_EQ(keyFrame[49], "transform-origin");
    EXPECT_EQ(transition.Index("transform-origin"), wxNOT_FOUND);
    // Ties the editor's list to the library file's rule. The reader drops a key frame whose
    // property it does not accept, so a property offered here but refused there would be lost on
    // the next load.
    for (const wxString& name : keyFrame)
        EXPECT_TRUE(CAnimationLibraryFile::IsValidProperty(name)) << name;
}

// A stored transform is a comma-separated list, so a comma left inside one field would push all
// later fields along by one.
TEST(MotionTables, ScaleAndLengthFieldsCannotShiftTheirNeighbours)
{
    // A single comma is taken as a decimal point and outer blanks are trimmed, so "1,5" is stored
    // as "1.5" and " 2 " as "2". A second comma, a unit or a lone comma is refused. Blank is
    // accepted and stays blank.
    struct Scale
    {
        const char* typed;
        bool ok;
        const char* stored;
    } scales[] = {{"1,5", true, "1.5"}, {"1.5", true, "1.5"}, {" 2 ", true, "2"}, {"-0,25", true, "-0.25"},
                  {"", true, ""},       {"1,5,2", false, ""},  {"abc", false, ""}, {"1.5px", false, ""},
                  {",", false, ""}};
    for (const Scale& s : scales)
    {
        // NormaliseScale rewrites its argument, so it gets a copy; the result is compared only
        // when the text was accepted.
        wxString text = s.typed;
        EXPECT_EQ(CCssValuePanel::NormaliseScale(text), s.ok) << s.typed;
        if (s.ok)
        {
            EXPECT_EQ(text, s.stored) << s.typed;
        }
    }
    // A length is a number with an optional unit directly after it, or nothing at all. "px" lacks
    // the number, "10 px" has a blank between, and "calc(1px,2px)" would bring in a comma.
    struct Length
    {
        const char* typed;
        bool ok;
    } lengths[] = {{"10px", true}, {"-5", true},    {"2.5em", true}, {"50%", true},     {"", true},
                   {"1,5", false}, {"px", false},   {"10 px", false}, {"calc(1px,2px)", false}, {"5%%", false}};
    for (const Length& l : lengths)
        EXPECT_EQ(CCssValuePanel::IsLength(l.typed), l.ok) << l.typed;
}

TEST(MotionTables, MaxWidthIsAWholeNumberInRange)
{
    // Stays in force for the whole test, so that "1,5" is parsed where the comma is the decimal
    // sign. It still gives 1, the leading whole number.
    testutil::CDecimalCommaLocale comma;
    struct Case
    {
        const char* text;
        bool ok;
        int width;
    } cases[] = {{"320", true, 320},  {"800px", true, 800}, {" 1100", true, 1100}, {"10000", true, 10000},
                 {"1", true, 1},      {"1,5", true, 1},     {"10001", false, 0},   {"0", false, 0},
                 {"-5", false, 0},    {"abc", false, 0},    {"", false, 0},        {"99999999999999999999", false, 0}};
    for (const Case& c : cases)
    {
        // Starts at a value no case expects, so an accepted text that leaves the width unset is
        // noticed. The accepted range is 1 to 10000, and a number of twenty digits is refused
        // instead of wrapping round into that range.
        int width = -1;
        EXPECT_EQ(CAddBreakPointDlg::ParseMaxWidth(c.text, width), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(width, c.width) << c.text;
        }
    }
    // Number to name: 0, 1 and 2 have names, any other number such as 7 gives an empty string.
    EXPECT_EQ(GetOrientation(0), "none");
    EXPECT_EQ(GetOrientation(1), "landscape");
    EXPECT_EQ(GetOrientation(2), "portrait");
    EXPECT_EQ(GetOrientation(7), "");
    // Name to number compares exactly and falls back to 0, so "Landscape" with a capital counts
    // the same as "none".
    EXPECT_EQ(GetOrientation(wxString("landscape")), 1);
    EXPECT_EQ(GetOrientation(wxString("portrait")), 2);
    EXPECT_EQ(GetOrientation(wxString("Landscape")), 0);
    EXPECT_EQ(GetOrientation(wxString("none")), 0);
}

TEST(MotionTables, AnimationNamesAreNormalisedToIdentifiers)
{
    // Normalising replaces blanks with "-" and dots, quotes and angle brackets with "_", but it
    // does not repair everything. Braces, a colon or a leading digit stay in the text, and the
    // validity check then refuses the name.
    struct Case
    {
        const char* typed;
        const char* normalised;
        bool valid;
    } cases[] = {{"my fade.new", "my-fade_new", true},   {"Copy of slide", "Copy-of-slide", true},
                 {"fade", "fade", true},                 {"", "", false},
                 {"3d-spin", "3d-spin", false},          {"-9", "-9", false},
                 {"a{b}", "a{b}", false},                {"x:y", "x:y", false},
                 {"ümlaut", "ümlaut", true},             {"_private", "_private", true},
                 {"a\"b<c>", "a_b_c_", true}};
    for (const Case& c : cases)
    {
        const wxString name = CAnimationLibraryFile::NormaliseName(wxString::FromUTF8(c.typed));
        EXPECT_EQ(name, wxString::FromUTF8(c.normalised)) << c.typed;
        // Validity is asked of the normalised name, as the two functions are meant to work in
        // sequence: "a\"b<c>" passes because it has become "a_b_c_" by then.
        EXPECT_EQ(CAnimationLibraryFile::IsValidName(name), c.valid) << c.typed;
    }
    // A value must not end its own declaration or the style element around it. A semicolon is
    // accepted within quotes, as in "\"a;b\"", but not outside them, and a quote or bracket left
    // open is refused because it would swallow the text that follows.
    struct Value
    {
        const char* value;
        bool valid;
    } values[] = {{"url(\"a.png\")", true},  {"'Times New Roman'", true}, {"rgba(0, 0, 0, 0.5)", true},
                  {"0}</style><script>", false}, {"1px; color: red", false}, {"\"a;b\"", true},
                  {"\"unclosed", false},     {"a<b", false},              {"x(", false}};
    for (const Value& v : values)
        EXPECT_EQ(CAnimationLibraryFile::IsValidValue(v.value), v.valid) << v.value;
}

TEST(MotionTables, KeyFramesGoAfterTheLastSmallerPosition)
{
    // The search looks for the last smaller position, even in unsorted rows: with {100, 0} and 50
    // that is the 0 at index 1, so the new row goes to 2. An equal position is not smaller, so 100
    // goes in front of the existing 100, at index 2. With no smaller row, or no rows, the index is
    // 0.
    struct Case
    {
        std::vector<int> rows;
        int position;
        int index;
    } cases[] = {{{}, 50, 0},           {{0}, 100, 1},        {{0, 100}, 50, 1}, {{0, 50, 100}, 50, 1},
                 {{100, 0}, 50, 2},     {{0, 50, 100}, 0, 0}, {{0, 50, 100}, 100, 2}, {{10, 20}, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CAddAnimationKeyFramesDlg::KeyFrameInsertIndex(c.rows, c.position), c.index) << c.position;
}

TEST(MotionTables, TheLibraryFileIsWrittenAndReadBackEqual)
{
    // The round trip runs under a decimal-comma locale, where number formatting that follows the
    // locale would change the file.
    testutil::CDecimalCommaLocale comma;
    testutil::CTempDir dir;

    // An empty library: the declaration and the root.
    CArrayAnimationKeyFrames empty;
    EXPECT_EQ(CAnimationLibraryFile::Generate(empty),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<animations>\r\n</animations>\r\n");

    // One entry: nine lines, tab-indented, attributes in order, a blank before ">".
    CArrayAnimationKeyFrames fade;
    fade.Add(Entry("fade", {{0, "opacity", "0"}, {100, "opacity", "1"}}));
    // Compared as one string because the layout itself is fixed: a change in indentation,
    // attribute order or line ends fails here.
    EXPECT_EQ(CAnimationLibraryFile::Generate(fade),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<animations>\r\n"
              "\t<animation name=\"fade\" >\r\n"
              "\t\t<keyframe position=\"0\" property=\"opacity\" value=\"0\" >\r\n"
              "\t\t</keyframe>\r\n"
              "\t\t<keyframe position=\"100\" property=\"opacity\" value=\"1\" >\r\n"
              "\t\t</keyframe>\r\n"
              "\t</animation>\r\n"
              "</animations>\r\n");

    // Characters that would break the file or vanish in it come back.
    CArrayAnimationKeyFrames library;
    // Positions are out of order on purpose: the file keeps the order of the entries' frames and
    // does not sort them. "0.5" and "0,25" show that values are kept as text and not read as
    // numbers.
    library.Add(Entry("fade", {{100, "opacity", "0.5"}, {0, "opacity", "0"}, {50, "opacity", "0,25"}}));
    // XML gives quotes and "&" a meaning of their own and reads a raw tab or line break within an
    // attribute as a space, so these values survive only if they are escaped on writing.
    library.Add(Entry("quoted", {{0, "background-image", "url(\"a&b.png\")"},
                                 {100, "font-family", "'A\tB'\r\n\"C\""},
                                 {50, "content", "\"1 > 0 & ümlaut €\""}}));
    // An entry without key frames is still written and read back, not skipped.
    library.Add(Entry("empty", {}));
    const wxString path = dir.File("animations.dat");
    wxString error;
    ASSERT_TRUE(CAnimationLibraryFile::Write(path, library, &error)) << error;
    const wxString text = ReadFile(path);
    EXPECT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    CArrayAnimationKeyFrames read;
    ASSERT_TRUE(CAnimationLibraryFile::Load(path, read));
    // Compares names, positions, properties, values and their order at once, through the text
    // form.
    EXPECT_EQ(Describe(read), Describe(library));
    // Written again, the same bytes.
    EXPECT_EQ(CAnimationLibraryFile::Generate(read), text);

    // A failed write reports it and leaves the old file.
    EXPECT_FALSE(CAnimationLibraryFile::Write(dir.File("missing/animations.dat"), library, &error));
    // The folder "missing" does not exist, so the file cannot be created, and the caller must be
    // given a message to show.
    EXPECT_FALSE(error.empty());
}

TEST(MotionTables, AHostileLibraryIsReadSafely)
{
    // Bad parts are dropped one by one and the rest is kept. Positions are clamped, 150 to 100 and
    // -3 to 0. "DUP" adds no second entry beside "dup", and "2bad" is no valid name. Of the four
    // frames in "ok" only the last stays: "Opacity" has the wrong case, and the next two values
    // would end the declaration or the style element. The root's name does not matter.
    struct Case
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"garbage \x01\x02 <<<>>> &&&", ""},
        {"<animations><animation name=\"a\"><keyframe position=\"150\" property=\"opacity\" value=\"1\"/>"
         "<keyframe position=\"-3\" property=\"opacity\" value=\"0\"/></animation></animations>",
         "a: [100|opacity|1] [0|opacity|0]\n"},
        {"<x><animation name=\"dup\"/><ANIMATION NAME=\"DUP\"/><animation name=\"2bad\"/>"
         "<animation name=\"ok\"><keyframe position=\"0\" property=\"Opacity\" value=\"1\"/>"
         "<keyframe position=\"0\" property=\"color\" value=\"red;}body{x:y\"/>"
         "<keyframe position=\"0\" property=\"color\" value=\"&lt;/style&gt;\"/>"
         "<keyframe position=\"7\" property=\"color\" value=\"#FF0000\"/></animation></x>",
         "dup:\nok: [7|color|#FF0000]\n"},
    };
    for (const Case& c : cases)
    {
        // Captures what is logged while damaged text is parsed, for the length of one case.
        testutil::CLogCapture log;
        CXmlDocument xml;
        xml.Parse(c.text);
        CArrayAnimationKeyFrames library;
        CAnimationLibraryFile::Read(xml, library);
        EXPECT_EQ(Describe(library), c.expected) << c.text;
    }
    // Deep nesting: no crash, nothing read below the root's children.
    wxString deep = "<animations>";
    // Opens 20000 elements without closing any, each inside the one before. Only "n0" is a child
    // of the root, which is why one entry is expected; code that recursed once per level could run
    // out of stack here.
    for (int i = 0; i < 20000; ++i)
        deep << "<animation name=\"n" << i << "\">";
    CXmlDocument xml;
    xml.Parse(deep);
    CArrayAnimationKeyFrames library;
    CAnimationLibraryFile::Read(xml, library);
    EXPECT_EQ(library.size(), 1u);
}

TEST(MotionTables, TheShippedLibraryOpensCleanly)
{
    const wxString path = CBriselApp::GetResourcesFolder() + "/animations.dat";
    // Checked before loading, so that a missing resource is reported with its path and not as a
    // failed load.
    ASSERT_TRUE(wxFileName::FileExists(path)) << path;
    testutil::CLogCapture log;
    CArrayAnimationKeyFrames library;
    ASSERT_TRUE(CAnimationLibraryFile::Load(path, library));
    // Load can succeed and still skip bad entries, so a quiet log is required as well.
    EXPECT_TRUE(log.Messages().empty() && log.Errors().empty());
    EXPECT_GE(library.size(), 8u);
    EXPECT_LE(library.size(), 12u);
    // Every property in the shipped file must be one the key frame editor offers: the editor
    // replaces an unlisted one with the first in its list when the frame is opened and confirmed.
    const wxArrayString& offered = CCssValuePanel::GetProperties(CCssValuePanel::KeyFrameVariant);
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        // The name must already be in normalised form, so passing it through the same rule again
        // leaves it unchanged.
        EXPECT_EQ(CAnimationLibraryFile::NormaliseName(library[i].m_strName), library[i].m_strName);
        EXPECT_GE(library[i].m_arrKeyFrames.GetCount(), 2u) << library[i].m_strName;
        for (size_t k = 0; k < library[i].m_arrKeyFrames.GetCount(); ++k)
            EXPECT_NE(offered.Index(library[i].m_arrKeyFrames[k].m_strProperty), wxNOT_FOUND);
    }
    // The file is in the writer's own layout.
    EXPECT_EQ(CAnimationLibraryFile::Generate(library), ReadFile(path));
}
