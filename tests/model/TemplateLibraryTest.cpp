// The template library on disk: listing, installing files and archives
// (good, damaged, oversized, with folders, "..", links), renaming and
// deleting, each checked against the files left behind.
#include <gtest/gtest.h>

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "model/TemplateLibrary.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/utils.h>
#include <wx/zipstrm.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// Gives a test a library of its own: the constructor points the application's user data folder
// into m_dir and the destructor points it back. That setting is shared by the whole process, so a
// test needs its CLibrary before the first CTemplateLibrary call, and two of them must not be used
// side by side.
struct CLibrary
{
    CLibrary()
    {
        // The order counts: the old folder has to be read before it is replaced, and GetFolder
        // answers for the new place only after the switch.
        m_previous = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_dir.File("user"));
        wxFileName::Mkdir(CTemplateLibrary::GetFolder(), 0777, wxPATH_MKDIR_FULL);
    }
    ~CLibrary() { CBriselApp::SetUserDataFolder(m_previous); }
    wxString Top(const wxString& name = wxString()) const
    {
        return name.empty() ? CTemplateLibrary::GetFolder() : CTemplateLibrary::GetFolder() + "/" + name;
    }
    // Missing parent folders are made first, so a test can name "Shop/Deep/e.brst" outright. An
    // existing file is overwritten, and the bytes are on disk on return because wxFFile closes at
    // the end of the scope.
    static void Write(const wxString& path, const std::string& bytes)
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
    }
    static std::string Read(const wxString& path)
    {
        const std::vector<unsigned char> bytes = testutil::FileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }
    // Every file below the user data folder, relative to it, sorted.
    std::vector<std::string> AllFiles() const
    {
        wxArrayString files;
        // wxDIR_DIRS makes the walk enter subfolders, and wxDIR_HIDDEN shows dot files, so a
        // hidden leftover would be listed. Folders themselves are not returned: an empty category
        // leaves no trace in the result.
        wxDir::GetAllFiles(m_dir.File("user"), &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        std::vector<std::string> names;
        // The + 1 drops the slash after the folder, which gives names such as "templates/a.brst".
        // A directory walk promises no order, hence the sort.
        for (const wxString& file : files)
            names.push_back(file.Mid(m_dir.File("user").length() + 1).ToStdString());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Lies one level above "user". Sources, archives and link targets are put here, outside what
    // AllFiles lists.
    testutil::CTempDir m_dir;
    wxString m_previous;
};

struct SEntry
{
    std::string name;
    std::string data;
    // When set, data holds the target of the link and not the content of a file.
    bool link = false;
};

// Writes the entries in the given order and returns the path, so that a call can stand directly as
// the source argument of Install.
wxString MakeZip(const wxString& path, const std::vector<SEntry>& entries)
{
    wxFileOutputStream file(path);
    wxZipOutputStream zip(file);
    for (const SEntry& e : entries)
    {
        auto* entry = new wxZipEntry(wxString::FromUTF8(e.name.c_str()));
        if (e.link)
        {
            // A zip made on Unix keeps the file mode in the upper 16 bits of the external
            // attributes: S_IFLNK | 0777 is 0xA1FF, which gives 0xA1FF0000. The system has to say
            // Unix for those bits to count as a mode.
            entry->SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
            entry->SetExternalAttributes(static_cast<wxUint32>(S_IFLNK | 0777) << 16);
        }
        // The stream takes ownership of the entry, so its attributes have to be set before this
        // call and it must not be used or deleted afterwards.
        zip.PutNextEntry(entry);
        zip.Write(e.data.data(), e.data.size());
    }
    // Closing writes the central directory at the end of the archive, so it has to happen before
    // the file beneath is closed.
    zip.Close();
    file.Close();
    return path;
}

// Keeps the order of the paths, so comparing the result checks the sorting as well.
std::vector<std::string> Names(const wxArrayString& paths)
{
    std::vector<std::string> names;
    for (const wxString& path : paths)
        names.push_back(wxFileName(path).GetFullName().ToStdString());
    return names;
}

// Bytes that do not compress, so that cutting an archive cuts its data.
std::string Noise(size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    for (char& c : bytes)
    {
        // A linear congruential step in unsigned arithmetic, where overflow wraps. The byte comes
        // from bits 16 to 23, as the lowest bits of such a generator repeat quickly. Seed 1
        // becomes 1103527590, so the first byte is 0xC6, the same in each run.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return bytes;
}

// Agrees to any replacement, for installs where the question itself is not being tested.
bool Always(const wxString&)
{
    return true;
}
} // namespace

TEST(TemplateLibrary, ListsCategoriesAndTemplatesSortedIgnoringCase)
{
    CLibrary lib;
    for (const char* file : {"b.brst", "A.brst", "x.BRST", "notes.txt", "a.jpg", ".hidden.brst", "Shop/c.brst",
                             "shop2/d.brst", "Shop/Deep/e.brst", "Default/f.brst", ".secret/g.brst"})
        CLibrary::Write(lib.Top(file), "data");
    wxFileName::Mkdir(lib.Top("Zebra"), 0777);
    wxFileName::Mkdir(lib.Top("apple"), 0777);
    // Both links have targets that exist, so it is being a link, and not being broken, that must
    // keep them out of the lists.
    ASSERT_EQ(::symlink("/etc", lib.Top("linked").fn_str()), 0);
    ASSERT_EQ(::symlink(lib.Top("b.brst").fn_str(), lib.Top("alias.brst").fn_str()), 0);

    // Sorted by character code the order would be Shop, Zebra, apple, shop2. "Deep" is missing
    // because it lies one level further down, and ".secret" because it is hidden.
    const wxArrayString categories = CTemplateLibrary::ListCategories();
    EXPECT_EQ(std::vector<wxString>(categories.begin(), categories.end()),
              (std::vector<wxString>{"apple", "Shop", "shop2", "Zebra"}))
        << "a folder named as the default category is not a category of its own";
    EXPECT_EQ(Names(CTemplateLibrary::ListTemplates(lib.Top())), (std::vector<std::string>{"A.brst", "b.brst"}))
        << "capital extensions, hidden files and links are not templates";
    // An index above 0 with a plain name selects that subfolder. The listing does not descend, so
    // Deep/e.brst is absent.
    EXPECT_EQ(Names(CTemplateLibrary::ListTemplates(CTemplateLibrary::GetCategoryFolder(2, "Shop"))),
              (std::vector<std::string>{"c.brst"}));
    EXPECT_EQ(CTemplateLibrary::GetCategoryFolder(0, "Shop"), lib.Top()) << "the first entry is the top folder";
    // Even with an index above 0, a name that leads out of the library or means the default
    // category falls back to the top folder.
    EXPECT_EQ(CTemplateLibrary::GetCategoryFolder(2, "../x"), lib.Top());
    EXPECT_EQ(CTemplateLibrary::GetCategoryFolder(1, "DEFAULT"), lib.Top());
    // Only the last extension is removed.
    EXPECT_EQ(CTemplateLibrary::GetTemplateName("/t/a.b.brst"), "a.b");

    // No library at all: only "Default", nothing in it.
    CBriselApp::SetUserDataFolder(lib.m_dir.File("nobody"));
    // The folder "nobody" was never created, so both lists have to cope with a missing directory.
    // The destructor of lib restores the folder it remembered at the start, so this second switch
    // needs no undoing.
    EXPECT_TRUE(CTemplateLibrary::ListCategories().empty());
    EXPECT_TRUE(CTemplateLibrary::ListTemplates(CTemplateLibrary::GetFolder()).empty());
}

TEST(TemplateLibrary, NewCategoryNamesMustBePlainNames)
{
    CLibrary lib;
    wxString error;
    EXPECT_TRUE(CTemplateLibrary::AddCategory("Travel", error)) << error;
    EXPECT_TRUE(wxFileName::DirExists(lib.Top("Travel")));
    EXPECT_TRUE(CTemplateLibrary::AddCategory("Travel", error)) << "an existing category is fine";
    // The default category is the top folder, whatever the case of its letters.
    for (const char* same : {"Default", "DEFAULT", "default"})
    {
        EXPECT_TRUE(CTemplateLibrary::AddCategory(same, error)) << same;
        // The call reports success and yet must create nothing, or the default category would
        // exist twice.
        EXPECT_FALSE(wxFileName::DirExists(lib.Top(same))) << same;
    }
    for (const char* bad : {"", "..", ".", "../x", "a/b", "/tmp/x", ".hidden", "tab\there"})
    {
        // Cleared so that a message found afterwards comes from this call and not from an earlier
        // one.
        error.clear();
        EXPECT_FALSE(CTemplateLibrary::AddCategory(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // The places "../x" would lead to when joined to user/templates, and one level further up.
    EXPECT_FALSE(wxFileName::DirExists(lib.m_dir.File("user/x")));
    EXPECT_FALSE(wxFileName::DirExists(lib.m_dir.File("x")));
}

TEST(TemplateLibrary, InstallsATemplateFileAndAsksBeforeReplacing)
{
    CLibrary lib;
    const wxString source = lib.m_dir.File("Shop Site.BRST");
    CLibrary::Write(source, "first");
    wxArrayString installed;
    wxString error;
    EXPECT_EQ(CTemplateLibrary::Install(source, lib.Top(), Always, installed, error), CTemplateLibrary::Installed)
        << error;
    // Stops the test if nothing was installed, since the next lines index the array.
    ASSERT_EQ(installed.size(), 1u);
    EXPECT_EQ(installed[0], lib.Top("Shop Site.brst")) << "the extension is written in lower case";
    EXPECT_EQ(CLibrary::Read(installed[0]), "first");

    // The same name again: declined keeps the old one, agreed replaces it
    // and drops its old picture.
    CLibrary::Write(lib.Top("Shop Site.jpg"), "old picture");
    CLibrary::Write(source, "second");
    // Records each question, which proves below that it was asked exactly once, with the name
    // stripped of its extension.
    std::vector<wxString> asked;
    EXPECT_EQ(CTemplateLibrary::Install(
                  source, lib.Top(), [&](const wxString& name) { asked.push_back(name); return false; }, installed,
                  error),
              CTemplateLibrary::NothingTaken);
    EXPECT_EQ(asked, std::vector<wxString>{"Shop Site"});
    EXPECT_EQ(CLibrary::Read(lib.Top("Shop Site.brst")), "first");
    EXPECT_TRUE(wxFileName::FileExists(lib.Top("Shop Site.jpg")));
    EXPECT_EQ(CTemplateLibrary::Install(source, lib.Top(), Always, installed, error), CTemplateLibrary::Installed);
    EXPECT_EQ(CLibrary::Read(lib.Top("Shop Site.brst")), "second");
    EXPECT_FALSE(wxFileName::FileExists(lib.Top("Shop Site.jpg"))) << "a stale picture is drawn again";

    // Neither source exists. The first is turned down as an unknown type all the same, so the type
    // is judged by the name; the second has the right extension and fails because there is nothing
    // to read.
    EXPECT_EQ(CTemplateLibrary::Install(lib.m_dir.File("notes.txt"), lib.Top(), Always, installed, error),
              CTemplateLibrary::UnknownType);
    EXPECT_EQ(CTemplateLibrary::Install(lib.m_dir.File("missing.brst"), lib.Top(), Always, installed, error),
              CTemplateLibrary::Failed);
    EXPECT_EQ(lib.AllFiles(), std::vector<std::string>({"templates/Shop Site.brst"}))
        << "nothing else is left in the library";
}

TEST(TemplateLibrary, InstallsOnlyTemplatesAndPicturesOfSoundArchives)
{
    // Above the 4096 bytes allowed for one entry below, although 5000 equal letters pack into far
    // less: the limit is on the unpacked size.
    const std::string big(5000, 'x');
    struct
    {
        const char* what;
        std::vector<SEntry> entries;
        bool truncate;
        CTemplateLibrary::EInstall result;
        // Failed cases expect an empty list even where the archive also holds a good entry, such
        // as the "a.brst" ahead of "big.brst": an install that fails must leave nothing behind.
        std::vector<std::string> files; // the library's files afterwards
    } cases[] = {
        {"folders dropped, other files left out",
         {{"site/", ""}, {"site/a.brst", "A"}, {"site/a.jpg", "J"}, {"site/readme.txt", "R"}, {"run.sh", "S"},
          {"b.BRST", "B"}},
         false,
         CTemplateLibrary::Installed,
         {"templates/Shop/a.brst", "templates/Shop/a.jpg", "templates/Shop/b.brst"}},
        {"parent folders cannot lead out",
         {{"../../evil.brst", "E"}, {"..\\..\\win.brst", "W"}, {"../.brst", "H"}, {"/abs/root.brst", "R"}},
         false,
         CTemplateLibrary::Installed,
         {"templates/Shop/evil.brst", "templates/Shop/root.brst", "templates/Shop/win.brst"}},
        {"link entries are left out",
         {{"a.brst", "/etc/passwd", true}, {"b.brst", "B"}, {"b.jpg", "../../user/templates/b.brst", true}},
         false,
         CTemplateLibrary::Installed,
         {"templates/Shop/b.brst"}},
        {"an archive of links only", {{"a.brst", "/etc/passwd", true}}, false, CTemplateLibrary::Failed, {}},
        {"an entry over the size limit", {{"a.brst", "A"}, {"big.brst", big}}, false, CTemplateLibrary::Failed, {}},
        {"all entries over the total limit",
         {{"a.brst", std::string(900, 'a')}, {"b.brst", std::string(900, 'b')}, {"c.brst", std::string(900, 'c')}},
         false,
         CTemplateLibrary::Failed,
         {}},
        {"a truncated archive", {{"a.brst", Noise(3000, 1)}, {"b.brst", Noise(3000, 2)}}, true,
         CTemplateLibrary::Failed, {}},
        {"no template inside", {{"a.jpg", "J"}}, false, CTemplateLibrary::Failed, {}},
    };
    for (const auto& c : cases)
    {
        // A new library for each case, so that files of one case cannot appear in the list of the
        // next.
        CLibrary lib;
        wxString zip = MakeZip(lib.m_dir.File("t.zip"), c.entries);
        // Looks at the first entry alone, so a case goes through the zip tool only when its list
        // starts with a link.
        if (!c.entries.empty() && c.entries[0].link)
        {
            // Links stored as links, as the zip tool stores them, beside
            // plain files.
            zip = lib.m_dir.File("links.zip");
            const wxString folder = lib.m_dir.File("linked");
            wxFileName::Mkdir(folder, 0777);
            wxString names;
            for (const SEntry& e : c.entries)
            {
                const wxString file = folder + "/" + e.name;
                // symlink does not check its target, so a link may also point to nothing.
                if (e.link)
                    ASSERT_EQ(::symlink(e.data.c_str(), file.fn_str()), 0);
                else
                    CLibrary::Write(file, e.data);
                names += " '" + wxString(e.name) + "'";
            }
            // Changing into the folder first makes zip store bare names, and --symlinks stores the
            // link itself in place of the file it points to.
            wxString command = "cd '" + folder + "' && zip -q --symlinks '" + zip + "'" + names;
            // The double quotes hand the whole command to the shell as one argument, while the
            // names inside stand in single quotes. A synchronous wxExecute returns the exit code,
            // so a system without the zip tool fails here.
            ASSERT_EQ(wxExecute(wxString("/bin/sh -c \"") + command + "\"", wxEXEC_SYNC), 0);
        }
        if (c.truncate)
        {
            // Keeping the first half removes the central directory at the end and, because the
            // noise does not compress, part of the entries' data too.
            const std::string bytes = CLibrary::Read(zip);
            CLibrary::Write(zip, bytes.substr(0, bytes.size() / 2));
        }
        wxString error;
        ASSERT_TRUE(CTemplateLibrary::AddCategory("Shop", error));
        STemplateZipLimits limits;
        limits.maxEntryBytes = 4096;
        limits.maxTotalBytes = 2500;
        // Three entries of 900 bytes make 2700 and pass the limit of 2500, though two of them
        // would fit. The other cases get 1 MiB so that this limit stays out of their way. The case
        // is found by its label, so a change to that text has to be made here as well.
        if (std::string(c.what) != "all entries over the total limit")
            limits.maxTotalBytes = 1 << 20;
        wxArrayString installed;
        EXPECT_EQ(CTemplateLibrary::Install(zip, lib.Top("Shop"), Always, installed, error, limits), c.result)
            << c.what;
        // A message has to come with each failure and must be absent after a success.
        EXPECT_EQ(c.result == CTemplateLibrary::Failed, !error.empty()) << c.what << ": " << error;
        EXPECT_EQ(lib.AllFiles(), c.files) << c.what;
        // Taken from the Shop folder, "../../evil.brst" leads to the user folder, which AllFiles
        // covers; taken from the templates folder it leads here.
        EXPECT_FALSE(wxFileName::Exists(lib.m_dir.File("evil.brst"))) << c.what;
        struct stat info;
        for (const std::string& file : c.files)
        {
            // lstat describes a link itself where stat would follow it, so a link installed in
            // place of a file fails the check for a regular file.
            ASSERT_EQ(::lstat((lib.m_dir.File("user") + "/" + file).fn_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode)) << c.what << ": " << file;
        }
    }

    // A link standing under a template's name is not written through.
    CLibrary lib;
    const wxString victim = lib.m_dir.File("victim.txt");
    CLibrary::Write(victim, "keep");
    ASSERT_EQ(::symlink(victim.fn_str(), lib.Top("a.brst").fn_str()), 0);
    wxArrayString installed;
    wxString error;
    // The callback agrees to replacing, so the failure cannot come from a declined question.
    EXPECT_EQ(CTemplateLibrary::Install(MakeZip(lib.m_dir.File("t.zip"), {{"a.brst", "new"}}), lib.Top(), Always,
                                        installed, error),
              CTemplateLibrary::Failed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(CLibrary::Read(victim), "keep");
}

TEST(TemplateLibrary, RenameKeepsOtherTemplatesAndDeleteTakesThePicture)
{
    CLibrary lib;
    // Each file holds its own name, so the content tells later which file ended up where.
    for (const char* file : {"a.b.brst", "a.b.jpg", "news.brst", "other.brst"})
        CLibrary::Write(lib.Top(file), file);
    wxString renamed;
    wxString error;
    // The new name is given without an extension. Only ".brst" is split off the old one, so the
    // picture that belongs to it is "a.b.jpg".
    ASSERT_TRUE(CTemplateLibrary::Rename(lib.Top("a.b.brst"), "fresh", renamed, error)) << error;
    EXPECT_EQ(renamed, lib.Top("fresh.brst"));
    EXPECT_EQ(CLibrary::Read(lib.Top("fresh.jpg")), "a.b.jpg") << "the picture follows";

    // "news" is a proper name but already taken; the others are refused for their form.
    struct
    {
        const char* name;
    } refused[] = {{"news"}, {""}, {"../out"}, {"a/b"}, {".."}, {".hidden"}};
    for (const auto& r : refused)
    {
        error.clear();
        EXPECT_FALSE(CTemplateLibrary::Rename(lib.Top("fresh.brst"), r.name, renamed, error)) << r.name;
        EXPECT_FALSE(error.empty()) << r.name;
    }
    EXPECT_EQ(CLibrary::Read(lib.Top("news.brst")), "news.brst") << "another template is never replaced";
    EXPECT_FALSE(CTemplateLibrary::Rename(lib.Top("gone.brst"), "new", renamed, error));

    EXPECT_TRUE(CTemplateLibrary::Delete(lib.Top("fresh.brst")));
    // The first call removed the file, so the second finds nothing and reports failure.
    EXPECT_FALSE(CTemplateLibrary::Delete(lib.Top("fresh.brst")));
    // fresh.jpg is absent from the list, which shows that Delete took the picture along.
    EXPECT_EQ(lib.AllFiles(), std::vector<std::string>({"templates/news.brst", "templates/other.brst"}));
}
