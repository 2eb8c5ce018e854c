// CWaterMarkDlg: the text watermark of an image: kind, text, font, style,
// size, colour, opacity, alignment with offsets and repetition. The caller
// fills the members, calls OnInitDialog, and copies the members back after
// OK.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

class wxColourPicker;
class wxColourPickerEventEx;
class wxComboBox;

class CWaterMarkDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CWaterMarkDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int TypeId = 10322;
    static constexpr int TextId = 10329;
    static constexpr int FontId = 11064;
    static constexpr int FontSizeId = 11065;
    static constexpr int StyleId = 11066;
    static constexpr int ColourId = 10337;
    static constexpr int OpacityId = 10339;
    static constexpr int HorizontalId = 11023;
    static constexpr int VerticalId = 11024;
    static constexpr int HorizontalOffsetId = 11067;
    static constexpr int VerticalOffsetId = 11068;
    static constexpr int RepeatId = 10345;

    CWaterMarkDlg() = default;
    CWaterMarkDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    // Selects the font and size and shows the members; call before ShowModal.
    void OnInitDialog();

    void OnWatermarkTypeSelected(wxCommandEvent& event);
    void OnFontSizeSelected(wxCommandEvent& event);
    void OnFontTypeSelected(wxCommandEvent& event);
    void OnCWatermarkColorSelected(wxColourPickerEventEx& event);

    wxString m_strText;
    int m_nOpacity = 0;
    int m_nType = 0;
    int m_nHorzAlign = 0;
    int m_nHorzOffset = 0;
    int m_nVertAlign = 0;
    int m_nVertOffset = 0;
    bool m_bRepeat = false;
    // Changed only by choosing a font: a font this system lacks keeps its name.
    wxString m_strFontName;
    int m_nStyle = 0;
    wxColour m_colColour;
    int m_nFontSize = 0;

    wxColourPicker* m_pColourPicker = nullptr;
    wxComboBox* m_pFontList = nullptr;
    wxComboBox* m_pFontSizeList = nullptr;
};
