// The motion editors driven as a user drives them, on the real canvas with
// the program's dialogs installed: the canvas's commands open the editors,
// every nested dialog is answered through ShowModalDialog, and the page,
// its undo steps and the modified flag are checked after each step.
#include "MotionUser.h"
#include "tests/app/AppTestHelpers.h"
#include "app/BriselApp.h"
#include "tests/canvas/CanvasFixture.h"
#include "controls/EventsProperty.h"
#include "controls/TimeLineCtrl.h"
#include "dialogs/AddAnimationDlg.h"
#include "dialogs/AddAnimationKeyFramesDlg.h"
#include "dialogs/AddBreakPointDlg.h"
#include "dialogs/AddEventDlg.h"
#include "dialogs/AddKeyFrameDlg.h"
#include "dialogs/AddTransitionDlg.h"
#include "dialogs/AnimationManagerDlg.h"
#include "dialogs/AnimationTimeLineDlg.h"
#include "dialogs/AnimationsDlg.h"
#include "dialogs/EditBreakPointsDlg.h"
#include "dialogs/EventsDlg.h"
#include "dialogs/ProgramDialogs.h"
#include "model/AnimationKeyFrames.h"
#include "model/AnimationLibraryFile.h"
#include "model/Style.h"
#include "core/wxSerialize.h"
#include "controls/ObjectsImageList.h"
#include "objects/image/WebImage.h"
#include "objects/layer/WebLayer.h"

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace
{
// Marks the row selected and focused through one SetItemState call, the state and its mask being
// the same two flags. The list reports the change as it would for a user's click, so a dialog that
// follows the selection sees it. Rows are zero-based.
void SelectRow(wxListCtrl* list, long row)
{
    list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

// Reads back what the list displays, row by row from the top, so the tests compare the cells as
// the user sees them and not the records behind them. An empty list gives an empty vector.
std::vector<wxString> Column(wxListCtrl* list, int column)
{
    std::vector<wxString> cells;
    for (long row = 0; row < list->GetItemCount(); ++row)
        cells.push_back(list->GetItemText(row, column));
    return cells;
}

// The text field and spin control children of a window, in creation order.
template <class T> std::vector<T*> Children(wxWindow* window)
{
    // The walk is depth first: a matching child comes before its own descendants, and those come
    // before its next sibling. Callers pick controls by index, such as [0] for the width box, so
    // creating a control earlier in a dialog shifts their indexes.
    std::vector<T*> found;
    for (wxWindow* child : window->GetChildren())
    {
        // The cast also accepts classes derived from T. A child that matches is still searched
        // below, so a T inside another T is found as well.
        if (auto* control = dynamic_cast<T*>(child))
            found.push_back(control);
        for (T* inner : Children<T>(child))
            found.push_back(inner);
    }
    return found;
}

// Sets the canvas up with the program's own dialogs behind it and an empty animation library, and
// takes both away again in reverse order. The tests rely on the objects a, b and c being called
// Box1, Box2 and Box3, since the editors offer objects by these names.
class MotionFixture : public CanvasFixture
{
public:
    void SetUp() override
    {
        // The fresh user is created before the canvas and released after it, so it is in place for
        // the whole life of the canvas fixture.
        m_user = std::make_unique<apptest::CFreshUser>();
        CanvasFixture::SetUp();
        // Set hands back the dialogs installed until now. They are kept for TearDown, because the
        // installed pointer refers to a member of this fixture and must not outlive it.
        m_previous = CCanvasDialogs::Set(&m_dialogs);
        // The library belongs to the application and not to the page, so animations from an
        // earlier test would otherwise still be offered here. TearDown empties it for the same
        // reason.
        CBriselApp::GetAnimations().DoEmpty();
        a->m_strID = "Box1";
        b->m_strID = "Box2";
        c->m_strID = "Box3";
    }
    void TearDown() override
    {
        CCanvasDialogs::Set(m_previous);
        CBriselApp::GetAnimations().DoEmpty();
        CanvasFixture::TearDown();
        m_user.reset();
    }
    // Two steps: the call without an object clears what was selected, then the object is added to
    // the empty selection. Commands that work on the selection then see this one object.
    void SelectOnly(CBriselObject* object)
    {
        view->Select(nullptr, false);
        view->Select(object, true);
    }

    std::unique_ptr<apptest::CFreshUser> m_user;
    CProgramDialogs m_dialogs;
    CCanvasDialogs* m_previous = nullptr;
};

// The steps of a key-frame editor: position, property, and then either a
// value typed or the panel's transform fields.
CMotionUser::Answer KeyFrame(int position, const wxString& property, const wxString& value)
{
    // The captures are copies, because the answer waits in the user's queue and runs long after
    // KeyFrame has returned.
    return [=](wxDialog& d) {
        auto& editor = dynamic_cast<CAddKeyFrameDlg&>(d);
        editor.m_Position = position;
        Pick(editor.m_Panel.m_PropertyCtrl, property);
        // The value is set after the property is picked, so nothing the dialog does in reply to
        // the pick can replace it.
        editor.m_Panel.m_Value = value;
        // The members were set directly, so they have to be pushed into the controls. PressOK
        // reads the controls back into the members, and without this line it would overwrite them
        // with the old contents.
        editor.TransferDataToWindow();
        return PressOK(editor);
    };
}
} // namespace

// Three rounds through the same Events row: two handlers added, one edited after a cancelled try,
// and one removed in a list that is then cancelled. The later rounds start from the handlers the
// first one stored.
TEST_F(MotionFixture, AHandlerIsAddedAndEditedFromTheEventsRow)
{
    page().m_nDocType = 3;
    CStyle style;
    style.m_strName = "Red";
    doc->m_arrStyles.Add(style);
    // A style with a selector of its own stands beside the plain one, so that the style list has
    // something to leave out.
    CStyle heading;
    heading.m_strName = "Heading";
    heading.m_strSelector = "h1";
    doc->m_arrStyles.Add(heading);

    wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* row = new wxEventsProperty("Events", wxPG_LABEL);
    row->m_nObjectKind = 16005;
    row->SetObject(a);
    row->m_pDoc = doc;
    row->m_pPageItem = item;
    grid->Append(row);
    // Selecting the row with focus makes the grid create its editor, and the secondary control of
    // that editor is the button that opens the list. A missing button ends this lambda but not the
    // test, so the checks after the call still run.
    auto clickRow = [&] {
        grid->SelectProperty(row, true);
        wxWindow* button = grid->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    };

    // Queued answers are taken strictly in the order dialogs open. When the user goes out of scope
    // an answer left in the queue fails the test, so an editor that should have opened and did not
    // is noticed.
    CMotionUser user;
    wxArrayString offered;
    // This answer leaves the queue before it runs, so the dialogs it opens take the next ones: the
    // first Add gets the second answer and the second Add the third. A nested answer therefore has
    // to be queued after the one that opens it.
    user.Then([&](wxDialog& d) {
            auto& events = dynamic_cast<CEventsDlg&>(d);
            EXPECT_EQ(events.m_ListCtrl->GetItemCount(), 0);
            // The click returns when the nested editor has been answered and closed, so the new
            // row is already in the list when the next line runs.
            Click(&events, _("&Add..."));
            Click(&events, _("&Add..."));
            EXPECT_EQ(Column(events.m_ListCtrl, 0), (std::vector<wxString>{"onmouseover", "onclick"}));
            EXPECT_EQ(Column(events.m_ListCtrl, 1), (std::vector<wxString>{"Hide", _("Set Style")}));
            EXPECT_EQ(Column(events.m_ListCtrl, 2), (std::vector<wxString>{"Box2", ""}));
            return PressOK(events);
        })
        .Then([&](wxDialog& d) {
            auto& editor = dynamic_cast<CAddEventDlg&>(d);
            EXPECT_EQ(editor.GetTitle(), _("Add Event"));
            for (unsigned i = 0; i < editor.m_EventList->GetCount(); ++i)
                offered.Add(editor.m_EventList->GetString(i));
            // A new handler: the first event, "Show", "(None)".
            EXPECT_EQ(editor.m_TargetList->GetStringSelection(), _("(None)"));
            EXPECT_EQ(editor.m_ActionList->GetStringSelection(), "Show");
            // Each pick also sends the combo box's event, which lets the dialog adapt its other
            // controls before the next choice is made.
            Pick(editor.m_EventList, "onmouseover");
            Pick(editor.m_ActionList, "Hide");
            Pick(editor.m_TargetList, "Box2");
            return PressOK(editor);
        })
        .Then([&](wxDialog& d) {
            auto& editor = dynamic_cast<CAddEventDlg&>(d);
            Pick(editor.m_EventList, "onclick");
            Pick(editor.m_ActionList, "Set Style");
            // Headings are no classes to set.
            EXPECT_EQ(editor.m_StyleList->FindString("Heading"), wxNOT_FOUND);
            Pick(editor.m_StyleList, "Red");
            // Choosing Set Style brings up the style list and keeps the effect list hidden, so the
            // visible controls follow the action.
            EXPECT_TRUE(editor.m_StyleList->IsShown());
            EXPECT_FALSE(editor.m_EffectList->IsShown());
            return PressOK(editor);
        });
    clickRow();
    ASSERT_EQ(a->m_arrEvents.GetCount(), 2u);
    EXPECT_EQ(a->m_arrEvents[0].m_strEvent, "onmouseover");
    EXPECT_EQ(a->m_arrEvents[0].m_nAction, 1);
    EXPECT_EQ(a->m_arrEvents[0].m_strTarget, "Box2");
    EXPECT_EQ(a->m_arrEvents[1].m_nAction, CEventEx::ActionSetStyle);
    EXPECT_EQ(a->m_arrEvents[1].m_strValue, "Red");
    // "(None)" is shown, never stored.
    EXPECT_EQ(a->m_arrEvents[1].m_strTarget, "");
    EXPECT_EQ(offered.size(), 32u);

    // Edit keeps the row's place and every field the editor does not show;
    // Cancel of the editor, then OK of the list, changes nothing.
    a->m_arrEvents[0].m_nReserved = 7;
    a->m_arrEvents[0].m_x = 33;
    // Two Edit clicks on one selected row: the first editor is cancelled, the second confirmed.
    // The row is selected once, so a cancelled edit must leave the selection in place for the
    // second click to open anything.
    user.Then([&](wxDialog& d) {
            auto& events = dynamic_cast<CEventsDlg&>(d);
            SelectRow(events.m_ListCtrl, 0);
            Click(&events, _("&Edit..."));
            Click(&events, _("&Edit..."));
            return PressOK(events);
        })
        .Then([&](wxDialog& d) {
            auto& editor = dynamic_cast<CAddEventDlg&>(d);
            EXPECT_EQ(editor.GetTitle(), _("Edit Event"));
            EXPECT_EQ(editor.m_TargetList->GetStringSelection(), "Box2");
            Pick(editor.m_ActionList, "Javascript Function");
            // The target cannot be changed for this action, yet the stored handler must still name
            // Box2 afterwards: a disabled field is kept and not cleared.
            EXPECT_FALSE(editor.m_TargetList->IsEnabled());
            return static_cast<int>(wxID_CANCEL);
        })
        .Then([&](wxDialog& d) {
            auto& editor = dynamic_cast<CAddEventDlg&>(d);
            Pick(editor.m_ActionList, "Javascript Function");
            return PressOK(editor);
        });
    clickRow();
    ASSERT_EQ(a->m_arrEvents.GetCount(), 2u);
    EXPECT_EQ(a->m_arrEvents[0].m_nAction, CEventEx::ActionJavascript);
    EXPECT_EQ(a->m_arrEvents[0].m_strTarget, "Box2");
    EXPECT_EQ(a->m_arrEvents[0].m_nReserved, 7);
    EXPECT_EQ(a->m_arrEvents[0].m_x, 33);

    // Remove, then Cancel: everything stays.
    user.Then([&](wxDialog& d) {
        // Removing works on the dialog's own rows. The list goes from two to one while the object
        // keeps both handlers, because Cancel never hands the rows back.
        auto& events = dynamic_cast<CEventsDlg&>(d);
        SelectRow(events.m_ListCtrl, 0);
        Click(&events, _("&Remove"));
        Click(&events, _("&Remove")); // nothing selected: nothing happens
        EXPECT_EQ(events.m_ListCtrl->GetItemCount(), 1);
        return static_cast<int>(wxID_CANCEL);
    });
    clickRow();
    EXPECT_EQ(a->m_arrEvents.GetCount(), 2u);
    // The grid is a child of the fixture's frame and its row points at a and the document, so it
    // is destroyed while these still exist.
    grid->Destroy();
}

// One page goes through the whole course: a breakpoint added by its own command, three arranged in
// the list, a cancelled removal, and the upper limit. Each part builds on the breakpoints the one
// before left.
TEST_F(MotionFixture, BreakpointsAreAddedCopiedReorderedAndKeptUntilCancel)
{
    CMotionUser user;
    // A width that is no number is refused; "800px" is 800.
    user.Then([&](wxDialog& d) {
        auto& editor = dynamic_cast<CAddBreakPointDlg&>(d);
        auto* width = Children<wxComboBox>(&editor)[0];
        EXPECT_EQ(width->GetValue(), "320");
        width->SetValue("abc");
        // The refusal shows a message box, which the user acknowledges without spending a queued
        // answer. The dialog stays open, so the same answer can correct the width and press OK
        // again.
        EXPECT_EQ(PressOK(editor), kStillOpen);
        width->SetValue("800px");
        return PressOK(editor);
    });
    Command(ID_PAGE_ADD_BREAKPOINT);
    ASSERT_EQ(user.m_messages.size(), 1u);
    ASSERT_EQ(page().m_arrBreakPoints.GetCount(), 1u);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nMaxWidth, 800);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nPageWidth, 800);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_arrStates.GetCount(), 3u);
    EXPECT_TRUE(doc->IsModified());

    // Copy as 1024 landscape, add 320, move it up, switch min-width on.
    user.Then([&](wxDialog& d) {
            // The rows run through 800, then 800 1024 after the copy, then 800 1024 320 after the
            // add. Two moves of row 2 give 800 320 1024 and then 320 800 1024.
            auto& list = dynamic_cast<CEditBreakPointsDlg&>(d);
            EXPECT_EQ(Column(list.m_ListCtrl, 0), (std::vector<wxString>{"800"}));
            SelectRow(list.m_ListCtrl, 0);
            Click(&list, _("&Copy..."));
            // The answer to this editor presses OK without touching it, so the new row gets the
            // width the editor starts with, 320.
            Click(&list, _("&Add..."));
            SelectRow(list.m_ListCtrl, 2);
            // The row is selected once and moved three times, so the selection has to travel with
            // the moved row. If it stayed at index 2, the second click would move 1024 instead of
            // 320.
            Click(&list, _("Move &Up"));
            Click(&list, _("Move &Up"));
            Click(&list, _("Move &Up")); // on the first row: nothing
            Children<wxCheckBox>(&list)[0]->SetValue(true);
            EXPECT_EQ(Column(list.m_ListCtrl, 0), (std::vector<wxString>{"320", "800", "1024"}));
            EXPECT_EQ(Column(list.m_ListCtrl, 1), (std::vector<wxString>{"none", "none", "landscape"}));
            return PressOK(list);
        })
        .Then([&](wxDialog& d) {
            auto& editor = dynamic_cast<CAddBreakPointDlg&>(d);
            // The copy's editor opens with the source's width, which proves that it was filled
            // from the selected row and not from the defaults.
            EXPECT_EQ(Children<wxComboBox>(&editor)[0]->GetValue(), "800");
            Children<wxComboBox>(&editor)[0]->SetValue("1024");
            Children<wxComboBox>(&editor)[1]->SetSelection(1);
            return PressOK(editor);
        })
        .Then([&](wxDialog& d) { return PressOK(d); });
    Command(ID_PAGE_MANAGE_BREAK_POINTS);
    ASSERT_EQ(page().m_arrBreakPoints.GetCount(), 3u);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nMaxWidth, 320);
    EXPECT_EQ(page().m_arrBreakPoints[1].m_nMaxWidth, 800);
    EXPECT_EQ(page().m_arrBreakPoints[2].m_nMaxWidth, 1024);
    EXPECT_EQ(page().m_arrBreakPoints[2].m_nOrientation, 1);
    // The copy keeps the source's layout; the new one starts from the default.
    EXPECT_EQ(page().m_arrBreakPoints[2].m_nPageWidth, 800);
    // Here the page width follows the entered width: 320 gives 320. The copy above differs on
    // purpose, with a width of 1024 but a page width of 800.
    EXPECT_EQ(page().m_arrBreakPoints[0].m_nPageWidth, 320);
    EXPECT_EQ(page().m_arrBreakPoints[0].m_arrStates.GetCount(), 3u);
    EXPECT_TRUE(page().m_bIncludeMinWidth);

    // Reopened: the rows as stored. Remove all, then Cancel: all stay.
    user.Then([&](wxDialog& d) {
        auto& list = dynamic_cast<CEditBreakPointsDlg&>(d);
        EXPECT_EQ(Column(list.m_ListCtrl, 0), (std::vector<wxString>{"320", "800", "1024"}));
        for (int i = 0; i < 3; ++i)
        {
            // Removing a row moves the next one up to index 0, so selecting row 0 three times
            // empties the list.
            SelectRow(list.m_ListCtrl, 0);
            Click(&list, _("&Remove"));
        }
        EXPECT_EQ(list.m_ListCtrl->GetItemCount(), 0);
        return static_cast<int>(wxID_CANCEL);
    });
    Command(ID_PAGE_MANAGE_BREAK_POINTS);
    EXPECT_EQ(page().m_arrBreakPoints.GetCount(), 3u);

    // Fifty is the most: the list refuses the 51st.
    user.Then([&](wxDialog& d) {
            auto& list = dynamic_cast<CEditBreakPointsDlg&>(d);
            // The working array is filled directly, from the 3 stored breakpoints to 50, without
            // 47 trips through the editor. The cancel at the end keeps the fillers off the page.
            while (list.m_BreakPoints.GetCount() < 50)
                list.m_BreakPoints.Add(CBreakPoint());
            // The limit must be reported by a message and not by an editor: the queue is empty by
            // now, so an editor opening here would fail the test as an unexpected dialog.
            Click(&list, _("&Add..."));
            EXPECT_EQ(list.m_BreakPoints.GetCount(), 50u);
            return static_cast<int>(wxID_CANCEL);
        });
    // The message from the refused width is still recorded. Clearing it makes the count below
    // speak for the limit alone.
    user.m_messages.clear();
    Command(ID_PAGE_MANAGE_BREAK_POINTS);
    EXPECT_EQ(user.m_messages.size(), 1u);
}

