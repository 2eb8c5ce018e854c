// The logo's rows in the property inspector, which background rows show for
// the background mode, and how a changed row reaches the logo. Rows keep
// their translated labels; their names are fixed, so that they are found in
// every interface language and never clash with each other or with the
// common rows (the category "Reflection" and its row "Reflection").
#include "objects/drawing/WebLogo.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "model/GradientColor.h"
#include "objects/shape/WebShape.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// The sizes offered in the Font Size row. ApplyValue reads the chosen label and not its index, so
// entries can be added or moved without changing the meaning of stored sizes.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Check rows deliver a bool, which becomes 1 or 0 here so that ApplyValue can test every switch
// with number != 0. Text, colours and other types give 0, which is harmless for them because their
// branches read the text or the colour instead.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// The limit is applied to the long before the cast, so a number too large for an int ends at the
// bound instead of wrapping: with -50 to 50, 70 gives 50 and -80 gives -50.
int ClampInt(long value, int low, int high)
{
    return static_cast<int>(std::clamp<long>(value, low, high));
}

// The installed faces, sorted by plain character comparison.
const wxArrayString& FontFaces()
{
    // Kept for the life of the program, so the fonts are enumerated and sorted once and later
    // pages reuse the list. A font installed after that does not appear until the next start. An
    // empty result is not kept as final: the next call enumerates again.
    static wxArrayString faces;
    if (faces.empty())
    {
        faces = wxFontEnumerator::GetFacenames();
        // Capitals sort before small letters here, so a face starting with "Z" comes before one
        // starting with "a".
        std::sort(faces.begin(), faces.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    }
    return faces;
}
} // namespace

