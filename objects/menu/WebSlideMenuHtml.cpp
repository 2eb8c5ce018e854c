// CWebSlideMenu: the published two-level list, the script that opens and
// closes the folders, the style sheet and the linked files.
//
// Every designer text lands escaped for its place: captions and link texts
// as element text, links and targets as attributes, the name as an
// attribute, a CSS identifier and, in the script, inside a script string.
#include "objects/menu/WebSlideMenu.h"

#include "core/ColorHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "objects/TextMeasurer.h"

#include <algorithm>

namespace
{
// Builds the page text of the menu from its folder tree in three pieces that have to fit each
// other: nested lists, CSS rules and jQuery code. They are tied together by the object's name: it
// is the id of the outer div, the start of the rule selectors and, with "_Folder" added, the class
// the script binds to. Script and rules also count on the nesting, a div beside an inner list for
// a folder and a plain link for an item, so a change to the markup has to be carried into both.
// The linked files are copied in a separate walk over the same tree.
const wxString kLineEnd = wxS("\r\n");

wxString Px(int value)
{
    return ToString(value) + wxS("px");
}

// CSS reads four lengths clockwise from the top, while the members are declared left first, so
// callers must pass them in this order: Sides(1, 2, 3, 4) gives "1px 2px 3px 4px", with 2 on the
// right.
wxString Sides(int top, int right, int bottom, int left)
{
    return Px(top) + wxS(" ") + Px(right) + wxS(" ") + Px(bottom) + wxS(" ") + Px(left);
}

// The text look of a style: weight, italic only when set, decoration.
wxString TextLook(bool bold, bool italic, bool underline)
{
    wxString css;
    css << GetFontWeightCSS(bold, false);
    if (italic)
        css << wxS("   font-style: italic;") << kLineEnd;
    // The decoration is written even when there is none, because browsers underline links by
    // default.
    css << (underline ? wxS("   text-decoration: underline;") : wxS("   text-decoration: none;")) << kLineEnd;
    return css;
}
} // namespace

void CWebSlideMenu::IncludeResource(wxArrayString& files)
{
    // The script of GetDocumentReadyScript is jQuery code and cannot run without this library.
    AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
}

