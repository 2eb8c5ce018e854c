// Fills and backgrounds on the canvas, the background CSS, the box shadow, the
// getters that let a named style override the object's own look, the rotated
// extent, the look-ups by ID, and the transition, animation and margin CSS.
#include "objects/BriselObject.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/ClipScope.h"
#include "core/ColorHelpers.h"
#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/GeometryHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NumberFormat.h"
#include "core/StoredGeometry.h"
#include "core/StringHelpers.h"
#include "imaging/ImageFetcher.h"
#include "model/AnimationKeyFrames.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/GradientColor.h"
#include "objects/BoxShadowPicture.h"
#include "objects/FillPainter.h"
#include "objects/ObjectNameIndex.h"
#include "objects/PagePicture.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/region.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <vector>

namespace
{
const wxString kLineEnd = wxS("\r\n");

// Largest scaled background picture, in pixels; a bigger one is not
// drawn (a damaged project may give an object or a background size any value).
const long long kMaxPicturePixels = 64LL * 1024 * 1024;

// Repeated background pictures smaller than this are drawn in blocks of copies.
const int kBlockSize = 128;

// A picture made of copiesX x copiesY copies of tile, alpha included.
wxImage RepeatImage(const wxImage& tile, int copiesX, int copiesY)
{
    const int width = tile.GetWidth();
    const int height = tile.GetHeight();
    wxImage block(width * copiesX, height * copiesY, false);
    const bool alpha = tile.HasAlpha();
    if (alpha)
        block.InitAlpha();
    const size_t blockWidth = static_cast<size_t>(width) * copiesX;
    for (int y = 0; y < height * copiesY; ++y)
    {
        const size_t sourceRow = static_cast<size_t>(y % height) * width;
        for (int copy = 0; copy < copiesX; ++copy)
        {
            const size_t target = static_cast<size_t>(y) * blockWidth + static_cast<size_t>(copy) * width;
            std::memcpy(block.GetData() + target * 3, tile.GetData() + sourceRow * 3, static_cast<size_t>(width) * 3);
            if (alpha)
                std::memcpy(block.GetAlpha() + target, tile.GetAlpha() + sourceRow, static_cast<size_t>(width));
        }
    }
    return block;
}

// The named style the object carries when the document knows it.
CStyle* AppliedStyle(const CBriselObject& object)
{
    if (object.m_strStyle.empty() || !object.m_pDoc)
        return nullptr;
    return object.m_pDoc->FindStyle(object.m_strStyle);
}

// The leading decimal integer of a style's number text (blanks and a sign
// allowed before it); 0 for an empty or non-numeric text.
int LeadingInteger(const wxString& text)
{
    const long value = std::wcstol(text.wc_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// What a named style's lengths are measured against where an object that
// applies it stands: the style's font for "em", and for "%" the width a
// browser measures the paddings of the object's element against, the box
// the element is placed in: its container's, inside the container's
// border, or the page's (the width of the page's centred container, and
// the window's that the page stands for in the other layouts). Each is
// measured only for a text that can need it, as the page asks every object
// for its paddings: the font for a unit with an "e" in it, the width for
// a "%", whose container or page width takes a walk over the page's
// objects.
CStyle::SLengthBasis StyleBasis(const CBriselObject& object, const CStyle& style, const wxString& text)
{
    CStyle::SLengthBasis basis;
    if (text.find_first_of("eE") != wxString::npos)
        basis.fontPixels = style.GetFontPixels();
    if (!text.Contains("%") || !object.m_pPageItem)
        return basis;
    CBriselObject* container = object.m_nContainerID == -1 || !object.m_pDoc
                                   ? nullptr
                                   : object.m_pDoc->GetObjectFromID(object.m_pPageItem, object.m_nContainerID);
    if (container && container != &object)
        basis.percentOf = std::max(0, container->m_rect.width - 2 * std::max(0, container->GetBoxBorderWidth()));
    else
        basis.percentOf = std::max(0, object.m_pPageItem->m_Page.CalculatePageSize().GetWidth());
    return basis;
}

// A style's border width or padding in the pixels a browser gives the
// object's element, within the style's range (model/StyleRanges.h), which
// also keeps the layout and the drawing of an object that applies the
// style clear of sums past int.
int StyleBorderWidth(const CBriselObject& object, const CStyle& style)
{
    const wxString& text = style.m_strBorderWidth;
    return CStyle::LengthPixels(text, CStyle::EBoxLength::BorderWidth, StyleBasis(object, style, text));
}

int StylePadding(const CBriselObject& object, const CStyle& style, const wxString& text)
{
    return CStyle::LengthPixels(text, CStyle::EBoxLength::Padding, StyleBasis(object, style, text));
}

// The local path of a picture name: a web picture is drawn from its
// downloaded copy, and not at all while the copy is on its way.
wxString LocalPictureName(const wxString& name)
{
    if (!IsURL(name))
        return name;
    const wxString local = FileNameMakeLocal(name);
    return IsURL(local) ? wxString() : local;
}

// Loads a picture in any format the toolkit reads; a picture with a mask
// colour gets an alpha channel from it.
bool LoadPicture(wxImage& image, const wxString& file)
{
    if (file.empty() || !wxFileName::FileExists(file))
        return false;
    wxLogNull quiet; // an unreadable picture simply draws nothing
    if (!image.LoadFile(file, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return false;
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    return true;
}

// The gradient styles whose generated picture is one pixel wide (a vertical
// run of colours, repeated across) or one pixel high (repeated down).
bool IsVerticalGradientStyle(int style)
{
    switch (style)
    {
    case 0:
    case 4:
    case 8:
    case 9:
    case 20:
    case 21:
    case 22:
    case 23:
        return true;
    default:
        return false;
    }
}

bool IsHorizontalGradientStyle(int style)
{
    return style == 2 || style == 6 || style == 10 || style == 11;
}

// Asked for most objects of a page: the declaration is put together on the
// stack and made a string at once. An invalid (unset) colour writes as black,
// as RGB2String writes it.
wxString ColorDeclaration(const wxColour& colour)
{
    static const wchar_t kStart[] = L"   background-color: #";
    static const wchar_t digits[] = L"0123456789ABCDEF";
    constexpr size_t startLength = sizeof(kStart) / sizeof(kStart[0]) - 1;
    wchar_t text[startLength + 9];
    std::copy(kStart, kStart + startLength, text);
    const bool ok = colour.IsOk();
    const int channels[] = {ok ? colour.Red() : 0, ok ? colour.Green() : 0, ok ? colour.Blue() : 0};
    wchar_t* out = text + startLength;
    for (const int channel : channels)
    {
        *out++ = digits[(channel >> 4) & 15];
        *out++ = digits[channel & 15];
    }
    *out++ = L';';
    *out++ = L'\r';
    *out++ = L'\n';
    return wxString(text, static_cast<size_t>(out - text));
}

// Characters that would end an unquoted CSS url() early.
wxString EscapeCssURL(const wxString& url)
{
    return CssUrlSafe(url);
}

const char* const kTimingNames[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
const char* const kDirectionNames[] = {"normal", "alternate", "reverse", "alternate-reverse"};
const char* const kFillModeSuffixes[] = {"", " forwards", " backwards", " both"};

// Entry of a fixed table, the first entry for an index outside it.
template <size_t N>
const char* TableEntry(const char* const (&table)[N], int index)
{
    if (index < 0 || static_cast<size_t>(index) >= N)
        return table[0];
    return table[index];
}

// A length of a transform: "px" is added when the text has no unit.
wxString WithPixelUnit(const wxString& value)
{
    return HasSizeUnit(value) ? value : value + wxS("px");
}

// Transform components: degrees are whole numbers, scales and lengths texts;
// an absent scale counts as "1.0" and an absent length as "0".
int DegreeField(const wxString& value, int index)
{
    return LeadingInteger(SplitText(value, index, ','));
}

wxString ScaleField(const wxString& value, int index)
{
    const wxString field = SplitText(value, index, ',');
    return field.empty() ? wxString(wxS("1.0")) : field;
}

wxString LengthField(const wxString& value, int index)
{
    const wxString field = SplitText(value, index, ',');
    return field.empty() ? wxString(wxS("0")) : field;
}

wxString TransformText(const wxString& value)
{
    wxString text = wxS("rotate(") + ToString(DegreeField(value, 0)) + wxS("deg)");
    const wxString scaleX = ScaleField(value, 1);
    const wxString scaleY = ScaleField(value, 2);
    if (scaleX != wxS("1.0") || scaleY != wxS("1.0"))
        text += wxS(" scale(") + scaleX + wxS(",") + scaleY + wxS(")");
    const int skewX = DegreeField(value, 3);
    const int skewY = DegreeField(value, 4);
    if (skewX != 0)
        text += wxS(" skewX(") + ToString(skewX) + wxS("deg)");
    if (skewY != 0)
        text += wxS(" skewY(") + ToString(skewY) + wxS("deg)");
    const wxString moveX = LengthField(value, 5);
    const wxString moveY = LengthField(value, 6);
    if (moveX != wxS("0") || moveY != wxS("0"))
        text += wxS(" translate(") + WithPixelUnit(moveX) + wxS(",") + WithPixelUnit(moveY) + wxS(")");
    return text;
}

wxString Transform3DText(const wxString& value)
{
    wxString text;
    const wxString perspective = SplitText(value, 9, ',');
    if (!perspective.empty())
        text += wxS("perspective(") + WithPixelUnit(perspective) + wxS(") ");
    text += wxS("rotateX(") + ToString(DegreeField(value, 0)) + wxS("deg)");
    const int rotateY = DegreeField(value, 1);
    const int rotateZ = DegreeField(value, 2);
    if (rotateY != 0)
        text += wxS(" rotateY(") + ToString(rotateY) + wxS("deg)");
    if (rotateZ != 0)
        text += wxS(" rotateZ(") + ToString(rotateZ) + wxS("deg)");
    const wxString scaleX = ScaleField(value, 3);
    const wxString scaleY = ScaleField(value, 4);
    const wxString scaleZ = ScaleField(value, 5);
    if (scaleX != wxS("1.0") || scaleY != wxS("1.0") || scaleZ != wxS("1.0"))
        text += wxS(" scale3d(") + scaleX + wxS(",") + scaleY + wxS(",") + scaleZ + wxS(")");
    const wxString moveX = LengthField(value, 6);
    const wxString moveY = LengthField(value, 7);
    const wxString moveZ = LengthField(value, 8);
    if (moveX != wxS("0") || moveY != wxS("0") || moveZ != wxS("0"))
        text += wxS(" translate3d(") + WithPixelUnit(moveX) + wxS(",") + WithPixelUnit(moveY) + wxS(",") + WithPixelUnit(moveZ) +
                wxS(")");
    return text;
}

// The declaration of the value a transition moves to in its trigger state.
wxString TransitionTarget(const CTransition& transition)
{
    const wxString& property = transition.m_strProperty;
    if (property == wxS("all"))
        return wxString();
    if (property == wxS("transform"))
        return GetPrefixedCSS(wxS("transform: ") + TransformText(transition.m_strValue));
    if (property == wxS("transform-3d"))
        return GetPrefixedCSS(wxS("transform: ") + Transform3DText(transition.m_strValue));

    static const char* const lengthWords[] = {"width", "height", "bottom", "left", "right", "top", "spacing", "size"};
    bool length = false;
    for (const char* word : lengthWords)
        length = length || property.Contains(word);
    wxString value = transition.m_strValue;
    if (length && !HasSizeUnit(value))
        value += wxS("px");
    return "   " + property + ": " + value + ";" + kLineEnd;
}

// The corners of the rectangle turned about its centre, and the rectangle
// that holds them.
wxRect RotatedExtent(const wxRect& rect, int angle)
{
    wxPoint corners[4] = {wxPoint(rect.x, rect.y), wxPoint(rect.x + rect.width - 1, rect.y),
                          wxPoint(rect.x + rect.width - 1, rect.y + rect.height - 1),
                          wxPoint(rect.x, rect.y + rect.height - 1)};
    const wxPoint centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    RotatePoints(corners, 4, centre, -angle);
    // Page coordinates run from 0 to 32767, so the extent starts from there.
    int minX = 32767;
    int minY = 32767;
    int maxX = 0;
    int maxY = 0;
    for (const wxPoint& corner : corners)
    {
        minX = std::min(minX, corner.x);
        minY = std::min(minY, corner.y);
        maxX = std::max(maxX, corner.x);
        maxY = std::max(maxY, corner.y);
    }
    return wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

// The objects a look-up by ID searches: the object's own page, then the
// master page being merged into it while it is generated.
std::vector<const std::vector<CBriselObject*>*> LookupLists(const CBriselObject& object)
{
    std::vector<const std::vector<CBriselObject*>*> lists;
    if (object.m_pPageItem)
        lists.push_back(&object.m_pPageItem->m_Page.m_arrObjects);
    if (object.m_pDoc && object.m_pDoc->m_pMasterPageItem && object.m_pDoc->m_pMasterPageItem != object.m_pPageItem)
        lists.push_back(&object.m_pDoc->m_pMasterPageItem->m_Page.m_arrObjects);
    return lists;
}

// The index of the lists LookupLists gives, while one is open; null else.
const CObjectNameIndex* OpenIndexOf(const CBriselObject& object)
{
    return CObjectNameIndex::Of(object);
}

// The box shadow's values: the named style's when one applies.
struct SShadow
{
    int blur;
    int offsetX;
    int offsetY;
    wxColour colour;
};

SShadow ShadowOf(const CBriselObject& object)
{
    if (const CStyle* style = AppliedStyle(object))
        return {style->m_nShadowBlur, style->m_nShadowX, style->m_nShadowY, style->m_clrShadow};
    return {object.m_nShadowBlur, object.m_nShadowOffsetX, object.m_nShadowOffsetY, object.m_colShadow};
}
} // namespace

// ---- Fills and background pictures -----------------------------------------

void CBriselObject::DrawFillEffect(wxDC* dc, wxRect& rect)
{
    // Objects with rounded corners get fill and border from the painter; the
    // others draw their border themselves.
    const bool rounded = m_nBorderRadius > 0;
    ::DrawFillEffect(dc, m_pDoc, rect, m_nFillType, m_colFill, m_colFill2, m_nGradientStyle, 0, m_strGradientName,
                     rounded ? m_nBorderWidth : 0, rounded ? m_colBorder : wxColour(), rounded ? m_nBorderStyle : 0,
                     rounded ? m_nBorderRadius : 0, m_strBackgroundImage, m_nImageHorizontalPos,
                     m_nImageVerticalPos, m_nImageRepeat);
}

bool CBriselObject::GenerateBackgroundImage(wxString& destinationFolder)
{
    return GenerateBackgroundImage(destinationFolder, m_strID);
}

bool CBriselObject::GenerateBackgroundImage(wxString& destinationFolder, const wxString& id)
{
    if (m_nFillType < FillGradient || m_nFillType > FillEmpty)
        return true;
    const bool gradient = m_nFillType == FillGradient || m_nFillType == FillMulticolorGradient;
    // Gradients are written as CSS when the project uses CSS3 gradients.
    if (gradient && m_pDoc && m_pDoc->m_bUseCSS3Gradients)
        return true;

    const wxString name = GetBackgroundFileName(id);
    const wxString subFolder = PrepareImagesFolder(destinationFolder, name);
    wxFileName path(destinationFolder, wxEmptyString);
    if (!subFolder.empty())
        path.AppendDir(subFolder);
    path.SetFullName(name);

    int width = m_rect.width;
    int height = m_rect.height;
    if (m_nFillType == FillPattern)
    {
        width = 40;
        height = 40;
    }
    else if (gradient && IsVerticalGradientStyle(m_nGradientStyle))
    {
        width = 1;
    }
    else if (gradient && IsHorizontalGradientStyle(m_nGradientStyle))
    {
        height = 1;
    }
    return ::GenerateBackgroundImage(path.GetFullPath(), width, height, m_nFillType, m_colFill, m_colFill2,
                                     m_nGradientStyle, m_nPatternStyle, m_strGradientName);
}

wxString CBriselObject::GetBackgroundFileName()
{
    return GetBackgroundFileName(m_strID);
}

wxString CBriselObject::GetBackgroundFileName(const wxString& id)
{
    wxString name;
    if (m_pPageItem)
        name = m_pPageItem->m_strName;
    name += wxS("_") + id + wxS("_bkgrnd.png");
    // Page names and IDs come from the project: they must not lead the file
    // out of its folder.
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c == '/' || c == '\\' || c.GetValue() < 0x20 || c.GetValue() == 0x7F)
            *it = '_';
    }
    return name;
}

void CBriselObject::DrawBackgroundImageEx(wxDC* dc, wxRect& rect, wxImage& image, wxString& file)
{
    if (!dc)
        return;
    if (!image.IsOk())
    {
        delete m_pBackgroundBitmap;
        m_pBackgroundBitmap = nullptr;
        const wxString local = LocalPictureName(file);
        if (local.empty() || !wxFileName::FileExists(local))
            return;
        if (!LoadPicture(image, local))
            image = wxImage();
    }
    // The decoded picture is kept between paints. It is made again when it
    // was dropped (FreeMemory) or belongs to another picture of this object.
    if (image.IsOk() && (!m_pBackgroundBitmap || m_pBackgroundBitmap->GetWidth() != image.GetWidth() ||
                         m_pBackgroundBitmap->GetHeight() != image.GetHeight()))
    {
        delete m_pBackgroundBitmap;
        m_pBackgroundBitmap = new wxBitmap(image);
    }

    // Within the rectangle and the part being repainted, which stays the
    // clip of what the object draws next.
    CClipScope clip(*dc, rect);
    if (image.IsOk() && m_pBackgroundBitmap && m_pBackgroundBitmap->IsOk())
    {
        const int bitmapWidth = m_pBackgroundBitmap->GetWidth();
        const int bitmapHeight = m_pBackgroundBitmap->GetHeight();
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        GetBackgroundScale(m_strBackgroundSize, rect, bitmapWidth, bitmapHeight, scaleX, scaleY);
        const bool scaled = scaleX != 1.0f || scaleY != 1.0f;
        const double tileWidth = scaled ? std::trunc(static_cast<double>(scaleX) * bitmapWidth) : bitmapWidth;
        const double tileHeight = scaled ? std::trunc(static_cast<double>(scaleY) * bitmapHeight) : bitmapHeight;
        SBackgroundGrid grid;
        if (tileWidth > 0 && tileHeight > 0 && tileWidth * tileHeight <= static_cast<double>(kMaxPicturePixels) &&
            GetBackgroundGrid(rect, static_cast<int>(tileWidth), static_cast<int>(tileHeight), m_nImageRepeat,
                              m_nImageHorizontalPos, m_nImageVerticalPos, grid))
        {
            const int tw = static_cast<int>(tileWidth);
            const int th = static_cast<int>(tileHeight);
            wxImage tile = scaled ? m_pBackgroundBitmap->ConvertToImage().Scale(tw, th, wxIMAGE_QUALITY_NORMAL)
                                  : wxImage();
            // Small repeated pictures are drawn as blocks of copies, so a
            // one-pixel stripe does not take a draw call per pixel.
            const int copiesX = std::min(grid.columns, std::max(1, kBlockSize / tw));
            const int copiesY = std::min(grid.rows, std::max(1, kBlockSize / th));
            wxBitmap block;
            if (copiesX > 1 || copiesY > 1)
                block = wxBitmap(RepeatImage(scaled ? tile : m_pBackgroundBitmap->ConvertToImage(), copiesX, copiesY));
            else
                block = scaled ? wxBitmap(tile) : *m_pBackgroundBitmap;
            if (block.IsOk())
            {
                for (int row = 0; row < grid.rows; row += copiesY)
                {
                    for (int column = 0; column < grid.columns; column += copiesX)
                        dc->DrawBitmap(block, grid.first.x + column * tw, grid.first.y + row * th, true);
                }
            }
        }
    }
}

void CBriselObject::DrawBackgroundImage(wxDC* dc, wxRect& rect, wxImage& image, wxBitmap* bitmap, wxString& file)
{
    if (!dc)
        return;
    if (!image.IsOk())
    {
        if (bitmap)
            *bitmap = wxNullBitmap;
        const wxString local = LocalPictureName(file);
        if (local.empty() || !wxFileName::FileExists(local))
            return;
        if (!LoadPicture(image, local))
        {
            image = wxImage();
            return;
        }
        if (bitmap)
            *bitmap = wxBitmap(image);
    }
    wxBitmap picture = (bitmap && bitmap->IsOk()) ? *bitmap : wxBitmap(image);
    if (!picture.IsOk())
        return;
    // The picture's top-left part, unscaled, at most the rectangle's size.
    const int width = std::min(rect.width, picture.GetWidth());
    const int height = std::min(rect.height, picture.GetHeight());
    if (width <= 0 || height <= 0)
        return;
    if (width == picture.GetWidth() && height == picture.GetHeight())
        dc->DrawBitmap(picture, rect.x, rect.y, true);
    else
        dc->DrawBitmap(picture.GetSubBitmap(wxRect(0, 0, width, height)), rect.x, rect.y, true);
}

bool CBriselObject::DrawBackgroundStyle(wxDC* dc, wxRect& rect)
{
    CStyle* style = AppliedStyle(*this);
    if (!style)
        return false;
    if (!dc)
        return true;
    if (style->m_clrBackground.IsOk())
    {
        dc->SetBrush(wxBrush(style->m_clrBackground));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(rect);
    }
    wxString file = style->m_strBackgroundImage;
    if (!file.empty() && wxFileName::FileExists(file))
    {
        if (!m_pBackgroundImage)
            m_pBackgroundImage = new wxImage();
        const int repeat = m_nImageRepeat;
        const int horizontal = m_nImageHorizontalPos;
        const int vertical = m_nImageVerticalPos;
        const wxString size = m_strBackgroundSize;
        // The style stores CSS's order of repeat keywords and positions from 1.
        switch (style->m_nBackgroundRepeat)
        {
        case 1:
            m_nImageRepeat = 3;
            break;
        case 3:
            m_nImageRepeat = 1;
            break;
        case 4:
            m_nImageRepeat = 2;
            break;
        default:
            m_nImageRepeat = 0;
            break;
        }
        m_nImageHorizontalPos = std::max(0, style->m_nBackgroundHAlign - 1);
        m_nImageVerticalPos = std::max(0, style->m_nBackgroundVAlign - 1);
        m_strBackgroundSize = style->m_strBackgroundSize;
        DrawBackgroundImageEx(dc, rect, *m_pBackgroundImage, file);
        m_nImageRepeat = repeat;
        m_nImageHorizontalPos = horizontal;
        m_nImageVerticalPos = vertical;
        m_strBackgroundSize = size;
    }
    return true;
}

bool CBriselObject::LoadObjectImage(wxBitmap& bitmap, const wxString& file)
{
    if (file.empty())
        return false;
    // A file that failed is not tried again on every repaint.
    if (file == m_strLastFailedImage)
        return false;
    static const char* const extensions[] = {"jpeg", "gif", "jpg", "bmp", "ico", "tiff", "png"};
    const wxString extension = wxFileName(file).GetExt().Lower();
    bool known = false;
    for (const char* candidate : extensions)
        known = known || extension == candidate;
    if (!known)
        return false;
    if (LoadImage(bitmap, file))
    {
        m_strLastFailedImage.clear();
        return true;
    }
    m_strLastFailedImage = file;
    return false;
}

void CBriselObject::LoadLogo(const char* const* xpmData, const wxColour& maskColour)
{
    delete m_pLogoBitmap;
    m_pLogoBitmap = nullptr;
    m_nLogoWidth = m_nLogoHeight = 0;
    if (!xpmData)
        return;
    wxBitmap logo(xpmData);
    if (!logo.IsOk())
        return;
    if (maskColour.IsOk() && maskColour != *wxWHITE)
        logo.SetMask(new wxMask(logo, maskColour));
    m_pLogoBitmap = new wxBitmap(logo);
    m_nLogoWidth = logo.GetWidth();
    m_nLogoHeight = logo.GetHeight();
}

void CBriselObject::LoadLogo(const unsigned char* bytes, size_t length)
{
    delete m_pLogoBitmap;
    m_pLogoBitmap = nullptr;
    m_nLogoWidth = m_nLogoHeight = 0;
    wxBitmap logo = LoadFromResource(bytes, length);
    if (!logo.IsOk())
        return;
    m_pLogoBitmap = new wxBitmap(logo);
    m_nLogoWidth = logo.GetWidth();
    m_nLogoHeight = logo.GetHeight();
}

void CBriselObject::DrawLogo(wxDC* dc, bool framed)
{
    if (!dc || !m_pLogoBitmap || !m_pLogoBitmap->IsOk())
        return;
    wxRect rect = m_rect;
    NormalizeRect(rect);
    if (framed)
    {
        dc->SetBrush(*wxWHITE_BRUSH);
        dc->SetPen(wxPen(wxColour(204, 204, 204), 1));
        dc->DrawRectangle(rect);
    }
    const int x = std::max(rect.x, rect.x + rect.width / 2 - m_nLogoWidth / 2);
    const int y = std::max(rect.y, rect.y + rect.height / 2 - m_nLogoHeight / 2);
    const int width = std::min(m_nLogoWidth, rect.width);
    const int height = std::min(m_nLogoHeight, rect.height);
    if (width <= 0 || height <= 0)
        return;
    if (width == m_pLogoBitmap->GetWidth() && height == m_pLogoBitmap->GetHeight())
    {
        dc->DrawBitmap(*m_pLogoBitmap, x, y, true);
        return;
    }
    // A logo larger than the box is squeezed to fit, each side on its own.
    const wxImage squeezed = m_pLogoBitmap->ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_NORMAL);
    dc->DrawBitmap(wxBitmap(squeezed), x, y, true);
}

void CBriselObject::FreeMemory()
{
    delete m_pLogoBitmap;
    m_pLogoBitmap = nullptr;
    delete m_pBackgroundBitmap;
    m_pBackgroundBitmap = nullptr;
    delete m_pBackgroundImage;
    m_pBackgroundImage = nullptr;
    DestroyBoxShadow();
}

// ---- Box shadow -------------------------------------------------------------

void CBriselObject::DrawBoxShadow(wxDC* dc, bool whole)
{
    if (!dc)
        return;
    const SShadow shadow = ShadowOf(*this);
    if (shadow.blur == 0 && shadow.offsetX == 0 && shadow.offsetY == 0)
        return;
    const wxColour colour = shadow.colour.IsOk() ? shadow.colour : *wxBLACK;

    if (shadow.blur == 0)
    {
        // Only what the paint reaches: a box at the end of the page's range,
        // zoomed, has corners far outside what a context can take.
        const wxRect hard =
            PaintedPart(*dc, wxRect(m_rect.x + shadow.offsetX, m_rect.y + shadow.offsetY, m_rect.width, m_rect.height));
        if (hard.IsEmpty())
            return;
        if (whole)
        {
            FillSolidRect(dc, hard, colour);
            return;
        }
        // Not under the object, as the browser shows it: a see-through
        // object (a text without fill) shows the page there.
        wxRegion region(hard);
        region.Subtract(m_rect);
        for (wxRegionIterator part(region); part; ++part)
            FillSolidRect(dc, part.GetRect(), colour);
        return;
    }

    const int width = m_rect.width;
    const int height = m_rect.height;
    const double margin = shadow.blur * 1.5;
    const int bitmapWidth = Round(2 * margin + width);
    const int bitmapHeight = Round(2 * margin + height);
    if (width <= 0 || height <= 0 || bitmapWidth <= 0 || bitmapHeight <= 0)
        return;
    const wxSize size(bitmapWidth, bitmapHeight);
    if ((m_pBoxShadowBitmap && m_pBoxShadowBitmap->GetSize() != size) ||
        (m_pBoxShadowPicture && m_pBoxShadowPicture->GetSize() != size))
        DestroyBoxShadow();
    // No blurred shadow is computed while the user drags the size.
    if (m_bResizing)
        return;

    if (!m_pBoxShadowBitmap && !m_pBoxShadowPicture)
    {
        std::unique_ptr<CBoxShadowPicture> picture = CBoxShadowPicture::Make(
            width, height, shadow.blur, m_nBorderRadius != 0 ? GetBorderRadius() : 0, m_nShadowOpacity, colour);
        if (!picture || picture->GetSize() != size)
            return;
        // A shadow larger than one picture takes stays as the shadow of a
        // smaller box, drawn a part at a time.
        if (picture->IsWhole())
            m_pBoxShadowBitmap = new wxBitmap(picture->ToImage());
        else
            m_pBoxShadowPicture = picture.release();
    }

    const int marginPixels = static_cast<int>(margin);
    const int dx = 2 * marginPixels > width ? (bitmapWidth - width) / 2 : marginPixels;
    const int dy = 2 * marginPixels > height ? (bitmapHeight - height) / 2 : marginPixels;
    const int x = m_rect.x + shadow.offsetX - dx;
    const int y = m_rect.y + shadow.offsetY - dy;
    // Only within the clip dc has, the part being repainted: a shadow drawn
    // past it, over the shadow the canvas's picture already shows there,
    // would darken where it is see-through.
    if (m_pBoxShadowPicture)
    {
        m_pBoxShadowPicture->Draw(*dc, wxPoint(x, y), whole ? nullptr : &m_rect);
        return;
    }
    if (!m_pBoxShadowBitmap->IsOk())
        return;
    if (whole)
    {
        dc->DrawBitmap(*m_pBoxShadowBitmap, x, y, true);
        return;
    }
    // Leave out the part under the object itself. The clipping region is in
    // device units, so the page rectangles are converted first.
    auto toDevice = [dc](const wxRect& r) {
        return wxRect(dc->LogicalToDeviceX(r.x), dc->LogicalToDeviceY(r.y), dc->LogicalToDeviceXRel(r.width),
                      dc->LogicalToDeviceYRel(r.height));
    };
    wxRegion region(toDevice(wxRect(x, y, m_pBoxShadowBitmap->GetWidth(), m_pBoxShadowBitmap->GetHeight())));
    region.Subtract(toDevice(m_rect));
    if (region.IsEmpty())
        return;
    CClipScope clip(*dc);
    clip.NarrowToDevice(region);
    dc->DrawBitmap(*m_pBoxShadowBitmap, x, y, true);
}

void CBriselObject::DrawBoxShadowRect(wxDC* dc, wxRect& rect, bool whole)
{
    const wxRect saved = m_rect;
    m_rect = rect;
    DrawBoxShadow(dc, whole);
    m_rect = saved;
}

int CBriselObject::GetPictureMargin()
{
    return 40;
}

int CBriselObject::GetExtraSpace()
{
    const SShadow shadow = ShadowOf(*this);
    if (shadow.blur == 0 && shadow.offsetX == 0 && shadow.offsetY == 0)
        return 0;
    // A shadow cast up or to the left needs room on that side as much as one
    // cast down or to the right.
    return Round(shadow.blur * 1.5) + std::max(std::abs(shadow.offsetX), std::abs(shadow.offsetY));
}

// ---- Background CSS ---------------------------------------------------------

wxString CBriselObject::GetBackgroundHTML()
{
    return GetBackgroundHTML(m_strID);
}

wxString CBriselObject::GetBackgroundHTML(const wxString& id)
{
    const int fillType = m_nFillType;
    const bool gradient = fillType == FillGradient || fillType == FillMulticolorGradient;
    if (gradient && m_pDoc && m_pDoc->m_bUseCSS3Gradients)
    {
        wxString css = ColorDeclaration(m_colFill);
        if (fillType == FillMulticolorGradient)
        {
            // A name the library does not know gets its first gradient.
            if (const CGradientColor* named = CBriselApp::GetGradientColor(m_strGradientName))
                css += named->GetCSS(m_nGradientStyle);
        }
        else
        {
            CGradientColor colours;
            colours.AddColor(m_colFill, 0.0);
            colours.AddColor(m_colFill2, 1.0);
            // The looks "Vista", "Glass" and "Glossy" follow the 14
            // directions in the style list and are kinds 20 to 22 of the
            // gradient CSS.
            css += colours.GetCSS(m_nGradientStyle <= 13 ? m_nGradientStyle : m_nGradientStyle + 6);
        }
        return css;
    }

    if (fillType == FillSolid)
        return ColorDeclaration(m_colFill);
    if (fillType == FillTransparent)
        return wxString(wxS("   background-color: transparent;\r\n"));

    wxString css;
    if (m_bColorBehindImage)
        css = ColorDeclaration(m_colFill);

    wxString picture;
    // The object's own placing of a picture, or that of a generated one
    // (the object's settings stay as they are: they are the user's).
    int repeat = m_nImageRepeat;
    int horizontal = m_nImageHorizontalPos;
    int vertical = m_nImageVerticalPos;
    if (fillType == FillImage)
    {
        picture = m_strBackgroundImage;
    }
    else if (fillType >= FillGradient && fillType <= FillEmpty)
    {
        // The generated picture is laid as it was drawn: a one pixel wide
        // gradient repeats across, a one pixel high one down.
        picture = GetBackgroundFileName(id);
        repeat = 0;
        horizontal = 0;
        vertical = 0;
        if (gradient && m_nGradientStyle <= 23)
        {
            if (IsVerticalGradientStyle(m_nGradientStyle))
                repeat = 1;
            else if (IsHorizontalGradientStyle(m_nGradientStyle))
                repeat = 2;
            else
                repeat = 3;
        }
    }
    if (picture.empty())
        return css;

    wxString url;
    if (IsURL(picture))
    {
        url = EscapeCssURL(picture);
    }
    else
    {
        // Page styles in a file of their own sit one folder down, beside
        // the other style sheets.
        const bool externalStyles = m_pDoc ? m_pDoc->m_bExternalStyleSheet : GetAppSettings().m_bExternalStyleSheet;
        if (externalStyles && !CBriselApp::GetPublishSubFolder(wxS("x.css")).empty())
            url += wxS("../");
        const wxString subFolder = CBriselApp::GetPublishSubFolder(picture);
        if (!subFolder.empty())
            url += subFolder + wxS("/");
        url += URLEncode(StripFileName(picture));
    }

    static const char* const repeats[] = {"repeat", "repeat-x", "repeat-y", "no-repeat"};
    static const char* const horizontals[] = {"left ", "center ", "right "};
    static const char* const verticals[] = {"top", "center", "bottom"};
    css += wxS("   background-image: url(") + url + wxS(");") + kLineEnd;
    css += wxS("   background-repeat: ");
    if (repeat >= 0 && repeat <= 3)
        css += repeats[repeat];
    css += wxS(";") + kLineEnd + wxS("   background-position: ");
    if (horizontal >= 0 && horizontal <= 2)
        css += horizontals[horizontal];
    if (vertical >= 0 && vertical <= 2)
        css += verticals[vertical];
    css += wxS(";") + kLineEnd;
    if (!m_strBackgroundSize.empty())
        css += wxS("   background-size: ") + EscapeCSSValue(m_strBackgroundSize) + wxS(";") + kLineEnd;
    return css;
}

// ---- Values from the named style ---------------------------------------------

int CBriselObject::GetBorderStyle()
{
    if (const CStyle* style = AppliedStyle(*this))
        return style->GetBorderStyleIndex();
    return m_nBorderStyle;
}

int CBriselObject::GetBorderRadius()
{
    if (const CStyle* style = AppliedStyle(*this))
        return style->m_nBorderRadius;
    return m_nBorderRadius;
}

int CBriselObject::GetBorderWidth()
{
    if (const CStyle* style = AppliedStyle(*this))
        return StyleBorderWidth(*this, *style);
    return m_nBorderWidth;
}

wxColour CBriselObject::GetBorderColor()
{
    if (const CStyle* style = AppliedStyle(*this))
        return style->m_clrBorder.IsOk() ? style->m_clrBorder : *wxBLACK;
    return m_colBorder;
}

wxColour CBriselObject::GetTextColor()
{
    if (const CStyle* style = AppliedStyle(*this))
        return style->m_clrText.IsOk() ? style->m_clrText : *wxBLACK;
    return m_colText;
}

wxColour CBriselObject::GetBackgroundColor()
{
    if (const CStyle* style = AppliedStyle(*this))
        return style->m_clrBackground.IsOk() ? style->m_clrBackground : GetDocumentBackgroundColor();
    return m_colFill;
}

wxFont* CBriselObject::GetStyleFont()
{
    if (const CStyle* style = AppliedStyle(*this))
        return style->GetFont();
    return nullptr;
}

wxSize CBriselObject::GetContentSize(const wxRect& box)
{
    // Damaged projects can hold any values: the sums are made wide and
    // brought back into range.
    long long width = box.width;
    long long height = box.height;
    const long long border = GetBoxBorderWidth();
    width -= 2 * border;
    height -= 2 * border;
    // No kind answers the padding and margin questions otherwise than the
    // object does (the object tests hold every kind to it): the answers of
    // GetPadding... and GetMargin... are read here, the named style looked
    // up once, without a call for each (the page asks every object).
    if (const CStyle* style = AppliedStyle(*this))
    {
        width -= StylePadding(*this, *style, style->m_strPaddingLeft);
        width -= StylePadding(*this, *style, style->m_strPaddingRight);
        height -= StylePadding(*this, *style, style->m_strPaddingTop);
        height -= StylePadding(*this, *style, style->m_strPaddingBottom);
    }
    else
    {
        width -= m_nPaddingLeft;
        width -= m_nPaddingRight;
        height -= m_nPaddingTop;
        height -= m_nPaddingBottom;
    }
    // A turned object keeps its margins in its size.
    if (m_nAngle == 0)
    {
        width -= m_nMarginLeft;
        width -= m_nMarginRight;
        height -= m_nMarginTop;
        height -= m_nMarginBottom;
    }
    const auto clamp = [](long long value) {
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    };
    return wxSize(clamp(width), clamp(height));
}

int CBriselObject::GetPaddingLeft()
{
    if (const CStyle* style = AppliedStyle(*this))
        return StylePadding(*this, *style, style->m_strPaddingLeft);
    return m_nPaddingLeft;
}

int CBriselObject::GetPaddingTop()
{
    if (const CStyle* style = AppliedStyle(*this))
        return StylePadding(*this, *style, style->m_strPaddingTop);
    return m_nPaddingTop;
}

int CBriselObject::GetPaddingRight()
{
    if (const CStyle* style = AppliedStyle(*this))
        return StylePadding(*this, *style, style->m_strPaddingRight);
    return m_nPaddingRight;
}

int CBriselObject::GetPaddingBottom()
{
    if (const CStyle* style = AppliedStyle(*this))
        return StylePadding(*this, *style, style->m_strPaddingBottom);
    return m_nPaddingBottom;
}

void CBriselObject::GetStyles(wxArrayString& styles)
{
    if (!m_strStyle.empty())
        AddIfUnique(styles, m_strStyle);
    for (size_t i = 0; i < m_arrEvents.GetCount(); ++i)
    {
        const CEventEx& event = m_arrEvents[i];
        if (event.m_nAction == CEventEx::ActionSetStyle && !event.m_strValue.empty())
            AddIfUnique(styles, event.m_strValue);
    }
}

bool CBriselObject::IncludeSwfObject()
{
    return false;
}

// ---- Geometry -------------------------------------------------------------------

bool CBriselObject::GetRectFromAngle(wxRect& rect)
{
    rect = m_nAngle == 0 ? m_rect : RotatedExtent(m_rect, m_nAngle);
    return true;
}

bool CBriselObject::GetBoundingRect(wxRect& rect)
{
    rect = RotatedExtent(m_rect, m_nAngle);
    return true;
}

// ---- Look-ups by ID ---------------------------------------------------------------

bool CBriselObject::UseDivPrefix(wxString& id)
{
    if (const CObjectNameIndex* index = OpenIndexOf(*this))
        return index->UseDivPrefix(id);
    const auto lists = LookupLists(*this);
    for (const std::vector<CBriselObject*>* objects : lists)
    {
        for (CBriselObject* object : *objects)
        {
            if (!object)
                continue;
            if (object->m_strID == id)
            {
                // Forms are always wrapped; layers and every other kind say so themselves.
                if (object->IsKindOf(wxCLASSINFO(CWebForm)) && !object->IsKindOf(wxCLASSINFO(CWebLayer)))
                    return true;
                return object->UseDIV();
            }
            if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)) &&
                static_cast<CWebEmbeddedPage*>(object)->UseDivPrefix(id))
                return true;
        }
    }
    return false;
}

