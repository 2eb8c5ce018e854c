// The form's published text: the wrapper and form element, the hidden
// inputs, the onsubmit call, the style rule, the validation function and
// the document-ready script.
#include "common/TestHelpers.h"
#include "core/Resources.h"
#include "model/EventEx.h"
#include "objects/form/HiddenFieldCodec.h"
#include "FormTestKinds.h"

#include <wx/filefn.h>

#include <gtest/gtest.h>

using namespace formtest;

namespace
{
// The position and stacking order stay as $LEFT$, $TOP$ and $Z_INDEX$ in what GetHTMLCode returns,
// while the size is already written as numbers.
const wxString kEmptyForm =
    "<div id=\"bz_Form1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:200px;height:100px;"
    "z-index:$Z_INDEX$;\">\r\n"
    "<form name=\"Form1\" method=\"post\" action=\"mailto:yourname@example.com\" enctype=\"text/plain\" "
    "id=\"Form1\">\r\n"
    "</form>\r\n"
    "</div>";

// The text between the form's start tag and its end tag.
wxString Inside(const wxString& html)
{
    // The search starts at the form tag, because the wrapper's own tag also ends in ">" and a line
    // break. Adding 3 steps over those three characters, so a form without content gives an empty
    // string.
    const size_t start = html.find(">\r\n", html.find("<form "));
    const size_t end = html.find("</form>");
    return html.substr(start + 3, end - start - 3);
}

wxString FormTag(const wxString& html)
{
    // Adding 1 keeps the closing ">" and drops the line break. A PHP action holds "?>" inside the
    // tag, but a quote follows it there, so the search doesn't stop early.
    const size_t start = html.find("<form ");
    return html.substr(start, html.find(">\r\n", start) - start + 1);
}
} // namespace

TEST(FormHtml, NewFormWritesItsWrapperAndTagAndTakesItsName)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(10, 20, 200, 100)), 1, "Form1");
    EXPECT_EQ(form->GetHTMLCode(false), kEmptyForm);
    EXPECT_EQ(form->m_strFormName, "Form1");
    // Without a validating child there is no validation function, and without live checks or
    // storage there is no ready script; both must be empty rather than empty shells.
    EXPECT_EQ(form->GetHeaderHTML(), "");
    EXPECT_EQ(form->GetDocumentReadyScript(), "");
}

TEST(FormHtml, BorderNarrowsTheWrapperAndBareLeavesCustomPiecesOut)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 300, 200)), 1, "Form1");
    // CSS draws a border outside the given width, so it is taken off both sides: 300 - 2 * 2 = 296
    // and 200 - 2 * 2 = 196.
    form->m_nBorderWidth = 2;
    form->m_strCustomStyle = "cursor:pointer;";
    form->m_strBeforeTag = "<!--before-->";
    form->m_strInsideTag = "data-x=\"1\"";
    form->m_strAfterTag = "<!--after-->";
    const wxString html = form->GetHTMLCode(false);
    // One search over several pieces also fixes their order: the custom style closes the wrapper's
    // style attribute, and the text before the tag stands between wrapper and form.
    EXPECT_NE(html.find("width:296px;height:196px;z-index:$Z_INDEX$;cursor:pointer;\">\r\n<!--before--><form "),
              wxString::npos)
        << html;
    EXPECT_NE(html.find("id=\"Form1\" data-x=\"1\">\r\n"), wxString::npos) << html;
    EXPECT_TRUE(html.EndsWith("</form>\r\n<!--after--></div>")) << html;

    // The bare variant must hold none of the four custom pieces, though all of them are still set
    // on the form.
    const wxString bare = form->GetHTMLCode(true);
    for (const char* piece : {"cursor:pointer", "before", "data-x", "after"})
        EXPECT_EQ(bare.find(piece), wxString::npos) << piece;
}

TEST(FormHtml, ProcessorPostsToThePageWithTheFormId)
{
    CFormPage page;
    // The processor is only written on a page with the php extension, so the test has to set it.
    page.item.m_Page.m_strExtension = "php";
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Contact-Form");
    form->m_bFormProcessor = true;
    form->m_strUploadMaxSize = "100000";
    const wxString html = form->GetHTMLCode(false);
    EXPECT_NE(FormTag(html).find(" action=\"<?php echo basename(__FILE__); ?>\""), wxString::npos) << html;
    // The hidden formid carries the object's name in lower case, "Contact-Form" becoming
    // "contact-form", and comes before the size limit.
    EXPECT_TRUE(Inside(html).StartsWith("<input type=\"hidden\" name=\"formid\" value=\"contact-form\">\r\n"
                                        "<input type=\"hidden\" name=\"filesize\" value=\"100000\">\r\n"))
        << html;
    // The test never set the action; the form itself must have taken the processor's.
    EXPECT_EQ(form->m_strAction, CWebForm::ProcessorAction);
}