// Writes the div, an outer list with one entry per folder and an inner list with one entry per
// link. With bare set, the texts and the style added around and inside the tag are left out, and
// so is the closing tag, so the output then ends with the div still open.
void CWebSlideMenu::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    const wxString folderClass = ToSafeAttribute(m_strID + wxS("_Folder"));
    const wxFont itemFont = GetItemFont();
    // The width a link's caption has inside its box.
    const long long room = std::max<long long>(
        1, static_cast<long long>(m_rect.width) - std::max(0, m_itemPaddingLeft) - std::max(0, m_itemPaddingRight) -
               2LL * std::max(0, m_menuBorderWidth) - std::max(0, m_itemMarginLeft) - std::max(0, m_itemMarginRight));
    wxString html;
    if (!bare)
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute");
    if (!m_bVisible)
        html << wxS(";visibility:hidden");
    // Position and stacking order go out as literal placeholders and must stay spelled like this;
    // width and height are filled in here.
    html << wxS(";left:$LEFT$px;top:$TOP$px;width:") << ToString(m_rect.width) << wxS("px;height:")
         << ToString(m_rect.height) << wxS("px;z-index:$Z_INDEX$;");
    if (!bare)
        html << ToSafeAttribute(m_strCustomStyle);
    html << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kLineEnd << wxS("<ul>") << kLineEnd;
    for (size_t f = 0; f < m_items.GetCount(); ++f)
    {
        const CMenuBarItem& folder = m_items[f];
        wxString caption = folder.m_strText;
        if (m_uppercaseFolders)
            caption.MakeUpper();
        html << wxS("   <li");
        // A folder whose extra is "1" gets no class, so the script binds no handler to its header.
        if (folder.m_strExtra != "1")
            html << wxS(" class=\"") << folderClass << wxS("\"");
        // The script binds to this div and finds the list through the parent li, so both must stay
        // inside the same li.
        html << wxS("><div><a href=\"#\">") << HtmlEncodeTextEx(caption, false)
             << wxS("</a></div><span><!-- empty --></span>") << kLineEnd;
        // A closed folder starts with an inline display:none, the state the script tests with
        // :hidden and jQuery's show and slide calls undo.
        html << wxS("      <ul") << (folder.m_strTarget == "1" ? wxS("") : wxS(" style=\"display:none\"")) << wxS(">")
             << kLineEnd;
        for (size_t i = 0; i < folder.m_arrChildren.GetCount(); ++i)
        {
            const CMenuBarItem& link = folder.m_arrChildren[i];
            wxString url = link.m_strURL;
            html << wxS("         <li");
            const wxSize size = MeasureText(link.m_strText, itemFont);
            if (size.x > m_rect.width)
            {
                // A caption wider than the menu wraps: the item is as tall as
                // its lines.
                const long long lines = (static_cast<long long>(size.x) + room - 1) / room;
                // The line count is rounded up. With a menu 200 wide, 5 of padding on each side
                // and a border of 1, room is 188; a caption of 400 gives (400 + 187) / 188 = 3
                // lines, and at 15 pixels a line the item is 45px high. The cap keeps the product
                // within an int.
                html << wxS(" style=\"height:") << ToString(static_cast<int>(std::min(lines * size.y, 1000000LL)))
                     << wxS("px\"");
            }
            // GetCSS adds its .active selectors under the same flag, so class and rule come and go
            // together.
            if (m_hoverCurrentPage && IsCurrentPage(url))
                html << wxS(" class=\"active\"");
            // The nesting matters: the link is resolved first, so the later steps see the address
            // that is published, and the attribute escape is outermost because it has to act on
            // the final text.
            html << wxS("><a href=\"") << ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url)))) << wxS("\"");
            if (!link.m_strTarget.empty())
                html << wxS(" target=\"") << ToSafeAttribute(link.m_strTarget) << wxS("\"");
            html << wxS(">") << HtmlEncodeTextEx(link.m_strText, false) << wxS("</a></li>") << kLineEnd;
        }
        html << wxS("      </ul>") << kLineEnd << wxS("   </li>") << kLineEnd;
    }
    html << wxS("</ul>") << kLineEnd;
    if (!bare)
        html << wxS("</div>") << m_strAfterTag;
    out.Append(html);
}

