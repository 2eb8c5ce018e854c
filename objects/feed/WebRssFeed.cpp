// CWebRssFeed: its fields and their defaults, the record, copying, the
// icon on the canvas and its size rule, and the page code.
#include "objects/feed/WebRssFeed.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/feed/FeedIcons.h"
#include "objects/feed/FeedWriter.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

// The run-time class information lets wxDynamicCast recognise the object, which the feed naming in
// FeedWriter.cpp relies on.
wxIMPLEMENT_DYNAMIC_CLASS(CWebRssFeed, CBriselObject);

CWebRssFeed::CWebRssFeed()
{
    CommonConstruct();
}

CWebRssFeed::CWebRssFeed(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebRssFeed::~CWebRssFeed() = default;

// Shared by both constructors. The logo kind must be set before LoadLogos runs, because that call
// reads it, and the box may grow here already to hold the default icon.
void CWebRssFeed::CommonConstruct()
{
    m_strTitle = _("RSS Feed");
    m_strFileName = wxS("rss.xml");
    m_bIncludeDate = false;
    m_strLink = wxS("http://www.example.com/");
    m_nLogo = LogoDefault;
    m_nTtl = 0;
    m_strEncoding = wxS("UTF-8");
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
    LoadLogos();
    m_bHideOpacityRow = true;
}

wxString CWebRssFeed::GetName()
{
    return wxS("RssFeed");
}

int CWebRssFeed::GetImageIndex()
{
    return 32;
}

bool CWebRssFeed::UseDIV()
{
    return false;
}

bool CWebRssFeed::HasAnimations()
{
    return false;
}

void CWebRssFeed::FreeMemory()
{
}

// ---- Icon and canvas -------------------------------------------------------

void CWebRssFeed::LoadLogos()
{
    // The built-in values of m_nLogo are passed on as the kind for GetFeedIcon. The old bitmap is
    // deleted before a new one is made, so the pointer must be null or hold a bitmap of this
    // object's own. The size goes back to 0 first, so that an invalid icon sets no minimum for the
    // box.
    if (m_nLogo >= LogoDefault && m_nLogo <= Logo32)
    {
        delete m_pLogoBitmap;
        m_pLogoBitmap = nullptr;
        m_nLogoWidth = m_nLogoHeight = 0;
        const wxImage icon = GetFeedIcon(m_nLogo);
        if (icon.IsOk())
        {
            m_pLogoBitmap = new wxBitmap(icon);
            m_nLogoWidth = icon.GetWidth();
            m_nLogoHeight = icon.GetHeight();
        }
    }
    else if (!m_strLogoImage.empty() && !IsURL(m_strLogoImage) && wxFileName::FileExists(m_strLogoImage))
    {
        wxLogNull quiet;
        wxImage picture;
        // Only a picture that loads replaces the present one; after a failure m_imgCustomLogo
        // keeps what it held.
        if (picture.LoadFile(m_strLogoImage, wxBITMAP_TYPE_ANY) && picture.IsOk())
            m_imgCustomLogo = picture;
    }
    // Moving the box to where it already is applies the size rule to the new logo.
    MoveTo(m_rect, m_pView);
}

void CWebRssFeed::MoveTo(const wxRect& rect, CBriselView* view)
{
    // The logo's size is a minimum, not a fixed size: with the 36 x 14 icon a box of 10 x 10 grows
    // to 36 x 14, while one of 100 x 100 stays. The box never shrinks here, also not after a
    // change to a smaller logo. A custom logo that is not loaded, such as one named by a URL, sets
    // no minimum.
    wxRect sized = rect;
    if (m_nLogo > Logo32)
    {
        if (m_imgCustomLogo.IsOk())
        {
            sized.width = std::max(sized.width, m_imgCustomLogo.GetWidth());
            sized.height = std::max(sized.height, m_imgCustomLogo.GetHeight());
        }
    }
    else
    {
        sized.width = std::max(sized.width, m_nLogoWidth);
        sized.height = std::max(sized.height, m_nLogoHeight);
    }
    CBriselObject::MoveTo(sized, view);
}

void CWebRssFeed::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // Works on a copy, so drawing does not change the stored box.
    wxRect rect = m_rect;
    NormalizeRect(rect);
    if (m_nLogo > Logo32)
    {
        // The custom logo is kept as an image and converted at each drawing; the built-in one is
        // kept as a bitmap.
        if (m_imgCustomLogo.IsOk())
            dc->DrawBitmap(wxBitmap(m_imgCustomLogo), rect.x, rect.y, false);
        return;
    }
    if (m_pLogoBitmap && m_pLogoBitmap->IsOk())
        dc->DrawBitmap(*m_pLogoBitmap, rect.x, rect.y, true);
}

// ---- Links and files ---------------------------------------------------------

int CWebRssFeed::GetURLCount()
{
    // One link for each headline; the channel's own m_strLink is not among them.
    return static_cast<int>(m_arrHeadlines.GetCount());
}

