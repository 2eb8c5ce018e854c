/*
 * Lets a file row hold either a file path or a web address. The conversions test with IsURL first:
 * an address is stored as a plain string, anything else goes to the base class or is joined to the
 * folder of the current value. The button's dialog yields a path, which replaces an address too.
 */
#include "controls/FilePropertyEx.h"

#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"

#include <wx/filedlg.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxFilePropertyEx, wxFileProperty);

// While the base constructor runs, virtual calls still reach the base class, so OnSetValue below
// cannot keep the address there and it is assigned again here.
wxFilePropertyEx::wxFilePropertyEx(const wxString& label, const wxString& name, const wxString& value)
    : wxFileProperty(label, name, value)
{
    // The toolkit's constructor dropped a web address it found no file name in.
    if (IsURL(value))
        m_value = value;
}

wxFilePropertyEx::~wxFilePropertyEx() = default;

const wxPGEditor* wxFilePropertyEx::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxValidator* wxFilePropertyEx::DoGetValidator() const
{
    return nullptr;
}

void wxFilePropertyEx::OnSetValue()
{
    // The type is checked first because an unspecified value is a null variant, with no string to
    // read.
    if (m_value.GetType() == wxPG_VARIANT_TYPE_STRING && IsURL(m_value.GetString()))
        return;
    wxFileProperty::OnSetValue();
}

wxString wxFilePropertyEx::ValueToString(wxVariant& value, int argFlags) const
{
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING && IsURL(value.GetString()))
        return value.GetString();
    return wxFileProperty::ValueToString(value, argFlags);
}

bool wxFilePropertyEx::StringToValue(wxVariant& variant, const wxString& text, int argFlags) const
{
    if (IsURL(text))
    {
        if (variant.GetType() == wxPG_VARIANT_TYPE_STRING && variant.GetString() == text)
            return false; // unchanged
        variant = text;
        return true;
    }
    // Here the text is a whole path, so there is no folder to add and the base class can parse it.
    if (HasFlag(wxPG_PROP_SHOW_FULL_FILENAME) || (argFlags & wxPG_FULL_VALUE))
        return wxFileProperty::StringToValue(variant, text, argFlags);

    // The row shows the file name only: the text takes the place of the
    // file name in the current path, folders typed with it included.
    const wxString current = variant.GetType() == wxPG_VARIANT_TYPE_STRING ? variant.GetString() : wxString();
    const wxFileName filename(current);
    if (filename.GetFullName() == text)
        return false;
    // With "/home/a/old.png" as the current value, typing "new.png" gives "/home/a/new.png" and
    // "sub/new.png" gives "/home/a/sub/new.png". An address or an empty value has no folder to
    // keep, so the text becomes the whole value.
    variant = IsURL(current) || current.empty() ? text : filename.GetPathWithSep() + text;
    return true;
}

bool wxFilePropertyEx::DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value)
{
    const wxString current = value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : wxString();
    wxString path;
    wxString file;
    if (!IsURL(current))
    {
        const wxFileName filename(current);
        path = filename.GetPath();
        file = filename.GetFullName();
    }
    // The start folder is m_initialPath when set, else the folder of the current value, else
    // m_basePath.
    if (path.empty() && !m_basePath.empty())
        path = m_basePath;

    wxFileDialog dialog(pg->GetPanel(), m_dlgTitle.empty() ? _("Choose a file") : m_dlgTitle,
                        m_initialPath.empty() ? path : m_initialPath, file,
                        m_wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : m_wildcard, m_dlgStyle,
                        wxDefaultPosition);
    if (m_indFilter >= 0)
        dialog.SetFilterIndex(m_indFilter);
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Kept so that the next opening starts with the same file type; a negative index leaves the
    // dialog's default.
    m_indFilter = dialog.GetFilterIndex();
    value = dialog.GetPath();
    return true;
}
