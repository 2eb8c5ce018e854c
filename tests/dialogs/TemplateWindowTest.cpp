// The template and import commands driven as a new user does, on the real
// main window: each dialog shown, clicked and answered through the dialog
// seam, the project checked after each step. Screenshots of the dialogs go
// to the artifacts folder "templates".
#include "tests/walks/MainFrameTestSite.h"

#include "tests/html/ImportTestHelpers.h"

#include "canvas/BriselView.h"
#include "common/LoopbackHttpServer.h"
#include "controls/ThumbnailCtrl.h"
#include "dialogs/SaveAsTemplateDlg.h"
#include "dialogs/SelectTemplateDlg.h"
#include "dialogs/SelectTemplateForPageDlg.h"
#include "commands/CommandIds.h"
#include "frame/PageCommands.h"
#include "app/BrowserLauncher.h"
#include "model/TemplateLibrary.h"

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace
{
// A scope guard initialised with the document manager. Its destructor also runs when a failed
// ASSERT returns from the test body early, so no project stays open for the fixture's tear-down.
struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        // Closing asks a modified document whether to save, even when the close is forced, so the
        // flag is cleared first. The tests declare this guard before the locals that their
        // m_answer lambdas capture by reference. It is therefore destroyed after those locals, and
        // a question at this point would reach a lambda whose captures are gone.
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

// Takes the launcher's place for as long as the object lives: a request to open a document is
// recorded and reported as done, and nothing is started on the desktop.
class CRecordingLauncher : public CBrowserLauncher
{
public:
    CRecordingLauncher() { CBrowserLauncher::Install(this); }
    // Installs no launcher rather than the one that was there before, so two recorders must not
    // overlap: the end of the inner one would also switch off the outer one.
    ~CRecordingLauncher() override { CBrowserLauncher::Install(nullptr); }
    bool OpenDocument(const wxString& path) override
    {
        m_opened.push_back(path);
        return true;
    }
    std::vector<wxString> m_opened;
};

// Shows a dialog the seam would have run modally, long enough for its
// picture.
void Shoot(wxDialog& dialog, const wxString& name)
{
    dialog.Show();
    // Handling one event can queue another, such as a layout followed by a repaint. Several rounds
    // let these settle before the picture is taken.
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
    testutil::SaveScreenshot(&dialog, "templates", name);
}

// A left click in the middle of a thumbnail.
void ClickThumbnail(wxThumbnailCtrl* grid, int index)
{
    wxRect rect;
    // A failed ASSERT in a void helper leaves the helper and not the test. After an index without
    // a rectangle the test goes on with nothing clicked, and its later checks fail as well.
    ASSERT_TRUE(grid->GetItemRect(index, rect));
    // The press and the release go straight to the grid's event handler, so the real pointer is
    // not moved and the grid need not be visible on the screen. That is why the tests can click in
    // a chooser they never show.
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        // The middle in the grid's own coordinates: a rectangle at x 10 with width 100 gives 60.
        click.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        click.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(click);
    }
}

// Keeps the order in which GetAllPages fills the vector. The tests compare whole arrays, so a page
// in the wrong place fails them just as a wrong name does.
wxArrayString PageNames(CMainFrame* frame)
{
    std::vector<CBriselPageItem*> pages;
    frame->GetPageCommands().GetAllPages(pages);
    wxArrayString names;
    for (CBriselPageItem* item : pages)
        names.Add(item->m_strName);
    return names;
}

