// Kinds whose published look the browser lays out at a size of its own,
// inserted in the main window as a designer inserts them: the tool picked in
// the toolbox, one click on the page. The new object takes that size and the
// canvas draws all of it.
#include "DesignerWindowTest.h"

#include "objects/jqueryui/WebjQueryDatePicker.h"

#include <wx/dcmemory.h>

TEST_F(DesignerWindow, AClickedDatePickerIsAsLargeAsItsWholeCalendar)
{
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    item->m_Page.ClearUndo();
    item->m_Page.EnsureUndoBaseline();
    PickTool(ID_TOOL_JQUERY_DATE_PICKER);
    Drag({40, 40}, {40, 40}, 0);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 1u);
    auto* picker = wxDynamicCast(item->m_Page.m_arrObjects.back(), CWebjQueryDatePicker);
    ASSERT_NE(picker, nullptr);
    // The month the page opens on has six weeks: the calendar's full height.
    const wxDateTime shown = picker->ShownDay();
    EXPECT_EQ(shown.GetMonth(), wxDateTime::Mar);
    EXPECT_EQ(shown.GetYear(), 2003);
    EXPECT_EQ(CalendarWeeks(shown), 6);
    EXPECT_EQ(picker->m_rect, wxRect(wxPoint(40, 40), picker->CalendarSize()));
    EXPECT_GE(picker->m_rect.width, 220);
    EXPECT_GE(picker->m_rect.height, 200);
    // One undo step takes the click back whole.
    EXPECT_EQ(item->m_Page.m_arrUndo.size(), 2u);
    View()->Select(nullptr, false);
    Shot("date-picker-clicked");

    // The last week's row is drawn inside the box: its 31st has the day's
    // cell colour below the fifth week.
    wxBitmap bitmap(400, 320, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        picker->Draw(&dc);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    const CCalendarGeometry g = CCalendarGeometry::For(picker->m_nFontSize, picker->m_theme.contentBorderWidth, 6);
    const int lastRowTop = picker->m_rect.y + picker->m_theme.contentBorderWidth +
                           static_cast<int>(g.firstDayTop + 5 * g.dayPitchExact) + 4;
    const int x = picker->m_rect.x + 40;
    const wxColour cell(drawn.GetRed(x, lastRowTop), drawn.GetGreen(x, lastRowTop), drawn.GetBlue(x, lastRowTop));
    EXPECT_LT(lastRowTop, picker->m_rect.GetBottom());
    EXPECT_NE(cell, picker->m_theme.contentBackgroundColor) << "no day drawn in the sixth week";
}
