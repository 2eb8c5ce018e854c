// CWebPhotoGallery: what the gallery gives its published page: the head
// tags and start script of its lightbox style, the rules of the table (plain,
// polaroid and framed presentations), the size rules of its pictures, and the
// table of links around the thumbnails. Generation reads the settings and
// changes none of them: a style's default settings, the default prefix and
// the thumbnails a frame style needs are taken for the page only.
#include "objects/gallery/WebPhotoGallery.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LightboxStyle.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "objects/gallery/ImageEntry.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <set>

namespace
{
// Values other than 1 and 2 count as left, so the rules built from the word always get a complete
// text-align.
const char* AlignWord(int align)
{
    return align == 1 ? "center" : align == 2 ? "right" : "left";
}

// Returns an empty array for an empty setting without calling Split. GetScale and GetRotate rely
// on this to find out, before they divide by the count, that there is nothing to pick from. Split
// works on a local copy of the text.
wxArrayString SplitList(const wxString& text)
{
    wxString copy = text;
    wxArrayString values;
    if (!copy.empty())
        Split(copy, wxS(","), values);
    return values;
}

// The closing brace follows lines directly, so whatever is passed in has to end with its own line
// break.
wxString Rule(const wxString& selector, const wxString& lines)
{
    return selector + wxS("\r\n{\r\n") + lines + wxS("}\r\n");
}

// Writes the same width for all four sides, so 4 gives "padding: 4px 4px 4px 4px;". The line break
// is included, ready for Rule.
wxString FourTimes(int value)
{
    const wxString px = ToString(value) + wxS("px");
    return wxS("   padding: ") + px + wxS(" ") + px + wxS(" ") + px + wxS(" ") + px + wxS(";\r\n");
}
} // namespace

// ---- Polaroid lists -----------------------------------------------------------

wxString CWebPhotoGallery::GetScale(int index) const
{
    const wxArrayString values = SplitList(m_PolaroidScales);
    if (values.empty() || index < 0)
        return wxEmptyString;
    // The list repeats once it runs out: with three scales, picture 4 takes entry 1. Negative
    // indexes are refused above because size() is unsigned and the remainder would be taken from a
    // huge number.
    return values[index % values.size()];
}

wxString CWebPhotoGallery::GetRotate(int index) const
{
    const wxArrayString values = SplitList(m_PolaroidRotations);
    if (values.empty() || index < 0)
        return wxEmptyString;
    // Wraps round like GetScale, but over the rotations, so the two lists may differ in length.
    return values[index % values.size()];
}

