// The property inspector in a frame, as the main window hosts it, over a
// small project of its own: a document with pages, the main window's
// services the rows and the page ask for (recorded, so the tests can see
// them), and every modal dialog answered by the test.
#pragma once

#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "frame/PropertyInspector.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

// The inspector of the tests keeps the messages it would show the user.
class CTestInspector : public CPropertyInspector
{
public:
    explicit CTestInspector(wxWindow* parent) : CPropertyInspector(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 600))
    {
    }

    void ShowPropertyError(wxPGProperty* /*property*/, const wxString& message) override
    {
        m_errors.push_back(message);
    }

    std::vector<wxString> m_errors;
};

// The main window's services, recorded.
class CInspectorTestUi : public CBriselUi
{
public:
    wxWindow* GetMainWindow() override { return m_pMainWindow; }
    CBriselDoc* GetActiveDocument() override { return m_pDoc; }
    CBriselPageItem* GetActivePageItem() override { return m_pPageItem; }
    void RefreshObjectManager(bool force) override { m_objectManagerRefreshes += force ? 1 : 0; }
    void LoadPageBackground(CBriselDoc* /*doc*/) override { ++m_backgroundLoads; }
    void SetPageSize(CBriselDoc* /*doc*/, const wxSize& size) override { m_pageSizes.push_back(size); }

    wxWindow* m_pMainWindow = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    int m_objectManagerRefreshes = 0;
    int m_backgroundLoads = 0;
    std::vector<wxSize> m_pageSizes;
};

namespace inspectortest
{
// A view for the objects: MoveTo works only for an object shown in one, and
// the view is never looked into here.
inline CBriselView* FakeView()
{
    static char view;
    return reinterpret_cast<CBriselView*>(&view);
}
} // namespace inspectortest

class InspectorSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Inspector", wxPoint(40, 40), wxSize(420, 640));
        m_inspector = new CTestInspector(m_frame);
        m_frame->Show();
        m_index = AddPage("index", 0);
        m_other = AddPage("about", 1);
        m_ui.m_pMainWindow = m_frame;
        m_ui.m_pDoc = &m_doc;
        m_ui.m_pPageItem = m_index;
        CBriselUi::Install(&m_ui);
        m_previousRunner = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_dialogsShown;
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }

    void TearDown() override
    {
        // The inspector as the test left it, for a reviewer to look at.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        testutil::SaveScreenshot(m_frame, "frame", wxString(test->test_suite_name()) + "." + test->name());
        SetModalDialogRunner(m_previousRunner);
        m_inspector->GetPropertiesPage()->Clear();
        CBriselUi::Install(nullptr);
        m_frame->Destroy();
        FlushIdle();
    }

    static void FlushIdle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    CBriselPageItem* AddPage(const wxString& name, int pageId, CBriselPageItem* parent = nullptr)
    {
        auto* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = pageId;
        item->m_Page.m_pDoc = &m_doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = name;
        if (parent)
            parent->m_arrChildren.push_back(item);
        else
            m_doc.m_arrPageItems.push_back(item);
        return item;
    }

    // Puts object on item's page as the document does, shown in a view.
    template <class T>
    T* AddObject(CBriselPageItem* item, T* object, const wxString& id, const wxRect& rect)
    {
        object->m_pDoc = &m_doc;
        object->m_pPageItem = item;
        object->m_pView = inspectortest::FakeView();
        object->m_rect = rect;
        object->m_nObjectID = static_cast<int>(item->m_Page.m_arrObjects.size());
        object->m_strID = id;
        item->m_Page.m_arrObjects.push_back(object);
        return object;
    }

    // Shows the rows of object (null: of the index page) and forgets what
    // the filling did to the project, so that the edits are counted alone.
    void Show(CBriselObject* object, CBriselPageItem* item = nullptr)
    {
        m_inspector->UpdateSelection(&m_doc, item ? item : m_index, object);
        ResetCounts();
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
        m_inspector->m_errors.clear();
    }

    // The undo steps taken since ResetCounts.
    size_t Checkpoints(CBriselPageItem* item = nullptr) const
    {
        const size_t snapshots = (item ? item : m_index)->m_Page.m_arrUndo.size();
        return snapshots > 0 ? snapshots - 1 : 0;
    }

    wxPropertyGrid* Grid() const { return m_inspector->GetGrid(); }

    wxPGProperty* Row(const wxString& name) const
    {
        wxPGProperty* row = m_inspector->GetPropertiesPage()->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << "no row " << name;
        return row;
    }

    // Changes the row's value the way the grid does for an edit: validation,
    // the changing event, then the changed event. Whether it was taken.
    bool Change(const wxString& name, const wxVariant& value)
    {
        return Grid()->ChangePropertyValue(name, value);
    }

    // Types text into the row's editor and commits it as leaving the row
    // does; whether the grid took it.
    bool Type(const wxString& name, const wxString& text)
    {
        wxPGProperty* row = Row(name);
        if (!row)
            return false;
        Grid()->SelectProperty(row, true);
        // A text box, or the text of a combo box.
        auto* editor = dynamic_cast<wxTextEntry*>(Grid()->GetEditorControl());
        EXPECT_NE(editor, nullptr) << name << " has no text box";
        if (!editor)
            return false;
        editor->ChangeValue(text);
        Grid()->EditorsValueWasModified();
        const bool taken = Grid()->CommitChangesFromEditor();
        // Leave the row as a user does, so the next edit starts afresh.
        Grid()->ClearSelection(false);
        return taken;
    }

    // Clicks the button of the row.
    void ClickButton(const wxString& name)
    {
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        Grid()->SelectProperty(row, true);
        wxWindow* button = Grid()->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr) << name << " shows no button";
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* m_frame = nullptr;
    CTestInspector* m_inspector = nullptr;
    CBriselDoc m_doc;
    CBriselPageItem* m_index = nullptr;
    CBriselPageItem* m_other = nullptr;
    CInspectorTestUi m_ui;
    // Answers the next dialogs; without one every dialog is cancelled.
    std::function<int(wxDialog&)> m_answer;
    int m_dialogsShown = 0;
    ModalDialogRunner m_previousRunner;
};
