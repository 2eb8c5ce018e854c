// The keys of every dialog the menus open, typed as a user types them into
// the dialog shown by the toolkit's own modal loop: Esc closes it as
// Cancel, Enter presses its default button, and a text field that comes up
// holding a default has it selected.
#include "DesignerWindowTest.h"

#include "app/BriselApp.h"
#include "app/BrowserLauncher.h"
#include "app/ui/EditBrowserListDlg.h"
#include "controls/ThumbnailCtrl.h"
#include "controls/ThumbnailItem.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FormWizardPage1.h"
#include "dialogs/FormWizardPage3.h"
#include "dialogs/LabelDlg.h"
#include "objects/form/WebForm.h"
#include "objects/shape/WebShape.h"
#include <wx/radiobut.h>
#include "dialogs/SaveAsTemplateDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "dialogs/SelectTemplateDlg.h"
#include "publish/PublishDlg.h"

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <set>

namespace
{
// The browser starts only note what they were asked to open.
class CQuietBrowser : public CBrowserLauncher
{
public:
    bool OpenInDefaultBrowser(const wxString& /*address*/) override { return true; }
    bool StartProgram(const std::vector<wxString>& /*argv*/) override { return true; }
};

struct CQuietBrowserScope
{
    CQuietBrowser browser;
    CQuietBrowserScope() { CBrowserLauncher::Install(&browser); }
    ~CQuietBrowserScope() { CBrowserLauncher::Install(nullptr); }
};

bool IsToolkitDialog(wxDialog& dialog)
{
    return wxDynamicCast(&dialog, wxFileDialog) || wxDynamicCast(&dialog, wxDirDialog) ||
           dynamic_cast<wxMessageDialogBase*>(&dialog) || wxDynamicCast(&dialog, wxColourDialog) ||
           wxDynamicCast(&dialog, wxFontDialog) || dynamic_cast<wxGenericAboutDialog*>(&dialog) != nullptr;
}

// Ends a dialog the keys left open, so that the walk goes on and says so.
class CDeadline : public wxTimer
{
public:
    explicit CDeadline(wxDialog& dialog) : m_dialog(dialog) { StartOnce(4000); }
    void Notify() override
    {
        if (m_dialog.IsModal())
            m_dialog.EndModal(wxID_ABORT);
    }

private:
    wxDialog& m_dialog;
};

struct STyped
{
    int code = wxID_NONE;      // what the modal loop returned
    std::vector<int> pressed;  // the buttons pressed, in order
    wxString typedInto;        // the focused text field's value after the typing
};
} // namespace

class DialogKeys : public DesignerWindow
{
protected:
    // Shows the dialog modally and types keys into it from within its loop.
    STyped Type(wxDialog& dialog, const std::vector<int>& keys, const wxString& photo = wxString())
    {
        STyped typed;
        auto record = [&typed](wxCommandEvent& event) {
            typed.pressed.push_back(event.GetId());
            event.Skip();
        };
        dialog.Bind(wxEVT_BUTTON, record);
        CDeadline deadline(dialog);
        dialog.CallAfter([&] {
            // The keys go to the dialog once the display shows it.
            WaitFor([&] { return dialog.IsShownOnScreen(); });
            FlushIdle();
            // The window manager gives a dialog shown the focus; without
            // one, the test does.
            wxWindow* focus = wxWindow::FindFocus();
            if (!focus || wxGetTopLevelParent(focus) != &dialog)
                dialog.SetFocus();
            FlushIdle();
            wxUIActionSimulator sim;
            // The pointer over the dialog: without a window manager the
            // keyboard follows it.
            const wxRect place = dialog.GetScreenRect();
            sim.MouseMove(place.x + place.width / 2, place.y + place.height / 2);
            FlushIdle();
            if (!photo.empty())
                testutil::SaveScreenshot(&dialog, "dialogs", photo);
            for (int key : keys)
            {
                if (auto* text = wxDynamicCast(wxWindow::FindFocus(), wxTextCtrl))
                    typed.typedInto = text->GetValue();
                sim.Char(key);
                FlushIdle();
                if (auto* text = wxDynamicCast(wxWindow::FindFocus(), wxTextCtrl))
                    typed.typedInto = text->GetValue();
            }
        });
        typed.code = dialog.ShowModal();
        dialog.Unbind(wxEVT_BUTTON, record);
        return typed;
    }