// Gives each test a user data folder of its own below m_home, a document manager that knows the
// project type, and a library holding one template. Tests answer dialogs by assigning m_answer
// before they send a command. A dialog opened while another is being answered calls the same
// lambda again.
class TemplateWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        // The folder is a setting shared by the whole program, so the old value is kept for
        // TearDown. The change has to come before the library's folder is asked for below, or the
        // template would be written outside the test's home.
        m_previousUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        // The constructor registers the template with the manager, which then owns and deletes it,
        // so no pointer is kept here.
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        // With a limit of one, creating a project first closes the one that is open. If that close
        // is refused, CreateDocument gives null.
        m_manager->SetMaxDocsOpen(1);
        // A template in the library: "Harbour" with the pages "index" and
        // "contact", the second with a text.
        CBriselUi* ui = CBriselUi::Get();
        // The constructor of the document has to run with no user interface installed, because
        // m_bOffScreen can be set only once the object exists. The interface is put back right
        // after construction, before anything that can fail and leave SetUp early.
        CBriselUi::Install(nullptr);
        CBriselDoc source;
        CBriselUi::Install(ui);
        source.m_bOffScreen = true;
        source.SetTitle("Harbour.brst");
        // The order counts: tests expect "index" before "contact" and click thumbnail 1 to get
        // "contact".
        for (const char* name : {"index", "contact"})
        {
            wxString page = name;
            source.AddPage(page, -1);
        }
        wxString error;
        m_template = wxFileName(CTemplateLibrary::GetFolder(), "Harbour.brst").GetFullPath();
        // A fatal failure in SetUp makes the framework skip the test body, so tests may rely on
        // the file m_template being there.
        ASSERT_TRUE(source.SaveAsTemplate(m_template, error)) << error;
    }
    void TearDown() override
    {
        // The base class is taken down while the test's own folder is still set. The earlier
        // folder comes back only afterwards, so nothing done during the tear-down reaches it.
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_previousUserData);
    }
    // With wxDOC_NEW the manager asks for no file. The result is null when no document was made or
    // it has another type, so callers assert on it before use.
    CBriselDoc* NewProject()
    {
        auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        FlushIdle();
        return doc;
    }
    wxString m_previousUserData;
    wxString m_template;
};
} // namespace

namespace
{
// The texts a dialog shows, in the order of its windows.
wxString ShownTexts(wxWindow& window)
{
    // Goes depth first and joins the labels without a separator: a label "a" followed by a panel
    // holding the label "b" gives "ab". Other controls add no text of their own, but their
    // children are searched.
    wxString texts;
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            texts += label->GetLabel();
        else
            texts += ShownTexts(*child);
    }
    return texts;
}
} // namespace

