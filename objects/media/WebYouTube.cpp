// CWebYouTube: fields, record, copying, the player's address, the three
// published forms, the style rules, the lightbox script and the canvas.
#include "objects/media/WebYouTube.h"
#include "core/StoredGeometry.h"

#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/form/FieldSupport.h"
#include "objects/LightboxScript.h"
#include "objects/media/MediaHosts.h"
#include "objects/media/MediaPictures.h"
#include "objects/media/WebAudioVideo.h"

#include <wx/dc.h>

// Publishes a YouTube video in one of three forms: a preview link to the lightbox, an inline
// frame, or the Flash markup inherited from CWebFlash. GetYouTubeHtml chooses in that order, and
// the methods that ask for scripts follow the same choice. VideoId takes the id out of whatever
// address the user entered, and PlayerUrl builds a new address from it and the options. The record
// starts with the whole Flash record, whose file names are emptied after loading; the preview
// picture takes over as the object's asset.
wxIMPLEMENT_DYNAMIC_CLASS(CWebYouTube, CWebFlash);

using FieldSupport::Item;

namespace
{
const wxString kEnd = wxS("\r\n");

// Plain ASCII ranges, independent of the locale: a letter with an accent ends an id.
bool IsIdChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Collects id characters from the given position and stops at the first other one, so "abc?t=5"
// read from 0 gives "abc". A position at the end of the text gives an empty id.
wxString IdAt(const wxString& text, size_t from)
{
    wxString id;
    for (size_t i = from; i < text.length() && IsIdChar(text[i]); ++i)
        id += text[i];
    return id;
}

// The player parameters take colours with "0x" in front: the default bar colour 207, 207, 207
// becomes "0xcfcfcf".
wxString Colour(const wxColour& colour)
{
    wxString text = RGB2String(colour);
    text.Replace("#", "0x");
    return text.Lower();
}
} // namespace

CWebYouTube::CWebYouTube()
{
    CommonConstruct();
}

CWebYouTube::CWebYouTube(const wxRect& rect) : CWebFlash(rect)
{
    CommonConstruct();
}

CWebYouTube::~CWebYouTube() = default;

// Runs after CWebFlash's own CommonConstruct, called by the base constructor. The Flash fields set
// below therefore replace its values: SWFObject goes from off to on, and the window mode from
// "Transparent" to empty.
void CWebYouTube::CommonConstruct()
{
    m_bShowRelated = true;
    m_bShowBorder = false;
    m_bYouTubeLoop = false;
    m_bYouTubeAutoStart = true;
    m_bHighQuality = false;
    m_bAutoHide = false;
    m_bSupportHTML5 = true;
    m_bModestBranding = false;
    m_nProgressBar = 0;
    m_bFillWindow = false;
    m_bShowControls = true;
    m_strURL = wxS("https://www.youtube.com/watch?v=M7lc1UVf-VE");
    m_clrBorder = wxColour(177, 177, 177);
    m_clrControlBar = wxColour(207, 207, 207);
    // 0 is the light theme, 1 the dark one, and 2 uses the two colours above instead of a theme;
    // see PlayerUrl.
    m_nTheme = 1;
    m_strPlayerVersion = wxS("3");
    ResetLightbox();
    m_bUseSwfObject = true;
    m_bDisplayMenu = false;
    m_bAllowFullscreen = false;
    m_strWindowMode.clear();
    m_bHideMarginRows = false;
}

wxString CWebYouTube::GetName()
{
    return wxS("YouTube");
}

int CWebYouTube::GetImageIndex()
{
    return 19;
}

int CWebYouTube::GetAssetCount()
{
    // Replaces the movie and picture pair of the Flash object: here the preview picture alone
    // counts as an asset.
    return PreviewAssetCount();
}

wxString CWebYouTube::GetAssetFileName(int /*index*/)
{
    return m_strPreviewImage;
}

void CWebYouTube::SetAssetFileName(int /*index*/, wxString& file)
{
    SetPreviewAsset(*this, file);
}

