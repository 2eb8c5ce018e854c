// CWebPhotoAlbum: what a published album brings: the inline frame in its
// page, and beside the page the index pages, the large views and the
// pictures rendered into their boxes. The pages are HTML5 in UTF-8 and
// declare it; every text of the album is escaped for where it lands.
#include "objects/gallery/WebPhotoAlbum.h"

#include "core/ColorHelpers.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/PageBuffer.h"
#include "core/StringHelpers.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/gallery/GalleryNames.h"
#include "objects/gallery/ImageEntry.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// Accepts 1 to 32 characters from A-Z, a-z, 0-9, underscore and hyphen. The test compares code
// points, so an accented letter, a dot, a space or a path separator fails, and a prefix cannot
// lead the rendered file into another folder.
bool IsPrefix(const wxString& prefix)
{
    if (prefix.empty() || prefix.length() > 32)
        return false;
    for (const wxUniChar c : prefix)
    {
        const wxUniChar::value_type v = c.GetValue();
        if (!((v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '_' || v == '-'))
            return false;
    }
    return true;
}

// For text between tags; values inside quotes go through Attribute instead.
wxString Text(const wxString& text)
{
    return EscapeText(text);
}

wxString Attribute(const wxString& text)
{
    return ToSafeAttribute(text);
}

// An unset colour becomes black, so each style rule that uses this still gets a colour value.
wxString Colour(const wxColour& colour)
{
    return RGB2String(colour.IsOk() ? colour : *wxBLACK);
}

// Builds one complete CSS rule. GetFontWeightCSS is appended with no indent or line end around it,
// so it has to bring its own line. The same holds for more, which goes in just before the closing
// brace and must consist of finished declarations.
wxString FontRule(const wxString& selector, const wxString& family, bool bold, int size, const wxColour& colour,
                  bool italic, bool underline, const wxString& more = wxString())
{
    wxString rule = selector + wxS("\r\n{\r\n   font-family: ") + GetFontFamilyStack(family, false) + wxS(";\r\n") +
                    GetFontWeightCSS(bold, false) + wxS("   font-size: ") + PointToPixel(size) + wxS("px;\r\n") +
                    wxS("   color: ") + Colour(colour) + wxS(";\r\n");
    if (italic)
        rule += wxS("   font-style: italic;\r\n");
    if (underline)
        rule += wxS("   text-decoration: underline;\r\n");
    return rule + more + wxS("}\r\n");
}

bool WritePage(const wxString& path, const wxString& text)
{
    wxLogNull quiet;
    // The UTF-8 bytes match the charset that PageHead declares. Their count, not the character
    // count of the text, is what the write is compared with.
    const wxScopedCharBuffer bytes = text.utf8_str();
    // Binary mode keeps the CR LF pairs of the page text as they are; text mode on Windows would
    // add a second CR to each.
    wxFFile file(path, "wb");
    // Close counts towards success because buffered bytes may reach the disk only then, so a full
    // disk can show up this late.
    return file.IsOpened() && file.Write(bytes.data(), bytes.length()) == bytes.length() && file.Close();
}
} // namespace

wxString CWebPhotoAlbum::GetThumbnailPrefix() const
{
    // The two prefixes are judged as a pair, and GetLargePrefix must use the same test. Were each
    // replaced alone, a stored thumbnail prefix of large_ beside an empty large prefix would give
    // large_ for both, and the thumbnail would overwrite the large picture. As a pair they become
    // small_ and large_.
    const bool ok = IsPrefix(m_PrefixThumbnails) && IsPrefix(m_PrefixLargeImages) &&
                    m_PrefixThumbnails != m_PrefixLargeImages;
    return ok ? m_PrefixThumbnails : wxString(wxS("small_"));
}

wxString CWebPhotoAlbum::GetLargePrefix() const
{
    const bool ok = IsPrefix(m_PrefixThumbnails) && IsPrefix(m_PrefixLargeImages) &&
                    m_PrefixThumbnails != m_PrefixLargeImages;
    return ok ? m_PrefixLargeImages : wxString(wxS("large_"));
}

