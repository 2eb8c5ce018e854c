// A save that was killed while writing leaves its temporary file beside the
// target: the clean-up removes such files of the target's own name once no
// live writer holds them, and nothing else.
#include "core/AtomicFileWriter.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testutil::CTempDir;

namespace
{
std::vector<std::string> Entries(const wxString& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.utf8_string()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Touch(const wxString& path)
{
    ASSERT_TRUE(testutil::WriteFileBytes(path, {'x'})) << path;
}
} // namespace

TEST(StaleTemporaries, OnlyUnheldTemporariesOfTheTargetsOwnNameGo)
{
    CTempDir temp;
    const wxString target = temp.File("site.brs");
    Touch(target);
    Touch(temp.File("site.brs.tmpAbCd1234"));    // left by a killed save
    Touch(temp.File("site.brs.tmpZZZZ9999"));    // and another
    Touch(temp.File("site.brs.tmpShort12"));     // not a temporary name (7 characters)
    Touch(temp.File("site.brs.tmpAbCd12"));      // 6 characters
    Touch(temp.File("site.brs.tmpAb-d1234"));    // not a letter or digit
    Touch(temp.File("other.brs.tmpAbCd1234"));   // another project's
    Touch(temp.File("site.brs.tmpAbCd1234.bak"));
    ASSERT_TRUE(wxFileName::Mkdir(temp.File("site.brs.tmpFolder12")));
    // A link of that name is not followed: what it points to stays.
    Touch(temp.File("elsewhere"));
    ASSERT_EQ(::symlink(temp.File("elsewhere").fn_str(), temp.File("site.brs.tmpLinkLink").fn_str()), 0);

    EXPECT_EQ(CAtomicFileWriter::RemoveStaleTemporaries(target), 2);
    EXPECT_EQ(Entries(temp.Path()),
              (std::vector<std::string>{"elsewhere", "other.brs.tmpAbCd1234", "site.brs", "site.brs.tmpAb-d1234",
                                        "site.brs.tmpAbCd12", "site.brs.tmpAbCd1234.bak", "site.brs.tmpFolder12",
                                        "site.brs.tmpLinkLink", "site.brs.tmpShort12"}));
    EXPECT_EQ(testutil::FileBytes(target), std::vector<unsigned char>({'x'}));
    EXPECT_EQ(CAtomicFileWriter::RemoveStaleTemporaries(temp.File("missing/site.brs")), 0);
}

TEST(StaleTemporaries, ASaveInProgressKeepsItsTemporaryAndCommits)
{
    CTempDir temp;
    const wxString target = temp.File("site.brs");
    CAtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(target));
    ASSERT_TRUE(writer.Write("new", 3));
    EXPECT_EQ(CAtomicFileWriter::RemoveStaleTemporaries(target), 0);
    EXPECT_EQ(Entries(temp.Path()).size(), 1u);
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(testutil::FileBytes(target), std::vector<unsigned char>({'n', 'e', 'w'}));
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"site.brs"});
}

// Another process writing the project holds its temporary file; once that
// process is killed half-way, its temporary file is stale.
TEST(StaleTemporaries, AWriterKilledHalfWayLeavesAFileTheNextCleanUpRemoves)
{
    CTempDir temp;
    const wxString target = temp.File("site.brs");
    Touch(target);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        CAtomicFileWriter writer;
        const bool open = writer.Open(target) && writer.Write("half", 4);
        const char answer = open ? '1' : '0';
        if (::write(ready[1], &answer, 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(answer, '1');

    EXPECT_EQ(CAtomicFileWriter::RemoveStaleTemporaries(target), 0) << "the writer is alive";
    EXPECT_EQ(Entries(temp.Path()).size(), 2u);

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(Entries(temp.Path()).size(), 2u) << "a killed writer leaves its temporary file";
    EXPECT_EQ(CAtomicFileWriter::RemoveStaleTemporaries(target), 1);
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"site.brs"});
    EXPECT_EQ(testutil::FileBytes(target), std::vector<unsigned char>({'x'}));
}
