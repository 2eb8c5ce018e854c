// CWebSearch: the property inspector. The box's background, border and font
// rows are the form fields' shared rows; the Results rows that show the same
// labels ("Background Color", "Font Family", "Font Size", "Text Color")
// carry names of their own, so every row is found and applied by a name
// that no other row has. One of the four result-target rows shows, by the
// result type.
#include "objects/form/WebSearch.h"

#include "app/BriselApp.h"
#include "controls/ColourPropertyVrn.h"
#include "controls/LinkProperty.h"
#include "controls/PopupWindowProperty.h"
#include "objects/form/ui/FieldRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>

#include <algorithm>

using namespace FieldRows;

namespace
{
// Internal row names, shared by PopulatePropertyGrid, ShowResultRows and ApplyValue. Some also
// serve as the text that is translated into the label; those with a "Results" prefix have a
// shorter label written out where the row is made. Changing a string here therefore can change
// what the user reads as well.
inline constexpr char EnableAutoComplete[] = "Enable Auto Complete";
inline constexpr char HintText[] = "Hint Text";
inline constexpr char Results[] = "Results";
inline constexpr char ResultsBackgroundColor[] = "Results Background Color";
inline constexpr char DisplayDescription[] = "Display Description";
inline constexpr char DisplayKeywords[] = "Display Keywords";
inline constexpr char ResultsFontFamily[] = "Results Font Family";
inline constexpr char ResultsFontSize[] = "Results Font Size";
inline constexpr char LabelCloseButton[] = "Label Close Button";
inline constexpr char LabelDescription[] = "Label Description";
inline constexpr char LabelKeywords[] = "Label Keywords";
inline constexpr char LabelNoResults[] = "Label No Results";
inline constexpr char LabelResultCount[] = "Label Result Count";
inline constexpr char LinkColor[] = "Link Color";
inline constexpr char ResultsPadding[] = "Results Padding";
inline constexpr char ResultTypeRow[] = "Result Type";
inline constexpr char ResultPopupSettings[] = "Result Popup Settings";
inline constexpr char ResultFrame[] = "Result Frame";
inline constexpr char ResultID[] = "Result ID";
// A pointer, not an array like its neighbours, because it refers to the constant that the class
// itself declares.
inline constexpr const char* ResultPage = CWebSearch::ResultPageRow;
inline constexpr char TermsColor[] = "Terms Color";
inline constexpr char TermsHighlightColor[] = "Terms Highlight Color";
inline constexpr char ResultsTextColor[] = "Results Text Color";

// Reads a colour row's value. When that yields no valid colour the fallback is returned;
// ApplyValue passes the present colour, so such a row leaves the setting as it was.
wxColour ColourOf(wxPGProperty* row, const wxColour& fallback)
{
    wxColour colour;
    colour << row->GetValue();
    return colour.IsOk() ? colour : fallback;
}
} // namespace

