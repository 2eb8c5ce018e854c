/*
 * Checks how the program fills its libraries for a user. Gradients and animations are loaded into
 * lists held by CBriselApp, from files in the user data folder or the shipped resources, while
 * templates and themes are copied from the resources into the user data folder. The copies are
 * made either at once, by CopyTemplates and CopyThemes, or between StartLibraryCopies and
 * FinishLibraryCopies on a worker thread, and both ways must leave the same files. The tests at
 * the end cover font scaling and the web-safe font filter.
 */
#include "AppTestHelpers.h"
#include "app/ScreenScale.h"
#include "app/Theme.h"
#include "model/AnimationKeyFrames.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/GradientColor.h"
#include "model/TemplateLibrary.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <functional>

using apptest::CFreshUser;
using apptest::Differences;
using apptest::FolderContents;
using apptest::ReadText;
using apptest::WriteText;

namespace
{
wxString GradientNames()
{
    wxString names;
    for (size_t i = 0; i < CBriselApp::GetGradients().size(); ++i)
        names << (i ? "," : "") << CBriselApp::GetGradients()[i].GetName();
    return names;
}
} // namespace

TEST(Libraries, GradientsFromTheUserFolderElseTheShippedOnesElseBlackWhite)
{
    std::string stops;
    // Pads the colour to six digits: 7 gives #000007 and 12 gives #000012. Of these twenty stops
    // the loader keeps kMaxStops.
    for (int i = 0; i < 20; ++i)
        stops += "<color value=\"#0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "\" position=\"0.5\"/>";
    // A user file replaces the shipped one as a whole; the two are not merged, so Mine comes
    // without Sea. A file that is empty, is not XML or holds no gradient leaves only BlackWhite
    // when nothing is shipped. Element and attribute names match in either case, and a gradient
    // without stops is still listed.
    struct Case
    {
        const char* user;     // nullptr: no file
        const char* shipped;  // nullptr: no file
        const char* names;
    } cases[] = {
        {nullptr, nullptr, "BlackWhite"},
        {nullptr, "<g><gradient name=\"Sea\"><color value=\"#0000ff\" position=\"0\"/></gradient></g>", "Sea"},
        {"<g><gradient name=\"Mine\"/></g>", "<g><gradient name=\"Sea\"/></g>", "Mine"},
        {"<g><other name=\"x\"/></g>", nullptr, "BlackWhite"},
        {"", nullptr, "BlackWhite"},
        {"\x01\x02 not xml <<<>>> &&&", nullptr, "BlackWhite"},
        {"<G><GRADIENT NAME=\"Up\"><COLOR VALUE=\"#ff0000\" POSITION=\"1\"/></GRADIENT><Gradient Name=\"B\"/></G>", nullptr,
         "Up,B"},
    };
    for (const Case& c : cases)
    {
        CFreshUser user;
        const wxString resources = user.Resources();
        // Tests the pointer, not the text: the row with an empty string writes an empty file.
        if (c.user)
        {
            ASSERT_TRUE(WriteText(user.UserData() + "/gradients.dat", c.user));
        }
        if (c.shipped)
        {
            ASSERT_TRUE(WriteText(resources + "/gradients.dat", c.shipped));
        }
        CBriselApp::LoadGradients();
        EXPECT_EQ(GradientNames(), c.names) << (c.user ? c.user : "-") << " / " << (c.shipped ? c.shipped : "-");
    }

    CFreshUser user;
    ASSERT_TRUE(WriteText(user.UserData() + "/gradients.dat",
                          "<g><gradient name=\"Many\">" + stops + "</gradient>"
                          "<gradient name=\"Odd\"><color value=\"nonsense\" position=\"half\"/>"
                          "<color value=\"#102030\" position=\" 0.25 \"/></gradient></g>"));
    CBriselApp::LoadGradients();
    ASSERT_EQ(CBriselApp::GetGradients().size(), 2u);
    EXPECT_EQ(CBriselApp::GetGradients()[0].GetCount(), CGradientColor::kMaxStops);
    // A stop whose colour cannot be read is left out.
    const CGradientColor& odd = CBriselApp::GetGradients()[1];
    ASSERT_EQ(odd.GetCount(), 1);
    EXPECT_EQ(odd.GetColor(0), wxColour(0x10, 0x20, 0x30));
    EXPECT_DOUBLE_EQ(odd.GetPosition(0), 0.25);

    ASSERT_TRUE(wxRemoveFile(user.UserData() + "/gradients.dat"));
    // Loading starts the list anew, so Many and Odd are gone and the reference odd must not be
    // used after this.
    CBriselApp::LoadGradients();
    const CGradientColor& blackWhite = CBriselApp::GetGradients()[0];
    ASSERT_EQ(blackWhite.GetCount(), 2);
    EXPECT_EQ(blackWhite.GetColor(0), *wxBLACK);
    EXPECT_EQ(blackWhite.GetColor(1), *wxWHITE);
    // The name is matched without regard to case, and the result points into the loaded list
    // itself.
    EXPECT_EQ(CBriselApp::GetGradientColor("blackwhite"), &CBriselApp::GetGradients()[0]);
}

