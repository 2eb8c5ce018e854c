// CWebLayer: what a layer contributes to a generated page: its element with
// its children, its style rules, its document-ready script, the script files
// it needs, the close-button image of the modal mode and its rules inside
// the media queries of breakpoints. Generating never changes the layer: the
// settings a mode leaves out are computed here, not cleared in the model.
#include "objects/layer/WebLayer.h"
#include "core/PageBuffer.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlParser.h"
#include "core/HtmlTextHelpers.h"
#include "core/Resources.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/BreakPoint.h"
#include "model/Border.h"
#include "model/ContainerLayout.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <unordered_map>

namespace
{
const wxString kLineEnd = wxS("\r\n");

// value as a whole percentage of size, cut towards zero as single-precision
// arithmetic gives it; false (pixels are written instead) for a size of 0
// or less.
bool Percent(int value, int size, int& percent)
{
    // A size of 0 or less, such as the empty page size GetLayerHTML uses when the layer has no
    // page item, returns false before the division. The caller then falls back to its pixel form,
    // and percent keeps whatever value it had.
    if (size <= 0)
        return false;
    const float result = static_cast<float>(value) * 100.0f / static_cast<float>(size);
    // The range test comes before the cast because converting a float that does not fit an int is
    // undefined. Inside the range the cast drops the fraction: 333 of 1000 gives 33, and -50 of
    // 800 gives -6.
    if (!(result > -2e9f && result < 2e9f))
        return false;
    percent = static_cast<int>(result);
    return true;
}

// Judges by the extension alone and never opens the file. The extension is lowered first, so
// "Photo.JPG" passes, while a name with no extension fails.
bool IsPictureFile(const wxString& file)
{
    const wxString extension = wxFileName(file).GetExt().Lower();
    for (const wxChar* picture : {wxS("png"), wxS("jpg"), wxS("jpeg"), wxS("gif"), wxS("svg"), wxS("webp"), wxS("bmp"),
                                  wxS("ico")})
        if (extension == picture)
            return true;
    return false;
}

wxString FormatOpacity(int opacity)
{
    // FromCDouble writes a point as the decimal separator whatever the user's locale, which CSS
    // requires. An opacity of 50 becomes "0.50".
    return wxString::FromCDouble(static_cast<float>(opacity) / 100.0f, 2);
}
} // namespace


// ---- Element ------------------------------------------------------------------

std::vector<CBriselObject*> CWebLayer::CollectChildren()
{
    std::vector<CBriselObject*> children;
    if (m_arrChildIDs.empty())
        return children;
    // The map is seeded with the wanted ids, so a single pass over the page's objects finds all of
    // them instead of one search for each child. A null value means not found yet, and when two
    // objects share an id the first one on the page is kept.
    std::unordered_map<int, CBriselObject*> onPage;
    for (int id : m_arrChildIDs)
        onPage.emplace(id, nullptr);
    if (m_pPageItem)
        for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        {
            if (!object)
                continue;
            auto found = onPage.find(object->m_nObjectID);
            if (found != onPage.end() && !found->second)
                found->second = object;
        }
    // Walks the id list, not the page, so the result follows the stored child order. Each id stops
    // at the first source that knows it: the page, then the generation list, then the master page.
    // An id found in none of them is left out without notice.
    for (int id : m_arrChildIDs)
    {
        if (CBriselObject* child = onPage[id])
        {
            // A layer that lists its own id is skipped, because publishing itself as its child
            // would recurse without end. The continue applies in that case too, so the id is not
            // looked up in the other sources.
            if (child != this)
                children.push_back(child);
            continue;
        }
        bool found = false;
        if (m_pGenerationList)
        {
            // Objects in the generation list may carry the plain id or the id raised by
            // MasterObjectIDBase, and either one matches. The sum is made in long long so that a
            // large id cannot overflow int. There is no break in the loop, so every matching
            // object is added.
            const long long raised = static_cast<long long>(id) + CBriselDoc::MasterObjectIDBase;
            for (CBriselObject* object : *m_pGenerationList)
                if (object && object != this &&
                    (object->m_nObjectID == id ||
                     (object->m_nObjectID > CBriselDoc::MasterObjectIDBase && object->m_nObjectID == raised)))
                {
                    children.push_back(object);
                    found = true;
                }
        }
        // The last resort reads the master page directly, and only when the generation list gave
        // nothing, so a child is not taken from both. The pointer added is the one GetObjectFromID
        // returned; the vector takes no ownership.
        if (!found && m_pDoc && m_pDoc->m_pMasterPageItem)
            if (CBriselObject* master = m_pDoc->GetObjectFromID(m_pDoc->m_pMasterPageItem, id))
                if (master != this)
                    children.push_back(master);
    }
    return children;
}

