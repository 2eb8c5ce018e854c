// Texts are measured on other threads than the main one (a publish lays its
// pages out on its own thread): what the text engine holds for a thread
// goes with the thread, so that each publish does not leave its fonts
// behind.
#include "objects/text/BrowserTextDC.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include <pango/pangocairo.h>

#include <atomic>
#include <thread>

namespace
{
void NoteGone(gpointer gone, GObject*)
{
    static_cast<std::atomic<bool>*>(gone)->store(true);
}

// Measures a text through the engine on a new thread and tells whether the
// thread's font map (which holds every font the thread matched) was freed
// when the thread ended.
bool FontMapFreedWithItsThread(const wxString& face)
{
    std::atomic<bool> gone{false};
    std::atomic<bool> measured{false};
    std::thread thread([&] {
        CBrowserTextDC dc;
        dc.SetFont(wxFontInfo(12).FaceName(face));
        wxCoord width = 0, height = 0;
        dc.GetTextExtent(wxS("Measured off the main thread"), &width, &height);
        measured = width > 0 && height > 0;
        g_object_weak_ref(G_OBJECT(pango_cairo_font_map_get_default()), NoteGone, &gone);
    });
    thread.join();
    EXPECT_TRUE(measured) << face;
    return gone;
}
} // namespace

TEST(TextEngineThreads, AThreadThatMeasuredTextsLeavesNoFontsBehind)
{
    if (!CBrowserTextDC::Available())
        GTEST_SKIP() << "the text engine is not at hand";
    // Each thread its own: the second thread's engine is made anew.
    for (const char* face : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans"})
        EXPECT_TRUE(FontMapFreedWithItsThread(wxString::FromUTF8(face))) << face;
}
