// CWebBlog: its fields and their defaults, the record, copying, the links,
// pictures and fonts it reports, and the global replacements.
#include "objects/blog/WebBlog.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/filename.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>

#include <algorithm>

// wxWidgets makes objects of a class known only by name through the default constructor, so that
// constructor has to stay and must leave a complete object for Serialize to fill.
wxIMPLEMENT_DYNAMIC_CLASS(CWebBlog, CBriselObject);

// The record stores m_nDateFormat, a row number of this table, so existing rows must keep their
// places. A new row goes at the end, together with a higher DateFormatCount, which also sets the
// limit in ClampStoredNumbers and the check in FormatDate.
const char* const CWebBlog::lpszDateFormats[CWebBlog::DateFormatCount] = {
    "%m/%d/%Y",         "%A, %B %d, %Y", "%B %d, %Y",      "%m/%d/%y",           "%Y-%m-%d",        "%d-%b-%y",
    "%b. %d, %y",       "%b. %d, %y",    "%d %B, %Y",      "%d/%m/%Y",           "%A, %d %B, %Y",   "%d/%m/%y",
    "%m/%d/%Y %I:%M %p", "%m/%d/%Y %H:%M", "%d/%m/%Y %I:%M %p", "%d/%m/%Y %H:%M"};

CWebBlog::CWebBlog()
{
    CommonConstruct();
}

