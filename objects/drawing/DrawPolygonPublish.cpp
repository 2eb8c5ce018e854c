// The drawn polygon on the published page: a transparent PNG of the shape
// shown by an img element, a canvas element that the page's drawing script
// paints, or inline SVG; each inside the polygon's link. Also its style
// rules, its drawing script and the files it writes.
#include "objects/drawing/DrawPolygon.h"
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
#include "objects/drawing/DrawnAnchor.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// The CSS, the script and the SVG end their lines in CR LF on every platform.
const wxString kLineEnd = "\r\n";

wxString Int(int value)
{
    return wxString::Format("%d", value);
}
} // namespace

// The markup is gathered in a local text and added to the page in one go. With bare set, the
// custom HTML before, after and inside the tag and the custom style are left out, while link, id
// and size stay. The call can change m_strUniqueName through VerifyImageName.
void CDrawPolygon::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html += m_strBeforeTag;
    // The name has to be settled before GetPreferredImageName reads it below.
    // CopyObjectSpecificFiles takes the same two steps, so that the address in the page and the
    // file on disk get one name.
    VerifyImageName(false);
    const wxString anchor = OpenDrawnAnchor(*this, m_strLink, m_strLinkTarget, m_strLinkTitle, m_strAnchorHTML, bare);
    html += anchor;
    // A copy is normalized, so writing the page leaves the stored rectangle as it is.
    wxRect r = m_rect;
    NormalizeRect(r);
    // The text brings its own leading space, because it is put straight behind the last attribute
    // of the tag.
    const wxString insideTag = !bare && !m_strInsideTag.empty() ? " " + m_strInsideTag : wxString();
    switch (m_nOutputFormat)
    {
    case 1:
        // Painted by the page's drawing script once the document is ready;
        // the alternate text stands in for browsers without a canvas.
        html += "<canvas id=\"" + ToSafeAttribute(m_strID) + "\" height=\"" + Int(r.height) + "\" width=\"" +
                Int(r.width) + "\"" + insideTag + ">" + EscapeText(m_strAlternateText) + "</canvas>";
        break;
    case 2:
        html += GetSVGCode(r.width, r.height, insideTag);
        break;
    default:
    {
        // The picture shows the same shape the canvas shows.
        wxString none;
        // Only the name of the sub-folder is wanted here; "x.png" merely supplies the extension of
        // the picture.
        const wxString subFolder = PrepareImagesFolder(none, "x.png");
        const wxString file =
            m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
        // The alt attribute is left without its closing quote: the title below closes it, or the
        // style when no title is written. A new attribute put in between has to keep this up.
        html += "<img src=\"" + (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file) +
                "\" id=\"" + ToSafeAttribute(m_strID) + "\" alt=\"" + ToSafeAttribute(m_strAlternateText);
        if (m_strLinkTitle.empty())
            html += "\" title=\"" + ToSafeAttribute(m_strAlternateText);
        html += "\" style=\"border-width:0;width:" + Int(r.width) + "px;height:" + Int(r.height) + "px;";
        // The custom style comes last, so its declarations win over the border, width and height
        // written before it.
        if (!bare)
            html += m_strCustomStyle;
        html += "\"" + insideTag + ">";
        break;
    }
    }
    // The opening tag is empty when the polygon has neither an address nor events; a closing tag
    // is written only to match one that was opened.
    if (!anchor.empty())
        html += "</a>";
    if (!bare && !m_strAfterTag.empty())
        html += m_strAfterTag;
    out += html;
}

int CDrawPolygon::GetObjectHtmlMode()
{
    return CHtmlPreview::ModeAnchor;
}

// The rule for the id is written only when there are animations, so a polygon without them adds no
// empty block. The transition rules are asked for in either case.
wxString CDrawPolygon::GetCSS()
{
    wxString css;
    if (!m_arrAnimations.empty())
        css += "#" + EscapeCSSIdentifier(m_strID) + kLineEnd + "{" + kLineEnd + GetAnimationCSS() + "}" + kLineEnd;
    css += GetTransitionCSS(false);
    return css;
}

