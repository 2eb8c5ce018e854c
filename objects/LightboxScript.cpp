// The lightbox option lines and the lightbox rows of the property inspector.
#include "objects/LightboxScript.h"

#include "controls/FilePropertyEx.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <vector>

namespace
{
// Splits text at every separator that stands outside single or double
// quotes (a backslash escapes the next character inside quotes); with
// firstOnly, at the first such separator only.
std::vector<wxString> SplitOutsideQuotes(const wxString& text, wxUniChar separator, bool firstOnly,
                                         bool* open = nullptr)
{
    std::vector<wxString> parts;
    wxString current;
    wxUniChar quote = 0;
    bool escaped = false;
    bool split = false;
    for (wxUniChar c : text)
    {
        if (quote != 0)
        {
            current += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == separator && !(firstOnly && split))
        {
            parts.push_back(current);
            current.clear();
            split = true;
            continue;
        }
        if (c == '\'' || c == '"')
            quote = c;
        current += c;
    }
    parts.push_back(current);
    if (open)
        *open = quote != 0;
    return parts;
}
} // namespace

wxString LightboxOptionLines(const wxString& settings)
{
    wxString flat = settings;
    flat.Replace(wxS("\t"), wxEmptyString);
    flat.Replace(wxS("\r"), wxEmptyString);
    flat.Replace(wxS("\n"), wxEmptyString);
    wxString lines;
    for (wxString part : SplitOutsideQuotes(flat, ',', false))
    {
        part.Trim(true).Trim(false);
        // A part with markup in it or a quote left open would end the
        // script or run into the next option: it is left out.
        bool open = false;
        SplitOutsideQuotes(part, ',', false, &open);
        if (part.empty() || open || part.Contains(wxS("<")) || part.Contains(wxS(">")))
            continue;
        const std::vector<wxString> fields = SplitOutsideQuotes(part, ':', true);
        if (fields.size() < 2)
            continue;
        wxString name = fields[0];
        wxString value = fields[1];
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        if (name.empty() || value.empty())
            continue;
        lines += wxS("         ") + name + wxS(" : ") + value + wxS(",\r\n");
    }
    return lines;
}

namespace LightboxRows
{
void Insert(wxPropertyGridPage* page, bool enabled, int width, int height, const wxString& settings,
            const wxString& title, const wxString& previewImage)
{
    if (!page)
        return;
    wxPropertyGridInterface::RegisterAdditionalEditors();
    page->Append(new wxPropertyCategory(_("Lightbox"), Category));

    wxPGProperty* row = page->Append(new wxBoolProperty(_("Enable Lightbox"), Enable, enabled));
    page->SetPropertyHelpString(row, _("Specifies whether the content should be displayed in a lightbox after the "
                                       "user clicks the preview image."));
    row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);

    row = page->Append(new wxIntProperty(_("Lightbox Height"), Height, height));
    page->SetPropertyHelpString(row, _("Specifies the height of the lightbox."));
    row->SetEditor(wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, 0);
    row->SetAttribute(wxPG_ATTR_MAX, 9999);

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
    row->SetAttribute(wxPG_ATTR_MIN, 0);
    row->SetAttribute(wxPG_ATTR_MAX, 9999);

    row = page->Append(new wxFilePropertyEx(_("Preview Image"), PreviewImage, previewImage));
    page->SetPropertyHelpString(row, _("Specifies the filename of the preview image."));
    row->SetAttribute(wxPG_FILE_WILDCARD,
                      _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                        "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    row->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);

    for (const char* name : {PreviewImage, Width, Height, Settings, Title})
        if (wxPGProperty* other = page->GetPropertyByName(name))
            page->EnableProperty(other, enabled);
}

void EnableRows(wxPropertyGrid* grid, bool enabled)
{
    if (!grid)
        return;
    for (const char* name : {PreviewImage, Width, Height, Settings, Title})
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->EnableProperty(row, enabled);
}

bool Apply(wxPGProperty* property, SValues values, bool& previewChanged)
{
    previewChanged = false;
    if (!property)
        return false;
    wxPGProperty* category = property->GetParent();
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
        const long number = value.IsNull() ? 0 : value.GetLong();
        (name == Width ? values.width : values.height) = static_cast<int>(std::clamp<long>(number, 0, 9999));
    }
    else if (name == Settings)
    {
        // Typed in the one-line cell, a line break is "\n".
        wxString text;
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
