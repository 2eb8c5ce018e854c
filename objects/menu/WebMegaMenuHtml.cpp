// CWebMegaMenu: the published list markup, its style sheet, the script that
// opens the panels on hover and keyboard focus, and the linked files.
//
// Every designer text lands escaped for its place: captions, categories and
// link texts as element text, links and targets as attributes, the name as
// a CSS identifier (in the script inside a script string), the font family
// quoted for CSS.
#include "objects/menu/WebMegaMenu.h"

#include "core/ColorHelpers.h"
#include "core/CssParser.h"
#include "core/DialogHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"

#include <algorithm>

namespace
{
const wxString kLineEnd = wxS("\r\n");

// The normal weight is written out too, because browsers show an h2 heading bold unless told
// otherwise.
wxString Weight(bool bold)
{
    return bold ? wxS("font-weight: bold;") : wxS("font-weight: normal;");
}

wxString Style(bool italic)
{
    return italic ? wxS("font-style: italic;") : wxS("font-style: normal;");
}

// "none" is written out too, since browsers underline links by default.
wxString Decoration(bool underline)
{
    return underline ? wxS("text-decoration: underline;") : wxS("text-decoration: none;");
}

// One rule: "#NAME" + suffix, then the declarations a line each.
void Rule(wxString& css, const wxString& name, const wxString& suffix, std::initializer_list<wxString> lines)
{
    // The name goes into the selector as it comes, so the caller passes it already escaped as a
    // CSS identifier.
    css << wxS("#") << name << suffix << kLineEnd << wxS("{") << kLineEnd;
    for (const wxString& line : lines)
    {
        // An empty entry is skipped, so a caller can pass wxString() for a declaration it has no
        // value for, as the button's text colour does.
        if (!line.empty())
            css << wxS("   ") << line << kLineEnd;
    }
    css << wxS("}") << kLineEnd;
}

wxString Px(int value)
{
    return ToString(value) + wxS("px");
}
} // namespace