    // Every item of the menu bar and its submenus.
    static void Items(wxMenu* menu, std::vector<wxMenuItem*>& items)
    {
        for (wxMenuItem* item : menu->GetMenuItems())
        {
            if (item->IsSeparator())
                continue;
            if (item->IsSubMenu())
                Items(item->GetSubMenu(), items);
            else
                items.push_back(item);
        }
    }
};

TEST_F(DialogKeys, EscClosesEveryDialogTheMenusOpenAsCancel)
{
    CQuietBrowserScope quiet;
    ASSERT_NE(NewProject(), nullptr);
    // Commands that leave the project or the program, or ask the program's
    // web site, are not walked.
    const std::set<int> leaving = {wxID_EXIT, wxID_CLOSE, wxID_NEW, wxID_OPEN, ID_HELP_CHECK_FOR_UPDATES};
    std::vector<wxMenuItem*> items;
    wxMenuBar* bar = m_frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        Items(bar->GetMenu(i), items);
    std::vector<int> ids;
    for (wxMenuItem* item : items)
        if (!leaving.count(item->GetId()) && !(item->GetId() >= wxID_FILE1 && item->GetId() <= wxID_FILE9))
            ids.push_back(item->GetId());

    int depth = 0;
    struct SSeen
    {
        wxString title;
        STyped typed;
        bool hasCancel = false;
    };
    std::vector<SSeen> seen;
    m_answer = [&](wxDialog& dialog) -> int {
        if (depth > 0 || IsToolkitDialog(dialog))
            return static_cast<int>(wxID_CANCEL);
        ++depth;
        wxString photo = "esc-" + dialog.GetTitle();
        photo.Replace(" ", "-");
        photo.Replace(".", "");
        const STyped typed = Type(dialog, {WXK_ESCAPE}, photo);
        --depth;
        seen.push_back({dialog.GetTitle(), typed, dialog.FindWindow(wxID_CANCEL) != nullptr});
        return typed.code;
    };
    for (int id : ids)
    {
        const wxUpdateUIEvent state = UpdateUi(id);
        if (state.GetSetEnabled() && !state.GetEnabled())
            continue;
        Command(id);
        FlushIdle();
        ASSERT_NE(m_frame->GetDocument(), nullptr) << id;
    }
    m_answer = nullptr;
    EXPECT_GE(seen.size(), 10u);
    std::set<wxString> titles;
    for (const SSeen& s : seen)
    {
        titles.insert(s.title);
        // A dialog without Cancel (a manager with its Close button) closes
        // as that button does.
        if (s.hasCancel)
            EXPECT_EQ(s.typed.code, wxID_CANCEL) << "Esc did not close \"" << s.title << "\" as Cancel; "
                                                 << s.typed.pressed.size() << " buttons pressed";
        else
            EXPECT_NE(s.typed.code, wxID_ABORT) << "Esc did not close \"" << s.title << "\"";
    }
    for (const char* named : {"Preferences", "Style Manager"})
        EXPECT_TRUE(titles.count(named)) << named << " was not met";
}

