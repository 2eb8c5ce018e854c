// CBubbleSettingsDlg: the look of a form field's info bubble ("Bubble
// Settings"): font, style, size and four colours, bubble type, position,
// offsets, animation and the no-hint switch. The opener copies a
// CBubbleStyle in with SetStyle, calls OnInitDialog, shows the dialog and,
// after OK, takes the values back with GetStyle.
#pragma once

#include "objects/form/BubbleStyle.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dialog.h>

class wxChoice;
class wxColourPicker;
class wxComboBox;

// The installed font families the bubble may use, sorted: only the web-safe
// ones while the application's web-safe-fonts setting is on.
void EnumerateWebSafeFontsChoice(wxSortedArrayString& fonts);

class CBubbleSettingsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CBubbleSettingsDlg);

public:
    enum
    {
        ID_FONT = 11064,
        ID_FONT_STYLE = 11066,
        ID_TEXT_COLOR = 11011,
        ID_FONT_SIZE = 11065,
        ID_HINT_COLOR = 10624,
        ID_ERROR_COLOR = 10626,
        ID_BORDER_COLOR = 10629,
        ID_BUBBLE_TYPE = 10634,
        ID_POSITION = 10639,
        ID_OFFSET_X = 10641,
        ID_OFFSET_Y = 10644,
        ID_EFFECT = 10647,
        ID_NO_HINT = 10648,
        ID_DIALOG = 10599
    };

    CBubbleSettingsDlg() = default;
    CBubbleSettingsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    ~CBubbleSettingsDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Copies the style into the members, codes out of range brought to
    // their first choice and offsets into -99..99.
    void SetStyle(const CBubbleStyle& style);
    CBubbleStyle GetStyle() const;

    // Shows the members in the controls.
    void OnInitDialog();
    void OnOK();

    void OnFontSizeSelected(wxCommandEvent& event);
    void OnColorSelected(wxCommandEvent& event);

    // Opens the dialog over parent for style; true, with style changed, after OK.
    static bool Edit(wxWindow* parent, CBubbleStyle& style);

    int m_FontStyle = 0;
    int m_Effect = 0;
    int m_BubbleType = 0;
    bool m_NoHint = false;
    int m_OffsetX = 0;
    int m_OffsetY = 0;
    int m_Position = 0;
    wxString m_FontName;
    wxColourPicker* m_pTextColorPicker = nullptr;
    wxColourPicker* m_pHintColorPicker = nullptr;
    wxColourPicker* m_pErrorColorPicker = nullptr;
    wxColourPicker* m_pBorderColorPicker = nullptr;
    wxComboBox* m_pFontSizeCombo = nullptr;
    wxChoice* m_pFontChoice = nullptr;
    int m_FontSize = 10;
    wxColour m_TextColor;
    wxColour m_HintColor;
    wxColour m_ErrorColor;
    wxColour m_BorderColor;

private:
    void CreateControls();
};
