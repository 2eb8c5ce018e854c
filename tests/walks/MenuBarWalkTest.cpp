// A new user's walk through the real main window's menu bar: menus opened
// with Alt and their mnemonic letter, items chosen by their letters, arrows
// and Return, shortcuts typed without opening a menu; every dialog answered
// through the dialog seam and the document checked after each step.
#include "MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "app/ui/EditBrowserListDlg.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "dialogs/BulletsDlg.h"
#include "commands/CommandIds.h"
#include "common/WaitFor.h"
#include "frame/SiteManagerDlg.h"
#include "app/BrowserLauncher.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/text/WebText.h"

#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/spinctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/stopwatch.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <vector>

namespace
{
using testutil::WaitFor;

// The browser starts only note what they were asked to open.
class CRecordingBrowser : public CBrowserLauncher
{
public:
    bool OpenInDefaultBrowser(const wxString& address) override
    {
        m_arrDefault.push_back(address);
        return true;
    }
    bool StartProgram(const std::vector<wxString>& argv) override
    {
        m_arrStarted.push_back(argv);
        return true;
    }
    std::vector<wxString> m_arrDefault;
    std::vector<std::vector<wxString>> m_arrStarted;
};

struct CLauncherScope
{
    explicit CLauncherScope(CBrowserLauncher* launcher) { CBrowserLauncher::Install(launcher); }
    ~CLauncherScope() { CBrowserLauncher::Install(nullptr); }
};

// The site tree's node of a page.
wxTreeItemId NodeOf(CMainFrame* frame, CBriselPageItem* item)
{
    wxTreeCtrl* tree = frame->GetSiteTree();
    std::vector<wxTreeItemId> pending{tree->GetRootItem()};
    while (!pending.empty())
    {
        const wxTreeItemId node = pending.back();
        pending.pop_back();
        if (node != tree->GetRootItem() && frame->GetPageItem(node) == item)
            return node;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
             child = tree->GetNextChild(node, cookie))
            pending.push_back(child);
    }
    return wxTreeItemId();
}

// The page an item is filed under in the site tree; null at the top level.
CBriselPageItem* ParentOf(CMainFrame* frame, CBriselPageItem* item)
{
    const wxTreeItemId node = NodeOf(frame, item);
    if (!node.IsOk())
        return nullptr;
    const wxTreeItemId parent = frame->GetSiteTree()->GetItemParent(node);
    return parent == frame->GetSiteTree()->GetRootItem() ? nullptr : frame->GetPageItem(parent);
}

// Every page of the site, in the tree's order.
void CollectPages(const std::vector<CBriselPageItem*>& items, std::vector<CBriselPageItem*>& pages)
{
    for (CBriselPageItem* item : items)
    {
        pages.push_back(item);
        CollectPages(item->m_arrChildren, pages);
    }
}
std::vector<CBriselPageItem*> AllPages(CBriselDoc* doc)
{
    std::vector<CBriselPageItem*> pages;
    CollectPages(doc->m_arrPageItems, pages);
    return pages;
}

std::vector<wxString> PageNames(CBriselDoc* doc)
{
    std::vector<wxString> names;
    for (CBriselPageItem* item : AllPages(doc))
        names.push_back(item->m_strName);
    return names;
}
} // namespace