CWebBlog::CWebBlog(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

// The header only forward-declares wxHtmlDCRenderer, while the unique_ptr that holds one needs the
// whole type to delete it. The destructor therefore has to be defined here, where htmprint.h is
// included, and not in the header.
CWebBlog::~CWebBlog()
{
    DestroyCache();
}

// Both constructors run this. The header gives the int and bool settings no initial values, so a
// new setting needs a line here or it would hold an indeterminate value until something assigns
// it.
void CWebBlog::CommonConstruct()
{
    m_clrSubjectColor = wxColour(102, 102, 102);
    m_strSubjectFont = wxS("Arial");
    m_nSubjectFontSize = 10;
    m_bSubjectBold = true;
    m_bSubjectItalic = false;
    m_bSubjectUnderline = false;
    m_clrDateColor = *wxBLACK;
    m_strDateFont = wxS("Arial");
    m_nDateFontSize = 8;
    m_bDateBold = true;
    m_bDateItalic = false;
    m_bDateUnderline = false;
    m_clrCommentsColor = *wxBLACK;
    m_strCommentsFont = wxS("Arial");
    m_nCommentsFontSize = 8;
    m_bCommentsBold = false;
    m_bCommentsItalic = false;
    m_bCommentsUnderline = true;
    m_clrTextColor = *wxBLACK;
    m_strTextFont = wxS("Arial");
    m_nTextFontSize = 8;
    m_bTextBold = false;
    m_bTextItalic = false;
    m_bTextUnderline = false;
    m_strCommentsText = wxS("Send Comments");
    m_strCommentsEmail = wxS("yourname@example.com");
    m_clrItemBackground = wxColour(238, 238, 238);
    m_bRssFeed = false;
    m_strRssTitle = wxS("My Blog");
    m_strRssLink = wxS("http://www.example.com/");
    m_nRssIcon = 0;
    m_nRssTtl = 0;
    m_nScrollbars = 0;
    // Row 1 of lpszDateFormats: weekday, month name, day and year. FormatDate falls back to the
    // same row.
    m_nDateFormat = 1;
    m_nItemsPerPage = 0;
    m_nSortOrder = 0;
    m_nTextDirection = 0;
    m_nPadding = 0;

    // The pager style keeps its sizes and switches as text, hence "10" and "False" in quotes where
    // the blog's own fonts use an int and a bool.
    m_PagerStyle.m_strName = wxS("BlogPaginate");
    m_PagerStyle.m_strFontFamily = wxS("Tahoma");
    m_PagerStyle.m_strFontSize = wxS("10");
    m_PagerStyle.m_strBold = wxS("False");
    m_PagerStyle.m_strItalic = wxS("False");
    m_PagerStyle.m_strUnderline = wxS("False");
    m_PagerStyle.m_clrText = *wxBLACK;
    m_PagerStyle.m_clrBorder = wxColour(147, 190, 235);
    m_PagerStyle.m_strBorderWidth = wxS("1");
    m_PagerStyle.m_nBorderStyle = 4;
    m_PagerStyle.m_strMarginTop = wxS("1");
    m_PagerStyle.m_strMarginRight = wxS("0");
    m_PagerStyle.m_strMarginBottom = wxS("1");
    m_PagerStyle.m_strMarginLeft = wxS("0");
    m_PagerStyle.m_strPaddingTop = wxS("0");
    m_PagerStyle.m_strPaddingRight = wxS("2");
    m_PagerStyle.m_strPaddingBottom = wxS("0");
    m_PagerStyle.m_strPaddingLeft = wxS("2");

    m_colFill = wxColour(255, 255, 255);
    m_nFillType = 0;
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    m_nBorderStyle = 3;
    // A default-constructed wxColour is not a valid colour (IsOk() is false), so the border starts
    // with no colour set, which differs from black.
    m_colBorder = wxColour();
    m_bHideOpacityRow = true;

    // Two sample items sharing one date.
    CBlogItem first;
    first.m_strSubject = wxS("Blog Item 1");
    first.m_strText = wxS("Lorem ipsum dolor sit amet, consectetur adipiscing elit.\nInteger nec odio. Praesent libero. "
                          "Sed cursus ante dapibus diam.");
    CBlogItem second;
    // Each item takes the current time in its own constructor, so two items made one after the
    // other could differ slightly. Copying the first date makes them equal.
    second.m_dtDate = first.m_dtDate;
    second.m_strSubject = wxS("Blog tem 2");
    second.m_strText = wxS("Sed dignissim lacinia nunc. Curabitur tortor. Pellentesque nibh.\nAenean quam. In scelerisque "
                           "sem at dolor. Maecenas mattis. Sed convallis tristique sem. ");
    m_arrItems.Add(first);
    m_arrItems.Add(second);
}

wxString CWebBlog::GetName()
{
    return wxS("Blog");
}

int CWebBlog::GetImageIndex()
{
    return 81;
}

bool CWebBlog::UseDIV()
{
    return false;
}

// ---- Links and files ---------------------------------------------------

int CWebBlog::GetURLCount()
{
    // Items without a link are counted too. A URL index is therefore simply an item index, and
    // GetURL may return an empty string for a valid index.
    return static_cast<int>(m_arrItems.GetCount());
}

wxString CWebBlog::GetURL(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return m_arrItems[index].m_strLink;
}

wxString CWebBlog::GetURLItemName(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return m_arrItems[index].m_strSubject;
}

void CWebBlog::SetURL(int index, wxString& url)
{
    // An index outside the list is ignored, in step with GetURL and GetURLItemName, which answer
    // it with an empty string.
    if (index < 0 || index >= GetURLCount())
        return;
    m_arrItems[index].m_strLink = url;
}

namespace
{
// The items whose picture is set, in item order.
std::vector<size_t> PictureItems(const CArrayBlogItem& items)
{
    // Holds positions in the list, not the names themselves, so that SetAssetFileName can write
    // back to the item. With pictures in items 0 and 2 of three, the result is {0, 2}, and picture
    // number 1 belongs to item 2.
    std::vector<size_t> found;
    for (size_t i = 0; i < items.GetCount(); ++i)
        if (!items[i].m_strImage.empty())
            found.push_back(i);
    return found;
}
} // namespace

// The divider first when set, then the items' pictures, then the local
// files the item links name.
int CWebBlog::GetAssetCount()
{
    // The same four groups, in the same order, are walked by GetAssetFileName and
    // SetAssetFileName. A group added here must be added at the same place in both, or an index
    // would name one file when read and another when set.
    return (m_strDividerImage.empty() ? 0 : 1) + static_cast<int>(PictureItems(m_arrItems).size()) +
           GetAssetCountEx() + CountFileFields({&m_strRssImage});
}

wxString CWebBlog::GetAssetFileName(int index)
{
    if (index < 0)
        return wxString();
    if (!m_strDividerImage.empty())
    {
        if (index == 0)
            return m_strDividerImage;
        // The divider takes index 0 only when it is set. Stepping past it makes the index count
        // from the first picture.
        --index;
    }
    const std::vector<size_t> pictures = PictureItems(m_arrItems);
    if (index < static_cast<int>(pictures.size()))
        return m_arrItems[pictures[index]].m_strImage;
    // From here the index counts from the first link file. With a divider, two pictures and one
    // link file, index 3 becomes 2 after the divider and 0 here, which is the link file; index 4
    // becomes 1, which is past the links and reaches the feed's picture as 0.
    index -= static_cast<int>(pictures.size());
    const int links = GetAssetCountEx();
    if (index < links)
        return GetAssetFileNameEx(index);
    // Last, the feed's picture.
    const wxString* field = FileFieldAt({&m_strRssImage}, index - links);
    return field ? *field : wxString();
}

void CWebBlog::SetAssetFileName(int index, wxString& file)
{
    if (index >= 0)
    {
        // An empty name given to the divider or to an item's picture takes that entry out of the
        // numbering, so the indexes after it move down by one on the next call.
        if (!m_strDividerImage.empty() && index == 0)
            m_strDividerImage = file;
        else
        {
            if (!m_strDividerImage.empty())
                --index;
            // The groups are measured before anything is assigned, so the index is resolved
            // against the same numbering that GetAssetFileName used.
            const std::vector<size_t> pictures = PictureItems(m_arrItems);
            const int links = GetAssetCountEx();
            if (index < static_cast<int>(pictures.size()))
                m_arrItems[pictures[index]].m_strImage = file;
            else if (index - static_cast<int>(pictures.size()) < links)
                SetAssetFileNameEx(index - static_cast<int>(pictures.size()), file);
            else if (wxString* field =
                         FileFieldAt({&m_strRssImage}, index - static_cast<int>(pictures.size()) - links))
                *field = file;
        }
    }
    // LoadDivider keeps a loaded picture without comparing its path, so the old one has to be
    // dropped here or it would go on being used under the new file name.
    m_imgDivider.Destroy();
    DestroyCache();
    SetModifiedAssets(true);
}

bool CWebBlog::UsesFileName(wxString& name)
{
    if (CBriselObject::UsesFileName(name))
        return true;
    // Besides the names the base class claims, a blog claims the page named after its ID: for the
    // ID Blog1 that is Blog1.html. The comparison is case-sensitive.
    return name == m_strID + wxS(".html");
}

void CWebBlog::IncludeResource(wxArrayString& files)
{
    // Paging is done in the browser by script, so jQuery is needed only when a number of items per
    // page is set; 0 means no paging.
    if (m_nItemsPerPage != 0)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

void CWebBlog::IncludeFonts(wxArrayString& fonts)
{
    // The four parts often share a font, and a new blog uses Arial for all of them, so a name is
    // added only if it is not listed yet.
    AddIfUnique(fonts, m_strDateFont);
    AddIfUnique(fonts, m_strSubjectFont);
    AddIfUnique(fonts, m_strCommentsFont);
    AddIfUnique(fonts, m_strTextFont);
}

void CWebBlog::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    // Font and size go to all four parts, but the colour goes to the item text only: subject, date
    // and comments keep their own colours.
    m_strSubjectFont = m_strDateFont = m_strCommentsFont = m_strTextFont = family;
    m_nSubjectFontSize = m_nDateFontSize = m_nCommentsFontSize = m_nTextFontSize = size;
    m_clrTextColor = colour;
    DestroyCache();
}

// ---- Replacing -----------------------------------------------------------

void CWebBlog::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    // Kind 1 reaches the item background and kind 4 the four font colours, while kind 0 reaches
    // both. For other kinds only the base class has something to replace.
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    if ((kind == 0 || kind == 1) && m_clrItemBackground == oldColour)
    {
        m_clrItemBackground = newColour;
        DestroyCache();
    }
    if (kind == 0 || kind == 4)
    {
        // Walking over pointers lets one test serve all four members. Each is tested once, so
        // several can change in one call, and the cached preview is dropped only when something
        // matched.
        for (wxColour* colour : {&m_clrSubjectColor, &m_clrDateColor, &m_clrTextColor, &m_clrCommentsColor})
        {
            if (*colour == oldColour)
            {
                *colour = newColour;
                DestroyCache();
            }
        }
    }
}

