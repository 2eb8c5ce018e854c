// wxLinkDialogAdapter: how the grid opens the link dialog for a link row.
// It holds a copy of the row's link and reduced flag; after OK in the
// dialog the composed link becomes its value, which the grid stores in the
// row and reports as a change.
#pragma once

#include <wx/propgrid/editors.h>

class wxLinkDialogAdapter : public wxPGEditorDialogAdapter
{
public:
    // Window id of the link dialog.
    static constexpr int DialogId = 10002;

    wxLinkDialogAdapter(const wxString& link, bool reduced);
    ~wxLinkDialogAdapter() override;

    // Opens the link dialog for the active view's page; false without a main
    // window or an open view, and when the dialog is cancelled.
    bool DoShowDialog(wxPropertyGrid* propgrid, wxPGProperty* property) override;

    wxString m_strLink;
    bool m_bReduced;
};
