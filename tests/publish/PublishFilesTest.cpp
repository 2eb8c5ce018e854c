// The file work of publishing without windows: listings of FTP servers, the
// list of a generated site, safe target paths, the visit address, the log
// line and the digest that tells changed files apart.
#include "publish/FtpListing.h"
#include "publish/PublishFiles.h"
#include "publish/PublishLocation.h"
#include "publish/PublishRecord.h"
#include "core/Sha256.h"

#include "PublishTestHelpers.h"

#include <gtest/gtest.h>

using namespace publishtest;

// Feeds one line at a time to the two parsers: ParseMachineListLine for lines made of facts such
// as type= and size=, ParseListLine for the Unix and DOS styles meant for people. Both fill the
// same CFtpEntry.
TEST(FtpListing, LinesOfEveryKindAreReadAndHostileNamesRefused)
{
    // A line and the entry expected from it. For lines with ok false the remaining columns are not
    // compared.
    struct SCase
    {
        const char* line;
        bool machine;
        bool ok;
        const char* name;
        bool folder;
        long long size;
        // Octal digits written as hexadecimal ones, 0x644 for mode 0644; 0 where the line tells no
        // permissions.
        unsigned long permissions;
        bool link = false;
        unsigned long special = 0; // set-user-id, set-group-id and sticky bits
    };
    // Sizes over 4 GB must not be cut to 32 bits. In -rwsr-x--t the s is set-user-id plus execute
    // and the t sticky plus execute, giving permissions 0x751 and special 0x4000 + 0x1000 =
    // 0x5000. A link counts as a folder with m_IsLink set, and its target is cut from the name.
    // Names with a slash or a control character are refused, as is a machine line without a type.
    const SCase cases[] = {
        {"type=file;size=120;modify=20240101120000;unix.mode=0644; index.html", true, true, "index.html", false, 120,
         0x644},
        {"type=dir;modify=20240101120000;unix.mode=0755; my images", true, true, "my images", true, 0, 0x755},
        {"type=file;size=5000000000; big.bin", true, true, "big.bin", false, 5000000000LL, 0},
        {"type=cdir; .", true, true, ".", true, 0, 0},
        {"type=dir;modify=20240101120000;unix.mode=2775; members", true, true, "members", true, 0, 0x775, false,
         0x2000},
        {"type=OS.unix=slink:/srv/other;modify=20240101120000;unix.mode=0777; .brisel-upload", true, true,
         ".brisel-upload", true, 0, 0x777, true},
        {"type=file;size=1; ../escape", true, false, "", false, 0, 0},
        {"type=file;size=1; a/b", true, false, "", false, 0, 0},
        {"size=1; untyped", true, false, "", false, 0, 0},
        {"-rw-r--r--   1 owner group 1234 Jan 01 12:00 page one.html", false, true, "page one.html", false, 1234,
         0x644},
        {"drwxr-xr-x   2 owner group 4096 Mar 3 2020 images", false, true, "images", true, 4096, 0x755},
        {"lrwxrwxrwx   1 owner group 7 Mar 3 2020 www -> public", false, true, "www", true, 7, 0x777, true},
        {"-rwsr-x--t   1 owner group 3000000000 Mar 3 2020 huge", false, true, "huge", false, 3000000000LL, 0x751,
         false, 0x5000},
        {"drwxrwsr-x   2 owner www-data 4096 Mar 3 2020 members", false, true, "members", true, 4096, 0x775, false,
         0x2000},
        {"01-31-24  09:15PM       <DIR>          Old Site", false, true, "Old Site", true, 0, 0},
        {"01-31-24  09:15PM               2048 readme.txt", false, true, "readme.txt", false, 2048, 0},
        {"-rw-r--r--   1 owner group 10 Jan 01 12:00 ../../escape.txt", false, false, "", false, 0, 0},
        {"-rw-r--r--   1 owner group 10 Jan 01 12:00 bad\x01name", false, false, "", false, 0, 0},
        {"garbage", false, false, "", false, 0, 0},
        {"-rw-r--r--   1 owner group notanumber Jan 01 12:00 x", false, false, "", false, 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        CFtpEntry entry;
        // The caller chooses the parser; neither is asked to recognise the other's format.
        const bool ok = c.machine ? ParseMachineListLine(c.line, entry) : ParseListLine(c.line, entry);
        EXPECT_EQ(ok, c.ok);
        // There is no entry to compare after a refusal, nor when the result was not the expected
        // one.
        if (!ok || !c.ok)
            continue;
        EXPECT_EQ(entry.m_Name, c.name);
        EXPECT_EQ(entry.m_IsFolder, c.folder);
        EXPECT_EQ(entry.m_Size, c.size);
        // A size the line does not tell is not taken for a file of 0 bytes.
        const wxString line = c.line;
        // The expectation is worked out from the line: a machine line tells the size by size=, a
        // DOS folder shows <DIR> in its place. Unix lines give a number for folders too, 4096
        // here, which counts as known.
        EXPECT_EQ(entry.m_SizeKnown, c.machine ? line.Contains("size=") : !line.Contains("<DIR>"));
        EXPECT_EQ(entry.m_Permissions, c.permissions);
        EXPECT_EQ(entry.m_IsLink, c.link);
        EXPECT_EQ(entry.m_SpecialMode, c.special);
        // Holds for lines without a date as well, such as the one for big.bin, so users of an
        // entry need not test for a missing date.
        EXPECT_TRUE(entry.m_Date.IsValid());
    }
}

TEST(PublishFiles, TheSiteIsListedWithoutHiddenEntriesAndParentsBeforeTheirFolders)
{
    testutil::CTempDir folder;
    MakeSite(folder.Path());
    WriteText(folder.Path() + "/.htaccess", "hidden");
    // Passed with a slash at the end, while the relative paths below are made without one; the
    // result must not depend on it.
    const CPublishFileList list = ScanPublishFolder(folder.Path() + "/");
    std::vector<wxString> relative;
    for (const wxString& file : list.m_Files)
        relative.push_back(RelativePublishPath(file, folder.Path()));
    // Files of a folder come before those of its subfolders. The .htaccess written above is
    // absent, being hidden.
    EXPECT_EQ(relative, (std::vector<wxString>{"index.html", "images/logo.png", "images/thumbs/photo.png",
                                               "js/menu.js"}));
    // Parents stand before their children, so a publish can create the folders in this order.
    EXPECT_EQ(std::vector<wxString>(list.m_Folders.begin(), list.m_Folders.end()),
              (std::vector<wxString>{"images", "images/thumbs", "js"}));
    // The four listed files make 10048 bytes; the 6 bytes of the hidden file are not counted.
    EXPECT_EQ(list.m_TotalBytes, 31u + 4u + 10000u + 13u);

    testutil::CTempDir empty;
    // An empty folder gives an empty list.
    EXPECT_TRUE(ScanPublishFolder(empty.Path()).m_Files.IsEmpty());
}

TEST(PublishFiles, TargetsStayInsideTheDestination)
{
    testutil::CTempDir folder;
    const wxString destination = folder.Path() + "/site";
    wxMkdir(destination);
    wxMkdir(folder.Path() + "/outside");
    // A link inside the destination that leads out of it.
    ASSERT_EQ(symlink((folder.Path() + "/outside").fn_str(), (destination + "/link").fn_str()), 0);
    // The destination is given below the temporary folder, and target is the full path expected
    // there when ok is true.
    struct SCase
    {
        const char* destination;
        const char* relative;
        bool ok;
        const char* target; // below folder
    };
    // "~old" is an ordinary name, and a slash ending the destination is not doubled.
    // "images/../../escape.html" goes down one level and up two, which leads out. "a//b" is
    // refused for its empty part. "link/escape.html" looks harmless as text and is refused because
    // the link on disk leads outside.
    const SCase cases[] = {
        {"/site", "index.html", true, "/site/index.html"},
        {"/site", "~old/index.html", true, "/site/~old/index.html"},
        {"/site/", "images/a.png", true, "/site/images/a.png"},
        {"/site", "../escape.html", false, ""},
        {"/site", "images/../../escape.html", false, ""},
        {"/site", "a//b", false, ""},
        {"/site", "link/escape.html", false, ""},
        {"", "index.html", false, ""},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(wxString(c.destination) + " + " + c.relative);
        // The empty destination stays empty; with the temporary folder put before it, it would
        // become a usable one and the case would test nothing.
        const wxString base = *c.destination ? folder.Path() + c.destination : wxString();
        wxString target;
        EXPECT_EQ(JoinInsideFolder(base, c.relative, target), c.ok);
        if (c.ok)
        {
            EXPECT_EQ(target, folder.Path() + c.target);
        }
    }
    // A destination must be an absolute path. "~" is not expanded to the home folder, so "~/site"
    // counts as relative.
    EXPECT_FALSE(IsValidPublishDestination(""));
    EXPECT_FALSE(IsValidPublishDestination("site"));
    EXPECT_FALSE(IsValidPublishDestination("~/site"));
    EXPECT_TRUE(IsValidPublishDestination("/home/me/site"));
}

TEST(PublishFiles, VisitAddressesAreOfferedOnlyForAddressesWithAHost)
{
    // Type 1 builds the address from the URL, type 0 from the folder. An empty expected text means
    // that no address is offered.
    struct SCase
    {
        int type;
        const char* url;
        const char* folder;
        const char* page;
        const char* expected;
    };
    const SCase cases[] = {
        {1, "http://www.example.com/", "", "/index.html", "http://www.example.com/index.html"},
        {1, "https://example.com\\", "", "/a/b.html", "https://example.com/a/b.html"},
        {1, "http://www.example.com/", "", "", "http://www.example.com"},
        {1, "http://", "", "/index.html", ""},
        {1, "", "", "/index.html", ""},
        {1, "javascript:alert(1)", "", "/index.html", ""},
        {1, "ftp://example.com", "", "/index.html", ""},
        {0, "", "/home/u/site/", "/index.html", "file:///home/u/site/index.html"},
        {0, "", "C:\\site\\", "/index.html", "file://C:/site/index.html"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.url);
        CPublishLocation location;
        location.m_Type = c.type;
        location.m_URL = c.url;
        location.m_Folder = c.folder;
        EXPECT_EQ(BuildVisitAddress(location, c.page), c.expected);
    }
}

TEST(PublishFiles, LogLinesCarryDateTimeAndCrLf)
{
    // Day, month, year, then the time. The milliseconds are left at 0, which the line shows as
    // .000, and a day above 12 reveals a swap of day and month.
    const wxDateTime when(15, wxDateTime::Dec, 2015, 14, 3, 7);
    EXPECT_EQ(FormatPublishLogLine(when, "Copying 'a.html'..."), "15/12/2015 14:03:07.000 Copying 'a.html'...\r\n");
}

TEST(PublishFiles, DigestsAndTheRecordOfWhatALocationHolds)
{
    struct SCase
    {
        // A std::string rather than a char pointer, so the million-letter input can be built in
        // the table and the length is known.
        std::string input;
        const char* digest;
    };
    // The lengths exercise the padding of SHA-256, which works on 64-byte blocks: 56 bytes plus
    // the end mark and the 8-byte length make 65 and spill into a second block, while 1000000
    // bytes fill exactly 15625 blocks and leave the padding a block of its own.
    const SCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const SCase& c : cases)
    {
        CSha256 sha;
        sha.Update(c.input.data(), c.input.size());
        // Reports the length on failure, since printing the input would put a million letters in
        // the log.
        EXPECT_EQ(sha.HexDigest(), c.digest) << c.input.size();
    }

    CPublishEnvironment environment;
    CPublishLocation location;
    location.m_Type = 1;
    location.m_Host = "127.0.0.1";
    location.m_Folder = "/site";
    // The two differ in nothing but the folder, and must still get separate record files: sharing
    // one would make files sent to one folder look already present in the other.
    CPublishLocation other = location;
    other.m_Folder = "/other";
    EXPECT_NE(CPublishRecord::FileFor(location), CPublishRecord::FileFor(other));
    EXPECT_TRUE(CPublishRecord::FileFor(location).StartsWith(environment.DataFolder()));

    CPublishRecord record;
    record.Set("index.html", 3, std::string(64, 'a'));
    // The literal is split after \xbc because a hexadecimal escape takes in all hexadecimal digits
    // that follow, and the b and e of "ber" would be among them.
    const wxString accented = wxString::FromUTF8("my pages/\xc3\xbc" "ber.html");
    record.Set(accented, 5, std::string(64, 'b'));
    const wxString path = CPublishRecord::FileFor(location);
    ASSERT_TRUE(record.Save(path));
    // Loaded into a new object, so the checks see what the file holds, the accented path included.
    CPublishRecord read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.Count(), 2u);
    // Unchanged means that path, size and digest all agree. The lines below alter one at a time:
    // the size, the digest, then a path the record does not know.
    EXPECT_TRUE(read.IsUnchanged(accented, 5, std::string(64, 'b')));
    EXPECT_FALSE(read.IsUnchanged(accented, 6, std::string(64, 'b')));
    EXPECT_FALSE(read.IsUnchanged("index.html", 3, std::string(64, 'c')));
    EXPECT_FALSE(read.IsUnchanged("new.html", 3, std::string(64, 'a')));
    // A damaged record sends everything again.
    WriteText(path, "not a record\n");
    // Damage is not reported as a failure: Load succeeds with no entries and drops the two loaded
    // before. With nothing known as unchanged, the next publish sends the files again.
    EXPECT_TRUE(read.Load(path));
    EXPECT_EQ(read.Count(), 0u);
}

