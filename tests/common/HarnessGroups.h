// What is left of the servers a test harness started: the harnesses in
// tests/tools start each server in a process group of its own and, when the
// environment names a file in BRISEL_HARNESS_GROUPS_FILE, list the group ids
// there, one a line. After the harness has ended, none of those groups may
// hold a running process.
#pragma once

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/string.h>
#include <wx/tokenzr.h>

#include <string>
#include <vector>

namespace testutil
{
// The group ids listed in the file, in order.
inline std::vector<long> ListedGroups(const wxString& listing)
{
    std::vector<long> groups;
    wxFFile file;
    wxString text;
    if (!file.Open(listing, "r") || !file.ReadAll(&text))
        return groups;
    for (const wxString& line : wxStringTokenize(text, "\n", wxTOKEN_STRTOK))
    {
        long group = 0;
        if (line.ToLong(&group) && group > 1)
            groups.push_back(group);
    }
    return groups;
}

// "pid state group" of every running process (not a zombie: an ended worker
// handed to the system's first process waits there to be reaped) in one of
// the groups.
inline std::vector<wxString> RunningInGroups(const std::vector<long>& groups)
{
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
        // follow the last ")".
        const size_t close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        long parent = 0, group = 0;
        if (sscanf(stat.c_str() + close + 1, " %c %ld %ld", &state, &parent, &group) != 3 || state == 'Z')
            continue;
        for (long wanted : groups)
            if (group == wanted)
                running.push_back(wxString::Format("%ld %c %ld %s", pid, state, group,
                                                   wxString::FromUTF8(stat.substr(0, close + 1))));
    }
    return running;
}
} // namespace testutil
