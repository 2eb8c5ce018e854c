// The site manager's page commands: new page, clone, remove, rename, page
// HTML, new folder and external files, the opening of a page when its tree
// item is selected, and the tree queries. The site-manager tree mirrors the
// document's site tree: one root for the site, every other item carrying a
// CBriselTreeItemData that points to its page item; items are added and
// removed in step with the document.
//
// The main window supplies what lies outside the document and the tree
// through CPageCommandHost, so its handlers are one-line calls.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include <vector>

class CBriselDoc;
class CBriselPageItem;
class wxTreeCtrl;
class wxWindow;

class CPageCommandHost
{
public:
    virtual ~CPageCommandHost() = default;
    // The open project, or null.
    virtual CBriselDoc* GetDocument() = 0;
    // The site manager's tree, or null.
    virtual wxTreeCtrl* GetSiteTree() = 0;
    // The page shown on the canvas, or null.
    virtual CBriselPageItem* GetCurrentPage() = 0;
    // Shows item's page on the canvas (null: no page); force opens it again
    // even when it is the page shown. Lets go of the inspector's object and
    // rebuilds the breakpoint entries.
    virtual void OpenPage(CBriselPageItem* item, bool force) = 0;
    // Empties the canvas's selection.
    virtual void ClearSelection() = 0;
    virtual void RefreshObjectManager() = 0;
    // Whether the site manager (or its tree) has the keyboard focus.
    virtual bool SiteManagerHasFocus() = 0;
    // Asks for a new name of item and applies it.
    virtual void RenameItem(const wxTreeItemId& item) = 0;
    // The page HTML dialog of item's page.
    virtual void EditPageHtml(CBriselPageItem* item) = 0;
    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(const wxString& message, const wxString& title) = 0;
    // The files to add, chosen by the user; empty when cancelled.
    virtual wxArrayString ChooseFiles(const wxString& message, const wxString& wildcard) = 0;
    // Shows a failure.
    virtual void ShowError(const wxString& message) = 0;
};

class CPageCommands
{
public:
    explicit CPageCommands(CPageCommandHost& host) : m_host(host) {}

    // ---- Tree queries -------------------------------------------------------
    CBriselPageItem* GetPageItem(const wxTreeItemId& id);
    // True for an invalid id, the root and a folder's item.
    bool IsFolder(const wxTreeItemId& id);
    // True for an invalid id, the root and an external file's item.
    bool IsExternalFile(const wxTreeItemId& id);
    // The tree's selection; invalid when nothing or the root is selected or
    // no project is open.
    wxTreeItemId GetSelectedPage();
    // The first item in pre-order whose page id is pageId (-1: an item
    // without data, the root).
    wxTreeItemId FindItem(int pageId);
    bool CanRemove();
    // Selects the tree item of the page shown and refreshes the object manager.
    void SelectActivePageInSiteManager();
    // Appends every page of the site (not folders or external files; pages
    // below them included), each before its sub pages.
    void GetAllPages(std::vector<CBriselPageItem*>& pages);

    // ---- Commands -----------------------------------------------------------
    void OnSiteManagerChanged();
    void OnPageAdd();
    void OnPageClone();
    void OnPageRemove();
    void OnPageRename();
    void OnPageHtml();
    void OnFolderAdd();
    void OnFileAdd();

private:
    wxTreeItemId AppendTreeItem(const wxTreeItemId& parent, CBriselPageItem* item, const wxString& text);
    void BuildPageList(CBriselPageItem* item, std::vector<CBriselPageItem*>& pages);

    CPageCommandHost& m_host;
};
