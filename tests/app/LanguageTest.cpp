/*
 * Checks which languages the program offers and what changes when one is loaded, reloaded or
 * cannot be read. Most of it works by compiling the German catalogue with msgfmt into a new user's
 * resources folder, setting the language name in the application settings and calling LoadLanguage
 * or ReloadLanguage before comparing labels and translations. The loaded language belongs to the
 * whole process, so tests that switch it hold a CEnglishAfterwards to put English back.
 */
#include "TestPaths.h"
#include "objects/KindRegistry.h"
#include "AppTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/translation.h>

#include <set>
#include <wx/utils.h>

using apptest::CFreshUser;
using apptest::WriteText;

namespace
{
// Compiles the German catalogue the program ships into folder/Brisel.mo;
// msgfmt --check also checks every translation's format and header.
bool BuildGermanCatalogue(const wxString& folder)
{
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    wxArrayString output, errors;
    const wxString command = wxString::Format("msgfmt --check -o \"%s/Brisel.mo\" \"%s/po/de.po\"", folder,
                                              BRISEL_SOURCE_DIR);
    // A synchronous wxExecute returns the exit code, or -1 if msgfmt cannot be started, so a
    // missing tool also counts as a failure.
    const long status = wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    // Lines on the error stream fail the test even when the exit code is 0.
    for (const wxString& line : errors)
        ADD_FAILURE() << line;
    return status == 0;
}

// Declare it after the CFreshUser: locals are destroyed in reverse order, so English is loaded
// again while that user still exists, also when an ASSERT leaves the test early.
struct CEnglishAfterwards
{
    ~CEnglishAfterwards()
    {
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
    }
};

wxArrayString Sorted(wxArrayString list)
{
    list.Sort();
    return list;
}
} // namespace

TEST(Language, TheShippedCatalogueCompilesCleanly)
{
    testutil::CTempDir dir;
    ASSERT_TRUE(BuildGermanCatalogue(dir.Path() + "/de"));
}

TEST(Language, LanguageFoldersAreThoseWithTheCatalogue)
{
    CFreshUser user;
    const wxString resources = user.Resources();
    EXPECT_EQ(CBriselApp::GetLanguages(), wxArrayString(1, "English"));

    ASSERT_TRUE(BuildGermanCatalogue(resources + "/de"));
    ASSERT_TRUE(BuildGermanCatalogue(resources + "/zz"));     // no such language
    ASSERT_TRUE(wxFileName::Mkdir(resources + "/fr"));         // no catalogue
    ASSERT_TRUE(WriteText(resources + "/pt_BR/other.mo", "x")); // another program's
    ASSERT_TRUE(WriteText(resources + "/library/x.js", ""));
    wxArrayString expected;
    expected.Add("English");
    expected.Add("German");
    EXPECT_EQ(Sorted(CBriselApp::GetLanguages()), expected);
    // Names are matched without regard to case. English has no folder, so it gives the same empty
    // result as a language that is not installed.
    EXPECT_EQ(CBriselApp::FindLanguageFolder("german"), "de");
    EXPECT_EQ(CBriselApp::FindLanguageFolder("English"), "");
    EXPECT_EQ(CBriselApp::FindLanguageFolder("French"), "");
}

TEST(Language, InstallingAndSwitchingWhileRunning)
{
    CFreshUser user;
    CEnglishAfterwards english;
    const wxString resources = user.Resources();
    ASSERT_TRUE(BuildGermanCatalogue(resources + "/de"));

    // Tooltips keep the language of their first use.
    GetAppSettings().m_strLanguage = "English";
    CBriselApp::LoadLanguage();
    EXPECT_EQ(CBriselApp::GetToolBarHint(5000), "Open an existing web site project");

    int told = 0;
    const int token = CBriselApp::SubscribeLanguageChange([&] { ++told; });
    struct Step
    {
        const char* language;
        const char* open;
        const char* group;
        const char* item;
        const char* caption;
    } steps[] = {
        {"German", "Öffnen", "Bilder", "Fotogalerie", "Eigenschafteninspektor"},
        {"English", "Open", "Images", "Photo Gallery", "Property Inspector"},
        {"GERMAN", "Öffnen", "Bilder", "Fotogalerie", "Eigenschafteninspektor"},
        {"French", "Open", "Images", "Photo Gallery", "Property Inspector"},
        {"", "Open", "Images", "Photo Gallery", "Property Inspector"},
    };
    // GERMAN shows that case does not matter; French, which has no folder here, and the empty name
    // both fall back to English. The hint stays English throughout because it was first asked for
    // before the loop.
    for (const Step& step : steps)
    {
        GetAppSettings().m_strLanguage = wxString::FromUTF8(step.language);
        CBriselApp::ReloadLanguage();
        EXPECT_EQ(CBriselApp::GetToolBarLabel(5000), wxString::FromUTF8(step.open)) << step.language;
        EXPECT_EQ(wxGetTranslation(CKindRegistry::GroupLabel(EKindGroup::Images)), wxString::FromUTF8(step.group));
        EXPECT_EQ(wxGetTranslation("Photo Gallery"), wxString::FromUTF8(step.item));
        EXPECT_EQ(wxGetTranslation(CBriselApp::GetPaneCaptions()[3].second), wxString::FromUTF8(step.caption));
        EXPECT_EQ(CBriselApp::GetToolBarHint(5000), "Open an existing web site project");
    }
    // One call for each of the five reloads, the last included, where English follows English.
    EXPECT_EQ(told, 5);
    CBriselApp::UnsubscribeLanguageChange(token);
    CBriselApp::ReloadLanguage();
    EXPECT_EQ(told, 5);

    // Numbers are written the C way whatever the language.
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    EXPECT_EQ(wxString::Format("%.1f", 1.5), "1.5");
    // Proves that German is really loaded, so the 1.5 above is not just the result of a failed
    // load.
    EXPECT_EQ(wxString(_("Cancel")), "Abbrechen");
}

TEST(Language, ABrokenCatalogueLeavesEnglish)
{
    CFreshUser user;
    CEnglishAfterwards english;
    const wxString resources = user.Resources();
    ASSERT_TRUE(WriteText(resources + "/de/Brisel.mo", std::string("\xde\x12\x04\x95garbage", 11)));
    GetAppSettings().m_strLanguage = "German";
    testutil::CLogCapture log;
    CBriselApp::LoadLanguage();
    EXPECT_EQ(CBriselApp::GetToolBarLabel(5000), "Open");
    // An id without a label or hint gives empty strings.
    EXPECT_EQ(CBriselApp::GetToolBarLabel(12322), "");
    EXPECT_EQ(CBriselApp::GetToolBarHint(12322), "");
}

TEST(Language, TextTables)
{
    EXPECT_EQ(CBriselApp::GetToolBarIds().size(), 16u);
    EXPECT_EQ(CKindRegistry::ToolBoxGroups().size(), 9u);
    EXPECT_EQ(CBriselApp::GetPaneCaptions().size(), 4u);
    // The toolbox's items: the kind descriptors placed in a group.
    std::set<int> ids;
    size_t items = 0;
    for (EKindGroup group : CKindRegistry::ToolBoxGroups())
        for (const CKindDescriptor* kind : CKindRegistry::InToolBox(group))
        {
            ++items;
            // insert reports false for an id already present; one set spans all groups, so a tool
            // may not appear in two of them.
            EXPECT_TRUE(ids.insert(kind->toolId).second) << kind->toolId;
        }
    EXPECT_EQ(items, 83u);
    EXPECT_EQ(ids.count(16000), 0u);
}