wxString CWebLayer::GetChildrenHTML()
{
    std::vector<CBriselObject*> children = CollectChildren();
    if (children.empty())
        return wxString();
    // The origin is the negated inner corner of the layer, since absolutely placed children are
    // measured from inside the border. A layer at x 100 with a border of 2 gives -102, which puts
    // a child at page x 130 at 28.
    const int border = m_nBorderWidth;
    const wxPoint origin(-(m_rect.x + border), -(m_rect.y + border));
    wxString html = GetChildrenLayoutHTML(m_pPageItem, children, origin);
    if (m_nAlignment == AlignStretch)
    {
        // For stretched children the finished pixel markup is parsed and made relative to the
        // layer's inner size, then written out again. If the parser returns no document, the pixel
        // markup is published unchanged.
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> document = parser.Parse(html);
        if (document)
        {
            document->m_Nodes.MakeRelative(GetInnerWidth(), GetInnerHeight());
            wxString written;
            int level = 0;
            document->m_Nodes.WriteHTML(written, level);
            // The parsed tree is written with <php> elements where the page needs real PHP tags,
            // so both ends are turned back here. Without this step the server would send the code
            // as text instead of running it.
            written.Replace(wxS("<php>"), wxS("<?php"));
            written.Replace(wxS("</php>"), wxS("?>"));
            html = written;
        }
    }
    return html;
}

void CWebLayer::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    out += GetLayerHTML(bare);
}

