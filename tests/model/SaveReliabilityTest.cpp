// Saving never loses work: a save that fails at any step leaves the previous
// file whole and says why; numbered backups keep the previous versions; the
// asset folder keeps every file the objects use, also files of the same name.
#include "ProjectTestSupport.h"

#include "common/TestHelpers.h"

#include "core/AtomicFileWriter.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace projecttest;
using testutil::CTempDir;
using testutil::FileBytes;
using testutil::Hex;
using testutil::WriteFileBytes;

namespace
{
// Puts the failure hook back whatever the test does.
class CFailStepGuard
{
public:
    // The hook is static, so it acts on every save made while the guard lives. The guard's scope
    // must end before a save that is meant to succeed.
    explicit CFailStepGuard(CAtomicFileWriter::FailStep step) { CAtomicFileWriter::SetFailStepForTesting(step); }
    // This sets None and not the step that was set before, so guards must not be nested: the inner
    // one would switch off the outer one's failure.
    ~CFailStepGuard() { CAtomicFileWriter::SetFailStepForTesting(CAtomicFileWriter::FailStep::None); }
    // A copy would clear the hook when it is destroyed, while the first guard is still in use.
    CFailStepGuard(const CFailStepGuard&) = delete;
    CFailStepGuard& operator=(const CFailStepGuard&) = delete;
};

// Returns bare names, with subfolders and hidden files among them, because GetFirst lists all of
// these by default. The order wxDir gives is not defined, hence the sort. A folder that cannot be
// opened gives an empty list, the same as an empty folder.
std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// The copies in the backup folder; each has the note beside it that names
// the folder its names are relative to, and there is no other file.
std::vector<wxString> CopiesIn(const wxString& folder)
{
    std::vector<wxString> copies;
    std::vector<wxString> notes;
    for (const wxString& name : FilesIn(folder))
        (name.EndsWith(".folder") ? notes : copies).push_back(name);
    // Both lists keep the sorted order of FilesIn, so the expected notes can be built from the
    // copies: site_01.brs asks for site_01.brs.folder. A missing note, a note without its copy or
    // a stray file makes the two lists differ.
    std::vector<wxString> expectedNotes;
    for (const wxString& copy : copies)
        expectedNotes.push_back(copy + ".folder");
    // Must be EXPECT: the ASSERT macros return without a value and do not compile in a function
    // that returns one.
    EXPECT_EQ(notes, expectedNotes) << folder;
    return copies;
}

// Reads the title through a new document, so the answer comes from the file and not from the
// document under test. A failure is returned as text, which then shows up in the message of the
// comparison that fails.
wxString TitleOf(const wxString& path)
{
    CBriselDoc doc;
    wxString error;
    if (!doc.OpenProject(path, error) || doc.m_arrPageItems.empty())
        return "(cannot open: " + error + ")";
    return doc.m_arrPageItems[0]->m_Page.m_strTitle;
}

// Saves through the framework's path with the index page titled title.
bool SaveVersion(CBriselDoc& doc, const wxString& path, const wxString& title)
{
    doc.m_arrPageItems.at(0)->m_Page.m_strTitle = title;
    // Marks the document as changed before each save, so that IsModified afterwards tells whether
    // the save counted.
    doc.Modify(true);
    return doc.OnSaveDocument(path);
}

// A temporary folder with a filled document that has not been saved yet. Backups and asset
// management start switched off, so a plain save leaves site.brs as the only entry; tests that
// need more change the settings after building this.
struct CSaveFolder
{
    CSaveFolder()
    {
        CAppSettings& settings = GetAppSettings();
        settings.m_nMaxBackups = 0;
        settings.m_bEnableAssetManagement = false;
        // Set even while backups are off, so that a test which only raises m_nMaxBackups gets its
        // copies inside the temporary folder.
        settings.m_strBackupFolder = dir.Path() + "/backups";
        FillRichProject(doc, dir.Path());
    }
    // The number is padded to two digits: Backup(1) ends in "site_01.brs".
    wxString Backup(int number) const { return wxString::Format("%s/backups/site_%02d.brs", dir.Path(), number); }
    // Objects on the first page that name the files, one each, in order.
    template <size_t N>
    std::vector<CProjectTestObject*> PlaceAssets(const wxString (&files)[N])
    {
        CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
        std::vector<CProjectTestObject*> objects;
        for (const wxString& file : files)
        {
            auto* object = new CProjectTestObject;
            object->m_strAsset = file;
            // The objects go behind those FillRichProject put on the page, so they are the last
            // ones there. The returned pointers are the ones the page holds, and tests read the
            // changed names through them while the document lives.
            page.m_arrObjects.push_back(object);
            objects.push_back(object);
        }
        return objects;
    }

