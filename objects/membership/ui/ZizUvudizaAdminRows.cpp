// CZizUvudizaAdmin: the inspector rows: the member store, the admin
// password (shown only as set or not), the frame, the session, the custom
// profile fields and the page's style.
#include "objects/membership/ZizUvudizaAdmin.h"

#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ui/CustomProfileFieldsProperty.h"
#include "objects/membership/ui/MembershipDatabaseRows.h"
#include "objects/membership/ui/MembershipKindRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

namespace AdminRows
{
// The same constant names a row when PopulatePropertyGrid adds it and is compared with the row's
// name in CheckValue and ApplyValue, so an edit here changes both sides together. wxTRANSLATE
// marks the text for the catalogue and leaves it untranslated, which keeps the row's name the same
// in any language.
inline constexpr char AdminPassword[] = wxTRANSLATE("Admin Password");
inline constexpr char FrameName[] = wxTRANSLATE("Frame Name");
inline constexpr char TitleTextColor[] = wxTRANSLATE("Title Text Color");
} // namespace AdminRows

namespace
{
// Filling the grid and storing a new password both take the hint from here, so the row reads the
// same after an edit as after a fresh fill.
wxString PasswordHint(bool set)
{
    return set ? _("(set: type a new password to change it)") : _("(not set: nobody can sign in)");
}

// The result is a copy. ApplyValue lets a database row change that copy and then carries the
// values back into the members.
SMembershipSettings StoredSettings(const CZizUvudizaAdmin& admin)
{
    return admin.Settings();
}
} // namespace

void CZizUvudizaAdmin::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    const SMembershipSettings settings = StoredSettings(*this);
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    // The row starts with an empty text whether or not a password is set; the hint below tells the
    // two cases apart.
    wxPGProperty* password = AddText(page, AdminRows::AdminPassword, wxString(),
                                     _("Specifies the administrator's password."));
    page->SetPropertyAttribute(password, wxPG_STRING_PASSWORD, true);
    page->SetPropertyAttribute(password, wxPG_ATTR_HINT, PasswordHint(HasAdminPassword()));
    AppendCustomProfileFieldsRow(page, this, &CZizUvudizaAdmin::m_arrCustomFields);
    AppendDatabaseFileRow(page, settings);
    AppendDatabaseTypeRow(page, settings);
    AddText(page, AdminRows::FrameName, m_strFrameName,
            _("Specifies the name of the inline frame."));
    AppendMySQLRows(page, settings);
    // ApplyValue clamps to the same 0 to 99999 when it stores the value. Change both places
    // together, or the row offers numbers that are cut on storing.
    AddSpin(page, LoginRows::SessionTimeout, _("Session Timeout"), m_nSessionTimeout, 0, 99999,
            _("Specifies timeout of the login session."));

    AddCategory(page, LoginRows::Style, _("Style"));
    AddColour(page, LoginRows::BackgroundColor, wxString(), m_colFill, _("Specifies the background color."));
    AddBool(page, LoginRows::Bold, m_bBold, _("Specifies whether to use Bold style."));
    AddColour(page, LoginRows::BorderColor, wxString(), m_colBorder, _("Specifies the color of the border."));
    AddSpin(page, LoginRows::BorderWidth, _("Border Width"), m_nFrameBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    MembershipKinds::AddFontRows(page, m_strFontFamily, m_nFontSize);
    AddBool(page, LoginRows::Italic, m_bItalic, _("Specifies whether to use Italic style."));
    AddColour(page, LoginRows::TextColor, wxString(), m_colText, _("Specifies the text color."));
    AddColour(page, LoginRows::TitleColor, wxString(), m_colTitle, _("Specifies the header color."));
    AddColour(page, AdminRows::TitleTextColor, wxString(), m_colTitleText, _("Specifies the header text color."));
    AddBool(page, LoginRows::Underline, m_bUnderline, _("Specifies whether to use Underline style."));
    // Comes last, when the database rows it is meant for have been appended to the page.
    UpdateDatabaseRows(page->GetGrid(), m_bMySQL);
}

