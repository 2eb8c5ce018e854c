// The inspector's number rows under the real main window: the editor a
// designer opens on such a row shows the value whole beside its arrows, and
// the arrows (clicked with the real pointer), the Up key and the wheel step
// the object's value, each step one the designer can undo.
#include "DesignerWindowTest.h"

#include "commands/CommandIds.h"
#include "controls/SpinArrows.h"
#include "frame/PropertyInspector.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/propgridpagestate.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

class NumberRows : public DesignerWindow
{
protected:
    // A text on the page, selected, its opacity row's editor open. The
    // window is `width` wide and stands as far left as it must for its
    // inspector to be on the screen; a value column of `valueColumn` pixels
    // is the one a designer leaves by dragging the splitter to read the
    // labels whole (0 keeps the inspector's own).
    void OpenOpacityEditor(int width, int valueColumn)
    {
        m_frame->Maximize(false);
        const int left = std::min(0, wxGetDisplaySize().x - width);
        m_frame->SetSize(wxRect(left, 0, width, 740));
        WaitFor([&] { return m_frame->GetSize().x == width; }, 1000);
        PickTool(ID_TOOL_TEXT);
        Drag({100, 100}, {300, 200}, 4);
        CBriselPageItem* item = m_frame->GetPageItem();
        ASSERT_FALSE(item->m_Page.m_arrObjects.empty());
        m_object = item->m_Page.m_arrObjects.back();
        View()->Select(m_object, false);
        FlushIdle();
        m_grid = m_frame->GetPropertyInspector()->GetGrid();
        if (valueColumn > 0)
            m_grid->SetSplitterPosition(m_grid->GetClientSize().x - valueColumn);
        m_row = m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(ObjectRows::Opacity);
        ASSERT_NE(m_row, nullptr);
        ASSERT_EQ(m_row->GetEditorClass(), wxPGEditor_SpinCtrl);
        m_grid->EnsureVisible(m_row);
        FlushIdle();
        m_grid->SelectProperty(m_row, true);
        FlushIdle();
        m_field = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
        ASSERT_NE(m_field, nullptr);
        m_arrows = m_grid->GetEditorControlSecondary();
        ASSERT_NE(m_arrows, nullptr);
        ASSERT_TRUE(WaitFor([&] { return m_field->IsShownOnScreen() && m_arrows->IsShownOnScreen(); }));
    }

    // A click of the real pointer at a point of a window's client area.
    void ClickAt(wxWindow* window, wxPoint point)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(point));
        FlushIdle();
        sim.MouseClick();
        FlushIdle();
    }

    // A turn of the wheel over the field, as the toolkit reports one.
    void Wheel(int notches)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(m_field);
        wheel.SetPosition(wxPoint(m_field->GetClientSize().x / 2, m_field->GetClientSize().y / 2));
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        wheel.m_wheelDelta = 120;
        wheel.m_wheelRotation = 120 * notches;
        m_field->ProcessWindowEvent(wheel);
        FlushIdle();
    }

    int Opacity() const { return m_frame->GetPageItem()->m_Page.m_arrObjects.back()->m_nOpacity; }

    CBriselObject* m_object = nullptr;
    wxPropertyGrid* m_grid = nullptr;
    wxPGProperty* m_row = nullptr;
    wxTextCtrl* m_field = nullptr;
    wxWindow* m_arrows = nullptr;
};

