#include "controls/SizeProperty.h"

#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxSizeProperty, wxPGProperty);

wxSizeProperty::wxSizeProperty(const wxString& label, const wxString& name, const wxSize& value)
    : wxPGProperty(label, name)
{
    SetValueI(value);
    AddPrivateChild(new wxIntProperty(_("Width"), wxPG_LABEL, value.x));
    AddPrivateChild(new wxIntProperty(_("Height"), wxPG_LABEL, value.y));
}

wxSizeProperty::~wxSizeProperty() = default;

const wxPGEditor* wxSizeProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrl;
}

void wxSizeProperty::SetValueI(const wxSize& size)
{
    m_value = WXVARIANT(size);
}

wxSize wxSizeProperty::GetSize() const
{
    if (m_value.GetType() != wxSize_VariantType)
        return wxSize(0, 0);
    return wxSizeRefFromVariant(m_value);
}

void wxSizeProperty::RefreshChildren()
{
    if (GetChildCount() < 2)
        return;
    const wxSize size = GetSize();
    Item(0)->SetValue(static_cast<long>(size.x));
    Item(1)->SetValue(static_cast<long>(size.y));
}

wxVariant wxSizeProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    wxSize size(0, 0);
    if (thisValue.GetType() == wxSize_VariantType)
        size = wxSizeRefFromVariant(thisValue);
    if (childIndex == 0)
        size.x = static_cast<int>(childValue.GetLong());
    else if (childIndex == 1)
        size.y = static_cast<int>(childValue.GetLong());
    return WXVARIANT(size);
}