TEST(Libraries, OversizedLibraryFilesAreSkipped)
{
    CFreshUser user;
    std::string big = "<g><gradient name=\"Big\"/>";
    // Blanks between the elements keep the file well-formed, so its size of more than 9 MiB is the
    // only reason to skip it. If it were read, the names would be Big, not BlackWhite.
    big += std::string(9 * 1024 * 1024, ' ');
    big += "</g>";
    ASSERT_TRUE(WriteText(user.UserData() + "/gradients.dat", big));
    ASSERT_TRUE(WriteText(user.UserData() + "/animations.dat", big));
    CBriselApp::LoadGradients();
    CBriselApp::LoadAnimations();
    EXPECT_EQ(GradientNames(), "BlackWhite");
    EXPECT_TRUE(CBriselApp::GetAnimations().IsEmpty());
}

TEST(Libraries, AnimationsReadTheirKeyFrames)
{
    CFreshUser user;
    const wxString resources = user.Resources();
    // Unlike gradients, animations have no built-in entry to fall back on.
    CBriselApp::LoadAnimations();
    EXPECT_TRUE(CBriselApp::GetAnimations().IsEmpty());

    // Positions are read as a leading number: 50% gives 50, -20x gives -20 and becomes 0, and abc
    // gives 0. The note and junk elements are passed over.
    ASSERT_TRUE(WriteText(resources + "/animations.dat",
                          "<animations><ANIMATION Name=\"Fade\">"
                          "<keyframe position=\"50%\" property=\"opacity\" value=\"0.5\"/>"
                          "<KeyFrame POSITION=\" -20x\" property=\"left\" value=\"10px\"/>"
                          "<keyframe position=\"abc\"/><note/></ANIMATION><junk/></animations>"));
    // The user's gradient file does not hide the shipped animations.
    ASSERT_TRUE(WriteText(user.UserData() + "/gradients.dat", "<g><gradient name=\"Mine\"/></g>"));
    CBriselApp::LoadAnimations();
    ASSERT_EQ(CBriselApp::GetAnimations().size(), 1u);
    const CAnimationKeyFrames& fade = CBriselApp::GetAnimations()[0];
    EXPECT_EQ(fade.m_strName, "Fade");
    // A key frame with an unreadable position is kept, unlike a gradient stop with an unreadable
    // colour.
    ASSERT_EQ(fade.m_arrKeyFrames.size(), 3u);
    EXPECT_EQ(fade.m_arrKeyFrames[0].m_nPosition, 50);
    EXPECT_EQ(fade.m_arrKeyFrames[0].m_strProperty, "opacity");
    EXPECT_EQ(fade.m_arrKeyFrames[0].m_strValue, "0.5");
    // Positions are percentages: out of range they are clamped.
    EXPECT_EQ(fade.m_arrKeyFrames[1].m_nPosition, 0);
    EXPECT_EQ(fade.m_arrKeyFrames[2].m_nPosition, 0);
    EXPECT_EQ(fade.m_arrKeyFrames[2].m_strProperty, "");
}

