// The real main window over a small project of its own: the per-user
// configuration in a private home folder, a document with pages and
// objects, and every modal dialog answered by the test.
#pragma once

#include "app/AppSettings.h"
#include "app/ConfigStore.h"
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "frame/MainFrame.h"
#include "frame/ObjectManagerDlg.h"
#include "frame/PropertyInspector.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <functional>
#include <memory>

namespace mainframetest
{
// A view for the objects: it is never looked into here.
inline CBriselView* FakeView()
{
    static char view;
    return reinterpret_cast<CBriselView*>(&view);
}
} // namespace mainframetest

// Reaches the frame's private parts that a user reaches by a menu or a
// right click the toolkit cannot synthesise under a virtual display.
class CMainFrameTestAccess
{
public:
    static void CopyRow(CMainFrame* frame, wxPGProperty* row) { frame->CopyRowValue(row); }
    static void PasteRow(CMainFrame* frame, wxPGProperty* row) { frame->PasteRowValue(row); }
    static void Idle(CMainFrame* frame) { frame->UpdateStatusFields(); }
    static const wxEventTableEntry* TableEntries() { return CMainFrame::sm_eventTableEntries; }
    // While held, a change of the window's size or of the inspector's rows
    // leaves the right dock's width as it is, until FitRightDock is called.
    static void HoldRightDockFit(CMainFrame* frame, bool hold) { frame->m_bRightDockFitQueued = hold; }
    static void FitRightDock(CMainFrame* frame) { frame->FitRightDock(); }
};

class MainFrameSite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The configuration lives in a private home folder.
        wxGetEnv("HOME", &m_previousHome);
        wxSetEnv("HOME", m_home.Path());
        wxSetEnv("XDG_CONFIG_HOME", m_home.File(".config"));
        m_settings = GetAppSettings();
        m_previousRunner = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_dialogsShown;
            m_lastDialogTitle = dialog.GetTitle();
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
        m_manager = new wxDocManager;
    }

    void TearDown() override
    {
        CloseFrame();
        SetModalDialogRunner(m_previousRunner);
        delete m_manager;
        for (CBriselPageItem* item : m_doc.m_arrPageItems)
            delete item;
        m_doc.m_arrPageItems.clear();
        GetAppSettings() = m_settings;
        wxSetEnv("HOME", m_previousHome);
        wxUnsetEnv("XDG_CONFIG_HOME");
    }

    CMainFrame* OpenFrame()
    {
        m_frame = new CMainFrame(m_manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1200, 800));
        CBriselUi::Install(m_frame);
        m_frame->Show();
        FlushIdle();
        return m_frame;
    }

    // Closes the window as the program does, which saves its layout.
    void CloseFrame()
    {
        if (!m_frame)
            return;
        m_frame->Destroy();
        m_frame = nullptr;
        FlushIdle();
    }

    void Screenshot(const wxString& name)
    {
        if (m_frame)
        {
            FlushIdle();
            testutil::SaveScreenshot(m_frame, "main-window", name);
        }
    }

    static void FlushIdle()
    {
        for (int i = 0; i < 3; ++i)
        {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
            wxYield();
        }
    }

    // The configuration as the next start reads it.
    std::unique_ptr<CConfigStore> ReadConfig() const { return CMainFrame::OpenConfig(); }

    CBriselPageItem* AddPage(const wxString& name, int pageId)
    {
        auto* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = pageId;
        item->m_Page.m_pDoc = &m_doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = name;
        m_doc.m_arrPageItems.push_back(item);
        return item;
    }

    template <class T>
    T* AddObject(CBriselPageItem* item, T* object, const wxString& id, const wxRect& rect, int objectId = -1)
    {
        object->m_pDoc = &m_doc;
        object->m_pPageItem = item;
        object->m_pView = mainframetest::FakeView();
        object->m_rect = rect;
        object->m_nObjectID = objectId >= 0 ? objectId : static_cast<int>(item->m_Page.m_arrObjects.size()) + 1;
        object->m_strID = id;
        item->m_Page.m_arrObjects.push_back(object);
        return object;
    }

    void AddBreakpoint(CBriselPageItem* item, int maxWidth, int orientation)
    {
        auto* breakpoint = new CBreakPoint;
        breakpoint->m_nMaxWidth = maxWidth;
        breakpoint->m_nOrientation = orientation;
        item->m_Page.m_arrBreakPoints.Add(breakpoint);
    }

    // Each page starts from one snapshot of its state, as a shown page does.
    void ResetCounts()
    {
        for (CBriselPageItem* item : m_doc.m_arrPageItems)
        {
            item->m_Page.ClearUndo();
            item->m_Page.EnsureUndoBaseline();
        }
        m_doc.Modify(false);
        m_dialogsShown = 0;
    }

    static size_t Checkpoints(CBriselPageItem* item)
    {
        // A step whose snapshot is written later counts from the start.
        const size_t snapshots = item->m_Page.GetStepCount();
        return snapshots > 0 ? snapshots - 1 : 0;
    }

    // A button pressed as a click presses it: its own click event.
    static void PressButtonWindow(wxWindow* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // Sends a menu command the way a menu item does.
    bool Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(m_frame);
        return m_frame->ProcessWindowEvent(event);
    }

    // Asks for an item's state the way an opening menu does.
    wxUpdateUIEvent UpdateUi(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        return event;
    }

    testutil::CTempDir m_home;
    wxString m_previousHome;
    CAppSettings m_settings;
    ModalDialogRunner m_previousRunner;
    std::function<int(wxDialog&)> m_answer;
    int m_dialogsShown = 0;
    wxString m_lastDialogTitle;
    wxDocManager* m_manager = nullptr;
    CBriselDoc m_doc;
    CMainFrame* m_frame = nullptr;
};
