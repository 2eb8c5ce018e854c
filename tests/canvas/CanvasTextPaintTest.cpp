// Formatted texts on the canvas: while objects are dragged over, under and
// between texts, the canvas draws only the damaged rectangles, and a text
// that did not change is copied from the picture of its runs it keeps. What
// the window shows after such paints is, pixel for pixel, what a repaint of
// the whole window shows; a text whose runs or box changed shows the change.
#include "CanvasFixture.h"
#include "app/AppSettings.h"
#include "common/PixelDifferences.h"
#include "objects/form/WebForm.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/TextPicture.h"
#include "objects/text/WebText.h"
#include "tests/objects/text/RichTextTestBuffers.h"

#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Two paragraphs: a bold coloured run, an italic run of another face, plain
// runs and a link.
CWebText* RichText(const wxRect& rect, int n)
{
    using namespace richtexttest;
    auto* text = new CWebText(rect);
    CBufferBuilder(text->GetBuffer(), text->GetDefaultTextStyle(*wxBLACK))
        .Paragraph({{wxString::Format("Item %d ", n), Font("Arial", 14, wxColour(0x33, 0x66, 0x99)) + Bold()},
                    {"in italic, ", Font("Times New Roman", 12) + Italic()},
                    {"and plain words that wrap.", Font()}})
        .Paragraph({{"Read ", Font()},
                    {"more about it", Font() + Link(CRichTextLink(wxString::Format("https://example.com/%d", n), "_blank", "More"))},
                    {wxString(L" \u00e9t\u00e9."), Font("Arial", 10, wxColour(0xCC, 0, 0))}});
    return text;
}

// A box that counts its paints.
class CCountingBox : public CTestBox
{
public:
    using CTestBox::CTestBox;
    void Draw(wxDC* dc) override
    {
        ++m_nDraws;
        CTestBox::Draw(dc);
    }
    int m_nDraws = 0;
};
} // namespace

class CanvasTextPaint : public CanvasFixture
{
public:
    wxImage WholeRepaint()
    {
        canvas()->Refresh();
        canvas()->Update();
        return Screen();
    }

    // What the window showed is, pixel for pixel, what it shows repainted whole.
    void ExpectAsRepaintedWhole(const wxImage& shown)
    {
        int count = 0;
        const std::string where = testutil::PixelDifferences(shown, WholeRepaint(), &count);
        EXPECT_EQ(count, 0) << "first differences at " << where;
    }

    CWebText* AddText(const wxRect& rect, int n)
    {
        CWebText* text = RichText(rect, n);
        doc->Add(item, text);
        text->m_pView = view;
        return text;
    }

    // Drags from the page point from by each step in turn, the window
    // painting after each motion as it does while the pointer moves; the
    // answer is what the window shows before the button is let go.
    wxImage Drag(wxPoint from, const std::vector<wxPoint>& steps)
    {
        Press(from);
        for (const wxPoint& step : steps)
        {
            from += step;
            MoveTo(from);
            canvas()->Update();
        }
        const wxImage shown = Screen();
        Release(from);
        canvas()->Update();
        return shown;
    }
};

