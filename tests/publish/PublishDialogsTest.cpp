// The publishing dialogs as a user drives them under a virtual display, the
// nested dialogs answered through ShowModalDialog: the list of locations,
// the location editor, the permissions dialog and the FTP file manager
// against a loopback server.
#include "publish/FtpManagerDlg.h"
#include "publish/FtpPermissionsDlg.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocationDlg.h"
#include "publish/PublishMessage.h"

#include "app/ConfigStore.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "core/ModalDialog.h"

#include "FtpTestServer.h"
#include "PublishTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

#include <sys/stat.h>

using namespace publishtest;

namespace
{
// Installs a runner for the nested dialogs while it lives.
class CRunner
{
public:
    // SetModalDialogRunner hands back the runner it replaces. Keeping that one lets the destructor
    // put it back, also when a failed ASSERT leaves the test early.
    explicit CRunner(ModalDialogRunner runner) { m_previous = SetModalDialogRunner(std::move(runner)); }
    // Declare a CRunner after the locals its lambda captures by reference: it is then destroyed
    // before them, and no dialog can reach a dead variable.
    ~CRunner() { SetModalDialogRunner(m_previous); }

private:
    ModalDialogRunner m_previous;
};

// Sends the button event straight to the window's handler and returns once the handler has run, so
// the effects can be checked on the next line. The button itself takes no part: whether it is
// shown or enabled plays no role.
void Click(wxWindow& window, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(event);
}

// Fills the location editor as a user types and presses OK; false when OK
// was refused.
int FillEditor(CPublishLocationDlg& editor, const wxString& name, const wxString& port)
{
    // Copies the fields into the controls first. Done after the SetValue calls below, it would
    // overwrite what was typed.
    editor.TransferDataToWindow();
    editor.m_TypeChoice->SetSelection(1);
    // SetSelection sends no event, so the choice event a user would cause is made by hand. The
    // dialog can then switch to the remote fields before they are filled.
    wxCommandEvent type(wxEVT_CHOICE, CPublishLocationDlg::ID_TYPE);
    type.SetInt(1);
    editor.GetEventHandler()->ProcessEvent(type);
    editor.m_NameText->SetValue(name);
    editor.m_HostText->SetValue("127.0.0.1");
    editor.m_PortText->SetValue(port);
    editor.m_UserText->SetValue("tester");
    editor.m_PasswordText->SetValue("secret");
    editor.m_FolderText->SetValue("/www");
    editor.m_UrlText->SetValue("http://www.example.com/");
    // The same two steps the OK button of a wxDialog takes, in that order: values are taken into
    // the fields only when validation passes. A refusal by either one makes the nested dialog end
    // as cancelled.
    if (!editor.Validate() || !editor.TransferDataFromWindow())
        return wxID_CANCEL;
    return wxID_OK;
}

// A file dialog that keeps the path it is given and never shows: the
// system's file chooser cannot be answered without being shown.
class CAnsweredFileDialog : public wxFileDialogBase
{
public:
    CAnsweredFileDialog(wxWindow* parent, const wxString& message, const wxString& file, const wxString& wildcard,
                        long style)
    {
        // The base class just records the arguments and creates no native window. The empty string
        // is the starting directory.
        wxFileDialogBase::Create(parent, message, wxString(), file, wildcard, style);
    }
};

long Rows(const CPublishDlg& dialog)
{
    return dialog.m_LocationList->GetItemCount();
}
} // namespace

