/*
 * Runs the settings through real files: a test writes a configuration or stores one, loads it and
 * compares the members or their text. GetAppSettings() is one shared object, so tests scramble or
 * reset it before loading, otherwise a value left in memory could pass for one that was read.
 * CFreshUser gives the path of the configuration file and has to exist before anything is loaded
 * or stored. The later tests look at the file itself: its permissions, what a failed write leaves
 * behind and when a store writes.
 */
#include "AppTestHelpers.h"
#include "app/ConfigStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using apptest::CFreshUser;
using apptest::ReadText;
using apptest::WriteText;

namespace
{
// Rows stand in the order of CAppSettings::GetKeys(), which the first test compares index by
// index, so a new key needs its row at the same place. A null value skips the comparison of the
// text but not of the name.
struct KeyDefault
{
    const char* key;
    const char* value;
};

// Every root key with its default as CAppSettings::GetValueText shows it.
const KeyDefault kDefaults[] = {
    {"CopyTemplates", "1"},          {"CopyThemes", "1"},
    {"RemovedThemes", ""},
    {"ShowGrid", "0"},               {"SnapToGrid", "0"},
    {"ShowRulers", "1"},             {"ShowBreakPointsToolbar", "1"},
    {"ShowRulerGuides", "1"},        {"SnapToGuideLines", "1"},
    {"RulerGuidesOnTop", "1"},       {"GridOnTop", "0"},
    {"ShowOutlines", "0"},           {"ShowTableCellOutlines", "1"},
    {"HorzSpace", "10"},             {"VertSpace", "10"},
    {"WebSafeFonts", "1"},           {"IncludePageNameInID", "0"},
    {"ImagesPrefix", "img"},         {"UsePageName", "0"},
    {"RemovePreviewFiles", "1"},     {"PreviewRemovePHP", "1"},
    {"EnableAssetManagement", "1"},  {"EnableDocking", "0"},
    {"PreviewScope", "0"},           {"ExternalStyleSheet", "0"},
    {"ExternalGlobalStyleSheet", "0"}, {"UseCSS3Gradients", "1"},
    {"EnableHtmlFormatter", "0"},    {"OptimizeInlineStyles", "0"},
    {"EnableLogging", "0"},          {"PublishTimeout", "30"},
    {"HideNewObjects", "1"},         {"HighlightNonResponsive", "0"},
    {"RenderInvisible", "0"},        {"Language", "English"},
    {"SandboxFolder", ""},           {"BackupFolder", nullptr}, // depends on the user data folder
    {"MaxBackups", "5"},             {"AutoBackup", "0"},
    {"GridColor", "0"},              {"GuideColor", "12632256"}, // 192, 192, 192
    {"EnableContextMenu", "0"},
    {"PayPalHost", "www.paypal.com"}, {"PayPalSandboxHost", "www.sandbox.paypal.com"},
    {"ExtensionServer", ""},
};

// Moves members of several kinds away from their defaults, so a load that left them untouched
// would be noticed.
void ScrambleSettings()
{
    CAppSettings& s = GetAppSettings();
    s.m_bCopyTemplates = false;
    s.m_nHorzSpace = 77;
    s.m_strLanguage = "Klingon";
    s.m_colGrid = wxColour(1, 2, 3);
    s.m_strBackupFolder = "/nowhere";
    s.m_strRemovedThemes = "sunny";
}
} // namespace

