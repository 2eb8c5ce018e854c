#include "frame/MainFrame.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "app/ConfigStore.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/RulerWindow.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/AuiFlatToolBarArt.h"
#include "controls/PaneToolBar.h"
#include "controls/StyleLists.h"
#include "controls/ToolBarPanes.h"
#include "controls/ToolBars.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxContents.h"
#include "canvas/ObjectTool.h"
#include "controls/ToolBoxExtensions.h"
#include "frame/AutoBackup.h"
#include "frame/CanvasColourTarget.h"
#include "commands/CommandRegistry.h"
#include "frame/Commands.h"
#include "frame/FocusedTextField.h"
#include "frame/FormatChoices.h"
#include "frame/FramePageHost.h"
#include "frame/FrameTemplateHost.h"
#include "frame/LockKeyState.h"
#include "frame/ObjectManagerDlg.h"
#include "controls/ObjectsImageList.h"
#include "frame/PageCommands.h"
#include "frame/PropertyInspector.h"
#include "frame/SiteManagerDlg.h"
#include "frame/TemplateCommands.h"
#include "frame/WindowLog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselTreeItemData.h"
#include "objects/BriselObject.h"
#include "core/ModalDialog.h"
#include "core/NestedLoops.h"
#include "dialogs/ProgramDialogs.h"

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/busyinfo.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <iterator>

const char* const CMainFrame::s_savedPanes[6] = {"ToolbarFormat", "ToolbarImage", "ToolBox",
                                                 "SiteManager",   "ObjectManager", "Properties"};

wxIMPLEMENT_CLASS(CMainFrame, wxDocParentFrame);

// The main window's events that are not commands. Its commands come from
// the command registry (commands/CommandRegistry.cpp) and are bound by
// BindCommands; the document manager sees New, Open, Close, Save, Save As
// and the file history first.
// clang-format off
wxBEGIN_EVENT_TABLE(CMainFrame, wxDocParentFrame)
    // Auto-backup timer: MainFrameTools.cpp
    EVT_TIMER(wxID_ANY, CMainFrame::OnTimer)
    // Toolbox list: MainFrameEdit.cpp
    EVT_LISTBOX(CMainFrame::ID_TOOLBOX, CMainFrame::OnToolBoxChange)
    // Site-manager tree: MainFramePages.cpp
    EVT_TREE_SEL_CHANGED(CMainFrame::ID_TREE, CMainFrame::OnSiteManagerChanged)
    // Idle and menu closing: this file
    EVT_IDLE(CMainFrame::OnIdle)
    EVT_MENU_CLOSE(CMainFrame::OnMenuClose)
    // Property inspector: MainFrameInspector.cpp
    EVT_PG_CHANGED(CMainFrame::ID_INSPECTOR, CMainFrame::OnPropertyGridChange)
    EVT_PG_RIGHT_CLICK(CMainFrame::ID_INSPECTOR, CMainFrame::OnPropertyGridRightClick)
    // The image toolbar's effects drop-down: MainFrameImage.cpp
    EVT_AUITOOLBAR_TOOL_DROPDOWN(ID_IMAGE_EFFECTS, CMainFrame::OnDropDownToolbarItem)
wxEND_EVENT_TABLE()
// clang-format on

void CMainFrame::BindCommands()
{
    // One binding per descriptor of the main window: its handler for the
    // command's event, its rule for the items' states.
    for (const CCommand& command : Commands::All())
    {
        if (command.window != ECommandWindow::MainWindow)
            continue;
        const CCommand* descriptor = &command;
        if (command.handler)
            Bind(command.event == ECommandEvent::Choice ? wxEVT_CHOICE : wxEVT_MENU,
                 [this, descriptor](wxCommandEvent& event) {
                     if (m_commandObserver && !m_commandObserver(*descriptor, event))
                     {
                         event.Skip();
                         return;
                     }
                     if (RunInFocusedTextField(this, m_pCanvas, event))
                         return;
                     (static_cast<CMainWindowCommands*>(this)->*descriptor->handler)(event);
                 },
                 command.first, command.last);
        if (command.enabler)
            Bind(wxEVT_UPDATE_UI,
                 [this, descriptor](wxUpdateUIEvent& event) {
                     if (m_commandObserver && !m_commandObserver(*descriptor, event))
                     {
                         event.Skip();
                         return;
                     }
                     (static_cast<CMainWindowCommands*>(this)->*descriptor->enabler)(event);
                 },
                 command.first, command.last);
    }
}

CMainFrame* GetMainFrame()
{
    return dynamic_cast<CMainFrame*>(CBriselUi::Get());
}

