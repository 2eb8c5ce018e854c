/*
 * Builds and stores the inspector rows common to the jQuery UI edit boxes, handing most of the
 * work to FieldRows. The look rows go in before the kind's own rows and the end rows after them.
 * An edited row comes back through ApplySharedRow, which finds it by its name.
 */
#include "objects/jqueryui/ui/JQueryFieldRows.h"

#include "objects/form/WebEditbox.h"
#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

namespace JQueryFieldRows
{
void AddLookRows(wxPropertyGridPage* page, CWebEditbox& field)
{
    FieldRows::AddBackground(page, field, true);
    FieldRows::AddBorder(page, field, true);
    FieldRows::AddFont(page, field, field.m_bold, field.m_italic, field.m_underline, true);
}

void AddEndRows(wxPropertyGridPage* page, CWebEditbox& field)
{
    field.ProperyInsertShadow(page);
    FieldRows::AddStyle(page, field, false);
    field.PropertyGridCleanup(page->GetGrid());
}

bool ApplySharedRow(CWebEditbox& field, wxPGProperty* row)
{
    // An answer other than NotShared means FieldRows knew the row, so the two names below are
    // tried just for what it left over.
    if (FieldRows::ApplyFieldRow(field, row, false) != FieldRows::NotShared)
        return true;
    const wxString name = row->GetName();
    if (name == FieldRows::AccessKey)
        field.m_accessKey = FieldRows::TextValue(row);
    else if (name == FieldRows::Name)
        field.m_name = FieldRows::TextValue(row);
    else
        return false;
    return true;
}

wxPGProperty* AddEditableChoice(wxPropertyGridPage* page, const char* name, std::initializer_list<const char*> items,
                                const wxString& value, const wxString& help)
{
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(wxString(item));
    // The label is translated but the name is not: edited rows are recognised by name, which must
    // not vary with the language.
    wxPGProperty* row = new wxEditEnumProperty(wxGetTranslation(name), name, choices, value);
    page->Append(row);
    if (!help.empty())
        page->SetPropertyHelpString(row, help);
    return row;
}
} // namespace JQueryFieldRows