TEST(Libraries, ShippedTemplatesAndThemesAreCopiedOnceAndNeverOverTheUsersOwn)
{
    CFreshUser user;
    const wxString resources = user.Resources();
    ASSERT_TRUE(WriteText(resources + "/templates/Blog.brst", "shipped blog"));
    ASSERT_TRUE(WriteText(resources + "/templates/Shop.brst", "shipped shop"));
    ASSERT_TRUE(WriteText(resources + "/templates/notes.txt", "not a template"));
    ASSERT_TRUE(WriteText(resources + "/templates/.Hidden.brst", "hidden"));
    ASSERT_TRUE(WriteText(resources + "/themeroller/cupertino/jquery-ui.css", "shipped css"));
    ASSERT_TRUE(WriteText(resources + "/themeroller/cupertino/images/a.png", "png"));
    ASSERT_TRUE(WriteText(resources + "/themeroller/sunny/jquery-ui.css", "sunny css"));
    ASSERT_TRUE(WriteText(resources + "/themeroller/file.css", "not a theme"));

    GetAppSettings().m_bCopyTemplates = false;
    GetAppSettings().m_bCopyThemes = false;
    CBriselApp::CopyTemplates();
    CBriselApp::CopyThemes();
    EXPECT_FALSE(wxDirExists(user.UserData() + "/themeroller"));
    EXPECT_FALSE(wxFileExists(user.UserData() + "/templates/Blog.brst"));

    // The user changed one template and has one theme with fewer files.
    ASSERT_TRUE(WriteText(user.UserData() + "/templates/Blog.brst", "my blog"));
    // A theme is taken or left as a whole folder: cupertino exists, so its missing images/a.png is
    // not added. Templates are decided file by file, so Shop still arrives next to the user's own
    // Blog.
    ASSERT_TRUE(WriteText(user.UserData() + "/themeroller/cupertino/jquery-ui.css", "my css"));
    GetAppSettings().m_bCopyTemplates = true;
    GetAppSettings().m_bCopyThemes = true;
    CBriselApp::CopyTemplates();
    CBriselApp::CopyThemes();
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Blog.brst"), "my blog");
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Shop.brst"), "shipped shop");
    EXPECT_FALSE(wxFileExists(user.UserData() + "/templates/notes.txt"));
    EXPECT_FALSE(wxFileExists(user.UserData() + "/templates/.Hidden.brst"));
    EXPECT_EQ(ReadText(user.UserData() + "/themeroller/cupertino/jquery-ui.css"), "my css");
    EXPECT_FALSE(wxFileExists(user.UserData() + "/themeroller/cupertino/images/a.png"));
    EXPECT_EQ(ReadText(user.UserData() + "/themeroller/sunny/jquery-ui.css"), "sunny css");
    EXPECT_FALSE(wxFileExists(user.UserData() + "/themeroller/file.css"));

    // A deleted shipped template comes back at the next start.
    wxRemoveFile(user.UserData() + "/templates/Shop.brst");
    // Only the absence of the file counts, not that Shop was copied before.
    CBriselApp::CopyTemplates();
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Shop.brst"), "shipped shop");

    // Without a resources folder nothing happens.
    user.Env().Set("BRISEL_RESOURCES_DIR", user.Home() + "/missing");
    CBriselApp::CopyTemplates();
    CBriselApp::CopyThemes();
}

