// CWebjQueryButton: the published element of each type, its style rules,
// the document-ready script and the script files. Designer texts land
// escaped: attribute values through ToSafeAttribute, element text through
// EscapeText, script strings through EscapeJSString, ids in selectors
// through EscapeCSSIdentifier; the tab index is written only as digits.
#include "objects/jqueryui/WebjQueryButton.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/form/FieldSupport.h"

namespace
{
const wxString kEnd = wxS("\r\n");

wxString Attribute(const wxString& name, const wxString& value)
{
    return wxS(" ") + name + wxS("=\"") + ToSafeAttribute(value) + wxS("\"");
}
} // namespace

// A link as a page writes it: the published address, a script link only in
// its safe form, encoded once.
static wxString PublishedLink(CBriselObject& object, const wxString& link)
{
    wxString copy = link;
    return EncodeURL(MakeScriptLinkSafe(object.GetRealURL(copy)));
}

// The normal, submit and reset types are left to the form button. The others build their markup in
// a local string that is appended once at the end. With bare set, the user's text before, inside
// and after the tag and the link's custom style are left out.
void CWebjQueryButton::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    const int type = m_stateOrType;
    // The cast folds two tests into one: a negative type becomes a huge unsigned number, so only
    // 0, 1 and 2 pass. A type of -1 goes on to the switch and meets its default branch.
    if (static_cast<unsigned>(type) <= 2u)
        return CWebButton::WriteHTMLCode(out, bare);
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    const wxString events = GetEventsHTML();
    const bool xhtml = UseXHTML();
    const wxString tabIndex = FieldSupport::SafeTabIndex(m_strTabIndex);
    const wxString accessKey = FieldSupport::SafeAccessKey(m_accessKey);
    const wxString inside = !bare && !m_strInsideTag.empty() ? wxS(" ") + m_strInsideTag : wxString();
    const wxString disabled = m_disabled ? (xhtml ? wxS(" disabled=\"disabled\"") : wxS(" disabled")) : wxS("");
    auto common = [&]() {
        wxString text;
        if (!tabIndex.empty())
            text << Attribute(wxS("tabindex"), tabIndex);
        text << disabled;
        if (!accessKey.empty())
            text << Attribute(wxS("accesskey"), accessKey);
        if (!m_title.empty())
            text << Attribute(wxS("title"), m_title);
        return text + inside;
    };
    auto idAndEvents = [&](const wxString& id) {
        wxString text = Attribute(wxS("id"), id);
        if (!events.empty())
            text << wxS(" ") << events;
        return text;
    };

    switch (type)
    {
    case Link:
    {
        html << wxS("<a") << Attribute(wxS("href"), PublishedLink(*this, m_linkURL));
        if (!m_linkTarget.empty())
            html << Attribute(wxS("target"), m_linkTarget);
        if (!m_linkTitle.empty())
            html << Attribute(wxS("title"), m_linkTitle);
        html << idAndEvents(m_strID);
        wxString style = wxS("width:100%;height:100%;");
        if (!m_bVisible)
            style << wxS("visibility:hidden;");
        // Put last in the style, so a custom declaration overrides the same property set above: a
        // custom width:50% wins over width:100%.
        if (!bare)
            style << m_strCustomStyle;
        // A link has no disabled attribute: the script disables the button.
        html << Attribute(wxS("style"), style);
        if (m_disabled)
            html << wxS(" aria-disabled=\"true\"");
        if (!accessKey.empty())
            html << Attribute(wxS("accesskey"), accessKey);
        html << inside << wxS(">") << EscapeText(m_value) << wxS("</a>");
        break;
    }
    // The value serves twice, as what the form sends and as the label's text. jQuery UI turns the
    // label into the visible button and finds it by its for attribute, so the label must carry the
    // input's id.
    case Check:
    case Radio:
        html << wxS("<input type=\"") << (type == Check ? wxS("checkbox") : wxS("radio")) << wxS("\"")
             << idAndEvents(m_strID);
        // A field without a name is not sent; no empty attribute.
        if (!m_fieldName.empty())
            html << Attribute(wxS("name"), m_fieldName);
        html << Attribute(wxS("value"), m_value);
        if (m_checked == 1)
            html << wxS(" checked=\"checked\"");
        html << common() << wxS(">");
        html << wxS("<label style=\"width:100%;height:100%;\"") << Attribute(wxS("for"), m_strID) << wxS(">")
             << EscapeText(m_value) << wxS("</label>");
        break;
    // The script and this markup depend on one another's shape. GetDocumentReadyScript reaches the
    // menu button as the next sibling of the main button, and the list as the next sibling of
    // their div, so an element put in between would break the menu.
    case Split:
    {
        // Both parts are plain buttons: in a form they must not send it.
        html << wxS("<div>") << kEnd << wxS("   <button type=\"button\"") << Attribute(wxS("id"), m_strID);
        // Events set on the button take the place of the link: no click action is written beside
        // them. That also keeps the tag from getting two onclick attributes, of which a browser
        // would drop the second.
        if (!events.empty())
            html << wxS(" ") << events;
        else
        {
            const wxString url = PublishedLink(*this, m_linkURL);
            wxString action;
            // The test reads the link as it is kept, not the encoded copy. Such a link is a script
            // call already, so it becomes the handler itself; the javascript: in front is read
            // there as a statement label. Other links are opened in the named target, or in the
            // same window when there is no target.
            if (m_linkURL.Contains(wxS("javascript:popupwnd(")) || m_linkURL.Contains(wxS("javascript:displaylightbox(")))
                action = url;
            else if (!m_linkTarget.empty())
                action = wxS("window.open('") + EscapeJSString(url) + wxS("', '") + EscapeJSString(m_linkTarget) +
                         wxS("')");
            else
                action = wxS("window.location.href='") + EscapeJSString(url) + wxS("'");
            // Two layers of escaping meet here. The address and target were escaped for the script
            // string first, and Attribute now escapes the whole handler for HTML. The browser
            // undoes them in the reverse order.
            html << Attribute(wxS("onclick"), action);
        }
        if (!m_fieldName.empty())
            html << Attribute(wxS("name"), m_fieldName);
        html << common() << wxS(">") << EscapeText(m_value) << wxS("</button>") << kEnd;
        html << wxS("   <button type=\"button\"") << Attribute(wxS("id"), m_strID + wxS("_menu")) << wxS(">&nbsp;</button>")
             << kEnd << wxS("</div>") << kEnd;
        html << wxS("<ul>") << kEnd;
        // An item is cut at the bars: with Home|index.html|_blank, part 0 is the caption Home,
        // part 1 the address and part 2 the target. Without a target no attribute is written.
        for (const wxString& item : m_menuItems)
        {
            const wxString target = SplitText(item, 2, '|');
            html << wxS("   <li><a") << Attribute(wxS("href"), PublishedLink(*this, SplitText(item, 1, '|')));
            if (!target.empty())
                html << Attribute(wxS("target"), target);
            html << wxS(">") << EscapeText(SplitText(item, 0, '|')) << wxS("</a></li>") << kEnd;
        }
        html << wxS("</ul>") << kEnd;
        break;
    }
    case ButtonSet:
        for (const wxString& item : m_menuItems)
        {
            const wxString target = SplitText(item, 2, '|');
            html << wxS("<a") << Attribute(wxS("href"), PublishedLink(*this, SplitText(item, 1, '|')));
            if (!target.empty())
                html << Attribute(wxS("target"), target);
            html << wxS(">") << EscapeText(SplitText(item, 0, '|')) << wxS("</a>") << kEnd;
        }
        break;
    default:
        break;
    }
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out += html;
}

