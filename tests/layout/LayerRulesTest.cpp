// The folders of the program are layers: what a folder may include of the
// others is written down here, once, with the few files allowed more and why.
// The test reads the #include lines of every source and header of the
// library's folders, so an include that reaches a layer above fails here
// rather than in a build without windows.
#include "TestPaths.h"
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/textfile.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace
{
// The library's folders, lowest layer first.
const char* const kLibraryFolders[] = {"core",     "model",  "objects", "html",    "imaging", "canvas",
                                       "frame",    "controls", "publish", "dialogs", "app"};

// What the files of a folder never include. A rule names the files it covers
// by a pattern of paths relative to the source folder.
struct SLayerRule
{
    const char* files;
    std::vector<std::string> forbidden;
    const char* why;
};

const SLayerRule kRules[] = {
    {"core/.*",
     {"model", "objects", "html", "imaging", "canvas", "frame", "controls", "publish", "dialogs", "app"},
     "helpers, the archive and the parsers are the base every other folder builds on"},
    {"(model|objects|html|imaging)/.*",
     {"canvas", "frame", "controls", "publish", "dialogs"},
     "the engine runs without windows (tests, benchmarks, generation): it reaches them only through CBriselUi "
     "and dialogs through ShowModalDialog"},
    {"controls/.*",
     {"canvas", "frame", "publish", "dialogs"},
     "the program's own controls serve the inspector and the dialogs, never the main window"},
    // Start-up (app/Main.cpp) is outside the library and may build anything.
    {"app/(?!Main\\.cpp$).*",
     {"canvas", "frame", "controls", "publish", "dialogs"},
     "the application's static services are linked by tests, fuzz targets and benchmarks without the "
     "application object or its windows"},
};

// The includes that a rule above would refuse but that belong where they are.
struct SLayerException
{
    const char* files;
    const char* target;
    const char* why;
};

const SLayerException kExceptions[] = {
    {"(model|objects)/(.*/)?[A-Za-z]*Rows\\.(h|cpp)", "controls",
     "the inspector rows of the page and of each kind are built by the page and object classes themselves, "
     "with the program's own row types"},
    {"objects/BriselObjectStyle\\.cpp", "controls",
     "the shadow rows of every object are built beside the shadow settings they edit"},
    {"controls/(LinkDialogAdapter|EventsProperty|PopupWindowProperty|MasterFrameProperty|HiddenFieldsProperty)\\.cpp",
     "dialogs",
     "the button of a link, events, popup-window, master-page or hidden-fields row opens the dialog that edits "
     "its value"},
    {"objects/form/ui/ValidateDlg\\.cpp", "dialogs",
     "the validation dialog of an edit box stays with the form kinds it configures and opens the shared "
     "bubble settings dialog with its choice validator"},
    {"objects/image/ui/(HotSpotAddRectangleDlg|WaterMarkDlg)\\.cpp", "dialogs",
     "the hot-spot editor opens the shared page picker and popup-window dialogs for a hot spot's link, and the "
     "watermark dialog binds its lists with the shared choice validator"},
    {"objects/image/ui/(HotSpotsProperty|WaterMarkDlg)\\.cpp", "controls",
     "the hot spots row is one of the program's own inspector rows, and the watermark dialog uses the program's "
     "colour button"},
};

struct SInclude
{
    std::string file; // relative to the source folder
    int line;
    std::string target; // the included path, relative to the source folder
};

std::string SourceRoot()
{
    return BRISEL_SOURCE_DIR;
}

// The library's sources and headers, relative to the source folder.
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

// The quoted includes of file, each resolved to a path below the source
// folder ("Foo.h" beside the file, "../x/Foo.h" from the file's folder).
std::vector<SInclude> Includes(const std::string& file)
{
    static const std::regex includeLine("^\\s*#\\s*include\\s*\"([^\"]+)\"");
    std::vector<SInclude> includes;
    wxTextFile text;
    if (!text.Open(wxFileName(SourceRoot(), wxEmptyString).GetPathWithSep() + wxString::FromUTF8(file)))
    {
        ADD_FAILURE() << "cannot read " << file;
        return includes;
    }
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    for (size_t i = 0; i < text.GetLineCount(); ++i)
    {
        const std::string line = text[i].utf8_string();
        std::smatch match;
        if (!std::regex_search(line, match, includeLine))
            continue;
        std::string target = match[1];
        if (target.find('/') == std::string::npos || target.rfind("../", 0) == 0 || target.rfind("./", 0) == 0)
        {
            wxFileName resolved(wxString::FromUTF8(folder + target), wxPATH_UNIX);
            resolved.Normalize(wxPATH_NORM_DOTS, wxEmptyString, wxPATH_UNIX);
            target = resolved.GetFullPath(wxPATH_UNIX).utf8_string();
        }
        includes.push_back({file, static_cast<int>(i + 1), target});
    }
    return includes;
}

bool Matches(const char* pattern, const std::string& path)
{
    return std::regex_match(path, std::regex(pattern));
}

std::string TopFolder(const std::string& path)
{
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Why the include breaks a rule, or "" when it keeps to them.
std::string Breach(const SInclude& include)
{
    const std::string target = TopFolder(include.target);
    for (const SLayerRule& rule : kRules)
    {
        if (!Matches(rule.files, include.file))
            continue;
        if (std::find(rule.forbidden.begin(), rule.forbidden.end(), target) == rule.forbidden.end())
            continue;
        const bool excepted = std::any_of(std::begin(kExceptions), std::end(kExceptions), [&](const SLayerException& e) {
            return Matches(e.files, include.file) && e.target == target;
        });
        if (!excepted)
            return rule.why;
    }
    return std::string();
}
} // namespace

TEST(LayerRules, NoSourceIncludesALayerAboveIt)
{
    const std::vector<std::string> files = LibraryFiles();
    ASSERT_GT(files.size(), 100u) << "the sources were not found below " << SourceRoot();
    std::string breaches;
    for (const std::string& file : files)
    {
        for (const SInclude& include : Includes(file))
        {
            const std::string why = Breach(include);
            if (!why.empty())
                breaches += include.file + ":" + std::to_string(include.line) + " includes \"" + include.target +
                            "\": " + why + "\n";
        }
    }
    EXPECT_TRUE(breaches.empty()) << breaches;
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
            if (!Matches(exception.files, file))
                continue;
            for (const SInclude& include : Includes(file))
            {
                const std::string target = TopFolder(include.target);
                if (exception.target == target)
                    used = true;
            }
        }
        EXPECT_TRUE(used) << exception.files << " -> " << exception.target;
    }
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
        wxTextFile text;
        ASSERT_TRUE(text.Open(wxFileName(SourceRoot(), wxEmptyString).GetPathWithSep() + wxString::FromUTF8(file)));
        for (size_t i = 0; i < text.GetLineCount(); ++i)
        {
            if (std::regex_search(text[i].utf8_string(), appMacro))
                found += file + ":" + std::to_string(i + 1) + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}
