// A new user builds forms with the form wizard in the main window: the tool
// dragged on the canvas, every page walked with the buttons a user presses,
// the dialogs of the pages answered, Finish, then the page checked: the
// form with its labels and fields where the wizard lays them out, hidden
// fields, action and processor settings, all one undo step. Cancel on any
// page leaves the page and its undo list as they were. Screenshots of every
// page and of the finished form go to build/artifacts/wizard/.
#include "tests/walks/MainFrameTestSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "controls/PreviewBox.h"
#include "dialogs/AddFieldDlg.h"
#include "dialogs/FormWizard.h"
#include "dialogs/FormWizardFinish.h"
#include "dialogs/FormWizardPage1.h"
#include "dialogs/FormWizardPage2.h"
#include "dialogs/FormWizardPage3.h"
#include "dialogs/FormWizardPage4.h"
#include "dialogs/LabelDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "commands/CommandIds.h"
#include "objects/form/HiddenFieldCodec.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebFileUpload.h"
#include "objects/form/WebForm.h"
#include "objects/form/WebTextArea.h"
#include "objects/text/WebText.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{
// Closes the project before the window goes, also when a step failed.
struct CCloseProjects
{
    // Borrowed, so the manager has to outlive this guard. Each test declares the guard right after
    // OpenProject, which makes it run on every way out of the test, including a failed ASSERT.
    wxDocManager* manager;
    ~CCloseProjects()
    {
        // A document marked as changed would ask whether to save when it is closed, so the mark is
        // cleared on all of them first.
        for (wxDocument* doc : manager->GetDocumentsVector())
            doc->Modify(false);
        manager->CloseDocuments(true);
    }
};
} // namespace

