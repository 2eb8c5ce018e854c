/*
 * Shows a site's pages, folders and external files as a tree with a toolbar and a context menu,
 * and lets the user rearrange, rename and flag them. Tree nodes below the root carry a
 * CBriselTreeItemData that points at their page item; the root carries none, which is how
 * site-wide commands are told from page commands. Moves, drops and sorting change the tree first,
 * and Synchronize then hands its new shape to the document. Renames and flags go the other way:
 * they write the page item, inside a CSiteChange, and then bring the node up to date. Adding,
 * cloning and removing are passed to the main frame's page commands.
 */
#include "frame/SiteManagerDlg.h"

#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/EmbeddedImages.h"
#include "controls/PaneToolBar.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/RefusingTextValidator.h"
#include "frame/MainFrame.h"
#include "frame/ObjectManagerDlg.h"
#include "frame/PageCommands.h"
#include "html/SiteMapWords.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"
#include "model/MovedPageLinks.h"
#include "model/SiteChange.h"

#include <wx/aui/auibar.h>
#include <wx/imaglist.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include <memory>
#include <utility>

namespace
{
// The panel's commands: the program's command ids (commands/CommandIds.h).
enum
{
    ID_FOLDER_DELETE = ID_FOLDER_REMOVE,
    ID_MOVE_UP = ID_SITE_MANAGER_MOVE_UP,
    ID_MOVE_DOWN = ID_SITE_MANAGER_MOVE_DOWN,
    ID_MOVE_LEFT = ID_SITE_MANAGER_MOVE_LEFT,
    ID_MOVE_RIGHT = ID_SITE_MANAGER_MOVE_RIGHT,
    ID_SORT = ID_SITE_MANAGER_SORT,
    ID_DONT_PUBLISH = ID_SITE_MANAGER_DONT_PUBLISH,
    ID_DONT_INCLUDE = ID_SITE_MANAGER_DONT_INCLUDE,
    // The distance of an id from FIRST is the value stored in the page and the row in the submenu.
    // The ranges must therefore stay contiguous, in the order of the sitemap labels, and hold at
    // least as many ids as there are labels.
    ID_FREQUENCY_FIRST = ID_SITE_MAP_FREQUENCY_FIRST,
    ID_FREQUENCY_LAST = ID_SITE_MAP_FREQUENCY_LAST,
    ID_PRIORITY_FIRST = ID_SITE_MAP_PRIORITY_FIRST,
    ID_PRIORITY_LAST = ID_SITE_MAP_PRIORITY_LAST,
};

// Gives null when there is no main frame or no open document, so the command handlers that ask for
// it do nothing then.
CPageCommands* PageCommands()
{
    CMainFrame* frame = GetMainFrame();
    return frame && frame->GetDocument() ? &frame->GetPageCommands() : nullptr;
}
} // namespace

// The macro creates objects through a default constructor, so a panel can also be made in two
// steps, with Create called afterwards.
wxIMPLEMENT_DYNAMIC_CLASS(CSiteManagerDlg, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CSiteManagerDlg, wxPanel)
    EVT_MENU(ID_PAGE_ADD, CSiteManagerDlg::OnPageAdd)
    EVT_MENU(ID_FOLDER_ADD, CSiteManagerDlg::OnFolderAdd)
    EVT_MENU(ID_FILE_ADD, CSiteManagerDlg::OnFileAdd)
    EVT_MENU(ID_PAGE_CLONE, CSiteManagerDlg::OnPageClone)
    EVT_MENU(ID_PAGE_REMOVE, CSiteManagerDlg::OnPageRemove)
    EVT_MENU(ID_PAGE_RENAME, CSiteManagerDlg::OnPageRename)
    EVT_MENU(ID_FOLDER_DELETE, CSiteManagerDlg::OnPageRemove)
    EVT_MENU(ID_FOLDER_RENAME, CSiteManagerDlg::OnPageRename)
    EVT_MENU(ID_MOVE_UP, CSiteManagerDlg::OnMoveUp)
    EVT_MENU(ID_MOVE_DOWN, CSiteManagerDlg::OnMoveDown)
    EVT_MENU(ID_MOVE_LEFT, CSiteManagerDlg::OnMoveLeft)
    EVT_MENU(ID_MOVE_RIGHT, CSiteManagerDlg::OnMoveRight)
    EVT_CONTEXT_MENU(CSiteManagerDlg::OnContextMenu)
    EVT_TREE_ITEM_RIGHT_CLICK(CSiteManagerDlg::ID_SITE_TREE, CSiteManagerDlg::OnTreeItemRightClick)
    EVT_MENU(ID_SORT, CSiteManagerDlg::OnSortAlphabetically)
    EVT_TREE_KEY_DOWN(CSiteManagerDlg::ID_SITE_TREE, CSiteManagerDlg::OnKeyDown)
    EVT_MENU(ID_DONT_PUBLISH, CSiteManagerDlg::OnDontPublish)
    EVT_MENU(ID_DONT_INCLUDE, CSiteManagerDlg::OnDontIncludeInSiteMap)
    EVT_UPDATE_UI(ID_DONT_PUBLISH, CSiteManagerDlg::OnUpdateDontPublish)
    EVT_UPDATE_UI(ID_DONT_INCLUDE, CSiteManagerDlg::OnUpdateDontIncludeInSiteMap)
    EVT_UPDATE_UI(ID_PAGE_REMOVE, CSiteManagerDlg::OnUpdatePageRemove)
    EVT_UPDATE_UI(ID_MOVE_UP, CSiteManagerDlg::OnUpdateMoveUp)
    EVT_UPDATE_UI(ID_MOVE_DOWN, CSiteManagerDlg::OnUpdateMoveDown)
    EVT_UPDATE_UI(ID_MOVE_LEFT, CSiteManagerDlg::OnUpdateMoveLeft)
    EVT_UPDATE_UI(ID_MOVE_RIGHT, CSiteManagerDlg::OnUpdateMoveRight)
    EVT_UPDATE_UI(ID_FOLDER_ADD, CSiteManagerDlg::OnUpdateFolderAdd)
    EVT_UPDATE_UI(ID_PAGE_ADD, CSiteManagerDlg::OnUpdateSiteOpen)
    EVT_UPDATE_UI(ID_PAGE_FROM_TEMPLATE, CSiteManagerDlg::OnUpdateSiteOpen)
    EVT_UPDATE_UI(ID_FILE_ADD, CSiteManagerDlg::OnUpdateSiteOpen)
    EVT_UPDATE_UI(ID_PAGE_CLONE, CSiteManagerDlg::OnUpdatePageClone)
    EVT_MENU_RANGE(ID_FREQUENCY_FIRST, ID_FREQUENCY_LAST, CSiteManagerDlg::OnPopupSitemapChangeFrequency)
    EVT_UPDATE_UI_RANGE(ID_FREQUENCY_FIRST, ID_FREQUENCY_LAST, CSiteManagerDlg::OnUpdatePopupSitemapChangeFrequency)
    EVT_MENU_RANGE(ID_PRIORITY_FIRST, ID_PRIORITY_LAST, CSiteManagerDlg::OnPopupSitemapPriority)
    EVT_UPDATE_UI_RANGE(ID_PRIORITY_FIRST, ID_PRIORITY_LAST, CSiteManagerDlg::OnUpdatePopupSitemapPriority)
    EVT_TREE_BEGIN_DRAG(CSiteManagerDlg::ID_SITE_TREE, CSiteManagerDlg::OnBeginDrag)
    EVT_TREE_END_DRAG(CSiteManagerDlg::ID_SITE_TREE, CSiteManagerDlg::OnEndDrag)
