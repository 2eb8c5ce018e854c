// CWebPhotoAlbum: fields and defaults, the record, copying, the entries as
// assets, replace and the sketch of the first index page on the canvas.
#include "objects/gallery/WebPhotoAlbum.h"
#include "core/ClipScope.h"
#include "core/StoredGeometry.h"

#include "app/BriselApp.h"
#include "core/LinkHelpers.h"
#include "core/wxSerialize.h"
#include "model/Border.h"
#include "model/BriselDoc.h"
#include "objects/gallery/ImageEntry.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

// Registers the class with the wxWidgets run-time type system, on which the wxDynamicCast tests
// for albums rely. The macro creates objects through the default constructor, so that constructor
// must remain.
wxIMPLEMENT_DYNAMIC_CLASS(CWebPhotoAlbum, CBriselObject);

CWebPhotoAlbum::CWebPhotoAlbum()
{
    CommonConstruct();
}

CWebPhotoAlbum::CWebPhotoAlbum(const wxRect& rect) : CBriselObject(rect)
{
    CommonConstruct();
}

CWebPhotoAlbum::~CWebPhotoAlbum() = default;

// Defaults common to both constructors. It runs in the constructor body, after the base class is
// built, and so can also replace inherited values such as fill, border and font. A new field needs
// its default here, and a place in Serialize and Clone.
void CWebPhotoAlbum::CommonConstruct()
{
    m_Columns = 3;
    m_Rows = 3;
    m_ThumbnailWidth = 100;
    m_ThumbnailHeight = 100;
    m_LargeImageWidth = 320;
    m_LargeImageHeight = 240;
    m_ShowFrameBorder = true;
    m_NavigationType = 1;
    m_AlbumTitle = _("Untitled Album");
    m_AlbumDescription = _("Welcome to my photoalbum");
    m_PrefixThumbnails = wxS("small_");
    m_PrefixLargeImages = wxS("large_");
    m_LinkColor = *wxBLACK;
    m_LinkHoverColor = wxColour(215, 215, 215);
    m_LabelPrevious = _("Previous");
    m_LabelPage = _("Page:");
    m_LabelNextImage = _("Next Image");
    m_LabelNext = _("Next");
    m_LabelPreviousImage = _("Previous Image");
    m_LabelReturnToIndex = _("Index");
    // Zero publishes pictures as .png, any other value as .jpg; see ClaimObject in the names code.
    m_ImageFormat = 0;
    m_CellPadding = 10;
    m_CellSpacing = 2;
    m_TitleColor = *wxBLACK;
    m_TitleFontSize = 14;
    m_TitleBold = true;
    m_TitleItalic = false;
    m_TitleUnderline = false;
    m_DescriptionColor = *wxBLACK;
    m_DescriptionFontSize = 10;
    m_DescriptionBold = false;
    m_DescriptionItalic = false;
    m_DescriptionUnderline = false;
    m_strFontFamily = wxS("Arial");
    m_colFill = *wxWHITE;
    m_nBorderStyle = 3;
    m_nBorderWidth = 1;
    m_colBorder = wxColour(215, 215, 215);
    m_bHideOpacityRow = true;
    m_bRestrictedHTML = true;
}

wxString CWebPhotoAlbum::GetName()
{
    return wxS("PhotoAlbum");
}

int CWebPhotoAlbum::GetImageIndex()
{
    return 45;
}

bool CWebPhotoAlbum::UseDIV()
{
    return false;
}

// Answers within 1 to 10 without touching the member. The number of index pages is found by
// dividing by columns times rows, so neither may ever be 0.
int CWebPhotoAlbum::GetColumnCount() const
{
    return std::clamp(m_Columns, 1, 10);
}

int CWebPhotoAlbum::GetRowCount() const
{
    return std::clamp(m_Rows, 1, 10);
}

// ---- Assets and replace ---------------------------------------------------------

int CWebPhotoAlbum::GetAssetCount()
{
    return static_cast<int>(m_Images.size());
}

// An asset is the file field of an entry; the index is that of m_Images. An index out of range
// gives an empty string.
wxString CWebPhotoAlbum::GetAssetFileName(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Images.size()))
        return wxEmptyString;
    return ImageEntryField(m_Images[index], 0);
}

