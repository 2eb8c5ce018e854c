// The page: defaults, copying, assets, the queries of page generation,
// breakpoint switching, the page's inspector rows, page HTML and size, and
// global replace on the page.
#include "model/BriselPage.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>

#include <atomic>
#include <wx/intl.h>

#include <ctime>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselPage, wxObject);

namespace
{
const char* const kProductName = "Brisel";
const char* const kProductAddress = "https://brisel.example";
const char* const kDefaultTheme = "cupertino";

// Pages that embed pages which embed them again would ask each other for
// ever: questions that follow embedded pages stop this deep.
const int kMaxEmbeddingDepth = 32;

// The default colours of a page, made once per thread and shared by the
// pages made there (a colour is copied by reference): opening a project
// makes a page for each stored one.
struct SPageColours
{
    wxColour white{255, 255, 255};
    wxColour black{0, 0, 0};
    wxColour blue{0, 0, 255};
    wxColour purple{128, 0, 128};
    wxColour red{255, 0, 0};
};

const SPageColours& PageColours()
{
    static thread_local const SPageColours colours;
    return colours;
}

class CEmbeddingDepth
{
public:
    CEmbeddingDepth() { ++s_depth; }
    ~CEmbeddingDepth() { --s_depth; }
    CEmbeddingDepth(const CEmbeddingDepth&) = delete;
    CEmbeddingDepth& operator=(const CEmbeddingDepth&) = delete;
    bool TooDeep() const { return s_depth > kMaxEmbeddingDepth; }

private:
    static int s_depth;
};
int CEmbeddingDepth::s_depth = 0;
} // namespace

namespace
{
// The title a new page has, in the language of the interface. The text
// looked up is made once: opening a project makes a page for each stored one,
// and a narrow literal is converted through the C library's locale each time.
wxString UntitledPageTitle()
{
    static const char* const untranslated = wxTRANSLATE("Untitled Page");
    static thread_local const wxString text(untranslated);
    return wxGetTranslation(text);
}
} // namespace

CBriselPage::CBriselPage()
    // Wide literals: opening a project makes a page for each stored one, and
    // narrow ones are converted through the C library's locale.
    : m_colBackground(PageColours().white),
      m_colText(PageColours().black),
      m_colLink(PageColours().blue),
      m_colVisitedLink(PageColours().purple),
      m_colActiveLink(PageColours().red),
      m_colHoverLink(PageColours().blue),
      m_colGradient(PageColours().white),
      m_strTitle(UntitledPageTitle()),
      m_strFontFamily(wxS("Arial")),
      m_strLineHeight(wxS("1.1875")),
      m_strExtension(wxS("html")),
      m_strCharset(wxS("ISO-8859-1")),
      m_strTheme(wxS("cupertino")),
      m_sizePage(994, 768),
      m_nFontSize(10),
      m_nUnderlineMode(1),
      m_nBackgroundMode(0),
      m_nBackgroundRepeat(0),
      m_nBackgroundHorizontalAlign(0),
      m_nBackgroundVerticalAlign(0),
      m_nGradientStyle(0),
      m_nDocType(1),
      m_nIECompatibility(0),
      m_nRobots(0),
      m_nRevisitAfter(0),
      m_nOverflowX(0),
      m_nOverflowY(0),
      m_nTextDirection(0),
      m_nRedirectDelay(0),
      m_nJQueryVersion(1),
      m_nPhpVersion(1),
      m_nSiteMapPriority(5),
      m_nSiteMapFrequency(4),
      m_nAssetValue(-1),
      m_nStackingWidth(320),
      m_nReservedB(0),
      m_bAutoPageSize(false),
      m_bCenterInBrowser(false),
      m_bLayoutFlag2(false),
      m_bLayoutFlag3(false),
      m_bImageToolbarOff(false),
      m_bByteOrderMark(false),
      m_bRedirect(false),
      m_bMasterPage(false),
      m_bDoNotPublish(false),
      m_bReserved(false),
      m_bNotInSearchIndex(false),
      m_bNotInSiteMap(false),
      m_bBreakpointsEnabled(true),
      m_bIncludeMinWidth(false),
      m_bHtmlModified(false),
      m_bAssetsModified1(false),
      m_bAssetsModified2(false),
      m_bAssetsModified3(false),
      // The present second, as wxDateTime::Now() gives it, without its two
      // conversions through local time: opening makes a page per stored one.
      m_dtLastChange(wxDateTime(std::time(nullptr)))
{
    static const wxString generator =
        wxString::FromAscii(kProductName) + wxS(" - ") + wxString::FromAscii(kProductAddress);
    m_strGenerator = generator;
    NewRevision();
}

