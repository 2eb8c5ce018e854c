// CDataSetAddItemDlg: one record of an add-on's data set, one row per field
// the extension defines, under one category. The list dialog gives the
// data set's document, the field entries (the PROPERTY's children) and the
// record; opening fills in the fields the record lacks with their defaults,
// and every change is written into the record at once. The list dialog
// gives a record back as it was when the dialog is cancelled.
#pragma once

#include <wx/dialog.h>

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class CBriselDoc;
class CBriselPageItem;
class CXmlDocument;
class CXmlElement;

class CDataSetAddItemDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CDataSetAddItemDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int GridId = 11150;

    CDataSetAddItemDlg() = default;
    CDataSetAddItemDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();
    void OnInitDialog();
    void OnPropertyGridChange(wxPropertyGridEvent& event);
    // Writes a changed row into the record (the change handler's work).
    void ApplyRow(wxPGProperty* row);

    // The grid name of field entry i's row.
    static wxString RowName(size_t field);

    wxPropertyGrid* m_pGrid = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CXmlDocument* m_pDocument = nullptr;
    CXmlElement* m_pElement = nullptr;
    CXmlElement* m_pRecord = nullptr;
};
