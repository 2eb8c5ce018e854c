// The shared rules of the login and sign-up forms' style sheets.
#include "objects/membership/MembershipFormStyle.h"

#include "core/ColorHelpers.h"
#include "core/NameHelpers.h"

namespace
{
// Writes the CSS text shared by the forms from one SFormPartsLook, without touching a form object.
// FormFontCss is the common base: FormTextCss extends it for the form's own rule, and FormPartsCss
// repeats it inside the box rules. Each line ends in CR LF, so the pieces can be joined as they
// are.
const wxString kLineEnd = wxS("\r\n");

wxString Number(int value)
{
    return wxString::Format(wxS("%d"), value);
}
} // namespace

namespace MembershipKinds
{
// The weight is written even when normal, while italic is written only when set. The size is
// stored in points and converted to pixels here.
wxString FormFontCss(const SFormPartsLook& look)
{
    wxString css;
    css << wxS("   font-family: ") << GetFontFamilyStack(look.fontFamily, false) << wxS(";") << kLineEnd;
    css << wxS("   font-weight: ") << (look.bold ? wxS("bold") : wxS("normal")) << wxS(";") << kLineEnd;
    css << wxS("   font-size: ") << PointToPixel(look.fontSize) << wxS("px;") << kLineEnd;
    if (look.italic)
        css << wxS("   font-style: italic;") << kLineEnd;
    return css;
}

// Any alignment besides 0 and 1 gives right, the unset -1 included.
wxString FormTextCss(const SFormPartsLook& look, int align)
{
    wxString css = FormFontCss(look);
    css << wxS("   text-align: ") << (align == 1 ? wxS("center") : align == 0 ? wxS("left") : wxS("right")) << wxS(";")
        << kLineEnd;
    if (look.underline)
        css << wxS("   text-decoration: underline;") << kLineEnd;
    return css;
}

// The selector must come already escaped and without "#" or ".", since both are put before it
// here.
wxString FormPartsCss(const wxString& selector, const SFormPartsLook& look)
{
    wxString css;
    auto line = [&css](const wxString& text) { css << text << kLineEnd; };
    // The cells hold their rows as the canvas draws them: without the
    // padding the browser gives a cell of its own.
    line(wxS("#") + selector + wxS(" td"));
    line(wxS("{"));
    line(wxS("   padding: 0;"));
    line(wxS("}"));
    line(wxS(".") + selector + wxS("_header"));
    line(wxS("{"));
    line(wxS("   background-color: ") + RGB2String(look.titleBack) + wxS(";"));
    line(wxS("   color: ") + RGB2String(look.title) + wxS(";"));
    line(wxS("   text-align: center;"));
    line(wxS("}"));
    // For the edit boxes, width and height leave out the border, which PublishedTableSize adds on
    // both sides.
    auto box = [&](const wxString& suffix, const wxColour& back, const wxColour& border, int borderWidth, int width,
                   int height) {
        line(wxS(".") + selector + suffix);
        line(wxS("{"));
        line(wxS("   background-color: ") + RGB2String(back) + wxS(";"));
        line(wxS("   border-color: ") + RGB2String(border) + wxS(";"));
        line(wxS("   border-width: ") + Number(borderWidth) + wxS("px;"));
        line(wxS("   border-style: solid;"));
        line(wxS("   color: ") + RGB2String(look.text) + wxS(";"));
        // Browsers give form controls a font of their own instead of the form's, so the font lines
        // are repeated in each box rule.
        css << FormFontCss(look);
        if (look.underline)
            line(wxS("   text-decoration: underline;"));
        line(wxS("   width: ") + Number(width) + wxS("px;"));
        line(wxS("   height: ") + Number(height) + wxS("px;"));
        line(wxS("}"));
    };
    box(wxS("_input"), look.editboxBackground, look.editboxBorder, look.editboxBorderWidth, look.editboxWidth,
        look.editboxHeight);
    box(wxS("_button"), look.buttonBackground, look.buttonBorder, look.buttonBorderWidth, look.buttonWidth,
        look.buttonHeight);
    return css;
}
} // namespace MembershipKinds
