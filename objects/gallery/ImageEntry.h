// The one way the photo gallery, the photo album and their images dialog
// read and write an image entry: fields (file, title, description) joined
// by "|". Joining writes a "|" of a field as "\|" and a "\" as "\\";
// reading takes "\|" and "\\" for the character and leaves every other
// backslash as it stands, so the entries of older files (folders joined by
// backslashes) read as they were written.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The fields of an entry, in order; an empty entry has none.
wxArrayString SplitImageEntry(const wxString& entry);
// Field n of an entry, "" when there is none.
wxString ImageEntryField(const wxString& entry, size_t n);
// The fields joined, each escaped.
wxString JoinImageEntry(const wxArrayString& fields);
wxString JoinImageEntry(const wxString& file, const wxString& title);
wxString JoinImageEntry(const wxString& file, const wxString& title, const wxString& description);