// One dialog is taken through a chain in which each step builds on the rows left by the one
// before: 1 row at first, 2 after Add, 3 after Copy, 2 after Delete, then Publish. Inserting a
// step shifts the row numbers and the last message that later checks rely on.
TEST(PublishDialog, LocationsAreAddedEditedCopiedAndDeletedAndStoredAtOnce)
{
    CPublishEnvironment environment;
    std::vector<wxString> messages;
    wxString proposedName;
    bool refused = false;
    // Answers the nested dialogs by their class: the editor is filled in, a message is recorded
    // and agreed to, and other dialogs are cancelled. It runs inside the Click calls below.
    CRunner runner([&](wxDialog& dialog) -> int {
        if (auto* editor = dynamic_cast<CPublishLocationDlg*>(&dialog))
        {
            // Read before FillEditor types over it, so this is the name the list proposed when it
            // opened the editor.
            proposedName = editor->m_Name;
            if (editor->GetTitle() == "Edit Publish Location")
            {
                // A port out of range is refused with a message.
                refused = FillEditor(*editor, "Server", "70000") != wxID_OK;
                // Cancelled whatever FillEditor answered, so the row must keep the port it had,
                // 2121.
                return wxID_CANCEL;
            }
            editor->Show();
            testutil::SaveScreenshot(editor, "publish", "location-editor-ftp");
            editor->Hide();
            // Add proposes "New location", which becomes "Server" here. Copy proposes "Copy of
            // Server", which is kept, so the two rows can be told apart by name.
            return FillEditor(*editor, editor->m_Name == "New location" ? wxString("Server") : editor->m_Name, "2121");
        }
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            // Kept in order of appearance; the checks below look at the last one, the message
            // caused by the latest click.
            messages.push_back(message->GetMessage());
            // The question before a delete is agreed to.
            return message->GetCaption() == "Confirm Delete" ? wxID_YES : wxID_OK;
        }
        return wxID_CANCEL;
    });

    CPublishDlg dialog(nullptr, wxID_ANY, "Publish Web Site");
    // The dialog is not run through ShowModal here, so the filling of its controls and list is
    // started by hand.
    dialog.TransferDataToWindow();
    dialog.OnInitDialog();
    ASSERT_EQ(Rows(dialog), 1);
    EXPECT_EQ(dialog.m_LocationList->GetItemText(0, 0), "My Computer");
    // The default row is not stored until the list changes.
    EXPECT_FALSE(wxFileName::FileExists(CConfigStore::GetConfigFile()));

    Click(dialog, CPublishDlg::ID_ADD);
    ASSERT_EQ(Rows(dialog), 2);
    EXPECT_EQ(proposedName, "New location");
    EXPECT_EQ(dialog.m_LocationList->GetItemText(1, 0), "Server");
    EXPECT_EQ(dialog.m_LocationList->GetItemText(1, 1), "127.0.0.1");
    // The new row is left selected, and the Edit and Copy clicks below depend on that.
    EXPECT_EQ(dialog.GetSelectedRow(), 1);
    // Count=2 shows that the default row was written together with the new one, as soon as the
    // editor was closed and before Publish is pressed.
    const wxString stored = ReadText(CConfigStore::GetConfigFile());
    EXPECT_NE(stored.Find("Count=2"), wxNOT_FOUND) << stored;
    EXPECT_EQ(stored.Find("secret"), wxNOT_FOUND);
    // The password is missing from the settings file but can be looked up in the password store,
    // under host and user name.
    wxString password;
    EXPECT_TRUE(environment.Store().Lookup("127.0.0.1", "tester", password));

    Click(dialog, CPublishDlg::ID_EDIT);
    EXPECT_TRUE(refused);
    // The refused 70000 left no trace: the location still has the port typed when it was added.
    EXPECT_EQ(dialog.GetRowLocation(1)->m_Port, 2121);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "The port must be a number from 1 to 65535.");

    // Copies the selected row, still row 1 after the cancelled edit.
    Click(dialog, CPublishDlg::ID_COPY);
    EXPECT_EQ(proposedName, "Copy of Server");
    ASSERT_EQ(Rows(dialog), 3);
    EXPECT_EQ(dialog.m_LocationList->GetItemText(2, 0), "Copy of Server");

    // The question recorded below names 'Copy of Server', which shows that the copy had become the
    // selected row.
    Click(dialog, CPublishDlg::ID_DELETE);
    ASSERT_EQ(Rows(dialog), 2);
    EXPECT_NE(ReadText(CConfigStore::GetConfigFile()).Find("Count=2"), wxNOT_FOUND);
    EXPECT_EQ(messages.back(), "Are you sure you want to delete the publish location 'Copy of Server'?");
    // Nothing selected after a delete: Publish waits, and asks for one.
    Click(dialog, wxID_OK);
    // An empty m_LocationName is the sign that Publish was not accepted; it is filled once the
    // answers are complete. The runner of the next test relies on the same sign.
    EXPECT_EQ(dialog.m_LocationName, "");
    EXPECT_EQ(messages.back(), "Select the location to publish to, or add one.");

    // One page needs a page.
    dialog.m_LocationList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // A location is selected now, so the check for a missing page is reached; no page has been
    // chosen in this dialog.
    dialog.m_ScopeChoice->SetSelection(1);
    Click(dialog, wxID_OK);
    EXPECT_EQ(messages.back(), "Select the page to publish.");
    EXPECT_EQ(dialog.m_LocationName, "");

    dialog.Show();
    // Back to scope 0, which needs no page, so the click that was refused above goes through.
    dialog.m_ScopeChoice->SetSelection(0);
    dialog.m_FilesChoice->SetSelection(2);
    testutil::SaveScreenshot(&dialog, "publish", "publish-dialog");
    Click(dialog, wxID_OK);
    EXPECT_EQ(dialog.m_LocationName, "Server");
    // The chosen location is handed over complete, with its password, so that the caller need not
    // look it up.
    EXPECT_EQ(dialog.m_Location.m_Password, "secret");
    EXPECT_EQ(dialog.m_Files, 2);
    EXPECT_EQ(dialog.m_Scope, 0);

    // A second dialog finds the stored list and selects the remembered name.
    CPublishDlg again(nullptr, wxID_ANY, "Publish Web Site");
    // Lower case on purpose: the remembered name finds the row "Server" whatever its letter case.
    again.m_LocationName = "server";
    again.OnInitDialog();
    ASSERT_EQ(Rows(again), 2);
    EXPECT_EQ(again.GetSelectedRow(), 1);
    // The settings file holds no password, so this one was joined to the location again from the
    // store while loading.
    EXPECT_EQ(again.GetRowLocation(1)->m_Password, "secret");
}

