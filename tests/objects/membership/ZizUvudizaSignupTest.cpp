// The sign-up and edit-profile forms: records at the version gate, layout
// and minimum size with fixed text metrics, HTML and CSS per option, the
// custom fields' names and records, escaping of hostile texts, the scripts
// accepted by PHP, global replace, copies and the conversion into ordinary
// form objects.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/script/WebHtml.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

using logintest::CFixedMetrics;

namespace
{
// Three custom profile fields, each a record of parts split by "|": the type, the title, "1" for
// required, a part left empty here, and the options. Type 0 gives a text box and type 1 a list.
// "Phone Number" holds a space so that the tests see it become "Phone_Number", and the blank line
// among the options of "Size" must not turn into an option of its own.
wxArrayString Fields()
{
    return logintest::Strings({"0|Phone Number|1||", "1|Size|0||S\nM\n\nL", "0|Note|0||"});
}
} // namespace

TEST(ZizUvudizaSignup, DefaultsOfBothForms)
{
    // The edit-profile form derives from the sign-up form, so both carry the same members. What
    // tells them apart here is the defaults, above all m_bEditProfile and the form name that ends
    // up in the hidden form_name field.
    CZizUvudizaSignup signup;
    CZizUvudizaEditProfile edit;
    EXPECT_EQ(signup.GetName(), "Signup");
    EXPECT_EQ(signup.GetImageIndex(), 73);
    EXPECT_EQ(edit.GetName(), "EditProfile");
    EXPECT_EQ(edit.GetImageIndex(), 67);
    EXPECT_EQ(signup.m_strTitle, "Sign up for a new account");
    EXPECT_EQ(signup.m_strButton, "Create User");
    EXPECT_EQ(signup.m_strFormName, "signupform");
    EXPECT_FALSE(signup.m_bEditProfile);
    EXPECT_EQ(edit.m_strTitle, "Edit Profile");
    EXPECT_EQ(edit.m_strButton, "Update");
    EXPECT_EQ(edit.m_strFormName, "editprofileform");
    EXPECT_TRUE(edit.m_bEditProfile);
    EXPECT_EQ(signup.m_colFill, wxColour(238, 238, 238));
    EXPECT_EQ(signup.m_colText, wxColour(102, 102, 102));
    EXPECT_EQ(signup.m_nFontSize, 8);
    EXPECT_EQ(signup.m_nHorizontalAlign, 2);
    EXPECT_EQ(signup.m_nVerticalAlign, 1);
    EXPECT_TRUE(signup.m_bHideOpacityRow);
    EXPECT_EQ(signup.m_nActivation, 0);
}

TEST(ZizUvudizaSignup, RecordRoundTripsAndKeepsTheVersionGate)
{
    // The values set here differ from the defaults, so a member left out of the record would come
    // back as its default in the comparisons below.
    CZizUvudizaEditProfile form(wxRect(10, 20, 400, 300));
    form.m_strID = "EditProfile2";
    form.m_strEmailLabel = "Mail:";
    form.m_colFill = wxColour(4, 5, 6);
    form.m_colFormBorder = wxColour(7, 8, 9);
    form.m_nButtonType = 2;
    form.m_strVerificatedPage = "done.php";
    form.m_strAccessDeniedPage = "smartlink://page00002";
    form.m_arrCustomFields = Fields();
    form.m_nActivation = 2;
    form.m_bMySQL = true;
    form.m_strMySQLTable = "members";
    form.m_strEmptyError = "Leer";
    form.m_bUseCaptcha = true;
    CZizUvudizaEditProfile read;
    ASSERT_TRUE(logintest::RoundTrip(form, read));
    EXPECT_EQ(read.m_strEmailLabel, "Mail:");
    EXPECT_EQ(read.m_colFill, wxColour(4, 5, 6));
    EXPECT_EQ(read.m_colFormBorder, wxColour(7, 8, 9));
    EXPECT_EQ(read.m_arrCustomFields, Fields());
    EXPECT_EQ(read.m_strVerificatedPage, "done.php");
    EXPECT_EQ(read.m_strAccessDeniedPage, "smartlink://page00002");
    EXPECT_EQ(read.m_nActivation, 2);
    EXPECT_TRUE(read.m_bUseCaptcha);
    // The mode and the form name were not set by the test. They show that a freshly built
    // edit-profile form is still one after reading a record.
    EXPECT_TRUE(read.m_bEditProfile);
    EXPECT_EQ(read.m_strFormName, "editprofileform");
    // Storing both forms again and comparing the two records also covers members with no check of
    // their own, such as the MySQL table and the text of the empty-field error.
    EXPECT_TRUE(testutil::StoreRecord(form) == testutil::StoreRecord(read));

    // A damaged record's numbers come back in their ranges.
    read.m_nActivation = 77;
    read.m_nSpacing = -4;
    CZizUvudizaEditProfile clamped;
    ASSERT_TRUE(logintest::RoundTrip(read, clamped));
    // An activation of 77 lands on 2, the highest of the modes 0 to 2, and a spacing of -4 on 0.
    // Reading pulls a bad number to the nearest end of its range instead of refusing the record.
    EXPECT_EQ(clamped.m_nActivation, 2);
    EXPECT_EQ(clamped.m_nSpacing, 0);
}