// Dialogs nest four levels deep below the first: object list, animation editor, library manager,
// key-frame animation, key frame. The answers are queued in the order these open, with the
// transition editor last because it opens after the whole first branch has closed.
TEST_F(MotionFixture, AnAnimationMadeInTheManagerIsUsedByAnObjectAndDraggedOnTheTimeline)
{
    SelectOnly(a);
    doc->Modify(false);
    CMotionUser user;
    user.Then([&](wxDialog& d) { // CSS3 Animation
            auto& list = dynamic_cast<CAnimationsDlg&>(d);
            Click(&list, _("&Add..."));
            // Two buttons share this label. Index 1 takes the second in child order, which belongs
            // to the transitions.
            Click(&list, _("&Add..."), 1); // the transitions' Add
            EXPECT_EQ(Column(list.m_AnimationList, 0), (std::vector<wxString>{"my-fade"}));
            EXPECT_EQ(Column(list.m_AnimationList, 1), (std::vector<wxString>{"250"}));
            EXPECT_EQ(Column(list.m_TransitionList, 0), (std::vector<wxString>{"hover"}));
            EXPECT_EQ(Column(list.m_TransitionList, 1), (std::vector<wxString>{"transform"}));
            return PressOK(list);
        })
        .Then([&](wxDialog& d) { // Animation: the object is fixed
            auto& editor = dynamic_cast<CAddAnimationDlg&>(d);
            EXPECT_FALSE(editor.m_ObjectChoice->IsEnabled());
            EXPECT_EQ(editor.m_ObjectChoice->GetStringSelection(), "Box1");
            EXPECT_EQ(editor.m_AnimationChoice->GetCount(), 0u);
            // The library is empty when the editor opens, so there is nothing to choose. The
            // manager opened from here adds an animation, and the choice must be refilled when it
            // closes, without reopening the editor.
            Click(&editor, _("Animation Manager..."));
            EXPECT_EQ(editor.m_AnimationChoice->GetCount(), 1u);
            Pick(editor.m_AnimationChoice, "my-fade");
            // The delay is set in the member and shown in the control, since pressing OK reads the
            // control. The same number is expected in the list's second column and in the stored
            // animation.
            editor.m_Delay = 250;
            editor.TransferDataToWindow();
            return PressOK(editor);
        })
        .Then([&](wxDialog& d) { // CSS3 Animation Manager
            auto& manager = dynamic_cast<CAnimationManagerDlg&>(d);
            Click(&manager, _("&Add..."));
            EXPECT_EQ(Column(manager.m_ListCtrl, 0), (std::vector<wxString>{"my-fade"}));
            return PressOK(manager);
        })
        .Then([&](wxDialog& d) { // Animation (key frames)
            auto& editor = dynamic_cast<CAddAnimationKeyFramesDlg&>(d);
            auto* name = Children<wxTextCtrl>(&editor)[0];
            EXPECT_EQ(name->GetValue(), "Name");
            name->SetValue("2 fade");
            Click(&editor, _("&Add..."));
            Click(&editor, _("&Add..."));
            // The digit at the start is refused with a message and the dialog stays open. The
            // second name is accepted, but its space is turned into a hyphen: "my fade" is stored
            // as "my-fade".
            EXPECT_EQ(PressOK(editor), kStillOpen) << "a name may not start with a digit";
            name->SetValue("my fade");
            return PressOK(editor);
        })
        .Then(KeyFrame(100, "opacity", "1"))
        .Then(KeyFrame(0, "opacity", "0"))
        .Then([&](wxDialog& d) { // Transition
            auto& editor = dynamic_cast<CAddTransitionDlg&>(d);
            Pick(editor.m_Panel.m_PropertyCtrl, "transform");
            editor.m_Panel.m_Rotate = 45;
            // A comma is treated differently by field: in the scale it is read as a decimal mark
            // and stored as 1.5, in the translation it is refused. The stored value separates its
            // parts with commas, so one left inside a part would split it.
            editor.m_Panel.m_ScaleX = "1,5";
            editor.m_Panel.m_TranslateX = "1,5";
            editor.TransferDataToWindow();
            EXPECT_EQ(PressOK(editor), kStillOpen) << "a comma in a translation";
            editor.m_Panel.m_TranslateX = "10px";
            editor.TransferDataToWindow();
            return PressOK(editor);
        });
    Command(ID_ANIMATIONS);
    // One message came from the name starting with a digit and one from the translation with a
    // comma.
    EXPECT_EQ(user.m_messages.size(), 2u);
    ASSERT_EQ(a->m_arrAnimations.GetCount(), 1u);
    EXPECT_EQ(a->m_arrAnimations[0].m_strName, "my-fade");
    EXPECT_EQ(a->m_arrAnimations[0].m_nDelay, 250);
    ASSERT_EQ(a->m_arrTransitions.GetCount(), 1u);
    // The rotation 45 comes first, then the two scales 1.5 and 1.0, and the translation 10px
    // stands second to last. The fields left alone contribute their defaults.
    EXPECT_EQ(a->m_arrTransitions[0].m_strValue, "45,1.5,1.0,0,0,10px,0");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(page().CanUndo());
    // The library is used at once and kept for the next start.
    ASSERT_EQ(CBriselApp::GetAnimations().GetCount(), 1u);
    // The key frames were entered at 100 first and at 0 second, so finding 0 in front shows that
    // they are kept in order of position.
    EXPECT_EQ(CBriselApp::GetAnimations()[0].m_arrKeyFrames[0].m_nPosition, 0);
    // Loading again must end with one animation of the same name: none would mean that it was not
    // saved, two that loading adds to what is already there.
    CBriselApp::LoadAnimations();
    ASSERT_EQ(CBriselApp::GetAnimations().GetCount(), 1u);
    EXPECT_EQ(CBriselApp::GetAnimations()[0].m_strName, "my-fade");

    // The timeline: one bar; dragging it later by a second moves its delay.
    doc->Modify(false);
    const int before = a->m_arrAnimations[0].m_nDelay;
    user.Then([&](wxDialog& d) {
        auto& timeline = dynamic_cast<CAnimationTimeLineDlg&>(d);
        CTimeLineCtrl* control = timeline.m_TimeLine;
        EXPECT_EQ(control->GetRowCount(), 1);
        // The model that lays out the control tells where the bar lies, so the test needs no pixel
        // positions of its own. Row 0 is the single animation of Box1.
        const wxRect bar = control->GetModel().GetAnimationRect(0, before, a->m_arrAnimations[0].m_nDuration);
        // The press lands in the middle of the bar, as far as possible from its edges.
        const wxPoint from(bar.x + bar.width / 2, bar.y + bar.height / 2);
        auto mouse = [&](wxEventType type, wxPoint at) {
            wxMouseEvent e(type);
            e.SetEventObject(control);
            e.SetPosition(at);
            // A motion event counts as dragging only while a button is marked as down, so the flag
            // is set for the press and the moves and cleared for the release.
            e.m_leftDown = type != wxEVT_LEFT_UP;
            control->GetEventHandler()->ProcessEvent(e);
        };
        mouse(wxEVT_LEFT_DOWN, from);
        // The drag is made of five moves of 10 pixels, and the release comes at the last position,
        // 50 pixels to the right. The check afterwards asks for a later delay and not for an exact
        // one, since that depends on the scale.
        for (int step = 1; step <= 5; ++step)
            mouse(wxEVT_MOTION, from + wxPoint(10 * step, 0));
        mouse(wxEVT_LEFT_UP, from + wxPoint(50, 0));
        return static_cast<int>(wxID_OK);
    });
    Command(ID_TOOLS_ANIMATION_TIME_LINE);
    EXPECT_GT(a->m_arrAnimations[0].m_nDelay, before);
    EXPECT_TRUE(doc->IsModified());
}

