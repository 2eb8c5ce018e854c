// wxFilePropertyEx: a file row of the property inspector. It is the
// toolkit's file row (file dialog on the button, the kinds' wildcard, dialog
// title, base path and full-name attributes) with one difference: a web
// address is taken, kept and shown exactly as typed.
#pragma once

#include <wx/propgrid/props.h>

class wxFilePropertyEx : public wxFileProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxFilePropertyEx);

public:
    wxFilePropertyEx(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                     const wxString& value = wxEmptyString);
    ~wxFilePropertyEx() override;

    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    const wxPGEditor* DoGetEditorClass() const override;
    // Keeps a web address, which has no file name the toolkit would keep.
    void OnSetValue() override;
    // None: the toolkit's file-name filter refuses characters of web
    // addresses ("?" in a query).
    wxValidator* DoGetValidator() const override;

protected:
    // The toolkit's file dialog, shown through ShowModalDialog.
    bool DisplayEditorDialog(wxPropertyGrid* pg, wxVariant& value) override;
};
