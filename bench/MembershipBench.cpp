// The member store of published membership pages, run by php-cli on a flat
// file of 10,000 members: 1,000 logins' look-ups (the lock, the read, the
// parse, the match) and 100 sign-ups (the duplicate test and the whole file
// written beside and renamed), against PHP reading the same file as often
// (1,100 times), in the same run, the two taking turns. The counter "ratio"
// is the store's time over the plain reads', "ratio_min" and "ratio_max"
// its range over the rounds. A login's password check (one bcrypt hash at
// PHP's default cost, made deliberately slow) comes on top of its look-up:
// "verify_ms" is its time, measured in the same run; a sign-up's hash costs
// the same.
#include "objects/membership/MembershipModule.h"

#include <benchmark/benchmark.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
const char* const kScript = R"php(<?php
// membership-bench.php MODULE DATABASE MODE: prints the seconds MODE took.
require $argv[1];
$db = $argv[2];
$mode = $argv[3];
$store = array('type' => 'file', 'file' => $db);
$start = microtime(true);
if ($mode === 'store')
{
   for ($i = 0; $i < 1000; $i++)
   {
      MemberFindAll($store, 'username', 'member' . (($i * 7919) % 10000), $found);
      if (count($found) !== 1) { echo "lost member\n"; exit(1); }
   }
   for ($i = 0; $i < 100; $i++)
   {
      if (MemberAdd($store, array('username' => 'new' . $i . '_' . getmypid(), 'password' => '$2y$10$abcdefghijklmnopqrstuv0123456789abcdefghijklmnopqrstu', 'email' => 'n@example.com', 'fullname' => 'New', 'active' => '1')) !== 'ok') { echo "sign-up failed\n"; exit(1); }
   }
}
else if ($mode === 'read')
{
   for ($i = 0; $i < 1100; $i++)
   {
      $text = file_get_contents($db);
      if ($text === false) { exit(1); }
   }
}
else
{
   $hash = password_hash('a password', PASSWORD_DEFAULT);
   $start = microtime(true);
   for ($i = 0; $i < 5; $i++) { password_verify('a password', $hash); }
   echo (microtime(true) - $start) / 5, "\n";
   exit(0);
}
echo microtime(true) - $start, "\n";
)php";

bool WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

// Runs the bench script in mode; the seconds it reported, or a negative
// number when it failed.
double RunPhp(const wxString& folder, const char* mode)
{
    const std::string command = "php '" + std::string((folder + "/membership-bench.php").utf8_str()) + "' '" +
                                std::string((folder + "/membership.php").utf8_str()) + "' '" +
                                std::string((folder + "/usersdb.php").utf8_str()) + "' " + mode + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    std::string output;
    char buffer[256];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    if (pclose(pipe) != 0)
        return -1;
    return std::atof(output.c_str());
}

// A file of 10,000 members, as the membership pages write it.
bool WriteMembers(const wxString& path)
{
    std::string text = "<?php exit; ?>\r\n";
    for (int i = 0; i < 10000; ++i)
        text += "member" + std::to_string(i) + "|$2y$10$abcdefghijklmnopqrstuv0123456789abcdefghijklmnopqrstu|m" +
                std::to_string(i) + "@example.com|Member " + std::to_string(i) + "|1|NA\r\n";
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text.data(), text.size()) == text.size();
}

void BM_MembershipStore(benchmark::State& state)
{
    const wxString folder = wxFileName::CreateTempFileName("brisel-members");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    if (!WriteText(folder + "/membership.php", wxS("<?php\r\n") + MembershipModuleCode()) ||
        !WriteText(folder + "/membership-bench.php", wxString::FromUTF8(kScript)))
    {
        state.SkipWithError("the bench files could not be written");
        return;
    }
    double ratioMin = 1e300, ratioMax = 0, storeTotal = 0, readTotal = 0;
    int rounds = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!WriteMembers(folder + "/usersdb.php"))
        {
            state.SkipWithError("the member file could not be written");
            break;
        }
        state.ResumeTiming();
        const double store = RunPhp(folder, "store");
        state.PauseTiming();
        const double read = RunPhp(folder, "read");
        state.ResumeTiming();
        if (store <= 0 || read <= 0)
        {
            state.SkipWithError("php-cli failed (is php installed?)");
            break;
        }
        const double ratio = store / read;
        ratioMin = std::min(ratioMin, ratio);
        ratioMax = std::max(ratioMax, ratio);
        storeTotal += store;
        readTotal += read;
        ++rounds;
    }
    if (rounds > 0)
    {
        state.counters["ratio"] = storeTotal / readTotal;
        state.counters["ratio_min"] = ratioMin;
        state.counters["ratio_max"] = ratioMax;
        state.counters["store_s"] = storeTotal / rounds;
        state.counters["read_s"] = readTotal / rounds;
        state.counters["verify_ms"] = RunPhp(folder, "verify") * 1000;
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(BM_MembershipStore)->Iterations(3)->Unit(benchmark::kSecond);
} // namespace

BENCHMARK_MAIN();
