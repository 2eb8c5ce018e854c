// The folders of the program are layers. What each may include is written
// down once, in the table of the README's map for a newcomer; this test reads
// that table, so the map and the rules cannot disagree. It reads the #include
// lines of every source and header of the library's folders, so an include
// that reaches a layer it may not fails here rather than in a build without
// windows, and it finds the classes derived from the toolkit's windows, which
// only the folders the table lets define windows may hold. The few files
// allowed more are named below, each with its reason.
#include "TestPaths.h"
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The includes that the table would refuse but that belong where they are:
// a pattern of the including files' paths, what they include (a folder or a
// file as the table writes it), and why.
struct SLayerException
{
    const char* files;
    const char* target;
    const char* why;
};

const SLayerException kExceptions[] = {
    {"controls/(LinkDialogAdapter|EventsProperty|PopupWindowProperty|MasterFrameProperty|HiddenFieldsProperty)\\.cpp",
     "dialogs/",
     "the button of a link, events, popup-window, master-page or hidden-fields row opens the site-wide dialog "
     "that edits its value"},
    // Under way: the command registry moves below the windows.
    {"canvas/CanvasContextMenu\\.cpp", "frame/", "the canvas's context menu is built from the main window's command table"},
};

std::string SourceRoot()
{
    return BRISEL_SOURCE_DIR;
}

