// A kind's tool id is written once, with the kind: in its family's
// descriptor file (objects/<family>/<Family>Kinds.cpp) or as a named
// constant of the kind's class, beside the command ids of the menus
// (commands/CommandIds.h) and the canvas's own tools (canvas/BaseTool.h). Any
// other source that writes the number is a table of its own that the next
// kind would have to know about.
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include <regex>
#include <string>
#include <vector>

namespace
{
const char* const kLibraryFolders[] = {"core",    "model",    "objects", "html",    "imaging", "canvas",
                                       "commands", "frame",    "controls", "publish", "dialogs", "app"};

// A tool id of a kind or of the canvas's tools: 16001 to 16108. A family's
// descriptor header (objects/<family>/<Family>Kinds.h) names the tools of
// kinds without a class that other code needs.
const std::regex kToolId("(^|[^0-9A-Za-z_.])(160(0[1-9]|[1-9][0-9])|1610[0-8])($|[^0-9A-Za-z_.])");
// Where the numbers belong.
const std::regex kDescriptorFile("objects/([A-Za-z]+/)?[A-Za-z]*Kinds\\.(cpp|h)");
const std::regex kAllowedFile("commands/CommandIds\\.h|canvas/BaseTool\\.h");
// A kind's class names its tools: "static constexpr int ToolId = 16005;".
const std::regex kNamedToolId("^\\s*static constexpr int [A-Za-z]*ToolId = [0-9]+;");

std::vector<std::string> LibraryFiles()
{
    std::vector<std::string> files;
    const wxString root = BRISEL_SOURCE_DIR;
    for (const char* folder : kLibraryFolders)
    {
        const wxString path = wxFileName(root, wxEmptyString).GetPathWithSep() + folder;
        if (!wxDirExists(path))
            continue;
        wxArrayString found;
        wxDir::GetAllFiles(path, &found, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
        for (const wxString& file : found)
        {
            if (!file.EndsWith(".cpp") && !file.EndsWith(".h"))
                continue;
            wxFileName name(file);
            name.MakeRelativeTo(root);
            files.push_back(name.GetFullPath(wxPATH_UNIX).utf8_string());
        }
    }
    return files;
}

// The lines of file that write a tool id where no tool id belongs.
std::vector<std::string> StrayToolIds(const std::string& file)
{
    std::vector<std::string> stray;
    if (std::regex_match(file, kDescriptorFile) || std::regex_match(file, kAllowedFile))
        return stray;
    wxTextFile text;
    if (!text.Open(wxString::FromUTF8(BRISEL_SOURCE_DIR) + "/" + wxString::FromUTF8(file)))
        return {file + ": not readable"};
    const bool kindHeader = file.rfind("objects/", 0) == 0 && file.size() > 2 && file.substr(file.size() - 2) == ".h";
    for (size_t i = 0; i < text.GetLineCount(); ++i)
    {
        const std::string line = text.GetLine(i).utf8_string();
        if (!std::regex_search(line, kToolId))
            continue;
        if (kindHeader && std::regex_search(line, kNamedToolId))
            continue;
        stray.push_back(file + ":" + std::to_string(i + 1) + ": " + line);
    }
    return stray;
}
} // namespace

TEST(ToolIds, AreWrittenOnlyInTheKindDescriptorsAndTheCommandIds)
{
    const std::vector<std::string> files = LibraryFiles();
    ASSERT_GT(files.size(), 100u);
    std::vector<std::string> stray;
    for (const std::string& file : files)
        for (const std::string& line : StrayToolIds(file))
            stray.push_back(line);
    EXPECT_TRUE(stray.empty()) << ::testing::PrintToString(stray);
}

TEST(ToolIds, TheRuleSeesANumberInOrdinaryCode)
{
    // The pattern finds the ids it is meant to find, and only those.
    EXPECT_TRUE(std::regex_search(std::string("    case 16005:"), kToolId));
    EXPECT_TRUE(std::regex_search(std::string("{16108, 1}"), kToolId));
    EXPECT_TRUE(std::regex_search(std::string("x = 16046 + kind;"), kToolId));
    EXPECT_FALSE(std::regex_search(std::string("id = 16000;"), kToolId));
    EXPECT_FALSE(std::regex_search(std::string("id = 160050;"), kToolId));
    EXPECT_FALSE(std::regex_search(std::string("x = 1.16005;"), kToolId));
    EXPECT_FALSE(std::regex_search(std::string("id = 18000;"), kToolId));
    EXPECT_TRUE(std::regex_match(std::string("objects/form/FormKinds.cpp"), kDescriptorFile));
    EXPECT_FALSE(std::regex_match(std::string("canvas/ObjectTool.cpp"), kDescriptorFile));
}