// One lambda answers the three kinds of dialog this command leads to and tells them apart by type.
// What it sees is stored in locals and mostly checked after the command returns, where a failed
// ASSERT can end the test; that is not possible inside a lambda that returns a value.
TEST_F(TemplateWindow, NewSiteFromTheChooserAfterInstallingAZip)
{
    OpenFrame();
    CCloseProjects close{m_manager};
    CRecordingLauncher launcher;
    const wxString zip = m_home.File("more.zip");
    {
        // The inner scope ends both streams, the zip stream before the file below it, so the
        // archive is complete on disk when the chooser reads it.
        wxFileOutputStream file(zip);
        wxZipOutputStream out(file);
        // The entry lies in a folder inside the archive, so the install has to find templates
        // below the top level. Its bytes are those of "Harbour", which makes "Garden" a valid
        // template with the same two pages.
        out.PutNextEntry("site/Garden.brst");
        const std::vector<unsigned char> bytes = testutil::FileBytes(m_template);
        out.Write(bytes.data(), bytes.size());
        out.Close();
    }
    std::vector<wxString> messages;
    // A count no grid can have, so the check for 2 fails if the chooser never came up.
    int chooserThumbnails = -1;
    // The name is given without an extension and its folder contains a point. Code that looked for
    // the last point in the whole path would take "sites/shop" for an extension and add none.
    const wxString project = m_home.File("my.sites/shop");
    wxFileName::Mkdir(m_home.File("my.sites"), 0777);
    wxString saveTitle, saveTypes;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<CSelectTemplateDlg*>(&dialog))
        {
            EXPECT_EQ(chooser->GetTitle(), "Template Chooser");
            EXPECT_FALSE(chooser->GetChooseButton()->IsEnabled());
            Shoot(*chooser, "chooser-1-opened");
            // The success message opens while this call is still running, so the lambda is entered
            // a second time and the message branch below answers it.
            chooser->InstallTemplate(zip);
            chooserThumbnails = chooser->GetGrid()->GetCount();
            // Sends the menu command for opening the library's folder. The path ends up in the
            // recording launcher and is compared after the command.
            wxCommandEvent open(wxEVT_MENU, wxID_OPEN);
            chooser->ProcessWindowEvent(open);
            ClickThumbnail(chooser->GetGrid(), 1);
            EXPECT_TRUE(chooser->GetChooseButton()->IsEnabled());
            Shoot(*chooser, "chooser-2-installed-and-chosen");
            // Shoot left the dialog visible and no modal loop is there to end it, so it is hidden
            // by hand. The id returned here is what the program sees as the dialog's result.
            chooser->Hide();
            return wxID_OK;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        if (auto* file = dynamic_cast<wxFileDialog*>(&dialog))
        {
            saveTitle = file->GetMessage();
            saveTypes = file->GetWildcard();
            testutil::AnswerFileDialog(file, project);
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
    FlushIdle();
    EXPECT_EQ(saveTitle, "Save Web Site As");
    EXPECT_EQ(saveTypes, "Brisel Files (*.brs)|*.brs");
    // Fatal, because the next line reads messages[0].
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith("Succesfully installed")) << messages[0];
    EXPECT_EQ(chooserThumbnails, 2);
    EXPECT_EQ(launcher.m_opened, std::vector<wxString>{CTemplateLibrary::GetFolder()});
    EXPECT_TRUE(wxFileName::FileExists(wxFileName(CTemplateLibrary::GetFolder(), "Harbour.jpg").GetFullPath()))
        << "the chooser drew and kept the template's picture";
    // The second thumbnail is "Harbour" (sorted after "Garden"); the project
    // file got its extension although its folder has a point.
    EXPECT_TRUE(wxFileName::FileExists(project + ".brs"));
    ASSERT_NE(m_frame->GetDocument(), nullptr);
    // The array copies two strings from a temporary vector, which lives until the end of the whole
    // expression.
    EXPECT_EQ(PageNames(m_frame), wxArrayString(2, std::vector<wxString>{"index", "contact"}.data()));
    Screenshot("templates-new-site");
    // The new site is the file just written: its name in the title, nothing
    // to save, and a save after an edit writes it without asking.
    CBriselDoc* made = m_frame->GetDocument();
    EXPECT_FALSE(made->IsModified());
    EXPECT_NE(m_frame->GetLabel().Find(wxFileName(project + ".brs").GetFullName()), wxNOT_FOUND) << m_frame->GetLabel();
    EXPECT_EQ(made->GetFilename(), project + ".brs");
    made->Modify(true);
    // The lambda above would quietly answer a file dialog and the save would still succeed.
    // Counting the dialogs is what shows that none came up.
    const int dialogsBeforeSave = m_dialogsShown;
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    EXPECT_EQ(m_dialogsShown, dialogsBeforeSave) << m_lastDialogTitle;
    EXPECT_FALSE(made->IsModified());

    // Cancel makes nothing.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    CBriselDoc* before = m_frame->GetDocument();
    ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
    EXPECT_EQ(m_frame->GetDocument(), before);
}

// Deleting a template from the chooser asks first, with No as the default
// answer so that Enter keeps it; No keeps it, Yes deletes it.
TEST_F(TemplateWindow, DeletingATemplateAsksWithNoAsTheDefault)
{
    OpenFrame();
    CCloseProjects close{m_manager};
    CRecordingLauncher launcher;
    const wxString zip = m_home.File("more.zip");
    {
        wxFileOutputStream file(zip);
        wxZipOutputStream out(file);
        out.PutNextEntry("site/Garden.brst");
        const std::vector<unsigned char> bytes = testutil::FileBytes(m_template);
        out.Write(bytes.data(), bytes.size());
        out.Close();
    }
    std::vector<long> styles;
    std::vector<int> counts;
    // Shared by the two branches of the lambda: the chooser branch sets it before it sends the
    // delete command, and the nested call for the question returns it.
    int reply = wxID_NO;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<CSelectTemplateDlg*>(&dialog))
        {
            chooser->InstallTemplate(zip);
            counts.push_back(chooser->GetGrid()->GetCount());
            // The counts collected are 2 after the install, 2 after No and 1 after Yes. The
            // thumbnail is clicked anew in each round, so the second delete does not depend on a
            // selection surviving the first.
            for (int answer : {wxID_NO, wxID_YES})
            {
                reply = answer;
                ClickThumbnail(chooser->GetGrid(), 0);
                wxCommandEvent remove(wxEVT_MENU, wxID_DELETE);
                chooser->ProcessWindowEvent(remove);
                counts.push_back(chooser->GetGrid()->GetCount());
            }
            chooser->Hide();
            return wxID_CANCEL;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            // The message about the installed archive comes through here too. Without this test
            // its style would be recorded as well and the check for two styles would fail.
            if (box->GetTitle() != "Confirm Delete")
                return wxID_OK;
            styles.push_back(box->GetMessageDialogStyle());
            return reply;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
    FlushIdle();
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 1}));
    // One entry for each delete command. An empty list would let the loop below pass without
    // checking anything.
    ASSERT_EQ(styles.size(), 2u);
    for (long style : styles)
    {
        EXPECT_TRUE(style & wxYES_NO);
        EXPECT_TRUE(style & wxNO_DEFAULT);
    }
}

