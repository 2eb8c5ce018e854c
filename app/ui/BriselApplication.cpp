#include "app/ui/BriselApplication.h"

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/ConfigStore.h"
#include "app/ui/NoticeBar.h"
#include "core/ToolkitLayout.h"
#include "app/ScreenScale.h"
#include "core/AtomicFileWriter.h"
#include "core/DrawableFontMap.h"
#include "core/FileHelpers.h"
#include "core/Resources.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/ProjectDocTemplate.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>
#include <wx/filesys.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtexthtml.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "core/BrowserFaces.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace
{
CBriselApplication::MainWindowFactory& Factory()
{
    static CBriselApplication::MainWindowFactory factory;
    return factory;
}

// The view of a project until the canvas's view class is registered: it
// keeps the document open and draws nothing.
class CStartView : public wxView
{
public:
    void OnDraw(wxDC*) override {}

private:
    wxDECLARE_DYNAMIC_CLASS(CStartView);
};
wxIMPLEMENT_DYNAMIC_CLASS(CStartView, wxView);

// The window shown when no main-window factory is installed: the pages of
// the project and the info bar.
class CStartFrame : public wxDocParentFrame
{
public:
    CStartFrame(wxDocManager* manager)
        : wxDocParentFrame(manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(800, 600))
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new CNoticeBar(this), 0, wxEXPAND);
        m_pPages = new wxStaticText(this, wxID_ANY, wxEmptyString);
        sizer->Add(m_pPages, 1, wxEXPAND | wxALL, 5);
        SetSizer(sizer);
        Bind(wxEVT_IDLE, &CStartFrame::OnIdle, this);
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        wxString names;
        if (wxDocument* document = GetDocumentManager()->GetCurrentDocument())
        {
            if (auto* doc = wxDynamicCast(document, CBriselDoc))
            {
                for (CBriselPageItem* item : doc->m_arrPageItems)
                    names << item->m_strName << "\n";
            }
        }
        if (names != m_pPages->GetLabel())
            m_pPages->SetLabel(names);
    }

    wxStaticText* m_pPages;
};

volatile std::sig_atomic_t s_terminateRequested = 0;

void OnTerminateSignal(int)
{
    s_terminateRequested = 1;
}

// Looks for a SIGTERM or SIGINT four times a second: a signal does not wake
// the toolkit's event loop by itself. The main window is closed like with
// its close box, so it may still ask to save.
class CSignalWatch : public wxTimer
{
public:
    void Notify() override
    {
        if (!s_terminateRequested)
            return;
        s_terminateRequested = 0;
        if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
            top->Close();
        else if (wxTheApp)
            wxTheApp->ExitMainLoop();
    }
};
CSignalWatch* s_signalWatch = nullptr;

CNoticeBar* FindInfoBar(wxWindow* window);

// For the tests that start the program as a user would: once the event loop
// runs, what is on the screen is written to the file the environment names.
void WriteStartupReport(const wxString& path, wxDocManager* manager)
{
    wxString report;
    for (wxWindow* window : wxTopLevelWindows)
        report << "window\t" << window->GetClassInfo()->GetClassName() << "\t" << window->GetLabel() << "\t"
               << (window->IsShown() ? "shown" : "hidden") << "\n";
    if (auto* doc = wxDynamicCast(manager ? manager->GetCurrentDocument() : nullptr, CBriselDoc))
    {
        for (CBriselPageItem* item : doc->m_arrPageItems)
            report << "page\t" << item->m_strName << "\n";
    }
    if (wxWindow* top = wxTheApp->GetTopWindow())
    {
        if (CNoticeBar* bar = FindInfoBar(top))
        {
            if (bar->IsShown())
            {
                wxString text = bar->GetMessage();
                text.Replace("\n", " ");
                report << "notice\t" << text << "\n";
            }
        }
        // The recent projects as the File menu lists them.
        if (auto* frame = wxDynamicCast(top, wxFrame); frame && frame->GetMenuBar())
        {
            for (int id = wxID_FILE1; id <= wxID_FILE9; ++id)
                if (wxMenuItem* item = frame->GetMenuBar()->FindItem(id))
                    report << "recent\t" << item->GetItemLabelText() << "\n";
        }
        const wxRect rect = top->GetScreenRect();
        report << "frame\t" << rect.x << "\t" << rect.y << "\t" << rect.width << "\t" << rect.height << "\n";
    }
    report << "label\t" << CBriselApp::GetToolBarLabel(wxID_OPEN) << "\n";
    // The themes the page's properties offer.
    for (const wxString& theme : CBriselApp::GetThemeNames())
        report << "theme\t" << theme << "\n";
    const wxScopedCharBuffer utf8 = report.utf8_str();
    CAtomicFileWriter::WriteFile(path, utf8.data(), utf8.length());
}

