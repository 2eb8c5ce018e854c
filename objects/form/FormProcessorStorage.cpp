// CFormProcessor: what the script keeps of a submission: uploaded files, the
// CSV line and the MySQL row.
#include "objects/form/FormProcessor.h"

#include "core/LinkHelpers.h"
#include "model/SiteAddresses.h"
#include "model/BriselDoc.h"
#include "objects/form/WebForm.h"

namespace
{
// Shown when the MySQL step throws. The exception's own text goes to the server's error log
// instead, so host names or SQL do not reach the visitor.
const char* const kGenericError = "The form could not be processed. Please try again later.";
// What the visitor is told when the server refuses to keep what was sent.
const char* const kNotStoredError =
    "The form could not be processed: the server could not store what you sent. Please try again later.";

// What a file field without its own list accepts: documents and pictures.
const char* const kDefaultExtensions[] = {"pdf", "txt", "rtf", "csv", "doc",  "docx", "xls", "xlsx",
                                          "ppt", "pptx", "odt", "ods", "odp", "jpg",  "jpeg", "png",
                                          "gif", "webp", "bmp", "tif", "tiff", "zip"};
// What no list can allow: files a web server may run or obey, and pages
// that would run script in the site's name.
const char* const kNeverExtensions[] = {"php",  "php3", "php4", "php5",  "php7",     "php8",     "phtml", "phar",
                                        "pht",  "phps", "inc",  "cgi",   "pl",       "py",       "asp",   "aspx",
                                        "jsp",  "sh",   "exe",  "htaccess", "htpasswd", "shtml", "html",  "htm",
                                        "xhtml", "svg", "js", "xht", "xhtm", "xml", "xsl", "xslt",
                                        "svgz", "mht", "mhtml", "hta", "swf"};

// Joins the items as PHP literals: "pdf" and "txt" become array('pdf', 'txt'). An empty list gives
// array(), which is still valid PHP, so callers need no special case.
wxString PhpList(const wxArrayString& items)
{
    wxString list;
    for (const wxString& item : items)
    {
        if (!list.empty())
            list += wxS(", ");
        list += CFormProcessor::PhpString(item);
    }
    return wxS("array(") + list + wxS(")");
}
} // namespace

// Both passes go through the same add step, so typed and default entries are cleaned, compared and
// refused alike. The result is never empty, because the default list shares no type with the
// refused one. Typed "php" and ".PDF" give just "pdf"; typed "php" alone gives the whole default
// list.
wxArrayString CFormProcessor::AcceptedExtensions(const wxArrayString& typed)
{
    wxArrayString accepted;
    auto add = [&accepted](const wxString& extension) {
        wxString clean;
        // Lower-casing has to come before the character test, which knows only a-z and 0-9: "PDF"
        // would otherwise lose all its letters. Everything else is dropped, so "*.Docx" becomes
        // "docx".
        for (wxUniChar c : extension.Lower())
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                clean += c;
        if (clean.empty() || accepted.Index(clean) != wxNOT_FOUND)
            return;
        // The comparison uses the cleaned text, so a spelling such as ".P H P" is refused as "php"
        // too.
        for (const char* refused : kNeverExtensions)
            if (clean == refused)
                return;
        accepted.Add(clean);
    };
    for (const wxString& extension : typed)
        add(extension);
    // A list that names only refused types, or none, takes the default.
    if (accepted.empty())
        for (const char* extension : kDefaultExtensions)
            add(extension);
    return accepted;
}

