// CWebjQueryTabs: the property inspector. After the common rows the tab
// container shows its font, its behaviour with the panel count and titles,
// its margins and paddings, and the events row whose events are the
// activation of each panel.
#include "objects/jqueryui/WebjQueryTabs.h"

#include "app/BriselApp.h"
#include "controls/EventsProperty.h"
#include "objects/jqueryui/ui/TabPanelsProperty.h"
#include "objects/layer/ui/LayerRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

#include <algorithm>

namespace
{
// Fills the inspector for a tab container and applies its edits, or leaves both jobs to CWebLayer
// when the object is not of the tabs kind. Rows are matched by the names below; margins and
// paddings are matched by the parent's name and the side. ApplyValue asks the base class, then
// ApplyLabelFontRow, then its own chain. Edits that can alter the layout end with MoveTo on the
// unchanged rectangle, after the tab height has been computed again where it depends on the value.
// A new tab count also refreshes the row with the labels.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

namespace TabRows
{
inline constexpr char Font[] = "Font";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char ActivateOnHover[] = "Activate on Hover";
inline constexpr char Collapsable[] = "Collapsable";
inline constexpr char FadeTransition[] = "Enable Fade Transition";
inline constexpr char Sortable[] = "Sortable";
inline constexpr char TabCount[] = "Tab Count";
inline constexpr char TabLabels[] = "Tab Labels";
// The category carries a name of its own. The four names after it are the groups, and they must
// differ from one another because ApplyValue picks the members by the parent's name.
inline constexpr char MarginAndPadding[] = "Margin and Padding";
inline constexpr char HeaderMargin[] = "Header Margin";
inline constexpr char HeaderPadding[] = "Header Padding";
inline constexpr char ItemPadding[] = "Item Padding";
inline constexpr char WidgetPadding[] = "Padding";
} // namespace TabRows

// The position links a side to the pointer tables in both methods, each written as top, right,
// bottom, left. ApplyValue also relies on 0 and 2 being the vertical sides.
const char* const kSides[] = {"top", "right", "bottom", "left"};
} // namespace