// Vets the password row here and leaves the other rows to the base class. The problem text doubles
// as the result: an empty text means the value is accepted.
bool CZizUvudizaAdmin::CheckValue(const wxString& row, const wxVariant& value, wxString& error)
{
    if (row != AdminRows::AdminPassword)
        return CBriselObject::CheckValue(row, value, error);
    // A null variant is checked as an empty text. The rule is that of the single page guard, so
    // both password rows accept the same passwords.
    error = CZizUvudizaProtectSinglePage::PasswordProblem(value.IsNull() ? wxString() : value.GetString());
    return error.empty();
}

// Offers the row to the base class, then to the database rows, then to the custom fields, and last
// compares its name with the page's own rows. The first taker ends the search.
bool CZizUvudizaAdmin::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Stands before the branches because the database and custom field rows return early.
    SetModifiedAssets(true);
    SMembershipSettings settings = StoredSettings(*this);
    if (ApplyDatabaseRow(property, settings))
    {
        // The settings go back member by member; a value added to the struct needs a line here
        // too, or its edit is lost with the copy.
        m_bMySQL = settings.m_bMySQL;
        m_strDatabaseFile = settings.m_strDatabaseFile;
        m_strMySQLServer = settings.m_strMySQLServer;
        m_strMySQLUsername = settings.m_strMySQLUsername;
        m_strMySQLPassword = settings.m_strMySQLPassword;
        m_strMySQLDatabase = settings.m_strMySQLDatabase;
        m_strMySQLTable = settings.m_strMySQLTable;
        return true;
    }
    if (ApplyCustomProfileFieldsRow(property, m_arrCustomFields))
        return true;
    const wxString name = property->GetName();
    // The current colour goes in with the property, and whatever ColourValue returns replaces it.
    auto colour = [property](wxColour& field) { field = MembershipKinds::ColourValue(property, field); };
    bool refit = false;
    if (MembershipKinds::ApplyFontRow(property, m_strFontFamily, m_nFontSize))
        refit = true;
    else if (name == AdminRows::AdminPassword)
    {
        // Must run before the hint is renewed, since HasAdminPassword has to answer for the new
        // state.
        SetAdminPassword(TextValue(property));
        // The row never keeps the text: it says again whether one is set.
        property->SetValue(wxVariant(wxString()));
        property->SetAttribute(wxPG_ATTR_HINT, PasswordHint(HasAdminPassword()));
        if (wxPropertyGrid* grid = property->GetGrid())
            grid->RefreshProperty(property);
    }
    else if (name == AdminRows::FrameName)
    {
        // A typed name reaches the member only after IsFrameName accepts it.
        const wxString typed = TextValue(property);
        if (IsFrameName(typed))
            m_strFrameName = typed;
        else
        {
            // The old name stays, in the row too.
            property->SetValue(wxVariant(m_strFrameName));
            if (wxPropertyGrid* grid = property->GetGrid())
                grid->RefreshProperty(property);
        }
    }
    else if (name == LoginRows::SessionTimeout)
        m_nSessionTimeout = std::clamp(IntValue(property), 0, 99999);
    else if (name == LoginRows::BackgroundColor)
        colour(m_colFill);
    else if (name == LoginRows::Bold)
    {
        m_bBold = IntValue(property) != 0;
        refit = true;
    }
    else if (name == LoginRows::BorderColor)
        colour(m_colBorder);
    else if (name == LoginRows::BorderWidth)
        m_nFrameBorderWidth = std::clamp(IntValue(property), 0, 99);
    else if (name == LoginRows::Italic)
        m_bItalic = IntValue(property) != 0;
    else if (name == LoginRows::TextColor)
        colour(m_colText);
    else if (name == LoginRows::TitleColor)
        colour(m_colTitle);
    else if (name == AdminRows::TitleTextColor)
        colour(m_colTitleText);
    else if (name == LoginRows::Underline)
        m_bUnderline = IntValue(property) != 0;
    // The page keeps its own rectangle as the target; the call is there to fit it again after a
    // font or Bold change.
    if (refit)
        MoveTo(m_rect, m_pView);
    // A row whose name matches no branch also ends here with true.
    return true;
}
