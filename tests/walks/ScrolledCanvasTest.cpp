// The canvas of the real main window scrolled as a designer scrolls it (the
// wheel sideways with Shift, the scroll bar's arrow and thumb, by a unit of
// its scroll bars, diagonally, and a jump further than the window shows),
// zoomed out to 25 %, at 100 % and in
// to 400 %, over a page of a large form with a shadow and fields in it,
// texts and shapes: after each scroll the window shows what the canvas
// painted whole shows, and the paint of a short scroll drew only the strip
// it uncovered (the parts the form and the shadows draw of themselves,
// counted by PaintedPartPixels), not the whole window again: the picture of
// the window moves as the window moved. A page whose background picture is
// placed in the part of the page the window shows (at its bottom right) is
// drawn whole again at each scroll. At every zoom the View menu offers and
// at zooms Ctrl and the wheel reach between them, the wheel's notches (down,
// up, sideways with Shift, through the display's test extension) and the
// thumb leave the window as a whole paint draws it, over lines of text,
// photographs, an inline frame, a button and a blog, each step drawing only
// what it uncovered; the View menu ticks the zoom shown, or none. The
// windows are saved under build/artifacts/scrolls/.
#include "KindInWindowSite.h"

#include "TestPaths.h"
#include "common/PixelDifferences.h"
#include "common/WaitFor.h"
#include "common/WindowManager.h"

