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
// The folder of the remote folder in which files wait while they are sent,
// made anew by each run and named with its token (another account cannot
// know the name before the run made it), closed to every other account so
// that the web server (another user) reaches none of them; visible: for
// servers that refuse names that begin with a dot.
wxString UploadFolderName(bool visible, const wxString& token);
// Whether name is that of an upload folder of any run, also of the
// versions that used one folder of a fixed name (".brisel-upload").
bool IsUploadFolderName(const wxString& name);
// The name a file waits under in that folder, unique to the run (its token)
// and to the file (its number in the run); it ends in the file's own name,
// so that a web server that reaches it anyway runs a script rather than
// send its source. aside: the name the old file steps aside to, for servers
// that rename onto no existing file; it holds the file's whole path below
// the remote folder, so that a later run can put the file back where a run
// that did not end left it aside.
wxString UploadWaitingName(const wxString& token, size_t index, const wxString& relative, bool aside = false);
// The path below the remote folder of the old file that waits under name
// (an aside name of UploadWaitingName); false for any other name and for
// a path that would leave the remote folder.
bool AsideFilePath(const wxString& name, wxString& relative);
// Whether name is a part that uploads once left beside the file they sent,
// before files waited in the upload folder (".brisel-upload.intern_php.part",
// "brisel-replaced.index_html.part").
bool IsOldUploadLeftover(const wxString& name);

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