TEST(ZizUvudizaSignup, LayoutAndMinimumSizeWithFixedMetrics)
{
    CFixedMetrics metrics;
    CZizUvudizaSignup form(wxRect(0, 0, 400, 400));
    form.m_arrCustomFields = Fields();
    CZizUvudizaSignup::SLayout layout = form.CalculateObjectSizes();
    // Content: 400 less the border (1) and spacing (4) on each side.
    EXPECT_EQ(layout.title, wxRect(5, 5, 390, 17));
    // Rows: max(18, 13) + 2 + 2 = 22 high, one step of 26 apart; labels of
    // "Confirm Password:" (17 characters, 102 pixels) + spacing.
    const int L = 106 + 390 / 2 - (150 + 106) / 2;
    // L comes to 106 + 195 - 128 = 173. The label is therefore 169 wide, one spacing short of the
    // box, and the box starts at x = 5 + 173 = 178. The box is 152 wide: the 150 of the formula
    // and 2 more.
    EXPECT_EQ(layout.labels[0], wxRect(5, 26, L - 4, 22));
    EXPECT_EQ(layout.boxes[0], wxRect(5 + L, 26, 152, 22));
    // Five fixed rows, 0 to 4, come before the custom ones, so the last fixed box is at 26 + 104 =
    // 130. The third custom field is row 7 and sits at 26 + 182 = 208.
    EXPECT_EQ(layout.boxes[4].y, 26 + 4 * 26);
    ASSERT_EQ(layout.customBoxes.size(), 3u);
    EXPECT_EQ(layout.customBoxes[2].y, 26 + 7 * 26);
    // The message box ends at the form's right edge.
    EXPECT_EQ(layout.error.GetRight(), 394);
    // The button hangs from the bottom and not from the last row: the content ends at 400 - 5 =
    // 395, and a button 20 high with 1 pixel below it starts at 374. Extra height thus opens up
    // between the rows and the button.
    EXPECT_EQ(layout.button, wxRect(5 + L, 395 - 20 - 1, 90, 20));

    // The minimum grows with each custom field and with a long title.
    const wxSize three = form.MinimumSize();
    // The new title is longer than "Confirm Password:", until now the longest label, so this one
    // field widens the label column as well as adding a row.
    form.m_arrCustomFields.Add("0|A very long custom field title indeed|0||");
    const wxSize four = form.MinimumSize();
    EXPECT_EQ(four.y - three.y, 20 + 4);
    EXPECT_GT(four.x, three.x);
    form.m_strTitle.clear();
    // The four custom fields are still there, so the 28 pixels that go belong to the title alone.
    // An empty title takes up no row.
    EXPECT_EQ(four.y - form.MinimumSize().y, 20 + 4 + 4);
    // A rectangle of 10 by 10 is far too small for the rows. MoveTo raises it to the minimum size,
    // so a form cannot be dragged smaller than its contents.
    form.MoveTo(wxRect(0, 0, 10, 10), logintest::View());
    EXPECT_EQ(form.m_rect.GetSize(), form.MinimumSize());
}

