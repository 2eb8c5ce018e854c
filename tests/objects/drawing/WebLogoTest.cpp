// The logo as the project keeps it, the canvas draws it and the page shows
// it: its record through the real page archive, its size presets, files and
// links, its picture and effects at every zoom, its element and style rules
// in both output forms (published, checked by the markup checker and opened
// in Chromium), its inspector rows, and what damaged or extreme settings do.
#include "DrawingSite.h"

#include "TestPaths.h"
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "app/BriselApp.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "model/GradientColor.h"
#include "objects/drawing/WebLogo.h"
#include "objects/ui/BriselObjectRows.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace
{
// Writes the page as the project file would hold it and returns the raw bytes. The tests compare
// two such byte lists to tell whether anything stored in a page changed, so a field that is not
// stored cannot make them differ.
std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}

// Reads the record into a fresh page of a document of the given file version.
CWebLogo* ReadBack(objecttest::CTestPage& loaded, const std::vector<unsigned char>& record)
{
    // The page gets its document before Load, just as the storing side sets m_pUndoDoc before
    // Store.
    loaded.item.m_Page.m_pUndoDoc = &loaded.doc;
    wxMemoryOutputStream stream;
    stream.Write(record.data(), record.size());
    loaded.item.m_Page.Load(&stream);
    if (loaded.item.m_Page.m_arrObjects.size() != 1)
        return nullptr;
    return dynamic_cast<CWebLogo*>(loaded.item.m_Page.m_arrObjects[0]);
}

// A logo set away from every default.
void SetEverything(CWebLogo& logo)
{
    logo.m_strID = "Logo1";
    // The text holds a letter outside ASCII, quotes and angle brackets, so the round trip covers
    // characters that need encoding in a file and escaping in markup.
    logo.m_strText = "Caf\u00e9 \"Zum\" <Hafen>";
    logo.m_bBold = logo.m_bItalic = logo.m_bUnderline = true;
    logo.m_nSpareNumber = 17;
    logo.m_bSpareFlag = true;
    logo.m_colLogoText = wxColour(1, 2, 3);
    logo.m_strImageFileName = "img0007.png";
    logo.m_nTextAlignH = 2;
    logo.m_nTextAlignV = 0;
    logo.m_nTextOffsetH = 5;
    logo.m_nTextOffsetV = 6;
    logo.m_nBackgroundMode = 3;
    logo.m_nImageStyle = 1;
    logo.m_nGradientStyle = 15;
    logo.m_colFill2 = wxColour(9, 8, 7);
    logo.m_colLogoBorder = wxColour(20, 30, 40);
    logo.m_nBorderOffset = 3;
    logo.m_nLogoBorderWidth = 4;
    logo.m_nLogoBorderStyle = 2;
    logo.m_bShadowEnabled = true;
    logo.m_nLogoShadowOffsetX = -3;
    logo.m_nLogoShadowOffsetY = 4;
    logo.m_nShadowOpacity = 80;
    logo.m_colShadow = wxColour(50, 60, 70);
    logo.m_nLogoShadowBlur = 7;
    logo.m_bReflectionEnabled = true;
    logo.m_nReflectionAmount = 90;
    logo.m_nReflectionOffset = -4;
    logo.m_strGradientName = "BlackWhite";
    logo.m_nLogoPatternStyle = 33;
    logo.m_strLink = "contact.html";
    logo.m_strLinkTarget = "_blank";
    logo.m_strLinkTitle = "Write to us";
    logo.m_nOutputFormat = 1;
    logo.m_strFontFamily = "DejaVu Sans";
    logo.m_nFontSize = 28;
}

wxString Html(CWebLogo& logo, bool bare)
{
    return logo.GetHTMLCode(bare);
}

// The share of pixels of the image in the colour, within a tolerance.
double Share(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 40)
{
    int hits = 0, total = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
        {
            ++total;
            if (std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
                std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance)
                ++hits;
        }
    return total ? static_cast<double>(hits) / total : 0;
}
} // namespace

TEST(WebLogo, NewLogoHasItsDefaults)
{
    CWebLogo logo(wxRect(0, 0, 350, 50));
    EXPECT_EQ(logo.m_strText, "Welcome to my web site!");
    EXPECT_EQ(logo.m_strFontFamily, "Arial");
    EXPECT_EQ(logo.m_nFontSize, 24);
    EXPECT_EQ(logo.m_colLogoText, wxColour(100, 100, 100));
    EXPECT_EQ(logo.m_nBackgroundMode, 1);
    EXPECT_EQ(logo.m_colFill, wxColour(244, 244, 244));
    EXPECT_EQ(logo.m_colFill2, wxColour(192, 192, 192));
    // Style 8 is the entry that the inspector shows as "Linear Up (50 percent)" for a new logo;
    // the row test further down relies on this default.
    EXPECT_EQ(logo.m_nGradientStyle, 8);
    EXPECT_EQ(logo.m_nLogoBorderWidth, 1);
    EXPECT_EQ(logo.m_nLogoBorderStyle, 0);
    EXPECT_EQ(logo.m_colLogoBorder, wxColour(192, 192, 192));
    EXPECT_FALSE(logo.m_bShadowEnabled);
    EXPECT_FALSE(logo.m_bReflectionEnabled);
    // Format 0 publishes the logo as a picture and 1 as text in a div. Records too old to hold a
    // format depend on this 0, because reading them leaves the field as the constructor set it.
    EXPECT_EQ(logo.m_nOutputFormat, 0);
    EXPECT_EQ(logo.m_nShadowOpacity, 100);
    EXPECT_EQ(logo.GetName(), "Logo");
    EXPECT_TRUE(logo.HasEvents());
    EXPECT_FALSE(logo.UseDIV());
    EXPECT_FALSE(logo.m_bRotatable);
}

TEST(WebLogo, RecordRoundTripsByteForByteAndCopiesTakeNoPictureName)
{
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    CWebLogo* logo = stored.Add(new CWebLogo(wxRect(10, 20, 300, 60)), 1);
    SetEverything(*logo);
    // These bytes are the reference: they are read into a second page, and that page is stored
    // again and compared with them. The field checks in between tell which value went wrong, while
    // the byte comparison also covers fields that have no check of their own.
    const std::vector<unsigned char> first = PageRecord(stored.item.m_Page);

    objecttest::CTestPage loaded;
    CWebLogo* back = ReadBack(loaded, first);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strText, logo->m_strText);
    EXPECT_EQ(back->m_nSpareNumber, 17);
    EXPECT_TRUE(back->m_bSpareFlag);
    EXPECT_EQ(back->m_colLogoText, wxColour(1, 2, 3));
    EXPECT_EQ(back->m_nGradientStyle, 15);
    EXPECT_EQ(back->m_colFill2, wxColour(9, 8, 7));
    EXPECT_EQ(back->m_strGradientName, "BlackWhite");
    EXPECT_EQ(back->m_nLogoPatternStyle, 33);
    EXPECT_EQ(back->m_nReflectionOffset, -4);
    EXPECT_EQ(back->m_strLinkTitle, "Write to us");
    EXPECT_EQ(back->m_nOutputFormat, 1);
    EXPECT_EQ(back->m_strImageFileName, "img0007.png");
    EXPECT_EQ(back->m_strFontFamily, "DejaVu Sans");
    EXPECT_EQ(back->m_nFontSize, 28);
    EXPECT_FALSE(back->GetShadowImage().IsOk()) << "caches are never stored";
    EXPECT_TRUE(PageRecord(loaded.item.m_Page) == first) << "a record read back is written the same";

    // Clone hands over a new object that no page holds, so the unique_ptr frees it at the end of
    // the test.
    std::unique_ptr<CBriselObject> copy(back->Clone(nullptr, nullptr));
    CWebLogo* clone = dynamic_cast<CWebLogo*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_strText, back->m_strText);
    EXPECT_EQ(clone->m_nLogoPatternStyle, 33);
    EXPECT_EQ(clone->m_nOutputFormat, 1);
    // The copy keeps the ID but drops the picture's file name. Were the name copied too, both
    // logos would publish to the same file and the later one would overwrite the earlier.
    EXPECT_EQ(clone->m_strID, "Logo1");
    EXPECT_TRUE(clone->m_strImageFileName.empty()) << "a copy publishes its own picture";
}