    // The order of these members matters. The guard is built before the constructor body changes
    // the global settings and is destroyed last; dir must come before path, which is made from it.
    CAppSettingsGuard guard;
    CTempDir dir;
    CBriselDoc doc;
    wxString path = dir.File("site.brs");
};
} // namespace

TEST(SaveReliability, AFailureAtAnyStepKeepsThePreviousFileAndSaysWhy)
{
    using Step = CAtomicFileWriter::FailStep;
    for (Step step : {Step::Write, Step::Flush, Step::Rename})
    {
        // A new folder for each step, so that a file left by one failure cannot be blamed on the
        // next.
        CSaveFolder folder;
        CBriselDoc& doc = folder.doc;
        ASSERT_TRUE(SaveVersion(doc, folder.path, "first"));
        const std::vector<unsigned char> saved = FileBytes(folder.path);

        {
            // The inner block ends the guard; without it the later save of "second" would fail
            // too.
            CFailStepGuard failing(step);
            EXPECT_FALSE(SaveVersion(doc, folder.path, "second")) << static_cast<int>(step);
        }
        EXPECT_FALSE(doc.m_strLastError.empty());
        // The message has to contain the full path of the project, not merely some reason.
        EXPECT_NE(doc.m_strLastError.Find(folder.path), wxNOT_FOUND) << doc.m_strLastError;
        EXPECT_TRUE(doc.IsModified()) << "the failed save must not count as saved";
        EXPECT_EQ(Hex(FileBytes(folder.path)), Hex(saved));
        EXPECT_EQ(TitleOf(folder.path), "first");
        // The listing includes hidden files, so a leftover temporary file is seen whatever its
        // name.
        EXPECT_EQ(FilesIn(folder.dir.Path()), std::vector<wxString>({"site.brs"})) << "no temporary file is left";

        // The same save succeeds once the disk works again.
        ASSERT_TRUE(SaveVersion(doc, folder.path, "second")) << doc.m_strLastError;
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(TitleOf(folder.path), "second");
        // The repeated save must write exactly what the document holds, with nothing left over
        // from the failed attempt.
        EXPECT_EQ(Hex(FileBytes(folder.path)), Hex(ProjectBytes(doc)));
    }
}

TEST(SaveReliability, AFirstSaveThatFailsLeavesNoFile)
{
    CSaveFolder folder;
    {
        // The rename is where the new file would take its final name. Failing there shows that the
        // data already written under the temporary name is removed, even with no earlier version
        // to fall back on.
        CFailStepGuard failing(CAtomicFileWriter::FailStep::Rename);
        EXPECT_FALSE(SaveVersion(folder.doc, folder.path, "new"));
    }
    EXPECT_TRUE(FilesIn(folder.dir.Path()).empty());
}

TEST(SaveReliability, FoldersThatCannotHoldTheProjectAreNamed)
{
    CSaveFolder folder;
    const wxString missing = folder.dir.Path() + "/missing/site.brs";
    EXPECT_FALSE(folder.doc.OnSaveDocument(missing));
    // A missing parent folder is reported and not created on the way.
    EXPECT_NE(folder.doc.m_strLastError.Find("does not exist"), wxNOT_FOUND) << folder.doc.m_strLastError;

    const wxString locked = folder.dir.Path() + "/locked";
    ASSERT_TRUE(wxFileName::Mkdir(locked));
    // Mode 0555 allows listing and entering but no new entries, so a temporary file beside the
    // project cannot be made either.
    ASSERT_EQ(::chmod(locked.fn_str(), 0555), 0);
    // Root is not held back by mode bits, so under root the chmod alone would not make this save
    // fail.
    testutil::RunWithFilePermissionsEnforced([&] {
        wxString error;
        EXPECT_FALSE(folder.doc.SaveProject(locked + "/site.brs", error));
        EXPECT_NE(error.Find("permission"), wxNOT_FOUND) << error;
    });
    ::chmod(locked.fn_str(), 0755);
    EXPECT_TRUE(FilesIn(locked).empty());
}