// Writes the variables that the PHP of the other upload, CSV and MySQL methods reads, so its
// output must stand before theirs. The first six arrays are parallel: one index means the same
// file in all of them. $upload_values is different, being keyed by "$" and the field name.
void CFormProcessor::WriteUploadVariables()
{
    // The accepted files, in the order of the request, without gaps.
    Line(wxS("   $upload_DstName = array();"));
    Line(wxS("   $upload_SrcName = array();"));
    Line(wxS("   $upload_Size = array();"));
    Line(wxS("   $upload_Temp = array();"));
    Line(wxS("   $upload_URL = array();"));
    Line(wxS("   $upload_FieldName = array();"));
    Line(wxS("   $upload_values = array();"));
    // Each file field with the list its page checks in the browser too.
    wxString fields;
    for (const SField& field : m_arrFields)
    {
        if (!field.m_bUpload)
            continue;
        if (!fields.empty())
            fields += wxS(", ");
        // The key goes through PostKey because $_FILES lists the field under PHP's changed name: a
        // field "my photo" allowing jpg is written as 'my_photo' => array('jpg'). With the raw
        // name the intake would not find the field and would ignore its file.
        fields +=
            PhpString(PostKey(field.m_strName)) + wxS(" => ") + PhpList(AcceptedExtensions(field.m_arrExtensions));
    }
    Line(wxS("   $upload_fields = array(") + fields + wxS(");"));
    wxArrayString never;
    for (const char* extension : kNeverExtensions)
        never.Add(extension);
    // The refused types go into the script as well: the intake tests against them once more, and
    // the folder preparation receives them.
    Line(wxS("   $upload_never = ") + PhpList(never) + wxS(";"));
    // Without the folder setting $upload_folder, $upload_dir and $upload_url are not written. The
    // PHP of WriteUploadStorage and WriteUploadList reads them without testing for that, so it
    // fits only a script with this setting on.
    if (!m_form.m_bUploadToFolder)
        return;
    const wxString folder = SafeFolder(m_form.m_strUploadFolder);
    Line(wxS("   $upload_folder = ") + PhpString(folder) + wxS(";"));
    // Built on __DIR__, so the folder lies beside the script whatever PHP's working directory is.
    Line(wxS("   $upload_dir = __DIR__ . '/' . $upload_folder;"));
    // The address of the folder as the site is published. A project whose
    // site address is still the example one (a new project's) has its links
    // name the address the post came to: the example's would reach nobody.
    wxString site = m_form.m_pDoc ? OneLine(m_form.m_pDoc->m_strSiteURL).Strip(wxString::both) : wxString();
    const wxString lower = site.Lower();
    // An address without a scheme cannot be used as a link and counts as none. The lower-cased
    // copy serves only this test; the address keeps its own case.
    if ((!lower.StartsWith(wxS("http://")) && !lower.StartsWith(wxS("https://"))) || IsExampleSiteAddress(site))
        site.clear();
    if (!site.empty() && m_form.m_pPageItem && m_form.m_pDoc)
    {
        if (!site.EndsWith(wxS("/")))
            site += '/';
        // The folder lies beside the page, so the page's directory belongs in the address. A path
        // "shop/contact.php" with folder "upload" adds "shop/" and ends in "/shop/upload"; a path
        // without a slash adds nothing.
        const wxString path = GetSitePath(*m_form.m_pDoc, m_form.m_pPageItem, true);
        const int slash = path.Find('/', true);
        if (slash != wxNOT_FOUND)
            site += path.Left(slash + 1);
        Line(wxS("   $upload_url = ") + PhpString(site + folder) + wxS(";"));
    }
    else
    {
        // Worked out once a file is stored: a post without one has
        // nothing to link.
        Line(wxS("   $upload_url = null;"));
    }
}