TEST(ZizUvudizaSignup, CustomFieldRecordsAndNames)
{
    // "|" in a part is written "\|" and read back; a trailing backslash is
    // dropped, so that it cannot swallow the separator.
    SCustomProfileField field;
    // The title ends in a backslash and the options hold a bar, quotes and line breaks, which are
    // the characters that could upset a record whose parts are split by "|".
    field.m_strType = "1";
    field.m_strTitle = "a|b\\";
    field.m_strOptions = "x|y\n\"q\"\n</script>";
    const wxString record = CustomProfileFieldRecord(field);
    const SCustomProfileField read = ParseCustomProfileField(record);
    EXPECT_EQ(read.m_strTitle, "a|b");
    EXPECT_EQ(read.m_strOptions, field.m_strOptions);
    // Both kinds of line end split the options and empty lines are dropped, but a line of two
    // spaces counts as an option and keeps its spaces.
    EXPECT_EQ(CustomProfileFieldOptions("S\r\nM\n\n  \nL\n"), logintest::Strings({"S", "M", "  ", "L"}));

    const SCustomProfileFieldNames names = CustomProfileFieldNames(logintest::Strings(
        {"0|database|0||", "0|password|0||", "0|1st|0||", "0|a-b|0||", "0|Phone Number|0||", "0|Phone Number|0||",
         "0|Phone_Number|0||", "0||0||"}));
    // "password" is already the name of a fixed box, so the field gets "password_2". The space in
    // "Phone Number" becomes "_" before names are compared, which makes the third title,
    // "Phone_Number", clash with the first two and end as "Phone_Number_3". An empty title falls
    // back to "field".
    EXPECT_EQ(names.m_arrNames, logintest::Strings({"database", "password_2", "1st", "a-b", "Phone_Number",
                                                    "Phone_Number_2", "Phone_Number_3", "field"}));
    // The three are password_2, Phone_Number_2 and Phone_Number_3. Turning a space into "_" or
    // filling in for an empty title does not count as a renaming.
    EXPECT_EQ(names.m_arrRenamed.size(), 3u);

    wxArrayString many;
    for (int i = 0; i < 200; ++i)
        many.Add(wxString::Format("0|F%d|0||", i));
    const SCustomProfileFieldNames limited = CustomProfileFieldNames(many);
    // F0 to F199 are all different, so no name clashes. The single entry in m_arrRenamed therefore
    // comes from the fields cut off at the limit, and the user hears of that as of a renaming.
    EXPECT_EQ(limited.m_arrNames.size(), MaxCustomProfileFields);
    EXPECT_EQ(limited.m_arrRenamed.size(), 1u);
}

