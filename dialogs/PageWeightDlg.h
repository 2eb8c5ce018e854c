// CPageWeightDlg: "Page Weight", every file the page generation wrote into a
// private folder with its size and its download time at a connection speed
// the user picks, and the totals. The folder is removed as soon as it is
// listed; the sizes the rows keep serve every later speed.
#pragma once

#include <wx/dialog.h>
#include <wx/longlong.h>

#include <cstdint>
#include <vector>

class wxListCtrl;
class wxStaticText;

// Number of connection speeds, and their labels and bits per second.
constexpr int kPageWeightSpeedCount = 18;
const char* PageWeightSpeedLabel(int index);
long PageWeightSpeed(int index);

// The time bytes take at the speed of speedIndex, "hh:mm:ss" rounded half
// away from zero to whole seconds (more hour digits past 99 hours).
wxString ComputeDownloadTime(std::uint64_t bytes, int bitsPerUnit, int speedIndex);
// A size as the rows show it: "600 B", "1.5 KB", ...; 0 shows "Not available".
wxString PageWeightSizeText(std::uint64_t bytes);

class CPageWeightDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CPageWeightDlg);
    wxDECLARE_EVENT_TABLE();

public:
    CPageWeightDlg() = default;
    CPageWeightDlg(wxWindow* parent, wxWindowID id = 10509, const wxString& title = _("Page Weight"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id = 10509, const wxString& title = _("Page Weight"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    void CreateControls();
    // Lists the folder, removes it and shows the totals at the first speed.
    void OnInitDialog();
    // Fills the list from every file under folder (links not followed) and
    // answers the total size in bytes.
    std::uint64_t FindFiles(const wxString& folder);
    void OnSpeedSelected(wxCommandEvent& event);
    // Shows the times at speed index (what choosing it in the list does).
    void SetSpeed(int index);

    wxString m_strFolder;
    std::uint64_t m_nTotalSize = 0;
    int m_nSpeedIndex = 0;
    std::vector<std::uint64_t> m_arrSizes; // the rows' sizes, in row order
    wxListCtrl* m_pList = nullptr;
    wxStaticText* m_pTotalSize = nullptr;
    wxStaticText* m_pDownloadTime = nullptr;
};