void CWebBlog::ReplaceFontName(wxString& oldName, wxString& newName)
{
    // Collects whether any font matched, so the preview is thrown away at most once, and kept when
    // the old name is not in use here.
    bool changed = false;
    for (wxString* font : {&m_strSubjectFont, &m_strDateFont, &m_strTextFont, &m_strCommentsFont})
    {
        if (*font == oldName)
        {
            *font = newName;
            changed = true;
        }
    }
    if (changed)
        DestroyCache();
}

void CWebBlog::ReplaceFontSize(int oldSize, int newSize)
{
    bool changed = false;
    // Only an exact match is replaced. With the default sizes, replacing 8 by 9 changes date,
    // comments and text, and leaves the subject at 10.
    for (int* size : {&m_nSubjectFontSize, &m_nDateFontSize, &m_nCommentsFontSize, &m_nTextFontSize})
    {
        if (*size == oldSize)
        {
            *size = newSize;
            changed = true;
        }
    }
    if (changed)
        DestroyCache();
}

void CWebBlog::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    bool changed = false;
    // The |= keeps going after the first hit, so each item gets its replacement.
    // ReplaceWithOptions is passed wholeWord before matchCase, the reverse of this method's own
    // parameters; both are bool, so the compiler would not notice a swap.
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
        changed |= ReplaceWithOptions(m_arrItems[i].m_strSubject, find, replace, wholeWord, matchCase) > 0;
    if (changed)
        DestroyCache();
}