TEST(ZizUvudizaSignup, HtmlForEachOption)
{
    CFixedMetrics metrics;
    logintest::SSite site;
    CZizUvudizaSignup* signup = new CZizUvudizaSignup(wxRect(10, 10, 400, 400));
    site.doc.Add(site.page, signup);
    signup->m_arrCustomFields = Fields();
    // Each case pairs a button type with a placing. Placing 1 leaves the label cell blank and puts
    // the button under the boxes; 0 and 2 span both columns, to the left and to the right. Types 0
    // and 1 are submit inputs, while type 2 is a link with an id.
    const struct
    {
        int buttonType;
        int align;
        const char* expected;
    } kCases[] = {
        {0, 1, "<td>&nbsp;</td><td style=\"text-align:left;vertical-align:bottom\"><input class=\"Signup1_button\" "
               "type=\"submit\" name=\"signup\""},
        {2, 0, "<td style=\"text-align:left;vertical-align:bottom\" colspan=\"2\"><a id=\"Signup1_signup\""},
        {1, 2, "<td style=\"text-align:right;vertical-align:bottom\" colspan=\"2\"><input class=\"Signup1_button\" "
               "type=\"submit\""},
    };
    for (const auto& c : kCases)
    {
        signup->m_nButtonType = c.buttonType;
        signup->m_nVerticalAlign = c.align;
        const wxString html = signup->GetHTMLCode(false);
        EXPECT_TRUE(html.Contains(c.expected)) << html;
        // The hidden form_name lets the script tell which form was sent, and the token field is
        // written by PHP when the page is served. Both must be there whatever the button looks
        // like.
        EXPECT_TRUE(html.Contains("<input type=\"hidden\" name=\"form_name\" value=\"signupform\">"));
        EXPECT_TRUE(html.Contains("<?php echo MemberTokenField(); ?>"));
        EXPECT_TRUE(html.Contains("name=\"Phone_Number\" type=\"text\""));
        // Every line that is not empty is an option, its whole text.
        EXPECT_TRUE(html.Contains("<option value=\"S\">S</option>\r\n      <option value=\"M\">M</option>\r\n      "
                                  "<option value=\"L\">L</option>"))
            << html;
        // Variables starting with $db_ carry stored values into the edit-profile form. A new user
        // has none, so the sign-up must not mention them.
        EXPECT_FALSE(html.Contains("$db_"));
    }
    CZizUvudizaEditProfile* edit = new CZizUvudizaEditProfile(wxRect(10, 500, 400, 400));
    site.doc.Add(site.page, edit);
    edit->m_arrCustomFields = Fields();
    const wxString html = edit->GetHTMLCode(false);
    // The values the form shows are its own.
    EXPECT_TRUE(html.Contains("value=\"<?php echo htmlspecialchars($db_username_EditProfile1, ENT_QUOTES, 'UTF-8'); ?>\""));
    // The index is the field's place in the list: "Note" is the third, hence [2], and "Size" the
    // second, hence [1]. Moving a field changes its index, so the script that fills the array has
    // to follow the same order.
    EXPECT_TRUE(html.Contains("value=\"<?php echo htmlspecialchars($db_extra_EditProfile1[2], ENT_QUOTES, 'UTF-8'); ?>\""));
    EXPECT_TRUE(html.Contains("<option value=\"M\"<?php echo $db_extra_EditProfile1[1] === 'M' ? ' selected' : ''; ?>>M</option>"));
    EXPECT_TRUE(html.Contains("name=\"update\""));
    // The user name comes filled in but the password box has no value attribute, since the stored
    // password must not be sent back to the browser.
    EXPECT_FALSE(html.Contains("name=\"password\" type=\"password\" id=\"EditProfile1_password\" autocomplete=\"new-password\" value"));
    // Off a PHP page the form holds no PHP.
    site.page->m_Page.m_strExtension = "html";
    // With the extension "html" a server would send PHP tags to the visitor as they stand, so the
    // markup holds no "<?" at all and the script for the start of the page is empty.
    EXPECT_FALSE(edit->GetHTMLCode(false).Contains("<?"));
    EXPECT_TRUE(edit->GetStartofPageHTML().empty());
}