wxString CWebPhotoAlbum::GetPagePrefix()
{
    // The list holds one stem per picture, in the order of m_Images, and the page prefix as its
    // last entry. Any other length means the last entry cannot be taken for the prefix, so a fixed
    // name is used. CopyObjectSpecificFiles reads the same list, which keeps the frame's address
    // and the written files in step.
    const std::vector<wxString> stems = DecidePublishedStems(m_pDoc, m_pPageItem, this);
    return stems.size() == m_Images.size() + 1 ? stems.back() : wxString(wxS("PhotoAlbum"));
}

// ---- The inline frame -----------------------------------------------------------

void CWebPhotoAlbum::WriteHTMLCode(CPageBuffer& out, bool bare)
{
    const bool html5 = UseHTML5();
    // CSS draws the border outside the width and height, so both are reduced by it on two sides: a
    // 400 pixel wide object with a border of 2 gets 396, and 396 + 2 + 2 fills 400 again. The
    // $LEFT$, $TOP$ and $Z_INDEX$ marks stay in the text as placeholders.
    wxString style = wxS(" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:") +
                     ToString(m_rect.width - 2 * m_nBorderWidth) + wxS("px;height:") +
                     ToString(m_rect.height - 2 * m_nBorderWidth) + wxS("px;");
    if (!m_bVisible)
        style += wxS("visibility:hidden;");
    style += wxS("z-index:$Z_INDEX$;");
    if (m_ShowFrameBorder && m_nBorderWidth > 0)
    {
        const wxColour border = m_colBorder.IsOk() ? m_colBorder : *wxBLACK;
        // Style 0 would otherwise be looked up as it stands; a frame that shows its border takes
        // the name of style 3 for it.
        style += wxString::Format("border:%dpx #%02X%02X%02X %s;", m_nBorderWidth, border.Red(), border.Green(),
                                  border.Blue(), CBorder::GetStyleName(m_nBorderStyle == 0 ? 3 : m_nBorderStyle));
    }
    else if (html5)
        style += wxS("border:0;");
    style += wxS("\"");
    const wxString id = Attribute(m_strID);
    wxString html;
    // The before, inside and after texts are the user's own markup and go out unescaped; a bare
    // frame leaves all three out.
    if (!bare && !m_strBeforeTag.empty())
        html << m_strBeforeTag;
    // The address is the page prefix followed by 1.html, the name CopyObjectSpecificFiles gives to
    // index page 0. A change to the naming has to be made in both places.
    html << wxS("<iframe name=\"") << id << wxS("\" id=\"") << id << wxS("\"") << style << wxS(" src=\"./")
         << Attribute(EncodeURLPath(GetPagePrefix() + wxS("1.html"))) << wxS("\"");
    // HTML5 frames have no border and show the page's background by
    // themselves; the older attributes are for the older documents.
    if (!html5)
    {
        html << wxS(" frameborder=\"0\"");
        if (m_nFillType == FillTransparent)
            html << wxS(" allowtransparency");
    }
    else
        html << wxS(" title=\"") << Attribute(m_AlbumTitle.empty() ? m_strID : m_AlbumTitle) << wxS("\"");
    // Added while the opening tag is still open, so this text can only hold attributes.
    if (!bare && !m_strInsideTag.empty())
        html << wxS(" ") << m_strInsideTag;
    html << wxS("></iframe>");
    if (!bare && !m_strAfterTag.empty())
        html << m_strAfterTag;
    out.Append(html);
}

// ---- Rendered pictures ----------------------------------------------------------

bool CWebPhotoAlbum::CreateThumbnail(const wxString& source, const wxString& target, int width, int height)
{
    // Silences wxWidgets' own messages about unreadable pictures until the method returns; the
    // caller learns of a failure from the result and collects the file names.
    wxLogNull quiet;
    wxImage image;
    if (source.empty() || !wxFileExists(source) || !image.LoadFile(source, wxBITMAP_TYPE_ANY) || !image.IsOk() ||
        image.GetWidth() <= 0 || image.GetHeight() <= 0 || width <= 0 || height <= 0)
        return false;
    // Fitted into the box, both sides.
    const double scale = std::min(static_cast<double>(width) / image.GetWidth(),
                                  static_cast<double>(height) / image.GetHeight());
    // The smaller of the two ratios keeps the proportions: 1000 x 500 in a box of 100 x 100 gives
    // 0.1 and so 100 x 50. A picture smaller than its box is enlarged. The lower limit of 1
    // matters for extreme shapes: 1000 x 2 in the same box would give a height of 0.2, cut to 0,
    // which is no valid image size.
    const int w = std::max(1, std::min(width, static_cast<int>(image.GetWidth() * scale)));
    const int h = std::max(1, std::min(height, static_cast<int>(image.GetHeight() * scale)));
    image.Rescale(w, h, wxIMAGE_QUALITY_NORMAL);
    if (m_ImageFormat)
    {
        // JPEG has no transparency, so the alpha channel is dropped without blending and the
        // colours stored under transparent pixels become visible.
        if (image.HasAlpha())
            image.ClearAlpha();
        return image.SaveFile(target, wxBITMAP_TYPE_JPEG);
    }
    return image.SaveFile(target, wxBITMAP_TYPE_PNG);
}

