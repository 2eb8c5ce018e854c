// CFormProcessor: the request test, the script's variables, the mails and
// the answer pages.
#include "objects/form/FormProcessor.h"

#include "model/SiteAddresses.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/form/RequestOrigin.h"
#include "objects/form/WebForm.h"

#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
const wxString kLineEnd = wxS("\r\n");
const char* const kGenericError = "The form could not be processed. Please try again later.";

// Shared functions of every processor block, defined once per request by
// whichever block comes first. They hold no setting of any form.
const char* const kHelpers[] = {
    "if (!function_exists('FormFieldText'))",
    "{",
    "   function FormFieldText($value, $glue = ',')",
    "   {",
    "      if (is_array($value))",
    "      {",
    "         $parts = array();",
    "         foreach ($value as $item)",
    "         {",
    "            $parts[] = FormFieldText($item, $glue);",
    "         }",
    "         return implode($glue, $parts);",
    "      }",
    "      return (string)$value;",
    "   }",
    "   function FormHeaderText($text)",
    "   {",
    "      return str_replace(array(\"\\r\", \"\\n\", \"\\0\"), '', $text);",
    "   }",
    "   function FormMimeHeader($text, $charset)",
    "   {",
    "      $text = FormHeaderText($text);",
    "      if (preg_match('/[^\\x20-\\x7E]/', $text))",
    "      {",
    "         return '=?' . $charset . '?B?' . base64_encode($text) . '?=';",
    "      }",
    "      return $text;",
    "   }",
    "   function FormCell($text, $length)",
    "   {",
    "      if (preg_match('/^.{0,' . $length . '}/su', $text, $match))",
    "      {",
    "         return $match[0];",
    "      }",
    "      return substr(preg_replace('/[^\\x20-\\x7E]/', '?', $text), 0, $length);",
    "   }",
    "   function FormCsvCell($text, $separator)",
    "   {",
    "      if ($text !== '' && strpos(\"=+-@\\t\\r\", $text[0]) !== false)",
    "      {",
    "         $text = \"'\" . $text;",
    "      }",
    "      if (strpbrk($text, $separator . \"\\\"\\r\\n\") !== false)",
    "      {",
    "         $text = '\"' . str_replace('\"', '\"\"', $text) . '\"';",
    "      }",
    "      return $text;",
    "   }",
    "   function FormCleanName($name)",
    "   {",
    "      $name = str_replace('\\\\', '/', $name);",
    "      $slash = strrpos($name, '/');",
    "      if ($slash !== false)",
    "      {",
    "         $name = substr($name, $slash + 1);",
    "      }",
    "      $dot = strrpos($name, '.');",
    "      $base = $dot === false ? $name : substr($name, 0, $dot);",
    "      $extension = $dot === false ? '' : strtolower(substr($name, $dot + 1));",
    "      $base = trim(preg_replace('/[^A-Za-z0-9_-]+/', '_', $base), '_-');",
    "      $extension = preg_replace('/[^a-z0-9]/', '', $extension);",
    "      if ($base === '')",
    "      {",
    "         $base = 'file';",
    "      }",
    "      return array(substr($base, 0, 80), $extension);",
    "   }",
    // Whether open_basedir lets PHP look at path: where it does not, PHP
    // warns at every look.
    "   function FormPathAllowed($path)",
    "   {",
    "      $allowed = (string)ini_get('open_basedir');",
    "      if ($allowed === '')",
    "      {",
    "         return true;",
    "      }",
    "      foreach (explode(PATH_SEPARATOR, $allowed) as $base)",
    "      {",
    "         $real = $base !== '' ? realpath($base) : false;",
    "         if ($real !== false && ($path === $real || strncmp($path, rtrim($real, '/') . '/', strlen(rtrim($real, "
    "'/')) + 1) == 0))",
    "         {",
    "            return true;",
    "         }",
    "      }",
    "      return false;",
    "   }",
    // The user PHP runs as, whose every file PHP makes is.
    "   function FormUid()",
    "   {",
    "      static $uid = null;",
    "      if ($uid === null)",
    "      {",
    "         $uid = -1;",
    "         if (function_exists('posix_geteuid'))",
    "         {",
    "            $uid = posix_geteuid();",
    "         }",
    "         else if (($handle = @tmpfile()) !== false)",
    "         {",
    "            $info = fstat($handle);",
    "            $uid = $info !== false ? $info['uid'] : -1;",
    "            fclose($handle);",
    "         }",
    "      }",
    "      return $uid;",
    "   }",
    // Whether PHP runs as the account the page was uploaded as: then
    // nobody else needs to read what PHP keeps (folders 700, files 600).
    // Where it runs as the web server's own user, the owner reads what it
    // keeps over FTP (folders 755, files 644).
    "   function FormRunsAsOwner()",
    "   {",
    "      $owner = @fileowner(__FILE__);",
    "      return $owner !== false && $owner === FormUid();",
    "   }",
    "   function FormIsFolder($info)",
    "   {",
    "      return $info !== false && ($info['mode'] & 0170000) == 0040000;",
    "   }",
    "   function FormIsOwnFile($info)",
    "   {",
    "      return $info !== false && ($info['mode'] & 0170000) == 0100000 && $info['uid'] === FormUid() && $info['nlink'] == 1;",
    "   }",
    // Whether folder is PHP's own: a folder (no link), of PHP's user, that
    // nobody else may write to; made so when it is missing. close: a folder
    // of PHP's user that others may enter or write to is closed to them (the
    // processor's own data folders); else a folder PHP did not make keeps
    // its mode, and is taken only when no other account may write to it (the
    // folder of a data file named by its full path may be the site's root).
    "   function FormOwnFolder($folder, $close = true)",
    "   {",
    "      if (!FormPathAllowed($folder))",
    "      {",
    "         return false;",
    "      }",
    "      clearstatcache();",
    "      $info = @lstat($folder);",
    "      if ($info === false)",
    "      {",
    "         $parent = dirname($folder);",
    "         if (!is_dir($parent) || !is_writable($parent))",
    "         {",
    "            return false;",
    "         }",
    // A request at the same moment may make it first: it is looked at
    // again either way.
    "         if (@mkdir($folder, FormRunsAsOwner() ? 0700 : 0755))",
    "         {",
    "            $close = true;",
    "            FormNoListing($folder);",
    "         }",
    "         clearstatcache();",
    "         $info = @lstat($folder);",
    "      }",
    "      if (!FormIsFolder($info) || $info['uid'] !== FormUid())",
    "      {",
    "         if ($info !== false)",
    "         {",
    "            error_log('The form processor keeps no posts in ' . $folder . ': it is ' . (FormIsFolder($info) ? 'a folder of another user' : 'no folder') . ', not one that ' . FormServerUser() . ' made.');",
    "         }",
    "         return false;",
    "      }",
    "      $mode = FormRunsAsOwner() ? 0700 : 0755;",
    "      $open = ($info['mode'] & 0777 & ~$mode) != 0;",
    "      if (!$close)",
    "      {",
    "         return !$open || ($info['mode'] & 0002) == 0;",
    "      }",
    "      if ($open && !@chmod($folder, $mode))",
    "      {",
    "         return false;",
    "      }",
    "      FormRemovePlanted($folder, null);",
    "      return true;",
    "   }",
    // The folders of relative below base, each PHP's own.
    "   function FormOwnFolders($base, $relative)",
    "   {",
    "      if (!FormOwnFolder($base))",
    "      {",
    "         return false;",
    "      }",
    "      $folder = dirname($relative);",
    "      if ($folder === '.' || $folder === '')",
    "      {",
    "         return true;",
    "      }",
    "      foreach (explode('/', $folder) as $part)",
    "      {",
    "         $base .= '/' . $part;",
    "         if (!FormOwnFolder($base))",
    "         {",
    "            return false;",
    "         }",
    "      }",
    "      return true;",
    "   }",
    // A folder the processor keeps visitors' files in: an empty start page
    // keeps it from being listed by any server, whatever it reads of
    // .htaccess. It holds no rules of .htaccess, since every rule is refused
    // by some AllowOverride (the folder would answer with an error, and
    // uploads must answer their mailed links): the data files answer
    // nothing by their names, and uploads are never of a type a server
    // runs. Rules there that the owner did not put there are removed;
    // false when some stay.
    "   function FormProtectFolder($folder)",
    "   {",
    "      FormNoListing($folder);",
    "      return FormRemovePlanted($folder, null);",
    "   }",
    // Whether other accounts than PHP's user and the owner of the folder
    // whose lstat is info may write to it: every account, or a group that
    // is not PHP's.
    "   function FormOthersMayWrite($info)",
    "   {",
    "      $gid = function_exists('posix_getegid') ? posix_getegid() : -1;",
    "      return ($info['mode'] & 0002) != 0 || (($info['mode'] & 0020) != 0 && $info['gid'] !== $gid);",
    "   }",
    // What others put into a folder the processor keeps visitors' files
    // in, removed before anything is written there. Server rules
    // (.htaccess, .user.ini) could have the server show the posts or run an
    // upload, and may come from another site's PHP that the server runs as
    // the same user: PHP writes none, so only the page owner's own file
    // stays (a plain file of one link: a link to another of the owner's
    // files is no rule the owner wrote), and the deny rule earlier versions
    // wrote into a data folder (it still guards the files they kept there
    // under their own names); the rules they wrote into an upload folder
    // are removed without a word. A folder of such a name, which has Apache
    // refuse every request below it, goes as well where PHP can remove it.
    // scripts: for a folder every account could write to until now, the
    // types no upload may have, whose files of other users (and links) go
    // too; the other files of other users are named in the log for the
    // owner to look at. null: only the rules are looked at. False when
    // rules stay that PHP could not remove: nothing is kept there then.
    "   function FormRemovePlanted($folder, $scripts)",
    "   {",
    "      $names = $scripts === null ? array('.htaccess', '.user.ini') : @scandir($folder);",
    "      $owner = @fileowner(__FILE__);",
    "      $clean = true;",
    "      foreach ($names === false ? array() : $names as $name)",
    "      {",
    "         $path = $folder . '/' . $name;",
    "         clearstatcache();",
    "         $item = $name === '.' || $name === '..' ? false : @lstat($path);",
    "         if ($item === false)",
    "         {",
    "            continue;",
    "         }",
    "         $dot = strrpos($name, '.');",
    "         $extension = $dot === false ? '' : strtolower(substr($name, $dot + 1));",
    "         if ($name === '.htaccess' || $name === '.user.ini')",
    "         {",
    "            $clean = FormRemoveRules($folder, $name, $item, $owner) && $clean;",
    "         }",
    "         else if ($scripts !== null && !FormIsFolder($item) && in_array($extension, $scripts, true) && ($item['uid'] !== FormUid() || ($item['mode'] & 0170000) == 0120000))",
    "         {",
    "            @unlink($path);",
    "            error_log('The form processor removed ' . $path . ', which another account put there while every account could write to the folder.');",
    "         }",
    "         else if ($scripts !== null && $item['uid'] !== FormUid())",
    "         {",
    // PHP cannot look into it: the owner is to look at it.
    "            error_log('The form processor left ' . $path . ', which another account put there while every account could write to the folder: remove it if you did not put it there.');",
    "         }",
    "      }",
    "      if (!$clean)",
    "      {",
    "         FormRulesStay($folder, true);",
    "      }",
    "      return $clean;",
    "   }",
    // Whether server rules that PHP could not remove stay in force for
    // path, in its folder or one above; remember: note folder as such.
    "   function FormRulesStay($path, $remember = false)",
    "   {",
    "      static $folders = array();",
    "      if ($remember)",
    "      {",
    "         $folders[] = rtrim($path, '/');",
    "         return true;",
    "      }",
    "      foreach ($folders as $folder)",
    "      {",
    "         if ($path === $folder || strncmp($path, $folder . '/', strlen($folder) + 1) == 0)",
    "         {",
    "            return true;",
    "         }",
    "      }",
    "      return false;",
    "   }",
    // What the rules name in folder (whose lstat is item) are: 'own' (the
    // page owner's, or the deny rule of an earlier version), 'earlier' (the
    // rules earlier versions wrote into an upload folder), 'writable' (a
    // file of the owner's that PHP's user may write) or 'planted'.
    // Only a plain file of one link that is PHP's own is read, to tell
    // these apart: it is opened without waiting (a pipe swapped in for it
    // would hold the post for ever) and read only while it is still the
    // file looked at.
    "   function FormRulesKind($path, $item, $owner)",
    "   {",
    "      if (($item['mode'] & 0170000) != 0100000 || $item['nlink'] != 1)",
    "      {",
    "         return 'planted';",
    "      }",
    // A file of the owner's that PHP's user may write says what any site's
    // PHP that the server runs as that user wrote: the member file, which
    // the web server writes, moved here from its folder, is no rule the
    // owner wrote.
    "      if ($item['uid'] !== FormUid())",
    "      {",
    "         return $item['uid'] !== $owner ? 'planted' : (FormServerMayWrite($item, $path) ? 'writable' : 'own');",
    "      }",
    "      $handle = @fopen($path, 'rn');",
    "      $opened = $handle !== false ? @fstat($handle) : false;",
    "      $text = false;",
    "      if ($opened !== false && ($opened['mode'] & 0170000) == 0100000 && $opened['nlink'] == 1 && $opened['ino'] === $item['ino'] && $opened['dev'] === $item['dev'])",
    "      {",
    "         $text = (string)@fread($handle, 4096);",
    "      }",
    "      if ($handle !== false)",
    "      {",
    "         fclose($handle);",
    "      }",
    "      if ($text === false)",
    "      {",
    "         return 'planted';",
    "      }",
    "      if (strpos($text, \"Options -Indexes\\nRemoveHandler \") === 0)",
    "      {",
    "         return 'earlier';",
    "      }",
    "      $deny = \"<IfModule mod_authz_core.c>\\nRequire all denied\\n</IfModule>\\n<IfModule !mod_authz_core.c>\\nOrder deny,allow\\nDeny from all\\n</IfModule>\\n\";",
    "      return $text === $deny || $item['uid'] === $owner ? 'own' : 'planted';",
    "   }",
    // Whether PHP's user (and so the PHP of every site the server runs as
    // that user), or every account, may write the file at path, whose
    // lstat is info.
    "   function FormServerMayWrite($info, $path)",
    "   {",
    "      if (($info['mode'] & 0002) != 0)",
    "      {",
    "         return true;",
    "      }",
    "      if (!function_exists('posix_getegid'))",
    "      {",
    "         return is_writable($path);",
    "      }",
    "      $groups = function_exists('posix_getgroups') ? posix_getgroups() : array();",
    "      $groups[] = posix_getegid();",
    "      return ($info['mode'] & 0020) != 0 && in_array($info['gid'], is_array($groups) ? $groups : array(), true);",
    "   }",
    // Removes the rules name in folder (whose lstat is item) unless they
    // are the owner's own; false when they stay.
    "   function FormRemoveRules($folder, $name, $item, $owner)",
    "   {",
    "      $path = $folder . '/' . $name;",
    "      $why = ', which could show what is kept in ' . $folder . ' to every visitor';",
    "      if (FormIsFolder($item))",
    "      {",
    // Its files of PHP's own go with it, through the folder itself: no
    // other account can swap another in meanwhile.
    "         $cwd = getcwd();",
    "         clearstatcache();",
    "         $here = @lstat($folder);",
    "         if ($item['uid'] === FormUid() && $cwd !== false && FormIsFolder($here) && @chdir($folder))",
    "         {",
    "            clearstatcache();",
    "            $entered = @stat('.');",
    "            if ($entered !== false && $entered['ino'] === $here['ino'] && $entered['dev'] === $here['dev'])",
    "            {",
    "               FormRemoveOwn($name, @lstat($name));",
    "            }",
    "            @chdir($cwd);",
    "         }",
    "         @rmdir($path);",
    "         clearstatcache();",
    "         if (@lstat($path) !== false)",
    "         {",
    "            error_log('The form processor keeps nothing in ' . $folder . ': ' . $path . ' is a folder, which has the web server refuse every request for the files below ' . $folder . ', and the form processor cannot remove it (it holds files of another user, or is not its own): remove it.');",
    "            return false;",
    "         }",
    "         error_log('The form processor removed the folder ' . $path . ', which neither it nor the owner of ' . __FILE__ . ' wants there (it has the web server refuse every request for the files below ' . $folder . ').');",
    "         return true;",
    "      }",
    "      $kind = FormRulesKind($path, $item, $owner);",
    "      if ($kind === 'own')",
    "      {",
    "         return true;",
    "      }",
    // Another request may remove them first; what is put in their place
    // meanwhile goes too.
    "      $removed = false;",
    "      for ($try = 0; $try < 3 && !$removed; $try++)",
    "      {",
    "         clearstatcache();",
    "         $removed = @unlink($path) || @lstat($path) === false;",
    "      }",
    "      if (!$removed)",
    "      {",
    "         error_log('The form processor keeps nothing in ' . $folder . ': it cannot remove ' . $path . ', ' . ($kind === 'writable' ? 'a file of the owner of ' . __FILE__ . ' that ' . FormServerUser() . ' may write, and so the PHP of every site the server runs as that user' : 'server rules that neither it nor the owner of ' . __FILE__ . ' wrote') . $why . ': remove it.');",
    "         return false;",
    "      }",
    "      if ($kind === 'planted')",
    "      {",
    "         error_log('The form processor removed ' . $path . ', server rules that neither it nor the owner of ' . __FILE__ . ' wrote (another account, or the PHP of another site that the server runs as ' . FormServerUser() . ')' . $why . '.');",
    "      }",
    "      else if ($kind === 'writable')",
    "      {",
    "         error_log('The form processor removed ' . $path . ', a file of the owner of ' . __FILE__ . ' that ' . FormServerUser() . ' may write, and so the PHP of every site the server runs as that user (such as the member file, moved there from its folder): no rules of the owner\\'s own' . $why . '.');",
    "      }",
    "      return true;",
    "   }",
    // The empty start page of a folder PHP keeps visitors' files in: no
    // server lists the folder.
    "   function FormNoListing($folder)",
    "   {",
    "      $index = $folder . '/index.html';",
    "      clearstatcache();",
    // Made new, never through a link another account left there.
    "      if (@lstat($index) === false && ($handle = @fopen($index, 'x')) !== false)",
    "      {",
    "         fclose($handle);",
    "         @chmod($index, 0644);",
    "      }",
    "   }",
    // The folder uploads are stored in, made where it is missing: PHP's own
    // (755, so that the web server serves each upload at its mailed link),
    // or one the owner made for the web server's user. No other account may
    // write to it: a script or server rules put there would run, or make an
    // upload run, in the site's name. A folder of PHP's own that others may
    // write to (as earlier versions made it) is closed, and the rules and
    // scripts other accounts put there are removed; where some stay that
    // PHP cannot remove, no upload is stored.
    "   function FormUploadFolder($folder, $never)",
    "   {",
    "      clearstatcache();",
    "      $info = @lstat($folder);",
    "      if ($info === false)",
    "      {",
    "         $parent = dirname($folder);",
    "         if ($parent === $folder || !FormPathAllowed($parent) || (@lstat($parent) === false && !FormUploadFolder($parent, $never)) || !is_dir($parent) || !is_writable($parent))",
    "         {",
    "            return false;",
    "         }",
    "         if (@mkdir($folder, 0755))",
    "         {",
    "            @chmod($folder, 0755);",
    "            FormNoListing($folder);",
    "         }",
    "         clearstatcache();",
    "         $info = @lstat($folder);",
    "      }",
    "      if (!FormIsFolder($info))",
    "      {",
    "         return false;",
    "      }",
    "      if ($info['uid'] === FormUid())",
    "      {",
    "         $open = ($info['mode'] & 0022) != 0;",
    "         if ($open && !@chmod($folder, 0755))",
    "         {",
    "            return false;",
    "         }",
    "         return FormRemovePlanted($folder, $open ? $never : null);",
    "      }",
    // Rules others put there could run the uploads stored before.
    "      if (!FormRemovePlanted($folder, null))",
    "      {",
    "         return false;",
    "      }",
    "      if (FormOthersMayWrite($info))",
    "      {",
    "         error_log('The form processor stores no uploads in ' . $folder . ': other accounts than ' . FormServerUser() . ' and its owner may write to it.');",
    "         return false;",
    "      }",
    "      return is_writable($folder);",
    "   }",
    // The first line of every data file: run as PHP, as every server of
    // the site does with its name, the file answers nothing, and PHP parses
    // nothing of what follows it (visitors' text).
    "   function FormDataGuard()",
    "   {",
    "      return \"<?php http_response_code(404); __halt_compiler();\\n\";",
    "   }",
    // The first line of the data files of earlier versions, after which PHP
    // still parsed the posts: such a file is read, and gets the guard
    // above at its next change.
    "   function FormOldDataGuard()",
    "   {",
    "      return \"<?php http_response_code(404); exit; ?>\\n\";",
    "   }",
    // The text of a data file without its first line.
    "   function FormDataText($text)",
    "   {",
    "      foreach (array(FormDataGuard(), FormOldDataGuard()) as $guard)",
    "      {",
    "         if (strncmp($text, $guard, strlen($guard)) == 0)",
    "         {",
    "            return substr($text, strlen($guard));",
    "         }",
    "      }",
    "      return $text;",
    "   }",
    // A data file of an earlier version, at old, becomes the one at path
    // while there is none: only a file of PHP's own, never through a link.
    "   function FormTakeIn($old, $path)",
    "   {",
    "      clearstatcache();",
    "      $info = @lstat($old);",
    "      if (!FormIsOwnFile($info) || @lstat($path) !== false)",
    "      {",
    "         return;",
    "      }",
    "      if (substr($old, -4) === '.php')",
    "      {",
    "         @rename($old, $path);",
    "         return;",
    "      }",
    // Opened without waiting: a pipe swapped in would hold the post.
    "      $handle = @fopen($old, 'rn');",
    "      $opened = $handle !== false ? fstat($handle) : false;",
    "      if (!FormIsOwnFile($opened) || $opened['ino'] !== $info['ino'] || $opened['dev'] !== $info['dev'])",
    "      {",
    "         if ($handle !== false)",
    "         {",
    "            fclose($handle);",
    "         }",
    "         return;",
    "      }",
    "      $text = (string)stream_get_contents($handle);",
    "      fclose($handle);",
    "      $target = FormOpenData($path, 'a');",
    "      if ($target !== false)",
    "      {",
    "         $written = fwrite($target, FormDataGuard() . $text);",
    "         fclose($target);",
    "         if ($written === strlen(FormDataGuard() . $text))",
    "         {",
    "            @unlink($old);",
    "         }",
    "      }",
    "   }",
    // The files of PHP's own in the folder it was moved into (whose lstat
    // is info) and below, removed by their names there: the folder is
    // entered first, so that no other account can swap another in for it.
    // keep: a file of the folder itself that stays.
    "   function FormRemoveOwn($name, $info, $keep = '')",
    "   {",
    "      $here = @stat('.');",
    "      if (!FormIsFolder($info) || $info['uid'] !== FormUid() || !@chdir($name))",
    "      {",
    "         return true;",
    "      }",
    "      $done = true;",
    "      clearstatcache();",
    "      $entered = @stat('.');",
    "      if ($entered !== false && $entered['ino'] === $info['ino'] && $entered['dev'] === $info['dev'])",
    "      {",
    "         $names = @scandir('.');",
    "         foreach ($names === false ? array() : $names as $entry)",
    "         {",
    "            clearstatcache();",
    "            $item = $entry === '.' || $entry === '..' || $entry === $keep ? false : @lstat($entry);",
    "            if ($item === false || $item['uid'] !== FormUid())",
    "            {",
    "               continue;",
    "            }",
    "            if (FormIsFolder($item))",
    "            {",
    "               if (!FormRemoveOwn($entry, $item))",
    "               {",
    "                  $done = false;",
    "                  break;",
    "               }",
    "               @rmdir($entry);",
    "            }",
    "            else",
    "            {",
    "               @unlink($entry);",
    "            }",
    "         }",
    "      }",
    "      @chdir('..');",
    "      clearstatcache();",
    "      $back = @stat('.');",
    // Moved away meanwhile: nothing more is removed.
    "      return $done && $back !== false && $here !== false && $back['ino'] === $here['ino'] && $back['dev'] === $here['dev'];",
    "   }",
    // The owner cannot remove the files the web server's user keeps in a
    // folder of its own: an empty file "clear" that the owner puts into
    // form-data beside the page (or into the site's data folder the owner
    // made beside its root folder) asks PHP to remove what it kept in
    // folder, at the next post. Only a file of the page's own owner counts:
    // no other account can make one. Where the folder it lies in has the
    // sticky bit (which keeps every account but the folder's owner from
    // moving or removing what another made there), PHP cannot remove the
    // request: it notes in folder which request it did, so that the same
    // file asks nothing more, and the owner removes it over FTP. Posts sent
    // at once do it once, under the lock of that note: a post that came
    // after the request was done keeps its line.
    "   function FormClearOnRequest($folder, $request)",
    "   {",
    "      clearstatcache();",
    "      $info = @lstat($request);",
    "      if ($info === false || ($info['mode'] & 0170000) != 0100000 || $info['uid'] !== @fileowner(__FILE__))",
    "      {",
    "         return;",
    "      }",
    "      $above = @stat(dirname($request));",
    "      $sticky = $above !== false && ($above['mode'] & 01000) != 0 && $above['uid'] !== FormUid();",
    // A request PHP can neither remove nor note would remove every later
    // post too.
    "      if (!is_writable(dirname($request)) && !$sticky)",
    "      {",
    "         error_log('The form processor cannot remove ' . $request . ', so it removes nothing: the folder must be writable for ' . FormServerUser() . '.');",
    "         return;",
    "      }",
    "      $note = $folder . '/cleared.php';",
    "      $handle = FormOpenData($note, 'c+');",
    "      if ($handle === false || !FormLockData($handle, $note))",
    "      {",
    "         if ($handle !== false)",
    "         {",
    "            fclose($handle);",
    "         }",
    "         return;",
    "      }",
    // Done by another post meanwhile: the request is gone, or noted.
    "      clearstatcache();",
    "      $info = @lstat($request);",
    "      $asked = $info === false ? '' : implode(':', array($info['dev'], $info['ino'], $info['mtime'], $info['ctime'], $info['size'])) . \"\\n\";",
    "      if ($asked === '' || ($info['mode'] & 0170000) != 0100000 || $info['uid'] !== @fileowner(__FILE__) || FormDataText((string)stream_get_contents($handle)) === $asked)",
    "      {",
    "         flock($handle, LOCK_UN);",
    "         fclose($handle);",
    "         return;",
    "      }",
    "      $cwd = getcwd();",
    "      if ($cwd !== false && @chdir(dirname($folder)))",
    "      {",
    "         clearstatcache();",
    "         FormRemoveOwn(basename($folder), @lstat(basename($folder)), basename($note));",
    "         @chdir($cwd);",
    "      }",
    "      ftruncate($handle, 0);",
    "      rewind($handle);",
    "      fwrite($handle, FormDataGuard() . $asked);",
    "      fflush($handle);",
    "      if (!$sticky && @unlink($request))",
    "      {",
    "         error_log('The form processor removed what it kept in ' . $folder . ', as the file ' . $request . ' asked.');",
    "      }",
    "      else",
    "      {",
    "         error_log('The form processor removed what it kept in ' . $folder . ', as the file ' . $request . ' asked. It may not remove that file from its folder (the sticky bit keeps it yours): remove it over FTP; until it changes, it asks nothing more.');",
    "      }",
    "      flock($handle, LOCK_UN);",
    "      fclose($handle);",
    "   }",
    // The owner's folder around PHP's own data folder (kept), which other
    // accounts than PHP's user may write to: rules they put there between
    // two posts would show the posts to every visitor, so no post is kept
    // there. What they put into the kept folder is removed all the same.
    "   function FormOpenFolderRefused($folder, $kept)",
    "   {",
    "      error_log('The form processor keeps no posts in ' . $folder . ': other accounts than ' . FormServerUser() . ' and its owner may write to it, and so put server rules there that show the posts to every visitor (give it the web server\\'s group and mode 1775).');",
    "      clearstatcache();",
    "      $info = @lstat($kept);",
    "      if (FormIsFolder($info) && $info['uid'] === FormUid())",
    "      {",
    "         FormRemovePlanted($kept, null);",
    "      }",
    "   }",
    // The folder PHP keeps its data files in for the data folder at
    // folder: folder itself where PHP made it, or may make it; where the
    // owner made it for the web server's user (who may not make it there,
    // beside the site's root folder or inside the uploaded site), a folder
    // of PHP's own inside it, web-server, which no other account may write
    // to, and request (where the owner asks PHP to clear what it kept)
    // becomes the file "clear" in the owner's folder. '' where other
    // accounts than PHP's user and the owner may write to the owner's
    // folder: the log says why.
    "   function FormDataFolder($folder, &$request)",
    "   {",
    "      clearstatcache();",
    "      $info = @lstat($folder);",
    "      if (!FormIsFolder($info) || $info['uid'] === FormUid() || !is_writable($folder))",
    "      {",
    "         return $folder;",
    "      }",
    "      FormProtectFolder($folder);",
    "      $request = $folder . '/clear';",
    "      if (FormOthersMayWrite($info))",
    "      {",
    "         FormOpenFolderRefused($folder, $folder . '/web-server');",
    "         return '';",
    "      }",
    "      return $folder . '/web-server';",
    "   }",
    // Where the data file name of a form is kept: in the site's own data
    // folder beside its root folder ("<root>-form-data") when PHP may make
    // it there, else in form-data beside the page. Where the owner made
    // either for the web server's user (who may not make them), PHP keeps
    // the files in a folder of its own inside it, web-server, which no
    // other account may write to (see FormDataFolder). A name given by its
    // full path is kept there, in a folder PHP does not change. Every data
    // file's name ends in .php and its first line answers nothing: the site
    // may be served from inside another site's root, or the full path may
    // name a served folder. False when rules that another account put in
    // the folder stay there (the log says which).
    "   function FormDataPath($name, $formid, $announce = true)",
    "   {",
    "      if ($name !== '' && $name[0] == '/')",
    "      {",
    "         $path = substr($name, -4) === '.php' ? $name : $name . '.php';",
    "         if ($path !== $name)",
    "         {",
    "            FormTakeIn($name, $path);",
    "         }",
    "         if ($announce && !is_file($path))",
    "         {",
    "            error_log($formid . ': form data in files that answer nothing over the web, in ' . $path);",
    "         }",
    "         return $path;",
    "      }",
    "      $parts = array();",
    "      foreach (explode('/', str_replace('\\\\', '/', $name)) as $part)",
    "      {",
    "         if ($part !== '' && $part !== '.' && $part !== '..')",
    "         {",
    "            $parts[] = $part;",
    "         }",
    "      }",
    "      $relative = count($parts) > 0 ? implode('/', $parts) : 'formdata.csv';",
    "      $root = isset($_SERVER['DOCUMENT_ROOT']) && $_SERVER['DOCUMENT_ROOT'] !== '' ? realpath($_SERVER['DOCUMENT_ROOT']) : false;",
    "      if ($root !== false && basename($root) !== '' && dirname($root) !== $root)",
    "      {",
    "         $outside = dirname($root) . '/' . basename($root) . '-form-data';",
    "         $request = __DIR__ . '/form-data/clear';",
    "         $folder = FormDataFolder($outside, $request);",
    "         if ($folder !== '' && FormOwnFolder($folder))",
    "         {",
    "            FormClearOnRequest($folder, $request);",
    "         }",
    "         if ($folder !== '' && FormOwnFolders($folder, $relative))",
    "         {",
    "            $path = $folder . '/' . $relative . '.php';",
    "            if (!FormProtectFolder($folder) || FormRulesStay(dirname($path)))",
    "            {",
    "               return false;",
    "            }",
    "            FormTakeIn($folder . '/' . $relative, $path);",
    // Posts kept inside the site while the folder the owner made here
    // was refused (earlier versions took only one of PHP's own) come
    // along.
    "            if ($folder !== $outside)",
    "            {",
    "               FormTakeIn(__DIR__ . '/form-data/web-server/' . $relative . '.php', $path);",
    "            }",
    "            if ($announce && !is_file($path))",
    "            {",
    "               error_log($formid . ': form data outside the document root in ' . $path);",
    "            }",
    "            return $path;",
    "         }",
    "      }",
    "      $inside = __DIR__ . '/form-data';",
    "      $request = $inside . '/clear';",
    "      $folder = FormDataFolder($inside, $request);",
    "      if ($folder !== '' && FormOwnFolder($folder))",
    "      {",
    "         FormClearOnRequest($folder, $request);",
    "      }",
    "      if ($folder !== '' && FormOwnFolders($folder, $relative))",
    "      {",
    "         FormProtectFolder($folder);",
    "         $path = $folder . '/' . $relative . '.php';",
    // A file of an earlier version, kept under its own name or in the
    // owner's folder, is taken in.
    "         FormTakeIn($folder . '/' . $relative, $path);",
    "         if ($folder !== $inside)",
    "         {",
    "            FormTakeIn($inside . '/' . $relative . '.php', $path);",
    "         }",
    "      }",
    "      else",
    "      {",
    // Nothing can be kept: the path names the folder the owner is to make.
    "         $path = $inside . '/' . $relative . '.php';",
    "      }",
    // Rules another account left there that PHP could not remove would
    // show the posts: the log says why none is kept.
    "      if (FormRulesStay(dirname($path)))",
    "      {",
    "         return false;",
    "      }",
    "      if ($announce && !is_file($path))",
    "      {",
    "         error_log($formid . ': form data inside the site, in files that answer nothing over the web, in ' . $path);",
    "      }",
    "      return $path;",
    "   }",
    // Opens the data file at path for mode ('a' to append, 'c+' to read
    // and write): a file PHP made itself, in a folder of its own. A link is
    // never followed and a file of another user never taken, also when
    // another account swaps either while it is opened; false then. Nothing
    // is opened in a way that waits: a pipe swapped in would hold the post.
    "   function FormOpenData($path, $mode)",
    "   {",
    "      if ($path === false || FormRulesStay(dirname($path)))",
    "      {",
    "         return false;",
    "      }",
    "      $folder = dirname($path);",
    "      if (!FormOwnFolder($folder, false))",
    "      {",
    "         return false;",
    "      }",
    "      clearstatcache();",
    "      $before = @lstat($folder);",
    "      $info = @lstat($path);",
    "      $handle = false;",
    "      if ($info === false)",
    "      {",
    "         $mask = umask(FormRunsAsOwner() ? 077 : 022);",
    // Made new: never through a link, never a file already there.
    "         $handle = @fopen($path, $mode == 'a' ? 'xn' : 'x+n');",
    "         umask($mask);",
    "         if ($handle === false)",
    "         {",
    "            clearstatcache();",
    "            $info = @lstat($path);",
    "         }",
    "      }",
    "      if ($handle === false)",
    "      {",
    "         if (!FormIsOwnFile($info))",
    "         {",
    "            error_log('The form processor refused ' . $path . ': it is no file of ' . FormServerUser() . ' (a link, or a file another account made).');",
    "            return false;",
    "         }",
    "         $handle = @fopen($path, $mode . 'n');",
    "         if ($handle === false)",
    "         {",
    "            return false;",
    "         }",
    "      }",
    "      clearstatcache();",
    "      $opened = fstat($handle);",
    "      $now = @lstat($path);",
    "      $after = @lstat($folder);",
    "      if ($opened === false || !FormIsOwnFile($now) || !FormIsOwnFile($opened) || $opened['ino'] !== $now['ino'] || "
    "$opened['dev'] !== $now['dev'] || !FormIsFolder($after) || $after['ino'] !== $before['ino'] || $after['dev'] !== $before['dev'])",
    "      {",
    "         fclose($handle);",
    "         error_log('The form processor refused ' . $path . ': another account changed it while it was opened.');",
    "         return false;",
    "      }",
    "      $allowed = FormRunsAsOwner() ? 0600 : 0644;",
    "      if (($opened['mode'] & 0777 & ~$allowed) != 0)",
    "      {",
    "         @chmod($path, $allowed);",
    "      }",
    "      return $handle;",
    "   }",
    // Locks an open data file, trying again now and then for three
    // seconds, as long as a login waits for the member file: any account
    // that may read the file may lock it, and a post that waited without
    // end would hold one of the server's few PHP workers. False, and the
    // reason in the log, when the lock cannot be had. A rewrite that broke
    // off is finished before anything reads the file (see FormMendData).
    "   function FormLockData($handle, $path)",
    "   {",
    "      $deadline = microtime(true) + 3;",
    "      for (;;)",
    "      {",
    "         $blocked = 0;",
    "         if (flock($handle, LOCK_EX | LOCK_NB, $blocked))",
    "         {",
    "            FormMendData($handle, $path);",
    "            return true;",
    "         }",
    "         if (!$blocked || microtime(true) >= $deadline)",
    "         {",
    "            error_log('The form processor could not use ' . $path . ': it stayed locked for 3 seconds by "
    "another request or another account of the server (any account that may read the file may lock it). The visitor "
    "was asked to send the form again later.');",
    "            return false;",
    "         }",
    "         usleep(random_int(10000, 30000));",
    "      }",
    "   }",
    "   function FormAppend($path, $line)",
    "   {",
    "      $handle = FormOpenData($path, 'c+');",
    "      if ($handle === false)",
    "      {",
    "         return false;",
    "      }",
    "      if (!FormLockData($handle, $path))",
    "      {",
    "         fclose($handle);",
    "         return false;",
    "      }",
    "      $text = $line;",
    "      $old = FormOldDataGuard();",
    "      $done = false;",
    "      if (substr($path, -4) === '.php')",
    "      {",
    "         $start = (string)fread($handle, strlen($old));",
    "         if ($start === '')",
    "         {",
    "            $text = FormDataGuard() . $line;",
    "         }",
    "         else if ($start === $old)",
    "         {",
    // A file of an earlier version is written anew behind the guard.
    "            $rest = (string)stream_get_contents($handle);",
    "            $done = FormRewrite($handle, $path, $old . $rest, FormDataGuard() . $rest . $line) ? 1 : -1;",
    "         }",
    "      }",
    "      if ($done === false)",
    "      {",
    // A line that does not fit (a full disk) is taken back whole: the next
    // line does not join a broken one.
    "         fseek($handle, 0, SEEK_END);",
    "         $size = ftell($handle);",
    "         $written = @fwrite($handle, $text);",
    "         $done = $written === strlen($text) && fflush($handle) ? 1 : -1;",
    "         if ($done < 0 && $size !== false)",
    "         {",
    "            @ftruncate($handle, $size);",
    "         }",
    "      }",
    "      flock($handle, LOCK_UN);",
    "      fclose($handle);",
    "      return $done > 0;",
    "   }",
    // The copy of a rewrite of the data file at path, beside it, which a
    // rewrite that broke off (a worker stopped while it wrote) leaves for
    // the next request to finish: a file of PHP's own that answers nothing,
    // as the data file does.
    "   function FormRewriteCopy($path)",
    "   {",
    "      return dirname($path) . '/.' . basename($path) . '.rewrite.php';",
    "   }",
    // Under the data file's lock, before it is read: a rewrite that broke
    // off left its copy, whole, and the file as it was, as rewritten or
    // written in part; the copy is written over it, and goes. What a write
    // of a copy that broke off left goes too. The handle is at the file's
    // start after.
    "   function FormMendData($handle, $path)",
    "   {",
    "      $copy = FormRewriteCopy($path);",
    "      $pattern = '/^\\.' . preg_quote(basename($path), '/') . '\\.[0-9a-f]{16}\\.rewrite\\.php\\z/';",
    "      $names = @scandir(dirname($path));",
    "      foreach (is_array($names) ? preg_grep($pattern, $names) : array() as $name)",
    "      {",
    "         @unlink(dirname($path) . '/' . $name);",
    "      }",
    "      clearstatcache();",
    "      $text = FormIsOwnFile(@lstat($copy)) ? @file_get_contents($copy) : false;",
    "      if (is_string($text) && strncmp($text, FormDataGuard(), strlen(FormDataGuard())) == 0)",
    "      {",
    "         rewind($handle);",
    "         if (@fwrite($handle, $text) === strlen($text) && ftruncate($handle, strlen($text)) && fflush($handle))",
    "         {",
    "            @unlink($copy);",
    "            error_log('The form processor finished the change of ' . $path . ' that broke off, from ' . $copy . '.');",
    "         }",
    "      }",
    "      rewind($handle);",
    "   }",
    // Writes text (which begins with the data files' first line) over the
    // whole of the open file at path, whose text was old, under its lock:
    // first whole into the copy beside it (see FormMendData), then over the
    // file, and the copy goes; a rewrite that breaks off anywhere leaves
    // the file as it was or with the copy that finishes it, never a file
    // that is neither. Where the disk has no room for it the old text is
    // put back whole. Whether text is written.
    "   function FormRewrite($handle, $path, $old, $text)",
    "   {",
    "      $copy = FormRewriteCopy($path);",
    "      $temporary = dirname($path) . '/.' . basename($path) . '.' . bin2hex(random_bytes(8)) . '.rewrite.php';",
    "      $mask = umask(FormRunsAsOwner() ? 077 : 022);",
    "      $made = @fopen($temporary, 'xn');",
    "      umask($mask);",
    "      $copied = $made !== false && @fwrite($made, $text) === strlen($text) && fflush($made) && (!function_exists('fsync') || fsync($made));",
    "      $copied = $made !== false && fclose($made) && $copied && @rename($temporary, $copy);",
    "      if (!$copied)",
    "      {",
    "         @unlink($temporary);",
    "         return false;",
    "      }",
    "      rewind($handle);",
    "      $written = @fwrite($handle, $text);",
    "      if ($written === strlen($text) && fflush($handle) && ftruncate($handle, strlen($text)))",
    "      {",
    "         @unlink($copy);",
    "         return true;",
    "      }",
    // The old text back; where even that cannot be written, the copy stays
    // and the next request writes the new text.
    "      rewind($handle);",
    "      if (@fwrite($handle, $old) === strlen($old) && @ftruncate($handle, strlen($old)) && fflush($handle))",
    "      {",
    "         @unlink($copy);",
    "      }",
    "      return false;",
    "   }",
    // Who the web server runs PHP as: the one the owner gives the folders
    // to.
    "   function FormServerUser()",
    "   {",
    "      if (function_exists('posix_geteuid') && function_exists('posix_getpwuid'))",
    "      {",
    "         $user = posix_getpwuid(posix_geteuid());",
    "         if (is_array($user) && isset($user['name']))",
    "         {",
    "            return $user['name'];",
    "         }",
    "      }",
    "      return 'the web server';",
    "   }",
    "   function FormCannotWrite($formid, $what, $path, $folder)",
    "   {",
    "      error_log($formid . ': ' . $what . ' could not be written to ' . $path . ': the folder ' . $folder . ' "
    "must be there and writable for ' . FormServerUser() . ', the user the web server runs PHP as, and for no other "
    "account (for instance: create it with the FTP program, give it the web server\\'s group and mode 1775, which is "
    "775 with the sticky bit that keeps the PHP of other sites from moving your files in it, or mode 755 where PHP "
    "runs as your own user; a folder every account may write, mode 777, lets other accounts change what is kept "
    "there).');",
    "   }",
    "   function FormShowError($error, $file, $url, $status = 0)",
    "   {",
    "      if ($status > 0)",
    "      {",
    "         http_response_code($status);",
    "      }",
    "      $text = nl2br(htmlspecialchars(trim($error), ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8'));",
    "      if ($file !== '' && is_file($file))",
    "      {",
    "         echo str_replace('##error##', $text, file_get_contents($file));",
    "      }",
    "      else if ($url !== '')",
    "      {",
    "         header('Location: ' . $url);",
    "      }",
    "      else",
    "      {",
    "         echo \"<!doctype html>\\n<html>\\n<head>\\n<meta charset=\\\"utf-8\\\">\\n<title>Error</title>\\n</head>\\n<body>\\n<p>\" . $text . \"</p>\\n</body>\\n</html>\\n\";",
    "      }",
    "      exit;",
    "   }",
    "   function FormCleanInput($value)",
    "   {",
    "      if (is_array($value))",
    "      {",
    "         $clean = array();",
    "         foreach ($value as $key => $item)",
    "         {",
    "            $clean[is_string($key) ? FormCleanInput($key) : $key] = FormCleanInput($item);",
    "         }",
    "         return $clean;",
    "      }",
    "      return preg_replace('/[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F\\x7F]/', '', (string)$value);",
    "   }",
    // The origin of an address: scheme, host and port, the port the
    // scheme's own when the address names none; '' without a host.
    "   function FormOrigin($url)",
    "   {",
    "      $parts = parse_url($url);",
    "      if (!is_array($parts) || !isset($parts['host']) || !isset($parts['scheme']))",
    "      {",
    "         return '';",
    "      }",
    "      $scheme = strtolower($parts['scheme']);",
    "      if ($scheme != 'http' && $scheme != 'https')",
    "      {",
    "         return '';",
    "      }",
    "      $port = isset($parts['port']) ? (int)$parts['port'] : ($scheme == 'https' ? 443 : 80);",
    "      return $scheme . '://' . strtolower($parts['host']) . ':' . $port;",
    "   }",
    // The address of the folder (below the page's own) as the post came to
    // it, for a site published without its address: no visitor names its
    // host or port (see FormLinkOrigin). '' where the server cannot tell an
    // address that leads to it (the log says why).
    "   function FormUploadAddress($folder)",
    "   {",
    "      $origin = FormLinkOrigin('the link of each uploaded file');",
    "      return $origin === '' ? '' : $origin . FormUploadPlace($folder);",
    "   }",
    // The folder's path on the site, which a mail and the CSV give in
    // place of a link where there is none.
    "   function FormUploadPlace($folder)",
    "   {",
    "      return FormLinkPath(dirname((string)$_SERVER['SCRIPT_NAME']) . '/' . $folder);",
    "   }",
    // A browser names the page a post comes from (Origin, or else
    // Referer); a post that names another origin is refused. A post that
    // names none comes from no browser page of another site.
    "   function FormSameOrigin()",
    "   {",
    "      $own = FormOwnOrigin();",
    "      foreach (array('HTTP_ORIGIN', 'HTTP_REFERER') as $header)",
    "      {",
    "         if (isset($_SERVER[$header]) && (string)$_SERVER[$header] !== '')",
    "         {",
    "            return $own !== '' && FormOrigin((string)$_SERVER[$header]) === $own;",
    "         }",
    "      }",
    "      return true;",
    "   }",
    "   function FormRateLimited($path, $limit)",
    "   {",
    "      if ($limit <= 0)",
    "      {",
    "         return false;",
    "      }",
    // A post that cannot be counted is not let through uncounted: null.
    // Where rules stay in the data folder (path false) the log has said
    // why already.
    "      $handle = FormOpenData($path, 'c+');",
    "      if ($handle === false)",
    "      {",
    "         if ($path !== false)",
    "         {",
    "            error_log('The form processor could not count the posts in ' . $path . ', so it took none: the folder ' . dirname($path) . ' must be there and writable for ' . FormServerUser() . ', and the file a file of its own.');",
    "         }",
    "         return null;",
    "      }",
    "      if (!FormLockData($handle, $path))",
    "      {",
    "         fclose($handle);",
    "         return null;",
    "      }",
    "      $raw = (string)stream_get_contents($handle);",
    "      $text = FormDataText($raw);",
    "      $guard = FormDataGuard();",
    "      $guarded = substr($path, -4) === '.php';",
    "      $counts = json_decode($text, true);",
    "      $counts = is_array($counts) ? $counts : array();",
    "      $now = time();",
    "      foreach ($counts as $key => $entry)",
    "      {",
    "         if (!is_array($entry) || count($entry) != 2 || !is_int($entry[0]) || !is_int($entry[1]) || "
    "$entry[0] + 3600 <= $now)",
    "         {",
    "            unset($counts[$key]);",
    "         }",
    "      }",
    "      $client = hash('sha256', (isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '') . '|' . "
    "$path);",
    "      $entry = isset($counts[$client]) ? $counts[$client] : array($now, 0);",
    "      $limited = $entry[1] >= $limit;",
    "      if (!$limited)",
    "      {",
    "         $entry[1]++;",
    "         unset($counts[$client]);",
    "         $counts[$client] = $entry;",
    "         if (count($counts) > 10000)",
    "         {",
    "            $counts = array_slice($counts, -10000, null, true);",
    "         }",
    "         if (!FormRewrite($handle, $path, $raw, ($guarded ? $guard : '') . json_encode($counts)))",
    "         {",
    "            error_log('The form processor could not write the count of the posts to ' . $path . ' (is the disk full?), so it took none.');",
    "            $limited = null;",
    "         }",
    "      }",
    "      flock($handle, LOCK_UN);",
    "      fclose($handle);",
    "      return $limited;",
    "   }",
    "   function FormIniBytes($name)",
    "   {",
    "      $value = trim((string)ini_get($name));",
    "      $number = (int)$value;",
    "      $unit = strtolower(substr($value, -1));",
    "      if ($unit == 'g')",
    "      {",
    "         $number *= 1073741824;",
    "      }",
    "      else if ($unit == 'm')",
    "      {",
    "         $number *= 1048576;",
    "      }",
    "      else if ($unit == 'k')",
    "      {",
    "         $number *= 1024;",
    "      }",
    "      return $number;",
    "   }",
    "}",
    // The visitor's token, one per session: the membership pages' module
    // holds the same function, so whichever comes first defines it.
    "if (!function_exists('FormToken'))",
    "{",
    "   function FormToken()",
    "   {",
    "      if (session_status() == PHP_SESSION_NONE && !headers_sent())",
    "      {",
    // Behind a proxy that ends TLS, the scheme the proxy names, as the
    // origin check takes it.
    "         session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => FormHttps(), "
    "'httponly' => true, 'samesite' => 'Lax'));",
    "         if (!session_start())",
    "         {",
    "            error_log('The form processor could not start a session.');",
    "         }",
    "      }",
    "      if (session_status() != PHP_SESSION_ACTIVE)",
    "      {",
    "         return '';",
    "      }",
    "      if (!isset($_SESSION['form_token']) || !is_string($_SESSION['form_token']) || "
    "strlen($_SESSION['form_token']) != 64)",
    "      {",
    "         $_SESSION['form_token'] = bin2hex(random_bytes(32));",
    "      }",
    "      return $_SESSION['form_token'];",
    "   }",
    "}",
};
} // namespace

