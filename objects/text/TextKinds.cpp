// The text kinds: the text and the marquee.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // Its record sets the text defaults its constructor leaves out.
    {"CWebText", 16002, EKindGroup::Standard, 7, 0, wxTRANSLATE("Text"), nullptr, "toolbox_text_png", 250, 16,
     nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0, EKindAction::None, nullptr, true},
    {"CWebMarquee", 16004, EKindGroup::Standard, 5, 0, wxTRANSLATE("Marquee"), nullptr, "toolbox_marquee_png", 250,
     40, nullptr, true, EKindInsertion::Box},
};
} // namespace

CKindFamily TextKinds()
{
    return {kKinds, std::size(kKinds)};
}