// Ranks the picture's scale among the distinct scales, the lowest getting the highest number. With
// the scales 0.8, 1.0 and 1.2, a picture at 0.8 gets 3 and one at 1.2 gets 1. The order is that of
// the texts, not of parsed numbers. An empty scale list gives 0.
int CWebPhotoGallery::GetzIndex(int index) const
{
    const wxArrayString values = SplitList(m_PolaroidScales);
    wxArrayString distinct;
    for (const wxString& value : values)
        AddIfUnique(distinct, value);
    std::sort(distinct.begin(), distinct.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    const wxString scale = GetScale(index);
    for (size_t i = 0; i < distinct.size(); ++i)
        if (distinct[i] == scale)
            return static_cast<int>(distinct.size() - i);
    return 0;
}

// ---- Lightbox --------------------------------------------------------------------

wxString CWebPhotoGallery::ReadLightboxIni(const wxString& group, const wxString& key) const
{
    return ReadLightboxSetting(m_LightboxStyle, group, key);
}

wxString CWebPhotoGallery::GetHeaderHTML()
{
    if (!UsesLightbox())
        return wxEmptyString;
    return GetLightBoxHeaderHTML(m_LightboxStyle);
}

// Builds the script in a fixed order: first the line that prepares the links, then the style's own
// start script with its placeholders filled in. The style's script may look for rel as soon as it
// runs, so the links must carry it by then.
wxString CWebPhotoGallery::GetDocumentReadyScript()
{
    if (!UsesLightbox())
        return wxEmptyString;
    // The ID is checked as an element id; in a script it stands in quotes.
    const wxString id = EscapeJSString(m_strID);
    wxString script;
    if (UseHTML5())
    {
        // This has to equal the value WriteHTMLCode puts in data-rel, or the selector finds no
        // link. For the ID Gallery1 the prettyphoto style, matched in any case, gives
        // prettyPhoto_Gallery1[Gallery1]; other styles use Gallery1 alone.
        const wxString rel = m_LightboxStyle.Lower() == wxS("prettyphoto")
                                 ? wxS("prettyPhoto_") + id + wxS("[") + id + wxS("]")
                                 : id;
        // On HTML5 pages the links are written with data-rel in place of rel, so the value is
        // copied into rel when the page is ready.
        script << wxS("   $(\"a[data-rel='") << rel << wxS("']\").attr('rel', '") << rel << wxS("');\r\n   ");
    }
    // Without the style's ini file there is no start script to read. What is returned is then the
    // data-rel line, or nothing on pages that are not HTML5.
    if (!wxFileExists(wxFileName(GetLightboxStyleFolder(m_LightboxStyle), wxS("lightbox.ini")).GetFullPath()))
        return script;
    script += ReadLightboxIni(wxS("init"), wxS("script"));
    script.Replace(wxS("$ID$"), id);
    script.Replace(wxS("$WIDTH$"), ToString(m_rect.width));
    script.Replace(wxS("$HEIGHT$"), ToString(m_rect.height));
    // The style's defaults serve while the gallery has none of its own;
    // they are not stored in it.
    wxString settings = m_LightboxSettings;
    if (settings.empty())
        settings = ReadLightboxIni(wxS("init"), wxS("settings"));
    // The settings go in after the other placeholders, so $ID$, $WIDTH$ and $HEIGHT$ are replaced
    // in the style's script but not inside the settings.
    script.Replace(wxS("$SETTINGS$"), settings);
    // The settings are script the designer writes; still nothing in them
    // ends the page's script element or starts PHP on a PHP page.
    script.Replace(wxS("</"), wxS("<\\/"));
    // In a script string the added backslash drops out again, so the text keeps its meaning. Both
    // replacements must come after the settings have been inserted, or they would miss them.
    script.Replace(wxS("<?"), wxS("<\\?"));
    script += wxS("\r\n");
    return script;
}

// ---- Rules ------------------------------------------------------------------------

wxString CWebPhotoGallery::GetBreakPointCSS(int width, int height, int /*maxWidth*/, int /*orientation*/)
{
    // A break point gets the same kind of size rules as the base page, worked out for its own
    // width and height; the other two arguments do not affect the result.
    return GetBreakPointCSSInternal(width, height, false);
}

// Writes one size rule for each picture, addressed by the ID that WriteHTMLCode gives its img
// element: the gallery's ID, "_img" and the picture's index. Change the two together, or the
// pictures lose their sizes.
wxString CWebPhotoGallery::GetBreakPointCSSInternal(int width, int height, bool /*unused*/)
{
    const int n = static_cast<int>(m_Images.size());
    const int cols = std::min(m_Columns, n);
    if (cols < 1)
        return wxEmptyString;
    wxString css;
    for (int i = 0; i < n; ++i)
    {
        // GetImageSpace keeps the height from going negative but not the width, which drops below
        // 0 when spacing, padding and frames need more than the gallery has. CSS rejects negative
        // sizes, hence the lower limit of 0 on both.
        const wxSize space = GetImageSpace(i, width, height);
        css << wxS("#") << EscapeCSSIdentifier(m_strID + wxString::Format("_img%d", i))
            << wxS("\r\n{\r\n   width: ") << std::max(0, space.x)
            << wxS("px;\r\n   height: ") << std::max(0, space.y) << wxS("px;\r\n}\r\n");
    }
    return css;
}

// The rules put together here start from the table's ID, so galleries on one page do not style
// each other. Polaroid rules follow the shared ones and build on them.
wxString CWebPhotoGallery::GetCSS()
{
    const wxString id = wxS("#") + EscapeCSSIdentifier(m_strID);
    const wxString weight = GetFontWeightCSS(m_FontBold, false);
    const wxString fontLine = wxS("   font-family: ") + GetFontFamilyStack(m_strFontFamily, false) + wxS(";\r\n");
    const wxString size = PointToPixel(m_nFontSize);
    const wxString shadow = GetBoxShadowCSS(m_nShadowOffsetX, m_nShadowOffsetY, m_nShadowBlur, m_colShadow, 255);
    const bool polaroid = IsPolaroid();
    wxString css;

    // The spacing here and the cell padding in the next rule are the amounts GetImageSpace
    // subtracts before it divides the gallery among its cells. If one side changes, the pictures
    // no longer fit their cells.
    css << Rule(id, wxS("   border-spacing: ") + ToString(m_CellSpacing) +
                        wxS("px;\r\n   width: 100%;\r\n   height: 100%;\r\n") + GetAnimationCSS());
    css << Rule(id + wxS(" .image"), FourTimes(m_CellPadding) + wxS("   text-align: ") +
                                         AlignWord(m_HorizontalAlign) + wxS(";\r\n   vertical-align: ") +
                                         (m_nVerticalAlign == 1   ? wxS("middle")
                                          : m_nVerticalAlign == 2 ? wxS("bottom")
                                                                  : wxS("top")) +
                                         wxS(";\r\n"));
    // Polaroids show their title inside the card, so WriteHTMLCode writes no caption cells for
    // them and this rule is left out.
    if (!polaroid && m_IncludeTitle)
    {
        wxString lines = wxS("   color: ") + RGB2String(m_TextColor) + wxS(";\r\n") + fontLine + weight +
                         wxS("   font-size: ") + size + wxS("px;\r\n");
        if (m_FontItalic)
            lines += wxS("   font-style: italic;\r\n");
        lines += wxS("   margin: 0;\r\n   text-align: ") + wxString(AlignWord(m_TextAlign)) +
                 wxS(";\r\n   text-decoration: none;\r\n   padding: 0;\r\n");
        css << Rule(id + wxS(" .caption"), lines);
    }
    wxString image;
    // In the default style CSS draws the border and shadow. Other styles get a zero border here,
    // as their frame is part of the thumbnail or, for a polaroid, is the card around the picture.
    if (m_StyleName == DefaultStyle)
    {
        // A colour that is not set has no components to read, so black takes its place: a width of
        // 2 then gives "border: 2px #000000 solid;".
        const wxColour border = m_ImageBorderColor.IsOk() ? m_ImageBorderColor : *wxBLACK;
        image << wxString::Format("   border: %dpx #%02X%02X%02X solid;\r\n", m_ImageBorderWidth, border.Red(),
                                  border.Green(), border.Blue())
              << shadow;
    }
    else
        image << wxS("   border-width: 0;\r\n");
    // As a block, the picture has a line to itself and the title generated after it falls below.
    // The bottom margin is the gap between the two.
    if (polaroid)
        image << wxS("   display: block;\r\n   margin-bottom: ") << m_ImageBorderWidth << wxS("px;\r\n");
    css << Rule(id + wxS(" .image img"), image);
    css << GetBreakPointCSSInternal(m_rect.width, m_rect.height, false);

    if (polaroid)
    {
        const wxString rotate2 = wxS("   -webkit-transform: rotate(-2deg);\r\n   -moz-transform: rotate(-2deg);\r\n   "
                                     "-ms-transform: rotate(-2deg);\r\n   transform: rotate(-2deg);\r\n");
        // The link itself is the card: the border colour fills its background and the border width
        // becomes its padding.
        wxString card = wxS("   background: ") + RGB2String(m_ImageBorderColor) + wxS(";\r\n   display: inline;\r\n");
        // A float has no centre, so centred galleries float their cards to the left as well.
        card += m_HorizontalAlign == 2 ? wxS("   float: right;\r\n") : wxS("   float: left;\r\n");
        card += wxS("   margin: 0;\r\n   width: auto;\r\n") + FourTimes(m_ImageBorderWidth);
        if (m_IncludeTitle)
        {
            // The title is generated content of the link, so its font, colour and alignment are
            // set on the link rather than on a caption.
            card += wxS("   text-align: ") + wxString(AlignWord(m_TextAlign)) + wxS(";\r\n") + fontLine + weight +
                    wxS("   font-size: ") + size + wxS("px;\r\n");
            if (m_FontItalic)
                card += wxS("   font-style: italic;\r\n");
            card += wxS("   text-decoration: none;\r\n   color: ") + RGB2String(m_TextColor) +
                    wxS(";\r\n   line-height: ") + size + wxS("px;\r\n");
        }
        card += shadow;
        if (m_RotatePolaroids)
            card += rotate2;
        css << Rule(id + wxS(" a"), card);
        // Prints the link's title attribute under the picture, which is why WriteHTMLCode has to
        // write that attribute on polaroid links.
        if (m_IncludeTitle)
            css << Rule(id + wxS(" a:after"), wxS("   content: attr(title);\r\n"));
        // With variable sizes the links carry an imgN class instead, whose transform holds both
        // scale and angle.
        if (m_RotatePolaroids && !m_VariablePolaroidSizes)
            css << Rule(id + wxS(" .rotate4deg"),
                        wxS("   -webkit-transform: rotate(4deg);\r\n   -moz-transform: rotate(4deg);\r\n   "
                            "-ms-transform: rotate(4deg);\r\n   transform: rotate(4deg);\r\n"));
        const int n = static_cast<int>(m_Images.size());
        const int cols = std::min(m_Columns, n);
        if (m_VariablePolaroidSizes && cols >= 1)
        {
            // Rounds up to whole rows: 5 pictures in 3 columns make 2 rows, and so the rules img0
            // to img5.
            const int rows = n / cols + (n % cols ? 1 : 0);
            for (int i = 0; i < rows * cols; ++i)
            {
                wxString transform = wxS("scale(") + GetScale(i) + wxS(")");
                // Adding the row number shifts the angles by one per row. With 3 columns and 3
                // angles, picture 3 takes entry 4 % 3 = 1 and not the angle of picture 0 right
                // above it.
                if (m_RotatePolaroids)
                    transform += wxS(" rotate(") + GetRotate(i + i / cols) + wxS("deg)");
                // A class selector outranks the plain link selector, so this transform replaces
                // the card's -2 degree tilt as a whole; it is not added to it.
                css << Rule(id + wxS(" .img") + ToString(i),
                            wxS("   -webkit-transform: ") + transform + wxS(";\r\n   -moz-transform: ") + transform +
                                wxS(";\r\n   -ms-transform: ") + transform + wxS(";\r\n   transform: ") + transform +
                                wxS(";\r\n   z-index: ") + ToString(GetzIndex(i)) + wxS(";\r\n"));
            }
        }
        if (m_RotatePolaroids)
        {
            // The card under the pointer grows to 1.2, or to the largest listed scale if that is
            // higher, so that a big card does not shrink. The scales 0.8 and 1.5 give 1.50.
            // Entries that are no number, or are 100 or more, are passed over. Parsing and writing
            // both use the decimal point whatever the locale, as CSS demands.
            double factor = 1.2;
            for (const wxString& value : SplitList(m_PolaroidScales))
            {
                double number = 0;
                if (value.ToCDouble(&number) && number > factor && number < 100)
                    factor = number;
            }
            const wxString scale = wxString::FromCDouble(factor, 2);
            // This transform has no rotate, so the card straightens while the pointer is on it,
            // and the high z-index lifts it over its neighbours.
            css << Rule(id + wxS(" a:hover"), wxS("   -webkit-transform: scale(") + scale +
                                                  wxS(");\r\n   -moz-transform: scale(") + scale +
                                                  wxS(");\r\n   -ms-transform: scale(") + scale +
                                                  wxS(");\r\n   transform: scale(") + scale +
                                                  wxS(");\r\n   position: relative;\r\n   z-index: 1111;\r\n"));
        }
    }
    css << GetTransitionCSS(true);
    return css;
}

// ---- Body ----------------------------------------------------------------------------

void CWebPhotoGallery::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    // The markup is collected here and appended to the page in one piece at the end. With bare
    // set, the texts before and after the table and the custom style are left out.
    wxString html;
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    html << wxS("<table id=\"") << ToSafeAttribute(m_strID) << wxS("\"");
    if (!bare && !m_strCustomStyle.empty())
        html << wxS(" style=\"") << ToSafeAttribute(m_strCustomStyle) << wxS("\"");
    html << wxS(">\r\n");

    // A frame style exists only in the generated thumbnails.
    const bool thumbnails = m_GenerateThumbnails || !IsPlainStyle();
    const bool polaroid = IsPolaroid();
    const bool lightbox = UsesLightbox();
    wxString rel;
    if (lightbox)
    {
        // All links share this value, so it is read once, before the loop.
        rel = ReadLightboxIni(wxS("attribute"), wxS("rel"));
        rel.Replace(wxS("$ID$"), m_strID);
    }
    const int n = static_cast<int>(m_Images.size());
    // Fewer pictures than columns make a narrower table: 2 pictures at 4 columns give one row of
    // two cells. With no pictures the table stays empty and nothing is divided by 0.
    const int cols = std::min(m_Columns, n);
    if (cols >= 1)
    {
        // Holds one name per picture in the gallery's order, so names[i] belongs to m_Images[i].
        const std::vector<SPublishedName> names = GetPublishedNames();
        wxArrayString captions;
        // Silences wxWidgets' own messages while pictures are tested and loaded in the loop.
        wxLogNull quiet;
        for (int i = 0; i < n; ++i)
        {
            const int row = i / cols;
            const int column = i % cols;
            if (column == 0)
                html << wxS("   <tr>\r\n");
            const wxString file = ImageEntryField(m_Images[i], 0);
            const wxString title = ImageEntryField(m_Images[i], 1);
            const SPublishedName& name = names[i];
            const wxString link = EncodeURLPath(GetPublishedImage(name));
            if (!WhyNotPublished(file).empty())
            {
                // A picture that is missing or no picture leaves its cell
                // empty, as on the canvas: no broken image in the page.
                html << wxS("      <td class=\"image\"></td>\r\n");
                // The title is kept although the cell is empty. Captions are matched to pictures
                // by position, so dropping one would move the later ones in the row a column to
                // the left.
                if (m_IncludeTitle && !polaroid)
                    captions.Add(title);
            }
            else
            {
                html << wxS("      <td class=\"image\"><a href=\"");
                // The window is opened by onclick; its "return false" keeps the browser from
                // following the "#".
                if (m_Target == TargetPopup)
                    html << wxS("#");
                else
                    html << ToSafeAttribute(link);
                html << wxS("\"");
                if (m_Target == TargetNamed)
                    html << wxS(" target=\"") << ToSafeAttribute(m_TargetName) << wxS("\"");
                if (m_Target == TargetPopup)
                {
                    // The picture is loaded for its size, as the window is made 20 pixels larger
                    // each way: 800 by 600 opens at 820 by 620. A picture that does not load
                    // counts as 0 by 0.
                    wxImage picture;
                    int w = 0, h = 0;
                    if (wxFileExists(file) && picture.LoadFile(file, wxBITMAP_TYPE_ANY) && picture.IsOk())
                    {
                        w = picture.GetWidth();
                        h = picture.GetHeight();
                    }
                    // Two layers of escaping, in this order: the browser first decodes the
                    // attribute and then reads the script, so the script strings are escaped first
                    // and the whole call afterwards.
                    wxString call = wxS("window.open('") + EscapeJSString(link) + wxS("', '") + wxS("','width=") +
                                    ToString(w + 20) + wxS(",height=") + ToString(h + 20);
                    // For a popup the inside-tag text serves as further window features, joined to
                    // width and height by a comma.
                    if (!m_strInsideTag.empty())
                        call += wxS(",") + EscapeJSString(m_strInsideTag);
                    call += wxS("'); return false;");
                    html << wxS(" onclick=\"") << ToSafeAttribute(call) << wxS("\"");
                }
                if (m_Target == TargetNew)
                    html << wxS(" target=\"_blank\"");
                if (m_Target == TargetLightbox)
                {
                    html << (UseHTML5() ? wxS(" data-rel=\"") : wxS(" rel=\"")) << ToSafeAttribute(rel) << wxS("\"");
                    if (!title.empty())
                        html << wxS(" title=\"") << ToSafeAttribute(title) << wxS("\"");
                }
                // From here on shownTitle is finished markup and goes into alt and title without
                // another round of escaping.
                wxString shownTitle = ToSafeAttribute(title);
                if (m_Target != TargetLightbox && polaroid)
                {
                    // The card prints the title attribute, so an untitled card gets a space that
                    // keeps its title line, and with it the card's height.
                    if (title.empty())
                        shownTitle = wxS("&nbsp;");
                    html << wxS(" title=\"") << shownTitle << wxS("\"");
                }
                // The index ties the link to its imgN rule. Otherwise tilted cards alternate like
                // a chessboard: in 3 columns pictures 1, 3 and 5 get the 4 degree class and the
                // others keep -2 degrees.
                if (m_VariablePolaroidSizes)
                    html << wxS(" class=\"img") << i << wxS("\"");
                else if (m_RotatePolaroids && (row + column) % 2 == 1)
                    html << wxS(" class=\"rotate4deg\"");
                html << wxS("><img alt=\"") << shownTitle << wxS("\" id=\"") << ToSafeAttribute(m_strID) << wxS("_img")
                     << i << wxS("\" src=\"");
                // The same name functions give CopyObjectSpecificFiles its targets, so the address
                // written here meets the file copied there.
                const wxString source = thumbnails ? GetPublishedThumbnail(name, file) : GetPublishedImage(name);
                html << ToSafeAttribute(EncodeURLPath(source)) << wxS("\"");
                if (m_IncludeTitle && !shownTitle.empty())
                    html << wxS(" title=\"") << shownTitle << wxS("\"");
                html << wxS("></a>");
                if (m_IncludeTitle && !polaroid)
                    captions.Add(title);
                html << wxS("</td>\r\n");
            }
            // The last picture closes its row even when it is short: 5 pictures in 3 columns end
            // with a row of two cells.
            if (column == cols - 1 || i == n - 1)
            {
                html << wxS("   </tr>\r\n");
                // The list is filled when titles are shown outside the card, and then has one
                // entry per cell, empty titles included, so captions line up with the pictures
                // above.
                if (!captions.empty())
                {
                    html << wxS("   <tr>\r\n");
                    // Captions are the designer's markup, as written, but
                    // for a PHP tag, which a page published as PHP would run.
                    for (wxString caption : captions)
                    {
                        caption.Replace(wxS("<?"), wxS("&lt;?"));
                        html << wxS("      <td class=\"caption\">") << caption << wxS("</td>\r\n");
                    }
                    html << wxS("   </tr>\r\n");
                    // Emptied for the next row, which would otherwise repeat these captions.
                    captions.clear();
                }
            }
        }
    }
    html << wxS("</table>\r\n");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out.Append(html);
}
