// Text and image objects from the project file to the published site. A small
// committed project (tests/fixtures/text-and-images: the project file and the
// pictures it uses) holds formatted texts (fonts, sizes, colours, bold and
// italic, lists, links, a named style, a text published as a picture) and
// images (plain, linked, turned, cropped, with an effect). It is opened
// through the document, saved again to the same bytes, every object copied
// to the same record, then published: the pages pass the markup checker and
// load in headless Chromium without errors, every element at its object's
// place and every picture shown.
//
// After a deliberate change of the file format, write the project again:
//     BRISEL_WRITE_FIXTURES=1 build/tests/test_objects --gtest_filter='TextAndImagePublishGate.*'
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/Effect.h"
#include "model/Style.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "tests/html/SiteOperationsHelpers.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using namespace richtexttest;
using namespace sitecheck;

namespace
{
// OpenFixture spells this name out again in its copy list. The two must change together, or
// OpenProject is given a file that was not copied.
const wxString kProjectName = "site.brs";

wxString FixtureFolder()
{
    return testutil::FixturePath("text-and-images");
}

// A picture with a colour ramp, so that effects and crops change pixels.
wxImage Ramp(int width, int height)
{
    // The last argument false leaves the new pixels uncleared. The loops below set each of them,
    // so no leftover memory reaches the saved picture.
    wxImage image(width, height, false);
    // Red grows with x and green with y, while blue stays at 160. The division by the full width
    // keeps the last column below 255: at width 120, x = 119 gives 119 * 255 / 120 = 252.
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 255 / width), static_cast<unsigned char>(y * 255 / height),
                         160);
    }
    return image;
}

// The new item goes into the document's list as a raw pointer and is not deleted here. The
// position in that list matters: the tests reach "index" as item 0 and "gallery" as item 1, so the
// calls must keep this order.
CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id, const wxString& title)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    // The page points back to its document and to its item; both links are set by hand before the
    // item enters the document's list.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_strExtension = "html";
    doc.m_arrPageItems.push_back(item);
    CBriselPage& page = item->m_Page;
    // Type 3 is the one for which an object's UseHTML5 answers true; TransitionCssTest.cpp checks
    // this against type 2, which gives XHTML.
    page.m_nDocType = 3;
    page.m_strLanguage = "en";
    page.m_strCharset = "UTF-8";
    page.m_strTitle = title;
    page.m_bAutoPageSize = false;
    // The objects placed by FillProject lie within this size: the rightmost, Lists, ends at 400 +
    // 300 = 700 and the lowest, Caption, at 260 + 60 = 320.
    page.m_sizePage = wxSize(970, 600);
    page.m_nBackgroundMode = 0;
    page.m_colBackground = *wxWHITE;
    page.m_colText = *wxBLACK;
    page.m_colLink = wxColour(0, 0, 255);
    page.m_colVisitedLink = wxColour(128, 0, 128);
    page.m_colActiveLink = wxColour(255, 0, 0);
    page.m_colHoverLink = wxColour(0, 0, 128);
    page.m_strFontFamily = "Arial";
    page.m_nFontSize = 10;
    // A fixed day instead of the current time, so that this field brings no difference of its own
    // when the fixture is written again.
    page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);
    return item;
}

// The ID is set after Add, so the given one stands whatever Add may have put there. The pointer
// comes back in its own type, which lets FillProject go on to set fields that only texts or only
// images have.
template <class T>
T* Place(CBriselDoc& doc, CBriselPageItem* item, T* object, const wxString& id)
{
    doc.Add(item, object);
    object->m_strID = id;
    return object;
}

// Only the type is set; the other fields keep the values of a new CEffect. The crop in FillProject
// adds its four edges afterwards.
CEffect Effect(int type)
{
    CEffect effect;
    effect.m_nType = type;
    return effect;
}