// Drives the wizard without a modal loop. DrawWithWizard makes the canvas open it, the m_answer
// hook shows it and runs m_walk on it, and dialogs opened during the walk come back through the
// same hook and go to m_dialog. A test therefore sets m_walk, and m_dialog if it expects dialogs,
// before it draws. Anything not expected is cancelled, so no dialog waits for a user.
class FormWizardInMainWindow : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        // The tool is static and outlives a test, so it is put back to selection before each one.
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        // Snapping would move the corners of the drawn rectangle, and the blank form test expects
        // its width to match the mouse positions to within one pixel.
        GetAppSettings().m_bShowGrid = false;
        GetAppSettings().m_bSnapToGrid = false;
        GetAppSettings().m_bSnapToGuideLines = false;
        // Each dialog the wizard opens is answered by the step that expects it.
        m_answer = [this](wxDialog& dialog) -> int {
            // The wizard is shown like an ordinary window and the walk presses its buttons. The
            // return code those presses left behind is handed back as the result of the dialog, so
            // the caller sees the same outcome as after a modal run.
            if (auto* wizard = wxDynamicCast(&dialog, CFormWizard))
            {
                // Set only while a walk is running, which tells Shot to photograph the wizard and
                // not the main window. Dialogs answered in between take the other branch and leave
                // it alone.
                m_wizard = wizard;
                wizard->Show();
                // Lets pending layout and idle work finish, so that the walk finds the first page
                // in its final state.
                FlushIdle();
                if (m_walk)
                    m_walk(*wizard);
                m_wizard = nullptr;
                const int code = wizard->GetReturnCode();
                wizard->Hide();
                return code;
            }
            if (m_dialog)
                return m_dialog(dialog);
            return static_cast<int>(wxID_CANCEL);
        };
    }

    // Counts how often the offer to turn the page into PHP appears; the template test expects it
    // exactly once.
    int m_phpOffers = 0;

    // Builds the state the tests start from: one open document whose current page is empty, and a
    // second page named "thanks" that serves as the target of the success link. Restart comes
    // last, so none of this counts as a change made by the wizard.
    void OpenProject()
    {
        // The document manager takes ownership of the template, so no pointer is kept and nothing
        // is deleted here.
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        ASSERT_NE(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
        FlushIdle();
        ASSERT_NE(Item(), nullptr);
        wxString thanks = "thanks";
        m_thanksId = Doc()->AddPage(thanks, -1);
        ASSERT_GT(m_thanksId, 0);
        // Has to come before Restart reads the number of undo steps. Whatever the baseline stores
        // is then part of the starting count and is not mistaken for a step of the wizard.
        Item()->m_Page.EnsureUndoBaseline();
        Restart();
    }

    CBriselView* View() const { return m_frame->GetCanvas()->GetView(); }
    CBriselCanvas* Canvas() const { return m_frame->GetCanvas(); }
    CBriselPageItem* Item() const { return m_frame->GetPageItem(); }
    CBriselDoc* Doc() const { return m_frame->GetDocument(); }

    // Takes page coordinates. DocToClient changes the point in place, which is harmless to the
    // caller because it is passed by value. The event is handled before the call returns.
    void Mouse(wxEventType type, wxPoint page)
    {
        View()->DocToClient(page);
        wxMouseEvent event(type);
        event.SetEventObject(Canvas());
        event.SetPosition(page);
        // The button counts as held for the press and for every motion, so the motions read as a
        // drag; only the release reports it as up.
        event.m_leftDown = type != wxEVT_LEFT_UP;
        Canvas()->ProcessWindowEvent(event);
    }

    // The wizard's tool dragged out on the canvas; the wizard opens on release.
    void DrawWithWizard(const wxPoint& from, const wxPoint& to)
    {
        CBaseTool::g_toolType = 16059;
        Mouse(wxEVT_LEFT_DOWN, from);
        // Multiplying before dividing makes the last step land exactly on the end point. From
        // (40,40) to (140,90) the moves go to (65,52), (90,65), (115,77) and (140,90).
        for (int i = 1; i <= 4; ++i)
            Mouse(wxEVT_MOTION, wxPoint(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4));
        Mouse(wxEVT_LEFT_UP, to);
        // By the time this returns the whole walk has run, so a test can look at the page straight
        // afterwards.
        FlushIdle();
    }

    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_wizard ? static_cast<wxWindow*>(m_wizard) : m_frame, "wizard", name);
    }

    // On the last page the same button finishes the wizard, which is why a complete walk ends with
    // one more Next.
    static void Next(CFormWizard& wizard) { PressButtonWindow(wizard.FindWindow(wxID_FORWARD)); }
    static void Back(CFormWizard& wizard) { PressButtonWindow(wizard.FindWindow(wxID_BACKWARD)); }
    static void Cancel(CFormWizard& wizard) { PressButtonWindow(wizard.FindWindow(wxID_CANCEL)); }

    // The index stands for 0 from a template, 1 from scratch and 2 a blank form. Setting the radio
    // button from code sends no event, so the event a click would cause is sent by hand; without
    // it the wizard would not learn of the choice.
    static void Option(CFormWizard& wizard, int option)
    {
        const int ids[] = {CFormWizardPage1::ID_TEMPLATE, CFormWizardPage1::ID_SCRATCH, CFormWizardPage1::ID_BLANK};
        auto* radio = wxDynamicCast(wizard.m_page1->FindWindow(ids[option]), wxRadioButton);
        ASSERT_NE(radio, nullptr);
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
        event.SetEventObject(radio);
        event.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(event);
    }

    // The title is matched with its case. As with the radio buttons, selecting from code is
    // silent, so the list box event is sent as well to let the page take the choice and update its
    // preview.
    static void ChooseTemplate(CFormWizard& wizard, const wxString& title)
    {
        wxListBox* list = wizard.m_page2->m_templateList;
        const int index = list->FindString(title, true);
        ASSERT_NE(index, wxNOT_FOUND) << title;
        list->SetSelection(index);
        wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
        event.SetEventObject(list);
        event.SetInt(index);
        list->GetEventHandler()->ProcessEvent(event);
    }

    // Sends the menu command straight to the page without opening the popup menu. A dialog the
    // command opens is answered by m_dialog before this returns, so the new row can be checked at
    // once.
    static void AddFromMenu(CFormWizard& wizard, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(wizard.m_page3);
        wizard.m_page3->GetEventHandler()->ProcessEvent(event);
    }

    // The move, remove and label buttons of the page act on the selected row, so this comes before
    // pressing them.
    static void SelectRow(CFormWizard& wizard, int row)
    {
        wizard.m_page3->m_controlList->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // Column 0 holds the kind of each control and column 1 its label, which is empty for buttons.
    static std::vector<wxString> Column(CFormWizard& wizard, int column)
    {
        std::vector<wxString> texts;
        for (int row = 0; row < wizard.m_page3->GetRowCount(); ++row)
            texts.push_back(wizard.m_page3->GetRowText(row, column));
        return texts;
    }

    // The numbers are positions in the list: 0 no action, 1 a mail address, 2 a URL and 3 the form
    // processor. The event is needed because the page changes its labels and enabled fields when
    // it arrives.
    static void ChooseAction(CFormWizard& wizard, int action)
    {
        wxChoice* list = wizard.m_page4->m_actionList;
        list->SetSelection(action);
        wxCommandEvent event(wxEVT_CHOICE, list->GetId());
        event.SetEventObject(list);
        event.SetInt(action);
        list->GetEventHandler()->ProcessEvent(event);
    }

    // ChangeValue sends no text event, so the typed text only counts once the page reads its
    // fields. The tests press Next before they look at the form.
    static void Type(CFormWizard& wizard, int id, const wxString& text)
    {
        auto* field = wxDynamicCast(wizard.m_page4->FindWindow(id), wxTextCtrl);
        ASSERT_NE(field, nullptr) << id;
        field->ChangeValue(text);
    }

    // A control that is not found counts as disabled.
    static bool Enabled(CFormWizard& wizard, int id)
    {
        wxWindow* window = wizard.m_page4->FindWindow(id);
        return window && window->IsEnabled();
    }

    // The pointers are borrowed from the page. An undo takes the objects off the page, so the
    // tests ask again afterwards instead of keeping the old list.
    std::vector<CWebForm*> Forms() const
    {
        std::vector<CWebForm*> forms;
        for (CBriselObject* object : Item()->m_Page.m_arrObjects)
            if (auto* form = wxDynamicCast(object, CWebForm))
                forms.push_back(form);
        return forms;
    }

    // Looks an object up by the ID that a form keeps in its list of children; null if the page has
    // no such object.
    CBriselObject* Find(int id) const
    {
        for (CBriselObject* object : Item()->m_Page.m_arrObjects)
            if (object->m_nObjectID == id)
                return object;
        return nullptr;
    }

    size_t Steps() const { return Item()->m_Page.m_arrUndo.size(); }
    // Makes the present state the starting point: later checks compare Steps with m_steps, and the
    // cleared mark means that IsModified speaks only of what happened since.
    void Restart()
    {
        m_steps = Steps();
        Doc()->Modify(false);
    }
    // Stores the page the way an undo snapshot is stored and returns the bytes. Two equal results
    // mean that nothing a snapshot holds has changed, which says more than counting objects. The
    // document is assigned first so that the snapshot is taken with it in place.
    std::vector<unsigned char> PageBytes()
    {
        Item()->m_Page.m_pUndoDoc = Doc();
        std::unique_ptr<wxMemoryOutputStream> stream(Item()->m_Page.StoreSnapshot());
        return stream ? testutil::StreamBytes(*stream) : std::vector<unsigned char>();
    }

    CFormWizard* m_wizard = nullptr;
    // The walk for the next drawing; a test may replace it between two drawings. Locals it
    // captures by reference must live until DrawWithWizard returns.
    std::function<void(CFormWizard&)> m_walk;
    std::function<int(wxDialog&)> m_dialog;
    size_t m_steps = 0;
    // ID of the "thanks" page, from which the expected success link is built; -1 until OpenProject
    // has added the page.
    int m_thanksId = -1;
};

