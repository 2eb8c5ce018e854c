/*
 * Tests the file helpers against real files and folders, checking the return value, the error text
 * and what is left on disk. Small local helpers bridge wxString paths to std::filesystem, write
 * and read short text files and build a sample site tree that the deletion and copy tests share.
 * Most tests are tables of cases run in a loop, with the failing case named in the message.
 * Environment variables, the working folder, mounts and permissions reach beyond one test, so the
 * tests that change them put them back. Checks that need special rights, or need to lack them,
 * come after a skip test.
 */
#include "core/FileHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using testutil::CTempDir;
using testutil::FileBytes;
using testutil::WriteFileBytes;

namespace
{
namespace fs = std::filesystem;

// Goes through UTF-8 so that a non-ASCII name reaches the file system as the same bytes whatever
// the locale is.
fs::path P(const wxString& path)
{
    return fs::path(path.utf8_string());
}

// Returns void because ASSERT_TRUE needs a void function. A failed assertion leaves only this
// helper, and the calling test runs on with the failure recorded.
void WriteText(const wxString& path, const std::string& text)
{
    ASSERT_TRUE(WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()))) << path;
}

// Builds the string from the byte range, so a NUL in the file does not cut the result short.
std::string ReadText(const wxString& path)
{
    std::vector<unsigned char> bytes = FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Sets an environment variable for the life of the object.
class CScopedEnv
{
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object; the
    // callers pass string literals.
    CScopedEnv(const char* name, const wxString& value) : m_name(name)
    {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        // The last argument, 1, lets setenv replace a value that is already there.
        setenv(name, value.utf8_str(), 1);
    }
    // Restores the value found at construction. Two objects for the same variable therefore have
    // to end in reverse order, which local variables in one scope do by themselves.
    ~CScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    // Empty when the variable was not set at all, which is different from being set to an empty
    // string: the first case is undone with unsetenv, the second with setenv.
    std::optional<std::string> m_old;
};

// Names in a folder, hidden ones included, sorted.
std::vector<std::string> Entries(const wxString& folder)
{
    std::vector<std::string> names;
    // With an error code the iterator for a folder that cannot be opened equals the end iterator,
    // so the result is an empty list and no exception is thrown.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(P(folder), ec))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no particular order; sorting lets the tests compare
    // with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A small site folder: a page, a hidden file and nested folders.
void MakeSiteTree(const wxString& root)
{
    // create_directories returns true only if it made something, so the root must not hold these
    // folders yet. The root itself is made along the way.
    ASSERT_TRUE(fs::create_directories(P(root + "/images/thumbs")));
    ASSERT_TRUE(fs::create_directories(P(root + "/.cache")));
    WriteText(root + "/index.html", "<html></html>");
    WriteText(root + "/.htaccess", "Options -Indexes");
    WriteText(root + "/images/logo.png", "png bytes");
    WriteText(root + "/images/thumbs/t1.jpg", "jpg bytes");
    WriteText(root + "/.cache/state", "x");
}

wxImage TestImage()
{
    // Width and height differ, so swapped dimensions show up. One pixel each is red, green and
    // blue, at (0,0), (1,0) and (2,1); the other three stay black.
    wxImage image(3, 2);
    image.SetRGB(0, 0, 255, 0, 0);
    image.SetRGB(1, 0, 0, 255, 0);
    image.SetRGB(2, 1, 0, 0, 255);
    return image;
}
} // namespace

// The name is what follows the last slash, so a path that ends in a slash has an empty name, not
// the name of its last folder.
TEST(FileHelpers, StripFileNameKeepsTheLastComponent)
{
    struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/ann/site/index.html", "index.html"},
        {"images/logo small.png", "logo small.png"},
        {"readme", "readme"},
        {"/home/ann/site/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripFileName(c.path), c.name) << c.path;
}

TEST(FileHelpers, PlainFileNamesStayInsideTheirFolder)
{
    // Names as a project, a template or a server may hold them, the rule's
    // answer, and what a typed name becomes under the same rule.
    struct
    {
        // A wxString and not a C string, because two of the names contain a NUL character, which
        // would end a C string early.
        wxString name;
        bool plain;
        // Separators, colons and control characters turn into one underscore each, while a name
        // made of nothing but dots and blanks turns into an empty string. Accepted names come back
        // unchanged.
        wxString typed;
    } cases[] = {
        {"index", true, "index"},
        {"my page", true, "my page"},
        {"v1.2", true, "v1.2"},
        {".htaccess", true, ".htaccess"},
        {"..a", true, "..a"},
        {"a..", true, "a.."},
        {" leading blank", true, " leading blank"},
        {"C#", true, "C#"},
        {"100%", true, "100%"},
        {"Q&A?", true, "Q&A?"},
        {L"Stra\u00DFe \u65E5\u672C \U0001F600", true, L"Stra\u00DFe \u65E5\u672C \U0001F600"},
        {"", false, ""},
        {".", false, ""},
        {"..", false, ""},
        {"...", false, ""},
        {". .", false, ""},
        {" ", false, ""},
        {" . ", false, ""},
        {"../outside", false, ".._outside"},
        {"..\\..", false, ".._.."},
        {"a/b", false, "a_b"},
        {"/etc", false, "_etc"},
        {"/", false, "_"},
        {"a\\b", false, "a_b"},
        {"Intro: Chapter 1", false, "Intro_ Chapter 1"},
        {"C:", false, "C_"},
        {"file.txt:stream", false, "file.txt_stream"},
        {"tab\tname", false, "tab_name"},
        {"line\nbreak", false, "line_break"},
        {"bell\x07", false, "bell_"},
        {"del\x7F", false, "del_"},
        {L"next\u0085line", false, L"next_line"},
        {L"csi\u009B", false, L"csi_"},
        {wxString("nul", 3) + wxUniChar(0) + "in", false, "nul_in"},
        {wxString(wxUniChar(0)), false, "_"},
        {". /", false, ". _"},
    };
    CTempDir dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.utf8_string());
        EXPECT_EQ(IsPlainFileName(c.name), c.plain);
        // The underscore counts as an ordinary character: "..\.." becomes ".._..", which is no
        // longer made of dots alone and so passes the rule.
        const wxString typed = ToPlainFileName(c.name);
        EXPECT_EQ(typed, c.typed);
        // A typed name becomes nothing or a name the rule accepts.
        EXPECT_TRUE(typed.empty() || IsPlainFileName(typed));
        // Rejected names are never joined to a path, so the loop writes nothing outside the
        // temporary folder.
        if (!c.plain)
            continue;
        // An accepted name is one entry of the folder it is written into.
        const wxString path = wxFileName(dir.Path(), c.name).GetFullPath();
        ASSERT_TRUE(WriteFileBytes(path, {'x'}));
        wxArrayString entries;
        // Hidden files are asked for because names such as ".htaccess" would otherwise be missed.
        // Without wxDIR_DIRS the search does not descend into subfolders.
        wxDir::GetAllFiles(dir.Path(), &entries, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        // Has to be an assertion that stops the test, since the next lines index entries[0].
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(wxFileName(entries[0]).GetFullName(), c.name);
        // Both sides pass through wxFileName, so a trailing slash on the folder makes no
        // difference to the comparison.
        EXPECT_EQ(wxFileName(entries[0]).GetPath(), wxFileName::DirName(dir.Path()).GetPath());
        // All cases share one folder; removing the file keeps the expected count at one for the
        // next name.
        wxRemoveFile(entries[0]);
    }
}

// Only a dot after the last slash starts an extension, and only the last such dot counts:
// "a.b/page" gains ".php", while "archive.tar.gz" loses just ".gz". With no file name, as in
// "/site/v2.0/" or "", the text stays as it is and no bare ".php" appears.
TEST(FileHelpers, ChangeFileExtensionChangesOnlyTheFileName)
{
    struct
    {
        const char* name;
        const char* extension;
        const char* result;
    } cases[] = {
        {"page.html", "php", "page.php"},
        {"v1.2/page", "php", "v1.2/page.php"},
        {"a.b/page", "php", "a.b/page.php"},
        {"a.b/page.htm", "php", "a.b/page.php"},
        {"page", "php", "page.php"},
        {"archive.tar.gz", "zip", "archive.tar.zip"},
        {"/site/v2.0/", "php", "/site/v2.0/"},
        {"", "php", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeFileExtension(c.name, c.extension), c.result) << c.name;
}

TEST(FileHelpers, MakeSureDirectoryPathExistsCreatesParents)
{
    CTempDir temp;
    const wxString nested = temp.File("a/b/c");
    EXPECT_TRUE(MakeSureDirectoryPathExists(nested));
    EXPECT_TRUE(wxDirExists(nested));
    EXPECT_TRUE(MakeSureDirectoryPathExists(nested)); // already there

    WriteText(temp.File("plain"), "file");
    // "plain" is a file, so no folder can be made below it and the call has to report failure.
    EXPECT_FALSE(MakeSureDirectoryPathExists(temp.File("plain/sub")));
    EXPECT_FALSE(MakeSureDirectoryPathExists(""));

    // A relative path is made below the working folder, not below the root.
    const wxString before = wxGetCwd();
    // The working folder belongs to the whole process, so it is changed only around the one call
    // that needs it.
    ASSERT_TRUE(wxSetWorkingDirectory(temp.Path()));
    wxString reason;
    const bool made = MakeSureDirectoryPathExists("x/y", reason);
    // Put back before the result is checked, so that a failed check cannot leave later tests in
    // the temporary folder.
    wxSetWorkingDirectory(before);
    EXPECT_TRUE(made) << reason;
    EXPECT_TRUE(wxDirExists(temp.File("x/y")));
}

TEST(FileHelpers, RecursiveEmptyDirectoryRemovesTheWholeTree)
{
    CTempDir temp;
    const wxString site = temp.File("preview");
    MakeSiteTree(site);
    // The folder itself goes too, not just its contents; its parent has to stay.
    EXPECT_TRUE(RecursiveEmptyDirectory(site));
    EXPECT_FALSE(fs::exists(P(site)));
    EXPECT_TRUE(fs::exists(P(temp.Path())));
}

TEST(FileHelpers, RecursiveEmptyDirectoryRemovesLinksWithoutFollowingThem)
{
    CTempDir temp;
    const wxString outside = temp.File("outside");
    // This tree lies beside the one to be removed and is reached only through links, so a removal
    // that followed them would destroy these files.
    ASSERT_TRUE(fs::create_directories(P(outside + "/keep")));
    WriteText(outside + "/precious.txt", "keep me");
    WriteText(outside + "/keep/deeper.txt", "keep me too");

    const wxString site = temp.File("preview");
    MakeSiteTree(site);
    fs::create_directory_symlink(P(outside), P(site + "/images/linked-folder"));
    fs::create_symlink(P(outside + "/precious.txt"), P(site + "/linked-file.txt"));
    // A link to nothing looks absent to a check that follows links. It would then be left behind,
    // and its folder could not be removed.
    fs::create_symlink(P(temp.File("nowhere")), P(site + "/dangling"));

    EXPECT_TRUE(RecursiveEmptyDirectory(site));
    // symlink_status looks at the entry itself, so this also fails if a link were left under that
    // name.
    EXPECT_FALSE(fs::exists(fs::symlink_status(P(site))));
    EXPECT_EQ(ReadText(outside + "/precious.txt"), "keep me");
    EXPECT_EQ(ReadText(outside + "/keep/deeper.txt"), "keep me too");
}

TEST(FileHelpers, RecursiveEmptyDirectoryRefusesDangerousPaths)
{
    CTempDir temp;
    const wxString victim = temp.File("victim");
    MakeSiteTree(victim);
    const wxString link = temp.File("link-to-victim");
    fs::create_directory_symlink(P(victim), P(link));
    WriteText(temp.File("plain.txt"), "file");

    // The victim is a folder that could be removed by its plain path, so each link and dotted
    // spelling is refused for the way it is written. The other entries are not absolute paths to a
    // real folder, or are the root.
    const wxString refused[] = {
        link,                                  // the folder given is a link
        link + "/",                            // ... also written with a slash
        temp.File("victim/images/../../victim"), // steps out and back in
        temp.File("victim/./images"),
        temp.File("plain.txt"),  // not a folder
        temp.File("missing"),
        "relative/folder/name",
        "/",
        "",
    };
    for (const wxString& path : refused)
    {
        EXPECT_FALSE(RecursiveEmptyDirectory(path)) << path;
        // Reading the deepest file after every call ties any damage to the path that caused it.
        EXPECT_EQ(ReadText(victim + "/images/thumbs/t1.jpg"), "jpg bytes") << path;
    }
    EXPECT_TRUE(fs::exists(P(link)));
}

TEST(FileHelpers, RecursiveEmptyDirectoryRefusesShortPaths)
{
    // A six-character path such as /tmp/a: make one that did not exist before.
    wxString shortPath;
    // Tries /tmp/a to /tmp/z and stops at the first folder it can make itself.
    for (char c = 'a'; c <= 'z' && shortPath.empty(); ++c)
    {
        const std::string candidate = std::string("/tmp/") + c;
        // mkdir fails if the name is taken, so success proves that the folder is new and belongs
        // to this test. Checking first and creating afterwards would leave a gap between the two.
        if (::mkdir(candidate.c_str(), 0700) == 0)
            shortPath = candidate;
    }
    if (shortPath.empty())
        GTEST_SKIP() << "every /tmp/<letter> exists already";
    WriteText(shortPath + "/file.txt", "stays");
    EXPECT_FALSE(RecursiveEmptyDirectory(shortPath));
    EXPECT_EQ(ReadText(shortPath + "/file.txt"), "stays");
    // The helper under test has just refused this path, so the cleanup uses the standard library.
    fs::remove_all(P(shortPath));
}

TEST(FileHelpers, RecursiveEmptyDirectoryRefusesHomeAndTemporaryFolders)
{
    CTempDir temp;
    const wxString home = temp.File("home/ann");
    const wxString tmp = temp.File("shared-tmp");
    MakeSiteTree(home);
    MakeSiteTree(tmp);
    // Both variables have to point at the sample folders before the first call, so that the
    // refusals concern these and not the real home folder.
    CScopedEnv homeEnv("HOME", home);
    CScopedEnv tmpEnv("TMPDIR", tmp);

    // "home" is not the home folder itself but its parent; removing it would take the home folder
    // along, so it is refused as well.
    for (const wxString& path : {home, home + "/", temp.File("home"), tmp})
    {
        EXPECT_FALSE(RecursiveEmptyDirectory(path)) << path;
        EXPECT_TRUE(fs::exists(P(home + "/index.html")));
        EXPECT_TRUE(fs::exists(P(tmp + "/index.html")));
    }
    // Folders inside them are the program's own to empty.
    EXPECT_TRUE(RecursiveEmptyDirectory(home + "/images"));
    EXPECT_TRUE(RecursiveEmptyDirectory(tmp + "/images"));
}

TEST(FileHelpers, RecursiveEmptyDirectoryStopsAtAnEntryItCannotRemove)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the super-user";
    CTempDir temp;
    const wxString site = temp.File("preview");
    MakeSiteTree(site);
    ::chmod((site + "/images/thumbs").fn_str(), 0500);
    // Mode 0500 lets the folder be listed, but removing an entry needs write permission on the
    // folder that holds it. So t1.jpg stays, and the call must return false instead of claiming
    // success.
    EXPECT_FALSE(RecursiveEmptyDirectory(site));
    EXPECT_TRUE(fs::exists(P(site + "/images/thumbs/t1.jpg")));
    ::chmod((site + "/images/thumbs").fn_str(), 0700);
}

TEST(FileHelpers, CopyDirCopiesTheTreeAndKeepsExistingFiles)
{
    CTempDir temp;
    const wxString source = temp.File("theme");
    MakeSiteTree(source);
    const wxString target = temp.File("site/theme");
    // The target exists already and has an "images" folder of its own, so the copy has to merge
    // into it.
    ASSERT_TRUE(fs::create_directories(P(target + "/images")));
    WriteText(target + "/index.html", "edited by the user");

    testutil::CLogCapture log;
    EXPECT_TRUE(wxCopyDir(source, target));
    EXPECT_TRUE(log.Errors().empty());
    // An existing target file wins over the one from the source, and keeping it counts neither as
    // a failure nor as an error to log.
    EXPECT_EQ(ReadText(target + "/index.html"), "edited by the user");
    EXPECT_EQ(ReadText(target + "/.htaccess"), "Options -Indexes");
    EXPECT_EQ(ReadText(target + "/images/logo.png"), "png bytes");
    EXPECT_EQ(ReadText(target + "/images/thumbs/t1.jpg"), "jpg bytes");
    EXPECT_EQ(ReadText(target + "/.cache/state"), "x");
}

TEST(FileHelpers, CopyDirReportsAMissingSourceAndAnUncreatableTarget)
{
    CTempDir temp;
    {
        // Each block captures its own log, so the count of one belongs to one call.
        testutil::CLogCapture log;
        EXPECT_FALSE(wxCopyDir(temp.File("missing"), temp.File("target")));
        ASSERT_EQ(log.Errors().size(), 1u);
        // Only the end of the message is compared, so the text before the colon may vary. The
        // source was passed without a trailing slash but is reported with one.
        EXPECT_TRUE(log.Errors()[0].EndsWith(": " + temp.File("missing/") + " does not exist!\r\nCan not copy directory"))
            << log.Errors()[0];
        // A missing source is noticed before the target is made, so no empty folder is left.
        EXPECT_FALSE(wxDirExists(temp.File("target")));
    }
    {
        MakeSiteTree(temp.File("source"));
        WriteText(temp.File("plain"), "file");
        testutil::CLogCapture log;
        // "plain" is a file, so "plain/target" cannot be created although the source is in order.
        EXPECT_FALSE(wxCopyDir(temp.File("source/"), temp.File("plain/target")));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.Errors()[0].EndsWith(": " + temp.File("plain/target/") + " could not be created!"))
            << log.Errors()[0];
    }
}

