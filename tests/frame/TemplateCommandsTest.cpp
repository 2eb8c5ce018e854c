// New web site and new page from real template files, and the HTML import
// through a stub importer running on its own thread.
#include <gtest/gtest.h>

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "frame/TemplateCommands.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>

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
    void ShowError(const wxString& message) override { m_errors.push_back(message); }
    wxString ChooseImportFile() override { return m_importFile; }
    wxString AskImportAddress(const wxString& proposed) override
    {
        m_proposed = proposed;
        return m_address;
    }
    CHtmlImporter* GetImporter() override { return &m_importer; }

    CBriselDoc* m_doc = nullptr;
    wxString m_template, m_projectFile, m_proposed, m_created, m_importFile, m_address;
    int m_pageId = -1;
    bool m_confirmed = false, m_overwrite = false;
    std::vector<wxString> m_overwriteQuestions, m_errors;
    std::vector<CBriselPageItem*> m_shown;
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