std::string ReadText(const std::string& path)
{
    wxFFile file(wxFileName(SourceRoot(), wxEmptyString).GetPathWithSep() + wxString::FromUTF8(path), "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvUTF8))
        return std::string();
    return text.utf8_string();
}

bool ExistsBelowRoot(const std::string& path)
{
    const wxString full = wxFileName(SourceRoot(), wxEmptyString).GetPathWithSep() + wxString::FromUTF8(path);
    return wxFileExists(full) || wxDirExists(full);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The library's folders, as the build collects them (cmake/SourceFolders.cmake).
std::vector<std::string> LibraryFolders()
{
    static const std::regex list("set\\(BRISEL_FOLDERS\\s+([^)]*)\\)");
    std::smatch match;
    const std::string cmake = ReadText("cmake/SourceFolders.cmake");
    std::vector<std::string> folders;
    if (!std::regex_search(cmake, match, list))
        return folders;
    std::istringstream names(match[1].str());
    for (std::string name; names >> name;)
        folders.push_back(name);
    return folders;
}

// One row of the README's table. A folder is written with its trailing
// slash (`objects/`), a "*" standing for any one folder name
// (`objects/*/ui/`); a file without it (`app/Main.cpp`). A file belongs to
// the row of the longest folder or file that holds it.
struct SLayerRow
{
    int line = 0;                  // in the README
    std::vector<std::string> paths; // the Folder column
    bool everything = false;        // "everything"
    std::vector<std::string> mayInclude;
    bool windows = false; // "yes" in the Windows column
};

std::vector<std::string> QuotedNames(const std::string& cell)
{
    static const std::regex quoted("`([^`]+)`");
    std::vector<std::string> names;
    for (std::sregex_iterator it(cell.begin(), cell.end(), quoted), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The rows of the table whose header is "| Folder | What it holds | What it
// may include | Windows |"; a row that cannot be read is reported in errors.
std::vector<SLayerRow> ReadmeRows(std::string& errors)
{
    std::vector<SLayerRow> rows;
    const std::vector<std::string> lines = SplitLines(ReadText("README.md"));
    static const std::regex header("^\\|\\s*Folder\\s*\\|\\s*What it holds\\s*\\|\\s*What it may include\\s*\\|\\s*"
                                   "Windows\\s*\\|\\s*$");
    static const std::regex listOfNames("^`[^`]+`(\\s*,\\s*`[^`]+`)*$");
    size_t i = 0;
    while (i < lines.size() && !std::regex_match(lines[i], header))
        ++i;
    if (i == lines.size())
    {
        errors += "README.md has no table headed | Folder | What it holds | What it may include | Windows |\n";
        return rows;
    }
    for (i += 2; i < lines.size() && lines[i].rfind("|", 0) == 0; ++i)
    {
        std::vector<std::string> cells;
        std::string line = lines[i];
        size_t start = 1;
        for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
            cells.push_back(Trim(line.substr(start, bar - start)));
        const std::string where = "README.md:" + std::to_string(i + 1) + ": ";
        if (cells.size() != 4)
        {
            errors += where + "a row of the folders' table has " + std::to_string(cells.size()) + " columns, not 4\n";
            continue;
        }
        SLayerRow row;
        row.line = static_cast<int>(i + 1);
        if (!std::regex_match(cells[0], listOfNames))
            errors += where + "the Folder column is not a list of `folder/` or `file` names: " + cells[0] + "\n";
        row.paths = QuotedNames(cells[0]);
        if (cells[2] == "everything")
            row.everything = true;
        else if (cells[2] != "nothing of the other folders")
        {
            if (!std::regex_match(cells[2], listOfNames))
                errors += where + "the What it may include column is not a list of `folder/` or `file` names, "
                                  "\"everything\" or \"nothing of the other folders\": " +
                          cells[2] + "\n";
            row.mayInclude = QuotedNames(cells[2]);
        }
        if (cells[3] != "yes" && cells[3] != "no")
            errors += where + "the Windows column is neither \"yes\" nor \"no\": " + cells[3] + "\n";
        row.windows = cells[3] == "yes";
        rows.push_back(row);
    }
    if (rows.empty())
        errors += "README.md's table of folders has no rows\n";
    return rows;
}

// How closely pattern holds path: the number of its names, or 0 when it does
// not hold it. A folder holds everything below it, a file only itself.
size_t Holds(const std::string& pattern, const std::string& path)
{
    if (pattern.empty() || pattern.back() != '/')
        return pattern == path ? 1000 : 0;
    size_t names = 0;
    size_t at = 0;
    size_t from = 0;
    while (from < pattern.size())
    {
        const size_t slash = pattern.find('/', from);
        const std::string name = pattern.substr(from, slash - from);
        const size_t end = path.find('/', at);
        if (end == std::string::npos)
            return 0; // the rest of path is a file name, not a folder
        if (name != "*" && path.compare(at, end - at, name) != 0)
            return 0;
        ++names;
        at = end + 1;
        from = slash + 1;
    }
    return names;
}

class CLayers
{
public:
    CLayers() { m_rows = ReadmeRows(m_errors); }

    const std::vector<SLayerRow>& Rows() const { return m_rows; }
    const std::string& Errors() const { return m_errors; }

    // The row path belongs to, or null when none holds it.
    const SLayerRow* RowOf(const std::string& path) const
    {
        const SLayerRow* best = nullptr;
        size_t bestNames = 0;
        for (const SLayerRow& row : m_rows)
        {
            for (const std::string& pattern : row.paths)
            {
                const size_t names = Holds(pattern, path);
                if (names > bestNames)
                {
                    best = &row;
                    bestNames = names;
                }
            }
        }
        return best;
    }

    // Whether name (a folder or file as the table writes it) holds target
    // under its own row: `objects/` holds objects/form/WebForm.h, but not
    // objects/form/ui/ValidateDlg.h, which keeps the row of `objects/*/ui/`.
    bool Names(const std::string& name, const std::string& target) const
    {
        if (name == target)
            return true;
        const SLayerRow* row = RowOf(target);
        return row && std::find(row->paths.begin(), row->paths.end(), name) != row->paths.end() &&
               Holds(name, target) > 0;
    }

    bool MayInclude(const std::string& file, const std::string& target) const
    {
        const SLayerRow* from = RowOf(file);
        const SLayerRow* to = RowOf(target);
        if (!from || !to || from == to || from->everything)
            return true;
        return std::any_of(from->mayInclude.begin(), from->mayInclude.end(),
                           [&](const std::string& name) { return Names(name, target); });
    }

private:
    std::vector<SLayerRow> m_rows;
    std::string m_errors;
};

const CLayers& Layers()
{
    static const CLayers layers;
    return layers;
}

// The library's sources and headers, relative to the source folder.
std::vector<std::string> LibraryFiles()
{
    std::vector<std::string> files;
    const wxString root = SourceRoot();
    for (const std::string& folder : LibraryFolders())
    {
        const wxString path = wxFileName(root, wxEmptyString).GetPathWithSep() + wxString::FromUTF8(folder);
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

struct SInclude
{
    std::string file; // relative to the source folder
    int line;
    std::string target; // the included path, relative to the source folder
};

// The quoted includes of file, each resolved to a path below the source
// folder ("Foo.h" beside the file when it is there, else from the source
// folder).
std::vector<SInclude> Includes(const std::string& file)
{
    static const std::regex includeLine("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    std::vector<SInclude> includes;
    const std::vector<std::string> lines = SplitLines(ReadText(file));
    if (lines.empty())
        ADD_FAILURE() << "cannot read " << file;
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        std::smatch match;
        if (!std::regex_search(lines[i], match, includeLine))
            continue;
        std::string target = match[1];
        wxFileName beside(wxString::FromUTF8(folder + target), wxPATH_UNIX);
        beside.Normalize(wxPATH_NORM_DOTS, wxEmptyString, wxPATH_UNIX);
        const std::string besidePath = beside.GetFullPath(wxPATH_UNIX).utf8_string();
        if (ExistsBelowRoot(besidePath))
            target = besidePath;
        includes.push_back({file, static_cast<int>(i + 1), target});
    }
    return includes;
}

bool InLibrary(const std::string& path)
{
    const std::vector<std::string> folders = LibraryFolders();
    const size_t slash = path.find('/');
    return slash != std::string::npos &&
           std::find(folders.begin(), folders.end(), path.substr(0, slash)) != folders.end();
}

bool Excepted(const SInclude& include)
{
    return std::any_of(std::begin(kExceptions), std::end(kExceptions), [&](const SLayerException& e) {
        return std::regex_match(include.file, std::regex(e.files)) && Layers().Names(e.target, include.target);
    });
}

// The classes the library declares, each with the names its bases are made
// of ("public wxScrolled<wxPanel>" gives wxScrolled and wxPanel).
struct SClass
{
    std::string file;
    std::string name;
    std::vector<std::string> bases;
};

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The text of file without its // comments.
std::string CodeOf(const std::string& file)
{
    std::string code;
    for (const std::string& line : SplitLines(ReadText(file)))
        code += line.substr(0, line.find("//")) + "\n";
    return code;
}

// "class Name : bases {" and "struct Name final : bases {", read by hand:
// the text of a header is too long for a regular expression over all of it.
std::vector<SClass> DeclaredClasses(const std::vector<std::string>& files)
{
    std::vector<SClass> classes;
    for (const std::string& file : files)
    {
        const std::string code = CodeOf(file);
        for (const char* keyword : {"class", "struct"})
        {
            const size_t length = std::char_traits<char>::length(keyword);
            for (size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + length))
            {
                if ((at > 0 && IsWordChar(code[at - 1])) || IsWordChar(code[at + length]))
                    continue;
                if (at >= 5 && code.compare(at - 5, 5, "enum ") == 0)
                    continue;
                std::vector<std::string> words; // the name, and "final"
                size_t i = at + length;
                for (;;)
                {
                    while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i])))
                        ++i;
                    size_t word = i;
                    while (i < code.size() && IsWordChar(code[i]))
                        ++i;
                    if (word == i)
                        break;
                    words.push_back(code.substr(word, i - word));
                }
                if (words.empty() || i + 1 >= code.size() || code[i] != ':' || code[i + 1] == ':')
                    continue;
                const size_t open = code.find_first_of("{;", i);
                if (open == std::string::npos || code[open] != '{')
                    continue;
                SClass declared{file, words.front(), {}};
                const std::string bases = code.substr(i + 1, open - i - 1);
                for (size_t b = 0; b < bases.size();)
                {
                    if (!IsWordChar(bases[b]))
                    {
                        ++b;
                        continue;
                    }
                    const size_t first = b;
                    while (b < bases.size() && IsWordChar(bases[b]))
                        ++b;
                    declared.bases.push_back(bases.substr(first, b - first));
                }
                classes.push_back(declared);
            }
        }
    }
    return classes;
}

// The toolkit's window classes: every class derived from wxWindow that a
// program derives from names itself by one of these endings.
bool IsToolkitWindow(const std::string& name)
{
    static const std::regex window(
        "wx\\w*(Window|Ctrl|Control|Dialog|Frame|Panel|Bar|Book|Canvas|Wizard|Button|ListBox|ComboBox|CheckBox|"
        "RadioBox|StaticBox|Choice|StaticText|StaticBitmap|StaticLine|Slider|Gauge|Grid|PropertyGridManager|"
        "Scrolled)");
    return std::regex_match(name, window);
}

// The classes of the library that are windows: derived, directly or through
// the program's own classes, from a toolkit window.
std::map<std::string, SClass> WindowClasses(const std::vector<SClass>& classes)
{
    std::map<std::string, SClass> windows;
    for (bool grew = true; grew;)
    {
        grew = false;
        for (const SClass& declared : classes)
        {
            if (windows.count(declared.name))
                continue;
            const bool window = std::any_of(declared.bases.begin(), declared.bases.end(), [&](const std::string& b) {
                return IsToolkitWindow(b) || windows.count(b);
            });
            if (window)
            {
                windows.emplace(declared.name, declared);
                grew = true;
            }
        }
    }
    return windows;
}
} // namespace

