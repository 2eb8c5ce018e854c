/*
 * Looks a border style index up in a fixed table after checking its range: 9 gives "none".
 */
#include "core/BorderStyles.h"

wxString GetBorderStyleKeyword(int style)
{
    static const wchar_t* const kKeywords[kBorderStyleCount] = {
        L"none", L"dotted", L"dashed", L"solid", L"double", L"groove", L"ridge", L"inset", L"outset",
    };
    if (style < 0 || style >= kBorderStyleCount)
        return wxS("none");
    return kKeywords[style];
}
