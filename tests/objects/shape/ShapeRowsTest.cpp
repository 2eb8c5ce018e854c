// The shape's and the line's rows in an inspector of their own: which rows
// show for the mode and type, and what an edit of each row does to the
// object, in English and with the rows' labels translated.
#include "common/TestHelpers.h"
#include "objects/shape/WebLine.h"
#include "objects/shape/WebShape.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

namespace
{
// Each test gets its own frame, grid and page. Objects fill m_pPage with their rows, and the
// helpers find those rows by name through the manager, so no test keeps a row pointer across an
// edit.
class ShapeRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Shape rows", wxDefaultPosition, wxSize(420, 900));
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
    }
    // The manager is a child of the frame and goes with it. Destroy is used instead of delete
    // because wxWidgets puts off deleting a top-level window until its pending events are handled.
    void TearDown() override { m_pFrame->Destroy(); }

    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }
    // A missing row and a hidden one both give false, so an expectation that a row is not shown
    // does not prove that it exists.
    bool Shown(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        return row && row->IsVisible();
    }
    // Edits a row as the inspector does and hands it to the object.
    void Edit(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        // A failed ASSERT leaves only this helper, not the calling test; it is here so that a
        // missing row is not dereferenced. The value goes into the row first, because the row is
        // all that ApplyValue receives.
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        row->SetValue(value);
        object.ApplyValue(row);
    }
    void EditChoice(CBriselObject& object, const wxString& name, const wxString& text)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        // Choosing by label spares the tests from knowing a list's order. The row is given the
        // position in its choices, which need not be the number the object stores.
        const int index = row->GetChoices().Index(text);
        ASSERT_NE(index, wxNOT_FOUND) << text;
        row->SetValue(wxVariant(static_cast<long>(index)));
        object.ApplyValue(row);
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
};
} // namespace