// Files of version 187 and older hold no output format; the page reads on
// right after the object. Items 20 and 34 give the second colour and the
// gradient name over those of the common part.
TEST(WebLogo, OlderRecordsAndTheLaterColourAndGradient)
{
    // 187 is the last version without an output format and 188 the first with it, so the pair
    // stands on both sides of the switch; the current version shows that the layout has held
    // since.
    for (int version : {187, 188, CBriselDoc::CurrentFileVersion})
    {
        SCOPED_TRACE(version);
        CWebLogo source(wxRect(5, 6, 300, 60));
        // The common part is written with a second colour of (1, 1, 1) and the name "Base". The
        // logo's own items carry other values for the same two fields, so the checks below can
        // tell which of the two writes won.
        source.m_strID = "Logo2";
        source.m_colFill2 = wxColour(1, 1, 1);
        source.m_strGradientName = "Base";
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            archivetest::WriteBaseAsVersion(ar, source, version);
            wxColour text(1, 2, 3), second(4, 5, 6), border(7, 8, 9), shadow(10, 11, 12);
            // The items from here on must stand in the exact order and types that Serialize reads,
            // since the stream has no names or tags to recover by. Of the three flags at the end
            // just the middle one is true, and it must arrive as italic, which shows that bold and
            // italic are not swapped.
            ar << wxString("Hello") << true << 7 << wxString("Arial") << 24 << false << true << false;
            SerializeColor(ar, text);
            // Counting "Hello" as item 1, the nine values after the text colour are items 10 to 18
            // plus the gradient style as item 19. The second colour that follows is item 20, and
            // "Later" further down is item 34.
            ar << 2 << 0 << 3 << 4 << 0 << wxString() << wxString("img0003.png") << 3 << 1 << 9;
            SerializeColor(ar, second);
            SerializeColor(ar, border);
            ar << 2 << 3 << 4 << true << 5 << 6 << 70;
            SerializeColor(ar, shadow);
            ar << 8 << true << 60 << -2 << wxString("Later") << 12 << wxString("a.html") << wxString("_top")
               << wxString("title");
            if (version > 187)
                ar << 1;
            // This string stands where the page would read its next object. If Serialize takes one
            // item too many or too few for the version, next comes back as something else or the
            // load fails, even when the logo's own fields look right.
            ar << wxString("next object");
        });
        CWebLogo logo;
        wxString next;
        ASSERT_TRUE(testutil::LoadWith(bytes, version, [&](wxSerialize& ar) {
            logo.Serialize(ar);
            ar >> next;
        }));
        EXPECT_EQ(next, "next object");
        EXPECT_EQ(logo.m_strText, "Hello");
        EXPECT_EQ(logo.m_nSpareNumber, 7);
        EXPECT_TRUE(logo.m_bItalic);
        EXPECT_EQ(logo.m_colLogoText, wxColour(1, 2, 3));
        EXPECT_EQ(logo.m_nTextAlignH, 2);
        EXPECT_EQ(logo.m_strImageFileName, "img0003.png");
        EXPECT_EQ(logo.m_nGradientStyle, 9);
        EXPECT_EQ(logo.m_colFill2, wxColour(4, 5, 6));
        EXPECT_EQ(logo.m_colLogoBorder, wxColour(7, 8, 9));
        EXPECT_EQ(logo.m_nLogoBorderStyle, 4);
        EXPECT_EQ(logo.m_nShadowOpacity, 70);
        EXPECT_EQ(logo.m_colShadow, wxColour(10, 11, 12));
        EXPECT_EQ(logo.m_nReflectionOffset, -2);
        EXPECT_EQ(logo.m_strGradientName, "Later");
        EXPECT_EQ(logo.m_nLogoPatternStyle, 12);
        EXPECT_EQ(logo.m_strLinkTitle, "title");
        // For version 187 the expected 0 is the constructor's default, left alone because nothing
        // was read for it. For the later versions it is the 1 written above.
        EXPECT_EQ(logo.m_nOutputFormat, version > 187 ? 1 : 0);
    }
}

TEST(WebLogo, SizePresetsAssetsAndLinks)
{
    objecttest::CTestPage page;
    CWebLogo* logo = page.Add(new CWebLogo(wxRect(10, 10, 350, 50)), 1);
    // The cases share one logo and run in order, so each starts from the size the one before it
    // left. Assets are marked when the size changes and not when the logo merely moves: the first
    // case goes from 350 x 50 to 468 x 60 and marks them, the second asks for preset 1 again at
    // another place and does not. Reordering the rows would change the expected flags.
    struct SCase
    {
        int preset;
        wxRect to;
        wxSize want;
        bool assets;
    } cases[] = {
        {1, wxRect(20, 20, 100, 100), wxSize(468, 60), true},
        {1, wxRect(30, 30, 5, 5), wxSize(468, 60), false},
        {2, wxRect(30, 30, 5, 5), wxSize(234, 60), true},
        {3, wxRect(40, 40, 5, 5), wxSize(392, 72), true},
        {0, wxRect(40, 40, 300, 80), wxSize(300, 80), true},
        {0, wxRect(50, 50, 300, 80), wxSize(300, 80), false},
        // An unknown preset of a damaged record acts as none.
        {99, wxRect(60, 60, 200, 40), wxSize(200, 40), true},
        {-3, wxRect(70, 70, 200, 40), wxSize(200, 40), false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "preset " << c.preset);
        logo->m_nSizePreset = c.preset;
        logo->m_bAssetsModified = false;
        logo->MoveTo(c.to, objecttest::FakeView());
        EXPECT_EQ(logo->m_rect.GetSize(), c.want);
        EXPECT_EQ(logo->m_rect.GetTopLeft(), c.to.GetTopLeft());
        EXPECT_EQ(logo->m_bAssetsModified, c.assets);
    }

    // The assets are the background picture, if one is set, and then the local file behind the
    // link, if there is one. A new logo has neither.
    EXPECT_EQ(logo->GetAssetCount(), 0);
    logo->m_strLink = "file:///data/report.pdf";
    EXPECT_EQ(logo->GetAssetCount(), 1);
    EXPECT_EQ(logo->GetAssetFileName(0), "/data/report.pdf");
    wxString moved = "/other/report.pdf";
    // With no background picture, index 0 is the link's file, so the new name must go into the
    // link and leave the picture's field empty.
    logo->SetAssetFileName(0, moved);
    EXPECT_TRUE(logo->m_strLogoImage.empty());
    EXPECT_EQ(logo->GetAssetFileName(0), "/other/report.pdf");
    // Setting a picture moves the link's file from index 0 to index 1. An asset index is therefore
    // good only until the next change of the picture or the link.
    logo->m_strLogoImage = "/pictures/back.png";
    EXPECT_EQ(logo->GetAssetCount(), 2);
    EXPECT_EQ(logo->GetAssetFileName(0), "/pictures/back.png");
    EXPECT_EQ(logo->GetAssetFileName(1), "/other/report.pdf");

    logo->m_bAssetsModified = false;
    wxString url = "index.html";
    // A logo has a single link, so the index is not looked at: what is set with 0 is read back
    // with 5. The link is no part of the drawn picture, which is why the change must not mark the
    // assets.
    logo->SetURL(0, url);
    EXPECT_EQ(logo->GetURL(5), "index.html");
    EXPECT_FALSE(logo->m_bAssetsModified);
}

TEST(WebLogoPaint, PublishedPictureIsTheAreaInsideTheMarginsAndEffectsHaveTheirSizes)
{
    CWebLogo logo(wxRect(0, 0, 300, 60));
    logo.m_nBackgroundMode = 0;
    logo.m_colFill = wxColour(0, 0, 255);
    logo.m_nMarginLeft = logo.m_nMarginTop = logo.m_nMarginRight = logo.m_nMarginBottom = 10;
    const wxImage picture = logo.Render();
    ASSERT_TRUE(picture.IsOk());
    // Margins of 10 on all sides take 20 off each dimension, so 300 x 60 becomes 280 x 40.
    EXPECT_EQ(picture.GetSize(), wxSize(280, 40));
    // The probe starts 2 px in to get past the default border of 1 px, and it is only 4 px high
    // and 20 px wide so that it stays clear of the centred text.
    EXPECT_GT(Share(picture, wxRect(2, 2, 20, 4), wxColour(0, 0, 255)), 0.9) << "the fill starts at the picture's edge";

    const wxSize text = logo.MeasureText(logo.m_strText);
    ASSERT_GT(text.x, 0);
    logo.m_nLogoShadowBlur = 4;
    logo.RenderShadow(logo.m_strText);
    // With a blur of 4 the shadow picture is 12 px wider and 12 px taller than the measured text,
    // which leaves room for the blur to fade out around the letters. The text is measured before
    // m_strText changes below, so both sizes belong to the same string.
    EXPECT_EQ(logo.GetShadowImage().GetSize(), wxSize(text.x + 12, text.y + 12));

    logo.m_nReflectionAmount = 100;
    logo.m_colLogoText = wxColour(0, 0, 0);
    logo.m_strText = "MMMM";
    logo.RenderReflection(logo.m_strText);
    const wxImage& reflection = logo.GetReflectionImage();
    ASSERT_TRUE(reflection.IsOk());
    // Reading alpha from an image that has none is an error in wxImage, so this has to stop the
    // test before the loops below.
    ASSERT_TRUE(reflection.HasAlpha());
    // Mirrored: the strongest row is the top one; the bottom row is clear.
    const int h = reflection.GetHeight();
    int top = 0, bottom = 0;
    for (int x = 0; x < reflection.GetWidth(); ++x)
    {
        // The upper half is searched for its strongest alpha instead of testing row 0 alone,
        // because the letters need not touch the very edge of their box. The lowest row is taken
        // by itself, as the fade must have ended there.
        for (int y = 0; y < h / 2; ++y)
            top = std::max<int>(top, reflection.GetAlpha(x, y));
        bottom = std::max<int>(bottom, reflection.GetAlpha(x, h - 1));
    }
    EXPECT_EQ(bottom, 0);
    EXPECT_GT(top, 0);
    // The amount of 100 is an alpha out of 255, not a percentage. Fully covered pixels of a letter
    // reach about 100, and the extra 1 allows for rounding.
    EXPECT_LE(top, 100 + 1) << "at most amount / 255 of full coverage";
}