void CWebjQueryTabs::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    // Objects of another kind get the layer's rows unchanged. ApplyValue makes the same test, so a
    // page is read back by the class that filled it.
    if (!IsTabsKind())
        return CWebLayer::PopulatePropertyGrid(page);
    if (!page)
        return;
    using namespace LayerRowHelpers;
    CBriselObject::PopulatePropertyGrid(page);

    AddCategory(page, TabRows::Font);
    page->SetPropertyHelpString(TabRows::Font, _("The font used to display text in the object."));
    AddBool(page, LayerRows::Bold, m_bFontBold, wxString());
    AddBool(page, LayerRows::Italic, m_bFontItalic, _("Specifies whether to use Italic style."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // Stays 0 when the family is not in the list: the row shows the first face, but the member
    // changes only through an edit.
    int font = 0;
    for (size_t i = 0; i < faces.size(); ++i)
    {
        fonts.Add(faces[i]);
        if (faces[i] == m_strFontFamily)
            font = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(LayerRows::FontFamily), LayerRows::FontFamily, fonts,
                                    fonts.GetCount() ? font : 0));
    wxPGChoices sizes;
    int size = 0;
    // Looks for the position of the stored size: 16 is entry 10. Sizes between the entries, such
    // as 17, have no position and show the first one.
    for (size_t i = 0; i < sizeof(kFontSizes) / sizeof(kFontSizes[0]); ++i)
    {
        sizes.Add(wxString::Format(wxS("%d"), kFontSizes[i]));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(LayerRows::FontSize), LayerRows::FontSize, sizes, size));
    AddBool(page, LayerRows::Underline, m_bFontUnderline, _("Specifies whether to use Underline style."));

    AddCategory(page, TabRows::Miscellaneous);
    AddBool(page, TabRows::ActivateOnHover, m_bActivateOnHover,
            _("Specifies whether the active tab changes on mouse over instead of the standard mouse click."));
    AddBool(page, TabRows::Collapsable, m_bCollapsible,
            _("Enable Collapsable to allow an already selected tab to become unselected again upon reselection "
              "(hides the tab)."));
    AddBool(page, TabRows::FadeTransition, m_bFadeTransition,
            _("Specifies whether to enable the fade animation for hiding and showing tab panels."));
    AddBool(page, TabRows::Sortable, m_bSortable,
            _("Specifies whether the tabs can be sorted dynamically using drag & drop."));
    // The count is clamped for display, so the spin row opens inside its own limits: an
    // m_nPageCount of 0 is shown as 1, and the member itself is not corrected here.
    AddSpin(page, TabRows::TabCount, wxString(), std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels)), 1,
            MaxPanels, _("Specifies the number of tabs in the control."));
    // Receives the titles as they are now. A later change of the count makes this list outdated,
    // so ApplyValue fills the row again.
    AddRow(page, new wxTabPanelsProperty(wxGetTranslation(TabRows::TabLabels), TabRows::TabLabels, GetTitles()),
           _("Edit tab labels."));

    AddCategory(page, TabRows::MarginAndPadding);
    // The table points at the members and is read while the child rows are built; it does not
    // outlive this call. Adding a group takes an entry here and a matching branch in ApplyValue.
    const struct
    {
        const char* name;
        const char* help;
        int* sides[4];
    } groups[] = {
        {TabRows::HeaderMargin,
         "Specifies the margin of the header.",
         {&m_nHeaderMarginTop, &m_nHeaderMarginRight, &m_nHeaderMarginBottom, &m_nHeaderMarginLeft}},
        {TabRows::HeaderPadding,
         "Specifies the padding of the header.",
         {&m_nHeaderPaddingTop, &m_nHeaderPaddingRight, &m_nHeaderPaddingBottom, &m_nHeaderPaddingLeft}},
        {TabRows::ItemPadding,
         "Specifies the padding of items.",
         {&m_nItemPaddingTop, &m_nItemPaddingRight, &m_nItemPaddingBottom, &m_nItemPaddingLeft}},
        {TabRows::WidgetPadding,
         "Specifies the padding of tab widget.",
         {&m_nWidgetPaddingTop, &m_nWidgetPaddingRight, &m_nWidgetPaddingBottom, &m_nWidgetPaddingLeft}},
    };
    for (const auto& group : groups)
    {
        // The parent shows its children's values joined together, which is what "<composed>" asks
        // of the grid. It is made read-only below, so the numbers are edited in the four rows
        // under it.
        wxPGProperty* parent = AddRow(
            page, new wxStringProperty(wxGetTranslation(group.name), group.name, wxS("<composed>")),
            wxGetTranslation(group.help));
        parent->ChangeFlag(wxPG_PROP_READONLY, true);
        for (int s = 0; s < 4; ++s)
        {
            wxPGProperty* row =
                page->AppendIn(parent, new wxIntProperty(wxGetTranslation(kSides[s]), kSides[s], *group.sides[s]));
            page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
            // The editor's limits come from SpacingRange, as does the clamp in ApplyValue, so
            // changing that one range moves both.
            page->SetPropertyAttribute(row, wxPG_ATTR_MIN, SpacingRange.low);
            page->SetPropertyAttribute(row, wxPG_ATTR_MAX, SpacingRange.high);
        }
    }

    AddCategory(page, LayerRows::EventsCategory, _("Events "));
    page->SetPropertyHelpString(LayerRows::EventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(wxGetTranslation(LayerRows::Events), LayerRows::Events);
    // Document, page item, object and kind are set before the row is added, so it does not stand
    // on the page without the data its events refer to.
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = PanelEventsKind;
    AddRow(page, events, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));
}

// Takes the five font rows and answers false for any other name, which tells the caller to go on
// searching. A true answer means that the tab height and position are already up to date. Text
// that cannot be used leaves the old value in place, and the row still counts as handled.
bool CWebjQueryTabs::ApplyLabelFontRow(wxPGProperty* property)
{
    using namespace LayerRowHelpers;
    const wxString name = property->GetName();
    if (name == LayerRows::Bold)
        m_bFontBold = IntValue(property) != 0;
    else if (name == LayerRows::Italic)
        m_bFontItalic = IntValue(property) != 0;
    else if (name == LayerRows::Underline)
        m_bFontUnderline = IntValue(property) != 0;
    else if (name == LayerRows::FontFamily)
    {
        // Asks for the text, since the value of a choice row is its position in the list and the
        // member needs the name. An empty text keeps the current family.
        const wxString face = property->GetValueAsString();
        if (!face.empty())
            m_strFontFamily = face;
    }
    else if (name == LayerRows::FontSize)
    {
        long size = 0;
        // Converts the label, not the position: the entry "14" is at position 8 but gives 14.
        // Accepted sizes run from 1 to 999; anything else, or a text that is no number, keeps the
        // old size.
        if (property->GetValueAsString().ToLong(&size) && size > 0 && size < 1000)
            m_nFontSize = static_cast<int>(size);
    }
    else
        return false;
    // Every one of them may give the text another height.
    RecomputeTabHeight();
    // Uses the rectangle the object already has. It must follow RecomputeTabHeight, so that it
    // works with the new height.
    MoveTo(m_rect, m_pView);
    return true;
}

