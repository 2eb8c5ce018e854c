// The settings of the membership kinds as pieces of PHP.
#include "objects/membership/MembershipSettings.h"

#include "core/HtmlTextHelpers.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
// Turns membership settings into pieces of PHP and works out which folder holds the member file.
// The store's array takes in the login limits and the file's placed path; the page and
// access-denied pieces become a redirect or a fallback. The two folder lists run the same
// placement as the PHP, so that publishing and the pages name one path. Text that must stay on one
// line loses CR, LF and NUL before it is quoted or tested.
wxString WithoutLineBreaks(const wxString& text)
{
    wxString line;
    for (wxUniChar c : text)
        if (c != '\r' && c != '\n' && c != 0)
            line += c;
    return line;
}

wxString Literal(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}
} // namespace

// The name becomes part of the SQL text itself, where a bound parameter cannot stand, so only
// ASCII letters, digits and "_" pass. "club_members" is taken; "club.members" and an empty name
// are not.
bool IsMemberTableName(const wxString& name)
{
    if (name.empty())
        return false;
    for (wxUniChar c : name)
    {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed)
            return false;
    }
    return true;
}

// Values out of range are pulled in rather than refused: 0 failures becomes 1, a window ends at
// 2592000 seconds (30 days), and a delay stays within 0 to 4000.
wxString MembershipLoginLimitsCode(const SMembershipSettings& settings)
{
    return wxString::Format(wxS("array('failures' => %d, 'window' => %ld, 'delay' => %d)"),
                            std::clamp(settings.m_nLoginFailures, 1, 1000),
                            std::clamp(settings.m_nLockoutSeconds, 1L, 30L * 24 * 3600),
                            std::clamp(settings.m_nLoginDelayMs, 0, 4000));
}

wxString MembershipStoreCode(const SMembershipSettings& settings)
{
    // Held to 0 to 100: -3 gives 0 and 250 gives 100.
    const int extras = settings.m_nExtraFields < 0 ? 0 : std::min(settings.m_nExtraFields, 100);
    const wxString logins = MembershipLoginLimitsCode(settings);
    if (!settings.m_bMySQL)
    {
        // A file that moved into its folder of its own keeps the name the
        // settings give it, where an earlier version kept it: the module
        // moves it from there at the first look.
        const wxString named = WithoutLineBreaks(settings.m_strDatabaseFile);
        const wxString placed = WithoutLineBreaks(MembershipPlacedFile(settings));
        return wxString::Format(wxS("array('type' => 'file', 'file' => %s, %s'extras' => %d, 'logins' => %s)"),
                                Literal(placed), placed == named ? wxString() : wxS("'named' => ") + Literal(named) + wxS(", "),
                                extras, logins);
    }
    // A name that fails the test is written as an empty string, so it never reaches the SQL.
    // MembershipSettingsProblems applies the same test to tell the designer.
    const wxString table = IsMemberTableName(settings.m_strMySQLTable) ? settings.m_strMySQLTable : wxString();
    return wxString::Format(wxS("array('type' => 'mysql', 'server' => %s, 'username' => %s, 'password' => %s, "
                                "'database' => %s, 'table' => %s, 'extras' => %d, 'logins' => %s)"),
                            Literal(WithoutLineBreaks(settings.m_strMySQLServer)),
                            Literal(settings.m_strMySQLUsername), Literal(settings.m_strMySQLPassword),
                            Literal(settings.m_strMySQLDatabase), Literal(table), extras, logins);
}

// An empty link gives an unquoted PHP expression, evaluated to the page's own file name when the
// page runs. A link of nothing but line breaks counts as empty.
wxString MembershipPageCode(const wxString& link)
{
    const wxString line = WithoutLineBreaks(link);
    return line.empty() ? wxString(wxS("basename(__FILE__)")) : Literal(line);
}

// A link wins over the language, which matters only when access is denied without a page to go to.
wxString MembershipAccessDeniedCode(const wxString& link, const wxString& language)
{
    const wxString line = WithoutLineBreaks(link);
    if (!line.empty())
        return wxS("MemberRedirect(") + Literal(line) + wxS(");");
    const wxString tag = WithoutLineBreaks(language).Strip(wxString::both);
    return tag.empty() ? wxString(wxS("MemberDeny();")) : wxS("MemberDeny(") + Literal(tag) + wxS(");");
}

