// FTP listing lines: see FtpListing.h.
#include "publish/FtpListing.h"

#include <wx/arrstr.h>
#include <wx/crt.h>
#include <wx/tokenzr.h>

namespace
{
// Turns single listing lines into CFtpEntry values without keeping state between lines.
// ParseMachineListLine reads MLSD facts, while ParseListLine looks at how the line starts and
// hands it to ParseDos or ParseUnix. A result of false means that the line is refused, and the
// entry may then be partly filled, so callers must drop it. Names pass through IsPlainEntryName
// last, but the folder's own "." and ".." entries come back as read lines.
int64_t ParseSize(const wxString& text, bool& ok)
{
    ok = !text.empty();
    int64_t value = 0;
    for (wxUniChar c : text)
    {
        // The limit is tested before the multiplication, so value * 10 + 9 still fits into 64
        // bits. One character that is not a digit refuses the whole text.
        if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10)
        {
            ok = false;
            return 0;
        }
        value = value * 10 + (c.GetValue() - '0');
    }
    return value;
}

bool ParseDos(const wxString& line, CFtpEntry& entry)
{
    // date, time, "<DIR>" or size, then the name (which may hold blanks).
    wxString rest = line;
    wxString fields[3];
    for (wxString& field : fields)
    {
        // Blanks are trimmed on the left alone, so blanks inside the name survive: "01-31-24
        // 09:15PM  <DIR>  my docs" gives the three fields and leaves "my docs" in rest.
        rest.Trim(false);
        field = rest.BeforeFirst(' ');
        rest = rest.AfterFirst(' ');
    }
    rest.Trim(false);
    const wxString& date = fields[0];
    // The length is tested first because date[2] would otherwise be read from a text that may be
    // too short.
    if (date.length() < 8 || date[2] != '-' || rest.empty())
        return false;
    entry.m_IsFolder = fields[2].CmpNoCase("<DIR>") == 0;
    entry.m_Size = 0;
    if (!entry.m_IsFolder)
    {
        bool ok = false;
        entry.m_Size = ParseSize(fields[2], ok);
        if (!ok)
            return false;
        entry.m_SizeKnown = true;
    }
    wxDateTime when;
    wxString::const_iterator end;
    // First "01-31-24 09:15PM", then the form with a four-digit year and a 24-hour clock. A date
    // in neither form does not cost the entry: the current time stands in.
    if (when.ParseFormat(date + " " + fields[1], "%m-%d-%y %I:%M%p", &end) ||
        when.ParseFormat(date + " " + fields[1], "%m-%d-%Y %H:%M", &end))
        entry.m_Date = when;
    else
        entry.m_Date = wxDateTime::Now();
    entry.m_Permissions = 0;
    entry.m_Name = rest;
    return true;
}

bool ParseUnix(const wxString& line, CFtpEntry& entry)
{
    // Nine fields; the name is everything after the eighth run of blanks.
    wxString rest = line;
    wxString fields[8];
    for (wxString& field : fields)
    {
        rest.Trim(false);
        // Lines with fewer than eight fields end here, such as the "total 24" line that "ls -l"
        // puts first.
        if (rest.empty())
            return false;
        field = rest.BeforeFirst(' ');
        rest = rest.AfterFirst(' ');
    }
    rest.Trim(false);
    const wxString& mode = fields[0];
    // Ten characters are the type letter and nine permission letters, so the reads up to mode[9]
    // below stay inside the text. A longer field, such as one with a trailing "+", is accepted.
    if (mode.length() < 10 || wxString("-dlbcps").Find(mode[0]) == wxNOT_FOUND || rest.empty())
        return false;
    entry.m_IsFolder = mode[0] == 'd';
    entry.m_IsLink = mode[0] == 'l';
    static const unsigned long bits[] = {0x400, 0x200, 0x100, 0x40, 0x20, 0x10, 0x4, 0x2, 0x1};
    static const char letters[] = "rwxrwxrwx";
    entry.m_Permissions = 0;
    // Each group of three letters fills one hexadecimal digit: "rwxr-xr-x" adds 0x700, 0x50 and
    // 0x5 to 0x755. A small s or t stands in an x place and includes the execute right; the
    // capital forms mean that it is missing, so they set no bit here.
    for (size_t i = 0; i < 9; ++i)
    {
        const wxUniChar c = mode[i + 1];
        if (c == letters[i] || (letters[i] == 'x' && (c == 's' || c == 't')))
            entry.m_Permissions |= bits[i];
    }
    // "rwsr-sr-t": s or S in an owner's or group's place, t or T in the
    // others' place.
    entry.m_SpecialMode = 0;
    if (mode[3] == 's' || mode[3] == 'S')
        entry.m_SpecialMode |= 0x4000;
    if (mode[6] == 's' || mode[6] == 'S')
        entry.m_SpecialMode |= 0x2000;
    if (mode[9] == 't' || mode[9] == 'T')
        entry.m_SpecialMode |= 0x1000;
    bool ok = false;
    entry.m_Size = ParseSize(fields[4], ok);
    if (!ok)
        return false;
    entry.m_SizeKnown = true;
    wxString dateText = fields[5] + " " + fields[6] + " ";
    wxString timeText;
    if (fields[7].Find(':') == wxNOT_FOUND)
        dateText += fields[7];
    else
    {
        timeText = fields[7];
        // "ls" prints a time in place of the year for recent files, so the current year is assumed
        // first and corrected below.
        dateText += wxString::Format("%d", wxDateTime::Now().GetYear());
    }
    wxString::const_iterator end;
    wxDateTime when;
    if (!when.ParseFormat(dateText, "%b %d %Y", &end))
        when = wxDateTime::Now();
    else if (!timeText.empty())
    {
        // The time is read into a copy, so a time that cannot be read leaves the date as it was.
        // On 5 January 2024, "Dec 30 10:00" first becomes 30 December 2024 and is then moved back
        // to 2023; the two days of slack allow for servers whose clock or time zone is ahead.
        wxDateTime withTime = when;
        if (withTime.ParseTime(timeText, &end))
            when = withTime;
        // A recent date without year that lies ahead is from last year.
        if (when.IsLaterThan(wxDateTime::Now() + wxDateSpan::Days(2)))
            when.SetYear(when.GetYear() - 1);
    }
    entry.m_Date = when;
    wxString name = rest;
    // "current -> releases/12" keeps "current". A link line without the arrow keeps its whole text
    // as the name and is not marked as a folder.
    if (mode[0] == 'l' && name.Find(" -> ") != wxNOT_FOUND)
    {
        name = rest.Left(rest.Find(" -> "));
        entry.m_IsFolder = true;
    }
    entry.m_Name = name;
    return true;
}
} // namespace

