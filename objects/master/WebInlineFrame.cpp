// CWebInlineFrame: record, copy, canvas look and published output.
#include "objects/master/WebInlineFrame.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "objects/LightboxScript.h"

#include <wx/dc.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebInlineFrame, CBriselObject);

namespace
{
// One template serves both directions, so Serialize names each field once and the order of writing
// and reading cannot drift apart.
template <typename T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

// A border style of 0 is a solid border.
int FrameBorderStyle(int style)
{
    // Styles above StyleOutset become solid too. Draw and GetCSS both ask here, so the canvas and
    // the style sheet agree on the border.
    return style <= 0 || style > CBorder::StyleOutset ? CBorder::StyleSolid : style;
}

// Works on a copy with leading white space taken off and compares without regard to case: "
// JavaScript:x" is trimmed to "JavaScript:x", whose first 11 characters match.
bool IsScriptAddress(const wxString& url)
{
    wxString trimmed = url;
    trimmed.Trim(false);
    return trimmed.Left(11).IsSameAs(wxS("javascript:"), false) ||
           trimmed.Left(9).IsSameAs(wxS("vbscript:"), false);
}
} // namespace

CWebInlineFrame::CWebInlineFrame()
{
    SetUp();
}

CWebInlineFrame::CWebInlineFrame(const wxRect& rect) : CBriselObject(rect)
{
    SetUp();
}

// Both constructors come through here. These fields belong to the base class, so the header cannot
// give them defaults as it does for the frame's own fields.
void CWebInlineFrame::SetUp()
{
    m_nBorderStyle = CBorder::StyleSolid;
    m_nBorderWidth = 1;
    m_colBorder = wxColour(192, 192, 192);
    m_nHorizontalAlign = 0;
    m_nVerticalAlign = 0;
}

wxString CWebInlineFrame::GetName()
{
    return wxS("InlineFrame");
}

int CWebInlineFrame::GetImageIndex()
{
    return 17;
}

int CWebInlineFrame::GetAssetCount()
{
    // The count follows the preview name, not the lightbox switch: a name kept while the lightbox
    // is off is still reported, although CopyObjectSpecificFiles publishes it only with the
    // lightbox on.
    return m_strPreviewImage.empty() ? 0 : 1;
}

wxString CWebInlineFrame::GetAssetFileName(int /*index*/)
{
    return m_strPreviewImage;
}

void CWebInlineFrame::SetAssetFileName(int /*index*/, wxString& file)
{
    m_strPreviewImage = file;
    m_bAssetsModified = true;
}

int CWebInlineFrame::GetURLCount()
{
    return 1;
}

wxString CWebInlineFrame::GetURL(int /*index*/)
{
    return m_strURL;
}

void CWebInlineFrame::SetURL(int /*index*/, wxString& url)
{
    m_strURL = url;
}

void CWebInlineFrame::IncludeResource(wxArrayString& files)
{
    // The script from GetDocumentReadyScript calls $, so jQuery is asked for exactly when that
    // script is written.
    if (m_bLightbox)
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

bool CWebInlineFrame::IncludePopupScript(const wxString& text)
{
    // The text must match as a whole; a longer or shorter one gives false even with the lightbox
    // on.
    return m_bLightbox && text == wxS("javascript:displaylightbox(");
}

bool CWebInlineFrame::UseDIV()
{
    return m_bLightbox;
}

void CWebInlineFrame::FreeMemory()
{
    // Only the loaded bitmap goes, not the file name, so the next Draw with the lightbox on loads
    // it again.
    m_bmpPreview = wxBitmap();
    CBriselObject::FreeMemory();
}

bool CWebInlineFrame::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    // The order of these calls is the file format. A field added or moved in the middle would
    // shift the reading of everything after it in existing projects.
    Item(ar, m_strFrameName);
    Item(ar, m_strURL);
    Item(ar, m_nScrollbars);
    Item(ar, m_strAltText);
    Item(ar, m_nBorderWidth);
    SerializeColor(ar, m_colBorder);
    // The preview and lightbox came with file version 220.
    if (storing || CBriselDoc::GetFileVersion(ar) >= 220)
    {
        // For an older file reading stops after the border colour, and a newly made object keeps
        // the header's defaults: lightbox off, 640 by 385.
        Item(ar, m_strPreviewImage);
        Item(ar, m_bLightbox);
        Item(ar, m_strLightboxTitle);
        Item(ar, m_nLightboxWidth);
        Item(ar, m_nLightboxHeight);
        Item(ar, m_strLightboxSettings);
    }
    // The preview name may have changed with the record. Draw loads only when it holds no valid
    // bitmap, so a kept one would go on showing the earlier picture.
    if (!storing)
        m_bmpPreview = wxBitmap();
    return ar.IsOk();
}