// The timeline works on every object of the page: two animations of Box2 are listed at the start,
// and the one added through it goes to Box1, which had none.
TEST_F(MotionFixture, TheTimelineAddsEditsAndRemoves)
{
    CAnimation one;
    one.m_strName = "spin";
    b->m_arrAnimations.Add(one);
    one.m_nDelay = 2000;
    b->m_arrAnimations.Add(one);
    CMotionUser user;
    user.Then([&](wxDialog& d) {
            auto& timeline = dynamic_cast<CAnimationTimeLineDlg&>(d);
            EXPECT_EQ(timeline.m_TimeLine->GetRowCount(), 2);
            // Without a current row both buttons must do nothing. An editor opened by this Edit
            // would take the answer meant for the Add below, and the Remove is checked on the
            // object itself.
            Click(&timeline, _("&Edit...")); // no current row: nothing
            Click(&timeline, _("&Remove"));
            EXPECT_EQ(b->m_arrAnimations.GetCount(), 2u);
            Click(&timeline, _("&Add..."));
            EXPECT_EQ(timeline.m_TimeLine->GetRowCount(), 3);
            return static_cast<int>(wxID_OK);
        })
        .Then([&](wxDialog& d) {
            auto& editor = dynamic_cast<CAddAnimationDlg&>(d);
            EXPECT_TRUE(editor.m_ObjectChoice->IsEnabled());
            // Opened from the timeline, the editor does not know its object yet, so OK stays
            // disabled until one is picked.
            EXPECT_FALSE(d.FindWindow(wxID_OK)->IsEnabled());
            Pick(editor.m_ObjectChoice, "Box1");
            EXPECT_TRUE(d.FindWindow(wxID_OK)->IsEnabled());
            // The value lies beyond the range of the spin control. Showing it cuts it to the
            // limit, and OK then reads the limit back: 120000 becomes 99999.
            editor.m_Duration = 120000;
            editor.TransferDataToWindow();
            return PressOK(editor);
        });
    Command(ID_TOOLS_ANIMATION_TIME_LINE);
    ASSERT_EQ(a->m_arrAnimations.GetCount(), 1u);
    EXPECT_EQ(a->m_arrAnimations[0].m_nDuration, 99999) << "the spin control's limit";
}

