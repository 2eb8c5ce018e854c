// CHiddenFieldsDlg: the list of a form's hidden fields ("Hidden Fields"),
// one name and value pair per row, with Add, Edit and Remove. The opener
// sets m_fields, calls OnInitDialog, shows the dialog and on OK calls OnOK,
// which rebuilds m_fields from the rows; Cancel leaves m_fields as it came.
// Pairs are read and written through CHiddenFieldCodec, so a "|" in a name
// or value survives.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListCtrl;
class wxListEvent;
class wxMouseEvent;

class CHiddenFieldsDlg : public wxDialog
{
public:
    enum
    {
        ID_LIST = 11027,
        ID_ADD = 11151,
        ID_EDIT = 11000,
        ID_REMOVE = 11152,
        ID_FIELD_DIALOG = 10041
    };

    CHiddenFieldsDlg() = default;
    CHiddenFieldsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CHiddenFieldsDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // Fills the rows from m_fields.
    void OnInitDialog();
    // Rebuilds m_fields from the rows; the number of rows.
    int OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    wxArrayString m_fields;
    wxListCtrl* m_fieldList = nullptr;

private:
    void CreateControls();
    long GetSelectedRow() const;
};
