// Image tools and effects, zoom, the site-wide tools and the breakpoint
// commands, handed to the canvas operation of the same name; the breakpoint
// entries of the breakpoint menu and bar.
#include "frame/MainFrameForward.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "frame/Commands.h"

#include "model/BreakPoint.h"
#include "model/BriselPageItem.h"

#include <algorithm>

#include <wx/aui/auibar.h>
#include <wx/menu.h>

namespace
{
// A width of 768 with orientation 1 gives "768px (landscape)", and with 2 "768px (portrait)".
// Other orientation values leave the width alone.
wxString BreakpointLabel(const CBreakPoint& breakpoint)
{
    wxString label = wxString::Format("%dpx", breakpoint.m_nMaxWidth);
    if (breakpoint.m_nOrientation == 1)
        label += " (landscape)";
    else if (breakpoint.m_nOrientation == 2)
        label += " (portrait)";
    return label;
}
} // namespace

// Rebuilds the breakpoint entries for the page now shown: the old ones are removed first, then one
// check item and one tool are added per breakpoint. OpenPage calls this after switching, so
// GetPageItem already gives the new page. Without a page the lists stay empty.
void CMainFrame::RefreshResponsiveMenu()
{
    // Entries are added below without gaps from ID_FIRST_BREAKPOINT, so the first id not found
    // marks the end of the old list. A missing menu or bar ends its loop at once.
    for (int id = ID_FIRST_BREAKPOINT; id <= ID_LAST_BREAKPOINT; ++id)
    {
        if (!m_pBreakpointMenu || !m_pBreakpointMenu->FindItem(id))
            break;
        m_pBreakpointMenu->Delete(id);
    }
    for (int id = ID_FIRST_BREAKPOINT; id <= ID_LAST_BREAKPOINT; ++id)
    {
        if (!m_pBreakpointBar || !m_pBreakpointBar->FindTool(id))
            break;
        m_pBreakpointBar->DeleteTool(id);
    }
    if (CBriselPageItem* item = GetPageItem())
    {
        // The ids after the last entry belong to other commands: a page with
        // more breakpoints lists its first fifty.
        const CArrayBreakPoint& breakpoints = item->m_Page.m_arrBreakPoints;
        // The last id is itself usable, hence the + 1; the highest index then lands exactly on
        // ID_LAST_BREAKPOINT.
        const size_t count = std::min<size_t>(breakpoints.GetCount(), ID_LAST_BREAKPOINT - ID_FIRST_BREAKPOINT + 1);
        for (size_t i = 0; i < count; ++i)
        {
            const int id = ID_FIRST_BREAKPOINT + static_cast<int>(i);
            const wxString label = BreakpointLabel(breakpoints[i]);
            if (m_pBreakpointMenu)
                m_pBreakpointMenu->AppendCheckItem(id, label, wxEmptyString);
            if (m_pBreakpointBar)
                m_pBreakpointBar->AddTool(id, label, wxNullBitmap, wxNullBitmap, wxITEM_CHECK, label, wxEmptyString,
                                          nullptr);
        }
    }
    // An AUI toolbar lays out its tools only in Realize. It is called even when no page is shown,
    // so that removed tools disappear too.
    if (m_pBreakpointBar)
        m_pBreakpointBar->Realize();
}

bool CMainFrame::IsSelectToolMoving()
{
    // The current tool type must resolve to a tool before the shared mode counts.
    return CBaseTool::FindTool(CBaseTool::g_toolType) && CBaseTool::IsModeMove();
}

// Asks for a check of overlapping objects, but not in the middle of a move, when positions are
// still changing. A null view means whichever view the canvas has; a request for a view the canvas
// does not show is dropped.
void CMainFrame::CheckObjectOverlaps(CBriselView* view)
{
    if (IsSelectToolMoving())
        return;
    CBriselCanvas* canvas = GetCanvas();
    if (canvas && (!view || canvas->GetView() == view))
        canvas->ScheduleObjectOverlapsCheck();
}

