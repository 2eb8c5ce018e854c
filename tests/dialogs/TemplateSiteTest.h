// The site-template tests' window and steps: the real main window on a
// fresh machine whose start-up filled the user's template library; File >
// New from Template and Page > New Page from Template through the real
// choosers, File > Publish into a folder, and the published site served by
// `php -S` and visited in Chromium. Shared by the tests of the shipped
// templates and of the links that pages and objects bring from other
// templates and projects.
#pragma once

#include "tests/walks/MainFrameTestSite.h"

#include "TestPaths.h"
#include "common/PhpServer.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"
#include "tests/objects/form/ProcessorTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ThumbnailCtrl.h"
#include "dialogs/SelectTemplateDlg.h"
#include "dialogs/SelectTemplateForPageDlg.h"
#include "html/PublishHandOff.h"
#include "model/BreakPoint.h"
#include "model/GradientColor.h"
#include "model/PageHelpers.h"
#include "model/TemplateLibrary.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"
#include "tests/publish/PublishTestHelpers.h"

#include <wx/arrstr.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/socket.h>
#include <wx/treectrl.h>

#include <algorithm>

#include <map>
#include <tuple>
#include <set>

using namespace sitecheck;
using phpserver::CPhpServer;

namespace
{
struct SShipped
{
    wxString category;
    wxString name;
    wxString path; // in the user's library
};

// Every template of the user's library by category, "Default" first.
inline std::vector<SShipped> LibraryTemplates()
{
    std::vector<SShipped> found;
    for (const wxString& path : CTemplateLibrary::ListTemplates(CTemplateLibrary::GetFolder()))
        found.push_back({"Default", CTemplateLibrary::GetTemplateName(path), path});
    int index = 1;
    for (const wxString& category : CTemplateLibrary::ListCategories())
    {
        for (const wxString& path : CTemplateLibrary::ListTemplates(CTemplateLibrary::GetCategoryFolder(index, category)))
            found.push_back({category, CTemplateLibrary::GetTemplateName(path), path});
        ++index;
    }
    return found;
}

// The template of the user's library named name (as it is now: a template
// the designer saved counts); empty when there is none.
inline SShipped LibraryTemplate(const wxString& name)
{
    const std::vector<SShipped> now = LibraryTemplates();
    const auto found = std::find_if(now.begin(), now.end(), [&](const SShipped& e) { return e.name == name; });
    return found == now.end() ? SShipped() : *found;
}

// A left click in the middle of a thumbnail.
inline void ClickThumbnail(wxThumbnailCtrl* grid, int index)
{
    wxRect rect;
    ASSERT_TRUE(grid->GetItemRect(index, rect));
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent click(type);
        click.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        click.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(click);
    }
}

inline void ShowForPicture(wxDialog& dialog, const wxString& name)
{
    dialog.Show();
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
    testutil::SaveScreenshot(&dialog, "templates", name);
}

// The element each object writes for its box: its name, with the wrapper's
// prefix where the kind writes one.
inline wxString ElementId(CBriselObject* object)
{
    wxString id = object->m_strID;
    return object->UseDivPrefix(id) ? "bz_" + object->m_strID : object->m_strID;
}

inline wxString PageFile(CBriselPageItem* item)
{
    return item->m_strName + "." + item->m_Page.m_strExtension;
}

inline wxString Lines(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << line << "\n";
    return text;
}

inline CBriselPageItem* PageNamed(CBriselDoc& doc, const wxString& name)
{
    wxString probe = name;
    return doc.FindPageName(probe);
}

inline wxString PageLink(CBriselPageItem* item)
{
    return item ? wxString::Format("smartlink://page%05d", item->m_nPageID) : wxString();
}

template <class T>
inline T* ObjectNamed(CBriselPageItem* item, const wxString& id)
{
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object && object->m_strID == id)
            return dynamic_cast<T*>(object);
    return nullptr;
}

