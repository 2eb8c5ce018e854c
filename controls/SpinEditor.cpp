#include "controls/SpinEditor.h"

#include "controls/SpinArrows.h"

#include <wx/module.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CSpinEditor, wxPGTextCtrlEditor);

namespace
{
const char kEditorName[] = "BriselSpinCtrl";

// The room between the text field and the arrows.
constexpr int kGap = 1;

// How many steps a key press or a turn of the wheel asks for; 0 for none.
int StepsOf(const wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SPIN_UP)
        return 1;
    if (type == wxEVT_SPIN_DOWN)
        return -1;
    if (type == wxEVT_KEY_DOWN)
    {
        const auto& key = static_cast<const wxKeyEvent&>(event);
        if (key.HasAnyModifiers())
            return 0;
        switch (key.GetKeyCode())
        {
        case WXK_UP:
        case WXK_NUMPAD_UP:
            return 1;
        case WXK_DOWN:
        case WXK_NUMPAD_DOWN:
            return -1;
        case WXK_PAGEUP:
        case WXK_NUMPAD_PAGEUP:
            return 10;
        case WXK_PAGEDOWN:
        case WXK_NUMPAD_PAGEDOWN:
            return -10;
        default:
            return 0;
        }
    }
    if (type == wxEVT_MOUSEWHEEL)
    {
        const auto& wheel = static_cast<const wxMouseEvent&>(event);
        if (wheel.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || wheel.GetWheelRotation() == 0)
            return 0;
        return wheel.GetWheelRotation() > 0 ? 1 : -1;
    }
    return 0;
}

// The keys and turns the editor steps with stay with it: the keys would
// otherwise move the focus out of the row, the wheel scroll the inspector.
void KeepStepInput(wxWindow* window)
{
    window->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) { event.Skip(StepsOf(event) == 0); });
    window->Bind(wxEVT_MOUSEWHEEL, [](wxMouseEvent& event) { event.Skip(StepsOf(event) == 0); });
}

// A number bound of the row, or none when the row has none.
template <typename T>
bool Bound(const wxPGProperty* property, const wxString& name, T& bound)
{
    const wxVariant value = property->GetAttribute(name);
    return !value.IsNull() && value.Convert(&bound);
}

// The value kept within [low, high]: at the bound passed, or, for a row that
// wraps, at the other one.
template <typename T>
T Within(T value, bool hasLow, T low, bool hasHigh, T high, bool wrap)
{
    if (hasLow && value < low)
        return wrap && hasHigh ? high : low;
    if (hasHigh && value > high)
        return wrap && hasLow ? low : high;
    return value;
}

class CSpinEditorModule : public wxModule
{
    wxDECLARE_DYNAMIC_CLASS(CSpinEditorModule);

public:
    CSpinEditorModule()
    {
        // The grid's shared data, where editors are registered, exists from
        // the toolkit's own module on.
        AddDependency("wxPGGlobalVarsClassManager");
    }
    bool OnInit() override
    {
        CSpinEditor::Install();
        return true;
    }
    void OnExit() override {}
};

wxIMPLEMENT_DYNAMIC_CLASS(CSpinEditorModule, wxModule);
} // namespace

CSpinEditor::~CSpinEditor()
{
    if (wxPGEditor_SpinCtrl == this)
        wxPGEditor_SpinCtrl = nullptr;
}

wxString CSpinEditor::GetName() const
{
    return kEditorName;
}

void CSpinEditor::Install()
{
    if (!wxPGGlobalVars)
        return;
    auto found = wxPGGlobalVars->m_mapEditorClasses.find(kEditorName);
    if (found != wxPGGlobalVars->m_mapEditorClasses.end())
    {
        wxPGEditor_SpinCtrl = static_cast<wxPGEditor*>(found->second);
        return;
    }
    wxPGEditor_SpinCtrl = wxPropertyGrid::RegisterEditorClass(new CSpinEditor);
}

