// CWebBlog: the body HTML with its items, the feed's head link, the paging
// script, the preview document of the canvas and the blog's style rules.
// Every text a designer or a project file gives is escaped for where it
// lands, except the item texts, which are the designer's markup.
#include "objects/blog/WebBlog.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/HtmlParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "model/BriselPageItem.h"

namespace
{
// A mailto address: each part around "@" percent-encoded.
wxString EncodeMailAddress(const wxString& address)
{
    // The address is split at "@" and each part is encoded by itself, so the separator survives as
    // a literal "@". The '\0' turns off the escape character of wxSplit, which would otherwise
    // give a backslash in the address a meaning.
    wxString encoded;
    const wxArrayString parts = wxSplit(address, '@', '\0');
    for (size_t i = 0; i < parts.size(); ++i)
    {
        // The separator goes before every part but the first, so text without "@" comes back as
        // one encoded part with nothing added.
        if (i > 0)
            encoded << wxS("@");
        encoded << URLEncode(parts[i]);
    }
    return encoded;
}

wxString FontFamilies(const wxString& family, bool single)
{
    return GetFontFamilyStack(family, single);
}

// Reads the leading whole number of a text setting and ignores what follows it: "12px" gives 12,
// "-3" gives -3, "1.5" gives 1. Text with no leading number, a lone "-", or a number too large for
// a long gives 0.
long TextNumber(const wxString& text)
{
    long value = 0;
    wxString digits;
    for (wxUniChar c : text)
    {
        // A minus counts only as the first character; later it ends the number, so "4-2" is read
        // as 4.
        if ((c >= '0' && c <= '9') || (digits.empty() && c == '-'))
            digits += c;
        else
            break;
    }
    if (!digits.ToLong(&value))
        return 0;
    return value;
}

// An unset spacing must still give a number, because the callers add "px" right behind it and
// write four values in a fixed order.
wxString Spacing(const wxString& text)
{
    return text.empty() ? wxString(wxS("0")) : wxString::Format("%ld", TextNumber(text));
}
} // namespace

namespace
{
// Runs of blanks outside the tags of html kept as the browser would not
// keep them: each run of three becomes a fixed blank and two blanks, then
// each run of two a fixed blank and one, until none is left. Blanks
// between a tag's attributes stay as they are.
wxString KeepBlankRuns(const wxString& html)
{
    wxString result;
    wxString run;
    bool inTag = false;
    // Rewrites the text gathered since the last tag and adds it to the result. Four blanks become
    // a fixed blank and three blanks, then two fixed blanks and two blanks, then three fixed
    // blanks and one. The number of blanks shown stays the same. Every pass leaves fewer plain
    // blanks, so both loops end.
    auto flush = [&result, &run]() {
        while (run.Replace(wxS("   "), wxS("&nbsp;  ")))
        {
        }
        while (run.Replace(wxS("  "), wxS("&nbsp; ")))
        {
        }
        result += run;
        run.clear();
    };
    for (wxUniChar c : html)
    {
        if (inTag)
        {
            result += c;
            if (c == '>')
                inTag = false;
            continue;
        }
        // The text before a tag is flushed first, so that it lands ahead of the tag and a run of
        // blanks is never joined across it.
        if (c == '<')
        {
            flush();
            inTag = true;
            result += c;
            continue;
        }
        run += c;
    }
    // Text after the last tag, or a text with no tag at all, is still waiting in run here and
    // would be lost without this flush.
    flush();
    return result;
}
} // namespace

