// What is left of the servers a test harness started: the harnesses in
// tests/tools start each server in a process group of its own and, when the
// environment names a file in BRISEL_HARNESS_GROUPS_FILE, list the group ids
// there, one a line, and "ID gone TICKS" once the group is ended and nothing
// of it runs (tests/tools/process_groups.py). After the harness has ended,
// none of those groups may hold a running process that started before the
// group was gone: the system gives an ended group's id to the next program
// that takes the number (on a busy machine within seconds), and a build's
// job or another test's server in a group of that id is no leftover.
#pragma once

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/string.h>
#include <wx/tokenzr.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testutil
{
// A group a harness listed, and when it was gone: the clock ticks since the
// system started (as /proc gives a process's start), -1 when never.
struct SListedGroup
{
    long m_group = 0;
    long long m_goneAt = -1;
};

// The groups listed in the file, in the order they were started.
inline std::vector<SListedGroup> ListedGroups(const wxString& listing)
{
    std::vector<SListedGroup> groups;
    wxFFile file;
    wxString text;
    if (!file.Open(listing, "r") || !file.ReadAll(&text))
        return groups;
    for (const wxString& line : wxStringTokenize(text, "\n", wxTOKEN_STRTOK))
    {
        std::istringstream fields(std::string(line.utf8_str()));
        long group = 0;
        std::string word;
        long long ticks = -1;
        if (!(fields >> group) || group <= 1)
            continue;
        if (!(fields >> word))
        {
            groups.push_back({group, -1});
            continue;
        }
        if (word != "gone" || !(fields >> ticks) || ticks < 0)
            continue;
        // The last start of the id before the line.
        for (auto listed = groups.rbegin(); listed != groups.rend(); ++listed)
            if (listed->m_group == group)
            {
                listed->m_goneAt = ticks;
                break;
            }
    }
    return groups;
}

// "pid state group (name)" of every running process (not a zombie: an ended
// worker handed to the system's first process waits there to be reaped) in
// one of the groups that started before its group was gone.
inline std::vector<wxString> RunningInGroups(const std::vector<SListedGroup>& groups)
{
    std::map<long, long long> goneAt;
    for (const SListedGroup& listed : groups)
    {
        // A group listed twice (its id given again to a later server of the
        // same harness) counts from the later start: a process of either
        // that runs started before the later one was gone.
        goneAt[listed.m_group] = listed.m_goneAt;
    }
    std::vector<wxString> running;
    wxDir proc("/proc");
    wxString entry;
    for (bool more = proc.IsOpened() && proc.GetFirst(&entry, wxEmptyString, wxDIR_DIRS); more;
         more = proc.GetNext(&entry))
    {
        long pid = 0;
        if (!entry.ToLong(&pid))
            continue;
        FILE* file = fopen(("/proc/" + entry + "/stat").utf8_str(), "r");
        if (!file)
            continue;
        char buffer[1024] = {};
        const size_t count = fread(buffer, 1, sizeof buffer - 1, file);
        fclose(file);
        const std::string stat(buffer, count);
        // The command name may hold blanks and parentheses: the fields
        // follow the last ")". The start is the 20th of them (state first).
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(close + 1));
        char state = 0;
        long parent = 0, group = 0;
        if (!(fields >> state >> parent >> group) || state == 'Z')
            continue;
        const auto listed = goneAt.find(group);
        if (listed == goneAt.end())
            continue;
        std::string field;
        for (int skipped = 0; skipped < 16 && fields >> field; ++skipped)
        {
        }
        unsigned long long started = 0;
        if (listed->second >= 0 && fields >> started && static_cast<long long>(started) > listed->second)
            continue;
        running.push_back(
            wxString::Format("%ld %c %ld %s", pid, state, group, wxString::FromUTF8(stat.substr(0, close + 1))));
    }
    return running;
}
} // namespace testutil
