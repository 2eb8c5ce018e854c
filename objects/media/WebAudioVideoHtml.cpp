// CWebAudioVideo: the markup of each player type and the style rules.
// Every text of the designer or of a project file is escaped for where it
// lands: attributes through ToSafeAttribute, file names percent-encoded,
// addresses through EncodeURL.
#include "objects/media/WebAudioVideo.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/GradientColor.h"
#include "objects/media/FlashMarkup.h"
#include "objects/media/MediaHosts.h"

namespace
{
const wxString kEnd = wxS("\r\n");

wxString Bool(bool value)
{
    return value ? wxS("true") : wxS("false");
}

// "0x" and six upper-case hexadecimal digits.
wxString FlashColour(const wxColour& colour)
{
    wxString text = RGB2String(colour);
    text.Replace("#", "0x");
    return text;
}

// A number of hundredths with two decimals, whatever the locale.
wxString Hundredths(int hundredths)
{
    // The sign is written separately because the whole part loses it: -5 divided by 100 is 0, yet
    // the text must be "-0.05". 150 gives "1.50".
    const int whole = std::abs(hundredths);
    return wxString::Format("%s%d.%02d", hundredths < 0 ? "-" : "", whole / 100, whole % 100);
}
} // namespace

// The address as the markup names it: a web address as it is (made fit for
// an attribute), else the publish sub-folder of its type and its file name
// percent-encoded.
wxString CWebAudioVideo::PublishedReference(const wxString& file) const
{
    // Callers still pass the result through ToSafeAttribute where it goes into an attribute.
    if (IsURL(file))
        return EncodeURL(file);
    const wxString subFolder = CBriselApp::GetPublishSubFolder(file);
    // Only the file name is encoded, so the slash after the sub-folder survives. With a sub-folder
    // "videos", the file "my film.mp4" becomes "videos/my%20film.mp4".
    return (subFolder.empty() ? wxString() : subFolder + wxS("/")) + URLEncode(StripFileName(file));
}

// Finishes a start tag that the caller has left open: the custom attributes, if wanted, then the
// closing bracket. Any attribute must therefore be written before this call, or it would land in
// the page as text.
wxString CWebAudioVideo::InsideTag(bool noCustom) const
{
    wxString text;
    if (!noCustom && !m_strInsideTag.empty())
        text << wxS(" ") << m_strInsideTag;
    return text + wxS(">") + kEnd;
}

void CWebAudioVideo::WriteHTMLCode(CPageBuffer& out, bool noCustom)
{
    out.Append(GetPlayerHtml(noCustom));
}

