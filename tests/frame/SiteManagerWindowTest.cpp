// The site manager driven with the mouse on the real window: a page and a
// folder from the panel's toolbar, the page dragged into the folder,
// renamed with characters a file name cannot hold and marked Don't Publish;
// the site map settings; publishing then leaves the page and its site-map
// entry out, and sitemap.xml is well-formed.
#include "SiteManagerTestSite.h"

#include "common/WindowManager.h"
#include "dialogs/SiteMapDlg.h"
#include "html/PublishHandOff.h"
#include "common/WaitFor.h"

#include <wx/aui/auibar.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
using testutil::WaitFor;

class CCollectingHandOff : public CPublishHandOff
{
public:
    bool ChoosePublishTarget(CBriselDoc&, CPublishChoice&) override { return true; }
    bool PublishFolder(CBriselDoc&, const CPublishChoice&, const wxString& folder, const wxString&) override
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files);
        for (wxString file : files)
        {
            file.Remove(0, folder.length());
            file.Replace("\\", "/");
            if (file.StartsWith("/"))
                file.Remove(0, 1);
            m_files.Add(file);
        }
        const wxString map = folder + "/sitemap.xml";
        if (wxFileExists(map))
        {
            m_siteMap = wxString::FromUTF8(reinterpret_cast<const char*>(testutil::FileBytes(map).data()),
                                           testutil::FileBytes(map).size());
            wxArrayString output, errors;
            m_lint = wxExecute("xmllint --noout \"" + map + "\"", output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
        }
        return true;
    }
    wxArrayString m_files;
    wxString m_siteMap;
    long m_lint = -1;
};
} // namespace

using SiteManagerWindow = SiteManagerSite;

