// The "Guide Settings" dialog: table-cell outlines, the ruler guides (shown,
// on top, snapping, colour) and the grid (shown, on top, snapping, colour,
// spacing). RunGuideSettings is the whole command: it fills the dialog from
// the application's settings and takes them back on OK.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

class wxColourPicker;
class wxColourPickerEventEx;

class CGuideSettingsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CGuideSettingsDlg);

public:
    CGuideSettingsDlg() = default;
    CGuideSettingsDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    void CreateControls();
    // Shows the two colours in their pickers; the caller calls it after
    // filling the fields.
    void OnInitDialog();
    void OnGuideColorSelected(wxColourPickerEventEx& event);
    void OnGridColorSelected(wxColourPickerEventEx& event);

    wxColourPicker* m_pGuideColor = nullptr;
    wxColourPicker* m_pGridColor = nullptr;
    bool m_bShowGrid = false;
    int m_nHorzSpace = 0;
    int m_nVertSpace = 0;
    bool m_bShowTableCellOutlines = false;
    bool m_bShowRulerGuides = false;
    bool m_bSnapToGrid = false;
    bool m_bSnapToGuideLines = false;
    bool m_bRulerGuidesOnTop = false;
    bool m_bGridOnTop = false;
    wxColour m_colGuide;
    wxColour m_colGrid;

private:
    wxDECLARE_EVENT_TABLE();
};

// The guide settings command: the dialog over parent, filled from the
// application's settings; on OK the settings take its values (spacing at
// least 4) and true is returned, the caller repaints the canvas.
bool RunGuideSettings(wxWindow* parent);
