// CZizUvudizaAdmin: the administration page the frame shows, written at
// publishing beside the site's pages.
#include "objects/membership/ZizUvudizaAdmin.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "objects/form/MailerLibrary.h"
#include "objects/membership/CustomProfileFields.h"
#include "objects/membership/MembershipModule.h"

#include <wx/file.h>
#include <wx/log.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

namespace
{
// Builds the administration page as one PHP text and writes it into the publish folder under the
// frame name. AdminPageCode joins the membership module, the settings of this object as PHP
// constants and variables, the fixed logic in kAdminLogic, the style sheet and the fixed markup in
// kAdminBody. The order matters: the logic reads the settings and calls the module's functions,
// and it has to send headers and redirects before the first HTML goes out. The two fixed parts
// work together through variables such as $signed_in, $admin_message, $action and $id.
// CopyObjectSpecificFiles checks the name, copies the mailer library and then saves the page.
const wxString kLineEnd = wxS("\r\n");

// Makes a single-quoted PHP string of the text. Values taken from the object's fields pass through
// here before they enter the code, so that a quote in a title stays part of the string.
wxString Literal(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}

// Drops carriage returns, line feeds and NULs and puts nothing in their place: "First\r\nname"
// becomes "Firstname". A literal made of the result stays on one line of the PHP code.
wxString OneLine(const wxString& text)
{
    wxString line;
    for (wxUniChar c : text)
        if (c != '\r' && c != '\n' && c != 0)
            line += c;
    return line;
}

// The page's PHP after the settings: the sign-in, the actions (each a post
// with the visitor's token) and what the page then shows.
const char* const kAdminLogic = R"php(function AdminText($text)
{
   return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8');
}
function AdminSelf()
{
   return basename(isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '');
}
function AdminPostedExtras($member_fields)
{
   $extra = array();
   foreach ($member_fields as $i => $field)
   {
      $value = MemberFieldText(MemberPost('extra' . ($i + 1)));
      if ($field['options'] !== null && $value !== '' && !in_array($value, $field['options'], true))
      {
         $value = '';
      }
      $extra[] = $value;
   }
   return $extra;
}
header('Content-Type: text/html; charset=utf-8');
FormToken();
// The sign-in holds for this page's store and password only: another site's
// administration page on the same host (or one of another store) shares
// the session cookie, never the sign-in.
$admin_session_key = 'admin_until_' . substr(hash('sha256', MemberStoreKey($member_store) . "\0" . ADMIN_PASS_HASH), 0, 32);
$signed_in = ADMIN_PASS_HASH !== '' && isset($_SESSION[$admin_session_key]) && is_int($_SESSION[$admin_session_key]) && time() <= $_SESSION[$admin_session_key];
if ($signed_in)
{
   $_SESSION[$admin_session_key] = time() + $session_timeout;
}
else
{
   unset($_SESSION[$admin_session_key]);
}
if (MemberIsFile($member_store) && !is_file(MemberFilePlaced($member_store)))
{
   echo 'User database not found!';
   exit;
}
// The page sets up what the store needs beside its members: the table the
// failed logins are counted in.
MemberCounterTableMake($member_store);
$admin_message = '';
if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST')
{
   if (!MemberTokenValid())
   {
      MemberFormExpired();
   }
   $action = MemberPost('action');
   if ($action === 'login')
   {
      // Guessing is limited as on the login form: a browser refused gets
      // no answer on its guess, right or wrong, and the owner's browser,
      // once it signed in, is never refused for others' guesses.
      $guess = MemberLoginGuess($member_store, 'admin', '');
      $password = MemberPost('admin_password');
      if (MemberPasswordVerifies($password, ADMIN_PASS_HASH))
      {
         MemberLoginSucceeded($member_store, 'admin', '', $guess);
         session_regenerate_id(true);
         $_SESSION[$admin_session_key] = time() + $session_timeout;
         MemberRedirect(AdminSelf());
      }
      MemberLoginWrong($member_store, 'admin', '', $guess);
      $admin_message = 'The password is not right.';
   }
   else if (!$signed_in)
   {
      $admin_message = 'Please sign in again.';
   }
   else if ($action === 'logout')
   {
      unset($_SESSION[$admin_session_key]);
      session_regenerate_id(true);
      MemberRedirect(AdminSelf());
   }
   else if ($action === 'delete')
   {
      $status = MemberDelete($member_store, MemberPost('id'));
      if ($status === 'ok')
      {
         MemberRedirect(AdminSelf());
      }
      if ($status === 'busy')
      {
         MemberBusyStatus();
      }
      $admin_message = $status === 'notfound' ? 'User not found!' : ($status === 'busy' ? MemberBusyText() : 'The member database could not be changed.');
   }
   else if ($action === 'create' || $action === 'update')
   {
      $username = MemberFieldText(MemberPost('username'));
      $password = MemberPost('password');
      $changes = array('username' => $username, 'fullname' => MemberFieldText(MemberPost('fullname')),
         'email' => MemberFieldText(MemberPost('email')), 'active' => MemberPost('active') === '0' ? '0' : '1',
         'extra' => AdminPostedExtras($member_fields));
      $too_long = MemberTooLong($changes);
      if ($username === '')
      {
         $admin_message = 'The user name may not be empty.';
      }
      else if ($username !== trim($username))
      {
         $admin_message = 'The user name may not begin or end with a blank.';
      }
      else if ($too_long !== null)
      {
         $limits = MemberFieldLimits();
         $admin_message = is_int($too_long) ? 'Field ' . ($too_long + 1) . ' may hold at most ' . $limits['extra'] . ' characters.'
            : 'The ' . array('username' => 'user name', 'email' => 'e-mail address', 'fullname' => 'full name')[$too_long] . ' may hold at most ' . $limits[$too_long] . ' characters.';
      }
      else if ($action === 'create' && $password === '')
      {
         $admin_message = 'The password may not be empty.';
      }
      // Its hash would be made of what comes before a NUL, or of the first
      // 72 bytes: whoever typed that beginning would log in.
      else if ($password !== '' && !MemberPasswordSettable($password))
      {
         $admin_message = 'The password may hold at most 72 bytes (a letter beyond A to Z takes two to four) and no NUL character.';
      }
      else
      {
         if ($password !== '')
         {
            $changes['password'] = MemberHashPassword($password);
         }
         if ($action === 'create')
         {
            $changes['code'] = 'NA';
            $status = MemberAdd($member_store, $changes);
         }
         else
         {
            $status = MemberUpdate($member_store, 'username', MemberPost('id'), $changes);
         }
         if ($status === 'ok')
         {
            MemberRedirect(AdminSelf());
         }
         if ($status === 'busy')
         {
            MemberBusyStatus();
         }
         $admin_message = $status === 'exists' ? 'User already exists!' : ($status === 'notfound' ? 'User not found!'
            : ($status === 'busy' ? MemberBusyText() : 'The member database could not be changed.'));
      }
   }
}
$action = MemberQuery('action');
$id = MemberQuery('id');
?>)php";