bool CBriselObject::IsKindOfEx(wxString& id, const wxClassInfo* classInfo)
{
    if (!classInfo)
        return false;
    if (const CObjectNameIndex* index = OpenIndexOf(*this))
        return index->IsKindOfEx(id, classInfo);
    const auto lists = LookupLists(*this);
    for (const std::vector<CBriselObject*>* objects : lists)
    {
        for (CBriselObject* object : *objects)
        {
            if (!object)
                continue;
            if (object->m_strID == id)
                return object->IsKindOf(classInfo);
            if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)) &&
                static_cast<CWebEmbeddedPage*>(object)->IsKindOfEx(id, classInfo))
                return true;
        }
    }
    return false;
}

bool CBriselObject::IsDialog(wxString& id, int mode)
{
    if (const CObjectNameIndex* index = OpenIndexOf(*this))
        return index->IsDialog(id, mode);
    const auto lists = LookupLists(*this);
    for (const std::vector<CBriselObject*>* objects : lists)
    {
        for (CBriselObject* object : *objects)
        {
            if (!object)
                continue;
            if (object->m_strID == id && object->IsKindOf(wxCLASSINFO(CWebLayer)) &&
                static_cast<CWebLayer*>(object)->m_nMode == mode)
                return true;
            if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)) &&
                static_cast<CWebEmbeddedPage*>(object)->IsDialog(id, mode))
                return true;
        }
    }
    return false;
}

