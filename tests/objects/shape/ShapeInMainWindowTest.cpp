// Shapes and lines as a new user makes them in the real main window: the
// Shape and Horizontal line tools dragged out on the canvas, then every row
// of their inspectors edited through the grid. Each step is one undo step
// and marks the project modified; the rows carry the interface language's
// labels; the shape is drawn in its place at 50, 100 and 200 %.
#include "common/ToolBoxClicks.h"
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "commands/CommandIds.h"
#include "objects/shape/WebLine.h"
#include "objects/shape/WebShape.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/propgrid/propgrid.h>
#include <wx/translation.h>

#include <functional>

namespace
{
// Leaves the program in English whatever a step did.
struct CEnglishAtTheEnd
{
    // Runs when the fixture is destroyed, after TearDown. The language sits in settings shared by
    // the whole program, so a German run would otherwise leak into whatever test comes next. The
    // setting is written before LoadLanguage is called, so that the reload has the new value to go
    // by.
    ~CEnglishAtTheEnd()
    {
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
    }
};

// Closes the project before the window goes, also after a failed step.
struct CCloseProject
{
    // Borrowed from the fixture, not owned; it must outlive this guard.
    wxDocManager* manager;
    // As a local of a test body this runs on a normal end and on the early return of a failed
    // ASSERT, both before TearDown. The modified flags are cleared first because closing a changed
    // wxDocument asks whether to save it, even when the close is forced, and nobody is there to
    // answer.
    ~CCloseProject()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};

// wxVariant has no constructor for a wxColour, so the colour goes in through wxWidgets' stream
// operator.
wxVariant Colour(const wxColour& colour)
{
    wxVariant value;
    value << colour;
    return value;
}

// One row edit: the row, its English label, the value the user gives it and
// what the object must hold afterwards.
struct SRowEdit
{
    // The property's name in the grid, used for the lookup; the same name may come up in several
    // edits, as the background mode does.
    const char* row;
    // The untranslated text, looked up in the loaded language at the moment it is compared.
    const char* label;
    // Called with the live row just before the edit, because a choice can be found only in the
    // list that row holds then.
    std::function<wxVariant(wxPGProperty*)> value;
    // Null for the edits of the line and of the font row. EditRow never calls it; it runs the
    // separate check it is handed.
    std::function<bool(CWebShape&)> check;
};

wxVariant Long(long value)
{
    return wxVariant(value);
}

// The index of a choice by its shown text (the row's own, translated list).
std::function<wxVariant(wxPGProperty*)> ChoiceOf(const wxString& english)
{
    // The text is captured by value, since the function is called long after ChoiceOf has
    // returned. The test is an EXPECT because a fatal assertion cannot stand in a function that
    // returns a value; a missing choice is reported and wxNOT_FOUND goes on as the value.
    return [english](wxPGProperty* row) {
        const int index = row->GetChoices().Index(wxGetTranslation(english));
        EXPECT_NE(index, wxNOT_FOUND) << english;
        return wxVariant(static_cast<long>(index));
    };
}

// Ignores the row and hands back its own copy of the value, for edits that need no look into a
// choice list.
std::function<wxVariant(wxPGProperty*)> Fixed(const wxVariant& value)
{
    return [value](wxPGProperty*) { return value; };
}
} // namespace

