// The rollover image in the published page: its positioned element with the
// link and pictures, its style rules (the CSS3 effects among them), its
// breakpoint rules, its files, the hover script of the scripted effects and
// the script files each effect needs.
#include "objects/image/WebRollOver.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/EventEx.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
const wxString kCrLf = wxS("\r\n");

// One rule: the selector, then each declaration indented on its own line.
void Rule(wxString& css, const wxString& selector, std::initializer_list<wxString> declarations)
{
    // Declarations are written as given, so each must bring its own semicolon; the selector may be
    // a comma list. "#a img" with "left: 0;" gives four lines: the selector, an opening brace, the
    // indented declaration and a closing brace.
    css << selector << kCrLf << wxS("{") << kCrLf;
    for (const wxString& declaration : declarations)
        css << wxS("   ") << declaration << kCrLf;
    css << wxS("}") << kCrLf;
}

// Whether the kind's wrapper clips what the effect moves outside it.
bool Clips(int kind)
{
    // The answer decides whether WriteHTMLCode puts overflow:hidden on the wrapper. The kinds
    // listed need room outside the object's box: 18 to 21 drop the picture sideways or vertically,
    // 23 puffs it up, and Track Mouse places it beside the pointer. Zoom may stay clipped, because
    // its enlarged picture is appended to the page's body and not to the wrapper.
    switch (kind)
    {
    case CWebRollOver::EffectScale:
    case CWebRollOver::EffectFlip:
    case 18:
    case 19:
    case 20:
    case 21:
    case 23:
    case CWebRollOver::EffectTrackMouse:
        return false;
    default:
        return true;
    }
}

// The jQuery UI effect of the kinds 10 to 24, 26 and 27, with the options
// of its hide and show calls.
struct SEffectCall
{
    // Matches m_nAnimation.
    int kind;
    const char* effect;
    // Both option texts are pasted straight after the easing option of the script call, so a text
    // that isn't empty has to start with a comma.
    const char* hideOptions;
    const char* showOptions;
};

// Kinds 25 and 28 have no row because GetDocumentReadyScript writes their scripts in cases of its
// own. The table is searched by kind, so the order of the rows doesn't matter. The squares rows
// differ between hide and show: the show call adds reverse: true.
const SEffectCall kEffectCalls[] = {
    {10, "bars", ", direction: 'horizontal'", ", direction: 'horizontal'"},
    {11, "bars", ", direction: 'vertical'", ", direction: 'vertical'"},
    {12, "blast", "", ""},
    {13, "blind", ", direction: 'horizontal'", ", direction: 'horizontal'"},
    {14, "blind", ", direction: 'vertical'", ", direction: 'vertical'"},
    {15, "squares", ", fx: 'random'", ", reverse: true, fx: 'random'"},
    {16, "clip", ", direction: 'horizontal'", ", direction: 'horizontal'"},
    {17, "clip", ", direction: 'vertical'", ", direction: 'vertical'"},
    {18, "drop", ", direction: 'left'", ", direction: 'left'"},
    {19, "drop", ", direction: 'right'", ", direction: 'right'"},
    {20, "drop", ", direction: 'up'", ", direction: 'up'"},
    {21, "drop", ", direction: 'down'", ", direction: 'down'"},
    {22, "fold", "", ""},
    {23, "puff", "", ""},
    {24, "squares", ", fx: 'rain'", ", reverse: true, fx: 'rain'"},
    {26, "squares", ", fx: 'swirl'", ", reverse: true, fx: 'swirl'"},
    {27, "squares", ", fx: 'squares'", ", reverse: true, fx: 'squares'"},
};

const SEffectCall* FindEffectCall(int kind)
{
    for (const SEffectCall& call : kEffectCalls)
        if (call.kind == kind)
            return &call;
    // Null means that the kind has no row; the caller then writes a hover script with two empty
    // functions.
    return nullptr;
}

