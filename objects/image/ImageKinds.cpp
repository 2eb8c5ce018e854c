// The picture kinds: the image, the image map, the rollover image and the
// caption image.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/image/WebRollOver.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// The second picture is the one shown under the pointer.
void ExampleRollOver(CBriselObject* object, const std::vector<wxString>& pictures)
{
    if (auto* rollover = wxDynamicCast(object, CWebRollOver); rollover && pictures.size() > 1)
        rollover->m_strHoverImage = pictures[1];
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // Its record sets the text defaults its constructor leaves out.
    {"CWebImage", 16003, EKindGroup::Images, 1, 1, wxTRANSLATE("Image"), wxTRANSLATE("Images"), "toolbox_image_png",
     100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0, EKindAction::None, nullptr, true},
    {"CWebImageMap", 16041, EKindGroup::Images, 2, 2, wxTRANSLATE("Image Map"), nullptr, "toolbox_imagemap_png", 100,
     100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0, EKindAction::None, nullptr, true},
    // The pointer over it shows its second picture, by its style sheet alone.
    KindDrawsText({"CWebRollOver", 16022, EKindGroup::Images, 5, 5, wxTRANSLATE("RollOver Image"), nullptr, "toolbox_rollover_png",
     100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::None, ExampleRollOver}),
    // The pointer over it shows its caption.
    KindDrawsText({"CWebRollOverText", 16089, EKindGroup::Images, 6, 6, wxTRANSLATE("RollOver Text"), nullptr,
     "toolbox_rollovertext_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, 0,
     EKindAction::Hover}),
};
} // namespace

CKindFamily ImageKinds()
{
    return {kKinds, std::size(kKinds)};
}