// The project of the fixture, with its pictures written into folder.
void FillProject(CBriselDoc& doc, const wxString& folder)
{
    // ASSERT_TRUE leaves the function with a plain return, so it can stand only in a function
    // returning void. That is why FillProject returns nothing, while OpenFixture reports through
    // its result and the error text.
    ASSERT_TRUE(Ramp(120, 80).SaveFile(folder + "/photo.jpg", wxBITMAP_TYPE_JPEG));
    wxImage logo = Ramp(60, 60);
    // SetAlpha needs an alpha channel, which a picture made by Ramp does not have yet.
    logo.InitAlpha();
    for (int y = 0; y < 60; ++y)
    {
        // This leaves an opaque disc around (30, 30) on a transparent ground. The comparison is
        // strict: (30, 0) gives 900 and is transparent, (30, 1) gives 841 and is opaque.
        for (int x = 0; x < 60; ++x)
            logo.SetAlpha(x, y, (x - 30) * (x - 30) + (y - 30) * (y - 30) < 900 ? 255 : 0);
    }
    ASSERT_TRUE(logo.SaveFile(folder + "/logo.png", wxBITMAP_TYPE_PNG));

    // Both lists are emptied first, so that "Note" is the only text style that FillProject leaves
    // in the project.
    doc.m_arrStyles.DoEmpty();
    doc.m_arrHyperLinkStyles.DoEmpty();
    doc.SetTitle("Texts and pictures");
    CStyle note;
    // Named("Note") in the Welcome and Lists texts refers to this name, and the publishing test
    // looks for it as a class in index.html. Rename it in all these places together.
    note.m_strName = "Note";
    note.m_clrText = wxColour(0x66, 0x33, 0x00);
    note.m_strItalic = "true";
    doc.m_arrStyles.Add(note);

    CBriselPageItem* home = AddPage(doc, "index", 1, "Welcome");
    CBriselPageItem* gallery = AddPage(doc, "gallery", 2, "Gallery");

    CWebText* welcome = Place(doc, home, new CWebText(wxRect(20, 30, 360, 150)), "Welcome");
    // The first test compares the plain text of this buffer word for word, with a line feed
    // between the two paragraphs. The "&" in the address and the quotes in the link title are
    // there because they would break the markup if they were published unescaped.
    CBufferBuilder(welcome->GetBuffer(), welcome->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Welcome ", Font("Arial", 18, wxColour(0x33, 0x66, 0x99)) + Bold()},
                    {"to our ", Font("Times New Roman", 14) + Italic()},
                    {"pictures", Font("Courier New", 12, wxColour(0xCC, 0, 0)) + Bold() + Italic()}},
                   Aligned(wxTEXT_ALIGNMENT_CENTRE))
        .Paragraph({{"See the ", Font()},
                    {"gallery", Font() + Link(CRichTextLink("smartlink://page00002", "", "All pictures"))},
                    {", read ", Font()},
                    {"about us", Font() + Link(CRichTextLink("https://example.com/about?a=1&b=2", "_blank",
                                                             "About \"us\"", "external"))},
                    {" or keep a ", Font()},
                    {"note", Font() + Named("Note")},
                    {".", Font()}});
    // The padding counts as part of the object's box: kPlaced still expects 360 x 150 for this
    // text.
    welcome->m_nPaddingLeft = 4;
    welcome->m_nPaddingTop = 4;

    CWebText* lists = Place(doc, home, new CWebText(wxRect(400, 30, 300, 200)), "Lists");
    // The list mixes plain items with one made of two differently formatted runs, and an ordinary
    // paragraph parts the bullets from the numbers. Each numbered item is given its own number, so
    // a new item in between means renumbering those after it.
    CBufferBuilder(lists->GetBuffer(), lists->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{"Things to see", Font("Arial", 12) + Bold()}})
        .Text("the sea", Bullet(100))
        .Text("the hills", Bullet(100))
        .Paragraph({{"the ", Font()}, {"old town", Font() + Named("Note")}}, Bullet(100))
        .Paragraph({{"and in order:", Font()}})
        .Text("first", Numbered(100, 1))
        .Text("second", Numbered(100, 2));
    lists->m_nBorderWidth = 1;
    lists->m_colBorder = wxColour(0x99, 0x99, 0x99);

    CWebText* caption = Place(doc, home, new CWebText(wxRect(20, 260, 240, 60)), "Caption");
    CBufferBuilder(caption->GetBuffer(), caption->GetDefaultTextStyle(*wxBLACK)).Paragraph({{"Published as a picture", Font("Arial", 14) + Bold()}});
    // This text reaches the page as a picture. It is therefore looked for under its plain ID in
    // kPlaced and appears as img1_1.png, 240 x 60, in kPictures.
    caption->m_bPublishAsImage = true;
    caption->m_bIncludeTextInAlt = true;

    CWebImage* photo = Place(doc, gallery, new CWebImage(wxRect(20, 20, 120, 80)), "Photo");
    photo->m_strFileName = folder + "/photo.jpg";
    photo->m_strAlternateText = "A photo";

    // The box has the size of logo.png, and no effect or turn is applied, so the picture is
    // expected under its own file name.
    CWebImage* linked = Place(doc, gallery, new CWebImage(wxRect(200, 20, 60, 60)), "Logo");
    linked->m_strFileName = folder + "/logo.png";
    linked->m_strAlternateText = "Home";
    linked->m_strLinkURL = "smartlink://page00001";
    linked->m_strLinkTitle = "Back \"home\"";
    linked->m_nBorderWidth = 2;
    linked->m_colBorder = wxColour(0x33, 0x66, 0x99);

    CWebImage* turned = Place(doc, gallery, new CWebImage(wxRect(320, 40, 120, 80)), "Turned");
    turned->m_strFileName = folder + "/photo.jpg";
    turned->m_strAlternateText = "Turned";
    // The rectangle given above remains that of the unturned picture; the larger box around the
    // turned one is what kPlaced holds.
    turned->SetAngle(30);

    CWebImage* cropped = Place(doc, gallery, new CWebImage(wxRect(20, 200, 60, 40)), "Cropped");
    cropped->m_strFileName = folder + "/photo.jpg";
    cropped->m_strAlternateText = "Cropped";
    CEffect crop = Effect(CEffect::TypeCrop);
    // The four values are edges in the picture, not widths to cut away: 90 - 30 = 60 and 60 - 20 =
    // 40. This matches both the object's rectangle and the size expected of img2_2.jpg.
    crop.m_nLeft = 30;
    crop.m_nTop = 20;
    crop.m_nRight = 90;
    crop.m_nBottom = 60;
    cropped->m_arrEffects.Add(crop);

    CWebImage* sepia = Place(doc, gallery, new CWebImage(wxRect(200, 200, 120, 80)), "Sepia");
    sepia->m_strFileName = folder + "/photo.jpg";
    sepia->m_strAlternateText = "Sepia";
    // The effect leaves the size at 120 x 80 but changes the pixels, so a new file, img2_3.jpg, is
    // expected instead of photo.jpg.
    sepia->m_arrEffects.Add(Effect(10));
}

