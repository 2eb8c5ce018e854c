// wxHtmlProperty: the row of a snippet's code: a one-line text box with a
// button that opens the HTML code editor. The box shows the code with its
// line breaks, tabs and backslashes as escape sequences ("\n", "\t", "\\"),
// so that the row's value always reads back as the code itself, a script's
// own "\n" included; wxHtmlProperty::CodeOf gives the code of the value.
#pragma once

#include <wx/propgrid/editors.h>
#include <wx/propgrid/props.h>

class wxHtmlProperty : public wxStringProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxHtmlProperty);

public:
    wxHtmlProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                   const wxString& code = wxString());

    const wxPGEditor* DoGetEditorClass() const override;
    wxPGEditorDialogAdapter* GetEditorDialog() const override;

    // The row's text for code, and the code of a row's text.
    static wxString TextOf(const wxString& code);
    static wxString CodeOf(const wxString& text);
};

// Runs the HTML code editor for the row's button, on the code of the row's
// value; after OK the row's value is the edited code as the row writes it.
class wxHtmlDialogAdapter : public wxPGEditorDialogAdapter
{
public:
    explicit wxHtmlDialogAdapter(const wxString& code) : m_strHtml(code) {}
    bool DoShowDialog(wxPropertyGrid* grid, wxPGProperty* property) override;

    wxString m_strHtml;
};