TEST_F(SiteManagerWindow, APageIsAddedDraggedIntoAFolderRenamedAndKeptOutOfPublishing)
{
    NewProject();
    wxTreeCtrl* tree = m_panel->m_SiteTree;
    wxAuiToolBar* toolbar = m_panel->m_ToolBar;
    wxUIActionSimulator sim;
    auto clickTool = [&](int id) {
        const wxRect rect = toolbar->GetToolRect(id);
        const wxPoint centre = toolbar->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        sim.MouseMove(centre);
        wxYield();
        sim.MouseClick();
        wxYield();
    };
    testutil::SaveScreenshot(m_panel, "site-manager", "panel-new-project");

    // New Page from the toolbar, with the root selected.
    Select("");
    clickTool(12015);
    ASSERT_TRUE(WaitFor([&] { return m_project->m_arrPageItems.size() == 2; }));
    const wxString pageName = m_project->m_arrPageItems[1]->m_strName;
    // New Folder, with the root selected again.
    Select("");
    clickTool(12230);
    ASSERT_TRUE(WaitFor([&] { return m_project->m_arrPageItems.size() == 3; }));
    CBriselPageItem* folder = m_project->m_arrPageItems[2];
    ASSERT_TRUE(folder->IsFolder());
    EXPECT_EQ(Site(), "index," + pageName + "," + folder->m_strName);
    testutil::SaveScreenshot(m_panel, "site-manager", "panel-page-and-folder");

    // The page dragged onto the folder with the mouse.
    wxRect from, to;
    ASSERT_TRUE(tree->GetBoundingRect(Node(pageName), from, true));
    ASSERT_TRUE(tree->GetBoundingRect(Node(folder->m_strName), to, true));
    const wxPoint start = tree->ClientToScreen(wxPoint(from.x + from.width / 2, from.y + from.height / 2));
    const wxPoint end = tree->ClientToScreen(wxPoint(to.x + to.width / 2, to.y + to.height / 2));
    sim.MouseMove(start);
    wxYield();
    sim.MouseDown();
    wxYield();
    for (int step = 1; step <= 10; ++step)
    {
        sim.MouseMove(start + (end - start) * step / 10);
        wxYield();
        wxMilliSleep(10);
    }
    sim.MouseUp();
    EXPECT_TRUE(WaitFor([&] { return folder->m_arrChildren.size() == 1; })) << Site();
    if (folder->m_arrChildren.empty())
        m_panel->DropOnto(Node(pageName), Node(folder->m_strName)); // go on with the rest
    EXPECT_EQ(Site(), "index," + folder->m_strName + "(" + pageName + ")");
    testutil::SaveScreenshot(m_panel, "site-manager", "panel-page-dropped");

    // Renamed from the Page menu while the tree has the focus.
    Select(pageName);
    tree->SetFocus();
    FlushIdle();
    m_answer = [](wxDialog& dialog) {
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            prompt->SetValue("news & events?");
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(12018));
    CBriselPageItem* page = folder->m_arrChildren.front();
    EXPECT_EQ(page->m_strName, "news___events_");
    EXPECT_EQ(Site(), "index," + folder->m_strName + "(news___events_)");

    // Don't Publish this Page, as the context menu sends it.
    Select("news___events_");
    wxCommandEvent dontPublish(wxEVT_MENU, 11139);
    dontPublish.SetEventObject(m_panel);
    m_panel->GetEventHandler()->ProcessEvent(dontPublish);
    EXPECT_TRUE(page->m_Page.m_bDoNotPublish);
    testutil::SaveScreenshot(m_panel, "site-manager", "panel-dont-publish");

    // Site map settings from the root's menu command: switched on, the
    // address typed, the folder's page given "daily".
    m_answer = [page](wxDialog& dialog) {
        auto* settings = dynamic_cast<CSiteMapDlg*>(&dialog);
        if (!settings)
            return static_cast<int>(wxID_CANCEL);
        settings->Show();
        settings->TransferDataToWindow();
        FlushIdle();
        EXPECT_EQ(settings->GetTitle(), "Site Map Configuration");
        EXPECT_FALSE(settings->m_FrequencyField->IsEnabled());
        dynamic_cast<wxCheckBox*>(settings->FindWindow(CSiteMapDlg::ID_GENERATE))->SetValue(true);
        dynamic_cast<wxTextCtrl*>(settings->FindWindow(CSiteMapDlg::ID_URL))->SetValue("https://www.example.com");
        // The index page: daily.
        wxTreeItemIdValue cookie;
        const wxTreeItemId index = settings->m_SiteTree->GetFirstChild(settings->m_SiteTree->GetRootItem(), cookie);
        settings->m_SiteTree->SelectItem(index);
        FlushIdle();
        EXPECT_TRUE(settings->m_FrequencyField->IsEnabled());
        EXPECT_EQ(settings->m_FrequencyField->GetSelection(), 4);
        settings->m_FrequencyField->SetSelection(2);
        wxCommandEvent chosen(wxEVT_COMBOBOX, CSiteMapDlg::ID_FREQUENCY);
        chosen.SetInt(2);
        chosen.SetEventObject(settings->m_FrequencyField);
        settings->m_FrequencyField->GetEventHandler()->ProcessEvent(chosen);
        testutil::SaveScreenshot(settings, "site-manager", "site-map-settings");
        settings->TransferDataFromWindow();
        settings->Hide();
        (void)page;
        return static_cast<int>(wxID_OK);
    };
    Select("");
    wxCommandEvent siteMap(wxEVT_MENU, 12119);
    siteMap.SetEventObject(m_panel);
    m_panel->GetEventHandler()->ProcessEvent(siteMap);
    EXPECT_TRUE(m_project->m_bGenerateSiteMap);
    EXPECT_EQ(m_project->m_strSiteURL, "https://www.example.com");
    EXPECT_EQ(m_project->m_arrPageItems[0]->m_Page.m_nSiteMapFrequency, 2);

    // Published: the page and its site-map entry are not there.
    CCollectingHandOff handOff;
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(m_project->PublishSite(choice, handOff, error)) << error;
    EXPECT_NE(handOff.m_files.Index("index.html"), wxNOT_FOUND) << handOff.m_files.size();
    for (const wxString& file : handOff.m_files)
        EXPECT_FALSE(file.Contains("news___events_")) << file;
    EXPECT_TRUE(handOff.m_siteMap.Contains("<changefreq>daily</changefreq>"));
    EXPECT_FALSE(handOff.m_siteMap.Contains("news___events_"));
    EXPECT_EQ(handOff.m_lint, 0);
    Screenshot("site-manager-published");
}

