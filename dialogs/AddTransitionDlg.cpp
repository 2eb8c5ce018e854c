#include "dialogs/AddTransitionDlg.h"

#include "core/DialogHelpers.h"
#include "dialogs/RefusalMessage.h"
#include "model/Transition.h"

#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAddTransitionDlg, wxDialog);

CAddTransitionDlg::CAddTransitionDlg()
{
    Init();
}

CAddTransitionDlg::CAddTransitionDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CAddTransitionDlg::Init()
{
    m_Delay = 0;
    m_Duration = 500;
    m_Easing = 0;
    m_Trigger = 6;
}

bool CAddTransitionDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

void CAddTransitionDlg::CreateControls()
{
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    const int rowFlags = wxEXPAND | wxLEFT | wxRIGHT;
    const int itemFlags = wxALIGN_CENTER_VERTICAL | wxALL;
    const int labelWidth = ConvertDialogToPixels(wxSize(40, -1)).x;
    auto row = [&](const wxString& label) {
        wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
        column->Add(sizer, 0, rowFlags, 5);
        sizer->Add(new wxStaticText(this, wxID_ANY, label, wxDefaultPosition, wxSize(labelWidth, -1)), 0,
                   itemFlags, 5);
        return sizer;
    };
    // The pseudo-classes and timing functions are CSS words, shown as written.
    wxArrayString triggers;
    for (int i = 0; i < CTransition::TriggerCount; ++i)
    {
        CTransition t;
        t.m_nTrigger = i;
        triggers.Add(t.GetTriggerName());
    }
    wxArrayString timings;
    for (int i = 0; i < CTransition::EasingCount; ++i)
    {
        CTransition t;
        t.m_nEasing = i;
        timings.Add(t.GetEasing());
    }
    const wxSize comboSize(ConvertDialogToPixels(wxSize(110, -1)).x, -1);
    wxComboBox* trigger = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, comboSize, triggers,
                                         wxCB_READONLY);
    row(_("Trigger:"))->Add(trigger, 0, itemFlags, 5);
    wxSpinCtrl* duration = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                          99999, 0);
    row(_("Duration:"))->Add(duration, 0, itemFlags, 5);
    wxSpinCtrl* delay = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                       99999, 0);
    row(_("Delay:"))->Add(delay, 0, itemFlags, 5);
    wxComboBox* timing = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, comboSize, timings,
                                        wxCB_READONLY);
    row(_("Timing:"))->Add(timing, 0, itemFlags, 5);

    m_Panel.CreateControls(this, column);
    AddStandardButtons(this, top, wxALL);

    trigger->SetValidator(wxGenericValidator(&m_Trigger));
    duration->SetValidator(wxGenericValidator(&m_Duration));
    delay->SetValidator(wxGenericValidator(&m_Delay));
    timing->SetValidator(wxGenericValidator(&m_Easing));
}

void CAddTransitionDlg::OnInitDialog()
{
    // Indices from a damaged file select the first entry.
    if (m_Trigger < 0 || m_Trigger >= CTransition::TriggerCount)
        m_Trigger = 0;
    if (m_Easing < 0 || m_Easing >= CTransition::EasingCount)
        m_Easing = 0;
    m_Panel.OnInitDialog();
}

bool CAddTransitionDlg::TransferDataFromWindow()
{
    if (!wxDialog::TransferDataFromWindow())
        return false;
    wxString message;
    if (!m_Panel.CheckFields(message))
    {
        ShowRefusal(this, message);
        return false;
    }
    return true;
}

void CAddTransitionDlg::OnOK()
{
    m_Panel.OnOK();
}

void CAddTransitionDlg::SetFrom(const CTransition& transition)
{
    m_Delay = transition.m_nDelay;
    m_Duration = transition.m_nDuration;
    m_Easing = transition.m_nEasing;
    m_Trigger = transition.m_nTrigger;
    m_Panel.m_Property = transition.m_strProperty;
    m_Panel.m_Value = transition.m_strValue;
}

void CAddTransitionDlg::CopyTo(CTransition& transition) const
{
    transition.m_nDelay = m_Delay;
    transition.m_nDuration = m_Duration;
    transition.m_nEasing = m_Easing;
    transition.m_nTrigger = m_Trigger;
    transition.m_strProperty = m_Panel.m_Property;
    transition.m_strValue = m_Panel.m_Value;
}