// ---- Record --------------------------------------------------------------

namespace
{
// Stores or reads the font settings of one part of the blog. SerializeColor is called the same way
// in both directions, while the other fields need a branch each; the two branches must list the
// same fields in the same order. The spare colour has its own place in the record, so it must be
// kept even where nothing else uses it.
void SerializeGroup(wxSerialize& ar, wxColour& colour, wxColour& spare, wxString& font, int& size, bool& bold,
                    bool& italic, bool& underline)
{
    SerializeColor(ar, colour);
    SerializeColor(ar, spare);
    if (ar.IsStoring())
        ar << font << size << bold << italic << underline;
    else
        ar >> font >> size >> bold >> italic >> underline;
}
} // namespace

bool CWebBlog::Serialize(wxSerialize& ar)
{
    // The base class's part comes first in the record, and if it fails nothing of the blog is read
    // or written. The order of the calls below is the record's layout: a field moved, added or
    // left out shifts everything read after it.
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    // MinStoredBytes goes along as the least space one item can take in the record, so it has to
    // follow any change to the fields that CBlogItem::Serialize writes.
    m_arrItems.SerializeRecords(ar, CBlogItem::MinStoredBytes);
    // The four groups follow one another as subject, date, comments, text. They have the same
    // shape, so swapping two calls would still read without an error but exchange their settings.
    SerializeGroup(ar, m_clrSubjectColor, m_clrSubjectSpare, m_strSubjectFont, m_nSubjectFontSize, m_bSubjectBold,
                   m_bSubjectItalic, m_bSubjectUnderline);
    SerializeGroup(ar, m_clrDateColor, m_clrDateSpare, m_strDateFont, m_nDateFontSize, m_bDateBold, m_bDateItalic,
                   m_bDateUnderline);
    SerializeGroup(ar, m_clrCommentsColor, m_clrCommentsSpare, m_strCommentsFont, m_nCommentsFontSize,
                   m_bCommentsBold, m_bCommentsItalic, m_bCommentsUnderline);
    SerializeGroup(ar, m_clrTextColor, m_clrTextSpare, m_strTextFont, m_nTextFontSize, m_bTextBold, m_bTextItalic,
                   m_bTextUnderline);
    if (storing)
        ar << m_strCommentsText << m_strCommentsEmail;
    else
        ar >> m_strCommentsText >> m_strCommentsEmail;
    SerializeColor(ar, m_clrItemBackground);
    if (storing)
        ar << m_bRssFeed << m_strRssTitle << m_strRssLink << m_strRssDescription << m_nRssIcon << m_strRssLanguage
           << m_strRssCategory << m_strRssCopyright << m_strRssManagingEditor;
    else
        ar >> m_bRssFeed >> m_strRssTitle >> m_strRssLink >> m_strRssDescription >> m_nRssIcon >> m_strRssLanguage >>
            m_strRssCategory >> m_strRssCopyright >> m_strRssManagingEditor;
    // The feed's picture goes through the document's own file name routine and not through the
    // plain string operators, which is why the feed fields are split into two runs around it.
    CBriselDoc::SerializeProjectFileName(ar, m_strRssImage);
    if (storing)
        ar << m_strRssWebMaster << m_nRssTtl;
    else
        ar >> m_strRssWebMaster >> m_nRssTtl;
    SerializeColor(ar, m_colBorder);
    if (storing)
        ar << m_nBorderWidth << m_nBorderStyle << m_nBorderRadius << m_nScrollbars << m_nDateFormat
           << m_strDividerImage << m_nItemsPerPage;
    else
        ar >> m_nBorderWidth >> m_nBorderStyle >> m_nBorderRadius >> m_nScrollbars >> m_nDateFormat >>
            m_strDividerImage >> m_nItemsPerPage;
    m_PagerStyle.Serialize(ar);
    if (storing)
        ar << m_nSortOrder << m_nTextDirection << m_nPadding;
    else
    {
        ar >> m_nSortOrder >> m_nTextDirection >> m_nPadding;
        // Only reading gets here. The settings have just been replaced, so the preview is marked
        // for rendering again and the divider loaded for an earlier path is dropped.
        m_bRenderDirty = true;
        m_imgDivider.Destroy();
    }
    // The single reads above are not checked one by one; the archive's state at the end decides
    // for the whole record.
    return ar.IsOk();
}

