// The news viewer's fields and defaults, its record at every version gate,
// copying, the placeholder on the canvas and the font and text tools.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/TemplateArchive.h"
#include "objects/news/WebNewsViewer.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

namespace
{
// A viewer whose every field differs from its default.
void Fill(CWebNewsViewer& v)
{
    v.m_nObjectID = 7;
    v.m_rect = wxRect(15, 25, 320, 200);
    v.m_strID = "News";
    v.m_colFill = wxColour(10, 20, 30);
    CHeadLine first;
    first.m_strTitle = "First";
    first.m_strDescription = "One\nline";
    first.m_strLink = "http://example.com/1";
    first.m_dtDate = wxDateTime(5, wxDateTime::Jan, 2015, 10, 0, 0);
    v.m_arrHeadlines.Add(first);
    // The copy keeps the first item's description, link and date, so only the title shows whether
    // the two headlines came back in the right order.
    CHeadLine second = first;
    second.m_strTitle = "Second";
    v.m_arrHeadlines.Add(second);
    v.m_nDataSource = 1;
    v.m_nMode = 2;
    v.m_nPause = 7;
    v.m_nMaxItems = 4;
    v.m_strUrl = "https://feeds.example.com/a.xml";
    v.m_nFetchMode = 2;
    v.m_strTwitterAccount = "someone";
    v.m_strFlickrQuery = "tags=cats";
    v.m_strFriendId = "42";
    v.m_nBorderWidth = 3;
    v.m_colBorder = wxColour(1, 2, 3);
    v.m_bIncludeDate = false;
    v.m_Title = {wxColour(200, 0, 0), wxColour(9, 8, 7), "Verdana", 14, false, true, false};
    v.m_Date = {wxColour(0, 200, 0), wxColour(6, 5, 4), "Georgia", 9, true, true, true};
    v.m_Description = {wxColour(0, 0, 200), wxColour(3, 2, 1), "Tahoma", 11, true, false, true};
    v.m_nReservedValue = 9;
    v.m_nSpeed = 30;
    v.m_strTarget = "_blank";
    v.m_nSortOrder = 1;
    v.m_strDateFormat = "d M, y";
    v.m_nAnimation = 2;
    v.m_nAnimationDuration = 800;
    v.m_strConsumerKey = "ck'$";
    v.m_strConsumerSecret = "cs{";
    v.m_strAccessToken = "at";
    v.m_strAccessTokenSecret = "ats";
    v.m_nViewerPadding = 4;
    v.m_nItemSpacing = 6;
}

// The order is part of the format: both colours, then font name, size, bold, italic and underline.
// The record holds no field names, so a swap here would make the reader put values into the wrong
// fields.
void WriteStyle(wxSerialize& ar, CWebNewsViewer::CTextStyle& s)
{
    SerializeColor(ar, s.m_colText);
    SerializeColor(ar, s.m_colReserved);
    ar << s.m_strFontName << s.m_nFontSize << s.m_bBold << s.m_bItalic << s.m_bUnderline;
}

// The viewer's part of a record as the program of a version wrote it.
void WriteAsVersion(wxSerialize& ar, CWebNewsViewer& v, int version)
{
    archivetest::WriteBaseAsVersion(ar, v, version);
    // The count goes before the items because the reader must know how many headlines to take
    // before the plain fields start again.
    ar << static_cast<int>(v.m_arrHeadlines.GetCount());
    for (size_t i = 0; i < v.m_arrHeadlines.GetCount(); ++i)
        v.m_arrHeadlines[i].Serialize(ar);
    ar << v.m_nDataSource << v.m_nMode << v.m_nPause << v.m_nMaxItems;
    ar << v.m_strUrl << v.m_nFetchMode << v.m_strTwitterAccount << v.m_strFlickrQuery << v.m_strFriendId;
    ar << v.m_nBorderWidth;
    SerializeColor(ar, v.m_colBorder);
    ar << v.m_bIncludeDate;
    WriteStyle(ar, v.m_Title);
    WriteStyle(ar, v.m_Date);
    WriteStyle(ar, v.m_Description);
    ar << v.m_nReservedValue;
    // Each gate appends its fields to the end of what the version before wrote. A record of 119
    // stops at the reserved value, 120 adds six display fields, 121 the four keys and 290 the two
    // spacings.
    if (version >= 120)
        ar << v.m_nSpeed << v.m_strTarget << v.m_nSortOrder << v.m_strDateFormat << v.m_nAnimation
           << v.m_nAnimationDuration;
    if (version >= 121)
        ar << v.m_strConsumerKey << v.m_strConsumerSecret << v.m_strAccessToken << v.m_strAccessTokenSecret;
    if (version >= 290)
        ar << v.m_nViewerPadding << v.m_nItemSpacing;
}

// Compares all seven fields of a style, the reserved colour included, so a style that was read one
// item out of step cannot pass as equal.
bool SameStyle(const CWebNewsViewer::CTextStyle& a, const CWebNewsViewer::CTextStyle& b)
{
    return a.m_colText == b.m_colText && a.m_colReserved == b.m_colReserved && a.m_strFontName == b.m_strFontName &&
           a.m_nFontSize == b.m_nFontSize && a.m_bBold == b.m_bBold && a.m_bItalic == b.m_bItalic &&
           a.m_bUnderline == b.m_bUnderline;
}
} // namespace

