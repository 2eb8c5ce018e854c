// The pages membership objects send their visitors to, and the links by
// file name of pasted objects, where the designer meets them in the real
// main window: login tools copied in one project and pasted in another, a
// login page taken with New Page from Template from a template of the
// designer's own (no shipped template has one), and a contact form pasted
// within its project onto a page two folders down. Each site is published,
// served by `php -S` and visited in Chromium: a member who logs in ends on
// the site's own page, and the sent form thanks on the site's thanks page.
#include "tests/dialogs/TemplateSiteTest.h"

#include "objects/form/WebButton.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/script/WebHtml.h"

#include "model/BriselUi.h"

#include <wx/ffile.h>

namespace
{
// The member "ann" with the password "annpass", in the flat-file store the
// login objects use by default.
const char* const kMemberFile = "membership/usersdb.php";

template <class T>
T* FirstOf(const std::vector<CBriselObject*>& objects)
{
    for (CBriselObject* object : objects)
        if (auto* found = dynamic_cast<T*>(object))
            return found;
    return nullptr;
}

// A page of doc published as PHP, with a line of text that tells it apart
// in the browser: its name in capitals.
wxString PhpPage(CBriselDoc& doc, const wxString& name, int parent = -1)
{
    wxString probe = name;
    CBriselPageItem* item = doc.FindPageID(doc.AddPage(probe, parent));
    EXPECT_NE(item, nullptr) << name;
    if (!item)
        return wxString();
    item->m_Page.m_strExtension = "php";
    EXPECT_EQ(item->m_strName, name);
    auto* text = new CWebHtml(wxRect(700, 20, 200, 40));
    text->m_strHtml = "<p>" + name.Upper() + "</p>";
    doc.Add(item, text);
    // The site manager shows it.
    if (CBriselUi* ui = CBriselUi::Get())
        ui->SiteTreeChanged(&doc);
    return item->m_strName;
}

class MembershipPageLinks : public ShippedTemplates
{
protected:
    // Edit > Copy of the objects on page, as after a click on the canvas.
    void Copy(CBriselPageItem* page, const std::vector<CBriselObject*>& objects)
    {
        m_frame->OpenPage(page);
        FlushIdle();
        ASSERT_TRUE(FocusCanvas());
        CBriselView* view = m_frame->GetCanvas()->GetView();
        ASSERT_NE(view, nullptr);
        view->Select(nullptr, false);
        for (CBriselObject* object : objects)
            view->Select(object, true);
        ASSERT_TRUE(Command(wxID_COPY));
    }

    // Edit > Paste on page: the objects it made; what the program said in
    // messages.
    std::vector<CBriselObject*> Paste(CBriselPageItem* page, std::vector<wxString>& messages)
    {
        m_frame->OpenPage(page);
        FlushIdle();
        EXPECT_TRUE(FocusCanvas());
        const size_t before = page->m_Page.m_arrObjects.size();
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_OK;
        };
        EXPECT_TRUE(Command(wxID_PASTE));
        FlushIdle();
        m_answer = nullptr;
        return std::vector<CBriselObject*>(page->m_Page.m_arrObjects.begin() + static_cast<long>(before),
                                           page->m_Page.m_arrObjects.end());
    }

    bool FocusCanvas()
    {
        m_frame->GetCanvas()->SetFocus();
        return testutil::WaitFor([&] { return wxWindow::FindFocus() == m_frame->GetCanvas(); });
    }

    // File > Publish into a new folder (answering yes to the question
    // about a project from elsewhere), with the member store beside the
    // site's top pages; the folder, "" when the publish failed.
    wxString PublishWithMembers(testutil::CTempDir& published)
    {
        const wxString site = published.File("www");
        bool ran = false;
        bool sent = false;
        wxArrayString runLog;
        std::vector<wxString> messages;
        Publish(site, messages, ran, sent, runLog, true);
        EXPECT_TRUE(ran && sent) << Lines(runLog);
        EXPECT_TRUE(messages.empty()) << messages.front();
        m_frame->GetDocument()->Modify(false);
        if (!ran || !sent)
            return wxString();
        EXPECT_TRUE(wxCopyFile(wxString(BRISEL_FIXTURES_DIR) + "/" + kMemberFile, site + "/usersdb.php"));
        return site;
    }