// ---- Pages ------------------------------------------------------------------------

namespace
{
struct CAlbumTexts
{
    wxString head;
    // Closes the div, body and html elements that PageHead leaves open, so every page that starts
    // with PageHead has to finish with this text.
    wxString end = wxS("</div>\r\n</body>\r\n</html>\r\n");
};
} // namespace

// Returns everything up to and including the opening album div, with the styles both kinds of page
// share. The background must arrive as a finished address, since it is only escaped for CSS here;
// an empty one leaves the image rule out.
static wxString PageHead(CWebPhotoAlbum& album, const wxString& title, const wxString& background)
{
    wxString language = album.m_pPageItem ? album.m_pPageItem->m_Page.m_strLanguage : wxString();
    // The language ends up in the lang attribute; a value that does not pass as a plain name is
    // replaced by English.
    if (!IsPlainFileName(language))
        language = wxS("en");
    // Without a title the browser title falls back to the album's ID, while the heading in the
    // page body stays empty.
    wxString head = wxS("<!DOCTYPE html>\r\n<html lang=\"") + ToSafeAttribute(language) +
                    wxS("\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>") +
                    EscapeText(title.empty() ? album.m_strID : title) + wxS("</title>\r\n<style>\r\n");
    head << wxS("body\r\n{\r\n   background-color: ")
         << (album.m_nFillType == FillTransparent ? wxString(wxS("transparent")) : Colour(album.m_colFill))
         << wxS(";\r\n");
    if (!background.empty())
        head << wxS("   background-image: url(") << CssUrlSafe(background) << wxS(");\r\n");
    head << wxS("}\r\n");
    head << FontRule(wxS("p.title"), album.m_strFontFamily, album.m_TitleBold, album.m_TitleFontSize,
                     album.m_TitleColor, album.m_TitleItalic, album.m_TitleUnderline);
    head << FontRule(wxS(".description"), album.m_strFontFamily, album.m_DescriptionBold,
                     album.m_DescriptionFontSize, album.m_DescriptionColor, album.m_DescriptionItalic,
                     album.m_DescriptionUnderline);
    head << FontRule(wxS("div.menu"), album.m_strFontFamily, album.m_DescriptionBold, album.m_DescriptionFontSize,
                     album.m_DescriptionColor, album.m_DescriptionItalic, album.m_DescriptionUnderline,
                     wxS("   text-align: center;\r\n"));
    head << wxS("div.album\r\n{\r\n   text-align: center;\r\n}\r\n");
    head << wxS("table\r\n{\r\n   text-align: center;\r\n   margin: 0 auto 0 auto;\r\n   border-spacing: ")
         << album.m_CellSpacing << wxS("px;\r\n}\r\n");
    head << wxS("td\r\n{\r\n   text-align: center;\r\n}\r\n");
    head << wxS("td.thumbnail\r\n{\r\n   width: ") << album.m_ThumbnailWidth
         << wxS("px;\r\n   border-style: solid;\r\n   border-color: ") << Colour(album.m_colBorder)
         << wxS(";\r\n   border-width: 1px;\r\n   text-align: center;\r\n   vertical-align: middle;\r\n   padding: ")
         << album.m_CellPadding << wxS("px;\r\n}\r\n");
    head << wxS("img\r\n{\r\n   border-style: none;\r\n}\r\n");
    head << wxS("a:link, a:visited\r\n{\r\n   color: ") << Colour(album.m_LinkColor) << wxS(";\r\n}\r\n");
    // Has to follow the link and visited rule: both selectors weigh the same in CSS, so the later
    // one wins, and in the other order the hover colour would never show.
    head << wxS("a:hover\r\n{\r\n   color: ") << Colour(album.m_LinkHoverColor) << wxS(";\r\n}\r\n");
    head << wxS("</style>\r\n</head>\r\n<body>\r\n<div class=\"album\">\r\n");
    return head;
}