// The publish command's dialog is kept between publishes: shown again, it
// lists the locations as stored then and remembers nothing of the last
// showing, and it holds no page of a document once it is hidden.
TEST(PublishDialog, ShownAgainItListsTheStoredLocationsAndForgetsTheLastAnswers)
{
    CPublishEnvironment environment;
    // Replaces the stored list, as another user of the settings would between two showings. The
    // ASSERT_TRUE inside leaves just this lambda, which therefore returns nothing; the test itself
    // would go on.
    auto stored = [&](const std::vector<wxString>& names) {
        CArrayPublishLocation locations;
        for (const wxString& name : names)
        {
            CPublishLocation location;
            location.m_Name = name;
            location.m_Folder = environment.Folder() + "/" + name;
            locations.Add(location);
        }
        CArrayPublishLocation previous;
        // StorePublishLocations takes the list stored so far beside the new one, so that list is
        // loaded afresh on each call.
        LoadPublishLocations(previous, environment.Store());
        ASSERT_TRUE(StorePublishLocations(locations, previous, environment.Store()));
    };
    // What one showing looked like when it opened. Rows and answers are copied because the same
    // dialog is filled anew for the next showing, and reading them later would give the newer
    // state.
    struct SShown
    {
        CPublishDlg* dialog;
        std::vector<wxString> rows;
        long selected;
        wxString page;
        int scope;
    };
    std::vector<SShown> shown;
    // True presses Publish, false cancels. The runner reads it by reference, so it can be changed
    // between showings.
    bool answer = true;
    // Each showing: the rows and answers it shows; then a page chosen and
    // Publish pressed (or Cancel).
    CRunner runner([&](wxDialog& dialog) -> int {
        auto* publish = dynamic_cast<CPublishDlg*>(&dialog);
        if (!publish)
            return wxID_CANCEL;
        // Taken before the click, so it holds what the user would see first and nothing the answer
        // changed.
        SShown seen{publish, {}, publish->GetSelectedRow(), publish->m_PageText->GetValue(),
                    publish->m_ScopeChoice->GetSelection()};
        for (long row = 0; row < Rows(*publish); ++row)
            seen.rows.push_back(publish->m_LocationList->GetItemText(row, 0));
        shown.push_back(seen);
        if (!answer)
            return wxID_CANCEL;
        Click(*publish, wxID_OK);
        // A refused Publish leaves the name empty. Reporting it as OK would let the caller go on
        // without a location.
        return publish->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
    });

    CBriselDoc doc;
    doc.OnNewDocument();
    // A pointer to the document's own item, good until DeleteContents at the end of the test.
    CBriselPageItem* page = doc.m_arrPageItems.front();
    CPublishDialogsHandOff handOff;
    stored({"First", "Second"});

    // The choice serves both ways: it goes in as the answers to propose and comes back as the
    // answers given. "Second" is row 1 of the list, which is the selection expected below.
    CPublishChoice choice;
    choice.m_strLocationName = "Second";
    choice.m_nScope = 1;
    choice.m_pPage = page;
    ASSERT_TRUE(handOff.ChoosePublishTarget(doc, choice));
    EXPECT_EQ(choice.m_strLocationName, "Second");
    EXPECT_EQ(choice.m_pPage, page);

    // Another list stored meanwhile; the whole site this time.
    stored({"Third"});
    // A fresh choice names no location, page or scope. Anything of the first showing that
    // reappears must have been left in the kept dialog.
    choice = CPublishChoice();
    answer = false;
    EXPECT_FALSE(handOff.ChoosePublishTarget(doc, choice));
    answer = true;
    // The choice is otherwise as the cancelled showing left it; the name now matches the one
    // stored row, so row 0 is to be selected.
    choice.m_strLocationName = "Third";
    ASSERT_TRUE(handOff.ChoosePublishTarget(doc, choice));
    EXPECT_EQ(choice.m_strLocationName, "Third");
    EXPECT_EQ(choice.m_nScope, 0);
    EXPECT_EQ(choice.m_pPage, nullptr);

    // Three showings: accepted with one page, cancelled with no location named, accepted for the
    // whole site.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].rows, (std::vector<wxString>{"First", "Second"}));
    EXPECT_EQ(shown[0].selected, 1);
    EXPECT_EQ(shown[0].page, page->m_strName);
    EXPECT_EQ(shown[0].scope, 1);
    // For i = 1 no name was given, so the selection is -1; for i = 2 the name "Third" gives row 0.
    // Everything else must be alike in both.
    for (size_t i : {1u, 2u})
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].dialog, shown[0].dialog); // the same dialog, kept
        EXPECT_EQ(shown[i].rows, (std::vector<wxString>{"Third"}));
        // A project that names no location gets none selected: the stored
        // ones may be other projects'.
        EXPECT_EQ(shown[i].selected, i == 1 ? -1 : 0);
        EXPECT_EQ(shown[i].page, "");
        EXPECT_EQ(shown[i].scope, 0);
    }
    // Checked while the document still has its pages. A page pointer left in the hidden dialog
    // would dangle after DeleteContents.
    EXPECT_EQ(shown[2].dialog->m_Document, nullptr);
    EXPECT_EQ(shown[2].dialog->m_PageItem, nullptr);
    doc.DeleteContents();
}

