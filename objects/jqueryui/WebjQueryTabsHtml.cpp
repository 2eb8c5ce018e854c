// CWebjQueryTabs: what the tab container contributes to a published page: a
// jQuery UI tabs widget with one panel per tab holding that panel's
// children, its style rules, the document-ready script with the options and
// the per-panel activation handlers, and the script files it needs.
#include "objects/jqueryui/WebjQueryTabs.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/ContainerLayout.h"
#include "model/EventEx.h"

#include <algorithm>
#include <climits>

namespace
{
// Turns the tab container's fields into page text: element, style rules, document-ready script,
// script file names and fonts. The pieces meet in the browser through the element's id, which is
// escaped differently for an attribute, a link fragment, a style rule and a script string.
// GetTabsHTML numbers its panels from 0, and the script's switch on the active tab relies on the
// same numbers. WriteHTMLCode and the style, script and file methods first ask IsTabsKind and hand
// over to CWebLayer when it says no.
const wxString kLineEnd = wxS("\r\n");

// Takes the sides in CSS order and ends the declaration itself, so callers write just the property
// name: Box(2, 4, 0, 4) gives "2px 4px 0px 4px;" and a line end.
wxString Box(int top, int right, int bottom, int left)
{
    return wxString::Format(wxS("%dpx %dpx %dpx %dpx;"), top, right, bottom, left) + kLineEnd;
}

// The panel number an event name such as "activate [03]" names, from 1; 0
// for none.
int PanelOfEvent(const wxString& name)
{
    const int open = name.Find('[');
    if (open == wxNOT_FOUND)
        return 0;
    int number = 0;
    // Reads at most two digits after the bracket, which also rules out overflow: "activate [03]"
    // gives 3, "[123]" gives 12 and "[x]" gives 0.
    for (size_t i = static_cast<size_t>(open) + 1; i < name.length() && i < static_cast<size_t>(open) + 3; ++i)
    {
        const wxUniChar c = name[i];
        if (c < '0' || c > '9')
            break;
        number = number * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return number;
}
} // namespace

wxSize CWebjQueryTabs::GetLayoutElementSize(const wxRect& box)
{
    // The kinds built on the tabs (accordion, dialog, carousel) write their
    // element as before, at their content's size.
    if (GetClassInfo() != wxCLASSINFO(CWebjQueryTabs))
        return CBriselObject::GetLayoutElementSize(box);
    // The theme's content border and the widget's paddings lie inside the box.
    const long long border = m_Theme.content.borderWidth;
    // The sum runs in long long so that extreme sizes or paddings cannot overflow, and is then
    // clamped to the int range, not to zero. A box 400 wide with a border of 1 and side paddings
    // of 4 gives 400 - 2 - 4 - 4 = 390.
    return wxSize(static_cast<int>(std::clamp<long long>(static_cast<long long>(box.width) - 2 * border -
                                                             m_nWidgetPaddingLeft - m_nWidgetPaddingRight,
                                                         INT_MIN, INT_MAX)),
                  static_cast<int>(std::clamp<long long>(static_cast<long long>(box.height) - 2 * border -
                                                             m_nWidgetPaddingTop - m_nWidgetPaddingBottom,
                                                         INT_MIN, INT_MAX)));
}

void CWebjQueryTabs::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    if (!IsTabsKind())
        return CWebLayer::WriteHTMLCode(out, bare);
    out += GetTabsHTML(bare);
}

