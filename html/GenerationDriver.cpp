// The project document's page generation: generating the items of the site
// tree into a folder and loading a page generator from a page, the project
// and the application.
#include "model/BriselDoc.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/CopiedFiles.h"
#include "core/FileHelpers.h"
#include "core/StringHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/AnimationKeyFrames.h"
#include "model/EventEx.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/PageObjectIndex.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"
#include "objects/text/WebText.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace
{
// Places of the page's custom HTML and of the HTML objects placed there.
enum
{
    HtmlStartOfPage = 2,
    HtmlHead = 3,
    HtmlBodyTag = 4,
    HtmlAfterBody = 5,
    HtmlBeforeBodyEnd = 6,
    HtmlEndOfPage = 7
};

// The folder of item inside the site folder, or false when the name of a
// folder of the site tree cannot be used as a folder name: then nothing of the
// item is written, so no project name can make a path outside the site folder.
bool GetOutputFolder(CBriselDoc& doc, CBriselPageItem* item, const wxString& siteFolder, wxString& folder)
{
    // The folders around the item are the folder items above it (a page below
    // another page lies in that page's folder); a damaged tree cannot make
    // the walk run forever.
    CBriselPageItem* node = item;
    for (int depth = 0; node && depth < 100000; ++depth)
    {
        if (node->IsFolder() && !IsPlainFileName(node->m_strName))
        {
            doc.m_arrGenerationErrors.Add(
                wxString::Format(_("'%s' was not generated: the folder name '%s' cannot be used in a web site."),
                                 item->m_strName, node->m_strName));
            return false;
        }
        CBriselPageItem* parent = doc.GetParentItem(node, nullptr);
        if (parent == node)
            break;
        node = parent;
    }

    wxFileName path = wxFileName::DirName(siteFolder);
    for (const wxString& part : wxSplit(doc.GetPageItemFolder(item, nullptr), '/', '\0'))
    {
        if (!part.empty())
            path.AppendDir(part);
    }
    folder = path.GetPath(wxPATH_GET_VOLUME);
    return true;
}

// The page's file extension for this generation: a leading point is dropped,
// and an empty extension becomes "html" (which the page keeps). Empty when the
// extension cannot be part of a file name.
wxString GetPageExtension(CBriselPage& page)
{
    if (page.m_strExtension.empty())
        page.m_strExtension = "html";
    wxString extension = page.m_strExtension;
    while (extension.StartsWith("."))
        extension.Remove(0, 1);
    if (extension.empty())
        extension = "html";
    for (wxUniChar c : extension)
    {
        if (!wxIsalnum(c))
            return wxString();
    }
    return extension;
}

// The master-page merge writes a page that has a master page itself and
// answers true; false leaves the page to its own generator.
bool MergeMasterPage(CBriselDoc& doc, CBriselPageItem* item, CHtmlGenerator& generator, const wxString& path,
                     int mode)
{
    return doc.ProcessMasterFrame(item, generator, path, mode);
}

// The loading shared by the generation of a page and InitHtmlGenerator.
// With headerOrFooter, whether an object of the page is a page header or
// footer.
void LoadGenerator(CBriselDoc& doc, CBriselPage& page, CHtmlGenerator& generator, bool* headerOrFooter = nullptr)
{
    // Page values.
    generator.m_strTitle = page.m_strTitle;
    generator.m_nBackgroundMode = page.m_nBackgroundMode;
    generator.m_clrBackground = page.m_colBackground;
    generator.m_strBackgroundImage = page.m_strBackgroundImage;
    generator.m_strBackgroundSize = page.m_strBackgroundSize;
    generator.m_nBackgroundRepeat = page.m_nBackgroundRepeat;
    generator.m_nBackgroundHAlign = page.m_nBackgroundHorizontalAlign;
    generator.m_nBackgroundVAlign = page.m_nBackgroundVerticalAlign;
    generator.m_clrGradient = page.m_colGradient;
    generator.m_nGradientStyle = page.m_nGradientStyle;
    generator.m_nDocType = page.m_nDocType;
    generator.m_clrLink = page.m_colLink;
    generator.m_clrText = page.m_colText;
    generator.m_clrLinkVisited = page.m_colVisitedLink;
    generator.m_clrLinkActive = page.m_colActiveLink;
    generator.m_clrLinkHover = page.m_colHoverLink;
    generator.m_nUnderlineMode = page.m_nUnderlineMode;
    generator.m_bCenterInBrowser = page.m_bCenterInBrowser;
    generator.m_bCenterVertically = page.m_bLayoutFlag2;
    generator.m_bUseContainer = page.m_bLayoutFlag3;
    generator.m_szPage = page.m_bAutoPageSize ? page.CalculatePageSize() : page.m_sizePage;
    // Page files are written in UTF-8 whatever character set the page names,
    // so a page that declares one declares UTF-8, and its text reads right.
    generator.m_strCharset = page.m_strCharset.empty() ? wxString() : wxString("UTF-8");
    generator.m_strLanguage = page.m_strLanguage;
    generator.m_nDirection = page.m_nTextDirection;
    generator.m_bNoImageToolbar = page.m_bImageToolbarOff;
    generator.m_nIECompatibility = page.m_nIECompatibility;
    // What the objects are asked, each object visited once: a large page
    // does not fit the caches, and every further walk over its objects
    // reads them all from memory again.
    CPageGenerationFacts facts;
    facts.m_pResources = &generator.m_Resources;
    generator.m_UsedFonts.Clear();
    generator.m_WebFonts.Clear();
    if (doc.m_nFontFaceMode == 2)
        facts.m_pFonts = &generator.m_UsedFonts;
    // With the global style sheet the animations are chosen by all pages.
    if (!doc.m_bExternalGlobalStyleSheet)
    {
        const CArrayAnimationKeyFrames& animations = CBriselApp::GetAnimations();
        for (size_t i = 0; i < animations.GetCount(); ++i)
            facts.m_AnimationNames.push_back(animations[i].m_strName);
    }
    page.CollectGenerationFacts(facts);
    if (headerOrFooter)
        *headerOrFooter = facts.m_bHeaderOrFooter;

    generator.m_bSwfObject = facts.m_bSwfObject;
    generator.m_strFavIcon = page.m_strFavIcon;
    generator.m_bByteOrderMark = page.m_bByteOrderMark;
    // The objects' snippets of the six places.
    auto snippet = [&facts](int place) -> const wxString& {
        return facts.m_Snippets[static_cast<size_t>(place - HtmlStartOfPage)];
    };
    generator.m_strAfterBodyHTML = page.m_strAfterBodyHtml + snippet(HtmlAfterBody);
    generator.m_strHeadHTML = page.m_strHeadHtml + snippet(HtmlHead);
    generator.m_strBodyTagHTML = page.m_strBodyTagHtml + snippet(HtmlBodyTag);
    generator.m_strBeforeBodyEndHTML = page.m_strBeforeBodyEndHtml + snippet(HtmlBeforeBodyEnd);
    generator.m_strStartOfPageHTML = page.m_strStartOfPageHtml + snippet(HtmlStartOfPage);
    generator.m_strEndOfPageHTML = page.m_strEndOfPageHtml + snippet(HtmlEndOfPage);
    generator.m_strAuthor = page.m_strAuthor;
    generator.m_strDescription = page.m_strDescription;
    generator.m_strKeywords = page.m_strKeywords;
    generator.m_strGenerator = page.m_strGenerator;
    generator.m_strCategories = page.m_strCategories;
    generator.m_strUserMeta = page.m_strMetaTags;
    generator.m_bViewport = page.m_bBreakpointsEnabled && page.m_arrBreakPoints.GetCount() > 0;
    generator.m_bBreakpointFlag = page.m_bIncludeMinWidth;
    generator.m_nRobots = page.m_nRobots;
    generator.m_nRevisitAfter = page.m_nRevisitAfter;
    generator.m_strExpires = page.m_strExpires;
    generator.m_nOverflowX = page.m_nOverflowX;
    generator.m_nOverflowY = page.m_nOverflowY;
    generator.m_strTheme = facts.m_bTheme ? page.m_strTheme : wxString();
    generator.m_strRedirectURL.clear();
    generator.m_nRedirectDelay = 0;
    if (page.m_bRedirect)
    {
        // Internal links resolve relative to the page, as an object of it would.
        CBriselObject resolver;
        resolver.m_pDoc = &doc;
        resolver.m_pPageItem = page.m_pPageItem;
        wxString link = page.m_strRedirectURL;
        generator.m_strRedirectURL = resolver.GetURLFromSmartLink(link);
        generator.m_nRedirectDelay = page.m_nRedirectDelay;
    }
    generator.m_Events = page.m_arrEvents;
    generator.m_strFontFamily = page.m_strFontFamily;
    generator.m_nFontSize = page.m_nFontSize;
    generator.m_strLineHeight = page.m_strLineHeight;
    generator.m_nJQueryVersion = page.m_nJQueryVersion;
    generator.m_BreakPoints = page.m_arrBreakPoints;

    // Objects and links.
    generator.m_bMenuBar = facts.m_bMenuBar;
    generator.m_bGoMenu = facts.m_bGoMenu;
    // The object pass takes the lightbox answers of the page's objects from
    // here instead of asking each object again.
    generator.m_bPopupWindow = facts.m_bPopupWindow;
    generator.m_LightBoxObjects.swap(facts.m_LightBoxObjects);
    std::sort(generator.m_LightBoxObjects.begin(), generator.m_LightBoxObjects.end(),
              std::less<const CBriselObject*>());
    generator.m_bLightBox = !generator.m_LightBoxObjects.empty();
    generator.m_pLightBoxObjectsOf = &page.m_arrObjects;

    // Event actions of the objects and of the page.
    uint64_t actions = facts.m_nEventActions;
    for (size_t i = 0; i < page.m_arrEvents.GetCount(); ++i)
    {
        const int action = page.m_arrEvents[i].m_nAction;
        if (action >= 0 && action < 64)
            actions |= uint64_t(1) << action;
    }
    auto has = [actions](int action) { return ((actions >> action) & 1) != 0; };
    generator.m_bShowHide = has(CEventEx::ActionShow) || has(CEventEx::ActionHide);
    generator.m_bMove = has(CEventEx::ActionMove);
    generator.m_bSetImage = has(CEventEx::ActionSetImage);
    generator.m_bMediaPlay = has(CEventEx::ActionMediaPlay);
    generator.m_bMediaPause = has(CEventEx::ActionMediaPause);
    generator.m_bMediaStop = has(CEventEx::ActionMediaStop);
    generator.m_bSetStyle = has(CEventEx::ActionSetStyle);
    generator.m_bEffect = has(CEventEx::ActionShowWithEffect) || has(CEventEx::ActionHideWithEffect);
    generator.m_bAnimate = has(CEventEx::ActionAnimate);
    generator.m_bRotate = has(CEventEx::ActionRotate);
    generator.m_bToggle = has(CEventEx::ActionToggle);
    generator.m_bToggleStyle = has(CEventEx::ActionToggleStyle);

    // Project options, before the styles are chosen by them.
    generator.m_strSiteTitle = doc.GetTitle();
    generator.m_bExternalStyleSheet = doc.m_bExternalStyleSheet;
    generator.m_bGlobalStyleSheet = doc.m_bExternalGlobalStyleSheet;
    generator.m_bFormatHTML = doc.m_bHtmlBeautifier;
    generator.m_bOptimizeInlineStyles = doc.m_bOptimizeInlineStyles;
    generator.m_bKeepInlineStyles = doc.m_bKeepInlineStyles;
    generator.m_bCSS3Gradients = doc.m_bUseCSS3Gradients;

    // Any form that keeps its fields in browser storage needs the site
    // script's storage functions.
    if (facts.m_bWebStorage)
        generator.m_bWebStorage = true;

    if (doc.m_nFontFaceMode == 1)
        generator.m_WebFonts = doc.m_arrWebFonts;

    doc.FilterGeneratorStyles(generator, facts);
}

// Writes one page with its files into outputFolder.
void WritePage(CBriselDoc& doc, CBriselPageItem* item, const wxString& pageExtension, int mode,
               const wxString& outputFolder, bool preview)
{
    CBriselPage& page = item->m_Page;

    // A publish run keeps one busy window up for all its pages and names
    // each page in it: a window of its own for every page took longer to
    // show and hide than many a page takes to generate.
    CBriselUi* ui = CBriselUi::Get();
    if (ui)
        ui->ShowGenerationProgress(wxString::Format(_("Generating '%s.%s'..."), item->m_strName, pageExtension));
    struct SEndProgress
    {
        CBriselUi* ui;
        ~SEndProgress()
        {
            if (ui)
                ui->EndGenerationProgress();
        }
    } endProgress{doc.m_bGeneratingSite ? nullptr : ui};

    // Forms find their children on the page through one index per page.
    CPageObjectIndex objectIndex;
    CHtmlGenerator generator;
    generator.m_pErrors = &doc.m_arrGenerationErrors;
    generator.m_pMissingFiles = &doc.m_arrMissingFiles;
    // Every value is read from the default layout, whichever breakpoint the
    // editor shows.
    const int shownBreakpoint = page.m_nCurrentBreakpoint;
    page.SelectBreakpoint(-1);

    if (!wxDirExists(outputFolder))
        MakeSureDirectoryPathExists(outputFolder);
    wxString extension = pageExtension;
    if (preview && GetAppSettings().m_bPreviewRemovePHP)
    {
        if (extension.IsSameAs("php", false))
            extension = "html";
        generator.m_bRemovePHP = true;
    }
    const wxString path = wxFileName(outputFolder, item->m_strName, extension).GetFullPath();

    CHtmlGenerator::ResetZIndex();
    if (mode == 2)
    {
        // The asset changes are used up by this generation.
        generator.m_bCopyFiles = page.m_bAssetsModified2;
        page.m_bAssetsModified2 = false;
        page.m_bAssetsModified3 = false;
    }

    {
        // The page's texts are asked about their runs many times while it
        // is written, and nothing edits them meanwhile.
        CWebText::CRunSummaryScope runs;
        bool headerOrFooter = true;
        LoadGenerator(doc, page, generator, &headerOrFooter);

        if (!MergeMasterPage(doc, item, generator, path, mode))
        {
            // The walk that loaded the generator found whether sorting the
            // page's objects moves any.
            if (!headerOrFooter)
                generator.m_pSortedObjects = &page.m_arrObjects;
            generator.SaveHTML(item, page.m_arrObjects, path, mode);
        }
    }

    page.SelectBreakpoint(shownBreakpoint);
}

} // namespace