TEST_F(TemplateWindow, PageFromTemplateAndSaveAsTemplateOverAnExistingOne)
{
    OpenFrame();
    CCloseProjects close{m_manager};
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    // Cleared so that the modified flag seen after the command can come only from the added page.
    doc->Modify(false);
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* pages = dynamic_cast<CSelectTemplateForPageDlg*>(&dialog))
        {
            EXPECT_EQ(pages->GetTemplateList()->GetCount(), 1u);
            EXPECT_EQ(pages->GetGrid()->GetCount(), 2);
            EXPECT_TRUE(pages->GetOkButton()->IsEnabled()) << "the first page is chosen at first";
            Shoot(*pages, "page-from-template");
            ClickThumbnail(pages->GetGrid(), 1);
            pages->Hide();
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_PAGE_FROM_TEMPLATE));
    FlushIdle();
    // The new project's own "index" followed by the page taken from the template. Had the
    // preselected first page been used in spite of the click, "contact" would not be here.
    EXPECT_EQ(PageNames(m_frame), wxArrayString(2, std::vector<wxString>{"index", "contact"}.data()));
    EXPECT_EQ(m_frame->GetPageItem()->m_strName, "contact");
    EXPECT_TRUE(doc->IsModified());

    // Saved as the template "Harbour": the question comes, No keeps the
    // dialog open, Yes replaces the template and its stale picture.
    const wxString picture = CTemplateLibrary::GetPicturePath(m_template);
    // Later only the presence of this file is checked, so any content will do.
    testutil::WriteFileBytes(picture, {1, 2, 3});
    // The title marks this project's page, so the template read back later can be told from the
    // one SetUp wrote under the same name.
    doc->m_arrPageItems[0]->m_Page.m_strTitle = "Saved from the window";
    std::vector<wxString> questions;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* save = dynamic_cast<CSaveAsTemplateDlg*>(&dialog))
        {
            EXPECT_EQ(save->GetTitle(), "Save as Template");
            save->GetTemplateList()->SetSelection(0);
            // SetSelection changes the list without sending an event. The dialog fills in the name
            // field when it hears of a selection, so the event a user's click would cause is sent
            // by hand.
            wxCommandEvent pick(wxEVT_LISTBOX, CSaveAsTemplateDlg::ID_TEMPLATES);
            pick.SetInt(0);
            save->ProcessWindowEvent(pick);
            EXPECT_EQ(save->GetNameField()->GetValue(), "Harbour");
            Shoot(*save, "save-as-template");
            EXPECT_FALSE(save->Accept()) << "No keeps the dialog";
            EXPECT_EQ(save->GetNameField()->GetValue(), "Harbour");
            // A name that would lead out of the library's folder. It is refused with a message,
            // and that message takes the second place in questions.
            save->GetNameField()->SetValue("../escape");
            EXPECT_FALSE(save->Accept());
            save->GetNameField()->SetValue("Harbour");
            const bool accepted = save->Accept();
            save->Hide();
            return accepted ? wxID_OK : wxID_CANCEL;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            questions.push_back(box->GetMessage());
            // The size is read after the push. The first question, about overwriting, gets No; the
            // second box, about the refused name, and the third, about overwriting again, get Yes.
            // The last Accept therefore succeeds.
            return questions.size() == 1 ? wxID_NO : wxID_YES;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS_TEMPLATE));
    // Two overwrite questions with the message on "../escape" between them. Fatal, as questions[0]
    // is read next.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0],
              "A template with the name 'Harbour' already exists.\nAre you sure you want to overwrite this template?");
    {
        // The same order as in SetUp: no interface during construction, then the interface back,
        // then the off-screen flag.
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc saved;
        CBriselUi::Install(ui);
        saved.m_bOffScreen = true;
        saved.SetTitle("probe.brst");
        ASSERT_TRUE(saved.LoadFromTemplate(m_template));
        EXPECT_EQ(saved.m_arrPageItems[0]->m_Page.m_strTitle, "Saved from the window");
    }
    // A picture left behind would go on showing the template as it was before it was replaced.
    EXPECT_FALSE(wxFileName::FileExists(picture));
    // The place "../escape" would reach from a library folder lying directly in the user folder.
    EXPECT_FALSE(wxFileName::Exists(m_home.File("user/escape.brst")));

    // A category the user adds as "DEFAULT" is the default category: no
    // folder is made, the first entry is chosen, and saving "Harbour" there
    // asks before it replaces the default category's "Harbour".
    questions.clear();
    // Another new title, so that reading the template back tells this save from the one before it.
    doc->m_arrPageItems[0]->m_Page.m_strTitle = "Saved into DEFAULT";
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* ask = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            ask->SetValue("DEFAULT");
            return wxID_OK;
        }
        if (auto* save = dynamic_cast<CSaveAsTemplateDlg*>(&dialog))
        {
            // The button's command opens the text entry dialog, which the first branch of this
            // same lambda answers before ProcessWindowEvent returns.
            wxCommandEvent add(wxEVT_BUTTON, CSaveAsTemplateDlg::ID_ADD_CATEGORY);
            save->ProcessWindowEvent(add);
            auto* categories = save->GetCategoryList();
            EXPECT_EQ(categories->GetCount(), 1u);
            EXPECT_EQ(categories->GetSelection(), 0);
            save->GetNameField()->SetValue("Harbour");
            const bool accepted = save->Accept();
            save->Hide();
            return accepted ? wxID_OK : wxID_CANCEL;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            questions.push_back(box->GetMessage());
            return wxID_YES;
        }
        return wxID_CANCEL;
    };
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS_TEMPLATE));
    // Exactly one box: the overwrite question. A category taken as new would hold no "Harbour" and
    // ask nothing.
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(wxFileName::Exists(CTemplateLibrary::GetFolder() + "/DEFAULT"));
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc saved;
        CBriselUi::Install(ui);
        saved.m_bOffScreen = true;
        saved.SetTitle("probe.brst");
        ASSERT_TRUE(saved.LoadFromTemplate(m_template));
        EXPECT_EQ(saved.m_arrPageItems[0]->m_Page.m_strTitle, "Saved into DEFAULT");
    }
}

