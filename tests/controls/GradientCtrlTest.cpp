// The gradient stop editor: adding, moving, copying off the ends, pulling
// off and putting back stops, recolouring; and the preview boxes.
#include "common/TestHelpers.h"
#include "DestroyWindow.h"

#include "controls/GradientCtrl.h"
#include "controls/GradientStopEditor.h"
#include "controls/PreviewBox.h"
#include "controls/PreviewGradientBox.h"
#include "core/ModalDialog.h"

#include <wx/colordlg.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Stops = std::vector<CGradientStopEditor::Stop>;

// "colour@position" for every stop, colours as single letters where known.
std::string Describe(const Stops& stops)
{
    // Positions are rounded to two decimals, so the expected strings need not match exact pixel
    // fractions: 119 / 198 = 0.601 reads 0.60. A colour outside the four known ones becomes "?".
    std::string out;
    for (const auto& stop : stops)
    {
        const wxColour& c = stop.colour;
        std::string name = c == *wxBLACK ? "k" : c == *wxWHITE ? "w" : c == *wxRED ? "r" : c == *wxBLUE ? "b" : "?";
        char position[32];
        snprintf(position, sizeof position, "%.2f", stop.position);
        out += (out.empty() ? "" : " ") + name + "@" + position;
    }
    return out;
}

// Sets up an editor without any window. Points passed to it are pixels within this size, so a test
// with another width needs other coordinates.
CGradientStopEditor Editor(const Stops& stops, int width = 210, int height = 40)
{
    CGradientStopEditor editor;
    editor.SetStops(stops);
    editor.SetSize(width, height);
    return editor;
}

const Stops kBlackWhite = {{*wxBLACK, 0.0}, {*wxWHITE, 1.0}};
const Stops kThree = {{*wxBLACK, 0.0}, {*wxRED, 0.5}, {*wxWHITE, 1.0}};

// Thumb centre of a position for width 210: 6 + position * 198.
int X(double position)
{
    // The margin of 6 on both sides leaves 210 - 12 = 198 pixels of travel. The cast cuts off the
    // fraction: X(0.4) is 6 + 79 = 85 and X(0.8) is 6 + 158 = 164.
    return 6 + int(position * 198);
}
} // namespace

