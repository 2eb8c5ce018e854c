// The caption image in the published page: its positioned element with the
// picture and the caption, the hover script of the scripted effects, the
// script files they need, the style sheet of both families of effects and
// the files it publishes.
#include "objects/image/WebRollOverText.h"

#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/EventEx.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
// Turns a caption image into the page's HTML, CSS and jQuery script. IsCSS3Effect divides the
// work: for the scripted effects GetDocumentReadyScript writes a hover handler and IncludeResource
// lists the scripts behind it, while for the others both add nothing and GetCSS expresses the
// animation through :hover rules. The id and the class names written by WriteHTMLCode are what
// script and style sheet select, so they must change together. For scripted effects GetCSS also
// sets the hidden starting state that the handler animates from and returns to.
const wxString kCrLf = wxS("\r\n");

// A percentage from 0 to 100 as a fraction with two decimals ("0.80"),
// whatever the locale's decimal separator.
wxString Hundredths(int percent)
{
    // Callers clamp to 0 to 100 first. The remainder is padded to two digits, so 5 gives 0.05 and
    // not 0.5, and 100 gives 1.00.
    return wxString::Format("%d.%02d", percent / 100, percent % 100);
}

// D times a factor, in single precision, truncated.
int Scaled(int duration, float factor)
{
    // Staying in float matters: 500 * 1.4f rounds to exactly 700, whereas the same product held in
    // double is just under 700 and would truncate to 699.
    return static_cast<int>(static_cast<float>(duration) * factor);
}

// Declarations are passed without indent, semicolon or line end, unlike the literal lines around
// the calls, which carry all three themselves.
wxString Prefixed(const wxString& declaration)
{
    return GetPrefixedCSS(declaration);
}

// The format must hold exactly one %d. It serves for pixel distances such as translateY(-%dpx) as
// well as for milliseconds.
wxString Ms(const char* format, int value)
{
    return Prefixed(wxString::Format(format, value));
}
} // namespace

// ---- Markup ------------------------------------------------------------------------

void CWebRollOverText::WriteHTMLCode(CPageBuffer& out, bool dialog)
{
    const bool css3 = IsCSS3Effect(m_nAnimation);
    wxString source;
    if (IsURL(m_strImageFileName))
        source = EncodeURL(m_strImageFileName);
    else
    {
        const wxString name = StripFileName(m_strImageFileName);
        wxString none;
        const wxString folder = PrepareImagesFolder(none, name);
        // Only the file name is URL-encoded; the slash is added outside the call so that it
        // remains a path separator.
        source = folder.empty() ? URLEncode(name) : folder + wxS("/") + URLEncode(name);
    }
    wxString link = m_strLinkURL;
    // Attribute escaping comes last because it has to act on the exact text that lands between the
    // quotes. The result is used for both the picture's link and the caption's.
    const wxString href = ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(link))));
    wxString target;
    // The fragment begins by closing the href value and leaves its own quote open, and the tag's
    // writer adds the final quote and bracket. Without a target it is empty and the same code
    // closes href itself.
    if (!m_strLinkTarget.empty())
        target = wxS("\" target=\"") + ToSafeAttribute(m_strLinkTarget);

    wxString html;
    if (!dialog)
    {
        // CSS width and height measure the content box, so borders and margins come off here: 300
        // wide with a border of 2 and side margins of 10 gives 300 - 4 - 20 = 276.
        const int width = m_rect.width - 2 * m_nBorderWidth - m_nMarginLeft - m_nMarginRight;
        const int height = m_rect.height - 2 * m_nBorderWidth - m_nMarginTop - m_nMarginBottom;
        html << m_strBeforeTag << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"overflow:hidden;");
        if (!m_bVisible)
            html << wxS("visibility:hidden;");
        // Left, top and z-index are written as tokens, not numbers, so they must be substituted
        // before the text reaches a browser.
        html << wxS("position:absolute;left:$LEFT$px;top:$TOP$px;width:") << ToString(width) << wxS("px;height:")
             << ToString(height) << wxS("px;z-index:$Z_INDEX$;\"");
        if (!m_strInsideTag.empty())
            html << wxS(" ") << m_strInsideTag;
        html << wxS(">") << kCrLf;
    }
    html << wxS("   ");
    // The picture itself becomes a link for the CSS3 effects, and for None or Fade with the full
    // caption. Fade with a bottom caption, for example, has its link only in the caption.
    const bool linked = !m_strLinkURL.empty() &&
                        (((m_nAnimation == EffectNone || m_nAnimation == EffectFade) &&
                          m_nCaptionPosition == PositionFull) ||
                         css3);
    if (linked)
        html << wxS("<a href=\"") << href << target << wxS("\">");
    html << wxS("<img alt=\"") << ToSafeAttribute(m_strTitle) << wxS("\" src=\"") << ToSafeAttribute(source) << wxS("\"");
    if (!dialog && !m_strCustomStyle.empty())
        html << wxS(" style=\"") << ToSafeAttribute(m_strCustomStyle) << wxS("\"");
    html << wxS(">");
    if (linked)
        html << wxS("</a>");
    // The caption's texts are written as text: what a designer types there
    // never becomes markup of the page.
    html << kCrLf << wxS("   <div class=\"caption\">") << kCrLf;
    // The class names title and caption and the plain p element are matched by the selectors in
    // GetCSS.
    html << wxS("      <div class=\"title\">") << EscapeText(m_strTitle) << wxS("</div>") << kCrLf;
    html << wxS("      <p>") << EscapeText(m_strDescription) << wxS("</p>") << kCrLf;
    if (!m_strLinkText.empty())
        html << wxS("      <a href=\"") << href << target << wxS("\">") << EscapeText(m_strLinkText) << wxS("</a>")
             << kCrLf;
    html << wxS("   </div>");
    if (!css3)
        html << kCrLf;
    // Closes the element opened above under the same condition; the dialog gets the inner markup
    // alone.
    if (!dialog)
        html << wxS("</div>") << m_strAfterTag;
    out += html;
}

