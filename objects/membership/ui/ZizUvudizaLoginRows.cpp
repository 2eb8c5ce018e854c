// CZizUvudizaLogin: the inspector rows: the member store and pages, the
// button, the edit boxes, the form's style and its texts.
#include "objects/membership/ZizUvudizaLogin.h"

#include "objects/layer/ui/LayerRows.h"
#include "objects/membership/MembershipKindHelpers.h"
#include "objects/membership/ui/MembershipDatabaseRows.h"
#include "objects/membership/ui/MembershipKindRows.h"

#include <wx/intl.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace LayerRowHelpers;
using namespace LoginRowHelpers;

// Shows the stored values as rows in five categories after the base class's own. A row's name is
// its link to ApplyValue, which finds the member to write by that name, so a row added here needs
// a branch there as well.
void CZizUvudizaLogin::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // The lambda is called on the spot, so the settings can be filled field by field and still be
    // const. The three database helpers below read their starting values from this copy, not from
    // the members.
    const SMembershipSettings settings = [this] {
        SMembershipSettings stored;
        stored.m_bMySQL = m_bMySQL;
        stored.m_strDatabaseFile = m_strDatabaseFile;
        stored.m_strMySQLServer = m_strMySQLServer;
        stored.m_strMySQLUsername = m_strMySQLUsername;
        stored.m_strMySQLPassword = m_strMySQLPassword;
        stored.m_strMySQLDatabase = m_strMySQLDatabase;
        stored.m_strMySQLTable = m_strMySQLTable;
        return stored;
    }();
    // The order of the entries is the stored number: Left is 0, Center is 1 and Right is 2.
    // ApplyValue clamps both alignment rows to 0 to 2, so a fourth entry would need a wider range
    // there, or choosing it would store Right.
    const wxPGChoices alignments = Choices({wxTRANSLATE("Left"), wxTRANSLATE("Center"), wxTRANSLATE("Right")});

    AddCategory(page, LoginRows::Behaviour, _("Behaviour"));
    AppendDatabaseFileRow(page, settings);
    AppendDatabaseTypeRow(page, settings);
    // The link rows get the document and the page item besides the stored link. On the way back
    // ApplyValue treats them as plain text.
    AddLink(page, LoginRows::DestinationPage, m_strDestinationPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to upon successfull login."));
    AddLink(page, LoginRows::ErrorPage, m_strErrorPage, m_pDoc, m_pPageItem,
            _("Specifies the page that the user is directed to upon failed login."));
    AddBool(page, LoginRows::DisplayRememberMe, m_bDisplayRememberMe,
            _("True if the remember me checkbox is displayed."));
    AppendMySQLRows(page, settings);
    // The limits of the number rows are repeated in ApplyValue, here as number(0, 99999); keep the
    // two in step.
    AddSpin(page, LoginRows::SessionTimeout, _("Session Timeout"), m_nSessionTimeout, 0, 99999,
            _("Specifies timeout of the login session."));

    AddCategory(page, LoginRows::ButtonStyle, _("Button Style"));
    // m_nVerticalAlign holds the button's Left, Center or Right in spite of its name; the form's
    // own alignment is in m_nHorizontalAlign.
    AddChoice(page, LoginRows::ButtonAlignment, _("Alignment"), alignments, m_nVerticalAlign, wxString());
    // Name and label are passed apart because the label "Background Color" occurs under the
    // button, the edit boxes and the form. ApplyValue can tell the three rows apart by name, never
    // by label.
    AddColour(page, LoginRows::ButtonBackgroundColor, _("Background Color"), m_colButtonBackground,
              _("Specifies the background color."));
    AddColour(page, LoginRows::ButtonBorderColor, _("Border Color"), m_colButtonBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::ButtonBorderWidth, _("Border Width"), m_nButtonBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    AddSpin(page, LoginRows::ButtonHeight, _("Button Height"), m_nButtonHeight, 0, 999,
            _("Specifies the height of the button."));
    AddSpin(page, LoginRows::ButtonWidth, _("Button Width"), m_nButtonWidth, 0, 999,
            _("Specifies the width of the button."));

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
            _("Specifies the width of the edit boxes."));

    AddCategory(page, LoginRows::Style, _("Style"));
    AddChoice(page, LoginRows::StyleAlignment, _("Alignment"), alignments, m_nHorizontalAlign, wxString());
    // The form's background is in m_colFill and its border in m_colBorder, while the button and
    // the edit boxes have colour members of their own.
    AddColour(page, LoginRows::StyleBackgroundColor, _("Background Color"), m_colFill,
              _("Specifies the background color."));
    AddBool(page, LoginRows::Bold, m_bBold, _("Specifies whether to use Bold style."));
    AddColour(page, LoginRows::StyleBorderColor, _("Border Color"), m_colBorder,
              _("Specifies the color of the border."));
    AddSpin(page, LoginRows::StyleBorderWidth, _("Border Width"), m_nStyleBorderWidth, 0, 99,
            _("Specifies the width of the border."));
    // Adds the font rows through the shared helper; their counterpart in ApplyValue is
    // ApplyFontRow, which gets the same two members.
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
    AddText(page, LoginRows::PasswordLabel, m_strPasswordLabel,
            _("Specifies the text that identifies the password textbox."));
    AddText(page, LoginRows::RememberMe, m_strRememberMe, _("Specifies the text beside the remember me checkbox."));
    AddText(page, LoginRows::Title, m_strTitle, _("Specifies the text shown for the title."));
    AddText(page, LoginRows::UsernameLabel, m_strUsernameLabel,
            _("Specifies the text that identifies the user name textbox."));

    // Needs the database rows in place, so it follows the last append; m_bMySQL tells it which
    // store is chosen.
    UpdateDatabaseRows(page->GetGrid(), m_bMySQL);
}