TEST(Backups, EachSaveKeepsThePreviousVersionAndTheCopiesRotate)
{
    CSaveFolder folder;
    // Must come after the CSaveFolder, whose constructor sets the number to 0.
    GetAppSettings().m_nMaxBackups = 5;
    // The very first save has no previous version to keep.
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v0"));
    // Passes for a missing folder as well as for an empty one, since both give no names.
    EXPECT_TRUE(CopiesIn(folder.dir.Path() + "/backups").empty());

    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(SaveVersion(folder.doc, folder.path, wxString::Format("v%d", i)));
    EXPECT_EQ(CopiesIn(folder.dir.Path() + "/backups"),
              std::vector<wxString>({"site_01.brs", "site_02.brs", "site_03.brs", "site_04.brs", "site_05.brs"}));
    // Number 1 is the oldest. Saving v1 put v0 into site_01.brs and saving v5 put v4 into
    // site_05.brs; v5 itself is only in the project file.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(TitleOf(folder.Backup(i)), wxString::Format("v%d", i - 1)) << i;

    // The sixth: the oldest goes, the others move down, the newest is number 5.
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v6"));
    EXPECT_EQ(CopiesIn(folder.dir.Path() + "/backups").size(), 5u);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(TitleOf(folder.Backup(i)), wxString::Format("v%d", i)) << i;
    EXPECT_EQ(TitleOf(folder.path), "v6");
}

// On the project's disk a backup is a second name of the previous file; on
// another disk (a memory file system here) it is a copy. Either way it keeps
// the previous version's bytes after the save put a new file in place.
TEST(Backups, ABackupOnTheSameDiskOrAnotherKeepsThePreviousBytes)
{
    for (const bool otherDisk : {false, true})
    {
        CSaveFolder folder;
        wxString backups = folder.dir.Path() + "/backups";
        if (otherDisk)
        {
            // Where there is no /dev/shm, the second round is skipped and only the same disk is
            // tested.
            if (!wxDirExists("/dev/shm"))
                continue;
            // The process number keeps test runs at the same time from sharing a folder.
            backups = wxString::Format("/dev/shm/brisel-backups-%lu", static_cast<unsigned long>(::getpid()));
            // Copies left by an earlier run with the same process number would take up
            // site_01.brs, and v0 would land under another number.
            wxFileName::Rmdir(backups, wxPATH_RMDIR_RECURSIVE);
        }
        GetAppSettings().m_nMaxBackups = 3;
        GetAppSettings().m_strBackupFolder = backups;
        ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v0"));
        // Taken before the second save, because that save puts another file under this name.
        const std::vector<unsigned char> previous = testutil::FileBytes(folder.path);
        ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v1"));
        const wxString backup = backups + "/site_01.brs";
        EXPECT_TRUE(testutil::FileBytes(backup) == previous) << otherDisk;
        EXPECT_EQ(TitleOf(backup), "v0");
        EXPECT_EQ(TitleOf(folder.path), "v1");
        struct stat project, copy;
        ASSERT_EQ(::stat(folder.path.fn_str(), &project), 0);
        ASSERT_EQ(::stat(backup.fn_str(), &copy), 0);
        // On one disk the backup keeps the old inode as its second name, and the project name
        // moves to a new one. A save that wrote into the existing file would change both names at
        // once and lose the previous version.
        EXPECT_NE(project.st_ino, copy.st_ino);
        // This folder lies outside the temporary folder, so it has to be removed here.
        if (otherDisk)
            wxFileName::Rmdir(backups, wxPATH_RMDIR_RECURSIVE);
    }
}

TEST(Backups, OneBackupIsReplacedByTheNextPreviousVersion)
{
    CSaveFolder folder;
    GetAppSettings().m_nMaxBackups = 1;
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v0"));
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v1"));
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v2"));
    EXPECT_EQ(CopiesIn(folder.dir.Path() + "/backups"), std::vector<wxString>({"site_01.brs"}));
    // Saving v1 kept v0 as number 1; saving v2 dropped that copy and kept v1 under the same
    // number.
    EXPECT_EQ(TitleOf(folder.Backup(1)), "v1");
}