class ShippedTemplates : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_previousUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_home.File("user"));
        GetAppSettings().m_bCopyTemplates = true;
        // A fresh machine: the start-up fills the user's library.
        CBriselApp::CopyTemplates();
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
    }
    void TearDown() override
    {
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        MainFrameSite::TearDown();
        CBriselApp::SetUserDataFolder(m_previousUserData);
        CBriselApp::LoadGradients();
    }
    // File > New from Template: the template chosen in the real chooser,
    // the project saved at project; what the program said in messages.
    void NewSite(const SShipped& entry, const wxString& project, const wxString& shortName,
                 std::vector<wxString>& messages, bool& chosen)
    {
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* chooser = dynamic_cast<CSelectTemplateDlg*>(&dialog))
            {
                wxComboBox* list = chooser->GetCategoryList();
                const int index = list->FindString(entry.category, true);
                EXPECT_NE(index, wxNOT_FOUND);
                list->SetSelection(index);
                wxCommandEvent pick(wxEVT_COMBOBOX, CSelectTemplateDlg::ID_CATEGORY);
                pick.SetEventObject(list);
                chooser->ProcessWindowEvent(pick);
                wxThumbnailCtrl* grid = chooser->GetGrid();
                for (int i = 0; i < grid->GetCount(); ++i)
                {
                    if (grid->GetItem(i)->GetFilePath() == entry.path)
                    {
                        ClickThumbnail(grid, i);
                        chosen = true;
                    }
                }
                ShowForPicture(*chooser, "chooser-" + shortName);
                chooser->Hide();
                return chooser->GetChooseButton()->IsEnabled() ? wxID_OK : wxID_CANCEL;
            }
            if (auto* file = dynamic_cast<wxFileDialog*>(&dialog))
            {
                testutil::AnswerFileDialog(file, project);
                return wxID_OK;
            }
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_CANCEL;
        };
        EXPECT_TRUE(Command(ID_FILE_NEW_FROM_TEMPLATE));
        FlushIdle();
        m_answer = nullptr;
    }

    // Page > New Page from Template on the site root: in the real chooser
    // the template entry and its page named page; what the program said in
    // messages.
    void PageFromTemplate(const SShipped& entry, const wxString& page, const wxString& shot,
                          std::vector<wxString>& messages, bool& picked)
    {
        wxTreeCtrl* tree = m_frame->GetSiteTree();
        ASSERT_NE(tree, nullptr);
        tree->SelectItem(tree->GetRootItem());
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* pages = dynamic_cast<CSelectTemplateForPageDlg*>(&dialog))
            {
                wxComboBox* categories = pages->GetCategoryList();
                categories->SetSelection(categories->FindString(entry.category, true));
                wxCommandEvent category(wxEVT_COMBOBOX, CSelectTemplateForPageDlg::ID_CATEGORY);
                category.SetEventObject(categories);
                pages->ProcessWindowEvent(category);
                wxListBox* templates = pages->GetTemplateList();
                const int row = templates->FindString(entry.name, true);
                EXPECT_NE(row, wxNOT_FOUND);
                templates->SetSelection(row);
                wxCommandEvent pick(wxEVT_LISTBOX, CSelectTemplateForPageDlg::ID_TEMPLATES);
                pick.SetEventObject(templates);
                pick.SetInt(row);
                pages->ProcessWindowEvent(pick);
                wxThumbnailCtrl* grid = pages->GetGrid();
                for (int i = 0; i < grid->GetCount(); ++i)
                    if (grid->GetItem(i)->GetFilePath() == page)
                    {
                        ClickThumbnail(grid, i);
                        picked = true;
                    }
                ShowForPicture(*pages, shot);
                pages->Hide();
                return picked && pages->GetOkButton()->IsEnabled() ? wxID_OK : wxID_CANCEL;
            }
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
                messages.push_back(box->GetMessage());
            return wxID_CANCEL;
        };
        EXPECT_TRUE(Command(ID_PAGE_FROM_TEMPLATE));
        FlushIdle();
        m_answer = nullptr;
    }

    // Published as the user publishes: File > Publish, the publish dialog's
    // folder location "Site" (at site) confirmed, the run copying the site
    // there. With acceptOutside the question before the first publish of a
    // project from elsewhere is answered "Publish them" (and not noted in
    // messages).
    void Publish(const wxString& site, std::vector<wxString>& messages, bool& ran, bool& sent, wxArrayString& runLog,
                 bool acceptOutside = false)
    {
        {
            CMemoryCredentialStore passwords;
            CArrayPublishLocation locations;
            CPublishLocation folder;
            folder.m_Name = "Site";
            folder.m_Folder = site;
            locations.Add(folder);
            ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), passwords));
        }
        CPublishDialogsHandOff dialogs;
        CPublishHandOff* previous = CPublishHandOff::Get();
        CPublishHandOff::Install(&dialogs);
        m_answer = [&](wxDialog& dialog) -> int {
            if (auto* where = dynamic_cast<CPublishDlg*>(&dialog))
            {
                for (long row = 0; row < where->m_LocationList->GetItemCount(); ++row)
                    if (where->m_LocationList->GetItemText(row, 0) == "Site")
                        where->m_LocationList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(where);
                where->GetEventHandler()->ProcessEvent(ok);
                return where->m_LocationName == "Site" ? wxID_OK : wxID_CANCEL;
            }
            if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
            {
                ran = true;
                run->OnPublish();
                EXPECT_TRUE(publishtest::PumpUntil([&] { return run->IsDone(); }));
                runLog = run->GetLogLines();
                sent = run->m_Published;
                return CPublishWebsiteDlg::ID_CLOSED;
            }
            if (auto* box = dynamic_cast<wxMessageDialog*>(&dialog))
            {
                if (acceptOutside && box->GetMessage().StartsWith("This project was not made on this computer."))
                    return wxID_YES;
                messages.push_back(box->GetMessage());
            }
            return wxID_CANCEL;
        };
        const bool commanded = Command(ID_FILE_PUBLISH);
        FlushIdle();
        CPublishHandOff::Install(previous);
        EXPECT_TRUE(commanded);
        m_answer = nullptr;
    }

    // Publishes the project (answering yes to the question about a project
    // from elsewhere), serves it with PHP and, in Chromium, reads where the
    // links of the text address lead on page and sends its form with the
    // form steps: the text leads to linked alone, the form thanks on thanks,
    // and the page loads clean.
    void PublishedLinksLeadTo(CBriselPageItem* page, CBriselObject* address, CBriselPageItem* linked,
                              CBriselPageItem* thanks, const std::vector<wxString>& formSteps)
    {
        testutil::CTempDir published;
        const wxString site = published.File("www");
        bool ran = false;
        bool sent = false;
        wxArrayString runLog;
        std::vector<wxString> messages;
        Publish(site, messages, ran, sent, runLog, true);
        ASSERT_TRUE(ran) << (messages.empty() ? wxString() : messages.front());
        ASSERT_TRUE(sent) << Lines(runLog);
        EXPECT_TRUE(messages.empty()) << messages.front();
        m_frame->GetDocument()->Modify(false);

        CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
        ASSERT_TRUE(server.IsOk());
        std::vector<wxString> steps{server.Url(PageFile(page)),
                                    "eval:Array.from(document.querySelectorAll('#" + ElementId(address) +
                                        " a')).map(a => a.href)"};
        steps.insert(steps.end(), formSteps.begin(), formSteps.end());
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
        bool leads = false, thanked = false;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                << line;
            leads = leads || (line.StartsWith("EVAL\t") && line == "EVAL\t[\"" + server.Url(PageFile(linked)) + "\"]");
            thanked = thanked || (line.StartsWith("PAGE\t") && line.Contains(server.Url(PageFile(thanks))));
        }
        EXPECT_TRUE(leads) << Lines(lines);
        EXPECT_TRUE(thanked) << Lines(lines);
    }

    // File > New, the old project left unsaved: the new site's home page.
    CBriselDoc* NewBlankSite()
    {
        if (CBriselDoc* old = m_frame->GetDocument())
            old->Modify(false);
        EXPECT_TRUE(Command(wxID_NEW));
        FlushIdle();
        CBriselDoc* doc = m_frame->GetDocument();
        EXPECT_TRUE(doc && doc->m_arrPageItems.size() == 1 && doc->m_arrPageItems[0]->m_strName == "index");
        return doc;
    }

    // The site published, its form page served by PHP and its form sent in
    // Chromium with the fields filled (by default those of the templates'
    // contact form): the page the visitor ends on, "" when the run failed.
    wxString SendForm(CBriselPageItem* page, std::vector<wxString> fill = {})
    {
        testutil::CTempDir published;
        const wxString site = published.File("www");
        bool ran = false;
        bool sent = false;
        wxArrayString runLog;
        std::vector<wxString> messages;
        Publish(site, messages, ran, sent, runLog);
        EXPECT_TRUE(ran && sent) << Lines(runLog);
        EXPECT_TRUE(messages.empty()) << messages.front();
        m_frame->GetDocument()->Modify(false);
        if (fill.empty())
            fill = {"#name=Ada Visitor", "#email=ada@example.com", "#message=Hello", "#send"};
        std::vector<wxString> steps{wxString()};
        for (size_t i = 0; i + 1 < fill.size(); ++i)
            steps.push_back("fill:" + fill[i]);
        steps.push_back("submit:" + fill.back());
        CPhpServer server(site, published.File("outbox.txt"), published.File("php.log"));
        EXPECT_TRUE(server.IsOk());
        if (!server.IsOk())
            return wxString();
        steps[0] = server.Url(PageFile(page));
        wxArrayString lines;
        wxString error;
        EXPECT_TRUE(RunTool("submit-processor-form.js", steps, lines, error)) << error << Lines(lines);
        wxString last;
        for (const wxString& line : lines)
        {
            EXPECT_FALSE(line.StartsWith("CONSOLE") || line.StartsWith("PAGEERROR") || line.StartsWith("STEPERROR"))
                << line;
            if (line.StartsWith("PAGE\t"))
                last = line.AfterFirst('\t').BeforeFirst('\t');
        }
        const wxString file = last.AfterLast('/').BeforeFirst('?');
        EXPECT_TRUE(!file.empty() && wxFileName::FileExists(site + "/" + file))
            << "the visitor ends on " << last << " that the site does not have\n" << Lines(lines);
        return file;
    }

    wxString m_previousUserData;
};
} // namespace
