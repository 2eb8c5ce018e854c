// CWebJavaScript: the inspector rows: the common ones, the script's
// copyright and name (read only) and one row per parameter of the script,
// by its type, named "Options." and the parameter's name so that no
// parameter meets a row of the object's own.
#include "objects/script/WebJavaScript.h"

#include "model/BriselUi.h"
#include "core/ModalDialog.h"
#include "objects/script/ui/InsertJavaScriptDlg.h"
#include "objects/KindInsertion.h"
#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "core/ColorHelpers.h"
#include "core/StringHelpers.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/script/ScriptLibrary.h"
#include "objects/script/ui/ScriptRows.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/window.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

using namespace LayerRowHelpers;

namespace
{
// The choices of an enum parameter: split at "|", "\|" within one.
wxArrayString EnumChoices(const wxString& text)
{
    wxArrayString choices;
    wxString current;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        // A backslash counts as an escape only when a bar follows it; anywhere else it stays in
        // the text. The extra ++i steps over that bar, which would otherwise split the choice:
        // "a\|b|c" gives "a|b" and "c".
        if (c == '\\' && i + 1 < text.length() && text[i + 1] == '|')
        {
            current += '|';
            ++i;
        }
        else if (c == '|')
        {
            choices.Add(current);
            current.clear();
        }
        else
            current += c;
    }
    // The last choice has no bar after it, so it is added here. Empty text therefore gives one
    // empty choice, and "a|" gives "a" and an empty one.
    choices.Add(current);
    return choices;
}

// Makes a drop-down row whose choice values are the positions in items. The value is matched by
// its exact text; one that is not in the list selects the first item, and of two equal items the
// later is selected.
wxPGProperty* ChoiceRow(const wxString& label, const wxString& name, const wxArrayString& items, const wxString& value)
{
    wxPGChoices choices;
    int selected = 0;
    for (size_t i = 0; i < items.size(); ++i)
    {
        choices.Add(items[i], static_cast<int>(i));
        if (items[i] == value)
            selected = static_cast<int>(i);
    }
    return new wxEnumProperty(label, name, choices, choices.GetCount() ? selected : 0);
}

// Text that wxColour cannot read, empty text included, shows as black, so that the colour row
// starts with a valid colour.
wxColour ColourOf(const wxString& text)
{
    wxColour colour(text);
    return colour.IsOk() ? colour : *wxBLACK;
}
} // namespace

// Builds the rows from the object's own fields first and adds the option rows only when the
// library knows the script. ApplyValue relies on the names given here: the prefix tells it which
// rows are parameters.
void CWebJavaScript::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, ScriptRows::Information);
    wxPGProperty* copyright = AddRow(
        page, new wxStringProperty(wxGetTranslation(ScriptRows::Copyright), ScriptRows::Copyright, m_strCopyright),
        _("Copyrights of the script."));
    copyright->Enable(false);
    wxPGProperty* name = AddRow(page, new wxStringProperty(_("Name"), ScriptRows::ScriptName, m_strScriptName),
                                _("Name of the script."));
    name->Enable(false);

    // The library is held in a local shared pointer for as long as entry, a raw pointer obtained
    // from it, is in use.
    const std::shared_ptr<const CScriptLibrary> library = CScriptLibrary::Get();
    const SScriptEntry* entry = library->Find(m_strScriptName);
    if (!entry || entry->m_arrParameters.empty())
        return;
    m_strCopyright = entry->m_strCopyright;
    page->SetPropertyValue(copyright, m_strCopyright);
    AddCategory(page, ScriptRows::Options);
    for (const SScriptParameter& parameter : entry->m_arrParameters)
    {
        const wxString rowName = ScriptRows::OptionPrefix + parameter.m_strName;
        // Two parameters of one name have one row, the first's.
        if (page->GetPropertyByName(rowName))
            continue;
        const wxString value = GetEffectiveValue(parameter);
        const wxString& label = parameter.m_strName;
        const wxString& type = parameter.m_strType;
        // Stays null for a type that no branch below knows; such a parameter gets no row.
        wxPGProperty* row = nullptr;
        if (type == wxS("image"))
        {
            row = new wxFileProperty(label, rowName, value);
            row->SetAttribute(wxPG_FILE_SHOW_FULL_PATH, true);
            row->SetAttribute(wxPG_FILE_WILDCARD,
                              _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|All Files (*.*)|*.*"));
        }
        else if (type == wxS("edit") || type == wxS("url"))
            row = new wxStringProperty(label, rowName, value);
        else if (type == wxS("color"))
            row = new wxColourPropertyVrn(label, rowName, ColourOf(value));
        else if (type == wxS("flashcolor"))
        {
            // wxColour does not read the "0x" form, so "0xFF8000" is turned into "#FF8000" for the
            // row. ApplyValue makes the opposite swap before it stores the value.
            wxString colour = value;
            colour.Replace(wxS("0x"), wxS("#"));
            row = new wxColourPropertyVrn(label, rowName, ColourOf(colour));
        }
        else if (type == wxS("font"))
            row = ChoiceRow(label, rowName, CBriselApp::GetFontFamilies(value), value);
        else if (type == wxS("enum"))
            row = ChoiceRow(label, rowName, EnumChoices(parameter.m_strEnum), value);
        if (row)
            AddRow(page, row);
    }
}

