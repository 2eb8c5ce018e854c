// Everything of the commands that a user sees, written down: the menu bar's
// menus, the three toolbars' tools (id, kind, label, tooltip and a checksum
// of the icon) and the canvas's context menus over a text, a picture, a
// table and the empty page. The text must stay what the fixture holds, and
// the window, its toolbars and the text are saved under
// build/artifacts/commands/ for a reviewer.
#include "MainFrameTestSite.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandRegistry.h"
#include "controls/AuiBriselToolBar.h"
#include "frame/Commands.h"
#include "objects/image/WebImage.h"
#include "objects/table/WebTable.h"
#include "objects/text/WebText.h"

#include "TestPaths.h"

#include <wx/aui/auibar.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <map>
#include <memory>
#include <set>

namespace
{
// A short checksum of an icon's pixels, so that a changed picture shows.
unsigned long IconChecksum(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return 0;
    const wxImage image = bitmap.ConvertToImage();
    unsigned long sum = 5381;
    const unsigned char* data = image.GetData();
    const size_t bytes = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3;
    for (size_t i = 0; i < bytes; ++i)
        sum = (sum * 33u + data[i]) & 0xFFFFFFFFu;
    if (image.HasAlpha())
        for (size_t i = 0; i < bytes / 3; ++i)
            sum = (sum * 33u + image.GetAlpha()[i]) & 0xFFFFFFFFu;
    return sum;
}

wxString DumpToolBar(const wxString& title, wxAuiToolBar* bar)
{
    wxString text = "toolbar " + title + "\n";
    if (!bar)
        return text + "  (none)\n";
    for (size_t i = 0; i < bar->GetToolCount(); ++i)
    {
        const wxAuiToolBarItem* item = bar->FindToolByIndex(static_cast<int>(i));
        if (!item)
            continue;
        wxString label = item->GetLabel();
        text << "  " << item->GetKind() << " " << item->GetId() << " \"" << label << "\" \"" << item->GetShortHelp()
             << "\" icon " << IconChecksum(item->GetBitmapFor(bar)) << (item->HasDropDown() ? " drop-down" : "") << "\n";
    }
    return text;
}

wxString ReadFile(const wxString& path)
{
    wxString text;
    if (!wxFileExists(path))
        return text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

void WriteArtifact(const wxString& name, const wxString& text)
{
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR);
    wxFileName::Mkdir(folder + "/commands", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxFFile file(folder + "/commands/" + name, "wb");
    if (file.IsOpened())
        file.Write(text, wxConvUTF8);
}
} // namespace

using CommandSurfaces = MainFrameSite;

TEST_F(CommandSurfaces, MenusToolbarsAndContextMenusStayAsTheyAre)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    OpenFrame();
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    auto* view = wxDynamicCast(doc->GetFirstView(), CBriselView);
    ASSERT_NE(view, nullptr);
    CBriselPageItem* item = view->GetCurrentPageItem();
    ASSERT_NE(item, nullptr);
    auto add = [&](CBriselObject* object, const wxRect& rect) {
        object->m_rect = rect;
        doc->Add(item, object);
        object->m_pView = view;
        return object;
    };
    add(new CWebText, wxRect(20, 20, 120, 40));
    add(new CWebImage, wxRect(200, 20, 64, 64));
    auto* table = new CWebTable;
    table->m_rect = wxRect(20, 200, 200, 100);
    table->Initialize();
    add(table, wxRect(20, 200, 200, 100));
    table->InitializePageItem();

    wxString text;
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        text << "menu \"" << bar->GetMenuLabel(i) << "\"\n" << DumpMenuInfo(DescribeMenu(bar->GetMenu(i)), 1);
    text << DumpToolBar("main", m_frame->GetMainToolBar());
    text << DumpToolBar("format", m_frame->GetFormatToolBar());
    text << DumpToolBar("image", m_frame->GetImageToolBar());

    CBriselCanvas* canvas = m_frame->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const struct
    {
        const char* name;
        wxPoint at; // page coordinates
    } places[] = {{"text", wxPoint(40, 30)}, {"image", wxPoint(220, 40)}, {"table", wxPoint(40, 220)},
                  {"page", wxPoint(600, 500)}};
    for (const auto& place : places)
    {
        wxPoint point = place.at;
        view->DocToClient(point);
        std::unique_ptr<wxMenu> menu(canvas->CreateContextMenu(point));
        text << "context menu " << place.name << "\n" << DumpMenuInfo(DescribeMenu(menu.get()), 1);
    }

    WriteArtifact("surfaces.txt", text);
    Screenshot("main-window");
    FlushIdle();
    testutil::SaveScreenshot(m_frame, "commands", "main-window");
    testutil::SaveScreenshot(m_frame->GetMainToolBar(), "commands", "toolbar-main");
    testutil::SaveScreenshot(m_frame->GetFormatToolBar(), "commands", "toolbar-format");
    testutil::SaveScreenshot(m_frame->GetImageToolBar(), "commands", "toolbar-image");

    const wxString expected = ReadFile(wxString(BRISEL_FIXTURES_DIR) + "/commands/surfaces.txt");
    EXPECT_FALSE(expected.empty()) << "the fixture is missing";
    EXPECT_TRUE(text == expected) << "the commands' surfaces changed: compare build/artifacts/commands/surfaces.txt "
                                     "with tests/fixtures/commands/surfaces.txt";