void CWebPhotoAlbum::SetAssetFileName(int index, wxString& file)
{
    if (index < 0 || index >= static_cast<int>(m_Images.size()))
        return;
    // Title and description are read from the old entry before it is overwritten. The result has
    // three fields in any case: "a.jpg" replaced by "b.jpg" becomes "b.jpg||".
    m_Images[index] = JoinImageEntry(file, ImageEntryField(m_Images[index], 1), ImageEntryField(m_Images[index], 2));
    m_bAssetsModified = true;
    FreeMemory();
}

void CWebPhotoAlbum::ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord)
{
    // The texts are changed in place through the pointers. The call passes wholeWord ahead of
    // matchCase, the reverse of this method's own parameters; both are bool, so a mix-up would
    // compile.
    for (wxString* text : {&m_AlbumTitle, &m_AlbumDescription, &m_LabelPrevious, &m_LabelPreviousImage, &m_LabelNext,
                           &m_LabelNextImage})
        ReplaceWithOptions(*text, find, replace, wholeWord, matchCase);
}

// Drops the background picture held for drawing, then lets the base class release its share.
// SetAssetFileName calls this after a change of file.
void CWebPhotoAlbum::FreeMemory()
{
    m_BackgroundImageCache.Destroy();
    CBriselObject::FreeMemory();
}

// ---- Record -----------------------------------------------------------------------

void CWebPhotoAlbum::SerializeFileNamesHelper(CBriselDoc* doc, bool storing, wxArrayString& entries)
{
    // Only the file field is converted; title and description are carried over. Web addresses and
    // empty names skip the path conversion.
    for (wxString& entry : entries)
    {
        wxString file = ImageEntryField(entry, 0);
        if (!entry.empty() && !file.empty() && !IsURL(file))
        {
            // Stored paths are relative to the document, which lets a project move to another
            // folder. Without a document the path is written as it stands.
            if (storing)
                file = doc ? doc->GetRelativePath(file) : file;
            else
            {
                // The slashes are changed before the path is made absolute, so that a stored
                // pics\a.jpg is understood on systems where the backslash is no separator.
                file.Replace(wxS("\\"), wxS("/"));
                if (doc)
                    file = doc->GetAbsolutePath(file);
            }
        }
        if (!storing && !entry.empty())
            CBriselDoc::FileNameRead(file);
        // The fields are taken out of the old entry and joined again, which also escapes bars and
        // backslashes in the new path.
        entry = JoinImageEntry(file, ImageEntryField(entry, 1), ImageEntryField(entry, 2));
    }
}

void CWebPhotoAlbum::SerializeFileNames(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // Storing converts a copy. Working on m_Images itself would leave the open album with
        // relative paths after each save.
        wxArrayString copy = m_Images;
        SerializeFileNamesHelper(static_cast<CBriselDoc*>(ar.GetUserData()), true, copy);
        SerializeStringArray(ar, copy);
        return;
    }
    // Loading fills a separate list and assigns it only when its paths have been converted.
    wxArrayString list;
    SerializeStringArray(ar, list);
    SerializeFileNamesHelper(static_cast<CBriselDoc*>(ar.GetUserData()), false, list);
    m_Images = list;
}

