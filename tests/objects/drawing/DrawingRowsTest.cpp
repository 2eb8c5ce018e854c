// The drawn polygon's and the drawn line's rows in an inspector of their
// own: which rows show for the kind and fill mode, and what an edit of each
// row does to the object and to its published picture's flag.
#include "common/TestHelpers.h"
#include "objects/ui/BriselObjectRows.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <functional>

namespace
{
// Gives each test an inspector of its own: a frame, a property grid manager and one page. A test
// fills the page through the object's PopulatePropertyGrid, then reads rows back by name and edits
// them through Edit. The frame stays hidden until a test shows it for a screenshot.
class DrawingRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Drawing rows", wxDefaultPosition, wxSize(420, 900));
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
    }
    // Destroying the frame takes its child windows with it, so the manager and its page need no
    // delete of their own.
    void TearDown() override { m_pFrame->Destroy(); }

    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }
    // A row that does not exist counts as hidden here. Tests that must tell an absent row from a
    // hidden one compare Row with nullptr instead. A row below a collapsed parent is not visible
    // to wxWidgets either.
    bool Shown(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && row->IsVisible();
    }
    // Stands in for a user's edit. Setting a value from code sends no change event, so the row is
    // handed to ApplyValue by hand. If the row is missing, the ASSERT leaves just this helper, and
    // the calling test runs on.
    void Edit(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        row->SetValue(value);
        object.ApplyValue(row);
    }
    // wxVariant has no constructor for a colour; wxWidgets supplies the stream operator for it.
    static wxVariant Colour(const wxColour& colour)
    {
        wxVariant value;
        value << colour;
        return value;
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    // Belongs to the manager, which creates it in AddPage.
    wxPropertyGridPage* m_pPage = nullptr;
};

// The corners lie 100 pixels apart across and 50 down. With unequal sides, a quarter turn changes
// the outline itself and not merely the order of its corners.
CDrawPolygon* Rectangle(objecttest::CTestPage& page, int kind)
{
    CDrawPolygon* polygon = page.Add(new CDrawPolygon(wxRect(0, 0, 0, 0)), 1);
    polygon->m_nPolygonKind = kind;
    for (const wxPoint& p : {wxPoint(1, 1), wxPoint(101, 1), wxPoint(101, 51), wxPoint(1, 51)})
        polygon->AddPoint(p, nullptr);
    return polygon;
}
} // namespace

// Fills the inspector once and switches the fill mode on that same polygon, then fills it afresh
// for each open kind.
TEST_F(DrawingRows, PolygonBackgroundRowsFollowKindAndMode)
{
    objecttest::CTestPage page;
    CDrawPolygon* polygon = Rectangle(page, CDrawPolygon::KindPolygon);
    polygon->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "drawing", "polygon-inspector");
    // Nothing has been edited yet, so these are a new polygon's defaults as the rows spell them.
    // The 14 choices match the gradient styles 0 to 13.
    EXPECT_EQ(Row("polygon.GradientStyle")->GetValueAsString(), "Linear Up");
    EXPECT_EQ(Row("polygon.GradientStyle")->GetChoices().GetCount(), 14u);
    EXPECT_EQ(Row("polygon.PatternStyle")->GetValueAsString(), "5%");
    EXPECT_EQ(Row("polygon.BorderWidth")->GetValue().GetLong(), 1);
    EXPECT_EQ(Row("polygon.OutputFormat")->GetValueAsString(), "Publish as <img>");
    EXPECT_EQ(Row("polygon.OutputFormat")->GetChoices().GetCount(), 2u);
    // Null means the row was never added; a hidden row would still be found by its name.
    EXPECT_EQ(Row(ObjectRows::Size), nullptr) << "the points give the size";

    // The background rows each fill mode shows.
    const char* const rows[] = {"polygon.BackgroundColor", "polygon.GradientColor", "polygon.GradientName",
                                "polygon.GradientStyle",   "polygon.PatternColor",  "polygon.PatternStyle",
                                "polygon.BackgroundImage"};
    // The letters are read by the index of the row above. Mode 1, "yynynnn", shows both colours
    // and the gradient style; mode 4, "nnyynnn", replaces both colours with the gradient's name
    // and keeps the style. A row added above needs a letter in each string.
    const struct
    {
        long mode;
        const char* shown; // one letter per row above: y shown, n hidden
    } modes[] = {{0, "ynnnnnn"}, {1, "yynynnn"}, {2, "ynnnnny"}, {3, "ynnnyyn"}, {4, "nnyynnn"}, {5, "ynnnnnn"}};
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.mode);
        // The page is not filled again between modes, so ApplyValue itself has to show and hide
        // the rows. The mode is a long, as the value of a choice row is.
        Edit(*polygon, "polygon.BackgroundMode", wxVariant(m.mode));
        EXPECT_EQ(polygon->m_nBackgroundMode, m.mode);
        for (size_t i = 0; i < std::size(rows); ++i)
            EXPECT_EQ(Shown(rows[i]), m.shown[i] == 'y') << rows[i];
    }

    // Open kinds have no background at all.
    for (int kind : {CDrawPolygon::KindScribble, CDrawPolygon::KindCurve})
    {
        // All polygons use the same row names. Without clearing, the lookups below would find the
        // rows of the polygon shown before.
        m_pPage->Clear();
        objecttest::CTestPage other;
        Rectangle(other, kind)->PopulatePropertyGrid(m_pPage);
        EXPECT_EQ(Row("polygon.Background"), nullptr) << kind;
        EXPECT_NE(Row("polygon.BorderColor"), nullptr) << kind;
        EXPECT_NE(Row("polygon.Events"), nullptr) << kind;
    }
}

