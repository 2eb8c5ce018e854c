// The photo gallery without windows: its defaults and entries, its record
// read and written again byte for byte (paths relative to the project,
// older versions, damaged records), the thumbnail sizes and the layout of
// the published table, the rules and the markup of each presentation and
// target, the lightbox styles (fixture styles), and the files a publish
// writes: pictures, thumbnails, framed thumbnails, style folders, and the
// names shared by the pages of one folder.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/LightboxStyle.h"
#include "core/PageBuffer.h"
#include "objects/TextMeasurer.h"
#include "objects/gallery/ImageEntry.h"
#include "objects/gallery/WebPhotoAlbum.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/gallery/GalleryTestSite.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdlib>

using namespace gallerytest;

namespace
{
// Captions measured with fixed metrics: 15 pixels high.
class CFixedMetrics
{
public:
    // While an object of this class lives, text is 7 pixels wide for each character and 15 high,
    // whatever the font. The expected layouts then do not depend on the fonts of the machine. It
    // has to be created before the first layout call of a test.
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) { return wxSize(7 * static_cast<int>(text.length()), 15); });
    }
    ~CFixedMetrics() { SetTextMeasurer(TextMeasurer()); }
};

// The page code of the gallery as one string. It is built from pointer and length, so the buffer
// needs no closing zero.
std::string Html(CWebPhotoGallery& gallery, bool bare = false)
{
    CPageBuffer out;
    gallery.WriteHTMLCode(out, bare);
    return std::string(out.Bytes().data(), out.Bytes().size());
}

// The paths of the files under folder, relative to it and sorted, because the order in which a
// directory is listed is not fixed. A folder that does not exist gives an empty list, and folder
// must have no slash at its end, since one character more than its length is cut off.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString files;
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<wxString> relative;
    for (const wxString& file : files)
        relative.push_back(file.Mid(folder.length() + 1));
    std::sort(relative.begin(), relative.end());
    return relative;
}

// Reads a record as a project of version of doc's folder reads it.
bool LoadInto(CWebPhotoGallery& gallery, const std::vector<unsigned char>& bytes, CBriselDoc& doc, int version)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    // The version and the document have to be in place before Serialize: the version decides which
    // items are read, and the project path of the document completes the relative picture paths.
    // The document keeps the given version afterwards.
    doc.m_nFileVersion = version;
    ar.SetUserData(&doc);
    gallery.m_pDoc = &doc;
    gallery.Serialize(ar);
    return ar.IsOk();
}

// A document with one page whose project file lies in a temporary folder. The file site.brs is not
// written, because the path alone decides what is relative to the project.
struct CProject
{
    CProject()
    {
        doc.m_strProjectPath = project.File("site.brs");
        item = AddPage(doc, nullptr, "index", 1);
    }
    // Declared before doc, so it is destroyed after it: the folder outlives the document that
    // names it.
    testutil::CTempDir project;
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};
} // namespace

// ---- Model and record ------------------------------------------------------------

TEST(PhotoGallery, NewGalleryHasItsDefaultsAndTakesChosenFilesAndThePageFont)
{
    CWebPhotoGallery gallery(wxRect(10, 10, 300, 200));
    EXPECT_EQ(gallery.m_Columns, 3);
    EXPECT_EQ(gallery.m_CellSpacing, 3);
    EXPECT_EQ(gallery.m_CellPadding, 0);
    EXPECT_EQ(gallery.m_ThumbnailWidth, -1);
    EXPECT_EQ(gallery.m_HorizontalAlign, 1);
    EXPECT_EQ(gallery.m_nVerticalAlign, 0);
    EXPECT_EQ(gallery.m_nBorderStyle, 3);
    EXPECT_EQ(gallery.m_StyleName, "(Default)");
    EXPECT_EQ(gallery.m_LightboxStyle, "fancybox");
    EXPECT_EQ(gallery.m_ThumbnailPrefix, "tn_");
    EXPECT_TRUE(gallery.m_bHideOpacityRow);
    // An added file takes its name without the extension as its title: photo.jpg becomes the entry
    // "/pictures/photo.jpg|photo".
    gallery.AddImage("/pictures/photo.jpg");
    gallery.AddImage("/pictures/beach.png");
    // Initialize brings in the font of the page. The entries added before it must survive the
    // call.
    gallery.Initialize("Verdana", 12);
    ASSERT_EQ(gallery.m_Images.size(), 2u);
    EXPECT_EQ(gallery.m_Images[0], "/pictures/photo.jpg|photo");
    EXPECT_EQ(gallery.m_Images[1], "/pictures/beach.png|beach");
    EXPECT_EQ(gallery.m_strFontFamily, "Verdana");
    EXPECT_EQ(gallery.m_nFontSize, 12);
}