TEST(Backups, LoweringTheCountKeepsTheCopiesThatExist)
{
    CSaveFolder folder;
    GetAppSettings().m_nMaxBackups = 5;
    // Six saves, v0 to v5, make five backups holding v0 to v4, because the first save has nothing
    // to keep.
    for (int i = 0; i <= 5; ++i)
        ASSERT_TRUE(SaveVersion(folder.doc, folder.path, wxString::Format("v%d", i)));
    GetAppSettings().m_nMaxBackups = 3;
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v6"));
    // The lower limit does not trim the folder to three. The five copies rotate among themselves:
    // v0 goes, v1 moves to number 1 and v5 becomes number 5.
    EXPECT_EQ(CopiesIn(folder.dir.Path() + "/backups").size(), 5u);
    EXPECT_EQ(TitleOf(folder.Backup(1)), "v1");
    EXPECT_EQ(TitleOf(folder.Backup(5)), "v5");
}

TEST(Backups, NoBackupsMeansNoBackupFolder)
{
    CSaveFolder folder;
    GetAppSettings().m_nMaxBackups = 0;
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v0"));
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v1"));
    // With a limit of 0 the folder is not even created, although m_strBackupFolder names one.
    EXPECT_FALSE(wxFileName::DirExists(folder.dir.Path() + "/backups"));
}

TEST(Backups, ACopyThatCannotRotateDoesNotStopTheSave)
{
    CSaveFolder folder;
    GetAppSettings().m_nMaxBackups = 1;
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v0"));
    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "v1"));
    // site_01.brs cannot be deleted: it is a folder now.
    ASSERT_TRUE(wxRemoveFile(folder.Backup(1)));
    ASSERT_TRUE(wxFileName::Mkdir(folder.Backup(1)));
    // The entry inside matters: an empty folder could still be removed or replaced, one with
    // contents cannot by a plain delete or rename.
    ASSERT_TRUE(wxFileName::Mkdir(folder.Backup(1) + "/inside"));
    // A backup that fails does not make the save itself fail; the project file still gets the new
    // version.
    EXPECT_TRUE(SaveVersion(folder.doc, folder.path, "v2"));
    EXPECT_EQ(TitleOf(folder.path), "v2");
}

TEST(AssetFolder, TheFolderIsNamedLikeTheProjectBesideIt)
{
    struct FolderCase
    {
        wxString project;
        wxString folder;
    };
    // Only the last dot of the file name counts. Cutting "/work/v1.2/site" at its last dot would
    // give "/work/v1", and "my.site.brs" must lose ".brs" only. A document without a path has no
    // asset folder.
    const FolderCase cases[] = {
        {"/work/site.brs", "/work/site"},
        {"/work/v1.2/site.brs", "/work/v1.2/site"},
        {"/work/v1.2/site", "/work/v1.2/site"},
        {"/work/my.site.brs", "/work/my.site"},
        {"", ""},
    };
    for (const FolderCase& c : cases)
    {
        CBriselDoc doc;
        // The path is set directly and nothing is saved, so these folders need not exist.
        doc.m_strProjectPath = c.project;
        EXPECT_EQ(doc.GetAssetFolder(), c.folder) << c.project;
    }
}

