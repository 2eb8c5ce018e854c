// CWebjQueryAccordion: what the accordion contributes to a published page: a
// jQuery UI accordion with one header and one content element per panel,
// each holding its panel's children, its style rules, the document-ready
// script with its options and panel events, and its script files.
#include "objects/jqueryui/WebjQueryAccordion.h"

#include "core/ColorHelpers.h"
#include "core/DialogHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/ContainerLayout.h"
#include "model/EventEx.h"

#include <algorithm>

namespace
{
// Builds the accordion's published text from its stored fields: WriteHTMLCode gives the markup,
// GetCSS the rules and GetDocumentReadyScript the call that turns the markup into a widget. All
// three name the element by m_strID, each escaping it for its own place. The h3 written for each
// panel is what the script's header option selects, so the two must change together. GetPanelHTML
// supplies the inside of each content element and swaps m_arrChildIDs for a moment to do so.
const wxString kLineEnd = wxS("\r\n");

// Reads the number after the first "[" of an event name, at most two digits: "[3]" gives 3 and
// "[123]" gives 12. A name without a bracket or digit gives 0, which no panel matches, as the
// caller counts panels from 1.
int PanelOfEvent(const wxString& name)
{
    const int open = name.Find('[');
    if (open == wxNOT_FOUND)
        return 0;
    int number = 0;
    for (size_t i = static_cast<size_t>(open) + 1; i < name.length() && i < static_cast<size_t>(open) + 3; ++i)
    {
        const wxUniChar c = name[i];
        if (c < '0' || c > '9')
            break;
        number = number * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return number;
}

// The stored "active" option, written only when it is a value the widget
// takes (a panel number or false): a project file's text never becomes script.
bool IsActiveValue(const wxString& text)
{
    if (text == wxS("false") || text == wxS("true"))
        return true;
    long number = 0;
    // Three characters are enough for "-25". ToLong fails unless the whole text is a number, so
    // "2;x" is refused. jQuery UI counts a negative panel number from the last panel.
    return !text.empty() && text.length() < 4 && text.ToLong(&number) && number >= -25 && number <= 25;
}
} // namespace

wxString CWebjQueryAccordion::GetEasingName() const
{
    if (m_nEasingEffect <= 0 || m_nEasingEffect >= EasingCount)
        return wxString();
    CEventEx event;
    // Stored 1 and 2 become the event's 0 and 1, while 3 to 32 pass unchanged, so the event's
    // easing 2 is never asked for here.
    event.m_nEasing = m_nEasingEffect <= 2 ? m_nEasingEffect - 1 : m_nEasingEffect;
    return event.GetEasing();
}

wxString CWebjQueryAccordion::GetPanelHTML(int index)
{
    // Only the panel's IDs that still name an object of the form are kept; an unknown panel or one
    // with nothing left gives empty text.
    std::vector<int> ids;
    if (const std::vector<int>* panel = GetPanel(index))
        for (int id : *panel)
            if (IsFormObject(id))
                ids.push_back(id);
    if (ids.empty())
        return wxString();
    std::vector<int> all;
    // CollectChildren takes no list and works on m_arrChildIDs, so the panel's IDs stand in for
    // the full list during the call. The second swap must follow before any return, or the
    // accordion would lose the children of its other panels.
    all.swap(m_arrChildIDs);
    m_arrChildIDs = ids;
    std::vector<CBriselObject*> children = CollectChildren();
    m_arrChildIDs.swap(all);
    if (children.empty())
        return wxString();
    // The negated page position of the panel's content, which starts below its own header and
    // those before it. With a header step of 30, panel 2 starts 90 pixels below the accordion's
    // top.
    const wxPoint origin(-m_rect.x, -(m_rect.y + (index + 1) * GetHeaderStep()));
    return GetChildrenLayoutHTML(m_pPageItem, children, origin);
}

void CWebjQueryAccordion::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // With bare set, only the element, its ID and its panels are written; the user's own markup
    // and style around and inside the tag are left out.
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    if (!bare)
    {
        if (!m_strCustomStyle.empty())
            html << wxS(" style=\"") << ToSafeAttribute(m_strCustomStyle) << wxS("\"");
        if (!m_strInsideTag.empty())
            html << wxS(" ") << m_strInsideTag;
    }
    html << wxS(">") << kLineEnd;
    // The labels are indexed by panel, so the shorter of page count and label list wins: 5 pages
    // with 3 labels publish 3 panels. A negative count publishes none.
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    for (int i = 0; i < count; ++i)
    {
        // The designer's markup, as written.
        html << wxS("<h3>") << m_arrPanelLabels[static_cast<size_t>(i)] << wxS("</h3>") << kLineEnd;
        html << wxS("<div>") << kLineEnd << GetPanelHTML(i) << wxS("</div>") << kLineEnd;
    }
    html << wxS("</div>") << kLineEnd;
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebjQueryAccordion::GetCSS()
{
    // The ID is escaped as a CSS identifier here, unlike the attribute escaping in the markup.
    const wxString selector = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    // The element fills its parent, which the script's heightStyle 'fill' relies on to share out
    // the height among header and panel.
    css << selector << kLineEnd << wxS("{") << kLineEnd << wxS("   width: 100%;") << kLineEnd
        << wxS("   height: 100%;") << kLineEnd;
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetAnimationCSS() << wxS("}") << kLineEnd;
    css << selector << wxS(" .ui-accordion-header") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kLineEnd;
    css << GetFontWeightCSS(m_bFontBold, false);
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kLineEnd;
    css << (m_bFontItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kLineEnd;
    // CSS order is top, right, bottom, left. The defaults give "10px 10px 10px 30px", where the
    // wide left side leaves room for the icon placed at m_nIconOffset.
    css << wxString::Format(wxS("   padding: %dpx %dpx %dpx %dpx;"), m_nAccordionPaddingTop, m_nAccordionPaddingRight,
                            m_nAccordionPaddingBottom, m_nAccordionPaddingLeft)
        << kLineEnd << wxS("}") << kLineEnd;
    css << selector << wxS(" h3") << kLineEnd << wxS("{") << kLineEnd << wxS("   display: block;") << kLineEnd
        << wxS("}") << kLineEnd;
    css << selector << wxS(" .ui-accordion-header .ui-icon") << kLineEnd << wxS("{") << kLineEnd << wxS("   left: ")
        << m_nIconOffset << wxS("px;") << kLineEnd << wxS("}") << kLineEnd;
    // The relative position makes a panel the reference for anything placed absolutely inside it.
    // The zero padding keeps the theme's own padding from shifting the children away from their
    // designed places.
    css << selector << wxS(" .ui-accordion-content") << kLineEnd << wxS("{") << kLineEnd
        << wxS("   padding: 0 0 0 0;") << kLineEnd << wxS("   position: relative;") << kLineEnd << wxS("}") << kLineEnd;
    // This rule hangs on the "bz_" element, not on the accordion itself. It needs !important to
    // win over the line height and font size that jQuery UI's ui-helper-reset class brings.
    css << wxS("#") << EscapeCSSIdentifier(wxS("bz_") + m_strID) << wxS(" .ui-helper-reset") << kLineEnd << wxS("{")
        << kLineEnd << wxS("   line-height: normal !important;") << kLineEnd << wxS("   font-size: 1em !important;")
        << kLineEnd << wxS("}") << kLineEnd;
    css << GetTransitionCSS(true);
    return css;
}

wxString CWebjQueryAccordion::GetDocumentReadyScript()
{
    // Two escapes in this order: first for the selector, then for the script string that holds it.
    // The other order would let the script string consume the selector's backslashes.
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kLineEnd << wxS("   {") << kLineEnd;
    script << (m_bActivateOnHover ? wxS("      event: 'mouseover',") : wxS("      event: 'click',")) << kLineEnd;
    script << wxS("      animate: ");
    // Easing 0 switches the animation off with a bare false; other values go out as a quoted
    // easing name.
    if (m_nEasingEffect == 0)
        script << wxS("false");
    else
        script << wxS("'") << GetEasingName() << wxS("'");
    script << wxS(",") << kLineEnd;
    // Icons that equal the widget's defaults are left out, as the widget fills in what is missing.
    // With 5 and 14 only header is written; with 5 and 16 both are, joined by the comma.
    if (m_nIconIndex != DefaultIcon || m_nIconIndexSelected != DefaultSelectedIcon)
    {
        script << wxS("      icons: {");
        if (m_nIconIndex != DefaultIcon)
        {
            script << wxS("header:'") << GetIconName(m_nIconIndex) << wxS("'");
            if (m_nIconIndexSelected != DefaultSelectedIcon)
                script << wxS(", ");
        }
        if (m_nIconIndexSelected != DefaultSelectedIcon)
            script << wxS("activeHeader:'") << GetIconName(m_nIconIndexSelected) << wxS("'");
        script << wxS("},") << kLineEnd;
    }
    if (IsActiveValue(m_strActiveOption))
        script << wxS("      active: ") << m_strActiveOption << wxS(",") << kLineEnd;
    if (m_bCollapsible)
        script << wxS("      collapsible: true,") << kLineEnd;
    // The last option is written unconditionally and without a comma. Each option before it ends
    // in one, so the optional ones can drop out without breaking the object.
    script << wxS("      header: 'h3',") << kLineEnd << wxS("      heightStyle: 'fill'") << kLineEnd << wxS("   };")
           << kLineEnd;
    script << wxS("   $(\"") << element << wxS("\").accordion(") << options << wxS(");") << kLineEnd;
    // The data key "height" holds the outer width. Resize fires often, so the panels are measured
    // again only when that width has changed since the last time.
    if (HasBreakpoints())
    {
        script << wxS("   $(\"") << element << wxS("\").data(\"height\", $(\"") << element << wxS("\").outerWidth());")
               << kLineEnd << wxS("   $(window).resize(function()") << kLineEnd << wxS("   {") << kLineEnd
               << wxS("      if ($(\"") << element << wxS("\").data(\"height\") != $(\"") << element
               << wxS("\").outerWidth())") << kLineEnd << wxS("      {") << kLineEnd << wxS("         $(\"") << element
               << wxS("\").accordion(\"refresh\");") << kLineEnd << wxS("         $(\"") << element
               << wxS("\").data(\"height\", $(\"") << element << wxS("\").outerWidth());") << kLineEnd
               << wxS("      }") << kLineEnd << wxS("   });") << kLineEnd;
    }
    if (m_arrEvents.GetCount() > 0)
    {
        script << wxS("   $(\"") << element << wxS("\").on('accordionactivate', function(event, ui)") << kLineEnd
               << wxS("   {") << kLineEnd << wxS("      var index = $(\"") << element
               << wxS("\").accordion('option', 'active');") << kLineEnd << wxS("      switch(index)") << kLineEnd
               << wxS("      {") << kLineEnd;
        // The widget's active index counts from 0 and event names from 1, so "[3]" lands in case
        // 2. Events of one panel share a case in list order, and a panel without events gets none.
        // A fully collapsed accordion reports false, which matches no case.
        for (int k = 0; k < 50; ++k)
        {
            wxString body;
            for (size_t e = 0; e < m_arrEvents.GetCount(); ++e)
            {
                CEventEx& event = m_arrEvents[e];
                if (PanelOfEvent(event.m_strEvent) == k + 1)
                    body << wxS("            ") << GetEventValue(event) << wxS(";") << kLineEnd;
            }
            if (!body.empty())
                script << wxS("         case ") << k << wxS(":") << kLineEnd << body << wxS("            break;")
                       << kLineEnd;
        }
        script << wxS("      }") << kLineEnd << wxS("   });") << kLineEnd;
    }
    return script;
}

void CWebjQueryAccordion::IncludeResource(wxArrayString& files)
{
    // The order matters: each script builds on those before it, so the accordion comes after core
    // and widget.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.accordion.min.js")})
        AddIfUnique(files, file);
    // Easing values 0 and 1 do without the effect script, which carries jQuery UI's additional
    // easing functions.
    if (m_nEasingEffect >= 2)
        AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
}