TEST(PhotoGallery, EntriesKeepBarsBackslashesAndOlderPathsAsWritten)
{
    // In an entry a bar parts the fields, a backslash before a bar or before another backslash is
    // an escape, and any other backslash stands for itself, which keeps older paths such as
    // sub\a.jpg whole. "a.jpg|one \| two|three" thus has three fields, the second being "one |
    // two". A field that is not there reads as empty.
    const struct
    {
        const char* entry;
        const char* file;
        const char* title;
        const char* description;
    } cases[] = {
        {"a.jpg|Sea", "a.jpg", "Sea", ""},
        {"a.jpg", "a.jpg", "", ""},
        {"sub\\a.jpg|T", "sub\\a.jpg", "T", ""},
        {"a.jpg|one \\| two|three", "a.jpg", "one | two", "three"},
        {"a.jpg|ends\\\\|d", "a.jpg", "ends\\", "d"},
        {"a.jpg||", "a.jpg", "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ImageEntryField(c.entry, 0), c.file) << c.entry;
        EXPECT_EQ(ImageEntryField(c.entry, 1), c.title) << c.entry;
        EXPECT_EQ(ImageEntryField(c.entry, 2), c.description) << c.entry;
    }
    // Every field comes back from its joined entry, whatever it holds.
    const wxString hard[] = {"a|b", "c\\", "\\|", "</script>\"'", "", "x\\y"};
    // Six texts as title and as description give 36 pairs. The hard ones are those that end in a
    // backslash, which must not swallow the separator after them, and the backslash followed by a
    // bar, where both characters need an escape.
    for (const wxString& title : hard)
        for (const wxString& description : hard)
        {
            const wxString entry = JoinImageEntry("/p/a.jpg", title, description);
            EXPECT_EQ(ImageEntryField(entry, 1), title) << entry;
            EXPECT_EQ(ImageEntryField(entry, 2), description) << entry;
        }
    // An empty entry has no fields at all, not one empty field.
    EXPECT_TRUE(SplitImageEntry("").empty());
}

TEST(PhotoGallery, RecordIsReadBackAndWrittenAgainByteForByte)
{
    CProject site;
    wxFileName::Mkdir(site.project.File("pictures"), 0755);
    // The picture is not written to disk, since storing and reading a record deals with the path
    // and not with the contents.
    const wxString picture = site.project.File("pictures/sea.jpg");
    CWebPhotoGallery* gallery = AddGallery(site.doc, site.item, wxRect(5, 6, 320, 240), {picture});
    // The second entry is an address, which is stored as it is, and its title holds a bar that has
    // to survive both directions.
    gallery->m_Images.Add(JoinImageEntry("https://example.com/a.jpg", "remote | one"));
    // The settings get values that differ from what a new gallery has, such as 4 columns for 3 and
    // spacing 7 for 3. An item left out or read in the wrong order then shows in the comparisons.
    gallery->m_Columns = 4;
    gallery->m_MaintainAspectRatio = false;
    gallery->m_IncludeTitle = true;
    gallery->m_TextColor = wxColour(1, 2, 3);
    gallery->m_strFontFamily = "Liberation Sans";
    gallery->m_FontBold = gallery->m_FontItalic = gallery->m_FontUnderline = true;
    gallery->m_TextAlign = 2;
    gallery->m_nFontSize = 14;
    gallery->m_CellPadding = 4;
    gallery->m_CellSpacing = 7;
    gallery->m_HorizontalAlign = 0;
    gallery->m_Target = CWebPhotoGallery::TargetLightbox;
    gallery->m_GenerateThumbnails = true;
    gallery->m_ThumbnailPrefix = "small_";
    gallery->m_TargetName = "frame1";
    gallery->m_ThumbnailWidth = 120;
    gallery->m_ThumbnailHeight = 90;
    gallery->m_StyleName = "(Polaroid)";
    gallery->m_ImageBorderColor = wxColour(9, 8, 7);
    gallery->m_ImageBorderWidth = 6;
    gallery->m_LightboxStyle = "cycle";
    gallery->m_RotatePolaroids = gallery->m_VariablePolaroidSizes = true;
    gallery->m_PolaroidScales = "1.0, 2.0";
    gallery->m_PolaroidRotations = "3, -3";
    gallery->m_LightboxSettings = "a: 1,\nb: 2";
    const std::vector<unsigned char> bytes = testutil::StoreRecordFor(*gallery, site.doc);

    // Starts without any of the settings above, so what it holds after loading can come from the
    // record alone.
    CWebPhotoGallery copy;
    ASSERT_TRUE(LoadInto(copy, bytes, site.doc, CBriselDoc::CurrentFileVersion));
    EXPECT_EQ(copy.m_Images, gallery->m_Images);
    // The path is stored relative to the project: a project moved elsewhere
    // finds the picture in its own folder.
    CProject moved;
    CWebPhotoGallery elsewhere;
    ASSERT_TRUE(LoadInto(elsewhere, bytes, moved.doc, CBriselDoc::CurrentFileVersion));
    EXPECT_EQ(ImageEntryField(elsewhere.m_Images[0], 0), moved.project.File("pictures/sea.jpg"));
    EXPECT_EQ(copy.m_LightboxSettings, gallery->m_LightboxSettings);
    EXPECT_EQ(copy.m_StyleName, "(Polaroid)");
    EXPECT_EQ(copy.m_ThumbnailWidth, 120);
    // Storing the copy again and comparing the bytes covers the settings that are not compared one
    // by one.
    EXPECT_EQ(testutil::StoreRecordFor(copy, site.doc), bytes);

    // The copy keeps the settings and the identity.
    std::unique_ptr<CBriselObject> clone(gallery->Clone(nullptr, nullptr));
    auto* cloned = wxDynamicCast(clone.get(), CWebPhotoGallery);
    ASSERT_TRUE(cloned);
    // A clone keeps the id of its original, which is also part of the stored bytes compared below.
    EXPECT_EQ(cloned->m_strID, gallery->m_strID);
    // The clone needs the document before it is stored, so that its picture paths are made
    // relative to the same project folder as those of the original.
    cloned->m_pDoc = &site.doc;
    EXPECT_EQ(testutil::StoreRecordFor(*cloned, site.doc), bytes);
}

TEST(PhotoGallery, OlderRecordsReadTheirPathsStyleAndFontAsTheyMeant)
{
    CProject site;
    CWebPhotoGallery gallery;
    gallery.m_pDoc = &site.doc;
    // Older projects stored paths with backslashes and relative to the project. After reading, the
    // first entry must be a full path with slashes and the second, an address, must be unchanged.
    gallery.m_Images.Add("sub\\a.jpg|T");
    gallery.m_Images.Add("http://example.com/b.jpg|U");
    // The older spelling has no parentheses. It must be read as "(Default)", since the name
    // decides the presentation.
    gallery.m_StyleName = "Default";
    gallery.m_nFontSize = 4;
    // These two are set here but not put into the stream below, so the gallery that reads it must
    // end up without them.
    gallery.m_RotatePolaroids = true;
    gallery.m_LightboxSettings = "x";
    // Written as a project of version 189 wrote it: the base of that
    // version, the gallery's items 1 to 30, no polaroid switches and no
    // lightbox settings; the entries as given.
    const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
        // The order and the C++ type of each value make up the record: a plain 0 is written as an
        // int, false as a bool. Changing a literal to another type would shift what follows it,
        // and the record would no longer be one of version 189.
        archivetest::WriteBaseAsVersion(ar, gallery, 189);
        wxString empty;
        ar << gallery.m_Columns << gallery.m_MaintainAspectRatio << gallery.m_IncludeTitle;
        SerializeColor(ar, gallery.m_TextColor);
        ar << gallery.m_strFontFamily << false << false << false << 1 << gallery.m_nFontSize << 0 << 3 << 1;
        SerializeStringArray(ar, gallery.m_Images);
        ar << empty << empty << 0 << 0 << false << wxString("tn_") << empty << -1 << -1 << gallery.m_StyleName;
        SerializeColor(ar, gallery.m_ImageBorderColor);
        ar << 0 << 3 << true;
        wxArrayString none;
        SerializeStringArray(ar, none);
        // The last item of this version. A reader that asked for the later items would run past
        // the end, and the stream would no longer be in order.
        ar << wxString("fancybox");
    });
    CWebPhotoGallery read;
    ASSERT_TRUE(LoadInto(read, bytes, site.doc, 189));
    ASSERT_EQ(read.m_Images.size(), 2u);
    EXPECT_EQ(ImageEntryField(read.m_Images[0], 0), site.project.File("sub/a.jpg"));
    EXPECT_EQ(ImageEntryField(read.m_Images[0], 1), "T");
    EXPECT_EQ(read.m_Images[1], "http://example.com/b.jpg|U") << "an address is no path";
    EXPECT_EQ(read.m_StyleName, "(Default)");
    // The stored 4 has to come back as a font size of 12.
    EXPECT_EQ(read.m_nFontSize, 12);
    EXPECT_FALSE(read.m_RotatePolaroids) << "version 189 holds no polaroid switches";
    EXPECT_TRUE(read.m_LightboxSettings.empty());
}

