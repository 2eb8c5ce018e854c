/*
 * Joins a property grid row to the HTML editor. The row's value is escaped text, so code passes
 * through TextOf on its way in and CodeOf on its way out.
 */
#include "objects/script/ui/HtmlProperty.h"

#include "controls/InspectorDialogs.h"
#include "objects/script/ui/HtmlDlg.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxHtmlProperty, wxStringProperty);

wxHtmlProperty::wxHtmlProperty(const wxString& label, const wxString& name, const wxString& code)
    : wxStringProperty(label, name, TextOf(code))
{
}

const wxPGEditor* wxHtmlProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// The grid deletes the adapter after use. It gets real code, with true line breaks for the editor.
wxPGEditorDialogAdapter* wxHtmlProperty::GetEditorDialog() const
{
    return new wxHtmlDialogAdapter(CodeOf(GetValueAsString()));
}

wxString wxHtmlProperty::TextOf(const wxString& code)
{
    wxString text;
    wxPropertyGrid::CreateEscapeSequences(text, code);
    return text;
}

wxString wxHtmlProperty::CodeOf(const wxString& text)
{
    wxString code;
    wxPropertyGrid::ExpandEscapeSequences(code, text);
    return code;
}

bool wxHtmlDialogAdapter::DoShowDialog(wxPropertyGrid* grid, wxPGProperty* /*property*/)
{
    if (!CHtmlDlg::Edit(GetInspectorDialogParent(grid), m_strHtml))
        return false;
    // Escaped again, because this becomes the row's value; returning false above leaves the row
    // unchanged.
    SetValue(wxVariant(wxHtmlProperty::TextOf(m_strHtml), wxString()));
    return true;
}