TEST(PublishDialog, TheEditorShowsTheFieldsOfItsType)
{
    CPublishEnvironment environment;
    CPublishLocationDlg editor(nullptr, wxID_ANY, "Add Publish Location");
    editor.m_Type = 0;
    editor.m_Folder = "/srv/site";
    // Called directly to put the editor into its local state for type 0, the state the visibility
    // checks below expect.
    editor.OnLocal();
    editor.TransferDataToWindow();
    editor.Show();
    EXPECT_FALSE(editor.m_HostText->IsShown());
    EXPECT_FALSE(editor.m_TestButton->IsShown());
    EXPECT_TRUE(editor.m_BrowseButton->IsShown());
    EXPECT_EQ(editor.m_FolderLabel->GetLabel(), "&Folder:");
    testutil::SaveScreenshot(&editor, "publish", "location-editor-local");
    wxString why;
    EXPECT_TRUE(editor.CheckValues(why)) << why;
    // Written to the control alone, without TransferDataFromWindow: CheckValues judges what is
    // typed at the moment, not the fields filled earlier. A path that does not start at the root
    // is refused.
    editor.m_FolderText->SetValue("relative/site");
    EXPECT_FALSE(editor.CheckValues(why));

    editor.m_TypeChoice->SetSelection(1);
    // This event carries no selection, so its number is 0, the local type. The remote fields
    // appear below because the handler goes by the choice control.
    wxCommandEvent type(wxEVT_CHOICE, CPublishLocationDlg::ID_TYPE);
    editor.GetEventHandler()->ProcessEvent(type);
    EXPECT_TRUE(editor.m_HostText->IsShown());
    EXPECT_TRUE(editor.m_WarningText->IsShown());
    EXPECT_FALSE(editor.m_BrowseButton->IsShown());
    // The label changes with the type, while the letter after & stays F, so the same access key
    // reaches the folder field for both types.
    EXPECT_EQ(editor.m_FolderLabel->GetLabel(), "Remote &folder:");
}

