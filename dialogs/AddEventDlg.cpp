#include "dialogs/AddEventDlg.h"

#include "core/DialogHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "model/Style.h"
#include "objects/BriselObject.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <vector>

const char* const lpszActions[21] = {"Show",
                                     "Hide",
                                     "Move",
                                     "Set Image",
                                     "Javascript Function",
                                     "Media Play",
                                     "Media Pause",
                                     "Media Stop",
                                     "SlideShow Next",
                                     "SlideShow Previous",
                                     "Set Style",
                                     "Show with Effect",
                                     "Hide with Effect",
                                     "Animate",
                                     "Rotate",
                                     "Timer Start",
                                     "Timer Stop",
                                     "Toggle",
                                     "Toggle Style",
                                     "Animation Pause (CSS3)",
                                     "Animation Resume (CSS3)"};

namespace
{
enum
{
    ID_ACTION = 10760,
    ID_BROWSE
};

const char* const kEffects[] = {
    wxTRANSLATE("Blinds Horizontal"), wxTRANSLATE("Blinds Vertical"), wxTRANSLATE("Bounce"),
    wxTRANSLATE("Clip Horizontal"),   wxTRANSLATE("Clip Vertical"),   wxTRANSLATE("Drop Left"),
    wxTRANSLATE("Drop Right"),        wxTRANSLATE("Drop Up"),         wxTRANSLATE("Drop Down"),
    wxTRANSLATE("Explode"),           wxTRANSLATE("Fade"),            wxTRANSLATE("Fold"),
    wxTRANSLATE("Highlight"),         wxTRANSLATE("Puff"),            wxTRANSLATE("Pulsate"),
    wxTRANSLATE("Scale"),             wxTRANSLATE("Shake"),           wxTRANSLATE("Slide Left"),
    wxTRANSLATE("Slide Right"),       wxTRANSLATE("Slide Up"),        wxTRANSLATE("Slide Down")};

const char* const kPresets[] = {"alert('enter your message');",
                                "history.back();",
                                "history.forward();",
                                "history.go(-2);",
                                "window.close();",
                                "window.confirm('hello');",
                                "window.location.href='http://www.example.com'; ",
                                "window.open('http://www.example.com');",
                                "window.print();",
                                "window.prompt('Enter your name', 'yourname');",
                                "window.location.reload();",
                                "window.setTimeout('alert()',1000);"};

// Row bit index of each row, in the order they stand in the dialog.
int BitIndex(int bit)
{
    int index = 0;
    while (bit > 1)
    {
        bit >>= 1;
        ++index;
    }
    return index;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CAddEventDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CAddEventDlg, wxDialog)
    EVT_COMBOBOX(ID_ACTION, CAddEventDlg::OnActionSelected)
    EVT_BUTTON(ID_BROWSE, CAddEventDlg::OnBrowseClick)
wxEND_EVENT_TABLE()

CAddEventDlg::CAddEventDlg()
{
    Init();
}

CAddEventDlg::CAddEventDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

CAddEventDlg::~CAddEventDlg() = default;

void CAddEventDlg::Init()
{
    m_Action = 0;
    m_X = 0;
    m_Y = 0;
    m_Duration = 500;
    m_EffectDuration = 500;
    m_Effect = 0;
    m_Easing = 0;
    m_Doc = nullptr;
    m_PageItem = nullptr;
}

bool CAddEventDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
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

wxArrayString CAddEventDlg::GetCommonEvents()
{
    wxArrayString names;
    for (const char* name : {"onclick", "ondblclick", "onkeydown", "onkeypress", "onkeyup", "onmouseenter",
                             "onmouseleave", "onmouseover", "onmouseout", "onmousedown", "onmouseup", "onmousemove"})
        names.Add(name);
    return names;
}

int CAddEventDlg::GetActionRows(int action)
{
    switch (action)
    {
    case CEventEx::ActionMove:
        return RowMove;
    case CEventEx::ActionSetImage:
        return RowFile;
    case CEventEx::ActionJavascript:
        return RowScript;
    case CEventEx::ActionSetStyle:
        return RowStyle;
    case CEventEx::ActionShowWithEffect:
    case CEventEx::ActionHideWithEffect:
    case CEventEx::ActionToggle:
        return RowEffect | RowLength | RowEasing;
    case CEventEx::ActionToggleStyle:
        return RowStyle | RowLength | RowEasing;
    case CEventEx::ActionAnimate:
        return RowAnimatePosition | RowAnimateSize | RowAnimateOpacity | RowAngle;
    case CEventEx::ActionRotate:
        return RowAngle;
    default:
        return 0;
    }
}

bool CAddEventDlg::IsNone(const wxString& text)
{
    return text.empty() || text == "(None)" || text == _("(None)");
}

void CAddEventDlg::CreateControls()
{
    // Every object offers the common events; AddEvents adds the kind's own.
    m_EventNames = GetCommonEvents();
    SetFont(*wxSMALL_FONT);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int labelWidth = ConvertDialogToPixels(wxSize(40, -1)).x;
    const int itemFlags = wxALIGN_CENTER_VERTICAL | wxALL;
    auto px = [&](int du) { return ConvertDialogToPixels(wxSize(du, -1)).x; };
    bool firstRow = true;
    auto newRow = [&]() {
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | (firstRow ? wxTOP : 0), 5);
        firstRow = false;
        return row;
    };
    auto label = [&](wxBoxSizer* row, const wxString& text) {
        wxStaticText* l = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(labelWidth, -1));
        row->Add(l, 0, itemFlags, 5);
        return l;
    };
    auto text = [&](wxBoxSizer* row, int width) {
        wxTextCtrl* t = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(width), -1));
        row->Add(t, 0, itemFlags, 5);
        return t;
    };
    auto remember = [&](int bit, std::initializer_list<wxWindow*> windows) {
        int slot = 0;
        for (wxWindow* window : windows)
            m_RowItems[BitIndex(bit)][slot++] = window;
    };

    // Event and action.
    wxBoxSizer* row = newRow();
    label(row, _("&Event:"));
    m_EventList = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(90), -1),
                                 GetCommonEvents(), wxCB_READONLY | wxCB_SORT);
    row->Add(m_EventList, 0, itemFlags, 5);
    row->Add(new wxStaticText(this, wxID_ANY, _("&Action:")), 1, itemFlags, 5);
    std::vector<wxString> actions(std::begin(lpszActions), std::end(lpszActions));
    std::sort(actions.begin(), actions.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    wxArrayString sortedActions;
    for (const wxString& action : actions)
        sortedActions.Add(action);
    m_ActionList = new wxComboBox(this, ID_ACTION, wxEmptyString, wxDefaultPosition, wxSize(px(90), -1),
                                  sortedActions, wxCB_READONLY);
    row->Add(m_ActionList, 0, itemFlags, 5);

    // Target.
    row = newRow();
    label(row, _("&Target:"));
    wxArrayString none;
    none.Add(_("(None)"));
    m_TargetList = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(224), -1), none,
                                  wxCB_READONLY);
    row->Add(m_TargetList, 1, itemFlags, 5);

    // Move.
    row = newRow();
    wxStaticText* moveLeftLabel = label(row, _("&Left:"));
    wxTextCtrl* x = text(row, 40);
    wxStaticText* moveTopLabel = label(row, _("T&op:"));
    wxTextCtrl* y = text(row, 40);
    remember(RowMove, {moveLeftLabel, x, moveTopLabel, y});

    // Image file.
    row = newRow();
    wxStaticText* fileLabel = label(row, _("Filename:"));
    wxTextCtrl* file = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, ConvertDialogToPixels(wxSize(170, 12)));
    row->Add(file, 1, itemFlags, 5);
    wxButton* browse = new wxButton(this, ID_BROWSE, _("&Browse..."));
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT | wxBOTTOM, 5);
    remember(RowFile, {fileLabel, file, browse});

    // Script.
    row = newRow();
    wxStaticText* scriptLabel = label(row, _("JavaScript:"));
    wxArrayString presets;
    for (const char* preset : kPresets)
        presets.Add(preset);
    wxComboBox* script = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(224), -1),
                                        presets, wxCB_DROPDOWN);
    row->Add(script, 1, itemFlags, 5);
    remember(RowScript, {scriptLabel, script});

    // Style.
    row = newRow();
    wxStaticText* styleLabel = label(row, _("Style:"));
    m_StyleList = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(90), -1),
                                 wxArrayString(), wxCB_READONLY);
    row->Add(m_StyleList, 0, itemFlags, 5);
    remember(RowStyle, {styleLabel, m_StyleList});

    // Effect and its length.
    row = newRow();
    wxStaticText* effectLabel = label(row, _("Effect:"));
    wxArrayString effects;
    for (const char* effect : kEffects)
        effects.Add(wxGetTranslation(effect));
    m_EffectList = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(90), -1), effects,
                                  wxCB_READONLY);
    row->Add(m_EffectList, 0, itemFlags, 5);
    remember(RowEffect, {effectLabel, m_EffectList});
    wxStaticText* lengthLabel = label(row, _("Length:"));
    wxTextCtrl* length = text(row, 40);
    remember(RowLength, {lengthLabel, length});

    // Animate.
    row = newRow();
    wxStaticText* leftLabel = label(row, _("&Left:"));
    wxTextCtrl* left = text(row, 40);
    wxStaticText* topLabel = label(row, _("T&op:"));
    wxTextCtrl* topField = text(row, 40);
    remember(RowAnimatePosition, {leftLabel, left, topLabel, topField});
    row = newRow();
    wxStaticText* widthLabel = label(row, _("Width:"));
    wxTextCtrl* width = text(row, 40);
    wxStaticText* heightLabel = label(row, _("Height:"));
    wxTextCtrl* height = text(row, 40);
    remember(RowAnimateSize, {widthLabel, width, heightLabel, height});
    row = newRow();
    wxStaticText* opacityLabel = label(row, _("Opacity:"));
    wxTextCtrl* opacity = text(row, 40);
    wxStaticText* durationLabel = label(row, _("Duration:"));
    wxSpinCtrl* duration = new wxSpinCtrl(this, wxID_ANY, "500", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                          0, 9999, 500);
    row->Add(duration, 0, itemFlags, 5);
    remember(RowAnimateOpacity, {opacityLabel, opacity, durationLabel, duration});

    // Easing.
    row = newRow();
    wxStaticText* easingLabel = label(row, _("&Easing:"));
    wxArrayString easings;
    for (int i = 0; i < CEventEx::EasingCount; ++i)
    {
        CEventEx e;
        e.m_nEasing = i;
        easings.Add(wxGetTranslation(e.GetEasing()));
    }
    wxComboBox* easing = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(px(90), -1),
                                        easings, wxCB_READONLY);
    row->Add(easing, 0, itemFlags, 5);
    remember(RowEasing, {easingLabel, easing});

    // Angle.
    row = newRow();
    wxStaticText* angleLabel = label(row, _("Angle:"));
    wxTextCtrl* angle = text(row, 40);
    remember(RowAngle, {angleLabel, angle});

    wxBoxSizer* spacer = new wxBoxSizer(wxHORIZONTAL);
    top->Add(spacer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    spacer->Add(1, 1);
    AddStandardButtons(this, top, wxALL);

    // Target and style are exchanged by OnInitDialog and OnOK ("(None)"
    // stays out of the project).
    x->SetValidator(wxGenericValidator(&m_X));
    y->SetValidator(wxGenericValidator(&m_Y));
    file->SetValidator(wxGenericValidator(&m_Value));
    script->SetValidator(wxGenericValidator(&m_Script));
    m_EffectList->SetValidator(wxGenericValidator(&m_Effect));
    length->SetValidator(wxGenericValidator(&m_EffectDuration));
    left->SetValidator(wxGenericValidator(&m_Left));
    topField->SetValidator(wxGenericValidator(&m_Top));
    width->SetValidator(wxGenericValidator(&m_Width));
    height->SetValidator(wxGenericValidator(&m_Height));
    opacity->SetValidator(wxGenericValidator(&m_Opacity));
    duration->SetValidator(wxGenericValidator(&m_Duration));
    easing->SetValidator(wxGenericValidator(&m_Easing));
    angle->SetValidator(wxGenericValidator(&m_Angle));
}