// ---- Margin, transition and animation CSS --------------------------------------------

wxString CBriselObject::GetMarginCSS()
{
    const int top = GetMarginTop();
    const int right = GetMarginRight();
    const int bottom = GetMarginBottom();
    const int left = GetMarginLeft();
    if (top == 0 && right == 0 && bottom == 0 && left == 0)
        return wxString();
    return wxS("   margin: ") + ToString(top) + wxS("px ") + ToString(right) + wxS("px ") + ToString(bottom) + wxS("px ") + ToString(left) +
           wxS("px;") + kLineEnd;
}

wxString CBriselObject::GetTransitionCSS(bool wrapper)
{
    return GetTransitionCSSOf(wrapper ? wxS("bz_") + m_strID : m_strID);
}

wxString CBriselObject::GetTransitionCSSOf(const wxString& id)
{
    wxString css;
    const size_t count = m_arrTransitions.GetCount();
    // Most objects have none (asked once or twice per object of a page).
    if (count == 0)
        return css;
    std::vector<int> written;
    for (size_t first = 0; first < count; ++first)
    {
        const int trigger = m_arrTransitions[first].m_nTrigger;
        // A state the editor does not know would give a broken selector.
        if (trigger < 0 || trigger >= CTransition::TriggerCount)
            continue;
        if (std::find(written.begin(), written.end(), trigger) != written.end())
            continue;
        written.push_back(trigger);

        css += wxS("#");
        css += id;
        if (trigger != 0)
            css += wxS(":") + m_arrTransitions[first].GetTriggerName();
        css += kLineEnd + wxS("{") + kLineEnd;

        wxString timings;
        for (size_t i = first; i < count; ++i)
        {
            const CTransition& member = m_arrTransitions[i];
            if (member.m_nTrigger != trigger)
                continue;
            if (!timings.empty())
                timings += wxS(", ");
            timings += member.m_strProperty == wxS("transform-3d") ? wxString(wxS("transform")) : member.m_strProperty;
            // The plain state only says how the values change, not to what.
            if (trigger != 0)
                css += TransitionTarget(member);
            const wxString easing = member.GetEasing();
            timings += " " + ToString(member.m_nDuration) + "ms " + (easing.empty() ? wxString("linear") : easing) +
                       " " + ToString(member.m_nDelay) + "ms";
        }
        css += GetPrefixedCSS(wxS("transition: ") + timings);
        css += wxS("}") + kLineEnd;
    }
    // WebKit names its own prefixed transform in its transition list.
    css.Replace(wxS("-webkit-transition: transform"), wxS("-webkit-transition: -webkit-transform"));
    return css;
}

