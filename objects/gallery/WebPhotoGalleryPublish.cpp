// CWebPhotoGallery: the files a published gallery brings: its pictures
// under the names the folder's pages leave free, their thumbnails (plain
// reduced copies, or framed ones for a frame style) and its lightbox style.
#include "objects/gallery/WebPhotoGallery.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/LightboxStyle.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "imaging/BriselImage.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/gallery/GalleryNames.h"
#include "objects/gallery/ImageEntry.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <map>
#include <set>

namespace
{
wxString BaseName(const wxString& file)
{
    return wxFileName(StripFileName(file)).GetName();
}

wxString Extension(const wxString& file)
{
    return wxFileName(StripFileName(file)).GetExt();
}

// A path below folder, its parts "/"-separated.
wxString JoinPath(const wxString& folder, const wxString& relative)
{
    // An empty folder adds no slash, which would turn a relative path into one from the root.
    if (folder.empty() || folder.EndsWith(wxS("/")))
        return folder + relative;
    return folder + wxS("/") + relative;
}

// The result is used in page addresses as well as file paths, hence "/" on every platform:
// "images" and "a.jpg" give "images/a.jpg", an empty folder just "a.jpg".
wxString InFolder(const wxString& folder, const wxString& name)
{
    return folder.empty() ? name : folder + wxS("/") + name;
}

} // namespace

// An empty result means nothing speaks against publishing the entry; any other text is the reason
// shown to the user. Page, warning and file copy all ask here, so they agree on which pictures are
// left out.
wxString CWebPhotoGallery::WhyNotPublished(const wxString& file)
{
    // The header is enough to tell a picture from another file; a web
    // address is the visitor's browser's to load.
    if (file.empty() || IsURL(file))
        return wxString();
    return CBriselImage::WhyUnreadable(file, false);
}

// Lists the unreadable pictures with their reasons, parted by semicolons, and returns an empty
// string when there are none. It changes nothing in the gallery.
wxString CWebPhotoGallery::GetPublishWarning() const
{
    wxString list;
    for (const wxString& entry : m_Images)
    {
        const wxString file = ImageEntryField(entry, 0);
        if (const wxString why = WhyNotPublished(file); !why.empty())
            list << (list.empty() ? wxS("") : wxS("; ")) << wxString::Format(_("%s (%s)"), file, why);
    }
    if (list.empty())
        return wxString();
    // One line, as the publish log shows its warnings.
    return wxString::Format(_("The photo gallery '%s' leaves out the pictures it cannot read, their cells stay "
                              "empty: %s."),
                            m_strID, list);
}

// ---- Names ------------------------------------------------------------------------

int CWebPhotoGallery::GetFileExtension(const wxString& file) const
{
    // The result stands for the thumbnail's format: 0 is PNG, 2 is JPEG. Frame styles always use
    // PNG. In a plain style png and gif sources stay with PNG and the rest become JPEG, so a bmp
    // gets a .jpg thumbnail.
    if (!IsPlainStyle())
        return 0;
    const wxString ext = Extension(file).Lower();
    return ext == wxS("png") || ext == wxS("gif") ? 0 : 2;
}

// A file without an extension is published under its stem alone, with no dot at the end.
wxString CWebPhotoGallery::GetPublishedImage(const SPublishedName& name) const
{
    return InFolder(name.folder, name.extension.empty() ? name.stem : name.stem + wxS(".") + name.extension);
}

// The ending follows the thumbnail's format, not the source's. With the folder "images", the
// prefix "tn_" and the stem "cat", a plain cat.bmp gives images/tn_cat.jpg.
wxString CWebPhotoGallery::GetPublishedThumbnail(const SPublishedName& name, const wxString& file) const
{
    return InFolder(name.folder,
                    GetThumbnailPrefix() + name.stem + (GetFileExtension(file) == 2 ? wxS(".jpg") : wxS(".png")));
}

// Returns exactly one entry for each picture, in order, since callers index the result by picture.
// Both the page and the file copy take their names from here.
std::vector<CWebPhotoGallery::SPublishedName> CWebPhotoGallery::GetPublishedNames()
{
    const std::vector<wxString> stems = DecidePublishedStems(m_pDoc, m_pPageItem, this);
    std::vector<SPublishedName> names;
    for (size_t i = 0; i < m_Images.size(); ++i)
    {
        const wxString file = ImageEntryField(m_Images[i], 0);
        wxString none;
        SPublishedName name;
        name.folder = PrepareImagesFolder(none, StripFileName(file));
        name.extension = Extension(file);
        // If there are fewer stems than pictures, the rest fall back on their own file names, so
        // the list keeps its full length.
        name.stem = i < stems.size() ? stems[i] : BaseName(file);
        names.push_back(name);
    }
    return names;
}

// ---- Image space --------------------------------------------------------------------