void CWebInlineFrame::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    // The border style may stay 0 here, since FrameBorderStyle turns that into solid at each use.
    storedgeometry::ClampEach({{m_nBorderStyle, 0, 8},
                               {m_nBorderWidth, 0, 99},
                               {m_nScrollbars, 0, 2},
                               {m_nLightboxWidth, 0, 9999},
                               {m_nLightboxHeight, 0, 9999}});
}

// ---- Canvas ----------------------------------------------------------------------------

void CWebInlineFrame::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect box = m_rect;
    // Done on a copy: a rectangle with a negative width or height is drawn properly without
    // changing the stored one.
    NormalizeRect(box);
    DeflateRect(box, m_nPaddingLeft, m_nPaddingTop, m_nPaddingRight, m_nPaddingBottom);
    DrawBoxShadow(dc, false);

    dc->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc->SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc->SetPen(*wxTRANSPARENT_PEN);
    if (box.width > 0 && box.height > 0)
        dc->DrawRectangle(box);

    wxRect inner = box;
    const int border = GetBorderWidth();
    if (border > 0)
    {
        CBorder frame;
        frame.SetWidth(border);
        frame.SetColor(GetBorderColor());
        frame.SetStyle(FrameBorderStyle(GetBorderStyle()));
        frame.Draw(dc, box);
        // A box 100 wide with a border of 2 leaves 100 - 4 - 1 = 95, starting 2 to the right. A
        // border too thick for the box gives a size of zero or less, which the next test catches.
        inner = wxRect(box.x + border, box.y + border, box.width - 2 * border - 1, box.height - 2 * border - 1);
    }
    if (inner.width <= 0 || inner.height <= 0)
        return;

    if (m_bLightbox)
    {
        // Loaded at the first paint that needs it and then kept. While no valid bitmap is held,
        // each paint tries again and the label is drawn alone.
        if (!m_bmpPreview.IsOk())
            LoadObjectImage(m_bmpPreview, m_strPreviewImage);
        if (m_bmpPreview.IsOk())
            DrawTransparentBitmap(dc, m_bmpPreview, inner, true);
    }
    else if (m_nScrollbars != 1)
    {
        // Both "if needed" and "always" show the bar, since the canvas does not load the document
        // and cannot know whether it overflows. GetMetric gives -1 where the system has no such
        // value, and then no room is taken.
        const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X);
        if (bar > 0)
        {
            // With inner at x 10, 200 wide, and a bar of 17, the right edge is 209 and the bar
            // covers 193 to 209; the label keeps 183, from 10 to 192.
            if (inner.width > bar)
                DrawScrollBar(dc, wxRect(inner.GetRight() - bar + 1, inner.y, bar, inner.height), 8);
            // The width is taken off even when the bar did not fit, so it can fall to zero or
            // below; hence the second size test.
            inner.width -= bar;
        }
    }
    if (inner.width <= 0 || inner.height <= 0)
        return;

    wxString label = m_strURL;
    if (m_strURL.Contains(wxS("smartlink://page")))
        label = GetURLFromSmartLink(label);
    else if (m_strURL.empty())
        label = m_strID;
    // The text is centred even when it is too long: 140 in a width of 100 starts 20 left of the
    // area, and the clip cuts both ends. The clip lasts until the method returns.
    CClipScope clip(*dc, inner);
    const wxSize extent = dc->GetTextExtent(label);
    dc->DrawText(label, inner.x + (inner.width - extent.x) / 2, inner.y + (inner.height - extent.y) / 2);
}

