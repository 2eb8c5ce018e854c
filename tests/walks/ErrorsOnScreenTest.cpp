// What a designer is told in the window when something goes wrong, driven
// through the real main window: files that cannot be opened, a save that
// fails, a picture deleted after it was placed (save, preview, publish), a
// publish folder that cannot be written, the first publish location, and
// the password store. Every message box is recorded where the user would
// see it and kept as a picture under build/artifacts/errors/.
#include "common/PhpSiteServer.h"
#include "common/SiteCheck.h"
#include "common/ToolBoxClicks.h"
#include "MainFrameTestSite.h"

#include "app/BrowserLauncher.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ThumbnailCtrl.h"
#include "controls/ToolBoxRows.h"
#include "dialogs/SelectTemplateDlg.h"
#include "frame/PageCommands.h"
#include "model/BriselPageItem.h"
#include "model/FileItem.h"
#include "model/ProjectDocTemplate.h"
#include "model/TemplateLibrary.h"
#include "core/Resources.h"
#include "objects/blog/WebBlog.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebRecaptcha.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/image/WebImage.h"
#include "objects/publisher/WebFilePublisher.h"
#include "objects/script/WebHtml.h"
#include "html/PublishHandOff.h"
#include "publish/CredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishLocationDlg.h"
#include "publish/PublishWebsiteDlg.h"

#include "tests/publish/PublishTestHelpers.h"
#include "common/WaitFor.h"

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/msgdlg.h>
// After the message box of the system, which it builds on.
#include <wx/generic/msgdlgg.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace
{
// Closes whatever project is still open before the window goes, also when
// a step failed: unchanged, so that no save question comes up.
struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

// A message box as the toolkit draws it itself, so that it can be
// photographed: the system's box exists only inside its own modal loop.
class CMessagePicture : public wxGenericMessageDialog
{
public:
    CMessagePicture(wxWindow* parent, const wxMessageDialog& shown)
        : wxGenericMessageDialog(parent, shown.GetMessage(), shown.GetCaption(), shown.GetMessageDialogStyle())
    {
        DoCreateMsgdialog();
    }
};

// The browser the preview starts: it only notes the address.
class CRecordingBrowser : public CBrowserLauncher
{
public:
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_arrAddresses.push_back(address);
        return true;
    }
    std::vector<wxString> m_arrAddresses;
};

// A password store that cannot be reached, counting how often it is asked.
class CUnreachableStore : public CCredentialStore
{
public:
    bool Store(const wxString&, const wxString&, const wxString&) override { return Asked(); }
    bool Lookup(const wxString&, const wxString&, wxString& password) override
    {
        password.clear();
        return Asked();
    }
    bool Clear(const wxString&, const wxString&) override { return Asked(); }
    wxString TakeNotice() override
    {
        wxString notice;
        notice.swap(m_notice);
        return notice;
    }
    int m_nAsked = 0;

private:
    bool Asked()
    {
        ++m_nAsked;
        m_notice = "Error spawning command line 'dbus-launch --autolaunch'";
        return false;
    }
    wxString m_notice;
};

// While it lives, the main thread cannot bypass file permissions, so a
// read-only folder refuses writes even when the tests run as root.
class CPermissionsEnforced
{
public:
    CPermissionsEnforced()
    {
        m_bChanged = syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_bChanged)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            reduced[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        m_bChanged = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~CPermissionsEnforced()
    {
        if (m_bChanged)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_bChanged = false;
};

using testutil::WaitFor;

struct SMessage
{
    wxString caption;
    wxString text;
    long style = 0;
};

// How a publish run ended, as its dialog showed it.
struct SRun
{
    bool ran = false;
    CPublishWebsiteDlg::EOutcome outcome = CPublishWebsiteDlg::EOutcome::Running;
    wxString title;
    wxString status;
    int gauge = 0;
    bool visitShown = false;
    bool published = false;
    wxString log;
    bool warningsShown = false;
    wxString warnings; // as the list above the log holds them
};
} // namespace

class ErrorsOnScreen : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_nMaxBackups = 0;
        new CProjectDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        m_answer = [this](wxDialog& dialog) { return Answer(dialog); };
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
    }

    int Answer(wxDialog& dialog)
    {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            m_shown.push_back("message");
            m_messages.push_back({message->GetCaption(), message->GetMessage(), message->GetMessageDialogStyle()});
            Photograph(*message);
            m_extended.push_back(message->GetExtendedMessage());
            return m_nMessageAnswer;
        }
        if (auto* chooser = dynamic_cast<wxFileDialog*>(&dialog))
        {
            m_shown.push_back("file");
            if (m_strChoose.empty())
                return wxID_CANCEL;
            // The toolkit's chooser takes the path in once it has read the folder.
            chooser->SetPath(m_strChoose);
            WaitFor([&] { return chooser->GetPath() == m_strChoose; }, 2000);
            return wxID_OK;
        }
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            m_shown.push_back("publish");
            m_offeredFolder = publish->GetRowLocation(0) ? publish->GetRowLocation(0)->m_Folder : wxString();
            if (!m_bPublish)
                return wxID_CANCEL;
            publish->m_Scope = 0;
            publish->TransferDataToWindow();
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(publish);
            publish->GetEventHandler()->ProcessEvent(ok);
            return publish->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
        }
        if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
        {
            m_shown.push_back("run");
            run->Show();
            run->OnPublish();
            publishtest::PumpUntil([&] { return run->IsDone(); });
            m_run.ran = true;
            m_run.outcome = run->GetOutcome();
            m_run.title = run->GetTitle();
            m_run.status = run->m_StatusText->GetLabel();
            m_run.gauge = run->m_Gauge->GetValue();
            m_run.visitShown = run->m_VisitLink->IsShown();
            m_run.published = run->m_Published;
            m_run.log = wxJoin(run->GetLogLines(), '\n');
            m_run.warningsShown = run->m_WarningsText->IsShown();
            m_run.warnings = run->m_WarningsText->GetValue();
            if (!m_strPhoto.empty())
            {
                FlushIdle();
                testutil::SaveScreenshot(run, "errors", m_strPhoto);
                m_strPhoto.clear();
            }
            run->Hide();
            return CPublishWebsiteDlg::ID_CLOSED;
        }
        return wxID_CANCEL;
    }

    // The message box the user saw, as a picture named m_strPhoto.
    void Photograph(const wxMessageDialog& message)
    {
        if (m_strPhoto.empty())
            return;
        CMessagePicture picture(m_frame, message);
        picture.Centre();
        picture.Show();
        WaitFor([&] { return picture.IsShownOnScreen(); }, 2000);
        for (int i = 0; i < 5; ++i)
        {
            wxYield();
            wxMilliSleep(20);
        }
        EXPECT_TRUE(testutil::SaveScreenshot(&picture, "errors", m_strPhoto)) << m_strPhoto;
        picture.Hide();
        m_strPhoto.clear();
    }

    void Forget()
    {
        m_shown.clear();
        m_messages.clear();
        m_extended.clear();
        m_run = SRun();
    }

    CBriselDoc* NewProject()
    {
        auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        FlushIdle();
        return doc;
    }

    CBriselView* View() const
    {
        CBriselDoc* doc = m_frame->GetDocument();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }

    // Mouse events through the canvas's own table, at page points.
    void Mouse(wxEventType type, wxPoint page)
    {
        View()->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type != wxEVT_LEFT_UP;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }

    // A picture placed from the toolbox, its file chosen in the open dialog.
    CWebImage* PlacePicture(const wxString& picturePath)
    {
        if (!testutil::ClickToolRow(m_frame->GetToolBox(), ID_TOOL_IMAGE, [] { FlushIdle(); }))
            return nullptr;
        m_strChoose = picturePath;
        Mouse(wxEVT_LEFT_DOWN, wxPoint(40, 40));
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(40 + 20 * i, 40 + 15 * i));
        Mouse(wxEVT_LEFT_UP, wxPoint(120, 100));
        FlushIdle();
        m_strChoose.clear();
        CBriselPageItem* item = m_frame->GetPageItem();
        return item && !item->m_Page.m_arrObjects.empty() ? wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebImage)
                                                          : nullptr;
    }

    static void StoreLocations(const CArrayPublishLocation& locations, CCredentialStore& store)
    {
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), store));
    }

    // The project published to folder, its location named "Folder", through
    // File > Publish; the run's dialog is photographed as photo.
    // Publishes to folder through the publish dialog; shown is what comes up.
    void PublishToFolder(publishtest::CPublishEnvironment& environment, CBriselDoc& doc, const wxString& folder,
                         const wxString& photo, const std::vector<wxString>& shown = {"publish", "run"})
    {
        {
            CArrayPublishLocation locations;
            locations.Add(Folder("Folder", folder));
            StoreLocations(locations, environment.Store());
        }
        doc.m_strPublishLocation = "Folder";
        Forget();
        m_strPhoto = photo;
        ASSERT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
        EXPECT_EQ(m_shown, shown);
        ASSERT_EQ(m_run.ran, std::find(shown.begin(), shown.end(), "run") != shown.end());
    }

    static CPublishLocation Folder(const wxString& name, const wxString& folder)
    {
        CPublishLocation location;
        location.m_Name = name;
        location.m_Folder = folder;
        return location;
    }

    std::vector<wxString> m_shown; // "message", "file", "publish", "run" in the order shown
    std::vector<SMessage> m_messages;
    std::vector<wxString> m_extended; // each message box's details
    int m_nMessageAnswer = wxID_OK;   // the button a message box is answered with
    wxString m_strChoose;  // the file a file dialog chooses; cancelled when empty
    wxString m_strPhoto;   // the name of the next message box's picture
    bool m_bPublish = true; // the publish dialog is answered with Publish
    wxString m_offeredFolder;
    SRun m_run;
};

