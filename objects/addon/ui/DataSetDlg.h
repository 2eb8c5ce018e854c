// CDataSetDlg: the records of an add-on's data set as a table, one row per
// record and one column per field the extension defines ("ITEM" entries of
// the data set's PROPERTY). Records are added, edited (in the item dialog),
// removed and moved; the opener gives the data set's text, calls
// OnInitDialog, shows the dialog and after OK calls OnOK and takes the text.
// Cancel of an edit gives the record back as it was; OK of a data set
// without fields keeps the text it was given.
#pragma once

#include "core/XmlDocument.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/dynarray.h>

class wxListCtrl;
class wxMouseEvent;
class CBriselDoc;
class CBriselPageItem;
class CXmlElement;

class CDataSetDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CDataSetDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10508;
    static constexpr int ItemDialogId = 10007;
    static constexpr int ListId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int RemoveAllId = 11053;
    static constexpr int MoveUpId = 11054;
    static constexpr int MoveDownId = 11055;

    CDataSetDlg() = default;
    CDataSetDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();
    void OnInitDialog();
    void OnOK();

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnRemoveAllClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The item dialog as Add and Edit open it: true after OK. Tests replace
    // it to answer for the user.
    bool (*m_pRunItemDialog)(CDataSetDlg& owner, CXmlElement* record, const wxString& caption) = nullptr;

    long GetRowCount() const;
    wxString GetCell(long row, int column) const;
    CXmlElement* GetRecord(long row) const;
    int GetColumnCount() const { return static_cast<int>(m_arrElementNames.GetCount()); }

    wxListCtrl* m_pList = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CXmlDocument* m_pDefinition = nullptr;
    CXmlElement* m_pElement = nullptr;
    wxString m_strText;
    CXmlDocument m_Document;
    wxArrayString m_arrElementNames;
    wxArrayInt m_arrTypes;

private:
    bool RunItemDialog(CXmlElement* record, const wxString& caption);
    void FillRow(long row, CXmlElement* record);
    void Swap(long row, long other);
    void PutInListOrder();
};
