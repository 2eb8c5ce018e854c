// The validation script of published forms in Chromium, on each of the three
// jQuery versions a site may use: fields call $(...).validate with the
// options form fields write (the bubble lines from CBubbleStyle), the form's
// submit hook asks $.validate.form. Invalid input shows the bubble (text,
// colour, place) and keeps the form from being sent; valid input is sent;
// texts are shown as text; the AJAX check asks the server.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "objects/form/BubbleStyle.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

namespace
{
// Turns a bare file name into its path in the resources' library folder. WriteSite copies from
// there, so a script or stylesheet named by a test must exist in that folder under the same name.
wxString Library(const wxString& name)
{
    return GetResourcesFolder() + "/library/" + name;
}

// One field's call, as the fields write it.
wxString Call(const wxString& id, const wxString& options, const CBubbleStyle& style, const wxString& error)
{
    // The pieces are joined as they stand. The options must end with a comma, because the style's
    // lines and error_text follow directly; error_text closes the list without one. The error goes
    // between single quotes unescaped, so a text passed here must hold no apostrophe or backslash.
    return "   $(\"#" + id + "\").validate(\r\n   {\r\n" + options + style.GetBubbleStyle() + "      error_text: '" +
           error + "'\r\n   });\r\n";
}

// Builds the first test's page around the jQuery file named by the parameter. The ids set here are
// the contract with that test: its steps address "#Name", "#Email" and so on, and Bubble finds a
// field's bubble as the id plus "_bubble".
wxString Page(const wxString& jquery)
{
    CBubbleStyle plain;
    CBubbleStyle styled;
    styled.m_HintColor = wxColour(0xFF, 0xFF, 0xCC);
    // The Email bubble is expected in this colour after the refused submit: 0xCC, 0x00, 0x33 is
    // read back from the browser as rgb(204, 0, 51).
    styled.m_ErrorColor = wxColour(0xCC, 0x00, 0x33);
    styled.m_TextColor = wxColour(0x11, 0x22, 0x33);
    styled.m_FontStyle = 3;
    styled.m_Position = 2;
    // With the field's right edge plus 13 pixels as the normal place, this offset gives 13 - 5 = 8
    // across and the next one 0 + 4 = 4 down, the last two numbers of the "[-27,8,4]" the test
    // expects.
    styled.m_OffsetX = -5;
    styled.m_OffsetY = 4;
    styled.m_BubbleType = 1;
    styled.m_Effect = 1;
    // The apostrophes are deliberate test input: written raw into a single-quoted script string
    // they would end it early. A script error from that would show up as a PAGEERROR line, which
    // the test does not accept.
    styled.m_FontName = "Verdana', 'x";
    // The third style gives the Age field another bubble type and effect than Email's, so that one
    // page covers several combinations. The test recognises its type by "tooltip" in the bubble's
    // class.
    CBubbleStyle slide;
    slide.m_Effect = 2;
    slide.m_BubbleType = 2;
    slide.m_Position = 1;

    wxString ready;
    // The error text is itself markup, so the test can tell text from HTML: inserted as HTML it
    // would create an img element in the bubble, and the count of child elements would no longer
    // be 0.
    ready += Call("Name", "      required: true,\r\n      type: 'text',\r\n      length_min: '2',\r\n", plain,
                  "Name <img src=x onerror=alert(1)> needed");
    // An optional field is still checked once something is in it. The empty error text makes the
    // script fall back on its own message for the type, which the test compares.
    ready += Call("Email", "      required: false,\r\n      type: 'email',\r\n", styled, "");
    // The two operators make the range 18 <= value < 130. The test's 12 fails the lower bound and
    // its 30 passes both.
    ready += Call("Age",
                  "      required: true,\r\n      type: 'number',\r\n      expr_min: '>=',\r\n      expr_max: '<',\r\n"
                  "      value_min: '18',\r\n      value_max: '130',\r\n",
                  slide, "Adults only");
    ready += Call("Agree", "      required: true,\r\n      type: 'checkbox',\r\n", plain, "Please agree");
    // With disallowfirstchoice the first option, "Choose", does not count as an answer. A select
    // has its first option chosen from the start, so without this the untouched list would pass;
    // the test later sets selectedIndex to 1.
    ready += Call("Pick", "      required: true,\r\n      type: 'select',\r\n      disallowfirstchoice: true,\r\n",
                  plain, "");
    ready += Call("Code", "      required: true,\r\n      type: 'ajax',\r\n      param: '/check',\r\n", plain, "");
    // After the C++ escapes the browser sees /([^\/\\]+)\.(png|gif)$/i. "virus.exe" fails on its
    // ending, while "photo.PNG" passes because of the i flag.
    ready += Call("Upload", "      required: false,\r\n      type: 'custom',\r\n      param: /([^\\/\\\\]+)\\.(png|gif)$/i,\r\n",
                  plain, "Pictures only");
    // The handler hands the script's verdict back to jQuery, where returning false cancels the
    // browser's own sending of the form. Without the return, invalid input would be sent although
    // its bubbles are shown.
    ready += "   $(\"#Form1\").submit(function(event)\r\n   {\r\n      var isValid = $.validate.form(this);\r\n"
             "      return isValid;\r\n   });\r\n";

    // Fields get fixed places and a fixed width, so bubble distances can be compared as exact
    // pixels. The extra attributes are put directly before style=, so they must end with a space.
    auto input = [](const wxString& type, const wxString& id, int top, const wxString& extra = wxString()) {
        return "<input type=\"" + type + "\" id=\"" + id + "\" name=\"" + id + "\" " + extra +
               "style=\"position:absolute;left:300px;top:" + wxString::Format("%d", top) + "px;width:200px\">\r\n";
    };
    // Script order matters: jQuery comes first because the others attach to it, then the effects
    // core before the slide effect, and the validation script before the block that calls
    // validate. The Name field's title is written with entities, which the browser decodes to
    // "Your <name>", the hint the test looks for.
    return "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Validation</title>\r\n"
           "<link href=\"bz.validation.css\" rel=\"stylesheet\">\r\n"
           "<script src=\"" + jquery + "\"></script>\r\n"
           "<script src=\"jquery.ui.effect.min.js\"></script>\r\n"
           "<script src=\"jquery.ui.effect-slide.min.js\"></script>\r\n"
           "<script src=\"bz.validation.min.js\"></script>\r\n"
           "<script>\r\n$(document).ready(function()\r\n{\r\n" + ready + "});\r\n</script>\r\n</head>\r\n<body>\r\n"
           "<form id=\"Form1\" name=\"Form1\" method=\"post\" action=\"received.html\">\r\n" +
           input("text", "Name", 80, "title=\"Your &lt;name&gt;\" ") + input("text", "Email", 160) +
           input("text", "Age", 240) + input("checkbox", "Agree", 320) +
           "<select id=\"Pick\" name=\"Pick\" style=\"position:absolute;left:300px;top:400px\">"
           "<option>Choose</option><option>Red</option></select>\r\n" +
           input("text", "Code", 480) + input("text", "Upload", 560) + input("submit", "Send", 640) +
           "</form>\r\n</body>\r\n</html>\r\n";
}

// Picks one kind of line from the tool's output and strips its prefix: for kind "CHECKED", the
// line "CHECKED\tbusy" yields "busy". The tab belongs to the match, so a longer word that merely
// begins with the kind is not taken. Order is kept, which lets tests address EVAL results by
// index.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

// Puts the tool's whole output in one string for failure messages, so that a failed check shows
// what the browser did up to then.
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// A bubble's shown state, text, colour and inner markup as JSON.
wxString Bubble(const wxString& id)
{
    // The step's result is a JSON string. A bubble that does not exist is reported as not shown
    // with an empty text, because jQuery answers false and "" for an empty set. The elements count
    // is what proves that markup arrived as text: it stays 0 when the content holds just
    // characters.
    return "eval:(function(){var b=$('#" + id + "_bubble');var c=b.find('.bubbleContent');"
           "return JSON.stringify({shown:b.is(':visible'),text:c.text(),colour:c.css('background-color'),"
           "elements:c.children().length,cls:b.attr('class')});})()";
}
} // namespace

