// CFlashVariablesDlg: the flash variables of a Flash movie ("Flash
// Variables"), one name and value per row, with Add, Edit and Remove. It is
// the hidden fields' list under the Flash movie's titles: entries are read
// and written through CHiddenFieldCodec, so a "|" typed into a name or value
// survives (the movie's writer splits at the first unescaped "|").
#pragma once

#include "dialogs/HiddenFieldsDlg.h"

class CFlashVariablesDlg : public CHiddenFieldsDlg
{
public:
    // Window id of the dialog.
    static constexpr int DialogId = 11038;

    CFlashVariablesDlg(wxWindow* parent, wxWindowID id, const wxString& caption);

    void OnAddVariable(wxCommandEvent& event);
    void OnEditVariable(wxCommandEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
};