// Every editor, left by each of its ways out without a change: no undo
// step, no modified mark, the same page bytes. The timeline has only OK.
TEST_F(MotionFixture, LeavingAnEditorWithoutAChangeLeavesThePageAlone)
{
    // The page gets an animation and a breakpoint first, so the editors have records to show. With
    // empty lists a record altered on its way through a dialog would go unnoticed.
    CAnimation animation;
    animation.m_strName = "spin";
    a->m_arrAnimations.Add(animation);
    // A breakpoint complete with its layout, as the canvas makes them.
    page().StoreDefaultBreakpoint();
    CBreakPoint breakpoint = page().m_DefaultLayout;
    breakpoint.m_nMaxWidth = 640;
    breakpoint.m_nPageWidth = 640;
    page().m_arrBreakPoints.Add(breakpoint);
    doc->Modify(false);

    enum Way
    {
        OK,
        Cancel,
        Escape,
        CloseBox
    };
    const char* wayNames[] = {"OK", "Cancel", "Escape", "close box"};
    struct Editor
    {
        const char* name;
        int command;
        // Set for the command that needs a selected object; the others work on the page or the
        // library.
        bool selectsObject;
    } editors[] = {{"animations", ID_ANIMATIONS, true},
                   {"timeline", ID_TOOLS_ANIMATION_TIME_LINE, false},
                   {"manage breakpoints", ID_PAGE_MANAGE_BREAK_POINTS, false},
                   {"add breakpoint", ID_PAGE_ADD_BREAKPOINT, false},
                   {"animation manager", ID_TOOLS_ANIMATION_MANAGER, false}};
    // Five editors times four ways out make twenty runs. Each run resets the undo steps and the
    // modified mark, so a failure belongs to the pair named in the trace.
    for (const Editor& editor : editors)
    {
        for (Way way : {OK, Cancel, Escape, CloseBox})
        {
            SCOPED_TRACE(wxString::Format("%s, %s", editor.name, wayNames[way]));
            if (editor.selectsObject)
                SelectOnly(a);
            // The selection is made before the undo steps and the mark are cleared and the bytes
            // are taken, so nothing it may leave behind is blamed on the editor.
            page().ClearUndo();
            doc->Modify(false);
            const auto bytes = PageBytes();
            const size_t breakpoints = page().m_arrBreakPoints.GetCount();
            int result = 0;
            // The real modal loop, ended the way the user chose.
            SetModalDialogRunner([&](wxDialog& d) {
                // The action is queued before ShowModal and carried out by the modal loop once
                // that runs. Done directly at this point, it would try to close a dialog that is
                // not yet modal.
                d.CallAfter([&d, way] {
                    if (way == OK || way == Cancel)
                    {
                        wxWindow* button = d.FindWindow(way == OK ? wxID_OK : wxID_CANCEL);
                        if (!button)
                        {
                            d.Close(); // no such button: the close box is the way out
                            return;
                        }
                        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                        click.SetEventObject(button);
                        button->GetEventHandler()->ProcessEvent(click);
                    }
                    else if (way == Escape)
                    {
                        // A dialog handles Escape in its char hook, so the key is sent as that
                        // event to the dialog itself.
                        wxKeyEvent key(wxEVT_CHAR_HOOK);
                        key.m_keyCode = WXK_ESCAPE;
                        key.SetEventObject(&d);
                        d.GetEventHandler()->ProcessEvent(key);
                    }
                    else
                        d.Close();
                });
                result = d.ShowModal();
                return result;
            });
            Command(editor.command);
            // The runner refers to variables of this pass, so it is taken out before they go out
            // of scope.
            SetModalDialogRunner(nullptr);
            if (editor.command == ID_PAGE_ADD_BREAKPOINT && way == OK)
            {
                // Adding is a change: one breakpoint more, one step.
                EXPECT_EQ(result, wxID_OK);
                EXPECT_EQ(page().m_arrBreakPoints.GetCount(), breakpoints + 1);
                EXPECT_TRUE(doc->IsModified());
                // The page goes back to its default layout and the breakpoint just added, the last
                // in the array, is dropped. The next way out then starts from the same number of
                // breakpoints.
                Command(ID_PAGE_BREAK_POINT_DEFAULT);
                page().m_arrBreakPoints.RemoveAt(page().m_arrBreakPoints.GetCount() - 1);
                continue;
            }
            const bool onlyOK = editor.command == ID_TOOLS_ANIMATION_TIME_LINE;
            // The condition reads as (OK pressed, or a dialog with only OK) before the question
            // mark: the timeline reports wxID_OK for Cancel, Escape and the close box too.
            EXPECT_EQ(result, way == OK || onlyOK ? wxID_OK : wxID_CANCEL);
            EXPECT_FALSE(page().CanUndo());
            EXPECT_FALSE(doc->IsModified());
            // Comparing the serialized page also catches a field that was rewritten without an
            // undo step or a modified mark.
            EXPECT_EQ(PageBytes(), bytes);
        }
    }
}

