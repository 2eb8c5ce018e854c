// The jQuery button: its record after the form button's, its copy, its
// links, the theme it reads and the preview drawn in it, and the page text
// of every type, also for texts made to break out of it.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/PageBuffer.h"
#include "core/Resources.h"
#include "core/wxSerialize.h"
#include "objects/jqueryui/WebjQueryButton.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// Creates the parent folders first, since opening with "wb" makes a file but not its folder. A
// failed Mkdir isn't checked on its own and shows up as a file that won't open. The text is
// written as UTF-8, and an existing file is replaced.
bool WriteText(const wxString& path, const wxString& text)
{
    wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

// Returns an opaque colour, so a pixel can be compared directly with wxColour values such as
// *wxWHITE. The position must lie inside the image.
wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Allows a difference of up to 40 in each channel, so slight blending at an edge doesn't fail a
// test. The fixture's border #102030 and background #ddeeff stay apart: their reds alone, 16 and
// 221, differ by 205.
bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 40 && std::abs(a.Green() - b.Green()) <= 40 &&
           std::abs(a.Blue() - b.Blue()) <= 40;
}

// Runs the command through the shell with the error stream joined to the output, so a tool's
// messages can be shown when a check fails. The result is the status from pclose, where 0 means
// success, or -1 when the pipe can't be opened. File names in the command must be quoted by the
// caller.
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    // Reads until the command closes its end, before pclose waits for it. Appending by count
    // rather than as a C string keeps zero bytes too.
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

wxString Html(CBriselObject& object, bool bare = false)
{
    CPageBuffer out;
    object.WriteHTMLCode(out, bare);
    return out.ToString();
}

// A page whose theme folder holds the sheets given.
struct CThemePage
{
    // The user data folder is a setting of the whole program, so it is remembered in the
    // initialiser, before the body points it at the temporary folder.
    CThemePage(const wxString& theme, const wxString& button)
        : m_saved(CBriselApp::GetUserDataFolder())
    {
        CBriselApp::SetUserDataFolder(m_dir.Path());
        // Themes are looked up as themeroller/<name> below the user data folder, so this folder's
        // last part must match the m_strTheme given to the page below.
        const wxString folder = m_dir.Path() + "/themeroller/fixture/";
        WriteText(folder + "jquery.ui.theme.css", theme);
        // An empty text means no button sheet at all, which is a case of its own: the theme is
        // then not taken over.
        if (!button.empty())
            WriteText(folder + "jquery.ui.button.css", button);
        page.item.m_Page.m_strTheme = "fixture";
    }
    // The body runs before the members are destroyed, so the setting leaves the temporary folder
    // while that folder still exists. The page, declared last, goes before the folder as well.
    ~CThemePage() { CBriselApp::SetUserDataFolder(m_saved); }
    testutil::CTempDir m_dir;
    wxString m_saved;
    objecttest::CTestPage page;
};
} // namespace

