// CWebNavigationBar: the published list of picture links, its style sheet,
// the hover script of the animated hovers, the pictures rendered at preview
// and publish, the generated picture names and the images carried in a
// template.
//
// Every designer text lands escaped for its place: links, targets and
// titles as attributes, the name as a CSS identifier (in the script inside
// a script string); the captions reach the page only inside the pictures.
#include "objects/menu/WebNavigationBar.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "objects/menu/MenuItemString.h"

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace
{
const wxString kCrLf = wxS("\r\n");

// Depends on the four slide values standing together in the enum, 2 to 5; a new animation placed
// among them would count as a slide here, in the style sheet and in the script's range test.
bool IsSlide(int animation)
{
    return animation >= CWebNavigationBar::AnimationSlideLeft && animation <= CWebNavigationBar::AnimationSlideDown;
}

// Whether a stored picture name can be published as it is: a plain ".png"
// file name.
bool IsGeneratedName(const wxString& name)
{
    // The extension test ignores case, so "IMG0001.PNG" is kept. A name with a folder in it or
    // with another extension fails, and AssignPictureNames then replaces it.
    return !name.empty() && IsPlainFileName(name) && name.Lower().EndsWith(wxS(".png"));
}

// The target as a browser takes it: a keyword ("_blank", ...) or a window
// name; empty for a text no browser can use (an unknown "_" word, a name with
// a line break or "<"), which is then left out.
wxString UsableTarget(const wxString& target)
{
    if (target.empty() || target.find_first_of(wxS("\t\r\n<")) != wxString::npos)
        return wxString();
    // Names without a leading underscore are window names and keep their case; only the keywords
    // below are brought to lower case.
    if (!target.StartsWith(wxS("_")))
        return target;
    const wxString keyword = target.Lower();
    for (const char* known : {"_blank", "_self", "_parent", "_top"})
    {
        // "_Blank" comes back as "_blank", while "_new" matches nothing and ends as an empty text,
        // so the link gets no target attribute.
        if (keyword == known)
            return keyword;
    }
    return wxString();
}

// The picture's address relative to the page. Only the file name is URL-encoded; the sub folder
// goes in as the application returns it.
wxString InFolder(const wxString& name)
{
    const wxString sub = CBriselApp::GetPublishSubFolder(name);
    return sub.empty() ? URLEncode(name) : sub + wxS("/") + URLEncode(name);
}
} // namespace

// ---- Picture names -------------------------------------------------------------------

void CWebNavigationBar::ResetUniqueName()
{
    // A new, pasted or copied bar forgets its picture names: the next
    // generation gives it names of its own, and its pictures are written.
    for (wxString& item : m_arrItems)
        item = MenuItemString::With(item, MenuItemString::Image, wxString());
    SetModifiedAssets(true);
}

// Can be called repeatedly: an item whose name passes IsGeneratedName is skipped, so markup and
// picture writing, which both start with this call, end up with the same names in either order.
// The names are stored in the item strings, so writing the HTML can change the bar's data.
void CWebNavigationBar::AssignPictureNames()
{
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const wxString image = MenuItemString::Get(m_arrItems[i], MenuItemString::Image);
        if (IsGeneratedName(image))
            continue;
        wxString name;
        // The document supplies the name when there is one. Without it the name comes from the
        // bar's id and the item's position counted from one: if the id "bar" passes the clean-up
        // unchanged, its first item gets "bar_1.png". The "navbar_" form covers an id that leaves
        // no plain file name.
        if (m_pDoc)
            name = m_pDoc->GetImageName(m_pPageItem, L"png");
        else
        {
            wxString id = m_strID;
            FixID(id);
            name = ToPlainFileName(id + wxString::Format("_%d.png", static_cast<int>(i) + 1));
            if (name.empty())
                name = wxString::Format("navbar_%d.png", static_cast<int>(i) + 1);
        }
        m_arrItems[i] = MenuItemString::With(m_arrItems[i], MenuItemString::Image, name);
        // A picture under a new name has to be written, also by a publish
        // of the changed objects only.
        SetModifiedAssets(true);
    }
}

