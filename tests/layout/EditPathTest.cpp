// An edit ends in one place: CPageChange for a page, CSiteChange for the
// site. They alone take undo steps, set the modified flags and tell the
// views, so that an edit that changed nothing marks nothing and no command
// forgets a part. The test reads every source and header of the library
// and fails on a call that does one of these things anywhere else; the few
// places that must, and why, are listed below with the number of calls each
// may make.
#include "TestPaths.h"
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace
{
const char* const kLibraryFolders[] = {"core",  "commands", "model",   "objects", "html",    "imaging", "canvas",
                                       "frame",    "controls", "publish", "dialogs", "app"};

// The calls that end an edit, by the name called: the modified flags, the
// views' repaint, the undo snapshot.
const std::regex& CallPattern()
{
    static const std::regex call("\\b(SetModified|Modify|MarkModified|UpdateAllViews|CheckPoint)\\s*\\(");
    return call;
}

struct SAllowed
{
    const char* file;
    const char* call;
    int count;
    const char* why;
};

const SAllowed kAllowed[] = {
    {"model/PageChange.cpp", "SetModified", 3, "the end of a page edit and of a gesture's step"},
    {"model/PageChange.cpp", "UpdateAllViews", 1, "the one repaint of a document's views"},
    {"model/SiteChange.cpp", "SetModified", 4, "the end of a site edit"},
    {"model/BriselDoc.h", "SetModified", 1, "the declaration of the marking the change path uses"},
    {"model/BriselDoc.cpp", "SetModified", 1, "its definition"},
    {"model/BriselDoc.cpp", "Modify", 1, "the project's flag, set by SetModified itself"},
    {"model/Undo.h", "CheckPoint", 1, "the undo stack's snapshot"},
    {"model/Undo.cpp", "CheckPoint", 1, "its definition"},
    {"model/BriselPage.h", "CheckPoint", 1, "the page's snapshot"},
    {"model/BriselPageFile.cpp", "CheckPoint", 4,
     "its definition, and the first snapshot and the snapshot of a change that CPageChange asks the page for"},
    {"model/BriselDocTemplate.cpp", "Modify", 1,
     "the document's own loading: a project just made from a template and saved is unmodified"},
    {"model/BriselDocFile.cpp", "Modify", 1,
     "the question before a modified project closes: No leaves its changes, as the document manager's own does"},
    {"canvas/ObjectTool.cpp", "Modify", 1,
     "an insert that put nothing on the page gives the project back the flag it had before the press"},
    {"canvas/CanvasTextPause.cpp", "Modify", 2,
     "an edit in place that ends with the words a save wrote while it went on leaves the project as saved"},
};

std::string SourceRoot()
{
    return BRISEL_SOURCE_DIR;
}

std::vector<std::string> LibraryFiles()
{
    std::vector<std::string> files;
    const wxString root = SourceRoot();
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
    std::sort(files.begin(), files.end());
    return files;
}

// line without its string and character literals and its comments; inBlock
// carries an open block comment over to the next line.
std::string CodeOf(const std::string& line, bool& inBlock)
{
    std::string code;
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (inBlock)
        {
            if (line.compare(i, 2, "*/") == 0)
            {
                inBlock = false;
                ++i;
            }
            continue;
        }
        if (line.compare(i, 2, "//") == 0)
            break;
        if (line.compare(i, 2, "/*") == 0)
        {
            inBlock = true;
            ++i;
            continue;
        }
        if (line[i] == '"' || line[i] == '\'')
        {
            const char quote = line[i];
            for (++i; i < line.size() && line[i] != quote; ++i)
            {
                if (line[i] == '\\')
                    ++i;
            }
            code += ' ';
            continue;
        }
        code += line[i];
    }
    return code;
}

struct SCall
{
    std::string file;
    int line;
    std::string call;
};

std::vector<SCall> Calls(const std::string& file)
{
    const std::regex& call = CallPattern();
    std::vector<SCall> calls;
    wxTextFile text;
    if (!text.Open(wxFileName(SourceRoot(), wxEmptyString).GetPathWithSep() + wxString::FromUTF8(file)))
    {
        ADD_FAILURE() << "cannot read " << file;
        return calls;
    }
    bool inBlock = false;
    for (size_t i = 0; i < text.GetLineCount(); ++i)
    {
        const std::string code = CodeOf(text[i].utf8_string(), inBlock);
        // The pattern is slow; most lines name none of the calls.
        if (code.find("Modif") == std::string::npos && code.find("UpdateAllViews") == std::string::npos &&
            code.find("CheckPoint") == std::string::npos)
            continue;
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            calls.push_back({file, static_cast<int>(i + 1), (*it)[1]});
    }
    return calls;
}
} // namespace

TEST(EditPath, OnlyTheChangePathMarksTheProjectOrTellsTheViews)
{
    const std::vector<std::string> files = LibraryFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found below " << SourceRoot();
    std::map<std::pair<std::string, std::string>, std::vector<int>> found;
    for (const std::string& file : files)
    {
        for (const SCall& call : Calls(file))
            found[{call.file, call.call}].push_back(call.line);
    }
    std::string breaches;
    for (const auto& entry : found)
    {
        const auto allowed = std::find_if(std::begin(kAllowed), std::end(kAllowed), [&](const SAllowed& a) {
            return entry.first.first == a.file && entry.first.second == a.call;
        });
        const int count = allowed == std::end(kAllowed) ? 0 : allowed->count;
        if (static_cast<int>(entry.second.size()) <= count)
            continue;
        for (int line : entry.second)
            breaches += entry.first.first + ":" + std::to_string(line) + " calls " + entry.first.second + "\n";
    }
    EXPECT_TRUE(breaches.empty()) << "An edit ends in CPageChange or CSiteChange (model/PageChange.h, "
                                     "model/SiteChange.h), not here:\n"
                                  << breaches;

    // An allowance nothing uses any more only widens the rule.
    for (const SAllowed& a : kAllowed)
    {
        const auto used = found.find({a.file, a.call});
        const int count = used == found.end() ? 0 : static_cast<int>(used->second.size());
        EXPECT_EQ(count, a.count) << a.file << " calls " << a.call << " " << count << " times; allowed: " << a.why;
    }
}

TEST(EditPath, TheScanFindsCallsInCodeOnly)
{
    // The scan itself: calls in code are found, names in comments and
    // texts are not, longer names are not taken for the short ones.
    const struct
    {
        const char* line;
        int calls;
    } cases[] = {
        {"    doc->SetModified(item);", 1},
        {"    Modify(true); UpdateAllViews();", 2},
        {"    page.CheckPoint ();", 1},
        {"    // SetModified(item) comes later", 0},
        {"    wxString s = \"Modify(\";", 0},
        {"    object->SetModifiedAssets(true); page.CheckPointIfChanged();", 0},
        {"    MasterPageSetModified(item, nullptr);", 0},
        {"    x = 1; /* UpdateAllViews() */ MarkModified(true);", 1},
    };
    const std::regex& call = CallPattern();
    for (const auto& c : cases)
    {
        bool inBlock = false;
        const std::string code = CodeOf(c.line, inBlock);
        const auto count = std::distance(std::sregex_iterator(code.begin(), code.end(), call), std::sregex_iterator());
        EXPECT_EQ(count, c.calls) << c.line;
    }
}
