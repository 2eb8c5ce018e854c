/*
 * Edits copies of an object's animations and transitions in two report lists. The caller fills
 * m_Animations and m_Transitions before OnInitDialog, which gives each row a heap copy of its
 * record, stored as a pointer in the row's item data. Add, Edit and Remove work on those copies
 * and on the visible columns, so the two arrays stay unchanged until OnOK collects the rows again.
 * The list control knows nothing of this ownership, so code that drops a row has to delete its
 * record as well.
 */
#include "dialogs/AnimationsDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "core/StringHelpers.h"
#include "dialogs/AddAnimationDlg.h"
#include "dialogs/AddTransitionDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace
{
enum
{
    // The order matters: CreateControls numbers the four buttons of a box by adding 0 to 3 to its
    // Add id. Animations use 10910 to 10913 and transitions 10914 to 10917, each as Add, Edit,
    // Remove, Remove All.
    ID_ADD_ANIMATION = 10910,
    ID_EDIT_ANIMATION,
    ID_REMOVE_ANIMATION,
    ID_REMOVE_ALL_ANIMATION,
    ID_ADD_TRANSITION,
    ID_EDIT_TRANSITION,
    ID_REMOVE_TRANSITION,
    ID_REMOVE_ALL_TRANSITION
};

// Returns -1 when nothing is selected. The lists are single-selection, so the first match is the
// only one.
long SelectedRow(wxListCtrl* list)
{
    return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationsDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAnimationsDlg, wxDialog)
    EVT_BUTTON(ID_ADD_ANIMATION, CAnimationsDlg::OnAddAnimationClick)
    EVT_BUTTON(ID_EDIT_ANIMATION, CAnimationsDlg::OnEditAnimationClick)
    EVT_BUTTON(ID_REMOVE_ANIMATION, CAnimationsDlg::OnRemoveAnimationClick)
    EVT_BUTTON(ID_REMOVE_ALL_ANIMATION, CAnimationsDlg::OnRemoveAllAnimationClick)
    EVT_BUTTON(ID_ADD_TRANSITION, CAnimationsDlg::OnAddTransitionClick)
    EVT_BUTTON(ID_EDIT_TRANSITION, CAnimationsDlg::OnEditTransitionClick)
    EVT_BUTTON(ID_REMOVE_TRANSITION, CAnimationsDlg::OnRemoveTransitionClick)
    EVT_BUTTON(ID_REMOVE_ALL_TRANSITION, CAnimationsDlg::OnRemoveAllTransitionClick)
wxEND_EVENT_TABLE()

CAnimationsDlg::CAnimationsDlg() = default;

CAnimationsDlg::CAnimationsDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// The child controls still exist here, since the base class destroys them later, so the records
// can be reached through the rows. The pointers are null if Create never ran.
CAnimationsDlg::~CAnimationsDlg()
{
    if (m_AnimationList)
        DeleteAnimationRows();
    if (m_TransitionList)
        DeleteTransitionRows();
}

bool CAnimationsDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // Keeps the command events of this dialog's buttons from travelling on to the parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    // Centred last, because SetSizeHints may have just changed the window's size.
    Centre(wxBOTH);
    return true;
}

void CAnimationsDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Builds one labelled box with a list and four buttons. The list parameter is a reference to
    // the member pointer, so the assignment inside sets m_AnimationList or m_TransitionList
    // itself.
    auto box = [&](const wxString& label, wxListCtrl*& list, int firstId, const wxString& removeAll) {
        wxStaticBoxSizer* sizer = new wxStaticBoxSizer(wxHORIZONTAL, this, label);
        top->Add(sizer, 1, wxEXPAND | wxALL, 5);
        // The controls are children of the static box, not of the dialog. Their button events
        // still reach the dialog's event table, because command events travel up through the
        // parents.
        wxWindow* parent = sizer->GetStaticBox();
        list = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 100)),
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
        sizer->Add(list, 1, wxEXPAND | wxALL, 5);
        wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
        sizer->Add(buttons, 0, wxALL, 5);
        buttons->Add(new wxButton(parent, firstId, _("&Add...")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(parent, firstId + 1, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(parent, firstId + 2, _("&Remove")), 0, wxEXPAND | wxALL, 5);
        buttons->Add(new wxButton(parent, firstId + 3, removeAll), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    };
    box(_("Animations"), m_AnimationList, ID_ADD_ANIMATION, _("Re&move All"));
    box(_("Transitions"), m_TransitionList, ID_ADD_TRANSITION, _("Remove All"));
    m_AnimationList->InsertColumn(0, _("Name"));
    m_AnimationList->InsertColumn(1, _("Delay"));
    m_AnimationList->InsertColumn(2, _("Duration"));
    m_TransitionList->InsertColumn(0, _("Trigger"));
    m_TransitionList->InsertColumn(1, _("Property"));
    AddStandardButtons(this, top, wxALL);
    m_AnimationList->Bind(wxEVT_LEFT_DCLICK, &CAnimationsDlg::OnLeftDoubleAnimationClick, this);
    m_TransitionList->Bind(wxEVT_LEFT_DCLICK, &CAnimationsDlg::OnLeftDoubleTransitionClick, this);
}

// Writes only the visible text. The record behind the row is set or changed separately by the
// caller.
void CAnimationsDlg::SetAnimationRow(long row, const CAnimation& animation)
{
    m_AnimationList->SetItem(row, 0, animation.m_strName);
    m_AnimationList->SetItem(row, 1, ToString(animation.m_nDelay));
    m_AnimationList->SetItem(row, 2, ToString(animation.m_nDuration));
}

void CAnimationsDlg::SetTransitionRow(long row, const CTransition& transition)
{
    m_TransitionList->SetItem(row, 0, transition.GetTriggerName());
    m_TransitionList->SetItem(row, 1, transition.m_strProperty);
}

void CAnimationsDlg::DeleteAnimationRows()
{
    // Records go first: once DeleteAllItems has run, their pointers can no longer be read from the
    // list.
    for (long row = 0; row < m_AnimationList->GetItemCount(); ++row)
        delete reinterpret_cast<CAnimation*>(m_AnimationList->GetItemData(row));
    m_AnimationList->DeleteAllItems();
}

void CAnimationsDlg::DeleteTransitionRows()
{
    for (long row = 0; row < m_TransitionList->GetItemCount(); ++row)
        delete reinterpret_cast<CTransition*>(m_TransitionList->GetItemData(row));
    m_TransitionList->DeleteAllItems();
}

// Run this once, after Create and after the arrays are filled. It does not clear the lists, so a
// second call would add every row again.
void CAnimationsDlg::OnInitDialog()
{
    for (size_t i = 0; i < m_Animations.GetCount(); ++i)
    {
        const long row = m_AnimationList->InsertItem(static_cast<long>(i), m_Animations[i].m_strName);
        SetAnimationRow(row, m_Animations[i]);
        // The row gets its own copy, so an edit does not touch m_Animations and can be dropped by
        // cancelling the dialog.
        m_AnimationList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(new CAnimation(m_Animations[i])));
    }
    for (int column = 0; column < 3; ++column)
        m_AnimationList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    for (size_t i = 0; i < m_Transitions.GetCount(); ++i)
    {
        const long row = m_TransitionList->InsertItem(static_cast<long>(i), m_Transitions[i].GetTriggerName());
        SetTransitionRow(row, m_Transitions[i]);
        m_TransitionList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(new CTransition(m_Transitions[i])));
    }
    for (int column = 0; column < 2; ++column)
        m_TransitionList->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

void CAnimationsDlg::OnOK()
{
    // The arrays receive copies and the rows keep theirs, which the destructor frees. Empty lists
    // give empty arrays, which is how Remove All reaches the caller.
    m_Animations.DoEmpty();
    for (long row = 0; row < m_AnimationList->GetItemCount(); ++row)
        m_Animations.Add(*reinterpret_cast<CAnimation*>(m_AnimationList->GetItemData(row)));
    m_Transitions.DoEmpty();
    for (long row = 0; row < m_TransitionList->GetItemCount(); ++row)
        m_Transitions.Add(*reinterpret_cast<CTransition*>(m_TransitionList->GetItemData(row)));
}

