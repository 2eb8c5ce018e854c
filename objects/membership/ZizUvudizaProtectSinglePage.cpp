// CZizUvudizaProtectSinglePage: record, copy, canvas look, the password's
// hash and the guard's PHP in both modes.
#include "objects/membership/ZizUvudizaProtectSinglePage.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/SiteAddresses.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipSettings.h"
#include "objects/script/WebHtml.h"

#include <wx/intl.h>

#include <crypt.h>

#include <algorithm>
#include <cstring>
#include <memory>

// Guards a page with a single password by writing PHP that runs before the page and exits unless
// the visitor is admitted. A password passes PasswordProblem() and HashPassword(), and only the
// resulting hash is kept, stored by Serialize() and written into the PHP. GetStartofPageHTML()
// chooses between FormCode(), which remembers the visitor in the session, and HttpCode(), which
// checks the credentials of each request. Both count failed guesses in the place PlaceCode()
// describes. An empty hash admits nobody, and m_bStoredPasswordRefused lets the publish warning
// say why it is empty.
wxIMPLEMENT_DYNAMIC_CLASS(CZizUvudizaProtectSinglePage, CBriselObject);

namespace
{
const wxString kLineEnd = wxS("\r\n");

// The password a new guard starts with, hashed once.
const wxString& DefaultHash()
{
    // The hash is slow to compute by design, and every constructor needs it, even for an object
    // about to be loaded or cloned. The local static computes it at first use, and later guards
    // copy the same string.
    static const wxString hash = CZizUvudizaProtectSinglePage::HashPassword(wxS("lemonade"));
    return hash;
}

// Single quotes matter here: in double quotes PHP would take the dollar signs of a hash such as
// "$2y$10$..." for the start of variables.
wxString Literal(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}

// The characters are dropped, not replaced by spaces: "Members\r\nonly" becomes "Membersonly".
// PHP's header() refuses a value with a line break or a NUL in it.
wxString WithoutLineBreaks(const wxString& text)
{
    wxString line;
    for (wxUniChar c : text)
        if (c != '\r' && c != '\n' && c != 0)
            line += c;
    return line;
}
} // namespace

CZizUvudizaProtectSinglePage::CZizUvudizaProtectSinglePage()
{
    CommonConstruct();
}

CZizUvudizaProtectSinglePage::CZizUvudizaProtectSinglePage(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

void CZizUvudizaProtectSinglePage::CommonConstruct()
{
    m_colText = wxColour(83, 83, 83);
    m_strFontFamily = wxS("Arial");
    m_nFontSize = 8;
    m_bHideOpacityRow = true;
    m_strPasswordHash = DefaultHash();
}

// An empty result means the password can be used, and the empty password passes too. The limit is
// that of bcrypt and counts UTF-8 bytes, not characters: 72 plain letters pass, while 40 letters
// of two bytes each make 80 and are refused.
wxString CZizUvudizaProtectSinglePage::PasswordProblem(const wxString& password)
{
    if (password.find(wxUniChar(0)) != wxString::npos)
        return _("A password may not hold a NUL character: the server's check would read only what comes before it.");
    const size_t bytes = password.utf8_str().length();
    if (bytes > 72)
        return wxString::Format(_("A password may hold at most 72 bytes, and this one has %d: the server's check "
                                  "reads no further. A letter beyond A to Z takes two to four bytes."),
                                static_cast<int>(bytes));
    return wxString();
}

// Any failure gives an empty string, never a partial hash. A good result has 60 characters:
// "$2y$10$", 22 of salt and 31 of digest.
wxString CZizUvudizaProtectSinglePage::HashPassword(const wxString& password)
{
    if (!PasswordProblem(password).empty())
        return wxString();
    char salt[CRYPT_GENSALT_OUTPUT_SIZE];
    // With no random bytes passed in, the library draws the salt from the system's own source. The
    // cost of 10 means 2^10 = 1024 rounds, and the server pays the same for each check.
    if (!crypt_gensalt_rn("$2y$", 10, nullptr, 0, salt, sizeof salt))
        return wxString();
    // The work area is tens of kilobytes, so it lives on the heap rather than the stack, and it
    // has to be zeroed before its first use.
    auto data = std::make_unique<crypt_data>();
    std::memset(data.get(), 0, sizeof(crypt_data));
    const wxScopedCharBuffer utf8 = password.utf8_str();
    const char* hash = crypt_r(utf8.data(), salt, data.get());
    // crypt_r() reports failure by null or by a string that starts with '*', which must not be
    // stored as if it were a hash. A good result points into the work area, so it is copied into a
    // wxString before that is freed.
    if (!hash || hash[0] == '*')
        return wxString();
    return wxString::FromUTF8(hash);
}

// This tells a stored hash from a password in clear by its form alone: the length, the prefix and
// the characters after it. The '$' is allowed there because one more follows the two digits of the
// cost, as in "$2y$10$".
bool CZizUvudizaProtectSinglePage::IsPasswordHash(const wxString& text)
{
    if (text.length() != 60 || !(text.StartsWith(wxS("$2y$")) || text.StartsWith(wxS("$2b$"))))
        return false;
    for (wxUniChar c : text.Mid(4))
    {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '/' || c == '$';
        if (!allowed)
            return false;
    }
    return true;
}

// A refused password leaves both the old hash and the refusal flag untouched. An empty one removes
// the hash, which closes the page to everyone instead of opening it.
bool CZizUvudizaProtectSinglePage::SetPassword(const wxString& password)
{
    if (!PasswordProblem(password).empty())
        return false;
    m_strPasswordHash = password.empty() ? wxString() : HashPassword(password);
    m_bStoredPasswordRefused = false;
    return true;
}

wxString CZizUvudizaProtectSinglePage::GetName()
{
    return wxS("ProtectSinglePage");
}

int CZizUvudizaProtectSinglePage::GetImageIndex()
{
    return 74;
}

bool CZizUvudizaProtectSinglePage::HasAnimations()
{
    return false;
}

void CZizUvudizaProtectSinglePage::OnEditProperties()
{
}

void CZizUvudizaProtectSinglePage::FreeMemory()
{
}

void CZizUvudizaProtectSinglePage::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    for (wxString* text : {&m_strButton, &m_strPasswordLabel, &m_strIntroMessage, &m_strPasswordInvalidError})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}