// The written loop only sorts the files: an entry is passed over silently, adds a message to
// $error, or joins the parallel arrays. Nothing is moved here; accepted files stay in PHP's
// temporary place until the code of WriteUploadStorage runs.
void CFormProcessor::WriteUploadIntake()
{
    // Every file is checked on the server: the browser's checks are a
    // convenience that anybody can skip.
    Line(wxS("   foreach ($_FILES as $key => $file)"));
    Line(wxS("   {"));
    // PHP turns a key such as "12" into an integer. The CSV and MySQL code compares field names
    // with ===, so without the cast such a field's file would not be matched.
    Line(wxS("      $key = (string)$key;"));
    Line(wxS("      if (!is_array($file) || !isset($file['name'], $file['tmp_name'], $file['size'], $file['error']) || "
             "!is_string($file['name']) || !is_string($file['tmp_name']))"));
    Line(wxS("      {"));
    Line(wxS("         continue;"));
    Line(wxS("      }"));
    // A file field left empty still posts an entry. Passing it over keeps the field optional;
    // further down it would be reported as a type that is not allowed.
    Line(wxS("      if ($file['error'] == UPLOAD_ERR_NO_FILE || $file['name'] === '')"));
    Line(wxS("      {"));
    Line(wxS("         continue;"));
    Line(wxS("      }"));
    // A file field the form does not have is ignored.
    Line(wxS("      if (!isset($upload_fields[$key]))"));
    Line(wxS("      {"));
    Line(wxS("         continue;"));
    Line(wxS("      }"));
    Line(wxS("      list($upload_base, $upload_extension) = FormCleanName($file['name']);"));
    Line(wxS("      $allowed = $upload_fields[$key];"));
    // Size comes first because PHP reports a file it cut off for its size by error code, not by a
    // usable size; later it would be called "could not be received". A file of exactly
    // $max_filesize bytes passes.
    Line(wxS("      if ($file['error'] == UPLOAD_ERR_INI_SIZE || $file['error'] == UPLOAD_ERR_FORM_SIZE || "
             "$file['size'] > $max_filesize)"));
    Line(wxS("      {"));
    Line(wxS("         $error .= \"The size of $key (file: \" . $file['name'] . \") is bigger than the allowed \" . "
             "($max_filesize / 1024) . \" Kbytes!\\n\";"));
    Line(wxS("      }"));
    Line(wxS("      else if ($upload_extension === '' || !in_array($upload_extension, $allowed, true) || "
             "in_array($upload_extension, $upload_never, true))"));
    Line(wxS("      {"));
    Line(wxS("         $error .= \"The type of $key (file: \" . $file['name'] . \") is not allowed!\\n\";"));
    Line(wxS("      }"));
    // Catches what is left, such as a partly received upload or a path that PHP did not receive in
    // this request. A file of zero bytes is refused here too.
    Line(wxS("      else if ($file['error'] != UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name']) || "
             "$file['size'] <= 0)"));
    Line(wxS("      {"));
    Line(wxS("         $error .= \"The file of $key (file: \" . $file['name'] . \") could not be received!\\n\";"));
    Line(wxS("      }"));
    Line(wxS("      else"));
    Line(wxS("      {"));
    // The six arrays grow only in this branch and always together, which keeps their indexes in
    // step. The address starts empty, which later code reads as "not stored in a folder".
    Line(wxS("         $upload_DstName[] = $upload_base . '.' . $upload_extension;"));
    Line(wxS("         $upload_SrcName[] = $file['name'];"));
    Line(wxS("         $upload_Size[] = (int)$file['size'];"));
    Line(wxS("         $upload_Temp[] = $file['tmp_name'];"));
    Line(wxS("         $upload_URL[] = '';"));
    Line(wxS("         $upload_FieldName[] = $key;"));
    Line(wxS("      }"));
    Line(wxS("   }"));
    Empty();
}

