// The kinds of master pages and embedding: the inline frame, the content
// placeholder (which steers the merge of a master page) and the master page
// object. The merged object is made by the Merge command, not by a tool.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindDrawsText({"CWebInlineFrame", 16033, EKindGroup::Standard, 4, 0, wxTRANSLATE("Inline Frame"), nullptr,
     "toolbox_iframe_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    // The placeholder writes nothing of its own on its page: it shapes the
    // pages that use its page as their master page.
    KindDrawsText({"CWebContentPlaceHolder", 16074, EKindGroup::Advanced, 3, 3, wxTRANSLATE("Content Place Holder"),
     wxTRANSLATE("Content Placer Holder"), "toolbox_contentplaceholder_png", 100, 100, nullptr, true,
     EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box | EKindPath::Markup}),
    KindIsNotAnimated(KindTakesNoEvents(KindDrawsText({"CWebEmbeddedPage", 16040, EKindGroup::Advanced, 6, 6, wxTRANSLATE("Master Page"), nullptr,
     "toolbox_masterpage_png", 100, 100, nullptr, true, EKindInsertion::Box}))),
    {"CWebMergedObject", 0, EKindGroup::None, 0, 0, "Merged Object", nullptr, "", 100, 100, nullptr,
     true, EKindInsertion::None},
};
} // namespace

CKindFamily MasterKinds()
{
    return {kKinds, std::size(kKinds)};
}
