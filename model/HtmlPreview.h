// CHtmlPreview: what the "Object HTML" and "Page HTML" editors show above
// their texts: the generated markup with the user's custom texts spliced in
// at the places page generation puts them. The texts are the designer's
// own code and are inserted as they are; the editors show the result as
// text, never render it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class CHtmlPreview
{
public:
    // Where an object's tag sits in its markup.
    enum ObjectMode
    {
        ModePlain = 0,  // the texts go into the first tag (after a leading "<?...?>" block)
        ModeCell = 2,   // a table cell: the fifth text starts the cell's content
        ModeAnchor = 3, // the markup may start with a link around the tag: the fifth text goes into the link
    };

    // The custom texts of one object and the markup they go into.
    struct SObjectHtml
    {
        int m_nMode = ModePlain;
        wxString m_strObjectHtml; // the object's markup without its custom texts
        wxString m_strBeforeTag;
        wxString m_strInsideTag;
        wxString m_strAfterTag;
        wxString m_strInsideAnchorOrCell; // "Inside Anchor" or "Inside Cell"
        wxString m_strCustomStyle;        // declarations added to the tag's style value
        bool m_bBeforeAfterOnly = false;  // plain mode: only the before and after texts are edited
        bool m_bSecondTag = false;        // plain and cell mode: the texts go into the second tag
        // Whether the object keeps an inside-anchor text: without one the
        // editor offers no "Inside Anchor" tab.
        bool m_bHasInsideAnchor = true;
    };

    // The object's markup with its placeholders for position, size and
    // stacking order taken out (page generation fills them in).
    static wxString StripPlaceholders(const wxString& html);
    // The preview of an object: html.m_strObjectHtml after
    // StripPlaceholders with the five texts spliced in by mode.
    static wxString ObjectHtml(const SObjectHtml& html);

    // The six custom texts of a page, in this order.
    enum PageText
    {
        StartOfPage = 0,
        Head,
        InsideBodyTag,
        AfterBodyTag,
        BeforeBodyEndTag,
        EndOfPage,
        PageTextCount
    };
    // The page document generated without its custom texts, with the six
    // texts (missing ones count as empty) put at their places: ahead of it,
    // after the title line, inside and after the body start tag, before
    // "</body>" and after its end. Where the document lacks the title line,
    // the body start tag or "</body>", the texts meant for that place are
    // appended at the end instead, so that none is ever hidden.
    static wxString PageHtml(const wxString& pageHtml, const wxArrayString& texts);
};
