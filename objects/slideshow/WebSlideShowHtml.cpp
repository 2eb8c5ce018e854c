// CWebSlideShow in the published page: the lightbox style's head tags, the
// style rules, the element with its pictures, links and buttons, the rules
// of the buttons at each breakpoint, the document-ready script that starts
// the slide show, belt or lightbox, and the place of a full-screen slide
// show outside the page container.
#include "objects/slideshow/WebSlideShow.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LightboxStyle.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "imaging/ImageEx.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/EventEx.h"
#include "objects/gallery/GalleryNames.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <cstdlib>

namespace
{
const wxString kLineEnd = wxS("\r\n");

// The slide an event such as "activate [03]" belongs to: the two characters
// after the first "[" read as a whole number; 0 for none.
int SlideOfEvent(const wxString& name)
{
    const int open = name.Find('[');
    if (open == wxNOT_FOUND)
        return 0;
    const wxString two = name.Mid(static_cast<size_t>(open) + 1, 2);
    size_t i = 0;
    // Leading blanks are skipped and reading stops at the first character that is no digit: "[03]"
    // gives 3, "[ 7]" gives 7, "[1]" gives 1 and "[x]" gives 0.
    while (i < two.length() && (two[i] == ' ' || two[i] == '\t'))
        ++i;
    int number = 0;
    for (; i < two.length() && two[i] >= '0' && two[i] <= '9'; ++i)
        number = number * 10 + static_cast<int>(two[i].GetValue() - '0');
    return number;
}

wxString SubFolderOf(const wxString& file)
{
    // The slash is added only to a folder that exists in the name, so the result can be put
    // straight before a file name.
    const wxString sub = CBriselApp::GetPublishSubFolder(file);
    return sub.empty() ? wxString() : sub + wxS("/");
}

// A local "file://" link points at the copy the publish puts into the site,
// also inside a popup or lightbox wrapper.
wxString RewriteFileLink(const wxString& address)
{
    const int p = address.Find(wxS("file://"));
    if (p == wxNOT_FOUND)
        return address;
    const int s = address.Find('/', true);
    if (s < p)
        return address;
    const wxString part = address.Mid(static_cast<size_t>(p), static_cast<size_t>(s - p + 1));
    wxString replacement = wxS("./") + SubFolderOf(ExtractURL(address));
    wxString result = address;
    result.Replace(part, replacement);
    return result;
}
} // namespace

// ---- Effective settings ---------------------------------------------------------------

int CWebSlideShow::GetEffectiveFullScreenMode() const
{
    // Markup, button positions, page placement and script all ask here, so they agree on the mode.
    // A lightbox or belt is never full screen, and a stored value outside 0 to 4 counts as 0.
    if (m_Type == TypeLightbox || m_Type == TypeConveyerBelt)
        return 0;
    return m_FullScreenMode >= 0 && m_FullScreenMode <= 4 ? m_FullScreenMode : 0;
}

// A style whose folder is not found counts as no style. Callers take the empty result as the sign
// to leave out the head tags, the script and the copied style files.
wxString CWebSlideShow::GetEffectiveLightboxStyle() const
{
    if (m_LightboxStyle.empty() || GetLightboxStyleFolder(m_LightboxStyle).empty())
        return wxEmptyString;
    return m_LightboxStyle;
}

// The result has one entry for each picture, at the same index as in m_Files. The markup and the
// file copy both take their names from here, which keeps each src pointing at a file that is
// written under that name.
std::vector<wxString> CWebSlideShow::GetPublishedNames()
{
    const std::vector<wxString> stems = DecidePublishedStems(m_pDoc, m_pPageItem, this);
    std::vector<wxString> names;
    names.reserve(m_Files.size());
    for (size_t i = 0; i < m_Files.size(); ++i)
    {
        const wxString& file = m_Files[i];
        // An empty entry keeps the later indexes in step; nothing is copied for it.
        if (file.empty() || IsURL(file))
        {
            names.emplace_back();
            continue;
        }
        const wxString ext = wxFileName(StripFileName(file)).GetExt();
        // The decided stem replaces the name but not the extension: stem "pic2" for "photo.jpg"
        // gives "pic2.jpg". Without a stem the picture keeps its own file name.
        if (i < stems.size() && !stems[i].empty())
            names.push_back(ext.empty() ? stems[i] : stems[i] + wxS(".") + ext);
        else
            names.push_back(StripFileName(file));
    }
    return names;
}