wxEND_EVENT_TABLE()
// clang-format on

CSiteManagerDlg* CSiteManagerDlg::Of(CMainFrame* frame)
{
    // The tree is created as a direct child of this panel, so its parent leads back here. The cast
    // gives null for a tree that sits in another kind of window.
    wxTreeCtrl* tree = frame ? frame->GetSiteTree() : nullptr;
    return tree ? dynamic_cast<CSiteManagerDlg*>(tree->GetParent()) : nullptr;
}

CSiteManagerDlg::CSiteManagerDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CSiteManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // The panel's own window must exist before CreateControls can give it children.
    if (!wxPanel::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    // The smallest size the sizer needs becomes the panel's minimum size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CSiteManagerDlg::CreateControls()
{
    // The tree gets the proportion 1 and the toolbar 0, so height gained by the panel goes to the
    // tree.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    m_ToolBar = new CPaneToolBar(this, ID_TOOLBAR, wxDefaultPosition, wxDefaultSize, wxAUI_TB_PLAIN_BACKGROUND);
    m_ToolBar->SetToolBitmapSize(wxSize(16, 16));
    struct STool
    {
        int id;
        const char* text;
        const char* image;
    };
    // The order here is the order on the toolbar, and a row with a null text stands for a
    // separator. ID_PAGE_FROM_TEMPLATE has only an update rule in the event table: its command is
    // not handled here and travels on to the parent windows.
    const STool tools[] = {
        {ID_PAGE_ADD, "New Page", "toolbar_page_new_png"},
        {ID_PAGE_FROM_TEMPLATE, "New Page from Template", "toolbar_page_newfromtemplate_png"},
        {ID_FOLDER_ADD, "New Folder", "toolbar_folder_new_png"},
        {ID_FILE_ADD, "Insert External File", "toolbar_external_file_png"},
        {ID_PAGE_CLONE, "Clone Page", "toolbar_page_clone_png"},
        {ID_PAGE_REMOVE, "Remove Page", "toolbar_page_remove_png"},
        {0, nullptr, nullptr},
        {ID_MOVE_UP, "Move Up", "toolbar_arrow_up_png"},
        {ID_MOVE_DOWN, "Move Down", "toolbar_arrow_down_png"},
        {ID_MOVE_LEFT, "Move Left", "toolbar_arrow_left_png"},
        {ID_MOVE_RIGHT, "Move Right", "toolbar_arrow_right_png"},
    };
    for (const STool& tool : tools)
    {
        if (!tool.text)
        {
            m_ToolBar->AddSeparator();
            continue;
        }
        // The label is looked up in the current language once, when the panel is built, and serves
        // as both the tool's label and its short help.
        const wxString text = wxGetTranslation(tool.text);
        m_ToolBar->AddTool(tool.id, text, GetToolBitmapBundle(tool.image), wxNullBitmap, wxITEM_NORMAL, text,
                           wxEmptyString, nullptr);
    }
    // The toolbar lays out its tools here, so it must come after the last AddTool.
    m_ToolBar->Realize();
    sizer->Add(m_ToolBar, 0, wxEXPAND | wxALL, 3);

    // Single selection is a condition for the rest of the class, which asks GetSelection for one
    // node.
    m_SiteTree = new wxTreeCtrl(this, ID_SITE_TREE, wxDefaultPosition, wxSize(100, 100),
                                wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE);
    sizer->Add(m_SiteTree, 1, wxEXPAND | wxALL, 3);
    m_SiteTree->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Smaller());

    // The position in this list is the icon number: 0 is given to the root in ShowSite, and
    // CBriselPageItem::GetImageIndex returns numbers into the same list. Reordering the names
    // would put wrong icons on the nodes.
    auto* images = new wxImageList(16, 16, true, 6);
    for (const char* name : {"website_png", "item_png", "toolbar_folder_new_png", "nopublish_png",
                             "toolbar_external_file_png", "nopublish_folder_png"})
    {
        wxBitmap bitmap = GetEmbeddedBitmap(name);
        // A bitmap that cannot be loaded is replaced by one of the same size, so that the images
        // after it keep their numbers.
        if (!bitmap.IsOk())
            bitmap = wxBitmap(16, 16);
        images->Add(bitmap);
    }
    // AssignImageList makes the tree the owner of the list, which it deletes with itself;
    // SetImageList would leave that to the panel.
    m_SiteTree->AssignImageList(images);
}

