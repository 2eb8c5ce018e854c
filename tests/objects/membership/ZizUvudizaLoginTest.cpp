// The login form: its record, its minimum size and layout with fixed text
// metrics, its HTML and CSS for each option, its login processing accepted
// by PHP, escaping of hostile texts, global replace, copies and its
// conversion into ordinary form objects.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebForm.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/script/WebHtml.h"
#include "objects/text/WebText.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

using logintest::CFixedMetrics;

namespace
{
// Shortens the calls below, which pass false each time. The HTML is built anew on each call, so a
// test can change a field of the login and compare the next result at once.
wxString Html(CZizUvudizaLogin& login)
{
    return login.GetHTMLCode(false);
}
} // namespace

// The later tests start from these values unless they set a field themselves. The title and button
// text "Log In", the remember-me row and the two alignments enter the expected sizes, HTML and CSS
// further down, so a changed default has to be followed there too.
TEST(ZizUvudizaLogin, NewLoginHasItsDefaults)
{
    CZizUvudizaLogin login;
    EXPECT_EQ(login.GetName(), "Login");
    EXPECT_EQ(login.m_colText, wxColour(102, 102, 102));
    EXPECT_EQ(login.m_colFill, wxColour(238, 238, 238));
    EXPECT_EQ(login.m_colBorder, wxColour(135, 135, 135));
    EXPECT_EQ(login.m_strFontFamily, "Arial");
    EXPECT_EQ(login.m_nFontSize, 8);
    EXPECT_EQ(login.m_nHorizontalAlign, 2);
    // Despite its name this field moves the submit button sideways: 0 puts it at the left, 1 under
    // the edit boxes and 2 at the right, as the layout and HTML tests show. The text-align of the
    // form's CSS comes from m_nHorizontalAlign instead, where 1 is center and 2 is right.
    EXPECT_EQ(login.m_nVerticalAlign, 1);
    EXPECT_TRUE(login.m_bHideOpacityRow);
    EXPECT_EQ(login.m_strTitle, "Log In");
    EXPECT_EQ(login.m_strDatabaseFile, "./usersdb.php");
    EXPECT_EQ(login.m_nSessionTimeout, 600);
    EXPECT_TRUE(login.m_bDisplayRememberMe);
}

