// Site-wide settings dialogs of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

#include "core/ModalDialog.h"
#include "dialogs/SiteMapDlg.h"

// generate and url serve as input and output. They are copied into the dialog before OnInitDialog
// and copied back after OnOK, so any answer but OK leaves both as they were.
bool CProgramDialogs::SiteMap(wxWindow* parent, CBriselDoc* doc, bool& generate, wxString& url)
{
    CSiteMapDlg dialog(parent, CSiteMapDlg::ID_SITEMAP_DLG, _("Site Map Configuration"), wxDefaultPosition,
                       wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_Doc = doc;
    dialog.m_GenerateSiteMap = generate;
    dialog.m_SiteURL = url;
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    generate = dialog.m_GenerateSiteMap;
    url = dialog.m_SiteURL;
    return true;
}
