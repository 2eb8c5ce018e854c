/*
 * Carries out the site manager's commands by keeping two structures in step: the document's page
 * items and the tree nodes that point to them. An adding command asks the document for a new item,
 * looks it up by the returned id and appends a node below the parent's node. Removal frees the
 * canvas first, then deletes the document's item, then the node. The class keeps nothing but the
 * host reference, so tree, document and current page are asked for anew on each call. Clone,
 * remove, rename and page HTML fall back to the page on the canvas when the tree gives no item.
 */
#include "frame/PageCommands.h"

#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"
#include "model/SiteChange.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/treectrl.h>
#include <wx/translation.h>

#include <set>
#include <vector>

namespace
{
// The first page in depth-first order, an item before its children, that is
// neither a folder nor an external file; null when the site has none.
CBriselPageItem* FindFirstPage(const std::vector<CBriselPageItem*>& items)
{
    // A page wins over its own children, and an earlier folder's contents win over a later page:
    // for a folder holding P1, followed by a page P2, the result is P1.
    for (CBriselPageItem* item : items)
    {
        if (!item)
            continue;
        if (item->IsPage())
            return item;
        if (CBriselPageItem* below = FindFirstPage(item->m_arrChildren))
            return below;
    }
    return nullptr;
}

// Gathers item and everything below it. The set also marks what was visited: an item met a second
// time is not entered again, so the recursion ends even if the items form a loop.
void CollectItems(CBriselPageItem* item, std::set<CBriselPageItem*>& items)
{
    if (!item || !items.insert(item).second)
        return;
    for (CBriselPageItem* child : item->m_arrChildren)
        CollectItems(child, items);
}

// The pages, of those that stay, whose master page is among the items that
// go (the item and everything below it), in the site's order.
wxArrayString PagesUsingAsMaster(CBriselDoc& doc, CBriselPageItem* item)
{
    std::set<CBriselPageItem*> going;
    CollectItems(item, going);
    std::vector<CBriselPageItem*> pages;
    doc.GetAllPages(pages);
    wxArrayString names;
    for (CBriselPageItem* page : pages)
    {
        // A page that goes together with its master loses nothing the user has to be told about.
        if (!page || going.count(page))
            continue;
        wxString error;
        // CollectItems never puts null into the set, so a null master page matches nothing here.
        if (going.count(doc.GetMasterPageItem(page, error)))
            names.Add(page->m_strName);
    }
    return names;
}
} // namespace

CBriselPageItem* CPageCommands::GetPageItem(const wxTreeItemId& id)
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree || !id.IsOk())
        return nullptr;
    // A node without data, such as the root, gives null here, which callers read as "top level of
    // the site" when they look for a parent.
    auto* data = dynamic_cast<CBriselTreeItemData*>(tree->GetItemData(id));
    return data ? data->m_pPageItem : nullptr;
}

bool CPageCommands::IsFolder(const wxTreeItemId& id)
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!id.IsOk() || !tree || id == tree->GetRootItem())
        return true;
    CBriselPageItem* item = GetPageItem(id);
    return item && item->IsFolder();
}

// The root answers true here and in IsFolder as well, so a true result does not promise that
// GetPageItem returns an item.
bool CPageCommands::IsExternalFile(const wxTreeItemId& id)
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!id.IsOk() || !tree || id == tree->GetRootItem())
        return true;
    CBriselPageItem* item = GetPageItem(id);
    return item && item->IsExternalFile();
}

wxTreeItemId CPageCommands::GetSelectedPage()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree || !m_host.GetDocument())
        return wxTreeItemId();
    const wxTreeItemId selected = tree->GetSelection();
    if (!selected.IsOk() || selected == tree->GetRootItem())
        return wxTreeItemId();
    return selected;
}

wxTreeItemId CPageCommands::FindItem(int pageId)
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return wxTreeItemId();
    // Pre-order walk from the root, without recursion.
    wxTreeItemId item = tree->GetRootItem();
    // Each round tests one node, then finds the next: its first child, else the next sibling of
    // the node or of its nearest ancestor that has one. With A holding A1 and followed by B, the
    // order is root, A, A1, B; after A1 the inner loop climbs to A and takes its sibling. Climbing
    // past the root makes item invalid, which ends both loops.
    while (item.IsOk())
    {
        CBriselPageItem* page = GetPageItem(item);
        if ((page ? page->m_nPageID : -1) == pageId)
            return item;
        wxTreeItemIdValue cookie;
        wxTreeItemId next = tree->GetFirstChild(item, cookie);
        while (!next.IsOk() && item.IsOk())
        {
            next = tree->GetNextSibling(item);
            if (!next.IsOk())
                item = tree->GetItemParent(item);
        }
        item = next;
    }
    return wxTreeItemId();
}