// Pages count from 0 here but from 1 in file names and labels. The thumbnails are finished
// addresses, one per entry of m_Images in the same order, because a picture's index is used for
// both arrays.
wxString CWebPhotoAlbum::GetIndexPage(int page, const wxArrayString& thumbnails, const wxString& pagePrefix)
{
    const int columns = GetColumnCount();
    const int rows = GetRowCount();
    const int count = static_cast<int>(m_Images.size());
    // Rounds up: 7 pictures at 6 per page give (7 + 5) / 6 = 2 pages. An empty album would give 0
    // and is raised to 1. CopyObjectSpecificFiles uses the same sum, so each page link has a file
    // behind it.
    const int pages = std::max(1, (count + rows * columns - 1) / (rows * columns));
    wxString background;
    // A web address is used as it is. A local image is addressed relative to the page, by its bare
    // name and the images subfolder if there is one, which has to agree with where
    // CopyObjectSpecificFiles copies it.
    if (!m_strBackgroundImage.empty() && m_nFillType == FillImage)
        background = IsURL(m_strBackgroundImage) ? m_strBackgroundImage
                                                 : wxS("./") + EncodeURLPath([this] {
                                                       wxString none;
                                                       const wxString sub =
                                                           PrepareImagesFolder(none, StripFileName(m_strBackgroundImage));
                                                       return (sub.empty() ? wxString() : sub + wxS("/")) +
                                                              StripFileName(m_strBackgroundImage);
                                                   }());
    wxString html = PageHead(*this, m_AlbumTitle, background);
    html << wxS("<p class=\"title\">") << Text(m_AlbumTitle) << wxS("</p>\r\n");
    html << wxS("<p class=\"description\">") << Text(m_AlbumDescription) << wxS("</p>\r\n");
    html << wxS("<table>\r\n");
    // Every row of the page and its menu are as many columns wide as its
    // first row: a short last row is filled with empty cells.
    const int filled = std::max(1, std::min(columns, count - page * rows * columns));
    int at = page * rows * columns;
    // Stops at the last picture, so a page that is not full gets no empty rows.
    for (int row = 0; row < rows && at < count; ++row)
    {
        html << wxS("   <tr>\r\n");
        int column = 0;
        for (; column < columns && at < count; ++column, ++at)
        {
            const wxString title = Attribute(ImageEntryField(m_Images[at], 1));
            html << wxS("      <td class=\"thumbnail\"><a href=\"./") << Attribute(EncodeURLPath(pagePrefix))
                 << wxS("_large") << (at + 1) << wxS(".html\"><img src=\"") << Attribute(thumbnails[at])
                 << wxS("\" title=\"") << title << wxS("\" alt=\"") << title << wxS("\"></a></td>\r\n");
        }
        // Only a short row below a full one needs this: 5 pictures in 3 columns leave 2 in the
        // second row and add one empty cell.
        for (; column < filled; ++column)
            html << wxS("      <td></td>\r\n");
        html << wxS("   </tr>\r\n");
    }
    // The menu spans the columns this page fills.
    html << wxS("   <tr>\r\n      <td colspan=\"") << filled << wxS("\"><div class=\"menu\">") << Text(m_LabelPage);
    for (int k = 0; k < pages; ++k)
    {
        if (k == page)
            html << wxS("[") << (page + 1) << wxS("]");
        else
            html << wxS("<a href=\"") << Attribute(EncodeURLPath(pagePrefix)) << (k + 1) << wxS(".html\">[")
                 << (k + 1) << wxS("]</a>");
    }
    html << wxS("</div></td>\r\n   </tr>\r\n</table>\r\n");
    return html + CAlbumTexts().end;
}