TEST_F(FormWizardInMainWindow, ContactFormFromATemplateIsOneStep)
{
    OpenProject();
    CCloseProjects closeProjects{m_manager};
    m_dialog = [this](wxDialog& dialog) -> int {
        if (auto* label = wxDynamicCast(&dialog, CLabelDlg))
        {
            // One handler serves two uses of the label dialog. A new control arrives with the
            // preset "New Label" and becomes "Copy to me"; an existing row arrives with its own
            // label, here "Name:", and becomes "Your name:".
            label->m_label = label->m_label == "New Label" ? wxString("Copy to me") : wxString("Your name:");
            return wxID_OK;
        }
        // The processor is chosen for a page that is not PHP: the wizard
        // offers to make it one.
        if (dialog.GetTitle() == "Form Processor")
        {
            ++m_phpOffers;
            return wxID_YES;
        }
        if (auto* picker = dynamic_cast<CSelectPageDlg*>(&dialog))
        {
            EXPECT_EQ(picker->GetTitle(), "Select Page");
            // The choice is left in the dialog's field, where the page reads it after OK.
            picker->m_pSelectedItem = Doc()->FindPageID(m_thanksId);
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    m_walk = [this](CFormWizard& wizard) {
        EXPECT_EQ(wizard.GetTitle(), "Form Wizard");
        EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_page1);
        Shot("1-how");
        // No option is chosen first, so reaching the template page also shows that starting from a
        // template is the preset.
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page2);
        wxListBox* list = wizard.m_page2->m_templateList;
        ASSERT_EQ(list->GetCount(), 4u);
        EXPECT_EQ(list->GetString(0), "Contact Form") << "sorted by title";
        EXPECT_EQ(list->GetString(3), "Order Form");
        // Shown, the page offers its first template with the template's preview.
        EXPECT_EQ(list->GetSelection(), 0);
        EXPECT_TRUE(wizard.m_page2->m_preview->GetBitmap().IsOk()) << "the first template's preview";
        Shot("2-template-arrived");
        // Going to another template and back shows that the last choice wins: the next page must
        // list the controls of the contact form and none of the order form.
        ChooseTemplate(wizard, "Order Form");
        ChooseTemplate(wizard, "Contact Form");
        EXPECT_TRUE(wizard.m_page2->m_preview->GetBitmap().IsOk());
        Shot("2-template");
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page3);
        EXPECT_EQ(Column(wizard, 0), (std::vector<wxString>{"Editbox", "Editbox", "Editbox", "TextArea",
                                                             "SubmitButton", "ResetButton"}));
        EXPECT_EQ(Column(wizard, 1)[0], "Name:");
        // The template's settings reached the form on entering the page.
        EXPECT_EQ(wizard.m_form->m_strFormName, "contact");
        EXPECT_EQ(wizard.m_form->m_strAction, CWebForm::ProcessorAction);

        // A check box goes after the last row; moved up above the buttons,
        // relabelled, and an edit box removed.
        AddFromMenu(wizard, CFormWizardPage3::ID_ADD_CHECKBOX);
        ASSERT_EQ(wizard.m_page3->GetRowCount(), 7);
        EXPECT_EQ(Column(wizard, 0)[6], "Checkbox");
        EXPECT_EQ(Column(wizard, 1)[6], "Copy to me");
        // Each press moves the row up by one and the selection moves with it, so the same button
        // can be pressed again. The check box goes from row 6 to 5 and then to 4, which puts it
        // above both buttons.
        SelectRow(wizard, 6);
        PressButtonWindow(wizard.m_page3->FindWindow(CFormWizardPage3::ID_MOVE_UP));
        PressButtonWindow(wizard.m_page3->FindWindow(CFormWizardPage3::ID_MOVE_UP));
        EXPECT_EQ(Column(wizard, 0)[4], "Checkbox");
        EXPECT_EQ(wizard.m_page3->m_controlList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 4);
        SelectRow(wizard, 2);
        PressButtonWindow(wizard.m_page3->FindWindow(CFormWizardPage3::ID_REMOVE));
        EXPECT_EQ(Column(wizard, 0), (std::vector<wxString>{"Editbox", "Editbox", "TextArea", "Checkbox",
                                                             "SubmitButton", "ResetButton"}));
        // After a removal the selection stays at the same index, which now holds the text area
        // that followed the removed edit box.
        EXPECT_EQ(wizard.m_page3->m_controlList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
        SelectRow(wizard, 0);
        PressButtonWindow(wizard.m_page3->FindWindow(CFormWizardPage3::ID_SET_LABEL));
        EXPECT_EQ(Column(wizard, 1)[0], "Your name:");
        Shot("3-controls");

        // Back and on again without a new choice keeps the edited list.
        Back(wizard);
        Next(wizard);
        // Six rows and not the template's own controls: entering the page again applies the
        // template only after a new choice.
        EXPECT_EQ(wizard.m_page3->GetRowCount(), 6);

        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page4);
        EXPECT_EQ(wizard.m_page4->m_actionList->GetSelection(), 3);
        // The processor decides how the form is sent, so method and encoding cannot be edited. The
        // finished form below holds method 0 and "multipart/form-data".
        EXPECT_FALSE(Enabled(wizard, CFormWizardPage4::ID_METHOD));
        EXPECT_FALSE(Enabled(wizard, CFormWizardPage4::ID_ENCODING));
        EXPECT_TRUE(Enabled(wizard, CFormWizardPage4::ID_SELECT_SUCCESS));
        // The name contains a space and a hyphen on purpose: the finished form must be called
        // "contact_form_1", with both turned into underscores.
        Type(wizard, CFormWizardPage4::ID_FORM_NAME, "contact form-1");
        Type(wizard, CFormWizardPage4::ID_ADDRESS, "owner@example.com");
        Type(wizard, CFormWizardPage4::ID_SUBJECT, "Contact");
        PressButtonWindow(wizard.m_page4->FindWindow(CFormWizardPage4::ID_SELECT_SUCCESS));
        // The link names the page by its ID, padded to five digits, so an ID of 12 would give
        // "page00012". The text field shows the file name of that page instead.
        EXPECT_EQ(wizard.m_page4->m_successLink, wxString::Format("smartlink://page%05d", m_thanksId));
        EXPECT_TRUE(wizard.m_page4->m_successField->GetValue().EndsWith("thanks.html"))
            << wizard.m_page4->m_successField->GetValue();
        // Every row has its room: the error page's row lies below the success
        // page's, and both inside the page.
        FlushIdle();
        FlushIdle();
        Shot("4-action");
        const wxRect success = wizard.m_page4->m_successField->GetRect();
        const wxRect failure = wizard.m_page4->m_errorField->GetRect();
        EXPECT_GE(failure.y, success.GetBottom()) << success.GetBottom() << " " << failure.y;
        EXPECT_LE(failure.GetBottom(), wizard.m_page4->GetClientSize().y);
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_finish);
        Shot("5-finish");
        Next(wizard);
    };
    // The rectangle is only about 100 by 50 pixels, too small for the controls, so the form has to
    // grow. The width and the bottom edge are checked below.
    DrawWithWizard(wxPoint(40, 40), wxPoint(140, 90));

    const std::vector<CWebForm*> forms = Forms();
    ASSERT_EQ(forms.size(), 1u);
    CWebForm* form = forms[0];
    EXPECT_EQ(form->m_strFormName, "contact_form_1");
    EXPECT_TRUE(form->m_bFormProcessor);
    EXPECT_EQ(form->m_strAction, CWebForm::ProcessorAction);
    EXPECT_EQ(form->m_strMailTo, "owner@example.com");
    EXPECT_EQ(form->m_strSubject, "Contact");
    EXPECT_EQ(form->m_strSuccessPage, wxString::Format("smartlink://page%05d", m_thanksId));
    EXPECT_EQ(form->m_strEncodingType, "multipart/form-data");
    EXPECT_EQ(form->m_nMethod, 0);
    EXPECT_EQ(m_phpOffers, 1);
    // The offer was answered with Yes, which changes the extension of the page itself and not just
    // a setting of the form.
    EXPECT_EQ(Item()->m_Page.m_strExtension, "php");
    EXPECT_TRUE(form->IsOnPhpPage());

    // Labels and controls alternate as children; controls share one column.
    ASSERT_EQ(form->m_arrChildIDs.size(), 10u); // 4 labels, 6 controls
    // A column of -1 means that no control has been seen yet. The bottom starts 10 pixels below
    // the top of the form, so with a form at y 40 it is 50 and the first control may start at 55
    // at the earliest.
    int controlLeft = -1, lastBottom = form->m_rect.y + 10;
    for (int id : form->m_arrChildIDs)
    {
        CBriselObject* child = Find(id);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->m_nContainerID, form->m_nObjectID);
        EXPECT_TRUE(form->m_rect.Contains(child->m_rect)) << child->GetName();
        // Labels are checked only for the left margin of 10 pixels and are then skipped, so they
        // affect neither the shared column nor the running bottom edge.
        if (wxDynamicCast(child, CWebText))
        {
            EXPECT_EQ(child->m_rect.x, form->m_rect.x + 10);
            continue;
        }
        // The first control fixes the column that all later ones have to share.
        if (controlLeft < 0)
            controlLeft = child->m_rect.x;
        EXPECT_EQ(child->m_rect.x, controlLeft) << child->GetName();
        EXPECT_GE(child->m_rect.y, lastBottom + 5) << child->GetName();
        lastBottom = child->m_rect.GetBottom();
    }
    // Below the last control the form leaves 20 pixels, measured between the two bottom edges.
    EXPECT_EQ(form->m_rect.GetBottom(), lastBottom + 20);
    EXPECT_GT(form->m_rect.width, 100) << "the form grew to hold its fields";
    EXPECT_EQ(Steps(), m_steps + 1) << "the whole form is one change";
    EXPECT_TRUE(Doc()->IsModified());
    m_wizard = nullptr;
    // The form starts near the corner of the page, so scrolling to the origin brings it into the
    // picture.
    Canvas()->Scroll(0, 0);
    Shot("6-finished-form");

    // One undo takes all of it away.
    Command(ID_UNDO);
    FlushIdle();
    EXPECT_TRUE(Forms().empty());
    EXPECT_TRUE(Item()->m_Page.m_arrObjects.empty());
}

