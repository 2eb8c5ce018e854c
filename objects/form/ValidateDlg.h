// CValidateDlg: the validation settings of an edit box or a text area
// ("Validation Properties"). The caller fills the members before
// OnInitDialog and reads them back after OK; the controls exchange them
// through validators.
//
// This is the dialog's first, reduced form: it edits the validation mode,
// the required flag and the error message and carries every other setting
// through unchanged.
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;

class wxBoxSizer;

// The rows every field-validation dialog starts with: the validation mode
// and the switch that makes the field required (labelled for its kind).
void AddValidationModeRows(wxWindow* dialog, wxBoxSizer* sizer, int* mode, bool* required,
                           const wxString& requiredLabel);
// The error message row the validation dialogs end their own rows with.
void AddValidationMessageRow(wxWindow* dialog, wxBoxSizer* sizer, wxString* message);

class CValidateDlg : public wxDialog
{
public:
    CValidateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CValidateDlg() override;

    // Enables the controls for the mode.
    void OnInitDialog();
    // Nothing to do: the validators bring the values back.
    void OnOK();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    bool m_bEditbox = true; // false for a text area

    int m_nDataType = 0;
    bool m_bAllowLetters = true;
    bool m_bAllowDigits = true;
    bool m_bAllowWhitespace = true;
    bool m_bAllowOther = true;
    wxString m_strOtherChars;
    wxString m_strMaxLength;
    wxString m_strMinLength;
    int m_nCompare1 = 0;
    int m_nCompare2 = 0;
    wxString m_strCompareValue1;
    wxString m_strCompareValue2;
    bool m_bRequired = false;
    wxString m_strErrorMessage;
    wxString m_strAjaxURL;
    wxString m_strRegExp;
    int m_nValidationMode = 0;
    int m_nMatchField = -1;
    wxString m_strMatchErrorMessage;
    CBubbleStyle m_bubbleStyle;
};