namespace
{
// Chooses the generator's hyperlink styles by the link classes in names,
// its site styles by those and the style names addStyleNames adds, and the
// key-frame animations that the pages (pagesRunAnimation, asked with the
// animation's index and name) or the chosen styles run.
void ChooseGeneratorStyles(CBriselDoc& doc, CHtmlGenerator& generator, wxArrayString& names,
                           const std::function<void(wxArrayString&)>& addStyleNames,
                           const std::function<bool(size_t, wxString&)>& pagesRunAnimation)
{
    const bool all = generator.m_bGlobalStyleSheet;

    // Hyperlink styles by the link classes of the page.
    for (size_t i = 0; i < doc.m_arrHyperLinkStyles.GetCount(); ++i)
    {
        const CHyperLinkStyle& style = doc.m_arrHyperLinkStyles[i];
        if (all || names.Index(style.m_strName, true) != wxNOT_FOUND)
            generator.m_HyperLinkStyles.Add(style);
    }

    // Site styles by name, by selector, or by the name before a state such
    // as "h1" for "h1:hover".
    addStyleNames(names);
    for (size_t i = 0; i < doc.m_arrStyles.GetCount(); ++i)
    {
        const CStyle& style = doc.m_arrStyles[i];
        bool used = all;
        const wxString baseName = style.m_strName.Contains(":") ? style.m_strName.BeforeFirst(':') : wxString();
        for (size_t n = 0; !used && n < names.GetCount(); ++n)
        {
            const wxString& name = names[n];
            if (name.empty())
                continue;
            used = name == style.m_strName || name.IsSameAs(style.m_strSelector, false) ||
                   (!baseName.empty() && name == baseName);
        }
        if (used)
            generator.m_Styles.Add(style);
    }

    // Key-frame animations that the pages or the chosen styles run.
    std::vector<CBriselPageItem*> pages;
    if (all)
        doc.GetAllPages(pages);
    CArrayAnimationKeyFrames& animations = CBriselApp::GetAnimations();
    for (size_t i = 0; i < animations.GetCount(); ++i)
    {
        wxString name = animations[i].m_strName;
        bool used = false;
        if (all)
        {
            for (CBriselPageItem* other : pages)
            {
                if (other->m_Page.IncludeAnimation(name))
                {
                    used = true;
                    break;
                }
            }
        }
        else
            used = pagesRunAnimation(i, name);
        for (size_t s = 0; !used && s < generator.m_Styles.GetCount(); ++s)
            used = generator.m_Styles[s].m_strAnimationName == name;
        if (used)
            generator.m_KeyFrames.Add(animations[i]);
    }
}
} // namespace

