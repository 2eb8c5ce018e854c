/*
 * Builds preview markup by cutting strings at tag ends and joining the pieces with the custom
 * texts; nothing is parsed as HTML. For objects, placeholders are removed first, then the mode
 * decides which ">" receives the texts. For pages, the document is consumed from front to back:
 * each step moves the finished part to the result and searches only the remainder, so the steps
 * must stay in page order.
 */
#include "model/HtmlPreview.h"

namespace
{
// A text with its separating blank, or nothing for an empty text.
wxString Spaced(const wxString& text)
{
    return text.empty() ? wxString() : wxS(" ") + text;
}

// Passes npos through and accepts a start past the end, so searches can be chained without a check
// between them.
size_t FindAfter(const wxString& text, wxUniChar ch, size_t from)
{
    return from == wxString::npos || from >= text.length() ? wxString::npos : text.find(ch, from);
}

// The custom style goes at the end of the tag's style value, before its
// closing quote; a tag without a style attribute shows none.
wxString MergeStyle(const wxString& head, const wxString& style)
{
    if (style.empty())
        return head;
    const size_t start = head.find(wxS("style=\""));
    if (start == wxString::npos)
        return head;
    // The 7 skips style=" itself, so the quote found is the closing one. With style "top:0;", <div
    // style="color:red;" becomes <div style="color:red;top:0;".
    const size_t end = FindAfter(head, '"', start + 7);
    if (end == wxString::npos)
        return head + style;
    return head.Left(end) + style + head.Mid(end);
}
} // namespace

wxString CHtmlPreview::StripPlaceholders(const wxString& html)
{
    wxString stripped = html;
    // The z-index form with the semicolon must come before the one without, or a stray ";" would
    // remain.
    for (const wxChar* fragment : {wxS("left:$LEFT$px;"), wxS("top:$TOP$px;"), wxS("width:$WIDTH$px;"),
                                   wxS("height:$HEIGHT$px;"), wxS("z-index:$Z_INDEX$;"), wxS("z-index:$Z_INDEX$")})
        stripped.Replace(fragment, wxEmptyString);
    return stripped;
}

wxString CHtmlPreview::ObjectHtml(const SObjectHtml& html)
{
    const wxString markup = StripPlaceholders(html.m_strObjectHtml);
    wxString result;
    result.reserve(markup.length() * 2);
    const wxString inside = Spaced(html.m_strInsideTag);

    // Markup without a link falls through to the last branch, where the inside-anchor text is not
    // used.
    if (html.m_nMode == ModeAnchor && markup.Contains(wxS("<a ")))
    {
        // The first tag is the link around the object's tag.
        result += html.m_strBeforeTag;
        // The ">" is left out of both pieces and written again after the inserted text. For <a
        // href="x"><img src="y">, head is <a href="x" and tail starts at <img.
        size_t p = markup.find('>');
        wxString head = p == wxString::npos ? wxString() : markup.Left(p);
        wxString tail = p == wxString::npos ? wxString() : markup.Mid(p + 1);
        result += head + Spaced(html.m_strInsideAnchorOrCell) + ">";
        if (p != wxString::npos)
        {
            const size_t q = tail.find('>');
            if (q != wxString::npos)
            {
                head = tail.Left(q);
                tail = tail.Mid(q + 1);
            }
            else
            {
                // A link without the object's tag after it: the link's tag
                // is not repeated, the rest of the markup follows as it is.
                head = tail;
                tail.clear();
                result += head + html.m_strAfterTag;
                return result;
            }
        }
        result += MergeStyle(head, html.m_strCustomStyle) + inside + ">" + tail + html.m_strAfterTag;
        return result;
    }

    size_t p = markup.find('>');
    // Moves p from the end of the first tag to the end of the second; if there was no first ">", p
    // stays npos.
    if (html.m_nMode != ModeAnchor && html.m_bSecondTag)
        p = FindAfter(markup, '>', p == wxString::npos ? p : p + 1);
    if (html.m_nMode == ModePlain)
    {
        // A leading server-script block ("<?php ... ?>"): the tag after it
        // receives the texts.
        if (p != wxString::npos && p >= 2 && markup[p - 1] == '?')
            p = FindAfter(markup, '>', p + 1);
        const wxString head = p == wxString::npos ? wxString() : markup.Left(p);
        // Tail keeps its ">" here, so none is added when joining; the other modes skip it and
        // write their own.
        const wxString tail = p == wxString::npos ? wxString() : markup.Mid(p);
        result += html.m_strBeforeTag + MergeStyle(head, html.m_strCustomStyle) + inside + tail + html.m_strAfterTag;
        return result;
    }
    const wxString head = p == wxString::npos ? wxString() : markup.Left(p);
    const wxString tail = p == wxString::npos ? wxString() : markup.Mid(p + 1);
    // The fifth text follows the ">" as the start of the cell's content, and the custom style is
    // not merged in this mode.
    if (html.m_nMode == ModeCell)
        result += html.m_strBeforeTag + head + inside + ">" + html.m_strInsideAnchorOrCell + tail + html.m_strAfterTag;
    else
        result += html.m_strBeforeTag + MergeStyle(head, html.m_strCustomStyle) + inside + ">" + tail +
                  html.m_strAfterTag;
    return result;
}

