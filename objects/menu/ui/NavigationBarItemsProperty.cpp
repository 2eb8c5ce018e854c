/*
 * Provides two property grid rows for menus: one whose button opens the item list dialog, and one
 * that offers image files by name with small previews. The first copies the current strings into
 * the dialog, takes them back after OK and gives the grid a fresh value so that it notices the
 * change. The second loads a preview when an entry is first painted and keeps the result, good or
 * bad, for later paints.
 */
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include "app/BriselApp.h"
#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wxNavigationBarItemsProperty, wxPGProperty);
wxIMPLEMENT_DYNAMIC_CLASS(wxNavigationBarImageProperty, wxEnumProperty);

wxNavigationBarItemsProperty::wxNavigationBarItemsProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    // This flag blocks typing in the cell but leaves the button working.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxNavigationBarItemsProperty::~wxNavigationBarItemsProperty() = default;

wxString wxNavigationBarItemsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

// Returning false tells the grid that text never changes the value; changes come from OnEvent
// alone.
bool wxNavigationBarItemsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/,
                                                 int /*argFlags*/) const
{
    return false;
}

const wxPGEditor* wxNavigationBarItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// Returns true only when the dialog was accepted. A press for a menu that can no longer be found
// ends before a dialog is made.
bool wxNavigationBarItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    const wxArrayString* current = ForObject() ? FindObjectItems() : &m_arrItems;
    if (!current)
        return false;
    CNavigationBarItemsDlg dialog(GetInspectorDialogParent(propgrid), CNavigationBarItemsDlg::DialogId,
                                  _("Menu Items"));
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    // The dialog gets a copy, and current is not used again once the dialog is open.
    dialog.m_arrItems = *current;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    // The result is kept in the row even when the strings came from a menu; the menu's own items
    // are not written here.
    m_arrItems = dialog.m_arrItems;
    // A value that differs from the shown one, so that the grid reports it.
    SetValueInEvent(wxVariant(wxString::Format("%lu", static_cast<unsigned long>(++s_nChanges))));
    return true;
}

// Takes the smallest of 1, 100 / width and 30 / height, so small images are not enlarged. 200 x 50
// gives a scale of 0.5 and 100 x 25; 1000 x 5 gives 100 x 0.5, where the height is raised to 1 so
// that it can still be scaled. An image without area gives 0 x 0.
wxSize wxNavigationBarImageProperty::ThumbnailSize(const wxSize& image)
{
    if (image.x <= 0 || image.y <= 0)
        return wxSize(0, 0);
    const double scale = std::min({1.0, 100.0 / image.x, 30.0 / image.y});
    return wxSize(std::max(1, static_cast<int>(image.x * scale)), std::max(1, static_cast<int>(image.y * scale)));
}

wxNavigationBarImageProperty::wxNavigationBarImageProperty(const wxString& label, const wxString& name,
                                                           const wxArrayString& names, int value)
    : wxEnumProperty(label, name, names, wxArrayInt(), value)
{
    // Both vectors have one slot for each name, in the order of the choices, so the index of a
    // choice finds its slot.
    m_thumbnails.resize(names.GetCount());
    m_tried.resize(names.GetCount(), false);
}

wxNavigationBarImageProperty::~wxNavigationBarImageProperty() = default;

wxSize wxNavigationBarImageProperty::OnMeasureImage(int item) const
{
    // The value cell shows the name alone; the list shows the thumbnails.
    return item < 0 ? wxSize(0, 0) : wxSize(100, 30);
}

// A negative m_choiceItem means the value cell, for which the selected entry is used. An index
// without a slot paints nothing.
void wxNavigationBarImageProperty::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData)
{
    int item = paintData.m_choiceItem;
    if (item < 0)
        item = GetChoiceSelection();
    if (item < 0 || static_cast<size_t>(item) >= m_thumbnails.size())
        return;
    const size_t slot = static_cast<size_t>(item);
    if (!m_tried[slot])
    {
        // Marked before loading, so a missing or unreadable file is not looked for again at every
        // repaint.
        m_tried[slot] = true;
        // The label of the choice is the file name, so labels must match the files in the folder
        // exactly.
        const wxString file = CBriselApp::GetResourcesFolder() + wxFILE_SEP_PATH + "navbar" + wxFILE_SEP_PATH +
                              GetChoices().GetLabel(static_cast<unsigned int>(item));
        // Keeps image loading errors from reaching the user as log messages in the middle of
        // painting.
        wxLogNull quiet;
        wxImage image;
        if (wxFileName::FileExists(file) && image.LoadFile(file))
        {
            const wxSize size = ThumbnailSize(image.GetSize());
            // ThumbnailSize returns both sides as 0 or both as at least 1, so testing one is
            // enough.
            if (size.x > 0)
                m_thumbnails[slot] = wxBitmap(image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
        }
    }
    const wxBitmap& thumbnail = m_thumbnails[slot];
    if (thumbnail.IsOk())
        dc.DrawBitmap(thumbnail, rect.x + (rect.width - thumbnail.GetWidth()) / 2,
                      rect.y + (rect.height - thumbnail.GetHeight()) / 2, true);
}
