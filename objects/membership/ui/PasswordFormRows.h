// The inspector rows of the password forms: the fixed internal names of
// their own rows (the shown labels are the translations), and the rows the
// twins share (button, edit boxes, style and the member store), appended
// and applied over the forms' field record.
#pragma once

#include "objects/membership/MembershipPageRows.h"
#include "objects/membership/PasswordForms.h"

#include <wx/translation.h>

class wxPGProperty;
class wxPropertyGridPage;

namespace PasswordRows
{
inline constexpr char Email[] = wxTRANSLATE("Email");
inline constexpr char NewPasswordLabel[] = wxTRANSLATE("New Password Label");
inline constexpr char ConfirmPasswordLabel[] = wxTRANSLATE("Confirm Password Label");
inline constexpr char ConfirmPasswordError[] = wxTRANSLATE("Confirm Password Error");
inline constexpr char NotLoggedInError[] = wxTRANSLATE("Not Logged In Error");
inline constexpr char NewPasswordInvalidError[] = wxTRANSLATE("New Password Invalid Error");
inline constexpr char OldPasswordInvalidError[] = wxTRANSLATE("Old Password Invalid Error");
inline constexpr char TooManyError[] = wxTRANSLATE("Too Many Requests Error");
using MembershipPageRows::SuccessPage;
inline constexpr char EmailLabel[] = wxTRANSLATE("Email Label");
inline constexpr char From[] = wxTRANSLATE("From");
inline constexpr char Message[] = wxTRANSLATE("Message");
inline constexpr char Subject[] = wxTRANSLATE("Subject");
} // namespace PasswordRows

namespace PasswordFormRows
{
// The "Button Style", "Editbox Style" and "Style" categories with their
// rows, in this order.
void AppendStyleRows(wxPropertyGridPage* page, const PasswordForms::SForm& form);
// Stores a changed row of the member store or of the three style
// categories; refit tells that the content's size may have changed. False
// when the row is none of them.
bool ApplySharedRow(wxPGProperty* property, const PasswordForms::SForm& form, bool& refit);
} // namespace PasswordFormRows