// An item's text is the designer's markup, as an HTML snippet is: its
// links to files and pages are rewritten to where they are published (the
// files are copied with the blog's), and it is written back well-formed so
// that an unclosed element cannot swallow the rest of the page.
wxString CWebBlog::GetItemTextHTML(const CBlogItem& item)
{
    // The rewriting is done on a copy; the item keeps its text as the designer typed it, which the
    // preview and the feed read again.
    wxString text = item.m_strText;
    // Line ends are brought to a single "\n" first, so that a "\r\n" gives one "<br>" below and
    // leaves no stray "\r" behind.
    text.Replace(wxS("\r\n"), wxS("\n"));
    ReplaceFileLinks(text, false);
    ReplaceFileLinks(text, true);
    text = KeepBlankRuns(text);
    text.Replace(wxS("\n"), wxS("<br>"));
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(text);
    // If the parser returns no document, this stays empty and the item is published without text.
    wxString written;
    if (document)
        document->m_Nodes.WriteXML(written);
    // The tree is written as XML, where an empty element closes itself; the line breaks are turned
    // back to their HTML form.
    written.Replace(wxS("<br/>"), wxS("<br>"));
    // PHP blocks come back as the page's own PHP, as in an HTML snippet.
    written.Replace(wxS("<php>"), wxS("<?php"));
    written.Replace(wxS("</php>"), wxS("?>"));
    return written;
}

// Gives the feed the words of an item: the markup is parsed and its text extracted, and what line
// ends remain become "<br>". Links are not rewritten here, since the tags that hold them are
// dropped. Without a parsed document the result is empty.
wxString CWebBlog::GetItemFeedText(const CBlogItem& item)
{
    wxString text = item.m_strText;
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(text);
    wxString plain;
    if (document)
        document->m_Nodes.ExtractText(plain);
    plain.Replace(wxS("\r"), wxS(""));
    plain.Replace(wxS("\n"), wxS("<br>"));
    return plain;
}

