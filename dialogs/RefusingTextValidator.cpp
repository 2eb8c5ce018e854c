#include "dialogs/RefusingTextValidator.h"

#include "core/ModalDialog.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <utility>

CRefusingTextValidator::CRefusingTextValidator(std::function<wxString(const wxString&)> refusalOf)
    : wxTextValidator(wxFILTER_NONE), m_refusalOf(std::move(refusalOf))
{
}

void CRefusingTextValidator::Refuse(wxWindow* box, const wxString& refusal)
{
    wxString title;
    if (auto* window = wxDynamicCast(box ? wxGetTopLevelParent(box) : nullptr, wxTopLevelWindow))
        title = window->GetTitle();
    // Over the box itself: over the main window it would bring that window
    // to the front, and the box, still waiting for its answer, would be
    // hidden behind it.
    wxMessageDialog message(box, refusal, title, wxOK | wxICON_EXCLAMATION);
    ShowModalDialog(message);
}

bool CRefusingTextValidator::Validate(wxWindow* parent)
{
    auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
    if (!text || !m_refusalOf)
        return true;
    const wxString typed = text->GetValue();
    const wxString refusal = typed.empty() ? wxString() : m_refusalOf(typed);
    if (refusal.empty())
        return true;
    wxWindow* box = wxGetTopLevelParent(text);
    Refuse(box ? box : parent, refusal);
    // Once the refusal is gone the window system hands the keyboard on
    // (to the main window, when the box came from a menu): the box takes it
    // back, the text selected.
    const auto takeKeys = [text] {
        if (wxWindow* owner = wxGetTopLevelParent(text))
            owner->Raise();
        text->SetFocus();
        text->SelectAll();
    };
    takeKeys();
    text->CallAfter(takeKeys);
    return false;
}
