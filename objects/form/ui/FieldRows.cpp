#include "objects/form/ui/FieldRows.h"
#include "objects/ui/BoxRows.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/EventsProperty.h"
#include "controls/FilePropertyEx.h"
#include "objects/form/ui/ValidateProperty.h"
#include "core/DialogHelpers.h"
#include "model/BriselDoc.h"
#include "model/GradientColor.h"
#include "model/Style.h"
#include "objects/BriselObject.h"
#include "objects/form/WebFormField.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <climits>

namespace FieldRows
{
namespace
{
wxString Label(const char* name)
{
    return wxGetTranslation(name);
}

wxPGChoices Choices(std::initializer_list<const char*> items, bool translated)
{
    wxPGChoices choices;
    for (const char* item : items)
        choices.Add(translated ? wxGetTranslation(item) : wxString(item));
    return choices;
}

wxPGProperty* AddChoices(wxPropertyGridPage* page, const char* name, wxPGChoices choices, int value,
                         const wxString& help)
{
    // A stored value that is none of the choices shows the first.
    const int shown = value >= 0 && value < static_cast<int>(choices.GetCount()) ? value : 0;
    return AddRow(page, new wxEnumProperty(Label(name), name, choices, shown), help);
}

wxColour ColourOf(wxPGProperty* row, const wxColour& fallback)
{
    wxColour colour;
    colour << row->GetValue();
    return colour.IsOk() ? colour : fallback;
}
} // namespace

wxPGProperty* AddRow(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help)
{
    page->Append(row);
    if (!help.empty())
        page->SetPropertyHelpString(row, help);
    return row;
}

void AddCategory(wxPropertyGridPage* page, const char* name, const wxString& help)
{
    AddRow(page, new wxPropertyCategory(Label(name), name), help);
}

wxPGProperty* AddText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help)
{
    return AddRow(page, new wxStringProperty(Label(name), name, value), help);
}

wxPGProperty* AddBool(wxPropertyGridPage* page, const char* name, bool value, const wxString& help)
{
    return AddRow(page, new wxBoolProperty(Label(name), name, value), help);
}

wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, std::initializer_list<const char*> items,
                        bool translated, int value, const wxString& help)
{
    return AddChoices(page, name, Choices(items, translated), value, help);
}

wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, const char* const* items, size_t count,
                        bool translated, int value, const wxString& help)
{
    wxPGChoices choices;
    for (size_t i = 0; i < count; ++i)
        choices.Add(translated ? wxGetTranslation(items[i]) : wxString(items[i]));
    return AddChoices(page, name, choices, value, help);
}

wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, int value, int max, const wxString& help)
{
    wxPGProperty* row = AddRow(page, new wxIntProperty(Label(name), name, value), help);
    page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0);
    page->SetPropertyAttribute(row, wxPG_ATTR_MAX, max);
    return row;
}

