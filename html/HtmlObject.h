// CHtmlObject: one positioned object of a page, or of a container's children,
// recorded by CHtmlGenerator::AddHTMLObject and written by
// CHtmlGenerator::RenderFixedPageLayout as an absolutely positioned wrapper
// div (or, for objects that position themselves, as their own HTML with the
// position placeholders filled in).
#pragma once

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <string_view>

class CHtmlObject : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(CHtmlObject);

public:
    CHtmlObject() = default;

    // The object's HTML as the UTF-8 bytes the page is written in (a page
    // holds every object's text until its layout is written: a quarter of
    // the memory of the wide string); may hold "$Z_INDEX$", "$LEFT$",
    // "$TOP$", "$WIDTH$" and "$HEIGHT$". The bytes belong to the generator
    // that recorded the object, which keeps the texts of all its objects
    // one after another in a few large blocks.
    std::string_view m_strHTML;
    // Position and size in pixels, relative to the page or to the container's
    // inner box.
    wxRect m_Rect = wxRect(0, 0, 0, 0);
    wxString m_strBkColor;          // CSS colour of the wrapper's background
    wxString m_strBkImage;          // file path or address of the wrapper's background image
    int m_nHorizontalAlign = -1;    // -1 none, 0 left, 1 center, 2 right, 3 justify
    int m_nVerticalAlign = -1;      // recorded with the object; the layout does not use it
    bool m_bUseDIV = true;          // written inside a positioned wrapper
    bool m_bIsMenuBar = false;      // its wrapper is raised by 1000 in the stacking order
    int m_nOpacity = 100;           // percent
    bool m_bVisible = true;         // false hides the wrapper
    wxString m_strName;             // the wrapper's id is "bz_" followed by the name
    // An object of the page's own list lends its name instead (it lasts, and
    // is not renamed, until the layout is written): not copied per object.
    const wxString* m_pName = nullptr;
    const wxString& GetName() const { return m_pName ? *m_pName : m_strName; }
    wxString m_strCustomStyle;      // further CSS declarations of the wrapper
    wxString m_strInsideTag;        // further attributes of the wrapper's start tag
};
