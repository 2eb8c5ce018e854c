// CWebNewsViewer: its fields and their defaults, the record, copying, the
// placeholder on the canvas and the font and text tools.
#include "objects/news/WebNewsViewer.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "core/TemplateArchive.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

// Gives a news viewer its defaults, stores and loads its settings, copies it and draws a captioned
// box for it on the canvas. Both constructors run CommonConstruct, and loading relies on that: a
// field that an older file lacks keeps its default. Fields are listed by hand in CommonConstruct,
// in both branches of Serialize and in Clone, so a new one has to be added to each. Title, date
// and description share one style type and are mostly handled in loops. The headlines supply the
// links and texts that site-wide tools read and replace.
wxIMPLEMENT_DYNAMIC_CLASS(CWebNewsViewer, CBriselObject);

namespace
{
// The file versions that added groups of fields.
const int kVersionDisplayOptions = 120; // speed, target, sort order, date format, animation
// Above kVersionDisplayOptions and below kVersionSpacing; the nested checks in Serialize depend on
// this rising order.
const int kVersionTwitterKeys = 121;
const int kVersionSpacing = 290; // viewer padding, item spacing

// A preset friend id of the blog source.
const char kDefaultFriendId[] = "100000000";
} // namespace

CWebNewsViewer::CWebNewsViewer()
{
    CommonConstruct();
}

CWebNewsViewer::CWebNewsViewer(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebNewsViewer::~CWebNewsViewer() = default;

// These values are what a new object starts with and also what remains after loading a file too
// old to hold a field, so changing one alters how such files open.
void CWebNewsViewer::CommonConstruct()
{
    m_nDataSource = SourceUser;
    m_nMode = ModeDefault;
    m_nPause = 5;
    m_nMaxItems = 10;
    m_strUrl = wxS("./rss.xml");
    m_nFetchMode = FetchDirect;
    m_strTwitterAccount = wxS("kavix");
    m_strFlickrQuery = wxS("tags=vegas&tagmode=any");
    m_strFriendId = kDefaultFriendId;
    m_bIncludeDate = true;
    // Sets the common look of all three styles first. The exceptions, a bold underlined title and
    // a description of size 8, must follow the loop or it would overwrite them.
    for (CTextStyle* style : {&m_Title, &m_Date, &m_Description})
    {
        style->m_colText = *wxBLACK;
        // A default wxColour is not a valid colour, which marks the value as unset.
        style->m_colReserved = wxColour();
        style->m_strFontName = wxS("Arial");
        style->m_nFontSize = 10;
        style->m_bBold = false;
        style->m_bItalic = false;
        style->m_bUnderline = false;
    }
    m_Title.m_bBold = true;
    m_Title.m_bUnderline = true;
    m_Description.m_nFontSize = 8;
    m_nReservedValue = 1;
    m_nSpeed = 50;
    m_strTarget = wxS("_self");
    m_nSortOrder = 0;
    m_strDateFormat = wxS("mm/dd/yy");
    m_nAnimation = 4;
    m_nAnimationDuration = 500;
    m_nViewerPadding = 8;
    m_nItemSpacing = 8;

    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    // Draw paints a background only for fill type 0, so a new object shows none.
    m_nFillType = 1;
    m_nBorderStyle = 3;
    m_nBorderWidth = 1;
    m_colBorder = wxColour(204, 204, 204);
}

wxString CWebNewsViewer::GetName()
{
    return wxS("NewsFeedTicker");
}

int CWebNewsViewer::GetImageIndex()
{
    return 37;
}

bool CWebNewsViewer::UseDIV()
{
    return false;
}

void CWebNewsViewer::MoveTo(const wxRect& rect, CBriselView* view)
{
    CBriselObject::MoveTo(rect, view);
}

// ---- Canvas ------------------------------------------------------------------

void CWebNewsViewer::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, because the rectangle is shrunk below and m_rect must keep the object's
    // real place.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (m_nFillType == 0 && rect.width > 0 && rect.height > 0)
    {
        const wxColour fill = GetBackgroundColor();
        dc->SetPen(*wxTRANSPARENT_PEN);
        // Falls back to white if no valid background colour is set, just as the border falls back
        // to black.
        dc->SetBrush(wxBrush(fill.IsOk() ? fill : *wxWHITE, wxBRUSHSTYLE_SOLID));
        dc->DrawRectangle(rect);
    }
    const int width = GetBorderWidth();
    const int style = GetBorderStyle();
    // Both a width and a style other than 0 are needed; without them the caption gets the full
    // rectangle.
    if (width > 0 && style != 0 && rect.width > 0 && rect.height > 0)
    {
        CBorder border;
        border.SetWidth(width);
        const wxColour colour = GetBorderColor();
        border.SetColor(colour.IsOk() ? colour : *wxBLACK);
        border.SetStyle(style);
        border.Draw(dc, rect);
        // Moves the rectangle inside the border and takes one more pixel off the far edges. With a
        // border of 1, a box of 100 by 50 leaves 97 by 47.
        rect.x += width;
        rect.y += width;
        rect.width -= 2 * width + 1;
        rect.height -= 2 * width + 1;
    }
    // A border can use up the whole box: a width of 20 with a border of 10 leaves -1, and no
    // caption is drawn.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const wxString caption = _("News Feed Ticker");
    const wxSize extent = dc->GetTextExtent(caption);
    // A caption wider than the box gets a negative offset and would stick out on both sides. At
    // 100 pixels in a box of 60 it starts 20 to the left, and the clip cuts it at the edges.
    CClipScope clip(*dc, rect);
    dc->DrawText(caption, rect.x + (rect.width - extent.x) / 2, rect.y + (rect.height - extent.y) / 2);
}