#include "commands/CommandIds.h"
#include "objects/PagePicture.h"
#include "objects/blog/WebBlog.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebForm.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/uiaction.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace scrolledcanvas
{
wxImage Shown(CBriselCanvas* canvas)
{
    wxTheApp->ProcessPendingEvents();
    return testutil::ScreenPixels(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
}

wxImage PaintedWhole(CBriselCanvas* canvas)
{
    canvas->Refresh();
    canvas->Update();
    return Shown(canvas);
}

void CastShadow(CBriselObject* object)
{
    object->m_strStyle.clear();
    object->m_nShadowBlur = 6;
    object->m_nShadowOffsetX = 4;
    object->m_nShadowOffsetY = 4;
    object->m_nShadowOpacity = 30;
    object->m_colShadow = *wxBLACK;
    object->DestroyBoxShadow();
}

class ScrolledCanvas : public KindInTheWindow
{
protected:
    void SetUp() override
    {
        KindInTheWindow::SetUp();
        if (HasFatalFailure())
            return;
        for (int i = 0; i < 10; ++i)
        {
            CWebText* text = new CWebText(wxRect(40 + i * 30, 60 + i * 600, 220, 80));
            text->GetBuffer().AddParagraph(wxString::Format("Opening hours %d: from nine to five, and on Saturday.", i));
            m_project->Add(m_item, text);
            text->m_pView = m_view;
            CastShadow(text);
        }
        m_item->m_Page.m_sizePage = wxSize(6500, 6500);
        m_view->SetCurrentPageItem(m_item);
        FlushIdle();
    }

    // A form of 6,000 pixels a side right of the texts, with a shadow and
    // fields in its first tiles.
    void AddForm()
    {
        CWebForm* form = new CWebForm(wxRect(300, 300, 6000, 6000));
        m_project->Add(m_item, form);
        form->m_nFillType = 0;
        form->m_colFill = wxColour(250, 246, 225);
        CastShadow(form);
        // Fields of the form in each of its first tiles, shapes and
        // texts beside it.
        for (int i = 0; i < 12; ++i)
        {
            CWebShape* shape = new CWebShape(wxRect(420 + (i % 4) * 1300, 420 + (i / 4) * 1700, 500, 300));
            shape->m_nFillType = 0;
            shape->m_colFill = wxColour(40 + 17 * i, 120, 200 - 13 * i);
            m_project->Add(m_item, shape);
            shape->m_nContainerID = form->m_nObjectID;
            ASSERT_TRUE(form->AddObject(shape->m_nObjectID));
        }
        FlushIdle();
    }

    CBriselCanvas* Canvas() { return m_frame->GetCanvas(); }

    // The wheel's notch with Shift held over the canvas, as the toolkit
    // hands it on: the canvas scrolls sideways.
    void SidewaysWheel(int rotation)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(Canvas());
        wheel.SetPosition(wxPoint(200, 200));
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.m_shiftDown = true;
        Canvas()->ProcessWindowEvent(wheel);
    }

    // What the vertical scroll bar reports: an arrow clicked, its thumb
    // dragged to position.
    void ScrollBar(wxEventType type, int position = 0)
    {
        wxScrollWinEvent event(type, position, wxVERTICAL);
        event.SetEventObject(Canvas());
        Canvas()->ProcessWindowEvent(event);
    }

    // By scroll units (the main window's canvas scrolls by 20 pixels).
    void ScrollBy(int dx, int dy)
    {
        const wxPoint at = Canvas()->GetViewStart();
        Canvas()->Scroll(std::max(0, at.x + dx), std::max(0, at.y + dy));
    }

    struct SScroll
    {
        const char* name;
        std::function<void()> scroll;
    };
    std::vector<SScroll> Scrolls()
    {
        const wxSize client = Canvas()->GetClientSize();
        return {{"the wheel sideways", [this] { SidewaysWheel(-120); }},
                {"the wheel sideways back", [this] { SidewaysWheel(120); }},
                {"the scroll bar's arrow down", [this] { ScrollBar(wxEVT_SCROLLWIN_LINEDOWN); }},
                {"the scroll bar's thumb up",
                 [this] { ScrollBar(wxEVT_SCROLLWIN_THUMBTRACK, Canvas()->GetViewStart().y - 4); }},
                {"a unit left", [this] { ScrollBy(-1, 0); }},
                {"diagonally", [this] { ScrollBy(1, 2); }},
                {"a few units down", [this] { ScrollBy(0, 3); }},
                {"further than the window", [this, client] { ScrollBy(0, client.y / 20 + 3); }}};
    }

    // At every zoom of the View menu and the Ctrl+wheel zooms between, over
    // a page of the background mode (and gradient style) given, the
    // notches, the thumb and Shift-notches show what a whole paint shows.
    void ScrollAtEveryZoom(int backgroundMode, int gradientStyle);

};

TEST_F(ScrolledCanvas, ShowsWhatAWholePaintShowsAndDrawsOnlyWhatTheScrollUncovered)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    AddForm();
    std::string differing;
    for (int zoom : {25, 100, 400})
    {
        SCOPED_TRACE(zoom);
        m_view->SetZoomLevel(zoom);
        FlushIdle();
        // A part of the form's corner, its fields and the texts beside it
        // (the main window's canvas scrolls by units of 20 pixels).
        canvas->Scroll(10 * zoom / 100, 10 * zoom / 100);
        FlushIdle();
        PaintedWhole(canvas);
        const long long unpainted = PaintedPartPixels();
        PaintedWhole(canvas);
        const long long whole = PaintedPartPixels() - unpainted;
        ASSERT_GT(whole, 0) << "the form and the shadows drew no part of themselves";
        const wxSize client = canvas->GetClientSize();
        for (const SScroll& step : Scrolls())
        {
            SCOPED_TRACE(step.name);
            const wxPoint from = canvas->GetScrollPosition();
            const long draws = canvas->GetPageDrawCount();
            const long long before = PaintedPartPixels();
            step.scroll();
            canvas->Update();
            FlushIdle();
            const wxPoint moved = canvas->GetScrollPosition() - from;
            ASSERT_NE(moved, wxPoint(0, 0)) << "the canvas did not scroll";
            EXPECT_GT(canvas->GetPageDrawCount(), draws) << "the canvas did not paint";
            const long long drawn = PaintedPartPixels() - before;
            // A scroll by less than a quarter of the window draws the
            // strip it uncovered: less than half of the window.
            if (std::abs(moved.x) < client.x / 4 && std::abs(moved.y) < client.y / 4)
            {
                EXPECT_LT(drawn, whole / 2) << "drew " << drawn << " page pixels, the whole window " << whole
                                            << ", scrolled by " << moved.x << ";" << moved.y;
            }
            const wxImage shown = Shown(canvas);
            const wxImage expected = PaintedWhole(canvas);
            const testutil::SPixelDifference difference = testutil::CompareImages(expected, shown);
            EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest << " in " << difference.box.x << ","
                                             << difference.box.y << " " << difference.box.width << "x"
                                             << difference.box.height << ", scrolled by " << moved.x << ";"
                                             << moved.y;
            if (difference.pixels != 0)
            {
                differing += std::string(step.name) + " at " + std::to_string(zoom) + "; ";
                testutil::SaveScreenshot(m_frame, "scrolls", wxString::Format("differing-%d-%d", zoom,
                                                                               static_cast<int>(differing.size())));
            }
        }
        testutil::SaveScreenshot(m_frame, "scrolls", wxString::Format("form-%d", zoom));
    }
    m_view->SetZoomLevel(100);
    if (!differing.empty())
        std::printf("Scrolls that show otherwise: %s\n", differing.c_str());
}