TEST(PublishDialog, TheConnectionTestAnswersWithoutBlockingTheWindow)
{
    CPublishEnvironment environment;
    CFtpTestServer server;
    ASSERT_TRUE(server.Ok());
    std::vector<wxString> messages;
    CRunner runner([&](wxDialog& dialog) -> int {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
            messages.push_back(message->GetMessage());
        return wxID_OK;
    });
    // The same server is asked with the right and then the wrong password. Each round has its own
    // editor, so no state of the first connection can help the second.
    for (const char* password : {"secret", "wrong"})
    {
        CPublishLocationDlg editor(nullptr, wxID_ANY, "Add Publish Location");
        editor.m_Type = 1;
        editor.m_Host = "127.0.0.1";
        editor.m_Port = server.Port();
        editor.m_UserName = "tester";
        editor.m_Password = password;
        editor.OnRemote();
        editor.TransferDataToWindow();
        Click(editor, CPublishLocationDlg::ID_TEST);
    }
    // Both messages are here without further event handling, so the click does not return before
    // the answer of the server has been shown.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].StartsWith("Succesfully connected to the FTP server.")) << messages[0];
    // 530 is the FTP reply for a failed login. Just the beginning is compared, because the
    // server's own wording follows.
    EXPECT_TRUE(messages[1].StartsWith("FTP Connection Error: 530")) << messages[1];
}

TEST(FtpPermissions, BoxesAndNumberFollowEachOther)
{
    // One case: the mask given, the text typed, the text then shown and the mask read back. Masks
    // write the three octal digits of a file mode as hexadecimal digits, so 0x644 stands for mode
    // 644, rw-r--r--.
    struct SCase
    {
        unsigned long mask;
        const char* typed; // "" keeps the text the boxes wrote
        const char* text;
        unsigned long result;
    };
    // The text 055 loses its leading zero and shows as 55. Three characters are read up to the
    // first that is no digit: "7x5" gives 0x007 and "x44" gives 0. F counts as 7, so "FFF" gives
    // 0x777. Text of another length, "7555" or "75", leaves the mask at 0x644.
    const SCase cases[] = {
        {0x644, "", "644", 0x644}, {0x055, "", "55", 0x055},   {0x000, "755", "755", 0x755},
        {0x644, "7x5", "7x5", 0x007}, {0x644, "x44", "x44", 0x000}, {0x000, "FFF", "FFF", 0x777},
        {0x644, "7555", "7555", 0x644}, {0x644, "75", "75", 0x644},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.typed);
        CFtpPermissionsDlg dialog(nullptr, 10038, "Permissions");
        // The mask must be set before OnInitDialog, which writes it to the boxes and the text.
        dialog.SetMask(c.mask);
        dialog.OnInitDialog();
        // SetValue sends a text event as typing does, so the boxes follow. With nothing typed, the
        // text is the one made from the mask.
        if (*c.typed)
            dialog.m_PermissionsText->SetValue(c.typed);
        // What was typed stays as it is, even where it cannot be read as a mode; correcting it
        // would disturb a user halfway through a number.
        EXPECT_EQ(dialog.m_PermissionsText->GetValue(), c.text);
        dialog.TransferDataFromWindow();
        EXPECT_EQ(dialog.GetMask(), c.result);
    }
    // Unticking the owner's execute box rewrites the number.
    CFtpPermissionsDlg dialog(nullptr, 10038, "Permissions");
    dialog.SetMask(0x755);
    dialog.OnInitDialog();
    auto* box = wxDynamicCast(dialog.FindWindow(11016), wxCheckBox);
    ASSERT_TRUE(box);
    box->SetValue(false);
    // SetValue on a check box sends no event, so the one a click would cause is made here.
    wxCommandEvent event(wxEVT_CHECKBOX, 11016);
    event.SetEventObject(box);
    dialog.GetEventHandler()->ProcessEvent(event);
    // The owner's digit loses its execute bit, 7 - 1 = 6; the other two digits stay 5.
    EXPECT_EQ(dialog.m_PermissionsText->GetValue(), "655");
    dialog.Show();
    testutil::SaveScreenshot(&dialog, "publish", "permissions-dialog");
}