class MenuBarWalk : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_nPreviewScope = 0;
        // A browser of the user's own, configured before the window reads
        // its list.
        {
            auto store = ReadConfig();
            wxFileConfig& config = store->Config();
            config.Write("/Preview/Count", 1L);
            config.Write("/Preview/Browser0/Name", "Web Reader");
            config.Write("/Preview/Browser0/Command", "\"/opt/web reader/bin/reader\" --new-window");
        }
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
    }

    void TearDown() override
    {
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        FlushIdle();
        MainFrameSite::TearDown();
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "menus", name);
    }

    CBriselView* View() const
    {
        CBriselDoc* doc = m_frame->GetDocument();
        return doc ? wxDynamicCast(doc->GetFirstView(), CBriselView) : nullptr;
    }

    // The pointer inside the window: a display without a window manager
    // gives the keyboard to the window under the pointer. It rests on the
    // status bar, away from where the menus drop, so that it highlights no
    // menu item of its own.
    void PointerOverWindow()
    {
        const wxRect frame = m_frame->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(frame.GetRight() - 40, frame.GetBottom() - 10);
        FlushIdle();
    }

    // Opens the menu of mnemonic letter title with Alt, then types keys in
    // it; an item chosen closes the menu.
    void ThroughMenu(char title, const std::vector<int>& keys)
    {
        PointerOverWindow();
        wxUIActionSimulator sim;
        sim.Char(title, wxMOD_ALT);
        FlushIdle();
        wxMilliSleep(100);
        FlushIdle();
        for (int key : keys)
        {
            sim.Char(key);
            FlushIdle();
            wxMilliSleep(50);
            FlushIdle();
        }
        // The chosen command runs once the menu has closed; a busy machine
        // may take a moment to deliver it.
        WaitFor([] { return false; }, 300);
    }

    void Mouse(wxEventType type, wxPoint page)
    {
        View()->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type != wxEVT_LEFT_UP;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    void Drag(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_LEFT_DOWN, from);
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        Mouse(wxEVT_LEFT_UP, to);
        FlushIdle();
    }

    CBriselDoc* NewProject()
    {
        auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        FlushIdle();
        return doc;
    }

    // A text drawn out with the Insert menu's text tool.
    CWebText* DrawText(wxPoint from, wxPoint to)
    {
        CBriselPageItem* item = m_frame->GetPageItem();
        const size_t before = item->m_Page.m_arrObjects.size();
        ThroughMenu('I', {'T'});
        Drag(from, to);
        if (item->m_Page.m_arrObjects.size() != before + 1)
            return nullptr;
        return wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebText);
    }
};