CFormProcessor::CFormProcessor(CWebForm& form) : m_form(form) {}

void CFormProcessor::Line(const wxString& text)
{
    m_strScript << text << kLineEnd;
}

void CFormProcessor::Empty()
{
    m_strScript << kLineEnd;
}

wxString CFormProcessor::Charset() const
{
    wxString charset;
    for (wxUniChar c : m_form.m_strAcceptCharset)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == ':';
        if (!plain)
            break; // the first of several charsets
        charset += c;
    }
    // Pages are written in UTF-8, so that is what browsers post unless the
    // form names a charset of its own.
    return charset.empty() ? wxString(wxS("UTF-8")) : charset;
}

wxString CFormProcessor::FirstRecipient() const
{
    wxStringTokenizer addresses(OneLine(m_form.m_strMailTo), wxS(","));
    while (addresses.HasMoreTokens())
    {
        wxString address = addresses.GetNextToken();
        address.Trim(true).Trim(false);
        if (!address.empty())
            return address;
    }
    return wxString();
}

bool CFormProcessor::NeedsReplaceVariables() const
{
    return m_form.m_nHTMLAutoResponderMessage != 0 || m_form.m_bSuccessPageVariables || m_form.m_nHTMLMessage != 0;
}

wxString CFormProcessor::GetScript()
{
    m_strScript.clear();
    if (!m_form.m_bFormProcessor)
        return m_strScript;
    m_arrFields = CollectFields();
    m_bCaptcha = HasCaptcha();

    Line(wxS("<?php"));
    if (m_form.m_nMailEngine != 0)
        m_strScript << wxS("$PHPMAILER$");
    m_strScript << wxS("$VALIDATE_EMAIL$");
    if (NeedsReplaceVariables())
        m_strScript << wxS("$REPLACE_VARIABLES$");
    if (!m_strScript.EndsWith(kLineEnd))
        Empty();
    WriteHelpers();

    // The visitor's token is made before the page writes anything: the
    // form's hidden field shows it.
    Line(wxS("FormToken();"));
    WriteTooLargeAnswer();
    const wxString formName = m_form.GetFormName();
    Line(wxS("if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] == 'POST' && isset($_POST['formid']) "
             "&& $_POST['formid'] === ") +
         PhpString(formName) + wxS(")"));
    Line(wxS("{"));
    // Control characters never reach a mail, a file or the database.
    Line(wxS("   $_POST = FormCleanInput($_POST);"));
    WriteVariables();
    WriteRequestCheck();
    WriteSenderCheck();
    WriteUploadIntake();
    WriteErrorAnswer();
    if (m_form.m_bUploadToFolder)
        WriteUploadStorage();
    WriteFieldLoop();
    if (m_form.m_bUploadToFolder && m_form.m_nHTMLMessage == 0)
        WriteUploadList();
    WriteNotification();
    if (m_form.m_bAutoResponder)
        WriteAutoResponse();
    if (m_form.m_bMySQL)
        WriteMySQL();
    WriteAnswer();
    Line(wxS("   exit;"));
    Line(wxS("}"));
    Line(wxS("?>"));
    return m_strScript;
}

