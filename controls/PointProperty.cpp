#include "controls/PointProperty.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPointProperty, wxPGProperty);

wxPointProperty::wxPointProperty(const wxString& label, const wxString& name, const wxPoint& value)
    : wxPGProperty(label, name)
{
    SetValueI(value);
    AddPrivateChild(new wxIntProperty(_("X"), wxPG_LABEL, value.x));
    AddPrivateChild(new wxIntProperty(_("Y"), wxPG_LABEL, value.y));
}

wxPointProperty::~wxPointProperty() = default;

const wxPGEditor* wxPointProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrl;
}

void wxPointProperty::SetValueI(const wxPoint& point)
{
    m_value = WXVARIANT(point);
}

wxPoint wxPointProperty::GetPoint() const
{
    if (m_value.GetType() != wxPoint_VariantType)
        return wxPoint(0, 0);
    return wxPointRefFromVariant(m_value);
}

void wxPointProperty::RefreshChildren()
{
    if (GetChildCount() < 2)
        return;
    const wxPoint point = GetPoint();
    Item(0)->SetValue(static_cast<long>(point.x));
    Item(1)->SetValue(static_cast<long>(point.y));
}

wxVariant wxPointProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    wxPoint point(0, 0);
    if (thisValue.GetType() == wxPoint_VariantType)
        point = wxPointRefFromVariant(thisValue);
    if (childIndex == 0)
        point.x = static_cast<int>(childValue.GetLong());
    else if (childIndex == 1)
        point.y = static_cast<int>(childValue.GetLong());
    return WXVARIANT(point);
}
