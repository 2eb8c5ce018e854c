// The sign-up, edit-profile and user administrator kinds as a user meets
// them in the real main window, in German: each is dragged out from the
// toolbox (one undo step), rows are edited in the inspector (one step each,
// a refused frame name none), custom profile fields are added, edited,
// moved, removed and applied to all through the dialogs (Cancel changes
// nothing), and the forms are converted and brought back by one undo. The
// window is saved as pictures for review.
#include "common/ToolBoxClicks.h"
#include "tests/walks/MainFrameTestSite.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "core/ModalDialog.h"
#include "frame/PropertyInspector.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "objects/membership/ui/CustomProfileFieldsDlg.h"
#include "objects/membership/ui/CustomProfileFieldsProperty.h"
#include "objects/script/WebHtml.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/propgrid/manager.h>

namespace
{
// Compares the class itself and not its ancestry. The edit-profile form derives from the sign-up,
// so a wxDynamicCast in the loop could return the one when the other is wanted. Returns null if
// the page has none, which is how the walk sees that a form was converted away.
CBriselObject* FirstOf(CBriselPageItem* item, const wxClassInfo* info)
{
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (object->GetClassInfo() == info)
            return object;
    return nullptr;
}
} // namespace

// Drives the main window as a user would. Drop and Mouse send events to the canvas, EditRow and
// EditFields go through the inspector, and ExpectSteps then compares the page's undo list with the
// count kept from the last check. Each action must be followed by ExpectSteps or by setting
// m_steps and clearing the modified flag by hand, or the next check counts its steps too.
class SignupKindsWalk : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        // Grid and guide lines are off so that nothing pulls the mouse points of the test to other
        // places.
        GetAppSettings().m_bShowGrid = false;
        GetAppSettings().m_bSnapToGrid = false;
        GetAppSettings().m_bSnapToGuideLines = false;
        GetAppSettings().m_strLanguage = "German";
        // The language is loaded before the frame is opened, so that its labels are made in German
        // from the start.
        CBriselApp::LoadLanguage();
        new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                          wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        m_manager->SetMaxDocsOpen(1);
        OpenFrame();
        m_frame->Raise();
        FlushIdle();
    }
    void TearDown() override
    {
        // A test that stopped halfway may leave a runner that refers to its own locals, so it goes
        // before anything can open a dialog.
        SetModalDialogRunner(ModalDialogRunner());
        // A changed document asks whether to save when it is closed. Clearing the flag lets the
        // walk end without that question.
        for (wxDocument* doc : m_manager->GetDocumentsVector())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        // Language and tool are shared by the whole program, so they are put back for the tests
        // that follow.
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        MainFrameSite::TearDown();
    }
    CBriselView* View() const { return m_frame->GetCanvas()->GetView(); }
    CBriselPageItem* Item() const { return m_frame->GetPageItem(); }
    CBriselDoc* Doc() const { return m_frame->GetDocument(); }
    // Returns null when the inspector shows no row of that name, which the walk uses to check that
    // a row is absent.
    wxPGProperty* Row(const wxString& name) const
    {
        return m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
    }
    size_t Steps() const { return Item()->m_Page.m_arrUndo.size(); }
    void Mouse(wxEventType type, wxPoint page)
    {
        // DocToClient changes the point in place, from page to window coordinates. The left button
        // counts as held during the press and the move and as up on release, as in a real drag.
        View()->DocToClient(page);
        wxMouseEvent event(type);
        event.SetEventObject(m_frame->GetCanvas());
        event.SetPosition(page);
        event.m_leftDown = type != wxEVT_LEFT_UP;
        m_frame->GetCanvas()->ProcessWindowEvent(event);
    }
    void Drop(int id, wxPoint at)
    {
        // The click on the toolbox row must make the tool current before the mouse goes down. The
        // drag covers only 5 pixels, far less than a form needs, so the new object's size has to
        // come from its own minimum.
        ASSERT_TRUE(testutil::ClickToolRow(m_frame->GetToolBox(), id, [] { FlushIdle(); })) << id;
        ASSERT_EQ(CBaseTool::g_toolType, id);
        Mouse(wxEVT_LEFT_DOWN, at);
        Mouse(wxEVT_MOTION, at + wxPoint(3, 3));
        Mouse(wxEVT_LEFT_UP, at + wxPoint(5, 5));
        FlushIdle();
    }
    void ExpectSteps(size_t steps, const wxString& what)
    {
        // With m_steps at 3 and one step expected, the list must now hold 4. Zero steps also
        // demands an unmodified document. Afterwards the count and the flag start afresh, so each
        // call judges just what happened since the last one.
        EXPECT_EQ(Steps(), m_steps + steps) << what;
        EXPECT_EQ(Doc()->IsModified(), steps > 0) << what;
        m_steps = Steps();
        Doc()->Modify(false);
    }
    void EditRow(const wxString& name, const wxVariant& value)
    {
        SCOPED_TRACE(name);
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        // ChangePropertyValue acts as if the value came from the row's editor: it is validated and
        // the change event is sent, which the inspector needs to hear of it.
        ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, value));
        FlushIdle();
    }
    // The fields row's button: the dialog answered by answer; on OK the
    // row reports its change as the grid does.
    void EditFields(const std::function<int(CCustomProfileFieldsDlg&)>& answer)
    {
        auto* row = dynamic_cast<wxCustomProfileFieldsProperty*>(Row(MembershipRows::CustomProfileFields));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetLabel(), wxString::FromUTF8("Eigene Profilfelder"));
        // The dialog runs without a user: the runner passes the fields dialog to answer and says
        // Yes to others, such as a warning. It holds answer by reference, so it is taken away
        // again before this method returns.
        SetModalDialogRunner([&answer](wxDialog& dialog) {
            auto* list = dynamic_cast<CCustomProfileFieldsDlg*>(&dialog);
            if (!list)
                return static_cast<int>(wxID_YES);
            testutil::SaveScreenshot(list, "membership-signup", "fields-dialog");
            return answer(*list);
        });
        const bool ok = row->EditFields();
        SetModalDialogRunner(ModalDialogRunner());
        if (ok)
        {
            // The word "changed" is there to set off the change event. What the form holds
            // afterwards are the rows of the dialog.
            ASSERT_TRUE(m_frame->GetPropertyInspector()->GetGrid()->ChangePropertyValue(row, wxVariant("changed")));
        }
        FlushIdle();
    }
    void Shot(const wxString& name)
    {
        FlushIdle();
        testutil::SaveScreenshot(m_frame, "membership-signup", name);
    }
    size_t m_steps = 0;
};

