// wxPhotoGalleryImagesProperty: the "Images" row of a photo gallery (and,
// with descriptions, of a photo album). It shows "(Collection)" and cannot
// be typed into; its button opens the images dialog over the row's copy of
// the entries, and after OK the row holds the edited entries and reports a
// change, which the object takes from the row.
#pragma once

#include <wx/arrstr.h>
#include <wx/propgrid/property.h>

class wxPhotoGalleryImagesProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxPhotoGalleryImagesProperty);

public:
    wxPhotoGalleryImagesProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxPhotoGalleryImagesProperty() override;

    const wxPGEditor* DoGetEditorClass() const override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

    wxArrayString m_Images;
    bool m_ShowDescriptions = false;

private:
    long m_nEdits = 0; // a new value after each OK, so the grid reports a change
};

// The album's row: the same, with descriptions.
class wxPhotoAlbumImagesProperty : public wxPhotoGalleryImagesProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxPhotoAlbumImagesProperty);

public:
    wxPhotoAlbumImagesProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
};
