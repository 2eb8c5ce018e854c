// The PayPal button: one kind, five tools (buy now, add to cart, view cart,
// subscription, donation); the toolbox and the Insert menu show the first.
// Not built yet: it has no class. Its button type, the tool id minus the
// first one, is set up once the button has its fields.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    {"CWebPayPal", 16051, EKindGroup::Advanced, 7, 9, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, nullptr, false, EKindInsertion::Box},
    {"CWebPayPal", 16052, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, nullptr, false, EKindInsertion::Box},
    {"CWebPayPal", 16053, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, nullptr, false, EKindInsertion::Box},
    {"CWebPayPal", 16054, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, nullptr, false, EKindInsertion::Box},
    {"CWebPayPal", 16055, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, nullptr, false, EKindInsertion::Box},
};
} // namespace

CKindFamily CommerceKinds()
{
    return {kKinds, std::size(kKinds)};
}