// Builds the whole blog in one string and appends it to out at the end. With bare set, the
// enclosing element is left out, together with its id, style and the designer's markup before,
// inside and after the tag; items, dividers and the feed icon are written either way. The class
// names used here are those that GetCSS styles and GetDocumentReadyScript looks for, so they must
// change together.
void CWebBlog::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare)
    {
        if (!m_strBeforeTag.empty())
            html << m_strBeforeTag;
        html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"");
        // Any other value writes no overflow rule, which leaves the browser's default.
        switch (m_nScrollbars)
        {
        case 0:
            html << wxS("overflow:auto;");
            break;
        case 1:
            html << wxS("overflow:hidden;");
            break;
        case 2:
            html << wxS("overflow-y:scroll;");
            break;
        default:
            break;
        }
        // The position, size and stacking order go out as placeholders between dollar signs; this
        // method does not fill them in. The custom style is escaped because it lands inside the
        // style attribute.
        html << wxS("position:absolute;left:$LEFT$px;top:$TOP$px;") << wxS("width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;")
             << ToSafeAttribute(m_strCustomStyle) << wxS("\"");
        if (!m_strInsideTag.empty())
            html << wxS(" ") << m_strInsideTag;
        html << wxS(">\r\n");
    }
    const bool paging = m_nItemsPerPage != 0;
    // Loaded once before the loop: the result decides whether dividers are written, and the height
    // of the loaded picture is read for each of them.
    const bool divider = LoadDivider();
    const size_t count = m_arrItems.GetCount();
    for (size_t i = 0; i < count; ++i)
    {
        const CBlogItem& item = ItemInOrder(i);
        wxString link;
        if (item.HasLink())
        {
            // The link is resolved from a copy, then passed through the script check, then encoded
            // as an address, and escaped for the attribute last. Escaping earlier would let the
            // later steps work on the escapes instead of the address.
            wxString stored = item.m_strLink;
            link = ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetURLFromSmartLink(stored))));
        }
        html << wxS("<div class=\"blogitem\">\r\n") << wxS("<div class=\"blogsubject\">");
        if (!link.empty())
            html << wxS("<a href=\"") << link << wxS("\">");
        html << HtmlEncodeTextEx(item.m_strSubject, false);
        if (!link.empty())
            html << wxS("</a>");
        html << wxS("<br></div>\r\n");
        // The picture leads to the item's link, or to the picture itself when the item has none.
        // Its path is escaped once and used for both the link and the source.
        if (!item.m_strImage.empty())
        {
            const wxString path = ToSafeAttribute(EncodeURLPath(GetPagePath(item.m_strImage)));
            html << wxS("<div class=\"blogthumb\"><a href=\"") << (link.empty() ? path : link) << wxS("\"><img alt=\"")
                 << ToSafeAttribute(item.m_strSubject) << wxS("\" style=\"border-width:0\" src=\"") << path
                 << wxS("\"") << wxS("></a></div>\r\n");
        }
        html << wxS("<div class=\"blogdate\">") << HtmlEncodeTextEx(FormatDate(item.m_dtDate), false)
             << wxS("<br></div>\r\n");
        html << GetItemTextHTML(item);
        // The comments link needs both an address and a text; with either one empty it is left
        // out. The item's subject is encoded into the mail's subject, so that characters such as
        // "&" or "?" in it cannot start another part of the address.
        if (!m_strCommentsEmail.empty() && !m_strCommentsText.empty())
        {
            const wxString mailto = wxS("mailto:") + EncodeMailAddress(m_strCommentsEmail) + wxS("?subject=") +
                                    URLEncode(item.m_strSubject);
            html << wxS("<br>\r\n") << wxS("<div class=\"blogcomments\">") << wxS("<a href=\"")
                 << ToSafeAttribute(mailto) << wxS("\">") << HtmlEncodeTextEx(m_strCommentsText, false)
                 << wxS("</a></div>\r\n");
        }
        html << wxS("</div>");
        // With paging on, the gap between items comes from the bottom margin that GetCSS gives
        // them; without paging, this line break makes it.
        if (!paging)
            html << wxS("<br>");
        html << wxS("\r\n");
        if (divider)
        {
            // The paging script hides and shows dividers by this class. One is written after every
            // item, the last included, so the same range of positions picks the items and the
            // dividers of a page.
            if (paging)
                html << wxS("<span class=\"blogdivider\">");
            // The size as a style: a width of "100%" is no valid attribute value.
            html << wxS("<img alt=\"\" src=\"") << ToSafeAttribute(EncodeURLPath(GetPagePath(m_strDividerImage)))
                 << wxS("\" style=\"width:100%;height:") << m_imgDivider.GetHeight()
                 << wxS("px;border-width:0\"><br><br>");
            if (paging)
                html << wxS("</span>");
            html << wxS("\r\n");
        }
    }
    // Icon choice 4 means a feed without a visible icon; the head link of GetHeaderHTML is still
    // written.
    if (m_bRssFeed && m_nRssIcon != 4)
    {
        // The name is just a sample with the extension of the icon, used to ask which folder such
        // files are published to. CopyObjectSpecificFiles asks with the same name when it saves
        // the icon, so both must keep to one extension. An empty folder adds no slash.
        const wxString folder = CBriselApp::GetPublishSubFolder(wxS("x.png"));
        html << wxS("<a href=\"./") << ToSafeAttribute(EncodeURLPath(GetFeedFileName())) << wxS("\"><img src=\"")
             << ToSafeAttribute(EncodeURLPath((folder.empty() ? wxString() : folder + wxS("/")) + GetRssIconName()))
             << wxS("\" alt=\"") << ToSafeAttribute(m_strRssTitle) << wxS("\"") << wxS(" style=\"border-width:0\"")
             << wxS("></a>\r\n");
    }
    if (!bare)
    {
        html << wxS("</div>");
        if (!m_strAfterTag.empty())
            html << m_strAfterTag;
    }
    out += html;
}

// Lets browsers and readers discover the feed. It is empty with the feed off; otherwise it points
// to the name from GetFeedFileName, under which GenerateRssFile writes the file.
wxString CWebBlog::GetHeaderHTML()
{
    if (!m_bRssFeed)
        return wxString();
    return wxS("<link rel=\"alternate\" type=\"application/rss+xml\" title=\"") + ToSafeAttribute(m_strRssTitle) +
           wxS("\" href=\"./") + ToSafeAttribute(EncodeURLPath(GetFeedFileName())) + wxS("\">\r\n");
}

