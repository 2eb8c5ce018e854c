// The marquee's rows in the property inspector: the text's Background and
// Border rows and the six scrolling rows.
#include "objects/text/ui/TextRows.h"
#include "objects/text/WebMarquee.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

namespace
{
// No trailing dot here: ApplyValue tests for the literal "marquee." and cuts 8 characters, so a
// changed prefix must be changed there and in the row names below too.
const char kPrefix[] = "marquee";
} // namespace

void CWebMarquee::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    // The base class adds its rows first, so the common rows stand above the marquee's own.
    CBriselObject::PopulatePropertyGrid(page);
    TextRows::AppendBackgroundRows(page, *this, kPrefix);
    TextRows::AppendBorderRows(page, *this, kPrefix);

    auto help = [page](wxPGProperty* row, const wxString& text) {
        page->SetPropertyHelpString(row, text);
        return row;
    };
    // An entry's position in items is the number the object stores: for Direction, 0 is Left and 3
    // is Down. Reordering a list would change what existing numbers mean.
    auto choice = [&](const wxString& label, const char* name, std::initializer_list<const char*> items, int value,
                      const wxString& text) {
        wxPGChoices choices;
        for (const char* item : items)
            choices.Add(wxGetTranslation(item));
        // A number outside the list selects the first entry, since an index past the end has no
        // entry to show: 5 among three entries gives 0. Only the display falls back; the member
        // keeps its number.
        const int selected = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
        help(page->Append(new wxEnumProperty(label, name, choices, selected)), text);
    };
    // The limits 0 to 999 are attributes of the row; the value passed in is shown as the object
    // holds it.
    auto spin = [&](const wxString& label, const char* name, int value, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxIntProperty(label, name, value)), text);
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, 0);
        row->SetAttribute(wxPG_ATTR_MAX, 999);
    };

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "marquee.Miscellaneous"));
    choice(_("Behaviour"), "marquee.Behaviour", {"Scroll", "Slide", "Alternate"}, m_Behaviour,
           _("Specifies the behaviour of the text."));
    choice(_("Direction"), "marquee.Direction", {"Left", "Right", "Up", "Down"}, m_Direction,
           _("Specifies the direction of scrolling."));
    spin(_("Loop"), "marquee.Loop", m_Loop, _("Number of times to repeat scrolling (0=Continuously)."));
    help(page->Append(new wxBoolProperty(_("Pause on Hover"), "marquee.PauseOnHover", m_PauseOnHover)),
         _("Specifies whether to pause scrolling on mouseover."));
    spin(_("Scroll Amount"), "marquee.ScrollAmount", m_ScrollAmount,
         _("Specifies the amount of movement (in pixels) between the successive displays."));
    spin(_("Scroll Delay"), "marquee.ScrollDelay", m_ScrollDelay,
         _("Specifies the delay (in milliseconds) between the successive displays that give the impression of "
           "animation."));

    // Runs last, because rows that are not yet on the page would be skipped and stay visible.
    TextRows::ShowBackgroundRows(page, *this, kPrefix);
}

void CWebMarquee::PropertyGridCleanup(wxPropertyGrid* grid)
{
    TextRows::ShowBackgroundRows(grid, *this, kPrefix);
}

bool CWebMarquee::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // The common rows are offered to the base class first; a row it takes never reaches the key
    // tests below.
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (!name.StartsWith("marquee."))
        return false;
    // 8 is the length of "marquee.", so "marquee.Loop" becomes "Loop".
    const wxString key = name.Mid(8);
    // The border does not resize a marquee: its box is the element's box.
    if (TextRows::ApplyBackgroundOrBorderRow(*this, key, property, m_BackgroundImage, false, kPrefix))
        return true;
    // Each remaining row is a choice, an integer or a true/false value, so one number serves them
    // all; for a choice it is the entry's position.
    const int number = static_cast<int>(TextRows::NumberOf(property));
    if (key == "Behaviour")
        m_Behaviour = number;
    else if (key == "Direction")
        m_Direction = number;
    else if (key == "Loop")
        m_Loop = number;
    else if (key == "PauseOnHover")
        m_PauseOnHover = number != 0;
    else if (key == "ScrollAmount")
        m_ScrollAmount = number;
    else if (key == "ScrollDelay")
        m_ScrollDelay = number;
    else
        return false;
    return true;
}
