// The blog as a stored object: its items, its record through the real
// archive (re-saved byte for byte, damaged ones too), its copy, the links,
// pictures and fonts it reports and the global replacements.
#include "BlogTestSite.h"

#include "common/ArchiveTestHelpers.h"
#include "core/wxSerialize.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

using namespace blogtest;

namespace
{
// Fills the blog with recognisable values for the archive and clone tests. A field added to the
// record belongs here too, or those tests see it with its default only.
void SetEveryField(CWebBlog& b)
{
    // A new blog comes with two items of its own; they are emptied so that the list holds just the
    // two below.
    b.m_arrItems.DoEmpty();
    CBlogItem item;
    item.m_strSubject = "First";
    // Has a Windows line end and a tab, which must come back unchanged.
    item.m_strText = "Line one\r\nline two\tand a tab";
    item.m_strLink = "smartlink://page00002";
    item.m_strImage = "/pictures/a.png";
    item.m_dtDate = wxDateTime(5, wxDateTime::Mar, 2024, 13, 45, 7);
    b.m_arrItems.Add(item);
    // The same local item is used again. The list stored a copy, so First keeps its link and
    // picture, while Second has neither but shares the text and date.
    item.m_strSubject = "Second";
    item.m_strLink.clear();
    item.m_strImage.clear();
    b.m_arrItems.Add(item);
    // Each colour has numbers of its own, so two colours read in the wrong order change the bytes
    // when the record is stored again.
    b.m_clrSubjectColor = wxColour(1, 2, 3);
    b.m_clrSubjectSpare = wxColour(4, 5, 6);
    b.m_strSubjectFont = "Georgia";
    b.m_nSubjectFontSize = 14;
    b.m_bSubjectBold = false;
    b.m_bSubjectItalic = true;
    b.m_bSubjectUnderline = true;
    b.m_clrDateColor = wxColour(7, 8, 9);
    b.m_strDateFont = "Verdana";
    b.m_nDateFontSize = 9;
    b.m_bDateItalic = true;
    b.m_clrCommentsColor = wxColour(10, 11, 12);
    b.m_strCommentsFont = "Tahoma";
    b.m_nCommentsFontSize = 11;
    b.m_clrTextColor = wxColour(13, 14, 15);
    b.m_strTextFont = "Courier New";
    b.m_nTextFontSize = 12;
    b.m_bTextUnderline = true;
    b.m_strCommentsText = "Write to us";
    b.m_strCommentsEmail = "me@example.org";
    b.m_clrItemBackground = wxColour(200, 201, 202);
    b.m_bRssFeed = true;
    b.m_strRssTitle = "Feed";
    b.m_strRssLink = "https://example.org/";
    b.m_strRssDescription = "About";
    b.m_nRssIcon = 3;
    b.m_strRssLanguage = "de";
    b.m_strRssCategory = "News";
    b.m_strRssCopyright = "(c) us";
    b.m_strRssManagingEditor = "ed@example.org";
    b.m_strRssWebMaster = "web@example.org";
    b.m_nRssTtl = 60;
    b.m_colBorder = wxColour(30, 40, 50);
    b.m_nBorderWidth = 2;
    b.m_nBorderStyle = 4;
    b.m_nBorderRadius = 5;
    b.m_nScrollbars = 2;
    b.m_nDateFormat = 13;
    b.m_strDividerImage = "/pictures/line.png";
    b.m_nItemsPerPage = 3;
    b.m_PagerStyle.m_strFontFamily = "Arial";
    b.m_nSortOrder = 1;
    b.m_nTextDirection = 1;
    b.m_nPadding = 6;
}
} // namespace

