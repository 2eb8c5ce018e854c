// The photo album without windows: its defaults, its record read back and
// written again byte for byte with damaged numbers brought into range, the
// inline frame, the file set of its pages and rendered pictures (pictures
// kept inside their boxes, an empty album's first page, names of two albums
// of one folder), its texts escaped, and find and replace.
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "tests/objects/gallery/GalleryTestSite.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/mstream.h>

#include <algorithm>

using namespace gallerytest;

namespace
{
// Calls the object's writer directly and returns the raw bytes, so the tests can compare exact
// markup. Placeholders such as $LEFT$ are still in the text at this stage.
std::string Frame(CWebPhotoAlbum& album, bool bare = false)
{
    CPageBuffer out;
    album.WriteHTMLCode(out, bare);
    return std::string(out.Bytes().data(), out.Bytes().size());
}

// Without wxDIR_DIRS the search stays in the folder itself and does not enter images. File names
// are returned without their path.
std::vector<wxString> PagesBelow(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "*.html", wxDIR_FILES);
    std::vector<wxString> names;
    for (const wxString& file : files)
        names.push_back(wxFileName(file).GetFullName());
    // The order in which a folder lists its files is not fixed. Sorting is by text, so large10
    // comes before large2, and expected lists have to be sorted the same way.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(PhotoAlbum, NewAlbumHasItsDefaults)
{
    CWebPhotoAlbum album(wxRect(0, 0, 500, 400));
    // Three columns by three rows make nine pictures a page. Other tests rely on this when they
    // expect ten pictures to fill two index pages.
    EXPECT_EQ(album.m_Columns, 3);
    EXPECT_EQ(album.m_Rows, 3);
    EXPECT_EQ(album.m_ThumbnailWidth, 100);
    EXPECT_EQ(album.m_LargeImageWidth, 320);
    EXPECT_EQ(album.m_LargeImageHeight, 240);
    EXPECT_EQ(album.m_CellPadding, 10);
    EXPECT_EQ(album.m_CellSpacing, 2);
    EXPECT_EQ(album.m_NavigationType, 1);
    EXPECT_EQ(album.m_PrefixThumbnails, "small_");
    EXPECT_EQ(album.m_PrefixLargeImages, "large_");
    EXPECT_EQ(album.m_TitleFontSize, 14);
    EXPECT_TRUE(album.m_TitleBold);
    EXPECT_EQ(album.m_colFill, *wxWHITE);
    EXPECT_EQ(album.m_colBorder, wxColour(215, 215, 215));
    EXPECT_EQ(album.m_nBorderWidth, 1);
    EXPECT_EQ(album.GetName(), "PhotoAlbum");
    EXPECT_EQ(album.GetImageIndex(), 45);
    EXPECT_FALSE(album.UseDIV());
}

TEST(PhotoAlbum, RecordIsReadBackAndDamagedNumbersComeIntoRange)
{
    CWebPhotoAlbum album(wxRect(0, 0, 500, 400));
    // The title contains the character that separates the fields of an entry and the description a
    // line break. Both must survive the record unchanged.
    album.m_Images.Add(JoinImageEntry("/p/a.jpg", "A | b", "two\nlines"));
    album.m_Images.Add("http://example.com/b.jpg||");
    album.m_AlbumTitle = "Holidays";
    album.m_TitleItalic = true;
    album.m_ImageFormat = 1;
    album.m_NavigationType = 2;
    album.m_LinkColor = wxColour(1, 2, 3);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(album);
    CWebPhotoAlbum read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.m_Images, album.m_Images);
    EXPECT_EQ(read.m_AlbumTitle, "Holidays");
    EXPECT_FALSE(read.m_TitleSpareColor.IsOk()) << "the unset colours come back unset";
    // Comparing the bytes of a second record also covers the fields that are not checked one by
    // one above.
    EXPECT_EQ(testutil::StoreRecord(read), bytes);

    // Values below and above the range are stored and read back: 0 columns become 1, 5000 rows
    // become 10 and a width of -3 becomes 1.
    album.m_Columns = 0;
    album.m_Rows = 5000;
    album.m_ThumbnailWidth = -3;
    CWebPhotoAlbum clamped;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(album), clamped));
    EXPECT_EQ(clamped.m_Columns, 1);
    EXPECT_EQ(clamped.m_Rows, 10);
    EXPECT_EQ(clamped.m_ThumbnailWidth, 1);

    // Clone hands over a new object, which the unique_ptr deletes. The album still holds the
    // out-of-range numbers here, and the clone's record must match the album's all the same.
    std::unique_ptr<CBriselObject> copy(album.Clone(nullptr, nullptr));
    auto* cloned = wxDynamicCast(copy.get(), CWebPhotoAlbum);
    ASSERT_TRUE(cloned);
    EXPECT_EQ(testutil::StoreRecord(*cloned), testutil::StoreRecord(album));
}

