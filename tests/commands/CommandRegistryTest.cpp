// The command registry: every command id of commands/CommandIds.h is held
// by exactly one descriptor, the names are unique and stay as they are, the
// menu bar's and the toolbars' entries all have descriptors with their
// texts, and no source names a command by its number outside the registry.
#include "TestPaths.h"
#include "commands/CommandRegistry.h"
#include "frame/Commands.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/textfile.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace
{
std::string ReadSource(const std::string& relative)
{
    wxTextFile text;
    std::string all;
    if (!text.Open(wxString(BRISEL_SOURCE_DIR) + "/" + wxString::FromUTF8(relative)))
        return all;
    for (size_t i = 0; i < text.GetLineCount(); ++i)
        all += text[i].utf8_string() + "\n";
    return all;
}

// The ids the header names, by name.
std::map<std::string, int> HeaderIds()
{
    std::map<std::string, int> ids;
    const std::string header = ReadSource("commands/CommandIds.h");
    static const std::regex constant("constexpr int (ID_\\w+) = (\\d+);");
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it)
        ids[(*it)[1]] = std::stoi((*it)[2]);
    return ids;
}

void CollectMenuIds(const wxMenu* menu, std::set<int>& ids)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
            CollectMenuIds(item->GetSubMenu(), ids);
        else if (!item->IsSeparator())
            ids.insert(item->GetId());
    }
}
} // namespace

TEST(CommandRegistry, EveryCommandIdIsInExactlyOneDescriptor)
{
    const std::map<std::string, int> ids = HeaderIds();
    ASSERT_GT(ids.size(), 300u);
    for (const auto& [name, id] : ids)
    {
        // Window ids, not commands.
        if (name == "ID_IN_PLACE_EDITOR" || name == "ID_PROPERTY_GRID")
            continue;
        // The ends of the ranges that number commands without a name each:
        // inside a descriptor (the image-tool and zoom ranges hold numbers no
        // item sends).
        if (name == "ID_IMAGE_TOOLS_FIRST" || name == "ID_IMAGE_TOOLS_LAST" || name == "ID_VIEW_ZOOM_FIRST" ||
            name == "ID_VIEW_ZOOM_LAST" || name == "ID_ALIGN_FIRST" || name == "ID_ALIGN_LAST")
            continue;
        size_t holders = 0;
        for (const CCommand& command : Commands::All())
            holders += command.Holds(id) ? 1 : 0;
        EXPECT_EQ(holders, 1u) << name << " = " << id;
    }
    // The toolkit's ids the program uses.
    for (int id : {wxID_NEW, wxID_OPEN, wxID_CLOSE, wxID_SAVE, wxID_SAVEAS, wxID_EXIT, wxID_HELP, wxID_ABOUT,
                   wxID_PREFERENCES, wxID_CUT, wxID_COPY, wxID_PASTE, wxID_SELECTALL, wxID_DELETE})
    {
        size_t holders = 0;
        for (const CCommand& command : Commands::All())
            holders += command.Holds(id) ? 1 : 0;
        EXPECT_EQ(holders, 1u) << id;
    }
    // No two descriptors share an id, and every descriptor is named in the header.
    std::set<int> all;
    std::set<int> named;
    for (const auto& entry : ids)
        named.insert(entry.second);
    for (const CCommand& command : Commands::All())
    {
        ASSERT_LE(command.first, command.last) << command.name;
        for (int id = command.first; id <= command.last; ++id)
            EXPECT_TRUE(all.insert(id).second) << command.name << " shares " << id;
        EXPECT_TRUE(command.first < 0 || command.first < 5200 || named.count(command.first) == 1) << command.name;
    }
}

