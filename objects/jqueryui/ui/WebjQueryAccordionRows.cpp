// CWebjQueryAccordion: the property inspector. After the common rows the
// accordion shows its header font, its behaviour with the easing, the
// header icons, the header count and labels, the header padding and the
// events row whose events are the opening of each panel.
#include "objects/jqueryui/WebjQueryAccordion.h"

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
// The size row holds an index into this table, not the size: 16 is entry 10.
const int kFontSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// m_nEasingEffect is a position in this table, with 0 for none, 1 for linear and 3 for easeInQuad,
// so inserting a name in the middle changes what stored numbers mean. There are 33 entries, and
// ApplyValue limits the index by EasingCount, which has to agree.
const char* const kEasings[] = {
    "(None)",         "linear",         "swing",         "easeInQuad",     "easeOutQuad",    "easeInOutQuad",
    "easeInCubic",    "easeOutCubic",   "easeInOutCubic", "easeInQuart",   "easeOutQuart",   "easeInOutQuart",
    "easeInQuint",    "easeOutQuint",   "easeInOutQuint", "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",     "easeOutExpo",    "easeInOutExpo",  "easeInCirc",    "easeOutCirc",    "easeInOutCirc",
    "easeInElastic",  "easeOutElastic", "easeInOutElastic", "easeInBack",  "easeOutBack",    "easeInOutBack",
    "easeInBounce",   "easeOutBounce",  "easeInOutBounce"};

namespace AccordionRows
{
// ApplyValue recognises the rows by these names, so they stay untranslated while the labels shown
// are translated.
inline constexpr char Font[] = "Font";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char ActivateOnHover[] = "Activate on Hover";
inline constexpr char Collapsable[] = "Collapsable";
inline constexpr char EasingEffect[] = "Easing Effect";
inline constexpr char IconOffset[] = "Icon Offset";
inline constexpr char IconIndex[] = "Icon Index";
inline constexpr char IconIndexSelected[] = "Icon Index Selected";
inline constexpr char HeaderCount[] = "Header Count";
inline constexpr char HeaderLabels[] = "Header Labels";
inline constexpr char MarginAndPadding[] = "Margin and Padding";
inline constexpr char HeaderPadding[] = "Header Padding";
} // namespace AccordionRows

// The order is shared with the values array in PopulatePropertyGrid and the comparisons in
// ApplyValue; moving a side here alone would attach it to another member.
const char* const kSides[] = {"top", "right", "bottom", "left"};
} // namespace