// Each test runs once per interface language, which is the parameter. A fresh frame, document and
// page are made for each run, so no undo steps or objects carry over.
class ShapesInTheWindow : public MainFrameSite, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        // Snapping would pull dragged points off the exact coordinates the tests compare, and a
        // grid or outlines could show up in the pixels they read back.
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        settings.m_bShowOutlines = false;
        // Loaded before OpenFrame, so that text translated while the window is being built already
        // comes out in this language.
        GetAppSettings().m_strLanguage = GetParam();
        CBriselApp::LoadLanguage();
        // The template registers itself with the manager, which owns it from then on; that is why
        // the pointer is not kept. As the single template it also lets CreateDocument make a new
        // document without asking which kind.
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
        // project, view and page without checking them again.
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
        ASSERT_NE(m_view, nullptr);
        m_item = m_frame->GetPageItem();
        ASSERT_NE(m_item, nullptr);
        // White is what the zoom test expects to find just outside the shape.
        m_item->m_Page.m_colBackground = *wxWHITE;
        m_view->SetZoomLevel(100);
        FlushIdle();
    }

    // Looked up afresh for each edit, since changing a mode or a type changes which rows are
    // there. The result is null when no such row is shown, so callers check it.
    wxPGProperty* Row(const char* name)
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }

    // The undo steps of the page and the modified flag start afresh.
    void StartCounting()
    {
        // The baseline goes in after the clearing, so the stack starts with a single snapshot and
        // Steps gives 0.
        m_item->m_Page.ClearUndo();
        m_item->m_Page.EnsureUndoBaseline();
        m_project->Modify(false);
    }
    size_t Steps() const
    {
        // The first snapshot is the state before any step, so three snapshots mean two steps. An
        // empty stack is handled apart, because 0 - 1 in a size_t would wrap to a huge number.
        const size_t snapshots = m_item->m_Page.m_arrUndo.size();
        return snapshots > 0 ? snapshots - 1 : 0;
    }

    // Mouse events through the canvas's own table, at page points.
    void Mouse(wxEventType type, wxPoint page)
    {
        // Turns the page point into a canvas point in place; the parameter is a copy, so the
        // caller's point stays as it was.
        m_view->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        // Held down for the press and for the motions, so that these read as a drag, and up for
        // the release.
        e.m_leftDown = type != wxEVT_LEFT_UP;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    void Drag(wxPoint from, wxPoint to)
    {
        // Press, four motions, release, as a hand would do it. From x 120 to 280 the motions land
        // on 160, 200, 240 and 280, so the last one is already at the end point and the release
        // adds no further movement.
        Mouse(wxEVT_LEFT_DOWN, from);
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        Mouse(wxEVT_LEFT_UP, to);
        FlushIdle();
    }

    // Edits the row as the grid does when the user commits a value: one
    // undo step, the project modified, the label in the interface language.
    void EditRow(const SRowEdit& edit, CBriselObject& object, const std::function<bool()>& check)
    {
        // The fatal checks here leave only this method, not the test that called it; a caller
        // whose next steps build on the edit has to ask HasFatalFailure.
        SCOPED_TRACE(edit.row);
        wxPGProperty* row = Row(edit.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetLabel(), wxGetTranslation(edit.label));
        // wxGetTranslation gives the text back unchanged when it has no translation, so this
        // counts just the labels that the language really alters.
        if (wxGetTranslation(edit.label) != edit.label)
            ++m_translatedLabels;
        const size_t before = Steps();
        // Cleared so that the flag seen after the edit comes from this edit and not from an
        // earlier one.
        m_project->Modify(false);
        const wxVariant value = edit.value(row);
        // ChangePropertyValue validates the value and sends the change event, as typing into the
        // grid does. SetPropertyValue would change the row without the event, and the object would
        // not hear of it.
        ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, value));
        // Work the window puts off until it is idle is finished before the object, the undo stack
        // and the inspector are looked at.
        FlushIdle();
        EXPECT_TRUE(check());
        EXPECT_EQ(Steps(), before + 1);
        EXPECT_TRUE(m_project->IsModified());
        EXPECT_EQ(m_frame->GetInspectorObject(), &object) << "the rows stay the object's";
    }

    // The canvas as the screen shows it.
    wxImage CanvasPixels()
    {
        CBriselCanvas* canvas = m_frame->GetCanvas();
        // Refresh marks the canvas for painting and Update paints it at once; without them the
        // copy could show an earlier state.
        canvas->Refresh();
        canvas->Update();
        FlushIdle();
        const wxSize size = canvas->GetClientSize();
        wxBitmap bitmap(size);
        {
            // The inner block ends both device contexts before the conversion, because a bitmap
            // must not be read while it is selected into a wxMemoryDC.
            wxClientDC screen(canvas);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        }
        return bitmap.ConvertToImage();
    }

    // A member rather than a local, so that English comes back even when SetUp fails and no test
    // body runs.
    CEnglishAtTheEnd m_english;
    // This and the next two pointers are borrowed: the objects belong to the document framework
    // and the project, and are not to be used once CCloseProject has run.
    CBriselDoc* m_project = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
    // Grows with each EditRow, repeated rows included, until a test sets it back.
    int m_translatedLabels = 0;
};