// Shows one of four views, tested in this order: the login form when not signed in, a message with
// a link back, the edit or new form, or the list. The sign-in test has to stay first, as the
// others show member data. $action and $id come from the query here, because kAdminLogic sets them
// anew after the posted actions. The edit form posts the old user name as id, so the name itself
// can change. In the list, 250 members make 3 pages; page 9 is brought back to 3, which shows
// members 201 to 250.
const char* const kAdminBody = R"php(<?php
if (!$signed_in)
{
   echo "<main>\n<h1>User administrator login</h1>\n";
   if ($admin_message !== '')
   {
      echo '<p class="message">' . AdminText($admin_message) . "</p>\n";
   }
   echo '<form method="post" action="' . AdminText(AdminSelf()) . "\">\n";
   echo '<input type="hidden" name="action" value="login">' . MemberTokenField() . "\n";
   echo "<input type=\"password\" name=\"admin_password\" size=\"20\" aria-label=\"Password\" autocomplete=\"current-password\">\n";
   echo "<input type=\"submit\" value=\"Login\" name=\"submit\">\n";
   echo "</form>\n</main>\n";
}
else if ($admin_message !== '')
{
   echo '<p class="message">' . AdminText($admin_message) . '</p><p><a href="' . AdminText(AdminSelf()) . "\">Back</a></p>\n";
}
else if ($action === 'edit' || $action === 'new')
{
   $values = array('username' => '', 'fullname' => '', 'email' => '', 'active' => '1', 'extra' => array());
   if ($action === 'edit')
   {
      $status = MemberFind($member_store, $id, $record);
      if ($status === 'ok')
      {
         $values = $record;
      }
      else if ($status === 'error')
      {
         MemberStoreFailed();
      }
   }
   echo '<form action="' . AdminText(AdminSelf()) . "\" method=\"post\">\n";
   echo '<input type="hidden" name="action" value="' . ($action === 'new' ? 'create' : 'update') . '">';
   echo '<input type="hidden" name="id" value="' . AdminText($id) . '">' . MemberTokenField() . "\n";
   echo "<table>\n";
   echo '<tr><td><label for="username">Username:</label></td><td><input type="text" size="50" name="username" id="username" value="' . AdminText($values['username']) . "\"></td></tr>\n";
   echo "<tr><td><label for=\"password\">Password:</label></td><td><input type=\"password\" size=\"50\" name=\"password\" id=\"password\" value=\"\" autocomplete=\"new-password\"></td></tr>\n";
   echo '<tr><td><label for="fullname">Fullname:</label></td><td><input type="text" size="50" name="fullname" id="fullname" value="' . AdminText($values['fullname']) . "\"></td></tr>\n";
   echo '<tr><td><label for="email">Email:</label></td><td><input type="text" size="50" name="email" id="email" value="' . AdminText($values['email']) . "\"></td></tr>\n";
   foreach ($member_fields as $i => $field)
   {
      $name = 'extra' . ($i + 1);
      $value = isset($values['extra'][$i]) ? $values['extra'][$i] : '';
      echo '<tr><td><label for="' . $name . '">' . AdminText($field['title']) . '</label></td><td style="text-align:left">';
      if ($field['options'] === null)
      {
         echo '<input type="text" size="50" name="' . $name . '" id="' . $name . '" value="' . AdminText($value) . '">';
      }
      else
      {
         echo '<select name="' . $name . '" id="' . $name . '">';
         foreach ($field['options'] as $option)
         {
            echo '<option value="' . AdminText($option) . '"' . ($option === $value ? ' selected' : '') . '>' . AdminText($option) . '</option>';
         }
         echo '</select>';
      }
      echo "</td></tr>\n";
   }
   echo '<tr><td><label for="active">Active:</label></td><td style="text-align:left"><select name="active" id="active"><option ' . ($values['active'] === '0' ? 'selected ' : '') . 'value="0">Not active</option><option ' . ($values['active'] !== '0' ? 'selected ' : '') . "value=\"1\">Active</option></select></td></tr>\n";
   echo '<tr><td>&nbsp;</td><td style="text-align:left"><input type="submit" name="cmdSubmit" value="Save">&nbsp;&nbsp;<input type="reset" name="cmdReset" value="Reset">&nbsp;&nbsp;<a href="' . AdminText(AdminSelf()) . "\">Back</a></td></tr>\n";
   echo "</table>\n</form>\n";
}
else
{
   // The list goes page by page, so that the page holds the members it
   // shows and never the whole store, however many sign up.
   $per_page = 100;
   $page = min(max(1, (int)MemberQuery('page')), 100000000);
   $status = MemberListPage($member_store, ($page - 1) * $per_page, $per_page, $records, $total);
   $pages = max(1, (int)ceil($total / $per_page));
   if ($status === 'ok' && $page > $pages)
   {
      $page = $pages;
      $status = MemberListPage($member_store, ($page - 1) * $per_page, $per_page, $records, $total);
   }
   if ($status === 'error')
   {
      echo "<p class=\"message\">The member database cannot be reached.</p>\n";
      $records = array();
      $total = 0;
   }
   if ($total > $per_page)
   {
      echo '<p>Members ' . (($page - 1) * $per_page + 1) . ' to ' . min($total, $page * $per_page) . ' of ' . $total;
      if ($page > 1)
      {
         echo ' | <a href="' . AdminText(AdminSelf() . '?page=' . ($page - 1)) . '">Previous page</a>';
      }
      if ($page < $pages)
      {
         echo ' | <a href="' . AdminText(AdminSelf() . '?page=' . ($page + 1)) . '">Next page</a>';
      }
      echo "</p>\n";
   }
   echo "<table style=\"width:100%\">\n";
   echo "<tr><th>Username</th><th>Fullname</th><th>Email</th><th>Active</th><th>Action</th></tr>\n";
   foreach ($records as $record)
   {
      echo '<tr><td>' . AdminText($record['username']) . '</td><td>' . AdminText($record['fullname']) . '</td><td>' . AdminText($record['email']) . '</td><td>' . ($record['active'] === '0' ? 'not active' : 'active') . "</td>\n";
      echo '<td><a href="' . AdminText(AdminSelf() . '?action=edit&id=' . rawurlencode($record['username'])) . '">Edit</a> | ';
      echo '<form class="inline" method="post" action="' . AdminText(AdminSelf()) . '"><input type="hidden" name="action" value="delete"><input type="hidden" name="id" value="' . AdminText($record['username']) . '">' . MemberTokenField() . "<input type=\"submit\" value=\"Delete\"></form></td></tr>\n";
   }
   echo "</table>\n";
   echo '<p><a href="' . AdminText(AdminSelf() . '?action=new') . '">Create new user</a></p>';
   echo '<form method="post" action="' . AdminText(AdminSelf()) . '"><input type="hidden" name="action" value="logout">' . MemberTokenField() . "<input type=\"submit\" value=\"Logout\"></form>\n";
}
?>)php";
} // namespace