void CWebYouTube::IncludeResource(wxArrayString& files)
{
    if (m_bLightbox)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

void CWebYouTube::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    // CWebFlash has no version of its own, so the call goes straight to CBriselObject. The two
    // player colours then follow a change of the colour scheme or palette like other colours.
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_clrBorder, oldColour, newColour, kind, 2);
    ReplaceColorHelper(m_clrControlBar, oldColour, newColour, kind, 2);
}

bool CWebYouTube::IncludeSwfObject()
{
    // Only the Flash form loads SWFObject.
    return !m_bLightbox && !m_bSupportHTML5 && CWebFlash::IncludeSwfObject();
}

bool CWebYouTube::IncludePopupScript(const wxString& text)
{
    return m_bLightbox && text == wxS("javascript:displaylightbox(");
}

bool CWebYouTube::Serialize(wxSerialize& ar)
{
    // The Flash fields come first in the record and have to be read even though two are emptied
    // below; skipping them would shift all that follows.
    if (!CWebFlash::Serialize(ar))
        return false;
    // The movie fields it shares with the Flash object name no file of a
    // video from the web: they are never copied, counted or published.
    if (!ar.IsStoring())
    {
        m_strFileName.clear();
        m_strAltImage.clear();
    }
    const int version = ar.IsStoring() ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);
    Item(ar, m_strURL);
    Item(ar, m_bShowRelated);
    Item(ar, m_bShowBorder);
    SerializeColor(ar, m_clrBorder);
    SerializeColor(ar, m_clrControlBar);
    Item(ar, m_bYouTubeLoop);
    Item(ar, m_bYouTubeAutoStart);
    Item(ar, m_bHighQuality);
    // Each block stands behind the version that brought it, and its order is fixed by existing
    // files. Fields a record does not have keep the values they had before loading.
    if (version >= 102)
    {
        Item(ar, m_bAutoHide);
        Item(ar, m_bSupportHTML5);
        Item(ar, m_nTheme);
        Item(ar, m_nProgressBar);
        Item(ar, m_strPlayerVersion);
        Item(ar, m_bModestBranding);
    }
    else if (!ar.IsStoring())
    {
        // A record this old has two colours but no theme. Theme 2 makes PlayerUrl send those
        // colours, and the empty player version leaves the "version" parameter out.
        m_nTheme = 2;
        m_strPlayerVersion.clear();
    }
    if (version >= 220)
    {
        SerializeLightbox(ar);
    }
    if (version >= 290)
    {
        Item(ar, m_bFillWindow);
        Item(ar, m_bShowControls);
    }
    if (!ar.IsStoring())
        m_bmpPreview = wxBitmap();
    return ar.IsOk();
}

void CWebYouTube::ClampStoredNumbers()
{
    CWebFlash::ClampStoredNumbers();
    ClampLightbox();
    // The limits match what PlayerUrl tells apart: two progress bar colours and three themes. A
    // stored theme of 7 becomes 2.
    storedgeometry::ClampEach({{m_nProgressBar, 0, 1}, {m_nTheme, 0, 2}});
}

void CWebYouTube::SerializeFileContents(wxSerialize& ar)
{
    // Does not call the Flash version, which would add entries for a movie and a picture this
    // object does not have.
    SerializePreviewFile(*this, ar);
}

CBriselObject* CWebYouTube::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebYouTube(m_rect);
    CloneBaseMembers(clone);
    // Covers the inherited settings; the lines below add those of this class, and CopyLightboxTo
    // the lightbox ones. A new field needs a line here, or clones lose it.
    CopyFlashFields(clone);
    clone->m_bShowRelated = m_bShowRelated;
    clone->m_bShowBorder = m_bShowBorder;
    clone->m_bYouTubeLoop = m_bYouTubeLoop;
    clone->m_bYouTubeAutoStart = m_bYouTubeAutoStart;
    clone->m_bHighQuality = m_bHighQuality;
    clone->m_bAutoHide = m_bAutoHide;
    clone->m_bSupportHTML5 = m_bSupportHTML5;
    clone->m_bModestBranding = m_bModestBranding;
    clone->m_nProgressBar = m_nProgressBar;
    clone->m_bFillWindow = m_bFillWindow;
    clone->m_bShowControls = m_bShowControls;
    clone->m_strURL = m_strURL;
    clone->m_clrBorder = m_clrBorder;
    clone->m_clrControlBar = m_clrControlBar;
    clone->m_nTheme = m_nTheme;
    clone->m_strPlayerVersion = m_strPlayerVersion;
    CopyLightboxTo(*clone);
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

