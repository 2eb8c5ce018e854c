// CWebForm: the property inspector. The rows are declared once by their
// names (WebFormRows.h); filling, applying and the visibility rules all find
// them by those names.
#include "objects/form/WebForm.h"

#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "objects/KindInsertion.h"
#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/FilePropertyEx.h"
#include "controls/LinkProperty.h"
#include "core/DialogHelpers.h"
#include "model/GradientColor.h"
#include "controls/HiddenFieldsProperty.h"
#include "objects/form/ui/FieldRows.h"
#include "objects/form/ui/WebFormRows.h"
#include "objects/form/ui/PhpPageOffer.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

// The row builders the form's family shares.
using FieldRows::AddBool;
using FieldRows::AddCategory;
using FieldRows::AddRow;
using FieldRows::AddText;

namespace
{
// The form's tool id, which the events row shows the form's events by.
constexpr int kFormKind = CWebForm::ToolId;

// Gives the translated label of a row. Builders pass it beside the untranslated name, so the user
// reads the label while every lookup goes by the name.
wxString Label(const char* name)
{
    return wxGetTranslation(name);
}

// Builds a choice list from entries written at the call. Entries are added without a value, so the
// property grid numbers them by position: in a list of three the last is 2. That position is what
// the form stores, so reordering a list changes the meaning of numbers already saved.
wxPGChoices Choices(std::initializer_list<const char*> items, bool translated)
{
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(translated ? wxGetTranslation(item) : wxString(item));
    return choices;
}

// The entries of one of the form's choice lists (WebFormRows.h).
template <size_t Count>
wxPGChoices Choices(const char* const (&items)[Count], bool translated)
{
    // Same numbering as above, for the named arrays: Methods gives POST the number 0 and GET the
    // number 1.
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(translated ? wxGetTranslation(item) : wxString(item));
    return choices;
}

// Reads the number of a choice or spin row from its variant. A variant that holds no long, such as
// the null value of an unspecified row, gives 0, which is the first entry of a choice list.
int ChoiceValue(const wxVariant& value)
{
    // A long can be wider than an int, so the value is clamped before the cast: where long has 64
    // bits, 5000000000 becomes INT_MAX instead of wrapping round.
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return static_cast<int>(std::clamp<long>(value.GetLong(), INT_MIN, INT_MAX));
    return 0;
}

// Takes the colour out of a row's variant. Callers pass the member's present colour as the
// fallback, so a value that yields no valid colour leaves the member as it was.
wxColour ColourValue(const wxVariant& value, const wxColour& fallback)
{
    wxColour colour;
    colour << value;
    return colour.IsOk() ? colour : fallback;
}


// Adds a drop-down row that accepts only its listed entries. The correction below affects the
// display alone: a stored 7 in a list of three shows entry 0, and the member keeps 7 until the row
// is edited.
wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, wxPGChoices choices, int value,
                        const wxString& help)
{
    // A stored value that is none of the choices shows the first.
    const int shown = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
    return AddRow(page, new wxEnumProperty(Label(name), name, choices, shown), help);
}

// Adds a row whose entries are suggestions: the user may type another text. Its value is therefore
// the string itself, not a position, and nothing is checked against the list.
wxPGProperty* AddEditChoice(wxPropertyGridPage* page, const char* name, wxPGChoices choices,
                            const wxString& value, const wxString& help)
{
    return AddRow(page, new wxEditEnumProperty(Label(name), name, choices, value), help);
}

// Adds a number row with a spin control for border sizes. The minimum and maximum come from the
// same BorderRange that ApplyValue clamps to, so the editor and the stored value keep to one
// range.
wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, int value, const wxString& help)
{
    wxPGProperty* row = AddRow(page, new wxIntProperty(Label(name), name, value), help);
    page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(row, wxPG_ATTR_MIN, BoxRows::BorderRange.low);
    page->SetPropertyAttribute(row, wxPG_ATTR_MAX, BoxRows::BorderRange.high);
    return row;
}

// Adds a text row that shows asterisks. The password attribute also masks the row's
// GetValueAsString, so ApplyValue has to read such rows from the variant.
wxPGProperty* AddMasked(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help)
{
    wxPGProperty* row = AddText(page, name, value, help);
    page->SetPropertyAttribute(row, wxPG_STRING_PASSWORD, true);
    return row;
}


