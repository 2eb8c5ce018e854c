// The document side of publishing: the chosen pages, the site map and the
// search index generated into a private folder that is handed to the
// publishing dialogs, and the published pages marked as unmodified once
// publishing ran to its end.
#include "model/BriselDoc.h"

#include "app/BriselApp.h"
#include "app/ConfigStore.h"
#include "core/CopiedFiles.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "model/SiteAddresses.h"
#include "model/AnimationLibraryCheck.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/SiteChange.h"

#include <wx/config.h>
#include <wx/log.h>

namespace
{
CPublishHandOff* s_handOff = nullptr;

const wxString kFilesToPublishKey = wxS("/Publish/FilesToPublish");
} // namespace

CPublishHandOff* CPublishHandOff::Get()
{
    return s_handOff;
}

void CPublishHandOff::Install(CPublishHandOff* handOff)
{
    s_handOff = handOff;
}

void CBriselDoc::OnFilePublish()
{
    CPublishHandOff* handOff = CPublishHandOff::Get();
    if (!GetFirstView() || !handOff)
        return;
    CBriselUi* ui = CBriselUi::Get();
    // The words typed in place are published; the edit goes on after the
    // publish, also when it is cancelled.
    const CTextEditPause edit(*this);

    CPublishChoice choice;
    choice.m_strLocationName = m_strPublishLocation;
    choice.m_nScope = m_nPublishScope;
    choice.m_pPage = ui ? ui->GetCurrentPageItem() : nullptr;
    long files = 0;
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Read(kFilesToPublishKey, &files, 0L);
    else
        files = CConfigStore().ReadInt(kFilesToPublishKey, 0);
    choice.m_nFilesToPublish = static_cast<int>(files);
    if (!handOff->ChoosePublishTarget(*this, choice))
        return;

    wxString error;
    if (!PublishSite(choice, *handOff, error) && !error.empty())
        wxLogError("%s", error);
}