// Builds the jQuery code that splits the items into pages, or nothing when the items per page are
// 0. WriteHTMLCode writes the items visible, so without script the page shows them all.
wxString CWebBlog::GetDocumentReadyScript()
{
    if (m_nItemsPerPage == 0)
        return wxString();
    // The element is found by its id as the page writes it; the id is
    // written as a script string, whatever characters it holds.
    wxString selector = m_strID;
    // Characters outside letters, digits, "_" and "-" are written as CSS escapes: a backslash, the
    // code in hexadecimal and a blank that ends it, so "a.b" becomes "a\2E b". Without the blank,
    // the "b" would be read as another hexadecimal digit. EscapeJSString then works on the
    // finished selector, in that order, because the script string is the outer layer.
    wxString escapedId;
    for (wxUniChar c : selector)
    {
        const wxUniChar::value_type v = c.GetValue();
        const bool plain = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' ||
                           v == '-';
        if (plain)
            escapedId += c;
        else
            escapedId += wxString::Format("\\%X ", static_cast<unsigned>(v));
    }
    // This continues a jQuery chain: everything found was just hidden, and the slice shows the
    // current page again. With 3 per page, page index 1 shows positions 3 to 5; a slice past the
    // end just gives fewer.
    const wxString step = wxS("              .slice(currentPage * numPerPage, (currentPage + 1) * numPerPage)\r\n"
                              "              .show();\r\n");
    wxString script;
    script << wxS("   $('#") << EscapeJSString(escapedId) << wxS("').each(function()\r\n") << wxS("   {\r\n")
           << wxS("      var currentPage = 0;\r\n") << wxS("      var numPerPage = ")
           << wxString::Format("%d", m_nItemsPerPage) << wxS(";\r\n") << wxS("      var $blog = $(this);\r\n")
           << wxS("      var repaginate = function()\r\n") << wxS("      {\r\n")
           << wxS("         $blog.find('.blogitem').hide()\r\n") << step;
    // If the divider has a name but could not be loaded, no such spans were written, and this part
    // of the script finds nothing to hide.
    if (!m_strDividerImage.empty())
        script << wxS("         $blog.find('.blogdivider').hide()\r\n") << step;
    // Seven items at 3 per page give 3 page numbers, the last page holding one item. The page
    // index is passed as event data because the loop variable is shared: by the time of a click it
    // would be 3 in every handler. The final repaginate call hides the items beyond the first page
    // on load.
    script << wxS("      };\r\n") << wxS("      var numRows = $blog.find('.blogitem').length;\r\n")
           << wxS("      var numPages = Math.ceil(numRows / numPerPage);\r\n")
           << wxS("      var $pager = $('<div class=\"pager\"></div>');\r\n")
           << wxS("      for (var page = 0; page < numPages; page++)\r\n") << wxS("      {\r\n")
           << wxS("         $('<span class=\"page-number\"></span>').text(page + 1)\r\n")
           << wxS("         .bind('click', {newPage: page}, function(event)\r\n") << wxS("         {\r\n")
           << wxS("            currentPage = event.data['newPage'];\r\n") << wxS("            repaginate();\r\n")
           << wxS("            $(this).addClass('active').siblings().removeClass('active');\r\n")
           << wxS("         }).appendTo($pager).addClass('clickable');\r\n") << wxS("      }\r\n")
           << wxS("      $pager.prependTo($blog).find('span.page-number:first').addClass('active');\r\n")
           << wxS("      repaginate();\r\n") << wxS("   });\r\n");
    return script;
}