// The script library is asked for by name and added once, however many objects of the page need
// it.
void CWebMegaMenu::IncludeResource(wxArrayString& files)
{
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

// Finds the widest heading or link of the panel and adds the room around it, all measured in the
// button font. With a heading of 60 pixels, a link of 80 and link paddings of 5 left and right,
// the heading counts as 70, the link wins with 80, and a layout with categories gives 80 + 10 + 8
// = 98. A button without children gets the paddings and the extra alone.
int CWebMegaMenu::GetPanelWidth(const CMenuBarItem& button) const
{
    const wxFont font = GetButtonFont();
    int widest = 0;
    for (size_t i = 0; i < button.m_arrChildren.GetCount(); ++i)
    {
        const CMenuBarItem& child = button.m_arrChildren[i];
        // A heading counts 10 pixels more than its text, a link just its text.
        widest = std::max(widest, MeasureText(child.m_strText, font).x + 10);
        for (size_t j = 0; j < child.m_arrChildren.GetCount(); ++j)
            widest = std::max(widest, MeasureText(child.m_arrChildren[j].m_strText, font).x);
    }
    return widest + m_nLinkPaddingLeft + m_nLinkPaddingRight + (LayoutOf(button) <= LayoutFourColumns ? 8 : 0);
}

// Walks buttons, categories and links, the three levels of the tree, and hands the finished markup
// over in one piece. The class names written here are the ones GetCSS styles and
// GetDocumentReadyScript searches for, so a renamed class has to change in all three methods.
void CWebMegaMenu::WriteHTMLCode(CPageBuffer& out, bool /*publish*/)
{
    const wxString buttonIcon = GetIconName(m_nButtonIconIndex);
    const wxString linkIcon = GetIconName(m_nSubMenuIconIndex);
    wxString html;
    html << wxS("   <ul class=\"ui-widget\" id=\"") << ToSafeAttribute(m_strID) << wxS("\">") << kLineEnd;
    // Writes one link item; shared by the simple list, the category lists and the links stored
    // beside categories.
    auto link = [&](const CMenuBarItem& item, bool icon) {
        // The helpers work on a copy, so the stored item keeps its URL as the designer entered it.
        wxString url = item.m_strURL;
        html << wxS("            <li><a");
        if (m_bUseActiveStateStyle && IsCurrentPage(url))
            html << wxS(" class=\"ui-state-active\"");
        // The attribute escaping comes last, because it has to see the final text of the address.
        html << wxS(" href=\"") << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url)))) << wxS("\"");
        if (!item.m_strTarget.empty())
            html << wxS(" target=\"") << ToSafeAttribute(item.m_strTarget) << wxS("\"");
        html << wxS(">");
        if (icon)
            html << wxS("<span class=\"ui-icon ") << linkIcon << wxS("\"></span>");
        html << EscapeText(item.m_strText) << wxS("</a></li>") << kLineEnd;
    };
    for (size_t b = 0; b < m_arrItems.GetCount(); ++b)
    {
        const CMenuBarItem& button = m_arrItems[b];
        const int layout = LayoutOf(button);
        html << wxS("      <li>") << kLineEnd << wxS("      <a href=\"");
        bool active = false;
        // A button that is a link itself takes address and target from its first child; further
        // children are not published. Without a child it falls back to "#".
        if (layout == LayoutButtonOnly && button.m_arrChildren.GetCount() > 0)
        {
            const CMenuBarItem& first = button.m_arrChildren[0];
            wxString url = first.m_strURL;
            html << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url))));
            // The href value is still open here: this text closes it and opens the target value,
            // and the quote written before the class attribute closes whichever came last. The
            // result is href="a.htm" target="_blank" class=... with a target, and href="a.htm"
            // class=... without.
            if (!first.m_strTarget.empty())
                html << wxS("\" target=\"") << ToSafeAttribute(first.m_strTarget);
            active = m_bUseActiveStateStyle && IsCurrentPage(url);
        }
        else
            html << wxS("#");
        html << wxS("\" class=\"button ui-state-default") << (active ? wxS(" ui-state-active") : wxS("")) << wxS("\">");
        // The icon marks a button that opens a panel, so the button-only layout goes without.
        if (layout <= LayoutSimple)
            html << wxS("<span class=\"ui-icon ") << buttonIcon << wxS("\"></span>");
        html << ToSafeAttribute(button.m_strText) << wxS("</a>") << kLineEnd;
        if (layout != LayoutButtonOnly)
        {
            // The simple layout cancels the panel padding GetCSS sets; an inline style outranks
            // the style sheet.
            html << wxS("      <div") << (layout == LayoutSimple ? wxS(" style =\"padding:0\"") : wxS(""))
                 << wxS(" class=\"submenu ui-widget-content\">") << kLineEnd;
            // Each list of the panel gets the same inline width, which takes the place of the
            // 150px in GetCSS.
            const wxString width = ToString(GetPanelWidth(button));
            if (layout == LayoutSimple)
                html << wxS("         <ul style =\"width:") << width << wxS("px\">") << kLineEnd;
            // For the layouts 2, 3 and 4 the layout number is itself the number of lists in a row;
            // the others count as 1.
            const int perRow = layout >= LayoutTwoColumns && layout <= LayoutFourColumns ? layout : 1;
            int column = 0;
            // Layout 0 writes its lists without row blocks, so they all float side by side.
            const bool rows = layout >= LayoutRows && layout <= LayoutFourColumns;
            for (size_t c = 0; c < button.m_arrChildren.GetCount(); ++c)
            {
                const CMenuBarItem& child = button.m_arrChildren[c];
                if (rows && column == 0)
                    html << wxS("      <div class=\"row\">") << kLineEnd;
                // In the simple layout the children are the links themselves and share the one
                // list opened before the loop.
                if (layout == LayoutSimple)
                    link(child, false);
                else if (child.m_strURL != CategoryURL && child.m_arrChildren.GetCount() == 0)
                {
                    // A link stored beside the categories is published as a
                    // list of its own, not as a heading that loses its link.
                    html << wxS("         <ul style =\"width:") << width << wxS("px\">") << kLineEnd;
                    link(child, true);
                    html << wxS("         </ul>") << kLineEnd;
                }
                else
                {
                    html << wxS("         <ul style =\"width:") << width << wxS("px\">") << kLineEnd;
                    // The heading is an anchor because the script finds it by "h2 a" and gives it
                    // the theme's header class.
                    html << wxS("            <li><h2><a href=\"#\">") << EscapeText(child.m_strText)
                         << wxS("</a></h2></li>") << kLineEnd;
                    for (size_t l = 0; l < child.m_arrChildren.GetCount(); ++l)
                        link(child.m_arrChildren[l], true);
                    html << wxS("         </ul>") << kLineEnd;
                }
                // Counts the place in the row and returns to 0 when it is full. With three columns
                // and five categories it runs 1, 2, 0, 1, 2, so one row closes after the third
                // category. With one list per row it stays 0 and each category opens and closes
                // its own row.
                column = perRow > 1 ? (column + 1) % perRow : 0;
                if (rows && column == 0)
                    html << wxS("      </div>") << kLineEnd;
            }
            // Closes a last row that was not filled, such as the one holding categories four and
            // five of the example above. A panel without children opened no row, and column is
            // still 0.
            if (rows && column != 0)
                html << wxS("      </div>") << kLineEnd;
            if (layout == LayoutSimple)
                html << wxS("         </ul>") << kLineEnd;
            html << wxS("      </div>") << kLineEnd;
        }
        html << wxS("      </li>") << kLineEnd;
    }
    html << wxS("   </ul>") << kLineEnd;
    out.Append(html);
}

