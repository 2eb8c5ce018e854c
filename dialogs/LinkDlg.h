// CLinkDlg: the link editor ("Link"). The caller fills the document, the
// page being edited, the link, its target and (with the appearance group)
// the link style, calls OnInitDialog, shows the dialog and after OK calls
// OnOK and reads the three back. The link is taken apart and composed by
// CLinkForm: a link opened and confirmed without changes comes back as it
// was, whatever its form.
//
// With appearance set the dialog offers the hyperlink style of a text link.
// Reduced (inline frames, rows that ask for it) offers only web-site and
// page links without target, anchor or parameters; a link of any other
// form is shown as "Other", read-only, and kept.
#pragma once

#include "model/LinkForm.h"

#include <wx/dialog.h>

class wxButton;
class wxSizer;
class wxChoice;
class wxComboBox;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

class CBriselDoc;
class CBriselPageItem;

class CLinkDlg : public wxDialog
{
public:
    enum
    {
        ID_LINK_TYPE = 11031,
        ID_URL_LABEL = 11039,
        ID_URL = 11012,
        ID_SMART_LINK = 11099,
        ID_ANCHOR = 11059,
        ID_SELECT = 11047,
        ID_TARGET_LABEL = 11102,
        ID_TARGET_TYPE = 11098,
        ID_VALUE_LABEL = 11103,
        ID_FRAME = 11005,
        ID_SETTINGS = 11104,
        ID_STYLE = 11170,
        ID_STYLES = 11171,
        // Its own id: the parameters field must never be mistaken for the
        // URL field.
        ID_PARAMETERS = 11013
    };

    CLinkDlg(wxWindow* parent, bool appearance, bool reduced, wxWindowID id, const wxString& title,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CLinkDlg() override;

    // Takes the link apart and shows it in the controls.
    void OnInitDialog();
    // Composes the link, its target and its style from the controls.
    void OnOK();

    // Applies the link type chosen in the type list to the controls.
    void OnSelchangeType();

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    wxString m_strLink;
    wxString m_strTarget;
    wxString m_strLinkStyle;
    bool m_bAppearance = false;
    bool m_bReduced = false;

    // The link as the dialog holds it while it is open.
    CLinkForm m_Form;

    wxChoice* m_pLinkType = nullptr;
    wxStaticText* m_pUrlLabel = nullptr;
    wxTextCtrl* m_pUrl = nullptr;
    wxChoice* m_pSmartLink = nullptr;
    wxStaticText* m_pAnchorLabel = nullptr;
    wxChoice* m_pAnchor = nullptr;
    wxButton* m_pSelect = nullptr;
    wxChoice* m_pTargetType = nullptr;
    wxComboBox* m_pFrame = nullptr;
    wxButton* m_pSettings = nullptr;
    wxComboBox* m_pStyle = nullptr;
    wxTextCtrl* m_pParameters = nullptr;

private:
    void CreateControls();
    // The link type shown in the type list's entry index, and back.
    int TypeOfEntry(int index) const;
    int EntryOfType(int type) const;
    // The anchors of item's page after the blank entry; selects anchor.
    void FillAnchors(CBriselPageItem* item, const wxString& anchor);
    // The page the link names (the page being edited for "#anchor").
    CBriselPageItem* LinkedPage() const;
    // What the URL field shows for a page link.
    wxString PageText() const;
    // Shows, hides, enables and labels the controls for the link type.
    void ShowType(bool opening);
    void EnableTargetControls();
    void FillStyles();

    void OnTypeSelected(wxCommandEvent& event);
    void OnTargetTypeSelected(wxCommandEvent& event);
    void OnSelectClick(wxCommandEvent& event);
    void OnPopupPropertiesClick(wxCommandEvent& event);
    void OnBookmarksSelected(wxCommandEvent& event);
    void OnStyleSelected(wxCommandEvent& event);
    void OnModifyStyleClick(wxCommandEvent& event);

    // The link as it came, for the reduced form's "Other".
    CLinkForm m_Incoming;
    bool m_bOther = false;
    wxStaticBox* m_pTargetBox = nullptr;
    wxSizer* m_pParametersGroup = nullptr;
};
