// The PayPal button: one kind, five tools (buy now, add to cart, view cart,
// subscription, donation); the toolbox and the Insert menu show the first.
// A new button takes its type from its tool (the tool id less the first
// one) and that type's picture, and is marked as having files to publish, so that publishing only
// the changed objects writes its picture.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/paypal/WebPayPal.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
template <int Type>
void SetUpButton(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* button = wxDynamicCast(object, CWebPayPal))
    {
        button->m_nButtonType = Type;
        button->m_strImage = CWebPayPal::TypeImage(Type);
        button->SetModifiedAssets(true);
    }
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    // Each button shows its picture at its own size at the box's top-left.
    KindDrawsText({"CWebPayPal", 16051, EKindGroup::Advanced, 7, 9, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, SetUpButton<CWebPayPal::BuyNow>, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Fill}),
    KindDrawsText({"CWebPayPal", 16052, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, SetUpButton<CWebPayPal::AddToCart>, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Fill}),
    KindDrawsText({"CWebPayPal", 16053, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, SetUpButton<CWebPayPal::ViewCart>, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Fill}),
    KindDrawsText({"CWebPayPal", 16054, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, SetUpButton<CWebPayPal::Subscription>, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Fill}),
    KindDrawsText({"CWebPayPal", 16055, EKindGroup::Advanced, 0, 0, wxTRANSLATE("PayPal eCommerce"), nullptr, "toolbox_paypal_png",
     100, 100, SetUpButton<CWebPayPal::Donation>, true, EKindInsertion::Box, 0, false, false, false, false, EKindPath::Fill}),
};
} // namespace

CKindFamily CommerceKinds()
{
    return {kKinds, std::size(kKinds)};
}