TEST(NewsViewerModel, ANewViewerHasTheDocumentedDefaults)
{
    CWebNewsViewer v;
    EXPECT_EQ(v.GetName(), "NewsFeedTicker");
    EXPECT_EQ(v.GetImageIndex(), 37);
    EXPECT_FALSE(v.UseDIV());
    EXPECT_EQ(v.m_arrHeadlines.GetCount(), 0u);
    EXPECT_EQ(v.m_nDataSource, 0);
    EXPECT_EQ(v.m_nMode, 0);
    EXPECT_EQ(v.m_nPause, 5);
    EXPECT_EQ(v.m_nMaxItems, 10);
    EXPECT_EQ(v.m_strUrl, "./rss.xml");
    EXPECT_EQ(v.m_nFetchMode, 0);
    EXPECT_EQ(v.m_strTwitterAccount, "kavix");
    EXPECT_EQ(v.m_strFlickrQuery, "tags=vegas&tagmode=any");
    EXPECT_TRUE(v.m_bIncludeDate);
    EXPECT_EQ(v.m_Title.m_strFontName, "Arial");
    EXPECT_EQ(v.m_Title.m_nFontSize, 10);
    EXPECT_TRUE(v.m_Title.m_bBold);
    EXPECT_TRUE(v.m_Title.m_bUnderline);
    // By default the reserved colour is no valid colour at all, which is different from black;
    // Fill gives it a real one so that the record tests cover both states.
    EXPECT_FALSE(v.m_Title.m_colReserved.IsOk());
    EXPECT_EQ(v.m_Date.m_nFontSize, 10);
    EXPECT_FALSE(v.m_Date.m_bBold);
    EXPECT_EQ(v.m_Description.m_nFontSize, 8);
    EXPECT_EQ(v.m_nReservedValue, 1);
    EXPECT_EQ(v.m_nSpeed, 50);
    EXPECT_EQ(v.m_strTarget, "_self");
    EXPECT_EQ(v.m_strDateFormat, "mm/dd/yy");
    EXPECT_EQ(v.m_nAnimation, 4);
    EXPECT_EQ(v.m_nAnimationDuration, 500);
    EXPECT_TRUE(v.m_strConsumerKey.empty());
    EXPECT_EQ(v.m_nViewerPadding, 8);
    EXPECT_EQ(v.m_nItemSpacing, 8);
    EXPECT_EQ(v.m_nFillType, 1);
    EXPECT_EQ(v.m_nBorderStyle, 3);
    EXPECT_EQ(v.m_nBorderWidth, 1);
    EXPECT_EQ(v.m_colBorder, wxColour(204, 204, 204));
    EXPECT_EQ(v.m_nHorizontalAlign, 0);
    EXPECT_EQ(v.m_nVerticalAlign, 0);
}