void CBriselPage::NewRevision()
{
    // Pages of every document and thread count from one clock.
    static std::atomic<unsigned long long> s_clock{0};
    m_nRevision = ++s_clock;
}

CBriselPage& CBriselPage::operator=(const CBriselPage& other)
{
    if (this == &other)
        return *this;

    m_strTitle = other.m_strTitle;
    m_colBackground = other.m_colBackground;
    m_colText = other.m_colText;
    m_colLink = other.m_colLink;
    m_colVisitedLink = other.m_colVisitedLink;
    m_colActiveLink = other.m_colActiveLink;
    m_colHoverLink = other.m_colHoverLink;
    m_nUnderlineMode = other.m_nUnderlineMode;
    m_strBackgroundImage = other.m_strBackgroundImage;
    m_nBackgroundMode = other.m_nBackgroundMode;
    m_nBackgroundRepeat = other.m_nBackgroundRepeat;
    m_nBackgroundHorizontalAlign = other.m_nBackgroundHorizontalAlign;
    m_nBackgroundVerticalAlign = other.m_nBackgroundVerticalAlign;
    m_strBackgroundSize = other.m_strBackgroundSize;
    m_colGradient = other.m_colGradient;
    m_nGradientStyle = other.m_nGradientStyle;
    m_bAutoPageSize = other.m_bAutoPageSize;
    m_strFontFamily = other.m_strFontFamily;
    m_nFontSize = other.m_nFontSize;
    m_strLineHeight = other.m_strLineHeight;
    m_strHeadHtml = other.m_strHeadHtml;
    m_strBodyTagHtml = other.m_strBodyTagHtml;
    m_strAfterBodyHtml = other.m_strAfterBodyHtml;
    m_strBeforeBodyEndHtml = other.m_strBeforeBodyEndHtml;
    m_strStartOfPageHtml = other.m_strStartOfPageHtml;
    m_strEndOfPageHtml = other.m_strEndOfPageHtml;
    m_strAuthor = other.m_strAuthor;
    m_strCategories = other.m_strCategories;
    m_strDescription = other.m_strDescription;
    m_strKeywords = other.m_strKeywords;
    m_strGenerator = other.m_strGenerator;
    m_strMetaTags = other.m_strMetaTags;
    m_bImageToolbarOff = other.m_bImageToolbarOff;
    m_strFavIcon = other.m_strFavIcon;
    m_bByteOrderMark = other.m_bByteOrderMark;
    m_bRedirect = other.m_bRedirect;
    m_strRedirectURL = other.m_strRedirectURL;
    m_nRedirectDelay = other.m_nRedirectDelay;
    m_nOverflowX = other.m_nOverflowX;
    m_nOverflowY = other.m_nOverflowY;
    m_nReservedB = other.m_nReservedB;
    m_strExtension = other.m_strExtension;
    m_bDoNotPublish = other.m_bDoNotPublish;
    m_bReserved = other.m_bReserved;
    m_bNotInSearchIndex = other.m_bNotInSearchIndex;
    m_bNotInSiteMap = other.m_bNotInSiteMap;
    m_nRobots = other.m_nRobots;
    m_nRevisitAfter = other.m_nRevisitAfter;
    m_strExpires = other.m_strExpires;
    m_nIECompatibility = other.m_nIECompatibility;
    m_strAssetFile = other.m_strAssetFile;
    m_nAssetValue = other.m_nAssetValue;
    m_bCenterInBrowser = other.m_bCenterInBrowser;
    m_bLayoutFlag2 = other.m_bLayoutFlag2;
    m_bLayoutFlag3 = other.m_bLayoutFlag3;
    m_strCharset = other.m_strCharset;
    m_strLanguage = other.m_strLanguage;
    m_nTextDirection = other.m_nTextDirection;
    m_nSiteMapPriority = other.m_nSiteMapPriority;
    m_nSiteMapFrequency = other.m_nSiteMapFrequency;
    m_dtLastChange = other.m_dtLastChange;
    m_nDocType = other.m_nDocType;
    m_strMasterPage = other.m_strMasterPage;
    m_bMasterPage = other.m_bMasterPage;
    m_nJQueryVersion = other.m_nJQueryVersion;
    m_nPhpVersion = other.m_nPhpVersion;
    m_strTheme = other.m_strTheme;
    m_bBreakpointsEnabled = other.m_bBreakpointsEnabled;
    m_nStackingWidth = other.m_nStackingWidth;
    m_bIncludeMinWidth = other.m_bIncludeMinWidth;

    // The copies carry the default layout's positions: the source shows it
    // while its objects are cloned and returns to its breakpoint afterwards.
    CBriselPage& source = const_cast<CBriselPage&>(other);
    const int shown = source.m_nCurrentBreakpoint;
    source.SelectBreakpoint(-1);

    m_sizePage = other.m_sizePage;
    m_arrGuides = other.m_arrGuides;
    m_arrEvents = other.m_arrEvents;

    for (CBriselObject* object : other.m_arrObjects)
    {
        if (!object)
            continue;
        CBriselObject* clone = object->Clone(m_pDoc, m_pPageItem);
        // Without a document nothing adds the copy: the page takes it itself.
        if (clone && !m_pDoc)
        {
            clone->m_pPageItem = m_pPageItem;
            m_arrObjects.push_back(clone);
        }
    }
    // After the copies: the document drops the breakpoint states of every id
    // it hands out, and a copy is given a passing id before it takes back
    // the id of its original.
    m_arrBreakPoints = other.m_arrBreakPoints;
    source.SelectBreakpoint(shown);

    SetHtmlModified(true);
    m_bAssetsModified2 = true;
    m_bAssetsModified3 = true;
    return *this;
}