// The name an old file steps aside to leads a later run back to the file's
// place below the remote folder, whatever its name holds, and a name that
// would lead out of it (or that no run wrote) leads nowhere.
TEST(PublishFiles, AnOldFilesWaitingNameLeadsBackToItsPlaceAndNowhereElse)
{
    // The paths hold what makes the way back hard: slashes, blanks, percent signs, and a %2F that
    // is part of a file name and must not come back as a slash.
    for (const char* relative : {"index.html", "members/intern.php", "a b/100%/x%2Fy.png", "js/.htaccess"})
    {
        SCOPED_TRACE(relative);
        const wxString name = UploadWaitingName("5f3a9c1e0b2d", 7, relative, true);
        // A slash would place the waiting file in a subfolder that need not exist; the whole path
        // has to fit in one name.
        EXPECT_EQ(name.Find('/'), wxNOT_FOUND) << name;
        // It ends in the file's type, so that a web server reaching it runs a script rather than send it.
        EXPECT_TRUE(name.EndsWith("." + wxString(relative).AfterLast('.'))) << name;
        wxString back;
        ASSERT_TRUE(AsideFilePath(name, back)) << name;
        EXPECT_EQ(back, relative);
    }
    // Refused in turn: a path leading out, an absolute path, an empty part, an escape for a letter
    // that needs none, two names without the .old- mark, a run id in capitals, one of 8 digits
    // instead of 12, a counter that is no number, and an empty path.
    for (const char* name : {"5f3a9c1e0b2d-7.old-..%2Fsite%2Findex.html", "5f3a9c1e0b2d-7.old-%2Fetc%2Fpasswd",
                             "5f3a9c1e0b2d-7.old-a%2F%2Fb", "5f3a9c1e0b2d-7.old-a%41b", "5f3a9c1e0b2d-7-index.html",
                             "5f3a9c1e0b2d-7-old-photo.png", "5F3A9C1E0B2D-7.old-index.html",
                             "5f3a9c1e-7.old-index.html", "5f3a9c1e0b2d-x.old-a", "5f3a9c1e0b2d-7.old-"})
    {
        SCOPED_TRACE(name);
        // Filled beforehand so the check below can show that a refusal empties the result; a
        // caller that ignores the return value then has no stale path.
        wxString back = "unchanged";
        EXPECT_FALSE(AsideFilePath(name, back));
        EXPECT_EQ(back, "");
    }
    // The upload folders of every run, and of the versions that had one name.
    for (const char* name :
         {".brisel-upload", "brisel-upload", ".brisel-upload-5f3a9c1e0b2d", "brisel-upload-0123456789ab"})
        EXPECT_TRUE(IsUploadFolderName(name)) << name;
    // Close misses: an id of 11 digits, an id in capitals and a name with an extension. Taking one
    // of these for an upload folder would mistake a user's own entry for a leftover of publishing.
    for (const char* name :
         {".brisel-upload-5f3a9c1e0b2", "brisel-upload-5F3A9C1E0B2D", "brisel-upload.txt", "images"})
        EXPECT_FALSE(IsUploadFolderName(name)) << name;
    // The flag decides about the leading dot alone: false gives the hidden name, true the plain
    // one. Both belong to the forms IsUploadFolderName accepts.
    EXPECT_EQ(UploadFolderName(false, "5f3a9c1e0b2d"), ".brisel-upload-5f3a9c1e0b2d");
    EXPECT_EQ(UploadFolderName(true, "5f3a9c1e0b2d"), "brisel-upload-5f3a9c1e0b2d");
}
