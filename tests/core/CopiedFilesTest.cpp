#include "core/CopiedFiles.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <thread>

using testutil::CTempDir;
using testutil::WriteFileBytes;

namespace
{
bool Copy(const wxString& source, const wxString& target)
{
    if (!wxCopyFile(source, target, true))
        return false;
    CCopiedFiles::SetCopied(source, target);
    return true;
}
} // namespace

// A copy counts as made only while the target is still the file it made and
// the source is unchanged, and only on the thread of the registry.
TEST(CopiedFiles, CopyCountsUntilEitherFileChanges)
{
    CTempDir dir;
    const wxString source = dir.File("a.png");
    const wxString other = dir.File("b.png");
    const wxString target = dir.File("site.png");
    ASSERT_TRUE(WriteFileBytes(source, {1, 2, 3}));
    ASSERT_TRUE(WriteFileBytes(other, {4}));

    ASSERT_TRUE(wxCopyFile(source, target, true));
    CCopiedFiles::SetCopied(source, target);
    EXPECT_FALSE(CCopiedFiles::IsCopied(source, target)) << "no registry, no record";

    CCopiedFiles copies;
    ASSERT_TRUE(Copy(source, target));
    EXPECT_TRUE(CCopiedFiles::IsCopied(source, target));
    EXPECT_FALSE(CCopiedFiles::IsCopied(other, target));
    bool otherThread = true;
    std::thread([&] { otherThread = CCopiedFiles::IsCopied(source, target); }).join();
    EXPECT_FALSE(otherThread);
    {
        // A registry inside another keeps the outer one's record.
        CCopiedFiles inner;
        EXPECT_TRUE(CCopiedFiles::IsCopied(source, target));
    }
    EXPECT_TRUE(CCopiedFiles::IsCopied(source, target));

    // Another file written over the target.
    ASSERT_TRUE(wxCopyFile(other, target, true));
    EXPECT_FALSE(CCopiedFiles::IsCopied(source, target));
    ASSERT_TRUE(Copy(source, target));
    // The source replaced.
    ASSERT_TRUE(wxRemoveFile(source));
    ASSERT_TRUE(WriteFileBytes(source, {9, 9, 9, 9}));
    EXPECT_FALSE(CCopiedFiles::IsCopied(source, target));
    ASSERT_TRUE(Copy(source, target));
    // The target removed.
    ASSERT_TRUE(wxRemoveFile(target));
    EXPECT_FALSE(CCopiedFiles::IsCopied(source, target));
}
