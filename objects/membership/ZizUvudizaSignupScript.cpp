// CZizUvudizaSignup: the sign-up script ahead of the page: the checks of a
// sign-up, the new member stored through the membership module, the mails
// and the activation link.
#include "objects/membership/ZizUvudizaSignup.h"

#include "core/HtmlTextHelpers.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/ZizUvudizaSignupMail.h"

namespace
{
const wxString kLineEnd = wxS("\r\n");

wxString Literal(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}

// A message or mail text in one PHP literal, without line breaks where a
// header would take them.
wxString OneLine(const wxString& text)
{
    wxString line;
    for (wxUniChar c : text)
        if (c != '\r' && c != '\n' && c != 0)
            line += c;
    return line;
}
} // namespace

wxString CZizUvudizaSignup::FieldTableCode(const wxArrayString& names)
{
    // The custom fields by position: posted name, title, required, options
    // (null for a text field).
    wxString code = wxS("$member_fields = array(");
    for (size_t k = 0; k < names.size(); ++k)
    {
        const SCustomProfileField field = ParseCustomProfileField(m_arrCustomFields[k]);
        code << (k ? wxS(", ") : wxS("")) << wxS("array('name' => ") << Literal(names[k]) << wxS(", 'title' => ")
             << Literal(OneLine(field.m_strTitle)) << wxS(", 'required' => ") << (field.IsRequired() ? wxS("true") : wxS("false"))
             << wxS(", 'options' => ");
        if (field.IsText())
            code << wxS("null");
        else
        {
            code << wxS("array(");
            const wxArrayString options = CustomProfileFieldOptions(field.m_strOptions);
            for (size_t i = 0; i < options.size(); ++i)
                code << (i ? wxS(", ") : wxS("")) << Literal(options[i]);
            code << wxS(")");
        }
        code << wxS(")");
    }
    code << wxS(");");
    return code;
}

wxString CZizUvudizaSignup::ChecksCode(const wxArrayString& /*names*/, bool editing)
{
    wxString code;
    auto line = [&code](const wxString& text) { code << wxS("   ") << text << kLineEnd; };
    line(wxS("if (!MemberTokenValid())"));
    line(wxS("{"));
    line(wxS("   MemberFormExpired();"));
    line(wxS("}"));
    line(wxS("$newusername = MemberFieldText(MemberPost('username'));"));
    line(wxS("$newemail = MemberFieldText(MemberPost('email'));"));
    line(wxS("$newpassword = MemberPost('password');"));
    line(wxS("$confirmpassword = MemberPost('confirmpassword');"));
    line(wxS("$newfullname = MemberFieldText(MemberPost('fullname'));"));
    // Custom values by position; an option list takes only its options.
    line(wxS("$extra = array();"));
    line(wxS("foreach ($member_fields as $field)"));
    line(wxS("{"));
    line(wxS("   $value = MemberFieldText(MemberPost($field['name']));"));
    line(wxS("   if ($field['options'] !== null && $value !== '' && !in_array($value, $field['options'], true))"));
    line(wxS("   {"));
    line(wxS("      $value = '';"));
    line(wxS("   }"));
    line(wxS("   $extra[] = $value;"));
    line(wxS("}"));
    auto check = [&](bool first, const wxString& test, const wxString& message) {
        if (!first)
            line(wxS("else if (") + test + wxS(")"));
        else
            line(wxS("if (") + test + wxS(")"));
        line(wxS("{"));
        line(wxS("   $error_message = ") + Literal(message) + wxS(";"));
        line(wxS("}"));
    };
    check(true, wxS("$newpassword !== $confirmpassword"), m_strConfirmPasswordError);
    check(false, wxS("!preg_match('/^[A-Za-z0-9_!@$]{1,50}\\z/', $newusername)"), m_strUsernameInvalidError);
    check(false,
          editing ? wxS("$newpassword !== '' && !preg_match('/^[A-Za-z0-9_!@$]{1,50}\\z/', $newpassword)")
                  : wxS("!preg_match('/^[A-Za-z0-9_!@$]{1,50}\\z/', $newpassword)"),
          m_strPasswordInvalidError);
    check(false, wxS("!preg_match(\"/^[A-Za-z0-9_!@$.' &]{1,50}\\\\z/\", $newfullname)"), m_strFullnameInvalidError);
    check(false,
          wxS("!preg_match('/^.+@.+\\..+\\z/', $newemail) || strpbrk($newemail, ',;') !== false || "
              "filter_var($newemail, FILTER_VALIDATE_EMAIL) === false"),
          m_strEmailInvalidError);
    // Every field fits its column, in either store.
    line(wxS("else if (($too_long = MemberTooLong(array('username' => $newusername, 'email' => $newemail, "
             "'fullname' => $newfullname, 'extra' => $extra))) !== null)"));
    line(wxS("{"));
    line(wxS("   $error_message = 'The entry is too long' . (is_int($too_long) ? ' (' . $member_fields[$too_long]['title'] . ')' "
             ": '') . '.';"));
    line(wxS("}"));
    line(wxS("if ($error_message === '')"));
    line(wxS("{"));
    line(wxS("   foreach ($member_fields as $i => $field)"));
    line(wxS("   {"));
    line(wxS("      if ($field['required'] && $extra[$i] === '')"));
    line(wxS("      {"));
    line(wxS("         $error_message = ") + Literal(m_strEmptyError) + wxS(" . ' (' . $field['title'] . ')';"));
    line(wxS("         break;"));
    line(wxS("      }"));
    line(wxS("   }"));
    line(wxS("}"));
    return code;
}

