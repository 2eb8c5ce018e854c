// The shape kinds: the horizontal line and the shape.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    {"CWebLine", 16001, EKindGroup::Standard, 2, 0, wxTRANSLATE("Horizontal line"), nullptr, "toolbox_line_png", 250,
     3, nullptr, true, EKindInsertion::Box},
    {"CWebShape", 16036, EKindGroup::Drawing, 7, 7, wxTRANSLATE("Shape"), nullptr, "toolbox_shape_png", 100, 100,
     nullptr, true, EKindInsertion::Box},
};
} // namespace

CKindFamily ShapeKinds()
{
    return {kKinds, std::size(kKinds)};
}
