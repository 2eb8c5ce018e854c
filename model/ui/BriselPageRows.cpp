// The page's own rows in the property inspector, shown while nothing on the
// canvas is selected: filling them from the page's settings, writing an
// edited row back into its setting, and showing only the rows that apply
// to the chosen background, redirect and master-frame settings.
#include "model/BriselPage.h"
#include "model/ui/BriselPageRows.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "controls/LinkProperty.h"
#include "controls/MasterFrameProperty.h"
#include "core/CharsetTables.h"
#include "core/DialogHelpers.h"
#include "core/NameHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"

#include <wx/filename.h>
#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

namespace
{
const int kMaxDelay = 9999;
const int kMaxLength = 10; // of a file extension

// The file filters of the two file rows.
wxString FavIconWildcard()
{
    // Pairs of description and pattern, parted by bars. The whole string goes through translation,
    // so a translated text has to keep the bars and the patterns as they are.
    return _("Icon Files (*.ico)|*.ico|All Files (*.*)|*.*");
}

wxString BackgroundImageWildcard()
{
    return _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
             "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*");
}

// The toolkit's open-file style with a preview.
const long kImageDialogStyle = 257;

// Page font sizes offered for new objects.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Choices whose labels are translated; the setting stores the position.
wxPGChoices Translated(std::initializer_list<const char*> labels)
{
    wxPGChoices choices;
    // A label added without a value gets its position as the value, counted from 0. The page's
    // setting holds that number, so moving a label or putting one in between changes what settings
    // already stored mean; a new one belongs at the end.
    for (const char* label : labels)
        choices.Add(wxGetTranslation(label));
    return choices;
}

// Choices that are names in the published page and stand as they are.
wxPGChoices Fixed(std::initializer_list<const char*> labels)
{
    wxPGChoices choices;
    for (const char* label : labels)
        choices.Add(label);
    return choices;
}

// The value of the leading digits of text; 0 without any.
int LeadingNumber(const wxString& text)
{
    // Counts in 64 bits: number is at most INT_MAX before each step, so ten times that plus a
    // digit still fits and can be compared below. "12pt" gives 12, "pt12" and "-5" give 0, and
    // "99999999999" gives INT_MAX.
    long long number = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        number = number * 10 + (c.GetValue() - '0');
        if (number > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(number);
}

// The installed font families, when a test names them.
FontFamilySource& FontFamilySourceSlot()
{
    // One slot for the whole program, made at the first call and empty until SetFontFamilySource
    // fills it. FontFamilies takes the empty slot as the sign to ask the application.
    static FontFamilySource source;
    return source;
}

wxArrayString FontFamilies(const wxString& inUse)
{
    // A source that is set replaces just the list of installed families; the web-safe setting and
    // the font in use still go through OfferedFontFamilies. The application's own list is asked
    // for with the font in use as well.
    const FontFamilySource& source = FontFamilySourceSlot();
    if (!source)
        return CBriselApp::GetFontFamilies(inUse);
    return OfferedFontFamilies(source(), GetAppSettings().m_bWebSafeFonts, inUse);
}

// Appends the rows of the page, each named by its English label and shown
// with the translation.
class CRowWriter
{
public:
    explicit CRowWriter(wxPropertyGridPage* page) : m_pPage(page) {}

    // Takes the name apart from the label, unlike the rows below, whose English label is both. The
    // label "Master Frame " with its blank is one that differs from the name of a row.
    void Category(const char* label, const char* name, const char* help = nullptr)
    {
        Help(m_pPage->Append(new wxPropertyCategory(wxGetTranslation(label), name)), help);
    }

    // The page owns the row from here on, and the row falls under the category appended last. That
    // is why PopulatePropertyGrid writes a category before its rows, and why no row is deleted
    // here.
    wxPGProperty* Add(wxPGProperty* row, const char* help)
    {
        return Help(m_pPage->Append(row), help);
    }

    // The label goes in twice: translated as the text shown, and in English as the row's name.
    // ApplyValue and ApplyRowVisibility find rows by that name, so they work in any interface
    // language.
    wxPGProperty* Bool(const char* label, bool value, const char* help)
    {
        return Add(new wxBoolProperty(wxGetTranslation(label), label, value), help);
    }

    wxPGProperty* Text(const char* label, const wxString& value, const char* help)
    {
        return Add(new wxStringProperty(wxGetTranslation(label), label, value), help);
    }

    wxPGProperty* LongText(const char* label, const wxString& value, const char* help)
    {
        return Add(new wxLongStringProperty(wxGetTranslation(label), label, value), help);
    }

    wxPGProperty* Colour(const char* label, const wxColour& value, const char* help)
    {
        return Add(new wxColourPropertyVrn(wxGetTranslation(label), label, value), help);
    }

    // A page value that names no choice shows the first one; a list
    // without choices shows none.
    wxPGProperty* Enum(const char* label, wxPGChoices choices, int value, const char* help)
    {
        if (choices.GetCount() == 0)
            return Add(new wxEnumProperty(wxGetTranslation(label), label), help);
        // Corrects the shown value alone, not the page's setting: with three choices a setting of
        // 5 shows as the first choice, and the page keeps its 5 until the row is edited.
        if (value < 0 || value >= static_cast<int>(choices.GetCount()))
            value = 0;
        return Add(new wxEnumProperty(wxGetTranslation(label), label, choices, value), help);
    }

    // The value is the text itself and need not be among the choices, which are suggestions. Such
    // rows are read back as text, not as a position.
    wxPGProperty* EditEnum(const char* label, wxPGChoices choices, const wxString& value, const char* help)
    {
        return Add(new wxEditEnumProperty(wxGetTranslation(label), label, choices, value), help);
    }

    // For whole numbers from 0 to maximum. The editor and its limits are set through the page, so
    // the row has to be appended first.
    wxPGProperty* Spin(const char* label, int value, int maximum, const char* help)
    {
        wxPGProperty* row = Add(new wxIntProperty(wxGetTranslation(label), label, value), help);
        m_pPage->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        m_pPage->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0);
        m_pPage->SetPropertyAttribute(row, wxPG_ATTR_MAX, maximum);
        return row;
    }

private:
    wxPGProperty* Help(wxPGProperty* row, const char* help)
    {
        // A null help text leaves the row without a description; several of the background and
        // font rows are written that way.
        if (help)
            m_pPage->SetPropertyHelpString(row, wxGetTranslation(help));
        return row;
    }

    wxPropertyGridPage* m_pPage;
};

