/*
 * Edits one named key-frame animation: its name and a list of position, property and value rows.
 * OnInitDialog copies the frames of m_Animation into the list control, which is then the working
 * copy; add, edit and remove touch its rows only. OnOK rebuilds the frame array from the rows, so
 * cancelling leaves the stored frames as they were. The name goes through a validator instead, and
 * TransferDataFromWindow keeps the dialog open while the name is invalid or already taken.
 */
#include "dialogs/AddAnimationKeyFramesDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "core/StringHelpers.h"
#include "dialogs/AddKeyFrameDlg.h"
#include "dialogs/RefusalMessage.h"
#include "model/AnimationLibraryFile.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valgen.h>

#include <algorithm>
#include <climits>

namespace
{
enum
{
    ID_ADD = 10800,
    ID_EDIT,
    ID_REMOVE,
    ID_REMOVE_ALL
};

// Reads the number at the start of a text and ignores what follows: "50%" gives 50, "  -12x" gives
// -12, and a text without leading digits gives 0.
int LeadingInt(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // Capping at INT_MAX after each digit keeps the next multiplication within long long, so a
    // digit string of any length ends at INT_MAX instead of overflowing.
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i].GetValue() - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAddAnimationKeyFramesDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddAnimationKeyFramesDlg, wxDialog)
    EVT_BUTTON(ID_ADD, CAddAnimationKeyFramesDlg::OnAddClick)
    EVT_BUTTON(ID_EDIT, CAddAnimationKeyFramesDlg::OnEditClick)
    EVT_BUTTON(ID_REMOVE, CAddAnimationKeyFramesDlg::OnRemoveClick)
    EVT_BUTTON(ID_REMOVE_ALL, CAddAnimationKeyFramesDlg::OnRemoveAllClick)
wxEND_EVENT_TABLE()

CAddAnimationKeyFramesDlg::CAddAnimationKeyFramesDlg() = default;

CAddAnimationKeyFramesDlg::CAddAnimationKeyFramesDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

