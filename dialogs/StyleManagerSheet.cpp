#include "dialogs/StyleManagerSheet.h"

#include "app/BriselApp.h"
#include "core/ModalDialog.h"
#include "dialogs/GradientManagerDlg.h"
#include "dialogs/HyperLinkStyleSheetDlg.h"
#include "dialogs/StyleManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "model/SiteChange.h"

#include <wx/bookctrl.h>
#include <wx/notebook.h>
#include <wx/msgdlg.h>
#include <wx/propdlg.h>

#include <memory>
#include <vector>

namespace stylemanager
{
namespace
{
void CollectItems(std::vector<CBriselPageItem*>& items, std::vector<CBriselPageItem*>& out)
{
    for (CBriselPageItem* item : items)
    {
        if (!item)
            continue;
        out.push_back(item);
        CollectItems(item->m_arrChildren, out);
    }
}
} // namespace

bool Run(wxWindow* parent, CBriselDoc* doc, const wxString& gradientPath)
{
    wxPropertySheetDialog sheet;
    sheet.SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);
    sheet.Create(parent, wxID_ANY, _("Style Manager"), wxDefaultPosition, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    sheet.CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = sheet.GetBookCtrl();
    book->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY);

    auto* general = new CStyleManagerDlg(book);
    auto* links = new CHyperLinkStyleSheetDlg(book);
    auto* gradients = new CGradientManagerDlg(book);
    book->AddPage(general, _("General Styles"));
    book->AddPage(links, _("Link Styles"));
    book->AddPage(gradients, _("Gradient Styles"));
    auto* notebook = dynamic_cast<wxNotebook*>(book);
    const wxColour theme = notebook ? notebook->GetThemeBackgroundColour() : wxColour();
    if (theme.IsOk())
    {
        for (wxWindow* page : {static_cast<wxWindow*>(general), static_cast<wxWindow*>(links),
                               static_cast<wxWindow*>(gradients)})
            page->SetBackgroundColour(theme);
    }
    book->SetSelection(0);

    general->m_pDoc = doc;
    links->m_pDoc = doc;
    gradients->m_Gradients = CBriselApp::GetGradients();
    general->OnInitDialog();
    links->OnInitDialog();
    gradients->OnInitDialog();
    sheet.LayoutDialog();
    sheet.Centre(wxBOTH);
    if (ShowModalDialog(sheet) != wxID_OK)
        return false;

    // Each page is one edit: a page whose texts change with the styles
    // takes one undo step.
    std::vector<CBriselPageItem*> items;
    std::vector<std::unique_ptr<CPageChange>> changes;
    if (doc)
    {
        CollectItems(doc->m_arrPageItems, items);
        for (CBriselPageItem* item : items)
            changes.push_back(std::make_unique<CPageChange>(doc, item));
    }
    CSiteChange site(doc, CSiteChange::Styles | CSiteChange::LinkStyles);
    general->OnOK();
    links->OnOK();
    wxString error;
    if (gradients->OnOK(gradientPath, error))
        CBriselApp::GetGradients() = gradients->m_Gradients;
    else
    {
        wxMessageDialog box(parent, wxString::Format(_("The gradient library could not be saved:\n%s"), error),
                            _("Style Manager"), wxOK | wxICON_ERROR);
        ShowModalDialog(box);
    }
    if (doc)
    {
        doc->CreateRichTextStyleSheet(true);
        doc->DestroyBoxShadows(nullptr);
        for (auto& change : changes)
            change->Commit(CPageChange::Refresh);
        site.Commit(CSiteChange::Refresh);
    }
    return true;
}
} // namespace stylemanager