    // In Chromium over PHP: the member logs in with the login object on
    // the page at address and ends on the page the program goes to; "" when
    // the run failed. text: what that page shows.
    wxString LogIn(const wxString& site, const wxString& address, CBriselObject* login, const wxString& shot,
                   wxString& text)
    {
        testutil::CTempDir logs;
        CPhpServer server(site, logs.File("outbox.txt"), logs.File("php.log"));
        EXPECT_TRUE(server.IsOk());
        if (!server.IsOk())
            return wxString();
        const wxString field = "#" + login->m_strID + "_";
        const std::vector<wxString> steps{server.Url(address),
                                          "fill:" + field + "username=ann",
                                          "fill:" + field + "password=annpass",
                                          "submit:" + field + "login",
                                          "shot:" + wxString(BRISEL_ARTIFACTS_DIR) + "/templates/" + shot + ".png"};
        wxFileName::Mkdir(wxString(BRISEL_ARTIFACTS_DIR) + "/templates", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxArrayString lines;
        wxString error;
        EXPECT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
        wxString last;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                << line;
            if (line.StartsWith("PAGE\t"))
            {
                last = line.AfterFirst('\t').BeforeFirst('\t');
                text = line.AfterFirst('\t').AfterFirst('\t');
            }
        }
        wxString log;
        wxFFile(logs.File("php.log")).ReadAll(&log);
        for (const char* message : {"PHP Warning", "PHP Notice", "PHP Deprecated", "PHP Fatal", "PHP Parse"})
            EXPECT_FALSE(log.Contains(message)) << log;
        return last.StartsWith(server.Url()) ? last.Mid(server.Url().length()) : last;
    }
};
} // namespace