// ---- Fonts, texts and links ----------------------------------------------------

void CWebNewsViewer::IncludeFonts(wxArrayString& fonts)
{
    // The styles often share a face, as they do by default, and it should be listed once.
    AddIfUnique(fonts, m_Title.m_strFontName);
    AddIfUnique(fonts, m_Date.m_strFontName);
    AddIfUnique(fonts, m_Description.m_strFontName);
}

void CWebNewsViewer::SetDefaultFont(wxString& family, int size, wxColour colour)
{
    // The family is passed by reference, so the styles below take the name as the base class
    // leaves it.
    CBriselObject::SetDefaultFont(family, size, colour);
    m_Title.m_strFontName = family;
    m_Date.m_strFontName = family;
    m_Description.m_strFontName = family;
    m_Title.m_nFontSize = size;
    m_Description.m_nFontSize = size;
}

// Names must match exactly, including case: replacing "arial" does not touch a style set to
// "Arial".
void CWebNewsViewer::ReplaceFontName(wxString& oldName, wxString& newName)
{
    for (CTextStyle* style : {&m_Title, &m_Date, &m_Description})
        if (style->m_strFontName == oldName)
            style->m_strFontName = newName;
}

// Each style is compared on its own. With the defaults, replacing 10 by 12 changes title and date
// but leaves the description at 8.
void CWebNewsViewer::ReplaceFontSize(int oldSize, int newSize)
{
    for (CTextStyle* style : {&m_Title, &m_Date, &m_Description})
        if (style->m_nFontSize == oldSize)
            style->m_nFontSize = newSize;
}

// Covers the title and description of each headline. Links are left alone here and are changed
// through SetURL.
void CWebNewsViewer::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (size_t i = 0; i < m_arrHeadlines.GetCount(); ++i)
    {
        ReplaceWithOptions(m_arrHeadlines[i].m_strTitle, find, replace, wholeWord, matchCase);
        ReplaceWithOptions(m_arrHeadlines[i].m_strDescription, find, replace, wholeWord, matchCase);
    }
}

// The headlines' links take part in the site's link checks and renames.
int CWebNewsViewer::GetURLCount()
{
    // Every headline counts, even one whose link is empty, so a link index is also the headline's
    // index in the array.
    return static_cast<int>(m_arrHeadlines.GetCount());
}

// An index outside 0 to GetURLCount() - 1 gives an empty string; GetURLItemName does the same and
// SetURL ignores the call.
wxString CWebNewsViewer::GetURL(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return m_arrHeadlines[index].m_strLink;
}

wxString CWebNewsViewer::GetURLItemName(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return m_arrHeadlines[index].m_strTitle;
}

void CWebNewsViewer::SetURL(int index, wxString& url)
{
    if (index < 0 || index >= GetURLCount())
        return;
    m_arrHeadlines[index].m_strLink = url;
}

// ---- Record --------------------------------------------------------------------

void CWebNewsViewer::SerializeStyle(wxSerialize& ar, CTextStyle& style)
{
    // SerializeColor works in both directions, so the colours stand outside the storing check; the
    // other fields need a branch for each.
    SerializeColor(ar, style.m_colText);
    SerializeColor(ar, style.m_colReserved);
    if (ar.IsStoring())
        ar << style.m_strFontName << style.m_nFontSize << style.m_bBold << style.m_bItalic << style.m_bUnderline;
    else
        ar >> style.m_strFontName >> style.m_nFontSize >> style.m_bBold >> style.m_bItalic >> style.m_bUnderline;
}