void CWebjQueryAccordion::PopulatePropertyGrid(wxPropertyGridPage* page)
{
    if (!page)
        return;
    using namespace LayerRowHelpers;
    using namespace AccordionRows;
    CBriselObject::PopulatePropertyGrid(page);

    AddCategory(page, Font);
    page->SetPropertyHelpString(Font, _("The font used to display text in the object."));
    AddBool(page, LayerRows::Bold, m_bFontBold, wxString());
    AddBool(page, LayerRows::Italic, m_bFontItalic, _("Specifies whether to use Italic style."));
    const wxArrayString faces = CBriselApp::GetFontFamilies(m_strFontFamily);
    wxPGChoices fonts;
    // Index 0 stands in when the object's family is not among the faces; showing the row does not
    // change the member.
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
    // Likewise for a size the table lacks: 17 matches no entry, so the row shows index 0 while
    // m_nFontSize is left alone here.
    int size = 0;
    for (size_t i = 0; i < sizeof(kFontSizes) / sizeof(kFontSizes[0]); ++i)
    {
        sizes.Add(wxString::Format(wxS("%d"), kFontSizes[i]));
        if (kFontSizes[i] == m_nFontSize)
            size = static_cast<int>(i);
    }
    AddRow(page, new wxEnumProperty(wxGetTranslation(LayerRows::FontSize), LayerRows::FontSize, sizes, size));
    AddBool(page, LayerRows::Underline, m_bFontUnderline, _("Specifies whether to use Underline style."));

    AddCategory(page, Miscellaneous);
    AddBool(page, ActivateOnHover, m_bActivateOnHover,
            _("Specifies whether the active tab changes on mouse over instead of the standard mouse click."));
    AddBool(page, Collapsable, m_bCollapsible,
            _("Enable Collapsable to allow an already selected tab to become unselected again upon reselection "
              "(hides the tab)."));
    wxPGChoices easings;
    for (const char* easing : kEasings)
        easings.Add(wxGetTranslation(easing));
    AddChoice(page, EasingEffect, wxString(), easings, m_nEasingEffect, wxString());
    AddSpin(page, IconOffset, wxString(), m_nIconOffset, 0, 999, _("Specifies the offset of the header icon."));
    wxPGChoices icons;
    // Offers 0 to 173, the range ApplyValue clamps to; position and icon number are equal, so the
    // chosen index can be stored as it is.
    for (int i = 0; i < 174; ++i)
        icons.Add(wxString::Format(wxS("%d"), i));
    AddChoice(page, IconIndex, wxString(), icons, m_nIconIndex, wxString());
    AddChoice(page, IconIndexSelected, wxString(), icons, m_nIconIndexSelected, wxString());
    // Clamped so that the spin control starts inside its own range: a count of 0 shows as 1.
    AddSpin(page, HeaderCount, wxString(), std::clamp(m_nPageCount, 1, static_cast<int>(MaxPanels)), 1, MaxPanels,
            _("Specifies the number of headers in the control."));
    AddRow(page, new wxTabPanelsProperty(wxGetTranslation(HeaderLabels), HeaderLabels, GetTitles()),
           _("Edit header labels."));

    AddCategory(page, MarginAndPadding);
    // The special composed text tells the grid to build this row's value from its children.
    wxPGProperty* parent =
        AddRow(page, new wxStringProperty(wxGetTranslation(HeaderPadding), HeaderPadding, wxS("<composed>")),
               _("Specifies the padding of the header."));
    // Locks the parent's text; the four sides added below stay editable and arrive in ApplyValue
    // as child rows.
    parent->ChangeFlag(wxPG_PROP_READONLY, true);
    const int values[] = {m_nAccordionPaddingTop, m_nAccordionPaddingRight, m_nAccordionPaddingBottom,
                          m_nAccordionPaddingLeft};
    for (int s = 0; s < 4; ++s)
    {
        // The child's full name is the parent's name, a dot and the side, as in Header
        // Padding.top, which is why ApplyValue asks for the base name.
        wxPGProperty* row =
            page->AppendIn(parent, new wxIntProperty(wxGetTranslation(kSides[s]), kSides[s], values[s]));
        page->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
        page->SetPropertyAttribute(row, wxPG_ATTR_MIN, 0);
        page->SetPropertyAttribute(row, wxPG_ATTR_MAX, 99);
    }

    AddCategory(page, LayerRows::EventsCategory, _("Events "));
    page->SetPropertyHelpString(LayerRows::EventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(wxGetTranslation(LayerRows::Events), LayerRows::Events);
    events->m_pDoc = m_pDoc;
    events->m_pPageItem = m_pPageItem;
    events->SetObject(this);
    events->m_nObjectKind = PanelEventsKind;
    AddRow(page, events, _("Trigger actions based on object events."));
    page->SetPropertyAttribute(events, wxPG_ATTR_HINT, _("(Collection)"));
}

// Stores an edited row in its member. The base class and the label font rows get the first chance
// and end the call with true. The accordion's own rows are then matched by name and end in false
// even when a value was stored, so false does not say that the row was unknown.
bool CWebjQueryAccordion::ApplyValue(wxPGProperty* property)
{
    if (!property)
        return false;
    if (CBriselObject::ApplyValue(property))
        return true;
    if (ApplyLabelFontRow(property))
        return true;
    using namespace LayerRowHelpers;
    using namespace AccordionRows;
    const wxString name = property->GetName();
    const int number = IntValue(property);
    const bool flag = number != 0;
    // The spin limits are applied again here, so a number such as 1200 is stored as 999.
    if (name == IconOffset)
        m_nIconOffset = std::clamp(number, 0, 999);
    else if (name == IconIndex || name == IconIndexSelected)
    {
        (name == IconIndex ? m_nIconIndex : m_nIconIndexSelected) = std::clamp(number, 0, 173);
        UpdateFromStyle();
    }
    else if (name == EasingEffect)
        m_nEasingEffect = std::clamp(number, 0, EasingCount - 1);
    else if (name == ActivateOnHover)
        m_bActivateOnHover = flag;
    else if (name == Collapsable)
        m_bCollapsible = flag;
    else if (name == HeaderCount)
    {
        // The count is set before GetTitles is read, so that the label row is refilled with the
        // titles as they stand after the change.
        SetPageCount(number);
        // Without a grid, or when the cast finds no label row and yields null, the refresh is
        // skipped and the count change still stands.
        if (wxPropertyGrid* grid = property->GetGrid())
            if (wxTabPanelsProperty* titles =
                    wxDynamicCast(grid->GetPropertyByName(HeaderLabels), wxTabPanelsProperty))
            {
                wxVariant list(GetTitles());
                // Setting the value on the property directly raises no change event, so this does
                // not come back through ApplyValue as an edit of the labels; the flag also renews
                // an open editor.
                titles->SetValue(list, nullptr, wxPG_SETVAL_REFRESH_EDITOR);
            }
    }
    else if (name == HeaderLabels)
    {
        const wxVariant value = property->GetValue();
        if (value.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
            SetTitles(value.GetArrayString());
    }
    else if (wxPGProperty* parent = property->GetParent();
             parent && !parent->IsCategory() && parent->GetName() == HeaderPadding)
    {
        const wxString side = property->GetBaseName();
        // The limits the spin controls were given: -5 becomes 0 and 120 becomes 99.
        const int value = std::clamp(number, 0, 99);
        if (side == kSides[0])
            m_nAccordionPaddingTop = value;
        else if (side == kSides[1])
            m_nAccordionPaddingRight = value;
        else if (side == kSides[2])
            m_nAccordionPaddingBottom = value;
        else if (side == kSides[3])
            m_nAccordionPaddingLeft = value;
        // Left and right padding do not alter a header's height, so it is worked out again for top
        // and bottom alone.
        if (side == kSides[0] || side == kSides[2])
            RecomputeTabHeight();
        // The rectangle is unchanged; moving to it again comes last, after the new padding and
        // height are in place.
        MoveTo(m_rect, m_pView);
    }
    return false;
}
