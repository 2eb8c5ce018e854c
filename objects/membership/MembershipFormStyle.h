// What the style sheets of the login and sign-up forms share: the rules of
// the title row, the edit boxes and the button, which both forms write
// alike from like-named fields.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

namespace MembershipKinds
{
// The looks the shared rules are written from.
struct SFormPartsLook
{
    wxColour text;
    wxString fontFamily;
    int fontSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    wxColour titleBack;
    wxColour title;
    wxColour editboxBackground;
    wxColour editboxBorder;
    int editboxBorderWidth = 1;
    int editboxWidth = 0;
    int editboxHeight = 0;
    wxColour buttonBackground;
    wxColour buttonBorder;
    int buttonBorderWidth = 1;
    int buttonWidth = 0;
    int buttonHeight = 0;
};

// The looks of a form kind whose fields have the login forms' names.
template <class Kind>
SFormPartsLook FormPartsLookOf(const Kind& kind)
{
    SFormPartsLook look;
    look.text = kind.m_colText;
    look.fontFamily = kind.m_strFontFamily;
    look.fontSize = kind.m_nFontSize;
    look.bold = kind.m_bBold;
    look.italic = kind.m_bItalic;
    look.underline = kind.m_bUnderline;
    look.titleBack = kind.m_colTitleBack;
    look.title = kind.m_colTitle;
    look.editboxBackground = kind.m_colEditboxBackground;
    look.editboxBorder = kind.m_colEditboxBorder;
    look.editboxBorderWidth = kind.m_nEditboxBorderWidth;
    look.editboxWidth = kind.m_nEditboxWidth;
    look.editboxHeight = kind.m_nEditboxHeight;
    look.buttonBackground = kind.m_colButtonBackground;
    look.buttonBorder = kind.m_colButtonBorder;
    look.buttonBorderWidth = kind.m_nButtonBorderWidth;
    look.buttonWidth = kind.m_nButtonWidth;
    look.buttonHeight = kind.m_nButtonHeight;
    return look;
}

// The font lines of a rule: family, weight, size, then italic when set
// (each with its CR LF).
wxString FormFontCss(const SFormPartsLook& look);
// The font lines, then the text alignment (0 left, 1 centre, else right)
// and the underline when set.
wxString FormTextCss(const SFormPartsLook& look, int align);

// The rules of selector's title row ("_header"), edit boxes ("_input")
// and button ("_button"), each line ending in CR LF.
wxString FormPartsCss(const wxString& selector, const SFormPartsLook& look);
} // namespace MembershipKinds