// Assembles the opening tag, the children and the closing tag in one string. With bare set, the
// before, after and inside-tag texts and the custom style are left out; the modes handled by the
// last style branch then also get no position, size or z-index. The $LEFT$, $TOP$ and $Z_INDEX$
// marks stay in the returned text, so their spelling must not change.
wxString CWebLayer::GetLayerHTML(bool bare)
{
    const int W = GetInnerWidth();
    const int H = GetInnerHeight();
    const wxSize page = m_pPageItem ? m_pPageItem->m_Page.m_sizePage : wxSize(0, 0);
    const wxString name = ToSafeAttribute(m_strID);

    wxString html;
    if (!bare)
        html << m_strBeforeTag;
    html << wxS("<div id=\"") << name;
    switch (m_nMode)
    {
    case ModeDocking:
        // Dock modes 0 to 2, the centring ones, are placed in the containing block and scroll with
        // it. Fill and the four edges are fixed to the browser window.
        html << wxS("\" style=\"position:")
             << (m_nDockMode >= 0 && m_nDockMode <= 2 ? wxS("absolute") : wxS("fixed")) << wxS(";");
        break;
    case ModeFloating:
        html << wxS("\" style=\"position:relative;");
        break;
    case ModeModal:
        // No position is written for a modal layer, because the jQuery UI dialog started in
        // GetDocumentReadyScript wraps the element and places it.
        html << wxS("\" style=\"");
        break;
    case ModePanel:
        html << wxS("\" style=\"display:none;");
        break;
    default:
        html << wxS("\" style=\"position:absolute;");
        break;
    }
    switch (m_nOverflow)
    {
    case 1:
        html << wxS("overflow:hidden;");
        break;
    case 2:
        html << wxS("overflow:scroll;");
        break;
    case 3:
        html << wxS("overflow:auto;");
        break;
    default:
        break;
    }
    if (m_nAlignment == AlignCenter)
        html << wxS("text-align:center;");
    else if (m_nAlignment == AlignRight)
        html << wxS("text-align:right;");
    else
        html << wxS("text-align:left;");
    // A modal layer is excluded because its visibility becomes the dialog's autoOpen option. An
    // inline visibility:hidden would keep the content hidden even after the dialog was opened.
    if (!m_bVisible && m_nMode != ModeModal)
        html << wxS("visibility:hidden;");

    if (m_nMode == ModeDocking)
    {
        // Centring relies on opposite edges set to 0 together with a fixed size and auto margins,
        // from which the browser shares out the free space. Fill writes no size because its four
        // edges already define it, and the side docks leave out the dimension that their two
        // opposite edges give.
        switch (m_nDockMode)
        {
        case DockCenterHorizontally:
            html << wxS("left:0;top:$TOP$px;right:0;width:") << W << wxS("px;height:") << H
                 << wxS("px;margin-left:auto;margin-right:auto;");
            break;
        case DockCenterVertically:
            html << wxS("left:$LEFT$px;top:0;bottom:0;width:") << W << wxS("px;height:") << H
                 << wxS("px;margin-top:auto;margin-bottom:auto;");
            break;
        case DockCenter:
            html << wxS("left:0;top:0;right:0;bottom:0;width:") << W << wxS("px;height:") << H
                 << wxS("px;margin-left:auto;margin-top:auto;margin-right:auto;margin-bottom:auto;");
            break;
        case DockFill:
            html << wxS("left:0;top:0;right:0;bottom:0;");
            break;
        case DockLeft:
            html << wxS("left:0;top:0;bottom:0;width:") << W << wxS("px;");
            break;
        case DockRight:
            html << wxS("right:0;top:0;bottom:0;width:") << W << wxS("px;");
            break;
        case DockTop:
            html << wxS("left:0;top:0;right:0;height:") << H << wxS("px;");
            break;
        case DockBottom:
            html << wxS("left:0;right:0;bottom:0;height:") << H << wxS("px;");
            break;
        default:
            break;
        }
        html << wxS("z-index:$Z_INDEX$;");
        if (!bare)
            html << m_strCustomStyle;
    }
    else if (m_nMode == ModeFloating)
    {
        html << wxS("margin:") << GetMarginTop() << wxS("px ") << GetMarginRight() << wxS("px ") << GetMarginBottom()
             << wxS("px ") << GetMarginLeft() << wxS("px;width:");
        if (m_nFloatingMode == FloatFullWidth)
            html << wxS("100%");
        else
            html << W << wxS("px");
        html << wxS(";height:") << H << wxS("px;float:") << (m_nDirection == 1 ? wxS("right;") : wxS("left;"));
        // Clearing makes the box start below earlier floats. A left-floating layer clears left
        // floats only, while a right-floating one clears both sides. A full-width layer clears as
        // well, so that it gets a row of its own.
        if (m_nFloatingMode == FloatClearLeft || m_nFloatingMode == FloatFullWidth)
            html << wxS("clear:") << (m_nDirection == 1 ? wxS("both;") : wxS("left;"));
        html << wxS("display:block;z-index:$Z_INDEX$;");
        if (!bare)
            html << m_strCustomStyle;
    }
    else if (m_nMode == ModePanel)
    {
        // A panel gets no position or size here: the element itself is hidden, and the geometry
        // belongs to the _panel rule written by GetLayerCSS.
        if (!bare)
            html << m_strCustomStyle;
    }
    else if (!bare)
    {
        // Each axis takes the first position that applies: a percentage of the page, the anchors,
        // the distance from the far edge, then the plain left or top mark. A percentage that
        // cannot be worked out, as for a page size of 0, falls through to the next choice.
        const bool anchored = m_nMode == ModeAnchored;
        int percent = 0;
        long distance = 0;
        // Horizontal position.
        if (UsesRelativeHorizontalPosition() && Percent(m_rect.x, page.x, percent))
            html << wxS("left:") << percent << wxS("%;");
        else if (anchored)
        {
            if (m_bAnchorLeft)
                html << wxS("left:$LEFT$px;");
            // With a page 1000 wide, x 700 and width 250 this gives 51. GetBreakPointCSS repeats
            // the same sum for the breakpoint's page size, so the two have to change together.
            if (m_bAnchorRight)
                html << wxS("right:") << (page.x - m_rect.x - m_rect.width + 1) << wxS("px;");
        }
        else if (GetEffectiveRight(distance))
            html << wxS("right:") << distance << wxS("px;");
        else
            html << wxS("left:$LEFT$px;");
        // Vertical position.
        if (UsesRelativeVerticalPosition() && Percent(m_rect.y, page.y, percent))
            html << wxS("top:") << percent << wxS("%;");
        else if (anchored)
        {
            if (m_bAnchorTop)
                html << wxS("top:$TOP$px;");
            if (m_bAnchorBottom)
                html << wxS("bottom:") << (page.y - m_rect.y - m_rect.height + 1) << wxS("px;");
        }
        else if (GetEffectiveBottom(distance))
            html << wxS("bottom:") << distance << wxS("px;");
        else
            html << wxS("top:$TOP$px;");
        // Size.
        if (m_bRelativeHorizontalSizing && Percent(W, page.x, percent))
            html << wxS("width:") << percent << wxS("%;");
        else if (!(anchored && m_bAnchorLeft && m_bAnchorRight))
            html << wxS("width:") << W << wxS("px;");
        // As with the width above, a layer anchored at both opposite edges gets no pixel size, so
        // the browser can stretch it between them. Writing a size as well would stop it from
        // following the window.
        if (m_bRelativeVerticalSizing && Percent(H, page.y, percent))
            html << wxS("height:") << percent << wxS("%;");
        else if (!(anchored && m_bAnchorTop && m_bAnchorBottom))
            html << wxS("height:") << H << wxS("px;");
        html << wxS("z-index:$Z_INDEX$;") << m_strCustomStyle;
    }
    html << wxS("\"");
    if (m_nMode == ModeModal)
    {
        // Removes the plain position marks so that they cannot compete with the dialog's own
        // placement. This has to happen before the title and the children are appended, because
        // Replace works on the whole string and would strip the same text from them.
        html.Replace(wxS("left:$LEFT$px;"), wxString());
        html.Replace(wxS("top:$TOP$px;"), wxString());
    }
    if (!m_strTitle.empty())
        html << wxS(" title=\"") << ToSafeAttribute(m_strTitle) << wxS("\"");
    const wxString events = GetEventsHTML();
    if (!events.empty())
        html << wxS(" ") << events;
    if (!m_strStyle.empty())
        html << wxS(" class=\"") << ToSafeAttribute(m_strStyle) << wxS("\"");
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS(">") << kLineEnd;

    // Centred and right-aligned layers put their children in an inner box of fixed width, which
    // the auto margins move as one block. The box is position:relative, so the children keep their
    // offsets from it, and text-align:left undoes the alignment inherited from the layer.
    const bool aligned = m_nAlignment == AlignCenter || m_nAlignment == AlignRight;
    if (aligned)
    {
        // A docked layer may be stretched to the window, so its inner box takes the page width
        // instead of the layer's inner width. GetBreakPointCSS resizes this same _Container
        // element and makes the same exception for docking.
        const int width = m_nMode == ModeDocking && m_pPageItem ? page.x : W;
        html << wxS("<div id=\"") << name << wxS("_Container\" style=\"width:") << width
             << wxS("px;position:relative;margin-left:auto;")
             << (m_nAlignment == AlignCenter ? wxS("margin-right:auto;") : wxS("margin-right:0;"))
             << wxS("text-align:left;\">") << kLineEnd;
    }
    html << GetChildrenHTML();
    if (aligned)
        html << wxS("</div>") << kLineEnd;
    // This anchor is the dialog's close button. GetLayerCSS gives it its picture and place and
    // GetDocumentReadyScript binds the click, both through the "-close" suffix, so the three must
    // agree.
    if (m_nMode == ModeModal)
        html << wxS("<a id=\"") << name << wxS("-close\"> </a>") << kLineEnd;
    html << wxS("</div>");
    if (!bare)
        html << m_strAfterTag;
    return html;
}

