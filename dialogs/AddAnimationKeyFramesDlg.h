// CAddAnimationKeyFramesDlg: "Animation", one named key-frame animation of
// the animation library: its name and its key frames (position, property,
// value), kept as the list's rows while the dialog is open and stored back
// into m_Animation by OnOK.
#pragma once

#include "model/AnimationKeyFrames.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <vector>

class wxListCtrl;
class wxListEvent;
class wxMouseEvent;

class CAddAnimationKeyFramesDlg : public wxDialog
{
public:
    CAddAnimationKeyFramesDlg();
    CAddAnimationKeyFramesDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void CreateControls();

    void OnInitDialog();
    void OnOK();
    // The OK button: refused (with a message) when the name, once
    // normalised, is no CSS identifier or names another library entry.
    bool TransferDataFromWindow() override;

    // Where a key frame at position goes among rows of these positions: one
    // past the last row with a smaller position, 0 when there is none.
    static int KeyFrameInsertIndex(const std::vector<int>& positions, int position);

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnRemoveAllClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    // Edits the selected row; with copy (Shift held) the row stays and the
    // edited key frame is added as a further row.
    void EditSelected(bool copy);
    // Adds a row in position order; selected when select.
    long InsertKeyFrame(int position, const wxString& property, const wxString& value, bool select);

    wxListCtrl* m_ListCtrl = nullptr;
    CAnimationKeyFrames m_Animation;
    // Names of the other library entries (a name may not repeat one).
    wxArrayString m_OtherNames;

private:
    long GetSelectedRow() const;
    std::vector<int> GetPositions() const;

    wxDECLARE_DYNAMIC_CLASS(CAddAnimationKeyFramesDlg);
    wxDECLARE_EVENT_TABLE();
};
