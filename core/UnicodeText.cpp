#include "core/UnicodeText.h"

#include <algorithm>
#include <iterator>

namespace
{
struct SCodeRange
{
    wxUniChar::value_type first;
    wxUniChar::value_type last;
};

// Every stride-th character from first to last has the lower case
// character + delta.
struct SLowerRun
{
    wxUniChar::value_type first;
    wxUniChar::value_type last;
    int delta;
    int stride;
};

#include "core/UnicodeTables.inc"

template <size_t N>
bool InRanges(const SCodeRange (&ranges)[N], wxUniChar::value_type code)
{
    const SCodeRange* end = ranges + N;
    const SCodeRange* found =
        std::lower_bound(ranges, end, code, [](const SCodeRange& range, wxUniChar::value_type c) { return range.last < c; });
    return found != end && found->first <= code;
}

wxUniChar::value_type SimpleLower(wxUniChar::value_type code)
{
    const SLowerRun* end = kLowerRuns + std::size(kLowerRuns);
    const SLowerRun* found = std::lower_bound(kLowerRuns, end, code,
                                              [](const SLowerRun& run, wxUniChar::value_type c) { return run.last < c; });
    if (found == end || found->first > code || (code - found->first) % found->stride != 0)
        return code;
    return static_cast<wxUniChar::value_type>(static_cast<long>(code) + found->delta);
}

const wxUniChar::value_type kCapitalSigma = 0x3A3;
const wxUniChar::value_type kFinalSigma = 0x3C2;
const wxUniChar::value_type kCapitalIWithDot = 0x130;
const wxUniChar::value_type kCombiningDotAbove = 0x307;
} // namespace

bool IsWordCharacter(wxUniChar::value_type code)
{
    return InRanges(kWordRanges, code);
}

bool IsDecimalDigit(wxUniChar::value_type code)
{
    return InRanges(kDigitRanges, code);
}

bool IsIdeographic(wxUniChar::value_type code)
{
    static const SCodeRange ideographic[] = {
        {0x2E80, 0x2FDF},   // CJK and Kangxi radicals
        {0x3005, 0x3007},   // iteration mark, closing mark, ideographic zero
        {0x3021, 0x3029},   // Hangzhou numerals
        {0x3031, 0x3035},   // kana repeat marks
        {0x3038, 0x303C},
        {0x3040, 0x30FF},   // Hiragana, Katakana
        {0x3190, 0x319F},   // Kanbun
        {0x31F0, 0x31FF},   // Katakana phonetic extensions
        {0x3400, 0x4DBF},   // CJK extension A
        {0x4E00, 0x9FFF},   // CJK unified ideographs
        {0xF900, 0xFAFF},   // CJK compatibility ideographs
        {0xFF66, 0xFF9F},   // half-width Katakana
        {0x1B000, 0x1B16F}, // kana supplement and extensions
        {0x20000, 0x3134F}, // CJK extensions B to G, compatibility supplement
    };
    return InRanges(ideographic, code);
}

wxString ToLowerText(const wxString& text)
{
    wxString lower;
    lower.reserve(text.length());
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar::value_type code = text[i].GetValue();
        if (code < 0x80)
        {
            lower += static_cast<wchar_t>(code >= 'A' && code <= 'Z' ? code + 32 : code);
            continue;
        }
        if (code == kCapitalIWithDot)
        {
            lower += 'i';
            lower += static_cast<wchar_t>(kCombiningDotAbove);
            continue;
        }
        if (code == kCapitalSigma)
        {
            // Final when a letter stands before it and none follows.
            const bool after = i > 0 && IsWordCharacter(text[i - 1].GetValue());
            const bool before = i + 1 < length && IsWordCharacter(text[i + 1].GetValue());
            if (after && !before)
            {
                lower += static_cast<wchar_t>(kFinalSigma);
                continue;
            }
        }
        lower += static_cast<wchar_t>(SimpleLower(code));
    }
    return lower;
}