// Nearly every value set here differs from what a new login holds, because a field that reading
// left alone would otherwise keep its default in the second object and still compare equal.
TEST(ZizUvudizaLogin, RecordRoundTripsEveryField)
{
    CZizUvudizaLogin login(wxRect(10, 20, 300, 220));
    login.m_strID = "Login7";
    login.m_colText = wxColour(1, 2, 3);
    login.m_colFill = wxColour(4, 5, 6);
    login.m_colBorder = wxColour(7, 8, 9);
    login.m_nStyleBorderWidth = 3;
    login.m_strFontFamily = "DejaVu Sans";
    login.m_nFontSize = 12;
    login.m_bBold = login.m_bItalic = login.m_bUnderline = true;
    login.m_strButton = "Go";
    login.m_nButtonType = 2;
    login.m_strPasswordLabel = "Kennwort:";
    login.m_strRememberMe = "Keep me";
    login.m_strUsernameLabel = "Name:";
    login.m_strDestinationPage = "smartlink://page00002";
    login.m_strErrorPage = "sorry.php";
    login.m_bDisplayRememberMe = false;
    login.m_nEditboxHeight = 21;
    login.m_nEditboxWidth = 140;
    login.m_nButtonHeight = 30;
    login.m_nButtonWidth = 90;
    login.m_nButtonBorderWidth = 2;
    login.m_colButtonBackground = wxColour(10, 11, 12);
    login.m_colButtonBorder = wxColour(13, 14, 15);
    login.m_nEditboxBorderWidth = 4;
    login.m_colEditboxBackground = wxColour(16, 17, 18);
    login.m_colEditboxBorder = wxColour(19, 20, 21);
    login.m_nSpacing = 6;
    login.m_strDatabaseFile = "./db.php";
    // The empty title, the timeout of 0 and the switched-off remember-me box are values that could
    // pass for "not set". They have to replace the defaults "Log In", 600 and true in the object
    // that reads the record.
    login.m_strTitle = "";
    login.m_colTitle = wxColour(22, 23, 24);
    login.m_colTitleBack = wxColour(25, 26, 27);
    login.m_bMySQL = true;
    login.m_strMySQLServer = "127.0.0.1:3307";
    login.m_strMySQLUsername = "u";
    login.m_strMySQLPassword = "p'w";
    login.m_strMySQLDatabase = "d";
    login.m_strMySQLTable = "members";
    login.m_nSessionTimeout = 0;
    login.m_nHorizontalAlign = 0;
    login.m_nVerticalAlign = 2;

    // A new object with its defaults takes the record. The checks pick out a part of the fields by
    // value; the comparison of the stored bytes after them covers the other stored fields, such as
    // the button's size and the spacing.
    CZizUvudizaLogin read;
    ASSERT_TRUE(logintest::RoundTrip(login, read));
    EXPECT_EQ(read.m_strID, "Login7");
    EXPECT_EQ(read.m_colFill, wxColour(4, 5, 6));
    EXPECT_EQ(read.m_colText, wxColour(1, 2, 3));
    EXPECT_EQ(read.m_nStyleBorderWidth, 3);
    EXPECT_EQ(read.m_strFontFamily, "DejaVu Sans");
    EXPECT_TRUE(read.m_bBold && read.m_bItalic && read.m_bUnderline);
    EXPECT_EQ(read.m_nButtonType, 2);
    EXPECT_EQ(read.m_strDestinationPage, "smartlink://page00002");
    EXPECT_FALSE(read.m_bDisplayRememberMe);
    EXPECT_EQ(read.m_colEditboxBorder, wxColour(19, 20, 21));
    EXPECT_EQ(read.m_strTitle, "");
    EXPECT_EQ(read.m_colTitleBack, wxColour(25, 26, 27));
    EXPECT_TRUE(read.m_bMySQL);
    EXPECT_EQ(read.m_strMySQLPassword, "p'w");
    EXPECT_EQ(read.m_nSessionTimeout, 0);
    EXPECT_EQ(read.m_nHorizontalAlign, 0);
    EXPECT_EQ(read.m_nVerticalAlign, 2);
    // Stored again, the bytes are the same.
    EXPECT_TRUE(testutil::StoreRecord(login) == testutil::StoreRecord(read));

    // A damaged record's numbers come back in their ranges.
    read.m_nSpacing = -50;
    // 1 << 30 is 1073741824, far above the upper limit of 999, while the spacing of -50 lies below
    // its lower limit of 0. The fields themselves accept both values, and only the trip through
    // the record brings them to the nearest limit.
    read.m_nEditboxWidth = 1 << 30;
    CZizUvudizaLogin clamped;
    ASSERT_TRUE(logintest::RoundTrip(read, clamped));
    EXPECT_EQ(clamped.m_nSpacing, 0);
    EXPECT_EQ(clamped.m_nEditboxWidth, 999);
}

