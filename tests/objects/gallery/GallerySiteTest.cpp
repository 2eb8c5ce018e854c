// A published site of galleries and an album: every presentation and every
// target on two pages of one folder, with pictures of equal names from
// different folders. The Nu checker accepts every page (the album's pages
// too), Chromium loads them without console errors or failed requests and
// decodes every picture, a run of changed pages gives the names of a full
// run, and a visitor walks a lightbox group (next, previous) and the
// album's pages.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "core/ModalDialog.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishLocation.h"
#include "tests/publish/PublishTestHelpers.h"
#include "tests/objects/gallery/GalleryTestSite.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

using namespace gallerytest;

namespace
{
// Puts a line break before each line, so the tool's output starts on a line of its own when it is
// streamed after another message.
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << "\n" << line;
    return text;
}

// Builds the two pages in its constructor, so a test gets the whole site by declaring one object.
// The tests then change single objects before calling Publish.
struct CGallerySite
{
    CGallerySite()
    {
        doc.m_bOffScreen = true;
        // The project file is named but not written here. The path places the project in the
        // temporary folder that also holds the pictures.
        doc.m_strProjectPath = project.File("site.brs");
        wxFileName::Mkdir(project.File("one"), 0755);
        wxFileName::Mkdir(project.File("two"), 0755);
        // Landscape, portrait and square in three formats, so scaling and file types are tried
        // together. WritePicture picks the format from the extension and returns the path it was
        // given.
        std::vector<wxString> pictures = {WritePicture(project.File("one/sea.jpg"), 400, 300),
                                          WritePicture(project.File("one/sun.png"), 300, 400),
                                          WritePicture(project.File("one/sky.gif"), 200, 200)};
        // Shares its file name with one/sea.jpg but measures 500 x 250 instead of 400 x 300, so
        // the size of a published copy tells which of the two it came from.
        const wxString otherSea = WritePicture(project.File("two/sea.jpg"), 500, 250);
        index = AddPage(doc, nullptr, "index", 1);
        second = AddPage(doc, nullptr, "second", 2);
        int y = 10;
        // Takes y by reference and moves it on by 200 after each gallery. With a height of 180
        // that leaves 20 pixels between them: the four on the index page start at 10, 210, 410 and
        // 610.
        auto gallery = [&](CBriselPageItem* item, const wxString& id, const std::vector<wxString>& files) {
            CWebPhotoGallery* g = AddGallery(doc, item, wxRect(10, y, 420, 180), files);
            g->m_strID = id;
            y += 200;
            return g;
        };
        CWebPhotoGallery* plain = gallery(index, "Plain", pictures);
        plain->m_IncludeTitle = true;
        // Replaces the entry that AddImage made with one whose title holds quotes, an ampersand
        // and tags. Written unescaped, it would upset the markup that the checker reads later.
        plain->m_Images[0] = JoinImageEntry(pictures[0], "The \"sea\" & <b>sun</b>");
        CWebPhotoGallery* polaroid = gallery(index, "Polaroid", pictures);
        polaroid->m_StyleName = "(Polaroid)";
        polaroid->m_ImageBorderWidth = 6;
        polaroid->m_IncludeTitle = true;
        polaroid->m_RotatePolaroids = polaroid->m_VariablePolaroidSizes = true;
        polaroid->m_Target = CWebPhotoGallery::TargetNew;
        CWebPhotoGallery* framed = gallery(index, "Framed", pictures);
        // The style that CGalleryResources draws with 10-pixel tiles. Another name here needs a
        // WriteFrame call of its own.
        framed->m_StyleName = "frame10";
        framed->m_Target = CWebPhotoGallery::TargetPopup;
        CWebPhotoGallery* lightbox = gallery(index, "Lightbox", pictures);
        lightbox->m_Target = CWebPhotoGallery::TargetLightbox;
        // Names the style folder that CGalleryResources copies from the fixtures, so this gallery
        // does not depend on the program's own lightbox styles.
        lightbox->m_LightboxStyle = "fixturebox";
        lightbox->m_GenerateThumbnails = true;
        // The second page starts at the top again. The lambda sees this change through its
        // reference, so the gallery below lands at 10 and the album after it at 210.
        y = 10;
        // Puts the other sea.jpg on the page that is published second, when the index page has
        // already taken the name images/sea.jpg.
        CWebPhotoGallery* named = gallery(second, "Named", {otherSea, pictures[1]});
        named->m_Target = CWebPhotoGallery::TargetNamed;
        named->m_TargetName = "_top";
        named->m_GenerateThumbnails = true;
        album = new CWebPhotoAlbum(wxRect(10, y, 600, 640));
        doc.Add(second, album);
        // Ten pictures against the album's default of 3 x 3 a page give a full index page and a
        // second one with a single picture. The three files are used in turn, so pictures 1, 4, 7
        // and 10 are all sea.jpg. The description brings a CRLF and quotes for the escaping check.
        for (int i = 0; i < 10; ++i)
            album->m_Images.Add(JoinImageEntry(pictures[i % 3], wxString::Format("Picture %d", i + 1),
                                               wxString::Format("Line one\r\nline \"two\" of %d", i + 1)));
    }