TEST(PhotoGallery, DamagedRecordsStopReadingAndCrashNothing)
{
    CWebPhotoGallery gallery(wxRect(0, 0, 200, 100));
    // A long list must not be mistaken for damage: 10000 entries have to come back in full.
    for (int i = 0; i < 10000; ++i)
        gallery.m_Images.Add(wxString::Format("/p/%d.jpg|%d", i, i));
    // The stored prefix climbs out of the folder. GetThumbnailPrefix answers with "tn_" instead,
    // because the prefix becomes the start of a file name in the published site.
    gallery.m_ThumbnailPrefix = "../../x";
    const std::vector<unsigned char> bytes = testutil::StoreRecord(gallery);
    CWebPhotoGallery big;
    ASSERT_TRUE(testutil::LoadRecord(bytes, big));
    EXPECT_EQ(big.m_Images.size(), 10000u);
    EXPECT_EQ(big.GetThumbnailPrefix(), "tn_") << "a prefix is never a path";

    CWebPhotoGallery small(wxRect(0, 0, 200, 100));
    small.AddImage("/p/a.jpg");
    small.m_ThumbnailWidth = 0;
    small.m_ThumbnailHeight = 0;
    const std::vector<unsigned char> whole = testutil::StoreRecord(small);
    CWebPhotoGallery zero;
    ASSERT_TRUE(testutil::LoadRecord(whole, zero));
    EXPECT_EQ(zero.m_ThumbnailWidth, -1) << "a thumbnail side of 0 is Variable";
    // The record is cut at steps of 7 bytes, from just behind the archive header up to its end, so
    // the cuts fall between items as well as inside them. Each shortened record must be reported
    // as a failure and not leave a half-read gallery that passes for a good one.
    for (size_t cut = testutil::kArchiveHeaderBytes; cut < whole.size(); cut += 7)
    {
        CWebPhotoGallery damaged;
        const std::vector<unsigned char> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(testutil::LoadRecord(part, damaged)) << cut;
    }
}

TEST(PhotoGallery, ThumbnailSizeTextsGiveTheirSidesOrVariable)
{
    // Both sides must be numbers above 0 for a fixed size, so "120x" gives Variable for width and
    // height alike. The x may be a capital, and blanks before a number do no harm.
    const struct
    {
        const char* text;
        int width, height;
    } cases[] = {{"Variable", -1, -1}, {"160x160", 160, 160}, {"200X150", 200, 150}, {"abc", -1, -1},
                 {"0x0", -1, -1},      {"120x", -1, -1},     {"x", -1, -1},        {" 90x 60", 90, 60}};
    for (const auto& c : cases)
    {
        // Start values that no case expects: a parser that left an output alone on a bad text
        // would leave the 5 behind.
        int w = 5, h = 5;
        CWebPhotoGallery::ParseThumbnailSize(c.text, w, h);
        EXPECT_EQ(w, c.width) << c.text;
        EXPECT_EQ(h, c.height) << c.text;
    }
}

TEST(PhotoGallery, AssetsReplaceAndResourcesConcernTheFilesAndTitles)
{
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    gallery.m_Images.Add("/p/a.jpg|Next to the Sea");
    gallery.m_Images.Add("/p/next.jpg|a title");
    EXPECT_EQ(gallery.GetAssetCount(), 2);
    // The assets of a gallery are the file fields of its entries, in the order of the entries.
    EXPECT_EQ(gallery.GetAssetFileName(1), "/p/next.jpg");
    wxString find = "Next", replace = "Near";
    gallery.ReplaceText(find, replace, true, false);
    EXPECT_EQ(gallery.m_Images[0], "/p/a.jpg|Near to the Sea");
    EXPECT_EQ(gallery.m_Images[1], "/p/next.jpg|a title") << "file names are never searched";
    wxString file = "/q/b.jpg";
    // Replaces the first field alone. The title edited just before stays, and the gallery is
    // marked so that a publish of changes takes the new file.
    gallery.SetAssetFileName(0, file);
    EXPECT_EQ(gallery.m_Images[0], "/q/b.jpg|Near to the Sea");
    EXPECT_TRUE(gallery.m_bAssetsModified);
    wxArrayString files;
    gallery.IncludeResource(files);
    EXPECT_TRUE(files.empty());
    gallery.m_Target = CWebPhotoGallery::TargetLightbox;
    // The script is already in the list when the lightbox gallery is asked, and the size of 1
    // shows that it is not entered a second time.
    files.Add("jquery-1.11.2.min.js");
    gallery.IncludeResource(files);
    EXPECT_EQ(files.size(), 1u);
    EXPECT_EQ(gallery.GetName(), "PhotoGallery");
    EXPECT_EQ(gallery.GetImageIndex(), 34);
    EXPECT_TRUE(gallery.GetTheme().empty());
}

// ---- Layout --------------------------------------------------------------------------

TEST(PhotoGallery, ImageSpaceOfACellFollowsThePresentation)
{
    CFixedMetrics metrics;
    CGalleryResources resources;
    testutil::CTempDir dir;
    const wxString wide = WritePicture(dir.File("wide.png"), 400, 300);
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    // Four pictures in the default three columns need two rows. The spacing of 3 counts once more
    // than there are columns or rows, so it takes 4 x 3 = 12 across and 3 x 3 = 9 down.
    for (int i = 0; i < 4; ++i)
        gallery.AddImage(wide);
    gallery.m_MaintainAspectRatio = false;
    // (300 - 12) / 3 = 96 wide and (200 - 9) / 2 = 95.5 high, cut to 95.
    EXPECT_EQ(gallery.GetImageSpace(0, 300, 200), wxSize(96, 95));
    gallery.m_MaintainAspectRatio = true;
    // The 400 x 300 picture is as wide as the cell, and its height follows: 96 x 300 / 400 = 72.
    EXPECT_EQ(gallery.GetImageSpace(0, 300, 200), wxSize(96, 72));
    gallery.m_MaintainAspectRatio = false;
    gallery.m_StyleName = "(Polaroid)";
    gallery.m_ImageBorderWidth = 5;
    gallery.m_IncludeTitle = true;
    gallery.m_nFontSize = 10;
    // The card's border of 5 on both sides leaves 96 - 10 = 86 across. The height gives up room
    // for the border too, and for the caption, which lies inside the card.
    EXPECT_EQ(gallery.GetImageSpace(0, 300, 200), wxSize(86, 67));
    gallery.m_StyleName = "(Default)";
    // Back to plain cells while the titles stay on. The captions now form rows of their own: two
    // of 15 pixels and 9 of spacing leave (200 - 30 - 9) / 2 = 80 for each row of pictures.
    gallery.m_ImageBorderWidth = 0;
    // Captions under the rows take their measured height in every row.
    EXPECT_EQ(gallery.GetImageSpace(0, 300, 200), wxSize(96, (200 - 2 * 15 - 9) / 2));
    gallery.m_IncludeTitle = false;
    gallery.m_StyleName = "frame10";
    EXPECT_EQ(gallery.GetImageSpace(0, 300, 200), wxSize(96, 95)) << "the frame is inside the space";
    // No columns must not lead to a division by zero: the space is empty and the size rules are
    // too.
    gallery.m_Columns = 0;
    EXPECT_EQ(gallery.GetImageSpace(0, 300, 200), wxSize(0, 0));
    EXPECT_TRUE(gallery.GetBreakPointCSS(300, 200, 0, 0).empty());
}

