// The theme manager tried as a new user tries it, on the real main window:
// a theme added in the editor (the preview follows each change) and saved,
// renamed while pages of the project use it, copied, npm's "redmond"
// imported, a theme removed with its folder. After each step the list file,
// the theme folders and the project are checked.
#include "tests/frame/SiteManagerTestSite.h"

#include "TestPaths.h"
#include "commands/CommandIds.h"
#include "app/BriselApp.h"
#include "app/AppSettings.h"
#include "app/ConfigStore.h"
#include "app/Theme.h"
#include "controls/PreviewBox.h"
#include "dialogs/AddThemeDlg.h"
#include "dialogs/ThemeManagerDlg.h"
#include "dialogs/ThemeFolderWriter.h"
#include "model/BriselPageItem.h"
#include "common/WaitFor.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

#include <deque>

namespace
{
using testutil::WaitFor;

// Moves the real pointer and clicks, so the window has to be on the screen with nothing in front
// of it. That is why the steps call Present before they use a dialog's buttons.
void Click(wxWindow* window)
{
    ASSERT_NE(window, nullptr);
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator sim;
    // Screen coordinates of the middle: a left edge at 100 and a width of 80 give 140.
    sim.MouseMove(rect.GetLeft() + rect.GetWidth() / 2, rect.GetTop() + rect.GetHeight() / 2);
    // Lets the toolkit take in the move before the button goes down. The second yield delivers the
    // click, and its handler may open a dialog and run a queued step before this function returns.
    wxYield();
    sim.MouseClick();
    wxYield();
}

// Clicks button until condition holds; false when it never does.
template <class Condition>
bool ClickUntil(wxWindow* button, Condition condition)
{
    // A click can get lost while a window is still settling, so it is tried up to three times. As
    // the click may be repeated, this suits conditions that one click fulfils. Where the effect is
    // merely a dialog that leaves nothing changed, the tests use Click with a wait of their own.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        // The result is not looked at: a button that never appears is clicked all the same, and
        // the condition then decides.
        WaitFor([button] { return button && button->IsShownOnScreen(); }, 1000);
        Click(button);
        if (WaitFor(condition, 2500))
            return true;
    }
    return false;
}

wxString FileText(const wxString& path)
{
    // The length is passed along, so the text does not depend on a closing zero byte. Bytes that
    // are not valid UTF-8 give an empty string, in which the searches of the tests find nothing.
    const auto bytes = testutil::FileBytes(path);
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<unsigned char> Pixels(const wxBitmap& bitmap)
{
    // Three bytes for each pixel, red, green and blue, without transparency: a picture of 10 by 4
    // gives 120 bytes. Two pictures of different size differ in length and so compare as unequal
    // too.
    const wxImage image = bitmap.ConvertToImage();
    return std::vector<unsigned char>(image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3);
}
} // namespace

