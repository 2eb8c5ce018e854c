// CHtmlGenerator: the object pass, the breakpoint media queries, the fixed
// page layout and the child objects of containers.
#include "html/HtmlGenerator.h"

#include "html/HtmlObject.h"
#include "objects/BriselObject.h"

void CHtmlGenerator::ObjectPass(CBriselPageItem* /*item*/, std::vector<CBriselObject*>& /*objects*/,
                                const wxString& /*folder*/, CPageTexts& /*texts*/)
{
    // TODO(gen2): collect each object's pieces, place it outside the page
    // container or in the fixed layout, copy its files (CopyObjectFiles).
}

wxRect CHtmlGenerator::GetContentRect(CBriselObject* /*object*/)
{
    // TODO(gen2): real rectangle less border, paddings and unrotated margins.
    return wxRect(0, 0, 0, 0);
}

void CHtmlGenerator::AddMediaQueries(std::vector<CBriselObject*>& /*objects*/, CPageTexts& /*texts*/)
{
    // TODO(gen2): one "@media only screen" block per breakpoint, widest first.
}

void CHtmlGenerator::AddHTMLObject(const wxString& /*html*/, const wxRect& /*rect*/, const wxString& /*bkColor*/,
                                   const wxString& /*bkImage*/, int /*horizontalAlign*/, int /*verticalAlign*/,
                                   bool /*useDiv*/, bool /*isMenuBar*/, const wxString& /*name*/, int /*opacity*/,
                                   bool /*visible*/, const wxString& /*customStyle*/,
                                   const wxString& /*insideTag*/)
{
    // TODO(gen2): record one CHtmlObject in m_HtmlObjects.
}

wxString CHtmlGenerator::RenderFixedPageLayout()
{
    // TODO(gen2): one wrapper div (or filled placeholders) per recorded object.
    return m_strFixedLayout;
}

wxString CHtmlGenerator::GetHTML(CBriselPageItem* /*item*/, std::vector<CBriselObject*>& /*objects*/,
                                 const wxPoint& /*origin*/, bool /*allObjects*/)
{
    // TODO(gen2): a container's children at their positions inside it.
    return RenderFixedPageLayout();
}

wxString ExtractInlineStyles(const wxString& html, std::map<wxString, wxString>& /*styles*/, int& /*counter*/)
{
    // TODO(gen2): move style attributes into styles by element id.
    return html;
}
