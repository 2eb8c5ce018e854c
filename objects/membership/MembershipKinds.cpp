// The membership kinds (the login tools).
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaSignup.h"

#include <wx/translation.h>

#include <algorithm>
#include <iterator>

namespace
{
// A new object is at least as large as what it shows.
void GrowTo(CBriselObject* object, const wxSize& content)
{
    object->m_rect.width = std::max(object->m_rect.width, content.x);
    object->m_rect.height = std::max(object->m_rect.height, content.y);
}

void SetUpLogin(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* login = wxDynamicCast(object, CZizUvudizaLogin))
        GrowTo(login, login->MinimumSize());
}

void SetUpLoginName(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* name = wxDynamicCast(object, CZizUvudizaLoginName))
        GrowTo(name, name->ContentSize());
}

void SetUpLogout(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* logout = wxDynamicCast(object, CZizUvudizaLogout))
        GrowTo(logout, logout->ContentSize());
}

void SetUpSignup(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* signup = wxDynamicCast(object, CZizUvudizaSignup))
        GrowTo(signup, signup->MinimumSize());
}

void SetUpAdmin(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* admin = wxDynamicCast(object, CZizUvudizaAdmin))
        GrowTo(admin, admin->MinimumSize());
}

void SetUpChangePassword(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* form = wxDynamicCast(object, CZizUvudizaChangePassword))
        GrowTo(form, form->MinimumSize());
}

void SetUpPasswordRecovery(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    if (auto* form = wxDynamicCast(object, CZizUvudizaPasswordRecovery))
        GrowTo(form, form->MinimumSize());
}

void SetUpGuard(CBriselObject* object, CBriselDoc* /*doc*/, CBriselPageItem* /*item*/)
{
    GrowTo(object, wxSize(48, 48));
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindDrawsText({"CZizUvudizaAdmin", 16065, EKindGroup::Login, 1, 1, wxTRANSLATE("Admin"), nullptr, "toolbox_protectadmin_png",
     400, 150, SetUpAdmin, true, EKindInsertion::Box}),
    KindDrawsText({"CZizUvudizaChangePassword", 16066, EKindGroup::Login, 2, 2, wxTRANSLATE("Change Password"), nullptr,
     "toolbox_protectchangepassword_png", 100, 100, SetUpChangePassword, true, EKindInsertion::Box, 0, true, true}),
    // The profile form is for members only: its page is refused to visitors
    // who are not logged in, so it rules its page.
    KindDrawsText({"CZizUvudizaEditProfile", 16100, EKindGroup::Login, 3, 3, wxTRANSLATE("Edit Profile"), nullptr,
     "toolbox_protecteditprofile_png", 100, 100, SetUpSignup, true, EKindInsertion::Box, 0, true, true, false, false, EKindPath::OwnPage}),
    KindDrawsText({"CZizUvudizaLogin", 16067, EKindGroup::Login, 4, 4, wxTRANSLATE("Login"), nullptr, "toolbox_protectlogin_png",
     100, 100, SetUpLogin, true, EKindInsertion::Box, 0, true, true}),
    KindDrawsText({"CZizUvudizaLoginName", 16098, EKindGroup::Login, 5, 5, wxTRANSLATE("Login Name"), nullptr,
     "toolbox_protectloginname_png", 100, 100, SetUpLoginName, true, EKindInsertion::Box, 0, true, true}),
    KindDrawsText({"CZizUvudizaLogout", 16068, EKindGroup::Login, 6, 6, wxTRANSLATE("Logout"), nullptr, "toolbox_protectlogout_png",
     96, 25, SetUpLogout, true, EKindInsertion::Box, 0, true, true}),
    KindDrawsText({"CZizUvudizaPasswordRecovery", 16069, EKindGroup::Login, 7, 7, wxTRANSLATE("Password Recovery"), nullptr,
     "toolbox_protectpasswordrecovery_png", 100, 100, SetUpPasswordRecovery, true, EKindInsertion::Box, 0, true, true}),
    // A page guard writes only the PHP ahead of its page, which refuses the
    // page to visitors who are not logged in: it has no box, and it rules its page.
    KindDrawsText({"CZizUvudizaProtectedPage", 16070, EKindGroup::Login, 8, 8, wxTRANSLATE("Protect Page"), nullptr,
     "toolbox_protectprotectpage_png", 100, 100, SetUpGuard, true, EKindInsertion::Box, 0, true, true, false,
     false, EKindPath::Box | EKindPath::OwnPage}),
    KindDrawsText({"CZizUvudizaSignup", 16071, EKindGroup::Login, 9, 9, wxTRANSLATE("Signup"), nullptr, "toolbox_protectsignup_png",
     100, 100, SetUpSignup, true, EKindInsertion::Box, 0, true, true}),
    // The guard with a login of its own: no box, and it rules its page.
    KindDrawsText({"CZizUvudizaProtectSinglePage", 16097, EKindGroup::Login, 10, 10, wxTRANSLATE("Single Page Protect"), nullptr,
     "toolbox_protectsinglepageprotect_png", 100, 100, SetUpGuard, true, EKindInsertion::Box, 0, true, true, false,
     false, EKindPath::Box | EKindPath::OwnPage}),
    // It sends each visitor elsewhere before the page is written: no box,
    // and it rules its page.
    KindDrawsText({"CZizUvudizaUserRedirect", 16099, EKindGroup::Login, 11, 11, wxTRANSLATE("User Redirect"), nullptr,
     "toolbox_protectuserredirect_png", 100, 100, SetUpGuard, true, EKindInsertion::Box, 0, true, true, false,
     false, EKindPath::Box | EKindPath::OwnPage}),
};
} // namespace

CKindFamily MembershipKindFamily()
{
    return {kKinds, std::size(kKinds)};
}