TEST(BlogItem, ReadsBackEveryFieldAndSkipsAnyFormatNumber)
{
    CBlogItem item;
    item.m_strSubject = "S";
    item.m_strText = "a\nb\r\nc\t";
    item.m_dtDate = wxDateTime(1, wxDateTime::Jan, 2020, 10, 0, 0);
    std::vector<unsigned char> bytes = testutil::StoreRecord(item);
    CBlogItem read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.m_strSubject, "S");
    EXPECT_EQ(read.m_strText, "a\nb\r\nc\t");
    EXPECT_EQ(read.m_strLink, "");
    EXPECT_EQ(read.m_strImage, "");
    EXPECT_EQ(read.m_dtDate, item.m_dtDate);
    // Storing what was read must give the same bytes, which also covers parts of the record that
    // are not compared one by one.
    EXPECT_EQ(testutil::StoreRecord(read), bytes);

    // Another format number is read past.
    const std::vector<unsigned char> other = testutil::StoreWith([&](wxSerialize& ar) {
        // The order of an item's record: format number, subject, text, link, picture, date.
        // One-letter values show which field each string lands in.
        ar << 7 << wxString("T") << wxString("x") << wxString("l") << wxString("i") << item.m_dtDate;
    });
    // Loads into an item that is already filled, so the old values must be replaced and not kept.
    ASSERT_TRUE(testutil::LoadRecord(other, read));
    EXPECT_EQ(read.m_strSubject, "T");
    EXPECT_EQ(read.m_strImage, "i");
}

TEST(BlogItem, ListsHoldTheirOwnCopies)
{
    CArrayBlogItem list;
    CBlogItem item;
    item.m_strSubject = "a";
    // The second argument is how many copies to add: 0 adds none and 3 adds three.
    list.Add(item, 0);
    EXPECT_EQ(list.GetCount(), 0u);
    list.Add(item, 3);
    ASSERT_EQ(list.GetCount(), 3u);
    // Changes the source and one entry after adding. The other two entries must stay "a", so no
    // text is shared with either.
    item.m_strSubject = "changed";
    list[0].m_strSubject = "first";
    EXPECT_EQ(list[1].m_strSubject, "a");
    EXPECT_EQ(list[2].m_strSubject, "a");
    // Assigns the item to itself. An assignment that cleared its target before copying would lose
    // the subject here.
    const CBlogItem& itself = item;
    item = itself;
    EXPECT_EQ(item.m_strSubject, "changed");
    CArrayBlogItem more;
    more.Add(item);
    // DoCopy appends and does not replace: one item and three copied ones make four, and the first
    // copied one is at index 1.
    more.DoCopy(list);
    EXPECT_EQ(more.GetCount(), 4u);
    EXPECT_EQ(more[1].m_strSubject, "first");
}

TEST(BlogModel, DefaultsAndEveryFieldSurviveTheArchiveByteForByte)
{
    CWebBlog fresh(wxRect(10, 20, 300, 200));
    ASSERT_EQ(fresh.m_arrItems.GetCount(), 2u);
    EXPECT_EQ(fresh.m_arrItems[1].m_strSubject, "Blog tem 2");
    EXPECT_EQ(fresh.m_arrItems[0].m_dtDate, fresh.m_arrItems[1].m_dtDate);
    EXPECT_EQ(fresh.m_nDateFormat, 1);
    EXPECT_EQ(fresh.m_PagerStyle.m_strName, "BlogPaginate");
    EXPECT_EQ(fresh.m_nBorderStyle, 3);
    // A new blog has no border colour, which is an invalid colour and not black.
    EXPECT_FALSE(fresh.m_colBorder.IsOk());

    // Runs once with the defaults and once with the fields set, since a field that is never stored
    // goes unnoticed while both sides hold its default.
    for (bool every : {false, true})
    {
        CWebBlog blog(wxRect(10, 20, 300, 200));
        if (every)
            SetEveryField(blog);
        const std::vector<unsigned char> bytes = testutil::StoreRecord(blog);
        CWebBlog read;
        // The target holds an item that is not in the record. Loading must empty the list first,
        // or the count would be one too many.
        read.m_arrItems.DoEmpty();
        CBlogItem extra;
        extra.m_strSubject = "not stored";
        read.m_arrItems.Add(extra);
        ASSERT_TRUE(testutil::LoadRecord(bytes, read)) << every;
        ASSERT_EQ(read.m_arrItems.GetCount(), blog.m_arrItems.GetCount());
        for (size_t i = 0; i < read.m_arrItems.GetCount(); ++i)
            EXPECT_EQ(read.m_arrItems[i].m_strSubject, blog.m_arrItems[i].m_strSubject);
        EXPECT_EQ(testutil::StoreRecord(read), bytes) << every;
    }

    // A record without items must also clear the two that a new blog starts with.
    CWebBlog empty;
    empty.m_arrItems.DoEmpty();
    CWebBlog read;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(empty), read));
    EXPECT_EQ(read.m_arrItems.GetCount(), 0u);
}

