// The preferences sheet with the application's real pages, answered through
// the dialog seam: OK unchanged writes the preference keys, Cancel leaves the
// configuration file byte for byte as it was, a changed project value marks
// the project modified, a new language is loaded only after the command.
#include <gtest/gtest.h>

#include "tests/app/AppTestHelpers.h"
#include "app/AppSettings.h"
#include "app/ConfigStore.h"
#include "core/ModalDialog.h"
#include "frame/GuideSettings.h"
#include "frame/Preferences.h"
#include "model/BriselDoc.h"

#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/wfstream.h>

namespace
{
// Keys are named without the leading slash, and the test adds it when it looks each one up. Only
// the presence of these entries is checked through this list, so a key with any value passes.
const char* const kKeys[] = {"IncludePageNameInID", "ExternalStyleSheet", "ExternalGlobalStyleSheet",
                             "HideNewObjects", "UseCSS3Gradients", "EnableHtmlFormatter", "OptimizeInlineStyles",
                             "EnableLogging", "PublishTimeout", "ImagesPrefix", "UsePageName", "PreviewScope",
                             "RemovePreviewFiles", "PreviewRemovePHP", "SandboxFolder", "BackupFolder",
                             "MaxBackups", "AutoBackup", "Language", "EnableAssetManagement", "EnableDocking",
                             "EnableContextMenu", "WebSafeFonts"};

// Answers every modal dialog with one fixed code while it is in scope and records what was shown.
// The runner captures this, so the object must stay at the address where it was built.
struct CAnswer
{
    explicit CAnswer(int answer)
    {
        // The setter hands back the runner that was installed before. The destructor puts it back,
        // so the answers of two consecutive blocks do not mix.
        m_previous = SetModalDialogRunner([this, answer](wxDialog& dialog) {
            ++m_shown;
            m_title = dialog.GetTitle();
            return answer;
        });
    }
    ~CAnswer() { SetModalDialogRunner(m_previous); }
    ModalDialogRunner m_previous;
    int m_shown = 0;
    wxString m_title;
};

// The file is parsed while the config object is constructed, so the local stream may close on
// return. The result is a snapshot: a later write to the file needs a new call.
std::unique_ptr<wxFileConfig> ReadConfig(const wxString& path)
{
    wxFileInputStream in(path);
    return std::make_unique<wxFileConfig>(in);
}
} // namespace

TEST(Preferences, OkWritesTheKeysAndCancelWritesNothing)
{
    apptest::CFreshUser user;
    // The value is changed in memory only. Finding 2 in the file after OK therefore shows that the
    // command wrote the current settings.
    GetAppSettings().m_nAutoBackup = 2;
    {
        // The block ends the store's life before the bytes are read for the comparison.
        CConfigStore store;
        store.WriteString("/Other", "kept");
    }
    const std::vector<unsigned char> before = testutil::FileBytes(user.ConfigFile());
    // Two empty files would compare equal, so the later byte comparison means something only if
    // there is content here.
    ASSERT_FALSE(before.empty());

    CPreferencesResult result;
    {
        CAnswer cancel(wxID_CANCEL);
        EXPECT_FALSE(CPreferences::Run(nullptr, nullptr, result));
        EXPECT_EQ(cancel.m_shown, 1);
        EXPECT_EQ(cancel.m_title, "Preferences");
    }
    EXPECT_EQ(testutil::FileBytes(user.ConfigFile()), before);

    {
        CAnswer ok(wxID_OK);
        EXPECT_TRUE(CPreferences::Run(nullptr, nullptr, result));
    }
    EXPECT_FALSE(result.m_bLanguageChanged);
    EXPECT_FALSE(result.m_bProjectChanged);
    std::unique_ptr<wxFileConfig> config = ReadConfig(user.ConfigFile());
    for (const char* key : kKeys)
        EXPECT_TRUE(config->HasEntry(wxString("/") + key)) << key;
    // The default 0 differs from the expected 2, so a missing entry fails here as well.
    EXPECT_EQ(config->Read("/AutoBackup", 0L), 2);
    EXPECT_EQ(config->Read("/Language", ""), "English");
    // Writing the preferences must leave entries of others in the same file alone.
    EXPECT_EQ(config->Read("/Other", ""), "kept");
    EXPECT_TRUE(config->HasGroup("/FileTypes"));
}