// --- The site shown ---------------------------------------------------------

void CSiteManagerDlg::ShowSite(wxTreeCtrl& tree, CBriselDoc& doc)
{
    // The tree is built anew, so node ids kept from before this call are no longer valid.
    tree.DeleteAllItems();
    // The root gets no item data: GetPageItem gives null for it, and the context menu then offers
    // the commands of the whole site.
    const wxTreeItemId root = tree.AddRoot(StripFileName(doc.GetFilename()), 0, 0);
    // A null parent stands for the top level of the document.
    ShowPages(tree, doc, nullptr, root);
    // A tree that hides its root cannot expand or select it.
    if (!tree.HasFlag(wxTR_HIDE_ROOT))
    {
        tree.Expand(root);
        tree.SelectItem(root);
    }
}

// Walks the document depth first and appends nodes in the document's order, so that ShownPages
// reads the same structure back from an unchanged tree.
void CSiteManagerDlg::ShowPages(wxTreeCtrl& tree, CBriselDoc& doc, CBriselPageItem* parent, const wxTreeItemId& node)
{
    if (!node.IsOk())
        return;
    for (CBriselPageItem* child : parent ? parent->m_arrChildren : doc.m_arrPageItems)
    {
        // The top level ends at its first empty entry, as it always did.
        if (!child)
        {
            if (!parent)
                break;
            // Below the top level an empty entry is only passed over, and the siblings after it
            // are still shown.
            continue;
        }
        // The same icon serves for the normal and the selected state; ApplyDontPublish keeps the
        // two alike.
        const int icon = child->GetImageIndex();
        const wxTreeItemId childNode =
            tree.AppendItem(node, child->GetDisplayName(), icon, icon, new CBriselTreeItemData(child));
        ShowPages(tree, doc, child, childNode);
    }
}

namespace
{
// Copies the tree's present shape, level by level, into nested lists of page items. A node without
// page data still gets an entry, with a null item, so that the pages below it keep their place.
void CollectShown(const wxTreeCtrl& tree, const wxTreeItemId& node, std::vector<CBriselDoc::SShownPage>& shown)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(node, cookie); child.IsOk(); child = tree.GetNextChild(node, cookie))
    {
        auto* data = dynamic_cast<CBriselTreeItemData*>(tree.GetItemData(child));
        CBriselDoc::SShownPage page;
        page.node = data ? data->m_pPageItem : nullptr;
        // The children are collected into the entry before it is moved into the list; afterwards
        // the local entry is empty.
        CollectShown(tree, child, page.children);
        shown.push_back(std::move(page));
    }
}
} // namespace

std::vector<CBriselDoc::SShownPage> CSiteManagerDlg::ShownPages(const wxTreeCtrl& tree)
{
    // The root is not part of the result: its children form the top level. A tree with no root and
    // a tree with a bare root both give an empty list, which is why Synchronize checks for the
    // root beforehand.
    std::vector<CBriselDoc::SShownPage> shown;
    const wxTreeItemId root = tree.GetRootItem();
    if (root.IsOk())
        CollectShown(tree, root, shown);
    return shown;
}

// --- Tree queries ----------------------------------------------------------

CBriselPageItem* CSiteManagerDlg::GetPageItem(const wxTreeItemId& node) const
{
    // Null is the answer for an invalid node, for the root and for a node without page data, so
    // callers need one check for all three.
    if (!m_SiteTree || !node.IsOk())
        return nullptr;
    auto* data = dynamic_cast<CBriselTreeItemData*>(m_SiteTree->GetItemData(node));
    return data ? data->m_pPageItem : nullptr;
}

// A selected root counts as no selection. The moves and the flag commands rely on this: whatever
// node they get here has a parent.
wxTreeItemId CSiteManagerDlg::GetSelectedNode() const
{
    if (!m_SiteTree)
        return wxTreeItemId();
    const wxTreeItemId node = m_SiteTree->GetSelection();
    if (!node.IsOk() || node == m_SiteTree->GetRootItem())
        return wxTreeItemId();
    return node;
}

bool CSiteManagerDlg::IsExternalFileNode(const wxTreeItemId& node) const
{
    CBriselPageItem* item = GetPageItem(node);
    return item && item->IsExternalFile();
}

// The root, and no node at all, count as a folder, since new items can go to the top level. An
// invalid node is answered before the tree is touched, so OnUpdateFolderAdd may ask even without a
// tree.
bool CSiteManagerDlg::IsFolderNode(const wxTreeItemId& node) const
{
    if (!node.IsOk() || node == m_SiteTree->GetRootItem())
        return true;
    CBriselPageItem* item = GetPageItem(node);
    return item && item->IsFolder();
}

// Looks for the name among the direct children of one parent, by the labels shown. Without a
// parent given it takes the parent of item, and failing that the root.
bool CSiteManagerDlg::FindName(const wxTreeItemId& item, const wxString& name, wxTreeItemId parent)
{
    if (!m_SiteTree)
        return false;
    if (!parent.IsOk())
    {
        parent = item.IsOk() ? m_SiteTree->GetItemParent(item) : wxTreeItemId();
        if (!parent.IsOk())
            parent = m_SiteTree->GetRootItem();
    }
    if (!parent.IsOk())
        return false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_SiteTree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_SiteTree->GetNextChild(parent, cookie))
    {
        // Case is ignored, so "About" and "about" clash. The item itself is left out: changing
        // only the case of its own name is allowed, and so is a move within its parent.
        if (child != item && m_SiteTree->GetItemText(child).IsSameAs(name, false))
            return true;
    }
    return false;
}