// The login tools of a members' page copied in one project and pasted in
// another: each page they send to, by its id there ("welcome" and "sorry")
// or by its file name ("index.html", "welcome.php"), goes to the page of the
// same name here, whose id in the first project belongs to another page;
// the pages this site lacks ("sorry") are cleared and named, each by its
// row, in one notice. Published, a member who logs in ends on this site's
// "welcome" page.
TEST_F(MembershipPageLinks, LoginToolsPastedIntoAnotherProjectSendToItsPages)
{
    OpenFrame();
    CBriselDoc* first = NewBlankSite();
    ASSERT_NE(first, nullptr);
    PhpPage(*first, "welcome");
    PhpPage(*first, "sorry");
    PhpPage(*first, "members");
    CBriselPageItem* welcomeThere = PageNamed(*first, "welcome");
    CBriselPageItem* sorryThere = PageNamed(*first, "sorry");
    CBriselPageItem* members = PageNamed(*first, "members");
    ASSERT_TRUE(welcomeThere && sorryThere && members);
    const wxString welcomeId = PageLink(welcomeThere), sorryId = PageLink(sorryThere);
    // The first project closes with the second's start.
    const int welcomeIdThere = welcomeThere->m_nPageID, sorryIdThere = sorryThere->m_nPageID;

    auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDestinationPage = welcomeId;
    login->m_strErrorPage = sorryId;
    auto* logout = new CZizUvudizaLogout(wxRect(20, 240, 96, 25));
    logout->m_strLogoutPage = "index.html";
    auto* change = new CZizUvudizaChangePassword(wxRect(340, 20, 320, 220));
    change->m_strDestinationPage = "welcome.php";
    auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(340, 260, 320, 160));
    recovery->m_strSuccessPage = welcomeId;
    recovery->m_strErrorPage = sorryId;
    auto* signup = new CZizUvudizaSignup(wxRect(20, 460, 400, 400));
    signup->m_strSuccessPage = welcomeId;
    signup->m_strVerificatedPage = sorryId;
    signup->m_strMailFrom = "site@example.com";
    for (CBriselObject* object : std::initializer_list<CBriselObject*>{login, logout, change, recovery, signup})
        first->Add(members, object);
    Copy(members, {login, logout, change, recovery, signup});

    // The second project: its "welcome" page stands where the first
    // project's "sorry" did, and its home page holds the login.
    CBriselDoc* doc = NewBlankSite();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* home = doc->m_arrPageItems.front();
    home->m_Page.m_strExtension = "php";
    PhpPage(*doc, "about");
    PhpPage(*doc, "news");
    PhpPage(*doc, "welcome");
    CBriselPageItem* welcome = PageNamed(*doc, "welcome");
    ASSERT_NE(welcome, nullptr);
    ASSERT_EQ(PageNamed(*doc, "sorry"), nullptr);
    // Kept as they are, the ids would send to other pages of this site.
    ASSERT_NE(doc->FindPageID(welcomeIdThere), nullptr);
    ASSERT_NE(doc->FindPageID(welcomeIdThere), welcome);
    ASSERT_NE(doc->FindPageID(sorryIdThere), nullptr);

    std::vector<wxString> messages;
    const std::vector<CBriselObject*> pasted = Paste(home, messages);
    auto* pastedLogin = FirstOf<CZizUvudizaLogin>(pasted);
    auto* pastedLogout = FirstOf<CZizUvudizaLogout>(pasted);
    auto* pastedChange = FirstOf<CZizUvudizaChangePassword>(pasted);
    auto* pastedRecovery = FirstOf<CZizUvudizaPasswordRecovery>(pasted);
    auto* pastedSignup = FirstOf<CZizUvudizaSignup>(pasted);
    ASSERT_TRUE(pastedLogin && pastedLogout && pastedChange && pastedRecovery && pastedSignup);
    EXPECT_EQ(pastedLogin->m_strDestinationPage, PageLink(welcome));
    EXPECT_EQ(pastedLogin->m_strErrorPage, "");
    EXPECT_EQ(pastedLogout->m_strLogoutPage, PageLink(home));
    EXPECT_EQ(pastedChange->m_strDestinationPage, PageLink(welcome));
    EXPECT_EQ(pastedRecovery->m_strSuccessPage, PageLink(welcome));
    EXPECT_EQ(pastedRecovery->m_strErrorPage, "");
    EXPECT_EQ(pastedSignup->m_strSuccessPage, PageLink(welcome));
    EXPECT_EQ(pastedSignup->m_strVerificatedPage, "");
    EXPECT_EQ(messages.size(), 1u) << "one notice of the cleared links";
    const wxString notice = messages.empty() ? wxString() : messages.front();
    for (const wxString& line :
         {"The Error Page of \"" + pastedLogin->m_strID + "\" went to the page 'sorry'.",
          "The Error Page of \"" + pastedRecovery->m_strID + "\" went to the page 'sorry'.",
          "The Verificated Page of \"" + pastedSignup->m_strID + "\" went to the page 'sorry'."})
        EXPECT_TRUE(notice.Contains(line)) << line << "\n" << notice;
    testutil::SaveScreenshot(m_frame, "templates", "login-tools-pasted-into-another-project");

    testutil::CTempDir published;
    const wxString site = PublishWithMembers(published);
    ASSERT_FALSE(site.empty());
    wxString shown;
    EXPECT_EQ(LogIn(site, PageFile(home), pastedLogin, "login-tools-pasted-logged-in", shown), PageFile(welcome));
    EXPECT_TRUE(shown.Contains("WELCOME")) << shown;
}

