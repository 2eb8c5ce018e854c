// The shape's rows in the property inspector, which of them show for the
// current mode and type, and how a changed row reaches the shape. Rows keep
// their translated labels; their names are fixed, so that the rows are found
// in every interface language and never clash with the common rows.
#include "objects/shape/WebShape.h"
#include "objects/form/WebEditbox.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "model/GradientColor.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

namespace
{
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// The shape names sorted without regard to case, as the "Shape" row lists them.
wxArrayString SortedShapeNames()
{
    wxArrayString names;
    for (const wchar_t* name : CWebShape::g_szShapes)
        names.Add(name);
    bool swapped = names.GetCount() > 1;
    while (swapped)
    {
        swapped = false;
        for (int i = 0; i + 1 < static_cast<int>(names.GetCount()); ++i)
            swapped = CompareAndSwap(names, i) || swapped;
    }
    return names;
}

long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

int ClampInt(long value, int low, int high)
{
    return static_cast<int>(std::clamp<long>(value, low, high));
}
} // namespace

void CWebShape::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    wxPropertyGridInterface::RegisterAdditionalEditors();

    auto help = [page](wxPGProperty* row, const wxString& text) {
        if (row && !text.empty())
            page->SetPropertyHelpString(row, text);
        return row;
    };
    auto choice = [&](const wxString& label, const char* name, const wxArrayString& choices, int value,
                      const wxString& text) {
        wxPGChoices list;
        for (const wxString& item : choices)
            list.Add(item);
        const int selected = value >= 0 && value < static_cast<int>(list.GetCount()) ? value : 0;
        wxEnumProperty* row = new wxEnumProperty(label, name, list, list.GetCount() ? selected : 0);
        return help(page->Append(row), text);
    };
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = page->Append(new wxIntProperty(label, name, value));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return help(row, text);
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    auto yesno = [&](const wxString& label, const char* name, bool value, const wxString& text) {
        return help(page->Append(new wxBoolProperty(label, name, value)), text);
    };
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };

    page->Append(new wxPropertyCategory(_("Background"), "shape.Background"));
    colour(_("Background Color"), "shape.BackgroundColor", m_colFill, _("Specifies the background color."));
    choice(_("Background Mode"), "shape.BackgroundMode",
           translated({"Solid", "Gradient", "Image", "Pattern", "MultiColor Gradient", "Transparent"}),
           m_nBackgroundMode, _("Specifies the fill effect."));
    help(page->Append(new wxFileProperty(_("Background Image"), "shape.BackgroundImage", m_strShapeImage)),
         _("Specifies the background image."));
    colour(_("Gradient Color"), "shape.GradientColor", m_colFill2, _("Specifies the gradient color."));
    {
        wxArrayString names;
        int selected = 0;
        CArrayGradientColor& gradients = CBriselApp::GetGradients();
        for (size_t i = 0; i < gradients.GetCount(); ++i)
        {
            names.Add(gradients[i].GetName());
            if (gradients[i].GetName().CmpNoCase(m_strGradientName) == 0)
                selected = static_cast<int>(i);
        }
        choice(_("Gradient Name"), "shape.GradientName", names, selected, wxString());
    }
    {
        wxArrayString styles;
        for (const wchar_t* style : g_szGradientStyles)
            styles.Add(wxGetTranslation(style));
        choice(_("Gradient Style"), "shape.GradientStyle", styles, m_nGradientStyle, wxString());
    }
    colour(_("Pattern Color"), "shape.PatternColor", m_colFill2, _("Specifies the pattern color."));
    {
        wxArrayString patterns;
        for (const wchar_t* pattern : g_szPatterns)
            patterns.Add(pattern);
        choice(_("Pattern Style"), "shape.PatternStyle", patterns, m_nShapePatternStyle, wxString());
    }

    page->Append(new wxPropertyCategory(_("Border"), "shape.Border"));
    colour(_("Border Color"), "shape.BorderColor", m_colShapeBorder, _("Specifies the color of the border."));
    choice(_("Border Style"), "shape.BorderStyle", translated({"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"}),
           m_nShapeBorderStyle, _("Specifies the style of the border."));
    spin(_("Border Width"), "shape.BorderWidth", m_nShapeBorderWidth, 0, 99, _("Specifies the width of the border."));

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "shape.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "shape.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    spin(_("Angle"), "shape.Angle", m_nAngle, 0, 359, _("Specifies the rotation angle of the shape."));
    spin(_("Opacity"), "shape.Opacity", m_nShapeOpacity, 0, 100, _("Sets the transparency of the object."));
    choice(_("Output Format"), "shape.OutputFormat",
           translated({"Publish as <img>", "Publish as <canvas>", "Publish as CSS3"}), m_nOutputFormat,
           _("Specifies the output format of the shape."));
    {
        const wxArrayString names = SortedShapeNames();
        const int selected = names.Index(GetShapeName(m_nShapeType), true);
        choice(_("Shape"), "shape.Shape", names, selected == wxNOT_FOUND ? 0 : selected, wxString());
    }
    spin(_("Round"), "shape.Round", m_nCornerRadius, 0, 99, wxString());
    spin(_("Points"), "shape.Points", m_nStarPoints, 0, 99, wxString());
    spin(_("Radius"), "shape.Radius", m_nStarRadius, 0, 99, wxString());
    yesno(_("Bottom Left"), "shape.BottomLeft", (m_nRoundedCorners & 8) != 0, _("Enable bottom-left corner."));
    yesno(_("Bottom Right"), "shape.BottomRight", (m_nRoundedCorners & 4) != 0, _("Enable bottom-right corner."));
    yesno(_("Top Left"), "shape.TopLeft", (m_nRoundedCorners & 1) != 0, _("Enable top-left corner."));
    yesno(_("Top Right"), "shape.TopRight", (m_nRoundedCorners & 2) != 0, _("Enable top-right corner."));

    page->Append(new wxPropertyCategory(_("Shadow"), "shape.Shadow"));
    yesno(_("Enable Shadow"), "shape.EnableShadow", m_bShadow, _("Indicates whether to enable shadow effects."));
    spin(_("Offset X"), "shape.OffsetX", m_nShapeShadowOffsetX, -25, 25, _("Horizontal shadow offset."));
    spin(_("Offset Y"), "shape.OffsetY", m_nShapeShadowOffsetY, -25, 25, _("Vertical shadow offset."));
    spin(_("Shadow Blur"), "shape.ShadowBlur", m_nShapeShadowBlur, 0, 100, _("Softens the shadow's edge."));
    colour(_("Shadow Color"), "shape.ShadowColor", m_colShapeShadow, _("Specifies the shadow color."));
    spin(_("Shadow Opacity"), "shape.ShadowOpacity", m_nShapeShadowOpacity, 0, 100,
         _("Sets the transparency of the shadow."));

    page->Append(new wxPropertyCategory(_("Events "), "shape.EventsCategory"));
    {
        wxEventsProperty* events = new wxEventsProperty(_("Events"), "shape.Events");
        events->m_pDoc = m_pDoc;
        events->m_pPageItem = m_pPageItem;
        events->SetObject(this);
        events->m_nObjectKind = CWebEditbox::ToolId;
        help(page->Append(events), _("Trigger actions based on object events."));
        events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
    }

    page->Append(new wxPropertyCategory(_("Text "), "shape.TextCategory"));
    yesno(_("Bold"), "shape.Bold", m_bBold, wxString());
    choice(_("Horizontal Alignment"), "shape.HorizontalAlignment", translated({"Left", "Center", "Right"}),
           m_nHorizontalAlign, _("Sets the horizontal alignment of the text."));
    yesno(_("Italic"), "shape.Italic", m_bItalic, _("Specifies whether to use Italic style."));
    {
        wxArrayString listed;
        int selected = 0;
        for (const wxString& face : CBriselApp::GetFontFamilies(m_strFontFamily))
        {
            if (face == m_strFontFamily)
                selected = static_cast<int>(listed.GetCount());
            listed.Add(face);
        }
        choice(_("Font Family"), "shape.FontFamily", listed, selected, wxString());
    }
    {
        wxArrayString sizes;
        int selected = 0;
        for (int size : kFontSizes)
        {
            if (size == m_nFontSize)
                selected = static_cast<int>(sizes.GetCount());
            sizes.Add(wxString::Format("%d", size));
        }
        choice(_("Font Size"), "shape.FontSize", sizes, selected, wxString());
    }
    {
        wxPGProperty* padding = page->Append(new wxStringProperty(_("Padding"), "shapePadding", "<composed>"));
        padding->SetFlagRecursively(wxPG_PROP_READONLY, true);
        help(padding, _("Specifies the padding of the buttons."));
        struct SChild
        {
            wxString label;
            const char* name;
            int value;
        };
        const SChild children[] = {{_("top"), "top", m_nPaddingTop},
                                   {_("right"), "right", m_nPaddingRight},
                                   {_("bottom"), "bottom", m_nPaddingBottom},
                                   {_("left"), "left", m_nPaddingLeft}};
        for (const SChild& child : children)
        {
            wxPGProperty* row = page->AppendIn(padding, new wxIntProperty(child.label, child.name, child.value));
            row->SetEditor(wxPGEditor_SpinCtrl);
            row->SetAttribute(wxPG_ATTR_MIN, 0);
            row->SetAttribute(wxPG_ATTR_MAX, 99);
        }
    }
    wxString escaped;
    wxPropertyGrid::CreateEscapeSequences(escaped, m_strText);
    help(page->Append(new wxLongStringProperty(_("Text"), "shape.Text", escaped)),
         _("Specifies the text to be displayed on the shape."));
    colour(_("Text Color"), "shape.TextColor", m_colText, _("Specifies the text color."));
    yesno(_("Underline"), "shape.Underline", m_bUnderline, _("Specifies whether to use Underline style."));
    choice(_("Vertical Alignment"), "shape.VerticalAlignment", translated({"Top", "Center", "Bottom"}),
           m_nVerticalAlign, _("Sets the vertical alignment of the text."));

    PropertyGridCleanup(page);
}

