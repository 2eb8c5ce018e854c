// The commands the main window carries out itself, fired as menu commands
// through the real window: the site manager's page commands, help and about,
// preferences, the auto-backup timer, and the items whose dialogs are not
// part of the program yet.
#include "MainFrameTestSite.h"

#include "frame/Commands.h"
#include "frame/HelpCommands.h"
#include "frame/PageCommands.h"
#include "app/BrowserLauncher.h"
#include "model/BriselTreeItemData.h"

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/propdlg.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/treectrl.h>

#include <fstream>
#include <sstream>

namespace
{
class CRecordingLauncher : public CBrowserLauncher
{
public:
    CRecordingLauncher() { CBrowserLauncher::Install(this); }
    ~CRecordingLauncher() override { CBrowserLauncher::Install(nullptr); }
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_opened.push_back("browser " + address);
        return true;
    }
    bool OpenDocument(const wxString& path) override
    {
        m_opened.push_back("document " + path);
        return true;
    }
    std::vector<wxString> m_opened;
};

std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

// A project whose site tree the window's site manager shows.
class FrameCommands : public MainFrameSite
{
protected:
    void OpenProject()
    {
        OpenFrame();
        wxString first = "index";
        m_doc.AddPage(first, -1);
        m_doc.InitSiteManager();
        m_frame->InitialUpdate(&m_doc);
        ResetCounts();
    }

    // The site as the tree shows it, checked against the document.
    wxString Site()
    {
        wxTreeCtrl* tree = m_frame->GetSiteTree();
        wxString text;
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = tree->GetRootItem();
        for (wxTreeItemId child = tree->GetFirstChild(root, cookie); child.IsOk();
             child = tree->GetNextChild(root, cookie))
            text << (text.empty() ? "" : " ") << tree->GetItemText(child);
        wxString doc;
        for (CBriselPageItem* item : m_doc.m_arrPageItems)
            doc << (doc.empty() ? "" : " ") << item->GetDisplayName();
        EXPECT_EQ(text, doc);
        return text;
    }

    void SelectInTree(CBriselPageItem* item)
    {
        wxTreeItemId node = m_frame->GetPageCommands().FindItem(item->m_nPageID);
        ASSERT_TRUE(node.IsOk());
        m_frame->GetSiteTree()->SelectItem(node);
        FlushIdle();
    }
};

TEST_F(FrameCommands, PageMenuAddsClonesRemovesAndRenames)
{
    OpenProject();
    ASSERT_EQ(m_doc.m_arrPageItems.size(), 1u);
    CBriselPageItem* index = m_doc.m_arrPageItems[0];

    // New page: at the end of the top level, shown at once.
    Command(12015);
    ASSERT_EQ(m_doc.m_arrPageItems.size(), 2u);
    CBriselPageItem* added = m_doc.m_arrPageItems[1];
    EXPECT_EQ(m_frame->GetPageItem(), added);
    EXPECT_TRUE(m_doc.IsModified());
    Site();

    // Clone: a copy of the page shown.
    Command(12020);
    ASSERT_EQ(m_doc.m_arrPageItems.size(), 3u);
    EXPECT_EQ(m_frame->GetPageItem(), m_doc.m_arrPageItems[2]);
    Site();

    // Rename: the typed name becomes a plain file name; a taken one is refused.
    struct
    {
        const char* typed;
        const char* expected; // the shown page's name afterwards
        int errors;
    } renames[] = {
        {"about", "about", 0},
        {"../etc/passwd", ".._etc_passwd", 0},
        {"index", ".._etc_passwd", 1},
        {"   ", ".._etc_passwd", 1},
    };
    for (const auto& rename : renames)
    {
        int errors = 0;
        m_answer = [&](wxDialog& dialog) {
            if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            {
                prompt->SetValue(rename.typed);
                return static_cast<int>(wxID_OK);
            }
            if (dynamic_cast<wxMessageDialog*>(&dialog))
                ++errors;
            return static_cast<int>(wxID_OK);
        };
        Command(12018);
        EXPECT_EQ(m_frame->GetPageItem()->m_strName, rename.expected) << rename.typed;
        EXPECT_EQ(errors, rename.errors) << rename.typed;
        Site();
    }

    // Remove asks first; No keeps the page, Yes removes it and shows another.
    CBriselPageItem* shown = m_frame->GetPageItem();
    SelectInTree(shown);
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_NO); };
    Command(12017);
    EXPECT_EQ(m_doc.m_arrPageItems.size(), 3u);
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_YES); };
    Command(12017);
    EXPECT_EQ(m_doc.m_arrPageItems.size(), 2u);
    EXPECT_NE(m_frame->GetPageItem(), nullptr);
    EXPECT_TRUE(m_frame->GetPageItem() == index || m_frame->GetPageItem() == added);
    Site();
    Screenshot("page-commands");
}

TEST_F(FrameCommands, WithoutProjectPageCommandsDoNothing)
{
    OpenFrame();
    for (int id : {12015, 12020, 12017, 12018, 12175})
        Command(id);
    EXPECT_TRUE(m_doc.m_arrPageItems.empty());
    EXPECT_EQ(m_dialogsShown, 0);
}

