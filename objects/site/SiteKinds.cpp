// The site-wide services placed on a page: the file publisher (built) and
// the site search box (built; its class lives with the form fields).
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // The file publisher puts only files beside its page, nothing into it.
    KindListsFilesAsItems(KindTakesNoEvents(KindDrawsText({"CWebFilePublisher", 16030, EKindGroup::Advanced, 4, 4, wxTRANSLATE("File Publisher"), nullptr,
     "toolbox_filepublisher_png", 60, 50, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box | EKindPath::Markup}))),
    KindDrawsText({"CWebSearch", 16101, EKindGroup::Advanced, 13, 13, wxTRANSLATE("Site Search"), nullptr,
     "toolbox_sitesearch_png", 125, 21, nullptr, true, EKindInsertion::Box, 1}),
};
} // namespace

CKindFamily SiteKinds()
{
    return {kKinds, std::size(kKinds)};
}