// Links to the neighbours and back to the index page that holds the picture. Both address arrays
// run parallel to m_Images, and an index outside the album gives an empty text.
wxString CWebPhotoAlbum::GetLargeView(int i, const wxArrayString& thumbnails, const wxArrayString& larges,
                                      const wxString& pagePrefix)
{
    const int count = static_cast<int>(m_Images.size());
    if (i < 0 || i >= count)
        return wxEmptyString;
    // Whole division finds the index page: picture 13 at 6 per page is on page 2, whose file
    // number is 3, hence the page + 1 in the link below.
    const int page = i / (GetRowCount() * GetColumnCount());
    const wxString prefix = Attribute(EncodeURLPath(pagePrefix));
    const wxString title = ImageEntryField(m_Images[i], 1);
    wxString description = ImageEntryField(m_Images[i], 2);
    // A CR LF line break goes on to the escaping as a single LF.
    description.Replace(wxS("\r"), wxEmptyString);
    auto strip = [&] {
        wxString cells;
        // Always yields five cells with the current picture in the middle. Positions outside the
        // album become empty cells, so for picture 0 the first two are blank and the thumbnails do
        // not shift.
        for (int k = i - 2; k <= i + 2; ++k)
        {
            if (k >= 0 && k < count)
            {
                const wxString t = Attribute(ImageEntryField(m_Images[k], 1));
                cells << wxS("<td class=\"thumbnail\"><a href=\"") << prefix << wxS("_large") << (k + 1)
                      << wxS(".html\"><img src=\"") << Attribute(thumbnails[k]) << wxS("\" title=\"") << t
                      << wxS("\" alt=\"") << t << wxS("\"></a></td>\r\n");
            }
            else
                cells << wxS("<td class=\"thumbnail\"></td>\r\n");
        }
        return cells;
    };
    wxString html = PageHead(*this, title, wxString());
    html << wxS("<table>\r\n<tr>\r\n");
    // File numbers start at 1 while i starts at 0, so the previous picture is number i and the
    // next is i + 2. At either end of the album the label stays as plain text, which keeps the
    // table at three cells.
    if (i > 0)
        html << wxS("   <td class=\"description\"><p class=\"description\"><a href=\"") << prefix << wxS("_large")
             << i << wxS(".html\" title=\"") << Attribute(m_LabelPreviousImage) << wxS("\">&lt;&lt; ")
             << Text(m_LabelPrevious) << wxS("</a></p></td>\r\n");
    else
        html << wxS("   <td><p class=\"description\">&lt;&lt; ") << Text(m_LabelPrevious) << wxS("</p></td>\r\n");
    // Three columns wide above the strip of five, so that the links line up with it.
    html << (m_NavigationType == 1 ? wxS("   <td colspan=\"3\">") : wxS("   <td>"))
         << wxS("<p class=\"description\"><a href=\"./") << prefix << (page + 1)
         << wxS(".html\" title=\"") << Attribute(m_LabelReturnToIndex) << wxS("\">") << Text(m_LabelReturnToIndex)
         << wxS("</a></p></td>\r\n");
    if (i + 1 < count)
        html << wxS("   <td><p class=\"description\"><a href=\"") << prefix << wxS("_large") << (i + 2)
             << wxS(".html\" title=\"") << Attribute(m_LabelNextImage) << wxS("\">") << Text(m_LabelNext)
             << wxS(" &gt;&gt;</a></p></td>\r\n");
    else
        html << wxS("   <td><p class=\"description\">") << Text(m_LabelNext) << wxS(" &gt;&gt;</p></td>\r\n");
    html << wxS("</tr>\r\n");
    if (m_NavigationType == 1)
        html << wxS("<tr>\r\n") << strip() << wxS("</tr>\r\n");
    html << wxS("</table>\r\n");
    html << wxS("<p class=\"title\">") << Text(title) << wxS("</p>\r\n");
    html << wxS("<img src=\"") << Attribute(larges[i]) << wxS("\" title=\"") << Attribute(title) << wxS("\" alt=\"")
         << Attribute(title) << wxS("\">\r\n");
    html << wxS("<p class=\"description\">") << Text(description) << wxS("</p>\r\n");
    // Navigation type 1 puts the strip in the table of links above the picture, type 2 in a table
    // of its own below the description; other values show none.
    if (m_NavigationType == 2)
        html << wxS("<table>\r\n<tr>\r\n") << strip() << wxS("</tr>\r\n</table>\r\n");
    return html + CAlbumTexts().end;
}