// A login page taken with New Page from Template from the designer's own
// template: its login sends a member on to the template's "members" page
// and a failed login to its "sorry" page, by their ids there, and its
// logout to its home page. In a site whose "members" page has another id,
// and which has no "sorry" page, the login sends to the site's "members"
// page, the logout to its home page, and the cleared error page is named
// in the notice. Published, a member who logs in ends on "members".
TEST_F(MembershipPageLinks, ALoginPageFromAnotherTemplateSendsToThisSitesPages)
{
    OpenFrame();
    const SShipped restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(restaurant.path.empty());
    CBriselDoc* source = NewBlankSite();
    ASSERT_NE(source, nullptr);
    PhpPage(*source, "sorry");
    PhpPage(*source, "members");
    PhpPage(*source, "login");
    CBriselPageItem* loginPage = PageNamed(*source, "login");
    CBriselPageItem* membersThere = PageNamed(*source, "members");
    CBriselPageItem* sorryThere = PageNamed(*source, "sorry");
    ASSERT_TRUE(loginPage && membersThere && sorryThere);
    auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDestinationPage = PageLink(membersThere);
    login->m_strErrorPage = PageLink(sorryThere);
    source->Add(loginPage, login);
    auto* logout = new CZizUvudizaLogout(wxRect(20, 240, 96, 25));
    logout->m_strLogoutPage = PageLink(source->m_arrPageItems.front());
    source->Add(loginPage, logout);
    const wxString loginId = login->m_strID;
    const int membersIdThere = membersThere->m_nPageID;
    const wxString custom =
        wxFileName(restaurant.path).GetPath() + "/Members Area." + wxFileName(restaurant.path).GetExt();
    wxString error;
    ASSERT_TRUE(source->SaveAsTemplate(custom, error)) << error;
    source->Modify(false);
    const SShipped mine = LibraryTemplate(CTemplateLibrary::GetTemplateName(custom));
    ASSERT_EQ(mine.path, custom);

    CBriselDoc* doc = NewBlankSite();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* home = doc->m_arrPageItems.front();
    PhpPage(*doc, "news");
    PhpPage(*doc, "events");
    PhpPage(*doc, "members");
    CBriselPageItem* members = PageNamed(*doc, "members");
    ASSERT_NE(members, nullptr);
    ASSERT_NE(doc->FindPageID(membersIdThere), nullptr);
    ASSERT_NE(doc->FindPageID(membersIdThere), members);

    std::vector<wxString> messages;
    bool picked = false;
    PageFromTemplate(mine, "login", "login-page-from-another-template", messages, picked);
    ASSERT_TRUE(picked);
    CBriselPageItem* added = doc->m_arrPageItems.back();
    ASSERT_EQ(m_frame->GetPageItem(), added);
    ASSERT_EQ(added->m_strName, "login");
    auto* addedLogin = ObjectNamed<CZizUvudizaLogin>(added, loginId);
    auto* addedLogout = FirstOf<CZizUvudizaLogout>(added->m_Page.m_arrObjects);
    ASSERT_TRUE(addedLogin && addedLogout);
    EXPECT_EQ(addedLogin->m_strDestinationPage, PageLink(members));
    EXPECT_EQ(addedLogin->m_strErrorPage, "");
    EXPECT_EQ(addedLogout->m_strLogoutPage, PageLink(home));
    EXPECT_EQ(messages.size(), 1u) << "one notice of the cleared link";
    const wxString notice = messages.empty() ? wxString() : messages.front();
    EXPECT_TRUE(notice.Contains("The Error Page of \"" + loginId + "\" went to the page 'sorry'.")) << notice;
    testutil::SaveScreenshot(m_frame, "templates", "login-page-from-another-template-window");

    testutil::CTempDir published;
    const wxString site = PublishWithMembers(published);
    ASSERT_FALSE(site.empty());
    wxString shown;
    EXPECT_EQ(LogIn(site, PageFile(added), addedLogin, "login-page-from-another-template-logged-in", shown),
              PageFile(members));
    EXPECT_TRUE(shown.Contains("MEMBERS")) << shown;
}

