// New web site or new page from a template, and a new page from imported
// HTML. The template choosers and the importer are services of their own
// subsystem; the main window supplies them and the tree through
// CTemplateCommandHost. Until a chooser or the importer is registered the
// commands are unavailable (see CCommandAvailability).
#pragma once

#include "html/HtmlImporter.h"

#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

class CTemplateCommandHost
{
public:
    virtual ~CTemplateCommandHost() = default;
    virtual CBriselDoc* GetDocument() = 0;
    // The template gallery: the chosen template's path ("" when cancelled);
    // for a page also the page id inside the template.
    virtual wxString ChooseSiteTemplate() = 0;
    virtual wxString ChoosePageTemplate(int& pageId) = 0;
    // The save dialog for the new project ("" when cancelled); confirmed
    // tells whether the dialog itself asked before overwriting that path.
    virtual wxString ChooseProjectFile(const wxString& proposed, bool& confirmed) = 0;
    // Asks before an existing file is replaced; true for Yes.
    virtual bool ConfirmOverwrite(const wxString& path) = 0;
    // Replaces the open project with a new document for path (the document
    // manager asks to save the old one); null when the user cancelled.
    virtual CBriselDoc* CreateNewDocument(const wxString& path) = 0;
    // Adds the item's tree node under the root, opens the page and selects
    // its node.
    virtual void ShowNewPage(CBriselPageItem* item) = 0;
    // The page taken from a template, now shown: each of its objects joins
    // the container it lies in, or leaves the one it no longer lies in, as
    // after a drop, and the page is fitted to its objects.
    virtual void PutObjectsInContainers(CBriselPageItem* item) = 0;
    virtual void ShowError(const wxString& message) = 0;
    // Tells the user something done on their behalf.
    virtual void ShowNotice(const wxString& message) = 0;
    // The file or address to import ("" when cancelled).
    virtual wxString ChooseImportFile() = 0;
    virtual wxString AskImportAddress(const wxString& proposed) = 0;
    virtual CHtmlImporter* GetImporter() = 0;
    // Waits while running() holds, the window painting but taking no input.
    virtual void WaitWhile(const std::function<bool()>& running);
    // A template that did not come with the program brings HTML snippets of
    // code that runs on the web server: list names them with their code.
    // True when the user keeps them; false leaves them out of the site.
    virtual bool ConfirmServerSnippets(const wxString& list) = 0;
};

class CTemplateCommands
{
public:
    // Whether the template at path is one the program ships: a file of the
    // user's template folder whose bytes are those of the shipped template
    // of the same name, or a file of the shipped folder itself.
    static bool IsShippedTemplate(const wxString& path);
    // The HTML snippets of item's page (and with recurse the pages below
    // it) whose code runs on the web server: placed at the start of the
    // page, or holding "<?".
    static std::vector<CBriselObject*> ServerSnippets(CBriselPageItem* item, bool recurse);

    explicit CTemplateCommands(CTemplateCommandHost& host) : m_host(host) {}

    // ".brs" is added before the question whether to replace a file.
    void OnFileNewFromTemplate();
    // The new page always goes to the end of the top level. Its name is the
    // template page's, made usable as a file name, or the project's next
    // default name when that is taken.
    void OnPageFromTemplate();
    void OnImportHtml(bool shiftDown);
    void OnImportPage();
    // Imports source into a new page at the end of the top level, opened
    // afterwards whatever the result; false when the import failed.
    bool ImportHtml(const wxString& source, bool local);

    // The web address the import prompt proposes.
    static const char* const ImportAddress;

private:
    CTemplateCommandHost& m_host;
};