// Answers dialogs from a queue: each dialog the program opens takes the step at the front, and
// that step may queue further steps before it clicks something that opens the next dialog. Each
// test has its own data folder with a fresh copy of the shipped themes.
class ThemeManagerWindow : public SiteManagerSite
{
public:
    void SetUp() override
    {
        SiteManagerSite::SetUp();
        // Kept because the folder is shared by the whole program. The new folder has to be set and
        // created before CopyThemes fills it.
        m_savedUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("data"));
        wxFileName::Mkdir(m_home.File("data"), 0777, wxPATH_MKDIR_FULL);
        CBriselApp::CopyThemes();
        m_answer = [this](wxDialog& dialog) -> int {
            // A dialog nobody expected is reported and cancelled, so the test goes on to its end
            // and does not wait for an answer.
            if (m_steps.empty())
            {
                ADD_FAILURE() << "no answer for " << dialog.GetTitle();
                return wxID_CANCEL;
            }
            // The step is copied and taken off the queue before it runs. While it runs it can
            // queue steps and open dialogs that enter this lambda again, and those have to find
            // their own step at the front. An empty queue therefore means that the last step has
            // begun, not that it has finished.
            auto step = m_steps.front();
            m_steps.pop_front();
            return step(dialog);
        };
    }
    void TearDown() override
    {
        // The base class goes first, so what it still does happens with the test's folder in
        // place.
        SiteManagerSite::TearDown();
        CBriselApp::SetUserDataFolder(m_savedUserData);
    }

    // Shows a dialog as the modal loop would, without blocking.
    static void Present(wxDialog& dialog)
    {
        dialog.Show();
        FlushIdle();
        // Show may return before the window is really on the screen, and a pointer click sent too
        // early would miss it.
        WaitFor([&dialog] { return dialog.IsShownOnScreen(); });
    }

    // Clicks Save and gives the result the dialog ended with.
    static int Save(CAddThemeDlg& editor)
    {
        wxWindow* save = editor.FindWindow(wxID_OK);
        const bool closed = ClickUntil(save, [&editor] { return !editor.IsShown(); });
        if (!closed)
        {
            // The editor is still open, so the save was refused or the clicks missed. Hiding it
            // and reporting Cancel lets the manager go on, and the caller's condition then fails.
            editor.Hide();
            return wxID_CANCEL;
        }
        // Shown without its own modal loop, the dialog closes by hiding;
        // the loop would have ended with the affirmative id.
        return editor.GetReturnCode() ? editor.GetReturnCode() : editor.GetAffirmativeId();
    }

    static void SelectRow(CThemeManagerDlg& manager, const wxString& name)
    {
        // Looks for the whole label from the top of the list; -1 means there is no such row. The
        // ASSERT then leaves only this helper, with the selection as it was.
        const long row = manager.m_pList->FindItem(-1, name);
        ASSERT_GE(row, 0) << name;
        // The first argument after the row gives the new state and the second says which flags to
        // change. Both flags are in both, so the row is selected and focused as after a click.
        manager.m_pList->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }

    static wxArrayString Rows(CThemeManagerDlg& manager)
    {
        wxArrayString rows;
        for (long i = 0; i < manager.m_pList->GetItemCount(); ++i)
            rows.Add(manager.m_pList->GetItemText(i));
        return rows;
    }

    // Loads the list anew at each call, so it shows what was saved and not what the dialog holds
    // in its rows.
    static std::vector<wxString> ListedNames()
    {
        CArrayTheme list;
        themes::LoadList(list);
        std::vector<wxString> names;
        for (size_t i = 0; i < list.GetCount(); ++i)
            names.push_back(list[i].m_strName);
        return names;
    }

    // Compares whole names with regard to case, so "Deep Ocean" does not count as "Ocean".
    static bool Listed(const wxString& name)
    {
        const auto names = ListedNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    wxString m_savedUserData;
    // The answers still to come, in the order of the dialogs. Steps capture locals of the test or
    // of an enclosing step by reference, so they have to run before that scope ends.
    std::deque<std::function<int(wxDialog&)>> m_steps;
};

