// CInsertRowColumnDlg: asks whether to insert columns or rows into a table,
// how many, and on which side of the current cell. It knows nothing of
// tables: the canvas reads the three answers after OK.
#pragma once

#include <wx/dialog.h>

class wxRadioButton;
class wxStaticText;

class CInsertRowColumnDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CInsertRowColumnDlg);
    wxDECLARE_EVENT_TABLE();

public:
    // The most rows or columns one insertion adds.
    static constexpr int MaxCount = 100;

    CInsertRowColumnDlg();
    CInsertRowColumnDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    void OnColumnsSelected(wxCommandEvent& event);
    void OnRowsSelected(wxCommandEvent& event);

    // Room the window's title bar needs beside the title's words (its close
    // button and margins).
    static constexpr int TitleBarRoom = 96;
    // Sizes the window to its controls' words and its title's.
    void FitToWords();
    bool m_bTitleRoom = false;

    wxStaticText* m_pCountLabel = nullptr;
    wxRadioButton* m_pBeforeButton = nullptr; // left of or above the current cell
    wxRadioButton* m_pAfterButton = nullptr;  // right of or below it
    int m_nCount = 1;
    bool m_bColumns = true;
    bool m_bBefore = true;
};
