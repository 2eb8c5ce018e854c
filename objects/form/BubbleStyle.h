// CBubbleStyle: the look of a form field's info bubble, the validation
// message shown beside the field in the info-bubble validation mode. Form
// fields hold one and store its members one by one in their own records;
// the validation dialogs edit a copy.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CBubbleStyle
{
public:
    CBubbleStyle();
    CBubbleStyle(const CBubbleStyle& other) = default;
    CBubbleStyle& operator=(const CBubbleStyle& other) = default;
    virtual ~CBubbleStyle();

    int m_nEffect = 0;       // 0 none, 1 fade, other values slide
    int m_nBubbleClass = 0;  // 0 none, 1 bubble on the left, 2 tooltip
    bool m_bNoHint = false;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    int m_nPosition = 0;     // 0 top left, 1 top right, 2 centre right
    int m_nFontSize = 10;    // points
    int m_nFontStyle = 0;    // 0 normal, 1 italic, 2 bold, 3 bold italic
    wxString m_strFontFamily;
    wxColour m_colText;
    wxColour m_colHint;
    wxColour m_colError;
    wxColour m_colBorder;
};
