// Texts are measured on other threads than the main one (a publish lays its
// pages out on its own thread): what the text engine holds for a thread
// goes with the thread, so that each publish does not leave its context and
// the fonts it matched behind.
#include "objects/text/BrowserTextDC.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <thread>

namespace
{
// Measures a text in face on a thread of its own; the size measured.
wxSize MeasureOnAThread(const wxString& face)
{
    wxSize size;
    std::thread thread([&] {
        CBrowserTextDC dc;
        dc.SetFont(wxFontInfo(12).FaceName(face));
        dc.GetTextExtent(wxS("Measured off the main thread"), &size.x, &size.y);
    });
    thread.join();
    return size;
}
} // namespace

TEST(TextEngineThreads, AThreadThatMeasuredTextsLeavesNoContextBehind)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "the text engine is not at hand";
    const int held = CBrowserTextDC::MeasuringContextsAlive();
    for (const char* face : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans"})
    {
        SCOPED_TRACE(face);
        const wxSize size = MeasureOnAThread(wxString::FromUTF8(face));
        EXPECT_GT(size.x, 0);
        EXPECT_GT(size.y, 0);
        EXPECT_EQ(CBrowserTextDC::MeasuringContextsAlive(), held);
    }
    // The main thread's own stays while it measures.
    CBrowserTextDC dc;
    dc.SetFont(wxFontInfo(12).FaceName("DejaVu Sans"));
    EXPECT_GT(dc.GetTextExtent(wxS("Measured on the main thread")).x, 0);
    EXPECT_GE(CBrowserTextDC::MeasuringContextsAlive(), 1);
}
