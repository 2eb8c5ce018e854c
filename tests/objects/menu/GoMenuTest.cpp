// The go menu: defaults, the record, links and assets through the
// three-field writers, sizes with fixed metrics, the canvas, the form and
// its rules with and without the button, hostile names and texts, the rows,
// and a published site whose list opens its links in their targets in
// Chromium.
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebGoMenu.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <memory>

namespace
{
// Seven pixels a character, 12 high: the metrics do not depend on fonts.
struct CFixedMetrics
{
    // The measurer stays installed until the destructor resets it with nullptr, so the object has
    // to live as long as the test measures. " Go " comes out as 28 x 12.
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// A file that does not open gives an empty text, which then fails the caller's Contains checks.
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}
} // namespace

TEST(GoMenu, DefaultsLinksAssetsAndTheRecord)
{
    CWebGoMenu menu(wxRect(0, 0, 190, 25));
    EXPECT_TRUE(menu.m_arrItems.IsEmpty());
    // Compared through the translation macro, so the check holds in whatever language the tests
    // run.
    EXPECT_EQ(menu.m_strButtonText, _("Go"));
    EXPECT_EQ(menu.m_strInitialText, _("Select a link"));
    EXPECT_EQ(menu.m_strFontFamily, "Courier New");
    EXPECT_EQ(menu.m_nBorderStyle, 3);
    EXPECT_EQ(menu.m_colBorder, wxColour(192, 192, 192));
    EXPECT_EQ(menu.GetName(), "QuickMenu");
    EXPECT_TRUE(menu.UseDIV());

    // The four items have five, five, two and three fields, so the calls below also meet strings
    // that leave out the last ones.
    menu.m_arrItems.Add("Home|index.html|_self|home.png|Start");
    menu.m_arrItems.Add("Report|file:///docs/report.pdf|||");
    menu.m_arrItems.Add("Page|page.html");
    menu.m_arrItems.Add("Zip|file:///docs/archive.zip|_blank");
    wxString about = "about.html";
    menu.SetURL(0, about);
    // The whole item is written anew with text, address and target; the fourth and fifth fields,
    // home.png and Start, are dropped.
    EXPECT_EQ(menu.m_arrItems[0], "Home|about.html|_self");
    wxString find = "Home", replace = "Start|now";
    menu.ReplaceText(find, replace, true, false);
    // The bar in the new text is stored with a backslash before it. A bare bar would split the
    // text and push the address into the target's place.
    EXPECT_EQ(menu.m_arrItems[0], "Start\\|now|about.html|_self");
    EXPECT_EQ(menu.m_arrItems[2], "Page|page.html") << "an item without a match keeps its string";
    EXPECT_EQ(menu.GetAssetCount(), 2);
    EXPECT_EQ(menu.GetAssetFileName(1), "/docs/archive.zip");
    wxString moved = "/new/archive.zip";
    // Cleared first, so that a set flag afterwards can only come from this call.
    menu.m_bAssetsModified = false;
    menu.SetAssetFileName(1, moved);
    EXPECT_EQ(menu.GetURL(3), "file:///new/archive.zip");
    EXPECT_TRUE(menu.m_bAssetsModified);
    menu.m_bAssetsModified = false;
    menu.SetAssetFileName(9, moved);
    EXPECT_TRUE(menu.m_bAssetsModified) << "also beyond the last file link";

    // Values that differ from the defaults: a field the record skipped would come back as the
    // default, for example "Go" instead of "Los".
    menu.m_bShowButton = false;
    menu.m_strButtonText = "Los";
    menu.m_bItalic = true;
    menu.m_colFill = wxColour(1, 2, 3);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(menu);
    CWebGoMenu back;
    ASSERT_TRUE(testutil::LoadRecord(bytes, back));
    EXPECT_EQ(back.m_arrItems, menu.m_arrItems);
    EXPECT_FALSE(back.m_bShowButton);
    EXPECT_EQ(back.m_strButtonText, "Los");
    EXPECT_TRUE(back.m_bItalic);
    EXPECT_EQ(back.m_colFill, wxColour(1, 2, 3));
    // Storing the loaded menu again must give the same bytes, which also covers stored fields that
    // are not compared one by one above.
    EXPECT_EQ(testutil::StoreRecord(back), bytes);
    // Silences the log messages of the failing loads until the end of the test.
    wxLogNull quiet;
    // Records cut off after 0, 5, 10 and so on bytes, always short of the full length. Each load
    // has to report failure, and the menu it leaves behind must still be able to draw itself.
    for (size_t cut = 0; cut < bytes.size(); cut += 5)
    {
        CWebGoMenu part;
        EXPECT_FALSE(testutil::LoadRecord(std::vector<unsigned char>(bytes.begin(), bytes.begin() + cut), part));
        wxBitmap bitmap(200, 30);
        wxMemoryDC dc(bitmap);
        part.Draw(&dc);
    }
    // The copy belongs to the caller, so the pointer deletes it at the end of the test.
    std::unique_ptr<CWebGoMenu> clone(static_cast<CWebGoMenu*>(menu.Clone(nullptr, nullptr)));
    EXPECT_EQ(clone->m_arrItems, menu.m_arrItems);
    EXPECT_EQ(clone->m_strButtonText, "Los");
}

