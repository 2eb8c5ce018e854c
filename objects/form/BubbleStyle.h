// CBubbleStyle: the look of a form field's info bubble, the hint and error
// message the page's validation script shows beside the field in the
// info-bubble validation mode. Form fields hold one and store it as one
// block of their record (SerializeBlock); the validation dialogs edit a copy.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxSerialize;

class CBubbleStyle
{
public:
    CBubbleStyle();
    CBubbleStyle(const CBubbleStyle& other) = default;
    CBubbleStyle& operator=(const CBubbleStyle& other) = default;
    virtual ~CBubbleStyle();

    // The style's options of the validation script's call, one line each,
    // every line ending in "," and CR LF so that the caller's next option
    // follows directly.
    wxString GetBubbleStyle() const;
    // The style's block of a field's record: the same 13 items for storing
    // and loading. The codes read are kept as stored; GetBubbleStyle and the
    // dialogs treat codes out of range as their first choice.
    void SerializeBlock(wxSerialize& ar);
    // The offsets and the font size read brought into the ranges the
    // bubble's dialog gives them.
    void ClampStoredNumbers();

    int m_Effect = 0;      // 0 none, 1 fade, 2 slide
    int m_BubbleType = 0;  // 0 arrow at the bottom, 1 arrow at the left, 2 tooltip
    bool m_NoHint = false; // only errors are shown, no hint on focus
    int m_OffsetX = 0;
    int m_OffsetY = 0;
    int m_Position = 0;    // 0 top left, 1 top right, 2 centre right
    int m_FontSize = 10;   // points
    int m_FontStyle = 0;   // 0 regular, 1 italic, 2 bold, 3 bold italic
    wxString m_FontName;
    wxColour m_TextColor;
    wxColour m_HintColor;
    wxColour m_ErrorColor;
    wxColour m_BorderColor;
};
