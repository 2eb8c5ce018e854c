// The inspector rows of texts and marquees: which rows show for each fill
// type and for "Publish as Image", how border and padding resize the box,
// and what each row's change does and answers.
#include "app/BriselApp.h"
#include "model/GradientColor.h"
#include "common/TestHelpers.h"
#include "objects/text/WebMarquee.h"
#include "objects/text/WebText.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

namespace
{
// Fixture for the row tests: a frame holds a grid manager with one page, a test fills that page
// through PopulatePropertyGrid, and the helpers then look rows up by their full name. Changes go
// straight from a row to the object's ApplyValue, so the tests need neither an event loop nor a
// user's click.
class TextRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Text rows", wxDefaultPosition, wxSize(420, 900));
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
    }
    // The manager is a child of the frame and the page belongs to the manager, so both go with the
    // frame. The two pointers are not used after this.
    void TearDown() override { m_pFrame->Destroy(); }

    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }
    // A row that does not exist answers false just like a hidden one. A test that must tell the
    // two apart compares Row with nullptr, as the marquee test does for the rows that belong to
    // texts.
    bool Shown(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && row->IsVisible();
    }
    // Plays one change by the user and returns what the object answered. The missing row is
    // reported with EXPECT and an early return because ASSERT can stand only in functions that
    // return void.
    bool Edit(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        EXPECT_NE(row, nullptr) << name;
        if (!row)
            return false;
        // Setting the value on the property itself sends no change event, so the object hears of
        // it through the ApplyValue call that follows.
        row->SetValue(value);
        return object.ApplyValue(row);
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
};

const char* const kBackgroundRows[] = {"BackgroundColor", "BackgroundImage", "BackgroundSize",
                                       "HorizontalAlignment", "Repeat", "VerticalAlignment",
                                       "GradientColor", "GradientStyle", "GradientName"};

// The background rows shown for each fill type, in kBackgroundRows order.
struct SFill
{
    int fill;
    // Position i stands for kBackgroundRows[i], and the loops below count to 9 as well. A new
    // background row therefore needs a name, a value in each line of kFills and a new bound in
    // those loops.
    bool shown[9];
};
// Read a line by position: fill 3 has true at 0, 6 and 7, so it shows BackgroundColor,
// GradientColor and GradientStyle, while fill 4 has true at 7 and 8 and shows GradientStyle and
// GradientName.
const SFill kFills[] = {
    {0, {true, false, false, false, false, false, false, false, false}},
    {1, {false, true, true, true, true, true, false, false, false}},
    {2, {false, false, false, false, false, false, false, false, false}},
    {3, {true, false, false, false, false, false, true, true, false}},
    {4, {false, false, false, false, false, false, false, true, true}},
};
} // namespace

TEST_F(TextRows, ANewTextShowsItsDefaultsAndTheRowsOfItsFill)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(10, 10, 200, 100)), 1);
    text->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "text", "text-inspector");
    EXPECT_EQ(Row("text.BackgroundMode")->GetValueAsString(), "Transparent");
    EXPECT_EQ(Row("text.BorderStyle")->GetValueAsString(), "Solid");
    EXPECT_EQ(Row("text.BorderWidth")->GetValue().GetLong(), 0);
    EXPECT_EQ(Row("text.Overflow")->GetValueAsString(), "Hidden");
    EXPECT_EQ(Row("text.Compatibility")->GetValueAsString(), "Default");
    EXPECT_FALSE(Shown("text.ImageType"));
    EXPECT_FALSE(Shown("text.IncludeTextInAlt"));
    EXPECT_EQ(Row("textPadding")->GetValueAsString(), "0; 0; 0; 0");

    // One text goes through the fills in turn, so rows must disappear as well as appear:
    // BackgroundImage is shown at fill 1 and has to be gone again at fill 2.
    for (const SFill& f : kFills)
    {
        SCOPED_TRACE(f.fill);
        Edit(*text, "text.BackgroundMode", wxVariant(static_cast<long>(f.fill)));
        EXPECT_EQ(text->m_nFillType, f.fill);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Shown(wxString("text.") + kBackgroundRows[i]), f.shown[i]) << kBackgroundRows[i];
    }
    // Image, then Solid: the picture's name is emptied and not brought back.
    Edit(*text, "text.BackgroundMode", wxVariant(1L));
    Edit(*text, "text.BackgroundImage", wxVariant("back.png"));
    EXPECT_EQ(text->m_strBackgroundImage, "back.png");
    Edit(*text, "text.BackgroundMode", wxVariant(0L));
    EXPECT_EQ(text->m_strBackgroundImage, "");
    Edit(*text, "text.BackgroundMode", wxVariant(1L));
    EXPECT_EQ(text->m_strBackgroundImage, "");

    Edit(*text, "text.PublishAsImage", wxVariant(true));
    EXPECT_TRUE(Shown("text.ImageType"));
    EXPECT_TRUE(Shown("text.IncludeTextInAlt"));
    Edit(*text, "text.PublishAsImage", wxVariant(false));
    EXPECT_FALSE(Shown("text.ImageType"));
}

