// CAddStyleDlg: one named style of the project in a property grid, seven
// categories of rows. Each committed row change writes exactly one field of
// m_Style. Rows have fixed internal names (the labels are translated), so
// the doubled shadow rows and the margin and padding sides are told apart
// under every interface language; texts chosen from lists are stored
// untranslated. A right click copies a row's value to the clipboard or
// pastes the clipboard's text into it. A value out of a row's range is
// refused with a message, the row keeping what was typed.
#pragma once

#include "model/Style.h"

#include <wx/dialog.h>

class wxPGChoices;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

class CAddStyleDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddStyleDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_ADD_STYLE_DLG = 10000,
        ID_GRID = 11150,
    };

    CAddStyleDlg() = default;
    CAddStyleDlg(wxWindow* parent, wxWindowID id = ID_ADD_STYLE_DLG, const wxString& caption = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = ID_ADD_STYLE_DLG, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    // Appends every row, filled from m_Style. Called once before showing.
    void OnInitDialog();

    // Writes the row's current value into its field of m_Style; false for
    // rows without a field (categories, "Margin", "Padding").
    bool ApplyRow(wxPGProperty* row);
    // The row's value as Copy puts it on the clipboard.
    static wxString CopyText(wxPGProperty* row);
    // Sets the row from text as Paste does and writes it into m_Style; false,
    // with nothing changed, when the row cannot take the text.
    bool PasteText(wxPGProperty* row, const wxString& text);

    wxPropertyGrid* GetGrid() const { return m_pGrid; }
    // The row of an internal name ("shadow_blur", "margin.left", ...).
    wxPGProperty* FindRow(const wxString& name) const;
    // The internal names of every row that writes a field, in grid order.
    static const wxArrayString& RowNames();

    // The position of the first entry whose text equals text, else 0.
    static int GetStringIndex(const wxPGChoices& choices, const wxString& text);

    // OK takes the style only when its name is not empty and no other style
    // of the project holds it (compared without regard to case, as the
    // style sheet's class names are matched by the browsers' users); the
    // editor then stays open with what was typed, over a message.
    bool TransferDataFromWindow() override;
    // The reason OK refuses name, or empty when the name is free.
    static wxString RefuseName(const wxString& name, const wxArrayString& otherNames);

    CStyle m_Style;
    // The names of the project's other styles, filled by the host.
    wxArrayString m_OtherNames;

private:
    // Refuses a border width or a side of the padding or the margin that a
    // browser does not read as one length there (CStyle::ReadLength), with
    // a message saying what it takes, or whose pixels lie outside the
    // style's range (model/StyleRanges.h), with the number rows' message.
    void OnPropertyGridChanging(wxPropertyGridEvent& event);
    void OnPropertyGridChange(wxPropertyGridEvent& event);
    void OnPropertyGridRightClick(wxPropertyGridEvent& event);

    wxPropertyGrid* m_pGrid = nullptr;
    wxArrayString m_fontFaces; // the faces of the "Font Family" list, entry 1 on
};