TEST(ZizUvudizaSignup, HostileTextsAreEscapedAndTheScriptsStayPhp)
{
    std::string output;
    // The scripts are judged by a real PHP. ASSERT ends the test here if there is none, instead of
    // letting each check below fail on its own.
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    CFixedMetrics metrics;
    logintest::SSite site;
    // These titles and options try to close a script block, open a PHP tag and end a quoted
    // string. The second "a-b" is there to clash with the first, which the publish warning has to
    // report.
    wxArrayString hostile = logintest::Strings(
        {"0|</script><?php echo 1; ?>|1||", "1|Size|0||it's \\|x\n\"q\"\n</script>\n<?php", "0|database|0||",
         "0|a-b|1||", "0|a-b|0||"});
    // The 200 further fields push the list past MaxCustomProfileFields, so the scripts are also
    // checked with a list that had to be cut.
    for (int i = 0; i < 200; ++i)
        hostile.Add(wxString::Format("0|F%d|0||", i));
    // Two forms, three activation modes and two kinds of storage make twelve scripts. Each takes
    // its own path through the generator, so a text escaped in one could still break another.
    for (int kind = 0; kind < 2; ++kind)
    {
        CZizUvudizaSignup* form = kind ? new CZizUvudizaEditProfile(wxRect(10, 10, 400, 400))
                                       : new CZizUvudizaSignup(wxRect(10, 10, 400, 400));
        site.doc.Add(site.page, form);
        form->m_arrCustomFields = hostile;
        // The title and the label go into the HTML, the error and mail texts into strings of the
        // script. The quote in "it's" would end a PHP string early if it were not escaped, and the
        // line break in the sender would start a mail header of its own.
        form->m_strTitle = "<b>it's</b>";
        form->m_strFullnameLabel = "<?php system('x'); ?>";
        form->m_strUsernameUsedError = "it's \\ taken ?> <?php";
        form->m_strMailMessage = "Hello\r\n' . phpinfo() . '";
        form->m_strMailFrom = "a@b.c\r\nBcc: x@y.z";
        form->m_strSuccessPage = "x'.php";
        form->m_strDatabaseFile = "./it's.php";
        for (int mode = 0; mode < 3; ++mode)
        {
            form->m_nActivation = mode;
            for (bool mySQL : {false, true})
            {
                form->m_bMySQL = mySQL;
                form->m_strMySQLTable = "members";
                const wxString code = logintest::Frozen(form->GetStartofPageHTML());
                wxString filled = code;
                // $PHPMAILER$ is a marker and not PHP, so the script would not parse with it. A
                // stub of LoadMailer takes its place, and the marker's own line end is replaced
                // with it.
                filled.Replace("$PHPMAILER$\r\n", "function LoadMailer() { return false; }\r\n");
                EXPECT_TRUE(logintest::PhpAccepts(filled, output)) << output << code.Left(3000);
                EXPECT_FALSE(code.Contains("$F0 ")) << "custom values are never PHP variables";
            }
        }
        const wxString html = form->GetHTMLCode(false);
        EXPECT_FALSE(html.Contains("</script><?php")) << html;
        EXPECT_FALSE(html.Contains("<?php system")) << html;
        EXPECT_FALSE(html.Contains("<b>it")) << html;
        // The title must still be there, as entities. Without this check a form that simply
        // dropped the field would pass the three above.
        EXPECT_TRUE(html.Contains("&lt;/script&gt;")) << html;
        testutil::CTempDir dir;
        site.doc.GeneratePage(nullptr, site.page, true, 0, dir.Path(), false);
        // The script and the markup are now joined into one page. "php -l" checks its syntax
        // without running it, so no hostile text is ever executed.
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(dir.File("members.php")), output), 0) << output;
        // Warnings for the publish log: renamed names, the sender.
        const wxString warning = form->GetPublishWarning();
        EXPECT_TRUE(warning.Contains("a-b_2")) << warning;
        if (!kind)
        {
            EXPECT_TRUE(warning.Contains("(From)")) << warning;
        }
        // The form leaves the page before the next kind is added, so the generated members.php
        // holds one form at a time and an error points to the right kind.
        site.doc.Remove(site.page, form);
        form->Remove(site.page);
    }
}

