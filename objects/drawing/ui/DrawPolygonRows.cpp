// The drawn polygon's rows in the property inspector, which background rows
// show for the fill mode, and how a changed row reaches the polygon. Rows
// keep their translated labels; their names are fixed, so that they are
// found in every interface language and never clash with the common rows.
#include "objects/drawing/DrawPolygon.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "model/GradientColor.h"
#include "objects/shape/WebShape.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// A long is taken as it is, a bool as 1 or 0, and any other type, such as text or a colour, as 0.
// ApplyValue calls this for each polygon row before it looks at the key, so it has to accept
// values that hold no number.
long ReadInt(const wxVariant& value)
{
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

// Limits the value while it is still a long, so that the cast to int cannot wrap: 150 with the
// range 0 to 99 gives 99. std::clamp requires that low does not exceed high.
int ClampInt(long value, int low, int high)
{
    return static_cast<int>(std::clamp<long>(value, low, high));
}
} // namespace

// Adds the common rows first, then the background rows for closed kinds only, then border,
// miscellaneous and events. The background rows are all added whatever the mode is;
// PropertyGridCleanup then hides those that do not apply.
void CDrawPolygon::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    // The spin helper below depends on this call, because wxPGEditor_SpinCtrl is null before it.
    wxPropertyGridInterface::RegisterAdditionalEditors();
    // Must agree with the Angle row, which starts at 0 on each new page. A value left from an
    // earlier page would make the first change turn the points by the wrong amount.
    m_nAngleShown = 0;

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
        // A stored index outside the list shows the first entry without changing the field.
        const int selected = value >= 0 && value < static_cast<int>(list.GetCount()) ? value : 0;
        return help(page->Append(new wxEnumProperty(label, name, list, selected)), text);
    };
    auto spin = [&](const wxString& label, const char* name, int value, int low, int high, const wxString& text) {
        wxPGProperty* row = page->Append(new wxIntProperty(label, name, value));
        row->SetEditor(wxPGEditor_SpinCtrl);
        row->SetAttribute(wxPG_ATTR_MIN, low);
        row->SetAttribute(wxPG_ATTR_MAX, high);
        return help(row, text);
    };
    auto colour = [&](const wxString& label, const char* name, const wxColour& value, const wxString& text) {
        // An unset colour is shown as black, but the field stays unset until the row is changed.
        return help(page->Append(new wxColourPropertyVrn(label, name, value.IsOk() ? value : *wxBLACK)), text);
    };
    auto translated = [](std::initializer_list<const char*> items) {
        wxArrayString list;
        for (const char* item : items)
            list.Add(wxGetTranslation(item));
        return list;
    };

    // Only the kinds that are filled have a background.
    if (IsClosed())
    {
        page->Append(new wxPropertyCategory(_("Background"), "polygon.Background"));
        colour(_("Background Color"), "polygon.BackgroundColor", m_colFill, _("Specifies the background color."));
        // The order of the entries gives the mode numbers that PropertyGridCleanup tests: 0 Solid,
        // 1 Gradient, 2 Image, 3 Pattern, 4 MultiColor Gradient, 5 Transparent.
        choice(_("Background Mode"), "polygon.BackgroundMode",
               translated({"Solid", "Gradient", "Image", "Pattern", "MultiColor Gradient", "Transparent"}),
               m_nBackgroundMode, _("Specifies the fill effect."));
        wxPGProperty* image =
            help(page->Append(new wxFileProperty(_("Background Image"), "polygon.BackgroundImage", m_strBackgroundImage)),
                 _("Specifies the background image."));
        image->SetAttribute(wxPG_FILE_WILDCARD,
                            _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images (*.gif)|*.gif|"
                              "JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images (*.png)|*.png|All Files (*.*)|*.*"));
        image->SetAttribute(wxPG_FILE_DIALOG_STYLE, 257);
        // Edits the same field as the Pattern Color row. The two are never visible together, since
        // one needs mode 1 and the other mode 3.
        colour(_("Gradient Color"), "polygon.GradientColor", m_colFill2, _("Specifies the gradient color."));
        {
            wxArrayString names;
            int selected = 0;
            CArrayGradientColor& gradients = CBriselApp::GetGradients();
            for (size_t i = 0; i < gradients.GetCount(); ++i)
            {
                names.Add(gradients[i].GetName());
                // Case is ignored, and the last match wins because the loop runs on. Without a
                // match the first gradient is shown while m_strGradientName keeps its text.
                if (gradients[i].GetName().CmpNoCase(m_strGradientName) == 0)
                    selected = static_cast<int>(i);
            }
            choice(_("Gradient Name"), "polygon.GradientName", names, selected, wxString());
        }
        {
            wxArrayString styles;
            for (int i = 0; i < GradientStyleCount; ++i)
                styles.Add(wxGetTranslation(CWebShape::g_szGradientStyles[i]));
            // The style is stored as its position in this list, whereas a gradient is stored by
            // name, so reordering the styles changes what a stored number means.
            choice(_("Gradient Style"), "polygon.GradientStyle", styles, m_nGradientStyle, wxString());
        }
        colour(_("Pattern Color"), "polygon.PatternColor", m_colFill2, _("Specifies the pattern color."));
        {
            wxArrayString patterns;
            // Pattern names are shown as they stand, without translation.
            for (const wchar_t* pattern : CWebShape::g_szPatterns)
                patterns.Add(pattern);
            choice(_("Pattern Style"), "polygon.PatternStyle", patterns, m_nPatternStyle, wxString());
        }
    }

    page->Append(new wxPropertyCategory(_("Border"), "polygon.Border"));
    colour(_("Border Color"), "polygon.BorderColor", m_colBorder, _("Specifies the color of the border."));
    choice(_("Border Style"), "polygon.BorderStyle", translated({"Solid", "Dash", "Dot", "Dash Dot", "Dash Dot Dot"}),
           m_nBorderStyle, _("Specifies the style of the border."));
    spin(_("Border Width"), "polygon.BorderWidth", m_nBorderWidth, 0, 99, _("Specifies the width of the border."));

    page->Append(new wxPropertyCategory(_("Miscellaneous"), "polygon.Miscellaneous"));
    help(page->Append(new wxStringProperty(_("Alternate Text"), "polygon.AlternateText", m_strAlternateText)),
         _("The alternate text displayed when the image cannot be shown."));
    // The points themselves are turned; the row turns them by the change of
    // its value, so it always shows how far they were turned since shown.
    spin(_("Angle"), "polygon.Angle", 0, 0, 359, _("Specifies the rotation angle of the shape."));
    choice(_("Output Format"), "polygon.OutputFormat", translated({"Publish as <img>", "Publish as <canvas>"}),
           m_nOutputFormat, _("Specifies the output format of the shape."));

    page->Append(new wxPropertyCategory(_("Events "), "polygon.EventsCategory"));
    {
        wxEventsProperty* events = new wxEventsProperty(_("Events"), "polygon.Events");
        events->m_pDoc = m_pDoc;
        events->m_pPageItem = m_pPageItem;
        events->SetObject(this);
        // The kinds 0 to 3 map to consecutive ids from PolygonToolId on. A kind outside that range
        // takes the nearest end, so 5 counts as 3.
        events->m_nObjectKind = CDrawPolygon::PolygonToolId + std::clamp(m_nPolygonKind, 0, 3);
        help(page->Append(events), _("Trigger actions based on object events."));
        events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));
    }

    // Comes last because it looks the rows up by name and can hide only those already appended.
    PropertyGridCleanup(page);
}

