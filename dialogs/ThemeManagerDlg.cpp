/*
 * Shows the themes in a one-column report list and keeps two sequences in step: row i of the list
 * control is entry i of m_arrThemes, so a change made to one has to be made to the other.
 * OnInitDialog loads the array and builds the rows. Add, Copy and Import run the editor on a
 * separate CTheme and append it when the editor returns OK; Edit overwrites the selected entry,
 * and Remove drops it. Those paths end in SaveChanges, which writes the whole array, while a
 * cancelled editor leaves array, rows and file alone. With m_pDoc set, an edit is also carried to
 * the pages that use the theme.
 */
#include "dialogs/ThemeManagerDlg.h"

#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddThemeDlg.h"
#include "dialogs/ThemeFolderWriter.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <memory>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CThemeManagerDlg, wxDialog);

// The double click is not in this table: mouse events do not travel up from the list to the
// dialog, so CreateControls binds that one on the list itself.
wxBEGIN_EVENT_TABLE(CThemeManagerDlg, wxDialog)
    EVT_BUTTON(CThemeManagerDlg::ID_ADD, CThemeManagerDlg::OnAddClick)
    EVT_BUTTON(CThemeManagerDlg::ID_EDIT, CThemeManagerDlg::OnEditClick)
    EVT_BUTTON(CThemeManagerDlg::ID_COPY, CThemeManagerDlg::OnCopyClick)
    EVT_BUTTON(CThemeManagerDlg::ID_REMOVE, CThemeManagerDlg::OnDeleteClick)
    EVT_BUTTON(CThemeManagerDlg::ID_IMPORT, CThemeManagerDlg::OnImportClick)
wxEND_EVENT_TABLE()

namespace
{
// The pages below level whose theme is theme.
void CollectThemePages(const std::vector<CBriselPageItem*>& level, const wxString& theme,
                       std::vector<CBriselPageItem*>& found)
{
    // Walks the page tree depth first, so found is in tree order. Matches are added to what found
    // already holds.
    for (CBriselPageItem* item : level)
    {
        if (!item)
            continue;
        // A folder is never a match itself, but the pages below it are still searched, as are
        // pages below a page.
        if (!item->IsFolder() && item->m_Page.m_strTheme == theme)
            found.push_back(item);
        CollectThemePages(item->m_arrChildren, theme, found);
    }
}
} // namespace

// Needed by the dynamic class macro. An object made this way has no window and no list until
// Create runs, which is why the methods that fill the list test m_pList.
CThemeManagerDlg::CThemeManagerDlg() = default;

CThemeManagerDlg::CThemeManagerDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CThemeManagerDlg::~CThemeManagerDlg() = default;

