/*
 * Turns the stored text of an extension value into a property grid row and a changed row back into
 * text. MakeRow and StoredText switch on the same type numbers and must stay a matching pair: a
 * type that gets a row in the first needs a case in the second, or its edits are stored as empty
 * text. Choice types go through one parser of the "options" attribute in both directions, so
 * labels and values are split the same way. No state is kept between calls.
 */
#include "objects/addon/ui/AddonRows.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/LinkProperty.h"
#include "core/ColorHelpers.h"
#include "core/StringHelpers.h"
#include "core/XmlElement.h"
#include "objects/addon/WebAddon.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace AddonRows
{
// The position in this table is also the choice value of a size row, so 12 has the value 6. The
// loop in MakeRow counts to 18 and has to change with the table.
const int kFontSizes[18] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

namespace
{
// One entry of a choice list. When pair is false there was no '~' in the entry, value is empty and
// the label itself is what gets stored.
struct SOption
{
    wxString label;
    wxString value;
    bool pair = false;
};

// Splits "Small~s|Large" into a pair labelled Small and a plain option Large. XML entities are
// decoded before the split, and a '|' written as "\|" stays part of its entry. A null element
// gives an empty list.
std::vector<SOption> Options(CXmlElement* element)
{
    std::vector<SOption> options;
    const wxString text = CXmlElement::UnescapeXML(element ? element->GetAttribute("options") : wxString());
    for (const wxString& piece : wxSplit(text, '|', '\\'))
    {
        SOption option;
        const int tilde = piece.Find('~');
        option.pair = tilde != wxNOT_FOUND;
        option.label = option.pair ? piece.Left(static_cast<size_t>(tilde)) : piece;
        option.value = option.pair ? SplitText(piece, 1, '~') : wxString();
        options.push_back(option);
    }
    return options;
}
} // namespace

// Puts '#' in front first and then drops the "0x", so "0xFF8000" becomes "#0xFF8000" and then
// "#FF8000". As x is not a hex digit, the replacement cannot eat digits of the colour. Empty text
// becomes a lone "#", which is no colour; MakeRow then shows white.
wxString ColourText(const wxString& text)
{
    wxString colour = text;
    if (colour.Find('#') == wxNOT_FOUND)
        colour = "#" + colour;
    colour.Replace("0x", "");
    colour.Replace("0X", "");
    return colour;
}

wxPGProperty* MakeRow(int type, const wxString& label, const wxString& name, const wxString& current,
                      CXmlElement* element, CBriselDoc* doc, CBriselPageItem* item, bool reducedLink,
                      bool itemDialog)
{
    // Lets the cases read attributes without testing element: a null element reads as empty text.
    auto attribute = [element](const char* name) { return element ? element->GetAttribute(name) : wxString(); };
    switch (type)
    {
    case CWebAddon::TypeBoolean:
        return new wxBoolProperty(label, name, current == "true");
    case CWebAddon::TypeColour:
    {
        wxColour colour(ColourText(current));
        return new wxColourPropertyVrn(label, name, colour.IsOk() ? colour : *wxWHITE);
    }
    case CWebAddon::TypeText:
    {
        const int edit = CWebAddon::IntegerValue(attribute("edittype"));
        if (edit >= 1 && edit <= 3)
            return new wxLongStringProperty(label, name, current);
        return new wxStringProperty(label, name, current);
    }
    case CWebAddon::TypeFile:
        return new wxFileProperty(label, name, current);
    case CWebAddon::TypeFontFace:
    {
        // The face list can come back empty, and an enum row needs something to select, so the
        // current face, or Arial, is then offered alone. A face that is not in the list leaves the
        // first one selected.
        wxArrayString faces = CBriselApp::GetFontFamilies(current);
        if (faces.IsEmpty())
            faces.Add(current.empty() ? wxString("Arial") : current);
        wxPGChoices choices;
        int selected = 0;
        for (size_t i = 0; i < faces.GetCount(); ++i)
        {
            choices.Add(faces[i], static_cast<int>(i));
            if (faces[i] == current)
                selected = static_cast<int>(i);
        }
        return new wxEnumProperty(label, name, choices, selected);
    }
    case CWebAddon::TypeFontSize:
    {
        wxPGChoices choices;
        int selected = 0;
        // A size outside the table, 13 say, leaves index 0 selected and the row shows 6. The
        // stored text stays 13 until the row is changed, since building a row writes nothing.
        const int size = CWebAddon::IntegerValue(current);
        for (int i = 0; i < 18; ++i)
        {
            choices.Add(wxString::Format("%d", kFontSizes[i]), i);
            if (kFontSizes[i] == size)
                selected = i;
        }
        return new wxEnumProperty(label, name, choices, selected);
    }
    case CWebAddon::TypeChoice:
    {
        const std::vector<SOption> options = Options(element);
        wxPGChoices choices;
        int selected = 0;
        // Text that matches no option is kept for the editable row, which may hold free text.
        wxString shown = current;
        for (size_t i = 0; i < options.size(); ++i)
        {
            choices.Add(options[i].label, static_cast<int>(i));
            // The inspector stores labels, so it compares labels only. An item dialog stores the
            // value part: with "Small~s" a stored "s" has to select and show Small. The loop runs
            // to the end, so the last match wins.
            bool match = options[i].label == current;
            if (itemDialog && options[i].pair && options[i].value == current)
                match = true;
            if (match)
            {
                selected = static_cast<int>(i);
                shown = options[i].label;
            }
        }
        if (attribute("editable") == "1")
            return new wxEditEnumProperty(label, name, choices, shown);
        // An enum row without choices could not show the stored text, so that text becomes its
        // only choice. The editable row has returned before this, as it shows its text without
        // needing a choice.
        if (choices.GetCount() == 0)
            choices.Add(current, 0);
        return new wxEnumProperty(label, name, choices, selected);
    }
    case CWebAddon::TypeLink:
    {
        wxLinkProperty* link = new wxLinkProperty(label, name, current);
        link->m_pDoc = doc;
        link->m_pPageItem = item;
        link->m_bReduced = reducedLink;
        return link;
    }
    case CWebAddon::TypeInteger:
        return new wxIntProperty(label, name, CWebAddon::IntegerValue(current));
    default:
        return nullptr;
    }
}

// The reverse of MakeRow. itemDialog must be the same as when the row was made, otherwise a choice
// is stored by label where its value is expected, or the other way round.
wxString StoredText(int type, wxPGProperty* row, CXmlElement* element, bool itemDialog)
{
    if (!row)
        return wxString();
    const wxVariant value = row->GetValue();
    switch (type)
    {
    case CWebAddon::TypeBoolean:
        // A variant of another type, such as an unspecified one, counts as false.
        return value.GetType() == "bool" && value.GetBool() ? "true" : "false";
    case CWebAddon::TypeColour:
    {
        wxColour colour;
        // The type is tested first because extracting a colour from another kind of variant is an
        // error. Without a valid colour the stored text is empty.
        if (value.GetType() == "wxColour")
            colour << value;
        wxString text = colour.IsOk() ? RGB2String(colour) : wxString();
        if (itemDialog && element)
        {
            // "#FF8000" is stored as "0xFF8000" for colortype 1 and as "FF8000" for 2; other
            // values keep the '#'. ColourText reads all three forms back.
            wxString form = element->GetAttribute("colortype");
            form.Trim(true).Trim(false);
            const int kind = form.empty() ? 0 : CWebAddon::IntegerValue(form);
            if (kind == 1)
                text.Replace("#", "0x");
            else if (kind == 2)
                text.Replace("#", "");
        }
        return text;
    }
    case CWebAddon::TypeText:
    case CWebAddon::TypeFile:
    case CWebAddon::TypeLink:
        return value.GetString();
    case CWebAddon::TypeFontFace:
    case CWebAddon::TypeFontSize:
        // The value of an enum row is the number of the choice, so the text shown is taken
        // instead.
        return row->GetValueAsString();
    case CWebAddon::TypeChoice:
    {
        // In an item dialog the label Small of "Small~s" is stored as "s". Plain options and text
        // typed by the user match no pair and are stored as they are.
        const wxString text = row->GetValueAsString();
        if (itemDialog)
            for (const SOption& option : Options(element))
                if (option.pair && option.label == text)
                    return option.value;
        return text;
    }
    case CWebAddon::TypeInteger:
        return ToString(static_cast<int>(value.GetLong()));
    default:
        return wxString();
    }
}
} // namespace AddonRows