// The parameter is the jQuery file's name, used both to copy the library and to write the script
// tag. GoogleTest builds a new fixture for each test and version, so runs do not share a folder.
class ValidationScriptTest : public ::testing::TestWithParam<const char*>
{
protected:
    // The site's folder: the library files the page loads (the test's jQuery
    // first) and the page itself.
    ::testing::AssertionResult WriteSite(const std::vector<wxString>& libraries, const wxString& page)
    {
        // The parameter goes first and the caller's list follows. Callers must name each further
        // file their page loads, since the page is served from this folder.
        std::vector<wxString> files{GetParam()};
        files.insert(files.end(), libraries.begin(), libraries.end());
        // Stops at the first file that cannot be copied and names it. Otherwise the cause would
        // surface later, as a script error in the browser that is harder to trace.
        for (const wxString& file : files)
            if (!wxCopyFile(Library(file), m_site.File(file)))
                return ::testing::AssertionFailure() << "no " << file;
        // The converted buffer must stay in a local variable, as the byte vector is filled from
        // pointers into it. Its length leaves out the closing NUL, so none ends up in the page.
        const wxScopedCharBuffer text = page.utf8_str();
        if (!testutil::WriteFileBytes(m_site.File("index.html"),
                                      std::vector<unsigned char>(text.data(), text.data() + text.length())))
            return ::testing::AssertionFailure() << "page not written";
        return ::testing::AssertionSuccess();
    }

