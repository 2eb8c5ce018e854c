// The real main window over a new project, for the walks that place one
// kind on the canvas and edit it as a designer does: its tool dragged out,
// its rows changed in the inspector, its dialogs answered, and each step
// counted as one undo step that marks the project modified.
#pragma once

#include "common/ToolBoxClicks.h"
#include "MainFrameTestSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "frame/PropertyInspector.h"

#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <functional>

// Closes every open project without asking to save it.
inline void CloseProjects(wxDocManager* manager)
{
    for (wxDocument* doc : manager->GetDocumentsVector())
        doc->Modify(false);
    manager->CloseDocuments(true);
}

struct CCloseProject
{
    wxDocManager* manager;
    ~CCloseProject() { CloseProjects(manager); }
};

// A click on the button id of a dialog, through its own handler.
inline void PressButton(wxWindow& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(event);
}

class KindInTheWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CAppSettings& settings = GetAppSettings();
        settings.m_bShowGrid = false;
        settings.m_bSnapToGrid = false;
        settings.m_bSnapToGuideLines = false;
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        BeforeFrameOpens();
        OpenFrame();
        m_project = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
        ASSERT_NE(m_project, nullptr);
        FlushIdle();
        m_view = wxDynamicCast(m_project->GetFirstView(), CBriselView);
        ASSERT_NE(m_view, nullptr);
        m_item = m_frame->GetPageItem();
        ASSERT_NE(m_item, nullptr);
        m_view->SetZoomLevel(100);
        FlushIdle();
    }

    // What a walk sets up that the window reads as it opens (the
    // interface language).
    virtual void BeforeFrameOpens() {}

    wxPropertyGrid* Grid() { return m_frame->GetPropertyInspector()->GetGrid(); }
    wxPGProperty* Row(const wxString& name)
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    // The undo steps are counted from here, and the project is unmodified.
    void StartCounting()
    {
        m_item->m_Page.ClearUndo();
        m_item->m_Page.EnsureUndoBaseline();
        m_project->Modify(false);
    }
    size_t Steps() const
    {
        const size_t snapshots = m_item->m_Page.m_arrUndo.size();
        return snapshots > 0 ? snapshots - 1 : 0;
    }
    // Mouse events through the canvas's own table, at page points.
    void Mouse(wxEventType type, wxPoint page)
    {
        m_view->DocToClient(page);
        wxMouseEvent e(type);
        e.SetEventObject(m_frame->GetCanvas());
        e.SetPosition(page);
        e.m_leftDown = type != wxEVT_LEFT_UP;
        m_frame->GetCanvas()->ProcessWindowEvent(e);
    }
    void Drag(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_LEFT_DOWN, from);
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        Mouse(wxEVT_LEFT_UP, to);
        FlushIdle();
    }
    // A click on the tool's entry in the toolbox.
    void PickTool(int id)
    {
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), id, [] { FlushIdle(); })) << id;
        EXPECT_EQ(CBaseTool::g_toolType, id);
    }
    // A click on the button a row shows while it is selected.
    void ClickRowButton(const char* name)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        Grid()->SelectProperty(row, true);
        wxWindow* button = Grid()->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr) << name << " shows no button";
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        FlushIdle();
        Grid()->ClearSelection(false);
    }
    // A row's value changed as the user changes it.
    void EditRow(const char* name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr) << name;
        ASSERT_TRUE(Grid()->ChangePropertyValue(row, value)) << name;
        FlushIdle();
    }
    // A row changed as the inspector changes it: check holds afterwards, and
    // the change was one undo step that marked the project modified, the
    // inspector still showing object.
    void EditRowAsOneStep(const char* name, const wxVariant& value, const std::function<bool()>& check,
                          CBriselObject& object)
    {
        SCOPED_TRACE(name);
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        const size_t before = Steps();
        m_project->Modify(false);
        ASSERT_TRUE(Grid()->ChangePropertyValue(row, value));
        FlushIdle();
        EXPECT_TRUE(check());
        EXPECT_EQ(Steps(), before + 1);
        EXPECT_TRUE(m_project->IsModified());
        EXPECT_EQ(m_frame->GetInspectorObject(), &object);
    }
    // The last action was one undo step and marked the project modified.
    void ExpectOneStep(const wxString& what, size_t& steps)
    {
        EXPECT_EQ(Steps(), steps + 1) << what;
        EXPECT_TRUE(m_project->IsModified()) << what;
        steps = Steps();
        m_project->Modify(false);
    }
    // The window, painted afresh, saved under build/artifacts/area/.
    void Shoot(const wxString& area, const wxString& name)
    {
        m_frame->GetCanvas()->Refresh();
        m_frame->GetCanvas()->Update();
        FlushIdle();
        testutil::SaveScreenshot(m_frame, area, name);
    }

    CBriselDoc* m_project = nullptr;
    CBriselView* m_view = nullptr;
    CBriselPageItem* m_item = nullptr;
};