TEST_F(CanvasTextPaint, DraggingOverUnderAndBetweenTextsLeavesWhatAWholeRepaintShows)
{
    const int zooms[] = {100, 200, 50};
    // Texts over and under the boxes the fixture made and over each other,
    // one filled, all over a wide box at the bottom of the page's order.
    CBriselObject* under = AddBox(wxRect(60, 60, 400, 40), wxColour(200, 200, 230));
    page().m_arrObjects.pop_back();
    page().m_arrObjects.insert(page().m_arrObjects.begin(), under);
    std::vector<int> texts;
    for (const wxRect& rect : {wxRect(80, 90, 150, 60), wxRect(160, 120, 140, 70), wxRect(280, 100, 120, 80),
                               wxRect(140, 280, 160, 50)})
        texts.push_back(AddText(rect, int(texts.size()) + 1)->m_nObjectID);
    // A long bar drawn after the texts, reaching far from the dragged box
    // below it, and a box on the bar there: drawing the bar must not cover
    // the box where nothing is repainted.
    AddBox(wxRect(100, 420, 700, 30), wxColour(120, 120, 120));
    AddBox(wxRect(650, 410, 40, 50), wxColour(230, 200, 40));
    CWebText* filled = static_cast<CWebText*>(Find(texts[1]));
    filled->m_nFillType = FillSolid;
    filled->m_colFill = wxColour(250, 240, 200);
    CBriselObject* moved = Find(texts[0]);
    const wxRect textAt = moved->m_rect, boxAt = c->m_rect;
    for (const int zoom : zooms)
    {
        SCOPED_TRACE(zoom);
        view->SetZoomLevel(zoom);
        // A text and a box far apart move together, under and over others.
        moved->m_rect = textAt;
        c->m_rect = boxAt;
        view->Select(moved, false);
        view->Select(c, true);
        WholeRepaint();
        const wxRect before = moved->m_rect;
        const wxImage painted = Drag(moved->m_rect.GetPosition() + wxPoint(10, 10),
                                     {wxPoint(40, 15), wxPoint(3, 2), wxPoint(60, 5), wxPoint(-7, 20)});
        ASSERT_NE(moved->m_rect, before) << "the drag moved the text";
        ExpectAsRepaintedWhole(painted);
        testutil::SaveScreenshot(frame, "canvas", wxString::Format("text-drag-%d", zoom));
    }
    view->SetZoomLevel(100);
}

TEST_F(CanvasTextPaint, ObjectsBetweenTwoDraggedObjectsAreNotDrawnAgain)
{
    // Between a (100, 100) and b, dragged together to the right and down:
    // the box in the gap lies in neither's old or new place.
    b->m_rect = wxRect(500, 120, 100, 50);
    auto* between = new CCountingBox(wxRect(320, 100, 20, 20));
    doc->Add(item, between);
    between->m_pView = view;
    view->Select(a, false);
    view->Select(b, true);
    WholeRepaint();
    ASSERT_GT(between->m_nDraws, 0);
    between->m_nDraws = 0;
    wxPoint at(110, 110);
    Press(at);
    for (const wxPoint step : {wxPoint(4, 3), wxPoint(3, 4), wxPoint(5, 2)})
    {
        at += step;
        MoveTo(at);
        canvas()->Update();
    }
    ASSERT_EQ(a->m_rect.GetPosition(), wxPoint(112, 109));
    EXPECT_EQ(between->m_nDraws, 0);
    Release(at);
}

// While the selection is dragged, the objects below the lowest selected one
// in the page's order are copied from one picture of them; those above are
// drawn where the drag repaints.
class CanvasDragOverPage : public CanvasTextPaint
{
public:
    void SetUp() override
    {
        CanvasTextPaint::SetUp();
        // First in the page's order, under the way a and b take.
        under = new CCountingBox(wxRect(60, 60, 500, 200), wxColour(200, 200, 230));
        doc->Add(item, under);
        under->m_pView = view;
        page().m_arrObjects.pop_back();
        page().m_arrObjects.insert(page().m_arrObjects.begin(), under);
        // Last, over a's way.
        over = new CCountingBox(wxRect(200, 110, 30, 30), wxColour(230, 200, 40));
        doc->Add(item, over);
        over->m_pView = view;
        view->Select(a, false);
        view->Select(b, true);
        WholeRepaint();
        under->m_nDraws = over->m_nDraws = 0;
    }

    // Moves the pressed pointer by (5, 3) that many times, painting after each.
    void Steps(wxPoint& at, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            at += wxPoint(5, 3);
            MoveTo(at);
            canvas()->Update();
        }
    }

    CCountingBox* under = nullptr;
    CCountingBox* over = nullptr;
};

