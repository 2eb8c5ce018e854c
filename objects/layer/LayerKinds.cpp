// The layer kinds: the layer, the page header and footer, and the wrapping
// text.
#include "objects/layer/WebPageHeader.h"
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// A page header or footer keeps the rectangle being dragged out until the
// button is released; then it goes to its page edge.
void SetUpPageHeader(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (CWebPageHeader* header = wxDynamicCast(object, CWebPageHeader))
        header->m_bBeingPlaced = true;
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    {"CWebLayer", 16043, EKindGroup::Advanced, 5, 5, wxTRANSLATE("Layer"), nullptr, "toolbox_layer_png", 200, 200,
     nullptr, true, EKindInsertion::Box},
    // The page header and footer span the window's width at its top and
    // its bottom, whatever the page's layout: their box is the window's.
    {"CWebPageHeader", 16104, EKindGroup::Advanced, 8, 7, wxTRANSLATE("Page Header"), nullptr,
     "toolbox_pageheader_png", 100, 100, SetUpPageHeader, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box},
    {"CWebPageFooter", 16105, EKindGroup::Advanced, 9, 8, wxTRANSLATE("Page Footer"), nullptr,
     "toolbox_pagefooter_png", 100, 100, SetUpPageHeader, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box},
    KindDrawsText({"CWebFloatingText", 16107, EKindGroup::Advanced, 15, 15, wxTRANSLATE("Wrapping Text"), nullptr,
     "toolbox_wrappingtext_png", 100, 100, nullptr, true, EKindInsertion::Box}),
};
} // namespace

CKindFamily LayerKinds()
{
    return {kKinds, std::size(kKinds)};
}
