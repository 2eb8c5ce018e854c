// An object that leaves the page (its insertion cancelled, deleted, cut,
// its insertion undone) takes its rows out of the inspector with it: the
// page's rows are shown, every row's button then works on what is still on
// the page, and the canvas stays where the designer had scrolled it.
#include "DesignerWindowTest.h"

#include "controls/EventsProperty.h"
#include "dialogs/FormWizard.h"
#include "model/ui/BriselPageRows.h"
#include "objects/form/WebForm.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/propgridpagestate.h>
#include <wx/wizard.h>

namespace
{
// The toolkit's own rows (a file name, a long text) open their dialogs with
// its own modal loop, which no test can answer; the program's rows open
// theirs through the one seam of modal dialogs.
bool OpensAToolkitDialog(wxPGProperty* row)
{
    const wxString kind = row->GetClassInfo()->GetClassName();
    return kind == "wxFileProperty" || kind == "wxImageFileProperty" || kind == "wxDirProperty" ||
           kind == "wxLongStringProperty" || kind == "wxArrayStringProperty" || kind == "wxFontProperty";
}
} // namespace

class LeavingObjects : public DesignerWindow
{
protected:
    wxPropertyGridPage* Rows() const { return m_frame->GetPropertyInspector()->GetPropertiesPage(); }

    bool OnPage(const CBriselObject* object) const
    {
        const std::vector<CBriselObject*>& objects = View()->GetCurrentPageItem()->m_Page.m_arrObjects;
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    // The inspector shows the page's own rows.
    void ExpectPageRows()
    {
        EXPECT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), nullptr);
        EXPECT_NE(Rows()->GetPropertyByName(PageRows::Events), nullptr) << "the page's rows are not shown";
    }

    // Every row with a button, pressed as a user does: the row is selected,
    // its editor made, the button clicked. Each dialog it opens is counted
    // and cancelled.
    int PressEveryRowButton()
    {
        wxPropertyGrid* grid = m_frame->GetPropertyInspector()->GetGrid();
        std::vector<wxPGProperty*> rows;
        for (wxPropertyGridIterator it = Rows()->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
            rows.push_back(*it);
        int pressed = 0;
        for (wxPGProperty* row : rows)
        {
            if (row->IsCategory() || !row->IsEnabled() || OpensAToolkitDialog(row))
                continue;
            // Only rows whose editor has a button are opened.
            const wxPGEditor* editor = row->GetEditorClass();
            if (!editor || !editor->GetName().Contains("Button"))
                continue;
            // Scrolled to with no editor open, then opened, as a click does.
            grid->ClearSelection(false);
            FlushIdle();
            grid->EnsureVisible(row);
            FlushIdle();
            grid->SelectProperty(row, true);
            FlushIdle();
            wxWindow* button = grid->GetEditorControlSecondary();
            if (!button)
                continue;
            ++pressed;
            // The button's own window is the first child the toolkit gives it.
            const wxWindowList& children = button->GetChildren();
            PressButtonWindow(children.empty() ? button : children.front());
            FlushIdle();
        }
        grid->ClearSelection(false);
        return pressed;
    }

    // A form drawn on a page scrolled down a little, its wizard taken to its
    // third page and cancelled.
    void CancelAFormWizard(const wxString& picture);

    void Picture(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "inspector", name);
    }
};

// At the window sizes of small screens: the wizard's controls taking the
// focus do not scroll the canvas that parents the wizard.
TEST_F(LeavingObjects, AFormWizardCancelledTakesTheFormsRowsAwayAndKeepsTheScroll)
{
    for (int width : {1024, 1366})
    {
        SCOPED_TRACE(width);
        ResizeWindow(width, 768);
        CancelAFormWizard(wxString::Format("wizard-cancelled-%d", width));
        if (HasFatalFailure())
            return;
        for (wxDocument* open : m_manager->GetDocumentsVector())
            open->Modify(false);
        m_manager->CloseDocuments(true);
        FlushIdle();
    }
}

void LeavingObjects::CancelAFormWizard(const wxString& picture)
{
    ASSERT_NE(NewProject(), nullptr);
    // The designer has scrolled down a little before drawing the form.
    Canvas()->Scroll(0, 3);
    FlushIdle();
    const wxPoint scrolled = Canvas()->GetViewStart();
    ASSERT_GT(scrolled.y, 0);

    int wizards = 0;
    int eventDialogs = 0;
    CBriselObject* shownDuringWizard = nullptr;
    m_answer = [&](wxDialog& dialog) -> int {
        if (auto* wizard = wxDynamicCast(&dialog, CFormWizard))
        {
            ++wizards;
            shownDuringWizard = m_frame->GetPropertyInspector()->GetShownObject();
            wizard->Show();
            FlushIdle();
            PressButtonWindow(wizard->FindWindow(wxID_FORWARD));
            FlushIdle();
            PressButtonWindow(wizard->FindWindow(wxID_FORWARD));
            FlushIdle();
            testutil::SaveScreenshot(wizard, "inspector", "wizard-third-page");
            PressButtonWindow(wizard->FindWindow(wxID_CANCEL));
            FlushIdle();
            const int code = wizard->GetReturnCode();
            wizard->Hide();
            return code;
        }
        if (dialog.GetId() == wxEventsProperty::DialogId)
            ++eventDialogs;
        return static_cast<int>(wxID_CANCEL);
    };
    PickTool(CWebForm::WizardToolId);
    const wxPoint from(200, 200 + scrolled.y * 10);
    Drag(from, from + wxPoint(300, 200));
    ASSERT_EQ(wizards, 1);
    ASSERT_NE(shownDuringWizard, nullptr) << "the new form was not shown in the inspector";
    Picture(picture);

    EXPECT_TRUE(View()->GetCurrentPageItem()->m_Page.m_arrObjects.empty());
    ExpectPageRows();
    EXPECT_EQ(Canvas()->GetViewStart(), scrolled) << "the canvas jumped";

    // Every button of the rows shown works on the page; the events row's
    // opens the events of the page.
    EXPECT_GT(PressEveryRowButton(), 0);
    EXPECT_EQ(eventDialogs, 1);
}

TEST_F(LeavingObjects, AnObjectDeletedCutOrUndoneTakesItsRowsAway)
{
    ASSERT_NE(NewProject(), nullptr);
    struct Case
    {
        const char* name;
        std::function<void()> remove;
    };
    const Case cases[] = {
        {"delete", [this] { Command(wxID_DELETE); }},
        {"cut", [this] { Command(wxID_CUT); }},
        {"undo", [this] { Command(ID_UNDO); }},
    };
    int eventDialogs = 0;
    m_answer = [&](wxDialog& dialog) -> int {
        if (dialog.GetId() == wxEventsProperty::DialogId)
            ++eventDialogs;
        return static_cast<int>(wxID_CANCEL);
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PickTool(ID_TOOL_SHAPE);
        Drag({100, 100}, {300, 200});
        ASSERT_EQ(View()->GetSelection().size(), 1u);
        CBriselObject* shape = View()->GetSelection().front();
        ASSERT_EQ(m_frame->GetPropertyInspector()->GetShownObject(), shape);
        Canvas()->SetFocus();
        c.remove();
        FlushIdle();
        ASSERT_FALSE(OnPage(shape));
        ExpectPageRows();
        eventDialogs = 0;
        EXPECT_GT(PressEveryRowButton(), 0);
        EXPECT_EQ(eventDialogs, 1);
        Picture(wxString("removed-by-") + c.name);
    }
}