    // Where the screenshots go, named after the jQuery version.
    static wxString Artifacts()
    {
        // wxPATH_MKDIR_FULL creates missing parent folders too and accepts a folder that already
        // exists, so each test and version may call this again.
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/forms";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return folder;
    }
    // Cuts two endings: "jquery-1.7.2.min.js" becomes "jquery-1.7.2.min" and then "jquery-1.7.2".
    // The dots inside the version survive because each cut is made at the last dot.
    static wxString Version() { return wxString(GetParam()).BeforeLast('.').BeforeLast('.'); }

    testutil::CTempDir m_site;
};

// One browser session walks the form from hint to refusal to sending. The steps build on each
// other: the first submit leaves the errors that are then measured, and the values filled in
// afterwards must repair each field, or the last submit would be refused as well.
TEST_P(ValidationScriptTest, BubblesBlockInvalidInputAndLetValidInputThrough)
{
    ASSERT_TRUE(WriteSite({"jquery.ui.effect.min.js", "jquery.ui.effect-slide.min.js", "bz.validation.min.js",
                           "bz.validation.css"},
                          Page(GetParam())));
    const wxString artifacts = Artifacts();
    const wxString version = Version();

    // Each "eval:" step gives one EVAL line, and the checks below count on this order: 0 is Name's
    // hint; 1 to 6 are Name, Email, Age, Agree, Pick and Upload after the refused submit; 7 holds
    // the measured places; 8 is Code's refusal; 9 is the selectedIndex assignment, whose result is
    // not compared. A new eval step in the middle shifts the indexes after it.
    std::vector<wxString> args{m_site.Path(), "index.html",
                               // The hint while the field has the focus.
                               "focus:#Name", "wait:100", Bubble("Name"),
                               // An empty form is not sent; every invalid field shows its error.
                               "fill:#Email=not-an-address", "fill:#Age=12", "fill:#Upload=virus.exe",
                               "submit:#Send", Bubble("Name"), Bubble("Email"), Bubble("Age"), Bubble("Agree"),
                               Bubble("Pick"), Bubble("Upload"),
                               "eval:JSON.stringify([$('#Name_bubble').offset().left - $('#Name').offset().left,"
                               "$('#Email_bubble').offset().left - ($('#Email').offset().left + $('#Email').outerWidth()),"
                               "$('#Email_bubble').offset().top - $('#Email').offset().top])",
                               "wait:600", "shot:page=" + artifacts + "/validation-errors-" + version + ".png",
                               // The server's refusal is shown as text.
                               "fill:#Code=busy", "blur:#Code", "wait:300", Bubble("Code"),
                               // A valid form is sent once the server accepted the code.
                               "fill:#Name=Ann", "fill:#Email=ann@example.org", "fill:#Age=30", "check:#Agree",
                               "eval:$('#Pick')[0].selectedIndex = 1", "fill:#Upload=photo.PNG", "fill:#Code=ok",
                               "submit:#Send", "wait:500"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    // Both lists must be empty: a script error or a console message fails the test even when the
    // bubbles look right.
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);

    const std::vector<wxString> evals = Lines(lines, "EVAL");
    // Has to be an ASSERT, since the checks below index up to 8 and would read past the end if the
    // session had stopped early.
    ASSERT_EQ(evals.size(), 10u) << Joined(lines);
    // Returns an AssertionResult instead of a bool, so that a failure prints the whole evaluated
    // text and the part it lacks.
    auto has = [&](size_t index, const wxString& part) {
        return evals[index].Contains(part) ? ::testing::AssertionSuccess()
                                           : ::testing::AssertionFailure() << evals[index] << " lacks " << part;
    };
    // Bubble returns JSON as a string and the tool's line holds it quoted once more, so the quotes
    // inside arrive with a backslash. That is why the literal spells out \"shown\":true with its
    // backslashes.
    EXPECT_TRUE(has(0, "\\\"shown\\\":true"));
    EXPECT_TRUE(has(0, "\\\"text\\\":\\\"Your <name>\\\""));
    EXPECT_TRUE(has(0, "rgb(0, 255, 0)"));
    // The closing quote makes this an exact match: a plain bubble showing a hint carries no class
    // besides "bubble". Email's check for "bubbleleft" is looser and looks for a part.
    EXPECT_TRUE(has(0, "\\\"cls\\\":\\\"bubble\\\""));
    // After the submit: error texts (the hostile one as text), error colours.
    EXPECT_TRUE(has(1, "Name <img src=x onerror=alert(1)> needed"));
    EXPECT_TRUE(has(1, "\\\"elements\\\":0"));
    // Name's bubble was green as a hint and must now be red: the same element has changed its
    // state along with its text.
    EXPECT_TRUE(has(1, "rgb(255, 0, 0)"));
    EXPECT_TRUE(has(2, "Please enter a valid email address."));
    EXPECT_TRUE(has(2, "rgb(204, 0, 51)"));
    EXPECT_TRUE(has(2, "bubbleleft"));
    EXPECT_TRUE(has(3, "Adults only"));
    EXPECT_TRUE(has(3, "tooltip"));
    EXPECT_TRUE(has(4, "Please agree"));
    // Pick was called with an empty error text; here it matters just that the untouched list is
    // refused, not which words are used.
    EXPECT_TRUE(has(5, "\\\"shown\\\":true"));
    EXPECT_TRUE(has(6, "Pictures only"));
    // Places: top-left of an arrow-at-the-bottom bubble is 27 pixels left of
    // the field; centre-right is 13 pixels right of it, moved by (-5, +4).
    EXPECT_EQ(evals[7], "\"[-27,8,4]\"") << Joined(lines);
    // The refusal's words come from the answer to the check and contain tags. They must stay
    // readable as characters, and the element count below confirms that no b element was made.
    EXPECT_TRUE(has(8, "<b>busy</b> is taken"));
    EXPECT_TRUE(has(8, "\\\"elements\\\":0"));

    const std::vector<wxString> checked = Lines(lines, "CHECKED");
    // Both values must have reached the server, which shows that the check is asked again after a
    // refusal and that the earlier answer is not kept for the new value.
    EXPECT_NE(std::find(checked.begin(), checked.end(), "busy"), checked.end()) << Joined(lines);
    EXPECT_NE(std::find(checked.begin(), checked.end(), "ok"), checked.end()) << Joined(lines);
    const std::vector<wxString> sent = Lines(lines, "SUBMITTED");
    // The session submits twice. Exactly one SUBMITTED line means that the first, invalid attempt
    // was held back and that the second went through without being sent double.
    ASSERT_EQ(sent.size(), 1u) << "only the valid form reaches the server\n" << Joined(lines);
    EXPECT_TRUE(sent[0].Contains("Name=Ann")) << sent[0];
}

