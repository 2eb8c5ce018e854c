// CWebEmbeddedPage: the inspector rows (the layer option and the page, whose
// button opens the page picker) and the picker opened from the canvas.
#include "objects/master/WebEmbeddedPage.h"

#include "controls/MasterFrameProperty.h"
#include "core/ModalDialog.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/master/ui/MasterRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

using namespace LayerRowHelpers;

// Adds the base rows, then the two rows of the options category. ApplyValue finds both by their
// internal names, so these names have to stay unique among the rows of the object.
void CWebEmbeddedPage::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, MasterRows::Options);
    AddBool(page, MasterRows::IsLayer, m_bLayer,
            _("If this option is enabled, all of the elements that make up the master page are, in fact, on a "
              "layer. This layer will block access to any page elements \"beneath\" it (in the z-order)."));
    // The page picker's row: the page is chosen, never typed, and the own
    // page cannot be chosen.
    auto* row = new wxMasterFrameProperty(wxGetTranslation(MasterRows::Page), MasterRows::Page, m_strPage);
    // The constructor takes only label, name and value, so the document and the object's own page
    // are handed over separately, before the row joins the grid.
    row->m_pDoc = m_pDoc;
    row->m_pPageItem = m_pPageItem;
    AddRow(page, row, _("Specifies the page to use as master page."));
    // The hint appears in the row while it has no value.
    page->SetPropertyAttribute(row, wxPG_ATTR_HINT, _("Click the button to select a page"));
}

bool CWebEmbeddedPage::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == MasterRows::IsLayer)
    {
        m_bLayer = IntValue(property) != 0;
        return true;
    }
    if (name == MasterRows::Page)
    {
        const wxVariant value = property->GetValue();
        // Set before MoveTo, which has to work with the new page. The rectangle passed is the
        // object's present one, so the call serves the size and not a change of place.
        m_strPage = value.IsNull() ? wxString() : value.GetString();
        // The size follows the page now shown.
        MoveTo(m_rect, m_pView);
        return true;
    }
    return false;
}

// Lets the user pick the page in a dialog and takes over the choice. Cancelling returns before the
// change object exists, so neither the object nor the page is touched.
void CWebEmbeddedPage::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    CSelectPageDlg dialog(ui ? ui->GetMainWindow() : nullptr, wxMasterFrameProperty::DialogId, _("Select Page"),
                          wxDefaultPosition, wxDefaultSize,
                          wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    // The dialog's fields are filled before OnInitDialog so that they are in place when it sets
    // itself up.
    dialog.m_pDoc = m_pDoc;
    dialog.m_pExcludedItem = m_pPageItem;
    dialog.m_bAllowFolders = false;
    dialog.m_bShowExternalFiles = false;
    // The present page is preselected only if it can be found and the stored text is an internal
    // page link; otherwise the dialog opens without a preselection.
    if (CBriselPageItem* shown = GetEmbeddedPage(); shown && m_strPage.Contains(wxS("smartlink://page")))
    {
        dialog.m_pSelectedItem = shown;
        dialog.m_strSelectedName = shown->m_strName;
    }
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Created before the first field changes and committed after the last one, so the whole edit
    // lies between the two.
    CPageChange change(m_pDoc, m_pPageItem);
    if (dialog.m_pSelectedItem && dialog.m_pSelectedItem != m_pPageItem)
    {
        // The ID is padded to five digits: 42 ends in page00042, while a longer ID is written in
        // full. With no selection, or with the object's own page selected, the stored link stays
        // as it was.
        m_strPage = wxString::Format("smartlink://page%05d", dialog.m_pSelectedItem->m_nPageID);
        MoveTo(m_rect, m_pView);
    }
    Invalidate();
    change.Commit(CPageChange::Refresh | CPageChange::Geometry | CPageChange::Accepted);
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