TEST(FormHtml, HiddenFieldsWriteOnlyWholePairsAndEscaped)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
    // The stored text is a\|b|c. The bar after the backslash belongs to the name and the next one
    // separates, so the name is a|b and the value c.
    form->m_arrHiddenFields.Add("a\\|b|c");
    // An entry without a separator is no pair, and neither is the next one, which has two. Both
    // are left out and not guessed at.
    form->m_arrHiddenFields.Add("x");
    form->m_arrHiddenFields.Add("a|b|c");
    // Join builds the stored form, so this entry also checks that codec and form agree. Its
    // special characters must come out as entities, or the quote would end the name attribute.
    form->m_arrHiddenFields.Add(CHiddenFieldCodec::Join("q\"><script>", "<b>&"));
    EXPECT_EQ(Inside(form->GetHTMLCode(false)),
              "<input type=\"hidden\" name=\"a|b\" value=\"c\">\r\n"
              "<input type=\"hidden\" name=\"q&quot;&gt;&lt;script&gt;\" value=\"&lt;b&gt;&amp;\">\r\n");
}

TEST(FormHtml, HostileAttributesAreEscaped)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
    // In the form name each character outside the allowed set becomes an underscore: the quote and
    // the space after x give "x__", and the brackets around 1 give "_1_". The other attributes
    // keep their text with the quotes as entities.
    form->m_strFormName = "x\" onclick=\"alert(1)";
    form->m_strAction = "a.php\"><script>";
    form->m_strTarget = "_blank\" x=\"";
    form->m_strAcceptCharset = "UTF-8\"";
    form->m_strEncodingType = "text/plain\"";
    const wxString tag = FormTag(form->GetHTMLCode(false));
    // The action is an address: what an address may not hold is
    // percent-encoded.
    EXPECT_EQ(tag, "<form name=\"x__onclick__alert_1_\" method=\"post\" action=\"a.php%22%3E%3Cscript%3E\" "
                   "enctype=\"text/plain&quot;\" accept-charset=\"UTF-8&quot;\" target=\"_blank&quot; x=&quot;\" "
                   "id=\"Form1\">");
}

// A tag may have an event attribute only once, and a browser ignores the second. With a submit
// script of its own the form therefore gets one onsubmit, which stops on failed validation and
// then runs the script; a plain return in front would keep track() from ever running.
TEST(FormHtml, ValidationCallJoinsTheFormsOwnSubmitEvent)
{
    struct SCase
    {
        const char* name;
        bool validating;
        const char* event;  // the DOM event of the form's own script, or ""
        const char* script;
        const char* expected; // what follows id="Form1" in the tag
    };
    const SCase cases[] = {
        {"validation only", true, "", "", " onsubmit=\"return ValidateForm1(this)\""},
        {"validation and another event", true, "onreset", "x()",
         " onsubmit=\"return ValidateForm1(this)\" onreset=\"x();\""},
        {"validation and a submit event", true, "onsubmit", "track()",
         " onsubmit=\"if(!ValidateForm1(this)) return false;track();\""},
        {"no validation", false, "onreset", "x()", " onreset=\"x();\""},
        {"nothing", false, "", "", ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFormPage page;
        CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
        page.Add(new CStandInField(wxRect(10, 10, 100, 20), "text", c.validating), 2, "Name", 1);
        // An empty event name means that the form gets no event at all, not one with an empty
        // name.
        if (*c.event)
        {
            CEventEx event;
            event.m_strEvent = c.event;
            event.m_nAction = CEventEx::ActionJavascript;
            event.m_strScript = c.script;
            form->m_arrEvents.Add(event);
        }
        // The tag is compared up to its closing bracket, so an extra or repeated attribute would
        // fail the case. The scripts are given without a final semicolon and must come out with
        // one.
        EXPECT_EQ(FormTag(form->GetHTMLCode(false)),
                  wxString("<form name=\"Form1\" method=\"post\" action=\"mailto:yourname@example.com\" "
                           "enctype=\"text/plain\" id=\"Form1\"") +
                      c.expected + ">");
    }
}

TEST(FormHtml, ValidationFunctionCollectsTheChildrenInOrder)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
    page.Add(new CStandInField(wxRect(10, 10, 100, 20), "text", true), 2, "First", 1);
    page.Add(new CStandInField(wxRect(10, 40, 100, 20), "text", false), 3, "Quiet", 1);
    page.Add(new CStandInField(wxRect(10, 70, 20, 20), "checkbox", true), 4, "Agree", 1);
    // An id with no object on the page must be passed over without a trace in the script.
    form->m_arrChildIDs.push_back(99);
    // The field "Quiet" is missing because it doesn't validate; the other two appear in page
    // order, each with the test that suits its type.
    EXPECT_EQ(form->GetHeaderHTML(),
              "<script type=\"text/javascript\">\r\n<!--\r\nfunction ValidateForm1(theForm)\r\n{\r\n"
              "   if (theForm.First.value == \"\")\r\n   {\r\n      theForm.First.focus();\r\n      return false;\r\n"
              "   }\r\n"
              "   if (!theForm.Agree.checked)\r\n   {\r\n      theForm.Agree.focus();\r\n      return false;\r\n"
              "   }\r\n"
              "   return true;\r\n}\r\n//-->\r\n</script>\r\n");
}

