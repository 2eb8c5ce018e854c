// CZizUvudizaSignup: the inspector rows of the sign-up and edit-profile
// forms: the member store and pages, the custom profile fields, the
// button, the mails, the edit boxes, the form's style and its texts.
#include "objects/membership/ZizUvudizaSignup.h"

#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ui/CustomProfileFieldsProperty.h"
#include "objects/membership/ui/MembershipDatabaseRows.h"
#include "objects/membership/ui/MembershipKindRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

namespace SignupRows
{
// These names serve twice: PopulatePropertyGrid adds the rows under them and ApplyValue finds the
// edited row by them. They stay untranslated, since wxTRANSLATE just marks a text for the
// catalogue; comparing with a translated text would fail in another language.
inline constexpr char AccountActivation[] = wxTRANSLATE("Account Activation");
// Names the mail category and not a row that can be edited, so ApplyValue has no branch for it.
inline constexpr char Email[] = wxTRANSLATE("Email");
inline constexpr char AdminEmail[] = wxTRANSLATE("Admin Email Address");
inline constexpr char From[] = wxTRANSLATE("From");
inline constexpr char Message[] = wxTRANSLATE("Message");
inline constexpr char Subject[] = wxTRANSLATE("Subject");
inline constexpr char ConfirmPasswordError[] = wxTRANSLATE("Confirm Password Error");
inline constexpr char ConfirmPasswordLabel[] = wxTRANSLATE("Confirm Password Label");
inline constexpr char EmailInvalidError[] = wxTRANSLATE("Email Invalid Error");
inline constexpr char EmailLabel[] = wxTRANSLATE("Email Label");
inline constexpr char EmptyError[] = wxTRANSLATE("Empty Error");
inline constexpr char FullnameLabel[] = wxTRANSLATE("Fullname Label");
inline constexpr char FullnameInvalidError[] = wxTRANSLATE("Fullname Invalid Error");
inline constexpr char TooManyError[] = wxTRANSLATE("Too Many Requests Error");
inline constexpr char UsernameUsedError[] = wxTRANSLATE("Username Already Used Error");
inline constexpr char UsernameInvalidError[] = wxTRANSLATE("Username Invalid Error");
} // namespace SignupRows

namespace
{
// Gathers the seven store settings from the form into the struct that the database helpers work
// with. PopulatePropertyGrid reads from this copy; ApplyValue changes it and writes it back, so a
// new setting must be added here and in that write-back.
SMembershipSettings StoredSettings(const CZizUvudizaSignup& form)
{
    SMembershipSettings stored;
    stored.m_bMySQL = form.m_bMySQL;
    stored.m_strDatabaseFile = form.m_strDatabaseFile;
    stored.m_strMySQLServer = form.m_strMySQLServer;
    stored.m_strMySQLUsername = form.m_strMySQLUsername;
    stored.m_strMySQLPassword = form.m_strMySQLPassword;
    stored.m_strMySQLDatabase = form.m_strMySQLDatabase;
    stored.m_strMySQLTable = form.m_strMySQLTable;
    return stored;
}
} // namespace