// Hides or shows a row together with its child rows. A name that is not in the grid is passed
// over, so the visibility rules can run on a grid that lacks some rows.
void SetHidden(wxPropertyGrid* grid, const char* name, bool hidden)
{
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        grid->HideProperty(row, hidden, wxPG_RECURSE);
}

// Greys a row or makes it editable again. The flag is turned round because EnableProperty expects
// the enabled state.
void SetDisabled(wxPropertyGrid* grid, const char* name, bool disabled)
{
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        grid->EnableProperty(row, !disabled);
}

// The result may be null, and code that uses the grid has to allow for that.
wxPropertyGrid* GridOf(wxPGProperty* property)
{
    return property ? property->GetGrid() : nullptr;
}
} // namespace

// Builds the form's rows in display order from the members. Names given to the rows here must be
// the FormRows constants, since PropertyGridCleanup and ApplyValue find the rows by them.
void CWebForm::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    // Forms that are not plain get the base class's rows and none of those below. ApplyValue makes
    // the same test, so filling and applying agree on who owns the rows.
    if (!IsPlainForm())
        return CBriselObject::PopulatePropertyGrid(page);
    if (!page)
        return;
    // The base class adds its rows first, so the form's categories follow them.
    CBriselObject::PopulatePropertyGrid(page);
    using namespace FormRows;

    AddCategory(page, Background);
    AddChoice(page, BackgroundMode, Choices(BoxRows::FillTypes, true), m_nFillType, _("Specifies the fill effect."));
    AddRow(page, new wxColourPropertyVrn(Label(BackgroundColor), BackgroundColor, m_colFill),
           _("Specifies the background color."));
    wxPGProperty* image = AddRow(page, new wxFilePropertyEx(Label(BackgroundImage), BackgroundImage,
                                                            m_strBackgroundImage),
                                 _("Specifies the background image."));
    page->SetPropertyAttribute(image, wxPG_FILE_WILDCARD,
                               _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                 "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                 "(*.png)|*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(image, wxPG_FILE_DIALOG_STYLE, 257);
    // CSS values: shown and published as written in every language.
    AddEditChoice(page, BackgroundSize, Choices({"", "cover", "contain", "100% 100%", "50px 50px"}, false),
                  m_strBackgroundSize, _("Specifies the size of the background image."));
    AddRow(page, new wxColourPropertyVrn(Label(GradientColor), GradientColor, m_colFill2),
           _("Specifies the gradient color."));
    wxPGChoices gradients;
    int gradient = 0;
    const CArrayGradientColor& library = CBriselApp::GetGradients();
    // Finds the stored gradient by name, ignoring case: with a library of Sky and Sunset, a stored
    // "sunset" selects 1. If no name matches, the first entry is shown and the stored name stays
    // until the row is edited. If several match, the last one wins.
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        gradients.Add(library[i].GetName());
        if (library[i].GetName().IsSameAs(m_strGradientName, false))
            gradient = static_cast<int>(i);
    }
    // An empty library leaves no entry to select, so 0 is passed and the row has an empty list.
    AddRow(page, new wxEnumProperty(Label(GradientName), GradientName, gradients, gradients.GetCount() ? gradient : 0));
    AddChoice(page, GradientStyle, Choices(BoxRows::GradientStyles, true), m_nGradientStyle, wxString());
    AddChoice(page, HorizontalAlignment, Choices(BoxRows::HorizontalPositions, true), m_nImageHorizontalPos,
              wxString());
    AddChoice(page, Repeat, Choices(BoxRows::Repeats, true), m_nImageRepeat, wxString());
    AddChoice(page, VerticalAlignment, Choices(BoxRows::VerticalPositions, true), m_nImageVerticalPos, wxString());

    AddCategory(page, Border);
    // A border colour that was never set is shown as black. Only the row gets this default; the
    // member stays unset.
    AddRow(page, new wxColourPropertyVrn(Label(BorderColor), BorderColor, m_colBorder.IsOk() ? m_colBorder : *wxBLACK),
           _("Specifies the color of the border."));
    AddSpin(page, BorderRadius, m_nBorderRadius, _("Specifies the radius of the border."));
    AddChoice(page, BorderStyle, Choices(BoxRows::BorderStyles, true), m_nBorderStyle,
              _("Specifies the style of the border."));
    AddSpin(page, BorderWidth, m_nBorderWidth, _("Specifies the width of the border."));

    AddCategory(page, Miscellaneous);
    AddEditChoice(page, AcceptCharset, Choices({"", "ISO-8859-1", "UTF-8"}, false), m_strAcceptCharset,
                  _("Specifies the character-set the server can handle for form-data."));
    AddText(page, Action, m_strAction, _("Sets the URL to which the form content is sent for processing."));
    // MIME types are published as written, so they are never translated.
    AddEditChoice(page, EncodingType,
                  Choices({"", "application/x-www-form-urlencoded", "multipart/form-data", "text/plain"}, false),
                  m_strEncodingType, _("Specifies how the form data is encoded when it is sent to the server."));
    AddRow(page, new wxHiddenFieldsProperty(Label(HiddenFields), HiddenFields, m_arrHiddenFields),
           _("Add or edit hidden fields of the form."));
    // Method has its own mapping: 0 is POST and every other number counts as GET. A stored 5 thus
    // shows GET, where AddChoice alone would have fallen back to POST.
    AddChoice(page, Method, Choices(Methods, false), m_nMethod == 0 ? 0 : 1,
              _("Sets how to send the form data to the server."));
    AddText(page, Name, m_strFormName, _("Specifies the name of the form."));
    AddText(page, Target, m_strTarget, _("The target attribute specifies where to open the action URL."));

    AddCategory(page, FormProcessor, _("Properties related to the built-in PHP form processor."));
    AddBool(page, EnableFormProcessor, m_bFormProcessor, _("Specifies whether to enable the built-in form processor."));
    AddText(page, EmailAddress, m_strMailTo, _("The email address where the results of the form will be send to."));
    AddText(page, EmailCC, m_strCC, _("Specifies CC recipients."));
    AddText(page, EmailBCC, m_strBCC, _("Specifies BCC recipients."));
    AddText(page, Subject, m_strSubject, _("The subject of the email message."));
    // The long-text row keeps line breaks and backslashes as escape sequences.
    wxString message;
    // A line break in the message becomes the two characters \n in the row. ApplyValue expands
    // them again, so the two conversions must stay a pair or the message changes with each edit.
    wxPropertyGrid::CreateEscapeSequences(message, m_strMessage);
    AddRow(page, new wxLongStringProperty(Label(Message), Message, message),
           _("A short message that will be added to submitted data."));
    for (const char* name : {SuccessPage, ErrorPage})
    {
        // The test on name compares addresses, not text. That works because the loop runs over the
        // very constants it is compared with; a literal with the same wording need not match.
        wxLinkProperty* link =
            new wxLinkProperty(Label(name), name, name == SuccessPage ? m_strSuccessPage : m_strErrorPage);
        link->m_pDoc = m_pDoc;
        link->m_pPageItem = m_pPageItem;
        link->m_bReduced = true;
        AddRow(page, link,
               name == SuccessPage
                   ? _("The page that the user will be redirected to after the data has been submitted.")
                   : _("The page that the user will be redirected to if an error occurred while processing the "
                       "data."));
    }
    AddBool(page, UploadFilesToFolder, m_bUploadToFolder,
            _("If this option is enabled the built-in form processor will upload files to a folder on the server "
              "instead of sending them as attachment via email."));
    AddText(page, UploadFolder, m_strUploadFolder, _("Specifies the folder on the server where files will be uploaded."));
    AddText(page, UploadMaxFileSize, m_strUploadMaxSize,
            _("Specifies the maximum file size which will be accepted by the upload script."));

    AddCategory(page, FormProcessorAdvanced, _("Advanced Properties related to the built-in PHP form processor."));
    AddBool(page, AutoResponder, m_bAutoResponder, _("Specifies whether to enable auto responder functionality."));
    AddText(page, AutoResponderFrom, m_strAutoResponderFrom, _("Specifies the 'from' email address for the email message."));
    AddText(page, AutoResponderMessage, m_strAutoResponderMessage, _("Specifies the body text for the email message."));
    AddText(page, AutoResponderSubject, m_strAutoResponderSubject, _("Specifies the subject for the email message."));
    AddBool(page, CSV, m_bCSV, _("Specifies whether to write the form data to a .csv file."));
    AddText(page, CSVFilename, m_strCSVFileName,
            _("Specifies the filename of the csv file.\nNote: this file must exist and be writable!"));
    AddChoice(page, CSVSeparator, Choices(CSVSeparators, false), m_nCSVSeparator,
              _("Specifies the separator."));
    AddBool(page, MySQL, m_bMySQL, _("Specifies whether to write the form data in a MySQL database."));
    AddText(page, MySQLDatabase, m_strDatabaseName, _("Specifies the MySQL database name"));
    AddMasked(page, MySQLPassword, m_strDatabasePassword, _("Specifies the MySQL password."));
    AddText(page, MySQLServer, m_strDatabaseServer, _("Specifies the MySQL database server."));
    AddText(page, MySQLTable, m_strDatabaseTable, _("Specifies the MySQL table name."));
    AddText(page, MySQLUsername, m_strDatabaseUserName, _("Specifies the MySQL username."));
    AddBool(page, IncludeIPAddress, m_bIncludeIPAddress,
            _("Specifies whether to include the IP address of the user in the form data."));
    {
        // Built by hand because AddSpin would impose the border range. The limits here are 0 and
        // MaxRateLimit, and ApplyValue clamps to the same two; a value that is not a long leaves
        // the stored rate unchanged.
        wxPGProperty* row = AddRow(page, new wxIntProperty(Label(PostsPerHour), PostsPerHour, m_nRateLimit),
                                   _("Specifies how many posts the form processor takes from one address in an hour; "
                                     "more are refused. 0 takes any number."));
        page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0);
        page->SetPropertyAttribute(row, wxPG_ATTR_MAX, static_cast<long>(MaxRateLimit));
    }
    AddChoice(page, MailEngine, Choices(MailEngines, false), m_nMailEngine,
              _("Specifies the mail engine."));
    AddText(page, SMTPHost, m_strSMTPHost, _("Specifies the SMTP host."));
    AddText(page, SMTPPort, m_strSMTPPort, _("Specifies the SMTP port."));
    AddText(page, SMTPUsername, m_strSMTPUserName, _("Specifies the SMTP username."));
    AddMasked(page, SMTPPassword, m_strSMTPPassword, _("Specifies the SMTP password."));
    AddChoice(page, SMTPSecure, Choices(SMTPSecureConnections, false), m_nSMTPSecure, _("Specifies the connection prefix."));
    AddBool(page, SMTPAuthentication, m_bSMTPAuthentication, _("Specifies whether to enable SMTP authentication."));

    AddCategory(page, WebStorageCategory, _("Web Storage Properties"));
    AddBool(page, WebStorage, m_bWebStorage,
            _("Specifies whether to use web storage to store form values between sessions."));
    AddChoice(page, WebStorageType, Choices(WebStorageTypes, false), m_nWebStorageType,
              _("Specifies the web storage type."));

    // The form's own tool id goes along, so the events row offers the events of a form.
    FieldRows::AddEvents(page, *this, kFormKind);

    // The shadow rows are added here but not named in ApplyValue, which hands edits to
    // PropertyApplyShadow at its end.
    ProperyInsertShadow(page);
    // Must follow the last row: the rules look rows up by name and skip those not yet added, which
    // would then stay visible and enabled whatever the form's settings.
    PropertyGridCleanup(page->GetGrid());
}