// Writes one edited row back into its member. The base class is asked first, then the database
// rows, then the font rows, and the rest is found by name. False comes back for a null property
// alone; an unknown name changes no member and still gives true.
bool CZizUvudizaLogin::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Set ahead of the branches, as a database row leaves the method before its end.
    SetModifiedAssets(true);
    // The copy starts with the current values of all seven settings. ApplyDatabaseRow changes what
    // the edited row stands for, and the others return unchanged when the copy is written back.
    SMembershipSettings settings;
    settings.m_bMySQL = m_bMySQL;
    settings.m_strDatabaseFile = m_strDatabaseFile;
    settings.m_strMySQLServer = m_strMySQLServer;
    settings.m_strMySQLUsername = m_strMySQLUsername;
    settings.m_strMySQLPassword = m_strMySQLPassword;
    settings.m_strMySQLDatabase = m_strMySQLDatabase;
    settings.m_strMySQLTable = m_strMySQLTable;
    if (ApplyDatabaseRow(property, settings))
    {
        // Reached when the row was a database row. These lines must cover the same seven fields as
        // the block above, or an edit of the one left out would vanish with the copy.
        m_bMySQL = settings.m_bMySQL;
        m_strDatabaseFile = settings.m_strDatabaseFile;
        m_strMySQLServer = settings.m_strMySQLServer;
        m_strMySQLUsername = settings.m_strMySQLUsername;
        m_strMySQLPassword = settings.m_strMySQLPassword;
        m_strMySQLDatabase = settings.m_strMySQLDatabase;
        m_strMySQLTable = settings.m_strMySQLTable;
        return true;
    }
    const wxString name = property->GetName();
    // Collects whether the edited row affects the form's layout, so that the refit is done once,
    // after the member has its new value.
    bool refit = false;
    // Forces the row's number into the range: with number(0, 999) an entry of 1200 is stored as
    // 999 and one of -3 as 0. The member stays in range even if the value did not come through the
    // spin control's own limits.
    auto number = [property](int low, int high) { return std::clamp(IntValue(property), low, high); };
    // Takes the member by reference, so one helper serves the eight colour rows. The current
    // colour is handed to ColourValue along with the property.
    auto colour = [property](wxColour& field) { field = MembershipKinds::ColourValue(property, field); };
    // Asked before the names are compared, because the font rows are known to the helper and not
    // to this chain. Its true means that the family or size has been handled.
    if (MembershipKinds::ApplyFontRow(property, m_strFontFamily, m_nFontSize))
        refit = true;
    else if (name == LoginRows::DestinationPage)
        m_strDestinationPage = TextValue(property);
    else if (name == LoginRows::ErrorPage)
        m_strErrorPage = TextValue(property);
    else if (name == LoginRows::DisplayRememberMe)
        m_bDisplayRememberMe = IntValue(property) != 0;
    else if (name == LoginRows::SessionTimeout)
        m_nSessionTimeout = number(0, 99999);
    else if (name == LoginRows::ButtonAlignment)
        m_nVerticalAlign = number(0, 2);
    else if (name == LoginRows::ButtonBackgroundColor)
        colour(m_colButtonBackground);
    else if (name == LoginRows::ButtonBorderColor)
        colour(m_colButtonBorder);
    else if (name == LoginRows::ButtonBorderWidth)
        m_nButtonBorderWidth = number(0, 99);
    else if (name == LoginRows::ButtonHeight)
    {
        // The button's size is part of the form's layout, so a new height asks for a refit; the
        // colours of the button do not.
        m_nButtonHeight = number(0, 999);
        refit = true;
    }
    else if (name == LoginRows::ButtonWidth)
    {
        m_nButtonWidth = number(0, 999);
        refit = true;
    }
    else if (name == LoginRows::EditboxBackgroundColor)
        colour(m_colEditboxBackground);
    else if (name == LoginRows::EditboxBorderColor)
        colour(m_colEditboxBorder);
    else if (name == LoginRows::EditboxBorderWidth)
        m_nEditboxBorderWidth = number(0, 99);
    else if (name == LoginRows::EditboxHeight)
    {
        // The edit boxes' height and width count towards the form's size in the same way as the
        // button's.
        m_nEditboxHeight = number(0, 999);
        refit = true;
    }
    else if (name == LoginRows::EditboxWidth)
    {
        m_nEditboxWidth = number(0, 999);
        refit = true;
    }
    else if (name == LoginRows::StyleAlignment)
        m_nHorizontalAlign = number(0, 2);
    else if (name == LoginRows::StyleBackgroundColor)
        colour(m_colFill);
    else if (name == LoginRows::Bold)
    {
        // Bold changes the width of the text, which is why it asks for a refit while Italic and
        // Underline just store their flag.
        m_bBold = IntValue(property) != 0;
        refit = true;
    }
    else if (name == LoginRows::StyleBorderColor)
        colour(m_colBorder);
    else if (name == LoginRows::StyleBorderWidth)
        m_nStyleBorderWidth = number(0, 99);
    else if (name == LoginRows::Italic)
        m_bItalic = IntValue(property) != 0;
    else if (name == LoginRows::Spacing)
    {
        // The gap between the controls adds to the form's extent, so the form is fitted again.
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
    else if (name == LoginRows::Button)
        m_strButton = TextValue(property);
    else if (name == LoginRows::PasswordLabel)
        m_strPasswordLabel = TextValue(property);
    else if (name == LoginRows::RememberMe)
        m_strRememberMe = TextValue(property);
    else if (name == LoginRows::Title)
        m_strTitle = TextValue(property);
    else if (name == LoginRows::UsernameLabel)
        m_strUsernameLabel = TextValue(property);
    // Passes the form's present rectangle back to MoveTo, which fits the form with the members as
    // they now are. It has to follow the chain above, or it would work with the old values.
    if (refit)
        MoveTo(m_rect, m_pView);
    return true;
}
