// New web site and new page from real template files, and the HTML import
// through a stub importer running on its own thread.
#include <gtest/gtest.h>

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "frame/TemplateCommands.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/script/WebHtml.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <iterator>
#include <map>
#include <thread>

namespace
{
class CStubObject : public CBriselObject
{
public:
    CStubObject() : CBriselObject(wxRect(10, 10, 50, 20)) {}
    wxString GetName() override { return "Text"; }
};

class CStubImporter : public CHtmlImporter
{
public:
    EResult Import(const wxString& source, bool local) override
    {
        m_thread = std::this_thread::get_id();
        m_sources.push_back((local ? "file " : "web ") + source);
        return m_result;
    }
    void Build(CBriselDoc* doc, CBriselPageItem* item) override
    {
        m_buildThread = std::this_thread::get_id();
        for (int i = 0; i < m_objects; ++i)
            doc->Add(item, new CStubObject);
    }
    EResult m_result = Ok;
    int m_objects = 0;
    std::thread::id m_thread;
    std::thread::id m_buildThread;
    std::vector<wxString> m_sources;
};

// Counts every reach of the document into the main window's style controls.
class CStyleWatch : public CBriselUi
{
public:
    CStyleWatch() { CBriselUi::Install(this); }
    ~CStyleWatch() override { CBriselUi::Install(nullptr); }
    void StylesChanged(CBriselDoc* /*doc*/) override { ++m_touches; }
    int m_touches = 0;
};

class CHost : public CTemplateCommandHost
{
public:
    CBriselDoc* GetDocument() override { return m_doc; }
    wxString ChooseSiteTemplate() override { return m_template; }
    wxString ChoosePageTemplate(int& pageId) override
    {
        pageId = m_pageId;
        return m_template;
    }
    wxString ChooseProjectFile(const wxString& proposed, bool& confirmed) override
    {
        m_proposed = proposed;
        confirmed = m_confirmed;
        return m_projectFile;
    }
    bool ConfirmOverwrite(const wxString& path) override
    {
        m_overwriteQuestions.push_back(path);
        return m_overwrite;
    }
    CBriselDoc* CreateNewDocument(const wxString& path) override
    {
        m_created = path;
        m_newDoc.reset(new CBriselDoc);
        return m_newDoc.get();
    }
    void ShowNewPage(CBriselPageItem* item) override { m_shown.push_back(item); }
    void PutObjectsInContainers(CBriselPageItem* item) override { m_settled.push_back(item); }
    void ShowError(const wxString& message) override { m_errors.push_back(message); }
    void ShowNotice(const wxString& message) override { m_notices.push_back(message); }
    wxString ChooseImportFile() override { return m_importFile; }
    wxString AskImportAddress(const wxString& proposed) override
    {
        m_proposed = proposed;
        return m_address;
    }
    CHtmlImporter* GetImporter() override { return &m_importer; }
    bool ConfirmServerSnippets(const wxString& list) override
    {
        m_snippetQuestions.push_back(list);
        return m_keepSnippets;
    }
    std::vector<wxString> m_snippetQuestions;
    bool m_keepSnippets = true;

    CBriselDoc* m_doc = nullptr;
    wxString m_template, m_projectFile, m_proposed, m_created, m_importFile, m_address;
    int m_pageId = -1;
    bool m_confirmed = false, m_overwrite = false;
    std::vector<wxString> m_overwriteQuestions, m_errors, m_notices;
    std::vector<CBriselPageItem*> m_shown;
    std::vector<CBriselPageItem*> m_settled;
    std::unique_ptr<CBriselDoc> m_newDoc;
    CStubImporter m_importer;
};

struct CTemplateFixture
{
    CTemplateFixture()
    {
        m_previousUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_dir.File("user"));
        CBriselDoc source;
        source.SetTitle("gallery.brst");
        for (const char* name : {"Home", "about", "../../evil"})
        {
            wxString page = name;
            source.AddPage(page, -1);
        }
        // The cleaned name of a hostile page is kept by AddPage; put the raw
        // one back as a crafted template would carry it.
        source.m_arrPageItems[2]->m_strName = "../../evil";
        source.m_arrPageItems[1]->m_Page.m_strTitle = "About us";
        wxString error;
        m_template = m_dir.File("gallery.brst");
        EXPECT_TRUE(source.SaveAsTemplate(m_template, error)) << error;
        m_host.m_template = m_template;
        wxString home = "home";
        m_doc.AddPage(home, -1);
        m_host.m_doc = &m_doc;
    }
    ~CTemplateFixture() { CBriselApp::SetUserDataFolder(m_previousUserData); }
    int TemplatePageId(int index)
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc loaded;
        CBriselUi::Install(ui);
        loaded.m_bOffScreen = true;
        loaded.SetTitle("probe.brst");
        EXPECT_TRUE(loaded.LoadFromTemplate(m_template));
        return loaded.m_arrPageItems[static_cast<size_t>(index)]->m_nPageID;
    }
    testutil::CTempDir m_dir;
    wxString m_previousUserData, m_template;
    CBriselDoc m_doc;
    CHost m_host;
    CTemplateCommands m_commands{m_host};
};
} // namespace

