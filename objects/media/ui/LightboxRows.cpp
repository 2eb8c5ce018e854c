/*
 * Builds the lightbox rows of a property page and takes edits of them back into an object's
 * fields. The internal row names tie the parts together: insertion creates them, kValueRows lists
 * those that follow the "Enable Lightbox" switch, and ApplyLightboxRow compares against them. A
 * name changed in one place must be changed in all of them, since a row that is not found is
 * skipped without notice.
 */
#include "objects/media/ui/LightboxRows.h"

#include "controls/FilePropertyEx.h"

#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
const char* const kValueRows[] = {"Preview Image", "Lightbox Width", "Lightbox Height", "Lightbox Settings",
                                  "Lightbox Title"};
} // namespace

void EnableLightboxRows(wxPropertyGrid* grid, bool enabled)
{
    if (!grid)
        return;
    // Rows missing from the grid are passed over, so a grid without lightbox rows is left as it
    // is.
    for (const char* name : kValueRows)
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->EnableProperty(row, enabled);
}

void ProperyInsertLightbox(wxPropertyGridPage* page, bool enabled, int width, int height, const wxString& settings,
                           const wxString& title, const wxString& previewImage)
{
    if (!page)
        return;
    page->Append(new wxPropertyCategory(_("Lightbox"), "Lightbox"));
    // Appends the row before setting its help text and returns it, so that further attributes can
    // be set on it.
    auto add = [page](wxPGProperty* row, const wxString& help) {
        page->Append(row);
        page->SetPropertyHelpString(row, help);
        return row;
    };
    add(new wxBoolProperty(_("Enable Lightbox"), "Enable Lightbox", enabled),
        _("Specifies whether the content should be displayed in a lightbox after the user clicks the preview image."));
    // Expects a row already on the page. The limits match the clamps on the initial values and in
    // ApplyLightboxRow; change all three together.
    auto spin = [page](wxPGProperty* row) {
        page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0L);
        page->SetPropertyAttribute(row, wxPG_ATTR_MAX, 9999L);
    };
    spin(add(new wxIntProperty(_("Lightbox Height"), "Lightbox Height", std::clamp(height, 0, 9999)),
             _("Specifies the height of the lightbox.")));
    add(new wxLongStringProperty(_("Lightbox Settings"), "Lightbox Settings", settings),
        _("Optional settings for the lightbox."));
    add(new wxStringProperty(_("Lightbox Title"), "Lightbox Title", title), _("Specifies the title of the lightbox."));
    spin(add(new wxIntProperty(_("Lightbox Width"), "Lightbox Width", std::clamp(width, 0, 9999)),
             _("Specifies the width of the lightbox.")));
    wxPGProperty* preview = add(new wxFilePropertyEx(_("Preview Image"), "Preview Image", previewImage),
                                _("Specifies the filename of the preview image."));
    page->SetPropertyAttribute(
        preview, wxPG_FILE_WILDCARD,
        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG "
          "Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(preview, wxPG_FILE_DIALOG_STYLE, static_cast<long>(wxFD_OPEN | wxFD_PREVIEW));
    // Runs last because the rows are looked up by name and must already be on the page.
    for (const char* name : kValueRows)
        if (wxPGProperty* row = page->GetPropertyByName(name))
            page->EnableProperty(row, enabled);
}

// Handles one row per call, chosen by internal name. The field pointers are used without a null
// check, so the caller must fill in all of them.
bool ApplyLightboxRow(wxPGProperty* property, const SLightboxFields& fields, bool& previewChanged)
{
    // Reset first, so that the caller never reads an old value, even when the row is not a
    // lightbox row.
    previewChanged = false;
    if (!property)
        return false;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    auto text = [&value]() { return value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString(); };
    // 12000 becomes 9999, -5 becomes 0, and a value that is not a long counts as 0.
    auto number = [&value]() {
        return value.GetType() == wxPG_VARIANT_TYPE_LONG ? static_cast<int>(std::clamp(value.GetLong(), 0L, 9999L))
                                                         : 0;
    };
    if (name == "Enable Lightbox")
    {
        *fields.m_pEnabled = value.GetType() == wxPG_VARIANT_TYPE_BOOL && value.GetBool();
        // The field is written first, as its new value decides the state of the other rows. A null
        // grid is accepted there.
        EnableLightboxRows(property->GetGrid(), *fields.m_pEnabled);
    }
    else if (name == "Preview Image")
    {
        *fields.m_pPreviewImage = text();
        previewChanged = true;
    }
    else if (name == "Lightbox Width")
        *fields.m_pWidth = number();
    else if (name == "Lightbox Height")
        *fields.m_pHeight = number();
    else if (name == "Lightbox Settings")
    {
        // The long-text row shows line breaks and backslashes escaped.
        wxString expanded;
        wxPropertyGrid::ExpandEscapeSequences(expanded, text());
        *fields.m_pSettings = expanded;
    }
    else if (name == "Lightbox Title")
        *fields.m_pTitle = text();
    else
        return false;
    return true;
}