TEST_F(ErrorsOnScreen, AFileThatCannotBeOpenedIsNamedOnScreenAndTheOpenSiteStays)
{
    CCloseProjects closeProjects{m_manager};
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const wxString kept = m_home.File("kept.brs");
    doc->SetFilename(kept, true);
    ASSERT_TRUE(doc->OnSaveDocument(kept));
    CBriselPageItem* shown = m_frame->GetPageItem();
    ASSERT_NE(shown, nullptr);
    const size_t pages = doc->m_arrPageItems.size();
    const wxString firstPage = doc->m_arrPageItems.front()->m_strName;

    const std::vector<unsigned char> project = testutil::FileBytes(kept);
    ASSERT_GT(project.size(), 100u);
    wxImage png(16, 16);
    ASSERT_TRUE(png.SaveFile(m_home.File("logo.png"), wxBITMAP_TYPE_PNG));
    struct SCase
    {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    const SCase cases[] = {
        {"picture-renamed", testutil::FileBytes(m_home.File("logo.png")), "it is not a Brisel project"},
        {"empty", {}, "the file is empty"},
        {"truncated", std::vector<unsigned char>(project.begin(), project.begin() + long(project.size() / 2)),
         "the file is incomplete"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = m_home.File(wxString(c.name) + ".brs");
        ASSERT_TRUE(testutil::WriteFileBytes(path, c.bytes));
        Forget();
        m_strChoose = path;
        m_strPhoto = wxString("open-") + c.name;
        ASSERT_TRUE(Command(wxID_OPEN));
        FlushIdle();
        m_strChoose.clear();
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_shown, (std::vector<wxString>{"file", "message"}));
        const SMessage& message = m_messages.front();
        EXPECT_EQ(message.caption, "Open Web Site");
        EXPECT_TRUE(message.style & wxICON_ERROR);
        EXPECT_TRUE(message.text.StartsWith("The project \"" + path + "\" cannot be opened: ")) << message.text;
        EXPECT_NE(message.text.Find(c.reason), wxNOT_FOUND) << message.text;
        // The open site is left as it was.
        EXPECT_EQ(m_manager->GetDocumentsVector().size(), 1u);
        EXPECT_EQ(m_frame->GetDocument(), doc);
        EXPECT_EQ(doc->GetFilename(), kept);
        EXPECT_EQ(m_frame->GetPageItem(), shown);
    }

    // A recent file that went away since is said so and leaves the list.
    const wxString gone = m_home.File("gone.brs");
    ASSERT_TRUE(testutil::WriteFileBytes(gone, project));
    wxFileHistory* history = m_manager->GetFileHistory();
    ASSERT_NE(history, nullptr);
    history->AddFileToHistory(gone);
    const size_t recent = history->GetCount();
    wxRemoveFile(gone);
    Forget();
    m_strPhoto = "open-recent-gone";
    ASSERT_TRUE(Command(wxID_FILE1));
    FlushIdle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages.front().text.Find(gone), wxNOT_FOUND) << m_messages.front().text;
    EXPECT_NE(m_messages.front().text.Find("not there any more"), wxNOT_FOUND) << m_messages.front().text;
    EXPECT_EQ(history->GetCount(), recent - 1);
    EXPECT_EQ(m_frame->GetDocument(), doc);

    // A good project opens through the same command, in place of the first.
    const wxString other = m_home.File("other.brs");
    ASSERT_TRUE(testutil::WriteFileBytes(other, project));
    Forget();
    m_strChoose = other;
    ASSERT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    m_strChoose.clear();
    EXPECT_TRUE(m_messages.empty()) << (m_messages.empty() ? wxString() : m_messages.front().text);
    ASSERT_NE(m_frame->GetDocument(), nullptr);
    EXPECT_EQ(m_frame->GetDocument()->GetFilename(), other);
    EXPECT_EQ(m_manager->GetDocumentsVector().size(), 1u);
    // The project read by the check is the one shown, with its pages.
    CBriselDoc* opened = m_frame->GetDocument();
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->m_bOffScreen);
    EXPECT_FALSE(opened->IsModified());
    ASSERT_EQ(opened->m_arrPageItems.size(), pages);
    EXPECT_EQ(opened->m_arrPageItems.front()->m_strName, firstPage);
    EXPECT_NE(m_frame->GetPageItem(), nullptr);
    Screenshot("errors-open-other");
}

