// CAddEventSliderDlg: "Add Event" / "Edit Event" for one handler of a
// slider: one of the slider's four events, and either "Set value" (the
// slider's value goes into a target object of the page) or "Custom code"
// (the designer's script runs). The caller sets the page item and, for an
// edit, the four values, calls OnInitDialog, shows the dialog and on OK
// calls OnOK and reads the values back; the dialog changes nothing else.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxStaticText;
class wxTextCtrl;
class CBriselPageItem;
class CEventEx;

class CAddEventSliderDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddEventSliderDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        DialogId = 10029,
        ID_EVENT = 11071,
        ID_ACTION = 11035,
        ID_TARGET = 11005,
        ID_SCRIPT = 11036
    };

    CAddEventSliderDlg();
    CAddEventSliderDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Fills the target list from the page, selects the stored target,
    // event and action and shows the controls the action needs.
    void OnInitDialog();
    // Reads the controls into the four values.
    void OnOK();
    // Shows the script row for "Custom code" and enables the target list
    // for "Set value"; the dialog takes the size it then needs.
    void ShowControls();

    void OnEventSelected(wxCommandEvent& event);
    void OnActionSelected(wxCommandEvent& event);

    wxString m_strEvent;
    int m_nAction = 0; // 0 Set value, 1 Custom code
    wxString m_strTarget;
    wxString m_strScript;
    CBriselPageItem* m_pPageItem = nullptr;

    wxComboBox* m_pEventList = nullptr;
    wxComboBox* m_pActionList = nullptr;
    wxComboBox* m_pTargetList = nullptr;
    wxStaticText* m_pScriptLabel = nullptr;
    wxTextCtrl* m_pScript = nullptr;
};

// Adds or edits a slider's handler in the dialog, opened over parent for
// the slider's page item; true, with the four values copied into event,
// when the user confirmed. A new handler keeps its other fields' defaults,
// an edited one its other fields.
bool EditSliderEvent(wxWindow* parent, CBriselPageItem* pageItem, CEventEx& event, bool adding);