bool CPageCommands::CanRemove()
{
    const wxTreeItemId item = GetSelectedPage();
    if (!item.IsOk())
        return false;
    wxTreeCtrl* tree = m_host.GetSiteTree();
    // An item below the top level can go at any time, since its top-level ancestor remains.
    if (tree->GetItemParent(item) != tree->GetRootItem())
        return true;
    CBriselDoc* doc = m_host.GetDocument();
    // Counts top-level items of any kind, not pages. In a site whose single top-level item is a
    // folder with three pages, each page can be removed but the folder cannot.
    return !doc || doc->m_arrPageItems.size() > 1;
}

void CPageCommands::SelectActivePageInSiteManager()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    CBriselPageItem* current = m_host.GetCurrentPage();
    if (tree && current)
    {
        const wxTreeItemId item = FindItem(current->m_nPageID);
        // Selecting a node can raise the tree's selection event, which leads to
        // OnSiteManagerChanged; a node that is already selected is therefore left alone.
        if (item.IsOk() && tree->GetSelection() != item)
            tree->SelectItem(item);
    }
    m_host.RefreshObjectManager();
}

// Adds the pages below item to pages without emptying it first; a null item stands for the top
// level of the site.
void CPageCommands::BuildPageList(CBriselPageItem* item, std::vector<CBriselPageItem*>& pages)
{
    CBriselDoc* doc = m_host.GetDocument();
    if (!doc)
        return;
    for (CBriselPageItem* child : item ? item->m_arrChildren : doc->m_arrPageItems)
    {
        // The check also keeps the recursion finite: a null child passed on would mean the top
        // level and start the whole walk again.
        if (!child)
            continue;
        if (child->IsPage())
            pages.push_back(child);
        // Runs for folders and external files too, so pages below them are found although they
        // themselves are not listed.
        BuildPageList(child, pages);
    }
}

void CPageCommands::GetAllPages(std::vector<CBriselPageItem*>& pages)
{
    BuildPageList(nullptr, pages);
}

// Callers must have checked tree and item, as both are used without a test. The tree control owns
// the new data object and deletes it with the node; the page item it points to is not the tree's
// to delete.
wxTreeItemId CPageCommands::AppendTreeItem(const wxTreeItemId& parent, CBriselPageItem* item, const wxString& text)
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    const int image = item->GetImageIndex();
    return tree->AppendItem(parent, text, image, image, new CBriselTreeItemData(item));
}

void CPageCommands::OnSiteManagerChanged()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return;
    // The tree's selection, whatever item the event named.
    CBriselPageItem* item = GetPageItem(tree->GetSelection());
    // Selecting the root, a folder or an external file leaves the canvas as it is.
    if (!item || !item->IsPage())
        return;
    // Not forced, so selecting the node of the page already shown does not open it again. The add
    // and clone commands count on this when they select their new node after opening its page.
    m_host.OpenPage(item, false);
}

void CPageCommands::OnPageAdd()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return;
    wxTreeItemId target = tree->GetSelection();
    if (!target.IsOk() || IsExternalFile(target))
        target = tree->GetRootItem();
    if (!target.IsOk())
        return;
    // A new page goes beside the selected page, into a selected folder.
    if (target != tree->GetRootItem() && !IsFolder(target))
        target = tree->GetItemParent(target);
    if (!target.IsOk())
        return;
    // Null when target is the root; the parent id passed to the document is then -1, the top
    // level.
    CBriselPageItem* parent = GetPageItem(target);
    CBriselDoc* doc = m_host.GetDocument();
    if (!doc)
        return;
    wxString name;
    const int id = doc->AddPage(name, parent ? parent->m_nPageID : -1);
    // A negative id means that no page was added. Stopping here keeps the tree free of a node
    // without an item.
    CBriselPageItem* item = id < 0 ? nullptr : doc->FindPageID(id);
    if (!item)
        return;
    const wxTreeItemId node = AppendTreeItem(target, item, item->m_strName);
    m_host.OpenPage(item, false);
    tree->SelectItem(node);
}