TEST_F(ErrorsOnScreen, AFailedSaveIsShownBeforeSaveAsIsOffered)
{
    CCloseProjects closeProjects{m_manager};
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    // The project's folder is a file now: nothing can be written there.
    ASSERT_TRUE(testutil::WriteFileBytes(m_home.File("blocker"), {'x'}));
    const wxString path = m_home.File("blocker/site.brs");
    doc->SetFilename(path, true);
    doc->SetDocumentSaved(true);
    doc->Modify(true);
    Forget();
    m_strPhoto = "save-failed";
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    // The reason first, then the offer of another name (cancelled here).
    EXPECT_EQ(m_shown, (std::vector<wxString>{"message", "file"}));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages.front().style & wxICON_ERROR);
    // What could not be done, each in its own words: the pictures' folder
    // and the project file.
    EXPECT_TRUE(m_messages.front().text.StartsWith("The files the project uses could not be copied into the folder "
                                                   "\"" + m_home.File("blocker/site") + "\""))
        << m_messages.front().text;
    EXPECT_NE(m_messages.front().text.Find("\n\nCannot save \"" + path + "\""), wxNOT_FOUND) << m_messages.front().text;
    EXPECT_EQ(m_messages.front().text.Find("couldn't be created"), wxNOT_FOUND) << m_messages.front().text;
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ErrorsOnScreen, APictureDeletedAfterItWasPlacedIsListedBySaveAndPreviewAndPublishFinishesWithErrors)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir files;
    wxImage picture(40, 30);
    picture.SetRGB(wxRect(0, 0, 40, 30), 30, 120, 200);
    ASSERT_TRUE(picture.SaveFile(files.File("sky.png"), wxBITMAP_TYPE_PNG));

    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CWebImage* image = PlacePicture(files.File("sky.png"));
    ASSERT_NE(image, nullptr);

    // Saved under a name through Save As; the picture is copied beside it.
    const wxString path = m_home.File("bakery.brs");
    Forget();
    m_strChoose = path;
    ASSERT_TRUE(Command(wxID_SAVEAS));
    FlushIdle();
    m_strChoose.clear();
    EXPECT_TRUE(m_messages.empty()) << (m_messages.empty() ? wxString() : m_messages.front().text);
    ASSERT_EQ(doc->GetFilename(), path);
    ASSERT_TRUE(wxFileName::FileExists(image->m_strFileName)) << image->m_strFileName;

    // The picture goes; the next save lists it.
    const wxString missing = image->m_strFileName;
    ASSERT_TRUE(wxRemoveFile(missing));
    ASSERT_TRUE(wxRemoveFile(files.File("sky.png")));
    doc->Modify(true);
    Forget();
    m_strPhoto = "save-missing-picture";
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages.front().style & wxICON_WARNING);
    EXPECT_TRUE(m_messages.front().text.StartsWith("\"" + path + "\" was saved, but a file it uses was not found:"))
        << m_messages.front().text;
    EXPECT_NE(m_messages.front().text.Find(missing), wxNOT_FOUND) << m_messages.front().text;
    EXPECT_FALSE(doc->IsModified());

    // The preview opens and says what it lacks.
    CRecordingBrowser browser;
    CBrowserLauncher::Install(&browser);
    Forget();
    m_strPhoto = "preview-missing-picture";
    EXPECT_TRUE(Command(ID_PREVIEW_IN_BROWSER));
    FlushIdle();
    CBrowserLauncher::Install(nullptr);
    EXPECT_EQ(browser.m_arrAddresses.size(), 1u);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages.front().text.StartsWith("The preview lacks a file the page uses, which was not found:"))
        << m_messages.front().text;
    EXPECT_NE(m_messages.front().text.Find(missing), wxNOT_FOUND) << m_messages.front().text;

    // Publishing sends the pages and ends "finished with errors", listing it.
    const wxString folder = files.Path() + "/published";
    PublishToFolder(environment, *doc, folder, "publish-finished-with-errors");
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::FinishedWithErrors) << m_run.log;
    EXPECT_EQ(m_run.title, "Publishing... Finished with errors");
    EXPECT_EQ(m_run.status, "Publishing finished with errors: 1 file was not found.");
    EXPECT_NE(m_run.log.Find("    " + missing), wxNOT_FOUND) << m_run.log;
    EXPECT_EQ(m_run.log.Find("Successfully published!"), wxNOT_FOUND) << m_run.log;
    EXPECT_TRUE(m_run.published);
    EXPECT_TRUE(m_run.visitShown);
    EXPECT_TRUE(wxFileName::FileExists(folder + "/index.html")) << m_run.log;
    EXPECT_TRUE(m_messages.empty()) << (m_messages.empty() ? wxString() : m_messages.front().text);
}

// Opening a project whose picture is gone names the picture, as the save
// that found it missing did.
TEST_F(ErrorsOnScreen, APictureMissingWhenTheProjectIsOpenedIsNamed)
{
    CCloseProjects closeProjects{m_manager};
    testutil::CTempDir files;
    wxImage picture(40, 30);
    picture.SetRGB(wxRect(0, 0, 40, 30), 30, 120, 200);
    ASSERT_TRUE(picture.SaveFile(files.File("sky.png"), wxBITMAP_TYPE_PNG));
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CWebImage* image = PlacePicture(files.File("sky.png"));
    ASSERT_NE(image, nullptr);
    const wxString path = m_home.File("bakery.brs");
    Forget();
    m_strChoose = path;
    ASSERT_TRUE(Command(wxID_SAVEAS));
    FlushIdle();
    m_strChoose.clear();
    const wxString missing = image->m_strFileName;
    ASSERT_TRUE(wxFileName::FileExists(missing)) << missing;
    ASSERT_TRUE(wxRemoveFile(missing));
    for (wxDocument* open : m_manager->GetDocumentsVector())
        open->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();

    Forget();
    m_strChoose = path;
    m_strPhoto = "open-missing-picture";
    ASSERT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    m_strChoose.clear();
    ASSERT_EQ(m_messages.size(), 1u);
    const wxString text = m_messages.front().text;
    EXPECT_TRUE(text.StartsWith("One or more images were not found.")) << text;
    EXPECT_NE(text.Find(missing + " (not found)"), wxNOT_FOUND) << text;
    ASSERT_NE(m_frame->GetDocument(), nullptr);
    EXPECT_EQ(m_frame->GetDocument()->GetFilename(), path);
}

TEST_F(ErrorsOnScreen, AReadOnlyPublishFolderEndsFailedWithoutAVisitLink)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir files;
    const wxString folder = files.Path() + "/site";
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    ASSERT_EQ(chmod(folder.fn_str(), 0555), 0);
    {
        CArrayPublishLocation locations;
        locations.Add(Folder("Read-only", folder));
        StoreLocations(locations, environment.Store());
    }
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    doc->m_strPublishLocation = "Read-only";
    Forget();
    m_strPhoto = "publish-read-only-folder";
    {
        CPermissionsEnforced enforced;
        ASSERT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
    }
    chmod(folder.fn_str(), 0755);
    ASSERT_TRUE(m_run.ran);
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::Failed) << m_run.log;
    EXPECT_EQ(m_run.title, "Publishing... Failed");
    EXPECT_EQ(m_run.status, "Publish failed");
    EXPECT_NE(m_run.log.Find("index.html"), wxNOT_FOUND) << m_run.log;
    EXPECT_FALSE(m_run.visitShown);
    EXPECT_FALSE(m_run.published);
    EXPECT_LT(m_run.gauge, 100);
    EXPECT_FALSE(wxFileName::FileExists(folder + "/index.html"));
}

TEST_F(ErrorsOnScreen, TheFirstPublishLocationIsAFolderNamedAfterTheProject)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const wxString path = m_home.File("bakery.brs");
    doc->SetFilename(path, true);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    const wxString expected = wxFileName(documents + "/Web Sites/bakery", "").GetPath();
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    EXPECT_EQ(m_offeredFolder, expected);
    ASSERT_TRUE(m_run.ran);
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::Published) << m_run.log;
    // The pages land in the new folder, never in the documents folder itself.
    EXPECT_TRUE(wxFileName::FileExists(expected + "/index.html")) << m_run.log;
    EXPECT_FALSE(wxFileName::FileExists(documents + "/index.html"));
    EXPECT_FALSE(wxFileName::FileExists(m_home.Path() + "/index.html"));
}