TEST(GoMenu, SizesFollowTheButtonAndOneLineOfTheList)
{
    CFixedMetrics metrics;
    // Smaller than the minimum both ways, so the sizes below come from the menu and not from the
    // rectangle.
    CWebGoMenu menu(wxRect(0, 0, 10, 10));
    menu.m_pView = objecttest::FakeView();
    // " Go " is 4 characters: int(28 x 1.1) + 2.
    EXPECT_EQ(menu.GetButtonWidth(), 32);
    menu.MoveTo(wxRect(0, 0, 10, 5), menu.m_pView);
    // The width is raised to the button's 32. The height is 12 for the text line, 4 around it and
    // twice the border of 1, so 18 instead of the 5 asked for.
    EXPECT_EQ(menu.m_rect.GetSize(), wxSize(32, 12 + 4 + 2));
    menu.m_nBorderWidth = 10;
    // Setting the border width alone does not resize the menu; moving it to its own rectangle
    // applies the new minimum. The height goes from 18 to 36, as the border grew by 9 on two
    // sides.
    menu.MoveTo(menu.m_rect, menu.m_pView);
    EXPECT_EQ(menu.m_rect.height, 12 + 4 + 20) << "a thicker border raises the minimum by twice the change";
    menu.m_nBorderStyle = 0;
    menu.MoveTo(wxRect(0, 0, 10, 5), menu.m_pView);
    // With style 0 the border width of 10 no longer counts: a fixed 6 is added to the 12 of the
    // text, giving 18.
    EXPECT_EQ(menu.m_rect.height, 12 + 6);
    menu.m_bShowButton = false;
    // A hidden button takes no width.
    EXPECT_EQ(menu.GetButtonWidth(), 0);
}