// A tiled background picture is laid as the background's size, repeat
// and position settings say, on the canvas and in the published picture.
TEST(WebLogoPaint, TiledPictureFollowsTheBackgroundSizeRepeatAndPosition)
{
    testutil::CTempDir folder;
    // Red on its left half, blue on its right half.
    wxImage halves(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            halves.SetRGB(x, y, x < 5 ? 255 : 0, 0, x < 5 ? 0 : 255);
    const wxString file = folder.File("halves.png");
    ASSERT_TRUE(halves.SaveFile(file, wxBITMAP_TYPE_PNG));
    const wxColour red(255, 0, 0), blue(0, 0, 255), fill(0, 255, 0);
    // Each point is worked out from the 10-px tile. From the corner, x = 12 is column 2 of the
    // second tile, hence red, and x = 17 is column 7, hence blue. Placed right and bottom without
    // repeat, the tile covers 90 to 99 across and 30 to 39 down, so (97, 37) is column 7 and blue.
    // Where no tile lies, the green fill must show.
    const struct
    {
        const char* name;
        wxString size;
        int repeat, horizontal, vertical;
        wxPoint at;
        wxColour want;
    } cases[] = {
        {"repeated from the corner", "", 0, 0, 0, wxPoint(12, 5), red},
        {"repeated from the corner, second half", "", 0, 0, 0, wxPoint(17, 25), blue},
        {"no repeat: one picture", "", 3, 0, 0, wxPoint(12, 5), fill},
        {"no repeat: its own place", "", 3, 0, 0, wxPoint(2, 5), red},
        {"no repeat, right and bottom", "", 3, 2, 2, wxPoint(97, 37), blue},
        {"no repeat, right and bottom: nothing at the corner", "", 3, 2, 2, wxPoint(2, 5), fill},
        {"repeated along the top only", "", 1, 0, 0, wxPoint(32, 25), fill},
        {"repeated along the top", "", 1, 0, 0, wxPoint(32, 5), red},
        {"sized to 20 pixels", "20px 20px", 0, 0, 0, wxPoint(12, 5), blue},
        {"centred, repeated", "", 0, 1, 0, wxPoint(47, 5), red},
        {"centred, repeated, right of the centre", "", 0, 1, 0, wxPoint(52, 5), blue},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CWebLogo logo(wxRect(0, 0, 100, 40));
        // Without text and border nothing is painted over the background, so any point can be
        // probed.
        logo.m_strText.clear();
        logo.m_nLogoBorderWidth = 0;
        logo.m_nBackgroundMode = 2;
        logo.m_colFill = fill;
        logo.m_strLogoImage = file;
        logo.m_nImageStyle = 0;
        logo.m_strBackgroundSize = c.size;
        logo.m_nImageRepeat = c.repeat;
        logo.m_nImageHorizontalPos = c.horizontal;
        logo.m_nImageVerticalPos = c.vertical;
        const wxImage picture = logo.Render();
        ASSERT_EQ(picture.GetSize(), wxSize(100, 40));
        EXPECT_GT(Share(picture, wxRect(c.at, wxSize(2, 2)), c.want), 0.9)
            << "at " << c.at.x << ", " << c.at.y << ": " << int(picture.GetRed(c.at.x, c.at.y)) << ","
            << int(picture.GetGreen(c.at.x, c.at.y)) << "," << int(picture.GetBlue(c.at.x, c.at.y));
    }
}

TEST(WebLogoPaint, EffectsAreRenderedOnlyAfterAChange)
{
    CWebLogo logo(wxRect(0, 0, 300, 60));
    logo.m_bShadowEnabled = true;
    logo.m_bReflectionEnabled = true;
    wxBitmap bitmap(320, 80);
    wxMemoryDC dc(bitmap);
    logo.Draw(&dc);
    const int first = logo.GetEffectRenderCount();
    // One render for the shadow and one for the reflection. The counter goes up with rendering and
    // not with drawing, so the two further draws below must leave it at 2.
    EXPECT_EQ(first, 2);
    logo.Draw(&dc);
    logo.Draw(&dc);
    EXPECT_EQ(logo.GetEffectRenderCount(), first) << "an unchanged logo draws its kept effects";
    wxString find = "web", replace = "new";
    // The replacement has to drop the kept effects by itself. If it changed only the string, the
    // next draw would show the new text over the shadow and reflection of the old one, and the
    // counter would stay at 2 instead of reaching 4.
    logo.ReplaceText(find, replace, false, true);
    EXPECT_EQ(logo.m_strText, "Welcome to my new site!");
    logo.Draw(&dc);
    EXPECT_EQ(logo.GetEffectRenderCount(), first + 2) << "a replaced text renders its effects again";
    wxString website = "website";
    logo.m_strText = "my website";
    logo.ReplaceText(website, replace, false, true);
    EXPECT_EQ(logo.m_strText, "my new");
    // "web" is part of "website" but not a word of its own, so with these flags the text must stay
    // as it is. The replacement before it shows that the whole word is found at the end of a text.
    logo.m_strText = "my website";
    logo.ReplaceText(find, replace, false, true);
    EXPECT_EQ(logo.m_strText, "my website") << "whole words only";
    dc.SelectObject(wxNullBitmap);
}

TEST(WebLogoPaint, DrawsAtEveryZoomAsThePublishedPicture)
{
    CWebLogo logo(wxRect(20, 10, 300, 60));
    logo.m_nBackgroundMode = 0;
    logo.m_colFill = wxColour(255, 255, 0);
    logo.m_colLogoText = wxColour(200, 0, 0);
    logo.m_colLogoBorder = wxColour(0, 0, 200);
    logo.m_nLogoBorderWidth = 3;
    logo.m_bBold = true;
    logo.m_strText = "MMMMMM";
    const wxImage picture = logo.Render();
    ASSERT_TRUE(picture.IsOk());
    // The share of text-coloured pixels serves as the measure that does not depend on zoom: twice
    // the scale gives four times the pixels of text and of area alike. The wider tolerance of 60
    // takes in part of the smoothed letter edges.
    const double publishedText = Share(picture, wxRect(0, 0, 300, 60), wxColour(200, 0, 0), 60);
    ASSERT_GT(publishedText, 0.02);
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/drawing";
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (double zoom : {0.5, 1.0, 2.0})
    {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        const int width = static_cast<int>(400 * zoom), height = static_cast<int>(100 * zoom);
        wxBitmap bitmap(width, height, 24);
        wxImage drawn;
        {
            // The DC lives in its own block and lets go of the bitmap before it is converted,
            // since a bitmap still selected into a memory DC should not be read.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // The background is cleared before the scale is set, so the white covers the whole
            // bitmap and the logo is then drawn in unscaled page units.
            dc.SetUserScale(zoom, zoom);
            logo.Draw(&dc);
            dc.SelectObject(wxNullBitmap);
            drawn = bitmap.ConvertToImage();
        }
        if (!shots.empty())
            drawn.SaveFile(shots + wxString::Format("/logo-drawn-zoom-%d.png", static_cast<int>(zoom * 100)),
                           wxBITMAP_TYPE_PNG);
        // Turns page units into bitmap pixels, rounding down but keeping at least one pixel. At
        // zoom 0.5 the 1 x 1 probe at (21, 40) becomes the pixel (10, 20); without the minimum its
        // width would be 0 and the share 0 as well.
        auto scaled = [zoom](int x, int y, int w, int h) {
            return wxRect(static_cast<int>(x * zoom), static_cast<int>(y * zoom), std::max(1, static_cast<int>(w * zoom)),
                          std::max(1, static_cast<int>(h * zoom)));
        };
        // The border, the fill, the text's share and nothing outside the rectangle.
        EXPECT_GT(Share(drawn, scaled(21, 40, 1, 1), wxColour(0, 0, 200)), 0.5);
        EXPECT_GT(Share(drawn, scaled(26, 14, 6, 4), wxColour(255, 255, 0)), 0.9);
        EXPECT_NEAR(Share(drawn, scaled(20, 10, 300, 60), wxColour(200, 0, 0), 60), publishedText, 0.03);
        // The logo ends at x = 320 and y = 70, so the strips from x = 330 and from y = 75 must
        // remain exactly white, with a tolerance of 0. A picture drawn without its clip or at the
        // wrong scale would reach into them.
        EXPECT_GT(Share(drawn, scaled(330, 0, 60, 100), *wxWHITE, 0), 0.99);
        EXPECT_GT(Share(drawn, scaled(0, 75, 400, 25), *wxWHITE, 0), 0.99);
    }
}

TEST(WebLogoOutput, TextFormElementAndStyleRules)
{
    drawingtest::CSite site;
    CWebLogo* logo = new CWebLogo(wxRect(0, 0, 300, 60));
    site.doc.Add(&site.item, logo);
    logo->m_strID = "Logo1";
    logo->m_nOutputFormat = 1;
    logo->m_nBackgroundMode = 0;
    logo->m_strText = "A < B & \"C\"";
    // The CSS border is added outside the given width and height, so the 1-px border on both sides
    // is taken off: 300 becomes 298 and 60 becomes 58. The names between dollar signs are expected
    // as they stand, since GetHTMLCode leaves the position open.
    EXPECT_EQ(Html(*logo, false), "<div id=\"Logo1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:298px;"
                                  "height:58px;z-index:$Z_INDEX$\"><span>A &lt; B &amp; &quot;C&quot;</span></div>");
    const wxString css = logo->GetCSS();
    EXPECT_TRUE(css.StartsWith("#Logo1\r\n{\r\n")) << css;
    EXPECT_TRUE(css.Contains("   border: 1px #C0C0C0 solid;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   color: #646464;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   font-family: Arial, sans-serif;\r\n")) << css;
    // Points become pixels at 96 per 72, so 24 pt is 32 px.
    EXPECT_TRUE(css.Contains("   font-size: 32px;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   text-align: center;\r\n")) << css;
    // The span is centred by its margins: of the 58 px inside the border the line takes 32, and
    // the remaining 26 are split into 13 above and 13 below.
    EXPECT_TRUE(css.Contains("#Logo1 span\r\n{\r\n   display:block;\r\n   height: 32px;\r\n"
                             "   margin: 13px 0px 13px 0px;\r\n}\r\n"))
        << css;
    EXPECT_FALSE(css.Contains("text-shadow"));

    struct SCase
    {
        const char* name;
        std::function<void(CWebLogo&)> set;
        const char* line;
    } cases[] = {
        {"no border", [](CWebLogo& l) { l.m_nLogoBorderWidth = 0; }, "   border: 0px #C0C0C0 solid;\r\n"},
        {"disc", [](CWebLogo& l) { l.m_nLogoBorderStyle = 2; }, "   border: 1px #C0C0C0 dotted;\r\n"},
        {"dash", [](CWebLogo& l) { l.m_nLogoBorderStyle = 4; }, "   border: 1px #C0C0C0 dashed;\r\n"},
        {"unknown style", [](CWebLogo& l) { l.m_nLogoBorderStyle = 7; }, "   border: 1px #C0C0C0 solid;\r\n"},
        {"quoted face", [](CWebLogo& l) { l.m_strFontFamily = "Times New Roman"; },
         "   font-family: 'Times New Roman', serif;\r\n"},
        {"7 points", [](CWebLogo& l) { l.m_nFontSize = 7; }, "   height: 9.3px;\r\n"},
        {"bottom", [](CWebLogo& l) { l.m_nTextAlignV = 2; }, "   margin: 25px 0px 0px 0px;\r\n"},
        {"top", [](CWebLogo& l) { l.m_nTextAlignV = 0; }, "   margin: 0px 0px 26px 0px;\r\n"},
        {"right offset",
         [](CWebLogo& l) {
             l.m_nTextAlignH = 2;
             l.m_nTextOffsetH = 5;
         },
         "   margin: 13px 5px 13px 0px;\r\n"},
        {"left offset", [](CWebLogo& l) { l.m_nTextOffsetH = 5; }, "   margin: 13px 0px 13px 5px;\r\n"},
        {"font taller than the box", [](CWebLogo& l) { l.m_nFontSize = 72; }, "   margin: -19px 0px -19px 0px;\r\n"},
        {"shadow",
         [](CWebLogo& l) {
             l.m_bShadowEnabled = true;
             l.m_nLogoShadowOffsetX = 2;
             l.m_nLogoShadowOffsetY = 3;
             l.m_nShadowOpacity = 50;
         },
         "   text-shadow: 2px 3px 4px rgba(0, 0, 0, 0.50);\r\n"},
        {"italic bold",
         [](CWebLogo& l) {
             l.m_bItalic = true;
             l.m_bBold = true;
         },
         "   font-style: italic;\r\n"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new logo for each case keeps the settings from adding up, so the expected line depends
        // on that one change and on the defaults.
        CWebLogo copy(wxRect(0, 0, 300, 60));
        copy.m_strID = "Logo1";
        copy.m_nOutputFormat = 1;
        c.set(copy);
        const wxString rules = copy.GetCSS();
        EXPECT_TRUE(rules.Contains(c.line)) << rules;
    }

    // Margins: a third rule for the selector holds the margin line.
    logo->m_nMarginLeft = logo->m_nMarginTop = logo->m_nMarginRight = logo->m_nMarginBottom = 10;
    const wxString margins = logo->GetCSS();
    EXPECT_TRUE(margins.EndsWith("}\r\n#Logo1\r\n{\r\n" + logo->GetMarginCSS() + "}\r\n")) << margins;
    EXPECT_TRUE(logo->IsResponsive());
    EXPECT_TRUE(logo->GetBreakPointCSS(300, 100, 768, 0).StartsWith("#Logo1 span\r\n{\r\n   height: 32px;\r\n"));

    wxArrayString fonts;
    logo->IncludeFonts(fonts);
    // Asking twice must not list the font twice, because a page collects the fonts of all its
    // objects into one array.
    logo->IncludeFonts(fonts);
    EXPECT_EQ(fonts.size(), 1u);
}

TEST(WebLogoOutput, PictureFormElementAndRules)
{
    drawingtest::CSite site;
    CWebLogo* logo = new CWebLogo(wxRect(0, 0, 300, 60));
    site.doc.Add(&site.item, logo);
    logo->m_strID = "Logo1";
    logo->m_strText = "Hi & bye";
    const wxString html = Html(*logo, false);
    EXPECT_TRUE(html.StartsWith("<img src=\"")) << html;
    // The border is already part of the picture, so the style turns the element's own border off
    // and uses the full width and height, unlike the text form, which takes the border off the
    // size.
    EXPECT_TRUE(html.Contains("img0001.png\" id=\"Logo1\" alt=\"Hi &amp; bye\" style=\"position:absolute;"
                              "left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;border-width:0;"
                              "z-index:$Z_INDEX$;\">"))
        << html;
    // The bare form ends right after the alternative text, with no ID and no position style.
    EXPECT_TRUE(Html(*logo, true).EndsWith("alt=\"Hi &amp; bye\">"));
    // In the picture form the font, colours and effects are baked into the file. The logo
    // therefore has no rules, nothing to adapt at a breakpoint and no font for the page to load.
    EXPECT_TRUE(logo->GetCSS().empty());
    EXPECT_FALSE(logo->IsResponsive());
    EXPECT_TRUE(logo->GetBreakPointCSS(300, 60, 768, 0).empty());
    wxArrayString fonts;
    logo->IncludeFonts(fonts);
    EXPECT_TRUE(fonts.empty());

    logo->m_bVisible = false;
    EXPECT_TRUE(Html(*logo, false).Contains("visibility:hidden;"));
    logo->m_bVisible = true;

    // A link around it, and the events on the element itself.
    logo->m_strLink = "contact.html";
    logo->m_strLinkTarget = "_blank";
    const wxString linked = Html(*logo, false);
    EXPECT_TRUE(linked.StartsWith("<a href=\"contact.html\" target=\"_blank\"><img ")) << linked;
    EXPECT_TRUE(linked.EndsWith("></a>")) << linked;

    // A stored name that is not one the document gives is made anew.
    for (const char* name : {"../../evil.png", "/tmp/x.png", "img0001.gif", "logo.png", "img12.png", "img0002.png/..",
                             "img_1.png", "img3_.png", "img3_x.png"})
    {
        SCOPED_TRACE(name);
        logo->m_strImageFileName = name;
        logo->VerifyImageName();
        EXPECT_TRUE(logo->m_strImageFileName.StartsWith("img")) << logo->m_strImageFileName;
        EXPECT_FALSE(logo->m_strImageFileName.Contains("/"));
        EXPECT_TRUE(logo->m_strImageFileName.EndsWith(".png"));
    }
    // The names the document gives are kept: the first page's and another's.
    for (const char* name : {"img3_12.png", "img0042.png"})
    {
        logo->m_strImageFileName = name;
        logo->VerifyImageName();
        EXPECT_EQ(logo->m_strImageFileName, name);
    }
    wxArrayString names;
    logo->GetGeneratedImageNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "img0042.png");
}

TEST(WebLogoOutput, PublishedFilesAndFailures)
{
    testutil::CTempDir folder;
    drawingtest::CSite site;
    CWebLogo* logo = new CWebLogo(wxRect(0, 0, 300, 60));
    site.doc.Add(&site.item, logo);
    logo->m_strID = "Logo1";
    logo->m_nMarginLeft = 10;
    // Making the markup first gives the logo its picture name, so the file copied next is the one
    // the page asks for.
    logo->GetHTMLCode(false);
    wxString target = folder.Path();
    ASSERT_TRUE(logo->CopyObjectSpecificFiles(target, false)) << logo->GetPublishError();
    wxArrayString files;
    wxDir::GetAllFiles(folder.Path(), &files, "*.png");
    ASSERT_EQ(files.size(), 1u);
    wxImage written;
    ASSERT_TRUE(written.LoadFile(files[0]));
    // Only the left margin is set, so the picture is 290 px wide and keeps its full height of 60.
    EXPECT_EQ(written.GetSize(), wxSize(290, 60));
    // The file is removed so that the next listing shows whether the second call wrote anything.
    wxRemoveFile(files[0]);

    // Modified objects only: an unchanged logo writes nothing.
    logo->m_bAssetsModified = false;
    logo->m_bFilesModified = false;
    // Having nothing to write is a success, not a failure. Both flags are cleared first, as the
    // logo was built and changed just above.
    EXPECT_TRUE(logo->CopyObjectSpecificFiles(target, true));
    files.clear();
    wxDir::GetAllFiles(folder.Path(), &files, "*.png");
    EXPECT_TRUE(files.empty());

    // A folder that cannot be written says so.
    wxString missing = folder.Path() + "/no/such/\x01folder";
    // A plain file named "no" stands where the path needs a folder, so the folder cannot be
    // created, whatever rights the test runs with. It is closed at once and stays in place for the
    // call below.
    wxFFile blocker(folder.Path() + "/no", "w");
    blocker.Close();
    wxLogNull quiet; // the folder's failure is told by the result
    EXPECT_FALSE(logo->CopyObjectSpecificFiles(missing, false));
    EXPECT_FALSE(logo->GetPublishError().empty());
}

TEST(WebLogoOutput, BothFormsPublishCleanAndShowTheDesignedPicture)
{
    testutil::CTempDir folder;
    drawingtest::CSite site;
    std::vector<wxString> ids;
    int index = 0;
    // Each border style, each form, shadow and reflection, a link and a pattern.
    for (int format : {0, 1})
    {
        for (int style = 0; style <= 4; ++style)
        {
            // Two columns 380 px apart and rows 90 px apart leave gaps between logos of 350 x 60,
            // so a captured picture holds nothing of its neighbour.
            CWebLogo* logo = new CWebLogo(wxRect(10 + (index % 2) * 380, 10 + (index / 2) * 90, 350, 60));
            site.doc.Add(&site.item, logo);
            logo->m_nOutputFormat = format;
            logo->m_nLogoBorderStyle = style;
            logo->m_nLogoBorderWidth = 3;
            logo->m_bShadowEnabled = style % 2 == 0;
            logo->m_bReflectionEnabled = style % 2 == 1;
            // Style and background are tied together to cover many pairs with few logos: styles 0
            // to 4 get the modes 1, 1, 0, 3 and 4. Mode 2 is left out, as it would need a picture
            // file.
            logo->m_nBackgroundMode = style == 3 ? 3 : style == 4 ? 4 : style == 2 ? 0 : 1;
            logo->m_strGradientName = "BlackWhite";
            logo->m_strFontFamily = "DejaVu Sans";
            if (style == 1)
            {
                logo->m_strLink = "contact.html";
                logo->m_strLinkTitle = "Write \"now\"";
            }
            ids.push_back(logo->m_strID);
            ++index;
        }
    }
    drawingtest::WritePage(site, folder.Path(), "index.html");

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    // Whether the checker ran is asserted apart from its verdict, so a missing or failing tool is
    // not taken for a page without errors. The browser check below is handled the same way.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", ids}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    // The box seen in the browser must match the rectangle in the designer for both forms. For the
    // text form this proves that the border taken off the CSS size is added back by the browser.
    for (CBriselObject* object : site.item.m_Page.m_arrObjects)
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, object->m_strID, object->m_rect.x, object->m_rect.y,
                                           object->m_rect.width, object->m_rect.height))
            << object->m_strID;
    int pictures = 0;
    for (const sitecheck::CImageReport& image : report->m_arrImages)
    {
        EXPECT_EQ(image.m_nNaturalWidth, 350) << image.m_strAddress;
        EXPECT_EQ(image.m_nNaturalHeight, 60) << image.m_strAddress;
        ++pictures;
    }
    // Of the ten logos the five in text form bring no image, so a count of 5 shows that each
    // picture was loaded and that none was published without need.
    EXPECT_EQ(pictures, 5);

    // The picture form in the browser is the designer's picture.
    const wxString shots = folder.Path() + "/shots";
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // The first five IDs are the picture form, because the outer loop above begins with format 0.
    // The page keeps its objects in the order they were added, so the same index finds the logo to
    // compare.
    std::vector<wxString> pictureIds(ids.begin(), ids.begin() + 5);
    std::vector<wxString> captured;
    wxString error;
    ASSERT_TRUE(sitecheck::CaptureElements(folder.Path() + "/index.html", shots, pictureIds, captured, error))
        << error.utf8_string();
    wxLogNull quiet;
    for (size_t i = 0; i < pictureIds.size(); ++i)
    {
        CWebLogo* logo = dynamic_cast<CWebLogo*>(site.item.m_Page.m_arrObjects[i]);
        ASSERT_NE(logo, nullptr);
        SCOPED_TRACE(logo->m_strID.utf8_string());
        const wxImage designed = logo->Render();
        wxImage drawn;
        ASSERT_TRUE(drawn.LoadFile(shots + "/" + logo->m_strID + ".png", wxBITMAP_TYPE_PNG));
        ASSERT_EQ(drawn.GetSize(), designed.GetSize());
        long long difference = 0;
        for (int y = 0; y < designed.GetHeight(); ++y)
            for (int x = 0; x < designed.GetWidth(); ++x)
            {
                // The designed picture over the page's white.
                const int a = designed.HasAlpha() ? designed.GetAlpha(x, y) : 255;
                // Ordinary alpha blending over white: a channel of 100 with an alpha of 128 gives
                // (100 * 128 + 255 * 127) / 255 = 177. Without it, the transparent parts of the
                // designed picture would be compared by colours nobody sees.
                auto over = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
                difference += std::abs(over(designed.GetRed(x, y)) - drawn.GetRed(x, y)) +
                              std::abs(over(designed.GetGreen(x, y)) - drawn.GetGreen(x, y)) +
                              std::abs(over(designed.GetBlue(x, y)) - drawn.GetBlue(x, y));
            }
        // The limit is the mean difference per channel, below 2 steps out of 255. It lets rounding
        // in the blending pass but not a shifted text or a missing border. The sum is a long long,
        // so it cannot overflow.
        EXPECT_LT(static_cast<double>(difference) / (3.0 * designed.GetWidth() * designed.GetHeight()), 2.0);
    }
}

