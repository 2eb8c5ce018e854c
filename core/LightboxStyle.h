// A lightbox style of the resources folder: the folder lightbox/<style>
// with the style's sheets, scripts and pictures and its settings file
// lightbox.ini. The one reader of that file and the one copy of a style
// into a published site, for every kind that opens pictures or pages in a
// lightbox.
#pragma once

#include <wx/string.h>

// The folder of the style, or "" when the name is not one plain folder name
// (a name from a project never reaches another folder) or the folder is
// missing.
wxString GetLightboxStyleFolder(const wxString& style);
// The value of key in [group] of the style's lightbox.ini, "" when the file
// or the entry is missing. Environment variables are not expanded: every
// "$" stays as written, so a placeholder never takes a value of the
// environment of the designer's computer.
wxString ReadLightboxSetting(const wxString& style, const wxString& group, const wxString& key);
// Copies the style's folder into folder/<style>, replacing files: the files
// of the folder but lightbox.ini, those of its sub-folders, and those with a
// "." in their name one level further, in name order. Symbolic links are
// not followed. False when the style is unknown or a file was not copied.
bool CopyLightboxStyle(const wxString& style, const wxString& folder);
