// The application object: starts the program (settings, libraries,
// language, document manager, the main window with a new project), ends it
// (recent projects saved) and turns SIGTERM and SIGINT into closing the main
// window. It fills CBriselApp's services, which the engine also uses without
// it. Nothing it does at start-up opens a modal box: diagnostics go to the
// log (stderr), what the user must know goes to a notice bar (CNoticeBar) in the
// main window.
#pragma once

#include <wx/app.h>

#include <functional>

class wxDocManager;
class wxFrame;

class CBriselApplication : public wxApp
{
public:
    // Creates the main window for the document manager; the window is shown
    // by start-up. main() installs the one that builds CMainFrame.
    using MainWindowFactory = std::function<wxFrame*(wxDocManager*)>;
    static void SetMainWindowFactory(MainWindowFactory factory);

    bool OnInit() override;
    int OnExit() override;

    wxDocManager* GetDocManager() const { return m_pDocManager; }

    // Shows text to the user in the main window's notice bar (created in
    // the window when it has none), without stopping anything; logged too.
    static void ShowNotice(const wxString& text);
    // The program's answer to a failed internal check of the toolkit or its
    // own: a line in the log (stderr), never a dialog that stops the user.
    static void LogAssertFailure(const wxString& file, int line, const wxString& func, const wxString& cond,
                                 const wxString& msg);

    // Whether fontconfig gives Arial, or a face with Arial's metrics, for
    // "Arial"; the family it gives in matched.
    static bool HasArialFont(wxString* matched = nullptr);

private:
    wxDocManager* m_pDocManager = nullptr;
};