// The page's background picture, once, at the bottom right of what the
// window shows of the page, beside the texts: scrolled, it stays there in
// the window, and the page under it is drawn anew.
TEST_F(ScrolledCanvas, ABackgroundPictureInTheWindowsCornerStaysThereScrolled)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    wxImage picture(60, 40);
    picture.SetRGB(wxRect(0, 0, 60, 40), 200, 40, 120);
    const wxString path = m_home.File("corner.png");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
    CBriselPage& page = m_item->m_Page;
    page.m_nBackgroundMode = 1;
    page.m_strBackgroundImage = path;
    page.m_nBackgroundRepeat = 3; // once
    page.m_nBackgroundHorizontalAlign = 2;
    page.m_nBackgroundVerticalAlign = 2;
    m_view->SetZoomLevel(100);
    canvas->Scroll(5, 5);
    FlushIdle();
    PaintedWhole(canvas);
    for (const SScroll& step : Scrolls())
    {
        SCOPED_TRACE(step.name);
        step.scroll();
        canvas->Update();
        FlushIdle();
        const wxImage shown = Shown(canvas);
        const wxImage expected = PaintedWhole(canvas);
        const testutil::SPixelDifference difference = testutil::CompareImages(expected, shown);
        EXPECT_EQ(difference.pixels, 0) << "in " << difference.box.x << "," << difference.box.y << " "
                                         << difference.box.width << "x" << difference.box.height;
    }
    testutil::SaveScreenshot(m_frame, "scrolls", "background-picture");
}

// The display's test extension, on a connection of its own: the wheel's
// notches and the keys held with them reach the program as a user's do.
Display* TestDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// One notch of the wheel at the pointer, down (button 5) or up (4), with
// Shift or Ctrl held.
void Notch(bool down, KeySym held = NoSymbol)
{
    Display* display = TestDisplay();
    const KeyCode key = held != NoSymbol ? XKeysymToKeycode(display, held) : 0;
    if (key)
        XTestFakeKeyEvent(display, key, True, CurrentTime);
    const unsigned button = down ? 5 : 4;
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    if (key)
        XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
}

// A text of paragraphs in two faces and three sizes, so that its lines lie
// at every fraction of a device pixel at the in-between zooms.
CWebText* LinedText(const wxRect& rect, int n)
{
    CWebText* text = new CWebText(rect);
    wxRichTextBuffer& buffer = text->GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
    const char* const faces[] = {"Arial", "Times New Roman"};
    for (int p = 0; p < 6; ++p)
    {
        wxRichTextAttr style;
        style.SetFontFaceName(faces[(p + n) % 2]);
        style.SetFontSize(9 + (p * 5 + n) % 7);
        style.SetTextColour(p % 3 == 0 ? wxColour(0x33, 0x22, 0x11) : *wxBLACK);
        if (p % 3 == 0)
            style.SetFontWeight(wxFONTWEIGHT_BOLD);
        wxRichTextParagraph* paragraph = new wxRichTextParagraph(&buffer, &style);
        paragraph->AppendChild(new wxRichTextPlainText(
            wxString::Format("Our kitchen %d opens at noon; the terrace seats forty guests under the lime trees.", p),
            paragraph, &style));
        buffer.AppendChild(paragraph);
    }
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
    return text;
}