// Reads or writes the album after the base class's part. The values carry no names, so their order
// is the format: the loading half must mirror the storing half exactly, and a field added to one
// alone shifts everything that follows it. SerializeColor serves both directions.
bool CWebPhotoAlbum::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    if (ar.IsStoring())
    {
        ar << m_strFontFamily;
        SerializeColor(ar, m_TitleColor);
        SerializeColor(ar, m_TitleSpareColor);
        ar << m_TitleFontSize << m_TitleBold << m_TitleItalic << m_TitleUnderline;
        SerializeColor(ar, m_DescriptionColor);
        SerializeColor(ar, m_DescriptionSpareColor);
        ar << m_DescriptionFontSize << m_DescriptionBold << m_DescriptionItalic << m_DescriptionUnderline
           << m_AlbumTitle << m_AlbumDescription;
        SerializeColor(ar, m_colFill);
        ar << m_strBackgroundImage;
        SerializeColor(ar, m_LinkColor);
        SerializeColor(ar, m_LinkHoverColor);
        SerializeColor(ar, m_colBorder);
        ar << m_Columns << m_Rows;
        SerializeFileNames(ar);
        ar << m_ThumbnailWidth << m_ThumbnailHeight << m_LargeImageWidth << m_LargeImageHeight << m_CellPadding
           << m_CellSpacing << m_PrefixThumbnails << m_PrefixLargeImages << m_NavigationType << m_LabelPrevious
           << m_LabelPage << m_LabelNextImage << m_LabelNext << m_LabelPreviousImage << m_LabelReturnToIndex
           << m_ImageFormat << m_ShowFrameBorder;
        return ar.IsOk();
    }
    ar >> m_strFontFamily;
    SerializeColor(ar, m_TitleColor);
    SerializeColor(ar, m_TitleSpareColor);
    ar >> m_TitleFontSize >> m_TitleBold >> m_TitleItalic >> m_TitleUnderline;
    SerializeColor(ar, m_DescriptionColor);
    SerializeColor(ar, m_DescriptionSpareColor);
    ar >> m_DescriptionFontSize >> m_DescriptionBold >> m_DescriptionItalic >> m_DescriptionUnderline >>
        m_AlbumTitle >> m_AlbumDescription;
    SerializeColor(ar, m_colFill);
    ar >> m_strBackgroundImage;
    SerializeColor(ar, m_LinkColor);
    SerializeColor(ar, m_LinkHoverColor);
    SerializeColor(ar, m_colBorder);
    ar >> m_Columns >> m_Rows;
    SerializeFileNames(ar);
    // The picture count is checked before the rest is read. A list beyond MostImages is reported
    // and ends the loading, so the caller gets false with the remaining fields unread.
    if (m_Images.size() > static_cast<size_t>(MostImages))
    {
        ar.ReportRecordTooLarge();
        return false;
    }
    ar >> m_ThumbnailWidth >> m_ThumbnailHeight >> m_LargeImageWidth >> m_LargeImageHeight >> m_CellPadding >>
        m_CellSpacing >> m_PrefixThumbnails >> m_PrefixLargeImages >> m_NavigationType >> m_LabelPrevious >>
        m_LabelPage >> m_LabelNextImage >> m_LabelNext >> m_LabelPreviousImage >> m_LabelReturnToIndex >>
        m_ImageFormat >> m_ShowFrameBorder;
    // Damaged numbers come into the ranges the rows offer: the pages are
    // laid out from them.
    m_Columns = std::clamp(m_Columns, 1, 10);
    m_Rows = std::clamp(m_Rows, 1, 10);
    m_ThumbnailWidth = std::clamp(m_ThumbnailWidth, 1, 999);
    m_ThumbnailHeight = std::clamp(m_ThumbnailHeight, 1, 999);
    m_LargeImageWidth = std::clamp(m_LargeImageWidth, 1, 999);
    m_LargeImageHeight = std::clamp(m_LargeImageHeight, 1, 999);
    // Padding and spacing may be 0, unlike the picture sizes and font sizes, which start at 1.
    m_CellPadding = std::clamp(m_CellPadding, 0, 99);
    m_CellSpacing = std::clamp(m_CellSpacing, 0, 99);
    m_TitleFontSize = std::clamp(m_TitleFontSize, 1, 999);
    m_DescriptionFontSize = std::clamp(m_DescriptionFontSize, 1, 999);
    // An unknown navigation type goes back to the default of 1 and not to the nearest limit: a
    // stored 7 becomes 1, where clamping would give 2.
    if (m_NavigationType < 0 || m_NavigationType > 2)
        m_NavigationType = 1;
    // Any value but 0 counts as 1, so the format is one of two from here on.
    m_ImageFormat = m_ImageFormat ? 1 : 0;
    // The width is set to 1 whatever the base class's part of the record contained.
    m_nBorderWidth = 1;
    return ar.IsOk();
}

// Hands over the numeric fields with their limits, after the base class has seen to its own. The
// limits repeat those in Serialize, so a changed range must be changed in both; the fill type is
// limited only here.
void CWebPhotoAlbum::ClampStoredNumbers()
{
    CBriselObject::ClampStoredNumbers();
    storedgeometry::ClampEach({{m_nFillType, 0, 2},
                               {m_CellPadding, 0, 99},
                               {m_CellSpacing, 0, 99},
                               {m_Columns, 1, 10},
                               {m_Rows, 1, 10},
                               {m_ThumbnailHeight, 1, 999},
                               {m_ThumbnailWidth, 1, 999},
                               {m_LargeImageHeight, 1, 999},
                               {m_LargeImageWidth, 1, 999},
                               {m_NavigationType, 0, 2}});
}