bool CWebjQueryTabs::ApplyValue(wxPGProperty* property)
{
    if (!IsTabsKind())
        return CWebLayer::ApplyValue(property);
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    // The font rows share no name with the chain below and leave here with their layout already
    // done.
    if (ApplyLabelFontRow(property))
        return true;
    using namespace LayerRowHelpers;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    const bool flag = number != 0;
    if (name == TabRows::ActivateOnHover)
        m_bActivateOnHover = flag;
    else if (name == TabRows::Collapsable)
        m_bCollapsible = flag;
    else if (name == TabRows::FadeTransition)
        m_bFadeTransition = flag;
    else if (name == TabRows::Sortable)
        m_bSortable = flag;
    else if (name == TabRows::TabCount)
    {
        // The count comes first, because the titles read back below depend on it.
        SetPageCount(number);
        // The labels row may be missing or of another type; the cast then gives null and the
        // refresh is left out, while the new count stays in force.
        if (wxPropertyGrid* grid = property->GetGrid())
            if (wxTabPanelsProperty* titles = wxDynamicCast(grid->GetPropertyByName(TabRows::TabLabels),
                                                           wxTabPanelsProperty))
            {
                // Setting the value on the property directly raises no change event, so ApplyValue
                // is not entered a second time. The flag also updates an editor that is open on
                // the row.
                wxVariant list(GetTitles());
                titles->SetValue(list, nullptr, wxPG_SETVAL_REFRESH_EDITOR);
            }
    }
    else if (name == TabRows::TabLabels)
    {
        const wxVariant value = property->GetValue();
        // The type is tested first because GetArrayString expects a list of strings. With any
        // other value the titles stay as they are.
        if (value.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
            SetTitles(value.GetArrayString());
    }
    else if (wxPGProperty* parent = property->GetParent(); parent && !parent->IsCategory())
    {
        // The parent tells the group and the base name tells the side. The full name would not
        // match kSides, as it holds the parent too: "Item Padding.top" instead of "top".
        const wxString group = parent->GetName();
        const wxString side = property->GetBaseName();
        // The -1 means that the side was not found. For "bottom" the loop gives 2, the third entry
        // of each pointer list below.
        int index = -1;
        for (int s = 0; s < 4; ++s)
            if (side == kSides[s])
                index = s;
        // The null pointers mark a group that was not recognised; a matching branch replaces all
        // four. Each temporary list lives until the end of its statement, long enough for copy_n
        // to take the pointers out.
        int* sides[4] = {nullptr, nullptr, nullptr, nullptr};
        if (group == TabRows::HeaderMargin)
            std::copy_n(std::initializer_list<int*>{&m_nHeaderMarginTop, &m_nHeaderMarginRight, &m_nHeaderMarginBottom,
                                                    &m_nHeaderMarginLeft}.begin(), 4, sides);
        else if (group == TabRows::HeaderPadding)
            std::copy_n(std::initializer_list<int*>{&m_nHeaderPaddingTop, &m_nHeaderPaddingRight,
                                                    &m_nHeaderPaddingBottom, &m_nHeaderPaddingLeft}.begin(), 4, sides);
        else if (group == TabRows::ItemPadding)
            std::copy_n(std::initializer_list<int*>{&m_nItemPaddingTop, &m_nItemPaddingRight, &m_nItemPaddingBottom,
                                                    &m_nItemPaddingLeft}.begin(), 4, sides);
        else if (group == TabRows::WidgetPadding)
            std::copy_n(std::initializer_list<int*>{&m_nWidgetPaddingTop, &m_nWidgetPaddingRight,
                                                    &m_nWidgetPaddingBottom, &m_nWidgetPaddingLeft}.begin(), 4, sides);
        // Both lookups must have succeeded before the write: an index of -1 would reach outside
        // the array, and an unknown group would leave a null pointer to write through.
        if (index < 0 || !sides[0])
            return false;
        *sides[index] = std::clamp(number, SpacingRange.low, SpacingRange.high);
        // Of the four groups, just the items' top and bottom padding lead to a new tab height. A
        // header margin or a left padding goes straight to MoveTo.
        if (group == TabRows::ItemPadding && (index == 0 || index == 2))
            RecomputeTabHeight();
        MoveTo(m_rect, m_pView);
    }
    else
        return false;
    return true;
}