// A rename refused as a name in use keeps the box open, in its own modal
// loop, with the name typed, until a free one is typed; the removal of a
// folder or page asks with No as the default answer, so Enter keeps it.
TEST_F(SiteManagerWindow, ARefusedRenameKeepsTheBoxAndRemovingAsksWithNoAsTheDefault)
{
    NewProject();
    Add("about");
    CBriselPageItem* folder = Add("docs", nullptr, true);
    Add("guide", folder);
    std::vector<wxString> told;
    wxString kept;
    bool stayedOpen = false;
    int prompts = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
        {
            told.push_back(message->GetMessage());
            return wxID_OK;
        }
        auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog);
        if (!prompt)
            return wxID_CANCEL;
        ++prompts;
        prompt->CallAfter([&, prompt] {
            WaitFor([&] { return prompt->IsShownOnScreen(); });
            prompt->SetValue("Index");
            PressButtonWindow(prompt->FindWindow(wxID_OK));
            FlushIdle();
            stayedOpen = prompt->IsModal() && prompt->IsShown();
            kept = prompt->GetValue();
            testutil::SaveScreenshot(prompt, "site-manager", "rename-refused");
            prompt->SetValue("contact");
            PressButtonWindow(prompt->FindWindow(wxID_OK));
        });
        return prompt->ShowModal();
    };
    m_panel->RenameItem(Node("about"));
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(told, std::vector<wxString>{"The name 'Index' is already in use."});
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept, "Index");
    EXPECT_EQ(Site(), "index,contact,docs(guide)");

    // Delete Folder, then the page's Remove: the questions default to No.
    std::vector<long> styles;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
            styles.push_back(message->GetMessageDialogStyle());
        return wxID_NO;
    };
    for (const auto& [node, command] : {std::pair<const char*, int>{"docs", 12232 /* Delete Folder */},
                                        std::pair<const char*, int>{"contact", 12017 /* Remove Page */}})
    {
        Select(node);
        wxCommandEvent remove(wxEVT_MENU, command);
        remove.SetEventObject(m_panel);
        m_panel->GetEventHandler()->ProcessEvent(remove);
    }
    ASSERT_EQ(styles.size(), 2u);
    for (long style : styles)
    {
        EXPECT_TRUE(style & wxNO_DEFAULT);
        EXPECT_TRUE(style & wxYES_NO);
    }
    EXPECT_EQ(Site(), "index,contact,docs(guide)");
}