// Sets which rows are hidden or greyed, working from the form's members and not from the values in
// the grid. A caller must therefore store an edit before running it. Each rule sets its state both
// ways, so it can be run any number of times and also undoes what an earlier setting hid.
void CWebForm::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    using namespace FormRows;
    const int fill = m_nFillType;
    const bool processor = m_bFormProcessor;

    // The fill type decides which background rows matter. With FillGradient, for example, the
    // background colour, gradient color and gradient style show, while the image rows and the
    // gradient name are hidden.
    SetHidden(grid, BackgroundColor, fill != FillSolid && fill != FillGradient);
    for (const char* name : {BackgroundImage, BackgroundSize, HorizontalAlignment, Repeat, VerticalAlignment})
        SetHidden(grid, name, fill != FillImage);
    SetHidden(grid, GradientColor, fill != FillGradient);
    SetHidden(grid, GradientStyle, fill != FillGradient && fill != FillMulticolorGradient);
    SetHidden(grid, GradientName, fill != FillMulticolorGradient);

    // Without the processor the basic mail rows disappear, while the switches of the advanced
    // category stay visible and are only greyed.
    for (const char* name : {EmailAddress, EmailCC, EmailBCC, Subject, Message, SuccessPage, ErrorPage})
        SetHidden(grid, name, !processor);
    for (const char* name : {AutoResponder, CSV, MailEngine, MySQL})
        SetDisabled(grid, name, !processor);
    // Detail rows follow two separate rules: their own switch hides them and the processor greys
    // them. With the auto responder on and the processor off they are visible but cannot be
    // edited. The CSV, SMTP and MySQL rows below work the same way.
    for (const char* name : {AutoResponderFrom, AutoResponderMessage, AutoResponderSubject})
    {
        SetHidden(grid, name, !m_bAutoResponder);
        SetDisabled(grid, name, !processor);
    }
    for (const char* name : {CSVFilename, CSVSeparator})
    {
        SetHidden(grid, name, !m_bCSV);
        SetDisabled(grid, name, !processor);
    }
    for (const char* name : {SMTPHost, SMTPPort, SMTPUsername, SMTPPassword, SMTPSecure, SMTPAuthentication})
    {
        // 4 is the position of "SMTP" in MailEngines, counted from 0. If that list is reordered,
        // this number has to change with it.
        SetHidden(grid, name, m_nMailEngine != 4);
        SetDisabled(grid, name, !processor);
    }
    for (const char* name : {MySQLDatabase, MySQLPassword, MySQLServer, MySQLTable, MySQLUsername})
    {
        SetHidden(grid, name, !m_bMySQL);
        SetDisabled(grid, name, !processor);
    }
    SetHidden(grid, IncludeIPAddress, !processor);
    SetHidden(grid, PostsPerHour, !processor);
    SetHidden(grid, UploadFilesToFolder, !processor);
    // These two need both switches, the processor and the upload to a folder; either one being off
    // hides them.
    for (const char* name : {UploadFolder, UploadMaxFileSize})
        SetHidden(grid, name, !processor || !m_bUploadToFolder);
    // Here the rule runs the other way: the rows are locked while the processor is on, because
    // switching it on fills in these three values itself and a manual change would break the
    // match.
    for (const char* name : {Method, EncodingType, Action})
        SetDisabled(grid, name, processor);
}