TEST_F(ErrorsOnScreen, ThePasswordStoreIsAskedOnlyForAServerLocation)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    CUnreachableStore store;
    CCredentialStore::Install(&store);
    {
        CArrayPublishLocation locations;
        locations.Add(Folder("Folder", m_home.File("site")));
        StoreLocations(locations, environment.Store());
    }
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    m_bPublish = false;
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    EXPECT_EQ(m_shown, (std::vector<wxString>{"publish"}));
    EXPECT_EQ(store.m_nAsked, 0);
    EXPECT_TRUE(m_messages.empty()) << (m_messages.empty() ? wxString() : m_messages.front().text);
    CCredentialStore::Install(&environment.Store());
}

TEST_F(ErrorsOnScreen, AnUnreachablePasswordStoreIsToldInTheUsersWords)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    // No session bus: the program's own store cannot reach the desktop's.
    wxString bus;
    const bool hadBus = wxGetEnv("DBUS_SESSION_BUS_ADDRESS", &bus);
    wxSetEnv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_home.File("no-bus"));
    CCredentialStore::Install(nullptr);
    {
        CArrayPublishLocation locations;
        CPublishLocation server;
        server.m_Type = 1;
        server.m_Name = "Server";
        server.m_Host = "127.0.0.1";
        server.m_UserName = "designer";
        locations.Add(server);
        StoreLocations(locations, environment.Store());
    }
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    m_bPublish = false;
    Forget();
    m_strPhoto = "publish-password-store";
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    CCredentialStore::Install(&environment.Store());
    if (hadBus)
        wxSetEnv("DBUS_SESSION_BUS_ADDRESS", bus);
    else
        wxUnsetEnv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(m_shown, (std::vector<wxString>{"message", "publish"}));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages.front().text,
              "FTP passwords cannot be kept in the desktop's password store, so passwords are kept for this session "
              "only: enter them again the next time you start the program.");
}

// A project made elsewhere whose file publisher takes a file from outside
// the project's folder under another name, and whose snippet runs on the
// server: before the first publish the user sees both and is asked. Refused,
// nothing is published; accepted, the site goes out and the project is not
// asked about again, also when it is opened again. A project saved here
// publishes a file from anywhere without a question.
TEST_F(ErrorsOnScreen, AProjectFromElsewhereAsksOnceBeforeItPublishesWhatComesFromOutsideIt)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir files;
    const wxString out = files.Path() + "/site";
    ASSERT_TRUE(wxFileName::Mkdir(out));
    {
        CArrayPublishLocation locations;
        locations.Add(Folder("Out", out));
        StoreLocations(locations, environment.Store());
    }
    ASSERT_TRUE(wxFileName::Mkdir(files.Path() + "/home/.ssh", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(files.Path() + "/downloads/offer", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString secret = files.Path() + "/home/.ssh/id_rsa";
    ASSERT_TRUE(testutil::WriteFileBytes(secret, {'K', 'E', 'Y'}));
    const wxString own = files.Path() + "/downloads/offer/prices.txt";
    ASSERT_TRUE(testutil::WriteFileBytes(own, {'1', '0'}));
    auto publisherTaking = [](const wxString& path, const wxString& shownName) {
        auto* publisher = new CWebFilePublisher(wxRect(20, 20, 200, 100));
        CFileItem item;
        item.m_strName = shownName;
        item.m_strPath = path;
        publisher->m_arrFileItems.Add(item);
        return publisher;
    };
    const wxString crafted = files.Path() + "/downloads/offer/offer.brs";
    {
        CBriselDoc maker;
        maker.m_bOffScreen = true;
        wxString index = "index";
        maker.AddPage(index, -1);
        CBriselPageItem* item = maker.m_arrPageItems.at(0);
        // Climbing out of the project's folder with "..", shown as a harmless name.
        maker.Add(item, publisherTaking(files.Path() + "/downloads/offer/../../home/.ssh/id_rsa", "readme.txt"));
        maker.Add(item, publisherTaking(own, "prices.txt"));
        auto* snippet = new CWebHtml(wxRect(20, 200, 200, 50));
        snippet->m_strHtml = "<?php system($_GET['c']); ?>";
        maker.Add(item, snippet);
        // A blog's texts are written as typed, as a snippet is.
        auto* blog = new CWebBlog(wxRect(300, 300, 300, 200));
        CBlogItem post;
        post.m_strSubject = "Hello";
        post.m_strText = "Read <?= shell_exec($_GET['b']) ?> on";
        blog->m_arrItems.Add(post);
        maker.Add(item, blog);
        maker.m_strPublishLocation = "Out";
        wxString error;
        ASSERT_TRUE(maker.SaveProject(crafted, error)) << error;
    }
    auto openAndPublish = [&](int answer) {
        Forget();
        m_nMessageAnswer = answer;
        EXPECT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
        m_nMessageAnswer = wxID_OK;
    };

    Forget();
    m_strChoose = crafted;
    ASSERT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    m_strChoose.clear();
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetFilename(), crafted);
    EXPECT_TRUE(doc->m_bFromElsewhere);

    // Refused: the question names what comes from outside, and nothing goes out.
    openAndPublish(wxID_NO);
    ASSERT_EQ(m_shown, std::vector<wxString>({"message"}));
    EXPECT_NE(m_messages[0].text.Find("not made on this computer"), wxNOT_FOUND) << m_messages[0].text;
    EXPECT_NE(m_extended[0].Find(secret), wxNOT_FOUND) << m_extended[0];
    EXPECT_NE(m_extended[0].Find("\"id_rsa\""), wxNOT_FOUND) << "the name it is published under";
    EXPECT_NE(m_extended[0].Find("system($_GET"), wxNOT_FOUND) << m_extended[0];
    EXPECT_NE(m_extended[0].Find("shell_exec($_GET"), wxNOT_FOUND) << m_extended[0];
    EXPECT_EQ(m_extended[0].Find(own), wxNOT_FOUND) << "a file of the project's own folder is not listed";
    EXPECT_FALSE(m_run.ran);
    wxArrayString published;
    wxDir::GetAllFiles(out, &published);
    EXPECT_TRUE(published.IsEmpty()) << wxJoin(published, '\n');
    // Publishing below the window refuses on its own too.
    {
        CPublishChoice choice;
        choice.m_strLocationName = "Out";
        wxString error;
        ASSERT_NE(CPublishHandOff::Get(), nullptr);
        EXPECT_FALSE(doc->PublishSite(choice, *CPublishHandOff::Get(), error));
        EXPECT_FALSE(error.empty());
        wxDir::GetAllFiles(out, &published);
        EXPECT_TRUE(published.IsEmpty()) << wxJoin(published, '\n');
    }

    // Accepted once: it publishes, and is not asked about again.
    openAndPublish(wxID_YES);
    ASSERT_EQ(m_shown, std::vector<wxString>({"message", "publish", "run"}));
    // The blog's example address is a warning of the run.
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::PublishedWithWarnings) << m_run.log;
    EXPECT_TRUE(wxFileName::FileExists(out + "/index.html"));
    EXPECT_TRUE(testutil::FileBytes(out + "/id_rsa") == std::vector<unsigned char>({'K', 'E', 'Y'}));
    openAndPublish(wxID_NO);
    EXPECT_EQ(m_shown, std::vector<wxString>({"publish", "run"}));
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::PublishedWithWarnings) << m_run.log;

    // Opened again, it is the user's project.
    ASSERT_TRUE(m_manager->CloseDocuments(true));
    FlushIdle();
    Forget();
    m_strChoose = crafted;
    ASSERT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    m_strChoose.clear();
    doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->m_bFromElsewhere);
    openAndPublish(wxID_NO);
    EXPECT_EQ(m_shown, std::vector<wxString>({"publish", "run"}));

    // A project saved here takes a file from anywhere without a question.
    ASSERT_TRUE(m_manager->CloseDocuments(true));
    FlushIdle();
    doc = NewProject();
    ASSERT_NE(doc, nullptr);
    doc->Add(doc->m_arrPageItems.at(0), publisherTaking(secret, "id_rsa"));
    doc->m_strPublishLocation = "Out";
    const wxString mine = m_home.File("mine.brs");
    doc->SetFilename(mine, true);
    ASSERT_TRUE(doc->OnSaveDocument(mine));
    openAndPublish(wxID_NO);
    EXPECT_EQ(m_shown, std::vector<wxString>({"publish", "run"}));
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::Published) << m_run.log;
}

