// The navigation menus. Of them the CSS menu, the mega menu, the menu bar,
// the navigation bar, the tab menu, the text menu, the go menu ("Quick
// Menu"), the slide menu and the panel menu are built; the others have no
// class.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "model/BriselPageItem.h"
#include "objects/menu/WebMenuBar.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// A new menu bar takes the page's font.
void SetUpMenuBar(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* item)
{
    if (CWebMenuBar* bar = wxDynamicCast(object, CWebMenuBar))
        bar->Initialize(item ? item->m_Page.m_strFontFamily : wxString(wxS("Arial")), item ? item->m_Page.m_nFontSize : 10);
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindDrawsText({"CWebCssMenu", 16075, EKindGroup::Navigation, 1, 1, wxTRANSLATE("CSS Menu"), nullptr, "toolbox_cssmenu_png",
     100, 100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebMegaMenu", 16088, EKindGroup::Navigation, 2, 2, wxTRANSLATE("Mega Menu"), nullptr, "toolbox_megamenu_png",
     100, 100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebMenuBar", 16035, EKindGroup::Navigation, 3, 3, wxTRANSLATE("Menu Bar"), nullptr, "toolbox_menubar_png", 230,
     40, SetUpMenuBar, true, EKindInsertion::Box}),
    KindDrawsText({"CWebNavigationBar", 16028, EKindGroup::Navigation, 4, 4, wxTRANSLATE("Navigation Bar"), nullptr,
     "toolbox_navbar_png", 124, 132, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebPanelMenu", 16106, EKindGroup::Navigation, 5, 5, wxTRANSLATE("Panel Menu"), nullptr,
     "toolbox_panelmenu_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebGoMenu", 16034, EKindGroup::Navigation, 6, 6, wxTRANSLATE("Quick Menu"), nullptr, "toolbox_gomenu_png", 190,
     25, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebSlideMenu", 16060, EKindGroup::Navigation, 7, 7, wxTRANSLATE("Slide Menu"), nullptr,
     "toolbox_slidemenu_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebTabMenu", 16057, EKindGroup::Navigation, 8, 8, wxTRANSLATE("Tab Menu"), nullptr, "toolbox_tabmenu_png", 100,
     100, nullptr, true, EKindInsertion::Box}),
    // The text menu's icon has no "_png" in its name.
    KindDrawsText({"CWebTextMenu", 16044, EKindGroup::Navigation, 9, 9, wxTRANSLATE("Text Menu"), nullptr, "toolbox_textmenu", 200,
     20, nullptr, true, EKindInsertion::Box}),
};
} // namespace

CKindFamily MenuKinds()
{
    return {kKinds, std::size(kKinds)};
}
