// CAddKeyFrameDlg: "Key Frame", one key frame of a named animation: its
// position in percent and the property with its value (the value panel,
// offering "transform-origin" and no "all"). The caller sets m_Position,
// the panel's m_Property and m_Value, calls OnInitDialog, shows the dialog
// and after OK calls OnOK and reads them back.
#pragma once

#include "dialogs/CssValuePanel.h"

#include <wx/dialog.h>

class CAddKeyFrameDlg : public wxDialog
{
public:
    CAddKeyFrameDlg();
    CAddKeyFrameDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void Init();
    void CreateControls();

    void OnInitDialog();
    void OnOK();
    bool TransferDataFromWindow() override;

    int m_Position;
    CCssValuePanel m_Panel{CCssValuePanel::KeyFrameVariant};

private:
    wxDECLARE_DYNAMIC_CLASS(CAddKeyFrameDlg);
};
