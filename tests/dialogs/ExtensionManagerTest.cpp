// A user manages extensions in the main window: the manager opened from the
// Tools menu lists the installed packages; the Online Gallery fetches the
// catalogue from an extension server (here over HTTPS on 127.0.0.1 with an
// authority made for the run) once the user agrees, and installs and updates
// from it; Uninstall removes a package; Manual Install takes a package or a
// zip archive. The toolbox follows each step at once; bad packages and bad
// answers give a message and change nothing. Under the German catalogue too.
// Screenshots go to build/artifacts/extensions/.
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "common/ExtensionTestHelpers.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxGroup.h"
#include "dialogs/ExtensionManager.h"
#include "dialogs/FileChooserDlg.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/html/htmlwin.h>
#include <wx/htmllbox.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include <functional>
#include <set>

using testutil::Bytes;
using testutil::MakeExtension;
using testutil::MakeZip;

namespace
{
// Sends the list the event a click on a link makes, with no mouse and no need for the href to be
// in the list, so a test can also send links the dialog never wrote. The event climbs from the
// list to its dialog as a command event does, and is handled before this returns, message boxes
// included.
void ClickLink(wxSimpleHtmlListBox* list, const wxString& href)
{
    wxHtmlLinkInfo info(href);
    wxHtmlLinkEvent event(list->GetId(), info);
    event.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(event);
}

// Copies the rows as the markup the dialog wrote, so a test can look for tags and escapes, or
// compare the whole list before and after a step.
std::vector<wxString> Entries(wxSimpleHtmlListBox* list)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        entries.push_back(list->GetString(i));
    return entries;
}

// Compiles de.po with msgfmt, which must be on the path. The folder has to be named after the
// language, since the translation loader looks for Brisel.mo in "<prefix>/de". False when msgfmt
// cannot be started or reports an error, as it does if the folder could not be made.
bool BuildGermanCatalogue(const wxString& folder)
{
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    wxArrayString output, errors;
    const wxString command =
        wxString::Format("msgfmt -o \"%s/Brisel.mo\" \"%s/po/de.po\"", folder, BRISEL_SOURCE_DIR);
    return wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}
} // namespace

