#include "controls/ColourPropertyEx.h"

#include "core/ColorHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/colordlg.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxColourPropertyEx, wxColourProperty);

namespace
{
// The toolkit hides the custom entry of a colour row under this flag; it is
// not part of its public headers.
const wxPGPropertyFlags HideCustomColourFlag = wxPG_PROP_CLASS_SPECIFIC_2;

// A rejected text travels to ValidateValue under this variant name, so that
// the grid reports it like any other invalid value.
const char* const RejectedTextName = "rejected colour text";

// "(r,g,b,a)" without blanks: four whole numbers, each brought into 0..255
// as the CSS forms are. False when a field is not a number.
bool ParseChannels(const wxString& text, wxColour& colour)
{
    if (!text.StartsWith("(") || !text.EndsWith(")"))
        return false;
    const wxArrayString fields = wxSplit(text.Mid(1, text.length() - 2), ',', '\0');
    if (fields.size() != 4)
        return false;
    unsigned char channels[4];
    for (size_t i = 0; i < 4; ++i)
    {
        long number = 0;
        if (fields[i].empty() || !fields[i].ToLong(&number, 10))
            return false;
        channels[i] = static_cast<unsigned char>(number < 0 ? 0 : number > 255 ? 255 : number);
    }
    colour.Set(channels[0], channels[1], channels[2], channels[3]);
    return colour.IsOk();
}

// The toolkit's colour-from-string conversion on a fresh colour (it answers
// true for any text once the colour it works on is valid).
bool ColourFromString(const wxString& text, wxColour& colour)
{
    wxColour parsed;
    if (text.empty() || !parsed.Set(text))
        return false;
    colour = parsed;
    return true;
}
} // namespace

wxColourPropertyEx::wxColourPropertyEx(const wxString& label, const wxString& name, const wxColour& value)
    : wxColourProperty(label, name, value)
{
    Init(value);
    // A custom colour equal to a listed colour is shown under its label.
    SetFlag(wxPG_PROP_TRANSLATE_CUSTOM);
    // An emptied text leaves the colour unset instead of giving a default.
    SetAutoUnspecified(true);
}

wxColourPropertyEx::~wxColourPropertyEx() = default;

void wxColourPropertyEx::Init(wxColour colour)
{
    if (!colour.IsOk())
        colour = *wxWHITE;
    wxVariant variant;
    variant << colour;
    m_value = variant;
    const int index = ColToInd(colour);
    SetIndex(index == wxNOT_FOUND ? static_cast<int>(m_choices.GetCount()) - 1 : m_choices.Index(index));
}

const wxPGEditor* wxColourPropertyEx::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxColourPropertyEx::ColourToString(const wxColour& colour, int index, int argFlags) const
{
    if (index == wxNOT_FOUND)
        return colour.IsOk() ? RGB2String(colour) : wxString();
    return wxColourProperty::ColourToString(colour, index, argFlags);
}

bool wxColourPropertyEx::StringToValue(wxVariant& variant, const wxString& text, int argFlags) const
{
    wxColour colour;
    bool converted = ColourFromString(text, colour);

    wxString trimmed(text);
    trimmed.Trim(true).Trim(false);

    const int customIndex = GetCustomColourIndex();
    const bool customShown = customIndex != wxNOT_FOUND && !HasFlag(HideCustomColourFlag);
    const bool isCustomLabel = customIndex != wxNOT_FOUND && trimmed == m_choices.GetLabel(customIndex);

    if (!converted && !isCustomLabel)
    {
        wxString candidate(trimmed);
        if (candidate.StartsWith("("))
        {
            candidate.Replace(" ", wxEmptyString);
            const int commas = static_cast<int>(candidate.Freq(','));
            if (commas == 3)
                converted = ParseChannels(candidate, colour);
            else if (commas == 2)
                candidate = "rgb" + candidate;
        }
        if (!converted)
            converted = ColourFromString(candidate, colour);
    }

    if (!converted && m_choices.GetCount() && customShown && isCustomLabel)
    {
        // The custom entry typed by the user asks for the colour dialog.
        if (!(argFlags & wxPG_EDITABLE_VALUE))
            return false;
        return QueryColourFromUser(variant);
    }

    wxColourPropertyValue value;
    bool done = false;
    if (converted)
    {
        value.Init(wxPG_COLOUR_CUSTOM, colour);
        done = true;
    }
    else if (!trimmed.empty())
    {
        for (unsigned int i = 0; i < m_choices.GetCount(); ++i)
        {
            const int type = m_choices.GetValue(i);
            if (type == wxPG_COLOUR_CUSTOM || m_choices.GetLabel(i) != trimmed)
                continue;
            value.Init(type, GetColour(type));
            done = true;
            break;
        }
    }

    if (!done)
    {
        if (trimmed.empty())
        {
            // Clearing the text clears the colour: the kind receives the
            // null colour.
            variant.MakeNull();
            return true;
        }
        // A user's text that is no colour goes on to ValidateValue, which
        // refuses it with a message; elsewhere it is simply not taken.
        if (argFlags & wxPG_EDITABLE_VALUE)
        {
            variant = wxVariant(trimmed, RejectedTextName);
            return true;
        }
        return false;
    }
    variant = DoTranslateVal(value);
    return true;
}

