// The auto-backup copy with ticks delivered by the test: the copy appears
// after the period, opens equal to the project in memory, and leaves the
// document's name, title and modified flag alone; failures are reported once.
#include <gtest/gtest.h>

#include "common/TestHelpers.h"
#include "frame/AutoBackup.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/ProjectsMadeHere.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>

namespace
{
std::vector<unsigned char> ProjectBytes(CBriselDoc& doc)
{
    wxMemoryOutputStream stream;
    EXPECT_TRUE(doc.WriteProject(stream));
    return testutil::StreamBytes(stream);
}

// A project saved as dir/name with two pages, then changed in memory.
void MakeProject(CBriselDoc& doc, const wxString& path)
{
    wxString first, second;
    doc.AddPage(first, -1);
    doc.AddPage(second, -1);
    wxString error;
    ASSERT_TRUE(doc.SaveProject(path, error)) << error;
    doc.SetFilename(path, false);
    doc.SetTitle(wxFileName(path).GetFullName());
    doc.m_strProjectPath = path;
    wxString third = "later";
    doc.AddPage(third, -1);
    doc.Modify(true);
}
} // namespace

TEST(AutoBackup, FileNameIsTheTitleStem)
{
    struct
    {
        const char* title;
        const char* expected;
    } cases[] = {
        {"site.brs", "site_autobackup.brs"},
        {"Site.BRS", "Site_autobackup.brs"},
        {"unnamed1", "unnamed1_autobackup.brs"},
        {"a.brs.brs", "a.brs_autobackup.brs"},
        {"my.site", "my.site_autobackup.brs"},
        {"/home/u/site.brs", "site_autobackup.brs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAutoBackup::BackupFileName(c.title), c.expected) << c.title;
}

TEST(AutoBackup, CopyAppearsAfterThePeriod)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    MakeProject(doc, dir.File("site.brs"));
    const wxString backups = dir.File("backups");
    const wxString copy = wxFileName(backups, "site_autobackup.brs").GetFullPath();

    struct
    {
        int setting;
        int period; // 0: never
    } cases[] = {{0, 0}, {1, 5}, {2, 15}, {3, 30}, {9, 30}};
    for (const auto& c : cases)
    {
        if (wxFileName::FileExists(copy))
            wxRemoveFile(copy);
        CAutoBackup backup;
        backup.Start(c.setting);
        EXPECT_EQ(backup.IsRunning(), c.setting != 0);
        const int ticks = c.period ? c.period : 40;
        for (int minute = 1; minute < ticks; ++minute)
            EXPECT_FALSE(backup.Tick(&doc, backups)) << c.setting << " " << minute;
        EXPECT_FALSE(wxFileName::FileExists(copy)) << c.setting;
        EXPECT_EQ(backup.Tick(&doc, backups), c.period != 0) << c.setting;
        EXPECT_EQ(wxFileName::FileExists(copy), c.period != 0) << c.setting;
    }

    // A restart (a save at minute 4) moves the copy to five minutes later.
    if (wxFileName::FileExists(copy))
        wxRemoveFile(copy);
    CAutoBackup backup;
    backup.Start(1);
    for (int minute = 0; minute < 4; ++minute)
        backup.Tick(&doc, backups);
    backup.Start(1);
    for (int minute = 0; minute < 4; ++minute)
        EXPECT_FALSE(backup.Tick(&doc, backups));
    EXPECT_TRUE(backup.Tick(&doc, backups));

    // No project open: the count starts again all the same.
    backup.Start(1);
    for (int minute = 0; minute < 5; ++minute)
        EXPECT_FALSE(backup.Tick(nullptr, backups));
    EXPECT_EQ(backup.GetMinutes(), 0);
}

TEST(AutoBackup, CopyOpensEqualAndLeavesTheDocumentAlone)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    MakeProject(doc, dir.File("site.brs"));
    const std::vector<unsigned char> projectFile = testutil::FileBytes(dir.File("site.brs"));
    const wxString backups = dir.File("backups");

    CAutoBackup backup;
    backup.Start(1);
    for (int minute = 0; minute < 5; ++minute)
        backup.Tick(&doc, backups);

    const wxString copy = wxFileName(backups, "site_autobackup.brs").GetFullPath();
    CBriselDoc reopened;
    wxString error;
    ASSERT_TRUE(reopened.OpenProject(copy, error)) << error;
    EXPECT_EQ(reopened.m_arrPageItems.size(), 3u);
    EXPECT_EQ(ProjectBytes(reopened), ProjectBytes(doc));
    // The copy of a project of the user's own is one.
    ASSERT_FALSE(doc.m_bFromElsewhere);
    EXPECT_TRUE(CProjectsMadeHere::IsMadeHere(copy));

    EXPECT_EQ(doc.GetFilename(), dir.File("site.brs"));
    EXPECT_EQ(doc.GetTitle(), "site.brs");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(testutil::FileBytes(dir.File("site.brs")), projectFile);
    // No numbered backup beside the project.
    wxArrayString files;
    wxDir::GetAllFiles(dir.Path(), &files, "*.bak", wxDIR_FILES);
    EXPECT_TRUE(files.empty());
}

TEST(AutoBackup, FailuresAreReportedOnceAndNeverTouchTheProjectFile)
{
    testutil::CTempDir dir;
    std::vector<wxString> reports;
    CAutoBackup backup([&](const wxString& message) { reports.push_back(message); });

    // A backup folder that cannot be made: below a plain file.
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("plain"), {'x'}));
    CBriselDoc doc;
    MakeProject(doc, dir.File("site.brs"));
    backup.Start(1);
    for (int minute = 0; minute < 15; ++minute)
        EXPECT_FALSE(backup.Tick(&doc, dir.File("plain") + "/backups"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].Contains("backups"));

    // A good folder again: a copy, and a later failure is reported anew.
    for (int minute = 0; minute < 5; ++minute)
        backup.Tick(&doc, dir.File("backups"));
    EXPECT_TRUE(wxFileName::FileExists(dir.File("backups/site_autobackup.brs")));

    // The project itself named like its copy, in the backup folder: the copy
    // would replace it, so nothing is written.
    CBriselDoc own;
    MakeProject(own, dir.File("x_autobackup.brs"));
    own.SetTitle("x.brs");
    const std::vector<unsigned char> before = testutil::FileBytes(dir.File("x_autobackup.brs"));
    for (int minute = 0; minute < 10; ++minute)
        EXPECT_FALSE(backup.Tick(&own, dir.Path()));
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(testutil::FileBytes(dir.File("x_autobackup.brs")), before);
}