// ---- Style rules ----------------------------------------------------------------

wxString CWebLayer::GetCSS()
{
    return GetLayerCSS(m_strID);
}

// Returns the main rule of the element, then the rules only some modes need. A derived kind may
// pass the id of its own wrapper, and CopyLayerFiles should then get the same id, since both hand
// it to the background helpers.
wxString CWebLayer::GetLayerCSS(const wxString& id)
{
    const wxString name = EscapeCSSIdentifier(id);
    wxString css;
    css << wxS("#") << name << kLineEnd << wxS("{") << kLineEnd;
    css << GetBackgroundHTML(id);
    // Shared by the main rule and the panel rule so that both draw the same border. An unset
    // colour is written as #000000, and the radius lines are added only for a radius other than 0.
    auto borderLines = [this]() {
        wxString lines = wxString::Format(wxS("   border: %dpx #%02X%02X%02X %s;"), m_nBorderWidth,
                                          m_colBorder.IsOk() ? m_colBorder.Red() : 0,
                                          m_colBorder.IsOk() ? m_colBorder.Green() : 0,
                                          m_colBorder.IsOk() ? m_colBorder.Blue() : 0,
                                          CBorder::GetStyleName(m_nBorderStyle + 1)) +
                         kLineEnd;
        if (m_nBorderRadius != 0)
        {
            lines << wxString::Format(wxS("   -moz-border-radius: %dpx;"), m_nBorderRadius) << kLineEnd;
            lines << wxString::Format(wxS("   -webkit-border-radius: %dpx;"), m_nBorderRadius) << kLineEnd;
            lines << wxString::Format(wxS("   border-radius: %dpx;"), m_nBorderRadius) << kLineEnd;
        }
        return lines;
    };
    // In panel mode the border goes to the _panel rule further down, not to the hidden source
    // element. Style 9 passes at width 0 too, so a radius set with it is still written.
    if (m_nMode != ModePanel && (m_nBorderWidth > 0 || m_nBorderStyle == 9))
        css << borderLines();
    const wxString shadow =
        GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow.IsOk() ? m_colShadow : *wxBLACK, 255);
    css << shadow;
    css << GetAnimationCSS();
    // The close button hangs outside the layer's top right corner, and clipping would cut it off.
    if (m_nMode == ModeModal)
        css << wxS("   overflow: visible;") << kLineEnd;
    // At 100 nothing is written. The filter line takes the whole percentage while the others take
    // the fraction: 75 gives alpha(opacity=75) beside 0.75.
    if (m_nOpacity != 100)
    {
        const wxString value = FormatOpacity(m_nOpacity);
        css << wxS("   opacity: ") << value << wxS(";") << kLineEnd;
        css << wxS("   -moz-opacity: ") << value << wxS(";") << kLineEnd;
        css << wxS("   -khtml-opacity: ") << value << wxS(";") << kLineEnd;
        css << wxS("   filter: alpha(opacity=") << m_nOpacity << wxS(");") << kLineEnd;
    }
    css << wxS("}") << kLineEnd;
    css << GetTransitionCSSOf(id);

    if (m_nMode == ModeModal)
    {
        // Scoped to this layer's own dialog, so that the page's other jQuery
        // UI widgets keep their borders, padding and title bars.
        const wxString dialog = wxS(".") + name + wxS("-dialog");
        css << dialog << wxS(".ui-dialog") << kLineEnd << wxS("{") << kLineEnd << wxS("   border-width: 0;")
            << kLineEnd << wxS("   padding: 0;") << kLineEnd << wxS("}") << kLineEnd;
        css << dialog << wxS(" .ui-widget-content") << kLineEnd << wxS("{") << kLineEnd << wxS("   border-width: 0;")
            << kLineEnd << wxS("   padding: 0;") << kLineEnd << wxS("}") << kLineEnd;
        wxString path;
        // A url() in an external style sheet is resolved from the sheet's own folder, so a sheet
        // in a subfolder must first step up one level. With subfolders "css" and "images" the
        // result is ../images/layer_close.png; with the rules inside the page it is
        // images/layer_close.png.
        if (m_pDoc && m_pDoc->m_bExternalStyleSheet && !CBriselApp::GetPublishSubFolder(wxS("x.css")).empty())
            path << wxS("../");
        const wxString images = CBriselApp::GetPublishSubFolder(wxS("x.png"));
        if (!images.empty())
            path << images << wxS("/");
        // Absolute offsets are measured from inside the border, so its width is added to let the
        // button stand out 15 pixels beyond the outer edge. A border of 2 gives -17px for both top
        // and right.
        const int offset = m_nBorderWidth + 15;
        css << wxS("#") << name << wxS("-close") << kLineEnd << wxS("{") << kLineEnd;
        css << wxS("   position: absolute;") << kLineEnd;
        css << wxS("   top: -") << offset << wxS("px;") << kLineEnd;
        css << wxS("   right: -") << offset << wxS("px;") << kLineEnd;
        css << wxS("   width: 32px;") << kLineEnd << wxS("   height: 32px;") << kLineEnd;
        css << wxS("   background: url('") << path << wxS("layer_close.png') top left no-repeat;") << kLineEnd;
        css << wxS("   cursor: pointer;") << kLineEnd << wxS("   z-index: 999;") << kLineEnd << wxS("}") << kLineEnd;
    }
    if (m_nMode == ModePanel)
    {
        css << wxS("#") << name << wxS("_panel") << kLineEnd << wxS("{") << kLineEnd;
        css << GetBackgroundHTML(id);
        // The panel below uses the full m_rect size, not the inner one. With border-box the border
        // is counted within it: a panel 200 wide with a border of 5 stays 200 wide.
        if (m_nBorderWidth > 0)
        {
            css << borderLines();
            css << wxS("   -moz-box-sizing: border-box;") << kLineEnd << wxS("   box-sizing: border-box;") << kLineEnd;
        }
        css << shadow;
        // The second position declaration overrides the first wherever fixed is understood; a
        // browser that rejects it keeps absolute. The order of the two therefore matters.
        css << wxS("   display: none;") << kLineEnd << wxS("   position: absolute;") << kLineEnd
            << wxS("   position: fixed;") << kLineEnd << wxS("   top: 0;") << kLineEnd;
        // Top and bottom panels span the window's width and keep the layer's height. Every other
        // value is treated as a side panel, with full height and the layer's width.
        if (m_nPanelPosition == 2 || m_nPanelPosition == 3)
            css << wxS("   height: ") << m_rect.height << wxS("px;") << kLineEnd << wxS("   width: 100%;") << kLineEnd;
        else
            css << wxS("   height: 100%;") << kLineEnd << wxS("   width: ") << m_rect.width << wxS("px;") << kLineEnd;
        css << wxS("   z-index: 9999;") << kLineEnd;
        css << GetOpacityCSS(m_nOpacity, false);
        css << wxS("}") << kLineEnd;
    }
    return css;
}

