/*
 * Gives a new style its default text colours and passes a style to or from an archive through one
 * routine, so that reading and writing keep the same order.
 */
#include "model/HyperLinkStyle.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CHyperLinkStyle, wxObject);
WX_DEFINE_OBJARRAY(CArrayHyperLinkStyleBase);

CHyperLinkStyle::CHyperLinkStyle()
{
    m_clrText[StateLink].Set(0, 0, 255);
    m_clrText[StateVisited].Set(128, 0, 128);
    m_clrText[StateActive].Set(255, 0, 0);
    m_clrText[StateHover].Set(0, 0, 255);
}

void CHyperLinkStyle::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
        ar << m_strName;
    else
        ar >> m_strName;
    for (wxColour& colour : m_clrText)
        SerializeColor(ar, colour);
    for (wxColour& colour : m_clrBackground)
        SerializeColor(ar, colour);
    // Grouped by switch, not by state: bold for all four states, then italic, then underline.
    // Another order would misread stored styles.
    for (bool* flags : {m_bBold, m_bItalic, m_bUnderline})
    {
        for (int state = 0; state < StateCount; ++state)
        {
            if (ar.IsStoring())
                ar << flags[state];
            else
                ar >> flags[state];
        }
    }
    if (ar.IsStoring())
        ar << m_arrStrings;
    else
        ar >> m_arrStrings;
}