// Assembles a click handler that toggles one folder and, when asked, a hover handler that clicks
// for the visitor. The name is escaped as a CSS identifier first and as script text second, since
// the browser undoes the script layer before jQuery parses the selector; the reverse order would
// lose the CSS escapes.
wxString CWebSlideMenu::GetDocumentReadyScript()
{
    // The name as a class selector inside a script string.
    const wxString name = EscapeJSString(EscapeCSSIdentifier(m_strID));
    // A value other than slide or fade becomes 0, so the index into both tables stays within 0 to
    // 2; a 7, for example, gives plain show and hide.
    const int animation = m_animation == AnimationSlide || m_animation == AnimationFade ? m_animation : AnimationNone;
    // Both tables are indexed by the Animation values and must keep that order: 1 is slideDown
    // here and slideUp below.
    static const wxChar* const opens[] = {wxS("show();"), wxS("slideDown();"), wxS("fadeIn();")};
    static const wxChar* const closes[] = {wxS("hide();"), wxS("slideUp();"), wxS("fadeOut();")};
    wxString script;
    script << wxS("   $(\".") << name << wxS("_Folder div\").click(function()") << kLineEnd;
    script << wxS("   {") << kLineEnd;
    // A click during the hover delay takes the mark away, so the pending timer finds no header to
    // click and does not toggle the folder back.
    if (m_expandOnHover)
        script << wxS("      $(this).removeClass('sliding');") << kLineEnd;
    script << wxS("      if ($(this).parent().find('ul').is(':hidden'))") << kLineEnd;
    script << wxS("      {") << kLineEnd;
    // Closing has to come before opening, or the folder just opened would be closed with the rest.
    // Its own list is still hidden here, so closing it changes nothing.
    if (m_singleExpand)
        script << wxS("         $(\"#") << name << wxS(" > ul > li > ul\")")
               << (animation == AnimationSlide ? wxS(".slideUp();") : wxS(".hide();")) << kLineEnd;
    script << wxS("         $(this).parent().find('ul').") << opens[animation] << kLineEnd;
    script << wxS("      }") << kLineEnd;
    script << wxS("      else") << kLineEnd;
    script << wxS("      {") << kLineEnd;
    script << wxS("         $(this).parent().find('ul').") << closes[animation] << kLineEnd;
    script << wxS("      }") << kLineEnd;
    // The header holds a link to "#": the page must not jump to its top.
    script << wxS("      return false;") << kLineEnd;
    script << wxS("   });") << kLineEnd;
    // Entering a header marks it, and after 600 ms a header still marked is clicked. Leaving at
    // 300 ms removes the mark, so nothing happens at 600; staying toggles the folder, which closes
    // it if it was open.
    if (m_expandOnHover)
    {
        script << wxS("   $(\".") << name << wxS("_Folder div\").hover(function()") << kLineEnd;
        script << wxS("   {") << kLineEnd;
        script << wxS("      $(this).addClass('sliding');") << kLineEnd;
        script << wxS("      setTimeout(function() ") << kLineEnd;
        script << wxS("      {") << kLineEnd;
        script << wxS("         $('#") << name << wxS(" .sliding').click().removeClass('sliding');") << kLineEnd;
        script << wxS("      }, 600);") << kLineEnd;
        script << wxS("   }, function() ") << kLineEnd;
        script << wxS("   {") << kLineEnd;
        script << wxS("      $('#") << name << wxS(" .sliding').removeClass('sliding');") << kLineEnd;
        script << wxS("   });") << kLineEnd;
    }
    return script;
}

bool CWebSlideMenu::CopyObjectSpecificFiles(wxString& folder, bool /*force*/)
{
    for (size_t f = 0; f < m_items.GetCount(); ++f)
        CopyLinkedFiles(folder, m_items[f]);
    return true;
}

// Follows children to any depth. FolderURL marks a folder and names no file, so it is skipped, but
// the folder's children are still visited.
void CWebSlideMenu::CopyLinkedFiles(wxString& folder, CMenuBarItem& item)
{
    if (item.m_strURL != FolderURL)
        CopyLinkedFile(folder, item.m_strURL);
    for (size_t i = 0; i < item.m_arrChildren.GetCount(); ++i)
        CopyLinkedFiles(folder, item.m_arrChildren[i]);
}