CMainFrame::CMainFrame(wxDocManager* manager, wxFrame* parent, wxWindowID id, const wxString& title,
                       const wxPoint& pos, const wxSize& size, long style)
    : wxDocParentFrame(manager, parent, id, title, pos, size, style)
{
    // What the program logs for the user is shown over this window.
    m_pWindowLog = std::make_unique<CWindowLog>(this);
    // The auto-backup waits while a menu or a drag runs its own loop: the
    // watch of them starts before the first can open.
    WatchNestedLoops();
    const CAppSettings& settings = GetAppSettings();
    m_mgr.SetManagedWindow(this);
    m_mgr.SetFlags(wxAUI_MGR_DEFAULT | wxAUI_MGR_ALLOW_ACTIVE_PANE);
    m_pPageHost = std::make_unique<CFramePageHost>(*this);
    m_pPageCommands = std::make_unique<CPageCommands>(*m_pPageHost);
    m_pTemplateHost = std::make_unique<CFrameTemplateHost>(*this);
    m_pTemplateCommands = std::make_unique<CTemplateCommands>(*m_pTemplateHost);
    // A backup folder that cannot be written is reported once per run of
    // failures, never while a test or the start-up waits.
    m_pAutoBackup = std::make_unique<CAutoBackup>([this](const wxString& message) {
        CallAfter([this, message] {
            wxMessageDialog box(this, message, "Brisel", wxOK | wxICON_ERROR);
            ShowModalDialog(box);
        });
    });
    m_pColourTarget = std::make_unique<CCanvasColourTarget>(*this);
    m_pProgramDialogs = std::make_unique<CProgramDialogs>();
    m_pPreviousDialogs = CCanvasDialogs::Set(m_pProgramDialogs.get());

    BindCommands();
    CreateMenuBar();
    CreateStatusFields();
    CreateMainToolBar();
    CreateToolBox();

    // The site manager: its toolbar and the tree the document fills.
    auto* siteManager = new CSiteManagerDlg(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pSiteTree = siteManager->m_SiteTree;
    m_pObjectManagerPane = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_pObjectManagerPane->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pObjectManagerPane->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            BuildObjectManager();
    });

    m_pPropertyGrid = new CPropertyInspector(this, ID_INSPECTOR, wxDefaultPosition, wxSize(300, 150));
    m_pPropertyGrid->Freeze();
    wxPropertyGrid* grid = m_pPropertyGrid->GetGrid();
    grid->SetMarginColour(wxColour(235, 235, 235));
    grid->SetCaptionBackgroundColour(wxColour(235, 235, 235));
    grid->SetCaptionTextColour(wxColour(98, 112, 128));
    grid->SetLineColour(wxColour(223, 223, 223));
    grid->SetSelectionBackgroundColour(wxColour(111, 166, 222));
    m_pPropertyGrid->Thaw();

    auto panelPane = [](const char* name, const wxString& caption) {
        return wxAuiPaneInfo().Name(name).Caption(caption).Floatable(false).CloseButton(false);
    };
    // The side panes start narrow enough to leave the canvas at least half
    // of a 1024-pixel window.
    const wxSize left(190, 300), right(250, 300);
    m_mgr.AddPane(siteManager,
                  panelPane("SiteManager", _("Site Manager")).Right().Layer(1).Position(0).BestSize(right));
    m_mgr.AddPane(m_pToolBox, panelPane("ToolBox", _("Toolbox")).Left().Layer(1).Position(0).BestSize(left));
    m_mgr.AddPane(m_pPropertyGrid,
                  panelPane("Properties", _("Property Inspector")).Right().Layer(1).Position(1).BestSize(right));
    m_mgr.AddPane(m_pObjectManagerPane,
                  panelPane("ObjectManager", _("Object Manager")).Left().Layer(1).Position(1).BestSize(left));
    m_mgr.GetPane("ObjectManager").Hide();
    // The right dock gives the site manager a third of its height and the
    // property inspector, whose rows are many, the other two thirds; a
    // layout the user made keeps its own shares.
    m_mgr.GetPane("SiteManager").dock_proportion = 50000;
    m_mgr.GetPane("Properties").dock_proportion = 100000;

    CreateCanvasPanel();
    if (!settings.m_bShowBreakPointsToolbar)
        ShowBreakpointRow(false);
    m_mgr.AddPane(m_pCanvasPanel, wxAuiPaneInfo().CenterPane());
    m_pCanvasPanel->Show();
    if (!settings.m_bShowRulers)
        ShowRulerRow(false);

    ReloadUiColorScheme();
    // The smallest window keeps a canvas to work on beside the side panes at
    // their first widths (and the toolkit never has to fit the toolbars'
    // controls into less than nothing); the window manager is told so too.
    SetMinSize(FromDIP(MinimumWindowSize()));
    Maximize();
    RestoreLayout();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        QueueRightDockFit();
    });
    RefreshResponsiveMenu();
    // The window's texts follow a change of the interface language.
    m_nLanguageToken = CBriselApp::SubscribeLanguageChange([this] { ApplyLanguage(); });
}

CMainFrame::~CMainFrame()
{
    CBriselApp::UnsubscribeLanguageChange(m_nLanguageToken);
    delete m_pBackupTimer;
    m_pBackupTimer = nullptr;
    if (CBriselUi::Get() == this)
        CBriselUi::Install(nullptr);
    if (&CCanvasDialogs::Get() == m_pProgramDialogs.get())
        CCanvasDialogs::Set(m_pPreviousDialogs);
    SaveLayout();
    m_mgr.UnInit();
    m_pWindowLog.reset();
}

