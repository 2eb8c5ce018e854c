// The menu bar built on a real frame under the virtual display: the bar
// equals the tables, a rebuild leaves one bar with the file history intact,
// the configured browsers replace the placeholders, and the keypad keys of
// the stacking commands reach the frame.
#include "TestPaths.h"
#include <gtest/gtest.h>

#include "common/TestHelpers.h"
#include "commands/CommandIds.h"
#include "frame/Commands.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>

#include <unistd.h>

namespace
{
class CMenuFrame : public wxFrame
{
public:
    CMenuFrame() : wxFrame(nullptr, wxID_ANY, "Menus", wxPoint(20, 20), wxSize(700, 400))
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_commands.push_back(event.GetId()); });
    }
    std::vector<int> m_commands;
};

struct CBrowserConfig
{
    CBrowserConfig()
    {
        m_config = new wxFileConfig("menus-test", "", m_dir.File("menus.conf"), "", wxCONFIG_USE_LOCAL_FILE);
    }
    ~CBrowserConfig() { delete m_config; }
    void Browsers(long count, const std::vector<wxString>& names)
    {
        m_config->DeleteGroup("/Preview");
        m_config->Write("/Preview/Count", count);
        for (size_t i = 0; i < names.size(); ++i)
            m_config->Write(wxString::Format("/Preview/Browser%d/Name", static_cast<int>(i)), names[i]);
    }
    testutil::CTempDir m_dir;
    wxFileConfig* m_config;
};

std::vector<std::pair<int, wxString>> BrowserEntries(wxMenu* browser)
{
    std::vector<std::pair<int, wxString>> entries;
    for (wxMenuItem* item : browser->GetMenuItems())
        if (item->GetId() >= ID_PREVIEW_BROWSER_FIRST && item->GetId() <= ID_PREVIEW_BROWSER_LAST)
            entries.emplace_back(item->GetId(), item->GetItemLabelText());
    return entries;
}
} // namespace

TEST(MenuBar, BuiltBarEqualsTheTables)
{
    CMenuBarMenus menus = BuildMenuBar();
    std::unique_ptr<wxMenuBar> bar(menus.bar);
    ASSERT_EQ(bar->GetMenuCount(), 10u);
    for (size_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ(bar->GetMenuLabel(i), wxString::FromUTF8(MenuTables::Bar[i].title));
        EXPECT_EQ(DumpMenuInfo(DescribeMenu(bar->GetMenu(i))), DumpMenuInfo(DescribeMenuTable(MenuTables::Bar[i].rows)))
            << MenuTables::Bar[i].title;
    }
    // The kept submenus point into this bar.
    EXPECT_EQ(menus.file, bar->GetMenu(0));
    ASSERT_TRUE(menus.browser && menus.breakpoint && menus.style);
    EXPECT_TRUE(menus.browser->FindItem(ID_PREVIEW_IN_BROWSER));
    EXPECT_TRUE(menus.breakpoint->FindItem(ID_PAGE_BREAK_POINT_DEFAULT));
    EXPECT_TRUE(menus.style->FindItem(ID_FORMAT_STYLE_FIRST));
    EXPECT_EQ(bar->FindItem(ID_PAGE_BREAK_POINT_DEFAULT)->GetMenu(), menus.breakpoint);

    // Every item enabled and unchecked (the zoom levels too: their marks
    // come from the update handlers, which tick the zoom shown).
    std::function<void(wxMenu*)> walk = [&](wxMenu* menu) {
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->IsSubMenu())
                walk(item->GetSubMenu());
            else if (!item->IsSeparator())
            {
                EXPECT_TRUE(item->IsEnabled()) << item->GetId();
                EXPECT_FALSE(item->IsRadio()) << item->GetId();
                if (item->IsCheckable())
                {
                    EXPECT_FALSE(item->IsChecked()) << item->GetId();
                }
            }
        }
    };
    for (size_t i = 0; i < 10; ++i)
        walk(bar->GetMenu(i));

    // The canvas's Insert menu is the table's other form.
    std::unique_ptr<wxMenu> context(CreateInsertMenu(false));
    EXPECT_EQ(DumpMenuInfo(DescribeMenu(context.get())), DumpMenuInfo(DescribeMenuTable(MenuTables::Insert, false)));
}