wxString CWebYouTube::VideoId(const wxString& url)
{
    wxString text = url;
    text.Trim(true).Trim(false);
    const SMediaHosts& hosts = MediaHosts();
    // The watch form: the "v" parameter, wherever it stands.
    for (const char* key : {"?v=", "&v=", "&amp;v="})
    {
        // The sign before "v=" is part of the key, so that a parameter merely ending in "v" is not
        // taken. The "&amp;" key serves addresses copied out of HTML source.
        const int at = text.Find(key);
        if (at != wxNOT_FOUND)
            return IdAt(text, static_cast<size_t>(at) + strlen(key));
    }
    for (const wxString& marker :
         {wxString("/v/"), wxString("/embed/"), hosts.m_strYouTubeShort + "/", wxString("youtu.be/")})
    {
        const int at = text.Find(marker);
        if (at != wxNOT_FOUND)
            return IdAt(text, static_cast<size_t>(at) + marker.length());
    }
    // A bare id.
    return text.Find('/') == wxNOT_FOUND ? IdAt(text, 0) : wxString();
}

// Builds the address for the frame and lightbox with embed set, and for the Flash movie without
// it. The defaults end in "?rel=1&autoplay=1&version=3&autohide=0&theme=dark". The result is
// unescaped.
wxString CWebYouTube::PlayerUrl(bool embed) const
{
    const SMediaHosts& hosts = MediaHosts();
    // VideoId lets through just letters, digits, "-" and "_", so the id goes into the address
    // without encoding.
    const wxString id = VideoId(m_strURL);
    wxString url = hosts.m_strScheme + hosts.m_strYouTube + (embed ? wxS("/embed/") : wxS("/v/")) + id;
    // Written whether on or off, so the query has its "?" and whatever follows can join with "&".
    url << wxS("?rel=") << (m_bShowRelated ? wxS("1") : wxS("0"));
    // YouTube repeats a single video only when the playlist names that video too, hence the id a
    // second time.
    if (m_bYouTubeLoop)
        url << wxS("&loop=1&playlist=") << id;
    if (m_bShowBorder)
        url << wxS("&border=1");
    if (m_bYouTubeAutoStart)
        url << wxS("&autoplay=1");
    if (m_bModestBranding)
        url << wxS("&modestbranding=1");
    if (!m_bShowControls)
        url << wxS("&controls=0");
    if (!m_strPlayerVersion.empty())
        url << wxS("&version=") << URLEncode(m_strPlayerVersion);
    if (m_bHighQuality)
        url << wxS("&ap=%2526fmt%3D18");
    url << wxS("&autohide=") << (m_bAutoHide ? wxS("1") : wxS("0"));
    if (m_bAllowFullscreen)
        url << wxS("&fs=1");
    // Colours and theme exclude each other: theme 2 sends the border and control bar colours, the
    // others send a name.
    if (m_nTheme == 2)
        url << wxS("&color1=") << Colour(m_clrBorder) << wxS("&color2=") << Colour(m_clrControlBar);
    else
        url << wxS("&theme=") << (m_nTheme == 0 ? wxS("light") : wxS("dark"));
    if (m_nProgressBar != 0)
        url << wxS("&color=white");
    return url;
}

wxString CWebYouTube::GetYouTubeHtml(bool noCustom)
{
    const wxString id = ToSafeAttribute(m_strID);
    // The lightbox is tested first and wins over the HTML5 setting; the Flash form is left for
    // when both are off. IncludeSwfObject relies on this order.
    if (m_bLightbox)
    {
        return PreviewLink(id, wxS(" class=\"iframe\""), PlayerUrl(true));
    }
    if (m_bSupportHTML5)
    {
        wxString source = PlayerUrl(true);
        // Added here and not in PlayerUrl, since the Flash form hands the window mode to
        // FlashMarkup through GetFlashHtml.
        if (!m_strWindowMode.empty())
            source << wxS("&wmode=") << URLEncode(m_strWindowMode);
        wxString html = wxS("<iframe id=\"") + id + wxS("\" src=\"") + ToSafeAttribute(source) + wxS("\"");
        if (!UseHTML5())
            html << wxS(" frameborder=\"0\"");
        if (m_bAllowFullscreen)
            html << wxS(" allowfullscreen");
        html << wxS("></iframe>") << kEnd;
        return html;
    }
    // The base class writes the movie markup, with the player address in place of a published
    // file.
    return GetFlashHtml(PlayerUrl(false), noCustom);
}

