// The carousel: panels of objects that scroll or change with an effect.
#include "objects/carousel/WebCarousel.h"
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // Its arrows move the strip on.
    KindDrawsText({"CWebCarousel", CWebCarousel::ToolId, EKindGroup::Advanced, 2, 2, wxTRANSLATE("Carousel"), nullptr,
     "toolbox_carousel_png", 200, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Click}),
};
} // namespace

CKindFamily CarouselKinds()
{
    return {kKinds, std::size(kKinds)};
}