TEST_F(ShapeRows, RowsFollowTheModeAndType)
{
    objecttest::CTestPage page;
    CWebShape* shape = page.Add(new CWebShape(wxRect(10, 10, 120, 80)), 1);
    shape->PopulatePropertyGrid(m_pPage);
    m_pFrame->Show();
    testutil::SaveScreenshot(m_pFrame, "shapes", "inspector");

    // A new shape has a plain fill and is a rectangle, so just the colour and mode rows apply; the
    // gradient, pattern, image and corner rows wait for another mode or type.
    EXPECT_TRUE(Shown("shape.BackgroundColor"));
    EXPECT_TRUE(Shown("shape.BackgroundMode"));
    for (const char* hidden : {"shape.GradientColor", "shape.GradientStyle", "shape.PatternColor", "shape.PatternStyle",
                               "shape.BackgroundImage", "shape.GradientName", "shape.Round", "shape.Points",
                               "shape.Radius", "shape.TopLeft", "shape.BottomLeft"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    // The list has its own order, separate from the type numbers: its first entry is not the
    // shape's current one, and "Round corner" below is stored as 57.
    EXPECT_EQ(Row("shape.Shape")->GetChoices().GetLabel(0), "Alternating Star");
    EXPECT_EQ(Row("shape.Shape")->GetValueAsString(), "Rectangle");

    // Nothing but ApplyValue runs between this edit and the checks, so it must itself show and
    // hide the dependent rows.
    Edit(*shape, "shape.BackgroundMode", wxVariant(4L));
    EXPECT_EQ(shape->m_nBackgroundMode, 4);
    EXPECT_FALSE(Shown("shape.BackgroundColor"));
    EXPECT_TRUE(Shown("shape.GradientName"));
    EXPECT_TRUE(Shown("shape.GradientStyle"));

    EditChoice(*shape, "shape.Shape", "Round corner");
    EXPECT_EQ(shape->m_nShapeType, 57);
    EXPECT_TRUE(Shown("shape.Round"));
    EXPECT_TRUE(Shown("shape.TopLeft"));
    // The corner rows are bits of one field. With top left switched off 2 remains, and bottom left
    // adds 8, giving 10; an edit must leave the other corners' bits alone.
    Edit(*shape, "shape.TopLeft", wxVariant(false));
    EXPECT_EQ(shape->m_nRoundedCorners, 2);
    Edit(*shape, "shape.BottomLeft", wxVariant(true));
    EXPECT_EQ(shape->m_nRoundedCorners, 10);

    EditChoice(*shape, "shape.Shape", "Star");
    EXPECT_TRUE(Shown("shape.Points"));
    Edit(*shape, "shape.Points", wxVariant(2L));
    EXPECT_EQ(shape->m_nStarPoints, 3) << "the star keeps at least three points";
}

TEST_F(ShapeRows, EveryRowReachesItsField)
{
    objecttest::CTestPage page;
    CWebShape* shape = page.Add(new CWebShape(wxRect(10, 10, 120, 80)), 1);
    // 17 is not among the listed sizes. The row then shows the first entry, but filling the grid
    // must not write that 6 back into the shape.
    shape->m_nFontSize = 17;
    shape->PopulatePropertyGrid(m_pPage);
    EXPECT_EQ(Row("shape.FontSize")->GetValueAsString(), "6") << "a size off the list shows the first";
    EXPECT_EQ(shape->m_nFontSize, 17);

    Edit(*shape, "shape.BorderWidth", wxVariant(4L));
    EXPECT_EQ(shape->m_nShapeBorderWidth, 4);
    Edit(*shape, "shape.Opacity", wxVariant(40L));
    EXPECT_EQ(shape->m_nShapeOpacity, 40);
    Edit(*shape, "shape.Angle", wxVariant(30L));
    EXPECT_EQ(shape->m_nAngle, 30);
    Edit(*shape, "shape.OutputFormat", wxVariant(2L));
    EXPECT_EQ(shape->m_nOutputFormat, 2);
    Edit(*shape, "shape.AlternateText", wxVariant("Hello"));
    EXPECT_EQ(shape->m_strAlternateText, "Hello");
    Edit(*shape, "shape.EnableShadow", wxVariant(true));
    EXPECT_TRUE(shape->m_bShadow);
    Edit(*shape, "shape.OffsetX", wxVariant(-4L));
    EXPECT_EQ(shape->m_nShapeShadowOffsetX, -4);
    Edit(*shape, "shapePadding.top", wxVariant(6L));
    EXPECT_EQ(shape->m_nPaddingTop, 6);
    EditChoice(*shape, "shape.FontSize", "12");
    EXPECT_EQ(shape->m_nFontSize, 12);
    Edit(*shape, "shape.Bold", wxVariant(true));
    EXPECT_TRUE(shape->m_bBold);
    // wxVariant has no constructor for a colour, so it is streamed in.
    wxVariant colour;
    colour << wxColour(1, 2, 3);
    // This row is hidden in the shape's initial mode, yet its edit still has to reach the field.
    Edit(*shape, "shape.PatternColor", colour);
    EXPECT_EQ(shape->m_colFill2, wxColour(1, 2, 3));
    // The text row shows escape sequences: a typed "\n" is a line break, a
    // typed "\\n" a backslash and an n.
    Edit(*shape, "shape.Text", wxVariant("one\\ntwo C:\\\\new"));
    // Escapes must be read in pairs from the left. The typed C:\\new also contains a backslash
    // followed by n, so replacing line breaks first would split the path; read in order, the
    // double backslash becomes one and "new" stays whole.
    EXPECT_EQ(shape->m_strText, "one\ntwo C:\\new");
}

TEST_F(ShapeRows, LineRowsAndOutput)
{
    objecttest::CTestPage page;
    CWebLine* line = page.Add(new CWebLine(wxRect(10, 10, 200, 4)), 1);
    const wxString name = line->m_strID;
    EXPECT_EQ(line->GetCSS(), "#" + name + "\r\n{\r\n   color: #F4F4F4;\r\n   background-color: #F4F4F4;\r\n"
                                           "   border-width: 0;\r\n   margin: 0;\r\n   padding: 0;\r\n}\r\n");
    // The position, size and z-index are expected as unfilled $...$ tokens, not as the line's own
    // numbers.
    EXPECT_EQ(line->GetHTMLCode(true), "<hr id=\"" + name +
                                           "\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;"
                                           "height:$HEIGHT$px;z-index:$Z_INDEX$;\">");
    EXPECT_EQ(line->GetBorderWidth(), 0);

    line->PopulatePropertyGrid(m_pPage);
    wxVariant colour;
    colour << wxColour(200, 0, 0);
    Edit(*line, "line.Color", colour);
    // The red set here also differs from the theme's colour, so the later check cannot pass on a
    // value left over from this edit.
    EXPECT_EQ(line->m_colFill, wxColour(200, 0, 0));

    // A theme folder with a header rule: the line takes its colour.
    testutil::CTempDir theme;
    // The file name matters as much as the bytes: UpdateFromTheme is handed only the folder.
    ASSERT_TRUE(testutil::WriteFileBytes(theme.File("jquery.ui.theme.css"),
                                         testutil::FromHex("2e75692d7769646765742d686561646572207b206261636b67726f756e642d636f6c6f723a20233333363639393b20626f726465722d77696474683a203170783b20626f726465722d7374796c653a20736f6c69643b20626f726465722d636f6c6f723a20233030303030303b207d")));
    line->m_bUseTheme = true;
    line->UpdateFromTheme(theme.Path());
    EXPECT_EQ(line->m_colFill, wxColour(0x33, 0x66, 0x99));
    // The same call gave 0 before the theme was applied, so the width comes from the theme as
    // well.
    EXPECT_EQ(line->GetBorderWidth(), 1);
    EXPECT_TRUE(line->GetHTMLCode(true).Contains("\" class=\"ui-widget-header\""));
    // A rule for the element's id outranks one for a class, so a background colour left here would
    // hide the one that the theme class brings.
    EXPECT_FALSE(line->GetCSS().Contains("background-color"));
}