// Renders the pictures first, since the pages need their addresses, then writes the pages and
// copies the background. A failure does not stop the run: the names are collected and reported
// together through GetPublishError.
bool CWebPhotoAlbum::CopyObjectSpecificFiles(wxString& folder, bool /*modifiedOnly*/)
{
    m_strPublishError.clear();
    wxArrayString failed;
    // The subfolder is asked for once with a sample name of the output format, and it then serves
    // all rendered pictures.
    const wxString sub = PrepareImagesFolder(folder, m_ImageFormat ? wxS("x.jpg") : wxS("x.png"));
    const wxString ext = m_ImageFormat ? wxS(".jpg") : wxS(".png");
    const wxString base = sub.empty() ? folder : folder + wxS("/") + sub;
    // The same place as base, but as an address relative to the page: a subfolder named images
    // gives ./images/, and without one the pictures lie beside the pages.
    const wxString url = wxS("./") + (sub.empty() ? wxString() : EncodeURLPath(sub) + wxS("/"));
    const std::vector<wxString> stems = DecidePublishedStems(m_pDoc, m_pPageItem, this);
    const int count = static_cast<int>(m_Images.size());
    wxArrayString thumbnails, larges;
    for (int i = 0; i < count; ++i)
    {
        const wxString file = ImageEntryField(m_Images[i], 0);
        const wxString stem = i < static_cast<int>(stems.size()) ? stems[i] : wxFileName(file).GetName();
        const wxString large = GetLargePrefix() + stem + ext;
        const wxString small = GetThumbnailPrefix() + stem + ext;
        const wxString local = m_pDoc && !IsURL(file) ? m_pDoc->GetAbsolutePath(file) : file;
        // If the large picture fails the small one is not tried, so a picture is listed once at
        // most.
        if (!CreateThumbnail(local, base + wxS("/") + large, m_LargeImageWidth, m_LargeImageHeight) ||
            !CreateThumbnail(local, base + wxS("/") + small, m_ThumbnailWidth, m_ThumbnailHeight))
            failed.Add(file);
        // Added even when rendering failed. Skipping an entry would shift the later ones, and the
        // pages would show the wrong pictures or read past the end of the arrays.
        thumbnails.Add(url + EncodeURLPath(small));
        larges.Add(url + EncodeURLPath(large));
    }
    const wxString prefix = stems.size() == m_Images.size() + 1 ? stems.back() : GetPagePrefix();
    const int perPage = GetRowCount() * GetColumnCount();
    // An album without pictures still has its first index page, which its frame shows.
    const int pages = std::max(1, (count + perPage - 1) / perPage);
    for (int page = 0; page < pages; ++page)
    {
        // Each picture belongs to exactly one index page, so its large view is written once. With
        // 7 pictures at 6 per page, page 0 writes views 1 to 6 and page 1 writes view 7.
        for (int i = page * perPage; i < std::min(count, (page + 1) * perPage); ++i)
        {
            const wxString path = folder + wxS("/") + prefix + wxString::Format("_large%d.html", i + 1);
            if (!WritePage(path, GetLargeView(i, thumbnails, larges, prefix)))
                failed.Add(StripFileName(path));
        }
        const wxString path = folder + wxS("/") + prefix + wxString::Format("%d.html", page + 1);
        if (!WritePage(path, GetIndexPage(page, thumbnails, prefix)))
            failed.Add(StripFileName(path));
    }
    if (!m_strBackgroundImage.empty() && m_nFillType == FillImage && !IsURL(m_strBackgroundImage))
    {
        const wxString source = m_pDoc ? m_pDoc->GetAbsolutePath(m_strBackgroundImage) : m_strBackgroundImage;
        const wxString name = StripFileName(source);
        const wxString target = PrepareImagesFolder(folder, name);
        // The name is checked before it becomes part of the target path; a name that fails the
        // check is reported and nothing is copied.
        if (!IsPlainFileName(name) ||
            !CopyRegularFile(source, (target.empty() ? folder : folder + wxS("/") + target) + wxS("/") + name))
            failed.Add(m_strBackgroundImage);
    }
    if (failed.empty())
        return true;
    wxString list;
    // Names the first five only, to keep the message short: 8 failures give five names and a count
    // of 3 more.
    for (size_t i = 0; i < failed.size() && i < 5; ++i)
        list << wxS("\n") << failed[i];
    if (failed.size() > 5)
        list << wxS("\n") << wxString::Format(_("and %d more"), static_cast<int>(failed.size() - 5));
    m_strPublishError = wxString::Format(_("The photo album '%s' could not publish these files:%s"), m_strID, list);
    return false;
}