TEST(TemplateCommands, PageFromTemplateGoesToTheEndWithAUsableName)
{
    CTemplateFixture f;
    CStyleWatch watch;
    struct
    {
        int index;
        const char* expected; // "" : the project's next default name
        const char* title;
    } cases[] = {
        {1, "about", "About us"},
        {0, "", ""},           // "Home" is taken by "home" (any letter case)
        {2, "", ""},           // checked below: a plain file name
    };
    for (const auto& c : cases)
    {
        const size_t before = f.m_doc.m_arrPageItems.size();
        const wxString defaultName = f.m_doc.GetUniquePageName();
        f.m_host.m_pageId = f.TemplatePageId(c.index);
        f.m_commands.OnPageFromTemplate();
        ASSERT_EQ(f.m_doc.m_arrPageItems.size(), before + 1) << c.index;
        CBriselPageItem* added = f.m_doc.m_arrPageItems.back();
        EXPECT_EQ(f.m_host.m_shown.back(), added);
        EXPECT_EQ(f.m_host.m_settled.back(), added) << "its objects are put into their containers once shown";
        EXPECT_TRUE(IsPlainFileName(added->m_strName)) << added->m_strName;
        EXPECT_EQ(added->m_Page.m_strName, added->m_strName);
        EXPECT_EQ(added->m_Page.m_pDoc, &f.m_doc);
        if (c.index != 2)
        {
            EXPECT_EQ(added->m_strName, *c.expected ? wxString(c.expected) : defaultName);
        }
        if (*c.title)
        {
            EXPECT_EQ(added->m_Page.m_strTitle, c.title);
        }
    }
    EXPECT_TRUE(f.m_doc.IsModified());
    // The template's document never reached the main window's style controls.
    EXPECT_EQ(watch.m_touches, 0);
    EXPECT_TRUE(f.m_host.m_errors.empty());
}

// A template page that uses a master page of its template takes the master
// page this project's pages use, whatever page has the template master's id
// here; a project whose pages use none gives it none, and the user is told.
TEST(TemplateCommands, PageFromTemplateTakesTheProjectsMasterPageOrNoneAndSaysSo)
{
    CTemplateFixture f;
    {
        // "layout" first, "news" using it as its master page.
        CBriselDoc source;
        source.SetTitle("paper.brst");
        for (const char* name : {"layout", "news"})
        {
            wxString page = name;
            source.AddPage(page, -1);
        }
        CBriselPage& news = source.m_arrPageItems[1]->m_Page;
        news.m_bMasterPage = true;
        news.m_strMasterPage = wxString::Format("smartlink://page%05d", source.m_arrPageItems[0]->m_nPageID);
        wxString error;
        f.m_template = f.m_host.m_template = f.m_dir.File("paper.brst");
        ASSERT_TRUE(source.SaveAsTemplate(f.m_template, error)) << error;
    }
    struct SCase
    {
        const char* what;
        bool projectUsesOne; // "frame" is the master page of "home"
    };
    for (const SCase c : {SCase{"a project without a master page", false}, SCase{"a project with one", true}})
    {
        SCOPED_TRACE(c.what);
        CBriselDoc doc;
        wxString home = "home", frame = "frame";
        doc.AddPage(home, -1);
        doc.AddPage(frame, -1);
        if (c.projectUsesOne)
        {
            doc.m_arrPageItems[0]->m_Page.m_bMasterPage = true;
            doc.m_arrPageItems[0]->m_Page.m_strMasterPage =
                wxString::Format("smartlink://page%05d", doc.m_arrPageItems[1]->m_nPageID);
        }
        f.m_host.m_doc = &doc;
        f.m_host.m_notices.clear();
        f.m_host.m_pageId = f.TemplatePageId(1);
        f.m_commands.OnPageFromTemplate();
        ASSERT_EQ(doc.m_arrPageItems.size(), 3u);
        const CBriselPage& added = doc.m_arrPageItems.back()->m_Page;
        if (c.projectUsesOne)
        {
            EXPECT_TRUE(added.m_bMasterPage);
            EXPECT_EQ(added.m_strMasterPage, wxString::Format("smartlink://page%05d", doc.m_arrPageItems[1]->m_nPageID));
            EXPECT_TRUE(f.m_host.m_notices.empty());
        }
        else
        {
            EXPECT_FALSE(added.m_bMasterPage);
            EXPECT_TRUE(added.m_strMasterPage.empty());
            EXPECT_EQ(f.m_host.m_notices,
                      std::vector<wxString>{"The page 'news' used a master page of its template, and no page of this "
                                            "site uses a master page: the new page has none. To give it one, choose "
                                            "a page in its Master Frame row of the Property Inspector."});
        }
    }
    f.m_host.m_doc = &f.m_doc;
    EXPECT_TRUE(f.m_host.m_errors.empty());
}

