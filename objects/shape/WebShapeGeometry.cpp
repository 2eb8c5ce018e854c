// The shape's outline: point tables, path strings and computed figures for
// each of the 160 types; the handles, the angle, the shadow's extra space
// and the text area of each type.
#include "objects/shape/WebShape.h"

#include "core/GeometryHelpers.h"
#include "core/StringHelpers.h"
#include "objects/shape/ShapeTables.h"

#include <wx/graphics.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace shapetables;

namespace
{
// The tables up to the path strings use a square of 100 or 200 units with y growing downward. The
// box set for a type in InitializeGdiPlusPath has to match its table: x = 200 is the right edge in
// a box of 200, but would land at twice the width in a box of 100. This triangle also serves six
// types through AddTurnedPoints, so a changed point shows in all of them.
const wxPoint POLY_TRIANGLE[] = {{100, 0}, {200, 200}, {0, 200}};
const wxPoint POLY_DIAMOND[] = {{100, 0}, {200, 100}, {100, 200}, {0, 100}};
const wxPoint POLY_HEXAGON[] = {{100, 0}, {200, 50}, {200, 150}, {100, 200}, {0, 150}, {0, 50}};
// Here the last point repeats the first and so draws the closing side itself; tables without the
// repeat leave that side to CloseFigure in AddPoints.
const wxPoint POLY_OCTAGON[] = {{25, 0}, {75, 0}, {100, 25}, {100, 75}, {75, 100}, {25, 100}, {0, 75}, {0, 25}, {25, 0}};
const wxPoint POLY_PARALLELOGRAM[] = {{0, 0}, {75, 0}, {100, 100}, {25, 100}, {0, 0}};
const wxPoint POLY_TRAPEZOID[] = {{0, 0}, {100, 0}, {75, 100}, {25, 100}};
const wxPoint POLY_ARROW[] = {{0, 100}, {50, 0}, {50, 75}, {200, 75}, {200, 125}, {50, 125}, {50, 200}};
const wxPoint POLY_FATARROW[] = {{0, 100}, {25, 0}, {25, 25}, {200, 25}, {200, 175}, {25, 175}, {25, 200}};
const wxPoint POLY_STAR4[] = {{50, 0}, {67, 32}, {100, 50}, {67, 67}, {50, 100}, {32, 67}, {0, 50}, {32, 32}};
const wxPoint POLY_STAR5[] = {{50, 0}, {64, 32}, {100, 37}, {74, 64}, {80, 100},
                              {50, 82}, {19, 100}, {25, 64}, {0, 37}, {34, 32}};
const wxPoint POLY_FLASH[] = {{0, 200}, {90, 45}, {115, 85}, {200, 0}, {115, 160}, {90, 115}};
const wxPoint POLY_SIGN8[] = {{100, 0}, {200, 100}, {200, 200}, {0, 200}, {0, 100}};
const wxPoint POLY_CROWN1[] = {{0, 200}, {0, 67}, {50, 100}, {100, 25}, {150, 100}, {200, 67}, {200, 200}};
const wxPoint POLY_CROWN2[] = {{50, 200}, {0, 67}, {50, 100}, {100, 25}, {150, 100}, {200, 67}, {150, 200}};
const wxPoint POLY_DART[] = {{25, 0}, {175, 100}, {25, 200}, {75, 100}};
const wxPoint POLY_KYTE[] = {{100, 0}, {200, 50}, {100, 200}, {0, 50}};
const wxPoint POLY_LIGHTNING[] = {{80, 0}, {160, 0}, {100, 80}, {140, 80}, {40, 200}, {80, 100}, {40, 100}};
const wxPoint POLY_ARROW2009[] = {{0, 50}, {100, 50}, {100, 0}, {200, 100}, {100, 200}, {100, 150}, {0, 150}};
const wxPoint POLY_ARROWPENTAGON[] = {{0, 0}, {150, 0}, {200, 100}, {150, 200}, {0, 200}};
const wxPoint POLY_ARROWCHEVRON[] = {{0, 0}, {150, 0}, {200, 100}, {150, 200}, {0, 200}, {50, 100}};
const wxPoint POLY_BLOCK7[] = {{0, 0}, {200, 0}, {0, 200}};
const wxPoint POLY_FLOWCHART_DATA[] = {{50, 0}, {200, 0}, {150, 200}, {0, 200}, {50, 0}};
const wxPoint POLY_FLOWCHART_PREPARATION[] = {{40, 0}, {160, 0}, {200, 100}, {160, 200}, {40, 200}, {0, 100}};
// Read as curves, not corners: a start point, then groups of two control points and an end point.
// The 13 points give 1 + 4 * 3, so points can only be added or removed in threes.
const wxPoint POLY_HEART[] = {{99, 197}, {81, 146}, {0, 131},   {0, 80},   {0, 4},     {74, 0},  {99, 53},
                              {125, 0},  {199, 4},  {199, 80},  {199, 131}, {118, 148}, {99, 197}};
const wxPoint POLY_DONUTa[] = {{100, 1}, {154, 1},   {198, 46}, {198, 100}, {198, 154}, {154, 199}, {100, 199},
                               {45, 199}, {1, 154},  {1, 100},  {1, 46},    {45, 1},    {100, 1}};
// The hole runs the opposite way round from the ring's outer edge in POLY_DONUTa, so the middle
// stays empty under both the odd-even and the winding fill rule. Reversing one table alone would
// fill it under the winding rule.
const wxPoint POLY_DONUTb[] = {{49, 100}, {49, 128}, {72, 151}, {100, 151}, {150 - 22, 151}, {150, 128}, {150, 100},
                               {150, 72}, {128, 49}, {100, 49}, {72, 49},   {49, 72},        {49, 100}};

// The path strings drawn for the shapes whose outlines we quote here; the
// others come from the drawings of the shapes folder (ShapeTables.cpp).
const wchar_t* const kArrowStriped =
    L"M 13.156146,0 L 24,12.20906 L 13.156146,24 L 13.156146,17.811847 L 9.9895851,17.811847 L 9.9895851,5.9372818 "
    L"L 13.156146,5.9372818 L 13.156146,0 z";
// The two halves mirror each other about x = 12, the middle of the 24 unit box: 10.143708 +
// 13.856292 = 24. A change to one needs the mirrored change in the other.
const wchar_t* const kBracketPair[] = {
    L"M 10.143708,0.10066055 L 10.128368,2.5263159 L 3.798138,2.5263159 L 3.798138,21.473684 L 10.128368,21.473684 "
    L"L 10.128368,24 L 0,24 L 0,0 L 10.143708,0.10066055 z",
    L"M 13.856292,0.10066055 L 13.871632,2.5263159 L 20.201862,2.5263159 L 20.201862,21.473684 L 13.871632,21.473684 "
    L"L 13.871632,24 L 24,24 L 24,0 L 13.856292,0.10066055 z"};
// Two figures in one string: the outer edge goes down first and the inner one goes right first, so
// their directions differ and the inside stays open under either fill rule.
const wchar_t* const kFrame = L"M 0,0 L 0,24 L 24,24 L 24,0 L 0,0 z M 4.7212784,4.6214515 L 19.278721,4.6214515 L "
                              L"19.278721,19.378549 L 4.7212784,19.378549 L 4.7212784,4.6214515 z";
// The C segments draw straight sides, because their control points lie on the start and the end of
// the segment.
const wchar_t* const kCalloutRectangular =
    L"M 0.0,0 C 0,0 0,18 0,18 L 5.5256588,18 L 0,24 L 12.848821,18 L 24,18 C 24,18 24,0 24,0 L 0,0 z";
const wchar_t* const kSymbolSun[] = {
    L"M 10.568422,3.7941658 L 13.837054,3.7941658 L 12.077021,0.39978556 L 10.568422,3.7941658 z",
    L"M 10.568422,20.205623 L 13.837054,20.205623 L 12.077021,23.600001 L 10.568422,20.205623 z",
    L"M 3.794622,13.634226 L 3.794622,10.365564 L 0.40027328,12.125612 L 3.794622,13.634226 z",
    L"M 20.205927,13.634226 L 20.205927,10.365564 L 23.600275,12.125612 L 20.205927,13.634226 z",
    L"M 7.353638,18.957866 L 5.0423658,16.646574 L 3.8867301,20.291305 L 7.353638,18.957866 z",
    L"M 18.958183,7.3532157 L 16.64691,5.0419221 L 20.291608,3.8862756 L 18.958183,7.3532157 z",
    L"M 5.0423658,7.3532154 L 7.353638,5.0419218 L 3.7089397,3.8862756 L 5.0423658,7.3532154 z",
    L"M 16.64691,18.957866 L 18.958183,16.646574 L 20.113818,20.291305 L 16.64691,18.957866 z"};
const wchar_t* const kFlowchartCard = L"M 24,24 L 24,0 L 7.6433116,0 L 0,8.3389834 L 0,23.949154 L 24,24 z";
// The two long sides cross near the middle, which makes two triangles, tip to tip, out of a single
// figure.
const wchar_t* const kFlowchartCollate = L"M 0,0 L 24,24 L 0.29752073,24 L 23.900826,0 L 0,0 z";
const wchar_t* const kFlowchartManualInput = L"M 0,6.7180872 L 24,0 L 24,24 L 0,24 L 0,6.7180872 z";
const wchar_t* const kFlowchartManualOperation = L"M 0,0 L 24,0 L 18.119945,24 L 6.3699507,24 L 0,0 z";
const wchar_t* const kFlowchartOffPage =
    L"M 23.918503,0 L 0,0 L 0,18.911394 L 12.182804,24 L 24,18.531646 L 23.918503,0 z";

// The text area of each type: left, top, right and bottom as fractions of
// the shape's rectangle. Types with a rule of their own do not read theirs;
// a row of zeros shows no text.
const float kTextAreas[CWebShape::ShapeCount][4] = {
    {0, 0, 1, 1}, {0, 0, 1, 1}, {0.17f, 0.17f, 0.83f, 0.83f}, {0.3f, 0.2f, 1, 0.8f},               // 0-3
    {0.2f, 0.3f, 0.8f, 1}, {0, 0.2f, 0.7f, 0.8f}, {0.2f, 0, 0.8f, 0.7f}, {0.27f, 0.25f, 0.73f, 0.75f}, // 4-7
    {0.17f, 0.17f, 0.83f, 0.83f}, {0.1f, 0.1f, 0.9f, 0.9f}, {0.25f, 0.05f, 0.75f, 0.95f},              // 8-10
    {0.5f, 0.25f, 1, 0.75f}, {0.25f, 0.5f, 0.75f, 1}, {0, 0.25f, 0.5f, 0.75f}, {0.25f, 0, 0.75f, 0.5f}, // 11-14
    {0.2f, 0, 0.8f, 0.9f}, {0.3f, 0.38f, 1, 0.62f}, {0.38f, 0.3f, 0.62f, 1}, {0, 0.38f, 0.7f, 0.62f},  // 15-18
    {0.38f, 0, 0.62f, 0.7f}, {0.2f, 0.2f, 0.8f, 0.8f}, {0.145f, 0.225f, 0.86f, 0.825f}, {0, 0, 0, 0},  // 19-22
    {0, 0, 0, 0}, {0.2f, 0.15f, 1, 0.85f}, {0.15f, 0.2f, 0.85f, 1}, {0, 0.15f, 0.8f, 0.85f},          // 23-26
    {0.15f, 0, 0.85f, 0.8f}, {0.1f, 0.2f, 0.9f, 0.75f}, {0.35f, 0.35f, 0.65f, 0.65f},                  // 27-29
    {0.18f, 0.28f, 0.82f, 0.66f}, {0, 0, 0, 0}, {0.08f, 0.28f, 0.75f, 0.72f}, {0.15f, 0.25f, 0.85f, 0.7f}, // 30-33
    {0.2f, 0.15f, 0.8f, 0.6f}, {0.15f, 0.15f, 0.85f, 0.85f}, {0.3f, 0.2f, 0.95f, 0.8f},                // 34-36
    {0.25f, 0.28f, 0.75f, 0.7f}, {0.3f, 0.28f, 0.95f, 0.72f}, {0, 0.5f, 1, 1},                         // 37-39
    {0.33f, 0.33f, 0.67f, 0.67f}, {0.3f, 0.35f, 0.7f, 0.75f}, {0.3f, 0.3f, 0.7f, 0.7f},                // 40-42
    {0.3f, 0.3f, 0.7f, 0.7f}, {0.3f, 0.3f, 0.7f, 0.7f}, {0.3f, 0.3f, 0.7f, 0.7f}, {0.3f, 0.3f, 0.7f, 0.7f}, // 43-46
    {0.3f, 0.3f, 0.7f, 0.7f}, {0.25f, 0.25f, 0.75f, 0.75f}, {0.15f, 0.11f, 0.85f, 0.54f},              // 47-49
    {0.05f, 0.05f, 0.95f, 0.65f}, {0.2f, 0.2f, 0.8f, 0.65f}, {0.3f, 0.15f, 0.9f, 0.6f},                // 50-52
    {0.2f, 0.2f, 0.8f, 0.7f}, {0.15f, 0.1f, 0.85f, 0.6f}, {0.08f, 0.08f, 0.92f, 0.7f}, {0, 0, 1, 1},   // 53-56
    {0, 0, 1, 1}, {0, 0.5f, 1, 1}, {0.2f, 0.5f, 0.8f, 1}, {0.15f, 0.35f, 0.5f, 0.65f},                 // 57-60
    {0.25f, 0.2f, 0.75f, 0.6f}, {0, 0, 0, 0}, {0, 0.25f, 0.75f, 0.75f}, {0.25f, 0.35f, 0.75f, 0.65f},  // 61-64
    {0.42f, 0.42f, 0.58f, 0.58f}, {0.2f, 0.25f, 0.75f, 0.75f}, {0, 0, 0.8f, 1}, {0.25f, 0, 0.8f, 1},   // 65-68
    {0.35f, 0.35f, 0.65f, 0.65f}, {0.4f, 0.4f, 0.6f, 0.6f}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  // 69-73
    {0.3f, 0.3f, 0.7f, 0.7f}, {0.35f, 0.35f, 0.65f, 0.65f}, {0.3f, 0.3f, 0.7f, 0.7f},                  // 74-76
    {0.35f, 0.35f, 0.65f, 0.65f}, {0.3f, 0.3f, 0.7f, 0.7f}, {0.35f, 0.35f, 0.65f, 0.65f},              // 77-79
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  // 80-86
    {0, 0, 1, 0.3f}, {0.2f, 0.2f, 0.8f, 0.8f}, {0, 0.35f, 1, 0.65f}, {0.3f, 0.3f, 0.7f, 0.7f},         // 87-90
    {0.3f, 0.3f, 0.7f, 0.7f}, {0, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0.58f},              // 91-95
    {0.42f, 0, 1, 1}, {0.29f, 0, 0.71f, 1}, {0.29f, 0.29f, 0.71f, 0.71f}, {0, 0, 0.58f, 1},            // 96-99
    {0, 0.42f, 1, 1}, {0, 0.29f, 1, 0.71f}, {0, 0.42f, 0.58f, 1}, {0, 0, 0, 0}, {0, 0, 0, 0},          // 100-104
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},  // 105-111
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0.05f, 0.05f, 0.95f, 0.95f},              // 112-116
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0.66f}, {0.2f, 0.2f, 0.8f, 0.65f},             // 117-121
    {0, 0, 1, 0.73f}, {0.15f, 0.1f, 0.85f, 0.65f}, {0.2f, 0.35f, 0.85f, 0.8f}, {0, 0, 0, 0},           // 122-125
    {0, 0, 0, 0}, {0.2f, 0.15f, 0.8f, 0.6f}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},                 // 126-130
    {0.3f, 0.3f, 0.7f, 0.7f}, {0, 0, 1, 1}, {0, 0.35f, 1, 1}, {0, 0, 0, 0},                            // 131-134
    {0.17f, 0.17f, 0.83f, 0.83f}, {0.25f, 0, 0.75f, 1}, {0.27f, 0.25f, 0.73f, 0.75f}, {0, 0, 0.8f, 1}, // 135-138
    {0.2f, 0, 0.8f, 1}, {0.15f, 0, 0.75f, 1}, {0, 0, 1, 0.78f}, {0.25f, 0.5f, 0.75f, 1},               // 139-142
    {0.2f, 0.2f, 1, 1}, {0, 0.3f, 1, 0.9f}, {0, 0.3f, 1, 1}, {0.25f, 0, 0.75f, 1},                     // 143-146
    {0.25f, 0, 0.75f, 0.5f}, {0, 0.17f, 0.83f, 0.87f}, {0, 0, 1, 0.78f}, {0.17f, 0.17f, 0.83f, 0.83f}, // 147-150
    {0.125f, 0, 0.875f, 1}, {0.2f, 0, 0.8f, 1}, {0, 0, 1, 1}, {0, 0.2f, 1, 0.8f},                      // 151-154
    {0.17f, 0.17f, 0.83f, 0.83f}, {0.27f, 0.25f, 0.73f, 0.75f}, {0.2f, 0, 0.85f, 1},                   // 155-157
    {0.17f, 0.17f, 0.83f, 0.83f}, {0.2f, 0, 0.8f, 1},                                                  // 158-159
};