wxString CWebjQueryButton::GetCSS()
{
    const int type = m_stateOrType;
    const wxString id = EscapeCSSIdentifier(m_strID);
    const wxString wrapper = wxS("#bz_") + id;
    // Prefix of the font rule. For an id Button1 the selector is #bz_Button1 .ui-widget for a
    // check box, #bz_Button1 a for a button set and #Button1 for a link; a split button lists its
    // main button, its menu button and the menu entries.
    const wxString w = (type == Check || type == Radio || type == ButtonSet) ? wxS("bz_") : wxS("");
    // Prefix of the icon rules, which differs from the font rule's for a link: the anchor itself
    // gets the .ui-button-text-icon classes, so a selector that looks for them below an element
    // has to start from the wrapper.
    const wxString v = (type == Link || type == Check || type == Radio) ? wxS("bz_") : wxS("");
    wxString css;
    css << wxS("#") << w << id;
    if (type == Check || type == Radio)
        css << wxS(" .ui-widget");
    else if (type == ButtonSet)
        css << wxS(" a");
    else if (type == Split)
        css << wxS(", #") << id << wxS("_menu, ") << wrapper << wxS(" .ui-menu-item");
    css << kEnd << wxS("{") << kEnd;
    css << wxS("   font-family: ") << GetFontFamilyStack(m_strFontFamily, false) << wxS(";") << kEnd;
    css << GetFontWeightCSS(m_bold, false);
    css << wxS("   font-size: ") << PointToPixel(m_nFontSize) << wxS("px;") << kEnd;
    css << (m_italic ? wxS("   font-style: italic;") : wxS("   font-style: normal;")) << kEnd;
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << GetMarginCSS();
    css << GetAnimationCSS();
    css << wxS("}") << kEnd;

    if (static_cast<unsigned>(type) <= 2u)
        css << wxS("#") << id << wxS(" .ui-button") << kEnd << wxS("{") << kEnd << wxS("   position: absolute;")
            << kEnd << wxS("}") << kEnd;
    if (type == Link || type == Check || type == Radio || type == ButtonSet)
    {
        css << wrapper << wxS(" .ui-button-text") << kEnd << wxS("{") << kEnd;
        if (type == ButtonSet)
            css << wxS("   padding-top: 0;") << kEnd << wxS("   padding-bottom: 0;") << kEnd;
        else
            css << wxS("   padding: 0;") << kEnd;
        // A line as high as the inner box centres a one-line caption vertically. With a height of
        // 40, a border of 1 and paddings of 4 and 4, it is 40 - 2 - 4 - 4 = 30 pixels.
        const int lineHeight = m_rect.height - 2 * m_themeBorderWidth - GetPaddingTop() - GetPaddingBottom();
        css << wxS("   line-height: ") << ToString(lineHeight) << wxS("px;") << kEnd << wxS("}") << kEnd;
    }
    if ((type == Link || type == ButtonSet) && m_pPageItem)
    {
        const std::shared_ptr<const CCssParser> theme = GetThemeSheets(m_pPageItem->m_Page.GetThemePath(), wxString());
        if (theme)
        {
            const wxString base = type == ButtonSet ? wxS("#bz_") + id + wxS(" a") : wxS("#") + id;
            // Active stands after hover because a pressed link matches both, and between equal
            // selectors the later rule wins.
            const wxString states[3][2] = {{wxS(""), wxS(".ui-state-default")},
                                           {wxS(":hover"), wxS(".ui-state-hover")},
                                           {wxS(":active"), wxS(".ui-state-active")}};
            for (const auto& state : states)
            {
                const wxColour colour = theme->GetColor(state[1]);
                // A colour the theme lacks is not written.
                if (!colour.IsOk())
                    continue;
                wxString selector = base + state[0];
                if (type == Link && !state[0].empty())
                    selector = wxS("#") + id + wxS(" ") + state[0];
                css << selector << kEnd << wxS("{") << kEnd << wxS("   color: ") << RGB2String(colour) << wxS(";")
                    << kEnd << wxS("}") << kEnd;
            }
        }
    }
    const bool primary = !IconClass(m_primaryIcon).empty();
    const bool secondary = !IconClass(m_secondaryIcon).empty();
    if (type != Split && type != ButtonSet)
    {
        const wxString at = wxS("#") + v + id;
        css << at << wxS(" .ui-button-text-icon .ui-button-icon-primary,") << kEnd << at
            << wxS(" .ui-button-text-icons .ui-button-icon-primary,") << kEnd << at
            << wxS(" .ui-button-icons-only .ui-button-icon-primary") << kEnd << wxS("{") << kEnd;
        // With one icon the script puts the same class in both slots, and these rules lay the two
        // on the same spot. With only a secondary icon 10 pixels from the right, the primary slot
        // gets left: auto and right: 10px, as the secondary slot does, and a single icon is seen.
        if (primary)
            css << wxS("   left: ") << ToString(m_primaryIconLeft) << wxS("px;") << kEnd;
        else
            css << wxS("   left: auto;") << kEnd << wxS("   right: ") << ToString(m_secondaryIconRight) << wxS("px;")
                << kEnd;
        css << wxS("}") << kEnd;
        css << at << wxS(" .ui-button-text-icons .ui-button-icon-secondary,") << kEnd << at
            << wxS(" .ui-button-icons-only .ui-button-icon-secondary") << kEnd << wxS("{") << kEnd;
        if (secondary)
            css << wxS("   right: ") << ToString(m_secondaryIconRight) << wxS("px;") << kEnd;
        else
            css << wxS("   right: auto;") << kEnd << wxS("   left: ") << ToString(m_primaryIconLeft) << wxS("px;")
                << kEnd;
        css << wxS("}") << kEnd;
    }
    css << GetTransitionCSS(type == Check || type == Radio || type == ButtonSet);
    return css;
}