TEST_F(TemplateWindow, ImportsALocalFileAndAnAddress)
{
    OpenFrame();
    CCloseProjects close{m_manager};
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    // The pages come from a server inside the test, so no outside network is needed. It has to
    // live until the last import, because the lambdas ask it for its address.
    testutil::CLoopbackHttpServer server;
    server.Set("/news.html", "text/html",
               "<html><head><title>News</title></head><body><h1>Today</h1><p>Quiet.</p></body></html>");
    std::vector<wxString> errors;
    // What each dialog asks, in the program's words.
    std::vector<wxString> asked;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* file = dynamic_cast<wxFileDialog*>(&dialog))
        {
            // Message and file types are joined by a bar into one entry, so a single comparison at
            // the end checks the texts and the order of the dialogs.
            asked.push_back(file->GetMessage() + "|" + file->GetWildcard());
            testutil::AnswerFileDialog(file, importtest::Fixture("positioned.html"));
            return wxID_OK;
        }
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            asked.push_back(prompt->GetTitle() + "|" + ShownTexts(*prompt));
            prompt->SetValue(server.Url("/news.html"));
            return wxID_OK;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
            errors.push_back(box->GetMessage());
        return wxID_OK;
    };
    ASSERT_TRUE(Command(ID_IMPORT_HTML));
    FlushIdle();
    // The new project's own page and the imported one. Each import adds a page and makes it the
    // current one, which is why GetPageItem gives the page just imported.
    ASSERT_EQ(PageNames(m_frame).size(), 2u);
    CBriselPageItem* imported = m_frame->GetPageItem();
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->m_Page.m_strTitle, "Order form");
    EXPECT_EQ(imported->m_Page.m_arrObjects.size(), 14u);
    Screenshot("templates-imported-file");
    testutil::SaveScreenshot(m_frame, "templates", "imported-file");

    ASSERT_TRUE(Command(ID_IMPORT_PAGE));
    FlushIdle();
    ASSERT_EQ(PageNames(m_frame).size(), 3u);
    EXPECT_EQ(m_frame->GetPageItem()->m_Page.m_strTitle, "News");
    // One object for the heading and one for the paragraph of "/news.html".
    EXPECT_EQ(m_frame->GetPageItem()->m_Page.m_arrObjects.size(), 2u);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(doc->IsModified());
    testutil::SaveScreenshot(m_frame, "templates", "imported-address");
    EXPECT_EQ(asked, (std::vector<wxString>{
                         "Import HTML|HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*",
                         "Import HTML|Please enter the URL of the page you want to import"}));

    // A page the parser finds nothing in still becomes a page, with the
    // message.
    server.Set("/empty.html", "text/html", "<p>no html element</p>");
    // Assigned anew without recording into asked, which has been compared already. Errors go into
    // the same vector, which was checked to be empty, so the one message at the end belongs to
    // this import.
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            prompt->SetValue(server.Url("/empty.html"));
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
            errors.push_back(box->GetMessage());
        return wxID_OK;
    };
    ASSERT_TRUE(Command(ID_IMPORT_PAGE));
    EXPECT_EQ(PageNames(m_frame).size(), 4u);
    EXPECT_EQ(errors, std::vector<wxString>{"We're sorry, the parser does not understand the HTML of this page."});
}