// Damaged records, extreme sizes, empty texts, huge fonts, broken
// backgrounds and hostile names: drawn, written and published without an
// assertion, a hang or a crash, and written back as read.
TEST(WebLogo, BadInputFallsBackOrSaysSo)
{
    testutil::CTempDir folder;
    const wxString notAPicture = folder.File("broken.png");
    {
        wxFFile file(notAPicture, "w");
        file.Write("not a picture");
    }
    struct SCase
    {
        const char* name;
        std::function<void(CWebLogo&)> set;
        // Says whether the copy must succeed. Nearly all bad settings fall back to something that
        // can be drawn; a size too large for a picture must be refused with a message.
        bool publishes;
    } cases[] = {
        {"modes out of range",
         [](CWebLogo& l) {
             l.m_nBackgroundMode = 77;
             l.m_nImageStyle = -4;
             l.m_nTextAlignH = 9;
             l.m_nTextAlignV = -9;
             l.m_nOutputFormat = 5;
         },
         true},
        {"styles out of range",
         [](CWebLogo& l) {
             l.m_nLogoBorderStyle = 99;
             l.m_nGradientStyle = 4000;
             l.m_nLogoPatternStyle = -1;
             l.m_nBackgroundMode = 3;
         },
         true},
        {"pattern past the last", [](CWebLogo& l) { l.m_nLogoPatternStyle = 48; l.m_nBackgroundMode = 3; }, true},
        {"named gradient unknown", [](CWebLogo& l) { l.m_nBackgroundMode = 4; l.m_strGradientName = "None such"; }, true},
        {"preset out of range", [](CWebLogo& l) { l.m_nSizePreset = 12345; }, true},
        {"numbers at their ends",
         [](CWebLogo& l) {
             // These are the ends of a 32-bit int, where adding an offset, doubling a width or
             // changing a sign can overflow unless the value is brought into range first.
             l.m_nLogoBorderWidth = 2147483647;
             l.m_nBorderOffset = -2147483647;
             l.m_nLogoShadowBlur = 2147483647;
             l.m_nShadowOpacity = -5;
             l.m_nReflectionAmount = 9999;
             l.m_nReflectionOffset = -2147483647;
             l.m_nTextOffsetH = 2147483647;
             l.m_nTextOffsetV = -2147483647;
             l.m_nLogoShadowOffsetX = 2147483647;
             l.m_bShadowEnabled = l.m_bReflectionEnabled = true;
         },
         true},
        {"1-px logo",
         [](CWebLogo& l) {
             l.m_rect = wxRect(0, 0, 1, 1);
             l.m_bShadowEnabled = l.m_bReflectionEnabled = true;
             l.m_nLogoBorderStyle = 1;
         },
         true},
        {"30,000-px wide logo",
         [](CWebLogo& l) {
             l.m_rect = wxRect(0, 0, 30000, 50);
             l.m_nLogoBorderStyle = 2;
         },
         true},
        {"30,000-px square logo", [](CWebLogo& l) { l.m_rect = wxRect(0, 0, 30000, 30000); }, false},
        {"margins larger than the logo",
         [](CWebLogo& l) { l.m_nMarginLeft = l.m_nMarginRight = 400; l.m_nMarginTop = 80; },
         true},
        {"empty text with effects",
         [](CWebLogo& l) {
             // An empty text measures nothing, so with a blur of 0 the effect pictures have no
             // size of their own. Creating a bitmap of size 0 is an error in wxWidgets, hence this
             // case.
             l.m_strText.clear();
             l.m_bShadowEnabled = l.m_bReflectionEnabled = true;
             l.m_nLogoShadowBlur = 0;
         },
         true},
        {"200-pt font",
         [](CWebLogo& l) {
             l.m_nFontSize = 200;
             l.m_bShadowEnabled = l.m_bReflectionEnabled = true;
             l.m_nOutputFormat = 1;
         },
         true},
        {"font sizes out of range", [](CWebLogo& l) { l.m_nFontSize = -7; }, true},
        {"huge font and long text",
         [](CWebLogo& l) {
             l.m_nFontSize = 2147483647;
             l.m_strText = wxString('W', 3000);
             l.m_bShadowEnabled = l.m_bReflectionEnabled = true;
         },
         true},
        {"missing background", [](CWebLogo& l) { l.m_nBackgroundMode = 2; l.m_strLogoImage = "/no/such/picture.png"; },
         true},
        {"background that is no picture",
         [notAPicture](CWebLogo& l) {
             l.m_nBackgroundMode = 2;
             l.m_nImageStyle = 1;
             l.m_strLogoImage = notAPicture;
         },
         true},
        {"background that is no picture, text form",
         [notAPicture](CWebLogo& l) {
             l.m_nBackgroundMode = 2;
             l.m_strLogoImage = notAPicture;
             l.m_nOutputFormat = 1;
         },
         true},
        {"hostile names",
         [](CWebLogo& l) {
             // Each string tries to end the place it is written to: the attribute by a quote, the
             // style block by its closing tag, the CSS declaration by a brace, and the link by a
             // script scheme. Here they must merely cause no failure; what the page makes of such
             // texts is checked in the browser further down.
             l.m_strText = "\"'><script>alert(1)</script>\n\r\t\\ </style>";
             l.m_strFontFamily = "x'; } body { display:none } /*";
             l.m_strImageFileName = "../../../.bashrc";
             l.m_strLink = "javascript:alert(2)\" onclick=\"alert(3)";
             l.m_strLinkTarget = "\"><i id=inj>";
             l.m_strLinkTitle = "\"><i id=inj>";
             l.m_strGradientName = "\"><";
             l.m_nOutputFormat = 1;
         },
         true},
        {"hostile names, picture form",
         [](CWebLogo& l) {
             l.m_strText = "\"'><script>alert(1)</script>";
             l.m_strImageFileName = "/etc/passwd";
         },
         true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        objecttest::CTestPage page;
        page.item.m_strName = "index";
        page.item.m_Page.m_pUndoDoc = &page.doc;
        CWebLogo* logo = page.Add(new CWebLogo(wxRect(0, 0, 350, 50)), 1);
        logo->m_strID = "Logo1";
        c.set(*logo);
        // Through the record, as a crafted project holds it.
        const std::vector<unsigned char> record = PageRecord(page.item.m_Page);
        objecttest::CTestPage loaded;
        loaded.item.m_strName = "index";
        CWebLogo* back = ReadBack(loaded, record);
        ASSERT_NE(back, nullptr);
        // Numbers past their rows' ranges are read into them; what was read
        // is written back as read from then on.
        const std::vector<unsigned char> written = PageRecord(loaded.item.m_Page);
        objecttest::CTestPage again;
        again.item.m_strName = "index";
        ASSERT_NE(ReadBack(again, written), nullptr);
        EXPECT_TRUE(PageRecord(again.item.m_Page) == written) << "written back as read";
        back->m_rect = logo->m_rect; // a damaged size is drawn as it stands

        wxBitmap bitmap(200, 100);
        {
            wxMemoryDC dc(bitmap);
            for (double zoom : {0.5, 1.0, 2.0})
            {
                dc.SetUserScale(zoom, zoom);
                back->Draw(&dc);
            }
            dc.SelectObject(wxNullBitmap);
        }
        // The results are not looked at: these calls only have to return for settings this bad.
        // They come before the copy, which then finds the picture name already settled.
        back->GetHTMLCode(false);
        back->GetHTMLCode(true);
        back->GetCSS();
        back->GetBreakPointCSS(200, 40, 768, 0);
        wxString target = folder.Path() + "/site";
        // The full-path flag also lets the call succeed when the folder is left from the case
        // before.
        wxFileName::Mkdir(target, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_EQ(back->CopyObjectSpecificFiles(target, false), c.publishes) << back->GetPublishError();
        if (!c.publishes)
        {
            EXPECT_FALSE(back->GetPublishError().empty());
        }
        // Nothing is written outside the site's folder.
        wxArrayString outside;
        // Without the flag for folders the listing does not go down into "site", so it counts just
        // the files beside it. That is broken.png alone; a picture name with "../" taken as it
        // stands could add another.
        wxDir::GetAllFiles(folder.Path(), &outside, wxEmptyString, wxDIR_FILES);
        EXPECT_EQ(outside.size(), 1u) << "only the broken picture lies beside the site";
    }
}

// ---- Inspector rows ------------------------------------------------------------------------------------

namespace
{
// Gives each row test a real property grid in a frame that is never shown. The manager is a child
// of the frame and goes with it, so the tests must not delete it or keep its rows.
class WebLogoRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Logo rows", wxDefaultPosition, wxSize(420, 900));
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
    }
    void TearDown() override { m_pFrame->Destroy(); }

    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }
    // A row that does not exist counts as not shown, the same as a hidden one, so a false result
    // alone does not tell which of the two it is.
    bool Shown(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && row->IsVisible();
    }
    // Plays a user's edit: setting a value from code sends no change event in wxPropertyGrid, so
    // the object has to be told by hand. The assertion for a missing row leaves this helper only,
    // and the calling test goes on.
    void Edit(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        row->SetValue(value);
        object.ApplyValue(row);
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
};
} // namespace

