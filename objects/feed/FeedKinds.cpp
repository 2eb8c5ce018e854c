// The feed kinds: the blog, the RSS feed and the news feed ticker (whose
// class lives in objects/news/).
#include "objects/BriselObject.h"
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// The feed file, the blog's pictures and the news viewer's scripts are
// written at the next publish.
void SetUpFeed(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    object->SetModifiedAssets(true);
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindReadsOtherPages({"CWebBlog", 16058, EKindGroup::Advanced, 1, 1, wxTRANSLATE("Blog"), nullptr, "toolbox_blog_png", 100, 100,
     SetUpFeed, true, EKindInsertion::Box}),
    // The feed's logo shows at its own size at the box's top-left.
    KindReadsOtherPages(KindDrawsText({"CWebRssFeed", 16056, EKindGroup::Advanced, 11, 11, wxTRANSLATE("RSS Feed"), nullptr, "toolbox_rssfeed_png", 100,
     100, SetUpFeed, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Fill})),
    KindReadsOtherPages(KindDrawsText({"CWebNewsViewer", 16073, EKindGroup::Advanced, 12, 12, wxTRANSLATE("News Feed Ticker"), nullptr,
     "toolbox_newsviewer_png", 250, 200, SetUpFeed, true, EKindInsertion::Box})),
};
} // namespace

CKindFamily FeedKinds()
{
    return {kKinds, std::size(kKinds)};
}
