// The shape on the published page: its rectangle with shadow and rotation,
// the element of each output format (picture, canvas, CSS3 box), the style
// rules, the canvas drawing script and the files it writes.
#include "objects/shape/WebShape.h"
#include "core/PageBuffer.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/StringHelpers.h"
#include "model/BriselDoc.h"
#include "model/GradientColor.h"
#include "model/HtmlPreview.h"
#include "objects/FillPainter.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cmath>
#include <memory>

namespace
{
const wxString kLineEnd = "\r\n";

wxString Int(int value)
{
    return wxString::Format("%d", value);
}

// The publish sub-folder of a file's type, as the page refers to it.
wxString SubFolder(CBriselObject& object, const wxString& file)
{
    wxString none;
    return object.PrepareImagesFolder(none, file);
}

// A colour that is not set is written as black, as the painter does for border, shadow and text.
wxString Colour(const wxColour& colour)
{
    return RGB2String(colour.IsOk() ? colour : *wxBLACK);
}

int SingleRound(float value)
{
    return Round(static_cast<double>(value));
}
} // namespace

// ---- Published rectangle -------------------------------------------------------------

bool CWebShape::GetItemRect(int item, wxRect& rect)
{
    // Item 0 is the shape, turned if need be; item 1 is its shadow, or the shape again when it has
    // none. Any other item leaves the rectangle as it came in. The result tells whether the
    // rectangle has an area.
    if (item == 0)
    {
        rect = m_rect;
        if (m_nAngle != 0)
            GetRectFromAngle(rect);
    }
    else if (item == 1)
    {
        if (!m_bShadow)
        {
            rect = m_rect;
            if (m_nAngle != 0)
                GetRectFromAngle(rect);
        }
        else
        {
            // The same margin that DrawShadow puts around its bitmap. A shape at 10, 10 of 100 x
            // 50 with blur 10 and offset 4 gives a margin of 15 and the rectangle -1, -1, 130, 80.
            const int e = Round(m_nShapeShadowBlur * 1.5);
            if (m_nAngle == 0)
            {
                rect = wxRect(m_rect.x + m_nShapeShadowOffsetX - e, m_rect.y + m_nShapeShadowOffsetY - e,
                              m_rect.width + 2 * e, m_rect.height + 2 * e);
            }
            else
            {
                // For a turned shape the size comes from the rectangle grown by the blur. The
                // growth is split evenly around the turned bounds, and the offset is turned too,
                // because the shadow is painted on the turned context.
                const wxSize size = GetNewSize(m_nAngle, m_rect.width + 2 * e, m_rect.height + 2 * e);
                rect = m_rect;
                GetRectFromAngle(rect);
                wxPoint offset(m_nShapeShadowOffsetX, m_nShapeShadowOffsetY);
                Rotate(offset, wxPoint(0, 0), m_nAngle);
                const int dx = (size.GetWidth() - rect.width) / 2, dy = (size.GetHeight() - rect.height) / 2;
                rect.x += offset.x - dx;
                rect.width += 2 * dx;
                rect.y += offset.y - dy;
                rect.height += 2 * dy;
                if (rect.x < 0)
                    rect.x = 0;
            }
        }
    }
    return rect.width >= 1 && rect.height > 0;
}

// The room the shape takes on the page, shadow and rotation included. The HTML size, the canvas
// points and the rendered picture are all laid out from it, so a change here has to be followed in
// each of them.
wxRect CWebShape::GetPosition()
{
    wxRect start = m_rect;
    if (m_nAngle != 0)
        GetRectFromAngle(start);
    if (!m_bShadow)
        return start;
    wxRect shadow;
    // A shadow rectangle without an area would spoil the union, so the shape alone is returned
    // then.
    if (GetItemRect(1, shadow))
        return start.Union(shadow);
    return start;
}

bool CWebShape::InRect(const wxRect& rect)
{
    if (!IsVisible() || !IsParentVisible())
        return false;
    wxRect r = m_rect;
    // Negative sizes are turned round first; raising them to 2 straight away would lose the extent
    // of the shape.
    NormalizeRect(r);
    // A flat line has no height or width of its own. At least 2 pixels each way keep it within
    // reach of a selection rectangle.
    r.width = std::max(r.width, 2);
    r.height = std::max(r.height, 2);
    wxRect other = rect;
    NormalizeRect(other);
    return r.Intersects(other);
}

// ---- Names ---------------------------------------------------------------------------

void CWebShape::ApplyImageNameRule()
{
    // A shape whose picture flag is off publishes a PNG all the same; the
    // flag stays as the project holds it.
    if (!m_strImageName.empty() && !m_strImageName.Contains(".gif"))
        return;
    // Reached when the name is empty or contains .gif. Each method that uses m_strImageName for
    // markup, script or files runs this rule first, so all of them arrive at the same name.
    if (m_pDoc)
        m_strImageName = m_pDoc->GetImageName(m_pPageItem, L"png");
    else
        m_strImageName = m_strID + ".png";
}