    doc->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();
}

namespace
{
void CollectMenuIds(const wxMenu* menu, std::set<int>& ids)
{
    if (!menu)
        return;
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
            CollectMenuIds(item->GetSubMenu(), ids);
        else if (!item->IsSeparator())
            ids.insert(item->GetId());
    }
}

void CollectToolIds(wxAuiToolBar* bar, std::set<int>& ids)
{
    for (size_t i = 0; bar && i < bar->GetToolCount(); ++i)
    {
        const wxAuiToolBarItem* item = bar->FindToolByIndex(static_cast<int>(i));
        if (item && item->GetId() > 0 && (item->GetKind() == wxITEM_NORMAL || item->GetKind() == wxITEM_CHECK))
            ids.insert(item->GetId());
    }
}
} // namespace

// Every entry of the menu bar, the toolbars, the canvas's context menus and
// the accelerator table has one descriptor, and its command reaches one
// handler: the main window's binding from the registry or, for the canvas's
// own commands of a context menu, the canvas. The main window's handlers are
// not run here: the observer passes each command on, so a second binding
// would be seen.
TEST_F(CommandSurfaces, EveryEntryReachesExactlyOneHandler)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    OpenFrame();
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    auto* view = wxDynamicCast(doc->GetFirstView(), CBriselView);
    ASSERT_NE(view, nullptr);
    CBriselPageItem* item = view->GetCurrentPageItem();
    ASSERT_NE(item, nullptr);
    auto add = [&](CBriselObject* object, const wxRect& rect) {
        object->m_rect = rect;
        doc->Add(item, object);
        object->m_pView = view;
        return object;
    };
    add(new CWebText, wxRect(20, 20, 120, 40));
    add(new CWebImage, wxRect(200, 20, 64, 64));

    std::map<int, std::string> reached; // command id -> the names of the bindings it reached
    m_frame->SetCommandObserver([&](const CCommand& command, wxEvent& event) {
        if (event.GetEventType() != wxEVT_UPDATE_UI)
            reached[event.GetId()] += std::string(command.name) + ";";
        return false;
    });
    auto send = [&](wxWindow* window, wxEventType type, int id) {
        reached.erase(id);
        wxCommandEvent event(type, id);
        event.SetEventObject(window);
        return window->ProcessWindowEvent(event);
    };

    // The menu bar, the toolbars and the accelerators: the main window.
    std::set<int> frameIds;
    wxMenuBar* bar = m_frame->GetMenuBar();
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectMenuIds(bar->GetMenu(i), frameIds);
    CollectToolIds(m_frame->GetMainToolBar(), frameIds);
    CollectToolIds(m_frame->GetFormatToolBar(), frameIds);
    CollectToolIds(m_frame->GetImageToolBar(), frameIds);
    size_t keys = 0;
    for (const CCommand& command : Commands::All())
        if (command.accelKey)
        {
            frameIds.insert(command.first);
            ++keys;
        }
    EXPECT_EQ(keys, 4u);
    EXPECT_GT(frameIds.size(), 300u);
    for (int id : frameIds)
    {
        const CCommand* command = Commands::Find(id);
        ASSERT_NE(command, nullptr) << "no descriptor for " << id;
        if (command->window == ECommandWindow::DocumentManager)
        {
            // The document manager takes them before the window: New, Open,
            // Close, Save, Save As and Exit are not sent here.
            EXPECT_EQ(command->handler, nullptr) << id;
            continue;
        }
        EXPECT_EQ(command->window, ECommandWindow::MainWindow) << id;
        send(m_frame, wxEVT_MENU, id);
        EXPECT_EQ(reached[id], std::string(command->name) + ";") << id;
    }
    // The format toolbar's choices.
    for (int id : {ID_FORMAT_STYLES_SELECTED, ID_FORMAT_FONT_SELECTED, ID_FORMAT_SIZE_SELECTED})
    {
        send(m_frame, wxEVT_CHOICE, id);
        EXPECT_EQ(reached[id], std::string(Commands::Find(id)->name) + ";") << id;
    }

    // The context menus: the canvas's own commands stay with the canvas, the
    // others go on to the main window.
    CBriselCanvas* canvas = m_frame->GetCanvas();
    for (const wxPoint& at : {wxPoint(40, 30), wxPoint(220, 40), wxPoint(600, 500)})
    {
        wxPoint point = at;
        view->DocToClient(point);
        std::unique_ptr<wxMenu> menu(canvas->CreateContextMenu(point));
        std::set<int> ids;
        CollectMenuIds(menu.get(), ids);
        for (int id : ids)
        {
            const CCommand* command = Commands::Find(id);
            ASSERT_NE(command, nullptr) << "no descriptor for " << id;
            const bool handled = send(canvas, wxEVT_MENU, id);
            if (handled)
            {
                EXPECT_EQ(reached[id], "") << id << " reached the canvas and the main window";
            }
            else
            {
                EXPECT_EQ(command->window, ECommandWindow::MainWindow) << id;
                EXPECT_EQ(reached[id], std::string(command->name) + ";") << id;
            }
            if (command->window == ECommandWindow::Canvas)
            {
                EXPECT_TRUE(handled) << id;
            }
        }
    }
    m_frame->SetCommandObserver({});
    doc->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();
}
