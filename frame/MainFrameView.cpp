// The View menu's check items: the panes and toolbars of the main window,
// and the settings of the canvas's editing aids.
#include "frame/MainFrame.h"

#include "app/AppSettings.h"
#include "app/ConfigStore.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/ToolBarPanes.h"
#include "frame/ObjectManagerDlg.h"
#include "frame/PropertyInspector.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/fileconf.h>

void CMainFrame::TogglePane(const char* name)
{
    wxAuiPaneInfo& pane = m_mgr.GetPane(name);
    if (!pane.IsOk())
        return;
    pane.Show(!pane.IsShown());
    UpdatePanes();
}

void CMainFrame::UpdatePanes()
{
    ::UpdatePanes(m_mgr);
}

void CMainFrame::RepaintView()
{
    // The canvas's view draws the page with the new setting; without a
    // shown project the next one is drawn with it.
    if (CBriselView* view = GetView())
        view->OnUpdate(nullptr, nullptr);
}

void CMainFrame::ToggleSetting(bool& setting, const char* key)
{
    setting = !setting;
    std::unique_ptr<CConfigStore> config = OpenConfig();
    config->WriteBool(wxString("/") + key, setting);
}

void CMainFrame::OnViewToolbar(wxCommandEvent& /*event*/)
{
    // The pane's own shown flag: the docking manager shows a window again
    // whose pane still says it is shown.
    TogglePane("ToolbarMain");
}

void CMainFrame::OnUpdateViewToolbar(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane("ToolbarMain").IsShown());
}

void CMainFrame::OnViewFormatTools(wxCommandEvent& /*event*/)
{
    wxAuiPaneInfo& format = m_mgr.GetPane("ToolbarFormat");
    wxAuiPaneInfo& image = m_mgr.GetPane("ToolbarImage");
    if (m_bImageToolbarActive)
    {
        format.Hide();
        image.Show(!image.IsShown());
    }
    else
    {
        image.Hide();
        format.Show(!format.IsShown());
    }
    UpdatePanes();
}

void CMainFrame::OnUpdateViewFormatTools(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane(m_bImageToolbarActive ? "ToolbarImage" : "ToolbarFormat").IsShown());
}

void CMainFrame::OnViewBreakPointsToolbar(wxCommandEvent& /*event*/)
{
    bool& setting = GetAppSettings().m_bShowBreakPointsToolbar;
    ToggleSetting(setting, "ShowBreakPointsToolbar");
    ShowBreakpointRow(setting);
    UpdatePanes();
}

void CMainFrame::OnUpdateViewBreakPointsToolbar(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bShowBreakPointsToolbar);
}

void CMainFrame::OnViewToolbox(wxCommandEvent& /*event*/)
{
    TogglePane("ToolBox");
}

void CMainFrame::OnUpdateViewToolbox(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane("ToolBox").IsShown());
}

void CMainFrame::OnViewSiteManager(wxCommandEvent& /*event*/)
{
    wxAuiPaneInfo& pane = m_mgr.GetPane("SiteManager");
    pane.Show(!pane.IsShown());
    if (pane.IsShown())
    {
        // Back at the head of its layer, with the inspector below it.
        pane.Layer(1).Position(0);
        m_mgr.GetPane("Properties").Layer(1).Position(1);
    }
    UpdatePanes();
}

void CMainFrame::OnUpdateViewSiteManager(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane("SiteManager").IsShown());
}

void CMainFrame::OnViewObjectManager(wxCommandEvent& /*event*/)
{
    wxAuiPaneInfo& pane = m_mgr.GetPane("ObjectManager");
    const bool wasHidden = !pane.IsShown();
    pane.Show(wasHidden);
    UpdatePanes();
    if (wasHidden && m_pObjectManager)
    {
        m_pObjectManager->RebuildRows(true);
        if (!GetSelection().empty())
            m_pObjectManager->SelectObject(GetSelection().front());
    }
}

void CMainFrame::OnUpdateViewObjectManager(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane("ObjectManager").IsShown());
}

void CMainFrame::OnViewPropertyManager(wxCommandEvent& /*event*/)
{
    TogglePane("Properties");
}

void CMainFrame::OnUpdateViewPropertyManager(wxUpdateUIEvent& event)
{
    event.Check(m_mgr.GetPane("Properties").IsShown());
}

void CMainFrame::OnViewGrid(wxCommandEvent& /*event*/)
{
    ToggleSetting(GetAppSettings().m_bShowGrid, "ShowGrid");
    RepaintView();
}

void CMainFrame::OnUpdateViewGrid(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bShowGrid);
}

void CMainFrame::OnViewSnapToGrid(wxCommandEvent& /*event*/)
{
    ToggleSetting(GetAppSettings().m_bSnapToGrid, "SnapToGrid");
}

void CMainFrame::OnUpdateViewSnapToGrid(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bSnapToGrid);
}

void CMainFrame::OnViewRulers(wxCommandEvent& /*event*/)
{
    bool& setting = GetAppSettings().m_bShowRulers;
    ToggleSetting(setting, "ShowRulers");
    ShowRulerRow(setting);
    UpdatePanes();
}

void CMainFrame::OnUpdateViewRulers(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bShowRulers);
}

void CMainFrame::OnViewRulerGuides(wxCommandEvent& /*event*/)
{
    ToggleSetting(GetAppSettings().m_bShowRulerGuides, "ShowRulerGuides");
    RepaintView();
}

void CMainFrame::OnUpdateViewRulerGuides(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bShowRulerGuides);
}

void CMainFrame::OnViewObjectOutlines(wxCommandEvent& /*event*/)
{
    ToggleSetting(GetAppSettings().m_bShowOutlines, "ShowOutlines");
    RepaintView();
}

void CMainFrame::OnUpdateViewObjectOutlines(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bShowOutlines);
}

void CMainFrame::OnViewNonResponsive(wxCommandEvent& /*event*/)
{
    ToggleSetting(GetAppSettings().m_bHighlightNonResponsive, "HighlightNonResponsive");
    RepaintView();
}

void CMainFrame::OnUpdateViewNonResponsive(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bHighlightNonResponsive);
}

void CMainFrame::OnViewRenderInvisible(wxCommandEvent& /*event*/)
{
    ToggleSetting(GetAppSettings().m_bRenderInvisible, "RenderInvisible");
    RepaintView();
}

void CMainFrame::OnUpdateViewRenderInvisible(wxUpdateUIEvent& event)
{
    event.Check(GetAppSettings().m_bRenderInvisible);
}

void CMainFrame::OnViewRefresh(wxCommandEvent& /*event*/)
{
    // The shown page's content again: every object takes its named style
    // anew and rebuilds what it drew before, the page its background
    // picture, and the panes their rows.
    CBriselPageItem* item = GetPageItem();
    if (!item || !m_pCanvas || !GetView())
        return;
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object)
        {
            object->UpdateFromStyle();
            object->m_bRenderDirty = true;
        }
    GetView()->LoadBackground();
    if (m_pPropertyGrid)
        m_pPropertyGrid->ForgetShownObject();
    PropertyGridUpdateSelection(false);
    RefreshObjectManager(true);
    m_pCanvas->Refresh();
}
