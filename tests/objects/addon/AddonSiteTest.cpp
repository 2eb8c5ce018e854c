// The full fixture package (every section, property type, file form and
// collection) published through the real generator: the page passes the
// Nu Html Checker and loads in headless Chromium on each jQuery version
// without console errors or failed requests, its code at its places and its
// files under the page folder.
#include "AddonTestSupport.h"

#include "common/SiteCheck.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/image.h>

using addontest::CAddonSite;

namespace
{
// Writes a 20 by 10 PNG of one colour into the folder and returns its full path. The file lives
// only as long as the folder object, and SaveFile needs the PNG image handler to be registered
// beforehand.
wxString Picture(const testutil::CTempDir& dir, const wxString& name, const wxColour& colour)
{
    wxImage image(20, 10);
    image.SetRGB(wxRect(0, 0, 20, 10), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = dir.File(name);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// Returns the file as text read as UTF-8, or an empty string if it cannot be opened, so a missing
// file shows up as a text that is not found.
wxString ReadAll(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}
} // namespace

TEST(AddonSite, TheFullPackagePublishesACleanPageOnEveryJQuery)
{
    addontest::InstallPackage("demo.xmz");
    // Declared outside the loop, because each round publishes from the same source pictures.
    testutil::CTempDir pictures;
    const wxString logo = Picture(pictures, "logo.png", *wxBLUE);
    const wxString first = Picture(pictures, "first.png", *wxRED);
    const wxString photo = Picture(pictures, "photo.png", *wxGREEN);
    // Only the folder for a name of this kind is asked for; no a.png is made. The expected picture
    // paths below are built from it.
    const wxString images = CBriselApp::GetPublishSubFolder("a.png");
    for (int jquery : {0, 1, 2})
    {
        // Adds the loop value to each failure message, as the three rounds run the same checks.
        SCOPED_TRACE(jquery);
        CAddonSite site("demo.xmz", wxRect(40, 50, 300, 200));
        // Stops here if the add-on did not bind, before the pointers to the item and the add-on
        // are used.
        ASSERT_TRUE(site.bound);
        CBriselPage& page0 = site.item->m_Page;
        page0.m_nJQueryVersion = jquery;
        page0.m_nDocType = 3;
        page0.m_strLanguage = "en";
        page0.m_strCharset = "UTF-8";
        page0.m_strTitle = "Add-on";
        // Centring would make the element's left edge depend on the window's width, and the
        // position check at the end expects exactly 40.
        page0.m_bCenterInBrowser = false;
        CWebAddon& addon = *site.addon;
        addon.StoreVariable("$LOGO$", logo);
        // The accent, the ampersand and the quotes must reach the page unchanged, whereas the
        // quotes in the gallery title must become &quot; inside the alt attribute.
        addon.StoreVariable("$TEXT$", wxString::FromUTF8("Caf\u00e9 & \"friends\""));
        // This is the choice's label; the page is expected to carry "right" in its class.
        addon.StoreVariable("$ALIGN$", "Right");
        addon.StoreVariable("$GALLERY$", "<GALLERY><IMAGE><FILENAME>" + first +
                                             "</FILENAME><TITLE>First \"one\"</TITLE></IMAGE></GALLERY>");
        // Both records name the same picture, so one source file is published for two uses.
        addon.StoreVariable("$DATASET$", "<DATASET><ITEM><NAME>One</NAME><LINK>#one</LINK><PHOTO>" + photo +
                                             "</PHOTO></ITEM><ITEM><NAME>Two</NAME><LINK>#two</LINK><PHOTO>" + photo +
                                             "</PHOTO></ITEM></DATASET>");
        addon.StoreVariable("$MENU$", "<MENU><ITEM><TITLE>Home</TITLE><URL>#home</URL><TARGET></TARGET><ALT>h</ALT>"
                                      "<ITEM><TITLE>Sub</TITLE><URL>#sub</URL><TARGET></TARGET><ALT>s</ALT></ITEM>"
                                      "</ITEM></MENU>");
        // A new folder for each round, so that a file left by an earlier one cannot satisfy the
        // checks.
        testutil::CTempDir out;
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
        const wxString page = ReadAll(out.File("index.html"));
        // An empty page has to end the test here: the check for absent text below would pass on
        // it.
        ASSERT_FALSE(page.empty());
        EXPECT_NE(wxNOT_FOUND, page.Find("class=\"right\"")) << "a choice writes its value";
        EXPECT_NE(wxNOT_FOUND, page.Find(wxString::FromUTF8("Caf\u00e9 & \"friends\"")));
        EXPECT_NE(wxNOT_FOUND, page.Find("addon-begin")) << "after the body tag";
        // Find gives -1 for a missing text, which would also be less; the check before this one
        // rules that out.
        EXPECT_LT(page.Find("addon-begin"), page.Find("class=\"addon-demo\""));
        EXPECT_GT(page.Find("addon-end"), page.Find("class=\"addon-demo\""));
        EXPECT_NE(wxNOT_FOUND, page.Find("addon-demo/demo.css"));
        EXPECT_NE(wxNOT_FOUND, page.Find("width:280px")) << "the head's calculation";
        EXPECT_NE(wxNOT_FOUND, page.Find("addClass('ready')"));
        EXPECT_NE(wxNOT_FOUND, page.Find("alt=\"First &quot;one&quot;\""));
        EXPECT_EQ(wxNOT_FOUND, page.Find("(design)"));
        EXPECT_TRUE(wxFileExists(out.File("addon-demo/demo.css")));
        // The accent is found only if the style sheet was written as UTF-8, since ReadAll decodes
        // it that way.
        EXPECT_NE(wxNOT_FOUND, ReadAll(out.File("addon-demo/demo.css")).Find(wxString::FromUTF8("Caf\u00e9")));
        EXPECT_TRUE(wxFileExists(out.File("addon-demo/notes/readme.txt")));
        EXPECT_TRUE(wxFileExists(out.File("addon-demo/notes/raw.bin")));
        // The exact length shows that the binary file was not converted as text on its way out.
        EXPECT_EQ(256, wxFileName::GetSize(out.File("addon-demo/notes/raw.bin")).GetValue());
        // The logo goes to the add-on's own folder, while the gallery and data set pictures go to
        // the common picture folder.
        EXPECT_TRUE(wxFileExists(out.File("addon-demo/pictures/logo.png")));
        EXPECT_TRUE(wxFileExists(out.File(images + "/first.png")));
        EXPECT_TRUE(wxFileExists(out.File(images + "/photo.png")));
        EXPECT_FALSE(wxDirExists(out.File("escape")));
        // GetPath drops the last folder of the path, so this looks beside the output folder, as
        // the line above looks inside it.
        EXPECT_FALSE(wxFileExists(wxFileName(out.Path()).GetPath() + "/escape/evil.txt"));

        if (jquery == 1)
        {
            const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
            // Tells a checker that could not run from a page that is invalid, and stops before its
            // result is used.
            ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
            EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
        }
        // The browser loads the page in each round and looks up both ids; only the first has its
        // position checked.
        const sitecheck::CBrowserCheck check =
            sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"bz_Extension1", "Extension1"}}});
        ASSERT_TRUE(check.m_bRan) << check.m_strError;
        // The count is asserted first, since the checks below take entry 0.
        ASSERT_EQ(1u, check.m_arrPages.size());
        EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages[0]));
        // Left, top, width and height are those of the rectangle given to the site above.
        EXPECT_TRUE(sitecheck::ElementIsAt(check.m_arrPages[0], "bz_Extension1", 40, 50, 300, 200));
    }
}