void CWebBlog::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Each row gives a field with its lowest and highest value. The limits follow the code that
    // uses the numbers: the date format ends at 15, the last row of the table of 16, and the feed
    // icon at 4, the value for which GetRssIconName returns no name. A new choice in either place
    // needs its limit raised here.
    storedgeometry::ClampEach({{m_nSubjectFontSize, 1, 999},
                               {m_nDateFontSize, 1, 999},
                               {m_nCommentsFontSize, 1, 999},
                               {m_nTextFontSize, 1, 999},
                               {m_nRssIcon, 0, 4},
                               {m_nRssTtl, 0, 9999},
                               {m_nScrollbars, 0, 2},
                               {m_nDateFormat, 0, DateFormatCount - 1},
                               {m_nItemsPerPage, 0, 999},
                               {m_nSortOrder, 0, 1},
                               {m_nPadding, 0, 99},
                               {m_nBorderStyle, 0, 8},
                               {m_nBorderWidth, 0, 99},
                               {m_nFillType, 0, 1}});
}

// A template carries the divider and the items' pictures.
void CWebBlog::SerializeFileContents(wxSerialize& ar)
{
    // An object not yet attached to a document takes the one the archive carries as user data.
    // Without either there is nothing to store files in or load them from, so the method leaves
    // the archive untouched.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    // The divider and each item have an entry even when the name is empty, so three items make
    // four entries. Reading goes by the number of items now in the list, so Serialize must have
    // filled m_arrItems before this runs.
    std::vector<wxString*> files = {&m_strDividerImage};
    // These are pointers into the items themselves, so the list must not gain or lose items until
    // the loop below is done.
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
        files.push_back(&m_arrItems[i].m_strImage);
    for (wxString* file : files)
    {
        if (ar.IsStoring())
        {
            m_pDoc->StoreFile(ar, *file);
            continue;
        }
        const wxString path = m_pDoc->LoadFile(ar);
        // An empty path means no file came out of the archive for this entry; the name read with
        // the record then stays as it was.
        if (!path.empty())
            *file = path;
        // After a failed read the position in the archive can no longer be relied on, so the
        // remaining entries are not tried and their names stay.
        if (!ar.IsOk())
            break;
    }
}