// Reports the names stored in the items and creates none, so an item that AssignPictureNames has
// not yet reached is left out. The hover names are not listed; they follow from these through
// GetHoverName.
void CWebNavigationBar::GetGeneratedImageNames(wxArrayString& names)
{
    for (const wxString& item : m_arrItems)
    {
        const wxString image = MenuItemString::Get(item, MenuItemString::Image);
        if (IsGeneratedName(image))
            names.Add(image);
    }
}

// The document may prefer another name than the stored one. WriteHTMLCode and
// CopyObjectSpecificFiles both ask here rather than reading the item, which keeps the image
// address in the page and the file on disk in step.
wxString CWebNavigationBar::GetPictureName(size_t i)
{
    wxString image = i < m_arrItems.GetCount() ? MenuItemString::Get(m_arrItems[i], MenuItemString::Image) : wxString();
    if (m_pDoc)
        image = m_pDoc->GetPreferredImageName(m_pPageItem, this, image);
    return image;
}

// Inserts the suffix before the last dot: "img0001.png" becomes "img0001_over.png" and "a.b.png"
// becomes "a.b_over.png". Markup and publishing both derive the hover name here, so a change
// reaches both.
wxString CWebNavigationBar::GetHoverName(const wxString& name)
{
    const int dot = name.Find('.', true);
    if (dot == wxNOT_FOUND)
        return name + wxS("_over");
    return name.Left(static_cast<size_t>(dot)) + wxS("_over") + name.Mid(static_cast<size_t>(dot));
}

// ---- Markup --------------------------------------------------------------------------

void CWebNavigationBar::WriteHTMLCode(CPageBuffer& out, bool listOnly)
{
    // Must come before the loop, which reads the names through GetPictureName.
    AssignPictureNames();
    const bool differs = HoverDiffers();
    // The slides need only one picture in the markup, because RenderImage puts both states side by
    // side or one above the other in a picture of double size. Only the plain exchange and the
    // fade lay two pictures over each other.
    const bool twoPictures = differs && (m_nAnimation == AnimationNone || m_nAnimation == AnimationFade);
    wxString html;
    if (!listOnly)
    {
        // The element covers the object's box; the space after the last
        // button lies outside it (the list's margin).
        const int width = m_rect.width;
        const int height = m_rect.height;
        // The marks for left, top and z-index go out literally; they are not filled in by this
        // method.
        html << m_strBeforeTag << wxS("<div id=\"") << ToSafeAttribute(m_strID) << wxS("\" style=\"position:absolute");
        if (!m_bVisible)
            html << wxS(";visibility:hidden");
        html << wxS(";left:$LEFT$px;top:$TOP$px;width:") << ToString(width) << wxS("px;height:") << ToString(height)
             << wxS("px;z-index:$Z_INDEX$;") << ToSafeAttribute(m_strCustomStyle) << wxS("\"");
        if (!m_strInsideTag.empty())
            html << wxS(" ") << m_strInsideTag;
        html << wxS(">") << kCrLf;
    }
    html << wxS("<ul class=\"navbar\">") << kCrLf;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const wxArrayString fields = MenuItemString::Split(m_arrItems[i]);
        wxString url = fields[MenuItemString::URL];
        // Attribute escaping comes last, so that it also covers characters the earlier steps put
        // into the address.
        const wxString link = ToSafeAttribute(EncodeURL(MakeScriptLinkSafe(GetRealURL(url))));
        const wxString target = UsableTarget(fields[MenuItemString::Target]);
        const wxString& title = fields[MenuItemString::Title];
        // The alt attribute is written even without a title, then empty and with no tooltip. When
        // there are two pictures, both carry the same text.
        wxString alt = wxS("alt=\"\"");
        if (!title.empty())
            alt = wxS("alt=\"") + ToSafeAttribute(title) + wxS("\" title=\"") + ToSafeAttribute(title) + wxS("\"");
        const wxString normal = GetPictureName(i);
        html << wxS("<li><a href=\"") << link << wxS("\"");
        if (!target.empty())
            html << wxS(" target=\"") << ToSafeAttribute(target) << wxS("\"");
        html << wxS("><img ") << alt << wxS(" src=\"");
        // The hover picture is written first and lies underneath; the normal one sits in a span
        // above it, which the style sheet or the fade script takes away on hover.
        if (twoPictures)
        {
            html << InFolder(GetHoverName(normal));
            // The opening quote here closes the src attribute, and the quote written next closes
            // the class. Only the unanimated exchange gets the class, since its rules hide the
            // picture at rest; for the fade it has to stay visible beneath the span.
            if (m_nAnimation == AnimationNone)
                html << wxS("\" class=\"hover");
            html << wxS("\"><span><img ") << alt << wxS(" src=\"") << InFolder(normal) << wxS("\"></span>");
        }
        else
            html << InFolder(normal) << wxS("\">");
        html << wxS("</a></li>") << kCrLf;
    }
    html << wxS("</ul>") << kCrLf;
    if (!listOnly)
        html << wxS("</div>") << m_strAfterTag;
    out.Append(html);
}