TEST(GoMenu, WritesTheFormWithAndWithoutTheButtonEscapedForItsPlaces)
{
    CFixedMetrics metrics;
    CWebGoMenu menu(wxRect(0, 0, 200, 25));
    menu.m_strID = "QuickMenu1";
    menu.m_arrItems.Add("Home|index.html||");
    // Each of the three fields has characters with a meaning in HTML: tags in the text, an
    // ampersand and quotes in the address, and a quote in the target that would end the class
    // attribute early.
    menu.m_arrItems.Add(MenuItemString::Join("<b>A&B</b>", "http://example.com/?a=1&b=\"2\"", "_blank\" x=\"", "", ""));
    // The text gets entities, the address %22 for its quotes and an entity for its ampersand, and
    // the target &quot; inside the class. The first item's empty target is written as _self. The
    // placeholder comes first and is selected, and the button hands the list to the script as the
    // form's member of the same name.
    EXPECT_EQ(menu.GetHTMLCode(true),
              "<form id=\"QuickMenu1\">\r\n"
              "   <select id=\"QuickMenu1_select\" name=\"QuickMenu1\">\r\n"
              "      <option class=\"_self\" value=\"#\" selected>Select a link</option>\r\n"
              "      <option class=\"_self\" value=\"index.html\">Home</option>\r\n"
              "      <option class=\"_blank&quot; x=&quot;\" value=\"http://example.com/?a=1&amp;b=%222%22\">"
              "&lt;b&gt;A&amp;B&lt;/b&gt;</option>\r\n"
              "   </select>\r\n"
              "   <input id=\"QuickMenu1_input\" type=\"button\" value=\"Go\" "
              "onclick=\"OnGoMenuFormLink(this.form.QuickMenu1)\">\r\n"
              "</form>\r\n");
    // The look rule is shared by the list and the button, so it comes first with both selectors;
    // the widths follow in a rule for each.
    const wxString css = menu.GetCSS();
    EXPECT_TRUE(css.StartsWith("#QuickMenu1_select, #QuickMenu1_input\r\n{\r\n   border: 1px #C0C0C0 solid;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   font-family: 'Courier New', monospace;\r\n"));
    // The button is int(28 x 1.1) + 2 = 32 of 200 pixels: 16 %, the list 83 %.
    EXPECT_TRUE(css.Contains("#QuickMenu1_select\r\n{\r\n   float: left;\r\n   width: 83%;"));
    // 83 and 16 make 99 percent, so the two floats fit side by side in the wrapper.
    EXPECT_TRUE(css.Contains("#QuickMenu1_input\r\n{\r\n   float: right;\r\n   width: 16%;"));

    // Without the button the list jumps and always starts with the placeholder.
    menu.m_bShowButton = false;
    // A browser fires change only when the selection changes. Without a placeholder the first link
    // would be selected from the start and could not be chosen, so the option is written even with
    // an empty text.
    menu.m_strInitialText.clear();
    const wxString jumping = menu.GetHTMLCode(true);
    EXPECT_TRUE(jumping.Contains("onchange=\"OnGoMenuFormLink(this)\""));
    EXPECT_TRUE(jumping.Contains("<option class=\"_self\" value=\"#\" selected></option>"));
    EXPECT_FALSE(jumping.Contains("<input"));
    EXPECT_TRUE(menu.GetCSS().Contains("   width: 100%;"));
    menu.m_bShowButton = true;
    // The value "#" occurs only on the placeholder. With the button, the first link can be opened
    // without changing the selection.
    EXPECT_FALSE(menu.GetHTMLCode(true).Contains("value=\"#\"")) << "with the button and no text, no placeholder";

    // A name that is no plain member of a form is reached through its elements;
    // hostile button texts and names land escaped.
    menu.m_strID = "submit";
    EXPECT_TRUE(menu.GetHTMLCode(true).Contains("onclick=\"OnGoMenuFormLink(this.form.elements['submit'])\""));
    // Starts with a digit and has a hyphen, so it cannot follow a dot in a script.
    menu.m_strID = "1st-menu";
    menu.m_strButtonText = "Go \"now\" <b>";
    const wxString odd = menu.GetHTMLCode(true);
    EXPECT_TRUE(odd.Contains("value=\"Go &quot;now&quot; &lt;b&gt;\"")) << odd;
    EXPECT_TRUE(odd.Contains("OnGoMenuFormLink(this.form.elements['")) << odd;
    // No layout rules without room; a named style replaces the look rule.
    menu.m_rect.width = 0;
    // The percentages are shares of the menu's width, and a width of 0 has none.
    EXPECT_FALSE(menu.GetCSS().Contains("float"));
    // The width goes back to 200 so that the margin alone is tested: 200 less 300 leaves nothing
    // to share out.
    menu.m_nMarginLeft = 300;
    menu.m_rect.width = 200;
    EXPECT_FALSE(menu.GetCSS().Contains("float")) << "margins wider than the menu";
    menu.m_strStyle = "Fancy";
    EXPECT_FALSE(menu.GetCSS().Contains("border:"));
    // The style's name goes into the markup as a class, which takes over the look that the missing
    // border rule gave.
    EXPECT_TRUE(menu.GetHTMLCode(true).Contains("class=\"Fancy\""));
}

