/*
 * Saves whole buffers through the one-call CAtomicFileWriter::WriteFile and checks what is on disk
 * afterwards. Tests work in a temporary folder of their own, usually put an old file there first,
 * then read the target back as raw bytes. Where the folder is listed too, a temporary file left
 * behind shows up as an extra entry. The failure tests need the old bytes intact and a
 * recognisable phrase in the error text. Two of them change a folder's mode or a process limit,
 * and put it back before checking results.
 */
#include "core/AtomicFileWriter.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testutil::CTempDir;
using testutil::FileBytes;
using testutil::WriteFileBytes;

namespace
{
std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Every entry of a folder, hidden ones included.
std::vector<wxString> FolderEntries(const wxString& folder)
{
    // The order wxDir reports entries in is not fixed and they are not sorted here, so callers
    // compare a list of one name or just the size.
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

// Keeps the permission bits plus setuid, setgid and sticky, and drops the file type. A failed stat
// gives 0, which cannot pass for the 0640 expected below.
mode_t ModeOf(const wxString& path)
{
    struct stat info;
    if (stat(path.fn_str(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}
} // namespace

TEST(AtomicFileWriteOfAWholeFile, CreatesNewFileWithExactBytes)
{
    CTempDir dir;
    // The explicit length 14 is needed because of the embedded zero byte: 4 letters, CR, LF, NUL,
    // 6 letters and 0xFF. Without it the string would end after 6 bytes.
    const std::string content("line\r\n\0binary\xFF", 14);
    wxString error;
    ASSERT_TRUE(CAtomicFileWriter::WriteFile(dir.File("new.dat"), content.data(), content.size(), &error)) << error;
    EXPECT_EQ(FileBytes(dir.File("new.dat")), Bytes(content));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<wxString>{"new.dat"});
}

TEST(AtomicFileWriteOfAWholeFile, ReplacesExistingFileAndKeepsItsPermissions)
{
    CTempDir dir;
    const wxString path = dir.File("project.brs");
    // The old content is longer than the 3 new bytes, so a write over it without truncation would
    // leave a visible tail.
    ASSERT_TRUE(WriteFileBytes(path, Bytes("old content that is longer")));
    ASSERT_EQ(chmod(path.fn_str(), 0640), 0);

    wxString error;
    ASSERT_TRUE(CAtomicFileWriter::WriteFile(path, "new", 3, &error)) << error;
    EXPECT_EQ(FileBytes(path), Bytes("new"));
    EXPECT_EQ(ModeOf(path), mode_t(0640));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<wxString>{"project.brs"});
}

TEST(AtomicFileWriteOfAWholeFile, EmptyContentGivesEmptyFile)
{
    CTempDir dir;
    const wxString path = dir.File("empty.txt");
    ASSERT_TRUE(WriteFileBytes(path, Bytes("something")));
    // A null buffer goes with size 0, and a null error pointer is accepted as well. The old
    // content must still be replaced, not kept.
    EXPECT_TRUE(CAtomicFileWriter::WriteFile(path, nullptr, 0, nullptr));
    EXPECT_TRUE(FileBytes(path).empty());
}

TEST(AtomicFileWriteOfAWholeFile, FollowsSymbolicLinkToTheRealFile)
{
    CTempDir dir;
    const wxString real = dir.File("real.xml");
    const wxString link = dir.File("link.xml");
    ASSERT_TRUE(WriteFileBytes(real, Bytes("old")));
    ASSERT_EQ(symlink(real.fn_str(), link.fn_str()), 0);

    ASSERT_TRUE(CAtomicFileWriter::WriteFile(link, "new", 3, nullptr));
    EXPECT_EQ(FileBytes(real), Bytes("new"));
    // lstat looks at the link itself where stat would follow it. Had the new file been put in
    // place of the link, it would be a regular file here and real.xml would still hold "old".
    struct stat info;
    ASSERT_EQ(lstat(link.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST(AtomicFileWriteOfAWholeFile, FailuresKeepTheOldFileAndExplain)
{
    CTempDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("folder")));
    ASSERT_TRUE(WriteFileBytes(dir.File("plain"), Bytes("plain file")));

    struct
    {
        const char* name;
        wxString path;
        // Only a fragment of the message is compared, so the rest of the wording may change
        // freely.
        const char* errorMentions;
    } cases[] = {
        {"missing folder", dir.File("missing/sub/file.xml"), "does not exist"},
        {"target is a folder", dir.File("folder"), "folder of that name"},
        {"folder is a file", dir.File("plain/file.xml"), "Cannot save"},
        {"no name", wxString(), "no file name"},
    };
    for (const auto& c : cases)
    {
        wxString error;
        EXPECT_FALSE(CAtomicFileWriter::WriteFile(c.path, "x", 1, &error)) << c.name;
        EXPECT_NE(error.Find(c.errorMentions), wxNOT_FOUND) << c.name << ": " << error;
    }
    EXPECT_TRUE(wxDirExists(dir.File("folder")));
    EXPECT_EQ(FileBytes(dir.File("plain")), Bytes("plain file"));
    // A missing parent folder is reported, not created on the way.
    EXPECT_FALSE(wxDirExists(dir.File("missing")));
    EXPECT_EQ(FolderEntries(dir.Path()).size(), 2u);
}

TEST(AtomicFileWriteOfAWholeFile, ReadOnlyFolderKeepsOldFile)
{
    CTempDir dir;
    const wxString folder = dir.File("locked");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString path = folder + "/gradients.dat";
    ASSERT_TRUE(WriteFileBytes(path, Bytes("previous")));
    // Mode 0555 still lets the folder be listed and read, but no entry can be created, renamed or
    // removed in it. The mode of gradients.dat itself plays no part in that.
    ASSERT_EQ(chmod(folder.fn_str(), 0555), 0);

    // Starts as true so that the check below fails if the lambda never runs.
    bool written = true;
    wxString error;
    testutil::RunWithFilePermissionsEnforced([&] { written = CAtomicFileWriter::WriteFile(path, "replacement", 11, &error); });
    // Write permission has to come back before the folder's contents can be deleted.
    chmod(folder.fn_str(), 0755);

    EXPECT_FALSE(written);
    EXPECT_NE(error.Find("permission"), wxNOT_FOUND) << error;
    EXPECT_EQ(FileBytes(path), Bytes("previous"));
    EXPECT_EQ(FolderEntries(folder), std::vector<wxString>{"gradients.dat"});
}

TEST(AtomicFileWriteOfAWholeFile, FailedWriteRemovesTemporaryFileAndKeepsOldOne)
{
    // A file-size limit makes the write fail part way, as a full disk would.
    CTempDir dir;
    const wxString path = dir.File("backup.brs");
    ASSERT_TRUE(WriteFileBytes(path, Bytes("previous")));
    const std::string big(64 * 1024, 'x');

    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call returns an error that the writer can handle.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit drops, so it can be raised again without privileges. At 4096 bytes the
    // 65536-byte buffer cannot fit, while the 8 bytes of "previous" were written earlier.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    wxString error;
    const bool written = CAtomicFileWriter::WriteFile(path, big.data(), big.size(), &error);

    // The limit covers every file this process writes, so it is lifted before the expectations can
    // produce output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_NE(error.Find("unchanged"), wxNOT_FOUND) << error;
    EXPECT_EQ(FileBytes(path), Bytes("previous"));
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<wxString>{"backup.brs"});
}
