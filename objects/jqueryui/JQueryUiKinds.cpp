// The jQuery UI widgets. The tab container, the accordion, the dialog, the
// auto-complete field, the date picker, the button, the menu, the progress
// bar, the slider, the spinner and the tooltip are built; the others have
// no class yet.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/jqueryui/JQueryUiKinds.h"
#include "model/BriselPageItem.h"
#include "objects/menu/WebjQueryMenu.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// A new jQuery menu takes the page's font.
void SetUpJQueryMenu(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* item)
{
    if (CWebjQueryMenu* menu = wxDynamicCast(object, CWebjQueryMenu))
        menu->Initialize(item ? item->m_Page.m_strFontFamily : wxString(wxS("Arial")), item ? item->m_Page.m_nFontSize : 10);
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // A click on a header opens its panel.
    KindDrawsText({"CWebjQueryAccordion", 16076, EKindGroup::JQueryUi, 1, 1, wxTRANSLATE("jQuery Accordion"), nullptr,
     "toolbox_jquery_accordion_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Click}),
    KindDrawsText({"CWebjQueryAutoComplete", 16080, EKindGroup::JQueryUi, 2, 2, wxTRANSLATE("jQuery Auto Complete"), nullptr,
     "toolbox_jquery_autocomplete_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebjQueryButton", 16081, EKindGroup::JQueryUi, 3, 3, wxTRANSLATE("jQuery Button"), nullptr,
     "toolbox_jquery_button_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    // A click on a day picks it.
    KindDrawsText({"CWebjQueryDatePicker", 16079, EKindGroup::JQueryUi, 4, 4, wxTRANSLATE("jQuery Date Picker"), nullptr,
     "toolbox_jquery_datepicker_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Click}),
    // The dialog opens over the page, placed by its script in the middle
    // of the window: it has no box of its own in the page's layout.
    KindDrawsText({"CWebjQueryDialog", 16077, EKindGroup::JQueryUi, 5, 5, wxTRANSLATE("jQuery Dialog"), nullptr,
     "toolbox_jquery_dialog_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box}),
    // The pointer over an item opens its submenu.
    KindDrawsText({"CWebjQueryMenu", 16085, EKindGroup::JQueryUi, 6, 6, wxTRANSLATE("jQuery Menu"), nullptr,
     "toolbox_jquery_menu_png", 100, 100, SetUpJQueryMenu, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Hover}),
    KindDrawsText({"CWebjQueryProgressbar", 16082, EKindGroup::JQueryUi, 7, 7, wxTRANSLATE("jQuery Progressbar"), nullptr,
     "toolbox_jquery_progressbar_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebjQuerySlider", JQueryUiTools::SliderToolId, EKindGroup::JQueryUi, 8, 8, wxTRANSLATE("jQuery Slider"), nullptr,
     "toolbox_jquery_slider_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    // A click on an arrow changes the number.
    KindDrawsText({"CWebjQuerySpinner", 16086, EKindGroup::JQueryUi, 9, 9, wxTRANSLATE("jQuery Spinner"), nullptr,
     "toolbox_jquery_spinner_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Click}),
    // A click on a tab shows its page.
    KindDrawsText({"CWebjQueryTabs", 16078, EKindGroup::JQueryUi, 10, 10, wxTRANSLATE("jQuery Tabs"), nullptr,
     "toolbox_jquery_tabs_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Click}),
    // The tooltip is script that gives other elements their tips: no box.
    KindDrawsText({"CWebjQueryToolTip", 16087, EKindGroup::JQueryUi, 11, 11, wxTRANSLATE("jQuery Tooltip"), nullptr,
     "toolbox_jquery_tooltip_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box}),
};
} // namespace

CKindFamily JQueryUiKinds()
{
    return {kKinds, std::size(kKinds)};
}