// The contact form of a Restaurant site thanks on "thanks.html", its page
// by file name beside the contact page. Copied and pasted within the site
// onto a page two folders down, it thanks on "../../thanks.html", the same
// page; pasted onto a page beside the contact page, its link stays as it
// is. Published, the form sent on the page two folders down thanks on the
// site's thanks page.
TEST_F(MembershipPageLinks, AFormPastedTwoFoldersDownThanksOnTheSamePage)
{
    OpenFrame();
    const SShipped restaurant = LibraryTemplate("Restaurant");
    ASSERT_FALSE(restaurant.path.empty());
    wxFileName::Mkdir(m_home.File("sites"), 0777);
    std::vector<wxString> messages;
    bool chosen = false;
    NewSite(restaurant, m_home.File("sites/Restaurant"), "Restaurant", messages, chosen);
    ASSERT_TRUE(chosen);
    CBriselDoc* doc = m_frame->GetDocument();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* contact = PageNamed(*doc, "contact");
    CBriselPageItem* thanks = PageNamed(*doc, "thanks");
    ASSERT_TRUE(contact && thanks);
    auto* form = ObjectNamed<CWebForm>(contact, "ContactForm");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->m_strSuccessPage, "thanks.html");
    ASSERT_EQ(PageFile(thanks), "thanks.html");
    std::vector<std::pair<wxString, wxRect>> fields;
    for (const char* name : {"name", "email", "message", "send"})
    {
        const CBriselObject* object = ObjectNamed<CBriselObject>(contact, name);
        ASSERT_NE(object, nullptr) << name;
        fields.emplace_back(name, object->m_rect);
    }
    wxString a = "a", b = "b";
    const int folderA = doc->AddFolder(a, -1);
    const int folderB = doc->AddFolder(b, folderA);
    ASSERT_GE(folderB, 0);
    PhpPage(*doc, "deep", folderB);
    CBriselPageItem* deep = PageNamed(*doc, "deep");
    ASSERT_NE(deep, nullptr);
    ASSERT_EQ(doc->GetPageItemFolder(deep, nullptr), "a/b/");
    CBriselPageItem* home = PageNamed(*doc, "index");
    ASSERT_NE(home, nullptr);

    Copy(contact, {form});
    const std::vector<CBriselObject*> down = Paste(deep, messages);
    auto* pasted = FirstOf<CWebForm>(down);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->m_strSuccessPage, "../../thanks.html");
    // The pasted form stays selected, its rows in the inspector.
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "templates", "form-pasted-two-folders-down");
    const std::vector<CBriselObject*> beside = Paste(home, messages);
    ASSERT_NE(FirstOf<CWebForm>(beside), nullptr);
    EXPECT_EQ(FirstOf<CWebForm>(beside)->m_strSuccessPage, "thanks.html");
    EXPECT_TRUE(messages.empty()) << messages.front();

    testutil::CTempDir published;
    const wxString site = PublishWithMembers(published);
    ASSERT_FALSE(site.empty());
    CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
    ASSERT_TRUE(server.IsOk());
    std::vector<wxString> steps{server.Url("a/b/deep.php")};
    for (const auto& [name, rect] : fields)
        for (CBriselObject* object : down)
            if (object->m_rect == rect && object->m_nContainerID == pasted->m_nObjectID)
            {
                const wxString value = name == "email" ? "ada@example.com" : "Ada";
                steps.push_back(name == "send" ? "submit:#" + ElementId(object)
                                               : "fill:#" + ElementId(object) + "=" + value);
            }
    ASSERT_EQ(steps.size(), fields.size() + 1);
    // The button last.
    std::stable_partition(steps.begin() + 1, steps.end(), [](const wxString& step) { return step.StartsWith("fill:"); });
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
    wxString last;
    for (const wxString& line : lines)
    {
        EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
            << line;
        if (line.StartsWith("PAGE\t"))
            last = line.AfterFirst('\t').BeforeFirst('\t');
    }
    EXPECT_EQ(last.BeforeFirst('?'), server.Url("thanks.html")) << Lines(lines);
}

