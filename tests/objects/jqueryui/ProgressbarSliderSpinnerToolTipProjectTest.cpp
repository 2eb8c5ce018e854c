// A project of progress bars, sliders (with handlers of both actions and a
// kept older handler list), spinners and tooltips with settings away from
// their defaults, kept as a seed of the project fuzzer (written again with
// BRISEL_WRITE_FIXTURES=1): it opens with every setting, is saved again
// byte for byte, and each object copies to an equal record.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/WebEditbox.h"
#include "objects/jqueryui/WebjQueryProgressbar.h"
#include "objects/jqueryui/WebjQuerySlider.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/WebjQueryToolTip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{
// Sets just these four fields; the rest of the CEventEx keeps its constructor's values. The
// callers below pair action 0 with a target and an empty script, and action 1 with a script and an
// empty target.
CEventEx Handler(const wxString& event, int action, const wxString& target, const wxString& script)
{
    CEventEx handler;
    handler.m_strEvent = event;
    handler.m_nAction = action;
    handler.m_strTarget = target;
    handler.m_strScript = script;
    return handler;
}
} // namespace

// With the variable set, the project is built and written to the seed path first, and the checks
// below then run on that fresh file. Without it the stored seed is read, so both kinds of run end
// in the same checks.
TEST(WidgetsProject, OpensWithEverySettingAndSeedsTheFuzzer)
{
    const wxString seed = testutil::FixturePath("fuzz/project/jquery-widgets.brs");
    testutil::CTempDir dir;
    wxString error;
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        ASSERT_TRUE(made.OnNewDocument());
        CBriselPageItem* item = made.m_arrPageItems.at(0);
        item->m_Page.m_strTheme = "ui-darkness";
        auto* bar = new CWebjQueryProgressbar(wxRect(10, 10, 300, 22));
        made.Add(item, bar);
        bar->m_nValue = 80;
        // The edit box goes onto the page before the slider because its m_strID is needed as the
        // target of the slide handler.
        auto* edit = new CWebEditbox(wxRect(10, 300, 150, 22));
        made.Add(item, edit);
        auto* slider = new CWebjQuerySlider(wxRect(10, 60, 300, 20));
        made.Add(item, slider);
        slider->m_nAnimate = 4;
        slider->m_nRange = 2;
        slider->m_nMin = -50;
        slider->m_nMax = 50;
        slider->m_nValue = 5;
        slider->m_nHandleWidth = 12;
        slider->m_arrEvents.Add(Handler("slide", 0, edit->m_strID, wxString()));
        // The line break and the closing script tag are here to show that a handler's script
        // passes through the project file unchanged.
        slider->m_arrEvents.Add(Handler("slidestop", 1, wxString(), "alert(ui.value);\n// </script>"));
        // This fills the older list, which makes this slider the one that takes the separate
        // branch in the copy check below.
        slider->m_arrSliderEvents.Add(Handler("slidechange", 1, wxString(), "kept();"));
        auto* vertical = new CWebjQuerySlider(wxRect(400, 10, 20, 200));
        made.Add(item, vertical);
        vertical->m_nOrientation = 1;
        vertical->m_nSliderSize = 8;
        auto* spinner = new CWebjQuerySpinner(wxRect(10, 120, 150, 24));
        made.Add(item, spinner);
        spinner->m_strMinimum = "-10";
        // The maximum is deliberately no number. The record must keep the text abc while the
        // published script falls back to max: 100.
        spinner->m_strMaximum = "abc";
        spinner->m_strStep = "0.5";
        spinner->m_strValue = "say \"hi\"";
        spinner->m_strTitle = "Count";
        spinner->m_strAccessKey = "c";
        spinner->m_strTabIndex = "3";
        spinner->m_bDisabled = true;
        spinner->m_bIncremental = false;
        spinner->m_nSpare = 9;
        spinner->m_nUpIcon = 3;
        spinner->m_bBold = true;
        spinner->m_strFontFamily = "Times New Roman";
        auto* tip = new CWebjQueryToolTip(wxRect(500, 10, 80, 30));
        made.Add(item, tip);
        tip->m_strTargetID = spinner->m_strID;
        tip->m_strText = "Line one\nIt's \\ </script>";
        tip->m_nAnimation = 2;
        tip->m_nHorizontalOffset = 7;
        tip->m_nVerticalOffset = 12;
        tip->m_nHorizontalAlign = 2;
        tip->m_bTrackMouse = true;
        tip->m_bItalic = true;
        tip->m_nPaddingLeft = 9;
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The seed is the second save, made from a document that was itself opened from a file.
        // The final byte comparison also saves an opened document, so both sides come about in the
        // same way.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    int bars = 0, sliders = 0, spinners = 0, tips = 0;
    // The edit box matches none of the four casts and leaves through continue, so it is neither
    // counted nor cloned.
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        if (auto* bar = wxDynamicCast(object, CWebjQueryProgressbar))
        {
            ++bars;
            EXPECT_EQ(bar->m_nValue, 80);
        }
        else if (auto* slider = wxDynamicCast(object, CWebjQuerySlider))
        {
            ++sliders;
            // The orientation tells the two sliders apart: 0 is the one with the range and
            // handlers, the other is the vertical one with a handle size of its own.
            if (slider->m_nOrientation == 0)
            {
                EXPECT_EQ(slider->m_nMin, -50);
                EXPECT_EQ(slider->m_arrEvents.GetCount(), 2u);
                EXPECT_EQ(slider->m_arrSliderEvents.GetCount(), 1u);
            }
            else
                EXPECT_EQ(slider->m_nSliderSize, 8);
        }
        else if (auto* spinner = wxDynamicCast(object, CWebjQuerySpinner))
        {
            ++spinners;
            EXPECT_EQ(spinner->m_strMaximum, "abc") << "kept as stored, published as 100";
            EXPECT_EQ(spinner->m_nSpare, 9);
            EXPECT_TRUE(spinner->GetDocumentReadyScript().Contains("max: 100,"));
        }
        else if (auto* tip = wxDynamicCast(object, CWebjQueryToolTip))
        {
            ++tips;
            EXPECT_EQ(tip->m_strText, "Line one\nIt's \\ </script>");
            EXPECT_EQ(tip->m_nHorizontalOffset, 7);
        }
        else
            continue;
        // A copy has the same record; a slider's older handler list is not
        // copied.
        std::unique_ptr<CBriselObject> copy(object->Clone(nullptr, nullptr));
        // A slider with older handlers is checked by the count in its copy alone, since that list
        // is dropped on cloning. The vertical slider has none, so its copy is still compared byte
        // for byte.
        auto* slider = wxDynamicCast(object, CWebjQuerySlider);
        if (slider && slider->m_arrSliderEvents.GetCount() > 0)
            EXPECT_EQ(static_cast<CWebjQuerySlider*>(copy.get())->m_arrSliderEvents.GetCount(), 0u);
        else
            EXPECT_EQ(testutil::StoreRecord(*copy), testutil::StoreRecord(*object)) << object->m_strID;
    }
    // The loop passes trivially on an empty page, so the counts are what prove that each object
    // was loaded.
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(sliders, 2);
    EXPECT_EQ(spinners, 1);
    EXPECT_EQ(tips, 1);
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // Comparing whole files catches a setting changed by loading or saving even where no check
    // above names it. It also shows that cloning left the opened document as it was.
    EXPECT_EQ(testutil::FileBytes(dir.File("again.brs")), testutil::FileBytes(seed));
}
