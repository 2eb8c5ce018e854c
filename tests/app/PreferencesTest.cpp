// The three preferences pages and the browser list, driven as a user would:
// OK writes the configuration, Cancel writes nothing.
#include "AppTestHelpers.h"
#include "app/ui/BriselApplication.h"
#include "app/ConfigStore.h"
#include "app/ui/EditBrowserListDlg.h"
#include "app/ui/NoticeBar.h"
#include "app/ui/OptionsPage1.h"
#include "app/ui/OptionsPage4.h"
#include "app/ui/OptionsPage5.h"
#include "app/PreferenceValues.h"
#include "core/ModalDialog.h"
#include "app/BrowserLauncher.h"

#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

using apptest::CFreshUser;
using apptest::ReadText;
using apptest::WriteText;

namespace
{
// The sheet as the main window hosts it: a dialog with a notebook of the pages.
struct CSheet
{
    // The dialog comes first because members are built in order and book takes it as parent. It
    // also owns the notebook and deletes it, so nothing here frees book.
    wxDialog dialog{nullptr, wxID_ANY, "Preferences", wxDefaultPosition, wxSize(640, 620)};
    wxNotebook* book = new wxNotebook(&dialog, wxID_ANY);
    std::vector<COptionsPage*> pages;
    // Taken from the settings when the sheet is built, so a test that wants other starting values
    // has to change GetAppSettings() before it makes a CSheet.
    CPreferenceValues values = CPreferenceValues::FromSettings();

    CSheet()
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(book, 1, wxEXPAND);
        dialog.SetSizer(sizer);
        pages = CreatePreferencePages(book, values);
        dialog.Show();
        dialog.Layout();
        wxYield();
    }
    // OK: every page gives its values back, then they are applied.
    bool Ok()
    {
        for (COptionsPage* page : pages)
        {
            // A page that refuses ends the loop before ApplyPreferences, so the settings stay as
            // they were even if earlier pages have already changed values.
            if (!page->WriteValues(values))
                return false;
        }
        ApplyPreferences(values);
        return true;
    }
    void Screenshot(size_t page, const wxString& name)
    {
        book->SetSelection(page);
        dialog.Update();
        wxYield();
        testutil::SaveScreenshot(&dialog, "app", name);
    }
    // The search starts at one page because ids repeat between pages: 11136 is a check box on page
    // 0 and a choice on page 2, and 11118 is a different choice on each of them. A control of
    // another class gives null.
    template <class T> T* Find(int id, size_t page) { return wxDynamicCast(pages[page]->FindWindow(id), T); }
};

// Installs a runner that answers dialogs of one class and returns the runner it replaced, which
// the caller keeps to put back. A dialog of another class fails the test and is cancelled. The
// runner holds its own copy of answer, but whatever answer captured by reference must live as long
// as the runner stays installed.
template <class Dialog> ModalDialogRunner Answer(std::function<int(Dialog&)> answer)
{
    return SetModalDialogRunner([answer](wxDialog& dialog) {
        Dialog* typed = wxDynamicCast(&dialog, Dialog);
        if (!typed)
        {
            ADD_FAILURE() << "unexpected dialog " << dialog.GetTitle();
            return int(wxID_CANCEL);
        }
        return answer(*typed);
    });
}

// Puts the earlier runner back however the test ends, also when a failing ASSERT returns early.
// Declare it before the locals that a runner captures, and store in previous only the runner from
// before the test.
struct CRunnerGuard
{
    ModalDialogRunner previous;
    ~CRunnerGuard() { SetModalDialogRunner(previous); }
};

// While it lives, addresses that would go to the default browser are collected in opened and
// reported as delivered, so no browser starts.
class CRecordingLauncher : public CBrowserLauncher
{
public:
    CRecordingLauncher() { Install(this); }
    ~CRecordingLauncher() override { Install(nullptr); }
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        opened.push_back(address);
        return true;
    }
    std::vector<wxString> opened;
};
} // namespace