// ---- Script ---------------------------------------------------------------------

wxString CWebLayer::GetDocumentReadyScript()
{
    // The name inside script strings, and as part of a script identifier.
    const wxString name = EscapeJSString(m_strID);
    const wxString identifier = MakeScriptIdentifier(m_strID);
    wxString script;
    if (m_nMode == ModeSticky)
    {
        // The orientation is stored from 0 to 8 but passed to the script from 1 to 9.
        script << wxS("   $(\"#") << name << wxS("\").stickylayer({orientation: ") << (m_nOrientation + 1)
               << wxS(", position: [") << m_nStickyOffsetX << wxS(", ") << m_nStickyOffsetY << wxS("], delay: ")
               << m_nDelay;
        if (m_bKeepOriginalPosition)
            script << wxS(", keepOriginalPos: true");
        script << wxS("});") << kLineEnd;
    }
    else if (m_nMode == ModeModal)
    {
        // Taken straight from m_rect, so relative sizing, which changes GetInnerWidth and
        // GetInnerHeight, has no effect on the dialog. A layer of 400 by 300 with a border of 5
        // opens at 390 by 290.
        const int w = m_rect.width - 2 * m_nBorderWidth;
        const int h = m_rect.height - 2 * m_nBorderWidth;
        script << wxS("   var ") << identifier << wxS("Opts =") << kLineEnd << wxS("   {") << kLineEnd;
        script << wxS("      modal: true,") << kLineEnd;
        script << wxS("      width: ") << w << wxS(",") << kLineEnd;
        script << wxS("      height: ") << h << wxS(",") << kLineEnd;
        script << wxS("      position: { my: 'center', at: 'center', of: window },") << kLineEnd;
        script << wxS("      resizable: false,") << kLineEnd;
        script << wxS("      draggable: false,") << kLineEnd;
        script << wxS("      closeOnEscape: true,") << kLineEnd;
        script << wxS("      dialogClass: '") << name << wxS("-dialog',") << kLineEnd;
        script << wxS("      show: 'fade',") << kLineEnd;
        script << wxS("      hide: 'fade',") << kLineEnd;
        // This option comes last because it is the one written without a trailing comma.
        script << (m_bVisible ? wxS("      autoOpen: true") : wxS("      autoOpen: false")) << kLineEnd;
        script << wxS("   };") << kLineEnd;
        script << wxS("   $(\"#") << name << wxS("\").dialog(") << identifier << wxS("Opts);") << kLineEnd;
        script << wxS("   $(\"#") << name << wxS("\").dialog('widget').find('.ui-dialog-titlebar').hide();") << kLineEnd;
        script << wxS("   $(\"#") << name << wxS("\").dialog('widget').removeClass('ui-corner-all');") << kLineEnd;
        // Must follow the dialog call, which sets padding and height of its own on the element.
        // The title bar is hidden by then, so the height is set back to the full inner height.
        script << wxS("   $('#") << name << wxS("').css({'padding':'0','height':'") << h << wxS("px'});") << kLineEnd;
        script << wxS("   $(\"#") << name << wxS("-close\").click( function()") << kLineEnd << wxS("   {") << kLineEnd;
        script << wxS("      $(\"#") << name << wxS("\").dialog('close');") << kLineEnd << wxS("   });") << kLineEnd;
    }
    else if (m_nMode == ModePanel)
    {
        static const wxString positions[] = {wxS("left"), wxS("right"), wxS("top"), wxS("bottom")};
        // A stored number outside the known range becomes an empty string, both here and for the
        // position, so the array is never read out of bounds.
        const wxString display = m_nDisplay == 0 ? wxS("push") : m_nDisplay == 1 ? wxS("overlay") : wxString();
        const wxString position =
            m_nPanelPosition >= 0 && m_nPanelPosition <= 3 ? positions[m_nPanelPosition] : wxString();
        script << wxS("   $(\"#") << name << wxS("\").panel({animate: ") << (m_nAnimation != 0 ? wxS("true") : wxS("false"))
               << wxS(", animationDuration: ") << m_nTiming << wxS(", animationEasing: '")
               << GetPublishedEasing(m_nEasing) << wxS("', dismissible: ") << (m_bDismissible ? wxS("true") : wxS("false"))
               << wxS(", display: '") << display << wxS("', position: '") << position << wxS("'});") << kLineEnd;
    }
    return script;
}