TEST(FormHtml, DocumentReadyHooksRealTimeValidationAndWebStorage)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
    CStandInField* live = page.Add(new CStandInField(wxRect(10, 10, 100, 20), "text", false), 2, "Live", 1);
    // One child with live checking is enough for the form to get the first submit hook, even
    // though no child validates on submit.
    live->m_bRealTime = true;
    page.Add(new CStandInField(wxRect(10, 40, 20, 20), "checkbox", false), 3, "Remember", 1);
    // Password and hidden fields must not end up in the browser's storage, and the coloured block
    // has no value to keep. So only "Live" and "Remember" are loaded and stored.
    page.Add(new CStandInField(wxRect(10, 70, 100, 20), "password", false), 4, "Secret", 1);
    page.Add(new CStandInField(wxRect(10, 90, 100, 20), "hidden", false), 5, "Token", 1);
    page.Add(new CColourBlock(wxRect(150, 10, 10, 10)), 6, "Decoration", 1);
    form->m_bWebStorage = true;
    // Type 1 selects the session store, as the 'session' argument in the expected calls shows.
    form->m_nWebStorageType = 1;
    EXPECT_EQ(form->GetDocumentReadyScript(),
              "   $(\"#Form1\").submit(function(event)\r\n   {\r\n"
              "      var isValid = $.validate.form(this);\r\n      return isValid;\r\n   });\r\n"
              "   LoadValue('Live', 'session', 1);\r\n"
              "   LoadValue('Remember', 'session', 1);\r\n"
              "   $(\"#Form1\").submit(function(event)\r\n   {\r\n"
              "      StoreValue('Live', 'session', 1);\r\n"
              "      StoreValue('Remember', 'session', 1);\r\n"
              "      return true;\r\n   });\r\n");
}

TEST(FormHtml, StyleRuleHasBorderRadiusAndShadow)
{
    CFormPage page;
    CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
    const wxString plain = form->GetCSS();
    EXPECT_TRUE(plain.StartsWith("#bz_Form1\r\n{\r\n")) << plain;
    // The border line is written even at width 0, but the radius lines appear only once a radius
    // is set.
    EXPECT_NE(plain.find("   border: 0px #000000 solid;\r\n"), wxString::npos) << plain;
    EXPECT_EQ(plain.find("radius"), wxString::npos);

    form->m_nBorderWidth = 2;
    form->m_colBorder = wxColour(0x12, 0x34, 0x56);
    form->m_nBorderStyle = 1;
    form->m_nBorderRadius = 8;
    form->m_nShadowOffsetX = 3;
    form->m_nShadowOffsetY = 3;
    form->m_nShadowBlur = 4;
    form->m_colShadow = *wxBLACK;
    const wxString css = form->GetCSS();
    // Border style 1 becomes "dashed", and the colour 0x12, 0x34, 0x56 becomes #123456. The two
    // prefixed radius lines come before the standard one, so the standard one wins where a browser
    // knows several.
    EXPECT_NE(css.find("   border: 2px #123456 dashed;\r\n   -moz-border-radius: 8px;\r\n"
                       "   -webkit-border-radius: 8px;\r\n   border-radius: 8px;\r\n"),
              wxString::npos)
        << css;
    EXPECT_NE(css.find("box-shadow"), wxString::npos) << css;
    EXPECT_TRUE(css.EndsWith("}\r\n")) << css;
}

