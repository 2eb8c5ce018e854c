// CWebAddon: the inspector rows, built from the extension's definition:
// the common ones, the extension's developer, name and web site, and one
// row per property of each category. Every extension row has a grid name
// of its own ("addon." and the property's number), so that rows of equal
// labels, or a label equal to a common row's, edit their own property.
#include "objects/addon/WebAddon.h"

#include "core/XmlElement.h"
#include "objects/addon/ui/AddonCollectionProperties.h"
#include "objects/addon/ui/AddonRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

namespace
{
// Marks the rows that belong to the extension; ApplyValue hands every other name to the base
// class. It must agree with the literal text in RowName.
const wxString kPrefix = "addon.";

// The number is the index in m_Properties: "addon.3" is the fourth property. ApplyValue turns the
// name back into that index, so m_Properties must not change order while the rows are in use.
wxString RowName(size_t index)
{
    return wxString::Format("addon.%zu", index);
}
} // namespace

void CWebAddon::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    CXmlElement* root = &m_Definition.m_Root;
    page->Append(new wxPropertyCategory(_("Information"), "addon.information"));
    // Adds a disabled row that only informs. Names such as "addon.title" share the prefix but have
    // no number after it, so ApplyValue would store nothing for them.
    auto info = [page](const wxString& label, const wxString& name, const wxString& value, const wxString& help) {
        wxPGProperty* row = page->Append(new wxStringProperty(label, name, value));
        if (!help.empty())
            page->SetPropertyHelpString(row, help);
        row->Enable(false);
    };
    info(_("Developer"), "addon.developer", root->GetAttribute("developer"), _("Developer of the extension."));
    info(_("Name"), "addon.title", root->GetAttribute("title"), _("Name of the extension."));
    const wxString website = root->GetAttribute("website");
    if (!website.empty())
        info(_("Website"), "addon.website", website, wxString());
    int category = -1;
    for (size_t i = 0; i < m_Properties.size(); ++i)
    {
        const SProperty& property = m_Properties[i];
        // A category row is added when the index differs from that of the property before.
        // Properties of one category must therefore be adjacent, or the same "addon.category" name
        // would be appended twice.
        if (property.categoryIndex != category)
        {
            category = property.categoryIndex;
            page->Append(new wxPropertyCategory(property.category.empty() ? wxString(" ") : property.category,
                                                wxString::Format("addon.category.%d", category)));
        }
        const wxString current = GetValue(property);
        // A property without a name is labelled with its variable. Equal labels do no harm, as
        // rows are told apart by RowName.
        const wxString label = property.name.empty() ? property.variable : property.name;
        wxPGProperty* row = nullptr;
        if (property.type == TypeImageList || property.type == TypeDataSet || property.type == TypeMenu)
        {
            // The three collection rows differ only in a few fields, so the common ones are filled
            // once through the base pointer.
            wxAddonCollectionProperty* collection = nullptr;
            if (property.type == TypeImageList)
                collection = new wxImagesProperty(label, RowName(i));
            else if (property.type == TypeMenu)
            {
                wxMenuProperty* menu = new wxMenuProperty(label, RowName(i));
                menu->m_nMenuType = IntegerValue(property.element->GetAttribute("menutype"));
                collection = menu;
            }
            else
            {
                wxDataSetProperty* data = new wxDataSetProperty(label, RowName(i));
                // The row points into this add-on's own definition and must not outlive it.
                data->m_pDefinition = &m_Definition;
                data->m_pElement = property.element;
                collection = data;
            }
            collection->m_pDoc = m_pDoc;
            collection->m_pPageItem = m_pPageItem;
            // The text goes into m_strText and not into the grid value, which the collection rows
            // use only to signal a change.
            collection->m_strText = current;
            row = collection;
        }
        else
            row = AddonRows::MakeRow(property.type, label, RowName(i), current, property.element, m_pDoc,
                                     m_pPageItem, false, false);
        // A type without a row is skipped, but its index stays used, so the names of later rows
        // still lead to their own properties.
        if (!row)
            continue;
        page->Append(row);
        if (!property.description.empty())
            page->SetPropertyHelpString(row, property.description);
        if (property.type == TypeImageList || property.type == TypeDataSet || property.type == TypeMenu)
        {
            page->SetPropertyAttribute(row, "Hint", property.description);
        }
        if (property.type == TypeInteger)
        {
            page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
            const int low = IntegerValue(property.element->GetAttribute("min"));
            const int high = IntegerValue(property.element->GetAttribute("max"));
            // Limits of 1 and 10 are applied; equal limits, such as two zeros, leave the number
            // unbounded instead of fixing it at one value.
            if (low != high)
            {
                page->SetPropertyAttribute(row, wxPG_ATTR_MIN, low);
                page->SetPropertyAttribute(row, wxPG_ATTR_MAX, high);
            }
        }
    }
}

// Stores a changed extension row under its variable. For such rows the result is false whether or
// not something was stored; only the base class can return something else.
bool CWebAddon::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    const wxString name = property->GetName();
    if (!name.StartsWith(kPrefix))
        return CBriselObject::ApplyValue(property);
    unsigned long index = 0;
    // "addon.3" leaves "3" and selects m_Properties[3]. Names with a word after the prefix fail
    // the conversion, and the range test stops a number that has no property.
    if (!name.Mid(kPrefix.length()).ToULong(&index) || index >= m_Properties.size())
        return false;
    const SProperty& definition = m_Properties[index];
    // Reached for each row that is stored, even if the new text equals the old one.
    SetModifiedAssets(true);
    wxString text;
    // A collection is recognised by the class of its row. StoredText has no case for these types
    // and would give empty text, which would wipe the collection.
    if (auto* collection = dynamic_cast<wxAddonCollectionProperty*>(property))
        text = collection->m_strText;
    else
        text = AddonRows::StoredText(definition.type, property, definition.element, false);
    StoreVariable(definition.variable, text);
    return false;
}