TEST_F(MenuBarWalk, PagesAreAddedClonedRenamedAndRemovedFromThePageMenu)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(PageNames(doc), std::vector<wxString>{"index"});
    m_frame->GetCanvas()->SetFocus();
    FlushIdle();

    // Page > New Page with the site's root (or nothing) selected in the
    // tree: the page goes to the end of the top level and is shown.
    CBriselPageItem* index = m_frame->GetPageItem();
    const wxTreeItemId selected = m_frame->GetSiteTree()->GetSelection();
    ASSERT_TRUE(!selected.IsOk() || selected == m_frame->GetSiteTree()->GetRootItem());
    ThroughMenu('P', {WXK_RETURN});
    ASSERT_EQ(AllPages(doc).size(), 2u);
    CBriselPageItem* top = m_frame->GetPageItem();
    ASSERT_NE(top, index);
    ASSERT_TRUE(NodeOf(m_frame, top).IsOk()) << "the site tree shows the new page";
    EXPECT_EQ(ParentOf(m_frame, top), nullptr);
    EXPECT_EQ(m_frame->GetSiteTree()->GetPrevSibling(NodeOf(m_frame, top)), NodeOf(m_frame, index));
    EXPECT_TRUE(doc->IsModified());

    // With a page selected in the tree, the new page goes beside it.
    m_frame->GetSiteTree()->SelectItem(NodeOf(m_frame, index));
    FlushIdle();
    EXPECT_EQ(m_frame->GetPageItem(), index);
    m_frame->GetCanvas()->SetFocus();
    FlushIdle();
    ThroughMenu('P', {WXK_RETURN});
    ASSERT_EQ(AllPages(doc).size(), 3u);
    CBriselPageItem* added = m_frame->GetPageItem();
    ASSERT_NE(added, top);
    EXPECT_EQ(ParentOf(m_frame, added), nullptr);
    EXPECT_EQ(m_frame->GetSiteTree()->GetPrevSibling(NodeOf(m_frame, added)), NodeOf(m_frame, top));
    Shot("walk-1-new-pages");

    // F2 renames the page shown; the name is cleaned as a file name.
    m_answer = [](wxDialog& dialog) {
        if (auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog))
        {
            prompt->SetValue("our team");
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    m_frame->GetCanvas()->SetFocus();
    FlushIdle();
    wxUIActionSimulator sim;
    PointerOverWindow();
    sim.Char(WXK_F2);
    FlushIdle();
    m_answer = nullptr;
    EXPECT_EQ(m_lastDialogTitle, "Rename page");
    EXPECT_EQ(added->m_strName, "our_team");

    // Page > Clone Page: a copy beside it, shown.
    ThroughMenu('P', {'C'});
    ASSERT_EQ(AllPages(doc).size(), 4u);
    CBriselPageItem* copy = m_frame->GetPageItem();
    EXPECT_NE(copy, added);
    EXPECT_EQ(ParentOf(m_frame, copy), ParentOf(m_frame, added));
    EXPECT_NE(copy->m_strName, added->m_strName);

    // Page > Delete Page, answered No, then Yes.
    m_answer = [](wxDialog& dialog) {
        return dynamic_cast<wxMessageDialog*>(&dialog) ? static_cast<int>(wxID_NO) : static_cast<int>(wxID_CANCEL);
    };
    ThroughMenu('P', {'D'});
    EXPECT_EQ(AllPages(doc).size(), 4u);
    m_answer = [](wxDialog& dialog) {
        return dynamic_cast<wxMessageDialog*>(&dialog) ? static_cast<int>(wxID_YES) : static_cast<int>(wxID_CANCEL);
    };
    ThroughMenu('P', {'D'});
    m_answer = nullptr;
    ASSERT_EQ(AllPages(doc).size(), 3u);
    for (CBriselPageItem* item : AllPages(doc))
        EXPECT_NE(item, copy);
    ASSERT_NE(m_frame->GetPageItem(), nullptr);
    Shot("walk-2-pages");
}