// Each forbidden character becomes one underscore, so "a/b: c" reads "a_b__c" before
// ToPlainFileName gets it. The result can differ from what was typed, so it is the cleaned name
// that must be compared with the siblings and stored.
wxString CSiteManagerDlg::CleanName(const wxString& typed)
{
    wxString name = typed;
    for (const char* bad : {" ", "'", "/", "<", ">", "?", "\\", "|", "*", ":"})
        name.Replace(bad, "_");
    // What the published file name cannot hold either: quotes, control
    // characters, names of points and blanks only.
    for (const char* bad : {"\"", "#", "%", "&"})
        name.Replace(bad, "_");
    return ToPlainFileName(name);
}

// --- Moving branches -------------------------------------------------------

void CSiteManagerDlg::CopyChildren(const wxTreeItemId& source, const wxTreeItemId& target)
{
    // Children follow their parent as they are: the branch was checked as a
    // whole before anything changed.
    wxTreeItemIdValue cookie;
    // wxTreeCtrl cannot give a node another parent, so the branch is made again below target, with
    // label, icon and page pointer. The source nodes stay until MoveTreeBranch deletes them.
    for (wxTreeItemId child = m_SiteTree->GetFirstChild(source, cookie); child.IsOk();
         child = m_SiteTree->GetNextChild(source, cookie))
    {
        const int image = m_SiteTree->GetItemImage(child);
        const wxTreeItemId copy = m_SiteTree->AppendItem(target, m_SiteTree->GetItemText(child), image, image,
                                                         new CBriselTreeItemData(GetPageItem(child)));
        CopyChildren(child, copy);
    }
}

// Moves a branch by copying it to its new place and deleting the original. With append it goes
// last under newParent, otherwise right after previous, or first when previous is invalid. The id
// returned is that of a new node, and the ids of the old branch are dead afterwards. An invalid id
// means that a check refused the move and the tree is unchanged.
wxTreeItemId CSiteManagerDlg::MoveTreeBranch(const wxTreeItemId& item, const wxTreeItemId& newParent,
                                             const wxTreeItemId& previous, bool drop, bool append)
{
    if (!m_SiteTree || !item.IsOk() || !newParent.IsOk())
        return wxTreeItemId();
    if (item == newParent)
        return item;
    const wxTreeItemId root = m_SiteTree->GetRootItem();
    if (item == root || !GetPageItem(item))
        return wxTreeItemId();
    // A drop onto the parent the item already has puts it last there.
    if (m_SiteTree->GetItemParent(item) == newParent && drop)
        append = true;
    // Never into its own branch.
    for (wxTreeItemId node = newParent; node.IsOk(); node = m_SiteTree->GetItemParent(node))
    {
        // The copy would lie inside the branch that is deleted at the end, and would be lost with
        // it.
        if (node == item)
            return wxTreeItemId();
    }
    // Two siblings of one name are refused here, before anything changes: a page "about" cannot go
    // into a folder that already shows "About".
    if (FindName(item, m_SiteTree->GetItemText(item), newParent))
        return wxTreeItemId();
    // The anchor must be another child of the new parent. The item itself cannot serve, as it is
    // deleted once the copy stands.
    if (previous.IsOk() && (previous == item || m_SiteTree->GetItemParent(previous) != newParent))
        return wxTreeItemId();

    const int image = m_SiteTree->GetItemImage(item);
    const wxString label = m_SiteTree->GetItemText(item);
    // The tree deletes a node's data along with the node, so the copy needs an object of its own
    // that points at the same page item.
    auto* data = new CBriselTreeItemData(GetPageItem(item));
    wxTreeItemId moved;
    if (append)
        moved = m_SiteTree->AppendItem(newParent, label, image, image, data);
    else if (previous.IsOk())
        moved = m_SiteTree->InsertItem(newParent, previous, label, image, image, data);
    else
        moved = m_SiteTree->PrependItem(newParent, label, image, image, data);
    // The children must be copied before the deletion, which takes the whole old branch with it.
    CopyChildren(item, moved);
    m_SiteTree->Delete(item);
    return moved;
}

// Makes the document follow the tree after a move or a sort. The whole structure is handed over,
// not the single step, so calling it after a refused move passes on the order that was there
// already. With report false a failure stays silent.
void CSiteManagerDlg::Synchronize(bool report)
{
    if (!m_Doc)
        return;
    if (!m_SiteTree || !m_SiteTree->GetRootItem().IsOk())
        return;
    // ApplyMovedPages stands first in the condition so that it runs whether or not a failure is to
    // be reported.
    if (!m_Doc->ApplyMovedPages(ShownPages(*m_SiteTree)) && report)
    {
        wxMessageDialog box(nullptr, _("Error while synchronizing document structure"), _("Message"), wxOK | wxCENTRE);
        ShowModalDialog(box);
    }
}

void CSiteManagerDlg::MoveUp()
{
    const wxTreeItemId node = GetSelectedNode();
    if (!node.IsOk())
        return;
    wxTreeItemId parent = m_SiteTree->GetItemParent(node);
    if (!parent.IsOk())
        parent = m_SiteTree->GetRootItem();
    const wxTreeItemId before = m_SiteTree->GetPrevSibling(node);
    // The node is inserted after the sibling two places before it. With A, B, C and C selected,
    // before is B and previous is A, which gives A, C, B. For B there is no such sibling: previous
    // is invalid and B goes to the front.
    const wxTreeItemId previous = before.IsOk() ? m_SiteTree->GetPrevSibling(before) : wxTreeItemId();
    const wxTreeItemId moved = MoveTreeBranch(node, parent, previous, false, false);
    Synchronize(true);
    // The selected node was deleted in the move, so the selection is set on the one that replaced
    // it.
    if (moved.IsOk())
        m_SiteTree->SelectItem(moved);
}

