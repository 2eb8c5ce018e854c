// CLinkPanel: the link editor of every dialog that edits one link (a menu
// item, a navigation bar item, a hot spot): the link type, the address or
// project page or smart link, the anchor, the target kind and its window or
// frame, the popup-window and lightbox settings, and the URL parameters of
// internal links.
//
// The panel edits a CLinkForm and an "edited" flag that its dialog owns, so
// that the dialog's openers keep reaching both through the dialog. The
// dialog calls ShowLink with the stored link before showing itself and
// ComposeLink after OK: a link whose controls were left alone comes back
// exactly as it came, also when its page or anchor no longer exists.
#pragma once

#include "model/LinkForm.h"

#include <wx/panel.h>

class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class CBriselDoc;
class CBriselPageItem;

class CLinkPanel : public wxPanel
{
    wxDECLARE_EVENT_TABLE();

public:
    // The window ids of the controls; the same in every dialog that shows
    // the panel, so tests and the nested dialogs find them alike.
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
    // The nested dialogs' window ids.
    static constexpr int SelectPageDialogId = 10107;
    static constexpr int PopupDialogId = 10033;

    // link and edited belong to the dialog and outlive the panel.
    CLinkPanel(wxWindow* parent, CLinkForm& link, bool& edited);

    // The project and the page being edited: the page's anchors and inline
    // frames are offered, and page links are shown by name.
    void SetContext(CBriselDoc* doc, CBriselPageItem* item);
    // Takes the stored link and target apart into the controls; a new
    // (empty) link waits for a page of the project.
    void ShowLink(const wxString& link, const wxString& target);
    // Composes link and target from the controls when any link control was
    // changed; leaves both as they are otherwise.
    void ComposeLink(wxString& link, wxString& target);

    void OnTypeSelected(wxCommandEvent& event);
    void OnTargetTypeSelected(wxCommandEvent& event);
    void OnSelectClick(wxCommandEvent& event);
    void OnPopupPropertiesClick(wxCommandEvent& event);
    void OnLinkEdited(wxCommandEvent& event);

private:
    void CreateControls();
    // Shows m_Link in the controls, and reads them back into it.
    void ShowForm();
    void ReadForm();
    // Enables and shows the controls that the link type and target kind
    // use, and labels the address field.
    void UpdateControls();
    void FillBookmarks(CBriselPageItem* item);

    CLinkForm& m_Link;
    bool& m_bEdited;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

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