void CFormProcessor::WriteHelpers()
{
    m_strScript << RequestOriginCode();
    for (const char* line : kHelpers)
        Line(wxString::FromUTF8(line));
}

void CFormProcessor::WriteVariables()
{
    CWebForm& f = m_form;
    Line(wxS("   $formid = ") + PhpString(f.GetFormName()) + wxS(";"));
    Line(wxS("   $mailto = ") + PhpString(OneLine(f.m_strMailTo)) + wxS(";"));
    // The notification comes from the site's owner; the visitor is only
    // whom the owner answers.
    Line(wxS("   $mailsender = ") + PhpString(FirstRecipient()) + wxS(";"));
    Line(wxS("   $mailfrom = '';"));
    Line(wxS("   $mailfrom_posted = isset($_POST['email']);"));
    Line(wxS("   if ($mailfrom_posted)"));
    Line(wxS("   {"));
    Line(wxS("      $mailfrom = trim(FormHeaderText(FormFieldText($_POST['email'])));"));
    Line(wxS("   }"));
    Line(wxS("   $mailfrom_valid = $mailfrom_posted && ValidateEmail($mailfrom);"));
    if (!f.m_strCC.empty())
        Line(wxS("   $mailcc = ") + PhpString(OneLine(f.m_strCC)) + wxS(";"));
    if (!f.m_strBCC.empty())
        Line(wxS("   $mailbcc = ") + PhpString(OneLine(f.m_strBCC)) + wxS(";"));
    Line(wxS("   $subject = ") + PhpString(OneLine(f.m_strSubject)) + wxS(";"));
    wxString message = f.m_strMessage;
    if (f.m_nHTMLMessage != 0)
    {
        message.Replace(wxS("\r"), wxString());
        message.Replace(wxS("\n"), wxString());
    }
    Line(wxS("   $message = ") + PhpString(message) + wxS(";"));

    const wxString success = f.GetURLFromSmartLink(f.m_strSuccessPage);
    Line(wxS("   $success_url = ") + PhpString(OneLine(success)) + wxS(";"));
    Line(wxS("   $success_file = ") +
         (IsStaticSitePage(success) ? wxS("__DIR__ . '/' . ") + PhpString(OneLine(success)) : wxString(wxS("''"))) +
         wxS(";"));
    Line(wxS("   $error_url = ") + ErrorUrl() + wxS(";"));
    Line(wxS("   $error_file = ") + ErrorFile() + wxS(";"));
    if (f.m_bCSV)
        Line(wxS("   $csvFile = ") + PhpString(f.m_strCSVFileName) + wxS(";"));
    Line(wxS("   $error = '';"));
    if (f.m_bAutoResponder)
    {
        Line(wxS("   $autoresponder_from = ") + PhpString(OneLine(f.m_strAutoResponderFrom).Strip(wxString::both)) +
             wxS(";"));
        Line(wxS("   $autoresponder_subject = ") + PhpString(OneLine(f.m_strAutoResponderSubject)) + wxS(";"));
        wxString answer = f.m_strAutoResponderMessage;
        if (f.m_nHTMLAutoResponderMessage != 0)
        {
            answer.Replace(wxS("\r"), wxString());
            answer.Replace(wxS("\n"), wxString());
        }
        Line(wxS("   $autoresponder_message = ") + PhpString(answer) + wxS(";"));
    }
    Line(wxS("   $eol = \"\\n\";"));
    Line(wxS("   $charset = ") + PhpString(Charset()) + wxS(";"));
    Line(wxString::Format(wxS("   $max_filesize = %ld;"), UploadLimit(f.m_strUploadMaxSize)));
    Line(wxS("   $internalfields = array(\"submit\", \"reset\", \"send\", \"filesize\", \"formid\", \"captcha_code\", "
             "\"recaptcha_challenge_field\", \"recaptcha_response_field\", \"g-recaptcha-response\", "
             "\"csrf_token\");"));
    WriteUploadVariables();
    Empty();
}