// Returns the text without writing anything, so it can be called at any time. The code opens in
// PHP, leaves it at the end of kAdminLogic for the HTML head and enters it again in kAdminBody.
// Each piece uses names defined by an earlier one, so the pieces cannot be reordered freely.
wxString CZizUvudizaAdmin::AdminPageCode()
{
    const SMembershipSettings settings = Settings();
    // Only m_arrNames is used here, for its length; the titles and options are parsed again from
    // the rows themselves. GetPublishWarning reports the renamed entries of the same result.
    const SCustomProfileFieldNames names = CustomProfileFieldNames(m_arrCustomFields);
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    // A session of its own: the site's members and its owner never share
    // one.
    line(wxS("session_name('BRISELADMIN');"));
    // The module follows the session name because PHP takes a name for the session only before the
    // session starts. It comes ahead of the settings and the logic, which call its functions.
    code << MembershipModuleCode();
    // The logic mixes this hash into the key under which the session keeps the sign-in, so
    // publishing a different hash ends the sign-ins made under the old one. An empty hash is
    // tested for first and leaves nobody signed in.
    line(wxS("define('ADMIN_PASS_HASH', ") + Literal(OneLine(m_strAdminPasswordHash)) + wxS(");"));
    // The sign-in lapses on the server, after at least a minute.
    line(wxString::Format(wxS("$session_timeout = %d;"), std::clamp(m_nSessionTimeout, 60, 99999)));
    // $session_timeout, written just before, is 60 for a field of 0 and 600 for a field of 600.
    // The logic adds it to the current time on each signed-in request, so the limit counts from
    // the last request and not from the login.
    line(wxS("$member_store = ") + MembershipStoreCode(settings) + wxS(";"));
    wxString fields = wxS("$member_fields = array(");
    // The position k is what links a field to its data: the form posts it as "extra" followed by k
    // + 1, and the member's record holds it at index k of 'extra'. Reordering the rows of
    // m_arrCustomFields therefore shows stored values under other titles.
    for (size_t k = 0; k < names.m_arrNames.size(); ++k)
    {
        const SCustomProfileField field = ParseCustomProfileField(m_arrCustomFields[k]);
        // A text field "Phone" and a choice "Size" of S and M come out as array(array('title' =>
        // 'Phone', 'options' => null), array('title' => 'Size', 'options' => array('S', 'M'))).
        // The comma is written before each entry but the first.
        fields << (k ? wxS(", ") : wxS("")) << wxS("array('title' => ") << Literal(OneLine(field.m_strTitle))
               << wxS(", 'options' => ");
        // null and an array are told apart by the page: null gives a text input whose value is not
        // compared with a list, while an array gives a select, and a posted value missing from it
        // is stored as empty.
        if (field.IsText())
            fields << wxS("null");
        else
        {
            fields << wxS("array(");
            const wxArrayString options = CustomProfileFieldOptions(field.m_strOptions);
            for (size_t i = 0; i < options.size(); ++i)
                fields << (i ? wxS(", ") : wxS("")) << Literal(options[i]);
            fields << wxS(")");
        }
        fields << wxS(")");
    }
    fields << wxS(");");
    line(fields);
    // The fixed text may hold letters beyond ASCII, so it is decoded as UTF-8 explicitly and not
    // by the locale of the machine that publishes.
    wxString logic = wxString::FromUTF8(kAdminLogic);
    // Going through "\n" first keeps a text that already has "\r\n" from ending up with "\r\r\n".
    // Only real line breaks are touched: the \n inside the PHP strings is a backslash and a letter
    // in the raw literal and stays as it is.
    logic.Replace(wxS("\r\n"), wxS("\n"));
    logic.Replace(wxS("\n"), kLineEnd);
    code << logic << kLineEnd;

    // These declarations are put at the head of each rule made below. They are repeated and not
    // set once on body, because browsers do not pass the page's font on to inputs and selects by
    // themselves.
    const wxString font = wxS("   font-size: ") + PointToPixel(m_nFontSize) + wxS("px;") + kLineEnd + wxS("   font-family: ") +
                          GetFontFamilyStack(m_strFontFamily, false) + wxS(";") + kLineEnd + wxS("   font-weight: ") +
                          (m_bBold ? wxS("bold") : wxS("normal")) + wxS(";") + kLineEnd +
                          (m_bItalic ? wxS("   font-style: italic;") + kLineEnd : wxString()) +
                          wxS("   text-decoration: ") + (m_bUnderline ? wxS("underline") : wxS("none")) + wxS(";") +
                          kLineEnd;
    // A font family or a colour cannot end its rule: the face is quoted as
    // a CSS string when it holds more than letters, digits, blanks and "-".
    line(wxS("<!DOCTYPE html>"));
    line(wxS("<html lang=\"en\">"));
    line(wxS("<head>"));
    line(wxS("<meta charset=\"utf-8\">"));
    line(wxS("<title>User administrator</title>"));
    line(wxS("<style>"));
    line(wxS("body"));
    line(wxS("{"));
    // The page's background is the object's fill colour, so the frame looks like the box drawn on
    // the canvas.
    line(wxS("   background-color: ") + RGB2String(m_colFill) + wxS(";"));
    line(wxS("   margin: 0;"));
    line(wxS("}"));
    // Writes one rule with the shared font ahead of its own declarations. These have to end with a
    // line end themselves, since code << adds none and the closing brace would otherwise land on
    // the last declaration's line.
    auto rule = [&](const wxString& selector, const wxString& declarations) {
        line(selector);
        line(wxS("{"));
        code << font << declarations;
        line(wxS("}"));
    };
    rule(wxS("p, h1, a"), wxS("   color: ") + RGB2String(m_colText) + wxS(";") + kLineEnd);
    // The heading row takes the two title colours that Draw uses for the top band. Browsers centre
    // th cells by default, hence the explicit alignment, which matches the canvas.
    rule(wxS("th"), wxS("   background-color: ") + RGB2String(m_colTitle) + wxS(";") + kLineEnd + wxS("   color: ") +
                        RGB2String(m_colTitleText) + wxS(";") + kLineEnd + wxS("   text-align: left;") + kLineEnd);
    rule(wxS("td, label"), wxS("   color: ") + RGB2String(m_colText) + wxS(";") + kLineEnd);
    // The text colour also serves as the border colour of the inputs, so a change to it alters
    // both.
    rule(wxS("input, select"), wxS("   color: ") + RGB2String(m_colText) + wxS(";") + kLineEnd + wxS("   border:1px ") +
                                   RGB2String(m_colText) + wxS(" solid;") + kLineEnd);
    // Each list row holds a small form for Delete, as deleting is a post with the visitor's token
    // and not a link. A form is a block by default and would push the button below the Edit link.
    line(wxS("form.inline"));
    line(wxS("{"));
    line(wxS("   display: inline;"));
    line(wxS("}"));
    line(wxS("</style>"));
    line(wxS("</head>"));
    line(wxS("<body>"));
    // The body gets the same decoding and line ends as the logic, so the whole page uses "\r\n".
    wxString body = wxString::FromUTF8(kAdminBody);
    body.Replace(wxS("\r\n"), wxS("\n"));
    body.Replace(wxS("\n"), kLineEnd);
    code << body << kLineEnd;
    line(wxS("</body>"));
    line(wxS("</html>"));
    return code;
}

