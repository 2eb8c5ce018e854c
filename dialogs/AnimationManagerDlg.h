// CAnimationManagerDlg: "CSS3 Animation Manager", the application's library
// of named key-frame animations. OnInitDialog copies the library; OnOK
// writes the copy to "animations.dat" in the user data folder and makes it
// the application's library, so it is used at once and at the next start.
#pragma once

#include "model/AnimationKeyFrames.h"

#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;

class CAnimationManagerDlg : public wxDialog
{
public:
    CAnimationManagerDlg();
    CAnimationManagerDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(320, 238),
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(320, 238),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();

    void OnInitDialog();
    // Writes the library file and replaces the application's library. A
    // failed write is reported to the user; the old file stays and the
    // edits last until the program ends. False when the write failed.
    bool OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The library file in the user data folder.
    static wxString GetLibraryPath();

    wxString m_PresetName;
    wxListCtrl* m_ListCtrl = nullptr;
    CArrayAnimationKeyFrames m_Animations;

private:
    long GetSelectedRow() const;
    // Opens the key-frame animation editor on entry; true with the edited
    // entry (name normalised) on OK. skip: the index whose name may repeat.
    bool EditEntry(CAnimationKeyFrames& entry, long skip);
    void SelectRow(long row);

    wxDECLARE_DYNAMIC_CLASS(CAnimationManagerDlg);
    wxDECLARE_EVENT_TABLE();
};