// A coordinate field of a path string, read without regard to the locale.
double ReadCoordinate(const wxString& field)
{
    double value = 0;
    // ToCDouble expects the whole field to be a number and a point as decimal sign. An empty field
    // also takes this branch and comes out as 0, so a missing half of a pair is not reported as an
    // error.
    if (field.empty() || !field.ToCDouble(&value))
    {
        // A field with trailing characters keeps the number it starts with.
        const std::string text = field.ToStdString();
        char* end = nullptr;
        // Both start and end point into text, which therefore has to stay alive and unchanged
        // until they have been compared. If strtod reads nothing it leaves end at start, which
        // tells "no number" from a real 0.
        const char* start = text.c_str();
        value = std::strtod(start, &end); // the C locale is the program's numeric locale
        if (end == start)
            value = 0;
    }
    // Going through float rounds both kinds of result to single precision, so the path gets
    // coordinates of about seven significant digits.
    return static_cast<float>(value);
}

// Searches the table from the front, so the first entry wins if a type occurs twice. The pointer
// refers to the table itself and must not be freed; it is null for a type without an entry.
const SPathStrings* FindAuthoredPaths(int type)
{
    for (int i = 0; i < kAuthoredPathCount; ++i)
    {
        if (kAuthoredPaths[i].type == type)
            return &kAuthoredPaths[i];
    }
    return nullptr;
}
} // namespace

