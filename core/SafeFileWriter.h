// Writing a file the user cares about (project, template, backup, settings,
// data libraries) so that a failure never leaves it half written.
#pragma once

#include <wx/string.h>

#include <cstddef>

// Writes length bytes of data to path through a temporary file in the same
// folder: write, flush to disk, rename over the target, flush the folder.
// On any failure before the rename the previous file stays exactly as it was,
// the temporary file is removed, false is returned and *error (when given)
// receives a message for the user. A symbolic link is followed: the file it
// points to is replaced and the link stays.
bool WriteFileAtomically(const wxString& path, const void* data, size_t length, wxString* error);