// Builds the document that LayOutPreview hands to the wxHTML renderer. It uses tables, attributes
// and inline span styles in place of the classes and rules of the published page, so a change of
// look has to be made both here and in GetCSS.
wxString CWebBlog::GetInlineFrameHTML()
{
    wxString html = wxS("<html");
    CBriselPage* page = m_pPageItem ? &m_pPageItem->m_Page : nullptr;
    // Besides building the text, this takes over the page's text direction into the blog. A blog
    // without a page item keeps the value it has and gets no charset or language entry.
    if (page)
        m_nTextDirection = page->m_nTextDirection;
    html << wxS(">\r\n") << wxS("<head>\r\n");
    if (page)
    {
        if (!page->m_strCharset.empty())
            html << wxS("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
                 << ToSafeAttribute(page->m_strCharset) << wxS("\">\r\n");
        if (!page->m_strLanguage.empty())
            html << wxS("<meta http-equiv=\"Content-Language\" content=\"") << ToSafeAttribute(page->m_strLanguage)
                 << wxS("\">\r\n");
    }
    html << wxS("<title>") << HtmlEncodeTextEx(m_strRssTitle, false) << wxS("</title>\r\n") << wxS("</head>\r\n")
         << wxS("<body>\r\n");
    const wxString background = RGB2String(m_clrItemBackground);
    // Writes only the opening tag; the caller closes the span. Sizes are in points here, while
    // GetCSS converts them to pixels. With decorationNone set, text that is not underlined says so
    // outright, as for the subject and the comments; for the date and the text nothing is written.
    auto span = [](const wxColour& colour, const wxString& font, bool bold, bool italic, bool underline, int size,
                   bool decorationNone, bool weightSemicolon) {
        wxString style;
        style << wxS("<span style=\"color:") << RGB2String(colour) << wxS(";font-family:")
              << ToSafeAttribute(FontFamilies(font, true)) << wxS(";") << GetFontWeightCSS(bold, true);
        if (weightSemicolon)
            style << wxS(";");
        style << wxS("font-size:") << size << wxS("pt;");
        if (italic)
            style << wxS("font-style:italic;");
        if (underline)
            style << wxS("text-decoration:underline;");
        else if (decorationNone)
            style << wxS("text-decoration:none;");
        style << wxS("\">");
        return style;
    };
    const bool divider = LoadDivider();
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const CBlogItem& item = ItemInOrder(i);
        const bool image = !item.m_strImage.empty();
        // A picture adds a second column beside the text, so the subject, date and comments rows
        // have to span both.
        const wxString colspan = image ? wxS(" colspan=\"2\"") : wxS("");
        // The outer table stands in for the item's padding: its cell spacing leaves a band around
        // the inner table, and both have the item's background colour.
        html << wxS("<table cellspacing=\"") << m_nPadding << wxS("\" cellpadding=\"0\" width=\"100%\" bgcolor=\"")
             << background << wxS("\"><tr><td>\r\n");
        html << wxS("<table") << (image ? wxS(" cols=\"2\"") : wxS(""))
             << wxS(" cellspacing=\"0\" cellpadding=\"0\" width=\"100%\" bgcolor=\"") << background << wxS("\">\r\n");
        html << wxS("<tr><td") << colspan << wxS(">")
             << span(m_clrSubjectColor, m_strSubjectFont, m_bSubjectBold, m_bSubjectItalic, m_bSubjectUnderline,
                     m_nSubjectFontSize, true, false)
             << HtmlEncodeTextEx(item.m_strSubject, false) << wxS("</span></td></tr>\r\n");
        html << wxS("<tr><td") << colspan << wxS(">")
             << span(m_clrDateColor, m_strDateFont, m_bDateBold, m_bDateItalic, m_bDateUnderline, m_nDateFontSize,
                     false, true)
             << HtmlEncodeTextEx(FormatDate(item.m_dtDate), false) << wxS("</span></td></tr>\r\n");
        // The text's own markup, as the page shows it.
        wxString text = item.m_strText;
        text.Replace(wxS("\r\n"), wxS("\n"));
        text.Replace(wxS("\n"), wxS("<br>"));
        html << wxS("<tr><td>")
             << span(m_clrTextColor, m_strTextFont, m_bTextBold, m_bTextItalic, m_bTextUnderline, m_nTextFontSize,
                     false, true)
             << text << wxS("</span>");
        // The preview reads the picture from its stored path, while WriteHTMLCode writes the path
        // it has after publishing.
        if (image)
            html << wxS("<td valign=\"center\" align=\"right\"><img src=\"") << ToSafeAttribute(item.m_strImage)
                 << wxS("\"></td>");
        html << wxS("</td></tr>\r\n");
        if (!m_strCommentsEmail.empty() && !m_strCommentsText.empty())
            html << wxS("<tr><td") << colspan << wxS(">")
                 << span(m_clrCommentsColor, m_strCommentsFont, m_bCommentsBold, m_bCommentsItalic,
                         m_bCommentsUnderline, m_nCommentsFontSize, true, false)
                 << HtmlEncodeTextEx(m_strCommentsText, false) << wxS("</span></td></tr>");
        html << wxS("</table>\r\n") << wxS("</td></tr></table>\r\n");
        if (divider)
            html << wxS("<img src=\"") << ToSafeAttribute(m_strDividerImage) << wxS("\" width=\"100%\" height=\"")
                 << m_imgDivider.GetHeight() << wxS("\"><br>\r\n");
        else
            html << wxS("<br>\r\n");
    }
    html << wxS("</body>\r\n") << wxS("</html>\r\n");
    return html;
}

