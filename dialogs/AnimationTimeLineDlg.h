// CAnimationTimeLineDlg: "Animations Timeline", every CSS animation of the
// page's objects as a bar on one time ruler, in page order. Add, Edit,
// Remove and dragging a bar change the objects at once; the dialog has only
// OK, and its caller records the page's change afterwards.
#pragma once

#include <wx/dialog.h>

class wxSizeEvent;
class wxSlider;
class CBriselDoc;
class CBriselPageItem;
class CTimeLineCtrl;
class CTimeLineCtrlEvent;

class CAnimationTimeLineDlg : public wxDialog
{
public:
    CAnimationTimeLineDlg();
    CAnimationTimeLineDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                                       wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER |
                             wxTAB_TRAVERSAL);
    void CreateControls();

    void OnInitDialog();
    void OnOK();
    // Rebuilds the rows from the page's objects.
    void DisplayAnimations();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnZoomSliderUpdated(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnTimeLineDoubleClick(CTimeLineCtrlEvent& event);

    wxSlider* m_ZoomSlider = nullptr;
    CBriselDoc* m_Doc = nullptr;
    CBriselPageItem* m_PageItem = nullptr;
    CTimeLineCtrl* m_TimeLine = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimationTimeLineDlg);
    wxDECLARE_EVENT_TABLE();
};
