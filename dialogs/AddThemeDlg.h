// CAddThemeDlg: the theme editor "Edit jQuery UI Theme". A property grid
// holds the theme's font, corner radius and the fill, border, text and icon
// colours of five theme items; beside it a preview of a widget in the theme
// follows every change. Save writes the theme's folder (ThemeFolderWriter)
// and ends the dialog with wxID_OK only when the folder was written.
#pragma once

#include "app/Theme.h"

#include <wx/dialog.h>

class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPreviewBox;
class wxPGProperty;

class CAddThemeDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddThemeDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int ID_DIALOG = 10680;
    static constexpr int ID_GRID = 11150;
    static constexpr int ID_PREVIEW = 11056;

    CAddThemeDlg();
    CAddThemeDlg(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& caption = _("Edit jQuery UI Theme"),
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CAddThemeDlg() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& caption = _("Edit jQuery UI Theme"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();
    // Fills the grid from m_Theme and draws the preview.
    void PopulatePropertyGrid();
    // Shows the fill rows of one item's category that apply to mode.
    void PropertyGridCleanup(int item, int mode);
    void OnPropertyGridChange(wxPropertyGridEvent& event);
    // Save: writes the theme folder; the dialog ends with OK only then.
    void OnOkClick(wxCommandEvent& event);
    void UpdatePreview();
    void DrawFillEffect(wxDC* dc, const wxRect& rect, int item);
    void DrawArrow(wxDC* dc, int x, int y, int item);

    // The internal name of an item's row ("header.BackgroundColor") and of
    // its category ("header").
    static wxString RowName(int item, const char* row);
    // Whether the fill row (by its internal suffix) shows for a mode.
    static bool RowShown(const char* row, int mode);
    // The rows whose visibility follows the mode.
    static const char* const* FillRows(size_t& count);

    wxPropertyGrid* m_pPropertyGrid = nullptr;
    wxPreviewBox* m_pPreview = nullptr;
    CTheme m_Theme;
    // The theme name whose folder the user agreed to overwrite; asked again
    // for another name.
    wxString m_strConfirmed;
    // The message of the last refused Save (for the user, and for tests).
    wxString m_strLastError;
};
