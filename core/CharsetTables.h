// The fixed choices for a published page's character set and language and for
// the encoding and language of an RSS feed. Property rows list the display
// texts, select the row matching the stored setting and store the row's value,
// which goes into the generated documents unchanged.
#pragma once

#include <wx/string.h>

class CCharacterSet
{
public:
    CCharacterSet() = default;
    virtual ~CCharacterSet() = default;

    int GetItemCount() const;
    // "Description (CHARSET)"; empty outside 0 to count - 1.
    wxString GetDescription(int index) const;
    // The charset name between the parentheses of the description.
    wxString GetValue(int index) const;
    // The first row whose value equals stored, ignoring case, or -1.
    int FindValue(const wxString& stored) const;
};

class CLanguageID
{
public:
    CLanguageID() = default;
    virtual ~CLanguageID() = default;

    int GetItemCount() const;
    // English display name; empty outside 0 to count - 1.
    wxString GetLanguageName(int index) const;
    // Language tag (lower case); empty outside 0 to count - 1.
    wxString GetLanguageCode(int index) const;

    // The valid tag for a code that earlier versions stored wrongly (for
    // example "ar-se" for Arabic (Syria), which is Arabic as used in Sweden);
    // any other code is returned unchanged.
    static wxString UpdateLegacyCode(const wxString& code);
    // The first row whose code equals stored (or its updated legacy form),
    // ignoring case, or -1.
    int FindCode(const wxString& stored) const;
};
