// The shipped themes in groups, for the browser checks that load a page in
// every theme: each group is a case of its own, so that the groups spread
// over the test shards, and together they check every theme. The checks
// that run on each jQuery version a page can choose are cases of their own
// likewise, named after the version.
#pragma once

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/dir.h>

#include <string>

namespace themegroups
{
constexpr int ShippedCount = 24;
constexpr int GroupSize = 6;
constexpr int GroupCount = ShippedCount / GroupSize;

// The names of the theme folders below folder, sorted.
inline wxArrayString ThemeNames(const wxString& folder)
{
    wxArrayString names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
        names.Add(name);
    names.Sort();
    return names;
}

// Group number group of the sorted names: [group * GroupSize, + GroupSize).
inline wxArrayString Group(const wxArrayString& names, int group)
{
    wxArrayString part;
    for (size_t i = static_cast<size_t>(group) * GroupSize;
         i < names.size() && i < static_cast<size_t>(group + 1) * GroupSize; ++i)
        part.Add(names[i]);
    return part;
}

// "Themes1To6", "Themes7To12", ... as the cases' names.
inline std::string GroupName(const ::testing::TestParamInfo<int>& info)
{
    return "Themes" + std::to_string(info.param * GroupSize + 1) + "To" + std::to_string((info.param + 1) * GroupSize);
}
// "JQuery1_7_2", "JQuery1_11_2", "JQuery2_1_3" for a page's jQuery version
// (0, 1, 2) as a case's name.
inline std::string JQueryName(int version)
{
    switch (version)
    {
    case 0:
        return "JQuery1_7_2";
    case 1:
        return "JQuery1_11_2";
    default:
        return "JQuery2_1_3";
    }
}

inline std::string JQueryCaseName(const ::testing::TestParamInfo<int>& info)
{
    return JQueryName(info.param);
}
} // namespace themegroups