TEST(GoMenu, DrawsTheListAndTheButtonAndItsRowsChangeIt)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebGoMenu* menu = page.Add(new CWebGoMenu(wxRect(0, 0, 190, 25)), 1);
    menu->m_pView = objecttest::FakeView();
    menu->m_colFill = wxColour(250, 250, 200);
    menu->m_colBorder = wxColour(255, 0, 0);
    // Painted on black, so a pixel the menu leaves alone reads 0 in every channel.
    wxBitmap bitmap(200, 30, 24);
    {
        // The inner block ends the device context, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        menu->Draw(&dc);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    // Red 255 together with blue 0 is the border's colour; red alone would also fit a white pixel.
    EXPECT_EQ(drawn.GetRed(0, 10), 255) << "the list's border";
    EXPECT_EQ(drawn.GetBlue(0, 10), 0);
    // Of the colours set here only the fill has a blue of 200, so this point lies inside the list
    // and past its border.
    EXPECT_EQ(drawn.GetBlue(40, 3), 200) << "the list's fill";
    // The menu is 190 wide and the bitmap 200, so column 195 still has the black ground.
    EXPECT_EQ(drawn.GetRed(195, 10), 0) << "nothing beyond the menu";

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Go menu", wxDefaultPosition, wxSize(420, 900));
    auto* manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 880));
    wxPropertyGridPage* grid = manager->AddPage("Properties");
    menu->PopulatePropertyGrid(grid);
    frame->Show();
    testutil::SaveScreenshot(frame, "navigation", "gomenu-inspector");
    wxPropertyGrid* g = manager->GetGrid();
    auto row = [&](const char* name) { return g->GetPropertyByName(name); };
    for (const char* name : {"Background Mode", "Background Color", "Border Color", "Border Style", "Border Width",
                             "Bold", "Italic", "Underline", "Font Family", "Font Size", "Text Color", "Button Text",
                             "Initial Text", "Items", "Show Button"})
        EXPECT_NE(row(name), nullptr) << name;
    EXPECT_EQ(row("Opacity"), nullptr);
    // The row exists from the start but stays hidden until the background mode is 1, so a lookup
    // alone does not tell whether the user sees it.
    EXPECT_FALSE(row("Background Image")->IsVisible());
    // Does what an edit in the grid does: sets the row's value, then lets the menu take it over.
    // The ASSERT_NE leaves only this lambda, so after a missing row the test still goes on with
    // the next step.
    auto apply = [&](const char* name, const wxVariant& value) {
        wxPGProperty* changed = row(name);
        ASSERT_NE(changed, nullptr) << name;
        changed->SetValue(value);
        EXPECT_TRUE(menu->ApplyValue(changed)) << name;
    };
    apply("Border Width", 10L);
    // No MoveTo here: applying the border width itself raises the height from 25 to 36.
    EXPECT_EQ(menu->m_rect.height, 12 + 4 + 20);
    // Made too narrow on purpose, so the next row has something to widen.
    menu->m_rect.width = 50;
    apply("Button Text", wxString("A much longer text"));
    // The text has 18 characters and a space is added on each side: 20 x 7 = 140, times 1.1 is
    // 154, plus twice the border of 10 is 174. That is more than 50, so the menu takes this width.
    EXPECT_EQ(menu->GetButtonWidth(), static_cast<int>(7 * 20 * 1.1) + 20);
    EXPECT_EQ(menu->m_rect.width, menu->GetButtonWidth()) << "a longer button text widens the menu";
    apply("Background Mode", 1L);
    EXPECT_TRUE(row("Background Image")->IsVisible());
    apply("Background Image", wxString("/tmp/back.png"));
    // The image was set in mode 1; going to mode 2 has to clear it in the menu as well as hide its
    // row.
    apply("Background Mode", 2L);
    EXPECT_EQ(menu->m_strBackgroundImage, "") << "leaving Image empties the image";
    apply("Show Button", false);
    EXPECT_FALSE(menu->m_bShowButton);
    frame->Destroy();
}