// Fills the page from the logo's fields, group by group, after the common rows. Each row has a
// fixed "logo." name that ApplyValue matches on the way back, so a row renamed here must be
// renamed there too. All background rows are added, and the call at the end hides those that the
// current mode does not use.
void CWebLogo::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // Has to come before the first spin row, because wxPGEditor_SpinCtrl is null until the
    // additional editors are registered.
    wxPropertyGridInterface::RegisterAdditionalEditors();

    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto category = [&](const wxString& label, const char* name, const wxString& text) {
        return help(page->Append(new wxPropertyCategory(label, name)), text);
    };
    auto choice = [&](const wxString& label, const char* name, const wxArrayString& choices, int selected,
                      const wxString& text) {
        wxPGChoices list;
        for (const wxString& item : choices)
            list.Add(item);
        // Covers both a stored number that no longer fits and an empty list. Only the row falls
        // back to the first entry; the logo's field is not written.
        if (selected < 0 || selected >= static_cast<int>(list.GetCount()))
            selected = 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };
    // The limits given here only guide the editor. ApplyValue clamps again with its own copy of
    // the numbers, so a changed range has to be changed in both places.
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxIntProperty(label, name, value)), text);
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return row;
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        // wxBLACK stands in for a colour that was never set, for display only.
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    auto check = [&](const wxString& label, const char* name, bool value, const wxString& text) {
        wxPGProperty* row = help(page->Append(new wxBoolProperty(label, name, value)), text);
        // Without this attribute a wxBoolProperty offers a choice of True and False instead of a
        // check box.
        row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
        return row;
    };

    category(_("Background"), "logo.Background", wxString());
    colour(_("Background Color"), "logo.BackgroundColor", m_colFill, _("Specifies the background color."));
    // The position is the mode number used in PropertyGridCleanup, from 0 for Solid to 4 for
    // MultiColor Gradient. The list ends there, which is why ApplyValue clamps the mode to 4.
    choice(_("Background Mode"), "logo.BackgroundMode",
           translated({"Solid", "Gradient", "Image", "Pattern", "MultiColor Gradient"}), m_nBackgroundMode,
           _("Specifies the fill effect."));
    wxPGProperty* image =
        help(page->Append(new wxFileProperty(_("Background Image"), "logo.BackgroundImage", m_strLogoImage)),
             _("Specifies the background image."));
    image->SetAttribute(wxPG_FILE_WILDCARD,
                        _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                          "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
    image->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
    // Gradient Color and Pattern Color both edit m_colFill2. PropertyGridCleanup shows the first
    // in mode 1 and the second in mode 3, so only one of them is visible at a time.
    colour(_("Gradient Color"), "logo.GradientColor", m_colFill2, _("Specifies the gradient color."));
    {
        wxArrayString names;
        int selected = 0;
        CArrayGradientColor& gradients = CBriselApp::GetGradients();
        for (size_t i = 0; i < gradients.GetCount(); ++i)
        {
            names.Add(gradients[i].GetName());
            // Compared without regard to case. An unknown name shows the first gradient, but
            // m_strGradientName is kept until the row is changed.
            if (gradients[i].GetName().CmpNoCase(m_strGradientName) == 0)
                selected = static_cast<int>(i);
        }
        choice(_("Gradient Name"), "logo.GradientName", names, selected, wxString());
    }
    {
        wxArrayString styles;
        // The styles are translated and stored by position, so the order of g_szGradientStyles
        // fixes what m_nGradientStyle means.
        for (const wchar_t* style : CWebShape::g_szGradientStyles)
            styles.Add(wxGetTranslation(style));
        choice(_("Gradient Style"), "logo.GradientStyle", styles, m_nGradientStyle, wxString());
    }
    choice(_("Image Style"), "logo.ImageStyle", translated({"Tiled", "Stretched"}), m_nImageStyle,
           _("Specifies how the background image will be displayed."));
    colour(_("Pattern Color"), "logo.PatternColor", m_colFill2, _("Specifies the pattern color."));
    {
        wxArrayString patterns;
        // Unlike the gradient styles, the pattern names are not passed through translation.
        for (const wchar_t* pattern : CWebShape::g_szPatterns)
            patterns.Add(pattern);
        choice(_("Pattern Style"), "logo.PatternStyle", patterns, m_nLogoPatternStyle, wxString());
    }

    category(_("Border"), "logo.Border", wxString());
    colour(_("Border Color"), "logo.BorderColor", m_colLogoBorder, _("Specifies the color of the border."));
    spin(_("Border Offset"), "logo.BorderOffset", m_nBorderOffset, 0, 99, _("Specifies the border offset."));
    // m_nLogoBorderStyle is the position in this list, and ApplyValue allows 0 to 4 for its five
    // entries.
    choice(_("Border Style"), "logo.BorderStyle", translated({"Solid", "Circle", "Disc", "Square", "Dash"}),
           m_nLogoBorderStyle, _("Specifies the style of the border."));
    spin(_("Border Width"), "logo.BorderWidth", m_nLogoBorderWidth, 0, 25, _("Specifies the width of the border."));

    category(_("Font"), "logo.Font", _("The font used to display text in the object."));
    check(_("Bold"), "logo.Bold", m_bBold, wxString());
    check(_("Italic"), "logo.Italic", m_bItalic, _("Specifies whether to use Italic style."));
    {
        // A stored face that is not installed shows the first face and is
        // kept until another is picked.
        const wxArrayString& faces = FontFaces();
        int selected = 0;
        // The match is exact, including case, unlike the one for gradient names.
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i] == m_strFontFamily)
                selected = static_cast<int>(i);
        choice(_("Font Family"), "logo.FontFamily", faces, selected, wxString());
    }
    {
        wxArrayString sizes;
        int selected = 0;
        for (size_t i = 0; i < std::size(kFontSizes); ++i)
        {
            sizes.Add(wxString::Format("%d", kFontSizes[i]));
            // A size that is not in the table, such as 17, shows the first entry, 6, while
            // m_nFontSize stays 17 until another size is picked.
            if (kFontSizes[i] == m_nFontSize)
                selected = static_cast<int>(i);
        }
        choice(_("Font Size"), "logo.FontSize", sizes, selected, wxString());
    }
    colour(_("Text Color"), "logo.TextColor", m_colLogoText, _("Specifies the text color."));
    check(_("Underline"), "logo.Underline", m_bUnderline, _("Specifies whether to use Underline style."));

    category(_("Miscellaneous"), "logo.Miscellaneous", wxString());
    choice(_("Output Format"), "logo.OutputFormat",
           translated({"Publish as <img>", "Publish as <div> with CSS"}), m_nOutputFormat,
           _("Specifies the output format of the logo."));

    // The name differs from that of the "logo.Text" row below, because rows and categories are
    // looked up by name in the same page. The space at the end of the label belongs to the
    // translation key, so trimming it changes which entry is looked up.
    category(_("Text "), "logo.TextCategory", _("Text Properties."));
    choice(_("Horizontal Alignment"), "logo.HorizontalAlignment", translated({"Left", "Center", "Right"}),
           m_nTextAlignH, _("Sets the horizontal alignment of the text."));
    spin(_("Horizontal Offset"), "logo.HorizontalOffset", m_nTextOffsetH, 0, 999,
         _("Sets the horizontal offset of the text."));
    help(page->Append(new wxStringProperty(_("Text"), "logo.Text", m_strText)), _("Text of the logo."));
    choice(_("Vertical Alignment"), "logo.VerticalAlignment", translated({"Top", "Center", "Bottom"}), m_nTextAlignV,
           _("Sets the vertical alignment of the text."));
    spin(_("Vertical Offset"), "logo.VerticalOffset", m_nTextOffsetV, 0, 999,
         _("Sets the vertical offset of the text."));

    category(_("Reflection"), "logo.ReflectionCategory", _("Reflection Properties."));
    check(_("Enable Reflection"), "logo.EnableReflection", m_bReflectionEnabled,
          _("Indicates whether to enable reflection effects."));
    spin(_("Reflection"), "logo.Reflection", m_nReflectionAmount, 0, 100, _("Specifies the amount of reflection."));
    // The reflection offset may be negative, as may the two shadow offsets below, while the text
    // and border offsets start at 0.
    spin(_("Reflection Offset"), "logo.ReflectionOffset", m_nReflectionOffset, -99, 99,
         _("Specifies the offset of the reflection."));

    category(_("Shadow"), "logo.Shadow", _("Shadow Properties."));
    spin(_("Blur"), "logo.Blur", m_nLogoShadowBlur, 0, 100, _("Softens the shadow's edge."));
    check(_("Enable Shadow"), "logo.EnableShadow", m_bShadowEnabled, _("Indicates whether to enable shadow effects."));
    spin(_("Offset X"), "logo.OffsetX", m_nLogoShadowOffsetX, -50, 50, _("Horizontal shadow offset."));
    spin(_("Offset Y"), "logo.OffsetY", m_nLogoShadowOffsetY, -50, 50, _("Vertical shadow offset."));
    colour(_("Shadow Color"), "logo.ShadowColor", m_colShadow, _("Specifies the shadow color."));
    // Opacity runs from 0 to 255, not in percent like the amount of reflection above.
    spin(_("Shadow Opacity"), "logo.ShadowOpacity", m_nShadowOpacity, 0, 255, _("Sets the transparency of the shadow."));

    // Needs the finished page, since a row added after this call would stay visible in every mode.
    PropertyGridCleanup(page);
}

