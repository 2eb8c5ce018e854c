// The project document: the site tree, the site's styles and settings. For
// now it holds what the value records need while loading and saving: the
// project's file-format version, reached through the archive's user pointer,
// and the storing of file names relative to the project.
#pragma once

#include <wx/docview.h>
#include <wx/string.h>

class wxSerialize;

class CBriselDoc : public wxDocument
{
    wxDECLARE_DYNAMIC_CLASS(CBriselDoc);

public:
    // Projects written now carry this file-format version.
    static const int CurrentFileVersion = 305;

    CBriselDoc() = default;

    // The file-format version of the project being read or written through
    // the archive: that of the document in its user pointer, or the current
    // version when no document is attached (records copied in memory).
    static int GetFileVersion(const wxSerialize& ar);

    // The folder of the project file (GetFilename()), or "" while the
    // project has no file. Whoever loads a project sets the file name before
    // the project is read, so that stored file names can be resolved.
    wxString GetProjectFolder() const;

    // A file name as the project stores it. Storing: an absolute path is
    // written relative to the project folder with "/" separators, so the
    // project can move with its files; web addresses, relative paths and
    // every path while the project has no file are written as they are.
    // Reading: web addresses stay as read; other paths get "/" separators
    // and relative ones are made absolute against the project folder.
    void SerializeFileName(wxSerialize& ar, wxString& path);

    // The file-format version of the project being loaded; the current
    // version for projects made or saved now.
    int m_nFileVersion = CurrentFileVersion;
};

// Replaces every occurrence of find in text by replace and answers how many
// were replaced. Without matchCase letters are compared in lower case; with
// wholeWord an occurrence counts only between blanks (white space) or the
// ends of the text. Replaced text is not searched again; an empty find
// replaces nothing.
int ReplaceWithOptions(wxString& text, const wxString& find, const wxString& replace, bool wholeWord, bool matchCase);
