// The words of a page's site-map settings. Pages store the change frequency
// and the priority as indexes; the site map, the site-map settings dialog
// and the site manager's Site Map submenu all take their words from here.
#pragma once

namespace sitemap
{
constexpr int kFrequencyCount = 7;
constexpr int kPriorityCount = 11;
// Index of a new page's change frequency ("monthly") and priority ("0.5").
constexpr int kDefaultFrequency = 4;
constexpr int kDefaultPriority = 5;

// The words of sitemap.xml, which the settings dialog shows translated.
inline const char* FrequencyWord(int index)
{
    static const char* const words[kFrequencyCount] = {"always", "hourly", "daily", "weekly",
                                                       "monthly", "yearly", "never"};
    return index >= 0 && index < kFrequencyCount ? words[index] : "";
}

// The same frequencies as the site manager's menu labels them (translated there).
inline const char* FrequencyLabel(int index)
{
    static const char* const labels[kFrequencyCount] = {"Always", "Hourly", "Daily", "Weekly",
                                                        "Monthly", "Yearly", "Never"};
    return index >= 0 && index < kFrequencyCount ? labels[index] : "";
}

// Priorities are numbers and never translated; the last one is "0".
inline const char* PriorityText(int index)
{
    static const char* const texts[kPriorityCount] = {"1.0", "0.9", "0.8", "0.7", "0.6", "0.5",
                                                      "0.4", "0.3", "0.2", "0.1", "0"};
    return index >= 0 && index < kPriorityCount ? texts[index] : "";
}
} // namespace sitemap
