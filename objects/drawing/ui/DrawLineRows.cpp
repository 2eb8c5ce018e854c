// The drawn line's rows in the property inspector and how a changed row
// reaches the line.
#include "objects/drawing/DrawLine.h"

#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Anything but a long variant reads as 0. The callers then clamp that into their own range, so it
// becomes the first entry for a choice row and 1 for a size row.
long ReadInt(const wxVariant& value)
{
    return value.GetType() == wxPG_VARIANT_TYPE_LONG ? value.GetLong() : 0;
}
} // namespace

// ---- Inspector rows -------------------------------------------------------------------------------

void CDrawLine::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // wxPGEditor_SpinCtrl is null until this call has been made, and the spin helper below sets it
    // as the editor of the size rows.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto choice = [&](const wxString& label, const char* name, std::initializer_list<const char*> items, int value,
                      const wxString& text) {
        wxPGChoices list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        // An index outside the list selects the first entry, so a stored 7 with the seven arrow
        // heads shows None. The field itself keeps its value until the row is changed.
        const int selected = value >= 0 && value < static_cast<int>(list.GetCount()) ? value : 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    auto spin = [&](const wxString& label, const char* name, int value, const wxString& text) {
        wxPGProperty* row = page->Append(new wxIntProperty(label, name, value));
        row->SetEditor(wxPGEditor_SpinCtrl);
        // ApplyValue clamps sizes to the same 1 to 25, so both places must change together.
        row->SetAttribute(wxPG_ATTR_MIN, 1);
        row->SetAttribute(wxPG_ATTR_MAX, 25);
        return help(row, text);
    };
    // m_nArrowStart and m_nArrowEnd store the position in this list. Reordering it changes what
    // stored values mean, and a longer list also needs a higher upper bound than 6 in ApplyValue.
    const std::initializer_list<const char*> heads = {"None",    "Arrow",         "Circle",    "Square",
                                                      "Diamond", "Stealth Arrow", "Thin Arrow"};

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "drawline.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "drawline.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    choice(_("Arrow Start"), "drawline.ArrowStart", heads, m_nArrowStart,
           _("Specifies the arrow type for the start of the line."));
    spin(_("Arrow Start Size"), "drawline.ArrowStartSize", m_nArrowStartSize, _("Size of start arrow."));
    choice(_("Arrow End"), "drawline.ArrowEnd", heads, m_nArrowEnd, _("Specifies the arrow type for the end of the line."));
    spin(_("Arrow End Size"), "drawline.ArrowEndSize", m_nArrowEndSize, _("Size of end arrow."));
    help(page->Append(new wxColourPropertyVrn(_("Color"), "drawline.Color", m_colFill.IsOk() ? m_colFill : *wxBLACK)),
         _("Specifies the color of the line."));
    spin(_("Line Size"), "drawline.LineSize", m_nLineSize, _("Size of the line."));
    choice(_("Style"), "drawline.Style", {"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"}, m_nLineStyle,
           _("Specifies the line style."));

    page->Append(new wxPropertyCategory(_("Events "), "drawline.EventsCategory"));
    // The grid owns the row once it is appended, so nothing here deletes it.
    wxEventsProperty* events = new wxEventsProperty(_("Events"), "drawline.Events");
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = CDrawLine::ToolId;
    help(page->Append(events), _("Trigger actions based on object events."));
    events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
}

// Finds the field for a changed row by the row's name. The base class is asked first, and its true
// ends the call; rows with another prefix are left alone. The result is true on every path, so it
// does not tell whether a field changed.
bool CDrawLine::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (!name.StartsWith("drawline."))
        return true;
    // Nine is the length of "drawline.", so "drawline.LineSize" leaves "LineSize".
    const wxString key = name.Mid(9);
    const wxVariant value = property->GetValue();
    if (key == "AlternateText")
    {
        // The picture stays as it was.
        m_strAlternateText = property->GetValueAsString();
        return true;
    }
    // Set before the key is matched, so a row that gets this far marks the assets as modified even
    // when its value is the same as before.
    m_bAssetsModified = true;
    const long number = ReadInt(value);
    // Clamped as a long and narrowed afterwards, so a huge number cannot wrap: 40 gives 25 and 0
    // gives 1.
    auto size = [number](int& field) { field = static_cast<int>(std::clamp<long>(number, 1, 25)); };
    if (key == "Color")
    {
        wxColour colour;
        // The colour stays invalid unless the row carries a wxColour, and an invalid one leaves
        // m_colFill as it was.
        if (value.GetType() == "wxColour")
            colour << value;
        if (colour.IsOk())
            m_colFill = colour;
    }
    else if (key == "ArrowStart") m_nArrowStart = static_cast<int>(std::clamp<long>(number, 0, 6));
    else if (key == "ArrowStartSize") size(m_nArrowStartSize);
    else if (key == "ArrowEnd") m_nArrowEnd = static_cast<int>(std::clamp<long>(number, 0, 6));
    else if (key == "ArrowEndSize") size(m_nArrowEndSize);
    else if (key == "LineSize") size(m_nLineSize);
    else if (key == "Style") m_nLineStyle = static_cast<int>(std::clamp<long>(number, 0, 4));
    return true;
}
