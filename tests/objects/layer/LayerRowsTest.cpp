// The layer, the page header and footer and the wrapping text in the
// property inspector, driven in a frame as a user drives them: the rows each
// mode shows, what an edit stores, the checkpoint and the modified flag.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "controls/PointProperty.h"
#include "objects/ui/BriselObjectRows.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/layer/WebFloatingText.h"
#include "objects/layer/WebPageFooter.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/translation.h>

#include <set>

using namespace LayerRows;

namespace
{
// A missing row and a hidden row both give false. Where a test must know that a row was not even
// added, it compares the grid's pointer with nullptr instead.
bool Shown(wxPGProperty* row)
{
    return row && !row->HasFlag(wxPG_PROP_HIDDEN);
}

// The order counts: ShownModeRows() walks this list and its result is compared element by element,
// so the expected lists below name their rows in the same order. A row that several modes share,
// such as RelativeHorizontalSizing in modes 0, 1 and 2, stands here once. A row left out of this
// list would not be noticed when the wrong mode shows it.
const std::vector<const char*> kModeRows = {
    RelativeHorizontalPosition, RelativeVerticalPosition, RelativeHorizontalSizing, RelativeVerticalSizing, Bottom,
    Right, Delay, StickyOffsetX, StickyOffsetY, Orientation, KeepOriginalPosition, DockMode, AnchorBottom, AnchorLeft,
    AnchorRight, AnchorTop, FloatingMode, Direction, ObjectRows::Margin, Animation, Display, Dismissible,
    PanelPosition, Timing, Easing};
} // namespace

// Starts each test with one new layer already shown in the inspector, so a test body can go
// straight to the rows.
class LayerRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because the lines below already use the page it provides.
        InspectorSiteTest::SetUp();
        m_index->m_Page.m_sizePage = wxSize(970, 800);
        m_layer = AddObject(m_index, new CWebLayer, "Layer1", wxRect(20, 20, 300, 200));
        Show(m_layer);
    }
    // Runs after the test body, so the picture shows the rows as the last edit left them. It has
    // to come before the base's TearDown(), while the frame is still there, and the test's own
    // name in the file name keeps the pictures apart.
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "layers", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }

    // The mode rows shown now.
    std::vector<std::string> ShownModeRows()
    {
        // Rows are looked up in the grid by name, and a null result is fine here because Shown()
        // counts it as not shown.
        std::vector<std::string> shown;
        for (const char* name : kModeRows)
            if (Shown(Grid()->GetPropertyByName(name)))
                shown.push_back(name);
        return shown;
    }

    // Set in SetUp() and not deleted by this fixture. The tests read its members directly to see
    // what an edit stored.
    CWebLayer* m_layer = nullptr;
};