// Writes rules that all start with the menu's id, so they outrank the class rules of the theme.
// Where two of them match the same element, the more specific one wins, then the later one; keep
// this in mind when moving a rule or shortening a selector.
wxString CWebMegaMenu::GetCSS()
{
    const wxString name = EscapeCSSIdentifier(m_strID);
    const wxString family = wxS("font-family: ") + GetFontFamilyStack(m_strFontFamily, true) + wxS(";");
    const wxString size = wxS("font-size: ") + PointToPixel(m_nFontSize) + wxS("px;");
    wxString css;
    css << wxS("#") << name << kLineEnd << wxS("{") << kLineEnd;
    for (const wxString& line : {wxString("float: left;"), wxString("list-style: none;"), wxString("margin: 0;"),
                                 wxString("padding: 0;"), wxString("width: 100%;"), family, Weight(false), size})
        css << wxS("   ") << line << kLineEnd;
    // The animation text stands inside the menu's own block, before its closing brace, so it has
    // to be declarations and not whole rules.
    css << GetAnimationCSS() << wxS("}") << kLineEnd;
    // The relative position makes the item the frame its absolutely placed panel and icons are
    // measured from.
    Rule(css, name, wxS(" li"), {"float: left;", "margin: 0;", "padding: 0;", "position: relative;"});
    Rule(css, name, wxS(" li a"), {"float: left;"});
    Rule(css, name, wxS(" li .submenu"),
         {"display: none;", "float: left;", "left: 0;",
          "padding: " + Px(m_nSubMenuPaddingTop) + " " + Px(m_nSubMenuPaddingRight) + " " +
              Px(m_nSubMenuPaddingBottom) + " " + Px(m_nSubMenuPaddingLeft) + ";",
          "position: absolute;", "top: 0;"});
    // Clearing the floats starts each row below the one before. The script takes the bottom margin
    // off the last row.
    Rule(css, name, wxS(" li .row"), {"clear: both;", "float: left;", "margin-bottom: 10px;", "width: 100%;"});
    Rule(css, name, wxS(" li .submenu ul"),
         {"float: left;", "list-style: none;", "margin: 0;", "padding: 0;", "width: 150px;"});
    Rule(css, name, wxS(" .submenu ul li"), {"width: 100%;"});
    Rule(css, name, wxS(" .submenu ul li h2"),
         {family, Weight(m_bCategoryBold), size, Style(m_bCategoryItalic), "margin: 0;", "padding: 0;",
          Decoration(m_bCategoryUnderline)});
    // The script adds ui-widget-header to these anchors; this rule keeps that class's background
    // and border from showing. It also beats the link rule further down, because its selector
    // names one element more, the h2.
    Rule(css, name, wxS(" .submenu ul li h2 a"),
         {"background-image: none;", "background-color: transparent;", "border-width: 0;", Weight(m_bCategoryBold),
          Style(m_bCategoryItalic), "padding: 5px 0;", Decoration(m_bCategoryUnderline)});
    // Needed although it repeats the padding: the hover rule for links has a pseudo-class and
    // would otherwise beat the heading rule, so the heading would shift under the pointer.
    Rule(css, name, wxS(" .submenu ul li h2 a:hover"), {"padding: 5px 0;"});
    // At rest a link has 1 pixel more padding on each side than under the pointer, where the
    // script adds ui-state-default, whose border is usually 1 pixel wide. A padding of 4 is thus 5
    // at rest and 4 plus the border on hover, and the text does not jump.
    Rule(css, name, wxS(" .submenu ul li a"),
         {"display: block;", "float: none;", Weight(m_bLinkBold), Style(m_bLinkItalic), "height: auto;",
          "padding: " + Px(m_nLinkPaddingTop + 1) + " " + Px(m_nLinkPaddingRight + 1) + " " +
              Px(m_nLinkPaddingBottom + 1) + " " + Px(m_nLinkPaddingLeft + 1) + ";",
          Decoration(m_bLinkUnderline), "text-indent: 0;"});
    Rule(css, name, wxS(" .submenu ul li a:hover"),
         {"padding: " + Px(m_nLinkPaddingTop) + " " + Px(m_nLinkPaddingRight) + " " + Px(m_nLinkPaddingBottom) + " " +
          Px(m_nLinkPaddingLeft) + ";"});
    // Half the height down and 8 pixels back up centres the theme's 16 pixel icon on the line.
    Rule(css, name, wxS(" .submenu ul li a .ui-icon"),
         {"left: 0;", "margin-top: -8px;", "position: absolute;", "top: 50%;"});
    // A colour the theme does not give is left out.
    Rule(css, name, wxS(" .button"),
         {"cursor: pointer;", Weight(m_bButtonBold), Style(m_bButtonItalic),
          "margin: 0 " + Px(m_nButtonSpacing) + " 0 0;", "outline: 0;",
          "padding: " + Px(m_nButtonPaddingTop) + " " + Px(m_nButtonPaddingRight) + " " + Px(m_nButtonPaddingBottom) +
              " " + Px(m_nButtonPaddingLeft) + ";",
          "position: relative;", "text-align: center;",
          m_bButtonUnderline ? wxString("text-decoration: underline;") : wxString("text-decoration: none !important;"),
          m_colText.IsOk() ? "color: " + RGB2String(m_colText) + ";" : wxString()});
    // The button's own colour is set through the id and would hide the theme's hover and active
    // colours, so these are repeated here with the id in front. Without a page or a readable theme
    // sheet none of them is written.
    CCssParser theme;
    if (m_pPageItem && theme.Load(m_pPageItem->m_Page.GetThemePath() + "/jquery.ui.theme.css"))
    {
        const wxColour hover = theme.GetColor(".ui-state-hover");
        const wxColour active = theme.GetColor(".ui-state-active");
        const wxColour content = theme.GetColor(".ui-widget-content a");
        // The order matters: a pressed button is hovered as well, and of these equally specific
        // rules the later one wins, so ":active" follows ":hover".
        const std::pair<const char*, wxColour> rules[] = {{" .button:hover", hover},
                                                          {" .button:active", active},
                                                          {" .ui-widget-content a", content},
                                                          {" .ui-widget-content a:hover", hover}};
        for (const auto& rule : rules)
        {
            if (rule.second.IsOk())
                Rule(css, name, rule.first, {"color: " + RGB2String(rule.second) + ";"});
        }
    }
    // An offset below 0 counts from the right edge: -10 gives "right: 10px" and the "left: auto"
    // above it stays in force. An offset of 6 gives "left: 6px", which replaces the auto value.
    Rule(css, name, wxS(" .button .ui-icon"),
         {"left: auto;", "margin-top: -8px;", "margin-left: 0;", "position: absolute;",
          m_nButtonIconOffset < 0 ? "right: " + Px(-m_nButtonIconOffset) + ";" : "left: " + Px(m_nButtonIconOffset) + ";",
          "top: 50%;"});
    // Added after the last closing brace, so this text stands on its own and is not part of a
    // rule.
    css << GetTransitionCSS(true);
    return css;
}