std::unique_ptr<CConfigStore> CMainFrame::OpenConfig()
{
    return std::make_unique<CConfigStore>();
}

namespace
{
// Whether a saved pane-info string is made only of the settings the docking
// manager writes ("name=...;caption=...;dir=4;..."): the manager stops on
// anything else, so a damaged string is left alone.
bool IsPaneInfoString(const wxString& state)
{
    static const wxString keys[] = {"name",  "caption", "state", "dir",    "layer",  "row",
                                    "pos",   "prop",    "bestw", "besth",  "minw",   "minh",
                                    "maxw",  "maxh",    "floatx", "floaty", "floatw", "floath"};
    wxString text = state;
    text.Replace("\\;", "");
    text.Replace("\\|", "");
    wxStringTokenizer parts(text, ";", wxTOKEN_RET_EMPTY_ALL);
    bool named = false;
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken().Trim(false).Trim();
        if (part.empty())
            continue;
        if (!part.Contains("="))
            return false;
        const wxString key = part.BeforeFirst('=').Trim();
        if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys))
            return false;
        if (key != "name" && key != "caption")
        {
            long number = 0;
            if (!part.AfterFirst('=').Trim().Trim(false).ToLong(&number))
                return false;
        }
        named = named || key == "name";
    }
    return named;
}
// The dock sizes of a layout ("dock_size(2,1,0)=190|..."), each checked:
// anything else in the text is dropped.
wxString KeptDockSizes(const wxString& layout)
{
    wxString kept;
    for (const wxString& part : wxSplit(layout, '|', '\0'))
    {
        if (!part.StartsWith("dock_size("))
            continue;
        long direction = 0, layer = 0, row = 0, size = 0;
        const wxString numbers = part.Mid(10);
        const wxArrayString fields = wxSplit(numbers.BeforeFirst(')'), ',', '\0');
        if (fields.size() != 3 || !fields[0].ToLong(&direction) || !fields[1].ToLong(&layer) ||
            !fields[2].ToLong(&row) || !numbers.AfterFirst('=').ToLong(&size) ||
            !numbers.BeforeFirst('=').EndsWith(")"))
            continue;
        if (direction < 1 || direction > 4 || layer < 0 || layer > 16 || row < 0 || row > 64 || size < 0 ||
            size > 4000)
            continue;
        kept << wxString::Format("dock_size(%ld,%ld,%ld)=%ld|", direction, layer, row, size);
    }
    return kept;
}
} // namespace

void CMainFrame::RestoreLayout()
{
    std::unique_ptr<CConfigStore> store = OpenConfig();
    wxFileConfig* config = &store->Config();
    config->SetPath("/State");
    for (const char* name : s_savedPanes)
    {
        wxString state;
        config->Read(name, &state, wxEmptyString);
        if (state.empty())
            continue;
        wxAuiPaneInfo& pane = m_mgr.GetPane(name);
        if (!pane.IsOk())
            continue;
        // A damaged string must not take the pane away or float it off the
        // screen: it is checked on a copy first and then kept only when it
        // names this pane.
        if (!IsPaneInfoString(state))
            continue;
        wxAuiPaneInfo restored = pane;
        m_mgr.LoadPaneInfo(state, restored);
        if (restored.name != name || restored.window != pane.window || restored.dock_direction < wxAUI_DOCK_NONE ||
            restored.dock_direction > wxAUI_DOCK_CENTER || restored.dock_layer < 0 || restored.dock_row < 0 ||
            restored.dock_pos < 0 || restored.dock_layer > 16 || restored.dock_row > 64)
            continue;
        pane.SafeSet(restored);
    }
    const bool floatable = GetAppSettings().m_bEnableDocking;
    for (const char* name : {"ToolBox", "SiteManager", "ObjectManager", "Properties"})
        m_mgr.GetPane(name).Floatable(floatable);
    m_mgr.Update();

    // The widths the user gave the side docks, and the inspector's label column.
    wxString docks;
    config->Read("Docks", &docks, wxEmptyString);
    const wxString kept = KeptDockSizes(docks);
    // A width kept from before is the user's: the inspector's dock is no
    // longer fitted to its rows.
    const wxAuiPaneInfo& inspector = m_mgr.GetPane("Properties");
    m_bRightDockChosen =
        inspector.IsOk() && kept.Contains(wxString::Format("dock_size(%d,%d,%d)=", inspector.dock_direction,
                                                           inspector.dock_layer, inspector.dock_row));
    if (!kept.empty())
    {
        wxString layout;
        for (const wxString& part : wxSplit(m_mgr.SavePerspective(), '|', '\0'))
            if (!part.empty() && !part.StartsWith("dock_size("))
                layout << part << '|';
        m_mgr.LoadPerspective(layout + kept, true);
    }
    long labels = -1;
    if (config->Read("InspectorLabelWidth", &labels) && labels > 0 && labels < 4000 && m_pPropertyGrid)
        m_pPropertyGrid->SetLabelWidth(static_cast<int>(labels));
}

