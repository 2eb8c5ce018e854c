/*
 * Drives CAtomicFileWriter step by step through Open, Write and Commit, as well as through
 * WriteFile. The target must keep its old bytes until Commit succeeds, and a writer destroyed
 * earlier must leave neither a change nor an extra file. Further tests cover file modes, rejected
 * targets and descriptors still open after a save, which are counted through /proc and so need
 * Linux. The last one hashes the written file through a duplicated descriptor and compares that
 * with hashing the target by name.
 */
#include "core/AtomicFileWriter.h"
#include "core/Sha256.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using testutil::CTempDir;
using testutil::FileBytes;

namespace
{
std::vector<std::string> Entries(const wxString& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.utf8_string()))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Returns the permission bits without the file type, or 0 if the file cannot be examined.
unsigned Mode(const wxString& path)
{
    struct stat st;
    return ::stat(path.fn_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
}
} // namespace

TEST(AtomicFileWriter, ReplacesTheTargetOnlyOnCommit)
{
    CTempDir temp;
    const wxString target = temp.File("project.bsl");
    ASSERT_TRUE(testutil::WriteFileBytes(target, Bytes("old")));
    {
        CAtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(target));
        ASSERT_TRUE(writer.Write("new ", 4));
        ASSERT_TRUE(writer.Write("contents", 8));
        EXPECT_EQ(FileBytes(target), Bytes("old")); // readers still see the old file
        // Before Commit the new bytes sit in a second file in the same folder, beside the
        // untouched target.
        EXPECT_EQ(Entries(temp.Path()).size(), 2u);
        ASSERT_TRUE(writer.Commit());
    }
    EXPECT_EQ(FileBytes(target), Bytes("new contents"));
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"project.bsl"});

    {
        CAtomicFileWriter writer;
        ASSERT_TRUE(writer.Open(target));
        ASSERT_TRUE(writer.Write("half", 4));
        // Destroyed without Commit: as if the program stopped half-way.
    }
    EXPECT_EQ(FileBytes(target), Bytes("new contents"));
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"project.bsl"});
}

TEST(AtomicFileWriter, KeepsThePermissionsOfAReplacedFile)
{
    CTempDir temp;
    const wxString target = temp.File("private.txt");
    ASSERT_TRUE(testutil::WriteFileBytes(target, Bytes("old")));
    ::chmod(target.fn_str(), 0640);
    ASSERT_TRUE(CAtomicFileWriter::WriteFile(target, "new", 3));
    EXPECT_EQ(Mode(target), 0640u);

    // umask can only be read by setting it, so a throwaway value goes in and the old one is put
    // back at once. With a mask of 022 the new file is expected to have 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_TRUE(CAtomicFileWriter::WriteFile(temp.File("fresh.txt"), "x", 1));
    EXPECT_EQ(Mode(temp.File("fresh.txt")), 0666u & ~static_cast<unsigned>(mask));
}

TEST(AtomicFileWriter, ReportsTargetsItCannotWrite)
{
    CTempDir temp;
    ASSERT_TRUE(std::filesystem::create_directory(temp.File("folder").utf8_string()));
    const wxString targets[] = {temp.File("missing/file.txt"), temp.File("folder"), ""};
    for (const wxString& target : targets)
    {
        wxString error;
        EXPECT_FALSE(CAtomicFileWriter::WriteFile(target, "x", 1, &error)) << target;
        EXPECT_FALSE(error.empty()) << target;
    }
    // Only the folder made above may remain: no temporary file, and no "missing" folder created
    // for the first target.
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"folder"});

    // Without a successful Open, both calls must report failure by returning false.
    CAtomicFileWriter unopened;
    EXPECT_FALSE(unopened.Write("x", 1));
    EXPECT_FALSE(unopened.Commit());
}

namespace
{
// The process's open descriptors that refer to a file in folder, or to one
// deleted from it since it was opened.
int ReferencesInto(const wxString& folder)
{
    int count = 0;
    // The trailing slash keeps a neighbouring folder whose name merely starts the same way from
    // matching.
    const std::string prefix = folder.utf8_string() + "/";
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        std::error_code failure;
        // The error_code overload returns a failure instead of throwing, so a descriptor that
        // cannot be resolved is skipped. For a deleted file Linux appends " (deleted)" to the link
        // text, which leaves the prefix intact, so it still counts.
        const std::filesystem::path link = std::filesystem::read_symlink(entry.path(), failure);
        if (!failure && link.string().compare(0, prefix.size(), prefix) == 0)
            ++count;
    }
    return count;
}

// Stops at the first step that fails. The writer is destroyed on return, so an uncommitted file is
// discarded before the caller looks at the folder.
bool Replace(const wxString& target, const std::string& text)
{
    CAtomicFileWriter writer;
    return writer.Open(target) && writer.Write(text.data(), text.size()) && writer.Commit();
}
} // namespace

TEST(AtomicFileWriter, LeavesNoDescriptorsBehindAfterReplacingOrFailing)
{
    CTempDir temp;
    const wxString target = temp.File("page.html");
    ASSERT_TRUE(testutil::WriteFileBytes(target, Bytes(std::string(1 << 20, 'x'))));

    // A single descriptor leaked per round would add up to 300 in the count below. The first round
    // replaces the 1 MiB file, later ones a few bytes.
    for (int i = 0; i < 300; ++i)
    {
        ASSERT_TRUE(Replace(target, "version " + std::to_string(i)));
        ASSERT_EQ(FileBytes(target), Bytes("version " + std::to_string(i)));
    }
    EXPECT_EQ(ReferencesInto(temp.Path()), 0);

    // A first file, and a failing rename, leave nothing behind either.
    const wxString fresh = temp.File("fresh.html");
    ASSERT_TRUE(Replace(fresh, "first"));
    // The fail step is set on the class, not on one writer, so it reaches the writer created
    // inside Replace. It must be set back to None, or it would stay in force for later saves.
    CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::Rename);
    EXPECT_FALSE(Replace(fresh, "second"));
    CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::None);
    EXPECT_EQ(FileBytes(fresh), Bytes("first"));
    EXPECT_EQ(ReferencesInto(temp.Path()), 0);
}

// A descriptor of the file being written reads, once committed, the bytes
// the target holds, as the digest a save keeps of them is taken; there is
// none before the file is open.
TEST(AtomicFileWriter, ADuplicateForReadingReadsTheCommittedBytes)
{
    CTempDir temp;
    const wxString target = temp.File("project.bsl");
    CAtomicFileWriter writer;
    // -1 stands for no descriptor, as no file is open yet.
    EXPECT_EQ(writer.DuplicateForReading(), -1);
    ASSERT_TRUE(writer.Open(target));
    ASSERT_TRUE(writer.Write("abc", 3));
    // Taken before Commit and used after it: a descriptor refers to the file itself, not its name,
    // so a rename does not disturb it. The test closes it itself once the digest is taken.
    const int fd = writer.DuplicateForReading();
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(writer.Commit());
    std::string digest;
    EXPECT_TRUE(CSha256::OfDescriptor(fd, digest));
    ::close(fd);
    // SHA-256 of "abc" (FIPS 180-2, appendix B.1).
    EXPECT_EQ(digest, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Hashing by name as well shows that the descriptor and the target lead to the same bytes.
    std::string ofFile;
    ASSERT_TRUE(CSha256::OfFile(target, ofFile));
    EXPECT_EQ(ofFile, digest);
    EXPECT_FALSE(CSha256::OfDescriptor(-1, digest));
}