TEST_F(CanvasDragOverPage, WhatLiesUnderTheDraggedObjectsIsDrawnOnce)
{
    wxPoint at(110, 110);
    Press(at);
    Steps(at, 6);
    ASSERT_EQ(a->m_rect.GetPosition(), wxPoint(130, 118));
    EXPECT_LE(under->m_nDraws, 1) << "the box under the selection was drawn at each motion";
    EXPECT_GE(over->m_nDraws, 6) << "the box over the selection was not drawn again";
    const wxImage dragged = Screen();
    Release(at);
    ExpectAsRepaintedWhole(dragged);
}

TEST_F(CanvasDragOverPage, AnObjectDraggedInAContainerLowerInTheOrderIsShownWhereItIs)
{
    // A form low in the page's order draws the object it holds: dragged
    // inside it, that object is drawn with the form, not copied with it.
    auto* form = new CWebForm(wxRect(120, 280, 320, 170));
    doc->Add(item, form);
    form->m_pView = view;
    page().m_arrObjects.pop_back();
    page().m_arrObjects.insert(page().m_arrObjects.begin() + 1, form);
    ASSERT_TRUE(form->AddObject(c->m_nObjectID));
    c->m_nContainerID = form->m_nObjectID;
    view->Select(c, false);
    WholeRepaint();
    wxPoint at(160, 310);
    Press(at);
    Steps(at, 4);
    ASSERT_EQ(c->m_rect.GetPosition(), wxPoint(170, 312));
    ASSERT_EQ(c->m_nContainerID, form->m_nObjectID) << "the drag left the form";
    // Compared while the button is held: the form shows itself highlighted
    // as the place the object stays in until the release.
    const wxImage dragged = Screen();
    ExpectAsRepaintedWhole(dragged);
    EXPECT_TRUE(form->m_bDropHighlight);
    Release(at);
    EXPECT_FALSE(form->m_bDropHighlight) << "the highlight goes with the button";
}

TEST_F(CanvasDragOverPage, AContainerDraggedOverWhatItHoldsLowerInTheOrderMovesItToo)
{
    // A form last in the page's order holds c, which lies below it in the
    // order, its outline shown there: the form's drag moves c with it.
    GetAppSettings().m_bShowOutlines = true;
    auto* form = new CWebForm(wxRect(120, 280, 320, 170));
    doc->Add(item, form);
    form->m_pView = view;
    ASSERT_TRUE(form->AddObject(c->m_nObjectID));
    c->m_nContainerID = form->m_nObjectID;
    view->Select(form, false);
    WholeRepaint();
    const wxPoint cAt = c->m_rect.GetPosition();
    wxPoint at(130, 290);
    Press(at);
    Steps(at, 4);
    EXPECT_EQ(c->m_rect.GetPosition(), cAt + wxPoint(20, 12)) << "the form's drag left c behind";
    const wxImage dragged = Screen();
    Release(at);
    ExpectAsRepaintedWhole(dragged);
    GetAppSettings().m_bShowOutlines = false;
}

TEST_F(CanvasDragOverPage, AChangeUnderTheDragMadeMeanwhileIsShown)
{
    struct SCase
    {
        const char* name;
        std::function<void(CCountingBox&)> change;
    };
    const SCase cases[] = {
        {"recoloured", [](CCountingBox& box) { box.m_colour = wxColour(200, 40, 40); }},
        {"moved", [](CCountingBox& box) { box.m_rect.Offset(15, 10); }},
    };
    for (const SCase& row : cases)
    {
        SCOPED_TRACE(row.name);
        const wxRect underAt = under->m_rect, aAt = a->m_rect, bAt = b->m_rect;
        wxPoint at(110, 110);
        Press(at);
        Steps(at, 2);
        // Changed by something besides the drag, which repaints its area.
        wxRect area = under->m_rect;
        row.change(*under);
        area.Union(under->m_rect);
        area.Inflate(2, 2);
        canvas()->RefreshRect(wxRect(Win(area.GetTopLeft()), Win(area.GetBottomRight())), true);
        canvas()->Update();
        Steps(at, 3);
        const wxImage dragged = Screen();
        Release(at);
        ExpectAsRepaintedWhole(dragged);
        under->m_rect = underAt;
        under->m_colour = wxColour(200, 200, 230);
        a->m_rect = aAt;
        b->m_rect = bAt;
        WholeRepaint();
    }
}