CBriselObject* CWebBlog::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // The settings are copied one by one, so a new setting needs a line below or the copy would
    // keep the default from CommonConstruct. The divider picture and the preview cache are not
    // copied; the clone builds its own when they are needed.
    auto* clone = new CWebBlog(m_rect);
    CloneBaseMembers(clone);
    clone->m_strCommentsText = m_strCommentsText;
    clone->m_strCommentsEmail = m_strCommentsEmail;
    // The constructor has put the two sample items into the clone, and DoCopy only appends.
    // Without emptying the list first, a blog of three items would be cloned as five.
    clone->m_arrItems.DoEmpty();
    clone->m_arrItems.DoCopy(m_arrItems);
    clone->m_clrSubjectColor = m_clrSubjectColor;
    clone->m_clrSubjectSpare = m_clrSubjectSpare;
    clone->m_strSubjectFont = m_strSubjectFont;
    clone->m_nSubjectFontSize = m_nSubjectFontSize;
    clone->m_bSubjectBold = m_bSubjectBold;
    clone->m_bSubjectItalic = m_bSubjectItalic;
    clone->m_bSubjectUnderline = m_bSubjectUnderline;
    clone->m_clrDateColor = m_clrDateColor;
    clone->m_clrDateSpare = m_clrDateSpare;
    clone->m_strDateFont = m_strDateFont;
    clone->m_nDateFontSize = m_nDateFontSize;
    clone->m_bDateBold = m_bDateBold;
    clone->m_bDateItalic = m_bDateItalic;
    clone->m_bDateUnderline = m_bDateUnderline;
    clone->m_clrCommentsColor = m_clrCommentsColor;
    clone->m_clrCommentsSpare = m_clrCommentsSpare;
    clone->m_strCommentsFont = m_strCommentsFont;
    clone->m_nCommentsFontSize = m_nCommentsFontSize;
    clone->m_bCommentsBold = m_bCommentsBold;
    clone->m_bCommentsItalic = m_bCommentsItalic;
    clone->m_bCommentsUnderline = m_bCommentsUnderline;
    clone->m_clrTextColor = m_clrTextColor;
    clone->m_clrTextSpare = m_clrTextSpare;
    clone->m_strTextFont = m_strTextFont;
    clone->m_nTextFontSize = m_nTextFontSize;
    clone->m_bTextBold = m_bTextBold;
    clone->m_bTextItalic = m_bTextItalic;
    clone->m_bTextUnderline = m_bTextUnderline;
    clone->m_clrItemBackground = m_clrItemBackground;
    clone->m_bRssFeed = m_bRssFeed;
    clone->m_strRssTitle = m_strRssTitle;
    clone->m_strRssLink = m_strRssLink;
    clone->m_strRssDescription = m_strRssDescription;
    clone->m_nRssIcon = m_nRssIcon;
    clone->m_strRssLanguage = m_strRssLanguage;
    clone->m_strRssCategory = m_strRssCategory;
    clone->m_strRssCopyright = m_strRssCopyright;
    clone->m_strRssManagingEditor = m_strRssManagingEditor;
    clone->m_strRssImage = m_strRssImage;
    clone->m_strRssWebMaster = m_strRssWebMaster;
    clone->m_nRssTtl = m_nRssTtl;
    clone->m_nDateFormat = m_nDateFormat;
    clone->m_strDividerImage = m_strDividerImage;
    clone->m_colBorder = m_colBorder;
    clone->m_nScrollbars = m_nScrollbars;
    clone->m_nItemsPerPage = m_nItemsPerPage;
    clone->m_PagerStyle = m_PagerStyle;
    clone->m_nSortOrder = m_nSortOrder;
    clone->m_nTextDirection = m_nTextDirection;
    clone->m_nPadding = m_nPadding;
    // The document is optional: without one the clone is added nowhere, and the caller holds the
    // only pointer to it.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

