// CInsertJavaScriptDlg: the script picker: the scripts of the script
// library with their descriptions, one of which is chosen (the first is
// chosen when it opens). After OK, TakeChoice gives the chosen script's
// name and its wrapper flag, both from the same row.
#pragma once

#include <wx/dialog.h>

#include <memory>

class wxListCtrl;
class wxListEvent;
class CScriptLibrary;

class CInsertJavaScriptDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CInsertJavaScriptDlg);

public:
    static constexpr int DialogId = 10020;
    static constexpr int ListId = 11027;
    static constexpr long Style =
        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxMAXIMIZE_BOX | wxCLOSE_BOX | wxTAB_TRAVERSAL;

    CInsertJavaScriptDlg() = default;
    CInsertJavaScriptDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = Style);
    ~CInsertJavaScriptDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);
    void OnItemsSelected(wxListEvent& event);

    // The selected row's script: false when none is selected.
    bool TakeChoice();
    // Why the library gave no scripts (the missing file), or "".
    wxString GetLoadError() const;

    wxListCtrl* m_pListCtrl = nullptr;
    wxString m_strScriptName;
    bool m_bUseDiv = true;

private:
    std::shared_ptr<const CScriptLibrary> m_pLibrary;
};