void CSiteManagerDlg::MoveDown()
{
    const wxTreeItemId node = GetSelectedNode();
    if (!node.IsOk())
        return;
    // The next sibling is the anchor: with A, B, C and A selected, A is put after B, which gives
    // B, A, C. The last child has nothing to pass and stays.
    const wxTreeItemId next = m_SiteTree->GetNextSibling(node);
    if (!next.IsOk())
        return;
    const wxTreeItemId moved = MoveTreeBranch(node, m_SiteTree->GetItemParent(node), next, false, false);
    Synchronize(true);
    if (moved.IsOk())
        m_SiteTree->SelectItem(moved);
}

void CSiteManagerDlg::MoveLeft()
{
    const wxTreeItemId node = GetSelectedNode();
    if (!node.IsOk())
        return;
    const wxTreeItemId parent = m_SiteTree->GetItemParent(node);
    wxTreeItemId moved;
    // The node leaves its parent and comes right after it. If folder F holds x and y and is
    // followed by G, moving x gives F with y, then x, then G. A node at the top level stays, as
    // nothing but the root is above it.
    if (parent.IsOk() && parent != m_SiteTree->GetRootItem())
        moved = MoveTreeBranch(node, m_SiteTree->GetItemParent(parent), parent, false, false);
    Synchronize(true);
    if (moved.IsOk())
        m_SiteTree->SelectItem(moved);
}

void CSiteManagerDlg::MoveRight()
{
    const wxTreeItemId node = GetSelectedNode();
    if (!node.IsOk())
        return;
    // The sibling just before the node becomes its parent; a first child has none and stays where
    // it is.
    const wxTreeItemId parent = m_SiteTree->GetPrevSibling(node);
    if (!parent.IsOk())
        return;
    // The node becomes the last child: after the present last one, or simply appended when the new
    // parent has no children and there is nothing to insert after.
    const wxTreeItemId moved =
        MoveTreeBranch(node, parent, m_SiteTree->GetLastChild(parent), false, !m_SiteTree->HasChildren(parent));
    Synchronize(true);
    if (moved.IsOk())
    {
        // The new parent may be collapsed, so it is opened to show where the node went.
        m_SiteTree->Expand(parent);
        m_SiteTree->SelectItem(moved);
    }
}

void CSiteManagerDlg::SortAlphabetically()
{
    if (!m_SiteTree || !m_SiteTree->GetRootItem().IsOk())
        return;
    // A selected node with children has those sorted; otherwise the top level is sorted, even when
    // the selected page lies inside a folder. Only direct children change places, and each takes
    // its own branch along unchanged.
    wxTreeItemId node = m_SiteTree->GetSelection();
    if (!node.IsOk() || !m_SiteTree->HasChildren(node))
        node = m_SiteTree->GetRootItem();
    if (m_SiteTree->HasChildren(node))
        m_SiteTree->SortChildren(node);
    Synchronize(true);
}

// Puts the dragged branch last among the children of target, which may be the root, a folder or a
// page.
void CSiteManagerDlg::DropOnto(const wxTreeItemId& dragged, const wxTreeItemId& target)
{
    if (!dragged.IsOk() || !target.IsOk() || dragged == target)
        return;
    // An external file is no place for other items.
    if (IsExternalFileNode(target))
        return;
    const wxTreeItemId moved = MoveTreeBranch(dragged, target, wxTreeItemId(), true, true);
    if (moved.IsOk())
    {
        m_SiteTree->Expand(target);
        m_SiteTree->SelectItem(moved);
    }
    // This also runs after a refused drop, where the document gets the structure unchanged.
    Synchronize(true);
}

// --- Renaming and flags ----------------------------------------------------

wxString CSiteManagerDlg::RefuseRename(const wxTreeItemId& node, const wxString& typed, wxString& name)
{
    // An empty return value means the name can be taken, and name then holds the cleaned form to
    // store. For example, " my page " is trimmed and cleaned to "my_page". Trimming comes first,
    // because CleanName would turn the outer blanks into underscores.
    const wxString trimmed = wxString(typed).Strip(wxString::both);
    // The name becomes a published file or folder name: it is cleaned
    // before it is compared with the names beside it.
    name = trimmed.empty() ? wxString() : CleanName(trimmed);
    if (name.empty())
        return wxString::Format(_("\"%s\" cannot be used as a name."), typed);
    // With an invalid parent FindName searches the node's own siblings. The message shows the
    // cleaned name, since that is the one in use and it may differ from what was typed.
    if (FindName(node, name, wxTreeItemId()))
        return wxString::Format(_("The name '%s' is already in use."), name);
    return wxString();
}

void CSiteManagerDlg::RenameItem(const wxTreeItemId& node)
{
    if (!m_SiteTree || !node.IsOk() || node == m_SiteTree->GetRootItem())
        return;
    CBriselPageItem* item = GetPageItem(node);
    if (!item)
        return;
    // The kinds are asked in turn: folder, then external file, and what remains is a page.
    const wxString caption =
        item->IsFolder() ? _("Rename folder") : item->IsExternalFile() ? _("Rename external file") : _("Rename page");
    wxTextEntryDialog prompt(this, _("Name:"), caption, m_SiteTree->GetItemText(node), wxOK | wxCANCEL | wxCENTRE);
    // A name that cannot be taken is refused over the box, which stays open
    // with what was typed.
    prompt.SetTextValidator(CRefusingTextValidator([&](const wxString& typed) {
        // Only the refusal matters while the box is open; the cleaned name is worked out again
        // from the final text below.
        wxString cleaned;
        return RefuseRename(node, typed, cleaned);
    }));
    if (ShowModalDialog(prompt) != wxID_OK)
        return;
    const wxString typed = prompt.GetValue();
    if (typed.empty())
        return;
    // The box ended otherwise than by its OK button (a test's answer).
    wxString name;
    if (const wxString refusal = RefuseRename(node, typed, name); !refusal.empty())
    {
        wxMessageDialog box(this, refusal, caption, wxOK | wxICON_EXCLAMATION);
        ShowModalDialog(box);
        return;
    }
    // Opened before the first write and committed after the last one. The link helper below
    // follows the same pattern: it is made while the old names still stand and applied once the
    // new ones are set.
    CSiteChange change(m_Doc, CSiteChange::SiteTree);
    // The links by file name to a renamed page, or to the pages of a
    // renamed folder, follow them, and so do those of the folder's pages.
    std::unique_ptr<CMovedPageLinks> links(m_Doc ? new CMovedPageLinks(*m_Doc) : nullptr);
    // Kept before the item's name is overwritten, for the comparison with the page's name that
    // follows.
    const wxString oldName = item->m_strName;
    item->m_strName = name;
    // The page's own name follows only while it equals the item's. With both "news" and the new
    // name "blog" both change; a page called "start" under the item "news" keeps "start".
    if (item->m_Page.m_strName == oldName)
        item->m_Page.m_strName = name;
    m_SiteTree->SetItemText(node, name);
    if (links)
        links->Apply();
    if (CMainFrame* frame = GetMainFrame())
    {
        // The object manager shows the name of the current page, so it is told only when that page
        // is the one renamed.
        if (frame->GetPageItem() == item && frame->GetObjectManager())
            frame->GetObjectManager()->UpdatePageName(name);
    }
    change.Commit(CSiteChange::Refresh);
}