TEST_F(WebLogoRows, BackgroundRowsFollowTheModeAndListsShowTheirEntries)
{
    objecttest::CTestPage page;
    CWebLogo* logo = page.Add(new CWebLogo(wxRect(0, 0, 350, 50)), 1);
    logo->PopulatePropertyGrid(m_pPage);
    // A new logo is in gradient mode, 1, so both colours and the gradient style are offered, and
    // the rows of the picture, the pattern and the named gradient are hidden.
    for (const char* row : {"logo.BackgroundColor", "logo.BackgroundMode", "logo.GradientColor", "logo.GradientStyle"})
        EXPECT_TRUE(Shown(row)) << row;
    for (const char* row :
         {"logo.BackgroundImage", "logo.ImageStyle", "logo.PatternColor", "logo.PatternStyle", "logo.GradientName"})
        EXPECT_FALSE(Shown(row)) << row;
    EXPECT_EQ(Row("logo.GradientStyle")->GetValueAsString(), "Linear Up (50 percent)");
    EXPECT_EQ(Row("logo.FontSize")->GetValueAsString(), "24");
    ASSERT_NE(Row("logo.ReflectionCategory"), nullptr);
    ASSERT_NE(Row("logo.Reflection"), nullptr);
    // The category and the amount have nearly the same name. Rows are found by name, so if the two
    // shared one, a lookup would reach the heading instead of the value.
    EXPECT_NE(Row("logo.ReflectionCategory"), Row("logo.Reflection"));

    // List rows hold the index of the entry as a long, hence 4L. Mode 4 takes its colours from a
    // named gradient, so both colour rows must go while the gradient style stays.
    Edit(*logo, "logo.BackgroundMode", 4L);
    EXPECT_EQ(logo->m_nBackgroundMode, 4);
    EXPECT_FALSE(Shown("logo.BackgroundColor"));
    EXPECT_FALSE(Shown("logo.GradientColor"));
    EXPECT_TRUE(Shown("logo.GradientName"));
    EXPECT_TRUE(Shown("logo.GradientStyle"));
    Edit(*logo, "logo.BackgroundMode", 0L);
    for (const char* row : {"logo.GradientColor", "logo.GradientStyle", "logo.PatternColor", "logo.PatternStyle",
                            "logo.BackgroundImage", "logo.ImageStyle", "logo.GradientName"})
        EXPECT_FALSE(Shown(row)) << row;
    EXPECT_TRUE(Shown("logo.BackgroundColor"));
}

