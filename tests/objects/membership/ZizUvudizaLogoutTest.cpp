// The logout and the login name (and every login tool damaged): records, fitting to their texts with
// fixed metrics, their HTML, CSS and PHP for each button type, hostile texts
// and their conversion.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebForm.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "objects/script/WebHtml.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

using logintest::CFixedMetrics;

// "Logout" has 6 characters of 6 pixels and is 13 high, so the 10 x 5 rectangle grows to 36 x 13.
// A rectangle with room to spare, 96 x 25, is kept.
TEST(ZizUvudizaLogout, RecordFitAndCopy)
{
    CFixedMetrics metrics;
    CZizUvudizaLogout logout(wxRect(0, 0, 10, 5));
    EXPECT_EQ(logout.m_strButton, "Logout");
    logout.MoveTo(wxRect(0, 0, 10, 5), logintest::View());
    EXPECT_EQ(logout.m_rect.GetSize(), wxSize(36, 13));
    logout.MoveTo(wxRect(0, 0, 96, 25), logintest::View());
    EXPECT_EQ(logout.m_rect.GetSize(), wxSize(96, 25));
    logout.m_strID = "Logout1";
    logout.m_strLogoutPage = "smartlink://page00002";
    logout.m_strLoginText = "In";
    // Not read back by name below; the comparison of the stored bytes is what covers this field.
    logout.m_strReservedText = "r";
    logout.m_nBorderWidth = 3;
    logout.m_bItalic = true;
    CZizUvudizaLogout read;
    ASSERT_TRUE(logintest::RoundTrip(logout, read));
    EXPECT_EQ(read.m_strLogoutPage, "smartlink://page00002");
    EXPECT_EQ(read.m_strLoginText, "In");
    EXPECT_EQ(read.m_nBorderWidth, 3);
    EXPECT_TRUE(read.m_bItalic);
    EXPECT_TRUE(testutil::StoreRecord(logout) == testutil::StoreRecord(read));
    wxString find = "Logout", replace = "Sign out";
    read.ReplaceText(find, replace, true, false);
    EXPECT_EQ(read.m_strButton, "Sign out");
}

TEST(ZizUvudizaLogout, HtmlCssAndPhpPerButtonType)
{
    logintest::SSite site;
    CZizUvudizaLogout* logout = new CZizUvudizaLogout(wxRect(0, 0, 80, 24));
    site.doc.Add(site.page, logout);
    logout->m_strID = "Logout1";
    const wxString html = logout->GetHTMLCode(false);
    // Compares the whole output, unlike the login's test, so a changed blank or line end already
    // fails. The hidden form_name and the token field are part of the form for the submit type.
    EXPECT_EQ(html, "<form name=\"logoutform\" method=\"post\" action=\"<?php echo basename(__FILE__); ?>\">\r\n<input type=\"hidden\" name=\"form_name\" value=\"logoutform\">\r\n"
                    "<?php echo MemberTokenField(); ?>\r\n<input type=\"submit\" name=\"logout\" value=\"Logout\" "
                    "id=\"Logout1\">\r\n</form>\r\n");
    EXPECT_EQ(logout->GetCSS(), "#Logout1\r\n{\r\n   background-color: #EEEEEE;\r\n   border-color: #878787;\r\n"
                                "   border-width: 1px;\r\n   border-style: solid;\r\n   color: #666666;\r\n"
                                "   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 11px;\r\n"
                                "   width: 80px;\r\n   height: 24px;\r\n}\r\n");
    // A family name with spaces needs quotes in CSS, which Arial does not, and the generic family
    // at the end follows the font: serif here, sans-serif before. The submit button writes double
    // quotes and the text link single ones, so the two types are checked separately.
    logout->m_strFontFamily = "Times New Roman";
    EXPECT_TRUE(logout->GetCSS().Contains("font-family: \"Times New Roman\", serif;"));
    logout->m_nButtonType = CZizUvudizaLogout::ButtonLink;
    EXPECT_TRUE(logout->GetCSS().Contains("font-family: 'Times New Roman', serif;"));
    EXPECT_TRUE(logout->GetCSS().Contains("text-decoration: none;"));
    EXPECT_TRUE(logout->GetHTMLCode(false).Contains("<a id=\"Logout1\" href=\"#\""));
    // A picture button without a picture that decodes is published as the
    // submit button.
    logout->m_nButtonType = CZizUvudizaLogout::ButtonImage;
    logout->m_strButtonImage = "/nowhere/out.png";
    // Called after the path is set, because this attempt to load the file decides between picture
    // and submit button. The web address below needs no such call and is written into src
    // directly.
    logout->LoadButtonImage();
    EXPECT_TRUE(logout->GetHTMLCode(false).Contains("type=\"submit\""));
    logout->m_strButtonImage = "http://example.com/out.png";
    EXPECT_TRUE(logout->GetHTMLCode(false).Contains("type=\"image\" name=\"logout\" id=\"Logout1\" "
                                                    "src=\"http://example.com/out.png\""));
    // Hostile texts stay text.
    logout->m_nButtonType = CZizUvudizaLogout::ButtonSubmit;
    logout->m_strButton = "\"><script>x</script>";
    EXPECT_FALSE(logout->GetHTMLCode(false).Contains("<script>"));

    std::string output;
    // No page, a link to a page of the site, and a text whose first apostrophe would end a
    // single-quoted PHP string if it were written unchanged. Whatever the target, the code has to
    // contain the token check and the logout call, and PHP has to accept it.
    for (const char* page : {"", "smartlink://page00002", "x');system('id');('"})
    {
        logout->m_strLogoutPage = page;
        const wxString code = logout->GetStartofPageHTML();
        EXPECT_TRUE(code.Contains("MemberLogOut();"));
        EXPECT_TRUE(code.Contains("MemberTokenValid()"));
        EXPECT_TRUE(logintest::PhpAccepts(logintest::Frozen(code), output)) << output;
    }
    logout->m_strLogoutPage = "smartlink://page00002";
    // The closing apostrophe belongs to the expected text: the internal link is replaced as a
    // whole by the file name, with nothing left behind it in the PHP string.
    EXPECT_TRUE(logout->GetStartofPageHTML().Contains("welcome.php'"));
}

