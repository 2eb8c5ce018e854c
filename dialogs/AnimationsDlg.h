// CAnimationsDlg: "CSS3 Animation", the animations and the transitions of
// one page object, each list with Add, Edit, Remove and Remove All. Every
// row owns a copy of its record while the dialog is open; OnOK rebuilds
// m_Animations and m_Transitions from the rows in list order.
#pragma once

#include "model/Animation.h"
#include "model/Transition.h"

#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;
class CBriselObject;
class CBriselPageItem;

class CAnimationsDlg : public wxDialog
{
public:
    CAnimationsDlg();
    CAnimationsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CAnimationsDlg() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();

    void OnInitDialog();
    void OnOK();

    void OnAddAnimationClick(wxCommandEvent& event);
    void OnEditAnimationClick(wxCommandEvent& event);
    void OnRemoveAnimationClick(wxCommandEvent& event);
    void OnRemoveAllAnimationClick(wxCommandEvent& event);
    void OnAddTransitionClick(wxCommandEvent& event);
    void OnEditTransitionClick(wxCommandEvent& event);
    void OnRemoveTransitionClick(wxCommandEvent& event);
    void OnRemoveAllTransitionClick(wxCommandEvent& event);
    void OnLeftDoubleAnimationClick(wxMouseEvent& event);
    void OnLeftDoubleTransitionClick(wxMouseEvent& event);

    wxListCtrl* m_AnimationList = nullptr;
    wxListCtrl* m_TransitionList = nullptr;
    CBriselPageItem* m_PageItem = nullptr;
    CBriselObject* m_Object = nullptr;
    CArrayAnimation m_Animations;
    CArrayTransition m_Transitions;

private:
    void SetAnimationRow(long row, const CAnimation& animation);
    void SetTransitionRow(long row, const CTransition& transition);
    void DeleteAnimationRows();
    void DeleteTransitionRows();

    wxDECLARE_DYNAMIC_CLASS(CAnimationsDlg);
    wxDECLARE_EVENT_TABLE();
};
