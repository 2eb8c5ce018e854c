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
#include "objects/ui/LinkPanel.h"

#include <wx/dialog.h>
#include <wx/intl.h>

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
    static constexpr int LinkTypeId = CLinkPanel::LinkTypeId;
    static constexpr int UrlLabelId = CLinkPanel::UrlLabelId;
    static constexpr int UrlId = CLinkPanel::UrlId;
    static constexpr int SmartLinkId = CLinkPanel::SmartLinkId;
    static constexpr int AnchorId = CLinkPanel::AnchorId;
    static constexpr int SelectId = CLinkPanel::SelectId;
    static constexpr int TargetKindId = CLinkPanel::TargetKindId;
    static constexpr int TargetId = CLinkPanel::TargetId;
    static constexpr int SettingsId = CLinkPanel::SettingsId;
    static constexpr int ParametersId = CLinkPanel::ParametersId;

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
    // With m_bRefuseTrailingEscape set, refuses a text, link or target that
    // ends in "\" (the flat menus' item strings cannot hold one) with a
    // message; otherwise the toolkit's check.
    bool Validate() override;

    // The link controls' handlers, those of the shared link panel.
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
    bool m_bRefuseTrailingEscape = false;

private:
    wxTextCtrl* m_pItemText = nullptr;
    CLinkPanel* m_pLinkPanel = nullptr;
};
