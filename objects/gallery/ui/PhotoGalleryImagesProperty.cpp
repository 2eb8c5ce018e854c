/*
 * Puts a list of picture entries into a property grid row that is edited through a dialog. The
 * grid value is only a counter; the entries themselves travel in m_Images, which the owner fills
 * before the row is used and reads when the change is reported. The album row differs just in
 * switching descriptions on.
 */
#include "objects/gallery/ui/PhotoGalleryImagesProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/gallery/ui/PhotoGalleryImagesDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPhotoGalleryImagesProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxPhotoAlbumImagesProperty, wxPhotoGalleryImagesProperty);

wxPhotoGalleryImagesProperty::wxPhotoGalleryImagesProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    SetFlag(wxPG_PROP_NOEDITOR);
    SetValue(wxVariant(0L));
}

wxPhotoGalleryImagesProperty::~wxPhotoGalleryImagesProperty() = default;

const wxPGEditor* wxPhotoGalleryImagesProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxPhotoGalleryImagesProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxPhotoGalleryImagesProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/,
                                                 int /*argFlags*/) const
{
    return false;
}

bool wxPhotoGalleryImagesProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    CPhotoGalleryImagesDlg dialog(GetInspectorDialogParent(propgrid), CPhotoGalleryImagesDlg::DialogId, _("Images"));
    // Flag and entries go in before OnInitDialog, which builds columns and rows from them.
    dialog.m_ShowDescriptions = m_ShowDescriptions;
    dialog.m_Images = m_Images;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    m_Images = dialog.m_Images;
    // m_Images is updated first, because whoever handles the reported change reads the entries
    // from there and not from this number.
    SetValueInEvent(wxVariant(++m_nEdits));
    return true;
}

wxPhotoAlbumImagesProperty::wxPhotoAlbumImagesProperty(const wxString& label, const wxString& name)
    : wxPhotoGalleryImagesProperty(label, name)
{
    m_ShowDescriptions = true;
}