CNoticeBar* FindInfoBar(wxWindow* window)
{
    if (auto* bar = dynamic_cast<CNoticeBar*>(window))
        return bar;
    for (wxWindow* child : window->GetChildren())
    {
        if (CNoticeBar* bar = FindInfoBar(child))
            return bar;
    }
    return nullptr;
}
} // namespace

void CBriselApplication::LogAssertFailure(const wxString& file, int line, const wxString& func,
                                          const wxString& cond, const wxString& msg)
{
    wxString text = wxString::Format("Internal check failed at %s(%d)", file, line);
    if (!func.empty())
        text << " in " << func;
    if (!cond.empty())
        text << ": \"" << cond << "\"";
    if (!msg.empty())
        text << ": " << msg;
    std::fprintf(stderr, "%s\n", static_cast<const char*>(text.utf8_str()));
    std::fflush(stderr);
}

void CBriselApplication::SetMainWindowFactory(MainWindowFactory factory)
{
    Factory() = std::move(factory);
}

bool CBriselApplication::OnInit()
{
    SetAppName(kBriselAppName);
    SetVendorName(kBriselVendorName);
    // Diagnostics go to stderr: a program that has just started must not
    // stop in a message box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
#ifdef NDEBUG
    // A user's build logs what a developer's build asks about in a dialog.
    wxSetAssertHandler(&CBriselApplication::LogAssertFailure);
#endif
    CBriselApp::LoadConfig();
    GetScreenDpi();
    // Before any window loads a font: no text of the program asks for a
    // font larger than the context it is drawn on can draw.
    CDrawableFontMap::Install();
    wxInitAllImageHandlers();
    if (!wxRichTextBuffer::FindHandler("XML"))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler("XML", "xml", wxRICHTEXT_TYPE_XML));
    if (!wxRichTextBuffer::FindHandler("HTML"))
        wxRichTextBuffer::AddHandler(new wxRichTextHTMLHandler("HTML", "html", wxRICHTEXT_TYPE_HTML));
    // Paths inside archives only: addresses on the network are never read
    // through the file system.
    wxFileSystem::AddHandler(new wxArchiveFSHandler);

    CBriselApp::LoadLanguage();
    wxFileName::Mkdir(CConfigStore::GetConfigFolder(), 0700, wxPATH_MKDIR_FULL);
    const wxString userData = CBriselApp::GetUserDataFolder();
    MakeSureDirectoryPathExists(userData);
    MakeSureDirectoryPathExists(userData + wxFILE_SEP_PATH + "templates");
    MakeSureDirectoryPathExists(userData + wxFILE_SEP_PATH + "extensions");
    CBriselApp::LoadGradients();
    CBriselApp::LoadFileTypes();
    CBriselApp::LoadAnimations();

    m_pDocManager = new wxDocManager(0, true);
    wxClassInfo* viewClass = wxClassInfo::FindClass("CBriselView");
    new CProjectDocTemplate(m_pDocManager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      CLASSINFO(CBriselDoc), viewClass ? viewClass : CLASSINFO(CStartView), wxTEMPLATE_VISIBLE);
    m_pDocManager->SetMaxDocsOpen(1);

    wxFrame* frame = Factory() ? Factory()(m_pDocManager) : nullptr;
    if (!frame)
        frame = new CStartFrame(m_pDocManager);
    {
        CConfigStore store;
        store.SetPath("/");
        m_pDocManager->FileHistoryLoad(store.Config());
    }
    // Before any page text is drawn: the canvas draws each family with the
    // face the browser takes for it.
    UseBrowserFaces();
    frame->Centre(wxBOTH);
    frame->Show();
    SetTopWindow(frame);
    // The shipped templates and themes are copied while the window comes
    // up; their readers wait for the copy.
    CBriselApp::StartLibraryCopies();
    m_pDocManager->CreateDocument(wxEmptyString, wxDOC_NEW);

    struct sigaction action {};
    action.sa_handler = OnTerminateSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    s_signalWatch = new CSignalWatch;
    s_signalWatch->Start(250);

    // Without its data files the program has no menus' themes, button
    // images or files for the published sites: the user is told where it
    // looked.
    if (!ResourcesFolderHoldsData(CBriselApp::GetResourcesFolder()))
    {
        // Every place looked in is named: the folder beside the program
        // and the installed one.
        const wxArrayString tried = GetResourcesFoldersTried();
        const wxString missing = _("button images, themes and the files published sites need are missing. Start "
                                   "the program from the folder it was built or installed in, or set "
                                   "BRISEL_RESOURCES_DIR to its resources folder.");
        if (tried.size() > 1)
            ShowNotice(wxString::Format(_("The program's data files were not found in \"%s\" nor in \"%s\": %s"),
                                        tried[0], tried[1], missing));
        else
            ShowNotice(wxString::Format(_("The program's data files were not found in \"%s\": %s"),
                                        tried.empty() ? CBriselApp::GetResourcesFolder() : tried[0], missing));
    }

    wxString matched;
    if (!HasArialFont(&matched))
        ShowNotice(_("The font 'Arial' was not found on your system!\nWithout this font some features may not work "
                     "properly."));

    // The window's first paint shows it as it stays: the sizes the toolkit
    // gives its widgets, what is laid out from them once a burst of size
    // events ends (the inspector's columns, the toolbar's arrow), and the
    // states of an idle pass (the tools enabled or not, the status fields).
    // Left to the event loop, these come after that paint, and the window is
    // drawn whole and then again in parts.
    LayOutWidgetsNow(*frame);
    ProcessPendingEvents();
    ProcessIdle();

    wxString report;
    if (wxGetEnv("BRISEL_STARTUP_REPORT", &report) && !report.empty())
    {
        wxDocManager* manager = m_pDocManager;
        CallAfter([report, manager] { WriteStartupReport(report, manager); });
    }
    return true;
}