// The committed project copied into folder and opened from there.
bool OpenFixture(CBriselDoc& doc, const wxString& folder, wxString& error)
{
    // Working on a copy keeps the saves of the tests out of the committed folder. A picture added
    // to the fixture must be listed here too; the first file that cannot be copied ends the call
    // with its name in error.
    for (const char* name : {"site.brs", "photo.jpg", "logo.png"})
    {
        if (!wxCopyFile(FixtureFolder() + "/" + name, folder + "/" + name))
        {
            error = wxString("cannot copy ") + name;
            return false;
        }
    }
    return doc.OpenProject(folder + "/" + kProjectName, error);
}

// Where each element must stand on the published pages: the box of a text
// and the picture of an image (with its border) at the object's rectangle.
struct SPlaced
{
    const char* page;
    const char* id;
    double left, top, width, height;
};

// Texts published as markup carry "bz_" before their ID, while images and the text published as a
// picture carry the ID alone. The rows may stand in any order, since each is looked up by page and
// ID.
const SPlaced kPlaced[] = {
    {"index.html", "bz_Welcome", 20, 30, 360, 150},
    {"index.html", "bz_Lists", 400, 30, 300, 200},
    {"index.html", "Caption", 20, 260, 240, 60},
    {"gallery.html", "Photo", 20, 20, 120, 80},
    {"gallery.html", "Logo", 200, 20, 60, 60},
    // 120 x 80 turned by 30 degrees about its centre (380, 80) spans
    // 143.9 x 129.3 pixels, in whole pixels as the page is laid out.
    {"gallery.html", "Turned", 308, 16, 144, 129},
    {"gallery.html", "Cropped", 20, 200, 60, 40},
    {"gallery.html", "Sepia", 200, 200, 120, 80},
};

// The pictures each page shows, in page order, with the size of the picture
// file; 0 x 0: any size (the turned picture is drawn into its box).
struct SPicture
{
    const char* page;
    const char* address; // ends the address the browser asked for
    long width, height;
};

// Pictures used unchanged keep their names; those made while publishing are numbered per page in
// object order. On gallery.html Turned, Cropped and Sepia take 1, 2 and 3, so another generated
// picture placed before them would shift these names.
const SPicture kPictures[] = {
    {"index.html", "/images/img1_1.png", 240, 60},
    {"gallery.html", "/images/photo.jpg", 120, 80},
    {"gallery.html", "/images/logo.png", 60, 60},
    {"gallery.html", "/images/img2_1.png", 0, 0},
    {"gallery.html", "/images/img2_2.jpg", 60, 40},
    {"gallery.html", "/images/img2_3.jpg", 120, 80},
};