// ---- Hover script ------------------------------------------------------------------

wxString CWebRollOverText::GetEasing()
{
    // The text starts with a comma because it is appended straight after the duration inside an
    // options object: duration:500 becomes duration:500,easing:'...'. Easing 0 adds nothing.
    if (m_nEasing == 0)
        return wxString();
    return wxS(",easing:'") + EscapeJSString(GetPublishedEasing(m_nEasing)) + wxS("'");
}

wxString CWebRollOverText::GetDocumentReadyScript()
{
    const int kind = m_nAnimation;
    if (IsCSS3Effect(kind))
        return wxString();
    // Splits positions as GetCSS does: Top and Bottom move or fade a caption lying over the
    // picture, while Full moves or fades the picture to uncover what is behind it.
    const bool full = m_nCaptionPosition > 1;
    const bool top = m_nCaptionPosition == PositionTop;
    const wxString D = ToString(std::max(0, m_nAnimationDuration));
    // None shares Fade's code with a duration of 0, so the caption appears at once.
    const wxString D0 = kind == EffectNone ? wxS("0") : D;
    const wxString E = GetEasing();
    const int opacity = std::clamp(m_nCaptionOpacity, 0, 100);
    const wxString O = Hundredths(opacity);
    // For the full caption the picture is the one that fades, so it gets the complement: a caption
    // opacity of 80 leaves the picture at 0.20.
    const wxString O2 = Hundredths(100 - opacity);
    // Worked out in the browser at each hover, since the caption's height depends on its wrapped
    // text. In an object 200 high, a caption of 60 gets y = 140.
    const wxString Y = top ? wxS("      var y = 0;") + kCrLf
                           : wxS("      var y = $(this).height() - $(\".caption\", this).height();") + kCrLf;
    const wxString captionTop = wxS("      $(\".caption\", this).css(\"top\", y);") + kCrLf;
    const wxString topY = wxS("      $(\".caption\", this).stop().animate({top: y},{queue:false, duration:") + D + E +
                          wxS("});") + kCrLf;
    // stop() ends a running animation, and queue:false starts the new one immediately, so quick
    // passes of the pointer do not pile up. Slides pass eased as true; fades use D0, which is 0
    // for None, and no easing.
    auto image = [&](const wxString& property, const wxString& value, bool eased) {
        return wxS("      $(\"img\", this).stop().animate({") + property + wxS(": ") + value +
               wxS("},{queue:false, duration:") + (eased ? D + E : D0) + wxS("});") + kCrLf;
    };

    wxString enter;
    wxString leave;
    switch (kind)
    {
    case EffectNone:
    case EffectFade:
        if (full)
        {
            enter << image(wxS("opacity"), O2, false);
            leave << image(wxS("opacity"), wxS("1"), false);
        }
        else
        {
            enter << Y << captionTop << wxS("      $(\".caption\", this).stop().animate({opacity: ") << O
                  << wxS("},{queue:false, duration:") << D0 << wxS("});") << kCrLf;
            leave << wxS("      $(\".caption\", this).stop().animate({opacity: 0},{queue:false, duration:") << D0
                  << wxS("});") << kCrLf;
        }
        break;
    case EffectSlideLeft:
    case EffectSlideRight:
        if (full)
        {
            // The picture moves the way the caption would: for Slide Left the caption enters from
            // the left, so the picture goes right by its container's full width and uncovers the
            // left side first.
            enter << image(wxS("left"), wxString(kind == EffectSlideLeft ? wxS("") : wxS("-")) + wxS("$(this).outerWidth()"), true);
            leave << image(wxS("left"), wxS("0"), true);
        }
        else
        {
            enter << Y << captionTop << wxS("      $(\".caption\", this).stop().animate({left: 0},{queue:false, duration:")
                  << D << E << wxS("});") << kCrLf;
            // Goes back to where GetCSS first placed the caption: one object width to the left for
            // Slide Left, to the right for Slide Right.
            leave << (kind == EffectSlideLeft ? wxS("      var x = -$(this).width();") : wxS("      var x = $(this).width();"))
                  << kCrLf << wxS("      $(\".caption\", this).stop().animate({left: x},{queue:false, duration:") << D
                  << E << wxS("});") << kCrLf;
        }
        break;
    case EffectSlideUp:
    case EffectSlideDown:
        if (full)
        {
            enter << image(wxS("top"), wxString(kind == EffectSlideUp ? wxS("-") : wxS("")) + wxS("$(this).outerHeight()"), true);
            leave << image(wxS("top"), wxS("0"), true);
        }
        else
        {
            if (top)
            {
                // The style sheet parks the caption a whole object height above. Starting from its
                // own height brings it to the edge first: with a 60-high caption in a 200-high
                // object it starts at -60, not -200, and is visible from the beginning of the
                // motion.
                if (kind == EffectSlideDown)
                    enter << wxS("      $(\".caption\", this).css(\"top\", -$(\".caption\", this).height());") << kCrLf;
                enter << wxS("      var y = 0;") << kCrLf;
            }
            else
                enter << wxS("      var y = $(this).height() - $(\".caption\", this).height();") << kCrLf;
            // The shared statement reads the script variable y, so each body that uses it must
            // declare y first, as the branches above do.
            enter << topY;
            // Slide Up leaves below the lower edge, Slide Down above the upper one by the
            // caption's own height.
            leave << (kind == EffectSlideUp ? wxS("      var y = $(this).height();")
                                            : wxS("      var y = -$(\".caption\", this).height();"))
                  << kCrLf << topY;
        }
        break;
    default:
        break;
    }
    wxString js;
    // Escaped twice, in this order: first as a CSS identifier for the selector, then as a string
    // literal, because a backslash added by the first step must itself be escaped inside the
    // script's quotes.
    js << wxS("   $(\"") << EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID)) << wxS("\").hover(function()") << kCrLf
       << wxS("   {") << kCrLf << enter << wxS("   }, function()") << kCrLf << wxS("   {") << kCrLf << leave
       << wxS("   });") << kCrLf;
    return js;
}