// Links to local files become relative to the page, all others are resolved by
// GetURLFromSmartLink, and both kinds pass through MakeScriptLinkSafe at the end.
wxString CWebShape::GetPublishedLink()
{
    wxString link = m_strLink;
    const int scheme = link.Find(wxS("file://"));
    if (scheme != wxNOT_FOUND)
    {
        const size_t start = static_cast<size_t>(scheme);
        const size_t separator = link.rfind('/');
        if (separator != wxString::npos && separator >= start)
        {
            const wxString subFolder = SubFolder(*this, ExtractURL(link));
            const wxString folder = link.Mid(start, separator - start + 1);
            link.Replace(folder, "./" + (subFolder.empty() ? wxString() : subFolder + "/"), true);
        }
    }
    else
    {
        link = GetURLFromSmartLink(link);
    }
    return MakeScriptLinkSafe(link);
}

// ---- Element HTML ------------------------------------------------------------------------

void CWebShape::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // The size includes shadow and rotation, as the picture and the canvas contain both. Margins
    // come off an upright shape only.
    wxRect r = GetPosition();
    NormalizeRect(r);
    if (m_nAngle == 0)
        DeflateRect(r, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    const wxString W = Int(r.width), H = Int(r.height);
    // Has to run before m_strImageName goes into the image tag below.
    ApplyImageNameRule();
    const wxString events = GetEventsHTML();

    wxString html;
    // With bare set, the markup the user typed before, inside and after the tag and for the anchor
    // is left out throughout.
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // Events need an element to sit on, so a shape without a link gets an anchor to "#". This case
    // and the next exclude each other, so at most one anchor is opened.
    if (m_strLink.empty() && !events.empty())
    {
        // The attributes typed for the link go into this anchor as well.
        html += "<a href=\"#\" " + events;
        if (!bare && !m_strAnchorHTML.empty())
            html += " " + m_strAnchorHTML;
        html += ">";
    }
    if (!m_strLink.empty())
    {
        // The address is encoded as a URL first and then escaped for the attribute, so a quotation
        // mark in the link cannot end the attribute early.
        html += "<a href=\"" + ToSafeAttribute(EncodeURL(GetPublishedLink())) + "\"";
        if (!m_strLinkTarget.empty())
            html += " target=\"" + ToSafeAttribute(m_strLinkTarget) + "\"";
        if (!events.empty())
            html += " " + events;
        if (!bare && !m_strAnchorHTML.empty())
            html += " " + m_strAnchorHTML;
        html += ">";
    }
    // Shared by the div, canvas and image tags, which differ only in what stands before it.
    const wxString closing = (!bare && !m_strInsideTag.empty() ? " " + m_strInsideTag : wxString()) + ">";
    const wxString id = ToSafeAttribute(m_strID);
    if (m_nOutputFormat == 2)
    {
        html += "<div id=\"" + id + "\"" + closing + "</div>";
    }
    else if (m_nOutputFormat == 1)
    {
        // The alternate text stands between the canvas tags, where a browser without canvas
        // support shows it.
        html += "<canvas id=\"" + id + "\" height=\"" + H + "\" width=\"" + W + "\"" + closing +
                ToSafeAttribute(m_strAlternateText) + "</canvas>";
    }
    else if (m_nOutputFormat != 3)
    {
        const wxString subFolder = SubFolder(*this, m_strImageName);
        // The file name comes from the same call in CopyObjectSpecificFiles. If the two differed,
        // the page would refer to a picture that was not written.
        wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageName) : m_strImageName;
        html += "<img src=\"" + (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file) +
                "\" id=\"" + id + "\" alt=\"" + ToSafeAttribute(m_strAlternateText) + "\" title=\"" +
                ToSafeAttribute(m_strAlternateText) + "\" style=\"border-width:0;width:" + W + "px;height:" + H +
                "px\"" + closing;
    }
    // The condition joins those of the two opening anchors, so the closing tag appears exactly
    // when one was opened.
    if (!m_strLink.empty() || !events.empty())
        html += "</a>";
    // Format 0 has the text painted into its picture. The other formats get it as an element of
    // its own, which GetCSS addresses through the _text ending for canvas and CSS3.
    if (m_nOutputFormat != 0 && !m_strText.empty())
        html += "<div id=\"" + id + "_text\">" + EscapeText(m_strText) + "</div>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

int CWebShape::GetObjectHtmlMode()
{
    // The markup may begin with the shape's link around its own tag.
    return CHtmlPreview::ModeAnchor;
}

// ---- CSS -----------------------------------------------------------------------------------

