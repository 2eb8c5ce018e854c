// The preferences sheet through the dialog seam: OK writes the sheet's keys,
// Cancel leaves the configuration file byte for byte as it was, a changed
// project value marks the project modified, a new language is reported.
#include <gtest/gtest.h>

#include "app/AppSettings.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "frame/GuideSettings.h"
#include "frame/Preferences.h"
#include "model/BriselDoc.h"

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/panel.h>
#include <wx/valgen.h>

namespace
{
// Only the presence of these keys is checked after OK, not their values. They stand without the
// leading slash, which the test puts in front, as in "/Language".
const char* const kKeys[] = {"IncludePageNameInID", "ExternalStyleSheet", "ExternalGlobalStyleSheet",
                             "HideNewObjects", "UseCSS3Gradients", "EnableHtmlFormatter", "OptimizeInlineStyles",
                             "EnableLogging", "PublishTimeout", "ImagesPrefix", "UsePageName", "PreviewScope",
                             "RemovePreviewFiles", "PreviewRemovePHP", "SandboxFolder", "BackupFolder",
                             "MaxBackups", "AutoBackup", "Language", "EnableAssetManagement", "EnableDocking",
                             "EnableContextMenu", "WebSafeFonts"};

// Page list and modal runner are shared by the whole program, so only one of these may live at a
// time: the destructor empties the whole list. Both lambdas hold this, so the object must stay
// where it was built. A test steers a run through m_answer and m_tick and reads m_shown
// afterwards.
struct CSheetFixture
{
    CSheetFixture()
    {
        // One page with one box bound to a value, as the real pages bind theirs.
        CPreferences::Pages().push_back({"HTML", [this](wxWindow* book, CPreferenceValues& values) {
                                             wxPanel* panel = new wxPanel(book);
                                             // The validator keeps a pointer to the flag inside
                                             // values, so values must outlive the panel. Each run
                                             // builds a new box, and m_box points at the latest
                                             // one.
                                             m_box = new wxCheckBox(panel, wxID_ANY, "beautifier", wxDefaultPosition,
                                                                    wxDefaultSize, 0,
                                                                    wxGenericValidator(&values.m_bEnableHtmlFormatter));
                                             return panel;
                                         }});
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            // A dialog that is really shown fills its controls when it initialises. This one is
            // never shown, so the bound value is copied into the box here; otherwise the toggle
            // below would start from the box's blank state.
            dialog.TransferDataToWindow();
            ++m_shown;
            // The box is toggled rather than set: a flag that came in as true goes back as false.
            if (m_answer == wxID_OK && m_tick && m_box)
                m_box->SetValue(!m_box->GetValue());
            return m_answer;
        });
        m_config = new wxFileConfig("prefs", "", m_dir.File("prefs.conf"), "", wxCONFIG_USE_LOCAL_FILE);
        // An entry the sheet does not know, to prove that writing the keys leaves foreign entries
        // alone.
        m_config->Write("/Other", "kept");
        // wxFileConfig keeps changes in memory until a flush; the Cancel test needs real bytes on
        // disk to compare with.
        m_config->Flush();
    }
    ~CSheetFixture()
    {
        SetModalDialogRunner(m_previous);
        CPreferences::Pages().clear();
        // The config may still write its file while being deleted. That works because m_dir, like
        // every member, is destroyed only after this body has run.
        delete m_config;
    }
    testutil::CTempDir m_dir;
    wxFileConfig* m_config;
    ModalDialogRunner m_previous;
    wxCheckBox* m_box = nullptr;
    int m_answer = wxID_OK;
    bool m_tick = false;
    int m_shown = 0;
};
} // namespace

