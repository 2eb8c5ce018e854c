// The script kinds: the HTML snippet, the anchor, the ready-to-use scripts
// of the script library and the timer.
#include "model/BriselDoc.h"
#include "objects/script/WebBookmark.h"
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/script/ScriptKinds.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// A new anchor takes the first anchor name not yet used on the page.
void SetUpBookmark(CBriselObject* object, CBriselDoc* doc, CBriselPageItem* item)
{
    if (CWebBookmark* bookmark = wxDynamicCast(object, CWebBookmark))
        bookmark->m_strName = doc ? doc->GetBookmarkName(item) : wxString("anchor1");
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindIsNotAnimated(KindTakesNoEvents(KindDrawsText({"CWebBookmark", 16023, EKindGroup::Standard, 1, 0, wxTRANSLATE("Anchor"), nullptr, "toolbox_bookmark_png", 20,
     20, SetUpBookmark, true, EKindInsertion::Box}))),
    KindDrawsText({"CWebHtml", 16013, EKindGroup::Standard, 3, 0, wxTRANSLATE("HTML"), nullptr, "toolbox_html_png", 100, 100,
     nullptr, true, EKindInsertion::Box}),
    KindDrawsText({"CWebJavaScript", 16029, EKindGroup::Advanced, 10, 10, wxTRANSLATE("Ready-To-Use-JavaScripts"), nullptr,
     "toolbox_script_png", 100, 100, nullptr, true, EKindInsertion::Box}),
    // The timer is script only: no box.
    KindDrawsText({"CWebTimer", ScriptTools::TimerToolId, EKindGroup::Advanced, 14, 14, wxTRANSLATE("Timer"), nullptr,
     "toolbox_timer_png", 100, 100, nullptr, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Box}),
};
} // namespace

CKindFamily ScriptKinds()
{
    return {kKinds, std::size(kKinds)};
}
