/*
 * Edits a tree of files and folders in a wxTreeCtrl, which holds the working state while the
 * dialog is open. Each tree item carries a record of name, path and folder flag; OnInitDialog
 * builds the items from m_arrFileItems, and OnOK builds the array anew from the records. In
 * between, the buttons and dragging change only the tree, and new items go through AppendItem.
 * Adding a folder from the disk walks it twice: once to count it and ask the user, once to add it.
 * Create must have run before the other steps, since it makes the tree control.
 */
#include "objects/publisher/ui/FilePublisherItemsDlg.h"

#include "controls/EmbeddedImages.h"
#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/FolderChooserDlg.h"

#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/button.h>
#include <wx/textdlg.h>

#include <sys/stat.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CFilePublisherItemsDlg, wxDialog);

// OnInitDialog and OnOK have no entry here, so they run only when called directly.
wxBEGIN_EVENT_TABLE(CFilePublisherItemsDlg, wxDialog)
    EVT_BUTTON(ID_ADD_FILES, CFilePublisherItemsDlg::OnAddFile)
    EVT_BUTTON(ID_ADD_FOLDER, CFilePublisherItemsDlg::OnAddFile2)
    EVT_BUTTON(ID_NEW_FOLDER, CFilePublisherItemsDlg::OnAddFolder)
    EVT_BUTTON(ID_PROPERTIES, CFilePublisherItemsDlg::OnProperties)
    EVT_BUTTON(ID_REMOVE, CFilePublisherItemsDlg::OnRemove)
    EVT_BUTTON(ID_REMOVE_ALL, CFilePublisherItemsDlg::OnRemoveAll)
    EVT_TREE_BEGIN_DRAG(ID_TREE, CFilePublisherItemsDlg::OnBeginDrag)
    EVT_TREE_END_DRAG(ID_TREE, CFilePublisherItemsDlg::OnEndDrag)
    EVT_TREE_SEL_CHANGED(ID_TREE, CFilePublisherItemsDlg::OnSelectionChanged)
wxEND_EVENT_TABLE()

