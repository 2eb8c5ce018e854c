// CHotSpotAddRectangleDlg: adds or edits one hot spot of an image map: the
// coordinates its kind needs (a rectangle's left, top, width and height, a
// circle's centre and radius, or a polygon's points), its title, its link
// and the link's target. The dialog never touches a hot spot: the opener
// copies values in before OnInitDialog and out after OnOK.
//
// The editor kind numbers the shapes otherwise than a hot spot does:
// 0 rectangle, 1 circle, 2 polygon.
#pragma once

#include "model/HotSpot.h"
#include "model/LinkForm.h"
#include "objects/ui/LinkPanel.h"

#include <wx/dialog.h>

class wxListCtrl;
class wxListEvent;
class wxMouseEvent;

class CBriselDoc;
class CBriselPageItem;

class CHotSpotAddRectangleDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CHotSpotAddRectangleDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        KindRectangle = 0,
        KindCircle = 1,
        KindPolygon = 2
    };
    // Window ids of the controls tests and the event table use.
    static constexpr int PointListId = 11105;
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
    static constexpr int TitleId = 11032;

    CHotSpotAddRectangleDlg() { Init(); }
    CHotSpotAddRectangleDlg(wxWindow* parent, int kind, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Fills the point list and shows the link taken apart; the opener calls
    // it before showing the dialog.
    void OnInitDialog();
    // Takes the points back and composes the link and its target; the opener
    // calls it after OK. A link whose controls were left alone is stored
    // exactly as it came, also when its page or anchor no longer exists.
    void OnOK();

    // Whether the values can be taken: a polygon needs three points.
    bool Validate() override;

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnTypeSelected(wxCommandEvent& event);
    void OnTargetTypeSelected(wxCommandEvent& event);
    void OnSelectClick(wxCommandEvent& event);
    void OnPopupPropertiesClick(wxCommandEvent& event);
    void OnLinkEdited(wxCommandEvent& event);

    // Copies a hot spot into the members, and the members into a hot spot of
    // the editor's kind (the shape is set from the kind).
    static int KindOf(const CHotSpot& spot);
    void SetFrom(const CHotSpot& spot);
    void CopyTo(CHotSpot& spot) const;

    int m_nKind = KindRectangle;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    int m_nLeft, m_nTop, m_nWidth, m_nHeight;
    int m_nX, m_nY, m_nRadius;
    CArrayPoint m_arrPoints;
    wxString m_strTitle;
    wxString m_strURL;    // the link text, kept as it is unless edited
    wxString m_strTarget; // the link's target
    wxListCtrl* m_pPointList = nullptr;
    // The link taken apart, as the link controls show it.
    CLinkForm m_Link;
    bool m_bLinkEdited = false;

private:
    CLinkPanel* m_pLinkPanel = nullptr;

    long FirstSelectedPoint() const;
    void AppendPoint(const wxPoint& point);
};