wxString CWebNavigationBar::GetCSS()
{
    const wxString N = wxS("#") + EscapeCSSIdentifier(m_strID);
    // The same size that CopyObjectSpecificFiles renders with, so the list boxes fit the pictures
    // without scaling.
    const wxSize button = GetButtonSize();
    const int W = button.x, H = button.y;
    const bool differs = HoverDiffers();
    auto open = [&](const wxString& suffix) { return N + suffix + kCrLf + wxS("{") + kCrLf; };
    const wxString close = wxS("}") + kCrLf;
    wxString css;
    // A row's last button keeps its space after it within the list, which
    // reaches that far beyond the element, so that a row holds as many
    // buttons as the canvas shows in it.
    css << open(wxS(" ul.navbar")) << wxS("   list-style: none;") << kCrLf
        << (m_nLayout == 1 || m_nSpace <= 0 ? wxString(wxS("   margin: 0;"))
                                            : wxS("   margin: 0 -") + ToString(m_nSpace) + wxS("px 0 0;"))
        << kCrLf << wxS("   padding: 0;") << kCrLf << GetOpacityCSS(m_nOpacity, false) << close;
    css << open(wxS(" ul.navbar li")) << wxS("   height: ") << ToString(H) << wxS("px;") << kCrLf << wxS("   width: ")
        << ToString(W) << wxS("px;") << kCrLf;
    // In a row the last button's space counts as well: three buttons of 100 pixels spaced by 10
    // need 330, and in an element 320 wide the list's right margin of -10 provides exactly that.
    // Without it the third button would wrap. A column has its space below the buttons and needs
    // no such margin.
    if (m_nLayout == 1)
        css << wxS("   margin: 0px 0px ") << ToString(m_nSpace) << wxS("px 0px;") << kCrLf
            << wxS("   vertical-align: bottom;") << kCrLf;
    else
        css << wxS("   float: left;") << kCrLf << wxS("   margin: 0px ") << ToString(m_nSpace) << wxS("px 0px 0px;")
            << kCrLf;
    // A slide's picture is twice the button's width or height; clipping at the list item is what
    // keeps the other half out of sight.
    if (IsSlide(m_nAnimation))
        css << wxS("   overflow: hidden;") << kCrLf;
    css << close;
    css << open(wxS(" ul.navbar li a")) << wxS("   display: block;") << kCrLf << wxS("   position: relative;") << kCrLf
        << close;
    // Absolute positions take the pictures out of the flow, so that two of them can share one
    // place and the script can move them by left and top.
    css << open(wxS(" ul.navbar li a img")) << wxS("   position: absolute;") << kCrLf << wxS("   z-index: 1;") << kCrLf
        << wxS("   border-width: 0px;") << kCrLf;
    // Sliding right or down starts with the picture shifted back by one button, because
    // RenderImage puts the normal state in the right or lower half for these two. The offsets
    // here, the starting cell there and the script's movements must change together.
    if (m_nAnimation == AnimationSlideRight)
        css << wxS("   left: -") << ToString(W) << wxS("px;") << kCrLf;
    if (m_nAnimation == AnimationSlideDown)
        css << wxS("   top: -") << ToString(H) << wxS("px;") << kCrLf;
    css << close;
    // The span with the normal picture lies above the hover picture through its higher z-index and
    // takes the button's full size.
    css << open(wxS(" ul.navbar li span")) << wxS("   display: block;") << kCrLf << wxS("   height: ") << ToString(H)
        << wxS("px;") << kCrLf << wxS("   width: ") << ToString(W) << wxS("px;") << kCrLf
        << wxS("   position: absolute;") << kCrLf << wxS("   z-index: 2;") << kCrLf << close;
    // The exchange works in both directions: the hover picture is hidden at rest so that it does
    // not show through transparent parts of the normal one, and the span above it is hidden on
    // hover so that it does not cover it.
    if (differs && m_nAnimation == AnimationNone)
    {
        css << open(wxS(" a .hover")) << wxS("   visibility: hidden;") << kCrLf << close;
        css << open(wxS(" a:hover .hover")) << wxS("   visibility: visible;") << kCrLf << close;
        css << open(wxS(" a:hover span")) << wxS("   visibility: hidden;") << kCrLf << close;
    }
    css << GetAnimationCSS();
    css << GetTransitionCSS(false);
    return css;
}

