// A table as a user makes it in the real main window: drawn from the
// toolbox, a cell clicked and typed into in place, a row inserted from the
// Table menu, two cells merged, the merge undone, the page published; and
// the presses on a table that pick cells, which leave it where it is.
#include "common/ToolBoxClicks.h"
#include "tests/walks/DesignerWindowTest.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "commands/CommandIds.h"
#include "objects/table/ui/InsertRowColumnDlg.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include "TableTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/WaitFor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <vector>

namespace
{
using testutil::WaitFor;

struct CCloseProjects
{
    wxDocManager* manager;
    ~CCloseProjects()
    {
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};
} // namespace

class TableWindow : public DesignerWindow
{
protected:


    CWebTable* Table() const
    {
        CBriselPageItem* item = m_frame->GetPageItem();
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            if (auto* table = wxDynamicCast(object, CWebTable))
                return table;
        return nullptr;
    }



    // The column and row of each selected cell of the table.
    std::vector<std::pair<int, int>> PickedCells() const
    {
        std::vector<std::pair<int, int>> picked;
        CWebTable* table = Table();
        for (int column = 0; table && column < table->m_nColumns; ++column)
            for (int row = 0; row < table->m_nRows; ++row)
                if (table->m_pCells[column][row].bSelected)
                    picked.emplace_back(column, row);
        return picked;
    }

    // A new project holding a 2 x 2 table drawn from the toolbox; the
    // table, selected, or null.
    CWebTable* DrawTableInNewProject()
    {
        if (!dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW)))
            return nullptr;
        FlushIdle();
        PickTool(ID_TOOL_TABLE);
        Drag(wxPoint(60, 60), wxPoint(360, 160));
        return Table();
    }

    void PickTool(int id)
    {
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), id, [] { FlushIdle(); })) << id;
        EXPECT_EQ(CBaseTool::g_toolType, id);
    }

    // The screen point of a page point on the canvas.
    wxPoint Screen(wxPoint page)
    {
        View()->DocToClient(page);
        return m_frame->GetCanvas()->ClientToScreen(page);
    }

    // A click with the real pointer on the middle of a cell, Ctrl held when asked.
    void ClickCell(int column, int row, bool control = false, bool twice = false)
    {
        const wxPoint centre = Table()->GetCell(column, row)->m_rect.GetPosition() +
                               wxPoint(Table()->GetCell(column, row)->m_rect.width / 2, 6);
        Click(centre, control, twice);
    }

    // A click with the real pointer at a page point.
    void Click(wxPoint page, bool control = false, bool twice = false)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(Screen(page));
        FlushIdle();
        if (control)
            sim.KeyDown(WXK_CONTROL);
        if (twice)
            sim.MouseDblClick();
        else
            sim.MouseClick();
        if (control)
            sim.KeyUp(WXK_CONTROL);
        WaitFor([] { return false; }, 200);
        FlushIdle();
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        m_frame->GetCanvas()->Update();
        testutil::SaveScreenshot(m_frame, "table", name);
    }
};