TEST(SettingsStore, WithoutAFileEveryKeyHasItsDefault)
{
    CFreshUser user;
    ScrambleSettings();
    CBriselApp::LoadConfig();
    // Stops the test if the sizes differ, because the loop uses one index for both lists.
    ASSERT_EQ(CAppSettings::GetKeys().size(), WXSIZEOF(kDefaults));
    for (size_t i = 0; i < WXSIZEOF(kDefaults); ++i)
    {
        EXPECT_EQ(CAppSettings::GetKeys()[i], kDefaults[i].key) << "keys are read in this order";
        if (kDefaults[i].value)
        {
            EXPECT_EQ(GetAppSettings().GetValueText(kDefaults[i].key), kDefaults[i].value) << kDefaults[i].key;
        }
    }
    EXPECT_EQ(GetAppSettings().m_strBackupFolder, user.UserData() + "/backups/");
    EXPECT_EQ(GetAppSettings().m_colGuide, wxColour(192, 192, 192));
    // Reading writes nothing.
    EXPECT_FALSE(wxFileName::FileExists(user.ConfigFile()));
    EXPECT_EQ(CAppSettings::GetPreferenceKeys().size(), 23u);
    EXPECT_EQ(CAppSettings::GetGuideSettingKeys().size(), 11u);
}

TEST(SettingsStore, StoredValuesAreClampedAndDamagedOnesGiveTheDefault)
{
    // The spacings have a minimum of 4 but no maximum of 500 or less. Text that is not wholly a
    // number gives the default, so "12px" is 10 and not 12, while a number too large for an int
    // becomes the nearest limit. PreviewScope and AutoBackup keep values their pages do not offer.
    // Colours keep their low 24 bits, so -1 becomes 0xFFFFFF, which is 16777215. "$HOME" in a path
    // is not expanded.
    struct Case
    {
        const char* line;
        const char* key;
        const char* expected;
    } cases[] = {
        {"HorzSpace=2", "HorzSpace", "4"},
        {"VertSpace=-5", "VertSpace", "4"},
        {"HorzSpace=4", "HorzSpace", "4"},
        {"VertSpace=500", "VertSpace", "500"},
        {"HorzSpace=abc", "HorzSpace", "10"},
        {"HorzSpace=12px", "HorzSpace", "10"},
        {"PublishTimeout=99999999999999", "PublishTimeout", "2147483647"},
        {"MaxBackups=-99999999999999", "MaxBackups", "-2147483648"},
        {"PreviewScope=7", "PreviewScope", "7"},
        {"AutoBackup=9", "AutoBackup", "9"},
        {"ShowGrid=1", "ShowGrid", "1"},
        {"ShowGrid=true", "ShowGrid", "1"},
        {"ShowRulers=0", "ShowRulers", "0"},
        {"ShowRulers=2", "ShowRulers", "1"},
        {"ShowGrid=maybe", "ShowGrid", "0"},
        {"ShowGrid=", "ShowGrid", "0"},
        {"GridColor=16711680", "GridColor", "16711680"},   // bits 16-23: blue
        {"GridColor=2130771712", "GridColor", "65280"},    // 0x7F00FF00: the low 24 bits, green
        {"GridColor=-1", "GridColor", "16777215"},
        {"GuideColor=teal", "GuideColor", "12632256"},
        {"ImagesPrefix=pic", "ImagesPrefix", "pic"},
        {"ImagesPrefix=", "ImagesPrefix", ""},
        {"SandboxFolder=$HOME/box", "SandboxFolder", "$HOME/box"},
        {"Language=German", "Language", "German"},
    };
    for (const Case& c : cases)
    {
        // A new user for each case, so a line from one case cannot influence the next.
        CFreshUser user;
        ASSERT_TRUE(WriteText(user.ConfigFile(), std::string(c.line) + "\n"));
        CBriselApp::LoadConfig();
        EXPECT_EQ(GetAppSettings().GetValueText(c.key), c.expected) << c.line;
    }
    CFreshUser user;
    ASSERT_TRUE(WriteText(user.ConfigFile(), "GridColor=16711680\n"));
    CBriselApp::LoadConfig();
    // Red is in the lowest byte: 16711680 is 0xFF0000, so blue is 255 and the others are 0. The
    // number has no place for alpha, and the colour comes out opaque.
    EXPECT_EQ(GetAppSettings().m_colGrid, wxColour(0, 0, 255));
    EXPECT_EQ(GetAppSettings().m_colGrid.Alpha(), wxALPHA_OPAQUE);
}