TEST(ZizUvudizaLogout, ConvertsIntoAFormWithAPushButton)
{
    logintest::SSite site;
    CZizUvudizaLogout* logout = new CZizUvudizaLogout(wxRect(100, 50, 80, 24));
    site.doc.Add(site.page, logout);
    logout->m_nButtonType = CZizUvudizaLogout::ButtonLink;
    const size_t before = site.page->m_Page.m_arrObjects.size();
    ASSERT_TRUE(logout->ConvertToForm());
    const auto& objects = site.page->m_Page.m_arrObjects;
    // The four new objects are the form, the button, the token and the start-of-page snippet, in
    // this order. The checks below find them by their position after the old end of the list.
    ASSERT_EQ(objects.size(), before + 4);
    auto* form = wxDynamicCast(objects[before], CWebForm);
    ASSERT_NE(form, nullptr);
    // The form surrounds the logout with 4 pixels on each side: 100 - 4 and 50 - 4 for the corner,
    // 80 + 8 and 24 + 8 for the size. The button inside keeps the logout's own rectangle.
    EXPECT_EQ(form->m_rect, wxRect(96, 46, 88, 32));
    EXPECT_EQ(form->m_strFormName, "logoutform");
    auto* button = wxDynamicCast(objects[before + 1], CWebButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_rect, wxRect(100, 50, 80, 24));
    // The logout was a text link, yet it is turned into a push button.
    EXPECT_EQ(button->m_buttonKind, CWebButton::PushButton);
    EXPECT_EQ(button->m_nContainerID, form->m_nObjectID);
    auto* token = wxDynamicCast(objects[before + 2], CWebHtml);
    ASSERT_NE(token, nullptr);
    EXPECT_EQ(token->m_nContainerID, form->m_nObjectID);
    auto* snippet = wxDynamicCast(objects.back(), CWebHtml);
    ASSERT_NE(snippet, nullptr);
    // Stands to the right of the form, level with its top: the form ends at 96 + 88 = 184, and 4
    // pixels of distance give 188. It lies outside the form and has its own size of 100 x 100.
    EXPECT_EQ(snippet->m_rect, wxRect(188, 46, 100, 100));
    EXPECT_EQ(snippet->m_strHtml, logintest::Frozen(logout->GetStartofPageHTML()));
}