void CAnimationsDlg::OnAddAnimationClick(wxCommandEvent& /*event*/)
{
    CAddAnimationDlg editor(this, 10757, _("Animation"));
    editor.m_PageItem = m_PageItem;
    editor.m_Object = m_Object;
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    // Allocated only after the editor was confirmed, so cancelling leaves nothing to free. From
    // SetItemPtrData on, the row owns it.
    CAnimation* animation = new CAnimation;
    editor.CopyTo(*animation);
    // Inserting at the item count appends, so a new animation comes last in m_Animations as well.
    const long row = m_AnimationList->InsertItem(m_AnimationList->GetItemCount(), animation->m_strName);
    SetAnimationRow(row, *animation);
    m_AnimationList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(animation));
}

void CAnimationsDlg::OnEditAnimationClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow(m_AnimationList);
    if (row < 0)
        return;
    CAnimation* animation = reinterpret_cast<CAnimation*>(m_AnimationList->GetItemData(row));
    CAddAnimationDlg editor(this, 10757, _("Animation"));
    editor.m_PageItem = m_PageItem;
    editor.m_Object = m_Object;
    // The editor has to hold the current values before its OnInitDialog runs.
    editor.SetFrom(*animation);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    // Changes the record in place, so the row's stored pointer stays valid and only the text needs
    // refreshing.
    editor.CopyTo(*animation);
    SetAnimationRow(row, *animation);
}

void CAnimationsDlg::OnRemoveAnimationClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow(m_AnimationList);
    if (row < 0)
        return;
    // The record is deleted while the row still exists; after DeleteItem the same number would
    // mean the next row.
    delete reinterpret_cast<CAnimation*>(m_AnimationList->GetItemData(row));
    m_AnimationList->DeleteItem(row);
}

void CAnimationsDlg::OnRemoveAllAnimationClick(wxCommandEvent& /*event*/)
{
    DeleteAnimationRows();
}

void CAnimationsDlg::OnAddTransitionClick(wxCommandEvent& /*event*/)
{
    // Unlike the animation editor, this one is given neither the page item nor the object.
    CAddTransitionDlg editor(this, 10844, _("Transition"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    CTransition* transition = new CTransition;
    editor.CopyTo(*transition);
    const long row = m_TransitionList->InsertItem(m_TransitionList->GetItemCount(), transition->GetTriggerName());
    SetTransitionRow(row, *transition);
    m_TransitionList->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(transition));
}

void CAnimationsDlg::OnEditTransitionClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow(m_TransitionList);
    if (row < 0)
        return;
    // The pointer stays good while the editor is open: records are deleted only by this dialog's
    // own handlers and destructor, and the editor is modal.
    CTransition* transition = reinterpret_cast<CTransition*>(m_TransitionList->GetItemData(row));
    CAddTransitionDlg editor(this, 10844, _("Transition"));
    editor.SetFrom(*transition);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    editor.CopyTo(*transition);
    SetTransitionRow(row, *transition);
}

void CAnimationsDlg::OnRemoveTransitionClick(wxCommandEvent& /*event*/)
{
    const long row = SelectedRow(m_TransitionList);
    if (row < 0)
        return;
    delete reinterpret_cast<CTransition*>(m_TransitionList->GetItemData(row));
    // Following rows move up by one, taking their item data with them, so their records stay
    // matched.
    m_TransitionList->DeleteItem(row);
}

void CAnimationsDlg::OnRemoveAllTransitionClick(wxCommandEvent& /*event*/)
{
    DeleteTransitionRows();
}

// Edits the selected row; a double click with no selection does nothing, since
// OnEditAnimationClick returns early.
void CAnimationsDlg::OnLeftDoubleAnimationClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnEditAnimationClick(command);
    event.Skip();
}

void CAnimationsDlg::OnLeftDoubleTransitionClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnEditTransitionClick(command);
    event.Skip();
}