// The canvas box is never smaller than 48 by 48: a rectangle of 20 by 60 becomes 48 by 60, with
// its position unchanged.
void CZizUvudizaProtectSinglePage::MoveTo(const wxRect& rect, CBriselView* view)
{
    wxRect fitted = rect;
    fitted.width = std::max(fitted.width, 48);
    fitted.height = std::max(fitted.height, 48);
    CBriselObject::MoveTo(fitted, view);
}

// The hash is copied as it is, so the copy accepts the same password. The refusal flag goes with
// it, or the copy's publish warning would give the wrong reason for an empty hash. Without both a
// document and a page item, the clone is returned without being added.
CBriselObject* CZizUvudizaProtectSinglePage::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    CZizUvudizaProtectSinglePage* clone = new CZizUvudizaProtectSinglePage(m_rect);
    CloneBaseMembers(clone);
    clone->m_strPasswordHash = m_strPasswordHash;
    clone->m_bStoredPasswordRefused = m_bStoredPasswordRefused;
    clone->m_nProtectionMethod = m_nProtectionMethod;
    clone->m_colText = m_colText;
    clone->m_nReserved = m_nReserved;
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_nFontSize = m_nFontSize;
    clone->m_bBold = m_bBold;
    clone->m_bItalic = m_bItalic;
    clone->m_bUnderline = m_bUnderline;
    clone->m_strButton = m_strButton;
    clone->m_strPasswordLabel = m_strPasswordLabel;
    clone->m_strTitle = m_strTitle;
    clone->m_strIntroMessage = m_strIntroMessage;
    clone->m_strPasswordInvalidError = m_strPasswordInvalidError;
    clone->m_strUsername = m_strUsername;
    if (doc && item)
        doc->Add(item, clone);
    CopyIdentityTo(clone);
    return clone;
}

bool CZizUvudizaProtectSinglePage::UseDIV()
{
    return false;
}

void CZizUvudizaProtectSinglePage::ClampStoredNumbers()
{
    // MethodHttpToo is folded into MethodHttp, which loses nothing because GetStartofPageHTML()
    // writes the same code for both.
    CBriselObject::ClampStoredNumbers();
    // Its row offers the login form and HTTP authentication; a value of
    // neither (which would leave the page open to everyone) is read as the
    // form, so that a damaged project never opens a protected page.
    m_nProtectionMethod =
        m_nProtectionMethod == MethodHttp || m_nProtectionMethod == MethodHttpToo ? MethodHttp : MethodForm;
}