TEST(Libraries, ShippedTemplateCategoriesComeWithTheirPictures)
{
    CFreshUser user;
    const wxString resources = user.Resources();
    ASSERT_TRUE(WriteText(resources + "/templates/Business/Shop.brst", "shipped shop"));
    ASSERT_TRUE(WriteText(resources + "/templates/Business/Shop.jpg", "shop picture"));
    ASSERT_TRUE(WriteText(resources + "/templates/Business/Cafe.brst", "shipped cafe"));
    ASSERT_TRUE(WriteText(resources + "/templates/Business/Cafe.jpg", "cafe picture"));
    ASSERT_TRUE(WriteText(resources + "/templates/Business/notes.txt", "not a template"));
    ASSERT_TRUE(WriteText(resources + "/templates/Events/Fair.brst", "shipped fair"));
    ASSERT_TRUE(WriteText(resources + "/templates/Blocked/Gone.brst", "shipped"));
    // The user changed the cafe (and drew its picture again); a file of
    // theirs is named as a category.
    ASSERT_TRUE(WriteText(user.UserData() + "/templates/Business/Cafe.brst", "my cafe"));
    // Business already exists, yet Shop must still be copied into it: what to keep is decided for
    // the files inside, not for the category.
    ASSERT_TRUE(WriteText(user.UserData() + "/templates/Business/Cafe.jpg", "my cafe picture"));
    // This file stands where the folder Blocked would have to be made. It must stay, and the other
    // categories must still be copied.
    ASSERT_TRUE(WriteText(user.UserData() + "/templates/Blocked", "a file of mine"));

    CBriselApp::CopyTemplates();
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Business/Shop.brst"), "shipped shop");
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Business/Shop.jpg"), "shop picture");
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Business/Cafe.brst"), "my cafe");
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Business/Cafe.jpg"), "my cafe picture");
    EXPECT_FALSE(wxFileExists(user.UserData() + "/templates/Business/notes.txt"));
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Events/Fair.brst"), "shipped fair");
    EXPECT_EQ(ReadText(user.UserData() + "/templates/Blocked"), "a file of mine");
}

// The copies made on a worker thread while the window comes up, from the
// shipped library: a reader right after the start finds all of it, and the
// user data folder ends as the copies made at once leave it.
TEST(Libraries, CopiesMadeInTheBackgroundAreCompleteForEveryReader)
{
    const wxString resources = CBriselApp::GetResourcesFolder();
    ASSERT_TRUE(wxDirExists(resources + "/templates") && wxDirExists(resources + "/themeroller")) << resources;
    // The result that the background copies are compared with: the same copies run on this thread
    // for a user of their own.
    std::map<std::string, std::string> atOnce;
    {
        CFreshUser user;
        CBriselApp::CopyTemplates();
        CBriselApp::CopyThemes();
        atOnce = FolderContents(user.UserData());
    }
    // Guards the comparisons below, which would also succeed for two empty folders.
    ASSERT_GT(atOnce.size(), 100u);
    wxArrayString shippedThemes;
    {
        wxDir dir(resources + "/themeroller");
        wxString name;
        // wxDIR_DIRS alone leaves out files and hidden folders. The order of a directory listing
        // is not fixed, hence the sort before comparing with GetThemeNames.
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
            shippedThemes.Add(name);
        shippedThemes.Sort();
    }
    ASSERT_GT(shippedThemes.size(), 1u);

    // Each reader is the first to ask after the start, so its own call has to wait for the copies
    // it depends on; the test does not do that for it. The lambdas capture locals by reference,
    // which is fine as those outlive the loop.
    struct Case
    {
        const char* reader;
        std::function<void(CFreshUser&)> read;
    } cases[] = {
        {"the page's theme choices",
         [&](CFreshUser&) { EXPECT_EQ(CBriselApp::GetThemeNames(), shippedThemes); }},
        {"a page's theme folder",
         [&](CFreshUser&) {
             CBriselPageItem item;
             item.m_Page.m_strTheme = shippedThemes.Last();
             EXPECT_EQ(Differences(FolderContents(item.m_Page.GetThemePath()),
                                   FolderContents(resources + "/themeroller/" + shippedThemes.Last())),
                       "");
         }},
        {"the theme editors",
         [&](CFreshUser& user) {
             // The folder is asked for first: that call has to leave the copies complete before
             // FolderContents looks at the disk.
             EXPECT_EQ(themes::GetThemesFolder(), user.UserData() + "/themeroller");
             EXPECT_EQ(Differences(FolderContents(user.UserData()), atOnce), "");
         }},
        {"the template library",
         [&](CFreshUser& user) {
             EXPECT_EQ(CTemplateLibrary::GetFolder(), user.UserData() + "/templates");
             EXPECT_EQ(Differences(FolderContents(user.UserData()), atOnce), "");
         }},
        {"a template's path",
         [&](CFreshUser& user) {
             wxString error;
             const wxString path = CBriselDoc::GetTemplatePath("Business", "Restaurant", error);
             EXPECT_EQ(path, user.UserData() + "/templates/Business/Restaurant.brst") << error;
             EXPECT_EQ(Differences(FolderContents(user.UserData()), atOnce), "");
         }},
    };
    for (const Case& c : cases)
    {
        CFreshUser user;
        CBriselApp::StartLibraryCopies();
        c.read(user);
        // Must come before the user goes out of scope, or the worker could still be writing into
        // that user's folder. Afterwards the outcome has to equal the copies made at once,
        // whichever reader ran.
        CBriselApp::FinishLibraryCopies();
        EXPECT_EQ(Differences(FolderContents(user.UserData()), atOnce), "") << c.reader;
        EXPECT_EQ(CBriselApp::GetThemeNames(), shippedThemes) << c.reader;
    }

    // The settings that turn the copies off turn these off too.
    CFreshUser user;
    // Changed before the start, so that no copy begins.
    GetAppSettings().m_bCopyTemplates = false;
    GetAppSettings().m_bCopyThemes = false;
    CBriselApp::StartLibraryCopies();
    EXPECT_TRUE(CBriselApp::GetThemeNames().empty());
    CBriselApp::FinishLibraryCopies();
    EXPECT_TRUE(FolderContents(user.UserData()).empty());
}

