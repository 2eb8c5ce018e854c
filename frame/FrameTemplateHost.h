// What the template and import commands ask of the main window: the
// template chooser, the page-from-template dialog, the save-as-template
// dialog and the HTML importer. Tests may put their own chooser or importer
// in place of the real ones.
#pragma once

#include "frame/TemplateCommands.h"

#include <functional>
#include <memory>

class CMainFrame;

class CFrameTemplateHost : public CTemplateCommandHost
{
public:
    explicit CFrameTemplateHost(CMainFrame& frame) : m_frame(frame) {}

    std::function<wxString()> m_chooseSiteTemplate;
    std::function<wxString(int& pageId)> m_choosePageTemplate;
    CHtmlImporter* m_pImporter = nullptr; // not owned; the real importer when null

    CBriselDoc* GetDocument() override;
    wxString ChooseSiteTemplate() override;
    wxString ChoosePageTemplate(int& pageId) override;
    wxString ChooseProjectFile(const wxString& proposed, bool& confirmed) override;
    bool ConfirmOverwrite(const wxString& path) override;
    CBriselDoc* CreateNewDocument(const wxString& path) override;
    void ShowNewPage(CBriselPageItem* item) override;
    void PutObjectsInContainers(CBriselPageItem* item) override;
    void ShowError(const wxString& message) override;
    void ShowNotice(const wxString& message) override;
    wxString ChooseImportFile() override;
    wxString AskImportAddress(const wxString& proposed) override;
    CHtmlImporter* GetImporter() override;
    void WaitWhile(const std::function<bool()>& running) override;
    bool ConfirmServerSnippets(const wxString& list) override;
    // The "Save as Template" dialog: the category ("" for the top folder)
    // and the name; false when cancelled.
    bool ChooseTemplateName(wxString& category, wxString& name);

private:
    CMainFrame& m_frame;
    std::unique_ptr<CHtmlImporter> m_pOwnImporter;
};