TEST_F(MenuBarWalk, CopyAndPasteByShortcutAndPreviewInTheConfiguredBrowser)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    CWebText* text = DrawText(wxPoint(40, 40), wxPoint(300, 100));
    ASSERT_NE(text, nullptr);
    View()->Select(text, false);
    FlushIdle();

    // Ctrl+C then Ctrl+V with no menu opened in between.
    m_frame->GetCanvas()->SetFocus();
    FlushIdle();
    wxUIActionSimulator sim;
    PointerOverWindow();
    sim.Char('C', wxMOD_CONTROL);
    FlushIdle();
    sim.Char('V', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return item->m_Page.m_arrObjects.size() == 2u; }))
        << item->m_Page.m_arrObjects.size();
    auto* pasted = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebText);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted->m_strID, text->m_strID);
    EXPECT_NE(pasted->m_nObjectID, text->m_nObjectID);

    // File > Preview in Browser > the user's browser: the program and its
    // own argument, then the page's file address as one argument.
    CRecordingBrowser browser;
    CLauncherScope scope(&browser);
    ThroughMenu('F', {'B', WXK_DOWN, WXK_RETURN});
    ASSERT_EQ(browser.m_arrStarted.size(), 1u) << "default: " << browser.m_arrDefault.size();
    const std::vector<wxString>& argv = browser.m_arrStarted[0];
    ASSERT_EQ(argv.size(), 3u);
    EXPECT_EQ(argv[0], "/opt/web reader/bin/reader");
    EXPECT_EQ(argv[1], "--new-window");
    EXPECT_TRUE(argv[2].StartsWith("file://")) << argv[2];
    EXPECT_TRUE(argv[2].EndsWith("/index.html")) << argv[2];
    EXPECT_TRUE(wxFileExists(wxFileName::URLToFileName(argv[2]).GetFullPath())) << argv[2];

    // File > Preview in Browser > Edit Browser List: a second browser added
    // there is offered at once, in the same menu bar.
    const wxMenuBar* bar = m_frame->GetMenuBar();
    m_answer = [](wxDialog& dialog) {
        if (auto* add = dynamic_cast<CAddBrowserDlg*>(&dialog))
        {
            add->m_strName = "Second Reader";
            add->m_strCommand = "second-reader";
            return static_cast<int>(wxID_OK);
        }
        if (auto* list = dynamic_cast<CEditBrowserListDlg*>(&dialog))
        {
            wxCommandEvent click;
            list->OnAddClick(click);
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ThroughMenu('F', {'B', 'E'});
    m_answer = nullptr;
    EXPECT_EQ(m_frame->GetMenuBar(), bar);
    ASSERT_NE(bar->FindItem(ID_PREVIEW_BROWSER_FIRST + 1), nullptr);
    EXPECT_EQ(bar->FindItem(ID_PREVIEW_BROWSER_FIRST + 1)->GetItemLabelText(), "Second Reader");
    ThroughMenu('F', {'B', WXK_DOWN, WXK_DOWN, WXK_RETURN});
    ASSERT_EQ(browser.m_arrStarted.size(), 2u);
    ASSERT_EQ(browser.m_arrStarted[1].size(), 2u);
    EXPECT_EQ(browser.m_arrStarted[1][0], "second-reader");
    EXPECT_TRUE(browser.m_arrStarted[1][1].EndsWith("/index.html"));
}

TEST_F(MenuBarWalk, PreviewAndPublishAreOfferedOnlyWhileASiteIsOpen)
{
    const int commands[] = {ID_PREVIEW_IN_BROWSER, ID_PREVIEW_BROWSER_FIRST, ID_FILE_PUBLISH};
    // The states the menus show when they open.
    auto enabled = [this](int id) {
        wxMenuBar* bar = m_frame->GetMenuBar();
        bar->UpdateMenus();
        return bar->FindItem(id) != nullptr && bar->IsEnabled(id);
    };

    ASSERT_EQ(m_frame->GetDocument(), nullptr);
    for (int id : commands)
        EXPECT_FALSE(enabled(id)) << id;

    ASSERT_NE(NewProject(), nullptr);
    for (int id : commands)
        EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(MenuBarWalk, BulletsAndNumberingFromTheFormatMenu)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    CWebText* text = DrawText(wxPoint(40, 40), wxPoint(340, 160));
    ASSERT_NE(text, nullptr);

    // Without a text being edited the item is offered greyed.
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar->FindItem(ID_FORMAT_BULLETS_AND_NUMBERING), nullptr);
    ThroughMenu('O', {});
    EXPECT_FALSE(bar->IsEnabled(ID_FORMAT_BULLETS_AND_NUMBERING));
    EXPECT_EQ(m_frame->GetMenuBar()->IsEnabled(ID_FORMAT_ORDERED_LIST),
              bar->IsEnabled(ID_FORMAT_BULLETS_AND_NUMBERING));
    PointerOverWindow();
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    FlushIdle();
    EXPECT_EQ(m_dialogsShown, 0);

    // In the text's editor: three paragraphs, all selected.
    View()->Select(text, false);
    Mouse(wxEVT_LEFT_DCLICK, wxPoint(190, 100));
    FlushIdle();
    CHtmlRichTextCtrl* editor = m_frame->GetCanvas()->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetFocus();
    editor->SelectAll();
    editor->DeleteSelection();
    editor->WriteText("Apples");
    editor->Newline();
    editor->WriteText("Pears");
    editor->Newline();
    editor->WriteText("Plums");
    editor->SelectAll();
    FlushIdle();

    int shownKind = -2;
    m_answer = [&](wxDialog& dialog) {
        auto* bullets = dynamic_cast<CBulletsDlg*>(&dialog);
        if (!bullets)
            return static_cast<int>(wxID_CANCEL);
        shownKind = bullets->GetListKind();
        bullets->m_pKind->SetSelection(CBulletsDlg::ListUpperRoman);
        wxCommandEvent choice(wxEVT_CHOICE, bullets->m_pKind->GetId());
        choice.SetEventObject(bullets->m_pKind);
        bullets->m_pKind->GetEventHandler()->ProcessEvent(choice);
        bullets->m_pLevel->SetValue(2);
        return static_cast<int>(wxID_OK);
    };
    ThroughMenu('O', {'N'});
    m_answer = nullptr;
    EXPECT_EQ(m_dialogsShown, 1) << m_lastDialogTitle;
    EXPECT_EQ(shownKind, CBulletsDlg::ListNone);
    ASSERT_EQ(m_frame->GetCanvas()->GetShownTextEditor(), editor) << "the edit goes on";
    EXPECT_TRUE(bar->IsEnabled(ID_FORMAT_BULLETS_AND_NUMBERING));
    int paragraphs = 0;
    for (wxRichTextObject* child : editor->GetBuffer().GetChildren())
    {
        auto* paragraph = wxDynamicCast(child, wxRichTextParagraph);
        if (!paragraph)
            continue;
        ++paragraphs;
        EXPECT_EQ(CBulletsDlg::KindOfParagraph(paragraph->GetAttributes()), CBulletsDlg::ListUpperRoman);
        EXPECT_EQ(CBulletsDlg::LevelOfParagraph(paragraph->GetAttributes()), 2);
    }
    EXPECT_EQ(paragraphs, 3);
    Shot("walk-3-bullets");

    // Ending the edit writes the list into the text.
    PointerOverWindow();
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return m_frame->GetCanvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_EQ(text->GetText(), "Apples\nPears\nPlums");
    EXPECT_TRUE(doc->IsModified());
    (void)item;
}

