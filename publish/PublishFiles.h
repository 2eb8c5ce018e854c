// The file work of a publish run that needs no window: listing the generated
// site, joining its paths safely below a destination, copying it to a local
// folder, removing the temporary files, the publish log's line format and
// the address at which the published site is visited.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

class CPublishLocation;

struct CPublishFileList
{
    wxArrayString m_Files;   // full paths, in traversal order
    wxArrayString m_Folders; // relative, "/"-separated, a parent before its sub-folders
    uint64_t m_TotalBytes = 0;
};

// Lists every file below folder, skipping hidden entries (names beginning
// with a dot) and anything that is not a plain file or folder.
CPublishFileList ScanPublishFolder(const wxString& folder);

// path relative to folder, "/"-separated.
wxString RelativePublishPath(const wxString& path, const wxString& folder);
// The name a file is uploaded under before it is renamed to target, in the
// same folder: hidden (a dot first) unless visible, for servers that refuse
// such names, and never a name a web server runs as a script ("intern.php"
// goes as ".brisel-upload.intern_php.part"), so that a part left by a
// broken upload runs nothing; replaced: the name the old file steps aside
// to.
wxString TemporaryUploadPath(const wxString& target, bool replaced = false, bool visible = false);

// Whether folder may receive a local publish: a non-empty absolute path.
bool IsValidPublishDestination(const wxString& folder);

// destination joined with the "/"-separated relative path, part by part,
// without any expansion; false for empty, "." or ".." parts and for a result
// that would not lie inside destination (also through a symbolic link).
bool JoinInsideFolder(const wxString& destination, const wxString& relative, wxString& target);

// Whether two files hold the same bytes.
bool SameFileContents(const wxString& a, const wxString& b);

// Removes the listed files and then the listed folders that are left empty,
// all below folder; folder itself stays (its owner removes it).
void RemovePublishedTemporaryFiles(const wxString& folder, const CPublishFileList& list);

// "15/12/2015 14:03:07.000 text\r\n"
wxString FormatPublishLogLine(const wxDateTime& when, const wxString& text);

// The address at which the site published to location is visited, with
// pagePath ("/" first, or empty) appended; empty when there is none to offer
// (an FTP location without an http or https address with a host).
wxString BuildVisitAddress(const CPublishLocation& location, const wxString& pagePath);