// Stores one edited row in its member. The row is found by its internal name, so the shown
// language plays no part. Edits that other rows depend on also run the visibility rules, after the
// member has been set.
bool CWebForm::ApplyValue(wxPGProperty* property)
{
    if (!IsPlainForm())
        return CBriselObject::ApplyValue(property);
    if (!property)
        return false;
    // The base class has first call on every row; one it reports as handled never reaches the
    // names below.
    if (CBriselObject::ApplyValue(property))
        return true;

    using namespace FormRows;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // This is the text as displayed. It suits plain text rows, but masked rows give asterisks
    // here, and choice, number, colour and switch rows are read from the variant instead.
    const wxString text = property->GetValueAsString();
    wxPropertyGrid* grid = GridOf(property);
    // Rows that govern other rows run the visibility rules again.
    auto pass = [&]() {
        // The rules return at once for a null grid, so this needs no check of its own.
        PropertyGridCleanup(grid);
        wxPGPropertyFixFocus(property);
    };

    if (name == BackgroundMode)
    {
        m_nFillType = ChoiceValue(value);
        if (m_nFillType != FillImage)
            m_strBackgroundImage.clear();
        pass();
    }
    else if (name == BackgroundColor)
        m_colFill = ColourValue(value, m_colFill);
    else if (name == BackgroundImage)
    {
        // The loaded image belongs to the previous path, so it is destroyed along with the change
        // of path, and the assets are marked as modified.
        m_strBackgroundImage = text;
        m_BackgroundImage.Destroy();
        FreeMemory();
        SetModifiedAssets(true);
    }
    else if (name == BackgroundSize)
        m_strBackgroundSize = text;
    else if (name == GradientColor)
        m_colFill2 = ColourValue(value, m_colFill2);
    else if (name == GradientName)
        m_strGradientName = text;
    else if (name == GradientStyle)
        m_nGradientStyle = ChoiceValue(value);
    else if (name == HorizontalAlignment)
        m_nImageHorizontalPos = ChoiceValue(value);
    else if (name == Repeat)
        m_nImageRepeat = ChoiceValue(value);
    else if (name == VerticalAlignment)
        m_nImageVerticalPos = ChoiceValue(value);
    else if (name == BorderColor)
        m_colBorder = ColourValue(value, m_colBorder);
    else if (name == BorderRadius)
    {
        // The clamp repeats the spin control's limits, so the member stays in range whatever way
        // the value reached the row. A value below the range becomes its low end and one above it
        // the high end.
        m_nBorderRadius = std::clamp(ChoiceValue(value), BoxRows::BorderRange.low, BoxRows::BorderRange.high);
        DestroyBoxShadow();
    }
    else if (name == BorderStyle)
        m_nBorderStyle = ChoiceValue(value);
    else if (name == BorderWidth)
        m_nBorderWidth = std::clamp(ChoiceValue(value), BoxRows::BorderRange.low, BoxRows::BorderRange.high);
    else if (name == AcceptCharset)
        m_strAcceptCharset = text;
    else if (name == Action)
        m_strAction = text;
    else if (name == EncodingType)
        m_strEncodingType = text;
    else if (name == HiddenFields)
        m_arrHiddenFields = value.GetType() == wxPG_VARIANT_TYPE_ARRSTRING ? value.GetArrayString() : wxArrayString();
    else if (name == Method)
        m_nMethod = ChoiceValue(value);
    else if (name == Name)
    {
        // The name is stored in the form MakeSafeFormName returns. If that differs from what was
        // typed, it is written back to the row, so the grid shows the name the form really has.
        m_strFormName = MakeSafeFormName(text);
        if (m_strFormName != text)
            property->SetValueFromString(m_strFormName);
    }
    else if (name == Target)
        m_strTarget = text;
    else if (name == EnableFormProcessor)
    {
        // The switch also takes over the way the form is sent, so one edit here changes up to four
        // members.
        m_bFormProcessor = value.GetBool();
        if (m_bFormProcessor)
        {
            // Turning the processor on overwrites the action, encoding and method the user had.
            // multipart/form-data is the encoding HTML needs to send file contents, and 0 is POST.
            m_strAction = ProcessorAction;
            m_strEncodingType = wxS("multipart/form-data");
            m_nMethod = 0;
            OfferPhpPage(grid, *this);
        }
        else
        {
            // Turning it off does not bring back the earlier values: the action is emptied, the
            // encoding becomes text/plain and the method keeps its number.
            m_strAction.clear();
            m_strEncodingType = wxS("text/plain");
        }
        // The published mailer and processor follow the switch at the next
        // publish of changed objects.
        SetModifiedAssets(true);
        // The three members were changed in code, so their rows still hold the old values and are
        // set by hand. SetValue sends no change event, so this does not lead back into ApplyValue.
        if (grid)
        {
            if (wxPGProperty* row = grid->GetPropertyByName(Method))
                row->SetValue(wxVariant(static_cast<long>(m_nMethod == 0 ? 0 : 1)));
            if (wxPGProperty* row = grid->GetPropertyByName(EncodingType))
                row->SetValue(wxVariant(m_strEncodingType));
            if (wxPGProperty* row = grid->GetPropertyByName(Action))
                row->SetValue(wxVariant(m_strAction));
            // If one of these rows is open for editing, its control would go on showing the old
            // text without this.
            grid->RefreshEditor();
        }
        // Runs after the new values are in place, so the three rows are locked or released showing
        // what the form now holds.
        pass();
    }
    else if (name == EmailAddress)
        m_strMailTo = text;
    else if (name == EmailCC)
        m_strCC = text;
    else if (name == EmailBCC)
        m_strBCC = text;
    else if (name == Subject)
        m_strSubject = text;
    else if (name == Message)
    {
        wxString message;
        // Reverses the escaping done when the row was filled: a typed \n becomes a real line
        // break, so the member holds the plain message.
        wxPropertyGrid::ExpandEscapeSequences(message, text);
        m_strMessage = message;
    }
    else if (name == SuccessPage)
        m_strSuccessPage = text;
    else if (name == ErrorPage)
        m_strErrorPage = text;
    else if (name == UploadFilesToFolder)
    {
        m_bUploadToFolder = value.GetBool();
        SetModifiedAssets(true);
        // Only two rows depend on this switch, so they are set directly without a full pass over
        // the rules.
        if (grid)
        {
            SetHidden(grid, UploadFolder, !m_bUploadToFolder);
            SetHidden(grid, UploadMaxFileSize, !m_bFormProcessor || !m_bUploadToFolder);
        }
    }
    else if (name == UploadFolder)
        m_strUploadFolder = text;
    else if (name == UploadMaxFileSize)
        m_strUploadMaxSize = text;
    else if (name == AutoResponder)
    {
        // The three auto responder rows follow this switch, so the member is set before the pass
        // reads it.
        m_bAutoResponder = value.GetBool();
        pass();
    }
    else if (name == AutoResponderFrom)
        m_strAutoResponderFrom = text;
    else if (name == AutoResponderMessage)
        m_strAutoResponderMessage = text;
    else if (name == AutoResponderSubject)
        m_strAutoResponderSubject = text;
    else if (name == CSV)
    {
        m_bCSV = value.GetBool();
        pass();
    }
    else if (name == CSVFilename)
        m_strCSVFileName = text;
    else if (name == CSVSeparator)
        m_nCSVSeparator = ChoiceValue(value);
    else if (name == MySQL)
    {
        m_bMySQL = value.GetBool();
        pass();
    }
    else if (name == MySQLDatabase)
        m_strDatabaseName = text;
    else if (name == MySQLPassword)
        m_strDatabasePassword = value.GetString();
    else if (name == MySQLServer)
        m_strDatabaseServer = text;
    else if (name == MySQLTable)
        m_strDatabaseTable = text;
    else if (name == MySQLUsername)
        m_strDatabaseUserName = text;
    else if (name == IncludeIPAddress)
        m_bIncludeIPAddress = value.GetBool();
    else if (name == PostsPerHour)
        m_nRateLimit = value.GetType() == wxPG_VARIANT_TYPE_LONG
                           ? static_cast<int>(std::clamp<long>(value.GetLong(), 0, MaxRateLimit))
                           : m_nRateLimit;
    else if (name == MailEngine)
    {
        // Must be stored before the pass, which compares it with 4 to show or hide the SMTP rows.
        // Changing from "SMTP" to "mail", that is from 4 to 1, hides all six.
        m_nMailEngine = ChoiceValue(value);
        SetModifiedAssets(true);
        pass();
    }
    else if (name == SMTPHost)
        m_strSMTPHost = text;
    else if (name == SMTPPort)
        m_strSMTPPort = text;
    else if (name == SMTPUsername)
        m_strSMTPUserName = text;
    else if (name == SMTPPassword)
        m_strSMTPPassword = value.GetString();
    else if (name == SMTPSecure)
        m_nSMTPSecure = ChoiceValue(value);
    else if (name == SMTPAuthentication)
        m_bSMTPAuthentication = value.GetBool();
    else if (name == WebStorage)
    {
        m_bWebStorage = value.GetBool();
        pass();
    }
    else if (name == WebStorageType)
        m_nWebStorageType = ChoiceValue(value);

    // Reached by the form's own rows as well as by names not matched above, so for both the result
    // is the answer of the shadow code and not a sign that a member was set.
    return PropertyApplyShadow(property);
}

