// CAddHyperLinkStyleDlg: one hyperlink style, its name and for each of the
// four link states (link, visited, active, hover) the text colour, the
// background (or none), bold, italic and underline. One state at a time is
// in the editing controls; four samples show all states, and a click on a
// sample brings its state into the controls.
#pragma once

#include "model/HyperLinkStyle.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxColourPicker;
class wxColourPickerEventEx;
class wxComboBox;
class wxStaticText;

class CAddHyperLinkStyleDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddHyperLinkStyleDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_ADD_LINK_STYLE_DLG = 10006,
        ID_NAME = 11004,
        ID_ITALIC = 11007,
        ID_BOLD = 11008,
        ID_UNDERLINE = 11009,
        ID_BACKGROUND = 11010,
        ID_COLOR = 11011,
        ID_STATE = 11077,
        ID_PREVIEW_LINK = 11078, // then visited, active, hover
    };

    CAddHyperLinkStyleDlg() = default;
    CAddHyperLinkStyleDlg(wxWindow* parent, wxWindowID id = ID_ADD_LINK_STYLE_DLG,
                          const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = ID_ADD_LINK_STYLE_DLG, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void CreateControls();

    // Paints the four samples from m_Style and shows state 0.
    void OnInitDialog();
    // Loads one state (0 to 3) into the pickers and check boxes.
    void UpdateStyle(int state);
    // Shows a state as a click on its sample does.
    void SelectState(int state);

    // The controls, for the window's own use and for tests.
    wxComboBox* m_pState = nullptr;
    wxColourPicker* m_pColor = nullptr;
    wxColourPicker* m_pBackground = nullptr;
    wxStaticText* m_pPreview[CHyperLinkStyle::StateCount] = {};
    wxCheckBox* m_pBold = nullptr;
    wxCheckBox* m_pItalic = nullptr;
    wxCheckBox* m_pUnderline = nullptr;

    wxString m_Name;
    bool m_bItalic = false;
    bool m_bBold = false;
    bool m_bUnderline = false;
    CHyperLinkStyle m_Style;

private:
    int GetState() const;
    void ApplyFont(int state);
    void OnItemSelected(wxCommandEvent& event);
    void OnBoldClick(wxCommandEvent& event);
    void OnUnderlineClick(wxCommandEvent& event);
    void OnItalicClick(wxCommandEvent& event);
    void OnColorSelected(wxColourPickerEventEx& event);
    void OnBackgroundColorSelected(wxColourPickerEventEx& event);
    void OnLeftDownLinked(wxMouseEvent& event);
    void OnLeftDownVisited(wxMouseEvent& event);
    void OnLeftDownActive(wxMouseEvent& event);
    void OnLeftDownHover(wxMouseEvent& event);

    bool m_bUpdating = false; // set while the controls are filled from the style
};