TEST(ZizUvudizaLogin, MinimumSizeFollowsTheFields)
{
    // Nothing refers to this object by name, but it has to live as long as sizes are being
    // calculated. The expected numbers rest on its metrics of 6 pixels for a character and 13 for
    // a line, so "User Name:" with 10 characters is 60 wide.
    CFixedMetrics metrics;
    // Labels "User Name:" 60 and "Password:" 54 wide, 13 high.
    const struct
    {
        const char* title;
        bool rememberMe;
        int buttonType;
        // Written as sums so that the share of each row stays visible. The first case adds up to
        // 127: title 32, two edit rows of 24, remember-me 21, button 20, then 4 of spacing and 2
        // of border. Without a title 4 remain of the 32, and without remember-me its 21 vanish.
        // The width stays 174 because the row with the label and the edit box is the widest in all
        // five cases.
        wxSize minimum;
    } kCases[] = {
        // width: max(60 + max(100, 11*6+15=81, 70) + 12, 70 + 8) + 2 = 174
        // height: T (20 + 8 + 4) + 2 * (20 + 4) + M (13 + 8) + K 20 + 4 + 2
        {"Log In", true, 0, wxSize(174, 32 + 48 + 21 + 20 + 4 + 2)},
        {"", true, 0, wxSize(174, 4 + 48 + 21 + 20 + 4 + 2)},
        {"Log In", false, 0, wxSize(174, 32 + 48 + 20 + 4 + 2)},
        // A text link counts its text's height.
        {"Log In", true, 2, wxSize(174, 32 + 48 + 21 + 13 + 4 + 2)},
        // A picture button without its picture counts none.
        {"Log In", true, 1, wxSize(174, 32 + 48 + 21 + 0 + 4 + 2)},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.title << c.rememberMe << c.buttonType);
        // Starts with an empty rectangle, so the size found after the first MoveTo can only come
        // from the minimum and not from the constructor's argument.
        CZizUvudizaLogin login(wxRect(5, 5, 0, 0));
        login.m_strTitle = c.title;
        login.m_bDisplayRememberMe = c.rememberMe;
        login.m_nButtonType = c.buttonType;
        EXPECT_EQ(login.MinimumSize(), c.minimum);
        // MoveTo raises a rectangle that is too small to the minimum, here from 1 x 1. The minimum
        // depends on title, remember-me and button type, which is why these are set before the
        // call.
        login.MoveTo(wxRect(5, 5, 1, 1), logintest::View());
        EXPECT_EQ(login.m_rect.GetSize(), c.minimum);
        // A larger rectangle is kept as it is.
        login.MoveTo(wxRect(5, 5, 400, 300), logintest::View());
        EXPECT_EQ(login.m_rect.GetSize(), wxSize(400, 300));
    }
    // A wide centred button widens the content.
    CZizUvudizaLogin wide;
    // A centred button shares the column of the edit boxes, so its 300 pixels take the place of
    // their 100 and the label's 60 are added: 374 in total. At the left the button has a row
    // across both columns, and the width is the larger of 60 + 100 + 12 and 300 + 8, plus 2 for
    // the border: 310.
    wide.m_nButtonWidth = 300;
    EXPECT_EQ(wide.MinimumSize().x, 60 + 300 + 12 + 2);
    wide.m_nVerticalAlign = 0;
    EXPECT_EQ(wide.MinimumSize().x, 300 + 8 + 2);
}

TEST(ZizUvudizaLogin, LayoutPlacesThePieces)
{
    CFixedMetrics metrics;
    CZizUvudizaLogin login(wxRect(0, 0, 300, 200));
    // The layout is a value calculated from the fields at the time of the call. Later changes of
    // the login do not reach it, so the button checks at the end call CalculateObjectSizes again
    // after setting the alignment.
    const CZizUvudizaLogin::SLayout layout = login.CalculateObjectSizes();
    // Inside the 1-pixel border and 4 pixels of spacing.
    EXPECT_EQ(layout.title, wxRect(5, 5, 290, 17));
    // L0 = 64, content 100: L = 64 + 145 - 82 = 127.
    EXPECT_EQ(layout.userBox, wxRect(5 + 127, 5 + 13 + 4 + 4, 102, 22));
    // The 4 pixels taken off are the spacing between label and edit box. The result of 123 is also
    // the width that the HTML test expects in the style of the label's cell, so the drawn layout
    // and the published table have to change together.
    EXPECT_EQ(layout.userLabel.width, 127 - 4);
    // GetBottom gives the last row inside a wxRect, hence the + 1 before the spacing. The user box
    // covers rows 26 to 47, and the password box begins at 52.
    EXPECT_EQ(layout.passwordBox.y, layout.userBox.GetBottom() + 1 + 4);
    EXPECT_EQ(layout.checkBox.x, layout.userBox.x);
    // The button is placed from the bottom edge and not below the check box. The inner area starts
    // at 5 and is 200 - 2 - 8 = 190 high, and one pixel is left free under the button, which gives
    // 5 + 190 - 1 - 20 = 174. The right-aligned case leaves the same pixel free at its side: 5 +
    // 290 - 1 - 70 = 224.
    EXPECT_EQ(layout.button, wxRect(132, 5 + 190 - 1 - 20, 70, 20));
    login.m_nVerticalAlign = 2;
    EXPECT_EQ(login.CalculateObjectSizes().button.x, 5 + 290 - 1 - 70);
    login.m_nVerticalAlign = 0;
    EXPECT_EQ(login.CalculateObjectSizes().button.x, 5);
}