TEST(AssetFolder, FilesAreCopiedInOnceAndFilesOfTheSameNameStayApart)
{
    CTempDir dir;
    const wxString assets = dir.Path() + "/site";
    ASSERT_TRUE(wxFileName::Mkdir(assets) && wxFileName::Mkdir(dir.Path() + "/a") &&
                wxFileName::Mkdir(dir.Path() + "/b") && wxFileName::Mkdir(dir.Path() + "/c"));
    ASSERT_TRUE(WriteFileBytes(dir.Path() + "/a/PHOTO.JPG", {1, 2, 3}));
    ASSERT_TRUE(WriteFileBytes(dir.Path() + "/a/logo.png", {4}));
    ASSERT_TRUE(WriteFileBytes(dir.Path() + "/b/logo.png", {5, 5}));
    ASSERT_TRUE(WriteFileBytes(dir.Path() + "/c/logo.png", {4}));
    ASSERT_TRUE(WriteFileBytes(assets + "/inside.png", {6}));
    // Opening a named pipe for reading waits until someone writes to it. The copy therefore has to
    // look at the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo((dir.Path() + "/pipe.png").fn_str(), 0600), 0);

    CBriselDoc doc;
    struct CopyCase
    {
        const char* what;
        wxString path;
        // Not a sign that a copy was made: the missing file and the pipe give true as well, with
        // the name unchanged. False is for names that need no copy, namely one already in the
        // folder, a web address or an empty one.
        bool result;
        wxString after;
    };
    // The order of the cases matters, since they share one document and one folder. a/logo.png
    // takes the plain name first, b/logo.png has other bytes and becomes logo_2.png, and
    // c/logo.png has the same single byte 4 as the first and reuses logo.png.
    const CopyCase cases[] = {
        {"extension in lower case", dir.Path() + "/a/PHOTO.JPG", true, assets + "/PHOTO.jpg"},
        {"first of a name", dir.Path() + "/a/logo.png", true, assets + "/logo.png"},
        {"same name, other file", dir.Path() + "/b/logo.png", true, assets + "/logo_2.png"},
        {"same file again", dir.Path() + "/a/logo.png", true, assets + "/logo.png"},
        {"same contents elsewhere", dir.Path() + "/c/logo.png", true, assets + "/logo.png"},
        {"already in the folder", assets + "/inside.png", false, assets + "/inside.png"},
        {"web address", "https://example.com/logo.png", false, "https://example.com/logo.png"},
        {"no file", "", false, ""},
        {"missing file", dir.Path() + "/gone.png", true, dir.Path() + "/gone.png"},
        {"not a regular file", dir.Path() + "/pipe.png", true, dir.Path() + "/pipe.png"},
    };
    for (const CopyCase& c : cases)
    {
        // The call rewrites its argument, so it works on a copy of the constant case.
        wxString path = c.path;
        EXPECT_EQ(doc.CopyAndUpdateImageFile(assets, path), c.result) << c.what;
        EXPECT_EQ(path, c.after) << c.what;
    }
    EXPECT_EQ(FileBytes(assets + "/PHOTO.jpg"), std::vector<unsigned char>({1, 2, 3}));
    EXPECT_EQ(FileBytes(assets + "/logo.png"), std::vector<unsigned char>({4}));
    EXPECT_EQ(FileBytes(assets + "/logo_2.png"), std::vector<unsigned char>({5, 5}));
    EXPECT_FALSE(wxFileName::Exists(assets + "/pipe.png"));
}

TEST(AssetFolder, SavingCopiesTheObjectsFilesAndStoresTheirNewNames)
{
    CSaveFolder folder;
    GetAppSettings().m_bEnableAssetManagement = true;
    const wxString elsewhere = folder.dir.Path() + "/elsewhere";
    ASSERT_TRUE(wxFileName::Mkdir(elsewhere));
    ASSERT_TRUE(WriteFileBytes(elsewhere + "/Photo.JPEG", {7, 7, 7}));
    // Relies on FillRichProject placing a CProjectTestObject second on the first page; the check
    // below stops the test if that changes.
    auto* object = wxDynamicCast(folder.doc.m_arrPageItems[0]->m_Page.m_arrObjects.at(1), CProjectTestObject);
    ASSERT_NE(object, nullptr);
    object->m_strAsset = elsewhere + "/Photo.JPEG";

    ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "with assets")) << folder.doc.m_strLastError;
    const wxString copied = folder.dir.Path() + "/site/Photo.jpeg";
    // The object in memory gets the new name as well, so a further save starts from the copy. Only
    // the extension is put in lower case: Photo.JPEG becomes Photo.jpeg.
    EXPECT_EQ(object->m_strAsset, copied);
    EXPECT_EQ(FileBytes(copied), std::vector<unsigned char>({7, 7, 7}));

    CBriselDoc reopened;
    wxString error;
    ASSERT_TRUE(reopened.OpenProject(folder.path, error)) << error;
    auto* read = wxDynamicCast(reopened.m_arrPageItems[0]->m_Page.m_arrObjects.at(1), CProjectTestObject);
    ASSERT_NE(read, nullptr);
    // The reopened document gives the full path again, whatever form the name has in the file.
    EXPECT_EQ(read->m_strAsset, copied);
}

