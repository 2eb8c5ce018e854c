// The folders above the kinds treat every kind alike: they ask the object
// base (CBriselObject's virtual operations) or the kind's descriptor, and
// never cast to a particular kind or test its class name. A newcomer adding a
// kind then finds all of it in the kind's folder, and the matrix of paths
// sees every kind the canvas meets. The text editor and the picture editor
// edit texts and pictures, which only those kinds hold: they may name them.
//
// The kinds are the classes below CBriselObject that the headers of objects/
// declare; a cast is wxDynamicCast to one, its class info (CLASSINFO,
// wxCLASSINFO), a dynamic_cast to it, or its class name as a text.
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const char* const kCheckedFolders[] = {"canvas", "frame", "html", "model", "dialogs"};

// The editors of one kind's contents, with what they edit.
struct SEditor
{
    const char* file;
    const char* edits;
};
const SEditor kEditors[] = {
    {"canvas/CanvasText.cpp", "the text being edited in place"},
    {"frame/TextCommands.cpp", "the text being edited in place"},
    {"frame/MainFrameText.cpp", "the text being edited in place"},
    {"canvas/CanvasImage.cpp", "the selected picture's effects, crop and hot spots"},
};

std::string Root()
{
    return BRISEL_SOURCE_DIR;
}

std::string Read(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
        return std::string();
    return text.utf8_string();
}

std::vector<std::string> Files(const std::string& folder, bool headersOnly)
{
    std::vector<std::string> files;
    const wxString path = wxFileName(Root(), wxEmptyString).GetPathWithSep() + folder;
    if (!wxDirExists(path))
        return files;
    wxArrayString found;
    wxDir::GetAllFiles(path, &found, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);
    for (const wxString& file : found)
    {
        if (!file.EndsWith(".h") && (headersOnly || !file.EndsWith(".cpp")))
            continue;
        wxFileName name(file);
        name.MakeRelativeTo(Root());
        files.push_back(name.GetFullPath(wxPATH_UNIX).utf8_string());
    }
    return files;
}

std::string Text(const std::string& relative)
{
    return Read(wxFileName(Root(), wxEmptyString).GetPathWithSep() + wxString::FromUTF8(relative));
}

// The classes below CBriselObject, from the declarations in objects/.
std::set<std::string> KindClasses()
{
    static const std::regex declaration("class\\s+(C[A-Za-z0-9_]+)\\s*(?:final\\s*)?:\\s*public\\s+(C[A-Za-z0-9_]+)");
    std::map<std::string, std::string> base;
    for (const std::string& file : Files("objects", true))
    {
        const std::string text = Text(file);
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            base[(*it)[1]] = (*it)[2];
    }
    std::set<std::string> kinds;
    for (const auto& [name, parent] : base)
    {
        std::string up = parent;
        for (int depth = 0; depth < 20 && up != "CBriselObject" && base.count(up); ++depth)
            up = base[up];
        if (up == "CBriselObject")
            kinds.insert(name);
    }
    return kinds;
}

// Each line of text that casts to one of kinds, as "line: text".
std::vector<std::string> Casts(const std::string& text, const std::set<std::string>& kinds)
{
    static const std::regex cast("wxDynamicCast\\s*\\([^;]*?,\\s*(C[A-Za-z0-9_]+)\\s*\\)|"
                                 "(?:wx)?CLASSINFO\\s*\\(\\s*(C[A-Za-z0-9_]+)\\s*\\)|"
                                 "dynamic_cast\\s*<\\s*(?:const\\s+)?(C[A-Za-z0-9_]+)\\s*\\*|"
                                 "\"(C[A-Za-z0-9_]+)\"");
    std::vector<std::string> found;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        ++number;
        const size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        for (std::sregex_iterator it(code.begin(), code.end(), cast), end; it != end; ++it)
            for (int group = 1; group <= 4; ++group)
                if ((*it)[group].matched && kinds.count((*it)[group]))
                    found.push_back(std::to_string(number) + ": " + line);
    }
    return found;
}
} // namespace

TEST(KindCasts, TheFoldersAboveTheKindsAskTheKindInsteadOfCastingToIt)
{
    const std::set<std::string> kinds = KindClasses();
    // The reading of the declarations found the kinds.
    ASSERT_GT(kinds.size(), 60u);
    for (const char* known : {"CWebText", "CWebImage", "CWebForm", "CWebLayer", "CWebPageFooter", "CDrawPolygon"})
        EXPECT_TRUE(kinds.count(known)) << known;

    std::set<std::string> editors;
    for (const SEditor& editor : kEditors)
        editors.insert(editor.file);

    for (const char* folder : kCheckedFolders)
        for (const std::string& file : Files(folder, false))
        {
            if (editors.count(file))
                continue;
            const std::vector<std::string> casts = Casts(Text(file), kinds);
            std::string lines;
            for (const std::string& line : casts)
                lines += "  " + file + ":" + line + "\n";
            EXPECT_TRUE(casts.empty()) << file << " casts to a particular kind; let the kind say what it does "
                                       << "(a virtual operation of CBriselObject or a field of its descriptor):\n"
                                       << lines;
        }
}

TEST(KindCasts, TheCheckFindsEveryFormOfACast)
{
    const std::set<std::string> kinds{"CWebText", "CWebImage"};
    const struct
    {
        const char* code;
        size_t casts;
    } cases[] = {
        {"if (CWebText* text = wxDynamicCast(object, CWebText))", 1},
        {"if (object->IsKindOf(CLASSINFO(CWebImage)))", 1},
        {"return info == wxCLASSINFO(CWebText);", 1},
        {"auto* image = dynamic_cast<const CWebImage*>(object);", 1},
        {"if (IsKind(object, \"CWebImage\"))", 1},
        {"wxDynamicCast(doc->GetObjectFromID(item, id), CWebText)", 1},
        {"if (wxDynamicCast(object, CBriselObject))", 0},
        {"// wxDynamicCast(object, CWebText) in a comment", 0},
        {"CWebText* text = nullptr; // a kind named, not a cast", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Casts(c.code, kinds).size(), c.casts) << c.code;
}