TEST_F(TextRows, BorderAndPaddingResizeATextButNotAMarquee)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(10, 10, 200, 100)), 1);
    text->m_nBorderWidth = 1;
    text->m_nPaddingTop = 5;
    text->PopulatePropertyGrid(m_pPage);
    Edit(*text, "text.BorderWidth", wxVariant(3L));
    // The border grows from 1 to 3, which is 2 more on each of two sides: 200 + 4 = 204 and 100 +
    // 4 = 104. The position stays, so the box grows to the right and downwards.
    EXPECT_EQ(text->m_rect, wxRect(10, 10, 204, 104));
    Edit(*text, "text.BorderWidth", wxVariant(1L));
    EXPECT_EQ(text->m_rect, wxRect(10, 10, 200, 100));
    Edit(*text, "textPadding.left", wxVariant(10L));
    // Left padding goes from 0 to 10 and widens 200 to 210. The top padding set before the grid
    // was filled then goes from 5 to 0, which takes 5 off the height of 100.
    EXPECT_EQ(text->m_rect.width, 210);
    Edit(*text, "textPadding.top", wxVariant(0L));
    EXPECT_EQ(text->m_rect.height, 95);
    EXPECT_EQ(text->m_nPaddingLeft, 10);
    EXPECT_EQ(text->m_nPaddingTop, 0);
    // A box made small after a wide border keeps at least 2 by 2.
    Edit(*text, "text.BorderWidth", wxVariant(40L));
    // The rectangle is set behind the rows' back. Taking the border from 40 to 0 would then remove
    // 80 from a side of 20, and the result of -60 has to be held at 2.
    text->m_rect = wxRect(10, 10, 20, 20);
    Edit(*text, "text.BorderWidth", wxVariant(0L));
    EXPECT_EQ(text->m_rect.GetSize(), wxSize(2, 2));

    // This deletes the old manager, so both pointers must be set anew before Row is called again.
    // The marquee then gets a page without the text's rows.
    m_pFrame->DestroyChildren();
    m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
    m_pPage = m_pManager->AddPage("Properties");
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 10, 200, 100)), 2);
    marquee->m_nBorderWidth = 1;
    marquee->PopulatePropertyGrid(m_pPage);
    Edit(*marquee, "marquee.BorderWidth", wxVariant(3L));
    EXPECT_EQ(marquee->m_rect, wxRect(10, 10, 200, 100));
    EXPECT_EQ(marquee->m_nBorderWidth, 3);
}

TEST_F(TextRows, ChangesAnswerAndMarkTheFilesAsTheKindSays)
{
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(10, 10, 200, 100)), 1);
    text->PopulatePropertyGrid(m_pPage);
    const struct
    {
        const char* row;
        wxVariant value;
        bool taken;
    } textCases[] = {{"text.Overflow", wxVariant(3L), true},   {"text.Defragment", wxVariant(true), true},
                     {"text.Compatibility", wxVariant(2L), true}, {"text.ImageType", wxVariant(1L), true},
                     {"text.BorderRadius", wxVariant(6L), true}};
    for (const auto& c : textCases)
    {
        // Cleared for each case, so that the flag found afterwards was set by this very edit and
        // not by an earlier one.
        text->m_bAssetsModified = false;
        EXPECT_EQ(Edit(*text, c.row, c.value), c.taken) << c.row;
        EXPECT_TRUE(text->m_bAssetsModified) << c.row;
    }
    EXPECT_EQ(text->m_nOverflow, 3);
    EXPECT_TRUE(text->m_bDefragment);
    EXPECT_EQ(text->m_nCompatibility, 2);
    EXPECT_EQ(text->m_nImageType, 1);
    EXPECT_EQ(text->m_nBorderRadius, 6);
    text->m_bAssetsModified = false;
    EXPECT_TRUE(Edit(*text, "Opacity", wxVariant(50L))) << "a common row";
    EXPECT_FALSE(text->m_bAssetsModified);

    m_pFrame->DestroyChildren();
    m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
    m_pPage = m_pManager->AddPage("Properties");
    CWebMarquee* marquee = page.Add(new CWebMarquee(wxRect(10, 10, 200, 100)), 2);
    marquee->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "text", "marquee-inspector");
    EXPECT_EQ(Row("marquee.Behaviour")->GetValueAsString(), "Scroll");
    EXPECT_EQ(Row("marquee.Direction")->GetValueAsString(), "Left");
    EXPECT_EQ(Row("marquee.ScrollAmount")->GetValue().GetLong(), 6);
    EXPECT_EQ(Row("marquee.ScrollDelay")->GetValue().GetLong(), 90);
    for (const char* absent : {"text.Overflow", "textPadding", "text.Compatibility", "text.Defragment",
                               "text.PublishAsImage", "text.ImageType", "text.IncludeTextInAlt"})
        EXPECT_EQ(Row(absent), nullptr) << absent;
    marquee->m_bAssetsModified = false;
    EXPECT_TRUE(Edit(*marquee, "marquee.ScrollDelay", wxVariant(999L)));
    EXPECT_EQ(marquee->m_ScrollDelay, 999);
    EXPECT_FALSE(marquee->m_bAssetsModified);
    EXPECT_TRUE(Edit(*marquee, "marquee.Direction", wxVariant(3L)));
    EXPECT_EQ(marquee->m_Direction, 3);
    EXPECT_TRUE(Edit(*marquee, "marquee.PauseOnHover", wxVariant(true)));
    EXPECT_TRUE(marquee->m_PauseOnHover);
    EXPECT_TRUE(Edit(*marquee, "marquee.BackgroundImage", wxVariant("x.png")));
    EXPECT_TRUE(marquee->m_bAssetsModified);
    for (const SFill& f : kFills)
    {
        Edit(*marquee, "marquee.BackgroundMode", wxVariant(static_cast<long>(f.fill)));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Shown(wxString("marquee.") + kBackgroundRows[i]), f.shown[i]) << f.fill << kBackgroundRows[i];
    }
}

