// CZizUvudizaEditProfile: defaults and the edit-profile script.
#include "objects/membership/ZizUvudizaEditProfile.h"

#include "core/HtmlTextHelpers.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"

wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaEditProfile, CZizUvudizaSignup);

namespace
{
const wxString kLineEnd = wxS("\r\n");

wxString Literal(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}
} // namespace

CZizUvudizaEditProfile::CZizUvudizaEditProfile()
{
    CommonConstruct();
}

CZizUvudizaEditProfile::CZizUvudizaEditProfile(const wxRect& rect) : CZizUvudizaSignup(rect)
{
    CommonConstruct();
}

void CZizUvudizaEditProfile::CommonConstruct()
{
    m_strTitle = wxS("Edit Profile");
    m_strButton = wxS("Update");
    m_bEditProfile = true;
    m_strFormName = wxS("editprofileform");
    m_strTooManyError = wxS("Too many changes of your profile. Please try again later.");
}

wxString CZizUvudizaEditProfile::GetName()
{
    return wxS("EditProfile");
}

int CZizUvudizaEditProfile::GetImageIndex()
{
    return 67;
}

wxString CZizUvudizaEditProfile::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    return MembershipKinds::OwnFormVariables(*this, EditProfileCode());
}

wxString CZizUvudizaEditProfile::EditProfileCode()
{
    const SMembershipSettings settings = Settings();
    const SCustomProfileFieldNames names = CustomProfileFieldNames(m_arrCustomFields);
    // Without an access page a stranger gets a refusal, not a redirect to
    // the page itself.
    const wxString deny = MembershipKinds::DenyCode(*this, settings.m_strAccessDeniedPage);
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    line(wxS("FormToken();"));
    line(wxS("$member_store = ") + MembershipStoreCode(settings) + wxS(";"));
    line(FieldTableCode(names.m_arrNames));
    line(wxS("if (!MemberLoggedIn($member_store))"));
    line(wxS("{"));
    line(wxS("   ") + deny);
    line(wxS("}"));
    line(wxS("$member_status = MemberFind($member_store, MemberName(), $member_record);"));
    line(wxS("if ($member_status === 'missing')"));
    line(wxS("{"));
    line(wxS("   die('User database not found!');"));
    line(wxS("}"));
    line(wxS("if ($member_status === 'error')"));
    line(wxS("{"));
    line(wxS("   MemberStoreFailed();"));
    line(wxS("}"));
    // A member whose record is gone or not active counts as not logged in.
    line(wxS("if ($member_status !== 'ok' || !MemberIsActive($member_record))"));
    line(wxS("{"));
    line(wxS("   ") + deny);
    line(wxS("}"));
    line(wxS("$error_message = '';"));
    line(wxS("$db_username = $member_record['username'];"));
    line(wxS("$db_fullname = $member_record['fullname'];"));
    line(wxS("$db_email = $member_record['email'];"));
    line(wxS("$db_extra = $member_record['extra'];"));
    line(wxS("if (MemberIsPost('editprofileform'))"));
    line(wxS("{"));
    code << ChecksCode(names.m_arrNames, true);
    line(wxS("   if ($error_message === '')"));
    line(wxS("   {"));
    // Each change rewrites the member file: a member's changes, and those
    // from one address, are limited, counted before the new password is
    // hashed, so that a refused change costs neither. A member's change
    // takes his own turn: one that finds his earlier change under way is
    // answered busy before it is counted; no other member's change, nor a
    // visitor's sign-up, ever does that.
    line(wxS("      $status = MemberChangeTurn($member_store, 'member', MemberName());"));
    line(wxS("      if ($status === 'ok')"));
    line(wxS("      {"));
    line(wxS("         $status = MemberChangeBegin($member_store, MemberName(), $change_wait);"));
    line(wxS("      }"));
    line(wxS("      if ($status === 'error')"));
    line(wxS("      {"));
    line(wxS("         MemberStoreFailed();"));
    line(wxS("      }"));
    line(wxS("      if ($status === 'ok')"));
    line(wxS("      {"));
    line(wxS("         $changes = array('username' => $newusername, 'email' => $newemail, 'fullname' => $newfullname, "
             "'extra' => $extra);"));
    line(wxS("         if ($newpassword !== '')"));
    line(wxS("         {"));
    line(wxS("            $changes['password'] = MemberHashPassword($newpassword);"));
    line(wxS("         }"));
    line(wxS("         $status = MemberUpdate($member_store, 'username', MemberName(), $changes, $changed);"));
    // A change that wrote nothing (the record held it already, or it was
    // refused) is not counted, unless it waited for the site's changes
    // ahead of it, and so did cost the server; a new name takes the old
    // one's count.
    line(wxS("         if ($status !== 'busy' && ($status !== 'ok' || $changed === 0))"));
    line(wxS("         {"));
    line(wxS("            MemberChangeForget($member_store, MemberName());"));
    line(wxS("         }"));
    line(wxS("         else if ($newusername !== MemberName())"));
    line(wxS("         {"));
    line(wxS("            MemberChangeRenamed($member_store, MemberName(), $newusername);"));
    line(wxS("         }"));
    line(wxS("      }"));
    line(wxS("      if ($status === 'many')"));
    line(wxS("      {"));
    line(wxS("         MemberTooManyStatus($change_wait);"));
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
    line(wxS("      else if ($status === 'notfound')"));
    line(wxS("      {"));
    line(wxS("         ") + deny);
    line(wxS("      }"));
    line(wxS("      else if ($status !== 'ok')"));
    line(wxS("      {"));
    line(wxS("         MemberStoreFailed();"));
    line(wxS("      }"));
    line(wxS("      else"));
    line(wxS("      {"));
    // A new session id, the old one ending only once the member's requests
    // still in flight with it (a crowd of his edits sent together) are
    // answered: ended at once, they would find no session and be refused
    // as a stranger's.
    line(wxS("         MemberSessionRenew();"));
    line(wxS("         $_SESSION['username'] = $newusername;"));
    line(wxS("         $_SESSION['fullname'] = $newfullname;"));
    line(wxS("         MemberRedirect(") + MembershipPageCode(settings.m_strSuccessPage) + wxS(");"));
    line(wxS("      }"));
    line(wxS("   }"));
    line(wxS("}"));
    line(wxS("?>"));
    return code;
}
