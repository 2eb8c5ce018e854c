// CWebjQueryToolTip: the property inspector, the only editor of a tooltip.
#include "objects/jqueryui/WebjQueryToolTip.h"
#include "objects/jqueryui/ui/WidgetRows.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace WidgetRows;

// Rows are appended in the order they are to be shown, and each goes into the category added
// before it. The base class adds its own rows first. ApplyValue finds a row by its name, so a name
// used here has to match the one compared there.
void CWebjQueryToolTip::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // This category's name ends in a blank, which keeps it apart from the row named "Text" that is
    // appended further down; two rows of one name could not be told apart by a lookup.
    AddCategory(page, TextCategory, "Text");
    // The underline row comes last in this kind's category, after the text.
    AddFontRows(page, *this, m_bBold, m_bItalic, m_bUnderline, false);

    // With "<composed>" as its value, the parent row builds its text from its children. A child's
    // GetName gives the parent's name, a dot and its own name, and ApplyValue receives it in that
    // form.
    wxPGProperty* padding = new wxStringProperty(wxGetTranslation(FieldRows::Padding), FieldRows::Padding,
                                                 wxS("<composed>"));
    page->Append(padding);
    page->SetPropertyHelpString(padding, _("Specifies the padding of the tooltip."));
    const struct
    {
        const char* name;
        int value;
    } sides[] = {{"top", m_nPaddingTop}, {"right", m_nPaddingRight}, {"bottom", m_nPaddingBottom},
                 {"left", m_nPaddingLeft}};
    // The order is top, right, bottom, left, as in the CSS shorthand, and the composed text lists
    // the sides the same way.
    for (const auto& side : sides)
    {
        // Only the shown number is clamped. The member keeps what it holds until the row is
        // edited, so opening the inspector changes nothing in the object.
        wxPGProperty* child =
            page->AppendIn(padding, new wxIntProperty(wxGetTranslation(side.name), side.name,
                                                      std::clamp(side.value, PaddingRange.low, PaddingRange.high)));
        page->SetPropertyEditor(child, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(child, wxPG_ATTR_MIN, PaddingRange.low);
        page->SetPropertyAttribute(child, wxPG_ATTR_MAX, PaddingRange.high);
    }
    // The composed text is read-only; its parts stay editable.
    padding->ChangeFlag(wxPG_PROP_READONLY, true);

    // The row shows line breaks as "\n", the way its editor gives them back.
    wxString shown;
    wxPropertyGrid::CreateEscapeSequences(shown, m_strText);
    wxPGProperty* text = new wxLongStringProperty(wxGetTranslation(Text), Text, shown);
    page->Append(text);
    page->SetPropertyHelpString(text, _("Specifies the text to be displayed in the tooltip."));
    FieldRows::AddBool(page, FieldRows::Underline, m_bUnderline, _("Specifies whether to use Underline style."));

    FieldRows::AddCategory(page, FieldRows::Miscellaneous);
    FieldRows::AddText(page, ObjectID, m_strTargetID,
                       _("Specifies the ID of the associated object. The tool tip will be displayed when the user "
                         "hovers over the specified object."));
    FieldRows::AddChoice(page, "Animation", {"(None)", "Fade", "Slide"}, true, m_nAnimation,
                         _("Specifies the animation that is used to show/hide the tooltip: None, Fade or Slide."));
    FieldRows::AddBool(page, TrackMouse, m_bTrackMouse,
                       _("Specifies whether the tooltip should track (follow) the mouse."));

    AddCategory(page, PositionCategory, "Position");
    FieldRows::AddChoice(page, FieldRows::HorizontalAlignment, {"Left", "Center", "Right"}, true, m_nHorizontalAlign,
                         wxString());
    // A stored 250 shows as 99 here, while the member stays at 250 until ApplyValue stores an edit
    // with the same limits.
    AddSpin(page, HorizontalOffset, std::clamp(m_nHorizontalOffset, 0, 99), 0, 99,
            _("Specifies the horizontal offset."));
    FieldRows::AddChoice(page, FieldRows::VerticalAlignment, {"Top", "Middle", "Bottom"}, true, m_nVerticalAlign,
                         wxString());
    AddSpin(page, VerticalOffset, std::clamp(m_nVerticalOffset, 0, 99), 0, 99, _("Specifies the vertical offset."));
}

// Stores one edited row. The result is true only when the base class returned true; the rows
// handled here, and rows with an unknown name, end in false.
bool CWebjQueryToolTip::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The base class is asked first, so a row it answers with true never reaches the comparisons
    // below.
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    // True from ApplyFontRow means that the row was a font row and is dealt with. It is not this
    // method's own result, hence the false.
    if (ApplyFontRow(*this, property, m_bBold, m_bItalic, m_bUnderline))
        return false;
    // Each side is clamped again on the way in, so the member ends up within PaddingRange whatever
    // number the row delivers.
    if (name == FieldRows::PaddingLeft)
        m_nPaddingLeft = std::clamp(FieldRows::IntValue(property), PaddingRange.low, PaddingRange.high);
    else if (name == FieldRows::PaddingTop)
        m_nPaddingTop = std::clamp(FieldRows::IntValue(property), PaddingRange.low, PaddingRange.high);
    else if (name == FieldRows::PaddingRight)
        m_nPaddingRight = std::clamp(FieldRows::IntValue(property), PaddingRange.low, PaddingRange.high);
    else if (name == FieldRows::PaddingBottom)
        m_nPaddingBottom = std::clamp(FieldRows::IntValue(property), PaddingRange.low, PaddingRange.high);
    else if (name == TrackMouse)
        m_bTrackMouse = FieldRows::BoolValue(property);
    else if (name == "Animation")
        m_nAnimation = FieldRows::IntValue(property);
    else if (name == ObjectID)
        m_strTargetID = FieldRows::TextValue(property);
    else if (name == FieldRows::HorizontalAlignment)
        m_nHorizontalAlign = FieldRows::IntValue(property);
    else if (name == FieldRows::VerticalAlignment)
        m_nVerticalAlign = FieldRows::IntValue(property);
    else if (name == HorizontalOffset)
        m_nHorizontalOffset = std::clamp(FieldRows::IntValue(property), 0, 99);
    else if (name == VerticalOffset)
        m_nVerticalOffset = std::clamp(FieldRows::IntValue(property), 0, 99);
    else if (name == Text)
    {
        // This reverses the escaping done when the row was filled: a backslash followed by "n" in
        // the row becomes a real line feed in m_strText.
        wxString text;
        wxPropertyGrid::ExpandEscapeSequences(text, FieldRows::TextValue(property));
        m_strText = text;
    }
    return false;
}