// Controls added one after another stand in the list, and then in the
// form on the page, in the order they were added: a control added to a
// template's list goes after its last row.
TEST_F(FormWizardInMainWindow, AddedControlsFollowTheLastRow)
{
    OpenProject();
    CCloseProjects closeProjects{m_manager};
    std::vector<wxString> labels;
    // Each label dialog takes the next text from the list, and an empty list cancels it. A control
    // that asks for a label unexpectedly would therefore not be added, and the checks of the rows
    // would notice.
    m_dialog = [&labels](wxDialog& dialog) -> int {
        if (auto* label = wxDynamicCast(&dialog, CLabelDlg))
        {
            if (labels.empty())
                return wxID_CANCEL;
            label->m_label = labels.front();
            labels.erase(labels.begin());
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    m_walk = [&](CFormWizard& wizard) {
        Option(wizard, 1);
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page3);
        // Two labels are enough for three controls, because a submit button asks for none.
        labels = {"Name:", "Message:"};
        for (int id : {CFormWizardPage3::ID_ADD_EDITBOX, CFormWizardPage3::ID_ADD_TEXT_AREA,
                       CFormWizardPage3::ID_ADD_SUBMIT_BUTTON})
            AddFromMenu(wizard, id);
        EXPECT_EQ(Column(wizard, 0), (std::vector<wxString>{"Editbox", "TextArea", "SubmitButton"}));
        EXPECT_EQ(Column(wizard, 1), (std::vector<wxString>{"Name:", "Message:", ""}));
        Shot("9-added-in-order");
        // The three presses lead to the action page, to the last page and out of the wizard.
        Next(wizard);
        Next(wizard);
        Next(wizard);
    };
    DrawWithWizard(wxPoint(40, 40), wxPoint(140, 90));
    std::vector<CWebForm*> forms = Forms();
    ASSERT_EQ(forms.size(), 1u);
    // Top to bottom on the page: the name, the message, the button.
    std::vector<std::pair<int, wxString>> rows;
    // Collects the top edge and the name of each child. Labels are all renamed "text" so that they
    // can be filtered out after sorting, whatever their object name is.
    for (int id : forms[0]->m_arrChildIDs)
    {
        CBriselObject* child = Find(id);
        ASSERT_NE(child, nullptr);
        wxString what = child->GetName();
        if (wxDynamicCast(child, CWebText))
            what = "text";
        rows.emplace_back(child->m_rect.y, what);
    }
    // The sort goes by the position on the page, so the test checks what a reader sees and not the
    // order of the child list. Being stable, it keeps children at the same height in their stored
    // order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<wxString> order;
    for (const auto& row : rows)
        if (row.second != "text")
            order.push_back(row.second);
    // The object on the page calls itself "Button", while the wizard's list calls the same control
    // "SubmitButton".
    EXPECT_EQ(order, (std::vector<wxString>{"Editbox", "TextArea", "Button"}));
    Canvas()->Scroll(0, 0);
    Shot("9-added-in-order-form");
    // Takes the first form away again, so the page is empty for the second drawing and the final
    // check can expect no form at all.
    Command(ID_UNDO);
    FlushIdle();

    // The order template ends with its buttons; a date added goes after them.
    m_walk = [&](CFormWizard& wizard) {
        Next(wizard);
        ChooseTemplate(wizard, "Order Form");
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page3);
        const int before = wizard.m_page3->GetRowCount();
        ASSERT_GE(before, 2);
        EXPECT_EQ(Column(wizard, 0).back(), "ResetButton");
        labels = {"Date:"};
        AddFromMenu(wizard, CFormWizardPage3::ID_ADD_EDITBOX);
        ASSERT_EQ(wizard.m_page3->GetRowCount(), before + 1);
        EXPECT_EQ(Column(wizard, 1).back(), "Date:");
        // The positions are counted from the old number of rows: the two buttons keep the places
        // they had, and only the new row comes after them.
        EXPECT_EQ(Column(wizard, 0)[static_cast<size_t>(before - 2)], "SubmitButton");
        EXPECT_EQ(Column(wizard, 0)[static_cast<size_t>(before - 1)], "ResetButton");
        Shot("9-order-date-last");
        Cancel(wizard);
    };
    DrawWithWizard(wxPoint(40, 40), wxPoint(140, 90));
    EXPECT_TRUE(Forms().empty());
}

