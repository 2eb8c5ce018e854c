// The settings of the membership kinds as pieces of PHP.
#include "objects/membership/MembershipSettings.h"

#include "core/HtmlTextHelpers.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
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

wxString MembershipStoreCode(const SMembershipSettings& settings)
{
    const int extras = settings.m_nExtraFields < 0 ? 0 : std::min(settings.m_nExtraFields, 100);
    if (!settings.m_bMySQL)
        return wxString::Format(wxS("array('type' => 'file', 'file' => %s, 'extras' => %d)"),
                                Literal(WithoutLineBreaks(settings.m_strDatabaseFile)), extras);
    const wxString table = IsMemberTableName(settings.m_strMySQLTable) ? settings.m_strMySQLTable : wxString();
    return wxString::Format(wxS("array('type' => 'mysql', 'server' => %s, 'username' => %s, 'password' => %s, "
                                "'database' => %s, 'table' => %s, 'extras' => %d)"),
                            Literal(WithoutLineBreaks(settings.m_strMySQLServer)),
                            Literal(settings.m_strMySQLUsername), Literal(settings.m_strMySQLPassword),
                            Literal(settings.m_strMySQLDatabase), Literal(table), extras);
}

wxString MembershipPageCode(const wxString& link)
{
    const wxString line = WithoutLineBreaks(link);
    return line.empty() ? wxString(wxS("basename(__FILE__)")) : Literal(line);
}

wxString MembershipAccessDeniedCode(const wxString& link)
{
    const wxString line = WithoutLineBreaks(link);
    return line.empty() ? wxString(wxS("MemberDeny();")) : wxS("MemberRedirect(") + Literal(line) + wxS(");");
}

wxArrayString MembershipSettingsProblems(const SMembershipSettings& settings)
{
    wxArrayString problems;
    if (settings.m_bMySQL && !IsMemberTableName(settings.m_strMySQLTable))
        problems.Add(_("The MySQL table name may hold only letters, digits and \"_\"."));
    if (!settings.m_bMySQL && WithoutLineBreaks(settings.m_strDatabaseFile).empty())
        problems.Add(_("The database file has no name."));
    return problems;
}
