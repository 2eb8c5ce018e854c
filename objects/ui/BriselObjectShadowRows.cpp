// The shadow rows of every object in the property inspector, and how an edit
// of one of them reaches the object's shadow settings.
#include "objects/BriselObject.h"

#include "controls/ColourPropertyVrn.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Internal names of the "Shadow" rows: fixed, so that they neither depend on
// the interface language nor clash with rows of the same label elsewhere in
// the inspector.
const char kShadowCategory[] = "Shadow";
const char kShadowColorRow[] = "ShadowColor";
const char kShadowBlurRow[] = "ShadowBlur";
const char kShadowOffsetXRow[] = "ShadowOffsetX";
const char kShadowOffsetYRow[] = "ShadowOffsetY";
} // namespace

void CBriselObject::ProperyInsertShadow(wxPropertyGridPage* page)
{
    if (!page)
        return;
    wxPropertyGridInterface::RegisterAdditionalEditors();
    page->Append(new wxPropertyCategory(_("Shadow"), kShadowCategory));

    wxPGProperty* colour =
        page->Append(new wxColourPropertyVrn(_("Color"), kShadowColorRow, m_colShadow.IsOk() ? m_colShadow : *wxBLACK));
    page->SetPropertyHelpString(colour, _("Specifies the color of the shadow."));

    struct SRow
    {
        const char* name;
        wxString label;
        int value;
        int minimum;
        int maximum;
        wxString help;
    };
    const SRow rows[] = {
        {kShadowBlurRow, _("Blur"), m_nShadowBlur, 0, 99, _("Softens the shadow's edge.")},
        {kShadowOffsetXRow, _("Offset X"), m_nShadowOffsetX, -99, 99, _("Horizontal shadow offset.")},
        {kShadowOffsetYRow, _("Offset Y"), m_nShadowOffsetY, -99, 99, _("Vertical shadow offset.")},
    };
    for (const SRow& row : rows)
    {
        wxPGProperty* property = page->Append(new wxIntProperty(row.label, row.name, row.value));
        property->SetEditor(wxPGEditor_SpinCtrl);
        property->SetAttribute(wxPG_ATTR_MIN, row.minimum);
        property->SetAttribute(wxPG_ATTR_MAX, row.maximum);
        page->SetPropertyHelpString(property, row.help);
    }
}

bool CBriselObject::PropertyApplyShadow(wxPGProperty* property)
{
    if (!property)
        return false;
    wxPGProperty* category = property->GetParent();
    if (!category || category->GetName() != kShadowCategory)
        return false;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    if (name == kShadowColorRow)
    {
        // A shadow always has a colour: clearing the row keeps the one it
        // had, and the row shows it again.
        const wxColour colour = wxColourPropertyEx::GetColourValue(value);
        if (colour.IsOk())
            m_colShadow = colour;
        else
            property->SetValue(WXVARIANT(m_colShadow.IsOk() ? m_colShadow : *wxBLACK));
        DestroyBoxShadow();
        return true;
    }
    if (name == kShadowBlurRow)
    {
        m_nShadowBlur = std::clamp(static_cast<int>(value.GetLong()), 0, 99);
        DestroyBoxShadow();
        return true;
    }
    if (name == kShadowOffsetXRow)
    {
        m_nShadowOffsetX = std::clamp(static_cast<int>(value.GetLong()), -99, 99);
        return true;
    }
    if (name == kShadowOffsetYRow)
    {
        m_nShadowOffsetY = std::clamp(static_cast<int>(value.GetLong()), -99, 99);
        return true;
    }
    return false;
}