void CWebShape::PropertyGridCleanup(wxPropertyGridPage* page)
{
    if (!page)
        return;
    const int mode = m_nBackgroundMode, type = m_nShapeType;
    const struct
    {
        const char* name;
        bool shown;
    } rules[] = {
        {"shape.GradientColor", mode == 1},
        {"shape.GradientStyle", mode == 1 || mode == 4},
        {"shape.PatternColor", mode == 3},
        {"shape.PatternStyle", mode == 3},
        {"shape.BackgroundImage", mode == 2},
        {"shape.Round", type == 1 || type == 57},
        {"shape.Points", type == 56 || type == 92},
        {"shape.Radius", type == 56 || type == 92},
        {"shape.BottomLeft", type == 57},
        {"shape.BottomRight", type == 57},
        {"shape.TopLeft", type == 57},
        {"shape.TopRight", type == 57},
        {"shape.GradientName", mode == 4},
        {"shape.BackgroundColor", mode != 4},
    };
    for (const auto& rule : rules)
    {
        if (wxPGProperty* row = page->GetProperty(rule.name))
            row->Hide(!rule.shown);
    }
}

bool CWebShape::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    wxString name = property->GetName();
    // The padding children are named after their group.
    if (name.StartsWith("shapePadding."))
        name = "shape.Padding." + name.Mid(13);
    if (!name.StartsWith("shape."))
        return true;
    const wxVariant value = property->GetValue();
    const wxString shown = property->GetValueAsString();
    const long number = ReadInt(value);
    wxColour colourValue;
    if (value.GetType() == "wxColour")
        colourValue << value;
    auto colour = [&](wxColour& field) {
        if (colourValue.IsOk())
            field = colourValue;
    };
    auto shadowReset = [this]() {
        m_bAssetsModified = true;
        m_rectShadow = wxRect(0, 0, 0, 0);
    };
    auto dropBackground = [this]() {
        delete m_pShapeBackground;
        m_pShapeBackground = nullptr;
    };
    auto corner = [&](int bit) {
        if (number != 0)
            m_nRoundedCorners |= bit;
        else
            m_nRoundedCorners &= ~bit;
        SetType(m_nShapeType);
    };
    wxPropertyGridPage* page = wxDynamicCast(property->GetParentState(), wxPropertyGridPage);
    m_bAssetsModified = true;

    const wxString key = name.Mid(6);
    if (key == "BorderColor") colour(m_colShapeBorder);
    else if (key == "BorderStyle") m_nShapeBorderStyle = ClampInt(number, 0, 4);
    else if (key == "BorderWidth") m_nShapeBorderWidth = ClampInt(number, 0, 99);
    else if (key == "BackgroundColor") colour(m_colFill);
    else if (key == "BackgroundMode")
    {
        m_nBackgroundMode = ClampInt(number, 0, 5);
        PropertyGridCleanup(page);
    }
    else if (key == "BackgroundImage")
    {
        m_strShapeImage = shown;
        dropBackground();
    }
    else if (key == "GradientColor" || key == "PatternColor") colour(m_colFill2);
    else if (key == "GradientStyle") m_nGradientStyle = ClampInt(number, 0, GradientStyleCount - 1);
    else if (key == "Shape")
    {
        SetType(FindShape(shown));
        PropertyGridCleanup(page);
    }
    else if (key == "Opacity")
    {
        m_nShapeOpacity = ClampInt(number, 0, 100);
        dropBackground();
    }
    else if (key == "Round") { m_nCornerRadius = ClampInt(number, 0, 99); SetType(m_nShapeType); }
    else if (key == "Points") { m_nStarPoints = ClampInt(number, 0, 99); SetType(m_nShapeType); }
    else if (key == "Radius") { m_nStarRadius = ClampInt(number, 0, 99); SetType(m_nShapeType); }
    else if (key == "AlternateText") m_strAlternateText = shown;
    else if (key == "BottomLeft") corner(8);
    else if (key == "BottomRight") corner(4);
    else if (key == "TopLeft") corner(1);
    else if (key == "TopRight") corner(2);
    else if (key == "PatternStyle") m_nShapePatternStyle = ClampInt(number, 0, PatternCount - 1);
    else if (key == "ShadowBlur") { m_nShapeShadowBlur = ClampInt(number, 0, 100); shadowReset(); }
    else if (key == "EnableShadow") { m_bShadow = number != 0; shadowReset(); }
    else if (key == "OffsetX") { m_nShapeShadowOffsetX = ClampInt(number, -25, 25); shadowReset(); }
    else if (key == "OffsetY") { m_nShapeShadowOffsetY = ClampInt(number, -25, 25); shadowReset(); }
    else if (key == "ShadowColor") { colour(m_colShapeShadow); shadowReset(); }
    else if (key == "ShadowOpacity") { m_nShapeShadowOpacity = ClampInt(number, 0, 100); shadowReset(); }
    else if (key == "GradientName") m_strGradientName = shown;
    else if (key == "Angle")
    {
        m_nAngle = ClampInt(number, 0, 359);
        m_bRenderDirty = true;
    }
    else if (key == "Bold") m_bBold = number != 0;
    else if (key == "Italic") m_bItalic = number != 0;
    else if (key == "FontFamily") m_strFontFamily = shown;
    else if (key == "FontSize")
    {
        long size = 0;
        if (shown.ToLong(&size))
            m_nFontSize = ClampInt(size, 1, 999);
    }
    else if (key == "TextColor") colour(m_colText);
    else if (key == "Underline") m_bUnderline = number != 0;
    else if (key == "Padding.left") m_nPaddingLeft = ClampInt(number, 0, 99);
    else if (key == "Padding.top") m_nPaddingTop = ClampInt(number, 0, 99);
    else if (key == "Padding.right") m_nPaddingRight = ClampInt(number, 0, 99);
    else if (key == "Padding.bottom") m_nPaddingBottom = ClampInt(number, 0, 99);
    else if (key == "Text")
    {
        // The row shows escape sequences; "C:\new" stays a backslash and an n.
        wxString text;
        wxPropertyGrid::ExpandEscapeSequences(text, value.GetString());
        m_strText = text;
    }
    else if (key == "HorizontalAlignment") m_nHorizontalAlign = ClampInt(number, 0, 2);
    else if (key == "VerticalAlignment") m_nVerticalAlign = ClampInt(number, 0, 2);
    else if (key == "OutputFormat") m_nOutputFormat = ClampInt(number, 0, 2);
    return true;
}