// Enter presses the default button, in the dialogs the menus open and in
// those they open in turn.
TEST_F(DialogKeys, EnterPressesTheDefaultButton)
{
    CQuietBrowserScope quiet;
    ASSERT_NE(NewProject(), nullptr);
    struct SCase
    {
        const char* name;
        int command;
        // The button pressed in the dialog the command opens to reach the
        // one typed into; 0: that dialog itself.
        int through;
        int expected; // the button Enter presses
    };
    const SCase cases[] = {
        {"Breakpoint", ID_PAGE_ADD_BREAKPOINT, 0, wxID_OK},
        {"Publish Web Site", ID_FILE_PUBLISH, 0, wxID_OK},
        {"Select Page", ID_FILE_PUBLISH, CPublishDlg::ID_SELECT, wxID_OK},
        {"Add Browser", ID_PREVIEW_EDIT_BROWSERS, 11151 /* Add... */, wxID_OK},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        int depth = 0;
        int typedInto = 0;
        STyped typed;
        wxString title;
        m_answer = [&](wxDialog& dialog) -> int {
            if (IsToolkitDialog(dialog))
                return static_cast<int>(wxID_CANCEL);
            const int level = depth++;
            int code = wxID_CANCEL;
            if ((level == 0 && !c.through) || (level == 1 && c.through))
            {
                ++typedInto;
                title = dialog.GetTitle();
                wxString photo = wxString("enter-") + c.name;
                photo.Replace(" ", "-");
                typed = Type(dialog, {WXK_RETURN}, photo);
                // What Enter began is not carried on.
                code = wxID_CANCEL;
            }
            else if (level == 0)
            {
                dialog.Show();
                FlushIdle();
                PressButtonWindow(dialog.FindWindow(c.through));
                dialog.Hide();
            }
            --depth;
            return code;
        };
        Command(c.command);
        FlushIdle();
        m_answer = nullptr;
        ASSERT_EQ(typedInto, 1);
        ASSERT_FALSE(typed.pressed.empty()) << "Enter pressed no button in \"" << title << "\"";
        EXPECT_EQ(typed.pressed.front(), c.expected) << title;
    }
}

// Enter in the Template Chooser presses Choose: the designer saves a site
// as a template through File > Save as Template, picks it in the chooser
// File > New Web Site from Template opens, and Enter opens the new site
// from it.
TEST_F(DialogKeys, EnterInTheTemplateChooserOpensTheChosenTemplate)
{
    // The template library of the test's own.
    testutil::CTempDir data;
    struct SDataFolder
    {
        wxString saved = CBriselApp::GetUserDataFolder();
        ~SDataFolder() { CBriselApp::SetUserDataFolder(saved); }
    } restore;
    CBriselApp::SetUserDataFolder(data.Path());

    ASSERT_NE(NewProject(), nullptr);
    PickTool(ID_TOOL_SHAPE);
    Drag({100, 100}, {300, 200});
    ASSERT_EQ(m_frame->GetPageItem()->m_Page.m_arrObjects.size(), 1u);
    wxString templatePath;
    m_answer = [&](wxDialog& dialog) -> int {
        auto* save = wxDynamicCast(&dialog, CSaveAsTemplateDlg);
        if (!save)
            return static_cast<int>(wxID_CANCEL);
        save->GetNameField()->SetValue("Keys");
        if (!save->Accept())
            return static_cast<int>(wxID_CANCEL);
        templatePath = save->GetTemplatePath();
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS_TEMPLATE));
    ASSERT_TRUE(wxFileExists(templatePath)) << templatePath;
    m_frame->GetDocument()->Modify(false);

    const wxString project = m_home.File("from-template.brs");
    STyped typed;
    wxString chosen;
    bool choosable = false;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = wxDynamicCast(&dialog, CSelectTemplateDlg))
        {
            // The template as a click on its thumbnail selects it.
            for (int i = 0; i < chooser->GetGrid()->GetCount(); ++i)
                if (chooser->GetGrid()->GetItem(i)->GetFilePath() == templatePath)
                    chooser->SelectTemplate(i);
            choosable = chooser->GetChooseButton()->IsEnabled();
            typed = Type(*chooser, {WXK_RETURN}, "enter-Template-Chooser");
            chosen = chooser->GetTemplatePath();
            return typed.code;
        }
        if (auto* files = wxDynamicCast(&dialog, wxFileDialog))
        {
            testutil::AnswerFileDialog(files, project);
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    Command(ID_FILE_NEW_FROM_TEMPLATE);
    FlushIdle();
    m_answer = nullptr;
    ASSERT_TRUE(choosable) << "the saved template is not offered in the chooser";
    ASSERT_FALSE(typed.pressed.empty()) << "Enter pressed no button in the Template Chooser";
    EXPECT_EQ(typed.pressed.front(), wxID_OK);
    EXPECT_EQ(typed.code, wxID_OK);
    EXPECT_EQ(chosen, templatePath);
    // The new site is the template's, under the name given.
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetFilename(), project);
    ASSERT_NE(m_frame->GetPageItem(), nullptr);
    const std::vector<CBriselObject*>& objects = m_frame->GetPageItem()->m_Page.m_arrObjects;
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_NE(wxDynamicCast(objects.front(), CWebShape), nullptr);
    EXPECT_TRUE(wxFileExists(project));
}