TEST(FormHtml, MailerFilesArePublishedOnlyForTheMailerEngines)
{
    // Without the library there is nothing to copy, and the cases that expect files would fail for
    // a reason outside the form.
    if (!wxFileExists(GetResourcesFolder() + "/library/phpmailer/PHPMailer.php"))
        GTEST_SKIP() << "the mailer library (Debian libphp-phpmailer) is not in the resources";
    struct SCase
    {
        bool processor;
        int engine;
        bool modifiedOnly;
        bool assetsModified;
        bool written;
    };
    // Engines 4 and 1 need the files and engine 0 doesn't, and without the processor no engine
    // does. When only changed objects are published, the form's assets must be marked as modified
    // too, so the last case writes nothing.
    const SCase cases[] = {
        {true, 4, false, false, true}, {true, 1, true, true, true},   {true, 0, false, false, false},
        {false, 4, false, false, false}, {true, 4, true, false, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.processor << " " << c.engine << " " << c.modifiedOnly);
        // A new folder for each case, so files written by an earlier one can't make a later check
        // pass or fail.
        testutil::CTempDir dir;
        CFormPage page;
        page.item.m_Page.m_strExtension = "php";
        CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Form1");
        form->m_bFormProcessor = c.processor;
        form->m_nMailEngine = c.engine;
        form->m_bAssetsModified = c.assetsModified;
        wxString folder = dir.Path();
        // Having nothing to copy counts as success, so the result is true in each case and only
        // the files tell them apart.
        EXPECT_TRUE(form->CopyObjectSpecificFiles(folder, c.modifiedOnly));
        for (const char* file : {"PHPMailer.php", "SMTP.php", "Exception.php"})
            EXPECT_EQ(wxFileExists(dir.File(file)), c.written) << file;
    }
}

// The processor is PHP: on a page published under another extension the
// server would hand its code, passwords and all, to every visitor. The form
// goes out without it (posting to its own page), the rest of the site is
// published, and the publish log says why and how to mend it, every time,
// also when only changed objects are published.
TEST(FormHtml, AProcessorNeedsAPhpPageAndThePublishSaysSo)
{
    struct SCase
    {
        const char* extension;
        bool processor;
        bool modifiedOnly;
        bool php; // the processor is published
    };
    // A leading dot is accepted, but "PHP" in capitals doesn't count as php. The last case has no
    // processor, so true there means only that no warning is expected.
    const SCase cases[] = {
        {"php", true, false, true},  {".php", true, false, true}, {"PHP", true, false, false},
        {"html", true, false, false}, {"", true, false, false},    {"htm", true, true, false},
        {"html", false, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.extension << "\" " << c.processor << " " << c.modifiedOnly);
        testutil::CTempDir dir;
        CFormPage page;
        page.item.m_Page.m_strExtension = c.extension;
        CWebForm* form = page.Add(new CWebForm(wxRect(0, 0, 200, 100)), 1, "Contact");
        form->m_bFormProcessor = c.processor;
        form->m_nMailEngine = 4;
        form->m_bSMTPAuthentication = true;
        // A text easy to search for: it must appear in the page's start code exactly when the
        // processor is published.
        form->m_strSMTPPassword = "smtp-secret";
        // The stored action is the processor's even on an html page, so the tag must leave it out
        // there. A form without an action posts to the page it is on.
        if (c.processor)
            form->m_strAction = CWebForm::ProcessorAction;
        // Together with publishing only changed objects, in the "htm" case, this is where the
        // form's files would be skipped; the warning must come all the same.
        form->m_bAssetsModified = false;
        wxString folder = dir.Path();
        EXPECT_TRUE(form->CopyObjectSpecificFiles(folder, c.modifiedOnly));
        const wxString warning = form->GetPublishWarning();
        EXPECT_EQ(warning.empty(), c.php) << warning;
        if (!c.php)
        {
            EXPECT_NE(warning.find("'Contact'"), wxString::npos) << warning;
            EXPECT_NE(warning.find("choose php in the File Extension row"), wxString::npos) << warning;
        }
        const wxString code = form->GetStartofPageHTML();
        const wxString tag = FormTag(form->GetHTMLCode(false));
        // A form without the processor has an ordinary action and no password in its code, so the
        // checks below don't apply to it.
        if (!c.processor)
            continue;
        EXPECT_EQ(code.find("smtp-secret") != wxString::npos, c.php);
        EXPECT_EQ(tag.find("<?php") != wxString::npos, c.php) << tag;
        EXPECT_EQ(tag.find(" action=") != wxString::npos, c.php) << tag;
        if (!c.php)
        {
            // Engine 4 is set, so only the page's extension can hold the mailer file back. The
            // check is for a missing file and works without the library too.
            EXPECT_FALSE(wxFileExists(dir.File("PHPMailer.php")));
        }
    }
}
