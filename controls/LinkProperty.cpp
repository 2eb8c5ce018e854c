#include "controls/LinkProperty.h"

#include "controls/LinkDialogAdapter.h"
#include "objects/BriselObject.h"

#include <wx/propgrid/propgrid.h>

wxLinkProperty::wxLinkProperty(const wxString& label, const wxString& name, const wxString& value)
    : wxStringProperty(label, name, value)
{
}

wxLinkProperty::~wxLinkProperty() = default;

const wxPGEditor* wxLinkProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxLinkProperty::ValueToString(wxVariant& value, int argFlags) const
{
    wxString text = value.GetType() == wxPG_VARIANT_TYPE_STRING ? value.GetString() : value.MakeString();
    // The text in the editor and the stored form stay the internal link, so
    // that editing the row never turns it into a file name.
    if (argFlags & (wxPG_EDITABLE_VALUE | wxPG_FULL_VALUE))
        return text;
    if (text.Contains("smartlink://page"))
    {
        // The link seen from the row's page, resolved as any object of that
        // page resolves it.
        CBriselObject page;
        page.m_pDoc = m_pDoc;
        page.m_pPageItem = m_pPageItem;
        text = page.GetURLFromSmartLink(text);
    }
    return text;
}

wxPGEditorDialogAdapter* wxLinkProperty::GetEditorDialog() const
{
    const wxString link = m_value.GetType() == wxPG_VARIANT_TYPE_STRING ? m_value.GetString() : wxString();
    return new wxLinkDialogAdapter(link, m_bReduced);
}