// Copies the page alone: items below the source are not cloned, and the copy becomes the last node
// under the source's parent.
void CPageCommands::OnPageClone()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    CBriselDoc* doc = m_host.GetDocument();
    if (!tree || !doc)
        return;
    wxTreeItemId source = GetSelectedPage();
    if (!source.IsOk())
    {
        SelectActivePageInSiteManager();
        source = GetSelectedPage();
        if (!source.IsOk())
            return;
    }
    const wxTreeItemId parentNode = tree->GetItemParent(source);
    CBriselPageItem* sourceItem = GetPageItem(source);
    if (!sourceItem || !sourceItem->IsPage())
        return;
    CBriselPageItem* parent = GetPageItem(parentNode);
    CSiteChange change(doc, CSiteChange::SiteTree);
    wxString name;
    const int id = doc->AddPage(name, parent ? parent->m_nPageID : -1);
    CBriselPageItem* item = id < 0 ? nullptr : doc->FindPageID(id);
    if (!item)
        return;
    // These pointers tie the page to its document and item. They are set before the copy and again
    // after it, so that the clone refers to its own item whatever the assignment did to them.
    item->m_Page.m_pDoc = doc;
    item->m_Page.m_pPageItem = item;
    // The copy is made from the default layout; the source goes back to the
    // layout it showed.
    const int breakpoint = sourceItem->m_Page.m_nCurrentBreakpoint;
    sourceItem->m_Page.SelectBreakpoint(-1);
    item->m_Page = sourceItem->m_Page;
    sourceItem->m_Page.SelectBreakpoint(breakpoint);
    // The copy keeps its own name.
    item->m_Page.m_strName = item->m_strName;
    item->m_Page.m_pDoc = doc;
    item->m_Page.m_pPageItem = item;
    change.Commit(0);
    const wxTreeItemId node = AppendTreeItem(parentNode, item, item->m_strName);
    m_host.OpenPage(item, false);
    tree->SelectItem(node);
}

// Works in a fixed order: ask, free the canvas, delete from the document, show another page,
// delete the node. Until the user answers Yes, the document is not touched.
void CPageCommands::OnPageRemove()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return;
    wxTreeItemId node = GetSelectedPage();
    if (!node.IsOk())
    {
        SelectActivePageInSiteManager();
        node = GetSelectedPage();
    }
    CBriselDoc* doc = m_host.GetDocument();
    CBriselPageItem* item = GetPageItem(node);
    // CanRemove reads the tree's selection itself, so it has to come after the fallback above,
    // which may have just changed that selection.
    if (!CanRemove() || !node.IsOk() || !doc || !item)
        return;
    wxString question;
    if (item->IsFolder())
        question = _("Are you sure you want to remove the folder '%s'?\nWarning: this cannot be undone!");
    else if (item->IsExternalFile())
        question = _("Are you sure you want to remove the file '%s'?\nWarning: this cannot be undone!");
    else
        question = _("Are you sure you want to remove the page '%s'?\nWarning: this cannot be undone!");
    // The name is put in by replacement, not as a format string, so a percent sign in it stays
    // plain text.
    question.Replace("%s", item->m_strName);
    // Pages that show another page's objects around their own lose them
    // with it: the question names them.
    const wxArrayString users = PagesUsingAsMaster(*doc, item);
    if (!users.empty())
    {
        // A long list is cut short, so that the question fits the screen.
        const size_t shown = users.size() > 12 ? 10 : users.size();
        wxString names;
        for (size_t i = 0; i < shown; ++i)
            names += (names.empty() ? wxString() : wxString(", ")) + "'" + users[i] + "'";
        if (shown < users.size())
            names += wxString::Format(_(" and %d more"), static_cast<int>(users.size() - shown));
        // The full number of pages, not the number of names shown; it also picks the singular or
        // plural text.
        const int count = static_cast<int>(users.size());
        question += "\n\n";
        if (item->IsFolder())
            question += wxString::Format(wxPLURAL("%d page uses a page of this folder as its master page and will "
                                                  "be published without it: %s.",
                                                  "%d pages use a page of this folder as their master page and will "
                                                  "be published without it: %s.",
                                                  count),
                                         count, names);
        else
            question += wxString::Format(wxPLURAL("%d page uses this page as its master page and will be published "
                                                  "without it: %s.",
                                                  "%d pages use this page as their master page and will be published "
                                                  "without it: %s.",
                                                  count),
                                         count, names);
    }
    if (!m_host.AskYesNo(question, _("Remove Item")))
        return;
    m_host.ClearSelection();
    // The shown page may be the removed item or below it: the canvas lets
    // go of it before the item is deleted.
    CBriselPageItem* current = m_host.GetCurrentPage();
    bool currentGoes = current == item;
    // Climbs from the shown page towards the top until it meets item. It ends at a null parent,
    // and the test for an item that is its own parent prevents an endless loop.
    for (CBriselPageItem* below = current; below && !currentGoes;)
    {
        CBriselPageItem* parent = doc->GetParentItem(below);
        if (parent == below)
            break;
        below = parent;
        currentGoes = below == item;
    }
    if (currentGoes)
        m_host.OpenPage(nullptr, true);
    // Taken before the deletion, because item must not be read once DeletePage has succeeded.
    const int pageId = item->m_nPageID;
    if (!doc->DeletePage(pageId, nullptr, true))
        return;
    // The site's first page is shown through the full opening, so the
    // inspector, the canvas size and the breakpoint entries follow it; with
    // no page left nothing is shown.
    m_host.OpenPage(FindFirstPage(doc->m_arrPageItems), true);
    // Takes the nodes below it along, as the question covered the item with all it contains.
    tree->Delete(node);
    m_host.RefreshObjectManager();
}