CBriselPage::~CBriselPage()
{
    DeleteContents();
    ClearUndo();
}

void CBriselPage::DeleteContents()
{
    for (CBriselObject* object : m_arrObjects)
        delete object;
    m_arrObjects.clear();
    m_arrGuides.DoEmpty();
    m_arrEvents.DoEmpty();
    m_arrBreakPoints.DoEmpty();
}

void CBriselPage::SetTitle(wxString& /*title*/)
{
}

int CBriselPage::GetAssetCount()
{
    return 3;
}

wxString CBriselPage::GetAssetFileName(int index)
{
    switch (index)
    {
    case 0:
        return m_strBackgroundImage;
    case 1:
        return m_strAssetFile;
    case 2:
        return m_strFavIcon;
    default:
        return wxString();
    }
}

void CBriselPage::SetAssetFileName(int index, wxString& name)
{
    switch (index)
    {
    case 0:
        m_strBackgroundImage = name;
        break;
    case 1:
        m_strAssetFile = name;
        break;
    case 2:
        m_strFavIcon = name;
        break;
    default:
        break;
    }
}

void CBriselPage::SetAssetsModified(bool modified)
{
    m_bAssetsModified1 = m_bAssetsModified2 = m_bAssetsModified3 = modified;
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->SetModifiedAssets(modified);
    }
}

bool CBriselPage::HoldsPageRole(unsigned role)
{
    if (!role)
        return false;
    CEmbeddingDepth depth;
    if (depth.TooDeep())
        return false;
    for (CBriselObject* object : m_arrObjects)
    {
        if (object && ((object->GetPageRoles() & role) || object->ShowsPageRole(role)))
            return true;
    }
    return false;
}