// Builds the code that opens a panel on mouseenter and closes it on mouseleave. The keyboard part
// triggers these same two events, so a change to how panels open or close has to be made only
// once.
wxString CWebMegaMenu::GetDocumentReadyScript()
{
    // The name as a selector inside a script string.
    const wxString name = EscapeJSString(EscapeCSSIdentifier(m_strID));
    const bool fade = m_nAnimation == 1;
    wxString s;
    auto line = [&](const wxString& text) { s << text << kLineEnd; };
    line("   $('#" + name + " .submenu ul li h2 a').addClass('ui-widget-header');");
    line("   $('#" + name + " .submenu ul li a').hover(function()");
    line("   {");
    line("      $(this).addClass('ui-state-default');");
    line("   }, function()");
    line("   {");
    line("      $(this).removeClass('ui-state-default');");
    line("   });");
    // Binds the elements that carry the class at this moment, so the buttons are included, but not
    // the links, which get the class only while the pointer is on them.
    line("   $('.ui-state-default').hover(function()");
    line("   {");
    line("      $(this).addClass('ui-state-hover');");
    line("   }, function()");
    line("   {");
    line("      $(this).removeClass('ui-state-hover');");
    line("   });");
    // The selector also takes the link items inside a panel. They contain neither button nor
    // panel, so the searches below find nothing there and only the button's own item has an
    // effect.
    line("   $('#" + name + " li').hover(function()");
    line("   {");
    // The panel hangs directly below its button; the height is read on each opening and includes
    // padding and border.
    line("      var top = $(this).find('.button').outerHeight();");
    line("      $(this).find('.submenu').css( {'top': top });");
    // stop() ends a fade still running, so moving quickly in and out does not pile up animations.
    line(fade ? "      $(this).find('.submenu').stop().fadeTo('fast', 1).show();"
              : "      $(this).find('.submenu').show();");
    // Floated lists wrap when their container is too narrow, so the panel gets the width of its
    // widest row. Rows of three and two lists of 200 pixels add up to 600 and 400, and the panel
    // becomes 600 wide.
    line("      if ($(this).find('.row').length > 0 )");
    line("      {");
    line("         var maxRowWidth = 0;");
    line("         $(this).find('.row').each(function()");
    line("         {");
    line("            var width = 0;");
    line("            $(this).find('ul').each(function()");
    line("            {");
    line("               width += $(this).width();");
    line("            });");
    line("            if (width > maxRowWidth)");
    line("            {");
    line("               maxRowWidth = width;");
    line("            }");
    line("         });");
    line("         $(this).find('.submenu').css({'width' : maxRowWidth});");
    line("         $(this).find('.row:last').css({'margin': '0'});");
    line("      }");
    line("      else");
    line("      {");
    // Without rows the lists stand next to each other in one line, so the panel is as wide as all
    // of them together.
    line("         var width = 0;");
    line("         $(this).find('ul').each(function()");
    line("         {");
    line("            width += $(this).width();");
    line("         });");
    line("         $(this).find('.submenu').css({'width' : width});");
    line("      }");
    line("      $(this).find('.submenu').slideDown();");
    line("   }, function()");
    line("   {");
    if (fade)
    {
        // Fading to 0 leaves an invisible panel that still takes up its place and the pointer, so
        // it is hidden once the fade is over.
        line("      $(this).find('.submenu').stop().fadeTo('fast', 0, function()");
        line("      {");
        line("         $(this).hide();");
        line("      });");
    }
    else
        line("      $(this).find('.submenu').hide();");
    line("   });");
    // The keyboard opens a panel as the pointer does: while the focus is in
    // the button's item, and closes it when the focus leaves the item.
    line("   $('#" + name + " > li').on('focusin', function()");
    line("   {");
    // The flag is set while the focus is in the item, so tabbing from link to link does not open
    // the panel again.
    line("      if (!$(this).data('bzFocus'))");
    line("      {");
    line("         $(this).data('bzFocus', true).trigger('mouseenter');");
    line("      }");
    line("   }).on('focusout', function(e)");
    line("   {");
    // relatedTarget is the element that receives the focus. If it lies in the same item the panel
    // stays open; if there is none, as when the focus leaves the page, the panel closes.
    line("      if (!e.relatedTarget || !$.contains(this, e.relatedTarget))");
    line("      {");
    line("         $(this).data('bzFocus', false).trigger('mouseleave');");
    line("      }");
    line("   });");
    line("   $('#" + name + " li .submenu').hide();");
    return s;
}

// ---- Linked files --------------------------------------------------------------------

void CWebMegaMenu::CopyLinkedFiles(wxString& folder, CMenuBarItem& node)
{
    // Handles the node's own URL, then everything below it, so links at any depth are reached.
    CopyLinkedFile(folder, node.m_strURL);
    for (size_t i = 0; i < node.m_arrChildren.GetCount(); ++i)
        CopyLinkedFiles(folder, node.m_arrChildren[i]);
}

bool CWebMegaMenu::CopyObjectSpecificFiles(wxString& folder, bool onlyModified)
{
    // A run for modified files only has nothing to do while no asset has changed, and that counts
    // as success.
    if (onlyModified && !m_bAssetsModified)
        return true;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
        CopyLinkedFiles(folder, m_arrItems[i]);
    return true;
}