TEST_F(NumberRows, TheEditorShowsTheValueWholeBesideItsArrowsAndStepsTheObject)
{
    ASSERT_NE(NewProject(), nullptr);
    const struct
    {
        int width;
        int valueColumn;
    } layouts[] = {{1024, 100}, {1024, 0}, {1366, 0}};
    for (const auto& layout : layouts)
    {
        const wxString name = wxString::Format("%d-%d", layout.width, layout.valueColumn);
        SCOPED_TRACE(name);
        OpenOpacityEditor(layout.width, layout.valueColumn);
        if (HasFatalFailure())
            return;

        // The field and the arrows stay inside the row's value cell, side by
        // side, and the field holds the row's widest value with its margins.
        const wxRect field = m_field->GetRect();
        // Where the arrows are drawn and take clicks: all of the toolkit's
        // spin button, a part of ours.
        auto* ours = dynamic_cast<CSpinArrows*>(m_arrows);
        const wxRect drawn = ours ? ours->GetArrowsRect() : wxRect(m_arrows->GetClientSize());
        const wxRect arrows(m_arrows->GetPosition() + drawn.GetPosition(), drawn.GetSize());
        const int cellLeft = m_grid->GetSplitterPosition();
        const int cellRight = m_grid->GetClientSize().x;
        EXPECT_FALSE(field.Intersects(arrows)) << "field " << field.x << "+" << field.width << ", arrows "
                                               << arrows.x << "+" << arrows.width;
        EXPECT_GE(field.x, cellLeft);
        EXPECT_GE(arrows.x, cellLeft);
        EXPECT_LE(field.GetRight(), cellRight);
        EXPECT_LE(arrows.GetRight(), cellRight);
        EXPECT_LE(arrows.GetBottom(), field.GetBottom() + 1);
        EXPECT_EQ(m_field->GetValue(), "100");
        const int needed = m_field->GetSizeFromTextSize(m_field->GetTextExtent("100")).x;
        EXPECT_GE(field.width, needed) << "the value 100 needs " << needed;
        testutil::SaveScreenshot(m_frame, "numberrows", "opacity-editor-" + name);

        CBriselPageItem* item = m_frame->GetPageItem();
        ASSERT_EQ(Opacity(), 100);
        const size_t steps = item->m_Page.m_arrUndo.size();
        const wxPoint up(drawn.x + drawn.width / 2, drawn.y + drawn.height / 4);
        const wxPoint down(drawn.x + drawn.width / 2, drawn.y + drawn.height * 3 / 4);

        // The row's maximum holds: the up arrow at 100 changes nothing.
        ClickAt(m_arrows, up);
        EXPECT_EQ(Opacity(), 100);
        EXPECT_EQ(m_field->GetValue(), "100");
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps);

        // The down arrow, twice, each press a step of the object; the field
        // keeps the keyboard.
        ClickAt(m_arrows, down);
        ASSERT_TRUE(WaitFor([&] { return Opacity() == 99; })) << Opacity();
        EXPECT_EQ(m_field->GetValue(), "99");
        ClickAt(m_arrows, down);
        ASSERT_TRUE(WaitFor([&] { return Opacity() == 98; })) << Opacity();
        EXPECT_EQ(m_field->GetValue(), "98");
        EXPECT_EQ(wxWindow::FindFocus(), m_field);

        // The Up key in the field steps it back, and the row stays the one
        // edited with the keyboard in its field.
        m_field->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == m_field; }));
        wxUIActionSimulator sim;
        sim.MouseMove(m_field->ClientToScreen(wxPoint(m_field->GetClientSize().x / 2, 2)));
        FlushIdle();
        sim.Char(WXK_UP);
        FlushIdle();
        ASSERT_TRUE(WaitFor([&] { return Opacity() == 99; })) << Opacity();
        EXPECT_EQ(m_field->GetValue(), "99");
        EXPECT_EQ(m_grid->GetSelection(), m_row);
        EXPECT_EQ(wxWindow::FindFocus(), m_field);

        // A turn of the wheel towards the designer steps it down.
        Wheel(-1);
        ASSERT_TRUE(WaitFor([&] { return Opacity() == 98; })) << Opacity();
        EXPECT_EQ(m_field->GetValue(), "98");
        EXPECT_EQ(item->m_Page.m_arrUndo.size(), steps + 4);
        testutil::SaveScreenshot(m_frame, "numberrows", "opacity-stepped-" + name);

        // Each step is undone on its own, back to the value drawn, once the
        // designer is back on the page (in the field, undo is the field's).
        Canvas()->SetFocus();
        ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == Canvas(); }));
        ASSERT_TRUE(Command(ID_UNDO));
        FlushIdle();
        EXPECT_EQ(Opacity(), 99);
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(Command(ID_UNDO));
            FlushIdle();
        }
        EXPECT_EQ(Opacity(), 100);
        View()->Select(nullptr, false);
        FlushIdle();
    }
}