// Gives each test its own user data folder with two installed packages, and a server whose
// catalogue offers a newer one, a new one and one of equal version. A test calls OpenFrame, then
// OpenManager with a scenario; m_answer runs that scenario while the manager is open and answers
// the dialogs it raises in turn. What those dialogs said is kept in m_messages and m_extended for
// the checks.
class ExtensionManagerWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        // Kept for TearDown, because the folder is static in the application and outlasts this
        // test.
        m_previousUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_user.Path());
        wxFileName::Mkdir(Folder(), 0700, wxPATH_MKDIR_FULL);
        // The texts are XML source, so they are unescaped once when read: "Pack
        // &lt;b&gt;&amp;amp;" becomes the title "Pack <b>&amp;". The toolbox shows that as it is;
        // the manager's HTML list has to escape it again.
        testutil::WriteFileBytes(File("pack.xmz"),
                                 MakeExtension("Pack &lt;b&gt;&amp;amp;", "1.0.0.12",
                                               "&lt;img src=&quot;http://127.0.0.1:9/x.png&quot;&gt;"));
        // The same version as in the catalogue below, so the gallery must leave it out: only a
        // higher version counts as an update.
        testutil::WriteFileBytes(File("same.xmz"), MakeExtension("Same", "3.0"));
        GetAppSettings().m_strExtensionServer = m_server.Host();
        CExtensionManager::SetCertificateAuthority(m_server.CaFile());
        // The archive holds pack.xmz, the name of the file already installed, so installing it
        // replaces that package rather than adding a second. Its plain title "Pack" tells the new
        // one from the old in the toolbox.
        m_server.Put("packages/pack.zip", MakeZip({{"pack.xmz", MakeExtension("Pack", "1.2")}}));
        // The PDF beside the package shows what happens to companion files: installing brings it
        // along, uninstalling leaves it.
        m_server.Put("packages/clock.zip",
                     MakeZip({{"clock.xmz", MakeExtension("Clock", "1.0")}, {"clock.pdf", Bytes("%PDF-1.4")}}));
        m_server.PutCatalogue({{"pack.zip", "Pack", "Newer pack", "1.2", "/packages/pack.zip"},
                               {"clock.zip", "Clock &lt;script&gt;", "Shows &lt;the&gt; time", "1.0", "/packages/clock.zip"},
                               {"same.zip", "Same", "Not newer", "3.0", "/packages/same.zip"}});
        // Stands in for the user at each dialog; the value returned is the button pressed. It is
        // entered again while a scenario runs, since the questions and file choosers the manager
        // opens come here too.
        m_answer = [this](wxDialog& dialog) -> int {
            if (auto* manager = wxDynamicCast(&dialog, CExtensionManager))
            {
                m_manager = manager;
                m_scenario();
                // The dialog is about to close, so the pointer is good only within the scenario.
                m_manager = nullptr;
                return wxID_OK;
            }
            if (auto* chooser = wxDynamicCast(&dialog, CFileChooserDlg))
            {
                // With no path set, the user is taken to have cancelled the chooser.
                if (m_choose.empty())
                    return wxID_CANCEL;
                chooser->SetPath(m_choose);
                return wxID_OK;
            }
            if (auto* box = dynamic_cast<wxMessageDialogBase*>(&dialog))
            {
                m_messages.push_back(box->GetMessage());
                m_extended.push_back(box->GetExtendedMessage());
                // The uninstall question defaults to No: Enter keeps the extension.
                if (box->GetMessage().StartsWith("Are you sure you want to uninstall"))
                {
                    EXPECT_TRUE(box->GetMessageDialogStyle() & wxNO_DEFAULT);
                }
                // Yes/No questions get m_reply, both the gallery's and the uninstall one; a plain
                // notice gets OK.
                return (box->GetMessageDialogStyle() & wxYES_NO) ? m_reply : wxID_OK;
            }
            // A dialog no test expects is cancelled, so it cannot hold up the run.
            return wxID_CANCEL;
        };
    }
    void TearDown() override
    {
        // The authority and the folder are static, so they are put back by hand; otherwise the
        // next test would start with this one's.
        MainFrameSite::TearDown();
        CExtensionManager::SetCertificateAuthority("");
        CBriselApp::SetUserDataFolder(m_previousUserData);
    }

    wxString Folder() const { return m_user.File("extensions"); }
    wxString File(const wxString& name) const { return wxFileName(Folder(), name).GetFullPath(); }
    // The labels in toolbox order, which matters to the tests: a package just installed stands
    // last. Empty both for a group without tools and for no group at all.
    std::vector<wxString> ToolboxLabels() const
    {
        std::vector<wxString> labels;
        // Looked up by the translated name, so it also finds the group under another catalogue.
        const wxToolBoxGroup* group = m_frame->GetToolBox()->GetGroup(_("Extensions"));
        for (size_t i = 0; group && i < group->GetItemCount(); ++i)
            labels.push_back(group->GetItem(i)->GetLabel());
        return labels;
    }
    // Lists folders and hidden files too, so that anything an install left behind would break the
    // comparison with the expected set.
    std::set<wxString> Files() const
    {
        std::set<wxString> names;
        wxDir dir(Folder());
        wxString name;
        // GetFirst fails on an empty folder, which keeps an empty name out of the set.
        if (dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN))
            do
                names.insert(name);
            while (dir.GetNext(&name));
        return names;
    }
    // For use inside a scenario only, as m_manager is null at other times.
    void Shot(const wxString& name)
    {
        m_manager->Show();
        FlushIdle();
        testutil::SaveScreenshot(m_manager, "extensions", name);
    }
    // Opens the manager from its menu item.
    void OpenManager(std::function<void()> scenario)
    {
        m_scenario = std::move(scenario);
        wxMenuItem* item = m_frame->GetMenuBar()->FindItem(ID_EXTENSION_MANAGER);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(UpdateUi(ID_EXTENSION_MANAGER).GetEnabled());
        // The checks of a test sit in the scenario, and would be passed over in silence if the
        // manager never opened. The count of dialogs must therefore rise.
        const int shown = m_dialogsShown;
        EXPECT_TRUE(Command(ID_EXTENSION_MANAGER));
        EXPECT_GT(m_dialogsShown, shown) << "the manager opened";
    }

    testutil::CTempDir m_user;
    wxString m_previousUserData;
    testutil::CExtensionTestServer m_server;
    // Set only while a scenario runs.
    CExtensionManager* m_manager = nullptr;
    std::function<void()> m_scenario;
    // Every message box in order, questions included; m_extended holds the smaller text of the
    // same box at the same index.
    std::vector<wxString> m_messages;
    std::vector<wxString> m_extended;
    // The file the next chooser returns; empty cancels it.
    wxString m_choose;
    int m_reply = wxID_YES;
};