void CWebLayer::IncludeResource(wxArrayString& files)
{
    // The files are listed in the order they depend on each other: jQuery, then the jQuery UI base
    // files, then the widget or plugin that uses them. A mode that starts a plugin in
    // GetDocumentReadyScript needs its files here, or the call fails in the browser.
    if (m_nMode == ModeSticky)
    {
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
        AddIfUnique(files, wxS("bz.stickylayer.min.js"));
    }
    else if (m_nMode == ModeModal)
    {
        for (const wxChar* file :
             {wxS("jquery-1.11.2.min.js"), wxS("jquery.ui.core.min.js"), wxS("jquery.ui.widget.min.js"),
              wxS("jquery.ui.mouse.min.js"), wxS("jquery.ui.button.min.js"), wxS("jquery.ui.draggable.min.js"),
              wxS("jquery.ui.position.min.js"), wxS("jquery.ui.resizable.min.js"), wxS("jquery.ui.dialog.min.js"),
              wxS("jquery.ui.effect.min.js"), wxS("jquery.ui.effect-fade.min.js")})
            AddIfUnique(files, file);
    }
    else if (m_nMode == ModePanel)
    {
        AddIfUnique(files, wxS("jquery-1.11.2.min.js"));
        // The easing at index 0 works without the effects file; any other index brings it in.
        if (m_nEasing != 0)
            AddIfUnique(files, wxS("jquery.ui.effect.min.js"));
        AddIfUnique(files, wxS("bz.panel.min.js"));
    }
}