// The View menu's zoom entries as the menu shows them when it opens: which
// of them carry a check mark.
std::vector<int> CheckedZooms(CMainFrame* frame)
{
    std::vector<int> checked;
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenuItem* hundred = bar ? bar->FindItem(ID_VIEW_ZOOM_100) : nullptr;
    if (!hundred || !hundred->GetMenu())
        return {-1};
    hundred->GetMenu()->UpdateUI(frame);
    static const int presets[] = {33, 50, 66, 75, 100, 125, 150, 175, 200, 300, 400, 800};
    for (int i = 0; i < 12; ++i)
        if (wxMenuItem* item = bar->FindItem(ID_VIEW_ZOOM_33 + i); item && item->IsChecked())
            checked.push_back(presets[i]);
    return checked;
}

// At every zoom the View menu offers, and at zooms that Ctrl and the wheel
// reach between them, over lines of text in two faces, pictures, an inline
// frame, a button and a large blog: after each notch of the wheel, down and
// up, sideways with Shift, and the scroll bar's thumb, the window shows what
// the canvas painted whole shows, to the pixel, and the step drew less than
// half of the window. The View menu checks the entry of the zoom shown, and
// none between them.
void ScrolledCanvas::ScrollAtEveryZoom(int backgroundMode, int gradientStyle)
{
    // The main window as a designer has it: managed by a window manager,
    // framed, active.
    testutil::CWindowManager windowManager;
    ASSERT_TRUE(windowManager.IsOk()) << windowManager.Log();
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(TestDisplay(), nullptr);
    m_frame->Raise();
    EXPECT_TRUE(testutil::WaitFor([&] { return m_frame->IsActive(); })) << "the main window has the keyboard";
    FlushIdle();
    // Under them a blog too large to keep as one picture, which draws the
    // part a paint reaches.
    CWebBlog* blog = new CWebBlog(wxRect(10, 20, 960, 4600));
    for (int i = 0; i < 12; ++i)
    {
        CBlogItem entry;
        entry.m_strSubject = wxString::Format("From the kitchen, week %d", i + 1);
        entry.m_strText = wxString::Format("The <b>spring menu</b> starts on the %d of May, with <i>wild garlic</i> "
                                           "and the first asparagus.<br><br>Book by phone or at the bar.",
                                           i + 1);
        entry.m_dtDate = wxDateTime(1 + i, wxDateTime::Apr, 2024);
        blog->m_arrItems.Add(entry);
    }
    m_project->Add(m_item, blog);
    blog->m_pView = m_view;
    for (int i = 0; i < 4; ++i)
    {
        CWebText* text = LinedText(wxRect(30 + i * 7, 40 + i * 331, 260 + i * 13, 300), i);
        m_project->Add(m_item, text);
        text->m_pView = m_view;
    }
    // A photograph: soft gradients and fine detail, which a picture moved
    // by a fraction of a pixel or cut at another place would show.
    wxImage photo(480, 360);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 480; ++x)
            photo.SetRGB(x, y, static_cast<unsigned char>(x * 255 / 479),
                         static_cast<unsigned char>(128 + 100 * std::sin(x * 0.21 + y * 0.13)),
                         static_cast<unsigned char>(((x / 3) ^ (y / 3)) & 0xFF));
    const wxString photoFile = m_home.File("terrace.png");
    ASSERT_TRUE(photo.SaveFile(photoFile, wxBITMAP_TYPE_PNG));
    for (int i = 0; i < 3; ++i)
    {
        CWebImage* image = new CWebImage(wxRect(330 + i * 37, 70 + i * 520, 333, 250));
        image->m_strFileName = photoFile;
        m_project->Add(m_item, image);
        image->m_pView = m_view;
    }
    CWebInlineFrame* frame = new CWebInlineFrame(wxRect(720, 130, 1900, 2600));
    frame->m_strURL = "https://example.com/menu.html";
    m_project->Add(m_item, frame);
    frame->m_pView = m_view;
    frame->m_nBorderWidth = 3;
    frame->m_nBorderStyle = 1;
    frame->m_colBorder = wxColour(90, 60, 30);
    CastShadow(frame);
    CWebButton* button = new CWebButton(wxRect(60, 360, 140, 40), CWebButton::PushButton);
    button->m_value = "Book a table";
    m_project->Add(m_item, button);
    button->m_pView = m_view;
    // Wider than the maximized window shows it at 25 %, so that it scrolls
    // sideways there.
    m_item->m_Page.m_sizePage = wxSize(5200, 6500);
    // The page's colour and, across or down, a gradient from a deep
    // blue to it (a band that ended inside the window's edge pixel left
    // a light line there, which the next scroll moved up).
    m_item->m_Page.m_colBackground = *wxWHITE;
    m_item->m_Page.m_colGradient = wxColour(0x20, 0x40, 0xC0);
    m_item->m_Page.m_nBackgroundMode = backgroundMode;
    m_item->m_Page.m_nGradientStyle = gradientStyle;
    m_view->SetZoomLevel(100);
    FlushIdle();

    // The pointer over the canvas, where the wheel turns it.
    wxUIActionSimulator sim;
    const wxPoint over = canvas->ClientToScreen(wxPoint(canvas->GetClientSize().x / 2, canvas->GetClientSize().y / 2));
    sim.MouseMove(over);
    ASSERT_TRUE(testutil::WaitFor([&] { return wxGetMousePosition() == over; }));
    FlushIdle();

    auto notch = [&](bool down, KeySym held) {
        const wxPoint scrolled = canvas->GetScrollPosition();
        const int zoomed = m_view->GetZoomLevel();
        Notch(down, held);
        testutil::WaitFor(
            [&] { return canvas->GetScrollPosition() != scrolled || m_view->GetZoomLevel() != zoomed; }, 3000);
        canvas->Update();
        FlushIdle();
    };
    auto thumb = [&] {
        wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBTRACK, canvas->GetViewStart().y + 3, wxVERTICAL);
        event.SetEventObject(canvas);
        canvas->ProcessWindowEvent(event);
        canvas->Update();
        FlushIdle();
    };
    struct SStep
    {
        const char* name;
        std::function<void()> scroll;
    };
    const std::vector<SStep> steps = {
        {"a notch down", [&] { notch(true, NoSymbol); }},
        {"another notch down", [&] { notch(true, NoSymbol); }},
        {"a notch up", [&] { notch(false, NoSymbol); }},
        {"a notch sideways with Shift", [&] { notch(true, XK_Shift_L); }},
        {"a notch back sideways", [&] { notch(false, XK_Shift_L); }},
        {"the thumb dragged", thumb},
        {"a notch down again", [&] { notch(true, NoSymbol); }},
    };

    // The zooms: each entry of the View menu, and the steps of Ctrl and the
    // wheel from the entry before it (from 75 % five notches down reach 25 %).
    struct SZoom
    {
        int zoom;
        int menuId;   // the View menu's entry, or 0
        int notches;  // Ctrl and the wheel from the zoom before: up > 0
    };
    const std::vector<SZoom> zooms = {
        {33, ID_VIEW_ZOOM_33, 0},   {50, ID_VIEW_ZOOM_50, 0},   {66, ID_VIEW_ZOOM_66, 0},
        {75, ID_VIEW_ZOOM_75, 0},   {25, 0, -5},                {100, ID_VIEW_ZOOM_100, 0},
        {110, 0, 1},                {140, 0, 3},                {125, ID_VIEW_ZOOM_125, 0},
        {150, ID_VIEW_ZOOM_150, 0}, {175, ID_VIEW_ZOOM_175, 0}, {185, 0, 1},
        {200, ID_VIEW_ZOOM_200, 0}, {230, 0, 3},                {300, ID_VIEW_ZOOM_300, 0},
        {400, ID_VIEW_ZOOM_400, 0}, {800, ID_VIEW_ZOOM_800, 0},
    };
    std::string differing;
    for (const SZoom& zoom : zooms)
    {
        SCOPED_TRACE(zoom.zoom);
        if (zoom.menuId != 0)
        {
            wxCommandEvent command(wxEVT_MENU, zoom.menuId);
            m_frame->ProcessWindowEvent(command);
        }
        for (int i = 0; i < std::abs(zoom.notches); ++i)
            notch(zoom.notches < 0, XK_Control_L);
        FlushIdle();
        ASSERT_EQ(m_view->GetZoomLevel(), zoom.zoom);
        const std::vector<int> checked = CheckedZooms(m_frame);
        EXPECT_EQ(checked, zoom.menuId != 0 ? std::vector<int>{zoom.zoom} : std::vector<int>())
            << "the View menu's check marks";
        // The window's top left at the texts' left and the pictures' top.
        canvas->Scroll(20 * zoom.zoom / 100 / 20, 50 * zoom.zoom / 100 / 20);
        PaintedWhole(canvas);
        const wxSize client = canvas->GetClientSize();
        const long long window = static_cast<long long>(client.x) * client.y;
        for (const SStep& step : steps)
        {
            SCOPED_TRACE(step.name);
            const wxPoint from = canvas->GetScrollPosition();
            const long long drawnBefore = canvas->GetPageDrawnPixels();
            step.scroll();
            ASSERT_NE(canvas->GetScrollPosition(), from) << "the canvas did not scroll";
            // A step moves the window's picture and draws what it uncovered
            // (the strip, or the cells of the page's grid that it meets),
            // not the whole window again.
            const long long drawn = canvas->GetPageDrawnPixels() - drawnBefore;
            EXPECT_LT(drawn, window / 2) << "drew " << drawn << " of the window's " << window << " pixels";
            const wxImage shown = Shown(canvas);
            const wxImage expected = PaintedWhole(canvas);
            const testutil::SPixelDifference difference = testutil::CompareImages(expected, shown);
            EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest << " in " << difference.box.x << ","
                                             << difference.box.y << " " << difference.box.width << "x"
                                             << difference.box.height << ", scrolled from " << from.x << ";"
                                             << from.y;
            if (difference.pixels != 0)
            {
                differing += std::string(step.name) + " at " + std::to_string(zoom.zoom) + "; ";
                const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/scrolls";
                wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
                shown.SaveFile(folder + wxString::Format("/zoom-%d-%d-%d-shown.png", backgroundMode, gradientStyle, zoom.zoom), wxBITMAP_TYPE_PNG);
                expected.SaveFile(folder + wxString::Format("/zoom-%d-%d-%d-whole.png", backgroundMode, gradientStyle, zoom.zoom), wxBITMAP_TYPE_PNG);
            }
        }
        testutil::SaveScreenshot(m_frame, "scrolls", wxString::Format("zoom-%d-%d-%d", backgroundMode, gradientStyle, zoom.zoom));
    }
    m_view->SetZoomLevel(100);
    if (!differing.empty())
        std::printf("Scrolls that show otherwise: %s\n", differing.c_str());
}

