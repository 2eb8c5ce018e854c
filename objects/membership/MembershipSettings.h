// SMembershipSettings: what every membership kind knows of the member store
// and of its pages (the database type, file and MySQL settings, the
// resolved page links, the session timeout, remember-me), and how these
// become pieces of the PHP a membership page runs. A kind fills the record
// from its own fields; the functions write the settings only as escaped PHP
// literals and checked numbers.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

struct SMembershipSettings
{
    // "Database Type": false the flat file, true a MySQL table.
    bool m_bMySQL = false;
    // "Database File", relative to the published page.
    wxString m_strDatabaseFile = wxS("./usersdb.php");
    // The folder of the page the settings are written for, below the
    // site's top folder ("a/b/", empty for the top folder): a member file
    // inside the site lies in a folder of its own (see
    // MembershipPlacedFile).
    wxString m_strPageFolder;
    wxString m_strMySQLServer = wxS("localhost");
    wxString m_strMySQLUsername;
    wxString m_strMySQLPassword;
    wxString m_strMySQLDatabase;
    wxString m_strMySQLTable;
    // The number of custom profile fields the records hold.
    int m_nExtraFields = 0;
    // The page links, already resolved; an empty one means the page itself
    // (the access page: a refusal).
    wxString m_strSuccessPage;
    wxString m_strErrorPage;
    wxString m_strAccessDeniedPage;
    // "Session Timeout" in seconds; 0: the login never lapses.
    long m_nSessionTimeout = 0;
    // "Display RememberMe".
    bool m_bRememberMe = false;
    // The limits of guessing passwords: after this many wrong passwords
    // for one account (four times as many from one address) within the
    // lock-out window, guesses are refused until the window has passed
    // since the last one; each wrong guess waits the delay, doubled with
    // every further one.
    int m_nLoginFailures = 5;
    long m_nLockoutSeconds = 900;
    int m_nLoginDelayMs = 250;
};

// The member store a membership kind's like-named fields name (its pages
// and fields not set).
template <class Kind>
SMembershipSettings MembershipStoreOf(const Kind& kind)
{
    SMembershipSettings settings;
    settings.m_bMySQL = kind.m_bMySQL;
    settings.m_strDatabaseFile = kind.m_strDatabaseFile;
    settings.m_strMySQLServer = kind.m_strMySQLServer;
    settings.m_strMySQLUsername = kind.m_strMySQLUsername;
    settings.m_strMySQLPassword = kind.m_strMySQLPassword;
    settings.m_strMySQLDatabase = kind.m_strMySQLDatabase;
    settings.m_strMySQLTable = kind.m_strMySQLTable;
    return settings;
}

// The folder of its own that a member file inside the site lies in, so
// that the folders of the site's pages need not be the web server's to
// write.
inline wxString MembershipFileFolderName()
{
    return wxS("member-data");
}

// Where the pages keep the flat-file database that the settings name,
// relative to the page: a file inside the site in the folder of its own
// beside the name ("./member-data/usersdb.php" for "./usersdb.php"), one
// outside the site's top folder ("../private/usersdb.php") or already in
// such a folder where it is named.
wxString MembershipPlacedFile(const SMembershipSettings& settings);

// The folder, relative to the site's top folder, that the flat-file
// database of a page in pageFolder ("a/b/" or empty) lies in ("a/b"; "."
// for the top folder, ".." or "../private" above it; an absolute path as it
// stands); empty for a MySQL store. The publish log names it by its path
// on the server.
wxString MembershipDatabaseFolder(const SMembershipSettings& settings, const wxString& pageFolder);

// The folder notes of a membership object (id) of a page in pageFolder
// whose store is settings: the folder the flat-file database is kept in
// (see MembershipPlacedFile), where the server changes the file and keeps
// the failed logins beside it; none for a MySQL store.
// The member file's folder of its own, where it lies below the site's root
// folder (by its path from there; none for a MySQL store or a file named
// outside the site): no visitor's request needs a file in it.
wxArrayString MembershipClosedFolders(const SMembershipSettings& settings, const wxString& pageFolder);
wxArrayString MembershipWrittenFolders(const SMembershipSettings& settings, const wxString& pageFolder,
                                       const wxString& id);

// Whether name may name the member table: letters, digits and "_" only.
bool IsMemberTableName(const wxString& name);

// The member store as a PHP expression (the module's store array, with the
// limits of guessing passwords). A table name that is not allowed is
// written empty, which the module refuses.
wxString MembershipStoreCode(const SMembershipSettings& settings);

// The limits of guessing passwords as the module's 'logins' array.
wxString MembershipLoginLimitsCode(const SMembershipSettings& settings);

// A resolved page link as a PHP expression: the escaped literal without
// line breaks, or the page itself ("basename(__FILE__)") when it is empty.
wxString MembershipPageCode(const wxString& link);

// What a page guard does with a visitor it does not admit, as a PHP
// statement: a redirect to the resolved access page, or, when there is
// none, a refusal page of its own in language, the refused page's language
// (a redirect to nowhere would send the visitor round in circles).
wxString MembershipAccessDeniedCode(const wxString& link, const wxString& language = wxString());

// The longest session timeout a page takes (a year, in seconds); longer
// ones and negative ones are written as this and 0.
constexpr long MaxSessionTimeout = 365L * 24 * 3600;

// What the settings cannot publish as they stand, as translated messages
// for the user (empty when all is well).
wxArrayString MembershipSettingsProblems(const SMembershipSettings& settings);