// Depends only on m_nBackgroundMode and the rows present, so it can be called any number of times.
// PopulatePropertyGrid calls it for a new page and ApplyValue after a change of mode.
void CWebLogo::PropertyGridCleanup(wxPropertyGridPage* page)
{
    if (!page)
        return;
    const int mode = m_nBackgroundMode;
    // Each row is listed once with the modes that show it. Mode 2 leaves the background colour,
    // image and image style visible; mode 4 leaves only the gradient name and gradient style. A
    // row missing from this table is never hidden.
    const struct
    {
        const char* name;
        bool shown;
    } rules[] = {
        {"logo.GradientColor", mode == 1},
        {"logo.GradientStyle", mode == 1 || mode == 4},
        {"logo.PatternColor", mode == 3},
        {"logo.PatternStyle", mode == 3},
        {"logo.BackgroundImage", mode == 2},
        {"logo.ImageStyle", mode == 2},
        {"logo.GradientName", mode == 4},
        {"logo.BackgroundColor", mode != 4},
    };
    for (const auto& rule : rules)
    {
        // Sets the state both ways, so a row hidden for one mode returns when its mode is chosen
        // again. A name not found on the page is skipped.
        if (wxPGProperty* row = page->GetProperty(rule.name))
            row->Hide(!rule.shown);
    }
}