TEST(NewsViewerModel, EveryVersionGateIsReadWithItsFieldsAndTheNextRecordStaysIntact)
{
    CWebNewsViewer stored;
    Fill(stored);
    // This viewer is written straight after the first one. If the first read takes one item too
    // many or too few for its version, this record starts at the wrong place and its ID and
    // address come out wrong.
    CWebNewsViewer second(wxRect(1, 2, 30, 40));
    second.m_strID = "Second";
    second.m_strUrl = "https://second.example.com/";
    // Supplies the expected values for fields that a version's record doesn't hold; a viewer read
    // from such a record must keep what its constructor set.
    const CWebNewsViewer defaults;
    struct SCase
    {
        int version;
        bool display; // speed ... animation duration, from 120
        bool keys;    // from 121
        bool spacing; // from 290
    };
    // Each gate is tried on both sides: 119 and 120 for the display fields, 120 and 121 for the
    // keys, 289 and 290 for the spacings. The current version is added so that later growth of the
    // record is noticed here.
    const SCase cases[] = {{119, false, false, false},
                           {120, true, false, false},
                           {121, true, true, false},
                           {289, true, true, false},
                           {290, true, true, true},
                           {CBriselDoc::CurrentFileVersion, true, true, true}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        // Two viewers and a closing string share one archive, as objects do in a larger file, so a
        // read that runs over or stops short shows up in what follows it.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            WriteAsVersion(ar, stored, c.version);
            WriteAsVersion(ar, second, c.version);
            ar << wxString("end of records");
        });
        CWebNewsViewer loaded;
        CWebNewsViewer next;
        wxString trailer;
        ASSERT_TRUE(testutil::LoadWith(bytes, c.version, [&](wxSerialize& ar) {
            EXPECT_TRUE(loaded.Serialize(ar));
            EXPECT_TRUE(next.Serialize(ar));
            ar >> trailer;
            // The viewers outlive this callback, so their document pointers are cleared here and
            // nothing later in the test can reach a document through them.
            loaded.m_pDoc = next.m_pDoc = nullptr;
        }));
        EXPECT_EQ(trailer, "end of records");
        EXPECT_EQ(next.m_strID, "Second");
        EXPECT_EQ(next.m_strUrl, "https://second.example.com/");

        ASSERT_EQ(loaded.m_arrHeadlines.GetCount(), 2u);
        EXPECT_EQ(loaded.m_arrHeadlines[1].m_strTitle, "Second");
        EXPECT_EQ(loaded.m_arrHeadlines[0].m_strDescription, "One\nline");
        EXPECT_EQ(loaded.m_nDataSource, 1);
        EXPECT_EQ(loaded.m_strUrl, "https://feeds.example.com/a.xml");
        EXPECT_EQ(loaded.m_strFriendId, "42");
        EXPECT_EQ(loaded.m_nBorderWidth, 3);
        EXPECT_EQ(loaded.m_colBorder, wxColour(1, 2, 3));
        EXPECT_FALSE(loaded.m_bIncludeDate);
        EXPECT_TRUE(SameStyle(loaded.m_Title, stored.m_Title));
        EXPECT_TRUE(SameStyle(loaded.m_Date, stored.m_Date));
        EXPECT_TRUE(SameStyle(loaded.m_Description, stored.m_Description));
        EXPECT_EQ(loaded.m_nReservedValue, 9);
        // The flag picks the object to compare with. For version 120 the speed must be the stored
        // 30, while the consumer key is checked against the defaults and must be empty; for 119
        // the speed must be the default 50.
        const CWebNewsViewer& d = c.display ? stored : defaults;
        EXPECT_EQ(loaded.m_nSpeed, d.m_nSpeed);
        EXPECT_EQ(loaded.m_strTarget, d.m_strTarget);
        EXPECT_EQ(loaded.m_nSortOrder, d.m_nSortOrder);
        EXPECT_EQ(loaded.m_strDateFormat, d.m_strDateFormat);
        EXPECT_EQ(loaded.m_nAnimation, d.m_nAnimation);
        EXPECT_EQ(loaded.m_nAnimationDuration, d.m_nAnimationDuration);
        const CWebNewsViewer& k = c.keys ? stored : defaults;
        EXPECT_EQ(loaded.m_strConsumerKey, k.m_strConsumerKey);
        EXPECT_EQ(loaded.m_strAccessTokenSecret, k.m_strAccessTokenSecret);
        const CWebNewsViewer& s = c.spacing ? stored : defaults;
        EXPECT_EQ(loaded.m_nViewerPadding, s.m_nViewerPadding);
        EXPECT_EQ(loaded.m_nItemSpacing, s.m_nItemSpacing);

        // Saved again, the record is the current layout of what was read.
        const std::vector<unsigned char> resaved = testutil::StoreRecord(loaded);
        // Reading an old record and saving it moves it to the current layout. Loading that result
        // and storing it once more must give the same bytes, or each save would alter the file a
        // little further.
        CWebNewsViewer again;
        ASSERT_TRUE(testutil::LoadRecord(resaved, again));
        EXPECT_EQ(testutil::StoreRecord(again), resaved);
        // Only a current record carries every field that Fill sets. After reading version 119, for
        // example, the speed is 50 and not 30, so its bytes rightly differ from those of the
        // stored viewer.
        if (c.version == CBriselDoc::CurrentFileVersion)
        {
            // Compared as hex text so that a failure prints where the two records part.
            EXPECT_EQ(testutil::Hex(resaved), testutil::Hex(testutil::StoreRecord(stored)));
        }
    }
}

