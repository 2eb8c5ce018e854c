// The markup of a Flash movie: the SWFObject form (a placeholder div and a
// script calling swfobject.embedSWF) or the plain form (an object element
// with an embed element inside). The Flash movie object and the media
// player's built-in Flash player write their movies through it. Every text
// is escaped for where it lands: attribute values through ToSafeAttribute,
// flash variable names and values as JavaScript strings in the script and
// URL-encoded in the FlashVars text.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

struct SFlashMovie
{
    wxString m_strId;          // the element id
    wxString m_strMovie;       // the movie's published address, not yet escaped
    wxString m_strImage;       // the alternative picture's published address, or ""
    wxString m_strVersion = "8,0,0,0";
    wxString m_strQuality = "High";
    wxString m_strScale = "ExactFit";
    wxString m_strWindowMode = "Transparent";
    wxString m_strScriptAccess = "sameDomain";
    bool m_bAutoStart = true;
    bool m_bLoop = false;
    bool m_bMenu = false;
    bool m_bFullscreen = false;
    bool m_bSwfObject = false;
    wxArrayString m_arrVariables; // "name|value" or "name=value" entries
    wxString m_strBeforeTag;
    wxString m_strInsideTag;
    wxString m_strAfterTag;
};

// A flash variable entry split at its first "|" not preceded by a
// backslash, or, in an entry without one, at its first such "="; the
// backslashes before "|", "=" and "\\" are dropped. False for an entry
// without a separator or with an empty name.
bool SplitFlashVariable(const wxString& entry, wxString& name, wxString& value);

// The FlashVars text: name=value pairs joined by "&", names and values
// URL-encoded.
wxString FlashVarsText(const wxArrayString& entries);

// The movie's markup; noCustom leaves the custom HTML pieces out.
wxString FlashMarkup(const SFlashMovie& movie, bool noCustom);