TEST_F(LayerRowsTest, EachModeShowsItsRows)
{
    // Before the first edit the new layer shows the same six rows that modes 0 and 2 are expected
    // to show below.
    EXPECT_EQ(ShownModeRows(), (std::vector<std::string>{RelativeHorizontalPosition, RelativeVerticalPosition,
                                                         RelativeHorizontalSizing, RelativeVerticalSizing, Bottom,
                                                         Right}));
    // These rows do not depend on the starting mode's own settings, so they are looked up apart
    // from the mode rows.
    for (const char* name : {Alignment, Mode, LayerOpacity, Overflow, Events, BackgroundMode, BorderWidth})
        EXPECT_TRUE(Shown(Row(name))) << name;

    struct Case
    {
        int mode;
        std::vector<std::string> rows;
    };
    // The sequence runs from 1 to 7 and returns to 0, so each step is a real switch from the mode
    // before it and the eight cases give the eight checkpoints counted at the end. Mode 6 has no
    // rows of its own, so there the previous mode's rows must all go. The last step also proves
    // that the panel rows disappear again.
    const Case cases[] = {
        {1, {RelativeHorizontalSizing, RelativeVerticalSizing, Delay, StickyOffsetX, StickyOffsetY, Orientation,
             KeepOriginalPosition}},
        {2, {RelativeHorizontalPosition, RelativeVerticalPosition, RelativeHorizontalSizing, RelativeVerticalSizing,
             Bottom, Right}},
        {3, {DockMode}},
        {4, {AnchorBottom, AnchorLeft, AnchorRight, AnchorTop}},
        {5, {FloatingMode, Direction, ObjectRows::Margin}},
        {6, {}},
        {7, {Animation, Display, Dismissible, PanelPosition, Timing, Easing}},
        {0, {RelativeHorizontalPosition, RelativeVerticalPosition, RelativeHorizontalSizing, RelativeVerticalSizing,
             Bottom, Right}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(Change(Mode, wxVariant(static_cast<long>(c.mode))));
        // The stored mode and the visible rows are checked separately: an edit could reach the
        // layer without the grid following, or the other way round.
        EXPECT_EQ(m_layer->m_nMode, c.mode);
        EXPECT_EQ(ShownModeRows(), c.rows);
        if (c.mode == 7)
            testutil::SaveScreenshot(m_frame, "layers", "inspector.panel-layer");
    }
    // One checkpoint per edit, and the document is modified.
    EXPECT_EQ(Checkpoints(), 8u);
    EXPECT_TRUE(m_doc.IsModified());
}

// In German: every row of every mode carries its German label, the mode is
// chosen by its German name, and each switch is still one checkpoint.
TEST_F(LayerRowsTest, ModesSwitchedInGerman)
{
    // The language is an application-wide setting, so it must not leak into the tests that follow.
    // A destructor does the reset because a failed ASSERT leaves the test body early and would
    // skip a plain statement at the end.
    struct CEnglishAtTheEnd
    {
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    // The setting is written before LoadLanguage() is called, in the same order as in the
    // destructor above.
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // Without a loaded catalogue wxGetTranslation() hands back its argument, so this stops the
    // test before it looks for German names in the mode list.
    ASSERT_EQ(wxGetTranslation("Modal Layer"), wxString::FromUTF8("Modale Ebene"));
    // SetUp() has already shown this layer in English. The inspector has to forget it first, so
    // that showing the same object again builds the rows with the new language.
    m_inspector->ForgetShownObject();
    Show(m_layer);
    // The position in this array is the mode number, for example 3 for "Docking Layer", which the
    // loop uses to find the name for each mode.
    const char* modes[] = {"Default", "Sticky Layer", "Header/Footer", "Docking Layer", "Anchored Layer",
                           "Floating Layer", "Modal Layer", "Panel Layer"};
    std::set<wxString> untranslated;
    // Counting down from 7 makes the first step a change from the new layer's starting mode, and
    // each later step differs from the one before, which gives eight checkpoints again.
    for (int mode = 7; mode >= 0; --mode)
    {
        SCOPED_TRACE(mode);
        wxPGProperty* row = Row(Mode);
        ASSERT_NE(row, nullptr);
        // Index() gives wxNOT_FOUND for a name that is not in the list, so the comparison with the
        // mode catches both an untranslated entry and entries in the wrong order.
        const int index = row->GetChoices().Index(wxGetTranslation(modes[mode]));
        ASSERT_EQ(index, mode) << "the mode list is in German";
        ASSERT_TRUE(Change(Mode, wxVariant(static_cast<long>(index))));
        EXPECT_EQ(m_layer->m_nMode, mode);
        for (wxPropertyGridIterator it = Grid()->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        {
            const wxString label = (*it)->GetLabel();
            if (label == wxGetTranslation(label) && !label.empty())
            {
                // Shown in English although the catalogue has German for it.
                bool english = false;
                for (const char* name : kModeRows)
                    english = english || (label == name && wxGetTranslation(name) != name);
                if (english)
                    untranslated.insert(label);
            }
        }
        if (mode == 7)
            testutil::SaveScreenshot(m_frame, "layers", "inspector.panel-layer-german");
    }
    EXPECT_TRUE(untranslated.empty()) << *untranslated.begin();
    EXPECT_EQ(Checkpoints(), 8u);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(LayerRowsTest, BackgroundRowsFollowTheFillType)
{
    struct Case
    {
        int fill;
        // Both lists are needed: a row left over from the previous fill type would pass if only
        // the expected rows were checked.
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {1, {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment}, {BackgroundColor}},
        {3, {BackgroundColor, GradientColor, GradientStyle}, {GradientName, BackgroundImage}},
        {4, {GradientStyle, GradientName}, {BackgroundColor, GradientColor}},
        {2, {BackgroundMode}, {BackgroundColor, BackgroundImage, GradientColor, GradientStyle, GradientName}},
    };
    // The image is put on the layer directly, not through its row, before the first switch. The
    // check after the loop expects it to be gone once the fill types have been switched through;
    // it does not pin down which switch clears it.
    m_layer->m_strBackgroundImage = "back.png";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fill);
        ASSERT_TRUE(Change(BackgroundMode, wxVariant(static_cast<long>(c.fill))));
        EXPECT_EQ(m_layer->m_nFillType, c.fill);
        for (const char* name : c.shown)
            EXPECT_TRUE(Shown(Row(name))) << name;
        for (const char* name : c.hidden)
            EXPECT_FALSE(Shown(Row(name))) << name;
    }
    EXPECT_TRUE(m_layer->m_strBackgroundImage.empty());
}

TEST_F(LayerRowsTest, EditsStoreTheirValuesAndAnswerAsTheHeaderRelies)
{
    struct Case
    {
        const char* row;
        wxVariant value;
        // The answer ApplyValue() must give for this row. It does not say whether the value was
        // stored: Mode answers false, yet the layer's mode is 7 afterwards.
        bool handled;
    };
    // The order matters for the end values. Opacity is set to 40 before LayerOpacity is set to 60,
    // and the layer must end with 60. DockMode is applied while the mode is already 7, which does
    // not show that row, and its value must be stored all the same.
    const Case cases[] = {
        {ObjectRows::Opacity, wxVariant(40L), true},
        {LayerOpacity, wxVariant(60L), true},
        {Overflow, wxVariant(2L), true},
        {Alignment, wxVariant(1L), true},
        {Mode, wxVariant(7L), false},
        {Right, wxVariant(wxString("")), false},
        {PanelPosition, wxVariant(3L), false},
        {DockMode, wxVariant(5L), false},
        {BackgroundSize, wxVariant(wxString("cover")), false},
        {BorderWidth, wxVariant(4L), true},
        {Easing, wxVariant(32L), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        wxPGProperty* row = Row(c.row);
        ASSERT_NE(row, nullptr);
        // SetValue() sends no change event, so the return value seen here is that of the direct
        // ApplyValue() call and not of the inspector's own handling.
        row->SetValue(c.value);
        EXPECT_EQ(m_layer->ApplyValue(row), c.handled);
    }
    // Checked after the whole loop, so a later edit that disturbs an earlier value is found as
    // well.
    EXPECT_EQ(m_layer->m_nOpacity, 60);
    EXPECT_EQ(m_layer->m_nOverflow, 2);
    EXPECT_EQ(m_layer->m_nAlignment, 1);
    EXPECT_EQ(m_layer->m_nMode, 7);
    EXPECT_EQ(m_layer->m_strRight, "");
    EXPECT_EQ(m_layer->m_nPanelPosition, 3);
    EXPECT_EQ(m_layer->m_nDockMode, 5);
    EXPECT_EQ(m_layer->m_strBackgroundSize, "cover");
    EXPECT_EQ(m_layer->m_nBorderWidth, 4);
    EXPECT_EQ(m_layer->m_nEasing, 32);
    // The general "Position" row still moves the layer.
    ASSERT_TRUE(Change(ObjectRows::Position, WXVARIANT(wxPoint(50, 60))));
    EXPECT_EQ(m_layer->m_rect.GetPosition(), wxPoint(50, 60));
}

// ---- Header and footer ----------------------------------------------------------------

class PageRegionRowsTest : public InspectorSiteTest
{
protected:
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "layers", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
};

// Runs the same steps on a header and then on a footer, both on the same page. A footer is handled
// through a CWebPageHeader pointer, since it derives from the header class.
TEST_F(PageRegionRowsTest, AnimationRowsOnlyInFullscreen)
{
    m_index->m_Page.m_sizePage = wxSize(970, 800);
    for (bool footerKind : {false, true})
    {
        SCOPED_TRACE(footerKind);
        CWebPageHeader* region =
            footerKind ? AddObject(m_index, new CWebPageFooter, "PageFooter1", wxRect(0, 700, 970, 100))
                       : AddObject(m_index, new CWebPageHeader, "PageHeader1", wxRect(0, 0, 970, 100));
        Show(region);
        // Four rows are common to both kinds. Synchronize joins the list for the footer, while for
        // the header the row must not exist at all, which is stricter than being hidden.
        std::vector<const char*> animation = {HeaderAnimation, AnimationEasing, AnimationDelay, AnimationDuration};
        if (footerKind)
            animation.push_back(Synchronize);
        else
            EXPECT_EQ(Grid()->GetPropertyByName(Synchronize), nullptr);
        // Takes the list by reference after Synchronize was added, so each call covers the rows of
        // the current kind. Position may be hidden or absent, but Margin has to be absent.
        auto check = [&](bool expected) {
            for (const char* name : animation)
                EXPECT_EQ(Shown(Row(name)), expected) << name;
            for (const char* name : {Alignment, HeaderMode, StackLevel})
                EXPECT_TRUE(Shown(Row(name))) << name;
            EXPECT_FALSE(Shown(Grid()->GetPropertyByName(ObjectRows::Position)));
            EXPECT_EQ(Grid()->GetPropertyByName(ObjectRows::Margin), nullptr);
        };
        check(false);
        ASSERT_TRUE(Change(HeaderMode, wxVariant(2L)));
        // The row value 2 is the fullscreen mode, the one in which the animation rows are
        // expected.
        EXPECT_EQ(region->m_nHeaderMode, CWebPageHeader::HeaderFullscreen);
        // The layer settings follow at once.
        EXPECT_EQ(region->m_nMode, CWebLayer::ModeDocking);
        check(true);
        if (footerKind)
            testutil::SaveScreenshot(m_frame, "layers", "inspector.footer-fullscreen");
        // Switching the fill type changes which background rows are visible, so the animation rows
        // are checked again to see that they stay.
        ASSERT_TRUE(Change(BackgroundMode, wxVariant(3L)));
        check(true);
        ASSERT_TRUE(Change(StackLevel, wxVariant(1L)));
        EXPECT_EQ(region->m_nStackLevel, 1);
        ASSERT_TRUE(Change(HeaderAnimation, wxVariant(2L)));
        EXPECT_EQ(region->m_nAnimationType, 2);
        ASSERT_TRUE(Change(AnimationEasing, wxVariant(32L)));
        EXPECT_EQ(region->m_nAnimationEasing, 32);
        ASSERT_TRUE(Change(Alignment, wxVariant(2L)));
        EXPECT_EQ(region->m_nAlignment, 2);
        if (footerKind)
        {
            ASSERT_TRUE(Change(Synchronize, wxVariant(false)));
            EXPECT_FALSE(region->m_bSynchronize);
        }
        // The three other header modes. The first switch leaves fullscreen and must hide the
        // animation rows, and the next two must keep them hidden.
        for (long mode : {0L, 1L, 3L})
        {
            ASSERT_TRUE(Change(HeaderMode, wxVariant(mode)));
            check(false);
        }
        EXPECT_TRUE(m_doc.IsModified());
    }
}

// ---- Wrapping text ---------------------------------------------------------------------

class WrappingTextRowsTest : public InspectorSiteTest
{
protected:
    void TearDown() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "layers", wxString("inspector.") + test->name());
        InspectorSiteTest::TearDown();
    }
};

TEST_F(WrappingTextRowsTest, RowsStoreTextFontAndPadding)
{
    CWebFloatingText* text = AddObject(m_index, new CWebFloatingText, "WrappingText1", wxRect(20, 20, 300, 200));
    Show(text);
    // The fill type row is visible from the start, but the rows that depend on it are hidden until
    // another fill is chosen.
    EXPECT_TRUE(Shown(Row(BackgroundMode)));
    for (const char* name : {BackgroundColor, BackgroundImage, GradientColor})
        EXPECT_FALSE(Shown(Row(name))) << name;
    EXPECT_FALSE(Shown(Grid()->GetPropertyByName(ObjectRows::Position)));
    EXPECT_FALSE(Shown(Grid()->GetPropertyByName(ObjectRows::Margin)));
    EXPECT_TRUE(Shown(Row(ObjectRows::Size)));
    // Mode and Events must be missing from the grid altogether, while Position and Margin above
    // only have to be out of sight.
    EXPECT_EQ(Grid()->GetPropertyByName(Mode), nullptr);
    EXPECT_EQ(Grid()->GetPropertyByName(Events), nullptr);

    // Line breaks come back as line feeds; backslashes survive the row.
    ASSERT_TRUE(Change(Text, wxVariant(wxString("one\\ntwo C:\\\\data"))));
    // The row holds escaped text. Its two characters backslash and n are stored as one line feed,
    // and its double backslash is stored as a single one, so the path does not turn into another
    // escape.
    EXPECT_EQ(text->m_strText, "one\ntwo C:\\data ");
    ASSERT_TRUE(Change(FontFineTuning, wxVariant(-0.2)));
    // The number is stored as text with two decimals, so -0.2 becomes "-0.20".
    EXPECT_EQ(text->m_strFineTuning, "-0.20");
    ASSERT_TRUE(Change(PaddingLeft, wxVariant(10L)));
    EXPECT_EQ(text->m_nPaddingLeft, 10);
    // Padding lies inside the box, so the rectangle must not move or grow.
    EXPECT_EQ(text->m_rect, wxRect(20, 20, 300, 200));
    ASSERT_TRUE(Change(LayerRows::TextAlignment, wxVariant(2L)));
    EXPECT_EQ(text->m_nTextAlignment, 2);

    // A stored size that the list lacks shows the first entry and stays.
    text->m_nFontSize = 17;
    // The size was written behind the inspector's back, so it must forget the object before it
    // shows the new value.
    m_inspector->ForgetShownObject();
    Show(text);
    EXPECT_EQ(Row(FontSize)->GetValueAsString(), "6");
    // Showing the object must not write the fallback entry back, or just selecting a text would
    // change its size.
    EXPECT_EQ(text->m_nFontSize, 17);
    ASSERT_TRUE(Change(FontSize, wxVariant(23L))); // "72"
    // The row's value is the position in the size list and not the size, so entry 23 stores 72.
    EXPECT_EQ(text->m_nFontSize, 72);

    wxPGProperty* blur = Grid()->GetPropertyByName("ShadowBlur");
    ASSERT_NE(blur, nullptr);
    // The two answers differ by row here too: true for the shadow's blur, false for the font size.
    EXPECT_TRUE(text->ApplyValue(blur));
    EXPECT_FALSE(text->ApplyValue(Row(FontSize)));
    EXPECT_TRUE(m_doc.IsModified());
}
