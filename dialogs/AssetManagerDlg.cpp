/*
 * Lists the files that a project's pages and objects refer to, lets the user point those
 * references elsewhere, and removes files that nothing refers to. ShowAssets reads the filter and
 * fills one of two lists: DisplayAssets walks the page tree for the asset list, while the orphan
 * list comes from the project's asset folder, less the names IsFilenameInUse finds. Each asset row
 * carries a CAssetItemData telling whose path it shows, and SetRowPath uses it to write a new path
 * back. Update and Move open a page change through CChanges before they touch a page, and commit
 * at the end.
 */
#include "dialogs/AssetManagerDlg.h"

#include "canvas/BriselView.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FileChooserDlg.h"
#include "dialogs/FolderChooserDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include <sys/stat.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAssetManagerDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAssetManagerDlg, wxDialog)
    EVT_COMBOBOX(ID_FILTER, CAssetManagerDlg::OnFilterSelected)
    EVT_BUTTON(ID_UPDATE, CAssetManagerDlg::OnEditClick)
    EVT_BUTTON(ID_MOVE, CAssetManagerDlg::OnMoveClick)
    EVT_BUTTON(ID_SELECT_ALL, CAssetManagerDlg::OnSelectallClick)
    EVT_BUTTON(ID_REMOVE, CAssetManagerDlg::OnRemoveClick)
wxEND_EVENT_TABLE()