// With the captcha on, the form shows the site owner's image script and a
// box for the code, and the script checks it; publishing warns until the
// site publishes a file of the script's name beside the page.
TEST(ZizUvudizaSignup, CaptchaRowsCheckAndTheScriptTheSiteMustPublish)
{
    CFixedMetrics metrics;
    logintest::SSite site;
    CZizUvudizaSignup* form = new CZizUvudizaSignup(wxRect(10, 10, 400, 400));
    site.doc.Add(site.page, form);
    form->m_strID = "Signup1";
    // With the option off, neither the markup, the script nor the warning mentions a captcha. That
    // makes the matches below proof of the option and not of text that is there anyway.
    EXPECT_FALSE(form->GetHTMLCode(false).Contains("captcha"));
    EXPECT_FALSE(form->GetStartofPageHTML().Contains("captcha"));
    EXPECT_FALSE(form->GetPublishWarning().Contains("captcha"));

    form->m_bUseCaptcha = true;
    const wxString html = form->GetHTMLCode(false);
    // The picture's file name is the form's ID in small letters and "_captcha.php". The query is
    // 16 random hex digits, new each time the page is served, so the browser asks for a fresh
    // picture instead of showing a cached one with an old code.
    EXPECT_TRUE(html.Contains("<tr>\r\n   <td>&nbsp;</td><td style=\"text-align:left;height:34px\"><img "
                              "src=\"signup1_captcha.php?<?php echo bin2hex(random_bytes(8)); ?>\" alt=\"\" "
                              "style=\"border-width:0;width:100px;height:34px;\">"
                              "</td>\r\n</tr>\r\n"))
        << html;
    EXPECT_TRUE(html.Contains(">Verification:</label></td>\r\n   <td style=\"text-align:left\"><input "
                              "class=\"Signup1_input\" name=\"captcha\" type=\"text\""))
        << html;
    const wxString script = form->GetStartofPageHTML();
    EXPECT_TRUE(script.Contains(" = 'The entered code was wrong.';")) << script;
    // Every check uses the picture's code up, right or wrong.
    EXPECT_TRUE(script.Contains("   if (!MemberCaptchaRight(MemberPost('captcha')))\r\n")) << script;
    std::string output;
    wxString frozen = logintest::Frozen(script);
    frozen.Replace("$PHPMAILER$", "");
    EXPECT_TRUE(logintest::PhpAccepts(frozen, output)) << output;

    EXPECT_TRUE(form->GetPublishWarning().Contains("'signup1_captcha.php'")) << form->GetPublishWarning();
    // A file publisher on the page puts the script beside it; one in a
    // folder of its own does not.
    auto* publisher = new CWebFilePublisher(wxRect(0, 500, 50, 50));
    site.doc.Add(site.page, publisher);
    CFileItem folder;
    folder.m_strName = "extra";
    folder.m_bFolder = true;
    CFileItem file;
    file.m_strName = "signup1_captcha.php";
    file.m_strPath = "/owner/signup1_captcha.php";
    folder.m_arrChildren.Add(file);
    // The folder already holds a file of the right name, yet the warning stays, because the page
    // asks for the script beside itself. The same item added at the top level then ends the
    // warning.
    publisher->m_arrFileItems.Add(folder);
    EXPECT_TRUE(form->GetPublishWarning().Contains("'signup1_captcha.php'"));
    publisher->m_arrFileItems.Add(file);
    EXPECT_FALSE(form->GetPublishWarning().Contains("captcha")) << form->GetPublishWarning();
}

// The activation link names the page at the project's site address; with
// none, or a new project's example, or one that is no web address, the
// host and port the request came to while they lead to the server
// (MemberPageAddress), never the visitor's Host; where the server cannot
// tell them, the mail says whom to ask instead of giving a link.
TEST(ZizUvudizaSignup, TheActivationLinkNamesTheSitesAddressElseTheServer)
{
    logintest::SSite site;
    CZizUvudizaSignup* form = new CZizUvudizaSignup(wxRect(10, 10, 400, 400));
    site.doc.Add(site.page, form);
    // Mode 2 is the activation by a link in a mail, so the script has to work out the page's full
    // address.
    form->m_nActivation = 2;
    form->m_strMailFrom = "club@site.test";
    site.doc.m_strSiteURL = "https://club.org/";
    wxString script = form->GetStartofPageHTML();
    EXPECT_TRUE(script.Contains("$address = 'https://club.org/members.php';")) << script;
    // With a site address set, the link is a fixed string and the script reads nothing of the
    // request to build it.
    EXPECT_FALSE(script.Contains("HTTP_HOST")) << script;
    EXPECT_FALSE(script.Contains("SERVER_NAME")) << script;
    // The last value begins like a proper web address, but its quote would end the PHP string
    // around it. It is not escaped and used; it counts as no address, so its text does not reach
    // the script, which the phpinfo check confirms.
    for (const char* none : {"", "http://www.example.com", "ftp://club.org/", "https://club.org/'.phpinfo().'"})
    {
        site.doc.m_strSiteURL = none;
        script = form->GetStartofPageHTML();
        EXPECT_TRUE(script.Contains("$address = MemberPageAddress('the activation link');")) << none;
        EXPECT_TRUE(script.Contains("$message .= \"\\r\\n\" . MemberNoLinkText('activate your account');")) << none;
        EXPECT_FALSE(script.Contains("phpinfo")) << none;
    }
    std::string output;
    // The script still holds the result of the last pass, the address with the quote in it, so
    // that is the one PHP has to accept.
    wxString frozen = logintest::Frozen(script);
    frozen.Replace("$PHPMAILER$", "");
    EXPECT_TRUE(logintest::PhpAccepts(frozen, output)) << output;
}