// One long scenario in a single opening of the manager: each step starts from the files, rows and
// message count the step before it left, so the order matters.
TEST_F(ExtensionManagerWindow, InstallUpdateAndUninstallKeepTheToolboxInStep)
{
    OpenFrame();
    EXPECT_EQ((std::vector<wxString>{"Pack <b>&amp;", "Same"}), ToolboxLabels());
    OpenManager([this] {
        // Installed: package texts shown as text, never as markup.
        const std::vector<wxString> installed = Entries(m_manager->GetInstalledList());
        ASSERT_EQ(2u, installed.size());
        EXPECT_TRUE(installed[0].Contains("<b>Pack &lt;b&gt;&amp;amp; 1.0.0</b>")) << installed[0];
        EXPECT_TRUE(installed[0].Contains("&lt;img src=&quot;http://127.0.0.1:9/x.png&quot;&gt;")) << installed[0];
        EXPECT_TRUE(installed[0].Contains("href=\"uninstall:0\""));
        EXPECT_TRUE(Entries(m_manager->GetGalleryList()).empty()) << "no catalogue before the user agrees";
        Shot("manager-installed");

        // The gallery: asked once, then the catalogue from the server.
        m_manager->GetBookCtrl()->SetSelection(1);
        FlushIdle();
        ASSERT_EQ(1u, m_messages.size());
        std::vector<wxString> gallery = Entries(m_manager->GetGalleryList());
        ASSERT_EQ(2u, gallery.size()) << "the up-to-date package is not offered";
        EXPECT_TRUE(gallery[0].Contains(">Update<")) << gallery[0];
        EXPECT_TRUE(gallery[1].Contains("<b>Clock &lt;script&gt;</b><br>Shows &lt;the&gt; time"))
            << gallery[1];
        EXPECT_TRUE(gallery[1].Contains("<a href=\"offer:1\">Install</a>"));
        Shot("manager-gallery");
        m_manager->GetBookCtrl()->SetSelection(0);
        m_manager->GetBookCtrl()->SetSelection(1);
        EXPECT_EQ(1u, m_messages.size()) << "asked only once";

        // Updates only, twice: back where it was.
        wxCommandEvent check(wxEVT_CHECKBOX, CExtensionManager::ID_UPDATES_ONLY);
        m_manager->GetUpdatesOnlyBox()->GetEventHandler()->ProcessEvent(check);
        EXPECT_EQ(1u, m_manager->GetGalleryList()->GetCount());
        m_manager->GetUpdatesOnlyBox()->GetEventHandler()->ProcessEvent(check);
        EXPECT_EQ(gallery, Entries(m_manager->GetGalleryList()));

        // Links the dialog did not write do nothing.
        for (const char* forged : {"offer:7", "offer:-1", "offer:1x", "https://127.0.0.1/packages/clock.zip",
                                   "uninstall:1"})
            ClickLink(m_manager->GetGalleryList(), forged);
        EXPECT_EQ(1u, m_messages.size());

        // Install Clock, then update Pack.
        ClickLink(m_manager->GetGalleryList(), "offer:1");
        // The question and the success notice; agreeing to the gallery is enough, with no second
        // question for the install.
        ASSERT_EQ(2u, m_messages.size());
        EXPECT_EQ(_("Succesfully installed"), m_messages.back());
        // The box tells where the tool went, which also gives its title room.
        EXPECT_TRUE(m_extended.back().Contains("Extensions group")) << m_extended.back();
        // The label comes from the package, "Clock", not from the catalogue, which calls it "Clock
        // <script>".
        EXPECT_EQ((std::vector<wxString>{"Pack <b>&amp;", "Same", "Clock"}), ToolboxLabels());
        ClickLink(m_manager->GetGalleryList(), "offer:0");
        EXPECT_EQ(_("Succesfully installed"), m_messages.back());
        // Pack loses its old entry and gets a new one at the end, under its new title.
        EXPECT_EQ((std::vector<wxString>{"Same", "Clock", "Pack"}), ToolboxLabels()) << "one entry per package";
        EXPECT_TRUE(Entries(m_manager->GetGalleryList()).empty()) << "nothing newer is left";
        // The stored catalogue and the unpacked files, but neither the downloaded archives nor any
        // temporary file.
        EXPECT_EQ((std::set<wxString>{"pack.xmz", "same.xmz", "clock.xmz", "clock.pdf", "extensions.xml"}), Files());

        // Uninstall, after No and then Yes.
        m_manager->GetBookCtrl()->SetSelection(0);
        m_reply = wxID_NO;
        ClickLink(m_manager->GetInstalledList(), "uninstall:0"); // clock.xmz, sorted first
        EXPECT_TRUE(wxFileName::FileExists(File("clock.xmz")));
        m_reply = wxID_YES;
        ClickLink(m_manager->GetInstalledList(), "uninstall:0");
        EXPECT_FALSE(wxFileName::FileExists(File("clock.xmz")));
        EXPECT_TRUE(wxFileName::FileExists(File("clock.pdf")));
        EXPECT_EQ((std::vector<wxString>{"Same", "Pack"}), ToolboxLabels());
        EXPECT_EQ(2u, m_manager->GetInstalledList()->GetCount());
        // Offered again in the gallery.
        EXPECT_EQ(1u, m_manager->GetGalleryList()->GetCount());
        Shot("manager-after-uninstall");
    });
}