wxString CWebSlideShow::GetSlideSource(const wxString& file, const wxString& published) const
{
    if (IsURL(file))
        return file;
    // The buttons pass no published name and so use their own file name. Only the name is
    // URL-encoded, since the slash after the subfolder has to stay a slash.
    const wxString name = published.empty() ? StripFileName(file) : published;
    return SubFolderOf(name) + URLEncode(name);
}

wxString CWebSlideShow::GetButtonSource(bool next) const
{
    const wxString file = next ? m_NextImage : m_PreviousImage;
    if (file.empty())
    {
        // These two names must match the ones CopyObjectSpecificFiles gives the built-in buttons.
        const wxString name = next ? wxS("carousel_next.png") : wxS("carousel_back.png");
        return SubFolderOf(name) + name;
    }
    return GetSlideSource(file);
}

// ---- Head and rules -----------------------------------------------------------------------

wxString CWebSlideShow::GetHeaderHTML()
{
    if (m_Type != TypeLightbox)
        return wxEmptyString;
    const wxString style = GetEffectiveLightboxStyle();
    return style.empty() ? wxString() : GetLightBoxHeaderHTML(style);
}

wxString CWebSlideShow::GetCSS()
{
    // The id is escaped as a CSS identifier because an id that is valid in HTML, such as one that
    // begins with a digit, is not valid after "#" as it stands.
    const wxString selector = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    // An opacity of 100 is the browser's default and needs no rule.
    if (m_nOpacity != 100)
        css << selector << kLineEnd << wxS("{") << kLineEnd << GetOpacityCSS(m_nOpacity, false) << wxS("}")
            << kLineEnd;
    // The animation is fetched before the test, since its text alone can make the rule necessary.
    // With no shadow, margin or animation the rule is left out.
    const wxString animation = GetAnimationCSS();
    if (m_nShadowBlur != 0 || m_nShadowOffsetX != 0 || m_nShadowOffsetY != 0 || !animation.empty() ||
        m_nMarginLeft != 0 || m_nMarginTop != 0 || m_nMarginRight != 0 || m_nMarginBottom != 0)
        css << selector << kLineEnd << wxS("{") << kLineEnd << GetMarginCSS()
            << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255) << animation
            << wxS("}") << kLineEnd;
    css << GetTransitionCSS(false);
    // Belt pictures keep their proportions at the full height of the box; in the other types each
    // picture is stretched over the whole box, as on the canvas.
    css << selector << wxS(" .image") << kLineEnd << wxS("{") << kLineEnd << wxS("   border-width: 0;") << kLineEnd
        << wxS("   left: 0;") << kLineEnd << wxS("   top: 0;") << kLineEnd
        << (m_Type == TypeConveyerBelt ? wxS("   width: auto;") : wxS("   width: 100%;")) << kLineEnd
        << wxS("   height: 100%;") << kLineEnd << wxS("}") << kLineEnd;
    return css;
}

// ---- Buttons ------------------------------------------------------------------------------

wxSize CWebSlideShow::GetButtonSize(bool next) const
{
    const wxString file = ResolveButtonFile(next);
    // The size is read from the picture itself. An empty name, a web address and a missing or
    // unreadable file all fall through to 30 by 30.
    if (!file.empty() && !IsURL(file) && wxFileExists(file))
    {
        wxLogNull quiet;
        CImageEx image;
        if (image.Load(file) && image.IsValid())
            return wxSize(image.m_Image.GetWidth(), image.m_Image.GetHeight());
    }
    return wxSize(30, 30);
}

