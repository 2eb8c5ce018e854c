// CAddGradientDlg: one named gradient of the gradient library, its name and
// its colour stops on the stop editor control.
#pragma once

#include "model/GradientColor.h"

#include <wx/dialog.h>

class CGradientCtrl;

class CAddGradientDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddGradientDlg);

public:
    enum
    {
        ID_ADD_GRADIENT_DLG = 10586,
        ID_NAME = 11004,
        ID_GRADIENT = 10591,
    };

    CAddGradientDlg() = default;
    CAddGradientDlg(wxWindow* parent, wxWindowID id = ID_ADD_GRADIENT_DLG, const wxString& caption = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = ID_ADD_GRADIENT_DLG, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void CreateControls();

    // Hands m_Gradient to the stop editor.
    void OnInitDialog();
    // After OK: the typed name with the edited stops.
    void OnOK();

    CGradientColor m_Gradient;
    CGradientCtrl* m_pGradientCtrl = nullptr;

private:
    wxString m_name; // bound to the name field
};