// A rename the site manager refuses keeps the Rename box in front, open with
// what was typed, whichever way it was opened in the real window (F2 with
// the tree focused, or the tree's context menu opened from the keyboard) and
// ended (Enter, or a click on OK). The refusal is shown over the box, which
// the X server still shows: over the main window it brought that window to
// the front and hid the box behind it. After the refusal the box is on
// screen with the typed name selected, to be typed over. The windows are
// under a window manager, as on a desktop: it maps, stacks and focuses
// them, and the X server says what is on screen.
TEST_F(SiteManagerWindow, ARefusedRenameKeepsTheBoxInFrontByF2AndByTheContextMenu)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    NewProject();
    Add("about");
    wxTreeCtrl* tree = m_panel->m_SiteTree;
    m_frame->Raise();
    wxUIActionSimulator sim;
    // The context menu's entries the keyboard reaches, down to Rename Page.
    int steps = 0;
    {
        Select("about");
        std::unique_ptr<wxMenu> menu(m_panel->BuildContextMenu());
        menu->UpdateUI(m_panel);
        for (wxMenuItem* entry : menu->GetMenuItems())
        {
            if (entry->IsSeparator() || !entry->IsEnabled())
                continue;
            if (entry->GetId() == 12018 /* Rename Page */)
                break;
            ++steps;
        }
    }
    struct SPath
    {
        const char* name;
        std::function<void()> open;
    };
    const SPath paths[] = {
        {"F2", [&] { sim.Char(WXK_F2); }},
        {"context menu",
         [&] {
             // The menu runs its own loop while it is open: a timer walks
             // it from its first entry down to Rename Page and chooses it.
             wxTimer walk;
             int fired = 0;
             walk.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                 if (++fired < 3)
                     return;
                 walk.Stop();
                 sim.Char(WXK_HOME);
                 for (int i = 0; i < steps; ++i)
                     sim.Char(WXK_DOWN);
                 sim.Char(WXK_RETURN);
             });
             walk.Start(100);
             sim.Char(WXK_F10, wxMOD_SHIFT);
             WaitFor([&] { return !walk.IsRunning(); }, 5000);
         }},
    };
    struct SEnd
    {
        const char* name;
        std::function<void(wxTextEntryDialog*)> end;
    };
    const SEnd ends[] = {
        {"Enter", [&](wxTextEntryDialog*) { sim.Char(WXK_RETURN); }},
        {"OK clicked",
         [&](wxTextEntryDialog* prompt) {
             wxWindow* ok = prompt->FindWindow(wxID_OK);
             ASSERT_NE(ok, nullptr);
             // Where the button is drawn: a window manager's frame puts
             // the box's own window below its title bar, which the box's
             // screen position counts in.
             const wxPoint centre = ok->ClientToScreen(wxPoint(0, 0) + ok->GetClientSize() / 2);
             sim.MouseMove(centre);
             WaitFor([&] { return wxGetMousePosition() == centre; });
             sim.MouseClick();
         }},
    };
    for (const SPath& path : paths)
        for (const SEnd& end : ends)
    {
        SCOPED_TRACE(wxString(path.name) + ", " + end.name);
        std::vector<wxString> told;
        int prompts = 0;
        bool overTheBox = false;
        bool stayedOpen = false;
        using testutil::EXWindowState;
        std::vector<EXWindowState> whileRefused, afterRefusal;
        bool selected = false;
        wxString kept;
        wxTextEntryDialog* shown = nullptr;
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
            {
                told.push_back(message->GetMessage());
                overTheBox = shown && message->GetParent() == shown;
                // The refusal shown for real, titled as the box. Once the X
                // server has both windows and shows one, what it holds of
                // them is noted and the refusal answered with Enter.
                wxTimer answer;
                int ticks = 0;
                answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                    const std::vector<EXWindowState> states = testutil::XWindowStatesOf("Rename page");
                    const bool up = states.size() == 2 &&
                                    std::find(states.begin(), states.end(), EXWindowState::Viewable) != states.end();
                    if (!up && ++ticks < 500)
                        return;
                    answer.Stop();
                    whileRefused = states;
                    sim.Char(WXK_RETURN);
                });
                answer.Start(20);
                const int answered = message->ShowModal();
                answer.Stop();
                return answered;
            }
            auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog);
            if (!prompt)
                return wxID_CANCEL;
            ++prompts;
            shown = prompt;
            prompt->CallAfter([&, prompt] {
                WaitFor([&] { return prompt->IsShownOnScreen() && prompt->IsActive(); });
                prompt->SetValue("INDEX");
                end.end(prompt);
                WaitFor([&] { return !told.empty() || !prompt->IsModal(); });
                FlushIdle();
                stayedOpen = prompt->IsModal() && prompt->IsShown();
                kept = prompt->GetValue();
                if (!stayedOpen)
                    return;
                WaitFor([&] { return testutil::XWindowStatesOf("Rename page").size() == 1; });
                afterRefusal = testutil::XWindowStatesOf("Rename page");
                // A key typed now replaces the whole name: the box has the
                // keyboard (the window manager gives it, wherever the
                // pointer is) and the name is selected.
                // The box's own field: the dialog hands out what it held
                // when it was last accepted.
                wxTextCtrl* field = nullptr;
                for (wxWindow* child : prompt->GetChildren())
                    if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                        field = text;
                ASSERT_NE(field, nullptr);
                sim.Text("z");
                WaitFor([&] { return field->GetValue() != "INDEX"; });
                selected = field->GetValue() == "z";
                field->SetValue("INDEX");
                wxString shot = wxString("rename-refused-") + path.name + "-" + end.name;
                shot.Replace(" ", "-");
                testutil::SaveScreenshot(prompt, "site-manager", shot);
                PressButtonWindow(prompt->FindWindow(wxID_CANCEL));
            });
            return prompt->ShowModal();
        };
        Select("about");
        tree->SetFocus();
        WaitFor([&] { return wxWindow::FindFocus() == tree; });
        path.open();
        WaitFor([&] { return prompts == 1 && (stayedOpen || !told.empty()); });
        FlushIdle();
        EXPECT_EQ(prompts, 1);
        EXPECT_EQ(told, std::vector<wxString>{"The name 'INDEX' is already in use."});
        EXPECT_TRUE(overTheBox) << "the refusal is shown over the Rename box";
        EXPECT_EQ(whileRefused, std::vector<EXWindowState>(2, EXWindowState::Viewable))
            << "the box is on screen under the refusal";
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(afterRefusal, std::vector<EXWindowState>{EXWindowState::Viewable})
            << "the box is on screen after the refusal";
        EXPECT_TRUE(selected) << "the typed name is selected in the box, which has the keyboard";
        EXPECT_EQ(kept, "INDEX");
        EXPECT_EQ(Site(), "index,about");
    }
}
