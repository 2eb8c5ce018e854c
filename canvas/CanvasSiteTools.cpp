// The site and page tools the canvas opens: page HTML, site map, page
// weight, error reports, site search, themes, animations, analytics and
// find and replace. Each hands its dialog what it edits and, on OK, writes
// the result back as one change.
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "canvas/CanvasDialogs.h"
#include "canvas/CanvasHost.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "model/SiteChange.h"
#include "objects/BriselObject.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// An object's record, to tell whether a replace changed it.
std::string RecordOf(CBriselObject* object, CBriselDoc* doc)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, 1, wxEmptyString);
        ar.SetUserData(doc);
        object->Serialize(ar);
        ar.Flush();
    }
    std::string bytes(static_cast<size_t>(stream.GetLength()), '\0');
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

wxString ColourText(const wxColour& colour)
{
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX) + wxString::Format("%02X", colour.Alpha())
                         : wxString("-");
}

// The page's own settings a replace can change, as one text.
wxString OwnSettingsOf(CBriselPage& page)
{
    wxString text;
    for (const wxString* field :
         {&page.m_strTitle, &page.m_strAuthor, &page.m_strDescription, &page.m_strKeywords, &page.m_strGenerator,
          &page.m_strFontFamily})
        text << *field << '\n';
    text << page.m_nFontSize << '\n';
    for (const wxColour* colour : {&page.m_colBackground, &page.m_colGradient, &page.m_colText, &page.m_colLink,
                                   &page.m_colVisitedLink, &page.m_colActiveLink, &page.m_colHoverLink})
        text << ColourText(*colour) << '\n';
    const int assets = page.GetAssetCount();
    for (int i = 0; i < assets; ++i)
        text << page.GetAssetFileName(i) << '\n';
    return text;
}
} // namespace

void CBriselCanvas::OnPageHtml(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    if (m_pHost)
        m_pHost->SelectActivePageInSiteManager();
    m_pView->GetCurrentPageItem()->m_Page.OnPageHTML();
}

void CBriselCanvas::OnSiteMap(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || !m_pView->GetBriselDoc())
        return;
    KillEditFocus();
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CSiteChange change(doc, CSiteChange::Settings, m_pView->GetCurrentPageItem());
    bool generate = doc->m_bGenerateSiteMap;
    wxString url = doc->m_strSiteURL;
    if (!CCanvasDialogs::Get().SiteMap(this, doc, generate, url))
        return;
    doc->m_bGenerateSiteMap = generate;
    doc->m_strSiteURL = url;
    change.Commit(0);
}

void CBriselCanvas::OnPageWeight(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || !m_pView->GetBriselDoc())
        return;
    KillEditFocus();
    // A folder of this user's own, made fresh each time: nothing another
    // user prepared in the shared temporary folder is written through.
    wxString pattern = wxFileName::GetTempDir() + "/pageweight-XXXXXX";
    std::string buffer = pattern.utf8_string();
    if (!mkdtemp(buffer.data()))
        return;
    const wxString folder = wxString::FromUTF8(buffer.c_str()) + "/";
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselPage& page = item->m_Page;
    const bool dontPublish = page.m_bDoNotPublish;
    page.m_bDoNotPublish = false;
    m_pView->GetBriselDoc()->GeneratePage(m_pView, item, false, 0, folder, false);
    page.m_bDoNotPublish = dontPublish;
    CCanvasDialogs::Get().PageWeight(this, item, folder);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

void CBriselCanvas::OnErrorReports(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    KillEditFocus();
    CCanvasDialogs::Get().ErrorReports(this, m_pView->GetCurrentPageItem(), m_pView->GetBriselDoc());
}

void CBriselCanvas::OnToolsSearchIndex(wxCommandEvent& /*event*/)
{
    CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr;
    if (!doc)
        return;
    KillEditFocus();
    CCanvasDialogs::SSearchIndex settings;
    settings.generate = doc->m_bGenerateSearchIndex;
    settings.file = doc->m_strSearchIndexFile;
    settings.source = doc->m_nSearchIndexSource;
    settings.absoluteLinks = doc->m_bUseAbsoluteLinks;
    settings.baseUrl = doc->m_strBaseURL;
    if (!CCanvasDialogs::Get().SearchIndex(this, settings))
        return;
    CSiteChange change(doc, CSiteChange::Settings, m_pView->GetCurrentPageItem());
    doc->m_bGenerateSearchIndex = settings.generate;
    doc->m_strSearchIndexFile = settings.file;
    doc->m_nSearchIndexSource = settings.source;
    doc->m_bUseAbsoluteLinks = settings.absoluteLinks;
    doc->m_strBaseURL = settings.baseUrl;
    change.Commit(0);
}