TEST(CommandRegistry, NamesAreUniqueAndStay)
{
    std::set<std::string> names;
    static const std::regex form("[a-z0-9-]+(\\.[a-z0-9-]+)*");
    for (const CCommand& command : Commands::All())
    {
        EXPECT_TRUE(names.insert(command.name).second) << command.name;
        EXPECT_TRUE(std::regex_match(command.name, form)) << command.name;
        EXPECT_EQ(Commands::FindByName(command.name), &command);
    }
    // Names other programs and settings may keep.
    const struct
    {
        const char* name;
        int id;
    } kept[] = {{"file.publish", ID_FILE_PUBLISH},
                {"edit.cut", wxID_CUT},
                {"view.grid", ID_VIEW_GRID},
                {"image.water-reflection", ID_IMAGE_WATER_REFLECTION},
                {"format.bold", ID_FORMAT_BOLD},
                {"page.breakpoint", ID_PAGE_BREAK_POINT_FIRST},
                {"tool", ID_TOOL_TEXT}};
    for (const auto& k : kept)
    {
        const CCommand* command = Commands::FindByName(k.name);
        ASSERT_NE(command, nullptr) << k.name;
        EXPECT_TRUE(command->Holds(k.id)) << k.name;
    }
}

TEST(CommandRegistry, EveryMenuAndToolbarEntryHasADescriptor)
{
    CMenuBarMenus built = BuildMenuBar();
    std::unique_ptr<wxMenuBar> bar(built.bar);
    std::set<int> ids;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectMenuIds(bar->GetMenu(i), ids);
    for (int id : ids)
    {
        const CCommand* command = Commands::Find(id);
        ASSERT_NE(command, nullptr) << id;
        // A menu-bar item is carried out by the window that owns the bar or
        // by the document manager before it.
        EXPECT_TRUE(command->window == ECommandWindow::MainWindow ||
                    command->window == ECommandWindow::DocumentManager)
            << id;
    }
    for (const std::vector<int>* layout : {&Commands::MainToolBar(), &Commands::FormatToolBar(), &Commands::ImageToolBar()})
        for (int id : *layout)
        {
            if (id == TOOLBAR_SEPARATOR || id == TOOLBAR_SPACER)
                continue;
            const CCommand* command = Commands::Find(id);
            ASSERT_NE(command, nullptr) << id;
            EXPECT_NE(command->toolLabel, nullptr) << id;
            EXPECT_NE(command->toolHint, nullptr) << id;
            EXPECT_NE(command->toolIcon, nullptr) << id;
        }
    // The accelerator table holds the keypad keys of the stacking order.
    size_t keys = 0;
    for (const CCommand& command : Commands::All())
        keys += command.accelKey ? 1 : 0;
    EXPECT_EQ(keys, 4u);
    EXPECT_TRUE(CreateMenuAcceleratorTable().IsOk());
}

// A command is named, never numbered, outside the registry: a number of a
// command (from 12000 on, and the extensions' tools; the object kinds' tool
// ids go with the kinds' own descriptors) found in a source fails here.
TEST(CommandRegistry, NoSourceNumbersACommand)
{
    std::set<int> numbers;
    for (const CCommand& command : Commands::All())
    {
        if (command.first >= ID_TOOL_FIRST && command.last <= ID_TOOL_LAST)
            continue;
        for (int id = command.first; id <= command.last; ++id)
            if (id >= 12000)
                numbers.insert(id);
    }
    static const std::regex number("\\b(1[28][0-9]{3})\\b");
    std::string found;
    // The folders that send or route commands; core/ may not name them and
    // imaging/'s numbers are pixel arithmetic.
    for (const char* folder : {"model", "objects", "html", "canvas", "frame", "controls", "publish", "dialogs", "app"})
    {
        wxArrayString files;
        wxDir::GetAllFiles(wxString(BRISEL_SOURCE_DIR) + "/" + folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
        for (const wxString& file : files)
        {
            if (!file.EndsWith(".cpp") && !file.EndsWith(".h"))
                continue;
            wxTextFile text;
            if (!text.Open(file))
                continue;
            for (size_t i = 0; i < text.GetLineCount(); ++i)
            {
                std::string line = text[i].utf8_string();
                const size_t comment = line.find("//");
                if (comment != std::string::npos)
                    line.erase(comment);
                for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it)
                    if (numbers.count(std::stoi((*it)[1])))
                        found += file.utf8_string() + ":" + std::to_string(i + 1) + ": " + (*it)[1].str() + "\n";
            }
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}
