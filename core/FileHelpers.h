// Helpers on file names, folder trees, resource files carried in the program,
// FTP listing lines, images and content types.
#pragma once

#include <wx/bitmap.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>

// The last component of path (name and extension).
wxString StripFileName(const wxString& path);

// Whether a name that comes from a project, a template or a server can be
// used as one file or folder name inside the folder it is put in, on every
// system a site is published to: not empty, no "/", "\\" or ":" (a drive or
// an alternate stream elsewhere), no control characters (NUL included), and
// not made of points and blanks only ("." and ".." name folders, and some
// file systems drop trailing points and blanks, so "..." or ". ." would).
bool IsPlainFileName(const wxString& name);

// A typed name made usable under the same rule: every character that
// IsPlainFileName refuses becomes "_"; a name that would still be refused
// (empty, or points and blanks only) becomes "". So the result is either ""
// or a name IsPlainFileName accepts.
wxString ToPlainFileName(const wxString& name);

// name with the extension of its last path component replaced by extension
// (given without dot); a last component without "." gets it appended, dots in
// folder names are left alone ("v1.2/page" gives "v1.2/page.php").
wxString ChangeFileExtension(const wxString& name, const wxString& extension);

// Creates path and any missing parents (mode 0777 less the umask); true when
// the folder exists afterwards.
bool MakeSureDirectoryPathExists(const wxString& path);
// The same; when the folder cannot be made, reason holds the system's
// reason for the first folder of the path that could not be made, as the
// system words it ("Read-only file system", "Permission denied").
bool MakeSureDirectoryPathExists(const wxString& path, wxString& reason);
// Makes one folder whose parent exists; the system's reason when it cannot.
bool MakeFolder(const wxString& path, wxString& reason);
// The absolute path as reading the file follows it: ".." and symbolic
// links resolved (as far as the path exists), so that neither leads out of
// a folder unseen.
wxString ResolvedFilePath(const wxString& path);

// Deletes the folder path with everything in it. Symbolic links inside are
// removed as links, never followed. Refused (false, nothing removed): paths
// shorter than 7 characters, relative paths or ones with "." or ".."
// components, the root, the home folder and the system temporary folder or
// their parents, a path that is a symbolic link or not a folder. False as
// well when any entry cannot be removed; the folder then stays.
bool RecursiveEmptyDirectory(const wxString& path);

// Copies the folder tree source into target, creating target when needed.
// Files that already exist in target are left as they are. Errors are logged;
// false when the source is missing, the target cannot be created or a file
// cannot be copied.
bool wxCopyDir(wxString source, wxString target);

// Copies the regular file source to target, replacing target. Anything else
// named as source (a folder, a named pipe, a device, a socket, also behind a
// symbolic link) is refused without being read: opening a pipe blocks and a
// device can be read without end. A symbolic link to a regular file is
// followed. False with error set (ready to show) when nothing or not all was
// copied; a partly written target is removed.
bool CopyRegularFile(const wxString& source, const wxString& target, wxString* error = nullptr);

// Copies the regular file source to target, which must not exist yet (it is
// made, never replaced), and leaves it unflushed: after many copies the
// caller flushes the file system once (FlushFileSystemOf) before anything
// names them. Refuses what CopyRegularFile refuses. False with error set
// (ready to show) when nothing or not all was copied; a partly written
// target is removed.
bool CopyToNewFile(const wxString& source, const wxString& target, wxString* error = nullptr);

// Flushes everything written to the file system that holds folder to the
// disk, in one call (after many files were copied there, instead of one
// flush per file). False with error set (ready to show) when the folder
// cannot be opened or the disk reports a failed write.
bool FlushFileSystemOf(const wxString& folder, wxString* error = nullptr);

// True when path names a regular file (a symbolic link is followed only to a
// regular file); otherwise false with error set to why, ready to show.
bool IsCopyableFile(const wxString& path, wxString* error = nullptr);

// Writes size bytes at data to the file name in folder (through a temporary
// file, so a failed write leaves an older file intact). name must be a
// relative path without "." or ".." components.
bool ExtractResourceFile(const wxString& name, const wxString& folder, const void* data, size_t size);

// Reads one line of a Unix-style FTP folder listing. permissions holds the
// owner's, group's and others' rights as hexadecimal digits (0x755). Symbolic
// links count as folders. Returns false, with an empty name, when the name is
// unsafe to use as a local file name ("/", "\", ".", "..", control
// characters); the other outputs are still set.
bool ParseFileInfo(const wxString& line, wxString& name, bool& folder, unsigned long& permissions, long& size,
                   wxDateTime& date);

// Loads an image file in any format the toolkit reads; an image with a mask
// colour gets an alpha channel. False when the file is missing or unreadable.
bool LoadImage(wxBitmap& bitmap, const wxString& path);

// Decodes PNG bytes; invalid bytes give an invalid bitmap.
wxBitmap LoadFromResource(const void* data, size_t size);

// Sets contentType from the extension of fileName ("application/octet-stream"
// for a known type without MIME type); leaves it unchanged for an unknown
// extension.
void GetContentTypeFromFileName(const wxString& fileName, wxString& contentType);

// Creates a new folder only this user can enter (mode 0700) in the system
// temporary folder, named prefix followed by random characters. Returns its
// path, or "" with error set.
wxString CreatePrivateTempFolder(const wxString& prefix, wxString* error);
