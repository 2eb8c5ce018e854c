/*
 * Answers the choice lists for character sets and languages from fixed tables in read-only memory.
 * A row's position in its table is the index callers pass in and the Find methods give back, so a
 * list can be filled by counting from 0 and a stored setting turned back into a selected row.
 * Character set rows hold one text from which the value is extracted, while language rows hold
 * code and name apart. Stored language codes first pass through a small table of replacements.
 * Nothing here changes after start, so no order of calls matters.
 */
#include "core/CharsetTables.h"

#include "core/StringHelpers.h"

#include <iterator>

namespace
{
// The value is not kept apart: GetValue takes it out of the description, so a new row must end
// with its charset name in parentheses. Inserting a row shifts the indexes of those after it,
// which matters only to code that keeps an index instead of the value.
const char* const g_CharacterSet[] = {
    "Arabic (ISO-8859-6)",
    "Arabic (Windows-1256)",
    "Baltic (Windows-1257)",
    "Central European (ISO-8859-2)",
    "Central European (Windows-1250)",
    "Chinese Simplified (GB18030)",
    "Chinese Simplified (GB2312)",
    "Chinese Traditional (BIG5)",
    "Cyrillic (ISO-8859-5)",
    "Cyrillic (Windows-1251)",
    "Cyrillic (KOI8-R)",
    "Greek (ISO-8859-7)",
    "Greek (Windows-1253)",
    "Hebrew (ISO-8859-8)",
    "Hebrew (Windows-1255)",
    "Japanese (EUC-JP)",
    "Japanese (ISO-2022-JP)",
    "Japanese (SHIFT_JIS)",
    "Korean (KSC5601)",
    "Korean (EUC-KR)",
    "Thai (Windows-874)",
    "Turkish (ISO-8859-9)",
    "Turkish (Windows-1254)",
    "Unicode (UTF-8)",
    "US (US-ASCII)",
    "US/Western European (ISO-8859-1)",
    "US/Western European (Windows-1252)",
    "Vietnamese (Windows-1258)",
};

// One selectable language. Rows are ordered for display, roughly by name and not by code, so a
// lookup has to walk the table rather than search it by halves.
struct LanguageRow
{
    // Written in lower case in this table; the lookup ignores case, but GetLanguageCode hands it
    // out exactly as it stands here.
    const char* code;
    // Plain ASCII, like the other texts here, so that turning it into a wxString gives the same
    // characters in any locale.
    const char* name;
};

// Codes are the tags written into lang attributes and feeds. "mk" appears
// twice on purpose: both names have always been offered.
const LanguageRow g_Language[] = {
    {"af", "Afrikaans"}, // 0
    {"sq", "Albanian"},
    {"ar", "Arabic"},
    {"ar-dz", "Arabic (Algeria)"},
    {"ar-bh", "Arabic (Bahrain)"},
    {"ar-eg", "Arabic (Egypt)"},
    {"ar-iq", "Arabic (Iraq)"},
    {"ar-jo", "Arabic (Jordan)"},
    {"ar-kw", "Arabic (Kuwait)"},
    {"ar-lb", "Arabic (Lebanon)"},
    {"ar-ly", "Arabic (Libya)"}, // 10
    {"ar-ma", "Arabic (Morocco)"},
    {"ar-om", "Arabic (Oman)"},
    {"ar-qa", "Arabic (Qatar)"},
    {"ar-sa", "Arabic (Saudi Arabia)"},
    {"ar-sy", "Arabic (Syria)"},
    {"ar-tn", "Arabic (Tunisia)"},
    {"ar-ae", "Arabic (U.A.E.)"},
    {"ar-ye", "Arabic (Yemen)"},
    {"hy", "Armenian"},
    {"as", "Assamese"}, // 20
    {"az-cyrl", "Azeri (Cyrillic)"},
    {"az-latn", "Azeri (Latin)"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bn", "Bengali"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"zh", "Chinese"},
    {"zh-cn", "Chinese (PRC)"},
    {"zh-hk", "Chinese (Hong Kong SAR)"}, // 30
    {"zh-sg", "Chinese (Singapore)"},
    {"zh-tw", "Chinese (Taiwan)"},
    {"hr", "Croatian"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"dv", "Divehi"},
    {"nl-be", "Dutch (Belgium)"},
    {"nl", "Dutch (Netherlands)"},
    {"en", "English"},
    {"en-au", "English (Australia)"}, // 40
    {"en-bz", "English (Belize)"},
    {"en-ca", "English (Canada)"},
    {"en-ie", "English (Ireland)"},
    {"en-jm", "English (Jamaica)"},
    {"en-nz", "English (New Zealand)"},
    {"en-ph", "English (Philippines)"},
    {"en-za", "English (South Africa)"},
    {"en-tt", "English (Trinidad)"},
    {"en-gb", "English (United Kingdom)"},
    {"en-us", "English (United States)"}, // 50
    {"en-zw", "English (Zimbabwe)"},
    {"et", "Estonian"},
    {"fo", "Faeroese"},
    {"fa", "Farsi"},
    {"fi", "Finnish"},
    {"fr-be", "French (Belgium)"},
    {"fr-ca", "French (Canada)"},
    {"fr", "French (France)"},
    {"fr-lu", "French (Luxembourg)"},
    {"fr-mc", "French (Monaco)"}, // 60
    {"fr-ch", "French (Switzerland)"},
    {"mk", "FYRO Macedonian"},
    {"ga", "Gaelic"},
    {"gd", "Gaelic (Scotland)"},
    {"gl", "Galician"},
    {"ka", "Georgian"},
    {"de-at", "German (Austria)"},
    {"de", "German (Germany)"},
    {"de-li", "German (Liechtenstein)"},
    {"de-lu", "German (Luxembourg)"}, // 70
    {"de-ch", "German (Switzerland)"},
    {"el", "Greek"},
    {"gu", "Gujarati"},
    {"he", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian (Italy)"},
    {"it-ch", "Italian (Switzerland)"}, // 80
    {"ja", "Japanese"},
    {"kn", "Kannada"},
    {"kk", "Kazakh"},
    {"kok", "Konkani"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"mk", "Macedonian (FYROM)"},
    {"ml", "Malayalam"},
    {"ms", "Malaysian"}, // 90
    {"mt", "Maltese"},
    {"mr", "Marathi"},
    {"ne", "Nepali (India)"},
    {"no", "Norwegian"},
    {"nb-no", "Norwegian (Bokmal)"},
    {"nn-no", "Norwegian (Nynorsk)"},
    {"or", "Oriya"},
    {"pl", "Polish"},
    {"pt-br", "Portuguese (Brazil)"},
    {"pt", "Portuguese (Portugal)"}, // 100
    {"pa", "Punjabi"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sa", "Sanskrit"},
    {"sr-cyrl", "Serbian (Cyrillic)"},
    {"sr", "Serbian (Latin)"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"es-ar", "Spanish (Argentina)"}, // 110
    {"es-bo", "Spanish (Bolivia)"},
    {"es-cl", "Spanish (Chile)"},
    {"es-co", "Spanish (Colombia)"},
    {"es-cr", "Spanish (Costa Rica)"},
    {"es-do", "Spanish (Dominican Republic)"},
    {"es-ec", "Spanish (Ecuador)"},
    {"es-sv", "Spanish (El Salvador)"},
    {"es-gt", "Spanish (Guatemala)"},
    {"es-hn", "Spanish (Honduras)"},
    {"es-mx", "Spanish (Mexico)"}, // 120
    {"es-ni", "Spanish (Nicaragua)"},
    {"es-pa", "Spanish (Panama)"},
    {"es-py", "Spanish (Paraguay)"},
    {"es-pe", "Spanish (Peru)"},
    {"es-pr", "Spanish (Puerto Rico)"},
    {"es-uy", "Spanish (Uruguay)"},
    {"es-ve", "Spanish (Venezuela)"},
    {"st", "Sutu"},
    {"sw", "Swahili"},
    {"sv", "Swedish"}, // 130
    {"sv-fi", "Swedish (Finland)"},
    {"syr", "Syriac"},
    {"ta", "Tamil"},
    {"tt", "Tatar"},
    {"te", "Telugu"},
    {"th", "Thai"},
    {"tn", "Tswana"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"ur", "Urdu"}, // 140
    {"uz", "Uzbek"},
    {"uz-cyrl", "Uzbek (Cyrillic)"},
    {"uz-latn", "Uzbek (Latin)"},
    {"vi", "Vietnamese"},
    {"cy", "Welsh"},
    {"xh", "Xhosa"},
    {"yi", "Yiddish"},
    {"zu", "Zulu"},
};

// Codes stored by earlier versions that are not valid language tags, with
// the tags that replace them in the table above.
struct LegacyCode
{
    // None of these codes is also a row of g_Language; if one were, that row could no longer be
    // found, as the replacement comes before the search.
    const char* stored;
    // Has to be a code of g_Language, or FindCode would answer -1 for the stored one. It is not
    // looked up here a second time, so replacements cannot be chained.
    const char* current;
};

const LegacyCode g_LegacyLanguageCode[] = {
    {"ar-se", "ar-sy"},
    {"sx", "st"},
    {"div", "dv"},
    {"ji", "yi"},
    {"az-az-cyrl", "az-cyrl"},
    {"az-az-latn", "az-latn"},
    {"uz-uz-cyrl", "uz-cyrl"},
    {"uz-uz-latn", "uz-latn"},
};

// Both counts are taken from the arrays, so adding or removing a row moves the range checks and
// the loops along with it.
const int kCharacterSetCount = static_cast<int>(std::size(g_CharacterSet));
const int kLanguageCount = static_cast<int>(std::size(g_Language));
} // namespace

int CCharacterSet::GetItemCount() const
{
    return kCharacterSetCount;
}

// The bounds test covers negative indexes too, so the -1 of a failed FindValue may be passed
// straight in and gives an empty text.
wxString CCharacterSet::GetDescription(int index) const
{
    if (index < 0 || index >= kCharacterSetCount)
        return wxEmptyString;
    return g_CharacterSet[index];
}

// Row 23, "Unicode (UTF-8)", gives "UTF-8". The range is tested before the table is read, as in
// GetDescription.
wxString CCharacterSet::GetValue(int index) const
{
    if (index < 0 || index >= kCharacterSetCount)
        return wxEmptyString;
    wxString description = g_CharacterSet[index];
    return ExtractValue(description);
}

// Compares with the bare charset name, not with the description: "utf-8" gives 23, while "Unicode
// (UTF-8)" gives -1. The value of a row is extracted anew for every comparison, which is cheap
// enough for a table this short.
int CCharacterSet::FindValue(const wxString& stored) const
{
    for (int i = 0; i < kCharacterSetCount; ++i)
    {
        if (GetValue(i).IsSameAs(stored, false))
            return i;
    }
    // No row is chosen as a default; the caller decides what an unknown setting shows.
    return -1;
}

int CLanguageID::GetItemCount() const
{
    return kLanguageCount;
}

// Names are unique in the table although codes are not: rows 62 and 88 both have "mk" but show
// different names.
wxString CLanguageID::GetLanguageName(int index) const
{
    if (index < 0 || index >= kLanguageCount)
        return wxEmptyString;
    return g_Language[index].name;
}

// The result is what FindCode takes back, and the way there and back keeps the index except for
// the repeated code: row 88 gives "mk", and looking up "mk" gives row 62.
wxString CLanguageID::GetLanguageCode(int index) const
{
    if (index < 0 || index >= kLanguageCount)
        return wxEmptyString;
    return g_Language[index].code;
}

// Needs no object, so a stored setting can be brought up to date without a list at hand. Case is
// ignored in the match, and the replacement is in lower case: "AR-SE" gives "ar-sy".
wxString CLanguageID::UpdateLegacyCode(const wxString& code)
{
    for (const LegacyCode& legacy : g_LegacyLanguageCode)
    {
        if (code.IsSameAs(legacy.stored, false))
            return legacy.current;
    }
    // Unknown and empty codes come through here as well, in the case they were given; being
    // returned does not mean that a code is in the table.
    return code;
}

// Whole codes are compared, with no falling back from a regional tag to its language: "EN-US"
// gives 50, but "fr-fr" gives -1 although "fr" has a row.
int CLanguageID::FindCode(const wxString& stored) const
{
    // Must come before the search, since the old codes have no rows of their own: "ar-se" becomes
    // "ar-sy" and is found at 15.
    const wxString code = UpdateLegacyCode(stored);
    for (int i = 0; i < kLanguageCount; ++i)
    {
        if (code.IsSameAs(g_Language[i].code, false))
            return i;
    }
    return -1;
}