// The type has to be stored first, because InitializeGdiPlusPath reads it from the member. The
// value is not checked here: one outside 0 to ShapeCount - 1 is kept and gives an empty outline.
// Emptying the shadow rectangle keeps the one belonging to the former outline from being used with
// the new one.
void CWebShape::SetType(int type)
{
    m_nShapeType = type;
    InitializeGdiPlusPath();
    m_rectShadow = wxRect(0, 0, 0, 0);
}

// Appends one closed figure to the outline and leaves earlier figures in place, so a shape can be
// built from several calls. A null table or a count below 1 adds nothing.
void CWebShape::AddPoints(const wxPoint* points, int count, bool bezier)
{
    if (!points || count <= 0)
        return;
    if (!bezier)
    {
        m_Outline.Move(points[0].x, points[0].y);
        for (int i = 1; i < count; ++i)
            m_Outline.Line(points[i].x, points[i].y);
        m_Outline.CloseFigure();
        return;
    }
    // Fewer than three points cannot hold a curve and are dropped before Move starts a figure.
    if (count < 3)
        return;
    m_Outline.Move(points[0].x, points[0].y);
    // Each round uses two control points and an end point, and the curve starts where the last one
    // ended. With 13 points i is 1, 4, 7 and 10, which gives four curves. The limit of count - 2
    // keeps i + 2 inside the table, so with 12 points the last two are left out.
    for (int i = 1; i < count - 2; i += 3)
        m_Outline.Curve(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x, points[i + 2].y);
    m_Outline.CloseFigure();
}

