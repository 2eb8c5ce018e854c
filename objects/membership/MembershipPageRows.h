// The names of the inspector rows that hold the pages the membership kinds
// send their visitors to (the rows show their translations): the rows are
// made with them, and the kinds name their links by them.
#pragma once

#include <wx/translation.h>

namespace MembershipPageRows
{
inline constexpr char AccessDeniedPage[] = wxTRANSLATE("Access Denied Page");
inline constexpr char DestinationPage[] = wxTRANSLATE("Destination Page");
inline constexpr char ErrorPage[] = wxTRANSLATE("Error Page");
inline constexpr char LogoutPage[] = wxTRANSLATE("Logout Page");
inline constexpr char RedirectRules[] = wxTRANSLATE("Redirect Rules");
inline constexpr char SuccessPage[] = wxTRANSLATE("Success Page");
inline constexpr char VerificatedPage[] = wxTRANSLATE("Verificated Page");
} // namespace MembershipPageRows