wxString CWebRssFeed::GetURL(int index)
{
    if (index < 0 || index >= GetURLCount())
        return wxString();
    return m_arrHeadlines[index].m_strLink;
}

void CWebRssFeed::SetURL(int index, wxString& url)
{
    if (index < 0 || index >= GetURLCount())
        return;
    m_arrHeadlines[index].m_strLink = url;
}

namespace
{
// The files the feed publishes, as references to the fields naming them:
// the channel image, the custom icon (a local one), each enclosure.
std::vector<wxString*> AssetFields(CWebRssFeed& feed)
{
    // The list is built anew for each call and leaves out empty fields, so an index holds only
    // until a field is filled or emptied. With no channel image, a local icon and an enclosure on
    // the second headline alone, the icon is 0 and the enclosure 1. The pointers lead into the
    // feed and its headline array and must not be kept once the array changes.
    std::vector<wxString*> fields;
    if (!feed.m_strImage.empty())
        fields.push_back(&feed.m_strImage);
    if (!feed.m_strLogoImage.empty() && !IsURL(feed.m_strLogoImage))
        fields.push_back(&feed.m_strLogoImage);
    for (size_t i = 0; i < feed.m_arrHeadlines.GetCount(); ++i)
        if (!feed.m_arrHeadlines[i].m_strEnclosure.empty())
            fields.push_back(&feed.m_arrHeadlines[i].m_strEnclosure);
    return fields;
}
} // namespace

int CWebRssFeed::GetAssetCount()
{
    return static_cast<int>(AssetFields(*this).size());
}

wxString CWebRssFeed::GetAssetFileName(int index)
{
    const std::vector<wxString*> fields = AssetFields(*this);
    if (index < 0 || index >= static_cast<int>(fields.size()))
        return wxString();
    return *fields[index];
}

void CWebRssFeed::SetAssetFileName(int index, wxString& file)
{
    const std::vector<wxString*> fields = AssetFields(*this);
    if (index >= 0 && index < static_cast<int>(fields.size()))
    {
        const bool logo = fields[index] == &m_strLogoImage;
        *fields[index] = file;
        // A new icon file needs loading at once, since both the drawing and the smallest box size
        // depend on it.
        if (logo)
            LoadLogos();
    }
    SetModifiedAssets(true);
}

void CWebRssFeed::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // Covers the texts of the headlines only; the channel's title and description and all links
    // stay as they are.
    for (size_t i = 0; i < m_arrHeadlines.GetCount(); ++i)
    {
        ReplaceWithOptions(m_arrHeadlines[i].m_strTitle, find, replace, wholeWord, matchCase);
        ReplaceWithOptions(m_arrHeadlines[i].m_strDescription, find, replace, wholeWord, matchCase);
    }
}

// ---- Record ------------------------------------------------------------------

bool CWebRssFeed::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // The headlines come straight after the base record, ahead of the feed's own fields. Fields
    // have no names in the stream, so the writing and reading branches below must keep the same
    // order, with m_strImage between m_strManagingEditor and m_strWebMaster.
    m_arrHeadlines.SerializeRecords(ar, CHeadLine::MinStoredBytes);
    if (ar.IsStoring())
    {
        ar << m_strTitle << m_strFileName << m_bIncludeDate << m_strLink << m_strDescription << m_nLogo
           << m_strLanguage << m_strCategory << m_strCopyright << m_strManagingEditor;
        CBriselDoc::SerializeProjectFileName(ar, m_strImage);
        ar << m_strWebMaster << m_nTtl << m_strEncoding << m_strLogoImage;
        return ar.IsOk();
    }
    ar >> m_strTitle >> m_strFileName >> m_bIncludeDate >> m_strLink >> m_strDescription >> m_nLogo >>
        m_strLanguage >> m_strCategory >> m_strCopyright >> m_strManagingEditor;
    CBriselDoc::SerializeProjectFileName(ar, m_strImage);
    ar >> m_strWebMaster >> m_nTtl >> m_strEncoding >> m_strLogoImage;
    // The character set goes into the feed's XML declaration: a name the
    // program does not offer is refused, as if the record had named the
    // default.
    m_strRefusedEncoding.clear();
    if (!IsOfferedFeedEncoding(m_strEncoding))
    {
        // The refused name is kept beside the replacement, and Clone hands it on.
        m_strRefusedEncoding = m_strEncoding;
        m_strEncoding = wxS("UTF-8");
    }
    // LoadLogos leaves the old picture in place when the file is missing or cannot be read, so it
    // has to go first; otherwise the logo from before the reading would still show.
    m_imgCustomLogo.Destroy();
    LoadLogos();
    return ar.IsOk();
}

void CWebRssFeed::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // A stored m_nTtl of 12000 becomes 9999 and a negative one 0.
    storedgeometry::ClampEach({{m_nLogo, 0, 4}, {m_nTtl, 0, 9999}});
}