bool CThemeManagerDlg::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    // Set before the window is made. It stops command events of this dialog from travelling on to
    // the parent window's handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    // Fits the dialog to its controls and makes that the smallest size. It has to come before
    // Centre, which works with the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CThemeManagerDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND);
    m_pList = new wxListCtrl(this, ID_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    // Each theme is shown with a small picture of a date picker in it.
    m_pList->AssignImageList(new wxImageList(PreviewWidth, PreviewHeight), wxIMAGE_LIST_SMALL);
    // A report list shows nothing without a column, so this comes before the first row is
    // inserted.
    m_pList->AppendColumn(_("Name"));
    row->Add(m_pList, 0, wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, wxTOP | wxBOTTOM, 5);
    column->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    column->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(new wxButton(this, ID_COPY, _("&Copy...")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(new wxButton(this, ID_IMPORT, _("&Import...")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, top);
    m_pList->Bind(wxEVT_LEFT_DCLICK, &CThemeManagerDlg::OnLeftDoubleClick, this);
}

// Can be called again: the array and the rows are both emptied before they are filled.
void CThemeManagerDlg::OnInitDialog()
{
    m_arrThemes.DoEmpty();
    size_t refused = 0;
    // Entries whose names cannot be folder names are counted in refused instead of loaded, and
    // reported once with their number.
    themes::LoadList(m_arrThemes, nullptr, &refused);
    if (refused)
        ShowMessage(wxString::Format(wxPLURAL("%d theme of the list is left out: its name cannot be a folder name.",
                                              "%d themes of the list are left out: their names cannot be folder "
                                              "names.",
                                              static_cast<int>(refused)),
                                     static_cast<int>(refused)));
    if (!m_pList)
        return;
    m_pList->DeleteAllItems();
    for (size_t i = 0; i < m_arrThemes.GetCount(); ++i)
        AppendRow(m_arrThemes[i]);
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE);
}

// Tries the stored "preview.png" first and draws the picture from the theme's sheet when that file
// is absent or unreadable. With neither, the row gets no picture (-1).
int CThemeManagerDlg::PreviewIndex(const wxString& name)
{
    wxImageList* images = m_pList ? m_pList->GetImageList(wxIMAGE_LIST_SMALL) : nullptr;
    // The name becomes part of a path below, so an unusable one stops here.
    if (!images || !themes::IsValidThemeName(name))
        return -1;
    const wxString folder = themes::GetThemeFolder(name);
    wxImage picture;
    {
        // A damaged picture would otherwise bring up a log message for its row. The block ends the
        // silence before the scaling.
        wxLogNull quiet;
        const wxString file = wxFileName(folder, "preview.png").GetFullPath();
        if (wxFileName::FileExists(file))
            picture.LoadFile(file, wxBITMAP_TYPE_PNG);
        if (!picture.IsOk() && wxFileName::FileExists(wxFileName(folder, "jquery.ui.theme.css").GetFullPath()))
            picture = themewriter::DrawPreview(name);
    }
    if (!picture.IsOk())
        return -1;
    // An image list takes pictures of its own size: the 90 x 80 preview is halved to 45 x 40.
    picture.Rescale(PreviewWidth, PreviewHeight, wxIMAGE_QUALITY_HIGH);
    // Adds a new picture on each call, so an edited theme does not keep showing its old one.
    return images->Add(wxBitmap(picture));
}

// Changes the control alone; the caller adds the same theme to the end of m_arrThemes.
void CThemeManagerDlg::AppendRow(const CTheme& theme)
{
    if (!m_pList)
        return;
    m_pList->InsertItem(m_pList->GetItemCount(), theme.m_strName, PreviewIndex(theme.m_strName));
    FitNameColumn();
}

void CThemeManagerDlg::UpdateRow(long row, const CTheme& theme)
{
    if (!m_pList)
        return;
    m_pList->SetItem(row, 0, theme.m_strName, PreviewIndex(theme.m_strName));
    FitNameColumn();
}

void CThemeManagerDlg::FitNameColumn()
{
    // Every name whole: the column as wide as the longest name with its
    // picture, and at least as wide as the list.
    m_pList->SetColumnWidth(0, wxLIST_AUTOSIZE);
    // Measured after the autosize. With names needing 120 pixels in a list 300 wide, the column
    // becomes 300; with names needing 400 it stays 400.
    const int room = m_pList->GetClientSize().x;
    if (m_pList->GetColumnWidth(0) < room)
        m_pList->SetColumnWidth(0, room);
}

void CThemeManagerDlg::ShowMessage(const wxString& text)
{
    m_strLastMessage = text;
    wxMessageDialog box(this, text, _("jQuery UI Theme Manager"), wxOK | wxICON_WARNING);
    ShowModalDialog(box);
}

// A failed write does not undo the change in memory, so the next successful save includes it.
bool CThemeManagerDlg::SaveChanges()
{
    // A removed shipped theme made again under its name is the user's again.
    themes::KeepListedThemes(m_arrThemes);
    wxString error;
    if (themes::WriteList(m_arrThemes, themes::UserListPath(), error))
        return true;
    ShowMessage(wxString::Format(_("The theme list cannot be saved: %s"), error));
    return false;
}

long CThemeManagerDlg::GetSelection() const
{
    if (!m_pList)
        return -1;
    const long row = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // A row without an entry in m_arrThemes counts as no selection, so callers can index the array
    // with any result that is not negative.
    return row >= 0 && static_cast<size_t>(row) < m_arrThemes.GetCount() ? row : -1;
}

// The editor works on its own copy, and theme is assigned only after OK. Callers can therefore
// return on false without restoring anything.
bool CThemeManagerDlg::RunEditor(CTheme& theme)
{
    CAddThemeDlg editor(this, CAddThemeDlg::ID_DIALOG, _("Edit jQuery UI Theme"));
    editor.Centre(wxBOTH);
    // Has to be set before the grid is populated, so that the grid can show this theme.
    editor.m_Theme = theme;
    editor.PopulatePropertyGrid();
    if (ShowModalDialog(editor) != wxID_OK)
        return false;
    theme = editor.m_Theme;
    return true;
}

void CThemeManagerDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    CTheme theme;
    theme.m_strName = "New Style";
    if (!RunEditor(theme))
        return;
    AppendRow(theme);
    m_arrThemes.Add(theme);
    SaveChanges();
}

void CThemeManagerDlg::EditSelected()
{
    const long row = GetSelection();
    if (row < 0)
        return;
    CTheme theme = m_arrThemes[static_cast<size_t>(row)];
    if (!RunEditor(theme))
        return;
    // Read before the entry is overwritten: the pages still carry the old name and are found by
    // it.
    const wxString oldName = m_arrThemes[static_cast<size_t>(row)].m_strName;
    m_arrThemes[static_cast<size_t>(row)] = theme;
    UpdateRow(row, theme);
    if (m_pDoc)
    {
        // Each page that used the theme takes the new name as one step of
        // its own undo history.
        std::vector<CBriselPageItem*> pages;
        // The page changes are created before ThemesUpdated alters the pages and committed after
        // it, so that each spans the change of name. Creating them later would leave no earlier
        // state to return to.
        CollectThemePages(m_pDoc->m_arrPageItems, oldName, pages);
        std::vector<std::unique_ptr<CPageChange>> changes;
        for (CBriselPageItem* page : pages)
            changes.push_back(std::make_unique<CPageChange>(m_pDoc, page));
        m_pDoc->ThemesUpdated(nullptr, oldName, theme.m_strName);
        for (auto& change : changes)
            change->Commit(CPageChange::Refresh);
    }
    SaveChanges();
}

void CThemeManagerDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    EditSelected();
}

void CThemeManagerDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    EditSelected();
    event.Skip();
}

void CThemeManagerDlg::OnCopyClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelection();
    if (row < 0)
        return;
    CTheme theme = m_arrThemes[static_cast<size_t>(row)];
    // "Smooth" is offered as "Copy of Smooth"; the user can change it in the editor.
    theme.m_strName = _("Copy of ") + theme.m_strName;
    if (!RunEditor(theme))
        return;
    AppendRow(theme);
    m_arrThemes.Add(theme);
    SaveChanges();
}

void CThemeManagerDlg::OnDeleteClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelection();
    if (row < 0)
        return;
    // Copied, because the entry is gone by the time NoteRemovedTheme needs the name.
    const wxString name = m_arrThemes[static_cast<size_t>(row)].m_strName;
    // Only a theme's own folder directly in "themeroller" is ever deleted,
    // never through a link and never the template every Save needs.
    if (themes::IsValidThemeName(name) && name != themes::TemplateName())
    {
        const wxString folder = themes::GetThemeFolder(name);
        const wxString parent = themes::GetThemesFolder();
        // The tests look at the entries themselves, not at what a link points to. If one fails, no
        // question is asked and just the list entry goes.
        if (wxFileName::Exists(folder, wxFILE_EXISTS_DIR | wxFILE_EXISTS_NO_FOLLOW) &&
            !wxFileName::Exists(folder, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW) &&
            !wxFileName::Exists(parent, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW))
        {
            wxMessageDialog question(nullptr, _("Do you also want to remove all associated files for this theme?"),
                                     _("Delete Theme"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
            // No is the default button. A folder that is removed only in part is reported, and the
            // theme still leaves the list.
            if (ShowModalDialog(question) == wxID_YES && !RecursiveEmptyDirectory(folder))
                ShowMessage(wxString::Format(_("The folder %s could not be removed completely."), folder));
        }
    }
    m_pList->DeleteItem(row);
    // Taken out before SaveChanges, whose KeepListedThemes call would otherwise still see the
    // theme as listed.
    m_arrThemes.RemoveAt(static_cast<size_t>(row));
    // A shipped theme stays removed: the next start does not copy it back.
    themes::NoteRemovedTheme(name);
    SaveChanges();
}

void CThemeManagerDlg::OnImportClick(wxCommandEvent& /*event*/)
{
    wxFileDialog chooser(this, _("jquery.ui.theme.css"), wxEmptyString, "jquery.ui.theme.css",
                         _("jquery.ui.theme.css|jquery.ui.theme.css|All Files (*.*)|*.*"),
                         wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    chooser.Centre(wxBOTH);
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
        return;
    ImportFile(chooser.GetPath());
}

// Separate from the file chooser, so a path from elsewhere gets the same checks.
void CThemeManagerDlg::ImportFile(const wxString& path)
{
    wxFileName file(path);
    if (!file.FileExists() || !file.IsFileReadable())
    {
        ShowMessage(wxString::Format(_("The file %s cannot be read."), path));
        return;
    }
    // Checked before the parser loads the file, which keeps a huge file from being read.
    if (static_cast<unsigned long long>(file.GetSize().GetValue()) > themes::MaxImportSize)
    {
        ShowMessage(wxString::Format(_("The file %s is too large for a jQuery UI theme style sheet."), path));
        return;
    }
    CTheme theme;
    theme.m_strName = themes::ImportedName(path);
    // The editor then opens with a name that can be a folder name.
    if (!themes::IsValidThemeName(theme.m_strName))
        theme.m_strName = "Imported Theme";
    CCssParser parser;
    parser.Load(path);
    themes::ImportSheet(parser, theme);
    if (!RunEditor(theme))
        return;
    AppendRow(theme);
    m_arrThemes.Add(theme);
    SaveChanges();
}
