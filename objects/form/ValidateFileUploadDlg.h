// CValidateFileUploadDlg: the validation settings of a file upload
// ("Validate"). The caller fills the members before OnInitDialog; after OK
// the validators have brought the edited values back into them.
//
// This is the dialog's first, reduced form: it edits the mode, the
// required flag and the error message and carries the list of valid
// extensions and the bubble style through.
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;

class CValidateFileUploadDlg : public wxDialog
{
public:
    CValidateFileUploadDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE);
    ~CValidateFileUploadDlg() override;

    void OnInitDialog();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    bool m_bRequired = false; // the user must name a file
    wxString m_strErrorMessage;
    int m_nValidationMode = 0;
    wxArrayString m_arrExtensions;
    CBubbleStyle m_bubbleStyle;
};
