// CWebjQueryAutoComplete: the property inspector. The source rows come
// first; "URL" and "Items" show by the data source.
#include "objects/jqueryui/WebjQueryAutoComplete.h"

#include "objects/form/ui/FieldRows.h"
#include "objects/jqueryui/ui/JQueryFieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace FieldRows;
using namespace JQueryFieldRows;

// Fills the inspector page from the object's members and writes an edited row back into its
// member. Both halves meet in the row's name: what PopulatePropertyGrid adds under a name,
// ApplyValue looks for under the same one. An edit goes to the base class first, then to the
// shared rows, then to the names of this class. The data source decides which of the two source
// rows can be seen, so ShowSourceRows runs once after filling and again after a change of source.
void CWebjQueryAutoComplete::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, AutoCompleteCategory);
    AddChoice(page, DataSource, {"Local", "Remote"}, true, m_dataSource,
              _("Specifies the source for the auto complete items."));
    // The upper limit stands again in the clamp of ApplyValue, where 12000 is stored as 9999; the
    // two have to change together.
    AddSpin(page, Delay, m_delay, 9999,
            _("The delay in milliseconds the Autocomplete waits after a keystroke to activate itself."));
    // The label is translated, the name is not, so ApplyValue finds the row in any language. The
    // page owns the property once it is appended.
    wxPGProperty* items = new wxArrayStringProperty(wxGetTranslation(Items), Items, m_items);
    page->Append(items);
    page->SetPropertyHelpString(items, _("Specifies the data used for the suggestion menu (in local data mode)."));
    AddSpin(page, MinLength, m_minLength, 99,
            _("The minimum number of characters a user has to type before the Autocomplete activates. "));
    AddText(page, Url, m_sourceURL,
            _("When a remote data source is used, the Autocomplete object expects that the page returns JSON data."));

    AddLookRows(page, *this);

    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    AddDisabled(page, m_disabled);
    AddName(page, m_name);
    AddBool(page, ReadOnly, m_readOnly, _("Specifies whether the object is read-only."));
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);

    AddEndRows(page, *this);
    // Comes last because the rows are looked up by name, and one not yet on the page would be
    // skipped and stay visible.
    ShowSourceRows(page->GetGrid());
}

void CWebjQueryAutoComplete::ShowSourceRows(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    // Each row is tested on its own: a source that is neither Local nor Remote hides both. Hiding
    // leaves m_sourceURL and m_items as they are.
    if (wxPGProperty* url = grid->GetPropertyByName(Url))
        url->Hide(m_dataSource != Remote);
    if (wxPGProperty* items = grid->GetPropertyByName(Items))
        items->Hide(m_dataSource != Local);
}

bool CWebjQueryAutoComplete::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplySharedRow(*this, property))
        return PropertyApplyShadow(property);
    const wxString name = property->GetName();
    if (name == DataSource)
    {
        m_dataSource = IntValue(property);
        ShowSourceRows(property->GetGrid());
        Refresh(property);
    }
    else if (name == Delay)
        m_delay = std::clamp(IntValue(property), 0, 9999);
    else if (name == Items)
        m_items = property->GetValue().GetArrayString();
    else if (name == MinLength)
        m_minLength = std::clamp(IntValue(property), 0, 99);
    else if (name == Url)
    {
        // An address that jQuery would ask for as script is refused: the
        // row goes back to the address kept.
        const wxString url = TextValue(property);
        if (IsSafeSourceURL(url))
            m_sourceURL = url;
        else
            property->SetValue(m_sourceURL);
    }
    else if (name == ReadOnly)
        m_readOnly = BoolValue(property);
    return PropertyApplyShadow(property);
}