TEST(LayerRules, TheReadmeTableIsReadable)
{
    const CLayers& layers = Layers();
    std::string errors = layers.Errors();
    std::set<std::string> seen;
    for (const SLayerRow& row : layers.Rows())
    {
        const std::string where = "README.md:" + std::to_string(row.line) + ": ";
        for (const std::string& path : row.paths)
        {
            if (!seen.insert(path).second)
                errors += where + "`" + path + "` has two rows\n";
            if (path.find('*') == std::string::npos && !ExistsBelowRoot(path))
                errors += where + "`" + path + "` does not exist\n";
            if (!InLibrary(path))
                errors += where + "`" + path + "` is not below a folder of cmake/SourceFolders.cmake\n";
        }
        for (const std::string& name : row.mayInclude)
        {
            const bool rowName = std::any_of(layers.Rows().begin(), layers.Rows().end(), [&](const SLayerRow& other) {
                return std::find(other.paths.begin(), other.paths.end(), name) != other.paths.end();
            });
            if (!rowName && !(name.back() != '/' && ExistsBelowRoot(name)))
                errors += where + "`" + name + "` is neither a folder of the table nor a file\n";
        }
    }
    EXPECT_TRUE(errors.empty()) << errors;
}

TEST(LayerRules, EveryFolderHasARule)
{
    const std::vector<std::string> folders = LibraryFolders();
    ASSERT_FALSE(folders.empty()) << "cmake/SourceFolders.cmake names no BRISEL_FOLDERS";
    for (const std::string& folder : folders)
    {
        const SLayerRow* row = Layers().RowOf(folder + "/file.h");
        EXPECT_TRUE(row && std::find(row->paths.begin(), row->paths.end(), folder + "/") != row->paths.end())
            << "the README's table has no row for `" << folder << "/`";
    }
    // A sub-folder called ui/ holds the windows of the folder it is in; one
    // that no row names would fall under its parent's rule unnoticed.
    std::set<std::string> uiFolders;
    for (const std::string& file : LibraryFiles())
    {
        const size_t ui = file.find("/ui/");
        if (ui != std::string::npos)
            uiFolders.insert(file.substr(0, ui + 4));
    }
    for (const std::string& folder : uiFolders)
    {
        const SLayerRow* row = Layers().RowOf(folder + "file.h");
        const bool named = row && std::any_of(row->paths.begin(), row->paths.end(), [&](const std::string& path) {
                               return Holds(path, folder + "file.h") && path.size() >= 3 &&
                                      path.compare(path.size() - 3, 3, "ui/") == 0;
                           });
        EXPECT_TRUE(named) << "the README's table has no row for `" << folder << "`";
    }
}