// Makes a copy and returns it, adding it to the document on the given page item if there is a
// document. The album's own fields are copied one by one, so a field left out of this list
// silently keeps its default in the copy.
CBriselObject* CWebPhotoAlbum::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebPhotoAlbum(m_rect);
    CloneBaseMembers(clone);
    clone->m_strFontFamily = m_strFontFamily;
    clone->m_TitleColor = m_TitleColor;
    clone->m_TitleSpareColor = m_TitleSpareColor;
    clone->m_TitleFontSize = m_TitleFontSize;
    clone->m_TitleBold = m_TitleBold;
    clone->m_TitleItalic = m_TitleItalic;
    clone->m_TitleUnderline = m_TitleUnderline;
    clone->m_DescriptionColor = m_DescriptionColor;
    clone->m_DescriptionSpareColor = m_DescriptionSpareColor;
    clone->m_DescriptionFontSize = m_DescriptionFontSize;
    clone->m_DescriptionBold = m_DescriptionBold;
    clone->m_DescriptionItalic = m_DescriptionItalic;
    clone->m_DescriptionUnderline = m_DescriptionUnderline;
    clone->m_AlbumTitle = m_AlbumTitle;
    clone->m_AlbumDescription = m_AlbumDescription;
    clone->m_LinkColor = m_LinkColor;
    clone->m_LinkHoverColor = m_LinkHoverColor;
    clone->m_ShowFrameBorder = m_ShowFrameBorder;
    clone->m_Columns = m_Columns;
    clone->m_Rows = m_Rows;
    // The entries are copied as an array of their own, so later changes to one album's pictures
    // leave the other's alone.
    clone->m_Images = m_Images;
    clone->m_ThumbnailWidth = m_ThumbnailWidth;
    clone->m_ThumbnailHeight = m_ThumbnailHeight;
    clone->m_LargeImageWidth = m_LargeImageWidth;
    clone->m_LargeImageHeight = m_LargeImageHeight;
    clone->m_CellPadding = m_CellPadding;
    clone->m_CellSpacing = m_CellSpacing;
    clone->m_PrefixThumbnails = m_PrefixThumbnails;
    clone->m_PrefixLargeImages = m_PrefixLargeImages;
    clone->m_NavigationType = m_NavigationType;
    clone->m_LabelPrevious = m_LabelPrevious;
    clone->m_LabelPage = m_LabelPage;
    clone->m_LabelNextImage = m_LabelNextImage;
    clone->m_LabelNext = m_LabelNext;
    clone->m_LabelPreviousImage = m_LabelPreviousImage;
    clone->m_LabelReturnToIndex = m_LabelReturnToIndex;
    clone->m_ImageFormat = m_ImageFormat;
    if (doc)
        doc->Add(item, clone);
    // Comes after the copy has been added, so what it writes stands over anything that Add may
    // have set.
    CopyIdentityTo(clone);
    return clone;
}

// ---- Canvas -------------------------------------------------------------------------

