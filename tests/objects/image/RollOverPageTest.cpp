// Rollover images in a published site, checked by their real consumers: a
// page with one rollover of every effect, published through the real path
// once for each jQuery version the program offers, passes the Nu Html
// Checker; in headless Chromium the pointer enters and leaves each one: the
// hover picture shows while it is over, the initial one after it left, no
// script fails and our own effects leave none of their pieces behind. All of
// it again under a German locale. Each jQuery version's page is a case of
// its own, so that the cases run side by side.
#include "ImageTestSite.h"

#include "common/SiteCheck.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "tests/html/SiteOperationsHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <map>

using namespace imagetest;
using namespace sitecheck;

namespace
{
wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

wxString Joined(const wxArrayString& lines)
{
    return wxJoin(lines, '\n');
}

// Publishes the site into folder; with german, under a locale that writes
// decimal commas, after a first publish under the "C" locale whose every
// file the second one must repeat byte for byte.
void PublishInto(CBriselDoc& doc, const wxString& folder, bool german)
{
    auto publish = [&doc](const wxString& into) {
        siteops::CFakeHandOff handOff;
        handOff.m_onFolder = [&](const wxString& from) { wxCopyDir(from, into); };
        CPublishChoice choice;
        wxString error;
        ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    };
    if (!german)
    {
        publish(folder);
        return;
    }
    testutil::CTempDir plain;
    publish(plain.Path());
    {
        testutil::CDecimalCommaLocale comma;
        ASSERT_TRUE(comma.Ok()) << "de_DE.UTF-8 is not installed";
        publish(folder);
    }
    wxArrayString files;
    wxDir::GetAllFiles(plain.Path(), &files);
    ASSERT_FALSE(files.IsEmpty());
    for (const wxString& file : files)
    {
        const wxString relative = file.Mid(plain.Path().length());
        EXPECT_TRUE(testutil::FileBytes(file) == testutil::FileBytes(folder + relative))
            << relative << " differs under de_DE";
    }
}

// The browser tool runs with a German environment when german is set.
bool RunHoverTool(const std::vector<wxString>& args, wxArrayString& lines, wxString& error, bool german)
{
    if (!german)
        return RunTool("hover-rollovers.js", args, lines, error);
    wxString lang, all;
    const bool hadLang = wxGetEnv("LANG", &lang);
    const bool hadAll = wxGetEnv("LC_ALL", &all);
    wxSetEnv("LANG", "de_DE.UTF-8");
    wxSetEnv("LC_ALL", "de_DE.UTF-8");
    const bool ran = RunTool("hover-rollovers.js", args, lines, error);
    hadLang ? wxSetEnv("LANG", lang) : wxUnsetEnv("LANG");
    hadAll ? wxSetEnv("LC_ALL", all) : wxUnsetEnv("LC_ALL");
    return ran;
}
} // namespace