void CWebYouTube::WriteHTMLCode(CPageBuffer& out, bool noCustom)
{
    out.Append(GetYouTubeHtml(noCustom));
}

wxString CWebYouTube::GetCSS()
{
    return HostedVideoCss(*this, m_bFillWindow);
}

wxString CWebYouTube::GetDocumentReadyScript()
{
    if (!m_bLightbox)
        return wxString();
    wxString script;
    // Opens the lightbox from a click handler. The backslashes are halved twice, by C++ and by the
    // JavaScript string, so the expression becomes "watch\?v=" with a literal question mark. An
    // address without that text passes unchanged.
    script << wxS("   $('#") << EscapeJSString(m_strID) << wxS("').click(function()\r\n") << wxS("   {\r\n")
           << wxS("      $.fancybox(\r\n") << wxS("      {\r\n") << wxS("         'padding' : 0,\r\n")
           << wxS("         'autoScale' : false,\r\n") << wxS("         'transitionIn' : 'none',\r\n")
           << wxS("         'transitionOut' : 'none',\r\n") << wxS("         'title' : this.title,\r\n")
           << wxS("         'width' : ") << ToString(m_nLightboxWidth) << wxS(",\r\n") << wxS("         'height' : ")
           << ToString(m_nLightboxHeight) << wxS(",\r\n")
           << wxS("         'href' : this.href.replace(new RegExp(\"watch\\\\?v=\", \"i\"), 'v/'),\r\n")
           << wxS("         'type' : 'iframe',\r\n");
    // The user's lines follow the built-in ones, so that an equal name given here takes effect.
    if (!m_strLightboxSettings.empty())
        script << LightboxOptionLines(m_strLightboxSettings);
    TrimOptionsEnd(script);
    // Returning false from a jQuery handler stops the browser from following the link, which would
    // leave the page.
    script << wxS("\r\n") << wxS("      });\r\n") << wxS("      return false;\r\n") << wxS("   });\r\n");
    return script;
}

bool CWebYouTube::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // Publishes the preview picture alone; the inherited movie and picture fields are left out.
    PublishPreview(*this, folder, onlyModified);
    return true;
}

void CWebYouTube::FreeMemory()
{
    // The preview picture is read again when next drawn; the logo is made
    // again from the program's own pictures.
    m_bmpPreview = wxBitmap();
    CWebFlash::FreeMemory();
}

void CWebYouTube::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    NormalizeRect(r);
    r.x += GetMarginLeft();
    r.y += GetMarginTop();
    r.width -= GetMarginLeft() + GetMarginRight();
    r.height -= GetMarginTop() + GetMarginBottom();
    if (r.width <= 0 || r.height <= 0)
        return;
    if (DrawPreview(*this, dc, r))
        return;
    dc->SetPen(*wxTRANSPARENT_PEN);
    if (m_bShowBorder)
    {
        // The border is a filled box with a smaller black one painted over it, 10 pixels in on
        // each side: 100 by 80 leaves 80 by 60.
        dc->SetBrush(wxBrush(m_clrBorder));
        dc->DrawRectangle(r);
        r.Deflate(10);
    }
    // A box 20 pixels wide or less has no inside left after the border, so the black part is
    // skipped.
    if (r.width > 0 && r.height > 0)
    {
        dc->SetBrush(*wxBLACK_BRUSH);
        dc->DrawRectangle(r);
    }
    if (!m_pLogoBitmap)
    {
        m_pLogoBitmap = new wxBitmap(MediaTypePicture(HTML5Video));
        m_nLogoWidth = m_pLogoBitmap->GetWidth();
        m_nLogoHeight = m_pLogoBitmap->GetHeight();
    }
    DrawLogo(dc, false);
}