void AddBackground(wxPropertyGridPage* page, CBriselObject& object, bool withSize)
{
    AddCategory(page, Background);
    AddChoice(page, BackgroundMode, BoxRows::FillTypes, true, object.m_nFillType, _("Specifies the fill effect."));
    AddRow(page, new wxColourPropertyVrn(Label(BackgroundColor), BackgroundColor, object.m_colFill),
           _("Specifies the background color."));
    wxPGProperty* image =
        AddRow(page, new wxFilePropertyEx(Label(BackgroundImage), BackgroundImage, object.m_strBackgroundImage),
               _("Specifies the background image."));
    page->SetPropertyAttribute(image, wxPG_FILE_WILDCARD,
                               _("Web Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png|GIF Images "
                                 "(*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                                 "(*.png)|*.png|All Files (*.*)|*.*"));
    page->SetPropertyAttribute(image, wxPG_FILE_DIALOG_STYLE, 257);
    if (withSize)
    {
        // CSS values: shown and published as written in every language.
        wxPGChoices sizes = Choices({"", "cover", "contain", "100% 100%", "50px 50px"}, false);
        AddRow(page, new wxEditEnumProperty(Label(BackgroundSize), BackgroundSize, sizes, object.m_strBackgroundSize),
               _("Specifies the size of the background image."));
    }
    AddRow(page, new wxColourPropertyVrn(Label(GradientColor), GradientColor, object.m_colFill2),
           _("Specifies the gradient color."));
    wxPGChoices gradients;
    int gradient = 0;
    const CArrayGradientColor& library = CBriselApp::GetGradients();
    for (size_t i = 0; i < library.GetCount(); ++i)
    {
        gradients.Add(library[i].GetName());
        if (library[i].GetName().IsSameAs(object.m_strGradientName, false))
            gradient = static_cast<int>(i);
    }
    AddChoices(page, GradientName, gradients, gradient, wxString());
    AddChoice(page, GradientStyle, BoxRows::GradientStyles, true, object.m_nGradientStyle, wxString());
    AddChoice(page, HorizontalAlignment, BoxRows::HorizontalPositions, true, object.m_nImageHorizontalPos, wxString());
    AddChoice(page, Repeat, BoxRows::Repeats, true, object.m_nImageRepeat, wxString());
    AddChoice(page, VerticalAlignment, BoxRows::VerticalPositions, true, object.m_nImageVerticalPos, wxString());
}

void AddBorder(wxPropertyGridPage* page, CBriselObject& object, bool withRadius)
{
    AddCategory(page, Border);
    AddRow(page,
           new wxColourPropertyVrn(Label(BorderColor), BorderColor,
                                   object.m_colBorder.IsOk() ? object.m_colBorder : *wxBLACK),
           _("Specifies the color of the border."));
    if (withRadius)
        AddSpin(page, BorderRadius, object.m_nBorderRadius, BoxRows::BorderRange.high,
                _("Specifies the radius of the border."));
    AddChoice(page, BorderStyle, BoxRows::BorderStylesWithDefault, true, object.m_nBorderStyle,
              _("Specifies the style of the border."));
    AddSpin(page, BorderWidth, object.m_nBorderWidth, BoxRows::BorderRange.high,
            _("Specifies the width of the border."));
}

void AddEvents(wxPropertyGridPage* page, CBriselObject& object, int kind)
{
    AddCategory(page, EventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(Label(Events), Events);
    events->m_pDoc = object.m_pDoc;
    events->m_pPageItem = object.m_pPageItem;
    events->SetObject(&object);
    events->m_nObjectKind = kind;
    AddRow(page, events, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));
}

void AddFont(wxPropertyGridPage* page, CBriselObject& object, bool bold, bool italic, bool underline,
             bool withAlignment)
{
    AddCategory(page, Font, _("The font used to display text in the object."));
    if (withAlignment)
        AddChoice(page, Alignment, {"Left", "Center", "Right"}, true, object.m_nHorizontalAlign, wxString());
    AddBool(page, Bold, bold, wxString());
    AddBool(page, Italic, italic, _("Specifies whether to use Italic style."));

    wxPGChoices listed;
    int face = 0;
    for (const wxString& name : CBriselApp::GetFontFamilies(object.m_strFontFamily))
    {
        if (name == object.m_strFontFamily)
            face = static_cast<int>(listed.GetCount());
        listed.Add(name);
    }
    AddChoices(page, FontFamily, listed, face, wxString());

    wxPGChoices sizes;
    int size = 0;
    for (int entry : FontSizes)
    {
        if (entry == object.m_nFontSize)
            size = static_cast<int>(sizes.GetCount());
        sizes.Add(wxString::Format(wxS("%d"), entry));
    }
    AddChoices(page, FontSize, sizes, size, wxString());
    AddRow(page, new wxColourPropertyVrn(Label(TextColor), TextColor, object.m_colText),
           _("Specifies the text color."));
    AddBool(page, Underline, underline, _("Specifies whether to use Underline style."));
}

void AddValidation(wxPropertyGridPage* page, CBriselObject& object, int kind)
{
    AddCategory(page, FormValidation);
    wxValidateProperty* row = new wxValidateProperty(Label(Validation), Validation);
    row->SetObject(&object);
    row->m_nObjectKind = kind;
    AddRow(page, row, _("Input validation."));
    page->SetPropertyAttribute(row, wxPG_ATTR_HINT, _("(Collection)"));
}

void AddFieldRows(wxPropertyGridPage* page, CWebFormField& field, bool withSizeAndRadius, int eventsKind,
                  bool withAlignment, int validationKind)
{
    field.CBriselObject::PopulatePropertyGrid(page);
    AddBackground(page, field, withSizeAndRadius);
    AddBorder(page, field, withSizeAndRadius);
    if (eventsKind != 0)
        AddEvents(page, field, eventsKind);
    AddFont(page, field, field.m_bold, field.m_italic, field.m_underline, withAlignment);
    AddValidation(page, field, validationKind);
}

void AddAccessKey(wxPropertyGridPage* page, const wxString& value)
{
    AddText(page, AccessKey, value, _("Specifies a character as a shortcut key for giving focus to the object."));
}

void AddDisabled(wxPropertyGridPage* page, bool value)
{
    AddBool(page, Disabled, value, _("Specifies whether to disable the object."));
}

void AddName(wxPropertyGridPage* page, const wxString& value)
{
    AddText(page, Name, value, _("Name of the object."));
}

void AddTabIndex(wxPropertyGridPage* page, const wxString& value)
{
    AddText(page, TabIndex, value, _("Position of this object in the tabbing order for the current page."));
}

void AddTitle(wxPropertyGridPage* page, const wxString& value)
{
    AddText(page, Title, value, _("ToolTip displayed when you move the mouse over the object."));
}

void AddStyle(wxPropertyGridPage* page, CBriselObject& object, bool withPadding)
{
    AddCategory(page, StyleCategory, _("Style properties"));
    if (withPadding)
    {
        wxPGProperty* padding = new wxStringProperty(Label(Padding), Padding, wxS("<composed>"));
        padding->SetFlagRecursively(wxPG_PROP_READONLY, true);
        AddRow(page, padding, _("Specifies the padding of the object."));
        const struct
        {
            const char* name;
            int value;
        } parts[] = {{"top", object.m_nPaddingTop},
                     {"right", object.m_nPaddingRight},
                     {"bottom", object.m_nPaddingBottom},
                     {"left", object.m_nPaddingLeft}};
        for (const auto& part : parts)
        {
            wxPGProperty* row = page->AppendIn(padding, new wxIntProperty(Label(part.name), part.name, part.value));
            row->SetEditor(wxPGEditor_SpinCtrl);
            row->SetAttribute(wxPG_ATTR_MIN, 0);
            row->SetAttribute(wxPG_ATTR_MAX, 99);
        }
    }
    wxPGChoices styles;
    styles.Add(_("(None)"));
    int selected = 0;
    if (object.m_pDoc)
        for (size_t i = 0; i < object.m_pDoc->m_arrStyles.GetCount(); ++i)
        {
            const wxString& name = object.m_pDoc->m_arrStyles[i].m_strName;
            if (name == object.m_strStyle)
                selected = static_cast<int>(i) + 1;
            styles.Add(name);
        }
    AddChoices(page, Style, styles, selected,
               _("Specifies the style name (as defined in the Style Manager). This option will overwrite all custom "
                 "style settings for this object."));
}

int IntValue(wxPGProperty* row)
{
    const wxVariant value = row->GetValue();
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return static_cast<int>(std::clamp<long>(value.GetLong(), INT_MIN, INT_MAX));
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool() ? 1 : 0;
    return 0;
}

bool BoolValue(wxPGProperty* row)
{
    const wxVariant value = row->GetValue();
    if (value.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return value.GetBool();
    if (value.GetType() == wxPG_VARIANT_TYPE_LONG)
        return value.GetLong() != 0;
    return false;
}

wxString TextValue(wxPGProperty* row)
{
    const wxVariant value = row->GetValue();
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING)
        return value.GetString();
    return row->GetValueAsString();
}

Applied ApplyShared(CBriselObject& object, wxPGProperty* row, wxImage& cache, bool& bold, bool& italic,
                    bool& underline)
{
    if (!row)
        return NotShared;
    const wxString name = row->GetName();
    // Rows that change the generated or the copied background picture mark
    // the object's files, so that a publish of changed files writes it again.
    auto files = [&]() { object.m_bAssetsModified = true; };

    if (name == BorderColor)
        object.m_colBorder = ColourOf(row, object.m_colBorder);
    else if (name == BorderStyle)
        object.m_nBorderStyle = std::clamp(IntValue(row), 0, 8);
    else if (name == BorderWidth)
        object.m_nBorderWidth = std::clamp(IntValue(row), 0, 99);
    else if (name == BorderRadius)
    {
        object.m_nBorderRadius = std::clamp(IntValue(row), 0, 99);
        object.DestroyBoxShadow();
    }
    else if (name == BackgroundColor)
    {
        object.m_colFill = ColourOf(row, object.m_colFill);
        files();
    }
    else if (name == BackgroundMode)
    {
        object.m_nFillType = std::clamp(IntValue(row), 0, 4);
        if (object.m_nFillType != FillImage)
            object.m_strBackgroundImage.clear();
        files();
        return StoredRefresh;
    }
    else if (name == BackgroundImage)
    {
        object.m_strBackgroundImage = TextValue(row);
        cache.Destroy();
        files();
    }
    else if (name == BackgroundSize)
        object.m_strBackgroundSize = row->GetValueAsString();
    else if (name == GradientColor)
    {
        object.m_colFill2 = ColourOf(row, object.m_colFill2);
        files();
    }
    else if (name == GradientStyle)
    {
        object.m_nGradientStyle = std::clamp(IntValue(row), 0, 16);
        files();
    }
    else if (name == GradientName)
    {
        object.m_strGradientName = row->GetValueAsString();
        files();
    }
    else if (name == HorizontalAlignment)
        object.m_nImageHorizontalPos = std::clamp(IntValue(row), 0, 2);
    else if (name == Repeat)
        object.m_nImageRepeat = std::clamp(IntValue(row), 0, 3);
    else if (name == VerticalAlignment)
        object.m_nImageVerticalPos = std::clamp(IntValue(row), 0, 2);
    else if (name == TabIndex)
        object.m_strTabIndex = TextValue(row);
    else if (name == Alignment)
        object.m_nHorizontalAlign = std::clamp(IntValue(row), 0, 2);
    else if (name == Bold)
        bold = BoolValue(row);
    else if (name == Italic)
        italic = BoolValue(row);
    else if (name == Underline)
        underline = BoolValue(row);
    else if (name == FontFamily)
        object.m_strFontFamily = row->GetValueAsString();
    else if (name == FontSize)
    {
        long size = 0;
        const wxString text = row->GetValueAsString();
        wxString digits;
        for (wxUniChar c : text)
        {
            if (c < '0' || c > '9')
                break;
            digits << c;
        }
        if (!digits.empty() && digits.ToLong(&size))
            object.m_nFontSize = static_cast<int>(std::clamp<long>(size, 0, 1000));
        else
            object.m_nFontSize = 0;
    }
    else if (name == TextColor)
        object.m_colText = ColourOf(row, object.m_colText);
    else if (name == Style)
    {
        const wxString style = row->GetValueAsString();
        object.m_strStyle = style == _("(None)") ? wxString() : style;
        return StoredRefresh;
    }
    else if (name == PaddingLeft)
        object.m_nPaddingLeft = std::clamp(IntValue(row), 0, 99);
    else if (name == PaddingTop)
        object.m_nPaddingTop = std::clamp(IntValue(row), 0, 99);
    else if (name == PaddingRight)
        object.m_nPaddingRight = std::clamp(IntValue(row), 0, 99);
    else if (name == PaddingBottom)
        object.m_nPaddingBottom = std::clamp(IntValue(row), 0, 99);
    else
        return NotShared;
    if (name == PaddingLeft || name == PaddingTop || name == PaddingRight || name == PaddingBottom)
        return StoredPadding;
    return Stored;
}

void ShowBackgroundRows(wxPropertyGrid* grid, int fill)
{
    if (!grid)
        return;
    const struct
    {
        const char* name;
        bool shown;
    } rows[] = {{BackgroundColor, fill == 0 || fill == 3},
                {BackgroundImage, fill == 1},
                {BackgroundSize, fill == 1},
                {HorizontalAlignment, fill == 1},
                {Repeat, fill == 1},
                {VerticalAlignment, fill == 1},
                {GradientColor, fill == 3},
                {GradientStyle, fill == 3 || fill == 4},
                {GradientName, fill == 4}};
    for (const auto& row : rows)
        if (wxPGProperty* property = grid->GetPropertyByName(row.name))
            grid->HideProperty(property, !row.shown, wxPG_RECURSE);
}

void EnableRows(wxPropertyGrid* grid, std::initializer_list<const char*> names, bool enable)
{
    if (!grid)
        return;
    for (const char* name : names)
        if (wxPGProperty* property = grid->GetPropertyByName(name))
            grid->EnableProperty(property, enable);
}

void EnableStyledRows(wxPropertyGrid* grid, bool enable, bool withAlignment, bool withPadding, bool withRadius)
{
    EnableRows(grid,
               {BackgroundMode, BackgroundColor, BackgroundImage, HorizontalAlignment, Repeat, VerticalAlignment,
                GradientColor, GradientStyle, GradientName, BorderStyle, BorderColor, BorderWidth, Bold, Italic,
                FontFamily, FontSize, TextColor, Underline},
               enable);
    if (withRadius)
        EnableRows(grid, {BorderRadius}, enable);
    if (withAlignment)
        EnableRows(grid, {Alignment}, enable);
    if (withPadding)
        EnableRows(grid, {Padding}, enable);
}

Applied ApplyFieldRow(CWebFormField& field, wxPGProperty* row, bool recheckSize)
{
    if (!row)
        return NotShared;
    const Applied applied =
        ApplyShared(field, row, field.m_backgroundImage, field.m_bold, field.m_italic, field.m_underline);
    switch (applied)
    {
    case StoredRefresh:
        field.PropertyGridCleanup(row->GetGrid());
        Refresh(row);
        return applied;
    case StoredPadding:
        if (recheckSize)
            field.MoveTo(field.m_rect, field.m_pView);
        return applied;
    case Stored:
        return applied;
    case NotShared:
        break;
    }
    const wxString name = row->GetName();
    if (name == Disabled)
        field.m_disabled = BoolValue(row);
    else if (name == Title)
        field.m_title = TextValue(row);
    else
        return NotShared;
    return Stored;
}

void Refresh(wxPGProperty* row)
{
    if (row)
        wxPGPropertyFixFocus(row);
}
} // namespace FieldRows