// ---- Files ------------------------------------------------------------------------

bool CWebLayer::CopyObjectSpecificFiles(wxString& folder, bool force)
{
    return CopyLayerFiles(folder, force, m_strID);
}

bool CWebLayer::CopyLayerFiles(wxString& folder, bool force, const wxString& id)
{
    // With force false these files are written on each call; with force true they are written only
    // when m_bAssetsModified is set. The close button below is outside this test and is copied for
    // each modal layer.
    if (!force || m_bAssetsModified)
    {
        CopyObjectSpecificEventFiles(folder);
        GenerateBackgroundImage(folder, id);
        // Only a picture is published as a background: a project naming any
        // other file there must not carry it into the site.
        if (m_nFillType == FillImage && !m_strBackgroundImage.empty() && IsPictureFile(m_strBackgroundImage))
            PublishFile(folder, m_strBackgroundImage);
    }
    if (m_nMode == ModeModal)
    {
        const wxString sub = PrepareImagesFolder(folder, wxS("layer_close.png"));
        // When no images subfolder is in use the picture goes into the publish folder itself. This
        // choice has to match the path GetLayerCSS writes into the background url.
        const wxString target = sub.empty() ? folder : wxFileName(folder, wxString()).GetPath(wxPATH_GET_SEPARATOR) + sub;
        // The program's own picture, from its resources folder.
        const wxString source = GetResourcesFolder() + wxS("/icons/layer_close.png");
        if (wxFileExists(source))
        {
            // Silences wxWidgets' own message if the copy fails. The result is not checked and the
            // method returns true either way, so a missing picture does not stop publishing.
            wxLogNull quiet;
            wxCopyFile(source, wxFileName(target, wxS("layer_close.png")).GetFullPath(), true);
        }
    }
    return true;
}

// ---- Breakpoints --------------------------------------------------------------------