// A members' page of one project guards itself for the members of its own
// login's store ("club/users.php") and holds a form sent to the project's
// "results.php" page by file name. Copied and pasted onto the members'
// page of another project, whose login keeps its members in "usersdb.php"
// and whose "results" page lies in the folder "find", the guard admits the
// members of this site's only store, and the form is sent to
// "find/results.php": in Chromium a member who logs in reaches the guarded
// page, and the form sent there ends on this site's results page. Nothing
// is said: the store and the page were found.
TEST_F(MembershipPageLinks, AGuardAndAFormPastedIntoAnotherProjectNameItsStoreAndPage)
{
    OpenFrame();
    CBriselDoc* first = NewBlankSite();
    ASSERT_NE(first, nullptr);
    PhpPage(*first, "members");
    PhpPage(*first, "results");
    CBriselPageItem* membersThere = PageNamed(*first, "members");
    ASSERT_NE(membersThere, nullptr);
    auto* loginThere = new CZizUvudizaLogin(wxRect(20, 300, 300, 200));
    loginThere->m_strDatabaseFile = "./club/users.php";
    first->Add(membersThere, loginThere);
    auto* guard = new CZizUvudizaProtectedPage(wxRect(20, 20, 48, 48));
    first->Add(membersThere, guard);
    const std::vector<MembershipKinds::SSiteStore> storesThere = MembershipKinds::SiteStores(*guard);
    ASSERT_EQ(storesThere.size(), 1u);
    guard->m_strMemberStore = storesThere.front().m_strKey;
    ASSERT_EQ(guard->m_strMemberStore, "file:club/users.php");
    ASSERT_TRUE(guard->GetPublishWarning().empty()) << guard->GetPublishWarning();
    auto* form = new CWebForm(wxRect(20, 100, 300, 100));
    first->Add(membersThere, form);
    form->m_bFormProcessor = false;
    form->m_strAction = "results.php";
    form->m_strEncodingType.clear();
    form->m_nMethod = 1; // get
    auto* send = new CWebButton(wxRect(40, 130, 100, 30), CWebButton::PushButton);
    first->Add(membersThere, send);
    send->m_stateOrType = 1; // submit
    send->m_caption = "Send";
    send->m_nContainerID = form->m_nObjectID;
    form->AddObject(send->m_nObjectID);
    Copy(membersThere, {guard, form});

    CBriselDoc* doc = NewBlankSite();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* home = doc->m_arrPageItems.front();
    home->m_Page.m_strExtension = "php";
    PhpPage(*doc, "members");
    wxString find = "find";
    const int folder = doc->AddFolder(find, -1);
    PhpPage(*doc, "results", folder);
    CBriselPageItem* members = PageNamed(*doc, "members");
    CBriselPageItem* results = PageNamed(*doc, "results");
    ASSERT_TRUE(members && results);
    auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDestinationPage = PageLink(members);
    doc->Add(home, login);

    std::vector<wxString> messages;
    const std::vector<CBriselObject*> pasted = Paste(members, messages);
    auto* pastedGuard = FirstOf<CZizUvudizaProtectedPage>(pasted);
    auto* pastedForm = FirstOf<CWebForm>(pasted);
    auto* pastedSend = FirstOf<CWebButton>(pasted);
    ASSERT_TRUE(pastedGuard && pastedForm && pastedSend);
    EXPECT_EQ(pastedGuard->m_strMemberStore, "file:usersdb.php");
    EXPECT_EQ(pastedForm->m_strAction, "find/results.php");
    EXPECT_TRUE(messages.empty()) << messages.front();
    testutil::SaveScreenshot(m_frame, "templates", "guard-and-form-pasted-into-another-project");

    testutil::CTempDir published;
    const wxString site = PublishWithMembers(published);
    ASSERT_FALSE(site.empty());
    testutil::CTempDir logs;
    CPhpServer server(site, logs.File("outbox.txt"), logs.File("php.log"));
    ASSERT_TRUE(server.IsOk());
    const wxString field = "#" + login->m_strID + "_";
    wxFileName::Mkdir(wxString(BRISEL_ARTIFACTS_DIR) + "/templates", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::vector<wxString> steps{
        server.Url(PageFile(home)), "fill:" + field + "username=ann", "fill:" + field + "password=annpass",
        "submit:" + field + "login", "submit:#" + ElementId(pastedSend),
        "shot:" + wxString(BRISEL_ARTIFACTS_DIR) + "/templates/guard-and-form-pasted-sent.png"};
    wxArrayString lines;
    wxString error;
    EXPECT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
    std::vector<std::pair<wxString, wxString>> visited;
    for (const wxString& line : lines)
    {
        EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
            << line;
        if (line.StartsWith("PAGE\t"))
            visited.emplace_back(line.AfterFirst('\t').BeforeFirst('\t').Mid(server.Url().length()).BeforeFirst('?'),
                                 line.AfterFirst('\t').AfterFirst('\t'));
    }
    ASSERT_EQ(visited.size(), 3u) << Lines(lines);
    EXPECT_EQ(visited[1].first, PageFile(members));
    EXPECT_TRUE(visited[1].second.Contains("MEMBERS")) << "the guard admits the member: " << visited[1].second;
    EXPECT_EQ(visited[2].first, "find/" + PageFile(results));
    EXPECT_TRUE(visited[2].second.Contains("RESULTS")) << visited[2].second;
}