void CAddEventDlg::OnInitDialog()
{
    if (m_Event.IsSameAs("onbeforeonload", false))
        m_Event = "onbeforeunload";
    // Indices from a damaged project select the first entry.
    if (m_Effect < 0 || m_Effect >= CEventEx::EffectCount)
        m_Effect = 0;
    if (m_Easing < 0 || m_Easing >= CEventEx::EasingCount)
        m_Easing = 0;

    m_EventList->Clear();
    for (const wxString& name : m_EventNames)
        m_EventList->Append(name);

    m_TargetList->Clear();
    m_TargetList->Append(_("(None)"));
    if (m_PageItem)
    {
        for (CBriselObject* object : m_PageItem->m_Page.m_arrObjects)
        {
            if (!IsEventTarget(object))
                continue;
            m_TargetList->Append(object->m_strID);
        }
    }
    int index = IsNone(m_Target) ? wxNOT_FOUND : m_TargetList->FindString(m_Target, false);
    m_TargetList->SetSelection(index == wxNOT_FOUND ? 0 : index);

    index = m_EventList->FindString(m_Event, false);
    if (index == wxNOT_FOUND && !m_EventList->IsListEmpty())
        index = 0;
    if (index != wxNOT_FOUND)
        m_EventList->SetSelection(index);

    index = m_Action >= 0 && m_Action < ActionCount ? m_ActionList->FindString(lpszActions[m_Action], false)
                                                    : wxNOT_FOUND;
    m_ActionList->SetSelection(index == wxNOT_FOUND ? 0 : index);

    if (m_Action == CEventEx::ActionSetStyle || m_Action == CEventEx::ActionToggleStyle)
        m_Style = m_Value;
    m_StyleList->Clear();
    m_StyleList->Append(_("(None)"));
    if (m_Doc)
    {
        for (size_t i = 0; i < m_Doc->m_arrStyles.GetCount(); ++i)
        {
            const CStyle& style = m_Doc->m_arrStyles[i];
            const wxString& selector = style.m_strSelector;
            if (selector == "h1" || selector == "h2" || selector == "h3" || selector == "h4" || selector == "h5" ||
                selector == "h6")
                continue;
            m_StyleList->Append(style.m_strName);
        }
    }
    index = IsNone(m_Style) ? wxNOT_FOUND : m_StyleList->FindString(m_Style, false);
    m_StyleList->SetSelection(index == wxNOT_FOUND ? 0 : index);
    m_EffectList->SetSelection(m_Effect);
    ShowControls();
}