// Edit > Undo and Redo while a text is edited in place are the editor's:
// offered when it has a change to take back or to make again, taking back
// its last change only; the page's own history stays as it was.
TEST_F(MenuBarWalk, UndoAndRedoFromTheEditMenuAreTheTextEditorsWhileATextIsEdited)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    CWebText* text = DrawText(wxPoint(40, 40), wxPoint(340, 160));
    ASSERT_NE(text, nullptr);
    wxMenuBar* bar = m_frame->GetMenuBar();
    auto enabled = [bar](int id) {
        bar->UpdateMenus();
        return bar->IsEnabled(id);
    };

    View()->Select(text, false);
    Mouse(wxEVT_LEFT_DCLICK, wxPoint(190, 100));
    FlushIdle();
    CHtmlRichTextCtrl* editor = m_frame->GetCanvas()->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    const size_t pageSteps = item->m_Page.GetStepCount();
    const wxString opened = editor->GetValue();
    EXPECT_FALSE(enabled(ID_UNDO)) << "the editor has nothing to take back yet";
    EXPECT_FALSE(enabled(ID_REDO));

    // Two words typed: each is one step of the editor.
    editor->SetFocus();
    editor->SetInsertionPointEnd();
    PointerOverWindow();
    wxUIActionSimulator sim;
    sim.Text(" red");
    sim.Text(" apples");
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == opened + " red apples"; })) << editor->GetValue();
    EXPECT_TRUE(enabled(ID_UNDO));
    EXPECT_FALSE(enabled(ID_REDO));
    Shot("walk-undo-1-typed");

    ThroughMenu('E', {'U'});
    ASSERT_EQ(m_frame->GetCanvas()->GetShownTextEditor(), editor) << "the edit goes on";
    EXPECT_EQ(editor->GetValue(), opened + " red") << "the last word is taken back";
    EXPECT_TRUE(enabled(ID_REDO));
    EXPECT_EQ(item->m_Page.GetStepCount(), pageSteps) << "the page's history is not touched";
    EXPECT_EQ(item->m_Page.m_arrObjects.size(), 1u);

    ThroughMenu('E', {'R'});
    EXPECT_EQ(editor->GetValue(), opened + " red apples");
    EXPECT_FALSE(enabled(ID_REDO));

    // The shortcut does the same.
    PointerOverWindow();
    sim.Char('Z', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == opened + " red"; })) << editor->GetValue();
    sim.Char('Z', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == opened; })) << editor->GetValue();
    EXPECT_FALSE(enabled(ID_UNDO));
    EXPECT_EQ(item->m_Page.GetStepCount(), pageSteps);
    Shot("walk-undo-2-undone");

    // Once the edit ends, Undo is the page's again.
    sim.Char('Y', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == opened + " red"; })) << editor->GetValue();
    PointerOverWindow();
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return m_frame->GetCanvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_EQ(text->GetText(), opened + " red");
    EXPECT_EQ(enabled(ID_UNDO), item->m_Page.CanUndo());
}