TEST(ZizUvudizaLoginName, RecordFitHtmlAndCss)
{
    CFixedMetrics metrics;
    logintest::SSite site;
    CZizUvudizaLoginName* name = new CZizUvudizaLoginName(wxRect(0, 0, 0, 0));
    site.doc.Add(site.page, name);
    name->m_strID = "LoginName1";
    name->MoveTo(wxRect(0, 0, 1, 1), logintest::View());
    // "Welcome Username!" is 17 characters.
    EXPECT_EQ(name->m_rect.GetSize(), wxSize(102, 13));
    name->m_strTextBefore = "Hi ";
    // With "Hi " the text is down to 12 characters, or 72 pixels, but the rectangle passed in is
    // the present one of 102 x 13, and fitting only enlarges.
    name->MoveTo(name->m_rect, logintest::View());
    EXPECT_EQ(name->m_rect.GetSize(), wxSize(102, 13)) << "a refit never shrinks";

    // Type 1 makes the HTML below read the fullname entry of the session. The type stays set for
    // the rest of the test, including the conversion.
    name->m_nType = 1;
    name->m_colReserved = wxColour(1, 2, 3);
    CZizUvudizaLoginName read;
    ASSERT_TRUE(logintest::RoundTrip(*name, read));
    EXPECT_EQ(read.m_strTextBefore, "Hi ");
    EXPECT_EQ(read.m_nType, 1);
    EXPECT_EQ(read.m_colReserved, wxColour(1, 2, 3));

    const wxString html = name->GetHTMLCode(false);
    EXPECT_TRUE(html.StartsWith("<span id=\"LoginName1\">Hi <?php\r\n")) << html;
    EXPECT_TRUE(html.Contains("htmlspecialchars(isset($_SESSION['fullname'])")) << html;
    EXPECT_TRUE(html.EndsWith("?>!</span>"));
    EXPECT_EQ(name->GetCSS(), "#LoginName1\r\n{\r\n   color: #666666;\r\n   font-family: Arial, sans-serif;\r\n"
                              "   font-weight: normal;\r\n   font-size: 11px;\r\n   text-align: right;\r\n}\r\n");
    name->m_strTextBefore = "<script>x</script>";
    // This text ends up inside PHP code that prints HTML, so it has to pass both: the apostrophe
    // may not end the PHP string, and the tag may not reach the page as a tag.
    name->m_strTextNotLoggedIn = "it's <b>";
    const wxString hostile = name->GetHTMLCode(false);
    EXPECT_FALSE(hostile.Contains("<script>"));
    EXPECT_FALSE(hostile.Contains("<b>"));
    std::string output;
    // The start-of-page code and the body are checked as one text, as both contain PHP and belong
    // to the same page.
    EXPECT_TRUE(logintest::PhpAccepts(logintest::Frozen(name->GetStartofPageHTML()) + hostile, output)) << output;

    // Converted: the body with its look inline and a start-of-page snippet
    // with the session.
    const size_t before = site.page->m_Page.m_arrObjects.size();
    // No form comes out of this conversion in spite of the method's name, only two HTML objects:
    // the body first, then the snippet that starts the session.
    ASSERT_TRUE(name->ConvertToForm());
    ASSERT_EQ(site.page->m_Page.m_arrObjects.size(), before + 2);
    auto* body = wxDynamicCast(site.page->m_Page.m_arrObjects[before], CWebHtml);
    auto* start = wxDynamicCast(site.page->m_Page.m_arrObjects[before + 1], CWebHtml);
    ASSERT_TRUE(body && start);
    EXPECT_EQ(body->m_nType, CWebHtml::TypeDiv);
    EXPECT_TRUE(body->m_strHtml.Contains("style=\"color: #666666;")) << body->m_strHtml;
    EXPECT_EQ(start->m_nType, CWebHtml::TypeStartOfPage);
    EXPECT_TRUE(start->m_strHtml.Contains("MemberSessionStart();"));
}

// Damaged records: 1 x 1 objects, values out of range and missing button
// pictures are drawn, written and accepted by PHP without an assertion.
TEST(ZizUvudizaKinds, TinyAndDamagedObjectsDrawAndPublish)
{
    logintest::SSite site;
    auto* login = new CZizUvudizaLogin(wxRect(2, 2, 1, 1));
    // Two borders of 99 pixels on an object 1 pixel wide leave a negative inner size, which
    // drawing and layout have to cope with. The fields are set directly, so the limits applied on
    // the way through a record do not help here.
    login->m_nStyleBorderWidth = 99;
    login->m_nSpacing = 99;
    // Lies outside the types 0 to 2 used in the other tests, like the 9 of the logout link and the
    // -4 of the login name. The code has to end up with some valid output for such values.
    login->m_nButtonType = 7;
    auto* picture = new CZizUvudizaLogin(wxRect(2, 2, 1, 1));
    picture->m_nButtonType = 1;
    picture->m_strButtonImage = "/missing/broken.png";
    picture->LoadButtonImage();
    auto* logout = new CZizUvudizaLogout(wxRect(2, 2, 1, 1));
    logout->m_nBorderWidth = 99;
    auto* link = new CZizUvudizaLogout(wxRect(2, 2, 1, 1));
    link->m_nButtonType = 9;
    auto* name = new CZizUvudizaLoginName(wxRect(2, 2, 1, 1));
    name->m_nType = -4;
    auto* single = new CZizUvudizaProtectSinglePage(wxRect(2, 2, 1, 1));
    single->m_nProtectionMethod = 2;
    auto* redirect = new CZizUvudizaUserRedirect(wxRect(2, 2, 1, 1));
    redirect->m_arrRuleUsers.Add("x");
    // The element type is spelled out because the pointers are of different classes, and a plain
    // braced list of them would have no common type to deduce.
    for (CBriselObject* object : std::initializer_list<CBriselObject*>{
             login, picture, logout, link, name, single, redirect, new CZizUvudizaProtectedPage(wxRect(2, 2, 1, 1))})
    {
        SCOPED_TRACE(object->GetClassInfo()->GetClassName());
        // The objects stay on the page, so each one is drawn and written beside those added before
        // it. The trace names the class, since the checks are the same for all eight.
        site.doc.Add(site.page, object);
        testutil::RenderOnWhite(40, 40, [object](wxDC& dc) { object->Draw(&dc); });
        const wxString html = object->GetHTMLCode(false);
        // The result is dropped on purpose: the call only has to get through the damaged values
        // without an assertion.
        object->GetCSS();
        std::string output;
        EXPECT_TRUE(logintest::PhpAccepts(logintest::Frozen(object->GetStartofPageHTML()) + html, output))
            << output;
    }
}