// Builds the jQuery hover handler with one statement for entering the link and one for leaving it.
// Without an animation the style sheet does the exchange, so that case returns an empty text, as
// does an animation number outside the known range.
wxString CWebNavigationBar::GetDocumentReadyScript()
{
    if (!HoverDiffers() || m_nAnimation < AnimationFade || m_nAnimation > AnimationSlideDown)
        return wxString();
    const wxSize button = GetButtonSize();
    // A negative duration becomes 0, which makes the change immediate.
    const wxString d = ToString(std::max(0, m_nAnimationDuration));
    const wxString W = ToString(button.x), H = ToString(button.y);
    // Fades only the span, that is the normal picture, and so uncovers the hover picture below.
    // The stop call ends a running fade first, so that quick passes of the pointer do not queue
    // up.
    const wxString fade = wxS("      $(this).children(\"span\").stop().fadeTo(");
    // The pieces join into one statement. With a 100 pixel button and a duration of 200, leftAway,
    // W, px, d and end give animate({left:"-100px"},{queue:false,duration:200}); after the
    // selector and the stop call.
    const wxString leftAway = wxS("      $(\"img\", this).stop().animate({left:\"-");
    const wxString leftBack = wxS("      $(\"img\", this).stop().animate({left:\"0px\"},{queue:false,duration:");
    const wxString topAway = wxS("      $(\"img\", this).stop().animate({top:\"-");
    const wxString topBack = wxS("      $(\"img\", this).stop().animate({top:\"0px\"},{queue:false,duration:");
    const wxString px = wxS("px\"},{queue:false,duration:");
    const wxString end = wxS("});");
    wxString in, out;
    switch (m_nAnimation)
    {
    case AnimationFade:
        in = fade + d + wxS(", 0);");
        out = fade + d + wxS(", 1);");
        break;
    case AnimationSlideLeft:
        in = leftAway + W + px + d + end;
        out = leftBack + d + end;
        // The reverse of sliding left: the picture rests at minus one button width, so entering
        // brings it to 0 and leaving sends it back.
        break;
    case AnimationSlideRight:
        in = leftBack + d + end;
        out = leftAway + W + px + d + end;
        break;
    case AnimationSlideUp:
        in = topAway + H + px + d + end;
        out = topBack + d + end;
        break;
    // Only sliding down can arrive here, since the range test at the top has returned for other
    // values.
    default:
        in = topBack + d + end;
        out = topAway + H + px + d + end;
        break;
    }
    wxString js;
    // The name is escaped twice, in this order: first as a CSS identifier, then for the script
    // string, so that backslashes from the first step survive the script's own reading of the
    // string.
    js << wxS("   $(\"") << EscapeJSString(wxS("#") + EscapeCSSIdentifier(m_strID)) << wxS(" .navbar a\").hover(function()")
       << kCrLf << wxS("   {") << kCrLf << in << kCrLf << wxS("   }, function()") << kCrLf << wxS("   {") << kCrLf << out
       << kCrLf << wxS("   })") << kCrLf;
    return js;
}