namespace
{
// The record of one tree item.
class CFilePublisherItemData : public wxTreeItemData
{
public:
    // The tree control owns a record once an item has it and deletes it with the item, so a
    // pointer to one must not be kept past the item's removal.
    CFilePublisherItemData(const wxString& name, const wxString& path, bool folder)
        : m_strName(name), m_strPath(path), m_bFolder(folder)
    {
    }
    wxString m_strName;
    wxString m_strPath;
    bool m_bFolder;
};

// A directory entry, without following a link.
bool IsRealDirectory(const wxString& path)
{
    struct stat info;
    // lstat describes the link itself, so a link to a directory answers false here, as does a path
    // that cannot be read.
    return lstat(path.fn_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsLink(const wxString& path)
{
    struct stat info;
    return lstat(path.fn_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The entries of a folder, hidden ones included, in the order the folder lists them.
std::vector<wxString> Entries(const wxString& path)
{
    std::vector<wxString> names;
    wxDir dir;
    {
        // Keeps wxWidgets from reporting a folder that cannot be opened; such a folder simply has
        // no entries. The block ends the silence before the listing starts.
        wxLogNull quiet;
        if (!wxDirExists(path) || !dir.Open(path))
            return names;
    }
    wxString name;
    // Without wxDIR_DOTDOT the names "." and ".." are left out; with them, the folder walks below
    // would come back to the same folders.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

wxString Join(const wxString& folder, const wxString& name)
{
    return wxFileName(folder, name).GetFullPath();
}
} // namespace

CFilePublisherItemsDlg::CFilePublisherItemsDlg() = default;

CFilePublisherItemsDlg::CFilePublisherItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CFilePublisherItemsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    // Keeps the dialog's command events from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    // Fits the dialog to its controls and makes that its smallest size, so it has to follow
    // CreateControls. Centre comes after it because the size may change here.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CFilePublisherItemsDlg::CreateControls()
{
    // Set before any control is made: the children take over this font, and ConvertDialogToPixels
    // below measures with it.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);
    inner->Add(new wxStaticText(this, wxID_STATIC,
                                _("This component automatically uploads the specified files to your web site once "
                                  "you publish this page.") +
                                    wxS("\n") +
                                    _("This can be helpful if you want to include extra files which are part of "
                                      "the page (like scripts or multimedia files).")),
               0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 1, wxEXPAND, 0);
    m_pTree = new wxTreeCtrl(this, ID_TREE, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                             wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE | wxBORDER_SIMPLE);
    row->Add(m_pTree, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    const std::pair<int, wxString> labels[] = {
        {ID_ADD_FILES, _("Add File(s)...")}, {ID_ADD_FOLDER, _("Add Folder...")}, {ID_NEW_FOLDER, _("New Folder...")},
        {ID_PROPERTIES, _("Properties...")}, {ID_REMOVE, _("Remove")},           {ID_REMOVE_ALL, _("Remove All")}};
    bool first = true;
    for (const auto& [id, label] : labels)
    {
        // The first button has no top border, so its upper edge lines up with the tree's; the
        // sizer around the buttons already has the same top margin as the tree.
        buttons->Add(new wxButton(this, id, label), 0, wxEXPAND | (first ? (wxLEFT | wxRIGHT | wxBOTTOM) : wxALL), 5);
        first = false;
    }
    buttons->Add(5, 50, 0);
    // A file is published from where it is and under its own name: the
    // selected file's path is shown whole.
    m_pPath = new wxStaticText(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxST_ELLIPSIZE_MIDDLE);
    inner->Add(m_pPath, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    AddStandardButtons(this, inner);

    auto* images = new wxImageList(16, 16, true, 2);
    // The order fixes the image numbers AppendItem uses: 0 for a folder, 1 for a file.
    images->Add(GetEmbeddedBitmap(wxS("folder_png")));
    images->Add(GetEmbeddedBitmap(wxS("item_png")));
    // AssignImageList hands the list to the tree, which deletes it; SetImageList would leave that
    // to the dialog.
    m_pTree->AssignImageList(images);
}

wxTreeItemId CFilePublisherItemsDlg::AppendItem(const wxTreeItemId& parent, const wxString& name,
                                                const wxString& path, bool folder)
{
    // A file shows the name it is published under, its own, whatever name a
    // project stored beside it.
    const wxString label = folder || path.empty() ? name : StripFileName(path);
    // The record keeps the name as given, even where the label differs. A file stored as "a.js"
    // with the path "/x/b.js" shows "b.js", yet goes back into the array as "a.js".
    return m_pTree->AppendItem(parent, label, folder ? 0 : 1, -1, new CFilePublisherItemData(name, path, folder));
}

// Adds only what lies below item. The caller appends item itself first, because its tree id is
// needed as the parent.
void CFilePublisherItemsDlg::ShowItems(const wxTreeItemId& parent, const CFileItem& item)
{
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
    {
        const CFileItem& child = item.m_arrChildren[i];
        ShowItems(AppendItem(parent, child.m_strName, child.m_strPath, child.m_bFolder), child);
    }
}

void CFilePublisherItemsDlg::OnInitDialog()
{
    // Starting from an empty tree lets this run again without doubling the items.
    m_pTree->DeleteAllItems();
    // The root stands for the place the files are published to and is never stored. Its record is
    // marked as a folder, so new items and dropped branches can go directly below it.
    const wxTreeItemId root =
        m_pTree->AddRoot(_("Files"), 0, -1, new CFilePublisherItemData(wxString(), wxString(), true));
    for (size_t i = 0; i < m_arrFileItems.GetCount(); ++i)
    {
        const CFileItem& item = m_arrFileItems[i];
        ShowItems(AppendItem(root, item.m_strName, item.m_strPath, item.m_bFolder), item);
    }
    m_pTree->Expand(root);
}

// The reverse of ShowItems: writes the children of parent, not parent itself, into item. It relies
// on each tree item having the record AppendItem gave it.
void CFilePublisherItemsDlg::AddItems(const wxTreeItemId& parent, CFileItem& item)
{
    // Each level of the recursion has its own cookie, so going down into a branch does not disturb
    // the walk over the siblings.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_pTree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_pTree->GetNextChild(parent, cookie))
    {
        auto* data = static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(child));
        auto* stored = new CFileItem;
        stored->m_strName = data->m_strName;
        stored->m_strPath = data->m_strPath;
        stored->m_bFolder = data->m_bFolder;
        AddItems(child, *stored);
        item.m_arrChildren.Add(stored);
    }
}

void CFilePublisherItemsDlg::OnOK()
{
    // A temporary holder whose children become the new array. The old array is replaced as a
    // whole, so removed items vanish and the order is that of the tree. The dialog is not closed
    // here.
    CFileItem root;
    AddItems(m_pTree->GetRootItem(), root);
    m_arrFileItems = root.m_arrChildren;
}

wxTreeItemId CFilePublisherItemsDlg::GetTargetFolder()
{
    wxTreeItemId target = m_pTree->GetSelection();
    if (!target.IsOk())
        return m_pTree->GetRootItem();
    auto* data = static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(target));
    // Only folders take children: with a file selected, the new item becomes its sibling.
    if (data && !data->m_bFolder)
        target = m_pTree->GetItemParent(target);
    return target.IsOk() ? target : m_pTree->GetRootItem();
}

void CFilePublisherItemsDlg::OnAddFile(wxCommandEvent& /*event*/)
{
    wxFileDialog dialog(this, _("Select one or more files"), wxEmptyString, wxEmptyString, _("All Files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_MULTIPLE);
    dialog.Centre();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    // Looked up once, so all chosen files land in the same folder. A file that is already there
    // gets a second item.
    const wxTreeItemId target = GetTargetFolder();
    for (const wxString& path : paths)
        AppendItem(target, StripFileName(path), path, false);
    m_pTree->Expand(target);
}

// The result never exceeds limit, so a result equal to limit means "at least that many". hasHidden
// is only ever set to true; the caller has to start it at false.
size_t CFilePublisherItemsDlg::CountFolder(const wxString& path, size_t limit, bool& hasHidden)
{
    size_t count = 0;
    std::vector<wxString> pending{path};
    while (!pending.empty() && count < limit)
    {
        const wxString folder = pending.back();
        pending.pop_back();
        for (const wxString& name : Entries(folder))
        {
            // Tested before the limit, so the entry that reaches the limit can still set
            // hasHidden.
            if (name.StartsWith(wxS(".")))
                hasHidden = true;
            if (++count >= limit)
                break;
            const wxString full = Join(folder, name);
            if (IsRealDirectory(full))
                pending.push_back(full);
        }
    }
    return count;
}

size_t CFilePublisherItemsDlg::AddFolderContent(const wxTreeItemId& parent, const wxString& path, bool hidden)
{
    // Breadth by folder, depth first, with a list instead of recursion: a
    // deep tree cannot exhaust the stack, and a link is never followed, so
    // a link to a folder above cannot loop.
    size_t added = 0;
    std::vector<std::pair<wxTreeItemId, wxString>> pending{{parent, path}};
    while (!pending.empty() && added < MaxFolderEntries)
    {
        // Copied by value, since pop_back destroys the pair and later additions may move the rest
        // of the list.
        const auto [item, folder] = pending.back();
        pending.pop_back();
        for (const wxString& name : Entries(folder))
        {
            if (added >= MaxFolderEntries)
                break;
            // A skipped hidden folder is never put on the list, so nothing below it is added
            // either.
            if (!hidden && name.StartsWith(wxS(".")))
                continue;
            const wxString full = Join(folder, name);
            // Links to files are left out as well as links to folders, and they do not use up the
            // limit.
            if (IsLink(full))
                continue;
            ++added;
            // A folder gets an empty path: it is published by name alone, while a file needs its
            // full path as the source of the copy. The folder's item is made as soon as it is
            // listed, so siblings keep the listing order although the folder found last is filled
            // first.
            if (IsRealDirectory(full))
                pending.emplace_back(AppendItem(item, name, wxString(), true), full);
            else
                AppendItem(item, name, full, false);
        }
    }
    return added;
}

void CFilePublisherItemsDlg::OnAddFile2(wxCommandEvent& /*event*/)
{
    CFolderChooserDlg dialog(nullptr, _("Select a folder"), wxEmptyString, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    const wxString path = dialog.GetPath();
    bool hasHidden = false;
    // Counting to one more than the maximum tells a full folder from one that is too large. 20000
    // entries give 20000 and the question with the exact number; 20001 or more give 20001 and the
    // question about adding only the first 20000. Up to 1000 entries are not asked about.
    const size_t count = CountFolder(path, MaxFolderEntries + 1, hasHidden);
    if (count > LargeFolderEntries)
    {
        const wxString text =
            count > MaxFolderEntries
                ? wxString::Format(_("The folder \"%s\" holds more than %d files and folders; only the first %d are "
                                     "added. Add them?"),
                                   path, static_cast<int>(MaxFolderEntries), static_cast<int>(MaxFolderEntries))
                : wxString::Format(_("The folder \"%s\" holds %d files and folders, which are all published with "
                                     "the page. Add them?"),
                                   path, static_cast<int>(count));
        wxMessageDialog ask(this, text, _("Add Folder"), wxYES_NO | wxICON_QUESTION);
        if (ShowModalDialog(ask) != wxID_YES)
            return;
    }
    bool hidden = false;
    if (hasHidden)
    {
        wxMessageDialog ask(this,
                            _("The folder holds hidden files or folders (such as \".git\" or \".env\"), which may "
                              "hold private data. Publish them too?"),
                            _("Add Folder"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
        // Refusing does not cancel the adding: the folder is added without its hidden entries.
        hidden = ShowModalDialog(ask) == wxID_YES;
    }
    // DirName reads the whole path as a directory, so its last part is the folder's own name:
    // "/home/site" gives "site". The root of the disk has no such part and gives an empty name.
    wxString name = wxFileName::DirName(path).GetDirs().IsEmpty() ? wxString()
                                                                   : wxFileName::DirName(path).GetDirs().Last();
    // CopyFiles makes the same test when publishing and would skip the whole branch under a name
    // that fails it.
    if (!IsPlainFileName(name))
        name = _("Folder");
    const wxTreeItemId folder = AppendItem(GetTargetFolder(), name, wxString(), true);
    AddFolderContent(folder, path, hidden);
    m_pTree->Expand(folder);
    // The new folder becomes the selection, so the next item added goes into it.
    m_pTree->SelectItem(folder);
}

// Cancelling, an empty entry and a refused name all answer an empty string, which the callers take
// as "change nothing". After a refusal the question is not asked again.
wxString CFilePublisherItemsDlg::AskFolderName(const wxString& message, const wxString& value)
{
    wxTextEntryDialog ask(this, message, _("Folder"), value);
    ask.Centre();
    if (ShowModalDialog(ask) != wxID_OK)
        return wxString();
    const wxString name = ask.GetValue();
    if (name.empty())
        return name;
    if (!IsPlainFileName(name))
    {
        wxMessageDialog refuse(this,
                               wxString::Format(_("\"%s\" cannot be a folder name: give one name without \"/\", "
                                                  "\"\\\" or \":\", and not \".\" or \"..\"."),
                                                name),
                               _("Folder"), wxOK | wxICON_WARNING);
        ShowModalDialog(refuse);
        return wxString();
    }
    return name;
}

void CFilePublisherItemsDlg::OnAddFolder(wxCommandEvent& /*event*/)
{
    const wxString name = AskFolderName(_("New Folder"), wxString());
    if (name.empty())
        return;
    const wxTreeItemId item = AppendItem(GetTargetFolder(), name, wxString(), true);
    m_pTree->SelectItem(item);
}

void CFilePublisherItemsDlg::OnProperties(wxCommandEvent& /*event*/)
{
    const wxTreeItemId item = m_pTree->GetSelection();
    // The root has neither a name nor a path to edit.
    if (!item.IsOk() || item == m_pTree->GetRootItem())
        return;
    auto* data = static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(item));
    if (!data)
        return;
    if (data->m_bFolder)
    {
        const wxString name = AskFolderName(_("Edit Folder"), data->m_strName);
        if (name.empty())
            return;
        // Record and label must change together: the label is what the user sees, the record is
        // what OnOK stores.
        data->m_strName = name;
        m_pTree->SetItemText(item, name);
        return;
    }
    wxFileDialog dialog(this, _("Select a file"), wxEmptyString, wxEmptyString, _("All Files (*.*)|*.*"), wxFD_OPEN);
    dialog.Centre();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    data->m_strPath = dialog.GetPath();
    data->m_strName = StripFileName(data->m_strPath);
    m_pTree->SetItemText(item, data->m_strName);
}

void CFilePublisherItemsDlg::OnSelectionChanged(wxTreeEvent& event)
{
    event.Skip();
    // The tree is made before this line of text, so a selection event arriving in between finds it
    // null.
    if (!m_pPath)
        return;
    const wxTreeItemId item = event.GetItem();
    // The event has no valid item when the selection was cleared; the text is then emptied, as it
    // is for a folder.
    const auto* data = item.IsOk() ? static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(item)) : nullptr;
    const wxString path = data && !data->m_bFolder ? data->m_strPath : wxString();
    m_pPath->SetLabel(path.empty() ? wxString() : wxString::Format(_("File: %s"), path));
    // The text shortens a long path in its middle, so the tooltip carries the whole of it.
    m_pPath->SetToolTip(path);
}

wxString CFilePublisherItemsDlg::GetShownPath() const
{
    // This is the text as labelled, with the translated "File:" in front, not the bare path.
    return m_pPath ? m_pPath->GetLabel() : wxString();
}

void CFilePublisherItemsDlg::OnRemove(wxCommandEvent& /*event*/)
{
    const wxTreeItemId item = m_pTree->GetSelection();
    if (!item.IsOk() || item == m_pTree->GetRootItem())
        return;
    const auto* data = static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(item));
    const wxString label = m_pTree->GetItemText(item);
    const wxString question =
        data && data->m_bFolder
            ? wxString::Format(_("Are you sure you want to remove the folder '%s' and all its contents?"), label)
            : wxString::Format(_("Are you sure you want to remove '%s'?"), label);
    wxMessageDialog ask(nullptr, question, _("File Publisher"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (ShowModalDialog(ask) == wxID_NO)
        return;
    // Removes the descendants and their records too, which is why the question for a folder
    // mentions its contents.
    m_pTree->Delete(item);
}

void CFilePublisherItemsDlg::OnRemoveAll(wxCommandEvent& /*event*/)
{
    wxMessageDialog ask(nullptr, _("Are you sure you want to remove all files?"), _("File Publisher"),
                        wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    if (ShowModalDialog(ask) != wxID_YES)
        return;
    // Only the children go. The root and its record stay, because adding items and OnOK both start
    // from it.
    m_pTree->DeleteChildren(m_pTree->GetRootItem());
}

wxTreeItemId CFilePublisherItemsDlg::MoveTreeBranch(const wxTreeItemId& source, const wxTreeItemId& target)
{
    // A drop beside all items gives an invalid target and moves nothing.
    if (!source.IsOk() || !target.IsOk() || source == m_pTree->GetRootItem())
        return wxTreeItemId();
    wxTreeItemId folder = target;
    auto* data = static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(folder));
    if (data && !data->m_bFolder)
        folder = m_pTree->GetItemParent(folder);
    // Never into its own branch.
    for (wxTreeItemId up = folder; up.IsOk(); up = m_pTree->GetItemParent(up))
        if (up == source)
            return wxTreeItemId();
    // The branch copied in order, then the original removed.
    std::vector<std::pair<wxTreeItemId, wxTreeItemId>> pending; // (original, copy's parent)
    wxTreeItemId moved;
    pending.emplace_back(source, folder);
    // wxTreeCtrl cannot give an item a new parent, so the branch is built again item by item. For
    // a folder F holding a and b, F is copied first, then (a, new F) and (b, new F) wait in the
    // list.
    while (!pending.empty())
    {
        const auto [original, parent] = pending.front();
        // Taking from the front keeps siblings in order; taking from the back would append b
        // before a.
        pending.erase(pending.begin());
        const auto* record = static_cast<CFilePublisherItemData*>(m_pTree->GetItemData(original));
        // The copy gets a record of its own, since the original's is deleted with the branch.
        const wxTreeItemId copy = AppendItem(parent, record->m_strName, record->m_strPath, record->m_bFolder);
        m_pTree->SetItemText(copy, m_pTree->GetItemText(original));
        // The first copy is that of source itself, the one the caller selects.
        if (!moved.IsOk())
            moved = copy;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_pTree->GetFirstChild(original, cookie); child.IsOk();
             child = m_pTree->GetNextChild(original, cookie))
            pending.emplace_back(child, copy);
    }
    // Only now, because the list held ids of the original branch until it was empty.
    m_pTree->Delete(source);
    m_pTree->Expand(folder);
    return moved;
}

void CFilePublisherItemsDlg::OnBeginDrag(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk() || item == m_pTree->GetRootItem())
        return;
    m_draggedItem = item;
    m_bDragging = true;
    // wxTreeCtrl refuses a drag unless the handler allows it, so returning earlier is enough to
    // keep the root in place.
    event.Allow();
}

void CFilePublisherItemsDlg::OnEndDrag(wxTreeEvent& event)
{
    if (!m_bDragging)
        return;
    // Reset before the move, so the drag counts as finished whatever the move answers.
    m_bDragging = false;
    const wxTreeItemId target = event.GetItem();
    const wxTreeItemId moved = MoveTreeBranch(m_draggedItem, target);
    // After a move this id names a deleted item, so it is cleared.
    m_draggedItem = wxTreeItemId();
    // A refused move leaves the selection as it was.
    if (moved.IsOk())
        m_pTree->SelectItem(moved);
}