// Writes or reads the record as a plain sequence of values. Nothing in it names a field, so both
// branches must keep the same order and new fields belong at the end, behind a version check on
// loading.
bool CWebNewsViewer::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // Handles both directions and comes before the branch, so the headlines stand ahead of the
    // viewer's own fields.
    m_arrHeadlines.SerializeRecords(ar, CHeadLine::MinStoredBytes);
    if (ar.IsStoring())
    {
        ar << m_nDataSource << m_nMode << m_nPause << m_nMaxItems;
        ar << m_strUrl << m_nFetchMode << m_strTwitterAccount << m_strFlickrQuery << m_strFriendId;
        ar << m_nBorderWidth;
        SerializeColor(ar, m_colBorder);
        ar << m_bIncludeDate;
        SerializeStyle(ar, m_Title);
        SerializeStyle(ar, m_Date);
        SerializeStyle(ar, m_Description);
        ar << m_nReservedValue;
        ar << m_nSpeed << m_strTarget << m_nSortOrder << m_strDateFormat << m_nAnimation << m_nAnimationDuration;
        // The short-message keys are the site owner's: a template, which is
        // handed on, goes without them.
        if (CTemplateArchive::IsTemplate(ar))
        {
            // Four empty strings take the place of the keys. Leaving them out would shift the
            // record, and the loader would read the spacing numbers as keys.
            const wxString none;
            ar << none << none << none << none;
        }
        else
            ar << m_strConsumerKey << m_strConsumerSecret << m_strAccessToken << m_strAccessTokenSecret;
        ar << m_nViewerPadding << m_nItemSpacing;
        return ar.IsOk();
    }
    ar >> m_nDataSource >> m_nMode >> m_nPause >> m_nMaxItems;
    ar >> m_strUrl >> m_nFetchMode >> m_strTwitterAccount >> m_strFlickrQuery >> m_strFriendId;
    ar >> m_nBorderWidth;
    SerializeColor(ar, m_colBorder);
    ar >> m_bIncludeDate;
    SerializeStyle(ar, m_Title);
    SerializeStyle(ar, m_Date);
    SerializeStyle(ar, m_Description);
    ar >> m_nReservedValue;
    // Everything above is read from files of any version; what follows depends on it.
    const int version = CBriselDoc::GetFileVersion(ar);
    // Each group is read only if the one before it was. A file of version 200 holds display
    // options and keys but no spacing, so padding and item spacing stay at 8.
    if (version >= kVersionDisplayOptions)
    {
        ar >> m_nSpeed >> m_strTarget >> m_nSortOrder >> m_strDateFormat >> m_nAnimation >> m_nAnimationDuration;
        if (version >= kVersionTwitterKeys)
        {
            ar >> m_strConsumerKey >> m_strConsumerSecret >> m_strAccessToken >> m_strAccessTokenSecret;
            if (version >= kVersionSpacing)
                ar >> m_nViewerPadding >> m_nItemSpacing;
        }
    }
    return ar.IsOk();
}

// Brings stored numbers back into the range the object can work with, after the base class has
// done the same for its own.
void CWebNewsViewer::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // Each entry is a field with its lowest and highest value. Counts and times start at 1, so a
    // stored maximum of 0 items becomes 1 and one of 500 becomes 99.
    storedgeometry::ClampEach({{m_nFillType, 0, 1},
                               {m_nBorderStyle, 0, 8},
                               {m_nBorderWidth, 0, 99},
                               {m_nDataSource, 0, 4},
                               {m_nMode, 0, 3},
                               {m_nMaxItems, 1, 99},
                               {m_nFetchMode, 0, 2},
                               {m_nPause, 1, 999},
                               {m_nSpeed, 1, 999},
                               {m_nSortOrder, 0, 1},
                               {m_nAnimation, 0, 5},
                               {m_nAnimationDuration, 1, 9999}});
}

// Builds a second viewer with the same rectangle, lets the base class copy its part and then
// copies the viewer's fields one by one. A field left out here would silently return to its
// default in the copy.
CBriselObject* CWebNewsViewer::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebNewsViewer(m_rect);
    CloneBaseMembers(clone);
    clone->m_arrHeadlines = m_arrHeadlines;
    clone->m_nDataSource = m_nDataSource;
    clone->m_nMode = m_nMode;
    clone->m_nPause = m_nPause;
    clone->m_nMaxItems = m_nMaxItems;
    clone->m_strUrl = m_strUrl;
    clone->m_nFetchMode = m_nFetchMode;
    clone->m_strTwitterAccount = m_strTwitterAccount;
    clone->m_strFlickrQuery = m_strFlickrQuery;
    clone->m_strFriendId = m_strFriendId;
    clone->m_nBorderWidth = m_nBorderWidth;
    clone->m_colBorder = m_colBorder;
    clone->m_bIncludeDate = m_bIncludeDate;
    clone->m_Title = m_Title;
    clone->m_Date = m_Date;
    clone->m_Description = m_Description;
    clone->m_nReservedValue = m_nReservedValue;
    clone->m_nSpeed = m_nSpeed;
    clone->m_strTarget = m_strTarget;
    clone->m_nSortOrder = m_nSortOrder;
    clone->m_strDateFormat = m_strDateFormat;
    clone->m_nAnimation = m_nAnimation;
    clone->m_nAnimationDuration = m_nAnimationDuration;
    // The keys go along with a copy, unlike in a template, where Serialize blanks them.
    clone->m_strConsumerKey = m_strConsumerKey;
    clone->m_strConsumerSecret = m_strConsumerSecret;
    clone->m_strAccessToken = m_strAccessToken;
    clone->m_strAccessTokenSecret = m_strAccessTokenSecret;
    clone->m_nViewerPadding = m_nViewerPadding;
    clone->m_nItemSpacing = m_nItemSpacing;
    // Without a document the clone is returned without being added to one.
    if (doc)
        doc->Add(item, clone);
    // Done after Add, and also when no document was given.
    CopyIdentityTo(clone);
    return clone;
}