TEST(SettingsStore, DamagedFilesGiveDefaultsAndNoMessages)
{
    const std::string huge(100000, 'x');
    std::string noise;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same noise on
    // every run, so a failure can be repeated. Line breaks, "=" and "[" are mixed in more often
    // than chance would, to reach the parser's branches.
    unsigned seed = 12345;
    for (int i = 0; i < 20000; ++i)
    {
        seed = seed * 1103515245 + 12345;
        const char c = static_cast<char>((seed >> 16) & 0xFF);
        noise += (seed >> 8) % 7 == 0 ? '\n' : (seed >> 8) % 11 == 0 ? '=' : (seed >> 8) % 13 == 0 ? '[' : c;
    }
    // The text that begins with a zero byte is built with its length, 16, because a plain literal
    // would end at that byte and give an empty file.
    const std::string files[] = {
        noise,
        "=\n = value\n\t=\n[]\n[\n]\n[/]\nx\\=y=1\n",
        std::string("\x00\x01\x02\xff\xfe garbage \x80\x81", 16),
        "[unclosed\nHorzSpace\n=\n==\n[/a/b/../../c]\nShowGrid=1\n",
        "Language=\xc3\x28\xa0\xa1\n",                                // invalid UTF-8
        "ImagesPrefix=" + huge + "\n",
        "[FileTypes]\nCount=2147483647\n",
        "[Preview]\nCount=-3\n",
    };
    for (const std::string& text : files)
    {
        CFreshUser user;
        ASSERT_TRUE(WriteText(user.ConfigFile(), text));
        // Has to exist before the load, so that messages logged while reading are caught.
        testutil::CLogCapture log;
        CBriselApp::LoadConfig();
        CBriselApp::LoadFileTypes();
        // The Count values in the files, 2147483647 and -3, must not decide how much is read:
        // browsers stop at 9 and file types at 1000.
        EXPECT_LE(CBriselApp::LoadPreviewBrowsers().size(), 9u);
        EXPECT_EQ(GetAppSettings().m_nHorzSpace, 10);
        // The text after << is evaluated only when the check fails, so Errors()[0] is not touched
        // while the list is empty.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
        EXPECT_LE(GetAppSettings().m_arrFileTypes.size(), 1000u);
    }
}

TEST(SettingsStore, WrittenKeysAreReadBackAndTheFileIsPrivate)
{
    CFreshUser user;
    CAppSettings& s = GetAppSettings();
    s.m_bWebSafeFonts = false;
    // Equals sign, quotes, semicolon and hash all mean something in such files, so this value
    // shows that they survive writing and reading.
    s.m_strImagesPrefix = "pic = \"x\" ; #not a comment";
    s.m_nPublishTimeout = 55;
    s.m_strLanguage = "German";
    s.m_strBackupFolder = "/tmp/b k";
    s.m_nAutoBackup = 2;
    s.m_bEnableContextMenu = true;
    s.m_nHorzSpace = 25; // not a preference key: not written
    ASSERT_TRUE(CBriselApp::StoreSettings(CAppSettings::GetPreferenceKeys()));

    struct stat info {};
    ASSERT_EQ(::stat(user.ConfigFile().fn_str(), &info), 0);
    // Only the owner may read or write the file, and the folder check below allows group and
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((user.Home() + "/config/Brisel").fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);
    const std::string text = ReadText(user.ConfigFile());
    // One line for each of the 23 preference keys: no group headers, and no value broken over two
    // lines.
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    EXPECT_EQ(lines, 23) << text;

    // A copy, because s refers to the shared object that the next line resets.
    const CAppSettings written = s;
    GetAppSettings() = CAppSettings();
    CBriselApp::LoadConfig();
    for (const wxString& key : CAppSettings::GetPreferenceKeys())
        EXPECT_EQ(GetAppSettings().GetValueText(key), written.GetValueText(key)) << key;
    EXPECT_EQ(GetAppSettings().m_nHorzSpace, 10);

    // The guide settings add their keys to the same file.
    GetAppSettings().m_colGuide = wxColour(255, 128, 0);
    // Below the minimum of 4, so it reads back as 4. The orange above is 255 + 128 * 256 + 0 *
    // 65536, which is 33023.
    GetAppSettings().m_nVertSpace = 2;
    ASSERT_TRUE(CBriselApp::StoreSettings(CAppSettings::GetGuideSettingKeys()));
    CBriselApp::LoadConfig();
    EXPECT_EQ(GetAppSettings().GetValueText("GuideColor"), "33023");
    EXPECT_EQ(GetAppSettings().m_nVertSpace, 4);
    // Storing the guide keys must not drop the ones already in the file.
    EXPECT_EQ(GetAppSettings().m_strLanguage, "German");
}

