// CProjectsMadeHere: the project files this program saved on this computer,
// each as its path with the digest of the bytes it was left with.
// A project opened from any other file (one from elsewhere, or one changed
// since by something else) comes from elsewhere: before its first publish
// the user is shown what it would take into the site from outside itself.
// The record is the file "projects.txt" in the user data folder.
#pragma once

#include <wx/string.h>

#include <string>

class CProjectsMadeHere
{
public:
    // Whether the file at path is, as it is now, one this program saved here.
    // hex, when given, is the SHA-256 digest of the file's bytes (64
    // lower-case hexadecimal digits, as CSha256 gives it), and the file is
    // not read again; an empty or malformed one reads the file.
    static bool IsMadeHere(const wxString& path, const std::string& hex = std::string());
    // Notes the file at path, as it is now, as made here (hex as above).
    // False when the record could not be written.
    static bool Note(const wxString& path, const std::string& hex = std::string());
    // The record's file.
    static wxString RecordPath();

    // The most files the record keeps: the oldest notes go first.
    static constexpr size_t MaxEntries = 2000;
};