TEST(ZizUvudizaSignup, CssAndBreakpoints)
{
    CZizUvudizaSignup form(wxRect(0, 0, 300, 280));
    form.m_strID = "Signup1";
    form.m_strFontFamily = "Trebuchet MS";
    form.m_bItalic = true;
    form.m_nHorizontalAlign = 0;
    const wxString css = form.GetCSS();
    // The rule starts with the form's default colours: #EEEEEE is the fill of 238, 238, 238.
    EXPECT_TRUE(css.StartsWith("#Signup1\r\n{\r\n   background-color: #EEEEEE;\r\n   border-color:#878787;\r\n"
                               "   border-width:1px;\r\n"))
        << css;
    // Two quoted names with two quotes each make 4, and three rules make 12. The generic
    // sans-serif stays unquoted, since in quotes CSS would take it for the name of a font.
    EXPECT_EQ(css.Freq('"'), 12) << "the font family and its stand-in quoted in each of the three rules";
    wxString families = css;
    // Replace returns how often it found the text, which serves as a count here. It changes the
    // string, so it works on a copy and css stays whole for the checks below.
    EXPECT_EQ(families.Replace("font-family: \"Trebuchet MS\", \"DejaVu Sans\", sans-serif;\r\n", ""), 3u) << css;
    EXPECT_TRUE(css.Contains("   text-align: left;\r\n"));
    EXPECT_TRUE(css.Contains(".Signup1_input\r\n{\r\n   background-color: #FFFFFF;"));
    EXPECT_TRUE(css.Contains("   width: 300px;\r\n   height: 280px;\r\n"));
    // The rule for a breakpoint holds the width and height alone; the last two arguments, 5 and 6,
    // leave no trace in it.
    EXPECT_EQ(form.GetBreakPointCSS(120, 90, 5, 6), "#Signup1\r\n{\r\n   width: 120px;\r\n   height: 90px;\r\n}\r\n");
}

TEST(ZizUvudizaSignup, ReplaceReachesTheEmailLabelAndTheBorderAndCloneTakesThePicture)
{
    CZizUvudizaSignup form(wxRect(1, 2, 300, 300));
    form.m_strID = "Signup3";
    form.m_nObjectID = 41;
    form.m_colFormBorder = wxColour(1, 1, 1);
    // The last argument chooses which colours are replaced. With 1 the border keeps its colour
    // although it matches; with 2 it takes the new one.
    form.ReplaceColor(wxColour(1, 1, 1), wxColour(9, 9, 9), 1);
    EXPECT_EQ(form.m_colFormBorder, wxColour(1, 1, 1));
    form.ReplaceColor(wxColour(1, 1, 1), wxColour(9, 9, 9), 2);
    EXPECT_EQ(form.m_colFormBorder, wxColour(9, 9, 9));
    wxString find = "E-mail", replace = "Email";
    form.ReplaceText(find, replace, true, false);
    EXPECT_EQ(form.m_strEmailLabel, "Email:");

    form.m_nButtonType = CZizUvudizaSignup::ButtonImage;
    testutil::CTempDir pictures;
    form.m_strButtonImage = pictures.File("go.png");
    // The picture has to exist as a real file, because the copy is expected to hold it loaded and
    // not just to know its path.
    ASSERT_TRUE(wxImage(30, 12).SaveFile(form.m_strButtonImage, wxBITMAP_TYPE_PNG));
    form.m_arrCustomFields = Fields();
    logintest::SSite site;
    std::unique_ptr<CBriselObject> copy(form.Clone(&site.doc, site.page));
    auto* clone = wxDynamicCast(copy.get(), CZizUvudizaSignup);
    ASSERT_NE(clone, nullptr);
    // The copy keeps the object number and the ID of its model instead of getting new ones, so
    // whoever puts both on one page has to tell them apart.
    EXPECT_EQ(clone->m_nObjectID, 41);
    EXPECT_EQ(clone->m_strID, "Signup3");
    EXPECT_EQ(clone->m_arrCustomFields, Fields());
    EXPECT_TRUE(clone->m_ButtonImage.IsLoaded());
    // Clone works without a document and page, and it returns the edit-profile class. A Clone
    // inherited unchanged from the sign-up would give the base class, and the cast would yield
    // null.
    std::unique_ptr<CBriselObject> edit(CZizUvudizaEditProfile().Clone(nullptr, nullptr));
    EXPECT_TRUE(wxDynamicCast(edit.get(), CZizUvudizaEditProfile) != nullptr);
    // The unique_ptr owns the copy and deletes it before the site goes. Emptying the list first
    // makes sure that the page holds no pointer to a deleted object by then.
    site.page->m_Page.m_arrObjects.clear();
}