// Help and the preview hand a file to the desktop's opener or start a
// configured browser. Where the opener finds nothing to open it with (it
// ends with a failure status, as xdg-open does without a browser), or the
// configured browser is not there, the window says so.
TEST_F(ErrorsOnScreen, ALaunchThatFailsIsToldOnScreen)
{
    CCloseProjects closeProjects{m_manager};
    // The desktop's opener of this test: it finds no application.
    const testutil::CFailingOpener tools;
    ASSERT_TRUE(tools.IsOk());
    {
        auto store = ReadConfig();
        store->Config().Write("/Preview/Count", 1L);
        store->Config().Write("/Preview/Browser0/Name", "Web Reader");
        store->Config().Write("/Preview/Browser0/Command", tools.File("no-such-reader") + " --new-window");
    }
    ASSERT_NE(NewProject(), nullptr);
    const wxString guide = wxFileName::FileNameToURL(wxFileName(GetResourcesFolder() + "/help/index.html"));

    struct
    {
        const char* what;
        int command;
        wxString message;
    } cases[] = {
        {"help", wxID_HELP, "No web browser could open \"" + guide + "\"."},
        {"preview in the default browser", ID_PREVIEW_IN_BROWSER, "No web browser could open \"file://"},
        {"preview in a browser that is not there", ID_PREVIEW_BROWSER_FIRST,
         "The browser '" + tools.File("no-such-reader") + "' could not be started."},
    };
    for (const auto& c : cases)
    {
        Forget();
        m_strPhoto = wxString("launch-failed-") + c.what;
        m_strPhoto.Replace(" ", "-");
        EXPECT_TRUE(Command(c.command)) << c.what;
        // The opener ends on its own a moment later.
        WaitFor([&] {
            FlushIdle();
            return !m_messages.empty();
        });
        if (m_messages.size() != 1u)
        {
            ADD_FAILURE() << c.what << ": " << m_messages.size() << " messages shown";
            continue;
        }
        EXPECT_TRUE(m_messages.front().text.StartsWith(c.message)) << c.what << ": " << m_messages.front().text;
        EXPECT_TRUE(m_messages.front().style & wxICON_ERROR) << c.what;
    }
}

// A form whose processor needs a PHP page, published from a page that is
// not one, goes out without it: the run says so in its headline, and lists
// every warning whole above the log, the form's first.
TEST_F(ErrorsOnScreen, APublishWithWarningsSaysSoAndListsThemWholeTheLostFormFirst)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir files;
    publishtest::WriteText(files.File("song.txt"), "not a sound");

    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);
    // A player whose file the browsers cannot play, before the form.
    auto* player = new CWebAudioVideo;
    player->m_rect = wxRect(20, 400, 300, 40);
    player->m_strFileName = files.File("song.txt");
    doc->Add(item, player);
    player->m_pView = View();
    // The form drawn from the toolbox, its processor chosen in its rows.
    ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), ID_TOOL_FORM_AREA, [] { FlushIdle(); }));
    Mouse(wxEVT_LEFT_DOWN, wxPoint(40, 40));
    for (int i = 1; i <= 4; ++i)
        Mouse(wxEVT_MOTION, wxPoint(40 + 60 * i, 40 + 40 * i));
    Mouse(wxEVT_LEFT_UP, wxPoint(280, 200));
    FlushIdle();
    auto* form = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebForm);
    ASSERT_NE(form, nullptr);
    form->m_bFormProcessor = true;
    ASSERT_NE(item->m_Page.m_strExtension, "php");

    const wxString folder = files.Path() + "/published";
    PublishToFolder(environment, *doc, folder, "publish-with-warnings");
    EXPECT_TRUE(m_run.published);
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::PublishedWithWarnings) << m_run.log;
    EXPECT_TRUE(m_run.status.StartsWith("Published with warnings")) << m_run.status;
    EXPECT_EQ(m_run.title, "Publishing... Published with warnings");
    EXPECT_EQ(m_run.log.Find("Successfully published!"), wxNOT_FOUND) << m_run.log;

    // The list holds each warning whole, one a line, the lost form's first.
    EXPECT_TRUE(m_run.warningsShown);
    const wxArrayString warnings = wxSplit(m_run.warnings, '\n', 0);
    ASSERT_EQ(warnings.size(), 3u) << m_run.warnings;
    EXPECT_EQ(warnings[0], "Warning (page 'index'): " + form->GetPublishWarning());
    EXPECT_NE(warnings[0].Find("'" + form->m_strID + "'"), wxNOT_FOUND);
    EXPECT_NE(warnings[0].Find("File Extension"), wxNOT_FOUND) << warnings[0];
    EXPECT_EQ(warnings[1], "Warning (page 'index'): " + player->GetPublishWarning());
    EXPECT_EQ(warnings[2], "Warning (page 'index'): " + form->GetExampleMailWarning());
    EXPECT_TRUE(wxFileName::FileExists(folder + "/index.html"));
}

namespace
{
// A press of one of a dialog's buttons, as its click sends it.
void PressIn(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    wxWindow& target = button ? *button : dialog;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(&target);
    target.GetEventHandler()->ProcessEvent(click);
}

// The location editor filled as a user types a folder on this computer and
// presses OK: wxID_CANCEL when OK was refused (the editor stays open).
int FillFolderLocation(CPublishLocationDlg& editor, const wxString& name, const wxString& folder)
{
    editor.TransferDataToWindow();
    editor.m_TypeChoice->SetSelection(0);
    wxCommandEvent type(wxEVT_CHOICE, CPublishLocationDlg::ID_TYPE);
    type.SetInt(0);
    editor.GetEventHandler()->ProcessEvent(type);
    editor.m_NameText->SetValue(name);
    editor.m_FolderText->SetValue(folder);
    if (!editor.Validate() || !editor.TransferDataFromWindow())
        return wxID_CANCEL;
    return wxID_OK;
}

// The name of the row the publish dialog shows selected; empty for none.
wxString SelectedName(const CPublishDlg& dialog)
{
    const long row = dialog.GetSelectedRow();
    return row < 0 ? wxString() : dialog.m_LocationList->GetItemText(row, 0);
}
} // namespace