TEST_F(WebLogoRows, StoredValuesOutsideTheListsAreKeptUntilPicked)
{
    objecttest::CTestPage page;
    CWebLogo* logo = page.Add(new CWebLogo(wxRect(0, 0, 350, 50)), 1);
    // A library of two gradients; the stored name differs in letter case.
    drawingtest::AddTrafficGradient();
    // The library belongs to the application and is shared, so a gradient added here outlasts this
    // test. At least two are needed: with one, the last entry would also be the first, and a
    // failed lookup that falls back to the first entry would pass unnoticed.
    CArrayGradientColor& gradients = CBriselApp::GetGradients();
    if (gradients.GetCount() < 2)
    {
        CGradientColor zebra;
        zebra.SetName("Zebra");
        zebra.AddColor(*wxBLACK, 0);
        zebra.AddColor(*wxWHITE, 1);
        gradients.Add(zebra);
    }
    const wxString last = gradients[gradients.GetCount() - 1].GetName();
    logo->m_nFontSize = 17;
    logo->m_strFontFamily = "dejavu sans";
    // The name is stored in capitals to show that the row is matched without regard to letter
    // case.
    logo->m_strGradientName = last.Upper();
    logo->m_nBackgroundMode = 4;
    logo->m_nGradientStyle = 400;
    logo->PopulatePropertyGrid(m_pPage);
    // 17 is not in the list of sizes, so the row shows its first entry, "6". Showing the rows must
    // not write that back, or merely selecting a logo would change it.
    EXPECT_EQ(Row("logo.FontSize")->GetValueAsString(), "6");
    EXPECT_EQ(logo->m_nFontSize, 17);
    EXPECT_NE(Row("logo.FontFamily")->GetValueAsString(), "dejavu sans");
    EXPECT_EQ(Row("logo.GradientName")->GetValueAsString(), last);
    EXPECT_EQ(logo->m_nGradientStyle, 400);
    Edit(*logo, "logo.FontSize", 11L); // the 12th entry, "18"
    EXPECT_EQ(logo->m_nFontSize, 18);
    // Editing the size must store the size alone. If ApplyValue read all rows, the font shown in
    // place of the stored one would overwrite it here.
    EXPECT_EQ(logo->m_strFontFamily, "dejavu sans");
}