TEST(FileHelpers, CopyDirReportsAFileItCannotCopy)
{
    CTempDir temp;
    ASSERT_TRUE(fs::create_directories(P(temp.File("source"))));
    WriteText(temp.File("source/page.html"), "x");
    // Nobody can create files in /proc/self, not even the super-user.
    testutil::CLogCapture log;
    // The folder /proc/self exists, so the call gets past preparing the target and fails at the
    // file itself, which is the message wanted here.
    EXPECT_FALSE(wxCopyDir(temp.File("source"), "/proc/self"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(
        log.Errors()[0].EndsWith(": Could not copy " + temp.File("source/page.html") + " to /proc/self/page.html !"))
        << log.Errors()[0];
}

TEST(FileHelpers, CopyDirSurvivesLinkLoopsAndATargetInsideTheSource)
{
    CTempDir temp;
    const wxString source = temp.File("theme");
    MakeSiteTree(source);
    // The link leads from inside the tree back to its root, so a walk that followed it would never
    // come to an end.
    fs::create_directory_symlink(P(source), P(source + "/images/loop"));

    testutil::CLogCapture log;
    // The target lies inside the source, so the walk could meet the files it has just written. The
    // call still returns true.
    EXPECT_TRUE(wxCopyDir(source, source + "/copy"));
    EXPECT_EQ(ReadText(source + "/copy/images/thumbs/t1.jpg"), "jpg bytes");
    // Shows that the new folder was not copied into itself.
    EXPECT_FALSE(fs::exists(P(source + "/copy/copy")));
    EXPECT_FALSE(fs::exists(P(source + "/copy/images/loop")));
    // The skipped link is logged although the call succeeds, so a true result does not mean an
    // empty log.
    EXPECT_FALSE(log.Errors().empty());
}

// Only regular files are copied; the target is replaced, and a target that
// cannot be written completely is not left half written.
TEST(FileHelpers, CopyRegularFileCopiesOnlyFilesAndSaysWhyNot)
{
    CTempDir temp;
    WriteText(temp.File("page.html"), "<p>page</p>");
    // Opening a pipe for reading waits until somebody writes to it, so a copy that did not look at
    // the kind of file first would hang here.
    ASSERT_EQ(::mkfifo(temp.File("pipe").fn_str(), 0600), 0);
    ASSERT_TRUE(fs::create_directory(P(temp.File("folder"))));
    // /dev/zero never ends. Reaching it through a link shows that the kind of the link's target is
    // what counts, while the link to page.html is copied as a file.
    fs::create_symlink("/dev/zero", P(temp.File("zero-link")));
    fs::create_symlink(P(temp.File("page.html")), P(temp.File("page-link")));
    // The 31 bytes here are longer than the 11 of page.html, so a target that was overwritten but
    // not shortened would show leftover text.
    WriteText(temp.File("old.html"), "old and longer than the new one");

    struct Case
    {
        wxString source, target;
        // A pattern whose one %s takes the path at fault, either the source or the target.
        const char* error; // "" when copied
    } const cases[] = {
        {temp.File("page.html"), temp.File("copy.html"), ""},
        {temp.File("page.html"), temp.File("old.html"), ""},
        {temp.File("page-link"), temp.File("via-link.html"), ""},
        {temp.File("page.html"), temp.File("page.html"), ""},
        {temp.File("pipe"), temp.File("t1"), "\"%s\" is a named pipe, not a file."},
        {"/dev/null", temp.File("t2"), "\"%s\" is a device, not a file."},
        {temp.File("zero-link"), temp.File("t3"), "\"%s\" is a device, not a file."},
        {temp.File("folder"), temp.File("t4"), "\"%s\" is a folder, not a file."},
        {temp.File("missing"), temp.File("t5"), "The file \"%s\" cannot be read: No such file or directory."},
        {temp.File("page.html"), "/dev/full", "\"%s\" cannot be replaced: it is not a regular file."},
        {temp.File("page.html"), temp.File("no/such/folder"),
         "\"%s\" cannot be written: No such file or directory."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.source + " -> " + c.target);
        wxString error;
        const bool copied = CopyRegularFile(c.source, c.target, &error);
        // The message tells which side is at fault: "cannot be written" and "cannot be replaced"
        // speak of the target, the others of the source.
        const bool targetFault = wxString(c.error).Contains(" cannot be written") ||
                                 wxString(c.error).Contains(" cannot be replaced");
        if (*c.error)
        {
            EXPECT_FALSE(copied);
            const wxString named = targetFault ? c.target : c.source;
            EXPECT_EQ(error, wxString::Format(c.error, named));
            // The target /dev/full exists before and after the call, so absence is only expected
            // for targets in the temporary folder.
            if (c.target.StartsWith(temp.Path()))
            {
                EXPECT_FALSE(fs::exists(P(c.target)));
            }
        }
        else
        {
            EXPECT_TRUE(copied) << error;
            EXPECT_EQ(ReadText(c.target), "<p>page</p>");
        }
        // IsCopyableFile judges the source alone. For page.html to /dev/full the copy fails, yet
        // the expected answer is true because the fault is the target's; for the pipe it is false.
        EXPECT_EQ(IsCopyableFile(c.source), !*c.error || targetFault);
    }

    // A disk that fills up during the copy: the half-written copy goes.
    CTempDir mountPoint;
    // Mounting needs special rights, so this part comes last: a skip leaves the test at once, and
    // the table above has run by then.
    if (::mount("tmpfs", mountPoint.Path().fn_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    // 256 KiB is four times the size of the mounted file system, so space must run out partway
    // through.
    WriteText(temp.File("large.bin"), std::string(256 * 1024, 'x'));
    wxString error;
    EXPECT_FALSE(CopyRegularFile(temp.File("large.bin"), mountPoint.File("large.bin"), &error));
    EXPECT_EQ(error, "\"" + mountPoint.File("large.bin") + "\" cannot be written: No space left on device.");
    EXPECT_FALSE(fs::exists(P(mountPoint.File("large.bin"))));
    ::mount(nullptr, mountPoint.Path().fn_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    // The same mount is read-only by now. The error string is reused, so the call has to replace
    // the earlier message.
    EXPECT_FALSE(CopyRegularFile(temp.File("page.html"), mountPoint.File("page.html"), &error));
    EXPECT_EQ(error, "\"" + mountPoint.File("page.html") + "\" cannot be written: the file system is read-only.");
    ::umount2(mountPoint.Path().fn_str(), MNT_DETACH);
}

// A copy into a free name: made there with the bytes (small and large
// files alike), never over a file that is there, never of anything but a
// regular file; a copy that cannot be finished leaves no file behind.
TEST(FileHelpers, CopyToNewFileMakesTheTargetOrNothing)
{
    CTempDir temp;
    WriteText(temp.File("page.html"), "<p>page</p>");
    // 3145745 bytes, an odd number, so a copy made in even-sized blocks has to handle a shorter
    // last piece.
    const std::string large(3 * 1024 * 1024 + 17, 'y');
    WriteText(temp.File("large.bin"), large);
    // With no bytes to copy, the target must still be created.
    WriteText(temp.File("empty.txt"), "");
    WriteText(temp.File("there.html"), "kept");
    ASSERT_EQ(::mkfifo(temp.File("pipe").fn_str(), 0600), 0);
    ASSERT_TRUE(fs::create_directory(P(temp.File("folder"))));

    struct Case
    {
        wxString source, target;
        const char* error; // "" when copied
    } const cases[] = {
        {temp.File("page.html"), temp.File("copy.html"), ""},
        {temp.File("large.bin"), temp.File("large copy.bin"), ""},
        {temp.File("empty.txt"), temp.File("empty copy.txt"), ""},
        {temp.File("page.html"), temp.File("there.html"), "\"%s\" cannot be written: a file of that name is there."},
        {temp.File("page.html"), temp.File("page.html"), "\"%s\" cannot be written: a file of that name is there."},
        {temp.File("pipe"), temp.File("t1"), "\"%s\" is a named pipe, not a file."},
        {temp.File("folder"), temp.File("t2"), "\"%s\" is a folder, not a file."},
        {temp.File("missing"), temp.File("t3"), "The file \"%s\" cannot be read: No such file or directory."},
        {temp.File("page.html"), temp.File("no/such/folder"), "\"%s\" cannot be written: No such file or directory."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.source + " -> " + c.target);
        // Remembers what the target held. The cases that aim at "there.html" and at page.html
        // itself must leave that content alone.
        const std::string before = fs::exists(P(c.target)) ? ReadText(c.target) : std::string();
        wxString error;
        const bool copied = CopyToNewFile(c.source, c.target, &error);
        if (*c.error)
        {
            EXPECT_FALSE(copied);
            const bool targetFault = wxString(c.error).Contains(" cannot be written");
            EXPECT_EQ(error, wxString::Format(c.error, targetFault ? c.target : c.source));
            // A failed copy may leave a target only if it was there before, with its old content.
            if (fs::exists(P(c.target)))
            {
                EXPECT_EQ(ReadText(c.target), before);
            }
        }
        else
        {
            EXPECT_TRUE(copied) << error;
            EXPECT_EQ(ReadText(c.target), ReadText(c.source));
        }
    }
    // A target that was absent and one left behind empty both read as "" in the loop, so absence
    // is checked separately here.
    EXPECT_FALSE(fs::exists(P(temp.File("t1"))));
    EXPECT_FALSE(fs::exists(P(temp.File("t2"))));
    EXPECT_FALSE(fs::exists(P(temp.File("t3"))));

    // A disk that fills up during the copy: the half-written copy goes.
    CTempDir mountPoint;
    if (::mount("tmpfs", mountPoint.Path().fn_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    wxString error;
    EXPECT_FALSE(CopyToNewFile(temp.File("large.bin"), mountPoint.File("large.bin"), &error));
    EXPECT_EQ(error, "\"" + mountPoint.File("large.bin") + "\" cannot be written: No space left on device.");
    EXPECT_FALSE(fs::exists(P(mountPoint.File("large.bin"))));
    ::umount2(mountPoint.Path().fn_str(), MNT_DETACH);
}

TEST(FileHelpers, ExtractResourceFileWritesTheBytes)
{
    CTempDir temp;
    // NUL, 0xFF and the CR LF pair would each be damaged by text handling, so they show that the
    // bytes are written raw.
    const std::vector<unsigned char> bytes = {'/', '*', 0, 0xFF, '\r', '\n', 'x'};
    EXPECT_TRUE(ExtractResourceFile("brs3.min.js", temp.Path(), bytes.data(), bytes.size()));
    EXPECT_EQ(FileBytes(temp.File("brs3.min.js")), bytes);

    // Replaces an older copy, and an empty resource gives an empty file.
    EXPECT_TRUE(ExtractResourceFile("brs3.min.js", temp.Path() + "/", bytes.data(), 2));
    EXPECT_EQ(FileBytes(temp.File("brs3.min.js")), std::vector<unsigned char>(bytes.begin(), bytes.begin() + 2));
    // A null pointer is accepted here because the size is 0; with a size above 0 it is a failure,
    // as the next test shows.
    EXPECT_TRUE(ExtractResourceFile("empty.css", temp.Path(), nullptr, 0));
    EXPECT_TRUE(FileBytes(temp.File("empty.css")).empty());
    // The full listing also shows that no helper file is left beside the results.
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"brs3.min.js", "empty.css"}));
}

TEST(FileHelpers, ExtractResourceFileReportsFailures)
{
    CTempDir temp;
    const char data[] = "body{}";
    struct
    {
        const char* name;
        wxString folder;
        const void* data;
    } cases[] = {
        {"style.css", temp.File("missing-folder"), data},
        {"../style.css", temp.File("sub"), data},
        {"/etc/style.css", temp.Path(), data},
        {"", temp.Path(), data},
        {"style.css", temp.Path(), nullptr},
    };
    // Made before the loop so that "../style.css" is refused for its name and not for a missing
    // folder. Written as given, it would land beside "sub", which the listing after the loop would
    // reveal.
    ASSERT_TRUE(fs::create_directory(P(temp.File("sub"))));
    for (const auto& c : cases)
        EXPECT_FALSE(ExtractResourceFile(c.name, c.folder, c.data, sizeof data)) << c.name << " in " << c.folder;
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(Entries(temp.File("sub")).empty());
}

TEST(FileHelpers, ParseFileInfoReadsListingLines)
{
    // A line with a time of day carries no year, and the sample dated "Jan 12 10:30" is expected
    // in the current one.
    const int year = wxDateTime::Now().GetYear();
    struct
    {
        const char* line;
        const char* name;
        bool folder;
        // The three permission digits are held as hexadecimal digits, not octal: rwxr-xr-x gives
        // 0x755, which is 1877, where octal 0755 would be 493. The s and t letters count as x, so
        // rwsr-xr-t gives 0x755 too.
        unsigned long permissions;
        long size;
        // Months count from 0, as in wxDateTime, so "Mar" is 2 and "Dec" is 11. A line that gives
        // a year has no time, and hour and minute are then 0.
        int year, month, day, hour, minute;
    } cases[] = {
        {"drwxr-xr-x   2 owner group 4096 Jan 12 10:30 My Folder", "My Folder", true, 0x755, 4096, year, 0, 12, 10, 30},
        {"lrwxrwxrwx 1 owner group 7 Mar 3 2019 web -> public_html", "web", true, 0x777, 7, 2019, 2, 3, 0, 0},
        {"-rw-r----- 1 ftp ftp 123456 Dec 31 1999 index.html", "index.html", false, 0x640, 123456, 1999, 11, 31, 0, 0},
        {"-rwsr-xr-t 1 ftp ftp 1 Jul 4 2021 tool", "tool", false, 0x755, 1, 2021, 6, 4, 0, 0},
        {"-rw------- 1 ftp ftp 12x Jul 4 2021 a -> b", "a -> b", false, 0x600, 12, 2021, 6, 4, 0, 0},
    };
    // A link counts as a folder, and its name ends before " -> ". On a plain file that arrow is
    // part of the name, so "a -> b" stays whole. A size of "12x" is read up to the first
    // non-digit, giving 12.
    for (const auto& c : cases)
    {
        wxString name;
        bool folder = false;
        // The starting values match no expected result, so an output that the call forgets to set
        // is noticed.
        unsigned long permissions = 99;
        long size = -1;
        wxDateTime date;
        EXPECT_TRUE(ParseFileInfo(c.line, name, folder, permissions, size, date)) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(folder, c.folder) << c.line;
        EXPECT_EQ(permissions, c.permissions) << c.line;
        EXPECT_EQ(size, c.size) << c.line;
        ASSERT_TRUE(date.IsValid()) << c.line;
        EXPECT_EQ(date.GetYear(), c.year) << c.line;
        EXPECT_EQ(static_cast<int>(date.GetMonth()), c.month) << c.line;
        EXPECT_EQ(date.GetDay(), c.day) << c.line;
        EXPECT_EQ(date.GetHour(), c.hour) << c.line;
        EXPECT_EQ(date.GetMinute(), c.minute) << c.line;
    }
}

TEST(FileHelpers, ParseFileInfoCopesWithShortAndOddLines)
{
    const int year = wxDateTime::Now().GetYear();
    struct
    {
        const char* line;
        const char* name;
        // A size too large for a long stops at LONG_MAX and does not wrap around; a line without a
        // size column gives 0.
        long size;
    } cases[] = {
        {"total 12", "total 12", 0},
        {"", "", 0},
        {"d", "d", 0},
        {"-rw-r--r-- 1 o g 99999999999999999999999 Feb 30 2021 huge", "huge", LONG_MAX},
        {"-rw-r--r-- 1 o g 5 Zzz 99 25:99 odd", "odd", 5},
    };
    for (const auto& c : cases)
    {
        wxString name;
        bool folder = true;
        unsigned long permissions = 99;
        long size = -1;
        wxDateTime date;
        const bool usable = ParseFileInfo(c.line, name, folder, permissions, size, date);
        // The result is true exactly when a name was found. "total 12" has no columns to split, so
        // the whole line becomes its name and counts as usable.
        EXPECT_EQ(usable, *c.name != 0) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(size, c.size) << c.line;
        ASSERT_TRUE(date.IsValid()) << c.line; // unreadable dates become the current date
        // At least, not equal, because the year was read before the loop and may have changed by
        // the time a line is parsed.
        EXPECT_GE(date.GetYear(), year) << c.line;
    }
    wxString name;
    bool folder = true;
    unsigned long permissions = 99;
    long size = -1;
    wxDateTime date;
    ParseFileInfo("total 12", name, folder, permissions, size, date);
    // Both started with other values, so a short line has to reset them to "not a folder" and no
    // permissions.
    EXPECT_FALSE(folder);
    EXPECT_EQ(permissions, 0u);
}

TEST(FileHelpers, ParseFileInfoRejectsNamesThatLeaveTheFolder)
{
    const char* const names[] = {
        "../../.bashrc", "..", ".", "sub/file.txt", "/etc/passwd", "back\\slash", "bell\x07", "tab\tname", "del\x7F",
    };
    for (const char* bad : names)
    {
        const wxString line = wxString("-rw-r--r-- 1 o g 10 Jan 1 2020 ") + bad;
        // The old text must be cleared on refusal, so that a caller who ignores the result does
        // not go on with a name from an earlier line.
        wxString name = "stale";
        bool folder = true;
        unsigned long permissions = 0;
        long size = 0;
        wxDateTime date;
        EXPECT_FALSE(ParseFileInfo(line, name, folder, permissions, size, date)) << bad;
        EXPECT_TRUE(name.empty()) << bad;
        // Only the name is refused; the other columns are still read.
        EXPECT_EQ(size, 10) << bad;
    }
    // A link's target may point anywhere; only its own name is used.
    wxString name;
    bool folder = false;
    unsigned long permissions = 0;
    long size = 0;
    wxDateTime date;
    // The arrow and the target are cut off before the name is judged, so "../.." does not cause a
    // refusal.
    EXPECT_TRUE(ParseFileInfo("lrwxrwxrwx 1 o g 4 Jan 1 2020 up -> ../..", name, folder, permissions, size, date));
    EXPECT_EQ(name, "up");
    // NUL inside a name.
    wxString line = "-rw-r--r-- 1 o g 10 Jan 1 2020 a";
    // The NUL is appended as a character because it would end a C string literal, and the name
    // would then be a harmless "a".
    line += wxUniChar(0);
    line += "b";
    EXPECT_FALSE(ParseFileInfo(line, name, folder, permissions, size, date));
}

TEST(FileHelpers, LoadImageReadsPngAndJpegFiles)
{
    CTempDir temp;
    const wxImage image = TestImage();
    ASSERT_TRUE(image.SaveFile(temp.File("small.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.SaveFile(temp.File("small.jpg"), wxBITMAP_TYPE_JPEG));
    // PNG data under a .jpg name: loading has to go by the content and not by the extension.
    ASSERT_TRUE(image.SaveFile(temp.File("png-named.jpg"), wxBITMAP_TYPE_PNG));

    for (const char* file : {"small.png", "small.jpg", "png-named.jpg"})
    {
        wxBitmap bitmap;
        EXPECT_TRUE(LoadImage(bitmap, temp.File(file))) << file;
        ASSERT_TRUE(bitmap.IsOk()) << file;
        EXPECT_EQ(bitmap.GetWidth(), 3) << file;
        EXPECT_EQ(bitmap.GetHeight(), 2) << file;
    }
    wxBitmap bitmap;
    // Colours are compared for the PNG alone, since JPEG compression does not keep exact values.
    ASSERT_TRUE(LoadImage(bitmap, temp.File("small.png")));
    const wxImage back = bitmap.ConvertToImage();
    EXPECT_EQ(back.GetGreen(1, 0), 255);
    EXPECT_EQ(back.GetBlue(2, 1), 255);
}

TEST(FileHelpers, LoadImageTurnsAMaskIntoAnAlphaChannel)
{
    CTempDir temp;
    // Two colours, the first one transparent ("None").
    WriteText(temp.File("masked.xpm"), "/* XPM */\n"
                                      "static const char *masked[] = {\n"
                                      "\"2 1 2 1\",\n"
                                      "\". c None\",\n"
                                      "\"# c #FF0000\",\n"
                                      "\".#\"};\n");
    wxBitmap bitmap;
    // The header "2 1 2 1" means 2 pixels wide, 1 high, 2 colours, 1 character per pixel. The row
    // ".#" is thus a transparent pixel followed by a red one, and the alpha values must be 0 and
    // 255.
    ASSERT_TRUE(LoadImage(bitmap, temp.File("masked.xpm")));
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0);
    EXPECT_EQ(image.GetAlpha(1, 0), 255);
    EXPECT_EQ(image.GetRed(1, 0), 255);
}

TEST(FileHelpers, LoadImageFailsOnMissingAndDamagedFiles)
{
    CTempDir temp;
    wxMemoryOutputStream png;
    ASSERT_TRUE(TestImage().SaveFile(png, wxBITMAP_TYPE_PNG));
    std::vector<unsigned char> bytes = testutil::StreamBytes(png);
    // Half the bytes still begin like a PNG, so the failure has to come from decoding and not just
    // from a look at the signature.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteFileBytes(temp.File("truncated.png"), bytes));
    WriteText(temp.File("text.png"), "not an image at all");
    WriteText(temp.File("empty.png"), "");

    for (const char* file : {"missing.png", "truncated.png", "text.png", "empty.png", ""})
    {
        wxBitmap bitmap;
        EXPECT_FALSE(LoadImage(bitmap, temp.File(file))) << file;
        // A failed load must not leave a partly decoded picture in the bitmap.
        EXPECT_FALSE(bitmap.IsOk()) << file;
    }
}

TEST(FileHelpers, LoadFromResourceDecodesPngBytesOnly)
{
    wxMemoryOutputStream png, jpeg;
    ASSERT_TRUE(TestImage().SaveFile(png, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(TestImage().SaveFile(jpeg, wxBITMAP_TYPE_JPEG));
    const std::vector<unsigned char> pngBytes = testutil::StreamBytes(png);
    const std::vector<unsigned char> jpegBytes = testutil::StreamBytes(jpeg);

    const wxBitmap bitmap = LoadFromResource(pngBytes.data(), pngBytes.size());
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(3, 2));

    // These bytes are a complete picture, and they are refused only because they are not PNG.
    EXPECT_FALSE(LoadFromResource(jpegBytes.data(), jpegBytes.size()).IsOk());
    EXPECT_FALSE(LoadFromResource(pngBytes.data(), pngBytes.size() / 2).IsOk());
    EXPECT_FALSE(LoadFromResource("garbage", 7).IsOk());
    // A null pointer with a size gives an invalid bitmap and must not be read.
    EXPECT_FALSE(LoadFromResource(nullptr, 10).IsOk());
}

TEST(FileHelpers, GetContentTypeFromFileNameFollowsTheExtension)
{
    struct
    {
        const char* file;
        const char* type;
    } cases[] = {
        {"index.html", "text/html"},
        {"/site/STYLE.CSS", "text/css"},
        {"scripts/brs3.min.js", "text/javascript"},
        {"photo.JPG", "image/jpeg"},
        {"logo.png", "image/png"},
        {"fonts/a.woff2", "font/woff2"},
        {"contact.php", "application/x-httpd-php"},
        {"unknown.zzqxw", "left/alone"},
        {"no-extension", "left/alone"},
        {"", "left/alone"},
    };
    for (const auto& c : cases)
    {
        // The type goes in with a value and is changed only if the extension is known, so the
        // caller's default survives. It is set anew for each case so that no earlier answer
        // carries over.
        wxString type = "left/alone";
        GetContentTypeFromFileName(c.file, type);
        EXPECT_EQ(type, c.type) << c.file;
    }
}

TEST(FileHelpers, CreatePrivateTempFolderMakesAFolderOnlyTheUserCanEnter)
{
    CTempDir temp;
    // Declared after the temporary folder and so destroyed before it: the variable is back to its
    // old value by the time the folder object ends.
    CScopedEnv tmpEnv("TMPDIR", temp.Path());

    wxString error;
    const wxString first = CreatePrivateTempFolder("brisel-preview-", &error);
    // The same prefix twice must give two folders, so the name needs a part that differs from call
    // to call.
    const wxString second = CreatePrivateTempFolder("brisel-preview-", &error);
    ASSERT_FALSE(first.empty()) << error;
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second);
    EXPECT_TRUE(first.StartsWith(temp.File("brisel-preview-"))) << first;
    struct stat st;
    // lstat does not follow links, so the folder test below also rules out a link to a folder
    // elsewhere.
    ASSERT_EQ(::lstat(first.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and leaves the permissions: 0700 gives the owner full
    // access and others none.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());

    // A prefix has to be a piece of a name. With a slash, or as "..", it could place the folder
    // outside the temporary one, so the call returns an empty path and gives a reason.
    for (const char* prefix : {"../escape-", "sub/dir-", ".."})
    {
        error.clear();
        EXPECT_TRUE(CreatePrivateTempFolder(prefix, &error).empty()) << prefix;
        EXPECT_FALSE(error.empty()) << prefix;
    }
    // The second override of TMPDIR in this scope. It ends first and puts back the temporary path,
    // then the outer one restores the original value.
    CScopedEnv missing("TMPDIR", temp.File("does-not-exist"));
    error.clear();
    // The toolkit falls back to /tmp for a missing folder; either way a
    // private folder or an error results, never a shared one.
    const wxString fallback = CreatePrivateTempFolder("brisel-test-", &error);
    if (!fallback.empty())
    {
        // A folder made by the fallback lies outside this test's own folder, so it is checked here
        // and then removed by hand.
        ASSERT_EQ(::lstat(fallback.fn_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ::rmdir(fallback.fn_str());
    }
}
