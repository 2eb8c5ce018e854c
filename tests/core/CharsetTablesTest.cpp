/*
 * Pins the two lookup tables, character sets and languages, by row count, by sample rows and by
 * searching for a stored text. The searches return a row index, or -1 when nothing matches, and
 * the row getters answer an index outside the table with an empty text. A failed search can
 * therefore be passed on to a getter without a check in between. Inserting or removing a row
 * shifts the indexes expected here.
 */
#include "core/CharsetTables.h"

#include <gtest/gtest.h>

#include <regex>

TEST(CharsetTables, CharacterSetRows)
{
    const CCharacterSet sets;
    ASSERT_EQ(sets.GetItemCount(), 28);
    // With 28 rows the last index is 27, so -1 and 28 are the nearest indexes outside the table on
    // either side.
    const struct
    {
        int index;
        const char* description;
        const char* value;
    } cases[] = {
        {0, "Arabic (ISO-8859-6)", "ISO-8859-6"},
        {10, "Cyrillic (KOI8-R)", "KOI8-R"},
        {17, "Japanese (SHIFT_JIS)", "SHIFT_JIS"},
        {23, "Unicode (UTF-8)", "UTF-8"},
        {25, "US/Western European (ISO-8859-1)", "ISO-8859-1"},
        {27, "Vietnamese (Windows-1258)", "Windows-1258"},
        {-1, "", ""},
        {28, "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(sets.GetDescription(c.index), c.description) << c.index;
        EXPECT_EQ(sets.GetValue(c.index), c.value) << c.index;
    }
    // The description repeats the value in brackets at its end, as "Unicode (UTF-8)" does for
    // "UTF-8". A row edited in one column alone fails here.
    for (int i = 0; i < sets.GetItemCount(); ++i)
    {
        const wxString value = sets.GetValue(i);
        EXPECT_FALSE(value.empty()) << i;
        EXPECT_TRUE(sets.GetDescription(i).EndsWith(" (" + value + ")")) << i;
    }
}

TEST(CharsetTables, StoredCharacterSetSelectsItsRowIgnoringCase)
{
    const CCharacterSet sets;
    const struct
    {
        const char* stored;
        int row;
    } cases[] = {{"UTF-8", 23}, {"utf-8", 23}, {"shift_jis", 17}, {"windows-1252", 26},
                 {"", -1},      {"UTF-16", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(sets.FindValue(c.stored), c.row) << c.stored;
}

TEST(CharsetTables, LanguageRows)
{
    const CLanguageID languages;
    ASSERT_EQ(languages.GetItemCount(), 149);
    const struct
    {
        int index;
        const char* code;
        const char* name;
    } cases[] = {
        {0, "af", "Afrikaans"},
        {15, "ar-sy", "Arabic (Syria)"},
        {21, "az-cyrl", "Azeri (Cyrillic)"},
        {36, "dv", "Divehi"},
        {50, "en-us", "English (United States)"},
        {62, "mk", "FYRO Macedonian"},
        {64, "gd", "Gaelic (Scotland)"},
        {88, "mk", "Macedonian (FYROM)"},
        {128, "st", "Sutu"},
        {147, "yi", "Yiddish"},
        {148, "zu", "Zulu"},
        {-1, "", ""},
        {149, "", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(languages.GetLanguageCode(c.index), c.code) << c.index;
        EXPECT_EQ(languages.GetLanguageName(c.index), c.name) << c.index;
    }
}

// The order of the parts matters: "az-cyrl" and "ar-sy" match, while the old "az-az-cyrl" does
// not, because a script may not follow a region.
TEST(CharsetTables, EveryLanguageCodeIsAWellFormedTag)
{
    // language, then optional script (4 letters) and region (2 letters)
    const std::regex tag("[a-z]{2,3}(-[a-z]{4})?(-[a-z]{2})?");
    const CLanguageID languages;
    for (int i = 0; i < languages.GetItemCount(); ++i)
    {
        const std::string code = languages.GetLanguageCode(i).ToStdString();
        EXPECT_TRUE(std::regex_match(code, tag)) << i << ": " << code;
        const wxString name = languages.GetLanguageName(i);
        EXPECT_EQ(name.Freq('('), name.Freq(')')) << i << ": " << name;
    }
}

// FindCode has to translate old codes before it searches: "ar-se" is in no expected row, but
// becomes "ar-sy" and so finds Syria. "mk" stands in rows 62 and 88, and the lower index wins.
TEST(CharsetTables, StoredLanguageSelectsItsRow)
{
    const CLanguageID languages;
    const struct
    {
        const char* stored;
        const char* name;
    } cases[] = {
        {"mk", "FYRO Macedonian"}, // the first of the two rows
        {"EN-US", "English (United States)"},
        {"de", "German (Germany)"},
        // Codes stored by earlier versions still find their language.
        {"ar-se", "Arabic (Syria)"},
        {"sx", "Sutu"},
        {"DIV", "Divehi"},
        {"ji", "Yiddish"},
        {"az-az-cyrl", "Azeri (Cyrillic)"},
        {"az-az-latn", "Azeri (Latin)"},
        {"uz-uz-cyrl", "Uzbek (Cyrillic)"},
        {"uz-uz-latn", "Uzbek (Latin)"},
    };
    for (const auto& c : cases)
    {
        const int row = languages.FindCode(c.stored);
        EXPECT_EQ(languages.GetLanguageName(row), c.name) << c.stored;
        // Lowered because the stored text may have capitals, as "EN-US" has, while the table's
        // codes are in small letters.
        EXPECT_EQ(languages.GetLanguageCode(row), CLanguageID::UpdateLegacyCode(c.stored).Lower())
            << c.stored;
    }
    EXPECT_EQ(languages.FindCode("xx-yy"), -1);
    EXPECT_EQ(languages.FindCode(""), -1);
    EXPECT_EQ(CLanguageID::UpdateLegacyCode("fr-ca"), "fr-ca");
    EXPECT_EQ(CLanguageID::UpdateLegacyCode("Ar-SE"), "ar-sy");
}
