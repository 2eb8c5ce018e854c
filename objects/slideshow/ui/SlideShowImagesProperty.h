// wxSlideShowImagesProperty: the "Images" row of a slide show. It shows its
// hint until the images dialog first ends with OK, then "(Collection)", and
// cannot be typed into; its button opens the images dialog on the slide
// show's three lists, copies them back after OK and reports a change, so
// that the ordinary change path ends the edit.
#pragma once

#include <wx/arrstr.h>
#include <wx/propgrid/property.h>

class CBriselDoc;
class CBriselPageItem;
class CWebSlideShow;

class wxSlideShowImagesProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxSlideShowImagesProperty);

public:
    wxSlideShowImagesProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxSlideShowImagesProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // The lists as the images dialog left them, which the slide show takes
    // when it applies the row.
    wxArrayString m_Files;
    wxArrayString m_Links;
    wxArrayString m_Titles;

    CWebSlideShow* m_SlideShow = nullptr; // not owned
    CBriselDoc* m_Document = nullptr;     // not owned
    CBriselPageItem* m_PageItem = nullptr; // not owned

private:
    long m_nEdits = 0; // a new value after each OK, so the grid reports a change
};
