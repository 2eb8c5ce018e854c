// The project document: the site tree, the site's styles and settings. For
// now it holds what the value records need while loading: the project's
// file-format version, reached through the archive's user pointer.
#pragma once

#include <wx/docview.h>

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

    // The file-format version of the project being loaded; the current
    // version for projects made or saved now.
    int m_nFileVersion = CurrentFileVersion;
};