// A name Save as Template cannot take is refused with the reason, and the
// dialog stays open for another.
TEST_F(TemplateWindow, ARefusedTemplateNameSaysWhy)
{
    OpenFrame();
    CCloseProjects close{m_manager};
    ASSERT_NE(NewProject(), nullptr);
    // Each name stands with the full message it must cause. The last name holds a real tab, and
    // the message repeats it unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", "\"\" cannot be used as the name of a template: the name is empty."},
        {". .", "\". .\" cannot be used as the name of a template: a name of points and blanks only names no file."},
        {".hidden", "\".hidden\" cannot be used as the name of a template: a name that begins with a point makes a "
                    "hidden file, which is never listed."},
        {"a/b", "\"a/b\" cannot be used as the name of a template: a name may not hold the character \"/\"."},
        {"tab\there", "\"tab\there\" cannot be used as the name of a template: a name may not hold control "
                      "characters."},
    };
    std::vector<wxString> told;
    std::vector<bool> accepted;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* save = dynamic_cast<CSaveAsTemplateDlg*>(&dialog))
        {
            for (const auto& c : cases)
            {
                save->GetNameField()->SetValue(c.first);
                // Every refusal shows one message, so told, accepted and cases run in step: entry
                // 1 of each belongs to the name ". .".
                accepted.push_back(save->Accept());
            }
            // This dialog was never shown, so there is nothing to hide.
            return wxID_CANCEL;
        }
        if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
            told.push_back(box->GetMessage());
        return wxID_OK;
    };
    ASSERT_TRUE(Command(ID_FILE_SAVE_AS_TEMPLATE));
    // Fatal, because the loop uses the same index in all three lists. A name that was accepted, or
    // refused without a message, is caught here.
    ASSERT_EQ(told.size(), std::size(cases));
    for (size_t i = 0; i < told.size(); ++i)
    {
        EXPECT_EQ(told[i], cases[i].second);
        EXPECT_FALSE(accepted[i]) << cases[i].first;
    }
}