// The result counts from the inside of the border, as the browser does for an absolutely
// positioned child. That is why the border is not added at the left and is taken off twice at the
// right.
wxPoint CWebSlideShow::GetButtonPosition(bool next, const wxSize& size, int width, int height) const
{
    // The sums run in long long so that large offsets cannot overflow an int on the way.
    const long long W = width, H = height;
    const long long w = size.GetWidth(), h = size.GetHeight();
    // GetBorderWidth is not const, so the cast is what lets this const method call it.
    const long long b = const_cast<CWebSlideShow*>(this)->GetBorderWidth();
    const int hAlign = next ? m_NextHAlign : m_PreviousHAlign;
    const int vAlign = next ? m_NextVAlign : m_PreviousVAlign;
    const long long ox = next ? m_NextOffsetX : m_PreviousOffsetX;
    const long long oy = next ? m_NextOffsetY : m_PreviousOffsetY;
    long long x, y;
    // With W 400, a button 30 wide, a border of 2 and an offset of 10, x is 10 at the left, 193 in
    // the centre and 356 at the right. In full screen the width of the window is not known here,
    // so a right-aligned button gets its distance from the right edge, 10, instead.
    if (hAlign == 0)
        x = std::llabs(ox);
    else if (hAlign == 1)
        x = ox + (W - w - 2 * b) / 2;
    else if (GetEffectiveFullScreenMode() != 0)
        x = std::llabs(ox);
    else
        x = W - w - 2 * b - std::llabs(ox);
    if (vAlign == 0)
        y = std::llabs(oy);
    else if (vAlign == 1)
        y = (H - h) / 2 + oy;
    else
        y = H - h - 2 * b - std::llabs(oy);
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

wxString CWebSlideShow::GetButtonHTML(bool next)
{
    const wxSize size = GetButtonSize(next);
    const int W = m_rect.width, H = m_rect.height;
    // The object's own box is the basis here; GetBreakPointCSS runs the same calculation with the
    // size at its breakpoint.
    const wxPoint at = GetButtonPosition(next, size, W, H);
    const int hAlign = next ? m_NextHAlign : m_PreviousHAlign;
    long long x = at.x, y = at.y;
    wxString html;
    if (!next)
        html << kLineEnd;
    // The suffixes "_back" and "_next" tie three places together: this markup, the breakpoint
    // rules and the click handlers in the ready script.
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID + (next ? wxS("_next") : wxS("_back")))
         << wxS("\" style=\"position:absolute;");
    if (GetEffectiveFullScreenMode() == 0)
        html << wxS("left:") << x << wxS("px;top:") << y << wxS("px");
    else
    {
        // A full-screen box has the window's size, so a centred x and any y become whole
        // percentages of the designed size. With W 800 an x of 385 becomes 48. The zero tests
        // guard the divisions.
        if (W != 0 && hAlign == 1)
            x = x * 100 / W;
        if (H != 0)
            y = y * 100 / H;
        // A button at either side keeps its distance in pixels, measured from the right edge for
        // alignment 2; only a centred one uses a percentage for x.
        html << (hAlign == 2 ? wxS("right:") : wxS("left:")) << x << (hAlign == 1 ? wxS("%") : wxS("px"))
             << wxS(";top:") << y << wxS("%");
    }
    html << wxS(";width:") << size.GetWidth() << wxS("px;height:") << size.GetHeight()
         << wxS("px;z-index:999\"><a style=\"cursor:pointer\"><img alt=\"") << (next ? wxS("Next") : wxS("Back"))
         << wxS("\" style=\"border-style:none\" src=\"") << ToSafeAttribute(GetButtonSource(next))
         << wxS("\"></a></div>") << kLineEnd;
    return html;
}

wxString CWebSlideShow::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // The same condition decides whether WriteHTMLCode writes the buttons, so no rule is made for
    // elements the page does not have.
    if (!m_ShowNavigation || (m_Type != TypeSequence && m_Type != TypeRandom))
        return wxEmptyString;
    wxString css;
    for (bool next : {false, true})
    {
        const wxPoint at = GetButtonPosition(next, GetButtonSize(next), width, height);
        const int hAlign = next ? m_NextHAlign : m_PreviousHAlign;
        css << wxS("#") << EscapeCSSIdentifier(m_strID + (next ? wxS("_next") : wxS("_back"))) << kLineEnd << wxS("{")
            << kLineEnd;
        // In full screen a right-aligned button is placed with "right:", and at.x is its distance
        // from that edge. Written as "left:" it would send the button to the other side.
        if (!(GetEffectiveFullScreenMode() != 0 && hAlign == 2))
            css << wxS("   left: ") << at.x << wxS("px;") << kLineEnd;
        css << wxS("   top: ") << at.y << wxS("px;") << kLineEnd << wxS("}") << kLineEnd;
    }
    return css;
}

// ---- Body ---------------------------------------------------------------------------------