TEST(SaveAs, APathWithoutExtensionGetsTheProjectExtension)
{
    const std::pair<wxString, wxString> cases[] = {
        {"/work/site", "/work/site.brs"},
        {"/work/v1.2/site", "/work/v1.2/site.brs"},
        {"/work/site.brs", "/work/site.brs"},
        {"/work/site.old", "/work/site.old"},
        {"", ""},
    };
    // An extension is added only where there is none: "site.old" stays as it is, the dot in the
    // folder "v1.2" does not count as one, and an empty path stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(CBriselDoc::WithProjectExtension(c.first), c.second) << c.first;
}

// A save killed while writing left its temporary file beside the project:
// the next open or save of the project removes it.
// Many objects naming the same file share its one copy, and a file of the
// same name from another folder still gets a copy of its own, whatever the
// order of the objects.
TEST(AssetFolder, ObjectsThatNameTheSameFileShareItsCopy)
{
    CSaveFolder folder;
    const wxString a = folder.dir.Path() + "/a";
    const wxString b = folder.dir.Path() + "/b";
    ASSERT_TRUE(wxFileName::Mkdir(a) && wxFileName::Mkdir(b));
    ASSERT_TRUE(WriteFileBytes(a + "/logo.png", {1}));
    ASSERT_TRUE(WriteFileBytes(b + "/logo.png", {2, 2}));
    // The document has not been saved, so its path is set by hand; CopyImages takes the asset
    // folder "site" from it. The call copies although asset management is switched off in the
    // settings.
    folder.doc.m_strProjectPath = folder.path;
    const wxString named[] = {a + "/logo.png", b + "/logo.png", a + "/logo.png", b + "/logo.png", a + "/logo.png"};
    const std::vector<CProjectTestObject*> objects = folder.PlaceAssets(named);
    ASSERT_TRUE(folder.doc.CopyImages(nullptr));
    const wxString assets = folder.dir.Path() + "/site";
    // The objects alternate between the two folders. Index 0 names a/logo.png first, which gets
    // the plain name, so even indexes share logo.png and odd ones share logo_2.png.
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->m_strAsset, assets + (i % 2 == 0 ? "/logo.png" : "/logo_2.png")) << i;
    EXPECT_EQ(FileBytes(assets + "/logo.png"), std::vector<unsigned char>({1}));
    EXPECT_EQ(FileBytes(assets + "/logo_2.png"), std::vector<unsigned char>({2, 2}));
}

