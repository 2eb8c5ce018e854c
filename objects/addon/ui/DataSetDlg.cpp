/*
 * Shows the records of a data set as a table and edits them in a parsed copy of its text. Each
 * list row carries a pointer to its record as item data, while m_Document owns the records, so
 * rows and records have to be added, removed and swapped together. The opener sets m_pElement and
 * m_strText, then calls OnInitDialog, shows the dialog and calls OnOK after a confirmed close.
 * Only OnOK writes m_strText, so leaving it out discards all edits.
 */
#include "objects/addon/ui/DataSetDlg.h"

#include "core/ModalDialog.h"
#include "objects/BriselObject.h"
#include "objects/addon/WebAddon.h"
#include "objects/addon/ui/DataSetAddItemDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CDataSetDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CDataSetDlg, wxDialog)
    EVT_BUTTON(CDataSetDlg::AddId, CDataSetDlg::OnAddClick)
    EVT_BUTTON(CDataSetDlg::EditId, CDataSetDlg::OnEditClick)
    EVT_BUTTON(CDataSetDlg::RemoveId, CDataSetDlg::OnRemoveClick)
    EVT_BUTTON(CDataSetDlg::RemoveAllId, CDataSetDlg::OnRemoveAllClick)
    EVT_BUTTON(CDataSetDlg::MoveUpId, CDataSetDlg::OnMoveUpClick)
    EVT_BUTTON(CDataSetDlg::MoveDownId, CDataSetDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()

namespace
{
// The record as text, to give it back after a cancelled edit.
wxString Snapshot(CXmlDocument& doc, CXmlElement* record)
{
    wxString text;
    doc.CreateTag(record, text);
    return text;
}

// Replaces the content of the record but keeps the record object, because its list row still
// points to it. The snapshot's outer tag is parsed as the root of copy, so the root's children are
// the record's old fields.
void RestoreRecord(CXmlElement* record, const wxString& snapshot)
{
    CXmlDocument copy;
    copy.Parse(snapshot);
    for (CXmlElement* child : record->m_Children)
        delete child;
    record->m_Children = copy.m_Root.m_Children;
    // The children now belong to the record. Without this, copy would still list them as its own
    // when it goes out of scope.
    copy.m_Root.m_Children.clear();
    record->m_Data = copy.m_Root.m_Data;
}
} // namespace

CDataSetDlg::CDataSetDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                         long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CDataSetDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                         long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CDataSetDlg::CreateControls()
{
    // The font comes first because the dialog units of the list size below are converted with it.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* listBox = new wxBoxSizer(wxVERTICAL);
    row->Add(listBox, 1, wxEXPAND | wxALL, 5);
    m_pList = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(280, 187)),
                             wxLC_REPORT | wxBORDER_SIMPLE, wxDefaultValidator, "listCtrl");
    listBox->Add(m_pList, 1, wxEXPAND | wxTOP | wxBOTTOM | wxLEFT, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
    // wxTRANSLATE only marks the texts for the message catalogue; the translation is looked up by
    // wxGetTranslation when each button is made.
    const std::pair<int, const char*> labels[] = {{AddId, wxTRANSLATE("&Add...")},
                                                  {EditId, wxTRANSLATE("Edit...")},
                                                  {RemoveId, wxTRANSLATE("&Remove")},
                                                  {RemoveAllId, wxTRANSLATE("Re&move All")},
                                                  {MoveUpId, wxTRANSLATE("Move &Up")},
                                                  {MoveDownId, wxTRANSLATE("Move &Down")}};
    for (const auto& [id, label] : labels)
        buttons->Add(new wxButton(this, id, wxGetTranslation(label)), 0, wxEXPAND | wxALL, 5);
    // The spacer takes the spare height, which keeps OK and Cancel at the bottom when the dialog
    // grows.
    buttons->Add(7, 8, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0, wxEXPAND | wxALL, 5);
    // Bound on the list itself since mouse events, unlike button clicks, do not travel up to the
    // dialog's event table.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CDataSetDlg::OnLeftDoubleClick, this);
}

