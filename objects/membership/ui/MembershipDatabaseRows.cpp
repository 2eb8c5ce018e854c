// The member store's inspector rows.
#include "objects/membership/ui/MembershipDatabaseRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
wxPGProperty* AddText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help)
{
    wxPGProperty* row = page->Append(new wxStringProperty(wxGetTranslation(name), name, value));
    page->SetPropertyHelpString(row, help);
    return row;
}
} // namespace

void AppendDatabaseFileRow(wxPropertyGridPage* page, const SMembershipSettings& settings)
{
    if (page)
        AddText(page, MembershipRows::DatabaseFile, settings.m_strDatabaseFile,
                _("Specifies the user database. Please read the help for more details!"));
}

void AppendDatabaseTypeRow(wxPropertyGridPage* page, const SMembershipSettings& settings)
{
    if (!page)
        return;
    wxPGChoices choices;
    choices.Add(_("Flat File"));
    choices.Add(_("MySQL"));
    wxPGProperty* row = page->Append(new wxEnumProperty(wxGetTranslation(MembershipRows::DatabaseType),
                                                        MembershipRows::DatabaseType, choices,
                                                        settings.m_bMySQL ? 1 : 0));
    page->SetPropertyHelpString(row, _("Specifies the database format, a flat file or MySQL."));
}

void AppendMySQLRows(wxPropertyGridPage* page, const SMembershipSettings& settings)
{
    if (!page)
        return;
    AddText(page, MembershipRows::MySQLDatabase, settings.m_strMySQLDatabase, _("Specifies the MySQL database name"));
    wxPGProperty* password = AddText(page, MembershipRows::MySQLPassword, settings.m_strMySQLPassword,
                                     _("Specifies the MySQL password."));
    page->SetPropertyAttribute(password, wxPG_STRING_PASSWORD, true);
    AddText(page, MembershipRows::MySQLServer, settings.m_strMySQLServer, _("Specifies the MySQL database server."));
    AddText(page, MembershipRows::MySQLTable, settings.m_strMySQLTable, _("Specifies the MySQL table name."));
    AddText(page, MembershipRows::MySQLUsername, settings.m_strMySQLUsername, _("Specifies the MySQL username."));
}

void UpdateDatabaseRows(wxPropertyGrid* grid, bool mySQL)
{
    if (!grid)
        return;
    auto enable = [grid](const char* name, bool enabled) {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->EnableProperty(row, enabled);
    };
    enable(MembershipRows::DatabaseFile, !mySQL);
    for (const char* name : {MembershipRows::MySQLDatabase, MembershipRows::MySQLPassword, MembershipRows::MySQLServer,
                             MembershipRows::MySQLTable, MembershipRows::MySQLUsername})
        enable(name, mySQL);
}

bool ApplyDatabaseRow(wxPGProperty* row, SMembershipSettings& settings)
{
    if (!row)
        return false;
    const wxString name = row->GetName();
    const wxString text = row->GetValue().GetType() == wxPG_VARIANT_TYPE_STRING ? row->GetValue().GetString()
                                                                                : wxString();
    if (name == MembershipRows::DatabaseType)
    {
        settings.m_bMySQL = row->GetValue().GetType() == wxPG_VARIANT_TYPE_LONG && row->GetValue().GetLong() == 1;
        UpdateDatabaseRows(row->GetGrid(), settings.m_bMySQL);
    }
    else if (name == MembershipRows::DatabaseFile)
        settings.m_strDatabaseFile = text;
    else if (name == MembershipRows::MySQLDatabase)
        settings.m_strMySQLDatabase = text;
    else if (name == MembershipRows::MySQLPassword)
        settings.m_strMySQLPassword = text;
    else if (name == MembershipRows::MySQLServer)
        settings.m_strMySQLServer = text;
    else if (name == MembershipRows::MySQLUsername)
        settings.m_strMySQLUsername = text;
    else if (name == MembershipRows::MySQLTable)
    {
        // An empty name is allowed while the table is not set up yet; the
        // page then reports the missing table.
        if (text.empty() || IsMemberTableName(text))
            settings.m_strMySQLTable = text;
        else
        {
            row->SetValue(wxVariant(settings.m_strMySQLTable));
            if (wxPropertyGrid* grid = row->GetGrid())
                grid->RefreshProperty(row);
        }
    }
    else
        return false;
    return true;
}
