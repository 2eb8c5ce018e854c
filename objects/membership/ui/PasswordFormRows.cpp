// The inspector rows of the change-password and password-recovery forms.
#include "objects/membership/ui/PasswordFormRows.h"

#include "objects/BriselObject.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ui/MembershipDatabaseRows.h"
#include "objects/membership/ui/MembershipKindRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

namespace PasswordFormRows
{
// Fills the property grid for the change-password and password-recovery objects and stores edited
// rows back into their fields. Each object hands out its members through a PasswordForms::SForm
// record of pointers, so one set of functions can read and write the common rows for both.
// PopulatePropertyGrid appends the base rows first, then shared and own rows in display order.
// ApplyValue asks the base class, then ApplySharedRow, then compares the object's own names, and
// ends with MoveTo if a shared row asked for a refit. Rows are recognized by internal name, so the
// name appended and the name compared must stay the same constant.
void AppendStyleRows(wxPropertyGridPage* page, const PasswordForms::SForm& form)
{
    CBriselObject& object = *form.object;
    // ApplySharedRow clamps the chosen value to 0 to 2, which fits exactly these three entries. A
    // fourth entry with value 3 would be stored as 2 until the range there grows too.
    const wxPGChoices alignments = Choices({wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")});
    AddCategory(page, LoginRows::ButtonStyle, _("Button Style"));
    // The button's alignment is kept in the base object's m_nVerticalAlign, although the choices
    // are left, center and right; m_nHorizontalAlign is already taken by the alignment row of the
    // Style category.
    AddChoice(page, LoginRows::ButtonAlignment, _("Alignment"), alignments, object.m_nVerticalAlign, wxString());
    AddColour(page, LoginRows::ButtonBackgroundColor, _("Background Color"), *form.buttonBackground,
              _("Specifies the background color."));
    AddColour(page, LoginRows::ButtonBorderColor, _("Border Color"), *form.buttonBorder,
              _("Specifies the color of the border."));
    // The limits of the spin rows are repeated as clamp ranges in ApplySharedRow and have to
    // change together. If only this maximum rose to 200, an entered 150 would still be stored as
    // 99.
    AddSpin(page, LoginRows::ButtonBorderWidth, _("Border Width"), *form.buttonBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    AddSpin(page, LoginRows::ButtonHeight, _("Button Height"), *form.buttonHeight, 0, 999,
            _("Specifies the height of the button."));
    AddSpin(page, LoginRows::ButtonWidth, _("Button Width"), *form.buttonWidth, 0, 999,
            _("Specifies the width of the button."));

    // The labels Background Color, Border Color and Border Width appear a second time from here
    // on, so the rows are told apart by their internal names and need their label passed
    // explicitly.
    AddCategory(page, LoginRows::EditboxStyle, _("Editbox Style"));
    AddColour(page, LoginRows::EditboxBackgroundColor, _("Background Color"), *form.editboxBackground,
              _("Specifies the background color."));
    AddColour(page, LoginRows::EditboxBorderColor, _("Border Color"), *form.editboxBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::EditboxBorderWidth, _("Border Width"), *form.editboxBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    AddSpin(page, LoginRows::EditboxHeight, _("Editbox Height"), *form.editboxHeight, 0, 999,
            _("Specifies the height of the edit boxes."));
    AddSpin(page, LoginRows::EditboxWidth, _("Editbox Width"), *form.editboxWidth, 0, 999,
            _("Specifies the width of the edit boxes."));
}

namespace
{
// Appends the Style category on its own, apart from the button and edit box categories, which lets
// the recovery form put its Email category between them. Alignment, fill, border and text colours
// come straight from the base object; the remaining values, apart from the font rows, are reached
// through the record's pointers.
void AppendMainStyleRows(wxPropertyGridPage* page, const PasswordForms::SForm& form)
{
    CBriselObject& object = *form.object;
    const wxPGChoices alignments = Choices({wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")});
    AddCategory(page, LoginRows::Style, _("Style"));
    AddChoice(page, LoginRows::StyleAlignment, _("Alignment"), alignments, object.m_nHorizontalAlign, wxString());
    AddColour(page, LoginRows::StyleBackgroundColor, _("Background Color"), object.m_colFill,
              _("Specifies the background color."));
    AddBool(page, LoginRows::Bold, *form.bold, _("Specifies whether to use Bold style."));
    AddColour(page, LoginRows::StyleBorderColor, _("Border Color"), object.m_colBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::StyleBorderWidth, _("Border Width"), *form.styleBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    // The font rows take their names from MembershipKinds, which is why ApplySharedRow passes them
    // to the matching ApplyFontRow instead of comparing names itself.
    MembershipKinds::AddFontRows(page, object.m_strFontFamily, object.m_nFontSize);
    AddBool(page, LoginRows::Italic, *form.italic, _("Specifies whether to use Italic style."));
    AddSpin(page, LoginRows::Spacing, _("Spacing"), *form.spacing, 0, 99, _("Specifies the spacing between controls."));
    // This row has one label only in the grid, so the label is left empty and the translated name
    // is shown.
    AddColour(page, LoginRows::TextColor, wxString(), object.m_colText, _("Specifies the text color."));
    AddColour(page, LoginRows::TitleBackColor, wxString(), *form.titleBack,
              _("Specifies background color of the title."));
    AddColour(page, LoginRows::TitleColor, wxString(), *form.titleColour, _("Specifies text color of the title."));
    AddBool(page, LoginRows::Underline, *form.underline, _("Specifies whether to use Underline style."));
}

// Appends the database file and type rows from one settings snapshot. The MySQL rows are left to
// the callers, because the change-password form places its destination link before them.
void AppendDatabaseRows(wxPropertyGridPage* page, const PasswordForms::SForm& form)
{
    const SMembershipSettings settings = PasswordForms::Settings(form);
    AppendDatabaseFileRow(page, settings);
    AppendDatabaseTypeRow(page, settings);
}
} // namespace

// Stores one edited row through the pointers of the record: the record itself is const, but the
// fields it points to belong to the object and are changed. The name tests form one chain, so at
// most one row is handled per call. The refit flag is only ever raised here, so the caller must
// start it at false.
bool ApplySharedRow(wxPGProperty* property, const PasswordForms::SForm& form, bool& refit)
{
    CBriselObject& object = *form.object;
    // The settings are a working copy. ApplyDatabaseRow changes the copy, and the object sees the
    // result only through the assignments below, so a field added to the copy needs its own
    // assignment there.
    SMembershipSettings settings = PasswordForms::Settings(form);
    if (ApplyDatabaseRow(property, settings))
    {
        *form.mySQL = settings.m_bMySQL;
        *form.databaseFile = settings.m_strDatabaseFile;
        *form.mySQLServer = settings.m_strMySQLServer;
        *form.mySQLUsername = settings.m_strMySQLUsername;
        *form.mySQLPassword = settings.m_strMySQLPassword;
        *form.mySQLDatabase = settings.m_strMySQLDatabase;
        *form.mySQLTable = settings.m_strMySQLTable;
        // A database row ends here with refit untouched, since it changes none of the sizes, fonts
        // or spacing that ask for one.
        return true;
    }
    const wxString name = property->GetName();
    // The value is limited once more on its way into the field, whatever the editor let through:
    // with the range 0 to 99, 120 becomes 99 and -5 becomes 0.
    auto number = [property](int low, int high) { return std::clamp(IntValue(property), low, high); };
    // The field's present colour goes in as the second argument and the result replaces it.
    auto colour = [property](wxColour& field) { field = MembershipKinds::ColourValue(property, field); };
    // Serves the sizes and the spacing, which affect the room the content takes. The flag is
    // raised even if the new value equals the old one.
    auto fitted = [&refit](int& field, int value) {
        field = value;
        refit = true;
    };
    // The font is tried before the name chain, and a change of family or size asks for a refit
    // because the text dimensions depend on both.
    if (MembershipKinds::ApplyFontRow(property, object.m_strFontFamily, object.m_nFontSize))
        refit = true;
    else if (name == LoginRows::ButtonAlignment)
        object.m_nVerticalAlign = number(0, 2);
    else if (name == LoginRows::ButtonBackgroundColor)
        colour(*form.buttonBackground);
    else if (name == LoginRows::ButtonBorderColor)
        colour(*form.buttonBorder);
    else if (name == LoginRows::ButtonBorderWidth)
        *form.buttonBorderWidth = number(0, 99);
    else if (name == LoginRows::ButtonHeight)
        fitted(*form.buttonHeight, number(0, 999));
    else if (name == LoginRows::ButtonWidth)
        fitted(*form.buttonWidth, number(0, 999));
    else if (name == LoginRows::EditboxBackgroundColor)
        colour(*form.editboxBackground);
    else if (name == LoginRows::EditboxBorderColor)
        colour(*form.editboxBorder);
    else if (name == LoginRows::EditboxBorderWidth)
        *form.editboxBorderWidth = number(0, 99);
    else if (name == LoginRows::EditboxHeight)
        fitted(*form.editboxHeight, number(0, 999));
    else if (name == LoginRows::EditboxWidth)
        fitted(*form.editboxWidth, number(0, 999));
    else if (name == LoginRows::StyleAlignment)
        object.m_nHorizontalAlign = number(0, 2);
    else if (name == LoginRows::StyleBackgroundColor)
        colour(object.m_colFill);
    else if (name == LoginRows::Bold)
    {
        *form.bold = IntValue(property) != 0;
        // Bold glyphs usually run wider than regular ones, so this switch asks for a refit; italic
        // and underline are merely stored.
        refit = true;
    }
    else if (name == LoginRows::StyleBorderColor)
        colour(object.m_colBorder);
    else if (name == LoginRows::StyleBorderWidth)
        *form.styleBorderWidth = number(0, 99);
    else if (name == LoginRows::Italic)
        *form.italic = IntValue(property) != 0;
    else if (name == LoginRows::Spacing)
        fitted(*form.spacing, number(0, 99));
    else if (name == LoginRows::TextColor)
        colour(object.m_colText);
    else if (name == LoginRows::TitleBackColor)
        colour(*form.titleBack);
    else if (name == LoginRows::TitleColor)
        colour(*form.titleColour);
    else if (name == LoginRows::Underline)
        *form.underline = IntValue(property) != 0;
    else if (name == LoginRows::Button)
        *form.button = TextValue(property);
    else if (name == LoginRows::Title)
        *form.title = TextValue(property);
    else
        return false;
    // Reached by every branch that matched. The button text and the title are among them, although
    // the two forms append those rows themselves in their Text category; their own name chains
    // therefore leave both out.
    return true;
}
} // namespace PasswordFormRows

using namespace PasswordFormRows;

// Builds the grid page from the current field values. The order of the calls is the order of the
// rows, and each AddCategory starts the group for the rows appended after it.
void CZizUvudizaChangePassword::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    // The rows of the base class come first, and ApplyValue likewise offers each changed row to
    // the base class first.
    CBriselObject::PopulatePropertyGrid(page);
    // The record points into this object, so it is built afresh for the call and not kept beyond
    // it.
    const PasswordForms::SForm form = Form();
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    AppendDatabaseRows(page, form);
    // The link row gets the document and page item as well as the value, because its dialog picks
    // pages of the project.
    AddLink(page, LoginRows::DestinationPage, m_strDestinationPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to after the password was changed."));
    AppendMySQLRows(page, PasswordForms::Settings(form));
    AppendStyleRows(page, form);
    AppendMainStyleRows(page, form);
    AddCategory(page, LoginRows::Text, _("Text"));
    // Button and Title are appended here but stored by ApplySharedRow, through the button and
    // title pointers of the record.
    AddText(page, LoginRows::Button, m_strButton, _("Specifies the text to be shown for the button."));
    AddText(page, PasswordRows::ConfirmPasswordError, m_strConfirmPasswordError,
            _("Specifies the text to be shown when the password and confirm password do not match."));
    AddText(page, PasswordRows::ConfirmPasswordLabel, m_strConfirmPasswordLabel,
            _("Specifies the text that identifies the confirm password textbox."));
    AddText(page, PasswordRows::NewPasswordInvalidError, m_strNewPasswordInvalidError,
            _("Specifies the text to be shown when the new password is invalid."));
    AddText(page, PasswordRows::NewPasswordLabel, m_strNewPasswordLabel,
            _("Specifies the text that identifies the new password textbox."));
    AddText(page, PasswordRows::NotLoggedInError, m_strNotLoggedInError,
            _("Specifies the text to be shown when the user is not logged in."));
    AddText(page, PasswordRows::OldPasswordInvalidError, m_strOldPasswordInvalidError,
            _("Specifies the text to be shown when the old password is invalid."));
    AddText(page, PasswordRows::TooManyError, m_strTooManyError,
            _("Specifies the text to be shown when a member has changed his password as often as the site takes "
              "within an hour."));
    AddText(page, LoginRows::PasswordLabel, m_strPasswordLabel,
            _("Specifies the text that identifies the password textbox."));
    AddText(page, LoginRows::Title, m_strTitle, _("Specifies the text shown for the title."));
    // Runs last, after the database and MySQL rows have been appended, because it gets only the
    // grid and the MySQL flag and has to find the rows there.
    UpdateDatabaseRows(page->GetGrid(), m_bMySQL);
}

// Stores a changed row in three stages: base class, shared rows, own text and link rows. A null
// property is refused with false before anything is touched.
bool CZizUvudizaChangePassword::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    // A row the base class has taken ends the call, so neither the assets flag below nor the refit
    // applies to it.
    if (CBriselObject::ApplyValue(property))
        return true;
    SetModifiedAssets(true);
    bool refit = false;
    // Form() passes pointers to this object's members, so a shared row is already stored when the
    // call returns true. Only a row it declines goes on to the names below.
    if (!ApplySharedRow(property, Form(), refit))
    {
        // GetName gives the fixed internal name and not the translated label, so the comparisons
        // hold in every interface language.
        const wxString name = property->GetName();
        if (name == LoginRows::DestinationPage)
            m_strDestinationPage = TextValue(property);
        else if (name == PasswordRows::ConfirmPasswordError)
            m_strConfirmPasswordError = TextValue(property);
        else if (name == PasswordRows::ConfirmPasswordLabel)
            m_strConfirmPasswordLabel = TextValue(property);
        else if (name == PasswordRows::NewPasswordInvalidError)
            m_strNewPasswordInvalidError = TextValue(property);
        else if (name == PasswordRows::NewPasswordLabel)
            m_strNewPasswordLabel = TextValue(property);
        else if (name == PasswordRows::NotLoggedInError)
            m_strNotLoggedInError = TextValue(property);
        else if (name == PasswordRows::OldPasswordInvalidError)
            m_strOldPasswordInvalidError = TextValue(property);
        else if (name == PasswordRows::TooManyError)
            m_strTooManyError = TextValue(property);
        else if (name == LoginRows::PasswordLabel)
            m_strPasswordLabel = TextValue(property);
    }
    // The object's own rectangle is passed, so no new position is asked for; the call lets MoveTo
    // work with the changed sizes or font. It has to follow the storing of the value.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}

// Follows the same plan as the change-password form, with success and error links after the MySQL
// rows and an Email category between the edit box and Style categories.
void CZizUvudizaPasswordRecovery::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    const PasswordForms::SForm form = Form();
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    AppendDatabaseRows(page, form);
    AppendMySQLRows(page, PasswordForms::Settings(form));
    AddLink(page, PasswordRows::SuccessPage, m_strSuccessPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to after the action has succeeded."));
    AddLink(page, LoginRows::ErrorPage, m_strErrorPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to when the request fails."));
    AppendStyleRows(page, form);
    // Sender, text and subject of the mail belong to this form alone, so ApplyValue below stores
    // them and the shared record has no part in it.
    AddCategory(page, PasswordRows::Email, _("Email"));
    AddText(page, PasswordRows::From, m_strFrom, _("Specifies the from email address."));
    AddText(page, PasswordRows::Message, m_strMessage, _("Specifies the email message."));
    AddText(page, PasswordRows::Subject, m_strSubject, _("Specifies the email subject."));
    AppendMainStyleRows(page, form);
    AddCategory(page, LoginRows::Text, _("Text"));
    AddText(page, LoginRows::Button, m_strButton, _("Specifies the text to be shown for the button."));
    AddText(page, PasswordRows::EmailLabel, m_strEmailLabel, _("Specifies the text that identifies the email textbox."));
    // The change-password form uses the same internal name for its own limit message. Each object
    // compares it in its own ApplyValue, so the two texts stay separate.
    AddText(page, PasswordRows::TooManyError, m_strTooManyError,
            _("Specifies the text to be shown when the visitor's address has asked for as many password recovery "
              "mails as the site takes within an hour."));
    AddText(page, LoginRows::Title, m_strTitle, _("Specifies the text shown for the title."));
    // The grid holds all database rows by now, as this call requires.
    UpdateDatabaseRows(page->GetGrid(), m_bMySQL);
}

// Works in the same stages as the change-password form; only the names in the last stage differ.
bool CZizUvudizaPasswordRecovery::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    SetModifiedAssets(true);
    bool refit = false;
    // The shared rows go first, so an own row must not reuse one of their internal names:
    // ApplySharedRow would take it and the chain below would never see it.
    if (!ApplySharedRow(property, Form(), refit))
    {
        const wxString name = property->GetName();
        if (name == PasswordRows::SuccessPage)
            m_strSuccessPage = TextValue(property);
        else if (name == LoginRows::ErrorPage)
            m_strErrorPage = TextValue(property);
        else if (name == PasswordRows::From)
            m_strFrom = TextValue(property);
        else if (name == PasswordRows::Message)
            m_strMessage = TextValue(property);
        else if (name == PasswordRows::Subject)
            m_strSubject = TextValue(property);
        else if (name == PasswordRows::EmailLabel)
            m_strEmailLabel = TextValue(property);
        else if (name == PasswordRows::TooManyError)
            m_strTooManyError = TextValue(property);
    }
    // Only shared rows can raise the flag; the links and texts stored above leave the rectangle
    // alone.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}