TEST_F(TableWindow, DrawTypeInsertMergeUndoPublish)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    CBriselPageItem* item = m_frame->GetPageItem();
    ASSERT_NE(item, nullptr);

    // Drawn from the toolbox: a 2 x 2 table over the dragged rectangle.
    PickTool(ID_TOOL_TABLE);
    Drag(wxPoint(60, 60), wxPoint(360, 160));
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 1u);
    CWebTable* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(tabletest::Shape(*table), "../../");
    EXPECT_EQ(table->m_rect.GetPosition(), wxPoint(60, 60));
    EXPECT_NEAR(table->m_rect.width, 304, 2);
    EXPECT_EQ(CBaseTool::g_toolType, CBaseTool::SelectToolId);
    ASSERT_TRUE(View()->IsSelected(table));
    Shot("1-drawn");

    // A click on the second cell of the first row makes it current; its
    // rows show in the inspector.
    ClickCell(1, 0);
    EXPECT_EQ(std::make_pair(table->m_nCurColumn, table->m_nCurRow), std::make_pair(1, 0));
    EXPECT_TRUE(table->m_pCells[1][0].bSelected);
    Shot("2-cell-selected");

    // A double click opens the cell's editor; the words typed stay in the cell.
    const size_t stepsBeforeTyping = Checkpoints(item);
    ClickCell(0, 0, false, true);
    CHtmlRichTextCtrl* editor = m_frame->GetCanvas()->GetShownTextEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_pOwner, table->GetCell(0, 0));
    editor->SetFocus();
    editor->SelectAll();
    FlushIdle();
    wxUIActionSimulator keys;
    keys.Text("Price list");
    ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == "Price list"; })) << editor->GetValue();
    Shot("3-typing");
    keys.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return m_frame->GetCanvas()->GetShownTextEditor() == nullptr; }));
    table = Table();
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), "Price list");
    EXPECT_EQ(Checkpoints(item), stepsBeforeTyping + 1);
    EXPECT_TRUE(doc->IsModified());

    // Opening a cell and leaving it unchanged is no step.
    const size_t stepsAfterTyping = Checkpoints(item);
    ClickCell(0, 0, false, true);
    ASSERT_NE(m_frame->GetCanvas()->GetShownTextEditor(), nullptr);
    keys.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return m_frame->GetCanvas()->GetShownTextEditor() == nullptr; }));
    EXPECT_EQ(Checkpoints(item), stepsAfterTyping);
    table = Table();

    // A row below the first, from the Table menu's insert dialog.
    View()->Select(table, false);
    table->SelectCell(0, 0, false);
    const size_t stepsBeforeInsert = Checkpoints(item);
    m_answer = [](wxDialog& dialog) {
        auto* insert = dynamic_cast<CInsertRowColumnDlg*>(&dialog);
        if (!insert)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(insert->m_nCount, 1);
        EXPECT_TRUE(insert->m_bColumns);
        insert->m_bColumns = false;
        insert->m_nCount = 1;
        insert->m_bBefore = false;
        return static_cast<int>(wxID_OK);
    };
    ASSERT_TRUE(UpdateUi(ID_TABLE_INSERT_ROWS_OR_COLUMNS).GetEnabled());
    ASSERT_TRUE(Command(ID_TABLE_INSERT_ROWS_OR_COLUMNS));
    m_answer = nullptr;
    FlushIdle();
    table = Table();
    EXPECT_EQ(tabletest::Shape(*table), "../../../");
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), "Price list");
    EXPECT_EQ(Checkpoints(item), stepsBeforeInsert + 1) << "one undo step";
    wxSize minimum;
    table->GetMinSize(minimum);
    EXPECT_EQ(table->m_rect.GetSize(), minimum);
    Shot("4-row-inserted");

    // The two cells of the new row, picked with a click and a Ctrl+click, merged.
    ClickCell(0, 1);
    ClickCell(1, 1, true);
    EXPECT_TRUE(table->m_pCells[0][1].bSelected && table->m_pCells[1][1].bSelected);
    ASSERT_TRUE(UpdateUi(ID_TABLE_MERGE_CELLS).GetEnabled());
    const std::vector<double> widthsBeforeMerge = tabletest::Widths(*table);
    const wxRect rectBeforeMerge = table->m_rect;
    ASSERT_TRUE(Command(ID_TABLE_MERGE_CELLS));
    FlushIdle();
    table = Table();
    EXPECT_EQ(tabletest::Shape(*table), "../2-/../");
    Shot("5-merged");

    // Undo gives back the page as it was before the merge.
    EXPECT_TRUE(item->m_Page.CanUndo());
    ASSERT_TRUE(Command(ID_UNDO));
    EXPECT_TRUE(item->m_Page.CanRedo());
    FlushIdle();
    table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(tabletest::Shape(*table), "../../../");
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), "Price list");
    EXPECT_EQ(tabletest::Widths(*table), widthsBeforeMerge);
    EXPECT_EQ(table->m_rect, rectBeforeMerge);
    ASSERT_TRUE(Command(ID_REDO));
    FlushIdle();
    table = Table();
    EXPECT_EQ(tabletest::Shape(*table), "../2-/../");
    Shot("6-undo-redo");

    // Published: the page passes the checker and the table stands where drawn.
    testutil::CTempDir dir;
    const wxString folder = dir.File("site");
    item->m_Page.m_nDocType = 3;
    doc->GeneratePage(nullptr, item, true, 0, folder, false);
    const wxString page = item->m_strName + ".html";
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder, {page});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_nLine << ": " << message.m_strText;
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder, {{page, {table->m_strID}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));
    ASSERT_TRUE(check.m_arrPages.front().HasBox(table->m_strID));
    EXPECT_NEAR(check.m_arrPages.front().m_mapBoxes.at(table->m_strID).m_dLeft, 60, 1);
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("visible-text.js", {folder + "/" + page}, lines, error)) << error;
    EXPECT_TRUE(wxJoin(lines, '\n').Contains("Price list")) << wxJoin(lines, '\n');
}