wxString ReadAll(const wxString& path)
{
    // Binary mode keeps the carriage returns, which the search for ".Note\r\n{" depends on. A file
    // that cannot be opened gives an empty text, and the checks on it then fail.
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Equal bytes; otherwise where they part, with a few bytes around.
::testing::AssertionResult SameBytes(const std::vector<unsigned char>& expected,
                                     const std::vector<unsigned char>& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    size_t at = 0;
    // The loop also ends where the shorter record ends, so when one is the beginning of the other,
    // at is the shorter length.
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const auto around = [at](const std::vector<unsigned char>& bytes) {
        // The test against 16 prevents the unsigned subtraction from wrapping near the start. Both
        // dumps begin at the same offset and so can be compared column by column: with at = 100 in
        // 110 bytes, bytes 84 to 109 are shown.
        const size_t from = at > 16 ? at - 16 : 0;
        const size_t to = std::min(bytes.size(), at + 48);
        return testutil::Hex(std::vector<unsigned char>(bytes.begin() + from, bytes.begin() + to));
    };
    return ::testing::AssertionFailure() << expected.size() << " and " << actual.size() << " bytes, parting at "
                                         << at << ":\n  " << around(expected) << "\n  " << around(actual);
}

} // namespace

TEST(TextAndImagePublishGate, TheProjectOpensSavesAndCopiesItsObjectsUnchanged)
{
    // The presence of the variable decides, not its value: "0" switches the writing on as well.
    // The test then goes on as usual, so the new fixture is checked in the same run.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        // With wxPATH_MKDIR_FULL missing parent folders are made too, and a folder that already
        // exists counts as success.
        ASSERT_TRUE(wxFileName::Mkdir(FixtureFolder(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        CBriselDoc written;
        FillProject(written, FixtureFolder());
        wxString error;
        ASSERT_TRUE(written.SaveProject(FixtureFolder() + "/" + kProjectName, error)) << error;
    }
    testutil::CTempDir dir;
    CBriselDoc doc;
    wxString error;
    ASSERT_TRUE(OpenFixture(doc, dir.Path(), error)) << error;
    // The counts are asserted, not just expected, because the lines below index into these lists.
    ASSERT_EQ(doc.m_arrPageItems.size(), 2u);
    ASSERT_EQ(doc.m_arrPageItems[0]->m_Page.m_arrObjects.size(), 3u);
    ASSERT_EQ(doc.m_arrPageItems[1]->m_Page.m_arrObjects.size(), 5u);
    // Picture names are stored beside the project and read back absolute.
    CWebImage* photo = wxDynamicCast(doc.m_arrPageItems[1]->m_Page.m_arrObjects[0], CWebImage);
    // wxDynamicCast gives null for an object of another class, so this also fails when the object
    // order in the fixture has changed.
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->m_strFileName, dir.File("photo.jpg"));
    CWebText* welcome = wxDynamicCast(doc.m_arrPageItems[0]->m_Page.m_arrObjects[0], CWebText);
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->GetBuffer().GetText(),
              "Welcome to our pictures\nSee the gallery, read about us or keep a note.");

    // Saved under a second name in the same folder: the opened file stays for the comparison, and
    // the pictures lie beside both projects.
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    EXPECT_TRUE(SameBytes(testutil::FileBytes(dir.File(kProjectName)), testutil::FileBytes(dir.File("again.brs"))));

    // A copy of each object stores the same record as the object.
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            SCOPED_TRACE(object->m_strID.utf8_string());
            // The copy is held by the test alone and is deleted at the end of each round.
            std::unique_ptr<CBriselObject> copy(object->Clone(nullptr, nullptr));
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->GetClassInfo(), object->GetClassInfo());
            // What was published of the object is not part of the copy.
            copy->m_bAssetsModified = object->m_bAssetsModified;
            copy->m_bFilesModified = object->m_bFilesModified;
            // An expectation, not an assertion, so one differing object does not hide the others;
            // the trace above names it by its ID.
            EXPECT_TRUE(SameBytes(testutil::StoreRecord(*object), testutil::StoreRecord(*copy)));
        }
    }
}