// The two checks belong to different store kinds, so the list holds one problem at most.
wxArrayString MembershipSettingsProblems(const SMembershipSettings& settings)
{
    wxArrayString problems;
    if (settings.m_bMySQL && !IsMemberTableName(settings.m_strMySQLTable))
        problems.Add(_("The MySQL table name may hold only letters, digits and \"_\"."));
    if (!settings.m_bMySQL && WithoutLineBreaks(settings.m_strDatabaseFile).empty())
        problems.Add(_("The database file has no name."));
    return problems;
}

wxArrayString MembershipWrittenFolders(const SMembershipSettings& settings, const wxString& pageFolder,
                                       const wxString& id)
{
    wxArrayString folders;
    // Works on a copy: the page's folder must be set before MembershipPlacedFile is called, which
    // reads it from the settings.
    SMembershipSettings placed = settings;
    placed.m_strPageFolder = pageFolder;
    // As the pages' PHP names the file.
    placed.m_strDatabaseFile = WithoutLineBreaks(MembershipPlacedFile(placed));
    const wxString folder = MembershipDatabaseFolder(placed, pageFolder);
    if (!folder.empty())
        folders.Add(wxString::Format(_("'%s' (the member database of '%s': create the member file '%s' in it, "
                                       "with the web server's group and mode 660, which keeps it yours to read; the "
                                       "server changes the file in place and keeps the failed logins in a folder of "
                                       "its own beside it)"),
                                     folder, id, placed.m_strDatabaseFile.AfterLast('/')));
    return folders;
}

wxArrayString MembershipClosedFolders(const SMembershipSettings& settings, const wxString& pageFolder)
{
    wxArrayString folders;
    SMembershipSettings placed = settings;
    placed.m_strPageFolder = pageFolder;
    // As the pages' PHP names the file.
    placed.m_strDatabaseFile = WithoutLineBreaks(MembershipPlacedFile(placed));
    const wxString folder = MembershipDatabaseFolder(placed, pageFolder);
    // Folders above the site's top or given from the root are left out.
    if (!folder.empty() && !folder.StartsWith(wxS("..")) && !folder.StartsWith(wxS("/")))
        folders.Add(folder);
    return folders;
}

// Puts the file into a folder of its own beside where it was named: with F for that folder's name,
// "data/members.txt" becomes "data/F/members.txt" and "members.txt" becomes "F/members.txt". A
// path already in such a folder comes back unchanged, so placing it twice adds nothing.
wxString MembershipPlacedFile(const SMembershipSettings& settings)
{
    const wxString file = settings.m_strDatabaseFile;
    if (settings.m_bMySQL || WithoutLineBreaks(file).empty())
        return file;
    const wxString folder = MembershipDatabaseFolder(settings, settings.m_strPageFolder);
    // Outside the site's top folder, or in the folder of its own already.
    if (folder.StartsWith(wxS("..")) || folder.StartsWith(wxS("/")) || folder.AfterLast('/') == MembershipFileFolderName())
        return file;
    const int slash = file.Find('/', true);
    return slash == wxNOT_FOUND ? MembershipFileFolderName() + wxS("/") + file
                                : file.Left(slash + 1) + MembershipFileFolderName() + wxS("/") + file.Mid(slash + 1);
}

// An empty result means MySQL, with no folder at all; the site's top folder is ".". The callers
// rely on that difference.
wxString MembershipDatabaseFolder(const SMembershipSettings& settings, const wxString& pageFolder)
{
    if (settings.m_bMySQL)
        return wxString();
    wxString file = settings.m_strDatabaseFile;
    file.Replace(wxS("\\"), wxS("/"));
    const int slash = file.Find('/', true);
    const wxString folder = slash == wxNOT_FOUND ? wxString() : file.Left(slash);
    if (folder.StartsWith(wxS("/")))
        return folder;
    // The page's folder with the database's own folders taken into it; a
    // ".." above the site's top folder stays (a database kept outside the
    // web root).
    wxArrayString parts;
    // From page folder "members/area", "../data/m.txt" gives "members/data"; from "members",
    // "../../db/m.txt" gives "../db". The 0 turns off wxSplit's escape character.
    for (const wxString& part : wxSplit(pageFolder + wxS("/") + folder, '/', 0))
    {
        if (part.empty() || part == wxS("."))
            continue;
        if (part == wxS("..") && !parts.empty() && parts.Last() != wxS(".."))
            parts.RemoveAt(parts.size() - 1);
        else
            parts.Add(part);
    }
    return parts.empty() ? wxString(wxS(".")) : wxJoin(parts, '/', 0);
}
