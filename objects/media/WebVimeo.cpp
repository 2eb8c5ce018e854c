// CWebVimeo: fields, record, copying, the player's address, the frame and
// the lightbox link, the style rules, the lightbox script and the canvas.
#include "objects/media/WebVimeo.h"

#include "core/ColorHelpers.h"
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

// Turns a Vimeo video id and a set of player options into an inline frame or, with the lightbox
// on, a preview picture linked to the player. PlayerUrl builds the address for both forms, and
// WriteHTMLCode picks between them. The lightbox flag also decides whether jQuery, the popup
// script and the ready script are asked for, so these methods must test it alike. Preview picture,
// lightbox fields and their record come from CVideoLightbox, and the canvas shows that picture or
// a coloured box with a logo.
wxIMPLEMENT_DYNAMIC_CLASS(CWebVimeo, CBriselObject);

using FieldSupport::Item;

namespace
{
const wxString kEnd = wxS("\r\n");

// For options that are sent both when on and when off, unlike autoplay and loop, which PlayerUrl
// leaves out when off.
wxString Flag(bool value)
{
    return value ? wxS("1") : wxS("0");
}

} // namespace

CWebVimeo::CWebVimeo()
{
    CommonConstruct();
}

CWebVimeo::CWebVimeo(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebVimeo::~CWebVimeo() = default;

// Run by both constructors, so that an object has usable values before Serialize, which leaves
// fields newer than the record untouched.
void CWebVimeo::CommonConstruct()
{
    m_bLoop = false;
    m_bAutoStart = true;
    m_bAllowFullscreen = false;
    m_strVideoID = wxS("76979871");
    m_bAutoPause = true;
    m_bBadge = true;
    m_bByline = true;
    m_clrColor = wxColour(0, 173, 239);
    m_bPortrait = true;
    m_bTitle = true;
    ResetLightbox();
    m_bFillWindow = false;
    m_nHorizontalAlign = 1;
    m_bHideMarginRows = false;
    m_nLogoWidth = m_nLogoHeight = 32;
}

wxString CWebVimeo::GetName()
{
    return wxS("Vimeo");
}

int CWebVimeo::GetImageIndex()
{
    return 76;
}

int CWebVimeo::GetAssetCount()
{
    return PreviewAssetCount();
}

wxString CWebVimeo::GetAssetFileName(int /*index*/)
{
    // The preview picture is the one file this object names, so the index is not needed.
    return m_strPreviewImage;
}

void CWebVimeo::SetAssetFileName(int /*index*/, wxString& file)
{
    SetPreviewAsset(*this, file);
}

void CWebVimeo::IncludeResource(wxArrayString& files)
{
    // The script from GetDocumentReadyScript uses jQuery, and is written under the same condition.
    // AddIfUnique keeps several videos on a page from listing the library twice.
    if (m_bLightbox)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

void CWebVimeo::ReplaceColor(wxColour oldColour, wxColour newColour, int kind)
{
    CBriselObject::ReplaceColor(oldColour, newColour, kind);
    ReplaceColorHelper(m_clrColor, oldColour, newColour, kind, 5);
}

bool CWebVimeo::IncludePopupScript(const wxString& text)
{
    // The text has to match exactly; with the lightbox off the answer is false whatever is asked.
    return m_bLightbox && text == wxS("javascript:displaylightbox(");
}

bool CWebVimeo::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    // Storing follows the current format, loading the version of the file being read. The order of
    // the items below is the record's format and cannot be changed for existing files.
    const int version = ar.IsStoring() ? CBriselDoc::CurrentFileVersion : CBriselDoc::GetFileVersion(ar);
    Item(ar, m_bAutoStart);
    Item(ar, m_bLoop);
    Item(ar, m_bAllowFullscreen);
    Item(ar, m_strVideoID);
    Item(ar, m_bAutoPause);
    Item(ar, m_bBadge);
    Item(ar, m_bByline);
    Item(ar, m_bPortrait);
    Item(ar, m_bTitle);
    SerializeColor(ar, m_clrColor);
    // Records before 220 have no lightbox fields and those before 290 no fill flag. A version 250
    // record therefore reads the lightbox but keeps the fill flag from the constructor, which is
    // off.
    if (version >= 220)
    {
        SerializeLightbox(ar);
    }
    if (version >= 290)
        Item(ar, m_bFillWindow);
    // Loading may have changed the picture's name, so a bitmap held from before is dropped and
    // read afresh when drawn.
    if (!ar.IsStoring())
        m_bmpPreview = wxBitmap();
    return ar.IsOk();
}

// Brings numbers from a record into range; the base class sees to its own, and ClampLightbox to
// those of the lightbox.
void CWebVimeo::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    ClampLightbox();
}

void CWebVimeo::SerializeFileContents(wxSerialize& ar)
{
    SerializePreviewFile(*this, ar);
}

CBriselObject* CWebVimeo::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    // Each setting is copied by hand: a new field missing from this list would keep its default in
    // the clone. The preview bitmap is not among the fields copied here.
    auto* clone = new CWebVimeo(m_rect);
    CloneBaseMembers(clone);
    clone->m_bLoop = m_bLoop;
    clone->m_bAutoStart = m_bAutoStart;
    clone->m_bAllowFullscreen = m_bAllowFullscreen;
    clone->m_strVideoID = m_strVideoID;
    clone->m_bAutoPause = m_bAutoPause;
    clone->m_bBadge = m_bBadge;
    clone->m_bByline = m_bByline;
    clone->m_clrColor = m_clrColor;
    clone->m_bPortrait = m_bPortrait;
    clone->m_bTitle = m_bTitle;
    CopyLightboxTo(*clone);
    clone->m_bFillWindow = m_bFillWindow;
    if (doc)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