TEST(PhotoGallery, MovingKeepsTheRoomTheTableNeeds)
{
    CFixedMetrics metrics;
    CProject site;
    testutil::CTempDir dir;
    const wxString wide = WritePicture(dir.File("wide.png"), 200, 100);
    // Five pictures fill one row of three and start a second one, so the smallest table has to be
    // worked out for two rows.
    CWebPhotoGallery* gallery = AddGallery(site.doc, site.item, wxRect(10, 10, 400, 300), {wide, wide, wide, wide, wide});
    gallery->m_CellPadding = 2;
    gallery->m_ImageBorderWidth = 4;
    // Three columns, two rows: 3 x (8 + 4) + 4 x 3 wide, 2 x (8 + 4) + 3 x 3 high.
    EXPECT_EQ(gallery->GetConstrainedRect(wxRect(20, 30, 5, 5)), wxRect(20, 30, 48, 33));
    // A rectangle larger than the table needs is taken as given. The smaller one above grows from
    // 5 x 5 to 48 x 33.
    EXPECT_EQ(gallery->GetConstrainedRect(wxRect(20, 30, 500, 400)), wxRect(20, 30, 500, 400));
    // With a fixed thumbnail size the height of a row depends on the pictures, so their sizes have
    // to be loaded first.
    gallery->LoadImages();
    // A 200 x 100 picture fitted into 100 x 100 is 100 x 50. The table therefore needs 3 x 112 +
    // 12 = 348 across and 9 + 24 + 100 = 133 down, whatever size is asked for.
    gallery->m_ThumbnailWidth = 100;
    gallery->m_ThumbnailHeight = 100;
    // A fixed size keeps only the corner: each row holds pictures 50 high.
    EXPECT_EQ(gallery->GetConstrainedRect(wxRect(50, 60, 900, 900)), wxRect(50, 60, 3 * (8 + 4 + 100) + 4 * 3, 3 * 3 + 2 * (8 + 4) + 2 * 50));
}

TEST(PhotoGallery, CanvasShowsThePlaceholderOrTheFramedPictures)
{
    CGalleryResources resources;
    testutil::CTempDir dir;
    CWebPhotoGallery empty(wxRect(0, 0, 120, 60));
    const wxImage blank = testutil::RenderOnWhite(120, 60, [&](wxDC& dc) { empty.Draw(&dc); });
    // The grey outline, the white inside.
    EXPECT_LT(blank.GetRed(0, 30), 215);
    // Equal red and blue together with a red below 215 make the outline a grey darker than the
    // background.
    EXPECT_EQ(blank.GetRed(0, 30), blank.GetBlue(0, 30));
    EXPECT_EQ(testutil::PixelHex(blank, 5, 5), "#FFFFFF");

    wxImage red(200, 100);
    red.SetRGB(wxRect(0, 0, 200, 100), 255, 0, 0);
    // PNG keeps the colour exactly, so the drawn pixels can be compared with pure red.
    red.SaveFile(dir.File("red.png"), wxBITMAP_TYPE_PNG);
    // 106 is 100 and a spacing of 3 on each side. A single picture makes a table of one cell,
    // although three columns are set.
    CWebPhotoGallery gallery(wxRect(0, 0, 106, 106));
    gallery.AddImage(dir.File("red.png"));
    gallery.m_CellSpacing = 3;
    gallery.m_HorizontalAlign = 1;
    // Centred from top to bottom: a picture 50 high in a cell of 100 has 25 free above and below
    // it.
    gallery.m_nVerticalAlign = 1;
    const wxImage drawn = testutil::RenderOnWhite(106, 106, [&](wxDC& dc) { gallery.Draw(&dc); });
    // A 200 x 100 picture in a 100 x 100 cell: 100 x 50, 25 below the cell's top.
    EXPECT_EQ(testutil::PixelHex(drawn, 50, 3 + 24), "#FFFFFF");
    // The probes lie one or two pixels to each side of the edges. The picture covers the rows from
    // 3 + 25 = 28 up to 77, so 29 and 77 are red while 27 and 79 are white.
    EXPECT_EQ(testutil::PixelHex(drawn, 50, 3 + 26), "#FF0000");
    EXPECT_EQ(testutil::PixelHex(drawn, 50, 3 + 74), "#FF0000");
    EXPECT_EQ(testutil::PixelHex(drawn, 50, 3 + 76), "#FFFFFF");
    gallery.m_StyleName = "frame10";
    // Drops what the first drawing loaded, so that the next one prepares the picture for the
    // frame.
    gallery.FreeMemory();
    const wxImage framed = testutil::RenderOnWhite(106, 106, [&](wxDC& dc) { gallery.Draw(&dc); });
    // The 80 x 40 picture lies 20 below the top of its 80-high cell, the top tile above it.
    EXPECT_NE(testutil::PixelHex(framed, 50, 13 + 20 - 5), "#FFFFFF") << "the top tile is drawn";
    // The frame takes 10 on each side and leaves 80 of the 100, so the picture starts 3 + 10 + 20
    // = 33 below the top. Row 28 is still in the tile above it and row 38 is in the picture.
    EXPECT_EQ(testutil::PixelHex(framed, 50, 13 + 20 + 5), "#FF0000");
    gallery.m_Columns = 0;
    const wxImage none = testutil::RenderOnWhite(106, 106, [&](wxDC& dc) { gallery.Draw(&dc); });
    EXPECT_EQ(testutil::PixelHex(none, 0, 0), "#FFFFFF") << "no columns: nothing, not even the placeholder";
}

// ---- Page code -------------------------------------------------------------------------

TEST(PhotoGallery, DefaultTableAndRulesAreExact)
{
    CGalleryResources resources;
    CProject site;
    // Pictures that are there: a missing one leaves its cell empty.
    testutil::CTempDir p;
    CWebPhotoGallery* gallery = AddGallery(site.doc, site.item, wxRect(0, 0, 300, 200),
                                           {WritePicture(p.File("a.jpg"), 30, 20), WritePicture(p.File("b b.png"), 30, 20),
                                            WritePicture(p.File("c.gif"), 30, 20)});
    // With the ratio kept, a 30 x 20 picture would be 96 x 64. Switched off, the pictures fill
    // their cells, and the three size rules are alike.
    gallery->m_MaintainAspectRatio = false;
    EXPECT_EQ(gallery->m_strID, "PhotoGallery1");
    // The whole text is compared, line ends included. The blank in "b b.png" is written as %20 in
    // both addresses and stays a blank in the alt text.
    EXPECT_EQ(Html(*gallery),
              "<table id=\"PhotoGallery1\">\r\n   <tr>\r\n"
              "      <td class=\"image\"><a href=\"images/a.jpg\"><img alt=\"a\" id=\"PhotoGallery1_img0\" "
              "src=\"images/a.jpg\"></a></td>\r\n"
              "      <td class=\"image\"><a href=\"images/b%20b.png\"><img alt=\"b b\" id=\"PhotoGallery1_img1\" "
              "src=\"images/b%20b.png\"></a></td>\r\n"
              "      <td class=\"image\"><a href=\"images/c.gif\"><img alt=\"c\" id=\"PhotoGallery1_img2\" "
              "src=\"images/c.gif\"></a></td>\r\n"
              "   </tr>\r\n</table>\r\n");
    wxString rules;
    // One row of three: (300 - 4 x 3) / 3 = 96 wide and 200 - 2 x 3 = 194 high.
    for (int i = 0; i < 3; ++i)
        rules += wxString::Format("#PhotoGallery1_img%d\r\n{\r\n   width: 96px;\r\n   height: 194px;\r\n}\r\n", i);
    EXPECT_EQ(gallery->GetCSS(), "#PhotoGallery1\r\n{\r\n   border-spacing: 3px;\r\n   width: 100%;\r\n   height: "
                                 "100%;\r\n}\r\n#PhotoGallery1 .image\r\n{\r\n   padding: 0px 0px 0px 0px;\r\n   "
                                 "text-align: center;\r\n   vertical-align: top;\r\n}\r\n#PhotoGallery1 .image img\r\n{"
                                 "\r\n   border: 0px #000000 solid;\r\n}\r\n" +
                                     rules);
    // Head tags and a start script belong to the lightbox target, and this gallery opens its
    // pictures in the same window.
    EXPECT_TRUE(gallery->GetHeaderHTML().empty());
    EXPECT_TRUE(gallery->GetDocumentReadyScript().empty());
}