// Builds the rows from the members, the inherited ones first. Nothing is hidden while the rows are
// being added; the cleanup at the end does that once they all exist.
void CWebSearch::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    CBriselObject::PopulatePropertyGrid(page);
    AddBackground(page, *this, true);
    AddBorder(page, *this, true);

    AddCategory(page, Miscellaneous);
    AddBool(page, EnableAutoComplete, m_enableAutoComplete, _("Specifies whether to enable auto complete."));
    AddText(page, HintText, m_hintText,
            _("The hint (or 'cue') text will displayed inside the search field if it doesn't have the focus."));
    AddFont(page, *this, m_bold, m_italic, m_underline, true);

    AddCategory(page, Results, _("These settings determine how the search results will be displayed."));
    AddRow(page, new wxColourPropertyVrn(_("Background Color"), ResultsBackgroundColor, m_resultsBackgroundColor),
           _("Specifies the background color."));
    AddBool(page, DisplayDescription, m_displayDescription, wxString());
    AddBool(page, DisplayKeywords, m_displayKeywords, wxString());

    // The enum row holds an index, not a face name, so the list is built by hand and the position
    // of the current face is noted on the way. The count is taken before the entry is added: with
    // two entries in the list, a match is the third and gets index 2. A face that is not found
    // leaves index 0.
    wxPGChoices faces;
    int face = 0;
    for (const wxString& name : CBriselApp::GetFontFamilies(m_resultsFontFamily))
    {
        if (name == m_resultsFontFamily)
            face = static_cast<int>(faces.GetCount());
        faces.Add(name);
    }
    AddRow(page, new wxEnumProperty(_("Font Family"), ResultsFontFamily, faces, face), wxString());
    wxPGChoices sizes;
    int size = 0;
    // Same scheme as for the faces: the index is the count before the entry goes in. A stored size
    // that is not in FontSizes shows the first entry, while the member keeps its number until the
    // row is applied.
    for (int entry : FontSizes)
    {
        if (entry == m_resultsFontSize)
            size = static_cast<int>(sizes.GetCount());
        sizes.Add(wxString::Format(wxS("%d"), entry));
    }
    AddRow(page, new wxEnumProperty(_("Font Size"), ResultsFontSize, sizes, size), wxString());

    AddText(page, LabelCloseButton, m_closeLabel, _("The text for the close button."));
    AddText(page, LabelDescription, m_descriptionLabel, _("The text for the Description label in the search results."));
    AddText(page, LabelKeywords, m_keywordsLabel, _("The text for the Keyword label in the search results."));
    AddText(page, LabelNoResults, m_noResultsLabel,
            _("Specifies the text that will be displayed if the search query has no results."));
    AddText(page, LabelResultCount, m_resultCountLabel,
            _("Specifies the text that will be displayed on top of the search results."));
    // The label is translated and the name stays as it is, so the comparison in ApplyValue does
    // not depend on the language.
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(LinkColor), LinkColor, m_linkColor), wxString());
    wxPGProperty* padding =
        AddRow(page, new wxIntProperty(_("Padding"), ResultsPadding, m_resultsPadding),
               _("Sets the amount of space between the results and the border."));
    // The spin control and its limits of 0 to 99 only guide the editor; ApplyValue clamps to the
    // same range, so the two places must be changed together.
    page->SetPropertyEditor(padding, wxPGEditor_SpinCtrl);
    page->SetPropertyAttribute(padding, wxPG_ATTR_MIN, 0);
    page->SetPropertyAttribute(padding, wxPG_ATTR_MAX, 99);
    // The order of the choices carries meaning. The chosen value is stored in m_resultType, which
    // ShowResultRows compares with NewWindow, InlineFrame, OtherObject and OtherPage, so an entry
    // moved here would show the wrong target row.
    AddChoice(page, ResultTypeRow,
              {"Show results in a new Browser Window", "Show results in an Inline Frame",
               "Show results in another object", "Show results in another page"},
              true, m_resultType, _("Specifies how the search results will be displayed on the page."));
    wxPopupWindowProperty* popup =
        new wxPopupWindowProperty(wxGetTranslation(ResultPopupSettings), ResultPopupSettings);
    // The settings travel in the property's own m_info, not in the grid value. ApplyValue copies
    // them back from there.
    popup->m_info = m_resultPopup;
    AddRow(page, popup, _("Result popup settings."));
    // The hint is the grey text the grid displays for a row whose value is empty.
    page->SetPropertyAttribute(popup, wxPG_ATTR_HINT, _("(Collection)"));
    AddText(page, ResultFrame, m_resultFrame, _("Specifies the name of the inline frame for the results."));
    AddText(page, ResultID, m_resultId, _("Specifies the ID of the object for the results."));
    wxLinkProperty* link = new wxLinkProperty(wxGetTranslation(ResultPage), ResultPage, m_resultPage);
    // The row gets the document and the page item of this object before it is added to the page.
    link->m_pDoc = m_pDoc;
    link->m_pPageItem = m_pPageItem;
    link->m_bReduced = true;
    AddRow(page, link, _("Specifies the name of the page for the results."));
    AddRow(page, new wxColourPropertyVrn(wxGetTranslation(TermsColor), TermsColor, m_termsColor),
           _("Specifies the text color of found terms."));
    AddRow(page,
           new wxColourPropertyVrn(wxGetTranslation(TermsHighlightColor), TermsHighlightColor, m_termsHighlightColor),
           _("Specifies the highlight color of found terms."));
    AddRow(page, new wxColourPropertyVrn(_("Text Color"), ResultsTextColor, m_resultsTextColor), wxString());

    // This must stay last: the cleanup looks the rows up by name, and a row added after it would
    // not be hidden or shown to match the settings.
    PropertyGridCleanup(page->GetGrid());
}