wxString CBriselObject::GetAnimationCSS()
{
    if (m_arrAnimations.GetCount() == 0)
        return wxString();
    const CArrayAnimationKeyFrames& library = CBriselApp::GetAnimations();
    wxString text = wxS("animation: ");
    bool any = false;
    bool paused = false;
    for (size_t i = 0; i < m_arrAnimations.GetCount(); ++i)
    {
        const CAnimation& animation = m_arrAnimations[i];
        bool known = false;
        for (size_t k = 0; k < library.GetCount() && !known; ++k)
            known = library[k].m_strName == animation.m_strName;
        if (!known)
            continue;
        if (any)
            text += wxS(", ");
        any = true;
        text += animation.m_strName + " " + ToString(animation.m_nDuration) + "ms " +
                TableEntry(kTimingNames, animation.m_nTiming) + " " + ToString(animation.m_nDelay) + "ms " +
                (animation.m_nIterationCount == -1 ? wxString(wxS("infinite")) : ToString(animation.m_nIterationCount)) +
                " " + TableEntry(kDirectionNames, animation.m_nDirection) +
                TableEntry(kFillModeSuffixes, animation.m_nFillMode);
        paused = paused || animation.m_nPaused != 0;
    }
    if (!any)
        return wxString();
    wxString css = GetPrefixedCSS(text);
    // One play state applies to the element's whole animation list.
    if (paused)
        css += GetPrefixedCSS(wxS("animation-play-state: paused"));
    return css;
}