TEST(ZizUvudizaLogin, HtmlForEachOption)
{
    CFixedMetrics metrics;
    CZizUvudizaLogin login(wxRect(0, 0, 300, 200));
    login.m_strID = "Login1";
    const wxString html = Html(login);
    // Contains checks that a part is present, not where it stands, so the order of the rows is not
    // tested here. A part that spans a line end or two neighbouring tags does fix what follows
    // directly on what. The whole HTML is printed with a failing part.
    for (const char* part : {
             "<form name=\"loginform\" method=\"post\" action=\"<?php echo basename(__FILE__); ?>\">\r\n",
             "<input type=\"hidden\" name=\"form_name\" value=\"loginform\">\r\n",
             "<?php echo MemberTokenField(); ?>\r\n",
             "<table id=\"Login1\">\r\n",
             "<td class=\"Login1_header\" colspan=\"2\" style=\"height:17px;\">Log In</td>",
             "name=\"username\" type=\"text\" id=\"Login1_username\"",
             "value=\"<?php echo htmlspecialchars($username, ENT_QUOTES, 'UTF-8'); ?>\"",
             "<input class=\"Login1_input\" name=\"password\" type=\"password\" id=\"Login1_password\" "
             "autocomplete=\"current-password\"></td>",
             "<input id=\"Login1_rememberme\" type=\"checkbox\" name=\"rememberme\"><label for=\"Login1_rememberme\">",
             "   <td>&nbsp;</td><td style=\"text-align:left;vertical-align:bottom\"><input class=\"Login1_button\" "
             "type=\"submit\" name=\"login\" value=\"Log In\" id=\"Login1_login\"></td>",
             "</table>\r\n</form>\r\n"})
        EXPECT_TRUE(html.Contains(part)) << part << "\n" << html;
    // LC = 64 - 4 + (300 - 2 - 8) / 2 - (100 + 64) / 2 = 123.
    EXPECT_TRUE(html.Contains("style=\"height:20px;width:123px\"")) << html;

    // With the title empty and remember-me off, their rows are left out of the table altogether.
    // Alignment 0 also drops the &nbsp; cell in front of the button, whose cell then spans both
    // columns.
    login.m_strTitle.clear();
    login.m_bDisplayRememberMe = false;
    login.m_nVerticalAlign = 0;
    const wxString bare = Html(login);
    EXPECT_FALSE(bare.Contains("_header\""));
    EXPECT_FALSE(bare.Contains("rememberme"));
    EXPECT_TRUE(bare.Contains("<td style=\"text-align:left;vertical-align:bottom\" colspan=\"2\">"));
    EXPECT_TRUE(login.GetCSS().Contains(".Login1_header\r\n")) << "the title rule stays";
    login.m_nVerticalAlign = 2;
    EXPECT_TRUE(Html(login).Contains("<td style=\"text-align:right;vertical-align:bottom\" colspan=\"2\">"));

    // The text link submits the form; a picture button with a web address
    // shows it; one whose picture is missing is a submit button.
    login.m_nButtonType = 2;
    // A link does not submit a form by itself, so the script looks for the enclosing form and
    // submits it; return false keeps the browser from following the "#".
    EXPECT_TRUE(Html(login).Contains("<a id=\"Login1_login\" href=\"#\" onclick=\"this.closest('form').submit();"
                                     "return false;\">Log In</a>"));
    login.m_nButtonType = 1;
    // The scheme is in capitals to show that a web address is recognised whatever its case. It is
    // written into src unchanged, and no picture has to be loaded first.
    login.m_strButtonImage = "HTTP://example.com/b.png";
    EXPECT_TRUE(Html(login).Contains("type=\"image\" name=\"login\" id=\"Login1_login\" src=\"HTTP://example.com/b.png\""));
    login.m_strButtonImage = "/nowhere/b.png";
    // Has to follow the change of the path, since it is what tries the new file. The file does not
    // exist, and the button then falls back to the submit type although m_nButtonType is still 1.
    login.LoadButtonImage();
    EXPECT_TRUE(Html(login).Contains("type=\"submit\" name=\"login\""));
    // A form narrower than its content writes no negative width.
    login.m_rect.width = 20;
    // The formula for the label's width gives 64 - 4 + (20 - 2 - 8) / 2 - 82 = -17 here, which is
    // raised to 0 before it is written.
    EXPECT_TRUE(Html(login).Contains(";width:0px\""));
}