void CWebShape::SetFillTypeFromMode()
{
    // Translates the shape's own fill settings into the fields for the common background code. It
    // has to run right before GetBackgroundHTML or GenerateBackgroundImage, or those would work
    // with an earlier fill.
    switch (m_nBackgroundMode)
    {
    case 1: m_nFillType = FillGradient; break;
    case 2:
        m_nFillType = FillImage;
        m_strBackgroundImage = m_strShapeImage;
        break;
    case 3:
        m_nFillType = FillPattern;
        m_nPatternStyle = m_nShapePatternStyle;
        break;
    case 4: m_nFillType = FillMulticolorGradient; break;
    case 5: m_nFillType = FillTransparent; break;
    // Mode 0 and unknown modes both count as a solid fill.
    default: m_nFillType = FillSolid; break;
    }
}

bool CWebShape::IsResponsive()
{
    return m_nOutputFormat == 2;
}

wxString CWebShape::GetCSS()
{
    const wxString name = EscapeCSSIdentifier(m_strID);
    wxString css;
    if (m_nOutputFormat == 2)
    {
        // CSS adds the border outside the width, so both borders come off first: 200 wide with a
        // border of 2 is written as 196.
        int W = m_rect.width - 2 * m_nShapeBorderWidth, H = m_rect.height - 2 * m_nShapeBorderWidth;
        if (m_nAngle == 0)
        {
            W -= GetMarginLeft() + GetMarginRight();
            H -= GetMarginTop() + GetMarginBottom();
        }
        css += "#" + name + kLineEnd + "{" + kLineEnd;
        // An offset shadow shares the rectangle with the box. The box shrinks by the offset and
        // moves away from the shadow: an offset of -5 across gives left: 5px and 5 pixels less
        // width, while +5 gives left: 0px and the same width.
        if (m_bShadow && (m_nShapeShadowOffsetX != 0 || m_nShapeShadowOffsetY != 0))
        {
            css += "   position: absolute;" + kLineEnd;
            css += "   left: " + Int(m_nShapeShadowOffsetX < 0 ? -m_nShapeShadowOffsetX : 0) + "px;" + kLineEnd;
            css += "   top: " + Int(m_nShapeShadowOffsetY < 0 ? -m_nShapeShadowOffsetY : 0) + "px;" + kLineEnd;
            W -= std::abs(m_nShapeShadowOffsetX);
            H -= std::abs(m_nShapeShadowOffsetY);
        }
        // Type 7 takes the shorter side for both, after every deduction above, so that the written
        // box is square.
        if (m_nShapeType == 7)
            W = H = std::min(W, H);
        css += "   width: " + Int(W) + "px;" + kLineEnd;
        css += "   height: " + Int(H) + "px;" + kLineEnd;
        // Has to come before GetBackgroundHTML, which follows on the next line.
        SetFillTypeFromMode();
        css += GetBackgroundHTML();
        // Dash and dot patterns that CSS has no keyword for fall back to solid, as does any style
        // outside 0 to 4.
        static const char* const kStyles[] = {"solid", "dashed", "dotted", "solid", "solid"};
        const wxString keyword = m_nShapeBorderStyle >= 0 && m_nShapeBorderStyle <= 4 ? kStyles[m_nShapeBorderStyle]
                                                                                        : "solid";
        const wxColour border = m_colShapeBorder.IsOk() ? m_colShapeBorder : *wxBLACK;
        css += wxString::Format("   border: %dpx #%02X%02X%02X %s;", m_nShapeBorderWidth, border.Red(),
                                border.Green(), border.Blue(), keyword) +
               kLineEnd;
        // Radii of half the rectangle make an ellipse: 200 x 100 gives 100px / 50px. For type 1
        // half of the stored corner value is the radius, so 10 is written as 5px.
        if (m_nShapeType == 2)
            css += GetPrefixedCSSFormat("border-radius: %dpx / %dpx", Round(m_rect.width * 0.5),
                                        Round(m_rect.height * 0.5));
        else if (m_nShapeType == 1)
            css += GetPrefixedCSSFormat("border-radius: %dpx", Round(m_nCornerRadius * 0.5));
        if (m_nShapeOpacity != 100)
            css += GetOpacityCSS(m_nShapeOpacity, false);
        if (m_bShadow)
        {
            // Four times the opacity, capped at 255: 50 gives 200, and everything from 64 up gives
            // 255.
            const int alpha = 4 * m_nShapeShadowOpacity < 256 ? 4 * m_nShapeShadowOpacity : 255;
            css += GetBoxShadowCSS(m_nShapeShadowOffsetX, m_nShapeShadowOffsetY, Round(m_nShapeShadowBlur * 1.5),
                                   m_colShapeShadow, alpha);
        }
        if (m_nAngle != 0)
        {
            // The element is placed by its turned bounds, while the CSS rotation starts from the
            // upright box. The translation makes up the difference: if the bounds start 25 pixels
            // further right than the shape, it is -25px across.
            wxRect r = m_rect;
            GetRectFromAngle(r);
            css += GetPrefixedCSSFormat("transform: translate(%dpx,%dpx) rotate(%ddeg)", m_rect.x - r.x,
                                        m_rect.y - r.y, m_nAngle);
        }
        css += "}" + kLineEnd;
    }
    // The canvas script writes its colours without an opacity, so the whole canvas element is made
    // translucent here.
    if (m_nOutputFormat == 1 && m_nShapeOpacity != 100)
        css += "#" + name + kLineEnd + "{" + kLineEnd + GetOpacityCSS(m_nShapeOpacity, false) + "}" + kLineEnd;
    if ((m_nOutputFormat == 1 || m_nOutputFormat == 2) && !m_strText.empty())
    {
        // The text box is reckoned from 0, 0 because the text element is positioned inside the
        // shape and not on the page.
        wxRect box(0, 0, m_rect.width - 2 * m_nShapeBorderWidth, m_rect.height - 2 * m_nShapeBorderWidth);
        wxRect a = GetRTFTextRect(box);
        int shift = 0;
        if (a.width >= 1 && a.height > 0)
        {
            // Lines have to be measured as the painter does, but there is nothing to draw on. If
            // no measuring context can be had, the shift stays 0 and the text sits at the top.
            wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetDefaultRenderer();
            std::unique_ptr<wxGraphicsContext> gc(renderer ? renderer->CreateMeasuringContext() : nullptr);
            if (gc)
            {
                gc->SetFont(GetShapeFont(), m_colText.IsOk() ? m_colText : *wxBLACK);
                // Zero asks DrawText for measuring only, so nothing is drawn and the height comes
                // back.
                int height = 0;
                DrawText(gc.get(), m_strText, a, m_nHorizontalAlign, m_nVerticalAlign, height);
                if (height != 0 && height < a.height)
                {
                    // The text block is moved down as a whole, since its lines start at the top of
                    // the box. An area of 100 with a text of 40 moves by 30 when centred and by 60
                    // at the bottom. A text that does not fit is not moved.
                    const int d = a.height - height;
                    if (m_nVerticalAlign == 1)
                        shift = d / 2;
                    else if (m_nVerticalAlign == 2)
                        shift = d;
                    a.y += shift;
                }
            }
        }
        const wxColour text = m_colText.IsOk() ? m_colText : *wxBLACK;
        css += "#" + name + "_text" + kLineEnd + "{" + kLineEnd;
        css += "   position: absolute;" + kLineEnd;
        css += "   left: " + Int(a.x) + "px;" + kLineEnd;
        css += "   top: " + Int(a.y) + "px;" + kLineEnd;
        css += "   width: " + Int(a.width) + "px;" + kLineEnd;
        css += "   height: " + Int(a.height) + "px;" + kLineEnd;
        css += "   overflow: hidden;" + kLineEnd;
        css += wxString::Format("   color :#%02X%02X%02X;", text.Red(), text.Green(), text.Blue()) + kLineEnd;
        css += "   font-family: " + GetFontFamilyStack(m_strFontFamily, true) + ";" + kLineEnd;
        css += GetFontWeightCSS(m_bBold, false);
        if (m_bItalic)
            css += "   font-style: italic;" + kLineEnd;
        css += "   font-size: " + PointToPixel(m_nFontSize) + "px;" + kLineEnd;
        if (m_bUnderline)
            css += "   text-decoration: underline;" + kLineEnd;
        static const char* const kAlign[] = {"left", "center", "right", "justify"};
        // The range is tested before the table is read, so an alignment outside 0 to 3 is written
        // as left.
        css += wxString("   text-align: ") +
               (m_nHorizontalAlign >= 0 && m_nHorizontalAlign <= 3 ? kAlign[m_nHorizontalAlign] : "left") + ";" +
               kLineEnd;
        if (m_nAngle != 0)
        {
            wxRect R = m_rect;
            GetRectFromAngle(R);
            // The downward shift is turned by the angle, so that it runs along the turned height
            // of the shape. The terms -a.x and -a.y cancel the left and top written above, and the
            // corner of the shape plus this turned shift remains.
            wxPoint p(0, shift);
            Rotate(p, wxPoint(0, 0), m_nAngle);
            css += wxString::Format("   transform: translate(%dpx,%dpx) rotate(%ddeg);", m_rect.x - R.x - a.x + p.x,
                                    m_rect.y - R.y - a.y + p.y, m_nAngle) +
                   kLineEnd;
        }
        css += "}" + kLineEnd;
    }
    if (!m_arrAnimations.empty())
        css += "#" + name + kLineEnd + "{" + kLineEnd + GetAnimationCSS() + "}" + kLineEnd;
    // The margins go to a second element with the prefix bz_, under the same condition on the
    // angle as the margins taken off the size.
    if (m_nAngle == 0 && (GetMarginLeft() != 0 || GetMarginTop() != 0 || GetMarginRight() != 0 ||
                          GetMarginBottom() != 0))
        css += "#bz_" + name + kLineEnd + "{" + kLineEnd + GetMarginCSS() + "}" + kLineEnd;
    css += GetTransitionCSS(false);
    return css;
}