TEST(GradientStopEditor, PressesAndDragsChangeTheStopsAsTheUserExpects)
{
    struct Case
    {
        const char* what;
        Stops start;
        std::vector<std::pair<char, wxPoint>> steps;  // 'd' down, 'm' move, 'u' up
        std::string stops;
        // Index of the stop expected to be selected after the last step, or -1 for none.
        int selected;
    };
    // Sixteen is the most stops the editor takes. They alternate black and white in steps of 1/15
    // from 0 to 1, so an added or lost stop shows in the string.
    Stops sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen.push_back({i % 2 ? *wxWHITE : *wxBLACK, i / 15.0});
    // A y of 25 is on the thumbs, 10 on the bar above them and 45 below the control, which is 40
    // high. Moving 20 pixels from X(0.5) gives (125 - 6) / 198 = 0.60. In the swap case red goes
    // from 85 to 115, which is 0.55, passes blue at 0.50 and is then selected as index 2 instead
    // of 1. Dragging an end stop leaves a copy so that 0 and 1 stay occupied; with 16 stops there
    // is no room for the copy, so the thumb returns.
    const std::vector<Case> cases = {
        {"a press between thumbs adds a stop in its right neighbour's colour", kBlackWhite,
         {{'d', {105, 25}}, {'u', {105, 25}}}, "k@0.00 w@0.50 w@1.00", 1},
        {"a press on the bar adds nothing and selects nothing", kBlackWhite, {{'d', {105, 10}}},
         "k@0.00 w@1.00", -1},
        {"with 16 stops a press adds nothing", sixteen, {{'d', {104, 25}}}, Describe(sixteen), -1},
        {"dragging an inner stop moves it", kThree, {{'d', {X(0.5), 25}}, {'m', {X(0.5) + 20, 25}}},
         "k@0.00 r@0.60 w@1.00", 1},
        {"dragging past a neighbour swaps them", {{*wxBLACK, 0}, {*wxRED, 0.4}, {*wxBLUE, 0.5}, {*wxWHITE, 1}},
         {{'d', {X(0.4), 25}}, {'m', {X(0.4) + 30, 25}}}, "k@0.00 b@0.50 r@0.55 w@1.00", 2},
        {"dragging the first thumb leaves a copy at 0", kBlackWhite, {{'d', {X(0), 25}}, {'m', {X(0) + 40, 25}}},
         "k@0.00 k@0.20 w@1.00", 1},
        {"dragging the last thumb leaves a copy at 1", kBlackWhite, {{'d', {X(1), 25}}, {'m', {X(1) - 40, 25}}},
         "k@0.00 w@0.80 w@1.00", 1},
        {"with 16 stops the first thumb snaps back", sixteen, {{'d', {X(0) - 3, 25}}, {'m', {X(0) + 7, 25}}},
         Describe(sixteen), 0},
        {"pulling an inner stop below the control removes it", kThree,
         {{'d', {X(0.5), 25}}, {'m', {X(0.5), 45}}, {'u', {X(0.5), 45}}}, "k@0.00 w@1.00", -1},
        {"bringing it back puts it near the start", kThree,
         {{'d', {X(0.5), 25}}, {'m', {X(0.5), 45}}, {'m', {X(0.2), 30}}}, "k@0.00 r@0.20 w@1.00", 1},
        {"or before the last stop", kThree, {{'d', {X(0.5), 25}}, {'m', {X(0.5), 45}}, {'m', {X(0.8), 30}}},
         "k@0.00 r@0.80 w@1.00", 1},
        {"the end stops cannot be pulled off", kThree, {{'d', {X(1), 25}}, {'m', {X(1), 45}}},
         "k@0.00 r@0.50 w@1.00", 2},
        {"a move without the button does nothing", kThree, {{'m', {X(0.5) + 20, 25}}}, "k@0.00 r@0.50 w@1.00", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh editor, as the selection and a drag carry over from one step to
        // the next.
        CGradientStopEditor editor = Editor(c.start);
        for (const auto& [kind, point] : c.steps)
        {
            if (kind == 'd')
                editor.Press(point);
            else if (kind == 'm')
                editor.Move(point);
            else
                editor.Release();
        }
        EXPECT_EQ(c.stops, Describe(editor.GetStops()));
        EXPECT_EQ(c.selected, editor.GetSelected());
    }
}

TEST(GradientStopEditor, APressNearAnEndAddsNothing)
{
    // Wide enough that the ends' 1 % lies beside the end thumbs.
    CGradientStopEditor editor = Editor(kBlackWhite, 1212);
    // The width of 1212 leaves 1200 pixels of travel, so 1 % is 12 pixels. 15 lies at 9 / 1200 =
    // 0.0075 and 1196 at 0.9917, both within 1 % of an end.
    for (int x : {15, 6 + 1190})
    {
        EXPECT_FALSE(editor.Press(wxPoint(x, 25))) << x;
        EXPECT_EQ("k@0.00 w@1.00", Describe(editor.GetStops())) << x;
    }
    // 24 / 1200 = 0.02 is far enough from the end. The refused presses changed no stop, so the
    // same editor serves here.
    editor.Press(wxPoint(6 + 24, 25));
    EXPECT_EQ("k@0.00 w@0.02 w@1.00", Describe(editor.GetStops()));
}

TEST(GradientStopEditor, ADoubleClickOnlyAsksForAColourOnAThumb)
{
    CGradientStopEditor editor = Editor(kThree);
    // DoubleClick returns the index of the thumb under the point, or -1 when there is none to
    // recolour.
    EXPECT_EQ(-1, editor.DoubleClick(wxPoint(X(0.25), 25)));
    EXPECT_EQ(-1, editor.DoubleClick(wxPoint(X(0.5), 10))) << "the bar is no thumb";
    EXPECT_EQ(1, editor.DoubleClick(wxPoint(X(0.5), 25)));
    // Damaged gradients: positions outside the bar are drawn at its ends.
    EXPECT_EQ(CGradientStopEditor::ThumbLeft(0, 6, 198), CGradientStopEditor::ThumbLeft(-3, 6, 198));
    EXPECT_EQ(CGradientStopEditor::ThumbLeft(1, 6, 198), CGradientStopEditor::ThumbLeft(7.5, 6, 198));
}

namespace
{
// Drives the real control through its event handler. The control is 210 x 40 like the default of
// Editor, so the same pixel arithmetic applies: x 105 is position 0.5.
class GradientWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Gradient", wxDefaultPosition, wxSize(260, 120));
        auto* panel = new wxPanel(frame);
        ctrl = new CGradientCtrl(panel, wxID_ANY, wxPoint(10, 10), wxSize(210, 40));
        CGradientColor gradient;
        gradient.SetName("Sunset");
        gradient.AddColor(*wxBLACK, 0);
        gradient.AddColor(*wxWHITE, 1);
        ctrl->m_gradient = gradient;
        frame->Show();
        frame->Update();
    }
    void TearDown() override { DestroyNow(frame); }

    void Send(wxEventType type, int x, int y, bool down = false)
    {
        // The event is handled before ProcessEvent returns, so a test can check right after Send.
        // A hand-made event has no button pressed unless it is set, hence the down flag for
        // presses and drag motions.
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        event.m_leftDown = down;
        event.SetEventObject(ctrl);
        ctrl->GetEventHandler()->ProcessEvent(event);
    }
    std::string Stops() const
    {
        // Reads the control's public gradient through a separate editor, so a change that the
        // control did not write there would not show.
        CGradientStopEditor editor;
        editor.Load(ctrl->m_gradient);
        return Describe(editor.GetStops());
    }

    wxFrame* frame = nullptr;
    CGradientCtrl* ctrl = nullptr;
};
} // namespace