// Turns a copy, since the tables are constant and shared between types. The centre (100, 100) is
// the middle of a 200 unit box, so only tables drawn in that box stay inside it. A turn of 90
// takes the tip of POLY_ARROW from (0, 100) at the left to (100, 0) at the top.
void CWebShape::AddTurnedPoints(const wxPoint* points, int count, int turn)
{
    std::vector<wxPoint> copy(points, points + count);
    if (turn != 0)
    {
        for (wxPoint& point : copy)
            Rotate(point, wxPoint(100, 100), turn);
    }
    AddPoints(copy.data(), count, false);
}

// Adds the path to the outline without clearing it, so shapes made of several strings call this
// once for each. Commands are absolute, parted by spaces, and x and y are joined by a comma. "M
// 0,0 L 24,0 z" splits into five tokens: Move at index 0, Line at 2, CloseFigure at 4.
void CWebShape::CreateFromSVG(const wxString& path)
{
    wxString text = path;
    wxArrayString tokens;
    Split(text, " ", tokens);
    const size_t count = tokens.GetCount();
    // Reads the pair at index; false when the string ends before it.
    auto pair = [&](size_t index, double& x, double& y) {
        // The bound is checked before the token is touched, so a string that breaks off after a
        // command ends the loop instead of reading past the array.
        if (index >= count)
            return false;
        x = ReadCoordinate(SplitText(tokens[index], 0, L','));
        y = ReadCoordinate(SplitText(tokens[index], 1, L','));
        return true;
    };
    size_t i = 0;
    while (i < count)
    {
        const wxString& token = tokens[i];
        double x = 0, y = 0;
        // Each pair needs a letter of its own. A second pair directly after an L would reach the
        // last branch as an unknown token and close the figure.
        if (token == "M" || token == "L")
        {
            if (!pair(i + 1, x, y))
                break;
            if (token == "M")
                m_Outline.Move(x, y);
            else
                m_Outline.Line(x, y);
            i += 2;
        }
        else if (token == "C")
        {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            // The three pairs are read before anything is drawn, so a cut-off curve leaves no
            // partial segment. Figures and segments added earlier stay.
            if (!pair(i + 1, x1, y1) || !pair(i + 2, x2, y2) || !pair(i + 3, x, y))
                break;
            m_Outline.Curve(x1, y1, x2, y2, x, y);
            i += 4;
        }
        else
        {
            // Reached by z and by anything that is not M, L or C. The step to the next token is
            // what keeps the loop moving on such input.
            m_Outline.CloseFigure();
            ++i;
        }
    }
    // Set after the loop on purpose of scale: path strings are drawn in a 24 by 24 box, and this
    // replaces the default of 100 or 200 even when the string was empty or broke off early.
    m_nDesignWidth = 24;
    m_nDesignHeight = 24;
}

