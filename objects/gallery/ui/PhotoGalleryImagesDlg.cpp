/*
 * Edits an ordered list of picture entries in a report list, whose rows are the working copy while
 * the dialog is open. OnInitDialog splits the entries of m_Images into cells, the buttons change
 * rows only, and OnOK joins the cells back into entries, so a cancelled dialog leaves m_Images as
 * it was. m_ShowDescriptions decides between two and three columns and has to be set before
 * OnInitDialog. Adding and editing go through CPhotoGalleryAddImageDlg, which checks its file with
 * WhyUnusable; files chosen in bulk pass through KeepReadable instead.
 */
#include "objects/gallery/ui/PhotoGalleryImagesDlg.h"

#include "core/DialogHelpers.h"
#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "imaging/BriselImage.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/ui/PhotoGalleryAddImageDlg.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CPhotoGalleryImagesDlg, wxDialog);

// OK has no entry here: wxDialog closes the window itself, and the opener then calls OnOK to
// collect the rows.
wxBEGIN_EVENT_TABLE(CPhotoGalleryImagesDlg, wxDialog)
    EVT_BUTTON(CPhotoGalleryImagesDlg::AddId, CPhotoGalleryImagesDlg::OnAddClick)
    EVT_BUTTON(CPhotoGalleryImagesDlg::EditId, CPhotoGalleryImagesDlg::OnEditClick)
    EVT_BUTTON(CPhotoGalleryImagesDlg::RemoveId, CPhotoGalleryImagesDlg::OnRemoveClick)
    EVT_BUTTON(CPhotoGalleryImagesDlg::MoveUpId, CPhotoGalleryImagesDlg::OnMoveUpClick)
    EVT_BUTTON(CPhotoGalleryImagesDlg::MoveDownId, CPhotoGalleryImagesDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()

namespace
{
bool ShiftHeld()
{
    return wxGetKeyState(WXK_SHIFT);
}

const wxString& ImageWildcard()
{
    // Built at the first call and kept, so the text stays in the language that was active then.
    static const wxString wildcard =
        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|JPG/JPEG Images "
          "(*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*");
    return wildcard;
}
} // namespace

CPhotoGalleryImagesDlg::CPhotoGalleryImagesDlg() = default;

wxString CPhotoGalleryImagesDlg::WhyUnusable(const wxString& path)
{
    // An empty name and a web address are accepted without trying to read a picture.
    if (path.empty() || IsURL(path))
        return wxString();
    const wxString reason = CBriselImage::WhyUnreadable(path);
    return reason.empty() ? wxString()
                          : wxString::Format(_("The picture \"%s\" cannot be loaded: %s."), path, reason);
}

// Every path is tried before anything is said, so the user gets one box however many files fail.
// With a.jpg, b.jpg and c.jpg where b.jpg is unreadable, the box has one reason line and the
// result is a.jpg, c.jpg.
wxArrayString CPhotoGalleryImagesDlg::KeepReadable(wxWindow* parent, const wxArrayString& paths)
{
    wxArrayString kept;
    wxString refused;
    for (const wxString& path : paths)
    {
        const wxString why = WhyUnusable(path);
        if (why.empty())
            kept.Add(path);
        else
            refused << "\n" << why;
    }
    if (!refused.empty())
    {
        wxMessageDialog box(parent, _("Failed to load image") + refused, _("Load Image"), wxOK | wxICON_WARNING);
        ShowModalDialog(box);
    }
    return kept;
}

CPhotoGalleryImagesDlg::CPhotoGalleryImagesDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CPhotoGalleryImagesDlg::~CPhotoGalleryImagesDlg() = default;

bool CPhotoGalleryImagesDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CPhotoGalleryImagesDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* body = new wxBoxSizer(wxVERTICAL);
    main->Add(body, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    body->Add(row, 1, wxEXPAND, 0);
    m_ListCtrl = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    row->Add(m_ListCtrl, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    m_ListCtrl->InsertColumn(0, _("Filename"));
    m_ListCtrl->InsertColumn(1, _("Title"));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, AddId, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, EditId, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, RemoveId, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveUpId, _("Move &Up")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveDownId, _("Move &Down")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, body, 0);
    // Mouse events do not travel up to the parent window, so an entry in the dialog's event table
    // would not see a double click on the list; the handler is bound to the list itself.
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CPhotoGalleryImagesDlg::OnLeftDoubleClick, this);
}

void CPhotoGalleryImagesDlg::OnInitDialog()
{
    // The constructor has already made the first two columns, before the opener could set
    // m_ShowDescriptions, so the third is added here. The count test keeps a repeated call from
    // adding it twice.
    if (m_ShowDescriptions && m_ListCtrl->GetColumnCount() < 3)
        m_ListCtrl->InsertColumn(2, _("Description"));
    m_ListCtrl->DeleteAllItems();
    for (const wxString& entry : m_Images)
    {
        // An entry may have fewer fields than there are columns; the absent ones become empty
        // cells.
        const wxArrayString fields = SplitImageEntry(entry);
        AppendRow(fields.size() > 0 ? fields[0] : wxString(), fields.size() > 1 ? fields[1] : wxString(),
                  fields.size() > 2 ? fields[2] : wxString());
    }
    FitColumns();
}

void CPhotoGalleryImagesDlg::FitColumns()
{
    // Each column as wide as its heading and its widest entry; the last one
    // takes the room that is left.
    int used = 0;
    for (int column = 0; column < ColumnCount(); ++column)
    {
        m_ListCtrl->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        int width = m_ListCtrl->GetColumnWidth(column);
        // With no rows there is nothing to measure, and the width of the heading stands.
        if (m_ListCtrl->GetItemCount() > 0)
        {
            m_ListCtrl->SetColumnWidth(column, wxLIST_AUTOSIZE);
            width = std::max(width, m_ListCtrl->GetColumnWidth(column));
        }
        // With a client width of 500 and a first column of 120, a last column that needs 90 gets
        // 500 - 120 = 380. If it needs 450 it keeps 450 and the list scrolls sideways.
        if (column == ColumnCount() - 1)
            width = std::max(width, m_ListCtrl->GetClientSize().x - used);
        m_ListCtrl->SetColumnWidth(column, width);
        used += width;
    }
}

void CPhotoGalleryImagesDlg::OnOK()
{
    m_Images.clear();
    for (long row = 0; row < m_ListCtrl->GetItemCount(); ++row)
    {
        // The flag also decides the form of the entry: without descriptions it is joined from two
        // fields, and a third field that came in is neither shown nor written back.
        if (m_ShowDescriptions)
            m_Images.Add(JoinImageEntry(GetCell(row, 0), GetCell(row, 1), GetCell(row, 2)));
        else
            m_Images.Add(JoinImageEntry(GetCell(row, 0), GetCell(row, 1)));
    }
}

void CPhotoGalleryImagesDlg::AppendRow(const wxString& file, const wxString& title, const wxString& description)
{
    // Inserting at the current count puts the row last; the other cells can be set only once the
    // row exists.
    const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), file);
    m_ListCtrl->SetItem(row, 1, title);
    if (m_ShowDescriptions)
        m_ListCtrl->SetItem(row, 2, description);
}