void CDataSetDlg::OnInitDialog()
{
    if (m_pElement)
        SetTitle(m_pElement->GetAttribute("name"));
    // Columns, m_arrElementNames and m_arrTypes are filled in step: index c means the same field
    // in all three. They are cleared together so that a second call does not break this.
    m_arrElementNames.Clear();
    m_arrTypes.Clear();
    if (m_pList)
        m_pList->ClearAll();
    if (!m_pElement)
        return;
    for (CXmlElement* field : m_pElement->m_Children)
    {
        if (!field || !field->m_Name.IsSameAs("ITEM", false))
            continue;
        if (m_pList)
            m_pList->AppendColumn(field->GetAttribute("propertyname"));
        m_arrElementNames.Add(field->GetAttribute("elementname"));
        m_arrTypes.Add(CWebAddon::IntegerValue(field->GetAttribute("type")));
    }
    // Without fields the text is not parsed, and OnOK then leaves m_strText alone rather than
    // writing out an empty document.
    if (m_arrElementNames.IsEmpty())
        return;
    m_Document.Parse(m_strText);
    for (CXmlElement* record : m_Document.m_Root.m_Children)
    {
        // Other elements get no row, but they stay in the document and are written back on OK.
        if (!record || !record->m_Name.IsSameAs("ITEM", false))
            continue;
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString());
        FillRow(row, record);
    }
    for (int c = 0; c < m_pList->GetColumnCount(); ++c)
        m_pList->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
}

void CDataSetDlg::OnOK()
{
    // Without fields the records were never read: the text stays.
    if (m_arrElementNames.IsEmpty())
        return;
    // Set before generating, so the text has a DATASET root even when the given text supplied
    // none.
    m_Document.m_Root.m_Name = "DATASET";
    m_strText = m_Document.Generate();
}

// Rereads all cells of a row from its record, after the record was loaded, added or edited. The
// row must already exist in the list.
void CDataSetDlg::FillRow(long row, CXmlElement* record)
{
    for (size_t c = 0; c < m_arrElementNames.GetCount(); ++c)
    {
        wxString text = m_Document.GetChildElementData(record, m_arrElementNames[c]);
        // Only the cell shows the display form; the record keeps the stored link, which is what
        // the item dialog edits.
        if (m_arrTypes[c] == CWebAddon::TypeLink)
            text = GetDisplayURL(text, m_pDoc, m_pPageItem);
        m_pList->SetItem(row, static_cast<int>(c), text);
    }
    // The pointer form is used because SetItemData takes a long, which is too short for a pointer
    // on 64-bit Windows.
    m_pList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(record));
}

bool CDataSetDlg::RunItemDialog(CXmlElement* record, const wxString& caption)
{
    if (m_pRunItemDialog)
        return m_pRunItemDialog(*this, record, caption);
    CDataSetAddItemDlg dialog(this, ItemDialogId, caption, wxDefaultPosition, wxDefaultSize,
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_pDocument = &m_Document;
    dialog.m_pElement = m_pElement;
    dialog.m_pRecord = record;
    // Called once all pointers are set, as it makes no field rows while one of them is null. The
    // item dialog changes the record as the user works, so a false result means the caller has to
    // undo it.
    dialog.OnInitDialog();
    return ShowModalDialog(dialog) == wxID_OK;
}

void CDataSetDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    if (m_arrElementNames.IsEmpty())
        return;
    // The record has to exist before the dialog opens, as the dialog writes into it. Cancel
    // deletes it again, and the list gets its row only after OK.
    CXmlElement* record = m_Document.AddElement(nullptr, "ITEM");
    if (!RunItemDialog(record, _("Add Item")))
    {
        m_Document.DeleteElement(record, nullptr);
        return;
    }
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString());
    FillRow(row, record);
}

void CDataSetDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    // With several rows selected, the first one is edited.
    const long row = m_pList ? m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
    if (row < 0)
        return;
    CXmlElement* record = GetRecord(row);
    if (!record)
        return;
    // Taken before the dialog opens, because merely opening it adds missing fields to the record.
    // After Cancel the row needs no refresh: its cells were not touched.
    const wxString before = Snapshot(m_Document, record);
    if (RunItemDialog(record, _("Edit Item")))
        FillRow(row, record);
    else
        RestoreRecord(record, before);
}

void CDataSetDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick ignores its event, so an empty one will do. Skip then lets the list handle the
    // double click as usual.
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}

void CDataSetDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    for (;;)
    {
        // The search starts from the top each time because deleting shifts the rows below. With
        // rows 1 and 2 selected, row 1 goes, the old row 2 becomes row 1 and the next pass finds
        // it.
        const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (row < 0)
            break;
        // The record goes first, since the row holds the only pointer used to find it.
        m_Document.DeleteElement(GetRecord(row), nullptr);
        m_pList->DeleteItem(row);
    }
}

void CDataSetDlg::OnRemoveAllClick(wxCommandEvent& /*event*/)
{
    // Rows stay in the list until all records are deleted, so the row numbers remain valid during
    // the loop.
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        m_Document.DeleteElement(GetRecord(row), nullptr);
    m_pList->DeleteAllItems();
}

// Exchanges two rows: cells, record pointers and selection. In A, B, C, Swap(1, 0) gives B, A, C
// with B still selected, so pressing Move Up again goes on with the same record.
void CDataSetDlg::Swap(long row, long other)
{
    for (int c = 0; c < m_pList->GetColumnCount(); ++c)
    {
        const wxString a = m_pList->GetItemText(row, c);
        m_pList->SetItem(row, c, m_pList->GetItemText(other, c));
        m_pList->SetItem(other, c, a);
    }
    // The pointers must move with the cells, or Edit and Remove would act on the wrong record.
    const wxUIntPtr data = m_pList->GetItemData(row);
    m_pList->SetItemPtrData(row, m_pList->GetItemData(other));
    m_pList->SetItemPtrData(other, data);
    m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    m_pList->SetItemState(other, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    PutInListOrder();
}

// Brings the records in the document into the order of the list, which is the order OnOK writes.
// All are taken out before the first is put back; in between, only the local vector holds them.
void CDataSetDlg::PutInListOrder()
{
    std::vector<CXmlElement*> records;
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        if (CXmlElement* record = GetRecord(row))
        {
            m_Document.RemoveChild(&m_Document.m_Root, record);
            records.push_back(record);
        }
    for (CXmlElement* record : records)
        if (!m_Document.AddChild(&m_Document.m_Root, record))
            delete record;
}

void CDataSetDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // Covers both no selection (-1) and the top row, which has nothing above it.
    if (row <= 0 || m_arrElementNames.IsEmpty())
        return;
    Swap(row, row - 1);
}

void CDataSetDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // With 3 rows, row 2 is the last and stays where it is.
    if (row < 0 || row + 1 >= m_pList->GetItemCount() || m_arrElementNames.IsEmpty())
        return;
    Swap(row, row + 1);
}

long CDataSetDlg::GetRowCount() const
{
    return m_pList ? m_pList->GetItemCount() : 0;
}

wxString CDataSetDlg::GetCell(long row, int column) const
{
    return m_pList ? m_pList->GetItemText(row, column) : wxString();
}

// The pointer is the one FillRow stored. It is borrowed from m_Document and ends with the record,
// so it must not be kept after the row is removed.
CXmlElement* CDataSetDlg::GetRecord(long row) const
{
    return m_pList ? reinterpret_cast<CXmlElement*>(m_pList->GetItemData(row)) : nullptr;
}
