// The member store's inspector rows: their values, the password as dots,
// the enabled state following the database type, edits stored, and a table
// name that is not allowed refused.
#include "objects/membership/ui/MembershipDatabaseRows.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

// Each test gets a new grid and default settings. Rows are appended to m_pPage and found again by
// name through m_pManager, while edits land in m_settings.
class MembershipDatabaseRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "rows");
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
    }
    // Destroying the frame takes its child manager and the manager's page with it, so the raw
    // pointers below own nothing and must not be deleted on their own.
    void TearDown() override { m_pFrame->Destroy(); }

    wxPGProperty* Row(const char* name) { return m_pManager->GetPropertyByName(name); }

    // Edits a row the way the inspector does and applies it.
    bool Edit(const char* name, const wxVariant& value)
    {
        // SetValue from code sends no change event, so the settings are updated by the explicit
        // ApplyDatabaseRow call. A missing row gives false, the same answer as a row that
        // ApplyDatabaseRow does not know.
        wxPGProperty* row = Row(name);
        if (!row)
            return false;
        row->SetValue(value);
        return ApplyDatabaseRow(row, m_settings);
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
    // The same object fills the rows and receives the edits, so each step of a test builds on the
    // edits before it.
    SMembershipSettings m_settings;
};

TEST_F(MembershipDatabaseRows, FollowTheTypeAndKeepTheSettings)
{
    m_settings.m_strMySQLPassword = "secret";
    m_settings.m_strMySQLTable = "members";
    AppendDatabaseFileRow(m_pPage, m_settings);
    AppendDatabaseTypeRow(m_pPage, m_settings);
    AppendMySQLRows(m_pPage, m_settings);
    // Sets the enabled state from the type: with m_bMySQL false, the file row is on and the five
    // MySQL rows are off.
    UpdateDatabaseRows(m_pManager->GetGrid(), m_settings.m_bMySQL);

    using namespace MembershipRows;
    const char* const mySQLRows[] = {MySQLDatabase, MySQLPassword, MySQLServer, MySQLTable, MySQLUsername};
    ASSERT_NE(Row(DatabaseFile), nullptr);
    EXPECT_EQ(Row(DatabaseFile)->GetValueAsString(), "./usersdb.php");
    EXPECT_EQ(Row(DatabaseType)->GetValueAsString(), "Flat File");
    EXPECT_EQ(Row(MySQLServer)->GetValueAsString(), "localhost");
    EXPECT_TRUE(Row(MySQLPassword)->GetAttribute(wxPG_STRING_PASSWORD).GetBool()) << "the password shows as dots";
    EXPECT_TRUE(Row(DatabaseFile)->IsEnabled());
    for (const char* name : mySQLRows)
        EXPECT_FALSE(Row(name)->IsEnabled()) << name;

    // The choice value 1 is MySQL and 0 the flat file. Applying the type row must also switch the
    // other rows, since the test does not call UpdateDatabaseRows again.
    EXPECT_TRUE(Edit(DatabaseType, wxVariant(1L)));
    EXPECT_TRUE(m_settings.m_bMySQL);
    EXPECT_FALSE(Row(DatabaseFile)->IsEnabled());
    for (const char* name : mySQLRows)
        EXPECT_TRUE(Row(name)->IsEnabled()) << name;

    // The order matters for the table name: "members_2" is stored first, so the two refused names
    // after it must leave "members_2" in place. The empty name is then accepted and clears the
    // field.
    const struct
    {
        const char* row;
        const char* typed;
        // A pointer to member lets each row of the table name the setting it should reach, read
        // below as m_settings.*e.field.
        wxString SMembershipSettings::*field;
        const char* kept;
    } kEdits[] = {
        {MySQLServer, "db.example.com:3307", &SMembershipSettings::m_strMySQLServer, "db.example.com:3307"},
        {MySQLUsername, "web", &SMembershipSettings::m_strMySQLUsername, "web"},
        {MySQLPassword, "it's $x", &SMembershipSettings::m_strMySQLPassword, "it's $x"},
        {MySQLDatabase, "site", &SMembershipSettings::m_strMySQLDatabase, "site"},
        {MySQLTable, "members_2", &SMembershipSettings::m_strMySQLTable, "members_2"},
        {MySQLTable, "members`; DROP TABLE x", &SMembershipSettings::m_strMySQLTable, "members_2"},
        {MySQLTable, "a b", &SMembershipSettings::m_strMySQLTable, "members_2"},
        {MySQLTable, "", &SMembershipSettings::m_strMySQLTable, ""},
        {DatabaseFile, "../private/usersdb.php", &SMembershipSettings::m_strDatabaseFile, "../private/usersdb.php"},
    };
    for (const auto& e : kEdits)
    {
        SCOPED_TRACE(e.typed);
        // True says that the row was recognised, not that its value was taken: "a b" gives true as
        // well, though the stored table name stays "members_2".
        EXPECT_TRUE(Edit(e.row, wxVariant(wxString(e.typed))));
        EXPECT_EQ(m_settings.*e.field, e.kept);
        // After a refusal the row itself must show the stored name again, or the grid and the
        // settings would disagree.
        EXPECT_EQ(Row(e.row)->GetValue().GetString(), e.kept);
    }

    EXPECT_TRUE(Edit(DatabaseType, wxVariant(0L)));
    EXPECT_FALSE(m_settings.m_bMySQL);
    EXPECT_TRUE(Row(DatabaseFile)->IsEnabled());
    EXPECT_EQ(m_settings.m_strMySQLUsername, "web") << "the typed MySQL settings stay";

    // A row of another name and a null row are both answered with false, without the settings
    // being used for them.
    m_pPage->Append(new wxStringProperty("Other", "Other", "x"));
    EXPECT_FALSE(ApplyDatabaseRow(Row("Other"), m_settings));
    EXPECT_FALSE(ApplyDatabaseRow(nullptr, m_settings));
}