namespace
{
// A shown file manager set up for the loopback server, with the waiting and list reading the tests
// need. It does not connect by itself: a test calls OnConnectClick and waits for the first
// listing.
struct SManager
{
    explicit SManager(int port)
        : m_dialog(nullptr, 10023, "Explore ")
    {
        m_dialog.m_Host = "127.0.0.1";
        m_dialog.m_Port = port;
        m_dialog.m_UserName = "tester";
        m_dialog.m_Password = "secret";
        m_dialog.Show();
    }
    // Handles events until no command runs and no transfer is active. A click handler may return
    // before its work is done, so this comes between the click and the checks; the result says
    // whether that state was reached.
    bool Idle() { return PumpUntil([&] { return !m_dialog.IsBusy() && m_dialog.GetActiveTransfers() == 0; }); }
    // Makes the named row the sole selection, as the commands work on what is selected. An unknown
    // name gives index -1, which matches no row: the selection ends up empty and the result is
    // false.
    bool Select(const wxString& name)
    {
        const long index = m_dialog.FindItem(name);
        // Goes over all rows, since selecting one does not by itself unselect the rest in a list
        // that allows several. The last argument limits the change to the selected state.
        for (long i = 0; i < m_dialog.m_FileList->GetItemCount(); ++i)
            m_dialog.m_FileList->SetItemState(i, i == index ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        return index >= 0;
    }
    // First column from top to bottom, so comparing it checks the order as well as the contents.
    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (long i = 0; i < m_dialog.m_FileList->GetItemCount(); ++i)
            names.push_back(m_dialog.m_FileList->GetItemText(i, 0));
        return names;
    }
    // Starting from -1 includes row 0 in the search; -1 comes back when nothing is selected.
    long GetSelectedIndex() const
    {
        return m_dialog.m_FileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    }
    // Needs at least one line in the log, so call it after a command that has written one.
    wxString LastLog() const { return m_dialog.m_LogList->GetString(m_dialog.m_LogList->GetCount() - 1); }
    CFtpManagerDlg m_dialog;
};
} // namespace