// The links of a page from a template name pages by their ids in the
// template. Each goes to the project's page of the same place and name, or
// of the same name elsewhere in the project, or to the new page itself when
// it names the page taken; a link to a page the project lacks is cleared and
// named in the notice. The ids of the template name other pages here.
TEST(TemplateCommands, PageFromTemplateLinksToTheProjectsPages)
{
    CTemplateFixture f;
    const auto link = [](int id) { return wxString::Format("smartlink://page%05d", id); };
    struct SCase
    {
        const char* what;
        const char* stored; // %s: the link to the template's page named target
        const char* target;
        const char* expected; // %s: the link to the project's page named target; "" cleared
    };
    const SCase cases[] = {
        {"the same place and name, with an anchor", "%s#hours", "index", "%s#hours"},
        {"the same name in another folder", "%s", "thanks", "%s"},
        {"the page taken itself, with parameters", "%s?from=form", "news", "%s?from=form"},
        {"inside a popup link", "javascript:popupwnd('%s','no','no','no','no','no','no',10,10,300,200)", "index",
         "javascript:popupwnd('%s','no','no','no','no','no','no',10,10,300,200)"},
        {"a page the project lacks", "%s", "menu", ""},
        {"a web address", "http://example.com/%s", "", "http://example.com/%s"},
    };
    {
        // index, info/thanks, menu, news: news holds one form per case.
        CBriselDoc source;
        source.SetTitle("paper.brst");
        std::map<wxString, int> ids;
        for (const char* name : {"index", "menu", "news"})
        {
            wxString page = name;
            ids[name] = source.AddPage(page, -1);
        }
        wxString info = "info", thanks = "thanks";
        ids["thanks"] = source.AddPage(thanks, source.AddFolder(info, -1));
        CBriselPageItem* news = source.FindPageID(ids["news"]);
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            auto* form = new CWebForm(wxRect(10, 10 + 60 * static_cast<int>(i), 200, 50));
            source.Add(news, form);
            form->m_strID = wxString::Format("Form%zu", i + 1);
            const wxString target = *cases[i].target ? link(ids[cases[i].target]) : wxString();
            form->m_strSuccessPage = wxString::Format(cases[i].stored, target);
        }
        wxString error;
        f.m_template = f.m_host.m_template = f.m_dir.File("paper.brst");
        ASSERT_TRUE(source.SaveAsTemplate(f.m_template, error)) << error;
    }
    // The project: about, thanks, index, each at another id than in the
    // template.
    CBriselDoc doc;
    for (const char* name : {"about", "thanks", "index"})
    {
        wxString page = name;
        doc.AddPage(page, -1);
    }
    f.m_host.m_doc = &doc;
    f.m_host.m_pageId = f.TemplatePageId(2);
    f.m_commands.OnPageFromTemplate();
    ASSERT_EQ(doc.m_arrPageItems.size(), 4u);
    CBriselPageItem* added = doc.m_arrPageItems.back();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].what);
        const wxString id = wxString::Format("Form%zu", i + 1);
        CWebForm* form = nullptr;
        for (CBriselObject* object : added->m_Page.m_arrObjects)
            if (object->m_strID == id)
                form = dynamic_cast<CWebForm*>(object);
        ASSERT_NE(form, nullptr);
        wxString name = cases[i].target;
        CBriselPageItem* here = name == "news" ? added : doc.FindPageName(name);
        const wxString expected = *cases[i].expected ? wxString::Format(cases[i].expected, here ? link(here->m_nPageID)
                                                                                                 : wxString())
                                                     : wxString();
        EXPECT_EQ(form->m_strSuccessPage, expected);
    }
    EXPECT_EQ(f.m_host.m_notices,
              std::vector<wxString>{"The page 'news' links to pages of its template that this site does not have. "
                                    "These links were cleared:\nThe Success Page of \"Form5\" went to the page 'menu'."});
    f.m_host.m_doc = &f.m_doc;
    EXPECT_TRUE(f.m_host.m_errors.empty());
}