// Completes the placing of a new form. False tells the caller to give up the insertion; true keeps
// the form. Every tool but the wizard's has nothing more to do and gets true at once.
bool CWebForm::FinishInsertion(CKindInsertion& insertion)
{
    if (insertion.toolId != WizardToolId)
        return true;
    // The form wizard's tool fills the form once the drag has ended;
    // cancelling it inserts nothing.
    if (insertion.endDrag)
        insertion.endDrag();
    // With no user interface object the result counts as 0, so the form is inserted without being
    // filled.
    CBriselUi* ui = CBriselUi::Get();
    const int filled = ui ? ui->RunFormWizard(insertion.canvas, this) : 0;
    // The wizard's result has three cases: negative is a cancel and refuses the insertion, 0 keeps
    // the form as it is, and a positive number goes on to the page offer and marks the document.
    if (filled < 0)
        return false;
    if (filled == 0)
        return true;
    // The processor chosen for a page that is not a PHP page: the wizard
    // offers to make it one.
    OfferPhpPage(insertion.canvas, *this);
    // The form, its fields and the processing code are one change.
    if (m_pDoc)
        m_pDoc->m_bGeometryChanged = true;
    // Comes after the wizard and the page offer, so the redraw shows the finished form.
    Invalidate();
    return true;
}