// A file that cannot be copied (a folder or a named pipe under a picture's
// name, a file that is gone) keeps the name the objects gave it, and the
// others are copied all the same; the folder then holds the copies and
// nothing else (no file half made, no temporary file).
TEST(AssetFolder, AFileThatCannotBeCopiedKeepsItsNameAndTheOthersAreCopied)
{
    CSaveFolder folder;
    const wxString outside = folder.dir.Path() + "/outside";
    ASSERT_TRUE(wxFileName::Mkdir(outside) && wxFileName::Mkdir(outside + "/folder.png"));
    ASSERT_EQ(::mkfifo((outside + "/pipe.png").fn_str(), 0600), 0);
    ASSERT_TRUE(WriteFileBytes(outside + "/sky.png", {1, 2}));
    ASSERT_TRUE(WriteFileBytes(outside + "/sea.png", {3}));
    folder.doc.m_strProjectPath = folder.path;
    // sky.png and pipe.png are named twice, so both a copied file and one that cannot be copied
    // are met again after their first outcome is known.
    const wxString named[] = {outside + "/sky.png",  outside + "/folder.png", outside + "/pipe.png",
                              outside + "/gone.png", outside + "/sky.png",    outside + "/pipe.png",
                              outside + "/sea.png"};
    const std::vector<CProjectTestObject*> objects = folder.PlaceAssets(named);
    // Files that cannot be copied do not make the whole call fail.
    ASSERT_TRUE(folder.doc.CopyImages(nullptr));
    const wxString assets = folder.dir.Path() + "/site";
    const wxString after[] = {assets + "/sky.png",   outside + "/folder.png", outside + "/pipe.png",
                              outside + "/gone.png", assets + "/sky.png",     outside + "/pipe.png",
                              assets + "/sea.png"};
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]->m_strAsset, after[i]) << i;
    EXPECT_EQ(FileBytes(assets + "/sky.png"), std::vector<unsigned char>({1, 2}));
    EXPECT_EQ(FileBytes(assets + "/sea.png"), std::vector<unsigned char>({3}));
    wxArrayString inFolder;
    // Lists hidden entries and goes into subfolders, so a half-made file would show up even there.
    wxDir::GetAllFiles(assets, &inFolder, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    inFolder.Sort();
    EXPECT_EQ(std::vector<wxString>(inFolder.begin(), inFolder.end()),
              (std::vector<wxString>{assets + "/sea.png", assets + "/sky.png"}));

    wxString error;
    ASSERT_TRUE(folder.doc.SaveProject(folder.path, error)) << error;
    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(folder.path, error)) << error;
    std::vector<wxString> read;
    for (CBriselObject* object : reopened.m_arrPageItems[0]->m_Page.m_arrObjects)
        if (auto* test = wxDynamicCast(object, CProjectTestObject))
            read.push_back(test->m_strAsset);
    // Guards the erase below: with fewer names than expected, the iterator would point before the
    // beginning.
    ASSERT_GE(read.size(), std::size(after));
    // The page may hold test objects from FillRichProject too. The placed ones come last, so
    // everything before the final seven names is dropped.
    read.erase(read.begin(), read.end() - static_cast<std::ptrdiff_t>(std::size(after)));
    EXPECT_EQ(read, std::vector<wxString>(std::begin(after), std::end(after)));
}

// The copy gives the names the objects hold afterwards, each once and in
// the order of the objects: the files the save then looks for are those
// FindMissingFiles would find. The project written after it stores each
// name relative to its folder, also when many objects name one file.
TEST(AssetFolder, TheCopyGivesTheNamesTheObjectsHoldAfterIt)
{
    CSaveFolder folder;
    GetAppSettings().m_bEnableAssetManagement = true;
    const wxString outside = folder.dir.Path() + "/outside";
    ASSERT_TRUE(wxFileName::Mkdir(outside));
    ASSERT_TRUE(WriteFileBytes(outside + "/sky.png", {1}));
    ASSERT_TRUE(WriteFileBytes(outside + "/sea.png", {2}));
    const wxString gone = outside + "/gone.png";
    folder.doc.m_strProjectPath = folder.path;
    // sky.png and gone.png appear twice, beside a web address and an empty name. In the collected
    // list each file appears once, at its first use, and the web address and the empty name are
    // left out.
    const wxString named[] = {outside + "/sky.png", gone, "https://example.org/a.png", outside + "/sky.png", "",
                              outside + "/sea.png", gone};
    folder.PlaceAssets(named);
    wxArrayString names;
    ASSERT_TRUE(folder.doc.CopyImages(nullptr, &names));
    const wxString assets = folder.dir.Path() + "/site";
    // The project's own picture first, the page's files last.
    const wxString root = folder.dir.Path();
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
              (std::vector<wxString>{root + "/photo.jpg", assets + "/sky.png", gone, assets + "/sea.png",
                                     root + "/bg.png", root + "/icons/fav.ico"}));
    // Worked out from the disk, separately from FindMissingFiles, and compared with its result
    // including the order.
    std::vector<wxString> absent;
    for (const wxString& name : names)
        if (!wxFileName::FileExists(name))
            absent.push_back(name);
    const wxArrayString missing = folder.doc.FindMissingFiles(folder.doc.m_arrPageItems, true);
    EXPECT_EQ(std::vector<wxString>(missing.begin(), missing.end()), absent);
    // Makes sure the comparison above was not between two empty lists.
    EXPECT_NE(std::find(absent.begin(), absent.end(), gone), absent.end());

    wxString error;
    ASSERT_TRUE(folder.doc.SaveProject(folder.path, error)) << error;
    CBriselDoc reopened;
    ASSERT_TRUE(reopened.OpenProject(folder.path, error)) << error;
    std::vector<wxString> read;
    for (CBriselObject* object : reopened.m_arrPageItems[0]->m_Page.m_arrObjects)
        if (auto* test = wxDynamicCast(object, CProjectTestObject))
            read.push_back(test->m_strAsset);
    ASSERT_GE(read.size(), std::size(named));
    read.erase(read.begin(), read.end() - static_cast<std::ptrdiff_t>(std::size(named)));
    // Here every object counts, so repeated names come back repeated, and the web address and the
    // empty name return unchanged.
    EXPECT_EQ(read, (std::vector<wxString>{assets + "/sky.png", gone, "https://example.org/a.png", assets + "/sky.png",
                                           "", assets + "/sea.png", gone}));
}