wxSize CWebPhotoGallery::GetImageSpace(int index, int width, int height, const wxSize& pictureSize)
{
    // Works out the size a picture takes in its cell. The room is shared equally among the cells
    // first, then fitted to the picture's proportions, and a frame is added back at the end.
    const int n = static_cast<int>(m_Images.size());
    const int cols = std::min(n, m_Columns);
    if (cols < 1)
        return wxSize(0, 0);
    const int capH = GetCaptionHeight();
    int L = 0, T = 0, R = 0, B = 0;
    GetFrameWidths(L, T, R, B, true);
    const int rows = n / cols + (n % cols ? 1 : 0);
    // For a width of 640, 3 columns, spacing 10, padding 5 and no frame: (640 - 4 * 10 - 2 * 5 *
    // 3) / 3 = 190. There is one more gap than there are columns, because border-spacing also runs
    // along the outer edges.
    int W = (width - cols * (L + R) - (cols + 1) * m_CellSpacing - 2 * m_CellPadding * cols) / cols;
    // The same for the height, less a caption for each row: 480 with 2 rows and captions of 20
    // gives (480 - 2 * 20 - 2 * 5 * 2 - 3 * 10) / 2 = 195.
    int H = (height - rows * (capH + T + B) - 2 * m_CellPadding * rows - (rows + 1) * m_CellSpacing) / rows;
    if (H < 0)
        H = 0;
    // Without room both ways there is nothing to fit, and the test also keeps the ratio below from
    // dividing by 0.
    if (H > 0 && W > 0 && m_MaintainAspectRatio && index >= 0 && index < n)
    {
        wxSize size = pictureSize;
        // wxDefaultSize means the size is not known yet and the file is read for it. A size of 0
        // by 0 means the picture was unreadable; the cell's full room is then kept.
        if (size == wxDefaultSize)
        {
            const wxString file = ImageEntryField(m_Images[index], 0);
            wxLogNull quiet;
            wxImage image;
            size = !file.empty() && wxFileExists(file) && image.LoadFile(file, wxBITMAP_TYPE_ANY) && image.IsOk()
                       ? image.GetSize()
                       : wxSize(0, 0);
        }
        if (size.x > 0 && size.y > 0)
        {
            // The tighter side decides. In a room of 190 by 195, a 400 by 200 picture has ratio 2
            // and becomes 190 by 95; a 100 by 200 one has ratio 0.5 and becomes 97 by 195,
            // fractions being cut off.
            const float a = static_cast<float>(size.x) / static_cast<float>(size.y);
            if (a > static_cast<float>(W) / static_cast<float>(H))
                H = static_cast<int>(static_cast<float>(W) / a);
            else
                W = static_cast<int>(static_cast<float>(H) * a);
        }
    }
    // For a frame style the result is the outer size, frame included; CreateThemedThumbnail takes
    // the same widths off again.
    if (!IsPlainStyle())
    {
        W += L + R;
        H += T + B;
    }
    return wxSize(W, H);
}

// ---- Thumbnails ------------------------------------------------------------------------