// One change object encloses the whole recursion, so marking a folder with many pages is a single
// change of the site.
void CSiteManagerDlg::SetDontPublish(const wxTreeItemId& node, bool dontPublish)
{
    CSiteChange change(m_Doc, CSiteChange::SiteTree);
    ApplyDontPublish(node, dontPublish);
    change.Commit(0);
}

// Gives the node and the branch below it the same value. Flags set on single pages inside a folder
// are overwritten: clearing the folder clears them too.
void CSiteManagerDlg::ApplyDontPublish(const wxTreeItemId& node, bool dontPublish)
{
    CBriselPageItem* item = GetPageItem(node);
    if (!item)
        return;
    item->m_Page.m_bDoNotPublish = dontPublish;
    // An external file keeps its icon, and the walk ends at it.
    if (item->IsExternalFile())
        return;
    // The icon is asked for after the flag is set, so that it can reflect the new state.
    const int image = item->GetImageIndex();
    m_SiteTree->SetItemImage(node, image, wxTreeItemIcon_Normal);
    m_SiteTree->SetItemImage(node, image, wxTreeItemIcon_Selected);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_SiteTree->GetFirstChild(node, cookie); child.IsOk();
         child = m_SiteTree->GetNextChild(node, cookie))
        ApplyDontPublish(child, dontPublish);
}

// --- Commands --------------------------------------------------------------

void CSiteManagerDlg::OnPageAdd(wxCommandEvent& /*event*/)
{
    // The page commands belong to the main frame and work on its document. This handler and the
    // four after it only pass the request on, and do nothing while no site is open.
    if (CPageCommands* commands = PageCommands())
        commands->OnPageAdd();
}

void CSiteManagerDlg::OnFolderAdd(wxCommandEvent& /*event*/)
{
    if (CPageCommands* commands = PageCommands())
        commands->OnFolderAdd();
}

void CSiteManagerDlg::OnFileAdd(wxCommandEvent& /*event*/)
{
    if (CPageCommands* commands = PageCommands())
        commands->OnFileAdd();
}

void CSiteManagerDlg::OnPageClone(wxCommandEvent& /*event*/)
{
    if (CPageCommands* commands = PageCommands())
        commands->OnPageClone();
}

// Serves both the page and the folder entry of the event table; the commands object decides what
// is removed.
void CSiteManagerDlg::OnPageRemove(wxCommandEvent& /*event*/)
{
    if (CPageCommands* commands = PageCommands())
        commands->OnPageRemove();
}

void CSiteManagerDlg::OnPageRename(wxCommandEvent& /*event*/)
{
    // The plain selection is enough here, because RenameItem itself turns the root away.
    const wxTreeItemId node = m_SiteTree ? m_SiteTree->GetSelection() : wxTreeItemId();
    if (node.IsOk())
        RenameItem(node);
}

void CSiteManagerDlg::OnMoveUp(wxCommandEvent& /*event*/)
{
    MoveUp();
}

void CSiteManagerDlg::OnMoveDown(wxCommandEvent& /*event*/)
{
    MoveDown();
}

void CSiteManagerDlg::OnMoveLeft(wxCommandEvent& /*event*/)
{
    MoveLeft();
}

void CSiteManagerDlg::OnMoveRight(wxCommandEvent& /*event*/)
{
    MoveRight();
}

void CSiteManagerDlg::OnSortAlphabetically(wxCommandEvent& /*event*/)
{
    SortAlphabetically();
}

void CSiteManagerDlg::OnDontPublish(wxCommandEvent& /*event*/)
{
    const wxTreeItemId node = GetSelectedNode();
    CBriselPageItem* item = GetPageItem(node);
    // The new value is the opposite of the selected node's own flag and goes to its whole branch.
    // A folder that is not marked thus becomes marked with everything in it, whatever its pages
    // had before.
    if (item)
        SetDontPublish(node, !item->m_Page.m_bDoNotPublish);
}

void CSiteManagerDlg::OnDontIncludeInSiteMap(wxCommandEvent& /*event*/)
{
    CBriselPageItem* item = GetPageItem(GetSelectedNode());
    if (!item)
        return;
    CSiteChange change(m_Doc, CSiteChange::SiteTree);
    // Unlike the publish flag, this one stays with the selected page and is not passed to its
    // children.
    item->m_Page.m_bNotInSiteMap = !item->m_Page.m_bNotInSiteMap;
    change.Commit(0);
}

