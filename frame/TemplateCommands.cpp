#include "frame/TemplateCommands.h"

#include "core/FileHelpers.h"
#include "frame/Commands.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/SiteChange.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <atomic>
#include <chrono>
#include <thread>

const char* const CTemplateCommands::ImportAddress = "https://www.brisel.org/";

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
        m_host.ShowError(error);
}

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
    change.Commit(0);
    m_host.ShowNewPage(item);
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
        importer->Build(doc, item);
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
