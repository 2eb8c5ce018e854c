// CWebjQuerySlider: the property inspector. Its handlers are edited from
// the Events row, in the slider's own event dialog.
#include "objects/jqueryui/WebjQuerySlider.h"
#include "objects/jqueryui/ui/WidgetRows.h"

#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

using namespace WidgetRows;

// Presents the slider's behaviour, scale and sizes as rows and copies an edited row into the
// matching member. The base class sees each edit first; what it leaves is compared by name in one
// chain. Choice rows deliver the position of the chosen label, spin rows their number, so both
// kinds are read in the same way.
void CWebjQuerySlider::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    FieldRows::AddEvents(page, *this, ToolId);

    FieldRows::AddCategory(page, FieldRows::Miscellaneous);
    // The position is stored: "off" is 0 and "fast" is 4, so the order has to stay. The name is
    // written out here and again in ApplyValue, and the two spellings must agree.
    FieldRows::AddChoice(page, "Animation", {"off", "on", "slow", "normal", "fast"}, true, m_nAnimate,
                         _("Specifies whether to slide handle smoothly when user click outside handle on the bar."));
    // The maximum, the minimum and the initial value share this range. Negative numbers are
    // allowed, so a scale can run from -50 to 50.
    AddSpin(page, MaximumValue, m_nMax, -99999, 99999, _("Specifies the maximum value of the slider."));
    AddSpin(page, MinimumValue, m_nMin, -99999, 99999, _("Specifies the minimum value of the slider."));
    // Here too the position is the stored number: 0 for "false", 1 for "min", 2 for "max".
    FieldRows::AddChoice(page, Range, {"false", "min", "max"}, true, m_nRange,
                         _("Changes the appearance of the slider. A min range goes from the minimum value to the "
                           "handle. A max range goes from the handle to the maximum value."));
    FieldRows::AddChoice(page, Orientation, {"Horizontal", "Vertical"}, true, m_nOrientation,
                         _("Specifies whether the slider has the min at the left, the max at the right (= "
                           "horizontal) or the min at the bottom, the max at the top (= vertical)."));
    AddSpin(page, FieldRows::Value, m_nValue, -99999, 99999, _("Specifies the initial value of the slider."));

    AddCategory(page, SizeCategory, "Size");
    // The sizes start at 1, and ApplyValue holds the same floor with std::max: a 0 is stored as 1,
    // so the handle and the bar keep some extent.
    AddSpin(page, HandleHeight, m_nHandleHeight, 1, 999, _("Specifies the height the slider handle."));
    AddSpin(page, HandleWidth, m_nHandleWidth, 1, 999, _("Specifies the width of the slider handle."));
    AddSpin(page, SliderSize, m_nSliderSize, 1, 999,
            _("Specifies the height (if the orientation is horizontal) or width (if the orientation is vertical) of "
              "the slider background."));
}

bool CWebjQuerySlider::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    // Read before the name is known, which works because each row matched below holds a number or
    // a choice.
    const int value = FieldRows::IntValue(property);
    if (name == Orientation)
        m_nOrientation = value;
    else if (name == "Animation")
        m_nAnimate = value;
    else if (name == Range)
        m_nRange = value;
    else if (name == FieldRows::Value)
        m_nValue = value;
    else if (name == MinimumValue)
        m_nMin = value;
    else if (name == MaximumValue)
        m_nMax = value;
    else if (name == SliderSize)
        m_nSliderSize = std::max(1, value);
    else if (name == HandleWidth)
        m_nHandleWidth = std::max(1, value);
    else if (name == HandleHeight)
        m_nHandleHeight = std::max(1, value);
    return false;
}
