// The table and its cells; a table makes its cells itself.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindDrawsText({"CWebTable", 16021, EKindGroup::Standard, 6, 0, wxTRANSLATE("Table"), nullptr, "toolbox_table_png", 100, 100,
     nullptr, true, EKindInsertion::Box}),
    {"CWebTableCell", 0, EKindGroup::None, 0, 0, "Table Cell", nullptr, "", 100, 100, nullptr, true,
     EKindInsertion::None},
};
} // namespace

CKindFamily TableKinds()
{
    return {kKinds, std::size(kKinds)};
}