// The options the first page leaves out: a radio group, a field that must
// match another, a longest length, a field without hint and a fading bubble,
// and an AJAX check still running when the form is submitted (the form goes
// once the answer accepts the value).
TEST_P(ValidationScriptTest, RadioGroupsMatchesLengthsAndHintlessFields)
{
    const wxString jquery = GetParam();
    CBubbleStyle plain;
    CBubbleStyle quiet;
    // The hint is switched off while the error text stays, so the Quiet field must show nothing on
    // focus and still show its bubble after a refused submit.
    quiet.m_NoHint = true;
    quiet.m_Effect = 1;
    wxString ready;
    // The call is made on one button of the group. The other one shares its name, so checking
    // Size2 must satisfy the rule that was set on Size1, and the bubble is looked up as Size1's.
    ready += Call("Size1", "      required: true,\r\n      type: 'radio',\r\n", plain, "Pick a size");
    // The value is compared with that of the field whose id is given. The test types "secret" and
    // "secreT", which differ just in case, so a comparison that ignored case would let the pair
    // pass and fail the test.
    ready += Call("Confirm",
                  "      required: true,\r\n      type: 'text',\r\n      match_id: 'Pass',\r\n"
                  "      match_text: 'Passwords <i>differ</i>',\r\n",
                  plain, "");
    // The field is optional but limited when filled: "abcdefg" has 7 characters and is refused,
    // "abc" has 3 and passes.
    ready += Call("Nick", "      required: false,\r\n      type: 'text',\r\n      length_max: '5',\r\n", plain, "");
    ready += Call("Quiet", "      required: true,\r\n      type: 'text',\r\n", quiet, "Say something");
    ready += Call("Code", "      required: true,\r\n      type: 'ajax',\r\n      param: '/check',\r\n", plain, "");
    ready += "   $(\"#Form1\").submit(function(event)\r\n   {\r\n      var isValid = $.validate.form(this);\r\n"
             "      return isValid;\r\n   });\r\n";
    // Unlike the first page's helper this one writes no name, because radio buttons need one name
    // in common but ids of their own. The caller gives name and value in the extra attributes,
    // again with a space at the end.
    auto input = [](const wxString& type, const wxString& id, int top, const wxString& extra = wxString()) {
        return "<input type=\"" + type + "\" id=\"" + id + "\" " + extra + "style=\"position:absolute;left:300px;top:" +
               wxString::Format("%d", top) + "px;width:200px\">\r\n";
    };
    const wxString page =
        "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Validation</title>\r\n"
        "<link href=\"bz.validation.css\" rel=\"stylesheet\">\r\n<script src=\"" + jquery + "\"></script>\r\n"
        "<script src=\"jquery.ui.effect.min.js\"></script>\r\n<script src=\"bz.validation.min.js\"></script>\r\n"
        "<script>\r\n$(document).ready(function()\r\n{\r\n" + ready + "});\r\n</script>\r\n</head>\r\n<body>\r\n"
        "<form id=\"Form1\" name=\"Form1\" method=\"post\" action=\"received.html\">\r\n" +
        input("radio", "Size1", 80, "name=\"size\" value=\"S\" ") + input("radio", "Size2", 110, "name=\"size\" value=\"M\" ") +
        input("password", "Pass", 160, "name=\"pass\" ") + input("password", "Confirm", 220, "name=\"confirm\" ") +
        input("text", "Nick", 280, "name=\"nick\" ") + input("text", "Quiet", 340, "name=\"quiet\" ") +
        input("text", "Code", 400, "name=\"code\" ") + input("submit", "Send", 460) + "</form>\r\n</body>\r\n</html>\r\n";
    // This page uses no slide effect, so neither the page nor the folder has that script. The two
    // lists must be changed together.
    ASSERT_TRUE(WriteSite({"jquery.ui.effect.min.js", "bz.validation.min.js", "bz.validation.css"}, page));
    const wxString artifacts = Artifacts();
    const wxString version = Version();

    // The five evals are, in order, Quiet on focus, Size1 and Quiet after the empty submit, Nick,
    // and Confirm. There is deliberately no wait between filling Code and submitting: the answer
    // should still be outstanding at that moment. The wait at the end gives the answer and the
    // delayed sending time to arrive.
    std::vector<wxString> args{m_site.Path(), "index.html",
                               // No hint on the hintless field.
                               "focus:#Quiet", "wait:100", Bubble("Quiet"),
                               // The empty form: the radio group, the required fields.
                               "submit:#Send", "wait:500", Bubble("Size1"), Bubble("Quiet"),
                               "shot:page=" + artifacts + "/validation-radio-fade-" + version + ".png",
                               // Too long, and not the same as the other field.
                               "fill:#Nick=abcdefg", "blur:#Nick", Bubble("Nick"), "fill:#Pass=secret",
                               "fill:#Confirm=secreT", "blur:#Confirm", Bubble("Confirm"),
                               // Everything put right; the code is still being checked at the submit.
                               "check:#Size2", "fill:#Nick=abc", "fill:#Confirm=secret", "fill:#Quiet=hi",
                               "fill:#Code=ok", "submit:#Send", "wait:800"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 5u) << Joined(lines);
    auto has = [&](size_t index, const wxString& part) {
        return evals[index].Contains(part) ? ::testing::AssertionSuccess()
                                           : ::testing::AssertionFailure() << evals[index] << " lacks " << part;
    };
    // Reported as not shown both when the bubble is hidden and when none was created, so the test
    // does not depend on how the script leaves the hint out.
    EXPECT_TRUE(has(0, "\\\"shown\\\":false"));
    EXPECT_TRUE(has(1, "Pick a size"));
    EXPECT_TRUE(has(1, "\\\"shown\\\":true"));
    EXPECT_TRUE(has(2, "Say something"));
    EXPECT_TRUE(has(2, "\\\"shown\\\":true"));
    // No error text was given, so the script words its own message and puts the limit from
    // length_max in it.
    EXPECT_TRUE(has(3, "Please enter at most 5 characters."));
    EXPECT_TRUE(has(4, "Passwords <i>differ</i>"));
    EXPECT_TRUE(has(4, "\\\"elements\\\":0"));
    const std::vector<wxString> sent = Lines(lines, "SUBMITTED");
    // Zero would mean that the pending check lost the submit, two that the form went both at the
    // click and after the answer.
    ASSERT_EQ(sent.size(), 1u) << "the form goes once, after the server accepted the code\n" << Joined(lines);
    // M is Size2's value, so the choice made on the button without a validate call of its own is
    // the one that is sent.
    EXPECT_TRUE(sent[0].Contains("size=M")) << sent[0];
    EXPECT_TRUE(sent[0].Contains("code=ok")) << sent[0];
}

