// CWebjQueryButton: the property inspector. The theme gives the button its
// colours, border and background, so no row edits them; the rows never
// depend on the type.
#include "objects/jqueryui/WebjQueryButton.h"

#include "app/BriselApp.h"
#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace FieldRows;

// Shows the button's events, font and field settings as rows and stores what the user changes. An
// edit passes three stages: the base class, the field rows shared through ApplyFieldRow, and the
// few names this class compares itself. The first stage that takes the row ends the search, and a
// name none of them knows gives false. Filling the page changes no member.
void CWebjQueryButton::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddEvents(page, *this, CWebButton::ButtonToolId);

    AddCategory(page, Font, _("The font used to display text in the object."));
    AddBool(page, Bold, m_bold, wxString());
    AddBool(page, Italic, m_italic, _("Specifies whether to use Italic style."));
    wxPGChoices families;
    int face = 0;
    for (const wxString& name : CBriselApp::GetFontFamilies(m_strFontFamily))
    {
        // Compared before the name is added, so GetCount() is the position it is about to take:
        // with two names in the list, a match gets 2. Without a match the row shows the first
        // name, while m_strFontFamily keeps its own.
        if (name == m_strFontFamily)
            face = static_cast<int>(families.GetCount());
        families.Add(name);
    }
    page->Append(new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, families,
                                    families.GetCount() > 0 ? face : 0));
    wxPGChoices sizes;
    int size = 0;
    for (int entry : FontSizes)
    {
        // The same counting as for the families: a size missing from FontSizes shows the first
        // entry.
        if (entry == m_nFontSize)
            size = static_cast<int>(sizes.GetCount());
        sizes.Add(wxString::Format(wxS("%d"), entry));
    }
    page->Append(new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size));
    AddBool(page, Underline, m_underline, _("Specifies whether to use Underline style."));

    AddCategory(page, Miscellaneous);
    AddAccessKey(page, m_accessKey);
    AddDisabled(page, m_disabled);
    AddName(page, m_fieldName);
    AddTabIndex(page, m_strTabIndex);
    AddTitle(page, m_title);
    // The position in this list is the number stored, from 0 for "Normal Button" to 5 for "Radio
    // Button". A label put in the middle would shift the meaning of saved numbers, and a new one
    // at the end needs a higher limit in ApplyValue.
    AddChoice(page, FieldRows::Type,
              {"Normal Button", "Submit Button", "Reset Button", "Link Button", "Checkbox", "Radio Button"}, true,
              m_stateOrType, _("Specifies the button type."));
    AddText(page, Value, m_value, _("Value of the object."));
}

bool CWebjQueryButton::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplyFieldRow(*this, property, false) != NotShared)
        return true;
    const wxString name = property->GetName();
    if (name == AccessKey)
        m_accessKey = TextValue(property);
    else if (name == Name)
        m_fieldName = TextValue(property);
    else if (name == Value)
        m_value = TextValue(property);
    else if (name == FieldRows::Type)
    {
        // The type chooses the split button's icon and the border the
        // theme gives: read again.
        m_stateOrType = std::clamp(IntValue(property), 0, 5);
        UpdateFromStyle();
    }
    else
        return false;
    return true;
}