TEST(ZizUvudizaSignup, ConvertsIntoFormObjects)
{
    CFixedMetrics metrics;
    for (int kind = 0; kind < 2; ++kind)
    {
        SCOPED_TRACE(kind);
        logintest::SSite site;
        CBriselPage& page = site.page->m_Page;
        CZizUvudizaSignup* form = kind ? new CZizUvudizaEditProfile(wxRect(100, 50, 400, 400))
                                       : new CZizUvudizaSignup(wxRect(100, 50, 400, 400));
        site.doc.Add(site.page, form);
        form->m_arrCustomFields = Fields();
        form->m_bUseCaptcha = true;
        form->m_nButtonType = 2;
        // The count includes the form itself, which ConvertToForm leaves on the page. The pieces
        // are appended, so the first new one, the CWebForm, is at this index.
        const size_t before = page.m_arrObjects.size();
        ASSERT_TRUE(form->ConvertToForm());
        auto* converted = wxDynamicCast(page.m_arrObjects[before], CWebForm);
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->m_strFormName, kind ? "editprofileform" : "signupform");
        EXPECT_EQ(converted->m_arrHiddenFields[0], kind ? "form_name|editprofileform" : "form_name|signupform");
        wxArrayString names;
        CWebButton* push = nullptr;
        int snippets = 0;
        for (size_t i = before + 1; i < page.m_arrObjects.size(); ++i)
        {
            CBriselObject* piece = page.m_arrObjects[i];
            if (auto* box = wxDynamicCast(piece, CWebEditbox))
            {
                names.Add(box->m_name);
                // The boxes are empty for the edit profile too; the stored values come from a
                // snippet of their own. The container number ties each box to the new form,
                // without which it would not be sent with it.
                EXPECT_TRUE(box->m_value.empty());
                EXPECT_EQ(piece->m_nContainerID, converted->m_nObjectID);
            }
            if (auto* button = wxDynamicCast(piece, CWebButton))
                push = button;
            if (wxDynamicCast(piece, CWebHtml))
                ++snippets;
        }
        // The fixed boxes come first, then the custom ones under the names the script expects.
        // There is no captcha box although the option was on: the conversion leaves it out and
        // turns the option off, as checked further down.
        EXPECT_EQ(names, logintest::Strings({"fullname", "username", "password", "confirmpassword", "email",
                                             "Phone_Number", "Size", "Note"}));
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->m_fieldName, kind ? "update" : "signup");
        // The message, the token, the values (edit profile) and the script.
        EXPECT_EQ(snippets, kind ? 4 : 3);
        // The start-of-page script is the last piece added. It has to run before any output of the
        // page, hence its type.
        auto* script = wxDynamicCast(page.m_arrObjects.back(), CWebHtml);
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->m_nType, CWebHtml::TypeStartOfPage);
        EXPECT_EQ(script->m_strDescription, kind ? "Edit Profile" : "Signup");
        EXPECT_FALSE(form->m_bUseCaptcha);
        std::string output;
        testutil::CTempDir dir;
        // The old form is taken off first. Otherwise the page would hold it beside its converted
        // pieces, and the syntax check would not be about the pieces alone.
        site.doc.Remove(site.page, form);
        form->Remove(site.page);
        site.doc.GeneratePage(nullptr, site.page, true, 0, dir.Path(), false);
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(dir.File("members.php")), output), 0) << output;
    }
}
