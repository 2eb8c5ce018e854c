// The named style editor: each row writes exactly one field of the style,
// under the English texts and under the German catalogue alike; Copy and
// Paste move a row's value between styles; text that a row cannot take is
// refused and changes nothing.
#include "TestPaths.h"
#include "common/TestHelpers.h"
#include "dialogs/AddStyleDlg.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/propgrid/propgrid.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <functional>

namespace
{
// An unset colour gets a word of its own, so that going from unset to a real colour, black
// included, shows up as a change when the texts are compared.
wxString ColourText(const wxColour& colour)
{
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX) : wxString("unset");
}

// Every field a row may write, by name.
std::vector<std::pair<const char*, wxString>> Fields(const CStyle& s)
{
    auto n = [](int value) { return wxString::Format("%d", value); };
    return {{"name", s.m_strName},
            {"custom", s.m_strCustomStyles},
            {"background", ColourText(s.m_clrBackground)},
            {"image", s.m_strBackgroundImage},
            {"size", s.m_strBackgroundSize},
            {"halign", n(s.m_nBackgroundHAlign)},
            {"repeat", n(s.m_nBackgroundRepeat)},
            {"valign", n(s.m_nBackgroundVAlign)},
            {"border", ColourText(s.m_clrBorder)},
            {"radius", n(s.m_nBorderRadius)},
            {"borderstyle", n(s.m_nBorderStyle)},
            {"borderwidth", s.m_strBorderWidth},
            {"bold", s.m_strBold},
            {"italic", s.m_strItalic},
            {"family", s.m_strFontFamily},
            {"fontsize", s.m_strFontSize},
            {"strike", s.m_strStrikeOut},
            {"text", ColourText(s.m_clrText)},
            {"underline", s.m_strUnderline},
            {"mtop", s.m_strMarginTop},
            {"mright", s.m_strMarginRight},
            {"mbottom", s.m_strMarginBottom},
            {"mleft", s.m_strMarginLeft},
            {"ptop", s.m_strPaddingTop},
            {"pright", s.m_strPaddingRight},
            {"pbottom", s.m_strPaddingBottom},
            {"pleft", s.m_strPaddingLeft},
            {"shadow", ColourText(s.m_clrShadow)},
            {"shadowblur", n(s.m_nShadowBlur)},
            {"shadowx", n(s.m_nShadowX)},
            {"shadowy", n(s.m_nShadowY)},
            {"tshadow", ColourText(s.m_clrTextShadow)},
            {"tshadowblur", n(s.m_nTextShadowBlur)},
            {"tshadowx", n(s.m_nTextShadowX)},
            {"tshadowy", n(s.m_nTextShadowY)},
            {"animname", s.m_strAnimationName},
            {"animdir", n(s.m_nAnimationDirection)},
            {"animdur", n(s.m_nAnimationDuration)},
            {"animdelay", n(s.m_nAnimationDelay)},
            {"animfill", n(s.m_nAnimationFillMode)},
            {"animplay", n(s.m_nAnimationPlayState)},
            {"animtiming", n(s.m_nAnimationTiming)},
            {"animcount", n(s.m_nAnimationIterationCount)},
            {"transdur", n(s.m_nTransitionDuration)},
            {"transdelay", n(s.m_nTransitionDelay)},
            {"transtiming", n(s.m_nTransitionTiming)},
            {"transprop", s.m_strTransitionProperty},
            {"selector", s.m_strSelector},
            {"align", n(s.m_nTextAlign)}};
}

// Returns the names of the fields whose texts differ. Both lists come from Fields, so they have
// the same length and order and can be compared index by index. A field missing from Fields would
// go unnoticed here.
std::vector<wxString> Changed(const CStyle& before, const CStyle& after)
{
    const auto a = Fields(before);
    const auto b = Fields(after);
    std::vector<wxString> changed;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (a[i].second != b[i].second)
            changed.push_back(a[i].first);
    }
    return changed;
}

// A new value for the row, of the row's own kind; a text that the length
// rows take too.
wxVariant NewValue(wxPGProperty* row)
{
    // The class name of the property decides which type the variant must hold; a row of a kind not
    // listed below falls through to the plain text at the end.
    const wxString kind = row->GetClassInfo()->GetClassName();
    if (kind.Contains("Colour"))
        return WXVARIANT(wxColour(10, 20, 30));
    if (kind == "wxIntProperty")
        return WXVARIANT(7L);
    // A list of three entries gets 2 and a list of two gets 1, so the number stays below the entry
    // count. The caller skips lists with fewer than two.
    if (kind == "wxEnumProperty")
        return WXVARIANT(static_cast<long>(row->GetChoices().GetCount() > 2 ? 2 : 1));
    // An editable list also takes text that is not among its entries, so this goes in as a string
    // and not as a number.
    if (kind == "wxEditEnumProperty")
        return WXVARIANT(wxString("auto 50%"));
    return WXVARIANT(wxString("7px"));
}

// Each row of a default style changed once; returns what each changed.
void ExpectOneFieldPerRow()
{
    for (const wxString& name : CAddStyleDlg::RowNames())
    {
        SCOPED_TRACE(name.utf8_string());
        CAddStyleDlg dialog(nullptr);
        dialog.m_Style.m_strSelector = "h1";
        dialog.OnInitDialog();
        wxPGProperty* row = dialog.FindRow(name);
        // A failed ASSERT returns from this helper only: the remaining rows stay unchecked, while
        // the calling test carries on.
        ASSERT_NE(row, nullptr);
        // A list without entries on this machine (no fonts the filter
        // accepts, no animations) offers nothing to choose.
        if (row->GetChoices().IsOk() && row->GetChoices().GetCount() < 2)
            continue;
        // Taken after OnInitDialog, so that whatever the set-up does to the style is not counted
        // as the row's work.
        const CStyle before = dialog.m_Style;
        // ChangePropertyValue acts as if the user had edited the row: it validates the value and
        // sends the change events. SetPropertyValue would send none, and the dialog would not hear
        // of the new value.
        ASSERT_TRUE(dialog.GetGrid()->ChangePropertyValue(row, NewValue(row)));
        const std::vector<wxString> changed = Changed(before, dialog.m_Style);
        // A row that writes nothing fails just like one that writes two fields; the message names
        // the first field changed, or says "nothing".
        EXPECT_EQ(changed.size(), 1u) << (changed.empty() ? wxString("nothing") : changed[0]);
    }
}