TEST_F(FrameCommands, HelpMenuOpensThroughTheLauncherAndDialogs)
{
    CRecordingLauncher launcher;
    OpenFrame();
    Command(12196);
    Command(12154);
    ASSERT_EQ(launcher.m_opened.size(), 2u);
    EXPECT_EQ(launcher.m_opened[0], wxString("browser ") + CHelpCommands::SupportForumAddress);
    EXPECT_EQ(launcher.m_opened[1], wxString("browser ") + CHelpCommands::WebSiteAddress);

    // About: the program's own box, modal.
    m_dialogsShown = 0;
    Command(wxID_ABOUT);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_TRUE(m_lastDialogTitle.Contains("Brisel")) << m_lastDialogTitle;

    // Help: the document opens, or its absence is reported.
    m_dialogsShown = 0;
    launcher.m_opened.clear();
    Command(wxID_HELP);
    EXPECT_EQ(launcher.m_opened.size() + static_cast<size_t>(m_dialogsShown), 1u);
}

TEST_F(FrameCommands, PreferencesOkWritesCancelLeavesTheFileAlone)
{
    OpenProject();
    GetAppSettings().m_nAutoBackup = 0;
    // OK with nothing changed writes the settings' keys.
    m_answer = [](wxDialog& dialog) {
        EXPECT_NE(dynamic_cast<wxPropertySheetDialog*>(&dialog), nullptr);
        return static_cast<int>(wxID_OK);
    };
    Command(wxID_PREFERENCES);
    EXPECT_EQ(m_lastDialogTitle, "Preferences");
    const wxString file = CConfigStore::GetConfigFile();
    const std::string written = ReadBytes(file);
    EXPECT_NE(written.find("AutoBackup="), std::string::npos) << written;
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_frame->GetBackupTimer(), nullptr);

    // Cancel: the file stays byte for byte.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    Command(wxID_PREFERENCES);
    EXPECT_EQ(ReadBytes(file), written);

    // OK restarts the backup timer from the setting.
    GetAppSettings().m_nAutoBackup = 1;
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_OK); };
    Command(wxID_PREFERENCES);
    ASSERT_NE(m_frame->GetBackupTimer(), nullptr);
    EXPECT_TRUE(m_frame->GetBackupTimer()->IsRunning());
    EXPECT_EQ(m_frame->GetBackupTimer()->GetInterval(), 60000);
}

TEST_F(FrameCommands, AutoBackupCopyAppearsAfterThePeriod)
{
    OpenProject();
    const wxString project = m_home.File("site.brs");
    wxString error;
    ASSERT_TRUE(m_doc.SaveProject(project, error)) << error;
    m_doc.SetFilename(project, false);
    m_doc.SetTitle("site.brs");
    m_doc.Modify(true);
    GetAppSettings().m_nAutoBackup = 1; // every 5 minutes
    GetAppSettings().m_strBackupFolder = m_home.File("backups");
    const wxString copy = m_home.File("backups/site_autobackup.brs");

    m_frame->StartBackupTimer();
    wxTimer* timer = m_frame->GetBackupTimer();
    ASSERT_NE(timer, nullptr);
    // The injected clock: one timer event a minute.
    auto minute = [&] {
        wxTimerEvent tick(*timer);
        m_frame->ProcessWindowEvent(tick);
    };
    for (int i = 0; i < 4; ++i)
        minute();
    EXPECT_FALSE(wxFileName::FileExists(copy));
    minute();
    ASSERT_TRUE(wxFileName::FileExists(copy));

    // The copy opens equal to the project in memory; the document keeps its
    // name, title and modified flag.
    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(copy, error)) << error;
    EXPECT_EQ(reopened.m_arrPageItems.size(), m_doc.m_arrPageItems.size());
    EXPECT_EQ(m_doc.GetFilename(), project);
    EXPECT_EQ(m_doc.GetTitle(), "site.brs");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_dialogsShown, 0);

    // Off: the timer goes.
    GetAppSettings().m_nAutoBackup = 0;
    m_frame->StartBackupTimer();
    EXPECT_EQ(m_frame->GetBackupTimer(), nullptr);
}

TEST_F(FrameCommands, ItemsOfMissingDialogsAreDisabledUntilAvailable)
{
    OpenProject();
    // The extension manager has its dialog: enabled, and it opens.
    EXPECT_TRUE(UpdateUi(12279).GetEnabled());
    Command(12279);
    EXPECT_EQ(m_dialogsShown, 1);
    // A command marked as waiting for its dialog is disabled and does nothing.
    CCommandAvailability::SetAvailable(12279, false);
    EXPECT_FALSE(UpdateUi(12279).GetEnabled());
    Command(12279);
    EXPECT_EQ(m_dialogsShown, 1);
    CCommandAvailability::SetAvailable(12279, true);
    EXPECT_TRUE(UpdateUi(12279).GetEnabled());
    EXPECT_EQ(m_doc.m_arrPageItems.size(), 1u);
}

// The toolkit refreshes item states only when a menu opens: once a menu
// closes, every item is enabled again so that a shortcut disabled at the
// last opening (paste right after copy) still reaches its command.
TEST_F(FrameCommands, ClosingAMenuEnablesItsItemsForShortcuts)
{
    OpenProject();
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    wxMenuItem* paste = bar->FindItem(wxID_PASTE);
    ASSERT_NE(paste, nullptr);
    paste->Enable(false);
    wxMenuEvent closed(wxEVT_MENU_CLOSE, wxID_ANY, paste->GetMenu());
    closed.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(closed);
    EXPECT_TRUE(paste->IsEnabled());
}
