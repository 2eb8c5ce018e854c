// Preferences page "Publish": FTP time-out, publish log, image names, the
// publish folders of file types and the preview options.
#pragma once

#include "app/ui/OptionsPage.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;
class wxMouseEvent;
class wxTextCtrl;

class COptionsPage4 : public COptionsPage
{
public:
    COptionsPage4() = default;
    COptionsPage4(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    void ReadValues(const CPreferenceValues& values) override;
    bool WriteValues(CPreferenceValues& values) override;

    void OnInitDialog();
    void OnOK();

    int m_nTimeout = 30;
    bool m_bEnableLogging = false;
    wxString m_strImagesPrefix;
    bool m_bUsePageName = false;
    int m_nPreviewScope = 0;
    bool m_bRemovePreviewFiles = true;
    bool m_bPreviewRemovePHP = true;
    wxTextCtrl* m_pPrefixField = nullptr;
    wxArrayString m_arrFileTypes;
    wxListCtrl* m_pFileTypeList = nullptr;

    void OnViewLogClick(wxCommandEvent& event);
    void OnClearLogClick(wxCommandEvent& event);
    void OnUsePagenameClick(wxCommandEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The publish log in the user data folder.
    static wxString GetLogFile();

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(COptionsPage4);
    wxDECLARE_EVENT_TABLE();
};

// Edits one file-type rule: an extension and the publish folder of such
// files. A folder that is not relative plain names is refused.
class CAddFileTypeDlg : public wxDialog
{
public:
    CAddFileTypeDlg() = default;
    CAddFileTypeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize,
                    long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Refuses (with a message) a folder that could lead outside the site.
    bool Validate() override;

    wxString m_strExtension;
    wxString m_strFolder;

private:
    void CreateControls();

    wxDECLARE_DYNAMIC_CLASS(CAddFileTypeDlg);
};