// Checks the stored bytes against a form button's record followed by this class's own fields
// written by hand, so a field that is added, moved or resized shows as a difference. The same
// button then serves for the links, the wrapper and the border, so later expectations rest on
// values set earlier.
TEST(ButtonRecord, TheButtonsFieldsFollowTheFormButtonAndRoundTrip)
{
    CWebjQueryButton button(wxRect(10, 10, 120, 30));
    EXPECT_EQ(button.GetName(), "jQueryButton");
    EXPECT_EQ(button.m_buttonKind, CWebButton::PushButton);
    EXPECT_EQ(button.GetButtonType(), CWebjQueryButton::Normal);
    EXPECT_EQ(button.m_value, "Button");
    EXPECT_TRUE(button.m_caption.empty());
    EXPECT_FALSE(button.m_bHideMarginRows);
    // These are the colours held before a theme is read. The same background is expected again in
    // the theme test when the button's sheet is missing.
    EXPECT_EQ(button.m_themeBackgroundColor, wxColour(242, 245, 247));
    EXPECT_EQ(button.m_colText, wxColour(221, 221, 221));

    button.m_linkURL = "file:///home/me/site/doc.pdf";
    button.m_linkTarget = "_blank";
    button.m_linkTitle = "Doc";
    // The numbers 1, 3 and 15 differ from one another, so two neighbouring fields swapped in the
    // record can't go unnoticed.
    button.m_checked = 1;
    button.m_primaryIcon = 3;
    button.m_secondaryIcon = 15;
    button.m_menuItems.Add("One|one.html|");
    button.m_menuItems.Add("Two");
    button.m_fieldName = "b";
    button.m_stateOrType = 6;
    // The front part of the expected record comes from the form button's own Serialize. The shared
    // fields are copied over one by one, so the check box kind given here is replaced by the
    // button's.
    CWebButton base(wxRect(10, 10, 120, 30), CWebButton::Checkbox);
    base.m_buttonKind = button.m_buttonKind;
    base.m_stateOrType = button.m_stateOrType;
    base.m_value = button.m_value;
    base.m_caption = button.m_caption;
    base.m_fieldName = button.m_fieldName;
    base.m_colText = button.m_colText;
    // The two alignments are set to 0 and not copied, because 0 is what the jQuery button's record
    // must hold in their place.
    base.m_nHorizontalAlign = base.m_nVerticalAlign = 0;
    const std::vector<unsigned char> record = testutil::StoreRecord(button);
    // The order and the operand types here are the file format. The 10 after each icon number is a
    // field this test leaves at its default, and the 2 is the count of the menu items that follow.
    // The wxString wrappers matter, since a bare literal would convert to bool before it became a
    // string.
    const std::vector<unsigned char> expected = testutil::StoreWith([&](wxSerialize& ar) {
        base.Serialize(ar);
        ar << wxString("Arial") << 10 << false << false << false << button.m_linkURL << wxString("_blank")
           << wxString("Doc") << 1 << 3 << 10 << 15 << 10 << 2 << wxString("One|one.html|") << wxString("Two");
    });
    EXPECT_EQ(record, expected);
    // Storing the loaded button again compares every field of the record at once, without naming
    // them.
    CWebjQueryButton read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(testutil::StoreRecord(read), record);
    std::unique_ptr<CBriselObject> copy(button.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*copy), record) << "the copy keeps the field name too";
    // A record short of its last byte or its last 12 bytes must be reported as failed, not loaded
    // as a button with fewer menu items.
    for (size_t cut : {record.size() - 1, record.size() - 12})
    {
        CWebjQueryButton damaged;
        EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(record.begin(), record.begin() + cut), damaged));
    }

    // Links: the local file of the link, the link itself and the menu
    // items' addresses.
    EXPECT_EQ(button.GetAssetCount(), 1);
    EXPECT_EQ(button.GetAssetFileName(0), "/home/me/site/doc.pdf");
    // Index 0 is the button's own link, which has no item name, and index n is menu item n - 1.
    // That makes three here. The item "Two" has no separator, so its address reads as empty.
    EXPECT_EQ(button.GetURLCount(), 3);
    EXPECT_EQ(button.GetURL(0), button.m_linkURL);
    EXPECT_EQ(button.GetURLItemName(0), "");
    EXPECT_EQ(button.GetURL(1), "one.html");
    EXPECT_EQ(button.GetURLItemName(1), "One");
    EXPECT_EQ(button.GetURL(2), "");
    wxString url = "new.html";
    button.SetURL(2, url);
    // Setting an address rewrites the item in its full name|address|target form: "Two" becomes
    // "Two|new.html|" with an empty target.
    EXPECT_EQ(button.m_menuItems[1], "Two|new.html|");
    // With three addresses, index 5 is out of range. The call must change nothing and must not add
    // an item.
    button.SetURL(5, url);
    EXPECT_EQ(button.GetURLCount(), 3);
    // The popup script is wanted only when an address calls it. Nothing does so until the item "P"
    // is added below.
    EXPECT_FALSE(button.IncludePopupScript("javascript:popupwnd("));
    button.m_menuItems.Add("P|javascript:popupwnd('a.html','no','no','no','no','no','no',0,0,100,100)|");
    EXPECT_TRUE(button.IncludePopupScript("javascript:popupwnd("));

    // The wrapper and border by type, also for types no row sets.
    const struct
    {
        int type;
        bool wrapped;
    } types[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {5, true}, {6, true}, {7, true},
                 {8, false}, {-1, false}, {99, false}};
    for (const auto& row : types)
    {
        button.m_stateOrType = row.type;
        EXPECT_EQ(button.UseDIV(), row.wrapped) << row.type;
        // Wrapper and border part ways for the unknown types: 8, 99 and -1 have no wrapper but
        // still a border width of 1, while 0 to 2 have neither. Once a theme is read the width is
        // the theme's, 2 in the next test.
        EXPECT_EQ(button.GetBorderWidth(), row.type < 0 || row.type >= 3 ? 1 : 0) << row.type;
    }
}