TEST(TemplateCommands, BadTemplatesChangeNothing)
{
    CTemplateFixture f;
    const size_t before = f.m_doc.m_arrPageItems.size();
    // Missing file, a page the template lacks, a damaged template.
    f.m_host.m_template = f.m_dir.File("missing.brst");
    f.m_commands.OnPageFromTemplate();
    f.m_host.m_template = f.m_template;
    f.m_host.m_pageId = 999;
    f.m_commands.OnPageFromTemplate();
    ASSERT_TRUE(testutil::WriteFileBytes(f.m_dir.File("damaged.brst"), {'B', 'Z', 0, 1, 2, 3, 4, 5, 6, 7}));
    f.m_host.m_template = f.m_dir.File("damaged.brst");
    f.m_commands.OnPageFromTemplate();
    EXPECT_EQ(f.m_doc.m_arrPageItems.size(), before);
    EXPECT_EQ(f.m_host.m_errors.size(), 1u);
    EXPECT_TRUE(f.m_host.m_shown.empty());
}

TEST(TemplateCommands, NewSiteAsksBeforeReplacingTheNameWithItsExtension)
{
    CTemplateFixture f;
    ASSERT_TRUE(testutil::WriteFileBytes(f.m_dir.File("site.brs"), {'o', 'l', 'd'}));
    // "site" typed: the dialog asked about "site", not "site.brs".
    f.m_host.m_projectFile = f.m_dir.File("site");
    f.m_host.m_confirmed = true;
    f.m_host.m_overwrite = false;
    f.m_commands.OnFileNewFromTemplate();
    EXPECT_EQ(f.m_host.m_proposed, "gallery.brs");
    ASSERT_EQ(f.m_host.m_overwriteQuestions.size(), 1u);
    EXPECT_EQ(f.m_host.m_overwriteQuestions[0], f.m_dir.File("site.brs"));
    EXPECT_TRUE(f.m_host.m_created.empty());
    EXPECT_EQ(testutil::FileBytes(f.m_dir.File("site.brs")), std::vector<unsigned char>({'o', 'l', 'd'}));

    f.m_host.m_overwrite = true;
    f.m_commands.OnFileNewFromTemplate();
    EXPECT_EQ(f.m_host.m_created, f.m_dir.File("site.brs"));
    CBriselDoc reopened;
    wxString error;
    ASSERT_TRUE(reopened.OpenProject(f.m_dir.File("site.brs"), error)) << error;
    EXPECT_EQ(reopened.m_arrPageItems.size(), 3u);
    EXPECT_FALSE(f.m_host.m_newDoc->IsModified());
}