TEST(NewsViewerModel, ACutRecordIsDamagedAndKeepsDefaultsForTheRest)
{
    CWebNewsViewer stored;
    Fill(stored);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(stored);
    const size_t items = testutil::ArchiveItemTypes(bytes).size();
    CWebNewsViewer cut;
    // The last two items are the viewer padding and the item spacing. Without them the load must
    // report failure, yet the fields read before the cut keep their stored values and the spacing
    // stays at its default 8 instead of the stored 6.
    EXPECT_FALSE(testutil::LoadRecord(testutil::FirstArchiveItems(bytes, items - 2), cut));
    EXPECT_EQ(cut.m_strUrl, stored.m_strUrl);
    EXPECT_EQ(cut.m_nItemSpacing, 8);
}

TEST(NewsViewerModel, ATemplateLeavesTheShortMessageKeysOut)
{
    CWebNewsViewer stored;
    Fill(stored);
    const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
        // The marker has a name so that it lives until the end of the lambda. It must still exist
        // while Serialize runs, because the keys are held back only during its lifetime; an
        // unnamed temporary would be gone before the next statement.
        const CTemplateArchive shared(ar);
        stored.Serialize(ar);
    });
    CWebNewsViewer loaded;
    // The template is read back by the ordinary loader, so holding the keys back must not disturb
    // the layout of the record.
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_TRUE(loaded.m_strConsumerKey.empty());
    EXPECT_TRUE(loaded.m_strConsumerSecret.empty());
    EXPECT_TRUE(loaded.m_strAccessToken.empty());
    EXPECT_TRUE(loaded.m_strAccessTokenSecret.empty());
    // The account name is no secret and travels with the template; just the four keys are blanked.
    EXPECT_EQ(loaded.m_strTwitterAccount, "someone");
    // A project file keeps them.
    CWebNewsViewer project;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(stored), project));
    EXPECT_EQ(project.m_strConsumerKey, "ck'$");
}

TEST(NewsViewerModel, ACopyHasItsSourcesIdentityAndAnIndependentHeadlineList)
{
    testutil::CTestSite site;
    auto* v = site.Add(new CWebNewsViewer(wxRect(0, 0, 300, 200)), "NewsFeedTicker1");
    Fill(*v);
    // Fill has replaced the ID that Add was given with "News", so it is set again before the
    // viewer is cloned.
    v->m_strID = "NewsFeedTicker1";
    CBriselObject* copy = v->Clone(&site.m_Doc, site.m_pItem);
    auto* c = dynamic_cast<CWebNewsViewer*>(copy);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_strID, "NewsFeedTicker1");
    EXPECT_EQ(c->m_nObjectID, v->m_nObjectID);
    // Comparing the stored bytes covers every field in the record at once, so a field added to the
    // record later is checked here without a new line.
    EXPECT_EQ(testutil::StoreRecord(*c), testutil::StoreRecord(*v));
    // If the copy shared its headline list with the source, this change would show up in the
    // source's first title too.
    c->m_arrHeadlines[0].m_strTitle = "Changed";
    EXPECT_EQ(v->m_arrHeadlines[0].m_strTitle, "First");
}