TEST(GoMenu, APublishedGoMenuOpensTheChosenLinkInItsTarget)
{
    CBriselDoc doc;
    std::vector<wxString> pages;
    for (int j = 0; j < 2; ++j)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = j == 0 ? "index" : "about";
        // The links below refer to pages by this number: page00001 is index and page00002 is
        // about.
        item->m_nPageID = j + 1;
        // The page is wired up by hand: its pointers to the document and to its item are set
        // before menus are added and the site is generated.
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strLanguage = "en";
        item->m_Page.m_strCharset = "UTF-8";
        item->m_Page.m_strTitle = item->m_strName;
        doc.m_arrPageItems.push_back(item);
        for (int button = 0; button < 2; ++button)
        {
            // The second menu lands at y = 20 + 60 = 80, the place the browser check expects for
            // bz_Jump.
            CWebGoMenu* menu = new CWebGoMenu(wxRect(20, 20 + 60 * button, 250, 25));
            doc.Add(item, menu);
            // Both ways of opening a link on one page: "submit" has the button, and its name is
            // also that of a form's method; "Jump" has none and reacts to its list.
            menu->m_strID = button ? "Jump" : "submit";
            menu->m_bShowButton = button == 0;
            menu->m_arrItems.Add("Home|smartlink://page00001|_self");
            menu->m_arrItems.Add("About|smartlink://page00002|_self");
            menu->m_arrItems.Add(MenuItemString::Join("New <window>", "smartlink://page00002", "_blank", "", ""));
        }
        pages.push_back(item->m_strName + ".html");
    }
    testutil::CTempDir out;
    // Both pages are needed on disk, since the links lead from one to the other.
    for (CBriselPageItem* item : doc.m_arrPageItems)
        doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    const wxString html = ReadText(out.File("index.html"));
    ASSERT_TRUE(html.Contains("<select id=\"Jump_select\"")) << html;
    EXPECT_TRUE(html.Contains("brs3")) << "the page links the site script";

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages);
    // Tells a validator that did not run from pages that failed; without it the result below would
    // mean nothing.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    std::vector<sitecheck::CPageRequest> requests;
    // The element ids are the menus' ids with bz_ in front, which names the wrappers and not the
    // lists inside them.
    for (const wxString& p : pages)
        requests.push_back({p, {"bz_submit", "bz_Jump"}, 0});
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
    {
        SCOPED_TRACE(report.m_strPage.utf8_string());
        EXPECT_TRUE(sitecheck::PageIsClean(report));
        // The wrapper covers the menu's box; the list and the button draw
        // their borders inside it.
        EXPECT_TRUE(sitecheck::ElementIsAt(report, "bz_Jump", 20, 80, 250, 25));
    }
    // Choosing a link in the list without a button opens it at once; with the
    // button (a form member named "submit"), the button opens it.
    wxArrayString lines;
    wxString error;
    // The steps run in order in one browser. Entry 2 is About, as the placeholder is entry 0.
    // Setting selectedIndex from a script fires no change event, so it is dispatched by hand.
    // After the wait the browser is on about.html, which has the same two menus; there entry 1,
    // Home, is chosen and the button pressed. Starting from the other page is what makes the
    // return to index.html visible.
    ASSERT_TRUE(sitecheck::RunTool(
        "drive-form.js",
        {out.Path(), "index.html", "shot:page=" + wxString(BRISEL_ARTIFACTS_DIR) + "/navigation/gomenu-site.png",
         "eval:(function(){var s=document.getElementById('Jump_select');s.selectedIndex=2;"
         "s.dispatchEvent(new Event('change'));return 1;})()",
         "wait:800", "eval:location.pathname", "eval:(function(){var s=document.getElementById('submit_select');"
                                               "s.selectedIndex=1;return s.value;})()",
         "submit:#submit_input", "wait:800", "eval:location.pathname"},
        lines, error))
        << error << wxJoin(lines, '\n');
    // Only the eval steps are of interest here. "EVAL" and the tab are five characters, so Mid(5)
    // leaves the result.
    std::vector<wxString> evals;
    for (const wxString& line : lines)
        if (line.StartsWith("EVAL\t"))
            evals.push_back(line.Mid(5));
    // Four eval steps give four results; the first is just the 1 returned by the script that makes
    // the choice.
    ASSERT_EQ(evals.size(), 4u) << wxJoin(lines, '\n');
    EXPECT_EQ(evals[1], "\"/about.html\"") << wxJoin(lines, '\n');
    // The value of the option, read before the button is pressed: the page link has become a
    // relative file name. The results arrive as quoted strings, hence the inner quotes.
    EXPECT_EQ(evals[2], "\"./index.html\"") << wxJoin(lines, '\n');
    EXPECT_EQ(evals[3], "\"/index.html\"") << wxJoin(lines, '\n');
}