wxString CWebLayer::GetBreakPointCSS(int width, int /*height*/, int maxWidth, int orientation)
{
    wxString css;
    // Inline styles outrank rules in a style sheet, so when the page keeps them the pixel values
    // written with this suffix need !important to take effect.
    const bool important = m_pDoc && m_pDoc->m_bKeepInlineStyles;
    const wxString suffix = important ? wxS("px !important;") : wxS("px;");
    CBriselPage* page = m_pPageItem ? &m_pPageItem->m_Page : nullptr;
    const int index = page ? page->BreakpointAvailable(maxWidth, orientation) : -1;
    CBreakPoint* breakpoint = index >= 0 ? &page->m_arrBreakPoints[index] : nullptr;
    bool visible = true;
    wxRect state;
    // hasState can be true only when breakpoint is not null, so the blocks that test it may use
    // the pointer freely. The visible flag is filled in only because the call asks for it.
    const bool hasState = breakpoint && breakpoint->GetObjectState(m_nObjectID, visible, state);

    if ((m_nMode == ModeDefault || m_nMode == ModeHeaderFooter) &&
        (UsesRelativeHorizontalPosition() || m_bRelativeHorizontalSizing) && hasState)
    {
        // Percentages are taken from the breakpoint's page width, not the main page's: a state at
        // x 48 on a 480 page gives left: 10%. If neither value applies, no empty rule is written.
        int percent = 0;
        wxString rule;
        if (UsesRelativeHorizontalPosition() && Percent(state.x, breakpoint->m_nPageWidth, percent))
            rule << wxS("   left: ") << percent << wxS("%;") << kLineEnd;
        // A page header or footer spans the page at every width: its width
        // stays the whole page's, whatever its state kept from the page's
        // own layout.
        const bool spansPage = (GetPageRoles() & RoleHeaderOrFooter) != 0;
        if (m_bRelativeHorizontalSizing && !spansPage && Percent(state.width, breakpoint->m_nPageWidth, percent))
            rule << wxS("   width: ") << percent << wxS("%;") << kLineEnd;
        if (!rule.empty())
            css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd << rule << wxS("}") << kLineEnd;
    }
    if (m_nAlignment == AlignCenter || m_nAlignment == AlignRight)
    {
        // Starts from the width passed in and takes off both borders under the conditions tested
        // below: 320 with a border of 2 gives 316. A docked layer replaces this with the
        // breakpoint's page width, or with maxWidth when no breakpoint matches.
        int containerWidth = width;
        if (!m_bRelativeHorizontalSizing && m_nBorderStyle != 9)
            containerWidth -= 2 * m_nBorderWidth;
        if (m_nMode == ModeDocking && page)
            containerWidth = breakpoint ? breakpoint->m_nPageWidth : maxWidth;
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << wxS("_Container") << kLineEnd << wxS("{") << kLineEnd << wxS("   width: ")
            << containerWidth << suffix << kLineEnd << wxS("}") << kLineEnd;
    }
    if (m_nMode == ModeAnchored && (m_bAnchorRight || m_bAnchorBottom) && page && hasState)
    {
        // Only the right and bottom distances are worked out again here; left and top are not part
        // of this rule. On a 480 page, a state at x 300 and 100 wide gives right: 81px.
        css << wxS("#") << EscapeCSSIdentifier(m_strID) << kLineEnd << wxS("{") << kLineEnd;
        if (m_bAnchorRight)
            css << wxS("   right: ") << (breakpoint->m_nPageWidth - state.x - state.width + 1) << suffix << kLineEnd;
        if (m_bAnchorBottom)
            css << wxS("   bottom: ") << (breakpoint->m_nPageHeight - state.y - state.height + 1) << suffix
                << kLineEnd;
        css << wxS("}") << kLineEnd;
    }
    return css;
}

CBriselObject::PagePlacement CWebLayer::GetPagePlacement(bool centeredPage)
{
    // Decided from the settings in force, which the layer's HTML (written
    // first) leaves as they are.
    if (!centeredPage)
        return PlacedByLayout;
    // Only the return values of the two calls matter; distance is there to receive a number nobody
    // reads. Modal and panel layers lie outside the mode range, so they count as apart only
    // through a right or bottom distance or relative sizing.
    long distance = 0;
    const bool apart = GetEffectiveBottom(distance) || GetEffectiveRight(distance) || m_bRelativeHorizontalSizing ||
                       m_bRelativeVerticalSizing || (m_nMode >= ModeSticky && m_nMode <= ModeFloating);
    if (!apart)
        return PlacedByLayout;
    return m_nMode == ModeHeaderFooter ? PlacedAfterAtOwnRect : PlacedBeforeAtOwnRect;
}