TEST(MenuBar, ConfiguredBrowsersReplaceThePlaceholders)
{
    CBrowserConfig config;
    struct
    {
        long count;
        std::vector<wxString> names;
        std::vector<std::pair<int, wxString>> expected;
    } cases[] = {
        {0, {}, {}},
        {3, {"Firefox", "Chromium", "Epiphany"}, {{12156, "Firefox"}, {12157, "Chromium"}, {12158, "Epiphany"}}},
        {3, {"Firefox", "", "Epiphany"}, {{12156, "Firefox"}}},
        {12, {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10", "b11"},
         {{12156, "b0"}, {12157, "b1"}, {12158, "b2"}, {12159, "b3"}, {12160, "b4"}, {12161, "b5"}, {12162, "b6"},
          {12163, "b7"}, {12164, "b8"}}},
        // A damaged count: still nine at most. A name is shown as stored.
        {-5, {"x"}, {}},
        {99999, {"&Open", "Tab\there"}, {{12156, "&Open"}, {12157, "Tab here"}}},
    };
    for (const auto& c : cases)
    {
        CMenuBarMenus menus = BuildMenuBar();
        std::unique_ptr<wxMenuBar> bar(menus.bar);
        config.Browsers(c.count, c.names);
        RefreshBrowserMenu(menus.browser, config.m_config);
        EXPECT_EQ(BrowserEntries(menus.browser), c.expected) << c.count;
        // Directly below "Default &Browser", in index order.
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(menus.browser->FindItemByPosition(i + 1)->GetId(), c.expected[i].first);
        EXPECT_EQ(menus.browser->FindItemByPosition(c.expected.size() + 1)->GetKind(), wxITEM_SEPARATOR);
        // A second refresh gives the same list.
        RefreshBrowserMenu(menus.browser, config.m_config);
        EXPECT_EQ(BrowserEntries(menus.browser), c.expected) << c.count;
    }
}

TEST(MenuBar, RebuildKeepsOneBarAndTheFileHistory)
{
    CBrowserConfig config;
    config.Browsers(2, {"Firefox", "Chromium"});
    testutil::CTempDir dir;
    wxFileHistory history;
    CMenuFrame* frame = new CMenuFrame;
    frame->Show();

    CMenuBarMenus first = InstallMenuBar(*frame, &history, nullptr, config.m_config);
    history.AddFileToHistory(dir.File("one.brs"));
    EXPECT_EQ(frame->GetMenuBar(), first.bar);
    EXPECT_TRUE(first.file->FindItem(wxID_FILE1));

    // Rebuild as a language change does: the old bar goes, the history moves.
    CMenuBarMenus second = InstallMenuBar(*frame, &history, first.file, config.m_config);
    EXPECT_EQ(frame->GetMenuBar(), second.bar);
    EXPECT_EQ(history.GetMenus().GetCount(), 1u);
    EXPECT_EQ(history.GetMenus().GetFirst()->GetData(), second.file);
    ASSERT_TRUE(second.file->FindItem(wxID_FILE1));
    EXPECT_EQ(second.browser->FindItem(12156)->GetItemLabelText(), "Firefox");
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(second.bar->FindMenuItem("&File", wxString::Format("Browser %d", i)), wxNOT_FOUND);

    // The history writes into the new File menu only (the old one is gone).
    history.AddFileToHistory(dir.File("two.brs"));
    EXPECT_TRUE(second.file->FindItem(wxID_FILE2));
    EXPECT_TRUE(second.file->FindItem(wxID_FILE1)->GetItemLabelText().EndsWith("two.brs"));

    // A recent file chosen from the new menu reaches the frame.
    wxCommandEvent choose(wxEVT_MENU, wxID_FILE1);
    frame->ProcessWindowEvent(choose);
    ASSERT_EQ(frame->m_commands.size(), 1u);
    EXPECT_EQ(history.GetHistoryFile(0), dir.File("two.brs"));

    frame->Destroy();
    wxYield();
}

TEST(MenuBar, KeypadKeysReachTheStackingCommands)
{
    CMenuFrame* frame = new CMenuFrame;
    InstallMenuBar(*frame, nullptr, nullptr, nullptr);
    frame->Show();
    frame->Raise();
    frame->SetFocus();
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
    wxUIActionSimulator sim;
    struct
    {
        int key, modifiers, command;
    } cases[] = {
        {WXK_NUMPAD_ADD, wxMOD_SHIFT, ID_ALIGN_MOVE_TO_FRONT},
        {WXK_NUMPAD_SUBTRACT, wxMOD_SHIFT, ID_ALIGN_MOVE_TO_BACK},
        {WXK_NUMPAD_ADD, wxMOD_NONE, ID_ALIGN_MOVE_FORWARD},
        {WXK_NUMPAD_SUBTRACT, wxMOD_NONE, ID_ALIGN_MOVE_BACK},
    };
    for (const auto& c : cases)
    {
        frame->m_commands.clear();
        sim.Char(c.key, c.modifiers);
        for (int i = 0; i < 20 && frame->m_commands.empty(); ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        ASSERT_EQ(frame->m_commands.size(), 1u) << c.command;
        EXPECT_EQ(frame->m_commands[0], c.command);
    }
    frame->Destroy();
    wxYield();
}

namespace
{
// The whole virtual screen: an open menu is a window of its own.
bool SaveScreen(const wxString& name)
{
    wxScreenDC screen;
    const wxSize size = screen.GetSize();
    if (size.x <= 0 || size.y <= 0)
        return false;
    wxBitmap bitmap(size);
    {
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/menus";
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    wxLogNull quiet;
    return bitmap.ConvertToImage().SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

void Settle(int rounds = 30)
{
    for (int i = 0; i < rounds; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
}
} // namespace

TEST(MenuBar, ShortcutOfAnItemDisabledAtTheLastOpeningStillWorks)
{
    CMenuFrame* frame = new CMenuFrame;
    CMenuBarMenus menus = InstallMenuBar(*frame, nullptr, nullptr, nullptr);
    frame->Show();
    frame->Raise();
    Settle();
    // The Edit menu was last opened before anything was copied.
    menus.bar->Enable(wxID_PASTE, false);
    EnableAllMenuItems(menus.bar);
    EXPECT_TRUE(menus.bar->IsEnabled(wxID_PASTE));
    wxUIActionSimulator sim;
    frame->m_commands.clear();
    sim.Char('V', wxMOD_CONTROL);
    Settle();
    ASSERT_EQ(frame->m_commands.size(), 1u);
    EXPECT_EQ(frame->m_commands[0], wxID_PASTE);
    frame->Destroy();
    Settle(5);
}

// One menu opened by its mnemonic and the screen saved. An open menu keeps
// the keyboard and pointer of the display to itself, so each menu is shown
// by a process of its own (see ScreenshotsWithMenusOpen).
TEST(MenuBar, OneMenuOpen)
{
    wxString shot;
    if (!wxGetEnv("BRISEL_MENU_SHOT", &shot) || shot.length() < 3)
        GTEST_SKIP() << "started by ScreenshotsWithMenusOpen";
    CMenuFrame* frame = new CMenuFrame;
    InstallMenuBar(*frame, nullptr, nullptr, nullptr);
    frame->SetSize(wxSize(900, 700));
    frame->Show();
    frame->Raise();
    Settle();
    wxUIActionSimulator sim;
    sim.Char(shot[0], wxMOD_ALT);
    Settle();
    EXPECT_TRUE(SaveScreen(shot.Mid(2)));
}

TEST(MenuBar, ScreenshotsWithMenusOpen)
{
    wxString link;
    {
        char buffer[4096] = {};
        const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        ASSERT_GT(n, 0);
        link = wxString::FromUTF8(buffer, static_cast<size_t>(n));
    }
    for (const char* shot : {"F file-menu", "I insert-menu", "O format-menu"})
    {
        const wxString name = wxString(shot).Mid(2);
        const wxString path = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/menus/" + name + ".png";
        if (wxFileName::FileExists(path))
            wxRemoveFile(path);
        wxExecuteEnv env;
        wxGetEnvMap(&env.env);
        env.env["BRISEL_MENU_SHOT"] = shot;
        const char* argv[] = {nullptr, "--gtest_filter=MenuBar.OneMenuOpen", nullptr};
        const wxScopedCharBuffer program = link.utf8_str();
        argv[0] = program.data();
        const long code = wxExecute(const_cast<char**>(argv), wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr, &env);
        EXPECT_EQ(code, 0) << shot;
        EXPECT_TRUE(wxFileName::FileExists(path)) << path;
    }
}
