// A text that is a table cell grows with its text while it is edited like
// any text, and its editor stands where the cell's vertical alignment puts
// it in a row taller than the text. The table kind has no cells of its own
// yet: the cell here is a text that answers its row's height.
#include "TextEditorFixture.h"

#include <wx/uiaction.h>

namespace
{
class CCellText : public CWebText
{
public:
    CCellText(const wxRect& rect, double rowHeight) : CWebText(rect), m_dRowHeight(rowHeight) {}
    double GetTableCellHeight() const override { return m_dRowHeight; }
    double m_dRowHeight;
};
} // namespace

TEST_F(TextEditorFixture, ACellsEditorFollowsItsVerticalAlignmentWhileTheTextGrows)
{
    struct SCase
    {
        const char* name;
        int verticalAlign;
        double rowHeight;
        // offset of the editor below the cell's grown rectangle, from its height
        std::function<int(int)> offset;
    };
    const SCase cases[] = {
        {"top", 0, 300.0, [](int) { return 0; }},
        {"middle", 1, 300.7, [](int height) { return static_cast<int>((300 - height) * 0.5) - 1; }},
        {"bottom", 2, 300.0, [](int height) { return 300 - 2 - height; }},
        // A row no taller than the text leaves the editor at the top.
        {"bottom, short row", 2, 20.0, [](int) { return 0; }},
        {"a text of its own", 2, 0.0, [](int) { return 0; }},
    };
    int x = 20;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* cell = new CCellText(wxRect(x, 60, 150, 24), c.rowHeight);
        x += 170;
        doc->Add(item, cell);
        cell->m_pView = view;
        cell->Initialize("cell", view);
        cell->m_nVerticalAlign = c.verticalAlign;
        cell->m_nPaddingTop = 3;
        cell->m_nPaddingLeft = 2;
        cell->m_nBorderWidth = 1;
        page().CheckPointIfChanged();
        view->Select(cell, false);
        cell->OnOpen(view);
        CHtmlRichTextCtrl* editor = Editor();
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        wxUIActionSimulator sim;
        for (int i = 0; i < 5; ++i)
        {
            sim.Char(WXK_RETURN);
            sim.Text("row");
        }
        ASSERT_TRUE(WaitFor([&] { return cell->m_rect.height > 24; })) << cell->m_rect.height;
        Settle();
        const wxRect grown = cell->m_rect;
        EXPECT_EQ(editor->GetPosition(), Win(wxPoint(grown.x + 1 + 2, grown.y + c.offset(grown.height) + 1 + 3)))
            << "height " << grown.height;
        // Inside border and padding, two pixels off the bottom edge.
        EXPECT_EQ(editor->GetSize().y, grown.height - 2 - 1 - 1 - 3 + 1);
        canvas()->KillEditFocus();
        EXPECT_EQ(cell->GetText(), "cell\nrow\nrow\nrow\nrow\nrow");
        view->Deselect(cell);
    }
    testutil::SaveScreenshot(frame, "text", "cells-grown");
}