TEST_F(FormWizardInMainWindow, CancelOnAnyPageLeavesThePageAsItWas)
{
    OpenProject();
    CCloseProjects closeProjects{m_manager};
    // Taken once before the loop, so each round is compared with the untouched page and something
    // left behind by an earlier round would show up as well.
    const std::vector<unsigned char> before = PageBytes();
    // The number is how many times Next is pressed before Cancel, so 0 cancels on the first page
    // and 4 on the last one. With 3, one press reaches the templates, the loop adds two more, and
    // the wizard is cancelled on the action page.
    for (int pages = 0; pages < 5; ++pages)
    {
        SCOPED_TRACE(pages);
        m_walk = [pages](CFormWizard& wizard) {
            if (pages >= 1)
                Next(wizard);
            // The template has to be chosen while its page is showing, between the first press and
            // the others.
            if (pages >= 2)
                ChooseTemplate(wizard, "Feedback Form");
            for (int i = 2; i <= pages; ++i)
                Next(wizard);
            Cancel(wizard);
        };
        DrawWithWizard(wxPoint(40, 40), wxPoint(240, 140));
        EXPECT_TRUE(Forms().empty());
        EXPECT_EQ(Steps(), m_steps);
        EXPECT_TRUE(PageBytes() == before);
        EXPECT_FALSE(Doc()->IsModified());
    }
}