void CPageCommands::OnPageRename()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return;
    wxTreeItemId item;
    // The tree's selection counts only while the site manager has the focus; otherwise the command
    // means the page on the canvas, even if another node is selected.
    if (m_host.SiteManagerHasFocus())
        item = tree->GetSelection();
    if (!item.IsOk())
    {
        CBriselPageItem* current = m_host.GetCurrentPage();
        if (current)
            item = FindItem(current->m_nPageID);
    }
    m_host.RenameItem(item);
}

void CPageCommands::OnPageHtml()
{
    CBriselPageItem* item = GetPageItem(GetSelectedPage());
    if (!item)
        item = m_host.GetCurrentPage();
    // A folder has no page to edit. An external file passes this test.
    if (!item || item->IsFolder())
        return;
    item->m_Page.m_pDoc = m_host.GetDocument();
    m_host.EditPageHtml(item);
}

void CPageCommands::OnFolderAdd()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return;
    wxTreeItemId target = tree->GetSelection();
    if (!target.IsOk())
        target = tree->GetRootItem();
    // Unlike OnPageAdd, this does not move to the parent: with a page or an external file
    // selected, nothing happens. The root counts as a folder.
    if (!target.IsOk() || !IsFolder(target))
        return;
    CBriselPageItem* parent = GetPageItem(target);
    CBriselDoc* doc = m_host.GetDocument();
    if (!doc)
        return;
    wxString name;
    const int id = doc->AddFolder(name, parent ? parent->m_nPageID : -1);
    CBriselPageItem* item = id < 0 ? nullptr : doc->FindPageID(id);
    if (!item)
        return;
    // Selecting a folder's node opens nothing, so the canvas keeps its page.
    tree->SelectItem(AppendTreeItem(target, item, item->m_strName));
}

void CPageCommands::OnFileAdd()
{
    wxTreeCtrl* tree = m_host.GetSiteTree();
    if (!tree)
        return;
    const wxArrayString paths =
        m_host.ChooseFiles(_("Select one or more files"), _("HTML files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*"));
    if (paths.empty())
        return;
    // A selected external file sends the new files to the top level, not beside it. A selected
    // page or folder becomes their parent.
    wxTreeItemId target = tree->GetSelection();
    if (!target.IsOk() || IsExternalFile(target))
        target = tree->GetRootItem();
    if (!target.IsOk())
        return;
    CBriselPageItem* parent = GetPageItem(target);
    CBriselDoc* doc = m_host.GetDocument();
    if (!doc)
        return;
    const wxString assets = doc->GetAssetFolder();
    wxArrayString refused;
    for (const wxString& chosen : paths)
    {
        // A working copy, passed on to the calls below, so that a path changed while copying is
        // the one AddFile receives.
        wxString path = chosen;
        wxString error;
        // A folder, a pipe or a device is no file of the site.
        if (!IsCopyableFile(path, &error))
        {
            refused.Add(error);
            continue;
        }
        // Without a usable asset folder the file is not copied and is added under the path the
        // user chose.
        if (!assets.empty() && MakeSureDirectoryPathExists(assets))
            doc->CopyAndUpdateImageFile(assets, path);
        const int id = doc->AddFile(path, parent ? parent->m_nPageID : -1);
        if (CBriselPageItem* item = id < 0 ? nullptr : doc->FindPageID(id))
            AppendTreeItem(target, item, item->GetDisplayName());
    }
    if (!refused.empty())
        m_host.ShowError(wxJoin(refused, '\n'));
}