TEST(BlogModel, DamagedRecordsStopAtTheFirstErrorWithoutHuge)
{
    // Keeps the log messages of the many failing reads quiet until the test ends.
    wxLogNull quiet;
    CWebBlog blog;
    SetEveryField(blog);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(blog);
    // Every cut of the record reads without a crash and reports the error.
    for (size_t cut = testutil::kArchiveHeaderBytes; cut < bytes.size(); cut += 7)
    {
        // Cuts start behind the archive's header and go up 7 bytes at a time, so they also fall
        // inside numbers and strings. Each part lacks at least the last byte, so no load may
        // succeed, and no more than the two stored items may appear.
        std::vector<unsigned char> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        CWebBlog read;
        EXPECT_FALSE(testutil::LoadRecord(part, read)) << cut;
        EXPECT_LE(read.m_arrItems.GetCount(), 2u);
    }
    // A count of 2^31 - 1 items in a short record reads none of them.
    CWebBlog plain;
    const std::vector<unsigned char> base = testutil::StoreWith([&](wxSerialize& ar) {
        // The qualified name calls the base class's version directly. A virtual call would write
        // the whole blog, and the count below would not stand where the reader expects the number
        // of items.
        static_cast<CBriselObject&>(plain).CBriselObject::Serialize(ar);
        ar << 0x7FFFFFFF;
    });
    CWebBlog huge;
    EXPECT_FALSE(testutil::LoadRecord(base, huge));
    // A new blog has two items, so 0 shows that the list was emptied before the false count was
    // met and that nothing was added for it.
    EXPECT_EQ(huge.m_arrItems.GetCount(), 0u);
}

TEST(BlogModel, CloneCarriesEverythingAndTheSourcesIdentity)
{
    objecttest::CTestPage page;
    CWebBlog* blog = page.Add(new CWebBlog(wxRect(5, 5, 200, 100)), 4);
    blog->m_strID = "News";
    SetEveryField(*blog);
    blog->m_bLocked = true;
    blog->m_nGroupID = 9;
    // Clone returns a new object that the caller owns. It keeps the source's object ID, here 4, so
    // it does not give itself a new identity.
    std::unique_ptr<CWebBlog> copy(static_cast<CWebBlog*>(blog->Clone(nullptr, nullptr)));
    EXPECT_EQ(copy->m_strID, "News");
    EXPECT_EQ(copy->m_nObjectID, 4);
    EXPECT_TRUE(copy->m_bLocked);
    EXPECT_EQ(copy->m_nGroupID, 9);
    // Comparing the records covers the stored fields at once; the fields checked singly above give
    // clearer messages.
    EXPECT_EQ(testutil::StoreRecord(*copy), testutil::StoreRecord(*blog));
    EXPECT_FALSE(copy->HasCache());
}

