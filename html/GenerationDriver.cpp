// The project document's page generation: generating the items of the site
// tree into a folder and loading a page generator from a page, the project
// and the application.
#include "model/BriselDoc.h"

#include "html/HtmlGenerator.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"

void CBriselDoc::GeneratePage(CBriselView* /*view*/, CBriselPageItem* /*item*/, bool /*recurse*/, int /*mode*/,
                              const wxString& /*folder*/, bool /*preview*/)
{
    // TODO(gen1): folders, external files and pages (busy indicator only with
    // a main window, default layout while generating, SaveHTML), then the
    // children.
}

void CBriselDoc::InitHtmlGenerator(CBriselPage* /*page*/, CHtmlGenerator& /*generator*/)
{
    // TODO(gen1): ResetZIndex, then page values, objects and links, event
    // actions, project options, forms, web fonts, styles.
}

bool CBriselDoc::UseFormProcessorCheck(CBriselPage* /*page*/, CHtmlGenerator& /*generator*/)
{
    // TODO(gen1): the web-storage flag from the page's forms.
    return false;
}

void CBriselDoc::FilterGeneratorStyles(CBriselPage* /*page*/, CHtmlGenerator& /*generator*/)
{
    // TODO(gen1): hyperlink styles, site styles, then key frames.
}

void CBriselDoc::GetAllPages(std::vector<CBriselPageItem*>& /*pages*/)
{
    // TODO(gen1): depth-first walk of m_arrPageItems.
}