// The label a field of the form wizard gets comes up as "New Label",
// selected: typing replaces it, and Enter takes it.
TEST_F(DialogKeys, TypingIntoSetControlLabelReplacesItsDefault)
{
    ASSERT_NE(NewProject(), nullptr);
    STyped typed;
    int labels = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* wizard = wxDynamicCast(&dialog, CFormWizard))
        {
            wizard->Show();
            FlushIdle();
            // From scratch, to the page of the fields.
            auto* scratch = wxDynamicCast(wizard->m_page1->FindWindow(CFormWizardPage1::ID_SCRATCH), wxRadioButton);
            if (scratch)
            {
                scratch->SetValue(true);
                wxCommandEvent chosen(wxEVT_RADIOBUTTON, scratch->GetId());
                chosen.SetEventObject(scratch);
                chosen.SetInt(1);
                scratch->GetEventHandler()->ProcessEvent(chosen);
            }
            PressButtonWindow(wizard->FindWindow(wxID_FORWARD));
            FlushIdle();
            if (wizard->GetCurrentPage() == wizard->m_page3)
            {
                wxCommandEvent add(wxEVT_MENU, CFormWizardPage3::ID_ADD_EDITBOX);
                add.SetEventObject(wizard->m_page3);
                wizard->m_page3->GetEventHandler()->ProcessEvent(add);
                FlushIdle();
            }
            wizard->Hide();
            return static_cast<int>(wxID_CANCEL);
        }
        if (auto* label = wxDynamicCast(&dialog, CLabelDlg))
        {
            ++labels;
            typed = Type(*label, {'n', 'a', 'm', 'e', WXK_RETURN}, "set-control-label");
            return typed.code;
        }
        return static_cast<int>(wxID_CANCEL);
    };
    PickTool(CWebForm::WizardToolId);
    Drag({100, 100}, {400, 300});
    m_answer = nullptr;
    ASSERT_EQ(labels, 1);
    EXPECT_EQ(typed.typedInto, "name");
    EXPECT_EQ(typed.code, wxID_OK);
    ASSERT_FALSE(typed.pressed.empty());
    EXPECT_EQ(typed.pressed.front(), wxID_OK);
}

// Without a site the commands that work on one are grey; the zoom levels
// are check entries, which the menu ticks for the zoom shown (and none for
// a zoom between them); the Help menu offers no address that does not exist.
TEST_F(DialogKeys, TheMenusOfferWhatWorks)
{
    for (int id : {ID_PAGE_ADD, ID_PAGE_CLONE, ID_PAGE_REMOVE, ID_PAGE_RENAME, ID_PAGE_HTML, ID_PAGE_WEIGHT,
                   ID_PAGE_ADD_BREAKPOINT, ID_PAGE_MANAGE_BREAK_POINTS, ID_TOOLS_SEARCH_INDEX, ID_SITE_MAP,
                   ID_TOOLS_ANIMATION_TIME_LINE})
    {
        const wxUpdateUIEvent state = UpdateUi(id);
        EXPECT_TRUE(state.GetSetEnabled() && !state.GetEnabled()) << id << " is offered without a site";
    }
    wxMenuBar* bar = m_frame->GetMenuBar();
    for (int id : {ID_VIEW_ZOOM_100, ID_VIEW_ZOOM_50, ID_VIEW_ZOOM_200})
    {
        wxMenuItem* item = bar->FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_TRUE(item->IsCheckable() && !item->IsRadio()) << item->GetItemLabelText();
    }
    for (int id : {ID_HELP_ONLINE_SUPPORT, ID_HELP_VISIT_WEBSITE})
        EXPECT_EQ(bar->FindItem(id), nullptr) << id;

    ASSERT_NE(NewProject(), nullptr);
    for (int id : {ID_PAGE_ADD, ID_PAGE_ADD_BREAKPOINT, ID_SITE_MAP})
        EXPECT_TRUE(UpdateUi(id).GetEnabled()) << id;
}