TEST(Preferences, OkWritesTheKeysAndCancelWritesNothing)
{
    CSheetFixture sheet;
    CAppSettings settings;
    settings.m_nAutoBackup = 2;
    settings.m_strImagesPrefix = "pic";

    sheet.m_answer = wxID_CANCEL;
    // Taken before the run, so that any write made despite Cancel shows as a difference.
    const std::vector<unsigned char> before = testutil::FileBytes(sheet.m_dir.File("prefs.conf"));
    CPreferencesResult result;
    EXPECT_FALSE(CPreferences::Run(nullptr, settings, nullptr, sheet.m_config, result));
    EXPECT_EQ(sheet.m_shown, 1);
    EXPECT_EQ(testutil::FileBytes(sheet.m_dir.File("prefs.conf")), before);

    sheet.m_answer = wxID_OK;
    EXPECT_TRUE(CPreferences::Run(nullptr, settings, nullptr, sheet.m_config, result));
    EXPECT_FALSE(result.m_bLanguageChanged);
    // A second config object reads the disk, so the checks below pass only if the run wrote the
    // file and did not just change the config in memory.
    wxFileConfig reread("prefs", "", sheet.m_dir.File("prefs.conf"), "", wxCONFIG_USE_LOCAL_FILE);
    for (const char* key : kKeys)
        EXPECT_TRUE(reread.HasEntry(wxString("/") + key)) << key;
    EXPECT_EQ(reread.Read("/AutoBackup", 0L), 2);
    EXPECT_EQ(reread.Read("/ImagesPrefix", ""), "pic");
    EXPECT_EQ(reread.Read("/Language", ""), "English");
    EXPECT_EQ(reread.Read("/FileTypes/Count", 0L), static_cast<long>(settings.m_arrFileTypes.GetCount()));
    EXPECT_EQ(reread.Read("/Other", ""), "kept");
}

TEST(Preferences, ProjectValuesMarkTheProjectModified)
{
    CSheetFixture sheet;
    CAppSettings settings;
    CBriselDoc doc;
    doc.m_bHtmlBeautifier = true;
    // Clears the flag so that a later true can only come from the sheet.
    doc.Modify(false);

    // Unchanged: the project stays unmodified; the page showed its value.
    CPreferencesResult result;
    EXPECT_TRUE(CPreferences::Run(nullptr, settings, &doc, sheet.m_config, result));
    EXPECT_FALSE(result.m_bProjectChanged);
    EXPECT_FALSE(doc.IsModified());
    // The value came from the project: OK carries it into the settings even when nobody touched
    // the box.
    EXPECT_TRUE(settings.m_bEnableHtmlFormatter);

    // The box changed: project and settings take it, the project is modified.
    sheet.m_tick = true;
    EXPECT_TRUE(CPreferences::Run(nullptr, settings, &doc, sheet.m_config, result));
    EXPECT_TRUE(result.m_bProjectChanged);
    EXPECT_FALSE(doc.m_bHtmlBeautifier);
    EXPECT_FALSE(settings.m_bEnableHtmlFormatter);
    EXPECT_TRUE(doc.IsModified());

    // A new language (exact comparison) is reported for the rebuild.
    CPreferenceValues values = CPreferenceValues::From(settings, nullptr);
    // Differs from the default "English" in case alone, so a comparison that ignored case would
    // report nothing.
    values.m_strLanguage = "english";
    EXPECT_TRUE(CPreferences::Apply(values, settings, nullptr).m_bLanguageChanged);
    EXPECT_EQ(settings.m_strLanguage, "english");
}

TEST(GuideSettings, SpacingsAtLeastFourAndColoursAsNumbers)
{
    testutil::CTempDir dir;
    wxFileConfig config("guides", "", dir.File("guides.conf"), "", wxCONFIG_USE_LOCAL_FILE);
    CAppSettings settings;
    CGuideSettings values = CGuideSettings::From(settings);
    // Below the minimum, so it must come out as 4 in both the settings and the file, while the 12
    // beneath it passes unchanged.
    values.m_nHorzSpace = 1;
    values.m_nVertSpace = 12;
    values.m_colGrid = wxColour(255, 0, 0);
    values.m_colGuide = wxColour(0, 0, 255);
    values.m_bGridOnTop = true;
    values.Apply(settings);
    CGuideSettings::Write(config, settings);
    EXPECT_EQ(settings.m_nHorzSpace, 4);
    EXPECT_EQ(config.Read("/HorzSpace", 0L), 4);
    EXPECT_EQ(config.Read("/VertSpace", 0L), 12);
    // Red sits in the lowest byte and blue in the third: (255,0,0) gives 255, and (0,0,255) gives
    // 255 * 65536 = 16711680.
    EXPECT_EQ(config.Read("/GridColor", 0L), 255);
    EXPECT_EQ(config.Read("/GuideColor", 0L), 16711680);
    EXPECT_TRUE(config.ReadBool("/GridOnTop", false));
    // These were not set above, so only their presence is checked.
    for (const char* key : {"ShowGrid", "SnapToGrid", "ShowTableCellOutlines", "ShowRulerGuides", "SnapToGuideLines",
                            "RulerGuidesOnTop"})
        EXPECT_TRUE(config.HasEntry(wxString("/") + key)) << key;
}