// A template that did not come with the program and brings snippets of
// server-side code: they are listed with their code before they reach the
// site; kept when the user says so, left out (and the saved project without
// them) when not. A shipped template asks nothing.
TEST(TemplateCommands, ServerSideSnippetsOfAnUnknownTemplateAreConfirmedFirst)
{
    CTemplateFixture f;
    // A template of three snippets: at the start of the page, holding "<?"
    // inside a layer, and a plain one.
    CBriselDoc source;
    source.SetTitle("shop.brst");
    wxString name = "shop";
    source.AddPage(name, -1);
    CBriselPageItem* page = source.m_arrPageItems[0];
    auto snippet = [&](const wxString& id, int type, const wxString& code, CWebLayer* container) {
        auto* html = new CWebHtml(wxRect(10, 10, 100, 40));
        source.Add(page, html);
        html->m_strID = id;
        html->m_nType = type;
        html->m_strHtml = code;
        if (container)
        {
            html->m_nContainerID = container->m_nObjectID;
            container->AddObject(html->m_nObjectID);
        }
    };
    auto* layer = new CWebLayer(wxRect(0, 0, 300, 300));
    source.Add(page, layer);
    layer->m_strID = "Layer1";
    snippet("Session", CWebHtml::TypeStartOfPage, "session_start();", nullptr);
    snippet("Counter", CWebHtml::TypeDiv, "<?php echo 1; ?>", layer);
    snippet("Plain", CWebHtml::TypeDiv, "<b>hello</b>", nullptr);
    const wxString templatePath = f.m_dir.File("shop.brst");
    wxString error;
    ASSERT_TRUE(source.SaveAsTemplate(templatePath, error)) << error;
    EXPECT_FALSE(CTemplateCommands::IsShippedTemplate(templatePath));

    auto snippetsIn = [](CBriselDoc& doc) {
        std::vector<wxString> ids;
        for (CBriselObject* object : doc.m_arrPageItems.at(0)->m_Page.m_arrObjects)
            if (wxDynamicCast(object, CWebHtml))
                ids.push_back(object->m_strID);
        return ids;
    };
    for (const bool keep : {true, false})
    {
        SCOPED_TRACE(keep ? "kept" : "left out");
        f.m_host.m_template = templatePath;
        f.m_host.m_projectFile = f.m_dir.File(keep ? "kept.brs" : "without.brs");
        f.m_host.m_keepSnippets = keep;
        f.m_host.m_snippetQuestions.clear();
        f.m_commands.OnFileNewFromTemplate();
        ASSERT_EQ(f.m_host.m_snippetQuestions.size(), 1u);
        const wxString& list = f.m_host.m_snippetQuestions[0];
        EXPECT_TRUE(list.Contains("Page \"shop\", snippet \"Session\":\nsession_start();")) << list;
        EXPECT_TRUE(list.Contains("snippet \"Counter\":\n<?php echo 1; ?>")) << list;
        EXPECT_FALSE(list.Contains("Plain")) << list;
        CBriselDoc reopened;
        ASSERT_TRUE(reopened.OpenProject(f.m_host.m_projectFile, error)) << error;
        EXPECT_EQ(snippetsIn(reopened), keep ? (std::vector<wxString>{"Session", "Counter", "Plain"})
                                             : std::vector<wxString>{"Plain"});
        // The layer no longer lists a child that is gone.
        for (CBriselObject* object : reopened.m_arrPageItems[0]->m_Page.m_arrObjects)
        {
            if (CWebLayer* holder = wxDynamicCast(object, CWebLayer))
            {
                EXPECT_EQ(holder->m_arrChildIDs.size(), keep ? 1u : 0u);
            }
        }
        EXPECT_TRUE(f.m_host.m_errors.empty());
    }

    // A page taken from the template asks too; left out, the page comes
    // without them.
    f.m_host.m_template = templatePath;
    f.m_host.m_keepSnippets = false;
    f.m_host.m_snippetQuestions.clear();
    {
        CBriselUi* ui = CBriselUi::Get();
        CBriselUi::Install(nullptr);
        CBriselDoc probe;
        CBriselUi::Install(ui);
        probe.m_bOffScreen = true;
        probe.SetTitle("probe.brst");
        ASSERT_TRUE(probe.LoadFromTemplate(templatePath));
        f.m_host.m_pageId = probe.m_arrPageItems[0]->m_nPageID;
    }
    f.m_commands.OnPageFromTemplate();
    EXPECT_EQ(f.m_host.m_snippetQuestions.size(), 1u);
    CBriselPageItem* added = f.m_doc.m_arrPageItems.back();
    size_t snippets = 0;
    for (CBriselObject* object : added->m_Page.m_arrObjects)
        snippets += wxDynamicCast(object, CWebHtml) != nullptr;
    EXPECT_EQ(snippets, 1u);

    // A template as the program ships it, in the shipped folder or copied
    // unchanged into the user's, asks nothing; a changed copy is not one.
    wxArrayString shipped;
    wxDir::GetAllFiles(CBriselApp::GetResourcesFolder() + "/templates", &shipped, "*.brst");
    ASSERT_FALSE(shipped.IsEmpty());
    EXPECT_TRUE(CTemplateCommands::IsShippedTemplate(shipped[0]));
    wxFileName relative(shipped[0]);
    ASSERT_TRUE(relative.MakeRelativeTo(CBriselApp::GetResourcesFolder() + "/templates"));
    const wxString userCopy = CBriselApp::GetUserDataFolder() + "/templates/" + relative.GetFullPath();
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(userCopy).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxCopyFile(shipped[0], userCopy));
    EXPECT_TRUE(CTemplateCommands::IsShippedTemplate(userCopy));
    ASSERT_TRUE(wxCopyFile(templatePath, userCopy, true));
    EXPECT_FALSE(CTemplateCommands::IsShippedTemplate(userCopy)) << "changed since it was shipped";
    EXPECT_FALSE(CTemplateCommands::IsShippedTemplate(CBriselApp::GetUserDataFolder() + "/templates/../x.brst"));
}

