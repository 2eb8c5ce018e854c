// CGlobalReplace: the "Find and Replace" command on the current page or on
// every page of the site: one property value (a colour, a file name, a font
// family or size, a text, a link fragment or object IDs) replaced by another
// in the objects of the chosen groups and, when the page group is chosen, in
// the pages' own settings. Every page that changed becomes one undo step of
// its own and is marked modified; pages without a match are left untouched.
//
// The filter string names the groups: nine fields separated by "|", each "1"
// (included) or "0", in the order of EFilterGroup; a missing field counts as
// excluded.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

class CBriselDoc;
class CBriselPage;
class CBriselPageItem;

// colour becomes newColour when it equals oldColour (both unset, or the same
// red, green, blue and alpha) and kind is 0 (all) or fieldKind. Colour kinds:
// 0 all, 1 background, 2 border, 3 shadow, 4 text.
void ReplaceColorHelper(wxColour& colour, wxColour oldColour, wxColour newColour, int kind, int fieldKind);

class CGlobalReplace
{
public:
    // The property to replace, as the dialog lists them.
    enum EProperty
    {
        PropertyColor = 0,  // "Color"
        PropertyFile,       // "File"
        PropertyFontFamily, // "Font Family"
        PropertyFontSize,   // "Font Size"
        PropertyText,       // "Text"
        PropertyURL,        // "URL"
        PropertyID          // "(ID)"
    };

    // The fields of the filter string.
    enum EFilterGroup
    {
        GroupDrawingTools = 0,
        GroupForms,
        GroupImages,
        GroupjQueryUI,
        GroupLoginTools,
        GroupNavigation,
        GroupText,
        GroupOther,
        GroupPageProperties,
        GroupCount
    };

    // The group of an object by its toolbox image index.
    static EFilterGroup GetObjectGroup(int imageIndex);
    // The filter string of the included groups, every field followed by "|".
    static wxString MakeFilter(const bool included[GroupCount]);
    // A font size as typed; text that is not a whole number counts as 0.
    static int ParseFontSize(const wxString& text);

    // Replaces on item's page, or on every page of doc's site tree in tree
    // order (folders and external files left out) with m_bEntireSite. Each
    // page whose record changed gets an undo checkpoint (and, when it had
    // none, one of its state before) and is marked modified through doc.
    // Answers the number of pages changed.
    int Apply(CBriselDoc& doc, CBriselPageItem* item);

    bool m_bEntireSite = false;
    EProperty m_nProperty = PropertyText;
    wxString m_strOld;           // file name, font family, font size, text, link fragment or ID part
    wxString m_strNew;
    wxColour m_colOld;
    wxColour m_colNew;
    int m_nColorKind = 0;        // "Which colors?"
    bool m_bMatchCase = false;   // texts and IDs
    bool m_bWholeWord = false;   // texts and IDs
    wxString m_strFilter;
    // New IDs that were not given because they were empty after cleaning or
    // already taken on their page.
    wxArrayString m_arrRefusedIDs;

private:
    void ApplyToPage(CBriselPage& page);
};