// The view converts a point in place, so a copy is handed to it and the caller's point stays as it
// was. Without a view the point comes back unconverted.
wxPoint CMainFrame::ClientToDoc(CBriselView* view, const wxPoint& point)
{
    wxPoint p = point;
    if (view)
        view->ClientToDoc(p);
    return p;
}

void CMainFrame::OnDropDownToolbarItem(wxAuiToolBarEvent& event)
{
    // The image toolbar's effects tool opens the effects menu below itself;
    // its items reach the image commands like those of the Format menu.
    wxAuiToolBar* bar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar);
    // A click on the tool itself rather than on its arrow is skipped, so that normal toolbar
    // handling continues.
    if (!event.IsDropDownClicked() || !bar)
    {
        event.Skip();
        return;
    }
    wxMenu menu;
    AppendMenuRows(&menu, MenuTables::ImageEffects, false);
    // Sticky keeps the tool drawn as pressed while its menu is open. PopupMenu returns only once
    // the menu has closed, so the state can be cleared right after it.
    bar->SetToolSticky(event.GetId(), true);
    const wxRect tool = bar->GetToolRect(event.GetId());
    // The tool's rectangle is in the bar's coordinates and PopupMenu expects the window's, so the
    // corner is converted by way of the screen.
    PopupMenu(&menu, ScreenToClient(bar->ClientToScreen(tool.GetBottomLeft())));
    bar->SetToolSticky(event.GetId(), false);
}

// This and the command handlers after it pass the event on unchanged, so the canvas can still read
// its id and source. Without a canvas the command ends here, because the event is not skipped.
void CMainFrame::OnImageTools(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnImageTools(event);
}

void CMainFrame::OnSiteMap(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnSiteMap(event);
}

void CMainFrame::OnPageWeight(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnPageWeight(event);
}

void CMainFrame::OnErrorReports(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnErrorReports(event);
}

void CMainFrame::OnToolsSearchIndex(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnToolsSearchIndex(event);
}

void CMainFrame::OnToolsThemeManager(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnToolsThemeManager(event);
}

void CMainFrame::OnToolsAnimationManager(wxCommandEvent& event)
{
    // Like every canvas command, only while a project is shown.
    if (m_pCanvas && GetView())
        m_pCanvas->OnToolsAnimationManager(event);
}

void CMainFrame::OnToolsAnimationTimeLine(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnToolsAnimationTimeLine(event);
}

void CMainFrame::OnPageGoogleAnalystics(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnPageGoogleAnalystics(event);
}

void CMainFrame::OnToolsGlobalReplace(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnToolsGlobalReplace(event);
}

void CMainFrame::OnViewZoom(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnViewZoom(event);
}

void CMainFrame::OnPageAddBreakpoint(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnPageAddBreakpoint(event);
}

void CMainFrame::OnPageManageBreakPoints(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnPageManageBreakPoints(event);
}

void CMainFrame::OnPageBreakPoint(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnPageBreakPoint(event);
}

void CMainFrame::OnCloneAndHide(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnCloneAndHide(event);
}

void CMainFrame::OnIncludeVisibility(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnIncludeVisibility(event);
}

void CMainFrame::OnEditHide(wxCommandEvent& event)
{
    if (m_pCanvas)
        m_pCanvas->OnEditHide(event);
}

// The canvas pointer is used here without a test of its own, as in the update handlers below.
// EnableWithView may therefore answer true only while a canvas exists.
void CMainFrame::OnUpdateImageTools(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateImageTools(event);
}

void CMainFrame::OnUpdateImageCrop(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateImageCrop(event);
}

void CMainFrame::OnUpdateViewZoom(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateViewZoom(event);
}

void CMainFrame::OnUpdatePageBreakPoint(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdatePageBreakPoint(event);
}

void CMainFrame::OnUpdateIncludeVisibility(wxUpdateUIEvent& event)
{
    if (EnableWithView(event))
        m_pCanvas->OnUpdateIncludeVisibility(event);
}