TEST_P(ShapesInTheWindow, InsertedWithTheirToolsAndEveryRowEdited)
{
    // Declared first and so destroyed last among the locals.
    CCloseProject close{m_manager};
    const wxString language = GetParam();
    testutil::CTempDir files;
    wxImage picture(8, 8);
    picture.SetRGB(wxRect(0, 0, 8, 8), 200, 40, 40);
    const wxString picturePath = files.File("fill.png");
    ASSERT_TRUE(picture.SaveFile(picturePath, wxBITMAP_TYPE_PNG));

    // Both kinds are offered once a page is shown, in the Insert menu and
    // in the toolbox alike.
    for (int id : {16036, 16001})
    {
        // An item whose handler never called Enable counts as offered; it fails only if a handler
        // switched it off.
        wxUpdateUIEvent query = UpdateUi(id);
        EXPECT_TRUE(!query.GetSetEnabled() || query.GetEnabled()) << id;
        EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(id)) << id;
    }

    // The Shape item of the Insert menu, then a drag on the page.
    StartCounting();
    // New objects are counted from here, so the test does not depend on the page starting empty.
    const size_t count = m_item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(16036));
    EXPECT_EQ(m_frame->GetToolBox()->GetCurrentToolId(), 16036) << "the toolbox shows the tool";
    EXPECT_EQ(CBaseTool::g_toolType, 16036);
    Drag(wxPoint(120, 100), wxPoint(280, 220));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 1);
    CWebShape* shape = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebShape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_rect.GetPosition(), wxPoint(120, 100));
    // The tolerance of one leaves open whether the end point itself counts: 280 - 120 is 160, or
    // 161 with it.
    EXPECT_NEAR(shape->m_rect.width, 160, 1);
    EXPECT_NEAR(shape->m_rect.height, 120, 1);
    // The press, the four motions and the release together make one undo step.
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    // The tool falls back to selecting after one insertion, which is why the line has to be picked
    // anew below.
    EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
    EXPECT_EQ(m_frame->GetInspectorObject(), shape) << "the new shape's rows are shown";
    Screenshot("shape-inserted-" + language);

    // The Horizontal line picked in the toolbox with the mouse.
    {
        // The list shows the Shape, further down, since it was chosen.
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), 16001, [] { FlushIdle(); }))
            << "the line's group is open";
        EXPECT_EQ(CBaseTool::g_toolType, 16001);
    }
    Drag(wxPoint(120, 300), wxPoint(420, 300));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 2);
    CWebLine* line = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebLine);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->m_rect.GetPosition(), wxPoint(120, 300));
    EXPECT_GE(line->m_rect.height, 1) << "dragged straight across, it is still there to see and pick";
    // 420 - 120 is 300, and 301 with the end point.
    EXPECT_NEAR(line->m_rect.width, 301, 1);
    // Counting has gone on since the shape was inserted, so the line is the second step.
    EXPECT_EQ(Steps(), 2u);
    EXPECT_EQ(m_frame->GetInspectorObject(), line);

    // The line's rows.
    m_translatedLabels = 0;
    StartCounting();
    // The row's own check takes a CWebShape and so stays null here; the lambda looks at the line
    // instead.
    EditRow({"line.Color", "Color", Fixed(Colour(wxColour(200, 0, 0))), nullptr}, *line,
            [&] { return line->m_colFill == wxColour(200, 0, 0); });
    EditRow({"line.UseTheme", "Use jQuery UI Theme", Fixed(wxVariant(true)), nullptr}, *line,
            [&] { return line->m_bUseTheme; });

    // Every row of the shape, in the order that shows each one: the fill
    // rows follow the background mode, the corner and star rows the type.
    m_frame->SelectObject(shape);
    // Gives the inspector time to swap the line's rows for the shape's before they are looked up.
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), shape);
    StartCounting();
    // The value holds a backslash and an n, not a line break; the row turns the pair into a real
    // one, which is what the check on m_strText expects.
    const wxString text = wxString::FromUTF8("Zwei\\nZeilen \xc3\xa4 <b>");
    // The order matters: a row exists only while its mode or type is chosen, so Gradient comes
    // before the gradient rows and Round corner before the corner rows. The gradient and pattern
    // colours share m_colFill2, so each is checked right after its own edit. The corners are bits:
    // 1 top left, 2 top right, 4 bottom right, 8 bottom left. From the default 3 the four edits
    // give 2, 0, 4 and 12, and the last check compares the whole value.
    const SRowEdit edits[] = {
        {"shape.BackgroundColor", "Background Color", Fixed(Colour(wxColour(30, 90, 200))),
         [](CWebShape& s) { return s.m_colFill == wxColour(30, 90, 200); }},
        {"shape.BackgroundMode", "Background Mode", ChoiceOf("Gradient"),
         [](CWebShape& s) { return s.m_nBackgroundMode == 1; }},
        {"shape.GradientColor", "Gradient Color", Fixed(Colour(wxColour(250, 250, 0))),
         [](CWebShape& s) { return s.m_colFill2 == wxColour(250, 250, 0); }},
        {"shape.GradientStyle", "Gradient Style", ChoiceOf("Ellipse from Center"),
         [](CWebShape& s) { return s.m_nGradientStyle == 12; }},
        {"shape.BackgroundMode", "Background Mode", ChoiceOf("Pattern"),
         [](CWebShape& s) { return s.m_nBackgroundMode == 3; }},
        {"shape.PatternColor", "Pattern Color", Fixed(Colour(wxColour(0, 0, 0))),
         [](CWebShape& s) { return s.m_colFill2 == wxColour(0, 0, 0); }},
        {"shape.PatternStyle", "Pattern Style", Fixed(Long(7)),
         [](CWebShape& s) { return s.m_nShapePatternStyle == 7; }},
        {"shape.BackgroundMode", "Background Mode", ChoiceOf("Image"),
         [](CWebShape& s) { return s.m_nBackgroundMode == 2; }},
        {"shape.BackgroundImage", "Background Image", Fixed(wxVariant(picturePath)),
         [&](CWebShape& s) { return s.m_strShapeImage.EndsWith("fill.png"); }},
        {"shape.BackgroundMode", "Background Mode", ChoiceOf("Solid"),
         [](CWebShape& s) { return s.m_nBackgroundMode == 0; }},
        {"shape.BorderColor", "Border Color", Fixed(Colour(wxColour(10, 20, 30))),
         [](CWebShape& s) { return s.m_colShapeBorder == wxColour(10, 20, 30); }},
        {"shape.BorderStyle", "Border Style", ChoiceOf("Dot"), [](CWebShape& s) { return s.m_nShapeBorderStyle == 2; }},
        {"shape.BorderWidth", "Border Width", Fixed(Long(3)), [](CWebShape& s) { return s.m_nShapeBorderWidth == 3; }},
        {"shape.AlternateText", "Alternate Text", Fixed(wxVariant("A \"star\" & <more>")),
         [](CWebShape& s) { return s.m_strAlternateText == "A \"star\" & <more>"; }},
        {"shape.Angle", "Angle", Fixed(Long(30)), [](CWebShape& s) { return s.m_nAngle == 30; }},
        {"shape.Opacity", "Opacity", Fixed(Long(80)), [](CWebShape& s) { return s.m_nShapeOpacity == 80; }},
        {"shape.OutputFormat", "Output Format", ChoiceOf("Publish as <canvas>"),
         [](CWebShape& s) { return s.m_nOutputFormat == 1; }},
        {"shape.Shape", "Shape", ChoiceOf("Round corner"), [](CWebShape& s) { return s.m_nShapeType == 57; }},
        {"shape.Round", "Round", Fixed(Long(25)), [](CWebShape& s) { return s.m_nCornerRadius == 25; }},
        {"shape.TopLeft", "Top Left", Fixed(wxVariant(false)),
         [](CWebShape& s) { return (s.m_nRoundedCorners & 1) == 0; }},
        {"shape.TopRight", "Top Right", Fixed(wxVariant(false)),
         [](CWebShape& s) { return (s.m_nRoundedCorners & 2) == 0; }},
        {"shape.BottomRight", "Bottom Right", Fixed(wxVariant(true)),
         [](CWebShape& s) { return (s.m_nRoundedCorners & 4) != 0; }},
        {"shape.BottomLeft", "Bottom Left", Fixed(wxVariant(true)),
         [](CWebShape& s) { return s.m_nRoundedCorners == 12; }},
        {"shape.Shape", "Shape", ChoiceOf("Star"), [](CWebShape& s) { return s.m_nShapeType == 56; }},
        {"shape.Points", "Points", Fixed(Long(7)), [](CWebShape& s) { return s.m_nStarPoints == 7; }},
        {"shape.Radius", "Radius", Fixed(Long(40)), [](CWebShape& s) { return s.m_nStarRadius == 40; }},
        {"shape.EnableShadow", "Enable Shadow", Fixed(wxVariant(true)), [](CWebShape& s) { return s.m_bShadow; }},
        {"shape.OffsetX", "Offset X", Fixed(Long(-4)), [](CWebShape& s) { return s.m_nShapeShadowOffsetX == -4; }},
        {"shape.OffsetY", "Offset Y", Fixed(Long(6)), [](CWebShape& s) { return s.m_nShapeShadowOffsetY == 6; }},
        {"shape.ShadowBlur", "Shadow Blur", Fixed(Long(5)), [](CWebShape& s) { return s.m_nShapeShadowBlur == 5; }},
        {"shape.ShadowColor", "Shadow Color", Fixed(Colour(wxColour(40, 40, 40))),
         [](CWebShape& s) { return s.m_colShapeShadow == wxColour(40, 40, 40); }},
        {"shape.ShadowOpacity", "Shadow Opacity", Fixed(Long(40)),
         [](CWebShape& s) { return s.m_nShapeShadowOpacity == 40; }},
        {"shape.Bold", "Bold", Fixed(wxVariant(true)), [](CWebShape& s) { return s.m_bBold; }},
        {"shape.Italic", "Italic", Fixed(wxVariant(true)), [](CWebShape& s) { return s.m_bItalic; }},
        {"shape.Underline", "Underline", Fixed(wxVariant(true)), [](CWebShape& s) { return s.m_bUnderline; }},
        {"shape.HorizontalAlignment", "Horizontal Alignment", ChoiceOf("Right"),
         [](CWebShape& s) { return s.m_nHorizontalAlign == 2; }},
        {"shape.VerticalAlignment", "Vertical Alignment", ChoiceOf("Bottom"),
         [](CWebShape& s) { return s.m_nVerticalAlign == 2; }},
        {"shape.FontSize", "Font Size", [](wxPGProperty* row) { return Long(row->GetChoices().Index("24")); },
         [](CWebShape& s) { return s.m_nFontSize == 24; }},
        {"shapePadding.top", "top", Fixed(Long(6)), [](CWebShape& s) { return s.m_nPaddingTop == 6; }},
        {"shapePadding.left", "left", Fixed(Long(9)), [](CWebShape& s) { return s.m_nPaddingLeft == 9; }},
        {"shape.Text", "Text", Fixed(wxVariant(text)),
         [](CWebShape& s) { return s.m_strText == wxString::FromUTF8("Zwei\nZeilen \xc3\xa4 <b>"); }},
        {"shape.TextColor", "Text Color", Fixed(Colour(wxColour(255, 255, 255))),
         [](CWebShape& s) { return s.m_colText == wxColour(255, 255, 255); }},
    };
    for (const SRowEdit& edit : edits)
    {
        EditRow(edit, *shape, [&] { return edit.check(*shape); });
        // Later edits build on earlier ones, so one fatal failure would otherwise bring a string
        // of misleading ones.
        if (HasFatalFailure())
            return;
    }
    // The font list holds the web-safe fonts the machine has; one of them.
    wxPGProperty* fonts = Row("shape.FontFamily");
    ASSERT_NE(fonts, nullptr);
    // With fewer than two fonts in the list the edit is left out, and the step count and the undo
    // check below allow for that.
    const bool fontChosen = fonts->GetChoices().GetCount() > 1;
    if (fontChosen)
    {
        const wxString other = fonts->GetChoices().GetLabel(1);
        EditRow({"shape.FontFamily", "Font Family", Fixed(Long(1)), nullptr}, *shape,
                [&] { return shape->m_strFontFamily == other; });
    }
    EXPECT_EQ(Steps(), std::size(edits) + (fontChosen ? 1 : 0));
    if (language == "German")
    {
        // At most 45 labels are counted: 2 of the line, 42 of the table and the font's. More than
        // 35 leaves room for words that are the same in both languages.
        EXPECT_GT(m_translatedLabels, 35) << "the rows are labelled in German";
    }
    Screenshot("shape-rows-edited-" + language);

    // Undo takes the last edit back, and only that one.
    const int shapeId = shape->m_nObjectID;
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    // Searched for by its id instead of reusing the old pointer, because undo may put other
    // objects in the page.
    CWebShape* undone = nullptr;
    for (CBriselObject* object : m_item->m_Page.m_arrObjects)
        if (object->m_nObjectID == shapeId)
            undone = wxDynamicCast(object, CWebShape);
    ASSERT_NE(undone, nullptr);
    // Without the font edit the text colour was the last step, so the white must be gone. With it,
    // the undo took back the font.
    if (!fontChosen)
    {
        EXPECT_NE(undone->m_colText, wxColour(255, 255, 255));
    }
    // The text and the star points were set in earlier steps and have to survive a single undo.
    EXPECT_EQ(undone->m_strText, wxString::FromUTF8("Zwei\nZeilen \xc3\xa4 <b>"));
    EXPECT_EQ(undone->m_nStarPoints, 7);
}