// The cascade does much of the work: "#id li a" is meant for headers but matches the links below
// them too, and "#id li li a" wins there by one more element. A pseudo-class outranks elements, so
// the header's hover rule would beat the plain link rule; the link's own hover rule is needed to
// win that back.
wxString CWebSlideMenu::GetCSS()
{
    const wxString name = EscapeCSSIdentifier(m_strID);
    const wxString family = wxS("   font-family: ") + GetFontFamilyStack(m_strFontFamily, false) + wxS(";") + kLineEnd;
    const int borderWidth = std::max(0, m_menuBorderWidth);
    // A width of 0 writes no border at all, whatever the colour. The hover rules repeat the same
    // width, so a box keeps its size under the pointer.
    auto border = [&](const wxColour& colour) {
        wxString css;
        if (borderWidth > 0)
        {
            css << wxS("   border-style: solid;") << kLineEnd;
            css << wxS("   border-width: ") << ToString(borderWidth) << wxS("px;") << kLineEnd;
            css << wxS("   border-color: ") << RGB2String(colour) << wxS(";") << kLineEnd;
        }
        return css;
    };
    // Weight, style and underline of the item font are all overwritten, so one base font measures
    // headers and links. "yY" has a capital and a descender, which gives the height of a full
    // line.
    auto height = [&](bool bold, bool italic, bool underline) {
        const wxFont font = [&] {
            wxFont f = GetItemFont();
            f.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
            f.SetStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
            f.SetUnderlined(underline);
            return f;
        }();
        return wxS("   height: ") + ToString(MeasureText(wxS("yY"), font).y) + wxS("px;") + kLineEnd;
    };
    auto colour = [](const char* property, const wxColour& value) {
        return wxS("   ") + wxString(property) + wxS(": ") + RGB2String(value) + wxS(";") + kLineEnd;
    };
    auto open = [&](const wxString& selector) { return selector + kLineEnd + wxS("{") + kLineEnd; };
    const wxString id = wxS("#") + name;
    const wxString close = wxS("}") + kLineEnd;
    wxString css;
    css << open(id + wxS(" ul")) << wxS("   list-style: none;") << kLineEnd << wxS("   margin: 0;") << kLineEnd
        << wxS("   padding: 0;") << kLineEnd << family << wxS("   font-weight: normal;") << kLineEnd
        << wxString::Format("   font-size: %spx;\r\n", PointToPixel(m_menuFontSize));
    if (m_nOpacity != 100)
        css << GetOpacityCSS(m_nOpacity, false);
    css << close;
    css << open(id + wxS(" li")) << wxS("   cursor: pointer;") << kLineEnd << close;
    css << open(id + wxS(" li div"))
        << wxS("   margin: ") << Sides(m_headerMarginTop, m_headerMarginRight, m_headerMarginBottom, m_headerMarginLeft)
        << wxS(";") << kLineEnd << wxS("   padding: ")
        << Sides(m_headerPaddingTop, m_headerPaddingRight, m_headerPaddingBottom, m_headerPaddingLeft) << wxS(";")
        << kLineEnd << colour("background-color", m_headerBkColor) << border(m_headerBorderColor)
        << wxS("   position: relative;") << kLineEnd << wxS("   left: 0;") << kLineEnd << wxS("   top: 0;") << kLineEnd
        << height(m_headerBold, m_headerItalic, m_headerUnderline) << close;
    css << open(id + wxS(" li div:hover")) << colour("background-color", m_headerHoverBkColor)
        << border(m_headerHoverBorderColor) << close;
    css << open(id + wxS(" li a")) << colour("color", m_headerTextColor) << family
        << TextLook(m_headerBold, m_headerItalic, m_headerUnderline) << close;
    css << open(id + wxS(" li a:hover")) << colour("color", m_headerHoverTextColor)
        << TextLook(m_headerHoverBold, m_headerHoverItalic, m_headerHoverUnderline) << close;
    css << open(id + wxS(" li li")) << wxS("   cursor: auto;") << kLineEnd << wxS("   padding: ")
        << Sides(m_itemPaddingTop, m_itemPaddingRight, m_itemPaddingBottom, m_itemPaddingLeft) << wxS(";") << kLineEnd
        << wxS("   margin: ") << Sides(m_itemMarginTop, m_itemMarginRight, m_itemMarginBottom, m_itemMarginLeft)
        << wxS(";") << kLineEnd << height(m_itemBold, m_itemItalic, m_itemUnderline)
        << colour("background-color", m_itemBkColor) << border(m_itemBorderColor) << close;
    css << open(id + wxS(" li li a")) << colour("color", m_itemTextColor)
        << TextLook(m_itemBold, m_itemItalic, m_itemUnderline) << close;
    // The entry of the current page wears the hover look at rest. "#id .active" outranks "#id li
    // li" because one class counts more than several elements.
    css << open(id + wxS(" li li:hover") + (m_hoverCurrentPage ? wxS(", ") + id + wxS(" .active") : wxString()))
        << colour("background-color", m_itemHoverBkColor) << border(m_itemHoverBorderColor) << close;
    css << open(id + wxS(" li li a:hover") + (m_hoverCurrentPage ? wxS(", ") + id + wxS(" .active a") : wxString()))
        << colour("color", m_itemHoverTextColor) << TextLook(m_itemHoverBold, m_itemHoverItalic, m_itemHoverUnderline)
        << close;
    const wxString animation = GetAnimationCSS();
    if (!animation.empty())
        css << open(id) << animation << close;
    css << GetTransitionCSS(false);
    return css;
}