void CWebPhotoAlbum::Draw(wxDC* dc)
{
    if (!dc)
        return;
    // A working copy: the border below shrinks it, while m_rect keeps the object's place on the
    // page.
    wxRect r = m_rect;
    if (r.width <= 0 || r.height <= 0)
        return;
    if (m_ShowFrameBorder && GetBorderStyle() != 0)
    {
        const int w = GetBorderWidth();
        if (w > 0)
        {
            CBorder border;
            border.SetWidth(w);
            wxColour colour = GetBorderColor();
            border.SetColor(colour);
            border.SetStyle(GetBorderStyle());
            border.Draw(dc, r);
            // The content area moves inside the border. With a width of 1, a box of 400 by 300
            // leaves 397 by 297.
            r.x += w;
            r.y += w;
            r.width -= 2 * w + 1;
            r.height -= 2 * w + 1;
        }
    }
    // Checked a second time because the border may have used up a small box: a width of 3 with a
    // border of 1 leaves 0.
    if (r.width <= 0 || r.height <= 0)
        return;
    // The grid is sized by the thumbnail settings, not by the box. With the defaults it is 368
    // wide, so in a box of 100 it has to be cut off at the edge.
    CClipScope clip(*dc, r);
    // DrawBackgroundStyle has the first say; the plain fill is used only when it returns false and
    // the object is not transparent.
    if (!DrawBackgroundStyle(dc, r) && m_nFillType != FillTransparent)
    {
        // Both conditions are needed: an image fill without a file is painted with the background
        // colour.
        if (!m_strBackgroundImage.empty() && m_nFillType == FillImage)
        {
            wxString file = m_pDoc ? m_pDoc->GetAbsolutePath(m_strBackgroundImage) : m_strBackgroundImage;
            DrawBackgroundImageEx(dc, r, m_BackgroundImageCache, file);
        }
        else
        {
            dc->SetBrush(wxBrush(GetBackgroundColor()));
            dc->SetPen(*wxTRANSPARENT_PEN);
            dc->DrawRectangle(r);
        }
    }
    // GetMetric returns -1 where the system has no such value, hence the lower limit of 0. The
    // width of a scroll bar is then kept free beside the text.
    const int e = std::max(0, wxSystemSettings::GetMetric(wxSYS_VSCROLL_X));
    wxRect text(r.x + 10, r.y + 20, r.width - e - 20, r.height - 10);
    // Scaling may bring a small size down to 0, so at least 1 is used.
    const auto font = [this](int size, bool italic, bool bold, bool underline) {
        return wxFont(std::max(1, CBriselApp::ScaleFont(size)), wxFONTFAMILY_DEFAULT,
                      italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                      underline, m_strFontFamily);
    };
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetFont(font(m_TitleFontSize, m_TitleItalic, m_TitleBold, m_TitleUnderline));
    dc->SetTextForeground(m_TitleColor.IsOk() ? m_TitleColor : *wxBLACK);
    // The line height is measured on a fixed sample and not on the title, so an empty title still
    // takes up its line and the grid below stays put.
    const int h1 = dc->GetTextExtent(wxS("XyZ")).y;
    dc->DrawLabel(m_AlbumTitle, text, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    text.y += h1 + 10;
    dc->SetFont(font(m_DescriptionFontSize, m_DescriptionItalic, m_DescriptionBold, m_DescriptionUnderline));
    dc->SetTextForeground(m_DescriptionColor.IsOk() ? m_DescriptionColor : *wxBLACK);
    const int h2 = dc->GetTextExtent(wxS("XyZ")).y;
    dc->DrawLabel(m_AlbumDescription, text, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    text.y += h2 + 6;

    const int columns = GetColumnCount();
    const int rows = GetRowCount();
    // Drawing also writes the limited counts back into the members.
    m_Columns = columns;
    m_Rows = rows;
    const int tw = m_ThumbnailWidth, th = m_ThumbnailHeight, p = m_CellPadding, s = m_CellSpacing;
    // Width of the whole grid: a gap on each side of every column, plus thumbnail and padding.
    // With 3 columns, spacing 2, padding 10 and width 100 it is 4 * 2 + 3 * 120 = 368.
    const int K = (columns + 1) * s + columns * (2 * p + tw);
    // Centres the grid in the text area: at 400 wide, 200 - 184 = 16 on the left. A grid that does
    // not fit starts at the left edge and runs out on the right.
    const int M = K < text.width ? text.width / 2 - K / 2 : 0;
    for (int i = 0; i < rows; ++i)
    {
        for (int j = 0; j < columns; ++j)
        {
            // X and Y are the corner of the thumbnail, inside the padding; the cell frame is drawn
            // from X - p and Y - p. Cells are s + tw + 2 * p apart, 122 with the defaults.
            const int X = text.x + M + s + p + j * (s + tw + 2 * p);
            const int Y = text.y + s + p + i * (s + 2 * p + th);
            dc->SetPen(wxPen(m_colBorder.IsOk() ? m_colBorder : *wxBLACK, 1));
            dc->SetBrush(*wxTRANSPARENT_BRUSH);
            dc->DrawRectangle(X - p, Y - p, tw + 2 * p, th + 2 * p);
            dc->SetPen(*wxTRANSPARENT_PEN);
            // A grey block takes the place of each picture, so the sketch needs no image files and
            // looks the same for an empty album.
            dc->SetBrush(wxBrush(wxColour(207, 207, 207)));
            dc->DrawRectangle(X, Y, tw, th);
        }
    }
    wxRect label = text;
    // Moves below the last row by the height of the grid, worked out like its width: 4 * 2 + 3 *
    // 120 = 368 for three rows with the defaults.
    label.y += (rows + 1) * s + rows * (2 * p + th);
    label.x += M;
    // The page line is centred under the grid and not in the box, hence the grid's offset and
    // width.
    label.width = K;
    // The three page numbers are fixed sample text and do not follow the number of pictures.
    dc->DrawLabel(m_LabelPage + wxS(" [1][2][3]"), label, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
}