// Builds the address unescaped; callers escape it for the place they put it. The defaults give the
// query "?autopause=1&autoplay=1&badge=1&byline=1&color=00adef&portrait=1&title=1".
wxString CWebVimeo::PlayerUrl() const
{
    const SMediaHosts& hosts = MediaHosts();
    wxString id = m_strVideoID;
    // Blanks left around a pasted id would otherwise be encoded into the path.
    id.Trim(true).Trim(false);
    wxString colour = RGB2String(m_clrColor);
    // The number sign would start the fragment of the address and cut off the options after it.
    colour.Replace("#", "");
    wxString url = hosts.m_strScheme + hosts.m_strVimeoPlayer + wxS("/video/") + URLEncode(id);
    // This option is written in both states, so the query always begins here and the later ones
    // can join with "&".
    url << wxS("?autopause=") << Flag(m_bAutoPause);
    if (m_bAutoStart)
        url << wxS("&autoplay=1");
    url << wxS("&badge=") << Flag(m_bBadge) << wxS("&byline=") << Flag(m_bByline) << wxS("&color=")
        << colour.Lower();
    if (m_bLoop)
        url << wxS("&loop=1");
    url << wxS("&portrait=") << Flag(m_bPortrait) << wxS("&title=") << Flag(m_bTitle);
    return url;
}

void CWebVimeo::WriteHTMLCode(CPageBuffer& out, bool /*noCustom*/)
{
    const wxString id = ToSafeAttribute(m_strID);
    wxString html;
    if (m_bLightbox)
    {
        // The address has its query already: the frame marker joins it.
        html << PreviewLink(id, wxString(), PlayerUrl() + wxS("&iframe"));
    }
    else
    {
        // The address contains "&" signs and goes into a quoted attribute, hence the escaping.
        html << wxS("<iframe id=\"") << id << wxS("\" src=\"") << ToSafeAttribute(PlayerUrl()) << wxS("\"");
        // HTML5 dropped the frameborder attribute, so only older page types get it.
        if (!UseHTML5())
            html << wxS(" frameborder=\"0\"");
        if (m_bAllowFullscreen)
            html << wxS(" allowfullscreen");
        html << wxS("></iframe>") << kEnd;
    }
    out.Append(html);
}

wxString CWebVimeo::GetCSS()
{
    return HostedVideoCss(*this, m_bFillWindow);
}

wxString CWebVimeo::GetDocumentReadyScript()
{
    if (!m_bLightbox)
        return wxString();
    // Builds one option object for the fancybox call. The user's settings come after the built-in
    // lines; in a JavaScript object the later of two equal names wins.
    wxString script;
    script << wxS("   $('#") << EscapeJSString(m_strID) << wxS("').fancybox(\r\n") << wxS("   {\r\n")
           << wxS("      'padding' : 0,\r\n") << wxS("      'autoScale' : false,\r\n")
           << wxS("      'transitionIn' : 'none',\r\n") << wxS("      'transitionOut' : 'none',\r\n")
           << wxS("      'title' : this.title,\r\n") << wxS("      'width' : ") << ToString(m_nLightboxWidth)
           << wxS(",\r\n") << wxS("      'height' : ") << ToString(m_nLightboxHeight) << wxS(",\r\n")
           << wxS("      'type' : 'iframe',\r\n");
    if (!m_strLightboxSettings.empty())
        script << LightboxOptionLines(m_strLightboxSettings);
    // The option lines end with a comma and a line break. That end is trimmed, so that no comma
    // stands before the closing brace.
    TrimOptionsEnd(script);
    script << wxS("\r\n") << wxS("   });\r\n");
    return script;
}

bool CWebVimeo::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    PublishPreview(*this, folder, onlyModified);
    return true;
}

void CWebVimeo::FreeMemory()
{
    // The preview picture is read again when next drawn; the logo is made
    // again from the program's own pictures.
    m_bmpPreview = wxBitmap();
    CBriselObject::FreeMemory();
}

void CWebVimeo::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    NormalizeRect(r);
    // The margins are taken off the box: 400 by 300 at the origin with margins of 10 leaves 380 by
    // 280 at 10, 10. Margins that use up the box leave nothing to draw.
    r.x += GetMarginLeft();
    r.y += GetMarginTop();
    r.width -= GetMarginLeft() + GetMarginRight();
    r.height -= GetMarginTop() + GetMarginBottom();
    if (r.width <= 0 || r.height <= 0)
        return;
    // A preview picture that could be drawn replaces the coloured box and logo.
    if (DrawPreview(*this, dc, r))
        return;
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(wxColour(26, 183, 234)));
    dc->DrawRectangle(r);
    if (!m_pLogoBitmap)
    {
        m_pLogoBitmap = new wxBitmap(MediaTypePicture(HTML5Video));
        m_nLogoWidth = m_pLogoBitmap->GetWidth();
        m_nLogoHeight = m_pLogoBitmap->GetHeight();
    }
    // DrawLogo is not given a rectangle, so m_rect holds the inner box during the call. It must be
    // put back before returning, or each painting would shrink the object by its margins.
    const wxRect saved = m_rect;
    m_rect = r;
    DrawLogo(dc, false);
    m_rect = saved;
}
