// The line's rows in the property inspector and their changes.
#include "objects/shape/WebLine.h"

#include "controls/ColourPropertyVrn.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

void CWebLine::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    page->Append(new wxPropertyCategory(_("Miscellaneous"), "line.Miscellaneous"));
    wxPGProperty* colour = page->Append(
        new wxColourPropertyVrn(_("Color"), "line.Color", m_colFill.IsOk() ? m_colFill : *wxBLACK));
    page->SetPropertyHelpString(colour, _("Specifies the color of the line."));
    wxPGProperty* theme = page->Append(new wxBoolProperty(_("Use jQuery UI Theme"), "line.UseTheme", m_bUseTheme));
    page->SetPropertyHelpString(theme, _("Specifies whether to use the jQuery UI theme (as specified in Page Properties)."));
    ProperyInsertShadow(page);
}

bool CWebLine::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (name == "line.Color")
    {
        wxColour colour;
        colour << property->GetValue();
        if (colour.IsOk())
            m_colFill = colour;
    }
    else if (name == "line.UseTheme")
    {
        const bool was = m_bUseTheme;
        m_bUseTheme = property->GetValue().GetBool();
        if (!was && m_bUseTheme)
            UpdateFromStyle();
        if (wxPropertyGridPage* page = wxDynamicCast(property->GetParentState(), wxPropertyGridPage))
        {
            if (wxPGProperty* row = page->GetProperty("line.Color"))
            {
                wxVariant value;
                value << m_colFill;
                row->SetValue(value);
            }
        }
    }
    return PropertyApplyShadow(property);
}
