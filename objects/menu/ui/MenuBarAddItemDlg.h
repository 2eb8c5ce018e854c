// CMenuBarAddItemDlg: edits one menu item, its text and its link, for every
// menu kind (menu bars, navigation bars, slide menus, the mega menu, the
// add-on menus). The opener sets the text, the stored link and target, the
// project and the page being edited, calls OnInitDialog, shows the dialog
// and, after OK, calls OnOK and reads the three texts back.
//
// The link is read and composed by CLinkForm, the one codec of the
// program's link forms: a link whose controls the user left alone comes back
// exactly as it came, also when its page or anchor no longer exists.
#pragma once

#include "model/LinkForm.h"

#include <wx/dialog.h>
#include <wx/intl.h>

class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CBriselDoc;
class CBriselPageItem;

class CMenuBarAddItemDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CMenuBarAddItemDlg);
    wxDECLARE_EVENT_TABLE();

public:
    // The window id the openers give it, and those of its controls.
    static constexpr int DialogId = 10022;
    static constexpr int ItemTextId = 11004;
    static constexpr int LinkTypeId = 11031;
    static constexpr int UrlLabelId = 11039;
    static constexpr int UrlId = 11012;
    static constexpr int SmartLinkId = 11099;
    static constexpr int AnchorId = 11059;
    static constexpr int SelectId = 11047;
    static constexpr int TargetKindId = 11098;
    static constexpr int TargetId = 11005;
    static constexpr int SettingsId = 11104;
    static constexpr int ParametersId = 11013;

    CMenuBarAddItemDlg() = default;
    CMenuBarAddItemDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Add Menu Item"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Takes the link apart into the controls and offers the page's anchors
    // and inline frames; the opener calls it before showing the dialog.
    void OnInitDialog();
    // Composes the link and its target from the controls when any link
    // control was changed; the opener calls it after OK.
    void OnOK();

    void OnTypeSelected(wxCommandEvent& event);
    void OnTargetTypeSelected(wxCommandEvent& event);
    void OnSelectClick(wxCommandEvent& event);
    void OnPopupPropertiesClick(wxCommandEvent& event);
    void OnLinkEdited(wxCommandEvent& event);

    wxString m_strItemText;
    wxString m_strLink;   // the stored link, kept as it is unless edited
    wxString m_strTarget; // the link's target window or frame
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    // The link taken apart, as the link controls show it.
    CLinkForm m_Link;
    bool m_bLinkEdited = false;

private:
    void ShowLink();
    void ReadLink();
    // Enables and shows the link controls that the link type and target
    // kind use, and labels the address field.
    void UpdateLinkControls();
    void FillBookmarks(CBriselPageItem* item);

    wxTextCtrl* m_pItemText = nullptr;
    wxChoice* m_pLinkType = nullptr;
    wxStaticText* m_pUrlLabel = nullptr;
    wxTextCtrl* m_pUrl = nullptr;
    wxChoice* m_pSmartLink = nullptr;
    wxComboBox* m_pAnchor = nullptr;
    wxButton* m_pSelect = nullptr;
    wxChoice* m_pTargetKind = nullptr;
    wxComboBox* m_pTarget = nullptr;
    wxButton* m_pSettings = nullptr;
    wxTextCtrl* m_pParameters = nullptr;
    wxStaticBoxSizer* m_pParametersGroup = nullptr;
};