TEST(Preferences, ProjectValuesMarkTheProjectModified)
{
    apptest::CFreshUser user;
    CBriselDoc doc;
    doc.m_bHtmlBeautifier = true;
    doc.m_nFontFaceMode = 1;
    // Cleared after the fields are set, so that IsModified later reports only what the preferences
    // did.
    doc.Modify(false);

    // The sheet shows the project's values; OK without a change leaves the
    // project unmodified and gives the application the project's switch.
    CPreferencesResult result;
    {
        CAnswer ok(wxID_OK);
        EXPECT_TRUE(CPreferences::Run(nullptr, &doc, result));
    }
    EXPECT_FALSE(result.m_bProjectChanged);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(GetAppSettings().m_bEnableHtmlFormatter);

    CPreferenceValues values = CPreferences::ValuesFor(&doc);
    EXPECT_TRUE(values.hasProject);
    EXPECT_EQ(values.fontFaceMode, 1);
    // The formatter switch lives in the application settings and in the project. The one edit must
    // reach both, as the checks on m_bHtmlBeautifier and m_bEnableHtmlFormatter show.
    values.settings.m_bEnableHtmlFormatter = false;
    // Negating the project's current value guarantees a difference whatever the default is.
    values.keepInlineStyles = !doc.m_bKeepInlineStyles;
    result = CPreferences::Apply(values, &doc);
    EXPECT_TRUE(result.m_bProjectChanged);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.m_bHtmlBeautifier);
    EXPECT_FALSE(GetAppSettings().m_bEnableHtmlFormatter);

    // Without a project nothing of a project is stored.
    doc.Modify(false);
    EXPECT_FALSE(CPreferences::Apply(CPreferences::ValuesFor(nullptr), nullptr).m_bProjectChanged);
}

TEST(Preferences, NewLanguageIsStoredAndLoadedAfterTheCommand)
{
    apptest::CFreshUser user;
    CPreferenceValues values = CPreferences::ValuesFor(nullptr);
    // Differs from the stored "English" in the case of one letter only, which already counts as a
    // change.
    values.settings.m_strLanguage = "english"; // the comparison is exact
    const CPreferencesResult result = CPreferences::Apply(values, nullptr);
    EXPECT_TRUE(result.m_bLanguageChanged);
    EXPECT_EQ(GetAppSettings().m_strLanguage, "english");
    EXPECT_EQ(ReadConfig(user.ConfigFile())->Read("/Language", ""), "english");
    // The queued loading runs with the next events.
    wxYield();
}

TEST(GuideSettings, SpacingsAtLeastFourAndColoursAsNumbers)
{
    apptest::CFreshUser user;
    CGuideSettings values = CGuideSettings::From(GetAppSettings());
    // Below the minimum, so 1 is stored as 4, in the settings and in the file alike. The 12 on the
    // next line is above it and stays 12.
    values.m_nHorzSpace = 1;
    values.m_nVertSpace = 12;
    values.m_colGrid = wxColour(255, 0, 0);
    values.m_colGuide = wxColour(0, 0, 255);
    values.m_bGridOnTop = true;
    EXPECT_TRUE(values.Store());
    EXPECT_EQ(GetAppSettings().m_nHorzSpace, 4);
    std::unique_ptr<wxFileConfig> config = ReadConfig(user.ConfigFile());
    EXPECT_EQ(config->Read("/HorzSpace", 0L), 4);
    EXPECT_EQ(config->Read("/VertSpace", 0L), 12);
    EXPECT_EQ(config->Read("/GridColor", 0L), 255);
    // Red is the lowest byte and blue the third: pure red gives 255, pure blue 255 * 65536 =
    // 16711680.
    EXPECT_EQ(config->Read("/GuideColor", 0L), 16711680);
    EXPECT_TRUE(config->ReadBool("/GridOnTop", false));
    for (const char* key : {"ShowGrid", "SnapToGrid", "ShowTableCellOutlines", "ShowRulerGuides", "SnapToGuideLines",
                            "RulerGuidesOnTop"})
        EXPECT_TRUE(config->HasEntry(wxString("/") + key)) << key;
}