// Each text is chosen for the place where it ends up: the title and the label stand between tags,
// the button's text in a quoted value attribute that its leading quote would close, and the font
// family in a CSS declaration that its ";}" would end.
TEST(ZizUvudizaLogin, DesignerTextsAreEscapedWhereTheyLand)
{
    CFixedMetrics metrics;
    CZizUvudizaLogin login(wxRect(0, 0, 300, 200));
    login.m_strID = "Login1";
    login.m_strTitle = "<script>alert(1)</script>";
    login.m_strUsernameLabel = "<?php system('id'); ?>";
    login.m_strButton = "\"><img src=x onerror=alert(1)>";
    login.m_strRememberMe = "a&b";
    login.m_strFontFamily = "x;}body{display:none";
    const wxString html = Html(login);
    EXPECT_FALSE(html.Contains("<script>"));
    // Looks for the designer's call and not just for "<?php", because the form has PHP of its own,
    // such as the token field and the remembered user name.
    EXPECT_FALSE(html.Contains("<?php system("));
    EXPECT_FALSE(html.Contains("<img"));
    EXPECT_TRUE(html.Contains("a&amp;b"));
    // The family stays inside its quoted string.
    EXPECT_TRUE(login.GetCSS().Contains("font-family: \"x;}body{display:none\";")) << login.GetCSS();
}

TEST(ZizUvudizaLogin, CssPerOption)
{
    CZizUvudizaLogin login(wxRect(0, 0, 300, 200));
    login.m_strID = "Login1";
    // The margins are taken off the rectangle: 300 - 10 gives the width of 290px and 200 - 5 the
    // height of 195px expected below.
    login.m_nMarginLeft = 10;
    login.m_nMarginBottom = 5;
    const wxString css = login.GetCSS();
    // Colours are written in hexadecimal, so the defaults 238, 135 and 102 appear as EE, 87 and
    // 66. StartsWith also fixes the order of the properties, which makes a moved line fail here.
    EXPECT_TRUE(css.StartsWith("#Login1\r\n{\r\n   background-color: #EEEEEE;\r\n   border-color: #878787;\r\n"
                               "   border-width: 1px;\r\n   border-style: solid;\r\n   color: #666666;\r\n"
                               "   border-spacing: 4px;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("   text-align: right;\r\n   width: 290px;\r\n   height: 195px;\r\n}\r\n"));
    EXPECT_TRUE(css.Contains(".Login1_header\r\n{\r\n   background-color: #878787;\r\n   color: #FFFFFF;\r\n"
                             "   text-align: center;\r\n}\r\n"));
    EXPECT_TRUE(css.Contains("   width: 100px;\r\n   height: 18px;\r\n}\r\n.Login1_button\r\n"));
    EXPECT_FALSE(css.Contains("italic"));
    login.m_bBold = login.m_bItalic = login.m_bUnderline = true;
    login.m_nHorizontalAlign = 1;
    const wxString styled = login.GetCSS();
    size_t count = 0;
    // Counts the matches one by one, starting each search a character after the last hit. With
    // italic switched on the property is expected in exactly three places of the style sheet; the
    // check before it shows that nothing is italic while the option is off.
    for (size_t at = styled.find("font-style: italic;"); at != wxString::npos;
         at = styled.find("font-style: italic;", at + 1))
        ++count;
    EXPECT_EQ(count, 3u);
    EXPECT_TRUE(styled.Contains("text-align: center;"));
    EXPECT_TRUE(styled.Contains("font-weight: bold;"));
}

TEST(ZizUvudizaLogin, LoginProcessingPerSettingIsAcceptedByPhp)
{
    std::string output;
    // Stops the test at once if the command line PHP cannot be run, so that a machine without it
    // does not report a syntax error for each case.
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    logintest::SSite site;
    const struct
    {
        bool mySQL;
        int timeout;
        bool rememberMe;
        // The three destinations are none at all, a link to a page of the site, and a name whose
        // apostrophe would end a single-quoted PHP string if it were written as it is.
        const char* destination;
    } kCases[] = {{false, 600, true, ""}, {true, 0, false, "smartlink://page00002"}, {false, 99999, true, "it's.php"}};
    testutil::CTempDir dir;
    for (const auto& c : kCases)
    {
        CZizUvudizaLogin* login = new CZizUvudizaLogin(wxRect(10, 10, 300, 200));
        site.doc.Add(site.page, login);
        login->m_bMySQL = c.mySQL;
        login->m_strMySQLTable = "members";
        login->m_nSessionTimeout = c.timeout;
        login->m_bDisplayRememberMe = c.rememberMe;
        login->m_strDestinationPage = c.destination;
        const wxString code = login->GetStartofPageHTML();
        // The timeout and the remember-me switch are the last two arguments of a generated call.
        // The second case therefore expects ", 0, false);" and the third ", 99999, true);".
        EXPECT_TRUE(code.Contains(wxString::Format(", %d, %s);", c.timeout, c.rememberMe ? "true" : "false"))) << code;
        // Wrapped in a wxString so that the characters are compared and not the two pointers. The
        // internal link has to come out as the file name of the page it refers to, welcome.php.
        if (wxString(c.destination) == "smartlink://page00002")
        {
            EXPECT_TRUE(code.Contains("welcome.php';")) << code;
        }
        site.doc.GeneratePage(nullptr, site.page, true, 0, dir.Path(), false);
        const wxString page = dir.File("members.php");
        // php -l checks the syntax without running the page, so neither a database nor a web
        // server is needed. The path is quoted because it passes through a command line.
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(page), output), 0) << output;
        // Takes this login off the page before the next case adds its own, so that a generated
        // page holds the code of one login only.
        site.doc.Remove(site.page, login);
        login->Remove(site.page);
    }
}

