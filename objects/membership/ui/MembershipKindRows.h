// The inspector rows of the login tools: their fixed internal names. The
// shown labels are the translations of the names; a label shown in two
// categories of one grid (Alignment, Background Color, Border Color, Border
// Width of the login form) gets a name of its own per category.
#pragma once

#include "objects/membership/MembershipPageRows.h"

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/translation.h>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class wxPGProperty;
class wxPropertyGridPage;

namespace LoginRows
{
// Categories
inline constexpr char Behaviour[] = wxTRANSLATE("Behaviour");
inline constexpr char Style[] = wxTRANSLATE("Style");
inline constexpr char Text[] = wxTRANSLATE("Text");
inline constexpr char ButtonStyle[] = wxTRANSLATE("Button Style");
inline constexpr char EditboxStyle[] = wxTRANSLATE("Editbox Style");
// Shared labels
inline constexpr char Bold[] = wxTRANSLATE("Bold");
inline constexpr char Italic[] = wxTRANSLATE("Italic");
inline constexpr char Underline[] = wxTRANSLATE("Underline");
inline constexpr char TextColor[] = wxTRANSLATE("Text Color");
inline constexpr char BackgroundColor[] = wxTRANSLATE("Background Color");
inline constexpr char BorderColor[] = wxTRANSLATE("Border Color");
inline constexpr char BorderWidth[] = wxTRANSLATE("Border Width");
inline constexpr char Button[] = wxTRANSLATE("Button");
// The guard
using MembershipPageRows::AccessDeniedPage;
inline constexpr char AllowUsers[] = wxTRANSLATE("Allow Users");
// Both page guards
inline constexpr char MemberStore[] = wxTRANSLATE("Member Store");
// The login name
inline constexpr char NameType[] = "Name Type"; // label "Type"
inline constexpr char TextAfter[] = wxTRANSLATE("Text After");
inline constexpr char TextBefore[] = wxTRANSLATE("Text Before");
inline constexpr char TextNotLoggedIn[] = wxTRANSLATE("Text Not Logged In");
// The one-password guard
inline constexpr char Password[] = wxTRANSLATE("Password");
inline constexpr char ProtectionMethod[] = wxTRANSLATE("Protection Method");
inline constexpr char Username[] = wxTRANSLATE("Username");
inline constexpr char IntroMessage[] = wxTRANSLATE("Intro Message");
inline constexpr char PasswordInvalidError[] = wxTRANSLATE("Password Invalid Error");
// The per-member redirect guard
using MembershipPageRows::RedirectRules;
// The logout
using MembershipPageRows::LogoutPage;
// The login form
using MembershipPageRows::DestinationPage;
using MembershipPageRows::ErrorPage;
// The sign-up and edit-profile forms
using MembershipPageRows::SuccessPage;
using MembershipPageRows::VerificatedPage;
inline constexpr char DisplayRememberMe[] = wxTRANSLATE("Display RememberMe");
inline constexpr char SessionTimeout[] = wxTRANSLATE("Session Timeout");
inline constexpr char ButtonAlignment[] = "Button Style Alignment"; // label "Alignment"
inline constexpr char ButtonBackgroundColor[] = "Button Style Background Color";
inline constexpr char ButtonBorderColor[] = "Button Style Border Color";
inline constexpr char ButtonBorderWidth[] = "Button Style Border Width";
inline constexpr char ButtonHeight[] = wxTRANSLATE("Button Height");
inline constexpr char ButtonWidth[] = wxTRANSLATE("Button Width");
inline constexpr char EditboxBackgroundColor[] = "Editbox Style Background Color";
inline constexpr char EditboxBorderColor[] = "Editbox Style Border Color";
inline constexpr char EditboxBorderWidth[] = "Editbox Style Border Width";
inline constexpr char EditboxHeight[] = wxTRANSLATE("Editbox Height");
inline constexpr char EditboxWidth[] = wxTRANSLATE("Editbox Width");
inline constexpr char StyleAlignment[] = "Style Alignment"; // label "Alignment"
inline constexpr char StyleBackgroundColor[] = "Style Background Color";
inline constexpr char StyleBorderColor[] = "Style Border Color";
inline constexpr char StyleBorderWidth[] = "Style Border Width";
inline constexpr char Spacing[] = wxTRANSLATE("Spacing");
inline constexpr char TitleBackColor[] = wxTRANSLATE("Title Back Color");
inline constexpr char TitleColor[] = wxTRANSLATE("Title Color");
inline constexpr char PasswordLabel[] = wxTRANSLATE("Password Label");
inline constexpr char RememberMe[] = wxTRANSLATE("Remember Me");
inline constexpr char Title[] = wxTRANSLATE("Title");
inline constexpr char UsernameLabel[] = wxTRANSLATE("Username Label");
} // namespace LoginRows

namespace LoginRowHelpers
{
// A link row bound to the object's document and page, its dialog offering
// web addresses and project pages only.
wxPGProperty* AddLink(wxPropertyGridPage* page, const char* name, const wxString& value, CBriselDoc* doc,
                      CBriselPageItem* item, const wxString& help);
wxPGProperty* AddText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help);
// A colour row; label empty for the translated name.
wxPGProperty* AddColour(wxPropertyGridPage* page, const char* name, const wxString& label, const wxColour& value,
                        const wxString& help);
// The text a text or link row holds.
wxString TextValue(wxPGProperty* property);
// A page guard's "Member Store" row: the stores of the site's login
// objects, and first the choice of all of them (key empty); a stored key
// that no login uses any more stays listed until another is chosen.
wxPGProperty* AddMemberStore(wxPropertyGridPage* page, CBriselObject& guard, const wxString& key);
// The key the row chose, into key; false for other rows.
bool ApplyMemberStore(wxPGProperty* property, CBriselObject& guard, wxString& key);
} // namespace LoginRowHelpers
