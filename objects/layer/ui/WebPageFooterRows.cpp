// CWebPageFooter: the inspector rows, the page header's and the one that
// lets the footer hide and show with the page's header.
#include "objects/layer/WebPageFooter.h"

#include "objects/layer/ui/LayerRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

void CWebPageFooter::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    PopulateBackground(page);
    PopulateBorder(page);
    PopulateHeaderRows(page);
    LayerRowHelpers::AddBool(page, LayerRows::Synchronize, m_bSynchronize,
                             _("Synchronize animation with Page Header (show/hide simultaneously)."));
    ProperyInsertShadow(page);
    PropertyGridCleanup(page->GetGrid());
    PropertyGridCleanupEx(page->GetGrid());
}

bool CWebPageFooter::ApplyValue(wxPGProperty* property)
{
    return CWebPageHeader::ApplyValue(property);
}