// Returns false when the name is refused, the library copy fails or the page cannot be written,
// with the reason left in m_strPublishError for GetPublishError.
bool CZizUvudizaAdmin::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    // Cleared ahead of the early return, so that a skipped run does not go on reporting the
    // failure of a former one.
    m_strPublishError.clear();
    // With force set, an object whose assets are unmodified counts as done and nothing is written;
    // without it the page is written each time.
    if (force && !m_bAssetsModified)
        return true;
    // Checked before the path is built, because the name becomes a file name and a slash or dots
    // in it could lead out of the folder.
    if (!IsFrameName(m_strFrameName))
    {
        m_strPublishError = _("The frame name may hold only letters, digits, \"_\" and \"-\".");
        return false;
    }
    bool ok = true;
    // A failed copy does not stop the run: the page is still written and the failure is carried in
    // ok to the end. If the writing fails too, its message replaces this one.
    if (!CopyMailerLibrary(folder))
    {
        m_strPublishError = _("The mailer library could not be copied beside the page.");
        ok = false;
    }
    const wxString path = wxFileName(folder, m_strFrameName + wxS(".php")).GetFullPath();
    const wxString page = AdminPageCode();
    // The length counts bytes and not characters: "é" is one character and two bytes. page is kept
    // in a variable of its own because the buffer may point into the string's own storage, which
    // has to outlive the write.
    const wxScopedCharBuffer bytes = page.utf8_str();
    // Keeps wxWidgets from logging its own file errors until the function ends; the failure is
    // told through m_strPublishError instead.
    wxLogNull quiet;
    wxFile file;
    // The three steps run in this order and the first failure skips the rest. An existing page is
    // overwritten, a short write counts as a failure, and the file is closed explicitly because
    // the destructor could not report an error in closing.
    if (!file.Create(path, true, wxS_DEFAULT) || file.Write(bytes.data(), bytes.length()) != bytes.length() ||
        !file.Close())
    {
        m_strPublishError = wxString::Format(_("The administration page %s could not be written."), path);
        return false;
    }
    // Still false here when the page was written but the mailer library was not copied.
    return ok;
}
