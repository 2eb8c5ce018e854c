// A project that was not saved on this computer publishes nothing from
// outside itself until the user accepts it: every file the publish would take
// that the project did not bring (pictures, movies, further formats, file
// publisher items, pictures of events) is listed first. A project counts as
// saved here only by the digest of its bytes; one saved in the home folder
// does not own the user's hidden folders or other files.
#include "core/Sha256.h"
#include "html/PublishHandOff.h"
#include "model/BriselDoc.h"
#include "model/FileItem.h"
#include "model/ProjectsMadeHere.h"
#include "objects/image/WebImage.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/media/WebFlash.h"
#include "objects/publisher/WebFilePublisher.h"

#include "tests/html/SiteFixture.h"
#include "PublishTestHelpers.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>
#include <utime.h>

#include <functional>
#include <vector>

using namespace publishtest;

namespace
{
class CCountingHandOff : public CPublishHandOff
{
public:
    bool ChoosePublishTarget(CBriselDoc&, CPublishChoice&) override { return true; }
    bool PublishFolder(CBriselDoc&, const CPublishChoice&, const wxString& folder, const wxString&) override
    {
        m_files = TreeOf(folder).size();
        ++m_runs;
        return true;
    }
    int m_runs = 0;
    size_t m_files = 0;
};

// A project with one page holding what add puts there, written to path
// as another computer would have written it (not noted as made here).
void WriteProject(const wxString& path, const std::function<void(CBriselDoc&, CBriselPageItem*)>& add)
{
    CBriselDoc maker;
    maker.m_bOffScreen = true;
    CBriselPageItem* index = sitefixture::AddPage(maker, nullptr, "index", 1);
    add(maker, index);
    wxString error;
    ASSERT_TRUE(maker.SaveProject(path, error)) << error;
}

CWebFilePublisher* PublisherTaking(const wxString& path)
{
    auto* publisher = new CWebFilePublisher(wxRect(20, 20, 200, 100));
    CFileItem item;
    item.m_strName = StripFileName(path);
    item.m_strPath = path;
    publisher->m_arrFileItems.Add(item);
    return publisher;
}

wxString Joined(const wxArrayString& lines)
{
    return wxJoin(lines, '\n', '\0');
}
} // namespace

