// The page's own rows in the property inspector, shown while nothing is
// selected: their order and values, each edit written into the page with
// one undo checkpoint, the rows that follow other rows, and the dialogs of
// the master-frame and events rows.
#include "InspectorTestSite.h"

#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/MasterFrameProperty.h"
#include "core/CharsetTables.h"
#include "dialogs/EventsDlg.h"
#include "dialogs/SelectPageDlg.h"
#include "model/ui/BriselPageRows.h"

#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/treectrl.h>

namespace
{
// An object that counts how often it re-reads its theme-dependent look.
class CThemedTestObject : public CBriselObject
{
public:
    // Only the pointer is stored, so the vector has to outlive any call to UpdateFromStyle.
    // Objects given the same vector write into one common sequence.
    explicit CThemedTestObject(std::vector<CThemedTestObject*>* order) : m_order(order) {}
    // Pushing the object itself, rather than raising a counter, records both how often and in
    // which order objects were updated: a second call on the same object would show up as an extra
    // entry.
    void UpdateFromStyle() override { m_order->push_back(this); }

    std::vector<CThemedTestObject*>* m_order;
};

// One expected row: the name is the key by which Row() finds it, the label is the text displayed.
// They are equal for ordinary rows and differ for headings, as with "MasterFrameCategory" and its
// label "Master Frame ", whose trailing space is part of the comparison.
struct SRowLabel
{
    const char* name;
    const char* label;
};

// Every row and category, in the order the inspector shows them.
const SRowLabel kPageRows[] = {
    {"GeneralCategory", "General"},
    {"Center in Browser", "Center in Browser"},
    {"Character Set", "Character Set"},
    {"Direction", "Direction"},
    {"Document Type", "Document Type"},
    {"Favorites Icon", "Favorites Icon"},
    {"File Extension", "File Extension"},
    {"IE Compatibility", "IE Compatibility"},
    {"jQuery UI Theme", "jQuery UI Theme"},
    {"Page Language", "Page Language"},
    {"Title", "Title"},
    {"BackgroundCategory", "Background"},
    {"Background Mode", "Background Mode"},
    {"Background Color", "Background Color"},
    {"Background Image", "Background Image"},
    {"Background Size", "Background Size"},
    {"Horizontal Alignment", "Horizontal Alignment"},
    {"Gradient Color", "Gradient Color"},
    {"Gradient Style", "Gradient Style"},
    {"Repeat", "Repeat"},
    {"Vertical Alignment", "Vertical Alignment"},
    {"LinksCategory", "Links"},
    {"Link Color", "Link Color"},
    {"Link Color Active", "Link Color Active"},
    {"Link Color Hover", "Link Color Hover"},
    {"Link Color Visited", "Link Color Visited"},
    {"Underline Mode", "Underline Mode"},
    {"MetaTagsCategory", "Meta Tags"},
    {"Author", "Author"},
    {"Description", "Description"},
    {"Generator", "Generator"},
    {"Keywords", "Keywords"},
    {"User Defined", "User Defined"},
    {"RedirectCategory", "Redirect"},
    {"Enable Redirect", "Enable Redirect"},
    {"Delay", "Delay"},
    {"URL", "URL"},
    {"SearchEngineCategory", "Search Engine Optimization"},
    {"Robots", "Robots"},
    {"Revisit After", "Revisit After"},
    {"Expires After", "Expires After"},
    {"MasterFrameCategory", "Master Frame "},
    {"Enable Master Frame", "Enable Master Frame"},
    {"Master Frame", "Master Frame"},
    {"AdvancedCategory", "Advanced"},
    {"Events", "Events"},
    {"jQuery Version", "jQuery Version"},
    {"Overflow-x", "Overflow-x"},
    {"Overflow-y", "Overflow-y"},
    {"PHP Version", "PHP Version"},
    {"Include a byte order mark (BOM)", "Include a byte order mark (BOM)"},
    {"SizeCategory", "Size"},
    {"Automatic Page Size", "Automatic Page Size"},
    {"Height", "Height"},
    {"Width", "Width"},
    {"DefaultsCategory", "Defaults"},
    {"Font Family", "Font Family"},
    {"Font Size", "Font Size"},
    {"Line Height", "Line Height"},
    {"Text Color", "Text Color"},
};

// Keeps the order of its arguments. SetUp passes the families unsorted, so a sorted choice list
// cannot be owed to the source.
wxArrayString Families(std::initializer_list<const char*> names)
{
    wxArrayString families;
    for (const char* name : names)
        families.Add(name);
    return families;
}
} // namespace