void CSiteManagerDlg::OnPopupSitemapChangeFrequency(wxCommandEvent& event)
{
    CBriselPageItem* item = GetPageItem(GetSelectedNode());
    if (!item)
        return;
    CSiteChange change(m_Doc, CSiteChange::SiteTree);
    // The page stores the row of the entry, not its label: the third entry, ID_FREQUENCY_FIRST +
    // 2, stores 2.
    item->m_Page.m_nSiteMapFrequency = event.GetId() - ID_FREQUENCY_FIRST;
    change.Commit(0);
}

void CSiteManagerDlg::OnPopupSitemapPriority(wxCommandEvent& event)
{
    CBriselPageItem* item = GetPageItem(GetSelectedNode());
    if (!item)
        return;
    CSiteChange change(m_Doc, CSiteChange::SiteTree);
    // As with the frequency, an index is stored; sitemap::PriorityText turns it into the text of
    // the priority.
    item->m_Page.m_nSiteMapPriority = event.GetId() - ID_PRIORITY_FIRST;
    change.Commit(0);
}

void CSiteManagerDlg::OnTreeItemRightClick(wxTreeEvent& event)
{
    // The event goes on to the default handling; the menu itself is shown by OnContextMenu.
    event.Skip();
}

void CSiteManagerDlg::OnKeyDown(wxTreeEvent& event)
{
    event.Skip();
}

void CSiteManagerDlg::OnBeginDrag(wxTreeEvent& event)
{
    const wxTreeItemId node = event.GetItem();
    // wxWidgets refuses a tree drag unless the handler calls Allow, so returning early keeps the
    // root from being dragged.
    if (!node.IsOk() || node == m_SiteTree->GetRootItem())
        return;
    m_DragItem = node;
    m_Dragging = true;
    m_DropTarget = wxTreeItemId();
    event.Allow();
}

void CSiteManagerDlg::OnEndDrag(wxTreeEvent& event)
{
    // An end without an accepted begin is ignored, since m_DragItem could still name the node of
    // an earlier drag.
    if (!m_Dragging)
        return;
    // Cleared before the drop is carried out, because Synchronize may open a message box, and
    // events are handled while it is open.
    m_Dragging = false;
    // A release outside the nodes gives an invalid item, which DropOnto ignores.
    m_DropTarget = event.GetItem();
    DropOnto(m_DragItem, m_DropTarget);
}

// --- Update rules ----------------------------------------------------------

void CSiteManagerDlg::OnUpdateDontPublish(wxUpdateUIEvent& event)
{
    // With no page item selected, the check mark is left as it is.
    if (CBriselPageItem* item = GetPageItem(GetSelectedNode()))
        event.Check(item->m_Page.m_bDoNotPublish);
}

void CSiteManagerDlg::OnUpdateDontIncludeInSiteMap(wxUpdateUIEvent& event)
{
    if (CBriselPageItem* item = GetPageItem(GetSelectedNode()))
        event.Check(item->m_Page.m_bNotInSiteMap);
}

void CSiteManagerDlg::OnUpdatePageRemove(wxUpdateUIEvent& event)
{
    CMainFrame* frame = GetMainFrame();
    // The commands object is asked only once a frame and a document are known to exist.
    event.Enable(frame && frame->GetDocument() && frame->GetPageCommands().CanRemove());
}

void CSiteManagerDlg::OnUpdateMoveUp(wxUpdateUIEvent& event)
{
    const wxTreeItemId node = GetSelectedNode();
    bool enable = false;
    if (node.IsOk())
    {
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = m_SiteTree->GetFirstChild(m_SiteTree->GetItemParent(node), cookie);
        // Moving up makes sense for any child but the first of its parent.
        enable = first.IsOk() && first != node;
    }
    event.Enable(enable);
}

void CSiteManagerDlg::OnUpdateMoveDown(wxUpdateUIEvent& event)
{
    const wxTreeItemId node = GetSelectedNode();
    bool enable = false;
    if (node.IsOk())
    {
        const wxTreeItemId last = m_SiteTree->GetLastChild(m_SiteTree->GetItemParent(node));
        enable = last.IsOk() && last != node;
    }
    event.Enable(enable);
}

void CSiteManagerDlg::OnUpdateMoveLeft(wxUpdateUIEvent& event)
{
    const wxTreeItemId node = GetSelectedNode();
    // Matches MoveLeft, which leaves nodes at the top level where they are.
    event.Enable(node.IsOk() && m_SiteTree->GetItemParent(node) != m_SiteTree->GetRootItem());
}

void CSiteManagerDlg::OnUpdateMoveRight(wxUpdateUIEvent& event)
{
    const wxTreeItemId node = GetSelectedNode();
    bool enable = false;
    if (node.IsOk())
    {
        const wxTreeItemId previous = m_SiteTree->GetPrevSibling(node);
        CBriselPageItem* item = GetPageItem(node);
        // A folder may go only below another folder, while a page or an external file may go below
        // whatever stands before it. MoveRight does not repeat this rule, so it rests on the
        // command being disabled here.
        enable = previous.IsOk() && item && (!item->IsFolder() || IsFolderNode(previous));
    }
    event.Enable(enable);
}

void CSiteManagerDlg::OnUpdateFolderAdd(wxUpdateUIEvent& event)
{
    wxTreeItemId node = m_SiteTree ? m_SiteTree->GetSelection() : wxTreeItemId();
    CMainFrame* frame = GetMainFrame();
    // IsFolderNode says yes for the root and for no selection, so a folder can be added at the top
    // level; a selected page or external file disables the command.
    event.Enable(frame && frame->GetDocument() && IsFolderNode(node));
}

void CSiteManagerDlg::OnUpdateSiteOpen(wxUpdateUIEvent& event)
{
    // Pages, folders and files are added to a site: none without one.
    CMainFrame* frame = GetMainFrame();
    event.Enable(frame && frame->GetDocument());
}