void CMainFrame::SaveLayout()
{
    std::unique_ptr<CConfigStore> store = OpenConfig();
    wxFileConfig* config = &store->Config();
    config->SetPath("/State");
    for (const char* name : s_savedPanes)
    {
        wxAuiPaneInfo& pane = m_mgr.GetPane(name);
        if (!pane.IsOk())
            continue;
        wxString state = m_mgr.SavePaneInfo(pane);
        if (!state.empty())
            config->Write(name, state);
    }
    config->Write("Docks", KeptDockSizes(m_mgr.SavePerspective()));
    if (m_pPropertyGrid)
        config->Write("InspectorLabelWidth", static_cast<long>(m_pPropertyGrid->GetLabelWidth()));
}

void CMainFrame::CreateMenuBar()
{
    // The bar of the command table; the frame keeps the submenus it
    // refills: the browser, breakpoint and style menus.
    std::unique_ptr<CConfigStore> store = OpenConfig();
    wxFileHistory* history = GetDocumentManager() ? GetDocumentManager()->GetFileHistory() : nullptr;
    CMenuBarMenus menus = InstallMenuBar(*this, history, nullptr, &store->Config());
    m_pBrowserMenu = menus.browser;
    m_pBreakpointMenu = menus.breakpoint;
    m_pStyleMenu = menus.style;
}

void CMainFrame::CreateStatusFields()
{
    wxStatusBar* bar = CreateStatusBar(1, wxSTB_DEFAULT_STYLE, 0);
    SetStatusText(_("Ready"), 0);
    bar->SetFieldsCount(7);
    wxClientDC dc(bar);
    dc.SetFont(bar->GetFont());
    const int widths[7] = {-1,
                           200,
                           100,
                           dc.GetTextExtent("w:0000, h:0000").x,
                           dc.GetTextExtent("x:0000, y:0000").x,
                           dc.GetTextExtent("NUM").x,
                           dc.GetTextExtent("CAP").x};
    bar->SetStatusWidths(7, widths);
}

void CMainFrame::CreateMainToolBar()
{
    m_pMainToolBar = ::CreateMainToolBar(this);
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    const CFormatToolBar format = ::CreateFormatToolBar(
        this, faces, GetAppSettings().m_bWebSafeFonts,
        // The application tells about a missing Arial at start-up.
        std::function<void()>());
    m_pFormatToolBar = format.toolbar;
    m_pFormatToolBar->SetColourTarget(m_pColourTarget.get());
    m_pStyleChoice = format.style;
    m_pFontChoice = format.font;
    if (m_pFontChoice)
        CFormatChoices::ClearFontCommandEntry(*m_pFontChoice, GetAppSettings().m_bWebSafeFonts);
    m_pSizeChoice = format.size;
    // The format boxes serve the text being edited, and none is when the
    // window comes up: they are shown disabled from its first paint on (an
    // idle pass enables them while a text is edited). Disabled only once
    // shown, they changed state in the shown window, which the toolkit draws
    // as a fade; on a busy machine its last frame stayed on their arrows.
    for (wxChoice* choice : {m_pStyleChoice, m_pFontChoice, m_pSizeChoice})
        if (choice)
            choice->Disable();
    m_pImageToolBar = ::CreateImageToolBar(this);
    AddToolBarPanes(m_mgr, m_pMainToolBar, m_pFormatToolBar, m_pImageToolBar);
}

void CMainFrame::CreateToolBox()
{
    // The object kinds in their groups, and the installed extensions.
    const wxString extensions = wxFileName(CBriselApp::GetUserDataFolder(), "extensions").GetFullPath();
    wxToolBox* toolbox = ::CreateToolBox(this, extensions, m_pToolBoxExtensions);
    // The frame's table takes the toolbox's events by this id.
    toolbox->SetId(ID_TOOLBOX);
    m_pToolBox = toolbox;
    // The insertion tool asks for the package of an extension's slot.
    CObjectTool::s_addOnPath = [](int id) {
        CMainFrame* frame = GetMainFrame();
        return frame && frame->m_pToolBoxExtensions ? frame->m_pToolBoxExtensions->GetAddOnPath(id) : wxString();
    };
    CObjectTool::s_isExtensionInstalled = [](int id) { return !CObjectTool::s_addOnPath(id).empty(); };
}