// The picture's size from the first bytes of a PNG, GIF, JPEG or BMP file.
bool SizeFromHeader(const wxString& path, wxSize& size)
{
    // A picture that can't be opened or read is an ordinary outcome here, so wxWidgets' own error
    // messages are held back while this object lives.
    wxLogNull quiet;
    wxFFile file(path, wxS("rb"));
    if (!file.IsOpened())
        return false;
    unsigned char head[32] = {};
    // A short file is no error yet: each format below checks that enough bytes were read for the
    // fields it uses.
    const size_t read = file.Read(head, sizeof head);
    auto be16 = [](const unsigned char* p) { return (p[0] << 8) | p[1]; };
    auto be32 = [](const unsigned char* p) {
        // The first byte is widened before the shift, since a value of 128 or more shifted by 24
        // bits would overflow an int. The bytes 00 00 03 20 give 800.
        return static_cast<long>((static_cast<unsigned long>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
    };
    auto le16 = [](const unsigned char* p) { return p[0] | (p[1] << 8); };
    auto le32 = [](const unsigned char* p) {
        // Going through int32_t keeps the sign where long has 64 bits: the bytes 9C FF FF FF give
        // -100 and not 4294967196.
        return static_cast<long>(static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                                      (static_cast<uint32_t>(p[3]) << 24)));
    };
    long width = 0;
    long height = 0;
    if (read >= 24 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G')
    {
        // In a PNG the IHDR chunk comes first, so width and height stand at the fixed offsets 16
        // and 20, which is why 24 bytes are required.
        width = be32(head + 16);
        height = be32(head + 20);
    }
    else if (read >= 10 && head[0] == 'G' && head[1] == 'I' && head[2] == 'F')
    {
        width = le16(head + 6);
        height = le16(head + 8);
    }
    else if (read >= 26 && head[0] == 'B' && head[1] == 'M')
    {
        width = le32(head + 18);
        // A BMP stored from the top row down has a negative height, so -100 counts as 100 rows.
        height = std::labs(le32(head + 22));
    }
    else if (read >= 4 && head[0] == 0xFF && head[1] == 0xD8)
    {
        // The frame header (SOF0 to SOF15 but DHT, JPG and DAC) gives the size.
        if (!file.Seek(2))
            return false;
        // The search starts behind the two-byte start marker and visits one segment per pass. The
        // guard ends it after 1000 segments; width is then still 0 and the range check at the end
        // rejects the file.
        for (int guard = 0; guard < 1000 && width == 0; ++guard)
        {
            unsigned char marker[4];
            if (file.Read(marker, 4) != 4 || marker[0] != 0xFF)
                return false;
            const int type = marker[1];
            // The stored length counts its own two bytes but not the marker. Less than 2 is
            // therefore malformed, and after these four bytes length - 2 bytes remain to be
            // skipped: a length of 16 leaves 14.
            const int length = be16(marker + 2);
            if (length < 2)
                return false;
            if (type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC)
            {
                unsigned char frame[5];
                if (file.Read(frame, 5) != 5)
                    return false;
                // Byte 0 of the frame is the sample precision. Height comes before width, the
                // reverse of the other formats.
                height = be16(frame + 1);
                width = be16(frame + 3);
                break;
            }
            if (!file.Seek(length - 2, wxFromCurrent))
                return false;
        }
    }
    // This also catches an unrecognised format, where both values are still 0. On failure size
    // isn't touched, so a caller can fill in a fallback beforehand.
    if (width <= 0 || height <= 0 || width > 1000000 || height > 1000000)
        return false;
    size = wxSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}
} // namespace

// ---- Names and addresses ----------------------------------------------------------

wxString CWebRollOver::GetSelector()
{
    return wxS("#") + EscapeCSSIdentifier(m_strID);
}

wxString CWebRollOver::GetScriptSelector()
{
    // The order matters: the name is escaped for CSS first and the whole selector for the script
    // string second. A backslash added by the first step would otherwise be taken by the script's
    // string syntax and never reach jQuery's selector.
    return EscapeJSString(GetSelector());
}

wxString CWebRollOver::GetEasingName()
{
    return GetPublishedEasing(m_nEasing);
}

wxString CWebRollOver::GetEasing()
{
    // The text starts with a comma because it is pasted behind the duration in an animate call.
    // With easing 0 the option is left out and jQuery uses its default; the calls that always name
    // an easing use GetEasingName instead.
    if (m_nEasing == 0)
        return wxString();
    return wxS(",easing:'") + EscapeJSString(GetEasingName()) + wxS("'");
}

wxString CWebRollOver::GetZoomVariable()
{
    // A name that is no identifier as it stands is made one; the object's
    // number keeps it apart from another object's name made the same.
    const wxString name = MakeVariableName(m_strID);
    // An ID "Photo1" that passes unchanged gives "$Photo1_Large". If "my-photo" became "my_photo"
    // on an object numbered 7, the result would be "$my_photo_7_Large".
    if (name == m_strID)
        return wxS("$") + name + wxS("_Large");
    return wxS("$") + name + wxS("_") + ToString(m_nObjectID) + wxS("_Large");
}

wxString CWebRollOver::GetImageSource(const wxString& file)
{
    if (IsURL(file))
        return EncodeURL(file);
    const wxString name = StripFileName(file);
    wxString none;
    // The empty string stands in for the output folder, as only the returned subfolder name is
    // wanted here. With "images" and photo.png the source becomes "images/photo.png"; with no
    // subfolder it is the file name alone.
    const wxString folder = PrepareImagesFolder(none, name);
    wxString source = folder;
    if (!folder.empty())
        source << wxS("/");
    source << URLEncode(name);
    return source;
}

bool CWebRollOver::ReadPictureSize(const wxString& file, CBriselDoc* doc, wxSize& size)
{
    // Generation never fetches: an address has no size here.
    if (file.empty() || IsURL(file))
        return false;
    wxFileName name(file);
    if (!name.IsAbsolute())
    {
        // A relative name is resolved against the project's folder. Without a document or a folder
        // there is nothing to resolve against, so the size counts as unknown rather than being
        // looked up in the working directory.
        const wxString folder = doc ? doc->GetProjectFolder() : wxString();
        if (folder.empty())
            return false;
        name.MakeAbsolute(folder);
    }
    if (!name.FileExists())
        return false;
    return SizeFromHeader(name.GetFullPath(), size);
}

// ---- Markup ------------------------------------------------------------------------

void CWebRollOver::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    const int kind = m_nAnimation;
    const wxString alt = ToSafeAttribute(m_strAlternateText);
    const wxString title = ToSafeAttribute(m_strTitle);
    // Both sources are escaped for attributes here, once, so the branches below insert them as
    // they are. Without a hover picture the initial one serves for both, and no image is written
    // with an empty source.
    const wxString src1 = ToSafeAttribute(GetImageSource(m_strInitialImage));
    const wxString src2 = m_strHoverImage.empty() ? src1 : ToSafeAttribute(GetImageSource(m_strHoverImage));
    // TA: the pictures that the link's title covers; TB: the others.
    const wxString ta = !m_strTitle.empty() && m_strLinkTitle.empty() ? wxS(" title=\"") + title + wxS("\"") : wxString();
    const wxString tb = !m_strTitle.empty() ? wxS(" title=\"") + title + wxS("\"") : wxString();
    const wxString cs = !dialog && !m_strCustomStyle.empty()
                            ? wxS(" style=\"") + ToSafeAttribute(m_strCustomStyle) + wxS("\"")
                            : wxString();

    wxString html;
    if (!dialog)
    {
        // The rectangle includes the margins, while the CSS width doesn't: 200 wide with margins
        // of 10 and 10 is written as 180. GetCSS does the same subtraction, and the two must
        // agree.
        const int width = m_rect.width - m_nMarginLeft - m_nMarginRight;
        const int height = m_rect.height - m_nMarginTop - m_nMarginBottom;
        html << m_strBeforeTag;
        // $LEFT$, $TOP$ and $Z_INDEX$ are written as placeholders; this method doesn't know the
        // final values.
        html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"")
             << wxS("position:absolute;left:$LEFT$px;top:$TOP$px;");
        if (Clips(kind))
            html << wxS("overflow:hidden;");
        if (!m_bVisible)
            html << wxS("visibility:hidden;");
        html << wxS("width:") << ToString(width) << wxS("px;height:") << ToString(height)
             << wxS("px;z-index:$Z_INDEX$\"");
        if (!m_strInsideTag.empty())
            html << wxS(" ") << m_strInsideTag;
        html << wxS(">") << kCrLf;
    }
    // The copy makes sure that the stored link stays as it is, whatever GetRealURL does with its
    // argument.
    wxString link = m_strLinkURL;
    // The link element is written even when the object has no link, because most style rules and
    // the hover scripts select the pictures through it. Escaping for the attribute comes last,
    // after the address itself is final.
    html << wxS("<a href=\"") << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(link)))) << wxS("\"");
    if (!m_strLinkTarget.empty())
        html << wxS(" target=\"") << ToSafeAttribute(m_strLinkTarget) << wxS("\"");
    if (!m_strLinkTitle.empty())
        html << wxS(" title=\"") << ToSafeAttribute(m_strLinkTitle) << wxS("\"");
    html << wxS(">") << kCrLf;

    const wxString hover = wxS("<img class=\"hover\" alt=\"") + alt + wxS("\"") + ta;
    // Zoom shows the initial picture in the "hover" image and has no span on top. The hover
    // picture appears only in the enlarged image that the script creates.
    if (kind == EffectZoom)
        html << hover << wxS(" src=\"") << src1 << wxS("\"") << cs << wxS(">") << kCrLf;
    else if (kind == EffectScale)
    {
        html << wxS("<img alt=\"") << alt << wxS("\"") << ta << wxS(" src=\"") << src1 << wxS("\">") << kCrLf;
        // The title goes on the span even when it is empty: the style sheet prints it in a bar
        // over the picture with attr(title), so here it is content as well as a tool tip.
        html << wxS("<span id=\"") << ToSafeAttribute(m_strID + wxS("_caption")) << wxS("\" title=\"") << title
             << wxS("\"><img alt=\"") << alt << wxS("\" src=\"") << src2 << wxS("\"></span>");
    }
    else if (kind == EffectFlip)
    {
        // The container is what turns; front and back are its two faces, which GetCSS places on
        // top of each other.
        html << wxS("<div class=\"image_container\">") << kCrLf;
        html << wxS("<div class=\"front\"><img alt=\"") << alt << wxS("\"") << ta << wxS(" src=\"") << src1
             << wxS("\"></div>") << kCrLf;
        html << wxS("<div class=\"back\"><img alt=\"") << alt << wxS("\"") << ta << wxS(" src=\"") << src2
             << wxS("\"></div>") << kCrLf;
        html << wxS("</div>");
    }
    else
    {
        html << hover << wxS(" src=\"") << src2 << wxS("\"") << cs << wxS(">") << kCrLf;
        // The text begins with the bracket that closes the span's opening tag, so it can follow a
        // span with or without a class. The span lies over the hover picture, and hiding or moving
        // it is what reveals that picture.
        const wxString initial = wxS("><img alt=\"") + alt + wxS("\"") + tb + wxS(" src=\"") + src1 + wxS("\"></span>");
        if (kind == EffectSlidingDoor)
        {
            // Both door halves hold the whole initial picture; the style sheet lets each of them
            // show only its own half.
            html << wxS("<span class=\"left\"") << initial;
            html << kCrLf << wxS("<span class=\"right\"") << initial;
        }
        else
            html << wxS("<span") << initial;
    }
    html << kCrLf << wxS("</a>") << kCrLf;
    if (!dialog)
        html << wxS("</div>") << m_strAfterTag;
    out += html;
}

