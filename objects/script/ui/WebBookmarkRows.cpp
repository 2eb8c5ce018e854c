// CWebBookmark: the inspector rows: the common ones and the anchor's name.
#include "objects/script/WebBookmark.h"

#include "model/PageHelpers.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/script/ui/ScriptRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

void CWebBookmark::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    LayerRowHelpers::AddCategory(page, ScriptRows::Miscellaneous);
    LayerRowHelpers::AddRow(page,
                            new wxStringProperty(wxGetTranslation(ScriptRows::AnchorName), ScriptRows::AnchorName,
                                                 m_strName),
                            _("Specifies the name of the anchor."));
}

bool CWebBookmark::CheckValue(const wxString& row, const wxVariant& value, wxString& error)
{
    if (row != ScriptRows::AnchorName)
        return CBriselObject::CheckValue(row, value, error);
    // A browser goes to the element of a link's ID before any named target:
    // a name that another object of the page has as its ID leads there.
    const wxString name = value.IsNull() ? wxString() : value.GetString();
    if (IsReachableBookmark(m_pPageItem, this, name))
        return true;
    error = wxString::Format(_("An object on this page already has the ID \"%s\": "
                               "a link to the anchor would lead to that object."),
                             name);
    return false;
}

bool CWebBookmark::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (property->GetName() != ScriptRows::AnchorName)
        return false;
    // Any text, as typed: the published name attribute escapes it.
    m_strName = property->GetValueAsString();
    return true;
}
