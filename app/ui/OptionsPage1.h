// Preferences page "HTML": the generation switches, the @font-face mode and
// the project's web fonts.
#pragma once

#include "app/ui/OptionsPage.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxMouseEvent;

class COptionsPage1 : public COptionsPage
{
public:
    // Makes an object without a window, as wx's dynamic class creation needs; Create must follow
    // before values are read or written.
    COptionsPage1() = default;
    COptionsPage1(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    void ReadValues(const CPreferenceValues& values) override;
    bool WriteValues(CPreferenceValues& values) override;

    // Fills the web-font list from m_arrWebFonts and enables it for mode 1.
    void OnInitDialog();
    // Makes m_arrWebFonts the list's rows, top to bottom.
    void OnOK();

    // Null until CreateControls runs; the controls are child windows, which wx destroys with the
    // page.
    wxListCtrl* m_pWebFontList = nullptr;
    wxButton* m_pAddButton = nullptr;
    wxButton* m_pEditButton = nullptr;
    wxButton* m_pRemoveButton = nullptr;
    // Bound by address to validators: a click alters the check box, and the member follows only at
    // TransferDataFromWindow.
    bool m_bUseCSS3Gradients = true;
    bool m_bExternalStyleSheet = false;
    bool m_bExternalGlobalStyleSheet = false;
    bool m_bIncludePageNameInID = false;
    bool m_bEnableHtmlFormatter = false;
    bool m_bOptimizeInlineStyles = false;
    bool m_bKeepInlineStyles = false;
    bool m_bIncludeVisibility = true;
    bool m_bHideNewObjects = true;
    // One joined record per font, in the order family, EOT, SVG, TTF, WOFF. While the user edits
    // the list this holds the older state, until OnOK.
    wxArrayString m_arrWebFonts;
    // Index in the mode choice, 0 to 2 after ReadValues; only 1 makes the font list editable.
    int m_nFontFaceMode = 0;

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnFontFaceModeSelected(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

private:
    void CreateControls();
    void EnableWebFonts(bool enable);
    void SetRow(long row, const wxArrayString& fields);

    wxDECLARE_DYNAMIC_CLASS(COptionsPage1);
    wxDECLARE_EVENT_TABLE();
};

// Edits one web font: the family and its four font files.
class CAddWebFontDlg : public wxDialog
{
public:
    CAddWebFontDlg() = default;
    CAddWebFontDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);

    // Set these before showing the dialog to edit an existing font; after wxID_OK they hold the
    // entered texts. Browsing stores typed texts here too, so they can change even if the dialog
    // is then cancelled.
    wxString m_strEOT;
    wxString m_strSVG;
    wxString m_strTTF;
    wxString m_strWOFF;
    wxString m_strFontFamily;

    void OnBrowseClick(wxCommandEvent& event);
    void OnBrowse3Click(wxCommandEvent& event);
    void OnBrowse4Click(wxCommandEvent& event);
    void OnBrowse5Click(wxCommandEvent& event);

private:
    void CreateControls();
    // member must be one of the strings tied to a text control, otherwise the chosen path would
    // not appear.
    void Browse(wxString& member);

    wxDECLARE_DYNAMIC_CLASS(CAddWebFontDlg);
    wxDECLARE_EVENT_TABLE();
};