void CWebSlideShow::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // The page writes the lists at one length; nothing else is changed on
    // the object.
    EvenLists();
    // Counted after EvenLists, so the links and titles can be read by the same index as the
    // pictures.
    const size_t count = m_Files.size();
    const wxString style = m_Type == TypeLightbox ? GetEffectiveLightboxStyle() : wxString();
    const int fullScreen = GetEffectiveFullScreenMode();

    wxString rel;
    if (!style.empty())
    {
        // The style says what its anchors carry in rel; the object's id in it keeps the pictures
        // of two slide shows on a page in separate groups.
        rel = ReadLightboxSetting(style, wxS("attribute"), wxS("rel"));
        rel.Replace(wxS("$ID$"), m_strID);
    }

    wxString html;
    // With bare set, the text before and after the element, the custom style and the full-screen
    // placing are all left out.
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    // Position, size and z-index stay as marks between dollar signs in this text. Only the
    // full-screen branch at the end fills in some of them itself.
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID)
         << wxS("\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    // Pictures that zoom, turn or run along the belt would otherwise show outside the box.
    if (m_Effect == EffectKenBurns || m_Effect == EffectRotate || m_Type == TypeConveyerBelt)
        html << wxS("overflow:hidden;");
    if (m_nBorderWidth > 0)
    {
        // A border without a valid colour is written in black, so the hexadecimal format has a
        // real colour to read.
        const wxColour c = m_colBorder.IsOk() ? m_colBorder : *wxBLACK;
        html << wxString::Format(wxS("border:%dpx #%02X%02X%02X %s;"), m_nBorderWidth, c.Red(), c.Green(), c.Blue(),
                                 CBorder::GetStyleName(m_nBorderStyle == 0 ? 3 : m_nBorderStyle));
    }
    html << wxS("z-index:$Z_INDEX$;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\">") << kLineEnd;

    const std::vector<wxString> published = GetPublishedNames();
    for (size_t i = 0; i < count; ++i)
    {
        const wxString& file = m_Files[i];
        const wxString source = GetSlideSource(file, published[i]);
        const wxString title = ToSafeAttribute(m_Titles[i]);
        // The part of the link before the bar is the address and the part after it the target:
        // "page.html|_blank" opens page.html in a new window.
        wxString address = SplitText(m_Links[i], 0, '|');
        if (address.Contains(wxS("file://")))
            address = RewriteFileLink(address);
        else
            address = GetURLFromSmartLink(address);
        // In a lightbox the anchor opens the picture itself, so the slide's own address gives way
        // to the picture's source.
        if (m_Type == TypeLightbox)
            address = source;
        const wxString target = SplitText(m_Links[i], 1, '|');
        // Without an address the picture stands alone, with no anchor around it.
        const bool anchor = !address.empty();
        if (anchor)
        {
            // An empty target is no valid window name: none is written.
            html << wxS("<a href=\"") << ToSafeAttribute(address) << wxS("\"");
            if (!target.empty())
                html << wxS(" target=\"") << ToSafeAttribute(target) << wxS("\"");
            if (m_Type == TypeLightbox)
            {
                // HTML5 does not allow every rel value on an anchor, so the value goes into
                // data-rel and the ready script copies it to rel. The attribute's closing quote
                // follows below, either before the title or at the end.
                html << (UseHTML5() ? wxS(" data-rel=\"") : wxS(" rel=\"")) << ToSafeAttribute(rel);
                if (!title.empty())
                    html << wxS("\" title=\"") << title;
                html << wxS("\"");
            }
            html << wxS(">");
        }
        html << wxS("<img class=\"image\" src=\"") << ToSafeAttribute(source) << wxS("\"");
        // Only the first picture shows until the script has taken over. The "cycle" lightbox style
        // is the exception, where all pictures are visible.
        if (i > 0 && !(m_Type == TypeLightbox && style == wxS("cycle")))
            html << wxS(" style=\"display:none;\"");
        html << wxS(" alt=\"") << title << wxS("\" title=\"") << title << wxS("\">");
        if (anchor)
            html << wxS("</a>");
        html << kLineEnd;
    }
    // The buttons are written inside the element, so their positions count from its box.
    if (m_ShowNavigation && (m_Type == TypeSequence || m_Type == TypeRandom))
        html << GetButtonHTML(false) << GetButtonHTML(true);
    html << wxS("</div>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    if (!bare && fullScreen != 0 && MayBePlacedApart())
    {
        // Written before the page container at the window's size.
        html.Replace(wxS("$LEFT$px"), wxS("0"));
        html.Replace(wxS("$WIDTH$px"), wxS("100%"));
        // The marks for left and width were replaced together with their "px". In mode 4 only the
        // marks for top and height go and the unit stays: a top of 120 gives "top:120px".
        if (fullScreen == 4)
        {
            // Full width at its own top and height.
            html.Replace(wxS("$TOP$"), ToString(m_rect.y));
            html.Replace(wxS("$HEIGHT$"), ToString(m_rect.height));
        }
        else
        {
            html.Replace(wxS("$TOP$px"), wxS("0"));
            html.Replace(wxS("$HEIGHT$px"), wxS("100%"));
        }
        html << kLineEnd;
    }
    out += html;
}

bool CWebSlideShow::MayBePlacedApart()
{
    // A slide show with another m_nContainerID than -1 keeps its position and size marks even in a
    // full-screen mode.
    return GetEffectiveFullScreenMode() != 0 && m_nContainerID == -1;
}

CBriselObject::PagePlacement CWebSlideShow::GetPagePlacement(bool /*centeredPage*/)
{
    // PlacedBeforeAsWritten goes with the markup that WriteHTMLCode has already given the window's
    // size. Whether the page is centred makes no difference.
    return GetEffectiveFullScreenMode() != 0 ? PlacedBeforeAsWritten : PlacedByLayout;
}

// ---- Script -------------------------------------------------------------------------------

wxString CWebSlideShow::GetDocumentReadyScript()
{
    // The CSS escape has to come first: the browser undoes the string escape when it reads the
    // script, and jQuery then needs a selector that is still escaped.
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    wxString script;
    if (m_Type == TypeSequence || m_Type == TypeRandom)
    {
        // The interval runs from one change to the next. With a delay of 3 and an effect length of
        // 2 it is 3000 without an effect, 3000 for Ken Burns, where movement and display overlap,
        // and 5000 for the others, whose effect time is added. A delay of 0 leaves it 0.
        long long interval = 0;
        if (m_Delay != 0)
        {
            if (m_Effect == 0)
                interval = 1000LL * m_Delay;
            else if (m_Effect == EffectKenBurns)
                interval = 1000LL * std::max(m_Delay, m_EffectLength);
            else
                interval = 1000LL * (static_cast<long long>(m_Delay) + m_EffectLength);
        }
        // Ken Burns moves for the whole time a picture is shown, so its length is at least the
        // delay: 3000 in the example above, against 2000 for other effects.
        const long long length =
            1000LL * (m_Effect == EffectKenBurns ? std::max(m_Delay, m_EffectLength) : m_EffectLength);
        script << wxS("   $(\"") << element << wxS("\").slideshow(") << kLineEnd << wxS("   {") << kLineEnd;
        if (m_Delay == 0)
            script << wxS("      current: 0,") << kLineEnd;
        script << wxS("      pagination: false,") << kLineEnd;
        script << wxS("      interval: ") << interval << wxS(",") << kLineEnd;
        script << wxS("      type: '") << (m_Type == TypeSequence ? wxS("sequence") : wxS("random")) << wxS("',")
               << kLineEnd;
        script << wxS("      effect: '") << GetEffectName(m_Effect) << wxS("',") << kLineEnd;
        script << wxS("      direction: '") << GetEffectDirection(m_Effect) << wxS("',") << kLineEnd;
        if (WritesCount(m_Effect))
            script << wxS("      count: ") << m_BarCount << wxS(",") << kLineEnd;
        const int fullScreen = GetEffectiveFullScreenMode();
        // The script's number for mode 4 is 5; modes 1 to 3 are passed on as they are.
        if (fullScreen != 0)
            script << wxS("      fullscreen: ") << (fullScreen == 4 ? 5 : fullScreen) << wxS(",") << kLineEnd;
        if (m_Easing != 0)
        {
            const wxString easing = GetPublishedEasing(m_Easing);
            // An easing without a published name is left out, so the script falls back on its own
            // default.
            if (!easing.empty())
                script << wxS("      easing: '") << EscapeJSString(easing) << wxS("',") << kLineEnd;
        }
        // This option is always written and comes last, which lets each optional one before it end
        // in a comma.
        script << wxS("      effectlength: ") << length << kLineEnd;
        script << wxS("   });") << kLineEnd;
    }
    else if (m_Type == TypeConveyerBelt)
        script << wxS("   $(\"") << element << wxS("\").conveyerbelt({speed:") << m_Speed << wxS(", spacing: ")
               << m_Spacing << wxS("});") << kLineEnd;
    else
    {
        const wxString style = GetEffectiveLightboxStyle();
        // A lightbox without a usable style gets no script; its anchors then simply open the
        // pictures.
        if (!style.empty())
        {
            const wxString id = EscapeJSString(m_strID);
            wxString lightbox;
            if (UseHTML5())
            {
                // The value is built from the id alone. For the id "Show1" it is
                // "prettyPhoto_Show1[Show1]" with prettyPhoto and "Show1" with any other style.
                const wxString rel = style.Lower() == wxS("prettyphoto")
                                         ? wxS("prettyPhoto_") + id + wxS("[") + id + wxS("]")
                                         : id;
                // Copies the value from data-rel into rel for lightbox scripts that look there. It
                // has to run before the style's own start script, which is appended after it.
                lightbox << wxS("   $(\"a[data-rel='") << rel << wxS("']\").attr('rel', '") << rel << wxS("');")
                         << kLineEnd << wxS("   ");
            }
            // Only a style with a lightbox.ini has a start script to fill in; for others just the
            // line above remains.
            if (wxFileExists(wxFileName(GetLightboxStyleFolder(style), wxS("lightbox.ini")).GetFullPath()))
            {
                lightbox += ReadLightboxSetting(style, wxS("init"), wxS("script"));
                lightbox.Replace(wxS("$ID$"), id);
                lightbox.Replace(wxS("$WIDTH$"), ToString(m_rect.width));
                lightbox.Replace(wxS("$HEIGHT$"), ToString(m_rect.height));
                // The style's defaults serve while the slide show has none of
                // its own; they are not stored in it.
                wxString settings = m_LightboxSettings;
                if (settings.empty())
                    settings = ReadLightboxSetting(style, wxS("init"), wxS("settings"));
                // The settings go in last, so text in them that looks like one of the marks above
                // stays as the designer wrote it.
                lightbox.Replace(wxS("$SETTINGS$"), settings);
                lightbox += kLineEnd;
            }
            // The settings are script the designer writes; still nothing in
            // them ends the page's script element or starts PHP.
            lightbox.Replace(wxS("</"), wxS("<\\/"));
            // The backslash changes nothing for the script itself: within a JavaScript string "\/"
            // reads as "/" and "\?" as "?".
            lightbox.Replace(wxS("<?"), wxS("<\\?"));
            script << lightbox;
        }
    }

    if (m_ShowNavigation && (m_Type == TypeSequence || m_Type == TypeRandom))
    {
        const wxChar* commands[] = {wxS("previmage"), wxS("nextimage")};
        // Both arrays run in the same order, back before next, so index k pairs each button with
        // its command.
        const wxChar* suffixes[] = {wxS("_back"), wxS("_next")};
        for (int k = 0; k < 2; ++k)
        {
            // The trailing " a" picks the anchor GetButtonHTML puts around the button's picture,
            // so the click is bound to it and not to the positioned box.
            const wxString button = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID + suffixes[k]) + wxS(" a"));
            script << wxS("   $(\"") << button << wxS("\").click(function()") << kLineEnd << wxS("   {") << kLineEnd
                   << wxS("      $('") << element << wxS("').slideshow('") << commands[k] << wxS("');") << kLineEnd
                   << wxS("   });") << kLineEnd;
        }
    }

    if (m_arrEvents.GetCount() > 0)
    {
        script << wxS("   $(\"") << element << wxS("\").on('activate', function(event, index)") << kLineEnd
               << wxS("   {") << kLineEnd << wxS("      switch(index)") << kLineEnd << wxS("      {") << kLineEnd;
        // Event names count slides from 1, the script's index from 0: "activate [03]" ends up
        // under case 2. Slides 1 to 25 are covered, and an event without a number gives 0 and
        // matches none.
        for (int k = 0; k < 25; ++k)
        {
            wxString body;
            for (size_t e = 0; e < m_arrEvents.GetCount(); ++e)
            {
                CEventEx& event = m_arrEvents[e];
                // Several events of one slide share its case and run in the order of the list.
                if (SlideOfEvent(event.m_strEvent) == k + 1)
                    body << wxS("            ") << GetEventValue(event) << wxS(";") << kLineEnd;
            }
            // A slide without events gets no case, so the switch does nothing for it.
            if (!body.empty())
                script << wxS("         case ") << k << wxS(":") << kLineEnd << body << wxS("            break;")
                       << kLineEnd;
        }
        script << wxS("      }") << kLineEnd << wxS("   });") << kLineEnd;
    }
    return script;
}