wxPGWindowList CSpinEditor::CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                           const wxSize& size) const
{
    // A vertical scroll bar that takes no room of its own (GTK's overlay
    // scroll bars) floats over the right end of the rows and takes the
    // clicks there once the pointer comes near: the arrows stay left of it.
    int clearance = 0;
    const wxSize client = grid->GetClientSize();
    const int bar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    if (bar > 0 && grid->GetVirtualSize().y > client.y && grid->GetSize().x - client.x < bar &&
        pos.x + size.x > client.x - bar)
        clearance = pos.x + size.x - (client.x - bar);

    const int arrowsWidth = CSpinArrows::WidthFor(size.y);
    // The field keeps at least half the cell, however narrow the cell.
    const int width = std::min(arrowsWidth + clearance, std::max(0, size.x / 2));
    auto* arrows = new CSpinArrows(grid->GetPanel(), wxID_ANY, wxPoint(pos.x + size.x - width, pos.y),
                                   wxSize(width, size.y), std::max(0, width - arrowsWidth));
    arrows->SetBackgroundColour(grid->GetCellBackgroundColour());
    const wxSize textSize(std::max(1, size.x - width - kGap), size.y);
    wxWindow* text = wxPGTextCtrlEditor::CreateControls(grid, property, pos, textSize).GetPrimary();
    if (text)
        KeepStepInput(text);
    KeepStepInput(arrows);
    return wxPGWindowList(text, arrows);
}

bool CSpinEditor::OnEvent(wxPropertyGrid* grid, wxPGProperty* property, wxWindow* control, wxEvent& event) const
{
    const int steps = StepsOf(event);
    if (steps == 0)
        return wxPGTextCtrlEditor::OnEvent(grid, property, control, event);

    // The field, not the window the event came from: that may be the arrows.
    wxTextCtrl* text = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
    wxString stepped;
    if (!StepText(property, text ? text->GetValue() : property->GetValueAsString(wxPG_FULL_VALUE), steps,
                  stepped))
        return false;
    if (text)
    {
        // The caret stays where it was counted from the end of the number.
        const long fromEnd = text->GetLastPosition() - text->GetInsertionPoint();
        text->SetValue(stepped);
        text->SetInsertionPoint(std::max(0L, text->GetLastPosition() - fromEnd));
    }
    return true;
}

bool CSpinEditor::StepText(wxPGProperty* property, const wxString& text, int steps, wxString& stepped)
{
    if (!property || steps == 0)
        return false;
    wxVariant value;
    if (!property->StringToValue(value, text.Strip(wxString::both), wxPG_FULL_VALUE) || value.IsNull())
        value = property->GetValue();
    if (value.IsNull())
        return false;
    const bool wrap = property->GetAttributeAsLong(wxPG_ATTR_SPINCTRL_WRAP, 0) != 0;

    wxVariant result;
    if (property->GetValueType() == wxPG_VARIANT_TYPE_DOUBLE)
    {
        double number = 0;
        if (!value.Convert(&number))
            return false;
        double step = property->GetAttributeAsDouble(wxPG_ATTR_SPINCTRL_STEP, 1.0);
        if (!(step > 0))
            step = 1.0;
        number += step * steps;
        // Steps of a tenth add up to 0.30000000000000004, not 0.3.
        number = std::round(number * 1e9) / 1e9;
        double low = 0, high = 0;
        const bool hasLow = Bound(property, wxPG_ATTR_MIN, low);
        const bool hasHigh = Bound(property, wxPG_ATTR_MAX, high);
        result = Within(number, hasLow, low, hasHigh, high, wrap);
    }
    else
    {
        wxLongLong number;
        if (!value.Convert(&number))
            return false;
        long step = property->GetAttributeAsLong(wxPG_ATTR_SPINCTRL_STEP, 1);
        if (step <= 0)
            step = 1;
        number += wxLongLong(step) * steps;
        wxLongLong low, high;
        const bool hasLow = Bound(property, wxPG_ATTR_MIN, low);
        const bool hasHigh = Bound(property, wxPG_ATTR_MAX, high);
        number = Within(number, hasLow, low, hasHigh, high, wrap);
        if (number >= LONG_MIN && number <= LONG_MAX)
            result = static_cast<long>(number.GetValue());
        else
            result = WXVARIANT(number);
    }
    stepped = property->ValueToString(result, wxPG_FULL_VALUE);
    return true;
}
