#include "dialogs/PageWeightDlg.h"

#include "core/FileHelpers.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>

#include <sys/stat.h>

wxIMPLEMENT_DYNAMIC_CLASS(CPageWeightDlg, wxDialog);

namespace
{
enum
{
    ID_LIST = 11085,
    ID_SPEED = 10538,
};

struct SSpeed
{
    const char* label;
    long bitsPerSecond;
};

// Kbps and Mbps are decimal multiples.
const SSpeed kSpeeds[kPageWeightSpeedCount] = {
    {"9.6 Kbps", 9600},
    {"14.4 Kbps", 14400},
    {"28.8 Kbps", 28800},
    {"33.6 Kbps", 33600},
    {"56 Kbps", 56000},
    {"64 Kbps (ISDN)", 64000},
    {"128 Kbps (ISDN-2)", 128000},
    {"256 Kbps", 256000},
    {"512 Kbps", 512000},
    {"1.024 Mbps", 1024000},
    {"1.544 Mbps (DS1, T1)", 1544000},
    {"2.048 Mbps (E1)", 2048000},
    {"10 Mbps (10Base-T)", 10000000},
    {"25.6 Mbps (ATM25)", 25600000},
    {"34 Mbps (E3)", 34000000},
    {"45 Mbps (DS3, T3)", 45000000},
    {"51 Mbps (OC1)", 51000000},
    {"100 Mbps (100Base-T)", 100000000},
};

int ValidSpeed(int index)
{
    return index >= 0 && index < kPageWeightSpeedCount ? index : 0;
}
} // namespace

wxBEGIN_EVENT_TABLE(CPageWeightDlg, wxDialog)
    EVT_COMBOBOX(ID_SPEED, CPageWeightDlg::OnSpeedSelected)
wxEND_EVENT_TABLE()

const char* PageWeightSpeedLabel(int index)
{
    return kSpeeds[ValidSpeed(index)].label;
}

long PageWeightSpeed(int index)
{
    return kSpeeds[ValidSpeed(index)].bitsPerSecond;
}

wxString ComputeDownloadTime(std::uint64_t bytes, int bitsPerUnit, int speedIndex)
{
    const double bits = static_cast<double>(bytes) * bitsPerUnit;
    // Half a second is a whole one: rounded half away from zero.
    const double exact = bits / static_cast<double>(PageWeightSpeed(speedIndex));
    const std::uint64_t seconds = static_cast<std::uint64_t>(std::floor(exact + 0.5));
    return wxString::Format("%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                            static_cast<unsigned long long>((seconds / 60) % 60),
                            static_cast<unsigned long long>(seconds % 60));
}

wxString PageWeightSizeText(std::uint64_t bytes)
{
    return wxFileName::GetHumanReadableSize(wxULongLong(bytes), _("Not available"), 1, wxSIZE_CONV_TRADITIONAL);
}

CPageWeightDlg::CPageWeightDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CPageWeightDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                            const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CPageWeightDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    m_pList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(400, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER);
    row->Add(m_pList, 1, wxEXPAND | wxALL, 0);
    m_pList->InsertColumn(0, _("Filename"));
    m_pList->InsertColumn(1, _("Size"));
    m_pList->InsertColumn(2, _("Download Time"));

    const wxSize labelSize(ConvertDialogToPixels(wxSize(100, 1)).x, -1);
    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Connection speed:"), wxDefaultPosition, labelSize), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString labels;
    for (const SSpeed& speed : kSpeeds)
        labels.Add(speed.label);
    wxComboBox* speeds = new wxComboBox(this, ID_SPEED, wxEmptyString, wxDefaultPosition,
                                        wxSize(ConvertDialogToPixels(wxSize(90, 1)).x, -1), labels, wxCB_READONLY);
    row->Add(speeds, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Total size:"), wxDefaultPosition, labelSize), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pTotalSize = new wxStaticText(this, wxID_STATIC, _("0 KB"));
    row->Add(m_pTotalSize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Estimate download time:"), wxDefaultPosition, labelSize), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pDownloadTime = new wxStaticText(this, wxID_STATIC, "00:00:00");
    row->Add(m_pDownloadTime, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    speeds->SetSelection(0);
}

std::uint64_t CPageWeightDlg::FindFiles(const wxString& folder)
{
    std::uint64_t total = 0;
    if (!m_pList || folder.empty() || !wxDir::Exists(folder))
        return total;
    wxArrayString files;
    // Links are listed as they are, never followed: a link the page
    // generation did not make is not the page's weight.
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN | wxDIR_NO_FOLLOW);
    for (const wxString& path : files)
    {
        const wxFileName name(path);
        // A link is no file the page generation wrote.
        struct stat info;
        if (lstat(path.fn_str(), &info) != 0 || S_ISLNK(info.st_mode))
            continue;
        wxULongLong size = name.GetSize();
        const std::uint64_t bytes = size == wxInvalidSize ? 0 : size.GetValue();
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), name.GetFullName());
        m_pList->SetItem(row, 1, PageWeightSizeText(bytes));
        m_pList->SetItem(row, 2, ComputeDownloadTime(bytes, 8, m_nSpeedIndex));
        m_pList->SetItemData(row, static_cast<wxUIntPtr>(bytes));
        m_arrSizes.push_back(bytes);
        total += bytes;
    }
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    m_pList->SetColumnWidth(1, wxLIST_AUTOSIZE);
    m_pList->SetColumnWidth(2, wxLIST_AUTOSIZE_USEHEADER);
    return total;
}

void CPageWeightDlg::OnInitDialog()
{
    m_nTotalSize = FindFiles(m_strFolder);
    wxString folder = m_strFolder;
    while (folder.length() > 1 && folder.EndsWith("/"))
        folder.RemoveLast();
    if (!folder.empty() && wxDir::Exists(folder))
        RecursiveEmptyDirectory(folder);
    if (m_pTotalSize)
        m_pTotalSize->SetLabel(PageWeightSizeText(m_nTotalSize));
    if (m_pDownloadTime)
        m_pDownloadTime->SetLabel(ComputeDownloadTime(m_nTotalSize, 8, m_nSpeedIndex));
    Layout();
}

void CPageWeightDlg::SetSpeed(int index)
{
    m_nSpeedIndex = ValidSpeed(index);
    if (m_pDownloadTime)
        m_pDownloadTime->SetLabel(ComputeDownloadTime(m_nTotalSize, 8, m_nSpeedIndex));
    if (!m_pList)
        return;
    for (long row = 0; row < m_pList->GetItemCount() && row < static_cast<long>(m_arrSizes.size()); ++row)
        m_pList->SetItem(row, 2, ComputeDownloadTime(m_arrSizes[row], 8, m_nSpeedIndex));
}

void CPageWeightDlg::OnSpeedSelected(wxCommandEvent& event)
{
    SetSpeed(event.GetSelection());
    event.Skip();
}