// Rebuilds the outline from the current type, corner, star and rectangle members, so it has to run
// again after one of them changes. Types with a case return from the switch; the rest fall through
// to the authored path strings, and a type found in neither place keeps an empty outline.
void CWebShape::InitializeGdiPlusPath()
{
    m_Outline.Clear();
    const int type = m_nShapeType;
    // The default box is set before the range check, so the design size is not zero even for an
    // invalid type. Cases that do not call box rely on it: type 57 gets 100, type 58 gets 200.
    m_nDesignWidth = m_nDesignHeight = type >= 58 ? 200 : 100;
    if (type < 0 || type >= ShapeCount)
        return;

    auto box = [this](int width, int height) {
        m_nDesignWidth = width;
        m_nDesignHeight = height;
    };
    auto lines = [this](const wxPoint* points, int count) { AddPoints(points, count, false); };
    auto curves = [this](const wxPoint* points, int count) { AddPoints(points, count, true); };
// Expands to two arguments, the table and its number of points. It works only on real arrays whose
// size is known here; on a pointer, sizeof would give a wrong count.
#define TABLE(name) name, static_cast<int>(sizeof(name) / sizeof(name[0]))

    switch (type)
    {
    case 0:
    case 153:
        m_Outline.AddRectangle(0, 0, 100, 100);
        // Type 0 would get this size by default, but type 153 lies above 57 and would otherwise be
        // measured against 200, which would draw it at half size.
        box(100, 100);
        return;
    case 2:
    case 135:
        m_Outline.AddEllipse(0, 0, 100, 100);
        box(100, 100);
        return;
    case 1:
    case 132:
    {
        const int w = m_rectOutline.width, h = m_rectOutline.height;
        // These types are built from the rectangle's own size instead of a design box. The radius
        // is held to two thirds of the shorter side: for 90 by 30 and a radius of 40 it becomes
        // min(40, min(60, 20)) = 20.
        const int r = std::min(m_nCornerRadius, std::min((2 * w) / 3, (2 * h) / 3));
        m_Outline.AddRoundedRectangle(0, 0, w, h, r);
        return;
    }
    case 57:
    {
        const int w = m_rectOutline.width, h = m_rectOutline.height;
        // Half of the shorter side is the limit, so two rounded corners on one side can meet but
        // not overlap. For 100 by 60 and a radius of 40 the result is min(40, min(50, 30)) = 30.
        const int r = std::min(m_nCornerRadius, std::min(w / 2, h / 2));
        // One bit for each corner, clockwise from the top left: 1, 2, 4, 8. A value of 5 rounds
        // the top left and the bottom right corner.
        const bool tl = m_nRoundedCorners & 1, tr = m_nRoundedCorners & 2, br = m_nRoundedCorners & 4,
                   bl = m_nRoundedCorners & 8;
        const double d = M_PI / 180;
        // The outline runs clockwise. Each side stops r short of a rounded corner and the arc
        // bridges the gap; at a square corner the offset is 0 and the lines meet in the corner
        // itself.
        m_Outline.Move(tl ? r : 0, 0);
        m_Outline.Line(w - (tr ? r : 0), 0);
        if (tr)
            m_Outline.AddArc(w - r, r, r, 270 * d, 360 * d, true);
        m_Outline.Line(w, h - (br ? r : 0));
        if (br)
            m_Outline.AddArc(w - r, h - r, r, 0, 90 * d, true);
        m_Outline.Line(bl ? r : 0, h);
        if (bl)
            m_Outline.AddArc(r, h - r, r, 90 * d, 180 * d, true);
        m_Outline.Line(0, tl ? r : 0);
        if (tl)
            m_Outline.AddArc(r, r, r, 180 * d, 270 * d, true);
        m_Outline.CloseFigure();
        return;
    }
    case 3:
    case 4:
    case 5:
    case 6:
    {
        const double d = M_PI / 180;
        m_Outline.CloseFigure();
        if (type == 3)
        {
            // With y growing downward, 90 degrees is the bottom of the circle. The arc goes from
            // there over the left side to the top, giving the left half in x = 0 to 100, hence a
            // box of half the circle's width.
            m_Outline.AddArc(100, 100, 100, 90 * d, 270 * d, true);
            m_Outline.CloseFigure();
            m_Outline.Move(100, 0);
            m_Outline.Line(100, 200);
            box(100, 200);
        }
        else if (type == 4)
        {
            // Runs counterclockwise from the right over the top to the left, so only y = 0 to 100
            // is covered.
            m_Outline.AddArc(100, 100, 100, 0, -180 * d, false);
            m_Outline.CloseFigure();
            m_Outline.Move(0, 100);
            m_Outline.Line(200, 100);
            box(200, 100);
        }
        else if (type == 5)
        {
            // The centre lies on the left edge of the box, so the right half of the circle starts
            // at x = 0 and needs no shift.
            m_Outline.AddArc(0, 100, 100, 90 * d, -90 * d, false);
            m_Outline.CloseFigure();
            m_Outline.Move(0, 0);
            m_Outline.Line(0, 200);
            box(100, 200);
        }
        else
        {
            // The centre lies on the top edge, and the arc passes through the bottom of the
            // circle.
            m_Outline.AddArc(100, 0, 100, 0, 180 * d, true);
            m_Outline.CloseFigure();
            m_Outline.Move(0, 0);
            m_Outline.Line(200, 0);
            box(200, 100);
        }
        m_Outline.CloseFigure();
        return;
    }
    case 7:
    case 137:
        lines(TABLE(POLY_DIAMOND));
        box(200, 200);
        return;
    case 8:
        lines(TABLE(POLY_HEXAGON));
        box(200, 200);
        return;
    case 9:
        lines(TABLE(POLY_OCTAGON));
        return;
    case 10:
        lines(TABLE(POLY_PARALLELOGRAM));
        return;
    case 11:
    case 12:
    case 13:
    case 14:
    case 142:
    case 147:
    {
        // Types 12 and 142 keep the tip at the top. A turn of -90 puts it at the left, 90 at the
        // right and 180 at the bottom; the rows of kTextAreas for these types follow the same
        // directions and have to change with them.
        const int turn = type == 11 ? -90 : type == 13 ? 90 : (type == 14 || type == 147) ? 180 : 0;
        AddTurnedPoints(TABLE(POLY_TRIANGLE), turn);
        box(200, 200);
        return;
    }
    case 15:
        lines(TABLE(POLY_TRAPEZOID));
        return;
    case 16:
    case 17:
    case 18:
    case 19:
    case 24:
    case 25:
    case 26:
    case 27:
    {
        const int turns[4] = {0, 90, 180, -90};
        // Both groups of four list their directions in the same order: left, up, right, down. Type
        // 25 gives 25 - 24 = 1 and so a turn of 90, the same as type 17.
        const int which = type >= 24 ? type - 24 : type - 16;
        if (type >= 24)
            AddTurnedPoints(TABLE(POLY_FATARROW), turns[which]);
        else
            AddTurnedPoints(TABLE(POLY_ARROW), turns[which]);
        box(200, 200);
        return;
    }
    case 20: curves(TABLE(POLY_BLOB)); box(266, 266); return;
    case 21: curves(TABLE(POLY_CLOUD)); box(266, 266); return;
    case 22: lines(TABLE(POLY_SNOW)); box(200, 200); return;
    case 23:
        curves(TABLE(POLY_DONUTa));
        curves(TABLE(POLY_DONUTb));
        box(200, 200);
        return;
    case 28: curves(TABLE(POLY_FLAG)); box(266, 266); return;
    case 29: curves(TABLE(POLY_FLOWER)); box(266, 266); return;
    case 30: curves(TABLE(POLY_HEART)); box(200, 200); return;
    case 31: lines(TABLE(POLY_FLASH)); box(200, 200); return;
    case 32: curves(TABLE(POLY_SIGN1)); box(266, 266); return;
    case 33: curves(TABLE(POLY_SIGN2)); box(266, 266); return;
    case 34: curves(TABLE(POLY_SIGN3)); box(267, 267); return;
    case 35: curves(TABLE(POLY_SIGN4)); box(267, 267); return;
    case 36: curves(TABLE(POLY_SIGN5)); box(266, 266); return;
    case 37: curves(TABLE(POLY_SIGN6)); box(266, 266); return;
    case 38: curves(TABLE(POLY_SIGN7)); box(266, 266); return;
    case 39: lines(TABLE(POLY_SIGN8)); box(200, 200); return;
    // No box is set here because the default of 100 already fits this table; the same holds for
    // POLY_STAR5.
    case 40: lines(TABLE(POLY_STAR4)); return;
    case 41: lines(TABLE(POLY_STAR5)); return;
    case 42: lines(TABLE(POLY_STAR6)); box(176, 200); return;
    case 43: lines(TABLE(POLY_STAR7)); box(196, 191); return;
    case 44: lines(TABLE(POLY_STAR8)); box(200, 200); return;
    case 45: lines(TABLE(POLY_STAR9)); box(198, 196); return;
    case 46: lines(TABLE(POLY_STAR10)); box(192, 200); return;
    case 47: lines(TABLE(POLY_BURST1)); return;
    case 48: lines(TABLE(POLY_BURST2)); return;
    case 49:
        curves(TABLE(POLY_BUBBLE1a));
        curves(TABLE(POLY_BUBBLE1b));
        curves(TABLE(POLY_BUBBLE1c));
        box(266, 266);
        return;
    case 50: curves(TABLE(POLY_BUBBLE2)); return;
    case 51: curves(TABLE(POLY_BUBBLE3)); return;
    case 52:
        curves(TABLE(POLY_BUBBLE4a));
        curves(TABLE(POLY_BUBBLE4b));
        curves(TABLE(POLY_BUBBLE4c));
        curves(TABLE(POLY_BUBBLE4d));
        return;
    case 53: curves(TABLE(POLY_BUBBLE5)); box(266, 266); return;
    case 54: curves(TABLE(POLY_BUBBLE6)); return;
    case 55: curves(TABLE(POLY_BUBBLE7)); box(266, 266); return;
    case 56:
    {
        // The limits are written back to the members, so later readers such as GetRTFTextRect see
        // the corrected values. Points end up in 3 to 100 and the radius in 1 to 100.
        if (m_nStarPoints <= 2)
            m_nStarPoints = 3;
        if (m_nStarPoints >= 101)
            m_nStarPoints = 100;
        if (m_nStarRadius <= 0)
            m_nStarRadius = 1;
        if (m_nStarRadius >= 101)
            m_nStarRadius = 100;
        box(200, 200);
        const int n = m_nStarPoints;
        const double outer = m_nDesignWidth * 0.5, inner = m_nStarRadius;
        const double step = 3.14 / n;
        // Room for the largest star: 100 points need 100 tips and 100 inner corners. Raising the
        // limit above means enlarging this array too.
        wxPoint points[200];
        double theta = 0;
        for (int k = 0; k < n; ++k)
        {
            // The first tip points to the right, at (200, 100). The cast cuts toward zero before
            // the centre is added, so offsets to both sides shrink alike. With 5 points and a
            // radius of 40 the first inner corner is cos(0.628) * 40 = 32.36 and sin(0.628) * 40 =
            // 23.5, which gives (132, 123).
            points[2 * k] = wxPoint(static_cast<int>(std::cos(theta) * outer) + 100,
                                    static_cast<int>(std::sin(theta) * outer) + 100);
            theta += step;
            points[2 * k + 1] = wxPoint(static_cast<int>(std::cos(theta) * inner) + 100,
                                        static_cast<int>(std::sin(theta) * inner) + 100);
            theta += step;
        }
        lines(points, 2 * n);
        return;
    }
    // From this type on the default box is 200, so the tables drawn in 200 units need no box call.
    case 58: lines(TABLE(POLY_CROWN1)); return;
    case 59: lines(TABLE(POLY_CROWN2)); return;
    case 60: lines(TABLE(POLY_DART)); return;
    case 61: lines(TABLE(POLY_KYTE)); return;
    case 62: lines(TABLE(POLY_LIGHTNING)); return;
    case 63: lines(TABLE(POLY_ARROW2009)); return;
    case 64: lines(TABLE(POLY_ARROWRIGHTLEFT)); return;
    case 65: lines(TABLE(POLY_ARROWQUAD)); return;
    case 66: lines(TABLE(POLY_ARROWNOTCHED)); return;
    case 67: lines(TABLE(POLY_ARROWPENTAGON)); return;
    case 68: lines(TABLE(POLY_ARROWCHEVRON)); return;
    case 69: lines(TABLE(POLY_CROSS1)); return;
    case 70: lines(TABLE(POLY_CROSS2)); return;
    case 71: lines(TABLE(POLY_CROSS3)); return;
    case 72: lines(TABLE(POLY_CROSS4)); return;
    case 73: lines(TABLE(POLY_CROSS5)); return;
    case 74: lines(TABLE(POLY_BLOCKCROSS1)); return;
    case 75: lines(TABLE(POLY_BLOCKCROSS2)); return;
    case 76: lines(TABLE(POLY_BLOCKCROSS3)); return;
    case 77: lines(TABLE(POLY_BLOCKCROSS4)); return;
    case 78: lines(TABLE(POLY_BLOCKCROSS5)); return;
    case 79: lines(TABLE(POLY_BLOCKCROSS6)); return;
    case 80: lines(TABLE(POLY_BLOCK1)); return;
    case 81: lines(TABLE(POLY_BLOCK2)); return;
    case 82: lines(TABLE(POLY_BLOCK3)); return;
    case 83: lines(TABLE(POLY_BLOCK4)); return;
    case 84: lines(TABLE(POLY_BLOCK5)); return;
    case 85: lines(TABLE(POLY_BLOCK6)); return;
    case 86: lines(TABLE(POLY_BLOCK7)); return;
    case 87: lines(TABLE(POLY_BLOCK8)); return;
    case 88: lines(TABLE(POLY_BLOCK9)); return;
    case 89: lines(TABLE(POLY_BLOCK10)); return;
    case 90: lines(TABLE(POLY_EXPLOSION1)); return;
    case 91: lines(TABLE(POLY_EXPLOSION2)); return;
    case 92:
    {
        if (m_nStarPoints <= 2)
            m_nStarPoints = 3;
        if (m_nStarPoints >= 101)
            m_nStarPoints = 100;
        if (m_nStarRadius <= 0)
            m_nStarRadius = 1;
        if (m_nStarRadius >= 101)
            m_nStarRadius = 100;
        const int n = m_nStarPoints;
        const float r = static_cast<float>(m_nStarRadius);
        const float pi = 3.1415927f;
        std::vector<wxPoint> points(2 * n);
        for (int k = 0; k < n; ++k)
        {
            const float a = (2 * k * pi) / n;
            // The centre is added inside the cast, unlike in type 56, so fractions are cut toward
            // the left and top: an offset of -32.36 gives 67, not 68.
            points[2 * k] = wxPoint(static_cast<int>(static_cast<float>(std::cos(static_cast<double>(a))) * r + 100),
                                    static_cast<int>(static_cast<float>(std::sin(static_cast<double>(a))) * r + 100));
            const float b = a + pi / n;
            // Tips alternate between the full radius of 100 and a point halfway between the inner
            // radius and 100. With an inner radius of 40 the short tips reach 60 * 0.5 + 40 = 70.
            // With an odd number of points the last tip and the first are both long.
            const float rk = k % 2 == 0 ? 100.0f : (100.0f - r) * 0.5f + r;
            points[2 * k + 1] =
                wxPoint(static_cast<int>(static_cast<float>(std::cos(static_cast<double>(b))) * rk + 100),
                        static_cast<int>(static_cast<float>(std::sin(static_cast<double>(b))) * rk + 100));
        }
        lines(points.data(), 2 * n);
        return;
    }
    case 106:
        CreateFromSVG(kArrowStriped);
        // The two stripes behind the arrow are given in the 24 unit box that CreateFromSVG has
        // just set, and share the height of its shaft within a fraction of a unit.
        m_Outline.AddRectangle(3.6806173, 6.0253916, 4.2966223, 11.831794);
        m_Outline.AddRectangle(0, 6.0253916, 1.8192062, 11.831794);
        return;
    case 110:
        CreateFromSVG(kBracketPair[0]);
        CreateFromSVG(kBracketPair[1]);
        return;
    case 113: CreateFromSVG(kFrame); return;
    case 122: CreateFromSVG(kCalloutRectangular); return;
    case 131:
        for (const wchar_t* triangle : kSymbolSun)
            CreateFromSVG(triangle);
        // The disc is centred on (12, 12), the middle of the 24 unit box, inside the ring of rays
        // added by the loop.
        m_Outline.AddEllipse(5, 5, 14, 14);
        return;
    case 133: CreateFromSVG(kFlowchartCard); return;
    case 134: CreateFromSVG(kFlowchartCollate); return;
    case 136: lines(TABLE(POLY_FLOWCHART_DATA)); return;
    case 143:
        m_Outline.AddRectangle(0, 0, 200, 200);
        // The inner lines lie at 40 of 200 units, which is the 0.2 where the text area of this
        // type begins at the left and the top. Moving a line calls for the same change in
        // kTextAreas.
        m_Outline.Move(40, 0);
        m_Outline.Line(40, 200);
        m_Outline.CloseFigure();
        m_Outline.Move(0, 40);
        m_Outline.Line(200, 40);
        m_Outline.CloseFigure();
        return;
    case 145: CreateFromSVG(kFlowchartManualInput); return;
    case 146: CreateFromSVG(kFlowchartManualOperation); return;
    case 149: CreateFromSVG(kFlowchartOffPage); return;
    case 150:
    case 158:
        m_Outline.AddEllipse(0, 0, 200, 200);
        m_Outline.Move(100, 0);
        m_Outline.Line(100, 200);
        m_Outline.CloseFigure();
        m_Outline.Move(0, 100);
        m_Outline.Line(200, 100);
        m_Outline.CloseFigure();
        // Turns the whole outline about its centre. The circle looks the same afterwards, so the
        // visible effect is a diagonal cross instead of an upright one.
        if (type == 158)
            m_Outline.Rotate(100, 100, DegToRad(45));
        return;
    case 151:
        m_Outline.AddRectangle(0, 0, 200, 200);
        // The bars at 25 and 175 of 200 units match the 0.125 and 0.875 in this type's row of
        // kTextAreas, which keeps the text between them.
        m_Outline.Move(25, 0);
        m_Outline.Line(25, 200);
        m_Outline.CloseFigure();
        m_Outline.Move(175, 0);
        m_Outline.Line(175, 200);
        m_Outline.CloseFigure();
        return;
    case 152: lines(TABLE(POLY_FLOWCHART_PREPARATION)); return;
    case 156:
        lines(TABLE(POLY_DIAMOND));
        // The sorting line stays an open figure.
        m_Outline.Move(0, 100);
        m_Outline.Line(200, 100);
        return;
    default:
        break;
    }
#undef TABLE
    if (const SPathStrings* authored = FindAuthoredPaths(type))
    {
        for (const wchar_t* string : authored->strings)
        {
            // Entries may use fewer strings than the array holds; the unused places are null and
            // are passed over.
            if (string)
                CreateFromSVG(string);
        }
    }
}