void CWebBlog::FreeMemory()
{
    CBriselObject::FreeMemory();
    // LoadDivider reads the file again the next time the divider is needed.
    m_imgDivider.Destroy();
    // The preview's picture and the layout kept for it (the renderer and
    // its measuring context) are cached pictures as well: the next paint
    // makes them again.
    DestroyCache();
}

// ---- Helpers of the page code ----------------------------------------------

const CBlogItem& CWebBlog::ItemInOrder(size_t i) const
{
    const size_t count = m_arrItems.GetCount();
    // In descending order position 0 is the last stored item: of five items, i = 0 gives item 4
    // and i = 4 gives item 0. The stored list itself is not rearranged. The caller must keep i
    // below the item count, as no check is made here.
    return m_nSortOrder == 1 ? m_arrItems[count - 1 - i] : m_arrItems[i];
}

wxString CWebBlog::FormatDate(const wxDateTime& date) const
{
    if (!date.IsValid())
        return wxString();
    // The field is public and can hold any int, so it is checked before it is used as an index; a
    // number outside the table uses row 1 and does not read past the end.
    const int row = m_nDateFormat >= 0 && m_nDateFormat < DateFormatCount ? m_nDateFormat : 1;
    return date.Format(lpszDateFormats[row], wxDateTime::Local);
}

wxString CWebBlog::GetPagePath(const wxString& file)
{
    const wxString folder = CBriselApp::GetPublishSubFolder(file);
    // A file without a publish sub-folder gets just its name, with no leading slash: a.png in
    // sub-folder images becomes images/a.png, and otherwise stays a.png.
    wxString path = folder.empty() ? StripFileName(file) : folder + wxS("/") + StripFileName(file);
    // The path is used in page addresses, which need forward slashes, so backslashes from a
    // Windows-style folder are turned round.
    path.Replace(wxS("\\"), wxS("/"));
    return path;
}

wxString CWebBlog::GetRssIconName() const
{
    switch (m_nRssIcon)
    {
    case 0:
        return wxS("rss.png");
    case 1:
        return wxS("rss16.png");
    case 2:
        return wxS("rss24.png");
    case 4:
        return wxString();
    // Value 3 comes here along with any number outside 0 to 4, so an unknown setting still yields
    // an icon name. Only 4 means no icon.
    default:
        return wxS("rss32.png");
    }
}

bool CWebBlog::LoadDivider()
{
    if (m_strDividerImage.empty())
        return false;
    // A picture already loaded is reused without looking at the file again, so code that changes
    // m_strDividerImage has to destroy m_imgDivider as well, as SetAssetFileName does.
    if (m_imgDivider.IsOk())
        return true;
    if (!wxFileName::FileExists(m_strDividerImage))
        return false;
    // Silences wxWidgets' own error messages until the method returns, so an unreadable picture
    // shows up only as a false result. The failure is not remembered, and the next call tries the
    // file again.
    wxLogNull quiet;
    return m_imgDivider.LoadFile(m_strDividerImage, wxBITMAP_TYPE_ANY) && m_imgDivider.IsOk();
}

void CWebBlog::ListOutsideContent(const wxString& projectFolder, wxArrayString& lines)
{
    // The base class's entries come first, then one entry for each item whose text holds server
    // code, in stored order and not in the shown order.
    CBriselObject::ListOutsideContent(projectFolder, lines);
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const CBlogItem& item = m_arrItems[i];
        // The entry names the item by its subject and the blog by its ID, then gives a shortened
        // form of the code after a line feed, so one entry spans more than one line of text.
        if (IsServerCode(item.m_strText))
            lines.Add(wxString::Format(_("Blog item \"%s\" of \"%s\", code that runs on the web server:"),
                                       item.m_strSubject, m_strID) +
                      wxS("\n") + ShortCode(item.m_strText));
    }
}