// Compiles the German texts into folder. The file name must be the domain later given to
// AddCatalog, and the folder must be named after the language, because the loader looks for
// prefix/de/Brisel.mo.
bool BuildGermanCatalogue(const wxString& folder)
{
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    wxArrayString output, errors;
    const wxString command =
        wxString::Format("msgfmt -o \"%s/Brisel.mo\" \"%s/po/de.po\"", folder, BRISEL_SOURCE_DIR);
    // A synchronous wxExecute returns the exit code, or -1 when the program cannot be started, so
    // a machine without msgfmt yields false as well.
    return wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}
} // namespace

TEST(StyleRows, EachRowWritesExactlyOneField)
{
    ExpectOneFieldPerRow();
}

TEST(StyleRows, EachRowWritesExactlyOneFieldUnderTheGermanCatalogue)
{
    testutil::CTempDir dir;
    // Built before the translations are replaced, so a failure here leaves the global ones
    // untouched.
    ASSERT_TRUE(BuildGermanCatalogue(dir.Path() + "/de"));
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(dir.Path());
    auto* translations = new wxTranslations;
    // The language has to be set before AddCatalog, which picks the file to load by it.
    translations->SetLanguage("de");
    translations->AddCatalog("Brisel");
    // Set takes ownership of the object, hence the bare new and no delete. It comes before any
    // dialog is created, so that their texts are looked up in German.
    wxTranslations::Set(translations);
    // Proves that the catalogue is really in use; otherwise the rows could pass with English texts
    // and the test would show nothing new.
    EXPECT_EQ(wxString(_("Cancel")), "Abbrechen");
    ExpectOneFieldPerRow();
    // Lists store their entries untranslated.
    CAddStyleDlg dialog(nullptr);
    dialog.OnInitDialog();
    ASSERT_TRUE(dialog.GetGrid()->ChangePropertyValue(dialog.FindRow("background_size"), WXVARIANT(wxString("cover"))));
    EXPECT_EQ(dialog.m_Style.m_strBackgroundSize, "cover");
    // The row is given the number of an entry, yet the field receives the entry's CSS name, which
    // must stay English.
    ASSERT_TRUE(dialog.GetGrid()->ChangePropertyValue(dialog.FindRow("transition_property"), WXVARIANT(4L)));
    EXPECT_EQ(dialog.m_Style.m_strTransitionProperty, "background-position");
    // Deletes the German translations, so that later tests do not run under them.
    wxTranslations::Set(nullptr);
}

TEST(StyleRows, CopyAndPasteMoveValuesAndGarbageIsRefused)
{
    CAddStyleDlg source(nullptr);
    // The fields are set before OnInitDialog, since the rows take their values from the style
    // there and CopyText reads the rows.
    source.m_Style.m_nBorderStyle = 4; // solid
    source.m_Style.m_clrBorder = wxColour(0x12, 0x34, 0x56);
    source.m_Style.m_strMarginLeft = "3px";
    source.OnInitDialog();
    CAddStyleDlg target(nullptr);
    target.OnInitDialog();
    struct SCase
    {
        const char* row;
        const char* copied;
        std::function<wxString(const CStyle&)> field;
    };
    // A null copied text means that only the round trip is checked. For border_style the 4 leaves
    // as "solid" and must arrive in the target as 4 again.
    const SCase cases[] = {
        {"border_style", "solid", [](const CStyle& s) { return wxString::Format("%d", s.m_nBorderStyle); }},
        {"border_color", nullptr, [](const CStyle& s) { return ColourText(s.m_clrBorder); }},
        {"margin.left", "3px", [](const CStyle& s) { return s.m_strMarginLeft; }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.row);
        const wxString text = CAddStyleDlg::CopyText(source.FindRow(c.row));
        if (c.copied)
        {
            EXPECT_EQ(text, c.copied);
        }
        // Taken anew for each case, because the target keeps the values pasted by the earlier
        // ones.
        const CStyle before = target.m_Style;
        EXPECT_TRUE(target.PasteText(target.FindRow(c.row), text));
        EXPECT_EQ(c.field(target.m_Style), c.field(source.m_Style));
        EXPECT_EQ(Changed(before, target.m_Style).size(), 1u);
    }
    // Text a row cannot take changes nothing.
    const CStyle before = target.m_Style;
    for (const char* row : {"border_radius", "shadow_x", "border_color", "animation_iterations"})
    {
        SCOPED_TRACE(row);
        // The escape ends before the g, which is no hex digit, so the text starts with a control
        // character followed by "garbage; }".
        EXPECT_FALSE(target.PasteText(target.FindRow(row), "\x01garbage; }"));
    }
    // Being a number is not enough: this one is refused too.
    EXPECT_FALSE(target.PasteText(target.FindRow("border_radius"), "1000"));
    // One comparison covers all five refused pastes; the three values pasted earlier are already
    // part of before.
    EXPECT_TRUE(Changed(before, target.m_Style).empty());
}