void CSiteManagerDlg::OnUpdatePageClone(wxUpdateUIEvent& event)
{
    // Folders and external files cannot be cloned, and neither can the root, which has no page
    // item.
    CBriselPageItem* item = GetPageItem(GetSelectedNode());
    event.Enable(item && item->IsPage());
}

void CSiteManagerDlg::OnUpdatePopupSitemapChangeFrequency(wxUpdateUIEvent& event)
{
    if (CBriselPageItem* item = GetPageItem(GetSelectedNode()))
        event.Check(item->m_Page.m_nSiteMapFrequency == event.GetId() - ID_FREQUENCY_FIRST);
}

void CSiteManagerDlg::OnUpdatePopupSitemapPriority(wxUpdateUIEvent& event)
{
    if (CBriselPageItem* item = GetPageItem(GetSelectedNode()))
        event.Check(item->m_Page.m_nSiteMapPriority == event.GetId() - ID_PRIORITY_FIRST);
}

// --- Context menu ----------------------------------------------------------

wxMenu* CSiteManagerDlg::BuildContextMenu()
{
    // Builds the menu for the kind of node selected: site, folder, external file or page. The
    // caller owns the result, and the submenus belong to the menu they are appended to. Check
    // marks and disabled entries are not set here: the update rules above supply them when the
    // menu opens.
    const wxTreeItemId node = GetSelectedNode();
    CBriselPageItem* item = GetPageItem(node);
    auto* menu = new wxMenu;
    auto addNew = [menu] {
        menu->Append(ID_PAGE_ADD, _("&New Page"), wxEmptyString);
        menu->Append(ID_PAGE_FROM_TEMPLATE, _("New Page from &Template..."), wxEmptyString);
        menu->Append(ID_FOLDER_ADD, _("New &Folder"), wxEmptyString);
        menu->AppendSeparator();
        menu->Append(ID_FILE_ADD, _("Insert External File..."), wxEmptyString);
        menu->AppendSeparator();
    };
    auto addMoves = [menu] {
        menu->Append(ID_MOVE_UP, _("Move Up"), wxEmptyString);
        menu->Append(ID_MOVE_DOWN, _("Move Down"), wxEmptyString);
        menu->Append(ID_MOVE_LEFT, _("Move Left"), wxEmptyString);
        menu->Append(ID_MOVE_RIGHT, _("Move Right"), wxEmptyString);
        menu->AppendSeparator();
    };
    if (!item)
    {
        addNew();
        menu->Append(ID_SORT, _("&Sort Alphabetically"), wxEmptyString);
        menu->AppendSeparator();
        // This command has no entry in the panel's event table, so it travels on to the parent
        // windows.
        menu->Append(ID_SITE_MAP, _("&Site Map..."), wxEmptyString);
    }
    else if (item->IsFolder())
    {
        addNew();
        menu->Append(ID_FOLDER_DELETE, _("&Delete Folder"), wxEmptyString);
        menu->Append(ID_FOLDER_RENAME, _("Re&name Folder"), wxEmptyString);
        menu->AppendSeparator();
        addMoves();
        menu->Append(ID_SORT, _("&Sort Alphabetically"), wxEmptyString);
        menu->AppendSeparator();
        menu->AppendCheckItem(ID_DONT_PUBLISH, _("Don't Publish"), wxEmptyString);
    }
    else if (item->IsExternalFile())
    {
        menu->Append(ID_PAGE_REMOVE, _("&Delete File"), wxEmptyString);
        menu->AppendSeparator();
        addMoves();
        menu->AppendCheckItem(ID_DONT_PUBLISH, _("Don't Publish this File"), wxEmptyString);
    }
    else
    {
        addNew();
        menu->Append(ID_PAGE_CLONE, _("&Clone Page"), wxEmptyString);
        menu->Append(ID_PAGE_REMOVE, _("&Delete Page"), wxEmptyString);
        menu->Append(ID_PAGE_RENAME, _("Re&name Page"), wxEmptyString);
        menu->AppendSeparator();
        addMoves();
        menu->Append(ID_SORT, _("&Sort Alphabetically"), wxEmptyString);
        menu->AppendSeparator();
        auto* frequency = new wxMenu;
        // The ids are counted up from FIRST in the order of the labels, which is what the handlers
        // reverse when they subtract FIRST.
        for (int i = 0; i < sitemap::kFrequencyCount; ++i)
            frequency->AppendCheckItem(ID_FREQUENCY_FIRST + i, wxGetTranslation(sitemap::FrequencyLabel(i)),
                                       wxEmptyString);
        auto* priority = new wxMenu;
        for (int i = 0; i < sitemap::kPriorityCount; ++i)
            priority->AppendCheckItem(ID_PRIORITY_FIRST + i, sitemap::PriorityText(i), wxEmptyString);
        auto* siteMap = new wxMenu;
        siteMap->AppendSubMenu(frequency, _("Change frequency"));
        siteMap->AppendSubMenu(priority, _("Priority"));
        menu->AppendSubMenu(siteMap, _("Site Map"));
        menu->AppendSeparator();
        menu->AppendCheckItem(ID_DONT_PUBLISH, _("Don't Publish this Page"), wxEmptyString);
        menu->AppendCheckItem(ID_DONT_INCLUDE, _("Don't Include this Page in the Site Map"), wxEmptyString);
    }
    return menu;
}

void CSiteManagerDlg::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint position = event.GetPosition();
    // A menu called up by the keyboard comes without a position and is shown at the middle of the
    // panel: (200, 300) for a panel of 400 by 600. A mouse position arrives in screen coordinates
    // and must be converted for PopupMenu.
    if (position == wxDefaultPosition)
    {
        const wxSize size = GetSize();
        position = wxPoint(size.x / 2, size.y / 2);
    }
    else
        position = ScreenToClient(position);
    // PopupMenu does not take over the menu and returns when it closes; the pointer then deletes
    // it together with its submenus.
    std::unique_ptr<wxMenu> menu(BuildContextMenu());
    PopupMenu(menu.get(), position);
}