// Returns false only after setting m_strPublishError, which is cleared first so that no message of
// an earlier run remains. What is written depends on the output format: the rendered shape for an
// img, and for canvas and SVG just the picture the fill uses.
bool CDrawPolygon::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    m_strPublishError.clear();
    // Two flags are looked at separately: m_bFilesModified for the files of the events,
    // m_bAssetsModified for the linked file and the pictures. Neither is reset in this method.
    if (modifiedOnly)
    {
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
    VerifyImageName(false);
    const wxString subFolder = PrepareImagesFolder(folder, "x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    // Joins folder, sub-folder and file with single slashes: "site", "images" and "a.png" give
    // "site/images/a.png", and without a sub-folder "site/a.png".
    wxString path = folder;
    if (!path.EndsWith("/"))
        path += "/";
    if (!subFolder.empty())
        path += subFolder + "/";
    path += file;
    switch (m_nOutputFormat)
    {
    case 1:
    case 2:
        // The browser draws the outline; it needs the fill's picture only.
        // A picture that is not there is left out, as the designer leaves
        // it out; one that is there and cannot be copied is reported.
        if (m_nBackgroundMode == 2 && !m_strBackgroundImage.empty())
        {
            if (!PublishFile(folder, m_strBackgroundImage))
            {
                m_strPublishError =
                    wxString::Format(_("Unable to copy the background picture of %s: %s"), m_strID, m_strBackgroundImage);
                return false;
            }
        }
        else if (m_nBackgroundMode == 3)
        {
            // The tile takes the polygon's own picture name, which is free here because canvas and
            // SVG output write no rendered shape.
            if (!SavePatternTile(path))
            {
                m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
                return false;
            }
        }
        return true;
    default:
        break;
    }
    if (m_arrPoints.empty())
        return true;
    if (!Save(path))
    {
        // The page would show a broken picture: the publisher says so.
        m_strPublishError = wxString::Format(_("Unable to write the picture of %s: %s"), m_strID, path);
        return false;
    }
    return true;
}

// ---- Names of the published files ------------------------------------------------

void CDrawPolygon::VerifyImageName(bool pngOnly)
{
    // A name from a damaged or foreign project never names a folder.
    const bool unsafe = m_strUniqueName.Contains("/") || m_strUniqueName.Contains("\\") ||
                        m_strUniqueName.Contains("..");
    // A name that does not pass is replaced as a whole, not repaired: by a PNG name from the
    // document, or by the id with ".png" when there is no document. A name that passes is kept, so
    // later calls find the same one. With pngOnly a name containing ".gif" does not pass either.
    if (m_strUniqueName.empty() || unsafe || (pngOnly && m_strUniqueName.Contains(".gif")))
        m_strUniqueName = m_pDoc ? m_pDoc->GetImageName(m_pPageItem, L"png") : m_strID + ".png";
}

// Gives the address of the picture behind fill modes 2 and 3: the background picture for mode 2,
// otherwise the pattern tile. The canvas script and the SVG both take it from here, and both ask
// only in these two modes.
wxString CDrawPolygon::GetFillPictureURL()
{
    if (m_nBackgroundMode == 2)
    {
        // A picture given by a web address is used as it stands, with no sub-folder and no further
        // encoding.
        if (IsURL(m_strBackgroundImage))
            return m_strBackgroundImage;
        const wxString subFolder = CBriselApp::GetPublishSubFolder(m_strBackgroundImage);
        return (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(StripFileName(m_strBackgroundImage));
    }
    // The tile is a PNG, so a name containing ".gif" is exchanged before the address is built from
    // it.
    VerifyImageName(true);
    const wxString subFolder = CBriselApp::GetPublishSubFolder("x.png");
    const wxString file = m_pDoc ? m_pDoc->GetPreferredImageName(m_pPageItem, this, m_strUniqueName) : m_strUniqueName;
    return (subFolder.empty() ? wxString() : subFolder + "/") + EncodeURLPath(file);
}

bool CDrawPolygon::SavePatternTile(const wxString& path)
{
    // Colours that are not set fall back to white and black, the same pair GetPublishedStops uses.
    const wxBitmap tile = PatternTile(m_nPatternStyle, m_colFill.IsOk() ? m_colFill : *wxWHITE,
                                      m_colFill2.IsOk() ? m_colFill2 : *wxBLACK);
    if (!tile.IsOk())
        return true; // no pattern of that number: the browser fills nothing
    wxString file = path;
    file.Replace(".gif", ".png");
    wxLogNull quiet; // the result tells the caller
    return tile.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG);
}

// ---- Gradient stops of the browser's gradients -------------------------------------

std::vector<std::pair<float, wxColour>> CDrawPolygon::GetPublishedStops(bool svg)
{
    // Positions along the directions the canvas script and the SVG number
    // alike (0 at the start of the direction); radial: 0 on the circle, 1 at
    // the centre, as the canvas script has it. Each style shows its colours
    // where the designer's canvas shows them.
    std::vector<std::pair<float, wxColour>> stops;
    const int style = m_nGradientStyle;
    const wxColour c1 = m_colFill.IsOk() ? m_colFill : *wxWHITE;
    const wxColour c2 = m_colFill2.IsOk() ? m_colFill2 : *wxBLACK;
    // The position is worked out in double and stored as float; a colour that is not set becomes
    // black.
    auto add = [&stops](double position, const wxColour& colour) {
        stops.emplace_back(static_cast<float>(position), colour.IsOk() ? colour : *wxBLACK);
    };
    // Two-colour fill. Styles 8 and 10 have the second colour at both ends and the first in the
    // middle, 9 and 11 the reverse. The doubled stop at 0.5 has one colour, so it makes no edge.
    // Fill modes other than 1 and 4 leave the list empty.
    if (m_nBackgroundMode == 1)
    {
        switch (style)
        {
        case 8:
        case 10:
            add(0, c2), add(0.5, c1), add(0.5, c1), add(1, c2);
            break;
        case 9:
        case 11:
            add(0, c1), add(0.5, c2), add(0.5, c2), add(1, c1);
            break;
        case 13:
            add(0, c1), add(1, c2);
            break;
        default:
            add(0, c2), add(1, c1);
            break;
        }
    }
    else if (m_nBackgroundMode == 4)
    {
        const CGradientColor* gradient = CBriselApp::GetGradientColor(m_strGradientName);
        // A name that finds no gradient gives a count of 0. The loops below then do not run, and
        // the two lambdas never touch the null pointer.
        const int n = gradient ? gradient->GetCount() : 0;
        auto colour = [gradient](int k) { return gradient->GetColor(k); };
        auto position = [gradient](int k) { return gradient->GetPosition(k); };
        if (style == 8 || style == 10)
        {
            // The gradient is mirrored about the middle, its last colour at both ends. Positions
            // 0, 0.25 and 1 become 0, 0.375, 0.5 and then 0.5, 0.625, 1. Running the first loop
            // backwards keeps the stops ascending, provided the gradient's own positions ascend.
            for (int k = n - 1; k >= 0; --k)
                add((1 - position(k)) * 0.5, colour(k));
            for (int k = 0; k < n; ++k)
                add(0.5 + position(k) * 0.5, colour(k));
        }
        else if (style == 9 || style == 11)
        {
            // The opposite mirroring, with the first colour at both ends: positions 0, 0.25 and 1
            // become 0, 0.125, 0.5 and then 0.5, 0.875, 1.
            for (int k = 0; k < n; ++k)
                add(position(k) * 0.5, colour(k));
            for (int k = n - 1; k >= 0; --k)
                add(0.5 + (1 - position(k)) * 0.5, colour(k));
        }
        else if (style == 13)
        {
            for (int k = 0; k < n; ++k)
                add(position(k), colour(k));
        }
        else
        {
            // The gradient runs backwards here, so positions 0, 0.25 and 1 become 0, 0.75 and 1,
            // beginning with the last colour.
            for (int k = n - 1; k >= 0; --k)
                add(1 - position(k), colour(k));
        }
    }
    if (svg && (style == 12 || style == 13))
    {
        // An SVG radial gradient starts at its centre.
        std::reverse(stops.begin(), stops.end());
        for (auto& stop : stops)
            stop.first = 1.0f - stop.first;
    }
    return stops;
}

// ---- Canvas script ------------------------------------------------------------------

void CDrawPolygon::IncludeResource(wxArrayString& files)
{
    if (m_nOutputFormat != 1)
        return;
    // jQuery is added first, because the drawing functions are called on its $(...) objects.
    // AddIfUnique lists a script once however many polygons the page holds.
    AddIfUnique(files, "jquery-1.11.2.min.js");
    AddIfUnique(files, "bz.canvas.min.js");
}

// Builds one call on the canvas whose id WriteHTMLCode wrote, with the outline, the line and the
// fill as an options object. Other output formats give an empty text.
wxString CDrawPolygon::GetDocumentReadyScript()
{
    if (m_nOutputFormat != 1)
        return wxString();
    // The curve kinds are told by their number, from KindCurve up, so a kind placed after it
    // counts as a curve. GetSVGPathData makes the same test and has to agree.
    const bool curve = m_nPolygonKind >= KindCurve;
    const wxString key = "      ";
    wxString script = "   $(\"#" + EscapeJSString(m_strID) + "\")." + (curve ? "DrawCurve(" : "DrawPolygon(") + kLineEnd;
    script += "   {" + kLineEnd;
    wxString points;
    for (const wxPoint& p : m_arrPoints)
    {
        if (!points.empty())
            points += ",";
        // Points are stored in page coordinates and written relative to the rectangle's corner:
        // with the corner at 100,50 the point 130,70 becomes "30,20".
        points += Int(p.x - m_rect.x) + "," + Int(p.y - m_rect.y);
    }
    script += key + "points: [" + points + "]," + kLineEnd;
    if (m_nPolygonKind == KindScribble || m_nPolygonKind == KindCurve)
        script += key + "closePath: false," + kLineEnd;
    script += key + "strokeStyle: \"" + RGB2String(m_colBorder.IsOk() ? m_colBorder : *wxBLACK) + "\"," + kLineEnd;
    script += key + "lineWidth: " + Int(m_nBorderWidth) + "," + kLineEnd;
    // An outline that is not closed gets no fill option. The object then ends with the comma after
    // lineWidth, which JavaScript permits.
    if (IsClosed())
    {
        switch (m_nBackgroundMode)
        {
        case 0:
            script += key + "fillStyle: \"" + RGB2String(m_colFill.IsOk() ? m_colFill : *wxWHITE) + "\"" + kLineEnd;
            break;
        case 5:
            script += key + "fillStyle: 'transparent'" + kLineEnd;
            break;
        case 2:
        case 3:
            script += key + "fillStyle: 'pattern'," + kLineEnd;
            script += key + "image: \"" + EscapeJSString(GetFillPictureURL()) + "\"" + kLineEnd;
            break;
        case 1:
        case 4:
        {
            script += key + "fillStyle: 'gradient'," + kLineEnd;
            const int style = m_nGradientStyle;
            if (style == 12 || style == 13)
                script += key + "gradientType: 'radial', ";
            // Styles 0 to 7 are the direction itself. The mirrored styles 10 and 11 run along
            // direction 2, while 8, 9 and the radial styles keep 0; so style 5 gives 5 and style
            // 11 gives 2.
            int direction = 0;
            if (style >= 0 && style <= 7)
                direction = style;
            else if (style == 10 || style == 11)
                direction = 2;
            script += key + "gradientMode: " + Int(direction) + "," + kLineEnd;
            wxString stops;
            for (const auto& stop : GetPublishedStops(false))
                stops += AddColorStop(stop.first, RGB2String(stop.second));
            // The separator after the last stop is dropped; without any stops the array is written
            // as "[]".
            if (stops.EndsWith(","))
                stops.RemoveLast();
            script += key + "gradientColorStops: [" + stops + "]" + kLineEnd;
            break;
        }
        default:
            // An unknown fill mode from a damaged project fills nothing; an
            // option without a value would stop every script of the page.
            script += key + "fillStyle: 'transparent'" + kLineEnd;
            break;
        }
    }
    script += "   });" + kLineEnd;
    return script;
}

// ---- Inline SVG -----------------------------------------------------------------------

wxString CDrawPolygon::GetSVGPathData()
{
    const size_t n = m_arrPoints.size();
    if (n == 0)
        return wxString();
    auto point = [this](const wxPoint& p) { return Int(p.x - m_rect.x) + " " + Int(p.y - m_rect.y); };
    // The halves are cut to whole pixels: between x 10 and x 15 the middle is 12.
    auto mid = [](const wxPoint& a, const wxPoint& b) {
        return wxPoint(static_cast<int>((a.x + b.x) * 0.5), static_cast<int>((a.y + b.y) * 0.5));
    };
    wxString data = "M" + point(m_arrPoints[0]);
    if (m_nPolygonKind >= KindCurve)
    {
        // The line goes straight to the first midpoint, then bends from midpoint to midpoint with
        // the point between them as control point, and ends straight at the last point.
        // Neighbouring bends share their direction at the midpoint, so no corner shows. Points 0,0
        // and 10,0 and 10,10 give "M0 0 L5 0 Q10 0 10 5 L10 10".
        if (n > 1)
        {
            data += " L" + point(mid(m_arrPoints[0], m_arrPoints[1]));
            for (size_t i = 2; i < n; ++i)
                data += " Q" + point(m_arrPoints[i - 1]) + " " + point(mid(m_arrPoints[i - 1], m_arrPoints[i]));
            data += " L" + point(m_arrPoints[n - 1]);
        }
    }
    else
    {
        // Further pairs after an M are read as straight lines, so no L is needed: "M0 0 10 0 10
        // 10".
        for (size_t i = 1; i < n; ++i)
            data += " " + point(m_arrPoints[i]);
    }
    return data;
}

// The fill and the shape are defined once under ids that begin with the polygon's id, which keeps
// several polygons on one page apart. The clip path and the visible element then refer to the
// shape by that id.
wxString CDrawPolygon::GetSVGCode(int width, int height, const wxString& insideTag)
{
    const wxString id = ToSafeAttribute(m_strID);
    wxString svg = "<svg id=\"" + id + "\" height=\"" + Int(height) + "\" width=\"" + Int(width) +
                   "\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\"" + insideTag + ">" + kLineEnd;
    svg += "<defs>" + kLineEnd;
    const int style = m_nGradientStyle;
    switch (m_nBackgroundMode)
    {
    case 1:
    case 4:
    {
        // Each row holds x1, y1, x2 and y2. Row 0 runs from top to bottom, row 2 from left to
        // right, row 3 from the lower left corner to the upper right.
        static const int kDirections[8][4] = {{0, 0, 0, 100},   {100, 100, 0, 0}, {0, 0, 100, 0},   {0, 100, 100, 0},
                                              {0, 100, 0, 0},   {0, 0, 100, 100}, {100, 0, 0, 0},   {100, 0, 0, 100}};
        const bool radial = style == 12 || style == 13;
        if (radial)
        {
            // Centre and radius are fractions of the shape's bounding box. A corner lies about
            // 0.707 from the centre, so the last stop at 0.75 falls just beyond it.
            svg += "   <radialGradient id=\"" + id + "_gradient\" r=\"0.75\" cy=\"0.5\" cx=\"0.5\">" + kLineEnd;
        }
        else
        {
            // Picks the same direction as gradientMode in the canvas script. A style outside the
            // known ones stays on row 0, so the index never leaves the table.
            int row = 0;
            if (style >= 1 && style <= 7)
                row = style;
            else if (style == 10 || style == 11)
                row = 2;
            const int* d = kDirections[row];
            // Percentages of the element's size, as the canvas script's
            // directions are.
            svg += "   <linearGradient id=\"" + id + "_gradient\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                   Int(d[0]) + "%\" y1=\"" + Int(d[1]) + "%\" x2=\"" + Int(d[2]) + "%\" y2=\"" + Int(d[3]) + "%\">" +
                   kLineEnd;
        }
        // The stops are asked for in SVG order, which turns the radial ones round.
        for (const auto& stop : GetPublishedStops(true))
            svg += AddColorStopSVG(stop.first, RGB2String(stop.second));
        svg += wxString(radial ? "   </radialGradient>" : "   </linearGradient>") + kLineEnd;
        break;
    }
    case 2:
    case 3:
    {
        int w = 8, h = 8;
        if (m_nBackgroundMode == 2)
        {
            // The pattern repeats at the picture's own size, which is known only after loading it;
            // until then both sides are zero.
            w = h = 0;
            wxLogNull quiet; // a missing picture gives an empty pattern
            wxImage picture;
            if (!m_strBackgroundImage.empty() && wxFileExists(m_strBackgroundImage) &&
                picture.LoadFile(m_strBackgroundImage) && picture.IsOk())
            {
                w = picture.GetWidth();
                h = picture.GetHeight();
            }
        }
        svg += "   <pattern id=\"" + id + "_pattern\" patternUnits=\"userSpaceOnUse\" width=\"" + Int(w) +
               "\" height=\"" + Int(h) + "\">" + kLineEnd;
        svg += "   <image xlink:href=\"" + ToSafeAttribute(GetFillPictureURL()) + "\" x=\"0\" y=\"0\" width=\"" +
               Int(w) + "\" height=\"" + Int(h) + "\" />" + kLineEnd;
        svg += "   </pattern>" + kLineEnd;
        break;
    }
    default:
        break;
    }
    const bool open = m_nPolygonKind == KindScribble || m_nPolygonKind == KindCurve;
    // Without points no shape is defined, and the elements that refer to it have nothing to draw.
    // The Z closes polygons and closed curves.
    if (!m_arrPoints.empty())
        svg += "   <path id=\"" + id + "_shape\" d=\"" + GetSVGPathData() + (open ? "" : " Z") + "\" />" + kLineEnd;
    svg += "</defs>" + kLineEnd;
    svg += "<clipPath id=\"" + id + "_clippath\">" + kLineEnd;
    svg += "   <use xlink:href=\"#" + id + "_shape\"/>" + kLineEnd;
    svg += "</clipPath>" + kLineEnd;
    // A closed outline's line is doubled and clipped to the outline, so the
    // border lies inside it; an open line has no inside and is drawn whole.
    svg += "<use xlink:href=\"#" + id + "_shape\" ";
    if (!open)
        svg += "clip-path=\"url(#" + id + "_clippath)\" ";
    svg += " style=\"fill:";
    if (open)
    {
        svg += "none;";
    }
    else
    {
        switch (m_nBackgroundMode)
        {
        case 0: svg += RGB2String(m_colFill.IsOk() ? m_colFill : *wxWHITE) + ";"; break;
        case 1:
        case 4: svg += "url(#" + id + "_gradient);"; break;
        case 2:
        case 3: svg += "url(#" + id + "_pattern);"; break;
        default: svg += "none;"; break;
        }
    }
    const int w = m_nBorderWidth;
    // A closed outline of width 3 gets a stroke of 6, of which the clipping leaves the inner 3; an
    // open one gets 3.
    svg += "stroke:" + RGB2String(m_colBorder.IsOk() ? m_colBorder : *wxBLACK) + ";stroke-width:" +
           Int(open ? w : 2 * w);
    // The dashes are measured by the plain border width, not by the doubled stroke. With width 2,
    // style 3 gives "6,2,2,2": a dash, a gap, a dot, a gap. Style 4 adds a second dot and gap;
    // other values leave the line solid.
    switch (m_nStrokeDashStyle)
    {
    case 1: svg += ";stroke-dasharray:" + Int(3 * w) + "," + Int(w); break;
    case 2: svg += ";stroke-dasharray:" + Int(w) + "," + Int(w); break;
    case 3: svg += ";stroke-dasharray:" + Int(3 * w) + "," + Int(w) + "," + Int(w) + "," + Int(w); break;
    case 4:
        svg += ";stroke-dasharray:" + Int(3 * w) + "," + Int(w) + "," + Int(w) + "," + Int(w) + "," + Int(w) + "," +
               Int(w);
        break;
    default: break;
    }
    svg += "\"/>" + kLineEnd + "</svg>" + kLineEnd;
    return svg;
}
