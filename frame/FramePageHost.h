// What the site manager's page commands ask of the main window: its
// document, tree and shown page, page switching, and the questions and
// choosers, shown through ShowModalDialog.
#pragma once

#include "frame/PageCommands.h"

class CMainFrame;

class CFramePageHost : public CPageCommandHost
{
public:
    explicit CFramePageHost(CMainFrame& frame) : m_frame(frame) {}

    CBriselDoc* GetDocument() override;
    wxTreeCtrl* GetSiteTree() override;
    CBriselPageItem* GetCurrentPage() override;
    void OpenPage(CBriselPageItem* item, bool force) override;
    void ClearSelection() override;
    void RefreshObjectManager() override;
    bool SiteManagerHasFocus() override;
    // Asks for the new name in a text prompt. The name becomes a plain file
    // name (it names the published file); an empty or taken name is refused
    // with a message and nothing changes.
    void RenameItem(const wxTreeItemId& item) override;
    void EditPageHtml(CBriselPageItem* item) override;
    bool AskYesNo(const wxString& message, const wxString& title) override;
    wxArrayString ChooseFiles(const wxString& message, const wxString& wildcard) override;
    void ShowError(const wxString& message) override;

private:
    CMainFrame& m_frame;
};
