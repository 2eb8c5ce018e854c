// What the two password forms (the change-password form and the
// password-recovery form) share: a record of pointers to their like-named
// fields, and free functions over it for the layout, the minimum size, the
// canvas preview, the style sheet, the form's HTML, the colour replacement,
// the settings of the member store and the conversion into form objects.
// The forms stay two classes of their own, each derived from CBriselObject
// only; each builds the record over its fields when it needs it.
#pragma once

#include "objects/membership/MembershipSettings.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class CBriselImage;
class CBriselObject;
class CPageBuffer;
class wxDC;

namespace PasswordForms
{
enum ButtonType
{
    ButtonSubmit = 0,
    ButtonImage = 1,
    ButtonLink = 2 // and every other value
};

// One input row of a form: its label and its posted field.
struct SRow
{
    wxString* label = nullptr;
    const char* field = "";     // "password", "newpassword", ...
    const char* inputType = ""; // "password" or "email"
    const char* autocomplete = "";
};

// The fields of one password form. The base's fill, border and text
// colours, font face and size and the two alignments are read from object.
struct SForm
{
    CBriselObject* object = nullptr;
    int* styleBorderWidth = nullptr;
    bool* bold = nullptr;
    bool* italic = nullptr;
    bool* underline = nullptr;
    wxString* buttonImage = nullptr;
    wxString* button = nullptr;
    int* buttonType = nullptr;
    CBriselImage* image = nullptr;
    std::vector<SRow> rows;
    // The change form's message row, showing this text on the canvas; none
    // for the recovery form.
    wxString* message = nullptr;
    int* editboxHeight = nullptr;
    int* editboxWidth = nullptr;
    int* buttonHeight = nullptr;
    int* buttonWidth = nullptr;
    int* buttonBorderWidth = nullptr;
    wxColour* buttonBackground = nullptr;
    wxColour* buttonBorder = nullptr;
    int* editboxBorderWidth = nullptr;
    wxColour* editboxBackground = nullptr;
    wxColour* editboxBorder = nullptr;
    int* spacing = nullptr;
    wxString* title = nullptr;
    wxColour* titleColour = nullptr;
    wxColour* titleBack = nullptr;
    bool* mySQL = nullptr;
    wxString* databaseFile = nullptr;
    wxString* mySQLServer = nullptr;
    wxString* mySQLUsername = nullptr;
    wxString* mySQLPassword = nullptr;
    wxString* mySQLDatabase = nullptr;
    wxString* mySQLTable = nullptr;
    // The form's names in the published page.
    const char* formName = "";   // the form element's name and id
    const char* postName = "";   // the hidden form_name value
    const char* buttonName = ""; // the submit button's name
    // The minimum width counts a loaded picture's width (the change form)
    // or always "Button Width" (the recovery form).
    bool minimumUsesImageWidth = true;
};

// The record over the fields both password forms name alike (everything
// but the rows, the message and the names the form is published under).
template <class Kind>
SForm SharedFields(Kind& kind)
{
    SForm form;
    form.object = &kind;
    form.styleBorderWidth = &kind.m_nStyleBorderWidth;
    form.bold = &kind.m_bBold;
    form.italic = &kind.m_bItalic;
    form.underline = &kind.m_bUnderline;
    form.buttonImage = &kind.m_strButtonImage;
    form.button = &kind.m_strButton;
    form.buttonType = &kind.m_nButtonType;
    form.image = &kind.m_ButtonImage;
    form.editboxHeight = &kind.m_nEditboxHeight;
    form.editboxWidth = &kind.m_nEditboxWidth;
    form.buttonHeight = &kind.m_nButtonHeight;
    form.buttonWidth = &kind.m_nButtonWidth;
    form.buttonBorderWidth = &kind.m_nButtonBorderWidth;
    form.buttonBackground = &kind.m_colButtonBackground;
    form.buttonBorder = &kind.m_colButtonBorder;
    form.editboxBorderWidth = &kind.m_nEditboxBorderWidth;
    form.editboxBackground = &kind.m_colEditboxBackground;
    form.editboxBorder = &kind.m_colEditboxBorder;
    form.spacing = &kind.m_nSpacing;
    form.title = &kind.m_strTitle;
    form.titleColour = &kind.m_colTitle;
    form.titleBack = &kind.m_colTitleBack;
    form.mySQL = &kind.m_bMySQL;
    form.databaseFile = &kind.m_strDatabaseFile;
    form.mySQLServer = &kind.m_strMySQLServer;
    form.mySQLUsername = &kind.m_strMySQLUsername;
    form.mySQLPassword = &kind.m_strMySQLPassword;
    form.mySQLDatabase = &kind.m_strMySQLDatabase;
    form.mySQLTable = &kind.m_strMySQLTable;
    return form;
}

// rect grown to the form's minimum size where it is smaller.
wxRect Fitted(const wxRect& rect, const wxSize& minimum);

struct SLayout
{
    wxRect title;
    std::vector<wxRect> labels;
    std::vector<wxRect> boxes;
    wxRect message;
    wxRect button;
};

wxFont Font(const SForm& form);
// The picture button's loaded picture size, or none.
wxSize ImageSize(const SForm& form);
SLayout Layout(const SForm& form);
wxSize MinimumSize(const SForm& form);
void Draw(const SForm& form, wxDC* dc);
// The form's rules; spaceInTableBorder: "border-color: " (the change form)
// or "border-color:" (the recovery form) in the table rule.
wxString Css(const SForm& form, bool spaceInTableBorder);
wxString BreakPointCss(const SForm& form, int width, int height);
// The form's opening (with its token on a PHP page), its table with the
// title row and the input rows; the caller writes what follows the rows
// and then closes with CloseHtml. The ids of the fields are made of the
// object's name.
void OpenHtml(const SForm& form, wxString& html, bool php);
// The button row and the end of the table and of the form.
void CloseHtml(const SForm& form, wxString& html);
// The row height and the label cell's width (never below 0) of the HTML.
int HtmlRowHeight(const SForm& form);
int HtmlLabelWidth(const SForm& form);
// The member store of the form.
SMembershipSettings Settings(const SForm& form);
// Brings numbers a damaged record may hold into their rows' ranges.
void ClampFields(const SForm& form);
// Loads the picture of a picture button, else empties it.
void LoadButtonImage(const SForm& form);
// Copies the picture of a picture button on publishing; false only when
// the copy failed.
bool CopyButtonImage(const SForm& form, wxString& folder, bool modifiedOnly);
// Copies the base fields the forms use (colours, font, alignments) and the
// fields of the record from source into target.
void CopyFields(const SForm& source, const SForm& target);
// Whether a sender address may stand in a mail header: an address with no
// line break, no control character and one "@".
bool IsSenderAddress(const wxString& address);

// "Convert to Form": the form as ordinary form objects on the object's
// page (a form, texts, edit boxes, the change form's message snippet, a
// push button, the visitor's token) and a start-of-page snippet holding
// startOfPage with description.
bool Convert(const SForm& form, const wxString& description, const wxString& startOfPage);
} // namespace PasswordForms
