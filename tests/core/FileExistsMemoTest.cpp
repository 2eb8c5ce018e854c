#include "core/FileExistsMemo.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include <thread>

using testutil::CTempDir;
using testutil::WriteFileBytes;

// Inside a memo each path is asked once; outside, and on other threads, the
// file system answers every time.
TEST(FileExistsMemo, RemembersAnswersOnlyWhileItLivesOnItsThread)
{
    CTempDir dir;
    const wxString late = dir.File("late.png");
    const wxString there = dir.File("there.png");
    ASSERT_TRUE(WriteFileBytes(there, {1}));

    {
        CFileExistsMemo memo;
        EXPECT_FALSE(CFileExistsMemo::FileExists(late));
        EXPECT_TRUE(CFileExistsMemo::FileExists(there));
        ASSERT_TRUE(WriteFileBytes(late, {1}));
        ASSERT_TRUE(wxRemoveFile(there));
        // The answers given stay.
        EXPECT_FALSE(CFileExistsMemo::FileExists(late));
        EXPECT_TRUE(CFileExistsMemo::FileExists(there));

        bool otherThread = false;
        std::thread([&] { otherThread = CFileExistsMemo::FileExists(late); }).join();
        EXPECT_TRUE(otherThread);

        {
            // A memo inside another starts empty and gives the outer one back.
            CFileExistsMemo inner;
            EXPECT_TRUE(CFileExistsMemo::FileExists(late));
            EXPECT_FALSE(CFileExistsMemo::FileExists(there));
        }
        EXPECT_FALSE(CFileExistsMemo::FileExists(late));
    }
    EXPECT_TRUE(CFileExistsMemo::FileExists(late));
    EXPECT_FALSE(CFileExistsMemo::FileExists(there));
}

// Paths of the same length and the same last characters, in folders that
// differ only far from the end, each keep their own answer.
TEST(FileExistsMemo, PathsDifferingOnlyFarFromTheEndKeepTheirOwnAnswers)
{
    CTempDir dir;
    const wxString tail = "/pictures/of/the/gallery/photo.png";
    const struct
    {
        const char* folder;
        bool exists;
    } cases[] = {{"aa", true}, {"ab", false}, {"ba", true}, {"bb", false}, {"cc", true}};
    for (const auto& c : cases)
    {
        const wxString folder = dir.Path() + "/" + c.folder + "/pictures/of/the/gallery";
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        if (c.exists)
        {
            ASSERT_TRUE(WriteFileBytes(folder + "/photo.png", {1}));
        }
    }
    CFileExistsMemo memo;
    for (int round = 0; round < 2; ++round)
    {
        for (const auto& c : cases)
        {
            EXPECT_EQ(CFileExistsMemo::FileExists(dir.Path() + "/" + c.folder + tail), c.exists)
                << c.folder << " round " << round;
        }
    }
}

// A memo asked for many more paths than a small site names keeps every
// answer, the first ones as well as the last.
TEST(FileExistsMemo, ManyPathsKeepTheirAnswers)
{
    CTempDir dir;
    const int count = 300;
    for (int i = 0; i < count; i += 3)
    {
        ASSERT_TRUE(WriteFileBytes(dir.File(wxString::Format("photo%d.png", i)), {1}));
    }
    CFileExistsMemo memo;
    for (int round = 0; round < 2; ++round)
    {
        for (int i = 0; i < count; ++i)
        {
            EXPECT_EQ(CFileExistsMemo::FileExists(dir.File(wxString::Format("photo%d.png", i))), i % 3 == 0)
                << i << " round " << round;
        }
        // Files made after the first answers do not change them.
        if (round == 0)
        {
            ASSERT_TRUE(WriteFileBytes(dir.File("photo1.png"), {1}));
        }
    }
}