// A template carries the channel image and a local custom icon.
void CWebRssFeed::SerializeFileContents(wxSerialize& ar)
{
    // An object that belongs to no document yet takes it from the archive, whose user data must
    // then be a CBriselDoc.
    if (!m_pDoc)
        m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!m_pDoc)
        return;
    for (wxString* file : {&m_strImage, &m_strLogoImage})
    {
        if (ar.IsStoring())
        {
            // A URL has no local file to carry, but its place is still filled with an empty name,
            // so that reading finds two entries in the same order.
            m_pDoc->StoreFile(ar, IsURL(*file) ? wxString() : *file);
            continue;
        }
        const wxString path = m_pDoc->LoadFile(ar);
        // An empty path means that no file came with this entry; the name from the record, perhaps
        // a URL, then stays.
        if (!path.empty())
            *file = path;
        if (!ar.IsOk())
            break;
    }
    // Waits until both names are final, because the icon may now lie at a new path.
    if (!ar.IsStoring())
        LoadLogos();
}

CBriselObject* CWebRssFeed::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebRssFeed(m_rect);
    CloneBaseMembers(clone);
    clone->m_strTitle = m_strTitle;
    clone->m_strFileName = m_strFileName;
    clone->m_bIncludeDate = m_bIncludeDate;
    clone->m_strLink = m_strLink;
    clone->m_strDescription = m_strDescription;
    clone->m_nLogo = m_nLogo;
    clone->m_strLanguage = m_strLanguage;
    clone->m_strCategory = m_strCategory;
    clone->m_strCopyright = m_strCopyright;
    clone->m_strManagingEditor = m_strManagingEditor;
    clone->m_strImage = m_strImage;
    clone->m_strWebMaster = m_strWebMaster;
    clone->m_nTtl = m_nTtl;
    clone->m_arrHeadlines = m_arrHeadlines;
    clone->m_strEncoding = m_strEncoding;
    clone->m_strRefusedEncoding = m_strRefusedEncoding;
    clone->m_strLogoImage = m_strLogoImage;
    // The clone makes its own bitmap from the copied logo fields. Copying the pointer instead
    // would let two objects delete the same bitmap. It must come after m_nLogo and m_strLogoImage
    // are set.
    clone->LoadLogos();
    // Without a document the clone is returned without being added anywhere.
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// ---- Page code -----------------------------------------------------------------

wxString CWebRssFeed::GetFeedFileName()
{
    // m_strFileName is only the wanted name. The page code has to use this one, which may carry a
    // number such as "rss_2.xml", and it is worked out afresh at each call.
    return DecideFeedFileName(m_pDoc, m_pPageItem, this);
}

wxString CWebRssFeed::GetIconAddress() const
{
    if (m_nLogo >= LogoDefault && m_nLogo <= Logo32)
    {
        // The folder is asked for with a made-up PNG name; the real name follows from the logo
        // kind. With the folder "images", the 16 pixel badge gives "images/rss16.png".
        const wxString folder = CBriselApp::GetPublishSubFolder(wxS("x.png"));
        return EncodeURLPath((folder.empty() ? wxString() : folder + wxS("/")) + GetFeedIconFileName(m_nLogo));
    }
    if (IsURL(m_strLogoImage))
        return EncodeURL(m_strLogoImage);
    // A local icon is addressed by its bare file name in the publish folder, since its path on
    // this computer means nothing on the server.
    const wxString folder = CBriselApp::GetPublishSubFolder(StripFileName(m_strLogoImage));
    return (folder.empty() ? wxString() : EncodeURLPath(folder) + wxS("/")) + URLEncode(StripFileName(m_strLogoImage));
}

wxString CWebRssFeed::GetHeaderHTML()
{
    // Browsers and feed readers discover a page's feed through this link. The name is
    // percent-encoded for the address first and then escaped for the attribute.
    return wxS("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"") + ToSafeAttribute(m_strTitle) +
           wxS("\" href=\"./") + ToSafeAttribute(EncodeURLPath(GetFeedFileName())) + wxS("\">\r\n");
}

wxString CWebRssFeed::GetCSS()
{
    wxString css;
    // The id is escaped for CSS here, unlike in the HTML. The animation belongs inside the braces,
    // while the transition text follows the closing one.
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << wxS("\r\n") << wxS("{\r\n") << wxS("   border-width: 0;\r\n")
        << GetAnimationCSS() << wxS("}\r\n") << GetTransitionCSS(false);
    return css;
}

// With bare set, the user's own additions are left out: the HTML before and after, the extra
// attributes and the custom style. The id sits on the image, so the rule from GetCSS applies to it
// and not to the link, while m_strInsideTag goes into the link's tag. Position and stacking order
// are written as $...$ marks, not as numbers.
void CWebRssFeed::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<a href=\"./") << ToSafeAttribute(EncodeURLPath(GetFeedFileName())) << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS("><img id=\"") << ToSafeAttribute(m_strID) << wxS("\" src=\"") << ToSafeAttribute(GetIconAddress())
         << wxS("\" alt=\"") << ToSafeAttribute(m_strTitle) << wxS("\" style=\"")
         << wxS("position:absolute;left:$LEFT$px;top:$TOP$px;z-index:$Z_INDEX$;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\"></a>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}
