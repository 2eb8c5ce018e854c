// CWebNewsViewer: the published element, its style rules, the call of the
// news viewer plug-in and the library files the page needs.
#include "objects/news/WebNewsViewer.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/HttpHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "objects/news/NewsServices.h"

#include <algorithm>
#include <climits>

namespace
{
// The published text ends its lines in CR LF on every platform, so style rules and script calls
// are joined with this constant instead of a bare newline.
const wxString kEnd = wxS("\r\n");

// A text style in full: family, weight, size, colour, style, decoration.
wxString StyleCss(const CWebNewsViewer::CTextStyle& style, bool dateStyle)
{
    wxString css;
    // The stored name is a single family. The rule gets the stack GetFontFamilyStack builds from
    // it.
    css << wxS("   font-family: ") << GetFontFamilyStack(style.m_strFontName, false) << wxS(";") << kEnd;
    css << GetFontWeightCSS(style.m_bBold, false);
    // Sizes are stored in points and published in pixels, so the number in the rule can differ
    // from the one in the inspector.
    css << wxS("   font-size: ") << PointToPixel(style.m_nFontSize) << wxS("px;") << kEnd;
    css << wxS("   color: ") << RGB2String(style.m_colText.IsOk() ? style.m_colText : *wxBLACK) << wxS(";") << kEnd;
    // The date style writes italic and underline only when they are set. The other two styles also
    // write "normal" and "none", so that a broader rule on the page does not decide for them.
    if (dateStyle)
    {
        if (style.m_bItalic)
            css << wxS("   font-style: italic;") << kEnd;
        if (style.m_bUnderline)
            css << wxS("   text-decoration: underline;") << kEnd;
        return css;
    }
    css << (style.m_bItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kEnd;
    css << (style.m_bUnderline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;")) << kEnd;
    return css;
}

// A string option of the plug-in call: the text inside single quotes.
wxString Quoted(const wxString& text)
{
    // The text is escaped before the quotes are added, so the two outer quotes stay the ends of
    // the script string.
    return wxS("'") + EscapeJSString(text) + wxS("'");
}
} // namespace

void CWebNewsViewer::IncludeResource(wxArrayString& files)
{
    // jQuery is listed ahead of the plug-in because the plug-in attaches itself to jQuery when it
    // loads.
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
    // Summaries of fetched feeds are cleaned before they are shown.
    if (m_nDataSource == SourceRss || m_nDataSource == SourceBlog)
        AddIfUnique(files, wxS("purify.min.js"));
    AddIfUnique(files, wxS("bz.newsviewer.min.js"));
}

// ---- Element -------------------------------------------------------------------

wxSize CWebNewsViewer::GetLayoutElementSize(const wxRect& box)
{
    // The border and the padding of the style rules lie inside the object's
    // rectangle; a border of style none takes no room.
    const long long border = m_nBorderStyle != 0 ? std::max(0, m_nBorderWidth) : 0;
    const long long padding = std::max(0, m_nViewerPadding);
    // The sum runs in long long so that extreme stored sizes cannot overflow an int. A box 300
    // wide with border 2, padding 5 and no margins gives 300 - 4 - 10 = 286. A box 10 wide with
    // padding 20 gives -30, which the clamp below turns into 0.
    const long long width = static_cast<long long>(box.width) - 2 * border - 2 * padding - GetMarginLeft() - GetMarginRight();
    const long long height = static_cast<long long>(box.height) - 2 * border - 2 * padding - GetMarginTop() - GetMarginBottom();
    return wxSize(static_cast<int>(std::clamp<long long>(width, 0, INT_MAX)),
                  static_cast<int>(std::clamp<long long>(height, 0, INT_MAX)));
}

void CWebNewsViewer::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // The element gets the inner size because CSS adds padding and border outside width and
    // height. With the border 2 and padding 5 of GetCSS, 286 grows back to the 300 of the object's
    // rectangle.
    const wxSize size = GetLayoutElementSize(m_rect);
    const int width = size.GetWidth();
    const int height = size.GetHeight();
    wxString html;
    // A bare element leaves out the user's own markup before, inside and after the tag, and the
    // custom style as well.
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute;overflow:hidden;");
    if (!m_bVisible)
        html << wxS("visibility:hidden;");
    // Position and stacking go out as the tokens $LEFT$, $TOP$ and $Z_INDEX$, not as numbers from
    // m_rect, while width and height are final here.
    html << wxS("left:$LEFT$px;top:$TOP$px;width:") << width << wxS("px;height:") << height
         << wxS("px;z-index:$Z_INDEX$;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    // The element closes empty. Its items come from the array or the address in
    // GetDocumentReadyScript, which finds it by the same m_strID.
    html << wxS(">") << kEnd << wxS("</div>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

// ---- Style rules -----------------------------------------------------------------

wxString CWebNewsViewer::GetCSS()
{
    const wxString id = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    // One value other than zero is enough for a shadow. With blur and both offsets at zero the
    // whole rule is left out.
    if (m_nShadowBlur != 0 || m_nShadowOffsetX != 0 || m_nShadowOffsetY != 0)
    {
        css << id << wxS(" ") << kEnd << wxS("{") << kEnd
            << GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255) << wxS("}")
            << kEnd;
    }
    css << id << kEnd << wxS("{") << kEnd;
    css << wxS("   padding: ") << std::max(0, m_nViewerPadding) << wxS("px;") << kEnd;
    // A width of zero or less writes no border line. The colour is put together from its three
    // channels, so (255, 0, 128) becomes "#FF0080", and a colour that is not set becomes black.
    if (m_nBorderWidth > 0)
    {
        const wxColour colour = m_colBorder.IsOk() ? m_colBorder : *wxBLACK;
        css << wxString::Format("   border: %dpx #%02X%02X%02X %s;", m_nBorderWidth, colour.Red(), colour.Green(),
                                colour.Blue(), CBorder::GetStyleName(m_nBorderStyle))
            << kEnd;
    }
    // Fill type 0 is the solid background. Without this line the element has no colour of its own
    // and the page shows through.
    if (m_nFillType == 0)
        css << wxS("   background-color: ") << RGB2String(m_colFill.IsOk() ? m_colFill : *wxWHITE) << wxS(";")
            << kEnd;
    css << GetAnimationCSS();
    css << wxS("}") << kEnd;

    css << id << wxS(" .headline") << kEnd << wxS("{") << kEnd;
    css << wxS("   position: absolute;") << kEnd << wxS("   height: 100%;") << kEnd;
    css << wxS("   margin: 0 0 ") << m_nItemSpacing << wxS("px 0;") << kEnd;
    // In the slide show the starting place of an item depends on the side it enters from. In the
    // other modes each item starts below the box, where the element's "overflow:hidden" clips it.
    if (m_nMode == ModeSlideShow)
    {
        switch (m_nAnimation)
        {
        case 2:
            // The item waits to the right of the box. For a rectangle 300 wide it starts at left
            // 310px with width 300px, so a gap of 10 keeps its edge out of sight.
            css << wxS("   left: ") << (m_rect.width + 10) << wxS("px;") << kEnd << wxS("   width: ") << m_rect.width
                << wxS("px;") << kEnd;
            break;
        case 3:
            // This mirrors case 2: for a width of 300 the item starts at left -310px and ends 10
            // pixels short of the box.
            css << wxS("   left: -") << (m_rect.width + 10) << wxS("px;") << kEnd << wxS("   width: ")
                << m_rect.width << wxS("px;") << kEnd;
            break;
        case 4:
            // The percentage is taken from the height of the box, so 110% puts the item's top edge
            // a tenth of that height below the bottom.
            css << wxS("   top: 110%;") << kEnd;
            break;
        case 5:
            css << wxS("   top: -110%;") << kEnd;
            break;
        default:
            break;
        }
    }
    else
        css << wxS("   top: 110%;") << kEnd;
    css << wxS("   overflow: hidden;") << kEnd;
    css << StyleCss(m_Description, false);
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << wxS("}") << kEnd;

    css << id << wxS(" h4") << kEnd << wxS("{") << kEnd << wxS("   margin-top: .5em;") << kEnd
        << wxS("   margin-bottom: .25em;") << kEnd << StyleCss(m_Title, false) << wxS("}") << kEnd;
    // Browsers give links a colour and an underline of their own, so the title's style on h4 would
    // not reach the link inside it. Both are repeated here for the link.
    css << id << wxS(" h4 a") << kEnd << wxS("{") << kEnd << wxS("   color: ")
        << RGB2String(m_Title.m_colText.IsOk() ? m_Title.m_colText : *wxBLACK) << wxS(";") << kEnd
        << (m_Title.m_bUnderline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;")) << kEnd
        << wxS("}") << kEnd;
    if (m_nDataSource == SourceUser || m_nDataSource == SourceRss)
        css << id << wxS(" img") << kEnd << wxS("{") << kEnd << wxS("   border-width: 0;") << kEnd
            << wxS("   margin-top: ") << m_nItemSpacing << wxS("px;") << kEnd << wxS("}") << kEnd;
    if (m_bIncludeDate)
        css << id << wxS(" .publication-date") << kEnd << wxS("{") << kEnd << wxS("   margin-bottom: 0px;") << kEnd
            << StyleCss(m_Date, true) << wxS("}") << kEnd;
    // Left 50% with a margin of -10px centres a mark 20 pixels wide.
    css << id << wxS(" .news-wait") << kEnd << wxS("{") << kEnd << wxS("   position: absolute;") << kEnd
        << wxS("   top: 30%;") << kEnd << wxS("   left: 50%;") << kEnd << wxS("   margin-left: -10px;") << kEnd
        << wxS("   z-index: 4;") << kEnd << wxS("}") << kEnd;
    css << GetTransitionCSS(false);
    return css;
}

// ---- Plug-in call ------------------------------------------------------------------

wxString CWebNewsViewer::GetDocumentReadyScript()
{
    // The array is declared and passed to the plug-in under this one name. It is derived from the
    // object's name, so several viewers on a page keep separate arrays.
    const wxString data = MakeScriptIdentifier(m_strID) + wxS("_Data");
    wxString script;
    if (m_nDataSource == SourceUser)
    {
        script << wxS("   var ") << data << wxS(" = new Array();") << kEnd;
        for (size_t i = 0; i < m_arrHeadlines.GetCount(); ++i)
        {
            // Each entry is an array of four strings in a fixed order: link, title, date,
            // description. They carry no names, so a changed order would put texts in the wrong
            // places.
            CHeadLine& headline = m_arrHeadlines[i];
            wxString link = GetURLFromSmartLink(headline.m_strLink);
            wxString title = EscapeText(headline.m_strTitle);
            title.Replace(wxS("&nbsp;"), wxS(" "));
            // The date stays an empty string when dates are off or the headline has no valid one,
            // so the description keeps its place as the fourth entry.
            wxString date;
            if (m_bIncludeDate && headline.m_dtDate.IsValid())
                SystemTimeToHttpDate(headline.m_dtDate, date);
            // Text is escaped for HTML first and for the script string last, because the browser
            // undoes the script layer before it sees the HTML.
            script << wxS("   ") << data << wxS("[") << i << wxS("] = [\"") << EscapeJSString(link) << wxS("\", \"")
                   << EscapeJSString(title) << wxS("\", \"") << EscapeJSString(date) << wxS("\", \"")
                   << EscapeJSString(EscapeText(headline.m_strDescription)) << wxS("\"];") << kEnd;
        }
    }

    // The names are indexed by the stored display mode and must keep the order of the Mode values.
    // The clamp keeps a stray number inside the table: 7 selects "ticker" and -1 selects
    // "default".
    static const char* const modes[] = {"default", "scroller", "rotate", "ticker"};
    const int mode = std::clamp(m_nMode, 0, 3);
    // The name passes through two languages: it is escaped as a CSS identifier for the selector,
    // then as text of the script string that holds the selector.
    script << wxS("   $(\"#") << EscapeJSString(EscapeCSSIdentifier(m_strID)) << wxS("\").newsviewer({ mode: '")
           << modes[mode] << wxS("'");
    // The pause is stored in seconds and passed in milliseconds, so 5 becomes 5000. The product is
    // taken in long long because a large stored pause would overflow an int. Without an animation
    // the duration goes out as 0, whatever is stored.
    if (mode == ModeSlideShow)
        script << wxS(", pause: ") << static_cast<long long>(m_nPause) * 1000 << wxS(", animation: ") << m_nAnimation
               << wxS(", animationDuration: ") << (m_nAnimation != 0 ? m_nAnimationDuration : 0);
    else if (mode == ModeScroll)
        script << wxS(", speed: ") << m_nSpeed;
    script << wxS(", sortOrder: ") << m_nSortOrder;

    // CopyObjectSpecificFiles takes its file names from the same method, so the address in the
    // call and the script beside the page agree.
    const wxString stem = GetScriptStem();
    wxString error;
    // The message is dropped here. An unusable address becomes an empty url, which keeps the call
    // valid script, and the publish step reports the same check to the user.
    const bool readable = CheckFeedAddress(error);
    switch (m_nDataSource)
    {
    case SourceRss:
    case SourceBlog:
        script << wxS(", dataSource: 'rss', url: ");
        if (!readable)
            script << wxS("''");
        else if (ReadsFeedDirectly())
            script << Quoted(GetFeedAddress());
        else
            script << Quoted(stem + wxS("_feed.php"));
        break;
    case SourceTwitter:
        script << wxS(", dataSource: 'twitter', param: ") << Quoted(m_strTwitterAccount)
               << wxS(", url: ") << Quoted(stem + wxS("_twitter.php"))
               << wxS(", profiles: ") << Quoted(CNewsServices::Get().m_strTwitterProfiles);
        break;
    case SourceFlickr:
        script << wxS(", dataSource: 'flickr', param: ") << Quoted(m_strFlickrQuery) << wxS(", url: ")
               << Quoted(stem + wxS("_feed.php"));
        break;
    default:
        script << wxS(", dataSource: 'local', param: ") << data;
        break;
    }
    script << wxS(", target: ") << Quoted(m_strTarget);
    // Either the format or an explicit "includeDate: false" is passed, so the plug-in is told in
    // so many words when dates are off.
    if (m_bIncludeDate)
        script << wxS(", dateFormat: ") << Quoted(m_strDateFormat);
    else
        script << wxS(", includeDate: false");
    script << wxS(", maxItems: ") << m_nMaxItems << wxS("});") << kEnd;
    return script;
}
