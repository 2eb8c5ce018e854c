// A named hyperlink style of the site: the look of a link in its four states.
// Links that use it carry its name as their CSS class; the page generator
// writes one rule per state.
#pragma once

#include "core/OwningArray.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CHyperLinkStyle : public wxObject
{
public:
    // The four states, always taken in this order.
    enum State
    {
        StateLink = 0,
        StateVisited,
        StateActive,
        StateHover,
        StateCount
    };

    // The bytes of one stored style when its list of strings is empty: 1
    // string, 8 colour, 12 bool and 1 string-list item.
    static const size_t MinStoredBytes = 5 + 8 * 8 + 12 * 2 + 5;

    CHyperLinkStyle();
    CHyperLinkStyle(const CHyperLinkStyle& other) = default;
    CHyperLinkStyle& operator=(const CHyperLinkStyle& other) = default;

    // 22 items: the name, the four text colours, the four backgrounds, the
    // bold, italic and underline switches of each state and the string list.
    virtual void Serialize(wxSerialize& ar);

    wxString m_strName;                      // the CSS class of links that use the style
    wxColour m_clrText[StateCount];          // text colour per state
    wxColour m_clrBackground[StateCount];    // unset: no background is written
    bool m_bBold[StateCount] = {false, false, false, false};
    bool m_bItalic[StateCount] = {false, false, false, false};
    bool m_bUnderline[StateCount] = {true, true, true, true};
    wxArrayString m_arrStrings;              // carried unchanged through files and copies

private:
    wxDECLARE_DYNAMIC_CLASS(CHyperLinkStyle);
};

WX_DECLARE_OBJARRAY(CHyperLinkStyle, CArrayHyperLinkStyleBase);

// The site's hyperlink styles, in order.
class CArrayHyperLinkStyle : public COwningArray<CArrayHyperLinkStyleBase>
{
};
