// Reading the lines of an FTP folder listing: MLSD facts, Unix "ls -l"
// lines and the DOS lines of Windows servers. A line whose entry name could
// lead outside the listed folder ("/", "\", "..", control characters) is
// refused like a line that cannot be read.
#pragma once

#include "publish/FtpClient.h"

#include <wx/string.h>

// "type=file;size=120;modify=20240101120000;unix.mode=0644; name"
bool ParseMachineListLine(const wxString& line, CFtpEntry& entry);
// "-rw-r--r-- 1 user group 120 Jan 01 12:00 name" or
// "01-31-24  09:15PM       <DIR>          name"
bool ParseListLine(const wxString& line, CFtpEntry& entry);
// Whether a listed name may name a file or folder inside the listed folder.
bool IsPlainEntryName(const wxString& name);
