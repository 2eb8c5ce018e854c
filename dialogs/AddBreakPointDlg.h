// CAddBreakPointDlg: "Breakpoint", the maximum page width (typed or picked
// from the usual device widths) and the orientation of one responsive
// breakpoint. The values travel through the validators; OK is refused with
// a message until the width is a whole number of pixels from 1 to 10000
// that no other breakpoint of the page has.
#pragma once

#include <wx/dialog.h>

#include <vector>

class CAddBreakPointDlg : public wxDialog
{
public:
    static const int MaxWidthLimit = 10000;

    CAddBreakPointDlg();
    CAddBreakPointDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();
    bool TransferDataFromWindow() override;

    // The width a max-width text stands for: its leading decimal digits
    // after blanks ("800px" gives 800), whatever the locale. False when
    // there are none or the number lies outside 1..10000.
    static bool ParseMaxWidth(const wxString& text, int& width);

    int m_Orientation;
    wxString m_MaxWidth;
    // The widths the page's breakpoints have: OK refuses them with a message.
    std::vector<int> m_TakenWidths;

private:
    wxDECLARE_DYNAMIC_CLASS(CAddBreakPointDlg);
};
