// CHtmlGenerator: the sections of the page document after the object pass:
// server-side prologue, head, base style, style links, scripts, body, end of
// the document and the final conversions.
#include "html/HtmlGenerator.h"

#include "objects/BriselObject.h"

void CHtmlGenerator::WriteServerSidePrologue(wxString& /*document*/, CPageTexts& /*texts*/)
{
    // TODO(gen3): start-of-page text and code, shared PHP pieces once, joined
    // PHP blocks.
}

void CHtmlGenerator::WriteDocumentHead(wxString& /*document*/, const wxString& /*folder*/)
{
    // TODO(gen3): doctype, html start tag, meta lines, title, redirect,
    // viewport, favorites icon.
}

void CHtmlGenerator::WriteBaseStyle(wxString& /*document*/, const wxString& /*folder*/)
{
    // TODO(gen3): the base style block: layout rules and the body rule.
}

void CHtmlGenerator::RenderGradientStrip(const wxString& /*path*/)
{
    // TODO(gen3): the gradient background as a 4096-pixel PNG strip.
}

void CHtmlGenerator::WriteStyleLinks(wxString& /*document*/, const wxString& /*folder*/, CPageTexts& /*texts*/)
{
    // TODO(gen3): menu-bar script, theme and style-sheet links, site styles,
    // web fonts, z-index numbering, inline styles, the page's style block.
}

void CHtmlGenerator::WriteScripts(wxString& /*document*/, const wxString& /*folder*/, CPageTexts& /*texts*/)
{
    // TODO(gen3): script includes, header HTML, the site script, the
    // document-ready block and the head HTML.
}

void CHtmlGenerator::WriteBody(wxString& /*document*/, CBriselPageItem* /*item*/, const wxString& /*folder*/,
                               CPageTexts& /*texts*/)
{
    // TODO(gen3): body tag with page events, outside HTML, page container,
    // end-of-page script, document end.
}

void CHtmlGenerator::FinalConversions(wxString& /*document*/, CPageTexts& /*texts*/)
{
    // TODO(gen3): beautifier, type attributes, adjacent style blocks, font rewrite.
}

void CHtmlGenerator::NumberZIndexPlaceholders(wxString& /*text*/)
{
    // TODO(gen3): every "$Z_INDEX$" from s_ZIndex, left to right.
}

void CHtmlGenerator::ApplyFontRewrite(wxString& /*text*/, const wxString& /*usedName*/, const wxString& /*family*/,
                                      const wxString& /*weight*/)
{
    // TODO(gen3): both passes, both quote styles, normal and bold forms.
}