bool IsPlainEntryName(const wxString& name)
{
    // Just the exact name ".." is refused, so a name such as "..old" passes.
    if (name.empty() || name == "..")
        return false;
    for (wxUniChar c : name)
    {
        if (c == '/' || c == '\\' || c.GetValue() < 0x20 || c.GetValue() == 0x7f)
            return false;
    }
    return true;
}

bool ParseMachineListLine(const wxString& line, CFtpEntry& entry)
{
    // The first blank ends the facts; everything after it is the name, with any further blanks
    // kept.
    const int space = line.Find(' ');
    if (space == wxNOT_FOUND)
        return false;
    const wxString facts = line.Left(space);
    const wxString name = line.Mid(space + 1);
    entry = CFtpEntry();
    entry.m_Date = wxDateTime::Now();
    bool typed = false;
    wxStringTokenizer tokens(facts, ";");
    while (tokens.HasMoreTokens())
    {
        const wxString fact = tokens.GetNextToken();
        const wxString key = fact.BeforeFirst('=').Lower();
        const wxString value = fact.AfterFirst('=');
        if (key == "type")
        {
            const wxString type = value.Lower();
            typed = true;
            // The name in the line is ignored for these two types and replaced by "." or "..", so
            // a server that sends a full path here does no harm. Later facts are not read.
            if (type == "cdir" || type == "pdir")
            {
                entry.m_Name = type == "cdir" ? "." : "..";
                entry.m_IsFolder = true;
                return true;
            }
            entry.m_IsLink = type.StartsWith("os.unix=slink") || type.StartsWith("os.unix=symlink");
            entry.m_IsFolder = type == "dir" || entry.m_IsLink;
        }
        else if (key == "size")
        {
            bool ok = false;
            entry.m_Size = ParseSize(value, ok);
            // A size that cannot be read refuses the line, whereas a bad date or mode just leaves
            // the default in place.
            if (!ok)
                return false;
            entry.m_SizeKnown = true;
        }
        else if (key == "modify")
        {
            wxDateTime when;
            wxString::const_iterator end;
            // Fourteen characters cover the date and time to the second and cut off a fraction
            // such as ".123".
            if (when.ParseFormat(value.Left(14), "%Y%m%d%H%M%S", &end))
            {
                // MLSD times are UTC.
                entry.m_Date = when.FromTimezone(wxDateTime::UTC);
            }
        }
        else if (key == "unix.mode")
        {
            unsigned long mode = 0;
            if (value.ToULong(&mode, 8))
            {
                // The value is octal, and each octal digit moves into a hexadecimal digit of its
                // own: 0755 becomes 0x755, and the leading 4 of 04755 becomes 0x4000 in the
                // special mode.
                entry.m_Permissions = ((mode >> 6) & 7) << 8 | ((mode >> 3) & 7) << 4 | (mode & 7);
                entry.m_SpecialMode = ((mode >> 9) & 7) << 12;
            }
        }
    }
    entry.m_Name = name;
    // A line without a "type" fact is refused, since nothing would tell a file from a folder.
    return typed && IsPlainEntryName(name);
}

bool ParseListLine(const wxString& line, CFtpEntry& entry)
{
    entry = CFtpEntry();
    // A DOS line starts with a date such as "01-31-24", a Unix line with a type letter, so a digit
    // first and a dash third decide. The length test comes first to protect line[2].
    const bool dos = line.length() > 8 && wxIsdigit(line[0]) && line[2] == '-';
    const bool ok = dos ? ParseDos(line, entry) : ParseUnix(line, entry);
    if (!ok)
        return false;
    // These would fail the name test as "..", yet they are ordinary parts of a listing; returning
    // true keeps them from counting as unreadable lines.
    if (entry.m_Name == "." || entry.m_Name == "..")
        return true;
    return IsPlainEntryName(entry.m_Name);
}