bool wxColourPropertyEx::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING)
    {
        info.SetFailureMessage(GetInvalidColourMessage(value.GetString()));
        return false;
    }
    return wxColourProperty::ValidateValue(value, info);
}

wxString wxColourPropertyEx::GetInvalidColourMessage(const wxString& text)
{
    return wxString::Format(_("\"%s\" is not a colour. Type a colour as #RRGGBB (for example #12AB56), "
                              "as (red, green, blue) or (red, green, blue, alpha) with numbers from 0 to 255, "
                              "or leave the text empty for no colour."),
                            text);
}

bool wxColourPropertyEx::IntToValue(wxVariant& variant, int number, int argFlags) const
{
    if (number < 0 || number >= static_cast<int>(m_choices.GetCount()))
        return false;
    const int type = m_choices.GetValue(number);
    if (type == wxPG_COLOUR_CUSTOM)
    {
        if (!(argFlags & wxPG_PROPERTY_SPECIFIC) && QueryColourFromUser(variant))
            return true;
        // Called from the event handler, or the dialog was cancelled: the
        // row keeps its colour.
        wxColourPropertyValue current = GetVal();
        variant = DoTranslateVal(current);
        return true;
    }
    variant = TranslateVal(type, GetColour(type));
    return true;
}

bool wxColourPropertyEx::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    bool askColour = false;
    if (propgrid->IsMainButtonEvent(event))
    {
        askColour = true;
    }
    else if (event.GetEventType() == wxEVT_COMBOBOX)
    {
        // The selection is not yet the row's index at this point.
        wxOwnerDrawnComboBox* combo = wxDynamicCast(propgrid->GetEditorControl(), wxOwnerDrawnComboBox);
        if (combo && combo->GetSelection() == GetCustomColourIndex() && !HasFlag(HideCustomColourFlag))
            askColour = true;
    }

    if (askColour && !propgrid->WasValueChangedInEvent())
    {
        wxVariant variant;
        if (QueryColourFromUser(variant))
            return true;
    }
    return false;
}

bool wxColourPropertyEx::QueryColourFromUser(wxVariant& variant) const
{
    wxPropertyGrid* propgrid = GetGrid();
    if (!propgrid || !propgrid->HasInternalFlag(wxPG_FL_IN_HANDLECUSTOMEDITOREVENT))
        return false;

    wxColourPropertyValue value = GetVal();
    value.m_type = wxPG_COLOUR_CUSTOM;

    wxColourData data;
    data.SetChooseFull(true);
    if (value.m_colour.IsOk())
        data.SetColour(value.m_colour);
    CBriselUi* ui = CBriselUi::Get();
    if (CBriselDoc* doc = ui ? ui->GetActiveDocument() : nullptr)
        doc->GetCustomColors(data);

    wxColourDialog dialog(propgrid, &data);
    dialog.Centre(wxBOTH);
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;

    // The custom colours the user made in the dialog stay in the dialog.
    value.m_colour = dialog.GetColourData().GetColour();
    variant = DoTranslateVal(value);
    SetValueInEvent(variant);
    return true;
}

wxColour wxColourPropertyEx::GetColourValue(const wxVariant& value)
{
    if (value.IsNull())
        return wxNullColour;
    if (value.GetType() == "wxColour")
    {
        wxColour colour;
        colour << value;
        return colour;
    }
    if (value.GetType() == "wxColourPropertyValue")
    {
        wxColourPropertyValue colourValue;
        colourValue << value;
        return colourValue.m_colour;
    }
    return wxNullColour;
}