long CPhotoGalleryImagesDlg::GetSelectedRow() const
{
    return m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Goes over all rows to clear the old selection as it sets the new one. A row outside the list
// leaves nothing selected.
void CPhotoGalleryImagesDlg::SelectRow(long row)
{
    for (long i = 0; i < m_ListCtrl->GetItemCount(); ++i)
        m_ListCtrl->SetItemState(i, i == row ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
}

long CPhotoGalleryImagesDlg::GetRowCount() const
{
    return m_ListCtrl->GetItemCount();
}

wxString CPhotoGalleryImagesDlg::GetCell(long row, int column) const
{
    return m_ListCtrl->GetItemText(row, column);
}

void CPhotoGalleryImagesDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    // A set m_pShiftDown replaces the keyboard; otherwise the key is read as it stands at this
    // moment.
    const bool shift = m_pShiftDown ? m_pShiftDown() : ShiftHeld();
    if (shift)
    {
        CFileChooserDlg chooser(this, _("Select one or more files"), wxEmptyString, wxEmptyString, ImageWildcard(),
                                wxFD_OPEN | wxFD_MULTIPLE | wxFD_PREVIEW);
        chooser.Centre(wxBOTH);
        if (ShowModalDialog(chooser) != wxID_OK)
            return;
        wxArrayString paths;
        chooser.GetPaths(paths);
        // The file name with its extension serves as the title, so /pics/sea.jpg gets the title
        // sea.jpg, and the description starts empty.
        for (const wxString& path : KeepReadable(this, paths))
            AppendRow(path, wxFileName(path).GetFullName(), wxString());
        FitColumns();
        return;
    }
    CPhotoGalleryAddImageDlg dialog(this, CPhotoGalleryAddImageDlg::DialogId, _("Add Image"));
    if (m_ShowDescriptions)
        dialog.ShowDescription();
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // No check is needed here, as the dialog does not close with OK while its file is unusable.
    AppendRow(dialog.m_FileName, dialog.m_Title, dialog.m_Description);
    FitColumns();
}

void CPhotoGalleryImagesDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // GetSelectedRow answers -1 when nothing is selected, and there is then nothing to edit.
    if (row < 0)
        return;
    CPhotoGalleryAddImageDlg dialog(this, CPhotoGalleryAddImageDlg::DialogId, _("Add Image"));
    dialog.m_FileName = GetCell(row, 0);
    dialog.m_Title = GetCell(row, 1);
    if (m_ShowDescriptions)
    {
        dialog.m_Description = GetCell(row, 2);
        dialog.ShowDescription();
    }
    dialog.Centre(wxBOTH);
    dialog.SetTitle(_("Edit Image"));
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // The same row is overwritten, so the picture keeps its place in the order.
    m_ListCtrl->SetItem(row, 0, dialog.m_FileName);
    m_ListCtrl->SetItem(row, 1, dialog.m_Title);
    if (m_ShowDescriptions)
        m_ListCtrl->SetItem(row, 2, dialog.m_Description);
    FitColumns();
}

void CPhotoGalleryImagesDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row >= 0)
        m_ListCtrl->DeleteItem(row);
}

// Swaps the texts of the row and the one above, cell by cell, instead of moving list items. The
// first row and a missing selection (-1) are both stopped by the test for row <= 0.
void CPhotoGalleryImagesDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row <= 0)
        return;
    for (int column = 0; column < ColumnCount(); ++column)
    {
        const wxString here = GetCell(row, column);
        m_ListCtrl->SetItem(row, column, GetCell(row - 1, column));
        m_ListCtrl->SetItem(row - 1, column, here);
    }
    // The selection follows the picture, so repeated clicks carry it further. In A, B, C with C
    // selected, one click gives A, C, B with row 1 selected.
    SelectRow(row - 1);
}

void CPhotoGalleryImagesDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // The last row cannot go down: with three rows, row 2 is not below 3 - 1 and the method
    // returns.
    if (row < 0 || row >= m_ListCtrl->GetItemCount() - 1)
        return;
    for (int column = 0; column < ColumnCount(); ++column)
    {
        const wxString here = GetCell(row, column);
        m_ListCtrl->SetItem(row, column, GetCell(row + 1, column));
        m_ListCtrl->SetItem(row + 1, column, here);
    }
    SelectRow(row + 1);
}

// Opens the selected row for editing, not one worked out from the mouse position. The button event
// is made up only to fit the signature of OnEditClick, which does not look at it.
void CPhotoGalleryImagesDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent edit(wxEVT_BUTTON, EditId);
    OnEditClick(edit);
    event.Skip();
}