TEST_F(CanvasTextPaint, OnAPageOfManyObjectsADragLeavesWhatAWholeRepaintShows)
{
    // On a page of 12,000 more objects below the window, a paint draws the
    // box around the damaged rectangles rather than each on its own (each
    // would look through all of them): the box's objects keep their order.
    b->m_rect = wxRect(500, 120, 100, 50);
    auto* between = new CTestBox(wxRect(320, 100, 20, 20), wxColour(40, 160, 60));
    doc->Add(item, between);
    between->m_pView = view;
    std::vector<CBriselObject*> many;
    for (int i = 0; i < 12000; ++i)
        many.push_back(new CTestBox(wxRect(10 + (i % 200) * 4, 3000 + (i / 200) * 4, 3, 3)));
    doc->AddObjects(item, many);
    for (CBriselObject* object : many)
        object->m_pView = view;
    view->Select(a, false);
    view->Select(b, true);
    WholeRepaint();
    const wxImage dragged = Drag(wxPoint(110, 110), {wxPoint(4, 3), wxPoint(3, 4), wxPoint(5, 2), wxPoint(60, 20)});
    ASSERT_EQ(a->m_rect.GetPosition(), wxPoint(172, 129));
    ExpectAsRepaintedWhole(dragged);
}

TEST_F(CanvasTextPaint, AnUnchangedTextIsCopiedAndAChangedOneDrawnAgain)
{
    CWebText* text = AddText(wxRect(420, 200, 180, 70), 7);
    // Drawn once, then again unchanged: the second paint keeps its picture.
    WholeRepaint();
    const long first = CTextPicture::MadeCount();
    WholeRepaint();
    EXPECT_GT(CTextPicture::MadeCount(), first);
    const long made = CTextPicture::MadeCount();
    // A box dragged over the text and off it again: the text is repainted
    // from the picture it keeps.
    view->Select(c, false);
    const wxImage moved = Drag(wxPoint(160, 310), {wxPoint(150, -60), wxPoint(160, -20), wxPoint(150, 100)});
    EXPECT_EQ(CTextPicture::MadeCount(), made);
    int count = 0;
    std::string where = testutil::PixelDifferences(moved, WholeRepaint(), &count);
    EXPECT_EQ(count, 0) << "first differences at " << where;

    // Each change of what the text shows shows at its next paint, whether or
    // not it asked for a new layout.
    const wxRect area = text->m_rect;
    const auto firstRun = [&]() -> wxRichTextPlainText* {
        auto* paragraph = wxDynamicCast(text->GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
        return wxDynamicCast(paragraph->GetChildren().GetFirst()->GetData(), wxRichTextPlainText);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the colour of a run", [&] { firstRun()->GetAttributes().SetTextColour(wxColour(0, 160, 0)); }},
        {"the words of a run", [&] { firstRun()->SetText("Other words "); }},
        {"the width of the box",
         [&] {
             wxRect r = text->m_rect;
             r.width -= 60;
             text->MoveTo(r, view);
         }},
        {"a paragraph's alignment",
         [&] {
             auto* paragraph = wxDynamicCast(text->GetBuffer().GetChildren().GetFirst()->GetData(), wxRichTextParagraph);
             paragraph->GetAttributes().SetAlignment(wxTEXT_ALIGNMENT_RIGHT);
             text->GetBuffer().Invalidate(wxRICHTEXT_ALL);
         }},
    };
    for (const auto& change : changes)
    {
        SCOPED_TRACE(change.first);
        const wxImage before = Screen();
        change.second();
        wxRect shown = area;
        view->DocToClient(shown);
        canvas()->RefreshRect(shown, false);
        canvas()->Update();
        const wxImage after = Screen();
        testutil::PixelDifferences(before, after, &count);
        EXPECT_GT(count, 0) << "the change shows";
        where = testutil::PixelDifferences(after, WholeRepaint(), &count);
        EXPECT_EQ(count, 0) << "first differences at " << where;
    }
}