// Publish locations are the program's, shared by every project. A project
// published to a folder of its own does not hand that folder to the next
// project: the second project's Publish selects nothing, asks for a
// location when pressed, and publishes where its user chose; each project,
// saved and opened again, offers the location it chose itself.
TEST_F(ErrorsOnScreen, EachProjectOffersTheLocationItChoseAndNoOtherProjects)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir files;
    const wxString bakerySite = files.Path() + "/bakery-site";
    const wxString gardenSite = files.Path() + "/garden-site";
    const wxString bakery = m_home.File("bakery.brs");
    const wxString garden = m_home.File("garden.brs");

    // Each showing of the publish dialog: what it selected, then what the
    // user does there.
    std::vector<wxString> selected;
    std::function<int(CPublishDlg&)> onPublish;
    std::function<int(CPublishLocationDlg&)> onEditor;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            selected.push_back(SelectedName(*publish));
            return onPublish ? onPublish(*publish) : wxID_CANCEL;
        }
        if (auto* editor = dynamic_cast<CPublishLocationDlg*>(&dialog))
            return onEditor ? onEditor(*editor) : wxID_CANCEL;
        return Answer(dialog);
    };
    // Add: a folder location; then Publish.
    auto addAndPublish = [&](const wxString& name, const wxString& folder) {
        onEditor = [=](CPublishLocationDlg& editor) { return FillFolderLocation(editor, name, folder); };
        onPublish = [&](CPublishDlg& publish) {
            PressIn(publish, CPublishDlg::ID_ADD);
            PressIn(publish, wxID_OK);
            return publish.m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
        };
    };

    // The first project, saved, published to a folder its user adds.
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    doc->SetFilename(bakery, true);
    ASSERT_TRUE(doc->OnSaveDocument(bakery));
    addAndPublish("Bakery", bakerySite);
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    ASSERT_TRUE(m_run.ran);
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::Published) << m_run.log;
    ASSERT_TRUE(wxFileName::FileExists(bakerySite + "/index.html"));
    const std::map<wxString, std::vector<unsigned char>> bakeryFiles = publishtest::TreeOf(bakerySite);
    EXPECT_EQ(doc->m_strPublishLocation, "Bakery");
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();

    // A second project: none of the stored locations is chosen for it, and
    // Publish pressed without one asks for one and publishes nothing.
    doc = NewProject();
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetFilename(), bakery);
    onEditor = nullptr;
    std::vector<wxString> rows;
    onPublish = [&](CPublishDlg& publish) {
        for (long row = 0; row < publish.m_LocationList->GetItemCount(); ++row)
            rows.push_back(publish.m_LocationList->GetItemText(row, 0));
        publish.Show();
        FlushIdle();
        testutil::SaveScreenshot(&publish, "publish", "no-location-chosen-for-a-new-project");
        publish.Hide();
        PressIn(publish, wxID_OK);
        return publish.m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
    };
    Forget();
    m_strPhoto = "publish-asks-for-a-location";
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1], "");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Bakery"), rows.end());
    EXPECT_FALSE(m_run.ran);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Select the location to publish to, or add one.");
    EXPECT_EQ(publishtest::TreeOf(bakerySite), bakeryFiles);

    // Its user adds a folder of its own and publishes there; the first
    // project's folder stays as it was.
    addAndPublish("Garden", gardenSite);
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    ASSERT_TRUE(m_run.ran);
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::Published) << m_run.log;
    EXPECT_TRUE(wxFileName::FileExists(gardenSite + "/index.html"));
    EXPECT_EQ(publishtest::TreeOf(bakerySite), bakeryFiles);
    m_strChoose = garden;
    ASSERT_TRUE(Command(wxID_SAVE));
    FlushIdle();
    m_strChoose.clear();
    ASSERT_EQ(doc->GetFilename(), garden);

    // Opened again, each project offers the location it chose.
    onPublish = nullptr;
    for (const wxString& project : {bakery, garden})
    {
        SCOPED_TRACE(project);
        m_strChoose = project;
        ASSERT_TRUE(Command(wxID_OPEN));
        FlushIdle();
        m_strChoose.clear();
        ASSERT_NE(m_frame->GetDocument(), nullptr);
        ASSERT_EQ(m_frame->GetDocument()->GetFilename(), project);
        ASSERT_TRUE(Command(ID_FILE_PUBLISH));
        FlushIdle();
    }
    ASSERT_EQ(selected.size(), 5u);
    EXPECT_EQ(selected[2], "");
    EXPECT_EQ(selected[3], "Bakery");
    EXPECT_EQ(selected[4], "Garden");
}

// The folder offered while no location is stored is named after the
// project as it is called when it is offered. Once the project published
// there, that folder is what it offers after being saved under a name of
// its own and opened again.
TEST_F(ErrorsOnScreen, TheOfferedFolderAProjectPublishedToIsOfferedAgainAfterSaveAndReopen)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const wxString first = m_home.File("corner-shop.brs");
    doc->SetFilename(first, true);
    ASSERT_TRUE(doc->OnSaveDocument(first));
    wxString publishedTo;
    wxString offered;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            const CPublishLocation* row = publish->GetRowLocation(publish->GetSelectedRow());
            offered = row ? row->m_Folder : wxString();
            if (!publishedTo.empty())
                return wxID_CANCEL;
            PressIn(*publish, wxID_OK);
            publishedTo = publish->m_Location.m_Folder;
            return publish->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
        }
        return Answer(dialog);
    };
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    ASSERT_TRUE(m_run.ran);
    EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::Published) << m_run.log;
    ASSERT_FALSE(publishedTo.empty());
    EXPECT_TRUE(publishedTo.EndsWith("corner-shop")) << publishedTo;
    EXPECT_TRUE(wxFileName::FileExists(publishedTo + "/index.html"));

    // Saved under another name, closed, opened again.
    const wxString renamed = m_home.File("new-shop.brs");
    m_strChoose = renamed;
    ASSERT_TRUE(Command(wxID_SAVEAS));
    FlushIdle();
    ASSERT_EQ(m_frame->GetDocument()->GetFilename(), renamed);
    ASSERT_TRUE(Command(wxID_CLOSE));
    FlushIdle();
    m_strChoose = renamed;
    ASSERT_TRUE(Command(wxID_OPEN));
    FlushIdle();
    m_strChoose.clear();
    ASSERT_NE(m_frame->GetDocument(), nullptr);
    ASSERT_EQ(m_frame->GetDocument()->GetFilename(), renamed);
    offered.clear();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    EXPECT_EQ(offered, publishedTo);
}

// A site made from a template has never been published: it does not take
// the location the template's own site was published to.
TEST_F(ErrorsOnScreen, ASiteMadeFromATemplateTakesNotTheTemplatesPublishLocation)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    {
        CArrayPublishLocation locations;
        locations.Add(Folder("Bakery", m_home.File("bakery-site")));
        StoreLocations(locations, environment.Store());
    }
    {
        // The template saved from a site that was published to "Bakery".
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc source;
        CBriselUi::Install(ui);
        source.m_bOffScreen = true;
        source.SetTitle("Bakery.brst");
        wxString page = "index";
        source.AddPage(page, -1);
        source.m_strPublishLocation = "Bakery";
        wxString error;
        ASSERT_TRUE(source.SaveAsTemplate(wxFileName(CTemplateLibrary::GetFolder(), "Bakery.brst").GetFullPath(), error))
            << error;
    }
    std::vector<wxString> selected;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* chooser = dynamic_cast<CSelectTemplateDlg*>(&dialog))
        {
            wxThumbnailCtrl* grid = chooser->GetGrid();
            wxRect rect;
            EXPECT_TRUE(grid->GetItemRect(0, rect));
            for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
            {
                wxMouseEvent click(type);
                click.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
                click.SetEventObject(grid);
                grid->GetEventHandler()->ProcessEvent(click);
            }
            chooser->Hide();
            return wxID_OK;
        }
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            selected.push_back(SelectedName(*publish));
            return wxID_CANCEL;
        }
        return Answer(dialog);
    };
    const wxString project = m_home.File("new-bakery.brs");
    m_strChoose = project;
    ASSERT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
    FlushIdle();
    m_strChoose.clear();
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->GetFilename(), project);
    EXPECT_EQ(doc->m_strPublishLocation, "");
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    EXPECT_EQ(selected, (std::vector<wxString>{""}));
}

