/*
 * Edits the settings of one animation on a page object: which object, which key-frame animation,
 * and its timing and keyword options. OnInitDialog reads m_PageItem, m_Object and the values
 * SetFrom loaded, so these must be in place before it runs; CopyTo hands back the result once OK
 * has been accepted. Numbers and keyword indices travel between members and controls through
 * validators, when the dialog opens and when OK is pressed. The name and the object have no
 * validator: their selection handlers store them as soon as the user chooses.
 */
#include "dialogs/AddAnimationDlg.h"

#include "app/BriselApp.h"
#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/AnimationManagerDlg.h"
#include "model/Animation.h"
#include "model/AnimationKeyFrames.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

namespace
{
enum
{
    ID_OBJECT = 10758,
    ID_ANIMATION,
    ID_MANAGER
};

// CSS keywords: shown as written, never translated.
const char* const kDirections[] = {"normal", "alternate", "reverse", "alternate-reverse"};
// The position of a word is the value kept in the animation, so 1 in m_Timing means "ease".
// Reordering a table or inserting a word in the middle would change what stored indices mean.
const char* const kTimings[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
const char* const kFillModes[] = {"none", "forwards", "backwards", "both"};
// SetFrom relies on this order: 0 is running, 1 is paused.
const char* const kPlayStates[] = {"running", "paused"};

// N is deduced from the array, so a table can grow without a separate count to keep in step.
template <size_t N> wxArrayString Words(const char* const (&words)[N])
{
    wxArrayString out;
    for (const char* word : words)
        out.Add(word);
    return out;
}

// Maps an index outside the table to 0. With the five timings, 4 stays 4, while 5 and -1 both
// become 0. The array is passed for its length alone.
template <size_t N> int Clamp(int index, const char* const (&)[N])
{
    return index >= 0 && index < static_cast<int>(N) ? index : 0;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAddAnimationDlg, wxDialog);

// The controls are children of the static boxes, not of the dialog; their command events still
// arrive here because command events propagate up the parent chain.
wxBEGIN_EVENT_TABLE(CAddAnimationDlg, wxDialog)
    EVT_COMBOBOX(ID_OBJECT, CAddAnimationDlg::OnIdSelected)
    EVT_COMBOBOX(ID_ANIMATION, CAddAnimationDlg::OnAnimationSelected)
    EVT_BUTTON(ID_MANAGER, CAddAnimationDlg::OnAnimationManagerClick)
wxEND_EVENT_TABLE()

CAddAnimationDlg::CAddAnimationDlg()
{
    Init();
}

CAddAnimationDlg::CAddAnimationDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

CAddAnimationDlg::~CAddAnimationDlg() = default;

// Both constructors run this before the controls exist. The page item and the object are borrowed
// pointers: the dialog never deletes them.
void CAddAnimationDlg::Init()
{
    m_Delay = 0;
    m_Direction = 0;
    m_Duration = 1000;
    m_FillMode = 0;
    m_IterationCount = -1;
    m_PlayState = 0;
    m_Timing = 0;
    m_Name.clear();
    m_PageItem = nullptr;
    m_Object = nullptr;
}

// Second construction step after the default constructor. The controls must exist before the sizer
// can work out the minimum size, and centring comes last because it depends on the final size.
bool CAddAnimationDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CAddAnimationDlg::CreateControls()
{
    // The font is set before the first ConvertDialogToPixels call, because dialog units are scaled
    // by the window's current font.
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    const int labelWidth = ConvertDialogToPixels(wxSize(60, -1)).x;
    const int itemFlags = wxALIGN_CENTER_VERTICAL | wxALL;

    wxStaticBoxSizer* objectBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Object"));
    inner->Add(objectBox, 0, wxEXPAND | wxALL, 5);
    wxBoxSizer* idRow = new wxBoxSizer(wxHORIZONTAL);
    objectBox->Add(idRow, 0, wxEXPAND);
    idRow->Add(new wxStaticText(objectBox->GetStaticBox(), wxID_ANY, _("ID:"), wxDefaultPosition,
                                wxSize(labelWidth, -1)),
               0, itemFlags, 5);
    m_ObjectChoice = new wxComboBox(objectBox->GetStaticBox(), ID_OBJECT, wxEmptyString, wxDefaultPosition,
                                    wxSize(ConvertDialogToPixels(wxSize(110, -1)).x, -1), wxArrayString(),
                                    wxCB_READONLY);
    idRow->Add(m_ObjectChoice, 0, itemFlags, 5);

    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, this, _("Animation"));
    inner->Add(box, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
    wxWindow* boxWindow = box->GetStaticBox();
    // Adds a labelled line to the animation box and returns its sizer, so that the caller can
    // append the control after the label. The shared label width lines the controls up in a
    // column.
    auto row = [&](const wxString& label) {
        wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
        box->Add(sizer, 0, wxEXPAND);
        sizer->Add(new wxStaticText(boxWindow, wxID_ANY, label, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                   itemFlags, 5);
        return sizer;
    };
    const wxSize smallSize(ConvertDialogToPixels(wxSize(60, -1)).x, -1);
    wxBoxSizer* first = row(_("Animation:"));
    m_AnimationChoice = new wxComboBox(boxWindow, ID_ANIMATION, wxEmptyString, wxDefaultPosition,
                                       wxSize(ConvertDialogToPixels(wxSize(158, -1)).x, -1), wxArrayString(),
                                       wxCB_READONLY);
    first->Add(m_AnimationChoice, 0, itemFlags, 5);
    first->Add(new wxButton(boxWindow, ID_MANAGER, _("Animation Manager...")), 0, itemFlags, 5);
    auto spin = [&](const wxString& label, int low, int high) {
        wxSpinCtrl* control = new wxSpinCtrl(boxWindow, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize,
                                             wxSP_ARROW_KEYS, low, high, 0);
        row(label)->Add(control, 0, itemFlags, 5);
        return control;
    };
    auto combo = [&](const wxString& label, const wxArrayString& items) {
        wxComboBox* control = new wxComboBox(boxWindow, wxID_ANY, wxEmptyString, wxDefaultPosition, smallSize, items,
                                             wxCB_READONLY);
        row(label)->Add(control, 0, itemFlags, 5);
        return control;
    };
    // SetValidator stores a clone, so passing a temporary is fine. The clone keeps the address of
    // the member, which therefore has to live as long as the control.
    spin(_("Duration:"), 0, 99999)->SetValidator(wxGenericValidator(&m_Duration));
    spin(_("Delay:"), 0, 99999)->SetValidator(wxGenericValidator(&m_Delay));
    spin(_("Iteration count:"), -1, 9999)->SetValidator(wxGenericValidator(&m_IterationCount));
    // Bound to an int, the validator transfers the selected row of the combo box, not its text:
    // choosing "reverse" stores 2 in m_Direction.
    combo(_("Direction:"), Words(kDirections))->SetValidator(wxGenericValidator(&m_Direction));
    combo(_("Timing:"), Words(kTimings))->SetValidator(wxGenericValidator(&m_Timing));
    combo(_("Fill mode:"), Words(kFillModes))->SetValidator(wxGenericValidator(&m_FillMode));
    combo(_("Play state:"), Words(kPlayStates))->SetValidator(wxGenericValidator(&m_PlayState));

    AddStandardButtons(this, inner, wxLEFT | wxTOP | wxBOTTOM);
}

bool CAddAnimationDlg::IsListed(const CBriselObject* object)
{
    return object && object->IsAnimationTarget();
}

// Rows follow the order of the library. Clear also drops the selection, so callers have to select
// a row again afterwards.
void CAddAnimationDlg::FillAnimationNames()
{
    m_AnimationChoice->Clear();
    const CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
    for (size_t i = 0; i < library.GetCount(); ++i)
        m_AnimationChoice->Append(library[i].m_strName);
}

// Must run after the members are set and before the dialog is shown, so that the validators pick
// up the clamped indices when it opens.
void CAddAnimationDlg::OnInitDialog()
{
    // Indices from a damaged project select the first entry.
    m_Direction = Clamp(m_Direction, kDirections);
    m_Timing = Clamp(m_Timing, kTimings);
    m_FillMode = Clamp(m_FillMode, kFillModes);
    m_PlayState = Clamp(m_PlayState, kPlayStates);

    FillAnimationNames();
    // The lookup ignores case. Without a match the first name is preselected; with an empty
    // library nothing is selected.
    int index = m_AnimationChoice->FindString(m_Name, false);
    if (index == wxNOT_FOUND && m_AnimationChoice->GetCount() > 0)
        index = 0;
    if (index != wxNOT_FOUND)
        m_AnimationChoice->SetSelection(index);
    // SetSelection sends no event, so the handler is called by hand to make the preselected name
    // the value of m_Name. Otherwise a new animation accepted without touching the list would keep
    // an empty name.
    if (m_Name.empty())
    {
        wxCommandEvent event;
        OnAnimationSelected(event);
    }

    m_ObjectChoice->Clear();
    // Row 0 is a prompt with a null object, and OnIdSelected depends on it being first. The cast
    // picks the void* overload, as a bare nullptr would also match the wxClientData* one.
    m_ObjectChoice->Append(_("(Please select an object)"), static_cast<void*>(nullptr));
    m_ObjectChoice->SetSelection(0);
    bool fixedListed = false;
    if (m_PageItem)
    {
        for (CBriselObject* object : m_PageItem->m_Page.m_arrObjects)
        {
            // The fixed object is shown whatever its kind: it is the one the
            // animation goes to.
            if (!IsListed(object) && object != m_Object)
                continue;
            // The row carries the object pointer as untyped client data, which the control does
            // not own or delete.
            const int row = m_ObjectChoice->Append(object->m_strID, static_cast<void*>(object));
            if (object == m_Object)
            {
                m_ObjectChoice->SetSelection(row);
                fixedListed = true;
            }
        }
    }
    // A fixed object that the page loop did not meet, or that came without a page item, still gets
    // a row and is selected.
    if (m_Object && !fixedListed)
        m_ObjectChoice->SetSelection(m_ObjectChoice->Append(m_Object->m_strID, static_cast<void*>(m_Object)));
    wxCommandEvent event;
    // Brings the OK button and m_Object in line with the row selected above, since selecting by
    // code raised no event.
    OnIdSelected(event);
    // The choice is open only when no object was fixed. After the call above m_Object is still
    // null in that case, because row 0 is selected.
    m_ObjectChoice->Enable(m_Object == nullptr);
}

// Nothing is left to collect here: the validators and the selection handlers have already filled
// the members.
void CAddAnimationDlg::OnOK() {}

void CAddAnimationDlg::OnIdSelected(wxCommandEvent& /*event*/)
{
    const int index = m_ObjectChoice->GetSelection();
    // Row 0 is the prompt, so OK is enabled from row 1 on. Going back to the prompt disables it
    // and resets m_Object to null.
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(index > 0);
    if (index != wxNOT_FOUND)
        m_Object = static_cast<CBriselObject*>(m_ObjectChoice->GetClientData(index));
}

void CAddAnimationDlg::OnAnimationSelected(wxCommandEvent& /*event*/)
{
    if (m_AnimationChoice->GetSelection() != wxNOT_FOUND)
        m_Name = m_AnimationChoice->GetStringSelection();
}

void CAddAnimationDlg::OnAnimationManagerClick(wxCommandEvent& /*event*/)
{
    CAnimationManagerDlg manager(this, wxID_ANY, _("CSS3 Animation Manager"));
    wxString preset;
    if (m_AnimationChoice->GetSelection() != wxNOT_FOUND)
        preset = m_AnimationChoice->GetStringSelection();
    // The preset has to be set before OnInitDialog, and OnOK is called by hand after the dialog
    // was accepted.
    manager.m_PresetName = preset;
    manager.OnInitDialog();
    if (ShowModalDialog(manager) != wxID_OK)
        return;
    manager.OnOK();
    FillAnimationNames();
    // Refilling the list lost the selection, so the earlier name is looked up again, ignoring
    // case. If it is gone from the library, no row is selected.
    const int index = preset.empty() ? wxNOT_FOUND : m_AnimationChoice->FindString(preset, false);
    if (index != wxNOT_FOUND)
        m_AnimationChoice->SetSelection(index);
}

// Loads the values but leaves m_PageItem and m_Object alone. Indices are taken unchecked here, as
// OnInitDialog clamps them later.
void CAddAnimationDlg::SetFrom(const CAnimation& animation)
{
    m_Name = animation.m_strName;
    m_Direction = animation.m_nDirection;
    m_Duration = animation.m_nDuration;
    m_Delay = animation.m_nDelay;
    m_Timing = animation.m_nTiming;
    m_IterationCount = animation.m_nIterationCount;
    m_FillMode = animation.m_nFillMode;
    // Any nonzero flag becomes 1, the row of "paused", so a stored 5 is shown as paused and
    // written back by CopyTo as 1.
    m_PlayState = animation.m_nPaused != 0 ? 1 : 0;
}

void CAddAnimationDlg::CopyTo(CAnimation& animation) const
{
    animation.m_strName = m_Name;
    animation.m_nDirection = m_Direction;
    animation.m_nDuration = m_Duration;
    animation.m_nDelay = m_Delay;
    animation.m_nTiming = m_Timing;
    animation.m_nIterationCount = m_IterationCount;
    animation.m_nFillMode = m_FillMode;
    animation.m_nPaused = m_PlayState;
}