bool CBriselPage::IncludeEventAction(int action)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object && object->IncludeEventAction(action))
            return true;
    }
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        if (m_arrEvents[i].m_nAction == action)
            return true;
    }
    return false;
}

uint64_t CBriselPage::GetEventActions()
{
    uint64_t actions = 0;
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            actions |= object->GetEventActions();
    }
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const int action = m_arrEvents[i].m_nAction;
        if (action >= 0 && action < 64)
            actions |= uint64_t(1) << action;
    }
    return actions;
}

bool CBriselPage::IncludeAnimation(wxString& name)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object && object->IncludeAnimation(name))
            return true;
    }
    return false;
}

bool CBriselPage::IncludePopupScript(const wxString& kind)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object && object->IncludePopupScript(kind))
            return true;
    }
    return false;
}

void CBriselPage::FindPopupScripts(bool& popupWindow, std::vector<const CBriselObject*>& lightBox)
{
    static const wxString kPopupWindow = wxS("javascript:popupwnd(");
    static const wxString kLightBox = wxS("javascript:displaylightbox(");
    popupWindow = false;
    lightBox.clear();
    for (CBriselObject* object : m_arrObjects)
    {
        if (!object)
            continue;
        if (!popupWindow && object->IncludePopupScript(kPopupWindow))
            popupWindow = true;
        if (object->IncludePopupScript(kLightBox))
            lightBox.push_back(object);
    }
}

void CBriselPage::CollectGenerationFacts(CPageGenerationFacts& facts)
{
    static const wxString kPopupWindow = wxS("javascript:popupwnd(");
    static const wxString kLightBox = wxS("javascript:displaylightbox(");
    for (wxString& text : facts.m_Snippets)
        text.clear();
    facts.m_bSwfObject = false;
    facts.m_bTheme = false;
    facts.m_bMenuBar = false;
    facts.m_bGoMenu = false;
    facts.m_bPopupWindow = false;
    facts.m_LightBoxObjects.clear();
    facts.m_nEventActions = 0;
    facts.m_bWebStorage = false;
    facts.m_bHeaderOrFooter = false;
    facts.m_StyleClasses.Clear();
    facts.m_StyleNames.Clear();
    facts.m_AnimationUsed.assign(facts.m_AnimationNames.size(), 0);
    std::vector<wxString> animationNames = facts.m_AnimationNames;
    size_t animationsLeft = animationNames.size();

    auto snippet = [&facts](int place) -> wxString& {
        return facts.m_Snippets[static_cast<size_t>(place - PageHtmlStartOfPage)];
    };
    // The class and menu questions look into shown pages only so deep, each
    // asked one level further down.
    bool tooDeep = false;
    {
        CEmbeddingDepth depth;
        tooDeep = depth.TooDeep();
    }

    for (CBriselObject* object : m_arrObjects)
    {
        if (!object)
            continue;
        const unsigned roles = object->GetPageRoles();
        if (roles & CBriselObject::RoleHeaderOrFooter)
            facts.m_bHeaderOrFooter = true;

        // The custom HTML snippets.
        for (int place = PageHtmlStartOfPage; place <= PageHtmlEndOfPage; ++place)
        {
            const wxString html = object->GetPageHtml(place);
            if (html.empty())
                continue;
            // Texts inside the body start tag are attributes: a blank keeps
            // one from running into the next.
            if (place == PageHtmlInsideBody && !snippet(place).empty())
                snippet(place) += wxS(' ');
            snippet(place) += html;
        }

        if (!facts.m_bSwfObject && object->IncludeSwfObject())
            facts.m_bSwfObject = true;
        if (!facts.m_bTheme && object->IncludeTheme())
            facts.m_bTheme = true;
        if (facts.m_pResources)
            object->IncludeResource(*facts.m_pResources);

        // Menu bars and go menus of the object's own kind, or of a page it
        // shows (a kind the program does not know, without a class, is on
        // no page).
        if (!tooDeep)
        {
            if (roles & CBriselObject::RoleMenuBar)
                facts.m_bMenuBar = true;
            if (roles & CBriselObject::RoleGoMenu)
                facts.m_bGoMenu = true;
            if ((roles & CBriselObject::RoleShowsPage) && !(facts.m_bMenuBar && facts.m_bGoMenu))
            {
                CEmbeddingDepth depth;
                if (!facts.m_bMenuBar)
                    facts.m_bMenuBar = object->ShowsPageRole(CBriselObject::RoleMenuBar);
                if (!facts.m_bGoMenu)
                    facts.m_bGoMenu = object->ShowsPageRole(CBriselObject::RoleGoMenu);
            }
        }

        if (!facts.m_bPopupWindow && object->IncludePopupScript(kPopupWindow))
            facts.m_bPopupWindow = true;
        if (object->IncludePopupScript(kLightBox))
            facts.m_LightBoxObjects.push_back(object);

        facts.m_nEventActions |= object->GetEventActions();

        if (!facts.m_bWebStorage && object->UsesWebStorage())
            facts.m_bWebStorage = true;

        // The classes of the links of texts and marquees, menus and shown
        // pages.
        if (!tooDeep)
        {
            CEmbeddingDepth classDepth;
            object->GetStyleClasses(facts.m_StyleClasses);
        }

        object->GetStyles(facts.m_StyleNames);

        for (size_t i = 0; animationsLeft > 0 && i < animationNames.size(); ++i)
        {
            if (!facts.m_AnimationUsed[i] && object->IncludeAnimation(animationNames[i]))
            {
                facts.m_AnimationUsed[i] = 1;
                --animationsLeft;
            }
        }

        if (facts.m_pFonts)
            object->IncludeFonts(*facts.m_pFonts);
    }

    if (facts.m_bTheme && m_strTheme.empty())
        m_strTheme = kDefaultTheme;
}