bool CWebPhotoGallery::CreateThemedThumbnail(const wxString& source, const wxString& target, int width, int height)
{
    wxLogNull quiet;
    wxImage image;
    if (!wxFileExists(source) || !image.LoadFile(source, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return false;
    return CreateThemedThumbnail(image, source, target, width, height);
}

// The image comes by value, so scaling it and dropping its alpha leave the caller's picture as it
// was. Returns false, with no file written, when the image is invalid or the size is out of range.
bool CWebPhotoGallery::CreateThemedThumbnail(wxImage image, const wxString& source, const wxString& target, int width,
                                             int height)
{
    wxLogNull quiet;
    if (!image.IsOk())
        return false;
    int L = 0, T = 0, R = 0, B = 0;
    const bool framed = !IsPlainStyle();
    if (framed)
        GetFrameWidths(L, T, R, B, true);
    // The picture's own part of the thumbnail: 200 by 150 with a frame of 10 on each side leaves
    // 180 by 130. A cell whose height is used up arrives here with just the frame's height, and h
    // comes out as 0.
    const int w = width - L - R;
    const int h = height - T - B;
    // A cell with no room gets no thumbnail.
    if (w <= 0 || h <= 0 || width > 20000 || height > 20000)
        return false;
    // Stretches to exactly this size; the proportions were settled by GetImageSpace.
    image.Rescale(w, h, wxIMAGE_QUALITY_BILINEAR);
    if (framed)
    {
        // The frame is drawn over the full size first and the picture pasted on top, so the other
        // order would let the frame cover the picture.
        wxImage frame(width, height, true);
        m_FrameStyle.Blend(frame, width, height);
        frame.Paste(image, L, T);
        return frame.SaveFile(target, wxBITMAP_TYPE_PNG);
    }
    // The same test picks the ending in GetPublishedThumbnail, so name and content match.
    if (GetFileExtension(source) == 2)
    {
        // JPEG has no transparency, so the alpha channel is dropped before saving.
        if (image.HasAlpha())
            image.ClearAlpha();
        return image.SaveFile(target, wxBITMAP_TYPE_JPEG);
    }
    return image.SaveFile(target, wxBITMAP_TYPE_PNG);
}

// ---- Copies --------------------------------------------------------------------------

bool CWebPhotoGallery::CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly)
{
    // Clears the message of an earlier run. Afterwards the message is set exactly when the method
    // returns false.
    m_strPublishError.clear();
    const int n = static_cast<int>(m_Images.size());
    const int cols = std::min(m_Columns, n);
    wxArrayString failed;
    wxArrayString skipped;
    if (cols >= 1)
    {
        // Rounded up, so a short last row counts in full. Spacing alone can use up the height: 5
        // rows with spacing 10 in a height of 60 leave 60 - 6 * 10 = 0.
        const int rows = n / cols + (n % cols ? 1 : 0);
        // A gallery too low for its rows still brings its pictures; only
        // thumbnails need room.
        const bool room = (m_rect.height - (rows + 1) * m_CellSpacing) / rows > 0;
        const bool thumbnails = m_GenerateThumbnails || !IsPlainStyle();
        const std::vector<SPublishedName> names = GetPublishedNames();
        for (int i = 0; i < n; ++i)
        {
            const wxString file = ImageEntryField(m_Images[i], 0);
            // There is no local file to copy for these, and that is not a failure.
            if (file.empty() || IsURL(file))
                continue;
            if (const wxString why = WhyNotPublished(file); !why.empty())
            {
                failed.Add(wxString::Format(_("%s (%s)"), file, why));
                continue;
            }
            const SPublishedName& name = names[i];
            const wxString sub = PrepareImagesFolder(folder, StripFileName(file));
            const wxString copy = JoinPath(folder, GetPublishedImage(name));
            const wxString thumbnail = JoinPath(folder, GetPublishedThumbnail(name, file));
            // A changed-only publish copies the pictures of a changed gallery
            // and those the site does not hold yet.
            const bool copyIt = !modifiedOnly || m_bAssetsModified || m_ModifiedImages.Index(file) != wxNOT_FOUND ||
                                !wxFileExists(copy);
            bool copied = false;
            if (copyIt)
            {
                wxString error;
                if (!CopyRegularFile(file, copy, &error))
                {
                    // A picture that could not be copied gets no thumbnail either; the loop goes
                    // on, so one bad file does not hold back the others.
                    failed.Add(error.empty() ? file : wxString::Format(_("%s (%s)"), file, error));
                    continue;
                }
                copied = true;
            }
            // A thumbnail is made again when its picture was just copied or the gallery changed,
            // and also when the site has none yet.
            if (thumbnails && (copied || m_bAssetsModified || !wxFileExists(thumbnail)))
            {
                // Each picture is decoded once, for its size and its thumbnail.
                wxImage picture;
                {
                    wxLogNull quiet;
                    picture.LoadFile(file, wxBITMAP_TYPE_ANY);
                }
                // A picture that did not decode passes 0 by 0, not wxDefaultSize, so GetImageSpace
                // does not try the file a second time. CreateThemedThumbnail then refuses the
                // invalid image and the name ends up in skipped.
                const wxSize space =
                    GetImageSpace(i, m_rect.width - GetMarginLeft() - GetMarginRight(),
                                  m_rect.height - GetMarginTop() - GetMarginBottom(),
                                  picture.IsOk() ? picture.GetSize() : wxSize(0, 0));
                if (!room || space.x <= 0 || space.y <= 0 ||
                    !CreateThemedThumbnail(picture, file, thumbnail, space.x, space.y))
                    skipped.Add(StripFileName(file));
            }
            (void)sub;
        }
    }
    bool ok = failed.empty();
    // The style is copied on a full publish or after a change, and otherwise when its folder is
    // not there yet.
    if (UsesLightbox() && (!modifiedOnly || m_bAssetsModified ||
                           !wxDirExists(wxFileName(folder, m_LightboxStyle).GetFullPath())))
    {
        if (!CopyLightboxStyle(m_LightboxStyle, folder))
        {
            ok = false;
            failed.Add(m_LightboxStyle);
        }
    }
    // Failed files take precedence: if there are any, thumbnails without room go unmentioned. At
    // most five names are shown, so 7 failures list 5 and "and 2 more".
    if (!failed.empty())
    {
        wxString list;
        for (size_t i = 0; i < failed.size() && i < 5; ++i)
            list << wxS("\n") << failed[i];
        if (failed.size() > 5)
            list << wxS("\n") << wxString::Format(_("and %d more"), static_cast<int>(failed.size() - 5));
        m_strPublishError =
            wxString::Format(_("The photo gallery '%s' could not publish these files:%s"), m_strID, list);
    }
    else if (!skipped.empty())
    {
        wxString list;
        for (size_t i = 0; i < skipped.size() && i < 5; ++i)
            list << wxS("\n") << skipped[i];
        if (skipped.size() > 5)
            list << wxS("\n") << wxString::Format(_("and %d more"), static_cast<int>(skipped.size() - 5));
        m_strPublishError = wxString::Format(
            _("The photo gallery '%s' has no room for the thumbnails of these pictures:%s"), m_strID, list);
        // Lack of room alone also makes the result false, although the pictures themselves have
        // been dealt with.
        ok = false;
    }
    return ok;
}