// ---- Published form --------------------------------------------------------------------

wxString CWebInlineFrame::GetFrameName() const
{
    return m_strFrameName.empty() ? m_strID : m_strFrameName;
}

wxString CWebInlineFrame::GetPublishedURL()
{
    // Tested on the stored text before a page link is resolved. The empty result makes
    // WriteHTMLCode leave out the src attribute of the iframe.
    if (IsScriptAddress(m_strURL))
        return wxString();
    wxString url = m_strURL;
    return GetURLFromSmartLink(url);
}

int CWebInlineFrame::InnerWidth() const
{
    // The content size as CSS counts it, with the border added outside: 400 wide with a border of
    // 2 and padding of 5 on each side gives 400 - 4 - 10 = 386.
    return m_rect.width - 2 * m_nBorderWidth - m_nPaddingLeft - m_nPaddingRight;
}

int CWebInlineFrame::InnerHeight() const
{
    return m_rect.height - 2 * m_nBorderWidth - m_nPaddingTop - m_nPaddingBottom;
}

void CWebInlineFrame::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    const wxString url = GetPublishedURL();
    if (m_bLightbox)
    {
        // The lightbox is told to frame the address by its type; the
        // marker tells the page it is framed, after any query it has.
        wxString href = url;
        // "a.html" becomes "a.html?iframe", and "view.php?id=3" becomes "view.php?id=3&iframe".
        href += href.Contains(wxS("?")) ? wxS("&iframe") : wxS("?iframe");
        wxString source;
        if (!m_strPreviewImage.empty())
        {
            // A web address is used whole. For a local picture the publish subfolder goes in
            // front, and an empty subfolder adds no slash.
            if (IsURL(m_strPreviewImage))
                source = m_strPreviewImage;
            else
            {
                const wxString subFolder = CBriselApp::GetPublishSubFolder(m_strPreviewImage);
                if (!subFolder.empty())
                    source = subFolder + wxS("/");
                source += URLEncode(StripFileName(m_strPreviewImage));
            }
        }
        html << wxS("<a id=\"") << ToSafeAttribute(m_strID) << wxS("\" title=\"")
             << ToSafeAttribute(m_strLightboxTitle) << wxS("\" href=\"") << ToSafeAttribute(EncodeURL(href))
             << wxS("\"><img src=\"") << ToSafeAttribute(EncodeURL(source)) << wxS("\" style=\"width:")
             << InnerWidth() << wxS("px;height:") << InnerHeight() << wxS("px;\" alt=\"")
             << ToSafeAttribute(m_strLightboxTitle) << wxS("\"></a>\r\n");
        out += html;
        return;
    }

    wxString style;
    // The names between dollar signs are written as they stand; this method does not fill them in.
    style << wxS(" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:") << InnerWidth()
          << wxS("px;height:") << InnerHeight() << wxS("px;");
    if (!m_bVisible)
        style << wxS("visibility:hidden;");
    style << wxS("z-index:$Z_INDEX$;");
    // Bare output drops the custom style and the user's tags but keeps position, size and
    // visibility.
    if (!bare)
        style << ToSafeAttribute(m_strCustomStyle);
    style << wxS("\"");

    if (!bare)
        html << m_strBeforeTag;
    html << wxS("<iframe name=\"") << ToSafeAttribute(GetFrameName()) << wxS("\" id=\"") << ToSafeAttribute(m_strID)
         << wxS("\"") << style;
    // An empty address is no address: the frame is left empty.
    if (!url.empty())
        html << wxS(" src=\"") << ToSafeAttribute(EncodeURL(url)) << wxS("\"");
    // For 0 no attribute is written, which leaves the choice to the browser.
    if (m_nScrollbars == 1)
        html << wxS(" scrolling=\"no\"");
    else if (m_nScrollbars == 2)
        html << wxS(" scrolling=\"yes\"");
    // Turns off the browser's own frame in older page types; the visible border comes from GetCSS.
    if (!UseHTML5())
        html << wxS(" frameborder=\"0\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">");
    // An HTML5 frame holds no content of its own.
    if (!UseHTML5())
        html << EscapeText(m_strAltText);
    html << wxS("</iframe>");
    if (!bare)
        html << m_strAfterTag;
    out += html;
}