void CBriselDoc::GeneratePage(CBriselView* view, CBriselPageItem* item, bool recurse, int mode,
                              const wxString& folder, bool preview)
{
    if (!item || folder.empty())
        return;
    CBriselPage& page = item->m_Page;
    // The pages of a branch copy each picture they show once (a run that
    // generates several branches keeps one record for them all).
    CCopiedFiles copies;

    // In mode 2 only items whose page changed are written; their children
    // decide for themselves.
    if (mode != 2 || page.IsHtmlModified())
    {
        wxString outputFolder;
        const bool folderOk = GetOutputFolder(*this, item, folder, outputFolder);

        if (item->IsFolder() && folderOk && !wxDirExists(outputFolder))
            MakeSureDirectoryPathExists(outputFolder);

        if (item->IsExternalFile())
        {
            if (page.m_bDoNotPublish)
                return;
            if (folderOk && IsPlainFileName(item->m_strName))
            {
                MakeSureDirectoryPathExists(outputFolder);
                // Only a regular file is copied: a pipe, a device or a folder
                // named by the project would block or flood the generation.
                wxString error;
                if (!CopyRegularFile(item->m_strPath, wxFileName(outputFolder, item->m_strName).GetFullPath(),
                                     &error))
                    m_arrGenerationErrors.Add(
                        wxString::Format(_("The file '%s' was not published: %s"), item->m_strName, error));
            }
            else if (folderOk)
                wxLogWarning(_("The file '%s' was not published: its name cannot be used in a web site."),
                             item->m_strName);
            return;
        }

        if (item->IsPage() && !page.m_bDoNotPublish && folderOk && !m_setUnchangedPages.count(item))
        {
            const wxString extension = GetPageExtension(page);
            // A page left out is a failure of the generation: publishing
            // reports it and leaves the page modified.
            if (!IsPlainFileName(item->m_strName) || extension.empty())
                m_arrGenerationErrors.Add(wxString::Format(
                    _("The page '%s' was not generated: its name or file extension cannot be used in a web site."),
                    item->m_strName));
            else
                WritePage(*this, item, extension, mode, outputFolder, preview);
        }
    }

    if (recurse)
    {
        // A preview of a whole branch treats every page of it as preview, so
        // that each is written under the name the preview opens.
        for (CBriselPageItem* child : item->m_arrChildren)
            GeneratePage(view, child, true, mode, folder, preview);
    }
}