TEST(TemplateCommands, ImportRunsTheWorkerAndAlwaysLeavesTheNewPage)
{
    CTemplateFixture f;
    struct
    {
        CHtmlImporter::EResult result;
        int objects;
        const char* message; // "" : none
    } cases[] = {
        {CHtmlImporter::Ok, 2, ""},
        {CHtmlImporter::OpenFailed, 0, "Failed to open the specified file."},
        {CHtmlImporter::WrongFormat, 0, "The specified file has the wrong format."},
        {CHtmlImporter::Ok, 0, "We're sorry, the parser does not understand the HTML of this page."},
    };
    for (const auto& c : cases)
    {
        f.m_host.m_errors.clear();
        f.m_host.m_importer.m_result = c.result;
        f.m_host.m_importer.m_objects = c.objects;
        const size_t before = f.m_doc.m_arrPageItems.size();
        EXPECT_EQ(f.m_commands.ImportHtml("/nowhere/page.html", true), !*c.message);
        ASSERT_EQ(f.m_doc.m_arrPageItems.size(), before + 1);
        CBriselPageItem* page = f.m_doc.m_arrPageItems.back();
        EXPECT_EQ(page->m_Page.m_arrObjects.size(), static_cast<size_t>(c.objects));
        EXPECT_EQ(f.m_host.m_shown.back(), page);
        if (*c.message)
        {
            ASSERT_EQ(f.m_host.m_errors.size(), 1u);
            EXPECT_EQ(f.m_host.m_errors[0], c.message);
        }
        else
        {
            EXPECT_TRUE(f.m_host.m_errors.empty());
        }
        EXPECT_NE(f.m_host.m_importer.m_thread, std::this_thread::get_id());
        if (c.objects > 0)
        {
            EXPECT_EQ(f.m_host.m_importer.m_buildThread, std::this_thread::get_id()) << "objects made on the main thread";
        }
    }

    // The commands around it: Shift cancels, an empty answer ends, an
    // address that is no web address is refused without a page.
    const size_t before = f.m_doc.m_arrPageItems.size();
    f.m_host.m_importFile = f.m_dir.File("x.html");
    f.m_commands.OnImportHtml(true);
    f.m_host.m_address = "";
    f.m_commands.OnImportPage();
    EXPECT_EQ(f.m_host.m_proposed, CTemplateCommands::ImportAddress);
    f.m_host.m_address = "ftp://example.org/x.html";
    f.m_commands.OnImportPage();
    EXPECT_EQ(f.m_doc.m_arrPageItems.size(), before);
    f.m_host.m_address = "https://example.org/x.html";
    f.m_commands.OnImportPage();
    f.m_commands.OnImportHtml(false);
    EXPECT_EQ(f.m_doc.m_arrPageItems.size(), before + 2);
    EXPECT_EQ(f.m_host.m_importer.m_sources.back(), "file " + f.m_dir.File("x.html"));
}