TEST(FtpManager, CommandsWorkOnTheServerWhileTheWindowStaysResponsive)
{
    CPublishEnvironment environment;
    CFtpTestServer server("slow-list");
    ASSERT_TRUE(server.Ok());
    // Created in another order than the one expected in the list, so the order seen below comes
    // from sorting.
    WriteText(server.Root() + "/b.html", "bee");
    WriteText(server.Root() + "/a.txt", "aaaaa");
    wxMkdir(server.Root() + "/pub");
    testutil::CTempDir local;
    WriteText(local.Path() + "/upload.txt", "uploaded bytes");

    // Shared by the text questions and the file dialogs: set it to a name or a full path right
    // before the command that asks.
    wxString answer;
    unsigned long mask = 0x600;
    CRunner runner([&](wxDialog& dialog) -> int {
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            entry->SetValue(answer);
            return wxID_OK;
        }
        // Tested against the base class, because CAnsweredFileDialog derives from that and not
        // from wxFileDialog.
        if (auto* file = dynamic_cast<wxFileDialogBase*>(&dialog))
        {
            file->SetPath(answer);
            return wxID_OK;
        }
        if (auto* permissions = dynamic_cast<CFtpPermissionsDlg*>(&dialog))
        {
            // Setting the mask is enough: the command reads it from the dialog once that has ended
            // with OK.
            permissions->SetMask(mask);
            return wxID_OK;
        }
        // The delete question, whose default is No: Enter keeps the files.
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog))
        {
            EXPECT_TRUE(box->GetMessageDialogStyle() & wxNO_DEFAULT) << box->GetMessage();
        }
        return wxID_YES;
    });

    SetPublishFileDialogFactory([](wxWindow* parent, const wxString& message, const wxString& file,
                                   const wxString& wildcard, long style) -> std::unique_ptr<wxFileDialogBase> {
        return std::make_unique<CAnsweredFileDialog>(parent, message, file, wildcard, style);
    });
    // The factory outlives the test unless it is reset. Doing it in a destructor covers the early
    // returns of the ASSERT macros too.
    struct SFactoryReset
    {
        ~SFactoryReset() { SetPublishFileDialogFactory({}); }
    } reset;
    SManager manager(server.Port());
    // The handlers are called directly and need an event argument; an empty one will do.
    wxCommandEvent none;
    manager.m_dialog.OnConnectClick(none);
    // The server takes a second and a half to list: meanwhile the window
    // goes on handling its events.
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(20);
    // Connected and not busy can hold before the first listing is in; a current folder that is no
    // longer empty shows that it has arrived.
    ASSERT_TRUE(PumpUntil([&] { return manager.m_dialog.IsConnected() && !manager.m_dialog.IsBusy() &&
                                       !manager.m_dialog.m_CurrentFolder.empty(); }));
    timer.Stop();
    // Timer events arrive when the event loop runs. A second and a half at 20 ms allows about 75
    // ticks; asking for more than 10 leaves room for a slow machine, while a blocked window would
    // give next to none.
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(manager.m_dialog.m_CurrentFolder, "/");
    EXPECT_TRUE(manager.m_dialog.m_ChmodSupported);
    // Folders first, then files by name.
    EXPECT_EQ(manager.Names(), (std::vector<wxString>{"pub", "a.txt", "b.html"}));
    // The condition is never met, so this simply handles events for 0.2 seconds and lets the
    // window paint before the picture is taken.
    PumpUntil([] { return false; }, 0.2);
    testutil::SaveScreenshot(&manager.m_dialog, "publish", "ftp-manager");

    answer = "new folder";
    manager.m_dialog.OnCreateFolderClick(none);
    ASSERT_TRUE(manager.Idle());
    EXPECT_TRUE(wxFileName::DirExists(server.Root() + "/new folder"));
    // The new row is added at the end, after the files, and not among the folders as in a fresh
    // listing.
    EXPECT_EQ(manager.Names().back(), "new folder");

    answer = local.Path() + "/upload.txt";
    manager.m_dialog.OnUploadClick(none);
    ASSERT_TRUE(manager.Idle());
    // Read from the server's folder on disk, so it proves the bytes arrived and not just that the
    // window says so.
    EXPECT_EQ(ReadText(server.Root() + "/upload.txt"), "uploaded bytes");
    EXPECT_EQ(manager.LastLog(), "Succesfully uploaded: upload.txt");
    EXPECT_GE(manager.m_dialog.FindItem("upload.txt"), 0);

    // Saved under another name, the listed file is still the one fetched.
    ASSERT_TRUE(manager.Select("b.html"));
    answer = local.Path() + "/copy of b.html";
    manager.m_dialog.OnDownloadClick(none);
    ASSERT_TRUE(manager.Idle());
    EXPECT_EQ(ReadText(local.Path() + "/copy of b.html"), "bee");

    // A rename asks for text, so the answer is a bare name; it stays in the current folder.
    ASSERT_TRUE(manager.Select("a.txt"));
    answer = "renamed.txt";
    manager.m_dialog.OnRenameClick(none);
    ASSERT_TRUE(manager.Idle());
    EXPECT_TRUE(wxFileName::FileExists(server.Root() + "/renamed.txt"));
    EXPECT_GE(manager.m_dialog.FindItem("renamed.txt"), 0);

    ASSERT_TRUE(manager.Select("renamed.txt"));
    manager.m_dialog.OnPropertiesClick(none);
    ASSERT_TRUE(manager.Idle());
    struct stat info;
    ASSERT_EQ(stat((server.Root() + "/renamed.txt").fn_str(), &info), 0);
    // The mask 0x600 arrives as octal mode 0600: its hexadecimal digits are sent as octal ones.
    // The & 0777 drops the file type bits that stat reports along with them.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The entry behind the row was brought up to date too, in the same hexadecimal form.
    EXPECT_EQ(manager.m_dialog.GetItem(manager.m_dialog.FindItem("renamed.txt"))->m_Permissions, 0x600u);

    ASSERT_TRUE(manager.Select("renamed.txt"));
    manager.m_dialog.OnDeleteClick(none);
    ASSERT_TRUE(manager.Idle());
    EXPECT_FALSE(wxFileName::FileExists(server.Root() + "/renamed.txt"));
    EXPECT_EQ(manager.m_dialog.FindItem("renamed.txt"), -1);

    // Into a folder and back, then that folder becomes the home folder.
    ASSERT_TRUE(manager.Select("pub"));
    // On a folder the download command opens it instead of fetching anything.
    manager.m_dialog.OnDownloadClick(none);
    ASSERT_TRUE(manager.Idle());
    EXPECT_EQ(manager.m_dialog.m_CurrentFolder, "/pub");
    // The row ".." is there although the folder is empty. The listing of "/" above has no such
    // row, as nothing lies above it.
    EXPECT_EQ(manager.Names(), (std::vector<wxString>{".."}));
    // Takes the current folder as home without a wait, so the result can be checked at once.
    manager.m_dialog.OnSetasrootClick(none);
    EXPECT_EQ(manager.m_dialog.m_HomeFolder, "/pub");
    ASSERT_TRUE(manager.Select(".."));
    manager.m_dialog.OnDownloadClick(none);
    ASSERT_TRUE(manager.Idle());
    EXPECT_EQ(manager.m_dialog.m_CurrentFolder, "/");
    // Going up selects the folder just left, so the user keeps the place in the list.
    EXPECT_EQ(manager.GetSelectedIndex(), manager.m_dialog.FindItem("pub"));

    manager.m_dialog.OnDisconnectClick(none);
    EXPECT_FALSE(manager.m_dialog.IsConnected());
    EXPECT_TRUE(manager.m_dialog.Validate());
}