TEST_F(WebLogoRows, EveryRowReachesItsFieldAndMarksThePicture)
{
    objecttest::CTestPage page;
    CWebLogo* logo = page.Add(new CWebLogo(wxRect(0, 0, 350, 50)), 1);
    logo->m_strID = "Logo1";
    logo->PopulatePropertyGrid(m_pPage);
    wxVariant red;
    red << wxColour(255, 0, 0);
    // Each case names a row, the value to put into it and a check of the field it must reach. The
    // cases run on one logo without a reset, so earlier edits stay in place. The rows for the
    // gradient colour and the pattern colour share the field m_colFill2.
    struct SCase
    {
        const char* row;
        wxVariant value;
        std::function<bool(const CWebLogo&)> holds;
    } cases[] = {
        {"logo.BorderColor", red, [](const CWebLogo& l) { return l.m_colLogoBorder == wxColour(255, 0, 0); }},
        {"logo.BorderStyle", 3L, [](const CWebLogo& l) { return l.m_nLogoBorderStyle == 3; }},
        {"logo.BorderWidth", 7L, [](const CWebLogo& l) { return l.m_nLogoBorderWidth == 7; }},
        {"logo.BorderOffset", 9L, [](const CWebLogo& l) { return l.m_nBorderOffset == 9; }},
        {"logo.BackgroundColor", red, [](const CWebLogo& l) { return l.m_colFill == wxColour(255, 0, 0); }},
        {"logo.GradientColor", red, [](const CWebLogo& l) { return l.m_colFill2 == wxColour(255, 0, 0); }},
        {"logo.GradientStyle", 12L, [](const CWebLogo& l) { return l.m_nGradientStyle == 12; }},
        {"logo.Text", wxVariant("Hello"), [](const CWebLogo& l) { return l.m_strText == "Hello"; }},
        {"logo.TextColor", red, [](const CWebLogo& l) { return l.m_colLogoText == wxColour(255, 0, 0); }},
        {"logo.Bold", true, [](const CWebLogo& l) { return l.m_bBold; }},
        {"logo.Italic", true, [](const CWebLogo& l) { return l.m_bItalic; }},
        {"logo.Underline", true, [](const CWebLogo& l) { return l.m_bUnderline; }},
        {"logo.EnableReflection", true, [](const CWebLogo& l) { return l.m_bReflectionEnabled; }},
        {"logo.Reflection", 80L, [](const CWebLogo& l) { return l.m_nReflectionAmount == 80; }},
        {"logo.ReflectionOffset", -5L, [](const CWebLogo& l) { return l.m_nReflectionOffset == -5; }},
        {"logo.Blur", 9L, [](const CWebLogo& l) { return l.m_nLogoShadowBlur == 9; }},
        {"logo.EnableShadow", true, [](const CWebLogo& l) { return l.m_bShadowEnabled; }},
        {"logo.OffsetX", -7L, [](const CWebLogo& l) { return l.m_nLogoShadowOffsetX == -7; }},
        {"logo.OffsetY", 8L, [](const CWebLogo& l) { return l.m_nLogoShadowOffsetY == 8; }},
        {"logo.ShadowColor", red, [](const CWebLogo& l) { return l.m_colShadow == wxColour(255, 0, 0); }},
        {"logo.ShadowOpacity", 200L, [](const CWebLogo& l) { return l.m_nShadowOpacity == 200; }},
        {"logo.ImageStyle", 1L, [](const CWebLogo& l) { return l.m_nImageStyle == 1; }},
        {"logo.HorizontalAlignment", 2L, [](const CWebLogo& l) { return l.m_nTextAlignH == 2; }},
        {"logo.VerticalAlignment", 0L, [](const CWebLogo& l) { return l.m_nTextAlignV == 0; }},
        {"logo.HorizontalOffset", 12L, [](const CWebLogo& l) { return l.m_nTextOffsetH == 12; }},
        {"logo.VerticalOffset", 13L, [](const CWebLogo& l) { return l.m_nTextOffsetV == 13; }},
        {"logo.PatternStyle", 47L, [](const CWebLogo& l) { return l.m_nLogoPatternStyle == 47; }},
        {"logo.OutputFormat", 1L, [](const CWebLogo& l) { return l.m_nOutputFormat == 1; }},
        {"logo.PatternColor", red, [](const CWebLogo& l) { return l.m_colFill2 == wxColour(255, 0, 0); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.row);
        // Both flags are cleared before each edit, so a row that forgets to set one cannot hide
        // behind the row before it. Without them the published file or the kept drawing would go
        // on showing the old look.
        logo->m_bAssetsModified = false;
        logo->m_bRenderDirty = false;
        Edit(*logo, c.row, c.value);
        EXPECT_TRUE(c.holds(*logo));
        EXPECT_TRUE(logo->m_bAssetsModified);
        EXPECT_TRUE(logo->m_bRenderDirty);
    }
    // A common row is the base's: neither flag is set.
    logo->m_bAssetsModified = false;
    logo->m_bRenderDirty = false;
    wxPGProperty* id = Row(ObjectRows::ID);
    ASSERT_NE(id, nullptr);
    id->SetValue(wxVariant("Logo2"));
    logo->ApplyValue(id);
    EXPECT_EQ(logo->m_strID, "Logo2");
    EXPECT_FALSE(logo->m_bAssetsModified);
    EXPECT_FALSE(logo->m_bRenderDirty);
}

// A project of logos in every border style, size preset, background mode and
// output form, with effects and links, stored under tests/fixtures/fuzz/project
// where it also seeds the fuzzer that opens project files: it opens with its
// logos as they were made and saves to the very bytes it was read from.
// Written again with BRISEL_WRITE_FIXTURES=1.
TEST(WebLogo, ProjectOfLogosOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/logos.brs");
    testutil::CTempDir dir;
    wxString error;
    // It is enough that the variable exists, whatever its value. The fixture is then written first
    // and goes through the same checks as a stored one.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        // The page is put together by hand here, so the links back to the document and the page
        // item, and the object numbers below, have to be set one by one.
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        for (int i = 0; i < 10; ++i)
        {
            CWebLogo* logo = new CWebLogo(wxRect(10, 10 + i * 80, 350, 60));
            logo->m_pDoc = &made;
            logo->m_pPageItem = item;
            logo->m_nObjectID = i + 1;
            logo->m_strID = wxString::Format("Logo%d", i + 1);
            logo->m_nLogoBorderStyle = i % 5;
            logo->m_nLogoBorderWidth = 1 + i % 3;
            // The modes run 0, 1, 0, 3, 4 and again; mode 2 is replaced by 0, so the project needs
            // no background picture beside it.
            logo->m_nBackgroundMode = i % 5 == 2 ? 0 : i % 5;
            logo->m_nLogoPatternStyle = i * 4;
            logo->m_nGradientStyle = i;
            // Only the number is stored: the rectangle remains 350 x 60, because a preset takes
            // effect in MoveTo, which is not called here.
            logo->m_nSizePreset = i % 4;
            logo->m_nOutputFormat = i % 2;
            // Logos 1, 4, 7 and 10 get a shadow, 2, 5 and 8 a reflection, and 3, 6 and 9 neither.
            logo->m_bShadowEnabled = i % 3 == 0;
            logo->m_bReflectionEnabled = i % 3 == 1;
            logo->m_nTextAlignH = i % 3;
            logo->m_nTextAlignV = (i + 1) % 3;
            logo->m_strText = wxString::Format("Logo number %d", i + 1);
            if (i == 4)
            {
                logo->m_strLink = "index.html";
                logo->m_strLinkTarget = "_self";
                logo->m_strLinkTitle = "Home";
            }
            item->m_Page.m_arrObjects.push_back(logo);
        }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The fixture is saved from a project that has been opened once and not from the one built
        // in memory. Whatever opening settles is thus already in the file, which is what lets a
        // later open and save give the same bytes.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 10u);
    for (size_t i = 0; i < page.m_arrObjects.size(); ++i)
    {
        const CWebLogo* logo = wxDynamicCast(page.m_arrObjects[i], CWebLogo);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->m_nLogoBorderStyle, static_cast<int>(i % 5));
        EXPECT_EQ(logo->m_nOutputFormat, static_cast<int>(i % 2));
        EXPECT_EQ(logo->m_strText, wxString::Format("Logo number %d", static_cast<int>(i) + 1));
    }
    // The result goes to the temporary folder, so a failing comparison leaves the stored fixture
    // as it was.
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    EXPECT_TRUE(testutil::FileBytes(dir.File("again.brs")) == testutil::FileBytes(path));
}