// ---- Pictures ------------------------------------------------------------------------

wxImage CWebNavigationBar::RenderImage(const wxString& text, int width, int height, bool hover)
{
    const int W = width, H = height;
    // Slides along one axis double the picture along that axis: a 100 by 30 button gives 200 by 30
    // for left and right, and 100 by 60 for up and down.
    const bool wide = m_nAnimation == AnimationSlideLeft || m_nAnimation == AnimationSlideRight;
    const bool tall = m_nAnimation == AnimationSlideUp || m_nAnimation == AnimationSlideDown;
    wxImage picture(wide ? 2 * W : W, tall ? 2 * H : H);
    // The picture starts as white with alpha 0, so whatever is not painted stays transparent.
    // InitAlpha has to come before GetAlpha, and the alpha plane holds one byte per pixel.
    picture.SetRGB(wxRect(picture.GetSize()), 255, 255, 255);
    picture.InitAlpha();
    memset(picture.GetAlpha(), 0, static_cast<size_t>(picture.GetWidth()) * static_cast<size_t>(picture.GetHeight()));
    wxBitmap bitmap(picture, 32);
    wxMemoryDC dc(bitmap);
    // The first pass draws the state shown at rest. For sliding right and down it belongs in the
    // second half, matching the negative start offsets in GetCSS.
    int x0 = m_nAnimation == AnimationSlideRight ? W : 0;
    int y0 = m_nAnimation == AnimationSlideDown ? H : 0;
    // Applies to the first cell only; a slide's second cell is drawn in the hover state whatever
    // the caller passed.
    bool state = hover;
    int flags = wxALIGN_CENTER_VERTICAL;
    if (m_nHorizontalAlign == 1)
        flags |= wxALIGN_CENTER_HORIZONTAL;
    else if (m_nHorizontalAlign == 2)
        flags |= wxALIGN_RIGHT;
    // One pass paints one cell: background, then caption. Slides take two passes, the others one.
    // Sizes must be positive, which SaveImage checks before calling: the loop recognises its
    // second pass by x0 or y0 having moved between 0 and the button's size.
    for (;;)
    {
        int cellW = W, cellH = H;
        // The button images as loaded for the canvas (reloaded whenever their
        // field changes), not read from disk again for every picture.
        wxImage source;
        // With a theme the source stays empty, which leads to the theme branch below. Without a
        // theme and without a loadable image, only the caption is drawn, on a transparent ground.
        if (!m_bUseTheme)
        {
            if (state && !m_HoverButtonImage.IsOk())
                LoadHoverImageButton();
            else if (!state && !m_ButtonImage.IsOk())
                LoadImageButton();
            source = state ? m_HoverButtonImage : m_ButtonImage;
        }
        if (source.IsOk() && source.GetWidth() > 0 && source.GetHeight() > 0)
        {
            wxBitmap sourceBitmap(source, 32);
            wxMemoryDC from;
            from.SelectObjectAsSource(sourceBitmap);
            const int S = source.GetWidth(), T = source.GetHeight();
            if (m_bResizeButtons)
            {
                // Widens the image without scaling it: its two halves go to the ends, and a strip
                // four pixels wide from just left of the middle fills the gap. An image 100 wide
                // on a button 180 wide gives h = 50, the right half at 130, and 20 strips from 50
                // to 129 taken from source column 48. The height is not adapted.
                const int h = std::min(S, static_cast<int>(std::lround(S * 0.5)));
                dc.Blit(x0, y0, h, T, &from, 0, 0, wxCOPY, false);
                dc.Blit(x0 + W - h, y0, h, T, &from, S - h, 0, wxCOPY, false);
                for (int k = h; k < W - h; k += 4)
                    dc.Blit(x0 + k, y0, 4, T, &from, std::max(0, h - 2), 0, wxCOPY, false);
            }
            else
            {
                // The image keeps its size and is cut to the button when larger. A smaller image
                // also shrinks the cell, so that the caption is aligned on the image and not on
                // the empty room beside it.
                cellW = std::min(W, S);
                cellH = std::min(H, T);
                dc.Blit(x0, y0, cellW, cellH, &from, 0, 0, wxCOPY, false);
            }
            from.SelectObject(wxNullBitmap);
        }
        else if (m_bUseTheme)
        {
            const wxRect cell(x0, y0, W, H);
            // The state's colour under the texture, as on the canvas: theme
            // textures are partly transparent.
            const wxColour& fill = state ? m_colThemeHoverBackground : m_colFill;
            FillSolidRect(&dc, cell, fill.IsOk() ? fill : *wxWHITE);
            CBriselSimpleImage painter;
            const wxString& texture = state ? m_strThemeHoverBackgroundImage : m_strThemeBackgroundImage;
            if (!texture.empty() && painter.LoadImage(texture))
                painter.Draw(&dc, cell, m_strThemeBackgroundPositionX, m_strThemeBackgroundPositionY,
                             m_strThemeBackgroundRepeat, wxNullColour);
            if (m_nBorderWidth > 0)
            {
                wxGCDC gc(dc);
                const wxColour& border = state ? m_colThemeHoverBorder : m_colBorder;
                gc.SetBrush(*wxTRANSPARENT_BRUSH);
                gc.SetPen(wxPen(border.IsOk() ? border : *wxLIGHT_GREY, m_nBorderWidth, wxPENSTYLE_SOLID));
                gc.DrawRectangle(cell);
            }
        }
        {
            // The caption is drawn through a graphics context, which blends it into the 32-bit
            // picture. The enclosing block ends the context before the next pass draws through dc
            // again.
            wxGCDC gc(dc);
            gc.SetFont(GetBarFont());
            const wxColour& colour = state ? m_colTextHover : m_colText;
            gc.SetTextForeground(colour.IsOk() ? colour : *wxBLACK);
            gc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            gc.DrawLabel(text, wxNullBitmap, wxRect(x0, y0, cellW, cellH), flags, -1);
        }
        // Moves to the other half, or ends the loop. Sliding right with a width of 100 draws at
        // 100, then at 0, where its test fails; sliding left draws at 0, then at 100.
        if (m_nAnimation == AnimationSlideLeft && x0 == 0)
            x0 = W;
        else if (m_nAnimation == AnimationSlideRight && x0 != 0)
            x0 = 0;
        else if (m_nAnimation == AnimationSlideUp && y0 == 0)
            y0 = H;
        else if (m_nAnimation == AnimationSlideDown && y0 != 0)
            y0 = 0;
        else
            break;
        state = true;
    }
    // The bitmap has to be released from the device context before it is converted.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool CWebNavigationBar::SaveImage(const wxString& path, const wxString& text, int width, int height, bool hover)
{
    // An empty size counts as success, so it does not turn the result of the whole publish step to
    // false.
    if (width <= 0 || height <= 0)
        return true;
    const wxImage image = RenderImage(text, width, height, hover);
    // Keeps wxWidgets from showing its own message for a failed write; the caller learns of it
    // through the return value.
    wxLogNull quiet;
    return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

bool CWebNavigationBar::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Names first: a bar that gets new ones has pictures to write.
    AssignPictureNames();
    // Leaves before the loop, so the linked files are not copied either.
    if (modifiedOnly && !m_bAssetsModified)
        return true;
    if (!m_ButtonImage.IsOk())
        LoadImageButton();
    const wxSize button = GetButtonSize();
    // Stays false once one picture has failed, while the loop goes on and still writes the
    // remaining ones.
    bool written = true;
    for (size_t i = 0; i < m_arrItems.GetCount(); ++i)
    {
        const wxArrayString fields = MenuItemString::Split(m_arrItems[i]);
        wxString url = fields[MenuItemString::URL];
        CopyLinkedFile(folder, url);
        const wxString normal = GetPictureName(i);
        // PrepareImagesFolder names the sub folder below the publish folder; when it is empty the
        // picture goes directly into the publish folder.
        const wxString sub = PrepareImagesFolder(folder, normal);
        const wxString base = sub.empty() ? folder : folder + wxFILE_SEP_PATH + sub;
        // The item that links to the page being published gets the hover look already in its
        // normal picture, if the bar is set to do so. In a slide both halves then look alike.
        const bool current = m_bHoverCurrentPage && IsCurrentPage(url);
        written &= SaveImage(base + wxFILE_SEP_PATH + StripFileName(normal), fields[MenuItemString::Text], button.x,
                             button.y, current);
        if (HoverDiffers())
        {
            const wxString hover = GetHoverName(normal);
            const wxString hoverSub = PrepareImagesFolder(folder, hover);
            const wxString hoverBase = hoverSub.empty() ? folder : folder + wxFILE_SEP_PATH + hoverSub;
            written &= SaveImage(hoverBase + wxFILE_SEP_PATH + StripFileName(hover), fields[MenuItemString::Text],
                                 button.x, button.y, true);
        }
    }
    return written;
}

// ---- Templates -----------------------------------------------------------------------

void CWebNavigationBar::SerializeFileContents(wxSerialize& ar)
{
    // Storing and loading both go through the document, so without one nothing is written or read.
    if (!m_pDoc)
        return;
    // The button image comes first and the hover image second. Loading reads them back in that
    // order, so both entries have to be stored even when a field is empty.
    if (ar.IsStoring())
    {
        m_pDoc->StoreFile(ar, GetImageFile(m_strImage));
        m_pDoc->StoreFile(ar, GetImageFile(m_strImageHover));
        return;
    }
    // The images now come from the template's files, so the fields are marked as holding the
    // user's own images. An empty result keeps the field's present name, but the second LoadFile
    // still has to run to read its entry.
    m_bUseCustomImages = true;
    const wxString image = m_pDoc->LoadFile(ar);
    if (!image.empty())
        m_strImage = image;
    const wxString hover = m_pDoc->LoadFile(ar);
    if (!hover.empty())
        m_strImageHover = hover;
    // The fields may name other files now; without reloading, the canvas and RenderImage would go
    // on using the images loaded before.
    LoadImageButton();
    LoadHoverImageButton();
}

wxString CWebNavigationBar::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // Rules are needed only when the buttons no longer fit: with a needed width of 320, a box of
    // 320 gets none and one of 319 does.
    if (width <= 0 || width >= GetMinimumSize().x)
        return wxString();
    // At least as tall as its box and holding every row of buttons: the list reaches a
    // button's spacing beyond the bar's right edge, which must not widen
    // the page.
    wxString css;
    // The automatic height lets wrapped rows enlarge the bar. Three buttons of 100 spaced by 10 in
    // a box of 210 have a list 220 wide, which holds two in the first row and puts the third in a
    // second one.
    css << wxS("#") << EscapeCSSIdentifier(m_strID) << kCrLf << wxS("{") << kCrLf << wxS("   width: ") << ToString(width)
        << wxS("px;") << kCrLf << wxS("   height: auto;") << kCrLf << wxS("   min-height: ") << ToString(std::max(height, 0))
        << wxS("px;") << kCrLf << wxS("   overflow: hidden;") << kCrLf << wxS("}") << kCrLf;
    return css;
}