// Fills an SFlashMovie and hands it to FlashMarkup. GetPlayerHtml passes plainForm as true when
// the result becomes the fallback inside a video element, and false when it stands alone.
wxString CWebAudioVideo::FlashPlayerHtml(bool plainForm)
{
    SFlashMovie movie;
    movie.m_strId = m_strID;
    const wxString swfFolder = CBriselApp::GetPublishSubFolder(wxS("x.swf"));
    movie.m_strMovie = (swfFolder.empty() ? wxString() : swfFolder + wxS("/")) + wxS("bz.videoplayer.swf");
    movie.m_strVersion = wxS("9.0.0");
    movie.m_strQuality = wxS("Best");
    movie.m_strScale = wxS("noscale");
    movie.m_strWindowMode = wxS("opaque");
    movie.m_strScriptAccess.clear();
    movie.m_bFullscreen = true;
    // A movie that stands alone has this flag set in any case; the nested form has it only when
    // UseHTML5() holds.
    movie.m_bSwfObject = !plainForm || UseHTML5();
    // The movie reads the addresses relative to its own folder.
    const wxString up = swfFolder.empty() ? wxString() : wxString(wxS("../"));
    const wxString dot = swfFolder.empty() ? wxString() : wxString(wxS("./"));
    wxString description = m_strDescription;
    // Carriage returns go first, then each line feed becomes the two characters backslash and n,
    // so a Windows line break yields one mark and the variable stays on a single line.
    description.Replace("\r", "");
    description.Replace("\n", "\\n");
    wxArrayString& v = movie.m_arrVariables;
    // A web address is complete and gets no prefix. For a local file with the movie in a
    // sub-folder, "videos/film.mp4" becomes "../videos/film.mp4".
    v.Add(wxS("videoPath=") + (IsURL(m_strFileName) ? wxString() : up) + PublishedReference(m_strFileName));
    v.Add(wxS("imagePath=") + (m_strImage.empty() || IsURL(m_strImage) ? wxString() : dot) +
          (m_strImage.empty() ? wxString() : PublishedReference(m_strImage)));
    v.Add(wxS("title=") + m_strTitle);
    v.Add(wxS("description=") + description);
    v.Add(wxS("viewInfoButton=") + Bool(m_bShowInfoButton));
    v.Add(wxS("viewFullscreenButton=") + Bool(m_bShowFullscreenButton));
    v.Add(wxS("viewScaleButton=") + Bool(m_bShowScaleButton));
    v.Add(wxS("viewVolumeControls=") + Bool(m_bShowVolumeControls));
    v.Add(wxS("viewTime=") + Bool(m_bShowTime));
    v.Add(wxS("viewBigPlayButton=") + Bool(m_bShowLargePlayButton));
    v.Add(wxS("videoLoop=") + Bool(m_bLoop));
    v.Add(wxS("videoAutoPlay=") + Bool(m_bAutoStart));
    v.Add(wxS("videoBufferTime=") + ToString(m_nBufferTime));
    v.Add(wxS("tlInterval=") + ToString(m_nTimelineInterval));
    // The volume is kept in tenths and the helper expects hundredths, so 7 becomes 70 and is
    // written as "0.70". The opacity further down is already in hundredths and goes in unchanged.
    v.Add(wxS("soundVolume=") + Hundredths(m_nVolume * 10));
    v.Add(wxS("fullSizeView=2"));
    v.Add(wxS("spacing=") + ToString(m_nControlSpacing));
    v.Add(wxS("controlHeight=") + ToString(m_nControlBarHeight));
    v.Add(wxS("volumeLengthW=") + ToString(m_nVolumeLength));
    v.Add(wxS("color1=") + FlashColour(m_clrControlBar));
    // m_clrGradient feeds four variables: this one, the border and both time backgrounds. A change
    // of that one field recolours them together.
    v.Add(wxS("color2=") + FlashColour(m_clrGradient));
    v.Add(wxS("borderColor=") + FlashColour(m_clrGradient));
    v.Add(wxS("borderAlpha=0.5"));
    v.Add(wxS("timeColor1=") + FlashColour(m_clrGradient));
    v.Add(wxS("timeColor2=") + FlashColour(m_clrGradient));
    v.Add(wxS("timeAlpha1=1.0"));
    v.Add(wxS("timeAlpha2=1.0"));
    v.Add(wxS("timeTextColor1=") + FlashColour(m_clrTime));
    v.Add(wxS("timeTextColor2=") + FlashColour(m_clrTotalTime));
    v.Add(wxS("scrubberHeight=") + ToString(m_nSliderHeight));
    v.Add(wxS("scrubberColor1=") + FlashColour(m_clrSlider));
    v.Add(wxS("scrubberAlpha1=1.0"));
    v.Add(wxS("scrubberColor2=") + FlashColour(m_clrSliderTracker));
    v.Add(wxS("scrubberAlpha2=1.0"));
    v.Add(wxS("filterColor=") + FlashColour(m_clrSliderTracker));
    v.Add(wxS("filterAlpha=0.6"));
    v.Add(wxS("buttonColor=") + FlashColour(m_clrButton));
    v.Add(wxS("titleColor=") + FlashColour(m_clrTitle));
    v.Add(wxS("descriptionColor=") + FlashColour(m_clrDescription));
    v.Add(wxS("infoBackgroundColor=") + FlashColour(m_clrControlBar));
    v.Add(wxS("infoBackgroundAlpha=") + Hundredths(m_nInfoBackgroundOpacity));
    return FlashMarkup(movie, true);
}

