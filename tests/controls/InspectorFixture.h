// A property grid in a frame, as the main window hosts the inspector, with
// the windows the rows ask for (main window, active document and page) and
// every modal dialog answered by the test.
#pragma once

#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

// The grid of the tests keeps the errors it would show the user.
class CTestPropertyGrid : public wxPropertyGrid
{
public:
    CTestPropertyGrid(wxWindow* parent) : wxPropertyGrid(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 500))
    {
        // The message goes through DoShowPropertyError instead of a modal
        // message box.
        SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL | wxPG_VFB_SHOW_MESSAGE);
    }

    std::vector<wxString> m_errors;

protected:
    void DoShowPropertyError(wxPGProperty* /*property*/, const wxString& message) override
    {
        m_errors.push_back(message);
    }
};

// The main window and active view of the tests.
class CTestUi : public CBriselUi
{
public:
    wxWindow* GetMainWindow() override { return m_pMainWindow; }
    CBriselDoc* GetActiveDocument() override { return m_pDoc; }
    CBriselPageItem* GetActivePageItem() override { return m_pPageItem; }

    wxWindow* m_pMainWindow = nullptr;
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
};

class InspectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Inspector", wxPoint(50, 50), wxSize(420, 520));
        m_grid = new CTestPropertyGrid(m_frame);
        m_grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
            m_changes.push_back(event.GetProperty());
            m_changedValues.push_back(event.GetProperty()->GetValue());
        });
        m_frame->Show();
        m_item.m_strName = "index";
        m_ui.m_pMainWindow = m_frame;
        m_ui.m_pDoc = &m_doc;
        m_ui.m_pPageItem = &m_item;
        CBriselUi::Install(&m_ui);
        m_previousRunner = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_dialogsShown;
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }

    void TearDown() override
    {
        SetModalDialogRunner(m_previousRunner);
        CBriselUi::Install(nullptr);
        m_grid->Clear();
        m_frame->Destroy();
        FlushIdle();
    }

    // Deferred destructions and pending events run, as when the program is
    // idle.
    static void FlushIdle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Types text into the row's editor and commits it as leaving the row
    // does; whether the grid accepted it.
    bool Type(wxPGProperty* property, const wxString& text)
    {
        m_grid->SelectProperty(property, true);
        wxTextCtrl* editor = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return false;
        editor->ChangeValue(text);
        m_grid->EditorsValueWasModified();
        return m_grid->CommitChangesFromEditor();
    }

    // Types text into the row's editor and presses Enter.
    void TypeAndEnter(wxPGProperty* property, const wxString& text)
    {
        m_grid->SelectProperty(property, true);
        wxTextCtrl* editor = wxDynamicCast(m_grid->GetEditorControl(), wxTextCtrl);
        ASSERT_NE(editor, nullptr);
        editor->ChangeValue(text);
        m_grid->EditorsValueWasModified();
        wxCommandEvent enter(wxEVT_TEXT_ENTER, editor->GetId());
        enter.SetEventObject(editor);
        enter.SetString(text);
        editor->GetEventHandler()->ProcessEvent(enter);
    }

    // Clicks the button of the row.
    void ClickButton(wxPGProperty* property)
    {
        m_grid->SelectProperty(property, true);
        wxWindow* button = m_grid->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr) << "the row shows no button";
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* m_frame = nullptr;
    CTestPropertyGrid* m_grid = nullptr;
    CBriselDoc m_doc;
    CBriselPageItem m_item;
    CTestUi m_ui;
    std::vector<wxPGProperty*> m_changes;
    std::vector<wxVariant> m_changedValues;
    // Answers the next dialogs; without one every dialog is cancelled.
    std::function<int(wxDialog&)> m_answer;
    int m_dialogsShown = 0;
    ModalDialogRunner m_previousRunner;
};