// One class serves two forms, and m_bEditProfile decides which rows appear. The edit-profile form
// gets the access denied page; the sign-up form gets the activation, the page after verification
// and the mail rows instead. The remaining rows are common to both.
void CZizUvudizaSignup::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    const SMembershipSettings settings = StoredSettings(*this);
    // Positions are what the members store: Left 0, Center 1, Right 2. The button and the form
    // share the list, and ApplyValue clamps both to 0 to 2.
    const wxPGChoices alignments = Choices({wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")});

    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    // The two rows exclude each other. The activation choice stores its position, so Automatic is
    // 0, Administrator 1 and Email verification 2; reordering the entries would give stored forms
    // another meaning.
    if (m_bEditProfile)
        AddLink(page, LoginRows::AccessDeniedPage, m_strAccessDeniedPage, m_pDoc, m_pPageItem,
                _("Specifies the page that the user is directed to if not logged on."));
    else
        AddChoice(page, SignupRows::AccountActivation, wxString(),
                  Choices({wxTRANSLATE("Automatic"), wxTRANSLATE("Administrator"), wxTRANSLATE("Email verification")}),
                  m_nActivation, _("Specifies whether to enable account activation by the administrator."));
    // Gets the form and a pointer to its list member, where ApplyValue later passes the list
    // itself to the matching Apply function.
    AppendCustomProfileFieldsRow(page, this, &CZizUvudizaSignup::m_arrCustomFields);
    AppendDatabaseFileRow(page, settings);
    AppendDatabaseTypeRow(page, settings);
    AppendMySQLRows(page, settings);
    AddLink(page, LoginRows::SuccessPage, m_strSuccessPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to after the action has succeeded."));
    // Goes with the activation row above: an edit-profile form has neither.
    if (!m_bEditProfile)
        AddLink(page, LoginRows::VerificatedPage, m_strVerificatedPage, m_pDoc, m_pPageItem,
                _("Specifies the page that the user is directed to after email verification."));

    AddCategory(page, LoginRows::ButtonStyle, _("Button Style"));
    // The button's alignment is kept in m_nVerticalAlign, though its entries are Left, Center and
    // Right.
    AddChoice(page, LoginRows::ButtonAlignment, _("Alignment"), alignments, m_nVerticalAlign, wxString());
    // The colour and border labels recur in several categories, so the first argument, the row's
    // name, is what tells the rows apart.
    AddColour(page, LoginRows::ButtonBackgroundColor, _("Background Color"), m_colButtonBackground,
              _("Specifies the background color."));
    AddColour(page, LoginRows::ButtonBorderColor, _("Border Color"), m_colButtonBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::ButtonBorderWidth, _("Border Width"), m_nButtonBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    // The limits given to the number rows come back in ApplyValue's calls of number; a range
    // changed in one place must be changed in the other.
    AddSpin(page, LoginRows::ButtonHeight, _("Button Height"), m_nButtonHeight, 0, 999,
            _("Specifies the height of the button."));
    AddSpin(page, LoginRows::ButtonWidth, _("Button Width"), m_nButtonWidth, 0, 999,
            _("Specifies the width of the object."));

    // The whole mail category is left out of the edit-profile form. The members keep their values,
    // they are just not shown.
    if (!m_bEditProfile)
    {
        AddCategory(page, SignupRows::Email, _("Email"));
        AddText(page, SignupRows::AdminEmail, m_strAdminEmail, _("Specifies the email address of the administrator."));
        AddText(page, SignupRows::From, m_strMailFrom, _("Specifies the from email address."));
        AddText(page, SignupRows::Message, m_strMailMessage, _("Specifies the email message."));
        AddText(page, SignupRows::Subject, m_strMailSubject, _("Specifies the email subject."));
    }

    AddCategory(page, LoginRows::EditboxStyle, _("Editbox Style"));
    AddColour(page, LoginRows::EditboxBackgroundColor, _("Background Color"), m_colEditboxBackground,
              _("Specifies the background color."));
    AddColour(page, LoginRows::EditboxBorderColor, _("Border Color"), m_colEditboxBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::EditboxBorderWidth, _("Border Width"), m_nEditboxBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    AddSpin(page, LoginRows::EditboxHeight, _("Editbox Height"), m_nEditboxHeight, 0, 999,
            _("Specifies the height of the edit boxes."));
    AddSpin(page, LoginRows::EditboxWidth, _("Editbox Width"), m_nEditboxWidth, 0, 999,
            _("Specifies the width of the object."));

    AddCategory(page, LoginRows::Style, _("Style"));
    AddChoice(page, LoginRows::StyleAlignment, _("Alignment"), alignments, m_nHorizontalAlign, wxString());
    AddColour(page, LoginRows::StyleBackgroundColor, _("Background Color"), m_colFill,
              _("Specifies the background color."));
    AddBool(page, LoginRows::Bold, m_bBold, _("Specifies whether to use Bold style."));
    // The form's border colour and width have members of their own here, m_colFormBorder and
    // m_nFormBorderWidth.
    AddColour(page, LoginRows::StyleBorderColor, _("Border Color"), m_colFormBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::StyleBorderWidth, _("Border Width"), m_nFormBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    MembershipKinds::AddFontRows(page, m_strFontFamily, m_nFontSize);
    AddBool(page, LoginRows::Italic, m_bItalic, _("Specifies whether to use Italic style."));
    AddSpin(page, LoginRows::Spacing, _("Spacing"), m_nSpacing, 0, 99, _("Specifies the spacing between controls."));
    AddColour(page, LoginRows::TextColor, wxString(), m_colText, _("Specifies the text color."));
    AddColour(page, LoginRows::TitleBackColor, wxString(), m_colTitleBack,
              _("Specifies background color of the title."));
    AddColour(page, LoginRows::TitleColor, wxString(), m_colTitle, _("Specifies text color of the title."));
    AddBool(page, LoginRows::Underline, m_bUnderline, _("Specifies whether to use Underline style."));

    AddCategory(page, LoginRows::Text, _("Text"));
    AddText(page, LoginRows::Button, m_strButton, _("Specifies the text to be shown for the button."));
    AddText(page, SignupRows::ConfirmPasswordError, m_strConfirmPasswordError,
            _("Specifies the text to be shown when the password and confirm password do not match."));
    AddText(page, SignupRows::ConfirmPasswordLabel, m_strConfirmPasswordLabel,
            _("Specifies the text that identifies the confirm password textbox."));
    AddText(page, SignupRows::EmailInvalidError, m_strEmailInvalidError,
            _("Specifies the text to be shown when the email address is invalid."));
    AddText(page, SignupRows::EmailLabel, m_strEmailLabel, _("Specifies the text that identifies the email textbox."));
    AddText(page, SignupRows::EmptyError, m_strEmptyError,
            _("Specifies the text to be shown when a custom profile field is empty."));
    AddText(page, SignupRows::FullnameLabel, m_strFullnameLabel,
            _("Specifies the text that identifies the full name textbox."));
    AddText(page, SignupRows::FullnameInvalidError, m_strFullnameInvalidError,
            _("Specifies the text to be shown when the fullname is invalid."));
    AddText(page, LoginRows::PasswordInvalidError, m_strPasswordInvalidError,
            _("Specifies the text to be shown when the password is invalid."));
    AddText(page, LoginRows::PasswordLabel, m_strPasswordLabel,
            _("Specifies the text that identifies the password textbox."));
    AddText(page, LoginRows::Title, m_strTitle, _("Specifies the text shown for the title."));
    // The same row and member serve both forms, but the help differs because the limit is
    // described per member in one and per visitor's address in the other. Both texts stand in
    // their own _() so that each can be translated.
    AddText(page, SignupRows::TooManyError, m_strTooManyError,
            m_bEditProfile ? _("Specifies the text to be shown when a member has changed his profile as often as the site "
                               "takes within an hour.")
                           : _("Specifies the text to be shown when as many sign-ups as the site takes within an hour "
                               "came from the visitor's address."));
    AddText(page, SignupRows::UsernameUsedError, m_strUsernameUsedError,
            _("Specifies the text to be shown when the username already exists."));
    AddText(page, SignupRows::UsernameInvalidError, m_strUsernameInvalidError,
            _("Specifies the text to be shown when the username is invalid."));
    AddText(page, LoginRows::UsernameLabel, m_strUsernameLabel,
            _("Specifies the text that identifies the user name textbox."));

    // Follows the last append, so the database rows already exist when the choice of store is
    // applied to them.
    UpdateDatabaseRows(page->GetGrid(), m_bMySQL);
}

// Tries the base class, the database rows, the custom fields, the table of text rows, the font
// rows and then the remaining names, in that order, and stops at the first that takes the row. It
// does not look at m_bEditProfile: a row that the form does not show is simply never matched.
bool CZizUvudizaSignup::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Done before the search because four of the paths below return from within it.
    SetModifiedAssets(true);
    // A working copy with the present values: the edited row alters its part, and the other
    // settings go back as they were.
    SMembershipSettings settings = StoredSettings(*this);
    if (ApplyDatabaseRow(property, settings))
    {
        // These lines mirror StoredSettings in the other direction. A field missing here would
        // keep its old value while the row shows the new one.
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
    {
        // The fields belong to the form, so a changed list calls for a new fit at once; this path
        // returns before the refit flag exists.
        MoveTo(m_rect, m_pView);
        return true;
    }
    const wxString name = property->GetName();
    bool refit = false;
    // Keeps a number within its row's limits: 150 for a border width becomes 99 through number(0,
    // 99), and a negative entry becomes 0.
    auto number = [property](int low, int high) { return std::clamp(IntValue(property), low, high); };
    // Writes through the reference, so a branch just names the member. ColourValue receives the
    // old colour too.
    auto colour = [property](wxColour& field) { field = MembershipKinds::ColourValue(property, field); };
    // Pairs a row's name with the member that holds its text, so that one loop replaces a branch
    // for each text row.
    struct STextRow
    {
        const char* name;
        // Points into this form and owns nothing; the table lives no longer than the call.
        wxString* field;
    };
    // Built anew in each call because it holds addresses of this object's members. A new text row
    // needs an entry here besides its AddText or AddLink; without one it falls through the chain
    // below, and its text is not stored although the method returns true. The page links are in
    // the table as well, since their value is read as text.
    const STextRow texts[] = {
        {LoginRows::AccessDeniedPage, &m_strAccessDeniedPage},
        {LoginRows::SuccessPage, &m_strSuccessPage},
        {LoginRows::VerificatedPage, &m_strVerificatedPage},
        {SignupRows::AdminEmail, &m_strAdminEmail},
        {SignupRows::From, &m_strMailFrom},
        {SignupRows::Message, &m_strMailMessage},
        {SignupRows::Subject, &m_strMailSubject},
        {LoginRows::Button, &m_strButton},
        {SignupRows::ConfirmPasswordError, &m_strConfirmPasswordError},
        {SignupRows::ConfirmPasswordLabel, &m_strConfirmPasswordLabel},
        {SignupRows::EmailInvalidError, &m_strEmailInvalidError},
        {SignupRows::EmailLabel, &m_strEmailLabel},
        {SignupRows::EmptyError, &m_strEmptyError},
        {SignupRows::FullnameLabel, &m_strFullnameLabel},
        {SignupRows::FullnameInvalidError, &m_strFullnameInvalidError},
        {LoginRows::PasswordInvalidError, &m_strPasswordInvalidError},
        {LoginRows::PasswordLabel, &m_strPasswordLabel},
        {LoginRows::Title, &m_strTitle},
        {SignupRows::TooManyError, &m_strTooManyError},
        {SignupRows::UsernameUsedError, &m_strUsernameUsedError},
        {SignupRows::UsernameInvalidError, &m_strUsernameInvalidError},
        {LoginRows::UsernameLabel, &m_strUsernameLabel},
    };
    // The comparison is between wxString and a C string, so it goes by content and not by address.
    // Names must be unique in the table, as the first match ends the search.
    for (const STextRow& text : texts)
        if (name == text.name)
        {
            *text.field = TextValue(property);
            // The labels and the title take room of their own.
            MoveTo(m_rect, m_pView);
            // Leaves at once, with the refit already done; the flag below is for the rows that are
            // not in the table.
            return true;
        }
    // The helper stores the family or size itself and reports whether the row was one of its own,
    // so this branch has nothing left to do but ask for the refit.
    if (MembershipKinds::ApplyFontRow(property, m_strFontFamily, m_nFontSize))
        refit = true;
    else if (name == SignupRows::AccountActivation)
        m_nActivation = number(0, 2);
    else if (name == LoginRows::ButtonAlignment)
        m_nVerticalAlign = number(0, 2);
    else if (name == LoginRows::ButtonBackgroundColor)
        colour(m_colButtonBackground);
    else if (name == LoginRows::ButtonBorderColor)
        colour(m_colButtonBorder);
    else if (name == LoginRows::ButtonBorderWidth)
        m_nButtonBorderWidth = number(0, 99);
    else if (name == LoginRows::ButtonHeight || name == LoginRows::ButtonWidth)
    {
        (name == LoginRows::ButtonHeight ? m_nButtonHeight : m_nButtonWidth) = number(0, 999);
        // Both button rows share this branch. The conditional above picks the member to assign to,
        // so a height entry of 40 changes m_nButtonHeight and leaves the width alone.
        refit = true;
    }
    else if (name == LoginRows::EditboxBackgroundColor)
        colour(m_colEditboxBackground);
    else if (name == LoginRows::EditboxBorderColor)
        colour(m_colEditboxBorder);
    else if (name == LoginRows::EditboxBorderWidth)
    {
        // The border adds to the room an edit box takes, so the form is fitted again; the border's
        // colour needs no such step.
        m_nEditboxBorderWidth = number(0, 99);
        refit = true;
    }
    else if (name == LoginRows::EditboxHeight || name == LoginRows::EditboxWidth)
    {
        (name == LoginRows::EditboxHeight ? m_nEditboxHeight : m_nEditboxWidth) = number(0, 999);
        // Reached for the height and for the width, which were told apart by name in the
        // assignment above.
        refit = true;
    }
    else if (name == LoginRows::StyleAlignment)
        m_nHorizontalAlign = number(0, 2);
    else if (name == LoginRows::StyleBackgroundColor)
        colour(m_colFill);
    else if (name == LoginRows::Bold)
    {
        // A bold text runs wider, so the labels may need more room.
        m_bBold = IntValue(property) != 0;
        refit = true;
    }
    else if (name == LoginRows::StyleBorderColor)
        colour(m_colFormBorder);
    else if (name == LoginRows::StyleBorderWidth)
    {
        // The form's own frame counts towards its size, unlike the button's border width, which is
        // stored without a refit.
        m_nFormBorderWidth = number(0, 99);
        refit = true;
    }
    else if (name == LoginRows::Italic)
        m_bItalic = IntValue(property) != 0;
    else if (name == LoginRows::Spacing)
    {
        // A wider gap between the controls makes the form larger, hence the refit.
        m_nSpacing = number(0, 99);
        refit = true;
    }
    else if (name == LoginRows::TextColor)
        colour(m_colText);
    else if (name == LoginRows::TitleBackColor)
        colour(m_colTitleBack);
    else if (name == LoginRows::TitleColor)
        colour(m_colTitle);
    else if (name == LoginRows::Underline)
        m_bUnderline = IntValue(property) != 0;
    // One call serves the branches that raised the flag. It comes after them so that MoveTo sees
    // the new values, and it starts from the form's present rectangle.
    if (refit)
        MoveTo(m_rect, m_pView);
    // Also the result for a name that matched nothing; false is kept for a null property.
    return true;
}