TEST_F(GradientWindow, AddMovePullOffAndRecolourAsAUserDoes)
{
    Send(wxEVT_LEFT_DOWN, 105, 25, true);
    Send(wxEVT_LEFT_UP, 105, 25);
    EXPECT_EQ("k@0.00 w@0.50 w@1.00", Stops());
    EXPECT_FALSE(ctrl->HasCapture()) << "adding a stop starts no drag";

    // The same point now holds the thumb added before, so this press takes hold of it and captures
    // the mouse.
    Send(wxEVT_LEFT_DOWN, 105, 25, true);
    EXPECT_TRUE(ctrl->HasCapture());
    Send(wxEVT_MOTION, 125, 25, true);
    Send(wxEVT_LEFT_UP, 125, 25);
    EXPECT_EQ("k@0.00 w@0.60 w@1.00", Stops());
    // Writing the stops back must leave the gradient's name alone.
    EXPECT_EQ("Sunset", ctrl->m_gradient.GetName());

    // Recolour through the colour dialog; a double click beside the thumbs
    // asks nothing.
    int asked = 0;
    const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
        ++asked;
        // The cast is unchecked, so no dialog other than the colour dialog may open while this
        // runner is set.
        static_cast<wxColourDialog&>(dialog).GetColourData().SetColour(*wxRED);
        return wxID_OK;
    });
    Send(wxEVT_LEFT_DCLICK, 125, 25);
    Send(wxEVT_LEFT_DCLICK, 60, 10);
    SetModalDialogRunner(previous);
    EXPECT_EQ(1, asked);
    EXPECT_EQ("k@0.00 r@0.60 w@1.00", Stops());
    testutil::SaveScreenshot(frame, "controls", "gradient-editor");

    Send(wxEVT_LEFT_DOWN, 125, 25, true);
    // y 60 is below the control's 40 pixels, which pulls the stop off.
    Send(wxEVT_MOTION, 125, 60, true);
    Send(wxEVT_LEFT_UP, 125, 60);
    EXPECT_EQ("k@0.00 w@1.00", Stops());
}