namespace
{
struct CEnglishAtTheEnd
{
    ~CEnglishAtTheEnd()
    {
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
    }
};

// The language list of the preferences' page "Miscellaneous".
wxChoice* FindLanguageChoice(wxWindow* top)
{
    std::vector<wxWindow*> pending{top};
    while (!pending.empty())
    {
        wxWindow* window = pending.back();
        pending.pop_back();
        auto* choice = dynamic_cast<wxChoice*>(window);
        if (choice && choice->GetId() == 11118 && choice->FindString("English") != wxNOT_FOUND)
            return choice;
        for (wxWindow* child : window->GetChildren())
            pending.push_back(child);
    }
    return nullptr;
}
} // namespace

TEST_F(MenuBarWalk, AfterALanguageSwitchARecentProjectOpensFromTheNewFileMenu)
{
    CEnglishAtTheEnd english;
    ASSERT_TRUE(CBriselApp::GetLanguages().Index("German") != wxNOT_FOUND) << "no German catalogue in the resources";

    // A project saved and closed: the File menu lists it.
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(Command(ID_PAGE_ADD));
    const wxString path = m_home.File("club.brs");
    doc->SetFilename(path, true);
    ASSERT_TRUE(doc->OnSaveDocument(path));
    m_manager->AddFileToHistory(path);
    ASSERT_TRUE(m_manager->CloseDocuments(false));
    FlushIdle();
    ASSERT_EQ(m_manager->GetCurrentDocument(), nullptr);
    // Without a project the asset manager does not open.
    ASSERT_TRUE(Command(ID_ASSET_MANAGER));
    EXPECT_EQ(m_dialogsShown, 0) << m_lastDialogTitle;

    // Ctrl+, opens the preferences; German is chosen there.
    const wxMenuBar* englishBar = m_frame->GetMenuBar();
    m_answer = [](wxDialog& dialog) {
        wxChoice* choice = FindLanguageChoice(&dialog);
        EXPECT_NE(choice, nullptr);
        if (!choice || !choice->SetStringSelection("German"))
            return static_cast<int>(wxID_CANCEL);
        return static_cast<int>(wxID_OK);
    };
    wxUIActionSimulator sim;
    m_frame->SetFocus();
    FlushIdle();
    PointerOverWindow();
    sim.Char(',', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return m_frame->GetMenuBar()->GetMenuLabel(0) == "&Datei"; }))
        << m_dialogsShown << " " << m_frame->GetMenuBar()->GetMenuLabel(0);
    m_answer = nullptr;
    EXPECT_NE(m_frame->GetMenuBar(), englishBar) << "a new bar replaces the old";
    wxMenuBar* bar = m_frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuCount(), 10u);
    EXPECT_EQ(bar->FindItem(ID_PREVIEW_BROWSER_FIRST)->GetItemLabelText(), "Web Reader");
    for (int id = ID_PREVIEW_BROWSER_FIRST + 1; id <= ID_PREVIEW_BROWSER_LAST; ++id)
        EXPECT_EQ(bar->FindItem(id), nullptr) << id;
    ASSERT_NE(bar->FindItem(wxID_FILE1), nullptr);
    EXPECT_TRUE(bar->FindItem(wxID_FILE1)->GetItemLabelText().EndsWith("club.brs"));

    // Alt+D opens "Datei"; 1 opens the recent project.
    ThroughMenu('D', {'1'});
    ASSERT_TRUE(WaitFor([&] { return m_manager->GetCurrentDocument() != nullptr; }));
    auto* opened = dynamic_cast<CBriselDoc*>(m_manager->GetCurrentDocument());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetFilename(), path);
    EXPECT_EQ(opened->m_arrPageItems.size(), 2u);
    ASSERT_NE(m_frame->GetPageItem(), nullptr);
    Shot("walk-4-recent-project-in-german");

    // A text inserted under the German interface starts with the English
    // placeholder all the same.
    CBriselPageItem* page = m_frame->GetPageItem();
    ASSERT_TRUE(Command(ID_TOOL_TEXT));
    Drag(wxPoint(40, 40), wxPoint(300, 100));
    ASSERT_FALSE(page->m_Page.m_arrObjects.empty());
    auto* text = wxDynamicCast(page->m_Page.m_arrObjects.back(), CWebText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Double click to edit");
    opened->Modify(false);
}

