// Feeds arbitrary text to the style sheet reader and asks every question of
// every section it found: imported pages bring style sheets from anywhere.
#include "core/CssParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.empty())
        for (size_t i = 1; i < size; ++i)
            text += wxUniChar(static_cast<unsigned>(data[i]));

    CCssParser parser;
    parser.m_KeepCase = (data[0] & 1) != 0;
    parser.Parse(text);
    parser.SplitAndAdd("#fuzz", text);

    const CArrayCCssSection& sections = parser.GetSections();
    for (size_t i = 0; i < sections.GetCount(); ++i)
    {
        const wxString selector = sections[i].m_Selector;
        for (const wxString& name : sections[i].m_Names)
            (void)parser.GetValue(selector, name);
        // Colours are left out: converting colour names needs the running toolkit.
        (void)parser.GetBorderWidth(selector);
        (void)parser.GetBorderStyle(selector);
        (void)parser.GetBackgroundImage(selector);
        (void)parser.GetBackgroundPosition(selector, true);
        (void)parser.GetBackgroundRepeat(selector);
        (void)parser.GetBackgroundHorizontalAlignment(selector);
        (void)parser.GetBackgroundVerticalAlignment(selector);
    }
    return 0;
}