TEST(PhotoAlbum, FrameShowsTheFirstIndexPageInTheObjectsBox)
{
    CBriselDoc doc;
    CBriselPageItem* item = AddPage(doc, nullptr, "index", 1);
    auto* album = new CWebPhotoAlbum(wxRect(10, 20, 300, 200));
    doc.Add(item, album);
    // AddPage sets type 3. Type 1 is written with a frameborder attribute, while type 3, tried at
    // the end, puts the border into the style.
    item->m_Page.m_nDocType = 1;
    // The border of 1 pixel lies outside the CSS width, so the 300 x 200 box is written as 298 x
    // 198 to take up the same room.
    EXPECT_EQ(Frame(*album), "<iframe name=\"PhotoAlbum1\" id=\"PhotoAlbum1\" style=\"position:absolute;left:$LEFT$px;"
                             "top:$TOP$px;width:298px;height:198px;z-index:$Z_INDEX$;border:1px #D7D7D7 solid;\" "
                             "src=\"./PhotoAlbum11.html\" frameborder=\"0\"></iframe>");
    // The size stays at 298 x 198 although no border is drawn, because the border width itself is
    // still 1. The transparent fill adds the allowtransparency attribute.
    album->m_bVisible = false;
    album->m_ShowFrameBorder = false;
    album->m_nFillType = FillTransparent;
    album->m_strBeforeTag = "<!--b-->";
    EXPECT_EQ(Frame(*album), "<!--b--><iframe name=\"PhotoAlbum1\" id=\"PhotoAlbum1\" style=\"position:absolute;"
                             "left:$LEFT$px;top:$TOP$px;width:298px;height:198px;visibility:hidden;z-index:$Z_INDEX$;\" "
                             "src=\"./PhotoAlbum11.html\" frameborder=\"0\" allowtransparency></iframe>");
    // The text before the tag is still set on the album, so its absence shows that the bare form
    // leaves it out.
    EXPECT_EQ(Frame(*album, true).find("<!--b-->"), std::string::npos);
    item->m_Page.m_nDocType = 3;
    // The title attribute appears once the album has a title, and its quotes must be escaped so
    // that they do not end the attribute.
    album->m_AlbumTitle = "A \"title\"";
    EXPECT_NE(Frame(*album).find("border:0;\" src=\"./PhotoAlbum11.html\" title=\"A &quot;title&quot;\"></iframe>"),
              std::string::npos)
        << Frame(*album);
}