// Nearly the whole walk runs inside the manager's step, while Command is still waiting for that
// dialog's result. The rows count 24 at first, 25 after the add, still 25 after the rename, 26
// after the copy, 27 after the import, and 26 and 25 after the two removals.
TEST_F(ThemeManagerWindow, AddEditRenameCopyImportAndRemove)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* index = doc->m_arrPageItems.at(0);
    CBriselPageItem* second = Add("second");
    CBriselPageItem* third = Add("third");
    ASSERT_TRUE(second && third);
    const wxUpdateUIEvent update = UpdateUi(ID_TOOLS_THEME_MANAGER);
    EXPECT_TRUE(update.GetEnabled());

    const wxString folder = themes::GetThemesFolder();
    m_steps.push_back([&](wxDialog& dialog) -> int {
        auto* manager = dynamic_cast<CThemeManagerDlg*>(&dialog);
        // The fatal checks cannot be used in a lambda that returns a value, so a wrong type is
        // recorded and the step leaves by hand before the pointer is used.
        EXPECT_NE(manager, nullptr);
        if (!manager)
            return wxID_CANCEL;
        Present(*manager);
        EXPECT_EQ(manager->GetTitle(), "jQuery UI Theme Manager");
        // The shipped list: the 24 standard themes.
        EXPECT_EQ(manager->m_pList->GetItemCount(), 24);
        testutil::SaveScreenshot(manager, "themes", "manager");

        // Add: the editor opens on "New Style"; the preview follows each change.
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* editor = dynamic_cast<CAddThemeDlg*>(&d);
            EXPECT_NE(editor, nullptr);
            if (!editor)
                return wxID_CANCEL;
            Present(*editor);
            EXPECT_EQ(editor->GetTitle(), "Edit jQuery UI Theme");
            EXPECT_EQ(editor->m_Theme.m_strName, "New Style");
            wxPropertyGrid* grid = editor->m_pPropertyGrid;
            // The gradient colour is shown only while the header is in gradient mode, which is
            // switched on further down.
            EXPECT_FALSE(grid->GetPropertyByName("header.GradientColor")->IsVisible());
            auto before = Pixels(editor->m_pPreview->GetBitmap());
            // ChangePropertyValue acts like an edit by the user and sends the grid's change event,
            // which the editor needs to update its theme and preview. SetPropertyValue would
            // change the cell without an event.
            grid->ChangePropertyValue("Name", "Ocean");
            grid->ChangePropertyValue("header.BackgroundColor", WXVARIANT(wxColour(0x1e, 0x5a, 0x99)));
            auto after = Pixels(editor->m_pPreview->GetBitmap());
            EXPECT_NE(before, after) << "the preview shows the new header colour";
            // The grid keeps the value of a choice as a long, hence the cast from the enumeration.
            grid->ChangePropertyValue("header.BackgroundMode", WXVARIANT(static_cast<long>(CTheme::Gradient)));
            EXPECT_TRUE(grid->GetPropertyByName("header.GradientColor")->IsVisible());
            EXPECT_FALSE(grid->GetPropertyByName("header.PatternStyle")->IsVisible());
            // Taken again after the change of mode, so that a difference in the next comparison
            // can come only from the radius.
            before = Pixels(editor->m_pPreview->GetBitmap());
            grid->ChangePropertyValue("Radius", WXVARIANT(6L));
            EXPECT_NE(before, Pixels(editor->m_pPreview->GetBitmap())) << "the preview shows the corners";
            grid->ChangePropertyValue("hover-state.TextColor", WXVARIANT(wxColour(200, 0, 0)));
            EXPECT_EQ(editor->m_Theme.m_clrText[CTheme::HoverState], wxColour(200, 0, 0));
            // The other state keeps its black text, so the edit went to the hover state alone.
            EXPECT_EQ(editor->m_Theme.m_clrText[CTheme::ActiveState], *wxBLACK);
            EXPECT_EQ(editor->m_Theme.m_nRadius, 6);
            testutil::SaveScreenshot(editor, "themes", "editor");
            return Save(*editor);
        });
        // The editor's step was queued before this click, because the click itself opens the
        // editor.
        EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_ADD),
                               [manager] { return manager->m_pList->GetItemCount() == 25; }));
        EXPECT_TRUE(wxFileName::FileExists(folder + "/Ocean/jquery.ui.theme.css"));
        EXPECT_TRUE(wxFileName::FileExists(folder + "/Ocean/preview.png"));
        EXPECT_TRUE(Listed("Ocean"));
        // The header colour 0x1e, 0x5a, 0x99 is written as "#1E5A99", followed by an image because
        // the header is in gradient mode.
        EXPECT_NE(FileText(folder + "/Ocean/jquery.ui.theme.css").Find("background: #1E5A99 url(images/"), wxNOT_FOUND);

        // Pages use the theme; renaming it renames theirs, one undo step each.
        index->m_Page.m_strTheme = "Ocean";
        third->m_Page.m_strTheme = "Ocean";
        second->m_Page.m_strTheme = "cupertino";
        // The themes were set directly on the pages. Emptying the undo list and taking a new
        // baseline makes the checkpoints counted later those of the rename: one each for the two
        // pages that use "Ocean" and none for the page with "cupertino".
        for (CBriselPageItem* item : {index, second, third})
        {
            item->m_Page.ClearUndo();
            item->m_Page.EnsureUndoBaseline();
        }
        // Cleared so that the flag checked after the rename shows that the rename itself changed
        // the project.
        doc->Modify(false);
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* editor = dynamic_cast<CAddThemeDlg*>(&d);
            if (!editor)
                return wxID_CANCEL;
            Present(*editor);
            EXPECT_EQ(editor->m_Theme.m_strName, "Ocean");
            // The radius set in the earlier editor comes back, so the saved theme kept more than
            // its name.
            EXPECT_EQ(editor->m_Theme.m_nRadius, 6);
            editor->m_pPropertyGrid->ChangePropertyValue("Name", "Deep Ocean");
            return Save(*editor);
        });
        SelectRow(*manager, "Ocean");
        EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_EDIT),
                               [manager] { return manager->m_pList->FindItem(-1, "Deep Ocean") >= 0; }));
        EXPECT_EQ(index->m_Page.m_strTheme, "Deep Ocean");
        EXPECT_EQ(third->m_Page.m_strTheme, "Deep Ocean");
        EXPECT_EQ(second->m_Page.m_strTheme, "cupertino");
        EXPECT_EQ(Checkpoints(index), 1u);
        EXPECT_EQ(Checkpoints(third), 1u);
        EXPECT_EQ(Checkpoints(second), 0u);
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(Listed("Deep Ocean"));
        EXPECT_FALSE(Listed("Ocean"));
        EXPECT_TRUE(wxFileName::FileExists(folder + "/Deep Ocean/jquery.ui.theme.css"));

        // Copy proposes "Copy of ..."; Cancel adds nothing.
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* editor = dynamic_cast<CAddThemeDlg*>(&d);
            if (editor)
            {
                EXPECT_EQ(editor->m_Theme.m_strName, "Copy of Deep Ocean");
            }
            return wxID_CANCEL;
        });
        SelectRow(*manager, "Deep Ocean");
        // Clicked once only. Cancel changes nothing that could be waited for, so the emptied queue
        // is the sign that the editor was opened, and a second click would open it again with no
        // step left to answer.
        Click(manager->FindWindow(CThemeManagerDlg::ID_COPY));
        EXPECT_TRUE(WaitFor([this] { return m_steps.empty(); }));
        EXPECT_EQ(manager->m_pList->GetItemCount(), 25);
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* editor = dynamic_cast<CAddThemeDlg*>(&d);
            if (!editor)
                return wxID_CANCEL;
            Present(*editor);
            return Save(*editor);
        });
        SelectRow(*manager, "Deep Ocean");
        EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_COPY),
                               [manager] { return manager->m_pList->GetItemCount() == 26; }));
        EXPECT_TRUE(wxDirExists(folder + "/Copy of Deep Ocean"));
        // Every name is shown whole: the column is as wide as its longest
        // name with the picture (45 pixels wide).
        {
            // The device context is for short use, so it lives only in this block. It gets the
            // list's own font, as another font would give other widths.
            wxClientDC measure(manager->m_pList);
            measure.SetFont(manager->m_pList->GetFont());
            int longest = 0;
            for (long i = 0; i < manager->m_pList->GetItemCount(); ++i)
                longest = std::max(longest, measure.GetTextExtent(manager->m_pList->GetItemText(i)).x);
            // If the longest name is 120 pixels wide, the column needs at least 165.
            EXPECT_GE(manager->m_pList->GetColumnWidth(0), longest + 45);
        }

        // Import npm's redmond: its colours in the editor; the shipped folder
        // of that name is overwritten only after the question.
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* chooser = dynamic_cast<wxFileDialog*>(&d);
            EXPECT_NE(chooser, nullptr);
            if (!chooser)
                return wxID_CANCEL;
            // The path is joined at compile time from the source folder and the package's place in
            // it, so the npm package has to be installed there.
            const wxString path = BRISEL_SOURCE_DIR "/node_modules/jquery-ui/themes/redmond/jquery.ui.theme.css";
            chooser->SetPath(path);
            // The toolkit's chooser takes the path a moment later.
            WaitFor([chooser, path] { return chooser->GetPath() == path; });
            return wxID_OK;
        });
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* editor = dynamic_cast<CAddThemeDlg*>(&d);
            if (!editor)
                return wxID_CANCEL;
            Present(*editor);
            EXPECT_EQ(editor->m_Theme.m_strName, "redmond");
            EXPECT_EQ(editor->m_Theme.m_clrBackground[CTheme::Header], wxColour(0x5c, 0x9c, 0xcc));
            EXPECT_EQ(editor->m_Theme.m_clrBorder[CTheme::Content], wxColour(0xa6, 0xc9, 0xe2));
            testutil::SaveScreenshot(editor, "themes", "editor-imported-redmond");
            return Save(*editor);
        });
        // Third of the three steps queued for one click: the file chooser, the editor with the
        // imported colours, and the question about the folder that already exists. The order must
        // match the order of the dialogs.
        m_steps.push_back([&](wxDialog& d) -> int {
            EXPECT_EQ(d.GetTitle(), "Save Theme");
            return wxID_YES;
        });
        // Read before the click, since the import replaces this file. The later checks want both a
        // changed text and the imported header colour in it.
        const wxString redmondBefore = FileText(folder + "/redmond/jquery.ui.theme.css");
        EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_IMPORT),
                               [manager] { return manager->m_pList->GetItemCount() == 27; }));
        EXPECT_NE(FileText(folder + "/redmond/jquery.ui.theme.css"), redmondBefore);
        EXPECT_NE(FileText(folder + "/redmond/jquery.ui.theme.css").Find("background-color: #5C9CCC"), wxNOT_FOUND);

        // Remove with the folder.
        m_steps.push_back([&](wxDialog& d) -> int {
            EXPECT_EQ(d.GetTitle(), "Delete Theme");
            // No is the default: Enter keeps the files.
            if (auto* box = dynamic_cast<wxMessageDialog*>(&d))
            {
                EXPECT_TRUE(box->GetMessageDialogStyle() & wxNO_DEFAULT);
            }
            return wxID_YES;
        });
        SelectRow(*manager, "Copy of Deep Ocean");
        // The step queued above answers Yes, so the folder goes along with the row.
        EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_REMOVE),
                               [manager] { return manager->m_pList->GetItemCount() == 26; }));
        EXPECT_FALSE(wxFileName::Exists(folder + "/Copy of Deep Ocean", wxFILE_EXISTS_ANY));
        EXPECT_FALSE(Listed("Copy of Deep Ocean"));
        // The other theme's folder name is contained in the removed one, and it has to survive.
        EXPECT_TRUE(wxDirExists(folder + "/Deep Ocean"));

        // Removing the template's entry keeps the template's folder and asks nothing.
        SelectRow(*manager, "ui-lightness");
        // No step is queued here. If the program did ask, the fixture's lambda would report "no
        // answer" and cancel.
        EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_REMOVE),
                               [manager] { return manager->m_pList->GetItemCount() == 25; }));
        // The editor builds new themes from this folder, so losing it would stop every later save;
        // the next test shows that case.
        EXPECT_TRUE(wxFileName::FileExists(themewriter::TemplateFolder() + "/jquery.ui.theme.css"));
        EXPECT_TRUE(m_steps.empty());
        testutil::SaveScreenshot(manager, "themes", "manager-after");
        manager->Hide();
        return wxID_OK;
    });
    ASSERT_TRUE(Command(ID_TOOLS_THEME_MANAGER));
    // A step left over would mean that an expected dialog never came up.
    EXPECT_TRUE(m_steps.empty());
    const auto names = ListedNames();
    EXPECT_EQ(names.size(), 25u);
}