// Carries one changed row into the logo. A null row, a row the base class takes and a row without
// the "logo." prefix all return before the dirty flags are set. Numbers are clamped to the range
// of their row, and the result is true in every case.
bool CWebLogo::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (!name.StartsWith("logo."))
        return true;
    // Every row of the logo changes its picture and its effects.
    m_bRenderDirty = true;
    // Both flags are set before the key is known, so they are raised even if the field ends up
    // with the value it already had.
    m_bAssetsModified = true;
    // Five is the length of "logo.", so "logo.BorderWidth" leaves "BorderWidth".
    const wxString key = name.Mid(5);
    const wxVariant value = property->GetValue();
    // The label of a choice row, and the text of a string row. Font family, font size and gradient
    // name are taken from it, so they do not depend on the order of their lists.
    const wxString shown = property->GetValueAsString();
    const long number = ReadInt(value);
    wxColour colourValue;
    if (value.GetType() == "wxColour")
        colourValue << value;
    // Copies only a valid colour, so a row whose value is not a wxColour cannot wipe the stored
    // one.
    auto colour = [&](wxColour& field) {
        if (colourValue.IsOk())
            field = colourValue;
    };

    if (key == "BorderColor") colour(m_colLogoBorder);
    else if (key == "BorderStyle") m_nLogoBorderStyle = ClampInt(number, 0, 4);
    else if (key == "BorderWidth") m_nLogoBorderWidth = ClampInt(number, 0, 25);
    else if (key == "BackgroundColor") colour(m_colFill);
    else if (key == "BackgroundMode")
    {
        m_nBackgroundMode = ClampInt(number, 0, 4);
        // Runs after the field is set because the visible rows are worked out from
        // m_nBackgroundMode. A null page is ignored.
        PropertyGridCleanup(wxDynamicCast(property->GetParentState(), wxPropertyGridPage));
    }
    else if (key == "BackgroundImage")
    {
        // The row's value is the whole path; its text may show the name only.
        m_strLogoImage = value.GetType() == "string" ? value.GetString() : shown;
        // Destroy leaves the wxImage empty, so the picture held for the former path is not kept
        // beside the new one.
        m_imgBackground.Destroy();
    }
    else if (key == "GradientColor" || key == "PatternColor") colour(m_colFill2);
    else if (key == "GradientStyle") m_nGradientStyle = ClampInt(number, 0, CWebShape::GradientStyleCount - 1);
    else if (key == "Text") m_strText = shown;
    else if (key == "TextColor") colour(m_colLogoText);
    else if (key == "Bold") m_bBold = number != 0;
    else if (key == "Italic") m_bItalic = number != 0;
    else if (key == "FontFamily") m_strFontFamily = shown;
    else if (key == "FontSize")
    {
        // Parsed from the label because the row's number is only an index: picking "18" gives
        // index 11 but must store 18. Text that is not a number leaves the size unchanged, and a
        // parsed one is limited to 1 to 1000.
        long size = 0;
        if (shown.ToLong(&size))
            m_nFontSize = ClampInt(size, 1, 1000);
    }
    else if (key == "Underline") m_bUnderline = number != 0;
    else if (key == "EnableReflection") m_bReflectionEnabled = number != 0;
    else if (key == "Reflection") m_nReflectionAmount = ClampInt(number, 0, 100);
    else if (key == "ReflectionOffset") m_nReflectionOffset = ClampInt(number, -99, 99);
    else if (key == "BorderOffset") m_nBorderOffset = ClampInt(number, 0, 99);
    else if (key == "Blur") m_nLogoShadowBlur = ClampInt(number, 0, 100);
    else if (key == "EnableShadow") m_bShadowEnabled = number != 0;
    else if (key == "OffsetX") m_nLogoShadowOffsetX = ClampInt(number, -50, 50);
    else if (key == "OffsetY") m_nLogoShadowOffsetY = ClampInt(number, -50, 50);
    else if (key == "ShadowColor") colour(m_colShadow);
    else if (key == "ShadowOpacity") m_nShadowOpacity = ClampInt(number, 0, 255);
    else if (key == "ImageStyle")
    {
        m_nImageStyle = ClampInt(number, 0, 1);
        // A change between tiled and stretched drops the held picture as a new path does.
        m_imgBackground.Destroy();
    }
    else if (key == "HorizontalAlignment") m_nTextAlignH = ClampInt(number, 0, 2);
    else if (key == "VerticalAlignment") m_nTextAlignV = ClampInt(number, 0, 2);
    else if (key == "HorizontalOffset") m_nTextOffsetH = ClampInt(number, 0, 999);
    else if (key == "VerticalOffset") m_nTextOffsetV = ClampInt(number, 0, 999);
    else if (key == "PatternStyle") m_nLogoPatternStyle = ClampInt(number, 0, CWebShape::PatternCount - 1);
    else if (key == "GradientName") m_strGradientName = shown;
    else if (key == "OutputFormat") m_nOutputFormat = ClampInt(number, 0, 1);
    return true;
}