TEST(TextAndImagePublishGate, PublishedPagesPassTheMarkupCheckerAndLoadCleanlyWithEveryObjectInPlace)
{
    testutil::CTempDir configFolder;
    // The guard is declared after its folder and is therefore destroyed before the folder is
    // removed.
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir dir;
    CBriselDoc doc;
    wxString error;
    ASSERT_TRUE(OpenFixture(doc, dir.Path(), error)) << error;

    testutil::CTempDir published;
    siteops::CFakeHandOff handOff;
    // The hand-off receives the folder of finished pages, and its contents are copied out during
    // PublishSite. The markup checker and the browser below work on this copy.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    const wxString site = published.Path();

    const CValidation validation = ValidateHtml(site, {"index.html", "gallery.html"});
    // A checker that could not run is told apart from pages with errors, and it fails the test
    // with its own message instead of passing unnoticed.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    // The IDs are gathered by page, so the browser loads each page once and measures all its
    // elements together. The map sorts gallery.html before index.html, which is why reports are
    // later fetched by name and not by position.
    std::map<wxString, std::vector<wxString>> ids;
    for (const SPlaced& placed : kPlaced)
        ids[placed.page].push_back(placed.id);
    std::vector<CPageRequest> requests;
    for (const auto& entry : ids)
        requests.push_back({entry.first, entry.second});
    const CBrowserCheck check = CheckInBrowser(site, requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    ASSERT_EQ(check.m_arrPages.size(), 2u);
    for (const CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(PageIsClean(report));
    for (const SPlaced& placed : kPlaced)
    {
        const CPageReport* report = check.Find(placed.page);
        ASSERT_NE(report, nullptr) << placed.page;
        EXPECT_TRUE(ElementIsAt(*report, placed.id, placed.left, placed.top, placed.width, placed.height))
            << placed.page;
    }
    // Counts the pictures already compared on each page; the old count is the next picture's index
    // in the report. For gallery.html photo.jpg gets 0 and logo.png gets 1, although they are the
    // second and third rows of the table.
    std::map<wxString, size_t> shown;
    for (const SPicture& picture : kPictures)
    {
        SCOPED_TRACE(picture.address);
        const CPageReport* report = check.Find(picture.page);
        ASSERT_NE(report, nullptr) << picture.page;
        const size_t index = shown[picture.page]++;
        ASSERT_LT(index, report->m_arrImages.size()) << picture.page;
        const CImageReport& image = report->m_arrImages[index];
        // Only the end is compared, because the address begins with the local server and its port.
        EXPECT_TRUE(image.m_strAddress.EndsWith(picture.address)) << image.m_strAddress;
        if (picture.width > 0)
        {
            EXPECT_EQ(image.m_nNaturalWidth, picture.width);
            EXPECT_EQ(image.m_nNaturalHeight, picture.height);
        }
    }
    // After the loop the counters hold 1 for index.html and 5 for gallery.html. Comparing them
    // with the reports catches extra pictures, which the loop alone would not notice.
    for (const auto& page : shown)
        EXPECT_EQ(check.Find(page.first)->m_arrImages.size(), page.second) << page.first;

    // The named style of the texts reaches the page.
    const wxString home = ReadAll(wxFileName(site, "index.html").GetFullPath());
    EXPECT_TRUE(home.Contains("class=\"Note\"")) << home;
    // The text must both use the class and find its rule in the same page; the line break before
    // the brace is part of what is matched.
    EXPECT_TRUE(home.Contains(".Note\r\n{")) << home;
}

TEST(TextAndImagePublishGate, APictureTheBrowserCannotShowMakesThePageUnclean)
{
    // The server answers both requests; only the browser can tell that the
    // second file is no picture.
    testutil::CTempDir site;
    // Width and height differ, so a report that swapped them would fail the size checks below.
    ASSERT_TRUE(Ramp(8, 4).SaveFile(site.File("good.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(testutil::WriteFileBytes(site.File("broken.png"), {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}));
    wxFFile page(site.File("index.html"), "wb");
    ASSERT_TRUE(page.IsOpened());
    page.Write(wxString("<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Pictures</title>\n"
                        "</head>\n<body>\n<img src=\"good.png\" alt=\"\">\n<img src=\"broken.png\" alt=\"\">\n</body>\n"
                        "</html>\n"));
    // Closing writes out what is still buffered, before the browser asks for the page.
    page.Close();

    const CBrowserCheck check = CheckInBrowser(site.Path(), {{"index.html", {}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->m_arrFailedRequests.empty());
    ASSERT_EQ(report->m_arrImages.size(), 2u);
    EXPECT_TRUE(report->m_arrImages[0].m_strAddress.EndsWith("/good.png"));
    EXPECT_EQ(report->m_arrImages[0].m_nNaturalWidth, 8);
    EXPECT_EQ(report->m_arrImages[0].m_nNaturalHeight, 4);
    // A browser gives a picture it cannot decode a natural width of 0. As no request failed, this
    // is the sign that sets the second picture apart.
    EXPECT_EQ(report->m_arrImages[1].m_nNaturalWidth, 0);
    const ::testing::AssertionResult clean = PageIsClean(*report);
    EXPECT_FALSE(clean);
    // The expected text stops after the colon because the port that follows is not fixed here.
    EXPECT_NE(std::string(clean.message()).find("picture not shown: http://127.0.0.1:"), std::string::npos)
        << clean.message();
}
