// CValidateComboboxDlg: the validation settings of a combo box ("Validate").
// The caller fills the members before OnInitDialog; after OK the
// validators have brought the edited values back into them.
//
// Only the classic and the info-bubble modes are offered: a drop-down has
// no HTML5 check. The bubble look is edited in the bubble settings dialog.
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