TEST_F(ExtensionManagerWindow, ManualInstallTakesPackagesAndArchivesAndRefusesBadOnes)
{
    testutil::CTempDir source;
    testutil::WriteFileBytes(source.File("weather.xmz"), MakeExtension("Weather", "1.0"));
    // Only weather.xmz is chosen below; the PDF of the same name is expected to be copied with it.
    testutil::WriteFileBytes(source.File("weather.pdf"), Bytes("%PDF-1.4"));
    // The package lies in a subfolder of the archive, but must land directly in the extensions
    // folder as radio.xmz.
    testutil::WriteFileBytes(source.File("bundle.zip"), MakeZip({{"a/radio.xmz", MakeExtension("Radio", "2")}}));
    // The right suffix and the first two letters of a zip file, but no archive behind them:
    // neither may be enough to pass.
    testutil::WriteFileBytes(source.File("renamed.xmz"), Bytes("PK this is no package"));
    std::vector<unsigned char> evil = MakeZip({{"XX/pack.xmz", MakeExtension("Evil", "9")}});
    // Both names are 11 characters long, so the lengths and offsets recorded in the archive still
    // fit after the change. Unpacked as named, the entry would land one folder above the
    // extensions.
    testutil::PatchName(evil, "XX/pack.xmz", "../pack.xmz");
    testutil::WriteFileBytes(source.File("evil.zip"), evil);
    testutil::WriteFileBytes(source.File("text.zip"), MakeZip({{"notes.txt", Bytes("hi")}}));
    testutil::WriteFileBytes(source.File("notes.txt"), Bytes("hi"));
    // Taken beforehand, to show that pack.xmz is byte for byte the same after the refused archive.
    const std::vector<unsigned char> pack = testutil::FileBytes(File("pack.xmz"));

    OpenFrame();
    OpenManager([&] {
        m_manager->GetBookCtrl()->SetSelection(2);
        FlushIdle();
        Shot("manager-manual");
        // Chooses the file, presses Install and returns the first line of the last message, which
        // is its heading; details may follow on later lines.
        auto install = [&](const wxString& name) {
            m_choose = source.File(name);
            wxCommandEvent click(wxEVT_BUTTON, CExtensionManager::ID_INSTALL);
            m_manager->FindWindow(CExtensionManager::ID_INSTALL)->GetEventHandler()->ProcessEvent(click);
            return m_messages.empty() ? wxString() : m_messages.back().BeforeFirst('\n');
        };
        EXPECT_EQ(_("Succesfully installed"), install("weather.xmz"));
        EXPECT_EQ(_("Succesfully installed"), install("bundle.zip"));
        EXPECT_EQ(_("Failed to install extension!"), install("renamed.xmz"));
        EXPECT_EQ(_("Failed to install extension!"), install("evil.zip"));
        EXPECT_EQ(_("Failed to unzip extension!"), install("text.zip"));
        EXPECT_EQ(_("Unknown file type"), install("notes.txt"));
        EXPECT_EQ(_("Succesfully installed"), install("weather.xmz")) << "again: one toolbox entry";
        // Weather was installed before Radio but stands after it, because installing it again
        // moved its single entry to the end.
        EXPECT_EQ((std::vector<wxString>{"Pack <b>&amp;", "Same", "Radio", "Weather"}), ToolboxLabels());
        EXPECT_EQ((std::set<wxString>{"pack.xmz", "same.xmz", "weather.xmz", "weather.pdf", "radio.xmz"}), Files());
        EXPECT_EQ(pack, testutil::FileBytes(File("pack.xmz")));
        // This is where "../pack.xmz" would have ended up.
        EXPECT_FALSE(wxFileName::FileExists(m_user.File("pack.xmz")));
        EXPECT_EQ(4u, m_manager->GetInstalledList()->GetCount());
    });
}

