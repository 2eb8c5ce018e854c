// The page: defaults, copying, assets, the queries of page generation,
// breakpoint switching, the page's inspector rows, page HTML and size, and
// global replace on the page.
#include "model/BriselPage.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/WebContentPlaceHolder.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CBriselPage, wxObject);

CBriselPage::CBriselPage()
    : m_colBackground(255, 255, 255),
      m_colText(0, 0, 0),
      m_colLink(0, 0, 255),
      m_colVisitedLink(128, 0, 128),
      m_colActiveLink(255, 0, 0),
      m_colHoverLink(0, 0, 255),
      m_colGradient(255, 255, 255),
      m_strTitle(_("Untitled Page")),
      m_strFontFamily("Arial"),
      m_strLineHeight("1.1875"),
      m_strExtension("html"),
      m_strCharset("ISO-8859-1"),
      m_strTheme("cupertino"),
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
      m_dtLastChange(wxDateTime::Now())
{
    // TODO(doc): the generator text with the product name and its web address
}

CBriselPage& CBriselPage::operator=(const CBriselPage& other)
{
    if (this == &other)
        return *this;
    // TODO(doc): copy the settings, the lists and clones of the objects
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

wxString CBriselPage::GetAssetFileName(int /*index*/)
{
    // TODO(doc): background image, second asset file, favorites icon
    return wxString();
}

void CBriselPage::SetAssetFileName(int /*index*/, wxString& /*name*/)
{
    // TODO(doc): background image, second asset file, favorites icon
}

void CBriselPage::SetAssetsModified(bool /*modified*/)
{
    // TODO(doc): the three asset flags and every object
}

bool CBriselPage::HasObject(const wxClassInfo* /*info*/)
{
    // TODO(doc): an object of that class, also inside embedded pages
    return false;
}

bool CBriselPage::IncludeEventAction(int /*action*/)
{
    // TODO(doc): objects and page events
    return false;
}

bool CBriselPage::IncludeAnimation(wxString& /*name*/)
{
    // TODO(doc): ask every object
    return false;
}

bool CBriselPage::IncludePopupScript(const wxString& /*kind*/)
{
    // TODO(doc): ask every object
    return false;
}

bool CBriselPage::IncludeSwfObject()
{
    // TODO(doc): ask every object
    return false;
}

bool CBriselPage::IncludePlaySound()
{
    return false;
}

void CBriselPage::IncludeResource(wxArrayString& /*files*/)
{
    // TODO(doc): ask every object
}

void CBriselPage::IncludeFonts(wxArrayString& /*fonts*/)
{
    // TODO(doc): ask every object
}

void CBriselPage::GetStyles(wxArrayString& /*styles*/)
{
    // TODO(doc): ask every object
}

void CBriselPage::GetStyleClasses(wxArrayString& /*classes*/)
{
    // TODO(doc): link classes in texts, tables, text menus and embedded pages
}

wxString CBriselPage::GetTheme()
{
    // TODO(doc): the theme when an object uses one
    return wxString();
}

wxString CBriselPage::GetThemePath()
{
    // TODO(doc): the theme folder in the user data folder
    return wxString();
}

void CBriselPage::ResetUniqueNames()
{
    // TODO(doc): every object forgets its generated names
}

void CBriselPage::FreeMemory()
{
    // TODO(doc): every object drops its cached pictures
}

// ---- Breakpoints ------------------------------------------------------------------

void CBriselPage::SelectBreakpoint(int /*index*/)
{
    // TODO(doc): store the layout left, apply the one entered
}

void CBriselPage::StoreDefaultBreakpoint()
{
    // TODO(doc): store the present layout as the default layout
}

void CBriselPage::LoadDefaultBreakpoint()
{
    // TODO(doc): apply the default layout
}

int CBriselPage::BreakpointAvailable(int /*maxWidth*/, int /*orientation*/)
{
    // TODO(doc): the breakpoint with that width and orientation
    return -1;
}

int CBriselPage::GetCurrentBreakpoint(int& /*orientation*/)
{
    // TODO(doc): the width and orientation of the breakpoint shown
    return -1;
}

void MoveObjectsInBreakPoints(CWebContentPlaceHolder* /*placeholder*/, CArrayBreakPoint& /*breakpoints*/)
{
    // TODO(master): make room for the page's content in the placeholder
}

// ---- Inspector rows, page HTML and size, templates, replace -------------------------

void CBriselPage::PopulatePropertyGrid(wxPropertyGridPage* /*page*/)
{
    // TODO(page rows): the page's inspector rows
}

void CBriselPage::PropertyGridCleanup(wxPropertyGrid* /*grid*/)
{
    // TODO(page rows): show and hide the dependent rows
}

bool CBriselPage::ApplyValue(wxPGProperty* /*property*/)
{
    // TODO(page rows): apply a page row
    return true;
}

wxString CBriselPage::GetPageHtml(int /*position*/)
{
    // TODO(page html): snippets at a custom HTML position
    return wxString();
}

wxSize CBriselPage::CalculatePageSize()
{
    // TODO(page html): the size the objects need
    return m_sizePage;
}

void CBriselPage::OnPageHTML()
{
    // TODO(page html): the page HTML dialog
}

void CBriselPage::SerializeFileContents(wxSerialize& /*ar*/)
{
    // TODO(templates): this page's embedded files
}

void CBriselPage::ReplaceColor(wxColour /*oldColour*/, wxColour /*newColour*/, int /*kind*/, wxString& /*filter*/)
{
    // TODO(replace): colours of the page and its objects
}

void CBriselPage::ReplaceURL(wxString& /*oldText*/, wxString& /*newText*/, wxString& /*filter*/)
{
    // TODO(replace): links of the objects
}

void CBriselPage::ReplaceFileName(wxString& /*oldName*/, wxString& /*newName*/, wxString& /*filter*/)
{
    // TODO(replace): files of the page and its objects
}

void CBriselPage::ReplaceFontName(wxString& /*oldName*/, wxString& /*newName*/, wxString& /*filter*/)
{
    // TODO(replace): fonts of the page and its objects
}

void CBriselPage::ReplaceFontSize(int /*oldSize*/, int /*newSize*/, wxString& /*filter*/)
{
    // TODO(replace): font sizes of the page and its objects
}

void CBriselPage::ReplaceText(wxString& /*find*/, wxString& /*replace*/, wxString& /*filter*/, bool /*matchCase*/,
                              bool /*wholeWord*/)
{
    // TODO(replace): texts of the page and its objects
}

void CBriselPage::ReplaceObjectID(wxString& /*find*/, wxString& /*replace*/, wxString& /*filter*/, bool /*matchCase*/,
                                  bool /*wholeWord*/)
{
    // TODO(replace): IDs of the objects
}

void CBriselPage::UpdateEventRefferers(wxString& /*oldName*/, wxString& /*newName*/)
{
    // TODO(doc): rename event targets in every object
}

bool CBriselPage::IsPageInFilter(wxString& /*filter*/)
{
    // TODO(replace): the page group of the filter
    return false;
}

bool CBriselPage::IsObjectInFilter(CBriselObject* /*object*/, wxString& /*filter*/)
{
    // TODO(replace): the object's group of the filter
    return false;
}