int CBriselApplication::OnExit()
{
    // The next start finds every copy complete; what the copy logged still
    // reaches the log.
    CBriselApp::FinishLibraryCopies();
    wxLog::FlushActive();
    delete s_signalWatch;
    s_signalWatch = nullptr;
    if (m_pDocManager)
    {
        {
            CConfigStore store;
            store.SetPath("/");
            m_pDocManager->FileHistorySave(store.Config());
        }
        delete m_pDocManager;
        m_pDocManager = nullptr;
    }
    // The pages previewed in this run are of no use to the next one.
    CBriselDoc::RemovePreviewFolderAtExit();
    return wxApp::OnExit();
}

void CBriselApplication::ShowNotice(const wxString& text)
{
    wxLogMessage("%s", text);
    auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
    if (!frame)
        return;
    CNoticeBar* bar = FindInfoBar(frame);
    if (!bar)
    {
        bar = new CNoticeBar(frame);
        if (wxAuiManager* manager = wxAuiManager::GetManager(frame))
            manager->AddPane(bar, wxAuiPaneInfo()
                                      .Name("NoticeBar")
                                      .Top()
                                      .Layer(100) // outside the toolbars' rows
                                      .Row(0)
                                      .CaptionVisible(false)
                                      .PaneBorder(false)
                                      .Resizable(false)
                                      .Hide());
        else if (wxSizer* sizer = frame->GetSizer())
            sizer->Prepend(bar, 0, wxEXPAND);
    }
    bar->ShowMessage(text);
}

bool CBriselApplication::HasArialFont(wxString* matched)
{
    // The configuration the toolkit's text already loaded (with its font
    // list): loading another one reads every font folder's cache again.
    FcConfig* config = FcConfigReference(nullptr);
    if (!config)
        return false;
    bool found = false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    if (pattern)
    {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result))
        {
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
            {
                const wxString name = wxString::FromUTF8(reinterpret_cast<const char*>(family));
                if (matched)
                    *matched = name;
                // Faces drawn to Arial's metrics lay text out the same.
                for (const char* face : {"Arial", "Liberation Sans", "Arimo"})
                    found = found || name.IsSameAs(face, false);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}