// Needed after the default constructor, which creates no window. The size hints are taken after
// CreateControls, as they come from the finished sizer.
bool CAddAnimationKeyFramesDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CAddAnimationKeyFramesDlg::CreateControls()
{
    // Has to precede the ConvertDialogToPixels calls, whose result depends on the font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    wxStaticBoxSizer* general = new wxStaticBoxSizer(wxHORIZONTAL, this, _("General"));
    top->Add(general, 0, wxEXPAND | wxALL, 5);
    general->Add(new wxStaticText(general->GetStaticBox(), wxID_ANY, _("Name:"), wxDefaultPosition,
                                  wxSize(ConvertDialogToPixels(wxSize(35, -1)).x, -1)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxTextCtrl* name = new wxTextCtrl(general->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxSize(ConvertDialogToPixels(wxSize(125, -1)).x, -1));
    general->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wxStaticBoxSizer* frames = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Key Frames"));
    top->Add(frames, 1, wxEXPAND | wxALL, 5);
    m_ListCtrl = new wxListCtrl(frames->GetStaticBox(), wxID_ANY, wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(220, 150)),
                                wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SIMPLE);
    m_ListCtrl->InsertColumn(0, _("Position"));
    m_ListCtrl->InsertColumn(1, _("Property"));
    m_ListCtrl->InsertColumn(2, _("Value"));
    frames->Add(m_ListCtrl, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    frames->Add(buttons, 0, wxALL, 5);
    buttons->Add(new wxButton(frames->GetStaticBox(), ID_ADD, _("&Add...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(frames->GetStaticBox(), ID_EDIT, _("&Edit...")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(frames->GetStaticBox(), ID_REMOVE, _("&Remove")), 0, wxEXPAND | wxALL, 5);
    buttons->Add(new wxButton(frames->GetStaticBox(), ID_REMOVE_ALL, _("Re&move All")), 0, wxEXPAND | wxALL, 5);

    AddStandardButtons(this, top, wxALL);
    // The validator holds the address of the name inside m_Animation, so assigning a whole
    // animation to that member before the dialog opens also supplies the text shown.
    name->SetValidator(wxGenericValidator(&m_Animation.m_strName));
    // Bound on the list itself because mouse events, unlike command events, do not propagate to
    // the parent window.
    m_ListCtrl->Bind(wxEVT_LEFT_DCLICK, &CAddAnimationKeyFramesDlg::OnLeftDoubleClick, this);
}

// Rows are appended in stored order, without sorting and without clearing the list first, so this
// is meant to run once per dialog, after m_Animation is set.
void CAddAnimationKeyFramesDlg::OnInitDialog()
{
    for (size_t i = 0; i < m_Animation.m_arrKeyFrames.GetCount(); ++i)
    {
        const CAnimationKeyFrame& frame = m_Animation.m_arrKeyFrames[i];
        const long row = m_ListCtrl->InsertItem(m_ListCtrl->GetItemCount(), ToString(frame.m_nPosition));
        m_ListCtrl->SetItem(row, 1, frame.m_strProperty);
        m_ListCtrl->SetItem(row, 2, frame.m_strValue);
    }
    for (int column = 0; column < 3; ++column)
        m_ListCtrl->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
}

// Call this after the dialog was accepted; until then m_Animation still holds the old frames. The
// order of the rows becomes the stored order.
void CAddAnimationKeyFramesDlg::OnOK()
{
    m_Animation.m_arrKeyFrames.DoEmpty();
    for (long row = 0; row < m_ListCtrl->GetItemCount(); ++row)
    {
        CAnimationKeyFrame frame;
        frame.m_nPosition = LeadingInt(m_ListCtrl->GetItemText(row, 0));
        frame.m_strProperty = m_ListCtrl->GetItemText(row, 1);
        frame.m_strValue = m_ListCtrl->GetItemText(row, 2);
        m_Animation.m_arrKeyFrames.Add(frame);
    }
}

// Returning false keeps the dialog open after OK. The base call comes first because it moves the
// typed name into m_Animation, where the checks below read it.
bool CAddAnimationKeyFramesDlg::TransferDataFromWindow()
{
    if (!wxDialog::TransferDataFromWindow())
        return false;
    // The checks and messages use this normalised copy; the member itself is not rewritten here.
    const wxString name = CAnimationLibraryFile::NormaliseName(m_Animation.m_strName);
    if (!CAnimationLibraryFile::IsValidName(name))
    {
        ShowRefusal(this, wxString::Format(_("\"%s\" cannot name an animation: a name starts with a letter and "
                                             "holds letters, digits, \"-\" and \"_\"."),
                                           name));
        return false;
    }
    // Names differing only in case count as equal, so "Fade" clashes with "fade". The list must
    // leave out the animation being edited, or keeping its own name would be refused.
    for (const wxString& other : m_OtherNames)
    {
        if (other.IsSameAs(name, false))
        {
            ShowRefusal(this, wxString::Format(_("The library already holds an animation named \"%s\"."), name));
            return false;
        }
    }
    return true;
}

// Returns the index just after the last smaller position, or 0 if there is none. For 0, 50, 50,
// 100 and a new 50 the result is 1, so a new frame goes above those with the same position. The
// scan does not stop early: in the unsorted list 0, 100, 40 a new 50 lands at 3.
int CAddAnimationKeyFramesDlg::KeyFrameInsertIndex(const std::vector<int>& positions, int position)
{
    int index = 0;
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i] < position)
            index = static_cast<int>(i) + 1;
    return index;
}

// Gives -1 when no row is selected, which callers test before using the row.
long CAddAnimationKeyFramesDlg::GetSelectedRow() const
{
    return m_ListCtrl->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// Parses the positions back from the first column, so the result matches the rows index for index.
std::vector<int> CAddAnimationKeyFramesDlg::GetPositions() const
{
    std::vector<int> positions;
    for (long row = 0; row < m_ListCtrl->GetItemCount(); ++row)
        positions.push_back(LeadingInt(m_ListCtrl->GetItemText(row, 0)));
    return positions;
}

long CAddAnimationKeyFramesDlg::InsertKeyFrame(int position, const wxString& property, const wxString& value,
                                               bool select)
{
    // Clamping comes before the index is computed, so the row is placed by the position it will
    // show: 120 is inserted as 100.
    position = std::clamp(position, 0, 100);
    const long row = m_ListCtrl->InsertItem(KeyFrameInsertIndex(GetPositions(), position), ToString(position));
    m_ListCtrl->SetItem(row, 1, property);
    m_ListCtrl->SetItem(row, 2, value);
    // The last argument is the mask of states to change, so selection and focus are set together.
    if (select)
        m_ListCtrl->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    return row;
}

void CAddAnimationKeyFramesDlg::OnAddClick(wxCommandEvent& /*event*/)
{
    CAddKeyFrameDlg editor(this, wxID_ANY, _("Key Frame"));
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    // Copies the accepted input into the editor's members, which are read right after. The new row
    // is not selected, unlike one that was edited.
    editor.OnOK();
    InsertKeyFrame(editor.m_Position, editor.m_Panel.m_Property, editor.m_Panel.m_Value, false);
}

// Opens the selected row in the key frame editor, then either replaces it or, with copy set, keeps
// it and adds the result as a new row. Without a selection, or on cancel, the list stays
// unchanged.
void CAddAnimationKeyFramesDlg::EditSelected(bool copy)
{
    const long row = GetSelectedRow();
    if (row < 0)
        return;
    CAddKeyFrameDlg editor(this, wxID_ANY, _("Key Frame"));
    // The editor's members are filled before its OnInitDialog. A stored position outside the range
    // is brought into it, so 150 opens as 100.
    editor.m_Position = std::clamp(LeadingInt(m_ListCtrl->GetItemText(row, 0)), 0, 100);
    editor.m_Panel.m_Property = m_ListCtrl->GetItemText(row, 1);
    editor.m_Panel.m_Value = m_ListCtrl->GetItemText(row, 2);
    editor.OnInitDialog();
    if (ShowModalDialog(editor) != wxID_OK)
        return;
    editor.OnOK();
    // The old row goes before the insertion so that it does not count in the new index. With 0,
    // 50, 100 and the middle frame moved to 100, the list is 0, 100 at that moment and the frame
    // goes in at 1, above the existing 100.
    if (!copy)
        m_ListCtrl->DeleteItem(row);
    else
        m_ListCtrl->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    InsertKeyFrame(editor.m_Position, editor.m_Panel.m_Property, editor.m_Panel.m_Value, true);
}

void CAddAnimationKeyFramesDlg::OnEditClick(wxCommandEvent& /*event*/)
{
    // Shift held turns the edit into a copy with changes.
    EditSelected(wxGetKeyState(WXK_SHIFT));
}

// Without a selection nothing happens. The frame in m_Animation stays until OnOK rebuilds the
// array.
void CAddAnimationKeyFramesDlg::OnRemoveClick(wxCommandEvent& /*event*/)
{
    const long row = GetSelectedRow();
    if (row >= 0)
        m_ListCtrl->DeleteItem(row);
}

void CAddAnimationKeyFramesDlg::OnRemoveAllClick(wxCommandEvent& /*event*/)
{
    m_ListCtrl->DeleteAllItems();
}

// Acts like the Edit button, including the copy when Shift is held. The event object is a
// placeholder that the handler ignores.
void CAddAnimationKeyFramesDlg::OnLeftDoubleClick(wxMouseEvent& event)
{
    wxCommandEvent command;
    OnEditClick(command);
    // Lets the list control carry on with its own handling of the double click.
    event.Skip();
}