// Brings the visible rows in line with the members. The edit box's own cleanup runs first, then
// the result-target rows are set.
void CWebSearch::PropertyGridCleanup(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    CWebEditbox::PropertyGridCleanup(grid);
    ShowResultRows(grid);
}

// Shows the row that belongs to the present result type and hides the other three. With
// InlineFrame, for example, "Result Frame" stays and the popup, ID and page rows go. A row that
// the grid does not hold is skipped.
void CWebSearch::ShowResultRows(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    const struct
    {
        const char* name;
        int type;
    } rows[] = {{ResultPopupSettings, NewWindow}, {ResultFrame, InlineFrame}, {ResultID, OtherObject},
                {ResultPage, OtherPage}};
    for (const auto& row : rows)
        if (wxPGProperty* property = grid->GetPropertyByName(row.name))
            grid->HideProperty(property, m_resultType != row.type, wxPG_RECURSE);
}

// Takes a changed row back into the members. The base class is tried first, then the rows shared
// by form fields, and only a row that neither takes is compared with the names of this object.
bool CWebSearch::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // Any answer but NotShared means that the row was one of the shared ones and has been dealt
    // with.
    if (ApplyFieldRow(*this, property, true) != NotShared)
        return true;
    const wxString name = property->GetName();
    if (name == HintText)
        m_hintText = TextValue(property);
    else if (name == EnableAutoComplete)
        m_enableAutoComplete = BoolValue(property);
    else if (name == LabelNoResults)
        m_noResultsLabel = TextValue(property);
    else if (name == LabelKeywords)
        m_keywordsLabel = TextValue(property);
    else if (name == LabelDescription)
        m_descriptionLabel = TextValue(property);
    else if (name == LabelCloseButton)
        m_closeLabel = TextValue(property);
    else if (name == DisplayKeywords)
        m_displayKeywords = BoolValue(property);
    else if (name == DisplayDescription)
        m_displayDescription = BoolValue(property);
    else if (name == ResultTypeRow)
    {
        // The new type must be stored before the rows are updated, because ShowResultRows reads
        // m_resultType and takes no type of its own.
        m_resultType = IntValue(property);
        ShowResultRows(property->GetGrid());
        Refresh(property);
    }
    else if (name == ResultsBackgroundColor)
        m_resultsBackgroundColor = ColourOf(property, m_resultsBackgroundColor);
    else if (name == ResultsTextColor)
        m_resultsTextColor = ColourOf(property, m_resultsTextColor);
    else if (name == LinkColor)
        m_linkColor = ColourOf(property, m_linkColor);
    else if (name == TermsColor)
        m_termsColor = ColourOf(property, m_termsColor);
    else if (name == TermsHighlightColor)
        m_termsHighlightColor = ColourOf(property, m_termsHighlightColor);
    else if (name == ResultsPadding)
        m_resultsPadding = std::clamp(IntValue(property), 0, 99);
    else if (name == LabelResultCount)
        m_resultCountLabel = TextValue(property);
    else if (name == ResultsFontFamily)
    {
        // The value of an enum row is an index, so the face is read as the shown text. An empty
        // text keeps the present face.
        const wxString face = property->GetValueAsString();
        if (!face.empty())
            m_resultsFontFamily = face;
    }
    else if (name == ResultsFontSize)
    {
        // The size too is parsed from the shown text, since the index of "12" in the list is not
        // 12. When the text is not a whole number, m_resultsFontSize stays unchanged.
        long size = 0;
        wxString shown = property->GetValueAsString();
        if (shown.ToLong(&size))
            m_resultsFontSize = static_cast<int>(size);
    }
    else if (name == ResultFrame)
        m_resultFrame = TextValue(property);
    else if (name == ResultPage)
        m_resultPage = TextValue(property);
    else if (name == ResultID)
        m_resultId = TextValue(property);
    else if (name == ResultPopupSettings)
    {
        // The cast gives null for a property of another class, and then the popup settings stay as
        // they are.
        if (wxPopupWindowProperty* popup = wxDynamicCast(property, wxPopupWindowProperty))
            m_resultPopup = popup->m_info;
    }
    return true;
}