// The rows whose visibility follows other rows, shown or hidden in grid.
void ApplyRowVisibility(const CBriselPage& page, wxPropertyGridInterface* grid)
{
    // Each row is listed with whether it is hidden now, not with a change to make, so the same
    // pass hides and shows and can be repeated at any time. In mode 2 the two gradient rows and
    // the background colour show and the five image rows are hidden; in mode 3 all eight are
    // hidden.
    struct SRule
    {
        const char* name;
        bool hidden;
    };
    const int mode = page.m_nBackgroundMode; // 0 solid, 1 image, 2 gradient, 3 transparent
    // Tested against the page's settings and not against the rows' values, so a caller has to
    // store an edited value in the page before it calls this.
    const SRule rules[] = {
        {PageRows::GradientColor, mode != 2},
        {PageRows::GradientStyle, mode != 2},
        {PageRows::BackgroundColor, mode != 0 && mode != 2},
        {PageRows::BackgroundImage, mode != 1},
        {PageRows::BackgroundSize, mode != 1},
        {PageRows::HorizontalAlignment, mode != 1},
        {PageRows::Repeat, mode != 1},
        {PageRows::VerticalAlignment, mode != 1},
        {PageRows::Delay, !page.m_bRedirect},
        {PageRows::URL, !page.m_bRedirect},
        {PageRows::MasterFrame, !page.m_bMasterPage},
    };
    for (const SRule& rule : rules)
    {
        // A name without a row in this grid is passed over.
        if (wxPGProperty* row = grid->GetPropertyByName(rule.name))
            grid->HideProperty(row, rule.hidden);
    }
}

// Height and Width cannot be edited while the page sizes itself.
void EnablePageSizeRows(const CBriselPage& page, wxPropertyGridInterface* grid)
{
    // Works both ways: switching the automatic size off makes the two rows editable again.
    for (const char* name : {PageRows::Height, PageRows::Width})
    {
        if (wxPGProperty* row = grid->GetPropertyByName(name))
            grid->EnableProperty(row, !page.m_bAutoPageSize);
    }
}