wxString CWebInlineFrame::GetCSS()
{
    wxString css;
    css << wxS("#") << EscapeCSSIdentifier(m_strID);
    // The ID stands on the link in the lightbox form, so the border must be aimed at the picture
    // inside it: "#Frame1 img" instead of "#Frame1".
    if (m_bLightbox)
        css << wxS(" img");
    css << wxS("\r\n{\r\n");
    const wxColour border = m_colBorder.IsOk() ? m_colBorder : wxColour(192, 192, 192);
    // Two hex digits for each part: 192, 192, 192 gives #C0C0C0. A width of 0 is written too,
    // because browsers give an iframe a border of their own when no rule says otherwise.
    css << wxString::Format(wxS("   border: %dpx #%02X%02X%02X %s;\r\n"), m_nBorderWidth, border.Red(),
                            border.Green(), border.Blue(), CBorder::GetStyleName(FrameBorderStyle(m_nBorderStyle)));
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetMarginCSS();
    css << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    css << GetAnimationCSS();
    css << wxS("}\r\n");
    // Added after the closing brace, outside the rule for the object itself.
    css << GetTransitionCSS(false);
    return css;
}

wxString CWebInlineFrame::GetDocumentReadyScript()
{
    if (!m_bLightbox)
        return wxString();
    wxString script;
    script << wxS("   $('#") << EscapeJSString(m_strID) << wxS("').click(function()\r\n");
    script << wxS("   {\r\n");
    script << wxS("      $.fancybox(\r\n");
    script << wxS("      {\r\n");
    script << wxS("         'padding' : 0,\r\n");
    script << wxS("         'autoScale' : false,\r\n");
    script << wxS("         'transitionIn' : 'none',\r\n");
    script << wxS("         'transitionOut' : 'none',\r\n");
    script << wxS("         'title' : this.title,\r\n");
    script << wxS("         'width' : ") << m_nLightboxWidth << wxS(",\r\n");
    script << wxS("         'height' : ") << m_nLightboxHeight << wxS(",\r\n");
    // Read from the link at the click, so the address with its marker is kept in one place, the
    // markup.
    script << wxS("         'href' : this.href,\r\n");
    script << wxS("         'type' : 'iframe',\r\n");
    // The user's settings come last: in a script object a repeated name takes its later value, so
    // a setting given here wins over the fixed one. Each fixed line ends in a comma, so the end is
    // trimmed before the brace closes.
    script << LightboxOptionLines(m_strLightboxSettings);
    TrimOptionsEnd(script);
    script << wxS("\r\n");
    script << wxS("      });\r\n");
    // Keeps the browser from following the link as well. Without scripts the link still opens the
    // document directly.
    script << wxS("      return false;\r\n");
    script << wxS("   });\r\n");
    return script;
}

bool CWebInlineFrame::CopyObjectSpecificFiles(wxString& folder, bool /*modifiedOnly*/)
{
    // Only the lightbox form refers to the preview, so a plain iframe publishes no file.
    if (m_bLightbox)
        PublishFile(folder, m_strPreviewImage);
    return true;
}
