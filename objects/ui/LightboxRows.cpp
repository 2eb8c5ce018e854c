// The lightbox rows of the property inspector.
#include "objects/ui/LightboxRows.h"

#include "controls/FilePropertyEx.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace LightboxRows
{
// The rows get fixed internal names beside their translated labels; Apply and EnableRows find them
// by those names in any interface language.
void Insert(wxPropertyGridPage* page, bool enabled, int width, int height, const wxString& settings,
            const wxString& title, const wxString& previewImage)
{
    if (!page)
        return;
    // The spin editor used for the height and width rows exists only once the additional editors
    // are registered, so this comes before the first SetEditor.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    // Rows appended after a category become its children, and Apply recognises its rows by that
    // parent.
    page->Append(new wxPropertyCategory(_("Lightbox"), Category));

    wxPGProperty* row = page->Append(new wxBoolProperty(_("Enable Lightbox"), Enable, enabled));
    page->SetPropertyHelpString(row, _("Specifies whether the content should be displayed in a lightbox after the "
                                       "user clicks the preview image."));
    row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);

    row = page->Append(new wxIntProperty(_("Lightbox Height"), Height, height));
    page->SetPropertyHelpString(row, _("Specifies the height of the lightbox."));
    row->SetEditor(wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, SizeRange.low);
    row->SetAttribute(wxPG_ATTR_MAX, SizeRange.high);

    // The long-text row shows line breaks as "\n"; the object keeps them
    // as line breaks.
    wxString shown;
    wxPropertyGrid::CreateEscapeSequences(shown, settings);
    row = page->Append(new wxLongStringProperty(_("Lightbox Settings"), Settings, shown));
    page->SetPropertyHelpString(row, _("Optional settings for the lightbox."));

    row = page->Append(new wxStringProperty(_("Lightbox Title"), Title, title));
    page->SetPropertyHelpString(row, _("Specifies the title of the lightbox."));

    row = page->Append(new wxIntProperty(_("Lightbox Width"), Width, width));
    page->SetPropertyHelpString(row, _("Specifies the width of the lightbox."));
    row->SetEditor(wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, SizeRange.low);
    row->SetAttribute(wxPG_ATTR_MAX, SizeRange.high);

    row = page->Append(new wxFilePropertyEx(_("Preview Image"), PreviewImage, previewImage));
    page->SetPropertyHelpString(row, _("Specifies the filename of the preview image."));
    row->SetAttribute(wxPG_FILE_WILDCARD,
                      _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                        "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    row->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);

    // "Enable Lightbox" is not in the list: it has to stay editable while the others are off, or
    // the user could not turn them on again.
    for (const char* name : {PreviewImage, Width, Height, Settings, Title})
        if (wxPGProperty* other = page->GetPropertyByName(name))
            page->EnableProperty(other, enabled);
}

// Works on the live grid after an edit, where Insert works on the page being built. A name the
// grid does not have is skipped.
void EnableRows(wxPropertyGrid* grid, bool enabled)
{
    if (!grid)
        return;
    for (const char* name : {PreviewImage, Width, Height, Settings, Title})
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->EnableProperty(row, enabled);
}

// values is passed by value, but its members are references, so each assignment below lands
// directly in the object's own fields.
bool Apply(wxPGProperty* property, SValues values, bool& previewChanged)
{
    // Cleared before any return, so the caller can read it even when the result is false.
    previewChanged = false;
    if (!property)
        return false;
    wxPGProperty* category = property->GetParent();
    // A row of the same name under another parent is not a lightbox row and is left to the caller.
    if (!category || category->GetName() != Category)
        return false;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    if (name == Enable)
    {
        values.enabled = value.GetBool();
        EnableRows(property->GetGrid(), values.enabled);
    }
    else if (name == PreviewImage)
    {
        // The whole path: the row shows the file name only.
        values.previewImage = value.IsNull() ? wxString() : value.GetString();
        previewChanged = true;
    }
    else if (name == Width || name == Height)
    {
        // An unset row counts as 0. The clamp runs on the long, before the narrowing to int: 12000
        // is stored as 9999 and -5 as 0.
        const long number = value.IsNull() ? 0 : value.GetLong();
        (name == Width ? values.width : values.height) =
            static_cast<int>(std::clamp<long>(number, SizeRange.low, SizeRange.high));
    }
    else if (name == Settings)
    {
        // Typed in the one-line cell, a line break is "\n".
        wxString text;
        // The reverse of the escaping in Insert: a typed backslash followed by n is stored as one
        // line break.
        wxPropertyGrid::ExpandEscapeSequences(text, property->GetValueAsString());
        values.settings = text;
    }
    else if (name == Title)
    {
        values.title = property->GetValueAsString();
    }
    else
    {
        return false;
    }
    return true;
}
} // namespace LightboxRows
