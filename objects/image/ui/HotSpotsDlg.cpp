/*
 * Keeps a working list of hot spots in two parallel places: m_rows owns a copy of each hot spot,
 * and the list control shows one text row for each. OnInitDialog fills both from m_arrHotSpots,
 * the button handlers change both at the same index, and OnOK writes m_rows back. Adding and
 * editing run a nested CHotSpotAddRectangleDlg whose result is copied in only after OK. Until OnOK
 * runs, m_arrHotSpots stays as the opener filled it, so cancelling needs no undo.
 */
#include "objects/image/ui/HotSpotsDlg.h"

#include "commands/CommandIds.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "objects/BriselObject.h"
#include "objects/image/ui/HotSpotAddRectangleDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(CHotSpotsDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CHotSpotsDlg, wxDialog)
    EVT_BUTTON(ID_ADD_CIRCLE, CHotSpotsDlg::OnAddCircleClick)
    EVT_BUTTON(ID_ADD_RECTANGLE, CHotSpotsDlg::OnAddRectangleClick)
    EVT_BUTTON(ID_ADD_POLYGON, CHotSpotsDlg::OnAddPolygonClick)
    EVT_BUTTON(11000, CHotSpotsDlg::OnEditClick)
    EVT_BUTTON(11152, CHotSpotsDlg::OnRemoveClick)
    EVT_BUTTON(11153, CHotSpotsDlg::OnMoveUpClick)
    EVT_BUTTON(11154, CHotSpotsDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()
// clang-format on

CHotSpotsDlg::CHotSpotsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CHotSpotsDlg::~CHotSpotsDlg() = default;

// Serves two-step creation as well: after the default constructor m_pList is null until this has
// run, so OnInitDialog must come later.
bool CHotSpotsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    // Fits the window to its sizer and makes that the minimum size, so a smaller size passed in
    // does not hold.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CHotSpotsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND);
    m_pList = new wxListCtrl(this, ListId, wxDefaultPosition, wxSize(250, 200),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_pList->InsertColumn(0, _("Shape"));
    m_pList->InsertColumn(1, _("Appearance"));
    m_pList->InsertColumn(2, _("URL"));
    // Widths are set while the list is still empty, so they follow the headers; ShowRow does not
    // widen them later.
    for (int column = 0; column < 3; ++column)
        m_pList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    // Mouse events do not climb from a child to its parent, so the handler is bound on the list
    // itself; an event table entry of the dialog would not see the double click.
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CHotSpotsDlg::OnLeftDoubleClick, this);
    row->Add(m_pList, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    // Each id must match an entry of the event table above, or its button does nothing; the order
    // here is the order from top to bottom.
    const std::pair<int, wxString> labels[] = {
        {ID_ADD_CIRCLE, _("Add Circle...")}, {ID_ADD_RECTANGLE, _("Add Rectangle...")}, {ID_ADD_POLYGON, _("Add Polygon...")},
        {11000, _("&Edit...")},      {11152, _("&Remove")},          {11153, _("Move &Up")},
        {11154, _("Move &Down")}};
    for (const auto& label : labels)
        buttons->Add(new wxButton(this, label.first, label.second), 0, wxEXPAND | wxALL, 5);
    row->Add(buttons, 0);
    AddStandardButtons(this, inner);
    SetSizer(top);
}

wxString CHotSpotsDlg::GetShapeText(const CHotSpot& spot)
{
    switch (spot.m_nShape)
    {
    case CHotSpot::ShapeRectangle: return _("Rectangle");
    case CHotSpot::ShapePolygon: return _("Polygon");
    default: return _("Circle");
    }
}

// A shape that is neither rectangle nor polygon is described as a circle, the same fallback as in
// GetShapeText, so the two columns agree.
wxString CHotSpotsDlg::GetAppearanceText(const CHotSpot& spot)
{
    switch (spot.m_nShape)
    {
    case CHotSpot::ShapeRectangle:
        return wxString::Format(_("Left: %d, Top:%d, Width:%d, Height:%d"), spot.m_nLeft, spot.m_nTop, spot.m_nWidth,
                                spot.m_nHeight);
    case CHotSpot::ShapePolygon:
    {
        // Points (1,2) and (3,4) first give "1,2,3,4," and then lose the last comma. With no
        // points the text stays empty, and the check keeps RemoveLast away from it.
        wxString text;
        for (size_t i = 0; i < spot.m_arrPoints.GetCount(); ++i)
            text += wxString::Format("%d,%d,", spot.m_arrPoints[i].x, spot.m_arrPoints[i].y);
        if (!text.empty())
            text.RemoveLast();
        return text;
    }
    // A circle's x and y are read from m_nLeft and m_nTop, the fields that hold a rectangle's
    // corner.
    default: return wxString::Format(_("Radius: %d, x:%d, y:%d"), spot.m_nRadius, spot.m_nLeft, spot.m_nTop);
    }
}

// Does no range check: the row must already exist both in m_rows and in the list control, which is
// why callers add to both before calling it.
void CHotSpotsDlg::ShowRow(long row)
{
    const CHotSpot& spot = *m_rows[static_cast<size_t>(row)];
    m_pList->SetItem(row, 0, GetShapeText(spot));
    m_pList->SetItem(row, 1, GetAppearanceText(spot));
    // Uses m_pDoc and m_pPageItem, so the opener has to set them before OnInitDialog.
    m_pList->SetItem(row, 2, GetDisplayURL(spot.m_strURL, m_pDoc, m_pPageItem));
}

void CHotSpotsDlg::OnInitDialog()
{
    // Both sides are cleared first, so a repeated call rebuilds the rows instead of doubling them.
    m_pList->DeleteAllItems();
    m_rows.clear();
    for (size_t i = 0; i < m_arrHotSpots.GetCount(); ++i)
    {
        m_rows.push_back(std::make_unique<CHotSpot>(m_arrHotSpots[i]));
        // The row is inserted with an empty text because SetItem can only fill a row that exists.
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString());
        ShowRow(row);
    }
}