TEST(PhotoGallery, EachTargetWritesItsLinkAndTitlesAreEscaped)
{
    CGalleryResources resources;
    CProject site;
    testutil::CTempDir dir;
    const wxString picture = WritePicture(dir.File("a.jpg"), 40, 30);
    CWebPhotoGallery* gallery = AddGallery(site.doc, site.item, wxRect(0, 0, 300, 200), {picture});
    // The title holds quotes, an end tag, an ampersand and markup. In an attribute these have to
    // be escaped, or the title would end the attribute or the element early.
    gallery->m_Images[0] = JoinImageEntry(picture, "Say \"hi\" </script> & <b>bold</b>");
    gallery->m_TargetName = "side\"frame";
    gallery->m_IncludeTitle = true;
    // The popup window is 20 larger than the picture on each axis: 40 x 30 gives 60 x 50. The
    // lightbox style is left at its default here, and the group in data-rel is expected to be
    // empty.
    const struct
    {
        int target;
        const char* link;
    } cases[] = {
        {CWebPhotoGallery::TargetSame, "<a href=\"images/a.jpg\"><img"},
        {CWebPhotoGallery::TargetNew, "<a href=\"images/a.jpg\" target=\"_blank\"><img"},
        {CWebPhotoGallery::TargetNamed, "<a href=\"images/a.jpg\" target=\"side&quot;frame\"><img"},
        {CWebPhotoGallery::TargetPopup,
         "<a href=\"#\" onclick=\"window.open('images/a.jpg', '','width=60,height=50'); return false;\"><img"},
        {CWebPhotoGallery::TargetLightbox,
         "<a href=\"images/a.jpg\" data-rel=\"\" title=\"Say &quot;hi&quot; &lt;/script&gt; &amp; "
         "&lt;b&gt;bold&lt;/b&gt;\"><img"},
    };
    for (const auto& c : cases)
    {
        // The gallery stays the same and its target changes, so a difference in the markup comes
        // from the target.
        gallery->m_Target = c.target;
        const std::string html = Html(*gallery);
        EXPECT_NE(html.find(c.link), std::string::npos) << c.target << "\n" << html;
        // The escaped alt text is the same for all five targets.
        EXPECT_NE(html.find("alt=\"Say &quot;hi&quot; &lt;/script&gt;"), std::string::npos) << html;
        // Captions are the designer's markup.
        EXPECT_NE(html.find("<td class=\"caption\">Say \"hi\" </script> & <b>bold</b></td>"), std::string::npos);
    }
    // The bare form leaves out the custom texts.
    gallery->m_strBeforeTag = "<!--before-->";
    gallery->m_strCustomStyle = "color:red";
    // The same gallery is written in both forms: bare without the text before the table, in full
    // with it at the very start. The custom style goes into the table tag.
    EXPECT_EQ(Html(*gallery, true).find("before"), std::string::npos);
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for how the text begins.
    EXPECT_EQ(Html(*gallery).rfind("<!--before--><table id=\"PhotoGallery1\" style=\"color:red\">", 0), 0u);
}

TEST(PhotoGallery, PolaroidRulesScaleRotateAndStackTheCards)
{
    CGalleryResources resources;
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    // The gallery belongs to no document that could name it, so the id used in the rules is set by
    // hand.
    gallery.m_strID = "G";
    testutil::CTempDir p;
    // Five pictures in three columns leave the sixth cell, number 5, without a picture.
    for (int i = 0; i < 5; ++i)
        gallery.AddImage(WritePicture(p.File(wxString::Format("%d.jpg", i)), 30, 20));
    gallery.m_StyleName = "(Polaroid)";
    EXPECT_EQ(gallery.GetScale(4), "0.75");
    EXPECT_EQ(gallery.GetzIndex(4), 7);
    EXPECT_EQ(gallery.GetRotate(5), "6");
    // Cards overlap when they are scaled, and the stacking order keeps a small card from vanishing
    // under a large neighbour: 9 for card 2 against 7 for card 4.
    EXPECT_EQ(gallery.GetzIndex(2), 9) << "the smallest lies on top";
    gallery.m_RotatePolaroids = true;
    gallery.m_VariablePolaroidSizes = true;
    const wxString css = gallery.GetCSS();
    EXPECT_NE(css.Find("#G .img4\r\n{\r\n   -webkit-transform: scale(0.75) rotate(6deg);"), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find("#G .img5\r\n"), wxNOT_FOUND) << "the short last row has rules for its missing cells";
    // Two rows of three make the cells 0 to 5, so there is no rule for a seventh.
    EXPECT_EQ(css.Find("#G .img6\r\n"), wxNOT_FOUND);
    // The enlarged card gets 1111, far above the 7 and 9 of the cards at rest, so that it covers
    // its neighbours.
    EXPECT_NE(css.Find("   transform: scale(1.50);\r\n   position: relative;\r\n   z-index: 1111;\r\n"), wxNOT_FOUND);
    EXPECT_NE(css.Find("   z-index: 7;\r\n"), wxNOT_FOUND);
    // With sizes that do not vary, the turn is given by a class on the link. Picture 3 is the
    // first of the second row, since 3 = 1 x 3 + 0, and picture 0 has no class.
    gallery.m_VariablePolaroidSizes = false;
    const std::string html = Html(gallery);
    // Row 0: columns 1; row 1: column 0.
    EXPECT_NE(html.find("<a href=\"images/1.jpg\" title=\"1\" class=\"rotate4deg\">"), std::string::npos) << html;
    EXPECT_NE(html.find("<a href=\"images/3.jpg\" title=\"3\" class=\"rotate4deg\">"), std::string::npos);
    EXPECT_NE(html.find("<a href=\"images/0.jpg\" title=\"0\"><img"), std::string::npos);
    gallery.m_PolaroidScales = "1.1";
    EXPECT_NE(gallery.GetCSS().Find("scale(1.20)"), wxNOT_FOUND);
    // Without a list of scales there is nothing to order the cards by, and the stacking number
    // falls back to 0.
    gallery.m_PolaroidScales.clear();
    EXPECT_EQ(gallery.GetzIndex(0), 0);
    // A bar with nothing after it is an empty title. The page then gets a non-breaking space in
    // both the title and the alt text.
    gallery.m_Images[0] = p.File("0.jpg") + "|";
    EXPECT_NE(Html(gallery).find("title=\"&nbsp;\"><img alt=\"&nbsp;\""), std::string::npos);
}

