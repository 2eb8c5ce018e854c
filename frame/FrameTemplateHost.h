// What the template and import commands ask of the main window. The
// template gallery and the HTML importer belong to subsystems that register
// themselves here when they exist; until then the choosers answer "" (the
// command does nothing) and the commands' items stay disabled.
#pragma once

#include "frame/TemplateCommands.h"

#include <functional>

class CMainFrame;

class CFrameTemplateHost : public CTemplateCommandHost
{
public:
    explicit CFrameTemplateHost(CMainFrame& frame) : m_frame(frame) {}

    std::function<wxString()> m_chooseSiteTemplate;
    std::function<wxString(int& pageId)> m_choosePageTemplate;
    CHtmlImporter* m_pImporter = nullptr; // not owned

    CBriselDoc* GetDocument() override;
    wxString ChooseSiteTemplate() override;
    wxString ChoosePageTemplate(int& pageId) override;
    wxString ChooseProjectFile(const wxString& proposed, bool& confirmed) override;
    bool ConfirmOverwrite(const wxString& path) override;
    CBriselDoc* CreateNewDocument(const wxString& path) override;
    void ShowNewPage(CBriselPageItem* item) override;
    void ShowError(const wxString& message) override;
    wxString ChooseImportFile() override;
    wxString AskImportAddress(const wxString& proposed) override;
    CHtmlImporter* GetImporter() override { return m_pImporter; }

private:
    CMainFrame& m_frame;
};
