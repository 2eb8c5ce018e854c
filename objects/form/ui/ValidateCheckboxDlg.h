// CValidateCheckboxDlg: the validation settings of a check box ("Validate").
// The caller fills the members before OnInitDialog; after OK the
// validators have brought the edited values back into them.
//
// The bubble look is edited in the bubble settings dialog ("Settings...").
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;

class CValidateCheckboxDlg : public wxDialog
{
public:
    CValidateCheckboxDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxDEFAULT_DIALOG_STYLE);
    ~CValidateCheckboxDlg() override;

    void OnInitDialog();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    bool m_bRequired = false; // a selection is required
    wxString m_strErrorMessage;
    int m_nValidationMode = 0;
    CBubbleStyle m_bubbleStyle;
};