// Writes the PHP that prepares the folder, settles its address and moves the accepted files. It
// has to run after the intake and before the upload list, CSV and MySQL code, which take the
// addresses from $upload_URL.
void CFormProcessor::WriteUploadStorage()
{
    const bool keep = m_form.m_bKeepUploadNames;
    Line(wxS("   if (count($upload_DstName) > 0)"));
    Line(wxS("   {"));
    // Where rules another account put there stay, the log has said why.
    Line(wxS("      if (!FormUploadFolder($upload_dir, $upload_never) || !FormProtectFolder($upload_dir))"));
    Line(wxS("      {"));
    Line(wxS("         if (!FormRulesStay($upload_dir))"));
    Line(wxS("         {"));
    Line(wxS("            FormCannotWrite($formid, 'the uploaded files', $upload_dir, $upload_dir);"));
    Line(wxS("         }"));
    Line(wxS("         FormShowError(") + PhpString(kNotStoredError) + wxS(", $error_file, $error_url, 500);"));
    Line(wxS("      }"));
    Line(wxS("   }"));
    // A folder others could write to, or in which rules were put, is
    // cleaned at every post, not only at the next upload: the rules would
    // run the uploads stored before.
    Line(wxS("   else if (@lstat($upload_dir) !== false)"));
    Line(wxS("   {"));
    // Reached when this post brought no accepted file. lstat looks at the name itself, so a link
    // counts even if its target is gone, and the @ keeps a missing folder quiet.
    Line(wxS("      FormUploadFolder($upload_dir, $upload_never);"));
    Line(wxS("   }"));
    // $upload_url has three states: null is not worked out yet, an empty text means no address
    // could be found, anything else is the address. The strict test keeps the first two apart.
    Line(wxS("   if ($upload_url === null && count($upload_DstName) > 0)"));
    Line(wxS("   {"));
    Line(wxS("      $upload_url = FormUploadAddress($upload_folder);"));
    Line(wxS("   }"));
    Line(wxS("   for ($i = 0; $i < count($upload_DstName); $i++)"));
    Line(wxS("   {"));
    // A stored file is never replaced: a name already taken gets another
    // random prefix.
    if (keep)
        Line(wxS("      $name = $upload_DstName[$i];"));
    else
        Line(wxS("      $name = bin2hex(random_bytes(6)) . '_' . $upload_DstName[$i];"));
    // Each try starts from the cleaned name again, so prefixes do not pile up. Six random bytes
    // give twelve hex digits, as in "3fa2c81b09de_photo.jpg".
    Line(wxS("      while (file_exists($upload_dir . '/' . $name))"));
    Line(wxS("      {"));
    Line(wxS("         $name = bin2hex(random_bytes(6)) . '_' . $upload_DstName[$i];"));
    Line(wxS("      }"));
    // PHP deletes its temporary files when the request ends, so the move must happen now. It
    // accepts only files that came with this request.
    Line(wxS("      if (!@move_uploaded_file($upload_Temp[$i], $upload_dir . '/' . $name))"));
    Line(wxS("      {"));
    Line(wxS("         FormCannotWrite($formid, 'an uploaded file', $upload_dir . '/' . $name, $upload_dir);"));
    Line(wxS("         FormShowError(") + PhpString(kNotStoredError) + wxS(", $error_file, $error_url, 500);"));
    Line(wxS("      }"));
    // A moved file keeps the temporary file's mode, often readable by its owner alone; 0644 lets a
    // web server under another account deliver it.
    Line(wxS("      @chmod($upload_dir . '/' . $name, 0644);"));
    Line(wxS("      $upload_DstName[$i] = $name;"));
    // Without an address that leads to the server, the file is named by
    // its path on the site: no link that leads nowhere.
    Line(wxS("      $upload_URL[$i] = ($upload_url !== '' ? $upload_url : FormUploadPlace($upload_folder)) . '/' . "
             "rawurlencode($name);"));
    Line(wxS("      $upload_values['$' . $upload_FieldName[$i]] = $upload_URL[$i];"));
    Line(wxS("   }"));
    // strtr tries the longest keys first, so "$photo2" is not taken for "$photo" followed by "2",
    // and inserted addresses are not searched again.
    if (m_form.m_nHTMLMessage == 0)
    {
        // In the owner's own text "$" and an upload field's name stand for
        // the file's address.
        Line(wxS("   $message = strtr($message, $upload_values);"));
    }
    Empty();
}

void CFormProcessor::WriteUploadList()
{
    Line(wxS("   if (count($upload_SrcName) > 0)"));
    Line(wxS("   {"));
    Line(wxS("      $message .= \"\\nThe following files have been uploaded:\\n\";"));
    Line(wxS("      for ($i = 0; $i < count($upload_SrcName); $i++)"));
    Line(wxS("      {"));
    Line(wxS("         $message .= FormHeaderText($upload_SrcName[$i]) . ': ' . $upload_URL[$i] . \"\\n\";"));
    Line(wxS("      }"));
    Line(wxS("      if ($upload_url === '')"));
    Line(wxS("      {"));
    Line(wxS("         $message .= \"(Named by their paths on the site, not linked: the server cannot tell the "
             "site's address. Enter it in the project, the URL of the Site Map dialog, and publish again.)\\n\";"));
    Line(wxS("      }"));
    Line(wxS("   }"));
    Empty();
}

