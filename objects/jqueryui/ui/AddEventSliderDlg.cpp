// CAddEventSliderDlg: the controls, the target list and the switch between
// the two actions. The selections are set by the dialog itself: a read-only
// list given a text it does not hold would select nothing.
#include "objects/jqueryui/ui/AddEventSliderDlg.h"
#include "objects/jqueryui/WebjQuerySlider.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddEventDlg.h"
#include "dialogs/EventsDlg.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/BriselObject.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddEventSliderDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddEventSliderDlg, wxDialog)
    EVT_COMBOBOX(CAddEventSliderDlg::ID_EVENT, CAddEventSliderDlg::OnEventSelected)
    EVT_COMBOBOX(CAddEventSliderDlg::ID_ACTION, CAddEventSliderDlg::OnActionSelected)
wxEND_EVENT_TABLE()

CAddEventSliderDlg::CAddEventSliderDlg() = default;

CAddEventSliderDlg::CAddEventSliderDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// The constructor with arguments ends up here; an object made with the default constructor has no
// window or controls until this is called.
bool CAddEventSliderDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    // Keeps command events that a handler skips, as both combo box handlers do, from travelling on
    // to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxS("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAddEventSliderDlg::CreateControls()
{
    // The font comes first because dialog units are measured in it: a horizontal unit is a quarter
    // of the average character width, so with 6-pixel characters 60 units become 90 pixels and the
    // two short lists, at half as much again, 135.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int narrow = ConvertDialogToPixels(wxSize(45, -1)).x;
    const int list = ConvertDialogToPixels(wxSize(60, -1)).x;
    const int wide = ConvertDialogToPixels(wxSize(200, -1)).x;

    wxBoxSizer* first = new wxBoxSizer(wxHORIZONTAL);
    top->Add(first, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    first->Add(new wxStaticText(this, wxID_STATIC, _("&Event:"), wxDefaultPosition, wxSize(narrow, -1)), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString events;
    for (const char* name : CWebjQuerySlider::EventNames)
        events.Add(name);
    m_pEventList = new wxComboBox(this, ID_EVENT, wxString(), wxDefaultPosition, wxSize(list * 3 / 2, -1), events,
                                  wxCB_READONLY);
    first->Add(m_pEventList, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    first->Add(new wxStaticText(this, wxID_STATIC, _("&Action:")), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The position in this list is the value stored in m_nAction, 0 or 1, so a change of order or
    // a new action also touches OnInitDialog, ShowControls, OnActionSelected and OnOK.
    wxArrayString actions;
    actions.Add(_("Set value"));
    actions.Add(_("Custom code"));
    m_pActionList = new wxComboBox(this, ID_ACTION, wxString(), wxDefaultPosition, wxSize(list * 3 / 2, -1), actions,
                                   wxCB_READONLY);
    first->Add(m_pActionList, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* second = new wxBoxSizer(wxHORIZONTAL);
    top->Add(second, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    second->Add(new wxStaticText(this, wxID_STATIC, _("&Target:"), wxDefaultPosition, wxSize(narrow, -1)), 0,
                wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pTargetList = new wxComboBox(this, ID_TARGET, wxString(), wxDefaultPosition, wxSize(wide, -1),
                                   wxArrayString(), wxCB_READONLY);
    second->Add(m_pTargetList, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxBoxSizer* third = new wxBoxSizer(wxHORIZONTAL);
    top->Add(third, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    m_pScriptLabel = new wxStaticText(this, wxID_STATIC, _("JavaScript:"), wxDefaultPosition, wxSize(narrow, -1));
    third->Add(m_pScriptLabel, 0, wxALL, 5);
    m_pScript = new wxTextCtrl(this, ID_SCRIPT, wxString(), wxDefaultPosition,
                               ConvertDialogToPixels(wxSize(200, 50)), wxTE_MULTILINE);
    third->Add(m_pScript, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    top->Add(0, 0, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    AddStandardButtons(this, top, wxALL);
}

void CAddEventSliderDlg::OnInitDialog()
{
    // Emptied first so that a second call does not list the targets twice.
    m_pTargetList->Clear();
    if (m_pPageItem)
    {
        for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
            if (CAddEventDlg::IsEventTarget(object))
                m_pTargetList->Append(object->m_strID);
    }
    // The search ignores case. A target the list lacks, such as the empty one of a new handler,
    // becomes the first entry; with no entries nothing is selected and OnOK then leaves
    // m_strTarget as it was.
    int index = m_pTargetList->FindString(m_strTarget, false);
    if (index == wxNOT_FOUND && m_pTargetList->GetCount() > 0)
        index = 0;
    if (index != wxNOT_FOUND)
        m_pTargetList->SetSelection(index);

    // An event name the list lacks falls back to the first event, so a new handler opens with a
    // choice made.
    index = m_pEventList->FindString(m_strEvent, false);
    m_pEventList->SetSelection(index == wxNOT_FOUND ? 0 : index);

    // Other stored numbers, 5 for instance, become 0, since SetSelection needs an index the
    // two-entry list has.
    if (m_nAction != 0 && m_nAction != 1)
        m_nAction = 0;
    m_pActionList->SetSelection(m_nAction);
    m_pScript->ChangeValue(m_strScript);
    ShowControls();
}

// Reads m_nAction and not the list, so callers set the member first.
void CAddEventSliderDlg::ShowControls()
{
    const bool custom = m_nAction == 1;
    m_pScriptLabel->Show(custom);
    m_pScript->Show(custom);
    m_pTargetList->Enable(!custom);
    Layout();
    // A hidden row takes no room in the sizer, so the minimum size is worked out anew before Fit;
    // with the larger minimum of the script view still in force the dialog could not shrink.
    GetSizer()->SetSizeHints(this);
    Fit();
}

void CAddEventSliderDlg::OnEventSelected(wxCommandEvent& event)
{
    event.Skip();
}

void CAddEventSliderDlg::OnActionSelected(wxCommandEvent& event)
{
    const int selection = m_pActionList->GetSelection();
    m_nAction = selection == 1 ? 1 : 0;
    ShowControls();
    event.Skip();
}

// Called by EditSliderEvent after the modal loop has ended with OK, not by the button itself. The
// script is taken even while its row is hidden, so switching to the first action does not lose the
// text.
void CAddEventSliderDlg::OnOK()
{
    if (m_pEventList->GetSelection() != wxNOT_FOUND)
        m_strEvent = m_pEventList->GetString(static_cast<unsigned>(m_pEventList->GetSelection()));
    m_nAction = m_pActionList->GetSelection() == 1 ? 1 : 0;
    if (m_pTargetList->GetSelection() != wxNOT_FOUND)
        m_strTarget = m_pTargetList->GetString(static_cast<unsigned>(m_pTargetList->GetSelection()));
    m_strScript = m_pScript->GetValue();
}

// Works on a copy: the handler's values go into the dialog's members and come back after OK, so a
// cancel leaves event untouched. When adding, event is not read and the dialog starts from its own
// defaults.
bool EditSliderEvent(wxWindow* parent, CBriselPageItem* pageItem, CEventEx& event, bool adding)
{
    CAddEventSliderDlg dialog(parent, CAddEventSliderDlg::DialogId, _("Add Event"), wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.m_pPageItem = pageItem;
    if (!adding)
    {
        dialog.SetTitle(_("Edit Event"));
        dialog.m_strEvent = event.m_strEvent;
        dialog.m_nAction = event.m_nAction;
        dialog.m_strTarget = event.m_strTarget;
        dialog.m_strScript = event.m_strScript;
    }
    // Has to follow the assignments above, because it selects entries from those members. It may
    // also change the dialog's size, hence the second centring.
    dialog.OnInitDialog();
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    event.m_strEvent = dialog.m_strEvent;
    event.m_nAction = dialog.m_nAction;
    event.m_strTarget = dialog.m_strTarget;
    event.m_strScript = dialog.m_strScript;
    return true;
}

namespace
{
// The events dialog edits a slider's handlers here.
[[maybe_unused]] const bool kSliderEditorNamed = (CEventsDlg::SetKindEditor(CWebjQuerySlider::ToolId, &EditSliderEvent), true);
} // namespace