TEST(PhotoAlbum, PagesAndPicturesAreWrittenBesideThePage)
{
    CGalleryResources resources;
    testutil::CTempDir project, out;
    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    CBriselPageItem* item = AddPage(doc, nullptr, "index", 1);
    CBriselPageItem* second = AddPage(doc, nullptr, "second", 2);
    // The three shapes try different limits: wide is held by the width, tall by the height, and
    // odd fits the large box by width but not by height.
    const wxString wide = WritePicture(project.File("wide.png"), 400, 200);
    const wxString tall = WritePicture(project.File("tall.jpg"), 200, 400);
    const wxString odd = WritePicture(project.File("odd.png"), 360, 300);
    auto* album = new CWebPhotoAlbum(wxRect(10, 20, 600, 500));
    doc.Add(item, album);
    // The first picture is wide, the second tall and the other eight are the same odd file. Titles
    // count from 0, so the tenth picture is titled 9, in tags that must come out escaped.
    for (int i = 0; i < 10; ++i)
        album->m_Images.Add(JoinImageEntry(i == 0 ? wide : i == 1 ? tall : odd, wxString::Format("<b>%d</b>", i),
                                           "a\r\nb"));
    wxString folder = out.Path();
    ASSERT_TRUE(album->CopyObjectSpecificFiles(folder, false)) << album->GetPublishError();
    std::vector<wxString> expected = {"PhotoAlbum11.html", "PhotoAlbum12.html"};
    for (int i = 1; i <= 10; ++i)
        expected.push_back(wxString::Format("PhotoAlbum1_large%d.html", i));
    // Sorted as PagesBelow sorts, since the list was built in number order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(PagesBelow(folder), expected);
    // The longer side is brought to 100: 400 x 200 gives 100 x 50 and 200 x 400 gives 50 x 100.
    // The second file was a JPEG, so the rendered picture does not keep its source's extension.
    EXPECT_EQ(PictureSize(out.File("images/small_wide.png")), wxSize(100, 50));
    EXPECT_EQ(PictureSize(out.File("images/small_tall.png")), wxSize(50, 100));
    // Kept inside the 320 x 240 box: 288 x 240, not 320 x 266.
    EXPECT_EQ(PictureSize(out.File("images/large_odd.png")), wxSize(288, 240));
    const std::string index2 = ReadText(out.File("PhotoAlbum12.html"));
    // The second page holds one picture, so its table is one column wide and the menu spans 1, not
    // 3. The current page's number is plain text, the other one a link.
    EXPECT_NE(index2.find("<td colspan=\"1\"><div class=\"menu\">Page:<a href=\"PhotoAlbum11.html\">[1]</a>[2]</div>"),
              std::string::npos)
        << index2;
    EXPECT_NE(index2.find("title=\"&lt;b&gt;9&lt;/b&gt;\""), std::string::npos) << "texts are escaped";
    const std::string large = ReadText(out.File("PhotoAlbum1_large10.html"));
    // The tenth picture has index 9, and 9 / 9 = 1 is the second index page, so its link leads
    // back there and not to the first page.
    EXPECT_NE(large.find("<a href=\"./PhotoAlbum12.html\" title=\"Index\">Index</a>"), std::string::npos) << large;
    EXPECT_NE(large.find("<p class=\"description\">a<br>b</p>"), std::string::npos);
    // At the end of the album the row of thumbnails is filled up with empty cells instead of being
    // cut short.
    EXPECT_NE(large.find("<td class=\"thumbnail\"></td>\r\n<td class=\"thumbnail\"></td>\r\n</tr>"), std::string::npos);

    // An album of the same ID on another page of the folder gets pages of its own.
    auto* other = new CWebPhotoAlbum(wxRect(10, 20, 300, 300));
    doc.Add(second, other);
    // Set after the object was added, so that both albums really carry the same ID.
    other->m_strID = album->m_strID;
    // The suffix _2 belongs to the prefix. With page number 1 behind it the first page becomes
    // PhotoAlbum1_21.html, which cannot meet a page of the first album.
    EXPECT_EQ(other->GetPagePrefix(), "PhotoAlbum1_2");
    ASSERT_TRUE(other->CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(wxFileExists(out.File("PhotoAlbum1_21.html"))) << "an empty album still has its first page";
    EXPECT_EQ(ReadText(out.File("PhotoAlbum12.html")), index2) << "the first album's pages stay";
    // Prefixes that are no plain names, or equal, give the defaults.
    other->m_PrefixThumbnails = "../x";
    // A prefix is put in front of a file name, so a path such as ../x would lead out of the images
    // folder.
    EXPECT_EQ(other->GetThumbnailPrefix(), "small_");
    other->m_PrefixThumbnails = other->m_PrefixLargeImages = "same";
    // With equal prefixes the thumbnail and the large picture of one file would get the same name,
    // and one would overwrite the other.
    EXPECT_EQ(other->GetLargePrefix(), "large_");
    // A picture that is gone is named in the publish result.
    other->m_Images.Add(JoinImageEntry(project.File("gone.png"), "", ""));
    // The failure is reported through the return value, and GetPublishError then tells which file
    // was the cause.
    EXPECT_FALSE(other->CopyObjectSpecificFiles(folder, false));
    EXPECT_NE(other->GetPublishError().Find("gone.png"), wxNOT_FOUND);
}

TEST(PhotoAlbum, ReplaceChangesTheAlbumsTextsButNotPageOrIndexOrTitles)
{
    CWebPhotoAlbum album(wxRect(0, 0, 100, 100));
    album.m_Images.Add("/p/a.jpg|Next to me|");
    wxString find = "Next", replace = "Then";
    album.ReplaceText(find, replace, true, false);
    EXPECT_EQ(album.m_LabelNext, "Then");
    // The word is also replaced inside a longer label, so one call changes both Next and Next
    // Image.
    EXPECT_EQ(album.m_LabelNextImage, "Then Image");
    EXPECT_EQ(album.m_Images[0], "/p/a.jpg|Next to me|");
    wxString page = "Page", other = "Leaf";
    album.ReplaceText(page, other, true, false);
    EXPECT_EQ(album.m_LabelPage, "Page:");
    wxString file = "/q/b.jpg";
    album.SetAssetFileName(0, file);
    // Only the first field of the entry is exchanged; the title and the empty description stay as
    // they were.
    EXPECT_EQ(album.m_Images[0], "/q/b.jpg|Next to me|");
    EXPECT_TRUE(album.m_bAssetsModified);
}

// Index pages of albums of several sizes and column counts, among them pages
// whose last row is short: every row of a page is as wide as its first, so
// that the Nu checker finds nothing to say about their tables.
TEST(PhotoAlbum, EveryRowOfAnIndexPageIsAsWideAsItsFirst)
{
    CGalleryResources resources;
    testutil::CTempDir project, out;
    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    CBriselPageItem* item = AddPage(doc, nullptr, "index", 1);
    const wxString picture = WritePicture(project.File("wide.png"), 400, 200);
    // The cases cover rows shorter than the column count (1 and 2 of 3), a short second row (4 and
    // 5 of 3 columns), short last pages (10 as 9 + 1, 7 as 4 + 3) and a page that is exactly full
    // (9).
    const struct
    {
        int pictures;
        int columns;
        int rows;
    } cases[] = {{1, 3, 3}, {2, 3, 3}, {4, 3, 3}, {5, 3, 2}, {10, 3, 3}, {7, 4, 1}, {9, 3, 3}};
    wxString folder = out.Path();
    std::vector<wxString> pages;
    int n = 0;
    for (const auto& c : cases)
    {
        auto* album = new CWebPhotoAlbum(wxRect(10, 20, 600, 500));
        doc.Add(item, album);
        // The albums share one folder, so each gets an ID of its own and with it its own page
        // names.
        album->m_strID = wxString::Format("Album%d", ++n);
        album->m_Columns = c.columns;
        album->m_Rows = c.rows;
        for (int i = 0; i < c.pictures; ++i)
            album->m_Images.Add(JoinImageEntry(picture, wxString::Format("Picture %d", i + 1), ""));
        ASSERT_TRUE(album->CopyObjectSpecificFiles(folder, false)) << album->GetPublishError();
        const int perPage = c.columns * c.rows;
        // Runs once for each page that has pictures: 10 pictures at 9 a page give pages 0 and 1,
        // while exactly 9 give page 0 alone. File names count from 1.
        for (int page = 0; page * perPage < c.pictures; ++page)
        {
            const wxString name = album->GetPagePrefix() + wxString::Format("%d.html", page + 1);
            ASSERT_TRUE(wxFileExists(out.File(name))) << name;
            pages.push_back(name);
            // Each row holds as many cells as the page's first row.
            const std::string html = ReadText(out.File(name));
            // The first row is full unless fewer pictures remain. For 7 pictures in 4 columns and
            // 1 row, the second page has min(4, 7 - 4) = 3.
            const int first = std::min(c.columns, c.pictures - page * perPage);
            size_t at = html.find("<table>");
            int rows = 0;
            // Rows are found by the exact indentation in front of the tag, starting at the table.
            for (size_t row = html.find("   <tr>", at); row != std::string::npos; row = html.find("   <tr>", row + 1))
            {
                const size_t end = html.find("</tr>", row);
                const std::string cells = html.substr(row, end - row);
                // The menu row is one cell that spans the table. It must span as many columns as
                // the first row has cells, and it is not counted as a picture row.
                if (cells.find("colspan") != std::string::npos)
                {
                    EXPECT_NE(cells.find(wxString::Format("colspan=\"%d\"", first).utf8_string()), std::string::npos)
                        << name << cells;
                    continue;
                }
                int count = 0;
                for (size_t cell = cells.find("<td"); cell != std::string::npos; cell = cells.find("<td", cell + 1))
                    ++count;
                EXPECT_EQ(count, first) << name << " row " << rows << ":\n" << cells;
                ++rows;
            }
            // If the indentation of the markup changed, the loop above would find no row and check
            // nothing. This makes such a case fail.
            EXPECT_GT(rows, 0) << name;
        }
    }
    // Hands over the names collected above, so the index pages are what is checked and the pages
    // of the large pictures are not listed.
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages, true);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    // Messages that do not mention a table are passed over, as this test is about row widths
    // alone.
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        EXPECT_EQ(message.m_strText.Find("table"), wxNOT_FOUND)
            << message.m_strFile << ":" << message.m_nLine << ": " << message.m_strText;
}