void CBriselDoc::InitHtmlGenerator(CBriselPage* page, CHtmlGenerator& generator)
{
    CHtmlGenerator::ResetZIndex();
    if (page)
        LoadGenerator(*this, *page, generator);
}

bool CBriselDoc::UseFormProcessorCheck(CBriselPage* page, CHtmlGenerator& generator)
{
    if (!page)
        return false;
    // Any form that keeps its fields in browser storage needs the site
    // script's storage functions, whichever form comes first.
    bool processor = false;
    for (CBriselObject* object : page->m_arrObjects)
    {
        if (!object)
            continue;
        if (object->UsesWebStorage())
            generator.m_bWebStorage = true;
        if (object->UsesFormProcessor())
            processor = true;
    }
    return processor;
}

void CBriselDoc::FilterGeneratorStyles(CBriselPage* page, CHtmlGenerator& generator, CBriselPage* master)
{
    generator.m_HyperLinkStyles.DoEmpty();
    generator.m_Styles.DoEmpty();
    generator.m_KeyFrames.DoEmpty();
    if (!page)
        return;
    wxArrayString names;
    page->GetStyleClasses(names);
    if (master)
        master->GetStyleClasses(names);
    ChooseGeneratorStyles(
        *this, generator, names,
        [page, master](wxArrayString& styles) {
            page->GetStyles(styles);
            if (master)
                master->GetStyles(styles);
        },
        [page, master](size_t, wxString& name) {
            return page->IncludeAnimation(name) || (master && master->IncludeAnimation(name));
        });
}