TEST_F(MenuBarWalk, FoldersExternalFilesAndACloneAtABreakpoint)
{
    CBriselDoc* doc = NewProject();
    ASSERT_NE(doc, nullptr);
    const wxString project = m_home.File("site.brs");
    doc->SetFilename(project, true);
    ASSERT_TRUE(doc->OnSaveDocument(project));
    CBriselPageItem* index = m_frame->GetPageItem();
    CSiteManagerDlg* siteManager = CSiteManagerDlg::Of(m_frame);
    ASSERT_NE(siteManager, nullptr);

    // A click on the site manager's "New Folder" tool, with the site's
    // root selected: the folder goes to the end of the top level.
    m_frame->GetSiteTree()->SelectItem(m_frame->GetSiteTree()->GetRootItem());
    FlushIdle();
    auto clickTool = [&](int id) {
        wxAuiToolBar* toolbar = siteManager->m_ToolBar;
        const wxRect rect = toolbar->GetToolRect(id);
        ASSERT_FALSE(rect.IsEmpty()) << id;
        const wxPoint centre = toolbar->ClientToScreen(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(centre);
        FlushIdle();
        sim.MouseClick();
        FlushIdle();
        wxMilliSleep(50);
        FlushIdle();
    };
    clickTool(ID_FOLDER_ADD);
    ASSERT_EQ(doc->m_arrPageItems.size(), 2u);
    CBriselPageItem* folder = doc->m_arrPageItems[1];
    EXPECT_TRUE(folder->IsFolder());
    EXPECT_EQ(m_frame->GetPageItem(), index) << "a folder is never shown on the canvas";

    // F2 while the site tree has the keyboard renames the item selected
    // there, here the folder; the name is cleaned as a folder name.
    m_frame->GetSiteTree()->SelectItem(NodeOf(m_frame, folder));
    m_frame->GetSiteTree()->SetFocus();
    FlushIdle();
    m_answer = [](wxDialog& dialog) {
        auto* prompt = dynamic_cast<wxTextEntryDialog*>(&dialog);
        if (!prompt)
            return static_cast<int>(wxID_CANCEL);
        prompt->SetValue("docs/2024");
        return static_cast<int>(wxID_OK);
    };
    PointerOverWindow();
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_F2);
    }
    FlushIdle();
    m_answer = nullptr;
    EXPECT_EQ(m_lastDialogTitle, "Rename folder");
    EXPECT_EQ(folder->m_strName, "docs_2024");
    EXPECT_EQ(index->m_strName, "index");
    EXPECT_EQ(m_frame->GetSiteTree()->GetItemText(NodeOf(m_frame, folder)), "docs_2024");

    // With the folder selected, Page > New Page files the page inside it.
    m_frame->GetSiteTree()->SelectItem(NodeOf(m_frame, folder));
    FlushIdle();
    m_frame->GetCanvas()->SetFocus();
    FlushIdle();
    ThroughMenu('P', {WXK_RETURN});
    ASSERT_EQ(folder->m_arrChildren.size(), 1u);
    CBriselPageItem* inFolder = folder->m_arrChildren[0];
    EXPECT_TRUE(inFolder->IsPage());
    EXPECT_EQ(m_frame->GetPageItem(), inFolder);

    // "Insert External File" with the root selected: a file whose name is
    // taken in the project's asset folder by a different file is copied
    // under a name of its own; the file already there stays as it was.
    const wxString assets = m_home.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(assets, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(testutil::WriteFileBytes(assets + "/price-list.pdf", {'o', 'l', 'd'}));
    ASSERT_TRUE(wxFileName::Mkdir(m_home.File("downloads"), wxS_DIR_DEFAULT, 0));
    const wxString chosen = m_home.File("downloads/price-list.pdf");
    ASSERT_TRUE(testutil::WriteFileBytes(chosen, {'n', 'e', 'w'}));
    m_frame->GetSiteTree()->SelectItem(m_frame->GetSiteTree()->GetRootItem());
    FlushIdle();
    m_answer = [&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath(chosen);
        WaitFor(
            [&] {
                wxArrayString paths;
                chooser->GetPaths(paths);
                return paths.size() == 1 && paths[0] == chosen;
            },
            2000);
        return static_cast<int>(wxID_OK);
    };
    clickTool(ID_FILE_ADD);
    m_answer = nullptr;
    ASSERT_EQ(doc->m_arrPageItems.size(), 3u) << m_dialogsShown << " " << m_lastDialogTitle;
    CBriselPageItem* file = doc->m_arrPageItems[2];
    EXPECT_TRUE(file->IsExternalFile());
    EXPECT_NE(file->m_strPath, assets + "/price-list.pdf");
    EXPECT_EQ(wxFileName(file->m_strPath).GetPath(), assets);
    EXPECT_EQ(testutil::FileBytes(file->m_strPath), std::vector<unsigned char>({'n', 'e', 'w'}));
    EXPECT_EQ(testutil::FileBytes(assets + "/price-list.pdf"), std::vector<unsigned char>({'o', 'l', 'd'}));
    Shot("walk-5-folder-and-file");

    // Page > Clone Page while the home page is shown at a breakpoint: the
    // copy starts from the default layout, the home page stays at its
    // breakpoint.
    AddBreakpoint(index, 480, 0);
    m_frame->OpenPage(index);
    FlushIdle();
    ASSERT_TRUE(Command(ID_PAGE_BREAK_POINT_FIRST));
    ASSERT_EQ(index->m_Page.m_nCurrentBreakpoint, 0);
    m_frame->GetSiteTree()->SelectItem(NodeOf(m_frame, index));
    FlushIdle();
    m_frame->GetCanvas()->SetFocus();
    FlushIdle();
    ThroughMenu('P', {'C'});
    CBriselPageItem* clone = m_frame->GetPageItem();
    ASSERT_NE(clone, index);
    EXPECT_EQ(ParentOf(m_frame, clone), nullptr);
    EXPECT_EQ(clone->m_Page.m_nCurrentBreakpoint, -1);
    EXPECT_EQ(clone->m_Page.m_arrBreakPoints.GetCount(), 1u);
    EXPECT_EQ(index->m_Page.m_nCurrentBreakpoint, 0);
}