void CMainFrame::CreateCanvasPanel()
{
    m_pCanvasPanel = new wxPanel(this, ID_CANVAS_PANEL, wxDefaultPosition, wxSize(994, 768), wxBORDER_NONE);
    m_pCanvasPanel->Hide();
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_pCanvasPanel->SetSizer(column);

    m_pRulerRow = new wxBoxSizer(wxHORIZONTAL);
    m_pRulerRow->Add(18, 18, 0, wxALIGN_CENTER_VERTICAL);
    auto* horzRuler = new CRulerWindow(m_pCanvasPanel, ID_HORZ_RULER, wxDefaultPosition, wxSize(-1, 18), wxBORDER_NONE);
    horzRuler->SetOrientation(CRulerWindow::Horizontal);
    m_pHorzRuler = horzRuler;
    m_pRulerRow->Add(m_pHorzRuler, 1, wxALIGN_CENTER_VERTICAL);
    column->Add(m_pRulerRow, 0, wxEXPAND);

    auto* canvasRow = new wxBoxSizer(wxHORIZONTAL);
    auto* vertRuler = new CRulerWindow(m_pCanvasPanel, ID_VERT_RULER, wxDefaultPosition, wxSize(18, -1), wxBORDER_NONE);
    vertRuler->SetOrientation(CRulerWindow::Vertical);
    m_pVertRuler = vertRuler;
    canvasRow->Add(m_pVertRuler, 0, wxEXPAND);
    // The canvas gets its view when a project is shown (InitialUpdate).
    m_pCanvas = new CBriselCanvas(nullptr, m_pCanvasPanel, wxPoint(0, 0), wxSize(2770, 2600));
    m_pCanvas->SetHost(this);
    m_pCanvas->SetScrollbars(20, 20, 50, 50, 0, 0);
    m_pCanvas->SetBackgroundColour(*wxWHITE);
    m_pCanvas->ClearBackground();
    horzRuler->SetCanvas(m_pCanvas);
    vertRuler->SetCanvas(m_pCanvas);
    canvasRow->Add(m_pCanvas, 1, wxEXPAND);
    column->Add(canvasRow, 1, wxEXPAND);

    m_pBreakpointRow = new wxBoxSizer(wxHORIZONTAL);
    m_pBreakpointBar = new CPaneToolBar(m_pCanvasPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxAUI_TB_HORIZONTAL | wxAUI_TB_HORZ_TEXT | wxAUI_TB_NO_AUTORESIZE);
    m_pBreakpointBar->AddTool(ID_PAGE_ADD_BREAKPOINT, wxEmptyString, LoadObjectKindBundle("rwd_add_png"), wxNullBitmap, wxITEM_NORMAL,
                              _("Add Breakpoint"), wxEmptyString, nullptr);
    m_pBreakpointBar->AddTool(ID_PAGE_MANAGE_BREAK_POINTS, wxEmptyString, LoadObjectKindBundle("rwd_manage_png"), wxNullBitmap,
                              wxITEM_NORMAL, _("Manage Breakpoints"), wxEmptyString, nullptr);
    m_pBreakpointBar->AddSeparator();
    m_pBreakpointBar->AddTool(ID_PAGE_BREAK_POINT_DEFAULT, _("Default"), wxNullBitmap, wxNullBitmap, wxITEM_CHECK, _("Default"),
                              wxEmptyString, nullptr);
    m_pBreakpointBar->SetArtProvider(new wxAuiFlatToolBarArt);
    m_pBreakpointBar->Realize();
    m_pBreakpointRow->Add(m_pBreakpointBar, 1, wxEXPAND | wxTOP | wxBOTTOM, 2);
    column->Add(m_pBreakpointRow, 0, wxEXPAND);
}

void CMainFrame::ShowRulerRow(bool show)
{
    m_pRulerRow->ShowItems(show);
    m_pVertRuler->Show(show);
    // The panel keeps its size, so it lays its rows out again itself.
    m_pCanvasPanel->Layout();
}

void CMainFrame::ShowBreakpointRow(bool show)
{
    m_pBreakpointRow->ShowItems(show);
    m_pCanvasPanel->Layout();
}

void CMainFrame::ReloadUiColorScheme()
{
    for (wxAuiToolBar* bar : {m_pMainToolBar, static_cast<wxAuiToolBar*>(m_pFormatToolBar), m_pImageToolBar})
        bar->SetArtProvider(new wxAuiFlatToolBarArt);
    wxAuiDockArt* art = m_mgr.GetArtProvider();
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wxColour(80, 80, 80));
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, wxColour(80, 80, 80));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, wxColour(232, 232, 232));
    art->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(214, 214, 214));
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, wxColour(214, 214, 214));
    art->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, wxColour(232, 232, 232));
    art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, wxColour(222, 223, 225));
    art->SetMetric(wxAUI_DOCKART_CAPTION_SIZE, 22);
    m_pMainToolBar->SetFont(*wxSMALL_FONT);
    // The tools take the room of their labels in the smaller font.
    m_pMainToolBar->Realize();
}

void CMainFrame::ActivateToolbar(bool image)
{
    m_bImageToolbarActive = image;
    ::ActivateToolbar(m_mgr, image);
}

// --- Document, page and selection ----------------------------------------

CBriselView* CMainFrame::GetView() const
{
    return m_pCanvas ? m_pCanvas->GetView() : nullptr;
}

CBriselView* CMainFrame::GetActiveBriselView()
{
    return GetView();
}

bool CMainFrame::EnableWithView(wxUpdateUIEvent& event)
{
    // An entry greyed while no project was shown (a toolbar's tool made
    // with the window) is enabled again once one is; the canvas's handler
    // that follows greys it again for reasons of its own.
    if (GetView())
    {
        event.Enable(true);
        return true;
    }
    event.Enable(false);
    return false;
}

CBriselDoc* CMainFrame::GetDocument() const
{
    if (CBriselView* view = GetView())
        return view->GetBriselDoc();
    return m_pDoc;
}

