// The browser's measures and drawing of texts: a text measured or drawn
// again, in the same font or in that font changed since, comes out as a fresh
// font of the same kind measures and draws it.
#include "objects/text/BrowserTextDC.h"

#include "common/HeapBlocks.h"
#include "common/PixelDifferences.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include <vector>

namespace
{
struct SMeasure
{
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    wxArrayInt partial;
};

SMeasure Measure(CBrowserTextDC& dc, const wxFont& font, const wxString& text)
{
    SMeasure measure;
    dc.GetTextExtent(text, &measure.width, &measure.height, &measure.descent, nullptr, &font);
    dc.SetFont(font);
    dc.GetPartialTextExtents(text, measure.partial);
    // The context holds no copy of the font after: a font changed later may
    // be changed in place.
    dc.SetFont(wxNullFont);
    return measure;
}

void ExpectSame(const SMeasure& a, const SMeasure& b, const char* what)
{
    EXPECT_EQ(a.width, b.width) << what;
    EXPECT_EQ(a.height, b.height) << what;
    EXPECT_EQ(a.descent, b.descent) << what;
    EXPECT_EQ(a.partial, b.partial) << what;
}
} // namespace

// Measured again, a text in a font comes to what it came to the first time;
// in another font, or in its font changed since (whose holder was its only
// one), it comes to that font's measure: each measure equals that of a fresh
// font of the same kind, never measured before.
TEST(BrowserTextDC, ATextIsMeasuredAgainOnlyInTheSameFont)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "no text engine";
    const wxString text = wxS("Measured twice, in fonts of two sizes");
    const auto fresh = [&](int size, bool bold) {
        CBrowserTextDC dc;
        wxFontInfo info(size);
        info.FaceName("DejaVu Sans");
        if (bold)
            info.Bold();
        const wxFont font(info);
        return Measure(dc, font, text);
    };
    const SMeasure small = fresh(10, false);
    const SMeasure large = fresh(20, false);
    const SMeasure largeBold = fresh(20, true);
    ASSERT_GT(large.width, small.width);
    ASSERT_NE(largeBold.width, large.width);

    CBrowserTextDC dc;
    wxFont font(wxFontInfo(10).FaceName("DejaVu Sans"));
    ExpectSame(Measure(dc, font, text), small, "first measure");
    ExpectSame(Measure(dc, font, text), small, "measured again");
    // Changed where no one else holds it: the same font object, new sizes.
    font.SetPointSize(20);
    ExpectSame(Measure(dc, font, text), large, "after the size changed");
    font.SetWeight(wxFONTWEIGHT_BOLD);
    ExpectSame(Measure(dc, font, text), largeBold, "after it became bold");
    // A copy shares the font: measured as it is.
    const wxFont copy = font;
    ExpectSame(Measure(dc, copy, text), largeBold, "a copy of the font");
    // Another text in the same font is measured for itself.
    const SMeasure shorter = Measure(dc, font, wxS("Measured"));
    EXPECT_LT(shorter.width, largeBold.width);
    EXPECT_EQ(shorter.partial.size(), 8u);
}

// The measures kept for the next ask are bounded by the memory they hold,
// not only by their count: long texts measured at many sizes (a paste of
// long paragraphs, laid out at every font size of the page) hold their
// characters and widths each time, and the measures stay after the texts
// are gone. 400 texts of 2,000 characters at 20 sizes, measured as a text's
// layout measures them, leave at most the kept measures' bound on the heap.
TEST(BrowserTextDC, KeptMeasuresHoldBoundedMemory)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "no text engine";
    std::vector<wxFont> fonts;
    for (int size = 8; size < 28; ++size)
        fonts.emplace_back(wxFontInfo(size).FaceName("DejaVu Sans"));
    const testutil::SHeldBlocks held = testutil::BlocksHeldAfter([&fonts] {
        CBrowserTextDC dc;
        for (int text = 0; text < 400; ++text)
        {
            wxString words = wxString::Format("Paragraph %d ", text);
            while (words.length() < 2000)
                words += wxS("lorem ipsum dolor sit amet ");
            words.Truncate(2000);
            for (const wxFont& font : fonts)
                Measure(dc, font, words);
        }
    });
    // The bound of the kept measures, 16 MB, and what the text engine keeps
    // of its own for 20 fonts.
    EXPECT_LT(held.bytes, 24u * 1024 * 1024);
}

