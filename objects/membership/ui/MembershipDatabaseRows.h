// The inspector rows of the member store that every membership kind shows:
// "Database File", "Database Type" and the five MySQL rows (the password
// shown as dots), found by their fixed names; the shown labels are their
// translations. A kind appends them where its row order puts them, keeps
// their enabled state with the database type and hands a changed row to
// ApplyDatabaseRow first.
#pragma once

#include "objects/membership/MembershipSettings.h"

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;

namespace MembershipRows
{
inline constexpr char DatabaseFile[] = "Database File";
inline constexpr char DatabaseType[] = "Database Type";
inline constexpr char MySQLDatabase[] = "MySQL Database";
inline constexpr char MySQLPassword[] = "MySQL Password";
inline constexpr char MySQLServer[] = "MySQL Server";
inline constexpr char MySQLTable[] = "MySQL Table";
inline constexpr char MySQLUsername[] = "MySQL Username";
} // namespace MembershipRows

void AppendDatabaseFileRow(wxPropertyGridPage* page, const SMembershipSettings& settings);
// "Flat File" or "MySQL".
void AppendDatabaseTypeRow(wxPropertyGridPage* page, const SMembershipSettings& settings);
// The five MySQL rows, in the order of their labels.
void AppendMySQLRows(wxPropertyGridPage* page, const SMembershipSettings& settings);
// "Database File" enabled for the flat file, the MySQL rows for a table;
// disabled rows stay visible with their values.
void UpdateDatabaseRows(wxPropertyGrid* grid, bool mySQL);
// Stores a changed database row in settings (a type change also updates
// the rows' enabled state); false when the row is none of them. A table
// name that is not only letters, digits and "_" is refused: the setting and
// the row keep the name they had.
bool ApplyDatabaseRow(wxPGProperty* row, SMembershipSettings& settings);
