// Which objects the event and animation dialogs list as targets: every kind
// but those that show nothing a script could move or animate (a bookmark,
// an add-on's code, a file publisher, a page shown in place; an add-on and
// a file publisher still animate as boxes).
#include <gtest/gtest.h>

#include "dialogs/AddAnimationDlg.h"
#include "dialogs/AddEventDlg.h"
#include "objects/BriselObject.h"
#include "objects/KindRegistry.h"

#include <wx/object.h>

#include <memory>
#include <set>
#include <string>

TEST(EventTargets, EveryKindButThoseWithoutABoxIsListed)
{
    const std::set<std::string> noEvents{"CWebBookmark", "CWebAddon", "CWebFilePublisher", "CWebEmbeddedPage"};
    const std::set<std::string> noAnimations{"CWebBookmark", "CWebEmbeddedPage"};
    std::set<std::string> seen;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxClassInfo* info = CKindRegistry::GetClass(*kind);
        if (!info || !seen.insert(kind->className).second)
            continue;
        SCOPED_TRACE(kind->className);
        std::unique_ptr<CBriselObject> object(dynamic_cast<CBriselObject*>(info->CreateObject()));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(CAddEventDlg::IsEventTarget(object.get()), !noEvents.count(kind->className));
        EXPECT_EQ(CAddAnimationDlg::IsListed(object.get()), !noAnimations.count(kind->className));
    }
    EXPECT_GT(seen.size(), 60u);
    EXPECT_FALSE(CAddEventDlg::IsEventTarget(nullptr));
    EXPECT_FALSE(CAddAnimationDlg::IsListed(nullptr));
}
