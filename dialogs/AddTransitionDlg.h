// CAddTransitionDlg: "Transition", one CSS transition of a page object: the
// state that triggers it, its duration, delay and timing, and the property
// with its value (the value panel). The caller copies a CTransition into
// the members, calls OnInitDialog, shows the dialog and after OK calls
// OnOK and copies the members back.
#pragma once

#include "dialogs/CssValuePanel.h"

#include <wx/dialog.h>

class CTransition;

class CAddTransitionDlg : public wxDialog
{
public:
    CAddTransitionDlg();
    CAddTransitionDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void Init();
    void CreateControls();

    void OnInitDialog();
    void OnOK();
    // The OK button: the controls into the members, refused (with a message)
    // when a field cannot stand in the value.
    bool TransferDataFromWindow() override;

    // Record exchange.
    void SetFrom(const CTransition& transition);
    void CopyTo(CTransition& transition) const;

    int m_Delay;
    int m_Duration;
    int m_Easing;
    int m_Trigger;
    CCssValuePanel m_Panel{CCssValuePanel::TransitionVariant};

private:
    wxDECLARE_DYNAMIC_CLASS(CAddTransitionDlg);
};