// What the context leaves to the toolkit's own drawing (text turned by an
// angle) comes out in the font and colour last set on it, as on the picture
// drawn on without it.
TEST(BrowserTextDC, TurnedTextIsDrawnInTheFontAndColourSet)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "no text engine";
    wxFontInfo info(20);
    info.FaceName("DejaVu Sans").Bold();
    const wxFont font(info);
    const auto draw = [&](bool throughBrowserText) {
        wxBitmap bitmap(120, 160, 24);
        {
            wxMemoryDC picture(bitmap);
            picture.SetBackground(*wxWHITE_BRUSH);
            picture.Clear();
            CBrowserTextDC browserText(picture);
            wxDC& dc = throughBrowserText ? static_cast<wxDC&>(browserText) : picture;
            // A font and a colour set before the last ones are not the
            // ones drawn with.
            dc.SetFont(*wxSMALL_FONT);
            dc.SetTextForeground(*wxBLUE);
            dc.SetFont(font);
            dc.SetTextForeground(wxColour(200, 0, 0));
            dc.DrawRotatedText(wxS("Hg"), 30, 120, 90);
        }
        return bitmap.ConvertToImage();
    };
    const wxImage direct = draw(false);
    const wxImage browser = draw(true);
    int red = 0;
    for (int y = 0; y < direct.GetHeight(); ++y)
        for (int x = 0; x < direct.GetWidth(); ++x)
            red += direct.GetRed(x, y) > 150 && direct.GetBlue(x, y) < 100;
    EXPECT_GT(red, 50) << "the text drawn in red";
    int differences = 0;
    const std::string where = testutil::PixelDifferences(browser, direct, &differences);
    EXPECT_EQ(differences, 0) << "first differences at " << where;
}

// Words drawn again in the same font come out as drawn the first time, and
// as a font never drawn with draws them, at each scale they are drawn at in
// turn (a zoom of the canvas between two paints).
TEST(BrowserTextDC, WordsDrawnAgainLookAsDrawnFreshAtEveryScale)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "no text engine";
    const wxString text = wxS("Words drawn again, words drawn anew");
    const auto font = [](bool bold = false) {
        wxFontInfo info(11);
        info.FaceName("DejaVu Sans");
        if (bold)
            info.Bold();
        return wxFont(info);
    };
    const auto draw = [&](const wxFont& inFont, double scale) {
        wxBitmap bitmap(700, 60, 24);
        {
            wxMemoryDC picture(bitmap);
            picture.SetBackground(*wxWHITE_BRUSH);
            picture.Clear();
            picture.SetUserScale(scale, scale);
            CBrowserTextDC browserText(picture);
            EXPECT_TRUE(browserText.IsOk());
            browserText.SetFont(inFont);
            browserText.SetTextForeground(*wxBLACK);
            browserText.DrawText(text, 3, 5);
        }
        return bitmap.ConvertToImage();
    };
    const auto differences = [](const wxImage& a, const wxImage& b) {
        int count = 0;
        testutil::PixelDifferences(a, b, &count);
        return count;
    };
    const wxFont kept = font();
    const wxImage first = draw(kept, 1);
    const wxImage zoomed = draw(kept, 1.37);
    EXPECT_GT(differences(first, zoomed), 0) << "the scales differ";
    EXPECT_EQ(differences(zoomed, draw(font(), 1.37)), 0) << "zoomed";
    EXPECT_EQ(differences(first, draw(kept, 1)), 0) << "at the first scale again";
    EXPECT_EQ(differences(first, draw(font(), 1)), 0) << "as a fresh font draws it";
    // The same words in another font are that font's: bold letters
    // hold more ink.
    const auto ink = [](const wxImage& image) {
        int dark = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                dark += image.GetRed(x, y) < 128;
        return dark;
    };
    const wxImage bold = draw(font(true), 1);
    EXPECT_GT(ink(bold), ink(first) * 6 / 5) << "bold";
    EXPECT_EQ(differences(bold, draw(font(true), 1)), 0) << "bold again";
}
