// A new user's first site, driven through the real main window: a new
// project, two more pages, one renamed, a text and a picture inserted from
// the toolbox and dragged out on the page, words typed into the text in
// place, the project saved, closed and opened again, the page previewed in
// a browser and the site published to a folder and to an FTP server.
#include "DesignerWindowTest.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "commands/CommandIds.h"
#include "frame/PageCommands.h"
#include "app/BrowserLauncher.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include "common/SiteCheck.h"
#include "tests/publish/FtpTestServer.h"
#include "tests/publish/PublishTestHelpers.h"
#include "common/WaitFor.h"

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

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

struct CLauncherScope
{
    explicit CLauncherScope(CBrowserLauncher* launcher) { CBrowserLauncher::Install(launcher); }
    ~CLauncherScope() { CBrowserLauncher::Install(nullptr); }
};

struct CCredentialScope
{
    explicit CCredentialScope(CCredentialStore* store) { CCredentialStore::Install(store); }
    ~CCredentialScope() { CCredentialStore::Install(nullptr); }
};

std::vector<unsigned char> FileBytes(const wxString& path)
{
    std::vector<unsigned char> bytes;
    wxFFile file;
    if (!file.Open(path, "rb"))
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != bytes.size())
        bytes.clear();
    return bytes;
}

wxArrayString PageNames(CMainFrame* frame)
{
    std::vector<CBriselPageItem*> pages;
    frame->GetPageCommands().GetAllPages(pages);
    wxArrayString names;
    for (CBriselPageItem* item : pages)
        names.Add(item->m_strName);
    return names;
}

// What a reader of the page sees of its objects: kind, box, visible text.
std::vector<wxString> Objects(const CBriselPageItem* item)
{
    std::vector<wxString> out;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
    {
        wxString line = wxString::Format("%s %s %d,%d %dx%d", object->GetClassInfo()->GetClassName(),
                                         object->m_strID, object->m_rect.x, object->m_rect.y,
                                         object->m_rect.width, object->m_rect.height);
        if (auto* text = wxDynamicCast(object, CWebText))
            line += " \"" + text->GetText() + "\"";
        if (auto* image = wxDynamicCast(object, CWebImage))
            line += " " + wxFileName(image->m_strFileName).GetFullName();
        out.push_back(line);
    }
    return out;
}

using testutil::WaitFor;

wxString VisibleText(const wxString& pageFile)
{
    wxArrayString lines;
    wxString error;
    if (!sitecheck::RunTool("visible-text.js", {pageFile}, lines, error))
        return "(" + error + ")";
    return wxJoin(lines, '\n');
}
} // namespace

class NewUser : public DesignerWindow
{
protected:

    // A screenshot of the window into the walk's own folder of pictures.
    void WalkShot(const wxString& name)
    {
        Screenshot(name);
        if (m_frame)
            testutil::SaveScreenshot(m_frame, "walk", name);
    }


    // Mouse events through the canvas's own table, at page points.

    // A click on the toolbox row of a kind, as the pointer gives it.
};