// Presses on a table that pick cells leave the table where it is: a click
// on the row or column strip picks that row's or column's cells, and while
// a cell's text is edited a drag over the table moves nothing.
TEST_F(TableWindow, PressesThatPickCellsLeaveTheTableInPlace)
{
    CCloseProjects closeProjects{m_manager};
    CWebTable* table = DrawTableInNewProject();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(View()->IsSelected(table));
    const wxRect drawn = table->m_rect;

    // The strips run along the top and the left edge, inside the border.
    const wxRect second = table->GetCell(1, 1)->m_rect;
    const struct
    {
        const char* name;
        int handle;
        wxPoint at;
        std::vector<std::pair<int, int>> picked; // column, row
    } strips[] = {
        {"the second row's strip", CWebTable::HandleRowStrip, wxPoint(drawn.x + 1, second.y + second.height / 2),
         {{0, 1}, {1, 1}}},
        {"the second column's strip", CWebTable::HandleColumnStrip, wxPoint(second.x + second.width / 2, drawn.y + 1),
         {{1, 0}, {1, 1}}},
    };
    for (const auto& strip : strips)
    {
        SCOPED_TRACE(strip.name);
        table = Table();
        ASSERT_EQ(table->HitTest(strip.at, View(), true), strip.handle);
        Mouse(wxEVT_LEFT_DOWN, strip.at);
        Mouse(wxEVT_LEFT_UP, strip.at);
        FlushIdle();
        table = Table();
        EXPECT_EQ(PickedCells(), strip.picked);
        EXPECT_EQ(table->m_rect, drawn);
    }

    // A double click opens the first cell's text; a drag over the table
    // then moves nothing.
    ClickCell(0, 0, false, true);
    ASSERT_NE(m_frame->GetCanvas()->GetShownTextEditor(), nullptr);
    const wxRect cell = Table()->GetCell(1, 1)->m_rect;
    const wxPoint from = cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2);
    Drag(from, from + wxPoint(80, 60));
    EXPECT_EQ(Table()->m_rect, drawn);
    Shot("presses-keep-the-table");
    wxUIActionSimulator().Char(WXK_ESCAPE);
    WaitFor([&] { return m_frame->GetCanvas()->GetShownTextEditor() == nullptr; });
}

// A click on a cell of a table inside a form inside a form picks that cell:
// the cells are found where the canvas draws them, at the table's place on
// the page. The point clicked lies near the first cell's far corner, where
// a cell placed by the inner form's place within the outer one (40 pixels
// up and left of it) would be the last cell.
TEST_F(TableWindow, AClickPicksTheCellOfATableInNestedForms)
{
    CCloseProjects closeProjects{m_manager};
    ASSERT_NE(NewProject(), nullptr);
    CBriselPageItem* item = m_frame->GetPageItem();
    PickTool(ID_TOOL_FORM_AREA);
    Drag(wxPoint(40, 40), wxPoint(600, 440));
    PickTool(ID_TOOL_FORM_AREA);
    Drag(wxPoint(100, 100), wxPoint(560, 400));
    PickTool(ID_TOOL_TABLE);
    Drag(wxPoint(150, 150), wxPoint(450, 310));
    CWebTable* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(item->m_Page.m_arrObjects.size(), 3u);
    CBriselObject* outer = item->m_Page.m_arrObjects[0];
    CBriselObject* inner = item->m_Page.m_arrObjects[1];
    ASSERT_EQ(inner->m_nContainerID, outer->m_nObjectID);
    ASSERT_EQ(table->m_nContainerID, inner->m_nObjectID);
    ASSERT_EQ(table->m_nColumns, 2);
    ASSERT_EQ(table->m_nRows, 2);
    ASSERT_TRUE(View()->IsSelected(table));
    Canvas()->Refresh();
    Canvas()->Update();
    FlushIdle();

    const wxRect drawn = table->m_rect;
    Click(drawn.GetPosition() + wxPoint(drawn.width / 2 - 10, drawn.height / 2 - 10));
    table = Table();
    EXPECT_EQ(PickedCells(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(View()->GetSelection(), std::vector<CBriselObject*>{table});
    EXPECT_EQ(table->m_rect, drawn);
    Shot("cell-in-nested-forms");
}

// Tab while a cell is being edited ends that edit and opens the next cell,
// wrapping from the last cell to the first; Shift+Tab goes back.
TEST_F(TableWindow, TabWhileEditingMovesTheEditorToTheNextCell)
{
    CCloseProjects closeProjects{m_manager};
    ASSERT_NE(DrawTableInNewProject(), nullptr);

    ClickCell(0, 0, false, true);
    CBriselCanvas* canvas = m_frame->GetCanvas();
    auto editing = [&](int column, int row) {
        CHtmlRichTextCtrl* editor = canvas->GetShownTextEditor();
        return editor && Table() && editor->m_pOwner == Table()->GetCell(column, row);
    };
    ASSERT_TRUE(WaitFor([&] { return editing(0, 0); }));
    const struct
    {
        const char* text;
        bool back;
        int column, row; // the cell edited after the key
    } steps[] = {{"A", false, 1, 0}, {"B", false, 0, 1}, {"C", false, 1, 1}, {"D", false, 0, 0}, {"", true, 1, 1}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.text);
        CHtmlRichTextCtrl* editor = canvas->GetShownTextEditor();
        ASSERT_NE(editor, nullptr);
        editor->SetFocus();
        FlushIdle();
        wxUIActionSimulator keys;
        if (*step.text)
        {
            editor->SelectAll();
            keys.Text(step.text);
            ASSERT_TRUE(WaitFor([&] { return editor->GetValue() == step.text; })) << editor->GetValue();
        }
        keys.Char(WXK_TAB, step.back ? wxMOD_SHIFT : wxMOD_NONE);
        ASSERT_TRUE(WaitFor([&] { return editing(step.column, step.row); }))
            << "editor " << (canvas->GetShownTextEditor() ? "open" : "closed");
    }
    Shot("tab-while-editing");
    wxUIActionSimulator().Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([&] { return canvas->GetShownTextEditor() == nullptr; }));
    CWebTable* table = Table();
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), "A");
    EXPECT_EQ(table->GetCell(1, 0)->GetText(), "B");
    EXPECT_EQ(table->GetCell(0, 1)->GetText(), "C");
    EXPECT_EQ(table->GetCell(1, 1)->GetText(), "D");
}

