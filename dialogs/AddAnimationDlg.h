// CAddAnimationDlg: "Animation", one CSS animation of a page object: the
// named key-frame animation of the library it plays, and its duration,
// delay, iteration count (-1: endless), direction, timing, fill mode and
// play state. The object is fixed by the caller (an object's list) or
// chosen from the page's objects (the timeline); OK needs an object.
// "Animation Manager..." edits the library and refreshes the names.
#pragma once

#include <wx/dialog.h>

class wxComboBox;
class CAnimation;
class CBriselObject;
class CBriselPageItem;

class CAddAnimationDlg : public wxDialog
{
public:
    CAddAnimationDlg();
    CAddAnimationDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CAddAnimationDlg() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void Init();
    void CreateControls();

    void OnInitDialog();
    void OnOK();

    void SetFrom(const CAnimation& animation);
    void CopyTo(CAnimation& animation) const;

    void OnIdSelected(wxCommandEvent& event);
    void OnAnimationSelected(wxCommandEvent& event);
    void OnAnimationManagerClick(wxCommandEvent& event);

    // Whether the object choice lists an object of this kind.
    static bool IsListed(const CBriselObject* object);

    int m_Delay;
    int m_Direction;
    int m_Duration;
    int m_FillMode;
    int m_IterationCount;
    int m_PlayState;
    int m_Timing;
    wxString m_Name;
    wxComboBox* m_AnimationChoice = nullptr;
    wxComboBox* m_ObjectChoice = nullptr;
    CBriselPageItem* m_PageItem;
    CBriselObject* m_Object;

private:
    void FillAnimationNames();

    wxDECLARE_DYNAMIC_CLASS(CAddAnimationDlg);
    wxDECLARE_EVENT_TABLE();
};