TEST_F(GradientWindow, LosingTheMouseEndsTheDragUnwritten)
{
    Send(wxEVT_LEFT_DOWN, 105, 25, true);
    Send(wxEVT_LEFT_UP, 105, 25);
    Send(wxEVT_LEFT_DOWN, 105, 25, true);
    Send(wxEVT_MOTION, 145, 25, true);
    // The drag reaches the gradient while the button is still down: (145 - 6) / 198 = 0.70.
    EXPECT_EQ("k@0.00 w@0.70 w@1.00", Stops());
    wxMouseCaptureLostEvent lost(ctrl->GetId());
    // wxWidgets reports a lost capture when it is already gone, so the test gives it up before
    // sending the event. ReleaseMouse may only be called by a window that holds the capture.
    if (ctrl->HasCapture())
        ctrl->ReleaseMouse();
    ctrl->GetEventHandler()->ProcessEvent(lost);
    // The stop returns to its place at the press. It is not removed, since the press that added it
    // had ended before this drag began.
    EXPECT_EQ("k@0.00 w@0.50 w@1.00", Stops());
}

TEST(PreviewBoxes, PictureIsCentredUnscaledInAFramedWhiteBox)
{
    // (200 - 10) / 2 = 95 on both axes. A picture wider than the box would start at (200 - 300) /
    // 2 = -50, which is raised to 0.
    EXPECT_EQ(wxPoint(95, 95), wxPreviewBox::PicturePosition(wxSize(200, 200), wxSize(10, 10)));
    EXPECT_EQ(wxPoint(0, 50), wxPreviewBox::PicturePosition(wxSize(200, 200), wxSize(300, 100)));

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Preview");
    auto* box = new wxPreviewBox(frame, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(200, 200));
    auto render = [&]() {
        wxBitmap target(200, 200);
        wxMemoryDC dc(target);
        box->Render(dc, wxSize(200, 200));
        // The DC is still alive here, and a bitmap must be released from it before its pixels are
        // read.
        dc.SelectObject(wxNullBitmap);
        return target.ConvertToImage();
    };
    wxImage image = render();
    auto rgb = [&image](int x, int y) {
        return wxString::Format("%d %d %d", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    // The frame is one pixel wide: columns 0 and 199 are black, while (1, 1) is already white.
    EXPECT_EQ("0 0 0", rgb(0, 100));
    EXPECT_EQ("0 0 0", rgb(100, 0));
    EXPECT_EQ("0 0 0", rgb(199, 100));
    EXPECT_EQ("255 255 255", rgb(1, 1));
    EXPECT_EQ("255 255 255", rgb(100, 100));

    wxImage red(10, 10);
    red.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    box->SetBitmap(wxBitmap(red));
    image = render();
    // The picture covers 95 to 104 in both directions. The red channel is 255 in white as well, so
    // green tells the two apart.
    EXPECT_EQ(255, image.GetRed(95, 95));
    EXPECT_EQ(0, image.GetGreen(95, 95));
    EXPECT_EQ(255, image.GetGreen(94, 95)) << "white left of the picture";
    EXPECT_EQ(255, image.GetGreen(105, 105));

    auto* gradientBox = new wxPreviewGradientBox(frame, wxID_ANY, "label", wxDefaultPosition, wxSize(100, 20));
    gradientBox->m_gradient.AddColor(wxColour(0, 128, 0), 0);
    wxBitmap target(100, 20);
    {
        // The block ends the DC, which releases target before ConvertToImage reads it.
        wxMemoryDC dc(target);
        gradientBox->Render(dc, wxSize(100, 20));
    }
    const wxImage solid = target.ConvertToImage();
    for (int x : {0, 50, 99})
        EXPECT_EQ("0 128 0", wxString::Format("%d %d %d", solid.GetRed(x, 10), solid.GetGreen(x, 10), solid.GetBlue(x, 10)))
            << "a one-stop gradient is one colour, at " << x;
    EXPECT_EQ("label", gradientBox->GetLabel());
    DestroyNow(frame);
}