TEST_P(ShapesInTheWindow, DrawnInPlaceAtEveryZoom)
{
    CCloseProject close{m_manager};
    ASSERT_TRUE(Command(16036));
    Drag(wxPoint(100, 80), wxPoint(260, 200));
    CWebShape* shape = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebShape);
    ASSERT_NE(shape, nullptr);
    // Fill and border get one colour, so that a point near the edge reads the same whichever of
    // the two covers it.
    shape->m_colFill = wxColour(30, 90, 200);
    shape->m_colShapeBorder = wxColour(30, 90, 200);
    // The colours were written straight into the fields, past the inspector, so the shape has to
    // be told that its drawing is out of date.
    shape->Invalidate();
    // Nothing selected, so that no handles cover the shape.
    m_frame->SelectObject(nullptr);
    m_view->Select(nullptr, false);
    for (int zoom : {50, 100, 200})
    {
        SCOPED_TRACE(zoom);
        m_view->SetZoomLevel(zoom);
        FlushIdle();
        const wxImage pixels = CanvasPixels();
        testutil::SaveScreenshot(m_frame->GetCanvas(), "shapes",
                                 wxString::Format("canvas-zoom-%d-%s", zoom, GetParam()));
        // Takes page points, so the same coordinates serve at each zoom; DocToClient does the
        // scaling on the lambda's own copy.
        auto at = [&](wxPoint page) {
            m_view->DocToClient(page);
            EXPECT_TRUE(page.x >= 0 && page.y >= 0 && page.x < pixels.GetWidth() && page.y < pixels.GetHeight());
            return wxColour(pixels.GetRed(page.x, page.y), pixels.GetGreen(page.x, page.y),
                            pixels.GetBlue(page.x, page.y));
        };
        // Inside near each corner and in the middle: the fill; just outside
        // each side: the page.
        for (wxPoint inside : {wxPoint(106, 86), wxPoint(254, 86), wxPoint(106, 194), wxPoint(254, 194),
                               wxPoint(180, 140)})
            EXPECT_EQ(at(inside), wxColour(30, 90, 200)) << inside.x << "," << inside.y;
        // Six points off each side of a shape that spans 100 to 260 across and 80 to 200 down. At
        // 50 % that is still three pixels, enough to stay clear of a softened edge.
        for (wxPoint outside : {wxPoint(94, 140), wxPoint(266, 140), wxPoint(180, 74), wxPoint(180, 206)})
            EXPECT_EQ(at(outside), *wxWHITE) << outside.x << "," << outside.y;
    }
}

// The names go straight into the language setting, and "German" is also what the label count above
// looks for.
INSTANTIATE_TEST_SUITE_P(Languages, ShapesInTheWindow, ::testing::Values("English", "German"));