// The forms in which a row's value is read.
bool ReadInteger(const wxVariant& value, int& number)
{
    // On false, number keeps what the caller had in it. ApplyValue builds on this: a setting
    // passed in directly stays as it was, and a local starting at 0 stays 0.
    if (value.IsNull())
        return false;
    // The grid may hand over a whole number as long or as long long. Both are brought into the
    // range of int before the cast, so 3000000000 becomes 2147483647 and does not wrap to a
    // negative number.
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        number = static_cast<int>(std::clamp<long>(value.GetLong(), INT_MIN, INT_MAX));
    else if (value.GetType() == wxPG_VARIANT_TYPE_LONGLONG)
        number = static_cast<int>(std::clamp<wxLongLong_t>(value.GetLongLong().GetValue(), INT_MIN, INT_MAX));
    else
        return false;
    return true;
}

// As with ReadInteger, a null value or one of another type leaves flag unchanged and gives false.
bool ReadBool(const wxVariant& value, bool& flag)
{
    if (value.IsNull() || value.GetType() != wxPG_VARIANT_TYPE_BOOL)
        return false;
    flag = value.GetBool();
    return true;
}

// Gives a text in every case: empty for a null value, the string itself for a string, and the
// printed form for other types, so a long of 12 gives "12".
wxString ReadText(const wxVariant& value)
{
    if (value.IsNull())
        return wxString();
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING)
        return value.GetString();
    return value.MakeString();
}

// Accepts 1 to kMaxLength ASCII letters and digits. "html" and "php5" pass; an empty text, ".php"
// with its dot and a name with a blank do not.
bool IsValidExtension(const wxString& extension)
{
    if (extension.empty() || extension.length() > static_cast<size_t>(kMaxLength))
        return false;
    for (wxUniChar c : extension)
    {
        const wxUniChar::value_type code = c.GetValue();
        // Compares character codes and asks no locale, so an accented letter is refused on every
        // system.
        const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
        if (!letter && !(code >= '0' && code <= '9'))
            return false;
    }
    return true;
}
} // namespace

// Hands back the source that was set before, so that a test can restore it afterwards. An empty
// source returns FontFamilies to the application's list.
FontFamilySource SetFontFamilySource(FontFamilySource source)
{
    // Moved out before the new source goes in; the other way round the former one would be lost.
    FontFamilySource previous = std::move(FontFamilySourceSlot());
    FontFamilySourceSlot() = std::move(source);
    return previous;
}

// Judges a row's value before it is stored. The file extension is the one row with a rule; a value
// of any other row passes. The error text is written just when the answer is false.
bool CheckPageRowValue(const wxString& rowName, const wxVariant& value, wxString& error)
{
    if (rowName != PageRows::FileExtension)
        return true;
    const wxString extension = ReadText(value);
    if (IsValidExtension(extension))
        return true;
    // The message spells out the limit of 10 characters, which the test takes from kMaxLength; a
    // change of that constant has to be made in this text and its translations too.
    error = wxString::Format(_("\"%s\" cannot be the extension of the page's file. "
                               "Type 1 to 10 letters or digits, such as html or php."),
                             extension);
    return false;
}