CBriselPageItem* CMainFrame::GetPageItem() const
{
    if (CBriselView* view = GetView())
        return view->GetCurrentPageItem();
    return m_pPageItem;
}

const std::vector<CBriselObject*>& CMainFrame::GetSelection() const
{
    if (CBriselView* view = GetView())
        return view->GetSelection();
    return m_selection;
}

void CMainFrame::SelectObject(CBriselObject* object, bool fromCanvas)
{
    std::vector<CBriselObject*> objects;
    if (object)
        objects.push_back(object);
    SetSelection(objects, fromCanvas);
}

void CMainFrame::SetSelection(const std::vector<CBriselObject*>& objects, bool fromCanvas)
{
    if (CBriselView* view = GetView())
    {
        // The view tells the inspector and the object manager itself.
        view->Select(nullptr, false);
        for (CBriselObject* object : objects)
            view->Select(object, true);
        UpdateStatusFields();
        return;
    }
    m_selection.clear();
    for (CBriselObject* object : objects)
    {
        // Objects that are not visible cannot be selected.
        if (object && object->IsVisible())
            m_selection.push_back(object);
    }
    PropertyGridUpdateSelection(fromCanvas);
    UpdateObjectManagerSelection();
    UpdateStatusFields();
}

void CMainFrame::InitialUpdate(CBriselDoc* doc)
{
    // Another site starts with the format choices of a new window.
    CFormatChoices::Reset(m_pStyleChoice, m_pFontChoice, m_pSizeChoice);
    // The document's view takes the canvas and shows the first page.
    auto* view = doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    if (view && m_pCanvas)
    {
        if (CBriselView* previous = GetView(); previous && previous != view)
            previous->AttachCanvas(nullptr);
        view->AttachCanvas(m_pCanvas);
        // The view's first update has this window (the canvas's host) show
        // its page in the inspector and the breakpoint menu: filling the
        // inspector's rows again here would measure all its labels twice.
        view->OnInitialUpdate();
        m_pDoc = doc;
        m_pPageItem = nullptr;
        m_selection.clear();
        RefreshObjectManager(true);
        return;
    }
    m_pDoc = doc;
    m_pPageItem = nullptr;
    m_selection.clear();
    if (doc && !doc->m_arrPageItems.empty())
        OpenPage(doc->m_arrPageItems.front());
    else
        OpenPage(nullptr);
}

bool CMainFrame::ShowsDocument(CBriselDoc* doc)
{
    auto* view = doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    return view && m_pCanvas && view->GetCanvas() == m_pCanvas;
}

void CMainFrame::RemoveFromSelection(CBriselDoc* /*doc*/, CBriselObject* object)
{
    if (CBriselView* view = GetView())
        view->Remove(object);
    for (auto it = m_selection.begin(); it != m_selection.end();)
        it = *it == object ? m_selection.erase(it) : it + 1;
    if (m_pPropertyGrid)
        m_pPropertyGrid->ObjectLeaving(object);
}

namespace
{
bool IsOnPage(CBriselPageItem* item, CBriselObject* object)
{
    if (!item)
        return false;
    const std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}
} // namespace

void CMainFrame::DeleteThroughCanvas(CBriselObject* object)
{
    CBriselView* view = GetView();
    if (!m_pCanvas || !view || !object || !IsOnPage(view->GetCurrentPageItem(), object))
        return;
    // The inspector lets go of the object before it is deleted; the canvas
    // then deletes it as its own Delete does: with the objects it holds,
    // their breakpoint states, and one undo step.
    ForgetInspectorObject();
    view->SelectExactly(object);
    wxCommandEvent remove(wxEVT_MENU, wxID_DELETE);
    m_pCanvas->OnDelete(remove);
}

void CMainFrame::RestackThroughCanvas(CBriselObject* object, wxCommandEvent& event)
{
    CBriselView* view = GetView();
    if (!m_pCanvas || !view || !object || !IsOnPage(view->GetCurrentPageItem(), object))
        return;
    // The canvas moves its first selected object: this one, not its group.
    view->SelectExactly(object);
    switch (event.GetId())
    {
    case ID_ALIGN_MOVE_TO_FRONT:
        m_pCanvas->OnAlignMoveToFront(event);
        break;
    case ID_ALIGN_MOVE_TO_BACK:
        m_pCanvas->OnAlignMoveToBack(event);
        break;
    case ID_ALIGN_MOVE_FORWARD:
        m_pCanvas->OnAlignMoveForward(event);
        break;
    case ID_ALIGN_MOVE_BACK:
        m_pCanvas->OnAlignMoveBack(event);
        break;
    default:
        break;
    }
}

CRulerWindow* CMainFrame::GetHorizontalRuler()
{
    return static_cast<CRulerWindow*>(m_pHorzRuler);
}

CRulerWindow* CMainFrame::GetVerticalRuler()
{
    return static_cast<CRulerWindow*>(m_pVertRuler);
}

// --- Panels --------------------------------------------------------------

