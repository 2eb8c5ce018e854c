/*
 * Starts the program and ends it. OnInit prepares logging, settings, format handlers and the
 * user's folders, then builds the document manager with its template, the main window and a first
 * empty document. The window comes from an installed factory or, failing that, is a plain list of
 * the project's pages. A factory must therefore be set before OnInit runs, because it is asked
 * only there. Notices go to the log and to an info bar found in, or added to, the top window.
 * OnExit stores the file history before it deletes the manager.
 */
#include "app/BriselApplication.h"

#include "app/AppInfo.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/ConfigStore.h"
#include "app/ScreenScale.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <wx/aui/framemanager.h>
#include <wx/docview.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/infobar.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtexthtml.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sizer.h>

#include <fontconfig/fontconfig.h>

#include <csignal>

namespace
{
// The static is built on the first call, so a factory can be set even from another file's static
// initialiser, whatever order those run in.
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
    // The document template creates views through this run-time class information;
    // CLASSINFO(CStartView) in OnInit depends on it.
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
        // The bar stays hidden until it gets a message. ShowNotice finds it by searching the child
        // windows, so no pointer to it is kept.
        sizer->Add(new wxInfoBar(this), 0, wxEXPAND);
        m_pPages = new wxListBox(this, wxID_ANY);
        sizer->Add(m_pPages, 1, wxEXPAND);
        SetSizer(sizer);
        Bind(wxEVT_IDLE, &CStartFrame::OnIdle, this);
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        // Skipping lets the frame's own idle processing run as well.
        event.Skip();
        wxArrayString names;
        // Without a current document, or with one of another class, names stays empty and the list
        // is cleared.
        if (wxDocument* document = GetDocumentManager()->GetCurrentDocument())
        {
            if (auto* doc = wxDynamicCast(document, CBriselDoc))
            {
                for (CBriselPageItem* item : doc->m_arrPageItems)
                    names.Add(item->m_strName);
            }
        }
        // Idle events come often: the list is refilled only when a name, the count or the order
        // differs, which keeps the selection and avoids flicker.
        if (names != m_pPages->GetStrings())
            m_pPages->Set(names);
    }

    wxListBox* m_pPages;
};

// The toolkit calls handlers set with SetSignalHandler from its event loop, not inside the signal
// itself, so window calls are allowed here.
void OnTerminateSignal(int)
{
    // Like the close box: the main window may still ask to save.
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        top->Close();
    else if (wxTheApp)
        wxTheApp->ExitMainLoop();
}

