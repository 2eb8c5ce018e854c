// CHtmlObject: one positioned object of a page, or of a container's children,
// recorded by CHtmlGenerator::AddHTMLObject and written by
// CHtmlGenerator::RenderFixedPageLayout as an absolutely positioned wrapper
// div (or, for objects that position themselves, as their own HTML with the
// position placeholders filled in).
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string_view>
#include <type_traits>

//
// A plain record, not a wxObject: a page makes one per object and frees them
// with their blocks, without a virtual destructor's call for each.
class CHtmlObject
{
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
    int m_nHorizontalAlign = -1;    // -1 none, 0 left, 1 center, 2 right, 3 justify
    int m_nVerticalAlign = -1;      // recorded with the object; the layout does not use it
    bool m_bUseDIV = true;          // written inside a positioned wrapper
    bool m_bIsMenuBar = false;      // its wrapper is raised by 1000 in the stacking order
    int m_nOpacity = 100;           // percent
    bool m_bVisible = true;         // false hides the wrapper
    // An object of the page's own list lends its name's characters (they
    // last, and are not changed, until the layout is written): not copied
    // per object, and read without a look into the object.
    const wchar_t* m_pLentName = nullptr;
    size_t m_nLentNameLength = 0;

    // The wrapper's own texts. Nearly every object has none but its lent
    // name: they are kept apart, made only for an object that has one, so
    // that a record is built and freed without a string of its own. They
    // belong to the generator that made the record (CHtmlGenerator::
    // OwnTextsOf), so that a record needs no destructor and a page's
    // records are freed without a look at each of them.
    struct SOwnTexts
    {
        wxString m_strBkColor;     // CSS colour of the wrapper's background
        wxString m_strBkImage;     // file path or address of the wrapper's background image
        wxString m_strName;        // the wrapper's id is "bz_" followed by the name
        wxString m_strCustomStyle; // further CSS declarations of the wrapper
        wxString m_strInsideTag;   // further attributes of the wrapper's start tag
    };
    SOwnTexts* m_pOwnTexts = nullptr;

    void LendName(const wxString& name)
    {
        m_pLentName = name.wx_str();
        m_nLentNameLength = name.length();
    }
    std::wstring_view GetName() const
    {
        if (m_pLentName)
            return std::wstring_view(m_pLentName, m_nLentNameLength);
        return Own(&SOwnTexts::m_strName).ToStdWstring();
    }
    const wxString& GetBkColor() const { return Own(&SOwnTexts::m_strBkColor); }
    const wxString& GetBkImage() const { return Own(&SOwnTexts::m_strBkImage); }
    const wxString& GetCustomStyle() const { return Own(&SOwnTexts::m_strCustomStyle); }
    const wxString& GetInsideTag() const { return Own(&SOwnTexts::m_strInsideTag); }

private:
    static const wxString& NoText();
    const wxString& Own(wxString SOwnTexts::*text) const { return m_pOwnTexts ? (*m_pOwnTexts).*text : NoText(); }
};

static_assert(std::is_trivially_destructible_v<CHtmlObject>, "a page's records are freed with their blocks");
