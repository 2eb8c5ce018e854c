// A text's measuring context is asked for the same runs many times while a
// text is laid out and drawn, and answers each from what it measured before.
// Whatever happens to the fonts meanwhile (a font changed in place, the
// context's own font set again, a font of the same look made anew), every
// answer must be what a context measuring for the first time gives.
#include "objects/text/BrowserTextDC.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <functional>
#include <vector>

namespace
{
struct SExtent
{
    wxCoord width = -1;
    wxCoord height = -1;
    wxCoord descent = -1;
    bool operator==(const SExtent& other) const
    {
        return width == other.width && height == other.height && descent == other.descent;
    }
};

std::ostream& operator<<(std::ostream& out, const SExtent& extent)
{
    return out << extent.width << " x " << extent.height << " (descent " << extent.descent << ")";
}

SExtent Measure(wxDC& dc, const wxString& text, const wxFont* font)
{
    SExtent extent;
    dc.GetTextExtent(text, &extent.width, &extent.height, &extent.descent, nullptr, font);
    return extent;
}

// What a context that never measured anything gives.
SExtent MeasureAfresh(const wxString& text, const wxFont& font)
{
    CBrowserTextDC fresh;
    fresh.SetFont(font);
    return Measure(fresh, text, nullptr);
}
} // namespace

TEST(BrowserTextMeasure, RepeatedMeasuresAnswerAsAFirstMeasureWhateverHappensToTheFonts)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "the text engine is not at hand";
    CBrowserTextDC dc;
    wxFont given(wxFontInfo(10).FaceName("DejaVu Sans"));
    wxFont own(wxFontInfo(12).FaceName("DejaVu Serif"));
    dc.SetFont(own);

    struct SStep
    {
        const char* what;
        std::function<void()> change;
        bool withGiven; // measured with the font given, else with the context's own
    };
    const std::vector<SStep> steps = {
        {"the given font", [] {}, true},
        {"the context's own font", [] {}, false},
        {"the given font made larger in place", [&] { given.SetPointSize(20); }, true},
        {"the given font made bold in place", [&] { given.SetWeight(wxFONTWEIGHT_BOLD); }, true},
        {"the given font made underlined in place", [&] { given.SetUnderlined(true); }, true},
        {"the given font back as it was", [&] { given = wxFont(wxFontInfo(10).FaceName("DejaVu Sans")); }, true},
        {"the context's font set again, smaller", [&] { own.SetPointSize(8); dc.SetFont(own); }, false},
        {"the context's font changed after it was set", [&] { own.SetPointSize(30); }, false},
        {"the context's font set again, larger", [&] { dc.SetFont(own); }, false},
    };
    const std::vector<wxString> texts = {"Item 12 ", "in italic, ", wxString(L" \u00e9t\u00e9."), "", "g"};
    std::vector<SExtent> sizes;
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.change();
        // The font the context measures with: what it was last set to.
        const wxFont measuredWith = step.withGiven ? given : dc.GetFont();
        for (const wxString& text : texts)
        {
            SCOPED_TRACE(text);
            // Twice: the second answer comes from what the first measured.
            for (int again = 0; again < 2; ++again)
            {
                const SExtent extent = Measure(dc, text, step.withGiven ? &given : nullptr);
                EXPECT_EQ(extent, MeasureAfresh(text, measuredWith));
            }
        }
        sizes.push_back(Measure(dc, "Item 12 ", step.withGiven ? &given : nullptr));
    }
    // The changes made the texts measure otherwise: the answers above were
    // not all one.
    EXPECT_LT(sizes[0].width, sizes[2].width);
    EXPECT_LT(sizes[2].width, sizes[3].width);
    EXPECT_EQ(sizes[0], sizes[5]);
    EXPECT_LT(sizes[6].width, sizes[1].width);
    EXPECT_EQ(sizes[6], sizes[7]) << "a font changed after it was set is not the context's";
    EXPECT_LT(sizes[1].width, sizes[8].width);
}