TEST_F(ThemeManagerWindow, RefusedNamesAndAMissingTemplateKeepTheEditorOpen)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    // A list file with names that cannot be folders: said, and left out.
    const wxString list = "<themes><theme name=\"..\"/><theme name=\"a/b\"/><theme name=\"good\"/></themes>";
    const std::string bytes = list.utf8_string();
    // Written before the command, because the manager reads the list when it opens.
    ASSERT_TRUE(testutil::WriteFileBytes(themes::UserListPath(), std::vector<unsigned char>(bytes.begin(), bytes.end())));
    // The message about the names comes before the manager is shown, so its step is queued first.
    m_steps.push_back([&](wxDialog& message) -> int {
        auto* box = dynamic_cast<wxMessageDialogBase*>(&message);
        EXPECT_NE(box, nullptr);
        if (box)
        {
            // The two are ".." and "a/b". Only "good" remains, which gives the single row checked
            // in the next step.
            EXPECT_NE(box->GetMessage().Find("2 themes of the list are left out"), wxNOT_FOUND) << box->GetMessage();
        }
        return wxID_OK;
    });
    m_steps.push_back([&](wxDialog& dialog) -> int {
        auto* manager = dynamic_cast<CThemeManagerDlg*>(&dialog);
        if (!manager)
            return wxID_CANCEL;
        Present(*manager);
        EXPECT_EQ(manager->m_pList->GetItemCount(), 1);
        m_steps.push_back([&](wxDialog& d) -> int {
            auto* editor = dynamic_cast<CAddThemeDlg*>(&d);
            if (!editor)
                return wxID_CANCEL;
            Present(*editor);
            // An empty name, a name leading to the parent folder, a name with a separator, and the
            // name of the template's own folder. Each has to be refused by itself, with the same
            // editor still open.
            for (const char* name : {"", "..", "a/b", "ui-lightness"})
            {
                editor->m_pPropertyGrid->ChangePropertyValue("Name", name);
                m_steps.push_back([](wxDialog& message) -> int {
                    EXPECT_EQ(message.GetTitle(), "Save Theme");
                    return wxID_OK;
                });
                // One click and then a wait for the queue: the message is expected once, and a
                // repeated click would bring up another with no step for it.
                Click(editor->FindWindow(wxID_OK));
                EXPECT_TRUE(WaitFor([this] { return m_steps.empty(); })) << name;
                EXPECT_TRUE(editor->IsShown()) << name;
                EXPECT_FALSE(editor->m_strLastError.empty());
            }
            // The template gone: the message, and the editor stays open.
            wxFileName::Rmdir(themewriter::TemplateFolder(), wxPATH_RMDIR_RECURSIVE);
            // A name without any fault, so that only the removed template folder can stop this
            // save. Removing the folder comes last because no theme can be saved after it.
            editor->m_pPropertyGrid->ChangePropertyValue("Name", "Fine");
            m_steps.push_back([](wxDialog& message) -> int {
                EXPECT_EQ(message.GetTitle(), "Warning");
                return wxID_OK;
            });
            Click(editor->FindWindow(wxID_OK));
            EXPECT_TRUE(WaitFor([this] { return m_steps.empty(); }));
            EXPECT_TRUE(editor->IsShown());
            // The reason names the folder that could not be read, not merely that the save failed.
            EXPECT_NE(editor->m_strLastError.Find("ui-lightness"), wxNOT_FOUND);
            testutil::SaveScreenshot(editor, "themes", "editor-refused");
            editor->Hide();
            return wxID_CANCEL;
        });
        Click(manager->FindWindow(CThemeManagerDlg::ID_ADD));
        // A longer limit than elsewhere, as five attempts to save happen in the editor before the
        // manager gets control back.
        EXPECT_TRUE(WaitFor([this] { return m_steps.empty(); }, 20000));
        EXPECT_EQ(manager->m_pList->GetItemCount(), 1);
        manager->Hide();
        return wxID_CANCEL;
    });
    ASSERT_TRUE(Command(ID_TOOLS_THEME_MANAGER));
    // Nothing was recorded and nothing written.
    EXPECT_EQ(FileText(themes::UserListPath()), list);
    EXPECT_FALSE(wxDirExists(themes::GetThemeFolder("Fine")));
    // Creating a folder for "a/b" would have made "a" on the way, so this shows that no part of
    // that path was created.
    EXPECT_FALSE(wxDirExists(themes::GetThemeFolder("a")));
}