namespace
{
// These lists are matched against a lowercased extension with case respected, so entries must be
// lowercase, separated by commas and without spaces.
const char* const kImageTypes = "gif,jpg,jpeg,png,bmp,ico";
const char* const kFlashTypes = "swf,flv";
const char* const kAudioTypes = "wav,mid,ram,ra,aif,aifc,au,snd,wma,mp3";
const char* const kVideoTypes = "mpg,mpeg,m1v,mp2,mpa,mpe,mpv2,avi,wmv,asf,mov,qt,rv";
// Chooses the image chooser in OnEditClick. Icons are missing here, so a selected .ico opens the
// general file chooser although the image filter lists it.
const char* const kUpdateImageTypes = "gif,jpg,jpeg,png,bmp";

wxString AllTypes()
{
    return wxString(kImageTypes) + "," + kFlashTypes + "," + kAudioTypes + "," + kVideoTypes;
}

// Row numbers in ascending order, or an empty vector for a null list. They are collected up front,
// so callers can rewrite rows without disturbing the search.
std::vector<long> SelectedRows(wxListCtrl* list)
{
    std::vector<long> rows;
    for (long row = list ? list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1; row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

wxString FolderOf(const wxString& path)
{
    return wxFileName(path).GetPath(wxPATH_GET_VOLUME);
}

// A regular file, not a link, directly in folder.
bool IsPlainFileIn(const wxString& path, const wxString& folder)
{
    struct stat info;
    // lstat looks at the path itself and does not follow it, so a symbolic link is not a regular
    // file here, even when it points to one.
    if (lstat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // Passing an empty name makes wxFileName take the whole string as a folder. After normalizing,
    // "/p/x/../logo.png" counts as lying in "/p", while "/p/x/logo.png" does not.
    wxFileName parent(FolderOf(path), wxEmptyString);
    wxFileName expected(folder, wxEmptyString);
    parent.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    expected.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return parent.GetPath() == expected.GetPath();
}

// Compares device and inode, not text, so two spellings of a path or a link and its target count
// as the same file. If either does not exist the answer is false.
bool SameFile(const wxString& a, const wxString& b)
{
    struct stat sa, sb;
    if (stat(a.fn_str(), &sa) != 0 || stat(b.fn_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// name with "_<n>" before its extension.
wxString NumberedName(const wxString& name, int n)
{
    const wxFileName file(name);
    // "logo.png" with 2 gives "logo_2.png"; "readme", having no extension, gives "readme_2". Any
    // folder in name is dropped.
    wxString result = file.GetName() + wxString::Format("_%d", n);
    if (file.HasExt())
        result << "." << file.GetExt();
    return result;
}

// The page changes of one Update or Move: every page touched is opened
// before its first change and committed once at the end.
class CChanges
{
public:
    explicit CChanges(CBriselDoc* doc) : m_pDoc(doc) {}
    void Touch(CBriselPageItem* item)
    {
        // Only the first call for a page opens a change. Later calls find it in the map, so
        // several rows of one page share a single change. A null item is ignored.
        if (item && !m_changes.count(item))
            m_changes[item] = std::make_unique<CPageChange>(m_pDoc, item);
    }
    void Commit()
    {
        // Does nothing when no page was touched, so callers may commit even if every row was
        // passed over.
        for (auto& change : m_changes)
            change.second->Commit(CPageChange::Refresh);
        m_changes.clear();
    }

private:
    CBriselDoc* m_pDoc;
    std::map<CBriselPageItem*, std::unique_ptr<CPageChange>> m_changes;
};
} // namespace

CAssetManagerDlg::CAssetManagerDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

CAssetManagerDlg::~CAssetManagerDlg()
{
    // Frees the row records while the list control still exists; the base class destroys it only
    // afterwards.
    ClearAssets();
}

bool CAssetManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CAssetManagerDlg::CreateControls()
{
    // Set before the children are created, so that they take the font over and the dialog units
    // below are measured with it.
    SetFont(*wxSMALL_FONT);
    auto du = [this](int width, int height) { return ConvertDialogToPixels(wxSize(width, height)); };
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&Filter:"), wxDefaultPosition, wxSize(du(30, 1).x, -1)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The position of each entry is the filter's value: GetFilter returns the selection index,
    // which is compared with ShowAll, ImageFiles and the rest. New entries must keep both orders
    // in step.
    wxArrayString filters;
    filters.Add(_("Show All"));
    filters.Add(_("Image Files"));
    filters.Add(_("Flash Files"));
    filters.Add(_("Audio Files"));
    filters.Add(_("Video Files"));
    filters.Add(_("Other Files"));
    filters.Add(_("Orphan Files (files no longer used by this project)"));
    m_pFilter = new wxComboBox(this, ID_FILTER, wxEmptyString, wxDefaultPosition, wxSize(du(306, 1).x, -1), filters,
                               wxCB_READONLY);
    row->Add(m_pFilter, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxALL, 5);
    m_pAssets = new wxListCtrl(this, ID_ASSETS, wxDefaultPosition, du(338, 198), wxLC_REPORT | wxSIMPLE_BORDER);
    row->Add(m_pAssets, 1, wxEXPAND | wxALL, 5);
    m_pAssets->InsertColumn(0, _("Page"));
    m_pAssets->InsertColumn(1, _("Object"));
    m_pAssets->InsertColumn(2, _("Filename"));
    m_pAssets->InsertColumn(3, _("Status"));
    // Both lists sit in the same sizer row and ShowAssets shows one at a time. A hidden window
    // takes no space, so the visible one fills the row.
    m_pOrphans = new wxListCtrl(this, ID_ORPHANS, wxDefaultPosition, du(338, 198), wxLC_REPORT | wxSIMPLE_BORDER);
    row->Add(m_pOrphans, 1, wxEXPAND | wxALL, 5);
    m_pOrphans->InsertColumn(0, _("Filename"));
    m_pOrphans->Hide();

    row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 5);
    const wxSize buttonSize = du(50, 14);
    m_pUpdate = new wxButton(this, ID_UPDATE, _("&Update..."), wxDefaultPosition, buttonSize);
    row->Add(m_pUpdate, 0, wxALL, 5);
    m_pMove = new wxButton(this, ID_MOVE, _("Mo&ve..."), wxDefaultPosition, buttonSize);
    row->Add(m_pMove, 0, wxALL, 5);
    m_pSelectAll = new wxButton(this, ID_SELECT_ALL, _("&Select All"), wxDefaultPosition, buttonSize);
    row->Add(m_pSelectAll, 0, wxALL, 5);
    m_pRemove = new wxButton(this, ID_REMOVE, _("&Remove"), wxDefaultPosition, buttonSize);
    row->Add(m_pRemove, 0, wxALL, 5);
    row->AddStretchSpacer();
    row->Add(new wxButton(this, wxID_OK, _("Close"), wxDefaultPosition, buttonSize), 0, wxALL, 5);

    // Selecting from code sends no event, so the lists stay empty until ShowAssets or SetFilter is
    // called.
    m_pFilter->SetSelection(0);
    m_pAssets->Bind(wxEVT_LEFT_DCLICK, &CAssetManagerDlg::OnLeftDoubleClick, this);
}

int CAssetManagerDlg::GetFilter() const
{
    return m_pFilter ? m_pFilter->GetSelection() : 0;
}

// Calls ShowAssets itself, because a selection made from code does not reach OnFilterSelected.
void CAssetManagerDlg::SetFilter(int index)
{
    if (!m_pFilter)
        return;
    m_pFilter->SetSelection(index);
    ShowAssets();
}

void CAssetManagerDlg::ClearAssets()
{
    if (!m_pAssets)
        return;
    // The rows own their CAssetItemData, so these are deleted before the items holding the
    // pointers go. The pages and objects they point to belong to the document and are left alone.
    for (long row = 0; row < m_pAssets->GetItemCount(); ++row)
        delete reinterpret_cast<CAssetItemData*>(m_pAssets->GetItemData(row));
    m_pAssets->DeleteAllItems();
}

bool CAssetManagerDlg::IsExtensionOneOf(wxString& path, const wxString& list)
{
    wxString extension = path;
    // Searches from the end, so "img/Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz". Without a
    // dot the whole path is compared as it stands.
    const int dot = path.Find('.', true);
    if (dot != wxNOT_FOUND)
        extension = path.Mid(dot + 1).Lower();
    const wxArrayString entries = wxSplit(list, ',');
    return entries.Index(extension, true) != wxNOT_FOUND;
}

bool CAssetManagerDlg::IsSelectedType(wxString& path)
{
    switch (GetFilter())
    {
    case ShowAll:
        return true;
    case ImageFiles:
        return IsExtensionOneOf(path, kImageTypes);
    case FlashFiles:
        return IsExtensionOneOf(path, kFlashTypes);
    case AudioFiles:
        return IsExtensionOneOf(path, kAudioTypes);
    case VideoFiles:
        return IsExtensionOneOf(path, kVideoTypes);
    // Other Files: whatever has none of the known extensions. The orphan filter does not come this
    // way, since ShowAssets calls DisplayAssets only for the other filters.
    default:
        return !IsExtensionOneOf(path, AllTypes());
    }
}

// Tests the disk at the moment of the call. The text is not updated if the file appears or
// vanishes later.
void CAssetManagerDlg::SetFileStatus(wxString& path, int row)
{
    if (m_pAssets)
        m_pAssets->SetItem(row, 3, wxFileExists(path) ? _("OK") : _("File not found"));
}

void CAssetManagerDlg::ShowAssets()
{
    // Update and Move act on references, Select All and Remove on files in the folder, so each
    // pair is shown only with its own list.
    const bool orphans = GetFilter() == OrphanFiles;
    m_pRemove->Show(orphans);
    m_pSelectAll->Show(orphans);
    m_pUpdate->Show(!orphans);
    m_pMove->Show(!orphans);
    m_pAssets->Show(!orphans);
    m_pOrphans->Show(orphans);
    if (!orphans)
    {
        // Rebuilt from scratch on each call, so it also picks up changes made to the pages since
        // the last time.
        ClearAssets();
        if (m_pDoc)
        {
            // Only top-level pages are visited here; DisplayAssets goes down to the children
            // itself.
            for (CBriselPageItem* item : m_pDoc->m_arrPageItems)
                DisplayAssets(item);
        }
        for (int column = 0; column < 4; ++column)
            m_pAssets->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        // Showing and hiding windows does not move the others, so the sizers have to be run again.
        Layout();
        return;
    }
    m_pOrphans->DeleteAllItems();
    const wxString folder = m_pDoc ? m_pDoc->GetAssetFolder() : wxString();
    if (!folder.empty() && wxDir::Exists(folder))
    {
        wxDir dir(folder);
        wxString name;
        // Plain files only: no sub-folders, no hidden files.
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, "*.*", wxDIR_FILES); more; more = dir.GetNext(&name))
        {
            const wxString path = folder + "/" + name;
            // A link is never offered for removal: what it points to may
            // be anywhere.
            if (!IsPlainFileIn(path, folder))
                continue;
            wxString bare = StripFileName(name);
            bool used = false;
            // m_pDoc needs no test here: without a document the folder is empty and this block is
            // not entered. One page tree that uses the name is enough to keep the file off the
            // list.
            for (CBriselPageItem* item : m_pDoc->m_arrPageItems)
            {
                if (IsFilenameInUse(bare, item))
                {
                    used = true;
                    break;
                }
            }
            if (!used)
                m_pOrphans->InsertItem(m_pOrphans->GetItemCount(), path);
        }
    }
    m_pOrphans->SetColumnWidth(0, wxLIST_AUTOSIZE_USEHEADER);
    Layout();
}

// Adds the rows of one page: its own files, then those of its objects, then its child pages by
// recursion. The filter is applied file by file, so a page may add no rows at all.
void CAssetManagerDlg::DisplayAssets(CBriselPageItem* item)
{
    if (!item)
        return;
    CBriselPage& page = item->m_Page;
    for (int index = 0; index < 3; ++index)
    {
        wxString path = page.GetAssetFileName(index);
        if (path.empty() || !IsSelectedType(path))
            continue;
        const long row = m_pAssets->InsertItem(m_pAssets->GetItemCount(), item->m_strName);
        m_pAssets->SetItem(row, 1, _("(Page)"));
        m_pAssets->SetItem(row, 2, path);
        SetFileStatus(path, row);
        // A page's own file records the page item and an object's file records the object;
        // SetRowPath goes by that to know where to write. m_pOwner is set for both, as the page
        // whose change has to be opened.
        auto* data = new CAssetItemData;
        data->m_pPageItem = item;
        data->m_nIndex = index;
        data->m_pOwner = item;
        m_pAssets->SetItemData(row, reinterpret_cast<wxUIntPtr>(data));
    }
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (!object)
            continue;
        const int count = object->GetAssetCount();
        for (int index = 0; index < count; ++index)
        {
            wxString path = object->GetAssetFileName(index);
            if (!IsSelectedType(path))
                continue;
            const long row = m_pAssets->InsertItem(m_pAssets->GetItemCount(), item->m_strName);
            m_pAssets->SetItem(row, 1, object->GetName());
            m_pAssets->SetItem(row, 2, path);
            SetFileStatus(path, row);
            auto* data = new CAssetItemData;
            data->m_pObject = object;
            // The index is the object's own numbering of its assets, the same one SetAssetFileName
            // expects, not the row number.
            data->m_nIndex = index;
            data->m_pOwner = item;
            m_pAssets->SetItemData(row, reinterpret_cast<wxUIntPtr>(data));
        }
    }
    for (CBriselPageItem* child : item->m_arrChildren)
        DisplayAssets(child);
}

// Tells whether the page, one of its objects or a page below it refers to the name. Expects a bare
// file name: references are stripped of their folder before comparing, so a file of the same name
// elsewhere also counts as use.
bool CAssetManagerDlg::IsFilenameInUse(wxString& name, CBriselPageItem* item)
{
    if (!item)
        return false;
    CBriselPage& page = item->m_Page;
    for (CBriselObject* object : page.m_arrObjects)
    {
        if (!object)
            continue;
        // Asked in addition to the asset list below; either answer alone keeps the file.
        if (object->UsesFileName(name))
            return true;
        // Names compared alike for objects and pages: a file is kept when
        // any reference names it in any letter case.
        const int count = object->GetAssetCount();
        for (int index = 0; index < count; ++index)
        {
            if (StripFileName(object->GetAssetFileName(index)).IsSameAs(name, false))
                return true;
        }
    }
    // All three of the page's own files are the page's: a second file or
    // an icon is as much in use as the background.
    for (int index = 0; index < 3; ++index)
    {
        const wxString file = page.GetAssetFileName(index);
        // An unset page file is skipped, so an empty reference cannot match.
        if (!file.empty() && StripFileName(file).IsSameAs(name, false))
            return true;
    }
    for (CBriselPageItem* child : item->m_arrChildren)
    {
        if (IsFilenameInUse(name, child))
            return true;
    }
    return false;
}

// Writes a new path to the reference behind a row, then updates the row's file name and status.
// The caller must have touched the owning page first. The filter is not applied again, so a row
// stays listed even if its new file is of another type.
void CAssetManagerDlg::SetRowPath(long row, const wxString& path)
{
    auto* data = reinterpret_cast<CAssetItemData*>(m_pAssets->GetItemData(row));
    if (!data)
        return;
    wxString value = path;
    if (data->m_pObject)
        data->m_pObject->SetAssetFileName(data->m_nIndex, value);
    else if (data->m_pPageItem)
    {
        data->m_pPageItem->m_Page.SetAssetFileName(data->m_nIndex, value);
        CBriselUi* ui = CBriselUi::Get();
        CBriselView* view = ui ? ui->GetActiveBriselView() : nullptr;
        // Index 0 is the page's background, which the view loads separately. It is reloaded only
        // if that page is the one on screen.
        if (data->m_nIndex == 0 && view && view->GetCurrentPageItem() == data->m_pPageItem)
            view->LoadBackground();
    }
    m_pAssets->SetItem(row, 2, value);
    SetFileStatus(value, static_cast<int>(row));
}

void CAssetManagerDlg::OnFilterSelected(wxCommandEvent& event)
{
    ShowAssets();
    event.Skip();
}

// Changes references only and copies no file. With one row selected the user picks a new file;
// with several, a folder in which each keeps its file name.
void CAssetManagerDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const std::vector<long> rows = SelectedRows(m_pAssets);
    if (rows.empty())
        return;
    CChanges changes(m_pDoc);
    if (rows.size() == 1)
    {
        const long row = rows.front();
        wxString path = m_pAssets->GetItemText(row, 2);
        const wxFileName current(path);
        wxString chosen;
        if (IsExtensionOneOf(path, kUpdateImageTypes))
        {
            CFileChooserDlg chooser(nullptr, _("Select an image"), current.GetPath(wxPATH_GET_VOLUME),
                                 current.GetFullName(), wxEmptyString,
                                 wxFD_OPEN | wxFD_PREVIEW);
            chooser.SetWildcard(_("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                  "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                  "(*.png)|*.png|All Files (*.*)|*.*"));
            if (ShowModalDialog(chooser) == wxID_OK)
                chosen = chooser.GetPath();
        }
        else
        {
            CFileChooserDlg chooser(nullptr, _("Select a file"), current.GetPath(wxPATH_GET_VOLUME),
                                 current.GetFullName(), _("All Files (*.*)|*.*"), wxFD_OPEN);
            if (ShowModalDialog(chooser) == wxID_OK)
                chosen = chooser.GetPath();
        }
        if (!chosen.empty())
        {
            auto* data = reinterpret_cast<CAssetItemData*>(m_pAssets->GetItemData(row));
            // The change is opened before SetRowPath alters the page. After a cancelled chooser,
            // chosen is empty and no change is opened.
            changes.Touch(data ? data->m_pOwner : nullptr);
            SetRowPath(row, chosen);
            changes.Commit();
        }
        CBriselUi* ui = CBriselUi::Get();
        if (CBriselView* view = ui ? ui->GetActiveBriselView() : nullptr)
            view->OnUpdate(nullptr, nullptr);
        return;
    }
    // Starts in the folder of the first selected file. Cancelling returns before any row is
    // touched.
    CFolderChooserDlg chooser(nullptr, _("Select folder"), FolderOf(m_pAssets->GetItemText(rows.front(), 2)));
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
        return;
    const wxString folder = chooser.GetPath();
    for (long row : rows)
    {
        auto* data = reinterpret_cast<CAssetItemData*>(m_pAssets->GetItemData(row));
        changes.Touch(data ? data->m_pOwner : nullptr);
        // "/old/a.png" with the folder "/new" becomes "/new/a.png". Whether that file exists is
        // not a condition; the status column shows it afterwards.
        SetRowPath(row, wxFileName(folder, StripFileName(m_pAssets->GetItemText(row, 2))).GetFullPath());
    }
    changes.Commit();
}

// Copies the selected files into a chosen folder and points their references at the copies. The
// source files stay where they are.
void CAssetManagerDlg::OnMoveClick(wxCommandEvent& /*event*/)
{
    const std::vector<long> rows = SelectedRows(m_pAssets);
    if (rows.empty())
        return;
    CFolderChooserDlg chooser(nullptr, _("Select folder"), FolderOf(m_pAssets->GetItemText(rows.front(), 2)));
    if (ShowModalDialog(chooser) != wxID_OK || chooser.GetPath().empty())
        return;
    const wxString folder = chooser.GetPath();
    CChanges changes(m_pDoc);
    // Each source file gets one copy; different files that share a name
    // get names of their own ("logo_2.png"), so that no reference ends up
    // showing another file.
    std::map<wxString, wxString> targetOf; // source path -> target path
    std::set<wxString> claimed;            // target names given in this run
    for (long row : rows)
    {
        const wxString source = m_pAssets->GetItemText(row, 2);
        wxString target;
        // The same file may appear in many rows. The first row copies it, and later ones reuse its
        // target without copying or using up another name.
        auto known = targetOf.find(source);
        if (known != targetOf.end())
            target = known->second;
        else
        {
            const wxString name = StripFileName(source);
            wxString candidate = name;
            // Moving "/a/logo.png" and "/b/logo.png" to "/t": the first claims "logo.png", so the
            // second tries "logo_2.png", and "logo_3.png" if "/t" already holds a "logo_2.png".
            // Numbered names are checked against the disk as well as against this run.
            for (int n = 2; claimed.count(candidate) ||
                            (candidate != name && wxFileExists(wxFileName(folder, candidate).GetFullPath()));
                 ++n)
                candidate = NumberedName(name, n);
            target = wxFileName(folder, candidate).GetFullPath();
            // Moving a file onto itself copies nothing: a copy would empty it.
            const bool copied = SameFile(source, target) || wxCopyFile(source, target, true);
            // After a failed copy the row keeps its old path and its page is not opened for it.
            // The name stays unclaimed, and a later row with the same source tries again.
            if (!copied)
                continue;
            claimed.insert(candidate);
            targetOf[source] = target;
        }
        auto* data = reinterpret_cast<CAssetItemData*>(m_pAssets->GetItemData(row));
        // Opened only once the file is in place, so pages whose copies all failed get no change.
        changes.Touch(data ? data->m_pOwner : nullptr);
        SetRowPath(row, target);
    }
    changes.Commit();
}

void CAssetManagerDlg::OnSelectallClick(wxCommandEvent& /*event*/)
{
    // The last argument is the mask: only the selected state changes, and others, such as focus,
    // stay as they are.
    for (long row = 0; row < m_pOrphans->GetItemCount(); ++row)
        m_pOrphans->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Deletes the selected orphan files from disk. No page change is opened, because the listed files
// had no reference in the project.
void CAssetManagerDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    wxMessageDialog question(nullptr, _("Are you sure you want to remove the selected files from the project folder?"),
                             _("Remove File(s)"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (ShowModalDialog(question) != wxID_YES)
        return;
    const wxString folder = m_pDoc ? m_pDoc->GetAssetFolder() : wxString();
    // Searches from the top each time, because DeleteItem shifts the rows below. Each pass removes
    // one selected row or stops, so the loop ends.
    for (long row = m_pOrphans->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = m_pOrphans->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        const wxString path = m_pOrphans->GetItemText(row, 0);
        // Only a regular file directly in the project folder, never
        // through a link; the first that cannot go stops the run.
        if (folder.empty() || !IsPlainFileIn(path, folder) || !wxRemoveFile(path))
            break;
        m_pOrphans->DeleteItem(row);
    }
}

// Acts like the Update button on the current selection, so with several rows selected it asks for
// a folder rather than a file.
void CAssetManagerDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent update(wxEVT_BUTTON, ID_UPDATE);
    OnEditClick(update);
    event.Skip();
}
