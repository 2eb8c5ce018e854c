#include "frame/TemplateCommands.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "frame/Commands.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/ForeignPageLinks.h"
#include "model/ProjectsMadeHere.h"
#include "model/SiteChange.h"
#include "publish/PublishFiles.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

const char* const CTemplateCommands::ImportAddress = "https://www.brisel.org/";

bool CTemplateCommands::IsShippedTemplate(const wxString& path)
{
    wxFileName file(path);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    CBriselApp::WaitForLibraryCopies(); // a template being copied is compared once complete
    const wxString shipped = CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "templates";
    const wxString user = CBriselApp::GetUserDataFolder() + wxFILE_SEP_PATH + "templates";
    for (const wxString& folder : {shipped, user})
    {
        wxFileName relative = file;
        if (folder.empty() || !relative.MakeRelativeTo(folder) || relative.GetFullPath().StartsWith(".."))
            continue;
        if (folder == shipped)
            return true;
        const wxString original = shipped + wxFILE_SEP_PATH + relative.GetFullPath();
        return wxFileName::FileExists(original) && SameFileContents(file.GetFullPath(), original);
    }
    return false;
}

std::vector<CBriselObject*> CTemplateCommands::ServerSnippets(CBriselPageItem* item, bool recurse)
{
    std::vector<CBriselObject*> found;
    if (!item)
        return found;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object && object->GetServerSnippet())
            found.push_back(object);
    if (recurse)
        for (CBriselPageItem* child : item->m_arrChildren)
        {
            const std::vector<CBriselObject*> below = ServerSnippets(child, true);
            found.insert(found.end(), below.begin(), below.end());
        }
    return found;
}

namespace
{
// The snippets of items as the question lists them: each with its page, its
// name and its code.
wxString DescribeSnippets(const std::vector<std::pair<CBriselPageItem*, CBriselObject*>>& snippets)
{
    wxString list;
    for (const auto& [item, object] : snippets)
    {
        const wxString* code = object->GetServerSnippet();
        list += wxString::Format(_("Page \"%s\", snippet \"%s\":"), item->m_strName, object->m_strID) + "\n" +
                (code ? *code : wxString()) + "\n\n";
    }
    return list;
}

void CollectServerSnippets(CBriselPageItem* item, std::vector<std::pair<CBriselPageItem*, CBriselObject*>>& out)
{
    if (!item)
        return;
    for (CBriselObject* object : CTemplateCommands::ServerSnippets(item, false))
        out.emplace_back(item, object);
    for (CBriselPageItem* child : item->m_arrChildren)
        CollectServerSnippets(child, out);
}

// Takes the snippets out of their pages (and out of the container that
// holds one).
void LeaveOut(CBriselDoc& doc, const std::vector<std::pair<CBriselPageItem*, CBriselObject*>>& snippets)
{
    for (const auto& [item, object] : snippets)
    {
        if (object->m_nContainerID != -1)
            if (CBriselObject* container = doc.GetObjectFromID(item, object->m_nContainerID))
                container->RemoveObject(object->m_nObjectID);
        doc.Remove(item, object);
        delete object;
    }
}

// Asks about a template's server-side snippets when it is not one the
// program ships; those the user does not keep are taken out. False when
// snippets were left out.
bool ConfirmTemplateSnippets(CTemplateCommandHost& host, CBriselDoc& doc, const wxString& templatePath,
                             const std::vector<CBriselPageItem*>& items)
{
    if (CTemplateCommands::IsShippedTemplate(templatePath))
        return true;
    std::vector<std::pair<CBriselPageItem*, CBriselObject*>> snippets;
    for (CBriselPageItem* item : items)
        CollectServerSnippets(item, snippets);
    if (snippets.empty() || host.ConfirmServerSnippets(DescribeSnippets(snippets)))
        return true;
    LeaveOut(doc, snippets);
    return false;
}
} // namespace

