/*
 * Writes and reads one text piece as its text, colour, position, size and placed flag; both
 * branches must keep the same order of fields.
 */
#include "objects/layer/TextPiece.h"

#include "core/ColorHelpers.h"
#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTextPiece, wxObject);

bool CTextPiece::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strText;
        SerializeColor(ar, m_colText);
        ar << m_nX << m_nY << m_nWidth << m_nHeight << m_bPlaced;
    }
    else
    {
        ar >> m_strText;
        SerializeColor(ar, m_colText);
        ar >> m_nX >> m_nY >> m_nWidth >> m_nHeight >> m_bPlaced;
    }
    return ar.IsOk();
}