wxString CFormProcessor::ErrorUrl() const
{
    return PhpString(OneLine(m_form.GetURLFromSmartLink(m_form.m_strErrorPage)));
}

wxString CFormProcessor::ErrorFile() const
{
    const wxString failure = m_form.GetURLFromSmartLink(m_form.m_strErrorPage);
    return IsStaticSitePage(failure) ? wxS("__DIR__ . '/' . ") + PhpString(OneLine(failure)) : wxString(wxS("''"));
}

void CFormProcessor::WriteTooLargeAnswer()
{
    // PHP drops every field of a post above its limit: without this answer
    // the visitor would see the empty form again.
    Line(wxS("if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] == 'POST' && count($_POST) == 0 && "
             "count($_FILES) == 0 && isset($_SERVER['CONTENT_LENGTH']) && FormIniBytes('post_max_size') > 0 && "
             "(int)$_SERVER['CONTENT_LENGTH'] > FormIniBytes('post_max_size'))"));
    Line(wxS("{"));
    Line(wxS("   FormShowError('The upload was too large: at most ' . floor(FormIniBytes('post_max_size') / 1024) . ' "
             "Kbytes can be sent at once.', ") +
         ErrorFile() + wxS(", ") + ErrorUrl() + wxS(", 413);"));
    Line(wxS("}"));
}