// Appends the rows of every category with the page's current settings. ApplyValue is the way back
// and finds the setting by the row's name, so a new row needs a line here and a place there.
// Nothing is cleared first: the rows are added to whatever the grid page already holds.
void CBriselPage::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    // Has to come before the first Spin row: the toolkit's spin editor does not exist until the
    // additional editors are registered.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    CRowWriter rows(page);

    // ---- General
    rows.Category("General", PageRows::GeneralCategory, "General Properties.");
    rows.Bool(PageRows::CenterInBrowser, m_bCenterInBrowser,
              "Specifies whether to center the content of the page in the browser window.");
    {
        wxPGChoices choices;
        choices.Add(_("None"));
        int value = 0;
        CCharacterSet charsets;
        // "None" takes position 0, so entry i of the table stands at i + 1: a match at i = 4 shows
        // position 5, and ApplyValue turns 5 back into entry 4. Case is ignored, and a character
        // set the table does not have shows as "None".
        for (int i = 0; i < charsets.GetItemCount(); ++i)
        {
            choices.Add(charsets.GetDescription(i));
            if (charsets.GetValue(i).IsSameAs(m_strCharset, false))
                value = i + 1;
        }
        rows.Enum(PageRows::CharacterSet, choices, value, "Specifies the character set of the page.");
    }
    rows.Enum(PageRows::Direction, Translated({"Left-to-Right", "Right-to-Left"}), m_nTextDirection,
              "Specifies the default text direction for the content in the page.");
    {
        wxPGChoices choices;
        choices.Add(_("None"));
        // Names of standards stay untranslated; "None" before them is position 0, which makes
        // "HTML 5" position 3 in m_nDocType.
        for (const char* type : {"HTML 4.01 Transitional", "XHTML 1.0 Transitional", "HTML 5"})
            choices.Add(type);
        rows.Enum(PageRows::DocumentType, choices, m_nDocType, "Specifies the document type of the page.");
    }
    {
        auto* icon = new wxFileProperty(wxGetTranslation(PageRows::FavoritesIcon), PageRows::FavoritesIcon, m_strFavIcon);
        icon->SetAttribute(wxPG_FILE_WILDCARD, FavIconWildcard());
        rows.Add(icon, "Specifies the icon that will appear in the favorites menu of the browser.");
    }
    // The three extensions are suggestions. Another one can be typed, and ApplyValue checks it
    // before the page takes it.
    rows.EditEnum(PageRows::FileExtension, Fixed({"htm", "html", "php"}), m_strExtension,
                  "Specifies the extension of the output html page.");
    {
        wxPGChoices choices;
        choices.Add(_("(None)"));
        // The setting is the position with "(None)" as 0, not a browser version: "IE7" is 2 and
        // "Edge" is 8.
        for (const char* mode :
             {"IE5", "IE7", "Emulate IE7", "IE8", "Emulate IE8", "IE9", "Emulate IE9", "Edge", "Chrome Frame"})
            choices.Add(mode);
        rows.Enum(PageRows::IECompatibility, choices, m_nIECompatibility,
                  "This option enables Internet Explorer to emulate previously versions of this browser.");
    }
    {
        wxPGChoices choices;
        int value = 0;
        // Sorted, so that the list keeps its order between fills.
        const wxArrayString themes = CBriselApp::GetThemeNames();
        // This list has no "None" in front, so the position is the index of the theme itself. The
        // name has to match in case; a theme that is not in the list shows as the first one.
        for (size_t i = 0; i < themes.size(); ++i)
        {
            choices.Add(themes[i]);
            if (themes[i] == m_strTheme)
                value = static_cast<int>(i);
        }
        rows.Enum(PageRows::JQueryUITheme, choices, value, "Specifies the theme for all jQuery UI widgets on the page.");
    }
    {
        wxPGChoices choices;
        choices.Add(_("None"));
        int value = 0;
        CLanguageID languages;
        // The same shift by one as for the character set: language i stands at position i + 1, and
        // a code without a match shows "None".
        for (int i = 0; i < languages.GetItemCount(); ++i)
        {
            choices.Add(languages.GetLanguageName(i));
            if (languages.GetLanguageCode(i).IsSameAs(m_strLanguage, false))
                value = i + 1;
        }
        rows.Enum(PageRows::PageLanguage, choices, value, "Specifies the language of the page.");
    }
    rows.Text(PageRows::Title, m_strTitle, "This title will be displayed in the title bar of the browser's window.");

    // ---- Background
    rows.Category("Background", PageRows::BackgroundCategory);
    // The order is fixed by the numbers ApplyRowVisibility and ApplyValue test: 0 solid, 1 image,
    // 2 gradient, 3 transparent.
    rows.Enum(PageRows::BackgroundMode, Translated({"Solid", "Image", "Gradient", "Transparent"}), m_nBackgroundMode,
              "Specifies the background mode.");
    rows.Colour(PageRows::BackgroundColor, m_colBackground, "Specifies the background color.");
    {
        auto* image =
            new wxFilePropertyEx(wxGetTranslation(PageRows::BackgroundImage), PageRows::BackgroundImage, m_strBackgroundImage);
        image->SetAttribute(wxPG_FILE_WILDCARD, BackgroundImageWildcard());
        wxPGProperty* row = rows.Add(image, "Specifies the background image.");
        page->SetPropertyAttribute(row, wxPG_FILE_DIALOG_STYLE, kImageDialogStyle);
    }
    // The chosen text is written into the page's CSS as it is: the choices
    // are CSS values, not words of the interface.
    rows.EditEnum(PageRows::BackgroundSize, Fixed({"", "fixed", "cover", "contain", "100% 100%", "50px 50px"}),
                  m_strBackgroundSize, "Specifies the size of the background image.");
    rows.Enum(PageRows::HorizontalAlignment, Translated({"Left", "Center", "Right"}), m_nBackgroundHorizontalAlign, nullptr);
    rows.Colour(PageRows::GradientColor, m_colGradient, "Specifies the gradient color.");
    rows.Enum(PageRows::GradientStyle, Translated({"Horizontal", "Vertical"}), m_nGradientStyle, nullptr);
    rows.Enum(PageRows::Repeat,
              Translated({"Repeat in both directions", "Repeat horizontally", "Repeat vertically", "No repeat"}),
              m_nBackgroundRepeat, nullptr);
    rows.Enum(PageRows::VerticalAlignment, Translated({"Top", "Middle", "Bottom"}), m_nBackgroundVerticalAlign, nullptr);

    // ---- Links
    rows.Category("Links", PageRows::LinksCategory);
    rows.Colour(PageRows::LinkColor, m_colLink, "Color of unvisited links within the page.");
    rows.Colour(PageRows::LinkColorActive, m_colActiveLink, "Color of all active active links in the page.");
    rows.Colour(PageRows::LinkColorHover, m_colHoverLink, "Color of all hover links in the page.");
    rows.Colour(PageRows::LinkColorVisited, m_colVisitedLink, "Color of links in the page that have already been visited.");
    rows.Enum(PageRows::UnderlineMode, Translated({"Never", "Always", "Hover Only"}), m_nUnderlineMode,
              "Specifies underline behavior of links.");

    // ---- Meta tags
    rows.Category("Meta Tags", PageRows::MetaTagsCategory);
    rows.Text(PageRows::Author, m_strAuthor, "Author Information.");
    rows.LongText(PageRows::Description, m_strDescription, "A short, plain language description of the web page.");
    rows.Text(PageRows::Generator, m_strGenerator, "The name of the application used to create the page.");
    rows.LongText(PageRows::Keywords, m_strKeywords, "Keywords used by search engines to index your web page.");
    rows.LongText(PageRows::UserDefined, m_strMetaTags, "Here you can insert your own custom meta tags.");

    // ---- Redirect
    rows.Category("Redirect", PageRows::RedirectCategory);
    rows.Bool(PageRows::EnableRedirect, m_bRedirect, "Redirects the visitor to another page");
    rows.Spin(PageRows::Delay, m_nRedirectDelay, kMaxDelay, "Specifies the redirect delay. '0' means no delay.");
    {
        // Built here and not by a helper of CRowWriter, because members of the property itself
        // have to be set besides its label, name and value.
        auto* url = new wxLinkProperty(wxGetTranslation(PageRows::URL), PageRows::URL, m_strRedirectURL);
        url->m_pDoc = m_pDoc;
        url->m_pPageItem = m_pPageItem;
        url->m_bReduced = false;
        rows.Add(url, "Specifies the URL where the user will be redirected to.");
    }

    // ---- Search engine optimization
    rows.Category("Search Engine Optimization", PageRows::SearchEngineCategory);
    // The blank first choice is position 0; the others are the words of the tag itself and so are
    // not translated.
    rows.Enum(PageRows::Robots,
              Fixed({"", "INDEX, FOLLOW", "INDEX, NOFOLLOW", "NOINDEX, FOLLOW", "NOINDEX, NOFOLLOW"}), m_nRobots,
              "The Robots Meta Tag is used to tell search engines whether to index and/or crawl a page or not.");
    {
        wxPGChoices choices;
        choices.Add(wxEmptyString);
        // The setting is the position and not a number of days: "7 Days" is stored as 2, and 0 is
        // the blank choice.
        for (const char* period : {"1 Day", "7 Days", "31 Days", "180 Days", "365 Days"})
            choices.Add(wxGetTranslation(period));
        rows.Enum(PageRows::RevisitAfter, choices, m_nRevisitAfter,
                  "The Revisit Meta Tag is used to tell search engines when to come back next.");
    }
    rows.Text(PageRows::ExpiresAfter, m_strExpires, "The Expires Meta Tag.");

    // ---- Master frame (the category's label ends in a blank; the row's does not)
    rows.Category("Master Frame ", PageRows::MasterFrameCategory, "Master frame properties");
    rows.Bool(PageRows::EnableMasterFrame, m_bMasterPage, "Specifies whether to use a master frame for this page");
    {
        auto* master =
            new wxMasterFrameProperty(wxGetTranslation(PageRows::MasterFrame), PageRows::MasterFrame, m_strMasterPage);
        master->m_pDoc = m_pDoc;
        master->m_pPageItem = m_pPageItem;
        wxPGProperty* row = rows.Add(master, "Specifies the page to use as master frame.");
        // The hint stands in the cell while the row has no value, that is, while no master page is
        // named.
        page->SetPropertyAttribute(row, wxPG_ATTR_HINT, _("Click the button to select a page"));
    }

    // ---- Advanced
    rows.Category("Advanced", PageRows::AdvancedCategory, "Advanced properties");
    {
        // The one row filled without a setting of the page: it gets the page kind, no object, and
        // the document and page item to work with. ApplyValue has no branch for it.
        auto* events = new wxEventsProperty(wxGetTranslation(PageRows::Events), PageRows::Events);
        events->m_nObjectKind = wxEventsProperty::PageKind;
        events->SetObject(nullptr);
        events->m_pDoc = m_pDoc;
        events->m_pPageItem = m_pPageItem;
        wxPGProperty* row = rows.Add(events, "Trigger actions based on page events.");
        page->SetPropertyAttribute(row, wxPG_ATTR_HINT, _("(Collection)"));
    }
    // Stored by position, so the list can grow at its end without moving a page to another
    // version; 2 is "jquery-2.1.3.min.js".
    rows.Enum(PageRows::JQueryVersion, Fixed({"jquery-1.7.2.min.js", "jquery-1.11.2.min.js", "jquery-2.1.3.min.js"}),
              m_nJQueryVersion, "Specifies which version of jQuery will be used.");
    // One list serves both overflow rows. Its words can be translated because the settings keep
    // the position and not the label.
    const wxPGChoices overflow = Translated({"none", "visible", "hidden", "scroll", "auto"});
    rows.Enum(PageRows::OverflowX, overflow, m_nOverflowX,
              "Overflow-x determines clipping at the left and right edges of the page.");
    rows.Enum(PageRows::OverflowY, overflow, m_nOverflowY,
              "Overflow-y determines clipping at the top and bottom edges of the page.");
    // Positions again: "PHP4" is 0 and "PHP5" is 1.
    rows.Enum(PageRows::PHPVersion, Fixed({"PHP4", "PHP5"}), m_nPhpVersion,
              "Specifies the PHP version for built-in scripts.");
    rows.Bool(PageRows::ByteOrderMark, m_bByteOrderMark,
              "Specifies whether to save the HTML with a byte order mark (BOM).");

    // ---- Size
    rows.Category("Size", PageRows::SizeCategory);
    rows.Bool(PageRows::AutomaticPageSize, m_bAutoPageSize,
              "Specifies whether the page size should be automatically managed based on the page content.");
    // The spin editor's range from 0 to MaxPageSize is the range ApplyValue clamps to; the two
    // belong together.
    rows.Spin(PageRows::Height, m_sizePage.y, MaxPageSize, "Specifies the height of the workspace.");
    rows.Spin(PageRows::Width, m_sizePage.x, MaxPageSize, "Specifies the width of the workspace.");
    // Looks the two rows up by name, so it has to follow their appending; called earlier it would
    // find neither and leave both editable.
    EnablePageSizeRows(*this, page);

    // ---- Defaults for new objects
    rows.Category("Defaults", PageRows::DefaultsCategory, "Defaults for new objects.");
    {
        wxPGChoices choices;
        int value = 0;
        // The page's own font is passed along with the request. If the list still comes without
        // it, the row shows the first family, while the page keeps its font until the row is
        // edited.
        const wxArrayString families = FontFamilies(m_strFontFamily);
        for (size_t i = 0; i < families.size(); ++i)
        {
            choices.Add(families[i]);
            if (families[i] == m_strFontFamily)
                value = static_cast<int>(i);
        }
        rows.Enum(PageRows::FontFamily, choices, value, nullptr);
    }
    {
        wxPGChoices choices;
        int value = 0;
        // Looks for the page's size among the offered ones: 24 shows position 14. A size between
        // them, such as 17, shows as the first entry, and the page keeps 17 until the row is
        // edited.
        for (size_t i = 0; i < WXSIZEOF(kFontSizes); ++i)
        {
            choices.Add(wxString::Format("%d", kFontSizes[i]));
            if (kFontSizes[i] == m_nFontSize)
                value = static_cast<int>(i);
        }
        rows.Enum(PageRows::FontSize, choices, value, nullptr);
    }
    rows.Text(PageRows::LineHeight, m_strLineHeight, "Specifies the default (CSS) line-height.");
    rows.Colour(PageRows::TextColor, m_colText, "Specifies the text color.");

    // Last, because a rule for a row that is not appended yet would have no effect.
    ApplyRowVisibility(*this, page);
}

