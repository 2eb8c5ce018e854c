// CFilePublisherItemsDlg: the tree of a file publisher's files and folders:
// Add File(s), Add Folder (a folder of the disk with what it holds), New
// Folder, Properties (rename a folder, point a file elsewhere), Remove,
// Remove All, and dragging a branch into another folder. The opener copies
// its tree in, calls OnInitDialog, shows the dialog and, after OK, calls
// OnOK and copies m_arrFileItems back; Cancel changes nothing.
#pragma once

#include "model/FileItem.h"

#include <wx/dialog.h>
#include <wx/treectrl.h>

class wxStaticText;

class CFilePublisherItemsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CFilePublisherItemsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_TREE = 11085,
        ID_ADD_FILES = 11188,
        ID_ADD_FOLDER = 11189,
        ID_NEW_FOLDER = 11190,
        ID_PROPERTIES = 11037,
        ID_REMOVE = 11152,
        ID_REMOVE_ALL = 11053
    };
    // Most entries one Add Folder takes from the disk.
    static constexpr size_t MaxFolderEntries = 20000;
    // A folder of more entries than this is added only after the user agrees.
    static constexpr size_t LargeFolderEntries = 1000;

    CFilePublisherItemsDlg();
    CFilePublisherItemsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnInitDialog();
    void OnOK();

    // Adds below parent the content of the folder at path: folders and files,
    // never following a link; at most MaxFolderEntries entries. Hidden
    // entries (names starting with ".") only with hidden. Answers the number
    // of entries added.
    size_t AddFolderContent(const wxTreeItemId& parent, const wxString& path, bool hidden);
    // Counts what AddFolderContent would add, up to limit, and whether
    // hidden entries are among them.
    static size_t CountFolder(const wxString& path, size_t limit, bool& hasHidden);
    // Moves the branch of source to the end of target's folder (target's
    // parent when target is a file), keeping the children's order; nothing
    // when target is source or lies inside it, or source is the root. The
    // moved item, or an invalid id.
    wxTreeItemId MoveTreeBranch(const wxTreeItemId& source, const wxTreeItemId& target);
    // Adds a file item (path set, name its last part) or a folder item (path
    // empty) as the last child of parent.
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& name, const wxString& path, bool folder);
    // The folder new items go to: the selection, its folder for a file, the
    // root without a selection.
    wxTreeItemId GetTargetFolder();

    void OnAddFile(wxCommandEvent& event);
    void OnAddFile2(wxCommandEvent& event);
    void OnAddFolder(wxCommandEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnRemoveAll(wxCommandEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);

    wxTreeCtrl* GetTree() const { return m_pTree; }
    // The line below the tree that shows the selected file's real path.
    wxString GetShownPath() const;

    CArrayFileItem m_arrFileItems;

private:
    void ShowItems(const wxTreeItemId& parent, const CFileItem& item);
    void AddItems(const wxTreeItemId& parent, CFileItem& item);
    // Asks for a folder name; empty when cancelled. A name that is not a
    // single plain name is refused with a message.
    wxString AskFolderName(const wxString& message, const wxString& value);

    wxTreeItemId m_draggedItem;
    wxTreeCtrl* m_pTree = nullptr;
    wxStaticText* m_pPath = nullptr;
    bool m_bDragging = false;
};