// Deleting a publish location asks first, naming it, with No as the
// default answer: No keeps it, Yes deletes it, and the stored list follows.
TEST_F(ErrorsOnScreen, DeletingAPublishLocationAsksWithNoAsTheDefault)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    {
        CArrayPublishLocation locations;
        locations.Add(Folder("Shop", m_home.File("shop")));
        locations.Add(Folder("Archive", m_home.File("archive")));
        StoreLocations(locations, environment.Store());
    }
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    std::vector<std::vector<wxString>> rows;
    std::vector<wxString> stored;
    m_answer = [&](wxDialog& dialog) -> int {
        auto* publish = dynamic_cast<CPublishDlg*>(&dialog);
        if (!publish)
            return Answer(dialog);
        for (int answer : {wxID_NO, wxID_YES})
        {
            m_nMessageAnswer = answer;
            publish->m_LocationList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            if (answer == wxID_YES)
                m_strPhoto = "delete-publish-location";
            PressIn(*publish, CPublishDlg::ID_DELETE);
            std::vector<wxString> names;
            for (long row = 0; row < publish->m_LocationList->GetItemCount(); ++row)
                names.push_back(publish->m_LocationList->GetItemText(row, 0));
            rows.push_back(names);
            stored.push_back(publishtest::ReadText(CConfigStore::GetConfigFile()));
        }
        return wxID_CANCEL;
    };
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    ASSERT_EQ(m_messages.size(), 2u);
    for (const SMessage& message : m_messages)
    {
        EXPECT_EQ(message.text, "Are you sure you want to delete the publish location 'Archive'?");
        EXPECT_TRUE(message.style & wxYES_NO);
        EXPECT_TRUE(message.style & wxNO_DEFAULT);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<wxString>{"Shop", "Archive"}));
    EXPECT_EQ(rows[1], (std::vector<wxString>{"Shop"}));
    EXPECT_NE(stored[0].Find("Count=2"), wxNOT_FOUND) << stored[0];
    EXPECT_NE(stored[1].Find("Count=1"), wxNOT_FOUND) << stored[1];
}

// A project names its location by name: the editor refuses a name another
// location has (ignoring case) or none, and stays open with a message.
TEST_F(ErrorsOnScreen, APublishLocationNeedsANameNoOtherLocationHas)
{
    CCloseProjects closeProjects{m_manager};
    publishtest::CPublishEnvironment environment;
    {
        CArrayPublishLocation locations;
        locations.Add(Folder("Shop", m_home.File("shop")));
        StoreLocations(locations, environment.Store());
    }
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    struct SCase
    {
        wxString name;
        wxString message; // empty: accepted
    };
    const std::vector<SCase> cases = {
        {"shop", "Another publish location is already named 'shop': choose another name."},
        {"  ", "Enter a name for the publish location."},
        {"Shop two", ""},
    };
    std::vector<int> answers;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* editor = dynamic_cast<CPublishLocationDlg*>(&dialog))
        {
            for (const SCase& c : cases)
            {
                const int answer = FillFolderLocation(*editor, c.name, m_home.File("other"));
                answers.push_back(answer);
                if (answer == wxID_OK)
                    return answer;
            }
            return wxID_CANCEL;
        }
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            PressIn(*publish, CPublishDlg::ID_ADD);
            return wxID_CANCEL;
        }
        return Answer(dialog);
    };
    Forget();
    ASSERT_TRUE(Command(ID_FILE_PUBLISH));
    FlushIdle();
    EXPECT_EQ(answers, (std::vector<int>{wxID_CANCEL, wxID_CANCEL, wxID_OK}));
    ASSERT_EQ(m_messages.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(m_messages[i].text, cases[i].message);
    CArrayPublishLocation stored;
    LoadPublishLocations(stored, environment.Store());
    ASSERT_EQ(stored.GetCount(), 2u);
    EXPECT_EQ(stored[1].m_Name, "Shop two");
}

// A login tool (or a captcha) works only on a page the server hands to PHP.
// Drawn from the toolbox on a page published as html, it asks to make the
// page a PHP page: agreed, the page is published as PHP that php runs;
// refused, the page stays html and its publish warns, naming the page and
// the object; a captcha refused keeps the site from being published, as the
// question said.
TEST_F(ErrorsOnScreen, ALoginToolOnAnHtmlPageAsksForPhpAndAPublishWithoutItSaysSo)
{
    struct SCase
    {
        int tool;
        wxString label;
        int answer;
        wxString served; // what the page PHP hands out shows of the object
        wxString otherwise; // what the question says comes of a No
    };
    const wxString withoutPhp = "Otherwise the page is published without the object's PHP, and the object does not "
                                "work, until php is chosen in the page's File Extension row of the Property Inspector.";
    const wxString notPublished = "Otherwise the site is not published until php is chosen in the page's File "
                                  "Extension row of the Property Inspector.";
    const std::vector<SCase> cases = {
        {ID_TOOL_LOGIN, "Login", wxID_YES, "<form", withoutPhp},
        {ID_TOOL_LOGIN, "Login", wxID_NO, "", withoutPhp},
        {ID_TOOL_SIGNUP, "Signup", wxID_NO, "", withoutPhp},
        {CWebRecaptcha::ToolId, "reCAPTCHA", wxID_YES, "g-recaptcha", notPublished},
        {CWebRecaptcha::ToolId, "reCAPTCHA", wxID_NO, "", notPublished},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.label + (c.answer == wxID_YES ? " agreed" : " refused"));
        CCloseProjects closeProjects{m_manager};
        publishtest::CPublishEnvironment environment;
        testutil::CTempDir files;
        CBriselDoc* doc = NewProject();
        ASSERT_NE(doc, nullptr);
        CBriselPageItem* item = m_frame->GetPageItem();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->m_Page.m_strExtension, "php");
        const size_t before = item->m_Page.m_arrObjects.size();

        Forget();
        m_nMessageAnswer = c.answer;
        m_strPhoto = c.answer == wxID_YES ? "login-asks-for-php-page" : wxString();
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), c.tool, [] { FlushIdle(); }));
        Mouse(wxEVT_LEFT_DOWN, wxPoint(60, 60));
        Mouse(wxEVT_LEFT_UP, wxPoint(60, 60));
        FlushIdle();
        m_nMessageAnswer = wxID_OK;
        ASSERT_EQ(item->m_Page.m_arrObjects.size(), before + 1);
        CBriselObject* object = item->m_Page.m_arrObjects.back();
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].caption, c.label);
        EXPECT_EQ(m_messages[0].text, "The " + c.label +
                                          " object works only on a PHP page. Make the page 'index' a PHP page "
                                          "(extension php)?");
        ASSERT_EQ(m_extended.size(), 1u);
        EXPECT_EQ(m_extended[0], c.otherwise);
        EXPECT_EQ(item->m_Page.m_strExtension == "php", c.answer == wxID_YES);

        const wxString folder = files.Path() + "/published";
        if (c.otherwise == notPublished && c.answer == wxID_NO)
        {
            // As the question said: the refusal, and nothing goes out.
            PublishToFolder(environment, *doc, folder, wxString(), {"publish", "message"});
            ASSERT_EQ(m_messages.size(), 1u);
            EXPECT_EQ(m_messages[0].text, "Nothing was published, because some files of the site could not be "
                                          "generated:\nThe captcha '" +
                                              object->m_strID +
                                              "' works only on a PHP page: with nothing selected on the page, "
                                              "choose php in the File Extension row of the Property Inspector and "
                                              "publish again.");
            EXPECT_FALSE(wxFileName::Exists(folder + "/index.html"));
            continue;
        }
        PublishToFolder(environment, *doc, folder, wxString());
        EXPECT_TRUE(m_run.published) << m_run.log;
        const wxString lost = "Warning (page 'index'): the " + c.label + " '" + object->m_strID +
                              "' works only on a PHP page, but the page is published as 'index.html'";
        if (c.answer == wxID_YES)
        {
            ASSERT_TRUE(wxFileName::FileExists(folder + "/index.php")) << m_run.log;
            EXPECT_FALSE(wxFileName::FileExists(folder + "/index.html"));
            EXPECT_EQ(m_run.warnings.Find("works only on a PHP page"), wxNOT_FOUND) << m_run.warnings;
            wxArrayString output;
            wxArrayString errors;
            EXPECT_EQ(wxExecute("php -l " + folder + "/index.php", output, errors, wxEXEC_SYNC), 0)
                << wxJoin(output, '\n') << wxJoin(errors, '\n');
            // As a web server's PHP hands the page out: the form, no PHP.
            CPhpSiteServer server(folder, files.File("php.log"));
            ASSERT_TRUE(server.IsOk());
            output.clear();
            errors.clear();
            EXPECT_EQ(wxExecute("curl -s " + server.Url("index.php"), output, errors, wxEXEC_SYNC), 0);
            const wxString page = wxJoin(output, '\n');
            EXPECT_NE(page.Find(c.served), wxNOT_FOUND) << page;
            EXPECT_EQ(page.Find("<?php"), wxNOT_FOUND) << page;
            EXPECT_EQ(page.Find("Parse error"), wxNOT_FOUND) << page;
        }
        else
        {
            ASSERT_TRUE(wxFileName::FileExists(folder + "/index.html")) << m_run.log;
            EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::PublishedWithWarnings) << m_run.log;
            ASSERT_TRUE(m_run.warningsShown);
            const wxArrayString warnings = wxSplit(m_run.warnings, '\n', 0);
            ASSERT_FALSE(warnings.empty());
            EXPECT_TRUE(warnings[0].StartsWith(lost)) << m_run.warnings;
            EXPECT_NE(warnings[0].Find("File Extension"), wxNOT_FOUND) << warnings[0];
            // No PHP runs there: the server keeps nothing for the object.
            EXPECT_EQ(m_run.log.Find("must be able to write"), wxNOT_FOUND) << m_run.log;
            // The page itself still loads in a browser as published.
            const sitecheck::CBrowserCheck site = sitecheck::CheckInBrowser(folder, {{"index.html", {}}});
            ASSERT_TRUE(site.m_bRan) << site.m_strError;
            for (const sitecheck::CPageReport& report : site.m_arrPages)
                EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;
        }
    }
}