// ---- Rules -------------------------------------------------------------------

namespace
{
// The declarations shared by the item text, date, subject, comments and nothing else; italic and
// underline are left to the caller, which also opens and closes the rule.
wxString FontBlock(const wxString& font, bool bold, int size, const wxColour& colour)
{
    wxString css;
    css << wxS("   font-family: ") << GetFontFamilyStack(font, false) << wxS(";\r\n")
        << GetFontWeightCSS(bold, false) << wxS("   font-size: ") << PointToPixel(size) << wxS("px;\r\n")
        << wxS("   color: ") << RGB2String(colour) << wxS(";\r\n");
    return css;
}
} // namespace

wxString CWebBlog::GetCSS()
{
    // The id is escaped as a CSS identifier and put before every selector of the blog, so two
    // blogs on one page do not style each other.
    const wxString id = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    css << id << wxS("\r\n{\r\n") << wxS("   background-color: ")
        << (m_nFillType == 1 ? wxString(wxS("transparent")) : RGB2String(m_colFill)) << wxS(";\r\n");
    if (m_nBorderWidth > 0)
    {
        // The colour is written as two hexadecimal digits per channel: 255, 128, 0 gives #FF8000.
        // A width of 0 writes no border at all.
        unsigned rgb[3];
        GetColourChannels(m_colBorder, rgb);
        css << wxString::Format("   border: %dpx #%02X%02X%02X %s;\r\n", m_nBorderWidth, rgb[0], rgb[1], rgb[2],
                                CBorder::GetStyleName(m_nBorderStyle));
    }
    if (!m_bVisible)
        css << wxS("   visibility: hidden;\r\n");
    css << GetAnimationCSS() << wxS("}\r\n");

    css << id << wxS(" .blogitem\r\n") << wxS("{\r\n") << wxS("   background-color: ")
        << RGB2String(m_clrItemBackground) << wxS(";\r\n");
    if (m_nItemsPerPage != 0)
        css << wxS("   margin-bottom: ") << PointToPixel(m_nCommentsFontSize) << wxS("px;\r\n");
    css << FontBlock(m_strTextFont, m_bTextBold, m_nTextFontSize, m_clrTextColor);
    if (m_bTextItalic)
        css << wxS("   font-style: italic;\r\n");
    if (m_bTextUnderline)
        css << wxS("   text-decoration: underline;\r\n");
    css << wxS("   padding: ") << m_nPadding << wxS("px;\r\n") << wxS("}\r\n");

    css << id << wxS(" .blogthumb\r\n") << wxS("{\r\n") << wxS("   margin: 0 0 5px 0;\r\n")
        << wxS("   float: right;\r\n") << wxS("   padding: 0 5px 0 0;\r\n") << wxS("}\r\n");

    css << id << wxS(" .blogdate\r\n") << wxS("{\r\n")
        << FontBlock(m_strDateFont, m_bDateBold, m_nDateFontSize, m_clrDateColor);
    if (m_bDateItalic)
        css << wxS("   font-style: italic;\r\n");
    if (m_bDateUnderline)
        css << wxS("   text-decoration: underline;\r\n");
    css << wxS("}\r\n");

    // The link states are named one by one because browsers give links a colour and underline of
    // their own, which a rule on the enclosing element would not replace.
    css << id << wxS(" .blogsubject, ") << id << wxS(" .blogsubject a:link, ") << id << wxS(" .blogsubject a:visited, ")
        << id << wxS(" .blogsubject a:hover\r\n") << wxS("{\r\n")
        << FontBlock(m_strSubjectFont, m_bSubjectBold, m_nSubjectFontSize, m_clrSubjectColor);
    if (m_bSubjectItalic)
        css << wxS("   font-style: italic;\r\n");
    css << (m_bSubjectUnderline ? wxS("   text-decoration: underline;\r\n") : wxS("   text-decoration: none;\r\n"))
        << wxS("}\r\n");

    css << id << wxS(" .blogcomments a:link, ") << id << wxS(" .blogcomments a:visited, ") << id
        << wxS(" .blogcomments a:hover\r\n") << wxS("{\r\n")
        << FontBlock(m_strCommentsFont, m_bCommentsBold, m_nCommentsFontSize, m_clrCommentsColor);
    if (m_bCommentsItalic)
        css << wxS("   font-style: italic;\r\n");
    css << (m_bCommentsUnderline ? wxS("   text-decoration: underline;\r\n") : wxS("   text-decoration: none;\r\n"))
        << wxS("}\r\n");

    // The rules of the pager are written under the same condition as the script that creates it.
    if (m_nItemsPerPage != 0)
    {
        CStyle& pager = m_PagerStyle;
        css << id << wxS(" .pager\r\n") << wxS("{\r\n");
        // One margin set is enough to write all four, in the CSS order top, right, bottom, left.
        // With only a top margin of 10 this gives "10px 0px 0px 0px".
        if (!pager.m_strMarginTop.empty() || !pager.m_strMarginRight.empty() || !pager.m_strMarginBottom.empty() ||
            !pager.m_strMarginLeft.empty())
            css << wxS("   margin: ") << Spacing(pager.m_strMarginTop) << wxS("px ") << Spacing(pager.m_strMarginRight)
                << wxS("px ") << Spacing(pager.m_strMarginBottom) << wxS("px ") << Spacing(pager.m_strMarginLeft)
                << wxS("px;\r\n");
        css << wxS("}\r\n");
        css << id << wxS(" .page-number\r\n") << wxS("{\r\n") << wxS("   font-family: ")
            << GetFontFamilyStack(pager.m_strFontFamily, false) << wxS(";\r\n")
            << GetFontWeightCSS(IsTrue(pager.m_strBold), false) << wxS("   font-size: ")
            << PointToPixel(static_cast<int>(TextNumber(pager.m_strFontSize))) << wxS("px;\r\n")
            << wxS("   color: ") << RGB2String(pager.m_clrText) << wxS(";\r\n");
        // An unset background leaves the numbers on the blog's own colour.
        if (pager.m_clrBackground.IsOk() && pager.m_clrBackground != wxColour(254, 254, 254))
            css << wxS("   background-color: ") << RGB2String(pager.m_clrBackground) << wxS(";\r\n");
        if (IsTrue(pager.m_strItalic))
            css << wxS("   font-style: italic;\r\n");
        css << (IsTrue(pager.m_strUnderline) ? wxS("   text-decoration: underline;\r\n")
                                             : wxS("   text-decoration: none;\r\n"));
        css << wxS("   padding: ") << Spacing(pager.m_strPaddingTop) << wxS("px ") << Spacing(pager.m_strPaddingRight)
            << wxS("px ") << Spacing(pager.m_strPaddingBottom) << wxS("px ") << Spacing(pager.m_strPaddingLeft)
            << wxS("px;\r\n") << wxS("   cursor: pointer;\r\n");
        // The pager's style number is one higher than the one GetStyleName takes, so 2 asks for
        // style 1; both 0 and 1 ask for style 0.
        css << wxS("   border: ") << Spacing(pager.m_strBorderWidth) << wxS("px ") << RGB2String(pager.m_clrBorder)
            << wxS(" ") << CBorder::GetStyleName(std::max(0, pager.m_nBorderStyle - 1)) << wxS(";\r\n")
            << wxS("   margin-right: 2px;\r\n") << wxS("}\r\n");
        // This rule has to follow the one for the page numbers: both selectors weigh the same, so
        // the later background wins for the current page.
        css << id << wxS(" .active \r\n") << wxS("{\r\n") << wxS("   background-color: ")
            << RGB2String(pager.m_clrBorder) << wxS(";\r\n") << wxS("}\r\n");
    }
    css << GetTransitionCSS(false);
    return css;
}
