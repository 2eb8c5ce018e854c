/*
 * Runs the link dialog modally on a copy of the link and publishes the result with SetValue only
 * after OK; every other way out returns false and leaves m_strLink as it was.
 */
#include "controls/LinkDialogAdapter.h"

#include "core/ModalDialog.h"
#include "dialogs/LinkDlg.h"
#include "model/BriselUi.h"

#include <wx/propgrid/propgrid.h>

wxLinkDialogAdapter::wxLinkDialogAdapter(const wxString& link, bool reduced) : m_strLink(link), m_bReduced(reduced)
{
}

wxLinkDialogAdapter::~wxLinkDialogAdapter() = default;

bool wxLinkDialogAdapter::DoShowDialog(wxPropertyGrid* /*propgrid*/, wxPGProperty* /*property*/)
{
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* main = ui ? ui->GetMainWindow() : nullptr;
    CBriselDoc* doc = ui ? ui->GetActiveDocument() : nullptr;
    if (!main || !doc)
        return false;

    // The dialog works on the page shown on the canvas.
    CLinkDlg dialog(main, false, m_bReduced, DialogId, _("Link"), wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE);
    // The dialog's fields have to be filled before OnInitDialog, which is called by hand here.
    dialog.m_pDoc = doc;
    dialog.m_pPageItem = ui->GetActivePageItem();
    dialog.m_strLink = m_strLink;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Called by hand once the dialog has closed with OK, and before the composed link is read
    // back.
    dialog.OnOK();
    m_strLink = dialog.m_strLink;
    SetValue(wxVariant(m_strLink));
    return true;
}