wxString CWebjQueryButton::GetDocumentReadyScript()
{
    const int type = m_stateOrType;
    const wxString id = EscapeCSSIdentifier(m_strID);
    // The order matters: the id is escaped as a CSS identifier first, then as script text, so that
    // a backslash added by the first step survives the script string.
    const wxString element = EscapeJSString(wxS("#") + id);
    wxString script;
    if (type == Split)
    {
        const wxString name = EscapeJSString(wxS("#") + id);
        const wxString menu = EscapeJSString(wxS("#") + id + wxS("_menu"));
        const wxString wrapper = EscapeJSString(wxS("#bz_") + id);
        // A single chain sets up the whole control. It makes the main button, steps to the arrow
        // button, then climbs to their div for the buttonset and steps on to the list, which is
        // hidden and made a menu. A click on the arrow shows the list, and the next click that
        // reaches the document hides it. The return false matters: without it the opening click
        // would bubble up to the document and close the menu at once.
        script << wxS("   $(\"") << element << wxS("\").button()") << kEnd << wxS("   .next()") << kEnd
               << wxS("   .button({ text: false, icons: { primary: 'ui-icon-triangle-1-s' } })") << kEnd
               << wxS("   .click(function()") << kEnd << wxS("   {") << kEnd
               << wxS("      var menu = $(this).parent().next().show().position({ my: 'left top', at: 'left bottom', "
                      "of: this});")
               << kEnd << wxS("      $(document).one(\"click\", function() ") << kEnd << wxS("      {") << kEnd
               << wxS("         menu.hide();") << kEnd << wxS("      });") << kEnd << wxS("      return false;")
               << kEnd << wxS("   })") << kEnd << wxS("   .parent().buttonset().next().hide().menu();") << kEnd;
        script << wxS("   $('") << name << wxS("').parent().css('width', '100%');") << kEnd;
        script << wxS("   $('") << name << wxS("').parent().css('height', '100%');") << kEnd;
        // Measured after the widgets exist, since they change the sizes. In a wrapper of 200
        // pixels with an arrow button of 30, the main button gets 170.
        script << wxS("   var width = $('") << wrapper << wxS("').outerWidth() - $('") << menu
               << wxS("').outerWidth();") << kEnd;
        script << wxS("   $('") << name << wxS("').outerWidth(width);") << kEnd;
        script << wxS("   $('") << name << wxS("').css('height', '100%');") << kEnd;
        script << wxS("   $('") << menu << wxS("').css('height', '100%');") << kEnd;
        return script;
    }
    if (type == ButtonSet)
    {
        const wxString x = EscapeJSString(wxS("#bz_") + id);
        script << wxS("   $(\"") << x << wxS("\").buttonset();") << kEnd;
        script << wxS("   var childNodes = $('") << x << wxS(" .ui-button');") << kEnd;
        script << wxS("   var childCount = childNodes.length;") << kEnd;
        script << wxS("   var totalWidth = 0;") << kEnd;
        script << wxS("   childNodes.each(function()") << kEnd << wxS("   {") << kEnd;
        script << wxS("      totalWidth = totalWidth + parseInt($(this).outerWidth());") << kEnd;
        script << wxS("   });") << kEnd;
        script << wxS("   var parentWidth = parseInt($('") << x << wxS("').outerWidth());") << kEnd;
        script << wxS("   var padding = parentWidth - totalWidth;") << kEnd;
        script << wxS("   if (padding > 0)") << kEnd << wxS("   {") << kEnd;
        script << wxS("      childNodes.each(function()") << kEnd << wxS("      {") << kEnd;
        script << wxS("         var elemWidth = parseInt($(this).outerWidth());") << kEnd;
        // Spare width is shared in proportion to the width of each button, half on either side.
        // Buttons of 60 and 40 in a wrapper of 200 leave 100: the first gets 60 / 100 * 100 / 2 =
        // 30 a side, the second 20. parseInt rounds down, so the shares cannot add up to more than
        // the spare width.
        script << wxS("         var elemPadding = parseInt(elemWidth / totalWidth * padding / 2);") << kEnd;
        script << wxS("         $(this).css('padding-left', elemPadding);") << kEnd;
        script << wxS("         $(this).css('padding-right', elemPadding);") << kEnd;
        script << wxS("      });") << kEnd << wxS("   }") << kEnd;
        return script;
    }
    script << wxS("   $(\"") << element << wxS("\").button(");
    const wxString primary = IconClass(m_primaryIcon);
    const wxString secondary = IconClass(m_secondaryIcon);
    // A disabled link is disabled by the widget, which also keeps its
    // clicks from following it.
    const bool disabledLink = type == Link && m_disabled;
    if (!primary.empty() || !secondary.empty())
    {
        script << wxS("{ icons: { primary:'") << (primary.empty() ? secondary : primary) << wxS("', secondary:'")
               << (secondary.empty() ? primary : secondary) << wxS("' }");
        script << (disabledLink ? wxS(", disabled: true }") : wxS(" }"));
    }
    else if (disabledLink)
        script << wxS("{ disabled: true }");
    script << wxS(");") << kEnd;
    return script;
}

void CWebjQueryButton::IncludeResource(wxArrayString& files)
{
    for (const wxChar* file : {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
                               wxS("jquery.ui.button.min.js")})
        AddIfUnique(files, file);
    // Only the split button's script calls position() and menu(); the menu part itself builds on
    // the position part, so that comes first.
    if (m_stateOrType == Split)
    {
        AddIfUnique(files, wxS("jquery.ui.position.min.js"));
        AddIfUnique(files, wxS("jquery.ui.menu.min.js"));
    }
}