// Removes nothing, whatever its name says: it brings the visible rows in line with the page's
// settings. ApplyValue calls it after a change of the background mode, the redirect or the master
// frame.
void CBriselPage::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (grid)
        ApplyRowVisibility(*this, grid);
}

// Writes one edited row into the page. Rows that are simply copied are handled by three tables,
// for whole numbers, texts and colours; the rest, which convert their value or affect something
// else, have a branch of their own. The answer is true on every path, also for a null property, an
// unreadable value or a refused extension, so it does not tell whether a setting changed.
bool CBriselPage::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    // Null for a row that is in no grid; the branches below then store the setting and leave out
    // the work on other rows.
    wxPropertyGrid* grid = property->GetGrid();

    // Rows whose value is a position in their list, stored as it is.
    struct SIndexRow
    {
        const char* name;
        int* setting;
    };
    // Each entry pairs a row's name with the address of its setting. The delay is among them
    // although it is a number from the spin editor and not a position, since it too is stored
    // unchanged.
    const SIndexRow indexRows[] = {
        {PageRows::Direction, &m_nTextDirection},
        {PageRows::HorizontalAlignment, &m_nBackgroundHorizontalAlign},
        {PageRows::Repeat, &m_nBackgroundRepeat},
        {PageRows::VerticalAlignment, &m_nBackgroundVerticalAlign},
        {PageRows::GradientStyle, &m_nGradientStyle},
        {PageRows::DocumentType, &m_nDocType},
        {PageRows::IECompatibility, &m_nIECompatibility},
        {PageRows::UnderlineMode, &m_nUnderlineMode},
        {PageRows::Delay, &m_nRedirectDelay},
        {PageRows::Robots, &m_nRobots},
        {PageRows::RevisitAfter, &m_nRevisitAfter},
        {PageRows::JQueryVersion, &m_nJQueryVersion},
        {PageRows::PHPVersion, &m_nPhpVersion},
        {PageRows::OverflowX, &m_nOverflowX},
        {PageRows::OverflowY, &m_nOverflowY},
    };
    for (const SIndexRow& row : indexRows)
    {
        if (name == row.name)
        {
            // A value that cannot be read leaves the setting as it was; the row still counts as
            // handled.
            ReadInteger(value, *row.setting);
            return true;
        }
    }

    struct STextRow
    {
        const char* name;
        wxString* setting;
    };
    // Unlike the whole numbers above, a null value here does change the setting: ReadText turns it
    // into an empty text, which is how a cleared row empties its setting.
    const STextRow textRows[] = {
        {PageRows::Title, &m_strTitle},           {PageRows::FavoritesIcon, &m_strFavIcon},
        {PageRows::Author, &m_strAuthor},         {PageRows::Description, &m_strDescription},
        {PageRows::Generator, &m_strGenerator},   {PageRows::Keywords, &m_strKeywords},
        {PageRows::UserDefined, &m_strMetaTags},  {PageRows::URL, &m_strRedirectURL},
        {PageRows::ExpiresAfter, &m_strExpires},  {PageRows::LineHeight, &m_strLineHeight},
    };
    for (const STextRow& row : textRows)
    {
        if (name == row.name)
        {
            *row.setting = ReadText(value);
            return true;
        }
    }

    struct SColourRow
    {
        const char* name;
        wxColour* setting;
    };
    const SColourRow colourRows[] = {
        {PageRows::BackgroundColor, &m_colBackground}, {PageRows::GradientColor, &m_colGradient},
        {PageRows::LinkColor, &m_colLink},             {PageRows::LinkColorActive, &m_colActiveLink},
        {PageRows::LinkColorHover, &m_colHoverLink},   {PageRows::LinkColorVisited, &m_colVisitedLink},
        {PageRows::TextColor, &m_colText},
    };
    for (const SColourRow& row : colourRows)
    {
        if (name == row.name)
        {
            // A cleared row clears the colour.
            *row.setting = wxColourPropertyEx::GetColourValue(value);
            return true;
        }
    }

    if (name == PageRows::CharacterSet)
    {
        int position = 0;
        ReadInteger(value, position);
        CCharacterSet charsets;
        // Undoes the shift made when the row was filled: position 1 is entry 0 of the table.
        // Position 0 ("None"), a value that could not be read and a position past the table all
        // store an empty character set.
        m_strCharset = position <= 0 || position > charsets.GetItemCount() ? wxString() : charsets.GetValue(position - 1);
    }
    else if (name == PageRows::PageLanguage)
    {
        int position = 0;
        ReadInteger(value, position);
        CLanguageID languages;
        // The language code is stored, not its name or position, so it can go on being matched if
        // the table is reordered.
        m_strLanguage =
            position <= 0 || position > languages.GetItemCount() ? wxString() : languages.GetLanguageCode(position - 1);
    }
    else if (name == PageRows::BackgroundImage)
    {
        // Stored before the window is called, because the call hands over the document and not the
        // new file name.
        m_strBackgroundImage = ReadText(value);
        if (CBriselUi* ui = m_pDoc ? CBriselUi::Get() : nullptr)
            ui->LoadPageBackground(m_pDoc);
        // Set with or without a window, and also when the image was cleared.
        m_bAssetsModified2 = true;
    }
    else if (name == PageRows::BackgroundSize)
    {
        m_strBackgroundSize = property->GetValueAsString();
    }
    else if (name == PageRows::FileExtension)
    {
        // A refused extension keeps the page's; the row shows it again.
        const wxString extension = property->GetValueAsString();
        wxString error;
        // The same check as for a value that comes from outside, applied to the row's text: "php5"
        // is stored, while ".php" puts the former extension back into the row. The reason in error
        // is not used here.
        if (CheckPageRowValue(name, wxVariant(extension), error))
            m_strExtension = extension;
        else
            property->SetValue(wxVariant(m_strExtension));
    }
    else if (name == PageRows::CenterInBrowser)
    {
        ReadBool(value, m_bCenterInBrowser);
    }
    else if (name == PageRows::ByteOrderMark)
    {
        ReadBool(value, m_bByteOrderMark);
    }
    else if (name == PageRows::BackgroundMode)
    {
        ReadInteger(value, m_nBackgroundMode);
        // The image name lasts only as long as mode 1 (image). A change to 0 (solid) empties the
        // setting, and a change back to 1 does not bring the name back.
        if (m_nBackgroundMode != 1)
            m_strBackgroundImage.clear();
        if (grid)
        {
            // After the mode is stored, since the rules for showing rows read the page and not
            // this row.
            PropertyGridCleanup(grid);
            wxPGPropertyFixFocus(property);
        }
    }
    else if (name == PageRows::EnableRedirect || name == PageRows::EnableMasterFrame)
    {
        // The choice between the two members yields the member itself and no copy, so ReadBool
        // writes straight into the page. Both switches decide which rows apply, hence the shared
        // branch.
        ReadBool(value, name == PageRows::EnableRedirect ? m_bRedirect : m_bMasterPage);
        if (grid)
        {
            PropertyGridCleanup(grid);
            wxPGPropertyFixFocus(property);
        }
    }
    else if (name == PageRows::MasterFrame)
    {
        m_strMasterPage = ReadText(value);
        wxPGPropertyFixFocus(property);
    }
    else if (name == PageRows::Height || name == PageRows::Width)
    {
        int number = 0;
        if (ReadInteger(value, number))
        {
            // A typed number may lie outside the spin range: -5 becomes 0, and one above
            // MaxPageSize becomes MaxPageSize.
            number = std::clamp(number, 0, MaxPageSize);
            if (name == PageRows::Height)
                m_sizePage.y = number;
            else
                m_sizePage.x = number;
        }
        // Runs also when the value could not be read, and then passes the unchanged size. Both
        // dimensions go along, the one not edited with its old value.
        if (CBriselUi* ui = m_pDoc ? CBriselUi::Get() : nullptr)
            ui->SetPageSize(m_pDoc, m_sizePage);
    }
    else if (name == PageRows::AutomaticPageSize)
    {
        // Stored first, as EnablePageSizeRows decides by the page's setting.
        ReadBool(value, m_bAutoPageSize);
        if (grid)
            EnablePageSizeRows(*this, grid);
    }
    else if (name == PageRows::JQueryUITheme)
    {
        // The row's own value is a position; its text is the theme's name. The name is stored
        // because the position depends on which themes the list holds.
        m_strTheme = property->GetValueAsString();
        // After the new theme is stored, so that an object which asks the page for it gets the new
        // one. Empty places in the list are skipped.
        for (CBriselObject* object : m_arrObjects)
        {
            if (object)
                object->UpdateFromStyle();
        }
    }
    else if (name == PageRows::FontFamily)
    {
        // The family's name, taken from the row's text for the same reason as the theme: its
        // position changes with the fonts offered.
        m_strFontFamily = property->GetValueAsString();
    }
    else if (name == PageRows::FontSize)
    {
        // The size is read from the label and not from the position: the choice at position 14 has
        // the text "24" and stores 24.
        m_nFontSize = LeadingNumber(property->GetValueAsString());
    }
    // Any other row (the events row, whose dialog has already changed the
    // page's events) changes nothing here.
    return true;
}