// Sets each row to a known value and checks both the field behind it and the picture flag. The
// polygon is a closed curve, a kind that has background rows. Its fill mode stays at the default,
// so several of those rows are hidden while edited, and the value must reach the object all the
// same.
TEST_F(DrawingRows, EveryPolygonRowReachesItsField)
{
    objecttest::CTestPage page;
    CDrawPolygon* polygon = Rectangle(page, CDrawPolygon::KindClosedCurve);
    polygon->PopulatePropertyGrid(m_pPage);
    struct SCase
    {
        const char* row;
        wxVariant value;
        std::function<bool(CDrawPolygon&)> check;
        // False for the alternate text, which goes into the markup and not into the pixels.
        bool picture; // the published picture must be written again
    };
    // GradientColor and PatternColor both store into m_colFill2. Their cases use different
    // colours, since with equal ones the second would pass without writing anything.
    const SCase cases[] = {
        {"polygon.BackgroundColor", Colour(wxColour(1, 2, 3)), [](CDrawPolygon& p) { return p.m_colFill == wxColour(1, 2, 3); }, true},
        {"polygon.GradientColor", Colour(wxColour(4, 5, 6)), [](CDrawPolygon& p) { return p.m_colFill2 == wxColour(4, 5, 6); }, true},
        {"polygon.PatternColor", Colour(wxColour(7, 8, 9)), [](CDrawPolygon& p) { return p.m_colFill2 == wxColour(7, 8, 9); }, true},
        {"polygon.GradientStyle", wxVariant(12L), [](CDrawPolygon& p) { return p.m_nGradientStyle == 12; }, true},
        {"polygon.PatternStyle", wxVariant(47L), [](CDrawPolygon& p) { return p.m_nPatternStyle == 47; }, true},
        {"polygon.BackgroundImage", wxVariant("/tmp/none.png"), [](CDrawPolygon& p) { return p.m_strBackgroundImage == "/tmp/none.png"; }, true},
        {"polygon.BorderColor", Colour(wxColour(9, 9, 9)), [](CDrawPolygon& p) { return p.m_colBorder == wxColour(9, 9, 9); }, true},
        {"polygon.BorderStyle", wxVariant(4L), [](CDrawPolygon& p) { return p.m_nBorderStyle == 4; }, true},
        {"polygon.BorderWidth", wxVariant(7L), [](CDrawPolygon& p) { return p.m_nBorderWidth == 7; }, true},
        {"polygon.OutputFormat", wxVariant(1L), [](CDrawPolygon& p) { return p.m_nOutputFormat == 1; }, true},
        {"polygon.AlternateText", wxVariant("A <star>"), [](CDrawPolygon& p) { return p.m_strAlternateText == "A <star>"; }, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.row);
        // Cleared before each edit, or the flag left by an earlier case would hide a row that
        // fails to set it and make the alternate text look like a picture change.
        polygon->m_bAssetsModified = false;
        Edit(*polygon, c.row, c.value);
        EXPECT_TRUE(c.check(*polygon));
        EXPECT_EQ(polygon->m_bAssetsModified, c.picture);
    }
    // A gradient is stored by the name the library spells.
    wxPGProperty* names = Row("polygon.GradientName");
    ASSERT_NE(names, nullptr);
    // The choices come from the gradient library. If it is empty there is no index 0 to pick, and
    // the step is skipped.
    if (names->GetChoices().GetCount() > 0)
    {
        Edit(*polygon, "polygon.GradientName", wxVariant(0L));
        EXPECT_EQ(polygon->m_strGradientName, names->GetChoices().GetLabel(0));
    }

    // The Angle row turns the points by the change of its value: 90, then
    // 180 is another 90, and back to 0 undoes both.
    m_pPage->Clear();
    objecttest::CTestPage other;
    CDrawPolygon* turned = Rectangle(other, CDrawPolygon::KindPolygon);
    // A copy, since the edits below change the polygon's own points.
    const std::vector<wxPoint> before = turned->m_arrPoints;
    turned->PopulatePropertyGrid(m_pPage);
    Edit(*turned, "polygon.Angle", wxVariant(90L));
    const std::vector<wxPoint> quarter = turned->m_arrPoints;
    EXPECT_NE(quarter, before);
    // The difference is 90 - 90 = 0, so the points must stay exactly as they were, without even a
    // rounding step.
    Edit(*turned, "polygon.Angle", wxVariant(90L));
    EXPECT_EQ(turned->m_arrPoints, quarter) << "the same value turns nothing more";
    Edit(*turned, "polygon.Angle", wxVariant(180L));
    // From 180 to 0 the difference is -180, one turn that takes back both quarters.
    Edit(*turned, "polygon.Angle", wxVariant(0L));
    EXPECT_EQ(turned->m_nAngle, 0);
    // Turning rounds to whole pixels; the shape comes back within a pixel.
    ASSERT_EQ(turned->m_arrPoints.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_NEAR(turned->m_arrPoints[i].x, before[i].x, 1);
        EXPECT_NEAR(turned->m_arrPoints[i].y, before[i].y, 1);
    }
}