// Builds the element for both HTML5 types and for the built-in player with HTML5 switched on,
// which counts as video here. The main file goes into a src attribute only while there is no first
// alternative format; otherwise the files follow as source elements, since browsers ignore those
// when src is present.
wxString CWebAudioVideo::Html5Element(bool noCustom, const wxString& fallback)
{
    const bool audio = m_nType == HTML5Audio;
    wxString html = audio ? wxS("<audio") : wxS("<video");
    // An empty address is left out: a page may not name an empty source.
    if (m_strAltFormat1.empty() && !m_strFileName.empty())
        html << wxS(" src=\"") << ToSafeAttribute(PublishedReference(m_strFileName)) << wxS("\"");
    html << wxS(" id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    if (m_bAutoStart)
        html << wxS(" autoplay=\"autoplay\"");
    // The browser's controls are asked for only while the program's own are off, otherwise the
    // visitor would see two sets.
    if (m_bShowControls && !m_bEnableHTML5)
        html << wxS(" controls=\"controls\"");
    if (m_bLoop)
        html << wxS(" loop=\"loop\"");
    if (m_bPreload)
        html << (audio ? wxS(" preload=\"preload\"") : wxS(" preload=\"auto\""));
    // XHTML does not allow an attribute without a value.
    if (m_bMuteAudio)
        html << (UseXHTML() ? wxS(" muted=\"muted\"") : wxS(" muted"));
    // The built-in player with HTML5 shows its own picture, for this output
    // only: the poster the user chose stays as it is. An audio element has
    // no poster.
    const wxString poster = m_nType == FlashPlayer ? m_strImage : m_strPoster;
    if (!poster.empty() && !audio)
        html << wxS(" poster=\"") << ToSafeAttribute(PublishedReference(poster)) << wxS("\"");
    const wxString events = GetEventsHTML();
    if (!events.empty())
        html << wxS(" ") << events;
    html << InsideTag(noCustom);
    // The first alternative decides: when it is empty no list is written, even if the second one
    // is filled.
    if (!m_strAltFormat1.empty())
    {
        // Browsers take the first source they can play, so the main file comes first and the
        // alternatives follow in order.
        for (const wxString* file : {&m_strFileName, &m_strAltFormat1, &m_strAltFormat2})
        {
            if (file->empty())
                continue;
            html << wxS("<source src=\"") << ToSafeAttribute(PublishedReference(*file)) << wxS("\"");
            // For a name whose type is unknown the attribute is left out, and the browser has to
            // find out the format by itself.
            const wxString type = GetType(*file);
            if (!type.empty())
                html << wxS(" type=\"") << type << wxS("\"");
            html << wxS(" />") << kEnd;
        }
    }
    // Content between the tags is shown only by browsers that do not know the element; that is how
    // the Flash markup serves as a fallback.
    html << fallback;
    html << (audio ? wxS("</audio>") : wxS("</video>")) << kEnd;
    return html;
}

wxString CWebAudioVideo::GetPlayerHtml(bool noCustom)
{
    // With the lightbox, the page gets only a linked preview picture in place of the player. The
    // link takes over the object's id, which is why GetCSS then aims at the img inside it. This
    // path returns early, so none of the custom HTML pieces are written.
    if (m_bLightbox && (m_nType == HTML5Audio || m_nType == HTML5Video))
    {
        wxString html;
        const wxString title = ToSafeAttribute(m_strLightboxTitle);
        html << wxS("<a id=\"") << ToSafeAttribute(m_strID) << wxS("\" title=\"") << title
             << wxS("\" href=\"#\"><img src=\"") << ToSafeAttribute(PublishedReference(m_strPreviewImage))
             << wxS("\" alt=\"") << title << wxS("\"></a>") << kEnd;
        return html;
    }
    wxString html;
    // The custom HTML before the tag and the one after it, at the end, enclose whatever the switch
    // writes. Both depend on noCustom, as does the part inside the tag.
    if (!noCustom)
        html << m_strBeforeTag;
    const wxString id = ToSafeAttribute(m_strID);
    const wxString source = ToSafeAttribute(PublishedReference(m_strFileName));
    // An empty address would load the page itself into the plug-in.
    const wxString src = m_strFileName.empty() ? wxString() : wxS(" src=\"") + source + wxS("\"");
    const SMediaHosts& hosts = MediaHosts();
    switch (m_nType)
    {
    case FlashPlayer:
        // With HTML5 on, the Flash markup moves inside the video element as its fallback; with
        // HTML5 off it is the whole output.
        if (m_bEnableHTML5)
            html << Html5Element(noCustom, FlashPlayerHtml(true));
        else
            html << FlashPlayerHtml(false);
        break;
    // The settings are written twice: as param elements for browsers that create the object by its
    // class id, and as attributes of the nested embed for plug-in browsers. A change to one set
    // needs the same change in the other. The hidden switch exists only on the embed.
    case QuickTime:
        html << wxS("<object classid=\"clsid:02BF25D5-8C17-4B23-BC80-D3488ABDDC6B\" codebase=\"")
             << ToSafeAttribute(hosts.m_strScheme + hosts.m_strQuickTime + wxS("/qtactivex/qtplugin.cab"))
             << wxS("\" width=\"100%\" height=\"100%\" id=\"") << id << wxS("\"") << InsideTag(noCustom);
        // The param is dropped for an empty file name for the same reason as src above.
        if (!m_strFileName.empty())
            html << wxS("<param name=\"src\" value=\"") << source << wxS("\">") << kEnd;
        html << wxS("<param name=\"cache\" value=\"") << Bool(m_bCache) << wxS("\">") << kEnd;
        html << wxS("<param name=\"autoplay\" value=\"") << Bool(m_bAutoStart) << wxS("\">") << kEnd;
        html << wxS("<param name=\"controller\" value=\"") << Bool(m_bController) << wxS("\">") << kEnd;
        html << wxS("<param name=\"loop\" value=\"") << Bool(m_bLoop) << wxS("\">") << kEnd;
        // src brings its own leading space and is empty without a file, so no space is written
        // before it here.
        html << wxS("<embed") << src << wxS(" width=\"100%\" height=\"100%\" pluginspage=\"")
             << ToSafeAttribute(hosts.m_strScheme + hosts.m_strQuickTime + wxS("/quicktime/download/"))
             << wxS("\" type=\"video/quicktime\" cache=\"") << Bool(m_bCache) << wxS("\" controller=\"")
             << Bool(m_bController) << wxS("\" autoplay=\"") << Bool(m_bAutoStart) << wxS("\"")
             << (m_bHide ? wxS(" hidden") : wxS("")) << wxS(" loop=\"") << Bool(m_bLoop) << wxS("\">") << kEnd;
        html << wxS("</object>") << kEnd;
        break;
    // Same double form as QuickTime. The controls and console texts are free input, so they are
    // escaped in both places.
    case RealPlayer:
        html << wxS("<object classid=\"clsid:CFCDAA03-8BE4-11cf-B84B-0020AFBBCCFA\" width=\"100%\" height=\"100%\" "
                    "id=\"")
             << id << wxS("\"") << InsideTag(noCustom);
        if (!m_strFileName.empty())
            html << wxS("<param name=\"src\" value=\"") << source << wxS("\">") << kEnd;
        html << wxS("<param name=\"autostart\" value=\"") << Bool(m_bAutoStart) << wxS("\">") << kEnd;
        html << wxS("<param name=\"controls\" value=\"") << ToSafeAttribute(m_strControls) << wxS("\">") << kEnd;
        html << wxS("<param name=\"loop\" value=\"") << Bool(m_bLoop) << wxS("\">") << kEnd;
        html << wxS("<param name=\"console\" value=\"") << ToSafeAttribute(m_strConsole) << wxS("\">") << kEnd;
        html << wxS("<embed") << src
             << wxS(" width=\"100%\" height=\"100%\" type=\"audio/x-pn-realaudio-plugin\" controls=\"")
             << ToSafeAttribute(m_strControls) << wxS("\" console=\"") << ToSafeAttribute(m_strConsole)
             << wxS("\" autostart=\"") << Bool(m_bAutoStart) << wxS("\" loop=\"") << Bool(m_bLoop) << wxS("\">")
             << kEnd;
        html << wxS("</object>") << kEnd;
        break;
    case DefaultMediaPlayer:
    {
        html << wxS("<embed") << src << wxS(" id=\"") << id << wxS("\" autostart=\"")
             << Bool(m_bAutoStart) << wxS("\" loop=\"") << Bool(m_bLoop) << wxS("\"");
        if (m_bHide)
            html << wxS(" hidden=\"true\"");
        const wxString events = GetEventsHTML();
        if (!events.empty())
            html << wxS(" ") << events;
        // An embed element has no end tag, so closing the start tag completes it.
        html << InsideTag(noCustom);
        break;
    }
    case HTML5Audio:
    case HTML5Video:
        // The HTML5 types have no fallback to offer, so the content stays empty apart from any
        // source elements.
        html << Html5Element(noCustom, wxString());
        break;
    default:
        // A type no player has (a damaged record): only the custom HTML.
        break;
    }
    if (!noCustom)
        html << m_strAfterTag;
    return html;
}

// Writes the rule for the element itself first, then, only when UsesOwnControls() holds, the rules
// for the parts of the control bar. Colours and sizes come from the same fields that the canvas
// picture uses.
wxString CWebAudioVideo::GetCSS()
{
    wxString css;
    // In lightbox mode the id belongs to the link, so the rule has to reach the picture in it.
    // Filling 100% of the surrounding box then works the same way for picture and player.
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << (m_bLightbox ? wxS(" img") : wxS("")) << kEnd << wxS("{")
        << kEnd;
    if (m_bLightbox)
        css << wxS("   border-width: 0;") << kEnd;
    css << wxS("   position: absolute;") << kEnd << wxS("   left: 0;") << kEnd << wxS("   top: 0;") << kEnd
        << wxS("   width: 100%;") << kEnd << wxS("   height: 100%;") << kEnd;
    css << GetMarginCSS() << GetAnimationCSS();
    css << wxS("}") << kEnd;
    css << GetTransitionCSS(true);
    if (!UsesOwnControls())
        return css;

    // The controls hang under an id of their own, different from that of the media element. As it
    // contains the object's id, players with different settings on one page keep their styles
    // apart.
    const wxString p = wxS("#bz_") + EscapeCSSIdentifier(m_strID);
    // Rules are appended in the order of the calls, and that order counts: later rules of equal
    // weight override earlier ones, as the button positions and the duration rule below rely on.
    auto rule = [&css](const wxString& selectors, const wxString& declarations) {
        css << selectors << kEnd << wxS("{") << kEnd << declarations << wxS("}") << kEnd;
    };
    auto line = [](const wxString& text) { return wxS("   ") + text + kEnd; };
    const wxString spacing = ToString(m_nControlSpacing);
    const wxString barHeight = ToString(m_nControlBarHeight);

    // The sprite lies with the page's pictures; a style sheet of its own
    // sits one folder down, beside the other style sheets.
    wxString sprite;
    // Without a document the program's setting decides.
    const bool externalStyles = m_pDoc ? m_pDoc->m_bExternalStyleSheet : GetAppSettings().m_bExternalStyleSheet;
    // Addresses in a style sheet are resolved from the sheet's own folder. With pictures in
    // "images" and sheets in "css", an external sheet needs "../images/bz.videoplayer.png", while
    // styles inside the page need "images/bz.videoplayer.png".
    if (externalStyles && !CBriselApp::GetPublishSubFolder(wxS("x.css")).empty())
        sprite += wxS("../");
    const wxString pictures = CBriselApp::GetPublishSubFolder(wxS("bz.videoplayer.png"));
    if (!pictures.empty())
        sprite += pictures + wxS("/");
    sprite += wxS("bz.videoplayer.png");

    // The caption starts hidden and sits directly on top of the bar, because its bottom distance
    // equals the bar height.
    rule(p + wxS(" .caption"), line(wxS("background-color: ") + RGB2String(m_clrCaptionBackground) + wxS(";")) +
                                   line(wxS("bottom: ") + barHeight + wxS("px;")) + line(wxS("display: none;")) +
                                   line(wxS("font-family: ") + GetFontFamilyStack(wxS("Arial"), false) + wxS(";")) + line(wxS("font-size: 11px;")) +
                                   line(wxS("left: 0;")) + line(wxS("opacity: 0.8;")) +
                                   line(wxS("padding: ") + spacing + wxS("px;")) + line(wxS("position: absolute;")));
    rule(p + wxS(" .title"), line(wxS("color: ") + RGB2String(m_clrTitle) + wxS(";")));
    rule(p + wxS(" .description"), line(wxS("color: ") + RGB2String(m_clrDescription) + wxS(";")));
    const char* const buttons[] = {"play", "pause", "fullscreen", "mute", "info"};
    wxString selectors;
    wxString hovers;
    for (size_t i = 0; i < 5; ++i)
    {
        // The last selector gets no comma; a trailing one would make the list invalid and browsers
        // would drop the whole rule. The count 5 in the loop must match the array.
        const wxString end = i + 1 < 5 ? wxS(",") + kEnd : wxString();
        selectors << p << wxS(" .") << buttons[i] << end;
        hovers << p << wxS(" .") << buttons[i] << wxS(":hover") << end;
    }
    // The shared rule shows the first cell of the sprite, which remains for the play button.
    // Height and margins add up to 4 + 16 + 5 = 25 pixels, whatever the bar height is.
    rule(selectors, line(wxS("background-color: transparent;")) +
                        line(wxS("background-image: url(") + sprite + wxS(");")) +
                        line(wxS("background-position: 0 0;")) + line(wxS("border: 0;")) +
                        line(wxS("cursor: pointer;")) + line(wxS("float: left;")) + line(wxS("height: 16px;")) +
                        line(wxS("margin: 4px 0 5px ") + spacing + wxS("px;")) + line(wxS("padding: 0;")) +
                        line(wxS("width: 16px;")));
    rule(hovers, line(wxS("opacity: 0.5;")));
    CGradientColor gradient;
    gradient.AddColor(m_clrGradient, 0.0);
    gradient.AddColor(m_clrControlBar, 1.0);
    // The plain colour comes before the gradient, so a browser that does not understand the
    // gradient keeps the colour.
    rule(p + wxS(" .controls"), line(wxS("background-color: ") + RGB2String(m_clrGradient) + wxS(";")) +
                                    gradient.GetCSS(0) + line(wxS("bottom: 0;")) + line(wxS("border: 0;")) +
                                    line(wxS("left: 0;")) + line(wxS("margin: 0;")) + line(wxS("padding: 0;")) +
                                    line(wxS("position: absolute;")));
    // Each step of 16 pixels moves to the next cell of the sprite: -16 is the second cell, -80 the
    // sixth. These rules must follow the shared one, which sets the position to 0.
    rule(p + wxS(" .pause"), line(wxS("background-position: -16px 0;")));
    rule(p + wxS(" .mute"), line(wxS("background-position: -32px 0;")));
    rule(p + wxS(" .info"), line(wxS("background-position: -80px 0;")));
    rule(p + wxS(" .fullscreen"), line(wxS("background-position: -64px 0;")));
    // A line height equal to the bar height centres the text vertically.
    rule(p + wxS(" .time,") + kEnd + p + wxS(" .duration"),
         line(wxS("color: ") + RGB2String(m_clrTime) + wxS(";")) + line(wxS("float: left;")) +
             line(wxS("font-family: ") + GetFontFamilyStack(wxS("Arial"), false) + wxS(";")) + line(wxS("font-size: 11px;")) +
             line(wxS("line-height: ") + barHeight + wxS("px;")) + line(wxS("margin-left: ") + spacing + wxS("px;")));
    // Overrides two values of the rule just before: the total time has its own colour and joins
    // the elapsed time without a gap.
    rule(p + wxS(" .duration"),
         line(wxS("color: ") + RGB2String(m_clrTotalTime) + wxS(";")) + line(wxS("margin-left: 0px;")));
    // Centres the sliders in the bar: a height of 25 and a slider of 9 give 8 pixels. The factor
    // 0.5 keeps the half pixel for Round, where an integer division would cut it off.
    const int offset = Round((m_nControlBarHeight - m_nSliderHeight) * 0.5);
    rule(p + wxS(" .scrubber,") + kEnd + p + wxS(" .volume"),
         line(wxS("border: 0;")) + line(wxS("cursor: pointer;")) + line(wxS("float: left;")) +
             line(wxS("margin-top: ") + ToString(offset) + wxS("px;")) +
             line(wxS("margin-left: ") + spacing + wxS("px;")));
    // Only the volume slider gets a fixed width; no width is set here for the scrubber.
    rule(p + wxS(" .volume"), line(wxS("width: ") + ToString(m_nVolumeLength) + wxS("px;")));
    rule(p + wxS(" .large_button"),
         line(wxS("background-color: #000000;")) + line(wxS("border-radius: 8px;")) + line(wxS("cursor: pointer;")) +
             line(wxS("height: 100px;")) + line(wxS("left: 0;")) + line(wxS("top: 0;")) + line(wxS("opacity: 0.8;")) +
             line(wxS("position: absolute;")) + line(wxS("width: 100px;")));
    rule(p + wxS(" .large_button:hover"), line(wxS("opacity: 0.3;")));
    return css;
}