TEST(BlogModel, LinksPicturesAndFilesItReports)
{
    CWebBlog blog;
    blog.m_strID = "Blog1";
    // Used as an index this is one past the last item. Both it and -1 must read as an empty link.
    const int items = static_cast<int>(blog.m_arrItems.GetCount());
    EXPECT_EQ(blog.GetURLCount(), items);
    EXPECT_EQ(blog.GetURL(items), "");
    EXPECT_EQ(blog.GetURL(-1), "");
    wxString url = "http://x.org/";
    // Setting a link past the end must do nothing; the call after it sets the first item's link.
    blog.SetURL(items, url);
    blog.SetURL(0, url);
    EXPECT_EQ(blog.m_arrItems[0].m_strLink, "http://x.org/");

    EXPECT_EQ(blog.GetAssetCount(), 0);
    blog.m_arrItems[1].m_strImage = "/p/b.png";
    EXPECT_EQ(blog.GetAssetCount(), 1);
    // Only pictures that are set are counted, so index 0 is the second item here, the first having
    // none.
    EXPECT_EQ(blog.GetAssetFileName(0), "/p/b.png");
    blog.m_strDividerImage = "/p/line.gif";
    ASSERT_EQ(blog.GetAssetCount(), 2);
    // The divider comes before the items' pictures, so setting it moves the item's picture from
    // index 0 to 1. An index holds only as long as no picture is set or cleared.
    EXPECT_EQ(blog.GetAssetFileName(0), "/p/line.gif");
    EXPECT_EQ(blog.GetAssetFileName(1), "/p/b.png");
    wxString moved = "/q/b.png";
    // Cleared first, so that the check below sees the flag set by SetAssetFileName itself.
    blog.m_bAssetsModified = false;
    blog.SetAssetFileName(1, moved);
    EXPECT_EQ(blog.m_arrItems[1].m_strImage, "/q/b.png");
    EXPECT_TRUE(blog.m_bAssetsModified);

    wxString page = "Blog1.html";
    wxString capitals = "Blog1.HTML";
    // The blog claims the file named after its ID, and upper and lower case count as different.
    EXPECT_TRUE(blog.UsesFileName(page));
    EXPECT_FALSE(blog.UsesFileName(capitals));

    wxArrayString fonts;
    blog.m_strDateFont = "Verdana";
    blog.IncludeFonts(fonts);
    // Just two names come back, the date's font ahead of Arial, so the order is checked as well.
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0], "Verdana");
    EXPECT_EQ(fonts[1], "Arial");
}

TEST(BlogModel, ReplacementsTouchTheirKindOnly)
{
    struct SCase
    {
        int kind;
        bool background;
        bool text;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}, {3, false, false}, {4, false, true}};
    // Red stands in one background and one text colour. Kind 0 changes both, 1 the background
    // only, 4 the text only, and 2 and 3 leave both alone.
    for (const SCase& c : cases)
    {
        CWebBlog blog;
        blog.m_clrItemBackground = *wxRED;
        blog.m_clrDateColor = *wxRED;
        blog.ReplaceColor(*wxRED, *wxGREEN, c.kind);
        EXPECT_EQ(blog.m_clrItemBackground == *wxGREEN, c.background) << c.kind;
        EXPECT_EQ(blog.m_clrDateColor == *wxGREEN, c.text) << c.kind;
    }
    CWebBlog blog;
    // Only sizes equal to 8 become 9; the subject has 10 and keeps it.
    blog.ReplaceFontSize(8, 9);
    EXPECT_EQ(blog.m_nSubjectFontSize, 10);
    EXPECT_EQ(blog.m_nDateFontSize, 9);
    EXPECT_EQ(blog.m_nCommentsFontSize, 9);
    EXPECT_EQ(blog.m_nTextFontSize, 9);
    wxString from = "Arial", to = "Georgia";
    blog.ReplaceFontName(from, to);
    EXPECT_EQ(blog.m_strTextFont, "Georgia");
    wxString find = "Item", replace = "Entry";
    blog.ReplaceText(find, replace, true, true);
    EXPECT_EQ(blog.m_arrItems[0].m_strSubject, "Blog Entry 1");
    EXPECT_TRUE(blog.m_arrItems[0].m_strText.StartsWith("Lorem"));
}

