/*
 * Builds property rows for widget inspectors and writes edited font rows back into their object.
 * The row builders meet in AddRow, which hands the new row to the page; the page owns it from then
 * on, and the returned pointer is only for setting it up further. AddFontRows and ApplyFontRow are
 * two halves of one exchange, tied together by the row names alone. The page keeps no link to the
 * object, so an edit reaches it only when the caller passes the row to ApplyFontRow.
 */
#include "objects/jqueryui/ui/WidgetRows.h"
#include "objects/jqueryui/WidgetTheme.h"

#include "app/BriselApp.h"
#include "objects/BriselObject.h"
#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace WidgetRows
{
namespace
{
wxPGProperty* AddRow(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help)
{
    page->Append(row);
    if (!help.empty())
        page->SetPropertyHelpString(row, help);
    return row;
}

// A text row whose value must be a number a widget's script can hold.
class CNumberTextProperty : public wxStringProperty
{
public:
    CNumberTextProperty(const wxString& label, const wxString& name, const wxString& value)
        : wxStringProperty(label, name, value)
    {
    }
    // The grid calls this before it accepts an edit, so a refused text never becomes the row's
    // value.
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override
    {
        if (jqueryui::IsNumberText(value.GetString()))
            return true;
        info.SetFailureMessage(
            wxString::Format(_("\"%s\" is not a number. Type a number such as 10, -5 or 0.5."), value.GetString()));
        return false;
    }
};
} // namespace

// Rows appended after this one fall into the new category until another is added, so the order of
// calls alone decides the grouping.
void AddCategory(wxPropertyGridPage* page, const char* name, const char* label, const wxString& help)
{
    AddRow(page, new wxPropertyCategory(wxGetTranslation(label), name), help);
}

// The limits bind the editor, not the value passed in; a caller with a number that may lie outside
// them clamps it first.
wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, int value, int min, int max, const wxString& help)
{
    wxPGProperty* row = AddRow(page, new wxIntProperty(wxGetTranslation(name), name, value), help);
    page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(row, wxPG_ATTR_MIN, min);
    page->SetPropertyAttribute(row, wxPG_ATTR_MAX, max);
    return row;
}

wxPGProperty* AddNumberText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help)
{
    return AddRow(page, new CNumberTextProperty(wxGetTranslation(name), name, value), help);
}

void AddFontRows(wxPropertyGridPage* page, CBriselObject& object, bool bold, bool italic, bool underline,
                 bool withUnderline)
{
    FieldRows::AddBool(page, FieldRows::Bold, bold, wxString());
    FieldRows::AddBool(page, FieldRows::Italic, italic, _("Specifies whether to use Italic style."));
    wxPGChoices faces;
    int face = 0;
    // The count is read before the name is added, so it equals the position the name is about to
    // get: a match on the third name gives 2. Without a match the first entry is shown, and the
    // object keeps its own family.
    for (const wxString& name : CBriselApp::GetFontFamilies(object.m_strFontFamily))
    {
        if (name == object.m_strFontFamily)
            face = static_cast<int>(faces.GetCount());
        faces.Add(name);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(FieldRows::FontFamily), FieldRows::FontFamily, faces, face),
           wxString());
    wxPGChoices sizes;
    int size = 0;
    // A size missing from the list also shows the first entry, and m_nFontSize stays as it is
    // until the row is applied.
    for (int entry : FieldRows::FontSizes)
    {
        if (entry == object.m_nFontSize)
            size = static_cast<int>(sizes.GetCount());
        sizes.Add(wxString::Format(wxS("%d"), entry));
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(FieldRows::FontSize), FieldRows::FontSize, sizes, size),
           wxString());
    if (withUnderline)
        FieldRows::AddBool(page, FieldRows::Underline, underline, _("Specifies whether to use Underline style."));
}

// Only the name counts, so an "Underline" row that the caller added itself is stored here too.
bool ApplyFontRow(CBriselObject& object, wxPGProperty* row, bool& bold, bool& italic, bool& underline)
{
    const wxString name = row->GetName();
    if (name == FieldRows::Bold)
        bold = FieldRows::BoolValue(row);
    else if (name == FieldRows::Italic)
        italic = FieldRows::BoolValue(row);
    else if (name == FieldRows::Underline)
        underline = FieldRows::BoolValue(row);
    else if (name == FieldRows::FontFamily)
        object.m_strFontFamily = row->GetValueAsString();
    else if (name == FieldRows::FontSize)
    {
        // Text that is no number, or is zero or less, leaves the size alone, yet the row still
        // counts as handled. The cap comes before the cast: 5000 is stored as 1000.
        long size = 0;
        if (row->GetValueAsString().ToLong(&size) && size > 0)
            object.m_nFontSize = static_cast<int>(std::min<long>(size, 1000));
    }
    else
        return false;
    return true;
}
} // namespace WidgetRows