TEST_F(ExtensionManagerWindow, AnEmptyExtensionsGroupSaysWhereToInstallOne)
{
    OpenFrame();
    wxToolBox* toolbox = m_frame->GetToolBox();
    const wxToolBoxGroup* group = toolbox->GetGroup(_("Extensions"));
    ASSERT_NE(nullptr, group);
    const int header = group->GetHeaderRow();
    // The first group in the toolbox serves as the measure of a header without a hint.
    const int otherHeader = toolbox->GetRows().GetGroupAt(0)->GetHeaderRow();
    const int plainHeight = toolbox->GetItemRect(size_t(otherHeader)).height;
    EXPECT_FALSE(group->ShowsHint()) << "two extensions are installed";

    // Both uninstalled: the group tells where its tools come from, by the
    // menu path the menu bar really has.
    OpenManager([this] {
        m_reply = wxID_YES;
        // The rows are numbered afresh after each removal, so index 0 takes the first package and
        // then the one left.
        ClickLink(m_manager->GetInstalledList(), "uninstall:0");
        ClickLink(m_manager->GetInstalledList(), "uninstall:0");
    });
    EXPECT_TRUE(ToolboxLabels().empty());
    wxMenuBar* bar = m_frame->GetMenuBar();
    wxMenu* menu = nullptr;
    wxMenuItem* item = bar->FindItem(ID_EXTENSION_MANAGER, &menu);
    ASSERT_TRUE(item && menu);
    int menuIndex = -1;
    // Finds the menu's place in the bar, needed for its title. The index stays -1 if the item sits
    // in a submenu, as only top-level menus are compared.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        if (bar->GetMenu(i) == menu)
            menuIndex = int(i);
    ASSERT_GE(menuIndex, 0);
    wxString command = item->GetItemLabelText();
    // The hint names the command without the dots that end its menu label; a label without them
    // stays as it is.
    command.EndsWith("...", &command);
    const wxString path = bar->GetMenuLabelText(size_t(menuIndex)) + " > " + command;
    ASSERT_TRUE(group->ShowsHint());
    EXPECT_TRUE(group->GetEmptyHint().Contains(path)) << group->GetEmptyHint() << " / " << path;

    // Drawn under the header, in a row tall enough for it.
    toolbox->ScrollToRow(size_t(header));
    FlushIdle();
    const wxRect row = toolbox->GetItemRect(size_t(header));
    EXPECT_GT(row.height, plainHeight + 8) << "the header row holds the hint";
    testutil::SaveScreenshot(toolbox, "extensions", "toolbox-no-extensions");
    {
        // The inner block ends the memory DC, which lets go of the bitmap before it is converted.
        wxBitmap bitmap(row.GetSize());
        {
            wxClientDC screen(toolbox);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, row.width, row.height, &screen, row.x, row.y);
        }
        const wxImage drawn = bitmap.ConvertToImage();
        int ink = 0;
        // Starts below the header, so its own title is not counted. A pixel counts as ink when red
        // and green are both under 160: (90, 90, 90) does, a light background of (240, 240, 240)
        // does not.
        for (int y = plainHeight; y < drawn.GetHeight(); ++y)
            for (int x = 0; x < drawn.GetWidth(); ++x)
                if (drawn.GetRed(x, y) < 160 && drawn.GetGreen(x, y) < 160)
                    ++ink;
        EXPECT_GT(ink, 40) << "the hint's letters are drawn below the header";
    }

    // A click on the hint leaves the group open; one on the header closes it.
    auto click = [toolbox](int y) {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(40, y));
            event.SetEventObject(toolbox);
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            toolbox->GetEventHandler()->ProcessEvent(event);
        }
    };
    // Three pixels above the bottom edge lies within the hint, while half the plain height, used
    // next, lies within the header.
    click(row.GetBottom() - 3);
    EXPECT_TRUE(group->IsExpanded());
    click(row.y + plainHeight / 2);
    EXPECT_FALSE(group->IsExpanded());
    EXPECT_EQ(plainHeight, toolbox->GetItemRect(size_t(header)).height) << "a closed group shows no hint";
    // Opened again so that the last height check measures an open group without a hint; a closed
    // one would have the plain height anyway.
    toolbox->Expand(group->GetName(), true);

    // One installed again: the hint goes.
    testutil::CTempDir source;
    testutil::WriteFileBytes(source.File("again.xmz"), MakeExtension("Again", "1.0"));
    OpenManager([&] {
        m_choose = source.File("again.xmz");
        m_manager->GetBookCtrl()->SetSelection(2);
        wxCommandEvent install(wxEVT_BUTTON, CExtensionManager::ID_INSTALL);
        m_manager->FindWindow(CExtensionManager::ID_INSTALL)->GetEventHandler()->ProcessEvent(install);
    });
    EXPECT_EQ((std::vector<wxString>{"Again"}), ToolboxLabels());
    EXPECT_FALSE(group->ShowsHint());
    EXPECT_EQ(plainHeight, toolbox->GetItemRect(size_t(header)).height);
}