TEST(ButtonTheme, TheThemeGivesTheLookAndThePreviewIsDrawnInIt)
{
    const wxString theme = ".ui-state-default { border: 2px solid #102030; background: #ddeeff; color: #aa0000; }\n"
                           ".ui-state-default .ui-icon { background-image: url(images/icons.png); }\n"
                           ".ui-icon { width: 16px; height: 16px; }\n"
                           ".ui-icon-triangle-1-s { background-position: -64px -16px; }\n"
                           ".ui-icon-carat-1-n { background-position: 0 0; }\n";
    {
        // Without the button's sheet the reset values stay.
        CThemePage fixture(theme, wxString());
        CWebjQueryButton* button = fixture.page.Add(new CWebjQueryButton(wxRect(0, 0, 120, 30)), 1);
        button->UpdateFromStyle();
        // The theme's sheet alone offers a 2 pixel border and #ddeeff, yet neither is taken over
        // while the button's sheet is missing.
        EXPECT_EQ(button->m_themeBorderWidth, 1);
        EXPECT_EQ(button->m_themeBackgroundColor, wxColour(242, 245, 247));
    }
    // The one rule in this sheet sets none of the values checked below. Its presence is what lets
    // the theme be read.
    CThemePage fixture(theme, ".ui-button { display: inline-block; }\n");
    CWebjQueryButton* button = fixture.page.Add(new CWebjQueryButton(wxRect(0, 0, 120, 30)), 1);
    button->m_primaryIcon = 1;
    // The type has to be set before UpdateFromStyle, because a split button gets the triangle as
    // its second icon without m_secondaryIcon being set.
    button->m_stateOrType = CWebjQueryButton::Split;
    button->UpdateFromStyle();
    EXPECT_EQ(button->m_themeBorderWidth, 2);
    EXPECT_EQ(button->m_themeBorderColor, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(button->m_themeBackgroundColor, wxColour(0xdd, 0xee, 0xff));
    EXPECT_EQ(button->m_colText, wxColour(0xaa, 0, 0));
    // The address in the sheet is relative, so it must be resolved against the theme's folder.
    EXPECT_TRUE(button->m_themeIconSheet.EndsWith("fixture/images/icons.png")) << button->m_themeIconSheet;
    // The size comes from .ui-icon and the corner from the icon's background position with its
    // sign turned: a sheet shifted by -64px -16px shows the cell at (64, 16).
    EXPECT_EQ(button->m_primaryIconRect, wxRect(0, 0, 16, 16));
    EXPECT_EQ(button->m_secondaryIconRect, wxRect(64, 16, 16, 16)) << "the split part's triangle";
    EXPECT_EQ(button->GetBorderWidth(), 2);

    // The preview: background, border, the split part's separator at
    // r.x + r.width - 34 for 10 points.
    const wxImage image = testutil::RenderOnWhite(140, 40, [&](wxDC& dc) { button->Draw(&dc); });
    EXPECT_TRUE(Near(Pixel(image, 0, 15), wxColour(0x10, 0x20, 0x30))) << testutil::PixelHex(image, 0, 15);
    EXPECT_TRUE(Near(Pixel(image, 4, 4), wxColour(0xdd, 0xee, 0xff))) << testutil::PixelHex(image, 4, 4);
    // The separator is expected at x = 86. The sample at 85 must show the background again, so the
    // line doesn't spread to the left.
    EXPECT_TRUE(Near(Pixel(image, 120 - 34, 15), wxColour(0x10, 0x20, 0x30))) << testutil::PixelHex(image, 86, 15);
    EXPECT_TRUE(Near(Pixel(image, 120 - 35, 4), wxColour(0xdd, 0xee, 0xff)));
    // Compared exactly, since Near would take the light background for white: the reds 221 and 255
    // are only 34 apart.
    EXPECT_EQ(Pixel(image, 125, 15), *wxWHITE);

    // Icon numbers outside the table mean no icon; nothing breaks.
    for (int icon : {-1, 999})
    {
        // One number lies below the table and one above it. The type goes back to 0, whose script
        // ends in a plain button() call when there are no icons, while the style rules for icon
        // positions are still written.
        button->m_primaryIcon = icon;
        button->m_secondaryIcon = icon;
        button->m_stateOrType = 0;
        button->UpdateFromStyle();
        testutil::RenderOnWhite(140, 40, [&](wxDC& dc) { button->Draw(&dc); });
        EXPECT_TRUE(button->GetDocumentReadyScript().EndsWith("\").button();\r\n")) << button->GetDocumentReadyScript();
        EXPECT_TRUE(button->GetCSS().Contains("   left: auto;\r\n   right: 10px;"));
    }
}

// One button is taken through the types in turn and keeps what earlier steps set. The link and the
// name "news", for example, come back in the split button's markup, so moving a step changes the
// texts expected after it.
TEST(ButtonOutput, EveryTypeAsPublished)
{
    objecttest::CTestPage page;
    CWebjQueryButton* button = page.Add(new CWebjQueryButton(wxRect(0, 0, 120, 30)), 1);
    button->m_strID = "jQueryButton1";
    // A new button: the form button's input, and the rules of the Part.
    EXPECT_TRUE(Html(*button).StartsWith("<input type=\"button\" id=\"jQueryButton1\"")) << Html(*button);
    EXPECT_TRUE(Html(*button).Contains("value=\"Button\""));
    // The font size of 10 points becomes 13px: 10 * 96 / 72 is 13.3, cut to whole pixels. The
    // whole text is compared, line ends included.
    EXPECT_EQ(button->GetCSS(),
              "#jQueryButton1\r\n{\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n"
              "   font-style: normal;\r\n}\r\n#jQueryButton1 .ui-button\r\n{\r\n   position: absolute;\r\n}\r\n"
              "#jQueryButton1 .ui-button-text-icon .ui-button-icon-primary,\r\n"
              "#jQueryButton1 .ui-button-text-icons .ui-button-icon-primary,\r\n"
              "#jQueryButton1 .ui-button-icons-only .ui-button-icon-primary\r\n{\r\n   left: auto;\r\n"
              "   right: 10px;\r\n}\r\n#jQueryButton1 .ui-button-text-icons .ui-button-icon-secondary,\r\n"
              "#jQueryButton1 .ui-button-icons-only .ui-button-icon-secondary\r\n{\r\n   right: auto;\r\n"
              "   left: 10px;\r\n}\r\n");
    EXPECT_EQ(button->GetDocumentReadyScript(), "   $(\"#jQueryButton1\").button();\r\n");
    wxArrayString files;
    // The order is the load order: jQuery first, then core and widget, which the button script
    // builds on.
    button->IncludeResource(files);
    EXPECT_EQ(wxJoin(files, ' '),
              "jquery-1.11.2.min.js jquery.ui.core.min.js jquery.ui.widget.min.js jquery.ui.button.min.js");

    // Choosing the first icon makes the script name both, though the second was not set here. With
    // the number back at 0 the icons option has to vanish again.
    button->m_primaryIcon = 1;
    EXPECT_EQ(button->GetDocumentReadyScript(),
              "   $(\"#jQueryButton1\").button({ icons: { primary:'ui-icon-carat-1-n', secondary:'ui-icon-carat-1-n' } });\r\n");
    button->m_primaryIcon = 0;
    button->m_stateOrType = 1;
    EXPECT_TRUE(Html(*button).StartsWith("<input type=\"submit\""));
    button->m_stateOrType = 2;
    EXPECT_TRUE(Html(*button).StartsWith("<input type=\"reset\""));

    // Link button: a 30 pixel high one has a line height of 28.
    button->m_stateOrType = 3;
    button->m_linkURL = "page2.html";
    button->m_linkTarget = "_blank";
    button->m_disabled = true;
    // A link takes no disabled attribute (the markup checker refuses it):
    // the widget is disabled by its script, which also keeps clicks from
    // following the link.
    EXPECT_EQ(Html(*button), "<a href=\"page2.html\" target=\"_blank\" id=\"jQueryButton1\" "
                             "style=\"width:100%;height:100%;\" aria-disabled=\"true\">Button</a>");
    EXPECT_TRUE(button->GetDocumentReadyScript().Contains("disabled: true }")) << button->GetDocumentReadyScript();
    // The line height is the button's height less a 1 pixel border above and below, 30 - 2 = 28,
    // which centres the text. These rules start from the bz_ wrapper, which the types from 3 to 7
    // have.
    EXPECT_TRUE(button->GetCSS().Contains("#bz_jQueryButton1 .ui-button-text\r\n{\r\n   padding: 0;\r\n"
                                          "   line-height: 28px;\r\n}\r\n"));
    EXPECT_TRUE(button->GetCSS().Contains("#bz_jQueryButton1 .ui-button-text-icon .ui-button-icon-primary,"));
    button->m_disabled = false;

    // Check box and radio button with their labels.
    button->m_stateOrType = 4;
    button->m_fieldName = "news";
    // Only the value 1 writes the checked attribute. The radio button below is given 2 and gets
    // none.
    button->m_checked = 1;
    button->m_title = "Tip";
    // "3x" isn't a whole number, so no tabindex is written, while "3" further down is published as
    // it stands.
    button->m_strTabIndex = "3x";
    // The label's for attribute must repeat the input's id, because jQuery UI finds the label
    // through it and draws that as the button.
    EXPECT_EQ(Html(*button), "<input type=\"checkbox\" id=\"jQueryButton1\" name=\"news\" value=\"Button\" "
                             "checked=\"checked\" title=\"Tip\"><label style=\"width:100%;height:100%;\" "
                             "for=\"jQueryButton1\">Button</label>");
    button->m_strTabIndex = "3";
    button->m_checked = 2;
    button->m_stateOrType = 5;
    EXPECT_EQ(Html(*button), "<input type=\"radio\" id=\"jQueryButton1\" name=\"news\" value=\"Button\" "
                             "tabindex=\"3\" title=\"Tip\"><label style=\"width:100%;height:100%;\" "
                             "for=\"jQueryButton1\">Button</label>");
    EXPECT_TRUE(button->GetCSS().StartsWith("#bz_jQueryButton1 .ui-widget\r\n{"));

    // Split button: the link as its click action, the menu as a list.
    button->m_stateOrType = 6;
    button->m_title.clear();
    button->m_strTabIndex.clear();
    // The third part of an item is its target. "_top" is written as an attribute, and the empty
    // one of the next item leaves the attribute out.
    button->m_menuItems.Add("One|one.html|_top");
    button->m_menuItems.Add("Two <b>|two.html|");
    // With a target the click opens a window. Once the target is cleared below, it sets the page's
    // own address instead.
    EXPECT_EQ(Html(*button), "<div>\r\n   <button type=\"button\" id=\"jQueryButton1\" "
                             "onclick=\"window.open('page2.html', '_blank')\" name=\"news\">Button</button>\r\n"
                             "   <button type=\"button\" id=\"jQueryButton1_menu\">&nbsp;</button>\r\n</div>\r\n"
                             "<ul>\r\n   <li><a href=\"one.html\" target=\"_top\">One</a></li>\r\n"
                             "   <li><a href=\"two.html\">Two &lt;b&gt;</a></li>\r\n</ul>\r\n");
    button->m_linkTarget.clear();
    EXPECT_TRUE(Html(*button).Contains("onclick=\"window.location.href='page2.html'\""));
    EXPECT_TRUE(button->GetCSS().StartsWith(
        "#jQueryButton1, #jQueryButton1_menu, #bz_jQueryButton1 .ui-menu-item\r\n{"));
    EXPECT_FALSE(button->GetCSS().Contains("ui-button-icon-primary"));
    const wxString split = button->GetDocumentReadyScript();
    EXPECT_TRUE(split.StartsWith("   $(\"#jQueryButton1\").button()\r\n   .next()\r\n"));
    EXPECT_TRUE(split.Contains("   var width = $('#bz_jQueryButton1').outerWidth() - $('#jQueryButton1_menu')"
                               ".outerWidth();\r\n"));
    files.Clear();
    button->IncludeResource(files);
    // Two more files than the plain button's four, since the split button also opens a menu.
    EXPECT_EQ(files.size(), 6u);

    // Button set: the items as anchors, spread over the wrapper.
    button->m_stateOrType = 7;
    // The same anchors as in the split button's list but without the list, and nothing of the
    // button's own link or value. They carry no ids, so the script calls buttonset on the wrapper.
    EXPECT_EQ(Html(*button), "<a href=\"one.html\" target=\"_top\">One</a>\r\n<a href=\"two.html\">Two &lt;b&gt;</a>\r\n");
    EXPECT_TRUE(button->GetDocumentReadyScript().StartsWith("   $(\"#bz_jQueryButton1\").buttonset();\r\n"));
    EXPECT_TRUE(button->GetCSS().StartsWith("#bz_jQueryButton1 a\r\n{"));
    EXPECT_TRUE(button->GetCSS().Contains("   padding-top: 0;\r\n   padding-bottom: 0;\r\n"));

    // Types no row sets publish nothing but the custom code.
    button->m_strBeforeTag = "<!--b-->";
    button->m_strAfterTag = "<!--a-->";
    for (int type : {8, 99, -1})
    {
        button->m_stateOrType = type;
        EXPECT_EQ(Html(*button), "<!--b--><!--a-->") << type;
        // The bare form leaves out the custom code before and after the tag as well, so nothing
        // remains.
        EXPECT_EQ(Html(*button, true), "") << type;
    }
}

// Puts each text into the fields that reach the page, for the types 0 to 7, and checks the markup
// by searching it and the script by having node parse it.
TEST(ButtonOutput, HostileTextsLeaveValidScriptsAndMarkup)
{
    // The texts hold both kinds of quotes, a closing script tag, a backslash with a line break,
    // and non-ASCII letters with the separator of the menu items. In the last case an item splits
    // into more parts than the usual three.
    const wxString texts[] = {wxS("a\"b'c"), wxS("x</script><script>alert(1)"), wxS("back\\slash\nline"),
                              wxS("\u00e9\u4e2d|x|y")};
    testutil::CTempDir dir;
    int checked = 0;
    for (const wxString& text : texts)
        for (int type = 0; type <= 7; ++type)
        {
            objecttest::CTestPage page;
            CWebjQueryButton* button = page.Add(new CWebjQueryButton(wxRect(0, 0, 120, 30)), 1);
            button->m_strID = text;
            button->m_value = text;
            button->m_fieldName = text;
            button->m_title = text;
            button->m_accessKey = text;
            button->m_strTabIndex = text;
            button->m_linkURL = text;
            button->m_linkTarget = text;
            button->m_linkTitle = text;
            button->m_menuItems.Add(text + "|" + text + "|" + text);
            button->m_stateOrType = type;
            const wxString html = Html(*button);
            EXPECT_FALSE(html.Lower().Contains("<script")) << html;
            EXPECT_FALSE(html.Contains("a\"b")) << html;
            const wxString script = button->GetDocumentReadyScript();
            // An HTML parser ends a script element at this text even inside a JavaScript string,
            // so it may not appear there in any letter case.
            EXPECT_FALSE(script.Lower().Contains("</script")) << script;
            const wxString file = dir.File(wxString::Format("button%d.js", checked++));
            // The script is wrapped in a ready handler before it is checked. With --check node
            // only parses the file, so $ need not exist, but node itself must be installed or the
            // command fails.
            ASSERT_TRUE(WriteText(file, "$(document).ready(function()\n{\n" + script + "});\n"));
            std::string output;
            EXPECT_EQ(RunCommand("node --check '" + file.utf8_string() + "'", output), 0) << output;
        }
    // Four texts times eight types. The count would reveal a loop that skipped cases.
    EXPECT_EQ(checked, 32);
}

TEST(ButtonTheme, EveryShippedThemeIsReadAndDrawn)
{
    const wxString shipped = GetResourcesFolder() + "/themeroller";
    wxDir dir(shipped);
    ASSERT_TRUE(dir.IsOpened()) << shipped;
    const wxString saved = CBriselApp::GetUserDataFolder();
    // The shipped themes lie in a themeroller folder below the resources, the same layout as below
    // the user data folder, so pointing the setting there is enough to find them.
    CBriselApp::SetUserDataFolder(GetResourcesFolder());
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/jquery-fields";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString name;
    int themes = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        SCOPED_TRACE(name.utf8_string());
        ++themes;
        objecttest::CTestPage page;
        page.item.m_Page.m_strTheme = name;
        CWebjQueryButton* button = page.Add(new CWebjQueryButton(wxRect(0, 0, 160, 30)), 1);
        button->m_stateOrType = CWebjQueryButton::Split;
        button->m_primaryIcon = 1;
        button->UpdateFromStyle();
        EXPECT_FALSE(button->m_themeIconSheet.empty());
        // A width above 0 shows that the theme's sheet gave a size and a place for the split
        // part's triangle.
        EXPECT_GT(button->m_secondaryIconRect.width, 0);
        EXPECT_TRUE(button->m_themeBackgroundColor.IsOk());
        const wxImage drawn = testutil::RenderOnWhite(170, 40, [&](wxDC& dc) { button->Draw(&dc); });
        ASSERT_TRUE(drawn.IsOk());
        // The point lies outside the 160 by 30 button in both directions, so it must keep the
        // exact white of the empty image.
        EXPECT_EQ(Pixel(drawn, 165, 35), *wxWHITE) << "nothing beyond the button";
        // These pictures are only for looking at. The result of saving them isn't checked.
        if (name == "cupertino" || name == "ui-darkness" || name == "le-frog")
            drawn.SaveFile(artifacts + "/button-" + name + ".png", wxBITMAP_TYPE_PNG);
    }
    CBriselApp::SetUserDataFolder(saved);
    // Catches a theme folder that is missing or a listing that ends early. The number has to
    // change together with the shipped themes.
    EXPECT_EQ(themes, 24);
}