bool CBriselDoc::PublishSite(const CPublishChoice& choice, CPublishHandOff& handOff, wxString& error)
{
    // Written before the run, which reads the pages while the window idles.
    const CTextEditPause edit = CompleteEdits();
    error.clear();
    const int scope = choice.m_nScope;
    if (scope < 0 || scope > 2)
    {
        error = _("Choose what to publish: the entire web site, the selected page, or the page and its sub pages.");
        return false;
    }
    CBriselPageItem* page = choice.m_pPage;
    if (scope != 0 && !page)
    {
        error = _("Choose the page to publish.");
        return false;
    }
    // The window asks about what a project from elsewhere takes from
    // outside itself before publishing; unasked, nothing is published.
    if (NeedsPublishConfirmation())
    {
        error = _("Nothing was published: this project comes from elsewhere, and the files and server code it "
                  "would publish from outside itself were not accepted.");
        return false;
    }

    // A folder of this run only, which no other user can enter or prepare.
    const wxString folder = CreatePrivateTempFolder("brisel-publish-", &error);
    if (folder.empty())
        return false;

    if (wxConfigBase* config = wxConfigBase::Get(false))
    {
        config->Write(kFilesToPublishKey, static_cast<long>(choice.m_nFilesToPublish));
        config->Flush();
    }
    else
    {
        CConfigStore store;
        store.WriteInt(kFilesToPublishKey, choice.m_nFilesToPublish);
    }
    CSiteChange settings(this, CSiteChange::Settings);
    m_nPublishScope = scope;
    m_strPublishLocation = choice.m_strLocationName;
    settings.Commit(0);
    // Generated pictures are numbered afresh for every publish run.
    m_nImageCounter = 0;
    m_mapPageImageCounters.clear();
    m_arrGenerationErrors.Clear();
    m_arrMissingFiles.Clear();

    const int mode = choice.m_nFilesToPublish >= 0 && choice.m_nFilesToPublish <= 2 ? choice.m_nFilesToPublish : 0;
    // "Modified files only" generates every page whose inputs changed since
    // its last publish at the location (the others keep the files they have
    // there); publishing then sends only the files whose bytes differ from
    // what the location last received.
    const int generation = mode == 2 ? 0 : mode;

    std::vector<CBriselPageItem*> items;
    if (scope == 0)
        GetAllPages(items);
    else
    {
        std::vector<CBriselPageItem*> stack{page};
        while (!stack.empty())
        {
            CBriselPageItem* next = stack.back();
            stack.pop_back();
            items.push_back(next);
            if (scope == 2)
                stack.insert(stack.end(), next->m_arrChildren.rbegin(), next->m_arrChildren.rend());
        }
    }

    // The set is the run's only: every other generation writes every page.
    struct SUnchanged
    {
        std::set<const CBriselPageItem*>& pages;
        ~SUnchanged() { pages.clear(); }
    } unchanged{m_setUnchangedPages};
    m_setUnchangedPages.clear();
    if (mode == 2)
        handOff.FindUnchangedPages(*this, choice, items, m_setUnchangedPages);

    // Each picture the pages show is copied once.
    CCopiedFiles copies;
    {
        // One busy window for the pages of the run, gone before the
        // pages are sent.
        struct SGenerating
        {
            bool& running;
            explicit SGenerating(bool& flag) : running(flag) { running = true; }
            ~SGenerating()
            {
                running = false;
                if (CBriselUi* ui = CBriselUi::Get())
                    ui->EndGenerationProgress();
            }
        } generating(m_bGeneratingSite);
        if (scope == 0)
        {
            for (CBriselPageItem* item : m_arrPageItems)
                GeneratePage(nullptr, item, true, generation, folder, false);
        }
        else
            GeneratePage(nullptr, page, scope == 2, generation, folder, false);
    }

    // Animations the library lacks are left out of the pages' CSS: the user
    // learns which ones, and publishing goes on.
    {
        const wxString missing = CAnimationLibraryCheck::Describe(
            CAnimationLibraryCheck::FindMissing(*this, items, CBriselApp::GetAnimations()));
        if (!missing.empty())
            wxLogWarning("%s", missing);
        // Two objects of one published page with one ID: the page still
        // goes out, and the user learns which IDs to change.
        wxString shared;
        for (CBriselPageItem* item : items)
        {
            if (!item->IsPage() || item->m_Page.m_bDoNotPublish)
                continue;
            const wxString lines = DescribeSharedObjectIDs(item);
            if (!lines.empty())
                shared += (shared.empty() ? wxString() : wxString("\n")) + lines;
        }
        if (!shared.empty())
            wxLogWarning("%s", shared);
    }

    wxString siteFolder = folder;
    GenerateSiteMap(siteFolder);
    GenerateSearchIndex(siteFolder);

    // A site with a page missing is not sent at all: the location keeps the
    // site it has, and the pages stay modified for the next run.
    if (!m_arrGenerationErrors.IsEmpty())
    {
        RecursiveEmptyDirectory(folder);
        error = _("Nothing was published, because some files of the site could not be generated:");
        for (const wxString& failure : m_arrGenerationErrors)
            error += "\n" + failure;
        m_arrGenerationErrors.Clear();
        return false;
    }

    const wxString pageAddress = page && scope != 0 ? "/" + GetSitePath(*this, page, true) : wxString();
    const bool published = handOff.PublishFolder(*this, choice, folder, pageAddress);
    RecursiveEmptyDirectory(folder);
    if (!published)
        return false;

    // Only what reached the publish location counts as unmodified.
    const bool assets = mode != 1;
    if (scope == 0)
    {
        for (CBriselPageItem* item : m_arrPageItems)
            ResetModfiedFlags(item, true, true, assets);
    }
    else
        ResetModfiedFlags(page, scope == 2, true, assets);

    handOff.KeepPublishedPages(*this, choice, items, m_setUnchangedPages, mode);
    return true;
}

void CBriselDoc::ResetModfiedFlags(CBriselPageItem* item, bool recursive, bool html, bool assets)
{
    if (!item)
        return;
    if (!item->m_Page.m_bDoNotPublish && !item->IsFolder())
    {
        if (html)
            item->m_Page.SetHtmlModified(false);
        if (assets)
            item->m_Page.SetAssetsModified(false);
    }
    if (recursive)
    {
        for (CBriselPageItem* child : item->m_arrChildren)
            ResetModfiedFlags(child, true, html, assets);
    }
}
