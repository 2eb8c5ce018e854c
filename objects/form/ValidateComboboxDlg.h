// CValidateComboboxDlg: the validation settings of a combo box ("Validate").
// The caller fills the members before OnInitDialog; after OK the
// validators have brought the edited values back into them.
//
// This is the dialog's first, reduced form: it edits the mode, the
// required flag, the first-choice rule and the error message and carries
// the bubble style through.
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;

class CValidateComboboxDlg : public wxDialog
{
public:
    CValidateComboboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE);
    ~CValidateComboboxDlg() override;

    void OnInitDialog();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    bool m_bRequired = false; // a selection is required
    wxString m_strErrorMessage;
    int m_nValidationMode = 0;
    bool m_bDisallowFirstChoice = false;
    CBubbleStyle m_bubbleStyle;
};
