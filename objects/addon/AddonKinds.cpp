// The add-on object, whose code comes from an installed extension: it is
// inserted through the extension's own toolbox item, not a tool of its own.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindTakesNoEvents(KindDrawsText({"CWebAddon", 0, EKindGroup::None, 0, 0, "Extension", nullptr, "", 100, 100, nullptr, true,
     EKindInsertion::None, 0, false, false, false, true})),
};
} // namespace

CKindFamily AddonKinds()
{
    return {kKinds, std::size(kKinds)};
}