TEST(SettingsStore, AFileThatCannotBeWrittenKeepsTheOldOneAndTheMember)
{
    CFreshUser user;
    ASSERT_TRUE(WriteText(user.ConfigFile(), "Language=German\n"));
    const wxString folder = user.Home() + "/config/Brisel";
    // The folder loses its write permission, not the file, so no new file can be made beside the
    // old one. Root ignores these bits, hence the helper around the attempt.
    ASSERT_EQ(::chmod(folder.fn_str(), 0500), 0);
    testutil::RunWithFilePermissionsEnforced([] {
        GetAppSettings().m_strLanguage = "French";
        EXPECT_FALSE(CBriselApp::StoreSettings(CAppSettings::GetPreferenceKeys()));
    });
    ::chmod(folder.fn_str(), 0700);
    EXPECT_EQ(GetAppSettings().m_strLanguage, "French");
    EXPECT_EQ(ReadText(user.ConfigFile()), "Language=German\n");

    // A file far too large to be ours is neither used nor replaced.
    const std::string huge(5 * 1024 * 1024, '#');
    // One comment line of 5242880 bytes. Loading falls back to the defaults, so French gives way
    // to English, and storing is refused, so the size stays the same.
    ASSERT_TRUE(WriteText(user.ConfigFile(), huge));
    CBriselApp::LoadConfig();
    EXPECT_EQ(GetAppSettings().m_strLanguage, "English");
    EXPECT_FALSE(CBriselApp::StoreSettings(CAppSettings::GetPreferenceKeys()));
    EXPECT_EQ(ReadText(user.ConfigFile()).size(), huge.size());
}

TEST(SettingsStore, OneStorePerOperationSeesWhatTheLastOneWrote)
{
    CFreshUser user;
    {
        // The blocks matter: the value reaches the file when this store is destroyed, and the next
        // store is opened only after that.
        CConfigStore store;
        store.SetPath("/Publish");
        store.WriteInt("FilesToPublish", 2);
        EXPECT_FALSE(wxFileName::FileExists(user.ConfigFile())) << "written when the store closes";
    }
    {
        CConfigStore store;
        store.SetPath("/Publish");
        EXPECT_EQ(store.ReadInt("FilesToPublish", 0), 2);
        // A store that only reads leaves the file's time alone.
    }
    const wxDateTime before = wxFileName(user.ConfigFile()).GetModificationTime();
    {
        CConfigStore store;
        store.ReadInt("HorzSpace", 10);
    }
    EXPECT_EQ(wxFileName(user.ConfigFile()).GetModificationTime(), before);
    EXPECT_EQ(CConfigStore::GetConfigFile(), user.ConfigFile());

    // XDG_CONFIG_HOME unset or relative: ~/.config.
    user.Env().Set("XDG_CONFIG_HOME", "relative/path");
    EXPECT_EQ(CConfigStore::GetConfigFile(), user.Home() + "/.config/Brisel/Brisel.conf");
}