// Leaves the outline as it is and only marks the shape for drawing again. The marks are set even
// when the normalized angle equals the old one.
void CWebShape::SetAngle(int angle)
{
    m_bRenderDirty = true;
    m_nAngle = NormalizeAngle(angle);
    m_bAssetsModified = true;
}

// Handles are numbered clockwise from the top left corner, with odd numbers at the corners and
// even ones at the middle of the sides. Those on the right and bottom edges sit 2 pixels inside:
// for a rectangle at (10, 20) of 100 by 50, handle 5 is (108, 68). Other numbers give (0, 0),
// which can also be a real position.
wxPoint CWebShape::GetHandle(int handle)
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    switch (handle)
    {
    case 1: return wxPoint(x, y);
    case 2: return wxPoint(x + w / 2, y);
    case 3: return wxPoint(x + w - 2, y);
    case 4: return wxPoint(x + w - 2, y + h / 2);
    case 5: return wxPoint(x + w - 2, y + h - 2);
    case 6: return wxPoint(x + w / 2, y + h - 2);
    case 7: return wxPoint(x, y + h - 2);
    case 8: return wxPoint(x, y + h / 2);
    default: return wxPoint(0, 0);
    }
}

// The room follows the blur alone: a blur of 10 gives 15, and without a shadow the result is 0.
int CWebShape::GetExtraSpace()
{
    return m_bShadow ? Round(m_nShapeShadowBlur * 1.5) : 0;
}