// Replaces two settings that live outside the fixture, the font source and the user data folder,
// so that the font and theme choices do not depend on the machine running the tests. Both are put
// back in TearDown.
class PageRowsTest : public InspectorSiteTest
{
protected:
    void SetUp() override
    {
        // Has to come first: m_index, from which m_page is taken at the end, belongs to the base
        // fixture.
        InspectorSiteTest::SetUp();
        // The call hands back the source it replaces, which TearDown needs. The faces include
        // "arial black" in lower case and "DejaVu Sans", which is not web-safe; the font checks
        // rely on both.
        m_previousFonts = SetFontFamilySource(
            [] { return Families({"Verdana", "DejaVu Sans", "Arial", "Times New Roman", "arial black", "Courier New"}); });
        // Must be read before the next line overwrites it.
        m_previousUserData = CBriselApp::GetUserDataFolder();
        CBriselApp::SetUserDataFolder(m_userData.Path());
        // The folders are made out of name order, while the theme row lists them sorted: choice 0
        // is cupertino, 1 smoothness, 2 ui-darkness. Tests that edit the theme by index depend on
        // this. wxPATH_MKDIR_FULL also creates the missing themeroller folder above them.
        for (const char* theme : {"smoothness", "cupertino", "ui-darkness"})
            ASSERT_TRUE(wxFileName::Mkdir(m_userData.Path() + "/themeroller/" + theme, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        // A hidden folder that the theme row has to skip. If it were listed, it would sort before
        // the others and shift each theme index by one.
        ASSERT_TRUE(wxFileName::Mkdir(m_userData.Path() + "/themeroller/.cache", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        // A shortcut to the page held inside m_index, so it must not be deleted here.
        m_page = &m_index->m_Page;
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when an ASSERT in SetUp has failed. Both previous values
        // are stored before the first ASSERT there, so they can be restored in that case too. The
        // base fixture goes last, mirroring SetUp.
        CBriselApp::SetUserDataFolder(m_previousUserData);
        SetFontFamilySource(m_previousFonts);
        InspectorSiteTest::TearDown();
    }

    // IsVisible also returns false for a row under a collapsed category, so a check that a row is
    // not hidden needs its category to be expanded. The name must belong to an existing row, since
    // the result of Row() is used without a test for null.
    bool Hidden(const char* name) { return !Row(name)->IsVisible(); }

    // GoogleTest builds a new fixture for each test, so each gets its own folder. As a member it
    // still exists while TearDown points the application back at the previous one.
    testutil::CTempDir m_userData;
    wxString m_previousUserData;
    FontFamilySource m_previousFonts;
    CBriselPage* m_page = nullptr;
};

// The counts in the name follow from the table: 10+9+5+5+3+3+2+6+3+4 = 50 rows below 10 headings,
// 60 entries in all. A new row has to be added to kPageRows at its exact place.
TEST_F(PageRowsTest, FiftyRowsInTenCategoriesInTheirOrder)
{
    Show(nullptr);
    std::vector<std::pair<wxString, wxString>> shown;
    // wxPG_ITERATE_ALL visits headings and hidden rows as well. Rows such as "Delay", hidden while
    // the redirect is off, belong to the expected list too.
    for (wxPropertyGridIterator it = m_inspector->GetPropertiesPage()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        shown.emplace_back((*it)->GetName(), (*it)->GetLabel());
    std::vector<std::pair<wxString, wxString>> expected;
    for (const SRowLabel& row : kPageRows)
        expected.emplace_back(row.name, row.label);
    // Comparing the two lists whole checks number, order, names and labels at once, so a missing
    // row and a swapped pair both fail here.
    EXPECT_EQ(shown, expected);

    // The heading and the row below it have nearly the same label; these two lines pin down which
    // name is the category and which the editable row.
    EXPECT_TRUE(Row("MasterFrameCategory")->IsCategory());
    EXPECT_FALSE(Row("Master Frame")->IsCategory());
    EXPECT_EQ(Row("GeneralCategory")->GetHelpString(), "General Properties.");
    EXPECT_EQ(Row("MasterFrameCategory")->GetHelpString(), "Master frame properties");
    EXPECT_EQ(Row("DefaultsCategory")->GetHelpString(), "Defaults for new objects.");
    EXPECT_EQ(Row("Robots")->GetHelpString(),
              "The Robots Meta Tag is used to tell search engines whether to index and/or crawl a page or not.");
    EXPECT_EQ(Row("Enable Redirect")->GetHelpString(), "Redirects the visitor to another page");
    EXPECT_EQ(Row("Repeat")->GetHelpString(), "");

    // Kinds, limits and attributes of the rows that have them.
    EXPECT_TRUE(wxDynamicCast(Row("Background Color"), wxColourPropertyVrn));
    EXPECT_TRUE(wxDynamicCast(Row("Text Color"), wxColourPropertyVrn));
    EXPECT_TRUE(wxDynamicCast(Row("Master Frame"), wxMasterFrameProperty));
    EXPECT_TRUE(wxDynamicCast(Row("Events"), wxEventsProperty));
    EXPECT_TRUE(wxDynamicCast(Row("Description"), wxLongStringProperty));
    EXPECT_TRUE(wxDynamicCast(Row("File Extension"), wxEditEnumProperty));
    EXPECT_TRUE(wxDynamicCast(Row("Background Size"), wxEditEnumProperty));
    EXPECT_EQ(Row("Delay")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 9999);
    EXPECT_EQ(Row("Height")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 32767);
    // Editor classes are shared single objects, so comparing the pointers is enough to tell which
    // editor the row uses.
    EXPECT_EQ(Row("Width")->GetEditorClass(), wxPGEditor_SpinCtrl);
    EXPECT_EQ(Row("Favorites Icon")->GetAttribute(wxPG_FILE_WILDCARD).GetString(),
              "Icon Files (*.ico)|*.ico|All Files (*.*)|*.*");
    EXPECT_EQ(Row("Background Image")->GetAttribute(wxPG_FILE_DIALOG_STYLE).GetLong(), 257);
    EXPECT_EQ(Row("Master Frame")->GetAttribute(wxPG_ATTR_HINT).GetString(), "Click the button to select a page");
    EXPECT_EQ(Row("Events")->GetAttribute(wxPG_ATTR_HINT).GetString(), "(Collection)");
}

// The fields are assigned before Show because the rows take their values when the inspector is
// filled.
TEST_F(PageRowsTest, RowsShowThePageSettings)
{
    CCharacterSet charsets;
    CLanguageID languages;
    m_page->m_bCenterInBrowser = true;
    // The code is stored in upper case, yet the row is expected to show the description of entry
    // 3, so the lookup must ignore case. The page language below is tested in the same way.
    m_page->m_strCharset = charsets.GetValue(3).Upper();
    m_page->m_nTextDirection = 1;
    m_page->m_nDocType = 3;
    m_page->m_strFavIcon = "/site/fav.ico";
    m_page->m_strExtension = "php";
    m_page->m_nIECompatibility = 8;
    m_page->m_strTheme = "smoothness";
    m_page->m_strLanguage = languages.GetLanguageCode(10).Upper();
    m_page->m_strTitle = "Welcome";
    m_page->m_nBackgroundMode = 1;
    m_page->m_strBackgroundSize = "cover";
    m_page->m_nBackgroundRepeat = 3;
    m_page->m_nUnderlineMode = 2;
    m_page->m_strAuthor = "Ann";
    m_page->m_strKeywords = "a, b";
    m_page->m_bRedirect = true;
    m_page->m_nRedirectDelay = 5;
    m_page->m_strRedirectURL = "http://example.com/";
    m_page->m_nRobots = 4;
    m_page->m_nRevisitAfter = 2;
    m_page->m_nJQueryVersion = 2;
    m_page->m_nOverflowY = 3;
    m_page->m_nPhpVersion = 1;
    m_page->m_bByteOrderMark = true;
    m_page->m_sizePage = wxSize(1000, 1500);
    m_page->m_strFontFamily = "Courier New";
    // The size itself, not a position in the list of sizes: the row shows "14". An edit of that
    // row, by contrast, passes an index.
    m_page->m_nFontSize = 14;
    m_page->m_strLineHeight = "1.5";
    m_page->m_colText.Set(10, 20, 30);
    Show(nullptr);

    // Pairs each row with the text expected for the settings above. "Overflow-x" is the exception:
    // it was not assigned and shows the default, "none", next to the "scroll" set for
    // "Overflow-y".
    const struct
    {
        const char* row;
        wxString shown;
    } expected[] = {
        {"Center in Browser", "True"},
        {"Character Set", charsets.GetDescription(3)},
        {"Direction", "Right-to-Left"},
        {"Document Type", "HTML 5"},
        {"File Extension", "php"},
        {"IE Compatibility", "Edge"},
        {"jQuery UI Theme", "smoothness"},
        {"Page Language", languages.GetLanguageName(10)},
        {"Title", "Welcome"},
        {"Background Mode", "Image"},
        {"Background Size", "cover"},
        {"Repeat", "No repeat"},
        {"Underline Mode", "Hover Only"},
        {"Author", "Ann"},
        {"Keywords", "a, b"},
        {"Enable Redirect", "True"},
        {"Delay", "5"},
        {"URL", "http://example.com/"},
        {"Robots", "NOINDEX, NOFOLLOW"},
        {"Revisit After", "7 Days"},
        {"jQuery Version", "jquery-2.1.3.min.js"},
        {"Overflow-x", "none"},
        {"Overflow-y", "scroll"},
        {"PHP Version", "PHP5"},
        {"Include a byte order mark (BOM)", "True"},
        {"Height", "1500"},
        {"Width", "1000"},
        {"Font Family", "Courier New"},
        {"Font Size", "14"},
        {"Line Height", "1.5"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Row(e.row)->GetValueAsString(), e.shown) << e.row;
    EXPECT_EQ(wxColourPropertyEx::GetColourValue(Row("Text Color")->GetValue()), wxColour(10, 20, 30));
    // The raw value is compared because a file property may shorten the path it displays.
    EXPECT_EQ(Row("Favorites Icon")->GetValue().GetString(), "/site/fav.ico");

    // Themes: the folders, hidden ones left out, in name order.
    const wxPGChoices& themes = Row("jQuery UI Theme")->GetChoices();
    // An ASSERT rather than an EXPECT, so that a list that is too short ends the test before its
    // labels are read by index.
    ASSERT_EQ(themes.GetCount(), 3u);
    EXPECT_EQ(themes.GetLabel(0), "cupertino");
    EXPECT_EQ(themes.GetLabel(2), "ui-darkness");
    // Fonts: the web-safe families, installed or not, in plain ascending
    // order; installed faces that are not web-safe are left out.
    const wxPGChoices& fonts = Row("Font Family")->GetChoices();
    // The replaced source names six faces, so a count of 19 shows that the list does not come from
    // it. "Arial Black" keeps the list's own spelling although the source says "arial black".
    // Index 4, "Courier New", is the one the edit test passes.
    ASSERT_EQ(fonts.GetCount(), 19u);
    EXPECT_EQ(fonts.GetLabel(0), "Arial");
    EXPECT_EQ(fonts.GetLabel(1), "Arial Black");
    EXPECT_EQ(fonts.GetLabel(4), "Courier New");
    EXPECT_EQ(fonts.GetLabel(18), "Wingdings");
    EXPECT_EQ(Row("Font Size")->GetChoices().GetCount(), 26u);
    EXPECT_EQ(Row("Font Size")->GetChoices().GetLabel(25), "96");
    // One more than the table, because "None" stands before its entries: table entry i is choice i
    // + 1. Choice 2 therefore stores GetValue(1), and choice 0 clears the setting.
    EXPECT_EQ(Row("Character Set")->GetChoices().GetCount(), static_cast<unsigned>(charsets.GetItemCount() + 1));
    EXPECT_EQ(Row("Page Language")->GetChoices().GetCount(), static_cast<unsigned>(languages.GetItemCount() + 1));
}

TEST_F(PageRowsTest, SettingsThatNameNoChoiceShowTheFirst)
{
    m_page->m_strCharset = "x-unknown";
    m_page->m_strLanguage = "zz";
    // Text with path parts equals none of the folder names, so the row falls back to its first
    // choice as it does for any other unknown theme.
    m_page->m_strTheme = "../../etc";
    m_page->m_strFontFamily = "DejaVu Sans"; // installed, but not web-safe
    m_page->m_nFontSize = 17;
    Show(nullptr);
    EXPECT_EQ(Row("Character Set")->GetValueAsString(), "None");
    EXPECT_EQ(Row("Page Language")->GetValueAsString(), "None");
    EXPECT_EQ(Row("jQuery UI Theme")->GetValueAsString(), "cupertino");
    // The family the page uses is shown, never another in its place.
    EXPECT_EQ(Row("Font Family")->GetValueAsString(), "DejaVu Sans");
    // 17 is not among the offered sizes, so the row shows the first one, 6, while the page still
    // holds 17. Until the row is edited, the two differ.
    EXPECT_EQ(Row("Font Size")->GetValueAsString(), "6");
    // The page keeps its settings until a row is edited.
    EXPECT_EQ(m_page->m_strFontFamily, "DejaVu Sans");
    EXPECT_EQ(m_page->m_nFontSize, 17);
    EXPECT_EQ(m_page->m_strTheme, "../../etc");
}

TEST_F(PageRowsTest, WithoutThemeFoldersTheThemeRowOffersNothing)
{
    testutil::CTempDir empty;
    // Replaces the folder chosen in SetUp and must precede Show, which reads the themes. TearDown
    // is not affected, as m_previousUserData was stored before either change.
    CBriselApp::SetUserDataFolder(empty.Path());
    Show(nullptr);
    EXPECT_EQ(Row("jQuery UI Theme")->GetChoices().GetCount(), 0u);
}

TEST_F(PageRowsTest, EachEditWritesItsSettingWithOneCheckpoint)
{
    CCharacterSet charsets;
    CLanguageID languages;
    // The variant has to carry the type the row works with: a long is an index for choice rows and
    // a plain number for others, a string is taken as text, and WXVARIANT wraps a colour. Thus
    // "Font Size" with 6 stores the size 12, whereas "Delay" with 30 stores 30.
    const struct
    {
        const char* row;
        wxVariant value;
        // Reads the edited page back. The lambdas that use charsets or languages capture them by
        // reference, which holds because both live until the end of the test.
        std::function<bool(const CBriselPage&)> check;
    } edits[] = {
        {"Center in Browser", wxVariant(true), [](const CBriselPage& p) { return p.m_bCenterInBrowser; }},
        {"Character Set", wxVariant(2L), [&](const CBriselPage& p) { return p.m_strCharset == charsets.GetValue(1); }},
        {"Character Set", wxVariant(0L), [](const CBriselPage& p) { return p.m_strCharset.empty(); }},
        {"Direction", wxVariant(1L), [](const CBriselPage& p) { return p.m_nTextDirection == 1; }},
        {"Document Type", wxVariant(2L), [](const CBriselPage& p) { return p.m_nDocType == 2; }},
        {"Favorites Icon", wxVariant("/site/icon.ico"), [](const CBriselPage& p) { return p.m_strFavIcon == "/site/icon.ico"; }},
        {"IE Compatibility", wxVariant(4L), [](const CBriselPage& p) { return p.m_nIECompatibility == 4; }},
        {"jQuery UI Theme", wxVariant(2L), [](const CBriselPage& p) { return p.m_strTheme == "ui-darkness"; }},
        {"Page Language", wxVariant(11L),
         [&](const CBriselPage& p) { return p.m_strLanguage == languages.GetLanguageCode(10); }},
        {"Page Language", wxVariant(0L), [](const CBriselPage& p) { return p.m_strLanguage.empty(); }},
        {"Title", wxVariant("About us"), [](const CBriselPage& p) { return p.m_strTitle == "About us"; }},
        {"Background Color", WXVARIANT(wxColour(1, 2, 3)),
         [](const CBriselPage& p) { return p.m_colBackground == wxColour(1, 2, 3); }},
        {"Background Size", wxVariant("contain"), [](const CBriselPage& p) { return p.m_strBackgroundSize == "contain"; }},
        {"Horizontal Alignment", wxVariant(2L), [](const CBriselPage& p) { return p.m_nBackgroundHorizontalAlign == 2; }},
        {"Repeat", wxVariant(1L), [](const CBriselPage& p) { return p.m_nBackgroundRepeat == 1; }},
        {"Vertical Alignment", wxVariant(1L), [](const CBriselPage& p) { return p.m_nBackgroundVerticalAlign == 1; }},
        {"Gradient Color", WXVARIANT(wxColour(4, 5, 6)),
         [](const CBriselPage& p) { return p.m_colGradient == wxColour(4, 5, 6); }},
        {"Gradient Style", wxVariant(1L), [](const CBriselPage& p) { return p.m_nGradientStyle == 1; }},
        {"Link Color", WXVARIANT(wxColour(7, 8, 9)), [](const CBriselPage& p) { return p.m_colLink == wxColour(7, 8, 9); }},
        {"Link Color Active", WXVARIANT(wxColour(1, 1, 1)),
         [](const CBriselPage& p) { return p.m_colActiveLink == wxColour(1, 1, 1); }},
        {"Link Color Hover", WXVARIANT(wxColour(2, 2, 2)),
         [](const CBriselPage& p) { return p.m_colHoverLink == wxColour(2, 2, 2); }},
        {"Link Color Visited", WXVARIANT(wxColour(3, 3, 3)),
         [](const CBriselPage& p) { return p.m_colVisitedLink == wxColour(3, 3, 3); }},
        {"Underline Mode", wxVariant(2L), [](const CBriselPage& p) { return p.m_nUnderlineMode == 2; }},
        {"Author", wxVariant("Bo"), [](const CBriselPage& p) { return p.m_strAuthor == "Bo"; }},
        {"Description", wxVariant("A shop"), [](const CBriselPage& p) { return p.m_strDescription == "A shop"; }},
        {"Generator", wxVariant("me"), [](const CBriselPage& p) { return p.m_strGenerator == "me"; }},
        {"Keywords", wxVariant("k1"), [](const CBriselPage& p) { return p.m_strKeywords == "k1"; }},
        {"User Defined", wxVariant("<meta name=\"a\">"),
         [](const CBriselPage& p) { return p.m_strMetaTags == "<meta name=\"a\">"; }},
        {"Enable Redirect", wxVariant(true), [](const CBriselPage& p) { return p.m_bRedirect; }},
        {"Delay", wxVariant(30L), [](const CBriselPage& p) { return p.m_nRedirectDelay == 30; }},
        {"URL", wxVariant("http://example.org/"),
         [](const CBriselPage& p) { return p.m_strRedirectURL == "http://example.org/"; }},
        {"Robots", wxVariant(1L), [](const CBriselPage& p) { return p.m_nRobots == 1; }},
        {"Revisit After", wxVariant(5L), [](const CBriselPage& p) { return p.m_nRevisitAfter == 5; }},
        {"Expires After", wxVariant("0"), [](const CBriselPage& p) { return p.m_strExpires == "0"; }},
        {"Enable Master Frame", wxVariant(true), [](const CBriselPage& p) { return p.m_bMasterPage; }},
        {"jQuery Version", wxVariant(2L), [](const CBriselPage& p) { return p.m_nJQueryVersion == 2; }},
        {"Overflow-x", wxVariant(2L), [](const CBriselPage& p) { return p.m_nOverflowX == 2; }},
        {"Overflow-y", wxVariant(4L), [](const CBriselPage& p) { return p.m_nOverflowY == 4; }},
        {"PHP Version", wxVariant(0L), [](const CBriselPage& p) { return p.m_nPhpVersion == 0; }},
        {"Include a byte order mark (BOM)", wxVariant(true), [](const CBriselPage& p) { return p.m_bByteOrderMark; }},
        {"Automatic Page Size", wxVariant(true), [](const CBriselPage& p) { return p.m_bAutoPageSize; }},
        {"Font Family", wxVariant(4L), [](const CBriselPage& p) { return p.m_strFontFamily == "Courier New"; }},
        {"Font Size", wxVariant(6L), [](const CBriselPage& p) { return p.m_nFontSize == 12; }},
        {"Line Height", wxVariant("20px"), [](const CBriselPage& p) { return p.m_strLineHeight == "20px"; }},
        {"Text Color", WXVARIANT(wxColour(9, 9, 9)), [](const CBriselPage& p) { return p.m_colText == wxColour(9, 9, 9); }},
    };
    // The page is not reset between entries, and some build on the one before: "Character Set" is
    // first set by choice 2 and then emptied by choice 0, so the second edit has something to
    // clear. Keep such pairs in this order.
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        // Mode 0 hides the image and gradient rows, yet the entries for them must still be
        // written: a hidden row can be changed from code. Resetting the automatic size undoes what
        // the entry for that row leaves behind.
        m_page->m_nBackgroundMode = 0;
        m_page->m_bAutoPageSize = false;
        // Filling the inspector again starts the count of checkpoints afresh, which is why one is
        // expected in each round rather than a growing number.
        Show(nullptr);
        EXPECT_TRUE(Change(edit.row, edit.value));
        EXPECT_TRUE(edit.check(*m_page));
        EXPECT_EQ(Checkpoints(), 1u);
        // The checkpoint belongs to the edited page alone; the site's other page must not gain an
        // undo step.
        EXPECT_EQ(Checkpoints(m_other), 0u);
        EXPECT_TRUE(m_doc.IsModified());
        // Two separate flags: the document as a whole has changed, and so has the HTML of this
        // page. An edit has to raise both.
        EXPECT_TRUE(m_page->IsHtmlModified());
        EXPECT_TRUE(m_inspector->m_errors.empty());
    }
}

TEST_F(PageRowsTest, ChoiceRowsStoreUntranslatedValues)
{
    // Edit-enumeration rows store the text chosen or typed; the CSS value
    // "cover" is a choice that is no word of the interface.
    Show(nullptr);
    m_page->m_nBackgroundMode = 1;
    // Type() enters text as a user would, where Change() passes a finished value, so free text has
    // to reach the page unaltered.
    EXPECT_TRUE(Type("Background Size", "auto 80%"));
    EXPECT_EQ(m_page->m_strBackgroundSize, "auto 80%");
    EXPECT_TRUE(Type("File Extension", "shtml"));
    EXPECT_EQ(m_page->m_strExtension, "shtml");
    EXPECT_TRUE(Type("File Extension", "htm"));
    EXPECT_EQ(m_page->m_strExtension, "htm");
    // Show was called just once, so the checkpoints add up: three accepted edits, three undo
    // steps.
    EXPECT_EQ(Checkpoints(), 3u);
}

TEST_F(PageRowsTest, FileExtensionsThatWouldLeaveThePublishFolderAreRefused)
{
    m_page->m_strExtension = "html";
    // Each text fails in its own way: a step to the parent folder, a slash, nothing at all, a
    // space, eleven characters, and a trailing backslash.
    for (const char* typed : {"../x", "ph/p", "", "h tml", "abcdefghijk", "php\\"})
    {
        SCOPED_TRACE(typed);
        // Called in each round because the expectations of no checkpoint and exactly one error
        // count from a freshly filled inspector.
        Show(nullptr);
        EXPECT_FALSE(Type("File Extension", typed));
        EXPECT_EQ(m_page->m_strExtension, "html");
        EXPECT_EQ(Checkpoints(), 0u);
        ASSERT_EQ(m_inspector->m_errors.size(), 1u);
        EXPECT_TRUE(m_inspector->m_errors[0].Contains("cannot be the extension of the page's file"));
    }
}

TEST_F(PageRowsTest, ColourRowsTakeTypedColoursAndRefuseOtherText)
{
    Show(nullptr);
    EXPECT_TRUE(Type("Link Color", "#12ab56"));
    // The three pairs of hex digits are red, green and blue: 12, ab and 56 give 18, 171 and 86.
    EXPECT_EQ(m_page->m_colLink, wxColour(0x12, 0xab, 0x56));
    EXPECT_TRUE(Type("Link Color", "(10, 20, 30)"));
    EXPECT_EQ(m_page->m_colLink, wxColour(10, 20, 30));
    EXPECT_TRUE(Type("Text Color", "(10, 20, 30, 128)"));
    // A fourth number in brackets is the alpha value, here 128; the three-number form above leaves
    // the colour opaque.
    EXPECT_EQ(m_page->m_colText, wxColour(10, 20, 30, 128));
    EXPECT_EQ(Checkpoints(), 3u);

    // In turn a word that is no colour, five hex digits instead of six, two numbers instead of
    // three, and letters in place of numbers.
    for (const char* text : {"green-ish", "#12ab5", "(1, 2)", "(a, b, c)"})
    {
        SCOPED_TRACE(text);
        // Emptied by hand because this loop does not call Show again; without it the second round
        // would find two messages.
        m_inspector->m_errors.clear();
        EXPECT_FALSE(Type("Link Color", text));
        EXPECT_EQ(m_page->m_colLink, wxColour(10, 20, 30));
        ASSERT_EQ(m_inspector->m_errors.size(), 1u);
        // The expected message comes from the property class itself, so a change of wording there
        // does not break this test.
        EXPECT_EQ(m_inspector->m_errors[0], wxColourPropertyEx::GetInvalidColourMessage(text));
    }
    EXPECT_EQ(Checkpoints(), 3u);

    // An emptied row reaches the page: the colour is cleared.
    EXPECT_TRUE(Type("Link Color", ""));
    // Empty text is accepted here, unlike in the "File Extension" row. It leaves an invalid
    // wxColour, meaning no colour set, which is not the same as black.
    EXPECT_FALSE(m_page->m_colLink.IsOk());
    EXPECT_EQ(Checkpoints(), 4u);
}

TEST_F(PageRowsTest, BackgroundRowsFollowTheBackgroundMode)
{
    const char* const imageRows[] = {"Background Image", "Background Size", "Horizontal Alignment", "Repeat",
                                     "Vertical Alignment"};
    // Mode 0 shows the colour row, 1 the five image rows, 2 the colour together with both gradient
    // rows, and 3 none of them.
    const struct
    {
        long mode;
        bool colourShown;
        bool gradientShown;
        bool imageShown;
    } modes[] = {{0, true, false, false}, {1, false, false, true}, {2, true, true, false}, {3, false, false, false}};
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.mode);
        // Filled with the mode, and switched to it by the row.
        for (bool switched : {false, true})
        {
            // When the row does the switching, the page has to start in a different mode, or the
            // edit would change nothing. Target 0 starts from 3 and the others from 0: for mode 2
            // the page is filled with 0 and then changed to 2.
            m_page->m_nBackgroundMode = switched ? (m.mode == 0 ? 3 : 0) : static_cast<int>(m.mode);
            Show(nullptr);
            if (switched)
                Change("Background Mode", wxVariant(m.mode));
            EXPECT_EQ(m_page->m_nBackgroundMode, m.mode);
            EXPECT_EQ(!Hidden("Background Color"), m.colourShown);
            EXPECT_EQ(!Hidden("Gradient Color"), m.gradientShown);
            EXPECT_EQ(!Hidden("Gradient Style"), m.gradientShown);
            for (const char* row : imageRows)
                EXPECT_EQ(!Hidden(row), m.imageShown) << row;
        }
    }
}

TEST_F(PageRowsTest, LeavingTheImageModeForgetsTheImage)
{
    m_page->m_nBackgroundMode = 1;
    m_page->m_strBackgroundImage = "/site/bg.png";
    Show(nullptr);
    EXPECT_TRUE(Change("Background Mode", wxVariant(0L)));
    EXPECT_TRUE(m_page->m_strBackgroundImage.empty());
    EXPECT_TRUE(Hidden("Background Image"));
    EXPECT_TRUE(Change("Background Mode", wxVariant(1L)));
    // Returning to the image mode must not bring the old path back; the row reappears empty.
    EXPECT_TRUE(m_page->m_strBackgroundImage.empty());
    EXPECT_FALSE(Hidden("Background Image"));
    // Two switches, two checkpoints: forgetting the image is part of the same undo step as leaving
    // the mode.
    EXPECT_EQ(Checkpoints(), 2u);
}

TEST_F(PageRowsTest, ANewBackgroundImageIsReloadedAndMarkedForCopying)
{
    m_page->m_nBackgroundMode = 1;
    // Cleared first, so that the flag found set afterwards can only come from the edit.
    m_page->m_bAssetsModified2 = false;
    Show(nullptr);
    EXPECT_TRUE(Change("Background Image", wxVariant("/site/sky.png")));
    EXPECT_EQ(m_page->m_strBackgroundImage, "/site/sky.png");
    EXPECT_TRUE(m_page->m_bAssetsModified2);
    // One edit leads to exactly one load of the picture; a repeated load would fail here as well.
    EXPECT_EQ(m_ui.m_backgroundLoads, 1);
}

TEST_F(PageRowsTest, RedirectAndMasterFrameRowsFollowTheirSwitches)
{
    // Set while the redirect is off: hidden rows are filled too, so both values must be there once
    // the switch shows them.
    m_page->m_nRedirectDelay = 7;
    m_page->m_strRedirectURL = "http://example.com/";
    Show(nullptr);
    EXPECT_TRUE(Hidden("Delay"));
    EXPECT_TRUE(Hidden("URL"));
    EXPECT_TRUE(Hidden("Master Frame"));
    EXPECT_TRUE(Change("Enable Redirect", wxVariant(true)));
    EXPECT_FALSE(Hidden("Delay"));
    EXPECT_FALSE(Hidden("URL"));
    EXPECT_EQ(Row("Delay")->GetValue().GetLong(), 7);
    EXPECT_EQ(Row("URL")->GetValueAsString(), "http://example.com/");
    EXPECT_TRUE(Change("Enable Redirect", wxVariant(false)));
    EXPECT_TRUE(Hidden("Delay"));
    // Switching the redirect off only hides its rows. The delay stays in the page, unlike the
    // background image, which is cleared when its mode is left.
    EXPECT_EQ(m_page->m_nRedirectDelay, 7);
    EXPECT_TRUE(Change("Enable Master Frame", wxVariant(true)));
    EXPECT_FALSE(Hidden("Master Frame"));
    EXPECT_EQ(Checkpoints(), 3u);
}

TEST_F(PageRowsTest, AutomaticPageSizeLocksHeightAndWidth)
{
    m_page->m_bAutoPageSize = true;
    m_page->m_sizePage = wxSize(800, 600);
    Show(nullptr);
    // Locked rows stay visible but cannot be edited, in contrast to the redirect rows, which
    // disappear.
    EXPECT_FALSE(Row("Height")->IsEnabled());
    EXPECT_FALSE(Row("Width")->IsEnabled());
    EXPECT_TRUE(Change("Automatic Page Size", wxVariant(false)));
    EXPECT_TRUE(Row("Height")->IsEnabled());
    EXPECT_TRUE(Row("Width")->IsEnabled());
    EXPECT_TRUE(Change("Automatic Page Size", wxVariant(true)));
    EXPECT_FALSE(Row("Width")->IsEnabled());
    // Neither turn of the switch may alter the stored size; just the right to edit it changes.
    EXPECT_EQ(m_page->m_sizePage, wxSize(800, 600));
}

TEST_F(PageRowsTest, HeightAndWidthResizeTheCanvasAtOnce)
{
    m_page->m_sizePage = wxSize(800, 600);
    Show(nullptr);
    EXPECT_TRUE(Change("Height", wxVariant(2000L)));
    EXPECT_TRUE(Change("Width", wxVariant(970L)));
    EXPECT_EQ(m_page->m_sizePage, wxSize(970, 2000));
    // Each edit reports the full size at once, with the other side as it stands: 800x600 becomes
    // 800x2000 after the height and 970x2000 after the width. A single report at the end would not
    // match.
    EXPECT_EQ(m_ui.m_pageSizes, (std::vector<wxSize>{wxSize(800, 2000), wxSize(970, 2000)}));
}

TEST_F(PageRowsTest, ANewThemeUpdatesEveryObjectOnceInPageOrder)
{
    std::vector<CThemedTestObject*> order;
    CThemedTestObject* first = AddObject(m_index, new CThemedTestObject(&order), "Tabs1", wxRect(0, 0, 10, 10));
    CThemedTestObject* second = AddObject(m_index, new CThemedTestObject(&order), "Dialog1", wxRect(0, 0, 10, 10));
    Show(nullptr);
    EXPECT_TRUE(Change("jQuery UI Theme", wxVariant(0L)));
    EXPECT_EQ(m_page->m_strTheme, "cupertino");
    // Exactly two entries in the order the objects were added: one missing, repeated or swapped
    // update fails the comparison.
    EXPECT_EQ(order, (std::vector<CThemedTestObject*>{first, second}));
}

TEST_F(PageRowsTest, TheMasterFrameRowPicksAnotherPage)
{
    CBriselPageItem* master = AddPage("master", 2);
    // Without this the "Master Frame" row would be hidden.
    m_page->m_bMasterPage = true;
    Show(nullptr);
    EXPECT_EQ(Row("Master Frame")->GetValueAsString(), "");

    CSelectPageDlg* shown = nullptr;
    // Stands in for the user: it is handed the opened dialog, works on it, and the value it
    // returns counts as the button pressed. It has to be set before ClickButton.
    m_answer = [&](wxDialog& dialog) {
        shown = wxDynamicCast(&dialog, CSelectPageDlg);
        if (!shown)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(dialog.GetId(), 10107);
        EXPECT_EQ(dialog.GetTitle(), "Select Page");
        // The page being edited is kept out of the list, so that it cannot become its own master
        // frame.
        EXPECT_EQ(shown->m_pExcludedItem, m_index);
        EXPECT_EQ(shown->m_pSelectedItem, nullptr);
        shown->Show();
        // Lets pending paint events run, five rounds of 20 ms, so that the dialog is drawn before
        // the screenshot is taken.
        for (int i = 0; i < 5; ++i)
        {
            wxYield();
            wxMilliSleep(20);
        }
        testutil::SaveScreenshot(shown, "pages", "select-page");
        shown->Hide();
        // The tree's pictures are whole, not cut to slivers: each covers
        // most of the list's width.
        wxImageList* pictures = shown->m_pTree->GetImageList();
        // The ASSERT macros need a function returning void, and this lambda returns an int. The
        // check therefore cannot stop here, and the loop below tests the pointer again.
        EXPECT_NE(pictures, nullptr);
        for (int i = 0; pictures && i < pictures->GetImageCount(); ++i)
        {
            const wxImage picture = pictures->GetBitmap(i).ConvertToImage();
            // Starts as an empty range: a picture of 16 columns with nothing drawn gives -1 - 16 +
            // 1 = -16 and fails. Columns 3 to 12 give 12 - 3 + 1 = 10, which just passes.
            int left = picture.GetWidth(), right = -1;
            // A pixel counts as drawn if its alpha is above 64 or the picture has no alpha, and if
            // no mask hides it. Just its column matters, since the width is what is measured.
            for (int y = 0; y < picture.GetHeight(); ++y)
                for (int x = 0; x < picture.GetWidth(); ++x)
                    if (!picture.HasAlpha() || picture.GetAlpha(x, y) > 64)
                        if (!picture.HasMask() || !picture.IsTransparent(x, y))
                        {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
            EXPECT_GE(right - left + 1, 10) << "picture " << i;
        }
        // Returning wxID_OK does not choose a page by itself; the selection has to be made and
        // accepted first, as the test of OK without a page shows.
        EXPECT_TRUE(shown->SelectItem(master));
        wxString message;
        EXPECT_TRUE(shown->AcceptSelection(message));
        return static_cast<int>(wxID_OK);
    };
    ClickButton("Master Frame");
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_page->m_strMasterPage, "smartlink://page00002");
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());
    // The row shows a readable text naming the page, while the page stores the link.
    EXPECT_NE(Row("Master Frame")->GetValueAsString(), "smartlink://page00002");
    EXPECT_TRUE(Row("Master Frame")->GetValueAsString().Contains("master"));

    // Opened again, the picker starts at the chosen page; Cancel changes
    // nothing.
    Show(nullptr);
    m_answer = [&](wxDialog& dialog) {
        auto* picker = wxDynamicCast(&dialog, CSelectPageDlg);
        // The stored link has to be resolved back to its page item before the dialog opens.
        EXPECT_TRUE(picker && picker->m_pSelectedItem == master);
        return static_cast<int>(wxID_CANCEL);
    };
    ClickButton("Master Frame");
    EXPECT_EQ(m_page->m_strMasterPage, "smartlink://page00002");
    // The first choice made a checkpoint and marked the document modified, but Show has started
    // both afresh, so this covers the cancelled dialog alone.
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(PageRowsTest, OkWithoutAChosenPageChangesNothing)
{
    m_page->m_bMasterPage = true;
    m_page->m_strMasterPage = "smartlink://page00077";
    Show(nullptr);
    // A link that names no page is shown as it stands.
    EXPECT_EQ(Row("Master Frame")->GetValueAsString(), "smartlink://page00077");
    m_answer = [](wxDialog& dialog) {
        auto* picker = wxDynamicCast(&dialog, CSelectPageDlg);
        EXPECT_TRUE(picker && picker->m_pSelectedItem == nullptr);
        // OK is returned without a selection having been accepted. With no page chosen it must act
        // like Cancel and keep the old link, even one that leads nowhere.
        return static_cast<int>(wxID_OK);
    };
    ClickButton("Master Frame");
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_page->m_strMasterPage, "smartlink://page00077");
    EXPECT_EQ(Checkpoints(), 0u);
}

TEST_F(PageRowsTest, TheEventsRowEditsThePageEventsWithOneCheckpoint)
{
    // The page starts with one event, so a Cancel that emptied the list would be noticed, as would
    // an OK that replaced the list instead of extending it.
    CEventEx existing;
    existing.m_strEvent = "onload";
    m_page->m_arrEvents.Add(existing);
    Show(nullptr);

    // Cancel changes nothing.
    ClickButton("Events");
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_page->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());

    m_answer = [](wxDialog& dialog) {
        auto* editor = wxDynamicCast(&dialog, CEventsDlg);
        EXPECT_TRUE(editor);
        if (!editor)
            return static_cast<int>(wxID_CANCEL);
        CEventEx added;
        added.m_strEvent = "onunload";
        // The dialog's list already holds the page's "onload" at this point, which is why one
        // addition makes two. The page takes over the list after OK.
        editor->m_arrEvents.Add(added);
        editor->OnInitDialog();
        return static_cast<int>(wxID_OK);
    };
    ClickButton("Events");
    // Must hold before the second event is read by index below.
    ASSERT_EQ(m_page->m_arrEvents.GetCount(), 2u);
    EXPECT_EQ(m_page->m_arrEvents[1].m_strEvent, "onunload");
    // The cancelled dialog before it added none, so the single checkpoint comes from the accepted
    // one, whatever number of events it changed.
    EXPECT_EQ(Checkpoints(), 1u);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(PageRowsTest, ThePageItselfAcceptsEveryRowAndIgnoresUnknownOnes)
{
    // Calls ApplyValue directly, without the inspector. The grid is a local child of the frame and
    // is destroyed at the end of the test, together with the property it owns.
    wxPropertyGrid grid(m_frame, wxID_ANY);
    wxPGProperty* unknown = grid.Append(new wxStringProperty("Nonsense", "Nonsense", "x"));
    const CBriselPage before;
    // True means that nothing was refused, not that something was written: an unknown name and a
    // null property both pass, and the title stays at its default.
    EXPECT_TRUE(m_page->ApplyValue(unknown));
    EXPECT_TRUE(m_page->ApplyValue(nullptr));
    EXPECT_EQ(m_page->m_strTitle, before.m_strTitle);
}

TEST_F(PageRowsTest, CancelInTheRedirectLinkDialogChangesNothing)
{
    // The "URL" row is hidden while the redirect is off.
    m_page->m_bRedirect = true;
    m_page->m_strRedirectURL = "http://example.com/";
    Show(nullptr);
    // No answer has been set for the dialog, so it closes as if cancelled; the row's text and the
    // page's address must both stay as they were.
    ClickButton("URL");
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_page->m_strRedirectURL, "http://example.com/");
    EXPECT_EQ(Row("URL")->GetValueAsString(), "http://example.com/");
    EXPECT_EQ(Checkpoints(), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}
