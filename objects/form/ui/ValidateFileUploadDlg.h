// CValidateFileUploadDlg: the validation settings of a file upload
// ("Validate"): mode, bubble look, message, the required flag and the list
// of allowed file extensions. The caller fills the members before
// OnInitDialog; after OK the validators have brought the edited values back.
// Extensions are kept without a dot, trimmed, in lower case and once each,
// the way the published check compares them.
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class CBriselDoc;
class CBriselPageItem;
class wxListBox;

class CValidateFileUploadDlg : public wxDialog
{
public:
    enum
    {
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_REMOVE = 11152
    };

    CValidateFileUploadDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE);
    ~CValidateFileUploadDlg() override;

    void OnInitDialog();
    // Rebuilds m_arrExtensions from the list, in list order.
    void UpdateItems();
    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);

    // An extension as the list keeps it: trimmed, without leading dots, in
    // lower case; empty when nothing is left.
    static wxString NormalizeExtension(const wxString& typed);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    bool m_bRequired = false; // the user must name a file
    wxString m_strErrorMessage;
    int m_nValidationMode = 0;
    wxArrayString m_arrExtensions;
    CBubbleStyle m_bubbleStyle;
    wxListBox* m_pExtensions = nullptr;

private:
    // Asks for an extension; empty when cancelled or nothing usable typed.
    wxString AskExtension(const wxString& caption, const wxString& value);
    // Adds the extension unless it is empty or listed already.
    void AddExtension(const wxString& extension);
};