// Each object's name on the timeline comes with the icon of its kind, once
// per run of rows of the same object.
TEST_F(MotionFixture, TimelineRowsShowTheIconOfTheirObjectsKind)
{
    // Two animations on the layer and one on the picture give three rows: 0 and 1 belong to the
    // layer, 2 to the picture. That covers both a repeated object and a change of object.
    CWebLayer* layer = new CWebLayer(wxRect(400, 300, 60, 40));
    doc->Add(item, layer);
    layer->m_strID = "Layer1";
    CWebImage* picture = new CWebImage(wxRect(500, 300, 60, 40));
    doc->Add(item, picture);
    picture->m_strID = "Image1";
    CAnimation animation;
    animation.m_strName = "spin";
    layer->m_arrAnimations.Add(animation);
    layer->m_arrAnimations.Add(animation);
    picture->m_arrAnimations.Add(animation);

    std::unique_ptr<wxImageList> icons(CreateObjectsImageList());
    CMotionUser user;
    user.Then([&](wxDialog& d) {
        auto& timeline = dynamic_cast<CAnimationTimeLineDlg&>(d);
        CTimeLineCtrl* control = timeline.m_TimeLine;
        EXPECT_EQ(control->GetRowCount(), 3);
        const wxSize size = control->GetClientSize();
        wxBitmap drawn(size);
        {
            // The inner block ends the DC's hold on the bitmap before the bitmap is converted to
            // an image.
            wxMemoryDC dc(drawn);
            control->OnDraw(dc);
        }
        const wxImage image = drawn.ConvertToImage();
        const CTimeLineModel& model = control->GetModel();
        // The 16 x 16 block where a row's icon stands, and the icon of kind
        // drawn the same way on the label column's own background.
        auto block = [&](const wxImage& from, int x, int y) { return from.GetSubImage(wxRect(x, y, 16, 16)); };
        // Centres a 16 pixel icon in its row: in a row 24 high it would start 4 pixels below the
        // row's top.
        auto iconTop = [&](int row) { return model.GetRowTop(row) + (model.GetRowHeight() - 16) / 2; };
        auto expected = [&](int kind, int row) {
            wxBitmap reference(16, 16);
            {
                wxMemoryDC dc(reference);
                // The background is sampled at x = 2, left of the icon at x = 5 and on the same
                // row. The transparent parts of the reference then have the colour they have on
                // the timeline, and a pixel-exact comparison is possible.
                dc.SetBackground(wxBrush(wxColour(image.GetRed(2, iconTop(row)), image.GetGreen(2, iconTop(row)),
                                                  image.GetBlue(2, iconTop(row)))));
                dc.Clear();
                icons->Draw(kind, dc, 0, 0, wxIMAGELIST_DRAW_TRANSPARENT);
            }
            return reference.ConvertToImage();
        };
        // An image holds three bytes for each pixel, so a 16 x 16 block compares 768 bytes. The
        // sizes are compared first, because the second buffer is read for the length of the first.
        auto same = [](const wxImage& one, const wxImage& two) {
            return one.GetSize() == two.GetSize() &&
                   std::equal(one.GetData(), one.GetData() + one.GetWidth() * one.GetHeight() * 3, two.GetData());
        };
        // Rows in page order: the layer's two, then the picture's.
        EXPECT_TRUE(same(block(image, 5, iconTop(0)), expected(layer->GetImageIndex(), 0)));
        EXPECT_FALSE(same(block(image, 5, iconTop(1)), expected(layer->GetImageIndex(), 1)))
            << "the second row of the same object has no icon";
        EXPECT_TRUE(same(block(image, 5, iconTop(2)), expected(picture->GetImageIndex(), 2)));
        // Guards the checks above: if both kinds had the same icon, a row showing the wrong one
        // would still match.
        EXPECT_FALSE(same(expected(layer->GetImageIndex(), 0), expected(picture->GetImageIndex(), 0)));
        testutil::SaveScreenshot(&d, "animations", "timeline-icons");
        return static_cast<int>(wxID_OK);
    });
    Command(ID_TOOLS_ANIMATION_TIME_LINE);
}