// ---- Style sheet -------------------------------------------------------------------

wxString CWebRollOver::GetCSS()
{
    const int kind = m_nAnimation;
    const wxString N = GetSelector();
    const int width = m_rect.width - m_nMarginLeft - m_nMarginRight;
    const int height = m_rect.height - m_nMarginTop - m_nMarginBottom;
    wxString css;

    const wxString animation = GetAnimationCSS();
    const wxString margin = GetMarginCSS();
    // The object's own rule is left out when there is no opacity, animation or margin to put in
    // it.
    if (m_nOpacity != 100 || !animation.empty() || !margin.empty())
    {
        css << N << kCrLf << wxS("{") << kCrLf << margin;
        if (m_nOpacity != 100)
            css << GetOpacityCSS(m_nOpacity, false);
        css << animation << wxS("}") << kCrLf;
    }

    if (kind != EffectScale && kind != EffectFlip)
    {
        // The link fills the wrapper and is positioned, so the absolutely placed pictures and
        // spans inside are measured from it. Scale and Flip have a different markup and get their
        // own rules further down.
        Rule(css, N + wxS(" a"), {wxS("display: block;"), wxS("position: relative;"), wxS("height: 100%;"),
                                  wxS("width: 100%;")});
        // The stacking is hover picture 1, span 2. The scripts that slide the hover picture in
        // raise it to 3, so these numbers belong together with GetDocumentReadyScript.
        Rule(css, N + wxS(" a img"), {wxS("position: absolute;"), wxS("z-index: 1;"), wxS("border-width: 0;")});
        const wxString spanWidth = kind == EffectSlidingDoor ? wxS("50") : wxS("100");
        if (kind == EffectSlidingDoor)
            Rule(css, N + wxS(" span"), {wxS("display: block;"), wxS("height: 100%;"), wxS("width: ") + spanWidth + wxS("%;"),
                                         wxS("position: absolute;"), wxS("z-index: 2;"), wxS("overflow: hidden;")});
        else
            Rule(css, N + wxS(" span"), {wxS("display: block;"), wxS("height: 100%;"), wxS("width: ") + spanWidth + wxS("%;"),
                                         wxS("position: absolute;"), wxS("z-index: 2;")});
    }
    if (kind == EffectSlidingDoor)
    {
        // A door span is half the object wide, so 200% makes its picture full width again. For an
        // object 400 wide, each span is 200 and each picture 400; the right one is moved left by
        // 200, so that its right half shows.
        Rule(css, N + wxS(" .left img"), {wxS("width: 200%;")});
        Rule(css, N + wxS(" .right"), {wxS("right: 0;")});
        Rule(css, N + wxS(" .right img"), {wxS("width: 200%;"), wxS("margin-left: -100%;")});
    }
    if (kind == EffectNone)
    {
        // The plain swap needs no script. Visibility is used and not display, so the pictures keep
        // their place and nothing moves.
        Rule(css, N + wxS(" a .hover"), {wxS("visibility: hidden;")});
        Rule(css, N + wxS(" a:hover .hover"), {wxS("visibility: visible;")});
        Rule(css, N + wxS(" a:hover span"), {wxS("visibility: hidden;")});
    }
    if (kind == EffectScale)
    {
        // The hover picture's own size, read from its file; the object's
        // rectangle when it has none here.
        wxSize natural(m_rect.width, m_rect.height);
        // Only a local file can be measured. When reading fails, natural keeps the object's
        // rectangle set above.
        wxSize read;
        if (ReadPictureSize(m_strHoverImage, m_pDoc, read))
            natural = read;
        // The span starts shrunk to nothing and transparent at the top left corner; the hover rule
        // that follows only changes the end values, and the transition given here animates both
        // ways.
        Rule(css, N + wxS(" span"),
             {wxS("position: absolute;"), wxS("top: 0;"), wxS("left: 0;"), wxS("-moz-transition: all .3s linear;"),
              wxS("-webkit-transition: all .3s linear;"), wxS("-o-transition: all .3s linear;"),
              wxS("transition: all .3s linear;"), wxS("-moz-transform: scale(0);"), wxS("-webkit-transform: scale(0);"),
              wxS("-o-transform: scale(0);"), wxS("transform: scale(0);"), wxS("opacity: 0;"),
              wxS("width: ") + ToString(natural.x) + wxS("px;"), wxS("height: ") + ToString(natural.y) + wxS("px;")});
        // The high z-index lifts the enlarged picture above its neighbours, which it may cover
        // since the wrapper doesn't clip this kind.
        Rule(css, N + wxS(":hover span"),
             {wxS("-moz-transform: scale(1);"), wxS("-webkit-transform: scale(1);"), wxS("-o-transform: scale(1);"),
              wxS("transform: scale(1);"), wxS("opacity: 1;"), wxS("z-index: 9999;")});
        const wxString caption = wxS("#") + EscapeCSSIdentifier(m_strID + wxS("_caption"));
        Rule(css, caption, {wxS("position: relative;")});
        Rule(css, caption + wxS(" img"),
             {wxS("border: 3px solid #ffffff;"), wxS("-moz-box-shadow: 3px 5px 9px #444;"),
              wxS("-webkit-box-shadow: 3px 5px 9px #444;"), wxS("box-shadow: 3px 5px 9px #444;"), wxS("padding: 0;")});
        Rule(css, caption + wxS(":after"),
             {wxS("background: #ffffff;"), wxS("bottom: 3px;"), wxS("color: #000000;"), wxS("content: attr(title);"),
              wxS("font-family: Verdana, Helvetica, sans-serif;"), wxS("font-size: 8pt;"), wxS("font-weight: bold;"),
              wxS("height: 30px;"), wxS("left: 0;"), wxS("line-height: 30px;"), wxS("opacity: .9;"),
              wxS("position: absolute;"), wxS("text-align: center;"), wxS("text-decoration: none;"),
              wxS("text-shadow: #888888 2px 2px 2px;"), wxS("top: auto;"), wxS("width: 100%;")});
    }
    if (kind == EffectFlip)
    {
        wxString rot;
        if (m_bFlipX)
            rot << wxS(" rotateX(180deg)");
        if (m_bFlipY)
            rot << wxS(" rotateY(180deg)");
        if (m_bFlipZ)
            rot << wxS(" rotateZ(180deg)");
        // A negative duration is published as 0, as in the hover script.
        const wxString D = ToString(std::max(0, m_nAnimationDuration));
        if (m_nFlipPerspective != 0)
        {
            static const float kFactors[] = {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
            // A value outside 1 to 7 counts as factor 1.
            const float factor = m_nFlipPerspective >= 1 && m_nFlipPerspective <= 7 ? kFactors[m_nFlipPerspective - 1] : 1.0f;
            // The distance follows the side that swings towards the viewer: the height when
            // turning about X, else the width. An object of 300 by 200 flipped about Y only with
            // perspective 1 gets 150px; flipped about X with perspective 7 it gets 400px.
            const int base = m_bFlipX ? m_rect.height : m_rect.width;
            const wxString PL = ToString(static_cast<int>(static_cast<float>(base) * factor));
            Rule(css, N + wxS(", ") + N + wxS(" a"),
                 {wxS("-webkit-perspective: ") + PL + wxS("px;"), wxS("-moz-perspective: ") + PL + wxS("px;"),
                  wxS("-ms-perspective: ") + PL + wxS("px;"), wxS("perspective: ") + PL + wxS("px;")});
        }
        // preserve-3d keeps the two faces in the container's own 3D space; without it they would
        // be flattened before the container turns. The duration sits here because the container is
        // the element that moves.
        Rule(css, N + wxS(" .image_container"),
             {wxS("width: ") + ToString(width) + wxS("px;"), wxS("height: ") + ToString(height) + wxS("px;"),
              wxS("-webkit-transform-style: preserve-3d;"), wxS("-moz-transform-style: preserve-3d;"),
              wxS("-ms-transform-style: preserve-3d;"), wxS("transform-style: preserve-3d;"),
              wxS("-webkit-transition: ") + D + wxS("ms;"), wxS("-moz-transition: ") + D + wxS("ms;"),
              wxS("-ms-transition: ") + D + wxS("ms;"), wxS("transition: ") + D + wxS("ms;")});
        Rule(css, N + wxS(":hover .image_container"),
             {wxS("-webkit-transform:") + rot + wxS(";"), wxS("-moz-transform:") + rot + wxS(";"),
              wxS("-ms-transform:") + rot + wxS(";"), wxS("transform:") + rot + wxS(";")});
        Rule(css, N + wxS(" .front, ") + N + wxS(" .back"), {wxS("position: absolute;")});
        Rule(css, N + wxS(" img"), {wxS("border-width: 0;"), wxS("width: 100%;"), wxS("height: 100%;")});
        // The back starts with the same turn that the container makes on hover. The two add up to
        // a full turn, so the hover picture ends upright and not mirrored.
        Rule(css, N + wxS(" .back"),
             {wxS("position: absolute;"), wxS("width: 100%;"), wxS("height: 100%;"), wxS("z-index: 1;"),
              wxS("-webkit-transform:") + rot + wxS(";"), wxS("-moz-transform:") + rot + wxS(";"),
              wxS("-ms-transform:") + rot + wxS(";"), wxS("transform:") + rot + wxS(";")});
        Rule(css, N + wxS(" .front"), {wxS("z-index: 2;")});
        // While the pointer is over the object the front drops from 2 to 0, below the back at 1.
        Rule(css, N + wxS(":hover .front"), {wxS("z-index: 0;")});
    }
    if (kind == EffectTrackMouse)
        Rule(css, N + wxS(" .hover"), {wxS("display: none;")});
    // For Flip this repeats a selector used above, and being later it wins: the pictures get pixel
    // sizes in place of 100%. That is why GetBreakPointCSS has to write them again for every
    // breakpoint.
    if (kind == EffectFlip)
        Rule(css, N + wxS(" img"), {wxS("border-width: 0;"), wxS("position: absolute;"), wxS("left: 0;"), wxS("top: 0;"),
                                    wxS("width: ") + ToString(width) + wxS("px;"),
                                    wxS("height: ") + ToString(height) + wxS("px;")});
    else
        Rule(css, N + wxS(" img"), {wxS("border-width: 0;"), wxS("position: absolute;"), wxS("left: 0;"), wxS("top: 0;"),
                                    wxS("width: 100%;"), wxS("height: 100%;")});
    css << GetTransitionCSS(false);
    return css;
}

wxString CWebRollOver::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // Flip fixes its container and pictures in pixels, so at a breakpoint they would keep the size
    // of the default layout unless both are overridden.
    if (m_nAnimation != EffectFlip)
        return wxString();
    const wxString unit = m_pDoc && m_pDoc->m_bKeepInlineStyles ? wxS("px !important;") : wxS("px;");
    const wxString N = GetSelector();
    wxString css;
    const wxString w = wxS("width: ") + ToString(width) + unit;
    const wxString h = wxS("height: ") + ToString(height) + unit;
    Rule(css, N + wxS(" .image_container"), {w, h});
    Rule(css, N + wxS(" img"), {w, h});
    return css;
}

