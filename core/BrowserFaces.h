// The face a browser draws a font family with, so that the canvas draws the
// same one: Chromium takes an installed face only when it is the family
// itself or one of its metric-compatible replacements (Liberation Sans or
// Arimo for Arial, Carlito for Calibri, ...); for any other family it goes
// on down the page's font list, to the stand-in our pages name after a
// web-safe family and then to its own default face of the generic family.
// What fontconfig alone answers for a missing family (URW Bookman for
// "Bookman Old Style", Z003 for "Comic Sans MS" where the URW fonts are
// installed) is a face the browser never takes.
#pragma once

#include <wx/string.h>

#include <set>

// What the choice needs to know of a machine: the installed families, and
// the faces its font matching gives the generic families.
struct SFaceMachine
{
    std::set<wxString> m_installed; // family names, in lower case
    wxString m_strSansSerif;        // "sans-serif"
    wxString m_strSerif;            // "serif"
    wxString m_strMonospace;        // "monospace"

    bool IsInstalled(const wxString& family) const;
    // This machine, as fontconfig knows it when first asked.
    static const SFaceMachine& ThisMachine();
};

// A web-safe family's place in our pages' font lists: the face named after
// it (the stand-in a page falls back to where the family is missing: DejaVu
// Sans or DejaVu Serif; null for the families with metric-compatible
// replacements, Arial, Courier New and Times New Roman) and its generic
// family. Null for a family that is not web-safe.
struct SWebSafeStack
{
    const char* m_pFamily;
    const char* m_pStandIn;
    const char* m_pGeneric;
};
const SWebSafeStack* FindWebSafeStack(const wxString& family);

// The face the browser draws the family with on the machine: the family
// itself if installed, else an installed metric-compatible replacement of
// it (or of its other name: Helvetica for Arial, Times for Times New Roman,
// Courier for Courier New), else the stand-in our pages name after a
// web-safe family if installed, else the browser's default face of the
// family's generic family ("serif" for a family without one).
wxString ChooseBrowserFace(const wxString& family, const SFaceMachine& machine);
// ChooseBrowserFace on this machine.
wxString GetBrowserFace(const wxString& family);

// Makes the toolkit's font matching give every web-safe family, and every
// family with a metric-compatible replacement, its browser face on this
// machine, by rules added to fontconfig's current configuration. Called at
// start, before any text in those families is drawn: the first call adds the
// rules, a later one only answers. The families the rules redirected: every
// family drawn with a face of another name, and every installed one that
// fontconfig alone would have drawn with another face; none when the rules
// did not load.
const std::set<wxString>& UseBrowserFaces();
