// CZizUvudizaProtectSinglePage: the inspector rows. The password row is
// masked and never shows the password (the guard keeps only its hash): it
// says whether one is set, and a text typed into it becomes the new one.
#include "objects/membership/ZizUvudizaProtectSinglePage.h"

#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ui/MembershipKindRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

namespace
{
// Gives the empty password row its meaning. It is asked when the grid is filled and again after a
// new password is stored, so the two wordings cannot drift apart.
wxString PasswordHint(bool set)
{
    return set ? _("(set: type a new password to change it)") : _("(not set: the page admits nobody)");
}
} // namespace

// Adds the rows in three categories after those of the base class. The password row gets no stored
// value, just a hint; the others start with their member's value.
void CZizUvudizaProtectSinglePage::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    wxPGProperty* password = AddText(page, LoginRows::Password, wxString(), _("Specifies the password of the page."));
    // Masks what is typed; the hint set next is an attribute of its own and not a value, so
    // CheckValue and ApplyValue never receive it as a password.
    page->SetPropertyAttribute(password, wxPG_STRING_PASSWORD, true);
    page->SetPropertyAttribute(password, wxPG_ATTR_HINT, PasswordHint(HasPassword()));
    // The row works with positions and the member with method constants. MethodForm is shown as
    // position 0 and any other method as position 1; ApplyValue turns 0 back into MethodForm and
    // anything else into MethodHttp. The constants' numbers therefore need not match the
    // positions, but the order of the two entries matters.
    AddChoice(page, LoginRows::ProtectionMethod, wxString(),
              Choices({wxTRANSLATE("PHP"), wxTRANSLATE("HTTP authentication")}),
              m_nProtectionMethod == MethodForm ? 0 : 1,
              _("Specifies whether to use PHP or HTTP authentication to protect the page."));
    // Shown under either protection method, and stored even while the PHP form is chosen.
    AddText(page, LoginRows::Username, m_strUsername, _("Specifies the username for HTTP authentication."));
    AddCategory(page, LoginRows::Style, _("Style"));
    AddBool(page, LoginRows::Bold, m_bBold, _("Specifies whether to use Bold style."));
    MembershipKinds::AddFontRows(page, m_strFontFamily, m_nFontSize);
    AddBool(page, LoginRows::Italic, m_bItalic, _("Specifies whether to use Italic style."));
    AddColour(page, LoginRows::TextColor, wxString(), m_colText, _("Specifies the text color."));
    AddBool(page, LoginRows::Underline, m_bUnderline, _("Specifies whether to use Underline style."));
    AddCategory(page, LoginRows::Text, _("Text"));
    AddText(page, LoginRows::Button, m_strButton, _("Specifies the text to be shown for the button."));
    AddText(page, LoginRows::IntroMessage, m_strIntroMessage, _("Specifies the text to be shown on the protected page."));
    AddText(page, LoginRows::PasswordInvalidError, m_strPasswordInvalidError,
            _("Specifies the text to be shown when the password is invalid."));
    AddText(page, LoginRows::PasswordLabel, m_strPasswordLabel,
            _("Specifies the text that identifies the password textbox."));
    AddText(page, LoginRows::Title, m_strTitle, _("Specifies the text shown for the title."));
}

// Checks the password row with PasswordProblem and passes the other rows to the base class. An
// error text refuses the value, an empty one accepts it.
bool CZizUvudizaProtectSinglePage::CheckValue(const wxString& row, const wxVariant& value, wxString& error)
{
    if (row != LoginRows::Password)
        return CBriselObject::CheckValue(row, value, error);
    // A cleared row may carry a null variant, which is checked as an empty text.
    error = PasswordProblem(value.IsNull() ? wxString() : value.GetString());
    return error.empty();
}

// Gives the base class the first chance, then writes the member that belongs to the row's name. A
// null property gives false; a name without a branch changes no member and gives true.
bool CZizUvudizaProtectSinglePage::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    SetModifiedAssets(true);
    const wxString name = property->GetName();
    // The empty statement is intended: ApplyFontRow has already stored the value, and the branch
    // just keeps the name comparisons from running. Nothing is refitted here after a font change.
    if (MembershipKinds::ApplyFontRow(property, m_strFontFamily, m_nFontSize))
        ;
    else if (name == LoginRows::Bold)
        m_bBold = IntValue(property) != 0;
    else if (name == LoginRows::Button)
        m_strButton = TextValue(property);
    else if (name == LoginRows::PasswordLabel)
        m_strPasswordLabel = TextValue(property);
    else if (name == LoginRows::Italic)
        m_bItalic = IntValue(property) != 0;
    else if (name == LoginRows::TextColor)
        m_colText = MembershipKinds::ColourValue(property, m_colText);
    else if (name == LoginRows::Underline)
        m_bUnderline = IntValue(property) != 0;
    else if (name == LoginRows::Title)
        m_strTitle = TextValue(property);
    else if (name == LoginRows::IntroMessage)
        m_strIntroMessage = TextValue(property);
    else if (name == LoginRows::Password)
    {
        // The text must be read before the row is emptied below, and stored before HasPassword is
        // asked for the hint.
        SetPassword(TextValue(property));
        // The row never keeps the text: it says again whether one is set.
        property->SetValue(wxVariant(wxString()));
        property->SetAttribute(wxPG_ATTR_HINT, PasswordHint(HasPassword()));
        // The property may belong to no grid, in which case there is nothing to redraw.
        if (wxPropertyGrid* grid = property->GetGrid())
            grid->RefreshProperty(property);
    }
    else if (name == LoginRows::PasswordInvalidError)
        m_strPasswordInvalidError = TextValue(property);
    else if (name == LoginRows::Username)
        m_strUsername = TextValue(property);
    else if (name == LoginRows::ProtectionMethod)
        m_nProtectionMethod = IntValue(property) == 0 ? MethodForm : MethodHttp;
    return true;
}