TEST(BlogModel, DateFormatsUnderTheCLocale)
{
    // Month and day names and the PM mark depend on the locale, so the expected strings hold only
    // while this object lives.
    CCLocale c;
    CWebBlog blog;
    // Chosen to tell the formats apart: day 5 and month 3 show the order and the leading zeros,
    // and 13:07 differs from 01:07 PM.
    const wxDateTime date(5, wxDateTime::Mar, 2024, 13, 7, 9);
    const char* const expected[] = {"03/05/2024",
                                    "Tuesday, March 05, 2024",
                                    "March 05, 2024",
                                    "03/05/24",
                                    "2024-03-05",
                                    "05-Mar-24",
                                    "Mar. 05, 24",
                                    "Mar. 05, 24",
                                    "05 March, 2024",
                                    "05/03/2024",
                                    "Tuesday, 05 March, 2024",
                                    "05/03/24",
                                    "03/05/2024 01:07 PM",
                                    "03/05/2024 13:07",
                                    "05/03/2024 01:07 PM",
                                    "05/03/2024 13:07"};
    // The row is the stored format number and the index into the strings above, so a new format
    // needs its string at the same place.
    for (int row = 0; row < CWebBlog::DateFormatCount; ++row)
    {
        blog.m_nDateFormat = row;
        EXPECT_EQ(blog.FormatDate(date), expected[row]) << row;
    }
    // Dates outside the calendar and rows outside the table format safely.
    EXPECT_EQ(blog.FormatDate(wxDateTime()), "");
    // A number outside the table falls back to the format of row 1, which is also a new blog's
    // default.
    blog.m_nDateFormat = 99;
    EXPECT_EQ(blog.FormatDate(date), "Tuesday, March 05, 2024");
}

TEST(BlogModel, TemplatesCarryTheDividerAndTheItemsPictures)
{
    testutil::CTempDir data, sources;
    wxString previous;
    // Remembers whether the variable was set at all, as it applies to the whole process and has to
    // be put back at the end.
    const bool had = wxGetEnv("XDG_DATA_HOME", &previous);
    wxSetEnv("XDG_DATA_HOME", data.Path());
    CBriselDoc doc;
    doc.SetTitle("news");
    wxImage line(30, 3), photo(20, 10);
    ASSERT_TRUE(line.SaveFile(sources.File("line.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(photo.SaveFile(sources.File("photo.png"), wxBITMAP_TYPE_PNG));
    CWebBlog blog(wxRect(0, 0, 300, 200));
    blog.m_pDoc = &doc;
    blog.m_strDividerImage = sources.File("line.png");
    blog.m_arrItems[1].m_strImage = sources.File("photo.png");
    // The same method stores and loads, depending on the archive's direction; this call writes the
    // contents of the two picture files.
    const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) { blog.SerializeFileContents(ar); });
    CWebBlog read(wxRect(0, 0, 300, 200));
    read.m_pDoc = &doc;
    // The reading blog starts with the source's paths. Loading must write files of its own and
    // replace both paths with those of the copies.
    read.m_strDividerImage = blog.m_strDividerImage;
    read.m_arrItems[1].m_strImage = blog.m_arrItems[1].m_strImage;
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxSerialize ar(in);
        read.SerializeFileContents(ar);
        EXPECT_TRUE(ar.IsOk());
    }
    EXPECT_TRUE(read.m_strDividerImage.Contains("templatedata")) << read.m_strDividerImage;
    // An item without a picture must not be given one.
    EXPECT_EQ(read.m_arrItems[0].m_strImage, "");
    wxImage copied;
    ASSERT_TRUE(copied.LoadFile(read.m_arrItems[1].m_strImage, wxBITMAP_TYPE_PNG)) << read.m_arrItems[1].m_strImage;
    // 20 x 10 is the photo and not the 30 x 3 divider, so the two files were not swapped.
    EXPECT_EQ(copied.GetSize(), wxSize(20, 10));
    if (had)
        wxSetEnv("XDG_DATA_HOME", previous);
    else
        wxUnsetEnv("XDG_DATA_HOME");
}