// ---- Files -------------------------------------------------------------------------

bool CWebRollOver::Fail(const wxString& message)
{
    // The result is false each time, so a caller can store the reason and leave in one return
    // statement. A later call replaces the earlier message.
    m_strPublishError = message;
    return false;
}

bool CWebRollOver::PublishLinkedFile(const wxString& folder)
{
    const wxString linked = GetLinkedFile(m_strLinkURL);
    // No linked local file is a success, not a failure: there is nothing to copy.
    if (linked.empty())
        return true;
    // Only files inside the project's folder, and not in hidden folders,
    // are published: a project from elsewhere must not name any file of
    // this computer for the public site.
    const wxString project = m_pDoc ? m_pDoc->GetProjectFolder() : wxString();
    wxFileName file(linked);
    if (!file.IsAbsolute() && !project.empty())
        file.MakeAbsolute(project);
    // The dots have to be resolved before the comparison below. "/site/../other/a.pdf" begins with
    // "/site/" as text but really names "/other/a.pdf".
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName root = wxFileName::DirName(project);
    root.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    const wxString source = file.GetFullPath();
    const wxString refused =
        wxString::Format(_("The linked file \"%s\" was not published: only files inside the project's folder, "
                           wxS("and not in hidden folders, are published.")),
                         linked);
    // The separator at the end matters: without it the root "/site" would also match
    // "/site2/a.pdf".
    const wxString rootPath = root.GetPath(wxPATH_GET_SEPARATOR);
    // Without a project folder no file can be inside it, so the link is refused.
    if (project.empty() || !source.StartsWith(rootPath))
        return Fail(refused);
    // The part below the root is checked name by name, the file's own name included, so
    // "docs/.cache/a.pdf" and "docs/.a.pdf" are both refused. Dots in the root's own path don't
    // count. The '\0' turns off the escape character of wxSplit.
    for (const wxString& part : wxSplit(source.Mid(rootPath.length()), '/', '\0'))
        if (part.StartsWith(wxS(".")))
            return Fail(refused);
    if (!wxFileName::FileExists(source))
        return Fail(wxString::Format(_("The linked file \"%s\" was not found."), linked));
    // PrepareImagesFolder gets a copy, since folder is const here. It is the function that
    // GetImageSource uses too, so files and addresses follow the same subfolder rule.
    wxString destination = folder;
    const wxString subFolder = PrepareImagesFolder(destination, StripFileName(source));
    wxFileName target(destination, StripFileName(source));
    if (!subFolder.empty())
        target.AppendDir(subFolder);
    // The result isn't checked, because a folder that couldn't be made shows up as a failed copy
    // just below.
    wxFileName::Mkdir(target.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The failure is reported through m_strPublishError, so wxWidgets' own message for the copy is
    // held back.
    wxLogNull quiet;
    if (!wxCopyFile(source, target.GetFullPath(), true))
        return Fail(wxString::Format(_("The file \"%s\" could not be written."), target.GetFullPath()));
    return true;
}

bool CWebRollOver::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared before the early return, so a reason from an earlier run can't be taken for one of
    // this run.
    m_strPublishError.clear();
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    // A failure here doesn't stop the work: the pictures are still published, and the result is
    // false if one of the three steps failed.
    bool copied = PublishLinkedFile(folder);
    for (const wxString* picture : {&m_strInitialImage, &m_strHoverImage})
    {
        if (!PublishFile(folder, *picture))
        {
            // The first reason is kept. If both the linked file and a picture fail, the message
            // about the linked file remains.
            if (m_strPublishError.empty())
                m_strPublishError = wxString::Format(_("The picture \"%s\" could not be published."), *picture);
            copied = false;
        }
    }
    return copied;
}