TEST(PhotoGallery, LightboxStylesGiveHeadTagsStartScriptAndGroup)
{
    CGalleryResources resources;
    CProject site;
    testutil::CTempDir p;
    CWebPhotoGallery* gallery =
        AddGallery(site.doc, site.item, wxRect(0, 0, 300, 200), {WritePicture(p.File("a.jpg"), 30, 20)});
    gallery->m_Target = CWebPhotoGallery::TargetLightbox;
    gallery->m_LightboxStyle = "cycle";
    // wxWidgets' configuration classes replace names of environment variables in the values they
    // read unless told not to. The style's script holds $HOME, and the expected text below still
    // does: it has to reach the page as written.
    wxSetEnv("HOME", "/home/secret");
    EXPECT_EQ(gallery->GetHeaderHTML(), "<link rel=\"stylesheet\" href=\"./cycle/cycle.css\" type=\"text/css\">\r\n");
    // The id of the gallery and its size of 300 x 200 are filled into the script of the style, and
    // the style's own settings are used because the gallery has none. The first line copies
    // data-rel to rel, the attribute the lightbox looks for.
    EXPECT_EQ(gallery->GetDocumentReadyScript(),
              "   $(\"a[data-rel='PhotoGallery1']\").attr('rel', 'PhotoGallery1');\r\n"
              "   $('#PhotoGallery1').cycle({fx: 'fade'}); // 300x200 $HOME\r\n");
    EXPECT_TRUE(gallery->m_LightboxSettings.empty()) << "generation stores nothing";
    // Settings of the gallery take the place of those of the style. They go into the script as
    // typed, so the $ID$ in them is not replaced.
    gallery->m_LightboxSettings = "speed: '$ID$'";
    EXPECT_NE(gallery->GetDocumentReadyScript().Find("cycle({speed: '$ID$'})"), wxNOT_FOUND);
    EXPECT_NE(Html(*gallery).find("data-rel=\"PhotoGallery1\""), std::string::npos);

    gallery->m_LightboxStyle = "PrettyPhoto";
    // Cleared so that the style's own settings are used again after the switch to another style.
    gallery->m_LightboxSettings.clear();
    EXPECT_EQ(gallery->GetDocumentReadyScript(),
              "   $(\"a[data-rel='prettyPhoto_PhotoGallery1[PhotoGallery1]']\").attr('rel', "
              "'prettyPhoto_PhotoGallery1[PhotoGallery1]');\r\n   "
              "$(\"a[rel^='prettyPhoto_PhotoGallery1']\").prettyPhoto({theme: 'x'});\r\n");
    // With this document type the markup carries rel itself, so the line that copies data-rel to
    // it disappears from the script.
    site.item->m_Page.m_nDocType = 1;
    EXPECT_EQ(gallery->GetDocumentReadyScript(),
              "$(\"a[rel^='prettyPhoto_PhotoGallery1']\").prettyPhoto({theme: 'x'});\r\n");
    EXPECT_NE(Html(*gallery).find(" rel=\"prettyPhoto_PhotoGallery1[PhotoGallery1]\""), std::string::npos);

    // A style that is no folder of the styles is no lightbox.
    for (const char* style : {"../cycle", "missing", "", "/tmp"})
    {
        // A path upwards, an unknown name, an empty name and an absolute path all give no head
        // tags and no script, since the name becomes part of a path below the styles folder.
        gallery->m_LightboxStyle = style;
        EXPECT_TRUE(gallery->GetHeaderHTML().empty()) << style;
        EXPECT_TRUE(gallery->GetDocumentReadyScript().empty()) << style;
    }
}

// ---- Published files -------------------------------------------------------------------

TEST(PhotoGallery, PublishCopiesPicturesAndWritesThumbnailsOfTheirTypes)
{
    CFixedMetrics metrics;
    CGalleryResources resources;
    CProject site;
    testutil::CTempDir out;
    // The capital extension is kept for the copied picture, while its thumbnail is named with a
    // small .jpg. The GIF gets a PNG thumbnail.
    const wxString sea = WritePicture(site.project.File("sea.JPG"), 400, 300);
    const wxString sun = WritePicture(site.project.File("sun.png"), 300, 400);
    const wxString sky = WritePicture(site.project.File("sky.gif"), 200, 200);
    CWebPhotoGallery* gallery = AddGallery(site.doc, site.item, wxRect(0, 0, 300, 200), {sea, sun, sky});
    gallery->m_GenerateThumbnails = true;
    gallery->m_Target = CWebPhotoGallery::TargetLightbox;
    gallery->m_LightboxStyle = "cycle";
    wxString folder = out.Path();
    // With false the publish takes all pictures and not just the changed ones. The folder is empty
    // before, so what is found in it afterwards was written by this call.
    ASSERT_TRUE(gallery->CopyObjectSpecificFiles(folder, false)) << gallery->GetPublishError();
    // In the order of FilesBelow, which sorts. The settings file of the style is not in the list,
    // so an extra file would fail the test as surely as one that is absent.
    const std::vector<wxString> expected = {"cycle/cycle.css",   "cycle/images/a.png", "cycle/images/deep/b.png",
                                            "images/sea.JPG",    "images/sky.gif",     "images/sun.png",
                                            "images/tn_sea.jpg", "images/tn_sky.png",  "images/tn_sun.png"};
    EXPECT_EQ(FilesBelow(folder), expected);
    // Each thumbnail fits its picture into its cell's space.
    const wxSize space = gallery->GetImageSpace(0, 300, 200);
    // The cell is 96 x 194, and 400 x 300 fitted into it gives 96 x 72.
    EXPECT_EQ(PictureSize(out.File("images/tn_sea.jpg")), space);
    wxImage jpeg;
    // Loading with the JPEG type given fails for other contents, so this shows that the data match
    // the extension.
    ASSERT_TRUE(jpeg.LoadFile(out.File("images/tn_sea.jpg"), wxBITMAP_TYPE_JPEG));
    // The link leads to the picture as it is, the GIF, and the image on the page is its PNG
    // thumbnail.
    const std::string html = Html(*gallery);
    EXPECT_NE(html.find("<a href=\"images/sky.gif\" data-rel=\"PhotoGallery1\" title=\"sky\"><img alt=\"sky\" "
                        "id=\"PhotoGallery1_img2\" src=\"images/tn_sky.png\">"),
              std::string::npos)
        << html;
}

TEST(PhotoGallery, FrameStyleThumbnailsCarryTheirFrame)
{
    CFixedMetrics metrics;
    CGalleryResources resources;
    CProject site;
    testutil::CTempDir out;
    wxImage blue(200, 200);
    blue.SetRGB(wxRect(0, 0, 200, 200), 0, 0, 255);
    blue.SaveFile(site.project.File("blue.png"), wxBITMAP_TYPE_PNG);
    CWebPhotoGallery* gallery =
        AddGallery(site.doc, site.item, wxRect(0, 0, 126, 126), {site.project.File("blue.png")});
    // Thumbnails were not asked for. A frame is part of the image on the page, so this
    // presentation writes them all the same.
    gallery->m_StyleName = "frame10";
    wxString folder = out.Path();
    ASSERT_TRUE(gallery->CopyObjectSpecificFiles(folder, false)) << gallery->GetPublishError();
    wxImage thumbnail;
    ASSERT_TRUE(thumbnail.LoadFile(out.File("images/tn_blue.png"), wxBITMAP_TYPE_PNG));
    // 126 less 2 x 3 spacing: 120, the frame inside it, the picture 100 x 100 at (10, 10).
    EXPECT_EQ(thumbnail.GetSize(), wxSize(120, 120));
    EXPECT_EQ(testutil::PixelHex(thumbnail, 60, 60), "#0000FF");
    // The first pixel of the picture, right inside the 10 pixels of the frame. Together with the
    // probe of the tile at 5 it fixes where the one ends and the other begins.
    EXPECT_EQ(testutil::PixelHex(thumbnail, 10, 10), "#0000FF");
    EXPECT_EQ(thumbnail.GetRed(5, 60), 200) << "the left tile";
    EXPECT_EQ(thumbnail.GetBlue(5, 60), 0);
    EXPECT_FALSE(gallery->m_GenerateThumbnails) << "generation stores nothing";
    EXPECT_NE(Html(*gallery).find("src=\"images/tn_blue.png\""), std::string::npos);
}