TEST(Preferences, CancelWritesNothingAndOkWritesEveryKey)
{
    CFreshUser user;
    {
        CSheet sheet;
        sheet.Find<wxSpinCtrl>(11114, 1)->SetValue(77);
        sheet.Find<wxCheckBox>(11119, 2)->SetValue(false);
        sheet.Screenshot(0, "preferences-html");
        sheet.Screenshot(1, "preferences-publish");
        sheet.Screenshot(2, "preferences-miscellaneous");
        // Cancel: the sheet goes away.
    }
    EXPECT_FALSE(wxFileExists(user.ConfigFile()));
    EXPECT_EQ(GetAppSettings().m_nPublishTimeout, 30);

    // A new sheet reads the settings again, so the 30 below shows that the 77 typed earlier got no
    // further than its control.
    CSheet sheet;
    EXPECT_EQ(sheet.Find<wxSpinCtrl>(11114, 1)->GetValue(), 30);
    sheet.Find<wxSpinCtrl>(11114, 1)->SetValue(77);
    sheet.Find<wxCheckBox>(11119, 2)->SetValue(false);
    sheet.Find<wxCheckBox>(11136, 0)->SetValue(false); // CSS3 gradients
    sheet.Find<wxChoice>(11116, 1)->SetSelection(1);   // entire web site
    ASSERT_TRUE(sheet.Ok());
    EXPECT_EQ(GetAppSettings().m_nPublishTimeout, 77);
    EXPECT_FALSE(GetAppSettings().m_bWebSafeFonts);

    // Memory goes back to the defaults first, so the values checked below can only have come from
    // the file.
    GetAppSettings() = CAppSettings();
    CBriselApp::LoadConfig();
    CBriselApp::LoadFileTypes();
    EXPECT_EQ(GetAppSettings().m_nPublishTimeout, 77);
    EXPECT_FALSE(GetAppSettings().m_bWebSafeFonts);
    EXPECT_FALSE(GetAppSettings().m_bUseCSS3Gradients);
    EXPECT_EQ(GetAppSettings().m_nPreviewScope, 1);
    EXPECT_EQ(GetAppSettings().m_arrFileTypes, CAppSettings::DefaultFileTypes());
    // The trailing "=" makes this a search for an assignment, so a key that only appears inside
    // another text does not count.
    const std::string text = ReadText(user.ConfigFile());
    for (const wxString& key : CAppSettings::GetPreferenceKeys())
        EXPECT_NE(text.find(key.utf8_string() + "="), std::string::npos) << key;
    EXPECT_NE(text.find("[FileTypes]"), std::string::npos);
}

TEST(Preferences, HtmlPageWebFonts)
{
    CFreshUser user;
    CRunnerGuard guard;
    CSheet sheet;
    // The cast relies on the order in which CreatePreferencePages returns the pages: index 0 is
    // COptionsPage1 and index 1 is COptionsPage4.
    auto* page = static_cast<COptionsPage1*>(sheet.pages[0]);
    // Mode 0 when no project is open: the list is greyed.
    EXPECT_FALSE(page->m_pWebFontList->IsEnabled());
    EXPECT_FALSE(page->m_pAddButton->IsEnabled());

    // A copy that claims an open project, handed straight to the page. ReadValues fills the
    // controls from it, the reverse of WriteValues, and mode 1 is what enables the list and its
    // buttons.
    CPreferenceValues values = sheet.values;
    values.hasProject = true;
    values.fontFaceMode = 1;
    values.webFonts.Add("Short|a.eot"); // fewer than five fields
    // The family name contains the field separator, so the record has to go through JoinRecord.
    // Joined by hand it would split into six fields and the path would land in the wrong column.
    values.webFonts.Add(JoinRecord(wxArrayString(5, std::vector<wxString>{"Pipe|Name", "c:\\x.eot", "", "", ""}.data())));
    page->ReadValues(values);
    EXPECT_TRUE(page->m_pWebFontList->IsEnabled());
    ASSERT_EQ(page->m_pWebFontList->GetItemCount(), 2);
    EXPECT_EQ(page->m_pWebFontList->GetItemText(1, 0), "Pipe|Name");
    EXPECT_EQ(page->m_pWebFontList->GetItemText(1, 1), "c:\\x.eot");

    guard.previous = Answer<CAddWebFontDlg>([](CAddWebFontDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Web Font");
        dialog.m_strFontFamily = "Open Sans";
        dialog.m_strWOFF = "/fonts/open sans.woff";
        return int(wxID_OK);
    });
    // The handlers are called directly with a blank event, so no button has to be pressed and no
    // event loop has to run.
    wxCommandEvent click;
    page->OnAddClick(click);
    SetModalDialogRunner(guard.previous);
    // Edit and Remove without a selection do nothing.
    page->OnEditClick(click);
    page->OnRemoveClick(click);
    // At this point there are three rows: Short, Pipe|Name and Open Sans. Removing row 0 leaves
    // two, which also shows that the calls without a selection removed nothing.
    page->m_pWebFontList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    page->OnRemoveClick(click);
    ASSERT_EQ(page->m_pWebFontList->GetItemCount(), 2);

    // Switching the mode away keeps the rows; OK stores them.
    wxChoice* mode = sheet.Find<wxChoice>(11118, 0);
    mode->SetSelection(2);
    // SetSelection sends no event, so the handler is called by hand with an event that carries the
    // same index as the control.
    wxCommandEvent selected(wxEVT_CHOICE, 11118);
    selected.SetInt(2);
    page->OnFontFaceModeSelected(selected);
    EXPECT_FALSE(page->m_pAddButton->IsEnabled());
    sheet.Screenshot(0, "preferences-html-web-fonts");
    CPreferenceValues out = values;
    ASSERT_TRUE(page->WriteValues(out));
    EXPECT_EQ(out.fontFaceMode, 2);
    ASSERT_EQ(out.webFonts.size(), 2u);
    EXPECT_EQ(SplitRecord(out.webFonts[0], 5)[0], "Pipe|Name");
    // WOFF is the last of the five fields, so the three empty ones between it and the family leave
    // four separators in a row.
    EXPECT_EQ(out.webFonts[1], "Open Sans||||/fonts/open sans.woff");
}