TEST(ZizUvudizaLogin, ReplaceAndCopy)
{
    CZizUvudizaLogin login(wxRect(1, 2, 300, 200));
    login.m_strID = "Login3";
    login.m_nObjectID = 41;
    login.m_colTitleBack = wxColour(1, 1, 1);
    login.m_colEditboxBackground = wxColour(1, 1, 1);
    login.m_colEditboxBorder = wxColour(1, 1, 1);
    // The last argument selects the group of colours: 1 reaches the two backgrounds and leaves the
    // edit box border alone, 2 reaches that border. All three start with the same colour, so only
    // the group can make the difference.
    login.ReplaceColor(wxColour(1, 1, 1), wxColour(9, 9, 9), 1);
    EXPECT_EQ(login.m_colTitleBack, wxColour(9, 9, 9));
    EXPECT_EQ(login.m_colEditboxBackground, wxColour(9, 9, 9));
    EXPECT_EQ(login.m_colEditboxBorder, wxColour(1, 1, 1));
    login.ReplaceColor(wxColour(1, 1, 1), wxColour(9, 9, 9), 2);
    EXPECT_EQ(login.m_colEditboxBorder, wxColour(9, 9, 9));

    login.m_strDestinationPage = "Log In.php";
    wxString find = "Log In", replace = "Sign In";
    login.ReplaceText(find, replace, true, false);
    EXPECT_EQ(login.m_strTitle, "Sign In");
    EXPECT_EQ(login.m_strButton, "Sign In");
    // The destination contains the searched words as well but is a page address, not a visible
    // text. Replacing in it would break the link, so it has to stay as it was.
    EXPECT_EQ(login.m_strDestinationPage, "Log In.php");

    logintest::SSite site;
    // The copy belongs to the unique_ptr. It is declared after the site and is therefore destroyed
    // first, and the page's list is emptied at the end so that it holds no pointer to the copy by
    // then.
    std::unique_ptr<CBriselObject> copy(login.Clone(&site.doc, site.page));
    auto* clone = wxDynamicCast(copy.get(), CZizUvudizaLogin);
    ASSERT_NE(clone, nullptr);
    // Clone keeps both the number and the ID and hands out no new ones, so a caller that puts the
    // copy beside its original has to see to that.
    EXPECT_EQ(clone->m_nObjectID, 41);
    EXPECT_EQ(clone->m_strID, "Login3");
    EXPECT_EQ(clone->m_strTitle, "Sign In");
    EXPECT_TRUE(testutil::StoreRecord(*clone) == testutil::StoreRecord(login));
    site.page->m_Page.m_arrObjects.clear();
}