TEST_F(ExtensionManagerWindow, ABadServerGivesMessagesAndKeepsTheCatalogue)
{
    // A catalogue from an earlier fetch with one entry. It must survive each failed fetch and
    // still fill the gallery with that one row.
    testutil::WriteFileBytes(File("extensions.xml"),
                             Bytes("<x><extension><filename>old.zip</filename><title>Old</title><version>1</version>"
                                   "<url>/packages/old.zip</url></extension></x>"));
    const std::vector<unsigned char> before = testutil::FileBytes(File("extensions.xml"));
    OpenFrame();
    // The first four cases change how the server answers. The last changes the authority the
    // manager accepts instead, so the server's certificate does not pass.
    struct SCase
    {
        const char* mode;
        wxString caFile;
    } cases[] = {{"302", m_server.CaFile()},
                 {"404", m_server.CaFile()},
                 {"cut", m_server.CaFile()},
                 {"silent", m_server.CaFile()},
                 {"", m_server.OtherCaFile()}};
    for (const SCase& c : cases)
    {
        m_server.SetMode("extensions.xml", c.mode);
        CExtensionManager::SetCertificateAuthority(c.caFile);
        // The list grows over the whole test, and the count of three below is for one opening
        // only.
        m_messages.clear();
        OpenManager([&] {
            m_manager->GetBookCtrl()->SetSelection(1);
            FlushIdle();
            // The question, which comes again with each opening of the manager, then the error,
            // then the advice about the firewall.
            ASSERT_EQ(3u, m_messages.size()) << c.mode;
            EXPECT_TRUE(m_messages[1].StartsWith("Error: Extensions server returned no data.")) << c.mode;
            EXPECT_EQ(_("Failed to connect to the Brisel website, please make sure your firewall is not blocking "
                        "the Internet connection"),
                      m_messages[2]);
            EXPECT_EQ(1u, m_manager->GetGalleryList()->GetCount()) << "the stored catalogue";
            if (wxString(c.mode) == "404")
                Shot("manager-no-answer");
        });
        // Compared byte by byte, so a fetch that failed halfway may not have touched the file.
        EXPECT_EQ(before, testutil::FileBytes(File("extensions.xml"))) << c.mode;
    }
    // A package the server does not deliver whole: a message, the gallery as it was.
    m_server.SetMode("extensions.xml", "");
    CExtensionManager::SetCertificateAuthority(m_server.CaFile());
    m_server.SetMode("packages/clock.zip", "cut");
    m_messages.clear();
    OpenManager([&] {
        m_manager->GetBookCtrl()->SetSelection(1);
        ClickLink(m_manager->GetGalleryList(), "offer:1"); // Clock
        EXPECT_TRUE(m_messages.back().StartsWith(_("Failed to install extension!"))) << m_messages.back();
    });
    // The part that did arrive must not be left as an installed package.
    EXPECT_FALSE(wxFileName::FileExists(File("clock.xmz")));
    EXPECT_EQ((std::vector<wxString>{"Pack <b>&amp;", "Same"}), ToolboxLabels());
}

