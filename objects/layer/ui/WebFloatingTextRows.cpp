// CWebFloatingText: the property inspector: the common rows, the layer's
// background and border groups, the padding, fine-tuning and text rows, the
// shadow group and the text's font rows.
#include "objects/layer/WebFloatingText.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "objects/ui/BriselObjectRows.h"
#include "objects/layer/ui/LayerRows.h"

#include <wx/fontenum.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>
#include <iterator>

namespace
{
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

double LeadingDouble(const wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(false);
    size_t end = 0;
    if (end < trimmed.length() && (trimmed[end] == '-' || trimmed[end] == '+'))
        ++end;
    while (end < trimmed.length() && ((trimmed[end] >= '0' && trimmed[end] <= '9') || trimmed[end] == '.'))
        ++end;
    double value = 0;
    while (end > 0 && !trimmed.Left(end).ToCDouble(&value))
        --end;
    return end > 0 ? value : 0;
}
} // namespace

using namespace LayerRowHelpers;

void CWebFloatingText::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace LayerRows;
    CBriselObject::PopulatePropertyGrid(page);
    PopulateBackground(page);
    PopulateBorder(page);

    AddCategory(page, Miscellaneous);
    wxPGProperty* tuning = AddRow(page,
                                  new wxFloatProperty(wxGetTranslation(FontFineTuning), FontFineTuning,
                                                      LeadingDouble(m_strFineTuning)),
                                  _("Fine-tune the size of the font (in pixels) for the best results."));
    page->SetPropertyEditor(tuning, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(tuning, wxPG_ATTR_MIN, -10.0);
    page->SetPropertyAttribute(tuning, wxPG_ATTR_MAX, 10.0);
    page->SetPropertyAttribute(tuning, wxPG_ATTR_SPINCTRL_STEP, 0.1);

    wxPGProperty* padding =
        AddRow(page, new wxStringProperty(wxGetTranslation(Padding), Padding, wxS("<composed>")),
               _("Specifies the padding."));
    padding->ChangeFlag(wxPG_PROP_READONLY, true);
    const std::pair<const char*, int> sides[] = {
        {"top", m_nPaddingTop}, {"right", m_nPaddingRight}, {"bottom", m_nPaddingBottom}, {"left", m_nPaddingLeft}};
    for (const auto& side : sides)
    {
        wxPGProperty* row = page->AppendIn(padding, new wxIntProperty(wxGetTranslation(side.first), side.first,
                                                                     side.second));
        page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(row, wxPG_ATTR_MIN, LayerRows::PaddingRange.low);
        page->SetPropertyAttribute(row, wxPG_ATTR_MAX, LayerRows::PaddingRange.high);
    }
    // The long-text row shows line breaks and backslashes as escape
    // sequences; applying the row expands them again, so both survive.
    wxString escaped;
    wxPropertyGrid::CreateEscapeSequences(escaped, m_strText);
    AddRow(page, new wxLongStringProperty(wxGetTranslation(Text), Text, escaped),
           _("Specifies the text of the object."));

    ProperyInsertShadow(page);

    AddCategory(page, TextCategory, _("Text"));
    page->SetPropertyHelpString(TextCategory, _("Text Properties."));
    AddChoice(page, LayerRows::TextAlignment, _("Alignment"),
              Choices(LayerRows::TextAlignments, std::size(LayerRows::TextAlignments)), m_nTextAlignment,
              _("Specifies the aligment."));
    AddBool(page, Bold, m_bBold, wxString());
    AddBool(page, Italic, m_bItalic, _("Specifies whether to use Italic style."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i]);
        if (faces[i] == m_strFontFamily)
            font = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(FontFamily), FontFamily, fonts, fonts.GetCount() ? font : 0));
    wxPGChoices sizes;
    int size = 0;
    for (size_t i = 0; i < sizeof(kFontSizes) / sizeof(kFontSizes[0]); ++i)
    {
        sizes.Add(wxString::Format(wxS("%d"), kFontSizes[i]));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(FontSize), FontSize, sizes, size));
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(TextColor), TextColor, m_colText.IsOk() ? m_colText : *wxBLACK),
           _("Specifies the text color."));
    AddBool(page, Underline, m_bUnderline, _("Specifies whether to use Underline style."));

    PropertyGridCleanup(page->GetGrid());
    // The text is placed on the canvas; its grid offers no typed position.
    Show(page->GetGrid(), ObjectRows::Position, false);
}

bool CWebFloatingText::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    using namespace LayerRows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    bool handled = false;
    if (name == LayerRows::TextAlignment)
        m_nTextAlignment = number;
    else if (name == Bold)
        m_bBold = number != 0;
    else if (name == Italic)
        m_bItalic = number != 0;
    else if (name == FontFamily)
    {
        const wxString face = property->GetValueAsString();
        if (!face.empty())
            m_strFontFamily = face;
    }
    else if (name == FontSize)
    {
        long size = 0;
        if (property->GetValueAsString().ToLong(&size) && size > 0 && size < 1000)
            m_nFontSize = static_cast<int>(size);
    }
    else if (name == TextColor)
    {
        wxColour colour;
        colour << property->GetValue();
        if (colour.IsOk())
            m_colText = colour;
    }
    else if (name == Underline)
        m_bUnderline = number != 0;
    else if (ApplyBackgroundBorder(property, handled), handled)
        return PropertyApplyShadow(property);
    else if (name == PaddingLeft || name == PaddingTop || name == PaddingRight || name == PaddingBottom)
    {
        const int value = std::clamp(number, LayerRows::PaddingRange.low, LayerRows::PaddingRange.high);
        if (name == PaddingLeft)
            m_nPaddingLeft = value;
        else if (name == PaddingTop)
            m_nPaddingTop = value;
        else if (name == PaddingRight)
            m_nPaddingRight = value;
        else
            m_nPaddingBottom = value;
        MoveTo(m_rect, m_pView);
    }
    else if (name == Text)
    {
        wxString text;
        wxPropertyGrid::ExpandEscapeSequences(text, property->GetValueAsString());
        text.Replace(wxS("\r\n"), wxS("\n"));
        m_strText = text;
        PreparePieces();
    }
    else if (name == FontFineTuning)
    {
        const float value = static_cast<float>(property->GetValue().GetDouble());
        m_strFineTuning = wxString::FromCDouble(value, 2);
    }
    // The font rows change how wide every word is.
    if (name == Bold || name == Italic || name == FontFamily || name == FontSize || name == Underline)
        InvalidatePieces();
    return PropertyApplyShadow(property);
}