namespace
{
// The jQuery versions the program offers, by the index a page stores, and
// the names of their cases.
const char* const kJQueryNames[] = {"JQuery172", "JQuery1112", "JQuery213"};

// The pages of a run: the page of version alone, or, under a German locale,
// every page (their files must be those of the "C" run), of which the page
// of jQuery 1.11.2 is hovered in a German browser.
std::vector<wxString> PagesOfRun(const std::vector<wxString>& files, int version, bool german)
{
    return german ? files : std::vector<wxString>{files[version]};
}

wxString HoveredPage(const std::vector<wxString>& files, int version, bool german)
{
    return german ? files[1] : files[version];
}

// Publishes the site of a page per jQuery version; validates and hovers the
// pages of the run (see PagesOfRun).
void EveryEffectOnJQuery(int version, bool german)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir project;
    ASSERT_TRUE(Filled(80, 60, 210, 30, 30).SaveFile(project.File("initial.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(Filled(80, 60, 30, 30, 210).SaveFile(project.File("hover.png"), wxBITMAP_TYPE_PNG));

    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    // One page per jQuery version: 1.7.2, 1.11.2, 2.1.3.
    const char* const pages[] = {"jquery172", "jquery1112", "jquery213"};
    std::vector<wxString> targets;
    for (int pageVersion = 0; pageVersion < 3; ++pageVersion)
    {
        CBriselPageItem* item = AddPage(doc, pages[pageVersion], pageVersion);
        item->m_Page.m_nJQueryVersion = pageVersion;
        item->m_Page.m_sizePage = wxSize(970, 520);
        for (int kind = 0; kind < CWebRollOver::EffectCount; ++kind)
        {
            CWebRollOver* rollover =
                new CWebRollOver(wxRect(20 + (kind % 8) * 115, 20 + (kind / 8) * 110, 80, 60));
            doc.Add(item, rollover);
            rollover->m_strID = wxString::Format("RollOver%d", kind);
            rollover->m_strInitialImage = project.File("initial.png");
            rollover->m_strHoverImage = project.File("hover.png");
            rollover->m_strAlternateText = wxString::FromUTF8(CWebRollOver::GetEffectLabel(kind));
            rollover->m_nAnimation = kind;
            rollover->m_nAnimationDuration = 200;
            // An easing of jQuery UI where the effect has one; index 2 is
            // the name no shipped script defines.
            rollover->m_nEasing = kind % 3 == 0 ? 2 : (kind % 3 == 1 ? 0 : 7);
            if (pageVersion == 0)
            {
                // The enlarged picture of the zoom sits where the pointer
                // is; the caption bar of the scale covers the lower half;
                // the picture that follows the pointer lies beside it.
                wxString target = rollover->m_strID;
                if (kind == CWebRollOver::EffectScale)
                    target += ":0:-15";
                else if (kind == CWebRollOver::EffectTrackMouse)
                    target += ":25:15";
                targets.push_back(target);
            }
        }
    }

    testutil::CTempDir published;
    PublishInto(doc, published.Path(), german);
    if (::testing::Test::HasFatalFailure())
        return;
    wxString error;
    const wxString site = published.Path();
    for (const char* name : {"jquery.ui.effect-bars.min.js", "jquery.ui.effect-blast.min.js",
                             "jquery.ui.effect-squares.min.js", "jquery.2dtransform.js", "jquery-1.7.2.min.js",
                             "jquery-2.1.3.min.js"})
    {
        wxArrayString found;
        wxDir::GetAllFiles(site, &found, name);
        EXPECT_EQ(found.GetCount(), 1u) << name;
    }

    std::vector<wxString> files;
    for (const char* page : pages)
        files.push_back(wxString(page) + ".html");
    const CValidation validation = ValidateHtml(site, PagesOfRun(files, version, german));
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    // Under de_DE the files are those of the "C" run (checked above): the
    // page of jQuery 1.11.2 is hovered in a German browser. Two tabs share
    // out the rollovers: the effects of many timers wait on the browser for
    // each one the held clock fires.
    std::vector<wxString> args{"--tabs=2", site, "600", HoveredPage(files, version, german)};
    args.insert(args.end(), targets.begin(), targets.end());
    wxArrayString lines;
    const bool ran = RunHoverTool(args, lines, error, german);
    ASSERT_TRUE(ran) << error << Joined(lines);
    size_t results = 0;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        if (fields.IsEmpty() || fields[0].empty())
            continue;
        if (fields[0] != "RESULT")
        {
            ADD_FAILURE() << line;
            continue;
        }
        ASSERT_EQ(fields.GetCount(), 6u) << line;
        ++results;
        SCOPED_TRACE(line.utf8_string());
        EXPECT_EQ(fields[3], "blue") << "the hover picture does not show under the pointer";
        EXPECT_EQ(fields[4], "red") << "the initial picture does not show after the pointer left";
        EXPECT_EQ(fields[5], "0") << "pieces of an effect were left in the page";
    }
    EXPECT_EQ(results, static_cast<size_t>(CWebRollOver::EffectCount)) << Joined(lines);
}
} // namespace

// The index of the jQuery version whose page a case checks.
class RollOverPageOnJQuery : public ::testing::TestWithParam<int>
{
};

TEST_P(RollOverPageOnJQuery, EveryEffectShowsTheHoverPictureUnderThePointerAndTheInitialOneAfter)
{
    EveryEffectOnJQuery(GetParam(), false);
}

// The same under a German locale: the published files are the same bytes
// and the effects behave the same in a German browser.
TEST(RollOverPage, EveryEffectBehavesTheSameUnderAGermanLocale)
{
    EveryEffectOnJQuery(1, true);
}

// Caption images of every effect and caption position: the caption shows
// under the pointer (its colour at the caption's edge) and is gone after.
namespace
{
void EveryCaptionEffectOnJQuery(int version, bool german)
{
    testutil::CTempDir configFolder;
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir project;
    ASSERT_TRUE(Filled(160, 100, 210, 30, 30).SaveFile(project.File("picture.png"), wxBITMAP_TYPE_PNG));

    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    const char* const pages[] = {"captions172", "captions1112", "captions213"};
    std::vector<wxString> targets;
    for (int pageVersion = 0; pageVersion < 3; ++pageVersion)
    {
        CBriselPageItem* item = AddPage(doc, pages[pageVersion], pageVersion);
        item->m_Page.m_nJQueryVersion = pageVersion;
        item->m_Page.m_sizePage = wxSize(970, 700);
        int cell = 0;
        for (int effect = 0; effect <= 12; ++effect)
        {
            for (int position = 0; position < (CWebRollOverText::IsCSS3Effect(effect) ? 1 : 3); ++position)
            {
                CWebRollOverText* caption =
                    new CWebRollOverText(wxRect(20 + (cell % 5) * 185, 20 + (cell / 5) * 125, 160, 100));
                ++cell;
                doc.Add(item, caption);
                caption->m_strID = wxString::Format("Caption%d_%d", effect, position);
                caption->m_strImageFileName = project.File("picture.png");
                caption->m_nAnimation = effect;
                caption->m_nCaptionPosition = position;
                caption->m_nAnimationDuration = 200;
                caption->m_nEasing = effect % 2 ? 2 : 9;
                caption->m_colCaption = wxColour(30, 30, 210);
                caption->m_strTitle = wxString::FromUTF8(CWebRollOverText::GetEffectLabel(effect)) + " & more";
                if (pageVersion == 0)
                {
                    // A point at the caption's far edge, clear of its texts;
                    // the caption of effect 12 ends turned aside.
                    if (effect != 12)
                        targets.push_back(caption->m_strID + (position == 0 ? ":74:-46" : ":74:46"));
                }
            }
        }
    }

    testutil::CTempDir published;
    PublishInto(doc, published.Path(), german);
    if (::testing::Test::HasFatalFailure())
        return;
    wxString error;
    const wxString site = published.Path();

    std::vector<wxString> files;
    for (const char* page : pages)
        files.push_back(wxString(page) + ".html");
    const CValidation validation = ValidateHtml(site, PagesOfRun(files, version, german));
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    std::vector<wxString> args{site, "900", HoveredPage(files, version, german)};
    args.insert(args.end(), targets.begin(), targets.end());
    // Effect 12 is hovered too, for its script errors only.
    args.push_back("Caption12_0");
    wxArrayString lines;
    ASSERT_TRUE(RunHoverTool(args, lines, error, german)) << error << Joined(lines);
    size_t results = 0;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        if (fields.IsEmpty() || fields[0].empty())
            continue;
        if (fields[0] != "RESULT")
        {
            ADD_FAILURE() << line;
            continue;
        }
        ASSERT_EQ(fields.GetCount(), 6u) << line;
        ++results;
        if (fields[2] == "Caption12_0")
            continue;
        SCOPED_TRACE(line.utf8_string());
        EXPECT_EQ(fields[3], "blue") << "the caption does not show under the pointer";
        EXPECT_EQ(fields[4], "red") << "the caption is still there after the pointer left";
    }
    EXPECT_EQ(results, targets.size() + 1) << Joined(lines);
}
} // namespace

TEST_P(RollOverPageOnJQuery, EveryCaptionEffectRevealsTheCaptionUnderThePointerAndHidesItAfter)
{
    EveryCaptionEffectOnJQuery(GetParam(), false);
}

TEST(RollOverPage, EveryCaptionEffectBehavesTheSameUnderAGermanLocale)
{
    EveryCaptionEffectOnJQuery(1, true);
}

INSTANTIATE_TEST_SUITE_P(Versions, RollOverPageOnJQuery, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return kJQueryNames[info.param]; });
