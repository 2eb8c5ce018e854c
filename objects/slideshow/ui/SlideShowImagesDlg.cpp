/*
 * Edits an ordered list of pictures through a two-column list control. OnInitDialog turns the
 * three parallel arrays into rows, the click handlers change the rows, and OnOK writes the rows
 * back into the arrays. The control holds the file name and a readable form of the link, while
 * m_Records holds the stored link, target and title under the same index. Whatever inserts,
 * deletes or swaps a row therefore has to change both, or a slide ends up with another slide's
 * link.
 */
#include "objects/slideshow/ui/SlideShowImagesDlg.h"

#include "core/DialogHelpers.h"
#include "core/LinkHelpers.h"
#include "core/ModalDialog.h"
#include "core/StringHelpers.h"
#include "dialogs/FileChooserDlg.h"
#include "objects/BriselObject.h"
#include "objects/slideshow/ui/SlideShowAddImageDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(CSlideShowImagesDlg, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(CSlideShowImagesDlg, wxDialog)
    EVT_BUTTON(CSlideShowImagesDlg::AddId, CSlideShowImagesDlg::OnAddClick)
    EVT_BUTTON(CSlideShowImagesDlg::EditId, CSlideShowImagesDlg::OnEditClick)
    EVT_BUTTON(CSlideShowImagesDlg::RemoveId, CSlideShowImagesDlg::OnRemoveClick)
    EVT_BUTTON(CSlideShowImagesDlg::MoveUpId, CSlideShowImagesDlg::OnMoveUpClick)
    EVT_BUTTON(CSlideShowImagesDlg::MoveDownId, CSlideShowImagesDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
bool ShiftHeld()
{
    // Asks for the key state at the moment of the call, because a button's command event carries
    // no modifier keys.
    return wxGetKeyState(WXK_SHIFT);
}
} // namespace

CSlideShowImagesDlg::CSlideShowImagesDlg() = default;

CSlideShowImagesDlg::CSlideShowImagesDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CSlideShowImagesDlg::~CSlideShowImagesDlg() = default;

bool CSlideShowImagesDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // Keeps the command events of the buttons from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    // Fits the dialog to its controls and makes that size the minimum, so the resize border can
    // enlarge the dialog but not cut off the buttons.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CSlideShowImagesDlg::CreateControls()
{
    // Comes before anything is measured: ConvertDialogToPixels below works from the dialog's
    // current font, and the controls created afterwards inherit it.
    SetFont(*wxSMALL_FONT);
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* body = new wxBoxSizer(wxVERTICAL);
    main->Add(body, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    body->Add(row, 1, wxEXPAND, 0);
    // Single selection is what lets GetSelectedRow and the handlers deal with one row at a time.
    m_ListCtrl = new wxListCtrl(this, ListId, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    row->Add(m_ListCtrl, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    m_ListCtrl->InsertColumn(0, _("Filename"));
    m_ListCtrl->InsertColumn(1, _("URL"));
    m_ListCtrl->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    m_ListCtrl->SetColumnWidth(1, wxLIST_AUTOSIZE_USEHEADER);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, AddId, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, EditId, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, RemoveId, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveUpId, _("Move &Up")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, MoveDownId, _("Move &Down")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, body, 0);
    // Bound on the list itself because mouse events, unlike command events, do not travel up to
    // the dialog, so an entry in the event table would not see them.
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CSlideShowImagesDlg::OnLeftDoubleClick, this);
}

wxString CSlideShowImagesDlg::GetDisplayURL(const wxString& url) const
{
    const wxString address = ExtractURL(url);
    if (address.Contains(wxS("smartlink://page")))
    {
        // A page link can be turned into an address only with the document and the current page at
        // hand, so a temporary object is given both just to run its resolver.
        CBriselObject resolver;
        resolver.m_pDoc = m_Doc;
        resolver.m_pPageItem = m_PageItem;
        wxString link = address;
        return resolver.GetURLFromSmartLink(link);
    }
    return GetSmartLinkDescription(address, m_Doc);
}

void CSlideShowImagesDlg::OnInitDialog()
{
    // Rows and records are emptied together, so that a second call starts again with matching
    // indexes.
    m_ListCtrl->DeleteAllItems();
    m_Records.clear();
    // The number of files decides the number of rows; surplus links or titles get no row and are
    // gone after OnOK. With files a.jpg and b.jpg and the single link "page.html|_blank", row 0
    // gets the address page.html and the target _blank, while row 1 gets both empty.
    for (size_t i = 0; i < m_Files.size(); ++i)
    {
        const wxString link = i < m_Links.size() ? m_Links[i] : wxString(wxS("|"));
        CImageLinkInfo record;
        record.m_URL = SplitText(link, 0, '|');
        record.m_Target = SplitText(link, 1, '|');
        record.m_Title = i < m_Titles.size() ? m_Titles[i] : wxString();
        AppendRow(m_Files[i], record);
    }
    // Without rows the width taken from the header in CreateControls stays.
    if (!m_Files.empty())
        m_ListCtrl->SetColumnWidth(0, wxLIST_AUTOSIZE);
}

void CSlideShowImagesDlg::OnOK()
{
    // Until this runs the arrays still hold what the opener put in, so a cancelled dialog leaves
    // them as they were.
    m_Files.clear();
    m_Links.clear();
    m_Titles.clear();
    for (long row = 0; row < GetRowCount(); ++row)
    {
        const CImageLinkInfo& record = GetRecord(row);
        m_Files.Add(GetCell(row, 0));
        // The separator is written even when both parts are empty, so a slide without a link is
        // stored as "|", the same text OnInitDialog assumes for a missing one.
        m_Links.Add(record.m_URL + wxS("|") + record.m_Target);
        m_Titles.Add(record.m_Title);
    }
}

// Adds to the end of both the control and m_Records, which gives the new row and its record the
// same index.
void CSlideShowImagesDlg::AppendRow(const wxString& file, const CImageLinkInfo& record)
{
    const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), file);
    m_ListCtrl->SetItem(row, 1, GetDisplayURL(record.m_URL));
    m_Records.push_back(record);
}