TEST(ProjectFromElsewhere, EveryFileFromOutsideItIsListedAndNothingIsPublishedUnasked)
{
    CPublishEnvironment environment;
    const wxString root = environment.Folder();
    const wxString home = root + "/home";
    testutil::CEnvOverride homeFolder("HOME", home);
    for (const char* folder : {"/.ssh", "/Pictures", "/Videos", "/Documents", "/downloads/offer/offer"})
        ASSERT_TRUE(wxFileName::Mkdir(home + folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    const wxString key = home + "/.ssh/id_rsa";
    const wxString passport = home + "/Pictures/passport.jpg";
    const wxString holiday = home + "/Videos/holiday.webm";
    const wxString tax = home + "/Documents/tax.pdf";
    const wxString own = home + "/downloads/offer/logo.png";
    const wxString ownCopy = home + "/downloads/offer/offer/photo.png";
    for (const wxString& file : {key, passport, holiday, tax, own, ownCopy})
        ASSERT_TRUE(testutil::WriteFileBytes(file, {'x'})) << file;

    struct SCase
    {
        const char* name;
        wxString project;
        std::function<void(CBriselDoc&, CBriselPageItem*)> add;
        std::vector<wxString> listed; // files the question names
    };
    const std::vector<SCase> cases = {
        // Saved directly in the home folder: the hidden folders and the
        // other files of the home folder are not the project's.
        {"home folder",
         home + "/offer.brs",
         [&](CBriselDoc& doc, CBriselPageItem* page) {
             doc.Add(page, PublisherTaking(key));
             auto* image = new CWebImage(wxRect(10, 200, 40, 30));
             image->m_strFileName = tax;
             doc.Add(page, image);
         },
         {key, tax}},
        // Pictures and movies of any field, and the pictures of events.
        {"outside picture",
         home + "/downloads/offer/offer.brs",
         [&](CBriselDoc& doc, CBriselPageItem* page) {
             auto* flash = new CWebFlash(wxRect(10, 10, 200, 100));
             flash->m_strAltImage = passport;
             doc.Add(page, flash);
             auto* video = new CWebAudioVideo(wxRect(10, 120, 320, 240));
             video->m_nType = HTML5Video;
             video->m_strFileName = own;
             video->m_strAltFormat1 = holiday;
             doc.Add(page, video);
             auto* image = new CWebImage(wxRect(10, 400, 40, 30));
             image->m_strFileName = ownCopy;
             CEventEx show;
             show.m_nAction = CEventEx::ActionSetImage;
             show.m_strValue = tax;
             image->m_arrEvents.Add(show);
             doc.Add(page, image);
         },
         {passport, holiday, tax}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteProject(c.project, c.add);
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        ASSERT_TRUE(doc.OnOpenDocument(c.project));
        ASSERT_TRUE(doc.m_bFromElsewhere);
        const wxArrayString lines = doc.ListOutsideContent();
        const wxString text = Joined(lines);
        for (const wxString& file : c.listed)
            EXPECT_NE(text.Find("\"" + file + "\""), wxNOT_FOUND) << file << " is not listed:\n" << text;
        // The project's own files are not asked about.
        EXPECT_EQ(text.Find(own), wxNOT_FOUND) << text;
        EXPECT_EQ(text.Find(ownCopy), wxNOT_FOUND) << text;
        EXPECT_EQ(lines.size(), c.listed.size()) << text;

        CCountingHandOff handOff;
        CPublishChoice choice;
        choice.m_nScope = 0;
        wxString error;
        EXPECT_FALSE(doc.PublishSite(choice, handOff, error));
        EXPECT_EQ(handOff.m_runs, 0) << "published unasked";
        EXPECT_FALSE(error.empty());
        ASSERT_TRUE(wxRemoveFile(c.project));
    }
}

// The record of the projects saved here holds the digest of their bytes: a
// project put in the place of one saved here, with its size and times made
// the same, is from elsewhere; the one saved here is not.
TEST(ProjectFromElsewhere, AProjectCountsAsSavedHereOnlyByItsBytes)
{
    CPublishEnvironment environment;
    const wxString root = environment.Folder();
    testutil::CEnvOverride homeFolder("HOME", root + "/home");
    ASSERT_TRUE(wxFileName::Mkdir(root + "/home/Pictures", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(root + "/site"));
    const wxString passport = root + "/home/Pictures/passport.jpg";
    ASSERT_TRUE(testutil::WriteFileBytes(passport, {'x'}));
    const wxString path = root + "/site/site.brs";
    std::string savedDigest;

    // Saved here: noted, and opened again it is the user's own.
    {
        CBriselDoc mine;
        mine.m_bOffScreen = true;
        CBriselPageItem* index = sitefixture::AddPage(mine, nullptr, "index", 1);
        auto* flash = new CWebFlash(wxRect(10, 10, 200, 100));
        flash->m_strAltImage = root + "/home/Pictures/passpor_.jpg";
        mine.Add(index, flash);
        ASSERT_TRUE(mine.OnSaveDocument(path));
        // The save notes the digest of what it wrote, taken while the disk
        // flushed the file, not read back after.
        ASSERT_TRUE(CSha256::OfFile(path, savedDigest));
        EXPECT_EQ(mine.m_strSavedDigest, savedDigest);
    }
    {
        CBriselDoc reopened;
        reopened.m_bOffScreen = true;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        EXPECT_FALSE(reopened.m_bFromElsewhere);
        EXPECT_EQ(reopened.m_strReadDigest, savedDigest);
    }
    struct stat saved;
    ASSERT_EQ(::stat(path.fn_str(), &saved), 0);

    // A hostile project of the same size, its times set back, in its place:
    // the stored name differs in one letter only.
    WriteProject(path, [&](CBriselDoc& doc, CBriselPageItem* page) {
        auto* flash = new CWebFlash(wxRect(10, 10, 200, 100));
        flash->m_strAltImage = passport;
        doc.Add(page, flash);
    });
    struct stat written;
    ASSERT_EQ(::stat(path.fn_str(), &written), 0);
    ASSERT_EQ(written.st_size, saved.st_size) << "the two projects differ in size";
    const struct timespec times[2] = {saved.st_atim, saved.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.fn_str(), times, 0), 0);

    CBriselDoc forged;
    forged.m_bOffScreen = true;
    ASSERT_TRUE(forged.OnOpenDocument(path));
    EXPECT_TRUE(forged.m_bFromElsewhere) << "a project of the same size and time opened as saved here";
    std::string forgedDigest;
    ASSERT_TRUE(CSha256::OfFile(path, forgedDigest));
    EXPECT_EQ(forged.m_strReadDigest, forgedDigest);
    EXPECT_NE(forgedDigest, savedDigest);
    EXPECT_NE(Joined(forged.ListOutsideContent()).Find(passport), wxNOT_FOUND);
    CCountingHandOff handOff;
    CPublishChoice choice;
    wxString error;
    EXPECT_FALSE(forged.PublishSite(choice, handOff, error));
    EXPECT_EQ(handOff.m_runs, 0);
}