void CWebRollOverText::IncludeResource(wxArrayString& files)
{
    if (IsCSS3Effect(m_nAnimation))
        return;
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    // Matches the script above, where easing is written for slides alone. jQuery's core has just
    // the swing and linear easings, so a named one needs the effects file, and that file needs
    // jQuery loaded before it.
    if (m_nAnimation >= EffectSlideLeft && m_nAnimation <= EffectSlideDown && m_nEasing != 0)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
}

bool CWebRollOverText::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared first so that GetPublishError speaks of the latest run and not an earlier one.
    m_strPublishError.clear();
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    CopyLinkedFile(folder, m_strLinkURL);
    // The picture decides the result: if it cannot be published the method returns false and
    // leaves the reason in m_strPublishError.
    if (!PublishFile(folder, m_strImageFileName))
    {
        m_strPublishError = wxString::Format(_("The picture \"%s\" could not be published."), m_strImageFileName);
        return false;
    }
    return true;
}

// ---- Style sheet -------------------------------------------------------------------

wxString CWebRollOverText::GetCSS()
{
    // Prepares shared fragments, writes the rules of one effect family, then the rules common to
    // both. The order counts, because where selectors are equal the later rule wins.
    const int kind = m_nAnimation;
    const wxString N = wxS("#") + EscapeCSSIdentifier(m_strID);
    const wxString align = m_nHorizontalAlign == 1 ? wxS("center") : (m_nHorizontalAlign == 0 ? wxS("left") : wxS("right"));
    const wxString alignLine = wxS("   text-align: ") + align + wxS(";") + kCrLf;
    const int P = m_nCaptionPadding;
    const int S = m_nCaptionSpacing;
    const int D = std::max(0, m_nAnimationDuration);
    // Used as a travel distance: a text moved by the object's height starts outside it and is
    // clipped by the overflow:hidden of the inline style.
    const int H = m_rect.height;
    auto padding = [](int top, int right, int bottom, int left) {
        return wxS("   padding: ") + ToString(top) + wxS("px ") + ToString(right) + wxS("px ") + ToString(bottom) +
               wxS("px ") + ToString(left) + wxS("px;") + kCrLf;
    };
    auto colour = [](const wxColour& c) { return wxS("   color: ") + RGB2String(c) + wxS(";") + kCrLf; };
    // Sizes are stored in points and written in pixels. The normal flag makes the link rules state
    // font-style: normal when not italic; the title and description leave it out.
    auto font = [](const wxString& family, int size, bool bold, bool italic, bool normal) {
        wxString text = wxS("   font-family: ") + GetFontFamilyStack(family, false) + wxS(";") + kCrLf;
        text << GetFontWeightCSS(bold, false);
        text << wxS("   font-size: ") << PointToPixel(size) << wxS("px;") << kCrLf;
        if (italic)
            text << wxS("   font-style: italic;") << kCrLf;
        else if (normal)
            text << wxS("   font-style: normal;") << kCrLf;
        return text;
    };
    const wxString descriptionFont =
        font(m_strDescriptionFontName, m_nDescriptionFontSize, m_bDescriptionBold, m_bDescriptionItalic, false);
    const wxString linkFont =
        font(m_strDescriptionFontName, m_nDescriptionFontSize, m_bDescriptionBold, m_bDescriptionItalic, true);
    const wxString titleFont = font(m_strTitleFontName, m_nTitleFontSize, m_bTitleBold, m_bTitleItalic, false);
    // Modes 0 and 2 both start without an underline; mode 2 then gets it back through the a:hover
    // rule.
    const wxString decoration =
        m_nUnderlineMode == 1 ? wxS("   text-decoration: underline;") + kCrLf : wxS("   text-decoration: none;") + kCrLf;
    // "Hover Only" underlines the links under the pointer.
    const wxString hoverUnderline = m_nUnderlineMode == 2
                                        ? N + wxS(" a:hover") + kCrLf + wxS("{") + kCrLf +
                                              wxS("   text-decoration: underline;") + kCrLf + wxS("}") + kCrLf
                                        : wxString();
    // Opens a rule on the object's id plus a suffix; an empty suffix selects the element itself.
    // Each use has to be paired with close.
    auto open = [&](const wxString& suffix) { return N + suffix + kCrLf + wxS("{") + kCrLf; };
    const wxString close = wxS("}") + kCrLf;
    const int opacity = std::clamp(m_nCaptionOpacity, 0, 100);

    wxString css;
    if (!IsCSS3Effect(kind))
    {
        // Padding P surrounds the block of texts and S separates them. With P = 10 and S = 4 the
        // title gets 10 10 4 10, the description 0 10 4 10 and the link 0 10 10 10, so the texts
        // have no doubled gap between them.
        css << open(wxS(" p")) << colour(m_colDescription) << descriptionFont << wxS("   margin: 0;") << kCrLf
            << padding(0, P, S, P) << alignLine << close;
        css << open(wxS(" a")) << wxS("   display: inline-block;") << kCrLf << linkFont << colour(m_colLink)
            << padding(0, P, P, P) << decoration << close;
        css << hoverUnderline;
        css << open(wxS(" .title")) << alignLine << padding(P, P, S, P) << titleFont << colour(m_colTitle) << close;
        // Top and Bottom style the caption as a layer over the picture. For the full caption the
        // background colour goes on the element itself, and the picture, placed absolutely by the
        // closing rule, covers it until the script moves or fades it.
        if (m_nCaptionPosition == PositionTop || m_nCaptionPosition == PositionBottom)
        {
            // The caption rests outside on the side it enters from: left for Slide Left, below for
            // Slide Up. These percentages are of the object's size.
            const wxString x = kind == EffectSlideLeft ? wxS("-100%") : (kind == EffectSlideRight ? wxS("100%") : wxS("0"));
            const wxString y = kind == EffectSlideUp ? wxS("100%") : (kind == EffectSlideDown ? wxS("-100%") : wxS("0"));
            // None and Fade hide the caption by opacity, which the script raises. Slides hide it
            // by position and animate nothing else, so their final opacity has to be set from the
            // start.
            const wxString o = kind == EffectNone || kind == EffectFade ? wxS("0") : Hundredths(opacity);
            css << open(wxS(" .caption")) << wxS("   float: left;") << kCrLf << wxS("   position: absolute;") << kCrLf
                << wxS("   left: ") << x << wxS(";") << kCrLf << wxS("   top: ") << y << wxS(";") << kCrLf << alignLine
                << wxS("   background: ") << RGB2String(m_colCaption) << wxS(";") << kCrLf << wxS("   width: 100%;")
                << kCrLf << wxS("   opacity: ") << o << wxS(";") << kCrLf << close;
        }
        else
            css << open(wxString()) << wxS("   float: left;") << kCrLf << wxS("   background: ") << RGB2String(m_colCaption)
                << wxS(";") << kCrLf << alignLine << close;
    }
    else
    {
        // The opacity goes into the background colour, so the texts on it stay opaque: 80 percent
        // gives 0.8 * 255 = 204. The caption's own opacity property is left free to switch between
        // 0 and 1.
        const int alpha = static_cast<int>(static_cast<float>(opacity) / 100.0f * 255.0f);
        // Table 1: the picture at rest.
        css << open(wxS(" img")) << wxS("   display: block;") << kCrLf << wxS("   position: relative;") << kCrLf;
        // Times written as %d are shares of the duration, while literal delays such as 0.2s do not
        // scale with it: effect 8 at 500 ms runs for 400 ms after a fixed 200 ms. The closing img
        // rule has the same selector, so its position: absolute replaces the relative above while
        // the display and transition lines stay in force.
        switch (kind)
        {
        case 6: css << Ms("transition: all %dms ease-in", Scaled(D, 0.4f)); break;
        case 7: css << Ms("transition: all %dms ease-out", D) << wxS("   opacity: 1;") << kCrLf; break;
        case 8: css << Ms("transition: all %dms ease-in-out 0.2s", Scaled(D, 0.8f)) << wxS("   opacity: 1;") << kCrLf; break;
        case 9: css << Ms("transition: all %dms ease-in-out 0.5s", Scaled(D, 0.8f)); break;
        case 10: css << Prefixed(wxS("transform: scaleY(1)")) << Ms("transition: all %dms ease-in-out", Scaled(D, 1.4f)); break;
        case 11: css << Ms("transition: all %dms linear", Scaled(D, 0.4f)); break;
        default: css << Ms("transition: all %dms ease-in", Scaled(D, 0.4f)); break;
        }
        css << close;
        // Table 2: the caption at rest.
        css << open(wxS(" .caption ")) << wxS("   width: 100%;") << kCrLf << wxS("   height: 100%;") << kCrLf
            << wxS("   position: absolute;") << kCrLf << wxS("   overflow: hidden;") << kCrLf << wxS("   left: 0;") << kCrLf
            << wxS("   top: 0;") << kCrLf << alignLine << wxS("   background-color: ") << RGBA2String(m_colCaption, alpha)
            << wxS(";") << kCrLf << wxS("   opacity: 0;") << kCrLf;
        // What stands here is in force when the pointer has left, so its delays shape the way out;
        // the hover rules replace them on the way in.
        switch (kind)
        {
        case 6:
            // The first time is the duration, the second the delay. At 500 ms the caption waits
            // 400 ms before going, while the texts take 200 ms without delay, so they are gone
            // before their background.
            css << Prefixed(wxS("transform: translate(150%, -50%) rotate(180deg)"))
                << Prefixed(wxString::Format("transition: all %dms %dms ease-in-out", Scaled(D, 0.4f), Scaled(D, 0.8f)));
            break;
        case 7: css << Prefixed(wxS("transform: rotate(0deg) scale(1)")) << Ms("transition: all %dms ease-out", Scaled(D, 0.6f)); break;
        case 8: css << Prefixed(wxS("transform: scale(0) rotate(-180deg)")) << Ms("transition: all %dms ease-in", Scaled(D, 0.8f)); break;
        case 9: css << Ms("transition: all %dms ease-in 0.4s", Scaled(D, 0.6f)); break;
        case 10: css << Ms("transition: all %dms linear", D); break;
        case 11: css << Ms("transition: all %dms ease-in-out", Scaled(D, 0.8f)); break;
        default:
            css << Prefixed(wxS("transform: translate(265px, 145px) rotate(45deg)"))
                << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f));
            break;
        }
        css << close;
        // Table 3: the title at rest.
        css << open(wxS(" .title")) << wxS("   position: relative;") << kCrLf << alignLine << padding(P, P, S, P) << titleFont
            << colour(m_colTitle);
        // Starting points for the title. Effects 6, 7 and 11 hold it above the object, by 200 or
        // 400 pixels for a height of 200; effects 8 to 10 keep it in place but transparent, the
        // last two also scaled.
        switch (kind)
        {
        case 6: css << Ms("transform: translateY(-%dpx)", H) << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f)); break;
        case 7: css << Ms("transform: translateY(-%dpx)", 2 * H) << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f)); break;
        case 8: css << wxS("   opacity: 0;") << kCrLf << Ms("transition: all %dms ease-in-out", D); break;
        case 9:
            css << wxS("   opacity: 0;") << kCrLf << Prefixed(wxS("transform: scale(10)"))
                << Ms("transition: all %dms ease-in-out 0.1s", Scaled(D, 0.6f));
            break;
        case 10: css << wxS("   opacity: 0;") << kCrLf << Prefixed(wxS("transform: scale(0)")) << Ms("transition: all %dms linear", D); break;
        case 11:
            css << wxS("   opacity: 0;") << kCrLf << Ms("transform: translateY(-%dpx)", H)
                << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f));
            break;
        // Effect 12 uses fixed distances and a fixed 0.2s, so the object's height and the duration
        // do not alter this step.
        default: css << Prefixed(wxS("transform: translate(200px, -200px)")) << Prefixed(wxS("transition: all 0.2s ease-in-out")); break;
        }
        css << close;
        // Table 4: the description at rest.
        css << open(wxS(" p")) << wxS("   position: relative;") << kCrLf << wxS("   margin: 0;") << kCrLf << padding(0, P, S, P)
            << alignLine << descriptionFont << colour(m_colDescription);
        switch (kind)
        {
        case 6:
            css << Prefixed(wxS("transform: translateX(100%) rotate(90deg)")) << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f));
            break;
        case 7: css << Ms("transform: translateY(-%dpx)", 2 * H) << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f)); break;
        case 8: css << wxS("   opacity: 0;") << kCrLf << Ms("transition: all %dms ease-in-out", D); break;
        case 9:
            css << wxS("   opacity: 0;") << kCrLf << Prefixed(wxS("transform: scale(10)"))
                << Ms("transition: all %dms ease-in-out 0.2s", Scaled(D, 0.6f));
            break;
        case 10: css << wxS("   opacity: 0;") << kCrLf << Prefixed(wxS("transform: scale(0)")) << Ms("transition: all %dms linear", D); break;
        // Starts one object height below while the title starts one above, so the two meet as they
        // come in.
        case 11:
            css << wxS("   opacity: 0;") << kCrLf << Ms("transform: translateY(%dpx)", H)
                << Ms("transition: all %dms linear", Scaled(D, 0.4f));
            break;
        default:
            css << Prefixed(wxS("transform: translate(-200px, 200px)")) << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f));
            break;
        }
        css << close;
        // Table 5: the links at rest.
        css << open(wxS(" a")) << wxS("   display: inline-block;") << kCrLf << colour(m_colLink) << linkFont
            << padding(0, P, P, P) << alignLine << decoration;
        switch (kind)
        {
        case 6:
        case 7: css << Ms("transform: translateY(-%dpx)", 2 * H) << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f)); break;
        case 8: css << wxS("   opacity: 0;") << kCrLf << Ms("transition: all %dms ease-in-out", D); break;
        // Unlike the title and description of this effect, which shrink from ten times their size,
        // the link rises from one object height below.
        case 9:
            css << wxS("   opacity: 0;") << kCrLf << Ms("transform: translateY(%dpx)", H)
                << Ms("transition: all %dms ease-in-out 0.1s", Scaled(D, 0.6f));
            break;
        case 10: css << wxS("   opacity: 0;") << kCrLf << Prefixed(wxS("transform: scale(0)")) << Ms("transition: all %dms linear", D); break;
        case 11: css << wxS("   opacity: 0;") << kCrLf << Ms("transition: all %dms ease-in-out", Scaled(D, 0.4f)); break;
        default: css << Prefixed(wxS("transform: translate(0px, 100px)")) << Prefixed(wxS("transition: all 0.2s 0.1s ease-in-out")); break;
        }
        css << close;
        // Table 6: the caption on hover.
        css << open(wxS(":hover .caption")) << wxS("   opacity: 1;") << kCrLf;
        // The :hover selectors are more specific than the resting ones and override them.
        // Properties not repeated here, such as the transition's duration and curve, still come
        // from the resting rules.
        switch (kind)
        {
        // Cancels the resting delay, so on entry the caption comes first and the texts follow with
        // delays of their own.
        case 6: css << Prefixed(wxS("transition-delay: 0s")) << Prefixed(wxS("transform: translate(0px, 0px)")); break;
        case 7: css << Prefixed(wxS("transform: translateY(0px) rotate(0deg)")) << Ms("transition-delay: %dms", Scaled(D, 0.8f)); break;
        case 8: css << Prefixed(wxS("transform: scale(1) rotate(0deg)")) << Ms("transition-delay: %dms", Scaled(D, 0.4f)); break;
        case 9: css << Prefixed(wxS("transition-delay: 0s")); break;
        // These two change nothing but the opacity written above, so the caption simply fades in.
        case 10:
        case 11: break;
        default: css << Prefixed(wxS("transform: translate(-80px, -125px) rotate(45deg)")); break;
        }
        css << close;
        // Table 7: the picture on hover.
        if (kind >= 7 && kind <= 11)
        {
            // Effects 6 and 12 leave the picture as it is and get no rule. Inside this range the
            // switch's default can therefore only be effect 11.
            css << open(wxS(":hover img"));
            switch (kind)
            {
            case 7: css << Prefixed(wxS("transform: rotate(720deg) scale(0)")) << wxS("   opacity: 0;") << kCrLf; break;
            case 8:
                css << Prefixed(wxS("transform: scale(0)")) << Prefixed(wxS("transition-delay: 0s")) << wxS("   opacity: 0;") << kCrLf;
                break;
            case 9: css << Prefixed(wxS("transition-delay: 0s")); break;
            case 10: css << Prefixed(wxS("transform: scale(10)")) << wxS("   opacity: 0;") << kCrLf; break;
            default: css << Prefixed(wxS("transform: scale(1.1,1.1)")); break;
            }
            css << close;
        }
        // Tables 8 to 10: title, description and links on hover.
        css << open(wxS(":hover .title"));
        // The delays across the three text rules set the order of entry. At 500 ms effect 6 brings
        // the link after 300, the description after 400 and the title after 500, from the bottom
        // up; effect 9 runs from the top down with 100, 200 and 300.
        switch (kind)
        {
        case 6: css << Prefixed(wxS("transform: translateY(0px)")) << Ms("transition-delay: %dms", D); break;
        case 7: css << Prefixed(wxS("transform: translateY(0px)")) << Ms("transition-delay: %dms", Scaled(D, 1.4f)); break;
        case 8: css << wxS("   opacity: 1;") << kCrLf << Ms("transition-delay: %dms", D); break;
        case 9:
            css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: scale(1)")) << Ms("transition-delay: %dms", Scaled(D, 0.2f));
            break;
        case 10: css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: scale(1)")); break;
        case 11: css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: translateY(0px)")); break;
        default: css << Prefixed(wxS("transform: translate(0px,0px)")) << Ms("transition-delay: %dms", Scaled(D, 0.6f)); break;
        }
        css << close << open(wxS(":hover p"));
        switch (kind)
        {
        // A transform is replaced as a whole, so the hover value must undo both the shift and the
        // turn. Naming the same functions in the same order lets the browser animate each one
        // separately.
        case 6: css << Prefixed(wxS("transform: translateX(0px) rotate(0deg)")) << Ms("transition-delay: %dms", Scaled(D, 0.8f)); break;
        case 7: css << Prefixed(wxS("transform: translateY(0px)")) << Ms("transition-delay: %dms", Scaled(D, 1.2f)); break;
        case 8: css << wxS("   opacity: 1;") << kCrLf << Ms("transition-delay: %dms", D); break;
        case 9:
            css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: scale(1)")) << Ms("transition-delay: %dms", Scaled(D, 0.4f));
            break;
        case 10: css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: scale(1)")); break;
        case 11:
            css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: translateY(0px)"))
                << Ms("transition-delay: %dms", Scaled(D, 0.2f));
            break;
        default: css << Prefixed(wxS("transform: translate(0px,0px)")) << Ms("transition-delay: %dms", Scaled(D, 0.8f)); break;
        }
        css << close << open(wxS(":hover a"));
        // The link's share of the stagger; a changed factor here should be weighed against those
        // of the title and description, or the order of entry changes.
        switch (kind)
        {
        case 6: css << Prefixed(wxS("transform: translateY(0px)")) << Ms("transition-delay: %dms", Scaled(D, 0.6f)); break;
        case 7: css << Prefixed(wxS("transform: translateY(0px)")) << Ms("transition-delay: %dms", D); break;
        case 8: css << wxS("   opacity: 1;") << kCrLf << Ms("transition-delay: %dms", D); break;
        case 9:
            css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: translateY(0px)"))
                << Ms("transition-delay: %dms", Scaled(D, 0.6f));
            break;
        case 10: css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: scale(1)")); break;
        case 11:
            css << wxS("   opacity: 1;") << kCrLf << Prefixed(wxS("transform: translateY(0px)"))
                << Ms("transition-delay: %dms", Scaled(D, 0.4f));
            break;
        default: css << Prefixed(wxS("transform: translate(0px,0px)")) << Ms("transition-delay: %dms", D); break;
        }
        css << close << hoverUnderline;
    }

    // The closing rules of both families.
    css << open(wxS(" img")) << wxS("   position: absolute;") << kCrLf << wxS("   left: 0;") << kCrLf << wxS("   top: 0;")
        << kCrLf << wxS("   width: 100%;") << kCrLf << wxS("   height: 100%;") << kCrLf << close;
    css << open(wxString());
    // The width matches the one WriteHTMLCode subtracts from the element's size. An invalid colour
    // falls back to 0 for each part, which is black, and style 0 is written as style 3, as Draw
    // does on the canvas.
    if (m_nBorderWidth > 0)
        css << wxString::Format("   border: %dpx #%02X%02X%02X %s;", m_nBorderWidth, m_colBorder.IsOk() ? m_colBorder.Red() : 0,
                                m_colBorder.IsOk() ? m_colBorder.Green() : 0, m_colBorder.IsOk() ? m_colBorder.Blue() : 0,
                                CBorder::GetStyleName(m_nBorderStyle == 0 ? 3 : m_nBorderStyle))
            << kCrLf;
    else
        css << wxS("   border-width: 0;") << kCrLf;
    // Margins and animation belong inside the element's rule, which is still open at this point,
    // so they must come before close. The transition text follows it and therefore has to consist
    // of complete rules.
    css << GetMarginCSS() << GetAnimationCSS() << close;
    css << GetTransitionCSS(false);
    return css;
}