TEST(FtpManager, ListingsOfEveryKindAndRefusedCommandsAreLogged)
{
    CPublishEnvironment environment;
    // One kind of server: the fault it is started with, the rows that must still appear, and the
    // start of a line the log must hold.
    struct SCase
    {
        const char* fault;
        std::vector<wxString> names;
        const char* logged; // some log line begins so
    };
    // The rows are the same in all three cases: an unreadable line is skipped and logged while the
    // rest of the listing is kept. The name ../../escape.txt appears in the log but does not
    // become a row.
    const SCase cases[] = {
        {"list-dos", {"pub", "a.txt"}, "Unreadable listing line skipped: this line is not"},
        {"list-hostile", {"pub", "a.txt"}, "Unreadable listing line skipped: -rw-r--r--   1 owner group 10 Jan 01 12:00 ../../escape.txt"},
        {"no-chmod", {"pub", "a.txt"}, "Current directory is '/'"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // A new server and manager for each case, so neither files nor log lines carry over.
        CFtpTestServer server(c.fault);
        ASSERT_TRUE(server.Ok());
        WriteText(server.Root() + "/a.txt", "aaaaa");
        wxMkdir(server.Root() + "/pub");
        std::vector<wxString> messages;
        CRunner runner([&](wxDialog& dialog) -> int {
            if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(message->GetMessage());
            return wxID_OK;
        });
        SManager manager(server.Port());
        wxCommandEvent none;
        manager.m_dialog.OnConnectClick(none);
        ASSERT_TRUE(PumpUntil([&] { return manager.m_dialog.IsConnected() && !manager.m_dialog.IsBusy() &&
                                           !manager.m_dialog.m_CurrentFolder.empty(); }));
        EXPECT_EQ(manager.Names(), c.names);
        bool found = false;
        // Looks through the whole log, since the line's position depends on how much the
        // connection wrote before and after it.
        for (const wxString& line : manager.m_dialog.m_LogList->GetStrings())
            found = found || line.StartsWith(c.logged);
        EXPECT_TRUE(found) << c.logged;
        // Wrapped in wxString to compare the text; two plain char pointers would compare
        // addresses.
        if (wxString(c.fault) == "no-chmod")
        {
            manager.Select("a.txt");
            manager.m_dialog.OnPropertiesClick(none);
            // The refusal is shown before the handler returns, so no waiting is needed. Exactly
            // one message also means that connecting and listing raised none.
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "This server does not support changing file permissions.");
        }
    }
}
