// The Rename box of the template chooser, opened from File > New Web Site
// from Template... in the real main window under a window manager, with the
// chooser's context menu and the keys: a name the library refuses is told
// over the box, titled as the box, and the box stays with the name typed
// selected; the name typed over it renames the template.
#include "MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "commands/CommandIds.h"
#include "common/WaitFor.h"
#include "common/WindowManager.h"
#include "controls/ThumbnailCtrl.h"
#include "controls/ThumbnailItem.h"
#include "dialogs/SelectTemplateDlg.h"
#include "model/TemplateLibrary.h"
#include "objects/text/WebText.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using testutil::EXWindowState;
using testutil::WaitFor;

class TemplateRenameBox : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_strUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        ASSERT_TRUE(wxFileName::Mkdir(CTemplateLibrary::GetFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (const char* name : {"Plain", "Other"})
            WriteTemplate(CTemplateLibrary::GetFolder() + "/" + name + ".brst");
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
    }

    void TearDown() override
    {
        if (m_frame)
        {
            wxWindow* bar = m_frame->GetStatusBar();
            const wxRect frame = bar ? bar->GetScreenRect() : m_frame->GetScreenRect();
            wxUIActionSimulator sim;
            sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
            FlushIdle();
        }
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_strUserData);
    }

    // A template of one page with one text, written off the window.
    static void WriteTemplate(const wxString& path)
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc doc;
        CBriselUi::Install(ui);
        doc.m_bOffScreen = true;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = item->m_strName;
        doc.m_arrPageItems.push_back(item);
        auto* text = new CWebText(wxRect(40, 40, 200, 60));
        text->m_pDoc = &doc;
        text->m_pPageItem = item;
        text->m_nObjectID = 1;
        text->m_strID = "Text1";
        text->SetInitialText("A template's words", &doc, item);
        item->m_Page.m_arrObjects.push_back(text);
        wxString error;
        ASSERT_TRUE(doc.SaveAsTemplate(path, error)) << error;
    }

    static int IndexOf(wxThumbnailCtrl* grid, const wxString& name)
    {
        for (int i = 0; i < grid->GetCount(); ++i)
            if (CTemplateLibrary::GetTemplateName(grid->GetItem(i)->GetFilePath()) == name)
                return i;
        return -1;
    }

    wxString m_strUserData;
};
} // namespace