TEST(Preferences, PublishPageFileTypesAndLog)
{
    CFreshUser user;
    CRunnerGuard guard;
    CRecordingLauncher launcher;
    // Both changes come before the sheet is built, because it copies the settings at that moment.
    // Using the page name greys the prefix field.
    GetAppSettings().m_bUsePageName = true;
    GetAppSettings().m_arrFileTypes.Add("noseparator");
    CSheet sheet;
    auto* page = static_cast<COptionsPage4*>(sheet.pages[1]);
    EXPECT_FALSE(page->m_pPrefixField->IsEnabled());
    // Five default types and the entry added above, which gets a row although it has no separator.
    ASSERT_EQ(page->m_pFileTypeList->GetItemCount(), 6);

    // A folder outside the site is refused in the dialog.
    CAddFileTypeDlg dialog(page, wxID_ANY, "File Extension");
    auto* folder = wxDynamicCast(dialog.FindWindow(11177), wxTextCtrl);
    ASSERT_TRUE(folder);
    int warnings = 0;
    guard.previous = Answer<wxMessageDialog>([&](wxMessageDialog&) {
        ++warnings;
        return int(wxID_OK);
    });
    // One path climbs out with "..", one is absolute and one has a space. Each refusal shows one
    // message box, so the count of three below also shows that "docs/pdf" raised none.
    for (const char* bad : {"../up", "/etc", "a b"})
    {
        folder->SetValue(bad);
        EXPECT_FALSE(dialog.Validate()) << bad;
    }
    folder->SetValue("docs/pdf");
    EXPECT_TRUE(dialog.Validate());
    EXPECT_EQ(warnings, 3);

    // The runner returned here is dropped. guard.previous already holds the one from before the
    // test, and overwriting it would leave a runner installed that refers to the local warnings.
    SetModalDialogRunner([](wxDialog& shown) {
        auto* add = wxDynamicCast(&shown, CAddFileTypeDlg);
        if (!add)
            return int(wxID_CANCEL);
        add->m_strExtension = "pdf";
        add->m_strFolder = "docs";
        return int(wxID_OK);
    });
    wxCommandEvent click;
    page->OnAddClick(click);
    ASSERT_TRUE(sheet.Ok());
    wxArrayString expected = CAppSettings::DefaultFileTypes();
    // The page splits each entry into extension and folder and joins them again on OK, so an entry
    // without a separator comes back with one and an empty folder.
    expected.Add("noseparator|");
    expected.Add("pdf|docs");
    EXPECT_EQ(GetAppSettings().m_arrFileTypes, expected);
    // The check above saw the list in memory. This one loads it again, so it also covers what was
    // written to the file.
    CBriselApp::LoadFileTypes();
    EXPECT_EQ(GetAppSettings().m_arrFileTypes, expected);
    // The extension is matched without regard to case: "PDF" finds the type stored as "pdf".
    EXPECT_EQ(CBriselApp::GetPublishSubFolder("manual.PDF"), "docs");

    // View Log makes an empty log and hands it to the desktop; Clear Log
    // removes it only on Yes.
    const wxString log = COptionsPage4::GetLogFile();
    page->OnViewLogClick(click);
    ASSERT_TRUE(wxFileExists(log));
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0], wxFileName::FileNameToURL(log));
    // The log now has content, so the second View Log shows that an existing file is opened as it
    // is and not emptied.
    ASSERT_TRUE(WriteText(log, "*** START OF PUBLISH ***\n"));
    page->OnViewLogClick(click);
    EXPECT_EQ(ReadText(log), "*** START OF PUBLISH ***\n");
    // No has to come first: it leaves the log in place for the Yes pass to remove.
    for (int answer : {wxID_NO, wxID_YES})
    {
        long style = 0;
        SetModalDialogRunner([answer, &style](wxDialog& shown) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
                style = box->GetMessageDialogStyle();
            return answer;
        });
        page->OnClearLogClick(click);
        EXPECT_EQ(wxFileExists(log), answer == wxID_NO);
        // No is the default: Enter keeps the log.
        EXPECT_TRUE(style & wxNO_DEFAULT);
    }
}