TEST(ZizUvudizaLogin, ConvertsIntoFormObjects)
{
    CFixedMetrics metrics;
    const struct
    {
        const char* title;
        bool rememberMe;
        int buttonType;
        // Three objects fewer without title and remember-me: the title, the check box and its
        // text. The text link gives the same 11 as the submit button, since it too becomes one
        // button object.
        size_t objects; // form, its pieces, the token, the snippet
    } kCases[] = {{"Log In", true, 0, 11}, {"", false, 0, 8}, {"Log In", true, 2, 11}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.title << c.rememberMe << c.buttonType);
        logintest::SSite site;
        CBriselPage& page = site.page->m_Page;
        // A font unlike the login's own, so that the checks at the end can tell whether the
        // conversion left the page's defaults changed.
        page.m_strFontFamily = "DejaVu Serif";
        page.m_nFontSize = 9;
        CZizUvudizaLogin* login = new CZizUvudizaLogin(wxRect(100, 50, 300, 200));
        site.doc.Add(site.page, login);
        login->m_strTitle = c.title;
        login->m_bDisplayRememberMe = c.rememberMe;
        login->m_nButtonType = c.buttonType;
        // New objects are appended, so the old size is the index of the form, and the snippet is
        // the last one. The login stays on the page and is still read afterwards for its rectangle
        // and its code.
        const size_t before = page.m_arrObjects.size();
        ASSERT_TRUE(login->ConvertToForm());
        ASSERT_EQ(page.m_arrObjects.size() - before, c.objects);
        auto* form = wxDynamicCast(page.m_arrObjects[before], CWebForm);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->m_strFormName, "loginform");
        EXPECT_EQ(form->m_strAction, CWebForm::ProcessorAction);
        EXPECT_EQ(form->m_arrHiddenFields.size(), 1u);
        EXPECT_EQ(form->m_rect, login->m_rect);
        size_t children = 0;
        CWebEditbox* user = nullptr;
        CWebButton* push = nullptr;
        // Runs over what lies between the form and the snippet. Both directions of the link are
        // checked: the piece names the form as its container, and the form knows the piece.
        for (size_t i = before + 1; i + 1 < page.m_arrObjects.size(); ++i)
        {
            CBriselObject* piece = page.m_arrObjects[i];
            EXPECT_EQ(piece->m_nContainerID, form->m_nObjectID);
            EXPECT_TRUE(form->IsFormObject(piece->m_nObjectID));
            ++children;
            if (auto* box = wxDynamicCast(piece, CWebEditbox))
            {
                if (box->m_name == "username")
                    user = box;
                else
                    EXPECT_TRUE(box->m_value.empty());
            }
            if (auto* button = wxDynamicCast(piece, CWebButton))
            {
                // Any button that is not a push button is the remember-me check box, which has a
                // fixed size of 13 x 13.
                if (button->m_buttonKind == CWebButton::PushButton)
                    push = button;
                else
                    EXPECT_EQ(button->m_rect.GetSize(), wxSize(13, 13));
            }
        }
        EXPECT_EQ(children, c.objects - 2);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->m_value, CWebEditbox::RememberedUserValue);
        ASSERT_NE(push, nullptr);
        EXPECT_EQ(push->m_fieldName, "login");
        EXPECT_EQ(push->m_rect.GetSize(), wxSize(70, 20));
        auto* snippet = wxDynamicCast(page.m_arrObjects.back(), CWebHtml);
        ASSERT_NE(snippet, nullptr);
        EXPECT_EQ(snippet->m_nType, CWebHtml::TypeStartOfPage);
        EXPECT_EQ(snippet->m_strDescription, "Login");
        // The expected text goes through Frozen as well, because the snippet holds the code in
        // that form and not as GetStartofPageHTML returns it.
        EXPECT_EQ(snippet->m_strHtml, logintest::Frozen(login->GetStartofPageHTML()));
        // The page's defaults are as they were.
        EXPECT_EQ(page.m_strFontFamily, "DejaVu Serif");
        EXPECT_EQ(page.m_nFontSize, 9);
        // The remembered name is PHP on a PHP page, and only the fixed text
        // is: any other value stays the designer's text.
        const wxString boxHtml = user->GetHTMLCode(false);
        EXPECT_TRUE(boxHtml.Contains("value=\"" + CWebEditbox::RememberedUserValue + "\"")) << boxHtml;
        user->m_value = "<?php echo 1; ?>";
        EXPECT_FALSE(user->GetHTMLCode(false).Contains("<?php"));
        // Puts the fixed value back first, so that the page's extension is the only difference
        // from the case that wrote PHP. On an html page even this value may not appear as PHP.
        user->m_value = CWebEditbox::RememberedUserValue;
        site.page->m_Page.m_strExtension = "html";
        EXPECT_FALSE(user->GetHTMLCode(false).Contains("<?php"));
    }
}