// Searches depth first, the window itself before its children, and returns the first bar met. The
// window must not be null.
wxInfoBar* FindInfoBar(wxWindow* window)
{
    if (auto* bar = wxDynamicCast(window, wxInfoBar))
        return bar;
    for (wxWindow* child : window->GetChildren())
    {
        if (wxInfoBar* bar = FindInfoBar(child))
            return bar;
    }
    return nullptr;
}
} // namespace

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

    CBriselApp::LoadConfig();
    GetScreenDpi();
    wxInitAllImageHandlers();
    // The handler list is shared by the whole process and owns what is added; the check keeps a
    // second handler of the same name out.
    if (!wxRichTextBuffer::FindHandler("XML"))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler("XML", "xml", wxRICHTEXT_TYPE_XML));
    if (!wxRichTextBuffer::FindHandler("HTML"))
        wxRichTextBuffer::AddHandler(new wxRichTextHTMLHandler("HTML", "html", wxRICHTEXT_TYPE_HTML));
    // Paths inside archives only: addresses on the network are never read
    // through the file system.
    wxFileSystem::AddHandler(new wxArchiveFSHandler);

    CBriselApp::LoadLanguage();
    const wxString userData = CBriselApp::GetUserDataFolder();
    MakeSureDirectoryPathExists(userData);
    MakeSureDirectoryPathExists(userData + wxFILE_SEP_PATH + "templates");
    MakeSureDirectoryPathExists(userData + wxFILE_SEP_PATH + "extensions");
    CBriselApp::LoadGradients();
    CBriselApp::LoadFileTypes();
    CBriselApp::LoadAnimations();
    CBriselApp::CopyTemplates();
    CBriselApp::CopyThemes();

    m_pDocManager = new wxDocManager(0, true);
    // Looked up by name, so this code needs no header of that class. The result is null while no
    // class of that name is registered, and CStartView takes its place.
    wxClassInfo* viewClass = wxClassInfo::FindClass("CBriselView");
    // The template registers itself with the manager, which owns and deletes it; hence no pointer
    // is kept.
    new wxDocTemplate(m_pDocManager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      CLASSINFO(CBriselDoc), viewClass ? viewClass : CLASSINFO(CStartView), wxTEMPLATE_VISIBLE);
    // With a limit of one, the manager closes the open document before it makes another.
    m_pDocManager->SetMaxDocsOpen(1);

    wxFrame* frame = Factory() ? Factory()(m_pDocManager) : nullptr;
    if (!frame)
        frame = new CStartFrame(m_pDocManager);
    {
        // The block limits the store's life: its destructor runs before the first document is
        // created.
        CConfigStore store;
        store.SetPath("/");
        m_pDocManager->FileHistoryLoad(store.Config());
    }
    frame->Centre(wxBOTH);
    frame->Show();
    // Must come before ShowNotice and the signal handlers below, which all reach the window
    // through GetTopWindow.
    SetTopWindow(frame);
    m_pDocManager->CreateDocument(wxEmptyString, wxDOC_NEW);

    SetSignalHandler(SIGTERM, OnTerminateSignal);
    SetSignalHandler(SIGINT, OnTerminateSignal);

    wxString matched;
    if (!HasArialFont(&matched))
        ShowNotice(_("The font 'Arial' was not found on your system!\nWithout this font some features may not work "
                     "properly."));
    return true;
}

int CBriselApplication::OnExit()
{
    if (m_pDocManager)
    {
        {
            // Leaving the block destroys the store, and that writes the history to disk. The
            // manager holds the history, so it is deleted only afterwards.
            CConfigStore store;
            store.SetPath("/");
            m_pDocManager->FileHistorySave(store.Config());
        }
        delete m_pDocManager;
        m_pDocManager = nullptr;
    }
    return wxApp::OnExit();
}

void CBriselApplication::ShowNotice(const wxString& text)
{
    wxLogMessage("%s", text);
    auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
    if (!frame)
        return;
    wxInfoBar* bar = FindInfoBar(frame);
    if (!bar)
    {
        bar = new wxInfoBar(frame);
        if (wxAuiManager* manager = wxAuiManager::GetManager(frame))
        {
            // The message is set first so that it counts when BestSize is measured for the pane.
            bar->ShowMessage(text, wxICON_WARNING);
            manager->AddPane(bar, wxAuiPaneInfo()
                                      .Name("InfoBar")
                                      .Top()
                                      .Layer(10)
                                      .CaptionVisible(false)
                                      .PaneBorder(false)
                                      .Resizable(false)
                                      .BestSize(bar->GetBestSize()));
            // The pane manager lays out a new pane only on Update. The return skips the sizer
            // path, which would show the message a second time.
            manager->Update();
            return;
        }
        if (wxSizer* sizer = frame->GetSizer())
            sizer->Prepend(bar, 0, wxEXPAND);
    }
    bar->ShowMessage(text, wxICON_WARNING);
    frame->Layout();
}

// Fontconfig answers with the nearest font even when Arial is missing, so a match alone proves
// nothing and its family name is compared. A match of "Liberation Sans" gives true; "DejaVu Sans"
// gives false, with that name in matched. If no match is made, matched is left unchanged.
bool CBriselApplication::HasArialFont(wxString* matched)
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return false;
    bool found = false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Arial"));
    if (pattern)
    {
        // Both substitutions have to precede FcFontMatch: the first applies the configured
        // aliases, the second fills in what the pattern leaves open.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result))
        {
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
            {
                // The family string belongs to match, so it is copied before the pattern is
                // destroyed.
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