// A shipped theme the user removed stays removed: the next start reads the
// setting that names it and copies it back neither with its files nor
// without; the page's theme choices and the manager's list agree, also for
// a theme removed without its files.
TEST_F(ThemeManagerWindow, ARemovedShippedThemeStaysRemovedAtTheNextStart)
{
    // The settings are shared by the whole program. Clearing the list in a destructor also covers
    // a test that an ASSERT ends early; otherwise the next test would start without these themes.
    struct CRemovedGuard
    {
        ~CRemovedGuard() { GetAppSettings().m_strRemovedThemes.clear(); }
    } guard;
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const wxString folder = themes::GetThemesFolder();
    // The list and the page's choices may be in different orders, so copies are sorted and then
    // compared. The parameter is taken by value, which leaves the caller's vector as it is.
    auto sorted = [](std::vector<wxString> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    auto offered = [] {
        const wxArrayString names = CBriselApp::GetThemeNames();
        return std::vector<wxString>(names.begin(), names.end());
    };
    // Checked before anything is removed, so a later difference is due to the removal.
    ASSERT_EQ(sorted(ListedNames()), sorted(offered()));

    const struct
    {
        const char* name;
        int answer; // to "Delete Theme": also remove the files?
    } cases[] = {{"cupertino", wxID_YES}, {"redmond", wxID_NO}};
    // Carried from one case to the next, as the removals add up: the first manager shows 24 rows
    // and leaves 23, the second shows 23 and leaves 22.
    int rows = 24;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wxDirExists(folder + "/" + c.name));
        ASSERT_TRUE(Listed(c.name));
        // The step holds c and rows by reference. That is enough, because Command below runs it
        // within the same round of the loop.
        m_steps.push_back([&](wxDialog& dialog) -> int {
            auto* manager = dynamic_cast<CThemeManagerDlg*>(&dialog);
            EXPECT_NE(manager, nullptr);
            if (!manager)
                return wxID_CANCEL;
            Present(*manager);
            EXPECT_EQ(manager->m_pList->GetItemCount(), rows);
            m_steps.push_back([&](wxDialog& d) -> int {
                EXPECT_EQ(d.GetTitle(), "Delete Theme");
                return c.answer;
            });
            SelectRow(*manager, c.name);
            EXPECT_TRUE(ClickUntil(manager->FindWindow(CThemeManagerDlg::ID_REMOVE),
                                   [&] { return manager->m_pList->GetItemCount() == rows - 1; }));
            manager->Hide();
            return wxID_OK;
        });
        ASSERT_TRUE(Command(ID_TOOLS_THEME_MANAGER));
        EXPECT_TRUE(m_steps.empty());
        // Lowered only after the command, because the step above reads it through its reference.
        --rows;
        // The folder must be there exactly when the answer was not Yes: gone for "cupertino", kept
        // for "redmond".
        EXPECT_EQ(wxDirExists(folder + "/" + c.name), c.answer != wxID_YES);

        // The next start: the settings read again, the shipped themes copied.
        CAppSettings reloaded;
        {
            // A new store and a new settings object read what was saved, so the name is found only
            // if the removal was written out and not merely kept in memory.
            CConfigStore store;
            reloaded.Load(store, CBriselApp::GetUserDataFolder());
        }
        // The names stand in one string, parted by bars, with a backslash as the escape character.
        // Splitting it first means that a whole name is looked for and not a piece of a longer
        // one.
        EXPECT_NE(wxSplit(reloaded.m_strRemovedThemes, '|', '\\').Index(c.name), wxNOT_FOUND)
            << reloaded.m_strRemovedThemes;
        // The value read back is put into the live settings before the copy, since CopyThemes must
        // know the removed themes to leave them out.
        GetAppSettings().m_strRemovedThemes = reloaded.m_strRemovedThemes;
        CBriselApp::CopyThemes();
        // The same comparison as before the copy. For "redmond" the folder is still on disk, so
        // the checks that follow matter most: having the files must not bring the theme back into
        // the list or the page's choices.
        EXPECT_EQ(wxDirExists(folder + "/" + c.name), c.answer != wxID_YES) << "not copied back";
        EXPECT_FALSE(Listed(c.name));
        EXPECT_EQ(CBriselApp::GetThemeNames().Index(c.name), wxNOT_FOUND) << "not offered for a page";
        EXPECT_EQ(sorted(ListedNames()), sorted(offered()));
    }
    EXPECT_TRUE(wxDirExists(folder + "/sunny")) << "the other shipped themes stay";
}