TEST(Preferences, MiscellaneousPageLanguageAndBackups)
{
    CFreshUser user;
    const wxString resources = user.Resources();
    // The file need not be a valid catalogue. Its presence under "de" is enough for German to be
    // offered beside English, which makes the two entries counted below.
    ASSERT_TRUE(WriteText(resources + "/de/Brisel.mo", "not really a catalogue"));
    GetAppSettings().m_nAutoBackup = 9;
    GetAppSettings().m_strLanguage = "English";
    int reloaded = 0;
    // The callback refers to the local counter, so it must be unsubscribed before the test
    // returns.
    const int token = CBriselApp::SubscribeLanguageChange([&] { ++reloaded; });
    {
        CSheet sheet;
        wxChoice* language = sheet.Find<wxChoice>(11118, 2);
        ASSERT_EQ(language->GetCount(), 2u);
        EXPECT_EQ(language->GetStringSelection(), "English");
        EXPECT_EQ(sheet.Find<wxChoice>(11136, 2)->GetSelection(), 3); // stored 9: every 30 minutes
        ASSERT_TRUE(sheet.Ok());
        EXPECT_EQ(reloaded, 0) << "the same language reloads nothing";
    }
    {
        // Built after the first OK, so it starts from the settings as that left them. Only a
        // language that differs from the stored one calls the subscribers.
        CSheet sheet;
        sheet.Find<wxChoice>(11118, 2)->SetStringSelection("German");
        ASSERT_TRUE(sheet.Ok());
        EXPECT_EQ(reloaded, 1);
        EXPECT_EQ(GetAppSettings().m_strLanguage, "German");
    }
    CBriselApp::UnsubscribeLanguageChange(token);
    // The language is shared by the whole process, so it is set back and loaded again for the
    // tests that follow. By then the counter is no longer subscribed.
    GetAppSettings().m_strLanguage = "English";
    CBriselApp::LoadLanguage();
}

TEST(Preferences, BrowserListOkWritesCancelDoesNot)
{
    CFreshUser user;
    CRunnerGuard guard;
    // Count gives the number of entries, and each entry has a group of its own, numbered from 0.
    ASSERT_TRUE(WriteText(user.ConfigFile(), "[Preview]\nCount=1\n[Preview/Browser0]\nName=Firefox\nCommand=firefox\n"));
    {
        CEditBrowserListDlg dialog(nullptr, 10031, "Edit Browser List");
        // Called by hand because the dialog is never run modally here. It fills the list from the
        // configuration.
        dialog.OnInitDialog();
        ASSERT_EQ(dialog.m_pList->GetItemCount(), 1);
        dialog.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent click;
        dialog.OnRemoveClick(click);
        EXPECT_EQ(dialog.m_pList->GetItemCount(), 0);
        // Cancel
    }
    EXPECT_EQ(CBriselApp::LoadPreviewBrowsers().size(), 1u);

    CEditBrowserListDlg dialog(nullptr, 10031, "Edit Browser List");
    dialog.OnInitDialog();
    int added = 0;
    // The number in the name goes up with each dialog answered, so the names tell which additions
    // reached the list.
    guard.previous = Answer<CAddBrowserDlg>([&](CAddBrowserDlg& add) {
        add.m_strName = wxString::Format("Browser %d", ++added);
        add.m_strCommand = "/opt/my browser/run --private";
        return int(wxID_OK);
    });
    wxCommandEvent click;
    // Twelve attempts on top of Firefox: the list takes eight and stops at nine rows, so the last
    // one stored is "Browser 8".
    for (int i = 0; i < 12; ++i)
        dialog.OnAddClick(click);
    EXPECT_EQ(dialog.m_pList->GetItemCount(), 9) << "the preview menu has nine places";
    dialog.Show();
    wxYield();
    testutil::SaveScreenshot(&dialog, "app", "browser-list");
    ASSERT_TRUE(dialog.OnOK());
    const std::vector<CPreviewBrowser> browsers = CBriselApp::LoadPreviewBrowsers();
    ASSERT_EQ(browsers.size(), 9u);
    EXPECT_EQ(browsers[0].name, "Firefox");
    EXPECT_EQ(browsers[8].name, "Browser 8");
    // The C++ literal holds one backslash before the space, which keeps "/opt/my browser/run" in
    // one argument. The plain space splits, and the address goes last, with its %20 unchanged.
    EXPECT_EQ(CBrowserLauncher::BuildArguments("/opt/my\\ browser/run --private", "file:///a%20b.html"),
              (std::vector<wxString>{"/opt/my browser/run", "--private", "file:///a%20b.html"}));
}