// Looks at the prefix before asking the base class, so that a parameter's row never reaches the
// common rows' code. For a prefixed row the result is true even when nothing is stored: it says
// that the row was dealt with here.
bool CWebJavaScript::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    const wxString name = property->GetName();
    if (!name.StartsWith(ScriptRows::OptionPrefix))
        return CBriselObject::ApplyValue(property);
    m_bAssetsModified = true;
    const std::shared_ptr<const CScriptLibrary> library = CScriptLibrary::Get();
    const SScriptEntry* entry = library->Find(m_strScriptName);
    if (!entry)
        return true;
    // Cuts off the prefix to get back the parameter's name: "Options.Speed" becomes "Speed".
    const wxString parameterName = name.Mid(wxStrlen(ScriptRows::OptionPrefix));
    for (const SScriptParameter& parameter : entry->m_arrParameters)
    {
        // Names are compared without regard to case, and the first parameter that matches takes
        // the value.
        if (!parameter.m_strName.IsSameAs(parameterName, false))
            continue;
        const wxString& type = parameter.m_strType;
        // The type decides how the value is read. A colour comes from the row's variant; a
        // picture's path does too, because the display text of a wxFileProperty depends on its
        // path attributes. The other rows give their text: for an enum or font row that is the
        // chosen label, not its position, and the label is what ChoiceRow looks for next time.
        wxString value;
        if (type == wxS("color") || type == wxS("flashcolor"))
        {
            wxColour colour;
            colour << property->GetValue();
            // Without a valid colour the parameter keeps the value it had.
            if (!colour.IsOk())
                return true;
            value = RGB2String(colour);
            if (type == wxS("flashcolor"))
                value.Replace(wxS("#"), wxS("0x"));
        }
        else if (type == wxS("image"))
            value = property->GetValue().IsNull() ? wxString() : property->GetValue().GetString();
        else
            value = property->GetValueAsString();
        // An image parameter takes pictures only.
        if (type == wxS("image") && !value.empty() && !IsPictureFile(value))
            return true;
        SetParameterValue(parameter.m_strName, value);
        return true;
    }
    return true;
}

bool CWebJavaScript::FinishInsertion(CKindInsertion& insertion)
{
    // The script is picked once the drag has ended; Cancel takes the new
    // object off the page.
    if (insertion.endDrag)
        insertion.endDrag();
    CInsertJavaScriptDlg picker(insertion.canvas ? wxGetTopLevelParent(insertion.canvas) : nullptr,
                                CInsertJavaScriptDlg::DialogId, _("Insert JavaScript"));
    // A load error is reported before the picker opens; the picker is still shown afterwards.
    if (!picker.GetLoadError().empty())
    {
        wxMessageDialog message(nullptr, picker.GetLoadError(), _("Insert JavaScript"), wxOK | wxICON_EXCLAMATION);
        ShowModalDialog(message);
    }
    picker.Centre(wxBOTH);
    // TakeChoice is asked only after OK, and its refusal ends the insertion just as Cancel does.
    // The picker's script name and div flag are read only when both have succeeded.
    if (ShowModalDialog(picker) != wxID_OK || !picker.TakeChoice())
        return false;
    // Has to come before the refresh below, since PopulatePropertyGrid finds the parameters by the
    // object's script name.
    Initialize(picker.m_strScriptName, picker.m_bUseDiv);
    // The inspector shows the script's parameters now.
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshPropertyGrid(insertion.view);
    return true;
}