    // Writes the index page before the second page, an order the expected name sea_2.jpg rests on.
    // The tests pass mode 0 for a full run and mode 2 for a run of changed pages.
    void Publish(const wxString& folder, int mode)
    {
        doc.GeneratePage(nullptr, index, false, mode, folder, false);
        doc.GeneratePage(nullptr, second, false, mode, folder, false);
    }

    // Must stay the first member: it sets BRISEL_RESOURCES_DIR before the document is built and,
    // since members are destroyed in reverse, restores it after the document is gone.
    CGalleryResources resources;
    testutil::CTempDir project;
    CBriselDoc doc;
    // Plain pointers to objects handed to the document, kept so that tests can reach them. They
    // are of no use once doc is destroyed.
    CBriselPageItem* index = nullptr;
    CBriselPageItem* second = nullptr;
    CWebPhotoAlbum* album = nullptr;
};
} // namespace

TEST(GallerySite, EveryPresentationAndTargetMakesValidPagesThatLoadCleanly)
{
    CGallerySite site;
    testutil::CTempDir out;
    const wxString folder = out.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    site.Publish(folder, 0);
    const std::string second = ReadText(folder + "/second.html");
    ASSERT_FALSE(second.empty());
    // The second page's sea.jpg is another file of that name.
    EXPECT_NE(second.find("href=\"images/sea_2.jpg\""), std::string::npos);
    // The name is the album's prefix PhotoAlbum1 followed by the page number 1. PhotoAlbum12.html
    // is therefore the second index page of the same album, not a page of a twelfth one.
    EXPECT_NE(second.find("src=\"./PhotoAlbum11.html\""), std::string::npos) << second;
    // The sizes show that neither file overwrote the other: 500 x 250 can come from two/sea.jpg
    // alone, 400 x 300 from one/sea.jpg.
    EXPECT_EQ(PictureSize(folder + "/images/sea_2.jpg"), wxSize(500, 250));
    EXPECT_EQ(PictureSize(folder + "/images/sea.jpg"), wxSize(400, 300));
    // Ten pictures at nine a page need two index pages, and each picture has a large page, so the
    // last of those is number 10. A third index page would be PhotoAlbum13.html, which must not
    // appear.
    for (const char* page : {"PhotoAlbum11.html", "PhotoAlbum12.html", "PhotoAlbum1_large1.html",
                             "PhotoAlbum1_large10.html", "fixturebox/fixturebox.js"})
        EXPECT_TRUE(wxFileExists(folder + "/" + page)) << page;
    EXPECT_FALSE(wxFileExists(folder + "/PhotoAlbum13.html"));
    // The ini file tells the publisher how to write the style's script and attributes. It is not
    // part of what a visitor loads.
    EXPECT_FALSE(wxFileExists(folder + "/fixturebox/lightbox.ini"));
    // Album pictures kept inside their boxes.
    const wxSize large = PictureSize(folder + "/images/large_sun.png");
    // sun.png is 300 x 400, so the height decides: fitted into 320 x 240 it becomes 180 x 240.
    // Scaling by width alone would give a height of about 426 and fail the second check.
    EXPECT_LE(large.x, 320);
    EXPECT_LE(large.y, 240);
    const std::string view = ReadText(folder + "/PhotoAlbum1_large1.html");
    EXPECT_NE(view.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(view.find("Line one<br>line &quot;two&quot; of 1"), std::string::npos) << view;

    // A run of the changed page alone gives the same names.
    site.doc.SetModified(site.second);
    // A new, empty folder, so no file of the first run can help the second one to its names.
    testutil::CTempDir again;
    // Just the second page is marked as changed, yet its sea.jpg must still be called sea_2.jpg. A
    // run that numbered names by the pages it writes would give sea.jpg here, and links on the
    // site would then point at the wrong picture.
    site.Publish(again.Path(), 2);
    EXPECT_EQ(ReadText(again.File("second.html")), second);

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder);
    // Whether the checker ran is asserted apart from its verdict, so a tool that did not start is
    // reported with its own error.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // Each page is paired with the IDs of the objects put on it. The album's own pages carry no
    // such objects, so their lists are empty.
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        folder, {{"index.html", {"Plain", "Polaroid", "Framed", "Lightbox"}},
                 {"second.html", {"Named", "PhotoAlbum1"}},
                 {"PhotoAlbum11.html", {}},
                 {"PhotoAlbum1_large10.html", {}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
    {
        EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;
        // A page that lost its pictures would have no failed request and could still count as
        // clean, so at least one picture is required.
        EXPECT_FALSE(report.m_arrImages.empty()) << report.m_strPage;
    }
    if (const sitecheck::CPageReport* page = check.Find("index.html"))
    {
        // Four galleries of three pictures each.
        EXPECT_EQ(page->m_arrImages.size(), 12u);
    }

    // A visitor opens the lightbox group and walks it, then the album.
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/gallery";
    // Lies in the artifacts folder and not in a temporary one, so the screenshots outlast the
    // test. The flag creates missing parents and accepts a folder that is already there.
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("walk-gallery.js", {folder, "index.html", "#Lightbox a", "second.html", "PhotoAlbum1", shots}, lines,
                                   error))
        << error << Joined(lines);
    wxArrayString shown, album;
    for (const wxString& line : lines)
    {
        // The zero escape character turns off wxSplit's default backslash escaping, so the fields
        // come through as the script wrote them.
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        if (fields.empty())
            continue;
        // The field count is checked together with the keyword. A line of another shape falls
        // through to the failure at the end, so unexpected output of the script cannot pass
        // unnoticed.
        if (fields[0] == "SHOWN" && fields.size() == 4)
        {
            shown.Add(fields[2]);
            EXPECT_NE(fields[3], "0") << line;
        }
        else if (fields[0] == "ALBUM" && fields.size() == 5)
        {
            album.Add(fields[2]);
            EXPECT_EQ(fields[4], "0") << line;
        }
        else
            ADD_FAILURE() << line;
    }
    // The group opens on sea, next gives sun, previous returns to sea, and a second previous wraps
    // round to sky, the last of the three.
    const wxArrayString expectedShown = [] {
        wxArrayString list;
        for (const char* s : {"images/sea.jpg", "images/sun.png", "images/sea.jpg", "images/sky.gif"})
            list.Add(s);
        return list;
    }();
    EXPECT_EQ(shown, expectedShown) << Joined(lines);
    // The walk goes from the first index page to picture 1, on to picture 2, back to the index and
    // from there to the second index page.
    const wxArrayString expectedAlbum = [] {
        wxArrayString list;
        for (const char* s : {"PhotoAlbum11.html", "PhotoAlbum1_large1.html", "PhotoAlbum1_large2.html",
                              "PhotoAlbum11.html", "PhotoAlbum12.html"})
            list.Add(s);
        return list;
    }();
    EXPECT_EQ(album, expectedAlbum) << Joined(lines);
}

// The gallery's lightbox target with the program's own lightbox style: its
// files are published beside the pages, the pages pass the checker and load
// cleanly, and a visitor opens the group, walks it both ways round and
// closes it with Escape.
TEST(GallerySite, LightboxGroupOpensInTheProgramsOwnLightbox)
{
    CGallerySite site;
    // Copies the style into the fixture's resources folder, so it has to come before Publish. It
    // returns false when the program's resources lack the style, and the test is then skipped
    // rather than failed.
    if (!site.resources.UseShippedLightbox("fancybox"))
        GTEST_SKIP() << "the program's resources are not built";
    // CGallerySite keeps no pointer to this gallery, so it is looked up by its ID. The cast gives
    // null for objects of other classes, which the condition passes over.
    for (CBriselObject* object : site.index->m_Page.m_arrObjects)
        if (auto* gallery = wxDynamicCast(object, CWebPhotoGallery); gallery && gallery->m_strID == "Lightbox")
            gallery->m_LightboxStyle = "fancybox";
    testutil::CTempDir out;
    const wxString folder = out.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    site.Publish(folder, 0);
    EXPECT_TRUE(wxFileExists(folder + "/fancybox/jquery.fancybox.js"));
    EXPECT_TRUE(wxFileExists(folder + "/fancybox/jquery.fancybox.css"));
    EXPECT_FALSE(wxFileExists(folder + "/fancybox/lightbox.ini"));
    const std::string index = ReadText(folder + "/index.html");
    // The opening of the style's script call, which shows that the page starts the lightbox and
    // does not merely ship its files.
    EXPECT_NE(index.find(".fancybox({"), std::string::npos) << index;

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder, {{"index.html", {"Lightbox"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;

    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/gallery";
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    wxArrayString lines;
    wxString error;
    // The same walk as in the test above with the style's name as a last argument. This run must
    // also report CLOSED, a line the other test would count as a failure.
    ASSERT_TRUE(sitecheck::RunTool("walk-gallery.js",
                                   {folder, "index.html", "#Lightbox a", "second.html", "PhotoAlbum1", shots, "fancybox"},
                                   lines, error))
        << error << Joined(lines);
    wxArrayString shown;
    // Starts as false, so a walk that never reports the closing fails at the end of the test.
    bool closed = false;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = wxSplit(line, '\t', '\0');
        if (fields.size() == 4 && fields[0] == "SHOWN")
        {
            shown.Add(fields[2]);
            EXPECT_NE(fields[3], "0") << line;
        }
        else if (fields.size() == 2 && fields[0] == "CLOSED")
            closed = fields[1] == "true";
        else if (fields.empty() || fields[0] != "ALBUM")
            ADD_FAILURE() << line;
    }
    wxArrayString expected;
    for (const char* s : {"images/sea.jpg", "images/sun.png", "images/sea.jpg", "images/sky.gif"})
        expected.Add(s);
    EXPECT_EQ(shown, expected) << Joined(lines);
    EXPECT_TRUE(closed) << Joined(lines);
}

// A gallery whose pictures went missing or were replaced by other files
// since they were chosen: the published page leaves their cells empty (no
// broken image, no request that fails), no copy of the other file is
// published, and the publish names the gallery and each file with why.
TEST(GallerySite, PicturesMissingOrNoPicturesAreNamedAndLeftOut)
{
    CGalleryResources resources;
    testutil::CTempDir project;
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    doc.m_strProjectPath = project.File("site.brs");
    const wxString sea = WritePicture(project.File("sea.jpg"), 400, 300);
    const wxString sky = WritePicture(project.File("sky.gif"), 200, 200);
    const wxString notes = project.File("notes.png");
    // Exists and has a picture's extension but cannot be decoded. Together with the missing file
    // this gives two different reasons for the log.
    WriteText(notes, "these are words, not a picture");
    const wxString missing = project.File("nosuch.jpg");
    CBriselPageItem* index = AddPage(doc, nullptr, "index", 1);
    // The two unusable files stand between the two good ones, so the page must leave gaps in the
    // middle of the row and still show sky.gif after them.
    CWebPhotoGallery* gallery = AddGallery(doc, index, wxRect(10, 10, 600, 180), {sea, notes, missing, sky});
    gallery->m_strID = "Holidays";
    gallery->m_Columns = 4;
    gallery->m_IncludeTitle = true;

    testutil::CTempDir out;
    const wxString folder = out.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    doc.m_arrGenerationErrors.Clear();
    doc.GeneratePage(nullptr, index, false, 0, folder, false);

    const std::string page = ReadText(folder + "/index.html");
    ASSERT_FALSE(page.empty());
    EXPECT_NE(page.find("src=\"images/sea.jpg\""), std::string::npos) << page;
    EXPECT_NE(page.find("src=\"images/sky.gif\""), std::string::npos) << page;
    EXPECT_EQ(page.find("notes.png"), std::string::npos) << page;
    EXPECT_EQ(page.find("nosuch.jpg"), std::string::npos) << page;
    // notes.png does exist in the project, so its absence here means it was left out and not that
    // copying had nothing to copy.
    EXPECT_FALSE(wxFileExists(folder + "/images/notes.png"));
    EXPECT_TRUE(wxFileExists(folder + "/images/sea.jpg"));

    // The publish run's log names the gallery and each picture it leaves
    // out, with why, and the run lists the missing file.
    publishtest::CPublishEnvironment environment;
    testutil::CTempDir target;
    CArrayPublishLocation locations;
    CPublishLocation local;
    // Must equal the name given to choice.m_strLocationName below, which is how the publish step
    // finds this folder.
    local.m_Name = "Local";
    local.m_Folder = target.Path() + "/site";
    locations.Add(local);
    ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), environment.Store()));
    wxString log;
    // Answers the publish dialogs in place of a user and collects the run's log. The former runner
    // is kept and put back after the run, since this one works on the local variable log.
    const ModalDialogRunner previous = SetModalDialogRunner(publishtest::PublishWholeSite(log));
    CPublishDialogsHandOff handOff;
    CPublishChoice choice;
    choice.m_strLocationName = "Local";
    ASSERT_TRUE(handOff.ChoosePublishTarget(doc, choice));
    handOff.PublishFolder(doc, choice, folder, wxString());
    SetModalDialogRunner(previous);
    // The files appear in the gallery's order, notes.png before nosuch.jpg, each with its own
    // reason. The text for the missing file is the system's own error message.
    EXPECT_TRUE(log.Contains("Warning (page 'index'): The photo gallery 'Holidays' leaves out the pictures it cannot "
                             "read, their cells stay empty: " +
                             notes + " (the file is not a picture of a known type); " + missing +
                             " (No such file or directory).\n"))
        << log;
    // The indented path is the entry in the run's list of missing files, separate from the warning
    // above.
    EXPECT_TRUE(log.Contains("    " + missing)) << log;
    const wxString site = target.Path() + "/site";
    ASSERT_TRUE(wxFileExists(site + "/index.html"));
    EXPECT_FALSE(wxFileExists(site + "/images/notes.png"));

    // The published page in the browser: no failed request, the two
    // pictures shown.
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(site, {{"index.html", {"Holidays"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    // The gallery has four cells, but the two empty ones must hold no image element at all, which
    // leaves sea.jpg and sky.gif.
    ASSERT_EQ(report->m_arrImages.size(), 2u);
    // A browser reports a natural width of 0 for a picture it could not decode.
    for (const sitecheck::CImageReport& image : report->m_arrImages)
        EXPECT_GT(image.m_nNaturalWidth, 0) << image.m_strAddress;
}