void CAddEventDlg::ShowControls()
{
    const int rows = GetActionRows(m_Action);
    for (int bit = 0; bit < 11; ++bit)
        for (wxWindow* window : m_RowItems[bit])
            if (window)
                window->Show((rows & (1 << bit)) != 0);
    m_TargetList->Enable(m_Action != CEventEx::ActionJavascript);
    if (GetSizer())
    {
        GetSizer()->Layout();
        GetSizer()->SetSizeHints(this);
    }
}

void CAddEventDlg::OnActionSelected(wxCommandEvent& event)
{
    m_Action = 0;
    if (m_ActionList->GetSelection() != wxNOT_FOUND)
    {
        const wxString selected = m_ActionList->GetStringSelection();
        for (int i = 0; i < ActionCount; ++i)
            if (selected == lpszActions[i])
                m_Action = i;
    }
    ShowControls();
    event.Skip();
}

void CAddEventDlg::OnBrowseClick(wxCommandEvent& /*event*/)
{
    TransferDataFromWindow();
    wxFileDialog dialog(this, _("Select an image"), wxEmptyString, wxEmptyString,
                        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                          "JPG/JPEG Images (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_PREVIEW);
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    m_Value = dialog.GetPath();
    TransferDataToWindow();
}

void CAddEventDlg::OnOK()
{
    if (m_EventList->GetSelection() != wxNOT_FOUND)
        m_Event = m_EventList->GetStringSelection();
    // "(None)" is shown, never stored.
    m_Target = m_TargetList->GetSelection() > 0 ? m_TargetList->GetStringSelection() : wxString();
    m_Style = m_StyleList->GetSelection() > 0 ? m_StyleList->GetStringSelection() : wxString();
    if (m_Action == CEventEx::ActionSetStyle || m_Action == CEventEx::ActionToggleStyle)
        m_Value = m_Style;
}

void CAddEventDlg::SetFrom(const CEventEx& event)
{
    m_Event = event.m_strEvent;
    m_Action = event.m_nAction;
    m_X = event.m_x;
    m_Y = event.m_y;
    m_Target = event.m_strTarget;
    m_Value = event.m_strValue;
    m_Script = event.m_strScript;
    m_Left = event.m_strAnimateLeft;
    m_Top = event.m_strAnimateTop;
    m_Width = event.m_strAnimateWidth;
    m_Height = event.m_strAnimateHeight;
    m_Opacity = event.m_strAnimateOpacity;
    m_Duration = event.m_nAnimateDuration;
    m_Angle = event.m_strAngle;
    m_Effect = event.m_nEffect;
    m_EffectDuration = event.m_nEffectDuration;
    m_Easing = event.m_nEasing;
}

void CAddEventDlg::CopyTo(CEventEx& event) const
{
    event.m_strEvent = m_Event;
    event.m_nAction = m_Action;
    event.m_x = m_X;
    event.m_y = m_Y;
    event.m_strTarget = m_Target;
    event.m_strValue = m_Value;
    event.m_strScript = m_Script;
    event.m_strAnimateLeft = m_Left;
    event.m_strAnimateTop = m_Top;
    event.m_strAnimateWidth = m_Width;
    event.m_strAnimateHeight = m_Height;
    event.m_strAnimateOpacity = m_Opacity;
    event.m_nAnimateDuration = m_Duration;
    event.m_strAngle = m_Angle;
    event.m_nEffect = m_Effect;
    event.m_nEffectDuration = m_EffectDuration;
    event.m_nEasing = m_Easing;
}

bool CAddEventDlg::IsEventTarget(const CBriselObject* object)
{
    return object && object->IsEventTarget();
}