TEST(LayerRules, NoSourceIncludesALayerItMayNot)
{
    const std::vector<std::string> files = LibraryFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found below " << SourceRoot();
    ASSERT_FALSE(Layers().Rows().empty()) << Layers().Errors();
    std::string breaches;
    for (const std::string& file : files)
    {
        for (const SInclude& include : Includes(file))
        {
            if (!InLibrary(include.target) || Layers().MayInclude(file, include.target) || Excepted(include))
                continue;
            const SLayerRow* row = Layers().RowOf(file);
            breaches += include.file + ":" + std::to_string(include.line) + " includes \"" + include.target +
                        "\", which the row at README.md:" + std::to_string(row->line) + " does not let it include\n";
        }
    }
    EXPECT_TRUE(breaches.empty()) << breaches;
}

// The model reaches every kind through the object base's operations: no
// file of model/ includes a kind's header (objects/<family>/...), but for
// these, which still ask kinds of their own.
const char* const kModelFilesAskingKinds[] = {
    "model/BriselDocMaster.cpp",
    "model/PageHelpers.cpp",
};

TEST(LayerRules, ModelIncludesNoKindHeader)
{
    static const std::regex kindHeader("objects/(?!ui/)[^/]+/.*");
    std::string found;
    std::vector<std::string> asking;
    for (const std::string& file : LibraryFiles())
    {
        if (file.rfind("model/", 0) != 0)
            continue;
        const bool excepted = std::find(std::begin(kModelFilesAskingKinds), std::end(kModelFilesAskingKinds), file) !=
                              std::end(kModelFilesAskingKinds);
        for (const SInclude& include : Includes(file))
        {
            if (!std::regex_match(include.target, kindHeader))
                continue;
            if (excepted)
                asking.push_back(file);
            else
                found += file + ":" + std::to_string(include.line) + " includes \"" + include.target + "\"\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
    // An exception nothing uses any more only widens the rule.
    for (const char* file : kModelFilesAskingKinds)
        EXPECT_NE(std::find(asking.begin(), asking.end(), file), asking.end()) << file;
}

TEST(LayerRules, EveryExceptionIsStillNeeded)
{
    // An exception nothing uses any more only widens the rules.
    const std::vector<std::string> files = LibraryFiles();
    for (const SLayerException& exception : kExceptions)
    {
        bool used = false;
        for (const std::string& file : files)
        {
            if (!std::regex_match(file, std::regex(exception.files)))
                continue;
            for (const SInclude& include : Includes(file))
                used = used || (Layers().Names(exception.target, include.target) &&
                                !Layers().MayInclude(file, include.target));
        }
        EXPECT_TRUE(used) << exception.files << " -> " << exception.target;
    }
}

TEST(LayerRules, WindowsLiveOnlyWhereTheTableLetsThem)
{
    // The engine runs without windows; its windows (a kind's dialogs, the
    // text editor, the inspector rows' buttons) live in a ui/ sub-folder.
    const std::vector<std::string> files = LibraryFiles();
    const std::map<std::string, SClass> windows = WindowClasses(DeclaredClasses(files));
    ASSERT_GT(windows.size(), 50u) << "the toolkit's window classes were not recognised";
    std::string found;
    for (const auto& [name, declared] : windows)
    {
        const SLayerRow* row = Layers().RowOf(declared.file);
        if (row && !row->windows)
            found += declared.file + " defines the window class " + name + ", which the row at README.md:" +
                     std::to_string(row->line) + " does not allow\n";
    }
    EXPECT_TRUE(found.empty()) << found;
}

TEST(LayerRules, OnlyStartUpMakesTheApplicationObject)
{
    // Tests, fuzz targets and benchmarks link the library and bring their
    // own application object; one in the library would clash with theirs.
    static const std::regex appMacro("\\b(wxIMPLEMENT_APP\\w*|IMPLEMENT_APP\\w*|wxDECLARE_APP|DECLARE_APP|wxGetApp)\\b");
    std::string found;
    for (const std::string& file : LibraryFiles())
    {
        if (file == "app/Main.cpp")
            continue;
        const std::vector<std::string> lines = SplitLines(ReadText(file));
        for (size_t i = 0; i < lines.size(); ++i)
        {
            if (std::regex_search(lines[i], appMacro))
                found += file + ":" + std::to_string(i + 1) + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}