TEST(Preferences, NoticesGoToAnInfoBarInTheMainWindow)
{
    // On the heap because Destroy() deletes a frame later, from the event loop. The wxYield at the
    // end of the test gives it the chance to do so.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Brisel", wxDefaultPosition, wxSize(600, 300));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // A window that has its own bar, hidden until there is something to say.
    sizer->Add(new CNoticeBar(frame), 0, wxEXPAND);
    sizer->Add(new wxStaticText(frame, wxID_ANY, "index"), 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    // ShowNotice takes no window, so the frame is made the application's top window for it to
    // find. The earlier one is put back before the frame goes.
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(frame);
    CBriselApplication::ShowNotice("Something the user should know.");
    frame->Layout();
    wxYield();
    CNoticeBar* bar = nullptr;
    for (wxWindow* child : frame->GetChildren())
    {
        if (!bar)
            bar = dynamic_cast<CNoticeBar*>(child);
    }
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->IsShown());
    // A height above 10 shows that the bar was given room by the sizer and not merely marked as
    // shown.
    EXPECT_GT(bar->GetSize().y, 10);
    EXPECT_EQ(bar->GetMessage(), "Something the user should know.");
    testutil::SaveScreenshot(frame, "app", "notice-bar");
    bar->Dismiss();
    EXPECT_FALSE(bar->IsShown());
    // The dismissed bar is still a child of the frame and is used again for the next notice.
    CBriselApplication::ShowNotice("Again.");
    EXPECT_TRUE(bar->IsShown());
    wxTheApp->SetTopWindow(previousTop);
    frame->Destroy();
    wxYield();
}

TEST(Preferences, NoticesInAWindowWithDockedPanes)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Brisel", wxDefaultPosition, wxSize(600, 300));
    // This frame has no notice bar of its own and is laid out by the manager, so the notice has to
    // appear as a pane named "NoticeBar".
    wxAuiManager manager(frame);
    manager.AddPane(new wxStaticText(frame, wxID_ANY, "index"), wxAuiPaneInfo().Name("Canvas").CenterPane());
    manager.AddPane(new wxStaticText(frame, wxID_ANY, "tools"), wxAuiPaneInfo().Name("ToolBox").Left().Caption("Toolbox"));
    manager.Update();
    frame->Show();
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(frame);
    CBriselApplication::ShowNotice("Something the user should know.");
    wxYield();
    // For an unknown name GetPane returns an invalid pane whose window is null, so IsOk is
    // asserted before the window is used.
    wxAuiPaneInfo& pane = manager.GetPane("NoticeBar");
    ASSERT_TRUE(pane.IsOk());
    EXPECT_TRUE(pane.IsShown());
    EXPECT_GT(pane.window->GetSize().y, 10);
    EXPECT_GT(pane.window->GetSize().x, 300);
    testutil::SaveScreenshot(frame, "app", "notice-bar-docked");
    wxTheApp->SetTopWindow(previousTop);
    // The manager has to let go of the frame while the frame still exists, because it hooks into
    // its event handling.
    manager.UnInit();
    frame->Destroy();
    wxYield();
}