TEST_F(NewUser, BuildsSavesReopensPreviewsAndPublishesASite)
{
    CCloseProjects closeProjects{m_manager};
    testutil::CTempDir files;
    wxImage picture(40, 30);
    picture.SetRGB(wxRect(0, 0, 40, 30), 30, 120, 200);
    const wxString picturePath = files.File("sky.png");
    ASSERT_TRUE(picture.SaveFile(picturePath, wxBITMAP_TYPE_PNG));

    // A new project shows its page "index".
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    ASSERT_NE(m_frame->GetPageItem(), nullptr);
    EXPECT_EQ(m_frame->GetPageItem()->m_strName, "index");
    WalkShot("e2e-1-new-project");

    // Two pages from the Page menu, the second renamed.
    ASSERT_TRUE(Command(12015));
    ASSERT_TRUE(Command(12015));
    ASSERT_EQ(PageNames(m_frame).size(), 3u);
    m_answer = [](wxDialog& dialog) {
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
            prompt->SetValue("contact");
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(Command(12018));
    m_answer = nullptr;
    CBriselPageItem* contact = m_frame->GetPageItem();
    EXPECT_EQ(contact->m_strName, "contact");
    WalkShot("e2e-2-pages");

    // A text from the toolbox, dragged out on the renamed page.
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_TEXT);
    Drag(wxPoint(40, 40), wxPoint(340, 120));
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 1u);
    auto* text = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_rect.GetPosition(), wxPoint(40, 40));
    EXPECT_NEAR(text->m_rect.width, 300, 1);
    EXPECT_NEAR(text->m_rect.height, 80, 1);

    // A picture from the toolbox: the file chosen in the open dialog.
    PickTool(ID_TOOL_IMAGE);
    m_answer = [&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        // The toolkit's chooser takes the path in once it has read the folder.
        chooser->SetPath(picturePath);
        WaitFor([&] { return chooser->GetPath() == picturePath; }, 2000);
        return static_cast<int>(wxID_OK);
    };
    Drag(wxPoint(40, 160), wxPoint(120, 220));
    m_answer = nullptr;
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 2u) << m_dialogsShown << " " << m_lastDialogTitle;
    auto* image = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebImage);
    ASSERT_NE(image, nullptr);
    const wxString pictureName = wxFileName(image->m_strFileName).GetFullName();
    EXPECT_EQ(pictureName, "sky.png");
    WalkShot("e2e-3-inserted");

    // Words typed into the text in place, with the keyboard.
    View()->Select(text, false);
    Mouse(wxEVT_LEFT_DCLICK, wxPoint(190, 80));
    FlushIdle();
    CHtmlRichTextCtrl* editor = m_frame->GetCanvas()->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    editor->SelectAll();
    FlushIdle();
    wxUIActionSimulator keys;
    keys.Text("Welcome visitors");
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == "Welcome visitors"; })) << editor->GetValue();
    WalkShot("e2e-4-typing");
    keys.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return m_frame->GetCanvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_EQ(text->GetText(), "Welcome visitors");
    EXPECT_TRUE(doc->IsModified());

    // On the home page: a shape, a form with an edit box and a button, and
    // a layer, each from the toolbox and dragged out.
    CBriselPageItem* home = nullptr;
    {
        std::vector<CBriselPageItem*> all;
        m_frame->GetPageCommands().GetAllPages(all);
        for (CBriselPageItem* page : all)
        {
            if (page->m_strName == "index")
                home = page;
        }
    }
    ASSERT_NE(home, nullptr);
    m_frame->OpenPage(home);
    FlushIdle();
    ASSERT_EQ(m_frame->GetPageItem(), home);
    PickTool(ID_TOOL_SHAPE);
    Drag(wxPoint(40, 40), wxPoint(240, 140));
    PickTool(ID_TOOL_FORM_AREA);
    Drag(wxPoint(40, 180), wxPoint(440, 400));
    PickTool(ID_TOOL_EDITBOX);
    Drag(wxPoint(60, 200), wxPoint(260, 222));
    PickTool(ID_TOOL_BUTTON);
    Drag(wxPoint(60, 240), wxPoint(160, 265));
    PickTool(ID_TOOL_LAYER);
    Drag(wxPoint(480, 40), wxPoint(700, 240));
    const std::vector<wxString> kinds = {"CWebShape", "CWebForm", "CWebEditbox", "CWebButton", "CWebLayer"};
    ASSERT_EQ(home->m_Page.m_arrObjects.size(), kinds.size()) << m_dialogsShown << " " << m_lastDialogTitle;
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(home->m_Page.m_arrObjects[i]->GetClassInfo()->GetClassName(), kinds[i]) << i;
    const std::vector<wxString> homeObjects = Objects(home);
    View()->Select(nullptr, false);
    WalkShot("e2e-3b-home-page");
    m_frame->OpenPage(item);
    FlushIdle();

    // Saved, closed and opened again: the same bytes and objects.
    const wxString path = m_home.File("site.brs");
    doc->SetFilename(path, true);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    EXPECT_FALSE(doc->IsModified());
    const wxArrayString names = PageNames(m_frame);
    const std::vector<wxString> objects = Objects(item);
    const std::vector<unsigned char> saved = FileBytes(path);
    ASSERT_FALSE(saved.empty());
    ASSERT_TRUE(m_manager->CloseDocuments(true));
    FlushIdle();
    EXPECT_EQ(m_frame->GetDocument(), nullptr);

    doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(path, wxDOC_SILENT));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(PageNames(m_frame), names);
    item = nullptr;
    std::vector<CBriselPageItem*> pages;
    m_frame->GetPageCommands().GetAllPages(pages);
    for (CBriselPageItem* page : pages)
    {
        if (page->m_strName == "contact")
            item = page;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Objects(item), objects);
    for (CBriselPageItem* page : pages)
    {
        if (page->m_strName == "index")
        {
            EXPECT_EQ(Objects(page), homeObjects);
        }
    }
    // Saved again over its file (the pictures' folder is named after the
    // project file, so another name would store other paths).
    ASSERT_TRUE(doc->OnSaveDocument(path));
    EXPECT_TRUE(FileBytes(path) == saved) << "saving the reopened project writes the same bytes";
    WalkShot("e2e-5-reopened");

    // The page with the text previewed: the browser gets the generated
    // page, which loads cleanly and shows the typed words.
    m_frame->OpenPage(item);
    FlushIdle();
    ASSERT_EQ(m_frame->GetPageItem(), item);
    CRecordingBrowser browser;
    {
        CLauncherScope launcher(&browser);
        ASSERT_TRUE(Command(12155));
    }
    ASSERT_EQ(browser.m_arrAddresses.size(), 1u);
    const wxFileName previewed = wxFileName::URLToFileName(browser.m_arrAddresses.front());
    ASSERT_TRUE(previewed.FileExists()) << previewed.GetFullPath();
    EXPECT_EQ(previewed.GetName(), "contact");
    EXPECT_TRUE(wxFileName::FileExists(previewed.GetPath() + "/" + pictureName) ||
                wxDirExists(previewed.GetPath() + "/images"))
        << "the picture is written beside the page";
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(previewed.GetPath(), {{previewed.GetFullName(), {}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));
    EXPECT_TRUE(VisibleText(previewed.GetFullPath()).Contains("Welcome visitors"));

    // Published to a folder and to the FTP server, as the publish dialogs
    // are answered by a user who picks the stored location and presses
    // Publish.
    publishtest::CFtpTestServer server;
    ASSERT_TRUE(server.Ok());
    CMemoryCredentialStore credentials;
    CCredentialScope credentialScope(&credentials);
    const wxString folder = files.Path() + "/published";
    {
        CArrayPublishLocation locations;
        CPublishLocation ftp;
        ftp.m_Type = 1;
        ftp.m_Name = "Server";
        ftp.m_Host = "127.0.0.1";
        ftp.m_Port = server.Port();
        ftp.m_UserName = publishtest::CFtpTestServer::User();
        ftp.m_Password = publishtest::CFtpTestServer::Password();
        ftp.m_URL = "http://www.example.com/";
        locations.Add(ftp);
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = folder;
        locations.Add(local);
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), credentials));
    }
    wxString log;
    m_answer = publishtest::PublishWholeSite(log);
    // New pages are written as HTML 4.01 Transitional, the pages' default,
    // which the markup checker does not take; the user picks HTML 5.
    for (CBriselPageItem* page : pages)
        page->m_Page.m_nDocType = 3;
    for (const wxString& location : {wxString("Folder"), wxString("Server")})
    {
        SCOPED_TRACE(location);
        doc->m_strPublishLocation = location;
        doc->m_nPublishScope = 0;
        ASSERT_TRUE(Command(12177));
        FlushIdle();
    }
    m_answer = nullptr;
    for (const char* page : {"index.html", "contact.html"})
    {
        EXPECT_TRUE(wxFileName::FileExists(folder + "/" + page)) << page << "\n" << log;
        EXPECT_TRUE(wxFileName::FileExists(server.Root() + "/" + page)) << page << "\n" << log;
    }
    EXPECT_EQ(publishtest::TreeOf(folder), publishtest::TreeOf(server.Root())) << "both places hold the same site";
    EXPECT_TRUE(VisibleText(folder + "/contact.html").Contains("Welcome visitors"));
    WalkShot("e2e-6-published");

    // The published pages as their readers get them: valid markup, and in
    // Chromium no error, no failed request, and the home page's objects at
    // their boxes.
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder, {"index.html", "contact.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    std::vector<wxString> homeIds;
    CBriselPageItem* reopenedHome = nullptr;
    for (CBriselPageItem* page : pages)
    {
        if (page->m_strName == "index")
            reopenedHome = page;
    }
    ASSERT_NE(reopenedHome, nullptr);
    // The element that carries an object's box: its wrapper where it has one.
    auto boxId = [](CBriselObject* object) {
        wxString id = object->m_strID;
        return object->UseDivPrefix(id) ? "bz_" + object->m_strID : object->m_strID;
    };
    for (CBriselObject* object : reopenedHome->m_Page.m_arrObjects)
        homeIds.push_back(boxId(object));
    const sitecheck::CBrowserCheck site =
        sitecheck::CheckInBrowser(folder, {{"index.html", homeIds}, {"contact.html", {}}});
    ASSERT_TRUE(site.m_bRan) << site.m_strError;
    for (const sitecheck::CPageReport& report : site.m_arrPages)
        EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;
    const sitecheck::CPageReport* report = site.Find("index.html");
    ASSERT_NE(report, nullptr) << "index.html was not loaded";
    for (CBriselObject* object : reopenedHome->m_Page.m_arrObjects)
    {
        SCOPED_TRACE(object->m_strID);
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, boxId(object), object->m_rect.x, object->m_rect.y,
                                           object->m_rect.width, object->m_rect.height));
    }
}
