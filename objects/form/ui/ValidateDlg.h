// CValidateDlg: the validation settings of an edit box or a text area
// ("Validation Properties"). The caller fills the members before
// OnInitDialog and reads them back after OK; the controls exchange them
// through validators.
//
// The option group of the data type is the only one shown; in HTML5 mode
// the lengths, the match and the messages are greyed. The info bubble's
// look is edited in the bubble settings dialog ("Settings...").
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/dialog.h>

class wxSizer;

class CBriselDoc;
class CBriselPageItem;

class wxBoxSizer;
class wxButton;
class wxComboBox;
class wxStaticBoxSizer;
class wxWindow;

// The rows every field-validation dialog starts with: the validation mode
// (the first modeCount of "Default", "Info bubble (real-time)" and "HTML5")
// with the bubble "Settings..." button, and the error message. The mode
// follows the choice at once; the button is enabled in info-bubble mode only
// and edits style in the bubble settings dialog; the message is greyed in
// HTML5 mode, where the browser reports the failure.
void AddValidationGeneralRows(wxDialog* dialog, wxSizer* sizer, int* mode, int modeCount, wxString* message,
                              CBubbleStyle* style);
// Applies the enabling rule of the general rows to the current mode.
void EnableValidationGeneralRows(wxDialog* dialog, int mode);
// Kept for callers of the first form of the dialogs.
void AddValidationModeRows(wxWindow* dialog, wxBoxSizer* sizer, int* mode, bool* required,
                           const wxString& requiredLabel);
// The error message row the validation dialogs end their own rows with.
void AddValidationMessageRow(wxWindow* dialog, wxBoxSizer* sizer, wxString* message);
// Window ids shared by the validation dialogs.
enum
{
    ID_VALIDATION_MODE = 12293,
    ID_BUBBLE_SETTINGS = 12294,
    ID_ERROR_MESSAGE = 11179
};
// Why an AJAX check address is risky for the published page (it is not
// https, or it is on another site than pageAddress); empty when it is fine
// or empty. Relative addresses are on the page's own site.
wxString CheckAjaxAddress(const wxString& url, const wxString& pageAddress = wxString());

class CValidateDlg : public wxDialog
{
public:
    CValidateDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~CValidateDlg() override;

    enum
    {
        ID_DATA_TYPE = 11031,
        ID_MATCH_FIELD = 10633
    };

    // Enables the controls for the mode and fills the match-field list.
    void OnInitDialog();
    // Nothing to do: the validators bring the values back.
    void OnOK();
    // Greys and shows the controls for the current mode and data type.
    void EnableControls();
    // Shows option group 1 (text format), 2 (numeric format), 3 (AJAX) or 4
    // (custom expression) with everything in it, and fits the dialog.
    void ShowGroup(int group, bool show);
    void OnValidationModeSelected(wxCommandEvent& event);
    void OnTypeSelected(wxCommandEvent& event);
    void OnMatchFieldSelected(wxCommandEvent& event);
    void OnSettingsClick(wxCommandEvent& event);

    wxComboBox* m_pMatchField = nullptr;
    wxComboBox* m_pCompare1 = nullptr;
    wxComboBox* m_pCompare2 = nullptr;
    wxButton* m_pSettings = nullptr;
    wxComboBox* m_pDataType = nullptr;
    wxWindow* m_pTextFormatControls[5] = {}; // the four classes and the other characters
    wxWindow* m_pLengthAndMessages[5] = {};  // minimum, maximum, match error, error message, match list
    wxStaticBoxSizer* m_pGroups[4] = {};     // text format, numeric format, AJAX, custom expression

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
