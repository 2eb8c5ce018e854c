// A user at the motion editors: answers every modal dialog the program
// shows through ShowModalDialog, in the order they come, each answer
// working the dialog's controls as a user would and pressing a button.
// Message boxes are read and acknowledged. Every dialog answered is shown
// and saved as a screenshot under build/artifacts/animations/.
#pragma once

#include "common/TestHelpers.h"
#include "core/ModalDialog.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// What a dialog's OK button does: validate, take the controls' contents,
// close; a refused OK (a message shown) leaves the dialog open.
constexpr int kStillOpen = -12345;

inline int PressOK(wxDialog& dialog)
{
    return dialog.Validate() && dialog.TransferDataFromWindow() ? wxID_OK : kStillOpen;
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i)
    {
        wxYield();
        wxMilliSleep(3);
    }
}

// The button of the dialog with that label ("&Add..."), searched through
// every child window.
inline wxButton* FindButton(wxWindow* window, const wxString& label, int& nth)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child))
            if (button->GetLabel() == label && nth-- == 0)
                return button;
        if (wxButton* found = FindButton(child, label, nth))
            return found;
    }
    return nullptr;
}

// A click on the dialog's button of that label (the nth of that label).
inline void Click(wxWindow* dialog, const wxString& label, int nth = 0)
{
    wxButton* button = FindButton(dialog, label, nth);
    ASSERT_NE(button, nullptr) << label;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Picks the entry of a combo box as a user does: the selection changes and
// the box tells its dialog.
inline void Pick(wxComboBox* combo, const wxString& entry)
{
    ASSERT_NE(combo, nullptr);
    const int index = combo->FindString(entry, true);
    ASSERT_NE(index, wxNOT_FOUND) << entry;
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(index);
    combo->GetEventHandler()->ProcessEvent(event);
}

class CMotionUser
{
public:
    using Answer = std::function<int(wxDialog&)>;

    CMotionUser()
        : m_previous(SetModalDialogRunner([this](wxDialog& dialog) { return Respond(dialog); }))
    {
    }
    ~CMotionUser()
    {
        SetModalDialogRunner(m_previous);
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " answers were not asked for";
    }

    // The answer to the next dialog that opens.
    CMotionUser& Then(Answer answer)
    {
        m_answers.push_back(std::move(answer));
        return *this;
    }

    std::vector<wxString> m_messages;
    std::vector<wxString> m_titles;

private:
    int Respond(wxDialog& dialog)
    {
        if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
        {
            m_messages.push_back(message->GetMessage());
            return wxID_OK;
        }
        m_titles.push_back(dialog.GetTitle());
        const bool native = dynamic_cast<wxFileDialog*>(&dialog) != nullptr;
        if (!native)
        {
            // What showing the dialog does first.
            dialog.TransferDataToWindow();
            dialog.Show();
            Settle();
        }
        if (m_answers.empty())
        {
            ADD_FAILURE() << "a dialog nobody expected: " << dialog.GetTitle();
            dialog.Hide();
            return wxID_CANCEL;
        }
        Answer answer = m_answers.front();
        m_answers.pop_front();
        int result = answer(dialog);
        if (!native)
        {
            dialog.Refresh();
            Settle(); // the answer's changes painted
            const wxString name = wxString(dialog.GetClassInfo()->GetClassName()).Mid(1);
            testutil::SaveScreenshot(&dialog, "animations", wxString::Format("%s-%d", name, ++m_shots[name]));
            dialog.Hide();
        }
        return result;
    }

    ModalDialogRunner m_previous;
    std::deque<Answer> m_answers;
    std::map<wxString, int> m_shots;
};