TEST_F(FormWizardInMainWindow, FromScratchWithEveryKindAndEachAction)
{
    OpenProject();
    CCloseProjects closeProjects{m_manager};
    int labels = 0;
    m_dialog = [&labels](wxDialog& dialog) -> int {
        if (auto* label = wxDynamicCast(&dialog, CLabelDlg))
        {
            // The preset text shows that the dialog was opened for a new control. The counter
            // gives every label its own text.
            EXPECT_EQ(label->m_label, "New Label");
            label->m_label = wxString::Format("Label %d:", ++labels);
            return wxID_OK;
        }
        if (auto* field = wxDynamicCast(&dialog, CAddFieldDlg))
        {
            EXPECT_EQ(field->GetTitle(), "Add Hidden Field");
            field->m_name = "source";
            // The value contains a bar to show that such a character survives being stored with
            // the name in one string and split again at the end.
            field->m_value = "wizard|test";
            return wxID_OK;
        }
        return wxID_CANCEL;
    };
    m_walk = [this](CFormWizard& wizard) {
        // A look at the templates first, then back and from scratch: the
        // template offered there is not applied.
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page2);
        EXPECT_TRUE(wizard.m_page2->m_preview->GetBitmap().IsOk());
        Back(wizard);
        Option(wizard, 1);
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page3) << "from scratch skips the templates";
        EXPECT_EQ(wizard.m_page3->GetRowCount(), 0);
        // Eleven additions with two radio buttons in a row. The two push buttons and the hidden
        // field bring no label, and the label is itself a text. That leaves nine controls, seven
        // of them with a label, and with the separate label eight texts on the page.
        const int kinds[] = {CFormWizardPage3::ID_ADD_SUBMIT_BUTTON, CFormWizardPage3::ID_ADD_EDITBOX,
                             CFormWizardPage3::ID_ADD_TEXT_AREA,     CFormWizardPage3::ID_ADD_CHECKBOX,
                             CFormWizardPage3::ID_ADD_RADIO_BUTTON,  CFormWizardPage3::ID_ADD_RADIO_BUTTON,
                             CFormWizardPage3::ID_ADD_COMBOBOX,      CFormWizardPage3::ID_ADD_FILE_UPLOAD,
                             CFormWizardPage3::ID_ADD_HIDDEN_FIELD,  CFormWizardPage3::ID_ADD_LABEL,
                             CFormWizardPage3::ID_ADD_RESET_BUTTON};
        // Only the first radio button is renamed, and this happens before the second is added. The
        // second must then take "Colours" from the list and not the default "NewGroup".
        bool renamed = false;
        for (int id : kinds)
        {
            AddFromMenu(wizard, id);
            // The next radio button joins the group of the first one listed.
            for (int row = 0; row < wizard.m_page3->GetRowCount() && !renamed; ++row)
                if (auto* radio = wxDynamicCast(wizard.m_page3->GetRowObject(row), CWebButton))
                    if (radio->m_buttonKind == CWebButton::RadioButton)
                    {
                        EXPECT_EQ(radio->m_fieldName, "NewGroup");
                        radio->m_fieldName = "Colours";
                        renamed = true;
                    }
        }
        // In the order they were added.
        EXPECT_EQ(Column(wizard, 0),
                  (std::vector<wxString>{"SubmitButton", "Editbox", "TextArea", "Checkbox", "RadioButton",
                                         "RadioButton", "Combobox", "FileUpload", "HiddenField", "Label",
                                         "ResetButton"}));
        EXPECT_EQ(Column(wizard, 1)[0], "") << "buttons get no label";
        EXPECT_EQ(Column(wizard, 1)[10], "") << "buttons get no label";
        for (int row : {4, 5})
            EXPECT_EQ(wxDynamicCast(wizard.m_page3->GetRowObject(row), CWebButton)->m_fieldName, "Colours");
        // A cancelled label dialog adds nothing.
        m_dialog = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
        // Both kinds of dialog are tried, the label dialog for the edit box and the one for hidden
        // fields. The count stays at eleven.
        AddFromMenu(wizard, CFormWizardPage3::ID_ADD_EDITBOX);
        AddFromMenu(wizard, CFormWizardPage3::ID_ADD_HIDDEN_FIELD);
        EXPECT_EQ(wizard.m_page3->GetRowCount(), 11);
        Shot("7-scratch-controls");
        Back(wizard);
        EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_page2) << "Back follows the fixed chain";
        // Going forward over the template page again does not replace the list built from scratch;
        // two presses lead back to the action page.
        Next(wizard);
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page4);

        // Each action as the form holds it after leaving the page.
        struct SAction
        {
            int action;
            const char* address;
            const char* subject;
            wxString formAction;
            bool processor;
        };
        // In the mail address the subject is escaped, so a space becomes %20 and the ampersand
        // %26; unescaped, the ampersand would start another parameter. The processor comes last,
        // so its settings are the ones the form ends up with.
        const SAction actions[] = {
            {0, "", "", "", false},
            {1, "me@example.com", "Hello & bye", "mailto:me@example.com?subject=Hello%20%26%20bye", false},
            {2, "https://example.com/send.php", "", "https://example.com/send.php", false},
            {3, "owner@example.com", "New entry", CWebForm::ProcessorAction, true},
        };
        for (const SAction& a : actions)
        {
            SCOPED_TRACE(a.action);
            ChooseAction(wizard, a.action);
            EXPECT_EQ(wizard.m_page4->m_addressLabel->GetLabel(),
                      a.action == 2 ? "URL:" : "Email a&ddress:");
            EXPECT_EQ(Enabled(wizard, CFormWizardPage4::ID_ADDRESS), a.action != 0);
            Type(wizard, CFormWizardPage4::ID_ADDRESS, a.address);
            Type(wizard, CFormWizardPage4::ID_SUBJECT, a.subject);
            // Leaving the page writes its fields to the form, and coming back fills them from it.
            // Each round thus checks both directions: the stored action first, then the list
            // selection restored from it.
            Next(wizard);
            EXPECT_EQ(wizard.m_form->m_strAction, a.formAction);
            EXPECT_EQ(wizard.m_form->m_bFormProcessor, a.processor);
            Back(wizard);
            ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page4);
            EXPECT_EQ(wizard.m_page4->m_actionList->GetSelection(), a.action);
            if (a.action == 1)
            {
                // The subject is decoded again, so the user sees the text as typed and not its
                // escaped form.
                EXPECT_EQ(wizard.m_page4->m_subject, "Hello & bye");
            }
        }
        Next(wizard);
        Next(wizard);
    };
    DrawWithWizard(wxPoint(300, 40), wxPoint(400, 80));
    const std::vector<CWebForm*> forms = Forms();
    ASSERT_EQ(forms.size(), 1u);
    CWebForm* form = forms[0];
    ASSERT_EQ(form->m_arrHiddenFields.size(), 1u);
    wxString name, value;
    // Name and value are stored as a single string, so they are taken apart with the codec and not
    // compared in their stored form.
    ASSERT_TRUE(CHiddenFieldCodec::Split(form->m_arrHiddenFields[0], name, value));
    EXPECT_EQ(name, "source");
    EXPECT_EQ(value, "wizard|test");
    // Ten rows on the page: nine controls and eight labels (the label row
    // is a text only); the hidden field is no object.
    EXPECT_EQ(form->m_arrChildIDs.size(), 9u + 8u);
    EXPECT_EQ(Steps(), m_steps + 1);
    Canvas()->Scroll(0, 0);
    Shot("8-scratch-form");
}