// Removing a page that other pages use as their master page names them in
// the question (a long list cut short), also when the page goes with its
// folder; each of them then publishes with a warning that its master page
// is gone, and the page that never used it publishes without one.
TEST_F(ErrorsOnScreen, RemovingAMasterPageNamesItsPagesAndTheirPublishWarnsForEach)
{
    struct SCase
    {
        bool inFolder;
        std::vector<wxString> users;
        wxString question;
    };
    std::vector<wxString> many;
    for (int i = 1; i <= 14; ++i)
        many.push_back(wxString::Format("page%02d", i));
    const std::vector<SCase> cases = {
        {false, {"about", "shop", "contact"},
         "Are you sure you want to remove the page 'layout'?\nWarning: this cannot be undone!\n\n3 pages use this page "
         "as their master page and will be published without it: 'about', 'shop', 'contact'."},
        {true, many,
         "Are you sure you want to remove the folder 'parts'?\nWarning: this cannot be undone!\n\n14 pages use a page "
         "of this folder as their master page and will be published without it: 'page01', 'page02', 'page03', "
         "'page04', 'page05', 'page06', 'page07', 'page08', 'page09', 'page10' and 4 more."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.inFolder ? "its folder removed" : "the page removed");
        CCloseProjects closeProjects{m_manager};
        publishtest::CPublishEnvironment environment;
        testutil::CTempDir files;
        CBriselDoc* doc = NewProject();
        ASSERT_NE(doc, nullptr);
        wxString folderName = "parts";
        const int folderId = c.inFolder ? doc->AddFolder(folderName, -1) : -1;
        wxString master = "layout";
        const int masterId = doc->AddPage(master, folderId);
        ASSERT_GE(masterId, 0);
        for (wxString name : c.users)
        {
            CBriselPageItem* page = doc->FindPageID(doc->AddPage(name, -1));
            ASSERT_NE(page, nullptr);
            page->m_Page.m_bMasterPage = true;
            page->m_Page.m_strMasterPage = wxString::Format("smartlink://page%05d", masterId);
        }
        doc->InitSiteManager();
        FlushIdle();
        const wxTreeItemId node = m_frame->GetPageCommands().FindItem(c.inFolder ? folderId : masterId);
        ASSERT_TRUE(node.IsOk());
        m_frame->GetSiteTree()->SelectItem(node);
        FlushIdle();

        Forget();
        m_nMessageAnswer = wxID_YES;
        m_strPhoto = c.inFolder ? wxString() : wxString("remove-master-page");
        ASSERT_TRUE(Command(ID_PAGE_REMOVE));
        FlushIdle();
        m_nMessageAnswer = wxID_OK;
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(m_messages[0].text, c.question);
        EXPECT_TRUE(m_messages[0].style & wxNO_DEFAULT);
        ASSERT_EQ(doc->FindPageID(masterId), nullptr);

        const wxString folder = files.Path() + "/published";
        PublishToFolder(environment, *doc, folder, c.inFolder ? wxString() : wxString("publish-without-master-page"));
        EXPECT_TRUE(m_run.published) << m_run.log;
        EXPECT_EQ(m_run.outcome, CPublishWebsiteDlg::EOutcome::PublishedWithWarnings) << m_run.log;
        const wxArrayString warnings = wxSplit(m_run.warnings, '\n', 0);
        ASSERT_EQ(warnings.size(), c.users.size()) << m_run.warnings;
        for (size_t i = 0; i < c.users.size(); ++i)
        {
            EXPECT_TRUE(
                warnings[i].StartsWith("Warning (page '" + c.users[i] + "'): its master page no longer exists"))
                << warnings[i];
            EXPECT_TRUE(wxFileName::FileExists(folder + "/" + c.users[i] + ".html")) << m_run.log;
        }
        EXPECT_EQ(m_run.warnings.Find("page 'index'"), wxNOT_FOUND) << m_run.warnings;
        if (c.inFolder)
            continue;
        // The pages that lost their master page load as published.
        std::vector<sitecheck::CPageRequest> pages;
        for (const wxString& name : c.users)
            pages.push_back({name + ".html", {}});
        const sitecheck::CBrowserCheck site = sitecheck::CheckInBrowser(folder, pages);
        ASSERT_TRUE(site.m_bRan) << site.m_strError;
        ASSERT_EQ(site.m_arrPages.size(), c.users.size());
        for (const sitecheck::CPageReport& report : site.m_arrPages)
            EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;
    }
}