// ---- Hover script ------------------------------------------------------------------

wxString CWebRollOver::GetDocumentReadyScript()
{
    const int kind = m_nAnimation;
    // These three effects are done by the style sheet alone. IncludeResource tests the same three
    // kinds, and the two lists must stay alike.
    if (kind == EffectNone || kind == EffectScale || kind == EffectFlip)
        return wxString();
    const wxString N = GetScriptSelector();
    const wxString D = ToString(std::max(0, m_nAnimationDuration));
    const wxString E = GetEasing();
    const wxString EN = EscapeJSString(GetEasingName());
    const wxString large = GetZoomVariable();
    wxString js;
    if (kind == EffectZoom)
    {
        // The enlarged picture is created once, when the page is ready, and kept hidden. As a
        // child of the body it isn't cut off by the wrapper's overflow:hidden.
        js << wxS("   var ") << large << wxS(" = $('<img style=\"border-width:0\"/>').hide().appendTo('body');") << kCrLf;
        // With a link, the enlarged picture gets a link element of its own, because it covers the
        // object and would otherwise take its clicks. The address is filled in on hovering.
        if (!m_strLinkURL.empty())
            js << wxS("   ") << large << wxS(".wrap('<a/>');") << kCrLf;
    }
    // Track Mouse takes the entering alone: a hover with one function would
    // run it on leaving too.
    js << wxS("   $(\"") << N << (kind == EffectTrackMouse ? wxS(" a\").mouseenter(function(e)") : wxS(" a\").hover(function(e)"))
       << kCrLf << wxS("   {") << kCrLf;

    // Puts the hover picture above the span, whose z-index is 2.
    const wxString Z = wxS("      $(\".hover\", this).css(\"zIndex\",\"3\");") + kCrLf;
    // Left open on purpose: each use adds the rest of the selector and the closing quote, so S
    // followed by " span" addresses the span of this object.
    const wxString S = wxS("      $(\"") + N;
    wxString leave;
    // Writes both halves of a slide: the entering part into js, the leaving part into leave. With
    // "left" and an empty sign the hover picture is put at 100%, just outside the right edge, and
    // moves to 0px; leaving takes it back to 100%. A "-" starts it from the left or the top
    // instead. stop() ends a slide still running, so quick movements don't queue up.
    auto slide = [&](const char* property, const char* sign, const char* mover) {
        js << wxS("      $(\".hover\", this).css(\"") << property << wxS("\",\"") << sign << wxS("100%\");") << kCrLf << Z;
        js << wxS("      $(\"") << mover << wxS("\", this).stop().animate({") << property
           << wxS(":\"0px\"},{queue:false,duration:") << D << E << wxS("});") << kCrLf;
        leave << wxS("      $(\".hover\", this).stop().animate({") << property << wxS(":\"") << sign
              << wxS("100%\"},{queue:false,duration:") << D << E << wxS("});") << kCrLf;
    };
    switch (kind)
    {
    case EffectFade:
        // Only the span on top fades; the hover picture lies underneath at full strength all the
        // time.
        js << wxS("      $(this).children(\"span\").stop().fadeTo(") << D << wxS(", 0);") << kCrLf;
        leave << wxS("      $(this).children(\"span\").stop().fadeTo(") << D << wxS(", 1);") << kCrLf;
        break;
    case EffectSlideLeft:
        slide("left", "", ".hover");
        break;
    case EffectSlideRight:
        // With "img" the entering movement also addresses the picture in the span, which already
        // stands at 0.
        slide("left", "-", "img");
        break;
    case EffectSlideUp:
        slide("top", "", ".hover");
        break;
    case EffectSlideDown:
        slide("top", "-", ".hover");
        break;
    case EffectSlidingDoor:
        // Each half moves out by half the link's width, 200 for a link 400 wide, and so ends
        // outside the wrapper, which clips it.
        js << wxS("      var width = $(this).outerWidth() / 2;") << kCrLf;
        js << wxS("      $(this).find('.left').animate({left: -width},{queue:false,duration:") << D << E << wxS("});")
           << kCrLf;
        js << wxS("      $(this).find('.right').animate({right: -width},{queue:false,duration:") << D << E << wxS("});")
           << kCrLf;
        leave << wxS("      $(this).find('.left').animate({left: 0},{queue:false,duration:") << D << E << wxS("});")
              << kCrLf;
        leave << wxS("      $(this).find('.right').animate({right: 0},{queue:false,duration:") << D << E << wxS("});")
              << kCrLf;
        break;
    case EffectRotate:
        js << S << wxS(" span\").animate({rotate: 180, scale: 10, opacity: \"hide\"}, {duration: ") << D
           << wxS(", easing: '") << EN << wxS("'});") << kCrLf;
        // The starting state is set before the animation, so the hover picture shrinks from ten
        // times its size and turns upright. Leaving plays the same with the roles of the two
        // pictures exchanged.
        js << S << wxS(" .hover\").css({scale: 10, rotate: (-180)});") << kCrLf;
        js << S << wxS(" .hover\").animate({opacity: \"show\", rotate: 0, scale: 1}, {duration: ") << D
           << wxS(", easing: '") << EN << wxS("'});") << kCrLf;
        leave << S << wxS(" .hover\").animate({rotate: -180, scale: 10, opacity: \"hide\"}, {duration: ") << D
              << wxS(", easing: '") << EN << wxS("'});") << kCrLf;
        leave << S << wxS(" span\").css({scale: 10, rotate: (180)});") << kCrLf;
        leave << S << wxS(" span\").animate({opacity: \"show\", rotate: 0, scale: 1}, {duration: ") << D
              << wxS(", easing: '") << EN << wxS("'});") << kCrLf;
        break;
    case EffectZoom:
    {
        const wxString& shown = m_strHoverImage.empty() ? m_strInitialImage : m_strHoverImage;
        // An address or unreadable file has no known size; the enlarged picture then has the
        // object's size.
        wxSize size(m_rect.width, m_rect.height);
        wxSize read;
        if (ReadPictureSize(shown, m_pDoc, read))
            size = read;
        const wxString M = wxS("      ") + large;
        js << wxS("      var cx = ") << ToString(size.x) << wxS(";") << kCrLf;
        js << wxS("      var cy = ") << ToString(size.y) << wxS(";") << kCrLf;
        // Centres the enlarged picture on the object. With the link at 100, a wrapper 200 wide and
        // a picture 600 wide, x is 100 + 100 - 300 = -100.
        js << wxS("      var x = $(this).offset().left + $(this).parent().width()/2 - cx/2;") << kCrLf;
        js << wxS("      var y = $(this).offset().top + $(this).parent().height()/2 - cy/2;") << kCrLf;
        js << M << wxS(".hide();") << kCrLf;
        if (!m_strLinkURL.empty())
        {
            // Address and target are read from the page's own link at each hovering, so both stay
            // in step with it.
            js << M << wxS(".closest('a').attr('href', $(this).attr('href'));") << kCrLf;
            js << M << wxS(".closest('a').attr('target', $(this).attr('target'));") << kCrLf;
        }
        js << M << wxS(".attr('title', $(this).find('img').attr('title'));") << kCrLf;
        // This begins one chained call that stays open over the lines below; the semicolon comes
        // only after the mouseout handler, so anything added in between has to continue the chain.
        js << M << wxS(".attr('src', '") << EscapeJSString(GetImageSource(shown)) << wxS("').css({") << kCrLf;
        js << wxS("       'position' : 'absolute',") << kCrLf << wxS("       'z-index' : 9000,") << kCrLf
           << wxS("       'left': x,") << kCrLf << wxS("       'top' : y,") << kCrLf << wxS("       'width': cx,")
           << kCrLf << wxS("       'height': cy,") << kCrLf << wxS("      })") << kCrLf;
        // The 'scale' effect belongs to jQuery UI, while a plain show() needs jQuery alone.
        // IncludeResource adds the UI files under the same condition on the duration.
        if (m_nAnimationDuration > 0)
            js << wxS("      .stop().show('scale', ") << D << wxS(")") << kCrLf;
        else
            js << wxS("      .show()");
        js << wxS("      .one('click', function()") << kCrLf << wxS("      {") << kCrLf << wxS("        ") << large
           << wxS(".stop().fadeOut();") << kCrLf << wxS("      })") << kCrLf;
        // Leaving is watched on the enlarged picture, since it lies over the object once shown.
        // That is why leave stays empty for this kind.
        js << wxS("      .one('mouseout', function()") << kCrLf << wxS("      {") << kCrLf << wxS("        ") << large;
        if (m_nAnimationDuration > 0)
            js << wxS(".stop().hide('scale', ") << D << wxS(");") << kCrLf;
        else
            js << wxS(".hide();") << kCrLf;
        js << wxS("      });") << kCrLf;
        break;
    }
    case EffectTrackMouse:
        // Its own variables, not the page's.
        js << wxS("      var x = e.pageX - $(this).offset().left;") << kCrLf;
        // The position is taken relative to the link, where the hover picture is placed, and then
        // shifted 20 right and 10 down from the pointer. With the link at 100, 50 and the pointer
        // at 130, 80, x and y are both 30 and the picture stands at left 50, top 40.
        js << wxS("      var y = e.pageY - $(this).offset().top;") << kCrLf;
        js << S << wxS(" .hover\").css('z-index','3');") << kCrLf;
        js << S << wxS(" .hover\").css({'top': y + 10, 'left': x + 20, 'display':'block'});") << kCrLf;
        js << wxS("   }).mousemove(function(e)") << kCrLf << wxS("   {") << kCrLf;
        js << wxS("      var x = e.pageX - $(this).offset().left;") << kCrLf;
        js << wxS("      var y = e.pageY - $(this).offset().top;") << kCrLf;
        js << S << wxS(" .hover\").css({'top': y + 10,'left': x + 20});") << kCrLf;
        js << wxS("   }).mouseleave(function()") << kCrLf << wxS("   {") << kCrLf;
        js << S << wxS(" .hover\").css('z-index','1');") << kCrLf;
        js << S << wxS(" .hover\").animate({'opacity': 'hide'}, 'fast');") << kCrLf;
        js << wxS("   });") << kCrLf;
        // Returns early because this kind has closed its own chain of handlers; the common ending
        // below would add a second function to it.
        return js;
    default:
        // For kind 13, easing name E and 500 ms the entering call ends in hide('blind', {easing:
        // 'E', direction: 'horizontal'}, 500). A kind without a row adds nothing to either
        // function.
        if (const SEffectCall* call = FindEffectCall(kind))
        {
            js << S << wxS(" span\").hide('") << call->effect << wxS("', {easing: '") << EN << wxS("'")
               << call->hideOptions << wxS("}, ") << D << wxS(");") << kCrLf;
            leave << S << wxS(" span\").show('") << call->effect << wxS("', {easing: '") << EN << wxS("'")
                  << call->showOptions << wxS("}, ") << D << wxS(");") << kCrLf;
        }
        break;
    }
    // Ends the entering function and opens the leaving one, which is why the cases above collect
    // its body separately in leave.
    js << wxS("   }, function()") << kCrLf << wxS("   {") << kCrLf << leave << wxS("   });") << kCrLf;
    return js;
}