wxString CWebjQueryTabs::GetTabsHTML(bool bare)
{
    const wxString name = ToSafeAttribute(m_strID);
    // The panels' ids and the links to them: a fragment holds no quote or
    // blank, so any such character of the name is percent-encoded in both.
    const wxString low = URLEncode(m_strID.Lower());
    const int contentBorder = m_Theme.content.borderWidth;
    // The smallest of page count, MaxPanels and number of labels, so that the label lookup below
    // stays in range. Five pages with three labels give three tabs; a negative page count gives
    // none.
    const int count = std::min<int>(std::clamp(m_nPageCount, 0, MaxPanels), static_cast<int>(m_arrPanelLabels.size()));
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << name << wxS("\" style=\"position:absolute");
    if (!m_bVisible)
        html << wxS(";visibility:hidden");
    const wxSize size = CWebjQueryTabs::GetLayoutElementSize(m_rect);
    html << wxS(";left:$LEFT$px;top:$TOP$px;width:") << size.GetWidth();
    // A collapsible widget gets no height, so that its box can shrink when the open panel closes.
    // The "px" written next completes whichever number came last, width or height.
    if (!m_bCollapsible)
        html << wxS("px;height:") << size.GetHeight();
    html << wxS("px;z-index:$Z_INDEX$;");
    if (!bare)
        html << m_strCustomStyle;
    html << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kLineEnd << wxS("<ul>") << kLineEnd;
    // A label is the designer's markup, written as it is, as an HTML
    // snippet is.
    for (int i = 0; i < count; ++i)
        html << wxS("<li><a href=\"#") << low << wxS("-page-") << i << wxS("\"><span>")
             << m_arrPanelLabels[static_cast<size_t>(i)] << wxS("</span></a></li>") << kLineEnd;
    html << wxS("</ul>") << kLineEnd;

    // Children are placed from the inside of the widget's border (the
    // theme's content border), so that they land where they lie on the page.
    const int inset = m_nBorderWidth + std::max(contentBorder, 0);
    // The negated inner corner: with the container at x 100 and an inset of 1 this is -101, the
    // shift that brings a child lying at 101 to the left edge.
    const wxPoint origin(-(m_rect.x + inset), -(m_rect.y + inset));
    // Each panel's id must equal the fragment of its link above, as the widget finds the panel by
    // it. A panel without children still gets its div, so that no link points at nothing.
    for (int i = 0; i < count; ++i)
    {
        html << wxS("<div style=\"height:") << (m_rect.height - 50) << wxS("px;overflow:auto;padding:0;\" id=\"") << low
             << wxS("-page-") << i << wxS("\">") << kLineEnd;
        // Only the children the container holds: an id left on a panel by a
        // damaged file names no child of this container.
        std::vector<int> ids;
        if (const std::vector<int>* panel = GetPanel(i))
            for (int id : *panel)
                if (IsFormObject(id))
                    ids.push_back(id);
        if (!ids.empty())
        {
            // CollectChildren takes no list, so m_arrChildIDs is narrowed to this panel's ids for
            // the call and swapped back right after it. With children 5, 6 and 7 and a panel
            // holding 6, the call works on 6 alone and the field ends as 5, 6, 7 again. Without
            // the swap back, the container would lose the other panels' children.
            std::vector<int> all;
            all.swap(m_arrChildIDs);
            m_arrChildIDs = ids;
            std::vector<CBriselObject*> children = CollectChildren();
            m_arrChildIDs.swap(all);
            if (!children.empty())
                html << GetChildrenLayoutHTML(m_pPageItem, children, origin);
        }
        html << wxS("</div>") << kLineEnd;
    }
    html << wxS("</div>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    return html;
}

wxString CWebjQueryTabs::GetCSS()
{
    if (!IsTabsKind())
        return CWebLayer::GetCSS();
    const wxString selector = wxS("#") + EscapeCSSIdentifier(m_strID);
    wxString css;
    // This rule names no id, so it reaches every jQuery UI widget on the page, not just this one.
    css << wxS(".ui-widget") << kLineEnd << wxS("{") << kLineEnd << wxS("   font-size: 1em !important;") << kLineEnd
        << wxS("}") << kLineEnd;
    css << selector << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   padding: ")
        << Box(m_nWidgetPaddingTop, m_nWidgetPaddingRight, m_nWidgetPaddingBottom, m_nWidgetPaddingLeft);
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetAnimationCSS();
    css << wxS("}") << kLineEnd;

    css << selector << wxS(" .ui-tabs-nav") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kLineEnd;
    css << GetFontWeightCSS(false, false);
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kLineEnd;
    css << wxS("   padding: ")
        << Box(m_nHeaderPaddingTop, m_nHeaderPaddingRight, m_nHeaderPaddingBottom, m_nHeaderPaddingLeft);
    css << wxS("}") << kLineEnd;

    css << selector << wxS(" .ui-tabs-nav li") << kLineEnd << wxS("{") << kLineEnd;
    css << GetFontWeightCSS(m_bFontBold, false);
    css << (m_bFontItalic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kLineEnd;
    css << wxS("   margin: ") << Box(m_nHeaderMarginTop, m_nHeaderMarginRight, m_nHeaderMarginBottom, m_nHeaderMarginLeft);
    css << wxS("}") << kLineEnd;

    css << selector << wxS(" .ui-tabs-nav li a") << kLineEnd << wxS("{") << kLineEnd;
    css << wxS("   padding: ") << Box(m_nItemPaddingTop, m_nItemPaddingRight, m_nItemPaddingBottom, m_nItemPaddingLeft);
    css << wxS("}") << kLineEnd;

    // These rules reuse selectors from above and must follow them, since at equal specificity the
    // later declaration wins. The bar can be pinned to the lower edge because the element itself
    // is absolutely positioned. Top and bottom header padding change places: 2 above and 0 below
    // become 0 above and 2 below.
    if (m_bTabsAtBottom)
    {
        css << selector << wxS(" .ui-tabs-panel") << kLineEnd << wxS("{") << kLineEnd << wxS("   overflow: auto;")
            << kLineEnd << wxS("}") << kLineEnd;
        css << selector << wxS(" .ui-tabs-nav") << kLineEnd << wxS("{") << kLineEnd
            << wxS("   position: absolute !important;") << kLineEnd << wxS("   left: 0;") << kLineEnd
            << wxS("   bottom: 0;") << kLineEnd << wxS("   right:0;") << kLineEnd << wxS("   padding: ")
            << Box(m_nHeaderPaddingBottom, m_nHeaderPaddingRight, m_nHeaderPaddingTop, m_nHeaderPaddingLeft)
            << wxS("}") << kLineEnd;
        css << selector << wxS(" .ui-tabs-nav li") << kLineEnd << wxS("{") << kLineEnd
            << wxS("   margin-top: -2px !important;") << kLineEnd << wxS("   margin-bottom: 1px !important;")
            << kLineEnd << wxS("   border-top: none;") << kLineEnd << wxS("   border-bottom-width: 1px;") << kLineEnd
            << wxS("}") << kLineEnd;
    }
    css << GetTransitionCSS(false);
    return css;
}

// The selector is escaped twice, first as a CSS identifier and then as script text: a backslash
// added by the first step must itself be escaped to survive inside the script string.
wxString CWebjQueryTabs::GetDocumentReadyScript()
{
    if (!IsTabsKind())
        return CWebLayer::GetDocumentReadyScript();
    // The element's selector inside a script string, and the options variable.
    const wxString element = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID));
    const wxString options = MakeScriptIdentifier(m_strID) + wxS("Opts");
    wxString script;
    script << wxS("   var ") << options << wxS(" =") << kLineEnd << wxS("   {") << kLineEnd;
    script << (m_bFadeTransition ? wxS("      show: true,") : wxS("      show: false,")) << kLineEnd;
    script << (m_bActivateOnHover ? wxS("      event: 'mouseover',") : wxS("      event: 'click',")) << kLineEnd;
    script << (m_bCollapsible ? wxS("      collapsible: true") : wxS("      collapsible: false")) << kLineEnd;
    script << wxS("   };") << kLineEnd;
    script << wxS("   $(\"") << element << wxS("\").tabs(") << options << wxS(")");
    // Chained after the tabs call because the widget, not GetTabsHTML, puts the ui-tabs-nav class
    // on the list; before that call the find would match nothing.
    if (m_bSortable)
        script << wxS(".find(\".ui-tabs-nav\").sortable()");
    script << wxS(";") << kLineEnd;
    // Must follow the tabs call, as a widget method fails before the widget exists. The 'rotate'
    // method comes from the extra script that IncludeResource adds under the same flag, so both
    // tests must stay alike.
    if (m_bRotateTabs)
        script << wxS("   $(\"") << element << wxS("\").tabs('rotate', ") << m_nRotateInterval << wxS(", ")
               << (m_bRotateContinuing ? wxS("true") : wxS("false")) << wxS(");") << kLineEnd;
    if (m_bTabsAtBottom)
    {
        // The id is repeated after the comma because each part of a selector list stands alone;
        // without it the class changes would reach other widgets' tabs.
        const wxString nav = EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID) + wxS(" .ui-tabs-nav, #") +
                                            EscapeCSSIdentifier(m_strID) + wxS(" .ui-tabs-nav > *"));
        script << wxS("   $(\"") << nav << wxS("\")") << kLineEnd
               << wxS("      .removeClass(\"ui-corner-all ui-corner-top\")") << kLineEnd
               << wxS("      .addClass(\"ui-corner-bottom\");") << kLineEnd;
    }
    if (m_arrEvents.GetCount() > 0)
    {
        script << wxS("   $(\"") << element << wxS("\").on('tabsactivate', function(event, ui)") << kLineEnd
               << wxS("   {") << kLineEnd << wxS("      var index = $(\"") << element
               << wxS("\").tabs('option', 'active');") << kLineEnd << wxS("      switch(index)") << kLineEnd
               << wxS("      {") << kLineEnd;
        // Event numbers count from 1 and the widget's active index from 0, so "activate [03]"
        // lands in case 2. Several handlers for one panel are joined in stored order under one
        // case. An event whose number is 0 or above 50 matches no pass and is left out.
        for (int i = 0; i < 50; ++i)
        {
            wxString body;
            for (size_t e = 0; e < m_arrEvents.GetCount(); ++e)
            {
                CEventEx& event = m_arrEvents[e];
                if (PanelOfEvent(event.m_strEvent) == i + 1)
                    body << wxS("            ") << GetEventValue(event) << wxS(";") << kLineEnd;
            }
            if (!body.empty())
                script << wxS("         case ") << i << wxS(":") << kLineEnd << body << wxS("            break;")
                       << kLineEnd;
        }
        script << wxS("      }") << kLineEnd << wxS("   });") << kLineEnd;
    }
    return script;
}

void CWebjQueryTabs::IncludeResource(wxArrayString& files)
{
    if (!IsTabsKind())
        return CWebLayer::IncludeResource(files);
    // The order matters when the page loads the files: jQuery first, then core and widget, and
    // mouse before sortable, which builds on it. AddIfUnique keeps a file already in the list from
    // being added again.
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.mouse.min.js"), wxS("jquery.ui.sortable.min.js"),
                               wxS("jquery.ui.tabs.min.js")})
        AddIfUnique(files, file);
    // Listed after the tabs script because it extends that widget.
    if (m_bRotateTabs)
        AddIfUnique(files, wxS("jquery.ui.tabs.rotate.min.js"));
}

void CWebjQueryTabs::IncludeFonts(wxArrayString& fonts)
{
    if (!IsTabsKind())
        return CWebLayer::IncludeFonts(fonts);
    AddIfUnique(fonts, m_strFontFamily);
}

bool CWebjQueryTabs::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    if (!IsTabsKind())
        return CWebLayer::CopyObjectSpecificFiles(folder, force);
    CWebLayer::CopyObjectSpecificFiles(folder, force);
    return true;
}