void CBriselDoc::FilterGeneratorStyles(CHtmlGenerator& generator, const CPageGenerationFacts& facts)
{
    generator.m_HyperLinkStyles.DoEmpty();
    generator.m_Styles.DoEmpty();
    generator.m_KeyFrames.DoEmpty();
    wxArrayString names = facts.m_StyleClasses;
    ChooseGeneratorStyles(
        *this, generator, names,
        [&facts](wxArrayString& styles) {
            for (const wxString& name : facts.m_StyleNames)
                AddIfUnique(styles, name);
        },
        [&facts](size_t index, wxString&) {
            return index < facts.m_AnimationUsed.size() && facts.m_AnimationUsed[index] != 0;
        });
}

void CBriselDoc::GetAllPages(std::vector<CBriselPageItem*>& pages)
{
    // Depth first without recursion, so that a very deep site tree cannot
    // exhaust the stack.
    std::vector<CBriselPageItem*> stack(m_arrPageItems.rbegin(), m_arrPageItems.rend());
    while (!stack.empty())
    {
        CBriselPageItem* item = stack.back();
        stack.pop_back();
        if (!item)
            continue;
        if (item->IsPage())
            pages.push_back(item);
        stack.insert(stack.end(), item->m_arrChildren.rbegin(), item->m_arrChildren.rend());
    }
}
