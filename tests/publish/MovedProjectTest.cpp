// A project takes the files its objects name along when it is saved, so that
// a project folder moved elsewhere, with the files it was made from gone,
// still publishes every one of them: pictures, movies, further video
// formats, backgrounds, feed and button pictures.
#include "app/AppSettings.h"
#include "model/BriselDoc.h"
#include "objects/blog/WebBlog.h"
#include "objects/feed/WebRssFeed.h"
#include "objects/form/WebForm.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/media/WebFlash.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/menu/WebGoMenu.h"
#include "publish/PublishDialogsHandOff.h"

#include "tests/html/SiteFixture.h"
#include "PublishTestHelpers.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <map>
#include <vector>

using namespace publishtest;

namespace
{
// The generated site, kept as the publish handed it over.
class CKeepingHandOff : public CPublishHandOff
{
public:
    // Agrees at once and leaves the choice as the test filled it, so no dialog is needed.
    bool ChoosePublishTarget(CBriselDoc&, CPublishChoice&) override { return true; }
    // Takes the bytes of the whole folder during the call, because the test looks at them only
    // after PublishSite has returned.
    bool PublishFolder(CBriselDoc&, const CPublishChoice&, const wxString& folder, const wxString&) override
    {
        m_site = TreeOf(folder);
        return true;
    }
    std::map<wxString, std::vector<unsigned char>> m_site;
};

// Turns the copying of files into the project on for one scope. The setting is shared by the whole
// program, so the destructor puts the old value back, also when a failed ASSERT leaves the test
// early.
class CAssetCopyOn
{
public:
    // The old value is read in the initialiser, which runs before the body overwrites it.
    CAssetCopyOn() : m_saved(GetAppSettings().m_bEnableAssetManagement)
    {
        GetAppSettings().m_bEnableAssetManagement = true;
    }
    ~CAssetCopyOn() { GetAppSettings().m_bEnableAssetManagement = m_saved; }

private:
    bool m_saved;
};

// Writes a real PNG of one colour, 8 by 6 pixels. SaveFile returns false if wxWidgets has no PNG
// handler registered, so callers check the result.
bool WritePicture(const wxString& path)
{
    wxImage picture(8, 6);
    picture.SetRGB(wxRect(0, 0, 8, 6), 40, 120, 200);
    return picture.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// The published file whose name ends in name ("images/knopf.png"), or empty.
wxString PublishedAs(const std::map<wxString, std::vector<unsigned char>>& site, const wxString& name)
{
    for (const auto& [path, bytes] : site)
    {
        // The slash before the name keeps a longer name from matching: feed.png must not be found
        // in images/blogfeed.png.
        if (path == name || path.EndsWith("/" + name))
            return path;
    }
    return wxString();
}

// The length is passed because the bytes have no closing zero. Bytes that are not valid UTF-8 give
// an empty string.
wxString Text(const std::vector<unsigned char>& bytes)
{
    return wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
} // namespace

TEST(MovedProject, PublishesEveryFileItsObjectsNameAfterItsFolderMovedAndTheSourcesAreGone)
{
    CPublishEnvironment environment;
    // Must stand before the save, since that is when the files are copied into the project.
    CAssetCopyOn copyOn;
    const wxString root = environment.Folder();
    const wxString sources = root + "/sources";
    ASSERT_TRUE(wxFileName::Mkdir(sources));
    // The project gets a folder apart from the sources, so that one can be moved and the other
    // deleted.
    ASSERT_TRUE(wxFileName::Mkdir(root + "/made"));

    // Each file field, its file and what the published site calls it.
    const std::vector<wxString> pictures = {"knopf.png", "poster.png", "gomenu.png", "feed.png",
                                            "blogfeed.png", "login.png", "signup.png", "formback.png"};
    for (const wxString& picture : pictures)
        ASSERT_TRUE(WritePicture(sources + "/" + picture)) << picture;
    // Five bytes are enough for a movie here, as the test checks file names and not what the files
    // hold.
    for (const char* movie : {"movie.swf", "clip.mp4", "clip-alt.webm", "clip-alt.ogv"})
        ASSERT_TRUE(testutil::WriteFileBytes(sources + "/" + movie, {'m', 'o', 'v', 'i', 'e'})) << movie;

    {
        // This document ends with the block, before the folder is moved, so the one opened later
        // has only the disk to go by.
        CBriselDoc doc;
        doc.m_bOffScreen = true;
        CBriselPageItem* index = sitefixture::AddPage(doc, nullptr, "index", 1);
        CBriselPageItem* news = sitefixture::AddPage(doc, nullptr, "news", 2);

        // From here on each file field gets a file name of its own, spread over two pages, so a
        // failure tells which field lost its file.
        auto* flash = new CWebFlash(wxRect(10, 10, 200, 100));
        flash->m_strFileName = sources + "/movie.swf";
        flash->m_strAltImage = sources + "/knopf.png";
        doc.Add(index, flash);

        auto* video = new CWebAudioVideo(wxRect(10, 120, 320, 240));
        video->m_nType = HTML5Video;
        video->m_strFileName = sources + "/clip.mp4";
        video->m_strAltFormat1 = sources + "/clip-alt.webm";
        video->m_strAltFormat2 = sources + "/clip-alt.ogv";
        video->m_strPoster = sources + "/poster.png";
        doc.Add(index, video);

        auto* go = new CWebGoMenu(wxRect(10, 380, 200, 24));
        go->m_nFillType = FillImage;
        go->m_strBackgroundImage = sources + "/gomenu.png";
        doc.Add(index, go);

        auto* feed = new CWebRssFeed(wxRect(400, 10, 200, 200));
        feed->m_strImage = sources + "/feed.png";
        doc.Add(news, feed);

        auto* blog = new CWebBlog(wxRect(400, 220, 300, 300));
        blog->m_bRssFeed = true;
        blog->m_strRssImage = sources + "/blogfeed.png";
        doc.Add(news, blog);

        auto* login = new CZizUvudizaLogin(wxRect(10, 420, 300, 200));
        login->m_nButtonType = CZizUvudizaLogin::ButtonImage;
        login->m_strButtonImage = sources + "/login.png";
        doc.Add(index, login);

        auto* signup = new CZizUvudizaSignup(wxRect(10, 640, 300, 300));
        signup->m_nButtonType = CZizUvudizaSignup::ButtonImage;
        signup->m_strButtonImage = sources + "/signup.png";
        doc.Add(news, signup);

        auto* form = new CWebForm(wxRect(400, 540, 300, 200));
        form->m_nFillType = FillImage;
        form->m_strBackgroundImage = sources + "/formback.png";
        doc.Add(news, form);

        // The fields still name files in the sources folder at this point; the save has to bring
        // those files into the project.
        ASSERT_TRUE(doc.OnSaveDocument(root + "/made/site.brs"));
    }
    // The folder moves; the files the project was made from are gone.
    ASSERT_TRUE(wxRenameFile(root + "/made", root + "/moved"));
    // The flag removes the folder with its content. After this, a path that still leads to the
    // sources, or to the project's old place, finds nothing.
    ASSERT_TRUE(wxFileName::Rmdir(sources, wxPATH_RMDIR_RECURSIVE));

    CBriselDoc moved;
    moved.m_bOffScreen = true;
    wxString error;
    ASSERT_TRUE(moved.OpenProject(root + "/moved/site.brs", error)) << error;
    // Asked before publishing, so a file the save failed to bring shows up here, apart from any
    // trouble in the publish itself.
    EXPECT_TRUE(moved.FindMissingFiles(moved.m_arrPageItems, true).IsEmpty())
        << wxJoin(moved.FindMissingFiles(moved.m_arrPageItems, true), '\n');
    CKeepingHandOff handOff;
    CPublishChoice choice;
    choice.m_nScope = 0;
    ASSERT_TRUE(moved.PublishSite(choice, handOff, error)) << error;
    EXPECT_TRUE(moved.m_arrMissingFiles.IsEmpty()) << wxJoin(moved.m_arrMissingFiles, '\n');

    // Every file is published, and the pages (or their style sheets and
    // feeds) name it where it was published.
    wxString names;
    // Joins the text of pages, style sheets and feeds into one string, because a background may be
    // named only in a style sheet and a feed picture only in the feed.
    for (const auto& [path, bytes] : handOff.m_site)
    {
        if (path.EndsWith(".html") || path.EndsWith(".php") || path.EndsWith(".css") || path.EndsWith(".xml"))
            names << Text(bytes);
    }
    std::vector<wxString> all = pictures;
    all.insert(all.end(), {"movie.swf", "clip.mp4", "clip-alt.webm", "clip-alt.ogv"});
    for (const wxString& file : all)
    {
        // Two separate checks: a file that was copied but is named nowhere fails the second, one
        // that is named but was not copied fails the first. EXPECT lets the loop go on, so one run
        // reports each of the twelve files that is lost.
        const wxString published = PublishedAs(handOff.m_site, file);
        EXPECT_FALSE(published.empty()) << file << " is not published";
        EXPECT_NE(names.Find(file), wxNOT_FOUND) << file << " is named by no page";
    }
}