TEST(Libraries, FontSizesScaleForTheScreenResolution)
{
    struct Case
    {
        int dpi;
        int size;
        int scaled;
    } cases[] = {
        {96, 0, 0},   {96, -5, -5}, {96, 12, 12}, {72, 9, 12},  {72, 10, 13}, {72, 11, 15}, {72, 12, 16},
        {72, 14, 19}, {72, 36, 48}, {144, 1, 1},  {144, 7, 5},  {144, 10, 7}, {144, 12, 8}, {144, 13, 9},
        {192, 3, 2},  {192, 5, 3},  {192, -3, -2}, {0, 12, 12}, {-96, 12, 12},
    };
    // The size is multiplied by 96 / dpi and rounded, halves away from zero: 10 at 72 is 13.33 and
    // gives 13, 3 at 192 is 1.5 and gives 2, and -3 gives -2. A dpi of 0 or below leaves the size
    // as it is.
    for (const Case& c : cases)
        EXPECT_EQ(ScaleFontForDpi(c.size, c.dpi), c.scaled) << c.size << " at " << c.dpi;
}

TEST(Libraries, WebSafeFontFilter)
{
    CFreshUser user;
    // A fresh user has the filter on. The whole name is compared, without regard to case.
    for (const char* name : {"Arial", "arial", "TIMES NEW ROMAN", "Comic Sans MS", "Wingdings", "MS Serif"})
        EXPECT_TRUE(CBriselApp::IsWebSafeFont(name)) << name;
    // Neither a longer name nor one with a blank at either end counts as Arial.
    for (const char* name : {"Helvetica", "Arial Narrow", " Arial", "Arial ", "", "DejaVu Sans"})
        EXPECT_FALSE(CBriselApp::IsWebSafeFont(name)) << name;
    // With the filter off even the empty name passes.
    GetAppSettings().m_bWebSafeFonts = false;
    for (const char* name : {"Helvetica", "Arial Narrow", " Arial", ""})
        EXPECT_TRUE(CBriselApp::IsWebSafeFont(name)) << name;
}