// Rebuilds the array in row order, which is how moves and removals reach the opener.
void CHotSpotsDlg::OnOK()
{
    m_arrHotSpots.DoEmpty();
    for (const auto& spot : m_rows)
        m_arrHotSpots.Add(*spot);
}

// Gives -1 when nothing is selected; the list allows a single selection, so the first match is the
// only one.
long CHotSpotsDlg::SelectedRow() const
{
    return m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Shared by the three add buttons. The new hot spot goes to the end of both m_rows and the list,
// and a cancelled editor leaves them untouched.
void CHotSpotsDlg::AddWithEditor(int kind)
{
    CHotSpotAddRectangleDlg editor(this, kind, 10014, _("Edit HotSpot"), wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    editor.m_pDoc = m_pDoc;
    editor.m_pPageItem = m_pPageItem;
    editor.Centre(wxBOTH);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    // Must come before CopyTo: it brings the points and the composed link into the editor's
    // members, which CopyTo then reads.
    editor.OnOK();
    auto spot = std::make_unique<CHotSpot>();
    editor.CopyTo(*spot);
    m_rows.push_back(std::move(spot));
    const long row = m_pList->InsertItem(m_pList->GetItemCount(), wxString());
    ShowRow(row);
}

void CHotSpotsDlg::OnAddCircleClick(wxCommandEvent& /*event*/)
{
    AddWithEditor(CHotSpotAddRectangleDlg::KindCircle);
}

void CHotSpotsDlg::OnAddRectangleClick(wxCommandEvent& /*event*/)
{
    AddWithEditor(CHotSpotAddRectangleDlg::KindRectangle);
}

void CHotSpotsDlg::OnAddPolygonClick(wxCommandEvent& /*event*/)
{
    AddWithEditor(CHotSpotAddRectangleDlg::KindPolygon);
}

void CHotSpotsDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow();
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return;
    CHotSpot& spot = *m_rows[static_cast<size_t>(row)];
    const int shape = spot.m_nShape;
    // Other shape values have no editor kind, so the row is left alone before KindOf is asked.
    if (shape != CHotSpot::ShapeCircle && shape != CHotSpot::ShapeRectangle && shape != CHotSpot::ShapePolygon)
        return;
    CHotSpotAddRectangleDlg editor(this, CHotSpotAddRectangleDlg::KindOf(spot), 10014, _("Edit HotSpot"),
                                   wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    editor.m_pDoc = m_pDoc;
    editor.m_pPageItem = m_pPageItem;
    // The members must be filled before OnInitDialog, which builds the point list and link
    // controls from them.
    editor.SetFrom(spot);
    editor.Centre(wxBOTH);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    // Writes into the object m_rows already owns, so the row keeps its place and only its texts
    // need refreshing.
    editor.CopyTo(spot);
    ShowRow(row);
}

void CHotSpotsDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow();
    if (row < 0 || static_cast<size_t>(row) >= m_rows.size())
        return;
    // Erased at the same index on both sides; later rows move up by one in each, so row i still
    // shows m_rows[i].
    m_rows.erase(m_rows.begin() + row);
    m_pList->DeleteItem(row);
}

void CHotSpotsDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow();
    // Covers no selection (-1) and the first row (0), which has nothing above it.
    if (row <= 0)
        return;
    // Only the owning pointers change places; both rows are then redrawn, since the list control
    // does not follow m_rows by itself.
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row - 1)]);
    ShowRow(row);
    ShowRow(row - 1);
    // The selection moves along with the hot spot, so pressing the button again moves the same one
    // further.
    m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    m_pList->SetItemState(row - 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CHotSpotsDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow();
    // With three rows, row 2 is the last and stops here. The test for a negative row is needed
    // too, as -1 would pass the second one.
    if (row < 0 || row >= m_pList->GetItemCount() - 1)
        return;
    std::swap(m_rows[static_cast<size_t>(row)], m_rows[static_cast<size_t>(row + 1)]);
    ShowRow(row);
    ShowRow(row + 1);
    m_pList->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    m_pList->SetItemState(row + 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CHotSpotsDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // OnEditClick ignores its event, so an empty one will do; the row comes from the selection,
    // not from the mouse position.
    wxCommandEvent edit;
    OnEditClick(edit);
    event.Skip();
}