// Only the CSS3 box changes size with the page width. It repeats the border, margin and type 7
// steps of GetCSS, so a change to one of them belongs in both.
wxString CWebShape::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    if (m_nOutputFormat != 2)
        return wxString();
    width -= 2 * m_nShapeBorderWidth;
    height -= 2 * m_nShapeBorderWidth;
    if (m_nAngle == 0)
    {
        width -= GetMarginLeft() + GetMarginRight();
        height -= GetMarginTop() + GetMarginBottom();
    }
    if (m_nShapeType == 7)
        width = height = std::min(width, height);
    // Inline styles win over a style sheet, so when the document keeps them the new size needs
    // !important to take effect.
    const wxString ending = m_pDoc && m_pDoc->m_bKeepInlineStyles ? "px !important;" : "px;";
    return "#" + EscapeCSSIdentifier(m_strID) + kLineEnd + "{" + kLineEnd + "   width: " + Int(width) + ending +
           kLineEnd + "   height: " + Int(height) + ending + kLineEnd + "}" + kLineEnd;
}

// ---- Canvas script ------------------------------------------------------------------------

void CWebShape::IncludeResource(wxArrayString& files)
{
    if (m_nOutputFormat != 1)
        return;
    // The order matters: the canvas script adds methods to jQuery objects and needs jQuery loaded
    // first.
    AddIfUnique(files, "jquery-1.11.2.min.js");
    AddIfUnique(files, "bz.canvas.min.js");
}

