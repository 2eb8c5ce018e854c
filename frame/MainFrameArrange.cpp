// Align, arrange and table commands, handed to the canvas operation of the
// same name. Align and space take the command's id.
#include "frame/MainFrameForward.h"

#include "canvas/BriselCanvas.h"

// Routes the frame's align, arrange, ruler guide and table commands to the canvas behind m_pCanvas
// and does no layout work of its own. A command handler tests the pointer first, so with no canvas
// the command does nothing and shows no message. The OnUpdate handlers are the other half:
// wxWidgets calls them to learn the state of a menu item or button, and they ask EnableWithView
// before letting the canvas refine the answer. They use m_pCanvas without a test of their own, so
// that helper must return true only while a canvas exists.
void CMainFrame::OnAlign(wxCommandEvent& event)
{
    // GetId returns a signed int and the canvas call is handed an unsigned one. A positive id such
    // as 1200 comes through unchanged, but a negative one such as wxID_ANY (-1) would become
    // 4294967295 where unsigned int has 32 bits.
    if (m_pCanvas)
        m_pCanvas->OnAlign(static_cast<unsigned int>(event.GetId()));
}

// Only the id crosses to the canvas, so one handler can serve several commands and the canvas has
// to tell them apart by that number.
void CMainFrame::OnAlignSpace(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignSpace(static_cast<unsigned int>(event.GetId()));
}

// From here on the event itself is passed, so the canvas has its id and whatever else it carries;
// the frame neither reads nor changes it.
void CMainFrame::OnAlignVertical(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignVertical(event);
}

void CMainFrame::OnAlignHorizontal(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignHorizontal(event);
}

void CMainFrame::OnAlignMoveToFront(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignMoveToFront(event);
}

void CMainFrame::OnAlignMoveToBack(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignMoveToBack(event);
}

void CMainFrame::OnAlignMoveForward(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignMoveForward(event);
}

void CMainFrame::OnAlignMoveBack(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignMoveBack(event);
}

void CMainFrame::OnAlignGroup(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignGroup(event);
}

void CMainFrame::OnAlignUngroup(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignUngroup(event);
}

void CMainFrame::OnAlignMerge(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignMerge(event);
}

void CMainFrame::OnAlignSplit(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAlignSplit(event);
}

void CMainFrame::OnSetTabOrder(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSetTabOrder(event);
}

void CMainFrame::OnObjectArrangeObjects(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnObjectArrangeObjects(event);
}

void CMainFrame::OnArrangeEditPoints(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnArrangeEditPoints(event);
}

void CMainFrame::OnAddHorizontalRulerGuide(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAddHorizontalRulerGuide(event);
}

void CMainFrame::OnAddVerticalRulerGuide(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnAddVerticalRulerGuide(event);
}

// The frame asks for no confirmation before handing this on.
void CMainFrame::OnClearAllRulerGuides(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnClearAllRulerGuides(event);
}

void CMainFrame::OnFormatRulerGuides(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnFormatRulerGuides(event);
}

void CMainFrame::OnTableInsertRowsOrColumns(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableInsertRowsOrColumns(event);
}

void CMainFrame::OnTableMergeCells(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableMergeCells(event);
}

void CMainFrame::OnTableSplitCells(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableSplitCells(event);
}

void CMainFrame::OnTableDeleteColumn(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableDeleteColumn(event);
}

void CMainFrame::OnTableDeleteRow(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableDeleteRow(event);
}

void CMainFrame::OnTableColumnWidth(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableColumnWidth(event);
}

void CMainFrame::OnTableRowHeight(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableRowHeight(event);
}

void CMainFrame::OnTableHTML(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableHTML(event);
}

void CMainFrame::OnTableCellHTML(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnTableCellHTML(event);
}

void CMainFrame::OnUpdateAlign(wxUpdateUIEvent& event)
{
    // The helper has to run first, because its answer decides whether m_pCanvas is touched at all.
    // On false the canvas is not asked, and the item keeps the state the helper left in the event.
    if (EnableWithView(event))
        m_pCanvas->OnUpdateAlign(event);
}

void CMainFrame::OnUpdateGroup(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateGroup(event);
}

void CMainFrame::OnUpdateUngroup(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateUngroup(event);
}

void CMainFrame::OnUpdateSplit(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateSplit(event);
}

// wxWidgets sends update events often, in idle time and before a menu opens, so this path and the
// canvas method behind it should stay quick and free of side effects.
void CMainFrame::OnUpdateSetTabOrder(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateSetTabOrder(event);
}

void CMainFrame::OnUpdateObjectArrangeObjects(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateObjectArrangeObjects(event);
}

void CMainFrame::OnUpdateArrangeEditPoints(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateArrangeEditPoints(event);
}

// A disabled item does not block the command itself: OnTableInsertRowsOrColumns tests only for a
// canvas, so a call that arrives another way still reaches it.
void CMainFrame::OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableInsertRowsOrColumns(event);
}

void CMainFrame::OnUpdateTableMergeCells(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableMergeCells(event);
}

void CMainFrame::OnUpdateTableSplitCells(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableSplitCells(event);
}

void CMainFrame::OnUpdateTableDeleteColumn(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableDeleteColumn(event);
}

void CMainFrame::OnUpdateTableDeleteRow(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableDeleteRow(event);
}

void CMainFrame::OnUpdateTableColumnWidth(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableColumnWidth(event);
}

void CMainFrame::OnUpdateTableRowHeight(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableRowHeight(event);
}

void CMainFrame::OnUpdateTableHTML(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableHTML(event);
}

// Answered apart from the table's own HTML item, so the canvas can enable one and disable the
// other.
void CMainFrame::OnUpdateTableCellHTML(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateTableCellHTML(event);
}
