/*
 * Replaces the short web-safe font list in a choice control with all the faces the caller passes
 * in. The web-safe list ends with an entry that asks for more; IsMoreFontsSelected recognises it
 * by its place, and SwitchToAllFonts then asks the user and refills the control.
 */
#include "controls/FontList.h"

#include "core/ModalDialog.h"

#include <wx/choice.h>
#include <wx/msgdlg.h>

#include <algorithm>

wxString CFontList::MoreFontsEntry()
{
    return _("< Display more, non web-safe fonts >");
}

bool CFontList::IsMoreFontsSelected(const wxChoice* choice, bool webSafeList)
{
    // The empty list must be refused here: its count - 1 is -1, the same as wxNOT_FOUND for no
    // selection, and the comparison below would succeed.
    if (!choice || !webSafeList || choice->GetCount() == 0)
        return false;
    return choice->GetSelection() == static_cast<int>(choice->GetCount()) - 1;
}

void CFontList::FillWithAllFaces(wxChoice* choice, wxArrayString faces)
{
    if (!choice)
        return;
    // Sorts the by-value copy, so the caller's array keeps its order.
    std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
    choice->Freeze();
    choice->Clear();
    choice->Append(faces);
    choice->Thaw();
    const int arial = choice->FindString(wxS("Arial"), false);
    if (arial != wxNOT_FOUND)
        choice->SetSelection(arial);
    else if (choice->GetCount())
        choice->SetSelection(0);
}

bool CFontList::SwitchToAllFonts(wxWindow* parent, wxChoice* choice, const wxArrayString& faces,
                                 const std::function<void()>& turnOffWebSafe)
{
    wxMessageDialog question(parent, _("Are you sure you want to disable the option 'Display web-safe fonts only'?"),
                             wxS("Brisel"), wxYES_NO | wxICON_QUESTION);
    if (ShowModalDialog(question) != wxID_YES)
        return false;
    // Calling an empty std::function would throw, so the callback is optional. The setting is off
    // before the list is refilled.
    if (turnOffWebSafe)
        turnOffWebSafe();
    FillWithAllFaces(choice, faces);
    return true;
}