bool CBriselObject::IncludeAnimation(wxString& name)
{
    for (size_t i = 0; i < m_arrAnimations.GetCount(); ++i)
    {
        if (m_arrAnimations[i].m_strName == name)
            return true;
    }
    return false;
}

void CBriselObject::IncludeFonts(wxArrayString& fonts)
{
    if (!m_strFontFamily.empty())
        AddIfUnique(fonts, m_strFontFamily);
}

wxString CBriselObject::GetBreakPointCSS(int /*width*/, int /*height*/, int /*maxWidth*/, int /*orientation*/)
{
    return wxString();
}

bool CBriselObject::HasBreakpoints()
{
    return m_pPageItem && m_pPageItem->m_Page.m_arrBreakPoints.GetCount() > 0;
}

bool CBriselObject::UseHTML5()
{
    return m_pPageItem && m_pPageItem->m_Page.m_nDocType == 3;
}

bool CBriselObject::UseXHTML()
{
    return m_pPageItem && m_pPageItem->m_Page.m_nDocType == 2;
}

void CBriselObject::FineTuneFontSize(wxString& css, float delta)
{
    static const wxString marker = wxS("font-size:");
    if (!css.Contains(marker))
        return;
    wxString result;
    size_t position = 0;
    for (;;)
    {
        const size_t found = css.find(marker, position);
        if (found == wxString::npos)
        {
            result += css.Mid(position);
            break;
        }
        size_t cursor = found + marker.length();
        result += css.Mid(position, cursor - position);
        position = cursor;

        // Only a pixel size is shifted: the number, optional blanks, "px".
        while (cursor < css.length() && (css[cursor] == ' ' || css[cursor] == '\t'))
            ++cursor;
        const size_t numberStart = cursor;
        if (cursor < css.length() && (css[cursor] == '-' || css[cursor] == '+'))
            ++cursor;
        bool digits = false;
        while (cursor < css.length() && ((css[cursor] >= '0' && css[cursor] <= '9') || css[cursor] == '.'))
        {
            digits = digits || css[cursor] != '.';
            ++cursor;
        }
        const size_t numberEnd = cursor;
        while (cursor < css.length() && (css[cursor] == ' ' || css[cursor] == '\t'))
            ++cursor;
        double value = 0;
        if (!digits || css.compare(cursor, 2, wxS("px")) != 0 ||
            !css.Mid(numberStart, numberEnd - numberStart).ToCDouble(&value))
            continue; // any other value is copied as it stands
        const float shifted = static_cast<float>(value) + delta;
        result += FormatFixed(shifted, 1);
        position = cursor;
    }
    css = result;
}

void CBriselObject::UpdateFromStyle()
{
}

wxString CBriselObject::GetBkColor()
{
    return wxString();
}

wxString CBriselObject::GetBkImage()
{
    return wxString();
}