// The same scheme for a line: defaults first, then one edit per row with its field and flag.
TEST_F(DrawingRows, EveryLineRowReachesItsField)
{
    objecttest::CTestPage page;
    CDrawLine* line = page.Add(new CDrawLine(wxRect(10, 10, 101, 1)), 1);
    line->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "drawing", "line-inspector");
    EXPECT_EQ(Row(ObjectRows::Size), nullptr) << "the end points give the size";
    // Seven choices are the values 0 to 6, and the first case below picks the last of them.
    EXPECT_EQ(Row("drawline.ArrowEnd")->GetChoices().GetCount(), 7u);
    EXPECT_EQ(Row("drawline.LineSize")->GetValue().GetLong(), 4);
    struct SCase
    {
        const char* row;
        wxVariant value;
        std::function<bool(CDrawLine&)> check;
        bool picture;
    };
    const SCase cases[] = {
        {"drawline.ArrowEnd", wxVariant(6L), [](CDrawLine& l) { return l.m_nArrowEnd == 6; }, true},
        {"drawline.ArrowStart", wxVariant(0L), [](CDrawLine& l) { return l.m_nArrowStart == 0; }, true},
        {"drawline.ArrowStartSize", wxVariant(9L), [](CDrawLine& l) { return l.m_nArrowStartSize == 9; }, true},
        {"drawline.ArrowEndSize", wxVariant(25L), [](CDrawLine& l) { return l.m_nArrowEndSize == 25; }, true},
        {"drawline.LineSize", wxVariant(2L), [](CDrawLine& l) { return l.m_nLineSize == 2; }, true},
        {"drawline.Style", wxVariant(4L), [](CDrawLine& l) { return l.m_nLineStyle == 4; }, true},
        {"drawline.Color", Colour(wxColour(200, 0, 0)), [](CDrawLine& l) { return l.m_colFill == wxColour(200, 0, 0); }, true},
        {"drawline.AlternateText", wxVariant("An arrow"), [](CDrawLine& l) { return l.m_strAlternateText == "An arrow"; }, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.row);
        line->m_bAssetsModified = false;
        Edit(*line, c.row, c.value);
        EXPECT_TRUE(c.check(*line));
        EXPECT_EQ(line->m_bAssetsModified, c.picture);
    }
    // Fill-colour commands leave the line's colour alone.
    wxColour blue = *wxBLUE;
    // A line keeps its own colour in m_colFill, the field a polygon uses for its fill. The value
    // expected below is the one the drawline.Color case stored, so this check depends on the table
    // having run.
    line->SetFillColor(blue);
    EXPECT_EQ(line->m_colFill, wxColour(200, 0, 0));
}