TEST_F(ExtensionManagerWindow, WithoutAServerTheGallerySaysSoAndAsksNothing)
{
    // Set before the frame and the manager are opened, so both start without a server.
    GetAppSettings().m_strExtensionServer = "";
    OpenFrame();
    OpenManager([this] {
        m_manager->GetBookCtrl()->SetSelection(1);
        FlushIdle();
        EXPECT_TRUE(m_messages.empty());
        EXPECT_FALSE(m_manager->IsServerSet());
        EXPECT_FALSE(m_manager->GetUpdatesOnlyBox()->IsEnabled());
        Shot("manager-no-server");
    });
}

TEST_F(ExtensionManagerWindow, TheManagerSpeaksGerman)
{
    testutil::CTempDir dir;
    // The last folder has to be the language code, as the loader adds "de" to the prefix given on
    // the next line.
    ASSERT_TRUE(BuildGermanCatalogue(dir.Path() + "/de"));
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dir.Path());
    auto* translations = new wxTranslations;
    translations->SetLanguage("de");
    translations->AddCatalog("Brisel");
    // Takes ownership of the object. It must come before OpenFrame, since windows fetch their
    // texts as they are built.
    wxTranslations::Set(translations);
    OpenFrame();
    OpenManager([this] {
        wxBookCtrlBase* book = m_manager->GetBookCtrl();
        EXPECT_EQ("Installiert", book->GetPageText(0));
        EXPECT_EQ("Online-Galerie", book->GetPageText(1));
        EXPECT_EQ("Manuelle Installation", book->GetPageText(2));
        EXPECT_TRUE(m_manager->GetInstalledList()->GetString(0).Contains(">Deinstallieren<"));
        book->SetSelection(1);
        FlushIdle();
        ASSERT_FALSE(m_messages.empty());
        // Only the first letter is checked, and then that the text is not the English one, so the
        // German wording can change without breaking the test.
        EXPECT_TRUE(m_messages[0].StartsWith("M")) << m_messages[0];
        EXPECT_NE(m_messages[0], "Do you want to retrieve the most recent list of extensions from the website?");
        // Row 1 is Clock, which is not installed, so its link reads Install and not Update.
        EXPECT_TRUE(m_manager->GetGalleryList()->GetString(1).Contains(">Installieren<"));
        Shot("manager-german");
    });
    // Deletes the German translations, so the tests that follow get the untranslated texts.
    wxTranslations::Set(nullptr);
}
