// CTextPiece: one word, or one separator (a blank or a line feed), of a
// wrapping text, with the place the wrapping layout gave it.
// Registered under its class name.
#pragma once

#include <wx/colour.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CTextPiece : public wxObject
{
    wxDECLARE_DYNAMIC_CLASS(CTextPiece);

public:
    CTextPiece() = default;

    bool IsSpace() const { return m_strText == wxS(" "); }
    bool IsNewline() const { return m_strText == wxS("\n"); }
    // The piece's own record; the wrapping text never stores its pieces.
    bool Serialize(wxSerialize& ar);

    wxString m_strText;
    wxColour m_colText; // carried and stored; the wrapping text never sets it
    int m_nX = 0;       // relative to the content box
    int m_nY = 0;
    int m_nWidth = 0;   // measured in the object's font
    int m_nHeight = 0;
    bool m_bPlaced = true; // drawn and published
    int m_nSegment = 0;    // the run of words the piece belongs to; not stored
};
