// The feed relay's address check, run by real PHP on the library script the
// site publishes: every form of a loopback, private, link-local or reserved
// address is refused, IPv6 forms that carry such an IPv4 address too;
// public addresses pass.
#include "TestPaths.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
struct SAddress
{
    const char* ip;
    bool allowed;
};

const SAddress kAddresses[] = {
    // IPv4.
    {"127.0.0.1", false}, {"127.1.2.3", false}, {"10.0.0.1", false}, {"172.16.5.4", false}, {"192.168.1.1", false},
    {"169.254.169.254", false}, {"100.64.0.1", false}, {"0.0.0.0", false}, {"224.0.0.1", false},
    {"255.255.255.255", false}, {"93.184.216.34", true}, {"8.8.8.8", true},
    // IPv6 of its own.
    {"::1", false}, {"::", false}, {"fe80::1", false}, {"fc00::1", false}, {"fd12:3456::1", false},
    {"fec0::1", false}, {"ff02::1", false}, {"2001:db8::1", false}, {"2606:4700:4700::1111", true},
    {"2a00:1450:4001:81b::200e", true},
    // IPv4 inside IPv6: compatible, mapped (both spellings), translated,
    // NAT64, 6to4 and Teredo forms of private and loopback addresses.
    {"::127.0.0.1", false}, {"::7f00:1", false}, {"::10.0.0.1", false}, {"::169.254.169.254", false},
    {"::8.8.8.8", false}, {"::ffff:127.0.0.1", false}, {"::ffff:7f00:1", false}, {"::ffff:0:127.0.0.1", false},
    {"64:ff9b::127.0.0.1", false}, {"64:ff9b:1::a00:1", false}, {"2002:7f00:1::1", false},
    {"2002:a9fe:a9fe::1", false}, {"2002:c0a8:101::1", false}, {"2001:0:4136:e378:8000:63bf:3fff:fdd2", false},
    {"2002:5db8:d822::1", true},
    // Not an address at all.
    {"localhost", false}, {"127.0.0.1.", false}, {"", false},
};
} // namespace

TEST(NewsFetchAddress, EveryPrivateFormIsRefusedPublicOnesPass)
{
    testutil::CTempDir dir;
    wxString script = "<?php\nrequire '" + wxString(BRISEL_SOURCE_DIR) + "/resources/library/bz.newsfetch.php';\n"
                      "foreach (array_slice($argv, 1) as $ip) { echo $ip, '=', bz_news_allowed_address($ip) ? '1' : '0', \"\\n\"; }\n";
    const wxString file = dir.File("check.php");
    {
        wxFFile out(file, "wb");
        ASSERT_TRUE(out.Write(script, wxConvUTF8));
    }
    std::string command = "php " + std::string(file.utf8_str());
    for (const SAddress& address : kAddresses)
        command += std::string(" '") + address.ip + "'";
    command += " 2>&1";
    std::string output;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        ASSERT_TRUE(pipe);
        std::array<char, 4096> buffer{};
        size_t read = 0;
        while ((read = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
            output.append(buffer.data(), read);
    }
    for (const SAddress& address : kAddresses)
    {
        const std::string line = std::string("\n") + address.ip + "=" + (address.allowed ? "1" : "0") + "\n";
        EXPECT_NE(("\n" + output).find(line), std::string::npos) << address.ip << " should be "
                                                                 << (address.allowed ? "allowed" : "refused") << "\n"
                                                                 << output;
    }
}
