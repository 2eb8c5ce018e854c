#include "core/FileExistsMemo.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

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
