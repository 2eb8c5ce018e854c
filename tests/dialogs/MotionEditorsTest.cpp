// The transition and key frame editors load a stored record and write it
// back; the key-frame animation editor places edited key frames, keeping
// the edited row or (with Shift) adding a copy.
#include "MotionUser.h"
#include "dialogs/AddAnimationKeyFramesDlg.h"
#include "dialogs/AddKeyFrameDlg.h"
#include "dialogs/AddTransitionDlg.h"

#include <wx/listctrl.h>

namespace
{
// Opens the editor on the stored values and confirms it unchanged.
template <class Dialog> void OpenAndConfirm(Dialog& editor)
{
    // The dialog is driven by hand in the order a modal run would use: initialise, fill the
    // controls from the members, confirm, then let OnOK write the result back into the members the
    // caller compares.
    editor.OnInitDialog();
    editor.TransferDataToWindow();
    // A failed assertion leaves only this helper, not the calling test: OnOK is then skipped and
    // the caller still compares, seeing the values it put in.
    ASSERT_EQ(PressOK(editor), wxID_OK);
    editor.OnOK();
}

// Gives the first column of each row, with "*" after a selected one, so a single comparison checks
// order, number and selection together: "0*" is a selected row at position 0.
std::vector<wxString> Rows(wxListCtrl* list)
{
    std::vector<wxString> rows;
    for (long row = 0; row < list->GetItemCount(); ++row)
        rows.push_back(list->GetItemText(row, 0) + (list->GetItemState(row, wxLIST_STATE_SELECTED) ? "*" : ""));
    return rows;
}
} // namespace

