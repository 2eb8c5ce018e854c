#include "dialogs/AnimationManagerDlg.h"

#include "app/BriselApp.h"
#include "core/DialogHelpers.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AddAnimationKeyFramesDlg.h"
#include "dialogs/RefusalMessage.h"
#include "model/AnimationLibraryFile.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace
{
enum
{
    ID_ADD = 10810,
    ID_EDIT,
    ID_COPY,
    ID_REMOVE,
    ID_MOVE_UP,
    ID_MOVE_DOWN
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationManagerDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAnimationManagerDlg, wxDialog)
    EVT_BUTTON(ID_ADD, CAnimationManagerDlg::OnAddClick)
    EVT_BUTTON(ID_EDIT, CAnimationManagerDlg::OnEditClick)
    EVT_BUTTON(ID_COPY, CAnimationManagerDlg::OnCopyClick)
    EVT_BUTTON(ID_REMOVE, CAnimationManagerDlg::OnRemoveClick)
    EVT_BUTTON(ID_MOVE_UP, CAnimationManagerDlg::OnMoveUpClick)
    EVT_BUTTON(ID_MOVE_DOWN, CAnimationManagerDlg::OnMoveDownClick)
wxEND_EVENT_TABLE()

CAnimationManagerDlg::CAnimationManagerDlg() = default;

CAnimationManagerDlg::CAnimationManagerDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CAnimationManagerDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CAnimationManagerDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 1, wxEXPAND | wxRIGHT, 5);
    m_ListCtrl = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(wxSize(250, 200)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_ListCtrl->InsertColumn(0, _("Name"));
    row->Add(m_ListCtrl, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_COPY, _("&Copy...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->AddStretchSpacer(1);
    buttons->Add(new wxButton(this, ID_MOVE_UP, _("Move &Up")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(this, ID_MOVE_DOWN, _("Move &Down")), 0, wxEXPAND | wxALL, 5);
    AddStandardButtons(this, top, wxALL);
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CAnimationManagerDlg::OnLeftDoubleClick, this);
}

wxString CAnimationManagerDlg::GetLibraryPath()
{
    return CBriselApp::GetUserDataFolder() + wxFILE_SEP_PATH + "animations.dat";
}

void CAnimationManagerDlg::OnInitDialog()
{
    m_Animations.DoEmpty();
    const CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        m_Animations.Add(library[i]);
        m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), library[i].m_strName);
    }
    m_ListCtrl->SetColumnWidth(0, m_Animations.IsEmpty() ? wxLIST_AUTOSIZE_USEHEADER : wxLIST_AUTOSIZE);
    if (!m_PresetName.empty())
    {
        for (long row = 0; row < m_ListCtrl->GetItemCount(); ++row)
        {
            if (m_ListCtrl->GetItemText(row).IsSameAs(m_PresetName, false))
            {
                SelectRow(row);
                m_ListCtrl->EnsureVisible(row);
                break;
            }
        }
    }
}

bool CAnimationManagerDlg::OnOK()
{
    const wxString path = GetLibraryPath();
    wxString error;
    bool written = MakeSureDirectoryPathExists(CBriselApp::GetUserDataFolder()) &&
                   CAnimationLibraryFile::Write(path, m_Animations, &error);
    CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
    library.DoEmpty();
    for (size_t i = 0; i < m_Animations.GetCount(); ++i)
        library.Add(m_Animations[i]);
    if (!written)
    {
        wxString message = wxString::Format(_("The animation library could not be saved to \"%s\"."), path);
        if (!error.empty())
            message << "\n" << error;
        message << "\n" << _("Your changes are kept until the program ends.");
        ShowRefusal(GetParent() ? GetParent() : this, message);
    }
    return written;
}

long CAnimationManagerDlg::GetSelectedRow() const
{
    return m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CAnimationManagerDlg::SelectRow(long row)
{
    m_ListCtrl->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

bool CAnimationManagerDlg::EditEntry(CAnimationKeyFrames& entry, long skip)
{
    CAddAnimationKeyFramesDlg editor(this, wxID_ANY, _("Animation"));
    editor.m_Animation = entry;
    for (size_t i = 0; i < m_Animations.GetCount(); ++i)
        if (static_cast<long>(i) != skip)
            editor.m_OtherNames.Add(m_Animations[i].m_strName);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return false;
    editor.OnOK();
    entry = editor.m_Animation;
    entry.m_strName = CAnimationLibraryFile::NormaliseName(entry.m_strName);
    return true;
}

void CAnimationManagerDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    CAnimationKeyFrames entry;
    if (!EditEntry(entry, -1))
        return;
    m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), entry.m_strName);
    m_Animations.Add(entry);
}

void CAnimationManagerDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_Animations.GetCount()))
        return;
    CAnimationKeyFrames entry = m_Animations[row];
    if (!EditEntry(entry, row))
        return;
    m_Animations[row] = entry;
    m_ListCtrl->SetItemText(row, entry.m_strName);
}

void CAnimationManagerDlg::OnCopyClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_Animations.GetCount()))
        return;
    CAnimationKeyFrames entry = m_Animations[row];
    entry.m_strName = "Copy of " + entry.m_strName;
    if (!EditEntry(entry, -1))
        return;
    m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), entry.m_strName);
    m_Animations.Add(entry);
}

void CAnimationManagerDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row >= static_cast<long>(m_Animations.GetCount()))
        return;
    m_ListCtrl->DeleteItem(row);
    m_Animations.RemoveAt(row);
}

void CAnimationManagerDlg::OnMoveUpClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row <= 0 || row >= static_cast<long>(m_Animations.GetCount()))
        return;
    const wxString text = m_ListCtrl->GetItemText(row);
    m_ListCtrl->DeleteItem(row);
    CAnimationKeyFrames moved = m_Animations[row];
    m_Animations[row] = m_Animations[row - 1];
    m_Animations[row - 1] = moved;
    m_ListCtrl->InsertItem(row - 1, text);
    SelectRow(row - 1);
}

void CAnimationManagerDlg::OnMoveDownClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row < 0 || row + 1 >= static_cast<long>(m_Animations.GetCount()))
        return;
    const wxString text = m_ListCtrl->GetItemText(row);
    m_ListCtrl->DeleteItem(row);
    CAnimationKeyFrames moved = m_Animations[row];
    m_Animations[row] = m_Animations[row + 1];
    m_Animations[row + 1] = moved;
    m_ListCtrl->InsertItem(row + 1, text);
    SelectRow(row + 1);
}

void CAnimationManagerDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnEditClick(command);
    event.Skip();
}