wxString CWebShape::GetDocumentReadyScript()
{
    return GetDocumentReadyScriptInternal();
}

wxString CWebShape::GetDocumentReadyScriptInternal()
{
    // Pictures and CSS boxes need no script, so the result is empty for every format but canvas.
    if (m_nOutputFormat != 1)
        return wxString();
    const int type = m_nShapeType;
    // These types are described by a size alone. Once one is turned or has a shadow it no longer
    // starts at the corner of the canvas, and it is sent as a list of points instead.
    const bool sizeForm = (type == 0 || type == 1 || type == 2 || type == 132 || type == 135 || type == 153) &&
                          m_nAngle == 0 && !m_bShadow;
    const wxString call = sizeForm ? (type == 2 || type == 135 ? "DrawEllipse" : "DrawRectangle") : "DrawPolygon";
    const int width = m_rect.width - GetMarginLeft() - GetMarginRight();
    const int height = m_rect.height - GetMarginTop() - GetMarginBottom();
    const wxString key = "      ";

    wxString script = "   $(\"#" + EscapeJSString(m_strID) + "\")." + call + "(" + kLineEnd;
    script += "   {" + kLineEnd;
    if (sizeForm)
    {
        if (type == 1 || type == 132)
            script += key + "radius: " + Int(SingleRound(m_nCornerRadius * 0.5f)) + "," + kLineEnd;
        script += key + "width: " + Int(width) + "," + kLineEnd;
        script += key + "height: " + Int(height) + "," + kLineEnd;
    }
    else
    {
        wxString points;
        if (!m_Outline.IsEmpty())
        {
            const bool pixels = IsBuiltInPixels(type);
            // The same two kinds of outline as in the painter: pixel outlines are used as they
            // are, the others are stretched from their design size.
            float sx = pixels ? 1.0f : static_cast<float>(width) / m_nDesignWidth;
            float sy = pixels ? 1.0f : static_cast<float>(height) / m_nDesignHeight;
            int ox = 0, oy = 0;
            if (m_bShadow)
            {
                // The shape moves in from the corner of the canvas to leave room for the shadow.
                // Blur 10 gives 15, so an offset of 4 puts the shape at 11. With an offset of 20
                // the shadow no longer reaches past the left edge, and the value is held at 0.
                const float e = 1.5f * m_nShapeShadowBlur;
                ox = static_cast<int>(e - m_nShapeShadowOffsetX);
                oy = static_cast<int>(e - m_nShapeShadowOffsetY);
                const int limit = static_cast<int>(2 * e);
                ox = std::max(0, std::min(ox, limit));
                oy = std::max(0, std::min(oy, limit));
            }
            // Curves are walked as short lines, so that the canvas draws the
            // same silhouette as the picture.
            std::vector<CShapeOutline::SElement> walk = m_Outline.Flatten(sx, sy, 0, 0);
            // The points are turned here, because the canvas element itself stays upright and as
            // large as the turned bounds.
            if (m_nAngle != 0)
            {
                double left = 0, top = 0, right = 0, bottom = 0;
                bool any = false;
                for (const CShapeOutline::SElement& e : walk)
                {
                    // A closing element carries no point of its own and would pull the bounds
                    // towards a place the outline does not touch.
                    if (e.kind == CShapeOutline::Close)
                        continue;
                    const wxPoint2DDouble& p = e.points[0];
                    // The first point sets all four bounds. Starting from the zeros would count
                    // the origin as a part of the outline.
                    if (!any)
                    {
                        left = right = p.m_x;
                        top = bottom = p.m_y;
                        any = true;
                    }
                    left = std::min(left, p.m_x);
                    right = std::max(right, p.m_x);
                    top = std::min(top, p.m_y);
                    bottom = std::max(bottom, p.m_y);
                }
                // Half the extent is the centre only if the outline starts at 0, 0; Flatten was
                // called with that origin.
                const double cx = (right - left) / 2, cy = (bottom - top) / 2;
                const double a = m_nAngle * 3.141592654 / 180;
                const wxRect published = GetPosition();
                // Moves the points from the corner of the shape to the corner of the published
                // rectangle, which is the corner of the canvas.
                const double dx = m_rect.x + GetMarginLeft() - published.x, dy = m_rect.y + GetMarginTop() - published.y;
                for (CShapeOutline::SElement& e : walk)
                {
                    wxPoint2DDouble& p = e.points[0];
                    const double x = p.m_x - cx, y = p.m_y - cy;
                    p = wxPoint2DDouble(cx + x * std::cos(a) - y * std::sin(a) + dx,
                                        cy + x * std::sin(a) + y * std::cos(a) + dy);
                }
                // The published rectangle already includes the shadow, so adding the offset worked
                // out above would move the shape twice.
                ox = oy = 0;
            }
            for (const CShapeOutline::SElement& e : walk)
            {
                // The pair -1, -1 marks the end of a contour. Two points and a close give
                // ",0,0,100,0,-1,-1", and the first comma is taken off after the loop.
                if (e.kind == CShapeOutline::Close)
                    points += ",-1,-1";
                else
                    points += "," + Int(Round(e.points[0].m_x) + ox) + "," + Int(Round(e.points[0].m_y) + oy);
            }
            if (points.StartsWith(","))
                points.Remove(0, 1);
        }
        script += key + "points: [" + points + "]," + kLineEnd;
    }
    if (m_bShadow)
    {
        // The points are already turned when the canvas draws them, so the shadow offset has to be
        // turned to match.
        wxPoint offset(m_nShapeShadowOffsetX, m_nShapeShadowOffsetY);
        if (m_nAngle != 0)
            Rotate(offset, wxPoint(0, 0), m_nAngle);
        script += key + "shadowColor: \"" + Colour(m_colShapeShadow) + "\"," + kLineEnd;
        script += key + "shadowOffsetX: " + Int(offset.x) + "," + kLineEnd;
        script += key + "shadowOffsetY: " + Int(offset.y) + "," + kLineEnd;
        script += key + "shadowBlur: " + Int(m_nShapeShadowBlur) + "," + kLineEnd;
    }
    script += key + "strokeStyle: '" + Colour(m_colShapeBorder) + "'," + kLineEnd;
    script += key + "lineWidth: " + Int(m_nShapeBorderWidth) + "," + kLineEnd;
    script += key + "fillStyle: ";
    switch (m_nBackgroundMode)
    {
    case 0: script += "'" + Colour(m_colFill) + "'" + kLineEnd; break;
    case 2:
    {
        // Refers to the picture file itself, which CopyObjectSpecificFiles publishes unchanged for
        // this mode.
        const wxString subFolder = CBriselApp::GetPublishSubFolder(m_strShapeImage);
        script += "'pattern'," + kLineEnd + key + "image: \"" +
                  EscapeJSString((subFolder.empty() ? wxString() : subFolder + "/") +
                                 EncodeURLPath(StripFileName(m_strShapeImage))) +
                  "\"" + kLineEnd;
        break;
    }
    case 3:
    {
        // The hatch is a small picture that CopyObjectSpecificFiles generates under the image
        // name, so the name has to be settled by the same rule before it is written here.
        ApplyImageNameRule();
        const wxString subFolder = CBriselApp::GetPublishSubFolder("x.png");
        wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageName) : m_strImageName;
        script += "'pattern'," + kLineEnd + key + "image: \"" +
                  EscapeJSString((subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file)) + "\"" +
                  kLineEnd;
        break;
    }
    case 1:
    case 4:
    {
        const int style = m_nGradientStyle;
        // Styles 1 to 7 keep their number. The mirrored pair 10 and 11 runs across like style 2,
        // and all others use 0, with their shape given by the colour stops alone.
        int mode = 0;
        if (style >= 1 && style <= 7)
            mode = style;
        else if (style == 10 || style == 11)
            mode = 2;
        script += "'gradient'," + kLineEnd;
        if (style == 12 || style == 13)
            script += key + "gradientType: 'radial', " + kLineEnd;
        script += key + "gradientMode: " + Int(mode) + "," + kLineEnd;
        wxString stops;
        // The colours are worked out in locals: writing the page never
        // changes the shape.
        const wxColour fill = m_colFill.IsOk() ? m_colFill : *wxWHITE;
        const wxColour second = m_colFill2.IsOk() ? m_colFill2 : *wxBLACK;
        const wxColour white(255, 255, 255);
        // Each stop is written with a comma behind it; the last comma goes once all of them are
        // in.
        auto stop = [&stops](double position, const wxColour& colour) {
            stops += AddColorStop(static_cast<float>(position), RGB2String(colour));
        };
        if (m_nBackgroundMode == 1)
        {
            switch (style)
            {
            // Mirrored styles reach their inner colour at 0.5 and leave it there. The repeated
            // stop keeps the two halves separate, as in the painter's two clipped fills.
            case 13: stop(0, fill); stop(1, second); break;
            case 8:
            case 10: stop(0, second); stop(0.5, fill); stop(0.5, fill); stop(1, second); break;
            case 9:
            case 11: stop(0, fill); stop(0.5, second); stop(0.5, second); stop(1, fill); break;
            case 14:
                // The painter lays translucent colours over a solid fill. Here one list of stops
                // has to give the whole look, so each stop is a blend of two colours, and the
                // doubled 0.5 makes the hard edge.
                stop(0, BlendColor(white, fill, 222));
                stop(0.1, BlendColor(white, fill, 120));
                stop(0.5, BlendColor(white, fill, 5));
                stop(0.5, BlendColor(second, fill, 100));
                stop(1, BlendColor(white, fill, 100));
                break;
            case 15:
                stop(0, BlendColor(second, fill, 100));
                stop(0.5, BlendColor(second, fill, 66));
                stop(0.5, BlendColor(second, fill, 5));
                stop(1, BlendColor(second, fill, 80));
                break;
            case 16:
                stop(0, BlendColor(second, fill, 180));
                stop(0.25, BlendColor(second, fill, 10));
                stop(1, BlendColor(second, fill, 180));
                break;
            default: stop(0, second); stop(1, fill); break;
            }
        }
        else if (CGradientColor* gradient = CBriselApp::GetGradientColor(m_strGradientName))
        {
            // If the name is not found this branch is passed over and the list of stops stays
            // empty.
            const int n = gradient->GetCount();
            auto colour = [gradient](int i) { return gradient->GetColor(i); };
            auto position = [gradient](int i) { return gradient->GetPosition(i); };
            if (style == 9 || style == 11)
            {
                // The gradient is squeezed into the first half and mirrored in the second:
                // positions 0, 0.4 and 1 give 0, 0.2, 0.5 and then 0.5, 0.8, 1. The second loop
                // runs backwards so that the positions keep rising.
                for (int i = 0; i < n; ++i)
                    stop(position(i) * 0.5, colour(i));
                for (int i = n - 1; i >= 0; --i)
                    stop(0.5 + (1 - position(i)) * 0.5, colour(i));
            }
            else if (style == 8 || style == 10)
            {
                // The opposite order, last colour at the edges and first in the middle: the same
                // positions give 0, 0.3, 0.5 and then 0.5, 0.7, 1.
                for (int i = n - 1; i >= 0; --i)
                    stop((1 - position(i)) * 0.5, colour(i));
                for (int i = 0; i < n; ++i)
                    stop(0.5 + position(i) * 0.5, colour(i));
            }
            else
            {
                // All other styles list the gradient from its end: 0, 0.4 and 1 become 0, 0.6 and
                // 1.
                for (int i = n - 1; i >= 0; --i)
                    stop(1 - position(i), colour(i));
            }
        }
        if (stops.EndsWith(","))
            stops.RemoveLast();
        script += key + "gradientColorStops: [" + stops + "]" + kLineEnd;
        break;
    }
    default: script += "'transparent'" + kLineEnd; break;
    }
    // The line end has to go before the comma test can see the last character. It is written again
    // below, in front of the closing bracket.
    script.Trim();
    if (script.EndsWith(","))
        script.RemoveLast();
    script += kLineEnd + "   });" + kLineEnd;
    return script;
}