// Texts made to break out of where they land, in every string a logo writes
// (its text, font, link, target, title and ID), in both forms: the markup
// checker accepts the page and the browser finds no element they brought in.
// A logo's events stand on its own element.
TEST(WebLogoOutput, HostileTextsStayTextInBothForms)
{
    testutil::CTempDir folder;
    drawingtest::CSite site;
    // The string tries in turn to close an attribute, a style block and a script, and adds a
    // template expression and a backtick for texts that land in script. The element with the ID
    // "inj" is the marker: it can exist in the page only if one of the texts was taken as markup.
    const wxString hostile = "\"'><i id=inj></i></style></script><script>alert(1)</script> ${6} `";
    std::vector<wxString> ids;
    for (int format : {0, 1})
    {
        CWebLogo* logo = new CWebLogo(wxRect(10, 10 + format * 100, 350, 60));
        site.doc.Add(&site.item, logo);
        logo->m_strID = format ? "Text_logo" : "Picture_logo";
        logo->m_nOutputFormat = format;
        logo->m_strText = hostile;
        logo->m_strFontFamily = "x'; } body { display:none } /* " + hostile;
        logo->m_strLink = "page.html?a=\"><i id=inj>";
        logo->m_strLinkTarget = hostile;
        logo->m_strLinkTitle = hostile;
        logo->m_strGradientName = hostile;
        logo->m_nBackgroundMode = 4;
        logo->m_bShadowEnabled = true;
        CEventEx event;
        event.m_strEvent = "onclick";
        event.m_nAction = CEventEx::ActionShow;
        // The event's target is the logo itself, so the page holds the element the handler refers
        // to.
        event.m_strTarget = logo->m_strID;
        logo->m_arrEvents.Add(event);
        const wxString html = logo->GetHTMLCode(false);
        const int element = html.Find(format ? "<div " : "<img ");
        // The position must be valid before it is used to split the markup. Both logos have a
        // link, so the part to the left is the opening link tag and the part from here on is the
        // element.
        ASSERT_NE(element, wxNOT_FOUND) << html;
        EXPECT_NE(html.Mid(element).Find("onclick="), wxNOT_FOUND) << "the events on the element: " << html;
        EXPECT_EQ(html.Left(element).Find("onclick="), wxNOT_FOUND) << "not on its link: " << html;
        ids.push_back(logo->m_strID);
    }
    drawingtest::WritePage(site, folder.Path(), "index.html");
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    // The marker is added to the IDs the browser is asked about, so that its absence is an answer
    // and not a question left out. The two logos must be found in the same report, which shows
    // that the lookup works.
    ids.push_back("inj");
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", ids}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    EXPECT_FALSE(report->HasBox("inj")) << "a text brought in an element";
    EXPECT_TRUE(report->HasBox("Picture_logo"));
    EXPECT_TRUE(report->HasBox("Text_logo"));
}

// Publishing a logo in either form leaves its record as it was, so that a
// publish marks no change of the project and takes no undo step.
TEST(WebLogoOutput, PublishingLeavesTheRecordAsItWas)
{
    testutil::CTempDir folder;
    for (int format : {0, 1})
    {
        for (int mode : {0, 1, 2, 3, 4})
        {
            SCOPED_TRACE(testing::Message() << "form " << format << ", mode " << mode);
            objecttest::CTestPage page;
            page.item.m_strName = "index";
            page.item.m_Page.m_pUndoDoc = &page.doc;
            CWebLogo* logo = page.Add(new CWebLogo(wxRect(0, 0, 350, 50)), 1);
            logo->m_strID = "Logo1";
            logo->m_nOutputFormat = format;
            logo->m_nBackgroundMode = mode;
            // No such file is made, so mode 2 also covers publishing with a background that cannot
            // be loaded; this too must leave the settings alone.
            logo->m_strLogoImage = folder.File("missing.png");
            // The name already has the form that is kept. With an empty one, publishing would give
            // the logo a name, which is stored and would change the record.
            logo->m_strImageFileName = "img0001.png";
            const std::vector<unsigned char> before = PageRecord(page.item.m_Page);
            logo->GetHTMLCode(false);
            logo->GetCSS();
            wxString target = folder.Path();
            // Whether the copy succeeds is not the point here, so its result is dropped and the
            // record alone is compared.
            logo->CopyObjectSpecificFiles(target, false);
            EXPECT_TRUE(PageRecord(page.item.m_Page) == before);
        }
    }
}
