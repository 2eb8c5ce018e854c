// Edit, object and file commands, and the choice of the current tool: each
// handed to the canvas operation of the same name.
#include "frame/MainFrameForward.h"

void CMainFrame::OnToolboxSelect(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnToolboxSelect, event);
}

void CMainFrame::OnToolBoxChange(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnToolBoxChange, event);
}

void CMainFrame::OnPreviewInBrowser(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnPreviewInBrowser, event);
}

void CMainFrame::OnPreviewEditBrowsers(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnPreviewEditBrowsers, event);
}

void CMainFrame::OnPreviewEntireWebsite(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnPreviewEntireWebsite, event);
}

void CMainFrame::OnFilePublish(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFilePublish, event);
}

void CMainFrame::OnFileSaveAsTemplate(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnFileSaveAsTemplate, event);
}

void CMainFrame::OnCut(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnCut, event);
}

void CMainFrame::OnCopy(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnCopy, event);
}

void CMainFrame::OnPaste(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnPaste, event);
}

void CMainFrame::OnDelete(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnDelete, event);
}

void CMainFrame::OnSelectAll(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnSelectAll, event);
}

void CMainFrame::OnSelectAllAbove(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnSelectAllAbove, event);
}

void CMainFrame::OnSelectAllBelow(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnSelectAllBelow, event);
}

void CMainFrame::OnSelectAllLeft(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnSelectAllLeft, event);
}

void CMainFrame::OnSelectAllRight(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnSelectAllRight, event);
}

void CMainFrame::OnUndo(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnUndo, event);
}

void CMainFrame::OnRedo(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnRedo, event);
}

void CMainFrame::OnLock(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnLock, event);
}

void CMainFrame::OnLockAll(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnLockAll, event);
}

void CMainFrame::OnUnlockAll(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnUnlockAll, event);
}

void CMainFrame::OnProperties(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnProperties, event);
}

void CMainFrame::OnAnimations(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnAnimations, event);
}

void CMainFrame::OnEvents(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnEvents, event);
}

void CMainFrame::OnObjectHtml(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnObjectHtml, event);
}

void CMainFrame::OnRestoreOriginalSize(wxCommandEvent& event)
{
    FORWARD_TO_CANVAS(OnRestoreOriginalSize, event);
}

void CMainFrame::OnUpdateToolboxSelect(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateToolboxSelect, event);
}

void CMainFrame::OnUpdatePreviewEntireWebsite(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdatePreviewEntireWebsite, event);
}

void CMainFrame::OnUpdateUndo(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateUndo, event);
}

void CMainFrame::OnUpdateRedo(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateRedo, event);
}

void CMainFrame::OnUpdateLockAll(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateLockAll, event);
}

void CMainFrame::OnUpdateUnlockAll(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateUnlockAll, event);
}

void CMainFrame::OnUpdateAnimations(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateAnimations, event);
}

void CMainFrame::OnUpdateEvents(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateEvents, event);
}

void CMainFrame::OnUpdateRestoreOriginalSize(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateRestoreOriginalSize, event);
}

void CMainFrame::OnUpdateLock(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateLock, event);
}

void CMainFrame::OnUpdateCut(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateCut, event);
}

void CMainFrame::OnUpdateCopy(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateCopy, event);
}

void CMainFrame::OnUpdatePaste(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdatePaste, event);
}

void CMainFrame::OnUpdateDelete(wxUpdateUIEvent& event)
{
    FORWARD_UPDATE_TO_CANVAS(OnUpdateDelete, event);
}