// The gradient list is matched without regard to case and the last match
// is chosen; a chosen gradient and a typed background size are stored as
// given; a row the text does not know answers false yet marks its files,
// and a new radius drops the cached shadow.
TEST_F(TextRows, GradientNamesSizesAndUnknownRowsKeepWhatTheUserGave)
{
    // The gradient list is shared by the whole program. A copy is taken before the list is emptied
    // and assigned back in the last line, so later tests find the list as it was.
    CArrayGradientColor saved = CBriselApp::GetGradients();
    CArrayGradientColor& gradients = CBriselApp::GetGradients();
    gradients.Empty();
    for (const char* name : {"Aqua", "AQUA", "Sunset"})
    {
        CGradientColor gradient;
        gradient.SetName(name);
        gradients.Add(gradient);
    }
    objecttest::CTestPage page;
    CWebText* text = page.Add(new CWebText(wxRect(10, 10, 200, 100)), 1);
    text->m_nFillType = 4;
    text->m_strGradientName = "aqua";
    text->PopulatePropertyGrid(m_pPage);
    // The stored "aqua" matches both "Aqua" at 0 and "AQUA" at 1 and the later one is displayed.
    // Filling the grid leaves the stored name alone; choosing index 0 is what writes "Aqua".
    EXPECT_EQ(Row("text.GradientName")->GetValueAsString(), "AQUA");
    EXPECT_EQ(text->m_strGradientName, "aqua") << "unchanged until a gradient is chosen";
    EXPECT_TRUE(Edit(*text, "text.GradientName", wxVariant(0L)));
    EXPECT_EQ(text->m_strGradientName, "Aqua");

    Edit(*text, "text.BackgroundMode", wxVariant(1L));
    wxPGProperty* size = Row("text.BackgroundSize");
    ASSERT_NE(size, nullptr);
    // The text goes in as typed, in string form, unlike Edit, which hands over a ready value.
    // Emptying it afterwards has to store an empty size and still answer true.
    size->SetValueFromString("12px 30%");
    EXPECT_TRUE(text->ApplyValue(size));
    EXPECT_EQ(text->m_strBackgroundSize, "12px 30%");
    size->SetValueFromString("");
    EXPECT_TRUE(text->ApplyValue(size));
    EXPECT_EQ(text->m_strBackgroundSize, "");

    wxPGProperty* stranger = m_pPage->Append(new wxStringProperty("Stranger", "text.Stranger", "x"));
    text->m_bAssetsModified = false;
    EXPECT_FALSE(text->ApplyValue(stranger));
    EXPECT_TRUE(text->m_bAssetsModified);

    // The bitmap is handed over as a bare pointer and the test keeps none of its own, so the text
    // is the one to dispose of it when the radius changes.
    text->m_pBoxShadowBitmap = new wxBitmap(4, 4);
    EXPECT_TRUE(Edit(*text, "text.BorderRadius", wxVariant(8L)));
    EXPECT_EQ(text->m_pBoxShadowBitmap, nullptr);
    gradients = saved;
}
