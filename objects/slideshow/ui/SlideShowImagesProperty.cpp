/*
 * Gives a property grid row a button that opens the images dialog on a slide show's lists. OnEvent
 * fills the dialog from the slide show but leaves the result in the row's own lists, and the slide
 * show copies them when its ApplyValue receives the row. Without m_SlideShow the button does
 * nothing.
 */
#include "objects/slideshow/ui/SlideShowImagesProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/slideshow/WebSlideShow.h"
#include "objects/slideshow/ui/SlideShowImagesDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxSlideShowImagesProperty, wxPGProperty);

wxSlideShowImagesProperty::wxSlideShowImagesProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxSlideShowImagesProperty::~wxSlideShowImagesProperty() = default;

const wxPGEditor* wxSlideShowImagesProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxSlideShowImagesProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxSlideShowImagesProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !m_SlideShow || !propgrid->IsMainButtonEvent(event))
        return false;
    CSlideShowImagesDlg dialog(GetInspectorDialogParent(propgrid), CSlideShowImagesDlg::DialogId, _("Images"),
                               wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.m_Doc = m_Document;
    dialog.m_PageItem = m_PageItem;
    dialog.m_Files = m_SlideShow->m_Files;
    dialog.m_Links = m_SlideShow->m_Links;
    dialog.m_Titles = m_SlideShow->m_Titles;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    // The lists are copied before the value is set, because they must be in place when the
    // reported change reaches the slide show.
    m_Files = dialog.m_Files;
    m_Links = dialog.m_Links;
    m_Titles = dialog.m_Titles;
    // The value is a bare counter, 1 after the first OK and 2 after the second; the slides
    // themselves travel in the lists.
    SetValueInEvent(wxVariant(++m_nEdits));
    return true;
}