// Finds the text area in three steps: shrink a copy of the rectangle by one pixel, choose
// fractions by type, then turn them into pixels and take off the padding. The caller's rectangle
// is not changed.
wxRect CWebShape::GetRTFTextRect(wxRect& rect)
{
    const int type = m_nShapeType;
    if (type == 22 || type == 23 || type == 31)
        return wxRect(0, 0, 0, 0);
    wxRect r = rect;
    DeflateRect(r, 1, 1, 1, 1);
    const int W = r.width, H = r.height;
    float L = 0, T = 0, R = 0, B = 0;
    static const int kNoText[] = {22, 23, 31, 93, 94, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                                  115, 117, 118, 119, 125, 126, 128, 129, 130, 134};
    // Guards the table lookup below, so a type outside the range is never used as an index. For
    // the types marked here the fractions stay 0.
    bool none = type < 0 || type >= ShapeCount;
    for (int t : kNoText)
        none = none || t == type;
    if (IsBuiltInPixels(type))
    {
        // The inset is a quarter of the corner radius on each side, as a fraction of the size. A
        // radius of 20 and a width of 100 give 5 / 100, so L is 0.05 and R is 0.95. The checks for
        // 0 avoid a division by an empty side.
        const float q = m_nCornerRadius * 0.25f;
        L = W != 0 ? q / W : 0;
        T = H != 0 ? 2 * (q / (2 * H)) : 0;
        R = 1 - L;
        B = 1 - T;
    }
    else if (type == 56 || type == 92)
    {
        // Keeps the text within the star's inner circle. For a width of 280 and a radius of 50 the
        // circle is 140 wide and sw is 100, close to the 99 of the largest square that fits in it.
        // The star radius must already be limited, which happens when the outline is built.
        const double sw = W * m_nStarRadius / 140.0, sh = H * m_nStarRadius / 140.0;
        r.x += W / 2 - static_cast<int>(sw * 0.5);
        r.y += H / 2 - static_cast<int>(0.5 * sh);
        r.width = static_cast<int>(sw);
        r.height = static_cast<int>(sh);
        const int k = m_nShapeBorderWidth;
        r.x += k;
        r.y += k;
        r.width -= 2 * k;
        r.height -= k;
        // The rectangle itself has been narrowed to the text area, so the fractions take all of
        // it.
        L = 0;
        T = 0;
        R = 1;
        B = 1;
    }
    else if (!none)
    {
        L = kTextAreas[type][0];
        T = kTextAreas[type][1];
        R = kTextAreas[type][2];
        B = kTextAreas[type][3];
    }
    // Read only now, because the star branch changes the size of r; W and H still hold the earlier
    // one.
    const int w = r.width, h = r.height;
    // Fractions are cut to whole steps of 1/65536 and the pixels are cut again. For a width of
    // 100, 0.2 becomes 13107 steps and 19 pixels, and 0.8 becomes 52428 steps and 79 pixels. Exact
    // values such as 0.5 lose nothing.
    const double l = static_cast<int>(L * 65536), t = static_cast<int>(T * 65536), rr = static_cast<int>(R * 65536),
                 bb = static_cast<int>(B * 65536);
    const int left = r.x + static_cast<int>(l / 65536 * w), right = r.x + static_cast<int>(rr / 65536 * w);
    const int top = r.y + static_cast<int>(t / 65536 * h), bottom = r.y + static_cast<int>(bb / 65536 * h);
    // The right and bottom pixels are included, hence the + 1: edges at 19 and 79 give a width of
    // 61. Where the fractions are all 0 the area is a single pixel before the padding is taken
    // off.
    wxRect area(left, top, right - left + 1, bottom - top + 1);
    DeflateRect(area, GetPaddingLeft(), GetPaddingTop(), GetPaddingRight(), GetPaddingBottom());
    return area;
}