// ---- Files ------------------------------------------------------------------------------

bool CWebShape::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Cleared on every call, so an error text seen afterwards belongs to this run.
    m_strPublishError.clear();
    if (modifiedOnly)
    {
        // Event files and the shape's own files have separate flags: a run for changes alone may
        // write either, both or neither. MoveTo sets the second flag when the size changes.
        if (m_bFilesModified)
            CopyObjectSpecificEventFiles(folder);
        if (!m_bAssetsModified)
            return true;
    }
    else
    {
        CopyObjectSpecificEventFiles(folder);
    }
    CopyLinkedFile(folder, m_strLink);
    // From here to the finished path the steps mirror the image tag in WriteHTMLCode: name rule,
    // sub-folder, preferred name.
    ApplyImageNameRule();
    const wxString subFolder = PrepareImagesFolder(folder, m_strImageName);
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strImageName) : m_strImageName;
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    if (m_nOutputFormat == 2)
    {
        // Sets the fill fields that the base class call below works from.
        SetFillTypeFromMode();
        if (m_nBackgroundMode == 2)
            PublishFile(folder, m_strShapeImage);
        CBriselObject::GenerateBackgroundImage(folder);
    }
    else if (m_nOutputFormat == 1)
    {
        if (m_nBackgroundMode == 2)
            PublishFile(folder, m_strShapeImage);
        else if (m_nBackgroundMode == 3)
        {
            // The hatch is written as PNG, so a preferred name that still ends in .gif is changed
            // to match.
            path.Replace(".gif", ".png");
            ::GenerateBackgroundImage(path, 8, 8, FillPattern, m_colFill, m_colFill2, 0, m_nShapePatternStyle,
                                      wxString());
        }
    }
    else if (m_nOutputFormat == 0 && !Save(path))
    {
        // A picture of an earlier publish under the name would show the
        // shape as it was: it goes, and the run is told.
        if (wxFileName::FileExists(path))
        {
            wxLogNull quiet;
            wxRemoveFile(path);
        }
        // Finds out which of two reasons to report: a picture too large to be made, or one that
        // could not be rendered or written at that path.
        const wxSize size = PictureSize();
        if (!FitsInPicture(size))
            m_strPublishError =
                wxString::Format(_("The picture of '%s' could not be made: at %d x %d pixels it is larger than the "
                                   "%d million pixels a shape's picture can have. Make the shape smaller, or "
                                   "publish it as <canvas> or as CSS3."),
                                 m_strID, size.x, size.y, static_cast<int>(kMaxPicturePixels / (1024 * 1024)));
        else
            m_strPublishError = wxString::Format(_("The picture of '%s' could not be written to '%s'."), m_strID, path);
        return false;
    }
    return true;
}

