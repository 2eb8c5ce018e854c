// CLinkDlg: the link editor ("Link"). With appearance set it adds the link
// style group; reduced leaves out the e-mail link type, the target, popup
// and bookmark settings and the URL parameters of internal links. The
// caller fills the document, the page item and the link text before
// OnInitDialog; OnOK composes the link text from the controls.
//
// This is the dialog's first, reduced form: the link is edited as text.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CBriselDoc;
class CBriselPageItem;

class CLinkDlg : public wxDialog
{
public:
    CLinkDlg(wxWindow* parent, bool appearance, bool reduced, wxWindowID id, const wxString& title,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxDEFAULT_DIALOG_STYLE);
    ~CLinkDlg() override;

    // Shows the link text in the controls.
    void OnInitDialog();
    // Composes the link text from the controls.
    void OnOK();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    wxString m_strLink;
    // The link's target and, with appearance, its link style (class); kept
    // as given by this form of the dialog.
    wxString m_strTarget;
    wxString m_strLinkStyle;
    bool m_bAppearance = false;
    bool m_bReduced = false;
    wxTextCtrl* m_pLinkText = nullptr;
};