namespace
{
// The controls of window whose words do not fit the room they are given,
// by their labels.
std::vector<wxString> CutLabels(wxWindow* window)
{
    std::vector<wxString> cut;
    for (wxWindow* child : window->GetChildren())
    {
        if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxRadioButton*>(child) ||
            dynamic_cast<wxButton*>(child) || dynamic_cast<wxCheckBox*>(child))
        {
            if (child->IsShown() && (child->GetSize().x < child->GetBestSize().x ||
                                     child->GetSize().y < child->GetBestSize().y))
                cut.push_back(child->GetLabel() + wxString::Format(" (%dx%d, needs %dx%d)", child->GetSize().x, child->GetSize().y, child->GetBestSize().x, child->GetBestSize().y));
        }
        for (const wxString& label : CutLabels(child))
            cut.push_back(label);
    }
    return cut;
}
} // namespace

// The Table menu's Insert Rows or Columns dialog shows each of its words
// whole, for columns and for rows, and names the sides "Left of selection"
// and "Right of selection".
TEST_F(TableWindow, TheInsertDialogShowsItsWordsWhole)
{
    CCloseProjects closeProjects{m_manager};
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    PickTool(ID_TOOL_TABLE);
    Drag(wxPoint(60, 60), wxPoint(360, 160));
    CWebTable* table = Table();
    ASSERT_NE(table, nullptr);
    table->SelectCell(0, 0, false);
    std::vector<std::vector<wxString>> cut;
    std::vector<wxString> sides;
    int shown = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* insert = dynamic_cast<CInsertRowColumnDlg*>(&dialog);
        if (!insert)
            return static_cast<int>(wxID_CANCEL);
        ++shown;
        insert->Show();
        FlushIdle();
        const auto look = [&](const wxString& name) {
            FlushIdle();
            cut.push_back(CutLabels(insert));
            // The title bar has room for the whole title and its close button.
            wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
            bold.MakeBold();
            int width = 0, height = 0;
            insert->GetTextExtent(insert->GetTitle(), &width, &height, nullptr, nullptr, &bold);
            EXPECT_GE(insert->GetSize().x, width + 64) << name << ": \"" << insert->GetTitle() << "\"";
            sides.push_back(insert->m_pBeforeButton->GetLabel() + "|" + insert->m_pAfterButton->GetLabel());
            testutil::SaveScreenshot(insert, "table", name);
        };
        look("insert-columns");
        for (const auto& [id, name] : {std::pair<int, const char*>{11168, "insert-rows"}, {11167, "insert-columns-again"}})
        {
            auto* radio = wxDynamicCast(insert->FindWindow(id), wxRadioButton);
            EXPECT_NE(radio, nullptr);
            if (!radio)
                continue;
            radio->SetValue(true);
            wxCommandEvent chosen(wxEVT_RADIOBUTTON, id);
            chosen.SetEventObject(radio);
            chosen.SetInt(1);
            radio->GetEventHandler()->ProcessEvent(chosen);
            look(name);
        }
        insert->Hide();
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_TABLE_INSERT_ROWS_OR_COLUMNS));
    m_answer = nullptr;
    EXPECT_EQ(shown, 1);
    for (const std::vector<wxString>& labels : cut)
        EXPECT_TRUE(labels.empty()) << wxJoin(wxArrayString(labels.size(), labels.data()), ',');
    EXPECT_EQ(sides, (std::vector<wxString>{"&Left of selection|Righ&t of selection", "&Above selection|&Below selection",
                                           "&Left of selection|Righ&t of selection"}));
}