// The chooser's Rename... on "Plain", "Other" typed and Enter: the refusal
// stands over the box, both titled as the box ("Name"), and the box stays
// with "Other" selected; "Renamed" typed over it and Enter rename "Plain".
TEST_F(TemplateRenameBox, ARefusedNameIsToldOverTheBoxTitledAsTheBox)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    const wxString title = _("Name");
    wxUIActionSimulator sim;
    CSelectTemplateDlg* chooser = nullptr;
    wxTextEntryDialog* box = nullptr;
    int boxes = 0;
    std::vector<wxString> told;
    wxString refusalTitle;
    bool overTheBox = false;
    std::vector<EXWindowState> whileRefused;
    bool selected = false;
    wxString kept;

    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(&dialog))
        {
            told.push_back(message->GetMessage());
            refusalTitle = message->GetTitle();
            overTheBox = box && message->GetParent() == box;
            // Once the X server shows the box and the refusal, what it holds
            // of windows of that title is noted; Enter answers the refusal.
            wxTimer answer;
            int ticks = 0;
            answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                const std::vector<EXWindowState> states = testutil::XWindowStatesOf(title);
                const bool up = states.size() == 2 &&
                                std::count(states.begin(), states.end(), EXWindowState::Viewable) == 2;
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
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            ++boxes;
            box = prompt;
            prompt->CallAfter([&, prompt] {
                EXPECT_TRUE(WaitFor([&] { return prompt->IsActive(); })) << "the box has the keyboard";
                wxTextCtrl* field = nullptr;
                for (wxWindow* child : prompt->GetChildren())
                    if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                        field = text;
                ASSERT_NE(field, nullptr);
                field->SelectAll();
                sim.Text("Other");
                EXPECT_TRUE(WaitFor([&] { return field->GetValue() == "Other"; })) << field->GetValue();
                sim.Char(WXK_RETURN);
                WaitFor([&] { return !told.empty() || !prompt->IsModal(); });
                FlushIdle();
                if (!prompt->IsModal())
                    return;
                EXPECT_TRUE(WaitFor([&] { return prompt->IsActive(); })) << "the box has the keyboard again";
                testutil::SaveScreenshot(prompt, "templates", "rename-refused");
                // A key typed now replaces the whole name.
                sim.Text("Renamed");
                WaitFor([&] { return field->GetValue() != "Other"; });
                kept = field->GetValue();
                selected = kept == "Renamed";
                sim.Char(WXK_RETURN);
            });
            const int answered = prompt->ShowModal();
            box = nullptr;
            // The chooser is left as it is, cancelled.
            if (chooser)
                chooser->CallAfter([chooser] { chooser->EndModal(wxID_CANCEL); });
            return answered;
        }
        if (auto* templates = dynamic_cast<CSelectTemplateDlg*>(&dialog))
        {
            chooser = templates;
            templates->CallAfter([&, templates] {
                EXPECT_TRUE(WaitFor([&] { return templates->IsActive(); })) << "the chooser has the keyboard";
                wxThumbnailCtrl* grid = templates->GetGrid();
                const int plain = IndexOf(grid, "Plain");
                ASSERT_GE(plain, 0);
                wxRect rect;
                ASSERT_TRUE(grid->GetItemRect(plain, rect));
                const wxPoint at = grid->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2);
                sim.MouseMove(at);
                WaitFor([&] { return wxGetMousePosition() == at; });
                sim.MouseClick();
                EXPECT_TRUE(WaitFor([&] { return templates->GetTemplatePath().EndsWith("Plain.brst"); }))
                    << "the click chose the template";
                // The context menu runs its own loop: a timer walks it down
                // to Rename... and chooses it.
                auto* walk = new wxTimer;
                auto fired = std::make_shared<int>(0);
                walk->Bind(wxEVT_TIMER, [walk, fired, &sim](wxTimerEvent&) {
                    if (++*fired < 3)
                        return;
                    walk->Stop();
                    sim.Char(WXK_DOWN);
                    sim.Char(WXK_DOWN);
                    sim.Char(WXK_RETURN);
                    walk->CallAfter([walk] { delete walk; });
                });
                walk->Start(100);
                sim.MouseClick(wxMOUSE_BTN_RIGHT);
            });
            return templates->ShowModal();
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
    ASSERT_TRUE(WaitFor([&] { return boxes == 1 && !IsModalDialogShown(); })) << "the Rename box was shown";
    FlushIdle();

    ASSERT_EQ(told.size(), 1u) << "one refusal";
    EXPECT_EQ(told.front(), "A template with the name 'Other' already exists.");
    EXPECT_EQ(refusalTitle, title) << "the refusal is titled as the Rename box";
    EXPECT_TRUE(overTheBox) << "the refusal stands over the Rename box";
    EXPECT_EQ(whileRefused, std::vector<EXWindowState>(2, EXWindowState::Viewable))
        << "the X server shows the box and the refusal, both titled as the box";
    EXPECT_TRUE(selected) << "the name typed is selected in the box, which has the keyboard: " << kept;
    EXPECT_TRUE(wxFileExists(CTemplateLibrary::GetFolder() + "/Renamed.brst"));
    EXPECT_FALSE(wxFileExists(CTemplateLibrary::GetFolder() + "/Plain.brst"));
    EXPECT_TRUE(wxFileExists(CTemplateLibrary::GetFolder() + "/Other.brst")) << "the other template stays";
}