bool CBriselPage::IncludeSwfObject()
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object && object->IncludeSwfObject())
            return true;
    }
    return false;
}

bool CBriselPage::IncludePlaySound()
{
    return false;
}

void CBriselPage::IncludeResource(wxArrayString& files)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->IncludeResource(files);
    }
}

void CBriselPage::IncludeFonts(wxArrayString& fonts)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->IncludeFonts(fonts);
    }
}

void CBriselPage::GetStyles(wxArrayString& styles)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->GetStyles(styles);
    }
}

void CBriselPage::GetStyleClasses(wxArrayString& classes)
{
    CEmbeddingDepth depth;
    if (depth.TooDeep())
        return;
    for (CBriselObject* object : m_arrObjects)
    {
        if (!object)
            continue;
        object->GetStyleClasses(classes);
    }
}

wxString CBriselPage::GetTheme()
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object && object->IncludeTheme())
        {
            if (m_strTheme.empty())
                m_strTheme = kDefaultTheme;
            return m_strTheme;
        }
    }
    return wxString();
}

wxString CBriselPage::GetThemePath()
{
    // The theme's folder is read and copied into published sites: a name
    // from a project file must not lead out of the themes folder.
    // A theme name is the name of one folder below "themeroller": a name
    // that would reach another folder is not taken.
    if (!IsPlainFileName(m_strTheme))
        m_strTheme = kDefaultTheme;
    // The folder is read by the caller: the shipped copy is complete first.
    CBriselApp::WaitForLibraryCopies();
    wxFileName folder = wxFileName::DirName(CBriselApp::GetUserDataFolder());
    folder.AppendDir("themeroller");
    folder.AppendDir(m_strTheme);
    return folder.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

void CBriselPage::ResetUniqueNames()
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->ResetUniqueName();
    }
}

void CBriselPage::FreeMemory()
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->FreeMemoryOfPageLeft();
    }
}

// ---- Breakpoints ------------------------------------------------------------------