// Runs once the page is built and again after a change of the mode row. Open kinds have no
// background rows, so it returns at once for them.
void CDrawPolygon::PropertyGridCleanup(wxPropertyGridPage* page)
{
    if (!page || !IsClosed())
        return;
    const int mode = m_nBackgroundMode;
    // Mode 1, for example, shows the background colour, gradient colour and gradient style and
    // hides the other four. The mode row itself is not listed, so it stays visible and the mode
    // can be changed back.
    const struct
    {
        const char* name;
        bool shown;
    } rules[] = {
        {"polygon.GradientColor", mode == 1},
        {"polygon.GradientStyle", mode == 1 || mode == 4},
        {"polygon.PatternColor", mode == 3},
        {"polygon.PatternStyle", mode == 3},
        {"polygon.BackgroundImage", mode == 2},
        {"polygon.GradientName", mode == 4},
        {"polygon.BackgroundColor", mode != 4},
    };
    for (const auto& rule : rules)
    {
        // Hide is also called with false, which brings back a row hidden under an earlier mode.
        if (wxPGProperty* row = page->GetProperty(rule.name))
            row->Hide(!rule.shown);
    }
}

// The base class gets the row first, and only rows named "polygon." that it did not take are
// matched here. The value is read in each form a branch may need (number, text, colour) before the
// key is compared. It returns true on every path.
bool CDrawPolygon::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return true;
    if (CBriselObject::ApplyValue(property))
        return true;
    const wxString name = property->GetName();
    if (!name.StartsWith("polygon."))
        return true;
    const wxString key = name.Mid(8);
    const wxVariant value = property->GetValue();
    // For a choice row this is the label, while the value is the index. GradientName stores the
    // label.
    const wxString shown = property->GetValueAsString();
    const long number = ReadInt(value);
    wxColour colourValue;
    if (value.GetType() == "wxColour")
        colourValue << value;
    // A row without a valid wxColour leaves the field untouched instead of clearing it.
    auto colour = [&](wxColour& field) {
        if (colourValue.IsOk())
            field = colourValue;
    };
    // Every row but the alternate text changes the published picture.
    if (key != "AlternateText")
        m_bAssetsModified = true;

    if (key == "BorderColor") colour(m_colBorder);
    else if (key == "BorderStyle") m_nBorderStyle = ClampInt(number, 0, 4);
    else if (key == "BorderWidth") m_nBorderWidth = ClampInt(number, 0, 99);
    else if (key == "BackgroundColor") colour(m_colFill);
    else if (key == "BackgroundMode")
    {
        m_nBackgroundMode = ClampInt(number, 0, 5);
        // The mode has to be stored before this call, since PropertyGridCleanup reads the field
        // and not the row. It does nothing when the page is null.
        PropertyGridCleanup(wxDynamicCast(property->GetParentState(), wxPropertyGridPage));
    }
    else if (key == "BackgroundImage")
    {
        // The row's value is the whole path; its text may show the name only.
        m_strBackgroundImage = value.GetType() == "string" ? value.GetString() : shown;
        // The polygon owns this bitmap, which belongs to the former path. The pointer is cleared
        // so that the freed bitmap is neither used nor deleted again.
        delete m_pFillBitmap;
        m_pFillBitmap = nullptr;
    }
    else if (key == "GradientColor" || key == "PatternColor") colour(m_colFill2);
    else if (key == "GradientStyle")
        m_nGradientStyle = ClampInt(number, 0, GradientStyleCount - 1);
    else if (key == "AlternateText") m_strAlternateText = shown;
    else if (key == "PatternStyle") m_nPatternStyle = ClampInt(number, 0, CWebShape::PatternCount - 1);
    else if (key == "GradientName") m_strGradientName = shown;
    else if (key == "Angle")
    {
        const int angle = ClampInt(number, 0, 359);
        // SetAngle gets the difference and not the angle in the row. Going from 0 to 30 turns by
        // 30, then 90 turns by another 60, and back to 30 turns by -60.
        if (angle != m_nAngleShown)
            SetAngle(angle - m_nAngleShown);
        m_nAngleShown = angle;
    }
    else if (key == "OutputFormat") m_nOutputFormat = ClampInt(number, 0, 1);
    return true;
}