bool CZizUvudizaProtectSinglePage::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    // The stored string goes through a local because on reading it can be a hash or clear text,
    // and m_strPasswordHash may hold only a hash. The order of the fields below is the record
    // format and must match between the two directions.
    wxString password = m_strPasswordHash;
    if (storing)
        ar << password << m_nProtectionMethod;
    else
        ar >> password >> m_nProtectionMethod;
    SerializeColor(ar, m_colText);
    if (storing)
        ar << m_nReserved << m_strFontFamily << m_nFontSize << m_bBold << m_bItalic << m_bUnderline << m_strButton
           << m_strPasswordLabel << m_strTitle << m_strIntroMessage << m_strPasswordInvalidError << m_strUsername;
    else
    {
        ar >> m_nReserved >> m_strFontFamily >> m_nFontSize >> m_bBold >> m_bItalic >> m_bUnderline >> m_strButton >>
            m_strPasswordLabel >> m_strTitle >> m_strIntroMessage >> m_strPasswordInvalidError >> m_strUsername;
        // An older file holds the password in clear: only its hash is kept.
        // One that cannot be set is dropped rather than hashed in part:
        // the page then admits nobody, and the publish says why.
        m_bStoredPasswordRefused = false;
        // The order of the tests matters. The constructor has already set the default hash, so an
        // empty password has to clear it, and a string that is already a hash must not be hashed
        // again.
        if (password.empty())
            m_strPasswordHash.clear();
        else if (IsPasswordHash(password))
            m_strPasswordHash = password;
        else if (!SetPassword(password))
        {
            // SetPassword() leaves the hash alone when it refuses, so without this line the page
            // would open with the default password.
            m_strPasswordHash.clear();
            m_bStoredPasswordRefused = true;
        }
    }
    return ar.IsOk();
}

bool CZizUvudizaProtectSinglePage::CopyObjectSpecificFiles(wxString& /*folder*/, bool /*force*/)
{
    return true;
}

void CZizUvudizaProtectSinglePage::WriteHTMLCode(CPageBuffer& /*out*/, bool /*publish*/)
{
}

wxString CZizUvudizaProtectSinglePage::GetPublishWarning() const
{
    // The warning covers only the methods that write a guard. With any other value no guard code
    // is written, so "admits nobody" would be untrue.
    if (!HasPassword() && (m_nProtectionMethod >= MethodForm && m_nProtectionMethod <= MethodHttpToo))
        return m_bStoredPasswordRefused
                   ? _("The password the project held for the page has a NUL character or more than 72 bytes, which "
                       "the server cannot check whole: the page admits nobody until a new password is set.")
                   : _("The page has no password: it admits nobody.");
    return wxString();
}

// The failed passwords are counted in a folder the server makes beside the
// page.
wxArrayString CZizUvudizaProtectSinglePage::GetServerWrittenFolders() const
{
    wxArrayString folders;
    // The document and the page item are needed to work out the site folder.
    // GetServerClosedFolders() has the same condition and names the same folder as a bare path,
    // and PlaceCode() uses that name on the server, so the three belong together.
    if (m_pDoc && m_pPageItem && HasPassword() && m_nProtectionMethod >= MethodForm &&
        m_nProtectionMethod <= MethodHttpToo)
    {
        const wxString folder = GetSiteFolder(*m_pDoc, m_pPageItem);
        folders.Add(wxString::Format(_("'%s' (the failed passwords of '%s', which the server keeps in a folder of "
                                       "its own there)"),
                                     folder + MembershipFileFolderName(), m_strID));
    }
    return folders;
}

wxArrayString CZizUvudizaProtectSinglePage::GetServerClosedFolders() const
{
    wxArrayString folders;
    if (m_pDoc && m_pPageItem && HasPassword() && m_nProtectionMethod >= MethodForm &&
        m_nProtectionMethod <= MethodHttpToo)
        folders.Add(GetSiteFolder(*m_pDoc, m_pPageItem) + MembershipFileFolderName());
    return folders;
}

// For a page at /site/members.php, 'file' is members.php inside the membership folder of /site,
// and 'earlier' is /site/members.php itself. Each page thus has a count of its own. The login
// limits come from default settings, not from fields of this object.
wxString CZizUvudizaProtectSinglePage::PlaceCode()
{
    return wxS("$page_place = array('type' => 'file', 'file' => __DIR__ . '/") + MembershipFileFolderName() +
           wxS("/' . basename(__FILE__), 'earlier' => __FILE__, 'logins' => ") +
           MembershipLoginLimitsCode(SMembershipSettings()) + wxS(");");
}

