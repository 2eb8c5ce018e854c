// CWebFilePublisher: the property inspector ("Description" and "Files")
// and the items dialog from the canvas.
#include "objects/publisher/WebFilePublisher.h"

#include "core/ModalDialog.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/publisher/ui/FilePublisherItemsDlg.h"
#include "objects/publisher/ui/FilePublisherProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
const char kMiscellaneous[] = "Miscellaneous";
const char kDescription[] = "Description";
const char kFiles[] = "Files";
} // namespace

// kDescription and kFiles are untranslated row names by which ApplyValue finds the rows again; the
// labels change with the language and could not serve for that.
void CWebFilePublisher::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    page->Append(new wxPropertyCategory(wxGetTranslation(kMiscellaneous), kMiscellaneous));
    wxPGProperty* description = page->Append(new wxStringProperty(_("Description"), kDescription, m_strDescription));
    page->SetPropertyHelpString(
        description,
        _("This is used during design time only. It can be used to display a short description of the files."));
    auto* files = new wxFilePublisherProperty(_("Files"), kFiles);
    page->Append(files);
    // The tree is a member of the row, not its grid value, so it has to be handed over separately.
    files->m_arrFileItems = m_arrFileItems;
    page->SetPropertyHelpString(files, _("The files to be published."));
    page->SetPropertyAttribute(files, wxPG_ATTR_HINT, _("Click the button to add/remove files"));
}

bool CWebFilePublisher::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class goes first and ends the matter for the rows it knows; only the others are
    // compared by name below.
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == kFiles)
    {
        // The cast is needed to reach the tree; a row of this name but of another class leaves the
        // object's tree as it was.
        if (auto* files = dynamic_cast<wxFilePublisherProperty*>(property))
        {
            m_arrFileItems = files->m_arrFileItems;
            SetModifiedAssets(true);
        }
    }
    else if (name == kDescription)
        m_strDescription = property->GetValueAsString();
    return true;
}

void CWebFilePublisher::OnEditProperties()
{
    CBriselUi* ui = CBriselUi::Get();
    // The same window id as wxFilePublisherProperty::DialogId, whose row opens this dialog from
    // the inspector.
    CFilePublisherItemsDlg dialog(ui ? ui->GetMainWindow() : nullptr, 10126, _("File Publisher"), wxDefaultPosition,
                                  wxDefaultSize,
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_arrFileItems = m_arrFileItems;
    dialog.Centre();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Made after OK and before the first change to the object, so a cancelled dialog starts no
    // page change.
    CPageChange change(m_pDoc, m_pPageItem);
    dialog.OnOK();
    // The "Files" row has an m_arrFileItems of its own, filled in PopulatePropertyGrid. Without
    // the refresh at the end, the next OK from that row would bring its older tree back.
    m_arrFileItems = dialog.m_arrFileItems;
    SetModifiedAssets(true);
    change.Commit(CPageChange::Refresh | CPageChange::Accepted);
    // The "Files" row shows the tree as it is now.
    if (ui)
        ui->RefreshPropertyGrid(m_pView);
}