// A field called without an error text, and one with an empty one, say
// that the entered value is invalid.
TEST_P(ValidationScriptTest, TheDefaultErrorTextSaysTheEnteredValueIsInvalid)
{
    CBubbleStyle plain;
    // Written by hand because Call puts in an error_text line each time, and this field must have
    // none at all. The second field goes through Call with an empty one, which covers the other
    // case.
    wxString ready = "   $(\"#Left\").validate(\r\n   {\r\n      required: true,\r\n      type: 'custom',\r\n"
                     "      param: /^a+$/\r\n   });\r\n";
    ready += Call("Empty", "      required: true,\r\n      type: 'custom',\r\n      param: /^a+$/,\r\n", plain, "");
    auto input = [](const wxString& id, int top) {
        return "<input type=\"text\" id=\"" + id + "\" name=\"" + id +
               "\" style=\"position:absolute;left:300px;top:" + wxString::Format("%d", top) + "px;width:200px\">\r\n";
    };
    // There is no form and no effects library here: leaving the field has to be enough to start
    // the check. The parameter is wrapped in wxString since two plain C strings cannot be joined
    // with +.
    const wxString page =
        "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Validation</title>\r\n"
        "<link href=\"bz.validation.css\" rel=\"stylesheet\">\r\n<script src=\"" + wxString(GetParam()) +
        "\"></script>\r\n<script src=\"bz.validation.min.js\"></script>\r\n"
        "<script>\r\n$(document).ready(function()\r\n{\r\n" + ready + "});\r\n</script>\r\n</head>\r\n<body>\r\n" +
        input("Left", 80) + input("Empty", 160) + "</body>\r\n</html>\r\n";
    ASSERT_TRUE(WriteSite({"bz.validation.min.js", "bz.validation.css"}, page));
    // "b" is filled in rather than nothing, so that the pattern /^a+$/ refuses an entered value
    // and the required rule is not what fails.
    std::vector<wxString> args{m_site.Path(), "index.html", "fill:#Left=b", "blur:#Left", "wait:100",
                               Bubble("Left"), "fill:#Empty=b", "blur:#Empty", "wait:100", Bubble("Empty")};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 2u) << Joined(lines);
    for (const wxString& shown : evals)
    {
        // The quotes on both sides make it the whole text, so anything added before or after the
        // sentence would fail.
        EXPECT_TRUE(shown.Contains("\\\"text\\\":\\\"The entered value is invalid\\\"")) << shown;
        EXPECT_TRUE(shown.Contains("\\\"shown\\\":true")) << shown;
    }
}

// Runs each TEST_P once per file. A further version must lie in the library folder and end in
// ".min.js", since the names are made by cutting two endings.
INSTANTIATE_TEST_SUITE_P(JQueryVersions, ValidationScriptTest,
                         ::testing::Values("jquery-1.7.2.min.js", "jquery-1.11.2.min.js", "jquery-2.1.3.min.js"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // and they must differ. "jquery-1.7.2.min.js" becomes "jquery_1_7_2".
                             wxString name = wxString(info.param).BeforeLast('.').BeforeLast('.');
                             name.Replace("-", "_");
                             name.Replace(".", "_");
                             return std::string(name.utf8_str());
                         });