// The editors opened from a list, left by each of their ways out without a
// change, and the list then confirmed: the records the nested editor showed
// come back as they were, so the page keeps its bytes and takes no step.
TEST_F(MotionFixture, LeavingANestedEditorWithoutAChangeLeavesThePageAlone)
{
    // The records carry values unlike the defaults, such as a scale of 1.5 and a translation of
    // 10px, so an editor that reformats or resets a field on OK changes the bytes.
    CEventEx handler;
    handler.m_strEvent = "onclick";
    handler.m_nAction = CEventEx::ActionMove;
    handler.m_strTarget = "Box2";
    handler.m_x = 30;
    a->m_arrEvents.Add(handler);
    CAnimation animation;
    animation.m_strName = "spin";
    animation.m_nDelay = 250;
    a->m_arrAnimations.Add(animation);
    CTransition transition;
    transition.m_nTrigger = 6;
    transition.m_strProperty = "transform";
    transition.m_strValue = "45,1.5,1.5,0,0,10px,0";
    a->m_arrTransitions.Add(transition);
    page().StoreDefaultBreakpoint();
    CBreakPoint breakpoint = page().m_DefaultLayout;
    breakpoint.m_nMaxWidth = 640;
    breakpoint.m_nPageWidth = 640;
    page().m_arrBreakPoints.Add(breakpoint);
    // The library is not part of the page, so its one animation is compared separately at the end
    // of the test.
    CAnimationKeyFrames spin;
    spin.m_strName = "spin";
    CAnimationKeyFrame frame;
    frame.m_nPosition = 50;
    frame.m_strProperty = "transform";
    frame.m_strValue = "90,1.0,1.0,0,0,0px,0";
    spin.m_arrKeyFrames.Add(frame);
    CBriselApp::GetAnimations().Add(spin);

    enum Way
    {
        OK,
        Cancel,
        Escape,
        CloseBox
    };
    const char* wayNames[] = {"OK", "Cancel", "Escape", "close box"};
    // The list the command opens, the list and Edit button (by their order
    // in the dialog) that open the nested editor, and for the key frame
    // editor a second level.
    struct Nested
    {
        const char* name;
        int command;
        // Index among the dialog's list controls; the edit index below counts the buttons labelled
        // Edit in the same way. The transitions are the second of both in the animations dialog,
        // hence 1 and 1.
        int list;
        int edit;
        // When set, the way out is tried one level further in, on the key frame editor opened from
        // the key-frame animation editor.
        bool deeper;
    } nested[] = {{"animation editor", ID_ANIMATIONS, 0, 0, false},
                  {"transition editor", ID_ANIMATIONS, 1, 1, false},
                  {"breakpoint editor", ID_PAGE_MANAGE_BREAK_POINTS, 0, 0, false},
                  {"key-frame animation editor", ID_TOOLS_ANIMATION_MANAGER, 0, 0, false},
                  {"key frame editor", ID_TOOLS_ANIMATION_MANAGER, 0, 0, true}};
    auto leave = [](wxDialog& d, Way way) {
        if (way == OK || way == Cancel)
        {
            wxWindow* button = d.FindWindow(way == OK ? wxID_OK : wxID_CANCEL);
            ASSERT_NE(button, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
        else if (way == Escape)
        {
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(&d);
            d.GetEventHandler()->ProcessEvent(key);
        }
        else
            d.Close();
    };
    // The checks inside leave this lambda and not the test. If a list is missing or empty no
    // nested editor opens, and the number of results shows it later.
    auto editRow = [](wxDialog& d, int list, int edit) {
        std::vector<wxListCtrl*> lists = Children<wxListCtrl>(&d);
        ASSERT_GT(lists.size(), size_t(list));
        ASSERT_GT(lists[size_t(list)]->GetItemCount(), 0);
        SelectRow(lists[size_t(list)], 0);
        Click(&d, _("&Edit..."), edit);
    };
    for (const Nested& editor : nested)
    {
        for (Way way : {OK, Cancel, Escape, CloseBox})
        {
            SCOPED_TRACE(wxString::Format("%s, %s", editor.name, wayNames[way]));
            Command(ID_PAGE_BREAK_POINT_DEFAULT);
            SelectOnly(a);
            page().ClearUndo();
            doc->Modify(false);
            const auto bytes = PageBytes();
            std::vector<int> results;
            // Counts the dialogs opened by one command. The nested ones come through this same
            // runner while the outer ShowModal is still running, so the list is level 0, its
            // editor 1 and the key frame editor 2.
            int depth = 0;
            SetModalDialogRunner([&](wxDialog& d) {
                const int level = depth++;
                // The level and the way are captured as copies, so each queued action keeps the
                // level of its own dialog while the shared counter moves on.
                d.CallAfter([&, level, way] {
                    const int innermost = editor.deeper ? 2 : 1;
                    if (level == innermost)
                        leave(d, way);
                    else
                    {
                        // The table's indexes apply to the first dialog. On the level below, the
                        // first list and the first Edit button are the right ones. The click
                        // returns after the nested editor has closed, and then this dialog is
                        // confirmed with OK.
                        editRow(d, level == 0 ? editor.list : 0, level == 0 ? editor.edit : 0);
                        leave(d, OK);
                    }
                });
                const int result = d.ShowModal();
                results.push_back(result);
                return result;
            });
            Command(editor.command);
            SetModalDialogRunner(nullptr);
            // The innermost editor closes first, the list last.
            ASSERT_EQ(results.size(), editor.deeper ? 3u : 2u);
            // A result is recorded when its dialog closes, so leaving the key frame editor by
            // Escape gives cancel, OK, OK. The outer dialogs are confirmed in every run, which
            // makes them hand back the records the nested editor had.
            EXPECT_EQ(results.front(), way == OK ? wxID_OK : wxID_CANCEL);
            EXPECT_EQ(results.back(), wxID_OK);
            EXPECT_FALSE(page().CanUndo());
            EXPECT_FALSE(doc->IsModified());
            EXPECT_EQ(PageBytes(), bytes);
        }
    }
    // The library came back as it was, too.
    ASSERT_EQ(CBriselApp::GetAnimations().GetCount(), 1u);
    ASSERT_EQ(CBriselApp::GetAnimations()[0].m_arrKeyFrames.GetCount(), 1u);
    EXPECT_EQ(CBriselApp::GetAnimations()[0].m_arrKeyFrames[0].m_strValue, "90,1.0,1.0,0,0,0px,0");
}

// The event list and the event editor it opens, reached from the Events row
// and left by each of their ways out without a change: the object keeps its
// handlers byte for byte.
TEST_F(MotionFixture, LeavingTheEventEditorsWithoutAChangeLeavesTheObjectAlone)
{
    // Two handlers are stored: one that animates, and one that toggles a style while still
    // carrying the target, duration, easing and angle of the first. Fields that do not belong to
    // the chosen action must survive as well.
    CEventEx handler;
    handler.m_strEvent = "onclick";
    handler.m_nAction = CEventEx::ActionAnimate;
    handler.m_strTarget = "Box2";
    handler.m_strAnimateLeft = "10";
    handler.m_nAnimateDuration = 700;
    handler.m_nEasing = 7;
    handler.m_strAngle = "45";
    a->m_arrEvents.Add(handler);
    handler.m_strEvent = "onmouseover";
    handler.m_nAction = CEventEx::ActionToggleStyle;
    handler.m_strValue = "Red";
    a->m_arrEvents.Add(handler);
    // The style named by the second handler exists in the document, so the event editor can find
    // it in its list and select it.
    CStyle style;
    style.m_strName = "Red";
    doc->m_arrStyles.Add(style);

    wxPropertyGrid* grid = new wxPropertyGrid(frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* row = new wxEventsProperty("Events", wxPG_LABEL);
    row->m_nObjectKind = 16005;
    row->SetObject(a);
    row->m_pDoc = doc;
    row->m_pPageItem = item;
    grid->Append(row);
    auto clickRow = [&] {
        grid->SelectProperty(row, true);
        wxWindow* button = grid->GetEditorControlSecondary();
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    };
    // The numbers are the positions in wayNames below: 0 presses OK, 1 Cancel, 2 sends Escape, and
    // 3 closes the window.
    auto leave = [](wxDialog& d, int way) {
        if (way == 0 || way == 1)
        {
            wxWindow* button = d.FindWindow(way == 0 ? wxID_OK : wxID_CANCEL);
            ASSERT_NE(button, nullptr);
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
        }
        else if (way == 2)
        {
            wxKeyEvent key(wxEVT_CHAR_HOOK);
            key.m_keyCode = WXK_ESCAPE;
            key.SetEventObject(&d);
            d.GetEventHandler()->ProcessEvent(key);
        }
        else
            d.Close();
    };
    // Writes the handlers in order into memory and returns the bytes, so one comparison covers all
    // that the handlers serialize, including fields no editor shows.
    auto handlers = [&] {
        wxMemoryOutputStream stream;
        wxSerialize archive(stream);
        for (size_t i = 0; i < a->m_arrEvents.GetCount(); ++i)
            a->m_arrEvents[i].Serialize(archive);
        return testutil::StreamBytes(stream);
    };
    const auto before = handlers();
    const char* wayNames[] = {"OK", "Cancel", "Escape", "close box"};
    for (bool nestedEditor : {false, true})
    {
        for (int way = 0; way < 4; ++way)
        {
            for (int rowIndex : {0, 1})
            {
                // The list on its own is left without selecting a row, so a second pass would
                // repeat the first. That makes 4 runs for the list and 8 for the editor, two rows
                // by four ways.
                if (!nestedEditor && rowIndex == 1)
                    continue;
                SCOPED_TRACE(wxString::Format("%s %s, row %d", nestedEditor ? "event editor" : "event list",
                                              wayNames[way], rowIndex));
                std::vector<int> results;
                int depth = 0;
                SetModalDialogRunner([&](wxDialog& d) {
                    const int level = depth++;
                    d.CallAfter([&, level, way, rowIndex] {
                        // With no nested editor the list itself is left in the chosen way.
                        // Otherwise that way applies to level 1, and the list at level 0 opens the
                        // row's editor and is then confirmed.
                        if (!nestedEditor || level == 1)
                            leave(d, way);
                        else
                        {
                            std::vector<wxListCtrl*> lists = Children<wxListCtrl>(&d);
                            ASSERT_FALSE(lists.empty());
                            SelectRow(lists[0], rowIndex);
                            Click(&d, _("&Edit..."));
                            leave(d, 0);
                        }
                    });
                    const int result = d.ShowModal();
                    results.push_back(result);
                    return result;
                });
                clickRow();
                SetModalDialogRunner(nullptr);
                ASSERT_EQ(results.size(), nestedEditor ? 2u : 1u);
                EXPECT_EQ(results.front(), way == 0 ? wxID_OK : wxID_CANCEL);
                // With a nested editor the last result is the list's, which is always confirmed.
                // Without one there is a single result, so this repeats the check above.
                EXPECT_EQ(results.back(), nestedEditor || way == 0 ? wxID_OK : wxID_CANCEL);
                // The baseline was taken once before the loops, so a change made in one run would
                // also show in the runs after it.
                EXPECT_EQ(handlers(), before);
            }
        }
    }
}