TEST_F(ScrolledCanvas, EveryZoomShowsWhatAWholePaintShows)
{
    ScrollAtEveryZoom(0, 0);
}

TEST_F(ScrolledCanvas, EveryZoomShowsWhatAWholePaintShowsOverAGradientAcross)
{
    ScrollAtEveryZoom(2, 0);
}

TEST_F(ScrolledCanvas, EveryZoomShowsWhatAWholePaintShowsOverAGradientDown)
{
    ScrollAtEveryZoom(2, 1);
}

// Every background a page may have, under the large form and the texts, at
// 25 and 100 %: after notches of the wheel down and up and sideways with
// Shift the window shows what a whole paint shows; where the background
// lies on the page as the page scrolls (a transparent page, a picture tiled
// from the page's corner or from its middle, a gradient, which runs from
// the page's edge), the step drew only the strip it uncovered, as over a
// page of one colour. A picture at the bottom of the window is drawn whole
// again.
TEST_F(ScrolledCanvas, EveryBackgroundShowsWhatAWholePaintShows)
{
    CCloseProject close{m_manager};
    CBriselCanvas* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(TestDisplay(), nullptr);
    AddForm();
    wxImage pattern(37, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            pattern.SetRGB(x, y, static_cast<unsigned char>(150 + x * 2), static_cast<unsigned char>(200 - y * 3),
                           static_cast<unsigned char>((x * y) % 256));
    const wxString patternFile = m_home.File("linen.png");
    ASSERT_TRUE(pattern.SaveFile(patternFile, wxBITMAP_TYPE_PNG));
    CBriselPage& page = m_item->m_Page;
    struct SBackground
    {
        const char* name;
        int mode, repeat, align, valign, gradientStyle;
        bool staysUpOrDown, staysSideways;
    };
    const SBackground backgrounds[] = {
        {"one colour", 0, 0, 0, 0, 0, true, true},
        {"transparent", 3, 0, 0, 0, 0, true, true},
        {"a picture tiled from the corner", 1, 0, 0, 0, 0, true, true},
        {"a picture tiled from the middle", 1, 0, 1, 1, 0, true, true},
        {"a picture once at the window's bottom right", 1, 3, 2, 2, 0, false, true},
        {"a gradient from left to right", 2, 0, 0, 0, 0, true, true},
        {"a gradient from top to bottom", 2, 0, 0, 0, 1, true, true},
    };
    wxUIActionSimulator sim;
    const wxPoint over = canvas->ClientToScreen(wxPoint(canvas->GetClientSize().x / 2, canvas->GetClientSize().y / 2));
    sim.MouseMove(over);
    ASSERT_TRUE(testutil::WaitFor([&] { return wxGetMousePosition() == over; }));
    for (const SBackground& background : backgrounds)
    {
        SCOPED_TRACE(background.name);
        page.m_nBackgroundMode = background.mode;
        page.m_strBackgroundImage = background.mode == 1 ? patternFile : wxString();
        page.m_nBackgroundRepeat = background.repeat;
        page.m_nBackgroundHorizontalAlign = background.align;
        page.m_nBackgroundVerticalAlign = background.valign;
        page.m_nGradientStyle = background.gradientStyle;
        page.m_colGradient = wxColour(30, 90, 160);
        page.m_colBackground = wxColour(250, 240, 220);
        m_view->LoadBackground();
        for (int zoom : {25, 100})
        {
            SCOPED_TRACE(zoom);
            m_view->SetZoomLevel(zoom);
            FlushIdle();
            canvas->Scroll(10 * zoom / 100, 10 * zoom / 100);
            FlushIdle();
            PaintedWhole(canvas);
            const long long unpainted = PaintedPartPixels();
            PaintedWhole(canvas);
            const long long whole = PaintedPartPixels() - unpainted;
            ASSERT_GT(whole, 0);
            struct SNotch
            {
                const char* name;
                bool down;
                KeySym held;
            };
            for (const SNotch& step : {SNotch{"a notch down", true, NoSymbol}, SNotch{"a notch up", false, NoSymbol},
                                       SNotch{"a notch sideways", true, XK_Shift_L}})
            {
                SCOPED_TRACE(step.name);
                const wxPoint from = canvas->GetScrollPosition();
                const long long before = PaintedPartPixels();
                Notch(step.down, step.held);
                testutil::WaitFor([&] { return canvas->GetScrollPosition() != from; }, 3000);
                canvas->Update();
                FlushIdle();
                const wxPoint moved = canvas->GetScrollPosition() - from;
                ASSERT_NE(moved, wxPoint(0, 0)) << "the canvas did not scroll";
                const long long drawn = PaintedPartPixels() - before;
                const bool stays = moved.y != 0 ? background.staysUpOrDown : background.staysSideways;
                if (stays)
                {
                    EXPECT_LT(drawn, whole / 2) << "drew " << drawn << " page pixels, the whole window " << whole;
                }
                const wxImage shown = Shown(canvas);
                const wxImage expected = PaintedWhole(canvas);
                const testutil::SPixelDifference difference = testutil::CompareImages(expected, shown);
                EXPECT_EQ(difference.pixels, 0) << "by up to " << difference.largest << " in " << difference.box.x
                                                 << "," << difference.box.y << " " << difference.box.width << "x"
                                                 << difference.box.height;
            }
        }
        testutil::SaveScreenshot(m_frame, "scrolls", wxString::Format("background-%d-%d", background.mode,
                                                                       background.gradientStyle));
    }
    m_view->SetZoomLevel(100);
}

} // namespace scrolledcanvas