long CSlideShowImagesDlg::GetSelectedRow() const
{
    // Starting from -1 searches from the top; the result is -1 when nothing is selected, which the
    // handlers test for.
    return m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Selects one row and deselects the others. A row of -1 matches none, so it clears the selection.
void CSlideShowImagesDlg::SelectRow(long row)
{
    for (long i = 0; i < m_ListCtrl->GetItemCount(); ++i)
        m_ListCtrl->SetItemState(i, i == row ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
}

long CSlideShowImagesDlg::GetRowCount() const
{
    return m_ListCtrl->GetItemCount();
}

wxString CSlideShowImagesDlg::GetCell(long row, int column) const
{
    return m_ListCtrl->GetItemText(row, column);
}

void CSlideShowImagesDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    const bool shift = m_pShiftDown ? m_pShiftDown() : ShiftHeld();
    if (shift)
    {
        CFileChooserDlg chooser(this, _("Select one or more files"), wxEmptyString, wxEmptyString,
                                _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                  "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                  "(*.png)|*.png|All Files (*.*)|*.*"),
                                wxFD_OPEN | wxFD_MULTIPLE | wxFD_PREVIEW);
        chooser.Centre(wxBOTH);
        if (ShowModalDialog(chooser) != wxID_OK)
            return;
        wxArrayString paths;
        chooser.GetPaths(paths);
        // Each chosen file gets an empty link, target and title, which can be filled in later with
        // Edit.
        for (const wxString& path : paths)
            AppendRow(path, CImageLinkInfo());
        return;
    }
    CSlideShowAddImageDlg dialog(this, AddImageDialogId, _("Add Image"));
    dialog.m_Doc = m_Doc;
    dialog.m_PageItem = m_PageItem;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    dialog.OnOK();
    CImageLinkInfo record;
    record.m_URL = dialog.m_URL;
    record.m_Target = dialog.m_Target;
    record.m_Title = dialog.m_Title;
    AppendRow(dialog.m_FileName, record);
}

void CSlideShowImagesDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    // The reference stays valid while the modal dialog is open, because this dialog takes no
    // clicks meanwhile that could add or erase records.
    CImageLinkInfo& record = m_Records[static_cast<size_t>(row)];
    CSlideShowAddImageDlg dialog(this, AddImageDialogId, _("Add Image"));
    dialog.m_Doc = m_Doc;
    dialog.m_PageItem = m_PageItem;
    dialog.m_FileName = GetCell(row, 0);
    dialog.m_URL = record.m_URL;
    dialog.m_Target = record.m_Target;
    dialog.m_Title = record.m_Title;
    dialog.Centre(wxBOTH);
    dialog.SetTitle(_("Edit Image"));
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    dialog.OnOK();
    m_ListCtrl->SetItem(row, 0, dialog.m_FileName);
    // The control gets the readable form and the record gets the address itself; swapping the two
    // would store display text as the link.
    m_ListCtrl->SetItem(row, 1, GetDisplayURL(dialog.m_URL));
    record.m_URL = dialog.m_URL;
    record.m_Target = dialog.m_Target;
    record.m_Title = dialog.m_Title;
}

void CSlideShowImagesDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    m_Records.erase(m_Records.begin() + row);
    m_ListCtrl->DeleteItem(row);
    // Leaves nothing selected, so a second click on Remove does nothing until another row is
    // chosen.
    SelectRow(-1);
}

// Exchanges the texts of both columns and the records, but not the selection, which stays at its
// position. The callers therefore select the target row: moving row 2 up swaps 2 and 1 and then
// selects 1, so repeated clicks carry the same slide further.
void CSlideShowImagesDlg::SwapRows(long a, long b)
{
    for (int column = 0; column < 2; ++column)
    {
        const wxString first = GetCell(a, column);
        m_ListCtrl->SetItem(a, column, GetCell(b, column));
        m_ListCtrl->SetItem(b, column, first);
    }
    std::swap(m_Records[static_cast<size_t>(a)], m_Records[static_cast<size_t>(b)]);
}

void CSlideShowImagesDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // Covers both no selection (-1) and the top row (0).
    if (row <= 0)
        return;
    SwapRows(row, row - 1);
    SelectRow(row - 1);
}

void CSlideShowImagesDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    // With three rows, row 2 is the last and stays, while row 1 can still move to 2.
    if (row < 0 || row >= GetRowCount() - 1)
        return;
    SwapRows(row, row + 1);
    SelectRow(row + 1);
}

void CSlideShowImagesDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    // The event exists just to satisfy the handler's signature. The selected row is edited, and
    // without a selection OnEditClick returns at once.
    wxCommandEvent edit(wxEVT_BUTTON, EditId);
    OnEditClick(edit);
    event.Skip();
}