wxString CHtmlPreview::PageHtml(const wxString& pageHtml, const wxArrayString& texts)
{
    // Lets callers pass a short array: an index past its end reads as an empty text.
    auto text = [&texts](int index) {
        return static_cast<size_t>(index) < texts.GetCount() ? texts[static_cast<size_t>(index)] : wxString();
    };
    const wxString crlf = wxS("\r\n");
    wxString result;
    result.reserve(pageHtml.length() * 2);
    // What could not be placed, appended at the end.
    wxString unplaced;

    result += text(StartOfPage);
    wxString rest = pageHtml;
    // The line break is part of the search text, so a title end followed by anything else counts
    // as missing.
    const wxString titleEnd = wxS("</title>") + crlf;
    const size_t title = rest.find(titleEnd);
    if (title != wxString::npos)
    {
        result += rest.Left(title + titleEnd.length());
        rest = rest.Mid(title + titleEnd.length());
        if (!text(Head).empty())
            result += text(Head) + crlf;
    }
    else if (!text(Head).empty())
        unplaced += text(Head) + crlf;

    const size_t body = rest.find(wxS("<body"));
    // The 5 is the length of "<body"; the search for the tag's end starts right after it.
    const size_t close = FindAfter(rest, '>', body == wxString::npos ? body : body + 5);
    if (body != wxString::npos && close != wxString::npos)
    {
        result += rest.Left(close) + Spaced(text(InsideBodyTag)) + ">" + crlf;
        // The body start line ends in ">" and CR LF.
        size_t next = close + 1;
        // A line break was already written after the tag, so the document's own is skipped to
        // avoid a blank line.
        if (rest.Mid(next, 2) == crlf)
            next += 2;
        rest = rest.Mid(next);
        if (!text(AfterBodyTag).empty())
            result += text(AfterBodyTag) + crlf;
    }
    else
    {
        if (!text(InsideBodyTag).empty())
            unplaced += wxS("<body ") + text(InsideBodyTag) + ">" + crlf;
        if (!text(AfterBodyTag).empty())
            unplaced += text(AfterBodyTag) + crlf;
    }

    const size_t end = rest.find(wxS("</body>"));
    if (end != wxString::npos)
        result += rest.Left(end) + text(BeforeBodyEndTag) + rest.Mid(end);
    else
    {
        result += rest;
        unplaced += text(BeforeBodyEndTag);
    }
    // The unplaced texts go ahead of the end-of-page text, which therefore stays last.
    result += unplaced + text(EndOfPage);
    return result;
}