namespace
{
// Keeps the layout on the page now (positions and visibility of the objects,
// page size, guides) in layout.
void StoreLayout(CBriselPage& page, CBreakPoint& layout)
{
    layout.m_arrStates.DoEmpty();
    layout.m_nPageWidth = page.m_sizePage.x;
    layout.m_nPageHeight = page.m_sizePage.y;
    layout.m_arrGuides = page.m_arrGuides;
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (object)
            layout.AddObject(object->m_nObjectID, object->m_bVisible, object->m_rect);
    }
}

// Puts the page's objects where layout has them. index is the breakpoint
// being applied, -1 for the default layout.
void ApplyLayout(CBriselPage& page, const CBreakPoint& layout, int index)
{
    const bool isDefault = index < 0;
    const int maxWidth = isDefault ? -1 : layout.m_nMaxWidth;
    const int orientation = isDefault ? 0 : layout.m_nOrientation;
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (!object)
            continue;
        // An object added while another layout was shown has no place here
        // yet: it keeps its rectangle and shows unless the application's
        // settings hide new objects.
        wxRect rect = object->m_rect;
        bool visible = true;
        layout.GetObjectState(object->m_nObjectID, visible, rect);
        object->m_bVisible = visible;

        // An object that fits itself to the breakpoint (an embedded page
        // to the matching one of the page it shows) finds it through this
        // page's index.
        const int shown = page.m_nCurrentBreakpoint;
        if (!isDefault)
            page.m_nCurrentBreakpoint = index;
        object->TakeLayoutRect(rect, isDefault);
        page.m_nCurrentBreakpoint = shown;
        object->m_bRenderDirty = true;
        object->LoadBreakpointData(maxWidth, orientation);
    }
    if (layout.m_nPageWidth != 0)
        page.m_sizePage.x = layout.m_nPageWidth;
    if (layout.m_nPageHeight != 0)
        page.m_sizePage.y = layout.m_nPageHeight;
    page.m_arrGuides = layout.m_arrGuides;
}
} // namespace

void CBriselPage::SelectBreakpoint(int index)
{
    const int count = static_cast<int>(m_arrBreakPoints.GetCount());
    if (index == m_nCurrentBreakpoint || index < -1 || index >= count)
        return;

    if (m_nCurrentBreakpoint == -1)
        StoreDefaultBreakpoint();
    else if (m_nCurrentBreakpoint < count)
        StoreLayout(*this, m_arrBreakPoints[m_nCurrentBreakpoint]);
    // A shown breakpoint that no longer exists keeps nothing: its positions
    // must not overwrite the default layout.

    if (index == -1)
        LoadDefaultBreakpoint();
    else
        ApplyLayout(*this, m_arrBreakPoints[index], index);
    m_nCurrentBreakpoint = index;
}

void CBriselPage::StoreDefaultBreakpoint()
{
    StoreLayout(*this, m_DefaultLayout);
}

void CBriselPage::LoadDefaultBreakpoint()
{
    ApplyLayout(*this, m_DefaultLayout, -1);
}

int CBriselPage::BreakpointAvailable(int maxWidth, int orientation)
{
    for (size_t i = 0; i < m_arrBreakPoints.GetCount(); ++i)
    {
        const CBreakPoint& breakpoint = m_arrBreakPoints[i];
        if (breakpoint.m_nMaxWidth == maxWidth && breakpoint.m_nOrientation == orientation)
            return static_cast<int>(i);
    }
    return -1;
}

int CBriselPage::GetCurrentBreakpoint(int& orientation)
{
    if (m_nCurrentBreakpoint < 0 || static_cast<size_t>(m_nCurrentBreakpoint) >= m_arrBreakPoints.GetCount())
        return -1;
    const CBreakPoint& breakpoint = m_arrBreakPoints[m_nCurrentBreakpoint];
    orientation = breakpoint.m_nOrientation;
    return breakpoint.m_nMaxWidth;
}

void CBriselPage::UpdateEventRefferers(wxString& oldName, wxString& newName)
{
    for (CBriselObject* object : m_arrObjects)
    {
        if (object)
            object->UpdateEventRefferers(oldName, newName);
    }
}

