#include "core/UnicodeText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}
} // namespace

TEST(UnicodeText, WordCharactersOfEveryScript)
{
    const struct
    {
        wxUniChar::value_type code;
        bool word;
        bool digit;
        bool ideographic;
    } cases[] = {
        {'a', true, false, false},          {'Z', true, false, false},   {'7', true, true, false},
        {' ', false, false, false},         {'-', false, false, false},  {0xA0, false, false, false},
        {0xE9, true, false, false},         {0xDF, true, false, false},  {0x3BA, true, false, false},  // e acute, sharp s, kappa
        {0x416, true, false, false},        {0x5E9, true, false, false}, {0x5B8, true, false, false},  // Zhe, shin, qamats
        {0x645, true, false, false},        {0x64E, true, false, false}, {0x661, true, true, false},   // meem, fatha, Arabic 1
        {0x4E2D, true, false, true},        {0x3042, true, false, true}, {0x30AB, true, false, true},  // zhong, a, ka
        {0xAC00, true, false, false},       {0x20000, true, false, true},                               // Hangul ga, ext. B
        {0x3002, false, false, false},      {0xFF0C, false, false, false},                              // CJK full stop, comma
        {0x1F600, false, false, false},     {0x2028, false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsWordCharacter(c.code), c.word) << std::hex << c.code;
        EXPECT_EQ(IsDecimalDigit(c.code), c.digit) << std::hex << c.code;
        EXPECT_EQ(IsIdeographic(c.code), c.ideographic) << std::hex << c.code;
    }
}

TEST(UnicodeText, LowerCaseFollowsTheUnicodeRulesInEveryLocale)
{
    const struct
    {
        const char* text; // UTF-8
        const char* lower;
    } cases[] = {
        {"Caf\xC3\x89 STRASSE Stra\xC3\x9F" "e", "caf\xC3\xA9 strasse stra\xC3\x9F" "e"},
        // Greek: a capital sigma ending a word is the final sigma.
        {"\xCE\x9A\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82 \xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3 \xCE\xA3\xCE\x9F\xCE\xA6\xCE\x9F\xCE\xA3",
         "\xCE\xBA\xCE\xB1\xCE\xBB\xCF\x8E\xCF\x82 \xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82 \xCF\x83\xCE\xBF\xCF\x86\xCE\xBF\xCF\x82"},
        // Cyrillic, Armenian, Georgian Mtavruli, full-width Latin.
        {"\xD0\x9C\xD0\x98\xD0\xA0 \xD4\xB1 \xE1\xB2\x90 \xEF\xBC\xA1", "\xD0\xBC\xD0\xB8\xD1\x80 \xD5\xA1 \xE1\x83\x90 \xEF\xBD\x81"},
        // Capital I with dot: i and a combining dot above.
        {"\xC4\xB0stanbul", "i\xCC\x87stanbul"},
        // Scripts without case, and characters outside the BMP.
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE4\xB8\xAD\xE6\x96\x87 \xF0\x90\x90\x80", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE4\xB8\xAD\xE6\x96\x87 \xF0\x90\x90\xA8"},
        {"", ""},
    };
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "tr_TR.UTF-8", "de_DE.UTF-8"})
    {
        std::setlocale(LC_ALL, locale);
        for (const auto& c : cases)
            EXPECT_EQ(ToLowerText(U(c.text)), U(c.lower)) << locale << ": " << c.text;
    }
    std::setlocale(LC_ALL, previous.c_str());
}