TEST(NewsViewerModel, FontAndTextToolsChangeTheStylesAndHeadlinesOnly)
{
    CWebNewsViewer v;
    // Only a size equal to the first argument changes: title and date start at 10 and become 12,
    // while the description stays at 8.
    v.ReplaceFontSize(10, 12);
    EXPECT_EQ(v.m_Title.m_nFontSize, 12);
    EXPECT_EQ(v.m_Date.m_nFontSize, 12);
    EXPECT_EQ(v.m_Description.m_nFontSize, 8);

    CWebNewsViewer d;
    wxString verdana = "Verdana";
    // The three styles take the font name, but the size goes to title and description only, so the
    // date keeps its 10. The red passed in is not applied to the title, which stays black.
    d.SetDefaultFont(verdana, 12, *wxRED);
    EXPECT_EQ(d.m_Title.m_strFontName, "Verdana");
    EXPECT_EQ(d.m_Date.m_strFontName, "Verdana");
    EXPECT_EQ(d.m_Description.m_strFontName, "Verdana");
    EXPECT_EQ(d.m_Title.m_nFontSize, 12);
    EXPECT_EQ(d.m_Description.m_nFontSize, 12);
    EXPECT_EQ(d.m_Date.m_nFontSize, 10);
    EXPECT_EQ(d.m_Title.m_colText, *wxBLACK);

    wxString arial = "Arial", georgia = "Georgia", lower = "arial";
    d.ReplaceFontName(lower, georgia);
    EXPECT_EQ(d.m_Title.m_strFontName, "Verdana") << "names match case-sensitively";
    // SetDefaultFont has made all three styles Verdana, so the date gets Arial by hand to leave
    // exactly one style for the next replacement to find.
    d.m_Date.m_strFontName = "Arial";
    d.ReplaceFontName(arial, georgia);
    EXPECT_EQ(d.m_Date.m_strFontName, "Georgia");
    EXPECT_EQ(d.m_Title.m_strFontName, "Verdana");

    wxArrayString fonts;
    // The list already holds Georgia, the date's font. Title and description both use Verdana, so
    // the viewer may add one new entry and must add no name twice: 1 + 1 = 2.
    fonts.Add("Georgia");
    d.IncludeFonts(fonts);
    ASSERT_EQ(fonts.GetCount(), 2u);
    EXPECT_EQ(fonts[1], "Verdana");

    CWebNewsViewer empty;
    wxString find = "a", replace = "b";
    // With no headlines there is nothing to walk through; the call must leave the list empty and
    // not add an item.
    empty.ReplaceText(find, replace, false, false);
    EXPECT_EQ(empty.m_arrHeadlines.GetCount(), 0u);

    CWebNewsViewer t;
    Fill(t);
    wxString word = "One", other = "Two";
    // The searched word now stands in both the description and the link. Replacing it in the link
    // would break the address, so the link has to come through unchanged.
    t.m_arrHeadlines[0].m_strLink = "http://example.com/One";
    t.ReplaceText(word, other, true, false);
    EXPECT_EQ(t.m_arrHeadlines[0].m_strDescription, "Two\nline");
    EXPECT_EQ(t.m_arrHeadlines[0].m_strLink, "http://example.com/One") << "links are left alone";
}

TEST(NewsViewerModel, ThePlaceholderPaintsFillBorderAndCaptionAsSet)
{
    struct SCase
    {
        int fillType;
        int borderStyle;
        int borderWidth;
        bool background; // the corner inside the border is the fill colour
        bool border;     // the outer corner is the border colour
    };
    // The rows show that the two parts are independent: fill type 1 leaves the background
    // unpainted but keeps the border, and a border vanishes when either its style or its width is
    // 0.
    const SCase cases[] = {{0, 3, 2, true, true}, {1, 3, 2, false, true}, {0, 0, 2, true, false},
                           {0, 3, 0, true, false}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.fillType << "/" << c.borderStyle << "/" << c.borderWidth);
        CWebNewsViewer v(wxRect(0, 0, 120, 60));
        v.m_nFillType = c.fillType;
        v.m_colFill = wxColour(0, 0, 255);
        v.m_nBorderStyle = c.borderStyle;
        v.m_nBorderWidth = c.borderWidth;
        v.m_colBorder = wxColour(255, 0, 0);
        // The image has the size of the viewer and starts white, so a pixel that is still white
        // was not painted.
        const wxImage image = testutil::RenderOnWhite(120, 60, [&](wxDC& dc) { v.Draw(&dc); });
        // This pixel lies on the left edge, halfway down. It shows the border if there is one,
        // else the fill, else the white canvas; the nested choice follows that order of painting.
        EXPECT_EQ(testutil::PixelHex(image, 0, 30), c.border ? "#FF0000" : c.background ? "#0000FF" : "#FFFFFF");
        // Five pixels in is past the 2-pixel border, so this point shows the background alone.
        EXPECT_EQ(testutil::PixelHex(image, 5, 5), c.background ? "#0000FF" : "#FFFFFF");
        // The caption is drawn about the middle.
        bool caption = false;
        // The scan covers the middle of the viewer, far from the border, so a red edge can't be
        // taken for text. Any pixel that is neither the fill nor white counts, which also accepts
        // the blended edges of smoothed letters, and the search stops at the first one.
        for (int x = 20; x < 100 && !caption; ++x)
            for (int y = 20; y < 40 && !caption; ++y)
            {
                const std::string p = testutil::PixelHex(image, x, y);
                caption = p != "#0000FF" && p != "#FFFFFF";
            }
        EXPECT_TRUE(caption);
    }
}
