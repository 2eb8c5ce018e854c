// CGlobalReplaceDlg: "Find and Replace". The user chooses where to look (the
// current page or the whole site), which object groups take part (and the
// page's own settings), the property, the old and the new value and, for
// colours, which kind of colour. The dialog changes nothing itself: the
// opener reads the members after OK (and OnOK) and runs the replace on the
// pages. To help pick an old value it offers the links, files and fonts the
// site actually uses.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

#include <vector>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxColourPicker;
class wxComboBox;
class wxItemContainer;
class wxOwnerDrawnComboBox;
class wxTextCtrl;
class CBriselDoc;
class CBriselPageItem;

class CGlobalReplaceDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CGlobalReplaceDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_FIND_IN = 10772,
        ID_SELECT_ALL = 10779,
        ID_DESELECT_ALL = 10780,
        ID_PROPERTY = 10786,
        ID_OLD_VALUE = 10788,
        ID_NEW_VALUE = 10792,
        ID_OLD_FONT = 10804,
        ID_OLD_FONTSIZE = 10806,
        ID_NEW_FONT = 10807,
        ID_NEW_FONTSIZE = 10809,
        ID_OLD_FILES = 10814,
        ID_MATCH_CASE = 10823,
        ID_WHOLE_WORD = 10825,
        ID_BROWSE = 11002,
        ID_URL = 11012,
        ID_COLOR_KIND = 11031,
        ID_GROUPS = 11082,
    };

    CGlobalReplaceDlg();
    CGlobalReplaceDlg(wxWindow* parent, wxWindowID id = 10758, const wxString& caption = _("Find and Replace"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id = 10758, const wxString& caption = _("Find and Replace"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();
    // Fills the lists and presets the controls; the opener calls it once,
    // after setting m_pDoc and m_pPageItem.
    void OnInitDialog();
    // Shows the value controls of the current property, hides the others.
    void SyncControls();
    // Offers the links, files and fonts the items and their descendants
    // use, each once (ignoring case), after what the lists hold.
    void DisplayLinks(const std::vector<CBriselPageItem*>& items);
    // Writes the colours and the filter string; the opener calls it after OK.
    void OnOK();

    void OnBrowseClick(wxCommandEvent& event);
    void OnSelectAllClick(wxCommandEvent& event);
    void OnDeselectAllClick(wxCommandEvent& event);
    void OnPropertySelected(wxCommandEvent& event);
    void OnFindInSelected(wxCommandEvent& event);
    void OnOldFontSelected(wxCommandEvent& event);
    void OnOldFontsizeSelected(wxCommandEvent& event);
    void OnUrlSelected(wxCommandEvent& event);
    void OnOldFilesSelected(wxCommandEvent& event);
    void OnNewFontSelected(wxCommandEvent& event);
    void OnNewFontsizeSelected(wxCommandEvent& event);
    void OnOldValueTextUpdated(wxCommandEvent& event);
    void OnNewValueTextUpdated(wxCommandEvent& event);

    wxCheckListBox* m_pGroups = nullptr;
    wxTextCtrl* m_pOldValue = nullptr;
    wxColourPicker* m_pOldColor = nullptr;
    wxComboBox* m_pOldFont = nullptr;
    wxComboBox* m_pOldFontSize = nullptr;
    // The site's links and files can number thousands: drawn lists whose
    // entries are plain strings, not native items built and torn down with
    // the dialog.
    wxOwnerDrawnComboBox* m_pURL = nullptr;
    wxOwnerDrawnComboBox* m_pOldFiles = nullptr;
    wxTextCtrl* m_pNewValue = nullptr;
    wxColourPicker* m_pNewColor = nullptr;
    wxComboBox* m_pNewFont = nullptr;
    wxComboBox* m_pNewFontSize = nullptr;
    wxBoxSizer* m_pColorKindRow = nullptr;
    wxButton* m_pBrowse = nullptr;
    wxCheckBox* m_pMatchCase = nullptr;
    wxCheckBox* m_pWholeWord = nullptr;

    wxString m_strFilter;
    bool m_bMatchCase = true;
    bool m_bWholeWord = false;
    int m_nColorKind = 0;
    int m_nProperty = 0;
    int m_nFindIn = 1;
    wxString m_strNewValue;
    wxString m_strOldValue;
    wxColour m_clrOld;
    wxColour m_clrNew;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

private:
    // Sets the old value from the font list and shows it selected there.
    void SelectOldFont(const wxString& name);
};