// Each case opens a new dialog on one stored pair and confirms it untouched, so any difference
// between the given and the stored columns comes from loading and writing back. The dialog stores
// the list's own spelling, which is why "Color" returns as "color".
TEST(MotionEditors, StoredValuesComeBackInTheirListedForm)
{
    // Short transform values come back padded to their full number of fields: "30,2,2" gains two
    // zeros and two blanks to make seven, and "10,20" grows to ten. Angles beyond the range are
    // clamped, 999 to 360 and -999 to -360.
    struct Case
    {
        bool keyFrame;
        const char* property;
        const char* value;
        const char* storedProperty;
        const char* storedValue;
    } cases[] = {
        // Key frames: an unlisted property becomes the first entry, a colour.
        {true, "all", "", "background-color", "#FFFFFF"},
        {true, "", "red", "background-color", "#FF0000"},
        {true, "Color", "#00ff00", "color", "#00FF00"},
        {true, "transform", "30,2,2", "transform", "30,2,2,0,0,,"},
        {true, "transform", "45,2,2,10,0,5px,0", "transform", "45,2,2,10,0,5px,0"},
        {true, "transform-3d", "0,180,0,1.0,1.0,1.0,0,0,0,400px", "transform-3d", "0,180,0,1.0,1.0,1.0,0,0,0,400px"},
        {true, "transform-origin", "left top", "transform-origin", "left top"},
        {true, "transform", "999,1,1,-999,0,0,0", "transform", "360,1,1,-360,0,0,0"},
        // Transitions: "all" has no value field and keeps what it had.
        {false, "nonsense", "kept", "all", "kept"},
        {false, "all", "x", "all", "x"},
        {false, "background-color", "", "background-color", "#FFFFFF"},
        {false, "border-top-color", "rgb(1, 2, 3)", "border-top-color", "#010203"},
        {false, "width", "50%", "width", "50%"},
        {false, "transform-3d", "10,20", "transform-3d", "10,20,0,,,,,,,"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s %s = %s", c.keyFrame ? "key frame" : "transition", c.property, c.value));
        if (c.keyFrame)
        {
            CAddKeyFrameDlg editor(nullptr, wxID_ANY, "Key Frame");
            editor.m_Panel.m_Property = c.property;
            editor.m_Panel.m_Value = c.value;
            OpenAndConfirm(editor);
            EXPECT_EQ(editor.m_Panel.m_Property, c.storedProperty);
            EXPECT_EQ(editor.m_Panel.m_Value, c.storedValue);
        }
        else
        {
            CAddTransitionDlg editor(nullptr, wxID_ANY, "Transition");
            editor.m_Panel.m_Property = c.property;
            editor.m_Panel.m_Value = c.value;
            editor.m_Trigger = 42; // damaged: the first entry
            OpenAndConfirm(editor);
            EXPECT_EQ(editor.m_Panel.m_Property, c.storedProperty);
            EXPECT_EQ(editor.m_Panel.m_Value, c.storedValue);
            EXPECT_EQ(editor.m_Trigger, 0);
        }
    }
    // A new transition starts as the list's defaults say.
    CAddTransitionDlg fresh(nullptr, wxID_ANY, "Transition");
    // No member is set beforehand, so the checks below see the dialog's own defaults. The trigger
    // of 6 differs from the 0 that a damaged trigger falls back to.
    OpenAndConfirm(fresh);
    EXPECT_EQ(fresh.m_Trigger, 6);
    EXPECT_EQ(fresh.m_Duration, 500);
    EXPECT_EQ(fresh.m_Delay, 0);
    EXPECT_EQ(fresh.m_Panel.m_Property, "background-color");
    EXPECT_EQ(fresh.m_Panel.m_Value, "#FFFFFF");
}

// Moves the frame at 100 to position 0, where a frame already stands, once as a plain edit and
// once with Shift. The edited frame goes in front of the one with the same position, because
// KeyFrameInsertIndex passes only strictly smaller positions.
TEST(MotionEditors, EditedKeyFramesMoveToTheirPlaceOrAreCopiedWithShift)
{
    for (bool shift : {false, true})
    {
        SCOPED_TRACE(shift ? "with Shift" : "without Shift");
        CAddAnimationKeyFramesDlg editor(nullptr, wxID_ANY, "Animation");
        for (int position : {0, 50, 100})
        {
            CAnimationKeyFrame frame;
            frame.m_nPosition = position;
            frame.m_strProperty = "opacity";
            frame.m_strValue = "1";
            editor.m_Animation.m_arrKeyFrames.Add(frame);
        }
        editor.OnInitDialog();
        CMotionUser user;
        // Registered before EditSelected, because that call opens the key frame dialog this answer
        // is meant for. The cast to a reference throws if some other dialog turns up.
        user.Then([](wxDialog& d) {
            auto& frame = dynamic_cast<CAddKeyFrameDlg&>(d);
            // The loaded position shows that the third row, and not another, was handed to the
            // dialog.
            EXPECT_EQ(frame.m_Position, 100);
            frame.m_Position = 0;
            // Puts the new position into the controls, so that confirming finds 0 there and not
            // the 100 loaded earlier.
            frame.TransferDataToWindow();
            return PressOK(frame);
        });
        // Rows count from 0, so row 2 is the frame at 100. EditSelected takes no row and works on
        // the selection.
        editor.m_ListCtrl->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        editor.EditSelected(shift);
        if (shift)
        {
            // The original at 100 stays, which makes four rows, and the selection moves to the new
            // copy.
            EXPECT_EQ(Rows(editor.m_ListCtrl), (std::vector<wxString>{"0*", "0", "50", "100"}));
        }
        else
        {
            // The row at 100 is gone from its old place, so the number of rows is still three.
            EXPECT_EQ(Rows(editor.m_ListCtrl), (std::vector<wxString>{"0*", "0", "50"}));
        }
        // Out-of-range positions are clamped when the row is made.
        editor.InsertKeyFrame(150, "opacity", "0", false);
        // 150 becomes 100 and goes to the end, -20 becomes 0 and goes to the front. OnOK then
        // copies the rows into m_Animation, which the last two checks read.
        editor.InsertKeyFrame(-20, "opacity", "0", false);
        editor.OnOK();
        EXPECT_EQ(editor.m_Animation.m_arrKeyFrames.Last().m_nPosition, 100);
        EXPECT_EQ(editor.m_Animation.m_arrKeyFrames[0].m_nPosition, 0);
    }
}