void CFormProcessor::WriteRequestCheck()
{
    // Only a visitor of the form's own page sends it, and only so often:
    // nothing is stored or mailed for a post that fails here.
    Line(wxS("   $form_token = isset($_POST['csrf_token']) && is_string($_POST['csrf_token']) ? $_POST['csrf_token'] "
             ": '';"));
    Line(wxS("   $session_token = FormToken();"));
    Line(wxS("   if ($session_token === '' || $form_token === '' || !hash_equals($session_token, $form_token))"));
    Line(wxS("   {"));
    Line(wxS("      FormShowError(\"This form has expired. Please reload the page and send it again.\", $error_file, "
             "$error_url, 403);"));
    Line(wxS("   }"));
    Line(wxS("   if (!FormSameOrigin())"));
    Line(wxS("   {"));
    Line(wxS("      FormShowError(\"This form can only be sent from its own page.\", $error_file, $error_url, 403);"));
    Line(wxS("   }"));
    const long limit = m_form.m_nRateLimit < 0 ? 0 : std::min<long>(m_form.m_nRateLimit, CWebForm::MaxRateLimit);
    // One count per page and form: the page's path tells pages and sites
    // that share the data folder apart.
    Line(wxString::Format(wxS("   $rate_limited = FormRateLimited(FormDataPath('posts-' . $formid . '-' . "
                              "substr(hash('sha256', __FILE__), 0, 16) . '.json', $formid, false), %ld);"),
                          limit));
    Line(wxS("   if ($rate_limited === null)"));
    Line(wxS("   {"));
    Line(wxS("      FormShowError(\"The form could not be processed: the server could not store what you sent. Please "
             "try again later.\", $error_file, $error_url, 500);"));
    Line(wxS("   }"));
    Line(wxS("   if ($rate_limited)"));
    Line(wxS("   {"));
    Line(wxS("      FormShowError(\"Too many messages have been sent from your address. Please try again later.\", "
             "$error_file, $error_url, 429);"));
    Line(wxS("   }"));
    Empty();
}