// Writes the PHP that builds and appends one line: date, IP address, then one cell per field. A
// field that was not sent gives an empty cell, so later cells do not shift.
void CFormProcessor::WriteCsv()
{
    // The columns are the form's own fields in its order, fixed here: a
    // visitor can neither add nor reorder any.
    static const wxChar* const kInternal[] = {wxS("submit"), wxS("reset"), wxS("send"), wxS("filesize"),
                                              wxS("formid"), wxS("captcha_code"), wxS("recaptcha_challenge_field"),
                                              wxS("recaptcha_response_field"), wxS("g-recaptcha-response"),
                                              wxS("csrf_token")};
    wxString keys;
    for (const SField& field : m_arrFields)
    {
        const wxString key = PostKey(field.m_strName);
        bool internal = false;
        // The key is lower-cased before the comparison, so the entries of kInternal must be lower
        // case. A button named "Submit" is left out this way.
        for (const wxChar* name : kInternal)
            internal = internal || key.Lower() == name;
        if (key.empty() || internal)
            continue;
        keys << (keys.empty() ? wxS("") : wxS(", ")) << PhpString(key);
    }
    Line(wxS("   $csv_fields = array(") + keys + wxS(");"));
    Line(wxS("   $logdata = '';"));
    Line(wxS("   foreach ($csv_fields as $key)"));
    Line(wxS("   {"));
    Line(wxS("      $value = '';"));
    Line(wxS("      for ($i = 0; $i < count($upload_FieldName); $i++)"));
    Line(wxS("      {"));
    Line(wxS("         if ($upload_FieldName[$i] === $key)"));
    Line(wxS("         {"));
    // Uses the stored address, or the visitor's file name when the file went to no folder.
    Line(wxS("            $value = $upload_URL[$i] != '' ? $upload_URL[$i] : $upload_SrcName[$i];"));
    Line(wxS("         }"));
    Line(wxS("      }"));
    Line(wxS("      if ($value === '' && isset($_POST[$key]))"));
    Line(wxS("      {"));
    Line(wxS("         $value = FormFieldText($_POST[$key], '|');"));
    Line(wxS("      }"));
    // The separator stands before each field, and one also follows the date. With ";" the line
    // reads date;ip;a;b, or date;;a;b without the IP setting, so the field columns keep their
    // places either way.
    Line(wxS("      $logdata .= $separator . FormCsvCell($value, $separator);"));
    Line(wxS("   }"));
    Line(wxS("   $logline = FormCsvCell(date('Y-m-d H:i:s'), $separator) . $separator;"));
    if (m_form.m_bIncludeIPAddress)
        Line(wxS("   $logline .= FormCsvCell($_SERVER['REMOTE_ADDR'], $separator);"));
    Line(wxS("   $logline .= $logdata . \"\\r\\n\";"));
    Line(wxS("   $csvPath = FormDataPath($csvFile, $formid);"));
    // False: rules another account put there stay, and the log said so.
    Line(wxS("   if ($csvPath === false || !FormAppend($csvPath, $logline))"));
    Line(wxS("   {"));
    // The error page follows in both cases; only the log entry depends on the path.
    Line(wxS("      if ($csvPath !== false)"));
    Line(wxS("      {"));
    Line(wxS("         FormCannotWrite($formid, 'the CSV file', $csvPath, dirname($csvPath));"));
    Line(wxS("      }"));
    Line(wxS("      FormShowError(") + PhpString(kNotStoredError) + wxS(", $error_file, $error_url, 500);"));
    Line(wxS("   }"));
    Empty();
}