wxString CZizUvudizaSignup::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    return MembershipKinds::OwnFormVariables(*this, SignupCode());
}

wxString CZizUvudizaSignup::SignupCode()
{
    const SMembershipSettings settings = Settings();
    const SCustomProfileFieldNames names = CustomProfileFieldNames(m_arrCustomFields);
    const bool email = m_nActivation == ActivationEmail;
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    line(wxS("$PHPMAILER$"));
    code << SignupMailFunctionCode();
    line(wxS("FormToken();"));
    line(wxS("$member_store = ") + MembershipStoreCode(settings) + wxS(";"));
    line(FieldTableCode(names.m_arrNames));
    line(wxS("$error_message = '';"));
    line(wxS("if (MemberIsPost('signupform'))"));
    line(wxS("{"));
    code << ChecksCode(names.m_arrNames, false);
    if (m_bUseCaptcha)
    {
        // Every check uses the picture's code up, right or wrong: a guess
        // needs a new picture.
        line(wxS("   if (!MemberCaptchaRight(MemberPost('captcha')))"));
        line(wxS("   {"));
        line(wxS("      $error_message = 'The entered code was wrong.';"));
        line(wxS("   }"));
    }
    line(wxS("   if ($error_message === '')"));
    line(wxS("   {"));
    // Sign-ups from one address are limited as a form's posts are: each
    // rewrites the whole member file. Counted before the password is
    // hashed and the file written, so that a refused sign-up costs neither
    // and sign-ups sent at once pass the limit no more than one by one;
    // one that finds as many changes under way as may be is answered busy
    // before it is counted.
    line(wxS("      $status = MemberChangeTurn($member_store, 'visitor');"));
    line(wxS("      if ($status === 'ok')"));
    line(wxS("      {"));
    line(wxS("         $status = MemberSignupBegin($member_store, $signup_wait);"));
    line(wxS("      }"));
    line(wxS("      if ($status === 'ok')"));
    line(wxS("      {"));
    line(email ? wxS("         $code = bin2hex(random_bytes(16));") : wxS("         $code = 'NA';"));
    line(wxString(wxS("         $record = array('username' => $newusername, 'password' => MemberHashPassword($newpassword), "
                      "'email' => $newemail, 'fullname' => $newfullname, 'active' => '")) +
         (m_nActivation == ActivationAutomatic ? wxS("1") : wxS("0")) + wxS("', 'code' => $code, 'extra' => $extra);"));
    line(wxS("         $status = MemberAdd($member_store, $record);"));
    // A sign-up the store failed to keep is not counted; one the site's
    // changes ahead kept busy is, as it cost a password hash.
    line(wxS("         if ($status === 'error')"));
    line(wxS("         {"));
    line(wxS("            MemberSignupForget($member_store);"));
    line(wxS("         }"));
    line(wxS("      }"));
    line(wxS("      if ($status === 'many')"));
    line(wxS("      {"));
    line(wxS("         http_response_code(429);"));
    line(wxS("         header('Retry-After: ' . (int)$signup_wait);"));
    line(wxS("         $error_message = ") + Literal(m_strTooManyError) + wxS(";"));
    line(wxS("      }"));
    line(wxS("      else if ($status === 'busy')"));
    line(wxS("      {"));
    line(wxS("         MemberBusyStatus();"));
    line(wxS("         $error_message = MemberBusyText();"));
    line(wxS("      }"));
    line(wxS("      else if ($status === 'exists')"));
    line(wxS("      {"));
    line(wxS("         $error_message = ") + Literal(m_strUsernameUsedError) + wxS(";"));
    line(wxS("      }"));
    // Without its database the page still shows; a sign-up says why it
    // could not be kept.
    line(wxS("      else if ($status === 'missing')"));
    line(wxS("      {"));
    line(wxS("         $error_message = 'User database not found!';"));
    line(wxS("      }"));
    // A database the web server may not write is told on the form; the
    // server's log says which folder the owner must open.
    line(wxS("      else if ($status !== 'ok' && !MemberStoreWritable($member_store))"));
    line(wxS("      {"));
    line(wxS("         $error_message = 'The user database cannot be written: your sign-up could not be kept. Please "
             "try again later.';"));
    line(wxS("      }"));
    line(wxS("      else if ($status !== 'ok')"));
    line(wxS("      {"));
    line(wxS("         MemberStoreFailed();"));
    line(wxS("      }"));
    line(wxS("      else"));
    line(wxS("      {"));
    line(wxS("         $subject = ") + Literal(OneLine(m_strMailSubject)) + wxS(";"));
    line(wxS("         $message = ") + Literal(m_strMailMessage) + wxS(";"));
    line(wxS("         $message .= \"\\r\\nUsername: \" . $newusername . \"\\r\\n\";"));
    if (email)
    {
        // The link names the site's own address; without one, the host and
        // port the request came to while they lead to this server, never
        // ones the visitor names. Where the server cannot tell one, the mail
        // says whom to ask instead of giving a link that leads nowhere.
        const wxString address = MembershipKinds::PageAddress(*this);
        line(wxS("         $address = ") +
             (address.empty() ? wxString(wxS("MemberPageAddress('the activation link')")) : Literal(address)) +
             wxS(";"));
        line(wxS("         if ($address !== '')"));
        line(wxS("         {"));
        line(wxS("            $message .= \"\\r\\n\" . $address . '?user=' . rawurlencode($newusername) . '&code=' . "
                 "rawurlencode($code);"));
        line(wxS("         }"));
        line(wxS("         else"));
        line(wxS("         {"));
        line(wxS("            $message .= \"\\r\\n\" . MemberNoLinkText('activate your account');"));
        line(wxS("         }"));
    }
    line(wxS("         $mailfrom = ") + Literal(IsSignupMailAddress(m_strMailFrom) ? m_strMailFrom : wxString()) + wxS(";"));
    // The member's mail is counted among the sign-ups' mails to the
    // mailbox it is delivered to: a sign-up names any address, and
    // sign-ups from many addresses would otherwise mail one mailbox as
    // often as they are kept. They are counted apart from its recovery
    // mails, which they never take. Past the limit the sign-up is kept
    // all the same, unmailed.
    line(wxS("         $mailed = MemberMailBegin($member_store, $newemail, 'signup');"));
    line(wxS("         if ($mailed === 'ok')"));
    line(wxS("         {"));
    line(wxS("            SignupSendMail($mailfrom, $newemail, $subject, $message);"));
    line(wxS("         }"));
    line(wxS("         else"));
    line(wxS("         {"));
    line(wxString(wxS("            error_log('The sign-up of ' . $newusername . ' was kept without its mail: ' . ($mailed === "
                      "'full' ? 'its mailbox had the mails of sign-ups the site sends to one mailbox in an hour' : "
                      "'the mails sent could not be counted')")) +
         (email ? wxS(" . ' (the administration page activates the account)'") : wxS("")) + wxS(" . '.');"));
    line(wxS("         }"));
    if (!m_strAdminEmail.empty() && IsSignupMailAddress(m_strAdminEmail))
        line(wxS("         SignupSendMail($mailfrom, ") + Literal(m_strAdminEmail) + wxS(", $subject, $message);"));
    line(wxS("         MemberRedirect(") + MembershipPageCode(settings.m_strSuccessPage) + wxS(");"));
    line(wxS("      }"));
    line(wxS("   }"));
    line(wxS("}"));
    if (email)
    {
        const wxString verified = GetURLFromSmartLink(m_strVerificatedPage);
        line(wxS("else if (isset($_GET['code']) || isset($_GET['user']))"));
        line(wxS("{"));
        line(wxS("   $activated_page = ") + MembershipPageCode(verified) + wxS(";"));
        line(wxS("   $user = MemberQuery('user');"));
        line(wxS("   $code = MemberQuery('code');"));
        line(wxS("   $found = false;"));
        // Only a pending code of 32 hexadecimal digits, compared in constant
        // time, of a record that waits for it.
        line(wxS("   if (preg_match('/^[0-9a-f]{32}\\z/', $code) && MemberFindAll($member_store, 'username', $user, "
                 "$records) === 'ok')"));
        line(wxS("   {"));
        line(wxS("      foreach ($records as $record)"));
        line(wxS("      {"));
        line(wxS("         if ($record['active'] === '0' && preg_match('/^[0-9a-f]{32}\\z/', $record['code']) && "
                 "hash_equals($record['code'], $code))"));
        line(wxS("         {"));
        line(wxS("            $found = true;"));
        line(wxS("         }"));
        line(wxS("      }"));
        line(wxS("   }"));
        line(wxS("   if (!$found)"));
        line(wxS("   {"));
        line(wxS("      http_response_code(404);"));
        line(wxS("      header('Content-Type: text/plain; charset=utf-8');"));
        line(wxS("      die('User not found!');"));
        line(wxS("   }"));
        // Links followed at once write the record once: the others find
        // it active already.
        line(wxS("   $status = MemberUpdate($member_store, 'username', $user, array('active' => '1', 'code' => 'NA'));"));
        line(wxS("   if ($status === 'busy')"));
        line(wxS("   {"));
        line(wxS("      MemberStoreBusy();"));
        line(wxS("   }"));
        line(wxS("   if ($status !== 'ok')"));
        line(wxS("   {"));
        line(wxS("      MemberStoreFailed();"));
        line(wxS("   }"));
        line(wxS("   $activated_page = str_replace(array(\"\\r\", \"\\n\", \"\\0\"), '', $activated_page);"));
        line(wxS("   header('Refresh: 5; url=' . $activated_page);"));
        line(wxS("   header('Content-Type: text/html; charset=utf-8');"));
        line(wxS("   echo '<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Account activated</title></head>"
                 "<body><p>Your user account was succesfully activated. You\\'ll be redirected in about 5 secs. If not, "
                 "click <a href=\"' . htmlspecialchars($activated_page, ENT_QUOTES, 'UTF-8') . '\">here</a>.</p></body></html>';"));
        line(wxS("   exit;"));
        line(wxS("}"));
    }
    line(wxS("?>"));
    return code;
}