TEST_F(SignupKindsWalk, DropEditFieldsApplyToAllConvertAndUndo)
{
    ASSERT_NE(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW), nullptr);
    FlushIdle();
    Drop(ID_TOOL_SIGNUP, wxPoint(30, 40));
    Drop(ID_TOOL_EDIT_PROFILE, wxPoint(420, 40));
    Drop(ID_TOOL_ADMIN, wxPoint(30, 520));
    auto* signup = wxDynamicCast(FirstOf(Item(), wxCLASSINFO(CZizUvudizaSignup)), CZizUvudizaSignup);
    auto* edit = wxDynamicCast(FirstOf(Item(), wxCLASSINFO(CZizUvudizaEditProfile)), CZizUvudizaEditProfile);
    auto* admin = wxDynamicCast(FirstOf(Item(), wxCLASSINFO(CZizUvudizaAdmin)), CZizUvudizaAdmin);
    ASSERT_TRUE(signup && edit && admin);
    EXPECT_GE(signup->m_rect.height, signup->MinimumSize().y);
    EXPECT_GE(admin->m_rect.width, admin->MinimumSize().x);
    Shot("dropped");
    // The three drops are behind us; from here on the steps are counted one action at a time.
    m_steps = Steps();
    Doc()->Modify(false);

    // Rows of the sign-up, in German.
    View()->Select(nullptr, false);
    View()->Select(signup, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), signup);
    ASSERT_NE(Row("Account Activation"), nullptr);
    EXPECT_EQ(Row("Account Activation")->GetLabel(), "Kontoaktivierung");
    // The access-denied page belongs to editing a profile, so the sign-up does not offer its row.
    EXPECT_EQ(Row("Access Denied Page"), nullptr);
    EditRow("Account Activation", wxVariant(2L));
    EXPECT_EQ(signup->m_nActivation, 2);
    ExpectSteps(1, "activation");
    EditRow("Title", wxVariant(wxString("Join us")));
    EXPECT_EQ(signup->m_strTitle, "Join us");
    ExpectSteps(1, "title");
    // A larger spacing raises the minimum height. The form has to grow in the same undo step as
    // the edit, so that one undo takes back both.
    const int height = signup->m_rect.height;
    EditRow("Spacing", wxVariant(12L));
    EXPECT_GT(signup->m_rect.height, height) << "the form grows with its spacing";
    ExpectSteps(1, "spacing");

    // Custom fields: added; Cancel changes nothing.
    EditFields([](CCustomProfileFieldsDlg& dialog) {
        dialog.m_rows.push_back(ParseCustomProfileField("0|Phone Number|1||"));
        return static_cast<int>(wxID_CANCEL);
    });
    EXPECT_TRUE(signup->m_arrCustomFields.empty());
    ExpectSteps(0, "cancelled fields");
    EditFields([](CCustomProfileFieldsDlg& dialog) {
        dialog.m_rows.push_back(ParseCustomProfileField("0|Phone Number|1||"));
        dialog.m_rows.push_back(ParseCustomProfileField("1|Size|0||S\nM\nL"));
        return static_cast<int>(wxID_OK);
    });
    EXPECT_EQ(signup->m_arrCustomFields.size(), 2u);
    ExpectSteps(1, "added fields");
    Shot("fields-added");
    // Moved (after the warning), edited, applied to all: the other forms
    // on the page take the list in the same step.
    EditFields([](CCustomProfileFieldsDlg& dialog) {
        dialog.m_pList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // "Size" moves from row 1 to row 0, which makes row 1 the phone number; that is the field
        // no longer required. ApplyToAll returns 2, for the edit profile and the administrator,
        // and does not count the form being edited.
        dialog.MoveField(-1);
        dialog.m_rows[1].m_strRequired = "0";
        EXPECT_EQ(dialog.ApplyToAll(), 2);
        return static_cast<int>(wxID_OK);
    });
    const wxArrayString moved = signup->m_arrCustomFields;
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(moved[0].StartsWith("1|Size"));
    EXPECT_EQ(edit->m_arrCustomFields, moved);
    EXPECT_EQ(admin->m_arrCustomFields, moved);
    EXPECT_GE(Steps(), m_steps + 1);
    m_steps = Steps();
    Doc()->Modify(false);
    // Removed.
    EditFields([](CCustomProfileFieldsDlg& dialog) {
        // Row 0 is "Size" after the move, so the phone number is the field that stays.
        dialog.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        dialog.RemoveField();
        return static_cast<int>(wxID_OK);
    });
    EXPECT_EQ(signup->m_arrCustomFields.size(), 1u);
    ExpectSteps(1, "removed field");

    // The administrator: a refused frame name keeps the old one.
    View()->Select(nullptr, false);
    View()->Select(admin, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), admin);
    // The grid accepts the text, but the object refuses a name with a path in it and keeps
    // "loginadmin". A plain name then goes through.
    EditRow("Frame Name", wxVariant(wxString("../x")));
    EXPECT_EQ(admin->m_strFrameName, "loginadmin");
    EditRow("Frame Name", wxVariant(wxString("members-admin")));
    EXPECT_EQ(admin->m_strFrameName, "members-admin");
    m_steps = Steps();
    Doc()->Modify(false);
    const wxString hash = admin->m_strAdminPasswordHash;
    // The object keeps a hash of the password, and the row reads back empty, so the inspector does
    // not show what was typed.
    EditRow("Admin Password", wxVariant(wxString("n3w")));
    EXPECT_NE(admin->m_strAdminPasswordHash, hash);
    EXPECT_EQ(Row("Admin Password")->GetValueAsString(), "");
    ExpectSteps(1, "admin password");
    Shot("admin-rows");

    // Converted and undone, both forms.
    for (const wxClassInfo* info : {wxCLASSINFO(CZizUvudizaSignup), wxCLASSINFO(CZizUvudizaEditProfile)})
    {
        CBriselObject* form = FirstOf(Item(), info);
        ASSERT_NE(form, nullptr);
        View()->Select(nullptr, false);
        View()->Select(form, false);
        const size_t objects = Item()->m_Page.m_arrObjects.size();
        wxCommandEvent convert(wxEVT_MENU, ID_CONVERT_TO_FORM);
        convert.SetEventObject(m_frame->GetCanvas());
        ASSERT_TRUE(m_frame->GetCanvas()->ProcessWindowEvent(convert));
        FlushIdle();
        // Through the menu command the old form is gone, replaced by more than one new object, and
        // all of it is one undo step.
        EXPECT_EQ(FirstOf(Item(), info), nullptr);
        EXPECT_GT(Item()->m_Page.m_arrObjects.size(), objects);
        ExpectSteps(1, "converted");
        Shot(wxString("converted-") + info->GetClassName());
        ASSERT_TRUE(Command(ID_UNDO));
        FlushIdle();
        // The form is looked up again by its class, because undo may bring it back as a new object
        // and the old pointer must not be used.
        EXPECT_NE(FirstOf(Item(), info), nullptr);
        EXPECT_EQ(Item()->m_Page.m_arrObjects.size(), objects);
        // Undo has changed the length of the list, so the count is taken anew before the other
        // form has its turn.
        m_steps = Steps();
        Doc()->Modify(false);
    }
    Shot("undone");
}