// Fixes connection data and columns when the script is written; the PHP then creates what is
// missing and inserts one row. Names are quoted as identifiers, values are bound.
void CFormProcessor::WriteMySQL()
{
    CWebForm& f = m_form;
    // "host:port" names a port of its own.
    wxString host = OneLine(f.m_strDatabaseServer).Strip(wxString::both);
    long port = 3306;
    // "dbhost:3307" gives host "dbhost" and port 3307; "dbhost:x" keeps port 3306. A host
    // containing "]" is left whole.
    const int colon = host.Find(':', true);
    if (colon != wxNOT_FOUND && host.Find(']') == wxNOT_FOUND)
    {
        port = CheckedNumber(host.Mid(colon + 1), 1, 65535, 3306);
        host = host.Left(colon);
    }
    // The table's columns are fixed here, from the form's own fields; a
    // visitor cannot add any.
    wxArrayString columns, keys;
    for (const SField& field : m_arrFields)
    {
        const wxString column = ColumnName(PostKey(field.m_strName));
        // These names belong to the record itself, so a field called "time" gets no column. When
        // two fields map to one column, the first keeps it.
        if (column.empty() || column == wxS("ID") || column == wxS("DATESTAMP") || column == wxS("TIME") ||
            column == wxS("IP") || column == wxS("BROWSER") || columns.Index(column, false) != wxNOT_FOUND)
            continue;
        columns.Add(column);
        keys.Add(PostKey(field.m_strName));
    }
    wxString columnList;
    for (size_t i = 0; i < columns.size(); ++i)
        columnList << (i ? wxS(", ") : wxS("")) << PhpString(columns[i]) << wxS(" => ") << PhpString(keys[i]);

    Line(wxS("   $mysql_server = ") + PhpString(host) + wxS(";"));
    Line(wxString::Format(wxS("   $mysql_port = %ld;"), port));
    Line(wxS("   $mysql_database = ") + PhpString(f.m_strDatabaseName) + wxS(";"));
    Line(wxS("   $mysql_table = ") + PhpString(f.m_strDatabaseTable) + wxS(";"));
    Line(wxS("   $mysql_username = ") + PhpString(f.m_strDatabaseUserName) + wxS(";"));
    Line(wxS("   $mysql_password = ") + PhpString(f.m_strDatabasePassword) + wxS(";"));
    Line(wxS("   $mysql_columns = array(") + columnList + wxS(");"));
    Line(wxS("   try"));
    Line(wxS("   {"));
    // Makes failing mysqli calls throw, which is why the calls below go without tests of their own
    // results.
    Line(wxS("      mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);"));
    Line(wxS("      $db = mysqli_connect($mysql_server, $mysql_username, $mysql_password, '', $mysql_port);"));
    Line(wxS("      mysqli_set_charset($db, 'utf8mb4');"));
    Line(wxS("      $quote = function ($name) { return '`' . str_replace('`', '``', $name) . '`'; };"));
    // An account may lack the right to create databases and still use an existing one, so a
    // refusal here is ignored. If the database really is missing, selecting it throws and the
    // outer catch answers.
    Line(wxS("      try"));
    Line(wxS("      {"));
    Line(wxS("         mysqli_query($db, 'CREATE DATABASE IF NOT EXISTS ' . $quote($mysql_database) . "
             "' CHARACTER SET utf8mb4');"));
    Line(wxS("      }"));
    Line(wxS("      catch (mysqli_sql_exception $e)"));
    Line(wxS("      {"));
    Line(wxS("      }"));
    Line(wxS("      mysqli_select_db($db, $mysql_database);"));
    Line(wxS("      $table = $quote($mysql_table);"));
    // Only the fixed columns are created here. Field columns are added one by one below, so a
    // field added to the form later gets its column at the next post.
    Line(wxS("      mysqli_query($db, 'CREATE TABLE IF NOT EXISTS ' . $table . ' (ID int(9) NOT NULL auto_increment, "
             "`DATESTAMP` DATE, `TIME` VARCHAR(8), `IP` VARCHAR(45), `BROWSER` TINYTEXT, PRIMARY KEY (ID)) "
             "DEFAULT CHARSET=utf8mb4');"));
    Line(wxS("      $existing = array();"));
    Line(wxS("      $result = mysqli_query($db, 'SHOW COLUMNS FROM ' . $table);"));
    Line(wxS("      while ($row = mysqli_fetch_row($result))"));
    Line(wxS("      {"));
    // Upper case matches the names ColumnName makes. An existing column "name" then counts as NAME
    // and is not added twice, which MySQL would refuse.
    Line(wxS("         $existing[] = strtoupper($row[0]);"));
    Line(wxS("      }"));
    Line(wxS("      $names = array('`DATESTAMP`', '`TIME`', '`BROWSER`');"));
    // TINYTEXT holds 255 bytes and a utf8mb4 character takes up to 4: 63 characters need at most
    // 252.
    Line(wxS("      $values = array(date('Y-m-d'), date('G:i:s'), FormCell(isset($_SERVER['HTTP_USER_AGENT']) ? "
             "(string)$_SERVER['HTTP_USER_AGENT'] : '', 63));"));
    if (f.m_bIncludeIPAddress)
    {
        Line(wxS("      $names[] = '`IP`';"));
        Line(wxS("      $values[] = FormCell($_SERVER['REMOTE_ADDR'], 45);"));
    }
    Line(wxS("      foreach ($mysql_columns as $column => $key)"));
    Line(wxS("      {"));
    Line(wxS("         if (!in_array($column, $existing, true))"));
    Line(wxS("         {"));
    Line(wxS("            mysqli_query($db, 'ALTER TABLE ' . $table . ' ADD ' . $quote($column) . ' VARCHAR(255)');"));
    Line(wxS("         }"));
    // null marks a field that was not sent, such as an unticked checkbox. It is left out of the
    // INSERT, while an empty text is stored as such.
    Line(wxS("         $value = null;"));
    Line(wxS("         for ($i = 0; $i < count($upload_FieldName); $i++)"));
    Line(wxS("         {"));
    Line(wxS("            if ($upload_FieldName[$i] === $key)"));
    Line(wxS("            {"));
    Line(wxS("               $value = $upload_URL[$i] != '' ? $upload_URL[$i] : $upload_SrcName[$i];"));
    Line(wxS("            }"));
    Line(wxS("         }"));
    Line(wxS("         if ($value === null && isset($_POST[$key]))"));
    Line(wxS("         {"));
    Line(wxS("            $value = FormFieldText($_POST[$key]);"));
    Line(wxS("         }"));
    Line(wxS("         if ($value !== null)"));
    Line(wxS("         {"));
    Line(wxS("            $names[] = $quote($column);"));
    Line(wxS("            $values[] = FormCell($value, 255);"));
    Line(wxS("         }"));
    Line(wxS("      }"));
    // Names and values are added in pairs, so the placeholders match the bound values: three names
    // give (?, ?, ?).
    Line(wxS("      $statement = mysqli_prepare($db, 'INSERT INTO ' . $table . ' (' . implode(', ', $names) . ') VALUES "
             "(' . implode(', ', array_fill(0, count($names), '?')) . ')');"));
    Line(wxS("      mysqli_stmt_bind_param($statement, str_repeat('s', count($values)), ...$values);"));
    Line(wxS("      mysqli_stmt_execute($statement);"));
    Line(wxS("      $id = mysqli_insert_id($db);"));
    Line(wxS("      mysqli_close($db);"));
    Line(wxS("   }"));
    // Throwable also covers PHP errors, such as calling mysqli functions on a server without that
    // extension.
    Line(wxS("   catch (Throwable $e)"));
    Line(wxS("   {"));
    Line(wxS("      error_log($formid . ': the MySQL record failed: ' . $e->getMessage());"));
    Line(wxS("      FormShowError(") + PhpString(kGenericError) + wxS(", $error_file, $error_url, 500);"));
    Line(wxS("   }"));
    Empty();
}