wxString CZizUvudizaProtectSinglePage::FormCode()
{
    const wxString colour = RGB2String(m_colText);
    // One style serves all the texts of the form. It ends with a semicolon so that each use can
    // append its own colour, and it is made fit for an attribute as a whole, since it is only ever
    // placed inside style="...".
    wxString style = wxS("font-size:") + PointToPixel(m_nFontSize) + wxS("px;font-family:") +
                     GetFontFamilyStack(m_strFontFamily, true) + wxS(";font-weight:") +
                     (m_bBold ? wxS("bold") : wxS("normal")) + wxS(";");
    if (m_bItalic)
        style << wxS("font-style:italic;");
    style << (m_bUnderline ? wxS("text-decoration:underline;") : wxS("text-decoration:none;"));
    style = ToSafeAttribute(style);
    // The page's own title goes into the browser's title bar, with the form's title as a fallback.
    // The band above the password box shows the form's title in either case.
    wxString title = m_pPageItem ? m_pPageItem->m_Page.m_strTitle : wxString();
    if (title.empty())
        title = m_strTitle;

    wxString code;
    // "line" writes PHP source, while "echo" wraps finished HTML in a PHP literal. Field texts are
    // therefore escaped twice, first for HTML by EscapeText() and then for the PHP string, and
    // leaving out either step breaks the output for texts with markup or quotes.
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    auto echo = [&line](const wxString& html) { line(wxS("   echo ") + Literal(html) + wxS(";")); };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    line(wxS("$page_hash = ") + Literal(m_strPasswordHash) + wxS(";"));
    // The session keeps a digest of the hash, not the hash itself. A new password gives a new key,
    // so visitors who unlocked the page earlier have to enter it again.
    line(wxS("$page_key = $page_hash === '' ? '' : hash('sha256', $page_hash);"));
    // This has to come before the session is read: the code written here has no session_start() of
    // its own.
    line(wxS("FormToken();"));
    // An empty key never unlocks, even if the session holds an empty string too. hash_equals()
    // accepts only strings, hence the type test before it.
    line(wxS("$page_unlocked = $page_key !== '' && isset($_SESSION['password']) && is_string($_SESSION['password']) "
             "&& hash_equals($page_key, $_SESSION['password']);"));
    line(wxS("$page_failed = false;"));
    // The failed guesses are counted in the folder of its own beside the
    // page, where those counted beside the page itself by an earlier
    // version move.
    line(PlaceCode());
    // The name must match the hidden form_name field written further down, or the post is ignored
    // and the form simply shows again.
    line(wxS("if (!$page_unlocked && MemberIsPost('pagepassword'))"));
    line(wxS("{"));
    // A post from elsewhere is refused before it counts: it could lock the
    // page for every visitor.
    line(wxS("   if (!MemberTokenValid())"));
    line(wxS("   {"));
    line(wxS("      MemberFormExpired();"));
    line(wxS("   }"));
    // The guess is registered before the password is checked, and its result is then passed on to
    // report success or failure.
    line(wxS("   $page_guess = MemberLoginGuess($page_place, 'page', '');"));
    line(wxS("   if (MemberPasswordVerifies(MemberPost('password'), $page_hash))"));
    line(wxS("   {"));
    line(wxS("      MemberLoginSucceeded($page_place, 'page', '', $page_guess);"));
    // The visitor gets a new session id before the page is unlocked, and the session under the old
    // id is deleted.
    line(wxS("      session_regenerate_id(true);"));
    line(wxS("      $_SESSION['password'] = $page_key;"));
    // $page_unlocked was worked out before the post was handled, so it takes a new request to show
    // the page; it also keeps a reload from posting the password again. The redirect has to end
    // the script, or the lines below would count the right password as wrong.
    line(wxS("      MemberRedirect(basename(isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : ''));"));
    line(wxS("   }"));
    line(wxS("   MemberLoginWrong($page_place, 'page', '', $page_guess);"));
    line(wxS("   $page_failed = true;"));
    line(wxS("}"));
    line(wxS("if (!$page_unlocked)"));
    line(wxS("{"));
    line(wxS("   header('Content-Type: text/html; charset=utf-8');"));
    echo(wxS("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + EscapeText(title) +
         wxS("</title>\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n</head>\n<body>\n"
             "<div style=\"text-align:center\">\n<br>\n"));
    line(wxS("   if ($page_failed)"));
    line(wxS("   {"));
    line(wxS("      echo ") +
         Literal(wxS("<p style=\"") + style + wxS("color:#FF0000\">") + EscapeText(m_strPasswordInvalidError) +
                 wxS("</p>\n")) +
         wxS(";"));
    line(wxS("   }"));
    line(wxS("   else"));
    line(wxS("   {"));
    line(wxS("      echo ") +
         Literal(wxS("<p style=\"") + style + wxS("color:") + colour + wxS("\">") + EscapeText(m_strIntroMessage) +
                 wxS("</p>\n")) +
         wxS(";"));
    line(wxS("   }"));
    // The form posts to the bare file name, such as members.php for /site/members.php, so any
    // query string is dropped. The value is known only at run time, so this line can't use the
    // "echo" helper.
    line(wxS("   echo '<form method=\"post\" action=\"' . htmlspecialchars(basename(isset($_SERVER['SCRIPT_NAME']) ? "
             "(string)$_SERVER['SCRIPT_NAME'] : ''), ENT_QUOTES) . '\">' . \"\\n\";"));
    echo(wxS("<input type=\"hidden\" name=\"form_name\" value=\"pagepassword\">\n"));
    line(wxS("   echo MemberTokenField() . \"\\n\";"));
    // The one text colour serves as the table's border, the band's background and the colour of
    // the labels, with white text on the band.
    echo(wxS("<table style=\"margin:0 auto;border-collapse:collapse;background-color:#FFFFFF;border:1px solid ") + colour +
         wxS("\">\n<tr>\n<td colspan=\"2\" style=\"text-align:center;padding:4px;background-color:") + colour +
         wxS(";") + style + wxS("color:#FFFFFF\"><b>") + EscapeText(m_strTitle) + wxS("</b></td>\n</tr>\n<tr>\n"
         "<td style=\"") + style + wxS("color:") + colour +
         wxS(";text-align:right;width:30%;height:60px;padding:3px\"><label for=\"password\">") +
         EscapeText(m_strPasswordLabel) + wxS("</label></td>\n<td style=\"") + style + wxS("color:") + colour +
         wxS(";text-align:left;width:70%;height:60px;padding:3px\"><input type=\"password\" name=\"password\" "
             "id=\"password\" autocomplete=\"current-password\" style=\"border:1px solid ") +
         colour + wxS(";width:120px\">&nbsp;&nbsp;<input type=\"submit\" value=\"") +
         ToSafeLineAttribute(m_strButton) + wxS("\"></td>\n</tr>\n</table>\n</form>\n</div>\n</body>\n</html>\n"));
    // This is what keeps the page back: the page's own content follows the closing tag and would
    // otherwise be sent after the form.
    line(wxS("   exit;"));
    line(wxS("}"));
    line(wxS("?>"));
    return code;
}

wxString CZizUvudizaProtectSinglePage::HttpCode()
{
    // The realm is a quoted header value: no quote, backslash or line break.
    wxString realm;
    for (wxUniChar c : WithoutLineBreaks(m_strIntroMessage))
        if (c != '"' && c != '\\')
            realm += c;
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    line(wxS("$page_hash = ") + Literal(m_strPasswordHash) + wxS(";"));
    line(wxS("$page_user = ") + Literal(m_strUsername) + wxS(";"));
    // The credentials as the browser sent them, read from its header where
    // the server shows it: PHP's own PHP_AUTH_USER and PHP_AUTH_PW end at
    // a NUL, so that the right password followed by a NUL and anything
    // would pass for it.
    line(wxS("$auth_header = null;"));
    // Header names are not case-sensitive, hence strcasecmp(). Where this function does not exist
    // or shows no such header, the server variable below is tried.
    line(wxS("$auth_headers = function_exists('apache_request_headers') ? apache_request_headers() : false;"));
    line(wxS("foreach (is_array($auth_headers) ? $auth_headers : array() as $auth_name => $auth_value)"));
    line(wxS("{"));
    line(wxS("   if (is_string($auth_name) && strcasecmp($auth_name, 'Authorization') == 0 && is_string($auth_value))"));
    line(wxS("   {"));
    line(wxS("      $auth_header = $auth_value;"));
    line(wxS("   }"));
    line(wxS("}"));
    line(wxS("if ($auth_header === null && isset($_SERVER['HTTP_AUTHORIZATION']) && is_string($_SERVER['HTTP_AUTHORIZATION']))"));
    line(wxS("{"));
    line(wxS("   $auth_header = $_SERVER['HTTP_AUTHORIZATION'];"));
    line(wxS("}"));
    line(wxS("$auth_user = null;"));
    line(wxS("$auth_password = null;"));
    // PHP's own variables are used only when no header was found. A header of another scheme than
    // Basic leaves both values null, which ends in a 401.
    line(wxS("if ($auth_header === null)"));
    line(wxS("{"));
    line(wxS("   $auth_user = isset($_SERVER['PHP_AUTH_USER']) && is_string($_SERVER['PHP_AUTH_USER']) ? "
             "$_SERVER['PHP_AUTH_USER'] : null;"));
    line(wxS("   $auth_password = isset($_SERVER['PHP_AUTH_PW']) && is_string($_SERVER['PHP_AUTH_PW']) ? "
             "$_SERVER['PHP_AUTH_PW'] : null;"));
    line(wxS("}"));
    line(wxS("else if (strncasecmp($auth_header, 'Basic ', 6) == 0)"));
    line(wxS("{"));
    // The limit of 2 keeps colons in the password: "ann:a:b" gives the user "ann" and the password
    // "a:b". Without a colon there is only one part, and both values stay null.
    line(wxS("   $auth_pair = explode(':', (string)base64_decode(substr($auth_header, 6)), 2);"));
    line(wxS("   if (count($auth_pair) == 2)"));
    line(wxS("   {"));
    line(wxS("      list($auth_user, $auth_password) = $auth_pair;"));
    line(wxS("   }"));
    line(wxS("}"));
    // Guesses sent with the request are limited as on the password form.
    line(PlaceCode());
    // A browser's first request normally carries no credentials, so it is not counted as a guess.
    line(wxS("$page_guess = null;"));
    line(wxS("if ($auth_user !== null)"));
    line(wxS("{"));
    line(wxS("   $page_guess = MemberLoginGuess($page_place, 'page', '');"));
    line(wxS("}"));
    // An empty hash fails at once, whatever was sent. An empty user name in the project means that
    // any name is accepted and the password alone decides.
    line(wxS("$login_successful = $page_hash !== '' && $auth_user !== null && $auth_password !== null"));
    line(wxS("   && ($page_user === '' || hash_equals($page_user, $auth_user)) && MemberPasswordVerifies($auth_password, "
             "$page_hash);"));
    line(wxS("if ($auth_user !== null)"));
    line(wxS("{"));
    line(wxS("   if ($login_successful)"));
    line(wxS("   {"));
    line(wxS("      MemberLoginSucceeded($page_place, 'page', '', $page_guess);"));
    line(wxS("   }"));
    line(wxS("   else"));
    line(wxS("   {"));
    line(wxS("      MemberLoginWrong($page_place, 'page', '', $page_guess);"));
    line(wxS("   }"));
    line(wxS("}"));
    line(wxS("if (!$login_successful)"));
    line(wxS("{"));
    // The realm stands in a double-quoted header value inside a single-quoted PHP string, so it is
    // escaped for the latter. The charset asks the browser to send UTF-8, the encoding the
    // password was hashed in.
    line(wxS("   header('WWW-Authenticate: Basic realm=\"") + EscapePHPString(realm) + wxS("\", charset=\"UTF-8\"');"));
    line(wxS("   http_response_code(401);"));
    // As plain text the message needs no HTML escaping, only that of the PHP literal.
    line(wxS("   header('Content-Type: text/plain; charset=utf-8');"));
    line(wxS("   echo ") + Literal(m_strPasswordInvalidError) + wxS(";"));
    line(wxS("   exit;"));
    line(wxS("}"));
    line(wxS("?>"));
    return code;
}

// A page that is not PHP gets no code, as the server would not run it. ClampStoredNumbers() brings
// the stored method to one of the two handled here, so the empty result at the end is for values
// that have not been through it.
wxString CZizUvudizaProtectSinglePage::GetStartofPageHTML()
{
    if (!MembershipKinds::OnPhpPage(*this))
        return wxString();
    if (m_nProtectionMethod == MethodForm)
        return FormCode();
    if (m_nProtectionMethod == MethodHttp || m_nProtectionMethod == MethodHttpToo)
        return HttpCode();
    return wxString();
}

bool CZizUvudizaProtectSinglePage::ConvertToForm()
{
    // The snippet receives the finished code with the current hash and texts in it, so later
    // changes to this object do not reach it.
    MembershipKinds::AddSnippet(*this, m_rect, CWebHtml::TypeStartOfPage,
                                                    wxS("Single Page Protect"), GetStartofPageHTML());
    return true;
}