TEST(PhotoGallery, ALowGalleryStillPublishesItsPicturesAndSaysWhichThumbnailsHaveNoRoom)
{
    CFixedMetrics metrics;
    CGalleryResources resources;
    CProject site;
    testutil::CTempDir out;
    const wxString a = WritePicture(site.project.File("a.png"), 50, 50);
    // 5 pixels less 2 x 3 of spacing leave no height for a thumbnail. The publish must report this
    // and still copy the picture, which the link on the page needs.
    CWebPhotoGallery* gallery = AddGallery(site.doc, site.item, wxRect(0, 0, 300, 5), {a});
    gallery->m_GenerateThumbnails = true;
    wxString folder = out.Path();
    EXPECT_FALSE(gallery->CopyObjectSpecificFiles(folder, false));
    EXPECT_NE(gallery->GetPublishError().Find("a.png"), wxNOT_FOUND);
    EXPECT_TRUE(wxFileExists(out.File("images/a.png")));
    EXPECT_FALSE(wxFileExists(out.File("images/tn_a.png")));
    // A missing picture is named, the others are published.
    gallery->m_Images.Insert(JoinImageEntry(site.project.File("gone.jpg"), "gone"), 0);
    // Makes room for thumbnails again, so the failure that is left comes from the missing file.
    gallery->m_rect.height = 200;
    EXPECT_FALSE(gallery->CopyObjectSpecificFiles(folder, false));
    EXPECT_NE(gallery->GetPublishError().Find("gone.jpg"), wxNOT_FOUND);
    EXPECT_TRUE(wxFileExists(out.File("images/tn_a.png")));
}

TEST(PhotoGallery, PagesOfOneFolderShareTheNamesOfTheirPicturesInEveryRun)
{
    CFixedMetrics metrics;
    CGalleryResources resources;
    CProject site;
    CBriselPageItem* second = AddPage(site.doc, nullptr, "second", 2);
    wxFileName::Mkdir(site.project.File("one"), 0755);
    wxFileName::Mkdir(site.project.File("two"), 0755);
    // The pictures have different sizes, so the size of a published file tells which source it was
    // copied from although both are called a.jpg.
    const wxString first = WritePicture(site.project.File("one/a.jpg"), 40, 40);
    const wxString other = WritePicture(site.project.File("two/a.jpg"), 60, 60);
    const wxString sky = WritePicture(site.project.File("one/sky.gif"), 30, 30);
    // The thumbnail of sky.gif is tn_sky.png, which would also be the one of sky.png. The second
    // picture has to give way because of its thumbnail, although the picture names themselves
    // differ.
    const wxString skyPng = WritePicture(site.project.File("two/sky.png"), 30, 30);
    CWebPhotoGallery* g1 = AddGallery(site.doc, site.item, wxRect(0, 0, 300, 200), {first, sky});
    CWebPhotoGallery* g2 = AddGallery(site.doc, second, wxRect(0, 0, 300, 200), {other, first, skyPng});
    g1->m_GenerateThumbnails = true;
    g2->m_GenerateThumbnails = true;
    // Taken before anything is published: the names come from the project and not from files found
    // in the output folder.
    const std::string before = Html(*g2);
    EXPECT_NE(before.find("href=\"images/a_2.jpg\""), std::string::npos) << before;
    EXPECT_NE(before.find("src=\"images/tn_a_2.jpg\""), std::string::npos);
    EXPECT_NE(before.find("href=\"images/a.jpg\""), std::string::npos) << "the same file keeps its one name";
    EXPECT_NE(before.find("href=\"images/sky_2.png\""), std::string::npos) << "tn_sky.png is the GIF's thumbnail";
    testutil::CTempDir out;
    wxString folder = out.Path();
    ASSERT_TRUE(g1->CopyObjectSpecificFiles(folder, false));
    ASSERT_TRUE(g2->CopyObjectSpecificFiles(folder, false));
    EXPECT_EQ(PictureSize(out.File("images/a.jpg")), wxSize(40, 40));
    EXPECT_EQ(PictureSize(out.File("images/a_2.jpg")), wxSize(60, 60));
    EXPECT_EQ(PictureSize(out.File("images/sky_2.png")), wxSize(30, 30));
    // A run of changed pages only, even of the second page alone, gives
    // the same names.
    g1->SetModifiedAssets(false);
    g2->SetModifiedAssets(false);
    wxRemoveFile(out.File("images/a_2.jpg"));
    ASSERT_TRUE(g2->CopyObjectSpecificFiles(folder, true));
    // The first page takes no part in this run, yet its names still count. If they did not,
    // two/a.jpg would be called a.jpg and overwrite the picture of the other page.
    EXPECT_EQ(Html(*g2), before);
    EXPECT_EQ(PictureSize(out.File("images/a_2.jpg")), wxSize(60, 60)) << "a picture the site lacks is copied";
}

TEST(PhotoGallery, LightboxStyleFolderIsCopiedWithoutItsSettingsFileOrLinks)
{
    CGalleryResources resources;
    testutil::CTempDir out;
    const wxString outside = out.File("secret");
    wxFileName::Mkdir(outside, 0755);
    WriteText(outside + "/key.txt", "secret");
    // Two links are placed in the style folder, one to a folder outside it and one to a file under
    // a name ending in .css. Neither may be followed, or files from elsewhere would end up in the
    // published site.
    ASSERT_EQ(symlink(outside.fn_str(), (resources.Lightbox("cycle") + "/linked").fn_str()), 0);
    ASSERT_EQ(symlink((outside + "/key.txt").fn_str(), (resources.Lightbox("cycle") + "/key.css").fn_str()), 0);
    const wxString site = out.File("site");
    EXPECT_TRUE(CopyLightboxStyle("cycle", site));
    EXPECT_TRUE(wxFileExists(site + "/cycle/cycle.css"));
    EXPECT_FALSE(wxFileExists(site + "/cycle/lightbox.ini"));
    // A file without an extension is left out of the copy as well.
    EXPECT_FALSE(wxFileExists(site + "/cycle/images/deep/nodot"));
    EXPECT_FALSE(wxDirExists(site + "/cycle/linked"));
    EXPECT_FALSE(wxFileExists(site + "/cycle/key.css"));
    // The path would lead back to the same style, but a style is named by its folder alone, so it
    // is refused.
    EXPECT_FALSE(CopyLightboxStyle("../lightbox/cycle", site));
    // The placeholder comes back unfilled: reading a setting does not put in the id. A key that
    // does not exist gives the default, which is empty here.
    EXPECT_EQ(ReadLightboxSetting("cycle", "attribute", "rel"), "$ID$");
    EXPECT_EQ(ReadLightboxSetting("cycle", "attribute", "missing"), "");
}