void CWebRollOver::IncludeResource(wxArrayString& files)
{
    const int kind = m_nAnimation;
    if (kind == EffectNone || kind == EffectScale || kind == EffectFlip)
        return;
    // Each file is added before those that build on it: jQuery, then the effect core, then the
    // single effect. AddIfUnique keeps a file from being listed twice when several objects or
    // steps ask for it.
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    if (kind == EffectRotate)
        AddIfUnique(files, wxS("jquery.2dtransform.js"));
    if (kind == EffectZoom)
    {
        // Without a duration the script uses only plain show, hide and fadeOut, which jQuery has
        // itself.
        if (m_nAnimationDuration <= 0)
            return;
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
        AddIfUnique(files, wxS("jquery.ui.effect-scale.min.js"));
    }
    // Easing names beyond jQuery's own come from the effect core. With easing 0 GetEasing writes
    // no name, so the slides and the door then do without that file. Fade never passes an easing.
    if (m_nEasing != 0 && (kind == EffectSlideLeft || kind == EffectSlideRight || kind == EffectSlideUp ||
                           kind == EffectSlideDown || kind == EffectSlidingDoor))
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
    // The range also takes in Rotate, whose script always names an easing, and Track Mouse.
    if (kind >= EffectBarsHorizontal && kind <= EffectTrackMouse)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
    // These groups must follow the effect names in kEffectCalls: a new row there needs its script
    // file here, or the published call has no effect to run.
    switch (kind)
    {
    case 10:
    case 11:
        AddIfUnique(files, wxS("jquery.ui.effect-bars.min.js"));
        break;
    case 12:
        AddIfUnique(files, wxS("jquery.ui.effect-blast.min.js"));
        break;
    case 13:
    case 14:
        AddIfUnique(files, wxS("jquery.ui.effect-blind.min.js"));
        break;
    case 15:
    case 24:
    case 26:
    case 27:
        AddIfUnique(files, wxS("jquery.ui.effect-squares.min.js"));
        break;
    case 16:
    case 17:
        AddIfUnique(files, wxS("jquery.ui.effect-clip.min.js"));
        break;
    case 18:
    case 19:
    case 20:
    case 21:
        AddIfUnique(files, wxS("jquery.ui.effect-drop.min.js"));
        break;
    case 22:
        AddIfUnique(files, wxS("jquery.ui.effect-fold.min.js"));
        break;
    // Puff has no file of its own in this set; it is loaded with the scale effect.
    case 23:
        AddIfUnique(files, wxS("jquery.ui.effect-scale.min.js"));
        break;
    default:
        break;
    }
}