TEST(SaveReliability, OpeningOrSavingRemovesWhatAKilledSaveLeft)
{
    for (const bool open : {true, false})
    {
        SCOPED_TRACE(open ? "open" : "save");
        CSaveFolder folder;
        ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "first"));
        // Planted after the first save, because a save of this project would remove it. The name
        // is the project's full file name followed by ".tmp" and an ending.
        ASSERT_TRUE(WriteFileBytes(folder.path + ".tmpK1ll3d00", {1, 2, 3}));
        ASSERT_TRUE(WriteFileBytes(folder.dir.File("other.brs.tmpK1ll3d00"), {1}));
        wxString error;
        if (open)
        {
            CBriselDoc reopened;
            ASSERT_TRUE(reopened.OpenProject(folder.path, error)) << error;
        }
        else
            ASSERT_TRUE(SaveVersion(folder.doc, folder.path, "second")) << folder.doc.m_strLastError;
        // The leftover of other.brs stays: it belongs to another project, whose save might still
        // be running.
        EXPECT_EQ(FilesIn(folder.dir.Path()), std::vector<wxString>({"other.brs.tmpK1ll3d00", "site.brs"}));
    }
}

// The asset folder that cannot be made on a read-only disk is reported once
// for the whole save, not once for every page.
TEST(AssetFolder, AFolderThatCannotBeMadeIsReportedOnce)
{
    CSaveFolder folder;
    GetAppSettings().m_bEnableAssetManagement = true;
    const wxString elsewhere = folder.dir.Path() + "/elsewhere";
    ASSERT_TRUE(wxFileName::Mkdir(elsewhere));
    ASSERT_TRUE(WriteFileBytes(elsewhere + "/photo.png", {7}));
    // Twenty pages name the same file, so a report for each page would give at least twenty lines
    // instead of one.
    for (int i = 0; i < 20; ++i)
    {
        CBriselPageItem* item = AddItem(folder.doc, nullptr, wxString::Format("page%d", i), 100 + i);
        AddObject(item, new CProjectTestObject, wxRect(0, 0, 10, 10))->m_strAsset = elsewhere + "/photo.png";
    }
    const wxString locked = folder.dir.Path() + "/locked";
    ASSERT_TRUE(wxFileName::Mkdir(locked));
    // The asset folder for locked/site.brs would be locked/site, so one locked folder stops both
    // the assets and the project file.
    ASSERT_EQ(::chmod(locked.fn_str(), 0555), 0);
    std::vector<wxString> errors;
    {
        // The capture has to exist before the save and last until the errors have been copied out
        // of it, hence the block.
        testutil::CLogCapture log;
        testutil::RunWithFilePermissionsEnforced(
            [&] { EXPECT_FALSE(folder.doc.OnSaveDocument(locked + "/site.brs")); });
        // What the saving thread logged reaches the log here.
        wxLog::FlushActive();
        errors = log.Errors();
    }
    ::chmod(locked.fn_str(), 0755);
    // One line for the asset folder and one for the project file itself.
    ASSERT_EQ(errors.size(), 2u) << (errors.empty() ? wxString() : errors.front());
    // Only the line about the project file has ".brs" in it, as the asset folder is called just
    // "site". One match out of two lines therefore means one report of each kind.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const wxString& e) { return e.Contains(".brs"); }), 1);
    EXPECT_TRUE(FilesIn(locked).empty());
}