void CBriselCanvas::OnToolsThemeManager(wxCommandEvent& /*event*/)
{
    if (!m_pView)
        return;
    KillEditFocus();
    CCanvasDialogs::Get().ThemeManager(this, m_pView->GetBriselDoc());
}

void CBriselCanvas::OnToolsAnimationManager(wxCommandEvent& /*event*/)
{
    CCanvasDialogs::Get().AnimationManager(this);
}

void CBriselCanvas::OnToolsAnimationTimeLine(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    if (CCanvasDialogs::Get().AnimationTimeLine(this, m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem()))
        change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnPageGoogleAnalystics(wxCommandEvent& event)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselPage& page = m_pView->GetCurrentPageItem()->m_Page;
    page.m_nInitialInsertionPoint = 1;
    if (page.m_strHeadHtml.empty())
        page.m_strHeadHtml = _("<!-- Insert Google Analystics code here -->");
    OnPageHtml(event);
    page.m_nInitialInsertionPoint = 0;
}

void CBriselCanvas::OnToolsGlobalReplace(wxCommandEvent& /*event*/)
{
    CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr;
    if (!doc || !m_pView->GetCurrentPageItem())
        return;
    CCanvasDialogs::SReplace r;
    if (!CCanvasDialogs::Get().GlobalReplace(this, doc, m_pView->GetCurrentPageItem(), r))
        return;
    std::vector<CBriselPageItem*> pages;
    if (r.entireSite)
        CCanvasDialogs::Get().GetAllPages(doc, pages);
    else
        pages.push_back(m_pView->GetCurrentPageItem());
    wxArrayString refused;
    int replaced = 0;
    std::vector<CBriselPageItem*> changedPages;
    for (CBriselPageItem* item : pages)
    {
        CBriselPage& page = item->m_Page;
        // What each object and the page's own settings hold before, to
        // count what the replace changed.
        std::vector<std::pair<CBriselObject*, std::string>> before;
        before.reserve(page.m_arrObjects.size());
        for (CBriselObject* object : page.m_arrObjects)
            if (object)
                before.emplace_back(object, RecordOf(object, doc));
        const wxString settingsBefore = OwnSettingsOf(page);
        // Each page changed is a step of its own. A page whose words
        // certainly changed shows them before the step's snapshot is
        // written: a replace over the whole site waits for none of them.
        CPageChange change(doc, item);
        int flags = CPageChange::Refresh;
        switch (r.property)
        {
        case 0:
        {
            // A text that names no colour replaces nothing.
            const wxColour from(r.oldValue), to(r.newValue);
            if (from.IsOk() && to.IsOk())
                page.ReplaceColor(from, to, r.colours, r.filter);
            break;
        }
        case 1:
            page.ReplaceFileName(r.oldValue, r.newValue, r.filter);
            break;
        case 2:
            page.ReplaceFontName(r.oldValue, r.newValue, r.filter);
            break;
        case 3:
            page.ReplaceFontSize(wxAtoi(r.oldValue), wxAtoi(r.newValue), r.filter);
            break;
        case 4:
            if (page.ReplaceText(r.oldValue, r.newValue, r.filter, r.matchCase, r.wholeWord))
                flags |= CPageChange::Changed;
            break;
        case 5:
            page.ReplaceURL(r.oldValue, r.newValue, r.filter);
            break;
        case 6:
            page.ReplaceObjectID(r.oldValue, r.newValue, r.filter, r.matchCase, r.wholeWord, &refused);
            break;
        default:
            break;
        }
        int here = OwnSettingsOf(page) != settingsBefore ? 1 : 0;
        for (const auto& [object, record] : before)
            if (RecordOf(object, doc) != record)
                ++here;
        change.Commit(flags);
        if (here > 0)
        {
            replaced += here;
            changedPages.push_back(item);
        }
    }
    // Undo and redo take the replace back or make it again on all the pages
    // it changed together.
    m_arrSiteReplaceSteps.clear();
    if (changedPages.size() > 1)
        for (CBriselPageItem* item : changedPages)
            m_arrSiteReplaceSteps.emplace_back(item->m_nPageID, item->m_Page.GetNewestStep());
    m_pView->OnUpdate(nullptr);
    if (m_pHost)
        m_pHost->PropertyGridUpdateSelection();
    CCanvasDialogs::Get().ReplaceFinished(this, replaced, static_cast<int>(changedPages.size()), refused);
}