CObjectManagerDlg* CMainFrame::GetObjectManager() const
{
    const_cast<CMainFrame*>(this)->BuildObjectManager();
    return m_pObjectManager;
}

void CMainFrame::BuildObjectManager()
{
    if (m_pObjectManager || !m_pObjectManagerPane)
        return;
    m_pObjectManager = new CObjectManagerDlg(m_pObjectManagerPane, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                             wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    m_pObjectManagerPane->GetSizer()->Add(m_pObjectManager, 1, wxEXPAND);
    m_pObjectManagerPane->Layout();
    // It shows the project as if it had followed every change.
    m_pObjectManager->SetDocument(GetDocument());
    m_pObjectManager->RebuildRows(true);
    if (!GetSelection().empty())
        m_pObjectManager->SelectObject(GetSelection().front());
}

void CMainFrame::RefreshObjectManager(bool force)
{
    if (m_pObjectManager)
        m_pObjectManager->RebuildRows(force);
}

void CMainFrame::SetObjectManagerDocument(CBriselDoc* doc)
{
    if (m_pObjectManager)
        m_pObjectManager->SetDocument(doc);
    // A project just opened or made has its view but nobody gave it the
    // canvas yet: the window shows it here, once its site tree is built.
    if (m_pCanvas && doc && wxDynamicCast(doc->GetFirstView(), CBriselView) && !ShowsDocument(doc))
        InitialUpdate(doc);
}

void CMainFrame::ClearObjectManager()
{
    // The document has gone with its pages: nothing of it may stay shown.
    m_bDocumentClosing = true;
    if (m_pObjectManager)
        m_pObjectManager->Clear();
    m_pDoc = nullptr;
    m_pPageItem = nullptr;
    m_selection.clear();
    if (CBriselView* view = GetView())
        view->AttachCanvas(nullptr);
    if (m_pPropertyGrid)
        m_pPropertyGrid->UpdateSelection(nullptr, nullptr, nullptr);
    RefreshResponsiveMenu();
    m_bDocumentClosing = false;
}

void CMainFrame::SetSiteManagerDocument(CBriselDoc* doc)
{
    m_pDoc = doc;
    if (CSiteManagerDlg* siteManager = CSiteManagerDlg::Of(this))
        siteManager->m_Doc = doc;
}

CBriselPageItem* CMainFrame::GetPageItem(const wxTreeItemId& node)
{
    if (!m_pSiteTree || !node.IsOk() || node == m_pSiteTree->GetRootItem())
        return nullptr;
    // The site tree's rows carry the page items the document put there.
    auto* data = dynamic_cast<CBriselTreeItemData*>(m_pSiteTree->GetItemData(node));
    return data ? data->m_pPageItem : nullptr;
}

void CMainFrame::SiteTreeChanged(CBriselDoc* doc)
{
    if (m_pSiteTree && doc)
        CSiteManagerDlg::ShowSite(*m_pSiteTree, *doc);
}

void CMainFrame::SiteRenamed(CBriselDoc* /*doc*/, const wxString& fileName)
{
    const wxTreeItemId root = m_pSiteTree ? m_pSiteTree->GetRootItem() : wxTreeItemId();
    if (root.IsOk())
        m_pSiteTree->SetItemText(root, fileName);
}

void CMainFrame::SiteClosing(CBriselDoc* /*doc*/)
{
    if (m_pSiteTree)
        m_pSiteTree->DeleteAllItems();
}

wxControlWithItems* CMainFrame::GetStyleChoice()
{
    return m_pStyleChoice;
}

void CMainFrame::StylesChanged(CBriselDoc* doc)
{
    if (!doc)
        return;
    if (m_pStyleChoice)
        ShowStylesInChoice(*m_pStyleChoice, doc->m_arrStyles);
    if (m_pStyleMenu)
        ShowStylesInMenu(*m_pStyleMenu, doc->m_arrStyles);
}

// --- Idle and status bar -------------------------------------------------

void CMainFrame::OnIdle(wxIdleEvent& event)
{
    // The format choices show the formatting at the caret while a text is
    // edited in place.
    if (wxRichTextCtrl* editor = GetInPlaceEditor())
        CFormatChoices::Update(*editor, m_pStyleChoice, m_pFontChoice, m_pSizeChoice);
    UpdateStatusFields();
    UpdateToolBoxStates();
    WriteDueBackup();
    event.Skip();
}

void CMainFrame::OnMenuClose(wxMenuEvent& event)
{
    // The toolkit brings item states up to date only when a menu opens: a
    // shortcut whose item was disabled then must still reach its command.
    EnableAllMenuItems(GetMenuBar());
    event.Skip();
}

wxRichTextCtrl* CMainFrame::GetInPlaceEditor() const
{
    if (!m_pCanvas || !m_pCanvas->InEditMode())
        return nullptr;
    return wxDynamicCast(m_pCanvas->m_pRichTextCtrl, wxRichTextCtrl);
}

void CMainFrame::InsertSymbol(wchar_t ch)
{
    if (wxRichTextCtrl* editor = GetInPlaceEditor())
        editor->WriteText(wxString(ch));
}

wxToolBox* CMainFrame::GetToolBox() const
{
    return dynamic_cast<wxToolBox*>(m_pToolBox);
}

bool CMainFrame::UpdateToolBoxStates()
{
    wxToolBox* toolbox = GetToolBox();
    if (!toolbox || !toolbox->IsShownOnScreen())
        return false;
    // A kind is offered in the toolbox exactly when its Insert menu item
    // is: the same update rule decides both.
    bool changed = false;
    size_t count = 0;
    const CToolBoxItemInfo* items = GetToolBoxItems(count);
    for (size_t i = 0; i < count; ++i)
    {
        wxUpdateUIEvent query(items[i].id);
        query.SetEventObject(this);
        ProcessWindowEventLocally(query);
        const bool enabled = !query.GetSetEnabled() || query.GetEnabled();
        changed = toolbox->EnableTool(items[i].id, enabled) || changed;
    }
    return changed;
}

void CMainFrame::ApplyLanguage()
{
    // The menu bar is built anew from its rows; the file history moves to
    // the new File menu.
    {
        std::unique_ptr<CConfigStore> store = OpenConfig();
        wxFileHistory* history = GetDocumentManager() ? GetDocumentManager()->GetFileHistory() : nullptr;
        CMenuBarMenus menus = InstallMenuBar(*this, history, nullptr, &store->Config());
        m_pBrowserMenu = menus.browser;
        m_pBreakpointMenu = menus.breakpoint;
        m_pStyleMenu = menus.style;
    }
    if (CBriselDoc* doc = GetDocument(); doc && m_pStyleMenu)
        ShowStylesInMenu(*m_pStyleMenu, doc->m_arrStyles);
    RefreshResponsiveMenu();

    RelabelMainToolBar(m_pMainToolBar);
    RelabelFormatToolBar(m_pFormatToolBar);
    RelabelImageToolBar(m_pImageToolBar);
    if (m_pStyleChoice && m_pStyleChoice->GetCount() > 0)
        m_pStyleChoice->SetString(0, _("None"));
    if (m_pBreakpointBar)
    {
        if (wxAuiToolBarItem* add = m_pBreakpointBar->FindTool(ID_PAGE_ADD_BREAKPOINT))
            add->SetShortHelp(_("Add Breakpoint"));
        if (wxAuiToolBarItem* manage = m_pBreakpointBar->FindTool(ID_PAGE_MANAGE_BREAK_POINTS))
            manage->SetShortHelp(_("Manage Breakpoints"));
        if (wxAuiToolBarItem* fallback = m_pBreakpointBar->FindTool(ID_PAGE_BREAK_POINT_DEFAULT))
        {
            fallback->SetLabel(_("Default"));
            fallback->SetShortHelp(_("Default"));
        }
        m_pBreakpointBar->Realize();
    }
    RelabelToolBox(GetToolBox(), m_pToolBoxExtensions.get());
    for (const auto& [name, caption] : CBriselApp::GetPaneCaptions())
    {
        wxAuiPaneInfo& pane = m_mgr.GetPane(name);
        if (pane.IsOk())
            pane.Caption(wxGetTranslation(caption));
    }
    SetStatusText(_("Ready"), 0);
    // The inspector's rows are made again with their translated labels.
    ForgetInspectorObject();
    PropertyGridUpdateSelection(false);
    UpdatePanes();
}

void CMainFrame::UpdateStatusFields()
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar || bar->GetFieldsCount() != 7)
        return;
    wxString page = " ", id = " ", size = " ";
    wxPoint position(0, 0);
    if (GetView())
    {
        // The canvas knows the pointer's place too.
        page = m_pCanvas->GetCurrentPage();
        id = m_pCanvas->GetCurrentID();
        const wxSize current = m_pCanvas->GetCurrentSize();
        if (current != wxSize(-1, -1))
            size = wxString::Format("w:%d h:%d", current.x, current.y);
        position = m_pCanvas->GetCurrentPos();
    }
    else if (CBriselPageItem* item = GetPageItem())
    {
        page = "page: " + item->m_strName;
        const std::vector<CBriselObject*>& selection = GetSelection();
        if (selection.size() == 1)
        {
            const wxRect& rect = selection.front()->m_rect;
            id = "id: " + selection.front()->m_strID;
            size = wxString::Format("w:%d h:%d", rect.width, rect.height);
            position = rect.GetTopLeft();
        }
    }
    auto set = [bar](int field, const wxString& text) {
        // Writing the same text again would repaint the bar on every pass.
        if (bar->GetStatusText(field) != text)
            bar->SetStatusText(text, field);
    };
    set(1, page);
    set(2, id);
    set(3, size);
    set(4, wxString::Format("x:%d , y:%d", position.x, position.y));
    set(5, IsLockKeyOn(WXK_NUMLOCK) ? "NUM" : "");
    set(6, IsLockKeyOn(WXK_CAPITAL) ? "CAP" : "");
}

// ---- Tables ------------------------------------------------------------------------------

bool CMainFrame::IsObjectSelected(CBriselView* view, CBriselObject* object)
{
    return view && object && view->IsSelected(object);
}