TEST_F(FormWizardInMainWindow, BlankFormGoesStraightToTheEnd)
{
    OpenProject();
    CCloseProjects closeProjects{m_manager};
    // The blank option jumps from the first page to the last. Back from there still leads to the
    // action page, so two presses of Next are needed to finish.
    m_walk = [](CFormWizard& wizard) {
        Option(wizard, 2);
        Next(wizard);
        ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_finish);
        Back(wizard);
        EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_page4) << "Back follows the fixed chain";
        Next(wizard);
        Next(wizard);
    };
    DrawWithWizard(wxPoint(40, 40), wxPoint(240, 140));
    const std::vector<CWebForm*> forms = Forms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_TRUE(forms[0]->m_arrChildIDs.empty());
    // The rectangle was drawn from x 40 to x 240. With no controls to hold, the form has no reason
    // to grow.
    EXPECT_NEAR(forms[0]->m_rect.width, 200, 1) << "the form keeps its drawn size";
    EXPECT_EQ(Steps(), m_steps + 1);
}

// The first page has no page before it: its Back is disabled and a press
// that reaches it anyway stays on the page. Leaving the wizard any way but
// Finish (Back there, Cancel, the close box) puts nothing on the page.
TEST_F(FormWizardInMainWindow, BackIsDisabledOnTheFirstPageAndOnlyFinishInserts)
{
    OpenProject();
    CCloseProjects closeProjects{m_manager};
    const std::vector<unsigned char> before = PageBytes();
    struct SCase
    {
        const char* name;
        std::function<void(CFormWizard&)> leave;
    };
    const SCase cases[] = {
        {"cancel", [](CFormWizard& wizard) { Cancel(wizard); }},
        {"close box",
         [](CFormWizard& wizard) {
             wxCloseEvent close(wxEVT_CLOSE_WINDOW, wizard.GetId());
             close.SetEventObject(&wizard);
             // The close event may be vetoed, like the one sent when a user clicks the close box.
             close.SetCanVeto(true);
             wizard.GetEventHandler()->ProcessEvent(close);
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A failed ASSERT inside the walk only leaves the lambda. The flag is set as its last step
        // and so proves that the walk ran to its end.
        bool walked = false;
        m_walk = [&](CFormWizard& wizard) {
            // The buttons belong to the wizard and not to a page, so this one pointer stays valid
            // while the pages change.
            wxWindow* back = wizard.FindWindow(wxID_BACKWARD);
            ASSERT_NE(back, nullptr);
            EXPECT_FALSE(back->IsEnabled()) << "Back on the first page";
            Shot("first-page-back-disabled");
            Back(wizard);
            EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_page1);
            EXPECT_TRUE(wizard.IsShown());
            // The ignored press must not have ended the wizard either: it is still shown and has
            // no OK as its result.
            EXPECT_NE(wizard.GetReturnCode(), wxID_OK);
            // There and back: the first page's Back is disabled again.
            Next(wizard);
            EXPECT_TRUE(back->IsEnabled()) << "Back on the second page";
            Back(wizard);
            ASSERT_EQ(wizard.GetCurrentPage(), wizard.m_page1);
            EXPECT_FALSE(back->IsEnabled()) << "Back on the first page, come back to";
            Back(wizard);
            EXPECT_EQ(wizard.GetCurrentPage(), wizard.m_page1);
            c.leave(wizard);
            walked = true;
        };
        DrawWithWizard(wxPoint(40, 40), wxPoint(240, 140));
        EXPECT_TRUE(walked);
        EXPECT_TRUE(Forms().empty());
        EXPECT_EQ(Steps(), m_steps);
        // The snapshot taken before the first case is used for both, so neither way of leaving may
        // change anything that is stored with the page.
        EXPECT_TRUE(PageBytes() == before);
        EXPECT_FALSE(Doc()->IsModified());
    }
}
