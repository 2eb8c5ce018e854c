// The report of a site tool of tests/tools (processor_site.py,
// signup_site.py, hosting_pages.py, ...): one line per check, "OK\tname" or
// "FAIL\tname\tdetail", and "DONE" when the tool got to its end.
#pragma once

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include <string>

namespace testutil
{
// The checks that passed; every other line but "DONE" fails the test.
inline size_t CountToolChecks(const std::string& output, bool& done)
{
    size_t passed = 0;
    done = false;
    for (const wxString& line : wxStringTokenize(wxString::FromUTF8(output), "\n", wxTOKEN_STRTOK))
    {
        if (line.StartsWith("OK\t"))
            ++passed;
        else if (line == "DONE")
            done = true;
        else
            ADD_FAILURE() << line.utf8_string();
    }
    return passed;
}

// The hosting web servers a tool takes in BRISEL_WEB_SERVER
// (tests/tools/web_servers.py), each a case of a parameterised test.
inline auto HostingServers()
{
    return ::testing::Values("apache-all", "apache-none", "apache-limited", "nginx");
}

// The case's name: the server's, "apache_all" for "apache-all".
inline std::string HostingServerName(const ::testing::TestParamInfo<const char*>& info)
{
    wxString name = wxString::FromUTF8(info.param);
    name.Replace("-", "_");
    return name.utf8_string();
}
} // namespace testutil
