// The jQuery UI themes the program ships: each of the standard themes in
// the resources folder with every sheet and picture its pages load, copied
// into the user's theme folder at start-up, and a page whose modal layer
// uses the default theme published with it and shown in headless Chromium
// without a failed request.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/Resources.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/layer/WebLayer.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include <set>

namespace
{
// The user's data folder and the copy setting, put back afterwards.
class CUserThemes
{
public:
    // Members initialise in declaration order, so the temporary folder exists and both old values
    // are read before the body changes them.
    CUserThemes() : m_saved(CBriselApp::GetUserDataFolder()), m_copy(GetAppSettings().m_bCopyThemes)
    {
        // From here on the program's data folder is the temporary one, so a theme copy can't write
        // into the real user folder.
        CBriselApp::SetUserDataFolder(m_dir.Path());
        GetAppSettings().m_bCopyThemes = true;
    }
    ~CUserThemes()
    {
        // The destructor body runs before the members are destroyed, so the program has stopped
        // pointing at the temporary folder by the time m_dir goes.
        CBriselApp::SetUserDataFolder(m_saved);
        GetAppSettings().m_bCopyThemes = m_copy;
    }
    // A copy would put the old values back a second time, at the end of its own life.
    CUserThemes(const CUserThemes&) = delete;
    CUserThemes& operator=(const CUserThemes&) = delete;
    wxString Folder() const { return m_dir.File("themeroller"); }

private:
    testutil::CTempDir m_dir;
    wxString m_saved;
    bool m_copy;
};

// A file that can't be opened gives an empty string, not an error, so callers have to check for
// empty text themselves.
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Gives bare names of the direct sub-folders. The set sorts them, so comparisons don't depend on
// the order in which the file system lists them.
std::set<wxString> Folders(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    // IsOpened comes first in the condition, so a missing folder skips GetFirst and gives an empty
    // set.
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

// Each name is set into "jquery.ui.<name>.css", so "tabs" stands for jquery.ui.tabs.css.
const char* const kComponentSheets[] = {
    "all",        "base",   "core",   "accordion", "autocomplete", "button",    "datepicker", "dialog",
    "menu",       "progressbar", "resizable", "selectable", "slider", "spinner", "tabs", "tooltip", "theme"};
} // namespace

TEST(LayerThemeSite, TheStandardThemesAreShippedWhole)
{
    const wxString shipped = GetResourcesFolder() + "/themeroller";
    const std::set<wxString> themes = Folders(shipped);
    const std::set<wxString> expected = {"black-tie",  "blitzer",      "cupertino",      "dark-hive",   "dot-luv",
                                         "eggplant",   "excite-bike",  "flick",          "hot-sneaks",  "humanity",
                                         "le-frog",    "mint-choc",    "overcast",       "pepper-grinder", "redmond",
                                         "smoothness", "south-street", "start",          "sunny",       "swanky-purse",
                                         "trontastic", "ui-darkness",  "ui-lightness",   "vader"};
    // Set equality fails on an extra theme as well as on a missing one. The test then goes on and
    // checks the sheets of the themes it did find.
    EXPECT_EQ(themes, expected);
    // Group 1 is the path inside the quotes, such as images/a.png, relative to the theme's folder.
    wxRegEx picture("url\\(\"(images/[^\"]+)\"\\)", wxRE_ADVANCED);
    for (const wxString& theme : themes)
    {
        SCOPED_TRACE(theme.utf8_string());
        for (const char* sheet : kComponentSheets)
        {
            wxString css = ReadText(shipped + "/" + theme + "/jquery.ui." + sheet + ".css");
            // A missing sheet reads as empty text, so this catches missing and empty files alike,
            // and ends the whole test.
            ASSERT_FALSE(css.empty()) << sheet;
            // Every picture a sheet names lies in the theme's own folder.
            while (picture.Matches(css))
            {
                // The offsets count from the start of the remaining text, not of the whole sheet,
                // because css is shortened in every round.
                size_t start = 0, length = 0;
                picture.GetMatch(&start, &length, 1);
                const wxString file = css.Mid(start, length);
                EXPECT_TRUE(wxFileExists(shipped + "/" + theme + "/" + file)) << sheet << ": " << file;
                // Cutting past the match makes the loop end: with a match at 40 of length 20, the
                // first 60 characters go.
                css = css.Mid(start + length);
            }
        }
    }
}

TEST(LayerThemeSite, AModalLayersThemeIsCopiedAtStartUpAndPublishedWithThePage)
{
    // Has to exist before CopyThemes is called, which would otherwise use the real user folder and
    // copy setting.
    CUserThemes user;
    CBriselApp::CopyThemes();
    // The same number of themes as the expected list in the test above.
    EXPECT_EQ(Folders(user.Folder()).size(), 24u);
    ASSERT_TRUE(wxFileExists(user.Folder() + "/cupertino/jquery.ui.all.css"));

    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    // The page's links to its document and item are set by hand here, before anything is added or
    // generated.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strLanguage = "en";
    item->m_Page.m_strCharset = "UTF-8";
    item->m_Page.m_strTitle = "Theme";
    doc.m_arrPageItems.push_back(item);
    CWebLayer* modal = new CWebLayer(wxRect(100, 100, 300, 200));
    doc.Add(item, modal);
    modal->m_strID = "Modal1";
    modal->m_nMode = CWebLayer::ModeModal;
    modal->m_bVisible = true;

    testutil::CTempDir out;
    doc.GeneratePage(nullptr, item, true, 0, out.Path(), false);
    // The message is only evaluated when the check fails, so element 0 is read only if there is an
    // error.
    EXPECT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << doc.m_arrGenerationErrors[0];
    const wxString html = ReadText(out.File("index.html"));
    // Group 1 is the folder part of the link: "x/cupertino/jquery.ui.all.css" gives
    // "x/cupertino/".
    wxRegEx link("href=\"([^\"]*cupertino/)jquery\\.ui\\.all\\.css\"");
    ASSERT_TRUE(link.Matches(html)) << html;
    // Looks for a second sheet beside the linked one, so publishing the linked file alone would
    // not pass.
    EXPECT_TRUE(wxFileExists(out.Path() + "/" + link.GetMatch(html, 1) + "jquery.ui.theme.css"));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"Modal1"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));
}