wxSize CWebShape::PictureSize()
{
    // Render paints the shape upright and turns the finished image, so the limit applies to the
    // upright size. The angle is set aside while GetPosition is asked and must be put back before
    // returning.
    const int angle = m_nAngle;
    m_nAngle = 0;
    wxSize size = m_rect.GetSize();
    if (m_bShadow)
        size = GetPosition().GetSize();
    m_nAngle = angle;
    return size;
}

bool CWebShape::FitsInPicture(const wxSize& size)
{
    // Render and the error text in CopyObjectSpecificFiles use this one test, so the reason given
    // matches the reason the picture was refused. A size of 0 fails as well.
    return size.x > 0 && size.y > 0 && size.x <= 32767 && size.y <= 32767 &&
           static_cast<long long>(size.x) * size.y <= kMaxPicturePixels;
}

wxImage CWebShape::Render()
{
    if (m_rect.width <= 0 || m_rect.height <= 0)
        return wxImage();
    // With the angle at 0 both GetPosition and DrawShape work upright. There is no return between
    // here and the line that restores it, and a new one would leave the shape straightened.
    const int angle = m_nAngle;
    m_nAngle = 0;
    int W = m_rect.width, H = m_rect.height;
    // Where the shape lies inside the picture. Without a shadow that is the whole picture.
    wxRect origin(0, 0, m_rect.width, m_rect.height);
    if (m_bShadow)
    {
        const wxRect position = GetPosition();
        W = position.width;
        H = position.height;
        wxRect u = m_rect;
        wxRect shadow;
        if (GetItemRect(1, shadow))
            u = u.Union(shadow);
        // The distance from the corner of shape and shadow together to the shape: a shape at 10
        // with a shadow starting at -1 is drawn at 11, leaving the room the shadow needs.
        origin.x = m_rect.x - u.x;
        origin.y = m_rect.y - u.y;
    }
    wxImage image;
    if (FitsInPicture(wxSize(W, H)))
    {
        image = wxImage(W, H, false);
        image.SetRGB(wxRect(0, 0, W, H), 255, 255, 255);
        image.InitAlpha();
        // The picture starts fully transparent, so the page shows through around the outline and
        // through translucent fills.
        std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(W) * H, 0);
        // The context lives inside this block. Its end writes the pixels into the image, which
        // must have happened before the image is turned or returned.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc)
        {
            // Odd-width borders on the pixel grid, as the canvas's context
            // draws them: centred on a pixel edge they would be spread over
            // two half-covered pixels.
            gc->EnableOffset(true);
            DrawShape(gc.get(), origin);
        }
    }
    m_nAngle = angle;
    // The sign changes because wxImage turns anticlockwise for positive angles and the graphics
    // context clockwise. The image grows to hold the turned corners, which gives the turned size
    // the page expects.
    if (image.IsOk() && angle != 0)
        image = image.Rotate(-DegToRad(angle), wxPoint(image.GetWidth() / 2, image.GetHeight() / 2), true);
    return image;
}

wxImage CWebShape::ConvertToImage()
{
    return Render();
}

bool CWebShape::Save(const wxString& path)
{
    const wxImage image = Render();
    // An invalid image means that the shape has no area or is too large for a picture;
    // CopyObjectSpecificFiles turns the false into a message.
    if (!image.IsOk())
        return false;
    wxLogNull quiet; // the result tells the caller
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