void CFormProcessor::WriteSenderCheck()
{
    // A form without an "email" field has no sender to check: its mails come
    // from the owner's own address.
    if (m_form.m_strMailTo.empty() && !m_form.m_bAutoResponder)
        return;
    Line(wxS("   if ($mailfrom_posted && !$mailfrom_valid)"));
    Line(wxS("   {"));
    Line(wxS("      $error .= \"The specified email address is invalid!\\n\";"));
    Line(wxS("   }"));
    Empty();
}

void CFormProcessor::WriteErrorAnswer()
{
    Line(wxS("   if ($error != '')"));
    Line(wxS("   {"));
    // What the visitor sent is wrong (an address, a file's size or type).
    Line(wxS("      FormShowError($error, $error_file, $error_url, 400);"));
    Line(wxS("   }"));
    Empty();
}

void CFormProcessor::WriteFieldLoop()
{
    const bool text = m_form.m_nHTMLMessage == 0;
    const bool csv = m_form.m_bCSV;
    if (text)
    {
        Line(wxS("   $message .= $eol;"));
        if (m_form.m_bIncludeIPAddress)
            Line(wxS("   $message .= 'IP Address : ' . $_SERVER['REMOTE_ADDR'] . $eol;"));
    }
    if (csv)
    {
        const wxChar* separators[] = {wxS(","), wxS(";"), wxS("|")};
        const int index = m_form.m_nCSVSeparator >= 0 && m_form.m_nCSVSeparator <= 2 ? m_form.m_nCSVSeparator : 0;
        Line(wxString(wxS("   $separator = '")) + separators[index] + wxS("';"));
    }
    if (!text)
    {
        if (csv)
            WriteCsv();
        return;
    }
    Line(wxS("   foreach ($_POST as $key => $value)"));
    Line(wxS("   {"));
    Line(wxS("      $key = (string)$key;"));
    Line(wxS("      if (!in_array(strtolower($key), $internalfields))"));
    Line(wxS("      {"));
    Line(wxS("         $message .= ucwords(str_replace(\"_\", \" \", $key)) . \" : \" . FormFieldText($value) . "
             "$eol;"));
    Line(wxS("      }"));
    Line(wxS("   }"));
    Empty();
    if (csv)
        WriteCsv();
}

