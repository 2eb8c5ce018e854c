// Help, preferences, extensions, assets, guide settings and the
// auto-backup timer.
#include "frame/MainFrame.h"

#include <wx/timer.h>

void CMainFrame::OnAbout(wxCommandEvent& /*event*/) {}
void CMainFrame::OnHelp(wxCommandEvent& /*event*/) {}
void CMainFrame::OnHelpOnlineSupport(wxCommandEvent& /*event*/) {}
void CMainFrame::OnHelpVisitWebsite(wxCommandEvent& /*event*/) {}
void CMainFrame::OnHelpCheckForUpdates(wxCommandEvent& /*event*/) {}
void CMainFrame::OnToolsOptions(wxCommandEvent& /*event*/) {}
void CMainFrame::OnExtensionManager(wxCommandEvent& /*event*/) {}
void CMainFrame::OnAssetManager(wxCommandEvent& /*event*/) {}
void CMainFrame::OnAlignGuideSettings(wxCommandEvent& /*event*/) {}
void CMainFrame::OnTimer(wxTimerEvent& /*event*/) {}