// A project of galleries and an album, stored under tests/fixtures/fuzz/
// project where it also seeds the fuzzer that opens project files: its
// entries come back with their paths relative to the project, and it saves
// to the very bytes it was read from. Written again with
// BRISEL_WRITE_FIXTURES=1.
TEST(PhotoGallery, ProjectOfGalleriesAndAnAlbumOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/galleries.brs");
    testutil::CTempDir dir;
    wxString error;
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        made.m_strProjectPath = dir.File("made.brs");
        CBriselPageItem* item = AddPage(made, nullptr, "index", 0);
        const char* styles[] = {"(Default)", "(Polaroid)", "frame10"};
        // The three presentations lie below one another, at 10, 220 and 430, each with another
        // target from 2 to 4. Changing what is made here also changes the positions and counts
        // checked below.
        for (int i = 0; i < 3; ++i)
        {
            CWebPhotoGallery* gallery = AddGallery(made, item, wxRect(10, 10 + i * 210, 300, 200),
                                                   {dir.File("pictures/a.jpg"), dir.File("pictures/b.png")});
            gallery->m_StyleName = styles[i];
            gallery->m_Target = i + 2;
            gallery->m_Images.Add(JoinImageEntry(dir.File("c.gif"), "a | title"));
            gallery->m_LightboxSettings = "x: 1,\ny: 2";
        }
        auto* album = new CWebPhotoAlbum(wxRect(320, 10, 400, 400));
        made.Add(item, album);
        album->m_Images.Add(JoinImageEntry(dir.File("pictures/a.jpg"), "A", "Line\none"));
        album->m_Images.Add(JoinImageEntry(dir.File("d.png"), "", ""));
        // The project is saved, opened and saved once more, so the stored fixture is what an
        // opened project writes. That is the state the comparison at the end relies on.
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    // Three galleries and the album, in the order they were added: position 1 is the polaroid
    // gallery and position 3 the album.
    ASSERT_EQ(page.m_arrObjects.size(), 4u);
    auto* gallery = wxDynamicCast(page.m_arrObjects[1], CWebPhotoGallery);
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->m_StyleName, "(Polaroid)");
    ASSERT_EQ(gallery->m_Images.size(), 3u);
    // The stored path was relative, so it is completed with the folder the fixture lies in now.
    EXPECT_EQ(ImageEntryField(gallery->m_Images[0], 0), wxFileName(path).GetPath() + "/pictures/a.jpg");
    EXPECT_EQ(ImageEntryField(gallery->m_Images[2], 1), "a | title");
    auto* album = wxDynamicCast(page.m_arrObjects[3], CWebPhotoAlbum);
    ASSERT_NE(album, nullptr);
    // The line break in the description has to survive the record and the entry format.
    EXPECT_EQ(ImageEntryField(album->m_Images[0], 2), "Line\none");
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    // Compared inside EXPECT_TRUE, so a difference is reported with the message and not with the
    // bytes of both files.
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}

TEST(PhotoGallery, TemplatesCarryThePicturesAndKeepTheirTitles)
{
    testutil::CTempDir data, sources;
    wxString previous;
    const bool had = wxGetEnv("XDG_DATA_HOME", &previous);
    // Pictures of templates are unpacked below the user's data folder. Pointing it at a temporary
    // folder keeps the real one untouched.
    wxSetEnv("XDG_DATA_HOME", data.Path());
    wxFileName::Mkdir(sources.File("one"), 0755);
    wxFileName::Mkdir(sources.File("two"), 0755);
    CBriselDoc doc;
    doc.SetTitle("holiday");
    CWebPhotoGallery gallery(wxRect(0, 0, 300, 200));
    gallery.m_pDoc = &doc;
    gallery.m_Images.Add(JoinImageEntry(WritePicture(sources.File("one/a.png"), 20, 10), "first | one"));
    // This file is not written. It stands between two that are, so the test shows whether the
    // picture after it still lands at its own entry.
    gallery.m_Images.Add(JoinImageEntry(sources.File("gone.png"), "gone"));
    gallery.m_Images.Add(JoinImageEntry(WritePicture(sources.File("two/b.png"), 30, 10), "second"));
    const std::vector<unsigned char> bytes =
        testutil::StoreWith([&](wxSerialize& ar) { gallery.SerializeFileContents(ar); });
    CWebPhotoGallery read(wxRect(0, 0, 300, 200));
    read.m_pDoc = &doc;
    // The reading gallery starts with the same entries. Reading the contents replaces their files
    // and leaves their titles.
    read.m_Images = gallery.m_Images;
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        read.SerializeFileContents(ar);
        EXPECT_TRUE(ar.IsOk());
    }
    ASSERT_EQ(read.m_Images.size(), 3u);
    const wxString first = ImageEntryField(read.m_Images[0], 0);
    const wxString third = ImageEntryField(read.m_Images[2], 0);
    EXPECT_TRUE(first.Contains("templatedata")) << first;
    EXPECT_NE(first, sources.File("one/a.png"));
    // Each picture needs a file of its own, or the second would replace the first. The sizes 20 x
    // 10 and 30 x 10 below tell which contents went where.
    EXPECT_NE(first, third);
    EXPECT_EQ(PictureSize(first), wxSize(20, 10));
    EXPECT_EQ(PictureSize(third), wxSize(30, 10));
    EXPECT_EQ(ImageEntryField(read.m_Images[0], 1), "first | one");
    EXPECT_EQ(read.m_Images[1], "|gone") << "a picture that was gone travels as an empty record";
    // The environment belongs to the whole process, so the value is put back for later tests. A
    // variable that was not set is removed, as an empty one is not the same.
    if (had)
        wxSetEnv("XDG_DATA_HOME", previous);
    else
        wxUnsetEnv("XDG_DATA_HOME");
}

// The pictures changed since the last publish are kept like the pictures
// themselves, relative to the project: a moved project still publishes
// them among the changed files.
TEST(PhotoGallery, AMovedProjectKeepsItsChangedPictures)
{
    testutil::CTempDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("made/site"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxString error;
    {
        CBriselDoc made;
        CBriselPageItem* item = AddPage(made, nullptr, "index", 0);
        CWebPhotoGallery* gallery =
            AddGallery(made, item, wxRect(10, 10, 300, 200), {dir.File("made/site/a.png"), dir.File("made/site/b.png")});
        wxString changed = dir.File("made/site/c.png");
        // Replacing b.png by c.png marks the new file alone as changed, hence the count of 1.
        gallery->SetAssetFileName(1, changed);
        ASSERT_EQ(gallery->m_ModifiedImages.size(), 1u);
        ASSERT_TRUE(made.SaveProject(dir.File("made/site.brs"), error)) << error;
    }
    // Project file and pictures move together, so paths relative to the project still fit while
    // full paths would lead to a folder that is no longer there.
    ASSERT_TRUE(wxRenameFile(dir.File("made"), dir.File("moved")));
    CBriselDoc moved;
    ASSERT_TRUE(moved.OpenProject(dir.File("moved/site.brs"), error)) << error;
    auto* gallery = wxDynamicCast(moved.m_arrPageItems.at(0)->m_Page.m_arrObjects.at(0), CWebPhotoGallery);
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->GetAssetFileName(1), dir.File("moved/site/c.png"));
    // The changed pictures are copied into a vector to compare them with one expected path, which
    // also proves that no entry with the old folder is left beside it.
    EXPECT_EQ(std::vector<wxString>(gallery->m_ModifiedImages.begin(), gallery->m_ModifiedImages.end()),
              std::vector<wxString>{dir.File("moved/site/c.png")});
}