// The mailer object with the engine's transport; the caller catches the
// library's exceptions.
void CFormProcessor::WriteMailerSetUp(const wxString& in)
{
    CWebForm& f = m_form;
    Line(in + wxS("$mail = new \\PHPMailer\\PHPMailer\\PHPMailer(true);"));
    switch (f.m_nMailEngine)
    {
    case 4:
        Line(in + wxS("$mail->isSMTP();"));
        Line(in + wxS("$mail->Host = ") + PhpString(OneLine(f.m_strSMTPHost).Strip(wxString::both)) + wxS(";"));
        Line(in + wxString::Format(wxS("$mail->Port = %ld;"), CheckedNumber(f.m_strSMTPPort, 1, 65535, 25)));
        Line(in + wxS("$mail->SMTPAuth = ") + (f.m_bSMTPAuthentication ? wxS("true") : wxS("false")) + wxS(";"));
        if (f.m_bSMTPAuthentication)
        {
            Line(in + wxS("$mail->Username = ") + PhpString(f.m_strSMTPUserName) + wxS(";"));
            Line(in + wxS("$mail->Password = ") + PhpString(f.m_strSMTPPassword) + wxS(";"));
        }
        // 0 a TLS connection from the start, 1 STARTTLS, 2 none at all;
        // certificates are always verified.
        if (f.m_nSMTPSecure == 0)
            Line(in + wxS("$mail->SMTPSecure = 'ssl';"));
        else if (f.m_nSMTPSecure == 1)
            Line(in + wxS("$mail->SMTPSecure = 'tls';"));
        else
        {
            Line(in + wxS("$mail->SMTPSecure = '';"));
            Line(in + wxS("$mail->SMTPAutoTLS = false;"));
        }
        break;
    case 3:
        Line(in + wxS("$mail->isSendmail();"));
        break;
    case 2:
        Line(in + wxS("$mail->isQmail();"));
        break;
    default:
        Line(in + wxS("$mail->isMail();"));
        break;
    }
    Line(in + wxS("$mail->CharSet = $charset;"));
    Line(in + wxS("$mail->Hostname = FormMailHost();"));
}

