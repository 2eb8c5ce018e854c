// CEditBreakPointsDlg: "Manage Breakpoints", the responsive breakpoints of
// a page in their order, with Add, Edit, Copy, Remove, Move Up and Move
// Down, and the page's switch for min-width in its media queries. Row i
// shows m_BreakPoints[i]; the handlers change both together. A page holds
// at most 50 breakpoints (one menu command each).
//
// GetOrientation turns orientation codes (0 none, 1 landscape, 2 portrait)
// into the words the menus and media queries show, and back.
#pragma once

#include "model/BreakPoint.h"

#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;

wxString GetOrientation(int code);
int GetOrientation(const wxString& word);

class CEditBreakPointsDlg : public wxDialog
{
public:
    static const int MaxBreakPoints = 50;

    CEditBreakPointsDlg();
    CEditBreakPointsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 181),
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(300, 181),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();

    void OnInitDialog();
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnCopyClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    wxListCtrl* m_ListCtrl = nullptr;
    bool m_IncludeMinWidth = false;
    CArrayBreakPoint m_BreakPoints;

private:
    long GetSelectedRow() const;
    void SelectRow(long row, bool select);
    void SwapRows(long row, long other);
    // Opens the breakpoint editor; true with its answer on OK.
    // The Breakpoint dialog, refusing the widths of the list but editedRow's.
    bool AskBreakPoint(wxString& maxWidth, int& orientation, long editedRow = -1);
    // Refuses (with a message) a breakpoint beyond the limit.
    bool HasRoom();

    wxDECLARE_DYNAMIC_CLASS(CEditBreakPointsDlg);
    wxDECLARE_EVENT_TABLE();
};