void CTemplateCommandHost::WaitWhile(const std::function<bool()>& running)
{
    while (running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void CTemplateCommands::OnFileNewFromTemplate()
{
    const wxString templatePath = m_host.ChooseSiteTemplate();
    if (templatePath.empty() || !wxFileName::FileExists(templatePath))
        return;
    bool confirmed = false;
    wxString path = m_host.ChooseProjectFile(wxFileName(templatePath).GetName() + ".brs", confirmed);
    if (path.empty())
        return;
    const wxString withExtension = CBriselDoc::WithProjectExtension(path);
    // A name typed without extension was not the one the dialog asked about.
    if (withExtension != path)
        confirmed = false;
    path = withExtension;
    if (wxFileName::Exists(path) && !confirmed && !m_host.ConfirmOverwrite(path))
        return;
    CBriselDoc* doc = m_host.CreateNewDocument(path);
    if (!doc)
        return;
    wxString error;
    if (!doc->CreateFromTemplate(templatePath, path, error))
    {
        m_host.ShowError(error);
        return;
    }
    // The project is saved again without the snippets the user left out.
    if (!ConfirmTemplateSnippets(m_host, *doc, templatePath, doc->m_arrPageItems) && !doc->SaveProject(path, error))
        m_host.ShowError(error);
    // A template the program does not ship is from elsewhere: what it takes
    // from outside is listed before the first publish.
    doc->m_bFromElsewhere = !IsShippedTemplate(templatePath);
    if (!doc->m_bFromElsewhere)
        CProjectsMadeHere::Note(path);
}

namespace
{
// The master page the pages of the site use (the one most of them use, the
// first of them in the site's order on a tie), leaving out the page itself;
// null when no page uses one.
CBriselPageItem* SiteMasterPage(CBriselDoc& doc, const CBriselPageItem* except)
{
    std::vector<CBriselPageItem*> pages;
    doc.GetAllPages(pages);
    std::vector<std::pair<CBriselPageItem*, int>> used;
    for (CBriselPageItem* page : pages)
    {
        if (page == except)
            continue;
        wxString error;
        CBriselPageItem* master = doc.GetMasterPageItem(page, error);
        if (!master || master == except)
            continue;
        auto found = std::find_if(used.begin(), used.end(), [master](const auto& entry) { return entry.first == master; });
        if (found == used.end())
            used.emplace_back(master, 1);
        else
            ++found->second;
    }
    const auto most = std::max_element(used.begin(), used.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == used.end() ? nullptr : most->first;
}
} // namespace

void CTemplateCommands::OnPageFromTemplate()
{
    CBriselDoc* doc = m_host.GetDocument();
    if (!doc)
        return;
    int pageId = -1;
    const wxString templatePath = m_host.ChoosePageTemplate(pageId);
    if (templatePath.empty() || !wxFileName::FileExists(templatePath))
        return;
    // Read into a document of its own that never touches the windows.
    // The document's constructor fills the main window's style controls with
    // its own styles unless no window layer is installed while it is made.
    CBriselUi* ui = CBriselUi::Get();
    CBriselUi::Install(nullptr);
    CBriselDoc source;
    source.m_bOffScreen = true;
    CBriselUi::Install(ui);
    source.SetTitle(wxFileName(templatePath).GetFullName());
    source.SetFilename(templatePath, false);
    if (!source.LoadFromTemplate(templatePath))
    {
        m_host.ShowError(source.m_strLastError);
        return;
    }
    CBriselPageItem* from = source.FindPageID(pageId);
    if (!from || !from->IsPage())
        return;
    // Only the page taken: the pages below it stay in the template.
    {
        std::vector<CBriselPageItem*> pages{from};
        std::vector<CBriselPageItem*> children;
        children.swap(from->m_arrChildren);
        ConfirmTemplateSnippets(m_host, source, templatePath, pages);
        children.swap(from->m_arrChildren);
    }
    if (!IsShippedTemplate(templatePath))
        doc->m_bFromElsewhere = true;
    // The name becomes a usable file name; a taken one gives way to the
    // project's default name.
    wxString name = ToPlainFileName(from->m_strName);
    wxString probe = name;
    if (name.empty() || doc->FindPageName(probe))
        name.clear();
    CSiteChange change(doc, CSiteChange::SiteTree);
    const int id = doc->AddPage(name, -1);
    CBriselPageItem* item = id < 0 ? nullptr : doc->FindPageID(id);
    if (!item)
        return;
    item->m_Page.m_pDoc = doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page = from->m_Page;
    item->m_Page.m_strName = item->m_strName;
    item->m_Page.m_pDoc = doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_nCurrentBreakpoint = -1;
    item->m_Page.ResetUniqueNames();
    // The template names its master page by the page's id in the template;
    // here that id is another page's, or none. The page takes the master
    // page of this site instead, or none when the site uses none.
    bool masterDropped = false;
    if (item->m_Page.m_bMasterPage || !item->m_Page.m_strMasterPage.empty())
    {
        wxString error;
        const bool usedOne = from->m_Page.m_bMasterPage && source.GetMasterPageItem(from, error) != nullptr;
        if (CBriselPageItem* master = usedOne ? SiteMasterPage(*doc, item) : nullptr)
            item->m_Page.m_strMasterPage = wxString::Format("smartlink://page%05d", master->m_nPageID);
        else
        {
            masterDropped = usedOne;
            item->m_Page.m_bMasterPage = false;
            item->m_Page.m_strMasterPage.clear();
        }
    }
    // Its links to pages name them by their ids in the template too, or by
    // their file names as seen from its place there.
    CForeignPageLinks links(source, *doc);
    links.Bring(from, item);
    links.SetLinkedFrom(from->m_nPageID);
    const wxArrayString cleared = links.MapLinks(*item);
    change.Commit(0);
    m_host.ShowNewPage(item);
    m_host.PutObjectsInContainers(item);
    wxString notice;
    if (masterDropped)
        notice = wxString::Format(
            _("The page '%s' used a master page of its template, and no page of this site uses a master page: the "
              "new page has none. To give it one, choose a page in its Master Frame row of the Property Inspector."),
            item->m_strName);
    if (!cleared.IsEmpty())
    {
        if (!notice.empty())
            notice += "\n\n";
        notice += wxString::Format(_("The page '%s' links to pages of its template that this site does not have. "
                                     "These links were cleared:"),
                                   item->m_strName);
        for (const wxString& line : cleared)
            notice += "\n" + line;
    }
    for (const wxString& line : links.GetSettingNotes())
        notice += (notice.empty() ? "" : "\n\n") + line;
    if (!notice.empty())
        m_host.ShowNotice(notice);
}

void CTemplateCommands::OnImportHtml(bool shiftDown)
{
    if (shiftDown)
        return;
    const wxString path = m_host.ChooseImportFile();
    if (!path.empty())
        ImportHtml(path, true);
}

void CTemplateCommands::OnImportPage()
{
    const wxString address = m_host.AskImportAddress(ImportAddress);
    if (!address.empty())
        ImportHtml(address, false);
}

bool CTemplateCommands::ImportHtml(const wxString& source, bool local)
{
    CBriselDoc* doc = m_host.GetDocument();
    CHtmlImporter* importer = m_host.GetImporter();
    if (!doc || !importer)
        return false;
    // Only files and http/https addresses are read.
    if (!local && !source.Lower().StartsWith("http://") && !source.Lower().StartsWith("https://"))
    {
        m_host.ShowError(_("Failed to open the specified file."));
        return false;
    }
    wxBusyCursor busy;
    CSiteChange change(doc, CSiteChange::SiteTree);
    wxString name;
    const int id = doc->AddPage(name, -1);
    CBriselPageItem* item = id < 0 ? nullptr : doc->FindPageID(id);
    if (!item)
        return false;

    // The worker reads plain data; the document is not touched until it
    // has ended.
    CHtmlImporter::EResult result = CHtmlImporter::Ok;
    std::atomic<bool> running{true};
    std::thread worker([&] {
        result = importer->Import(source, local);
        running = false;
    });
    m_host.WaitWhile([&] { return running.load(); });
    worker.join();
    if (result == CHtmlImporter::Ok)
    {
        importer->Build(doc, item);
        // The imported page is from elsewhere.
        doc->m_bFromElsewhere = true;
    }
    // The new page stays whatever the result, and is the project's news.
    change.Commit(0);

    wxString message;
    if (result == CHtmlImporter::WrongFormat)
        message = _("The specified file has the wrong format.");
    else if (result == CHtmlImporter::OpenFailed)
        message = _("Failed to open the specified file.");
    else if (item->m_Page.m_arrObjects.empty())
        message = _("We're sorry, the parser does not understand the HTML of this page.");
    if (!message.empty())
        m_host.ShowError(message);
    m_host.ShowNewPage(item);
    return message.empty();
}