void CFormProcessor::WriteNotification()
{
    CWebForm& f = m_form;
    const bool html = f.m_nHTMLMessage != 0;
    if (html)
        Line(wxS("   $message = ReplaceVariables($message, $upload_values);"));
    Line(wxS("   if ($mailto != '')"));
    Line(wxS("   {"));
    if (f.m_nMailEngine != 0)
    {
        Line(wxS("      try"));
        Line(wxS("      {"));
        Line(wxS("         if (!LoadMailer())"));
        Line(wxS("         {"));
        Line(wxS("            throw new Exception('the mailer library is missing');"));
        Line(wxS("         }"));
        WriteMailerSetUp(wxS("         "));
        Line(wxS("         $mail->setFrom($mailsender);"));
        const struct
        {
            const wxChar* variable;
            const wxChar* call;
            bool present;
        } lists[] = {{wxS("$mailto"), wxS("addAddress"), true},
                     {wxS("$mailcc"), wxS("addCC"), !f.m_strCC.empty()},
                     {wxS("$mailbcc"), wxS("addBCC"), !f.m_strBCC.empty()}};
        for (const auto& list : lists)
        {
            if (!list.present)
                continue;
            Line(wxString(wxS("         foreach (explode(',', ")) + list.variable + wxS(") as $address)"));
            Line(wxS("         {"));
            Line(wxS("            if (trim($address) != '')"));
            Line(wxS("            {"));
            Line(wxString(wxS("               $mail->")) + list.call + wxS("(trim($address));"));
            Line(wxS("            }"));
            Line(wxS("         }"));
        }
        Line(wxS("         if ($mailfrom_valid)"));
        Line(wxS("         {"));
        Line(wxS("            $mail->addReplyTo($mailfrom);"));
        Line(wxS("         }"));
        Line(wxS("         $mail->Subject = $subject;"));
        if (!f.m_bUploadToFolder)
        {
            Line(wxS("         for ($i = 0; $i < count($upload_Temp); $i++)"));
            Line(wxS("         {"));
            Line(wxS("            $mail->addAttachment($upload_Temp[$i], $upload_DstName[$i], 'base64', "
                     "'application/octet-stream');"));
            Line(wxS("         }"));
        }
        if (!f.m_strProcessorCode.empty())
            Line(f.m_strProcessorCode);
        if (html)
        {
            Line(wxS("         $mail->isHTML(true);"));
            Line(wxS("         $mail->Body = $message;"));
        }
        else
        {
            Line(wxS("         $mail->isHTML(false);"));
            Line(wxS("         $mail->WordWrap = 80;"));
            Line(wxS("         $mail->Body = $message;"));
        }
        Line(wxS("         $mail->send();"));
        Line(wxS("      }"));
        Line(wxS("      catch (Throwable $e)"));
        Line(wxS("      {"));
        Line(wxS("         error_log($formid . ': the notification mail failed: ' . $e->getMessage());"));
        Line(wxS("         FormShowError(") + PhpString(kGenericError) + wxS(", $error_file, $error_url, 500);"));
        Line(wxS("      }"));
    }
    else
    {
        Line(wxS("      $boundary = md5(uniqid((string)mt_rand(), true));"));
        Line(wxS("      $header  = 'From: ' . $mailsender . $eol;"));
        Line(wxS("      if ($mailfrom_valid)"));
        Line(wxS("      {"));
        Line(wxS("         $header .= 'Reply-To: ' . $mailfrom . $eol;"));
        Line(wxS("      }"));
        if (!f.m_strCC.empty())
            Line(wxS("      $header .= 'Cc: ' . $mailcc . $eol;"));
        if (!f.m_strBCC.empty())
            Line(wxS("      $header .= 'Bcc: ' . $mailbcc . $eol;"));
        Line(wxS("      $header .= 'MIME-Version: 1.0' . $eol;"));
        Line(wxS("      $header .= 'Content-Type: multipart/mixed; boundary=\"' . $boundary . '\"' . $eol;"));
        Line(wxS("      $body  = 'This is a multi-part message in MIME format.' . $eol . $eol;"));
        Line(wxS("      $body .= '--' . $boundary . $eol;"));
        Line(wxString(wxS("      $body .= 'Content-Type: ")) + (html ? wxS("text/html") : wxS("text/plain")) +
             wxS("; charset=' . $charset . $eol;"));
        Line(wxS("      $body .= 'Content-Transfer-Encoding: 8bit' . $eol;"));
        Line(wxS("      $body .= $eol . $message . $eol;"));
        if (!f.m_bUploadToFolder)
        {
            Line(wxS("      for ($i = 0; $i < count($upload_Temp); $i++)"));
            Line(wxS("      {"));
            Line(wxS("         $body .= '--' . $boundary . $eol;"));
            Line(wxS("         $body .= 'Content-Type: application/octet-stream; name=\"' . $upload_DstName[$i] . "
                     "'\"' . $eol;"));
            Line(wxS("         $body .= 'Content-Transfer-Encoding: base64' . $eol;"));
            Line(wxS("         $body .= 'Content-Disposition: attachment; filename=\"' . $upload_DstName[$i] . "
                     "'\"' . $eol;"));
            Line(wxS("         $body .= $eol . chunk_split(base64_encode(file_get_contents($upload_Temp[$i]))) . "
                     "$eol;"));
            Line(wxS("      }"));
        }
        Line(wxS("      $body .= '--' . $boundary . '--' . $eol;"));
        if (!f.m_strProcessorCode.empty())
            Line(f.m_strProcessorCode);
        Line(wxS("      if (!mail($mailto, FormMimeHeader($subject, $charset), $body, $header))"));
        Line(wxS("      {"));
        Line(wxS("         error_log($formid . ': the notification mail failed');"));
        Line(wxS("         FormShowError(") + PhpString(kGenericError) + wxS(", $error_file, $error_url, 500);"));
        Line(wxS("      }"));
    }
    Line(wxS("   }"));
    Empty();
}

void CFormProcessor::WriteAutoResponse()
{
    CWebForm& f = m_form;
    const bool html = f.m_nHTMLAutoResponderMessage != 0;
    // The answer goes to the one checked address of the visitor. Without a
    // captcha in front of the form it carries only the owner's own text, so
    // that nobody can send text of their choosing to an address of their
    // choosing.
    Line(wxS("   if ($mailfrom_valid)"));
    Line(wxS("   {"));
    Line(wxS("      $autoresponder_sender = ValidateEmail($autoresponder_from) ? $autoresponder_from : $mailsender;"));
    if (m_bCaptcha)
    {
        if (html)
            Line(wxS("      $autoresponder_message = ReplaceVariables($autoresponder_message, $upload_values);"));
        else if (f.m_bAutoResponderListFields)
        {
            Line(wxS("      $autoresponder_message .= $eol;"));
            Line(wxS("      foreach ($_POST as $key => $value)"));
            Line(wxS("      {"));
            Line(wxS("         $key = (string)$key;"));
            Line(wxS("         if (!in_array(strtolower($key), $internalfields))"));
            Line(wxS("         {"));
            Line(wxS("            $autoresponder_message .= ucwords(str_replace(\"_\", \" \", $key)) . \" : \" . "
                     "FormFieldText($value) . $eol;"));
            Line(wxS("         }"));
            Line(wxS("      }"));
        }
    }
    if (f.m_nMailEngine != 0)
    {
        Line(wxS("      try"));
        Line(wxS("      {"));
        Line(wxS("         if (!LoadMailer())"));
        Line(wxS("         {"));
        Line(wxS("            throw new Exception('the mailer library is missing');"));
        Line(wxS("         }"));
        WriteMailerSetUp(wxS("         "));
        Line(wxS("         $mail->setFrom($autoresponder_sender);"));
        Line(wxS("         $mail->addAddress($mailfrom);"));
        Line(wxS("         $mail->Subject = $autoresponder_subject;"));
        Line(wxS("         $mail->isHTML(") + wxString(html ? wxS("true") : wxS("false")) + wxS(");"));
        if (!html)
            Line(wxS("         $mail->WordWrap = 80;"));
        Line(wxS("         $mail->Body = $autoresponder_message;"));
        Line(wxS("         $mail->send();"));
        Line(wxS("      }"));
        Line(wxS("      catch (Throwable $e)"));
        Line(wxS("      {"));
        Line(wxS("         error_log($formid . ': the answer mail failed: ' . $e->getMessage());"));
        Line(wxS("      }"));
    }
    else
    {
        Line(wxS("      $autoresponder_header  = 'From: ' . $autoresponder_sender . $eol;"));
        Line(wxS("      $autoresponder_header .= 'MIME-Version: 1.0' . $eol;"));
        Line(wxString(wxS("      $autoresponder_header .= 'Content-Type: ")) + (html ? wxS("text/html") : wxS("text/plain")) +
             wxS("; charset=' . $charset . $eol;"));
        Line(wxS("      $autoresponder_header .= 'Content-Transfer-Encoding: 8bit' . $eol;"));
        Line(wxS("      if (!mail($mailfrom, FormMimeHeader($autoresponder_subject, $charset), $autoresponder_message, "
                 "$autoresponder_header))"));
        Line(wxS("      {"));
        Line(wxS("         error_log($formid . ': the answer mail failed');"));
        Line(wxS("      }"));
    }
    Line(wxS("   }"));
    Empty();
}

void CFormProcessor::WriteAnswer()
{
    if (m_form.m_bSuccessPageVariables)
    {
        Line(wxS("   if ($success_file !== '' && is_file($success_file))"));
        Line(wxS("   {"));
        Line(wxS("      echo ReplaceVariables(file_get_contents($success_file), $upload_values);"));
        Line(wxS("      exit;"));
        Line(wxS("   }"));
    }
    // Without a success page the visitor comes back to the empty form.
    Line(wxS("   header('Location: ' . ($success_url != '' ? $success_url : basename($_SERVER['SCRIPT_NAME'])));"));
}

// The hook of the form: its start-of-page code is the processor.
wxString CWebForm::GetStartofPageHTML()
{
    if (!IsPlainForm())
        return CBriselObject::GetStartofPageHTML();
    // A page that is not run as PHP would show the block, passwords and
    // all, to every visitor.
    if (!IsOnPhpPage())
        return wxString();
    return CFormProcessor(*this).GetScript();
}
